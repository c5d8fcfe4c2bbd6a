/*
 * Shows the rows of an overview model in a table of five columns and turns clicks on the event
 * icons into calls on the model. The model owns the rows and the selection; the table is refilled
 * from it when it reports a change, and reports a newly chosen row back. Mouse events reach the
 * dialog through an event filter on the list's viewport, and hovering, double clicks and the
 * context menu all ask EventOpener what lies under the pointer. The tween button floats over the
 * table outside its layout, so it has to be placed again when the cells move.
 */
#include "ui/dialogs/actions_sounds_overview_dialog.h"

#include <array>

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "render/frame/preview_draw.h"
#include "ui/dialogs/preview_button.h"
#include "ui/widgets/cursor_pictures.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

// ShowRows stores a cell's event codes under this role as a list of integers, and the delegate
// reads them from there to paint.
constexpr int kOverviewCodesRole = Qt::UserRole + 1;
constexpr int kOverviewDurationColumn = 2;
constexpr int kOverviewFrameColumn = 3;
constexpr int kOverviewButtonColumn = 4;
// The workspace the preview fits, stage and margins.
constexpr int kOverviewWorkspaceWidth = 638;
constexpr int kOverviewWorkspaceHeight = 406;

// Draws a row's event codes as 16-pixel pictures; a still playing sound is a small black dot.
class OverviewEventDelegate : public QStyledItemDelegate {
public:
    explicit OverviewEventDelegate(QObject* parent) : QStyledItemDelegate(parent) {
        // The pictures are made once here, so that painting a cell only looks them up.
        for (int i = 0; i < kEventPictureCount; ++i) m_Pictures[static_cast<std::size_t>(i)] = EventStripPicture(i);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        // The base class goes first because it paints the background and the selection, which
        // would otherwise cover the icons.
        QStyledItemDelegate::paint(painter, option, index);
        const QVariantList codes = index.data(kOverviewCodesRole).toList();
        const QRect r = option.rect;
        const int middle = (r.top() + r.bottom()) / 2;
        painter->save();
        for (int i = 0; i < codes.size(); ++i) {
            const int code = codes[i].toInt();
            // Icon i starts 2 pixels in plus i icon widths. EventOpener reverses this sum to find
            // the icon under the pointer, so the two must change together. A code without a
            // picture still takes up its place.
            const int x = r.left() + 2 + kOverviewIconWidth * i;
            if (code == editor::overview_code::kSoundPlaying) {
                painter->fillRect(QRect(x + 6, middle - 1, 3, 3), Qt::black);
            } else if (const int icon = editor::OverviewIconOf(code); icon >= 0) {
                painter->drawPixmap(x, r.top(), m_Pictures[static_cast<std::size_t>(icon)]);
            }
        }
        painter->restore();
    }

private:
    std::array<QPixmap, kEventPictureCount> m_Pictures;
};

template <class Cells>
QVariantList OverviewCodes(const Cells& cells) {
    QVariantList out;
    for (int code : cells) out.push_back(code);
    return out;
}

}  // namespace

