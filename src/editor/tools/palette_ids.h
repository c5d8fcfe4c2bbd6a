#pragma once
// The ids the Tools palettes share with the tool commands below them: the palette's option pages
// and the commands that arm a mouse tool.

#include <span>

namespace glim::editor::palettes {

// The option pages of the Tools palette, first on view the selection-scope bar.
inline constexpr int kFillBorderPage = 4328, kBorderPage = 4331, kScopePage = 4333, kEmptyPage = 4330;

// The commands that arm one of the window's mouse tools (drawing, selecting, zooming, panning).
std::span<const int> MouseToolIds();
bool IsMouseToolCommand(int commandId);

}  // namespace glim::editor::palettes
