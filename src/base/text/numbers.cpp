/*
 * Formats and parses numbers the same way whatever locale the user has set. Most of the work is
 * done by to_chars and from_chars, which ignore locales; printf-style output and out-of-range
 * doubles use a shared "C" locale instead. The Parse functions accept a number only if it fills
 * the whole trimmed text, while the Leading functions read as far as they can, report how much
 * they used and clamp integers that do not fit.
 */
#include "base/text/numbers.h"

#include <locale.h>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace glim::platform {

namespace {

// A fixed set, unlike isspace, whose answer can change with the locale.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars requires a base from 2 to 36. Anything else, 0 included, reads as decimal, so the
// base is not detected from a prefix.
int CheckedBase(int base) { return (base >= 2 && base <= 36) ? base : 10; }

// Asks for a character after the prefix, so a bare "0x" keeps its "0" as a digit.
bool StartsWithHexPrefix(std::string_view s) { return s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'); }

// Splits an optional sign (and, for base 16, a "0x" prefix) off the digits.
std::string_view SplitSign(std::string_view s, bool& negative, int base) {
    negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    // from_chars knows no "0x", so it is removed here, after the sign: "-0x1F" gives negative and
    // "1F".
    if (base == 16 && StartsWithHexPrefix(s)) s.remove_prefix(2);
    return s;
}

locale_t CLocale() {
    // Made once at first use and kept for the life of the process, so FormatPrintf can switch to
    // it cheaply.
    static locale_t loc = newlocale(LC_ALL_MASK, "C", nullptr);
    return loc;
}

}  // namespace

std::string FormatInt(long long value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatUInt(unsigned long long value) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatDouble(double value) {
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double:
    // 0.1 gives "0.1".
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

std::string FormatFixed(double value, int decimals) {
    // Negative counts mean six decimals, the default of printf.
    if (decimals < 0) decimals = 6;
    if (decimals > 100) decimals = 100;
    std::string buf(400, '\0');  // enough for DBL_MAX with 100 decimals
    auto r = std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) return FormatDouble(value);
    buf.resize(static_cast<size_t>(r.ptr - buf.data()));
    return buf;
}

std::string FormatPrintf(const char* format, ...) {
    // The thread's own locale for the call only: the process locale is the user's once the
    // UI has set it, and other threads keep theirs.
    const locale_t previous = uselocale(CLocale());
    va_list args;
    va_start(args, format);
    va_list sized;
    va_copy(sized, args);
    // The first pass only measures. It uses up its argument list, so it works on a copy and leaves
    // args for the real pass.
    const int length = std::vsnprintf(nullptr, 0, format, sized);
    va_end(sized);
    std::string text;
    if (length > 0) {
        text.resize(static_cast<size_t>(length));
        // The size includes the terminating zero, which lands on the string's own terminator. An
        // error or an empty result skips this and gives "".
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    }
    va_end(args);
    uselocale(previous);
    return text;
}

std::optional<long long> ParseInt(std::string_view text, int base) {
    base = CheckedBase(base);
    bool negative = false;
    std::string_view digits = SplitSign(TrimBlanks(text), negative, base);
    // One sign is already gone, so another one here, as in "+-5", makes the text invalid.
    if (digits.empty() || digits.front() == '+' || digits.front() == '-') return std::nullopt;
    unsigned long long magnitude = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return std::nullopt;
    const unsigned long long maxPositive = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    if (negative) {
        // The negative side reaches one further than the positive. A magnitude of
        // 9223372036854775808 is returned directly as the minimum, because it does not fit a long
        // long that could then be negated.
        if (magnitude > maxPositive + 1) return std::nullopt;
        return magnitude == maxPositive + 1 ? std::numeric_limits<long long>::min()
                                            : -static_cast<long long>(magnitude);
    }
    if (magnitude > maxPositive) return std::nullopt;
    return static_cast<long long>(magnitude);
}

std::optional<unsigned long long> ParseUInt(std::string_view text, int base) {
    base = CheckedBase(base);
    bool negative = false;
    std::string_view digits = SplitSign(TrimBlanks(text), negative, base);
    // Any minus sign is refused, even in "-0".
    if (negative || digits.empty() || digits.front() == '+' || digits.front() == '-') return std::nullopt;
    unsigned long long value = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseDouble(std::string_view text) {
    std::string_view t = TrimBlanks(text);
    // from_chars accepts a leading '-' but not a '+'.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty() || t.front() == '+') return std::nullopt;
    double value = 0;
    auto r = std::from_chars(t.data(), t.data() + t.size(), value);
    if (r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
    return value;
}

long long LeadingInt(std::string_view text, int base, size_t* consumed) {
    base = CheckedBase(base);
    size_t start = 0;
    while (start < text.size() && IsSpace(text[start])) ++start;
    std::string_view rest = text.substr(start);
    bool negative = false;
    std::string_view digits = SplitSign(rest, negative, base);
    unsigned long long magnitude = 0;
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (r.ptr == digits.data()) {
        // No digits: nothing read, except that "0x" not followed by a hex digit
        // still reads its "0", as strtol does.
        size_t prefixEnd = static_cast<size_t>(digits.data() - text.data());
        // Only SplitSign can have left an 'x' just before the digits. For "0xg" prefixEnd is 2, so
        // one character, the "0", counts as read.
        bool hadHexPrefix = base == 16 && prefixEnd >= 2 && (text[prefixEnd - 1] == 'x' || text[prefixEnd - 1] == 'X');
        if (consumed) *consumed = hadHexPrefix ? prefixEnd - 1 : 0;
        return 0;
    }
    if (consumed) *consumed = static_cast<size_t>(r.ptr - text.data());
    const unsigned long long maxPositive = static_cast<unsigned long long>(std::numeric_limits<long long>::max());
    // On overflow from_chars moves past all the digits but leaves magnitude at 0; the largest
    // value makes the clamps below take effect.
    if (r.ec == std::errc::result_out_of_range) magnitude = std::numeric_limits<unsigned long long>::max();
    if (negative) {
        if (magnitude > maxPositive) return std::numeric_limits<long long>::min();
        return -static_cast<long long>(magnitude);
    }
    if (magnitude > maxPositive) return std::numeric_limits<long long>::max();
    return static_cast<long long>(magnitude);
}

double LeadingDouble(std::string_view text, size_t* consumed) {
    size_t start = 0;
    while (start < text.size() && IsSpace(text[start])) ++start;
    std::string_view rest = text.substr(start);
    bool negative = false;
    // The sign is taken off here because from_chars refuses '+'; it is put back at the end, which
    // also keeps "-0" as negative zero.
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (consumed) *consumed = 0;
    if (rest.empty() || rest.front() == '+' || rest.front() == '-') return 0.0;
    double value = 0;
    auto r = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (r.ptr == rest.data()) return 0.0;
    if (r.ec == std::errc::result_out_of_range) {
        // Overflow gives infinity, underflow zero, as strtod does ("C" locale).
        std::string copy(rest.data(), r.ptr);
        // strtod needs a terminated string, so it gets a copy of just the characters from_chars
        // matched: "1e999" gives infinity.
        value = strtod_l(copy.c_str(), nullptr, CLocale());
    }
    // Counted from the start of text, blanks and sign included: "  -2.5x" gives 6.
    if (consumed) *consumed = static_cast<size_t>(r.ptr - text.data());
    return negative ? -value : value;
}

}  // namespace glim::platform
