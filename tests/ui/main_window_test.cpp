#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/vector_import_choices.h"
#include "editor/table/command_ids.h"
#include "formats/image/dib_file.h"
#include "kinds/media/media_bitmap.h"
#include "support/clip_shapes.h"
#include "ui/app/editor_shell.h"
#include "ui/app/qt_host.h"
#include "ui/dialogs/tip_dialog.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/widgets/file_filter.h"
#include "ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include <fstream>

using namespace glim;

namespace {

using MainWindowTest = test::ShellTest;

}  // namespace

TEST_F(MainWindowTest, FirstStartIsMaximisedAndTheNextRestoresThePlacement) {
    ui::QtHost host;
    // Questions of the first run go to a scripted host, so nothing waits for a click.
    platform::ScriptedHost answers;
    platform::HostGuard guard(answers);
    QRect placed;
    // Not now to configuring the program: the next question comes at once.
    answers.QueueAnswer(platform::IDNO);
    {
        ui::EditorShell shell(host, Store());
        ASSERT_TRUE(shell.Start({}));
        ui::CMainFrame* frame = shell.MainFrame();
        EXPECT_TRUE(frame->isMaximized());
        frame->showNormal();
        frame->setGeometry(40, 50, 500, 300);
        placed = frame->normalGeometry();
        frame->close();
        shell.Exit(0);
    }
    // The first run asked its two questions; the next run asks none.
    EXPECT_EQ(answers.Messages().size(), 2u);
    ui::EditorShell shell(host, Store());
    ASSERT_TRUE(shell.Start({}));
    ui::CMainFrame* frame = shell.MainFrame();
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(frame->normalGeometry(), placed);
    EXPECT_EQ(answers.Messages().size(), 2u);
    frame->close();
}

// Maximising the main window takes anew the pictures of the document's movies whose files were
// written meanwhile: a movie clip's as well as the current movie's, which a resize alone takes.
TEST_F(MainWindowTest, MaximisingTheWindowTakesTheChangedPicturesOfEveryMovieAnew) {
    ui::QtHost host;
    platform::ScriptedHost answers;
    platform::HostGuard guard(answers);
    ui::EditorShell shell(host, Store());
    ASSERT_TRUE(shell.Start({}));
    ui::CMainFrame* frame = shell.MainFrame();
    frame->showNormal();
    QApplication::processEvents();
    ASSERT_FALSE(frame->isMaximized());

    CFunDoc& doc = *shell.Document();
    doc.m_strDocFolder = dir.string() + "/";
    const auto bmp = [this](int side) {
        Bitmap32 b;
        b.Create(side, side);
        std::fill(b.pixels.begin(), b.pixels.end(), 0x0000FFu);
        return WriteBmp(b, (dir / "clip.bmp").string());
    };
    ASSERT_TRUE(bmp(8));
    CShapeSprite* clip = test::AddClipTo(doc, *doc.GetMainMovie(), "mc");
    auto owned = std::make_unique<CDavBitmap>("clip.bmp");
    CDavBitmap* picture = owned.get();
    clip->GetMovie()->AddShapeBitmap(std::move(owned));
    ASSERT_TRUE(picture->Load(&doc, true, true, false));
    ASSERT_TRUE(bmp(5));
    std::filesystem::last_write_time(dir / "clip.bmp",
                                     std::filesystem::file_time_type::clock::now() + std::chrono::seconds(5));

    frame->showMaximized();
    QApplication::processEvents();
    EXPECT_EQ(picture->GetWidth(), 5);
    frame->close();
}

// Views/Status Bar hides and shows the status bar; a run closed without it starts without it.
TEST_F(MainWindowTest, StatusBarFollowsItsCommandAndTheNextStartKeepsIt) {
    ui::QtHost host;
    platform::ScriptedHost answers;
    platform::HostGuard guard(answers);
    {
        ui::EditorShell shell(host, Store());
        ASSERT_TRUE(shell.Start({}));
        ui::CMainFrame* frame = shell.MainFrame();
        EXPECT_FALSE(frame->statusBar()->isHidden());
        frame->OnCommand(editor::cmd::ID_STATUS_BAR);
        EXPECT_TRUE(frame->statusBar()->isHidden());
        EXPECT_FALSE(frame->Action(editor::cmd::ID_STATUS_BAR)->isChecked());
        frame->OnCommand(editor::cmd::ID_STATUS_BAR);
        EXPECT_FALSE(frame->statusBar()->isHidden());
        frame->OnCommand(editor::cmd::ID_STATUS_BAR);
        frame->close();
        shell.Exit(0);
    }
    ui::EditorShell shell(host, Store());
    ASSERT_TRUE(shell.Start({}));
    EXPECT_TRUE(shell.MainFrame()->statusBar()->isHidden());
    shell.MainFrame()->close();
}

