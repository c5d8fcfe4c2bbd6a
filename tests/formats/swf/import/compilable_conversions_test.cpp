// Bytes that played in a player convert to text that compiles and does the same: a jump to the
// end of an if around is no break, a branch to the next record no continue, a load into a clip no
// page opened, and handlers name only events the script has names for (the others are reported
// as lost).

#include <gtest/gtest.h>

#include "converter_support.h"

namespace glim::swf::import::test {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(CompilableConversions, JumpsAndBranchesOutsideLoopsAreNoBreakOrContinue) {
    const Bytes equals{0x49}, add{0x47};
    // i = i + 1
    const Bytes step = Cat({PushStr("i"), Get("i"), PushInt(1), add, kSetVar});
    const struct {
        const char* name;
        Bytes actions;
        std::string text;
    } cases[] = {
        {"an if-else that ends with the if around it",
         Cat({script::test::CompileDirect("if (a) { if (b) { r = 1; } else { r = 2; } }", 7), kEnd}),
         "if (a) {\r\n   if (b) {\r\n      r = 1;\r\n   }\r\n   else {\r\n      r = 2;\r\n   }\r\n}"},
        {"a branch to the next record in a loop",
         [&] {
             const Bytes test = Cat({Get("i"), PushInt(3), equals});
             const Bytes body = Cat({Get("a"), A(0x9D, S16(0)), step, SetText("r", "ran")});
             const int back = -static_cast<int>(test.size() + 5 + body.size() + 5);
             return Cat({test, Over(0x9D, Cat({body, A(0x99, S16(back))})), kEnd});
         }(),
         "while (!(i == 3)) {\r\n   a;\r\n   i = i + 1;\r\n   r = \"ran\";\r\n}"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Convert(c.actions, 7);
        EXPECT_EQ(text, c.text);
        for (const char* inputs : {"a = 0; b = 0; i = 0;", "a = 1; b = 0; i = 1;", "a = 1; b = 1; i = 2;"})
            ExpectSameResults(c.actions, text, inputs, {"r", "i"});
    }
}

// A GetURL2 that loads into a clip or a level, a movie or variables, converts to the load that
// compiles to it again, not to a page opened in a window named like the clip.
TEST(CompilableConversions, LoadsIntoClipsAndLevelsStayLoads) {
    const struct {
        const char* script;
        std::string text;
    } cases[] = {
        {"loadMovie(\"a.swf\", mc);", "loadMovie(\"a.swf\", mc);"},
        {"loadMovie(\"a.swf\", \"mc\", \"POST\");", "loadMovie(\"a.swf\", \"mc\", \"POST\");"},
        {"loadMovieNum(\"a.swf\", 2);", "loadMovie(\"a.swf\", \"_level2\");"},
        {"loadVariables(\"v.txt\", mc, \"GET\");", "loadVariables(\"v.txt\", mc, \"GET\");"},
        {"loadVariablesNum(\"v.txt\", 1);", "loadVariables(\"v.txt\", \"_level1\");"},
        {"unloadMovie(mc);", "unloadMovie(mc);"},
        {"getURL(\"u\", \"_self\", \"POST\");", "getUrl(\"u\",\"_self\",\"POST\");"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const Bytes bytes = script::test::CompileDirect(c.script, 7);
        const std::string text = Convert(Cat({bytes, kEnd}), 7);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(script::test::CompileDirect(text, 7), bytes);
    }
}

TEST(CompilableConversions, HandlersNameTheirEventsOrAreReportedLost) {
    const Bytes stop = Cat({kStop, kEnd});
    const struct {
        const char* name;
        std::vector<ClipActionRecord> records;
        std::string text;
        std::vector<std::string> losses;
    } clips[] = {
        {"construct", {{0x40000, 0, stop}}, "onClipEvent (construct) {\r\n   stop();\r\n}", {}},
        {"bits no event has",
         {{0x800000, 0, stop}, {0x1, 0, stop}},
         "onClipEvent (load) {\r\n   stop();\r\n}",
         {"Missing clip event 0x00800000"}},
        {"a key the script has no name for, beside a load",
         {{0x20001, 200, stop}},
         "onClipEvent (load) {\r\n   stop();\r\n}",
         {"Missing clip event 0x00020000"}},
        {"a key alone that the script has no name for", {{0x20000, 0, stop}}, "", {"Missing clip event 0x00020000"}},
    };
    script::test::TestDocument doc;
    swf::ActionBuilder out(7);
    for (const auto& c : clips) {
        SCOPED_TRACE(c.name);
        ActionConverter converter(7);
        ClipActions actions;
        actions.records = c.records;
        const std::string text = ConvertClipActions(converter, actions);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(converter.TakeLosses(), c.losses);
        script::AsClipScriptCompiler unit(&doc);
        if (!text.empty()) {
            EXPECT_TRUE(unit.CompileClipActions(text, out)) << doc.messages.back();
        }
    }

    const struct {
        const char* name;
        uint16_t flags;
        std::string text;
        std::vector<std::string> losses;
    } buttons[] = {
        {"a release", 0x0008, "on (release) {\r\n   stop();\r\n}", {}},
        {"a key and a release", 0x0008 | (13 << 9), "on (release) {\r\n   stop();\r\n}", {"Missing button key press"}},
        {"a key alone", 13 << 9, "", {"Missing button key press"}},
    };
    for (const auto& c : buttons) {
        SCOPED_TRACE(c.name);
        ActionConverter converter(7);
        DefineButton2Tag button;
        button.conditions = {ButtonCondition{c.flags, stop}};
        const std::string text = ConvertButtonConditions(converter, button);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(converter.TakeLosses(), c.losses);
        script::AsButtonScriptCompiler unit(&doc);
        if (!text.empty()) {
            EXPECT_TRUE(unit.CompileButtonActions(text, out)) << doc.messages.back();
        }
    }
}

}  // namespace
}  // namespace glim::swf::import::test
