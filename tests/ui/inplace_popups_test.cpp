// The in-place popups offscreen: the edit popup's buttons, Enter and Escape and how its controls
// follow a resize; the drop list's rows and what counts as a pick; and the Navigation Overview's
// frame and URL lists, whose cells are edited through the drop list.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include "actions/action.h"
#include "editor/controller/score_fixture.h"
#include "kinds/clip/clip.h"
#include "ui/dialogs/navigation_overview_dialog.h"
#include "ui/widgets/flat_combo_box.h"
#include "ui/widgets/inplace_popups.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

// Exercises the two popups on a bare parent widget first, then the drop list inside the Navigation
// Overview over a real movie. The edit popup reports through two callbacks and the drop list
// through a virtual method, and the tests count those calls to tell a user's action from a change
// made by code. In the overview a click on a cell opens the page's chooser over it, and a pick
// there changes the actions of a key frame or button, marks the document modified and updates the
// cell's text. Each navigation test starts from an unmodified document.
TEST(InplaceEditPopup, OkCommitsCancelAndEscapeDropAndEnterDoesNothing) {
    App();
    QWidget list;
    list.resize(300, 200);
    list.show();
    ui::InplaceEditDlg popup(&list);
    int accepted = 0, cancelled = 0;
    popup.onAccept = [&] { ++accepted; };
    popup.onCancel = [&] { ++cancelled; };
    popup.show();
    EXPECT_EQ(popup.AcceptButton()->toolTip(), "OK");
    EXPECT_EQ(popup.CancelButton()->toolTip(), "Cancel change");
    // The default button is a hidden one and not OK. The loop over Return and the keypad's Enter
    // below checks that neither key accepts, cancels or closes the popup.
    auto* hidden = popup.findChild<QPushButton*>("HiddenDefault");
    ASSERT_NE(hidden, nullptr);
    EXPECT_TRUE(hidden->isDefault());
    EXPECT_TRUE(hidden->isHidden());

    // SetText fills both the edit box and the current text, while typing changes the box alone.
    // GetText is what brings them together: after "3" is typed the current text is still "12", and
    // reading the box makes it "123".
    popup.SetText("12");
    EXPECT_EQ(popup.Edit()->text(), "12");
    EXPECT_EQ(popup.CurrentText(), "12");
    QTest::keyClicks(popup.Edit(), "3");
    EXPECT_EQ(popup.CurrentText(), "12") << "typing alone leaves the current text";
    QString read;
    popup.GetText(read);
    EXPECT_EQ(read, "123");
    EXPECT_EQ(popup.CurrentText(), "123");

    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(popup.Edit(), enter);
        EXPECT_EQ(accepted + cancelled, 0);
        EXPECT_TRUE(popup.isVisible());
    }
    // Escape and the Cancel button share one callback, so the count goes to 1 here and to 2 with
    // the click.
    QTest::keyClick(popup.Edit(), Qt::Key_Escape);
    EXPECT_EQ(cancelled, 1);
    popup.CancelButton()->click();
    EXPECT_EQ(cancelled, 2);
    popup.AcceptButton()->click();
    EXPECT_EQ(accepted, 1);
}

// The edit box and the two buttons must fill the popup's width without gaps or overlap, and only
// the box may give way.
TEST(InplaceEditPopup, AResizeGrowsTheEditBoxAndKeepsTheButtonsAtTheRightEnd) {
    App();
    QWidget list;
    list.resize(400, 200);
    list.show();
    ui::InplaceEditDlg popup(&list);
    const int buttonWidth = popup.AcceptButton()->width();
    // Wide, then narrow, then in between, with a different height each time, so both growing and
    // shrinking are covered.
    for (const QSize size : {QSize(220, 21), QSize(90, 30), QSize(160, 19)}) {
        SCOPED_TRACE(size.width());
        popup.setGeometry(QRect(QPoint(10, 10), size));
        // Qt holds back the resize event of a hidden widget until it is shown, so the positions
        // are read after this.
        popup.show();
        const QRect client = popup.contentsRect();
        const QRect edit = popup.Edit()->geometry(), ok = popup.AcceptButton()->geometry(),
                    cancel = popup.CancelButton()->geometry();
        EXPECT_EQ(edit.left(), client.left());
        EXPECT_EQ(edit.height(), client.height());
        // QRect::right() is left + width - 1, so a box at 0 that is 100 wide ends at 99 and its
        // neighbour starts at 100.
        EXPECT_EQ(ok.left(), edit.right() + 1);
        EXPECT_EQ(cancel.left(), ok.right() + 1);
        EXPECT_EQ(cancel.right(), client.right());
        EXPECT_EQ(ok.width(), buttonWidth);
        EXPECT_EQ(cancel.height(), client.height());
        // Hidden again, so that each size is set before the popup is shown, as the first one was.
        popup.hide();
    }
    EXPECT_EQ(popup.Edit()->textMargins().left(), 2);
}

