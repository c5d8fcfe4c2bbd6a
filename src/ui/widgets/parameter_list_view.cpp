#include "ui/widgets/parameter_list_view.h"

#include <algorithm>

#include <QHeaderView>
#include <QIcon>
#include <QLayout>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>

#include "ui/widgets/inplace_popups.h"

namespace glim::ui {

namespace {

using editor::props::Painter;
using editor::props::PropRow;

constexpr int kParamNameColumn = 0, kParamValueColumn = 1, kParamSpreadColumn = 2;

QString ParameterValueText(const PropRow& row) {
    switch (row.painter) {
        case Painter::Swatch:
            return QString::fromStdString(editor::props::SwatchOf(row.value, row.enabled).text);
        case Painter::Gradient:
            // A gradient's text is its bands, which say nothing to the reader.
            return !row.enabled                 ? QString()
                   : row.value.starts_with('#') ? QStringLiteral("<click to view>")
                                                : QString::fromStdString(row.value);
        default:
            return QString::fromStdString(row.ValueText());
    }
}

}  // namespace

QIcon SwatchChip(const std::optional<ColorRef>& colour) {
    if (!colour) return {};
    QPixmap chip(32, 12);
    chip.fill(QColor(RedOf(*colour), GreenOf(*colour), BlueOf(*colour)));
    return QIcon(chip);
}

ParameterListView::ParameterListView(editor::props::ParameterRowList& rows, bool spreadColumn, QWidget* parent)
    : QTreeWidget(parent), m_Rows(rows), m_bSpreadColumn(spreadColumn) {
    setColumnCount(spreadColumn ? 3 : 2);
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setUniformRowHeights(true);
    header()->setStretchLastSection(true);
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
        // The focus going into the current row's editor moves the current cell within the row:
        // the editor stays.
        if (current == previous) return;
        m_pPopups->Hide();
        if (previous) {
            removeItemWidget(previous, kParamValueColumn);
            if (m_bSpreadColumn) removeItemWidget(previous, kParamSpreadColumn);
        }
        OnCurrentRow(current);
    });
    m_pPopups = new PropListPopups(*this, kParamValueColumn);
    m_pPopups->Serve([this] { return &m_Rows; },
                     [this](const std::vector<editor::props::PostedCommand>& posted) { Send(posted); });
}

void ParameterListView::PlaceColumns() {
    const editor::props::ParameterRowList::Columns c = m_Rows.ColumnsFor(width());
    setColumnWidth(kParamNameColumn, c.split);
    if (m_bSpreadColumn) setColumnWidth(kParamValueColumn, c.spread - c.split);
}

void ParameterListView::resizeEvent(QResizeEvent* event) {
    QTreeWidget::resizeEvent(event);
    // The name column follows the list's width; the spread column stays where it was first put.
    m_Rows.ResetSplit();
    if (isVisible()) PlaceColumns();
}

void ParameterListView::showEvent(QShowEvent* event) {
    QTreeWidget::showEvent(event);
    PlaceColumns();
}

