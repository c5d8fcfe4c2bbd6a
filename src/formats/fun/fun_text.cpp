#include "formats/fun/fun_text.h"

#include "base/text/codepage.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace glim::docfile {

std::string_view FormatReal(double value, char (&buf)[kRealTextSize]) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // to_chars with general format and a precision is printf's %.6g, and it
    // ignores the global locale.
    auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 6);
    return std::string_view(buf, static_cast<std::size_t>(r.ptr - buf));
}

std::string FormatReal(double value) {
    char buf[kRealTextSize];
    return std::string(FormatReal(value, buf));
}

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

}  // namespace

long long detail::ParseInt64LooseLine(std::string_view line) {
    // Most lines are a few digits after an optional minus: up to 18 digits cannot overflow, so they
    // add up without the clamping of the full loop below. Any other line takes that loop.
    const size_t start = !line.empty() && line[0] == '-' ? 1 : 0;
    if (line.size() > start) {
        const size_t stop = std::min(line.size(), start + 18);
        long long value = 0;
        size_t i = start;
        for (; i < stop; ++i) {
            const unsigned d = static_cast<unsigned char>(line[i]) - unsigned{'0'};
            if (d > 9) break;
            value = value * 10 + static_cast<long long>(d);
        }
        if (i > start && (i == line.size() || line[i] < '0' || line[i] > '9')) return start ? -value : value;
    }
    size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
        negative = line[i] == '-';
        ++i;
    }
    // Accumulate as a negative number so that LLONG_MIN fits; clamp on overflow.
    long long value = 0;
    bool overflow = false;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        int d = line[i] - '0';
        if (value < (LLONG_MIN + d) / 10) {
            overflow = true;
            continue;
        }
        value = value * 10 - d;
    }
    if (overflow) return negative ? LLONG_MIN : LLONG_MAX;
    if (!negative) return value == LLONG_MIN ? LLONG_MAX : -value;
    return value;
}

namespace {

// A line that is only [-]digits[.digits][e[+-]digits] with at most 15 digits before the exponent
// and a power of ten of at most 22 either way: the integer of its digits and that power are both
// exact doubles, so one multiplication or division rounds exactly as a full conversion does. Most
// numbers of a document are such lines; the rest take the full path. It is taken in place and
// gives its value through a reference, so that the value stays in a register.
[[gnu::always_inline]] inline bool ShortDecimal(std::string_view s, double& value) {
    static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                       1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* p = s.data();
    const char* const end = p + s.size();
    const auto digit = [&p, end](unsigned& d) {
        return p < end && (d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - unsigned{'0'}) <= 9;
    };
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    std::uint64_t digits = 0;
    unsigned d = 0;
    const char* const intStart = p;
    for (; digit(d); ++p) digits = digits * 10 + d;
    if (p == intStart) return false;
    std::ptrdiff_t count = p - intStart;
    int fraction = 0;
    if (p < end && *p == '.') {
        const char* const fracStart = ++p;
        for (; digit(d); ++p) digits = digits * 10 + d;
        fraction = static_cast<int>(p - fracStart);
        if (fraction == 0) return false;
        count += fraction;
    }
    int exponent = 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        ++p;
        const bool down = p < end && *p == '-';
        if (p < end && (*p == '-' || *p == '+')) ++p;
        // The exponent ends the line: one to three digits, read to the end.
        if (end - p < 1 || end - p > 3) return false;
        for (; p < end; ++p) {
            d = static_cast<unsigned>(static_cast<unsigned char>(*p)) - unsigned{'0'};
            if (d > 9) return false;
            exponent = exponent * 10 + static_cast<int>(d);
        }
        if (down) exponent = -exponent;
    }
    if (p != end || count > 15) return false;
    const int power = exponent - fraction;
    if (power < -22 || power > 22) return false;
    const double v =
        power < 0 ? static_cast<double>(digits) / kTens[-power] : static_cast<double>(digits) * kTens[power];
    value = negative ? -v : v;
    return true;
}

}  // namespace

namespace {

// A line that is no short decimal as it stands. Apart, so that the short decimals' path saves no
// registers for it.
[[gnu::noinline]] double RealOfOtherLine(std::string_view line) {
    double value = 0.0;
    size_t i = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i < line.size() && line[i] == '+') {
        // from_chars takes no plus sign; atof does.
        if (i + 1 < line.size() && line[i + 1] == '-') return 0.0;
        ++i;
    }
    if (i > 0) {
        if (ShortDecimal(line.substr(i), value)) return value;
    }
    auto r = std::from_chars(line.data() + i, line.data() + line.size(), value, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone there; atof gives +-HUGE_VAL or 0.
        const char* p = line.data() + i;
        bool neg = p < line.data() + line.size() && *p == '-';
        // Distinguish overflow from underflow by the exponent's sign.
        std::string_view rest(p, static_cast<size_t>(r.ptr - p));
        size_t e = rest.find_first_of("eE");
        bool underflow = e != std::string_view::npos && e + 1 < rest.size() && rest[e + 1] == '-';
        if (underflow) return neg ? -0.0 : 0.0;
        return neg ? -HUGE_VAL : HUGE_VAL;
    }
    if (r.ec != std::errc()) return 0.0;
    return value;
}

}  // namespace

double detail::ParseRealLooseLine(std::string_view line) {
    // Most reals of a document are short decimals (whole numbers among them): no blanks to skip,
    // no plus sign. Any other line takes the path apart.
    double value = 0.0;
    if (ShortDecimal(line, value)) return value;
    return RealOfOtherLine(line);
}

std::optional<int> ParseIntStrict(std::string_view line) {
    size_t b = 0, e = line.size();
    while (b < e && IsBlank(line[b])) ++b;
    while (e > b && IsBlank(line[e - 1])) --e;
    if (b == e) return std::nullopt;
    std::string_view s = line.substr(b, e - b);
    if (s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int value = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), value);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseRealStrict(std::string_view line) {
    size_t b = 0, e = line.size();
    while (b < e && IsBlank(line[b])) ++b;
    while (e > b && IsBlank(line[e - 1])) --e;
    std::string_view s = line.substr(b, e - b);
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty() || !(s[0] == '-' || s[0] == '.' || (s[0] >= '0' && s[0] <= '9'))) return std::nullopt;
    double value = 0.0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), value, std::chars_format::general);
    if (r.ptr != s.data() + s.size()) return std::nullopt;
    if (r.ec == std::errc::result_out_of_range) {
        const size_t exp = s.find_first_of("eE");
        const bool tiny = exp != std::string_view::npos && exp + 1 < s.size() && s[exp + 1] == '-';
        if (tiny) return 0.0;
        return s[0] == '-' ? -DBL_MAX : DBL_MAX;
    }
    if (r.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string DocumentTextToUtf8(std::string text) {
    // The common case, pure UTF-8 (mostly ASCII), is checked here without a copy.
    if (platform::IsValidUtf8(text)) return text;
    return platform::DecodeDocumentBytes(text);
}

bool HasLineBreak(std::string_view value) { return value.find_first_of("\r\n") != std::string_view::npos; }

std::string FlattenLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (size_t i = 0; i < value.size(); ++i) {
        char c = value[i];
        if (c == '\r') {
            if (i + 1 < value.size() && value[i + 1] == '\n') ++i;
            out += ' ';
        } else if (c == '\n') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace glim::docfile
