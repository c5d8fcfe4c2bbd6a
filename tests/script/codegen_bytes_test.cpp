// Byte-exact action streams for statements, operators and names.

#include "codegen_bytes_cases.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace glim::script::test {
namespace {

// A long script's names and numbers pass through many blocks of the compile unit's memory and
// many growths of its name table (and its one block, a statement list of that length), and each
// still comes out as written; SWF 7 keeps the names' case.
TEST(CodeBytes, LongScriptKeepsEveryNameAndNumber) {
    for (int version : {6, 7}) {
        std::string script = "{\n";
        Bytes expected;
        for (int i = 0; i < 30000; ++i) {
            const std::string name = (i % 2 ? "Name" : "v") + std::to_string(i);
            script += name + " = " + std::to_string(i * 7) + ";\n";
            const std::string pushed = version >= 7 || i % 2 == 0 ? name : "name" + std::to_string(i);
            for (const Bytes& part : {PushStr(pushed), PushInt(i * 7), kSetVar})
                expected.insert(expected.end(), part.begin(), part.end());
        }
        script += "}\n";
        const Bytes got = CompileDirect(script, version);
        ASSERT_EQ(got.size(), expected.size()) << "version " << version;
        const auto [g, e] = std::mismatch(got.begin(), got.end(), expected.begin());
        EXPECT_EQ(g - got.begin(), static_cast<long>(got.size())) << "version " << version;
    }
}

TEST(CodeBytes, StatementsOperatorsAndNames) {
    for (const auto& c : ByteExactCases())
        EXPECT_EQ(CompileDirect(c.script, c.version), c.expected) << c.script << " (SWF " << c.version << ")";
}

TEST(CodeBytes, IdentifiersKeepTheirCaseFromSeven) {
    EXPECT_EQ(CompileDirect("MyVar = 1;", 6), Cat({PushStr("myvar"), PushInt(1), kSetVar}));
    EXPECT_EQ(CompileDirect("MyVar = 1;", 7), Cat({PushStr("MyVar"), PushInt(1), kSetVar}));
    TestDocument doc;
    doc.versionSetting = 7;
    EXPECT_EQ(CompileDirect("MyVar = 1;", 6, &doc), Cat({PushStr("MyVar"), PushInt(1), kSetVar}));
}

TEST(CodeBytes, Utf8NamesAndNoBreakSpaces) {
    // "và" ends in the byte 0xA0; a no-break space (C2 A0) separates tokens.
    EXPECT_EQ(CompileDirect("v\xC3\xA0 =\xC2\xA0"
                            "1;",
                            7),
              Cat({PushStr("v\xC3\xA0"), PushInt(1), kSetVar}));
    EXPECT_EQ(CompileDirect("caf\xC3\xA9\xC2\xA0= 2;", 7), Cat({PushStr("caf\xC3\xA9"), PushInt(2), kSetVar}));
}

TEST(CodeBytes, NamesLowerCasedForOldPlayers) {
    // Keys stored into and instance names made by methods are lower-cased below SWF 7.
    EXPECT_EQ(CompileDirect("a['ABC'] = 1;", 6), Cat({PushStr("a"), kGetVar, PushStr("abc"), PushInt(1), {0x4F}}));
    EXPECT_EQ(CompileDirect("a['ABC'] = 1;", 7), Cat({PushStr("a"), kGetVar, PushStr("ABC"), PushInt(1), {0x4F}}));
    EXPECT_EQ(CompileDirect("r = a['ABC'];", 6),
              Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("ABC"), {0x4E}, kSetVar}));
    EXPECT_EQ(CompileDirect("mc.createEmptyMovieClip('Box', 1);", 6), Cat({PushInt(1),
                                                                           PushStr("box"),
                                                                           PushInt(2),
                                                                           PushStr("mc"),
                                                                           kGetVar,
                                                                           PushStr("createemptymovieclip"),
                                                                           {0x52},
                                                                           kPop}));
}

TEST(CodeBytes, ConstantPoolAndFunctionOrder) {
    // One use: no pool.
    EXPECT_EQ(CompilePooled("x = 1;"), Cat({PushStr("x"), PushInt(1), kSetVar}));
    // A repeated string: pool first, references after.
    const Bytes ref0{0x96, 0x02, 0x00, 0x08, 0x00};
    EXPECT_EQ(CompilePooled("x = x + 1;"),
              Cat({{0x88, 0x04, 0x00, 0x01, 0x00, 'x', 0x00}, ref0, ref0, kGetVar, PushInt(1), {0x47}, kSetVar}));
    // All pushed strings are pooled in order of first use once one repeats.
    EXPECT_EQ(CompilePooled("a = b; b = 2;"), Cat({{0x88, 0x06, 0x00, 0x02, 0x00, 'a', 0x00, 'b', 0x00},
                                                   ref0,
                                                   {0x96, 0x02, 0x00, 0x08, 0x01},
                                                   kGetVar,
                                                   kSetVar,
                                                   {0x96, 0x02, 0x00, 0x08, 0x01},
                                                   PushInt(2),
                                                   kSetVar}));
    // Functions come first wherever they stand.
    EXPECT_EQ(CompileDirect("f();\nfunction f() {}"),
              Cat({{0x9B, 0x06, 0x00, 'f', 0x00, 0x00, 0x00, 0x00, 0x00}, kZero, PushStr("f"), {0x3D}, kPop}));
    // Empty scripts write nothing.
    EXPECT_TRUE(CompilePooled("  // nothing\n /* here */ ").empty());
}

