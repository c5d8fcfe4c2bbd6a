#pragma once
// The ids of the window's own command families, which the controller registers in its command
// registry: each family lists the ids it runs (and those whose check mark it gives).

#include <vector>

namespace glim::editor {

// The shape commands, inserts, scenes, the Help menu, paste to file and converting a tween frame.
std::vector<int> EditingStageIds();
std::vector<int> EditingStageCheckedIds();

}  // namespace glim::editor
