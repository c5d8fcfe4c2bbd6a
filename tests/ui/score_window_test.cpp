// The Score/Timeline window as a user meets it: opened from the main window's command on the
// squares document, its shape row painted with a mark per key frame, and a click on a mark that
// goes to that frame with the square selected; and the Actions and Sounds Overview beside it, the
// Navigation Overview and the Simple Task Assistant.

#include "editor/score/score_window.h"
#include "actions/action.h"
#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "base/settings/profile.h"
#include "document/fun_doc.h"
#include "editor/colour/colour_commands.h"
#include "editor/commands/action_commands.h"
#include "editor/commands/actions_sounds_overview.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/component_row_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/dialogs/navigation_overview.h"
#include "editor/palettes/tool_colour_panels.h"
#include "editor/properties/properties_commands.h"
#include "editor/score/score_pages.h"
#include "editor/score/storyboard.h"
#include "editor/table/command_ids.h"
#include "kinds/clip/clip.h"
#include "kinds/group/library_insert.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/stage_placement.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "support/fake_action_windows.h"
#include "support/fake_dialogs.h"
#include "ui/app/editor_shell.h"
#include "ui/app/qt_host.h"
#include "ui/dialogs/action_edit_dialog.h"
#include "ui/dialogs/actions_sounds_overview_dialog.h"
#include "ui/dialogs/colour_fill_dialog.h"
#include "ui/dialogs/effect_option_dialog.h"
#include "ui/dialogs/effect_preview_dialog.h"
#include "ui/dialogs/effect_switch_dialog.h"
#include "ui/dialogs/frame_actions_sound_dialog.h"
#include "ui/dialogs/help_dialog.h"
#include "ui/dialogs/navigation_overview_dialog.h"
#include "ui/dialogs/sound_dialog.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/tool_colour_window.h"
#include "ui/mainframe/top_bars.h"
#include "ui/score/score_dialog.h"
#include "ui/script/action_script_editor_dialog.h"
#include "ui/script/text_view_widget.h"
#include "ui/structure/structure_windows.h"
#include "ui/widgets/bitmap_lists.h"
#include "ui/widgets/cursor_pictures.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using namespace glim;

namespace {

class UiFadeIn : public CEffect {
public:
    bool IsFadeIn() const override { return true; }
    int GetTransitionFrameCount() const override { return m_nFrames; }
    void SetTransitionFrameCount(int n) override { m_nFrames = n; }
    int m_nFrames = 1;
};

class ScoreWindowTest : public test::ShellTest {
protected:
    void SetUp() override {
        test::ShellTest::SetUp();
        ASSERT_TRUE(test::WriteSquaresDocument(Path("squares.fun")));
        guard = std::make_unique<platform::HostGuard>(answers);
        shell = std::make_unique<ui::EditorShell>(host, Store());
        ASSERT_TRUE(shell->Start({Path("squares.fun")}));
        frame = shell->MainFrame();
        frame->showNormal();
        QApplication::processEvents();
    }
    void TearDown() override {
        shell.reset();
        guard.reset();
        test::ShellTest::TearDown();
    }
    // The window closed with the document saved as it is, and the program started again on the
    // same settings and document.
    void Restart() {
        shell->MainFrame()->Context().Document()->SetModifiedFlag(false);
        frame->close();
        QApplication::processEvents();
        shell.reset();
        shell = std::make_unique<ui::EditorShell>(host, Store());
        ASSERT_TRUE(shell->Start({Path("squares.fun")}));
        frame = shell->MainFrame();
        QApplication::processEvents();
    }

    ui::QtHost host;
    platform::ScriptedHost answers;
    std::unique_ptr<platform::HostGuard> guard;
    std::unique_ptr<ui::EditorShell> shell;
    ui::CMainFrame* frame = nullptr;
};

// The storyboard page is a preview button: each key frame's thumbnail shows that frame's square
// in its cell; a click on one goes to that key frame, a click below the last goes nowhere.
TEST_F(ScoreWindowTest, TheStoryboardPageDrawsEachFramesThumbnailInItsCellAndAClickGoesThere) {
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    ui::ScoreDialog* score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->resize(640, 300);
    score->Tabs()->setCurrentIndex(3);
    QApplication::processEvents();
    auto* storyboard = score->findChild<ui::StoryboardView*>();
    ASSERT_NE(storyboard, nullptr);
    QWidget* page = storyboard;
    ASSERT_NE(dynamic_cast<ui::StoryboardPagePreviewButton*>(page), nullptr);
    editor::EditorContext& controller = shell->MainFrame()->Context();
    controller.GoToKeyFrame(2);
    CFunDoc* doc = controller.Document();
    editor::score::StoryboardInputs in;
    const unsigned w = doc->m_Settings.m_nMovieWidth, h = doc->m_Settings.m_nMovieHeight;
    const PointI corner = StageOffsetInWorkspace(w, h);
    in.stage = {corner.x, corner.y, corner.x + static_cast<int>(w), corner.y + static_cast<int>(h)};

    // The thumbnails lie where the layout of this drawing puts them.
    const QImage shown = storyboard->grab().toImage();
    const editor::score::StoryboardLayout& layout = score->Model().Storyboard();
    ASSERT_EQ(layout.firstShown, 0);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const RectI cell = layout.ThumbnailRect(k, 0, storyboard->width(), in.stage, in.origin);
        const QColor square(RedOf(test::kSquareColours[k]), GreenOf(test::kSquareColours[k]),
                            BlueOf(test::kSquareColours[k]));
        int inside = 0;
        for (int y = cell.top; y < cell.bottom; ++y)
            for (int x = cell.left; x < cell.right; ++x) inside += shown.pixelColor(x, y) == square;
        EXPECT_GT(inside, 0);
        int outside = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (!cell.Contains({x, y})) outside += shown.pixelColor(x, y) == square;
        EXPECT_EQ(outside, 0);
    }

    const RectI first = layout.ThumbnailRect(0, 0, storyboard->width(), in.stage, in.origin);
    QTest::mouseClick(storyboard, Qt::LeftButton, {},
                      QPoint((first.left + first.right) / 2, (first.top + first.bottom) / 2));
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 0);
    QTest::mouseClick(storyboard, Qt::LeftButton, {}, QPoint(first.left + 2, storyboard->height() - 2));
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 0);
}

// What a help button showed: the page opened in the help window, and its text.
struct ShownHelp {
    QString page, text;
};

// Presses `press` and reads the help window it opens.
ShownHelp HelpShownBy(const std::function<void()>& press) {
    ShownHelp shown;
    int answered = 0;
    test::AnswerNextModal<ui::HelpDialog>(
        [&](ui::HelpDialog& dialog) {
            shown = {dialog.Page(), dialog.Browser()->toPlainText()};
            dialog.close();
        },
        answered);
    press();
    EXPECT_EQ(answered, 1);
    return shown;
}

