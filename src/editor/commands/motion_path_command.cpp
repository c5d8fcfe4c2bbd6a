/*
 * Lets the user choose a motion path for the first selected shape of the current key frame and
 * applies it across the movie. EditPath looks up the shape, its key frame range and the window's
 * dialog in turn, and returns false with no path applied if one of them will not do or the user
 * cancels.
 */
#include "editor/commands/motion_path_command.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/motion_path_dialog.h"
#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

// Posted by the properties panel's row, which shows only where a path applies.
const CommandBinding<MotionPathCommand> MotionPathCommand::kCommands[] = {
    {cmd::ID_EDIT_MOTION_PATH, &MotionPathCommand::EditPath},
};

std::vector<int> MotionPathCommand::Ids() const { return BoundIds(kCommands); }

bool MotionPathCommand::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool MotionPathCommand::EditPath(int) {
    const CommandContext c(m_Frame);
    if (c.Playing()) return false;
    m_Frame.PrepareForCommand(1, 1);
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = c.Movie();
    CKeyFrame* kf = c.KeyFrame();
    if (!doc || !movie || !kf) return false;
    CShapeParent* shape = nullptr;
    for (int i = 0; i < kf->GetShapeCount() && !shape; ++i)
        if (const ShapeByFrame* s = kf->GetShape(i); s && s->IsSelected()) shape = s->GetShapeParent();
    if (!shape) return false;
    int first = -1, last = -1;
    shape->FindKeyFrameRange(*movie, first, last);
    // Equal ends mean that no key frames lie between them for a path to place. A range left at -1
    // and -1 is caught here too.
    if (first == last) {
        ShowCommandMessage(kSingleFrameObject);
        return false;
    }
    if (!this->dialog) return false;
    CMotionPathDlg dialog(*shape, *doc);
    // The local dialog hides the member of the same name, hence this->.
    if (!this->dialog->MotionPath(dialog)) return false;
    // The key frames between the shape's first and last stand on the chosen path at once.
    shape->ApplyMotionPath(*movie);
    doc->SetModifiedFlag(true);
    m_Frame.InvalidateView();
    platform::GetHost().RefreshPanes(platform::REFRESH_PROPERTIES);
    return true;
}

void MotionPathCommand::ListHooks(const HookList& list) const { list(cmd::ID_EDIT_MOTION_PATH, dialog != nullptr); }

}  // namespace glim::editor
