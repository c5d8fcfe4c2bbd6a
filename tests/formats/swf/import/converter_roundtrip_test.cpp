// The converter over the compiler's byte-exact table: every script's bytes
// convert to text that compiles again, and where the text is exact to the
// same bytes.

#include <gtest/gtest.h>

#include <set>

#include "formats/swf/import/action_converter.h"
#include "script/codegen_bytes_cases.h"

namespace glim::swf::import::test {
namespace {

using script::test::ByteExactCases;
using script::test::CompileDirect;

// Scripts (at a SWF version) whose text comes back in another form; the others must compile
// to their own bytes.
const std::set<std::pair<std::string, int>> kApproximate = {
    // A property's step is written as an assignment of the step.
    {"_x++;", 6},
    // Delete renders one operand.
    {"delete a.b;", 6},
    // Swapped comparisons come back swapped; Try is not rendered, and a switch's tests are ifs.
    {"r = a > b;", 6},
    {"r = a <= b;", 6},
    {"r = a !== b;", 6},
    {"switch (x) { case 1: a; break; default: b; }", 6},
    {"try { a; } catch (e) { b; }", 7},
    {"try { a; } finally { b; }", 7},
    // Operators and literals written another way (~, void, comma, array and object literals).
    {"r = ~x;", 6},
    {"r = void x;", 6},
    {"r = (a, b);", 6},
    {"r = [];", 6},
    {"r = [1, 2];", 6},
    {"r = {};", 6},
    {"r = {a: 1};", 6},
    // Loops it rebuilds as if or while only, and breaks inside them.
    {"do {} while (a);", 6},
    {"for (;;) {}", 6},
    {"while (a) { break; }", 6},
    // Built-ins that come back as the actions they compile to.
    {"tellTarget ('mc') { play(); }", 6},
    {"getURL('u', '_blank', m());", 6},
    {"setProperty(mc, _height, 5);", 6},
    {"v = getProperty(mc, _y);", 6},
    {"duplicateMovieClip(mc, 'copy', 1);", 6}};

TEST(ConverterRoundTrip, CompilerTableConvertsToScriptsThatCompileAgain) {
    size_t exact = 0;
    for (const auto& c : ByteExactCases()) {
        SCOPED_TRACE(std::string(c.script) + " (SWF " + std::to_string(c.version) + ")");
        ActionConverter converter(c.version);
        std::vector<uint8_t> actions = c.expected;
        actions.push_back(0);
        converter.ConvertActions(actions);
        const std::string text = converter.Script();
        const auto again = CompileDirect(text, c.version);
        EXPECT_NE(again, (std::vector<uint8_t>{0xEE, 0xEE})) << "does not compile:\n" << text;
        if (!kApproximate.count({c.script, c.version})) {
            EXPECT_EQ(again, c.expected) << text;
            ++exact;
        }
    }
    EXPECT_GE(exact, 40u);
}

}  // namespace
}  // namespace glim::swf::import::test
