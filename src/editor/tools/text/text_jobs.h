#pragma once
// Short-lived text operations of the commands and the text effects wizard: each holds the text
// and font settings in its CTextToolBase members, asks the user where it needs to, finds or
// makes the font and gives it the glyphs of the text.

#include <cstdint>
#include <memory>
#include <string>

#include "editor/tools/text/text_tool_base.h"

namespace glim {
class CShapeComponent;
class CShapeText;
class CTextField;
}  // namespace glim

namespace glim::editor {

// A text job asks through the dialog its maker gives it; without one it asks nothing and
// changes nothing.
class CTextJob : public CTextToolBase {
public:
    explicit CTextJob(EditorContext& frame) : CTextToolBase(0, frame) {}
};

// Edit Text: the selected text shape's text and font through "Text and Font".
class CEditTextJob : public CTextJob {
public:
    CEditTextJob(CShapeText& target, EditorContext& frame) : CTextJob(frame), m_Target(target) {}
    // True when the text was changed; an OK with a text that is empty once its trailing line
    // breaks are gone says so and changes nothing.
    bool EditText();

private:
    CShapeText& m_Target;
};

// The font of a dynamic text field, and the font its embedded characters are exported with.
class CTextFieldFontJob : public CTextJob {
public:
    CTextFieldFontJob(CTextField& target, EditorContext& frame) : CTextJob(frame), m_Target(target) {}
    // Asks for the field's font; true on OK with the answer in the members (the command
    // applies it).
    bool AskFont();
    // A field that embeds nothing loses its font; otherwise it takes the movie's font of its
    // face, weight, italic setting and character set kept for embedded characters (height mode
    // 1, style flag 1), which gets the glyphs of every character the field embeds.
    void EmbedCharacters();

private:
    CTextField& m_Target;
};

// The label, list items and caption texts of an interface component.
class CComponentTextJob : public CTextJob {
public:
    CComponentTextJob(CShapeComponent& target, EditorContext& frame) : CTextJob(frame), m_Target(target) {}

protected:
    // Reads the component's font and second text, asks with `templateId`, and on OK keeps the
    // answer in the members; the first text is the label for the label job.
    bool AskComponentText(int templateId, bool label);

private:
    CShapeComponent& m_Target;
};

class CLabelTextJob : public CComponentTextJob {
public:
    using CComponentTextJob::CComponentTextJob;
    bool AskLabelText() { return AskComponentText(kLabelTextDialog, true); }
};

class CListTextJob : public CComponentTextJob {
public:
    using CComponentTextJob::CComponentTextJob;
    bool AskListText() { return AskComponentText(kListTextDialog, false); }
};

class CCaptionTextJob : public CComponentTextJob {
public:
    using CComponentTextJob::CComponentTextJob;
    bool AskCaptionText() { return AskComponentText(kCaptionTextDialog, false); }
};

// The texts the text effects wizard makes and changes.
class CWizardTextJob : public CTextJob {
public:
    using CTextJob::CTextJob;
    // A new text shape of the current movie (body colour 0) whose font holds the glyphs of the
    // text; an empty text makes a shape with no glyphs. The caller places the state.
    std::unique_ptr<CTextByFrame> CreateText(const std::string& text, int size, int weight, int italic,
                                             const std::string& face, std::uint8_t charSet, int heightMode,
                                             int letterSpacing);
    void UpdateText(CShapeText& target, const std::string& text, int size, int weight, int italic,
                    const std::string& face, std::uint8_t charSet, int heightMode, int letterSpacing);

private:
    void StoreSettings(const std::string& text, int size, int weight, int italic, const std::string& face,
                       std::uint8_t charSet, int heightMode, int letterSpacing);
};

}  // namespace glim::editor
