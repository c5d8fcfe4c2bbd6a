// The action-to-script converter: the texts action lists convert to, blocks,
// the handlers of clip events and buttons, and action data that is damaged.

#include <gtest/gtest.h>

#include <cstring>

#include "formats/swf/import/action_converter.h"
#include "script/script_test_support.h"

namespace glim::swf::import::test {
namespace {

using Bytes = std::vector<uint8_t>;
using script::test::Cat;
using script::test::PushInt;
using script::test::PushStr;

// One action record: the code, and for codes from 0x80 the length and payload.
Bytes A(uint8_t code, const Bytes& payload = {}) {
    Bytes b{code};
    if (code >= 0x80) {
        b.push_back(static_cast<uint8_t>(payload.size()));
        b.push_back(static_cast<uint8_t>(payload.size() >> 8));
        b.insert(b.end(), payload.begin(), payload.end());
    }
    return b;
}

Bytes S16(int v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }

Bytes PushDouble(double v) {
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    const auto high = static_cast<uint32_t>(bits >> 32), low = static_cast<uint32_t>(bits);
    Bytes b{0x06};
    for (uint32_t half : {high, low})
        for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(half >> (8 * i)));
    return A(0x96, b);
}

const Bytes kGetVar{0x1C}, kSetVar{0x1D}, kPop{0x17}, kNot{0x12}, kStop{0x07}, kEnd{0x00};

std::string Convert(const Bytes& actions, int version = 6) {
    ActionConverter c(version);
    c.ConvertActions(actions);
    return c.Script();
}

struct TextCase {
    const char* name;
    Bytes actions;
    std::string text;
};

TEST(ActionConverter, ActionListsConvertToTheirText) {
    const Bytes x1 = Cat({PushStr("x"), PushInt(1), kSetVar});  // 15 bytes
    const Bytes x2 = Cat({PushStr("x"), PushInt(2), kSetVar});
    const TextCase cases[] = {
        {"increment statement", Cat({PushStr("i"), PushStr("i"), kGetVar, {0x50}, kSetVar, kEnd}), "i++;"},
        {"goto and play", Cat({A(0x81, S16(4)), {0x06}, kEnd}), "gotoAndPlay(5);"},
        {"play alone", Cat({{0x06}, kEnd}), "play();"},
        {"play after goto and play", Cat({A(0x81, S16(0)), {0x06}, {0x06}, kEnd}), "gotoAndPlay(1);\r\nplay();"},
        {"while loop",
         Cat({PushStr("i"), kGetVar, PushInt(10), {0x48}, kNot, A(0x9D, S16(20)), x1, A(0x99, S16(-47)), kEnd}),
         "while (i < 10) {\r\n   x = 1;\r\n}"},
        {"if and else", Cat({PushStr("a"), kGetVar, kNot, A(0x9D, S16(20)), x1, A(0x99, S16(15)), x2, kEnd}),
         "if (a) {\r\n   x = 1;\r\n}\r\nelse {\r\n   x = 2;\r\n}"},
        {"one push of three values",
         Cat({A(0x96, {0x00, 's', 0x00, 0x07, 7, 0, 0, 0, 0x05, 0x00}), kPop, kPop, kPop, kEnd}),
         "false;\r\n7;\r\n\"s\";"},
        {"double as member name", Cat({PushStr("o"), kGetVar, PushDouble(0.25), {0x4E}, kPop, kEnd}), "o[0];"},
        {"double", Cat({PushStr("r"), PushDouble(1.5), kSetVar, kEnd}), "r = 1.50000000;"},
        {"return without a value", Cat({{0x3E}, kEnd}), "return;"},
        {"return a value", Cat({PushStr("x"), {0x3E}, kEnd}), "return \"x\";"},
        {"function statement", Cat({A(0x9B, {'f', 0, 2, 0, 'a', 0, 'b', 0, 1, 0}), kStop, kEnd}),
         "function f(a, b) {\r\n   stop();\r\n}"},
        {"function expression",
         Cat({PushStr("g"), A(0x9B, {'f', 0, 2, 0, 'a', 0, 'b', 0, 1, 0}), kStop, kSetVar, kEnd}),
         "g = function f(a, b) {\r\n   stop();\r\n};"},
        {"modulo and xor", Cat({PushInt(5), PushInt(3), {0x3F}, kPop, PushInt(5), PushInt(3), {0x62}, kPop, kEnd}),
         "(5 % 3);\r\n(5 ^ 3);"},
        {"trace of nothing", Cat({{0x26}, kEnd}), "Trace();"},
        {"floats by their high half",
         Cat({A(0x96, {0x01, 0, 0, 0x40, 0x41}), A(0x96, {0x01, 0, 0, 0x40, 0x40}), kPop, kPop, kEnd}), "3;\r\n13;"},
        {"properties",
         Cat({PushStr("mc"), PushInt(13), {0x22}, kPop, PushStr(""), PushInt(6), PushInt(50), {0x23}, kEnd}),
         "mc._name;\r\n_alpha = 50;"},
        {"calls",
         Cat({PushStr("x"),
              kGetVar,
              PushInt(1),
              PushStr("trace"),
              {0x3D},
              kPop,
              PushInt(0),
              PushStr("o"),
              kGetVar,
              PushStr("m"),
              {0x52},
              kPop,
              kEnd}),
         "trace(x);\r\no.m();"},
        {"with block", Cat({PushStr("o"), kGetVar, A(0x94, S16(1)), kStop, kStop, kEnd}),
         "with (o) {\r\n   stop();\r\n}\r\nstop();"},
        {"get url", Cat({A(0x83, {'u', 0, '_', 't', 0}), PushStr("v"), PushStr("w"), A(0x9A, {0x02}), kEnd}),
         "getUrl(\"u\",\"_t\");\r\ngetUrl(\"v\",\"w\",\"POST\");"},
        {"goto frame 2", Cat({PushStr("f"), A(0x9F, {0x03, 1, 0}), kEnd}), "gotoAndPlay(\"f\");"},
        {"constant pool", Cat({A(0x88, {2, 0, 'a', 0, 'b', 0}), A(0x96, {0x08, 1, 0x08, 0}), kSetVar, kEnd}),
         "b = \"a\";"},
        {"chained assignment through a register",
         Cat({PushStr("y"), PushStr("x"), PushInt(5), A(0x87, {0}), kSetVar, A(0x96, {0x04, 0}), kSetVar, kEnd}),
         "y = 5;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Convert(c.actions), c.text);
    }
}

TEST(ActionConverter, StackAndPoolOutliveOneList) {
    ActionConverter c(6);
    c.ConvertActions(Cat({PushStr("left"), kEnd}));
    EXPECT_EQ(c.StackDepth(), 1u);
    EXPECT_EQ(c.LastActionCode(), 0x96);
    c.ConvertActions(Cat({kPop, kEnd}));
    EXPECT_EQ(c.Script(), "\"left\";");

    Bytes pool{0x2C, 0x01};
    for (int i = 0; i < 300; ++i) {
        const std::string s = "s" + std::to_string(i);
        pool.insert(pool.end(), s.begin(), s.end());
        pool.push_back(0);
    }
    c.ConvertActions(Cat({A(0x88, pool), kEnd}));
    ASSERT_EQ(c.ConstantPool().size(), 300u);
    EXPECT_EQ(c.ConstantPool()[299], "s299");
    // A 16-bit constant index reaches them all; one past them is undefined.
    c.ClearScript();
    c.ConvertActions(Cat({A(0x96, {0x09, 0x2B, 0x01, 0x09, 0x2C, 0x01}), kPop, kPop, kEnd}));
    EXPECT_EQ(c.Script(), "undefined;\r\n\"s299\";");
}

TEST(ActionConverter, DamagedAndUnknownActionsStayInsideTheirData) {
    const TextCase cases[] = {
        {"unknown code", Cat({{0x4D}, kStop, kEnd}), "// action 0x4D not converted\r\nstop();"},
        // An unknown record is passed over by its length, whatever it holds.
        {"unknown record", Cat({A(0x8E, {0x07, 0x07, 0x07}), kStop, kEnd}), "// action 0x8E not converted\r\nstop();"},
        {"no end code", Cat({kStop, kStop}), "stop();\r\nstop();"},
        // A record longer than the data: its payload is what is there.
        {"record past the data", Bytes{0x83, 0x40, 0x00, 'u'}, "getUrl(\"u\",\"\");"},
        {"length cut", Bytes{0x07, 0x83, 0x40}, "stop();\r\ngetUrl(\"\",\"\");"},
        // A push item of a type without a known size ends the record, not the list.
        {"unknown push type", Cat({A(0x96, {0x07, 1, 0, 0, 0, 0x0C, 0x07, 1, 0, 0, 0}), kPop, kStop, kEnd}),
         "1;\r\nstop();"},
        {"cut push item", Cat({A(0x96, {0x07, 1, 0}), kStop, kEnd}), "stop();"},
        // A block whose end lies past the list closes with it.
        {"if past the end", Cat({PushStr("a"), A(0x9D, S16(400)), kStop, kEnd}), "if (\"a\") {\r\n   stop();\r\n}"},
        {"if of offset 0", Cat({PushStr("a"), A(0x9D, S16(0)), kStop, kEnd}),
         "if (\"a\") {\r\n   continue;\r\n}\r\nstop();"},
        // The last line was the body's: the play is a play of its own.
        {"play after a function expression",
         Cat({PushStr("g"), A(0x9B, {0, 0, 0, 5, 0}), A(0x81, S16(3)), {0x06}, kSetVar, kEnd}),
         "play();\r\ng = function () {\r\n   gotoAndStop(4);\r\n};"},
        {"operators of an empty stack", Cat({{0x47}, kPop, kEnd}), "(undefined + undefined);"},
        {"assignment without a name", Cat({PushInt(3), kSetVar, kEnd}), "3;"},
        // A property number that is no number names no property.
        {"property number nan",
         Cat({PushStr("mc"), PushStr("nan"), {0x22}, kPop, PushStr("mc"), PushStr("-nan"), PushInt(5), {0x23}, kEnd}),
         "mc.;\r\nmc. = 5;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Convert(c.actions), c.text);
    }

    // Bodies nested deeper than the converter follows are left out, not recursed into.
    Bytes deep;
    for (int i = 0; i < 20000; ++i) {
        const Bytes with = Cat({PushStr("o"), kGetVar, A(0x94, S16(static_cast<int>(20000 - i) * 12))});
        deep.insert(deep.end(), with.begin(), with.end());
    }
    const std::string text = Convert(deep);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(script::test::FirstError(text), "");
    // Blocks nested without end keep their lines' indentation bounded.
    Bytes ifs;
    for (int i = 0; i < 20000; ++i) {
        const Bytes branch = Cat({PushStr("a"), A(0x9D, S16(30000))});
        ifs.insert(ifs.end(), branch.begin(), branch.end());
    }
    EXPECT_LT(Convert(ifs).size(), 40000u * 220u);
}

TEST(ActionConverter, HandlersOfClipsAndButtons) {
    ActionConverter c(6);
    c.ConvertActions(Cat({kStop, kEnd}));  // a frame script waiting for its frame
    const Bytes stop = Cat({kStop, kEnd});
    const Bytes play = Cat({{0x06}, kEnd});

    ClipActions clip;
    clip.records = {ClipActionRecord{0x3, 0, stop}, ClipActionRecord{0x20000, 14, play}};
    const std::string clipText = ConvertClipActions(c, clip);
    EXPECT_EQ(clipText,
              "onClipEvent (load, enterframe) {\r\n   stop();\r\n}\r\n"
              "onClipEvent (keyPress \"<Up>\") {\r\n   play();\r\n}");
    EXPECT_EQ(c.Script(), "stop();");

    DefineButton2Tag button;
    button.conditions = {ButtonCondition{0x0008, stop}, ButtonCondition{0x0009, play},
                         ButtonCondition{0x0110 | ('a' << 9), stop}};
    const std::string buttonText = ConvertButtonConditions(c, button);
    EXPECT_EQ(buttonText,
              "on (release) {\r\n   stop();\r\n}\r\non (release, rollover) {\r\n   play();\r\n}\r\n"
              "on (dragout) {\r\n   stop();\r\n}");
    EXPECT_EQ(ButtonConditionNames(0x0000), "");
    EXPECT_EQ(ClipEventNames(0x3FF, 0),
              "initialize, load, enterframe, unload, mousemove, mousedown, mouseup, keydown, "
              "keyup, data");
    EXPECT_EQ(ButtonConditionNames(0x00A0 | (34 << 9)), "dragover");

    // The handlers compile as the clip and button scripts they are.
    script::test::TestDocument doc;
    script::AsClipScriptCompiler clipUnit(&doc);
    script::AsButtonScriptCompiler buttonUnit(&doc);
    swf::ActionBuilder out(6);
    EXPECT_TRUE(clipUnit.CompileClipActions(clipText, out)) << (doc.messages.empty() ? "" : doc.messages[0]);
    EXPECT_TRUE(buttonUnit.CompileButtonActions(buttonText, out)) << (doc.messages.empty() ? "" : doc.messages[0]);

    DefineButtonTag only;
    only.actions = std::span<const uint8_t>(kEnd);
    EXPECT_EQ(ConvertButtonActions(c, only), "");
    only.actions = stop;
    EXPECT_EQ(ConvertButtonActions(c, only), "stop();");
    EXPECT_EQ(c.Script(), "stop();");
}

}  // namespace
}  // namespace glim::swf::import::test
