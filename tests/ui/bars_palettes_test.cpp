#include "editor/colour/colour_members.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/tracker_commands.h"
#include "editor/properties/properties_commands.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"
#include "editor/tools/select/select_tools.h"
#include "editor/tools/shape_view_commands.h"
#include "editor/tools/tool_input.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/key_frame.h"
#include "support/main_window_fixture.h"
#include "ui/dialogs/colour_fill_dialog.h"
#include "ui/dialogs/preferences_dialog.h"
#include "ui/mainframe/tool_colour_window.h"
#include "ui/mainframe/tool_palette.h"
#include "ui/mainframe/top_bars.h"
#include "ui/properties/properties_window.h"
#include "ui/view/fun_view.h"
#include "ui/widgets/bitmap_background.h"
#include "ui/widgets/latching_buttons.h"
#include "ui/widgets/menu_look_style.h"
#include "ui/widgets/strip_pictures.h"
#include "ui/widgets/toolbar_pictures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QEnterEvent>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <array>

using namespace glim;

namespace {

// A main window over a new document at a chosen skill level, without the application's start-up.
class BarsAndPalettes : public test::MainWindowTest {
protected:
    static QStringList MenuTitles(ui::CMainFrame& f) {
        QStringList titles;
        for (QAction* a : f.menuBar()->actions()) titles << a->text();
        return titles;
    }
};

TEST_F(BarsAndPalettes, TheAdvancedLevelShowsMenu128WithPoints) {
    ui::CMainFrame& f = Open(33096);
    EXPECT_EQ(f.MenuId(), 128);
    EXPECT_TRUE(MenuTitles(f).contains("&Points"));
    ASSERT_NE(f.Action(33212), nullptr);
    EXPECT_EQ(f.Action(33212)->shortcut(), QKeySequence(Qt::Key_PageUp));
    EXPECT_EQ(f.Action(596)->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_Right));
    ASSERT_NE(f.NavBar(), nullptr);
    ASSERT_NE(f.ListsBar(), nullptr);
    EXPECT_EQ(f.ListsBar()->BarId(), 631);
}

// The window's pull-downs under the program's menu look: an item whose command is a button of the
// classic tool bar shows that button's picture, one whose command is not shows none, and an item
// that opens a pull-down points to it; the pull-down's frame stands inside its shadow bands.
TEST_F(BarsAndPalettes, ThePullDownsShowTheClassicBarsPicturesAndPointToTheirSubmenus) {
    const QString platformStyle = QApplication::style()->name();
    QApplication::setStyle(new ui::CMenuLookStyle);
    {
        ui::CMainFrame& f = Open(33096);
        QMenu* file = f.menuBar()->actions().at(0)->menu();
        ASSERT_NE(qobject_cast<ui::CMenuXP*>(file), nullptr);
        file->popup(f.mapToGlobal(QPoint(5, 5)));
        QApplication::processEvents();
        const QImage image = file->grab().toImage();
        QAction* exportMovie = nullptr;
        for (QAction* a : file->actions())
            if (a->menu() && a->text().contains("Export Movie")) exportMovie = a;
        ASSERT_NE(exportMovie, nullptr);
        const auto differing = [&](QAction* a, QRect area) {
            const QRect r = file->actionGeometry(a);
            const QRgb ground = image.pixel(r.left() + area.left() - 1, r.top() + 1);
            int n = 0;
            for (int y = r.top() + area.top(); y <= r.top() + area.bottom(); ++y)
                for (int x = r.left() + area.left(); x <= r.left() + area.right(); ++x)
                    n += image.pixel(x, y) != ground;
            return n;
        };
        const QRect picture(3, 3, 16, 14);
        EXPECT_GT(differing(f.Action(editor::cmd::ID_FILE_NEW), picture), 20) << "the classic bar's New";
        EXPECT_EQ(differing(f.Action(editor::cmd::ID_FILE_SAVE_AS), picture), 0) << "no button, no picture";
        const int width = file->actionGeometry(exportMovie).width();
        const QRect end(width - 10, 3, 8, file->actionGeometry(exportMovie).height() - 6);
        EXPECT_GT(differing(exportMovie, end), 6) << "the arrow";
        EXPECT_EQ(differing(f.Action(editor::cmd::ID_FILE_SAVE_AS), end), 0);
        const QRect body = qobject_cast<ui::CMenuXP*>(file)->BodyRect();
        EXPECT_EQ(body.size(), file->size() - QSize(4, 4));
        file->hide();
    }
    QApplication::setStyle(platformStyle);
}

TEST_F(BarsAndPalettes, HideSelectionRenamesItsMenuItemAndChecksIt) {
    ui::CMainFrame& f = Open(33096);
    QAction* hide = f.Action(32865);
    ASSERT_NE(hide, nullptr);
    f.OnCommand(32865);
    EXPECT_EQ(hide->text(), "Show Points");
    EXPECT_TRUE(hide->isChecked());
    f.OnCommand(32865);
    EXPECT_EQ(hide->text(), "Hide Points");
    EXPECT_FALSE(hide->isChecked());
}

TEST_F(BarsAndPalettes, TheBasicLevelShowsMenu721WithoutPoints) {
    ui::CMainFrame& f = Open(33095);
    EXPECT_EQ(f.MenuId(), 721);
    const QStringList titles = MenuTitles(f);
    EXPECT_FALSE(titles.contains("&Points"));
    EXPECT_TRUE(titles.contains("&Shapes"));
    EXPECT_TRUE(f.Action(33095)->isChecked());
    // Views/Wizards... switches to the Wizards bars; the menu stays 721 without Web Interfaces.
    f.Action(779)->trigger();
    EXPECT_EQ(app.m_nSkillLevel, 779);
    EXPECT_NE(f.NavBarX(), nullptr);
    EXPECT_EQ(f.NavBar(), nullptr);
    ASSERT_NE(f.ListsBar(), nullptr);
    EXPECT_EQ(f.ListsBar()->BarId(), 781);
    EXPECT_EQ(f.NavBarX()->FrameField()->text(), " Wizard");
    for (QMenu* m : f.menuBar()->findChildren<QMenu*>()) EXPECT_FALSE(m->actions().contains(f.Action(33117)));
    EXPECT_TRUE(f.Action(779)->isChecked());
}

