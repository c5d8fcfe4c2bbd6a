#pragma once
// The motion-path row's command: the "Motion Path" dialog on the first selected shape, which
// must appear in more than one key frame of the movie.

#include <functional>

#include "editor/commands/command_group.h"

namespace glim::editor {

class CMotionPathDlg;

class MotionPathCommand : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's side: runs the dialog modally (its OnInitDialog first, OnOK or OnCancel at the
    // end); true on OK.
    std::function<bool(CMotionPathDlg&)> onMotionPathDialog;

    bool Handles(int commandId) const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;
};

}  // namespace glim::editor
