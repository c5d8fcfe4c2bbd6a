// The action-to-script converter: the texts action lists convert to, blocks,
// the handlers of clip events and buttons, and action data that is damaged.

#include <gtest/gtest.h>

#include <algorithm>

#include "converter_support.h"

namespace glim::swf::import::test {
namespace {

using Bytes = std::vector<uint8_t>;

// One row of a text table. The comparison is exact, so the text fixes the spacing too: three
// spaces per block level, "\r\n" between lines and no line end after the last one. The name goes
// into the failure trace.
struct TextCase {
    const char* name;
    Bytes actions;
    std::string text;
};

TEST(ActionConverter, ActionListsConvertToTheirText) {
    // The size matters because branch offsets below are counted by hand: 6 bytes for the push of
    // the name, 8 for the push of the integer and 1 for the assignment. Changing the name's length
    // or the value's push type means recounting each offset that jumps over x1 or x2.
    const Bytes x1 = Cat({PushStr("x"), PushInt(1), kSetVar});  // 15 bytes
    const Bytes x2 = Cat({PushStr("x"), PushInt(2), kSetVar});
    // Offsets count from the end of the branch record. In the if and else row, the If skips 20
    // bytes, the 15 of x1 and the 5 of the Jump behind it, and so lands on x2; that Jump skips the
    // 15 of x2. Popped values become statements in the order they leave the stack, so pushes of
    // "s", 7 and false print false first. Frame numbers are stored from 0 and written from 1, so a
    // stored 4 gives gotoAndPlay(5), and a play straight after the goto is merged into it once.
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
        {"double", Cat({PushStr("r"), PushDouble(1.5), kSetVar, kEnd}), "r = 1.5;"},
        {"return without a value", Cat({{0x3E}, kEnd}), "return;"},
        {"return a value", Cat({PushStr("x"), {0x3E}, kEnd}), "return \"x\";"},
        {"function statement", Cat({A(0x9B, {'f', 0, 2, 0, 'a', 0, 'b', 0, 1, 0}), kStop, kEnd}),
         "function f(a, b) {\r\n   stop();\r\n}"},
        {"function expression",
         Cat({PushStr("g"), A(0x9B, {'f', 0, 2, 0, 'a', 0, 'b', 0, 1, 0}), kStop, kSetVar, kEnd}),
         "g = function (a, b) {\r\n   stop();\r\n};"},
        {"modulo and xor", Cat({PushInt(5), PushInt(3), {0x3F}, kPop, PushInt(5), PushInt(3), {0x62}, kPop, kEnd}),
         "(5 % 3);\r\n(5 ^ 3);"},
        // Lower case: names are case-sensitive from version 7 on, and trace is lower case.
        {"trace of nothing", Cat({{0x26}, kEnd}), "trace();"},
        // Property numbers as setProperty pushes them (13 is _name), and any other float.
        {"floats",
         Cat({A(0x96, {0x01, 0, 0, 0x50, 0x41}), A(0x96, {0x01, 0, 0, 0x40, 0x40}), A(0x96, {0x01, 0, 0, 0x00, 0xBF}),
              kPop, kPop, kPop, kEnd}),
         "(-0.5);\r\n3;\r\n13;"},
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
         "y = x = 5;"},
    };
    // Convert makes a new converter at version 6 for each row, so no stack value, register or
    // constant pool passes from one row to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Convert(c.actions), c.text);
    }
}

