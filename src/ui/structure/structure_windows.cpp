/*
 * Puts each structure pane into a tool window and keeps the windows in step with the panes.
 * Commands enter through StructureWindows::Execute, which runs them on the panes and then makes,
 * reloads or disposes of windows to match; the symbol library has its own way of opening and
 * closing. Input in a window travels from the tree view through onInput to AfterInput, which
 * queues a refresh and holds it back while a label is edited. A closed window reports itself, and
 * its pane is closed from the event loop, after the close event has ended. The windows read what
 * they show from the panes on each Reload.
 */
#include "ui/structure/structure_windows.h"
#include "ui/widgets/clear_of_bars.h"

#include "base/host/host.h"
#include "base/settings/program_settings.h"
#include "editor/context/editor_context.h"
#include "editor/palettes/tool_palettes.h"
#include "editor/panes/frame_tree.h"
#include "editor/state/window_preview.h"
#include "editor/structure/scenes_panel.h"
#include "editor/structure/structure_panes.h"
#include "editor/structure/tree_ctrl.h"
#include "editor/structure/tree_paint.h"
#include "editor/table/command_ids.h"
#include "editor/table/control_ids.h"
#include "ui/structure/symbol_library_window.h"

#include <algorithm>

#include <QApplication>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace glim::ui {

namespace es = editor::structure;

namespace {

// The pictures of the List of Shapes' buttons, by command.
std::optional<StripPicture> ShapeListPicture(int command) {
    switch (command) {
        case editor::cmd::ID_BRING_FORWARD:
            return StripPicture::MoveUp;
        case editor::cmd::ID_SEND_BACKWARD:
            return StripPicture::MoveDown;
        case editor::cmd::ID_CUT_SHAPES:
            return StripPicture::Cut;
        case editor::cmd::ID_COPY_SHAPES:
            return StripPicture::Copy;
        case editor::cmd::ID_PASTE_SHAPES:
            return StripPicture::Paste;
        case editor::cmd::ID_PASTE_SHAPES_TO_FILE:
            return StripPicture::ToFile;
        case editor::cmd::ID_DELETE_SHAPES:
            return StripPicture::DeleteShapes;
        case editor::cmd::ID_LOCK_SHAPES:
            return StripPicture::Lock;
        case editor::cmd::ID_LOCK_ALL_SHAPES:
            return StripPicture::LockAll;
        default:
            // A button without a picture keeps its short text.
            return std::nullopt;
    }
}

// The pictures of the List of Key Frames' buttons, by control.
std::optional<StripPicture> KeyFrameListPicture(int control) {
    switch (control) {
        case editor::ctl::ID_KEY_FRAMES_UP:
            return StripPicture::MoveUp;
        case editor::ctl::ID_KEY_FRAMES_DOWN:
            return StripPicture::MoveDown;
        case editor::ctl::ID_KEY_FRAMES_CUT:
            return StripPicture::Cut;
        case editor::ctl::ID_KEY_FRAMES_COPY:
            return StripPicture::Copy;
        case editor::ctl::ID_KEY_FRAMES_PASTE:
            return StripPicture::Paste;
        case editor::ctl::ID_KEY_FRAMES_TO_FILE:
            return StripPicture::ToFile;
        case editor::ctl::ID_KEY_FRAMES_DELETE:
            return StripPicture::Delete;
        case editor::ctl::ID_KEY_FRAMES_REVERSE:
            return StripPicture::Reverse;
        case es::kKeyFrameTweenButton:
            return StripPicture::FrameDuration;
        default:
            return std::nullopt;
    }
}

}  // namespace

// ---- the pane windows

// ---- the collapsed panes

PaneTitleBar::PaneTitleBar(QWidget& window, const char* pane, QWidget* parent)
    : PaneCompanion(parent), m_Window(window), m_nCloseCommand(editor::palettes::PaneCloseCommand(pane)) {
    setObjectName("PaneTitleBar");
    m_pLabel = new QLabel(this);
    // The label goes in front of whatever the companion's row already holds.
    if (auto* row = qobject_cast<QHBoxLayout*>(layout())) row->insertWidget(0, m_pLabel);
    setFixedSize(160, 22);
    setAutoFillBackground(true);
    onExpand = [this] { Restore(); };
    // The main window closes the pane (and the bar with it) through the pane's close command.
    onClose = [this] {
        // A pane name without a close command gives 0, and then nothing is posted.
        if (m_nCloseCommand) platform::GetHost().PostCommand(m_nCloseCommand);
    };
    if (parent) ShareKeys(*parent);
    // The bar starts hidden and is shown by Collapse().
    hide();
}

// The bar is a child of the main window, not of the pane's window, so it would outlive the pane
// without this connection. The caller gets a pointer it does not own.
PaneTitleBar* AttachCompanion(QWidget& window, const char* pane, QWidget* mainWindow) {
    auto* companion = new PaneTitleBar(window, pane, mainWindow);
    QObject::connect(&window, &QObject::destroyed, companion, &QObject::deleteLater);
    return companion;
}

