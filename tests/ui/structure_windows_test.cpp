// The Movie Overview window and the Scenes panel opened from the main window's Views commands,
// offscreen, used with the mouse and the keyboard as a user would.

#include "ui/structure/structure_windows.h"
#include "editor/controller/selected_square.h"
#include "editor/state/window_preview.h"
#include "editor/structure/structure_panes.h"
#include "editor/table/command_ids.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "support/clip_shapes.h"
#include "support/main_window_fixture.h"
#include "ui/dialogs/clip_dialogs.h"
#include "ui/mainframe/main_frame.h"
#include "ui/mainframe/top_bars.h"
#include "ui/structure/symbol_library_window.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <algorithm>

#include <QAction>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <map>

#include <gtest/gtest.h>

using namespace glim;

namespace {

class StructureWindowsTest : public test::MainWindowTest {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(test::MainWindowTest::SetUp());
        doc.AppendNewKeyFrame();
        doc.AppendNewKeyFrame();
        Open();
        structure = frame->findChild<ui::StructureWindows*>();
        ASSERT_NE(structure, nullptr);
    }
    // The point of a row's label in the view, found by its text.
    QPoint RowPoint(ui::StructureTreeView& view, const QString& text) {
        auto* model = static_cast<ui::StructureTreeModel*>(view.model());
        for (int h : model->Tree().AllRows())
            if (QString::fromStdString(model->Tree().GetItemText(h)) == text) {
                const QModelIndex index = model->IndexOf(h);
                view.scrollTo(index);
                return view.visualRect(index).center();
            }
        ADD_FAILURE() << text.toStdString();
        return {};
    }

    ui::StructureWindows* structure = nullptr;
};

TEST_F(StructureWindowsTest, TheOverviewShowsTheMovieAndGoesWhereTheUserClicks) {
    frame->OnCommand(editor::cmd::ID_VIEW_MOVIE_OVERVIEW);
    ui::MovieOverviewWindow* window = structure->OverviewWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(structure->IsChecked(editor::cmd::ID_VIEW_MOVIE_OVERVIEW));
    ui::StructureTreeView& view = *window->TreeView();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(view, "Key frame 3"));
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 2);
    QCoreApplication::processEvents();
    // After the rebuild that follows the move, the current frame's row carries the marker.
    const editor::structure::MovieTreeCtrl& tree = structure->Panes().Overview()->Tree();
    std::string marked;
    for (int h : tree.AllRows())
        if (tree.HasFrameMarker(h)) marked += tree.GetItemText(h);
    EXPECT_EQ(marked, "Key frame 3");

    // A second click on the label of the chosen row opens its edit; Enter renames the frame.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(view, "Key frame 2"));
    QCoreApplication::processEvents();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(view, "Key frame 2"));
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, RowPoint(view, "Key frame 2"));
    ASSERT_TRUE(structure->Panes().Overview()->Tree().IsEditingLabel());
    auto* model = static_cast<ui::StructureTreeModel*>(view.model());
    const QModelIndex row = view.indexAt(RowPoint(view, "Key frame 2"));
    EXPECT_TRUE(model->flags(row) & Qt::ItemIsEditable);
    EXPECT_TRUE(model->setData(row, "intro", Qt::EditRole));
    EXPECT_EQ(doc.GetMainMovie()->GetKeyFrame(1)->m_strName, "intro");
    EXPECT_FALSE(structure->Panes().Overview()->Tree().IsEditingLabel());

    // View All Actions shows its button pressed and is kept in the settings.
    QTest::mouseClick(window->Button(editor::cmd::ID_VIEW_ALL_ACTIONS), Qt::LeftButton);
    EXPECT_TRUE(window->Button(editor::cmd::ID_VIEW_ALL_ACTIONS)->isChecked());
    EXPECT_EQ(app.m_bViewActions, 1);

    window->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(structure->OverviewWindow(), nullptr);
    EXPECT_FALSE(structure->Panes().IsOverviewOpen());
}

