#pragma once
// The text and font settings of one text operation, and the letter splitting that every
// operation making or refonting a text goes through: the text tool, the text jobs of the
// commands and importers. The outlines are taken from the font itself (its face, weight and
// italic setting), so a glyph always looks like the font it is stored in.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/dialogs/text_font_choice.h"
#include "editor/tools/mouse_tool.h"
#include "formats/rtf/rtf_reader.h"
#include "geom/geom_types.h"
#include "kinds/text/letter_splitter.h"

namespace glim {
class CFunMovie;
class CShapeFont;
class CShapeText;
class CTextByFrame;
}  // namespace glim

namespace glim::editor {

class EditorContext;

// Drops the line breaks a typed text ends with: while it ends in CR CR LF those three go, else
// while it ends in CR LF those two; any other ending stays.
void TrimTrailingLineBreaks(std::string& text);
// The movie's font of these settings; made and added to the movie when it has none.
CShapeFont& FindOrMakeFont(CFunMovie& movie, const std::string& face, int weight, int italic, std::uint8_t charSet,
                           int heightMode, int smallText, int styleFlag);

inline constexpr const char* kEmptyTextMessage = "Text string cannot be empty.";
inline constexpr const char* kFirstListItem = "Item 1";

class CTextToolBase : public CMouseTool {
public:
    // The size, character set, height mode and face start as the last ones the user chose.
    CTextToolBase(int commandId, EditorContext& owner);

    // Every character of `text` that `font` holds no glyph for gets one, in the document's
    // current movie; new glyphs take the tool's fill colour as body and its line colour as
    // outline (a space the line colour for both). Answers 1.
    virtual int SplitTextIntoLetters(CShapeFont& font, const std::string& text);
    // The colours and fallbacks that SplitTextIntoLetters outlines new letters with.
    LetterSplitSettings SplitSettings() const;

    // The window's text dialogs; unset, nothing is asked and nothing changes.
    TextFontDialog dialog;

    int m_bSmallText = 0;
    int m_bItalic = 0;
    std::uint8_t m_nCharSet = 0;
    int m_nHeightMode = 0;  // 1: outlines at character height rather than cell height
    int m_nWeight = 400;
    int m_nFontSize = 0;  // points
    int m_nLetterSpacing = 0;
    std::string m_strText;
    std::string m_strFaceName;
    std::string m_strText2;  // the label or list items of some jobs

protected:
    // The members as the dialog's choice (the font settings, text and second text).
    TextFontChoice Choice(int templateId) const;
    // The font settings, size and letter spacing of an accepted choice back into the members.
    void TakeFontSettings(const TextFontChoice& c);
    bool Ask(TextFontChoice& c) const { return dialog && dialog(c); }
    // The first steps of adding a typed text: asks "Text and Font" for a new text with the
    // tool's settings. OK keeps the face, weight, italic setting, size (at least 6), letter
    // spacing, character set and height mode in the tool and in the program's settings for the
    // next text, and answers the new state of the typed text, its shape in the movie. Nothing
    // is made for Cancel (`cancelled` set), for a rich text when `refuseRichText`, or for a text
    // that is empty without its trailing line breaks.
    std::unique_ptr<CTextByFrame> AskForNewText(bool refuseRichText, bool& cancelled);
    // The last steps: the new text goes to the snapped view point, into the key frames the user
    // chooses, and becomes the only selected shape of the current key frame. Null when the
    // placement was cancelled (the text's shape is gone again).
    ShapeByFrame* PlaceText(std::unique_ptr<CTextByFrame> state, PointI viewPoint);
    // Back to the select tool unless the user stays in drawing mode, and the properties panel
    // rebuilt when it is open.
    void FinishTextOperation();
    // The document's current movie; null without a document.
    CFunMovie* Movie() const;
    // The new text's font of the tool's settings, found in the movie or made (style flag 0).
    CShapeFont& SettingsFont(CFunMovie& movie) const;
    // A new text shape of the movie at the top level, named from its text and holding `font`,
    // and its state with `body` as body colour and the line colour as outline, filled.
    std::unique_ptr<CTextByFrame> MakeTextShape(CFunMovie& movie, CShapeFont& font, const std::string& text, int size,
                                                int spacing, ColorRef body);
};

}  // namespace glim::editor
