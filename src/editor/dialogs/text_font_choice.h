#pragma once
// What a text dialog opens with and answers, which the text tools, the text commands and the
// text dialogs' models share.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "formats/rtf/rtf_reader.h"

namespace glim::editor {

// What a text dialog opens with and, on OK, what it answers.
struct TextFontChoice {
    int templateId = 0;  // kTextAndFontDialog, kDynamicTextDialog or one of the component ones
    std::string text;
    std::string text2;  // the field's alias face, the component's second text
    std::string faceName;
    int weight = 400;
    int italic = 0;
    int size = 0;
    int heightMode = 0;
    int letterSpacing = 0;
    std::uint8_t charSet = 0;
    bool dynamicText = false;                 // the dynamic text variant of "Text and Font"
    bool richText = false;                    // answered: the rich text option was on at OK
    std::vector<formats::rtf::TextRun> runs;  // answered with richText: the formatted text
};
// Opens a dialog modally on the choice; true on OK with the choice updated.
using TextFontDialog = std::function<bool(TextFontChoice&)>;

inline constexpr int kTextAndFontDialog = 208;
inline constexpr int kDynamicTextDialog = 4296;
inline constexpr int kLabelTextDialog = 4534;
inline constexpr int kListTextDialog = 4535;
inline constexpr int kCaptionTextDialog = 4683;
inline constexpr int kTextHtmlDialog = 4644;  // a content pane's "Text/Html Settings": no text box

}  // namespace glim::editor