// A document named on the command line that cannot be opened says so: the message, then the
// file's name and what is wrong with it in plain words. The run goes on with a new, untitled one.
TEST_F(MainWindowTest, CommandLineDocumentIsRememberedAndOneThatCannotOpenIsNamed) {
    {
        std::ofstream notes(dir / "notes.fun");
        notes << "Shopping list\nbread\n";
    }
    struct Case {
        const char* file;
        const char* message;  // the first line
        const char* cause;
    };
    const Case cases[] = {
        {"movie.fun", "Unable to open sFile in CFunDoc before expansion", "No file of that name exists."},
        {"notes.fun", "Fun file is compressed but compression format is unknown.",
         "is not a movie document: it begins neither with a document's text nor with compressed data."},
    };
    ui::QtHost host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        platform::ScriptedHost answers;
        platform::HostGuard guard(answers);
        ui::EditorShell shell(host, Store());
        const std::string path = (dir / c.file).string();
        ASSERT_TRUE(shell.Start({path}));
        EXPECT_EQ(shell.CommandLineDocument(), path);
        const auto& messages = answers.Messages();
        const auto told = std::find_if(messages.begin(), messages.end(),
                                       [&](const auto& m) { return m.text.rfind(c.message, 0) == 0; });
        ASSERT_NE(told, messages.end());
        EXPECT_NE(told->text.find("The file " + path + " "), std::string::npos) << told->text;
        EXPECT_NE(told->text.find(c.cause), std::string::npos) << told->text;
        ASSERT_NE(shell.Document(), nullptr);
        EXPECT_TRUE(shell.Document()->GetPathName().empty());
        EXPECT_EQ(shell.Document()->GetKeyFrameCount(), 1);
        shell.MainFrame()->close();
    }
}

TEST_F(MainWindowTest, TipOfTheDayOpensOnAPlainStartWhenItsBoxIsOn) {
    struct Case {
        const char* name;
        int startUpKey;  // the tip's stored "StartUp": 1 turns it off
        std::vector<std::string> args;
        bool shown;
    };
    const Case cases[] = {
        {"box on", 0, {}, true},
        {"document on the command line", 0, {"movie.fun"}, true},
        {"box off", 1, {}, false},
        {"embedded start", 0, {"-Embedding"}, false},
    };
    ui::QtHost host;
    platform::ScriptedHost answers;
    platform::HostGuard guard(answers);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::RegistryStore store(dir / c.name / "registry.txt");
        platform::AppProfile profile(app::kProfileKey, app::kAppTitle, store);
        profile.WriteProfileInt("Tip", "StartUp", c.startUpKey);
        // Not the first run: no questions come before the tip.
        platform::RegistryStore(store).WriteDword(app::kSettingsKey, "bDontAskSkillLevel", 1);
        platform::RegistryStore(store).WriteDword(app::kSettingsKey, "bDontAskGuideWizard", 1);
        // The tip is modal inside the start: it is looked for until the start has returned.
        struct Watch {
            bool starting = true;
            int shown = 0;
            QString tip;
            std::function<void()> attempt;
        };
        auto watch = std::make_shared<Watch>();
        watch->attempt = [w = std::weak_ptr<Watch>(watch)] {
            auto state = w.lock();
            if (!state) return;
            if (auto* tip = qobject_cast<ui::TipDialog*>(QApplication::activeModalWidget())) {
                ++state->shown;
                state->tip = tip->tip->text();
                tip->reject();
            } else if (state->starting) {
                QTimer::singleShot(5, state->attempt);
            }
        };
        QTimer::singleShot(0, watch->attempt);
        ui::EditorShell shell(host, store);
        ASSERT_TRUE(shell.Start(c.args));
        watch->starting = false;
        EXPECT_EQ(watch->shown, c.shown ? 1 : 0);
        // Escape keeps the box as stored but moves the place of the next tip on; a start without
        // the tip leaves both alone.
        EXPECT_EQ(!watch->tip.isEmpty(), c.shown);
        EXPECT_EQ(profile.GetProfileInt("Tip", "FilePos", 0) > 0, c.shown);
        EXPECT_EQ(profile.GetProfileInt("Tip", "StartUp", -1), c.startUpKey);
        shell.MainFrame()->close();
    }
}

