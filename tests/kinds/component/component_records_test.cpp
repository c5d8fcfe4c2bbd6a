// Interface components in documents: records of every simple kind read back
// to identical text, older versions read to their defaults, errors stop the
// load, and a converted component is bound to its library clip on reading.

#include <gtest/gtest.h>

#include <string>

#include "component_fixture.h"
#include "formats/fun/fun_reader.h"
#include "kinds/component/component_records.h"
#include "support/test_doc.h"

namespace glim {
namespace {

using test::ComponentDoc;

// The tests compare this first message with the exact text expected, and also stream it as the
// failure detail when a load that should pass does not.
std::string FirstMessage(const test::LiveDoc& d) { return d.FirstMessage(); }

// One component of each simple kind with settings away from their defaults.
void FillDocument(ComponentDoc& doc) {
    // Place looks key frames up by index, so both frames must exist before the first state is
    // placed. Frame 0 gets every component except the combo box; frame 1 gets the combo box and a
    // second state of the button.
    doc.AddFrame();
    doc.AddFrame();
    // The order of the AddComponent calls fixes the indexes the round-trip test uses later: the
    // button is shape parent 0 and the list box is 2.
    auto* button = doc.AddComponent<CShapePushButton>("btn1");
    button->SetLabel("Say \"hi\" \\ now");
    button->SetItalic(1);
    button->m_nWeight = 700;
    button->m_clrFace = 0x6D879E;
    button->SetScriptFontName("DejaVu Sans");
    button->AddAction(test::ScriptAction("trace(\"clicked\");\r\nstop();"));
    // The button is the only component attached to a library clip, so it is the only one stored as
    // converted. ASSERT_TRUE returns from the function it stands in, which is why this helper has
    // to return void.
    ASSERT_TRUE(button->AttachMovieClip(doc, true));
    doc.Place<CPushButtonByFrame>(0, button, 40, 30, 100, 22);
    // 45.5 and 22.25 are exact in binary floating point, so the size read back can be compared
    // with EXPECT_EQ rather than within a tolerance.
    doc.Place<CPushButtonByFrame>(1, button, 45.5f, 30, 120, 22.25f);

    auto* slider = doc.AddComponent<CShapeSlider>("sld1");
    slider->SetHorizontal(0);
    slider->SetMinimum(-5);
    slider->SetMaximum(50);
    slider->SetStartValue(10);
    slider->m_nBevelThickness = 3;
    slider->m_nBevelAngle = 90;
    slider->m_bBorder = 0;
    slider->m_nBorderShadow = 30;
    doc.Place<CSliderByFrame>(0, slider, 200, 40, 19, 150);

    auto* list = doc.AddComponent<CShapeListBox>("lst1");
    list->SetMultipleSelection(1);
    list->SetAutoHide(0);
    list->SetTextBackground(0x123456);
    list->m_bGradient = 1;
    list->GetParameters().AddParameter(test::ListItem("One", "1"));
    // The quotes in the item's label have to come back unchanged in the parameter's name, which
    // the round-trip test checks.
    list->GetParameters().AddParameter(test::ListItem("Two \"2\"", "second"));
    doc.Place<CListBoxByFrame>(0, list, 10, 100, 120, 90);

    auto* combo = doc.AddComponent<CShapeComboBox>("cmb1");
    combo->SetItalic(1);
    combo->m_bShaded = 1;
    doc.Place<CComboBoxByFrame>(1, combo, 10, 200, 120, 20);

    auto* check = doc.AddComponent<CShapeCheckBox>("chk1");
    check->SetLabel("Label");
    check->m_nCharSet = 238;
    check->m_bLiquid = 1;
    doc.Place<CCheckBoxByFrame>(0, check, 300, 10, 80, 20);

    auto* bar = doc.AddComponent<CShapeScrollBar>("sb1");
    bar->m_clrTextSelected = 0x0A0B0C;
    doc.Place<CScrollBarByFrame>(0, bar, 400, 10, 16, 100);
}

// Writes the document, reads the text into a second one, writes that again and compares the two
// texts. A setting that is written but not read falls back to its default and shows up as a
// difference, which is why FillDocument moves settings away from their defaults. The direct checks
// at the end cover what equal texts alone cannot prove, such as the bound clip.
TEST(ComponentRecords, EveryKindReadsBackToIdenticalText) {
    ComponentDoc doc;
    FillDocument(doc);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text)) << doc.LastMessage();
    // Each tag is searched for with a line break on both sides, so it counts only when it fills a
    // whole line, not when it is part of some value.
    for (const char* tag : {"$pbn$", "$sdr$", "$lbx$", "$obx$", "$cbx$", "$sbr$", "$pbs$", "$sls$", "$lbs$", "$obs$",
                            "$cbs$", "$sbs$", "$cas$"})
        EXPECT_NE(text.find(std::string("\r\n") + tag + "\r\n"), std::string::npos) << tag;
    // A library clip is never stored with the component.
    EXPECT_EQ(text.find("$mci$"), std::string::npos);

