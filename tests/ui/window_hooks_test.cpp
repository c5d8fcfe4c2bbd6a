// The window's answers to the editor's requests that no dialog of a command owns: the About box,
// skill-level switches asked for by Preferences and the imports, the palette buttons that show the
// last command of their group, the pane windows around button states and bones editing, and the
// modal test of Movie/Preloader.

#include "editor/bars/skill_levels.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/grid_commands.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/dialogs/preferences_model.h"
#include "editor/dialogs/preloader_dialog.h"
#include "editor/properties/properties_commands.h"
#include "editor/properties/properties_manager.h"
#include "editor/table/command_ids.h"
#include "render/canvas/raster_canvas.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"
#include "support/main_window_fixture.h"
#include "ui/dialogs/about_dialog.h"
#include "ui/dialogs/numeric_transform_dialog.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/mainframe/top_bars.h"
#include "ui/structure/structure_windows.h"
#include "ui/view/fun_view.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

namespace glim::test {
namespace {

using namespace glim::editor;
using editor::palettes::Slot;

// A main window at the Basic level with its Tools palette, over a movie of two key frames whose
// first holds one selected square.
class WindowHooksTest : public MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(MainWindowTest::SetUp());
        AddSelectedSquares(2);
        Open(cmd::ID_LEVEL_BASIC);
        frame->ShowToolsPalette();
        structure = frame->findChild<ui::StructureWindows*>();
        ASSERT_NE(structure, nullptr);
    }
    ui::CPaletteButton* PaletteButton(int control) const {
        for (Slot slot : {Slot::Advanced, Slot::Wizard})
            if (ui::CToolPalette* palette = frame->Palette(slot))
                if (ui::CPaletteButton* button = palette->ButtonOf(control)) return button;
        return nullptr;
    }
    int KeyFrameRows() const {
        const ui::KeyFramesWindow* list = structure->KeyFramesList();
        return list && list->Model() ? list->Model()->rowCount(list->Model()->index(0, 0)) : -1;
    }

    ui::StructureWindows* structure = nullptr;
};

TEST_F(WindowHooksTest, HelpAboutOpensTheAboutBox) {
    int answered = 0;
    QString title, version;
    AnswerNextModal<ui::AboutDialog>(
        [&](ui::AboutDialog& about) {
            title = about.windowTitle();
            version = about.VersionLine();
            about.accept();
        },
        answered);
    frame->OnCommand(cmd::ID_APP_ABOUT);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(title, "About Glimmerstride");
    EXPECT_TRUE(version.startsWith("Glimmerstride ")) << version.toStdString();
}

// Preferences runs the level command of the level chosen when it differs from the current one,
// and shows whether the Tools palette is on view.
TEST_F(WindowHooksTest, PreferencesSwitchTheSkillLevelAndSeeTheToolsPalette) {
    struct Row {
        int choice;
        bool paletteShown;
        int level;
        bool wizardTitle;
    };
    const Row rows[] = {
        {0, true, cmd::ID_LEVEL_WIZARDS, true},
        {0, false, cmd::ID_LEVEL_WIZARDS, true},
        {1, false, cmd::ID_LEVEL_BASIC, false},
        {1, true, cmd::ID_LEVEL_BASIC, false},
    };
    FakeChoiceDialogs choices(controller);
    for (const Row& row : rows) {
        if (frame->Palette(Slot::Wizard) && !row.paletteShown) frame->PaletteSlots().Hide(Slot::Wizard);
        if (row.paletteShown) frame->PaletteSlots().Show(Slot::Wizard);
        bool shown = !row.paletteShown;
        choices.preferences = [&](PreferencesDraft& draft) {
            shown = draft.paletteVisible;
            draft.skillChoice = row.choice;
            return true;
        };
        frame->OnCommand(cmd::ID_PREFERENCES);
        EXPECT_EQ(shown, row.paletteShown) << row.choice;
        EXPECT_EQ(app.m_nSkillLevel, row.level) << row.choice;
        EXPECT_EQ(frame->MenuId(), 721);
        // The Wizards level titles the short navigation bar; the Basic level has the full one.
        EXPECT_EQ(frame->NavBarX() != nullptr, row.wizardTitle) << row.choice;
        EXPECT_EQ(frame->NavBar() != nullptr, !row.wizardTitle) << row.choice;
    }
}

