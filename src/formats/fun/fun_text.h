#pragma once
// Value forms of the document text: numbers formatted and parsed in the "C"
// locale whatever locale the user interface sets, and the text encodings.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glim::docfile {

// printf "%.6g": at most six significant digits, shortest general form.
std::string FormatReal(double value);
// The same into a buffer of the caller's (no allocation); the text lies in buf.
inline constexpr std::size_t kRealTextSize = 32;
std::string_view FormatReal(double value, char (&buf)[kRealTextSize]);

namespace detail {
// Most numbers of a document are a line of one to three digits after an optional minus ("0", "1",
// "-1", "192"): read here, without a call. False for any other line.
[[gnu::always_inline]] inline bool ShortWhole(std::string_view line, bool& negative, unsigned& value) {
    negative = !line.empty() && line[0] == '-';
    const std::size_t from = negative ? 1 : 0;
    if (line.size() <= from || line.size() - from > 3) return false;
    unsigned v = 0;
    for (std::size_t i = from; i < line.size(); ++i) {
        const unsigned d = static_cast<unsigned>(static_cast<unsigned char>(line[i])) - unsigned{'0'};
        if (d > 9) return false;
        v = v * 10 + d;
    }
    value = v;
    return true;
}
long long ParseInt64LooseLine(std::string_view line);
double ParseRealLooseLine(std::string_view line);
}  // namespace detail

// The leading decimal number of a line, like atoi: leading blanks and a sign
// allowed, the rest ignored, no digits gives 0. Values beyond the int range
// are clamped to it (atoi's behaviour there is undefined).
[[gnu::always_inline]] inline long long ParseInt64Loose(std::string_view line) {
    bool negative = false;
    unsigned v = 0;
    if (detail::ShortWhole(line, negative, v)) return negative ? -static_cast<long long>(v) : static_cast<long long>(v);
    return detail::ParseInt64LooseLine(line);
}
[[gnu::always_inline]] inline int ParseIntLoose(std::string_view line) {
    const long long v = ParseInt64Loose(line);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}
// Like atof: leading blanks, the longest number prefix, else 0.
[[gnu::always_inline]] inline double ParseRealLoose(std::string_view line) {
    bool negative = false;
    unsigned v = 0;
    if (detail::ShortWhole(line, negative, v)) return negative ? -static_cast<double>(v) : static_cast<double>(v);
    return detail::ParseRealLooseLine(line);
}
// A whole line that is exactly one integer (blanks around allowed); nullopt
// when the line is anything else or out of the int range.
std::optional<int> ParseIntStrict(std::string_view line);
// A whole line that is one decimal number, integral or not (blanks around and a plus sign
// allowed); a magnitude beyond the double's range gives +-infinity's nearest double, below it 0.
// nullopt for anything else, "nan" and "inf" among them.
std::optional<double> ParseRealStrict(std::string_view line);

// The text of a document as UTF-8: unchanged when it is valid UTF-8, else
// converted from Windows-1252.
std::string DocumentTextToUtf8(std::string text);

// A single-line value with every line break (CR LF, CR, LF) turned into one
// blank, so that the value stays one line of the document.
std::string FlattenLineBreaks(std::string_view value);
bool HasLineBreak(std::string_view value);

}  // namespace glim::docfile
