// Every row of the two main menus, every button of the Tools palettes and of the bars offers a
// command the window handles (with its hook set), and shows the command's status-bar prompt while
// the pointer is on it. Menu 128 and palette 4319 are the ones a window at level 773 starts with;
// menu 721 and palette 4360 those of the Basic level; the bones palette 4320 comes with bones
// editing.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "editor/bars/skill_levels.h"
#include "editor/bars/top_bars.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/preview_web_interfaces.h"
#include "editor/palettes/tool_palettes.h"
#include "editor/state/selection_state.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_table.h"
#include "editor/tools/tool_input.h"
#include "kinds/bones/bones_skeleton.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_bones.h"
#include "model/shape/shape_by_frame.h"
#include "support/editor_session.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/mainframe/top_bars.h"
#include "ui/properties/properties_window.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

namespace glim::test {
namespace {

namespace cmd = editor::cmd;

// A main window started at a skill level, on a new document.
struct LevelWindow {
    explicit LevelWindow(int level) {
        app.m_strProgramFolder = std::string(GLIM_SOURCE_DIR) + "/data";
        app.m_nSkillLevel = level;
        started = session.StartFirstDocument(doc, "");
        frame = std::make_unique<ui::CMainFrame>(session.Controller());
        frame->show();
        frame->ShowToolsPalette();
        QApplication::processEvents();
    }
    ~LevelWindow() {
        frame.reset();
        session.SetDocument(nullptr);
    }
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    CFunDoc doc;
    bool started = false;
    std::unique_ptr<ui::CMainFrame> frame;
};

// Rows whose enable rule does not test the playing flag: Exit, About, Tip of the Day, Help
// Topics and FAQ, Status Bar, Fastest Speed, Stop Play, the loop play that stops itself, the
// library inserts that test only the button movie and bones mode, and at the advanced level
// Antialiased Rendering (no test), Single Step (tests play once and loop play) and Insert
// Brantelle Movie (bones mode only).
// `m_bPlaying` alone is single stepping: the frame shown may be captured (As Frame Captures).
const std::set<int> kOnWhilePlayingBasic = {cmd::ID_STOP_PLAY,
                                            cmd::ID_PLAY_LOOP,
                                            cmd::ID_EXPORT_FRAME_CAPTURES,
                                            cmd::ID_FASTEST_SPEED,
                                            cmd::ID_STATUS_BAR,
                                            cmd::ID_INSERT_TEXT_TEMPLATE,
                                            cmd::ID_INSERT_ANIMATED_CLIP_ART,
                                            cmd::ID_HELP_TIP_OF_THE_DAY,
                                            cmd::ID_HELP_FAQ,
                                            cmd::ID_APP_ABOUT,
                                            cmd::ID_FILE_EXIT,
                                            cmd::ID_HELP_TOPICS};
const std::set<int> kOnWhilePlayingAdvanced = [] {
    std::set<int> ids = kOnWhilePlayingBasic;
    ids.insert({cmd::ID_ANTIALIASED, cmd::ID_SINGLE_STEP, cmd::ID_INSERT_MOVIE});
    return ids;
}();

std::string Prompt(int id) { return std::string(editor::cmd::StatusPromptOf(id)); }
std::string Message(const ui::CMainFrame& frame) { return frame.statusBar()->currentMessage().toStdString(); }

// The command items of a menu and its sub-menus, with the menu that holds each.
void CollectItems(QMenu& menu, std::vector<std::pair<QMenu*, QAction*>>& items) {
    for (QAction* a : menu.actions()) {
        if (a->isSeparator()) continue;
        if (a->menu())
            CollectItems(*a->menu(), items);
        else
            items.push_back({&menu, a});
    }
}

// The command a bar button runs: its action's, or the one its name carries.
int BarButtonCommand(QAbstractButton& button) {
    if (auto* tool = qobject_cast<QToolButton*>(&button); tool && tool->defaultAction())
        return tool->defaultAction()->data().toInt();
    QString name = button.objectName();
    for (const char* prefix : {"ImageButton", "Button"})
        if (name.startsWith(prefix)) return name.mid(static_cast<int>(std::strlen(prefix))).toInt();
    return 0;
}

// The pointer moved onto a row of an open menu.
void PointAt(QMenu& menu, QAction& row) {
    const QPoint at = menu.actionGeometry(&row).center();
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(menu.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(&menu, &move);
}

void Hover(QWidget& widget) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(&widget, &enter);
}
void Unhover(QWidget& widget) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

class StatusPrompts : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        guard = std::make_unique<platform::HostGuard>(host);
    }
    void TearDown() override {
        guard.reset();
        ShellTest::TearDown();
    }
    // A command the window runs itself, through no unset hook.
    static void ExpectLive(LevelWindow& w, int id, const std::string& where) {
        const std::vector<int> unhooked = w.session.UnhookedCommands();
        EXPECT_TRUE(w.frame->HasHandler(id)) << where << ": command " << id << " has no handler";
        EXPECT_EQ(std::count(unhooked.begin(), unhooked.end(), id), 0)
            << where << ": command " << id << " runs through an unset hook";
    }
    // Every button of a palette: all of the template's, each live, with its command's prompt as
    // its status tip and in the status bar while the pointer is on it.
    static void WalkPalette(LevelWindow& w, ui::CToolPalette& palette) {
        ui::CMainFrame& frame = *w.frame;
        EXPECT_EQ(palette.Buttons().size(), editor::palettes::PaletteButtons(palette.Template()).size());
        for (ui::CPaletteButton* button : palette.Buttons()) {
            const int id = button->Command();
            const std::string where =
                "palette " + std::to_string(palette.Template()) + " button " + std::to_string(button->Button().control);
            ExpectLive(w, id, where);
            EXPECT_EQ(button->statusTip().toStdString(), Prompt(id)) << where;
            frame.statusBar()->showMessage("before");
            Hover(*button);
            EXPECT_EQ(Message(frame), Prompt(id).empty() ? "before" : Prompt(id)) << where;
            Unhover(*button);
        }
    }
    // A bar button's prompt: its status tip, shown while the pointer is on it.
    static void PromptShown(ui::CMainFrame& frame, QAbstractButton& button, int id, const std::string& where) {
        EXPECT_EQ(button.statusTip().toStdString(), Prompt(id)) << where;
        if (Prompt(id).empty()) return;
        frame.statusBar()->clearMessage();
        Hover(button);
        EXPECT_EQ(Message(frame), Prompt(id)) << where;
        Unhover(button);
    }
    // The buttons of the bars shown, each live with its prompt; answers how many there are.
    static int WalkBars(LevelWindow& w) {
        int barButtons = 0;
        for (QToolBar* bar : w.frame->findChildren<QToolBar*>()) {
            if (!bar->isVisible()) continue;
            for (QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
                const int id = BarButtonCommand(*button);
                if (id <= 0) continue;
                ++barButtons;
                const std::string where = bar->objectName().toStdString() + " button " + std::to_string(id);
                ExpectLive(w, id, where);
                PromptShown(*w.frame, *button, id, where);
            }
        }
        return barButtons;
    }
    // Checks one window: its menu, its palettes and its bars.
    void Walk(LevelWindow& w, int menuId, int paletteTemplate) {
        ui::CMainFrame& frame = *w.frame;
        ASSERT_EQ(frame.MenuId(), menuId);
        auto live = [&](int id, const std::string& where) { ExpectLive(w, id, where); };

        // Every row of the menu, as the table gives it.
        std::vector<std::pair<QMenu*, QAction*>> items;
        for (QAction* top : frame.menuBar()->actions())
            if (top->menu()) CollectItems(*top->menu(), items);
        std::multiset<int> shown, listed;
        for (const auto& [menu, action] : items) shown.insert(action->data().toInt());
        // The first menu of a run lacks Web Interfaces (the palette's library fly-out carries it).
        for (int id : editor::cmd::CommandIdsOf(editor::cmd::BuildMenu(menuId)))
            if (id != editor::cmd::ID_INSERT_WEB_INTERFACE) listed.insert(id);
        EXPECT_EQ(shown, listed);
        int prompted = 0, promptedDisabled = 0;
        frame.Refresh();
        for (const auto& [menu, action] : items) {
            const int id = action->data().toInt();
            const std::string where = "menu " + std::to_string(menuId) + " " + action->text().toStdString();
            live(id, where);
            EXPECT_EQ(action->statusTip().toStdString(), Prompt(id)) << where;
            // The pointer on a row, enabled or not: the status bar says the prompt.
            if (Prompt(id).empty()) continue;
            frame.statusBar()->clearMessage();
            menu->popup(frame.mapToGlobal(QPoint(10, 10)));
            if (action->isEnabled()) {
                ++prompted;
                menu->setActiveAction(action);
            } else {
                ++promptedDisabled;
                PointAt(*menu, *action);
            }
            EXPECT_EQ(Message(frame), Prompt(id)) << where << (action->isEnabled() ? "" : " (disabled)");
            menu->hide();
        }
        EXPECT_GT(prompted, 0);
        EXPECT_GT(promptedDisabled, 0);

        // The enable rules: while a preview plays, only the rows whose rule does not ask for a
        // still movie stay on.
        w.controller.Preview().m_bPlaying = 1;
        frame.Refresh();
        std::set<int> onWhilePlaying;
        for (const auto& [menu, action] : items)
            if (action->isEnabled()) onWhilePlaying.insert(action->data().toInt());
        w.controller.Preview().m_bPlaying = 0;
        frame.Refresh();
        EXPECT_EQ(onWhilePlaying,
                  menuId == editor::cmd::kAdvancedMenu ? kOnWhilePlayingAdvanced : kOnWhilePlayingBasic);

        // The palette of the level.
        ui::CToolPalette* palette = nullptr;
        for (editor::palettes::Slot slot :
             {editor::palettes::Slot::Advanced, editor::palettes::Slot::Basic, editor::palettes::Slot::Wizard})
            if (ui::CToolPalette* p = frame.Palette(slot); p && p->isVisible()) palette = p;
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(palette->Template(), paletteTemplate);
        WalkPalette(w, *palette);

        const auto promptShown = [&](QAbstractButton& button, int id, const std::string& where) {
            PromptShown(frame, button, id, where);
        };
        EXPECT_GT(WalkBars(w), 0);

        // The classic tool bar: made hidden, its buttons in their order, each live with its tip
        // and, where the command has one, its prompt.
        auto* classic = frame.findChild<QToolBar*>("ClassicToolBar796");
        ASSERT_NE(classic, nullptr);
        EXPECT_TRUE(classic->isHidden());
        std::vector<int> classicIds;
        for (QAction* a : classic->actions()) {
            const int id = a->data().toInt();
            classicIds.push_back(id);
            const std::string where = "classic tool bar button " + std::to_string(id);
            live(id, where);
            auto* button = qobject_cast<QToolButton*>(classic->widgetForAction(a));
            ASSERT_NE(button, nullptr) << where;
            EXPECT_EQ(button->toolTip().toStdString(), std::string(editor::cmd::ToolTipOf(id))) << where;
            EXPECT_FALSE(button->toolTip().isEmpty()) << where;
            promptShown(*button, id, where);
        }
        const std::span<const int> listed796 = editor::bars::ClassicToolBarButtons();
        EXPECT_EQ(classicIds, std::vector<int>(listed796.begin(), listed796.end()));
    }

