/*
 * Maps shape-command ids to key-frame operations and runs them as FrameRangeCommands. Find turns
 * an id into a table row, or into the one shared border row when BorderOfCommand knows the id;
 * ExecuteShapeCommand then has Apply carry that row out on the key frames of the range. Paint
 * values travel in the ShapeCommandContext, so a border command must store its width and factor
 * there before the first frame is visited. The easing value takes a shorter path of its own,
 * straight to frameops::SetEasing.
 */
#include "editor/commands/shape_commands.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_edit.h"
#include "model/selection/edit_settings.h"
#include "model/selection/instance_edit.h"
#include "model/shape/shape_by_frame.h"

namespace glim::editor {

namespace {

// What a command does to one key frame.
enum class Op {
    FlipH,
    FlipV,
    RotateLeft,
    RotateRight,
    Center,
    SpaceH,
    SpaceV,
    SpaceBoth,
    Align,
    Filled,
    Transparent,
    Border,
    DeleteShapes,
    DeletePoints,
    LineStyle,
};

struct ShapeCommand {
    int id;
    const char* undoName;
    Op op;
    // Read for Op::Align alone; rows of other operations that go on to the fifth member fill it
    // with Left.
    AlignEdge edge = AlignEdge::Left;
    int selectedNeeded = 1;
};

constexpr std::array kCommands{
    ShapeCommand{cmd::ID_FLIP_HORIZONTALLY, "Flip", Op::FlipH},
    ShapeCommand{cmd::ID_FLIP_VERTICALLY, "Flip", Op::FlipV},
    ShapeCommand{cmd::ID_ROTATE_LEFT_90, "Rotate", Op::RotateLeft},
    ShapeCommand{cmd::ID_ROTATE_RIGHT_90, "Rotate", Op::RotateRight},
    ShapeCommand{cmd::ID_CENTER_ON_STAGE, "Center", Op::Center},
    ShapeCommand{cmd::ID_SPACE_EVENLY_HORIZ, "Align", Op::SpaceH, AlignEdge::Left, 3},
    ShapeCommand{cmd::ID_SPACE_EVENLY_VERT, "Align", Op::SpaceV, AlignEdge::Left, 3},
    ShapeCommand{cmd::ID_SPACE_EVENLY_BOTH, "Align", Op::SpaceBoth, AlignEdge::Left, 3},
    ShapeCommand{cmd::ID_ALIGN_LEFT, "Align", Op::Align, AlignEdge::Left, 2},
    ShapeCommand{cmd::ID_ALIGN_RIGHT, "Align", Op::Align, AlignEdge::Right, 2},
    ShapeCommand{cmd::ID_ALIGN_TOP, "Align", Op::Align, AlignEdge::Top, 2},
    ShapeCommand{cmd::ID_ALIGN_BOTTOM, "Align", Op::Align, AlignEdge::Bottom, 2},
    ShapeCommand{cmd::ID_ALIGN_HORIZ_CENTER, "Align", Op::Align, AlignEdge::CenterX, 2},
    ShapeCommand{cmd::ID_ALIGN_VERT_CENTER, "Align", Op::Align, AlignEdge::CenterY, 2},
    ShapeCommand{cmd::ID_FILLED_SHAPE, "Fill", Op::Filled},
    ShapeCommand{cmd::ID_TRANSPARENT_FILL, "Fill", Op::Transparent},
    ShapeCommand{cmd::ID_DELETE_SHAPES, "Delete shape", Op::DeleteShapes},
    ShapeCommand{cmd::ID_DELETE_POINT, "Delete point", Op::DeletePoints, AlignEdge::Left, 0},
    ShapeCommand{cmd::ID_DELETE_JOINT, "Delete point", Op::DeletePoints, AlignEdge::Left, 0},
    ShapeCommand{cmd::ID_LINE_STYLE, "Easing", Op::LineStyle},
};

// One row stands for the whole family of border ids. Its id of 0 is not looked up; the width comes
// from the command id the caller still holds.
constexpr ShapeCommand kBorderCommand{0, "Border", Op::Border};

// Border ids are not in the table, so they are tried last, with a throwaway width and factor. The
// pointer returned refers to a constant of this file and stays valid after the call.
const ShapeCommand* Find(int id) {
    for (const ShapeCommand& c : kCommands)
        if (c.id == id) return &c;
    int width = 0;
    float factor = 1.0f;
    return BorderOfCommand(id, width, factor) ? &kBorderCommand : nullptr;
}

// Messages of the paint changes go to the document; edits of symbol instances ask once per
// command (the range's edit settings keep what was answered).
class DocumentPaintContext : public paint::PaintContext {
public:
    // Keeps a reference to the context, so it must not outlive it; Apply creates one on its stack
    // for a single key frame.
    explicit DocumentPaintContext(const ShapeCommandContext& ctx) : m_Ctx(ctx) {}
    void ShowMessage(const std::string& text) override { m_Ctx.doc.ShowMessage(text); }
    void UpdateShapeInAllFrames(CShapeParent* parent) override { m_Ctx.movie.UpdateShapeInAllFrames(parent); }
    bool ConfirmInstanceEdit() override {
        EditSettings* ed = m_Ctx.range.edit;
        // Without edit settings there is nowhere to keep an answer, and the edit goes ahead
        // unasked. The glim:: prefix is needed because this method's own name hides the free
        // function.
        return !ed || glim::ConfirmInstanceEdit(*ed, m_Ctx.askInstanceEdits, m_Ctx.editingSymbol);
    }

private:
    const ShapeCommandContext& m_Ctx;
};

// Carries out one command on one key frame. A case that ends in break goes on to AfterShapeCommand
// at the bottom; a case that returns has either done its own follow-up or needs none, so a new
// operation has to choose between the two.
void Apply(const ShapeCommand& c, ShapeCommandContext& ctx, CKeyFrame& kf, int& result) {
    const ArrangeView& view = ctx.view;
    switch (c.op) {
        case Op::FlipH:
            frameops::FlipHorizontally(kf, view);
            break;
        case Op::FlipV:
            frameops::FlipVertically(kf, view);
            break;
        case Op::RotateLeft:
            frameops::RotateLeft90(kf, view);
            break;
        case Op::RotateRight:
            frameops::RotateRight90(kf, view);
            break;
        case Op::Center:
            frameops::CenterOnStage(kf, view);
            break;
        case Op::SpaceH:
            frameops::SpaceEvenlyHorizontally(kf);
            break;
        case Op::SpaceV:
            frameops::SpaceEvenlyVertically(kf);
            break;
        case Op::SpaceBoth:
            frameops::SpaceEvenlyBoth(kf);
            break;
        case Op::Align:
            frameops::Align(kf, c.edge, view);
            break;
        case Op::Filled:  // the fill and border changes leave the joints alone
            frameops::SetFilled(kf);
            return;
        case Op::Transparent:
        case Op::Border:
        case Op::LineStyle: {
            DocumentPaintContext fallback(ctx);
            // The caller's paint context wins; the fallback is used when the pointer is null.
            paint::PaintContext& paintContext = ctx.paintContext ? *ctx.paintContext : fallback;
            if (c.op == Op::Transparent) {
                frameops::SetTransparentFill(kf, paintContext);
            } else if (c.op == Op::LineStyle) {
                frameops::SetLineStyle(kf, ctx.paint, paintContext);
            } else {
                frameops::SetBorder(kf, ctx.paint, paintContext);
            }
            return;
        }
        case Op::DeleteShapes:
            frameops::DeleteSelectedShapes(kf);
            kf.AfterShapeDeletion();
            return;
        case Op::DeletePoints: {
            // Stands in when the range has no edit settings. It is new for each key frame, so
            // nothing stored in it carries over to the next one.
            EditSettings local;
            frameops::DeleteSelectedPoints(kf, ctx.range.edit ? *ctx.range.edit : local, ctx.doc, &result);
            kf.AfterShapeDeletion();
            return;
        }
    }
    kf.AfterShapeCommand(0);
}

}  // namespace

const char* ShapeCommandUndoName(int commandId) {
    const ShapeCommand* c = Find(commandId);
    return c ? c->undoName : nullptr;
}

// Has to name the same ids as Find accepts: the table's rows plus each id BorderOfCommand knows. A
// border id added there must be added here too.
std::vector<int> ShapeCommandIds() {
    std::vector<int> ids{cmd::ID_BORDER_THICKNESS, cmd::ID_NO_BORDER, cmd::ID_BORDER_QUARTER, cmd::ID_BORDER_HALF,
                         cmd::ID_BORDER_LIST_LAST};
    for (const ShapeCommand& c : kCommands) ids.push_back(c.id);
    for (int id = cmd::ID_LINE_WIDTH_1; id <= cmd::ID_LINE_WIDTH_4; ++id) ids.push_back(id);
    for (int id = cmd::ID_BORDER_WIDTH_5; id <= cmd::ID_BORDER_WIDTH_8; ++id) ids.push_back(id);
    for (int id = cmd::ID_BORDER_WIDTH_9; id <= cmd::ID_BORDER_WIDTH_15; ++id) ids.push_back(id);
    return ids;
}

// The factor is set to 1 even for an id that is refused, while the width is then left untouched.
// The range branches rely on consecutive ids: the third id from ID_BORDER_WIDTH_5 gives 2 + 5 = 7,
// the fourth from ID_BORDER_WIDTH_9 gives 3 + 9 = 12.
bool BorderOfCommand(int commandId, int& width, float& factor) {
    factor = 1.0f;
    if (commandId == cmd::ID_BORDER_THICKNESS) {
        // The width is the one its dialog has just stored.
    } else if (commandId == cmd::ID_NO_BORDER) {
        width = 0;
    } else if (commandId == cmd::ID_BORDER_QUARTER || commandId == cmd::ID_BORDER_HALF) {
        // The width is a whole number, so thinner borders are a width of 1 scaled down: 1 with
        // 0.25 or 1 with 0.5.
        width = 1;
        factor = commandId == cmd::ID_BORDER_QUARTER ? 0.25f : 0.5f;
    } else if (commandId >= cmd::ID_LINE_WIDTH_1 && commandId <= cmd::ID_LINE_WIDTH_4) {
        width = commandId - cmd::ID_LINE_WIDTH_1 + 1;
    } else if (commandId >= cmd::ID_BORDER_WIDTH_5 && commandId <= cmd::ID_BORDER_WIDTH_8) {
        width = commandId - cmd::ID_BORDER_WIDTH_5 + 5;
    } else if (commandId >= cmd::ID_BORDER_WIDTH_9 && commandId <= cmd::ID_BORDER_WIDTH_15) {
        width = commandId - cmd::ID_BORDER_WIDTH_9 + 9;
    } else if (commandId == cmd::ID_BORDER_LIST_LAST) {
        width = 8;
    } else {
        return false;
    }
    return true;
}

bool ExecuteShapeCommand(int commandId, ShapeCommandContext& context) {
    const ShapeCommand* c = Find(commandId);
    if (!c) return false;
    // Writes into the caller's context, so the new width and factor are still there after the
    // command. It must come before Execute, because Apply reads ctx.paint for each frame.
    if (c->op == Op::Border) BorderOfCommand(commandId, context.paint.borderWidth, context.paint.borderWidthScale);
    // The lambda borrows the row and the context by reference, which holds because the command is
    // executed before this function returns.
    FrameRangeCommand command(c->undoName, [&](CKeyFrame& kf, int& result) { Apply(*c, context, kf, result); });
    return command.Execute(context.movie, context.doc, context.range) > 0;
}

bool ExecuteEasingValueCommand(std::int32_t value, ShapeCommandContext& context) {
    // Bypasses Apply, so no AfterShapeCommand follows. The cast keeps the bits of a negative
    // value: -1 is handed on as 4294967295.
    FrameRangeCommand command(
        kEasingUndoName, [value](CKeyFrame& kf, int&) { frameops::SetEasing(kf, static_cast<std::uint32_t>(value)); });
    return command.Execute(context.movie, context.doc, context.range) > 0;
}

}  // namespace glim::editor