// The lists bar's Wizards and Basic buttons change the level from every level: the new level
// replaces the bar whose button was clicked while that button's click is still running, so the
// old bar goes only once the click is over, and the new bar follows the wizard step.
TEST_F(BarsAndPalettes, TheListsBarsLevelButtonsChangeTheLevelFromEveryLevel) {
    struct Step {
        int from;
        int click;
        int bar;
    };
    const Step steps[] = {
        {33096, 779, 781},    // Advanced: Wizards
        {779, 33095, 631},    // Wizards: Basic
        {33095, 779, 781},    // Basic: Wizards
        {33096, 33095, 631},  // Advanced: Basic
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << s.from << " to " << s.click);
        frame.reset();
        ui::CMainFrame& f = Open(s.from);
        QPointer<ui::CListsBar> old = f.ListsBar();
        ASSERT_FALSE(old.isNull());
        ui::CZoneImageButton* level = old->LevelSwitch();
        ASSERT_NE(level, nullptr);
        // Inside the zone of the clicked level.
        QTest::mouseClick(level, Qt::LeftButton, {}, QPoint(s.click == 779 ? 30 : 120, 12));
        EXPECT_EQ(app.m_nSkillLevel, s.click);
        ASSERT_NE(f.ListsBar(), nullptr);
        EXPECT_EQ(f.ListsBar()->BarId(), s.bar);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(old.isNull() || old.data() == f.ListsBar());
    }
}

// File > Preferences..., page View: the style chosen there becomes the window's level.
void ChooseStyleInPreferences(ui::CMainFrame& f, int choice) {
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<ui::PreferencesDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answered = true;
        // Wizards, Standard and Advanced are offered; the fourth style is not.
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(dialog->skill[static_cast<std::size_t>(i)]->isVisibleTo(dialog)) << i;
            EXPECT_TRUE(dialog->skill[static_cast<std::size_t>(i)]->isEnabled()) << i;
        }
        EXPECT_FALSE(dialog->skill[3]->isVisibleTo(dialog));
        EXPECT_EQ(dialog->skill[2]->text(), "Advanced");
        // The level in use is the one checked.
        const int level = f.Context().App().m_nSkillLevel;
        EXPECT_TRUE(dialog->skill[level == 779 ? 0 : level == 33095 ? 1 : 2]->isChecked()) << level;
        dialog->skill[static_cast<std::size_t>(choice)]->click();
        dialog->accept();
    });
    ASSERT_NE(f.Action(editor::cmd::ID_PREFERENCES), nullptr);
    f.Action(editor::cmd::ID_PREFERENCES)->trigger();
    EXPECT_TRUE(answered) << "no Preferences dialog";
}

// The labels of the properties panel's first list.
QStringList PanelRows(ui::CMainFrame& f) {
    QStringList rows;
    QTreeWidget* list = f.GetPropertiesWindow()->List(0);
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows << list->topLevelItem(i)->text(0).trimmed();
    return rows;
}

// The level's menu, lists bar, style frame and Tools palette are on show, and nothing of another
// level is left: one palette window, one lists bar, one navigation bar.
void ExpectWindowAtLevel(ui::CMainFrame& f, int level) {
    using editor::palettes::Slot;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const bool wizards = level == 779;
    EXPECT_EQ(f.MenuId(), level == 33096 ? 128 : 721);
    QStringList titles;
    for (QAction* a : f.menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles.contains("&Points"), level == 33096);
    ASSERT_NE(f.ListsBar(), nullptr);
    EXPECT_EQ(f.ListsBar()->BarId(), wizards ? 781 : 631);
    if (!wizards) {
        EXPECT_EQ(f.ListsBar()->LevelSwitch()->Frame(), level == 33096 ? 2 : 1);
    }
    EXPECT_EQ(f.NavBar() != nullptr, !wizards);
    EXPECT_EQ(f.NavBarX() != nullptr, wizards);
    EXPECT_EQ(f.findChildren<ui::CListsBar*>().size(), 1);
    const Slot own = wizards || level == 33095 ? Slot::Wizard : Slot::Advanced;
    for (Slot s : {Slot::Advanced, Slot::Wizard, Slot::Basic})
        if (s != own) {
            EXPECT_EQ(f.Palette(s), nullptr) << int(s);
        }
    if (!wizards) {
        ASSERT_NE(f.Palette(own), nullptr);
        EXPECT_TRUE(f.Palette(own)->isVisible());
    }
    EXPECT_LE(f.findChildren<ui::CToolPalette*>().size(), 1);
    EXPECT_EQ(f.Flyout(), nullptr);
}