void PaneTitleBar::Collapse() {
    const QRect rect = m_Window.frameGeometry();
    m_Window.hide();
    m_pLabel->setText(m_Window.windowTitle());
    setWindowTitle(m_Window.windowTitle());
    // This is a first estimate, made before the bar has its window frame: a pane at x 100 and 300
    // wide puts a bar of 160 at x 240.
    move(rect.x() + rect.width() - frameGeometry().width(), rect.y());
    show();
    // The frame is known once the bar is shown: right edges and tops meet exactly.
    const QRect frame = frameGeometry();
    // Corrects the estimate by the difference between the two frames: if the pane's right edge is
    // 399 and the bar's came out at 407, the bar moves 8 pixels to the left.
    move(pos() + QPoint(rect.right() - frame.right(), rect.top() - frame.top()));
}

void PaneTitleBar::Restore() {
    // The pane comes back where the bar stands now: right edges and tops together.
    const auto rectOf = [](const QRect& r) {
        // QRect::right() is the last pixel inside, while the right and bottom built here lie one
        // past it: left 100 and width 160 give 260, not 259.
        return RectI{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    };
    const QRect pane = m_Window.frameGeometry();
    const RectI to = editor::palettes::ExpandedPaneRect(rectOf(frameGeometry()), rectOf(pane));
    hide();
    // The target is a frame position, so the window is moved by the difference between target and
    // present frame instead of being set to it directly.
    m_Window.move(m_Window.pos() + QPoint(to.left - pane.left(), to.top - pane.top()));
    m_Window.show();
    m_Window.raise();
}

void PaneTitleBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) Restore();
}

// ---- the pane windows

StructurePaneWindow::StructurePaneWindow(const char* title, const char* companion, es::StructurePanes& panes,
                                         QWidget* parent)
    : QWidget(parent, Qt::Tool), m_Panes(panes) {
    setWindowTitle(title);
    auto* layout = new QHBoxLayout(this);
    m_pView = new StructureTreeView(this);
    // The stretch gives the tree all the extra width; the button column keeps its own.
    layout->addWidget(m_pView, 1);
    auto* column = new QVBoxLayout;
    layout->addLayout(column);
    m_pButtonColumn = column;
    // The window's onInput is looked up when input happens, so it can be set after construction. A
    // subclass that replaces this handler has to call onInput itself, or the refresh after input
    // is lost.
    m_pView->onInput = [this] {
        if (onInput) onInput();
    };
    // The collapse button heads the column.
    m_pTitleBar = new PaneTitleBar(*this, companion, parent);
    m_pCollapse = new QToolButton(this);
    m_pCollapse->setText(QStringLiteral("_"));
    m_pCollapse->setToolTip(QStringLiteral("Collapse to Title Bar"));
    SetStripPicture(m_pCollapse, StripPicture::Collapse);
    column->addWidget(m_pCollapse);
    // The bar is asked for at the click and takes the window's title and place at that moment.
    connect(m_pCollapse, &QToolButton::clicked, this, [this] { m_pTitleBar->Collapse(); });
}

// The bar's parent is the main window, so it does not go with this window's children and is
// deleted by hand.
StructurePaneWindow::~StructurePaneWindow() { delete m_pTitleBar; }

// Gives null for an id that has no button in this window.
QToolButton* StructurePaneWindow::Button(int id) const {
    auto it = m_Buttons.find(id);
    return it == m_Buttons.end() ? nullptr : it->second;
}

void StructurePaneWindow::AddButtons(const std::vector<ButtonDef>& defs, std::function<void(int)> run) {
    for (const ButtonDef& d : defs) {
        auto* b = new QToolButton(this);
        b->setText(QString::fromUtf8(d.text));
        b->setToolTip(QString::fromUtf8(d.tip));
        if (d.picture) SetStripPicture(b, *d.picture);
        m_pButtonColumn->addWidget(b);
        m_Buttons[d.id] = b;
        // The handler keeps its own copies of the id and of run, because the definitions may be
        // temporaries that are gone when the button is clicked.
        const int id = d.id;
        connect(b, &QToolButton::clicked, this, [this, id, run] {
            // The command runs first, then the owner hears of the input, and Reload comes last so
            // that rows and buttons show the result. Reload also puts right a checkable button,
            // which has toggled itself by the click.
            run(id);
            if (onInput) onInput();
            Reload();
        });
    }
    // Called after the last button, the stretch pushes the column to the top.
    static_cast<QVBoxLayout*>(m_pButtonColumn)->addStretch(1);
}

void StructurePaneWindow::ShowTree(es::CTreeCtrlEx& tree, es::RenameHost* renames) {
    // The model is made once and stays on the tree of the first call; later calls just reload it.
    // A window must therefore pass the same tree each time.
    if (!m_pModel) {
        m_pModel = new StructureTreeModel(tree, renames, this);
        m_pView->SetTreeModel(m_pModel);
    }
    // The reset loses the expanded rows, so the expansion is put back after it and not before.
    m_pModel->Reload();
    m_pView->ShowExpansion();
}

void StructurePaneWindow::closeEvent(QCloseEvent* event) {
    // Accepting the event hides the window but does not delete it. That happens when SyncWindows
    // finds the pane closed.
    event->accept();
    if (onClosed) onClosed();
}

// ---- the Movie Overview

