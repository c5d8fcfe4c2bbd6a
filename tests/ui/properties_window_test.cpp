// The Object Properties tool window offscreen: a pick in a row's drop list reaches the selected
// shapes and comes back as the row's value; a value typed on one tab is committed to its own
// row when the user switches tabs; the Effects page's rows open their dialogs.

#include "ui/properties/properties_window.h"
#include "base/app/fun_app.h"
#include "base/settings/profile.h"
#include "document/doc_fixture.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/effect_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/context/editor_context.h"
#include "editor/controller/selected_square.h"
#include "editor/properties/properties_commands.h"
#include "editor/table/command_ids.h"
#include "kinds/clip/clip.h"
#include "support/editor_session.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"
#include "ui/mainframe/pane_companion.h"
#include "ui/mainframe/pane_keys.h"
#include "ui/widgets/flat_combo_box.h"
#include "ui/widgets/inplace_popups.h"
#include "ui/widgets/title_bar_width.h"
#include "ui_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <unistd.h>

#include <filesystem>

namespace glim::test {
namespace {

class PropertiesWindowTest : public DocTest {
protected:
    void SetUp() override {
        App();
        DocTest::SetUp();
        doc = NewDoc();
        session.SetDocument(doc.get());
    }
    void TearDown() override {
        window.reset();
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }
    void Open() {
        controller.GoToKeyFrame(0);
        window = std::make_unique<ui::PropertiesWindow>(Manager(), app, nullptr);
        ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_VIEW_PROPERTIES));
        ASSERT_TRUE(window->isVisible());
    }
    editor::props::PropertiesManager& Manager() { return controller.Commands().Properties().Manager(); }
    // Two selected squares with borders 1 px wide.
    void AddTwoSelectedSquares() {
        std::vector<NSidedShape*> parents;
        for (const char* name : {"a", "b"}) {
            auto p = std::make_unique<NSidedShape>(name, 1);
            parents.push_back(p.get());
            doc->GetCurrentMovie()->AddShapeParent(std::move(p));
        }
        AddSelectedSquare(*doc, 0, parents[0], 10, 10, 20);
        AddSelectedSquare(*doc, 0, parents[1], 60, 40, 30);
    }
    // Makes `row` of the first page current afresh (from the page's first row), and answers its
    // popup of type P; null when it shows no such popup.
    template <class P>
    P* OpenPopup(QTreeWidgetItem* row) {
        window->List(0)->setCurrentItem(window->List(0)->topLevelItem(0));
        window->List(0)->setCurrentItem(row);
        return qobject_cast<P*>(window->Editor(0));
    }
    // The row of a page whose label is `label`.
    QTreeWidgetItem* Row(int page, const QString& label) const {
        QTreeWidget* list = window->List(page);
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == label) return list->topLevelItem(i);
        return nullptr;
    }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    std::unique_ptr<ui::PropertiesWindow> window;
};

// With nothing selected the panel is the empty "Shape Properties" one, and it shows no help text
// of a row the panel before it had.
TEST_F(PropertiesWindowTest, NothingSelectedShowsTheEmptyPanelWithoutAnOldRowsHelp) {
    AddTwoSelectedSquares();
    Open();
    QTreeWidget* list = window->List(0);
    ASSERT_GT(list->topLevelItemCount(), 1);
    list->setCurrentItem(list->topLevelItem(1));
    ASSERT_FALSE(window->HelpText()->text().isEmpty()) << "a row's help shows while it is current";

    // Closed, nothing selected, opened again.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_VIEW_PROPERTIES));
    ASSERT_FALSE(window->isVisible());
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_UNSELECT_ALL));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_VIEW_PROPERTIES));
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Shape Properties");
    for (int page = 0; page < 4; ++page) EXPECT_EQ(window->List(page)->topLevelItemCount(), 0) << page;
    EXPECT_EQ(window->HelpText()->text(), "");
}

