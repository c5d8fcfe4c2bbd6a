/*
 * Each command goes from Execute through the kCommands table to one handler, which changes state
 * held by the shared editor context and, where the picture depends on it, invalidates the view.
 * IsChecked reads that same state back, so the menu ticks need no copy of their own. The zoom
 * handler takes its factor from the value carried with the command and works out a new scroll, so
 * that the point being looked at ends up in the middle.
 */
#include "editor/commands/view_option_commands.h"

#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/state/status_readouts.h"
#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/selection/edit_settings.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

#include <charconv>
#include <cmath>

namespace glim::editor {

namespace {

// The menu text names what the next choice will do, so "Show Points" appears while the points are
// hidden.
inline constexpr const char* kShowPointsText = "Show Points";
inline constexpr const char* kHidePointsText = "Hide Points";

}  // namespace

// Relies on the selection area ids being consecutive: the id after the small one gives 1 + 2 = 3.
// Real sizes start at 2, which lets IsChecked use 0 as "not a size command".
int PointSizeOfCommand(int commandId) {
    return commandId >= cmd::ID_SELECTION_AREA_SMALL && commandId <= cmd::ID_SELECTION_AREA_BIG
               ? commandId - cmd::ID_SELECTION_AREA_SMALL + 2
               : 0;
}

const CommandBinding<ViewOptionCommands> ViewOptionCommands::kCommands[] = {
    {cmd::ID_HIDE_SELECTION, &ViewOptionCommands::HideSelection},
    {cmd::ID_MARK_MOVING, &ViewOptionCommands::MarkMoving},
    {cmd::ID_ZOOM_BOX, &ViewOptionCommands::ZoomToFactor},
    BindRun(cmd::ID_SELECTION_AREA_SMALL, cmd::ID_SELECTION_AREA_BIG, &ViewOptionCommands::SetPointSize),
};

std::vector<int> ViewOptionCommands::Ids() const { return BoundIds(kCommands); }

// Mark moving and the zoom box are left out because they have no on or off state; IsChecked
// answers nullopt for them.
std::vector<int> ViewOptionCommands::CheckedIds() const {
    std::vector<int> ids{cmd::ID_HIDE_SELECTION};
    for (int id = cmd::ID_SELECTION_AREA_SMALL; id <= cmd::ID_SELECTION_AREA_BIG; ++id) ids.push_back(id);
    return ids;
}

std::optional<bool> ViewOptionCommands::IsChecked(int commandId) const {
    if (const int size = PointSizeOfCommand(commandId)) return m_Frame.Edit().handleSize == size;
    if (commandId == cmd::ID_HIDE_SELECTION) return m_Frame.Selection().m_bHideSelection;
    return std::nullopt;
}

bool ViewOptionCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool ViewOptionCommands::SetPointSize(int commandId) {
    m_Frame.Edit().handleSize = PointSizeOfCommand(commandId);
    m_Frame.InvalidateView();
    return true;
}

bool ViewOptionCommands::HideSelection(int) {
    m_Frame.Selection().m_bHideSelection = !m_Frame.Selection().m_bHideSelection;
    // The flag is already flipped here, so the text follows the new state. Without a window shell
    // the flag still changes.
    if (m_Frame.windowShell)
        m_Frame.windowShell->SetMenuText(cmd::ID_HIDE_SELECTION,
                                         m_Frame.Selection().m_bHideSelection ? kShowPointsText : kHidePointsText);
    m_Frame.InvalidateView();
    return true;
}

bool ViewOptionCommands::MarkMoving(int) {
    m_Frame.PrepareForCommand(1, 1);
    CFunMovie* movie = CommandContext(m_Frame).Movie();
    CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
    if (!movie || !kf) return false;
    // Old marks go first, so that afterwards the marks describe the current selection alone. With
    // nothing selected the command just clears them and still succeeds.
    movie->ClearShapeParentMarks();
    for (int i = 0; i < kf->GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf->GetShape(i); s && s->IsSelected() && s->GetShapeParent())
            s->GetShapeParent()->m_bMark = 1;
    return true;
}

bool ViewOptionCommands::ZoomToFactor(int) {
    const std::optional<std::string>& value = m_Frame.CommandValue();
    float factor = 0.0f;
    if (!value) return false;
    const char* end = value->data() + value->size();
    // The whole text must be a number: "1.5" passes, "150%" stops at the percent sign and is
    // refused. Empty or overflowing text leaves factor at its initial 0, which the last test
    // refuses; "inf" and "nan" do parse, hence the finite test.
    if (std::from_chars(value->data(), end, factor).ptr != end || !std::isfinite(factor) || factor <= 0.0f)
        return false;
    EditorContext& f = m_Frame;
    // The view point to keep: the selection's centre, else the middle of the view (a fixed point
    // such as (300, 200) is the middle of a 600 x 400 view only, and in a larger one lies off
    // the stage, which the zoom then carries out of sight).
    int cx = f.Stage().ViewWidth() / 2, cy = f.Stage().ViewHeight() / 2;
    bool shapes = false, points = false;
    f.Selection().SelectionNow(shapes, points);
    // An extent whose minimum exceeds its maximum holds no area, so the middle of the view stays
    // in use.
    if ((shapes || points) && f.Readouts().m_fExtentMinX <= f.Readouts().m_fExtentMaxX &&
        f.Readouts().m_fExtentMinY <= f.Readouts().m_fExtentMaxY) {
        cx = static_cast<int>((f.Readouts().m_fExtentMinX + f.Readouts().m_fExtentMaxX) / 2);
        cy = static_cast<int>((f.Readouts().m_fExtentMinY + f.Readouts().m_fExtentMaxY) / 2);
    }
    // Origin and zoom must be read before SetZoom. They turn the view point into unscaled units:
    // cx 500, origin 100 and zoom 2 give px 200.
    const PointI origin = f.Stage().ViewOrigin();
    const float oldZoom = f.Stage().Zoom();
    const int px = static_cast<int>(static_cast<float>(cx - origin.x) / oldZoom + 0.5f);
    const int py = static_cast<int>(static_cast<float>(cy - origin.y) / oldZoom + 0.5f);
    f.Stage().SetZoom(factor);
    if (f.Stage().Zoom() == 1.0f) {
        f.Stage().SetScroll(0, 0);
    } else {
        // The workspace's corner, centred, at the new zoom; the scroll brings p to the middle.
        f.Stage().SetScroll(0, 0);
        const PointI centred = f.Stage().ViewOrigin();
        const float z = f.Stage().Zoom();
        // With view width 600, px 200, zoom 2 and a centred origin of 50, the scroll is 300 - 400
        // - 50 = -150; the point then lies at 50 - 150 + 400 = 300, the middle.
        f.Stage().SetScroll(
            f.Stage().ViewWidth() / 2 - static_cast<int>(static_cast<float>(px) * z + 0.5f) - centred.x,
            f.Stage().ViewHeight() / 2 - static_cast<int>(static_cast<float>(py) * z + 0.5f) - centred.y);
    }
    f.InvalidateView();
    return true;
}

}  // namespace glim::editor
