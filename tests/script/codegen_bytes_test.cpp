// Byte-exact action streams for statements, operators and names.

#include "script_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace glim::script::test {
namespace {

const Bytes kGetVar{0x1C}, kSetVar{0x1D}, kPop{0x17}, kNot{0x12};
const Bytes kZero{0x96, 0x09, 0x00, 0x06, 0, 0, 0, 0, 0, 0, 0, 0};
const Bytes kStore0{0x87, 0x01, 0x00, 0x00}, kPushR0{0x96, 0x02, 0x00, 0x04, 0x00};

Bytes U16(int v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }

struct BytesCase {
    const char* script;
    Bytes expected;
    int version = 6;
};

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
    const Bytes then15 = Cat({PushStr("x"), PushInt(1), kSetVar}); // 15 bytes
    const Bytes else15 = Cat({PushStr("x"), PushInt(2), kSetVar});
    const BytesCase cases[] = {
        {"x = 5;", Cat({PushStr("x"), PushInt(5), kSetVar})},
        {"y = x = 5;", Cat({PushStr("y"), PushStr("x"), PushInt(5), kStore0, kSetVar, kPushR0, kSetVar})},
        {"a.b += 1;", Cat({PushStr("a"), kGetVar, PushStr("b"), PushStr("a"), kGetVar, PushStr("b"), {0x4E},
                           PushInt(1), {0x47, 0x4F}})},
        {"_alpha = 50;", Cat({PushStr(""), PushInt(6), PushInt(50), {0x23}})},
        {"_x = 0;", Cat({PushStr(""), kZero, PushInt(0), {0x23}})},
        {"i++;", Cat({PushStr("i"), PushStr("i"), kGetVar, {0x50}, kSetVar})},
        {"_x++;", Cat({PushStr(""), kZero, PushStr(""), kZero, {0x22, 0x50, 0x23}})},
        {"y = x++;", Cat({PushStr("y"), PushStr("x"), PushStr("x"), kGetVar, kStore0, {0x50}, kSetVar, kPushR0,
                          kSetVar})},
        {"delete a.b;", Cat({PushStr("a"), kGetVar, PushStr("b"), {0x3A}, kPop})},
        {"delete x;", Cat({PushStr("x"), {0x3B}, kPop})},
        {"with (o) { _x = 5; }", Cat({PushStr("o"), kGetVar, {0x94, 0x02, 0x00}, U16(16), PushStr("_x"), PushInt(5),
                                      kSetVar})},
        {"r = _root.x;", Cat({PushStr("r"), PushStr("_root"), kGetVar, PushStr("x"), {0x4E}, kSetVar})},
        {"r = a[i];", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("i"), kGetVar, {0x4E}, kSetVar})},
        {"r = _alpha;", Cat({PushStr("r"), PushStr(""), PushInt(6), {0x22}, kSetVar})},
        // Operators: no folding, operands in source order.
        {"r = 1 + 2;", Cat({PushStr("r"), PushInt(1), PushInt(2), {0x47}, kSetVar})},
        {"r = a > b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x4D, 0x48}, kSetVar})},
        {"r = a <= b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x4D, 0x48, 0x12},
                             kSetVar})},
        {"r = a >= b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x48, 0x12}, kSetVar})},
        {"r = a === b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x66}, kSetVar})},
        {"r = a !== b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x66, 0x12}, kSetVar})},
        {"r = a === b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x49}, kSetVar}), 5},
        {"r = a != b;", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x49, 0x12}, kSetVar})},
        {"r = -x;", Cat({PushStr("r"), PushInt(0), PushStr("x"), kGetVar, {0x0B}, kSetVar})},
        {"r = ~x;", Cat({PushStr("r"), PushStr("x"), kGetVar, PushInt(-1), {0x62}, kSetVar})},
        {"r = void x;", Cat({PushStr("r"), PushStr("x"), kGetVar, kPop, {0x96, 0x01, 0x00, 0x03}, kSetVar})},
        {"r = (a, b);", Cat({PushStr("r"), PushStr("a"), kGetVar, kPop, PushStr("b"), kGetVar, kSetVar})},
        {"r = a && b;", Cat({PushStr("r"), PushStr("a"), kGetVar, {0x4C, 0x12, 0x9D, 0x02, 0x00}, U16(8), kPop,
                             PushStr("b"), kGetVar, kSetVar})},
        {"r = a || b;", Cat({PushStr("r"), PushStr("a"), kGetVar, {0x4C, 0x9D, 0x02, 0x00}, U16(8), kPop,
                             PushStr("b"), kGetVar, kSetVar})},
        {"r = [];", Cat({PushStr("r"), kZero, {0x42}, kSetVar})},
        {"r = [1, 2];", Cat({PushStr("r"), PushInt(2), PushInt(1), PushInt(2), {0x42}, kSetVar})},
        {"r = {};", Cat({PushStr("r"), kZero, {0x43}, kSetVar})},
        {"r = {a: 1};", Cat({PushStr("r"), PushStr("a"), PushInt(1), PushInt(1), {0x43}, kSetVar})},
        {"r = 0.5;", Cat({PushStr("r"), {0x96, 0x09, 0x00, 0x06, 0x00, 0x00, 0xE0, 0x3F, 0, 0, 0, 0}, kSetVar})},
        // An expression statement leaves nothing on the stack.
        {"1 + 2;", Cat({PushInt(1), PushInt(2), {0x47}, kPop})},
        {"a;", Cat({PushStr("a"), kGetVar, kPop})},
        {"trace(x);", Cat({PushStr("x"), kGetVar, PushInt(1), PushStr("trace"), {0x3D}, kPop})},
        {"n = a.push(x);", Cat({PushStr("n"), PushStr("x"), kGetVar, PushInt(1), PushStr("a"), kGetVar,
                                PushStr("push"), {0x52}, kSetVar})},
        {"a.push(x);", Cat({PushStr("x"), kGetVar, PushInt(1), PushStr("a"), kGetVar, PushStr("push"), {0x52},
                            kPop})},
        {"d = a.getDepth();", Cat({PushStr("d"), kZero, PushStr("a"), kGetVar, PushStr("getdepth"), {0x52},
                                   kSetVar})},
        // Statements.
        {"if (a) x = 1;", Cat({PushStr("a"), kGetVar, kNot, {0x9D, 0x02, 0x00}, U16(15), then15})},
        {"if (a) x = 1; else x = 2;", Cat({PushStr("a"), kGetVar, kNot, {0x9D, 0x02, 0x00}, U16(20), then15,
                                           {0x99, 0x02, 0x00}, U16(15), else15})},
        {"while (a) {}", Cat({PushStr("a"), kGetVar, kNot, {0x9D, 0x02, 0x00}, U16(5), {0x99, 0x02, 0x00},
                              U16(-18)})},
        {"do {} while (a);", Cat({PushStr("a"), kGetVar, {0x9D, 0x02, 0x00}, U16(-12)})},
        {"for (;;) {}", Bytes{0x99, 0x02, 0x00, 0xFB, 0xFF}},
        {"for (; f;) {}", Cat({PushStr("f"), kGetVar, kNot, {0x9D, 0x02, 0x00}, U16(5), {0x99, 0x02, 0x00},
                               U16(-18)})},
        {"for (k in o) {}", Cat({PushStr("o"), {0x46}, kStore0, {0x96, 0x01, 0x00, 0x02, 0x49, 0x9D, 0x02, 0x00},
                                 U16(17), PushStr("k"), kPushR0, kSetVar, {0x99, 0x02, 0x00}, U16(-31)})},
        {"for (var k in o) {}", Cat({PushStr("o"), {0x46}, kStore0, {0x96, 0x01, 0x00, 0x02, 0x49, 0x9D, 0x02,
                                                                     0x00},
                                     U16(17), PushStr("k"), kPushR0, {0x3C}, {0x99, 0x02, 0x00}, U16(-31)})},
        {"while (a) { break; }", Cat({PushStr("a"), kGetVar, kNot, {0x9D, 0x02, 0x00}, U16(10), {0x99, 0x02, 0x00},
                                      U16(5), {0x99, 0x02, 0x00}, U16(-23)})},
        {"return;", Bytes{0x96, 0x01, 0x00, 0x03, 0x3E}},
        {"var v;", Cat({PushStr("v"), {0x41}})},
        {"var v = 1;", Cat({PushStr("v"), PushInt(1), {0x3C}})},
        {"throw x;", Cat({PushStr("x"), kGetVar, {0x2A}}), 7},
        {"function f() {}", Bytes{0x9B, 0x06, 0x00, 'f', 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"function f(a, bc) { return a; }",
         Cat({{0x9B, 0x0B, 0x00, 'f', 0x00, 0x02, 0x00, 'a', 0x00, 'b', 'c', 0x00}, U16(8), PushStr("a"), kGetVar,
              {0x3E}})},
        {"g = function () {};", Cat({PushStr("g"), {0x9B, 0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}, kSetVar})},
        {"tellTarget ('mc') { play(); }", Bytes{0x8B, 0x03, 0x00, 'm', 'c', 0x00, 0x06, 0x8B, 0x01, 0x00, 0x00}},
        {"switch (x) { case 1: a; break; default: b; }",
         Cat({PushStr("x"), kGetVar, {0x4C}, PushInt(1), {0x66, 0x9D, 0x02, 0x00}, U16(6), kPop,
              {0x99, 0x02, 0x00}, U16(19), kPop, {0x99, 0x02, 0x00}, U16(0), PushStr("a"), kGetVar, kPop,
              {0x99, 0x02, 0x00}, U16(8), PushStr("b"), kGetVar, kPop})},
        {"try { a; } catch (e) { b; }",
         Cat({{0x8F, 0x09, 0x00, 0x01}, U16(8), U16(8), U16(0), {'e', 0x00}, PushStr("a"), kGetVar, kPop,
              PushStr("b"), kGetVar, kPop}),
         7},
        {"try { a; } finally { b; }",
         Cat({{0x8F, 0x08, 0x00, 0x02}, U16(8), U16(0), U16(8), {0x00}, PushStr("a"), kGetVar, kPop, PushStr("b"),
              kGetVar, kPop}),
         7},
        // Built-ins.
        {"play(); PLAY(); Play();", Bytes{0x06, 0x06, 0x06}},
        {"gotoAndPlay(1);", Bytes{0x81, 0x02, 0x00, 0x00, 0x00, 0x06}},
        {"gotoAndPlay(0);", Bytes{0x81, 0x02, 0x00, 0x00, 0x00, 0x06}},
        {"gotoAndStop(x);", Cat({PushStr("x"), kGetVar, {0x9F, 0x01, 0x00, 0x00}})},
        {"getURL('u');", Cat({PushStr("u"), PushStr(""), {0x9A, 0x01, 0x00, 0x00}})},
        {"getURL('u', '_blank', m);", Cat({PushStr("u"), PushStr("_blank"), {0x9A, 0x01, 0x00, 0x00}})},
        {"getURL('u', '_blank', m());", Cat({PushStr("u"), PushStr("_blank"), kZero, PushStr("m"), {0x3D}, kPop,
                                             {0x9A, 0x01, 0x00, 0x00}})},
        {"x = getTimer();", Cat({PushStr("x"), {0x34}, kSetVar})},
        {"r = Math.floor(2.5);", Cat({PushStr("r"), {0x96, 0x09, 0x00, 0x06, 0x00, 0x00, 0x04, 0x40, 0, 0, 0, 0},
                                      PushInt(1), PushStr("math"), kGetVar, PushStr("floor"), {0x52}, kSetVar})},
        {"setProperty(mc, _height, 5);", Cat({PushStr("mc"), kGetVar, {0x96, 0x05, 0x00, 0x01, 0x00, 0x00, 0x10,
                                                                       0x41},
                                              PushInt(5), {0x23}})},
        {"v = getProperty(mc, _y);", Cat({PushStr("v"), PushStr("mc"), kGetVar, PushInt(1), {0x22}, kSetVar})},
        {"duplicateMovieClip(mc, 'copy', 1);", Cat({PushInt(1), PushStr("copy"), PushInt(2), PushStr("mc"), kGetVar,
                                                    PushStr("duplicateMovieClip"), {0x52}, kPop})},
        {"n = new LoadVars();", Cat({PushStr("n"), kZero, PushStr("loadvars"), {0x40}, kSetVar})},
        {"n = new a.B(1);", Cat({PushStr("n"), PushInt(1), PushInt(1), PushStr("a"), kGetVar, PushStr("b"), {0x53},
                                 kSetVar})},
    };
    for (const auto& c : cases)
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
    EXPECT_EQ(CompileDirect("v\xC3\xA0 =\xC2\xA0" "1;", 7), Cat({PushStr("v\xC3\xA0"), PushInt(1), kSetVar}));
    EXPECT_EQ(CompileDirect("caf\xC3\xA9\xC2\xA0= 2;", 7), Cat({PushStr("caf\xC3\xA9"), PushInt(2), kSetVar}));
}

