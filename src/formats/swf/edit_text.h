#pragma once

#include <cstdint>
#include <string>

#include "formats/swf/swf_writer.h"
#include "formats/swf/types.h"

// Dynamic and input text fields: DefineEditText.
namespace glim::swf {

// The alignment values players give DefineEditText (not the order texts keep them in).
enum class EditTextAlign : uint8_t { Left = 0, Right = 1, Center = 2, Justify = 3 };

struct EditTextData {
    uint16_t id = 0;
    Rect bounds;
    uint16_t fontId = 0;
    uint16_t height = 0;  // twips
    Rgba color;
    bool wordWrap = false, multiline = false, password = false, readOnly = false;
    bool selectable = true, border = false, html = false;
    bool useOutlines = false;  // the font's glyphs draw the text (embedded characters)
    EditTextAlign align = EditTextAlign::Left;
    uint16_t leftMargin = 16, rightMargin = 16, indent = 0;
    int leading = 0;           // twips; a negative leading is written as 0
    std::string variableName;  // UTF-8
    std::string text;          // UTF-8; written without its line feeds
};

// DefineEditText (37) with font, colour, MaxLength 0 and layout.
void WriteDefineEditText(SwfWriterBase& w, const EditTextData& field);

}  // namespace glim::swf