TEST(CodeBytes, InitClipModeWritesOnlyTheInitClipPart) {
    TestDocument doc;
    AsScriptCompiler unit(&doc);
    swf::ActionBuilder out(6);
    out.SetInitClipMode(true);
    ASSERT_TRUE(unit.Compile("a = 1;\n#initclip 2\nfunction g() {}\nb = 2;\n#endinitclip\n", out));
    EXPECT_EQ(out.Bytes(),
              Cat({{0x9B, 0x06, 0x00, 'g', 0x00, 0x00, 0x00, 0x00, 0x00}, PushStr("b"), PushInt(2), kSetVar}));
    EXPECT_TRUE(doc.UsesFlash6Script());
    swf::ActionBuilder none(6);
    none.SetInitClipMode(true);
    EXPECT_TRUE(unit.Compile("a = 1;", none));
    EXPECT_TRUE(none.Bytes().empty());
}

TEST(CodeBytes, FramesLabelsAndScenes) {
    TestDocument doc;
    doc.frames = {{2, "intro"}, {3, "loop"}, {1, ""}, {4, "end"}};
    doc.scenes = {{"Scene 1", 0}, {"Part Two", 2}};
    EXPECT_EQ(CompileDirect("gotoAndStop('loop');", 6, &doc), (Bytes{0x81, 0x02, 0x00, 0x02, 0x00}));
    EXPECT_EQ(CompileDirect("gotoAndPlay('part two', 2);", 6, &doc), (Bytes{0x81, 0x02, 0x00, 0x06, 0x00, 0x06}));
    EXPECT_EQ(CompileDirect("gotoAndStop('Part Two', 'end');", 6, &doc), (Bytes{0x81, 0x02, 0x00, 0x06, 0x00}));
    // A label the movie does not carry is looked up by the player.
    EXPECT_EQ(CompileDirect("gotoAndStop('nowhere');", 6, &doc),
              (Bytes{0x8C, 0x08, 0x00, 'n', 'o', 'w', 'h', 'e', 'r', 'e', 0x00}));
}

TEST(CodeBytes, PlayerVersionMarks) {
    struct Case {
        const char* script;
        bool flash6;
        bool flash7;
    };
    const Case cases[] = {
        {"x = _x;", false, false},
        {"this.onEnterFrame = f;", true, false},
        {"Stage.scaleMode = 'noScale';", true, false},
        {"_global.x = 1;", true, false},
        {"n = new LoadVars();", true, false},
        {"n = new NetStream(c);", false, true},
        {"n = new TextField.StyleSheet();", true, true},
        {"mc.createEmptyMovieClip('a', 1);", true, false},
        {"try { a; } finally { b; }", false, true},
    };
    for (const auto& c : cases) {
        TestDocument doc;
        CompileDirect(c.script, 7, &doc);
        EXPECT_EQ(doc.UsesFlash6Script(), c.flash6) << c.script;
        EXPECT_EQ(doc.UsesFlash7Script(), c.flash7) << c.script;
        // In a function the compile writes while it still parses: a script that then fails to
        // parse marks nothing.
        const std::string inFunction = std::string("function f() { ") + c.script + " }\n";
        for (bool direct : {false, true}) {
            TestDocument marked, unmarked;
            const Bytes ok = direct ? CompileDirect(inFunction, 7, &marked) : CompilePooled(inFunction, 7, &marked);
            EXPECT_NE(ok, (Bytes{0xEE, 0xEE})) << inFunction;
            EXPECT_EQ(marked.UsesFlash6Script(), c.flash6) << inFunction;
            EXPECT_EQ(marked.UsesFlash7Script(), c.flash7) << inFunction;
            const std::string broken = inFunction + "x = ;";
            EXPECT_EQ(direct ? CompileDirect(broken, 7, &unmarked) : CompilePooled(broken, 7, &unmarked),
                      (Bytes{0xEE, 0xEE}));
            EXPECT_FALSE(unmarked.UsesFlash6Script()) << broken;
            EXPECT_FALSE(unmarked.UsesFlash7Script()) << broken;
        }
    }
}

// Left without its traces, a script compiles as if they were never written: no call, and none of
// their texts in the pool; a method of the same name is another object's and stays.
TEST(CodeBytes, OmittedTracesLeaveNoCallAndNoText) {
    const auto pooled = [](const std::string& text, bool omit) {
        TestDocument doc;
        AsScriptCompiler unit(&doc);
        unit.SetOmitTraces(omit);
        swf::ActionBuilder out(6);
        EXPECT_TRUE(unit.Compile(text, out)) << text;
        return out.Bytes();
    };
    const std::string traced =
        "trace('step ' + n);\n"
        "function f(k) { if (k) trace('inner ' + k); return k; }\n"
        "if (n == 0) trace('first'); else x = 2;\n"
        "log.trace('kept');\n";
    const std::string bare =
        "function f(k) { if (k) ; return k; }\n"
        "if (n == 0) ; else x = 2;\n"
        "log.trace('kept');\n";
    EXPECT_EQ(pooled(traced, true), pooled(bare, false));
    EXPECT_NE(pooled(traced, false), pooled(bare, false));
    const auto kept = pooled(traced, true);
    const std::string text(kept.begin(), kept.end());
    EXPECT_EQ(text.find("step "), std::string::npos);
    EXPECT_EQ(text.find("inner "), std::string::npos);
    EXPECT_NE(text.find("kept"), std::string::npos);
}

}  // namespace
}  // namespace glim::script::test
