#include "formats/swf/strings.h"

#include "base/text/codepage.h"

namespace glim::swf {

std::string EncodeSwfString(std::string_view utf8, int version) {
    utf8 = utf8.substr(0, utf8.find('\0'));
    // Text that is not UTF-8 came from an old Windows-1252 source.
    const std::string text = platform::DecodeDocumentBytes(utf8);
    if (version >= 6) return text;
    return platform::FromUtf8Lossy(text, platform::CP_1252);
}

}  // namespace glim::swf
