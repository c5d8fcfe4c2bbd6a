// The compiler front end under fuzzing. LLVMFuzzerTestOneInput is the libFuzzer
// entry (build this file with -fsanitize=fuzzer and -DGLIM_FUZZER_BUILD, see
// the notes of the script folder); in the test program a smoke run feeds it
// token soup and the saved inputs of tests/data/script/fuzz.

#include "script/compile_unit.h"
#include "script/syntax_display.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

// Most inputs are malformed, so messages are dropped instead of collected.
class QuietDocument : public glim::script::AsScriptDocument {
public:
    void ShowMessage(const std::string&) override {}
    std::string GetFolder() const override { return "/nonexistent-folder-for-fuzzing"; }
};

}  // namespace

// No result is checked: an input passes if it gets through without a crash or a sanitizer report.
// The data has no terminating zero, so its length must always come from size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace glim::script;
    // Without this an empty input would read data[0] out of bounds, and size - 1 would wrap to a
    // huge length.
    if (size == 0) return 0;
    // The first byte picks the front end and the SWF version.
    const int mode = data[0] % 3;
    // The version runs from 5 to 8 and is independent of the mode. A first byte of 7 gives mode 7
    // % 3 = 1 and version 5 + (7 / 3) % 4 = 7.
    const int version = 5 + (data[0] / 3) % 4;
    // Pointer and length keep zero bytes inside the script. An input of one byte gives an empty
    // script.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    QuietDocument doc;
    glim::swf::ActionBuilder out(version);
    // The dumps and the evaluation run whether or not Compile succeeded, so they must cope with
    // what a failed parse leaves. The second Compile then reuses the same unit, this time with
    // direct actions.
    if (mode == 0) {
        AsScriptCompiler unit(&doc);
        unit.Compile(text, out);
        // The trees themselves are not looked at; building them is what walks the parsed nodes.
        AsTreeItem statements = DumpStatements(unit);
        AsTreeItem functions = DumpFunctions(unit);
        AsNamedValues env;
        unit.Evaluate(env);
        glim::swf::ActionBuilder direct(version);
        direct.SetDirectActions(true);
        unit.Compile(text, direct);
    } else if (mode == 1) {
        AsButtonScriptCompiler unit(&doc);
        unit.CompileButtonActions(text, out);
    } else {
        AsClipScriptCompiler unit(&doc);
        unit.CompileClipActions(text, out);
    }
    return 0;
}

#ifndef GLIM_FUZZER_BUILD

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST(FrontEndFuzz, SmokeRunFindsNoCrash) {
    const char* pieces[] = {"x",          "=",           "(",
                            ")",          "{",           "}",
                            "[",          "]",           ";",
                            ",",          ".",           ":",
                            "?",          "+",           "++",
                            "-",          "'s'",         "1",
                            "1.5",        "if",          "else",
                            "for",        "in",          "var",
                            "function",   "return",      "switch",
                            "case",       "default",     "try",
                            "catch",      "finally",     "throw",
                            "with",       "on",          "onClipEvent",
                            "#include",   "#initclip",   "#endinitclip",
                            "new",        "delete",      "typeof",
                            "/",          "&&",          "||",
                            "telltarget", "break",       "continue",
                            "do",         "while",       "\n",
                            "play",       "gotoAndPlay", "Math",
                            "keyPress",   "press",       "load",
                            "'<Left>'",   "_x",          "+=",
                            "===",        "void",        "~",
                            "this"};
    // The fixed seed makes each run build the same 600 inputs, so a failing round can be repeated.
    uint32_t seed = 12345;
    for (int round = 0; round < 600; ++round) {
        // The selector byte comes from bits 16 to 23 of the seed. In the first round 12345 >> 16
        // is 0, so mode 0 and version 5 are used, with 12345 % 60 = 45 tokens.
        std::string input(1, static_cast<char>(seed >> 16));
        int n = static_cast<int>(seed % 60);
        for (int i = 0; i < n; ++i) {
            // Unsigned arithmetic wraps at 32 bits by definition. The low bits of such a generator
            // repeat after short periods, so the index is taken from the seed shifted by 8.
            seed = seed * 1103515245u + 12345u;
            input += pieces[(seed >> 8) % std::size(pieces)];
            input += ' ';
        }
        // This step is needed for rounds with n = 0: the inner loop does not run then, and with an
        // unchanged seed all later rounds would repeat the same empty input.
        seed = seed * 1103515245u + 12345u;
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    }
    const char* base = std::getenv("GLIM_TEST_DATA");
    // The fallback path is relative, so without the variable the test depends on the directory it
    // is started from.
    std::filesystem::path corpus = std::filesystem::path(base ? base : "tests/data") / "script" / "fuzz";
    int files = 0;
    // The iterator throws if the folder is missing, which fails the test.
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++files;
    }
    // An empty folder would otherwise pass without a single saved input having been tried.
    EXPECT_GT(files, 0);
}

}  // namespace

#endif
