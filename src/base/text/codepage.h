#pragma once
// Code pages. Text inside the program is UTF-8; these convert to and from the
// Windows code pages that documents and old files use, and tell how many bytes
// a character takes in a code page (for character-counting string helpers).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glim::platform {

enum CodePage : int {
    CP_ACP = 0,      // "the system code page": ActiveCodePage()
    CP_1252 = 1252,  // Western (Windows-1252)
    CP_932 = 932,    // Japanese (Shift-JIS, Windows variant)
    CP_936 = 936,    // Simplified Chinese (GBK)
    CP_949 = 949,    // Korean (Unified Hangul Code)
    CP_950 = 950,    // Traditional Chinese (Big5, Windows variant)
    CP_UTF8 = 65001,
};

// The code page the program's multibyte text uses: CP_UTF8 unless a test or a
// caller changed it. Not thread-safe to change while others read it.
int ActiveCodePage();
void SetActiveCodePage(int codePage);
// CP_ACP becomes ActiveCodePage(); others stay as they are.
int ResolveCodePage(int codePage);

bool IsSupportedCodePage(int codePage);
bool IsDoubleByteCodePage(int codePage);  // 932, 936, 949, 950
// True when b starts a two-byte character in the code page (always false for
// single-byte code pages and UTF-8).
bool IsLeadByte(int codePage, unsigned char b);

// Bytes taken by the character starting at text[0] in the code page, 1 to 4,
// never more than text.size() (a cut double-byte character or a bad UTF-8
// sequence counts as 1 byte); 0 for empty text. A lead byte followed by a
// zero byte is one character of 1 byte, so walks stop at terminators.
size_t CharByteLength(int codePage, std::string_view text);
// Number of characters in the text by CharByteLength.
size_t CharCount(int codePage, std::string_view text);

// Conversions. The strict forms give nothing when a byte sequence is invalid
// or a character has no equivalent; the lossy forms put U+FFFD (to UTF-8) or
// '?' (from UTF-8) in its place.
std::optional<std::string> ToUtf8(std::string_view bytes, int codePage);
std::string ToUtf8Lossy(std::string_view bytes, int codePage);
std::optional<std::string> FromUtf8(std::string_view utf8, int codePage);
std::string FromUtf8Lossy(std::string_view utf8, int codePage);

// UTF-8 checks and UTF-16.
bool IsValidUtf8(std::string_view bytes);  // rejects overlongs, surrogates, > U+10FFFF
// Document bytes: as UTF-8 when valid, otherwise as Windows-1252 (every byte
// maps to some character, so this never fails). A UTF-8 byte-order mark is kept.
std::string DecodeDocumentBytes(std::string_view bytes);
// Appends Windows-1252 bytes to a UTF-8 text.
void AppendWindows1252AsUtf8(std::string_view bytes, std::string& out);

// IsValidUtf8 over a text that comes in pieces: a sequence may begin in one piece and end in
// the next.
// The number of bytes at the start of `bytes` that are none above 0x7F (all of them for plain
// ASCII), looked at 64, 32 and then 8 at a time.
std::size_t AsciiPrefixLength(std::string_view bytes);

class Utf8Checker {
public:
    // Checks the next piece; false from the first piece that makes the text invalid on.
    bool Check(std::string_view piece);
    // Check of a piece of `size` bytes known to hold none above 0x7F, without looking at it.
    bool CheckAscii(std::size_t size) {
        if (!m_valid) return false;
        if (size == 0) return true;
        if (m_need != 0) return m_valid = false;  // a sequence left open meets a byte that ends it
        if (!m_sawNonAscii) m_asciiPrefix += size;
        return true;
    }
    // Whether the text checked so far is valid UTF-8 as a whole (no sequence left open).
    bool Complete() const { return m_valid && m_need == 0; }
    // Bytes checked before the first byte above 0x7F (all of them while there was none).
    std::uint64_t AsciiPrefix() const { return m_asciiPrefix; }

private:
    bool m_valid = true;
    bool m_sawNonAscii = false;
    int m_need = 0;      // continuation bytes still to come
    unsigned m_cp = 0;   // the code point so far
    unsigned m_min = 0;  // smallest code point the sequence may encode
    std::uint64_t m_asciiPrefix = 0;
};
// Invalid input sequences become U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);
// One code point to UTF-8 (invalid ones give U+FFFD).
std::string CodePointToUtf8(char32_t cp);
// Decodes the code point at text[0]; sets length to the bytes used (1 for an
// invalid sequence, which decodes as U+FFFD; 0 for empty text).
char32_t DecodeUtf8(std::string_view text, size_t& length);

}  // namespace glim::platform