ActionsSoundsOverviewDialog::ActionsSoundsOverviewDialog(editor::ActionsSoundsOverview& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(editor::kActionsSoundsOverviewCaption);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    addEvent = new QToolButton(this);
    addEvent->setObjectName("AddEvent");
    addEvent->setText("+ event");
    addEvent->setToolTip("Add Action or Sound");
    SetStripPicture(addEvent, StripPicture::Add);
    help = new QToolButton(this);
    help->setObjectName("Help");
    help->setText("help");
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    preview = new ActionsOverviewPreviewButton(this);
    preview->setObjectName("Preview");
    preview->setFixedSize(136, 74);
    if (const CFunDoc* doc = m_Model.Frame().Document())
        preview->SetBackground(doc->m_Settings.m_clrBackground, PreviewButton::FillWhen::EveryDrawing);
    // The selected row is looked up at each drawing, so preview->update() is enough to show
    // another key frame. Without a document or a selection no key frame is drawn.
    preview->m_Owner = [this](RasterCanvas& canvas) {
        const CFunDoc* doc = m_Model.Frame().Document();
        const int row = m_Model.SelectedRow();
        if (!doc || row < 0) return;
        draw::PreviewDrawArgs args;
        args.kinds = &doc->Kinds();
        args.canvas = &canvas;
        draw::DrawKeyFramePreview(*m_Model.Rows()[static_cast<std::size_t>(row)].keyFrame,
                                  draw::FittedPlacement(canvas.Width(), canvas.Height(), kOverviewWorkspaceWidth,
                                                        kOverviewWorkspaceHeight, true, {}, {}),
                                  args);
    };
    top->addWidget(addEvent);
    top->addStretch(1);
    top->addWidget(help);
    top->addWidget(preview);

    list = new QTableWidget(this);
    list->setObjectName("Events");
    list->setColumnCount(5);
    list->setHorizontalHeaderLabels({"Key frames", "Sec", "Duration", "Frame events", "Button/onclip events"});
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->setItemDelegate(new OverviewEventDelegate(list));
    // In a Qt scroll area the mouse events over the cells go to the viewport and not to the list,
    // so the filter has to sit there.
    list->viewport()->installEventFilter(this);
    // The pointer becomes a hand over an icon that opens an editor.
    list->viewport()->setMouseTracking(true);
    // The column widths of the list's 360 units: 60, 35, 65, 65 and 135, inside the frame. The
    // last column takes what the others leave, so that the five fill the list's width beside a
    // vertical scroll bar too and no horizontal one shows.
    list->setMinimumWidth(720 + 2 * list->frameWidth());
    // Doubled, the widths are 120, 70, 130, 130 and 270 pixels, which add up to the 720 of the
    // minimum width.
    for (int c = 0; c < 5; ++c)
        list->setColumnWidth(c, 2 * std::array{60, 35, 65, 65, 135}[static_cast<std::size_t>(c)]);
    list->horizontalHeader()->setSectionResizeMode(4, QHeaderView::Stretch);
    layout->addWidget(list, 1);
    // As a child of the viewport the button shares the coordinates of visualItemRect and is
    // clipped to the area of the cells.
    tweens = new QToolButton(list->viewport());
    tweens->setObjectName("EditTweens");
    tweens->setText("...");
    tweens->hide();
    connect(tweens, &QToolButton::clicked, this, [this] { m_Model.EditTweens(); });
    // The button follows its cell when the list scrolls or its columns change.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceTweenButton(); });
    connect(list->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { PlaceTweenButton(); });
    connect(list->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceTweenButton(); });

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    bottom->addWidget(new QLabel(editor::kOverviewButtonNote, this), 1);
    auto* close = new QPushButton("Close", this);
    close->setObjectName("Close");
    bottom->addWidget(close);

    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QToolButton::clicked, this, [this] { m_Model.ShowHelp(); });
    connect(addEvent, &QToolButton::clicked, this, [this] { ShowAddEventMenu(); });
    // The model has to learn the row first, since both the preview and the tween button read the
    // selection from it and not from the table.
    connect(list, &QTableWidget::currentCellChanged, this, [this](int row) {
        m_Model.SelectRow(row);
        preview->update();
        PlaceTweenButton();
    });
    // ShowRows uses the list, the preview and the tween button, so it can be hooked up and first
    // called only when all three exist.
    m_Model.changed = [this] { ShowRows(); };
    ShowRows();
}

void ActionsSoundsOverviewDialog::ShowRows() {
    const std::vector<editor::OverviewRow>& rows = m_Model.Rows();
    const int selected = m_Model.SelectedRow();
    // Refilling can move the table's current cell, and without the blocker that would be written
    // back to the model as a new selection. The work of the blocked handler, preview and tween
    // button, is done at the end instead.
    const QSignalBlocker quiet(list);
    list->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const editor::OverviewRow& row = rows[static_cast<std::size_t>(r)];
        // The two event columns get no text, because the delegate paints their codes as pictures.
        const QString texts[] = {QString::fromStdString(row.label), QString::fromStdString(row.start),
                                 QString::fromStdString(m_Model.DurationText(r)), QString(), QString()};
        for (int c = 0; c < 5; ++c) list->setItem(r, c, new QTableWidgetItem(texts[c]));
        list->item(r, kOverviewFrameColumn)->setData(kOverviewCodesRole, OverviewCodes(row.frameCells));
        list->item(r, kOverviewButtonColumn)->setData(kOverviewCodesRole, OverviewCodes(row.buttonCells));
    }
    // A negative row means that nothing is selected, and then the table's current cell is left as
    // it is.
    if (selected >= 0) {
        list->setCurrentCell(selected, 0);
        list->scrollToItem(list->item(selected, 0));
    }
    preview->update();
    PlaceTweenButton();
}

void ActionsSoundsOverviewDialog::PlaceTweenButton() {
    const int row = m_Model.SelectedRow();
    // The scroll bars and the header are not silenced during ShowRows, so this can run while the
    // table does not yet match the model. A row out of range or without an item gives an empty
    // rectangle, which hides the button.
    QTableWidgetItem* cell = row >= 0 && row < list->rowCount() ? list->item(row, kOverviewDurationColumn) : nullptr;
    const QRect r = cell ? list->visualItemRect(cell) : QRect();
    if (r.isEmpty() || !list->viewport()->rect().intersects(r)) {
        tweens->hide();
        return;
    }
    // The cell's text starts 2 pixels in.
    const RectI place = editor::OverviewTweenButtonRect({r.left() + 2, r.top(), r.right() + 1, r.bottom() + 1});
    // QRect's right() and bottom() are the last pixels inside, while `place` was made from edges
    // just outside. A cell with left 190 and width 129 has right() 318 and went in as 192 to 319.
    tweens->setGeometry(place.left, place.top, place.Width(), place.Height());
    tweens->show();
    tweens->raise();
}