MovieOverviewWindow::MovieOverviewWindow(es::StructurePanes& panes, QWidget* parent)
    : StructurePaneWindow("Movie Overview", "Movie Overview", panes, parent) {
    AddButtons({{editor::cmd::ID_OVERVIEW_PROPERTIES, "edit", "Show Properties of Selected Item"},
                {editor::cmd::ID_VIEW_ALL_ACTIONS, "act", "View All Actions"},
                {editor::cmd::ID_VIEW_ALL_SOUNDS, "sou", "View All Sounds"},
                {editor::cmd::ID_DISPLAY_ALL_CLIPS, "all", "Display All Movie Clips"},
                {editor::cmd::ID_OVERVIEW_HELP, "help", "Help", StripPicture::Help}},
               [this](int id) {
                   // The overview is fetched at each click rather than kept, since it can be null.
                   if (m_Panes.Overview()) m_Panes.Overview()->OnCommand(id);
               });
    for (int id :
         {editor::cmd::ID_VIEW_ALL_ACTIONS, editor::cmd::ID_VIEW_ALL_SOUNDS, editor::cmd::ID_DISPLAY_ALL_CLIPS})
        m_Buttons[id]->setCheckable(true);
    TreeView()->onContextMenu = [this](int h, QPoint global) {
        es::MovieOverview* overview = m_Panes.Overview();
        // The overview picks the menu for the row under the mouse, and 0 means there is none to
        // show.
        const int menuId = overview ? overview->OpenContextMenu(h) : 0;
        if (!menuId) return;
        QMenu menu(this);
        for (const es::OverviewMenuItem& item : es::OverviewMenuItems(menuId)) {
            QAction* action = menu.addAction(QString::fromUtf8(item.text));
            action->setData(item.id);
            const bool popupCommand =
                item.id == editor::cmd::ID_POPUP_PROPERTIES || item.id == editor::cmd::ID_POPUP_RENAME;
            // Entries with id 0 cannot be chosen. Properties and Rename of this popup are offered
            // without asking IsCommandEnabled; the others depend on its answer.
            action->setEnabled(item.id != 0 && (popupCommand || overview->IsCommandEnabled(item.id)));
        }
        QAction* chosen = menu.exec(global);
        // The menu runs its own event loop, in which the pane may close, so the overview is
        // fetched again instead of using the pointer from above.
        if (chosen && m_Panes.Overview()) m_Panes.Overview()->OnCommand(chosen->data().toInt());
        Reload();
    };
    resize(320, 420);
    Reload();
}

void MovieOverviewWindow::Reload() {
    es::MovieOverview* overview = m_Panes.Overview();
    if (!overview) return;
    // The panes are passed as the rename host, which is what lets labels be edited here. The other
    // lists pass null.
    ShowTree(overview->Tree(), &m_Panes);
    // The view switches show pressed while on.
    m_Buttons[editor::cmd::ID_VIEW_ALL_ACTIONS]->setChecked(overview->ViewAllActions());
    // setChecked() does not raise clicked, so showing the state does not run the command again.
    m_Buttons[editor::cmd::ID_VIEW_ALL_SOUNDS]->setChecked(overview->ViewAllSounds());
    m_Buttons[editor::cmd::ID_DISPLAY_ALL_CLIPS]->setChecked(overview->DisplayAllClips());
}

void MovieOverviewWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moves made before the window is shown are placement by the program, not by the user, and are
    // not reported.
    if (es::MovieOverview* overview = m_Panes.Overview(); overview && isVisible()) overview->OnMoved(x(), y());
}

// ---- the Scenes panel

ScenesPanelWindow::ScenesPanelWindow(es::StructurePanes& panes, QWidget* parent)
    : StructurePaneWindow("Scenes", "List of Scenes", panes, parent) {
    AddButtons({{es::kSceneAdd, "add", "Add Scene"},
                {es::kSceneUp, "Up", "Move Up"},
                {es::kSceneDown, "Down", "Move Down"},
                {es::kSceneCut, "Cut", "Cut"},
                {es::kSceneCopy, "Copy", "Copy"},
                {es::kScenePaste, "Paste", "Paste before Selection"},
                {es::kSceneDelete, "Delete", "Delete"},
                {es::kScenePlay, "play", "Play Scene"}},
               [this](int id) { m_Panes.Scenes().RunButton(id); });
    // setItemDelegate() does not take ownership, so the view is made the delegate's parent and
    // deletes it.
    TreeView()->setItemDelegate(new FrameMarkerDelegate(TreeView()));
    // Takes the place of the base class's handler: which buttons are enabled is asked again at
    // each input, and the owner is told afterwards.
    TreeView()->onInput = [this] {
        for (auto& [id, b] : m_Buttons) b->setEnabled(m_Panes.Scenes().IsButtonEnabled(id));
        if (onInput) onInput();
    };
    resize(260, 300);
    Reload();
}

void ScenesPanelWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible()) es::StoreScenesPanelPlace(m_Panes.Frame().App(), x(), y());
}

