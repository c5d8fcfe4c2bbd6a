// Every row of the two main menus, every button of the Tools palettes and of the bars offers a
// command the window handles (with its hook set), and shows the command's status-bar prompt while
// the pointer is on it. Menu 128 and palette 4319 are the ones a window at level 773 starts with;
// menu 721 and palette 4360 those of the Basic level.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <cstring>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "editor/bars/skill_levels.h"
#include "editor/bars/top_bars.h"
#include "editor/commands/command_table.h"
#include "editor/commands/preview_web_interfaces.h"
#include "editor/frame/frame_controller.h"
#include "editor/palettes/tool_palettes.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/tool_palette.h"
#include "ui_fixture.h"

#include <gtest/gtest.h>

namespace glim::test {
namespace {

// A main window started at a skill level, on a new document.
struct LevelWindow {
    explicit LevelWindow(int level) {
        app.m_strProgramFolder = std::string(GLIM_SOURCE_DIR) + "/data";
        app.m_nSkillLevel = level;
        started = controller.StartFirstDocument(doc, "");
        frame = std::make_unique<ui::CMainFrame>(controller);
        frame->show();
        frame->ShowToolsPalette();
        QApplication::processEvents();
    }
    ~LevelWindow() {
        frame.reset();
        controller.SetDocument(nullptr);
    }
    app::CFunApp app;
    editor::FrameController controller{app};
    CFunDoc doc;
    bool started = false;
    std::unique_ptr<ui::CMainFrame> frame;
};

// Rows whose enable rule does not test the playing flag: Exit, About, Tip of the Day, Help
// Topics and FAQ, Status Bar, Fastest Speed, Stop Play, the loop play that stops itself, the
// library inserts that test only the button movie and bones mode, and at the advanced level
// Antialiased Rendering (no test), Single Step (tests play once and loop play) and Insert
// Brantelle Movie (bones mode only).
const std::set<int> kOnWhilePlayingBasic = {229,   32858, 32879, 32930, 32951, 33110,
                                            33183, 33209, 57664, 57665, 57670};
const std::set<int> kOnWhilePlayingAdvanced = {229,   32858, 32869, 32871, 32879, 32890, 32930, 32951,
                                               33110, 33183, 33209, 57664, 57665, 57670};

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
    // Checks one window: its menu, its palettes and its bars.
    void Walk(LevelWindow& w, int menuId, int paletteTemplate) {
        ui::CMainFrame& frame = *w.frame;
        ASSERT_EQ(frame.MenuId(), menuId);
        const std::vector<int> unhookedList = w.controller.UnhookedCommands();
        const std::set<int> unhooked(unhookedList.begin(), unhookedList.end());
        auto live = [&](int id, const std::string& where) {
            EXPECT_TRUE(frame.HasHandler(id)) << where << ": command " << id << " has no handler";
            EXPECT_FALSE(unhooked.count(id)) << where << ": command " << id << " runs through an unset hook";
        };

        // Every row of the menu, as the table gives it.
        std::vector<std::pair<QMenu*, QAction*>> items;
        for (QAction* top : frame.menuBar()->actions())
            if (top->menu()) CollectItems(*top->menu(), items);
        std::multiset<int> shown, listed;
        for (const auto& [menu, action] : items) shown.insert(action->data().toInt());
        // The first menu of a run lacks Web Interfaces (the palette's library fly-out carries it).
        for (int id : editor::cmd::CommandIdsOf(editor::cmd::BuildMenu(menuId)))
            if (id != editor::ID_INSERT_WEB_INTERFACE) listed.insert(id);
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
        EXPECT_EQ(onWhilePlaying, menuId == editor::cmd::kAdvancedMenu ? kOnWhilePlayingAdvanced : kOnWhilePlayingBasic);

        // The palette of the level.
        ui::CToolPalette* palette = nullptr;
        for (editor::palettes::Slot slot : {editor::palettes::Slot::Advanced, editor::palettes::Slot::Basic,
                                            editor::palettes::Slot::Wizard})
            if (ui::CToolPalette* p = frame.Palette(slot); p && p->isVisible()) palette = p;
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(palette->Template(), paletteTemplate);
        EXPECT_EQ(palette->Buttons().size(), editor::palettes::PaletteButtons(paletteTemplate).size());
        for (ui::CPaletteButton* button : palette->Buttons()) {
            const int id = button->Command();
            const std::string where = "palette button " + std::to_string(button->Button().control);
            live(id, where);
            EXPECT_EQ(button->statusTip().toStdString(), Prompt(id)) << where;
            frame.statusBar()->showMessage("before");
            Hover(*button);
            EXPECT_EQ(Message(frame), Prompt(id).empty() ? "before" : Prompt(id)) << where;
            Unhover(*button);
        }

        // A bar button's prompt: its status tip, shown while the pointer is on it.
        const auto promptShown = [&](QAbstractButton& button, int id, const std::string& where) {
            EXPECT_EQ(button.statusTip().toStdString(), Prompt(id)) << where;
            if (Prompt(id).empty()) return;
            frame.statusBar()->clearMessage();
            Hover(button);
            EXPECT_EQ(Message(frame), Prompt(id)) << where;
            Unhover(button);
        };

        // The buttons of the bars.
        int barButtons = 0;
        for (QToolBar* bar : frame.findChildren<QToolBar*>()) {
            if (!bar->isVisible()) continue;
            for (QAbstractButton* button : bar->findChildren<QAbstractButton*>()) {
                const int id = BarButtonCommand(*button);
                if (id <= 0) continue;
                ++barButtons;
                const std::string where = bar->objectName().toStdString() + " button " + std::to_string(id);
                live(id, where);
                promptShown(*button, id, where);
            }
        }
        EXPECT_GT(barButtons, 0);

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
    LevelWindow w(editor::bars::kLevelOther);
    ASSERT_TRUE(w.started);
    Walk(w, editor::cmd::kAdvancedMenu, editor::palettes::kToolsPalette);
}

TEST_F(StatusPrompts, TheBasicMenuAndPaletteReachTheirHandlersAndShowTheirPrompts) {
    LevelWindow w(editor::bars::kLevelBasic);
    ASSERT_TRUE(w.started);
    Walk(w, editor::cmd::kBasicMenu, editor::palettes::kWizardPalette);
}

// The whole enable rule of the menu rows whose rule reads only the window's flags: a preview
// playing, a bones creation under way (busy) and shapes selected. Each row of menu 128 follows
// its rule in every combination, through the window's own update of its menu.
struct Flags {
    bool playing, busy, selected, clipboard;
};
bool Usual(const Flags& f) { return !f.playing && !f.busy; }  // and not in a symbol's movie
struct RowRule {
    int id;
    bool (*enabled)(const Flags&);
    const char* words;
};
const RowRule kRowRules[] = {
    {33196, [](const Flags& f) { return !f.playing && !f.busy; }, "enabled unless `m_bPlaying` or `m_bBusy` is set"},
    {32890, [](const Flags&) { return true; }, "not bones mode"},
    {32951, [](const Flags&) { return true; }, "not a button movie, not bones mode"},
    {33066, [](const Flags& f) { return !f.playing; }, "not a button movie, not bones mode, not playing"},
    {33110, [](const Flags&) { return true; }, "not a button movie, not bones mode"},
    {33085, [](const Flags& f) { return !f.playing; }, "not a button movie, not bones mode, not playing"},
    {33117, [](const Flags&) { return true; }, "not a button movie, not bones mode"},
    {33213, [](const Flags& f) { return !f.playing; },
     "no preview playing and the current movie is not a button's movie"},
    {57635, [](const Flags& f) { return !f.playing; }, "`m_bPlaying` clear"},
    {57634, [](const Flags& f) { return !f.playing && !f.busy; }, "`m_bPlaying` and `m_bBusy` clear"},
    {57637, [](const Flags& f) { return f.clipboard && !f.playing && !f.busy; },
     "clipboard not empty, `m_bPlaying` and `m_bBusy` clear"},
    {33241, [](const Flags& f) { return f.clipboard && !f.playing && !f.busy; }, "as Paste Shapes"},
    {288, [](const Flags& f) { return f.clipboard && Usual(f); },
     "clipboard not empty, `m_bPlaying` clear, not in symbol-editing state, `m_bBusy` clear"},
    {32891, [](const Flags& f) { return f.clipboard && Usual(f); }, "as Paste Shapes to End"},
    {32796, [](const Flags& f) { return !f.playing; }, "`m_bPlaying` clear and `m_nButtonState` not 3"},
    {638, [](const Flags& f) { return Usual(f); },
     "enabled unless `m_bPlaying` or `m_bBusy` is set or in symbol-editing state"},
    {33191, [](const Flags& f) { return !f.playing && !f.busy; }, "not playing, not in button states, not second-busy"},
    {32823, [](const Flags& f) { return !f.playing; },
     "the current key frame has shapes and `m_bPlaying` is clear"},
    {32824, [](const Flags& f) { return f.selected && !f.playing; }, "`m_bShapesSelected` set and `m_bPlaying` clear"},
    {32888, [](const Flags& f) { return f.selected && Usual(f); },
     "enabled when `m_bShapesSelected`, not playing, not in symbol-editing state and `m_bBusy` clear"},
    {32902, [](const Flags& f) { return f.selected && Usual(f); },
     "enabled when (`m_bShapesSelected` or `m_bShapesHidden`) and the usual test"},
    {32903, [](const Flags& f) { return f.selected && Usual(f); }, "enabled when `m_bShapesSelected` and the usual test"},
    {32929, [](const Flags& f) { return f.selected && Usual(f); }, "enabled when `m_bShapesSelected` and the usual test"},
    {32939, [](const Flags& f) { return Usual(f); }, "enabled when the usual test holds"},
    {640, [](const Flags& f) { return Usual(f); }, "enabled when not playing and `m_bBusy` clear"},
    {641, [](const Flags& f) { return Usual(f); }, "as 640"},
    // The drawing tools: "enabled when not playing and `m_bBusy` clear, except 32784 and 619,
    // which only need not playing".
    {32775, [](const Flags& f) { return Usual(f); }, "Rectangle"},
    {32780, [](const Flags& f) { return Usual(f); }, "Square"},
    {32779, [](const Flags& f) { return Usual(f); }, "Ellipse"},
    {32997, [](const Flags& f) { return Usual(f); }, "Rounded Rectangle"},
    {32778, [](const Flags& f) { return Usual(f); }, "Circle with Line Segments"},
    {945, [](const Flags& f) { return Usual(f); }, "Star"},
    {946, [](const Flags& f) { return Usual(f); }, "Polygon"},
    {32784, [](const Flags& f) { return !f.playing; }, "Line: only not playing"},
    {32904, [](const Flags& f) { return !f.playing; }, "Points/Add: not playing"},
    {32786, [](const Flags& f) { return !f.playing; }, "Points/Delete: not playing"},
    {32927, [](const Flags& f) { return !f.playing; }, "Views/Tools: enabled when not playing"},
    {33010, [](const Flags& f) { return !f.playing; }, "enabled when not playing"},
    {33009, [](const Flags& f) { return !f.playing; }, "enabled when not playing"},
    {32930, [](const Flags&) { return true; }, "always enabled"},
};

TEST_F(StatusPrompts, TheRowsFollowTheirWholeEnableRule) {
    LevelWindow w(editor::bars::kLevelOther);
    ASSERT_TRUE(w.started);
    AddSelectedSquareFrames(w.doc, 1);
    ShapeByFrame* square = w.doc.GetKeyFrame(0)->GetShape(0);
    ui::CMainFrame& frame = *w.frame;
    CFunMovie* movie = w.doc.GetCurrentMovie();
    for (bool clipboard : {false, true})
    for (bool selected : {false, true})
        for (const Flags flags : {Flags{false, false, selected, clipboard}, Flags{true, false, selected, clipboard},
                                  Flags{false, true, selected, clipboard}}) {
            // Shapes on the clipboard are the movie's parsed shapes, as Copy Shapes leaves them.
            movie->DeleteParsedObjects();
            if (clipboard) movie->AddParsedShape(square->Clone());
            selected ? square->Select() : square->Deselect();
            w.controller.UpdateSelectionFlags();
            w.controller.Preview().m_bPlaying = flags.playing;
            w.controller.m_bBusy = flags.busy;
            frame.Refresh();
            for (const RowRule& row : kRowRules) {
                QAction* action = frame.Action(row.id);
                ASSERT_NE(action, nullptr) << row.id;
                EXPECT_TRUE(frame.HasHandler(row.id)) << row.id;
                EXPECT_EQ(action->isEnabled(), row.enabled(flags))
                    << row.id << " (" << row.words << ") playing " << flags.playing << " busy " << flags.busy
                    << " selected " << flags.selected << " clipboard " << flags.clipboard;
            }
        }
    w.controller.Preview().m_bPlaying = 0;
    w.controller.m_bBusy = false;
}

// A button of the hidden classic tool bar runs its command as the menu row does, and is off
// while the command is.
TEST_F(StatusPrompts, TheClassicToolBarsButtonsRunTheirCommands) {
    LevelWindow w(editor::bars::kLevelOther);
    ASSERT_TRUE(w.started);
    auto* classic = w.frame->findChild<QToolBar*>("ClassicToolBar796");
    ASSERT_NE(classic, nullptr);
    QAction* rectangle = nullptr;
    for (QAction* a : classic->actions())
        if (a->data().toInt() == 32775) rectangle = a;
    ASSERT_NE(rectangle, nullptr);
    rectangle->trigger();
    EXPECT_EQ(w.controller.CurrentTool(), 32775);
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
    LevelWindow w(editor::bars::kLevelOther);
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
