// A parameter's name dialogs: which dialog each kind opens, what OK stores,
// when the edit counts as a change, and the check of the number limits.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model/effect/parameter.h"
#include "model/effect/parameter_edit.h"

namespace glim {
namespace {

struct ParameterAnswers : ParameterEditor {
    std::optional<ParameterDialogValues> answer;  // nothing: Cancel
    ParameterDialog shownDialog{};
    ParameterDialogValues shown;
    std::optional<ParameterDialogValues> Run(ParameterDialog dialog, const ParameterDialogValues& values) override {
        shownDialog = dialog;
        shown = values;
        return answer;
    }
};

TEST(ParameterDialog, EachKindOpensItsDialogWithItsTexts) {
    CNumericParm number;
    number.m_Name = "speed";
    number.m_Help = "how fast";
    number.SetBounds("1", "10");
    CTextParm text;
    text.m_Name = "title";
    CTextParmNoHelp entry;
    entry.m_Name = "label";
    entry.SetValue("value");
    struct Case {
        CParameter* parameter;
        ParameterDialog dialog;
        std::string title, name, description, minimum, maximum;
    } cases[] = {
        {&number, ParameterDialog::Number, "Number Parameter", "speed", "how fast", "1", "10"},
        {&text, ParameterDialog::Name, "String Parameter", "title", "", "", ""},
        {&entry, ParameterDialog::ListItem, entry.GetTypeTitle(), "label", "value", "", ""},
    };
    for (const Case& c : cases) {
        ParameterAnswers editor;
        EXPECT_FALSE(EditParameterDialog(*c.parameter, false, editor));
        EXPECT_EQ(editor.shownDialog, c.dialog) << c.name;
        EXPECT_EQ(editor.shown.title, c.title);
        EXPECT_EQ(editor.shown.name, c.name);
        EXPECT_EQ(editor.shown.description, c.description);
        EXPECT_EQ(editor.shown.minimum, c.minimum);
        EXPECT_EQ(editor.shown.maximum, c.maximum);
    }
}

TEST(ParameterDialog, OkStoresTheTextsAndReportsAChangeOrTheForcedOne) {
    CNumericParm p;
    p.m_Name = "speed";
    p.SetBounds("1", "10");
    ParameterAnswers editor;
    editor.answer = ParameterDialogValues{"", "speed", "", "1", "10"};
    EXPECT_FALSE(EditParameterDialog(p, false, editor)) << "nothing changed";
    EXPECT_TRUE(EditParameterDialog(p, true, editor)) << "a new parameter counts as changed";

    editor.answer = ParameterDialogValues{"", "rate", "per second", "", "20"};
    EXPECT_TRUE(EditParameterDialog(p, false, editor));
    EXPECT_EQ(p.m_Name, "rate");
    EXPECT_EQ(p.m_Help, "per second");
    EXPECT_EQ(p.GetMinimum(), "");
    EXPECT_EQ(p.GetMaximum(), "20");

    editor.answer.reset();
    EXPECT_FALSE(EditParameterDialog(p, true, editor)) << "Cancel";
    EXPECT_EQ(p.m_Name, "rate");

    CTextParmNoHelp entry;
    editor.answer = ParameterDialogValues{"", "label", "value", "", ""};
    EXPECT_TRUE(EditParameterDialog(entry, false, editor));
    EXPECT_EQ(entry.GetValue(), "value");
    EXPECT_EQ(entry.m_Help, "");
}

TEST(ParameterDialog, ALimitThatIsNotANumberIsRefused) {
    struct Case {
        std::string text;
        bool maximum;
        std::string message;
    } cases[] = {
        {"", true, ""},
        {"12", true, ""},
        {"-3.5", false, ""},
        {"abc", true, "Maximum value is not a number. Re-enter."},
        {"1x", false, "Minimum value is not a number. Re-enter."},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckParameterLimit(c.text, c.maximum), c.message) << c.text;
}

}  // namespace
}  // namespace glim
