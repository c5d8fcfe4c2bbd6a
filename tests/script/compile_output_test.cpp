// Long scripts compile to the same bytes whatever the compiler does with its memory on the way:
// each script of the table spans many blocks of the node arena (functions declared between
// statements, nested function literals, an array literal large enough to get a block of its own,
// an init-clip part, a script that repeats no string) and its output is checked against the
// length and FNV-1a digest it had when the table was written. A second compile in the same
// process, on the memory the first one left, gives the same bytes again. Scripts this long are
// compiled without holding their whole tree; the same scripts compiled both ways, and short ones
// made to take the long scripts' way, give the same bytes and messages.

#include "script_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

namespace glim::script::test {
namespace {

uint64_t Digest(const Bytes& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

// Statements of every common kind with top-level functions among them, as a movie's script has.
std::string MixedScript(int lines) {
    std::string s;
    for (int i = 0; i < lines; ++i) {
        const std::string n = std::to_string(i % 300);
        switch (i % 9) {
            case 0:
                s += "var v" + n + " = " + std::to_string(i) + " * 2 + 1;\n";
                break;
            case 1:
                s += "if (v" + n + " > 10) { total += v" + n + "; } else { total -= 1; }\n";
                break;
            case 2:
                s += "for (var k = 0; k < 4; k++) { arr[k] = k * 3; if (k == 2) break; }\n";
                break;
            case 3:
                s += "name = \"item\" + " + std::to_string(i) + ";\n";
                break;
            case 4:
                s += "_root.clip" + std::to_string(i % 50) + "._x = total % 550;\n";
                break;
            case 5:
                s += "function f" + n + "(a, b) { var g = function (c) { return c * " + std::to_string(i) +
                     "; }; return g(a) + b; }\n";
                break;
            case 6:
                s += "switch (v" + n + ") { case 1: gotoAndPlay(2); break; default: stop(); }\n";
                break;
            case 7:
                s += "while (x" + n + " < 3) { x" + n + "++; }\n";
                break;
            default:
                s += "obj.count = Math.max(obj.count, " + std::to_string(i) + ");\n";
                break;
        }
    }
    return s;
}

// An array literal of `count` numbers: its element list is larger than a quarter of a block.
std::string LargeArray(int count) {
    std::string s = "big = [";
    for (int i = 0; i < count; ++i) s += (i ? "," : "") + std::to_string(i % 1000);
    return s + "];\n";
}

// Every statement pushes strings met only once, so the pool is not written.
std::string NoRepeatedString(int lines) {
    std::string s;
    for (int i = 0; i < lines; ++i) s += "a" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    return s;
}

TEST(CompileOutput, LongScriptsKeepTheirBytes) {
    struct Case {
        const char* name;
        std::string script;
        int version;
        bool direct;
        size_t size;
        uint64_t digest;
    };
    const std::string mixed = MixedScript(20000);
    const Case cases[] = {
        {"mixed, pooled", mixed, 6, false, 1069738, 0x8d3fd458a9db7646ull},
        {"mixed, SWF 7", mixed, 7, false, 1069738, 0xcf66b6639d46f8a6ull},
        {"mixed, direct actions", mixed, 6, true, 1288591, 0xec6818236040a581ull},
        {"functions after a large array", MixedScript(6000) + LargeArray(70000) + MixedScript(6000), 6, false, 1202097,
         0xc59edd8858270222ull},
        {"no repeated string", NoRepeatedString(30000), 6, false, 588890, 0xb41b174f3d92d895ull},
        {"init clip among statements",
         MixedScript(3000) + "#initclip 2\n" + MixedScript(3000) + "#endinitclip\n" + MixedScript(3000), 6, false,
         321675, 0x0939208b6c6cb92aull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes first = c.direct ? CompileDirect(c.script, c.version) : CompilePooled(c.script, c.version);
        ASSERT_NE(first, (Bytes{0xEE, 0xEE}));
        EXPECT_EQ(first.size(), c.size);
        EXPECT_EQ(Digest(first), c.digest);
        const Bytes again = c.direct ? CompileDirect(c.script, c.version) : CompilePooled(c.script, c.version);
        EXPECT_EQ(again, first);
    }
}

// A long script whose code cannot be written after much of its tree was given up: the error is the
// one its first failing line gives, as for a short script.
TEST(CompileOutput, FailuresAfterTheTreeWasGivenUp) {
    const std::string lead = MixedScript(9000);  // 9,000 lines, the pool in use from the second
    std::string bigIf = "if (a) {\n";
    for (int i = 0; i < 2500; ++i) bigIf += "x = 1;\n";
    bigIf += "}\n";
    std::string bigFunction = "function big() {\n";
    for (int i = 0; i < 5000; ++i) bigFunction += "x = 1;\n";
    bigFunction += "}\n";
    const std::string jump = "Line 9001: code too long: a jump spans more than 32767 bytes";
    const std::string block = "Line 9001: code too long: a block holds more than 65535 bytes";
    struct Case {
        std::string script;
        bool direct;
        std::string error;
    };
    const Case cases[] = {
        {lead + bigIf, false, jump},
        {lead + bigIf, true, jump},
        {lead + bigFunction + lead, false, block},
        {lead + bigFunction + lead, true, block},
    };
    for (const Case& c : cases) {
        TestDocument doc;
        AsScriptCompiler unit(&doc);
        swf::ActionBuilder out(6);
        out.SetDirectActions(c.direct);
        EXPECT_FALSE(unit.Compile(c.script, out));
        EXPECT_EQ(doc.messages, std::vector<std::string>{c.error}) << (c.direct ? "direct" : "pooled");
        EXPECT_TRUE(out.Bytes().empty());
        EXPECT_FALSE(out.Failed());
    }
}

// A long frame script is never held whole: its top-level functions, which a quick look at the
// text finds, are written first, and then each statement as it is parsed; a short one is parsed
// whole first. Each script of the table is compiled both ways, so that the streamed compile meets
// every turn a script can take, the look's wrong guesses among them: the bytes, the messages, the
// document's marks and the result are those of the whole parse.
TEST(CompileOutput, AStreamedCompileGivesWhatAWholeParseGives) {
    struct Case {
        const char* name;
        std::string script;
        bool direct = false;
    };
    const std::string mixed = MixedScript(200);
    std::string longIf = "if (a) {\n";
    for (int i = 0; i < 2500; ++i) longIf += "x = 1;\n";
    longIf += "}\n";
    const Case cases[] = {
        {"functions among statements", mixed},
        {"functions only", "function a(x) { return x; }\nfunction b(y) { return a(y) + 1; }\n"},
        {"statements only", "a = 1; b = a + 1; name = \"x\"; other = \"x\";\n"},
        {"a function after every statement", "x = \"s\"; y = \"s\";\nfunction late() { return x + y; }\n"},
        {"functions over several lines, CR LF",
         "x = \"s\";\r\nfunction f(a,\r\n b)\r\n{\r\n  return a\r\n + b;\r\n}\r\ny = f(1, 2) + \"s\";\r\nfunction g() "
         "{ "
         "return y; } z = g();\r\n"},
        {"braces in strings and comments",
         "s = \"}{\"; // function fake() {\nfunction f() { return \"}\" + '{'; /* } function g() { */ }\nt = s + "
         "\"}{\";\n"},
        {"a named function expression among statements",
         "var h = function named() { return 1; }; x = \"s\"; y = \"s\";\nfunction f() { return h(); }\n"},
        {"a function in capitals", "x = \"s\"; y = \"s\";\nFUNCTION Up(a) { return a; }\nz = Up(1);\n"},
        {"a function in a block", "x = \"s\"; if (x) { function inner() { return 1; } } y = \"s\";\n"},
        {"a regular expression holding a brace", "x = \"s\"; r = /[{]/; y = \"s\";\nfunction f() { return r; }\n"},
        {"no repeated string", NoRepeatedString(50)},
        {"no repeated string before a function", NoRepeatedString(20) + "function f() { return 1; }\n"},
        {"a parse error among statements", mixed + "if (a > ) { b = 1; }\n" + mixed},
        {"a parse error in a function", mixed + "function bad(a) { return a + ; }\n" + mixed},
        {"a parse error in an unclosed function", mixed + "function bad( { }\n"},
        {"a lexical error after the functions", mixed + "s = \"unterminated;\n"},
        {"an include", "a = \"s\"; b = \"s\";\n#include \"missing_file.as\"\nfunction f() { return a; }\n"},
        {"an init clip part", mixed + "#initclip\nfunction g() { return 2; }\ny = \"t\";\n#endinitclip\n" + mixed},
        {"the player 6 words", "myColor = new Color(this); t = getTimer(); t = getTimer();\n"},
        {"a jump too long in a late statement", mixed + longIf},
        {"a jump too long in a function", mixed + "function big() {\n" + longIf + "}\n" + mixed},
        {"direct actions", mixed, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        struct Result {
            bool ok;
            Bytes bytes;
            std::vector<std::string> messages;
            bool flash6, flash7;
        };
        auto compile = [&c](size_t streamedBytes) {
            TestDocument doc;
            doc.folder = "/nonexistent";
            AsScriptCompiler unit(&doc);
            unit.SetStreamedScriptBytes(streamedBytes);
            swf::ActionBuilder out(6);
            out.SetDirectActions(c.direct);
            const bool ok = unit.Compile(c.script, out);
            return Result{ok, out.Bytes(), doc.messages, doc.UsesFlash6Script(), doc.UsesFlash7Script()};
        };
        const Result whole = compile(c.script.size() + 1);
        const Result streamed = compile(0);
        EXPECT_EQ(streamed.bytes, whole.bytes);
        EXPECT_EQ(streamed.messages, whole.messages);
        // The result, and the player 6 and 7 marks the script gave the document.
        EXPECT_EQ(std::tie(streamed.ok, streamed.flash6, streamed.flash7),
                  std::tie(whole.ok, whole.flash6, whole.flash7));
    }
}

// A long script's compile holds one statement's tree at a time: no chunk of a huge page's size
// (the arena's largest) is mapped for a script whose whole tree would take several.
TEST(CompileOutput, AStreamedCompileHoldsNoWholeTree) {
    const std::string script = MixedScript(20000);
    ASSERT_GE(script.size(), AsCompileUnit::kStreamedScriptBytes);
    AsNodeArena::ReleaseSpareChunks();
    const size_t before = AsNodeArena::MappedBytes();
    AsNodeArena::ResetMappedPeak();
    TestDocument doc;
    AsScriptCompiler unit(&doc);
    swf::ActionBuilder out(6);
    ASSERT_TRUE(unit.Compile(script, out));
    EXPECT_EQ(AsNodeArena::MappedPeak(), before);
}

}  // namespace
}  // namespace glim::script::test
