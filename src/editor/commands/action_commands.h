#pragma once
// The editors of frame actions and sounds, of a button's actions, sounds,
// documentation and parameters, and the small Shapes and Help launchers
// (Rename Shape, Navigation Overview, the Simple Task Assistant). The window
// decides what is edited and enforces the one-button rule; the dialogs edit.

#include <functional>
#include <optional>
#include <string>

#include "editor/commands/command_group.h"

namespace glim {
class CKeyFrame;
class CShapeParent;
}  // namespace glim

namespace glim::editor {

class ActionCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The frame's "Actions and Sounds" dialog (`script` opens it on its script page); true when
    // it changed the frame.
    std::function<bool(CKeyFrame& frame, bool script)> onFrameActions;
    // A button's "Actions and Sounds" dialog; true when it changed the button.
    std::function<bool(CShapeParent& button)> onButtonActionsSounds;
    // The documentation dialog of the selected movie clip (or button), which keeps the edited
    // text on OK; true on OK.
    std::function<bool(CShapeParent& clip)> onButtonDocumentation;
    // The movie-clip parameters dialog, editing the clip's list directly; true on OK (on Cancel
    // the command puts the parameters back).
    std::function<bool(CShapeParent& clip)> onClipParameters;
    // The button whose states are being edited; null when none is known.
    std::function<CShapeParent*()> onEditedButton;
    // The rename dialog; true when the name changed.
    std::function<bool(CShapeParent& shape)> onRenameShape;
    std::function<void()> onNavigationOverview;
    // The Simple Task Assistant: the chosen task (0 .. 13), nothing on Cancel.
    std::function<std::optional<int>()> onChooseTask;
    // Whether the properties panel is open (some tasks open it).
    std::function<bool()> onPropertiesOpen;

    // The "Select Which Shape" chooser over a group's members (a click or its closing ends it).
    std::function<void(CShapeParent& group)> onChooseGroupMember;

    bool Handles(int commandId) const override;
    bool IsEnabledCustom(int commandId) const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;

    // With one selected group in the current key frame, lets the user choose one of its members;
    // the chooser counts as running until its timer ends.
    bool ChooseGroupMember();

    // The button the button commands work on: the one selected button of the current key frame.
    // Several: the refusal is shown and null answered.
    CShapeParent* SelectedButton(const char* refusal) const;

private:
    bool FrameActions(bool script);
    bool ButtonActionsSounds();
    bool Documentation(bool parameters);
    bool Rename();
    bool RunTask();
};

}  // namespace glim::editor