TEST_F(StructureWindowsTest, TheOverviewOpensInsideTheScreen) {
    // The default place is 200 px from the screen's right edge, less than the window's width.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    for (const QPoint saved : {QPoint(area.right() - 200, 70), QPoint(area.right() + 5000, area.bottom() + 5000)}) {
        app.m_nXExplorerDlg = saved.x();
        app.m_nYExplorerDlg = saved.y();
        frame->OnCommand(editor::cmd::ID_VIEW_MOVIE_OVERVIEW);
        ui::MovieOverviewWindow* window = structure->OverviewWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(area.contains(window->frameGeometry())) << saved.x() << "," << saved.y();
        frame->OnCommand(editor::cmd::ID_VIEW_MOVIE_OVERVIEW);
        QCoreApplication::processEvents();
        EXPECT_EQ(structure->OverviewWindow(), nullptr);
    }
}

TEST_F(StructureWindowsTest, TheScenesPanelDisablesUpAndDownWithOneScene) {
    SceneList* scenes = doc.GetScenes();
    if (!scenes || !scenes->ScenesActive()) {
        EXPECT_FALSE(frame->Action(editor::cmd::ID_VIEW_SCENE_LIST)->isEnabled());
        return;
    }
    frame->OnCommand(editor::cmd::ID_VIEW_SCENE_LIST);
    ui::ScenesPanelWindow* panel = structure->ScenesWindow();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->Button(editor::structure::kSceneUp)->isEnabled());
    EXPECT_FALSE(panel->Button(editor::structure::kSceneDown)->isEnabled());
    EXPECT_TRUE(panel->Button(editor::structure::kSceneCut)->isEnabled());
    frame->OnCommand(editor::cmd::ID_VIEW_SCENE_LIST);
    EXPECT_EQ(structure->ScenesWindow(), nullptr);
}

TEST_F(StructureWindowsTest, OverviewRowsShowTheirImagesTheCurrentFrameMarkerAndTheMainKeys) {
    controller.GoToKeyFrame(1);
    frame->OnCommand(editor::cmd::ID_VIEW_MOVIE_OVERVIEW);
    ui::MovieOverviewWindow* window = structure->OverviewWindow();
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    ui::StructureTreeView& view = *window->TreeView();
    auto* model = static_cast<ui::StructureTreeModel*>(view.model());
    const auto image = [&](const QString& text) {
        return model->data(view.indexAt(RowPoint(view, text)), Qt::DecorationRole).value<QPixmap>().toImage();
    };
    const QImage current = image("Key frame 2"), other = image("Key frame 1"), movie = image("Main movie");
    ASSERT_EQ(current.size(), QSize(16, 15));
    EXPECT_EQ(current.pixel(1, 7) & 0xFFFFFF, ui::kFrameMarkerRgb);
    EXPECT_NE(other.pixel(1, 7) & 0xFFFFFF, ui::kFrameMarkerRgb);
    // Rows of another kind have another tile.
    EXPECT_NE(movie.pixel(6, 3), other.pixel(6, 3));
    // The main menu's keys reach the main window from the pane.
    ASSERT_FALSE(frame->actions().isEmpty());
    for (QAction* action : frame->actions()) EXPECT_TRUE(window->actions().contains(action));
    frame->OnCommand(editor::cmd::ID_VIEW_MOVIE_OVERVIEW);
}

