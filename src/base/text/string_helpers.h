#pragma once

// Character-aware helpers over byte strings.
//
// Text inside the program is UTF-8: a character is one UTF-8 sequence, and its character code is
// its Unicode code point. Text in an older multibyte code page (932, 936, 949, 950, or any
// single-byte page) can be walked too by naming the code page: there a character is one byte, or
// two after a lead byte, and its code is lead * 256 + trail. Code page 0 stands for the program's
// active code page (platform::ActiveCodePage(), UTF-8 unless changed). Every index, count and length of the
// Mbcs helpers is in characters, never bytes, and a search never takes part of a longer character
// for the byte it looks for.
//
// All helpers return by value or change a std::string in place; none writes into a fixed buffer.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glim::app {

// "The program's active code page".
inline constexpr int kProgramCodePage = 0;

// Character code: a code point for UTF-8 text, lead * 256 + trail (or the byte) otherwise.
using CharCode = std::uint32_t;

// Number of bytes of the character that starts at `pos` (0 at or past the end). Never reaches
// past the end of the text: a lead byte cut off by the end counts as one byte.
std::size_t MbcsCharSize(std::string_view text, std::size_t pos, int codePage = kProgramCodePage);

// --- character walks -------------------------------------------------------------------------

int MbcsLength(std::string_view text, int codePage = kProgramCodePage);
// Number of space characters: blank, no-break space and the double-byte / ideographic space.
int MbcsCountSpaces(std::string_view text, int codePage = kProgramCodePage);
// One for every single-byte CR and one for every LF (a CR LF pair counts two).
int MbcsCountLineBreaks(std::string_view text, int codePage = kProgramCodePage);
// Character index of the first single-byte character `ch` at or after `start`; -1 if none.
int MbcsFindChar(std::string_view text, char ch, int start = 0, int codePage = kProgramCodePage);
// Character index of the last single-byte character `ch`; -1 if none.
int MbcsReverseFind(std::string_view text, char ch, int codePage = kProgramCodePage);
// Character index of the first space character at or after `start`; -1 if none.
int MbcsFindSpace(std::string_view text, int start = 0, int codePage = kProgramCodePage);
// Up to `count` characters from character `start`; a count below 1 still gives one character.
std::string MbcsMid(std::string_view text, int start, int count, int codePage = kProgramCodePage);
// The first character (its one to four bytes); empty for an empty text.
std::string MbcsFirstChar(std::string_view text, int codePage = kProgramCodePage);
// When the text holds `ch`, `before` gets the part before the first one and the result is true;
// otherwise `before` gets the whole text and the result is false.
bool SplitAtChar(std::string_view text, std::string& before, char ch, int codePage = kProgramCodePage);
// The character code of every character, in order.
std::vector<CharCode> MbcsToCodes(std::string_view text, int codePage = kProgramCodePage);
// Character code of the character at the start of `at` (0 for an empty view).
CharCode MbcsCharCode(std::string_view at, int codePage = kProgramCodePage);
CharCode MbcsCharCodeAt(std::string_view at, int codePage = kProgramCodePage);
// The bytes of the character at the start of `at`.
std::string CopyMbcsChar(std::string_view at, int codePage = kProgramCodePage);
// True when the text holds no multibyte character.
bool IsSingleByteText(std::string_view text, int codePage = kProgramCodePage);
// True when the text holds at least one multibyte and at least one single-byte character.
bool IsMixedWidthText(std::string_view text, int codePage = kProgramCodePage);
std::size_t GetStringLength(std::string_view text);

// --- edits in place --------------------------------------------------------------------------

// Appends "/" unless the text is empty or already ends in "/".
void EnsureTrailingSlash(std::string& text, int codePage = kProgramCodePage);
// Removes every blank (0x20).
void RemoveSpaces(std::string& text);
// Removes every "\r\r\n", then every remaining "\r\n"; a lone CR or LF stays.
void StripLineBreaks(std::string& text);

// --- conversions -----------------------------------------------------------------------------

// Code page of the conversions below: the program's active code page (65001, UTF-8, unless changed).
int GetMbcsCodePage();
// One UTF-16 code unit as text of the active code page; a lone surrogate gives U+FFFD, a character
// the code page lacks gives "?".
// The text as the inside of a script string literal: backslash, quote and line breaks escaped.
std::string EscapeForScript(std::string_view text);
// Blanks become "%20", apostrophes "%27" and double quotes "%22".
std::string UrlEscapeQuotes(std::string_view text);
// The quotes that EscapeMarkup writes as references besides "&", "<" and ">": none (element
// text), the double quote ("&quot;", a double-quoted attribute), or both, the apostrophe as
// "&#39;" (HTML) or "&apos;" (XML).
enum class MarkupQuotes { None, Double, BothNumeric, BothNamed };
// The text for XML or HTML: "&" as "&amp;", "<" as "&lt;", ">" as "&gt;" and the quotes asked for.
std::string EscapeMarkup(std::string_view text, MarkupQuotes quotes);

std::string NarrowChar(char16_t unit);
// UTF-16 code units as text of the active code page (surrogate pairs joined).
std::string CodesToMbcs(std::u16string_view units);
// The first UTF-16 code unit of the first character of text in the active code page; 0 for an
// empty text.
char16_t MbcsToUtf16Unit(std::string_view text);
// UTF-16 to UTF-8, whatever the active code page.
std::string WideToUtf8(std::u16string_view units);

// --- numbers typed by the user ---------------------------------------------------------------

// The first character of the user locale's negative sign and decimal separator.
struct NumberSigns {
    char negative = '-';
    char decimal = ',';
};
// Read from the user's locale settings (environment), without changing the program's locale.
NumberSigns UserNumberSigns();

// A decimal number as typed: optional sign, digits, one decimal point ("." or the locale's
// separator); blank or empty text counts as valid.
bool IsLocaleNumber(std::string_view text, const NumberSigns& signs = UserNumberSigns());
// A whole number as typed: optional sign and digits; blank or empty text counts as valid.
bool IsLocaleInteger(std::string_view text, const NumberSigns& signs = UserNumberSigns());
// When the text holds no "." but a ",", its last "," becomes "." (in the caller's string); then
// the leading number is read in the "C" locale (0 when there is none).
float ParseDecimal(std::string& text);

// --- copies ----------------------------------------------------------------------------------

// Copies for callers that once needed a short-lived writable buffer; each returns the text up to
// its first zero byte. The copies are independent values, so no call disturbs another's result.
std::string CopyToScratchA(std::string_view text);
std::string CopyToScratchB(std::string_view text);
std::string CopyToScratchC(std::string_view text);
std::string CopyToScratchD(std::string_view text);
std::string CopyToScratchE(std::string_view text);
std::string CopyToScratchF(std::string_view text);

}  // namespace glim::app
