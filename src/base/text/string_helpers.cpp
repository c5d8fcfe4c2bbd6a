/*
 * Treats byte strings as sequences of characters in a given code page. Most of the Mbcs helpers
 * are a short callback handed to Walk, which resolves the code page, has CharAt measure and decode
 * each character, and stops when the callback returns false. The edits and escapes work byte by
 * byte instead, and the conversions go through UTF-8 on their way to or from the active code page.
 * The number checks trim their text and then walk it with the user's locale signs. Nothing here
 * keeps state between calls; the active code page is asked for anew each time.
 */
#include "base/text/string_helpers.h"

#include "base/text/codepage.h"
#include "base/text/numbers.h"

#include <langinfo.h>
#include <locale.h>
#include <algorithm>
#include <clocale>

namespace glim::app {

namespace {

// CharAt, IsUtf8 and IsSpaceCode compare real page numbers, so a code page of 0 has to pass
// through here first.
int Resolve(int codePage) { return platform::ResolveCodePage(codePage); }

bool IsUtf8(int resolvedCodePage) { return resolvedCodePage == platform::CP_UTF8; }

// Size and code of the character at pos (pos < size); codePage is resolved.
std::size_t CharAt(std::string_view text, std::size_t pos, int codePage, CharCode* code) {
    const std::string_view rest = text.substr(pos);
    // At least one byte, so that every walk moves on.
    const std::size_t size = std::max<std::size_t>(platform::CharByteLength(codePage, rest), 1);
    // rest[0] is read without a check, which is why pos must lie before the end. A single byte is
    // its own code in every page; in a double-byte page the bytes 0x81 0x40 give 0x81 * 256 + 0x40
    // = 0x8140.
    if (code) {
        const auto b0 = static_cast<unsigned char>(rest[0]);
        if (size == 1) {
            *code = b0;
        } else if (IsUtf8(codePage)) {
            std::size_t used = 0;
            *code = platform::DecodeUtf8(rest, used);
        } else {
            *code = b0 * 256u + static_cast<unsigned char>(rest[1]);
        }
    }
    return size;
}

// The size tells apart equal codes: 0xA0 is a no-break space as one byte of an older page or as
// the two UTF-8 bytes C2 A0, but a lone 0xA0 byte in UTF-8 text is not a space. 0x3000 is the
// ideographic space, and 0x8140 its double-byte form.
bool IsSpaceCode(CharCode code, std::size_t size, int codePage) {
    if (size == 1) return code == 0x20 || (code == 0xA0 && !IsUtf8(codePage));
    if (IsUtf8(codePage)) return code == 0xA0 || code == 0x3000;
    return code == 0x8140;
}

// Calls f(charIndex, bytePos, size, code) for every character until f returns false.
template <typename F>
void Walk(std::string_view text, int codePage, F&& f) {
    codePage = Resolve(codePage);
    int index = 0;
    // index counts characters while pos counts bytes. The UTF-8 text "é," gives f(0, 0, 2, 0xE9)
    // and then f(1, 2, 1, 0x2C).
    for (std::size_t pos = 0; pos < text.size(); ++index) {
        CharCode code = 0;
        const std::size_t size = CharAt(text, pos, codePage, &code);
        if (!f(index, pos, size, code)) return;
        pos += size;
    }
}

// One pass into a new string, so text just inserted is not searched again. from must not be empty:
// an empty one is found at pos every time and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    for (;;) {
        const std::size_t hit = text.find(from, pos);
        if (hit == std::string::npos) break;
        out.append(text, pos, hit - pos);
        out.append(to);
        pos = hit + from.size();
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
}

// The result is a view into s and lives only as long as the bytes behind s. Only ASCII blanks are
// cut; text of nothing but blanks gives an empty view.
std::string_view Trim(std::string_view s) {
    const char* blanks = " \t\r\n\v\f";
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const std::size_t last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

// Without a zero byte find returns npos, and substr then takes the whole text.
std::string UpToZero(std::string_view text) { return std::string(text.substr(0, text.find('\0'))); }

}  // namespace

std::size_t MbcsCharSize(std::string_view text, std::size_t pos, int codePage) {
    // CharAt needs a byte at pos, so the end of the text is answered here.
    if (pos >= text.size()) return 0;
    return CharAt(text, pos, Resolve(codePage), nullptr);
}

int MbcsLength(std::string_view text, int codePage) {
    int n = 0;
    Walk(text, codePage, [&](int, std::size_t, std::size_t, CharCode) {
        ++n;
        return true;
    });
    return n;
}

int MbcsCountSpaces(std::string_view text, int codePage) {
    int n = 0;
    Walk(text, codePage, [&](int, std::size_t, std::size_t size, CharCode code) {
        // The lambda sees the caller's code page, which may still be 0; Walk resolved only its own
        // copy.
        if (IsSpaceCode(code, size, Resolve(codePage))) ++n;
        return true;
    });
    return n;
}

int MbcsCountLineBreaks(std::string_view text, int codePage) {
    int n = 0;
    Walk(text, codePage, [&](int, std::size_t, std::size_t size, CharCode code) {
        if (size == 1 && (code == '\r' || code == '\n')) ++n;
        return true;
    });
    return n;
}

int MbcsFindChar(std::string_view text, char ch, int start, int codePage) {
    int found = -1;
    // Through unsigned char, because a negative char would turn into a huge CharCode and match no
    // byte of 0x80 or above.
    const auto want = static_cast<unsigned char>(ch);
    Walk(text, codePage, [&](int index, std::size_t, std::size_t size, CharCode code) {
        // The size test keeps longer characters out. In page 932 a trail byte can be 0x5C, and a
        // search for a backslash must not stop inside such a character.
        if (index >= start && size == 1 && code == want) {
            found = index;
            return false;
        }
        return true;
    });
    return found;
}

// Walks forward to the end and keeps the last hit: read backwards, a trail byte could not be told
// from a lead byte or a single one.
int MbcsReverseFind(std::string_view text, char ch, int codePage) {
    int found = -1;
    const auto want = static_cast<unsigned char>(ch);
    Walk(text, codePage, [&](int index, std::size_t, std::size_t size, CharCode code) {
        if (size == 1 && code == want) found = index;
        return true;
    });
    return found;
}

int MbcsFindSpace(std::string_view text, int start, int codePage) {
    int found = -1;
    Walk(text, codePage, [&](int index, std::size_t, std::size_t size, CharCode code) {
        if (index >= start && IsSpaceCode(code, size, Resolve(codePage))) {
            found = index;
            return false;
        }
        return true;
    });
    return found;
}

std::string MbcsMid(std::string_view text, int start, int count, int codePage) {
    std::string out;
    int copied = 0;
    Walk(text, codePage, [&](int index, std::size_t pos, std::size_t size, CharCode) {
        if (index < start) return true;
        out.append(text.substr(pos, size));
        // Counted after the copy, which is why a count of 0 still gives one character. For "abcd"
        // with start 1 and count 2, "b" is copied (1 < 2), then "c" (2 < 2 fails), giving "bc".
        return ++copied < count;
    });
    return out;
}

std::string MbcsFirstChar(std::string_view text, int codePage) {
    return std::string(text.substr(0, MbcsCharSize(text, 0, codePage)));
}

bool SplitAtChar(std::string_view text, std::string& before, char ch, int codePage) {
    std::size_t cut = std::string_view::npos;
    const auto want = static_cast<unsigned char>(ch);
    Walk(text, codePage, [&](int, std::size_t pos, std::size_t size, CharCode code) {
        if (size == 1 && code == want) {
            // The byte position, not the character index, since substr below cuts by bytes.
            cut = pos;
            return false;
        }
        return true;
    });
    // The part is copied before the assignment, so text may be a view of before itself. When ch is
    // missing, cut is still npos and the whole text is taken.
    before = std::string(text.substr(0, cut));
    return cut != std::string_view::npos;
}

std::vector<CharCode> MbcsToCodes(std::string_view text, int codePage) {
    std::vector<CharCode> codes;
    Walk(text, codePage, [&](int, std::size_t, std::size_t, CharCode code) {
        codes.push_back(code);
        return true;
    });
    return codes;
}

CharCode MbcsCharCode(std::string_view at, int codePage) {
    // CharAt would read a first byte that an empty view does not have.
    if (at.empty()) return 0;
    CharCode code = 0;
    CharAt(at, 0, Resolve(codePage), &code);
    return code;
}

CharCode MbcsCharCodeAt(std::string_view at, int codePage) { return MbcsCharCode(at, codePage); }

std::string CopyMbcsChar(std::string_view at, int codePage) { return MbcsFirstChar(at, codePage); }

bool IsSingleByteText(std::string_view text, int codePage) {
    bool single = true;
    Walk(text, codePage, [&](int, std::size_t, std::size_t size, CharCode) {
        // The first multibyte character ends the walk with false; an empty text stays true.
        single = size == 1;
        return single;
    });
    return single;
}

bool IsMixedWidthText(std::string_view text, int codePage) {
    bool wide = false, narrow = false;
    Walk(text, codePage, [&](int, std::size_t, std::size_t size, CharCode) {
        (size == 1 ? narrow : wide) = true;
        return !(wide && narrow);
    });
    return wide && narrow;
}

std::size_t GetStringLength(std::string_view text) { return text.size(); }

void EnsureTrailingSlash(std::string& text, int codePage) {
    if (text.empty()) return;
    // Compared in characters: "a/" gives 1 + 1 = 2, its length, and stays, while "a/b" gives 2
    // against 3 and gets a slash. With no slash at all, -1 + 1 = 0 never equals the length of a
    // text that is not empty.
    if (MbcsReverseFind(text, '/', codePage) + 1 != MbcsLength(text, codePage)) text += '/';
}

void RemoveSpaces(std::string& text) { std::erase(text, ' '); }

void StripLineBreaks(std::string& text) {
    // The longer sequence goes first. Were "\r\n" removed first, "\r\r\n" would leave a stray "\r"
    // behind.
    ReplaceAll(text, "\r\r\n", "");
    ReplaceAll(text, "\r\n", "");
}

int GetMbcsCodePage() { return platform::ActiveCodePage(); }

std::string UrlEscapeQuotes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        if (c == ' ')
            out += "%20";
        else if (c == '\'')
            out += "%27";
        else if (c == '"')
            out += "%22";
        else
            out += c;
    }
    return out;
}

