// Button and clip records, #include, and output that cannot be represented.

#include "script_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace glim::script::test {
namespace {

TEST(Records, ButtonConditionRecords) {
    TestDocument doc;
    AsButtonScriptCompiler unit(&doc);
    swf::ActionBuilder out(6);
    size_t last = 0;
    ASSERT_TRUE(unit.CompileButtonActions(
        "on (press, release) { play(); }\non (dragOver) { stop(); }\non (rollOver) { }", out, &last));
    // A record's size counts from its own size field: two bytes of size, two of conditions, then
    // the actions with their end byte, so play() gives 2 + 2 + 2 = 6. One event may stand for
    // several state changes: dragOver sets 0x80 and 0x20.
    EXPECT_EQ(out.Bytes(), (Bytes{0x06, 0x00, 0x0C, 0x00, 0x06, 0x00,  // press|release, size 6
                                  0x06, 0x00, 0xA0, 0x00, 0x07, 0x00,  // dragOver, size 6
                                  0x00, 0x00, 0x01, 0x00, 0x00}));     // rollOver, size left for the caller
    // Two records of six bytes come first, so the last one starts at offset 12, where its size is
    // still to be filled in if more records follow.
    EXPECT_EQ(last, 12u);
    // One handler: nothing patched.
    swf::ActionBuilder one(6);
    ASSERT_TRUE(unit.CompileButtonActions("on (dragOut) { }", one, &last));
    EXPECT_EQ(one.Bytes(), (Bytes{0x00, 0x00, 0x10, 0x01, 0x00}));
    // last still held 12 from the call above, so 0 shows that a single record sets it too.
    EXPECT_EQ(last, 0u);
}

TEST(Records, ClipActionRecords) {
    struct Case {
        const char* script;
        int version;
        Bytes expected;
        uint32_t all;
    };
    // Each record is flags, a 32-bit size and the actions; the flags take four bytes for version 6
    // and two for version 5. A key code stands before the actions and counts in the size, so
    // <Left> with stop() gives 1 + 1 + 1 = 3. The last value is the union of all flags: load 0x1
    // and enterFrame 0x2 give 0x3.
    const Case cases[] = {
        {"onClipEvent (load) { play(); } onClipEvent (enterFrame) { }",
         6,
         {0x01, 0, 0, 0, 0x02, 0, 0, 0, 0x06, 0x00, 0x02, 0, 0, 0, 0x01, 0, 0, 0, 0x00},
         0x3},
        {"onClipEvent (enterFrame) { }", 5, {0x02, 0x00, 0x01, 0, 0, 0, 0x00}, 0x2},
        {"on (press) { }", 6, {0x00, 0x04, 0, 0, 0x01, 0, 0, 0, 0x00}, 0x400},
        {"onClipEvent (keyPress \"<Left>\") { stop(); }",
         6,
         {0x00, 0x00, 0x02, 0x00, 0x03, 0, 0, 0, 0x01, 0x07, 0x00},
         0x20000},
        {"onClipEvent (keyPress \"a\", load) { }", 6, {0x01, 0x00, 0x02, 0x00, 0x02, 0, 0, 0, 'a', 0x00}, 0x20001},
    };
    for (const auto& c : cases) {
        TestDocument doc;
        AsClipScriptCompiler unit(&doc);
        swf::ActionBuilder out(c.version);
        uint32_t all = 0;
        ASSERT_TRUE(unit.CompileClipActions(c.script, out, &all)) << c.script;
        EXPECT_EQ(out.Bytes(), c.expected) << c.script;
        EXPECT_EQ(all, c.all) << c.script;
    }
    // Marks, and events SWF 5 cannot express.
    TestDocument doc;
    AsClipScriptCompiler unit(&doc);
    swf::ActionBuilder v6(6);
    ASSERT_TRUE(unit.CompileClipActions("onClipEvent (construct) { }", v6));
    EXPECT_TRUE(doc.UsesFlash7Script());
    swf::ActionBuilder v5(5);
    // press is 0x400 and would fit the two-byte flags of version 5, so the refusal goes by the
    // event and not by the width. The document is marked all the same, and nothing is written.
    EXPECT_FALSE(unit.CompileClipActions("on (press) { }", v5));
    EXPECT_EQ(doc.messages.back(), "Line 1: these clip events need Flash Player 6 or later");
    EXPECT_TRUE(doc.UsesFlash6Script());
    EXPECT_TRUE(v5.Bytes().empty());
    swf::ActionBuilder nested(6);
    EXPECT_FALSE(unit.CompileClipActions("onClipEvent (load) { onClipEvent (enterFrame) { } }", nested));
    EXPECT_EQ(doc.messages.back(), "Line 1: event handlers must stand at the top level of the script");
    EXPECT_FALSE(unit.CompileClipActions("onClipEvent (load, keyPress \"a\") { }", v5));
    EXPECT_EQ(doc.messages.back(), "Line 1: these clip events need Flash Player 6 or later");
}

std::string IncludeFolder() {
    // The fallback is a relative path, so without GLIM_TEST_DATA the tests must start in the
    // folder that holds tests/data.
    const char* base = std::getenv("GLIM_TEST_DATA");
    return std::string(base ? base : "tests/data") + "/script/include";
}

TEST(Records, IncludeResolvesInsideTheDocumentFolder) {
    TestDocument doc;
    doc.folder = IncludeFolder();
    AsScriptCompiler unit(&doc);
    swf::ActionBuilder out(6);
    // twice, y and z are not defined in this text, so w and z get their values only if the
    // included code runs. The second path reaches the compiler with two backslashes, which its
    // string escapes make one, and that one works as a folder separator.
    ASSERT_TRUE(unit.Compile("#include \"lib.as\"\nw = twice(y);\n#include \"sub\\\\inner.as\"", out))
        << (doc.messages.empty() ? "" : doc.messages[0]);
    static Bytes code;
    code = out.Bytes();
    avm1test::Vm vm(6);
    ASSERT_TRUE(vm.Run(code)) << vm.Error();
    EXPECT_EQ(vm.Text("w"), "4");
    EXPECT_EQ(vm.Text("z"), "3");
    EXPECT_EQ(vm.StackSize(), 0u);
}

TEST(Records, IncludeRefusals) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"#include \"/etc/passwd\"", "Line 1: #include: \"/etc/passwd\" must be a path inside the document's folder"},
        {"#include \"C:\\\\x.as\"", "Line 1: #include: \"C:\\x.as\" must be a path inside the document's folder"},
        {"x = 1;\n#include \"../outside.as\"",
         "Line 2: #include: \"../outside.as\" lies outside the document's folder"},
        {"#include \"sub/escape.as\"", "Line 1: #include: \"../lib.as\" lies outside the document's folder"},
        {"#include \"cycle_a.as\"", "Line 1: #include: \"cycle_a.as\" includes itself"},
        {"#include \"bad.as\"", "Line 2: expecting an expression or )"},
    };
    for (const auto& c : cases) {
        TestDocument doc;
        doc.folder = IncludeFolder();
        AsScriptCompiler unit(&doc);
        swf::ActionBuilder out(6);
        EXPECT_FALSE(unit.Compile(c.script, out)) << c.script;
        ASSERT_EQ(doc.messages.size(), 1u) << c.script;
        EXPECT_EQ(doc.messages[0], c.message) << c.script;
        // This holds even for the case where a good statement comes before the refused include.
        EXPECT_TRUE(out.Bytes().empty()) << c.script;
    }
    TestDocument missing;
    missing.folder = IncludeFolder();
    AsScriptCompiler unit(&missing);
    swf::ActionBuilder out(6);
    EXPECT_FALSE(unit.Compile("#include \"none.as\"", out));
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_EQ(missing.messages[0].rfind("Line 1: Could not open the file ", 0), 0u);
    // A folder is no script: it is refused like a missing file, not read as an empty one.
    for (const char* folder : {"#include \"sub\"", "#include \"sub/\""}) {
        TestDocument doc;
        doc.folder = IncludeFolder();
        AsScriptCompiler folderUnit(&doc);
        swf::ActionBuilder folderOut(6);
        EXPECT_FALSE(folderUnit.Compile(folder, folderOut)) << folder;
        ASSERT_EQ(doc.messages.size(), 1u) << folder;
        EXPECT_EQ(doc.messages[0].rfind("Line 1: Could not open the file ", 0), 0u) << doc.messages[0];
        EXPECT_NE(doc.messages[0].find("sub"), std::string::npos) << doc.messages[0];
    }
    // No folder is set here, which the compiler takes as a document not yet saved.
    TestDocument unsaved;
    AsScriptCompiler unit2(&unsaved);
    EXPECT_FALSE(unit2.Compile("#include \"lib.as\"", out));
    EXPECT_EQ(unsaved.messages.at(0), "Line 1: #include: save the document first; included files are found next to it");
}