// The view's canvas takes the OpenGL setting: off stops OpenGL at once, on is taken at the
// canvas's next Create.
TEST_F(WindowHooksTest, PreferencesGiveTheViewsCanvasTheOpenGLSetting) {
    ASSERT_NE(frame->GetView(), nullptr);
    RasterCanvas* canvas = frame->GetView()->GetCanvas();
    ASSERT_NE(canvas, nullptr);
    FakeChoiceDialogs choices(controller);
    const auto choose = [&](int on) {
        choices.preferences = [on](PreferencesDraft& draft) {
            draft.program.m_bEnableOpenGL = on;
            return true;
        };
        frame->OnCommand(cmd::ID_PREFERENCES);
        EXPECT_EQ(app.m_bEnableOpenGL, on);
    };
    choose(1);
    ASSERT_EQ(canvas->Create(64, 48), 1);
    EXPECT_TRUE(canvas->IsReady());
    choose(0);
    EXPECT_FALSE(canvas->IsReady());
    ASSERT_EQ(canvas->Create(64, 48), 1);
    EXPECT_FALSE(canvas->IsReady());
}

TEST_F(WindowHooksTest, AnImportAtTheWizardsLevelGoesToTheBasicLevelFirst) {
    frame->OnCommand(cmd::ID_LEVEL_WIZARDS);
    ASSERT_EQ(app.m_nSkillLevel, cmd::ID_LEVEL_WIZARDS);
    answers.QueueFileAnswer(std::nullopt);
    frame->OnCommand(cmd::ID_IMPORT_IMAGE);
    EXPECT_EQ(app.m_nSkillLevel, cmd::ID_LEVEL_BASIC);
    EXPECT_NE(frame->NavBar(), nullptr);
}

// The palette's import, movie-clip and button buttons send the command of their group used last,
// chosen from the menu as well as from their fly-out.
TEST_F(WindowHooksTest, GroupButtonsOfThePaletteShowTheLastCommandOfTheirGroup) {
    // The advanced palette has the three.
    Open(cmd::ID_LEVEL_ADVANCED);
    frame->ShowToolsPalette();
    ui::CPaletteButton* import = PaletteButton(1461);
    ui::CPaletteButton* clip = PaletteButton(1487);
    ui::CPaletteButton* button = PaletteButton(1912);
    ASSERT_NE(import, nullptr);
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(import->Command(), cmd::ID_IMPORT_IMAGE);
    answers.QueueFileAnswer(std::nullopt);
    frame->OnCommand(cmd::ID_IMPORT_VECTOR);
    EXPECT_EQ(import->Command(), cmd::ID_IMPORT_VECTOR);
    EXPECT_EQ(import->toolTip(), "Import Vector Graphic (Clip Art)");

    EXPECT_EQ(clip->Command(), cmd::ID_ADD_MOVIE_CLIP);
    frame->OnCommand(cmd::ID_CONVERT_TO_MOVIE_CLIP);
    EXPECT_EQ(clip->Command(), cmd::ID_CONVERT_TO_MOVIE_CLIP);
    EXPECT_EQ(button->Command(), cmd::ID_ADD_BUTTON) << "the other group's button stays";
}

// Button states close the List of Key Frames and bring it back when they are left, with the
// rows of the movie returned to; the List of Shapes stays open throughout.
TEST_F(WindowHooksTest, PanesHideAndComeBackAroundButtonStates) {
    frame->OnCommand(cmd::ID_VIEW_KEYFRAME_LIST);
    frame->OnCommand(cmd::ID_VIEW_SHAPE_LIST);
    ASSERT_NE(structure->KeyFramesList(), nullptr);
    ASSERT_NE(structure->ShapesWindow(), nullptr);
    EXPECT_EQ(KeyFrameRows(), 2);

    frame->OnCommand(cmd::ID_ADD_BUTTON);
    ASSERT_NE(frame->ModeBar(bars::kSymbolBar), nullptr);
    EXPECT_EQ(structure->KeyFramesList(), nullptr);
    EXPECT_NE(structure->ShapesWindow(), nullptr);

    frame->OnCommand(cmd::ID_EXIT_BUTTON_STATES);
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->ModeBar(bars::kSymbolBar), nullptr);
    ASSERT_NE(structure->KeyFramesList(), nullptr);
    EXPECT_EQ(KeyFrameRows(), 2);
    EXPECT_NE(structure->ShapesWindow(), nullptr);

    // The list follows the movie's key frames after a command without being told by the tree.
    frame->OnCommand(cmd::ID_DELETE_FRAME);
    QCoreApplication::processEvents();
    EXPECT_EQ(KeyFrameRows(), 1);
}

