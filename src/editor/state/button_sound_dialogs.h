#pragma once
// The "Button Sound" dialog that Button Sound opens on the one selected button. The main
// window implements it; a test gives a fake. Without a window the command does nothing.

namespace glim {
class CShapeParent;
}

namespace glim::editor {

class ButtonSoundDialogs {
public:
    virtual ~ButtonSoundDialogs() = default;

    // The button's sound in its Up state, stored into the button when the dialog closes.
    virtual void ButtonSound(CShapeParent& button) = 0;
};

}  // namespace glim::editor
