/*
 * Runs short texts through the SVG lexer and checks token codes, token texts and the messages left
 * behind. A helper flattens a whole token stream into one string, so a wrong, lost or extra token
 * shows in a single comparison. The lexer has one scanner for attributes and one for text content,
 * and the last test checks that a peeked token carries over between calls.
 */
#include "formats/svg/svg_lexer.h"

#include <gtest/gtest.h>

#include <string>

namespace glim::formats::svg {
namespace {

// Every token of the text as "code" or "code:text" (for numbers, strings and names), up to and
// including the end.
std::string Tokens(const std::string& text, Messages& messages, bool content = false) {
    SvgLexer lexer(text, messages);
    std::string out;
    // A lexer that stops advancing would loop forever; after 1000 tokens without an end the result
    // gets a tail that no case expects.
    for (int guard = 0; guard < 1000; ++guard) {
        TokenValue token;
        const int code = content ? lexer.NextContentToken(token) : lexer.NextToken(token);
        if (!out.empty()) out += ' ';
        out += std::to_string(code);
        if (code == kTokInteger || code == kTokDecimal || code == kTokString || code == kTokName)
            out += ":" + token.text;
        if (code == kTokEnd) return out;
    }
    return out + " ... no end";
}

// Codes are written as numbers: below 128 a character stands for itself (44 is a comma), 128 is
// the end, and 129 to 132 are integer, decimal, string and name.
struct LexCase {
    const char* text;
    const char* tokens;
    const char* message;  // the one message expected, or none
};

TEST(SvgLexer, AttributeScannerTokens) {
    const LexCase cases[] = {
        {"", "128", nullptr},
        {"  \n\t /* a\ncomment */ // line\n #! shell line\n", "128", nullptr},
        {"/* never closed", "128", nullptr},
        // A number or name at the very end pushes back a NUL, which comes as code 0.
        {"-5 +5", "129:-5 129:5 0 128", nullptr},
        {"-x", "45 247 0 128", nullptr},
        {"-.5", "130:-.5 0 128", nullptr},
        {"M 10,20 L 30,40 z", "261 129:10 44 129:20 263 129:30 44 129:40 278 0 128", nullptr},
        {"M10,20L30,40z", "132:M10 44 129:20 132:L30 44 129:40 278 0 128", nullptr},
        {"10-5", "129:10 129:-5 0 128", nullptr},
        {".5.5", "130:.5 130:.5 0 128", nullptr},
        {"1.5e3", "130:1.5e3 0 128", nullptr},
        {"2e", "130:2e 0 128", "malformed exponent part in a decimal literal"},
        {"FILL Fill-Opacity fillx", "242 297 132:fillx 0 128", nullptr},
        {"Z M m SkewX", "278 261 260 295 0 128", nullptr},
        {"stroke-width:2", "245 58 129:2 0 128", nullptr},
        {"#ff0000", "35 132:ff0000 0 128", nullptr},
        {"/> / >", "241 47 62 128", nullptr},
        {"'a\nb''c'", "131:a\nb 131:c 128", nullptr},
        {"\"\\101\\x41\\u0141\"", "131:AAA 128", nullptr},
        {"'open", "131:open 128", "unterminated constant"},
        {"'\\x4g'", "131:@ 128", "\\x used with no following hex digits"},
        {"\xC3\xA9", "-61 -87 128", nullptr},
    };
    for (const LexCase& c : cases) {
        Messages messages;
        EXPECT_EQ(Tokens(c.text, messages), c.tokens) << c.text;
        if (c.message) {
            ASSERT_EQ(messages.size(), 1u) << c.text;
            EXPECT_EQ(messages[0], c.message) << c.text;
        } else {
            EXPECT_TRUE(messages.empty()) << c.text;
        }
    }
}

TEST(SvgLexer, UnknownEscapeGivesNulAndMessage) {
    Messages messages;
    SvgLexer lexer("'a\\qb'", messages);
    TokenValue token;
    EXPECT_EQ(lexer.NextToken(token), kTokString);
    // The length is passed because a plain literal would end at the NUL.
    EXPECT_EQ(token.text, std::string("a\0b", 3));
    EXPECT_EQ(messages, Messages{"unknown escape sequence"});
}

TEST(SvgLexer, ContentScannerSplitsWordsAndBlanks) {
    // Here every space of a run is its own 288, entities stay undecoded, and the slash of a
    // closing tag belongs to the name.
    const LexCase cases[] = {
        {"Hello  world", "132:Hello 288 288 132:world 0 128", nullptr},
        // A line break and the indentation after it give nothing.
        {"Hello\n    world", "132:Hello 132:world 0 128", nullptr},
        {"It's &amp; <b>", "132:It's 288 132:&amp; 288 60 132:b 62 128", nullptr},
        // A quote closed before the next tag is a string; one that is not belongs to its word.
        {"say 'hi' 'tis</text>", "132:say 288 131:hi 288 132:'tis 60 132:/text 62 128", nullptr},
    };
    for (const LexCase& c : cases) {
        Messages messages;
        EXPECT_EQ(Tokens(c.text, messages, true), c.tokens) << c.text;
        EXPECT_TRUE(messages.empty()) << c.text;
    }
}

TEST(SvgLexer, ScannersShareTheLookAhead) {
    Messages messages;
    SvgLexer lexer("fill>a b", messages);
    TokenValue token;
    EXPECT_EQ(lexer.PeekToken(), kTokFill);
    // Hands out the peeked token as it was classified instead of scanning the text anew.
    EXPECT_EQ(lexer.NextContentToken(token), kTokFill);
    EXPECT_EQ(lexer.PeekToken(), '>');
    EXPECT_EQ(lexer.NextContentToken(token), '>');
    // Nothing is peeked now, so the content scanner reads on itself: the space after "a" comes as
    // a blank, which the attribute scanner would skip.
    EXPECT_EQ(lexer.NextContentToken(token), kTokName);
    EXPECT_EQ(token.text, "a");
    EXPECT_EQ(lexer.NextContentToken(token), kTokBlank);
}

}  // namespace
}  // namespace glim::formats::svg