// Each page's help button, and the help of the Load Movie dialogs opened from the score's actions
// and from a button's actions, opens that topic's page of the help folder.
TEST_F(ScoreWindowTest, EachHelpButtonOpensItsTopicsPage) {
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    ui::ScoreDialog* score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    struct Row {
        int tab;
        const char* page;
        const char* title;
    } pages[] = {
        {0, "scorevie.htm", "Score/Timeline: shapes"},
        {1, "effectsv.htm", "Score/Timeline: effects"},
        {2, "eventsvi.htm", "Score/Timeline: actions and sounds"},
        {3, "storyboa.htm", "Score/Timeline: story board"},
    };
    const auto expectPage = [](const ShownHelp& shown, const char* page, const char* title) {
        EXPECT_TRUE(shown.page.endsWith(QStringLiteral("/Context Help/") + page)) << shown.page.toStdString();
        EXPECT_TRUE(QFileInfo::exists(shown.page)) << shown.page.toStdString();
        EXPECT_TRUE(shown.text.contains(title)) << page << ": " << shown.text.toStdString();
    };
    for (const Row& row : pages) {
        SCOPED_TRACE(row.page);
        score->Tabs()->setCurrentIndex(row.tab);
        auto* help = score->Page(row.tab)->findChild<QToolButton*>("Help");
        ASSERT_NE(help, nullptr);
        EXPECT_EQ(help->toolTip(), "Help");
        expectPage(HelpShownBy([help] { help->click(); }), row.page, row.title);
    }

    // The Load Movie dialog of a frame's actions (opened from the score) and of a button's.
    const auto loadMovieHelp = [](const std::function<bool()>& edit) {
        ShownHelp shown;
        int answered = 0;
        test::AnswerNextModal<ui::ActionEditDialog>(
            [&](ui::ActionEditDialog& dialog) {
                EXPECT_EQ(dialog.windowTitle(), "Load Movie");
                if (dialog.help) shown = HelpShownBy([&] { dialog.help->click(); });
                dialog.reject();
            },
            answered);
        EXPECT_FALSE(edit());
        EXPECT_EQ(answered, 1);
        return shown;
    };
    auto load = MakeAction(ActionClass::LoadMovie);
    expectPage(loadMovieHelp([&] { return score->Model().hooks.editAction(*load, true); }), "loadmovie.htm",
               "Load Movie");
    auto buttonLoad = MakeAction(ActionClass::BtnLoadMovie);
    editor::ActionEditors* editors = shell->MainFrame()->Context().Commands().ComponentRows().editors;
    ASSERT_NE(editors, nullptr);
    expectPage(loadMovieHelp([&] { return editors->EditAction(*buttonLoad, true); }), "loadmovie.htm", "Load Movie");
}

TEST_F(ScoreWindowTest, TheCommandOpensTheScoreAndAMarkClickGoesToItsFrame) {
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    ui::ScoreDialog* score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->resize(640, 300);
    QApplication::processEvents();
    EXPECT_EQ(score->windowTitle(), "Score/Timeline");
    EXPECT_EQ(score->Tabs()->count(), 4);

    ui::ScoreListView* list = score->ListView(0);
    ASSERT_EQ(list->List().GetRowCount(), 1);
    EXPECT_EQ(list->List().GetRow(0)->GetName(), "Square");
    const QImage image = list->viewport()->grab().toImage();
    const int left = score->Model().m_nNameColumnWidth + 3;
    // The current frame's column, then a mark outline in each of the three columns.
    EXPECT_EQ(image.pixel(left + 1, 1) & 0xFFFFFF, 0xFFE0C1u);
    for (int k = 0; k < 3; ++k) {
        int outline = 0;
        for (int x = left + 8 * k - 2; x < left + 8 * k + 3; ++x)
            for (int y = 7; y < 12; ++y) outline += (image.pixel(x, y) & 0xFFFFFF) == 0x666666u;
        EXPECT_GT(outline, 0) << k;
    }

    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(left + 16, 9));
    QApplication::processEvents();
    editor::EditorContext& controller = shell->MainFrame()->Context();
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 2);
    ASSERT_NE(controller.CurrentKeyFrame(), nullptr);
    EXPECT_TRUE(controller.CurrentKeyFrame()->GetShape(0)->IsSelected());
    // The navigation bar's frame field shows the third frame.
    ASSERT_NE(frame->NavBar(), nullptr);
    const QString field = frame->NavBar()->FrameField()->text();
    EXPECT_TRUE(field.contains('3')) << field.toStdString();
    EXPECT_FALSE(field.contains('1')) << field.toStdString();

    // A click on the frame ruler goes to the key frame of its column.
    const auto rulers = score->findChildren<ui::CFrameRulerButton*>();
    ASSERT_FALSE(rulers.isEmpty());
    QTest::mouseClick(rulers.front(), Qt::LeftButton, {}, QPoint(left + 8, 5));
    QApplication::processEvents();
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
    EXPECT_TRUE(controller.CurrentKeyFrame()->IsTreeSelected());

    // Closing the window goes through the main window's command.
    score->close();
    QApplication::processEvents();
    EXPECT_EQ(frame->GetScoreWindow(), nullptr);
}

// A left click in a shape row of the score and effects pages: on the row's name it goes to the
// first key frame of the scene that holds the shape and selects it there, whatever frame was
// current; on a frame cell without a mark, or below the rows, it goes nowhere.
TEST_F(ScoreWindowTest, ANameClickGoesToTheShapesFirstKeyFrameAndOtherClicksStay) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    // The square from the second key frame on.
    CKeyFrame* first = controller.Document()->GetKeyFrame(0);
    ASSERT_NE(first->RemoveShape(first->GetShape(0)), nullptr);
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    ui::ScoreDialog* score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->resize(640, 300);
    const int left = score->Model().m_nNameColumnWidth + 3;
    struct Case {
        const char* what;
        QPoint at;
        int frame;
    };
    const Case cases[] = {
        {"the name", {10, 9}, 1},
        {"a cell without a mark", {left + 8 * 10, 9}, 2},
        {"below the rows", {left + 8, 60}, 2},
        {"a name-column point below the rows", {10, 60}, 2},
    };
    for (int tab : {0, 1}) {
        score->Tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        ui::ScoreListView* list = score->ListView(tab);
        list->viewport()->grab();  // paints the rows, which leave their hit areas
        ASSERT_EQ(list->List().GetRowCount(), 1);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " on tab " + std::to_string(tab));
            frame->OnCommand(112);  // Last Key Frame
            ASSERT_EQ(controller.GetCurrentFrameIndex(), 2);
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, c.at);
            QApplication::processEvents();
            EXPECT_EQ(controller.GetCurrentFrameIndex(), c.frame);
        }
        EXPECT_TRUE(controller.Document()->GetKeyFrame(1)->GetShape(0)->IsSelected());
    }
}