TEST_F(StructureWindowsTest, PanesCollapseToTheirTitleBarsAndKeepTheirPlaces) {
    frame->OnCommand(editor::cmd::ID_VIEW_MOVIE_OVERVIEW);
    ui::MovieOverviewWindow* window = structure->OverviewWindow();
    ASSERT_NE(window, nullptr);
    QTest::mouseClick(window->CollapseButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    ui::PaneTitleBar* bar = window->TitleBar();
    EXPECT_FALSE(window->isVisible());
    ASSERT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->windowTitle(), window->windowTitle());
    EXPECT_EQ(bar->frameGeometry().right(), window->frameGeometry().right());
    EXPECT_EQ(bar->frameGeometry().top(), window->frameGeometry().top());
    // Moved, the bar brings the pane back at its own place, right edges and tops together.
    bar->move(bar->pos() + QPoint(-40, 30));
    QTest::mouseClick(bar, Qt::LeftButton);
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(window->frameGeometry().right(), bar->frameGeometry().right());
    EXPECT_EQ(window->frameGeometry().top(), bar->frameGeometry().top());
    // The bar takes the main window's keys; its close box posts the pane's close command, which
    // closes the pane and the bar.
    for (QAction* a : frame->actions())
        if (!a->shortcuts().isEmpty()) {
            EXPECT_TRUE(bar->actions().contains(a)) << a->text().toStdString();
        }
    QTest::mouseClick(window->CollapseButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    bar->close();
    const std::vector<int>& posted = answers.PostedCommands();
    ASSERT_NE(std::find(posted.begin(), posted.end(), editor::cmd::ID_CLOSE_OVERVIEW), posted.end());
    frame->OnCommand(editor::cmd::ID_CLOSE_OVERVIEW);
    QCoreApplication::processEvents();
    EXPECT_EQ(structure->OverviewWindow(), nullptr);
    EXPECT_FALSE(structure->Panes().IsOverviewOpen());

    SceneList* scenes = doc.GetScenes();
    if (!scenes || !scenes->ScenesActive()) return;
    frame->OnCommand(editor::cmd::ID_VIEW_SCENE_LIST);
    ui::ScenesPanelWindow* panel = structure->ScenesWindow();
    ASSERT_NE(panel, nullptr);
    panel->move(210, 180);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.m_nXScenesDlg, 210);
    EXPECT_EQ(app.m_nYScenesDlg, 156);
    frame->OnCommand(editor::cmd::ID_VIEW_SCENE_LIST);
}

TEST_F(StructureWindowsTest, TheListOfShapesOpensFromItsMenuItemAndClosesFromItsCloseBox) {
    QAction* action = frame->Action(editor::cmd::ID_VIEW_SHAPE_LIST);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    ui::ShapeListWindow* window = structure->ShapesWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Shapes");
    EXPECT_TRUE(structure->IsChecked(editor::cmd::ID_VIEW_SHAPE_LIST));
    // The empty key frame shows the root alone; with nothing selected only "lock all" works.
    ASSERT_NE(window->Model(), nullptr);
    EXPECT_EQ(window->Model()->rowCount(), 1);
    EXPECT_TRUE(window->Button(editor::cmd::ID_LOCK_ALL_SHAPES)->isEnabled());
    EXPECT_FALSE(window->Button(editor::cmd::ID_CUT_SHAPES)->isEnabled());
    for (QAction* a : frame->actions()) EXPECT_TRUE(window->actions().contains(a));

    window->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(structure->ShapesWindow(), nullptr);
    EXPECT_FALSE(structure->Panes().IsShapeListOpen());

    // The window's close command and the menu item close it as well.
    action->trigger();
    ASSERT_NE(structure->ShapesWindow(), nullptr);
    frame->OnCommand(editor::cmd::ID_CLOSE_SHAPE_LIST);
    EXPECT_EQ(structure->ShapesWindow(), nullptr);
    action->trigger();
    ASSERT_NE(structure->ShapesWindow(), nullptr);
    action->trigger();
    EXPECT_EQ(structure->ShapesWindow(), nullptr);
}

TEST_F(StructureWindowsTest, ADoubleClickInTheListOfShapesShowsTheShapesProperties) {
    auto parent = std::make_unique<NSidedShape>("sq", 1);
    NSidedByFrame* square = test::AddSelectedSquare(doc, 0, parent.get(), 10, 10, 20);
    doc.GetCurrentMovie()->AddShapeParent(std::move(parent));
    square->Deselect();
    frame->OnCommand(editor::cmd::ID_VIEW_SHAPE_LIST);
    ui::ShapeListWindow* window = structure->ShapesWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(controller.Panes().IsPaneOpen(editor::PaneWindow::PropertiesPanel));
    // The document's first drawing (which turns old button shapes into buttons and deselects
    // every shape) is over before the user can click.
    QCoreApplication::processEvents();
    QTest::mouseDClick(window->TreeView()->viewport(), Qt::LeftButton, {}, RowPoint(*window->TreeView(), "sq"));
    // The click selected the shape before the panel opened for it, and the selection stays.
    EXPECT_TRUE(square->IsSelected());
    EXPECT_TRUE(controller.Panes().IsPaneOpen(editor::PaneWindow::PropertiesPanel));
    QCoreApplication::processEvents();
    EXPECT_TRUE(square->IsSelected());
}