    platform::ScriptedHost host;
    std::unique_ptr<platform::HostGuard> guard;
};

TEST_F(StatusPrompts, TheAdvancedMenuAndToolsPaletteReachTheirHandlersAndShowTheirPrompts) {
    LevelWindow w(editor::cmd::ID_LEVEL_OTHER);
    ASSERT_TRUE(w.started);
    Walk(w, editor::cmd::kAdvancedMenu, editor::palettes::kToolsPalette);
}

TEST_F(StatusPrompts, TheBasicMenuAndPaletteReachTheirHandlersAndShowTheirPrompts) {
    LevelWindow w(editor::cmd::ID_LEVEL_BASIC);
    ASSERT_TRUE(w.started);
    Walk(w, editor::cmd::kBasicMenu, editor::palettes::kWizardPalette);
}

// The whole enable rule of each menu row, through the window's own update of its menu, in the
// states the rules tell apart: a preview playing, the second busy flag (bones mode sets it too),
// which shapes are selected, shapes on the clipboard, the first, an empty middle and the last key
// frame of the main movie, a movie clip's movie and a button's states, a support forum address or
// none. The rows of the bars' buttons are checked on every button shown.
enum class In { Main, Clip, Button };
struct State {
    In in;
    int frame;
    bool playing, busy;
    unsigned selected;  // bit i: the i-th shape from the bottom of the current key frame
    bool clipboard = false;
    bool bones = false;
    int grid = 0;          // the grid size in pixels, 0 for none
    bool noForum = false;  // no support forum address configured
};
// The fixture: the main movie's three key frames hold three squares, none, and one square; a clip's
// movie has one key frame, a button's three states, and the first of each holds three squares.
// The main movie's last key frame was flipped twice and once undone: it can undo and redo.
// Of the preview only `m_bPlaying` is set, never play once, loop play or single step.
int KeyFrames(const State& s) { return s.in == In::Clip ? 1 : 3; }
int Shapes(const State& s) { return s.in != In::Main || s.frame == 0 ? 3 : s.frame == 1 ? 0 : 1; }
int SelectedCount(const State& s) {
    int n = 0;
    for (int i = 0; i < Shapes(s); ++i) n += (s.selected >> i) & 1;
    return n;
}
bool Selected(const State& s) { return SelectedCount(s) > 0; }
bool TopSelected(const State& s) { return Shapes(s) > 0 && ((s.selected >> (Shapes(s) - 1)) & 1); }
bool BottomSelected(const State& s) { return Shapes(s) > 0 && (s.selected & 1); }
bool First(const State& s) { return s.frame == 0; }
bool Last(const State& s) { return s.frame == KeyFrames(s) - 1; }
bool MainMovie(const State& s) { return s.in == In::Main; }
bool Edited(const State& s) { return MainMovie(s) && s.frame == 2; }
bool ButtonStates(const State& s) { return s.in == In::Button; }
// Not playing, not busy.
bool Idle(const State& s) { return !s.playing && !s.busy; }
// "the usual test = not playing, not in symbol-editing state, `m_bBusy` clear"; the standard
// enable of the effect commands is the same.
bool Usual(const State& s) { return Idle(s) && !ButtonStates(s); }
// The document's update handlers: "(B) enabled when the internal player is not playing, the
// current movie is not a button movie and the main window is not in bones mode; (A) the same and,
// in addition, the current movie is the main movie".
bool DocB(const State& s) { return !s.playing && !ButtonStates(s) && !s.bones; }
bool DocA(const State& s) { return DocB(s) && MainMovie(s); }
// The depth conditions: "`m_bShapesSelected` set, `m_bPlaying` clear, either not in symbol-editing
// state or the current movie is a symbol's nested movie, and `m_bBusy` clear".
bool Depth(const State& s) { return Selected(s) && Idle(s); }

