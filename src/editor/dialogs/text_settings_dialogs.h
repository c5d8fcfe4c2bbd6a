#pragma once
// The small settings dialogs of the Object Properties rows, without their
// windows: "Dynamic Text Leading" (the line spacing of a text field, an even
// number of points from a list) and "Text/Html Settings" (how a content pane
// shows its text: wrapping, carriage returns, colours and the font by the
// rules of the font dialogs).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/dialogs/text_font_choice.h"
#include "editor/dialogs/text_font_dialog.h"
#include "geom/color.h"

namespace glim {
class CShapeScrollPane;
}

namespace glim::editor {

// ---- "Dynamic Text Leading"
inline constexpr const char* kLeadingCaption = "Dynamic Text Leading";

struct LeadingChoice {
    int leading = 0;  // as opened
    int row = -1;     // -1: no row

    // The rows "0", "2", ... "10".
    static std::vector<std::string> Rows();
    // An odd leading opens on the even row below it; one outside the list on its nearest end.
    static LeadingChoice For(int leading);
    // The chosen row's leading; with no row chosen the leading stays as it was.
    int Value() const { return row >= 0 ? row * 2 : leading; }
};

// ---- "Text/Html Settings"
struct TextHtmlValues {
    int size = 12;
    ColorRef textColour = 0;
    ColorRef background = 0xFFFFFF;
    int wordWrap = 1;
    int ignoreCR = 1;
    int weight = 400;
    int italic = 0;
    std::uint8_t charSet = 0;
    std::string face;    // the installed face that draws the text
    std::string stored;  // the name kept: the face, or "_sans", "_serif", "_typewriter"
    bool operator==(const TextHtmlValues&) const = default;
};

TextHtmlValues TextHtmlValuesOf(const CShapeScrollPane& pane);
void SetTextHtmlValues(CShapeScrollPane& pane, const TextHtmlValues& v);

class TextHtmlSettingsModel {
public:
    // A colour chosen in the colour dialog opened on a colour; nothing on Cancel.
    using ColourChooser = std::function<std::optional<ColorRef>(ColorRef)>;

    TextHtmlSettingsModel(const TextHtmlValues& start, const InstalledFontList& fonts, std::uint8_t appCharSet,
                          TextFontDialogModel::StyleFinder styles, TextFontDialogModel::StandInFinder standIns);
    TextHtmlSettingsModel(const TextHtmlSettingsModel&) = delete;
    TextHtmlSettingsModel& operator=(const TextHtmlSettingsModel&) = delete;

    // The font, style and script lists and the type size as typed.
    TextFontDialogModel& Font() { return m_Font; }

    int wordWrap = 1;
    int ignoreCR = 1;
    ColorRef textColour = 0;
    ColorRef background = 0xFFFFFF;
    ColourChooser chooseColour;
    // The colour buttons: the chosen colour replaces the button's; Cancel keeps it.
    void ChooseTextColour() { Choose(textColour); }
    void ChooseBackground() { Choose(background); }

    // OK: false (with the message shown) while the type size is not a whole number from 6 to
    // 100; otherwise Values() holds the answer.
    bool Accept();
    const TextHtmlValues& Values() const { return m_Values; }

private:
    void Choose(ColorRef& colour);

    TextFontChoice m_Choice;
    TextFontDialogModel m_Font;
    TextHtmlValues m_Values;
};

}  // namespace glim::editor
