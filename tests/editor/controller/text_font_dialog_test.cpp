// The font dialogs of the text commands without a window: which fonts are listed (the device
// fonts only where a text keeps a font name), the row a stored name selects, the styles and
// toggles a font allows, the scripts, the checks of the typed fields and the answer on OK.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/host/host.h"
#include "base/host/scripted_host.h"
#include "editor/dialogs/text_font_dialog.h"
#include "editor/dialogs/text_settings_dialogs.h"
#include "render/text/installed_fonts.h"

#include <gtest/gtest.h>

namespace glim::test {
namespace {

using namespace glim::editor;

class TextFontDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        fonts.Build({{"Arial", 0},
                     {"Arial", 204},
                     {"Courier New", 0},
                     {"Times New Roman", 0},
                     {"Heavy", 0},
                     {"Dingbats", 2},
                     {"Dingbats", 255},
                     {"Oddity", 1}});
    }
    TextFontDialogModel Open(TextFontChoice& c, std::uint8_t appCharSet = 0) {
        return TextFontDialogModel(
            c, fonts, appCharSet, [this](const std::string& face) { return styles[face]; },
            [this](const std::string& face) { return standIns[face]; });
    }
    static std::vector<std::string> Labels(const TextFontDialogModel& m) {
        std::vector<std::string> out;
        for (const auto& row : m.Fonts()) out.push_back(row.label);
        return out;
    }

    InstalledFontList fonts;
    std::map<std::string, std::vector<std::uint32_t>> styles{
        {"Arial", {400, 700, 400 | kItalicStyle, 700 | kItalicStyle}},
        {"Courier New", {400, 700}},
        {"Times New Roman", {400, 400 | kItalicStyle}},
        {"Heavy", {700, 900}},
        {"Dingbats", {400}},
    };
    // The faces that stand in for ones not installed; none unless a test names them.
    std::map<std::string, std::string> standIns;
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
};

TEST_F(TextFontDialogTest, DeviceFontsAreListedWhereTheTextKeepsAFontName) {
    struct Case {
        int templateId;
        std::uint8_t appCharSet;
        bool device;
    } cases[] = {
        {kTextAndFontDialog, 0, false},
        {kDynamicTextDialog, 0, true},
        {kLabelTextDialog, 0, true},
        // Not under the Japanese set, dynamic text included.
        {kCaptionTextDialog, 128, false},
        {kDynamicTextDialog, 128, false},
        {kLabelTextDialog, 128, false},
    };
    for (const Case& c : cases) {
        TextFontChoice choice;
        choice.templateId = c.templateId;
        TextFontDialogModel m = Open(choice, c.appCharSet);
        const std::vector<std::string> labels = Labels(m);
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "_sans") == 1, c.device) << c.templateId;
        EXPECT_EQ(std::count(labels.begin(), labels.end(), "_typewriter") == 1, c.device) << c.templateId;
    }
    // Choosing "_sans" keeps the device name and draws with Arial.
    TextFontChoice choice;
    choice.templateId = kDynamicTextDialog;
    choice.text2 = "_SA";
    choice.size = 12;
    TextFontDialogModel m = Open(choice);
    EXPECT_EQ(m.Fonts()[m.FontRowIndex()].label, "_sans");
    ASSERT_TRUE(m.Accept());
    EXPECT_EQ(choice.text2, "_sans");
    EXPECT_EQ(choice.faceName, "Arial");
}

TEST_F(TextFontDialogTest, StoredNameSelectsTheRowAndTheFontsStylesDecideWeightAndToggles) {
    TextFontChoice choice;
    choice.templateId = kTextAndFontDialog;
    choice.faceName = "times";
    choice.weight = 700;  // the font has no bold: its first style is taken
    choice.size = 20;
    TextFontDialogModel m = Open(choice);
    EXPECT_EQ(m.Fonts()[m.FontRowIndex()].face, "Times New Roman");
    EXPECT_FALSE(m.Bold());
    EXPECT_FALSE(m.BoldEnabled());
    EXPECT_TRUE(m.ItalicEnabled());
    m.ToggleItalic();
    EXPECT_TRUE(m.Italic());

    // A font without italic moves to a style it has; one with only a bold face lists "Bold".
    for (int row = 0; row < static_cast<int>(m.Fonts().size()); ++row)
        if (m.Fonts()[row].face == "Courier New") m.SelectFont(row);
    EXPECT_FALSE(m.Italic());
    EXPECT_FALSE(m.ItalicEnabled());
    m.ToggleBold();
    EXPECT_TRUE(m.Bold());
    for (int row = 0; row < static_cast<int>(m.Fonts().size()); ++row)
        if (m.Fonts()[row].face == "Heavy") m.SelectFont(row);
    EXPECT_EQ(m.Styles(), std::vector<std::uint32_t>{700});
    ASSERT_TRUE(m.Accept());
    EXPECT_EQ(choice.weight, 700);
    EXPECT_EQ(choice.italic, 0);

    // An unknown face leaves the first row.
    TextFontChoice unknown;
    unknown.templateId = kTextAndFontDialog;
    unknown.faceName = "Nowhere";
    EXPECT_EQ(Open(unknown).FontRowIndex(), 0);
}

