#pragma once
// The motion-path row's command: the "Motion Path" dialog on the first selected shape, which
// must appear in more than one key frame of the movie.

#include "editor/commands/command_group.h"

namespace glim::editor {

class CMotionPathDlg;

// The window's side of the command. The main window implements it; a test gives a fake.
class MotionPathWindow {
public:
    virtual ~MotionPathWindow() = default;
    // Runs the "Motion Path" dialog modally (its OnInitDialog first, OnOK or OnCancel at the end):
    // true on OK.
    virtual bool MotionPath(CMotionPathDlg& dialog) = 0;
};

class MotionPathCommand : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // Without the window's dialog the command does nothing.
    MotionPathWindow* dialog = nullptr;

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;

private:
    bool EditPath(int commandId);
    static const CommandBinding<MotionPathCommand> kCommands[];
};

}  // namespace glim::editor
