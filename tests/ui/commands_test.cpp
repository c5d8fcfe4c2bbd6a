// The main window's File commands: menu texts and shortcuts, and each command reaching the
// document through the host's prompts, with the window title following the document.

#include "base/host/scripted_host.h"
#include "document/doc_commands.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/preview_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_services.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"
#include "editor/tools/tool_input.h"
#include "support/editor_session.h"
#include "support/player.h"
#include "ui/app/editor_shell.h"
#include "ui/app/qt_host.h"
#include "ui/dialogs/export_dialogs.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/view/fun_view.h"
#include "ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

using namespace glim;

namespace {

std::string FileStart(const std::string& path, size_t n) {
    std::ifstream f(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    return bytes.substr(0, n);
}

class FileCommands : public test::ShellTest {
protected:
    void SetUp() override {
        test::ShellTest::SetUp();
        ASSERT_TRUE(test::WriteSquaresDocument(Path("squares.fun")));
        guard = std::make_unique<platform::HostGuard>(answers);
        shell = std::make_unique<ui::EditorShell>(host, Store());
        ASSERT_TRUE(shell->Start({}));
        frame = shell->MainFrame();
        answers.ClearRecords();
    }
    void TearDown() override {
        shell.reset();
        guard.reset();
        test::ShellTest::TearDown();
    }
    void Trigger(int id) {
        QAction* action = frame->Action(id);
        ASSERT_NE(action, nullptr);
        action->trigger();
    }
    std::string Title() const { return frame->windowTitle().toStdString(); }
    // The shell's controller as the command groups see it.
    editor::EditorContext& Controller() const { return test::ContextOf(*shell->Controller()); }

    ui::QtHost host;
    platform::ScriptedHost answers;
    std::unique_ptr<platform::HostGuard> guard;
    std::unique_ptr<ui::EditorShell> shell;
    ui::CMainFrame* frame = nullptr;
};

TEST_F(FileCommands, FileMenuHoldsTheCommandsWithTheirShortcuts) {
    struct Item {
        int id;
        const char* text;
        QKeySequence shortcut;
    };
    const Item items[] = {
        {editor::cmd::ID_FILE_NEW, "&New", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {editor::cmd::ID_FILE_OPEN, "&Open...", QKeySequence(Qt::CTRL | Qt::Key_O)},
        {editor::cmd::ID_FILE_SAVE, "&Save", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {editor::cmd::ID_FILE_SAVE_AS, "Save &As...", QKeySequence()},
        {editor::cmd::ID_EXPORT_AS_SWF, "As SWF (Flash Movie)...", QKeySequence()},
        {editor::cmd::ID_FILE_EXIT, "E&xit", QKeySequence()},
    };
    QMenu* file = frame->menuBar()->actions().at(0)->menu();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->title().toStdString(), "&File");
    for (const Item& item : items) {
        SCOPED_TRACE(item.text);
        QAction* action = frame->Action(item.id);
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->text().toStdString(), item.text);
        EXPECT_EQ(action->shortcut(), item.shortcut);
        // Reachable from the File menu, the export item through "Export Movie".
        QMenu* owner = item.id == editor::cmd::ID_EXPORT_AS_SWF ? nullptr : file;
        if (!owner)
            for (QAction* a : file->actions())
                if (a->menu() && a->menu()->title() == "Export Movie") owner = a->menu();
        ASSERT_NE(owner, nullptr);
        EXPECT_TRUE(owner->actions().contains(action));
    }
}

// Right-clicking the stage with nothing selected offers the frame's actions; the script item
// explains itself in the status bar, and so do the window's commands.
TEST_F(FileCommands, TheStagePopupEditsTheFramesActionsAndSaysSoInTheStatusBar) {
    CFunView* view = frame->GetView();
    ASSERT_NE(view, nullptr);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(10, 10), view->mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(view, &click);
    QMenu* popup = frame->findChild<QMenu*>("ViewPopup");
    ASSERT_NE(popup, nullptr);
    std::map<std::string, QAction*> items;
    for (QAction* a : popup->actions()) items[a->text().toStdString()] = a;
    ASSERT_TRUE(items.count("Edit Frame Actions/Sounds..."));
    ASSERT_TRUE(items.count("Edit Frame Action Script..."));
    const struct {
        QAction* action;
        const char* status;
    } tips[] = {
        {items["Edit Frame Action Script..."], "Edit or create new frame action script"},
        {frame->Action(826), "Set interval between this key frame and the next in seconds or tween frames"},
    };
    for (const auto& t : tips) {
        ASSERT_NE(t.action, nullptr) << t.status;
        frame->statusBar()->clearMessage();
        t.action->showStatusText(frame);
        EXPECT_EQ(frame->statusBar()->currentMessage().toStdString(), t.status);
    }
    popup->close();
}

TEST_F(FileCommands, OpenSaveAsAndExportGoThroughTheHostPromptsAndRetitleTheWindow) {
    EXPECT_EQ(Title(), "Untitled[*] - Glimmerstride");
    EXPECT_FALSE(frame->isWindowModified());

    answers.QueueFileAnswer(Path("squares.fun"));
    Trigger(editor::cmd::ID_FILE_OPEN);
    ASSERT_EQ(answers.FilePrompts().size(), 1u);
    EXPECT_FALSE(answers.FilePrompts()[0].save);
    EXPECT_EQ(answers.FilePrompts()[0].prompt.filter, kFunFilter);
    EXPECT_EQ(shell->Document()->GetPathName(), Path("squares.fun"));
    EXPECT_EQ(Controller().KeyFrameCount(), 3);
    EXPECT_EQ(Title(), "squares.fun[*] - Glimmerstride");

    // A change shows the modified mark once the panes are told.
    Controller().GoToKeyFrame(2);
    shell->Document()->SetModifiedFlag(true);
    frame->RefreshPanes(platform::REFRESH_TITLE);
    EXPECT_TRUE(frame->isWindowModified());

    answers.QueueFileAnswer(Path("copy.fun"));
    Trigger(editor::cmd::ID_FILE_SAVE_AS);
    ASSERT_EQ(answers.FilePrompts().size(), 2u);
    EXPECT_TRUE(answers.FilePrompts()[1].save);
    EXPECT_TRUE(std::filesystem::exists(Path("copy.fun")));
    EXPECT_EQ(Title(), "copy.fun[*] - Glimmerstride");
    EXPECT_FALSE(frame->isWindowModified());

    answers.QueueFileAnswer(Path("copy.swf"));
    Trigger(editor::cmd::ID_EXPORT_AS_SWF);
    ASSERT_EQ(answers.FilePrompts().size(), 3u);
    const std::string magic = FileStart(Path("copy.swf"), 3);
    EXPECT_TRUE(magic == "FWS" || magic == "CWS") << magic;

    // A cancelled prompt changes nothing.
    Trigger(editor::cmd::ID_FILE_OPEN);
    EXPECT_EQ(shell->Document()->GetPathName(), Path("copy.fun"));
    EXPECT_EQ(Controller().GetCurrentFrameIndex(), 2);

    // New asks nothing of an unmodified document and starts at frame 0, untitled.
    Trigger(editor::cmd::ID_FILE_NEW);
    EXPECT_TRUE(answers.Messages().empty());
    EXPECT_EQ(Title(), "Untitled[*] - Glimmerstride");
    EXPECT_EQ(Controller().GetCurrentFrameIndex(), 0);
    EXPECT_EQ(Controller().KeyFrameCount(), 1);
}

// The end of the File menu lists the last four documents opened or saved, the newest first; one
// chosen there opens, one that no longer opens leaves the list, and the list comes back at the
// next start.
TEST_F(FileCommands, TheFileMenuListsTheLastFourDocumentsAndOpensThemFromThere) {
    QMenu* file = frame->menuBar()->actions().at(0)->menu();
    ASSERT_NE(file, nullptr);
    const int entries[] = {editor::cmd::ID_FILE_MRU_FILE1, editor::cmd::ID_FILE_MRU_FILE2,
                           editor::cmd::ID_FILE_MRU_FILE3, editor::cmd::ID_FILE_MRU_FILE4};
    // The entries as the opened menu shows them (text, or "-" for a greyed one).
    auto shown = [&] {
        emit file->aboutToShow();
        std::vector<std::string> items;
        for (QAction* a : file->actions()) {
            if (std::find(std::begin(entries), std::end(entries), a->data().toInt()) == std::end(entries)) continue;
            if (!a->isVisible()) continue;
            items.push_back(a->isEnabled() ? a->text().toStdString() : "-" + a->text().toStdString());
        }
        return items;
    };
    auto choose = [&](const std::string& text) {
        emit file->aboutToShow();
        for (QAction* a : file->actions())
            if (a->isVisible() && a->isEnabled() && a->text().toStdString() == text) return a->trigger();
        ADD_FAILURE() << "no entry " << text;
    };
    EXPECT_EQ(shown(), std::vector<std::string>{"-Recent File"});

    // The entries stand before the separator above Exit.
    const QList<QAction*> items = file->actions();
    const qsizetype exitAt = items.indexOf(frame->Action(editor::cmd::ID_FILE_EXIT));
    const qsizetype firstAt = items.indexOf(frame->Action(editor::cmd::ID_FILE_MRU_FILE1));
    ASSERT_GT(firstAt, 0);
    EXPECT_EQ(exitAt, firstAt + 5);
    EXPECT_TRUE(items[exitAt - 1]->isSeparator());
    EXPECT_TRUE(items[firstAt - 1]->isSeparator());

    std::vector<std::string> files;
    for (const char* name : {"one.fun", "two.fun", "a&b.fun", "four.fun"}) {
        files.push_back(Path(name));
        std::filesystem::copy_file(Path("squares.fun"), files.back());
    }
    answers.QueueFileAnswer(files[0]);
    Trigger(editor::cmd::ID_FILE_OPEN);
    answers.QueueFileAnswer(files[1]);
    Trigger(editor::cmd::ID_FILE_OPEN);
    EXPECT_EQ(shown(), (std::vector<std::string>{"&1 " + files[1], "&2 " + files[0]}));
    // A save names its file too; an ampersand of a name shows as one.
    answers.QueueFileAnswer(Path("saved.fun"));
    Trigger(editor::cmd::ID_FILE_SAVE_AS);
    answers.QueueFileAnswer(files[2]);
    Trigger(editor::cmd::ID_FILE_OPEN);
    answers.QueueFileAnswer(files[3]);
    Trigger(editor::cmd::ID_FILE_OPEN);
    const std::string amp = Path("a&&b.fun");
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"&1 " + files[3], "&2 " + amp, "&3 " + Path("saved.fun"), "&4 " + files[1]}));

    // The third entry opens and comes to the top; the others keep their order.
    choose("&3 " + Path("saved.fun"));
    EXPECT_EQ(shell->Document()->GetPathName(), Path("saved.fun"));
    EXPECT_EQ(Controller().KeyFrameCount(), 3);
    EXPECT_EQ(shown(),
              (std::vector<std::string>{"&1 " + Path("saved.fun"), "&2 " + files[3], "&3 " + amp, "&4 " + files[1]}));

    // A modified document asks first; Cancel keeps the document and the list.
    shell->Document()->SetModifiedFlag(true);
    answers.QueueAnswer(platform::IDCANCEL);
    answers.ClearRecords();
    choose("&4 " + files[1]);
    ASSERT_EQ(answers.Messages().size(), 1u);
    EXPECT_EQ(shell->Document()->GetPathName(), Path("saved.fun"));
    EXPECT_EQ(shown().size(), 4u);
    shell->Document()->SetModifiedFlag(false);

    // A file gone since is reported and leaves the list; the document stays.
    std::filesystem::remove(files[1]);
    answers.ClearRecords();
    choose("&4 " + files[1]);
    EXPECT_EQ(answers.Messages().size(), 1u);
    EXPECT_EQ(shell->Document()->GetPathName(), Path("saved.fun"));
    const std::vector<std::string> kept = {"&1 " + Path("saved.fun"), "&2 " + files[3], "&3 " + amp};
    EXPECT_EQ(shown(), kept);

    // The next start lists them again.
    EXPECT_EQ(shell->Exit(0), 0);
    shell.reset();
    shell = std::make_unique<ui::EditorShell>(host, Store());
    ASSERT_TRUE(shell->Start({}));
    frame = shell->MainFrame();
    file = frame->menuBar()->actions().at(0)->menu();
    EXPECT_EQ(shown(), kept);
}