// A panel kept at the screen's right edge (where it first opens) and widened for a long caption
// grows to the left: its title and its right edge stay on the screen.
TEST_F(PropertiesWindowTest, APanelWidenedForItsCaptionStaysOnTheScreen) {
    auto p = std::make_unique<NSidedShape>("a square with a name long enough to widen the panel", 1);
    NSidedShape* parent = p.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(p));
    AddSelectedSquare(*doc, 0, parent, 10, 10, 20);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    app.m_nXPropertyDlg = screen.right() + 1 - 280;
    app.m_nYPropertyDlg = 70;
    Open();
    ASSERT_NE(window->windowTitle().indexOf("long enough"), -1) << window->windowTitle().toStdString();
    EXPECT_GE(window->width(), ui::TitleBarWidth(window->windowTitle()));
    EXPECT_LE(window->frameGeometry().right(), screen.right());
    EXPECT_GE(window->frameGeometry().left(), screen.left());
    EXPECT_EQ(window->y(), 70);
}

TEST_F(PropertiesWindowTest, APickedLineWidthReachesTheShapesAndComesBack) {
    AddTwoSelectedSquares();
    Open();
    EXPECT_EQ(window->windowTitle(), "Shape Properties");

    QTreeWidgetItem* width = Row(0, "  Line width");
    ASSERT_NE(width, nullptr);
    window->List(0)->setCurrentItem(width);
    auto* popup = qobject_cast<ui::CDropListPopupDlg*>(window->Editor(0));
    ASSERT_NE(popup, nullptr);
    QComboBox* box = popup->List();
    EXPECT_EQ(box->count(), 12);
    EXPECT_NE(qobject_cast<ui::CCJFlatComboBox*>(box), nullptr) << "the in-place choice is the flat combo box";
    // A click into the drop list gives it the focus, and the list makes the value's cell of the
    // row current: the drop list the click opens stays the row's editor.
    window->List(0)->setCurrentIndex(window->List(0)->currentIndex().siblingAtColumn(1));
    EXPECT_EQ(window->Editor(0), popup);
    box->setCurrentIndex(5);
    emit box->activated(5);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(doc->GetKeyFrame(0)->GetShape(i)->GetBorderWidth(), 3u) << i;

    // The commands asked for a refresh; the loop's next turn gives the row its new value.
    Manager().RequestRefresh();
    m_host.FireAllTimers();
    EXPECT_EQ(Row(0, "  Line width")->text(1), "3");
    EXPECT_EQ(window->Editor(0), nullptr) << "a refresh leaves no row current";
}

// The value cell of a row: from the name column's end to the row's right end.
QRect ValueCell(QTreeWidget* list, QTreeWidgetItem* item) {
    return list->visualRect(list->model()->index(list->indexOfTopLevelItem(item), 1));
}

// The edit popup over a row: Enter and typing commit nothing; "Cancel change" and Escape close it
// and the row keeps its value, also when the list later commits; OK applies what was typed.
TEST_F(PropertiesWindowTest, TheEditPopupAppliesOnOkOnlyAndCancelChangeKeepsTheValue) {
    CTextField* field = AddTextField(*doc, 0, true);
    Open();
    doc->SetModifiedFlag(false);
    QTreeWidget* list = window->List(0);
    QTreeWidgetItem* name = Row(0, "  Variable name");
    ASSERT_NE(name, nullptr);
    const auto open = [&] { return OpenPopup<ui::InplaceEditDlg>(name); };
    ui::InplaceEditDlg* popup = open();
    ASSERT_NE(popup, nullptr);
    // It covers the value cell, its top one pixel up.
    const QRect cell = ValueCell(list, name);
    EXPECT_EQ(popup->geometry(), cell.adjusted(0, -1, 0, 0));
    EXPECT_EQ(popup->geometry().left(), window->Split(0));
    EXPECT_EQ(popup->CancelButton()->geometry().right(), popup->contentsRect().right());

    for (const char* close : {"Cancel change", "Escape"}) {
        SCOPED_TRACE(close);
        EXPECT_EQ(open(), popup) << "made once, then reused";
        QTest::keyClicks(popup->Edit(), "score");
        QTest::keyClick(popup->Edit(), Qt::Key_Return);
        EXPECT_TRUE(popup->isVisible()) << "Enter ends nothing";
        EXPECT_EQ(field->m_strVariableName, "");
        if (std::string(close) == "Escape")
            QTest::keyClick(popup->Edit(), Qt::Key_Escape);
        else
            popup->CancelButton()->click();
        EXPECT_FALSE(popup->isVisible());
        // Leaving the row, and the page, would commit a pending value: there is none.
        list->setCurrentItem(list->topLevelItem(0));
        window->Tabs()->setCurrentIndex(1);
        window->Tabs()->setCurrentIndex(0);
        EXPECT_EQ(field->m_strVariableName, "");
        EXPECT_EQ(name->text(1), "");
        EXPECT_FALSE(doc->IsModified());
    }

    ASSERT_EQ(open(), popup);
    QTest::keyClicks(popup->Edit(), "score");
    popup->AcceptButton()->click();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(field->m_strVariableName, "score");
    EXPECT_TRUE(doc->IsModified());
}