// Looks at each input byte once, so the "&" of a reference it has written is not escaped again.
std::string EscapeMarkup(std::string_view text, MarkupQuotes quotes) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += quotes == MarkupQuotes::None ? "\"" : "&quot;";
                break;
            case '\'':
                out += quotes == MarkupQuotes::BothNumeric ? "&#39;"
                       : quotes == MarkupQuotes::BothNamed ? "&apos;"
                                                           : "'";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A single pass, so the backslashes it adds are not doubled. Apostrophes stay as they are, which
// suits a literal in double quotes.
std::string EscapeForScript(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// The view points at the parameter, which is enough because the result is a string of its own.
std::string NarrowChar(char16_t unit) { return CodesToMbcs(std::u16string_view(&unit, 1)); }

std::string CodesToMbcs(std::u16string_view units) {
    const std::string utf8 = platform::Utf16ToUtf8(units);
    const int codePage = GetMbcsCodePage();
    return IsUtf8(codePage) ? utf8 : platform::FromUtf8Lossy(utf8, codePage);
}

char16_t MbcsToUtf16Unit(std::string_view text) {
    if (text.empty()) return 0;
    const int codePage = GetMbcsCodePage();
    const std::string first = MbcsFirstChar(text, codePage);
    const std::u16string units =
        platform::Utf8ToUtf16(IsUtf8(codePage) ? first : platform::ToUtf8Lossy(first, codePage));
    // A character above U+FFFF has two units and only the high surrogate is returned: U+1F600
    // gives 0xD83D.
    return units.empty() ? 0 : units[0];
}

std::string WideToUtf8(std::u16string_view units) { return platform::Utf16ToUtf8(units); }

NumberSigns UserNumberSigns() {
    NumberSigns signs;
    // A separate locale object built from the environment; if that fails, the defaults of
    // NumberSigns stand.
    if (locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr))) {
        const char* radix = nl_langinfo_l(RADIXCHAR, loc);
        // Only an ASCII sign fits the single char. It is copied before freelocale, as radix points
        // into data of loc.
        if (radix && radix[0] != '\0' && static_cast<unsigned char>(radix[0]) < 0x80) signs.decimal = radix[0];
        freelocale(loc);
    }
    return signs;
}