// The menu is built apart from being shown; whoever calls this has to see to its deletion, or it
// stays with the dialog as its child.
QMenu* ActionsSoundsOverviewDialog::BuildAddEventMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("AddEventMenu");
    for (const editor::score::ScoreMenuItem& item : m_Model.AddEventMenu()) {
        // An id of 0 marks a separator and not a command.
        if (item.id == 0) {
            menu->addSeparator();
            continue;
        }
        QAction* a = menu->addAction(item.text);
        // Without a selected row all commands are greyed, and the model is not asked about them.
        a->setEnabled(m_Model.SelectedRow() >= 0 && m_Model.IsEventCommandEnabled(item.id));
        // The id is copied because the loop's reference is gone by the time the entry is chosen.
        connect(a, &QAction::triggered, this, [this, id = item.id] { m_Model.RunEventCommand(id); });
    }
    return menu;
}

void ActionsSoundsOverviewDialog::ShowAddEventMenu() {
    QMenu* menu = BuildAddEventMenu();
    // popup returns at once while the menu is still open, so the menu cannot be a local object and
    // deletes itself on closing.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Right-aligned at the button's top right corner.
    menu->popup(addEvent->mapToGlobal(QPoint(addEvent->width() - menu->sizeHint().width(), 0)));
}

// Gives back the call that opens the editor of the icon at `x`, in viewport coordinates, or an
// empty function when there is nothing to open. Hovering only tests the result, a double click
// runs it at once and the context menu keeps it for its entry.
std::function<void()> ActionsSoundsOverviewDialog::EventOpener(int row, int column, int x) {
    const std::vector<editor::OverviewRow>& rows = m_Model.Rows();
    if (row < 0 || row >= static_cast<int>(rows.size()) ||
        (column != kOverviewFrameColumn && column != kOverviewButtonColumn))
        return {};
    const int offset = x - list->visualItemRect(list->item(row, column)).left() - 2;
    // This must come before the division, which rounds towards zero and would count a point just
    // left of the icons as the first one. With the cell's left at 320, x 321 gives -1 and is
    // refused, while x 322 gives 0 and hits icon 0.
    if (offset < 0) return {};
    const auto cell = static_cast<std::size_t>(offset / kOverviewIconWidth);
    const editor::OverviewRow& r = rows[static_cast<std::size_t>(row)];
    if (column == kOverviewFrameColumn) {
        // The bound is tested before the cell is read. An empty place has nothing to edit, and
        // neither has the dot of a sound that is still playing.
        if (cell >= r.frameCells.size() || r.frameCells[cell] == editor::overview_code::kEmpty ||
            r.frameCells[cell] == editor::overview_code::kSoundPlaying)
            return {};
        return [this, row] { m_Model.EditFrameEvents(row); };
    }
    // Owners are found by the same index as the painted codes; a place without an owner opens
    // nothing.
    if (cell >= r.buttonOwners.size() || !r.buttonOwners[cell]) return {};
    // The owner itself is captured and not `r`, which refers into the model's rows and may no
    // longer hold when a menu entry runs this.
    return [this, button = r.buttonOwners[cell]] { m_Model.EditButtonEvents(*button); };
}

void ActionsSoundsOverviewDialog::OpenEventAt(int row, int column, int x) {
    // The row is selected even when the double click hits no icon; only the editor is then left
    // out.
    m_Model.SelectRow(row);
    if (const std::function<void()> open = EventOpener(row, column, x)) open();
}

void ActionsSoundsOverviewDialog::ShowEventMenuAt(int row, int column, QPoint at) {
    // Asked before anything is changed, so that a right click beside the icons neither moves the
    // selection nor shows a menu.
    std::function<void()> open = EventOpener(row, column, at.x());
    if (!open) return;
    m_Model.SelectRow(row);
    {
        // The model already has the row, so the table follows without reporting it back. The
        // preview update that the handler would have made comes after the block.
        const QSignalBlocker quiet(list);
        list->setCurrentCell(row, column);
    }
    preview->update();
    auto* menu = new QMenu(this);
    menu->setObjectName("EventMenu");
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction("Actions and Sounds..."), &QAction::triggered, this, std::move(open));
    // The menu opens 10 pixels below the pointer, so that the icon it belongs to stays visible.
    menu->popup(list->viewport()->mapToGlobal(at + QPoint(0, 10)));
}

bool ActionsSoundsOverviewDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list->viewport() && event->type() == QEvent::Resize) PlaceTweenButton();
    if (watched == list->viewport() && event->type() == QEvent::MouseMove) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = list->indexAt(p);
        // The opener is built only to see whether it is empty; it is not run here.
        const bool hot = index.isValid() && EventOpener(index.row(), index.column(), p.x());
        hot ? list->viewport()->setCursor(CursorFor(kMarkCursorId)) : list->viewport()->unsetCursor();
    }
    if (watched == list->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QModelIndex index = list->indexAt(p);
        if (index.isValid()) {
            OpenEventAt(index.row(), index.column(), p.x());
            // A double click on a cell is used up here, while one on the empty part of the list
            // goes on to the usual handling.
            return true;
        }
    }
    if (watched == list->viewport() && event->type() == QEvent::ContextMenu) {
        const QPoint p = static_cast<QContextMenuEvent*>(event)->pos();
        if (const QModelIndex index = list->indexAt(p); index.isValid())
            ShowEventMenuAt(index.row(), index.column(), p);
        // Unlike the double click, the context menu event is used up over empty space too.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace glim::ui
