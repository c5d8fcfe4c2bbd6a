// The scripts components generate: colours in script form, the shared style
// lines, the Flash 6 placement scripts and the Flash 8 clip scripts.

#include <gtest/gtest.h>

#include <string>

#include "component_fixture.h"
#include "support/comma_locale.h"

namespace glim {
namespace {

using test::ComponentDoc;

// A ColorRef keeps red in its lowest byte, while script colours put red first, so the bytes are
// swapped: 0x0A0B0C has red 0c, green 0b and blue 0a and becomes 0x0c0b0a. Leading zeros must
// stay, giving six digits.
TEST(ComponentScript, ColoursKeepEveryByteInRedGreenBlueOrder) {
    const struct {
        ColorRef colour;
        const char* text;
    } cases[] = {{0x0000FF, "0xff0000"}, {0x0A0B0C, "0x0c0b0a"}, {0x6D879E, "0x9e876d"}, {0xFFFFFF, "0xffffff"}};
    for (const auto& c : cases) EXPECT_EQ(ScriptColour(c.colour), c.text);
}

// The placement only fills in myStyle. The object itself is made by the line that
// BuildComponentFrameScript puts at the head of the frame script, so this text depends on that
// line having run first.
TEST(ComponentScript, PushButtonPlacementWritesTheWholeSetUp) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* button = doc.AddComponent<CShapePushButton>("btn1");
    button->SetLabel("OK");
    button->AddAction(test::ScriptAction("trace(\"clicked\");"));
    // Only the first action becomes the handler; this second one must not appear in the script.
    button->AddAction(test::ScriptAction("trace(\"never\");"));
    // The width is cut to a whole number, not rounded: 100.9 gives 100 in setSize. The position is
    // not written at all.
    auto* state = doc.Place<CPushButtonByFrame>(0, button, 140, 130, 100.9f, 22);
    // The old text must be gone afterwards: a placement replaces the string and does not append to
    // it.
    std::string script = "left over";
    state->WritePlacementScript(script);
    EXPECT_EQ(script,
              "btn1.vConvertMC(\"VPushButton\");\r\n"
              "btn1.setSize(100,22);\r\n"
              "btn1.setLabel(\"OK\");\r\n"
              "myStyle.gradient = false;\r\n"
              "myStyle.liquid = false;\r\n"
              "myStyle.shaded = false;\r\n"
              "myStyle.arrow = 0xf0f0f0;\r\n"
              "myStyle.background = 0xffffff;\r\n"
              "myStyle.border = 0x000000;\r\n"
              "myStyle.check = 0x808080;\r\n"
              "myStyle.face = 0x808080;\r\n"
              "myStyle.scrollBar = 0xb0b0b0;\r\n"
              "myStyle.scrollTrack = 0xd8d8d8;\r\n"
              "myStyle.selection = 0x606060;\r\n"
              "myStyle.textColor = 0x000000;\r\n"
              "myStyle.textSelected = 0xffffff;\r\n"
              "myStyle.textFont = \"Arial\";\r\n"
              "myStyle.textSize = 12;\r\n"
              "btn1.setStyle(myStyle);btn1.onClick = function() {\r\n"
              "trace(\"clicked\");}\r\n");
}

TEST(ComponentScript, PlacementLeavesOutWhatTheComponentLacks) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* check = doc.AddComponent<CShapeCheckBox>("chk1");
    check->SetLabel("a \"b\" \\c");
    check->AddAction(test::ScriptAction("trace(1);", 1));  // marked bad: no handler
    auto* state = doc.Place<CCheckBoxByFrame>(0, check, 10, 20, 80, 20);
    std::string script;
    state->WritePlacementScript(script);
    // A check box has no setSize line, so setLabel follows the conversion directly.
    EXPECT_EQ(script.rfind("chk1.vConvertMC(\"VCheckBox\");\r\nchk1.setLabel(", 0), 0u) << script;
    // Quotes and backslashes in the label gain a backslash each, since either would otherwise
    // change where the script's string literal ends or what it holds.
    EXPECT_NE(script.find("chk1.setLabel(\"a \\\"b\\\" \\\\c\");\r\n"), std::string::npos) << script;
    // No script font: no font lines; no handler: the setStyle line ends the script.
    EXPECT_EQ(script.find("textFont"), std::string::npos);
    EXPECT_EQ(script.find("textSize"), std::string::npos);
    EXPECT_TRUE(script.ends_with("myStyle.textSelected = 0xffffff;\r\nchk1.setStyle(myStyle);")) << script;

    // An empty script gives no handler either.
    check->DeleteAllActions();
    check->AddAction(test::ScriptAction(""));
    state->WritePlacementScript(script);
    EXPECT_TRUE(script.ends_with("chk1.setStyle(myStyle);")) << script;