TEST_F(FileCommands, TitleShowsTheFileNameAsWrittenWithTheModifiedMark) {
    struct Case {
        const char* path;
        bool modified;
        const char* shown;
    };
    frame->show();
    for (const Case& c :
         {Case{"", false, "Untitled - Glimmerstride"}, Case{"/x/movie.fun", true, "movie.fun* - Glimmerstride"},
          Case{"/x/a[*]b.fun", false, "a[*]b.fun - Glimmerstride"},
          Case{"/x/a[*]b.fun", true, "a[*]b.fun* - Glimmerstride"}}) {
        SCOPED_TRACE(c.path);
        shell->Document()->SetPathName(c.path);
        shell->Document()->SetModifiedFlag(c.modified);
        frame->RefreshPanes(platform::REFRESH_TITLE);
        ASSERT_NE(frame->windowHandle(), nullptr);
        EXPECT_EQ(frame->windowHandle()->title().toStdString(), c.shown);
    }
    shell->Document()->SetModifiedFlag(false);
}

TEST_F(FileCommands, ExitAsksToSaveAModifiedDocumentAndCancelKeepsTheWindow) {
    frame->show();
    shell->Document()->SetModifiedFlag(true);
    answers.QueueAnswer(platform::IDCANCEL);
    frame->OnCommand(editor::cmd::ID_FILE_EXIT);
    ASSERT_EQ(answers.Messages().size(), 1u);
    EXPECT_EQ(answers.Messages()[0].text, "Save changes to Untitled?");
    EXPECT_TRUE(frame->isVisible());

    answers.QueueAnswer(platform::IDNO);
    frame->OnCommand(editor::cmd::ID_FILE_EXIT);
    EXPECT_EQ(answers.Messages().size(), 2u);
    // The close is committed and ends on a 500 ms timer; a second close meanwhile asks nothing.
    EXPECT_TRUE(frame->isVisible());
    const int closeTimer = Controller().Commands().Timers().CloseTimer();
    EXPECT_EQ(answers.TimerInterval(closeTimer), 500u);
    shell->Document()->SetModifiedFlag(true);
    frame->close();
    EXPECT_EQ(answers.Messages().size(), 2u);
    EXPECT_TRUE(frame->isVisible());
    ASSERT_TRUE(answers.FireTimer(closeTimer));
    QApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_FALSE(answers.IsTimerRunning(closeTimer));
}

