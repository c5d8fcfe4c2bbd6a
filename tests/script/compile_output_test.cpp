// Long scripts compile to the same bytes whatever the compiler does with its memory on the way:
// each script of the table spans many blocks of the node arena (functions declared between
// statements, nested function literals, an array literal large enough to get a block of its own,
// an init-clip part, a script that repeats no string) and its output is checked against the
// length and FNV-1a digest it had when the table was written. A second compile in the same
// process, on the memory the first one left, gives the same bytes again.

#include "script_test_support.h"

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
}  // namespace glim::script::test