// The drop list over a row: Escape closes it without a change; a pick is applied at once, as one
// step that Undo takes back.
TEST_F(PropertiesWindowTest, ADropListPickIsOneUndoStepAndEscapeChangesNothing) {
    AddTwoSelectedSquares();
    Open();
    QTreeWidget* list = window->List(0);
    QTreeWidgetItem* width = Row(0, "  Line width");
    ASSERT_NE(width, nullptr);
    const auto open = [&] { return OpenPopup<ui::CDropListPopupDlg>(width); };
    ui::CDropListPopupDlg* popup = open();
    ASSERT_NE(popup, nullptr);
    const QRect cell = ValueCell(list, width);
    EXPECT_EQ(popup->geometry().left(), cell.left());
    EXPECT_EQ(popup->geometry().top(), cell.top() - 1);
    EXPECT_EQ(popup->width(), cell.width());
    EXPECT_EQ(popup->List()->currentText(), "1") << "the row's value selected";

    QTest::keyClick(popup->List(), Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(doc->GetKeyFrame(0)->GetShape(i)->GetBorderWidth(), 1u) << i;

    ASSERT_EQ(open(), popup);
    popup->List()->setCurrentIndex(5);
    emit popup->List()->activated(5);
    EXPECT_FALSE(popup->isVisible());
    for (int i = 0; i < 2; ++i) EXPECT_EQ(doc->GetKeyFrame(0)->GetShape(i)->GetBorderWidth(), 3u) << i;
    EXPECT_EQ(width->text(1), "3") << "the row shows the value picked once its popup has gone";
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EDIT_UNDO));
    for (int i = 0; i < 2; ++i) EXPECT_EQ(doc->GetKeyFrame(0)->GetShape(i)->GetBorderWidth(), 1u) << i;
}

// A popup whose row scrolls out of the list closes, and scrolling back does not bring it back.
TEST_F(PropertiesWindowTest, APopupWhoseRowScrollsAwayCloses) {
    AddTextField(*doc, 0, true);
    Open();
    QTreeWidget* list = window->List(0);
    window->resize(window->width(), 160);
    QApplication::processEvents();
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0) << "the list needs to scroll";
    list->verticalScrollBar()->setValue(0);
    QWidget* popup = nullptr;
    for (int i = 0; i < list->topLevelItemCount() && !popup; ++i) {
        list->setCurrentItem(list->topLevelItem(i));
        popup = window->Editor(0);
        if (qobject_cast<QAbstractButton*>(popup)) popup = nullptr;
    }
    ASSERT_NE(popup, nullptr);
    const int top = popup->y();
    const int scrolled = list->verticalScrollBar()->value();
    ASSERT_LT(scrolled, list->verticalScrollBar()->maximum());
    list->verticalScrollBar()->setValue(scrolled + 1);
    QApplication::processEvents();
    if (popup->isVisible()) {
        EXPECT_LT(popup->y(), top) << "it moves with its row";
    }
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QApplication::processEvents();
    EXPECT_FALSE(popup->isVisible());
    list->verticalScrollBar()->setValue(0);
    QApplication::processEvents();
    EXPECT_FALSE(popup->isVisible());
}