// Preferences reach the Advanced level: menu 128 with File > Import..., the full Tools palette,
// the lists bar's third frame, the effective flags from the preferences and the panel's rows of
// the advanced levels; the lists bar and Views/Wizards... leave it again, and the round goes on.
TEST_F(BarsAndPalettes, PreferencesChooseAdvancedAndEveryLevelCanBeLeftAndReached) {
    AddSelectedSquares(1);
    app.m_bDrawSymbolsPref = 0;
    app.m_bScenesIconPref = 1;
    ui::CMainFrame& f = Open(33095);
    f.ShowToolsPalette();
    f.OnCommand(editor::cmd::ID_VIEW_PROPERTIES);
    ASSERT_TRUE(f.GetPropertiesWindow()->isVisible());
    EXPECT_FALSE(PanelRows(f).contains("Ease in/out"));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        ChooseStyleInPreferences(f, 2);
        EXPECT_EQ(app.m_nSkillLevel, 33096);
        ExpectWindowAtLevel(f, 33096);
        EXPECT_TRUE(f.Action(33096)->isChecked());
        EXPECT_EQ(app.m_bDrawSymbols, 0);
        EXPECT_EQ(app.m_bScenesIcon, 1);
        // Import..., Undo History..., Edit Action Script..., Star, Polygon, Freehand Shape.
        for (int command : {33196, 32918, 33243, 945, 946, 640}) ASSERT_NE(f.Action(command), nullptr) << command;
        EXPECT_TRUE(f.Action(33196)->isEnabled());
        // The panel, opened again, builds the rows of the advanced levels.
        f.OnCommand(editor::cmd::ID_VIEW_PROPERTIES);
        ASSERT_TRUE(f.GetPropertiesWindow()->isVisible());
        EXPECT_TRUE(PanelRows(f).contains("Ease in/out"));

        // The shapes fly-out of the full palette (its button's corner square), open while the lists
        // bar's Basic zone is clicked.
        ui::CPaletteButton* shapes = f.Palette(editor::palettes::Slot::Advanced)->ButtonOf(1462);
        ASSERT_NE(shapes, nullptr);
        f.Palette(editor::palettes::Slot::Advanced)->UpdateButtons();
        QTest::mousePress(shapes, Qt::LeftButton, {}, QPoint(shapes->width() - 3, shapes->height() - 3));
        ASSERT_NE(f.Flyout(), nullptr);
        QTest::mouseClick(f.ListsBar()->LevelSwitch(), Qt::LeftButton, {}, QPoint(120, 12));
        EXPECT_EQ(app.m_nSkillLevel, 33095);
        ExpectWindowAtLevel(f, 33095);
        EXPECT_EQ(app.m_bDrawSymbols, 1);
        EXPECT_EQ(app.m_bScenesIcon, 0);
        f.OnCommand(editor::cmd::ID_VIEW_PROPERTIES);
        EXPECT_FALSE(PanelRows(f).contains("Ease in/out"));

        // Back to Advanced, then Views/Wizards... from there.
        ChooseStyleInPreferences(f, 2);
        ExpectWindowAtLevel(f, 33096);
        f.Action(779)->trigger();
        EXPECT_EQ(app.m_nSkillLevel, 779);
        ExpectWindowAtLevel(f, 779);
        // From Wizards the Preferences go straight to Advanced again at the next round.
    }
    ChooseStyleInPreferences(f, 1);
    ExpectWindowAtLevel(f, 33095);
}

