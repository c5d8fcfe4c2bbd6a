#pragma once
// ActionScript colouring of one line of the script editor: comments, strings,
// numbers, keywords and "#" directive lines, with a cookie carrying the state
// from one line to the next.

#include "editor/text/text_view.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace glim::editor {

// The parse cookie's bits.
inline constexpr uint32_t kScriptCookieLineComment = 0x01;   // the rest of the line is a "//" comment
inline constexpr uint32_t kScriptCookieDirective = 0x02;     // inside a "#" directive line
inline constexpr uint32_t kScriptCookieBlockComment = 0x04;  // inside a "/*" comment
inline constexpr uint32_t kScriptCookieString = 0x08;        // inside a double-quoted string
inline constexpr uint32_t kScriptCookieChar = 0x10;          // inside a single-quoted string

// The keyword table, in its own order (506 entries, "setMask" twice).
const std::vector<std::string_view>& ScriptKeywords();
// Some table word equals the run byte for byte (case-sensitive).
bool IsScriptKeyword(std::string_view run);
// 0x followed by hexadecimal digits, or a decimal digit followed by digits, "+", "-", ".", "e", "E".
bool IsScriptNumber(std::string_view run);

// Colours `line` starting in the state `cookie` and returns the state at its end.
// The blocks go to `blocks` (room for three blocks per byte of the line), `count` counting them; without blocks only
// the state is worked out and no word is examined. A block that would start before the previous one is left out; a
// later block at the same place wins when painted.
uint32_t ParseScriptLineColors(uint32_t cookie, std::string_view line, ColorSpan* blocks, int& count);

}  // namespace glim::editor
