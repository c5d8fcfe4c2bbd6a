// The Action Script Editor on the offscreen platform: what opening leaves undoable, Check Syntax,
// the OK paths and what they hand back to the action, the file buttons, the status box, the
// hidden "tree" and the "links" button, and the printed script.

#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <QScreen>

#include <cstdlib>

#include "actions/action.h"
#include "actions/action_edit.h"
#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/dialogs/preferences_model.h"
#include "editor/text/edit_view.h"
#include "editor/text/text_buffer.h"
#include "render/text/installed_fonts.h"
#include "script/syntax_display.h"
#include "support/temp_folder.h"
#include "ui/app/qt_host.h"
#include "ui/dialogs/action_edit_dialog.h"
#include "ui/dialogs/action_script_debug_dialog.h"
#include "ui/script/action_script_editor_dialog.h"
#include "ui/script/find_replace_dialog.h"
#include "ui/script/text_view_widget.h"
#include "ui/ui_fixture.h"
#include "ui/widgets/owner_drawn_buttons.h"

namespace glim::test {
namespace {

namespace fs = std::filesystem;
using ui::ActionScriptEditorDialog;

class ActionScriptEditorTest : public ::testing::Test {
protected:
    void SetUp() override { App(); }

    static std::string Lines(editor::CCrystalTextBuffer& buffer) {
        std::string text;
        const int last = buffer.GetLineTotal() - 1;
        buffer.CopyRange(0, 0, last, buffer.GetLineLen(last), text);
        return text;
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    std::unique_ptr<Action> frame = MakeAction(ActionClass::ActionScripting);
};

// The tool buttons are flat hover buttons: no frame until the pointer is over one, raised while
// it is. A button the editor disables keeps its picture in the strip's greyed form.
TEST_F(ActionScriptEditorTest, TheToolButtonsAreFlatHoverButtons) {
    ActionScriptEditorDialog box(*frame, "stop();");
    box.show();
    for (const char* name : {"test", "dict", "links", "Cut", "Copy", "Paste", "undo", "redo", "find", "again",
                             "replace", "save", "open", "print", "help"}) {
        SCOPED_TRACE(name);
        auto* button = qobject_cast<ui::CHoverButton*>(box.Button(name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->accessibleName().toStdString(), name);
    }
    ui::CHoverButton* cut = qobject_cast<ui::CHoverButton*>(box.Button("Cut"));
    ASSERT_FALSE(cut->isEnabled()) << "nothing selected";
    auto* help = qobject_cast<ui::CHoverButton*>(box.Button("help"));
    const QRgb face = help->palette().color(QPalette::Button).rgb();
    const QRgb light = help->palette().color(QPalette::Light).rgb();
    QImage idle = help->grab().toImage();
    EXPECT_EQ(idle.pixel(0, 0) | 0xFF000000u, face | 0xFF000000u) << "flat while the pointer is away";
    QTest::mouseMove(help, QPoint(5, 5));
    EXPECT_TRUE(help->Hover());
    QImage hot = help->grab().toImage();
    EXPECT_EQ(hot.pixel(0, 0) | 0xFF000000u, light | 0xFF000000u) << "raised under the pointer";
    // The disabled Cut shows the greyed picture: its centre differs from the face and from the
    // picture it shows enabled.
    const QImage greyed = cut->grab().toImage();
    int pictured = 0;
    for (int y = 4; y < 20; ++y)
        for (int x = 4; x < 20; ++x) pictured += (greyed.pixel(x, y) | 0xFF000000u) != (face | 0xFF000000u);
    EXPECT_GT(pictured, 10);
}

TEST_F(ActionScriptEditorTest, OpeningShowsTheScriptThatUndoCannotTakeAway) {
    ActionScriptEditorDialog box(*frame, "stop();\r\nplay();");
    EXPECT_EQ(box.windowTitle(), "Action Script Editor");
    EXPECT_EQ(Lines(box.Buffer()), "stop();\r\nplay();");
    EXPECT_FALSE(box.Buffer().CanUndoStep());
    EXPECT_FALSE(box.Button("undo")->isEnabled());
    box.Control().OnCommand(editor::cmd::ID_EDIT_UNDO);
    EXPECT_EQ(Lines(box.Buffer()), "stop();\r\nplay();");
    EXPECT_EQ(box.status->text(), "Ln 1, Col 1");
    // Typing is undoable; the buttons and the status follow the editor.
    box.editor->setFocus();
    QTest::keyClick(box.editor, Qt::Key_Tab);
    box.UpdateControls();
    EXPECT_EQ(box.status->text(), "Ln 1, Col 2");
    EXPECT_TRUE(box.Button("undo")->isEnabled());
    box.Button("undo")->click();
    EXPECT_EQ(Lines(box.Buffer()), "stop();\r\nplay();");
    EXPECT_TRUE(box.Button("redo")->isEnabled());
    // The tool buttons carry their tips.
    EXPECT_EQ(box.Button("test")->toolTip(), "Check Syntax");
    EXPECT_EQ(box.Button("links")->toolTip(), "Link Names for attachMovie and attachSound");
    EXPECT_EQ(box.Button("open")->toolTip(), "Append File Contents");
}

// A keyword, a string and a comment each show in their colour.
TEST_F(ActionScriptEditorTest, TheEditorColoursKeywordsStringsAndComments) {
    ActionScriptEditorDialog box(*frame, "stop(\"abc\"); // note");
    box.show();
    const QImage shown = box.editor->viewport()->grab().toImage();
    auto has = [&](int index) {
        const editor::TextColorRef c = box.Control().Paint().GetColorOf(index);
        const QRgb want =
            qRgb(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF)) return true;
        return false;
    };
    EXPECT_TRUE(has(editor::TEXTCOLOR_KEYWORD));
    EXPECT_TRUE(has(editor::TEXTCOLOR_STRING));
    EXPECT_TRUE(has(editor::TEXTCOLOR_COMMENT));
}

// "find" runs the Find dialog on the editor; "again" then repeats the search.
TEST_F(ActionScriptEditorTest, FindSelectsTheMatchAndAgainRepeatsIt) {
    ActionScriptEditorDialog box(*frame, "play();\r\nstop();\r\nplay();");
    EXPECT_FALSE(box.Button("again")->isEnabled());
    int answered = 0;
    AnswerNextModal<ui::TextFindDialog>(
        [](ui::TextFindDialog& find) {
            find.findText->setText("play");
            find.findNext->click();
        },
        answered);
    box.Button("find")->click();
    EXPECT_EQ(answered, 1);
    editor::TextPos from, to;
    box.Control().Selection().GetSelectionRange(from, to);
    EXPECT_EQ(from, (editor::TextPos{0, 0}));
    EXPECT_EQ(to, (editor::TextPos{4, 0}));
    EXPECT_TRUE(box.Button("again")->isEnabled());
    box.Button("again")->click();
    box.Control().Selection().GetSelectionRange(from, to);
    EXPECT_EQ(from, (editor::TextPos{0, 2}));
    EXPECT_TRUE(host.Messages().empty());
}

// Ctrl+F in the editor: once Find Next closed the dialog, the status shows where the caret went,
// without waiting for another event to reach the editor.
TEST_F(ActionScriptEditorTest, FindFromTheKeyboardShowsTheCaretFoundInTheStatus) {
    ActionScriptEditorDialog box(*frame, "stop(); // here");
    box.editor->setFocus();
    box.UpdateControls();
    ASSERT_EQ(box.status->text(), "Ln 1, Col 1");
    int answered = 0;
    AnswerNextModal<ui::TextFindDialog>(
        [](ui::TextFindDialog& find) {
            find.findText->setText("here");
            find.findNext->click();
        },
        answered);
    QTest::keyClick(box.editor, Qt::Key_F, Qt::ControlModifier);
    ASSERT_EQ(answered, 1);
    EXPECT_EQ(box.Control().GetCaretTextPos(), (editor::TextPos{15, 0}));
    EXPECT_EQ(box.status->text(), "Ln 1, Col 16");
}

TEST_F(ActionScriptEditorTest, CheckSyntaxShowsTheFirstErrorOrNoErrorsAndLeavesTheCaret) {
    ActionScriptEditorDialog box(*frame, "a = 1;\r\nb = 2;\r\nstop(");
    box.Control().SetCaretTextPos({1, 1});
    host.QueueAnswer(platform::IDOK);
    box.Button("test")->click();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text.rfind("Line 3: ", 0), 0u) << host.Messages()[0].text;
    EXPECT_GT(host.Messages()[0].text.size(), 8u);
    EXPECT_EQ(box.Control().GetCaretTextPos(), (editor::TextPos{1, 1}));
    EXPECT_EQ(box.ScriptText(), "a = 1;\r\nb = 2;\r\nstop(");

