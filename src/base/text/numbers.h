#pragma once
// Numbers in files, scripts and settings: always the "C" locale ('.' decimal
// point, no grouping), whatever locale the process or the UI has set.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace glim::platform {

std::string FormatInt(long long value);
std::string FormatUInt(unsigned long long value);
// Shortest text that reads back as the same double ("0.1", "1e+30").
std::string FormatDouble(double value);
// Fixed notation with the given decimals, like printf "%.*f" ("%f" is 6).
std::string FormatFixed(double value, int decimals = 6);
// printf into a string, in the "C" locale: for the fixed layouts ("%#5.2f") that
// scripts, exported movies and the fields the program reads back keep.
std::string FormatPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Strict parsing: the whole text (blanks around it allowed, a leading '+'
// allowed) must be a number in range; otherwise nothing.
std::optional<long long> ParseInt(std::string_view text, int base = 10);
std::optional<unsigned long long> ParseUInt(std::string_view text, int base = 10);
std::optional<double> ParseDouble(std::string_view text);

// Lenient parsing like atoi / atof / strtol: leading blanks skipped, the
// longest numeric prefix read, 0 when there is none; out-of-range values clamp.
// consumed (when given) receives the number of characters used.
long long LeadingInt(std::string_view text, int base = 10, size_t* consumed = nullptr);
double LeadingDouble(std::string_view text, size_t* consumed = nullptr);

}  // namespace glim::platform