bool IsLocaleNumber(std::string_view text, const NumberSigns& signs) {
    const std::string_view t = Trim(text);
    if (t.empty()) return true;
    const int length = MbcsLength(t);
    int separators = 0;
    bool valid = true;
    Walk(t, kProgramCodePage, [&](int index, std::size_t, std::size_t size, CharCode code) {
        // A multibyte character becomes a zero here and is refused by the size test that comes
        // first.
        const char c = size == 1 ? static_cast<char>(code) : '\0';
        if (size != 1 || code >= 0x80) {
            valid = false;
        } else if ((c == '+' || c == signs.negative) && index == 0 && length > 1) {
        } else if ((c == '.' || c == signs.decimal) && length > 1) {
            // "." and the locale's separator share one count, so with a decimal comma both "1.5"
            // and "1,5" pass but "1.234,5" does not.
            if (++separators > 1) valid = false;
        } else if (!(c >= '0' && c <= '9')) {
            valid = false;
        }
        return valid;
    });
    if (!valid) return false;
    // "-," passes the walk, since each character is allowed in a text longer than one, yet it
    // holds no digit.
    if (t.size() == 2 && t[0] == signs.negative && (t[1] == '.' || t[1] == signs.decimal)) return false;
    return true;
}

bool IsLocaleInteger(std::string_view text, const NumberSigns& signs) {
    const std::string_view t = Trim(text);
    if (t.empty()) return true;
    const int length = MbcsLength(t);
    bool valid = true;
    Walk(t, kProgramCodePage, [&](int index, std::size_t, std::size_t size, CharCode code) {
        const char c = static_cast<char>(code);
        if (size != 1 || code >= 0x80)
            valid = false;
        else if ((c == '+' || c == signs.negative) && index == 0 && length >= 2) {
        } else if (!(c >= '0' && c <= '9'))
            valid = false;
        return valid;
    });
    return valid;
}

float ParseDecimal(std::string& text) {
    if (text.find('.') == std::string::npos) {
        const std::size_t comma = text.rfind(',');
        // "3,75" becomes "3.75" in the caller's string as well, and is read as 3.75.
        if (comma != std::string::npos) text[comma] = '.';
    }
    // Read like atof, but always in the "C" locale.
    return static_cast<float>(platform::LeadingDouble(CopyToScratchA(text)));
}

// ParseDecimal reads through this copy, so a zero byte ends its number as it would in a C string.
std::string CopyToScratchA(std::string_view text) { return UpToZero(text); }
std::string CopyToScratchB(std::string_view text) { return UpToZero(text); }
std::string CopyToScratchC(std::string_view text) { return UpToZero(text); }
std::string CopyToScratchD(std::string_view text) { return UpToZero(text); }
std::string CopyToScratchE(std::string_view text) { return UpToZero(text); }
std::string CopyToScratchF(std::string_view text) { return UpToZero(text); }

}  // namespace glim::app