TEST_F(StructureWindowsTest, ListOfShapesRowsShowTheSelectionMarkAndThePadlockAfterTheirLabels) {
    // "a" locked and not selected; "b" and "c" selected, so that one of them is the tree's caret
    // row (drawn by the control alone) and the other shows the selection mark. The document's
    // first drawing, which deselects every shape, is over first.
    QCoreApplication::processEvents();
    std::map<std::string, NSidedByFrame*> squares;
    for (const char* name : {"a", "b", "c"}) {
        auto parent = std::make_unique<NSidedShape>(name, 1);
        squares[name] = test::AddSelectedSquare(doc, 0, parent.get(), 10, 10, 20);
        doc.GetCurrentMovie()->AddShapeParent(std::move(parent));
    }
    squares["a"]->Deselect();
    squares["a"]->GetShapeParent()->m_bLocked = 1;
    frame->OnCommand(editor::cmd::ID_VIEW_SHAPE_LIST);
    ui::ShapeListWindow* window = structure->ShapesWindow();
    ASSERT_NE(window, nullptr);
    QCoreApplication::processEvents();
    ui::StructureTreeView& view = *window->TreeView();
    const QImage shown = view.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // What a row shows right of its label, as the count of pixels of a colour.
    const auto rightOfLabel = [&](const QString& text, unsigned rgb) {
        const QRect row = view.visualRect(view.indexAt(RowPoint(view, text)));
        const int from = row.left() + view.fontMetrics().horizontalAdvance(text);
        int n = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = from; x < std::min(shown.width(), from + 60); ++x)
                n += (shown.pixel(x, y) & 0xFFFFFF) == rgb ? 1 : 0;
        return n;
    };
    EXPECT_GT(rightOfLabel("a", ui::kPadlockRgb), 10) << "the locked shape shows no padlock";
    EXPECT_EQ(rightOfLabel("b", ui::kPadlockRgb) + rightOfLabel("c", ui::kPadlockRgb), 0);
    EXPECT_EQ(rightOfLabel("a", ui::kSelectionMarkRgb), 0);
    // One selected row is the caret; the other carries the mark.
    const int b = rightOfLabel("b", ui::kSelectionMarkRgb), c = rightOfLabel("c", ui::kSelectionMarkRgb);
    EXPECT_TRUE((b > 4) != (c > 4)) << b << " " << c;
}

TEST_F(StructureWindowsTest, TheListOfKeyFramesOpensByItsCommandAndClosesThreeWays) {
    QAction* action = frame->Action(editor::cmd::ID_VIEW_KEYFRAME_LIST);
    ASSERT_NE(action, nullptr);
    ASSERT_TRUE(action->isEnabled());
    action->trigger();
    ui::KeyFramesWindow* window = structure->KeyFramesList();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Key Frames");
    EXPECT_TRUE(structure->IsChecked(editor::cmd::ID_VIEW_KEYFRAME_LIST));
    ASSERT_NE(window->Model(), nullptr);
    // The root and the three key frames; one button per frame command.
    EXPECT_EQ(window->Model()->rowCount(), 1);
    EXPECT_EQ(window->Model()->rowCount(window->Model()->index(0, 0)), 3);
    for (const editor::structure::KeyFrameListButton& b : editor::structure::kKeyFrameListButtons)
        EXPECT_NE(window->Button(b.id), nullptr) << b.text;

    // A click on the third row goes to the third key frame.
    QTest::mouseClick(window->TreeView()->viewport(), Qt::LeftButton, {}, RowPoint(*window->TreeView(), "3"));
    QCoreApplication::processEvents();
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 2);

    // Moving it keeps its place for the next opening.
    window->move(230, 190);
    QCoreApplication::processEvents();
    EXPECT_EQ(app.m_nXFramesDlg, 230);
    EXPECT_EQ(app.m_nYFramesDlg, 166);

    // Its pop-up menu ends with Hide Key Frames, which closes it.
    QStringList items;
    window->onPopup = [&](QMenu& menu) {
        for (QAction* item : menu.actions())
            if (item->isEnabled()) items << item->text();
    };
    window->TreeView()->onContextMenu(0, QPoint());
    ASSERT_FALSE(items.isEmpty());
    EXPECT_EQ(items.last(), "Hide Key Frames");
    frame->OnCommand(editor::cmd::ID_HIDE_KEY_FRAMES);
    EXPECT_EQ(structure->KeyFramesList(), nullptr);
    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_HIDE_KEY_FRAMES));
    action->trigger();
    window = structure->KeyFramesList();
    ASSERT_NE(window, nullptr);

    // Its close box, its close command and the menu item each close it.
    window->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(structure->KeyFramesList(), nullptr);
    EXPECT_FALSE(structure->Panes().IsKeyFrameListOpen());
    action->trigger();
    ASSERT_NE(structure->KeyFramesList(), nullptr);
    frame->OnCommand(editor::cmd::ID_CLOSE_KEY_FRAME_LIST);
    EXPECT_EQ(structure->KeyFramesList(), nullptr);
    action->trigger();
    ASSERT_NE(structure->KeyFramesList(), nullptr);
    action->trigger();
    EXPECT_EQ(structure->KeyFramesList(), nullptr);

    // A preview closes the window and opens it again at its end.
    action->trigger();
    controller.Preview().CloseAllPaneWindows();
    EXPECT_EQ(structure->KeyFramesList(), nullptr);
    QCoreApplication::processEvents();
    controller.Preview().EndPlayback(1);
    ASSERT_NE(structure->KeyFramesList(), nullptr);
    EXPECT_TRUE(structure->KeyFramesList()->isVisible());
    // Emptied for a layout change, it shows the root-less tree, then the frames again.
    controller.Preview().HidePaneWindows();
    EXPECT_EQ(structure->KeyFramesList()->Model()->rowCount(), 0);
    controller.Preview().RestorePaneWindows();
    EXPECT_EQ(structure->KeyFramesList()->Model()->rowCount(), 1);
}

