// The structure panes' tree as Qt shows it: the model over the editor's tree control (its rows,
// their pictures and the label being edited) and the view that hands it the mouse and the keys.

#include "ui/structure/structure_windows.h"

#include "editor/structure/tree_ctrl.h"
#include "editor/structure/tree_paint.h"

#include <map>

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>

namespace glim::ui {

namespace es = editor::structure;

// ---- the model

QPixmap StructureTreeModel::RowImage(int image, bool frameMarker, bool shapeMarker) {
    // One cache serves every tree for the program's whole run. The two low bits of the key hold
    // the markers, so image 5 is kept under 20 plain, 21 with the frame marker, 22 with the shape
    // marker and 23 with both.
    static std::map<int, QPixmap> cache;
    const int key = image * 4 + (frameMarker ? 1 : 0) + (shapeMarker ? 2 : 0);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Each kind of row has its own tile: a hue and a letter.
    static const char kLetters[] = "BbCcdefghFSAtTklmnopqrsuGMXDvwS";
    QPixmap pixmap(16, 15);
    pixmap.fill(Qt::white);
    {
        // The braces around the painter end it before the pixmap is copied into the cache and
        // returned, so the painting is finished by then.
        QPainter painter(&pixmap);
        // Steps of 47 degrees keep neighbouring kinds apart in hue: image 1 gets 47, image 2 gets
        // 94, and image 10 wraps from 470 to 110.
        const QColor tile = QColor::fromHsv((image * 47) % 360, 90, 235);
        painter.fillRect(QRect(4, 1, 11, 13), tile);
        painter.setPen(tile.darker(160));
        // A one pixel pen draws an outline one pixel wider and taller than its rectangle, so 10 by
        // 12 here lands exactly on the edge of the 11 by 13 tile.
        painter.drawRect(QRect(4, 1, 10, 12));
        QFont font = painter.font();
        font.setPixelSize(10);
        font.setBold(true);
        painter.setFont(font);
        painter.setPen(Qt::black);
        // The size less one leaves out the string's closing zero. An image outside the letters
        // falls back to the first one.
        const int letter = image >= 0 && image < static_cast<int>(sizeof kLetters) - 1 ? image : 0;
        painter.drawText(QRect(4, 1, 11, 13), Qt::AlignCenter, QString(QChar(kLetters[letter])));
        if (frameMarker) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgb(kFrameMarkerRgb));
            // The arrow fills the four pixel margin left of the tile and touches the tile with its
            // tip.
            const QPoint arrow[3] = {{0, 3}, {4, 7}, {0, 11}};
            painter.drawPolygon(arrow, 3);
        }
        if (shapeMarker) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor::fromRgb(kShapeMarkerRgb));
            painter.drawRect(QRect(11, 10, 4, 4));
        }
    }
    cache.emplace(key, pixmap);
    return pixmap;
}

// The model keeps no rows of its own and asks the tree on each call. Without a rename host the
// labels are read only: flags() offers no editing and setData() refuses.
StructureTreeModel::StructureTreeModel(es::CTreeCtrlEx& tree, es::RenameHost* renames, QObject* parent)
    : QAbstractItemModel(parent), m_Tree(tree), m_pRenames(renames) {}

StructureTreeModel::~StructureTreeModel() = default;

// Closes an edit that is still open by handing the tree no text. With no edit open it does
// nothing, so it may follow every closing of the editor, a successful rename included.
void StructureTreeModel::EndEdit() {
    if (m_pRenames && m_Tree.IsEditingLabel()) m_Tree.EndLabelEdit(0, std::nullopt, *m_pRenames);
}

// The rows live in the tree and have already changed, so nothing happens between the two calls.
// The reset makes the view forget its indexes and which rows were expanded, so ShowExpansion has
// to follow.
void StructureTreeModel::Reload() {
    beginResetModel();
    endResetModel();
}

// An index carries the tree's handle as its internal id, and its row is the place among its
// siblings. Positions out of range give an invalid index.
QModelIndex StructureTreeModel::index(int row, int column, const QModelIndex& parent) const {
    const std::vector<int> rows = parent.isValid() ? m_Tree.GetChildren(HandleOf(parent)) : m_Tree.TopRows();
    if (row < 0 || row >= static_cast<int>(rows.size()) || column != 0) return {};
    return createIndex(row, column, static_cast<quintptr>(rows[static_cast<size_t>(row)]));
}