TEST_F(ScoreWindowTest, DraggingAnEffectSpanSetsItsLength) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    CShapeParent* square = controller.Document()->GetCurrentMovie()->GetShapeParent(0);
    auto fade = std::make_unique<UiFadeIn>();
    UiFadeIn* effect = fade.get();
    square->AddEffect(EffectList::Transitions, std::move(fade));
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    ui::ScoreDialog* score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->resize(640, 300);
    score->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(score->windowTitle(), "Effects");
    QApplication::processEvents();
    ui::ScoreListView* list = score->ListView(1);
    list->viewport()->grab();  // paints the rows, which leave their span areas
    auto& effects = score->Model().EffectList();
    ASSERT_EQ(effects.EffectAreas().size(), 1u);
    const RectI span = effects.EffectAreas()[0]->m_Rect;
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(span.left + 2, span.top + 4));
    ASSERT_TRUE(effects.LengthBar().visible);
    // The drag passes every pixel to beyond the bar's limit; the edge stays at the last inside.
    for (int x = span.left + 3; x <= span.left + 20; ++x) QTest::mouseMove(list->viewport(), QPoint(x, span.top + 4));
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, QPoint(span.left + 20, span.top + 4));
    EXPECT_EQ(effect->m_nFrames, 2);
    EXPECT_FALSE(effects.LengthBar().visible);
}