TEST_F(PropertiesWindowTest, ATabSwitchCommitsTheTypedValueToItsOwnRow) {
    CTextField* field = AddTextField(*doc, 0, true);
    Open();

    QTreeWidgetItem* name = Row(0, "  Variable name");
    ASSERT_NE(name, nullptr);
    window->List(0)->setCurrentItem(name);
    auto* popup = qobject_cast<ui::InplaceEditDlg*>(window->Editor(0));
    ASSERT_NE(popup, nullptr);
    QLineEdit* edit = popup->Edit();
    edit->setText("score");
    emit edit->textEdited("score");
    EXPECT_EQ(field->m_strVariableName, "") << "nothing before the commit";
    window->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(field->m_strVariableName, "score");
}

// The splitters stand in the middle of the panel; a resize places them again for the new width
// and drops a value being typed; a drag on a splitter moves it.
TEST_F(PropertiesWindowTest, TheSplitterFollowsAResizeAndADragMovesIt) {
    CTextField* field = AddTextField(*doc, 0, true);
    Open();
    QTreeWidget* list = window->List(0);
    const int split = (window->frameGeometry().width() - 42) / 2 + 8;
    EXPECT_EQ(window->Split(0), split);
    EXPECT_EQ(list->columnWidth(0), split);
    QTreeWidgetItem* name = Row(0, "  Variable name");
    ASSERT_NE(name, nullptr);
    const auto typeScore = [&] {
        list->setCurrentItem(list->topLevelItem(0));
        list->setCurrentItem(name);
        auto* popup = qobject_cast<ui::InplaceEditDlg*>(window->Editor(0));
        EXPECT_NE(popup, nullptr);
        if (!popup) return;
        popup->Edit()->setText("score");
        emit popup->Edit()->textEdited("score");
    };
    typeScore();
    window->resize(window->width() + 100, window->height());
    QApplication::processEvents();
    const int wider = (window->frameGeometry().width() - 42) / 2 + 8;
    ASSERT_NE(wider, split);
    for (int page = 0; page < 4; ++page) {
        EXPECT_EQ(window->Split(page), wider) << page;
        EXPECT_EQ(window->List(page)->columnWidth(0), wider) << page;
    }
    EXPECT_EQ(window->Editor(0), nullptr) << "the editor went with the resize";
    window->Tabs()->setCurrentIndex(1);
    window->Tabs()->setCurrentIndex(0);
    EXPECT_EQ(field->m_strVariableName, "") << "the value typed before the resize reaches no shape";

    // A value being typed; a press on the splitter drops it and keeps the row current.
    typeScore();
    const int y = list->visualItemRect(name).center().y();
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, QPoint(wider + 4, y));
    EXPECT_EQ(window->Editor(0), nullptr);
    EXPECT_EQ(list->currentItem(), name);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, QPoint(wider + 30, y));
    EXPECT_EQ(window->Split(0), wider + 30);
    EXPECT_EQ(list->columnWidth(0), wider + 30);
    window->Tabs()->setCurrentIndex(1);
    EXPECT_EQ(field->m_strVariableName, "") << "the dropped value reaches no shape";

    // Away from the splitter a press selects as usual, and the splitter stays.
    window->Tabs()->setCurrentIndex(0);
    QTreeWidgetItem* first = list->topLevelItem(1);
    const int y1 = list->visualItemRect(first).center().y();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(wider + 60, y1));
    EXPECT_EQ(list->currentItem(), first);
    EXPECT_EQ(window->Split(0), wider + 30);
}

TEST_F(PropertiesWindowTest, ARefreshKeepsTheTopRowOfTheList) {
    AddTextField(*doc, 0, true);
    Open();
    QTreeWidget* list = window->List(0);
    window->resize(window->width(), 160);
    QApplication::processEvents();
    ASSERT_GT(list->verticalScrollBar()->maximum(), 0) << "the list needs to scroll";
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    const int top = list->indexOfTopLevelItem(list->itemAt(QPoint(4, 4)));
    ASSERT_GT(top, 0);
    Manager().RequestRefresh();
    m_host.FireAllTimers();
    EXPECT_EQ(list->indexOfTopLevelItem(list->itemAt(QPoint(4, 4))), top);
}