struct RowRule {
    int id;
    bool (*enabled)(const State&);
    const char* words;
    // A menu row the table does not list: its command row's rule, read by ReadRule.
    editor::cmd::EnableRule rule{};
    bool Enabled(const State& s) const;
};
bool Always(const State&) { return true; }
// The transforms: "enabled when (`m_bShapesSelected` or `m_bPointsSelected` is set) and `m_bPlaying` is clear".
bool SelectedStill(const State& s) { return Selected(s) && !s.playing; }
// Align: "enabled unless `m_bPlaying` is set or in symbol-editing state, and only when
// `CMainFrame::HasSeveralSelectedShapes`"; Space Evenly asks more than two.
bool Alignable(const State& s) { return !s.playing && !ButtonStates(s) && SelectedCount(s) > 1; }
bool Spaceable(const State& s) { return !s.playing && !ButtonStates(s) && SelectedCount(s) > 2; }
bool BringableForward(const State& s) { return Shapes(s) > 1 && !TopSelected(s) && Depth(s); }
bool SendableBackward(const State& s) { return Shapes(s) > 1 && !BottomSelected(s) && Depth(s); }
bool Never(const State&) { return false; }
bool NotPlaying(const State& s) { return !s.playing; }
// A command row's rule read by what its guard and need mean in these states, apart from the
// window's own reading of it; nothing for a guard or need this test does not read (a row with one
// of those gets its line in the table below).
std::optional<bool> ReadRule(editor::cmd::EnableRule rule, const State& s) {
    using editor::cmd::EnableGuard;
    using editor::cmd::EnableNeed;
    bool guard = false;
    switch (rule.guard) {
        case EnableGuard::None:
            guard = true;
            break;
        case EnableGuard::NotPlaying:
            guard = !s.playing;
            break;
        case EnableGuard::Idle:
            guard = Idle(s);
            break;
        case EnableGuard::Edit:
            guard = Usual(s);
            break;
        case EnableGuard::MovieLevel:
            guard = !s.playing && !ButtonStates(s) && !s.bones;
            break;
        case EnableGuard::NoBones:
            guard = !s.playing && !s.bones;
            break;
        case EnableGuard::Unstated:
            guard = !ButtonStates(s) && !s.bones;
            break;
        case EnableGuard::OutsideBones:
            guard = !s.bones;
            break;
        default:
            return std::nullopt;
    }
    switch (rule.need) {
        case EnableNeed::Nothing:
        case EnableNeed::Document:
        case EnableNeed::Movie:
        case EnableNeed::KeyFrame:
            return guard;
        case EnableNeed::MainMovie:
            return guard && MainMovie(s);
        case EnableNeed::OwnMainMovie:
            return guard && MainMovie(s) && !ButtonStates(s);
        case EnableNeed::OwnMovie:
        case EnableNeed::NoButtonStates:
            return guard && !ButtonStates(s);
        case EnableNeed::Selection:
            return guard && Selected(s);
        default:
            return std::nullopt;
    }
}
bool RowRule::Enabled(const State& s) const { return enabled ? enabled(s) : ReadRule(rule, s).value_or(false); }
const RowRule kRowRules[] = {
    // File
    {cmd::ID_IMPORT_IMAGE, Idle, "Import Image (menu 721): enabled unless `m_bPlaying` or `m_bBusy` is set"},
    {cmd::ID_IMPORT_VECTOR, Usual,
     "Import Vector Graphic (menu 721): enabled unless `m_bPlaying` or `m_bBusy` is set or in symbol-editing state"},
    {cmd::ID_FILE_NEW, [](const State& s) { return !s.playing && MainMovie(s); },
     "no movie is playing, not in symbol-editing state, and the current movie is the document's main movie"},
    {cmd::ID_FILE_OPEN, [](const State& s) { return !s.playing && MainMovie(s); }, "as New"},
    {cmd::ID_FILE_SAVE, [](const State& s) { return !s.playing && MainMovie(s); }, "as New"},
    {cmd::ID_FILE_SAVE_AS, [](const State& s) { return !s.playing && MainMovie(s); }, "as New"},
    {cmd::ID_IMPORT_CHOOSER, Idle, "enabled unless `m_bPlaying` or `m_bBusy` is set"},
    {cmd::ID_INSERT_MOVIE, [](const State& s) { return !s.bones; }, "not bones mode"},
    {cmd::ID_INSERT_TEXT_TEMPLATE, [](const State& s) { return !ButtonStates(s) && !s.bones; },
     "not a button movie, not bones mode"},
    {cmd::ID_INSERT_CLIP_ART, [](const State& s) { return !ButtonStates(s) && !s.bones && !s.playing; },
     "not a button movie, not bones mode, not playing"},
    {cmd::ID_INSERT_ANIMATED_CLIP_ART, [](const State& s) { return !ButtonStates(s) && !s.bones; },
     "not a button movie, not bones mode"},
    {cmd::ID_INSERT_BUTTON, [](const State& s) { return !ButtonStates(s) && !s.bones && !s.playing; },
     "not a button movie, not bones mode, not playing"},
    {cmd::ID_INSERT_WEB_INTERFACE, [](const State& s) { return !ButtonStates(s) && !s.bones; },
     "not a button movie, not bones mode"},
    {cmd::ID_EXPORT_AS_SWF, DocA,
     "not playing, not a button movie, not bones mode, the current movie is the main movie"},
    {cmd::ID_EXPORT_SWF_AND_HTML, DocA, "as As SWF"},
    {cmd::ID_ADD_TO_WEB_PAGE_WIZARD, [](const State& s) { return !s.playing && !ButtonStates(s); }, "as Configure"},
    {cmd::ID_ADD_TO_WEB_PAGE_EXPERT, DocA, "(A)"},
    {cmd::ID_EXPORT_FRAME_CAPTURES, [](const State& s) { return !ButtonStates(s) && !s.bones && MainMovie(s); },
     "neither playing once nor looping (`m_bPlaying` alone is single stepping), nor editing a symbol, nor in "
     "bones-editing mode, and the main movie"},
    {cmd::ID_EXPORT_AS_SVG, DocA, "not playing, not a button's movie, not bones mode, the top-level movie"},
    {cmd::ID_DIAGNOSE_SERVER_WIZARD, [](const State& s) { return !s.playing && !ButtonStates(s); }, "as Configure"},
    {cmd::ID_EXPORT_SETTINGS, DocA, "not playing, not a button's movie, not bones mode, the top-level movie"},
    {cmd::ID_DISPLAY_TRACE_IMAGE, [](const State& s) { return Idle(s) && !ButtonStates(s); },
     "disabled while playing, while the second busy flag is set or while the current movie's flag is set"},
    {cmd::ID_CLEAR_TRACE_IMAGE, Never, "as Display Image, and clear image needs a trace bitmap (there is none)"},
    {cmd::ID_FILE_CONFIGURE, [](const State& s) { return !s.playing && !ButtonStates(s); },
     "no preview playing and the current movie is not a button's movie"},
    {cmd::ID_PREFERENCES, Usual, "`m_bPlaying` clear, `CMainFrame::IsSymbolState` false and `m_bBusy` clear"},
    // The recent-file list is empty in every state these windows are checked in.
    {cmd::ID_FILE_MRU_FILE1, Never, "an entry of the recent-file list at its place"},
    {cmd::ID_FILE_MRU_FILE2, Never, "as the first entry"},
    {cmd::ID_FILE_MRU_FILE3, Never, "as the first entry"},
    {cmd::ID_FILE_MRU_FILE4, Never, "as the first entry"},
    {cmd::ID_BACKGROUND_IMAGE, [](const State& s) { return Idle(s) && MainMovie(s); },
     "Background Image: the main window in neither of its busy states (playing, `m_bBusy`), the current movie the "
     "main movie and its symbol-state flag clear"},
    {cmd::ID_FILE_EXIT, Always, "Exit"},
    // Edit
    {cmd::ID_EDIT_UNDO, [](const State& s) { return !s.playing && Edited(s); },
     "disabled while `m_bImportAsShapes` is set; otherwise enabled when not playing and at least one of: the key "
     "frame has a previous modification state, the parsed-key-frame list is not empty, `m_nLastFrameOp` is 5"},
    {cmd::ID_EDIT_REDO, [](const State& s) { return !s.playing && Edited(s); },
     "disabled while `m_bImportAsShapes` is set, otherwise enabled when not playing and the key frame has a later "
     "state"},
    {cmd::ID_UNDO_HISTORY, [](const State& s) { return !s.playing && Edited(s); },
     "enabled when not playing and the current key frame can undo or the movie's parsed-key-frame list is not "
     "empty or `m_nLastFrameOp` is 5"},
    {cmd::ID_REDO_HISTORY, [](const State& s) { return !s.playing && Edited(s); },
     "enabled when not playing and `CFunDoc::CanRedoFrame` for the current key frame"},
    {cmd::ID_CUT_SHAPES, NotPlaying, "`m_bPlaying` clear"},
    {cmd::ID_COPY_SHAPES, Idle, "`m_bPlaying` and `m_bBusy` clear"},
    {cmd::ID_PASTE_SHAPES, [](const State& s) { return s.clipboard && Idle(s); },
     "clipboard not empty, `m_bPlaying` and `m_bBusy` clear"},
    {cmd::ID_PASTE_COMPLETE_COPY, [](const State& s) { return s.clipboard && Idle(s); }, "as Paste Shapes"},
    {cmd::ID_PASTE_SHAPES_TO_END, [](const State& s) { return s.clipboard && Usual(s); },
     "clipboard not empty, `m_bPlaying` clear, not in symbol-editing state, `m_bBusy` clear"},
    {cmd::ID_PASTE_SHAPES_TO_BEGINNING, [](const State& s) { return s.clipboard && Usual(s); },
     "as Paste Shapes to End"},
    {cmd::ID_PASTE_SHAPES_TO_FILE,
     [](const State& s) { return s.clipboard && Idle(s) && !ButtonStates(s) && !s.bones; },
     "shapes are on the internal clipboard, not playing, not a button movie, not bones mode; the movie's own "
     "test: the main frame is not busy"},
    {cmd::ID_DELETE_SHAPES, NotPlaying, "`m_bPlaying` clear and `m_nButtonState` not 3"},
    // Views
    {cmd::ID_LEVEL_WIZARDS, [](const State& s) { return Usual(s) && MainMovie(s); },
     "not playing, not in button states, not second-busy, the current movie is a main movie"},
    {cmd::ID_VIEW_TOOLS, NotPlaying, "enabled when not playing"},
    {cmd::ID_STATUS_BAR, Always, "always enabled"},
    {cmd::ID_VIEW_PROPERTIES, Idle, "enabled when neither `m_bPlaying` nor `m_bBusy` is set"},
    {cmd::ID_VIEW_SCORE, Usual, "enabled unless `m_bPlaying` or `m_bBusy` is set or in symbol-editing state"},
    {cmd::ID_VIEW_MOVIE_OVERVIEW, Idle, "not playing and not busy"},
    {cmd::ID_ACTIONS_SOUNDS_OVERVIEW, [](const State& s) { return !s.playing && !ButtonStates(s) && !s.bones; },
     "not playing, not a button movie, not bones mode"},
    {cmd::ID_VIEW_KEYFRAME_LIST, Usual, "playing, symbol-editing state, busy"},
    {cmd::ID_VIEW_SCENE_LIST, [](const State& s) { return Idle(s) && MainMovie(s); },
     "not playing, the current movie's main-movie flag set, its nested-movie flag clear and not busy"},
    {cmd::ID_VIEW_SYMBOL_LIBRARY, Idle, "not playing and not busy"},
    {cmd::ID_VIEW_SHAPE_LIST, Idle,
     "playing, symbol-editing state unless the current movie's flag is set, busy (a button's states are its "
     "movie's)"},
    {cmd::ID_NAVIGATION_OVERVIEW, Usual, "not playing, not in button states, not second-busy"},
    // Shapes
    {cmd::ID_SELECT_SHAPES, NotPlaying, "shape select tool, scope 0: not playing"},
    {cmd::ID_SELECT_SHAPES_BASIC, NotPlaying, "Select/Move of menu 721: as ID_SELECT_SHAPES"},
    {cmd::ID_SCOPE_THIS_FRAME, NotPlaying, "not playing"},
    {cmd::ID_SCOPE_ALL_FRAMES, Usual, "not playing, not in symbol state, `m_bBusy` clear"},
    {cmd::ID_SCOPE_TO_FIRST, Usual, "as ID_SCOPE_ALL_FRAMES"},
    {cmd::ID_SCOPE_TO_LAST, Usual, "as ID_SCOPE_ALL_FRAMES"},
    {cmd::ID_SELECT_ALL, [](const State& s) { return Shapes(s) > 0 && !s.playing; },
     "the current key frame has shapes and `m_bPlaying` is clear"},
    {cmd::ID_UNSELECT_ALL, SelectedStill, "`m_bShapesSelected` set and `m_bPlaying` clear"},
    {cmd::ID_INVERT_SELECTION, [](const State& s) { return Selected(s) && Usual(s); },
     "enabled when `m_bShapesSelected` and the usual test"},
    {cmd::ID_SELECT_SAME_COLOR, [](const State& s) { return Selected(s) && Usual(s); },
     "enabled when `m_bShapesSelected` and the usual test"},
    {cmd::ID_LAST_SELECTION, Never,
     "`m_bLastSelectionSaved`, not playing, not in symbol state, `m_bBusy` clear (every state here is reached "
     "without carrying a selection, so none is saved)"},
    {cmd::ID_HIDE_SHAPES, [](const State& s) { return Selected(s) && Usual(s); },
     "enabled when (`m_bShapesSelected` or `m_bShapesHidden`) and the usual test"},
    // The drawing tools: "enabled when not playing and `m_bBusy` clear, except ID_DRAW_LINE and ID_DRAW_BONES,
    // which only need not playing".
    {cmd::ID_DRAW_RECTANGLE, Idle, "Rectangle"},
    {cmd::ID_DRAW_SQUARE, Idle, "Square"},
    {cmd::ID_DRAW_ROUNDED_RECT, Idle, "Rounded Rectangle"},
    {cmd::ID_DRAW_ELLIPSE, Idle, "Ellipse"},
    {cmd::ID_DRAW_CIRCLE, Idle, "Circle with Curves"},
    {cmd::ID_DRAW_CIRCLE_SEGMENTS, Idle, "Circle with Line Segments"},
    {cmd::ID_DRAW_STAR, Idle, "Star"},
    {cmd::ID_DRAW_POLYGON, Idle, "Polygon"},
    {cmd::ID_FREEHAND_SHAPE, Idle, "enabled when not playing and `m_bBusy` clear"},
    {cmd::ID_FREEHAND_LINE, Idle, "as ID_FREEHAND_SHAPE"},
    {cmd::ID_DRAW_POINT_BY_POINT, Idle, "Point by Point"},
    {cmd::ID_DRAW_POINT_BY_POINT_OPEN, Idle, "Point by Point, Open Border"},
    {cmd::ID_DRAW_LINE, NotPlaying, "Line: only not playing"},
    {cmd::ID_ADD_TEXT, Idle, "Add Text: not playing, `m_bBusy` clear"},
    {cmd::ID_ADD_DYNAMIC_TEXT, Idle, "enabled unless `m_bPlaying` or `m_bBusy` is set"},
    {cmd::ID_ADD_MEDIA_PLAYER, Usual, "as Check Box"},
    {cmd::ID_ADD_SLIDE_SHOW, Usual, "as Check Box"},
    {cmd::ID_ADD_CONTENT_PANE, Usual, "as Check Box"},
    {cmd::ID_ADD_LIST_BOX, Usual, "as Check Box"},
    {cmd::ID_ADD_COMBO_BOX, Usual, "as Check Box"},
    {cmd::ID_ADD_PUSH_BUTTON, Usual, "as Check Box"},
    {cmd::ID_ADD_CHECK_BOX, Usual, "enabled unless `m_bPlaying` or `m_bBusy` is set or in symbol-editing state"},
    {cmd::ID_ADD_SLIDER, Usual, "as Check Box"},
    {cmd::ID_ADD_MOVIE_CLIP, Idle, "not busy (allowed in button states)"},
    {cmd::ID_CONVERT_TO_MOVIE_CLIP, [](const State& s) { return Selected(s) && Usual(s); },
     "not busy, a shape is selected, not in button states"},
    {cmd::ID_ADD_BUTTON, Usual, "not busy, not in button states"},
    {cmd::ID_CONVERT_TO_BUTTON, [](const State& s) { return Selected(s) && Usual(s); },
     "not busy, a shape is selected, not in button states"},
    {cmd::ID_ADD_TO_SYMBOL_LIBRARY, Idle, "not playing, not second-busy"},
    {cmd::ID_GROUP, [](const State& s) { return SelectedCount(s) >= 2 && Usual(s); },
     "`m_bShapesSelected` set and the usual test; disabled when the current key frame has shapes of which "
     "fewer than two are selected and selectable"},
    {cmd::ID_UNGROUP, Never, "some selected shape of the current key frame is a group (there is none)"},
    {cmd::ID_ADD_TO_GROUP, [](const State& s) { return SelectedCount(s) >= 2 && Usual(s); },
     "not playing, a shape selected, not in button states, not second-busy and, when the current key frame has "
     "shapes, at least two of them are selected and editable"},
    {cmd::ID_BRING_TO_FRONT, BringableForward, "as ID_BRING_FORWARD_SELECTION"},
    {cmd::ID_BRING_FORWARD, BringableForward,
     "`CMainFrame::CanBringForward`: no masks, so the test of ID_BRING_FORWARD_SELECTION"},
    {cmd::ID_BRING_FORWARD_SELECTION, BringableForward,
     "the current key frame has more than one shape, its top shape is not selected, and the depth conditions hold"},
    {cmd::ID_SEND_BACKWARD, SendableBackward,
     "`CMainFrame::CanSendBackward`: no masks, so the test of ID_SEND_BACKWARD_SELECTION"},
    {cmd::ID_SEND_BACKWARD_SELECTION, SendableBackward,
     "more than one shape, the bottom shape is not selected, and the depth conditions hold"},
    {cmd::ID_SEND_TO_BACK, SendableBackward, "as ID_SEND_BACKWARD_SELECTION"},
    {cmd::ID_ALIGN_LEFT, Alignable,
     "enabled unless `m_bPlaying` is set or in symbol-editing state, and only when "
     "`CMainFrame::HasSeveralSelectedShapes`"},
    {cmd::ID_ALIGN_RIGHT, Alignable, "as Left"},
    {cmd::ID_ALIGN_TOP, Alignable, "as Left"},
    {cmd::ID_ALIGN_BOTTOM, Alignable, "as Left"},
    {cmd::ID_ALIGN_HORIZ_CENTER, Alignable, "as Left"},
    {cmd::ID_ALIGN_VERT_CENTER, Alignable, "as Left"},
    {cmd::ID_SPACE_EVENLY_HORIZ, Spaceable,
     "the playing flag clear, `CMainFrame::IsSymbolState` false, more than two shapes selected and editable"},
    {cmd::ID_SPACE_EVENLY_VERT, Spaceable, "as Horizontally"},
    {cmd::ID_MORPH_SOURCE, [](const State& s) { return SelectedCount(s) == 1 && !First(s) && Usual(s); },
     "`m_bShapesSelected`; a previous key frame; the current key frame holds a shape; exactly one selection; not "
     "playing, not in symbol-editing state, `m_bBusy` clear"},
    // Points
    {cmd::ID_SELECT_POINTS, NotPlaying, "point select tool, scope 0: not playing"},
    {cmd::ID_SELECT_POINTS_ALL, Usual, "as ID_SCOPE_ALL_FRAMES"},
    {cmd::ID_SELECT_POINTS_TO_FIRST, Usual, "as ID_SCOPE_ALL_FRAMES"},
    {cmd::ID_SELECT_POINTS_TO_LAST, Usual, "as ID_SCOPE_ALL_FRAMES"},
    {cmd::ID_HIDE_SELECTION, Usual,
     "enabled when `m_bPlaying` is clear, not in symbol-editing state and `m_bBusy` clear"},
    {cmd::ID_ADD_POINT, NotPlaying, "Points/Add: not playing"},
    {cmd::ID_DELETE_POINT, NotPlaying, "Points/Delete: not playing"},
    {cmd::ID_APPEND_TO_LINE, Never,
     "(`m_bPointsSelected` or `m_bShapesSelected`), not playing, and `CKeyFrame::CanAppendToLine` (the squares "
     "count as closed: it returns 0)"},
    {cmd::ID_GET_POSITION, Never, "enabled when `m_bPointsSelected`, ... (no point is selected here)"},
    {cmd::ID_SET_POSITION, Never, "as ID_GET_POSITION"},
    {cmd::ID_SELECTION_AREA_SMALL, NotPlaying, "enabled when `m_bPlaying` is clear"},
    {cmd::ID_SELECTION_AREA_MEDIUM, NotPlaying, "enabled when `m_bPlaying` is clear"},
    {cmd::ID_SELECTION_AREA_BIG, NotPlaying, "enabled when `m_bPlaying` is clear"},
    {cmd::ID_SEL_POINTS_DEFAULT, NotPlaying, "enabled when not playing"},
    {cmd::ID_SEL_POINTS_LIGHT, NotPlaying, "enabled when not playing"},
    {cmd::ID_SEL_POINTS_DARK, NotPlaying, "enabled when not playing"},
    {cmd::ID_UNSEL_POINTS_DEFAULT, NotPlaying, "enabled when not playing"},
    {cmd::ID_UNSEL_POINTS_CUSTOM, NotPlaying, "enabled when not playing"},
    // Effects: "standard enable means enabled unless `m_bPlaying` or `m_bBusy` is set or the editor is
    // in symbol-editing state"
    {cmd::ID_EFFECT_MOTION_SCRIPT, Usual, "standard enable"},
    {cmd::ID_EFFECT_FADE_SIZE, Usual, "standard enable"},
    {cmd::ID_EFFECT_SPIN_ROTATE, Usual, "standard enable"},
    {cmd::ID_EFFECT_3D, Usual, "standard enable"},
    {cmd::ID_EFFECT_FILTERS, Usual, "standard enable"},
    {cmd::ID_EFFECT_BLEND_MODE, Usual, "standard enable"},
    {cmd::ID_EFFECT_DROP_SHADOW, Usual, "standard enable"},
    // Transforms: "All ten commands are enabled when (`m_bShapesSelected` or `m_bPointsSelected` is
    // set) and `m_bPlaying` is clear"
    {cmd::ID_RESIZE_SCALE, SelectedStill, "Resize/Scale"},
    {cmd::ID_ROTATE, SelectedStill, "Rotate"},
    {cmd::ID_SLANT, SelectedStill, "Slant"},
    {cmd::ID_SQUISH, SelectedStill, "Squish"},
    {cmd::ID_PERSPECTIVE, SelectedStill, "Perspective"},
    {cmd::ID_FLIP_HORIZONTALLY, SelectedStill, "Flip Horizontally"},
    {cmd::ID_FLIP_VERTICALLY, SelectedStill, "Flip Vertically"},
    {cmd::ID_ROTATE_LEFT_90, SelectedStill, "Rotate Left 90"},
    {cmd::ID_ROTATE_RIGHT_90, SelectedStill, "Rotate Right 90"},
    {cmd::ID_RESET_ROTATE_CENTER, SelectedStill, "Reset Rotate Center"},
    {cmd::ID_CENTER_ON_STAGE, [](const State& s) { return Selected(s) && Usual(s); },
     "`m_bShapesSelected`, not playing, not in symbol state, `m_bBusy` clear"},
    {cmd::ID_NUMERIC, SelectedStill,
     "enabled when `m_bShapesSelected` or `m_bPointsSelected` is set and `m_bPlaying` is clear"},
    {cmd::ID_SCALE_TRANSLATE_MOVIE, [](const State& s) { return Usual(s) && MainMovie(s); },
     "enabled when not playing, not in symbol-editing state, `m_bBusy` clear, and the current movie's "
     "main-stage flag is set"},
    {cmd::ID_SCALE_TRANSLATE_SHAPES, [](const State& s) { return Selected(s) && Usual(s); },
     "enabled when `m_bShapesSelected`, not playing, not in symbol-editing state and `m_bBusy` clear"},
    {cmd::ID_BREAK_INTO_CHARACTERS, Never,
     "the usual test, and disabled again when a selected visible shape is not text (squares)"},
    {cmd::ID_CONVERT_TEXT_TO_SHAPE, Never, "as ID_BREAK_INTO_CHARACTERS"},
    // The fill transforms count the selected gradient or image fills: the squares have plain fills.
    {cmd::ID_ROTATE_IMAGE, Never, "`ShapeByFrame::CountSelectedImageFills`"},
    {cmd::ID_SHIFT_IMAGE, Never, "`ShapeByFrame::CountSelectedImageFills`"},
    {cmd::ID_SCALE_IMAGE, Never, "`ShapeByFrame::CountSelectedImageFills`"},
    {cmd::ID_ROTATE_GRADIENT, Never, "`ShapeByFrame::CountSelectedGradientFills`"},
    {cmd::ID_SCALE_GRADIENT, Never, "`ShapeByFrame::CountSelectedGradientFills`"},
    // Frames: "the update handlers enable them when not playing, not in symbol-editing state and not busy"
    {cmd::ID_ADD_COPY, Usual, "Add Copy of Frame"},
    {cmd::ID_ADD_COPY_TO_END, Usual, "Add Copy of Frame to End"},
    {cmd::ID_ADD_BLANK, Usual, "Add Blank Frame"},
    {cmd::ID_ADD_BLANK_TO_END, Usual, "Add Blank Frame to End"},
    {cmd::ID_DEFAULT_TWEENS, Usual, "Default Tweens"},
    {cmd::ID_DELETE_FRAME, [](const State& s) { return Usual(s) && KeyFrames(s) >= 2; },
     "`CMainFrame::HasSeveralNavBarFrames`: not playing, the navigation bar's frame range ends at 2 or more, "
     "not in symbol-editing state, `m_bBusy` clear"},
    // Copy, Cut and Paste Frames have no update handler of their own: the row shares its senders' tests.
    {cmd::ID_COPY_FRAMES, Usual,
     "`CMainFrame::IsFrameEditAllowed`: `m_bPlaying` clear, no marked frame in a group, not in symbol-editing "
     "state, `m_bBusy` clear"},
    {cmd::ID_CUT_FRAMES, [](const State& s) { return Usual(s) && KeyFrames(s) > 1; },
     "`CMainFrame::IsMultiFrameEditAllowed`: as `CMainFrame::IsFrameEditAllowed` and more than one entry in the "
     "key-frame list"},
    {cmd::ID_PASTE_FRAMES, Never, "`CMainFrame::CanPasteFrames`: the frame clipboard is not empty (it is), ..."},
    {cmd::ID_REVERSE_FRAMES, Never,
     "`CMainFrame::HasSeveralMarkedKeyFrames`: false at once when neither `m_bPlaying` nor `m_bShowFrames` is set, "
     "else at least two marked real key frames (only the current one is marked)"},
    {cmd::ID_NEXT_KEY_FRAME, [](const State& s) { return Usual(s) && !Last(s); },
     "not playing, current key frame index below the current scene's end - 1, not in button states, not "
     "second-busy"},
    {cmd::ID_PREVIOUS_KEY_FRAME, [](const State& s) { return Usual(s) && !First(s); },
     "not playing, current key frame index above the current scene's first frame, not in button states, not "
     "second-busy"},
    {cmd::ID_ADD_BLANK_FRAMES, DocB, "(B)"},
    {cmd::ID_DUPLICATE_LAST_FRAME, DocB, "(B)"},
    {cmd::ID_FRAME_ACTIONS, Usual, "not playing, not in button states, not second-busy"},
    {cmd::ID_FRAME_ACTION_SCRIPT, Usual, "as ID_FRAME_ACTIONS"},
    {cmd::ID_EDIT_CLIP_FRAMES, Never, "exactly one selected editable shape, and it is a symbol instance (squares)"},
    {cmd::ID_ADD_SCENE, DocA, "not playing and scene mode applies"},
    {cmd::ID_DELETE_SCENE, DocA, "not playing and scene mode applies"},
    {cmd::ID_RENAME_SCENE, DocA, "not playing and scene mode applies"},
    {cmd::ID_CHANGE_SCENE, DocA, "not playing and scene mode applies"},
    // Movie
    {cmd::ID_MOVIE_SIZE, DocA, "not playing, not a button's movie, not bones mode, the top-level movie"},
    {cmd::ID_MOVIE_SPEED, DocA, "as ID_MOVIE_SIZE"},
    {cmd::ID_BACKGROUND_COLOUR_WINDOW, [](const State& s) { return Idle(s) && MainMovie(s); },
     "not playing, no colour window open, `m_bBusy` clear, the main-movie flag set and the button flag clear"},
    {cmd::ID_MOVIE_PRELOADER, DocA, "(A)"},
    {cmd::ID_MOVIE_DEPENDENCIES, [](const State& s) { return Usual(s) && MainMovie(s); },
     "disabled while playing, second busy or the current movie's flag set; needs the top-level flag"},
    {cmd::ID_SWF_FILE_STATISTICS, [](const State& s) { return Usual(s) && MainMovie(s); },
     "not playing, the second busy flag clear, the current movie's flag clear, the top-level flag"},
    // Play
    {cmd::ID_PLAY_IN_WEB_BROWSER, DocA, "not playing, not a button movie, not bones mode, the main movie"},
    {cmd::ID_PLAY_PORTION, DocA, "as Play in Web Browser"},
    {cmd::ID_PLAY_IN_PLAYER, DocA, "as Play in Web Browser"},
    {cmd::ID_SET_PLAY_DIRECTORY, DocA, "not playing, not a button's movie, not bones mode, the top-level movie"},
    {cmd::ID_PLAY_ONCE, [](const State& s) { return KeyFrames(s) > 1 && !ButtonStates(s) && !s.bones && MainMovie(s); },
     "Play Once: the current movie has more than one key frame, not single step, not loop play, not in "
     "symbol-editing state, the main frame's bones state clear, the current movie is the main movie"},
    {cmd::ID_PLAY_LOOP, [](const State& s) { return !ButtonStates(s) && !s.bones && MainMovie(s); },
     "loop play: not single step, not play once, not in symbol-editing state, bones state clear, current movie is "
     "the main movie"},
    {cmd::ID_SINGLE_STEP, [](const State& s) { return !ButtonStates(s) && !s.bones && MainMovie(s); },
     "Single Step: not play once, not loop play, not in symbol-editing state, bones state clear, current movie is "
     "the main movie"},
    {cmd::ID_STOP_PLAY, [](const State& s) { return s.playing; },
     "Stop Play: `m_bPlayLoop`, `m_bPlayOnce` or `m_bPlaying`"},
    {cmd::ID_FASTEST_SPEED, Always, "Fastest Speed: always"},
    {cmd::ID_STEP_FORWARD, Never, "the main window is in single-step playback and the last frame is still ahead"},
    {cmd::ID_STEP_BACKWARD, Never, "single-step playback and not at the first frame"},
    // Options
    {cmd::ID_ZOOM_IN_ON_CLICK, NotPlaying, "enabled when not playing"},
    {cmd::ID_ZOOM_OUT_ON_CLICK, NotPlaying, "enabled when not playing; when `m_fZoom` is below 0.6 disabled (it is 1)"},
    {cmd::ID_ZOOM_DRAGGED_RECT, NotPlaying, "enabled when not playing"},
    {cmd::ID_ZOOM_NONE, NotPlaying, "enabled when not playing"},
    {cmd::ID_PAN, NotPlaying, "enabled when not playing"},
    {cmd::ID_NO_PAN, NotPlaying, "enabled when `m_bPlaying` is clear"},
    {cmd::ID_NO_GRID, NotPlaying, "the grid commands are enabled while `m_bPlaying` is clear"},
    {cmd::ID_SNAP_TO_GRID, [](const State& s) { return !s.playing && s.grid >= 1; },
     "enabled while `m_bPlaying` is clear; Snap to Grid additionally requires `m_nGridSize` of at least 1"},
    {cmd::ID_GRID_6, NotPlaying, "as No Grid"},
    {cmd::ID_GRID_10, NotPlaying, "as No Grid"},
    {cmd::ID_GRID_12, NotPlaying, "as No Grid"},
    {cmd::ID_GRID_18, NotPlaying, "as No Grid"},
    {cmd::ID_GRID_24, NotPlaying, "as No Grid"},
    {cmd::ID_SHOW_ALL_MASKING, NotPlaying, "not playing"},
    {cmd::ID_VIEW_ASSOCIATED_JOINTS, NotPlaying, "not playing"},
    {cmd::ID_ANTIALIASED, Always, "no enable test"},
    {cmd::ID_WIRE_FRAME, Usual, "enabled when the usual test holds"},
    {cmd::ID_ONION_SKINNING, DocB, "(B)"},
    {cmd::ID_VIEW_PARENT_MOVIE, [](const State& s) { return !s.playing && !MainMovie(s); },
     "not playing and the current movie is not a main movie"},
    {cmd::ID_REPOSITION_STAGE, [](const State& s) { return Usual(s) && MainMovie(s); },
     "not busy, not in button states, the current movie is a main movie"},
    // Buttons of the bars only
    {cmd::ID_EXPORT_FOR_WEB, NotPlaying, "tool tip \"Export for Web as SWF, HTML, or Image Files\": not playing"},
    {cmd::ID_ZOOM_MENU, NotPlaying, "\"Zoom\" (tool-bar button): enabled when not playing"},
    {cmd::ID_IMPORT_SWF, Usual, "Import SWF Movie: as ID_IMPORT_VECTOR"},
    {cmd::ID_IMPORT_FLV, Usual, "Import FLV Movie: as ID_IMPORT_VECTOR"},
    {cmd::ID_STORY_BOARD, [](const State& s) { return !ButtonStates(s) && !s.bones && !s.playing; },
     "Story Board: not a button movie, not bones mode, not playing"},
    {cmd::ID_CONVERT_TO_KEY_FRAME, Never,
     "Convert to Key: single-step playback stands on a tween frame (there is no single step here)"},
    // The movie-clip and button-symbol bars
    {cmd::ID_EXIT_CLIP, Always, "the movie-clip bar's Go to: always (the handler does nothing while playing)"},
    {cmd::ID_EXIT_BUTTON_STATES, Always, "the button-symbol bar's Go to: always"},
    {cmd::ID_BUTTON_STATE_UP, Always, "Up: no update handler"},
    {cmd::ID_BUTTON_STATE_OVER, Always, "Over: no update handler"},
    {cmd::ID_BUTTON_STATE_DOWN, Always, "Down: no update handler"},
    // The navigation bar
    {cmd::ID_FIRST_KEY_FRAME, [](const State& s) { return Usual(s) && !First(s); },
     "First Key Frame: not playing, the navigation bar's current position is 2 or more, not in symbol state, "
     "`m_bBusy` clear"},
    {cmd::ID_LAST_KEY_FRAME, [](const State& s) { return Usual(s) && !Last(s); },
     "Last Key Frame: not playing, the navigation bar's current position is below the end of its range, not in "
     "symbol state, `m_bBusy` clear"},
    {cmd::ID_PLAY_MOVIE, Usual, "Play Movie: not playing, not in symbol-editing state and `m_bBusy` clear"},
    {cmd::ID_ADD_FRAME, Usual, "Add Frame: as ID_PLAY_MOVIE"},
    {cmd::ID_FRAME_DURATION, Always, "Frame Duration: no update rule"},
    {cmd::ID_SELECT_SCENE, DocA, "Select Scene: not playing and scene mode applies"},
    // Help
    {cmd::ID_HELP_TOPICS, Always, "always"},
    {cmd::ID_HELP_INTERACTIVE_TUTORIAL, Idle, "not playing and not busy"},
    {cmd::ID_TASK_ASSISTANT, Idle, "not playing, not second-busy"},
    {cmd::ID_HELP_TIP_OF_THE_DAY, Always, "always"},
    {cmd::ID_HELP_FAQ, Always, "always (no update handler)"},
    {cmd::ID_HELP_TUTORIALS, NotPlaying, "while not playing"},
    {cmd::ID_HELP_EXAMPLES, NotPlaying, "while not playing"},
    {cmd::ID_HELP_SUPPORT_FORUM, [](const State& s) { return !s.playing && !s.noForum; },
     "while not playing and `m_strForumUrl` is not empty"},
    {cmd::ID_HELP_WEBSITE, NotPlaying, "while not playing"},
    {cmd::ID_HELP_EMAIL_US, NotPlaying, "while not playing"},
    {cmd::ID_HELP_TRADEWELL, NotPlaying, "while not playing"},
    {cmd::ID_APP_ABOUT, Always, "always"},
};