// File/Exit and the close box end the program once the window has closed: the event loop
// returns 0, and the Tools palette, which refuses a close of its own, goes with the window.
TEST_F(FileCommands, ExitEndsTheEventLoopWithStatusZeroAndTakesThePalettesAlong) {
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "File/Exit");
        if (closeBox) {
            shell.reset();
            shell = std::make_unique<ui::EditorShell>(host, Store());
            ASSERT_TRUE(shell->Start({}));
            frame = shell->MainFrame();
        }
        frame->show();
        std::vector<QPointer<ui::CToolPalette>> palettes;
        for (ui::CToolPalette* p : frame->findChildren<ui::CToolPalette*>())
            if (p->isVisible()) palettes.push_back(p);
        ASSERT_FALSE(palettes.empty());
        QTimer::singleShot(0, frame, [this, closeBox] {
            if (closeBox)
                frame->close();
            else
                Trigger(editor::cmd::ID_FILE_EXIT);
            // The close ends on its timer, which the scripted host runs when told.
            answers.FireAllTimers();
        });
        // A program that never ends stops here all the same, with another status.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        watchdog.start(60000);
        EXPECT_EQ(QApplication::exec(), 0);
        EXPECT_FALSE(frame->isVisible());
        for (const QPointer<ui::CToolPalette>& p : palettes) EXPECT_TRUE(!p || !p->isVisible());
        EXPECT_EQ(shell->Exit(0), 0);
    }
}