TEST_F(PropertiesWindowTest, CollapseHelpAndTheSavedSize) {
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("glim-props-" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(store);
    platform::AppProfile profile("Glim", "Test", platform::RegistryStore(store));
    AddTextField(*doc, 0, true);
    Open();
    window->SetProfile(&profile);

    // Collapsing puts the restore tab at the panel's top right; its button brings the panel back
    // with its right edge and top on the tab's.
    window->move(300, 100);
    const QRect panel = window->frameGeometry();
    window->CollapseButton()->click();
    EXPECT_FALSE(window->isVisible());
    QWidget* tab = window->RestoreTab();
    EXPECT_EQ(tab->windowTitle(), "Properties");
    ASSERT_TRUE(tab->isVisible());
    EXPECT_EQ(tab->frameGeometry().right(), panel.right());
    EXPECT_EQ(tab->frameGeometry().top(), panel.top());
    EXPECT_TRUE(session.IsCommandChecked(editor::cmd::ID_VIEW_PROPERTIES));
    tab->findChild<QPushButton*>()->click();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(tab->isVisible());
    EXPECT_EQ(window->frameGeometry().right(), tab->frameGeometry().right());
    // The tab's close box asks the main window to close the panel, which its close command does.
    window->CollapseButton()->click();
    m_host.ClearRecords();
    tab->close();
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{editor::cmd::ID_CLOSE_PROPERTIES});
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_CLOSE_PROPERTIES));
    EXPECT_FALSE(Manager().IsShown());
    EXPECT_FALSE(tab->isVisible());

    // The help button opens the panel's page.
    std::vector<std::string> topics;
    FakeHelpWindows help(controller);
    help.helpTopic = [&](const std::string& topic) { topics.push_back(topic); };
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_VIEW_PROPERTIES));
    window->HelpButton()->click();
    EXPECT_EQ(topics, std::vector<std::string>{"Context Help\\dynamictextprop.htm"});

    // A size the user gives the panel is kept for the next run, whatever the panel's kind.
    window->resize(333, 444);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_VIEW_PROPERTIES));
    EXPECT_EQ(profile.GetProfileInt("148", "CX", 0), 333);
    EXPECT_EQ(profile.GetProfileInt("148", "CY", 0), 444);
    // A restart: a new window, the same profile.
    window.reset();
    window = std::make_unique<ui::PropertiesWindow>(Manager(), app, nullptr);
    window->SetProfile(&profile);
    doc->GetKeyFrame(0)->GetShape(0)->Deselect();
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_VIEW_PROPERTIES));
    EXPECT_EQ(window->size(), QSize(333, 444));
    window.reset();
    std::filesystem::remove(store);
    // The store's lock file stays beside it for other processes; the test's own goes too.
    std::filesystem::remove(store.string() + ".lock");
}

// A movie clip's Effects page reaches the effect dialogs: the Blend mode row's button opens the
// Blend Mode chooser on the clip, as the Filters row opens Filter Effects.
TEST_F(PropertiesWindowTest, TheEffectsPageRowsOfAClipOpenTheirDialogs) {
    auto owned = std::make_unique<CShapeSprite>("clip");
    owned->CreateNestedMovie(doc.get());
    CShapeSprite* clip = owned.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CSpriteByFrame>(clip);
    state->Select();
    doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());
    Open();
    std::vector<std::pair<int, CShapeParent*>> opened;
    FakeEffectDialogs effects(controller.Commands().Effects());
    effects.opened = [&](int command, CShapeParent& shape) { opened.emplace_back(command, &shape); };
    constexpr int kEffectsPage = 2;
    struct Case {
        const char* label;
        int command;
    };
    for (const Case& c :
         {Case{"  Blend mode", editor::cmd::ID_EFFECT_BLEND_MODE}, Case{"  Filters", editor::cmd::ID_EFFECT_FILTERS}}) {
        SCOPED_TRACE(c.label);
        QTreeWidgetItem* row = Row(kEffectsPage, c.label);
        ASSERT_NE(row, nullptr);
        QTreeWidget* list = window->List(kEffectsPage);
        window->findChild<QTabWidget*>()->setCurrentIndex(kEffectsPage);
        list->setCurrentItem(row);
        auto* button = qobject_cast<QAbstractButton*>(window->Editor(kEffectsPage));
        ASSERT_NE(button, nullptr);
        // The "..." keeps to the right end of the value cell; the value stays readable.
        list->doItemsLayout();
        const QRect line = list->visualItemRect(row);
        const int cellRight = list->header()->sectionViewportPosition(1) + list->header()->sectionSize(1) - 1;
        EXPECT_EQ(QRect(button->mapTo(list->viewport(), QPoint(0, 0)), button->size()),
                  QRect(cellRight - 15, line.top(), 16, line.height()));
        opened.clear();
        button->click();
        m_host.FireAllTimers();
        using Opened = std::vector<std::pair<int, CShapeParent*>>;
        EXPECT_EQ(opened, (Opened{{c.command, clip}}));
    }
}