TEST_F(StructureWindowsTest, TheSymbolLibraryOpensAddsTheClickedClipAndClosesBy947) {
    // Two library clips, none placed (the components document's movies leave).
    while (doc.GetMovieClipCount() > 0) doc.RemoveMovieClipEntry(&doc.GetMovieClip(0));
    std::vector<std::unique_ptr<CShapeSprite>> makers;
    for (const char* name : {"Wheel", "Axle"}) {
        auto maker = std::make_unique<CShapeSprite>(name);
        maker->CreateNestedMovie(&doc);
        test::AddClipFrame(*maker->GetMovie());
        maker->GetMovie()->m_Description = name;
        doc.AddMovieClip(maker->GetMovie()->shared_from_this());
        makers.push_back(std::move(maker));
    }
    frame->OnCommand(editor::cmd::ID_VIEW_SYMBOL_LIBRARY);
    ui::SymbolLibraryWindow* window = structure->LibraryWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Symbol Library");
    EXPECT_TRUE(structure->IsChecked(editor::cmd::ID_VIEW_SYMBOL_LIBRARY));
    EXPECT_EQ(window->sheet->count(), 3);
    QTreeWidget* clips = window->Page(0);
    ASSERT_EQ(clips->topLevelItemCount(), 2);
    EXPECT_EQ(clips->topLevelItem(0)->text(0), "Axle");
    EXPECT_EQ(clips->topLevelItem(1)->text(1), "0");
    // The Components page has no row: no New, Edit or Add to Movie there.
    window->sheet->setCurrentIndex(2);
    EXPECT_FALSE(window->Button(editor::structure::symlib::kAddToMovie)->isEnabled());
    EXPECT_FALSE(window->Button(editor::structure::symlib::kNew)->isEnabled());
    EXPECT_FALSE(window->Button(editor::structure::symlib::kEdit)->isEnabled());
    window->sheet->setCurrentIndex(0);

    // A click on Wheel, then Add to Movie: Wheel stands in the key frame and counts one use.
    const QRect wheel = clips->visualItemRect(clips->topLevelItem(1));
    QTest::mousePress(clips->viewport(), Qt::LeftButton, {}, wheel.center());
    QTest::mouseRelease(clips->viewport(), Qt::LeftButton, {}, wheel.center());
    QPushButton* add = window->Button(editor::structure::symlib::kAddToMovie);
    ASSERT_TRUE(add->isEnabled());
    QTest::mouseClick(add, Qt::LeftButton);
    const CKeyFrame* kf = doc.GetCurrentKeyFrame();
    ASSERT_EQ(kf->GetShapeCount(), 1);
    EXPECT_EQ(kf->GetShape(0)->GetShapeParent()->GetNestedMovie(), makers[0]->GetMovie());
    EXPECT_EQ(window->Page(0)->topLevelItem(1)->text(1), "1");
    EXPECT_EQ(structure->LibraryWindow(), window) << "the window stays open";

    // Close asks the main window for 947, which closes it.
    QTest::mouseClick(window->Button(editor::structure::symlib::kClose), Qt::LeftButton);
    const std::vector<int>& posted = answers.PostedCommands();
    EXPECT_NE(std::find(posted.begin(), posted.end(), editor::cmd::ID_CLOSE_SYMBOL_LIBRARY), posted.end());
    frame->OnCommand(editor::cmd::ID_CLOSE_SYMBOL_LIBRARY);
    EXPECT_EQ(structure->LibraryWindow(), nullptr);
    EXPECT_FALSE(structure->Panes().LibraryPane().IsOpen());
    EXPECT_FALSE(structure->IsChecked(editor::cmd::ID_VIEW_SYMBOL_LIBRARY));
}