// Every push type comes back as the value it pushed: the text is checked, compiled and run.
TEST(ActionConverter, EveryPushTypeComesBackAsItsValue) {
    using avm1test::Value;
    // A row gives the records that put one value on the stack. The test adds the name r before
    // them and the assignment after them, so a row must leave exactly one value behind.
    struct PushCase {
        const char* name;
        Bytes actions;  // ends with the value of r on the stack
        std::string text;
        Value::Type type;
        std::string value;  // as a version 6 player turns it into a string
    };
    // The name has to lie under the value, because an assignment takes the value from the top of
    // the stack and the name from below it.
    const Bytes r = PushStr("r");
    // Numbers are little-endian: FD FF FF FF is the 32-bit integer -3, and the float bytes 00 00
    // 80 3F are 0x3F800000, which is 1. In the register row the pop writes "5;" as a statement of
    // its own, while register 1 still holds 5 for the later push to read.
    const PushCase cases[] = {
        {"string with quotes, backslashes and a line end", A(0x96, {0x00, 'a', '"', 'b', '\\', 'c', '\n', 0}),
         R"(r = "a\"b\\c\n";)", Value::String, "a\"b\\c\n"},
        {"null", A(0x96, {0x02}), "r = null;", Value::Null, "null"},
        {"undefined", A(0x96, {0x03}), "r = undefined;", Value::Undefined, ""},
        {"true", A(0x96, {0x05, 1}), "r = true;", Value::Bool, "true"},
        {"false", A(0x96, {0x05, 0}), "r = false;", Value::Bool, "false"},
        {"integer", A(0x96, {0x07, 0xFD, 0xFF, 0xFF, 0xFF}), "r = -3;", Value::Number, "-3"},
        {"double", PushDouble(1.5), "r = 1.5;", Value::Number, "1.5"},
        {"float", A(0x96, {0x01, 0, 0, 0x80, 0x3F}), "r = 1;", Value::Number, "1"},
        {"constant", Cat({A(0x88, {1, 0, 'q', '"', 0}), A(0x96, {0x08, 0})}), R"(r = "q\"";)", Value::String, "q\""},
        {"wide constant", Cat({A(0x88, {1, 0, 'q', 0}), A(0x96, {0x09, 0, 0})}), R"(r = "q";)", Value::String, "q"},
        {"register", Cat({PushInt(5), A(0x87, {1}), kPop, A(0x96, {0x04, 1})}), "5;\r\nr = 5;", Value::Number, "5"},
        {"register never stored", A(0x96, {0x04, 2}), "r = undefined;", Value::Undefined, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Version 6 decides the string of undefined: it is empty up to that version and
        // "undefined" from version 7 on, so the expected string in that row depends on it.
        ActionConverter converter(6);
        // The name goes first; pool and register records before the value push leave it below.
        converter.ConvertActions(Cat({r, c.actions, kSetVar, kEnd}));
        EXPECT_EQ(converter.Script(), c.text);
        // Comparing the text shows how the value is written; running it shows that the written
        // form still means the same value, with quotes, backslashes and line ends escaped
        // correctly.
        const auto run = script::test::CompileAndRun(converter.Script());
        ASSERT_TRUE(run->ok) << run->error;
        const Value v = run->vm.Global("r");
        // The type is compared as well as the string, because different values can share a string:
        // here undefined and an empty string both turn into "".
        EXPECT_EQ(v.type, c.type);
        EXPECT_EQ(run->vm.ToString(v), c.value);
    }
}