void ScenesPanelWindow::Reload() {
    es::CTreeCtrlEx* tree = m_Panes.Scenes().Tree();
    // With no tree there is nothing to show, and the window keeps its last contents until it is
    // disposed of.
    if (!tree) return;
    // Without a rename host the scene labels cannot be edited in the tree.
    ShowTree(*tree, nullptr);
    for (auto& [id, b] : m_Buttons) b->setEnabled(m_Panes.Scenes().IsButtonEnabled(id));
}

// ---- the List of Shapes

ShapeListWindow::ShapeListWindow(es::StructurePanes& panes, QWidget* parent)
    : StructurePaneWindow("Shapes", "List of Shapes", panes, parent) {
    std::vector<ButtonDef> defs;
    // The buttons come from the pane's own table, in its order; only the pictures are added here.
    for (const es::ShapeListButton& b : es::kShapeListButtons)
        defs.push_back({b.id, b.text, b.tip, ShapeListPicture(b.id)});
    AddButtons(defs, [this](int id) { m_Panes.ShapeList().RunButton(id); });
    TreeView()->setItemDelegate(new ShapeMarksDelegate(TreeView()));
    TreeView()->onInput = [this] {
        UpdateButtons();
        if (onInput) onInput();
    };
    // A double click shows the shape's properties.
    TreeView()->onDoubleClick = [this] {
        // The pane is given no row. The view has handled the press before this call, so the pane
        // can work from its own selection.
        m_Panes.ShapeList().OnDoubleClick();
        if (onInput) onInput();
    };
    resize(240, 320);
    Reload();
}

void ShapeListWindow::UpdateButtons() {
    // Touches the buttons but not the model, so it can run in the middle of the tree's mouse and
    // key handling.
    for (auto& [id, b] : m_Buttons) b->setEnabled(m_Panes.ShapeList().IsButtonEnabled(id));
}

void ShapeListWindow::Reload() {
    es::CTreeCtrlEx* tree = m_Panes.ShapeList().Tree();
    if (!tree) return;
    ShowTree(*tree, nullptr);
    UpdateButtons();
}

void ShapeListWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Kept as the window's client corner under a caption of 24 pixels.
    if (isVisible()) {
        // Place() adds the 24 pixels back when the window opens: a window at y 124 is kept as 100
        // and comes back at 124.
        m_Panes.Frame().App().m_nXShapesDlg = x();
        m_Panes.Frame().App().m_nYShapesDlg = y() - 24;
    }
}

// ---- the List of Key Frames

namespace {

// A row's label as drawn: its left and top, its height, and the right edge of its text.
struct LabelBox {
    int right, top, height;
};
// Measures where a row's text ends, so that a mark can be drawn behind it. initStyleOption is
// protected, so each delegate hands over a pointer to it, taken through its own class.
LabelBox LabelOf(const QStyledItemDelegate& delegate, const QStyleOptionViewItem& option, const QModelIndex& index,
                 void (QStyledItemDelegate::*init)(QStyleOptionViewItem*, const QModelIndex&) const) {
    QStyleOptionViewItem opt = option;
    (delegate.*init)(&opt, index);
    const QWidget* widget = option.widget;
    // An option without a widget is measured in the application's style.
    QStyle* style = widget ? widget->style() : QApplication::style();
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    // The right edge follows the text and not the cell: text starting at 40 and 60 wide ends at
    // 104, with 4 pixels of room.
    return {text.left() + opt.fontMetrics.horizontalAdvance(opt.text) + 4, text.top(), text.height()};
}

}  // namespace

void FrameMarkerDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The row is painted as usual first, and the marker goes on top.
    QStyledItemDelegate::paint(painter, option, index);
    const auto* model = qobject_cast<const StructureTreeModel*>(index.model());
    const auto* tree = model ? dynamic_cast<const es::FrameTreeCtrl*>(&model->Tree()) : nullptr;
    // One row at most carries the marker, and trees that are not frame trees carry none.
    if (!tree || tree->MarkerRow() != model->HandleOf(index)) return;
    const LabelBox label = LabelOf(*this, option, index, &FrameMarkerDelegate::initStyleOption);
    const QRect r = MarkerRect(label.right, label.top, label.height);
    // The view uses the same painter for the rows that follow, so pen and brush must be put back.
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor::fromRgb(kFrameMarkerRgb));
    // The triangle points left, towards the label: its tip lies halfway down the left edge and its
    // base along the right one.
    const QPoint triangle[3] = {{r.left(), r.top() + r.height() / 2}, {r.right(), r.top()}, {r.right(), r.bottom()}};
    painter->drawPolygon(triangle, 3);
    painter->restore();
}

QRect FrameMarkerDelegate::MarkerRect(int labelRight, int labelTop, int labelHeight) {
    constexpr int kWidth = 10;
    constexpr int kHeight = 11;
    // The marker leaves a gap of 2 pixels: a label ending at 104 puts it at 106 to 115.
    return QRect(labelRight + 2, editor::panes::MarkerTop(labelTop, labelHeight, kHeight), kWidth, kHeight);
}

void ShapeMarksDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyledItemDelegate::paint(painter, option, index);
    const auto* model = qobject_cast<const StructureTreeModel*>(index.model());
    if (!model) return;
    const LabelBox label = LabelOf(*this, option, index, &ShapeMarksDelegate::initStyleOption);
    // The pane decides which marks a row has and where each one goes; the code below just draws
    // them.
    const auto marks = es::ShapeListMarks(model->Tree(), model->HandleOf(index), label.right, label.top, label.height,
                                          kMarkSize, kIconHeight);
    if (marks.empty()) return;
    painter->save();
    // The straight shapes stay crisp without smoothing. The dot switches it on for itself and off
    // again, so that the marks after it are not blurred.
    painter->setRenderHint(QPainter::Antialiasing, false);
    const QColor ink(0x30, 0x30, 0x30);
    for (const es::TreeIconPlace& m : marks) {
        const QRect icon(m.x, m.y, kIconWidth, kIconHeight);
        switch (m.icon) {
            case es::TreeIcon::Selected:
                // A blue dot ringed in white, so that it shows on a highlighted row too.
                painter->setRenderHint(QPainter::Antialiasing, true);
                painter->setPen(QPen(Qt::white, 1));
                painter->setBrush(QColor::fromRgb(kSelectionMarkRgb));
                // The half pixel shift and the size less one make room for the ring's own width,
                // so that ring and dot together fill exactly the square of kMarkSize.
                painter->drawEllipse(QRectF(m.x + 0.5, m.y + 0.5, kMarkSize - 1, kMarkSize - 1));
                painter->setRenderHint(QPainter::Antialiasing, false);
                break;
            case es::TreeIcon::Masked:
                // A small grey square.
                painter->setPen(Qt::NoPen);
                painter->setBrush(QColor(0x90, 0x90, 0x90));
                // Without a pen the fill covers just the rectangle.
                painter->drawRect(icon.adjusted(1, 2, -1, -1));
                break;
            case es::TreeIcon::Mask:
                // A hollow frame.
                painter->setPen(QPen(ink, 1));
                painter->setBrush(Qt::NoBrush);
                // The pen adds one pixel to the right and the bottom, so one more is taken off
                // there. The frame then covers the same area as the grey square.
                painter->drawRect(icon.adjusted(1, 2, -2, -2));
                break;
            case es::TreeIcon::Lock:
                // A padlock: the shackle over a gold body.
                painter->setPen(QPen(ink, 1));
                painter->setBrush(Qt::NoBrush);
                // The shackle reaches down into the body, which is drawn after it and hides its
                // lower end.
                painter->drawRect(QRect(m.x + 3, m.y, 3, 5));
                painter->setBrush(QColor::fromRgb(kPadlockRgb));
                painter->drawRect(QRect(m.x + 1, m.y + 4, 7, 6));
                break;
        }
    }
    painter->restore();
}

KeyFramesWindow::KeyFramesWindow(es::StructurePanes& panes, QWidget* parent)
    : StructurePaneWindow(es::kKeyFrameListTitle, "List of Key Frames", panes, parent) {
    std::vector<ButtonDef> defs;
    for (const es::KeyFrameListButton& b : es::kKeyFrameListButtons)
        defs.push_back({b.id, b.text, b.tip, KeyFrameListPicture(b.id)});
    AddButtons(defs, [this](int id) { m_Panes.KeyFrameList().RunButton(id); });
    TreeView()->setItemDelegate(new FrameMarkerDelegate(TreeView()));
    TreeView()->onInput = [this] {
        UpdateButtons();
        if (onInput) onInput();
    };
    // The row is not needed: the press has already brought the selection up to date, and the
    // entries act on that.
    TreeView()->onContextMenu = [this](int, QPoint global) {
        QMenu menu(this);
        for (const es::KeyFrameListPopupItem& item : es::kKeyFrameListPopup) {
            QAction* action = menu.addAction(QString::fromUtf8(item.text));
            action->setData(item.id);
            action->setEnabled(m_Panes.KeyFrameList().IsButtonEnabled(item.id));
        }
        // A set onPopup takes over the filled menu, and nothing is run from here. The menu lives
        // on this function's stack, so the receiver must not keep it after returning.
        if (onPopup) {
            onPopup(menu);
            return;
        }
        if (QAction* chosen = menu.exec(global)) {
            // The entries share their ids with the buttons, so a choice runs the same way as a
            // click.
            m_Panes.KeyFrameList().RunButton(chosen->data().toInt());
            if (onInput) onInput();
        }
    };
    // Asked once, while the window is built; a window made without the box never gets one, and
    // Reload skips it.
    if (m_Panes.KeyFrameList().ShowsScenes()) {
        // The scenes box heads the tree.
        m_pScenes = new QComboBox(this);
        m_pScenes->setToolTip(QStringLiteral("Scenes"));
        auto* row = static_cast<QHBoxLayout*>(layout());
        // The tree moves from the row into a new column under the box. Inserting that column at 0
        // keeps it left of the buttons.
        row->removeWidget(TreeView());
        auto* column = new QVBoxLayout;
        column->addWidget(m_pScenes);
        column->addWidget(TreeView(), 1);
        row->insertLayout(0, column, 1);
        // activated is raised by the user's choice and not by setCurrentIndex(), so filling the
        // box in Reload does not choose a scene.
        connect(m_pScenes, &QComboBox::activated, this, [this](int index) {
            m_Panes.ChooseKeyFrameScene(index);
            if (onInput) onInput();
        });
    }
    setStatusTip(QString::fromUtf8(es::kKeyFrameListStatus));
    resize(200, 320);
    Reload();
}