TEST_F(BarsAndPalettes, APaletteButtonLightsAndArmsItsTool) {
    ui::CMainFrame& f = Open(33096);
    f.ShowToolsPalette();
    ui::CToolPalette* palette = f.Palette(editor::palettes::Slot::Advanced);
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_TRUE(f.Action(32927)->isChecked());
    ui::CPaletteButton* shapes = palette->ButtonOf(1462);
    ASSERT_NE(shapes, nullptr);
    ASSERT_TRUE(shapes->isEnabled());
    // Away from the pointer, so the hover look does not count.
    QTest::mouseMove(palette->ButtonOf(1470));
    const QImage unlit = shapes->grab().toImage();
    QTest::mouseClick(shapes, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(controller.Input().CurrentTool(), 287);
    EXPECT_TRUE(shapes->IsLit());
    QTest::mouseMove(palette->ButtonOf(1470));
    EXPECT_NE(shapes->grab().toImage(), unlit);
    // Another group's tool unlights it.
    QTest::mouseClick(palette->ButtonOf(1463), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(controller.Input().CurrentTool(), 32784);
    EXPECT_FALSE(shapes->IsLit());
    // Views/Tools hides the palette and shows it again.
    f.Action(32927)->trigger();
    EXPECT_FALSE(palette->isVisible());
    EXPECT_FALSE(f.Action(32927)->isChecked());
    f.Action(32927)->trigger();
    EXPECT_TRUE(palette->isVisible());
}

// The lit button of the current tool shows its picture on white, in the picture's own frame; at
// rest the picture stands on the button face.
TEST_F(BarsAndPalettes, ALitPaletteButtonShowsItsPictureOnWhite) {
    ui::CMainFrame& f = Open(33096);
    f.ShowToolsPalette();
    ui::CToolPalette* palette = f.Palette(editor::palettes::Slot::Advanced);
    ASSERT_NE(palette, nullptr);
    // The line tool has a lit picture.
    ui::CPaletteButton* line = palette->ButtonOf(1463);
    ASSERT_NE(line, nullptr);
    const QSize picture = ui::Pictures(ui::PictureStrip::Tools).PictureSize();
    const QPoint at((line->width() - picture.width()) / 2, (line->height() - picture.height()) / 2);
    ASSERT_GT(at.x(), 2) << "room beside the picture inside the button";
    const QRgb face = line->palette().color(QPalette::Button).rgb() | 0xFF000000u;
    QTest::mouseMove(palette->ButtonOf(1470));
    const QImage atRest = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(atRest.pixel(at), face);
    QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(5, 5));
    ASSERT_TRUE(line->IsLit());
    QTest::mouseMove(palette->ButtonOf(1470));
    const QImage lit = line->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    EXPECT_EQ(lit.pixel(at), white) << "the picture's corner";
    EXPECT_NE(lit.pixel(at.x() - 1, at.y() + picture.height() / 2), white) << "beside the picture";
}

TEST_F(BarsAndPalettes, TheBonesPaletteComesWithBonesEditingAndPostsTheToolsOfTheScope) {
    ui::CMainFrame& f = Open(33096);
    editor::MainWindowShell* window = controller.windowShell;
    ASSERT_NE(window, nullptr);
    window->ShowBonesPalette(true);
    ui::CToolPalette* palette = f.Palette(editor::palettes::Slot::Bones);
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->isVisible());
    EXPECT_EQ(palette->windowTitle(), "Tools");
    for (int control : {1449, 1460, 1450, 1463, 1467, 1472, 1451, 1452, 1468})
        EXPECT_NE(palette->ButtonOf(control), nullptr) << control;
    // All frames: the first button arms the all-frames select tool and lights.
    controller.SetSelectionScope(1);
    ui::CPaletteButton* shapes = palette->ButtonOf(1449);
    ASSERT_TRUE(shapes->isEnabled());
    QTest::mouseClick(shapes, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(controller.Input().CurrentTool(), 32894);
    EXPECT_TRUE(shapes->IsLit());
    window->ShowBonesPalette(false);
    EXPECT_EQ(f.Palette(editor::palettes::Slot::Bones), nullptr);
}

TEST_F(BarsAndPalettes, ACornerPressOpensTheFlyoutBesideTheButton) {
    ui::CMainFrame& f = Open(33096);
    f.ShowToolsPalette();
    ui::CToolPalette* palette = f.Palette(editor::palettes::Slot::Advanced);
    ASSERT_NE(palette, nullptr);
    ui::CPaletteButton* shapes = palette->ButtonOf(1462);
    ASSERT_NE(shapes, nullptr);
    // Outside the corner a press is an ordinary click.
    QTest::mouseClick(shapes, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(f.Flyout(), nullptr);
    QTest::mousePress(shapes, Qt::LeftButton, {}, QPoint(shapes->width() - 2, shapes->height() - 2));
    ui::CFlyoutBar* flyout = f.Flyout();
    ASSERT_NE(flyout, nullptr);
    EXPECT_EQ(flyout->BarId(), 143);
    const QPoint topLeft = shapes->mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(flyout->pos(), QPoint(topLeft.x() + shapes->width() - 3, topLeft.y() + shapes->height() / 2));
    // Choosing the Ellipse arms it, makes it the group's tool, with its picture, and ends the bar.
    EXPECT_EQ(shapes->Picture(), 11);
    auto* ellipse = flyout->findChild<QToolButton*>("FlyoutButton32779");
    ASSERT_NE(ellipse, nullptr);
    ellipse->click();
    EXPECT_EQ(controller.Input().CurrentTool(), 32779);
    EXPECT_EQ(shapes->Command(), 32779);
    EXPECT_EQ(shapes->Picture(), 10);
    EXPECT_TRUE(shapes->IsLit());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.Flyout(), nullptr);
    // The Rectangle the same way, from the bar opened again.
    QTest::mousePress(shapes, Qt::LeftButton, {}, QPoint(shapes->width() - 2, shapes->height() - 2));
    ASSERT_NE(f.Flyout(), nullptr);
    auto* rectangle = f.Flyout()->findChild<QToolButton*>("FlyoutButton32775");
    ASSERT_NE(rectangle, nullptr);
    rectangle->click();
    EXPECT_EQ(controller.Input().CurrentTool(), 32775);
    EXPECT_EQ(shapes->Command(), 32775);
    EXPECT_EQ(shapes->Picture(), 7);
}

// The lists bar's Export for Web button drops the export commands under it; nothing while a
// preview plays.
TEST_F(BarsAndPalettes, TheExportForWebButtonDropsTheExportCommands) {
    ui::CMainFrame& f = Open(33096);
    ASSERT_NE(f.Action(632), nullptr);
    f.Action(632)->trigger();
    auto* menu = f.findChild<QMenu*>("ExportWebPopup");
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    QStringList texts;
    for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
    EXPECT_EQ(texts,
              QStringList({"Export as SWF (Flash Movie)...", "Export as SWF (Flash Movie) and New HTML Page...", "-",
                           "Add Flash Movie to Web Page (Wizard)...", "Add Flash Movie to Web Page (Expert Mode)...",
                           "-", "Export Settings...", "-", "Capture Movie Frames..."}));
    delete menu;

    controller.Preview().m_bPlaying = 1;
    f.Refresh();
    f.Action(632)->trigger();
    EXPECT_EQ(f.findChild<QMenu*>("ExportWebPopup"), nullptr);
    controller.Preview().m_bPlaying = 0;
}

TEST_F(BarsAndPalettes, SceneControlsGiveWayToFillersBelowTheAdvancedLevel) {
    // The new document keeps one scene; the Advanced level shows scene icons.
    app.m_bScenesIcon = 1;
    ui::CMainFrame& f = Open(33096);
    f.resize(1400, 700);
    f.Refresh();
    QApplication::processEvents();
    ui::CNavBar* nav = f.NavBar();
    ASSERT_NE(nav, nullptr);
    QWidget* select = nav->SelectSceneButton();
    ASSERT_NE(select, nullptr);
    const auto expectShown = [&](bool shown) {
        EXPECT_EQ(nav->SceneField()->isVisible(), shown);
        EXPECT_EQ(select->isVisible(), shown);
        EXPECT_EQ(select->isEnabled(), shown);
        for (int i : {0, 1}) EXPECT_EQ(nav->SceneFiller(i)->isVisible(), !shown) << "filler " << i;
    };
    {
        SCOPED_TRACE("Advanced");
        expectShown(true);
        EXPECT_EQ(nav->SceneField()->text(), QString(" ") + QString::fromStdString(doc.GetScene(0)->GetName()));
    }
    // The Basic level shows no scene icons: the blank fillers keep the places.
    f.OnCommand(33095);
    QApplication::processEvents();
    ASSERT_EQ(f.NavBar(), nav);
    {
        SCOPED_TRACE("Basic");
        expectShown(false);
    }
}

// The basic palette's "lib" and "eff" buttons drop their menus, right-aligned at the button's top
// right; a chosen item runs its command. Nothing while a preview plays.
TEST_F(BarsAndPalettes, TheBasicPalettesLibraryAndEffectsButtonsDropTheirMenus) {
    ui::CMainFrame& f = Open(33095);
    f.ShowToolsPalette();
    ui::CToolPalette* palette = f.Palette(editor::palettes::Slot::Wizard);
    ASSERT_NE(palette, nullptr);
    // Away from the screen's left edge, where a right-aligned menu would be pushed back in.
    palette->move(600, 200);
    const struct {
        int control;
        const char* menuName;
        QStringList texts;
    } cases[] = {
        {1520,
         "PaletteLibrariesPopup",
         {"Text Effects Templates...", "Clip Art...", "Animated Clip Art...", "Buttons..."}},
        {1514, "PaletteEffectsPopup", {"Motion Script...", "Fade/Size...", "Spin/Rotate...", "-", "Drop Shadow..."}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuName);
        ui::CPaletteButton* button = palette->ButtonOf(c.control);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, 5));
        auto* menu = f.findChild<QMenu*>(c.menuName);
        ASSERT_NE(menu, nullptr);
        EXPECT_TRUE(menu->isVisible());
        QStringList texts;
        for (QAction* a : menu->actions()) texts << (a->isSeparator() ? QString("-") : a->text());
        EXPECT_EQ(texts, c.texts);
        // Each item shows its tool's picture of the fly-out bar beside its words.
        std::vector<QImage> pictures;
        for (QAction* a : menu->actions()) {
            if (a->isSeparator()) continue;
            SCOPED_TRACE(a->text().toStdString());
            EXPECT_TRUE(a->isIconVisibleInMenu());
            const QImage picture = a->icon().pixmap(16, 16).toImage();
            EXPECT_FALSE(picture.isNull());
            for (const QImage& other : pictures) EXPECT_NE(picture, other);
            pictures.push_back(picture);
        }
        const QPoint topRight = button->mapToGlobal(QPoint(button->width(), 0));
        EXPECT_EQ(menu->geometry().right() + 1, topRight.x());
        EXPECT_EQ(menu->geometry().top(), topRight.y());
        delete menu;
    }

    controller.Preview().m_bPlaying = 1;
    f.Refresh();
    f.OnCommand(727);
    EXPECT_EQ(f.findChild<QMenu*>("PaletteLibrariesPopup"), nullptr);
    controller.Preview().m_bPlaying = 0;
}