TEST_F(ScoreWindowTest, TheWindowReopensWhereItWasAtItsSizeAndCollapsesToItsTitleBar) {
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    ui::ScoreDialog* score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    QApplication::processEvents();
    score->resize(660, 320);
    score->move(100, 150);
    QApplication::processEvents();
    frame->OnCommand(editor::cmd::ID_CLOSE_SCORE);
    QApplication::processEvents();
    ASSERT_EQ(frame->GetScoreWindow(), nullptr);
    platform::AppProfile profile(app::kProfileKey, app::kAppTitle, Store());
    EXPECT_EQ(profile.GetProfileInt("1da", "CX", 0), 660);
    EXPECT_EQ(profile.GetProfileInt("1da", "CY", 0), 320);

    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(score->size(), QSize(660, 320));
    EXPECT_EQ(score->pos(), QPoint(100, 150));

    // Collapsed, the title bar stands at the window's top right corner with its title.
    score->Tabs()->setCurrentIndex(1);
    score->CollapseButton()->click();
    QApplication::processEvents();
    ui::PaneTitleBar* bar = score->TitleBar();
    EXPECT_FALSE(score->isVisible());
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->windowTitle(), "Effects");
    EXPECT_EQ(bar->frameGeometry().right(), score->frameGeometry().right());
    EXPECT_EQ(bar->frameGeometry().top(), score->frameGeometry().top());
    QTest::mouseClick(bar, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(score->isVisible());
    EXPECT_FALSE(bar->isVisible());
    // Back from its title bar, the window may still shrink to the size it opened at; the page
    // of the chosen tab is the only one on view and fills the area under the tabs.
    EXPECT_EQ(score->size(), QSize(660, 320));
    EXPECT_EQ(score->minimumSize(), QSize(640, 300));
    const QWidget* area = score->findChild<QWidget*>("pageArea");
    ASSERT_NE(area, nullptr);
    for (int tab = 0; tab < 4; ++tab) {
        EXPECT_EQ(score->Page(tab)->isVisible(), tab == 1) << tab;
        EXPECT_EQ(score->Page(tab)->geometry(), area->geometry()) << tab;
    }
    score->Tabs()->setCurrentIndex(3);
    EXPECT_TRUE(score->Page(3)->isVisible());
    EXPECT_FALSE(score->Page(1)->isVisible());
    // Ctrl+Tab in a page goes on to the next page, after the last to the first; Ctrl+Shift+Tab
    // goes back.
    QTest::keyClick(score->Page(3), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(score->Tabs()->currentIndex(), 0);
    EXPECT_TRUE(score->Page(0)->isVisible());
    QTest::keyClick(score->ListView(0)->viewport(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(score->Tabs()->currentIndex(), 3);
    score->Tabs()->setCurrentIndex(1);

    // The bar takes the main window's keys; its close box asks the main window to close the score.
    for (QAction* a : frame->actions())
        if (!a->shortcuts().isEmpty()) {
            EXPECT_TRUE(bar->actions().contains(a)) << a->text().toStdString();
        }
    score->CollapseButton()->click();
    QApplication::processEvents();
    bar->close();
    QApplication::processEvents();
    const std::vector<int>& posted = answers.PostedCommands();
    EXPECT_NE(std::find(posted.begin(), posted.end(), editor::cmd::ID_CLOSE_SCORE), posted.end());

    // Opened again in this run, the score shows the page it showed last.
    frame->OnCommand(editor::cmd::ID_CLOSE_SCORE);
    QApplication::processEvents();
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->Tabs()->currentIndex(), 1);
    EXPECT_EQ(score->windowTitle(), "Effects");
}

// The score follows the document at once: a key frame added through Frames > Add Copy of Frame
// gets its column, a button from the gallery its row. Views > Score/Timeline shows its check mark
// while the score is open and closes an open score; the score open when the editor closes opens
// again at the next start.
TEST_F(ScoreWindowTest, TheScoreFollowsAddedFramesAndGalleryButtonsAndReopensAtTheNextStart) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    QAction* view = frame->Action(editor::cmd::ID_VIEW_SCORE);
    ASSERT_NE(view, nullptr);
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    ui::ScoreDialog* score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    QApplication::processEvents();
    EXPECT_TRUE(view->isCheckable());
    EXPECT_TRUE(view->isChecked());
    ui::ScoreListView* list = score->ListView(0);
    ASSERT_EQ(list->List().GetRowCount(), 1);
    EXPECT_EQ(list->List().GetRow(0)->GetFrameCount(), 3);

    frame->OnCommand(editor::cmd::ID_ADD_COPY);
    QApplication::processEvents();
    ASSERT_EQ(controller.Document()->GetMainMovie()->GetKeyFrameCount(), 4);
    ASSERT_EQ(list->List().GetRowCount(), 1);
    EXPECT_EQ(list->List().GetRow(0)->GetFrameCount(), 4) << "the added key frame has its column";

    controller.App().m_strButtonPath = (platform::ProgramDataFolder() / "Buttons").string();
    {
        // The restart below ends this controller.
        test::FakeLibraryDialogs libraries(controller);
        libraries.gallery = [](editor::GalleryModel& gallery) {
            gallery.Open();
            gallery.SetShown();
            gallery.ChooseCategory(0);
            EXPECT_TRUE(gallery.ClickAt({15, 15}, 120));
            gallery.askPlacement = [](const editor::PlacementQuestion&) {
                return std::optional<int>(kInsertInAllFrames);
            };
            return gallery.Add();
        };
        frame->OnCommand(editor::cmd::ID_INSERT_BUTTON);
        QApplication::processEvents();
    }
    EXPECT_EQ(list->List().GetRowCount(), 2) << "the gallery's button has its row";

    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    QApplication::processEvents();
    EXPECT_EQ(frame->GetScoreWindow(), nullptr) << "the command closes an open score";
    EXPECT_FALSE(view->isChecked());

    // Open when the window closes: open at the next start.
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    ASSERT_NE(frame->GetScoreWindow(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_NE(frame->GetScoreWindow(), nullptr);
    EXPECT_TRUE(frame->Action(editor::cmd::ID_VIEW_SCORE)->isChecked());
}

// The Movie Overview open when the window closes opens again at the next start.
TEST_F(ScoreWindowTest, TheMovieOverviewOpenAtTheCloseReopensAtTheNextStart) {
    frame->OnCommand(editor::cmd::ID_VIEW_MOVIE_OVERVIEW);
    auto* structure = frame->findChild<ui::StructureWindows*>();
    ASSERT_NE(structure, nullptr);
    ASSERT_NE(structure->OverviewWindow(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Restart());
    structure = frame->findChild<ui::StructureWindows*>();
    ASSERT_NE(structure, nullptr);
    EXPECT_NE(structure->OverviewWindow(), nullptr);
    EXPECT_TRUE(structure->IsChecked(editor::cmd::ID_VIEW_MOVIE_OVERVIEW));
}

// A PCM WAV file of 100 16-bit mono samples at 8,000 Hz.
void WriteScoreWav(const std::string& path) {
    std::string b = "RIFF";
    auto put = [&b](unsigned v, int bytes) {
        for (int i = 0; i < bytes; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
    };
    put(36 + 200, 4);
    b += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(8000, 4), put(16000, 4), put(2, 2), put(16, 2);
    b += "data";
    put(200, 4);
    for (int i = 0; i < 100; ++i) put(static_cast<unsigned>(i * 300), 2);
    std::ofstream(path, std::ios::binary) << b;
}

TEST_F(ScoreWindowTest, StartSoundOpensTheSoundDialogAndTheScoreShowsTheNewSound) {
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    ui::ScoreDialog* score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    const std::string wav = Path("beep.wav");
    WriteScoreWav(wav);
    answers.QueueFileAnswer(wav);
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::SoundDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Sound");
        EXPECT_FALSE(dialog->remove->isEnabled());
        EXPECT_FALSE(dialog->loops->isEnabled());
        QTest::mouseClick(dialog->select, Qt::LeftButton);
        // Stored beside the document, the sound keeps a name relative to it.
        EXPECT_EQ(dialog->fileName->text().toStdString(), "beep.wav");
        EXPECT_TRUE(dialog->remove->isEnabled());
        EXPECT_FALSE(dialog->stream->isEnabled());  // a WAV sound does not stream
        dialog->loops->selectAll();
        QTest::keyClicks(dialog->loops, "3");
        dialog->reject();
    });
    editor::score::RunPageCommand(score->Model(), editor::score::kActionsPage, editor::score::page_cmd::kStartSound);
    ASSERT_TRUE(shown);
    editor::EditorContext& controller = shell->MainFrame()->Context();
    ASSERT_NE(controller.CurrentKeyFrame(), nullptr);
    EXPECT_EQ(controller.CurrentKeyFrame()->m_nSlide, 3);
    EXPECT_TRUE(controller.Document()->IsModified());
    editor::score::ActionScoreList& sounds = score->Model().ActionList();
    ASSERT_EQ(sounds.GetRowCount(), 1);
    EXPECT_TRUE(sounds.GetRow(0)->IsSound());
    EXPECT_EQ(sounds.GetRow(0)->GetName(), "beep.wav");
}

// The effects page's "Fade/Size..." opens "Fade and Size Transitions"; ticking "Initial fade in"
// asks for the length in the "Fade In" dialog, which keeps a typed count at 100 at most; OK keeps
// the fade. The Effects menu's "Spin/Rotate...": a rotation whose options are cancelled is not
// added; a spin is, and Cancel takes it away again.
TEST_F(ScoreWindowTest, FadeSizeAndSpinRotateDialogsSwitchTheShapesEffects) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    CShapeParent* square = controller.Document()->GetCurrentMovie()->GetShapeParent(0);
    ASSERT_NE(controller.CurrentKeyFrame(), nullptr);
    controller.CurrentKeyFrame()->GetShape(0)->Select();
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    ui::ScoreDialog* score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->Model().RefreshAll();
    ASSERT_EQ(score->Model().EffectList().GetSelectedRowCount(), 1);

    bool optionsShown = false, switchesShown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::EffectSwitchDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        switchesShown = true;
        EXPECT_EQ(dialog->windowTitle(), "Fade and Size Transitions");
        auto* fadeIn = dialog->findChild<QCheckBox*>("1702");
        auto* edit = dialog->findChild<QPushButton*>("1708");
        ASSERT_TRUE(fadeIn && edit);
        EXPECT_FALSE(edit->isEnabled());
        QTimer::singleShot(0, [&] {
            auto* options = qobject_cast<ui::EffectOptionsDialog*>(QApplication::activeModalWidget());
            if (!options) return;
            optionsShown = true;
            EXPECT_EQ(options->windowTitle(), "Initial Fade In");
            ASSERT_NE(options->frames, nullptr);
            ASSERT_NE(options->addFrames, nullptr);
            EXPECT_FALSE(options->addFrames->isHidden());
            options->frames->selectAll();
            QTest::keyClicks(options->frames, "150");
            EXPECT_EQ(options->frames->text().toStdString(), "100");
            options->frames->selectAll();
            QTest::keyClicks(options->frames, "3");
            QTest::keyClick(options->frames, Qt::Key_Up);
            EXPECT_EQ(options->frames->text().toStdString(), "4");
            options->addFrames->setChecked(false);
            options->accept();
        });
        fadeIn->click();
        EXPECT_TRUE(fadeIn->isChecked());
        EXPECT_TRUE(edit->isEnabled());
        dialog->accept();
    });
    editor::score::RunPageCommand(score->Model(), editor::score::kEffectsPage, editor::score::page_cmd::kFadeSize);
    ASSERT_TRUE(switchesShown);
    ASSERT_TRUE(optionsShown);
    ASSERT_EQ(square->EffectCount(EffectList::Transitions), 1);
    EXPECT_TRUE(square->EffectAt(EffectList::Transitions, 0)->IsFadeIn());
    EXPECT_EQ(square->EffectAt(EffectList::Transitions, 0)->GetTransitionFrameCount(), 4);
    EXPECT_TRUE(controller.Document()->IsModified());
    // The effects row shows the fade.
    EXPECT_EQ(score->Model().EffectList().GetRowCount(), 1);

    bool spinShown = false, rotationShown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::EffectSwitchDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        EXPECT_EQ(dialog->windowTitle(), "Rotate and Spin Effects");
        // Each effect's options come under their dialog's own title, not the effect's name; a
        // cancelled rotation leaves its box clear.
        QTimer::singleShot(0, [&] {
            auto* options = qobject_cast<ui::EffectOptionsDialog*>(QApplication::activeModalWidget());
            if (!options) return;
            rotationShown = true;
            EXPECT_EQ(options->windowTitle(), "Rotation Effect");
            options->reject();
        });
        QCheckBox* rotate = dialog->findChild<QCheckBox*>("1702");
        if (rotate) rotate->click();
        EXPECT_TRUE(rotate && !rotate->isChecked());
        EXPECT_TRUE(rotationShown);
        QTimer::singleShot(0, [&] {
            auto* options = qobject_cast<ui::EffectOptionsDialog*>(QApplication::activeModalWidget());
            if (!options) return;
            spinShown = true;
            EXPECT_EQ(options->windowTitle(), "Spin");
            ASSERT_NE(options->second, nullptr);
            EXPECT_EQ(options->second->text().toStdString(), "Top to bottom");
            options->second->setChecked(true);
            options->accept();
        });
        QCheckBox* spin = dialog->findChild<QCheckBox*>("1703");
        if (spin) spin->click();
        EXPECT_TRUE(spin && spin->isChecked());
        EXPECT_EQ(square->EffectCount(EffectList::SpinRotate), 1);
        if (square->EffectCount(EffectList::SpinRotate) == 1) {
            EXPECT_EQ(square->EffectAt(EffectList::SpinRotate, 0)->GetDirection(), 1);
        }
        if (square->EffectCount(EffectList::SpinRotate) != 1)
            for (const auto& m : answers.Messages()) ADD_FAILURE() << "message: " << m.text;
        dialog->reject();
    });
    frame->OnCommand(editor::cmd::ID_EFFECT_SPIN_ROTATE);
    EXPECT_TRUE(spinShown);
    EXPECT_EQ(square->EffectCount(EffectList::SpinRotate), 0);
    EXPECT_EQ(square->EffectCount(EffectList::Transitions), 1);
}

}  // namespace