// The row number is found by searching the siblings: the third child of its parent gets row 2. A
// parent handle of 0 means the row stands at the top level.
QModelIndex StructureTreeModel::IndexOf(int handle) const {
    if (!m_Tree.HasRow(handle)) return {};
    const int parent = m_Tree.GetParent(handle);
    const std::vector<int> rows = parent ? m_Tree.GetChildren(parent) : m_Tree.TopRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] == handle) return createIndex(static_cast<int>(i), 0, static_cast<quintptr>(handle));
    return {};
}

QModelIndex StructureTreeModel::parent(const QModelIndex& child) const {
    const int p = m_Tree.GetParent(HandleOf(child));
    return p ? IndexOf(p) : QModelIndex();
}

int StructureTreeModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return static_cast<int>(m_Tree.TopRows().size());
    return static_cast<int>(m_Tree.GetChildren(HandleOf(parent)).size());
}

int StructureTreeModel::columnCount(const QModelIndex&) const { return 1; }

QVariant StructureTreeModel::data(const QModelIndex& index, int role) const {
    const int h = HandleOf(index);
    // An invalid index or one whose row has left the tree gets no data.
    if (!m_Tree.HasRow(h)) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return QString::fromStdString(m_Tree.GetItemText(h));
        case Qt::DecorationRole: {
            const int image = m_Tree.GetItemImage(h);
            // The markers exist on the movie tree alone; rows of other trees get their plain
            // picture.
            const auto* movieTree = dynamic_cast<const es::MovieTreeCtrl*>(&m_Tree);
            const bool frameMarker = movieTree && movieTree->HasFrameMarker(h);
            const bool shapeMarker = movieTree && movieTree->HasShapeMarker(h);
            if (image < 0 && !frameMarker && !shapeMarker) return {};
            return RowImage(image, frameMarker, shapeMarker);
        }
        case Qt::BackgroundRole:
            // The highlight comes from the tree's own selection, because the view's Qt selection
            // is switched off.
            return m_Tree.IsItemSelected(h) ? QVariant(QColor(0, 120, 215)) : QVariant();
        case Qt::ForegroundRole:
            if (m_Tree.IsItemSelected(h)) return QColor(Qt::white);
            return es::IsLabelGrey(m_Tree, h) ? QColor(191, 191, 191) : QColor(Qt::black);
        default:
            return {};
    }
}

// The item editor delivers its text here. The tree and the rename host decide whether the name is
// taken, and false tells Qt that it was refused.
bool StructureTreeModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !m_pRenames) return false;
    const int h = HandleOf(index);
    const bool renamed = m_Tree.EndLabelEdit(h, value.toString().toStdString(), *m_pRenames);
    if (renamed) emit dataChanged(index, index);
    return renamed;
}

Qt::ItemFlags StructureTreeModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    // Rows become editable once the tree has opened a label edit, so that edit must be opened
    // before the view is asked for an editor.
    if (m_pRenames && m_Tree.IsEditingLabel()) f |= Qt::ItemIsEditable;
    return f;
}

// ---- the view

StructureTreeView::StructureTreeView(QWidget* parent) : QTreeView(parent) {
    setHeaderHidden(true);
    // Selecting and starting an edit are the tree's decisions; with Qt's own selection and edit
    // triggers on, the two would compete.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setStyleSheet("QTreeView { background: white; }");
    connect(this, &QTreeView::expanded, this, [this](const QModelIndex& i) {
        // The tree records what the user expands, so that the state outlives a model reset. While
        // ShowExpansion runs, the signals only echo the tree and are dropped.
        if (!m_bSyncingExpansion && m_pModel) m_pModel->Tree().Expand(m_pModel->HandleOf(i), true);
    });
    connect(this, &QTreeView::collapsed, this, [this](const QModelIndex& i) {
        if (m_bSyncingExpansion || !m_pModel) return;
        m_pModel->Tree().Expand(m_pModel->HandleOf(i), false);
        viewport()->update();
        if (onInput) onInput();
    });
}