// Every command of the window's table that is enabled reaches the window's side: a command whose
// hook nothing set would be offered and do nothing. Checked with nothing selected and with the
// document's shapes selected.
TEST_F(FileCommands, EveryEnabledCommandOfTheTableHasItsWindowHookSet) {
    answers.QueueFileAnswer(Path("squares.fun"));
    Trigger(editor::cmd::ID_FILE_OPEN);
    std::set<int> ids;
    for (int menu : {editor::cmd::kAdvancedMenu, editor::cmd::kBasicMenu, editor::cmd::kPaletteEffectsMenu,
                     editor::cmd::kPaletteLibrariesMenu})
        for (int id : editor::cmd::CommandIdsOf(editor::cmd::BuildMenu(menu))) ids.insert(id);
    for (const editor::cmd::Accelerator& a : editor::cmd::Accelerators()) ids.insert(a.id);
    for (const editor::cmd::CommandRow& row : editor::cmd::CommandRows())
        if (*row.tip) ids.insert(row.id);
    // A command is named by its row's name.
    auto name = [](int id) {
        const editor::cmd::CommandRow* row = editor::cmd::CommandRowOf(id);
        return std::string(row ? row->name : "");
    };
    editor::EditorContext& c = Controller();
    const std::vector<int> unhooked = test::UnhookedCommands(*shell->Controller());
    for (bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "shapes selected" : "nothing selected");
        if (selected) c.ExecuteCommand(32823);  // Shapes/Select All
        for (int id : unhooked)
            if (ids.count(id) && c.IsCommandEnabled(id))
                ADD_FAILURE() << "command " << id << " (" << name(id) << ") has no hook";
    }
}