TEST(QtFilter, PipeFiltersBecomeQtFilters) {
    struct Case {
        const char* filter;
        const char* qt;
    } const cases[] = {
        {"Movies (*.fun)|*.fun|All files (*.*)|*.*||", "Movies (*.fun);;All files (*.*)"},
        // A description without its patterns gets them, or Qt reads the description as patterns.
        {"All Formats|*.gif;*.png|PNG (Portable Network Graphics)|*.png||",
         "All Formats (*.gif *.png);;PNG (Portable Network Graphics) (*.png)"},
        {"Text (*.txt;*.rtf)|*.txt;*.rtf||", "Text (*.txt *.rtf)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::ToQtFilter(c.filter).toStdString(), c.qt) << c.filter;
}

// The import's open dialog lists, under each of its filters, the pictures that filter names.
TEST_F(MainWindowTest, TheImageOpenDialogListsThePicturesOfEachFilter) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "glim-open-filters";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    for (const char* name : {"picture.png", "photo.jpg", "notes.txt"}) std::ofstream(folder / name) << "x";

    ui::QtHost host;
    platform::FilePrompt prompt;
    prompt.title = "Import Image Graphic";
    prompt.filter = kImportImageFilter;
    prompt.defaultFolder = folder.string();
    prompt.imagePreview = true;
    const std::map<QString, QStringList> expected = {{"All Formats", {"photo.jpg", "picture.png"}},
                                                     {"PNG (Portable Network Graphics)", {"picture.png"}},
                                                     {"JPG (JPEG)", {"photo.jpg"}},
                                                     {"BMP (Windows Bitmap)", {}}};
    std::map<QString, QStringList> listed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* view = dialog->findChild<QListView*>("listView");
        ASSERT_NE(view, nullptr);
        const auto names = [&] {
            QStringList out;
            const QModelIndex root = view->rootIndex();
            for (int r = 0; r < view->model()->rowCount(root); ++r)
                out << view->model()->index(r, 0, root).data().toString();
            out.sort();
            return out;
        };
        for (const QString& filter : dialog->nameFilters()) {
            const QString shown = filter.left(filter.lastIndexOf(" ("));
            if (!expected.count(shown)) continue;
            dialog->selectNameFilter(filter);
            // The folder is read and filtered in the background: wait for the list the filter gives.
            EXPECT_TRUE(QTest::qWaitFor([&] { return names() == expected.at(shown); }, 10000)) << shown.toStdString();
            listed[shown] = names();
        }
        dialog->reject();
    });
    EXPECT_FALSE(host.PromptOpenFile(prompt).has_value());
    EXPECT_EQ(listed, expected);
    std::filesystem::remove_all(folder);
}

TEST_F(MainWindowTest, DocumentSettingsComeFromTheProfileAndGoBackAtClose) {
    ui::QtHost host;
    platform::ScriptedHost answers;
    platform::HostGuard guard(answers);
    {
        ui::EditorShell shell(host, Store());
        ASSERT_TRUE(shell.Start({}));
        CFunDoc* doc = shell.Document();
        ASSERT_NE(doc, nullptr);
        EXPECT_EQ(doc->m_nGlobalUndos, shell.m_DocSettings.m_nGlobalUndos);
        EXPECT_EQ(doc->m_nCanvasColor, shell.m_DocSettings.m_cCanvasColor);
        doc->m_nGlobalUndos = 5;
        doc->m_bSaveCompressed = false;
        shell.MainFrame()->close();
        shell.Exit(0);
    }
    ui::EditorShell shell(host, Store());
    ASSERT_TRUE(shell.Start({}));
    EXPECT_EQ(shell.Document()->m_nGlobalUndos, 5);
    EXPECT_FALSE(shell.Document()->m_bSaveCompressed);
    shell.MainFrame()->close();
}

namespace {

ui::CToolPalette* ShownPalette(const ui::CMainFrame& frame) {
    for (ui::CToolPalette* p : frame.findChildren<ui::CToolPalette*>())
        if (p->isVisible()) return p;
    return nullptr;
}

}  // namespace

