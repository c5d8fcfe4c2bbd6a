#pragma once
// The editors of frame actions and sounds, of a button's actions, sounds,
// documentation and parameters, and the small Shapes and Help launchers
// (Rename Shape, Navigation Overview, the Simple Task Assistant). The window
// decides what is edited and enforces the one-button rule; the dialogs edit.

#include <optional>
#include <string>

#include "editor/commands/command_group.h"
#include "editor/state/action_editors.h"
#include "editor/state/button_windows.h"
#include "editor/state/clip_windows.h"

namespace glim {
class CKeyFrame;
class CShapeParent;
}  // namespace glim

namespace glim::editor {

class ActionCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's side: without it the dialog commands open nothing and change nothing.
    ActionEditors* editors = nullptr;
    ButtonWindows* buttonWindows = nullptr;
    ClipWindows* clipWindows = nullptr;

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;

    // With one selected group in the current key frame, lets the user choose one of its members;
    // the chooser counts as running until its timer ends.
    bool ChooseGroupMember();

    // The button the button commands work on: the one selected button of the current key frame.
    // Several: the refusal is shown and null answered.
    CShapeParent* SelectedButton(const char* refusal) const;

private:
    bool FrameActions(int commandId);
    bool ButtonActionsSounds(int commandId);
    bool Documentation(int commandId);
    bool Rename(int commandId);
    bool RunTask(int commandId);
    bool ImportSoundTip(int commandId);
    bool NavigationOverview(int commandId);
    bool SelectWhichShape(int commandId);
    static const CommandBinding<ActionCommands> kCommands[];
};

}  // namespace glim::editor
