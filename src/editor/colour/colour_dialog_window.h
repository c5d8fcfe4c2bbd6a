#pragma once
// The floating colour window of Fill Selected Shapes, Line Color, Movie/Background Color and
// the palettes' colour buttons. The main window implements every function; a test gives a fake.
// Without a window the colour commands do nothing.

#include <memory>

namespace glim::editor::colour {

class ColourDialog;

class ColourDialogWindow {
public:
    virtual ~ColourDialogWindow() = default;

    // Shows the modeless colour dialog and owns it until CloseColourWindow.
    virtual void ShowColourDialog(std::unique_ptr<ColourDialog> dialog) = 0;
    // Closes the shown colour window and destroys its dialog.
    virtual void CloseColourWindow() = 0;
};

}  // namespace glim::editor::colour