namespace {

// "Add rotate" opens "Rotation Effect" with a new rotation's values: "To right", 90 degrees over
// all frames, the counts 4 and 4 greyed, "Add frames if needed" ticked and shown. Degrees of 0
// and 181 are refused and the dialog stays; 30 "To left" is taken.
TEST_F(ScoreWindowTest, AddRotateOpensTheRotationEffectWithItsDefaultsAndRefusesDegreesOutOfRange) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    CShapeParent* square = controller.Document()->GetCurrentMovie()->GetShapeParent(0);
    ASSERT_NE(controller.CurrentKeyFrame(), nullptr);
    controller.CurrentKeyFrame()->GetShape(0)->Select();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* options = qobject_cast<ui::EffectOptionsDialog*>(QApplication::activeModalWidget());
        if (!options) return;
        shown = true;
        EXPECT_EQ(options->windowTitle(), "Rotation Effect");
        ASSERT_TRUE(options->first && options->second && options->degrees && options->allBox && options->initialCount &&
                    options->finalCount && options->addFrames);
        EXPECT_TRUE(options->first->isChecked());
        EXPECT_EQ(options->first->text(), "To right");
        EXPECT_EQ(options->degrees->text(), "90");
        EXPECT_TRUE(options->allBox->isChecked());
        EXPECT_EQ(options->initialCount->text(), "4");
        EXPECT_EQ(options->finalCount->text(), "4");
        EXPECT_FALSE(options->initialCount->isEnabled());
        EXPECT_FALSE(options->finalCount->isEnabled());
        EXPECT_FALSE(options->addFrames->isHidden());
        EXPECT_TRUE(options->addFrames->isChecked());
        for (const char* refused : {"0", "181"}) {
            answers.ClearRecords();
            options->degrees->selectAll();
            QTest::keyClicks(options->degrees, refused);
            options->accept();
            EXPECT_TRUE(options->isVisible()) << refused;
            EXPECT_EQ(answers.Messages().size(), 1u) << refused;
        }
        // A typed count stops at 100, and so does an arrow step beyond it.
        options->initialBox->click();
        EXPECT_TRUE(options->initialCount->isEnabled());
        options->initialCount->selectAll();
        QTest::keyClicks(options->initialCount, "250");
        EXPECT_EQ(options->initialCount->text(), "100");
        QTest::keyClick(options->initialCount, Qt::Key_Up);
        EXPECT_EQ(options->initialCount->text(), "100");
        options->allBox->click();
        options->degrees->selectAll();
        QTest::keyClicks(options->degrees, "30");
        options->second->setChecked(true);
        options->accept();
    });
    frame->OnCommand(editor::cmd::ID_ADD_ROTATE);
    ASSERT_TRUE(shown);
    ASSERT_EQ(square->EffectCount(EffectList::SpinRotate), 1);
    const CEffect* rotate = square->EffectAt(EffectList::SpinRotate, 0);
    EXPECT_TRUE(rotate->IsRotate());
    EXPECT_EQ(rotate->GetDegrees(), 30);
    EXPECT_EQ(rotate->GetDirection(), 1);
    EXPECT_EQ(rotate->GetRotateAllFrames(), 1);
}

// The effects page's "Motion Script..." opens "Motion Script Effects" on the row's square with "No
// effect" chosen and its preview shown; choosing "Bounce" attaches it at once with its settings
// listed, and OK keeps it. Opened again from the Effects menu, another choice and Cancel leave the
// square its Bounce.
TEST_F(ScoreWindowTest, MotionScriptDialogChoosesTheSquaresScript) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    CShapeParent* square = controller.Document()->GetCurrentMovie()->GetShapeParent(0);
    ASSERT_NE(controller.CurrentKeyFrame(), nullptr);
    controller.CurrentKeyFrame()->GetShape(0)->Select();
    frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
    ui::ScoreDialog* score = frame->GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->Model().RefreshAll();
    ASSERT_EQ(score->Model().EffectList().GetSelectedRowCount(), 1);
    controller.Document()->SetModifiedFlag(false);
    answers.ClearRecords();

    // Each pass: the line shown at opening, the line chosen, and whether OK ends it.
    struct Pass {
        const char* shown;
        const char* chosen;
        bool ok;
    };
    for (const Pass& pass : {Pass{"No effect", "Bounce", true}, Pass{"Bounce", "Ripple", false}}) {
        SCOPED_TRACE(pass.chosen);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ui::EffectPreviewDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown = true;
            EXPECT_EQ(dialog->windowTitle(), "Motion Script Effects");
            EXPECT_NE(qobject_cast<ui::CBitmapListBox*>(dialog->effects), nullptr) << "the check-mark list";
            ASSERT_NE(dialog->effects->currentItem(), nullptr);
            EXPECT_EQ(dialog->effects->currentItem()->text().toStdString(), pass.shown);
            QApplication::processEvents();
            EXPECT_EQ(dialog->Model().PreviewCount(), 1);
            const QList<QListWidgetItem*> items = dialog->effects->findItems(pass.chosen, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            dialog->effects->setCurrentItem(items[0]);
            QApplication::processEvents();
            EXPECT_EQ(dialog->Model().PreviewCount(), 2);
            EXPECT_EQ(square->EffectCount(EffectList::MotionScripts), 1);
            EXPECT_GT(dialog->parameters->topLevelItemCount(), 0);
            QTest::mouseClick(pass.ok ? dialog->ok : dialog->cancel, Qt::LeftButton);
        });
        if (pass.ok)
            editor::score::RunPageCommand(score->Model(), editor::score::kEffectsPage,
                                          editor::score::page_cmd::kMotionScript);
        else
            frame->OnCommand(editor::cmd::ID_EFFECT_MOTION_SCRIPT);
        ASSERT_TRUE(shown);
        ASSERT_EQ(square->EffectCount(EffectList::MotionScripts), 1);
        EXPECT_EQ(square->EffectAt(EffectList::MotionScripts, 0)->m_CommandId, 33122);
        EXPECT_TRUE(controller.Document()->IsModified());
    }
    for (const auto& m : answers.Messages()) ADD_FAILURE() << "message: " << m.text;
}

