#pragma once
// The font dialogs of the text commands without a window: "Text and Font" (text shapes),
// "Dynamic Text Type" (dynamic text fields) and the component text dialogs (a label, list items,
// slide show captions). One model holds the rows of the font, style and script lists, the size,
// unit and letter spacing fields, and the rules that tie them together; the window shows it and
// reports each change, and on OK the model writes the answer into the TextFontChoice.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs/text_font_choice.h"

namespace glim {
class InstalledFontList;
}

namespace glim::editor {

class TextFontDialogModel {
public:
    struct FontRow {
        std::string label;   // the row's text: the face, or "_sans", "_serif", "_typewriter"
        std::string face;    // the installed face that draws it
        std::string stored;  // the name kept with the text
        std::vector<std::pair<std::string, std::uint8_t>> charsets;  // the sets the face supports
    };
    // The styles of an installed face, each its weight with kItalicStyle set for italic.
    using StyleFinder = std::function<std::vector<std::uint32_t>(const std::string& face)>;
    // The installed face that stands in for a face that is not installed; "" for none.
    using StandInFinder = std::function<std::string(const std::string& face)>;

    // Opened on the choice: `fonts` is the installed list, `appCharSet` the keyboard's set
    // (Japanese, 128, lists no device fonts). A stored name that no row begins with but that an
    // installed face stands in for gets a row of its own, drawn with that face and kept under
    // its name, so that the dialog opens on the font the text is kept with.
    TextFontDialogModel(TextFontChoice& choice, const InstalledFontList& fonts, std::uint8_t appCharSet,
                        StyleFinder styles, StandInFinder standIns);

    std::string Caption() const;
    // The text box's label; the list items' example text cannot be edited.
    std::string TextLabel() const;
    bool TextReadOnly() const { return m_Choice.templateId == kListTextDialog; }
    // "Text and Font" and "Dynamic Text Type" show bold and italic toggles; the component
    // dialogs a style list. Only "Text and Font" shows the unit list and the letter spacing.
    bool HasToggles() const;
    bool HasUnitAndSpacing() const { return m_Choice.templateId == kTextAndFontDialog; }
    // The help topic of the dialog's help button; empty for none.
    std::string HelpTopic() const;

    // ---- the font list, sorted by its text with case ignored ----
    const std::vector<FontRow>& Fonts() const { return m_Fonts; }
    int FontRowIndex() const { return m_nFont; }
    void SelectFont(int row);

    // ---- styles ----
    // The listed styles of the font, in the order Regular, Italic, Bold, Bold Italic.
    const std::vector<std::uint32_t>& Styles() const { return m_Styles; }
    int StyleRow() const;
    void SelectStyle(int row);
    bool BoldEnabled() const;
    bool ItalicEnabled() const;
    bool Bold() const { return m_nWeight >= 600; }
    bool Italic() const { return m_bItalic != 0; }
    // Flips the toggle and takes the first style of the font that matches both toggles.
    void ToggleBold() { Toggle(!Bold(), Italic()); }
    void ToggleItalic() { Toggle(Bold(), !Italic()); }

    // ---- scripts, sorted by name ----
    const std::vector<std::pair<std::string, std::uint8_t>>& Scripts() const { return m_Scripts; }
    int ScriptRow() const { return m_nScript; }
    void SelectScript(int row);

    // ---- fields as typed ----
    std::string text;
    std::string sizeText;
    std::string spacingText;
    int unit = 1;  // 0 px, 1 pt
    // "Enable rich text" was on: `text` is the rich page's plain text and `runs` its formats.
    bool richText = false;
    std::vector<formats::rtf::TextRun> runs;

    // The message a field's check gives, or nothing when every field is right.
    std::optional<std::string> Check() const;
    // OK: false (with the message shown through the host) while a field is wrong; otherwise the
    // choice takes the answer.
    bool Accept();

private:
    void Toggle(bool bold, bool italic);
    void ApplyStyle(std::uint32_t code);
    void FindStyles();
    void ChooseScript(bool fontChanged);

    TextFontChoice& m_Choice;
    std::uint8_t m_nAppCharSet;
    StyleFinder m_FindStyles;
    std::vector<FontRow> m_Fonts;
    std::vector<std::uint32_t> m_Styles;
    std::vector<std::pair<std::string, std::uint8_t>> m_Scripts;
    int m_nFont = 0;
    int m_nScript = 0;
    int m_nWeight = 400;
    int m_bItalic = 0;
    std::uint8_t m_nCharSet = 0;
};

}  // namespace glim::editor