// File/Export Movie/"As SWF (Flash Movie) and HTML Page...": the dialog's two "..." buttons
// choose the files, "Swf in subdirectory" the movie's folder; OK writes the movie and a page
// that loads it from that folder, with the player beside the page.
TEST_F(FileCommands, SwfAndNewHtmlPageWritesTheMovieAndThePageThatLoadsIt) {
    answers.QueueFileAnswer(Path("squares.fun"));
    Trigger(editor::cmd::ID_FILE_OPEN);
    std::filesystem::create_directories(dir / "site" / "graphics");
    answers.QueueFileAnswer(Path("site/graphics/intro.swf"));
    answers.QueueFileAnswer(Path("site/intro.html"));
    ASSERT_TRUE(frame->Action(editor::cmd::ID_EXPORT_SWF_AND_HTML)->isEnabled());
    int answered = 0;
    test::AnswerNextModal<ui::ExportSwfHtmlDialog>(
        [this](ui::ExportSwfHtmlDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle().toStdString(), "Export as SWF and HTML");
            EXPECT_TRUE(dialog.sameFolder->isChecked());
            EXPECT_FALSE(dialog.subfolderText->isEnabled());
            // The path boxes are filled by their folder buttons alone, and look it: a click or
            // the Tab key never gives them the focus (nor its frame), typing does nothing, and
            // they show the dialog's face where a box to type in is white.
            dialog.activateWindow();
            QApplication::processEvents();
            ASSERT_TRUE(dialog.isActiveWindow());
            for (QLineEdit* box : {dialog.movie, dialog.page}) {
                QTest::mouseClick(box, Qt::LeftButton);
                EXPECT_FALSE(box->hasFocus());
                QTest::keyClicks(box, "typed.swf");
                EXPECT_EQ(box->text(), "");
                const QImage face = box->grab().toImage();
                EXPECT_EQ(face.pixelColor(face.width() / 2, face.height() / 2),
                          dialog.palette().color(QPalette::Window));
            }
            dialog.sameFolder->setFocus();
            for (int i = 0; i < 12; ++i) {
                ASSERT_NE(QApplication::focusWidget(), nullptr);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                EXPECT_NE(QApplication::focusWidget(), dialog.movie);
                EXPECT_NE(QApplication::focusWidget(), dialog.page);
            }
            // The buttons show a folder's picture, no words: the messages name them so.
            for (QPushButton* browse : {dialog.browseMovie, dialog.browsePage}) {
                EXPECT_TRUE(browse->text().isEmpty());
                EXPECT_FALSE(browse->icon().isNull());
            }
            for (const char* message : {editor::kNoSwfFileName, editor::kNoWebPageName})
                EXPECT_NE(std::string(message).find("with the folder button beside"), std::string::npos);
            // OK without the names says which are missing and leaves the dialog open as it was.
            dialog.subfolder->click();
            dialog.subfolderText->setText("graphics");
            emit dialog.subfolderText->textEdited("graphics");
            dialog.ok->click();
            ASSERT_EQ(answers.Messages().size(), 1u);
            EXPECT_EQ(answers.Messages()[0].text, std::string(editor::kNoSwfFileName) + "\n" + editor::kNoWebPageName);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_TRUE(dialog.subfolder->isChecked());
            EXPECT_EQ(dialog.subfolderText->text(), "graphics");
            dialog.browseMovie->click();
            dialog.ok->click();
            ASSERT_EQ(answers.Messages().size(), 2u);
            EXPECT_EQ(answers.Messages()[1].text, editor::kNoWebPageName);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.movie->text().toStdString(), Path("site/graphics/intro.swf"));
            dialog.browsePage->click();
            EXPECT_TRUE(dialog.subfolderText->isEnabled());
            dialog.ok->click();
        },
        answered);
    Trigger(editor::cmd::ID_EXPORT_SWF_AND_HTML);
    ASSERT_EQ(answered, 1);
    // Both prompts proposed the document's name.
    ASSERT_EQ(answers.FilePrompts().size(), 3u);
    EXPECT_EQ(answers.FilePrompts()[1].prompt.defaultName, "squares");
    EXPECT_EQ(answers.FilePrompts()[1].prompt.defaultExt, "swf");
    EXPECT_EQ(answers.FilePrompts()[2].prompt.defaultExt, "html");
    const std::string magic = FileStart(Path("site/graphics/intro.swf"), 3);
    EXPECT_TRUE(magic == "FWS" || magic == "CWS") << magic;
    const std::string page = FileStart(Path("site/intro.html"), 1 << 20);
    EXPECT_NE(page.find("graphics/intro.swf"), std::string::npos) << page;
    EXPECT_EQ(shell->Document()->m_Settings.m_strSwfSubfolder, "graphics");
}

