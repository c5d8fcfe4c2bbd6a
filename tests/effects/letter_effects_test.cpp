/*
 * Drives the letter effects along the paths their settings take. In one, BuildParameterList turns
 * the fields into rows, the rows may be edited, and ReadValuesFromHolder brings them back, snapped
 * to the choices offered. In another, the fields are written as document tokens and read again. In
 * the last, they become a script block that WriteLetterSetupScript joins to an engine file, and
 * the result goes through the script compiler. The engine kind is set before that call because it
 * decides the set-up line, and kind 2 scripts get the engine library added afterwards.
 */
#include "effects/letter/by_char.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "effects/letter/engine_scripts.h"
#include "effects/letter/float_to_center.h"
#include "effects/letter/letter_table.h"
#include "formats/fun/fun_reader.h"
#include "model/effect/param_holder.h"
#include "script/avm1/action_builder.h"
#include "script/compile_unit.h"
#include "script/script_document.h"
#include "support/temp_folder.h"
#include "support/test_doc.h"

using namespace glim;
using script::AsScriptCompiler;
using script::AsScriptDocument;

namespace {

const std::filesystem::path kData = std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "data";

// Compiles a frame script as the export does; the compiler's error on failure.
class ScriptDoc : public AsScriptDocument {
public:
    // Messages are dropped here, since CompileError takes the error text and line from the
    // compiler itself.
    void ShowMessage(const std::string&) override {}
};

// An empty result means success, and that takes both a true return and some bytes: a script that
// compiles to nothing is reported as a failure, so an empty engine file cannot pass unnoticed.
std::string CompileError(const std::string& script, int version) {
    ScriptDoc doc;
    AsScriptCompiler unit(&doc);
    swf::ActionBuilder out(version);
    if (unit.Compile(script, out) && !out.Bytes().empty()) return {};
    if (unit.ErrorText().empty()) return "nothing compiled";
    std::size_t at = 0;
    for (int l = 1; l < unit.ErrorLine() && at != std::string::npos; ++l) at = script.find('\n', at) + 1;
    return unit.ErrorText() + " at line " + std::to_string(unit.ErrorLine()) + ": " +
           script.substr(at, script.find('\n', at) - at);
}

TEST(LetterEffects, SpinRecordsRowsAndBlock) {
    CSpinAS spin;
    EXPECT_EQ(spin.m_Name, "Spin");
    EXPECT_EQ(spin.m_CommandId, 33118);
    std::string block;
    // The 4 leaves no trace in Spin's block; Float to Center writes the same argument as its
    // padding line.
    spin.WriteParameterScript(block, 4);
    EXPECT_EQ(block,
              "\r\nspeed = -0.5;\r\nnumCir = 1;\r\naxis = \"v\";\r\nrandom = 0;\r\nreverse = 0;\r\nloop = 1;\r\n"
              "loopDelay = 0;\r\nwaitCharEnd = 0;\r\ndelay = 0;\r\n");
    test::TestDoc doc;
    FunWriter out(doc);
    spin.WriteTokens(out, 0);
    // The token order is not the script's: the axis comes after the loop delay here, but third in
    // the block. The leading $spms$ is written by WriteTokens, while ReadTokens is handed text
    // that starts at $sp$.
    EXPECT_EQ(out.Text(),
              "$spms$\r\n$sp$\r\n-0.5\r\n$nc$\r\n1\r\n$ra$\r\n0\r\n$re$\r\n0\r\n$lo$\r\n1\r\n$ld$\r\n0\r\n$ax$\r\nv\r\n"
              "$wc$\r\n0\r\n$de$\r\n0\r\n");

    // An axis from a document cannot close its string literal.
    spin.axis = "v\"; stop(); //";
    block.clear();
    spin.WriteParameterScript(block, 4);
    EXPECT_NE(block.find("axis = \"v\\\"; stop(); //\";"), std::string::npos);

    // Rows and read-back: speeds between the choices come back as the choice.
    struct Case {
        float speed, back;
    };
    // A speed between two choices comes back as the one nearer zero, so -0.6 gives -0.5 rather
    // than -0.7. Beyond the ends it is held at the nearest choice: 0 gives -0.1 and -5 gives -0.9.
    for (const Case c : {Case{-0.6f, -0.5f}, {-0.8f, -0.7f}, {-0.2f, -0.1f}, {0.0f, -0.1f}, {-5.0f, -0.9f}}) {
        CSpinAS s;
        s.speed = c.speed;
        // The two flags do not survive together: with both set, random is kept and reverse comes
        // back as 0.
        s.random = s.reverse = 1;
        // The comparison is case-sensitive, so "V" is not taken for "v" and reads back as "h".
        s.axis = "V";
        s.BuildParameterList();
        ASSERT_EQ(s.GetParameterCount(), 8);
        ParameterRows rows(s.Parameters());
        EXPECT_EQ(s.ReadValuesFromHolder(rows), 1);
        EXPECT_EQ(s.speed, c.back) << c.speed;
        EXPECT_EQ(s.reverse, 0);
        EXPECT_EQ(s.random, 1);
        EXPECT_EQ(s.axis, "h");
    }
    CSpinAS source;
    source.numCir = 4;
    // The clone has to carry the initial wait as well as the effect's own fields.
    source.SetInitialWait(9);
    auto copy = source.Clone();
    EXPECT_EQ(static_cast<CSpinAS*>(copy.get())->numCir, 4);
    EXPECT_EQ(static_cast<CSpinAS*>(copy.get())->GetInitialWait(), 9);
}

TEST(LetterEffects, SpinFreshRowsPreselectTheDefaults) {
    CSpinAS spin;
    spin.BuildParameterList();
    ParameterRows rows(spin.Parameters());
    struct Row {
        int label;
        const char* shown;  // the selected choice's text, or the integer's text
    };
    const Row expected[] = {{2898, "medium"},      {2899, "vertical"}, {2901, "1"},   {2900, "left to right"},
                            {2902, "all at once"}, {2905, "0"},        {2903, "yes"}, {2904, "0"}};
    // Fatal, because the loop runs over the rows and would index past the expected table if there
    // were more of them.
    ASSERT_EQ(rows.Rows().size(), std::size(expected));
    for (std::size_t i = 0; i < rows.Rows().size(); ++i) {
        const ParameterRows::Row& r = rows.Rows()[i];
        EXPECT_EQ(r.labelId, expected[i].label) << i;
        // Declared inside the loop, so a row that yields no text cannot pass with the text of the
        // row before.
        std::string text;
        rows.GetParamText(r.labelId, &text);
        EXPECT_EQ(text, expected[i].shown) << i;
    }
    // Building again appends a second set.
    spin.BuildParameterList();
    EXPECT_EQ(spin.GetParameterCount(), 16);
}

TEST(LetterEffects, SpinReadBackKeepsFieldsWithoutRows) {
    // A holder with rows, none of them the effect's: every field keeps its value.
    CSpinAS spin;
    // A loop of 1 is also the default, but it would show a missing row being read as 0. The four
    // values after it differ from the defaults, so they would show a reset as well.
    spin.loop = 1;
    spin.waitCharEnd = 1;
    spin.reverse = 1;
    spin.speed = -0.9f;
    spin.numCir = 7;
    ParameterList other;
    other.push_back(std::make_unique<CIntegerParm>(4242));
    other.back()->SetIntValue(3);
    ParameterRows rows(other);
    // The result is 1 even though no row matched, so it does not tell whether anything was taken
    // over.
    EXPECT_EQ(spin.ReadValuesFromHolder(rows), 1);
    EXPECT_EQ(spin.loop, 1);
    EXPECT_EQ(spin.waitCharEnd, 1);
    EXPECT_EQ(spin.reverse, 1);
    EXPECT_EQ(spin.speed, -0.9f);
    EXPECT_EQ(spin.numCir, 7);
    EXPECT_EQ(spin.axis, "v");
}

TEST(LetterEffects, SpinDocumentFailureAndUnreadableNumbers) {
    auto read = [](const std::string& text, CSpinAS& spin, std::vector<std::string>& messages) {
        test::TestDoc doc;
        int result = 0;
        {
            // The reader lives in its own block and is gone before the messages are copied, so
            // whatever it reported in its lifetime is included. The copy is needed because the
            // document ends with the lambda.
            FunReader in(text, doc);
            result = spin.ReadTokens(in);
        }
        messages = doc.messages;
        return result;
    };
    std::vector<std::string> messages;
    CSpinAS wrong;
    // A missing first tag stops the reading with 0 and one message, and the 4 after $nc$ never
    // reaches numCir.
    EXPECT_EQ(read("$nc$\r\n4\r\n", wrong, messages), 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "expected $sp$ in CSpinAS");
    CSpinAS fresh;
    EXPECT_EQ(wrong.speed, fresh.speed);
    EXPECT_EQ(wrong.numCir, fresh.numCir);
    EXPECT_EQ(wrong.axis, fresh.axis);
    EXPECT_EQ(wrong.loop, fresh.loop);

    CSpinAS letters;
    // Unlike a missing tag, an unreadable number is no failure: "fast" becomes 0, replacing the
    // default of -0.5 without a message, and the tokens after it are still read.
    EXPECT_EQ(read("$sp$\r\nfast\r\n$nc$\r\n2\r\n$ra$\r\n0\r\n$re$\r\n0\r\n$lo$\r\n1\r\n$ld$\r\n0\r\n"
                   "$ax$\r\nh\r\n$wc$\r\n0\r\n$de$\r\n0\r\n",
                   letters, messages),
              1);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(letters.speed, 0.0f);
    EXPECT_EQ(letters.numCir, 2);
    EXPECT_EQ(letters.axis, "h");
}

TEST(LetterEffects, FloatToCenterRowsBlockAndOlderDocuments) {
    CFloatToCenterAS e;
    EXPECT_EQ(e.m_Name, "Float to Center");
    std::string shortName;
    e.GetShortName(shortName);
    EXPECT_EQ(shortName, "float to center");
    std::string block;
    e.WriteParameterScript(block, 8);
    // The two blanks before 0.50 are intended: the number is written five characters wide, and its
    // row shows the same leading blank.
    EXPECT_EQ(block,
              "\r\n$padding = 8;\r\nout_effect = 1;\r\nlastsubframe = 12;\r\nsub_delay = 5;\r\nsub_order = 0;\r\n"
              "glow_delay = 2;\r\nglow_factor =  0.50;\r\nloop_delay = -1;\r\n");

    // A new effect shows no loop with a pause of 18; values between choices, or outside the
    // directions, come back as the choice shown.
    e.lastsubframe = 8;
    // Reading back changes fields whose rows nobody touched: lastsubframe goes from 8 to 12, and
    // sub_order from 15 to 0.
    e.sub_order = 15;
    e.BuildParameterList();
    ASSERT_EQ(e.GetParameterCount(), 9);
    ParameterRows rows(e.Parameters());
    // loop_delay is spread over two rows. Its -1 shows as index 0 here and as 18 in the pause row;
    // once the index is set to 1, that 18 becomes the loop_delay read back.
    EXPECT_EQ(rows.Find(2903)->index, 0);
    EXPECT_EQ(rows.Find(2996)->text, "18");
    EXPECT_EQ(rows.Find(2995)->text, " 0.50");
    EXPECT_EQ(rows.Find(2991)->index, 2);
    EXPECT_EQ(rows.Find(2993)->index, 0);
    ASSERT_TRUE(rows.SetText(3282, "7"));
    // A decimal comma is accepted as well as a point.
    ASSERT_TRUE(rows.SetText(2995, "0,75"));
    ASSERT_TRUE(rows.SetIndex(2903, 1));
    EXPECT_EQ(e.ReadValuesFromHolder(rows), 1);
    EXPECT_EQ(e.GetInitialWait(), 7);
    EXPECT_EQ(e.lastsubframe, 12);
    EXPECT_EQ(e.sub_order, 0);
    EXPECT_FLOAT_EQ(e.glow_factor, 0.75f);
    EXPECT_EQ(e.loop_delay, 18);
    auto copy = e.Clone();
    EXPECT_EQ(static_cast<CFloatToCenterAS*>(copy.get())->loop_delay, 18);
    EXPECT_EQ(static_cast<CFloatToCenterAS*>(copy.get())->GetInitialWait(), 7);

    // Documents before version 56 carry no pause: it keeps its value.
    test::TestDoc older(55);
    FunReader in("$oe$\r\n0\r\n$lsf$\r\n4\r\n$sd$\r\n1\r\n$so$\r\n2\r\n$gd$\r\n0\r\n$gf$\r\n0.1\r\n$ld$\r\n5\r\n",
                 older);
    CFloatToCenterAS read;
    EXPECT_EQ(read.ReadTokens(in), 1);
    EXPECT_EQ(read.GetInitialWait(), 0);
    EXPECT_EQ(read.lastsubframe, 4);
    EXPECT_EQ(read.loop_delay, 5);
}

TEST(LetterEffects, SetUpScriptAndEngineFiles) {
    EXPECT_EQ(LetterCount({true, "A B\r\nC"}), 3);
    // The three bytes are the UTF-8 form of the ideographic space U+3000, which is left out like a
    // plain one. The literal is split because B is a hex digit and would otherwise be read as part
    // of the last escape.
    EXPECT_EQ(LetterCount({true,
                           "A\xE3\x80\x80"
                           "B"}),
              2);
    EXPECT_EQ(LetterCount({false, ""}), 1);
    // Only spaces and line ends are left out: a tab or another control character counts.
    for (const auto& [text, count] : {std::pair{"A\tB", 3}, {"A\aB\bC", 5}, {"\v\f", 2}, {"\r\n \n", 0}})
        EXPECT_EQ(LetterCount({true, text}), count) << text;

    glim::test::TempFolder folder;
    std::filesystem::create_directories(folder.Path() / "Motion Scripts/Spin");
    std::ofstream(folder.Path() / "Motion Scripts/Spin/effect2.txt") << "two\r\n";
    CSpinAS spin;
    EXPECT_EQ(spin.LocateEngineScript(folder.Path()), 2);
    // Both engine files now exist and the answer changes from 2 to 1, so effect.txt wins over
    // effect2.txt. Binary mode keeps the line ends exactly as written, which the check for a
    // doubled carriage return relies on.
    std::ofstream(folder.Path() / "Motion Scripts/Spin/effect.txt", std::ios::binary) << "a = 1;\r\nb = 2;";
    EXPECT_EQ(spin.LocateEngineScript(folder.Path()), 1);
    EXPECT_EQ(spin.LocateEngineScript(folder.Path() / "none"), 0);

    std::vector<std::string> messages;
    auto sink = [&](const std::string& m) { messages.push_back(m); };
    spin.SetEngineKind(1);
    std::string script;
    const auto engine = folder.Path() / "Motion Scripts/Spin/effect.txt";
    ASSERT_TRUE(spin.WriteLetterSetupScript(engine, engine, {true, "AB"}, script, 4, sink));
    // rfind with position 0 matches only at the start, so this is a prefix test. Kind 1 opens with
    // the letter count, 2 for "AB"; kind 2 opens with the initial wait instead.
    EXPECT_EQ(script.rfind("numChar = 2\r\nspeed = -0.5;", 0), 0u);
    EXPECT_NE(script.find("delay = 0;\r\n\r\na = 1;\r\nb = 2;"), std::string::npos);
    EXPECT_EQ(script.find("\r\r"), std::string::npos);

    spin.SetEngineKind(2);
    spin.SetInitialWait(12);
    script.clear();
    // Neither file exists, and the one message names the second path. The set-up line and block
    // are already in the script when the call returns false, so a caller must check the result and
    // not the text.
    EXPECT_FALSE(
        spin.WriteLetterSetupScript(folder.Path() / "x.txt", folder.Path() / "y.txt", {true, "AB"}, script, 4, sink));
    EXPECT_EQ(script.rfind("initial_wait = 12\r\nspeed", 0), 0u);
    EXPECT_EQ(messages, (std::vector<std::string>{"Could not open the file " + (folder.Path() / "y.txt").string()}));
}

TEST(LetterEffects, EveryScriptOfBothEnginesCompiles) {
    // The spin engine after its set-up line and block.
    CSpinAS spin;
    spin.SetEngineKind(1);
    std::string script;
    const auto spinEngine = kData / "Motion Scripts/Spin/effect.txt";
    ASSERT_TRUE(spin.WriteLetterSetupScript(spinEngine, spinEngine, {true, "Hello"}, script, 4, nullptr));
    EXPECT_EQ(CompileError(script, 6), "");
    for (int frame : {2, 3, 5, 7}) EXPECT_EQ(CompileError(OuterFrameScript(frame), 6), "") << frame;
    for (int frame : {2, 3, 4, 5}) EXPECT_EQ(CompileError(LetterFrameScript(frame), 6), "") << frame;

    // The frame-based engine with a frame-based block and the library.
    CFloatToCenterAS floating;
    floating.SetEngineKind(2);
    std::string frameBased;
    const auto floatEngine = kData / "Motion Scripts/Float to Center/effect2.txt";
    ASSERT_TRUE(floating.WriteLetterSetupScript(floatEngine, floatEngine, {true, "Hello"}, frameBased, 4, nullptr));
    // Added after the engine, and before compiling, so that the compiler sees the whole script.
    WriteEngineLibrary(frameBased);
    EXPECT_EQ(CompileError(frameBased, 6), "");
    // The names are searched for in the text because compiling would not reveal a missing
    // function: ActionScript looks names up when it runs.
    for (const char* name : {"function $av", "function $ord", "deg360 = ", "main_init($mmc);", "sub_effect(mc",
                             "main_effect($mmc, frame);", "initial_wait"})
        EXPECT_NE(frameBased.find(name), std::string::npos) << name;
}

// Every engine of the data folder compiles after its effect's set-up line and block at the
// defaults (with the library after it for the frame engines), and defines what the frame scripts
// read that its effect does not write.
TEST(LetterEffects, EveryTableEngineCompiles) {
    int engines = 0;
    for (const LetterEffectDesc& desc : LetterEffectDescs()) {
        if (!*desc.tag) continue;
        auto effect = MakeTableLetterEffect(desc.tag);
        const int kind = effect->LocateEngineScript(kData);
        // A kind of 0 means no engine file was found, so there is nothing to compile. The count at
        // the end keeps the test from passing when every effect is skipped here.
        if (kind == 0) continue;
        ++engines;
        SCOPED_TRACE(desc.tag);
        effect->SetEngineKind(kind);
        const auto engine = kData / effect->EngineFolder() / (kind == 1 ? "effect.txt" : "effect2.txt");
        std::string script;
        ASSERT_TRUE(effect->WriteLetterSetupScript(engine, engine, {true, "Hello World"}, script, 4, nullptr));
        if (kind == 2) WriteEngineLibrary(script);
        EXPECT_EQ(CompileError(script, effect->GetEngineGeneration() >= 8 ? 8 : 6), "");
        const char* const kRead[2][6] = {
            {"mcN = ", "aLetters = ", "waitCharEnd = ", "delay = ", "loop = ", "loopDelay = "},
            {"sub_delay = ", "sub_order = ", "glow_delay = ", "loop_delay = ", "function main_effect(",
             "function sub_effect("}};
        // The kind is 1 or 2 at this point, so kind - 1 picks the matching row of names.
        for (const char* name : kRead[kind - 1]) EXPECT_NE(script.find(name), std::string::npos) << name;
    }
    EXPECT_GE(engines, 3);
}

}  // namespace
