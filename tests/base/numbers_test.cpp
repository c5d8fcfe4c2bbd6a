/*
 * Checks number formatting and two kinds of parsing: the strict parsers accept a text only as a
 * whole and otherwise return no value, while the lenient ones read the leading number and report
 * how many characters they used. The last test repeats a selection under a locale with a decimal
 * comma, since the results must not depend on the process locale. It has to put the "C" locale
 * back for the tests that follow.
 */
#include "base/text/numbers.h"
#include "base/system/process.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

namespace glim::platform {
namespace {

TEST(Numbers, Formatting) {
    // Written as a subtraction because 9223372036854775808 does not fit in a long long, so the
    // minimum cannot be spelled as one negated literal.
    EXPECT_EQ(FormatInt(-9223372036854775807LL - 1), "-9223372036854775808");
    EXPECT_EQ(FormatUInt(18446744073709551615ULL), "18446744073709551615");
    struct Case {
        double value;
        int decimals;
        const char* fixed;
    };
    // -0.125 is exact in binary and so a true tie at two decimals; it goes to the even digit,
    // -0.12. 1e21 must come out in full digits, without an exponent.
    const Case cases[] = {{2.5, 6, "2.500000"},
                          {-0.125, 2, "-0.12"},
                          {1234567.891, 1, "1234567.9"},
                          {0.0, 0, "0"},
                          {1e21, 2, "1000000000000000000000.00"}};
    for (const Case& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.fixed);
    EXPECT_EQ(FormatDouble(0.1), "0.1");
    EXPECT_EQ(FormatDouble(-3.0), "-3");
    for (double v : {0.1, 1.0 / 3.0, 6.02214076e23, -1e-300}) EXPECT_EQ(ParseDouble(FormatDouble(v)).value_or(0), v);
    // printf layouts of any length, the empty one too.
    const std::string longText(300, 'x');
    // 13.4166 rounds to the six characters "13.417", and the width of 8 adds the two spaces.
    EXPECT_EQ(FormatPrintf("%s%#8.3f", longText.c_str(), 13.4166), longText + "  13.417");
    EXPECT_EQ(FormatPrintf("%s", ""), "");
}

TEST(Numbers, StrictParsing) {
    EXPECT_EQ(ParseInt(" +42 ").value_or(0), 42);
    EXPECT_EQ(ParseInt("-9223372036854775808").value_or(0), std::numeric_limits<long long>::min());
    EXPECT_EQ(ParseInt("0x1f", 16).value_or(0), 31);
    EXPECT_EQ(ParseInt("-ff", 16).value_or(0), -255);
    // The long number is one above the largest long long: the strict parser refuses it, where
    // LeadingInt clamps.
    for (const char* bad : {"", " ", "12x", "1 2", "--1", "+-1", "9223372036854775808", "1.5"})
        EXPECT_FALSE(ParseInt(bad).has_value()) << bad;
    EXPECT_FALSE(ParseUInt("-1").has_value());
    EXPECT_EQ(ParseUInt("4294967295").value_or(0), 4294967295ULL);
    EXPECT_DOUBLE_EQ(ParseDouble("+1.5e3").value_or(0), 1500.0);
    for (const char* bad : {"", "1,5", "1.5.", "e5", "++1"}) EXPECT_FALSE(ParseDouble(bad).has_value()) << bad;
}

TEST(Numbers, LenientParsingReadsTheLeadingNumber) {
    struct IntCase {
        const char* text;
        int base;
        long long value;
        size_t consumed;
    };
    // The consumed count includes leading spaces, so "  -17abc" uses 5. In "0xg" no hex digit
    // follows the prefix, so only the "0" is read. "1012" in base 2 stops at the 2, giving 101 =
    // 5. The overlong number clamps to the maximum but still uses all 20 digits.
    const IntCase ints[] = {
        {"  -17abc", 10, -17, 5},
        {"abc", 10, 0, 0},
        {"0x1F!", 16, 31, 4},
        {"0xg", 16, 0, 1},
        {"777", 8, 511, 3},
        {"1012", 2, 5, 3},
        {"99999999999999999999", 10, std::numeric_limits<long long>::max(), 20},
    };
    for (const IntCase& c : ints) {
        // Starts at a value no case expects, so a count left unset for "abc" would be noticed.
        size_t used = 99;
        EXPECT_EQ(LeadingInt(c.text, c.base, &used), c.value) << c.text;
        EXPECT_EQ(used, c.consumed) << c.text;
    }
    size_t used = 0;
    EXPECT_DOUBLE_EQ(LeadingDouble(" 3.25xyz", &used), 3.25);
    EXPECT_EQ(used, 5u);
    EXPECT_DOUBLE_EQ(LeadingDouble("-.5"), -0.5);
    // An exponent mark without digits is not part of the number.
    EXPECT_DOUBLE_EQ(LeadingDouble("1e"), 1.0);
    EXPECT_DOUBLE_EQ(LeadingDouble("nonsense"), 0.0);
    EXPECT_TRUE(std::isinf(LeadingDouble("1e999")));
    EXPECT_EQ(LeadingDouble("1e-999"), 0.0);
}

// Makes a locale whose decimal separator is the comma current, building it
// with localedef when the system has none installed. False when impossible.
bool UseCommaLocale(const std::filesystem::path& scratch) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
        if (std::setlocale(LC_ALL, name)) return true;
    std::string error;
    const std::string out = (scratch / "de_DE.UTF-8").string();
    // Only a negative result gives up here; whether a usable locale was built is decided by
    // setlocale below.
    if (RunProcess({"localedef", "-i", "de_DE", "-f", "UTF-8", out}, error) < 0) return false;
    ::setenv("LOCPATH", scratch.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST(Numbers, IgnoreTheProcessLocale) {
    glim::test::TempFolder dir;
    if (!UseCommaLocale(dir.Path())) GTEST_SKIP() << "no locale with a decimal comma available";
    char probe[32];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    // A locale may load and still use the point, in which case the checks below would prove
    // nothing.
    if (std::string(probe) != "1,5") {
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "locale did not change the decimal separator";
    }
    EXPECT_EQ(FormatFixed(1234.5, 2), "1234.50");
    EXPECT_EQ(FormatDouble(0.25), "0.25");
    EXPECT_DOUBLE_EQ(ParseDouble("1.5").value_or(0), 1.5);
    EXPECT_FALSE(ParseDouble("1,5").has_value());
    EXPECT_DOUBLE_EQ(LeadingDouble("2.75 px"), 2.75);
    EXPECT_DOUBLE_EQ(LeadingDouble("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(FormatPrintf("%#5.2f|%.3f|%d", 0.2, 1.0 / 3, 7), " 0.20|0.333|7");
    // The caller's locale is back once the text is made.
    std::snprintf(probe, sizeof probe, "%.1f", 2.5);
    EXPECT_STREQ(probe, "2,5");
    std::setlocale(LC_ALL, "C");
}

}  // namespace
}  // namespace glim::platform
