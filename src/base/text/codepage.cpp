/*
 * Converts text between UTF-8, Windows-1252, UTF-16 and four double-byte code pages, and measures
 * characters in a code page. Code page arguments are first resolved, so CP_ACP stands for the one
 * process-wide active page. Windows-1252 goes through a small table, the double-byte pages go
 * through iconv, and UTF-8 is decoded by hand. Strict and lossy conversions share the same
 * double-byte path and differ only in what happens at a bad sequence. Validation keeps its state
 * in Utf8Checker, so a text can be checked in pieces, with runs of ASCII skipped in blocks.
 */
#include "base/text/codepage.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <iconv.h>
#include <atomic>
#include <cerrno>

namespace glim::platform {

namespace {

// Never holds CP_ACP, because SetActiveCodePage refuses it; ResolveCodePage relies on that to
// finish in one step.
std::atomic<int> g_activeCodePage{CP_UTF8};

// Windows-1252 bytes 0x80-0x9F. The five bytes the code page leaves undefined
// map to the C1 control of the same value, as Windows itself does, so that any
// byte sequence decodes and encodes back unchanged.
const char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Outside 0x80-0x9F a Windows-1252 byte equals its code point, so only that range needs the table:
// 0x80 gives U+20AC, 0xE9 stays U+00E9.
char32_t Cp1252ToCodePoint(unsigned char b) { return (b >= 0x80 && b < 0xA0) ? kCp1252High[b - 0x80] : b; }

// -1 when the code point has no Windows-1252 byte.
int CodePointToCp1252(char32_t cp) {
    // Code points 0x80-0x9F are left to the table search. U+0081 is found there and gives byte
    // 0x81, but U+0080 gives -1, since byte 0x80 is taken by U+20AC.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] == cp) return 0x80 + i;
    return -1;
}

// Gives null for pages iconv is not used for, so callers must test IsDoubleByteCodePage before
// they build an Iconv from the result.
const char* IconvName(int codePage) {
    switch (codePage) {
        case CP_932:
            return "CP932";
        case CP_936:
            return "CP936";
        case CP_949:
            return "CP949";
        case CP_950:
            return "CP950";
        default:
            return nullptr;
    }
}

const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

// Owns one iconv descriptor and closes it on destruction; copying is disabled because two owners
// would close it twice. Ok() must be checked before Convert.
class Iconv {
public:
    Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Iconv() {
        if (Ok()) iconv_close(m_cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    // iconv_open reports failure as (iconv_t)-1, not as null.
    bool Ok() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts input; on a sequence it cannot convert, calls onBad(remaining
    // input) which appends a replacement and returns the bytes to skip, or 0 to
    // fail. Returns false on failure.
    template <class OnBad>
    bool Convert(std::string_view input, std::string& out, OnBad onBad) {
        out.clear();
        char buffer[4096];
        // iconv takes a non-const pointer but does not write to the input, so the cast only fits
        // its signature.
        char* in = const_cast<char*>(input.data());
        size_t inLeft = input.size();
        while (inLeft > 0) {
            char* o = buffer;
            size_t oLeft = sizeof buffer;
            size_t rc = iconv(m_cd, &in, &inLeft, &o, &oLeft);
            // Output is kept before the result is looked at, because iconv may have converted many
            // characters before it stopped at a bad one or filled the buffer.
            out.append(buffer, static_cast<size_t>(o - buffer));
            if (rc != static_cast<size_t>(-1)) continue;
            // The buffer was full. iconv has already moved in and inLeft forward, so the next
            // round goes on from there with an empty buffer.
            if (errno == E2BIG) continue;
            // EILSEQ is an invalid or unconvertible sequence, EINVAL a character cut off by the
            // end of the input. Both leave in at the first byte of the trouble, which is what
            // onBad receives.
            if (errno == EILSEQ || errno == EINVAL) {
                size_t skip = onBad(std::string_view(in, inLeft), out);
                // A skip of 0 is the strict callers' way to stop; one beyond inLeft would make the
                // unsigned count wrap.
                if (skip == 0 || skip > inLeft) return false;
                in += skip;
                inLeft -= skip;
                iconv(m_cd, nullptr, nullptr, nullptr, nullptr);  // reset shift state
                continue;
            }
            return false;
        }
        // A call without input lets iconv write whatever it still holds back for the end of the
        // text.
        char* o = buffer;
        size_t oLeft = sizeof buffer;
        if (iconv(m_cd, nullptr, nullptr, &o, &oLeft) == static_cast<size_t>(-1)) return false;
        out.append(buffer, static_cast<size_t>(o - buffer));
        return true;
    }

private:
    iconv_t m_cd;
};

std::optional<std::string> DbcsToUtf8(std::string_view bytes, int codePage, bool lossy) {
    Iconv cv("UTF-8", IconvName(codePage));
    if (!cv.Ok()) return std::nullopt;
    std::string out;
    bool ok = cv.Convert(bytes, out, [&](std::string_view rest, std::string& o) -> size_t {
        // Strict mode: 0 makes Convert fail, and the partial output is dropped below.
        if (!lossy) return 0;
        o += kReplacement;
        // A bad pair is skipped whole when its first byte is a lead byte.
        return (rest.size() >= 2 && IsLeadByte(codePage, static_cast<unsigned char>(rest[0]))) ? 2 : 1;
    });
    if (!ok) return std::nullopt;
    return out;
}

// The lossy form writes one '?' for each character the page lacks. A four-byte emoji is decoded
// with length 4 and skipped whole, while a malformed byte has length 1 and is skipped alone.
std::optional<std::string> Utf8ToDbcs(std::string_view utf8, int codePage, bool lossy) {
    Iconv cv(IconvName(codePage), "UTF-8");
    if (!cv.Ok()) return std::nullopt;
    std::string out;
    bool ok = cv.Convert(utf8, out, [&](std::string_view rest, std::string& o) -> size_t {
        if (!lossy) return 0;
        o += '?';
        size_t len = 0;
        DecodeUtf8(rest, len);
        return len == 0 ? 1 : len;
    });
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace

int ActiveCodePage() { return g_activeCodePage.load(); }

// CP_ACP and unsupported pages are ignored without a report; the previous page stays in force.
void SetActiveCodePage(int codePage) {
    if (codePage != CP_ACP && IsSupportedCodePage(codePage)) g_activeCodePage.store(codePage);
}

int ResolveCodePage(int codePage) { return codePage == CP_ACP ? ActiveCodePage() : codePage; }

bool IsSupportedCodePage(int codePage) {
    switch (codePage) {
        case CP_ACP:
        case CP_1252:
        case CP_932:
        case CP_936:
        case CP_949:
        case CP_950:
        case CP_UTF8:
            return true;
        default:
            return false;
    }
}

bool IsDoubleByteCodePage(int codePage) {
    codePage = ResolveCodePage(codePage);
    return codePage == CP_932 || codePage == CP_936 || codePage == CP_949 || codePage == CP_950;
}

bool IsLeadByte(int codePage, unsigned char b) {
    switch (ResolveCodePage(codePage)) {
        case CP_932:
            // The gap 0xA0-0xDF matters: Shift-JIS keeps its single-byte half-width katakana
            // there, and counting them as lead bytes would swallow the character that follows.
            return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
        case CP_936:
        case CP_949:
        case CP_950:
            return b >= 0x81 && b <= 0xFE;
        default:
            return false;
    }
}

size_t CharByteLength(int codePage, std::string_view text) {
    if (text.empty()) return 0;
    codePage = ResolveCodePage(codePage);
    if (codePage == CP_UTF8) {
        size_t len = 0;
        DecodeUtf8(text, len);
        return len;
    }
    // The second byte is only tested for zero, not for being a legal trail byte, so this measures
    // text and does not validate it.
    if (IsLeadByte(codePage, static_cast<unsigned char>(text[0])) && text.size() >= 2 && text[1] != '\0') return 2;
    return 1;
}

size_t CharCount(int codePage, std::string_view text) {
    size_t count = 0;
    while (!text.empty()) {
        // CharByteLength is at least 1 for text that is not empty, so the loop always ends.
        text.remove_prefix(CharByteLength(codePage, text));
        ++count;
    }
    return count;
}

// Every failure after the first byte leaves length at 1, so a caller's loop moves on one byte and
// tries again there. For E2 82 AC the lead byte gives 2, then (2 << 6) | 0x02 = 0x82, then (0x82
// << 6) | 0x2C = 0x20AC, with length 3.
char32_t DecodeUtf8(std::string_view text, size_t& length) {
    length = 0;
    if (text.empty()) return 0;
    auto b = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char c = b(0);
    length = 1;
    if (c < 0x80) return c;
    size_t need;
    char32_t cp;
    char32_t min;
    // The lead ranges leave out C0 and C1, which could only start overlong forms, and F5 and up,
    // which would pass U+10FFFF. Stray continuation bytes fall through to the failure branch as
    // well.
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1, cp = c & 0x1F, min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2, cp = c & 0x0F, min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3, cp = c & 0x07, min = 0x10000;
    } else {
        return 0xFFFD;
    }
    if (text.size() < need + 1) return 0xFFFD;
    for (size_t i = 1; i <= need; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0xFFFD;
        cp = (cp << 6) | (b(i) & 0x3F);
    }
    // Overlong forms such as E0 80 80 carry a value below min; ED A0 80 would give the surrogate
    // U+D800. Both are refused although their bit patterns are well formed.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    length = need + 1;
    return cp;
}

bool IsValidUtf8(std::string_view bytes) {
    Utf8Checker checker;
    // Check alone accepts a text that stops in the middle of a sequence; Complete rules that out.
    return checker.Check(bytes) && checker.Complete();
}

std::string CodePointToUtf8(char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    // Enough for any input: no UTF-8 sequence gives more UTF-16 units than it has bytes.
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        size_t len = 0;
        char32_t cp = DecodeUtf8(utf8, len);
        utf8.remove_prefix(len);
        if (cp >= 0x10000) {
            // Code points above U+FFFF become a surrogate pair. U+1F600 leaves 0xF600, whose upper
            // ten bits 0x3D give D83D and whose lower ten bits 0x200 give DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        // Only a high surrogate directly followed by a low one is joined; the extra increment then
        // steps over the low half.
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            u = 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        out += CodePointToUtf8(u);  // a lone surrogate becomes U+FFFD
    }
    return out;
}

std::optional<std::string> ToUtf8(std::string_view bytes, int codePage) {
    codePage = ResolveCodePage(codePage);
    switch (codePage) {
        case CP_UTF8:
            if (!IsValidUtf8(bytes)) return std::nullopt;
            return std::string(bytes);
        case CP_1252: {
            std::string out;
            out.reserve(bytes.size());
            for (unsigned char b : bytes) out += CodePointToUtf8(Cp1252ToCodePoint(b));
            return out;
        }
        default:
            // Keeps unknown pages away from IconvName, which would give null for them.
            if (!IsDoubleByteCodePage(codePage)) return std::nullopt;
            return DbcsToUtf8(bytes, codePage, false);
    }
}

std::string ToUtf8Lossy(std::string_view bytes, int codePage) {
    codePage = ResolveCodePage(codePage);
    if (codePage == CP_UTF8) {
        std::string out;
        out.reserve(bytes.size());
        while (!bytes.empty()) {
            size_t len = 0;
            char32_t cp = DecodeUtf8(bytes, len);
            // The length tells a bad byte from a real U+FFFD in the text, which decodes to the
            // same value but takes three bytes and is copied as it stands.
            if (cp == 0xFFFD && len == 1)
                out += kReplacement;
            else
                out.append(bytes.substr(0, len));
            bytes.remove_prefix(len);
        }
        return out;
    }
    // If iconv does not offer the page, the result is an empty text, even in the lossy form.
    if (IsDoubleByteCodePage(codePage)) return DbcsToUtf8(bytes, codePage, true).value_or(std::string());
    return *ToUtf8(bytes, CP_1252);  // 1252 (and unknown code pages read as 1252) never fail
}

std::optional<std::string> FromUtf8(std::string_view utf8, int codePage) {
    codePage = ResolveCodePage(codePage);
    // Checked first for all pages, so the 1252 loop below meets only whole, valid characters.
    if (!IsValidUtf8(utf8)) return std::nullopt;
    switch (codePage) {
        case CP_UTF8:
            return std::string(utf8);
        case CP_1252: {
            std::string out;
            out.reserve(utf8.size());
            while (!utf8.empty()) {
                size_t len = 0;
                int b = CodePointToCp1252(DecodeUtf8(utf8, len));
                if (b < 0) return std::nullopt;
                out += static_cast<char>(b);
                utf8.remove_prefix(len);
            }
            return out;
        }
        default:
            if (!IsDoubleByteCodePage(codePage)) return std::nullopt;
            return Utf8ToDbcs(utf8, codePage, false);
    }
}

std::string FromUtf8Lossy(std::string_view utf8, int codePage) {
    codePage = ResolveCodePage(codePage);
    // UTF-8 to UTF-8 still needs a pass to repair bad sequences; here they become U+FFFD, not '?'.
    if (codePage == CP_UTF8) return ToUtf8Lossy(utf8, CP_UTF8);
    if (IsDoubleByteCodePage(codePage)) return Utf8ToDbcs(utf8, codePage, true).value_or(std::string());
    std::string out;
    while (!utf8.empty()) {
        size_t len = 0;
        int b = CodePointToCp1252(DecodeUtf8(utf8, len));
        out += b < 0 ? '?' : static_cast<char>(b);
        utf8.remove_prefix(len);
    }
    return out;
}

void AppendWindows1252AsUtf8(std::string_view bytes, std::string& out) {
    // Bytes of 0x80 and up grow to two or three bytes in UTF-8; the extra eighth is room for a few
    // of them, and the string grows by itself if there are more.
    out.reserve(out.size() + bytes.size() + bytes.size() / 8);
    for (unsigned char b : bytes) {
        if (b < 0x80) {
            out += static_cast<char>(b);
            continue;
        }
        out += CodePointToUtf8(Cp1252ToCodePoint(b));
    }
}

// Each loop moves p only over a block without any top bit set and stops at the start of the first
// block that has one, so the narrower loops find the exact place. With 100 bytes and the first
// high byte at 70, the 64-byte step passes, the 32- and 8-byte steps stop at 64, and the byte loop
// ends at 70.
std::size_t AsciiPrefixLength(std::string_view bytes) {
    const auto* begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = begin + bytes.size();
    const auto* p = begin;
#if defined(__SSE2__)
    // A document's text is nearly all ASCII: sixty-four bytes a step, their top bits gathered at
    // once, take about half the instructions of four words.
    while (end - p >= 64) {
        const auto* v = reinterpret_cast<const __m128i*>(p);
        const __m128i any = _mm_or_si128(_mm_or_si128(_mm_loadu_si128(v), _mm_loadu_si128(v + 1)),
                                         _mm_or_si128(_mm_loadu_si128(v + 2), _mm_loadu_si128(v + 3)));
        if (_mm_movemask_epi8(any) != 0) break;
        p += 64;
    }
#endif
    while (end - p >= 32) {
        std::uint64_t w[4];
        // memcpy reads the words without asking for alignment, which p need not have.
        std::memcpy(w, p, 32);
        if ((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ULL) break;
        p += 32;
    }
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if (w & 0x8080808080808080ULL) break;
        p += 8;
    }
    while (p < end && *p < 0x80) ++p;
    return static_cast<std::size_t>(p - begin);
}

// A sequence may be left open at the end of a piece: m_need, m_cp and m_min carry it into the next
// call. Once a piece fails, m_valid stays false and later pieces are not looked at.
bool Utf8Checker::Check(std::string_view piece) {
    if (!m_valid) return false;
    const auto* p = reinterpret_cast<const unsigned char*>(piece.data());
    const auto* end = p + piece.size();
    const auto* begin = p;
    while (p < end) {
        if (m_need == 0) {
            p += AsciiPrefixLength(
                std::string_view(reinterpret_cast<const char*>(p), static_cast<std::size_t>(end - p)));
            if (p >= end) break;
            const unsigned c = *p;
            if (c < 0x80) {
                ++p;
                continue;
            }
            if (!m_sawNonAscii) {
                m_sawNonAscii = true;
                // Counted once, at the first high byte of the whole text; earlier pieces were
                // added in full at the end of their own calls.
                m_asciiPrefix += static_cast<std::uint64_t>(p - begin);
            }
            if (c >= 0xC2 && c <= 0xDF) {
                m_need = 1;
                m_min = 0x80;
            } else if (c >= 0xE0 && c <= 0xEF) {
                m_need = 2;
                m_min = 0x800;
            } else if (c >= 0xF0 && c <= 0xF4) {
                m_need = 3;
                m_min = 0x10000;
            } else {
                return m_valid = false;
            }
            // The mask keeps the payload bits of the lead byte: 0x1F for one continuation byte,
            // 0x0F for two, 0x07 for three.
            m_cp = c & (0x3F >> m_need);
            ++p;
            continue;
        }
        const unsigned t = *p++;
        if ((t & 0xC0) != 0x80) return m_valid = false;
        m_cp = (m_cp << 6) | (t & 0x3F);
        // The value is complete only with the last continuation byte, so overlongs, surrogates and
        // values past U+10FFFF are tested there.
        if (--m_need == 0 && (m_cp < m_min || m_cp > 0x10FFFF || (m_cp >= 0xD800 && m_cp <= 0xDFFF)))
            return m_valid = false;
    }
    if (!m_sawNonAscii) m_asciiPrefix += piece.size();
    return true;
}

std::string DecodeDocumentBytes(std::string_view bytes) {
    // UTF-8 must be tried first, because Windows-1252 accepts any bytes and would never leave a
    // turn for it.
    if (IsValidUtf8(bytes)) return std::string(bytes);
    return *ToUtf8(bytes, CP_1252);
}

}  // namespace glim::platform