// A stored name that is not installed but has a stand-in opens on a row of its own, drawn with the
// stand-in and kept under its own name; a name without one leaves the first row.
TEST_F(TextFontDialogTest, AStoredNameWithAStandInOpensOnItsOwnRow) {
    fonts.Build({{"Blocky", 0}, {"Liberation Sans", 0}, {"Liberation Sans", 204}, {"Zigzag", 0}});
    styles["Liberation Sans"] = {400, 700};
    standIns["Arial"] = "Liberation Sans";
    standIns["Gone"] = "Missing";  // a stand-in that is no row of the list
    struct Case {
        int templateId;
        const char* face;
        const char* stored;
        const char* row;      // the row opened on: its text
        const char* drawing;  // the face it draws with
        const char* kept;     // the name kept on OK
    } cases[] = {
        {kLabelTextDialog, "Liberation Sans", "Arial", "Arial", "Liberation Sans", "Arial"},
        {kDynamicTextDialog, "Liberation Sans", "Arial", "Arial", "Liberation Sans", "Arial"},
        {kTextAndFontDialog, "Arial", "", "Arial", "Liberation Sans", "Arial"},
        {kLabelTextDialog, "Liberation Sans", "Liberation", "Liberation Sans", "Liberation Sans", "Liberation Sans"},
        {kLabelTextDialog, "Zigzag", "Nowhere", "Blocky", "Blocky", "Blocky"},
        {kLabelTextDialog, "Zigzag", "Gone", "Blocky", "Blocky", "Blocky"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TextFontChoice choice;
        choice.templateId = c.templateId;
        choice.faceName = c.face;
        choice.text2 = c.stored;
        choice.size = 12;
        TextFontDialogModel m = Open(choice);
        const std::vector<std::string> labels = Labels(m);
        EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end())) << "the list stays in order";
        const TextFontDialogModel::FontRow& row = m.Fonts()[m.FontRowIndex()];
        EXPECT_EQ(row.label, c.row);
        EXPECT_EQ(row.face, c.drawing);
        EXPECT_EQ(row.charsets,
                  m.Fonts()[std::find(labels.begin(), labels.end(), c.drawing) - labels.begin()].charsets);
        ASSERT_TRUE(m.Accept());
        EXPECT_EQ(choice.faceName, c.drawing);
        EXPECT_EQ(choice.text2, c.kept);
    }
}

TEST_F(TextFontDialogTest, ScriptsLeaveOutOemAndOtherUnlessTheyAreAllAFontHas) {
    TextFontChoice choice;
    choice.templateId = kLabelTextDialog;
    choice.text2 = "Arial";
    choice.charSet = 204;
    TextFontDialogModel m = Open(choice);
    ASSERT_EQ(m.Scripts().size(), 2u);
    EXPECT_EQ(m.Scripts()[m.ScriptRow()].second, 204);  // the choice's set is kept
    for (int row = 0; row < static_cast<int>(m.Fonts().size()); ++row)
        if (m.Fonts()[row].face == "Dingbats") m.SelectFont(row);
    ASSERT_EQ(m.Scripts().size(), 1u);
    EXPECT_EQ(m.Scripts()[0].second, 2);
    for (int row = 0; row < static_cast<int>(m.Fonts().size()); ++row)
        if (m.Fonts()[row].face == "Oddity") m.SelectFont(row);
    ASSERT_EQ(m.Scripts().size(), 1u);
    EXPECT_EQ(m.Scripts()[0].second, 1);
    EXPECT_TRUE(m.Styles().empty());
    ASSERT_TRUE(m.Accept());
    EXPECT_EQ(choice.weight, 400);
    EXPECT_EQ(choice.charSet, 1);
}