// The basic palette's "eff" button drops its menu under the pointer, and the open menu takes the
// pointer's crossings: the palette hears the pointer come onto the button but never leave it. Once
// a press elsewhere has closed the menu and the Ellipse is chosen, the button is drawn as when
// nothing points at it, not lit.
TEST_F(BarsAndPalettes, APaletteButtonLeftWhileItsMenuWasOpenIsNotDrawnLit) {
    ui::CMainFrame& f = Open(33095);
    f.ShowToolsPalette();
    ui::CToolPalette* palette = f.Palette(editor::palettes::Slot::Wizard);
    ASSERT_NE(palette, nullptr);
    palette->move(600, 200);
    QApplication::processEvents();
    ui::CPaletteButton* effects = palette->ButtonOf(1514);
    ui::CPaletteButton* ellipse = palette->ButtonOf(1510);
    ASSERT_TRUE(effects && ellipse);
    // The pointer on the view, away from the palette.
    const QPoint away = f.GetView()->mapToGlobal(QPoint(20, 20));
    ASSERT_FALSE(palette->frameGeometry().contains(away));
    QCursor::setPos(away);
    QApplication::processEvents();
    const QImage idle = effects->grab().toImage();

    // The pointer comes onto the button and clicks it.
    const QPoint onButton = effects->mapTo(palette, QPoint(5, 5));
    QEnterEvent enter(onButton, onButton, palette->mapToGlobal(onButton));
    QApplication::sendEvent(palette->windowHandle(), &enter);
    ASSERT_TRUE(effects->underMouse());
    QTest::mouseClick(effects, Qt::LeftButton, {}, QPoint(5, 5));
    auto* menu = f.findChild<QMenu*>("PaletteEffectsPopup");
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    // A press on the view goes to the open menu, which closes: the pointer is there now, the
    // palette was not told.
    const QPoint press = away + QPoint(40, 40);
    QCursor::setPos(press);
    QTest::mousePress(menu, Qt::LeftButton, {}, menu->mapFromGlobal(press));
    ASSERT_FALSE(menu->isVisible());
    QTest::mouseRelease(f.GetView(), Qt::LeftButton, {}, f.GetView()->mapFromGlobal(press));
    QApplication::processEvents();
    // What the window is left with under X: the button still counted as under the mouse.
    QApplication::sendEvent(palette->windowHandle(), &enter);
    ASSERT_TRUE(effects->underMouse());
    EXPECT_EQ(effects->grab().toImage(), idle) << "drawn lit after its menu closed";

    ellipse->click();
    f.Refresh();
    EXPECT_EQ(controller.Input().CurrentTool(), editor::cmd::ID_DRAW_ELLIPSE);
    EXPECT_TRUE(ellipse->IsLit());
    EXPECT_FALSE(effects->IsLit());
    EXPECT_EQ(effects->grab().toImage(), idle) << "drawn lit after the Ellipse was chosen";
}

TEST_F(BarsAndPalettes, TheNavigationBarReadsTheDocument) {
    doc.m_Settings.m_nFrameRate = 12;
    doc.GetKeyFrame(0)->m_nTweens = 11;
    doc.GetKeyFrame(0)->SetTweenUnit(1);
    doc.AppendNewKeyFrame()->m_nTweens = 4;
    doc.GetScene(0)->SetFrameCount(2);
    ui::CMainFrame& f = Open(33095);
    f.Refresh();
    ui::CNavBar* nav = f.NavBar();
    ASSERT_NE(nav, nullptr);
    EXPECT_EQ(nav->FrameField()->text(), " 1");
    EXPECT_EQ(nav->TimeField()->text(), " 0.0 sec");
    EXPECT_EQ(nav->IntervalField()->text(), " 1.000 sec");
    EXPECT_EQ(nav->Slider()->maximum(), 2);
    nav->Slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
    EXPECT_EQ(nav->FrameField()->text(), " 2");
    EXPECT_EQ(nav->TimeField()->text(), " 1.0 sec");
    EXPECT_EQ(nav->IntervalField()->text(), " 4 tweens");
    EXPECT_EQ(nav->Slider()->value(), 2);
    // At the end a step right does nothing; while a preview plays the slider does not react.
    nav->Slider()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
    controller.Preview().m_bPlaying = 1;
    nav->Slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
    controller.Preview().m_bPlaying = 0;
    nav->Slider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 0);
    // A movie without a rate shows no times.
    doc.m_Settings.m_nFrameRate = 0;
    f.Refresh();
    EXPECT_EQ(nav->TimeField()->text(), " ");
    EXPECT_EQ(nav->IntervalField()->text(), "");
}

// The navigation slider follows the window's width on a wide screen: 580 pixels less, never
// below 100.
TEST_F(BarsAndPalettes, TheNavigationSliderGrowsAndShrinksWithTheWindow) {
    ui::CMainFrame& f = Open(33096);
    ASSERT_GT(f.screen()->geometry().width(), 650) << "a wide screen";
    f.show();
    for (const auto& [window, slider] : {std::pair{1000, 420}, std::pair{1200, 620}, std::pair{600, 100}}) {
        f.resize(window, 700);
        QApplication::processEvents();
        ASSERT_NE(f.NavBar(), nullptr);
        EXPECT_EQ(f.NavBar()->Slider()->width(), slider) << "window " << window;
    }
}

