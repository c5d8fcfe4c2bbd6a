// The Undo and Redo History lists as Edit/Undo History... and Edit/Redo History... open them: a
// caption-less list at the tool bar's button, a click on a row stepping down to it and closing it.

#include "editor/dialogs/history_list.h"
#include "document/fun_doc.h"
#include "editor/commands/frame_edit_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/context/editor_context.h"
#include "editor/table/command_ids.h"
#include "model/movie/key_frame.h"
#include "ui/dialogs/history_list_window.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace glim;

namespace {

class HistoryListTest : public test::EditorWindowTest {
protected:
    void SetUp() override {
        test::EditorWindowTest::SetUp();
        ASSERT_TRUE(test::WriteSquaresDocument(Path("squares.fun")));
        StartEditor(Store(), {Path("squares.fun")}, 900, 600);
    }
    ui::HistoryListWindow* Open(int id) {
        // The route of the Edit menu's items (advanced level) and of their keys.
        EXPECT_TRUE(Context().IsCommandEnabled(id)) << id;
        frame->OnCommand(id);
        // A list the command closed goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        auto windows = frame->findChildren<ui::HistoryListWindow*>();
        return windows.size() == 1 ? windows.front() : nullptr;
    }
    void Click(ui::HistoryListWindow* window, int row) {
        QListWidget* list = window->List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
};

TEST_F(HistoryListTest, UndoHistoryOpensAtTheUndoButtonAndAClickUndoesDownToTheRow) {
    Context().Document()->m_nLocalUndos = 10;
    ASSERT_TRUE(Context().ExecuteCommand(32823));  // Shapes/Select All
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_FLIP_HORIZONTALLY));
    CKeyFrame& kf = *Context().CurrentKeyFrame();
    const int before = kf.GetCurrentStateIndex();
    ASSERT_GE(before, 3);
    ASSERT_TRUE(Context().IsCommandEnabled(editor::cmd::ID_UNDO_HISTORY));

    ui::HistoryListWindow* window = Open(editor::cmd::ID_UNDO_HISTORY);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    QListWidget* list = window->List();
    ASSERT_EQ(list->count(), before);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->item(0)->text().toStdString(), kf.GetCurrentState()->m_strAction);
    // At the Undo button: its bottom-left corner.
    QWidget* button = frame->ListsBarButton(editor::cmd::ID_EDIT_UNDO);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(window->pos(), button->mapToGlobal(QPoint(0, button->height())));
    // A second Undo History leaves one list.
    window = Open(editor::cmd::ID_UNDO_HISTORY);
    ASSERT_NE(window, nullptr);
    Click(window, 1);
    EXPECT_EQ(kf.GetCurrentStateIndex(), before - 2);
    EXPECT_EQ(frame->findChild<ui::HistoryListWindow*>(), nullptr) << "the list closes on a pick";
    EXPECT_EQ(Context().FrameEdits().OpenHistoryList(true), nullptr);

    // Redo History: two steps to bring back; its last row brings both.
    ASSERT_TRUE(Context().IsCommandEnabled(editor::cmd::ID_REDO_HISTORY));
    window = Open(editor::cmd::ID_REDO_HISTORY);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->List()->count(), 2);
    // Another command closes the list unpicked.
    ASSERT_TRUE(Context().ExecuteCommand(editor::cmd::ID_EDIT_UNDO));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frame->findChild<ui::HistoryListWindow*>(), nullptr);
    window = Open(editor::cmd::ID_REDO_HISTORY);
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->List()->count(), 3);
    Click(window, 2);
    EXPECT_EQ(kf.GetCurrentStateIndex(), before);
}

}  // namespace