// The Tools palettes' buttons (4319 and 4360) have enable tests of their own, by control id.
const RowRule kPaletteRules[] = {
    {1449, NotPlaying, "sel sha: `CMainFrame::CanUseSelectShapeTool`: `m_bPlaying` clear"},
    {1506, NotPlaying, "sel: `CMainFrame::CanUseSelectShapeTool`"},
    {1460, NotPlaying, "pt: `CMainFrame::CanUsePointTool`: `m_bPlaying` clear"},
    {1461, Idle, "imp: `CMainFrame::CanUseImportTool`: `m_bPlaying` and `m_bBusy` clear"},
    {1508, Idle, "img: `CMainFrame::CanUseImportTool`"},
    {1487, Idle, "mc: `CMainFrame::CanUseMovieClipTool`: `m_bPlaying` and `m_bBusy` clear"},
    {1912, Idle, "bu: `CMainFrame::CanUseButtonTool`: `m_bPlaying` and `m_bBusy` clear"},
    {1486, Idle, "libs: `CMainFrame::CanUseLibraryTool`: `m_bPlaying` and `m_bBusy` clear"},
    {1520, Idle, "lib: `CMainFrame::CanUseLibraryTool`"},
    {1462, Idle, "cir: `CMainFrame::CanUseShapeTool`: `m_bPlaying` and `m_bBusy` clear"},
    {1510, Idle, "oval: `CMainFrame::CanUseShapeTool`"},
    {1509, Idle, "rect: `CMainFrame::CanUseShapeTool`"},
    {1531, Idle, "com: `CMainFrame::CanUseComponentTool`: `m_bPlaying` and `m_bBusy` clear"},
    {1466, Idle, "free: `CMainFrame::CanUseFreehandTool`: `m_bPlaying` and `m_bBusy` clear"},
    {1471, Idle, "boo: `CMainFrame::CanUsePointByPointTool`: `m_bPlaying` and `m_bBusy` clear"},
    {1465, Idle, "tex: `CMainFrame::CanUseTextTool`: `m_bPlaying` and `m_bBusy` clear"},
    {1512, Idle, "tex: `CMainFrame::CanUseTextTool`"},
    {1463, NotPlaying, "lin: `CMainFrame::CanUseLineTool`: `m_bPlaying` clear"},
    {1469, NotPlaying, "cur: `CMainFrame::CanUseCurveTool`: `m_bPlaying` clear"},
    {1467, NotPlaying, "add: `CMainFrame::CanUseAddPointTool`: `m_bPlaying` clear"},
    {1472, NotPlaying, "del: `CMainFrame::CanUseDeletePointTool`: `m_bPlaying` clear"},
    {1468, NotPlaying, "tra: `CMainFrame::CanUseTransformTool`: `m_bPlaying` clear"},
    {1513, NotPlaying, "tra: `CMainFrame::CanUseTransformTool`"},
    {1936, NotPlaying, "eff: `CMainFrame::CanUseEffectsTool`: `m_bPlaying` clear"},
    {1470, NotPlaying, "pai: `CMainFrame::CanUsePaintTool`: `m_bPlaying` clear"},
    {1511, NotPlaying, "pai: `CMainFrame::CanUsePaintTool`"},
    {1514, Always, "eff: always enabled"},
};