// The navigation bars' read-outs and slider name themselves in their tips.
TEST_F(BarsAndPalettes, TheNavigationBarsReadOutsCarryTheirTips) {
    ui::CMainFrame& f = Open(33095);
    ui::CNavBar* nav = f.NavBar();
    ASSERT_NE(nav, nullptr);
    const struct {
        const char* name;
        const char* tip;
    } rows[] = {{"KeyFrameField", "Key Frame"},
                {"ElapsedSecondsField", "Elapsed Seconds"},
                {"KeyFrameSlider", "Scroll Key Frames"},
                {"IntervalField", "Interval between this Frame and Next"}};
    for (const auto& row : rows) {
        const QWidget* w = nav->findChild<QWidget*>(row.name);
        ASSERT_NE(w, nullptr) << row.name;
        EXPECT_EQ(w->toolTip(), row.tip) << row.name;
    }
    f.Action(779)->trigger();
    ASSERT_NE(f.NavBarX(), nullptr);
    EXPECT_EQ(f.NavBarX()->FrameField()->toolTip(), "Key Frame");
}

}  // namespace

namespace {

TEST_F(BarsAndPalettes, TheTransformButtonShowsTheLastTransformAndALevelChangeClosesTheProperties) {
    ui::CMainFrame& f = Open(33096);
    f.ShowToolsPalette();
    ui::CToolPalette* palette = f.Palette(editor::palettes::Slot::Advanced);
    ASSERT_NE(palette, nullptr);
    ui::CPaletteButton* transform = palette->ButtonOf(1468);
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->Command(), 4147);
    controller.Commands().Trackers().UpdateTransformButton(4148);
    EXPECT_EQ(transform->Command(), 4148);
    controller.Commands().Trackers().UpdateTransformButton(32811);
    EXPECT_EQ(transform->Command(), 32811);

    // The properties panel's rows belong to the level they were built at.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_VIEW_PROPERTIES));
    ASSERT_TRUE(controller.Commands().Properties().Manager().IsShown());
    f.OnCommand(33095);
    EXPECT_EQ(app.m_nSkillLevel, 33095);
    EXPECT_FALSE(controller.Commands().Properties().Manager().IsShown());
}

// A change of level starts with no tool, no tracker, the arrow and the selection as the key frame
// has it, whatever the old level had armed.
TEST_F(BarsAndPalettes, ALevelChangeResetsTheToolAndTracker) {
    ui::CMainFrame& f = Open(33096);
    editor::ToolState& tools = controller.m_Tools;
    tools.currentTool = 4147;
    tools.currentTracker = 4147;
    tools.cursor = 201;
    controller.Selection().m_bShapesSelected = true;
    f.OnCommand(33095);
    EXPECT_NE(tools.currentTool, 4147);
    EXPECT_EQ(tools.currentTracker, 0);
    EXPECT_EQ(tools.cursor, 0);
    EXPECT_FALSE(controller.Selection().m_bShapesSelected);
}

TEST(FlyoutDropDownTest, AButtonWithARecordDropsTheFirstPopupOfItsMenuForItsOwner) {
    test::App();
    const editor::palettes::FlyoutBar* bar = editor::palettes::FindFlyoutBar(143);
    ASSERT_NE(bar, nullptr);
    ui::CFlyoutBar flyout(*bar, nullptr);
    EXPECT_FALSE(flyout.DropDownStyle());
    std::vector<int> owned;
    EXPECT_EQ(flyout.AddDropDownButton([&](int command) { owned.push_back(command); }, 32779, 128), 0);
    EXPECT_TRUE(flyout.DropDownStyle());
    EXPECT_EQ(flyout.AddDropDownButton(nullptr, 4242, 128), 1) << "a record is kept even without its button";
    auto* ellipse = flyout.findChild<QToolButton*>("FlyoutButton32779");
    ASSERT_NE(ellipse, nullptr);
    EXPECT_EQ(ellipse->popupMode(), QToolButton::MenuButtonPopup);
    EXPECT_EQ(flyout.DropDownMenu(32780), nullptr);

    QMenu* menu = flyout.DropDownMenu(32779);
    ASSERT_NE(menu, nullptr);
    emit menu->aboutToShow();
    const std::vector<editor::cmd::MenuNode> nodes = editor::cmd::BuildMenu(128);
    ASSERT_FALSE(nodes.empty());
    ASSERT_TRUE(nodes[0].IsPopup());
    std::vector<int> ids;
    QStringList texts;
    for (const editor::cmd::MenuNode& node : nodes[0].items)
        if (node.id) {
            ids.push_back(node.id);
            texts << QString::fromStdString(node.text);
        }
    QStringList shown;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) shown << a->text();
    EXPECT_EQ(shown, texts);
    // Opened again it is read again, not doubled.
    emit menu->aboutToShow();
    ASSERT_FALSE(ids.empty());
    int items = 0;
    for (QAction* a : menu->actions()) items += a->isSeparator() ? 0 : 1;
    EXPECT_EQ(items, texts.size());
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) {
            a->trigger();
            break;
        }
    EXPECT_EQ(owned, std::vector<int>{ids[0]});
}

}  // namespace

namespace {

// The drawing tools turn the Tools palette's options area to their colour panel; a swatch opens
// the floating colour window, whose OK stores the colour and closes it.
TEST_F(BarsAndPalettes, DrawingToolsShowTheirColourPanelAndItsColourWindow) {
    ui::CMainFrame& f = Open(33096);
    f.ShowToolsPalette();
    ui::CToolPalette* palette = f.Palette(editor::palettes::Slot::Advanced);
    ASSERT_NE(palette, nullptr);
    f.OnCommand(editor::cmd::ID_DRAW_LINE);
    auto* line = qobject_cast<ui::ToolColourPanelWidget*>(palette->OptionsPanel());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Panel(), editor::palettes::kBorderPage);
    EXPECT_EQ(line->Swatch(editor::palettes::ToolSwatch::Fill), nullptr);
    EXPECT_EQ(line->thickness->currentText(), "1");
    line->thickness->setCurrentText(".5");
    EXPECT_EQ(controller.Input().Gesture().drawing.lineWidth, 1);
    EXPECT_FLOAT_EQ(controller.Input().Gesture().drawing.lineWidthFactor, 0.5f);

