#pragma once
// The dialogs of a button's actions and sounds, opened from the shape commands, the properties
// panel and the overviews. The main window implements every function; a test gives a fake.

namespace glim {
class CShapeParent;
}

namespace glim::editor {

class ButtonWindows {
public:
    virtual ~ButtonWindows() = default;

    // "Button Actions" on the button, run modally.
    virtual void ButtonActions(CShapeParent& button) = 0;
    // The button's "Actions and Sounds": true when it changed the button.
    virtual bool ButtonActionsSounds(CShapeParent& button) = 0;
};

}  // namespace glim::editor