// The Tools palette opens where the user left it, start after start; a place partly off the
// screen or over the main window's bars is brought onto the screen below the bars.
TEST_F(MainWindowTest, TheToolsPaletteOpensWhereItWasLeftOnScreenAndBelowTheBars) {
    ui::QtHost host;
    platform::ScriptedHost answers;
    platform::HostGuard guard(answers);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Each start runs until its palette shows, then closes: where the palette stood.
    auto startAndClose = [&](const std::function<void(ui::CToolPalette&)>& meanwhile) -> std::pair<QRect, int> {
        ui::EditorShell shell(host, Store());
        EXPECT_TRUE(shell.Start({}));
        ui::CMainFrame* frame = shell.MainFrame();
        ui::CToolPalette* palette = ShownPalette(*frame);
        if (!palette) {
            ADD_FAILURE() << "no Tools palette";
            frame->close();
            return {};
        }
        const QRect at = palette->frameGeometry();
        const int barsBottom = frame->centralWidget()->mapToGlobal(QPoint(0, 0)).y();
        if (meanwhile) meanwhile(*palette);
        frame->close();
        shell.Exit(0);
        return {at, barsBottom};
    };
    startAndClose(nullptr);
    const QPoint left(screen.left() + 200, screen.top() + 150);
    startAndClose([&](ui::CToolPalette& palette) { palette.move(left); });
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(::testing::Message() << "start " << start);
        EXPECT_EQ(startAndClose(nullptr).first.topLeft(), left);
    }

    struct Case {
        const char* name;
        int x, y;
    };
    const Case cases[] = {
        {"over the bars", screen.left() + 200, screen.top()},
        {"partly off the right", screen.right() - 30, screen.top() + 150},
        {"partly off the bottom", screen.left() + 200, screen.bottom() - 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::RegistryStore(Store()).WriteDword(app::kSettingsKey, "nXToolsDlg", static_cast<uint32_t>(c.x));
        platform::RegistryStore(Store()).WriteDword(app::kSettingsKey, "nYToolsDlg", static_cast<uint32_t>(c.y));
        const auto [at, barsBottom] = startAndClose(nullptr);
        EXPECT_TRUE(screen.contains(at)) << at.x() << "," << at.y() << " " << at.width() << "x" << at.height();
        EXPECT_GE(at.top(), barsBottom);
    }
}

// The editor started on a new document under a scripted host.
using StartedWindowTest = test::EditorWindowTest;

// Shapes/Selection Scope marks the scope in force, whichever way it was chosen.
TEST_F(StartedWindowTest, SelectionScopeMenuMarksTheScopeInForce) {
    StartEditor(Store(), {}, 900, 640);
    QMenu* scopes = nullptr;
    for (QMenu* m : frame->menuBar()->findChildren<QMenu*>())
        if (m->title() == "Selection Scope") scopes = m;
    ASSERT_NE(scopes, nullptr);
    const int ids[] = {editor::cmd::ID_SCOPE_THIS_FRAME, editor::cmd::ID_SCOPE_ALL_FRAMES,
                       editor::cmd::ID_SCOPE_TO_FIRST, editor::cmd::ID_SCOPE_TO_LAST};
    for (int chosen : {ids[1], ids[3], ids[2], ids[0]}) {
        frame->OnCommand(chosen);
        QApplication::processEvents();
        emit scopes->aboutToShow();
        for (int id : ids) {
            ASSERT_TRUE(scopes->actions().contains(frame->Action(id)));
            EXPECT_EQ(frame->Action(id)->isChecked(), id == chosen) << "chose " << chosen << ", item " << id;
        }
    }
}

// The window shows the program's icon, the pictures the desktop shows beside its menu entry.
TEST_F(StartedWindowTest, TheWindowShowsTheProgramsIcon) {
    StartEditor(Store(), {}, 900, 640);
    const QIcon icon = frame->windowIcon();
    ASSERT_FALSE(icon.isNull());
    const std::filesystem::path icons = platform::ProgramDataFolder() / "Icons";
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage drawn(
            QString::fromStdString((icons / ("glimmerstride-" + std::to_string(size) + ".png")).string()));
        ASSERT_EQ(drawn.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        EXPECT_EQ(icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << size;
    }
}