    // A converted component writes nothing and leaves the text as it was.
    check->SetConvertedFlag(1);
    script = "kept";
    state->WritePlacementScript(script);
    EXPECT_EQ(script, "kept");
    // The style script obeys the converted flag too, because such a component takes its look from
    // its clip script instead.
    std::string style;
    check->WriteStyleScript(style);
    EXPECT_EQ(style, "");
}

TEST(ComponentScript, ListBoxPlacementCountsRowsAndAddsEscapedItems) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* list = doc.AddComponent<CShapeListBox>("lst1");
    list->SetScriptFontName("Bad\"Font");
    list->GetParameters().AddParameter(test::ListItem("One", "1"));
    list->GetParameters().AddParameter(test::ListItem("Say \"2\"", "a\\b"));
    // The row counts agree with rows of 18 units, rounded down: 100 / 18 = 5.6 gives 5, 17 / 18
    // gives 0 and 36.5 / 18 = 2.03 gives 2. The width is cut the same way, from 99.9 to 99.
    for (const auto& [height, rows] : {std::pair{100.0f, 5}, std::pair{17.0f, 0}, std::pair{36.5f, 2}}) {
        auto* state = doc.Place<CListBoxByFrame>(0, list, 5, 6, 99.9f, height);
        std::string script;
        state->WritePlacementScript(script);
        EXPECT_EQ(
            script.rfind("lst1.vConvertMC(\"VListBox\",{'width':99,'rowcount':" + std::to_string(rows) + "});\r\n", 0),
            0u)
            << script;
        EXPECT_NE(script.find("myStyle.textFont = \"Bad\\\"Font\";\r\n"), std::string::npos);
        // The items follow setStyle on the same line, and both the label and the value of each are
        // escaped.
        EXPECT_TRUE(
            script.ends_with("lst1.setStyle(myStyle);lst1.addItem(\"One\",\"1\");\r\n"
                             "lst1.addItem(\"Say \\\"2\\\"\",\"a\\\\b\");\r\n"))
            << script;
        // Each height is tried on its own, so the state is taken out before the next one is placed
        // in the same frame.
        doc.M().GetKeyFrame(0)->RemoveShape(state);
    }
}

// The component needs no document or key frame here, since the size comes in as arguments. The
// last two TextFormat arguments are bold and italic: weight 700 gives the first 1 and SetItalic
// the second. The entries of s are the bevel's thickness and angle at their defaults.
TEST(ComponentScript, PushButtonClipScript) {
    CShapePushButton b("btn1");
    b.SetLabel("Go \"now\"");
    b.m_nWeight = 700;
    b.m_nSize = 14;
    b.SetItalic(1);
    b.m_clrFace = 0x6D879E;
    b.AddAction(test::ScriptAction("play();"));
    std::string script = "replaced";
    b.WriteClipScript(script, 100, 22);
    EXPECT_EQ(script,
              "onClipEvent(construct){\r\n"
              "width = 100;\r\n"
              "height = 22;\r\n"
              "c = [0x9e876d];\r\n"
              "s = [2,45];\r\n"
              "}\r\n"
              "onClipEvent(load){\r\n"
              "tf = new TextFormat(\"Arial\",14,0x000000,1,1);\r\n"
              "tf.align = 'center';\r\n"
              "setLabel(\"Go \\\"now\\\"\",tf);\r\n"
              "onClick = function() {\r\n"
              "play();}\r\n"
              "}\r\n");
    // Bold starts above 600: both of these weights write 0, while the 700 used before writes 1.
    // The italic flag stays 1 throughout.
    for (int weight : {400, 600}) {
        b.m_nWeight = weight;
        b.WriteClipScript(script, 100, 22);
        EXPECT_NE(script.find("new TextFormat(\"Arial\",14,0x000000,0,1)"), std::string::npos) << weight;
    }
}

TEST(ComponentScript, SliderClipScriptFollowsItsOrientation) {
    CShapeSlider s("sld1");
    // The length follows the orientation, not the longer side: a vertical slider of 150 by 20 gets
    // its height, 20, and the same size set horizontal gets 150.
    s.SetHorizontal(0);
    s.SetMinimum(5);
    s.SetMaximum(50);
    s.SetStartValue(10);
    std::string script;
    s.WriteClipScript(script, 150, 20);
    EXPECT_EQ(script,
              "onClipEvent(construct){\r\n"
              "length = 20;\r\n"
              "c = [0xd8d8d8,0xb0b0b0,0x808080,0xf0f0f0];\r\n"
              "s = [2,45];\r\n"
              "horizontal = 0;\r\n"
              "}\r\n"
              "onClipEvent(load){\r\n"
              "setSlider(5,50,10);\r\n"
              "}\r\n");
    s.SetHorizontal(1);
    s.AddAction(test::ScriptAction("trace(v);"));
    s.WriteClipScript(script, 150, 20);
    EXPECT_NE(script.find("length = 150;\r\n"), std::string::npos);
    EXPECT_NE(script.find("horizontal = 1;\r\n"), std::string::npos);
    // The handler is assigned after setSlider, so it is not yet in place when the script sets the
    // start value.
    EXPECT_TRUE(script.ends_with("setSlider(5,50,10);\r\nonMove = function(v) {\r\ntrace(v);}\r\n}\r\n")) << script;
}