void ParameterListView::ShowRows() {
    m_bFilling = true;
    // The edges are worked out at the list's shown width.
    if (isVisible()) PlaceColumns();
    const auto& rows = m_Rows.rows;
    if (topLevelItemCount() != static_cast<int>(rows.size())) {
        clear();
        for (std::size_t i = 0; i < rows.size(); ++i) new QTreeWidgetItem(this);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = topLevelItem(static_cast<int>(i));
        const PropRow& row = rows[i];
        removeItemWidget(item, kParamValueColumn);
        item->setText(kParamNameColumn, QString::fromStdString(row.label));
        item->setToolTip(kParamNameColumn, QString::fromStdString(row.help));
        item->setText(kParamValueColumn, ParameterValueText(row));
        item->setIcon(kParamValueColumn, row.painter == Painter::Swatch
                                             ? SwatchChip(editor::props::SwatchOf(row.value, row.enabled).colour)
                                             : QIcon());
        if (m_bSpreadColumn) {
            removeItemWidget(item, kParamSpreadColumn);
            // A row without a spread shows an empty, shaded cell.
            item->setText(kParamSpreadColumn,
                          row.hasSpread ? QString::fromStdString(editor::props::SpreadSummary(row.spread)) : QString());
            item->setBackground(kParamSpreadColumn, row.hasSpread ? QBrush(Qt::white) : QBrush(QColor(247, 242, 242)));
            item->setForeground(kParamSpreadColumn, row.enabled ? QBrush(Qt::black) : QBrush(QColor(170, 170, 170)));
        }
    }
    // Every name and value shows whole: the list is never narrower than its columns need, up to
    // two thirds of the screen (a long value then shows its start).
    if (!rows.empty()) {
        // The columns share the list's width less its frame and a vertical scroll bar; each text
        // is drawn inside a margin on either side of its cell.
        const int sides = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
        const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
        const auto column = [&](int c) { return std::max(0, sizeHintForColumn(c)) + margin; };
        const int needs = m_Rows.WidthForColumns(column(kParamNameColumn), column(kParamValueColumn) + sides,
                                                 m_bSpreadColumn ? column(kParamSpreadColumn) : 0);
        const QScreen* screen = this->screen();
        const int most = screen ? screen->availableGeometry().width() * 2 / 3 : needs;
        if (std::min(needs, most) > minimumWidth()) {
            setMinimumWidth(std::min(needs, most));
            // The spread column's edge, kept from the list's first width, moves with the room made.
            m_Rows.ResetSpreadColumn();
            if (isVisible()) PlaceColumns();
        }
        // A window already shown grows with it rather than squeezing its other controls.
        QWidget* owner = window();
        if (owner != this && owner->isVisible() && owner->layout()) {
            // Its layouts measure the new minimum only once told it changed.
            for (QLayout* layout : owner->findChildren<QLayout*>()) layout->invalidate();
            owner->layout()->invalidate();
            const int room = owner->layout()->totalMinimumSize().width();
            if (owner->width() < room) owner->resize(room, owner->height());
        }
    }
    m_pPopups->Hide();
    const int current = m_Rows.Current();
    QTreeWidgetItem* currentItem = current >= 0 ? topLevelItem(current) : nullptr;
    setCurrentItem(currentItem);
    m_bFilling = false;
    if (currentItem) PlaceEditors(current);
}

void ParameterListView::OnCurrentRow(QTreeWidgetItem* item) {
    if (m_bFilling || !item) return;
    const int row = indexOfTopLevelItem(item);
    Send(m_Rows.SelectRow(row));
    if (m_Rows.Current() == row) PlaceEditors(row);
}

void ParameterListView::PlaceEditors(int row) {
    QTreeWidgetItem* item = topLevelItem(row);
    if (!item || row >= static_cast<int>(m_Rows.rows.size())) return;
    const PropRow& r = m_Rows.rows[static_cast<std::size_t>(row)];
    switch (r.EditorKind()) {
        case PropRow::Editor::None:
            break;
        case PropRow::Editor::Choice: {
            std::vector<std::string> texts;
            for (const auto& choice : r.choices) texts.push_back(choice.text);
            m_pPopups->ShowChoices(row, texts, r.selection);
            break;
        }
        case PropRow::Editor::EditField:
            m_pPopups->ShowEdit(row, QString::fromStdString(r.value));
            break;
        case PropRow::Editor::Button: {
            auto* button = new QPushButton(QStringLiteral("..."), this);
            button->setMaximumWidth(28);
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this, [this] { Send(m_Rows.ClickButton()); });
            setItemWidget(item, kParamValueColumn, button);
            break;
        }
    }
    // The spread column's own button comes last, and takes the focus.
    if (m_bSpreadColumn && r.enabled && r.hasSpread) {
        auto* spread = new QPushButton(QStringLiteral("..."), this);
        spread->setObjectName("spreadButton");
        spread->setMaximumWidth(28);
        spread->setAutoDefault(false);
        connect(spread, &QPushButton::clicked, this, [this] { Send(m_Rows.ClickSpreadButton()); });
        setItemWidget(item, kParamSpreadColumn, spread);
        spread->setFocus();
    }
}

QWidget* ParameterListView::Editor() const {
    if (!currentItem()) return nullptr;
    if (QWidget* popup = m_pPopups->Shown()) return popup;
    return itemWidget(currentItem(), kParamValueColumn);
}

QWidget* ParameterListView::SpreadButton() const {
    return m_bSpreadColumn && currentItem() ? itemWidget(currentItem(), kParamSpreadColumn) : nullptr;
}

void ParameterListView::Send(const std::vector<editor::props::PostedCommand>& commands) {
    if (!commands.empty() && onPosted) onPosted(commands);
}

}  // namespace glim::ui