// A drop list that counts the picks its user makes.
class CountingDropList : public ui::CDropListPopupDlg {
public:
    using CDropListPopupDlg::CDropListPopupDlg;
    int picks = 0;

protected:
    // The popup calls this for a user's pick, so the count shows which changes would reach an
    // owner.
    void OnSelectionMade() override { ++picks; }
};

// Tells apart the selected row, which follows the user, and the stored row, which stays where the
// owner set it.
TEST(DropListPopup, OnlyTheUsersPickCallsTheOwnerAndTheRowsKeepTheirData) {
    App();
    QWidget list;
    list.resize(300, 200);
    list.show();
    CountingDropList popup(&list);
    EXPECT_NE(qobject_cast<ui::CCJFlatComboBox*>(popup.List()), nullptr);
    EXPECT_EQ(popup.List()->width(), popup.width());
    popup.AddString("");
    popup.AddString("Home", 11);
    popup.AddString("Next", 22);
    // Both indexes start on row 1, so both give 11. The Down key later moves the selection to row
    // 2 and its 22, while the stored data remains 11.
    popup.SetStoredIndex(1);
    popup.SetSelection(1);
    popup.show();
    EXPECT_EQ(popup.List()->currentText(), "Home");
    EXPECT_EQ(popup.GetSelectedData(), CountingDropList::Data{11});
    EXPECT_EQ(popup.GetStoredData(), CountingDropList::Data{11});
    EXPECT_EQ(popup.picks, 0) << "setting the selection is no pick";

    // The user moves to the next row: a pick, with its data.
    popup.List()->setFocus();
    QTest::keyClick(popup.List(), Qt::Key_Down);
    EXPECT_EQ(popup.picks, 1);
    EXPECT_EQ(popup.GetCurSel(), 2);
    EXPECT_EQ(popup.GetSelectedData(), CountingDropList::Data{22});
    EXPECT_EQ(popup.GetStoredData(), CountingDropList::Data{11}) << "the stored row stays";

    // With no row selected there is no data either: an empty optional, not a zero.
    popup.SetSelection(-1);
    EXPECT_EQ(popup.GetSelectedData(), std::nullopt);
    EXPECT_EQ(popup.List()->currentIndex(), -1);

    // The list spans the popup as it is resized.
    popup.resize(popup.width() + 50, popup.height());
    EXPECT_EQ(popup.List()->width(), popup.width());

    // Escape closes the popup; nothing is picked.
    QTest::keyClick(popup.List(), Qt::Key_Escape);
    EXPECT_FALSE(popup.isVisible());
    // Still the one pick from the Down key: clearing the selection, resizing and Escape have added
    // none.
    EXPECT_EQ(popup.picks, 1);

    popup.ResetList();
    EXPECT_EQ(popup.List()->count(), 0);
    EXPECT_EQ(popup.GetCurSel(), -1);
}

// The Navigation Overview's lists over a movie of three key frames and two buttons.
class NavigationPopupsTest : public ScoreDocTest {
protected:
    void SetUp() override {
        // The application object has to exist before any widget is made.
        App();
        ScoreDocTest::SetUp();
        Frames(3);
        for (const char* name : {"Home", "Next"}) {
            auto owned = std::make_unique<CShapeButton>(name);
            // The plain pointer is taken before ownership moves to the movie, so the tests can
            // still look at the button's actions.
            buttons.push_back(owned.get());
            doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
        }
        // Clears the flag after the setup, so that IsModified() answers for the edits made in the
        // test.
        doc->SetModifiedFlag(false);
    }
    static void Click(QTableWidget* list, int row, int column) {
        // visualItemRect() is in the viewport's coordinates, so the click has to go to the
        // viewport and not to the table.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, column)).center());
    }
    // The user picks an entry of the chooser.
    static void Pick(ui::CDropListPopupDlg* chooser, int entry) {
        // setCurrentIndex() does not emit activated(), which Qt keeps for a user's choice, so a
        // pick needs both steps.
        chooser->List()->setCurrentIndex(entry);
        emit chooser->List()->activated(entry);
    }

    // Not owned: the movie holds the buttons, in the order Home, Next.
    std::vector<CShapeButton*> buttons;
};