TEST_F(WindowHooksTest, BonesEditingClosesThePanes) {
    frame->OnCommand(cmd::ID_VIEW_KEYFRAME_LIST);
    frame->OnCommand(cmd::ID_VIEW_SHAPE_LIST);
    ASSERT_NE(structure->KeyFramesList(), nullptr);
    frame->OnCommand(cmd::ID_CREATE_BONES);
    ASSERT_TRUE(controller.IsBonesState());
    EXPECT_EQ(structure->KeyFramesList(), nullptr);
    EXPECT_EQ(structure->ShapesWindow(), nullptr);
}

// After Undo the properties panel reads the selection again once the view has drawn it.
TEST_F(WindowHooksTest, UndoRefreshesThePropertiesPanelAfterTheNextPaint) {
    props::PropertiesManager& manager = controller.Commands().Properties().Manager();
    frame->OnCommand(cmd::ID_VIEW_PROPERTIES);
    ASSERT_TRUE(manager.IsShown());
    frame->OnCommand(cmd::ID_NUDGE_RIGHT);
    frame->GetView()->grab();
    answers.FireAllTimers();
    ASSERT_FALSE(manager.RefreshPending());
    frame->OnCommand(cmd::ID_EDIT_UNDO);
    EXPECT_FALSE(manager.RefreshPending()) << "the panel waits for the view";
    frame->GetView()->grab();
    EXPECT_TRUE(manager.RefreshPending());
}

// So does Apply of the Numeric Transform window.
TEST_F(WindowHooksTest, NumericTransformApplyRefreshesThePropertiesPanelAfterTheNextPaint) {
    props::PropertiesManager& manager = controller.Commands().Properties().Manager();
    frame->OnCommand(cmd::ID_VIEW_PROPERTIES);
    ASSERT_TRUE(manager.IsShown());
    frame->OnCommand(cmd::ID_NUMERIC);
    auto* numeric = frame->findChild<ui::NumericTransformDialog*>();
    ASSERT_NE(numeric, nullptr);
    frame->GetView()->grab();
    answers.FireAllTimers();
    ASSERT_FALSE(manager.RefreshPending());
    numeric->x->setText(QString::number(numeric->x->text().toFloat() + 40.0f));
    numeric->apply->click();
    EXPECT_FALSE(manager.RefreshPending()) << "the panel waits for the view";
    frame->GetView()->grab();
    EXPECT_TRUE(manager.RefreshPending());
}

// The Numeric and colour windows each come with a hidden companion whose close box posts the
// window's close command; it goes with its window.
TEST_F(WindowHooksTest, TheNumericAndColourWindowsHaveHiddenCompanionsThatGoWithThem) {
    const auto companions = [this](int command) {
        std::vector<ui::PaneTitleBar*> found;
        for (ui::PaneTitleBar* bar : frame->findChildren<ui::PaneTitleBar*>())
            if (bar->CloseCommand() == command) found.push_back(bar);
        return found;
    };
    const struct {
        int open, close;
    } rows[] = {{cmd::ID_NUMERIC, cmd::ID_CLOSE_NUMERIC},
                {cmd::ID_BACKGROUND_COLOUR_WINDOW, cmd::ID_CLOSE_COLOUR_WINDOW}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.open);
        ASSERT_TRUE(companions(r.close).empty());
        frame->OnCommand(r.open);
        const std::vector<ui::PaneTitleBar*> bars = companions(r.close);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_FALSE(bars[0]->isVisible());
        answers.ClearRecords();
        bars[0]->close();
        EXPECT_EQ(answers.PostedCommands(), std::vector<int>{r.close});
        frame->OnCommand(r.close);
        for (int i = 0; i < 2; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(companions(r.close).empty());
    }
}

// Movie/Preloader waits while a modal window of the editor is open.
TEST_F(WindowHooksTest, ThePreloaderDialogDoesNotOpenOverAModalWindow) {
    int opened = 0;
    FakePreloaderTweenDialogs dialogs(controller.Commands().PublishDialogs());
    dialogs.preloader = [&](CFunDoc&) { ++opened; };
    QDialog blocker(frame.get());
    blocker.setModal(true);
    blocker.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &blocker);
    frame->OnCommand(cmd::ID_MOVIE_PRELOADER);
    EXPECT_EQ(opened, 0);
    blocker.hide();
    frame->OnCommand(cmd::ID_MOVIE_PRELOADER);
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace glim::test