    ComponentDoc read(true, test::LiveDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << FirstMessage(read);
    EXPECT_TRUE(read.Messages().empty()) << FirstMessage(read);
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    EXPECT_EQ(again, text);

    auto* button = dynamic_cast<CShapePushButton*>(read.M().GetShapeParent(0));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), "Say \"hi\" \\ now");
    EXPECT_TRUE(button->IsConverted());
    // The clip must come from the library of the document that did the reading. The two documents
    // have separate libraries with equal linkage names, so a pointer into the first one would fail
    // here.
    EXPECT_EQ(button->GetMovie(), read.m_Library[kButtonLinkage].get());
    EXPECT_EQ(button->GetActionCount(), 1);
    auto* list = dynamic_cast<CShapeListBox*>(read.M().GetShapeParent(2));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetParameterCount(), 2);
    EXPECT_EQ(list->GetParameter(1)->m_Name, "Two \"2\"");
    // The list box was never attached, so reading must leave it without a clip even though the
    // document has a library.
    EXPECT_FALSE(list->IsConverted());
    EXPECT_EQ(list->GetMovie(), nullptr);
    auto* state = dynamic_cast<CPushButtonByFrame*>(read.M().GetKeyFrame(1)->GetShape(0));
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->GetWidth(), 120.0f);
    EXPECT_EQ(state->GetHeight(), 22.25f);
}

// The label holds a line equal to the end mark of the block form, $txe$. If the text were stored
// as it stands, the block would end at that line and "last" would be read as the next token.
TEST(ComponentRecords, LabelWithLineBreaksKeepsItsLines) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* button = doc.AddComponent<CShapePushButton>("btn1");
    button->SetLabel("first\r\n$txe$\r\nlast");
    doc.Place<CPushButtonByFrame>(0, button, 0, 0, 10, 10);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    ComponentDoc read(true, test::LiveDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << FirstMessage(read);
    EXPECT_EQ(dynamic_cast<CShapeComponent*>(read.M().GetShapeParent(0))->GetLabel(), "first\r\n$txe$\r\nlast");
}

TEST(ComponentRecords, ConvertedComponentWithoutItsLibraryClipFailsTheLoad) {
    ComponentDoc doc;
    FillDocument(doc);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    // With false the fixture's library stays empty, so FindComponentMovie returns null for any
    // linkage name. The converted button then cannot be bound, and the whole load fails instead of
    // leaving a component without its clip.
    ComponentDoc read(false, test::LiveDoc::Start::FirstOpen);
    EXPECT_FALSE(read.OpenText(text));
    EXPECT_EQ(FirstMessage(read), kCantAttachComponent);
}