TEST(Records, OutputThatCannotBeRepresentedIsACompileError) {
    // Jumps hold a signed 16-bit distance. 2500 assignments go past 32767 bytes and the 2000 in
    // the loop below do not, so one takes 14 to 16 bytes. The error names the line of the if that
    // needs the jump, not the end of its body.
    std::string bigIf = "x = 0;\nif (a) {\n";
    for (int i = 0; i < 2500; ++i) bigIf += "x = 1;\n";
    bigIf += "}";
    EXPECT_EQ(FirstError(bigIf), "Line 2: code too long: a jump spans more than 32767 bytes");

    // There is no jump here, so the limit is the function's unsigned 16-bit code size: 5000
    // assignments of at least 14 bytes make 70000 or more.
    std::string bigFunction = "function f() {\n";
    for (int i = 0; i < 5000; ++i) bigFunction += "x = 1;\n";
    bigFunction += "}";
    EXPECT_EQ(FirstError(bigFunction), "Line 1: code too long: a block holds more than 65535 bytes");

    EXPECT_EQ(FirstError("y = 1;\nx = '" + std::string(70000, 'a') + "';"),
              "Line 2: string too long: a pushed value holds more than 65535 bytes");

    std::string manyStrings = "v = v;\n";
    for (int i = 0; i < 3000; ++i) manyStrings += "s" + std::to_string(i) + "_abcdefghijklmnopqrstuvwxyz = 1;\n";
    EXPECT_EQ(FirstError(manyStrings), "Line 1: too many strings: the constant pool holds more than 65535 bytes");

    // The same size of code in a loop that stays within range compiles.
    std::string fits = "while (a) {\n";
    for (int i = 0; i < 2000; ++i) fits += "x = 1;\n";
    // A loop jumps forward past its body and back again, so both directions have to stay in range.
    EXPECT_EQ(FirstError(fits + "}"), "");
}

}  // namespace
}  // namespace glim::script::test