void KeyFramesWindow::UpdateButtons() {
    for (auto& [id, b] : m_Buttons) b->setEnabled(m_Panes.KeyFrameList().IsButtonEnabled(id));
}

void KeyFramesWindow::Reload() {
    es::FrameTreeCtrl* tree = m_Panes.KeyFrameList().Tree();
    if (!tree) return;
    ShowTree(*tree, nullptr);
    UpdateButtons();
    if (m_pScenes) {
        // Clearing and refilling changes the current entry several times, and the blocker keeps
        // those passing states from being signalled.
        const QSignalBlocker block(m_pScenes);
        m_pScenes->clear();
        for (const std::string& name : m_Panes.KeyFrameList().SceneNames())
            m_pScenes->addItem(QString::fromStdString(name));
        m_pScenes->setCurrentIndex(m_Panes.KeyFrameList().CurrentScene());
    }
    TreeView()->viewport()->update();
}

void KeyFramesWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (isVisible()) es::StoreKeyFrameListPlace(m_Panes.Frame().App(), x(), y());
}

// ---- the main window's structure panes

StructureWindows::StructureWindows(editor::EditorContext& frame, QWidget* mainWindow)
    : QObject(mainWindow),
      m_Frame(frame),
      m_pMainWindow(mainWindow),
      m_pPanes(std::make_unique<es::StructurePanes>(frame)) {
    // Panes opened, closed or emptied by the main frame (a preview, a layout change) bring
    // their windows along.
    m_pPanes->window = this;
    // Makes this object the one that is asked whether the symbol library is open, and told to open
    // it.
    m_Frame.Panes().SetPaneSeam(editor::PaneWindow::SymbolLibrary, this);
}

// The library counts as open for as long as its window exists.
bool StructureWindows::IsPaneOpen() const { return m_pLibrary != nullptr; }

int StructureWindows::OpenCommand() const { return editor::cmd::ID_VIEW_SYMBOL_LIBRARY; }

void StructureWindows::OpenPane() {
    if (m_pPanes->LibraryPane().CanToggle()) OpenSymbolLibrary();
}

StructureWindows::~StructureWindows() {
    // Both hooks are taken off first, so that the panes cannot call back into an object being
    // destroyed. The windows then go by hand: they are children of the main window and refer to
    // m_pPanes, which is still alive here and goes with the members afterwards.
    m_pPanes->window = nullptr;
    m_Frame.Panes().SetPaneSeam(editor::PaneWindow::SymbolLibrary, nullptr);
    delete m_pLibrary.data();
    delete m_pOverview.data();
    delete m_pScenes.data();
    delete m_pShapes.data();
    delete m_pKeyFrames.data();
}

const std::vector<int>& StructureWindows::CommandIds() {
    static const std::vector<int> ids{
        editor::cmd::ID_VIEW_MOVIE_OVERVIEW, editor::cmd::ID_VIEW_SCENE_LIST,      editor::cmd::ID_VIEW_SHAPE_LIST,
        editor::cmd::ID_CLOSE_SHAPE_LIST,    editor::cmd::ID_VIEW_KEYFRAME_LIST,   editor::cmd::ID_CLOSE_KEY_FRAME_LIST,
        editor::cmd::ID_VIEW_SYMBOL_LIBRARY, editor::cmd::ID_CLOSE_SYMBOL_LIBRARY, es::kCloseScenesPanel,
        editor::cmd::ID_CLOSE_OVERVIEW};
    return ids;
}

bool StructureWindows::IsEnabled(int commandId) const {
    // Closing is allowed at all times, so that a close command that was posted earlier still gets
    // through during a preview or while the editor is busy.
    if (commandId == editor::cmd::ID_CLOSE_SYMBOL_LIBRARY) return true;
    if (commandId == editor::cmd::ID_VIEW_SYMBOL_LIBRARY)
        return m_Frame.Document() && !m_Frame.Preview().IsPlaying() && !m_Frame.m_bBusy;
    // A command the panes do not know gives no answer and counts as disabled.
    return m_pPanes->PaneCommandEnabled(commandId).value_or(false);
}

bool StructureWindows::IsChecked(int commandId) const {
    if (commandId == editor::cmd::ID_VIEW_SYMBOL_LIBRARY) return m_pLibrary != nullptr;
    return m_pPanes->PaneCommandChecked(commandId).value_or(false);
}

void ShowOnScreen(QWidget& window, int x, int y) {
    window.move(x, y);
    // The window is shown before it is fitted, because the size of its frame is not known until
    // then.
    window.show();
    if (const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        const QRect frame = window.frameGeometry();
        // With a screen from 0 to 1919, a frame 400 wide at 1700 is pulled back to 1520. The outer
        // max wins for a window larger than the screen, which keeps its left and top edges in
        // view.
        const int left = std::max(area.left(), std::min(frame.left(), area.right() + 1 - frame.width()));
        const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
        if (left != frame.left() || top != frame.top())
            window.move(window.pos() + QPoint(left - frame.left(), top - frame.top()));
    }
    // The stored places are the screen's; the main window's bars (menu, tools, navigation,
    // status) stay uncovered.
    const QPoint clear = PlaceClearOfBars(window);
    if (clear != window.pos()) window.move(clear);
}