// The Actions and Sounds Overview from the main window's command: its rows and the selected row's
// preview, the "+ event" menu
// adding a Stop Movie to the first frame (with the warning), and a double click or the right-click
// menu on the new icon opening the frame's own editor.
TEST_F(ScoreWindowTest, TheCommandShowsTheRowsAndTheAddedEventOpensTheFrameEditor) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    CKeyFrame* opened = nullptr;
    test::FakeActionEditors editors(controller);
    editors.frameActions = [&](CKeyFrame& kf, bool) {
        opened = &kf;
        return false;
    };
    answers.ClearRecords();
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::ActionsSoundsOverviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Actions and Sounds Overview");
        QTableWidget* list = dialog->list;
        ASSERT_EQ(list->rowCount(), 3);
        QStringList first;
        for (int c = 0; c < 3; ++c) first << list->item(0, c)->text();
        EXPECT_EQ(first, (QStringList{"1", "  0.0", "2 tweens"}));
        EXPECT_EQ(list->item(2, 2)->text(), "0 tweens");
        EXPECT_EQ(list->currentRow(), 0);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << "the columns fill the list's width";
        // The preview shows the selected row's square: red, then green.
        auto squarePixels = [&](QRgb colour) {
            const QImage image = dialog->preview->grab().toImage();
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
            return n;
        };
        EXPECT_GT(squarePixels(qRgb(220, 0, 0)), 0);
        list->setCurrentCell(1, 0);
        EXPECT_EQ(squarePixels(qRgb(220, 0, 0)), 0);
        EXPECT_GT(squarePixels(qRgb(0, 200, 0)), 0);
        list->setCurrentCell(0, 0);

        QMenu* menu = dialog->BuildAddEventMenu();
        ASSERT_FALSE(menu->actions().isEmpty());
        EXPECT_EQ(menu->actions().front()->text(), "Start Sound...");
        QAction* stop = nullptr;
        for (QAction* a : menu->actions())
            if (a->text() == "Stop Movie") stop = a;
        ASSERT_NE(stop, nullptr);
        stop->trigger();
        EXPECT_EQ(controller.Document()->GetKeyFrame(0)->GetActionCount(), 1);
        ASSERT_EQ(answers.Messages().size(), 1u);
        EXPECT_EQ(answers.Messages()[0].text, editor::score::kMsgStopInFirstFrame);

        // The new icon is the first of the row's frame events: Stop Movie's red square.
        QApplication::processEvents();
        const QRect cell = list->visualItemRect(list->item(0, 3));
        const QImage icon = list->viewport()->grab(QRect(cell.left() + 2, cell.top(), 16, 16)).toImage();
        int red = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) red += qRed(icon.pixel(x, y)) > 150 && qGreen(icon.pixel(x, y)) < 80;
        EXPECT_GT(red, 30);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 2 + 8, cell.center().y()));
        EXPECT_EQ(opened, controller.Document()->GetKeyFrame(0));
        opened = nullptr;
        // Beside it nothing is there to open.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {},
                           QPoint(cell.left() + 2 + ui::kOverviewIconWidth + 8, cell.center().y()));
        EXPECT_EQ(opened, nullptr);
        // A right click on the icon offers its editor.
        const QPoint at(cell.left() + 2 + 8, cell.center().y());
        QContextMenuEvent click(QContextMenuEvent::Mouse, at, list->viewport()->mapToGlobal(at));
        QApplication::sendEvent(list->viewport(), &click);
        auto* eventMenu = dialog->findChild<QMenu*>("EventMenu");
        ASSERT_NE(eventMenu, nullptr);
        ASSERT_EQ(eventMenu->actions().size(), 1);
        EXPECT_EQ(eventMenu->actions().front()->text(), "Actions and Sounds...");
        eventMenu->actions().front()->trigger();
        EXPECT_EQ(opened, controller.Document()->GetKeyFrame(0));
        eventMenu->close();

        // The "..." button stands at the right end of the selected row's Duration cell and sets
        // that key frame's tweens.
        const QRect duration = list->visualItemRect(list->item(0, 2));
        ASSERT_TRUE(dialog->tweens->isVisible());
        EXPECT_EQ(dialog->tweens->geometry(), QRect(duration.right() - 16, duration.top(), 16, duration.height()));
        test::FakePreloaderTweenDialogs dialogs(controller.Commands().PublishDialogs());
        dialogs.tweenSettings = [](editor::TweenSettingsModel& model) {
            model.EditText("4");
            return true;
        };
        dialog->tweens->click();
        EXPECT_EQ(controller.Document()->GetKeyFrame(0)->GetTweenCount(*controller.Document()), 4);
        EXPECT_EQ(list->item(0, 2)->text(), "4 tweens");
        EXPECT_TRUE(dialog->tweens->isVisible());
        list->setCurrentCell(-1, -1);
        EXPECT_FALSE(dialog->tweens->isVisible()) << "no row selected";
        dialog->reject();
    });
    frame->OnCommand(editor::cmd::ID_ACTIONS_SOUNDS_OVERVIEW);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(controller.Document()->IsModified());
}

// The overview's icons are hot where they are drawn now: after the list scrolls, the pointer
// over the last row's icon is a hand and a double click there opens that row's key frame, and
// the place where that icon stood before the scroll holds nothing to open.
TEST_F(ScoreWindowTest, TheOverviewsIconsAreHotWhereTheyAreDrawnAfterAScroll) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    CFunDoc* doc = controller.Document();
    while (doc->GetKeyFrameCount() < 60) doc->AppendNewKeyFrame();
    CKeyFrame* last = doc->GetKeyFrame(59);
    last->AddAction(MakeAction(ActionClass::StopMovie));
    CKeyFrame* opened = nullptr;
    test::FakeActionEditors editors(controller);
    editors.frameActions = [&](CKeyFrame& kf, bool) {
        opened = &kf;
        return false;
    };
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::ActionsSoundsOverviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        QTableWidget* list = dialog->list;
        ASSERT_EQ(list->rowCount(), 60);
        QWidget* viewport = list->viewport();
        const auto hand = [&](QPoint at) {
            QMouseEvent move(QEvent::MouseMove, at, viewport->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                             Qt::NoModifier);
            QApplication::sendEvent(viewport, &move);
            return viewport->cursor() == ui::CursorFor(ui::kMarkCursorId);
        };
        list->scrollToBottom();
        QApplication::processEvents();
        const QRect cell = list->visualItemRect(list->item(59, 3));
        ASSERT_TRUE(viewport->rect().contains(cell.center())) << "the last row is in view";
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible()) << "beside a vertical scroll bar too";
        const QPoint icon(cell.left() + 2 + 8, cell.center().y());
        EXPECT_TRUE(hand(icon));
        EXPECT_FALSE(hand(icon + QPoint(ui::kOverviewIconWidth, 0))) << "beside the icon";
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, icon);
        EXPECT_EQ(opened, last);
        // Back at the top the same place shows a row without events.
        opened = nullptr;
        list->scrollToTop();
        QApplication::processEvents();
        ASSERT_NE(list->rowAt(icon.y()), 59);
        EXPECT_FALSE(hand(icon));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, icon);
        EXPECT_EQ(opened, nullptr);
        dialog->reject();
    });
    frame->OnCommand(editor::cmd::ID_ACTIONS_SOUNDS_OVERVIEW);
    EXPECT_TRUE(shown);
}