// Actions the plain rows do not give, in blocks as compilers write them: each converts to text
// that compiles again and keeps the script around it.
TEST(ActionConverter, StackAndFunctionActionsConvertToScriptsThatCompile) {
    // The body returns register 2 plus register 3 plus member x of register 1. The function header
    // that goes with it decides which names those registers get in the text.
    const Bytes body =
        Cat({A(0x96, {0x04, 2}), A(0x96, {0x04, 3}), {0x47}, A(0x96, {0x04, 1}), PushStr("x"), {0x4E}, {0x47}, {0x3E}});
    // The header of a function with registers, in order: the name, two parameters, four registers,
    // two flag bytes, then a register and a name per parameter. The flag 0x01 loads this into
    // register 1, and a and b go to registers 2 and 3, so the body reads as (a + b) + this.x.
    Bytes function2{'f', 0, 2, 0, 4, 0x01, 0x00, 2, 'a', 0, 3, 'b', 0};
    // The body's size is 16 bits, low byte first. The high byte is fixed at 0, so the body must
    // stay under 256 bytes; it has 25.
    function2.push_back(static_cast<uint8_t>(body.size()));
    function2.push_back(0);
    // Register 4 belongs to no parameter and no preloaded value, so the text has no name for it
    // and writes reg4. The store leaves its value on the stack, and the pop after it turns the
    // assignment into a statement.
    const Bytes local = Cat({PushInt(0), A(0x87, {4}), kPop, A(0x96, {0x04, 4}), {0x3E}});
    Bytes function2Local{'g', 0, 0, 0, 5, 0x00, 0x00};
    function2Local.push_back(static_cast<uint8_t>(local.size()));
    function2Local.push_back(0);
    const Bytes forInBody = Cat({PushStr("k"), A(0x96, {0x04, 0}), kSetVar, PushStr("k"), kGetVar, {0x26}});
    // Builds the loop around an enumeration that leaves the names on the stack with a null under
    // them. Each round stores the top in register 0 and compares it with null. With a 20-byte body
    // the If skips 25 bytes, the body and the closing Jump, and the Jump goes back 9 + 5 + 25 = 39
    // bytes to the store. The enumeration lies before that point, so it runs once.
    const auto forIn = [&](const Bytes& enumerate) {
        const Bytes loop = Cat({A(0x87, {0}), A(0x96, {0x02}), {0x49}});
        const int bodySize = static_cast<int>(forInBody.size()) + 5;
        const int back = static_cast<int>(loop.size()) + 5 + bodySize;
        return Cat({enumerate, loop, A(0x9D, S16(bodySize)), forInBody, A(0x99, S16(-back)), kEnd});
    };
    // The && and || rows differ by a single Not before the If. Both duplicate the left value, and
    // the branch skips 8 bytes (pop, push of "b", get), which keeps the left value as the result.
    // The two step rows differ by where register 0 is stored: before the increment it holds the
    // old value and gives x++, after it the new one and gives ++x.
    const TextCase cases[] = {
        {"and with its value",
         Cat({PushStr("r"),
              PushStr("a"),
              kGetVar,
              {0x4C},
              kNot,
              A(0x9D, S16(8)),
              kPop,
              PushStr("b"),
              kGetVar,
              kSetVar,
              kEnd}),
         "r = a && b;"},
        {"or with its value",
         Cat({PushStr("r"),
              PushStr("a"),
              kGetVar,
              {0x4C},
              A(0x9D, S16(8)),
              kPop,
              PushStr("b"),
              kGetVar,
              kSetVar,
              kEnd}),
         "r = a || b;"},
        {"duplicate", Cat({PushStr("r"), PushStr("x"), kGetVar, {0x4C}, {0x0C}, kSetVar, kEnd}), "r = x * x;"},
        {"swap", Cat({PushStr("r"), PushStr("a"), kGetVar, PushStr("b"), kGetVar, {0x4D}, {0x48}, kSetVar, kEnd}),
         "r = b < a;"},
        {"function with registers", Cat({A(0x8E, function2), body, kStop, kEnd}),
         "function f(a, b) {\r\n   return ((a + b) + this.x);\r\n}\r\nstop();"},
        {"function with a local register", Cat({A(0x8E, function2Local), local, kEnd}),
         "function g() {\r\n   (reg4 = 0);\r\n   return reg4;\r\n}"},
        {"function expression with registers", Cat({PushStr("h"), A(0x8E, function2), body, kSetVar, kEnd}),
         "h = function (a, b) {\r\n   return ((a + b) + this.x);\r\n};"},
        {"strict equality", Cat({PushStr("r"), PushStr("a"), kGetVar, PushInt(1), {0x66}, kSetVar, kEnd}),
         "r = a === 1;"},
        {"goto label and play", Cat({A(0x8C, {'e', 'n', 'd', 0}), {0x06}, kEnd}), "gotoAndPlay(\"end\");"},
        {"throw", Cat({PushStr("e"), kGetVar, {0x2A}, kEnd}), "throw e;"},
        {"wait for frame from the stack", Cat({PushInt(5), A(0x8D, {1}), kStop, kEnd}),
         "waitForFrame(5, 1);\r\nstop();"},
        {"for in of a value", forIn(Cat({PushStr("o"), kGetVar, {0x55}})), "for (k in o) {\r\n   trace(k);\r\n}"},
        {"for in of a name", forIn(Cat({PushStr("o"), {0x46}})), "for (k in o) {\r\n   trace(k);\r\n}"},
        {"postfix step with its value",
         Cat({PushStr("y"),
              PushStr("x"),
              PushStr("x"),
              kGetVar,
              A(0x87, {0}),
              {0x50},
              kSetVar,
              A(0x96, {0x04, 0}),
              kSetVar,
              kEnd}),
         "y = x++;"},
        {"prefix step with its value",
         Cat({PushStr("y"),
              PushStr("x"),
              PushStr("x"),
              kGetVar,
              {0x50},
              A(0x87, {0}),
              kSetVar,
              A(0x96, {0x04, 0}),
              kSetVar,
              kEnd}),
         "y = ++x;"},
        {"assignment whose value nothing reads", Cat({PushStr("x"), PushInt(5), A(0x87, {0}), kSetVar, kStop, kEnd}),
         "x = 5;\r\nstop();"},
        {"slash path", Cat({PushStr("/:score"), PushStr("../clip:x"), kGetVar, kSetVar, kEnd}),
         "_root.score = _parent.clip.x;"},
        {"name that is no variable", Cat({PushStr("a b"), PushInt(1), kSetVar, PushStr("a b"), kGetVar, kPop, kEnd}),
         "set(\"a b\", 1);\r\neval(\"a b\");"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Version 7 is needed by the rows with throw and with functions that use registers, since
        // both actions came with that version. The text is then compiled at the same version.
        ActionConverter converter(7);
        converter.ConvertActions(c.actions);
        EXPECT_EQ(converter.Script(), c.text);
        EXPECT_EQ(script::test::FirstError(converter.Script(), 7), "");
        // A correct text is not enough here: the converter must also report nothing left out,
        // which a comparison of texts alone would not show.
        EXPECT_TRUE(converter.TakeLosses().empty());
    }
}

// An action the converter does not render is a loss the import reports; text the compiler
// refuses loses the smallest statements that hold its refused lines, as comments, and keeps the
// rest whole.
TEST(ActionConverter, LossesAreReportedAndRefusedStatementsBecomeComments) {
    ActionConverter converter(7);
    // The code 0x2B comes twice but is expected once in the list, so losses are kept per action
    // code, in the order the codes are first met.
    converter.ConvertActions(Cat({PushStr("e"), {0x2B}, {0x2B}, A(0x8F, {0, 0, 0, 0, 0, 0, 0, 0}), kStop, kEnd}));
    EXPECT_EQ(converter.TakeLosses(),
              (std::vector<std::string>{"Missing script action 0x2B", "Missing script action 0x8F"}));
    // Taking the losses empties the list, so a caller that reports them after every script does
    // not report the same one again.
    EXPECT_TRUE(converter.TakeLosses().empty());

    // The kind selects how the text is compiled, since an onClipEvent or on block is no statement
    // of a frame script. The losses are expected in the order they are found.
    struct Case {
        const char* name;
        std::string text;
        ConvertedScriptKind kind;
        std::string compilable;
        std::vector<std::string> losses;
    };
    // When a block's head is refused, its lines up to the closing brace become comments too, since
    // a body or an else left without its head would not compile either. The loss names the head
    // alone: five lines are commented in that row and one is reported. In the function row the
    // string "{" must not count as an opening brace, or the statement would seem to run on past
    // "};" and take d = 2 with it.
    const Case cases[] = {
        {"compiles as it is", "a = 1;", ConvertedScriptKind::Frame, "a = 1;", {}},
        {"a refused line",
         "a = 1;\r\nb = ;\r\nc = 3;",
         ConvertedScriptKind::Frame,
         "a = 1;\r\n// b = ;\r\nc = 3;",
         {"Missing script line: b = ;"}},
        {"a refused block head takes its block",
         "if (a b) {\r\n   c = 1;\r\n} else {\r\n   e = 1;\r\n}\r\nd = 2;",
         ConvertedScriptKind::Frame,
         "// if (a b) {\r\n   // c = 1;\r\n// } else {\r\n   // e = 1;\r\n// }\r\nd = 2;",
         {"Missing script line: if (a b) {"}},
        {"a refused line in a block",
         "if (a) {\r\n   b = ;\r\n   c = 1;\r\n}",
         ConvertedScriptKind::Frame,
         "if (a) {\r\n   // b = ;\r\n   c = 1;\r\n}",
         {"Missing script line: b = ;"}},
        {"a refused function literal goes whole",
         "f = function (a b) {\r\n   c = \"{\";\r\n};\r\nd = 2;",
         ConvertedScriptKind::Frame,
         "// f = function (a b) {\r\n   // c = \"{\";\r\n// };\r\nd = 2;",
         {"Missing script line: f = function (a b) {"}},
        {"clip events",
         "onClipEvent (load) {\r\n   x = ;\r\n}",
         ConvertedScriptKind::ClipEvents,
         "onClipEvent (load) {\r\n   // x = ;\r\n}",
         {"Missing script line: x = ;"}},
        {"button handlers",
         "on (release) {\r\n   )\r\n}",
         ConvertedScriptKind::Button,
         "on (release) {\r\n   // )\r\n}",
         {"Missing script line: )"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> losses;
        EXPECT_EQ(CompilableScript(c.text, c.kind, 7, losses), c.compilable);
        EXPECT_EQ(losses, c.losses);
    }
    // Text refused line after line: past 64 lines made comments, the rest goes at once.
    std::string refused;
    // Each round adds one line that compiles and one that does not, 400 lines in all, which is
    // well past the limit on single comments.
    for (int i = 0; i < 200; ++i) refused += "a = 1;\r\nb = ;\r\n";
    std::vector<std::string> losses;
    const std::string kept = CompilableScript(refused, ConvertedScriptKind::Frame, 7, losses);
    EXPECT_EQ(script::test::FirstError(kept, 7), "");
    // A commented line reads "// a = 1;", so this search finds just the lines that stayed code. It
    // needs a line break in front and so cannot see the very first line; the count of losses
    // covers that one.
    EXPECT_EQ(kept.find("\r\na = 1;"), std::string::npos);
    EXPECT_EQ(losses.size(), 400u);  // every line, each once
}

// Actions the compiler writes in other forms convert to the built-ins that do what they did, so
// the text compiles to a script that acts the same.
TEST(ActionConverter, ClipActionsConvertToTheBuiltInsThatDoTheSame) {
    // The arguments are on the stack in the order the action takes them, which is often not the
    // order of the built-in. The constrained drag pushes its four bounds, then the constrain flag
    // 1, the lock flag 0 and the target, and the text turns this round. A clone's depth is stored
    // 16384 higher than written, so 16386 becomes 2. Strict conversions are spelled out: with a =
    // 2, a + 1 would be 3, while "" + a + 1 is "21" as string add gives.
    const TextCase cases[] = {
        {"stop drag", Cat({{0x28}, kEnd}), "stopDrag();"},
        {"drag unconstrained", Cat({PushInt(0), PushInt(1), PushStr("mc"), {0x27}, kEnd}), "startDrag(\"mc\", 1);"},
        {"drag constrained, left first",
         Cat({PushInt(10), PushInt(20), PushInt(30), PushInt(40), PushInt(1), PushInt(0), PushStr("mc"), {0x27}, kEnd}),
         "startDrag(\"mc\", 0, 10, 20, 30, 40);"},
        {"clone", Cat({PushStr("mc"), PushStr("copy"), PushInt(16386), {0x24}, kEnd}),
         "duplicateMovieClip(\"mc\", \"copy\", 2);"},
        {"remove by path", Cat({PushStr("copy"), {0x25}, kEnd}), "copy.removeMovieClip();"},
        {"remove by value", Cat({PushStr("c"), kGetVar, {0x25}, kEnd}), "eval(c).removeMovieClip();"},
        {"delete a member", Cat({PushStr("o"), kGetVar, PushStr("d"), {0x3A}, kPop, kEnd}), "delete o.d;"},
        {"tell target", Cat({A(0x8B, {'m', 'c', 0}), kStop, A(0x8B, {0}), kStop, kEnd}),
         "tellTarget (\"mc\") {\r\n   stop();\r\n}\r\nstop();"},
        {"an array of one number", Cat({PushStr("a"), PushInt(3), PushInt(1), {0x42}, kSetVar, kEnd}), "a = [3];"},
        {"an object in the order written",
         Cat({PushStr("o"),
              PushStr("b"),
              PushInt(1),
              PushStr("my key"),
              PushInt(2),
              PushInt(2),
              {0x43},
              kSetVar,
              kEnd}),
         "o = {b: 1, \"my key\": 2};"},
        {"and, or: booleans", Cat({PushStr("a"), kGetVar, PushInt(1), {0x10}, PushInt(0), {0x11}, kPop, kEnd}),
         "(!!(!!a && !!1) || !!0);"},
        {"string add of strings", Cat({PushStr("mc"), PushStr(":"), {0x21}, PushStr("x"), {0x21}, kGetVar, kPop, kEnd}),
         "mc.x;"},
        {"string add of values", Cat({PushStr("a"), kGetVar, PushInt(1), {0x21}, kPop, kEnd}), "(\"\" + a + 1);"},
        {"a function without a name as an argument",
         Cat({A(0x9B, {0, 1, 0, 'v', 0, 1, 0}), kStop, PushInt(1), PushStr("f"), {0x3D}, kPop, kEnd}),
         "f(function (v) {\r\n   stop();\r\n});"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Convert(c.actions);
        EXPECT_EQ(text, c.text);
        EXPECT_EQ(script::test::FirstError(text, 6), "");
    }
}

TEST(ActionConverter, StackAndPoolOutliveOneList) {
    ActionConverter c(6);
    // The list ends with a value still on the stack. It must wait there for the next list and not
    // be written out or dropped, and the end code does not count as the last action.
    c.ConvertActions(Cat({PushStr("left"), kEnd}));
    EXPECT_EQ(c.StackDepth(), 1u);
    EXPECT_EQ(c.LastActionCode(), 0x96);
    c.ConvertActions(Cat({kPop, kEnd}));
    // The pop came in the second list, yet it writes the value the first one pushed.
    EXPECT_EQ(c.Script(), "\"left\";");

    // The count comes first, low byte first: 0x012C is 300. More than 256 entries are used on
    // purpose, since a one-byte index ends at 255 and could not reach the last of them.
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
    // Two items in one push: index 0x012B is 299, the last entry, and 0x012C is 300, one past it.
    // The second was pushed last and is popped first, so undefined comes first in the text.
    // Clearing the script before this kept the pool, or s299 could not be found.
    c.ConvertActions(Cat({A(0x96, {0x09, 0x2B, 0x01, 0x09, 0x2C, 0x01}), kPop, kPop, kEnd}));
    EXPECT_EQ(c.Script(), "undefined;\r\n\"s299\";");
}

TEST(ActionConverter, DamagedAndUnknownActionsStayInsideTheirData) {
    // Damage is contained at the smallest unit it touches. A record that claims 0x0040 = 64 bytes
    // with one present uses that one, and its second string is empty. An integer item with two of
    // its four bytes pushes nothing, and the list goes on at the next record. An operand missing
    // from the stack reads as undefined, so an add on an empty stack still gives text.
    const TextCase cases[] = {
        {"unknown code", Cat({{0x2B}, kStop, kEnd}), "// action 0x2B not converted\r\nstop();"},
        // An unknown record is passed over by its length, whatever it holds.
        {"unknown record", Cat({A(0x8F, {0x07, 0x07, 0x07}), kStop, kEnd}), "// action 0x8F not converted\r\nstop();"},
        {"no end code", Cat({kStop, kStop}), "stop();\r\nstop();"},
        // A record longer than the data: its payload is what is there.
        {"record past the data", Bytes{0x83, 0x40, 0x00, 'u'}, "getUrl(\"u\",\"\");"},
        {"length cut", Bytes{0x07, 0x83, 0x40}, "stop();\r\ngetUrl(\"\",\"\");"},
        // A push item of a type without a known size ends the record, not the list.
        {"unknown push type", Cat({A(0x96, {0x07, 1, 0, 0, 0, 0x0C, 0x07, 1, 0, 0, 0}), kPop, kStop, kEnd}),
         "1;\r\nstop();"},
        {"cut push item", Cat({A(0x96, {0x07, 1, 0}), kStop, kEnd}), "stop();"},
        // A block whose end lies past the list closes with it.
        {"if past the end", Cat({PushStr("a"), A(0x9D, S16(400)), kStop, kEnd}), "if (!(\"a\")) {\r\n   stop();\r\n}"},
        // A branch to the next record does nothing but take its value.
        {"if of offset 0", Cat({PushStr("a"), A(0x9D, S16(0)), kStop, kEnd}), "\"a\";\r\nstop();"},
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
        // One step is 12 bytes: 6 for the name, 1 for the get and 5 for the With record. The size
        // field keeps the low 16 bits, so the first size, 240000, is stored as 43392. The first
        // 3616 bodies therefore all end at byte 43404, each inside the one before, which is deep
        // enough to exhaust the call stack of a converter that recursed without a limit.
        const Bytes with = Cat({PushStr("o"), kGetVar, A(0x94, S16(static_cast<int>(20000 - i) * 12))});
        deep.insert(deep.end(), with.begin(), with.end());
    }
    const std::string text = Convert(deep);
    EXPECT_FALSE(text.empty());
    // Leaving bodies out must still close each block that was opened, or the text would not
    // compile.
    EXPECT_EQ(script::test::FirstError(text), "");
    // Blocks nested without end keep their lines' indentation bounded.
    Bytes ifs;
    for (int i = 0; i < 20000; ++i) {
        // One step is 11 bytes, so an offset of 30000 reaches over more than 2700 of the following
        // branches.
        const Bytes branch = Cat({PushStr("a"), A(0x9D, S16(30000))});
        ifs.insert(ifs.end(), branch.begin(), branch.end());
    }
    EXPECT_LT(Convert(ifs).size(), 40000u * 220u);
}

// Actions that write their value twice, chained, would double the script with each one: a value
// past the longest one repeated is left out and the action reported, so the text stays small.
TEST(ActionConverter, ChainsOfRepeatedValuesStayBounded) {
    // Both steps leave one value that holds the previous one twice, so 40 of them without a limit
    // would hold 2^40 copies of "clip", about a million million.
    const struct {
        const char* name;
        Bytes step;
        const char* loss;
    } cases[] = {
        {"target path of a target path", {0x45}, "Missing script action 0x45"},
        {"a duplicate added to itself", {0x4C, 0x47}, "Missing script action 0x4C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes actions = PushStr("clip");
        for (int i = 0; i < 40; ++i) actions.insert(actions.end(), c.step.begin(), c.step.end());
        actions = Cat({actions, kPop, kEnd});
        ActionConverter converter(6);
        converter.ConvertActions(actions);
        EXPECT_LT(converter.Script().size(), 1024u * 1024u);
        const std::vector<std::string> losses = converter.TakeLosses();
        // The list is searched for the code and not compared whole, so the test does not fix what
        // else the converter reports.
        EXPECT_NE(std::find(losses.begin(), losses.end(), c.loss), losses.end());
    }
}

// Actions that build their value around their operand's text, chained, would copy the whole text
// again at each one: a value past the longest an expression may grow to is left out and the
// action reported, and the actions after it go on from undefined.
TEST(ActionConverter, ChainsOfActionsBuildingOnTheirOperandStayBounded) {
    // Each step takes one value and leaves one, so the chain can be any length and the final
    // assignment still finds its value with the name r under it. Where a step has two actions, the
    // push supplies the second operand and the loss is that of the action which joins them.
    const struct {
        const char* name;
        Bytes step;
        const char* loss;
    } cases[] = {
        {"not", kNot, "Missing script action 0x12"},
        {"to integer", {0x18}, "Missing script action 0x18"},
        {"typeof", {0x44}, "Missing script action 0x44"},
        {"increment", {0x50}, "Missing script action 0x50"},
        {"decrement", {0x51}, "Missing script action 0x51"},
        {"get variable", kGetVar, "Missing script action 0x1C"},
        {"member", Cat({PushStr("m"), {0x4E}}), "Missing script action 0x4E"},
        {"add", Cat({PushInt(1), {0x47}}), "Missing script action 0x47"},
        {"string add", Cat({PushStr("s"), {0x21}}), "Missing script action 0x21"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes actions = Cat({PushStr("r"), PushStr("x"), kGetVar});
        // At one added character per step the text would already pass the 17000 allowed below, and
        // copying it anew at each step would cost time that grows with the square of the chain.
        for (int i = 0; i < 30000; ++i) actions.insert(actions.end(), c.step.begin(), c.step.end());
        actions = Cat({actions, kSetVar, kEnd});
        ActionConverter converter(6);
        converter.ConvertActions(actions);
        EXPECT_LT(converter.Script().size(), 17000u);
        // Searching backwards from position 0 can match just at the start, so this checks that the
        // text begins with the assignment: the value may be cut, but the statement around it must
        // survive.
        EXPECT_EQ(converter.Script().rfind("r = ", 0), 0u) << converter.Script().substr(0, 80);
        const std::vector<std::string> losses = converter.TakeLosses();
        EXPECT_NE(std::find(losses.begin(), losses.end(), c.loss), losses.end());
    }
    // A long value within the bound is kept whole.
    const std::string text(12000, 'a');
    // The other side of the bound: the expression is 12005 characters long, the 12000 of the
    // string plus quotes, brackets and the Not, and must come back unshortened.
    EXPECT_EQ(Convert(Cat({PushStr("r"), PushStr(text), kNot, kSetVar, kEnd})), "r = !(\"" + text + "\");");
}

TEST(ActionConverter, HandlersOfClipsAndButtons) {
    ActionConverter c(6);
    // This script stays in the converter while handlers are converted with it. The checks of
    // c.Script() further down show that their text neither joins it nor replaces it.
    c.ConvertActions(Cat({kStop, kEnd}));  // a frame script waiting for its frame
    const Bytes stop = Cat({kStop, kEnd});
    const Bytes play = Cat({{0x06}, kEnd});

    ClipActions clip;
    // The flags 0x3 are two events with one body, so they share one handler. The flag 0x20000 is a
    // key press, and its key comes from the second field, where 14 is the up arrow.
    clip.records = {ClipActionRecord{0x3, 0, stop}, ClipActionRecord{0x20000, 14, play}};
    const std::string clipText = ConvertClipActions(c, clip);
    EXPECT_EQ(clipText,
              "onClipEvent (load, enterframe) {\r\n   stop();\r\n}\r\n"
              "onClipEvent (keyPress \"<Up>\") {\r\n   play();\r\n}");
    EXPECT_EQ(c.Script(), "stop();");

    DefineButton2Tag button;
    // Names do not follow the order of the bits: 0x0009 holds rollover (0x0001) and release
    // (0x0008), and release is written first. Two transitions can share a name: 0x0010 and 0x0100
    // are both dragout, which must appear once in the handler.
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
    // The same merging for dragover, from the bits 0x0020 and 0x0080.
    EXPECT_EQ(ButtonConditionNames(0x00A0 | (34 << 9)), "dragover");

    // The handlers compile as the clip and button scripts they are.
    script::test::TestDocument doc;
    script::AsClipScriptCompiler clipUnit(&doc);
    script::AsButtonScriptCompiler buttonUnit(&doc);
    // Both compilers write into this one builder and report to the same document. The test looks
    // at whether they succeed, and the first message explains a failure.
    swf::ActionBuilder out(6);
    EXPECT_TRUE(clipUnit.CompileClipActions(clipText, out)) << (doc.messages.empty() ? "" : doc.messages[0]);
    EXPECT_TRUE(buttonUnit.CompileButtonActions(buttonText, out)) << (doc.messages.empty() ? "" : doc.messages[0]);

    DefineButtonTag only;
    // The tag holds a view of the bytes and does not own them, so it has to point at a named
    // vector that outlives it; a temporary list would be gone before the conversion reads it.
    only.actions = std::span<const uint8_t>(kEnd);
    // A list with nothing but its end code gives no text at all, not a handler with an empty body.
    EXPECT_EQ(ConvertButtonActions(c, only), "");
    only.actions = stop;
    // This older kind of button tag carries no conditions, so its actions always go under release.
    EXPECT_EQ(ConvertButtonActions(c, only), "on (release) {\r\n   stop();\r\n}");
    EXPECT_TRUE(buttonUnit.CompileButtonActions(ConvertButtonActions(c, only), out))
        << (doc.messages.empty() ? "" : doc.messages[0]);
    EXPECT_EQ(c.Script(), "stop();");
}

}  // namespace
}  // namespace glim::swf::import::test