TEST(CodeBytes, NamesLowerCasedForOldPlayers) {
    // Keys stored into and instance names made by methods are lower-cased below SWF 7.
    EXPECT_EQ(CompileDirect("a['ABC'] = 1;", 6), Cat({PushStr("a"), kGetVar, PushStr("abc"), PushInt(1), {0x4F}}));
    EXPECT_EQ(CompileDirect("a['ABC'] = 1;", 7), Cat({PushStr("a"), kGetVar, PushStr("ABC"), PushInt(1), {0x4F}}));
    EXPECT_EQ(CompileDirect("r = a['ABC'];", 6), Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("ABC"), {0x4E},
                                                      kSetVar}));
    EXPECT_EQ(CompileDirect("mc.createEmptyMovieClip('Box', 1);", 6),
              Cat({PushInt(1), PushStr("box"), PushInt(2), PushStr("mc"), kGetVar, PushStr("createemptymovieclip"),
                   {0x52}, kPop}));
}

TEST(CodeBytes, ConstantPoolAndFunctionOrder) {
    // One use: no pool.
    EXPECT_EQ(CompilePooled("x = 1;"), Cat({PushStr("x"), PushInt(1), kSetVar}));
    // A repeated string: pool first, references after.
    const Bytes ref0{0x96, 0x02, 0x00, 0x08, 0x00};
    EXPECT_EQ(CompilePooled("x = x + 1;"),
              Cat({{0x88, 0x04, 0x00, 0x01, 0x00, 'x', 0x00}, ref0, ref0, kGetVar, PushInt(1), {0x47}, kSetVar}));
    // All pushed strings are pooled in order of first use once one repeats.
    EXPECT_EQ(CompilePooled("a = b; b = 2;"),
              Cat({{0x88, 0x06, 0x00, 0x02, 0x00, 'a', 0x00, 'b', 0x00}, ref0, {0x96, 0x02, 0x00, 0x08, 0x01},
                   kGetVar, kSetVar, {0x96, 0x02, 0x00, 0x08, 0x01}, PushInt(2), kSetVar}));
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
    EXPECT_EQ(out.Bytes(), Cat({{0x9B, 0x06, 0x00, 'g', 0x00, 0x00, 0x00, 0x00, 0x00}, PushStr("b"), PushInt(2),
                                kSetVar}));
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
    }
}

} // namespace
} // namespace glim::script::test