// The Navigation Overview from the main window's command: a click on a stop cell and on a button
// cell puts a chooser over it, and choosing an entry changes the key frame's and the button's
// actions at once; the URL page's add menu waits for a placed button.
TEST_F(ScoreWindowTest, TheNavigationOverviewsChoosersChangeTheActions) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    CFunDoc* doc = controller.Document();
    auto owned = std::make_unique<CShapeButton>("Next");
    CShapeButton* button = owned.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::NavigationOverviewDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Navigation Overview");
        ASSERT_EQ(dialog->pages->count(), 2);
        EXPECT_EQ(dialog->pages->tabText(0), "Go To Frame Button Actions");
        EXPECT_EQ(dialog->pages->currentIndex(), 0);
        QWidget* thumbnail = dialog->framePage->thumbnail;
        EXPECT_NE(dynamic_cast<ui::GoToFramePreviewButton*>(thumbnail), nullptr);
        QTableWidget* list = dialog->framePage->list;
        ASSERT_EQ(list->rowCount(), 3);
        EXPECT_EQ(list->item(0, 3)->text(), "no");
        auto click = [&](int row, int column) {
            const QRect cell = list->visualItemRect(list->item(row, column));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        };
        click(0, 3);
        ui::NavListDropPopup* chooser = dialog->framePage->chooser;
        ASSERT_NE(chooser, nullptr);
        EXPECT_TRUE(chooser->isVisible());
        QComboBox* entries = chooser->List();
        ASSERT_EQ(entries->count(), 2);
        EXPECT_EQ(entries->currentText(), "no");
        // The user picks an entry.
        const auto pick = [&](int entry) {
            entries->setCurrentIndex(entry);
            emit entries->activated(entry);
        };
        pick(1);
        EXPECT_FALSE(chooser->isVisible());
        ASSERT_EQ(doc->GetKeyFrame(0)->GetActionCount(), 1);
        EXPECT_TRUE(AsAction(doc->GetKeyFrame(0)->GetAction(0))->IsStopMovie());
        EXPECT_EQ(list->item(0, 3)->text(), "yes");

        click(1, 1);
        ASSERT_TRUE(chooser->isVisible());
        ASSERT_EQ(entries->count(), 2);
        EXPECT_EQ(entries->itemText(1), "Next");
        pick(1);
        ASSERT_EQ(button->GetActionCount(), 1);
        EXPECT_EQ(AsAction(button->GetAction(0))->GetKeyFrameIndex(), 1);
        EXPECT_EQ(list->item(1, 1)->text(), "Next");
        // Moving the dialog closes an open chooser.
        click(2, 2);
        ASSERT_TRUE(chooser->isVisible());
        dialog->move(dialog->pos() + QPoint(20, 20));
        QApplication::processEvents();
        EXPECT_FALSE(chooser->isVisible());

        dialog->pages->setCurrentIndex(1);
        EXPECT_EQ(dialog->urlPage->list->rowCount(), 0);
        QMenu* add = dialog->urlPage->BuildAddMenu();
        ASSERT_EQ(add->actions().size(), 1);
        EXPECT_EQ(add->actions().front()->text(), "Go To URL (URL Link)...");
        EXPECT_FALSE(add->actions().front()->isEnabled()) << "the button is placed in no key frame";
        dialog->reject();
    });
    frame->OnCommand(editor::cmd::ID_NAVIGATION_OVERVIEW);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(doc->IsModified());
}

// The Simple Task Assistant opens with no task chosen; OK posts the chosen task's command.
TEST_F(ScoreWindowTest, TheTaskAssistantPostsTheChosenTask) {
    struct Row {
        int task;  // -1: OK with none chosen; -2: Cancel
        std::vector<int> posted;
    };
    for (const Row& r : {Row{3, {32907}}, Row{-1, {}}, Row{-2, {}}, Row{12, {496}}}) {
        answers.ClearRecords();
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<ui::SimpleTaskAssistantDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            shown = true;
            EXPECT_EQ(dialog->windowTitle(), "Simple Task Assistant");
            ASSERT_EQ(dialog->tasks->buttons().size(), 14);
            EXPECT_EQ(dialog->tasks->checkedId(), -1);
            EXPECT_EQ(dialog->tasks->button(3)->text(), "Add frame sound or action");
            if (r.task >= 0) dialog->tasks->button(r.task)->click();
            if (r.task == -2)
                dialog->reject();
            else
                dialog->accept();
        });
        frame->OnCommand(editor::cmd::ID_TASK_ASSISTANT);
        EXPECT_TRUE(shown) << r.task;
        EXPECT_EQ(answers.PostedCommands(), r.posted) << r.task;
    }
    // The tasks that open the properties panel learn whether the window shows it.
    editor::EditorContext& controller = shell->MainFrame()->Context();
    const bool before = controller.Commands().Properties().Manager().IsShown();
    EXPECT_EQ(controller.windowShell->PropertiesPanelOpen(), before);
    frame->OnCommand(editor::cmd::ID_VIEW_PROPERTIES);
    QApplication::processEvents();
    EXPECT_NE(controller.Commands().Properties().Manager().IsShown(), before);
    EXPECT_EQ(controller.windowShell->PropertiesPanelOpen(), !before);
}