void StructureWindows::Execute(int commandId) {
    // Checked again here, since a posted command runs later and the state may have changed in
    // between.
    if (!IsEnabled(commandId)) return;
    if (commandId == editor::cmd::ID_CLOSE_SYMBOL_LIBRARY) {
        CloseSymbolLibrary();
        return;
    }
    if (commandId == editor::cmd::ID_VIEW_SYMBOL_LIBRARY) {
        // Neither opened nor closed while a button's states are edited.
        if (!m_pPanes->LibraryPane().CanToggle()) return;
        if (m_pLibrary)
            CloseSymbolLibrary();
        else
            OpenSymbolLibrary();
        return;
    }
    m_pPanes->RunPaneCommand(commandId);
    // The command may have opened or closed panes, and the windows are matched to them here.
    SyncWindows();
}

void StructureWindows::PostPaneCommand(int commandId) {
    // Waits for the event loop, because the request comes from a window's close event and running
    // it may dispose of that very window. With this object as context, the call is dropped if the
    // object is destroyed first.
    QTimer::singleShot(0, this, [this, commandId] {
        Execute(commandId);
        if (onEditorMoved) onEditorMoved();
    });
}

namespace {

// A pane window whose pane is gone: nothing of it is shown or asked again, and it goes once the
// event that closed the pane is over.
void DisposePaneWindow(StructurePaneWindow& window) {
    // The callbacks go first, so that hiding the window and taking its tree away cannot report
    // input or a second closing.
    window.onClosed = nullptr;
    window.onInput = nullptr;
    // While the pane is collapsed its bar is what stands on the screen, so it has to be hidden
    // separately.
    window.TitleBar()->hide();
    window.hide();
    // The model still refers to the closed pane's tree, and a view without a model has no reason
    // to ask for rows.
    window.TreeView()->SetTreeModel(nullptr);
    window.deleteLater();
}

}  // namespace

template <class W>
void StructureWindows::FollowPane(QPointer<W>& window, bool open, W* (StructureWindows::*make)()) {
    // A pane that is open without a window gets one, a closed pane loses its window, and an open
    // pane with a window is reloaded. With neither there is nothing to do.
    if (open && !window) {
        window = (this->*make)();
    } else if (!open && window) {
        DisposePaneWindow(*window);
        // Cleared at once, although the deletion is still to come, so that a pane opened again
        // before then gets a fresh window.
        window = nullptr;
    } else if (open) {
        window->Reload();
    }
}

void StructureWindows::SyncWindows() {
    // A window made here may rebuild a pane, which tells again.
    if (m_bSyncing) return;
    m_bSyncing = true;
    FollowPane(m_pOverview, m_pPanes->IsOverviewOpen(), &StructureWindows::MakeOverview);
    FollowPane(m_pScenes, m_pPanes->Scenes().IsOpen(), &StructureWindows::MakeScenes);
    FollowPane(m_pShapes, m_pPanes->IsShapeListOpen(), &StructureWindows::MakeShapeList);
    FollowPane(m_pKeyFrames, m_pPanes->IsKeyFrameListOpen(), &StructureWindows::MakeKeyFrames);
    m_bSyncing = false;
}

template <class W>
W* StructureWindows::Place(W* window, std::function<void()> onClosed, int x, int y) {
    // The callbacks are in place before the window is shown, so input and closing are heard from
    // the start.
    window->onClosed = std::move(onClosed);
    window->onInput = [this] { AfterInput(); };
    // The main menu's keys work while the pane has the focus.
    window->addActions(m_pMainWindow->actions());
    // The place kept is the client corner under a caption of 24 pixels.
    ShowOnScreen(*window, x, y + 24);
    return window;
}

MovieOverviewWindow* StructureWindows::MakeOverview() {
    const auto close = [this] {
        // Puts the closing off until the close event has ended. Unlike the other lists, the
        // overview is closed directly and not by a command.
        QTimer::singleShot(0, this, [this] { m_pPanes->ClosePane(editor::PaneWindow::MovieOverview); });
    };
    return Place(new MovieOverviewWindow(*m_pPanes, m_pMainWindow), close, m_Frame.App().m_nXExplorerDlg,
                 m_Frame.App().m_nYExplorerDlg);
}

ScenesPanelWindow* StructureWindows::MakeScenes() {
    return Place(
        new ScenesPanelWindow(*m_pPanes, m_pMainWindow), [this] { PostPaneCommand(es::kCloseScenesPanel); },
        m_Frame.App().m_nXScenesDlg, m_Frame.App().m_nYScenesDlg);
}

ShapeListWindow* StructureWindows::MakeShapeList() {
    return Place(
        new ShapeListWindow(*m_pPanes, m_pMainWindow), [this] { PostPaneCommand(editor::cmd::ID_CLOSE_SHAPE_LIST); },
        m_Frame.App().m_nXShapesDlg, m_Frame.App().m_nYShapesDlg);
}

