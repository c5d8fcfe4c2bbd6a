// Scripts compiled into a movie, the movie imported and published again, both played in Ruffle:
// the scripts the import converted trace, line by line, what the compiled originals traced. The
// same for actions the compiler never writes and for actions laid out as other compilers lay them
// out, assembled by hand. Each row is a small script whose trace shows its value; the rows of one
// kind and SWF version run in one frame script of one movie, so each table costs two movies per
// version.

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/swf_import/swf_movie_import.h"
#include "formats/swf/placement.h"
#include "formats/swf/swf_writer.h"
#include "kinds/text/letter_splitter.h"
#include "kinds/text/static_text.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "script/script_test_support.h"
#include "support/player.h"

namespace glim {
namespace script_roundtrip {

// What each row exercises is named beside it; the frame rows come last, as they move the
// timeline (the movie has five frames and nothing else in them).
const char* const kRows[] = {
    // Arithmetic, comparison and bit operators.
    "trace(1 + 2);",
    "trace(\"a\" + 1);",
    "trace(5 - 3);",
    "trace(4 * 3);",
    "trace(7 / 2);",
    "trace(7 % 3);",
    "trace(1 == 1);",
    "trace(1 != 2);",
    "trace(1 < 2);",
    "trace(1 > 2);",
    "trace(1 <= 1);",
    "trace(2 >= 3);",
    "trace(6 & 3);",
    "trace(6 | 3);",
    "trace(6 ^ 3);",
    "trace(1 << 4);",
    "trace(-16 >> 2);",
    "trace(-16 >>> 28);",
    // Logical operators, on literals and on variables, as values and as conditions.
    "trace(true && false);",
    "trace(0 || 1);",
    "trace(!true);",
    "trace(!0);",
    "t = 1;\r\nf = 0;\r\ntrace(t && f);\r\ntrace(f || t);\r\ntrace(!(t && f));",
    "trace(null && 1);",
    "trace(\"\" || 0);",
    "if (t && !f) {\r\n   trace(\"both\");\r\n}",
    "if (f || !t) {\r\n   trace(\"either\");\r\n} else {\r\n   trace(\"neither\");\r\n}",
    // Unary operators, steps and variables.
    "trace(-t);",
    "trace(typeof t);",
    "trace(typeof \"s\");",
    "i = 5;\r\ni++;\r\ntrace(i);\r\ni--;\r\ntrace(i);",
    "trace(i++);\r\ntrace(++i);\r\ntrace(i--);\r\ntrace(--i);\r\ntrace(i);",
    "var v = 3;\r\ntrace(v);",
    "var w;\r\ntrace(w);",
    "y = z = 5;\r\ntrace(y + z);",
    "name = \"v\";\r\ntrace(eval(name));",
    // Literals of every push type.
    "trace(\"q\\\"b\\\\s\");",
    "trace(null);\r\ntrace(undefined);\r\ntrace(2.5);\r\ntrace(0.25);\r\ntrace(-7);\r\ntrace(true);\r\ntrace(false);",
    // Objects, arrays, members, delete.
    "o = new Object();\r\no.p = 7;\r\no[\"k\"] = 2;\r\ntrace(o.p + o.k);",
    "a = [4, 5, 6];\r\ntrace(a.length);\r\ntrace(a[1]);",
    "b = [3];\r\ntrace(b.length);\r\ntrace(b[0]);",
    "e = [];\r\ntrace(e.length);",
    "p = {x: 1, y: \"z\"};\r\ntrace(p.x);\r\ntrace(p.y);",
    "q = {};\r\ntrace(typeof q);",
    "o.d = 1;\r\ndelete o.d;\r\ntrace(o.d);",
    "dv = 2;\r\ndelete dv;\r\ntrace(dv);",
    // Functions, calls, methods, construction.
    "function mul(a, b) {\r\n   return a * b;\r\n}\r\ntrace(mul(3, 4));",
    "inc = function (x) {\r\n   return x + 1;\r\n};\r\ntrace(inc(1));",
    "function nothing() {\r\n   return;\r\n}\r\ntrace(nothing());",
    "s = \"Hello\";\r\ntrace(s.toUpperCase());\r\ntrace(s.charAt(1));\r\ntrace(s.length);",
    "trace(Math.floor(2.5));\r\ntrace(Math.max(3, 9));",
    "_global.Pt = function () {\r\n   this.k = 1;\r\n};\r\nn = new _global.Pt();\r\ntrace(n.k);",
    // Statements.
    "x = 3;\r\nif (x > 2) {\r\n   trace(\"big\");\r\n} else {\r\n   trace(\"small\");\r\n}",
    "if (x < 2) {\r\n   trace(\"small\");\r\n}",
    "i = 0;\r\nwhile (i < 3) {\r\n   trace(i);\r\n   i++;\r\n}",
    "for (j = 0; j < 3; j++) {\r\n   trace(j);\r\n}",
    "i = 0;\r\nwhile (true) {\r\n   i++;\r\n   if (i > 2) {\r\n      break;\r\n   }\r\n}\r\ntrace(i);",
    "for (c = 0; c < 4; c++) {\r\n   if (c == 1) {\r\n      continue;\r\n   }\r\n   trace(c);\r\n}",
    "for (c = 0; c < 3; c++) {\r\n   if (c > 0) {\r\n      if (c == 1) {\r\n         continue;\r\n      }\r\n      "
    "trace(\"in\");\r\n   }\r\n   trace(c);\r\n}",
    "c = 0;\r\nwhile (c < 3) {\r\n   c++;\r\n   if (c == 2) {\r\n      continue;\r\n   }\r\n   trace(c);\r\n}",
    "for (c = 0; c < 3; c++) {\r\n   switch (c) {\r\n      case 0:\r\n         trace(\"zero\");\r\n         break;\r\n "
    "     case 1:\r\n         trace(\"one\");\r\n      default:\r\n         trace(\"other\");\r\n   }\r\n}",
    "switch (\"b\") {\r\n   case \"a\":\r\n   case \"b\":\r\n      trace(\"a or b\");\r\n      break;\r\n   "
    "default:\r\n      trace(\"none\");\r\n}",
    "switch (2) {\r\n   default:\r\n      trace(\"first default\");\r\n   case 1:\r\n      "
    "trace(\"one\");\r\n}\r\nswitch (5) {\r\n   case 5:\r\n}\r\ntrace(\"after\");",
    "for (k in {m: 1}) {\r\n   trace(k);\r\n}",
    "with (p) {\r\n   trace(x);\r\n}",
    "trace(x > 1 ? \"yes\" : \"no\");\r\ntrace(x < 1 ? \"yes\" : \"no\");",
    "i = 0;\r\ndo {\r\n   i++;\r\n} while (i < 4);\r\ntrace(i);",
    "function call(g) {\r\n   return g(2);\r\n}\r\ntrace(call(function (v) {\r\n   return v * 5;\r\n}));",
    "trace(getTimer() >= 0);",
    // Clips, their properties and the built-ins that act on them.
    "_root.createEmptyMovieClip(\"mc\", 1);\r\nsetProperty(mc, _x, 30);\r\ntrace(getProperty(mc, _x));\r\nmc._y = "
    "4;\r\n"
    "trace(mc._y);\r\ntrace(mc._name);",
    "_root.createEmptyMovieClip(\"sp\", 5);\r\nsetProperty(sp, _xscale, 50);\r\nsetProperty(sp, _name, "
    "\"sq\");\r\ntrace(sq._xscale);",
    "duplicateMovieClip(mc, \"copy\", 2);\r\ntrace(copy._name);\r\ncopy.removeMovieClip();\r\ntrace(typeof copy);",
    "startDrag(\"mc\");\r\nstopDrag();\r\ntrace(\"dragged\");",
    "toggleHighQuality();\r\ntrace(\"toggled\");",
    "stopAllSounds();\r\ntrace(\"quiet\");",
    "getURL(\"http://example.com/page\", \"_blank\");",
    // The static text on the stage, read by its letters.
    "trace(_root.getTextSnapshot().getCount());\r\ntrace(_root.getTextSnapshot().getText(0, 11));",
    "fscommand(\"go\", \"now\");\r\nfscommand(\"go\");\r\ntrace(\"commanded\");",
    "tellTarget (\"mc\") {\r\n   trace(_name);\r\n}",
    // The timeline.
    "gotoAndStop(3);\r\ntrace(_currentframe);\r\ntrace(ran);",
    "trace(_totalframes);\r\nnextFrame();\r\ntrace(_currentframe);",
    "prevFrame();\r\ntrace(_currentframe);",
    "f5 = 5;\r\ngotoAndStop(f5);\r\ntrace(_currentframe);",
    "gotoAndPlay(2);\r\ntrace(_currentframe);\r\nstop();",
    "play();\r\nstop();\r\ntrace(_currentframe);\r\ntrace(ran);",
};

constexpr const char* kDone = "done";

using ActionBytes = std::vector<uint8_t>;
using script::test::ActionRecord;
using script::test::Cat;
using script::test::PushInt;
using script::test::PushStr;

// Strings as an action's payload writes them, each ended by a zero byte.
ActionBytes Strings(std::initializer_list<std::string> texts) {
    ActionBytes b;
    for (const std::string& t : texts) {
        b.insert(b.end(), t.begin(), t.end());
        b.push_back(0);
    }
    return b;
}

// Actions the compiler never writes (those of older players among them), each row ending in
// traces of what it computed.
struct ActionRow {
    const char* name;
    ActionBytes actions;
};

// A double as Push writes it: the high half first, each half little-endian.
ActionBytes PushDouble(double value) {
    const auto bits = std::bit_cast<uint64_t>(value);
    ActionBytes payload{0x06};
    for (int half : {1, 0})
        for (int i = 0; i < 4; ++i) payload.push_back(static_cast<uint8_t>(bits >> (32 * half + 8 * i)));
    return ActionRecord(0x96, payload);
}

constexpr uint8_t kIf = 0x9D;

ActionBytes Get(const std::string& name) { return Cat({PushStr(name), {0x1C}}); }
ActionBytes SetInt(const std::string& name, int value) { return Cat({PushStr(name), PushInt(value), {0x1D}}); }
ActionBytes Says(const std::string& text) { return Cat({PushStr(text), {0x26}}); }
// A branch over `part` to the record after it, and the part.
ActionBytes Over(uint8_t code, const ActionBytes& part) {
    return Cat({ActionRecord(code, {static_cast<uint8_t>(part.size()), static_cast<uint8_t>(part.size() >> 8)}), part});
}
// An if-else with its else-part first: the If goes past `whenFalse` and its jump to `whenTrue`.
ActionBytes ElseFirst(const ActionBytes& condition, const ActionBytes& whenFalse, const ActionBytes& whenTrue) {
    const size_t over = whenFalse.size() + 5;
    return Cat({condition, ActionRecord(kIf, {static_cast<uint8_t>(over), static_cast<uint8_t>(over >> 8)}), whenFalse,
                Over(0x99, whenTrue)});
}
// `actions` after a = value.
ActionBytes ForA(int value, const ActionBytes& actions) { return Cat({SetInt("a", value), actions}); }
// A function without name or parameters.
ActionBytes Function(const ActionBytes& body) {
    return Cat(
        {ActionRecord(0x9B, {0, 0, 0, static_cast<uint8_t>(body.size()), static_cast<uint8_t>(body.size() >> 8)}),
         body});
}

const std::vector<ActionRow>& ActionRows() {
    const ActionBytes trace{0x26}, pushNull = ActionRecord(0x96, {0x02});
    const auto pair = [&](const ActionBytes& a, const ActionBytes& b, uint8_t code) {
        return Cat({a, b, {code}, trace});
    };
    const ActionBytes object = Cat({PushInt(0), PushStr("Object"), {0x40}});
    static const std::vector<ActionRow> rows = {
        {"Add", Cat({PushInt(1), PushInt(2), {0x0A}, trace})},
        {"Equals", Cat({PushInt(2), PushInt(2), {0x0E}, trace, PushInt(2), PushInt(3), {0x0E}, trace})},
        {"Less", Cat({PushInt(1), PushInt(2), {0x0F}, trace, PushInt(3), PushInt(2), {0x0F}, trace})},
        {"And", Cat({pushNull, PushInt(1), {0x10}, trace, PushInt(1), PushStr("x"), {0x10}, trace})},
        {"Or", Cat({PushInt(0), PushStr(""), {0x11}, trace, object, PushInt(0), {0x11}, trace})},
        {"StringEquals", Cat({PushStr("a"), PushStr("a"), {0x13}, trace, PushStr("a"), PushStr("b"),
                                 {0x13}, trace})},
        {"StringAdd", Cat({PushStr("a"), PushStr("b"), {0x21}, trace, PushStr("n"), PushInt(4), {0x1D},
                              PushStr("n"), {0x1C}, PushStr("!"), {0x21}, trace})},
        {"GetURL", ActionRecord(0x83, Strings({"http://example.com/old", "_blank"}))},
        // The untyped operators on texts: numbers for Add, Equals and Less, texts for the string
        // actions.
        {"Add of texts", Cat({pair(PushStr("1"), PushStr("2"), 0x0A), pair(PushStr("x"), PushInt(1), 0x0A)})},
        {"Equals of texts", Cat({pair(PushStr("1.0"), PushStr("1"), 0x0E), pair(PushStr("a"), PushStr("a"), 0x0E)})},
        {"Less of texts", Cat({pair(PushStr("10"), PushStr("9"), 0x0F), pair(PushStr("9"), PushStr("10"), 0x0F),
                                pair(PushStr("x"), PushInt(1), 0x0F)})},
        {"StringEquals of numbers", Cat({pair(PushInt(1), PushStr("1.0"), 0x13), pair(PushInt(7), PushStr("7"), 0x13)})},
        {"StringLess", Cat({pair(PushStr("10"), PushStr("9"), 0x29), pair(PushInt(9), PushInt(10), 0x29)})},
        {"StringGreater", Cat({pair(PushStr("10"), PushStr("9"), 0x68), pair(PushInt(9), PushInt(10), 0x68)})},
        {"ToInteger", Cat({PushDouble(2.7), {0x18}, trace, PushDouble(-2.7), {0x18}, trace, PushStr("x"), {0x18},
                           trace, PushStr("12.9"), {0x18}, trace})},
        {"SetTarget2", Cat({PushInt(1), PushStr("tc"), PushInt(2), PushStr("_root"), {0x1C},
                            PushStr("createEmptyMovieClip"), {0x52}, {0x17}, PushStr("tc"), {0x20}, PushStr(""),
                            PushInt(13), {0x22}, trace, PushStr(""), {0x20}, PushStr(""), PushInt(13), {0x22}, trace})},
        {"WaitForFrame", Cat({ActionRecord(0x8A, {0, 0, 1}), PushStr("loaded"), trace, PushStr("after"), trace})},
        {"Greater", Cat({pair(PushInt(2), PushInt(1), 0x67), pair(PushStr("10"), PushStr("9"), 0x67)})},
        {"CloneSprite, RemoveSprite, TargetPath",
         Cat({PushInt(2), PushStr("cs"), PushInt(2), PushStr("_root"), {0x1C}, PushStr("createEmptyMovieClip"), {0x52},
              {0x17}, PushStr("cs"), PushStr("cs2"), PushInt(3), {0x24}, PushStr("cs2"), PushInt(13), {0x22}, trace,
              PushStr("cs2"), {0x1C}, {0x45}, trace, PushStr("cs2"), {0x25}, PushStr("after"), trace})},
        {"Enumerate", [&] {
             const ActionBytes head = Cat({ActionRecord(0x87, {0}), pushNull, {0x49}});
             const ActionBytes body =
                 Cat({PushStr("v"), ActionRecord(0x96, {0x04, 0}), {0x1D}, PushStr("v"), {0x1C}, trace});
             const auto branch = [](uint8_t code, int offset) {
                 return ActionRecord(code, {static_cast<uint8_t>(offset), static_cast<uint8_t>(offset >> 8)});
             };
             const int back = -static_cast<int>(head.size() + 5 + body.size() + 5);
             return Cat({PushStr("eo"), PushStr("k"), PushInt(1), PushInt(1), {0x43}, {0x1D}, PushStr("eo"), {0x46},
                         head, branch(0x9D, static_cast<int>(body.size()) + 5), body, branch(0x99, back)});
         }()},
        {"Doubles", Cat({PushDouble(0.1), PushDouble(0.2), {0x47}, trace, PushDouble(1e-10), trace,
                         PushDouble(1.5e20), trace, PushDouble(-2.25), trace, PushDouble(123456.789), trace,
                         PushDouble(std::nan("")), trace, PushDouble(-INFINITY), trace})},
        // Branches as other compilers lay them out: an If runs what follows it when its value is
        // false, with or without a Not before it.
        {"If over the then-part", Cat({ForA(0, Cat({Get("a"), Over(kIf, Says("then")), Get("a"), PushInt(0), {0x49},
                                                    Over(kIf, Says("a is not 0"))})),
                                       ForA(1, Cat({Get("a"), Over(kIf, Says("then"))}))})},
        {"If over the else-part", Cat({ForA(0, ElseFirst(Get("a"), Says("else"), Says("then"))),
                                       ForA(1, ElseFirst(Get("a"), Says("else"), Says("then")))})},
        {"nested and chained conditions",
         Cat({SetInt("b", 1),
              ForA(0, Cat({Get("a"), Over(kIf, Cat({Get("b"), Over(kIf, Says("inner")), Says("outer")}))})),
              ForA(0, ElseFirst(Get("a"), ElseFirst(Get("b"), Says("neither"), Says("b")), Says("a")))})},
        {"&& and || chains",
         [&] {
             // (a && b) || c, traced, then tested.
             const ActionBytes chain = Cat({Get("a"), {0x4C}, {0x12}, Over(kIf, Cat({{0x17}, Get("b")})), {0x4C},
                                            Over(kIf, Cat({{0x17}, Get("c")})), {0x4C}, trace, Over(kIf, Says("false"))});
             return Cat({SetInt("b", 1), SetInt("c", 0), ForA(0, chain), ForA(1, chain)});
         }()},
        // A class as compilers write one: the constructor assigned through a register, whose
        // prototype another register keeps.
        {"assignment through a register chain",
         [&] {
             const ActionBytes store1 = ActionRecord(0x87, {1}), store2 = ActionRecord(0x87, {2});
             const ActionBytes read1 = ActionRecord(0x96, {0x04, 1}), read2 = ActionRecord(0x96, {0x04, 2});
             const ActionBytes self = Get("this");
             const ActionBytes constructor = Function(Cat({self, PushStr("k"), PushInt(4), {0x4F}}));
             const ActionBytes method = Function(Cat({self, PushStr("k"), {0x4E}, {0x3E}}));
             return Cat({Get("_global"), PushStr("Base"), constructor, store1, {0x4F}, read1, PushStr("prototype"),
                         {0x4E}, store2, {0x17}, read2, PushStr("get"), method, {0x4F}, PushStr("n"), PushInt(0),
                         Get("_global"), PushStr("Base"), {0x53}, {0x1D}, PushInt(0), Get("n"), PushStr("get"),
                         {0x52}, trace, read1, {0x44}, trace});
         }()},
        // switch (a) { case 1: trace("one"); break; case 2: trace("two"); default: trace("other"); }
        // with a in register 0, for a = 1 and a = 2.
        {"switch with its value in a register",
         [&] {
             const ActionBytes two = Says("two"), other = Says("other");
             const ActionBytes one = Cat({Says("one"), ActionRecord(0x99, {static_cast<uint8_t>(two.size() + other.size()), 0})});
             const ActionBytes second =
                 Cat({ActionRecord(0x96, {0x04, 0, 0x07, 2, 0, 0, 0}), {0x66},
                      ActionRecord(kIf, {static_cast<uint8_t>(one.size() + 5), 0})});
             const ActionBytes tests = Cat({Get("a"), ActionRecord(0x87, {0}), PushInt(1), {0x66},
                                            ActionRecord(kIf, {static_cast<uint8_t>(second.size() + 5), 0}), second,
                                            ActionRecord(0x99, {static_cast<uint8_t>(one.size() + two.size()), 0})});
             return Cat({ForA(1, Cat({tests, one, two, other})), ForA(2, Cat({tests, one, two, other}))});
         }()},
        {"CloneSprite", Cat({PushInt(3), PushStr("cl"), PushInt(2), Get("_root"), PushStr("createEmptyMovieClip"),
                             {0x52}, {0x17}, PushStr("cl"), PushStr("cl2"), PushInt(16389), {0x24}, PushInt(0),
                             Get("cl2"), PushStr("getDepth"), {0x52}, trace})},
    };
    return rows;
}

// A 200 x 100 movie at `version` whose one frame runs the action rows, each after a trace of its
// number, and holds an empty button.
std::vector<uint8_t> ActionsMovie(int version) {
    ActionBytes actions;
    for (size_t i = 0; i < ActionRows().size(); ++i)
        actions = Cat({actions, PushStr("row " + std::to_string(i)), {0x26}, ActionRows()[i].actions});
    actions = Cat({actions, PushStr(kDone), {0x26}, {0x07}, {0x00}});
    swf::SwfWriter w;
    w.Open(version);
    w.SetCompress(false);
    w.WriteHeader(200, 100, swf::Fixed8::FromWhole(12));
    w.WriteSetBackgroundColor(swf::Rgba{255, 255, 255, 255});
    // A button of no records, placed: it shows nothing and runs nothing.
    w.BeginTag(swf::TagCode::DefineButton);
    for (uint8_t b : {1, 0, 0}) w.WriteU8(b);
    w.EndTag(false);
    swf::PlaceObject button;
    button.depth = 1;
    button.characterId = 1;
    swf::WritePlaceObject2(w, button);
    w.BeginTag(swf::TagCode::DoAction);
    for (uint8_t b : actions) w.WriteU8(b);
    w.EndTag(false);
    w.WriteShowFrame();
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    return bytes ? *bytes : std::vector<uint8_t>{};
}

// The lines traced before the first row's number, then those of each of `count` rows (the row's
// number left out); a row the player never reached has none.
std::vector<std::vector<std::string>> ByRow(const std::vector<std::string>& traces, size_t count) {
    std::vector<std::vector<std::string>> rows(count + 1);
    size_t at = 0;
    for (const std::string& line : traces) {
        if (line.rfind("row ", 0) == 0) {
            at = std::min<size_t>(std::stoul(line.substr(4)) + 1, count);
            continue;
        }
        rows[at].push_back(line);
    }
    return rows;
}

// One failure for each row whose lines differ; `name` names row r.
template <typename Name>
void ExpectSameRows(const testing::PlayResult& before, const testing::PlayResult& after, size_t count, const Name& name,
                    const std::string& converted) {
    const auto want = ByRow(before.traces, count), got = ByRow(after.traces, count);
    bool same = true;
    for (size_t r = 0; r < want.size(); ++r) {
        if (got[r] == want[r]) continue;
        same = false;
        std::string lines;
        for (const auto& l : want[r]) lines += "\n  " + l;
        lines += "\nagain:";
        for (const auto& l : got[r]) lines += "\n  " + l;
        ADD_FAILURE() << (r == 0 ? std::string("(before the rows)") : name(r - 1)) << "\ntraced:" << lines;
    }
    EXPECT_EQ(after.opened, before.opened);
    if (!same) ADD_FAILURE() << "the converted script:\n" << converted;
}

// All rows in one frame script, each after a trace of its number.
std::string TableScript() {
    std::string script;
    for (size_t i = 0; i < std::size(kRows); ++i)
        script += "trace(\"row " + std::to_string(i) + "\");\r\n" + kRows[i] + "\r\n";
    return script + "trace(\"" + kDone + "\");";
}

std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A 200 x 100 movie at `version` of five frames; the first holds the script. Empty when the
// export failed.
std::vector<uint8_t> CompiledMovie(int version, const std::string& script) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    if (!doc.OnNewDocument()) return {};
    doc.SetUpDocument();
    doc.m_Settings.m_nMovieWidth = 200;
    doc.m_Settings.m_nMovieHeight = 100;
    doc.m_Settings.m_nFlashVersion = version;
    doc.GetKeyFrame(0)->m_nTweens = 0;
    // The third frame notes that it ran; the other later frames change nothing, so the import
    // holds the last two after it.
    for (int k = 1; k < 5; ++k) {
        CKeyFrame* kf = doc.AppendNewKeyFrame();
        kf->m_nTweens = 0;
        if (k != 2) continue;
        auto noted = MakeAction(ActionClass::ActionScripting);
        noted->SetText("ran = " + std::to_string(k + 1) + ";");
        kf->AddAction(std::move(noted));
    }
    // A static text of 11 letters in an embedded font.
    CFunMovie& movie = *doc.GetMainMovie();
    auto font = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1, 0, 1);
    CShapeFont* face = font.get();
    movie.AddShapeFont(std::move(font));
    const std::string words = "Hello world";
    SplitTextIntoLetters(movie, *face, words);
    auto text = std::make_unique<CShapeText>("t", words, face, 20, 0);
    CShapeText* raw = text.get();
    raw->SetLevel(static_cast<int>(movie.m_ShapeParents.size()));
    movie.AddShapeParent(std::move(text));
    auto state = std::make_unique<CTextByFrame>(raw, MakeRgb(0, 0, 0), MakeRgb(0, 0, 0), 1);
    const PointI o = doc.GetStageOffset();
    state->SetPosition({static_cast<float>(o.x + 10), static_cast<float>(o.y + 40)});
    std::unique_ptr<ShapeByFrame> shape = std::move(state);
    if (!doc.GetKeyFrame(0)->AddShapeNoUndo(shape, &doc)) return {};
    auto action = MakeAction(ActionClass::ActionScripting);
    action->SetText(script);
    doc.GetKeyFrame(0)->AddAction(std::move(action));
    const auto path = platform::PrivateTempFolder() / ("script-table-" + std::to_string(version) + ".swf");
    if (!doc.ExportSwfMovie(path.string(), true, true)) {
        ADD_FAILURE() << (host.Messages().empty() ? "" : host.Messages()[0].text);
        return {};
    }
    return ReadFile(path);
}

