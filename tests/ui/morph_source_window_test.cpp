// Shapes > Advanced > Morph Source... from the main window's menu, "None" chosen: the square of
// the second key frame becomes a shape of its own, the document asks to be saved at Exit, and
// Undo gives the square back its old shape.

#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/score/score_window.h"
#include "editor/table/command_ids.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "ui/dialogs/property_row_dialogs.h"
#include "ui/score/score_dialog.h"
#include "ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>

#include <gtest/gtest.h>

using namespace glim;

namespace {

constexpr int kAdvancedLevel = 33096;

// Runs the editor on a squares document written to disk first. Commands under test go through
// their QAction, so a disabled menu item fails the test instead of being bypassed as a direct
// OnCommand might.
class MorphSourceWindow : public test::EditorWindowTest {
protected:
    void SetUp() override {
        test::EditorWindowTest::SetUp();
        ASSERT_TRUE(test::WriteSquaresDocument(Path("squares.fun")));
        StartEditor(Store(), {Path("squares.fun")}, 900, 600);
        frame->OnCommand(kAdvancedLevel);
    }
    void Trigger(int id) {
        QAction* action = frame->Action(id);
        ASSERT_NE(action, nullptr) << id;
        ASSERT_TRUE(action->isEnabled()) << id;
        action->trigger();
        QApplication::processEvents();
    }
    // Gives the parent of the first shape in key frame k, or null when there is none. The tests
    // compare these pointers, so equality means the same object, not a look-alike.
    const CShapeParent* ParentIn(int k) {
        const ShapeByFrame* s = shell->Document()->GetKeyFrame(k)->GetShape(0);
        return s ? s->GetShapeParent() : nullptr;
    }
};

TEST_F(MorphSourceWindow, NoneMarksTheDocumentModifiedAndUndoBringsTheShapeBack) {
    const CShapeParent* square = ParentIn(0);
    ASSERT_NE(square, nullptr);
    // Both key frames share one parent at the start, so a different pointer later can only come
    // from the command.
    ASSERT_EQ(ParentIn(1), square);
    ASSERT_FALSE(shell->Document()->IsModified());
    Context().GoToKeyFrame(1);
    shell->Document()->GetKeyFrame(1)->GetShape(0)->Select();
    Trigger(editor::cmd::ID_VIEW_SCORE);
    ASSERT_NE(frame->GetScoreWindow(), nullptr);
    editor::score::ScoreWindow& score = frame->GetScoreWindow()->Model();
    ASSERT_EQ(score.SelectionList().GetRowCount(), 1);
    frame->Refresh();

    int answered = 0;
    // Set up before the trigger, because the modal dialog runs inside it and nothing after that
    // call executes until the dialog closes.
    test::AnswerNextModal<ui::SelectMorphSourceDialog>(
        [](ui::SelectMorphSourceDialog& d) {
            // Another source must be on offer besides "None", so that picking row 0 is a real
            // choice.
            ASSERT_GE(d.list->count(), 2);
            EXPECT_EQ(d.list->item(0)->text().toStdString(), "None");
            d.list->setCurrentRow(0);
            d.accept();
        },
        answered);
    Trigger(editor::cmd::ID_MORPH_SOURCE);
    ASSERT_EQ(answered, 1);
    const CShapeParent* fresh = ParentIn(1);
    ASSERT_NE(fresh, square);
    // The split runs onward from the chosen key frame: frames 1 and 2 share the new parent, frame
    // 0 keeps the old.
    EXPECT_EQ(ParentIn(2), fresh);
    EXPECT_EQ(ParentIn(0), square);
    EXPECT_TRUE(shell->Document()->IsModified());
    EXPECT_TRUE(frame->windowTitle().contains('*')) << frame->windowTitle().toStdString();
    EXPECT_EQ(score.SelectionList().GetRowCount(), 2) << "the score shows the new shape's row";

    // Exit asks to save it; Cancel keeps the window and the change.
    answers.ClearRecords();
    // Queued before Exit, which asks its question while the command runs. With the records
    // cleared, the single message counted below is Exit's own.
    answers.QueueAnswer(platform::IDCANCEL);
    frame->OnCommand(editor::cmd::ID_FILE_EXIT);
    ASSERT_EQ(answers.Messages().size(), 1u);
    EXPECT_EQ(answers.Messages()[0].text, "Save changes to squares.fun?");
    EXPECT_TRUE(frame->isVisible());

    Trigger(editor::cmd::ID_EDIT_UNDO);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ParentIn(k), square) << k;
    EXPECT_EQ(score.SelectionList().GetRowCount(), 1) << "the new shape's row goes with it";
    Trigger(editor::cmd::ID_EDIT_REDO);
    // Redo brings back the very parent that Undo took away, not a newly made one.
    EXPECT_EQ(ParentIn(1), fresh);
    EXPECT_EQ(ParentIn(2), fresh);
    EXPECT_EQ(score.SelectionList().GetRowCount(), 2);
    // Redo leaves a change behind; clearing the flag means a later close finds nothing to save.
    shell->Document()->SetModifiedFlag(false);
}

}  // namespace
