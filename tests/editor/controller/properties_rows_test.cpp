// The rows of a property list: typed numbers are checked and corrected, colours are painted as
// swatches, a spread is summed up, and applying a row posts its command with the value chosen
// or typed, or nothing.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/controls/parameter_rows.h"
#include "editor/controls/property_rows.h"
#include "editor/properties/property_panels.h"
#include "editor/table/control_ids.h"
#include "model/effect/parameter.h"

namespace glim::test {
namespace {

using namespace glim::editor::props;

PropRow IntegerRow(const std::string& typed, int maximum = 1000) {
    PropRow r;
    r.kind = RowKind::Integer;
    r.maximum = maximum;
    r.value = typed;
    r.command = 6094;
    return r;
}

TEST(PropertyRows, IntegerRowsAreCheckedAgainstTheirRange) {
    struct Case {
        std::string typed;
        int maximum;
        bool accepted;
        std::string message;
        std::string shown;
    };
    const Case cases[] = {
        {"", 1000, true, "", ""},
        {"0", 1000, true, "", "0"},
        {"1000", 1000, true, "", "1000"},
        {" +7 ", 1000, true, "", " +7 "},
        {"1001", 1000, false, "Value cannot be greater than 1000", "1000"},
        {"-1", 1000, false, "Value cannot be less than 0", "0"},
        {"12a", 1000, false, "Value is not an integer. Re-enter.", "0"},
        {"1.5", 1000, false, "Value is not an integer. Re-enter.", "0"},
        {"-", 1000, false, "Value is not an integer. Re-enter.", "0"},
        // Past 32 bits the number is still above the maximum, not its low bits (500).
        {"4294967796", 1000, false, "Value cannot be greater than 1000", "1000"},
        {"99999999999999999999999", 1000, false, "Value cannot be greater than 1000", "1000"},
        {"-99999999999999999999999", 1000, false, "Value cannot be less than 0", "0"},
        {"150", 100, false, "Value cannot be greater than 100", "100"},
    };
    for (const Case& c : cases) {
        PropRow row = IntegerRow(c.typed, c.maximum);
        const Validation v = ValidateRow(row);
        EXPECT_EQ(v.accepted, c.accepted) << c.typed;
        EXPECT_EQ(v.message, c.message) << c.typed;
        EXPECT_EQ(row.value, c.shown) << c.typed;
    }
}

TEST(PropertyRows, ParameterRowsUseTheirLimitTexts) {
    CNumericParm numeric;
    numeric.SetRange(0.0f, 5000.0f);
    CIntegerParm integer;
    integer.SetRange(1.0f, 5000.0f);
    CNumericParm open;

    struct Case {
        const CParameter* parameter;
        std::string typed;
        bool accepted;
        std::string message;
        std::string shown;
    };
    const Case cases[] = {
        {&numeric, "6000", false, "Value cannot be greater than 5000.000", "5000.000"},
        {&numeric, "2,5", true, "", "2,5"},
        {&numeric, "abc", false, "Value is not a number. Re-enter.", "0"},
        {&integer, "6000", false, "Value cannot be greater than 5000", "5000"},
        // An empty text counts as 0, below this minimum.
        {&integer, "", false, "Value cannot be less than 1", "1"},
        {&open, "-123456.5", true, "", "-123456.5"},
    };
    for (const Case& c : cases) {
        PropRow row = ParameterRow(*c.parameter);
        row.value = c.typed;
        const Validation v = ValidateRow(row);
        EXPECT_EQ(v.accepted, c.accepted) << c.typed;
        EXPECT_EQ(v.message, c.message) << c.typed;
        EXPECT_EQ(row.value, c.shown) << c.typed;
    }
}

TEST(PropertyRows, ColourValuesArePaintedAsSwatchesOrWords) {
    struct Case {
        std::string value;
        bool enabled;
        std::string text;
        std::optional<ColorRef> colour;
    };
    const Case cases[] = {
        {"#4294967295", true, "white", std::nullopt},
        {"#4278190080", true, "black", std::nullopt},
        {"#4294901760", true, "", MakeRgb(255, 0, 0)},
        {"#" + std::to_string(0x80FF0000u), true, "", MakeRgb(255, 126, 126)},
        {"#16711680", true, "", MakeRgb(255, 254, 254)},
        {"#0", true, "", MakeRgb(254, 254, 254)},
        // Only the low 32 bits of the number count.
        {"#" + std::to_string(0x1FFFFFFFFull), true, "white", std::nullopt},
        {"none", true, "none", std::nullopt},
        {"", true, "", std::nullopt},
        {"#4294901760", false, "", std::nullopt},
    };
    for (const Case& c : cases) {
        const Swatch s = SwatchOf(c.value, c.enabled);
        EXPECT_EQ(s.text, c.text) << c.value;
        EXPECT_EQ(s.colour, c.colour) << c.value;
    }
}

TEST(PropertyRows, TheEllipsisButtonKeepsToTheRightEndOfAWideCell) {
    const struct {
        int cell;
        ButtonSpan span;
    } cases[] = {{120, {104, 16}}, {26, {10, 16}}, {25, {0, 25}}, {10, {0, 10}}, {0, {0, 0}}};
    for (const auto& c : cases) EXPECT_EQ(EllipsisButtonSpan(c.cell), c.span) << c.cell;
}

TEST(PropertyRows, SpreadSummary) {
    EXPECT_EQ(SpreadSummary("#100|0#100|20#100|40#100|60#100|80#100|100"), "100% all frames");
    EXPECT_EQ(SpreadSummary("#100|0#50|20#100|40"), "varies by frame");
    EXPECT_EQ(SpreadSummary(""), "varies by frame");
    EXPECT_EQ(SpreadSummary("#100"), "100% all frames");
}

std::optional<int> PostedId(const PropRow& row) {
    const std::optional<PostedCommand> c = ApplyRow(row);
    return c ? std::optional<int>(c->id) : std::nullopt;
}

TEST(PropertyRows, ApplyPostsTheCommandOfTheChoiceOrNothing) {
    CCboParm cbo;
    for (int i = 0; i < 40; ++i) cbo.AddChoiceText("c" + std::to_string(i));
    PropRow choice = ParameterRow(cbo);
    const std::pair<int, int> cboCases[] = {{0, 829},   {6, 835},   {7, 852},   {14, 859},
                                            {15, 6111}, {35, 6131}, {36, 6013}, {-1, 6013}};
    for (const auto& [index, id] : cboCases) {
        choice.selection = index;
        EXPECT_EQ(PostedId(choice), id) << index;
    }

    CBooleanParm yesNo;
    PropRow boolean = ParameterRow(yesNo);
    boolean.selection = 0;
    EXPECT_EQ(PostedId(boolean), 764);
    boolean.selection = 1;
    EXPECT_EQ(PostedId(boolean), 765);
    boolean.selection = -1;
    EXPECT_EQ(PostedId(boolean), std::nullopt);

    PropRow width = CatalogRow(5);
    width.SetSelection(5);
    EXPECT_EQ(width.ValueText(), "3");
    EXPECT_EQ(PostedId(width), 32830);
    width.SetSelection(11);  // the empty entry: the shapes disagree
    EXPECT_EQ(PostedId(width), std::nullopt);
    width.SetSelection(5);
    width.enabled = false;
    EXPECT_EQ(PostedId(width), std::nullopt);
    // An index from the record that the row does not offer shows the empty entry.
    width.SetSelection(42);
    EXPECT_EQ(width.selection, 11);
    width.SetSelection(-3);
    EXPECT_EQ(width.selection, 11);
}

// The effect, filter and preloader dialogs take a new value by the id the row posts: every id a
// parameter row posts for a value is one they know, and the buttons that open a chooser (colour,
// font, gradient, file) are not.
TEST(PropertyRows, EveryValueAParameterRowPostsIsOneTheDialogsTake) {
    struct Case {
        ParamKind kind;
        bool value;
    };
    const Case cases[] = {
        {ParamKind::Numeric, true},    {ParamKind::Integer, true},   {ParamKind::SpreadInteger, true},
        {ParamKind::Boolean, true},    {ParamKind::Color, false},    {ParamKind::Font, false},
        {ParamKind::FunFile, false},   {ParamKind::Gradient, false}, {ParamKind::Text, true},
        {ParamKind::TextNoHelp, true}, {ParamKind::Array, true},     {ParamKind::Choice, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        std::unique_ptr<CParameter> parameter = MakeParameter(c.kind);
        ASSERT_NE(parameter, nullptr);
        if (auto* cbo = dynamic_cast<CCboParm*>(parameter.get()))
            for (int i = 0; i < 40; ++i) cbo->AddChoiceText("c" + std::to_string(i));
        const PropRow row = ParameterRow(*parameter);
        std::vector<int> posted;
        if (row.command) posted.push_back(row.command);
        for (const PropChoice& choice : row.choices) posted.push_back(choice.command.id);
        if (row.noChoiceCommand) posted.push_back(row.noChoiceCommand);
        ASSERT_FALSE(posted.empty());
        for (int id : posted) EXPECT_EQ(editor::ctl::IsRowValueCommand(id), c.value) << id;
    }
}

TEST(PropertyRows, ChosenValuesTravelWithTheirCommand) {
    struct Case {
        int row;
        int choice;
        PostedCommand posted;
    };
    // Is filled, Is closed and Is a button set the value chosen instead of flipping it.
    const Case cases[] = {
        {2, 0, {32863, ""}},  {2, 1, {32862, ""}},   {7, 0, {32801, "0"}},
        {7, 1, {32801, "1"}}, {11, 0, {32946, "0"}}, {11, 1, {32946, "1"}},
    };
    for (const Case& c : cases) {
        PropRow row = CatalogRow(c.row);
        row.SetSelection(c.choice);
        EXPECT_EQ(ApplyRow(row), std::optional<PostedCommand>(c.posted)) << c.row;
    }
    PropRow name = CatalogRow(73);
    name.value = "score";
    EXPECT_EQ(ApplyRow(name), std::optional<PostedCommand>(PostedCommand{930, "score"}));
    PropRow volume = CatalogRow(109);
    EXPECT_EQ(volume.maximum, 100);
    volume.value = "40";
    EXPECT_EQ(ApplyRow(volume), std::optional<PostedCommand>(PostedCommand{6096, "40"}));
    // The line style row is edited in its dialog: a click posts 943.
    EXPECT_EQ(CatalogRow(71).EditorKind(), PropRow::Editor::Button);
    EXPECT_EQ(PostedId(CatalogRow(71)), 943);
    // Read-only and category rows take no editor and post nothing.
    for (int id : {72, 101, 1, 19, 10}) {
        EXPECT_EQ(CatalogRow(id).EditorKind(), PropRow::Editor::None) << id;
        EXPECT_EQ(PostedId(CatalogRow(id)), std::nullopt) << id;
    }
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

using namespace glim::editor::props;

TEST(ParameterLists, TheDialogReadsValuesByLabelIdAndTheSpreadColumnHasItsOwnButton) {
    CIntegerParm count(10);
    count.SetRange(1.0f, 100.0f);
    count.SetIntValue(5);
    CSpreadIntegerParm size(11);
    size.SetIntValue(100);
    size.SetSpreadText("100,50,100");
    CIntegerParm first(12), second(12);
    first.SetIntValue(3);
    second.SetIntValue(4);
    CBooleanParm flag(13);
    flag.SetIntValue(1);
    const CParameter* parameters[] = {&count, &size, &first, &second, &flag};

    ParameterRowList list(true);
    list.Fill(parameters);
    ASSERT_EQ(list.rows.size(), 5u);
    EXPECT_EQ(list.TextOf(12), "4") << "the last row of an id answers";
    EXPECT_EQ(list.IntValueOf(13), list.rows[4].selection);
    EXPECT_EQ(list.SpreadTextOf(11), "100,50,100");
    EXPECT_EQ(list.SpreadTextOf(10), std::nullopt);
    EXPECT_EQ(list.TextOf(99), std::nullopt);

    // A typed value goes to the dialog with its command and is read back by its id.
    list.SelectRow(0);
    list.TypeText("42");
    EXPECT_EQ(list.CommitEdit(), (std::vector<PostedCommand>{{836, "42"}}));
    EXPECT_EQ(list.IntValueOf(10), 42);

    // The second button: only an enabled spread row posts its spread command.
    EXPECT_TRUE(list.ClickSpreadButton().empty()) << "no spread on this row";
    list.SelectRow(1);
    EXPECT_EQ(list.ClickSpreadButton(), (std::vector<PostedCommand>{{999, "100,50,100"}}));
    list.rows[1].enabled = false;
    EXPECT_TRUE(list.ClickSpreadButton().empty());
    ParameterRowList plain;
    plain.Fill(parameters);
    plain.SelectRow(1);
    EXPECT_TRUE(plain.ClickSpreadButton().empty()) << "no spread column";

    // Columns: worked out once; a splitter drag moves only the name column's edge.
    const ParameterRowList::Columns three = list.ColumnsFor(400);
    EXPECT_EQ(three.split, 140);
    EXPECT_EQ(three.spread, 260);
    EXPECT_EQ(list.ColumnsFor(800).split, 140);
    list.ResetSplit();
    EXPECT_EQ(list.ColumnsFor(800).split, 280);
    EXPECT_EQ(list.ColumnsFor(800).spread, 260);
    EXPECT_EQ(plain.ColumnsFor(400).split, 260);
    EXPECT_EQ(plain.ColumnsFor(400).spread, 0);
}

TEST(ParameterLists, AClipsParameterNamesEndHalfwayLessFortyThreeWithRoomLeftInANarrowList) {
    struct Case {
        int width, split;
    };
    // Wide enough, the edge is (width - 102) / 2 + 8; a narrow list keeps 40 pixels for the names,
    // or half of itself.
    for (const Case c :
         {Case{300, 107}, Case{401, 157}, Case{166, 40}, Case{130, 40}, Case{86, 40}, Case{60, 30}, Case{0, 0}}) {
        SCOPED_TRACE(c.width);
        EXPECT_EQ(ClipParameterSplit(c.width), c.split);
    }
    // Placed at the first width and kept through a resize.
    ParameterRowList clip;
    clip.UseClipParameterSplit();
    EXPECT_EQ(clip.ColumnsFor(300).split, 107);
    EXPECT_EQ(clip.ColumnsFor(300).spread, 0);
    clip.ResetSplit();
    EXPECT_EQ(clip.ColumnsFor(500).split, 107);
}

}  // namespace
}  // namespace glim::test