// The states the rules are checked in, grouped by the movie edited.
std::vector<State> RuleStates() {
    std::vector<State> states;
    for (bool clipboard : {false, true})
        for (unsigned selected : {0u, 1u})
            for (auto [playing, busy] : {std::pair{false, false}, std::pair{true, false}, std::pair{false, true}})
                states.push_back({In::Main, 0, playing, busy, selected, clipboard});
    for (unsigned selected : {2u, 4u, 3u, 7u}) states.push_back({In::Main, 0, false, false, selected});
    states.push_back({In::Main, 0, true, false, 7u});
    states.push_back({In::Main, 0, false, true, 7u});
    states.push_back({In::Main, 1, false, false, 0u});
    states.push_back({In::Main, 1, true, false, 0u});
    states.push_back({In::Main, 2, false, false, 0u});
    states.push_back({In::Main, 2, false, false, 1u});
    states.push_back({In::Main, 2, false, true, 1u});
    states.push_back({In::Main, 2, true, false, 1u});
    states.push_back({In::Main, 0, false, false, 1u, false, false, 12});
    states.push_back({In::Main, 0, true, false, 1u, false, false, 12});
    states.push_back({In::Main, 0, false, false, 1u, false, false, 0, true});
    states.push_back({In::Main, 0, true, false, 1u, false, false, 0, true});
    // Bones mode sets the second busy flag.
    states.push_back({In::Main, 0, false, true, 0u, false, true});
    states.push_back({In::Main, 0, false, true, 7u, true, true});
    for (In in : {In::Clip, In::Button}) {
        for (unsigned selected : {0u, 1u, 4u, 7u}) states.push_back({in, 0, false, false, selected});
        states.push_back({in, 0, true, false, 1u});
        states.push_back({in, 0, false, true, 1u});
        states.push_back({in, 0, false, false, 1u, true});
    }
    return states;
}