    // The compiler of where the script runs: a button takes handlers.
    auto button = MakeAction(ActionClass::BtnActionScripting);
    ActionScriptEditorDialog handlers(*button, "on (release) {\r\n  stop();\r\n}");
    host.QueueAnswer(platform::IDOK);
    handlers.CheckSyntax();
    ASSERT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages()[1].text, "No errors.");
    // An error warns; a clean script is good news, told with the information icon.
    EXPECT_EQ(host.Messages()[0].flags & platform::MB_ICONMASK, platform::MB_ICONWARNING);
    EXPECT_EQ(host.Messages()[1].flags & platform::MB_ICONMASK, platform::MB_ICONINFORMATION);
}

// The program's own message box: "No errors." with the information icon, and wide enough for
// its title.
TEST_F(ActionScriptEditorTest, NoErrorsShowsAsNewsUnderItsWholeTitle) {
    ui::QtHost shown;
    platform::HostGuard showing(shown);
    ActionScriptEditorDialog box(*frame, "stop();");
    int answered = 0;
    AnswerNextModal<QMessageBox>(
        [](QMessageBox& message) {
            EXPECT_EQ(message.text(), "No errors.");
            EXPECT_EQ(message.icon(), QMessageBox::Information);
            EXPECT_EQ(message.windowTitle(), "Glimmerstride");
            EXPECT_GE(message.width(), TitleShownWidth(message.windowTitle()));
            message.button(QMessageBox::Ok)->click();
        },
        answered);
    box.Button("test")->click();
    EXPECT_EQ(answered, 1);
}

TEST_F(ActionScriptEditorTest, OkWithAnErrorAsksAndYesKeepsTheEditorOpen) {
    ActionScriptEditorDialog box(*frame, "stop(");
    host.QueueAnswer(platform::IDOK);   // the compiler's message
    host.QueueAnswer(platform::IDYES);  // keep editing
    box.ok->click();
    EXPECT_NE(box.result(), QDialog::Accepted);
    ASSERT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages()[1].text, kScriptErrorsQuestion);
    EXPECT_EQ(Lines(box.Buffer()), "stop(");
    host.QueueAnswer(platform::IDOK);
    host.QueueAnswer(platform::IDNO);
    box.ok->click();
    EXPECT_EQ(box.result(), QDialog::Accepted);
    EXPECT_TRUE(box.Errors());
    EXPECT_EQ(box.ScriptText(), "stop(");
}

