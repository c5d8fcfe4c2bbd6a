// The script editor's Find, Replace and Syntax dialogs and the dictionary menu under the
// offscreen platform: buttons enabled by the find text, Replace All through the window, the
// reference tree as it opens, and the menu's submenus and item ids.

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <fstream>
#include <string>

#include "base/host/scripted_host.h"
#include "base/settings/profile.h"
#include "editor/text/script_view.h"
#include "editor/text/text_buffer.h"
#include "ui/app/qt_host.h"
#include "ui/script/dictionary_menu.h"
#include "ui/script/find_replace_dialog.h"
#include "ui/script/syntax_dialog.h"
#include "ui/ui_fixture.h"

namespace glim::test {
namespace {

using ScriptDialogs = ShellTest;

// One line of text, searched forward within its block, replaced where selected.
class OneLineView : public editor::TextSearchView {
public:
    // The string is taken by value and moved in, so the view edits its own copy; tests read `text`
    // back to see the result.
    explicit OneLineView(std::string line) : text(std::move(line)) {}
    // Passes the whole line as the range: `end.x` is the text length, so a match may start at any
    // column from `start.x` on.
    bool FindTextFrom(std::string_view what, editor::TextPos start, unsigned flags, bool wrap,
                      editor::TextPos& found) override {
        return FindTextInRange(what, start, {0, 0}, {static_cast<int>(text.size()), 0}, flags, wrap, found);
    }
    bool FindTextInRange(std::string_view what, editor::TextPos start, editor::TextPos, editor::TextPos end, unsigned,
                         bool, editor::TextPos& found) override {
        const size_t at = text.find(what, static_cast<size_t>(start.x));
        // An empty search text would match at once in `find`, so it is refused here. The `npos`
        // test has to come before the cast, which could turn it into a negative column that passes
        // as being before `end.x`. Only the start of a match is held against the end.
        if (what.empty() || at == std::string::npos || static_cast<int>(at) >= end.x) return false;
        found = {static_cast<int>(at), 0};
        return true;
    }
    // Keeps the match as a half-open range: "play" found at 8 gives `from` 8 and `to` 12.
    void SelectFoundText(editor::TextPos pos, int length) override {
        from = pos.x;
        to = pos.x + length;
    }
    // Moves `to` behind the inserted text, so a search from the caret skips what was just written.
    // In "a = b + b + b;" the first b is at 4; replaced by "cc" it leaves the caret at 6.
    bool ReplaceSelectedText(std::string_view with) override {
        text.replace(static_cast<size_t>(from), static_cast<size_t>(to - from), with);
        to = from + static_cast<int>(with.size());
        return true;
    }
    // The caret is the selection's end, and column 0 before anything has been selected.
    editor::TextPos CaretPos() const override { return {to, 0}; }

    std::string text;
    int from = 0, to = 0;
};

TEST_F(ScriptDialogs, FindNextFollowsTheFindText) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    OneLineView view("stop(); play();");
    editor::CTextFindDlg model(&view);
    ui::TextFindDialog dialog(model);
    EXPECT_FALSE(dialog.findNext->isEnabled());
    EXPECT_TRUE(dialog.down->isChecked());
    dialog.findText->setText(QStringLiteral("play"));
    EXPECT_TRUE(dialog.findNext->isEnabled());
    dialog.findNext->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // "stop(); " takes columns 0 to 7, so "play" starts at 8. The one click must both run the
    // search and accept the dialog.
    EXPECT_EQ(view.from, 8);
    EXPECT_EQ(model.m_strText, "play");
}

TEST_F(ScriptDialogs, ReplaceButtonsNeedAFindTextAndReplaceAllWorksThroughTheView) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    OneLineView view("a = b + b + b;");
    editor::CTextReplaceDlg model(&view);
    // Both fields are set before the dialog is built, because the checks below look at the state
    // it opens with.
    model.m_nScope = 1;
    model.m_bEnableScopeSelection = false;
    ui::TextReplaceDialog dialog(model);
    EXPECT_FALSE(dialog.selection->isEnabled());
    EXPECT_TRUE(dialog.wholeFile->isChecked());
    for (QPushButton* b : {dialog.findNext, dialog.replace, dialog.replaceAll}) EXPECT_FALSE(b->isEnabled());
    dialog.findText->setText(QStringLiteral("b"));
    for (QPushButton* b : {dialog.findNext, dialog.replace, dialog.replaceAll}) EXPECT_TRUE(b->isEnabled());
    dialog.replaceText->setText(QStringLiteral("cc"));
    dialog.replaceAll->click();
    EXPECT_EQ(view.text, "a = cc + cc + cc;");
    // Three matches are replaced, yet just one message is expected for the whole run.
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Cannot find string\"b\"");
    dialog.findText->clear();
    EXPECT_FALSE(dialog.replaceAll->isEnabled());
}