// The 24 shared tokens as a given version writes them, after the parent's record.
std::string SharedLines(int version, const std::string& label = "$tx$\nOK\n", const std::string& gradient = "1") {
    // The tokens follow their place in the record, not their age: $fan$, from version 86, comes
    // second, while the group from version 64 comes near the end. The label argument supplies
    // whole lines, tag included, but gradient is only the value, so a test can damage either one.
    std::string s = "$fn$\nTahoma\n";
    if (version >= 86) s += "$fan$\nVerdana\n";
    s += "$cs$\n300\n$w$\n700\n$z$\n14\n" + label + "$grk$\n" + gradient + "\n$lik$\n0\n$shk$\n1\n";
    for (const char* tag : {"$ark$", "$bgk$", "$brk$", "$chk$", "$fak$", "$sbk$", "$stk$", "$sek$", "$tck$", "$tsk$"})
        s += std::string(tag) + "\n255\n";
    if (version >= 64) s += "$cv$\n0\n$bth$\n4\n$ban$\n30\n";
    if (version >= 76) s += "$bo$\n0\n$ds$\n10\n";
    return s;
}

// Each older case sits one version below a gate in SharedLines: 85 below 86, 75 below 76, 63 below
// 64. The lines hold values that differ from the defaults (thickness 4 against 2, angle 30 against
// 45, border 0 against 1, shadow 10 against 20), so the result shows whether a token was read or
// defaulted.
TEST(ComponentRecords, SharedTokensByVersion) {
    struct Case {
        int version;
        std::string scriptFont;
        int bevelThickness, bevelAngle, border, shadow;
    };
    const Case cases[] = {
        {94, "Verdana", 4, 30, 0, 10},
        {85, "Tahoma", 4, 30, 0, 10},  // no "$fan$": the font name is the script font
        {75, "Tahoma", 4, 30, 1, 20},  // no "$bo$", "$ds$"
        {63, "Tahoma", 2, 45, 1, 20},  // no "$cv$", "$bth$", "$ban$" either
    };
    for (const Case& c : cases) {
        test::TestDoc doc(c.version);
        FunReader in(SharedLines(c.version), doc);
        CShapePushButton b;
        // Set beforehand so that the check below has something to clear. At version 63 there is no
        // $cv$ line, so the reader itself must reset the flag instead of leaving it as it was.
        b.m_bConverted = 1;
        ASSERT_TRUE(fun::ReadComponentFields(in, b)) << c.version << " " << doc.LastMessage();
        EXPECT_EQ(b.GetScriptFontName(), c.scriptFont) << c.version;
        EXPECT_EQ(b.m_nBevelThickness, c.bevelThickness) << c.version;
        EXPECT_EQ(b.m_nBevelAngle, c.bevelAngle) << c.version;
        EXPECT_EQ(b.m_bBorder, c.border) << c.version;
        EXPECT_EQ(b.m_nBorderShadow, c.shadow) << c.version;
        EXPECT_FALSE(b.IsConverted()) << c.version;
        // Only the low byte of the stored character set is kept: 300 reads as 300 - 256 = 44.
        EXPECT_EQ(b.GetCharSet(), 300 & 0xFF) << c.version;
        EXPECT_EQ(b.GetLabel(), "OK");
        EXPECT_EQ(b.m_clrTextSelected, 255u);
    }
}