// Through the action's edit operation: a clean OK stores the text and flag 0; Cancel changes
// nothing.
TEST_F(ActionScriptEditorTest, ACleanOkGivesTheActionItsTextAndClearsTheErrorFlag) {
    frame->SetText("stop(");
    frame->SetBadScript(1);
    ui::QtActionEditor editor(nullptr);
    int answered = 0;
    AnswerNextModal<ActionScriptEditorDialog>(
        [](ActionScriptEditorDialog& box) {
            QTest::keyClick(box.editor, Qt::Key_End);
            QTest::keyClicks(box.editor, ");");
            box.ok->click();
        },
        answered);
    EXPECT_TRUE(EditAction(*frame, false, editor));
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(frame->GetText(), "stop();");
    EXPECT_EQ(frame->GetScriptOption(), 0);
    EXPECT_TRUE(host.Messages().empty());

    AnswerNextModal<ActionScriptEditorDialog>(
        [](ActionScriptEditorDialog& box) {
            QTest::keyClicks(box.editor, "zzz");
            box.cancel->click();
        },
        answered);
    EXPECT_FALSE(EditAction(*frame, false, editor));
    EXPECT_EQ(frame->GetText(), "stop();");
}

TEST_F(ActionScriptEditorTest, SaveWritesCrLfAfterEveryLineAndAppendInsertsOneUndoStep) {
    TempFolder temp;
    ActionScriptEditorDialog box(*frame, "a\r\nb");
    host.QueueFileAnswer((temp / "out.as").string());
    box.Button("save")->click();
    EXPECT_EQ(ReadFile(temp / "out.as"), "a\r\nb\r\n");

    WriteFile(temp / "in.txt", "\tx\r\ny\n");
    box.Control().SetCaretTextPos({1, 1});
    host.QueueFileAnswer((temp / "in.txt").string());
    box.Button("open")->click();
    EXPECT_EQ(Lines(box.Buffer()), "a\r\nb   x\r\ny");
    EXPECT_EQ(box.ScriptText(), "   x\r\ny");
    box.Button("undo")->click();
    EXPECT_EQ(Lines(box.Buffer()), "a\r\nb");
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ActionScriptEditorTest, TreeIsHiddenAndDisabledAndLinksOpensTheLinkNames) {
    ActionScriptEditorDialog box(*frame, "function f() { play(); }\r\nstop();");
    box.show();
    EXPECT_FALSE(box.tree->isVisible());
    EXPECT_FALSE(box.tree->isEnabled());
    std::optional<std::array<script::AsTreeItem, 2>> trees;
    box.onScriptTrees = [&](const std::array<script::AsTreeItem, 2>& shown) { trees = shown; };
    box.ShowTrees();
    ASSERT_TRUE(trees.has_value());
    ui::ActionScriptDebugDialog debug(*trees);
    EXPECT_EQ(debug.windowTitle(), "Action Script Debug");
    for (QTreeWidget* tree : {debug.statements, debug.functions}) {
        ASSERT_EQ(tree->topLevelItemCount(), 1);
        EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
        EXPECT_EQ(tree->topLevelItem(0)->childCount(), 1);
    }
    EXPECT_EQ(debug.statements->topLevelItem(0)->text(0), "Global Statements");
    EXPECT_EQ(debug.functions->topLevelItem(0)->text(0), "Functions");
    // An error: only the compiler's message, no window.
    trees.reset();
    ActionScriptEditorDialog faulty(*frame, "stop(");
    faulty.onScriptTrees = box.onScriptTrees;
    host.QueueAnswer(platform::IDOK);
    faulty.ShowTrees();
    EXPECT_FALSE(trees.has_value());
    EXPECT_EQ(host.Messages().size(), 1u);
    int links = 0;
    box.onLinkNames = [&] { ++links; };
    box.Button("links")->click();
    EXPECT_EQ(links, 1);
    // The dictionary's text goes in at the caret.
    box.onDictionary = [](const QPoint&) { return std::string("gotoAndPlay(1);"); };
    box.Control().SetCaretTextPos({0, 1});
    box.Button("dict")->click();
    EXPECT_EQ(Lines(box.Buffer()), "function f() { play(); }\r\ngotoAndPlay(1);stop();");
}

