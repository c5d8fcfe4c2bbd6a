#include "formats/swf/edit_text.h"

#include <algorithm>

#include "formats/swf/tag_codes.h"

namespace glim::swf {

void WriteDefineEditText(SwfWriterBase& w, const EditTextData& f) {
    std::string text;
    text.reserve(f.text.size());
    for (char c : f.text)
        if (c != '\n') text += c;

    w.BeginTag(TagCode::DefineEditText);
    w.WriteU16(f.id);
    w.WriteRect(f.bounds);
    uint32_t first = 0x07;  // HasTextColor, HasMaxLength, HasFont
    if (!text.empty()) first |= 0x80;
    if (f.wordWrap) first |= 0x40;
    if (f.multiline) first |= 0x20;
    if (f.password) first |= 0x10;
    if (f.readOnly) first |= 0x08;
    uint32_t second = 0x20;  // HasLayout
    if (!f.selectable) second |= 0x10;
    if (f.border) second |= 0x08;
    if (f.html) second |= 0x02;
    if (f.useOutlines) second |= 0x01;
    w.WriteU8(first);
    w.WriteU8(second);
    w.WriteU16(f.fontId);
    w.WriteU16(f.height);
    w.WriteRgba(f.color);
    w.WriteU16(0);  // MaxLength
    w.WriteU8(static_cast<uint32_t>(f.align));
    w.WriteU16(f.leftMargin);
    w.WriteU16(f.rightMargin);
    w.WriteU16(f.indent);
    w.WriteS16(static_cast<int16_t>(std::clamp(f.leading, 0, 32767)));
    w.WriteString(f.variableName, true);
    if (!text.empty()) w.WriteString(text, true);
    w.EndTag(false);
}

}  // namespace glim::swf