// The window keeps the Symbol Library itself: the preview closes it through the window's seam
// before it plays and opens it again by its Views command afterwards.
TEST_F(StructureWindowsTest, ThePreviewClosesTheSymbolLibraryAndOpensItAgain) {
    frame->OnCommand(editor::cmd::ID_VIEW_SYMBOL_LIBRARY);
    ASSERT_NE(structure->LibraryWindow(), nullptr);
    EXPECT_TRUE(controller.Panes().IsPaneOpen(editor::PaneWindow::SymbolLibrary));

    controller.Preview().CloseAllPaneWindows();
    EXPECT_EQ(structure->LibraryWindow(), nullptr);
    EXPECT_FALSE(controller.Panes().IsPaneOpen(editor::PaneWindow::SymbolLibrary));
    EXPECT_TRUE(controller.Preview().Had(editor::PaneWindow::SymbolLibrary));

    controller.Preview().RunCommand(editor::cmd::ID_VIEW_SYMBOL_LIBRARY);
    ASSERT_NE(structure->LibraryWindow(), nullptr);
    EXPECT_TRUE(structure->LibraryWindow()->isVisible());
    EXPECT_TRUE(controller.Panes().IsPaneOpen(editor::PaneWindow::SymbolLibrary));
    // Asked again while it is open, it stays the one window.
    ui::SymbolLibraryWindow* window = structure->LibraryWindow();
    controller.Preview().RunCommand(editor::cmd::ID_VIEW_SYMBOL_LIBRARY);
    EXPECT_EQ(structure->LibraryWindow(), window);
}

// Change Scene opens the Scenes dialog above and to the left of the navigation bar's Select
// Scene button: its lower right corner at the button's top right.
TEST_F(StructureWindowsTest, ChangeSceneOpensAboveAndLeftOfTheSceneButton) {
    int answered = 0;
    test::AnswerNextModal<ui::NameDialog>(
        [](ui::NameDialog& d) {
            d.name->setText("Finale");
            d.accept();
        },
        answered);
    frame->OnCommand(editor::cmd::ID_ADD_SCENE);
    ASSERT_EQ(answered, 1);
    ASSERT_GE(doc.GetScenes()->GetSceneCount(), 2);
    ASSERT_NE(frame->NavBar(), nullptr);
    QWidget* button = frame->NavBar()->SelectSceneButton();
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    QRect placed;
    test::AnswerNextModal<ui::ScenesDialog>(
        [&](ui::ScenesDialog& d) {
            placed = d.frameGeometry();
            d.reject();
        },
        answered);
    frame->OnCommand(editor::cmd::ID_CHANGE_SCENE);
    ASSERT_EQ(answered, 2);
    EXPECT_EQ(placed.bottomRight() + QPoint(1, 1), button->mapToGlobal(QPoint(button->width(), 0)));
}

TEST_F(StructureWindowsTest, PickingTheSecondSceneClosesTheDialogWithIndexOne) {
    ui::ScenesDialog dialog({"Intro", "Main", "End"}, 0, frame.get());
    dialog.show();
    EXPECT_EQ(dialog.List()->currentRow(), 0);
    QListWidget& list = *dialog.List();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.item(1)).center());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Selected(), 1);
    EXPECT_FALSE(dialog.isVisible());
}

}  // namespace