TEST_F(ActionScriptEditorTest, PrintingPutsTheScriptsLinesOnThePage) {
    TempFolder temp;
    ActionScriptEditorDialog box(*frame, "trace(\"one\");\r\ntrace(\"two\");");
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString((temp / "s.pdf").string()));
    EXPECT_EQ(box.PrintTo(printer), 1);
    const std::string command = "pdftotext '" + (temp / "s.pdf").string() + "' '" + (temp / "s.txt").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string text = ReadFile(temp / "s.txt");
    EXPECT_NE(text.find("trace(\"one\");"), std::string::npos) << text;
    EXPECT_NE(text.find("trace(\"two\");"), std::string::npos);
}

// The editor shows the script-font settings of the application: the face, its size in points at
// the screen's resolution and the weight; a face that is not installed gives way to the first
// installed one, in the setting too. Settings changed in Preferences reach the next editor.
TEST_F(ActionScriptEditorTest, TheEditorUsesTheScriptFontSettings) {
    const InstalledFontList& installed = InstalledFonts();
    if (installed.Fonts().size() < 2) GTEST_SKIP() << "needs two installed faces";
    const std::string first = installed.Fonts().front().GetName();
    const std::string other = installed.Fonts().back().GetName();
    app::CFunApp app;
    CFunDoc doc;
    doc.SetApp(&app);
    struct Case {
        std::string face;
        int size;
        int weight;
        std::string shown;
    };
    const Case cases[] = {
        {other, 14, 700, other},
        {first, 9, 500, first},
        {"No Such Face Glim", 10, 400, first},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        app.m_strScriptFontName = c.face;
        app.m_nScriptFontSize = c.size;
        app.m_nScriptFontWeight = c.weight;
        app.m_nScriptCharSet = 0;
        ActionScriptEditorDialog box(*frame, "stop();", &doc);
        editor::TextViewFont font;
        box.Control().Layout().GetBaseFont(font);
        const int dpi = box.screen() ? static_cast<int>(box.screen()->logicalDotsPerInchY()) : 96;
        EXPECT_EQ(font.face, c.shown);
        EXPECT_EQ(std::abs(font.height), (c.size * dpi + 36) / 72);
        EXPECT_EQ(font.weight, c.weight);
        EXPECT_FALSE(font.italic);
        EXPECT_EQ(ui::TextViewQtFont(font).family().toStdString(), c.shown);
        EXPECT_EQ(app.m_strScriptFontName, c.shown);
    }

    // Preferences carry the settings; the next editor opens with what they hold.
    ASSERT_TRUE(editor::PreferencesCommand(app, doc, true, true,
                                           [&](editor::PreferencesDraft& draft) {
                                               draft.program.m_strScriptFontName = other;
                                               draft.program.m_nScriptFontSize = 20;
                                               return true;
                                           },
                                           {}));
    ActionScriptEditorDialog box(*frame, "stop();", &doc);
    editor::TextViewFont font;
    box.Control().Layout().GetBaseFont(font);
    EXPECT_EQ(font.face, other);
    const int dpi = box.screen() ? static_cast<int>(box.screen()->logicalDotsPerInchY()) : 96;
    EXPECT_EQ(std::abs(font.height), (20 * dpi + 36) / 72);
}

}  // namespace
}  // namespace glim::test
