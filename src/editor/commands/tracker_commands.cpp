/*
 * Arms the interactive transform trackers on the current key frame's selection. ArmTracker records
 * the command on the transform button, sets the tool state, measures the selection and hands the
 * box to the starter; a selection without extent clears the tool state again. The messages about
 * text don't stop the arming, which runs on past them. Resetting the rotate centre clears the
 * shapes' pivot and posts Rotate, which then arms by the same route.
 */
#include "editor/commands/tracker_commands.h"

#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/stage_view.h"
#include "editor/table/command_ids.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {
constexpr int kImageStrip = 18;

inline constexpr const char* kNoSlantForText = "Slant and perspective transforms do not apply to text.";
inline constexpr const char* kNoMixedTextScale =
    "You are not allowed to scale dynamic text and other types at the same time.";

struct TransformImageRow {
    int commandId;
    int image;
};
constexpr TransformImageRow kTransformImages[] = {
    {cmd::ID_RESIZE_SCALE, 24}, {cmd::ID_ROTATE, 25}, {cmd::ID_FLIP_HORIZONTALLY, 26}, {cmd::ID_FLIP_VERTICALLY, 27},
    {cmd::ID_SLANT, 28},        {cmd::ID_SQUISH, 29}, {cmd::ID_PERSPECTIVE, 30},
};

using walks::IsKind;

// Some selected, selectable shape is a text field and some is not.
bool MixesTextFields(const CKeyFrame& kf) {
    bool text = false, other = false;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        (IsKind(*s, KindTrait::TextField) ? text : other) = true;
    }
    return text && other;
}

bool HoldsText(const CKeyFrame& kf) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf.GetShape(i);
            s && (IsKind(*s, KindTrait::Text) || IsKind(*s, KindTrait::TextField)))
            return true;
    return false;
}

}  // namespace

int TrackerCommands::TransformImage(int commandId) {
    for (const TransformImageRow& row : kTransformImages)
        if (row.commandId == commandId) return row.image;
    return 0;
}

void TrackerCommands::UpdateTransformButton(int commandId) {
    // Stored even without a window shell, so the chosen command is known whether or not a button
    // shows it.
    transformCommand = commandId;
    if (m_Frame.windowShell)
        m_Frame.windowShell->ShowTransformButton(m_Frame.m_bBusy, TransformImage(commandId), commandId);
}

const CommandBinding<TrackerCommands> TrackerCommands::kCommands[] = {
    {cmd::ID_SLANT, &TrackerCommands::ArmTracker},  {cmd::ID_RESIZE_SCALE, &TrackerCommands::ArmTracker},
    {cmd::ID_SQUISH, &TrackerCommands::ArmTracker}, {cmd::ID_PERSPECTIVE, &TrackerCommands::ArmTracker},
    {cmd::ID_ROTATE, &TrackerCommands::ArmTracker}, {cmd::ID_RESET_ROTATE_CENTER, &TrackerCommands::ResetRotateCentre},
};

std::vector<int> TrackerCommands::Ids() const { return BoundIds(kCommands); }

bool TrackerCommands::Execute(int commandId) {
    m_Frame.PrepareForCommand(1, 1);
    return RunBound(*this, kCommands, commandId);
}

bool TrackerCommands::ResetRotateCentre(int) {
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!kf) return false;
    // ArmTracker reads -1 as "no pivot", so after this the posted Rotate passes no centre to the
    // starter unless the shapes report another one.
    kf->SetShapesPivot({-1.0f, -1.0f});
    m_Frame.PostCommand(cmd::ID_ROTATE);
    return true;
}

bool TrackerCommands::ArmTracker(int commandId) {
    const CommandContext ctx(m_Frame);
    CKeyFrame* kf = ctx.KeyFrame();
    if (!kf) return false;
    const bool slantLike = commandId == cmd::ID_SLANT || commandId == cmd::ID_PERSPECTIVE;
    if (slantLike) {
        m_Frame.m_bRefreshHandles = true;
        m_Frame.m_bHandlesShown = false;
    }
    // Comes before the selection is measured, so the button keeps this command even when arming
    // fails below.
    UpdateTransformButton(commandId);
    // Arming goes on; the posted Select/Move then ends it.
    if (commandId == cmd::ID_RESIZE_SCALE && MixesTextFields(*kf)) {
        ShowCommandMessage(kNoMixedTextScale);
        m_Frame.PostCommand(cmd::ID_SELECT_SHAPES);
    }
    ToolState& tools = m_Frame.Commands().tools;
    tools.currentTool = tools.currentTracker = commandId;
    tools.cursor = 0;
    const bool text = slantLike && HoldsText(*kf);
    if (text) ShowCommandMessage(kNoSlantForText);
    // The short circuit matters: when the text message was shown, RememberSelectedPositions isn't
    // called at all and the flag becomes false.
    transformFrameState = !text && kf->RememberSelectedPositions() != 0;

    RectI box;
    const float zoom = m_Frame.Stage().Zoom();
    // Selected points take precedence over whole shapes. Both calls measure from the origin {0, 0}
    // at the current zoom, the units StartTracker expects.
    const bool measured = ctx.SomePointsSelected() ? kf->GetSelectedPointBounds(box, {0, 0}, zoom)
                                                   : kf->GetSelectionBoundsAt(box, {0, 0}, zoom);
    // A box 40 wide and 0 high fails here just like a failed measurement. The ids set above are
    // put back to 0, so no tracker stays current without a box to drag.
    if (!measured || box.Width() == 0 || box.Height() == 0) {
        tools.currentTool = tools.currentTracker = 0;
        return false;
    }
    std::optional<PointF> centre;
    if (commandId == cmd::ID_ROTATE) {
        float px = -1.0f, py = -1.0f;
        // Both coordinates must differ from -1 to count as a pivot; otherwise centre stays empty
        // and the starter gets nullopt.
        if (kf->AllShapesAccept(&px, &py) && px != -1.0f && py != -1.0f) centre = PointF{px, py};
    }
    if (starter) starter->StartTracker(commandId, box, centre);
    m_Frame.InvalidateView();
    return true;
}

}  // namespace glim::editor
