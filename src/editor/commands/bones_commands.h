#pragma once
// Shape kind and bones commands: the button flag of the one selected button,
// converting the selected shapes to and from symbols, giving a shape bones or
// taking them away, the bones editing mode with its Draw and Orient steps, and
// the way back to ordinary editing.

#include <functional>
#include <string>

#include "editor/commands/command_group.h"
#include "kinds/bones/bones_editing.h"

namespace glim {
class CShapeParent;
}

namespace glim::editor {

class ButtonSoundDialogs;

// The button state being edited: 4 ordinary editing and the Up state, 1 Over, 2 Down, 5 the
// bones Draw step, 6 the Orient step.
inline constexpr int kButtonStateNormal = 4;
inline constexpr int kBonesDrawStep = 5;
inline constexpr int kBonesOrientStep = 6;

class BonesCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    int buttonState = kButtonStateNormal;
    BonesEditing bones;
    bool drawFlag = false;
    bool orientFlag = false;

    // The pane windows close before bones editing starts and before it ends. The bones bar
    // presses Draw or Orient by `buttonState` whenever it is refreshed.
    // The window's "Button Sound" dialog on the one selected button.
    ButtonSoundDialogs* soundDialog = nullptr;

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;

private:
    bool ButtonFlag(int commandId);
    bool ConvertSymbols(int commandId);
    bool Bones(int commandId);
    bool CreateBones(int commandId);
    bool EnterDrawStep();
    bool OrientBones(int commandId);
    bool BackToBody(int commandId);
    // Bones editing sets the movie's key frames aside: no pane may show them meanwhile.
    void ClosePanes();
    bool ButtonSound(int commandId);
    CShapeParent* SingleButton(const char* refusal);
    static const CommandBinding<BonesCommands> kCommands[];
};

}  // namespace glim::editor
