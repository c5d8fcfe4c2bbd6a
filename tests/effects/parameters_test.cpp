#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "effects/motion_script.h"
#include "effects/parameter_records.h"
#include "model/effect/param_holder.h"
#include "model/effect/parameter.h"
#include "support/test_doc.h"

using namespace glim;
using namespace glim::test;

namespace {

// An effect that only declares: the declarations are the base's.
class Declaring : public CMotionScriptEffect {};

std::string ParameterWritten(const CParameter& p) {
    TestDoc doc;
    FunWriter out(doc);
    EXPECT_EQ(WriteParameterTokens(p, out), 1);
    return out.Text();
}

TEST(Parameters, DocumentRecordsRoundTrip) {
    CNumericParm speed;
    speed.m_Name = "speed";
    speed.SetValue("10");
    EXPECT_EQ(ParameterWritten(speed), "$npm$\r\n$n$\r\nspeed\r\n$h$\r\n\r\n$v$\r\n10\r\n$mn$\r\n\r\n$mx$\r\n\r\n");

    CTextParm text;
    text.m_Name = "caption";
    text.m_Help = "first line\r\nsecond line";
    text.SetValue("say \"hi\"");
    const std::string record = ParameterWritten(text);
    TestDoc doc;
    FunReader in(record.substr(record.find("\r\n") + 2), doc);
    CTextParm back;
    ASSERT_EQ(ReadParameterTokens(back, in), 1);
    EXPECT_EQ(back.m_Name, "caption");
    EXPECT_EQ(back.m_Help, "first line\r\nsecond line");
    EXPECT_EQ(back.GetValue(), "say \"hi\"");

    // Damaged records name the class that reads.
    struct Damage {
        const char* text;
        std::unique_ptr<CParameter> p;
        const char* message;
    };
    Damage cases[] = {
        {"$x$\r\n", std::make_unique<CBooleanParm>(), "expected $n$ in CParameter"},
        {"$n$\r\nn\r\n$q$\r\n", std::make_unique<CBooleanParm>(), "expected $hm$ or $hme$ in CParameter"},
        {"$n$\r\nn\r\n$h$\r\n\r\n$w$\r\n", std::make_unique<CColorParm>(), "expected $v$ in CColorParm"},
        {"$n$\r\nn\r\n$h$\r\n\r\n$v$\r\n1\r\n$mx$\r\n", std::make_unique<CNumericParm>(),
         "expected $mn$ in CNumericParm"},
        {"$n$\r\nn\r\n$h$\r\n\r\n$y$\r\n", std::make_unique<CTextParmNoHelp>(), "expected $v$ in CTextParm"},
    };
    for (Damage& c : cases) {
        TestDoc bad;
        FunReader badIn(c.text, bad);
        EXPECT_EQ(ReadParameterTokens(*c.p, badIn), 0) << c.message;
        EXPECT_EQ(bad.LastMessage(), c.message);
    }
}

TEST(Parameters, ScriptAssignmentsTakeOnlyNamesNumbersAndLiterals) {
    struct Case {
        ParamKind kind;
        const char* name;
        const char* value;
        int intValue;
        const char* script;  // null: refused
    };
    const Case cases[] = {
        {ParamKind::Numeric, "speed", "10", 0, "speed = 10;"},
        {ParamKind::Numeric, "speed", " -2.5e1 ", 0, "speed = -2.5e1;"},
        {ParamKind::Numeric, "speed", "10; _root.x = 1", 0, nullptr},
        {ParamKind::Numeric, "a b", "1", 0, nullptr},
        {ParamKind::Numeric, "x;y", "1", 0, nullptr},
        {ParamKind::Boolean, "on", "", 1, "on = true;"},
        {ParamKind::Color, "tint", "#4294967295", 0, "tint = 16777215;"},
        // The stored text is opaque 0xAARRGGBB; the script gets 0xRRGGBB with the alpha dropped.
        {ParamKind::Color, "tint", "#4294901760", 0, "tint = 16711680;"},
        {ParamKind::Color, "tint", "#4278190335", 0, "tint = 255;"},
        {ParamKind::Color, "tint", "#4278256131", 0, "tint = 66051;"},
        {ParamKind::Color, "tint", "#16711680", 0, "tint = 16711680;"},
        {ParamKind::Text, "label", "say \"hi\"\\", 0, "label = \"say \\\"hi\\\"\\\\\";"},
        {ParamKind::Text, "label", "two\nlines", 0, "label = \"two\\nlines\";"},
        {ParamKind::Font, "face", "Arial", 0, "face = \"Arial\";"},
        {ParamKind::Array, "list", "[1, 'a', \"b\", [true, null]]", 0, "list = [1, 'a', \"b\", [true, null]];"},
        {ParamKind::Array, "list", "[ ]", 0, "list = [ ];"},
        {ParamKind::Array, "list", "[1]; stop()", 0, nullptr},
        {ParamKind::Array, "list", "[f()]", 0, nullptr},
        {ParamKind::Array, "list", "['open]", 0, nullptr},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CParameter> p = MakeParameter(c.kind);
        p->m_Name = c.name;
        p->SetValue(c.value);
        p->SetIntValue(c.intValue);
        std::string script = "x;", error;
        const bool ok = p->WriteScriptAssignment(script, error);
        if (c.script) {
            EXPECT_TRUE(ok) << c.value << ": " << error;
            EXPECT_EQ(script, std::string("x;") + c.script);
        } else {
            EXPECT_FALSE(ok) << c.value;
            EXPECT_EQ(script, "x;");
            EXPECT_FALSE(error.empty());
        }
    }
    CTextParm quoted;
    quoted.m_Name = "a\"b";
    quoted.SetValue("c\"d");
    EXPECT_EQ(quoted.GetNameForScript(), "a\\\"b");
    EXPECT_EQ(quoted.GetValueForScript(), "c\\\"d");
}

TEST(Parameters, RangesRowsAndChoices) {
    CNumericParm n;
    n.SetRange(0, 2.5f);
    EXPECT_EQ(n.GetMinimum(), "0.000");
    EXPECT_EQ(n.GetMaximum(), "2.500");
    n.SetRange(0, 100);
    n.SetValue("150");
    ParameterList list;
    list.push_back(MakeParameter(ParamKind::Numeric));
    list.back()->SetRange(0, 100);
    list.back()->SetValue("150");
    ParameterRows rows(list);
    EXPECT_EQ(rows.Rows()[0].text, "100.000");
    EXPECT_EQ(list[0]->GetValue(), "100.000");

    Declaring effect;
    effect.AddLoopParameter(1);
    effect.AddLoopPauseParameter(5);
    effect.AddIntegerParameterById(3, 2998, 0, 100);
    EXPECT_EQ(effect.RemoveParameterAt(2), 1);
    EXPECT_EQ(effect.GetParameterCount(), 2);
    EXPECT_EQ(effect.RemoveParameterAt(2), 0);
    EXPECT_EQ(effect.GetParameter(0)->m_Name, "Loop");
}

// The selection a declaration makes, read back from its row.
int Selected(void (CMotionScriptEffect::*declare)(float), float v) {
    Declaring e;
    (e.*declare)(v);
    return e.GetParameter(0)->GetIntValue();
}

TEST(SharedDeclarations, ThresholdsSelectTheirChoices) {
    struct Case {
        void (CMotionScriptEffect::*declare)(float);
        float value;
        int index;
    };
    const Case cases[] = {
        {&CMotionScriptEffect::AddSpinSpeedParameter, -0.5f, 2},
        {&CMotionScriptEffect::AddSpinSpeedParameter, -0.3f, 1},
        {&CMotionScriptEffect::AddSpinSpeedParameter, -0.1f, 0},
        {&CMotionScriptEffect::AddSpinSpeedParameter, 0.0f, 0},
        {&CMotionScriptEffect::AddSpinSpeedParameter, -0.9f, 4},
        {&CMotionScriptEffect::AddSpinSpeedParameter, -2.0f, 4},
        {&CMotionScriptEffect::AddSpinSpeedParameter, std::nanf(""), 4},
        {&CMotionScriptEffect::AddRotationCountParameter, 1.5f, 3},
        {&CMotionScriptEffect::AddRotationCountParameter, 1.4f, 2},
        {&CMotionScriptEffect::AddRotationCountParameter, 3.5f, 0},
        {&CMotionScriptEffect::AddRotationCountParameter, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Selected(c.declare, c.value), c.index) << c.value;

    Declaring e;
    e.AddFrameSpeedParameter(21);
    e.AddFlowDirectionParameter(14);
    e.AddFlowDirectionParameter(15);
    e.AddFlowDirectionParameter(-1);
    e.AddEffectDirectionParameter(1, 1);
    e.AddEffectDirectionParameter(1, 0);
    e.AddEffectDirectionParameter(0, 2);
    e.AddSpinAxisParameter("V");
    e.AddSpinAxisParameter("v");
    const int expected[] = {0, 14, 0, 0, 2, 1, 0, 0, 1};
    ASSERT_EQ(e.GetParameterCount(), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(e.GetParameter(i)->GetIntValue(), expected[i]) << i;
    EXPECT_EQ(e.GetParameter(1)->GetChoice(14)->text, "random");
}

TEST(SharedDeclarations, ValuesShownAndReadBack) {
    Declaring e;
    e.AddIntegerParameterById(70, 2911, 0, 100);
    e.AddLoopWithPauseParameters(-1);
    e.AddCursorBlinkParameters(5);
    e.AddColorParameterById(0, 3023);
    e.AddColorParameterById(0x7F0000FF, 3004);
    e.AddNumberParameterById(3.0f, 5000, 0, 10, "%#4.1f");
    e.AddNumberParameterById(2.5f, 5001, 0, 10, "%#4.1f");
    e.AddNumberParameterById(0.0f, 5002, 0, 10, "%#4.1f");
    e.AddAfterImageTransparencyParameter(0.5f);
    e.AddSymbolLinkNameParameter("second", {"first", "second"});
    ASSERT_EQ(e.GetParameterCount(), 12);
    EXPECT_EQ(e.GetParameter(0)->GetValue(), "70");
    EXPECT_EQ(e.GetParameter(0)->GetMaximum(), "100.000");
    EXPECT_EQ(e.GetParameter(1)->GetIntValue(), 0);
    EXPECT_EQ(e.GetParameter(2)->GetValue(), "18");
    EXPECT_EQ(e.GetParameter(3)->GetIntValue(), 1);
    EXPECT_EQ(e.GetParameter(4)->GetValue(), "16");
    EXPECT_EQ(e.GetParameter(5)->GetValue(), "#4278190080");
    EXPECT_EQ(e.GetParameter(6)->GetValue(), "#4278190335");
    EXPECT_EQ(e.GetParameter(7)->GetValue(), "3");
    EXPECT_EQ(e.GetParameter(8)->GetValue(), "2.5");
    EXPECT_EQ(e.GetParameter(9)->GetValue(), "0");
    EXPECT_EQ(e.GetParameter(10)->GetValue(), " 0.50");
    EXPECT_EQ(e.GetParameter(11)->GetIntValue(), 2);

    // Read back without an edit: what the read-backs can store comes back.
    ParameterRows rows(e.Parameters());
    int transparency = -1, loop = 0, blink = 0;
    std::uint32_t black = 1, blue = 0;
    float number = 0, afterImage = 0;
    std::string link = "x";
    CMotionScriptEffect::GetInitialTransparencyParameter(rows, &transparency);
    CMotionScriptEffect::GetLoopWithPauseParameters(rows, &loop);
    CMotionScriptEffect::GetCursorBlinkParameters(rows, &blink);
    CMotionScriptEffect::GetColorParameter(rows, &black);
    CMotionScriptEffect::GetColor1Parameter(rows, &blue);
    CMotionScriptEffect::GetNumberParameterById(rows, &number, 5001);
    CMotionScriptEffect::GetAfterImageTransparencyParameter(rows, &afterImage);
    CMotionScriptEffect::GetSymbolLinkNameParameter(rows, &link, {"first", "second"});
    EXPECT_EQ(transparency, 30);
    EXPECT_EQ(loop, -1);
    EXPECT_EQ(blink, 5);
    EXPECT_EQ(black, 0u);
    EXPECT_EQ(blue, 0x0000FFu);
    EXPECT_FLOAT_EQ(number, 2.5f);
    EXPECT_FLOAT_EQ(afterImage, 0.5f);
    EXPECT_EQ(link, "second");

    // Edits as the user makes them.
    rows.SetIndex(2903, 1);
    rows.SetText(2996, "24");
    rows.SetIndex(3300, 0);
    rows.SetText(5001, "2,5");
    rows.SetText(3004, "");
    rows.SetIndex(3232, 0);
    CMotionScriptEffect::GetLoopWithPauseParameters(rows, &loop);
    CMotionScriptEffect::GetCursorBlinkParameters(rows, &blink);
    CMotionScriptEffect::GetNumberParameterById(rows, &number, 5001);
    CMotionScriptEffect::GetColor1Parameter(rows, &blue);
    CMotionScriptEffect::GetSymbolLinkNameParameter(rows, &link, {"first", "second"});
    EXPECT_EQ(loop, 24);
    EXPECT_EQ(blink, 0);
    EXPECT_FLOAT_EQ(number, 2.5f);
    EXPECT_EQ(blue, 0u);
    EXPECT_EQ(link, "");
}

TEST(SharedReadBacks, ChoicesMapToTheirValues) {
    Declaring e;
    e.AddSpinSpeedParameter(0);
    e.AddFrameSpeedParameter(0);
    e.AddRotationCountParameter(0);
    e.AddRotationSpeedParameter(0);
    e.AddEffectDirectionParameter(0, 0);
    ParameterRows rows(e.Parameters());
    struct Case {
        int label, index;
        std::function<double()> read;
        double expected;
    };
    auto spin = [&] {
        float v = 9;
        CMotionScriptEffect::GetSpinSpeedParameter(rows, &v);
        return static_cast<double>(v);
    };
    auto frames = [&] {
        int v = 9;
        CMotionScriptEffect::GetFrameSpeedParameter(rows, &v);
        return static_cast<double>(v);
    };
    auto rotations = [&] {
        float v = 9;
        CMotionScriptEffect::GetRotationCountParameter(rows, &v);
        return static_cast<double>(v);
    };
    auto turning = [&] {
        int v = 9;
        CMotionScriptEffect::GetRotationSpeedParameter(rows, &v);
        return static_cast<double>(v);
    };
    const Case cases[] = {
        {2898, 2, spin, -0.5f},    {2898, 0, spin, -0.1f}, {2898, 7, spin, 9},     {2991, 3, frames, 6},
        {3044, 5, rotations, 2.5}, {3258, 2, turning, 0},  {3258, 0, turning, -2},
    };
    for (const Case& c : cases) {
        rows.SetIndex(c.label, c.index);
        EXPECT_EQ(c.read(), c.expected) << c.label << " " << c.index;
    }
    rows.SetIndex(2900, 2);
    int reverse = 5, random = 5;
    CMotionScriptEffect::GetEffectDirectionParameter(rows, &reverse, &random);
    EXPECT_EQ(reverse, 0);
    EXPECT_EQ(random, 1);
}

TEST(SharedReadBacks, FieldsWithoutTheirRowKeepTheirValue) {
    // A holder with one row that none of the read-backs asks for.
    Declaring e;
    e.AddIntegerParameterById(3, 4242, 0, 10);
    const ParameterRows rows(e.Parameters());
    struct Case {
        const char* name;
        std::function<void(int*)> read;
    };
    const Case cases[] = {
        {"sequencing", [&](int* v) { CMotionScriptEffect::GetCharacterSequencingParameter(rows, v); }},
        {"loop", [&](int* v) { CMotionScriptEffect::GetLoopParameter(rows, v); }},
        {"loop with pause", [&](int* v) { CMotionScriptEffect::GetLoopWithPauseParameters(rows, v); }},
        {"rotate mask", [&](int* v) { CMotionScriptEffect::GetRotateMaskParameters(rows, v); }},
        {"cursor blink", [&](int* v) { CMotionScriptEffect::GetCursorBlinkParameters(rows, v); }},
        {"rotation speed", [&](int* v) { CMotionScriptEffect::GetRotationSpeedParameter(rows, v); }},
        {"spin speed",
         [&](int* v) {
             float f = static_cast<float>(*v);
             CMotionScriptEffect::GetSpinSpeedParameter(rows, &f);
             *v = static_cast<int>(f);
         }},
        {"rotations",
         [&](int* v) {
             float f = static_cast<float>(*v);
             CMotionScriptEffect::GetRotationCountParameter(rows, &f);
             *v = static_cast<int>(f);
         }},
    };
    for (const Case& c : cases) {
        int v = 7;
        c.read(&v);
        EXPECT_EQ(v, 7) << c.name;
    }
    std::string axis = "v";
    CMotionScriptEffect::GetSpinAxisParameter(rows, &axis);
    EXPECT_EQ(axis, "v");

    // With the switch row present the pairs still read both rows.
    Declaring pair;
    pair.AddCursorBlinkParameters(10);
    pair.AddLoopWithPauseParameters(-1);
    ParameterRows edited(pair.Parameters());
    int blink = 10, loop = -1;
    CMotionScriptEffect::GetCursorBlinkParameters(edited, &blink);
    CMotionScriptEffect::GetLoopWithPauseParameters(edited, &loop);
    EXPECT_EQ(blink, 10);
    EXPECT_EQ(loop, -1);
    edited.SetIndex(2903, 1);
    CMotionScriptEffect::GetLoopWithPauseParameters(edited, &loop);
    EXPECT_EQ(loop, 18);
}

}  // namespace
