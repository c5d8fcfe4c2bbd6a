/*
 * Pins down the text form of the format's records from the bottom up: first the loose number
 * parsers, the real formatter and the text conversion, then FunWriter and FunReader on whole
 * records. The parsers are held against fixed answers and against the standard library on
 * generated lines. Records are written to memory and read back with the same tags in the same
 * order, since a reader keeps its position and each read starts where the one before it stopped,
 * even after a refusal. Refused values are observed as messages in the document context or the
 * host, writer failures as traces.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "formats/fun/fun_reader.h"
#include "formats/fun/fun_text.h"
#include "formats/fun/fun_writer.h"
#include "test_support.h"

namespace glim {
namespace {

using docfile::FormatReal;
using docfile::ParseIntLoose;
using docfile::ParseRealLoose;

// Six significant digits with trailing zeros dropped, so 1234567 loses its last digit and becomes
// 1.23457e+06. The exponent form starts at a million and below 0.0001, which is why 123456 and
// 0.0001 stand on one side of the switch and 1234567 and 0.00001 on the other.
TEST(ValueForms, RealsAreWrittenLikePrintfG6) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {12.5, "12.5"},       {1.0 / 3.0, "0.333333"},    {0.0, "0"},         {-2.0, "-2"},
        {123456.0, "123456"}, {1234567.0, "1.23457e+06"}, {0.0001, "0.0001"}, {0.00001, "1e-05"},
        {319.0, "319"},       {-304.5, "-304.5"},         {1e300, "1e+300"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatReal(c.value), c.text) << c.value;
}

// Leading blanks and one sign are taken, then digits up to the first other character, so "3.9"
// gives 3 and a line without digits gives 0. Values outside the int range stop at its ends instead
// of wrapping: "99999999999" gives INT32_MAX.
TEST(ValueForms, IntegersReadLikeAtoi) {
    struct Case {
        const char* line;
        int value;
    } cases[] = {
        {"12abc", 12},
        {"abc", 0},
        {" -7", -7},
        {"+5", 5},
        {"", 0},
        {"\t 42 ", 42},
        {"-", 0},
        {"3.9", 3},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
        {"-2147483648", INT32_MIN},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseIntLoose(c.line), c.value) << c.line;
}

// Short integers take a quicker path; every line must read as the C library's full conversion
// reads it (clamped to the 64-bit range), at the edges of that path too: 17 to 19 digits, the
// range's ends, leading zeros, signs and blanks, and a line that ends where the text goes on.
TEST(ValueForms, IntegersReadAsAFullConversionAtEveryLength) {
    // A second sign ends the number: "-12-3" reads as -12, while "--5" has no digit after its
    // first sign and reads as 0. Eighteen nines still fit in 64 bits, nineteen do not, and
    // 9223372036854775807 and 9223372036854775808 lie on either side of the upper limit.
    std::vector<std::string> lines = {"",
                                      "-",
                                      "+",
                                      "-0",
                                      "7",
                                      "-7",
                                      "12abc",
                                      "-12-3",
                                      "--5",
                                      "-+5",
                                      "+-5",
                                      " -5",
                                      "\t+42x",
                                      "0000000000000000000000001",
                                      "-0000000000000000000000001",
                                      "99999999999999999",
                                      "999999999999999999",
                                      "-999999999999999999",
                                      "999999999999999999x",
                                      "9999999999999999999",
                                      "1000000000000000000",
                                      "9223372036854775807",
                                      "9223372036854775808",
                                      "-9223372036854775808",
                                      "-9223372036854775809",
                                      "123456789012345678901234567890"};
    // The seed is fixed, so a line that fails once fails again on the next run.
    std::mt19937_64 random(76);
    for (int n = 0; n < 20000; ++n) {
        std::string s = random() % 3 == 0 ? "-" : "";
        // Lengths run from 1 to 21 digits, past the 19 digits of the largest 64-bit value, so some
        // of the generated lines must clamp. The first digit may be 0, which makes a long line
        // with a small value possible.
        const int digits = 1 + static_cast<int>(random() % 21);
        for (int d = 0; d < digits; ++d) s += static_cast<char>('0' + random() % 10);
        if (random() % 4 == 0) s += random() % 2 ? "x" : ".5";
        lines.push_back(s);
    }
    for (const std::string& line : lines) {
        const long long expected = std::strtoll(line.c_str(), nullptr, 10);
        EXPECT_EQ(docfile::ParseInt64Loose(line), expected) << line;
        // The line is read to its end and no further, whatever follows it in the text.
        const std::string text = line + "9";
        // The view leaves out the appended 9. For the line "7" the text is "79", and a parser that
        // ran past the end of its view would return 79 instead of 7.
        EXPECT_EQ(docfile::ParseInt64Loose(std::string_view(text).substr(0, line.size())), expected) << line;
    }
}

TEST(ValueForms, RealsReadLikeAtof) {
    struct Case {
        const char* line;
        double value;
    } cases[] = {
        {"12.5", 12.5},   {" -0.25xyz", -0.25}, {"abc", 0.0}, {"+3", 3.0},
        {"1e-05", 1e-05}, {"7", 7.0},           {"", 0.0},    {".5", 0.5},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseRealLoose(c.line), c.value) << c.line;
}

// Short decimals and whole numbers take quicker paths; every one must give the very double a full
// conversion gives, bit for bit, at the edges of those paths too (15 and 16 digits, signs, leading
// zeros, powers of ten beyond 22).
TEST(ValueForms, ShortDecimalsReadBitForBitAsAFullConversion) {
    // The reference conversion. std::from_chars takes no leading blank or plus sign and leaves v
    // at 0.0 when it finds no number or one out of range, so the lines below avoid those forms;
    // the next test covers them with fixed answers.
    auto full = [](std::string_view s) {
        double v = 0.0;
        std::from_chars(s.data(), s.data() + s.size(), v);
        return v;
    };
    // Comparing the bytes tells -0.0 from 0.0, which == would call equal, and lets no rounding
    // difference in the last bit pass.
    auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // 9007199254740993 is 2^53 + 1, which no double holds, so the conversion has to round it.
    // 10^22 is the largest power of ten a double holds exactly, hence 1.5e22 next to 1e23. In "1e"
    // and "1e+" the exponent has no digits and is not part of the number, so both read as 1.
    std::vector<std::string> lines = {"0",
                                      "-0",
                                      "0.1",
                                      "-0.3",
                                      "123456789012345",
                                      "-123456789012345",
                                      "000000000000007",
                                      "-0000000000000007",
                                      "12a",
                                      "1234567890123456",
                                      "0.000000000000001",
                                      "999999999999999",
                                      "9007199254740993",
                                      "00012.50",
                                      "-304.5",
                                      "1.7976931348623157",
                                      "4.9406564584124654",
                                      "1e-05",
                                      "-6.99382e-07",
                                      "1.5e22",
                                      "1e23",
                                      "123456789012345e-22",
                                      "9e+300",
                                      "2E-3",
                                      "1e",
                                      "1e+",
                                      "5e123"};
    // Longer runs of digits, and a number ended by the bytes just below and above the digits or with
    // the top bit set.
    for (const char* line : {"12345678",
                             "-87654321",
                             "123456789",
                             "0.12345678",
                             "0.123456789",
                             "12345678.1234567",
                             "1.23456789012345",
                             "1.234567890123456",
                             "-3.49691e-07",
                             "1234567/",
                             "1234567:",
                             "1234567\xC3\xA9",
                             "12345678\xFF9",
                             "0.1234567 8",
                             "00000000000000000000001.5",
                             "1.0000000000000000000000",
                             "4.9406564584124654e-324",
                             "2.2250738585072014e-308",
                             "1e0001",
                             "-2.5e-0003",
                             "1e+x",
                             "3e1x",
                             "7e-",
                             "6e+022"})
        lines.push_back(line);
    std::mt19937_64 random(76);
    for (int n = 0; n < 20000; ++n) {
        std::string s = random() % 2 ? "-" : "";
        // Up to 9 digits before the point and 9 after it give numbers of 1 to 18 digits, on both
        // sides of the 15-digit edge. With no fraction digits the point is left out too, so whole
        // numbers also occur.
        const int intDigits = 1 + static_cast<int>(random() % 9), fracDigits = static_cast<int>(random() % 10);
        for (int d = 0; d < intDigits; ++d) s += static_cast<char>('0' + random() % 10);
        if (fracDigits) s += '.';
        for (int d = 0; d < fracDigits; ++d) s += static_cast<char>('0' + random() % 10);
        // About a third of the lines get an exponent from -39 to 39, which crosses the power of 22
        // in both directions.
        if (random() % 3 == 0) s += (random() % 2 ? "e-" : "e+") + std::to_string(random() % 40);
        lines.push_back(s);
    }
    for (const std::string& line : lines) {
        const double expected = full(line);
        EXPECT_TRUE(same(ParseRealLoose(line), expected)) << line;
        // The expected value still comes from the bare line, because the reference would stop at
        // the leading blank. The x checks that a number ended by other text reads like one ended
        // by the end of the line, also after an unfinished exponent such as "1e+".
        EXPECT_TRUE(same(ParseRealLoose(" " + line + "x"), expected)) << line;
    }
}

// The forms a full conversion does not take as they stand read as atof reads them.
TEST(ValueForms, RealsBeyondTheRangeAndNamedValuesReadAsAtof) {
    // The expected values are written out because std::from_chars only reports a number out of
    // range and gives no value for it. Overflow must give infinity and underflow a zero, both with
    // the sign of the line: "-1e-400" reads as -0.0.
    const double nan = std::numeric_limits<double>::quiet_NaN(), inf = HUGE_VAL;
    struct Case {
        const char* line;
        double value;
    } cases[] = {
        {"1e400", inf},
        {"-1e400", -inf},
        {"1e-400", 0.0},
        {"-1e-400", -0.0},
        {"  +2.5e1", 25.0},
        {"+-1", 0.0},
        {"-0", -0.0},
        {"-", 0.0},
        {"inf", inf},
        {"-inf", -inf},
        {"nan", nan},
        {"4.94e-324", 4.94e-324},
        {"12345678e-3", 12345.678},
    };
    for (const Case& c : cases) {
        const double v = ParseRealLoose(c.line);
        // A NaN has many bit patterns, so only its kind is checked. The other values are compared
        // by their bytes, which keeps "-0" (-0.0) apart from "-" (0.0).
        if (std::isnan(c.value)) {
            EXPECT_TRUE(std::isnan(v)) << c.line;
        } else {
            EXPECT_EQ(std::memcmp(&v, &c.value, sizeof v), 0) << c.line << " " << v;
        }
    }
}

TEST(ValueForms, Windows1252AndUtf8Text) {
    // Valid UTF-8 stays as it is.
    std::string utf8 = "Caf\xC3\xA9 \xE2\x82\xAC";
    EXPECT_EQ(docfile::DocumentTextToUtf8(utf8), utf8);
    // The same text in Windows-1252 is converted.
    EXPECT_EQ(docfile::DocumentTextToUtf8("Caf\xE9 \x80"), utf8);
    // Overlong forms, surrogates and cut sequences are not UTF-8: they are read as Windows-1252.
    EXPECT_EQ(docfile::DocumentTextToUtf8("\xC0\xAF"), "\xC3\x80\xC2\xAF");
    // These three bytes would encode the surrogate U+D800, so each is converted alone: ED becomes
    // C3 AD, A0 becomes C2 A0, and 80, the euro sign in Windows-1252, becomes E2 82 AC.
    EXPECT_EQ(docfile::DocumentTextToUtf8("\xED\xA0\x80"), "\xC3\xAD\xC2\xA0\xE2\x82\xAC");
    // E2 announces three bytes but only two are there. The whole text then counts as Windows-1252,
    // and 82 becomes the low quotation mark E2 80 9A.
    EXPECT_EQ(docfile::DocumentTextToUtf8("abc\xE2\x82"), "abc\xC3\xA2\xE2\x80\x9A");
}

// GoogleTest builds a new fixture for each test, so doc starts without messages and a check for
// none speaks of that test alone.
class TokenRoundTrip : public ::testing::Test {
protected:
    test::RecordingDoc doc;
};

TEST_F(TokenRoundTrip, EveryValueFormReadsBack) {
    FunWriter out(doc);
    // Written as a subtraction because 2147483648 does not fit in an int before the minus sign is
    // applied.
    out.TagInt("$i$", -2147483647 - 1);
    out.TagUInt("$u$", 4294967295u);
    out.TagColor("$c$", 16777215u);
    out.TagFlag("$f$", true);
    out.TagReal("$r$", -304.5);
    out.TagString("$s$", "");
    out.TagString("$x$", "Gr\xC3\xBC\xC3\x9F \xE6\x97\xA5\xE6\x9C\xAC");
    // A line this long shows that neither the writer nor the reader cuts a string at a fixed
    // buffer size.
    std::string longText(300000, 'q');
    out.TagString("$l$", longText);
    out.Tag("$end$");

    FunReader in(out.Text(), doc);
    int i = 0;
    unsigned u = 0;
    std::uint32_t c = 0;
    bool f = false;
    double r = 0;
    // s starts as "x" so that the later check proves the empty string was really read and stored,
    // not merely left as it was.
    std::string s = "x", x, l;
    ASSERT_TRUE(in.TagInt("$i$", "T", i));
    ASSERT_TRUE(in.TagUInt("$u$", "T", u));
    ASSERT_TRUE(in.TagColor("$c$", "T", c));
    ASSERT_TRUE(in.TagFlag("$f$", "T", f));
    ASSERT_TRUE(in.TagReal("$r$", "T", r));
    ASSERT_TRUE(in.TagString("$s$", "T", s));
    ASSERT_TRUE(in.TagString("$x$", "T", x));
    ASSERT_TRUE(in.TagString("$l$", "T", l));
    ASSERT_TRUE(in.Expect("$end$", "T"));
    EXPECT_EQ(i, -2147483647 - 1);
    EXPECT_EQ(u, 4294967295u);
    EXPECT_EQ(c, 16777215u);
    EXPECT_TRUE(f);
    EXPECT_EQ(r, -304.5);
    EXPECT_EQ(s, "");
    EXPECT_EQ(x, "Gr\xC3\xBC\xC3\x9F \xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(l, longText);
    // Nothing may be left over: had one value taken a line too few or too many, the tags after it
    // would already have failed to match.
    EXPECT_TRUE(in.AtEnd());
    EXPECT_TRUE(doc.messages.empty());
}

TEST_F(TokenRoundTrip, LinesEndWithCrLfAndReadersTakeBareLf) {
    FunWriter out(doc);
    out.TagInt("$a$", 1);
    EXPECT_EQ(out.Text(), "$a$\r\n1\r\n");
    FunReader in("$a$\n1\n$b$\r\n2", doc);  // last line without a line end
    int a = 0, b = 0;
    ASSERT_TRUE(in.TagInt("$a$", "T", a));
    ASSERT_TRUE(in.TagInt("$b$", "T", b));
    EXPECT_EQ(a + b, 3);
    std::string_view line;
    // At the end of the text NextLine returns false and leaves the line empty, so a caller never
    // sees the last line twice.
    EXPECT_FALSE(in.NextLine(line));
    EXPECT_EQ(line, "");
}

// A string value takes one line, so a break written as it stands would put the rest of the name
// where the reader expects the next tag. The test asks that no break comes back and that $g$ is
// still found, without fixing what takes the place of the break.
TEST_F(TokenRoundTrip, LineBreaksInsideNamesKeepTheRecordReadable) {
    const char* names[] = {"one\r\ntwo", "one\ntwo", "one\rtwo", "\r\n", "a\r\r\nb"};
    for (const char* name : names) {
        FunWriter out(doc);
        out.TagString("$n$", name);
        out.TagInt("$g$", -1);
        FunReader in(out.Text(), doc);
        std::string read;
        int g = 0;
        ASSERT_TRUE(in.TagString("$n$", "CKeyFrame", read)) << name;
        ASSERT_TRUE(in.TagInt("$g$", "CKeyFrame", g)) << name;
        EXPECT_EQ(read.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(g, -1);
        // Reading and writing again changes nothing.
        FunWriter again(doc);
        again.TagString("$n$", read);
        again.TagInt("$g$", -1);
        EXPECT_EQ(again.Text(), out.Text());
    }
    EXPECT_TRUE(doc.messages.empty());
}

TEST_F(TokenRoundTrip, TextBlocksKeepTheirLinesAndTheirEndTag) {
    FunWriter out(doc);
    // The second line of the text equals the end tag. The writer has to mark such a line and the
    // reader to undo the mark, or the block would end there and lose "stop();". The empty line
    // must survive as well.
    out.TextBlock("$cdm$", "trace(1);\r\n$cde$\r\n\r\nstop();", "$cde$");
    out.Tag("$end$");
    FunReader in(out.Text(), doc);
    ASSERT_TRUE(in.Expect("$cdm$", "CAction"));
    EXPECT_EQ(in.ReadTextBlock("$cde$"), "trace(1);\r\n$cde$\r\n\r\nstop();");
    EXPECT_TRUE(in.Expect("$end$", "CAction"));

    // Lines that look like the end tag, with or without blanks, come back as they were.
    for (const char* text : {"$txe$", "$txe$ ", "a\r\n$txe$  \r\n$dce$", "$txe$x", " $txe$"}) {
        FunWriter block(doc);
        block.TextBlock("$txm$", text, "$txe$");
        block.Tag("$end$");
        FunReader back(block.Text(), doc);
        ASSERT_TRUE(back.Expect("$txm$", "CShapeText"));
        EXPECT_EQ(back.ReadTextBlock("$txe$"), text);
        // Finding $end$ next proves that the reader stopped right behind the real end tag and not
        // at a line of the text that resembles it.
        EXPECT_TRUE(back.Expect("$end$", "CShapeText")) << text;
    }
}

// A text's lines are searched for their ends many bytes at a time: a line end, or a carriage
// return inside a line, reads the same wherever it falls in the bytes searched together.
TEST_F(TokenRoundTrip, TextBlockLinesReadTheSameWhereverTheirEndsFall) {
    struct Break {
        const char* written;
        const char* read;
    };
    // Both line ends read back as CR LF, while a lone carriage return is dropped and joins the two
    // halves into one line.
    for (const Break brk : {Break{"\r\n", "\r\n"}, Break{"\n", "\r\n"}, Break{"\r", ""}}) {
        // The first break moves through offsets 0 to 40, and the second line varies from 20 to 26
        // bytes, so the later line ends shift as well.
        for (std::size_t before = 0; before <= 40; ++before) {
            const std::string first(before, 'a'), second(before % 7 + 20, 'b');
            const std::string raw =
                "$txm$\r\n" + first + brk.written + second + "\r\n" + second + "\r\n$txe$\r\n$end$\r\n";
            FunReader in(raw, doc);
            ASSERT_TRUE(in.Expect("$txm$", "CShapeText"));
            // The line end before $txe$ belongs to the block and not to the text, so the expected
            // text ends with the second line's last letter.
            EXPECT_EQ(in.ReadTextBlock("$txe$"), first + brk.read + second + "\r\n" + second)
                << before << " bytes before " << (brk.read[0] ? "a line end" : "a carriage return");
            EXPECT_TRUE(in.Expect("$end$", "CShapeText")) << before;
        }
    }
    EXPECT_TRUE(doc.messages.empty());
}

TEST(TokenMessages, FailuresNameTheTagAndClassThroughTheHost) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    FunDocContext doc;  // the default shows messages through the host
    // Each refusal has its own cause: $lv$ is neither of the two accepted tags, 2 is no flag
    // value, and 5 is one past the last index of 5 entries. A refused tag line is still used up,
    // so the next read starts at $pr$.
    FunReader in("$lv$\n$pr$\n2\n$ix$\n5\n", doc);
    EXPECT_FALSE(in.Expect({"$lev$", "$level$"}, "CUnloadMovie"));
    bool flag = false;
    EXPECT_FALSE(in.TagFlag("$pr$", "CAction", flag));
    int index = 0;
    EXPECT_FALSE(in.TagIndex("$ix$", "CShapeSymbol", 5, index));
    ASSERT_EQ(host.Messages().size(), 3u);
    EXPECT_EQ(host.Messages()[0].text, "expected $lev$ in CUnloadMovie");
    EXPECT_EQ(host.Messages()[1].text, "bad value for $pr$ in CAction");
    EXPECT_EQ(host.Messages()[2].text, "bad value for $ix$ in CShapeSymbol");
}

TEST(TokenMessages, CheckedValuesRefuseWhatCannotBe) {
    // An index is -1, meaning no entry, or lies from 0 to size - 1; with a size of 0 only -1
    // passes. Numbers are read loosely, so "abc" counts as 0. A number too large for an int must
    // be refused, not cut down to one that might fit.
    struct Case {
        const char* value;
        int size;
        bool ok;
        int expected;
    } indices[] = {
        {"-1", 3, true, -1},
        {"0", 3, true, 0},
        {"2", 3, true, 2},
        {"3", 3, false, 0},
        {"-2", 3, false, 0},
        {"2000000000", 3, false, 0},
        {"99999999999999", 3, false, 0},
        {"-1", 0, true, -1},
        {"0", 0, false, 0},
        {"abc", 3, true, 0},
    };
    for (const Case& c : indices) {
        test::RecordingDoc doc;
        FunReader in(std::string(c.value) + "\n", doc);
        // 77 is no expected result, so an accepted read that failed to store its value would show.
        int v = 77;
        EXPECT_EQ(in.ReadIndex("$p$", "ShapeByFrame", c.size, v), c.ok) << c.value;
        if (c.ok) {
            EXPECT_EQ(v, c.expected) << c.value;
        }
        EXPECT_EQ(doc.messages.size(), c.ok ? 0u : 1u) << c.value;
    }
    // Counts must fit in what the text still holds.
    test::RecordingDoc doc;
    // The first 3 fits, as seven lines follow it. After the skip the reader stands at the 4, which
    // has only three lines behind it and is refused.
    FunReader counts("3\na\nb\nc\n4\na\nb\nc\n", doc);
    int n = 0;
    EXPECT_TRUE(counts.ReadCount("$nsh$", "CKeyFrame", n));
    EXPECT_EQ(n, 3);
    counts.SkipLines(3);
    EXPECT_FALSE(counts.ReadCount("$nsh$", "CKeyFrame", n));
    EXPECT_EQ(doc.messages.back(), "bad value for $nsh$ in CKeyFrame");
    FunReader negative("-4\n", doc);
    EXPECT_FALSE(negative.ReadCount("$nsh$", "CKeyFrame", n));
    FunReader tolerated("-4\n", doc);
    // With the last two arguments given, the -4 refused just above is accepted and comes back as
    // 0. n still held 3 from the first count, so the 0 was stored by this call.
    EXPECT_TRUE(tolerated.ReadCount("$nsh$", "CKeyFrame", n, -1, true));
    EXPECT_EQ(n, 0);
    // Ranges and finite reals.
    FunReader range("6\n-1\nnan\ninf\n", doc);
    int k = 0;
    EXPECT_FALSE(range.ReadIntIn("$k$", "CTest", 0, 5, k));
    EXPECT_FALSE(range.ReadIntIn("$k$", "CTest", 0, 5, k));
    double r = 0;
    EXPECT_FALSE(range.ReadFiniteReal("$r$", "CTest", r));
    EXPECT_FALSE(range.ReadFiniteReal("$r$", "CTest", r));
}

TEST(TokenMessages, CountsFitTheLinesLeftWhereverTheyStand) {
    // Every line holds a count of the lines after it; one line holds one more than there are.
    // The line ends are counted ahead of the reading as the counts ask, so counts near each other
    // share what was counted: each must still be checked from where it stands.
    for (const char* end : {"\n", "\r\n", ""}) {
        for (int wrong = 0; wrong < 7; ++wrong) {
            std::string text;
            for (int i = 0; i < 7; ++i) {
                // With wrong = 2 the lines are 6, 5, 5, 3, 2, 1, 0: the first two counts pass, and
                // the third asks for five lines where four are left.
                text += std::to_string(6 - i + (i == wrong ? 1 : 0));
                // Only the last line's end varies. Without one it still counts as a line, and with
                // one no empty line is added after it, so with wrong = 6 the final "1" is refused
                // for all three ends.
                text += i < 6 ? "\n" : end;
            }
            test::RecordingDoc doc;
            FunReader in(text, doc);
            int n = 0;
            for (int i = 0; i < wrong; ++i) {
                ASSERT_TRUE(in.ReadCount("$n$", "C", n)) << wrong << " at " << i;
                EXPECT_EQ(n, 6 - i);
            }
            EXPECT_FALSE(in.ReadCount("$n$", "C", n)) << wrong;
        }
    }
}

TEST(TokenMessages, SynonymsReadAndTheShownTagIsNamed) {
    test::RecordingDoc doc;
    FunReader in("$name$\nStart\n$n$\nx\n$g$\n", doc);
    // The first two strings are accepted spellings and the third is the one messages show, so the
    // failure at $g$ names $name$ although $n$ comes first.
    FunTag name{"$n$", "$name$", "$name$"};
    EXPECT_TRUE(in.Expect(name, "CKeyFrame"));
    EXPECT_EQ(in.ReadString(), "Start");
    EXPECT_TRUE(in.Expect(name, "CKeyFrame"));
    in.ReadString();
    EXPECT_FALSE(in.Expect(name, "CKeyFrame"));
    EXPECT_EQ(doc.messages.back(), "expected $name$ in CKeyFrame");
    // Tags compare whole lines, case-sensitively, with no trimming.
    FunReader strict("$N$\n$n$ \n", doc);
    EXPECT_FALSE(strict.Expect("$n$", "C"));
    EXPECT_FALSE(strict.Expect("$n$", "C"));
}

TEST(TokenWriterFailures, GoToTheBugReportTrace) {
    test::RecordingDoc doc;
    FunWriter out(doc);
    // Both calls return false, so a caller can pass the failure on, and the text goes to the trace
    // without showing the user a message.
    EXPECT_FALSE(out.BadPointer("CVertexParent"));
    EXPECT_FALSE(out.MissingIndex("CLineVertexByFrame", "m_pVertexParent"));
    ASSERT_EQ(doc.traces.size(), 2u);
    EXPECT_EQ(doc.traces[0], "bad CVertexParent pointer");
    EXPECT_EQ(doc.traces[1], "CLineVertexByFrame: finding index for m_pVertexParent, Index < 0");
    EXPECT_TRUE(doc.messages.empty());
}

}  // namespace
}  // namespace glim