TEST_F(FileCommands, CommandStatesFollowPlaybackAndTheFramePosition) {
    answers.QueueFileAnswer(Path("squares.fun"));
    Trigger(editor::cmd::ID_FILE_OPEN);
    editor::EditorContext& c = Controller();
    ASSERT_EQ(c.KeyFrameCount(), 3);
    struct Case {
        bool playing;
        int frame;
        int id;
        bool enabled;
    };
    const Case cases[] = {
        {false, 0, editor::cmd::ID_FILE_SAVE, true},          {true, 0, editor::cmd::ID_FILE_SAVE, false},
        {true, 0, editor::cmd::ID_EXPORT_AS_SWF, false},      {false, 0, editor::cmd::ID_PREVIOUS_KEY_FRAME, false},
        {false, 0, editor::cmd::ID_FIRST_KEY_FRAME, false},   {false, 0, editor::cmd::ID_NEXT_KEY_FRAME, true},
        {false, 2, editor::cmd::ID_NEXT_KEY_FRAME, false},    {false, 2, editor::cmd::ID_LAST_KEY_FRAME, false},
        {false, 2, editor::cmd::ID_PREVIOUS_KEY_FRAME, true}, {true, 1, editor::cmd::ID_NEXT_KEY_FRAME, false},
        {true, 1, editor::cmd::ID_FILE_EXIT, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::Message() << "id " << k.id << " frame " << k.frame << " playing " << k.playing);
        c.Preview().m_bPlaying = 0;
        c.GoToKeyFrame(k.frame);
        c.Preview().m_bPlaying = k.playing;
        frame->Refresh();
        EXPECT_EQ(frame->Action(k.id)->isEnabled(), k.enabled);
        EXPECT_EQ(c.IsCommandEnabled(k.id), k.enabled);
    }
    // A disabled command does nothing when it arrives anyway (a shortcut, a posted command).
    c.Preview().m_bPlaying = 1;
    c.GoToKeyFrame(1);
    frame->OnCommand(editor::cmd::ID_NEXT_KEY_FRAME);
    EXPECT_EQ(c.GetCurrentFrameIndex(), 1);
    c.Preview().m_bPlaying = 0;
}

}  // namespace