TEST_F(TextFontDialogTest, FieldsAreCheckedOnOkAndTheSizeIsAtLeastSix) {
    TextFontChoice choice;
    choice.templateId = kTextAndFontDialog;
    choice.faceName = "Arial";
    choice.size = 12;
    choice.text = "Hello";
    TextFontDialogModel m = Open(choice);
    EXPECT_TRUE(m.HasUnitAndSpacing());
    EXPECT_EQ(m.HelpTopic(), "Context Help\\addtext.htm");
    struct Case {
        const char* size;
        const char* spacing;
        const char* message;  // null: accepted
    } cases[] = {
        {"1000", "0", "Please enter no more than 3 characters."},
        {"ab", "0", "Please enter an integer."},
        {"12", "51", "Please enter an integer between -50 and 50."},
        {"12", "-50", nullptr},
    };
    for (const Case& c : cases) {
        m.sizeText = c.size;
        m.spacingText = c.spacing;
        const std::optional<std::string> message = m.Check();
        EXPECT_EQ(message.value_or(""), c.message ? c.message : "") << c.size << " " << c.spacing;
    }
    m.sizeText = "2";
    m.spacingText = "51";
    EXPECT_FALSE(m.Accept());
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Please enter an integer between -50 and 50.");
    m.spacingText = "3";
    m.unit = 0;
    m.text = "Typed";
    ASSERT_TRUE(m.Accept());
    EXPECT_EQ(choice.size, 6);
    EXPECT_EQ(choice.letterSpacing, 3);
    EXPECT_EQ(choice.heightMode, 0);
    EXPECT_EQ(choice.text, "Typed");
    EXPECT_EQ(choice.faceName, "Arial");
}

// "Text/Html Settings": the type size from 6 to 100, a device font kept under its own name and
// drawn with its face, the colours and check boxes as answered; Cancel in a colour dialog keeps
// the colour.
TEST_F(TextFontDialogTest, TextHtmlSettingsCheckTheSizeAndAnswerEveryValue) {
    TextHtmlValues start;
    start.size = 12;
    start.textColour = 0x111111;
    start.background = 0x222222;
    start.face = "Arial";
    start.stored = "Arial";
    TextHtmlSettingsModel model(
        start, fonts, 0, [this](const std::string& face) { return styles[face]; },
        [](const std::string&) { return std::string(); });
    TextFontDialogModel& font = model.Font();
    EXPECT_EQ(font.Caption(), "Text/Html Settings");
    EXPECT_TRUE(font.HelpTopic().empty());
    EXPECT_FALSE(font.HasToggles()) << "a style list";
    const std::pair<const char*, const char*> sizes[] = {
        {"5", "Please enter an integer between 6 and 100."},
        {"101", "Please enter an integer between 6 and 100."},
        {"", "Please enter an integer."},
        {"x1", "Please enter an integer."},
        {"6", ""},
        {"100", ""},
    };
    for (const auto& [typed, message] : sizes) {
        font.sizeText = typed;
        EXPECT_EQ(font.Check().value_or(""), message) << typed;
    }
    font.sizeText = "101";
    EXPECT_FALSE(model.Accept());
    ASSERT_EQ(host.Messages().size(), 1u);

    std::optional<ColorRef> picked;
    model.chooseColour = [&](ColorRef) { return picked; };
    model.ChooseTextColour();
    EXPECT_EQ(model.textColour, 0x111111u) << "Cancel keeps the colour";
    picked = 0x0000FF;
    model.ChooseBackground();
    for (int row = 0; row < static_cast<int>(font.Fonts().size()); ++row)
        if (font.Fonts()[row].label == "_typewriter") font.SelectFont(row);
    font.sizeText = "100";
    model.wordWrap = 0;
    ASSERT_TRUE(model.Accept());
    const TextHtmlValues& v = model.Values();
    EXPECT_EQ(v.size, 100);
    EXPECT_EQ(v.stored, "_typewriter");
    EXPECT_EQ(v.face, "Courier New");
    EXPECT_EQ(v.textColour, 0x111111u);
    EXPECT_EQ(v.background, 0x0000FFu);
    EXPECT_EQ(v.wordWrap, 0);
    EXPECT_EQ(v.ignoreCR, 1);
}

}  // namespace
}  // namespace glim::test
