// The rules of the in-place popups that need no window: their template sizes in pixels, how a
// resize moves their controls, when a popup that scrolled with its row leaves the list, and the
// drop list's rows with their data.

#include <gtest/gtest.h>

#include "editor/controls/inplace_popups.h"

namespace {

using namespace glim::editor::controls;

TEST(InplacePopupTemplates, DialogUnitsBecomePixelsFromTheFontsCharacterSize) {
    // A font of 6 x 13 pixels (the usual base units of an 8-point dialog font): the edit popup is
    // 51 x 12 units, its edit box 29 units wide and the buttons 11 units each behind it. Each
    // edge is rounded on its own, so the boxes meet without a gap or an overlap.
    const InplaceEditLayout edit = InplaceEditTemplate(6, 13);
    EXPECT_EQ(edit.window, (PopupBox{0, 0, 77, 20}));
    EXPECT_EQ(edit.edit, (PopupBox{0, 0, 44, 20}));
    EXPECT_EQ(edit.accept, (PopupBox{44, 0, 16, 20}));
    EXPECT_EQ(edit.cancel, (PopupBox{60, 0, 17, 20}));
    const DropListLayout drop = DropListTemplate(6, 13);
    EXPECT_EQ(drop.window, (PopupBox{0, 0, 72, 20}));
    EXPECT_EQ(drop.list, drop.window);
    EXPECT_EQ(drop.droppedHeight, 226);
    // Rounding: 1 unit of a 7-pixel font is 1.75 pixels, 2 of them 3.5.
    EXPECT_EQ(DialogUnitsAcross(1, 7), 2);
    EXPECT_EQ(DialogUnitsAcross(2, 7), 4);
    EXPECT_EQ(DialogUnitsDown(3, 13), 5);
}

TEST(InplacePopupResize, TheFirstSizeIsRememberedAndLaterOnesMoveTheControls) {
    PopupSizer sizer;
    EXPECT_EQ(sizer.Resize(77, 20), std::nullopt) << "no previous size yet";
    EXPECT_EQ(sizer.Resize(120, 18), (SizeChange{43, -2}));
    EXPECT_EQ(sizer.Resize(50, 30, true), std::nullopt) << "minimised: ignored";
    EXPECT_EQ(sizer.Width(), 120);
    EXPECT_EQ(sizer.Resize(100, 18), (SizeChange{-20, 0})) << "from the last size kept";

    // The edit box grows both ways; the buttons move right by the width change and grow in
    // height only, so they stay as wide and stay at the right end.
    InplaceEditLayout edit = InplaceEditTemplate(6, 13);
    ApplySizeChange(edit, {43, -2});
    EXPECT_EQ(edit.edit, (PopupBox{0, 0, 87, 18}));
    EXPECT_EQ(edit.accept, (PopupBox{87, 0, 16, 18}));
    EXPECT_EQ(edit.cancel, (PopupBox{103, 0, 17, 18}));
    EXPECT_EQ(edit.cancel.x + edit.cancel.width, 120);

    DropListLayout drop = DropListTemplate(6, 13);
    ApplySizeChange(drop, {30, 4});
    EXPECT_EQ(drop.list, (PopupBox{0, 0, 102, 24}));
}

TEST(InplacePopupScroll, APopupMoreThanThreePixelsOutsideTheListLeavesIt) {
    struct Case {
        int top, bottom;
        bool left;
    };
    // A list from 0 to 200.
    for (const Case& c :
         {Case{-3, 17, false}, Case{-4, 16, true}, Case{183, 203, false}, Case{184, 204, true}, Case{50, 70, false}}) {
        EXPECT_EQ(PopupLeftList(c.top, c.bottom, 0, 200), c.left) << c.top << ".." << c.bottom;
    }
}

TEST(DropListRows, RowsCarryTheirDataAndTheSelectedAndStoredRowsAnswerIt) {
    DropListRows rows;
    EXPECT_EQ(rows.GetSelectedData(), std::nullopt) << "nothing selected";
    EXPECT_EQ(rows.AddString(""), 0);
    EXPECT_EQ(rows.AddString("Next", 0x1234), 1);
    EXPECT_EQ(rows.AddString("Back", 0x5678), 2);
    rows.SetSelection(1);
    EXPECT_EQ(rows.GetSelectedData(), DropListRows::Data{0x1234});
    rows.SetSelection(0);
    EXPECT_EQ(rows.GetSelectedData(), DropListRows::Data{0}) << "a row added without data has none of its own";
    rows.storedIndex = 2;
    EXPECT_EQ(rows.GetStoredData(), DropListRows::Data{0x5678});
    for (int bad : {-1, 3}) {
        rows.storedIndex = bad;
        EXPECT_EQ(rows.GetStoredData(), std::nullopt) << bad;
        rows.SetSelection(bad);
        EXPECT_EQ(rows.GetCurSel(), -1) << bad;
        EXPECT_EQ(rows.GetSelectedData(), std::nullopt) << bad;
    }
    rows.SetSelection(2);
    rows.ResetList();
    EXPECT_EQ(rows.GetCount(), 0);
    EXPECT_EQ(rows.GetSelectedData(), std::nullopt) << "emptying the list drops the selection";
}

TEST(DropListRows, ARowTheFullListRefusesStoresNoData) {
    DropListRows rows(2);
    EXPECT_EQ(rows.AddString("a", 7), 0);
    EXPECT_EQ(rows.AddString("b", 8), 1);
    EXPECT_EQ(rows.AddString("c", 9), -1);
    EXPECT_EQ(rows.AddString("d"), -1);
    ASSERT_EQ(rows.GetCount(), 2);
    // The refused data went nowhere: the rows there keep their own.
    for (int row : {0, 1}) {
        rows.SetSelection(row);
        EXPECT_EQ(rows.GetSelectedData(), DropListRows::Data(7 + row)) << row;
    }
    rows.SetSelection(2);
    EXPECT_EQ(rows.GetSelectedData(), std::nullopt);
}

}  // namespace
