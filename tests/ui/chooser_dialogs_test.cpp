// "Ease In/Out", "Embed Font Characters in SWF" and "Select Group" under the offscreen platform: the controls show
// the model, the clicks go through it, and OK or Cancel leaves what the opener reads.

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "editor/tools/choosers/ease_chooser.h"
#include "kinds/clip/clip.h"
#include "kinds/group/group.h"
#include "ui/dialogs/chooser_dialogs.h"
#include "ui/dialogs/navigation_overview_dialog.h"
#include "ui/dialogs/select_group_dialog.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui_fixture.h"

namespace glim::test {
namespace {

using ChooserDialogs = ShellTest;

// Drives the chooser dialogs directly, without exec(): each test builds a dialog on a model or
// list, works its controls and reads the answer from the model, the choice or Chosen(). Help
// buttons are found by accessible name, null when there is none, and their topics are collected
// through a callback. The lists hand back the very pointers they were given, so the shapes have to
// outlive the dialog. Empty lists and repeated names are covered too.
QPushButton* HelpButtonOf(QDialog& dialog) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        if (b->accessibleName() == "Help") return b;
    return nullptr;
}

TEST_F(ChooserDialogs, EmbedFontClicksEnableTheBoxesAndOkAnswersTheByteAndText) {
    // Box i stands for the bit 2 << i, so 2 + 8 opens with boxes 0 and 2 checked.
    editor::EmbedFontChoice choice = editor::EmbedFontChoice::From(2 + 8, "");
    std::vector<std::string> topics;
    ui::EmbedFontDialog dialog(choice, [&](const std::string& t) { topics.push_back(t); });
    EXPECT_EQ(dialog.windowTitle(), "Embed Font Characters in SWF");
    EXPECT_TRUE(dialog.embedFollowing->isChecked());
    const bool opened[] = {true, false, true, false, false};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dialog.boxes[i]->isChecked(), opened[i]) << i;
        EXPECT_TRUE(dialog.boxes[i]->isEnabled()) << i;
    }
    // The text field is open at the start although box 4 is not checked; after the trip through
    // "Don't embed" below it waits for that box.
    EXPECT_TRUE(dialog.other->isEnabled());

    // "Don't embed" clears and disables everything; "Embed following characters" enables the boxes.
    dialog.other->setText("abc");
    // The clearing is not undone by going back to embedding: boxes 0 and 2 stay unchecked, so
    // their bits are missing from the final flags.
    dialog.dontEmbed->click();
    for (QCheckBox* b : dialog.boxes) {
        EXPECT_FALSE(b->isChecked());
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_FALSE(dialog.other->isEnabled());
    EXPECT_EQ(dialog.other->text(), "");
    dialog.embedFollowing->click();
    for (QCheckBox* b : dialog.boxes) EXPECT_TRUE(b->isEnabled());
    EXPECT_FALSE(dialog.other->isEnabled());
    dialog.boxes[4]->click();  // "Other"
    EXPECT_TRUE(dialog.other->isEnabled());
    dialog.other->setText("@#");
    dialog.boxes[3]->click();  // "Punctuation"

    HelpButtonOf(dialog)->click();
    EXPECT_EQ(topics, (std::vector<std::string>{ui::kEmbedFontHelpTopic}));
    // The dialog works on the caller's choice by reference, and the answer is read from it after
    // accept().
    dialog.accept();
    // Boxes 3 and 4 are checked: (2 << 3) + (2 << 4) = 48.
    EXPECT_EQ(choice.Flags(), 16 + 32);
    EXPECT_EQ(choice.otherText, "@#");
}

TEST_F(ChooserDialogs, EaseListDrivesTheChooserAndEveryEndPutsTheKindBack) {
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    auto parent = std::make_unique<NSidedShape>("Square", 1);
    NSidedShape* square = parent.get();
    doc.GetMainMovie()->AddShapeParent(std::move(parent));
    auto owned = std::make_unique<NSidedByFrame>(square, 0, 0, 0, 1);
    for (PointF p : {PointF{10, 10}, PointF{50, 10}, PointF{50, 50}}) owned->AddLineVertexAt(p.x, p.y, 0);
    owned->SetEasing(25);
    owned->Select();
    // The raw pointer is taken before ownership moves on, since the test needs the state long
    // after it belongs to the key frame. The move into a base-class unique_ptr is needed because
    // AddShapeNoUndo takes that type by reference.
    ShapeByFrame* state = owned.get();
    std::unique_ptr<ShapeByFrame> s = std::move(owned);
    ASSERT_EQ(doc.GetKeyFrame(0)->AddShapeNoUndo(s, &doc), 1);

    // Both passes use the same state; the second can start from kind 25 only because the first put
    // it back.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        // A fresh application object for each pass, so no setting from the Cancel run reaches the
        // OK run.
        app::CFunApp app;
        app.m_strWorkingFolder = dir.string();
        editor::EaseChooser chooser(*state, doc, app, 0);
        chooser.Open();
        std::vector<std::string> topics;
        ui::EaseDialog dialog(chooser, [&](const std::string& t) { topics.push_back(t); });
        ASSERT_EQ(dialog.kinds->count(), 31);
        EXPECT_NE(qobject_cast<ui::CBitmapListBox*>(dialog.kinds), nullptr) << "the check-mark list";
        // Rows are not kind numbers: the state's kind 25 sits in row 22, and row 25 stands for
        // kind 22. Code that goes from one to the other has to map them.
        EXPECT_EQ(dialog.kinds->currentRow(), 22);
        EXPECT_EQ(dialog.kinds->item(25)->text(), "Elastic ease in*");
        dialog.kinds->setCurrentRow(25);
        // The pick is on the state at once, for the preview, while the dialog is still open.
        EXPECT_EQ(state->GetEasing(), 22u);
        // The curve box draws the chosen kind's curve in red.
        dialog.curve->resize(220, 160);
        const QImage picture = dialog.curve->grab().toImage();
        bool red = false;
        // Looks for one pixel of pure red and stops at the first; blended edge pixels do not
        // count.
        for (int y = 0; y < picture.height() && !red; ++y)
            for (int x = 0; x < picture.width() && !red; ++x) red = picture.pixelColor(x, y) == QColor(255, 0, 0);
        EXPECT_TRUE(red);
        QApplication::processEvents();  // the posted preview
        HelpButtonOf(dialog)->click();
        EXPECT_EQ(topics, (std::vector<std::string>{editor::kEaseHelpTopic}));
        if (ok)
            dialog.accept();
        else
            dialog.reject();
        // Even OK puts the old kind back on the state. The pick survives in ChosenKind() after
        // either end, so the opener has to go by how the dialog ended before applying it.
        EXPECT_EQ(state->GetEasing(), 25u);
        EXPECT_EQ(chooser.ChosenKind(), 22);
    }
}