KeyFramesWindow* StructureWindows::MakeKeyFrames() {
    // The close box closes the pane as its close command does.
    return Place(
        new KeyFramesWindow(*m_pPanes, m_pMainWindow),
        [this] { PostPaneCommand(editor::cmd::ID_CLOSE_KEY_FRAME_LIST); }, m_Frame.App().m_nXFramesDlg,
        m_Frame.App().m_nYFramesDlg);
}

SymbolLibraryWindow* StructureWindows::LibraryWindow() const { return m_pLibrary.data(); }

void StructureWindows::OpenSymbolLibrary() {
    m_pPanes->LibraryPane().Open();
    // If the pane did not open there is no library, and no window is made for it.
    es::SymbolLibrary* library = m_pPanes->LibraryPane().Library();
    if (!library) return;
    m_pLibrary = new SymbolLibraryWindow(*library, m_Frame, m_pMainWindow);
    // Posting the command lets the window's own event end before CloseSymbolLibrary deletes it.
    m_pLibrary->onClosed = [] { platform::GetHost().PostCommand(editor::cmd::ID_CLOSE_SYMBOL_LIBRARY); };
    m_pLibrary->onChanged = [this] {
        if (onEditorMoved) onEditorMoved();
    };
    m_pLibrary->addActions(m_pMainWindow->actions());
    ShowOnScreen(*m_pLibrary, m_Frame.App().m_nXSymbolsDlg, m_Frame.App().m_nYSymbolsDlg + 24);
}

void StructureWindows::CloseSymbolLibrary() {
    // The window goes first: it leaves the library's hooks.
    delete m_pLibrary.data();
    // The deletion above has also cleared m_pLibrary, so the pane already counts as not open while
    // the library closes.
    m_pPanes->LibraryPane().Close();
}

bool StructureWindows::IsEditingLabel() const {
    // The overview alone is asked, because its tree is the one that is given a rename host.
    const es::MovieOverview* overview = m_pPanes->Overview();
    return overview && const_cast<es::MovieOverview*>(overview)->Tree().IsEditingLabel();
}

void StructureWindows::AfterInput() {
    // Runs the refresh that RefreshNow held back. Ending an edit brings control here, since the
    // view's closeEditor first ends the label edit and then reports input.
    if (m_bAfterEdit && !IsEditingLabel()) {
        m_bAfterEdit = false;
        ScheduleRefresh();
    }
    if (m_pPanes->TakeRefreshRequest()) {
        // The editor hears of the change at once, while the windows follow from the event loop.
        if (onEditorMoved) onEditorMoved();
        ScheduleRefresh();
    }
}

void StructureWindows::ScheduleRefresh() {
    // Several requests within one event become a single refresh, and with no window open there is
    // nothing to refresh.
    if (m_bQueued || (!m_pOverview && !m_pScenes && !m_pShapes && !m_pKeyFrames && !m_pLibrary)) return;
    m_bQueued = true;
    // The delay matters because requests arise inside a tree's mouse and key handling, where a
    // model reset would invalidate the indexes still in use.
    QTimer::singleShot(0, this, [this] { RefreshNow(); });
}

void StructureWindows::RefreshNow() {
    // Cleared before the work starts, so that a request raised by the refresh itself is queued and
    // not lost.
    m_bQueued = false;
    // A rebuild would take the open label edit's row away: it waits for the edit to end.
    if (IsEditingLabel()) {
        // AfterInput looks for this flag and queues the refresh again once the edit is over.
        m_bAfterEdit = true;
        return;
    }
    // The library window goes before the library it shows.
    if (m_pLibrary && !m_Frame.Document()) CloseSymbolLibrary();
    // The panes are rebuilt first, because the windows read their rows from them.
    m_pPanes->RefreshAll();
    SyncWindows();
}

// ---- the Scenes dialog

ScenesDialog::ScenesDialog(const std::vector<std::string>& names, int selected, QWidget* parent, QPoint corner)
    : QDialog(parent), m_Model(names, selected), m_Corner(corner) {
    setWindowTitle("Scenes");
    auto* layout = new QVBoxLayout(this);
    m_pList = new QListWidget(this);
    layout->addWidget(m_pList);
    for (const std::string& name : m_Model.Names()) m_pList->addItem(QString::fromStdString(name));
    // The starting row is set before the handler is connected, so it does not count as a pick. A
    // negative index leaves the choice to the list.
    if (m_Model.InitialSelection() >= 0) m_pList->setCurrentRow(m_Model.InitialSelection());
    connect(m_pList, &QListWidget::currentRowChanged, this, [this](int row) {
        // The model judges each change of row, and the dialog closes as accepted as soon as the
        // model is done.
        m_Model.Pick(row);
        if (m_Model.IsDone()) accept();
    });
}

void ScenesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The corner is where the dialog's bottom right should be. Unless both coordinates are above 0
    // the dialog stays where Qt put it.
    if (m_Corner.x() > 0 && m_Corner.y() > 0) {
        const QRect outer = frameGeometry();
        // Subtracting the outer size gives the top left: corner 800, 600 and a frame of 200 by 300
        // put the dialog at 600, 300.
        move(m_Corner - QPoint(outer.width(), outer.height()));
    }
}

}  // namespace glim::ui