TEST(ComponentScript, ListAndComboClipScripts) {
    CShapeListBox list("lst1");
    list.SetMultipleSelection(1);
    // This is the sixth entry of the colour array, written as 0x030201. The array is read by
    // position, so the order of its nine colours matters.
    list.SetTextBackground(0x010203);
    std::string script;
    list.WriteClipScript(script, 120, 90);
    EXPECT_EQ(script,
              "onClipEvent(construct){\r\n"
              "width = 120;\r\n"
              "height = 90;\r\n"
              "c = [0xd8d8d8,0xb0b0b0,0x808080,0xf0f0f0,0xffffff,0x030201,0x000000,0x606060,0xffffff];\r\n"
              "s = [2,45];\r\n"
              "boxStyle = 1;\r\n"
              "autoHide = 1;\r\n"
              "}\r\n"
              "onClipEvent(load){\r\n"
              "items = new Array();\r\n"
              "setItems(items,true,new TextFormat(\"Arial\",12,0x000000,0,0));\r\n"
              "}\r\n");

    CShapeComboBox combo("cmb1");
    combo.SetMultipleSelection(1);  // honoured by the list box only
    combo.GetParameters().AddParameter(test::ListItem("A \"1\"", "x\\y"));
    combo.AddAction(test::ScriptAction("trace(v);"));
    combo.WriteClipScript(script, 120, 20);
    EXPECT_NE(script.find("boxStyle = 0;\r\n"), std::string::npos);
    // The items are pushed after the array is made and before setItems receives it. Multiple
    // selection would show up twice, in boxStyle and in the second argument of setItems, and a
    // combo box writes 0 and false for them.
    EXPECT_NE(script.find("items = new Array();\r\nitems.push({label:\"A \\\"1\\\"\",value:\"x\\\\y\"});\r\n"
                          "setItems(items,false,"),
              std::string::npos)
        << script;
    EXPECT_TRUE(script.ends_with("onChange = function(v) {\r\ntrace(v);}\r\n}\r\n")) << script;
}

// Here the old text is emptied, unlike the placement script of a converted component, which leaves
// it alone. The casts give both pointers one type, which the braced list of the loop needs.
TEST(ComponentScript, KindsWithoutLibraryClipWriteNoClipScript) {
    CShapeScrollBar bar("sb");
    CShapeCheckBox check("chk");
    for (const CShapeComponent* c :
         {static_cast<const CShapeComponent*>(&bar), static_cast<const CShapeComponent*>(&check)}) {
        std::string script = "old";
        c->WriteClipScript(script, 10, 10);
        EXPECT_EQ(script, "");
    }
}

// The clip scripts of the components with a decimal number in them are the same under a locale that
// writes "0,5": a comma there would split the number into two array entries.
TEST(ComponentScript, ClipScriptsAreTheSameUnderACommaLocale) {
    CShapeMediaPlayer player("mp1");
    CShapeSlideShow show("ss1");
    auto slide = std::make_unique<CSlidePage>();
    slide->m_strImageFile = "a.jpg";
    slide->AddOverlay(std::make_unique<CTextOverlayItem>());
    show.AddSlide(std::move(slide));
    // A shadow of 35 is written as the fraction 0.35, which puts a decimal point into both
    // scripts.
    for (CShapeComponent* c : {static_cast<CShapeComponent*>(&player), static_cast<CShapeComponent*>(&show)})
        c->m_nBorderShadow = 35;
    // The lambda builds both scripts from the same objects on every call, so the locale is all
    // that can differ between the two results.
    const auto scripts = [&] {
        std::string a, b;
        player.WriteClipScript(a, 320, 240);
        show.WriteClipScript(b, 400, 300);
        return a + b;
    };
    const std::string plain = scripts();
    // Shows that a decimal number is really present; without one, the comparison below would hold
    // under any locale.
    EXPECT_NE(plain.find("s = [2,45, 0.35];"), std::string::npos) << plain;
    // Created only after the reference text was taken, so that text comes from the locale the test
    // started with.
    test::CommaLocale comma;
    // Without such a locale the comparison would prove nothing, so the test is reported as
    // skipped, not passed.
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    EXPECT_EQ(scripts(), plain);
}

}  // namespace
}  // namespace glim