// The movie imported into a new document and published again at `version`; `scripts` gets the
// frame scripts the import made, for the messages.
std::vector<uint8_t> Republished(const std::vector<uint8_t>& original, int version, SwfMovieImportResult& imported,
                                 std::string& scripts) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    if (!doc.OnNewDocument()) return {};
    doc.SetUpDocument();
    doc.m_Settings.m_nFlashVersion = version;
    SwfMovieImportOptions options;
    options.useSwfSize = true;
    imported = ImportSwfMovie(original, *doc.GetMainMovie(), doc, options);
    for (int k = 0; k < doc.GetKeyFrameCount(); ++k)
        for (int a = 0; a < doc.GetKeyFrame(k)->GetActionCount(); ++a)
            if (const auto* action = dynamic_cast<const Action*>(doc.GetKeyFrame(k)->GetAction(a)))
                scripts += action->GetText() + "\r\n";
    const auto path = platform::PrivateTempFolder() / ("script-table-again-" + std::to_string(version) + ".swf");
    if (!doc.ExportSwfMovie(path.string(), true, true)) {
        ADD_FAILURE() << (host.Messages().empty() ? "" : host.Messages()[0].text);
        return {};
    }
    return ReadFile(path);
}

// Every row at SWF 6 and 8, the compiled scripts' and the action rows': the import reports no
// loss, and the published import traces the original's lines, row by row, and opens the same
// pages. All movies play in one run of the player.
TEST(ScriptRoundTripInThePlayer, ConvertedScriptsTraceWhatTheOriginalsTraced) {
    const std::string script = TableScript();
    const int versions[] = {6, 8};
    struct Movie {
        int version;
        bool compiled;  // the script table, else the action rows
        std::string converted;
    };
    std::vector<Movie> movies;
    std::vector<testing::PlayJob> jobs;
    testing::PlayOptions options;
    options.untilTrace = kDone;
    for (int version : versions) {
        for (bool compiled : {true, false}) {
            const std::string name = std::string(compiled ? "script-table-" : "action-rows-") + std::to_string(version);
            SCOPED_TRACE(name);
            const std::vector<uint8_t> original = compiled ? CompiledMovie(version, script) : ActionsMovie(version);
            ASSERT_FALSE(original.empty());
            Movie movie{version, compiled, {}};
            SwfMovieImportResult imported;
            const std::vector<uint8_t> again = Republished(original, version, imported, movie.converted);
            ASSERT_TRUE(imported.ok) << imported.error;
            for (const std::string& line : imported.report) ADD_FAILURE() << line;
            ASSERT_FALSE(again.empty());
            jobs.push_back({testing::SaveSwf(original, name), options});
            jobs.push_back({testing::SaveSwf(again, name + "-again"), options});
            movies.push_back(std::move(movie));
        }
    }
    const auto played = testing::PlaySwfs(jobs);
    for (size_t m = 0; m < movies.size(); ++m) {
        const Movie& movie = movies[m];
        SCOPED_TRACE(std::string(movie.compiled ? "script table" : "action rows") + " at SWF " +
                     std::to_string(movie.version));
        const testing::PlayResult& before = played[2 * m];
        const testing::PlayResult& after = played[2 * m + 1];
        ASSERT_TRUE(before.ran && after.ran) << before.runError << after.runError;
        ASSERT_TRUE(before.loaded && after.loaded);
        EXPECT_TRUE(before.errors.empty()) << before.errors.front();
        EXPECT_TRUE(after.errors.empty()) << after.errors.front();
        // The original runs the whole table.
        const size_t count = movie.compiled ? std::size(kRows) : ActionRows().size();
        ASSERT_TRUE(before.Traced(kDone));
        ASSERT_TRUE(before.Traced("row " + std::to_string(count - 1)));
        if (movie.compiled)
            ExpectSameRows(
                before, after, count, [](size_t r) { return std::string(kRows[r]); }, movie.converted);
        else
            ExpectSameRows(
                before, after, count, [](size_t r) { return std::string(ActionRows()[r].name); }, movie.converted);
    }
}

}  // namespace script_roundtrip
}  // namespace glim
