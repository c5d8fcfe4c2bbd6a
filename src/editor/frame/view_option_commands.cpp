/*
 * Sets the point size, toggles the hiding of the selection and marks the parents of selected
 * shapes. The first two are stored in the frame and redraw the view; the marks are stored in the
 * movie's shape parents.
 */
#include "editor/frame/view_option_commands.h"

#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

constexpr int kHideSelection = 32865;
constexpr int kMarkMoving = 32838;

inline constexpr const char* kShowPointsText = "Show Points";
inline constexpr const char* kHidePointsText = "Hide Points";

}  // namespace

// Maps 32832, 32833 and 32834 to sizes 2, 3 and 4. Callers rely on 0 meaning that the id is no
// point size command.
int PointSizeOfCommand(int commandId) {
    return commandId >= 32832 && commandId <= 32834 ? commandId - 32832 + 2 : 0;
}

std::optional<bool> ViewOptionCommands::IsEnabled(int commandId) const {
    const CommandContext ctx(m_Frame);
    if (PointSizeOfCommand(commandId) != 0) return !ctx.Playing();
    if (commandId == kHideSelection) return ctx.EditGuard();
    if (commandId == kMarkMoving) return ctx.ShapesSelected() && !ctx.Playing();
    return std::nullopt;
}

std::optional<bool> ViewOptionCommands::IsChecked(int commandId) const {
    if (const int size = PointSizeOfCommand(commandId)) return m_Frame.m_nPointSize == size;
    if (commandId == kHideSelection) return m_Frame.m_bHideSelection;
    return std::nullopt;
}

bool ViewOptionCommands::Execute(int commandId) {
    if (const int size = PointSizeOfCommand(commandId)) {
        m_Frame.m_nPointSize = size;
        m_Frame.InvalidateView();
        return true;
    }
    if (commandId == kHideSelection) {
        m_Frame.m_bHideSelection = !m_Frame.m_bHideSelection;
        // The menu text names the next action, so it offers Show Points once the selection is
        // hidden.
        if (onMenuText) onMenuText(kHideSelection, m_Frame.m_bHideSelection ? kShowPointsText : kHidePointsText);
        m_Frame.InvalidateView();
        return true;
    }
    if (commandId == kMarkMoving) {
        // The int arguments select the frame's overload whose second parameter is endTracker, not
        // the bool one with deselect.
        m_Frame.PrepareForCommand(1, 1);
        CFunMovie* movie = CommandContext(m_Frame).Movie();
        CKeyFrame* kf = CommandContext(m_Frame).KeyFrame();
        if (!movie || !kf) return false;
        // All marks of the movie are cleared first, so the new set replaces the old one instead of
        // adding to it.
        for (int i = 0; i < movie->GetShapeParentCount(); ++i)
            if (CShapeParent* p = movie->GetShapeParent(i)) p->m_bMark = 0;
        for (int i = 0; i < kf->GetShapeCount(); ++i)
            if (ShapeByFrame* s = kf->GetShape(i); s && s->IsSelected() && s->GetShapeParent())
                s->GetShapeParent()->m_bMark = 1;
        return true;
    }
    return false;
}

}  // namespace glim::editor