namespace {

// The main window only shows where the stage lies: a document exported from the main window and
// the same document exported without any window (a scripted host, as a script or the command line
// runs it) play alike in the player, their squares on the stage where the editor shows them.
TEST_F(FileCommands, ExportWithoutAWindowPlaysAsTheMainWindowsExport) {
    answers.QueueFileAnswer(Path("squares.fun"));
    Trigger(editor::cmd::ID_FILE_OPEN);
    answers.QueueFileAnswer(Path("window.swf"));
    Trigger(editor::cmd::ID_EXPORT_AS_SWF);
    ASSERT_TRUE(std::filesystem::exists(Path("window.swf")));

    CFunDoc headless;
    ASSERT_TRUE(headless.OnNewDocument());
    headless.SetUpDocument();
    ASSERT_TRUE(headless.OpenFunFile(Path("squares.fun")));
    ASSERT_TRUE(headless.ExportSwfMovie(Path("headless.swf"), true, true));

    // The squares' centres on the stage, a point between them and one each key frame leaves.
    const PointI stage = headless.GetStageOffset();
    std::vector<std::pair<int, int>> points;
    for (int k = 0; k < 3; ++k) {
        const int x = static_cast<int>(test::kSquareX + test::kSquareStep * static_cast<float>(k)) - stage.x;
        const int y = static_cast<int>(test::kSquareY) - stage.y;
        const int size = static_cast<int>(test::kSquareSize);
        points.push_back({x + size / 2, y + size / 2});
        points.push_back({x + 3, y + 3});
        points.push_back({x + size - 3, y + size - 3});
        points.push_back({x - 3, y + size / 2});
    }
    // Each key frame and an in-between frame; the window's export first, then the other.
    const int frames[] = {0, 1, 3, 6};
    std::vector<glim::testing::PlayJob> jobs;
    for (const char* name : {"window", "headless"})
        for (int f : frames) {
            const std::filesystem::path stopped = Path(std::string(name) + "-" + std::to_string(f) + ".swf");
            ASSERT_TRUE(glim::testing::StopAtFrame(Path(std::string(name) + ".swf"), stopped, f));
            jobs.push_back({stopped, glim::testing::StoppedOptions(points)});
        }
    const auto played = glim::testing::PlaySwfs(jobs);
    const size_t n = std::size(frames);
    for (size_t i = 0; i < n; ++i) {
        SCOPED_TRACE(::testing::Message() << "frame " << frames[i]);
        const glim::testing::PlayResult &window = played[i], &alone = played[n + i];
        for (const auto* r : {&window, &alone}) {
            ASSERT_TRUE(r->ran) << r->runError;
            ASSERT_TRUE(r->loaded);
            EXPECT_TRUE(r->errors.empty()) << r->errors.front();
            ASSERT_EQ(r->pixels.size(), points.size());
        }
        for (size_t p = 0; p < points.size(); ++p) {
            EXPECT_EQ(window.pixels[p].r, alone.pixels[p].r) << "at " << points[p].first << "," << points[p].second;
            EXPECT_EQ(window.pixels[p].g, alone.pixels[p].g) << "at " << points[p].first << "," << points[p].second;
            EXPECT_EQ(window.pixels[p].b, alone.pixels[p].b) << "at " << points[p].first << "," << points[p].second;
        }
    }
    // On a key frame its square fills its stage place.
    for (size_t i : {size_t{0}, size_t{2}, size_t{3}}) {
        const int k = frames[i] / 3;
        const ColorRef want = test::kSquareColours[k];
        for (size_t p = 4 * static_cast<size_t>(k); p < 4 * static_cast<size_t>(k) + 3; ++p) {
            const glim::testing::PlayedPixel& got = played[n + i].pixels[p];
            EXPECT_NEAR(got.r, RedOf(want), 8) << "key frame " << k << " at " << got.x << "," << got.y;
            EXPECT_NEAR(got.g, GreenOf(want), 8) << "key frame " << k << " at " << got.x << "," << got.y;
            EXPECT_NEAR(got.b, BlueOf(want), 8) << "key frame " << k << " at " << got.x << "," << got.y;
        }
    }
}

// Every file prompt of the window (the export's save prompts among them) starts in the folder of
// the file last chosen in one, as long as the prompt names no folder of its own; the first starts
// in the working folder.
TEST_F(FileCommands, FilePromptsStartInTheFolderOfTheFileLastChosen) {
    const std::filesystem::path site = dir / "site", other = dir / "other";
    std::filesystem::create_directories(site);
    std::filesystem::create_directories(other);
    // The file chosen in the open prompt is there.
    std::ofstream(other / "there.fun") << "$v$";
    struct Step {
        bool save;
        bool image = false;  // the open prompt with the picture's preview
        std::string folder;  // the prompt's own
        std::string name;
        std::filesystem::path startsIn;
        std::filesystem::path choose;  // empty: cancel
    };
    const Step steps[] = {
        {true, false, "", "squares", dir, site / "squares.swf"},
        {true, false, "", "squares", site, site / "page.html"},
        {false, false, "", "", site, {}},
        {false, true, "", "", site, {}},
        {false, false, other.string(), "", other, other / "there.fun"},
        {false, true, "", "", other, {}},
        {true, false, "", "", other, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.startsIn.string() + " " + step.name);
        platform::FilePrompt prompt;
        prompt.filter = step.save ? "Flash Movie (*.swf)|*.swf||" : "Glimmerstride Files (*.fun)|*.fun||";
        prompt.defaultFolder = step.folder;
        prompt.defaultName = step.name;
        prompt.imagePreview = step.image;
        int answered = 0;
        QString startedIn, proposed;
        test::AnswerNextModal<QFileDialog>(
            [&](QFileDialog& dialog) {
                startedIn = dialog.directory().absolutePath();
                proposed = dialog.selectedFiles().value(0);
                if (step.choose.empty()) {
                    dialog.reject();
                    return;
                }
                dialog.selectFile(QString::fromStdString(step.choose.string()));
                QMetaObject::invokeMethod(&dialog, "accept");
            },
            answered);
        const std::optional<std::string> chosen = step.save ? host.PromptSaveFile(prompt) : host.PromptOpenFile(prompt);
        ASSERT_EQ(answered, 1);
        EXPECT_EQ(startedIn.toStdString(), std::filesystem::weakly_canonical(step.startsIn).string());
        if (!step.name.empty()) {
            EXPECT_EQ(QFileInfo(proposed).fileName().toStdString(), step.name) << "the proposed name stays";
        }
        if (step.choose.empty()) {
            EXPECT_FALSE(chosen.has_value());
        } else {
            ASSERT_TRUE(chosen.has_value());
            EXPECT_EQ(*chosen, step.choose.string());
        }
    }
}

// After File > Open the Tools palette shows the select tool lit, the one the next click on the
// stage takes up, as it does at the start.
TEST_F(FileCommands, AfterOpenThePaletteShowsTheSelectTool) {
    const auto lit = [this] {
        std::vector<int> commands;
        for (ui::CPaletteButton* b : frame->findChildren<ui::CPaletteButton*>())
            if (b->isVisible() && b->IsLit()) commands.push_back(b->Command());
        return commands;
    };
    frame->ShowToolsPalette();
    QApplication::processEvents();
    const std::vector<int> atStart = lit();
    ASSERT_EQ(atStart.size(), 1u) << "the start shows one tool lit";
    answers.QueueFileAnswer(Path("squares.fun"));
    Trigger(editor::cmd::ID_FILE_OPEN);
    QApplication::processEvents();
    ASSERT_EQ(Title(), "squares.fun[*] - Glimmerstride");
    EXPECT_EQ(lit(), atStart);
    EXPECT_EQ(Controller().Input().CurrentTool(), atStart.front());
}

}  // namespace