    f.OnCommand(editor::cmd::ID_DRAW_RECTANGLE);
    QApplication::processEvents();
    auto* fill = qobject_cast<ui::ToolColourPanelWidget*>(palette->OptionsPanel());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->Panel(), editor::palettes::kFillBorderPage);
    EXPECT_EQ(fill->thickness->currentText(), ".5");
    fill->Swatch(editor::palettes::ToolSwatch::Fill)->click();
    ui::ColourFillDialog* window = f.ColourWindows().Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Fill Color");
    EXPECT_TRUE(controller.m_bColorWndOpen);
    window->red->setText("0");
    window->green->setText("0");
    window->blue->setText("255");
    window->transparency->setText("0");
    window->ok->click();
    EXPECT_EQ(f.ColourWindows().Window(), nullptr);
    EXPECT_FALSE(controller.m_bColorWndOpen);
    EXPECT_EQ(controller.Input().Gesture().drawing.fillColour, MakeRgb(0, 0, 255));
    EXPECT_EQ(controller.Input().Gesture().drawing.fillTransparency, 0u);

    // The border swatch's window: a second swatch replaces it; 497 closes the one left.
    fill->Swatch(editor::palettes::ToolSwatch::Border)->click();
    QPointer<ui::ColourFillDialog> first = f.ColourWindows().Window();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->windowTitle(), "Border Color");
    fill->Swatch(editor::palettes::ToolSwatch::Fill)->click();
    EXPECT_NE(f.ColourWindows().Window(), first.data());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first) << "the first window is gone";
    f.OnCommand(editor::cmd::ID_CLOSE_COLOUR_WINDOW);
    EXPECT_EQ(f.ColourWindows().Window(), nullptr);
    EXPECT_FALSE(controller.m_bColorWndOpen);
    EXPECT_EQ(controller.Input().Gesture().drawing.fillColour, MakeRgb(0, 0, 255));
}

// Background Color opens the colour dialog as the one floating colour window; its OK gives the
// movie the colour and closes it. Fill Selected Shapes without a selection only says so.
TEST_F(BarsAndPalettes, BackgroundColourOpensTheColourDialog) {
    ui::CMainFrame& f = Open(33096);
    doc.m_Settings.m_clrBackground = MakeRgb(255, 255, 255);
    f.OnCommand(editor::cmd::ID_BACKGROUND_COLOUR_WINDOW);
    QPointer<ui::ColourFillDialog> window = f.ColourWindows().Window();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), "Background Color");
    EXPECT_TRUE(controller.m_bColorWndOpen);
    EXPECT_FALSE(window->transparency->isVisible());
    window->green->setText("0");
    window->preview->click();
    EXPECT_EQ(doc.m_Settings.m_clrBackground, MakeRgb(255, 0, 255));
    window->ok->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    EXPECT_FALSE(controller.m_bColorWndOpen);
    EXPECT_EQ(doc.m_Settings.m_clrBackground, MakeRgb(255, 0, 255));
    EXPECT_TRUE(doc.IsModified());

    // Cancel gives the previewed colour back.
    f.OnCommand(editor::cmd::ID_BACKGROUND_COLOUR_WINDOW);
    window = f.ColourWindows().Window();
    ASSERT_TRUE(window);
    window->red->setText("0");
    window->preview->click();
    EXPECT_EQ(doc.m_Settings.m_clrBackground, MakeRgb(0, 0, 255));
    window->close();
    EXPECT_EQ(doc.m_Settings.m_clrBackground, MakeRgb(255, 0, 255));
    EXPECT_FALSE(controller.m_bColorWndOpen);

    f.OnCommand(113);
    EXPECT_EQ(f.ColourWindows().Window(), nullptr);
    ASSERT_FALSE(answers.Messages().empty());
    EXPECT_EQ(answers.Messages().back().text, "First select a shape.");
}

// Points/Color Unselected Points/Custom... runs its modal member, whose OK itself gives the points
// the colour; Cancel leaves it.
TEST_F(BarsAndPalettes, UnselectedPointsColourIsSetByItsModalMember) {
    ui::CMainFrame& f = Open(33096);
    editor::ShapeViewCommands& view = controller.Commands().ShapeView();
    view.SetUnselectedPointColour(MakeRgb(10, 20, 30));
    for (const bool ok : {false, true}) {
        int answered = 0;
        test::AnswerNextModal<ui::ColourFillDialog>(
            [ok](ui::ColourFillDialog& d) {
                EXPECT_EQ(d.windowTitle(), "Color Option");
                EXPECT_FALSE(d.transparency->isVisible());
                EXPECT_EQ(d.blue->text(), "30");
                d.blue->setText("200");
                (ok ? d.ok : d.cancel)->click();
            },
            answered);
        f.OnCommand(editor::cmd::ID_UNSEL_POINTS_CUSTOM);
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(view.UnselectedPointCustom(), ok ? MakeRgb(10, 20, 200) : MakeRgb(10, 20, 30));
    }
}