// The movie-clip panel shows "Symbol" and "Frames" above its lists, with their tips; "Symbol"
// starts pushed, and "Frames" latches and takes the user into the clip's frames (704).
TEST_F(PropertiesWindowTest, TheClipPanelsFramesButtonLatchesAndEntersTheClip) {
    auto owned = std::make_unique<CShapeSprite>("clip");
    owned->CreateNestedMovie(doc.get());
    CShapeSprite* clip = owned.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CSpriteByFrame>(clip);
    state->Select();
    doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get());
    Open();
    QPushButton* symbol = window->PanelButton(1485);
    QPushButton* frames = window->PanelButton(1490);
    ASSERT_NE(symbol, nullptr);
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(symbol->text(), "Symbol");
    EXPECT_EQ(frames->text(), "Frames");
    EXPECT_EQ(symbol->toolTip(), "Properties of movie clip symbol");
    EXPECT_EQ(frames->toolTip(), "Frames defining the movie clip");
    EXPECT_TRUE(symbol->isChecked());
    EXPECT_FALSE(frames->isChecked());
    EXPECT_EQ(window->PanelButton(1320), nullptr);

    ASSERT_TRUE(controller.IsMainMovieCurrent());
    frames->click();
    EXPECT_TRUE(frames->isChecked());
    EXPECT_FALSE(symbol->isChecked());
    EXPECT_FALSE(controller.IsMainMovieCurrent());
    EXPECT_EQ(doc->GetCurrentMovie(), clip->GetMovie());
}

TEST_F(PropertiesWindowTest, TheMainWindowsKeysWorkInThePanel) {
    AddTextField(*doc, 0, true);
    QWidget main;
    auto* closePanel = new QAction(&main);
    closePanel->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3));
    int triggered = 0;
    QObject::connect(closePanel, &QAction::triggered, [&] { ++triggered; });
    main.addAction(closePanel);
    Open();
    window->ShareKeys(main);
    EXPECT_TRUE(window->actions().contains(closePanel));
    EXPECT_TRUE(window->RestoreTab()->actions().contains(closePanel));

    // The pane key map first, for keys no control of the panel took: Alt+R let go posts Rotate,
    // Up let go Bring Forward; a plain R nothing.
    const auto pressAndRelease = [](QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(target, &release);
    };
    m_host.ClearRecords();
    pressAndRelease(window.get(), Qt::Key_R, Qt::AltModifier);
    pressAndRelease(window.get(), Qt::Key_Up, Qt::NoModifier);
    pressAndRelease(window.get(), Qt::Key_R, Qt::NoModifier);
    EXPECT_EQ(m_host.PostedCommands(), (std::vector<int>{4148, 602}));
    // The list takes the arrows that move through its rows, and an edit field its Enter.
    m_host.ClearRecords();
    pressAndRelease(window->List(0), Qt::Key_Down, Qt::NoModifier);
    QTreeWidgetItem* name = Row(0, "  Variable name");
    ASSERT_NE(name, nullptr);
    window->List(0)->setCurrentItem(name);
    auto* popup = qobject_cast<ui::InplaceEditDlg*>(window->Editor(0));
    ASSERT_NE(popup, nullptr);
    QLineEdit* edit = popup->Edit();
    pressAndRelease(edit, Qt::Key_Return, Qt::NoModifier);
    EXPECT_TRUE(m_host.PostedCommands().empty());
    EXPECT_EQ(ui::PaneKeyOf(Qt::Key_Return, false, false).data, 0x001C0001u);
    EXPECT_EQ(ui::PaneKeyOf(Qt::Key_T, true, true).data, 0xE0140001u);
}

}  // namespace
}  // namespace glim::test