TEST(ComponentRecords, SharedTokenErrorsNameTagAndClass) {
    struct Case {
        std::string lines;
        std::string message;
    };
    // Some cases cut valid lines just before one tag and append a wrong tag or value, so
    // everything up to that point reads well and the message can only come from the token under
    // test. The gradient and border flags refuse 2 and 3.
    const Case cases[] = {
        {"$fx$\n", "expected $fn$ in CShapeComponent"},
        {SharedLines(94, "$label$\nOK\n"), "expected $tx$ or $txm$ in CShapeComponent"},
        {SharedLines(94, "$tx$\nOK\n", "2"), "bad value for $grk$ in CShapeComponent"},
        {SharedLines(94).substr(0, SharedLines(94).find("$ark$")) + "$bgk$\n1\n", "expected $ark$ in CShapeComponent"},
        {SharedLines(94).substr(0, SharedLines(94).find("$cv$")) + "$bth$\n1\n", "expected $cv$ in CShapeComponent"},
        {SharedLines(94).substr(0, SharedLines(94).find("$bo$")) + "$bo$\n3\n",
         "bad value for $bo$ in CShapeComponent"},
    };
    for (const Case& c : cases) {
        test::TestDoc doc(94);
        FunReader in(c.lines, doc);
        // The object is a check box, yet the messages name CShapeComponent, because the shared
        // fields are reported under the class that holds them.
        CShapeCheckBox b;
        EXPECT_FALSE(fun::ReadComponentFields(in, b)) << c.message;
        EXPECT_EQ(doc.LastMessage(), c.message);
    }
    // The block form of the label joins its lines with CR LF.
    test::TestDoc doc(94);
    FunReader in(SharedLines(94, "$txm$\nfirst\nsecond\n$txe$\n"), doc);
    CShapeCheckBox b;
    ASSERT_TRUE(fun::ReadComponentFields(in, b)) << doc.LastMessage();
    EXPECT_EQ(b.GetLabel(), "first\r\nsecond");
}

TEST(ComponentRecords, KindTokensByVersion) {
    struct Case {
        int version;
        std::string lines;
        int italic, multiple, autoHide;
    };
    // The versions bracket where each token begins: $ah$ is read at 73 but not at 72, $ms$ at 72
    // but not at 65, $tbg$ and $it$ at 65 but not at 64. Auto-hide keeps a 5 as it is, whereas
    // $ms$ is refused when it is 7.
    const Case lists[] = {
        {73, "$tbg$\n255\n$it$\n1\n$ms$\n1\n$ah$\n5\n", 1, 1, 5},
        {72, "$tbg$\n255\n$it$\n1\n$ms$\n1\n", 1, 1, 0},  // auto-hide 0, not the new component's 1
        {65, "$tbg$\n255\n$it$\n1\n", 1, 0, 0},
        {64, "", 0, 0, 0},
    };
    for (const Case& c : lists) {
        test::TestDoc doc(c.version);
        FunReader in(c.lines, doc);
        // A combo box goes through the list box reader, so errors in its own record name
        // CShapeListBox.
        CShapeComboBox l;
        ASSERT_TRUE(fun::ReadListBoxFields(in, l)) << c.version << " " << doc.LastMessage();
        EXPECT_EQ(l.GetItalic(), c.italic) << c.version;
        EXPECT_EQ(l.GetMultipleSelection(), c.multiple) << c.version;
        EXPECT_EQ(l.GetAutoHide(), c.autoHide) << c.version;
        EXPECT_EQ(l.GetTextBackground(), c.version >= 65 ? 255u : 0xF0FBFFu) << c.version;
        // Reading has to stop exactly after the version's last token; one line too many or too few
        // would put the next record out of step.
        EXPECT_TRUE(in.AtEnd()) << c.version;
    }
    // Version 69 carries the range and start value, while 68 has only the orientation and keeps
    // the new slider's 0 to 100 range. Letters read as 0 without an error, so they do not fall
    // back to the default of 100.
    for (int version : {69, 68}) {
        test::TestDoc doc(version);
        FunReader in(version >= 69 ? "$hz$\n0\n$ma$\nabc\n$mi$\n5\n$st$\n10\n" : "$hz$\n0\n", doc);
        CShapeSlider s;
        ASSERT_TRUE(fun::ReadSliderFields(in, s)) << version << " " << doc.LastMessage();
        EXPECT_EQ(s.IsHorizontal(), 0);
        EXPECT_EQ(s.GetMaximum(), version >= 69 ? 0 : 100) << "a value of letters reads as 0";
        EXPECT_EQ(s.GetMinimum(), version >= 69 ? 5 : 0);
        EXPECT_EQ(s.GetStartValue(), version >= 69 ? 10 : 0);
    }
    for (int version : {67, 66}) {
        test::TestDoc doc(version);
        FunReader in(version >= 67 ? "$it$\n1\n" : "", doc);
        CShapePushButton b;
        ASSERT_TRUE(fun::ReadPushButtonFields(in, b)) << version;
        EXPECT_EQ(b.GetItalic(), version >= 67 ? 1 : 0);
    }
}