// "Edit Frame Actions/Sounds..." opens the key frame's Actions and Sound window: an action added
// from its menu is edited in its own dialog first, OK there adds it to the key frame and Cancel
// adds nothing; the Sound page edits the same key frame.
TEST_F(ScoreWindowTest, FrameActionsOpensItsWindowAndAddsTheEditedAction) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    ASSERT_NE(controller.Commands().Actions().editors, nullptr) << "the overview's editor opens it too";
    CKeyFrame* kf = controller.Document()->GetKeyFrame(1);
    controller.GoToKeyFrame(1);
    answers.ClearRecords();
    // Answers the Get URL dialog that the add menu opens: OK with an address, or Cancel.
    auto answerGetUrl = [&](bool ok) {
        QTimer::singleShot(0, [ok] {
            auto* edit = qobject_cast<ui::ActionEditDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->windowTitle(), "Get URL");
            edit->url->setText("next.html");
            if (ok)
                edit->accept();
            else
                edit->reject();
        });
    };
    bool shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::FrameActionsSoundDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        EXPECT_EQ(dialog->windowTitle(), "Frame Actions and Sound");
        ASSERT_EQ(dialog->tabs->count(), 2);
        EXPECT_EQ(dialog->tabs->tabText(0), "Actions");
        EXPECT_EQ(dialog->tabs->tabText(1), "Sound");
        EXPECT_EQ(dialog->list->count(), 0);
        EXPECT_EQ(dialog->list->font().weight(), QFont::Medium) << "the action list's own font";
        EXPECT_FALSE(dialog->edit->isEnabled());
        EXPECT_FALSE(dialog->remove->isEnabled());
        auto trigger = [&](const QString& text) {
            QMenu* menu = dialog->BuildAddMenu();
            for (QAction* a : menu->actions())
                if (a->text() == text) a->trigger();
            delete menu;
        };
        answerGetUrl(false);
        trigger("Go To URL (URL Link)...");
        EXPECT_EQ(kf->GetActionCount(), 0);
        EXPECT_FALSE(dialog->Changed());
        answerGetUrl(true);
        trigger("Go To URL (URL Link)...");
        ASSERT_EQ(kf->GetActionCount(), 1);
        ASSERT_EQ(dialog->list->count(), 1);
        EXPECT_EQ(dialog->list->item(0)->text(), "Get next.html");
        EXPECT_EQ(dialog->list->currentRow(), 0);
        EXPECT_TRUE(dialog->edit->isEnabled());
        EXPECT_TRUE(dialog->Changed());
        EXPECT_EQ(dialog->sound->Model().Fields().hasSound, false);
        // Escape ends it as the close box does: the opener still learns of the change.
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FRAME_ACTIONS));
    ASSERT_TRUE(shown);
    // Opened and closed without a change: nothing to report.
    shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::FrameActionsSoundDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        EXPECT_EQ(dialog->list->count(), 1);
        dialog->close();
    });
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_FRAME_ACTIONS));
    ASSERT_TRUE(shown);

    // "Edit Frame Action Script..." on a key frame without actions starts the script editor on a
    // new script action.
    controller.GoToKeyFrame(2);
    shown = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::FrameActionsSoundDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        EXPECT_TRUE(dialog->Actions().AutoScript());
        QTimer::singleShot(0, [] {
            auto* editor = qobject_cast<ui::ActionScriptEditorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor->editor, "stop();");
            editor->ok->click();
        });
        dialog->StartScript();
        ASSERT_EQ(dialog->list->count(), 1);
        dialog->close();
    });
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FRAME_ACTION_SCRIPT));
    ASSERT_TRUE(shown);
    ASSERT_EQ(controller.Document()->GetKeyFrame(2)->GetActionCount(), 1);
    EXPECT_EQ(AsAction(controller.Document()->GetKeyFrame(2)->GetAction(0))->GetText(), "stop();");
    EXPECT_EQ(controller.Document()->GetKeyFrame(1)->GetActionCount(), 1);
    EXPECT_EQ(controller.Document()->GetKeyFrame(0)->GetActionCount(), 0);
    EXPECT_TRUE(controller.Document()->IsModified());
    for (const auto& m : answers.Messages()) ADD_FAILURE() << "message: " << m.text;
}

// At a full skill level the add menu of F8's window starts with "Action Script...": it opens the
// script editor on a new script, and the script typed there becomes the key frame's new action.
TEST_F(ScoreWindowTest, FrameActionsActionScriptItemAddsTheScriptTypedInTheEditor) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    controller.App().m_nSkillLevel = 33096;
    controller.GoToKeyFrame(2);
    CKeyFrame* kf = controller.Document()->GetKeyFrame(2);
    const int before = kf->GetActionCount();
    answers.ClearRecords();
    bool shown = false, edited = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::FrameActionsSoundDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        shown = true;
        QTimer::singleShot(0, [&] {
            auto* editor = qobject_cast<ui::ActionScriptEditorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(editor, nullptr);
            edited = true;
            EXPECT_EQ(editor->windowTitle(), "Action Script Editor");
            QTest::keyClicks(editor->editor, "trace(\"hi\");");
            editor->ok->click();
        });
        QMenu* menu = dialog->BuildAddMenu();
        const QList<QAction*> items = menu->actions();
        EXPECT_FALSE(items.isEmpty());
        if (!items.isEmpty()) {
            EXPECT_EQ(items.front()->text(), "Action Script...");
            items.front()->trigger();
        }
        delete menu;
        EXPECT_EQ(dialog->list->count(), before + 1);
        dialog->close();
    });
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FRAME_ACTIONS));
    ASSERT_TRUE(shown);
    ASSERT_TRUE(edited);
    ASSERT_EQ(kf->GetActionCount(), before + 1);
    const Action* script = AsAction(kf->GetAction(before));
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->GetText(), "trace(\"hi\");");
    EXPECT_EQ(script->GetScriptOption(), 0) << "it compiled";
    EXPECT_TRUE(controller.Document()->IsModified());
    for (const auto& m : answers.Messages()) ADD_FAILURE() << "message: " << m.text;
}

}  // namespace

namespace {

// The texts of the menu a score page's button drops.
QStringList DroppedMenu(ui::ScoreDialog& score, const QString& buttonText) {
    QToolButton* button = nullptr;
    for (QToolButton* b : score.findChildren<QToolButton*>())
        if (b->text() == buttonText) button = b;
    QStringList texts;
    if (!button) return texts;
    QTimer::singleShot(0, [&texts] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) return;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) texts << a->text();
        menu->close();
    });
    button->click();
    return texts;
}

// The score's "add" and "+ event" menus and the fill colour window read the level as they open:
// a live switch, through the level commands the window runs, shows and hides "3D...", the
// advanced events and the fill's transform buttons, also in a score that stayed open.
TEST_F(ScoreWindowTest, ALiveLevelSwitchShowsAndHidesTheAdvancedItemsOfTheScoreMenusAndTheFillWindow) {
    editor::EditorContext& controller = shell->MainFrame()->Context();
    frame->OnCommand(33095);
    ASSERT_EQ(controller.App().m_nSkillLevel, 33095);
    for (int level : {33095, 33096, 33095}) {
        SCOPED_TRACE(level);
        frame->OnCommand(level);
        ASSERT_EQ(controller.App().m_nSkillLevel, level);
        const bool advanced = level == 33096;
        if (!frame->GetScoreWindow()) frame->OnCommand(editor::cmd::ID_VIEW_SCORE);
        ui::ScoreDialog* score = frame->GetScoreWindow();
        ASSERT_NE(score, nullptr);
        score->resize(640, 300);
        // The square's row chosen on the effects page, which also selects the square.
        score->Tabs()->setCurrentIndex(1);
        QApplication::processEvents();
        score->ListView(1)->viewport()->grab();
        QTest::mouseClick(score->ListView(1)->viewport(), Qt::LeftButton, {}, QPoint(10, 9));
        QApplication::processEvents();
        const QStringList add = DroppedMenu(*score, "add");
        ASSERT_FALSE(add.isEmpty());
        EXPECT_EQ(add.contains("3D..."), advanced);
        const QStringList events = DroppedMenu(*score, "+ event");
        ASSERT_FALSE(events.isEmpty());
        EXPECT_EQ(events.contains("Action Script..."), advanced);

        // The fill colour window of the selected square, on its gradient page.
        frame->OnCommand(editor::cmd::ID_FILL_SELECTED_SHAPES);
        ui::ColourFillDialog* fill = frame->ColourWindows().Window();
        ASSERT_NE(fill, nullptr);
        fill->gradientKind->click();
        for (QPushButton* b : {fill->rotate, fill->scale, fill->translate}) EXPECT_EQ(b->isVisible(), advanced);
        frame->OnCommand(editor::cmd::ID_CLOSE_COLOUR_WINDOW);
        EXPECT_EQ(frame->ColourWindows().Window(), nullptr);
    }
}

}  // namespace