// A palette swatch of a modal dialog opens "Palette Color" as the one colour window, a child of
// that dialog so that it takes input; its OK closes it and then gives the opener the entry.
TEST_F(BarsAndPalettes, PaletteColourIsTheModalOpenersChildColourWindow) {
    ui::CMainFrame& f = Open(33096);
    struct Opener : editor::colour::PaletteTarget {
        void SetPaletteEntry(int index, ColorRef colour, int transparency) override {
            entry = {index, static_cast<int>(colour), transparency};
            windowGone = !frame->ColourWindows().Window();
        }
        void OnPaletteClosed() override { ++closed; }
        ui::CMainFrame* frame = nullptr;
        std::array<int, 3> entry{-1, -1, -1};
        bool windowGone = false;
        int closed = 0;
    } opener;
    opener.frame = &f;
    QDialog modal(&f);
    QPointer<ui::ColourFillDialog> window;
    const auto inside = [&] {
        ASSERT_TRUE(editor::colour::OpenPaletteColour(controller, opener, 4, MakeRgb(1, 2, 3), 128));
        window = f.ColourWindows().Window();
        ASSERT_TRUE(window);
        EXPECT_EQ(window->parentWidget(), &modal);
        EXPECT_EQ(window->windowTitle(), "Palette Color");
        EXPECT_FALSE(window->isModal());
        EXPECT_TRUE(window->transparency->isVisible());
        EXPECT_FALSE(window->preview->isVisible());
        EXPECT_EQ(window->transparency->text(), "50");
        window->red->setText("255");
        window->transparency->setText("100");
        window->ok->click();
    };
    QTimer::singleShot(0, [&] {
        inside();
        modal.accept();
    });
    modal.exec();
    EXPECT_EQ(opener.entry, (std::array<int, 3>{4, static_cast<int>(MakeRgb(255, 2, 3)), 255}));
    EXPECT_TRUE(opener.windowGone) << "the window closes before the opener hears of the entry";
    EXPECT_EQ(opener.closed, 0);
    EXPECT_FALSE(controller.m_bColorWndOpen);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
}

// Whether the widget, grabbed, shows `picture` somewhere at its full size.
bool ShowsPicture(QWidget& widget, const QPixmap& picture) {
    const QImage shown = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage wanted = picture.toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y + wanted.height() <= shown.height(); ++y)
        for (int x = 0; x + wanted.width() <= shown.width(); ++x)
            if (shown.copy(x, y, wanted.width(), wanted.height()) == wanted) return true;
    return false;
}

// The options area opens on the selection-scope bar, which shows the scope however it changes
// and sets it when an entry is chosen; the colour panels show values that a selection changed.
TEST_F(BarsAndPalettes, TheScopeBarFollowsAndSetsTheScopeAndThePanelsFollowTheSelection) {
    ui::CMainFrame& f = Open(33096);
    f.ShowToolsPalette();
    ui::CToolPalette* palette = f.Palette(editor::palettes::Slot::Advanced);
    ASSERT_NE(palette, nullptr);
    auto* bar = qobject_cast<ui::SelectionScopeBarWidget*>(palette->OptionsPanel());
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->list->count(), 4);
    // The scopes show as four different pictures; their names stay for screen readers.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bar->list->itemText(i), "1");
        EXPECT_EQ(bar->list->itemData(i, Qt::AccessibleTextRole).toString(),
                  editor::palettes::ScopeEntries()[static_cast<std::size_t>(i)].text);
        for (int j = 0; j < i; ++j)
            EXPECT_NE(ui::ScopePicture(i).toImage(), ui::ScopePicture(j).toImage()) << "like entry " << j;
    }
    // The pictures show on white, whitened from the corner each keeps its background in.
    const auto onWhite = [](int entry) {
        QImage picture = ui::ScopePicture(entry).toImage();
        ui::SetBitmapBackgroundWhite(picture, entry == 2 ? 1 : 0);
        return QPixmap::fromImage(picture);
    };
    for (int i = 0; i < 4; ++i) EXPECT_EQ(onWhite(i).toImage().pixel(0, 0), qRgb(255, 255, 255)) << i;
    EXPECT_TRUE(ShowsPicture(*bar->list, onWhite(0))) << "This Frame";

    // From the menu: the bar shows it.
    f.OnCommand(editor::cmd::ID_SCOPE_ALL_FRAMES);
    EXPECT_EQ(controller.GetSelectionScope(), 1);
    EXPECT_EQ(bar->list->currentIndex(), 1);
    EXPECT_TRUE(ShowsPicture(*bar->list, onWhite(1))) << "All Frames";
    // Chosen in the bar: the scope command runs.
    bar->list->setCurrentIndex(3);
    EXPECT_EQ(controller.GetSelectionScope(), 3);
    EXPECT_TRUE(ShowsPicture(*bar->list, onWhite(3))) << "This Frame To Last Frame";
    EXPECT_EQ(controller.Input().CurrentTool(), editor::cmd::ID_SELECT_SHAPES_TO_LAST);
    // Changed without a command: the bar follows when the window refreshes.
    controller.SetSelectionScope(2);
    controller.windowShell->DocumentChanged();
    EXPECT_EQ(bar->list->currentIndex(), 2);
    EXPECT_EQ(controller.GetSelectionScope(), 2) << "following posts nothing";

    // A drawing tool turns to its panel; the select tool back to the bar at its scope.
    f.OnCommand(editor::cmd::ID_DRAW_LINE);
    auto* line = qobject_cast<ui::ToolColourPanelWidget*>(palette->OptionsPanel());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->thickness->currentText(), "1");

    // A selected shape with a 3-pixel border gives its thickness to the drawing values: the
    // open panel shows it.
    CFunMovie& movie = *doc.GetCurrentMovie();
    auto parent = std::make_unique<NSidedShape>("square", 1);
    auto state = std::make_unique<NSidedByFrame>(parent.get(), 0, 3, 0, 1);
    for (PointF q : {PointF{10, 10}, PointF{50, 10}, PointF{50, 50}, PointF{10, 50}})
        state->AddLineVertexAt(q.x, q.y, 0);
    state->Select();
    const ShapeByFrame* shape = state.get();
    movie.AddShapeParent(std::move(parent));
    std::unique_ptr<ShapeByFrame> owned = std::move(state);
    doc.GetKeyFrame(0)->AddShapeNoUndo(owned, &doc);
    ASSERT_EQ(shape->GetBorderWidth(), 3);
    answers.ClearRecords();
    editor::TakeShapeDrawingState(controller);
    // The editor's host passes the request on to the window.
    ASSERT_NE(answers.RefreshedPanes() & platform::REFRESH_PALETTES, 0u);
    f.RefreshPanes(answers.RefreshedPanes());
    EXPECT_EQ(line->thickness->currentText(), "3");

    f.OnCommand(editor::cmd::ID_SELECT_SHAPES_TO_FIRST);
    QApplication::processEvents();
    bar = qobject_cast<ui::SelectionScopeBarWidget*>(palette->OptionsPanel());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->list->currentIndex(), 2);
}

}  // namespace