// One chooser serves cells of different kinds, so its entries have to be refilled on each opening:
// two for a stop cell, three for a button cell.
TEST_F(NavigationPopupsTest, TheFrameListsChooserLiesOverTheCellAndAPickChangesTheMovie) {
    editor::NavigationOverview model(controller);
    ui::NavigationOverviewDialog dialog(model);
    dialog.show();
    // Lets the dialog lay itself out before the cell rectangles are used for clicks.
    QApplication::processEvents();
    QTableWidget* list = dialog.framePage->list;
    ASSERT_EQ(list->rowCount(), 3);

    // The stop cell of the second row: "no" and "yes", "no" shown and stored.
    Click(list, 1, editor::nav_column::kStop);
    ui::NavListDropPopup* chooser = dialog.framePage->chooser;
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->isVisible());
    const QRect cell = list->visualItemRect(list->item(1, editor::nav_column::kStop));
    // Compared without any mapping: the chooser's position is in the same coordinates as the
    // cell's, one pixel higher.
    EXPECT_EQ(chooser->geometry().left(), cell.left());
    EXPECT_EQ(chooser->geometry().top(), cell.top() - 1);
    EXPECT_EQ(chooser->width(), cell.width());
    ASSERT_EQ(chooser->List()->count(), 2);
    EXPECT_EQ(chooser->GetCurSel(), 0);
    EXPECT_EQ(chooser->GetStoredData(), ui::CDropListPopupDlg::Data{0});

    // Escape closes it and changes nothing.
    QTest::keyClick(chooser->List(), Qt::Key_Escape);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(doc->GetKeyFrame(1)->GetActionCount(), 0);
    EXPECT_FALSE(doc->IsModified());

    // Opened again (the same popup) and "yes" picked: the key frame stops.
    Click(list, 1, editor::nav_column::kStop);
    EXPECT_EQ(dialog.framePage->chooser, chooser) << "made once, then reused";
    Pick(chooser, 1);
    EXPECT_FALSE(chooser->isVisible());
    // ASSERT, because the next line reads action 0.
    ASSERT_EQ(doc->GetKeyFrame(1)->GetActionCount(), 1);
    EXPECT_TRUE(AsAction(doc->GetKeyFrame(1)->GetAction(0))->IsStopMovie());
    EXPECT_EQ(list->item(1, editor::nav_column::kStop)->text(), "yes");
    EXPECT_TRUE(doc->IsModified());

    // A button cell: the empty entry, then the buttons; "Next" picked jumps to the row's frame.
    Click(list, 2, editor::nav_column::kFirstButton);
    ASSERT_TRUE(chooser->isVisible());
    ASSERT_EQ(chooser->List()->count(), 3);
    EXPECT_EQ(chooser->List()->itemText(2), "Next");
    EXPECT_EQ(chooser->GetCurSel(), 0);
    // The empty entry takes index 0, so entry 2 is the second button, buttons[1].
    Pick(chooser, 2);
    ASSERT_EQ(buttons[1]->GetActionCount(), 1);
    // Rows and key frames both count from 0: the jump made in row 2 goes to frame 2, the third.
    EXPECT_EQ(AsAction(buttons[1]->GetAction(0))->GetKeyFrameIndex(), 2);
    EXPECT_EQ(list->item(2, editor::nav_column::kFirstButton)->text(), "Next");
    EXPECT_EQ(buttons[0]->GetActionCount(), 0);
}

TEST_F(NavigationPopupsTest, TheUrlListsChooserMovesALinkToThePickedButton) {
    auto link = MakeAction(ActionClass::BtnGetURL);
    link->SetText("http://example.com/");
    // release() gives up ownership, so the action is the button's from here on.
    buttons[0]->AddAction(link.release());
    editor::NavigationOverview model(controller);
    ui::NavigationOverviewDialog dialog(model);
    dialog.show();
    // The URL page is brought to the front before the events run, so its cells have their places
    // when clicked.
    dialog.pages->setCurrentIndex(1);
    QApplication::processEvents();
    QTableWidget* list = dialog.urlPage->list;
    ASSERT_EQ(list->rowCount(), 1);

    Click(list, 0, editor::nav_column::kUrlButton);
    ui::NavListDropPopup* chooser = dialog.urlPage->chooser;
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(chooser->isVisible());
    // No empty entry here: the buttons alone, the link's own one shown.
    ASSERT_EQ(chooser->List()->count(), 2);
    EXPECT_EQ(chooser->List()->currentText(), "Home");
    // Without an empty entry the index is the button's own: entry 1 is buttons[1], where the frame
    // list needed entry 2.
    Pick(chooser, 1);
    EXPECT_FALSE(chooser->isVisible());
    // The link is moved and not copied: the old button ends with no action and the new one with
    // the same text.
    EXPECT_EQ(buttons[0]->GetActionCount(), 0);
    ASSERT_EQ(buttons[1]->GetActionCount(), 1);
    EXPECT_EQ(AsAction(buttons[1]->GetAction(0))->GetText(), "http://example.com/");
    EXPECT_EQ(list->item(0, editor::nav_column::kUrlButton)->text(), "Next");
    EXPECT_TRUE(doc->IsModified());
}

}  // namespace
}  // namespace glim::test
