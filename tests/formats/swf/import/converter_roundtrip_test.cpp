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
    // Operators written another way (~, void, comma).
    {"r = ~x;", 6},
    {"r = void x;", 6},
    {"r = (a, b);", 6},
    // Loops it rebuilds as if or while only, and breaks inside them.
    {"for (;;) {}", 6},
    {"while (a) { break; }", 6},
    // Built-ins that come back as the actions they compile to.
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

// Constructs the converter rebuilds from several records come back as themselves: the same
// actions, at both versions whose compilers differ.
TEST(ConverterRoundTrip, RebuiltConstructsCompileToTheirOwnActions) {
    const char* const scripts[] = {
        "r = a ? b : c;",
        "trace(a < 1 ? 'yes' : f(2));",
        "r = [3];",
        "r = {b: 1, a: 'x'};",
        "f(function (v) { return v; });",
        "tellTarget ('mc') { play(); stop(); }",
        "if (x) { tellTarget ('mc') { play(); } }",
        "fscommand('quit');",
        "i = 0; do { i++; } while (i < 4);",
        "do { if (a) { b(); } } while (c);",
    };
    for (int version : {6, 8}) {
        for (const char* script : scripts) {
            SCOPED_TRACE(std::string(script) + " (SWF " + std::to_string(version) + ")");
            const std::vector<uint8_t> bytes = CompileDirect(script, version);
            ASSERT_NE(bytes, (std::vector<uint8_t>{0xEE, 0xEE}));
            ActionConverter converter(version);
            std::vector<uint8_t> actions = bytes;
            actions.push_back(0);
            converter.ConvertActions(actions);
            EXPECT_EQ(CompileDirect(converter.Script(), version), bytes) << converter.Script();
        }
    }
}

// A switch far into a long list comes back as it does alone: the duplicates that begin no switch
// (the left sides of || and &&) do not use up what the attempts at switches may spend.
TEST(ConverterRoundTrip, ASwitchLateInALongListConvertsAsAlone) {
    std::vector<uint8_t> alone = CompileDirect("switch (x) { case 1: a; break; default: b; }", 6);
    const std::vector<uint8_t> logical = CompileDirect("r = a || b; s = c && d;", 6);
    std::vector<uint8_t> list;
    for (int i = 0; i < 3000; ++i) list.insert(list.end(), logical.begin(), logical.end());
    list.insert(list.end(), alone.begin(), alone.end());
    list.push_back(0);
    alone.push_back(0);
    ActionConverter first(6), late(6);
    first.ConvertActions(alone);
    late.ConvertActions(list);
    ASSERT_NE(first.Script().find("switch"), std::string::npos) << first.Script();
    EXPECT_TRUE(late.Script().ends_with("\r\n" + first.Script()))
        << late.Script().substr(late.Script().size() - std::min<size_t>(late.Script().size(), 300));
}

}  // namespace
}  // namespace glim::swf::import::test