TEST(ComponentRecords, KindTokenErrorsStopTheLoad) {
    ComponentDoc doc;
    doc.AddFrame();
    doc.AddComponent<CShapeSlider>("sld1");
    doc.AddComponent<CShapeComboBox>("cmb1");
    doc.AddComponent<CShapePushButton>("btn1");
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    struct Case {
        std::string from, to, message;
    };
    // Where a token occurs in several records, the search text starts with the record's own tag:
    // $it$ is written for both the combo box and the push button, so $pbn$ in front picks the
    // right one. The text uses CR LF, as the writer does.
    const Case cases[] = {
        {"$sdr$\r\n$hz$\r\n1", "$sdr$\r\n$hz$\r\n2", "bad value for $hz$ in CShapeSlider"},
        {"$sdr$\r\n$hz$\r\n1\r\n$ma$", "$sdr$\r\n$hz$\r\n1\r\n$mx$", "expected $ma$ in CShapeSlider"},
        {"$obx$\r\n$tbg$", "$obx$\r\n$tbx$", "expected $tbg$ in CShapeListBox"},
        {"$ms$\r\n0", "$ms$\r\n7", "bad value for $ms$ in CShapeListBox"},
        {"$pbn$\r\n$it$\r\n0", "$pbn$\r\n$it$\r\n9", "bad value for $it$ in CShapePushButton"},
    };
    for (const Case& c : cases) {
        std::string t = text;
        const std::size_t at = t.find(c.from);
        // Without this check a changed file format would leave the text undamaged, and the case
        // would no longer test its error.
        ASSERT_NE(at, std::string::npos) << c.from;
        t.replace(at, c.from.size(), c.to);
        ComponentDoc read(true, test::LiveDoc::Start::FirstOpen);
        EXPECT_FALSE(read.OpenText(t)) << c.message;
        EXPECT_EQ(FirstMessage(read), c.message);
    }
    // A maximum that is no number reads as 0.
    std::string t = text;
    // The nine characters replaced are the tag (4), the line break (2) and the default maximum 100
    // (3).
    t.replace(t.find("$ma$\r\n100"), 9, "$ma$\r\nabc");
    ComponentDoc read(true, test::LiveDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(t)) << FirstMessage(read);
    EXPECT_EQ(dynamic_cast<CShapeSlider*>(read.M().GetShapeParent(0))->GetMaximum(), 0);
}

TEST(ComponentRecords, StateSizeTokensAreRequired) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* bar = doc.AddComponent<CShapeScrollBar>("sb1");
    doc.Place<CScrollBarByFrame>(0, bar, 1, 2, 120, 85.5f);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    EXPECT_NE(text.find("$wd$\r\n120\r\n$ht$\r\n85.5\r\n"), std::string::npos);
    // The tag is renamed and its value line left in place. Unlike the tokens that older versions
    // lack, the two sizes have no default to fall back on, so the load stops and names the shared
    // state class.
    for (const char* tag : {"$wd$", "$ht$"}) {
        std::string t = text;
        t.replace(t.find(tag), 4, "$xx$");
        ComponentDoc read(true, test::LiveDoc::Start::FirstOpen);
        EXPECT_FALSE(read.OpenText(t));
        EXPECT_EQ(FirstMessage(read), std::string("expected ") + tag + " in CComponentByFrame");
    }
}

}  // namespace
}  // namespace glim