// Squares stacked in a key frame of the current movie, none selected.
void AddSquares(CFunDoc& doc, CKeyFrame& kf, int count) {
    for (int i = 0; i < count; ++i) {
        auto parent = std::make_unique<NSidedShape>("Square", 1);
        NSidedShape* square = parent.get();
        doc.GetCurrentMovie()->AddShapeParent(std::move(parent));
        auto state = std::make_unique<NSidedByFrame>(square, MakeRgb(220, 0, 0), 0, 0, 1);
        const float x = 100.0f + 40.0f * static_cast<float>(i);
        for (PointF p : {PointF{x, 100}, PointF{x + 60, 100}, PointF{x + 60, 160}, PointF{x, 160}})
            state->AddLineVertexAt(p.x, p.y, 0);
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        kf.AddShapeNoUndo(s, &doc);
    }
}

const char* NameOf(In in) { return in == In::Main ? "main movie" : in == In::Clip ? "movie clip" : "button states"; }

// Each row of the window's menu that the table lists follows its rule in every state.
void CheckRowRules(int level) {
    LevelWindow w(level);
    ASSERT_TRUE(w.started);
    ui::CMainFrame& frame = *w.frame;
    const std::vector<int> menuIds = editor::cmd::CommandIdsOf(editor::cmd::BuildMenu(frame.MenuId()));
    const std::set<int> inMenu(menuIds.begin(), menuIds.end());
    // Every row of the menu has its rule here, or a command row's rule this test reads.
    std::vector<RowRule> rules(std::begin(kRowRules), std::end(kRowRules));
    const auto listed = [&rules](int id) {
        return std::any_of(rules.begin(), rules.end(), [id](const RowRule& r) { return r.id == id; });
    };
    for (int id : inMenu) {
        if (listed(id)) continue;
        const editor::cmd::CommandRow* row = editor::cmd::CommandRowOf(id);
        const bool read = row && row->rule && ReadRule(*row->rule, State{In::Main, 0, false, false, 0u});
        EXPECT_TRUE(read) << "menu " << frame.MenuId() << " row " << (row ? row->name : std::to_string(id).c_str())
                          << " has no rule in the table, and no rule of its row that the test reads";
        if (read) rules.push_back({id, nullptr, row->name, *row->rule});
    }
    editor::EditorContext& controller = w.controller;
    test::EditorSession& session = w.session;
    // Key frames added as the menu adds them, so that the scene counts them.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_ADD_BLANK_TO_END));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_ADD_BLANK_TO_END));
    ASSERT_EQ(controller.KeyFrameCount(), 3);
    AddSquares(w.doc, *w.doc.GetKeyFrame(0), 3);
    AddSquares(w.doc, *w.doc.GetKeyFrame(2), 1);
    controller.GoToKeyFrame(2);
    w.doc.GetKeyFrame(2)->GetShape(0)->Select();
    controller.Selection().UpdateSelectionFlags();
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FLIP_HORIZONTALLY));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FLIP_HORIZONTALLY));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EDIT_UNDO));
    In in = In::Main;
    int paletteButtons = 0;
    const std::string forum = session.Web().forum;
    ASSERT_FALSE(forum.empty());
    const auto reset = [&] {
        controller.Preview().m_bPlaying = 0;
        controller.m_bBusy = false;
        controller.Commands().Bones().bones.active = false;
        controller.Commands().Bones().buttonState = editor::kButtonStateNormal;
        controller.App().m_FrameSettings.m_nGridSize = 0;
        session.Web().forum = forum;
    };
    for (const State& s : RuleStates()) {
        if (s.in != in) {
            // Into a new movie clip's or button's movie, with its own squares.
            reset();
            if (in == In::Clip) {
                ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EXIT_CLIP));
            }
            controller.GoToKeyFrame(0);
            ASSERT_TRUE(controller.ExecuteCommand(s.in == In::Clip ? editor::cmd::ID_ADD_MOVIE_CLIP
                                                                   : editor::cmd::ID_ADD_BUTTON));
            in = s.in;
            ASSERT_EQ(controller.IsSymbolState(), s.in == In::Button);
            ASSERT_FALSE(controller.IsMainMovieCurrent());
            ASSERT_EQ(controller.KeyFrameCount(), KeyFrames(s));
            AddSquares(w.doc, *w.doc.GetKeyFrame(0), 3);
        }
        reset();
        controller.GoToKeyFrame(s.frame);
        CKeyFrame* kf = w.doc.GetKeyFrame(s.frame);
        ASSERT_EQ(kf->GetShapeCount(), Shapes(s));
        for (int i = 0; i < kf->GetShapeCount(); ++i)
            (s.selected >> i) & 1 ? kf->GetShape(i)->Select() : kf->GetShape(i)->Deselect();
        // Shapes on the clipboard are the movie's parsed shapes, as Copy Shapes leaves them.
        CFunMovie* movie = w.doc.GetCurrentMovie();
        movie->DeleteParsedObjects();
        if (s.clipboard) movie->AddParsedShape(w.doc.GetKeyFrame(0)->GetShape(0)->Clone());
        controller.Selection().UpdateSelectionFlags();
        controller.Preview().m_bPlaying = s.playing;
        controller.m_bBusy = s.busy;
        controller.App().m_FrameSettings.m_nGridSize = s.grid;
        if (s.noForum) session.Web().forum.clear();
        controller.Commands().Bones().bones.active = s.bones;
        controller.Commands().Bones().buttonState = s.bones ? editor::kBonesDrawStep : editor::kButtonStateNormal;
        frame.Refresh();
        QApplication::processEvents();
        // The buttons of the bars shown now, by command.
        std::multimap<int, QAbstractButton*> barButtons;
        for (QToolBar* bar : frame.findChildren<QToolBar*>()) {
            if (!bar->isVisible()) continue;
            for (QAbstractButton* button : bar->findChildren<QAbstractButton*>())
                if (const int id = BarButtonCommand(*button); id > 0) barButtons.insert({id, button});
        }
        for (const auto& [id, button] : barButtons)
            EXPECT_TRUE(listed(id)) << button->parentWidget()->objectName().toStdString() << " button " << id
                                    << " has no rule in the table";
        for (const RowRule& row : rules) {
            const auto [first, last] = barButtons.equal_range(row.id);
            const bool menuRow = inMenu.count(row.id) != 0;
            // A bar's command whose bar is not shown now keeps its rule on the window's action,
            // which the other senders of the command (pop-ups, pages, posts) go through.
            QAction* action = frame.Action(row.id);
            if (!menuRow && first == last && !action) continue;
            std::ostringstream where;
            const editor::cmd::CommandRow* named = editor::cmd::CommandRowOf(row.id);
            where << (named ? named->name : std::to_string(row.id)) << " (" << row.words << ") in the " << NameOf(s.in)
                  << " at key frame " << s.frame << ", playing " << s.playing << " busy " << s.busy << " bones "
                  << s.bones << " selected " << s.selected << " clipboard " << s.clipboard << " forum " << !s.noForum;
            EXPECT_TRUE(frame.HasHandler(row.id)) << where.str();
            if (menuRow) {
                ASSERT_NE(action, nullptr) << where.str();
            }
            if (action) {
                EXPECT_EQ(action->isEnabled(), row.Enabled(s)) << (menuRow ? "menu row " : "action ") << where.str();
            }
            for (auto it = first; it != last; ++it)
                EXPECT_EQ(it->second->isEnabled(), row.Enabled(s))
                    << it->second->parentWidget()->objectName().toStdString() << " button " << where.str();
        }
        // The Tools palette shown.
        for (editor::palettes::Slot slot :
             {editor::palettes::Slot::Advanced, editor::palettes::Slot::Basic, editor::palettes::Slot::Wizard}) {
            ui::CToolPalette* palette = frame.Palette(slot);
            if (!palette || !palette->isVisible()) continue;
            for (ui::CPaletteButton* button : palette->Buttons()) {
                const int control = button->Button().control;
                EXPECT_TRUE(std::any_of(std::begin(kPaletteRules), std::end(kPaletteRules),
                                        [control](const RowRule& r) { return r.id == control; }))
                    << "palette " << palette->Template() << " button " << control << " has no rule in the table";
                for (const RowRule& rule : kPaletteRules) {
                    if (rule.id != control) continue;
                    EXPECT_EQ(button->isEnabled(), rule.enabled(s))
                        << "palette " << palette->Template() << " button " << control << " (" << rule.words
                        << ") in the " << NameOf(s.in) << " at key frame " << s.frame << ", playing " << s.playing
                        << " busy " << s.busy << " bones " << s.bones << " selected " << s.selected;
                    ++paletteButtons;
                }
            }
        }
    }
    reset();
    EXPECT_GT(paletteButtons, 0);
}

