// "List Box Items", "Slider Settings" and "Bevel Settings" without their windows: items edited in
// place with the current item and buttons that follow, the slider's checks, the bevel lists.

#include "editor/components/component_settings.h"

#include <gtest/gtest.h>

#include <iterator>

#include "kinds/clip/clip.h"
#include "model/effect/parameter.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Answers "List Item" with the values queued; Cancel when none is left.
struct QueuedListItems {
    // A nullopt inside the queue is a Cancel at that point, so a test can put one before further
    // answers.
    std::vector<std::optional<ListItemValues>> answers;
    std::vector<ListItemValues> shown;
    // The returned function keeps a pointer to this object, which must therefore outlive the model
    // and stay where it is.
    ListItemDialog Dialog() {
        return [this](const ListItemValues& start) -> std::optional<ListItemValues> {
            // The starting values are recorded before the answer is chosen, so a cancelled dialog
            // is recorded too.
            shown.push_back(start);
            if (answers.empty()) return std::nullopt;
            std::optional<ListItemValues> out = answers.front();
            answers.erase(answers.begin());
            return out;
        };
    }
};

std::vector<std::string> ListItemLabelsOf(const ListBoxItemsModel& model) {
    std::vector<std::string> labels;
    for (const ListItemValues& r : model.Rows()) labels.push_back(r.label);
    return labels;
}

TEST(ListBoxItems, ItemsAreChangedInPlaceAndTheCurrentItemFollows) {
    ClipParameters items;
    QueuedListItems dialog;
    int modified = 0, deleted = 0;
    // Changes and deletions have separate callbacks, so each can be counted on its own.
    ListBoxItemsModel model(
        items, dialog.Dialog(), [&] { ++modified; }, [&] { ++deleted; });
    EXPECT_EQ(model.Current(), -1);
    EXPECT_FALSE(model.CanEdit() || model.CanDelete() || model.CanMoveUp() || model.CanMoveDown());

    // Cancel adds nothing; OK adds even two empty texts; the current item does not move.
    dialog.answers = {std::nullopt, ListItemValues{"", ""}, ListItemValues{"Red", "#f00"}, ListItemValues{"Green", ""}};
    EXPECT_FALSE(model.Add());
    // The first answer was used up by the cancelled call, which leaves exactly three, the empty
    // pair among them.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(model.Add());
    EXPECT_EQ(modified, 3);
    EXPECT_EQ(model.Current(), -1);
    ASSERT_EQ(items.GetCount(), 3);
    EXPECT_EQ(items.GetAt(0)->Kind(), ParamKind::TextNoHelp);
    EXPECT_EQ(items.GetAt(1)->GetValue(), "#f00");
    EXPECT_EQ(ListItemLabelsOf(model), (std::vector<std::string>{"", "Red", "Green"}));

    // OK without a change reports no change: nothing is marked.
    model.Select(1);
    // The first answer equals row 1 as it stands, so the edit counts as no change. The second
    // differs only in its value, and that is enough.
    dialog.answers = {ListItemValues{"Red", "#f00"}, ListItemValues{"Red", "#ff0000"}};
    EXPECT_FALSE(model.Edit());
    EXPECT_EQ(modified, 3);
    EXPECT_TRUE(model.Edit());
    EXPECT_EQ(items.GetAt(1)->GetValue(), "#ff0000");
    EXPECT_EQ(modified, 4);
    EXPECT_EQ(dialog.shown.back().label, "Red");

    struct Case {
        int row;
        bool edit, up, down;
    };
    // Row 3 is one past the last item and behaves like -1: no button is enabled. The first row
    // cannot move up and the last cannot move down.
    for (const Case& c : {Case{0, true, false, true}, Case{2, true, true, false}, Case{-1, false, false, false},
                          Case{3, false, false, false}}) {
        SCOPED_TRACE(c.row);
        model.Select(c.row);
        EXPECT_EQ(model.CanEdit(), c.edit);
        EXPECT_EQ(model.CanDelete(), c.edit);
        EXPECT_EQ(model.CanMoveUp(), c.up);
        EXPECT_EQ(model.CanMoveDown(), c.down);
    }
    // The table above ended on row 3, so a real row has to be selected before moving.
    model.Select(2);
    ASSERT_TRUE(model.MoveUp());
    EXPECT_EQ(model.Current(), 1);
    EXPECT_EQ(ListItemLabelsOf(model), (std::vector<std::string>{"", "Green", "Red"}));
    ASSERT_TRUE(model.MoveDown());
    EXPECT_EQ(model.Current(), 2);
    EXPECT_FALSE(model.MoveDown());

    model.Select(0);
    ASSERT_TRUE(model.Delete());
    // Unlike a move, a deletion leaves no current item even though two rows remain. A second
    // Delete without a new selection is therefore refused, as checked below.
    EXPECT_EQ(model.Current(), -1);
    EXPECT_EQ(deleted, 1);
    model.Select(0);
    ASSERT_TRUE(model.Delete());
    EXPECT_FALSE(model.Delete());
    model.Select(0);
    ASSERT_TRUE(model.Delete());
    EXPECT_EQ(items.GetCount(), 0);
    EXPECT_FALSE(model.CanEdit() || model.CanDelete() || model.CanMoveUp() || model.CanMoveDown());
}

TEST(SliderSettings, OkChecksTheOrderOfTheThreeValues) {
    struct Case {
        SliderValues values;
        const char* message;
    };
    // The initial value may equal either limit, but the minimum must be strictly below the
    // maximum, so 10, 10, 10 fails. With 20, 10, 15 the initial value is below the minimum as
    // well; the message about the limits wins, so that check comes first.
    for (const Case& c :
         {Case{{0, 100, 0}, ""}, Case{{0, 100, 100}, ""}, Case{{10, 10, 10}, kSliderMinimumAboveMaximum},
          Case{{20, 10, 15}, kSliderMinimumAboveMaximum}, Case{{5, 10, 4}, kSliderInitialBelowMinimum},
          Case{{5, 10, 11}, kSliderInitialAboveMaximum}}) {
        SCOPED_TRACE(std::to_string(c.values.minimum) + " " + std::to_string(c.values.maximum) + " " +
                     std::to_string(c.values.initial));
        // An empty message means that the values are accepted.
        EXPECT_EQ(CheckSliderValues(c.values), c.message);
    }
}

TEST(BevelSettings, ValuesSelectTheItemThatIsThem) {
    const std::vector<std::string> angles(std::begin(kBevelAngleItems), std::end(kBevelAngleItems));
    const std::vector<std::string> thicknesses(std::begin(kBevelThicknessItems), std::end(kBevelThicknessItems));
    struct Case {
        const std::vector<std::string>* items;
        int value, row;
    };
    // Rows are found by the number in the item, not by position. Angle 45 is in row 3, but an
    // angle of 3 matches no item and gives -1. For thicknesses 0 and 5 the number and the row
    // happen to agree.
    for (const Case& c :
         {Case{&angles, 45, 3}, Case{&angles, 5, -1}, Case{&angles, 0, -1}, Case{&angles, 3, -1}, Case{&angles, 61, -1},
          Case{&thicknesses, 0, 0}, Case{&thicknesses, 5, 5}, Case{&thicknesses, 6, -1}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ItemOfValue(*c.items, c.value), c.row);
    }
    // An empty text counts as 0 and not as an error.
    EXPECT_EQ(BevelNumberOf(""), 0);
    EXPECT_EQ(BevelNumberOf("55"), 55);
}

}  // namespace
}  // namespace glim::test