// Null takes the view off its tree: the handlers here test m_pModel, and ShowExpansion then
// returns at once.
void StructureTreeView::SetTreeModel(StructureTreeModel* model) {
    m_pModel = model;
    setModel(model);
    ShowExpansion();
}

void StructureTreeView::ShowExpansion() {
    if (!m_pModel) return;
    m_bSyncingExpansion = true;
    for (int h : m_pModel->Tree().AllRows()) setExpanded(m_pModel->IndexOf(h), m_pModel->Tree().IsExpanded(h));
    m_bSyncingExpansion = false;
}

namespace {

unsigned KeyFlagsOf(Qt::KeyboardModifiers m) {
    unsigned flags = 0;
    if (m & Qt::ShiftModifier) flags |= es::kKeyShift;
    if (m & Qt::ControlModifier) flags |= es::kKeyControl;
    return flags;
}

}  // namespace

void StructureTreeView::mousePressEvent(QMouseEvent* event) {
    const QModelIndex at = indexAt(event->pos());
    if (!m_pModel || !at.isValid()) {
        QTreeView::mousePressEvent(event);
        return;
    }
    const int h = m_pModel->HandleOf(at);
    const QPoint p = event->pos();
    if (event->button() == Qt::RightButton) {
        // A right press on a selected row keeps the whole selection for the menu: with three rows
        // selected, the menu opens on all three. On an unselected row it selects that row first.
        if (!m_pModel->Tree().IsItemSelected(h)) m_pModel->Tree().SelectByClick(h, KeyFlagsOf(event->modifiers()));
        viewport()->update();
        if (onContextMenu) onContextMenu(h, event->globalPosition().toPoint());
        if (onInput) onInput();
        return;
    }
    if (event->button() != Qt::LeftButton) return;
    // A press on the branch arrow opens or closes the row.
    if (visualRect(at).left() > p.x()) {
        // Left of the row's rectangle lie the indentation and the arrow. Qt toggles the row, and
        // the handlers connected in the constructor pass the change on to the tree.
        QTreeView::mousePressEvent(event);
        return;
    }
    const auto press = m_pModel->Tree().OnLButtonDown(h, true, KeyFlagsOf(event->modifiers()), p.x(), p.y());
    viewport()->update();
    // OnLButtonDown has opened the tree's label edit by now, which is what makes flags() allow the
    // editor.
    if (press == es::CTreeCtrlEx::Press::EditLabel) edit(at);
    if (onInput) onInput();
}

void StructureTreeView::mouseMoveEvent(QMouseEvent* event) {
    if (m_pModel) m_pModel->Tree().OnMouseMove(event->pos().x(), event->pos().y());
}

void StructureTreeView::mouseReleaseEvent(QMouseEvent* event) {
    if (!m_pModel) return;
    // Releases of any button arrive here, also after presses that were not passed to
    // OnLButtonDown, such as one on the arrow.
    m_pModel->Tree().OnLButtonUp(KeyFlagsOf(event->modifiers()));
    viewport()->update();
    if (onInput) onInput();
}

void StructureTreeView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // By this point an accepted text has already gone through setData(), so the clean-up below
    // finds something to end just when the edit was cancelled or refused.
    QTreeView::closeEditor(editor, hint);
    // A cancelled or refused edit ends the label edit too, so the window's keys work again.
    if (m_pModel) m_pModel->EndEdit();
    if (onInput) onInput();
}

void StructureTreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    // Qt sends the second press of a double click as this event instead of a press, so it is
    // passed on as one to keep the tree's count of presses and releases even.
    mousePressEvent(event);
    if (onDoubleClick && event->button() == Qt::LeftButton && indexAt(event->pos()).isValid()) onDoubleClick();
}

void StructureTreeView::keyPressEvent(QKeyEvent* event) {
    if (!m_pModel || (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)) {
        QTreeView::keyPressEvent(event);
        return;
    }
    // The tree moves its own selection; Shift is the one modifier it is told of.
    m_pModel->Tree().OnKeyUpDown(event->key() == Qt::Key_Down, (event->modifiers() & Qt::ShiftModifier) != 0);
    viewport()->update();
    if (onInput) onInput();
}

}  // namespace glim::ui