TEST_F(StatusPrompts, TheRowsOfTheAdvancedMenuFollowTheirWholeEnableRule) {
    CheckRowRules(editor::cmd::ID_LEVEL_OTHER);
}

TEST_F(StatusPrompts, TheRowsOfTheBasicMenuFollowTheirWholeEnableRule) { CheckRowRules(editor::cmd::ID_LEVEL_BASIC); }

// The bones Tools palette comes with bones editing: each of its buttons reaches its handler, shows
// its prompt and follows its own enable test as the bones frame fills with bones and joints.
struct BonesFrameState {
    const char* name;
    bool playing;
    int bones, joints;  // of the current bones frame
};
struct BonesButtonRule {
    int control;
    bool (*enabled)(const BonesFrameState&);
    const char* words;
};
bool StillBones(const BonesFrameState& s) { return !s.playing; }
const BonesButtonRule kBonesPaletteRules[] = {
    {1449, StillBones, "sha: `CMainFrame::CanUseSelectShapeTool`: `m_bPlaying` clear"},
    {1460, StillBones, "pt: `CMainFrame::CanUsePointTool`: `m_bPlaying` clear"},
    {1450, StillBones, "skeleton: `CMainFrame::IsNotPlaying`"},
    {1463, StillBones, "lin: `CMainFrame::CanUseLineTool`: `m_bPlaying` clear"},
    {1467, StillBones, "add: `CMainFrame::CanUseAddPointTool`: `m_bPlaying` clear"},
    {1472, StillBones, "del: `CMainFrame::CanUseDeletePointTool`: `m_bPlaying` clear"},
    {1451, [](const BonesFrameState& s) { return s.bones > 1 && !s.playing; },
     "joi: `CMainFrame::CanJoinJoints`: the current key frame holds more than one shape and `m_bPlaying` is clear"},
    {1452, [](const BonesFrameState& s) { return s.joints > 0 && !s.playing; },
     "unj: `CMainFrame::CanUnjoinJoints`: `m_bPlaying` clear and the current key frame's joint count above 0"},
    {1468, StillBones, "tra: `CMainFrame::CanUseTransformTool`: `m_bPlaying` clear"},
};