TEST_F(ScriptDialogs, FindCommandSelectsTheMatchAndKeepsItsValues) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    platform::AppProfile profile("Glim", "Test", Store());
    editor::CCrystalTextBuffer buffer;
    buffer.CreateEmpty(0);
    int endLine = 0, endChar = 0;
    buffer.InsertTextAt(nullptr, 0, 0, "stop();\r\nplay(); stop();", endLine, endChar, 0);
    editor::CScriptView view;
    view.AttachBuffer(&buffer);
    view.SetCaretTextPos({1, 0});
    int answered = 0;
    // The answer is set up before the dialog is run, since the call below returns only once the
    // dialog has closed. `answered` shows that the lambda really ran.
    AnswerNextModal<ui::TextFindDialog>(
        [](ui::TextFindDialog& dialog) {
            dialog.findText->setText(QStringLiteral("stop"));
            dialog.wholeWord->setChecked(true);
            dialog.findNext->click();
        },
        answered);
    EXPECT_TRUE(ui::RunTextFindDialog(view, &profile, nullptr));
    EXPECT_EQ(answered, 1);
    editor::TextPos from, to;
    view.Selection().GetSelectionRange(from, to);
    EXPECT_EQ(from, (editor::TextPos{8, 1}));
    EXPECT_EQ(to, (editor::TextPos{12, 1}));
    EXPECT_TRUE(view.Search().HaveLastFind());
    EXPECT_EQ(profile.GetProfileString("CrystalEdit\\Find", "FindWhat"), "stop");
    EXPECT_EQ(profile.GetProfileInt("CrystalEdit\\Find", "WholeWord", 0), 1);
    view.DetachBuffer();
}

TEST_F(ScriptDialogs, SyntaxTreeOpensWithItsGroupsCollapsed) {
    ui::SyntaxDialog dialog(nullptr);
    ASSERT_EQ(dialog.tree->topLevelItemCount(), 1);
    QTreeWidgetItem* root = dialog.tree->topLevelItem(0);
    EXPECT_EQ(root->text(0), QStringLiteral("Syntax"));
    EXPECT_TRUE(root->isExpanded());
    EXPECT_EQ(root->childCount(), 18);
    int items = 0;
    // The iterator also visits items inside collapsed groups, and the root itself, so the total of
    // 457 is the root plus 456 items below it.
    for (QTreeWidgetItemIterator it(dialog.tree); *it; ++it) {
        ++items;
        if (*it != root) {
            EXPECT_FALSE((*it)->isExpanded()) << (*it)->text(0).toStdString();
        }
    }
    EXPECT_EQ(items, 457);
    EXPECT_EQ(root->child(16)->text(0), QStringLiteral("Flash MX"));
    EXPECT_EQ(root->child(16)->childCount(), 11);
}

TEST_F(ScriptDialogs, DictionaryMenuHasSubmenusAndNumberedItems) {
    editor::CDictionaryMenu dictionary;
    // Ids start at 500 and follow document order through the groups: play 500, stop 501, trace
    // 502. The group "Movie" uses up no id.
    dictionary.BuildFromText("name",
                             "<l><g name=\"Movie\"><i name=\"play();\"/><i name=\"stop();\"/></g>"
                             "<i name=\"trace(1);\"/></l>",
                             500);
    QMenu menu;
    ui::AddDictionaryEntries(menu, dictionary.Entries());
    const QList<QAction*> actions = menu.actions();
    // An assertion that stops the test, because the lines below index into the list.
    ASSERT_EQ(actions.size(), 2);
    ASSERT_NE(actions[0]->menu(), nullptr);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Movie"));
    const QList<QAction*> sub = actions[0]->menu()->actions();
    ASSERT_EQ(sub.size(), 2);
    EXPECT_EQ(sub[0]->data().toInt(), 500);
    EXPECT_EQ(sub[1]->data().toInt(), 501);
    EXPECT_EQ(actions[1]->data().toInt(), 502);
    EXPECT_EQ(dictionary.TextForId(sub[1]->data().toInt()), "stop();");

    // No file: the message, and nothing to insert.
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    // The message has a fixed file name: it says language.xml although none.xml was asked for.
    EXPECT_EQ(ui::ShowDictionaryMenu(nullptr, "name", Path("none.xml"), QPoint(0, 0), 500), "");
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "can't find language.xml");
}

// The menu at the mouse cursor: it opens where the pointer is, the file's wait cursor is gone by
// then, and a right-button click chooses as the left one does.
TEST_F(ScriptDialogs, DictionaryMenuAtTheCursorTakesEitherButton) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the menu reads it.
    std::ofstream(Path("language.xml")) << "<l>\n<i name=\"play();\"/>\n<i name=\"stop();\"/>\n</l>\n";
    ui::QtHost host;
    platform::HostGuard guard(host);
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
        QCursor::setPos(QPoint(40, 50));
        QPoint shownAt;
        // Starts as true so that the check below fails if the callback never reaches the menu.
        bool waitCursor = true;
        // The function is held by pointer so that the lambda can schedule itself again while no
        // menu is open.
        const auto choose = std::make_shared<std::function<void()>>();
        *choose = [&, choose] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) {
                QTimer::singleShot(5, *choose);
                return;
            }
            // Position and cursor are read before the click, which ends the menu.
            shownAt = menu->pos();
            waitCursor = QApplication::overrideCursor() != nullptr;
            // Index 1 is the second entry, "stop();". The rectangle is in the menu's own
            // coordinates, as the mouse calls expect.
            const QPoint item = menu->actionGeometry(menu->actions().at(1)).center();
            QTest::mouseMove(menu, item);
            QTest::mouseClick(menu, button, {}, item);
        };
        // Scheduled before the menu call, which blocks; the timer fires once an event loop runs
        // inside it.
        QTimer::singleShot(0, *choose);
        EXPECT_EQ(ui::ShowDictionaryMenuAtCursor(nullptr, "name", Path("language.xml"), 500), "stop();") << button;
        EXPECT_EQ(shownAt, QPoint(40, 50));
        EXPECT_FALSE(waitCursor);
    }
}

}  // namespace
}  // namespace glim::test
