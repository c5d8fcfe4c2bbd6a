#pragma once
// Shapes / Add Text: a click on the stage asks for a text and its font and places a new text
// shape at the clicked point; Add Centered Text does the same at the stage's centre.

#include "editor/table/command_ids.h"
#include "editor/tools/text/text_tool_base.h"

namespace glim::editor {

class ToolSet;

class CAddTextTool : public CTextToolBase {
public:
    explicit CAddTextTool(EditorContext& owner) : CTextToolBase(cmd::ID_ADD_TEXT, owner) {}
    // Asks for the text; a typed text becomes a text shape at the point in the window's colours.
    // The button-up only ends a double click and a move does nothing (the base's).
    void OnButtonDown(unsigned flags, int x, int y) override;
};

class CCenteredTextJob : public CTextToolBase {
public:
    explicit CCenteredTextJob(EditorContext& frame) : CTextToolBase(0, frame) {}
    // The Add Text steps at the centre of the stage (a rich text is made too), then the new
    // text is centred on the stage. False when nothing was made.
    bool AddCenteredText();
};

// The text tools of the window.
void AddTextTools(ToolSet& tools, EditorContext& owner);
// The window's "Text and Font" dialog, for the Add Text tool and Edit Text.
void InstallTextAndFontDialog(EditorContext& frame, TextFontDialog dialog);
// That dialog, which the Add Text tool keeps; empty without one.
TextFontDialog WindowTextDialog(EditorContext& frame);
// Edit Text on one shape: a text is edited in that dialog through a CEditTextJob. False for
// another kind of shape, without the dialog, or when nothing was changed.
bool EditTextInDialog(EditorContext& frame, CShapeParent& parent);

}  // namespace glim::editor