TEST_F(StatusPrompts, TheBonesPalettesButtonsReachTheirHandlersAndFollowTheirEnableTests) {
    LevelWindow w(editor::cmd::ID_LEVEL_OTHER);
    ASSERT_TRUE(w.started);
    ui::CMainFrame& frame = *w.frame;
    AddSquares(w.doc, *w.doc.GetKeyFrame(0), 1);
    w.doc.GetKeyFrame(0)->GetShape(0)->Select();
    w.controller.Selection().UpdateSelectionFlags();
    ASSERT_EQ(frame.Palette(editor::palettes::Slot::Bones), nullptr);
    frame.OnCommand(editor::cmd::ID_CREATE_BONES);
    ASSERT_TRUE(w.controller.IsBonesState());
    ui::CToolPalette* palette = frame.Palette(editor::palettes::Slot::Bones);
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->Template(), editor::palettes::kBonesPalette);
    WalkPalette(w, *palette);
    // The bars of bones editing too.
    ASSERT_NE(frame.ModeBar(editor::bars::kBonesBar), nullptr);
    // Bars made while the window is shown show once the window has laid them out.
    QApplication::processEvents();
    EXPECT_GT(WalkBars(w), 0);

    const auto check = [&](const BonesFrameState& s) {
        w.controller.Preview().m_bPlaying = s.playing;
        frame.Refresh();
        const CKeyFrame* kf = w.doc.GetKeyFrame(w.controller.GetCurrentFrameIndex());
        ASSERT_NE(kf, nullptr);
        ASSERT_EQ(kf->GetShapeCount(), s.bones) << s.name;
        ASSERT_EQ(kf->GetSharedJointCount(), s.joints) << s.name;
        for (const BonesButtonRule& rule : kBonesPaletteRules) {
            ui::CPaletteButton* button = palette->ButtonOf(rule.control);
            ASSERT_NE(button, nullptr) << rule.control;
            EXPECT_EQ(button->isEnabled(), rule.enabled(s)) << rule.control << " (" << rule.words << ") " << s.name;
        }
        // The bones bar's Body, Draw and Orient have no update rule: always on.
        for (int id : {editor::cmd::ID_BACK_TO_BODY, editor::cmd::ID_CREATE_BONES, editor::cmd::ID_ORIENT_BONES}) {
            QAbstractButton* button = frame.ModeBar(editor::bars::kBonesBar)->Button(id);
            ASSERT_NE(button, nullptr) << id;
            EXPECT_TRUE(button->isEnabled()) << "bones bar button " << id << " " << s.name;
        }
        w.controller.Preview().m_bPlaying = 0;
        frame.Refresh();
    };
    check({"an empty bones frame", false, 0, 0});
    check({"an empty bones frame while playing", true, 0, 0});
    // The skeleton button adds three bones held together by two shared joints.
    ASSERT_TRUE(palette->ButtonOf(1450)->isEnabled());
    frame.OnCommand(palette->ButtonOf(1450)->Command());
    check({"a skeleton", false, 3, 2});
    check({"a skeleton while playing", true, 3, 2});
    // Unjoin dissolves the joints that hold a selected point.
    CKeyFrame* bonesFrame = w.doc.GetKeyFrame(w.controller.GetCurrentFrameIndex());
    for (int j = 0; j < bonesFrame->GetSharedJointCount(); ++j)
        bonesFrame->GetSharedJoint(j)->GetPoint(0).vertex->Select();
    frame.OnCommand(palette->ButtonOf(1452)->Command());
    check({"a skeleton unjoined", false, 3, 0});

    frame.OnCommand(editor::cmd::ID_BACK_TO_BODY);
    EXPECT_FALSE(w.controller.IsBonesState());
    EXPECT_EQ(frame.Palette(editor::palettes::Slot::Bones), nullptr);
}

// At the Advanced level bones editing, and with it the bones palette, is reached from the window:
// the properties panel of a shape with bones offers its Bones button.
TEST_F(StatusPrompts, TheBonesPaletteIsReachedFromThePropertiesPanelAtTheAdvancedLevel) {
    LevelWindow w(editor::cmd::ID_LEVEL_ADVANCED);
    ASSERT_TRUE(w.started);
    ui::CMainFrame& frame = *w.frame;
    AddSquares(w.doc, *w.doc.GetKeyFrame(0), 1);
    ShapeByFrame* square = w.doc.GetKeyFrame(0)->GetShape(0);
    ASSERT_NE(square->Bones(), nullptr);
    square->Bones()->SetSkeleton(std::make_unique<CBonesSkeleton>());
    square->Select();
    w.controller.Selection().UpdateSelectionFlags();
    frame.OnCommand(editor::cmd::ID_VIEW_PROPERTIES);
    QApplication::processEvents();
    ui::PropertiesWindow* properties = frame.GetPropertiesWindow();
    ASSERT_NE(properties, nullptr);
    QPushButton* bones = properties->PanelButton(1321);
    ASSERT_NE(bones, nullptr);
    EXPECT_EQ(bones->text(), "Bones");
    ASSERT_TRUE(bones->isEnabled());
    bones->click();
    EXPECT_TRUE(w.controller.IsBonesState());
    ui::CToolPalette* palette = frame.Palette(editor::palettes::Slot::Bones);
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    frame.OnCommand(editor::cmd::ID_BACK_TO_BODY);
}

// Single stepping shows the single-step bar: each of its five buttons is live with its prompt.
// Their enable rules at each step are checked with the bar itself (mode bars).
TEST_F(StatusPrompts, TheSingleStepBarsButtonsReachTheirHandlersAndShowTheirPrompts) {
    LevelWindow w(editor::cmd::ID_LEVEL_ADVANCED);
    ASSERT_TRUE(w.started);
    ui::CMainFrame& frame = *w.frame;
    ASSERT_TRUE(w.controller.ExecuteCommand(editor::cmd::ID_ADD_BLANK_TO_END));
    w.doc.GetKeyFrame(0)->m_nTweens = 2;
    frame.OnCommand(editor::cmd::ID_SINGLE_STEP);
    ui::CModeBar* bar = frame.ModeBar(editor::bars::kSingleStepBar);
    ASSERT_NE(bar, nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(bar->isVisible());
    std::set<int> walked;
    for (QAbstractButton* button : bar->findChildren<QAbstractButton*>())
        if (const int id = BarButtonCommand(*button); id > 0) walked.insert(id);
    EXPECT_EQ(walked, (std::set<int>{116, 229, 32872, 32873, 32874}));
    EXPECT_GE(WalkBars(w), 5);
    frame.OnCommand(editor::cmd::ID_STOP_PLAY);
    EXPECT_EQ(frame.ModeBar(editor::bars::kSingleStepBar), nullptr);
}

// A button of the hidden classic tool bar runs its command as the menu row does, and is off
// while the command is.
TEST_F(StatusPrompts, TheClassicToolBarsButtonsRunTheirCommands) {
    LevelWindow w(editor::cmd::ID_LEVEL_OTHER);
    ASSERT_TRUE(w.started);
    auto* classic = w.frame->findChild<QToolBar*>("ClassicToolBar796");
    ASSERT_NE(classic, nullptr);
    QAction* rectangle = nullptr;
    for (QAction* a : classic->actions())
        if (a->data().toInt() == 32775) rectangle = a;
    ASSERT_NE(rectangle, nullptr);
    rectangle->trigger();
    EXPECT_EQ(w.controller.Input().CurrentTool(), 32775);
    w.controller.Preview().m_bPlaying = 1;
    w.frame->Refresh();
    EXPECT_FALSE(rectangle->isEnabled());
    w.controller.Preview().m_bPlaying = 0;
    w.frame->Refresh();
    EXPECT_TRUE(rectangle->isEnabled());
}

// A fly-out bar's buttons and a palette's pop-up menu items say their prompts too: the fly-out
// floats in a window of its own, the status bar is the main window's.
TEST_F(StatusPrompts, FlyoutButtonsAndPopupItemsShowTheirPrompts) {
    LevelWindow w(editor::cmd::ID_LEVEL_OTHER);
    ASSERT_TRUE(w.started);
    ui::CMainFrame& frame = *w.frame;
    ui::CToolPalette* palette = frame.Palette(editor::palettes::Slot::Basic);
    ASSERT_NE(palette, nullptr);
    ui::CPaletteButton* components = palette->ButtonOf(1531);
    ASSERT_NE(components, nullptr);
    emit components->cornerPressed();
    ui::CFlyoutBar* flyout = frame.Flyout();
    ASSERT_NE(flyout, nullptr);
    for (int id : {792, 793, 794, 33224, 795, 33225, 33233, 6084}) {
        auto* button = flyout->findChild<QToolButton*>(QString("FlyoutButton%1").arg(id));
        if (!button) continue;
        frame.statusBar()->clearMessage();
        Hover(*button);
        EXPECT_EQ(Message(frame), Prompt(id)) << id;
        EXPECT_FALSE(Prompt(id).empty()) << id;
    }
}

}  // namespace
}  // namespace glim::test
