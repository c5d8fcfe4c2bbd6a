/*
 * Finds the one selected shape whose gradient or image a command should transform and starts the
 * matching mouse tracker on the selection's rectangle. Shape states form a tree in which groups
 * hold members, so the search and the count both recurse and judge only the leaves.
 * StartFillTracker arms the tool ids in the shared ToolState before it measures, and clears them
 * again when there is nothing to track. RestartTracker relies on the armed id to start the same
 * tracker anew.
 */
#include "editor/commands/fill_transform_commands.h"

#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/state/stage_view.h"
#include "editor/table/command_ids.h"
#include "model/movie/key_frame.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

bool HasGradient(const ShapeByFrame& s) { return s.GetGradient() != nullptr; }
// The parent is tested first because a state may have none; such a state counts as having no
// image.
bool HasImage(const ShapeByFrame& s) { return s.GetShapeParent() && s.GetShapeParent()->GetShapeBitmap(); }

template <class Has>
ShapeByFrame* SelectedWithFill(ShapeByFrame& state, Has has) {
    // A group is never returned itself: its members are searched depth first in their order, and
    // the first match ends the search.
    if (const ShapeMembers* members = state.Members()) {
        for (int i = 0; i < members->GetMemberCount(); ++i)
            if (ShapeByFrame* m = members->GetMember(i))
                if (ShapeByFrame* found = SelectedWithFill(*m, has)) return found;
        return nullptr;
    }
    return state.IsSelectedAndEditable() && has(state) ? &state : nullptr;
}

// Counts the selected, visible shapes with the fill; false as soon as one without it is selected.
template <class Has>
bool CountFills(const ShapeByFrame& state, Has has, int& count) {
    // A group adds nothing of its own to the count; a single failing member makes the whole group
    // fail.
    if (const ShapeMembers* members = state.Members()) {
        for (int i = 0; i < members->GetMemberCount(); ++i)
            if (const ShapeByFrame* m = members->GetMember(i); m && !CountFills(*m, has, count)) return false;
        return true;
    }
    // An unselected leaf neither counts nor fails, so it cannot spoil the answer for the selected
    // ones.
    if (!state.IsSelectedAndEditable()) return true;
    if (!has(state)) return false;
    ++count;
    return true;
}

}  // namespace

ShapeByFrame* SelectedGradientShape(ShapeByFrame& state) { return SelectedWithFill(state, HasGradient); }
ShapeByFrame* SelectedImageShape(ShapeByFrame& state) { return SelectedWithFill(state, HasImage); }

bool HasOneSelectedFill(const CKeyFrame& kf, bool gradient) {
    int count = 0;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (s && !(gradient ? CountFills(*s, HasGradient, count) : CountFills(*s, HasImage, count))) return false;
    }
    // Two selected gradient shapes give a count of 2 and so false; one gradient shape beside a
    // selected plain one already fails in the loop; no selection gives 0 and false.
    return count == 1;
}

const CommandBinding<FillTransformCommands> FillTransformCommands::kCommands[] = {
    {cmd::ID_ROTATE_GRADIENT, &FillTransformCommands::StartFillTracker},
    {cmd::ID_SCALE_GRADIENT, &FillTransformCommands::StartFillTracker},
    {cmd::ID_SCALE_IMAGE, &FillTransformCommands::StartFillTracker},
    {cmd::ID_ROTATE_IMAGE, &FillTransformCommands::StartFillTracker},
    {cmd::ID_SHIFT_IMAGE, &FillTransformCommands::StartFillTracker},
};

std::vector<int> FillTransformCommands::Ids() const { return BoundIds(kCommands); }

bool FillTransformCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool FillTransformCommands::StartFillTracker(int commandId) {
    const CommandContext c(m_Frame);
    m_Frame.PrepareForCommand(1, 1);
    // Fill trackers work on whole shapes, so a selection of points refuses the command before the
    // tool state changes.
    if (c.PointsSelected()) return false;
    ToolState& tools = m_Frame.Commands().tools;
    tools.currentTool = tools.currentTracker = commandId;
    tools.cursor = 0;
    CKeyFrame* kf = c.KeyFrame();
    RectI r;
    // An empty rectangle, say 40 by 0, gives the tracker nothing to work on, so the ids armed
    // above are taken back.
    if (!kf || !kf->GetSelectionBoundsAt(r, {0, 0}, m_Frame.Stage().Zoom()) || r.Width() == 0 || r.Height() == 0) {
        tools.currentTool = tools.currentTracker = 0;
        return false;
    }
    std::optional<PointF> centre;
    // Only these three commands look for a shape with the fill; the other two go on with the
    // selection rectangle alone.
    if (commandId == cmd::ID_ROTATE_GRADIENT || commandId == cmd::ID_SCALE_GRADIENT ||
        commandId == cmd::ID_SCALE_IMAGE) {
        ShapeByFrame* found = nullptr;
        for (int i = 0; i < kf->GetShapeCount() && !found; ++i)
            if (ShapeByFrame* s = kf->GetShape(i))
                found = commandId == cmd::ID_SCALE_IMAGE ? SelectedImageShape(*s) : SelectedGradientShape(*s);
        if (!found) {
            tools.currentTool = tools.currentTracker = 0;
            return false;
        }
        // The centre stays empty for the other commands; here the search has succeeded, so the
        // gradient exists.
        if (commandId == cmd::ID_ROTATE_GRADIENT)
            centre = PointF{found->GetGradient()->m_fCentreX, found->GetGradient()->m_fCentreY};
    }
    if (starter) starter->StartTracker(commandId, r, centre);
    m_Frame.InvalidateView();
    return true;
}

void FillTransformCommands::RestartTracker() {
    const CommandContext c(m_Frame);
    ToolState& tools = m_Frame.Commands().tools;
    CKeyFrame* kf = c.KeyFrame();
    RectI r;
    // A selection of points is measured by its own bounds, unlike at the first start, which
    // refuses it.
    const bool measured = kf && (c.PointsSelected() ? kf->GetSelectedPointBounds(r, {0, 0}, m_Frame.Stage().Zoom())
                                                    : kf->GetSelectionBoundsAt(r, {0, 0}, m_Frame.Stage().Zoom()));
    if (!measured || r.Width() == 0 || r.Height() == 0) {
        tools.currentTool = tools.currentTracker = 0;
        return;
    }
    // With no current tracker nothing is started, and the tool state stays as it is.
    if (tools.currentTracker && starter) starter->StartTracker(tools.currentTracker, r, std::nullopt);
}

}  // namespace glim::editor
