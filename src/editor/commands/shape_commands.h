#pragma once
// The one-step shape commands of the Shapes, Transforms and Edit menus (flip,
// quarter turns, align, space evenly, centre, fill, border, delete): each runs
// its key-frame operation as a frame-range command under its undo name.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "editor/commands/frame_range_command.h"
#include "model/movie/key_frame_arrange.h"
#include "model/shape/paint_ops.h"

namespace glim {
class CFunMovie;
class CKeyFrame;
class MovieContext;
}  // namespace glim

namespace glim::editor {

// What a shape command reads and changes.
struct ShapeCommandContext {
    CFunMovie& movie;
    MovieContext& doc;
    FrameRangeState& range;
    ArrangeView view;
    // The window's current paint values (the border commands set the width first).
    paint::PaintSettings paint{};
    // The document's side of the paint changes; null: messages go to the document, and edits of
    // symbol instances are confirmed through the range's edit settings.
    paint::PaintContext* paintContext = nullptr;
    // The preference that asks before an edit changes every instance of a symbol, and whether
    // the editor is editing a symbol's own content (then it never asks).
    bool askInstanceEdits = false;
    bool editingSymbol = false;
};

// The border width (whole pixels, 0 for none) and width factor a border
// command stands for; false when the id is not a border command. Border
// Thickness leaves `width` as it is (its dialog chose it) with factor 1.
bool BorderOfCommand(int commandId, int& width, float& factor);

// The undo name a shape command records; null when the id is not one of them.
const char* ShapeCommandUndoName(int commandId);
// Every id ShapeCommandUndoName names.
std::vector<int> ShapeCommandIds();
// Runs a shape command over the frames of the selection scope; false when the
// id is not one of them or the movie has no key frames.
bool ExecuteShapeCommand(int commandId, ShapeCommandContext& context);
// The undo name of the easing command, which the line-style command shares.
inline constexpr const char* kEasingUndoName = "Easing";
// The easing chosen in the Ease In/Out dialog, given to the selected shapes of
// the frames of the scope under one undo step.
bool ExecuteEasingValueCommand(std::int32_t value, ShapeCommandContext& context);

}  // namespace glim::editor
