#pragma once
// The chooser of Morph Source. The main window implements every function; a test gives a fake.

#include <optional>
#include <string>
#include <vector>

namespace glim::editor {

class MorphSourceDialogs {
public:
    virtual ~MorphSourceDialogs() = default;

    // "Select Morph Source" on its lines, the preselected one chosen: the line chosen; nothing on
    // Cancel. An empty list answers line 0.
    virtual std::optional<int> ChooseSource(const std::vector<std::string>& lines, int preselected) = 0;
};

}  // namespace glim::editor
