#pragma once

#include <string>
#include <string_view>

namespace glim::swf {

// Bytes of a SWF STRING (without its terminator) for our UTF-8 text at a SWF
// version: UTF-8 from version 6 on, Windows-1252 before (characters that code
// page lacks become '?'). Text that is not valid UTF-8 is taken as
// Windows-1252. The text ends at an embedded NUL, which a STRING cannot hold.
std::string EncodeSwfString(std::string_view utf8, int version);

}  // namespace glim::swf