TEST_F(ChooserDialogs, SelectGroupListsTheGroupsByNameAndOkAnswersTheChosenOne) {
    CShapeGroupParent lower("G1"), upper("G2");
    const std::vector<CShapeParent*> groups{&lower, &upper};
    ui::SelectGroupDialog dialog(groups);
    EXPECT_EQ(dialog.windowTitle(), "Select Group");
    ASSERT_EQ(dialog.List()->count(), 2);
    EXPECT_EQ(dialog.List()->item(0)->text(), "G1");
    EXPECT_EQ(dialog.List()->item(1)->text(), "G2");
    EXPECT_EQ(dialog.Chosen(), &lower) << "the first row is chosen at the start";

    dialog.List()->setCurrentRow(1);
    dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Chosen(), &upper);

    ui::SelectGroupDialog cancelled(groups);
    cancelled.Buttons()->button(QDialogButtonBox::Cancel)->click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
}

// The choosers hold every candidate, however many the key frame has, and answer the last one as
// well as the first; with no candidate "Select" cannot be pressed and nothing is answered.
TEST_F(ChooserDialogs, ChoosersHoldAnyNumberOfShapesAndRefuseSelectOnAnEmptyList) {
    // Owns the groups, while the second vector only borrows them for the dialog.
    std::vector<std::unique_ptr<CShapeGroupParent>> owned;
    std::vector<CShapeParent*> many;
    for (int i = 0; i < 5000; ++i) {
        owned.push_back(std::make_unique<CShapeGroupParent>("G" + std::to_string(i)));
        many.push_back(owned.back().get());
    }
    ui::SelectGroupDialog dialog(many);
    ASSERT_EQ(dialog.List()->count(), 5000);
    // The last row, 4999, must lead to the last group, which a fixed limit on the list would
    // prevent.
    dialog.List()->setCurrentRow(4999);
    EXPECT_EQ(dialog.Chosen(), many.back());
    EXPECT_TRUE(dialog.Buttons()->button(QDialogButtonBox::Ok)->isEnabled());

    ui::SelectGroupDialog none(std::vector<CShapeParent*>{});
    EXPECT_EQ(none.List()->count(), 0);
    EXPECT_FALSE(none.Buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    // With no current row the index is -1, and Chosen() has to answer null instead of looking it
    // up.
    EXPECT_EQ(none.ChosenRow(), -1);
    EXPECT_EQ(none.Chosen(), nullptr);
}

// "Add Get Url Action" lists the buttons in order, two of one name each leading to its own button;
// only a chosen item chooses (typed text does not), and at first none is chosen.
TEST_F(ChooserDialogs, AddGetUrlActionAnswersOnlyAChosenButton) {
    // Equal captions, so a lookup by text would find the first button for both rows; the answer
    // must go by position.
    CShapeButton first("Go"), second("Go");
    ui::AddGetUrlActionDialog dialog({{"Go", &first}, {"Go", &second}});
    EXPECT_EQ(dialog.windowTitle(), "Add Get Url Action");
    ASSERT_EQ(dialog.button->count(), 2);
    EXPECT_EQ(dialog.Chosen(), nullptr);
    dialog.button->setCurrentIndex(1);
    EXPECT_EQ(dialog.Chosen(), &second);
    dialog.button->setCurrentIndex(0);
    EXPECT_EQ(dialog.Chosen(), &first);
    // Setting the edit text does not move a combo box's current index, which is still 0 here, so
    // the index alone cannot tell a chosen item from typed text.
    dialog.button->setEditText("Other");
    EXPECT_EQ(dialog.Chosen(), nullptr);
    ui::AddGetUrlActionDialog empty({});
    EXPECT_EQ(empty.button->count(), 0);
    EXPECT_EQ(empty.Chosen(), nullptr);
}

}  // namespace
}  // namespace glim::test
