#include "ui/properties/properties_window.h"

#include "base/app/fun_app.h"
#include "editor/properties/properties_manager.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMoveEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace glim::ui {

namespace {

using editor::props::ListId;
using editor::props::Painter;
using editor::props::PropRow;

const char* const kPageTitles[4] = {"All", "Look", "Effects", "Behavior"};

ListId PageList(int page) { return static_cast<ListId>(page); }

// The value cell of a row as the row paints it: a swatch, a word or the text on one line.
void ShowValue(QTreeWidgetItem& item, const PropRow& row) {
    item.setIcon(1, QIcon());
    item.setForeground(1, QBrush(row.painter == Painter::Grey ? QColor(90, 90, 90) : QColor(Qt::black)));
    if (row.painter == Painter::Swatch) {
        const editor::props::Swatch swatch = editor::props::SwatchOf(row.value, row.enabled);
        item.setText(1, QString::fromStdString(swatch.text));
        if (swatch.colour) {
            QPixmap chip(32, 12);
            chip.fill(QColor(RedOf(*swatch.colour), GreenOf(*swatch.colour), BlueOf(*swatch.colour)));
            item.setIcon(1, QIcon(chip));
        }
        return;
    }
    if (row.painter == Painter::Spread) {
        item.setText(1, QString::fromStdString(row.value + "  " + editor::props::SpreadSummary(row.spread)));
        return;
    }
    item.setText(1, QString::fromStdString(row.painter == Painter::OneLine ? editor::props::OneLineText(row.value)
                                                                             : row.ValueText()));
}

}  // namespace

PropertiesWindow::PropertiesWindow(editor::props::PropertiesManager& manager, app::CFunApp& app, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_Manager(manager), m_App(app) {
    setWindowTitle(tr("Shape Properties"));
    resize(280, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    m_pTabs = new QTabWidget(this);
    for (int page = 0; page < 4; ++page) {
        auto* list = new QTreeWidget(m_pTabs);
        list->setColumnCount(2);
        list->setHeaderHidden(true);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        list->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        list->header()->setStretchLastSection(true);
        connect(list, &QTreeWidget::currentItemChanged, this,
                [this, page, list](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                    // Only the current row shows its editor.
                    if (previous) list->removeItemWidget(previous, 1);
                    OnCurrentRow(page, current);
                });
        m_pLists[page] = list;
        m_pTabs->addTab(list, tr(kPageTitles[page]));
    }
    // A tab switch commits what was typed on the page being left, to its own row.
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int page) {
        if (!m_bFilling && page >= 0) m_Manager.SwitchPage(PageList(page));
    });
    layout->addWidget(m_pTabs, 1);
    m_pHelp = new QLabel(this);
    m_pHelp->setWordWrap(true);
    m_pHelp->setMinimumHeight(48);
    m_pHelp->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(m_pHelp);

    m_Manager.onPanelBuilt = [this](editor::props::PropertiesPanel& panel) {
        Build(panel);
        move(m_App.m_nXPropertyDlg, m_App.m_nYPropertyDlg);
        show();
    };
    m_Manager.onPanelRefreshed = [this](editor::props::PropertiesPanel&) { ShowValues(); };
    m_Manager.onPanelClosed = [this] { hide(); };
}

PropertiesWindow::~PropertiesWindow() {
    m_Manager.onPanelBuilt = nullptr;
    m_Manager.onPanelRefreshed = nullptr;
    m_Manager.onPanelClosed = nullptr;
}

QTreeWidget* PropertiesWindow::List(int page) const { return page >= 0 && page < 4 ? m_pLists[page] : nullptr; }

QWidget* PropertiesWindow::Editor(int page) const {
    QTreeWidget* list = List(page);
    if (!list || !list->currentItem()) return nullptr;
    return list->itemWidget(list->currentItem(), 1);
}

void PropertiesWindow::Build(editor::props::PropertiesPanel& panel) {
    m_bFilling = true;
    for (int page = 0; page < 4; ++page) {
        QTreeWidget* list = m_pLists[page];
        list->clear();
        for (const PropRow& row : panel.List(PageList(page))) {
            auto* item = new QTreeWidgetItem(list);
            item->setText(0, QString::fromStdString(row.label));
            if (row.kind == editor::props::RowKind::Category) {
                QFont bold = item->font(0);
                bold.setBold(true);
                item->setFont(0, bold);
            }
        }
    }
    m_pTabs->setCurrentIndex(static_cast<int>(panel.ActivePage()));
    m_bFilling = false;
    ShowValues();
}

void PropertiesWindow::ShowValues() {
    editor::props::PropertiesPanel* panel = m_Manager.Panel();
    if (!panel) return;
    m_bFilling = true;
    setWindowTitle(QString::fromStdString(panel->Caption()));
    for (int page = 0; page < 4; ++page) {
        QTreeWidget* list = m_pLists[page];
        const std::vector<PropRow>& rows = panel->List(PageList(page));
        if (QTreeWidgetItem* current = list->currentItem()) list->removeItemWidget(current, 1);
        // The refresh left no row current: the editors go with it.
        list->setCurrentItem(nullptr);
        for (int i = 0; i < list->topLevelItemCount() && i < static_cast<int>(rows.size()); ++i) {
            QTreeWidgetItem* item = list->topLevelItem(i);
            const PropRow& row = rows[static_cast<std::size_t>(i)];
            ShowValue(*item, row);
            item->setForeground(0, QBrush(row.enabled ? QColor(Qt::black) : QColor(Qt::gray)));
        }
    }
    m_bFilling = false;
}

void PropertiesWindow::OnCurrentRow(int page, QTreeWidgetItem* item) {
    if (m_bFilling) return;
    editor::props::PropertiesPanel* panel = m_Manager.Panel();
    QTreeWidget* list = m_pLists[page];
    if (!panel || !item) return;
    const int row = list->indexOfTopLevelItem(item);
    m_Manager.Send(panel->SelectRow(PageList(page), row));
    // Sending may have refreshed or replaced the panel.
    panel = m_Manager.Panel();
    if (!panel || row >= static_cast<int>(panel->List(PageList(page)).size())) return;
    m_pHelp->setText(QString::fromStdString(panel->List(PageList(page))[static_cast<std::size_t>(row)].help));
    PlaceEditor(page, row);
}

void PropertiesWindow::PlaceEditor(int page, int row) {
    editor::props::PropertiesPanel* panel = m_Manager.Panel();
    QTreeWidget* list = m_pLists[page];
    QTreeWidgetItem* item = list->topLevelItem(row);
    if (!panel || !item) return;
    const PropRow& r = panel->List(PageList(page))[static_cast<std::size_t>(row)];
    const ListId id = PageList(page);
    switch (r.EditorKind()) {
        case PropRow::Editor::None:
            return;
        case PropRow::Editor::Choice: {
            auto* box = new QComboBox(list);
            for (const auto& choice : r.choices) box->addItem(QString::fromStdString(choice.text));
            box->setCurrentIndex(r.selection);
            connect(box, &QComboBox::activated, this, [this, id](int index) {
                if (editor::props::PropertiesPanel* p = m_Manager.Panel()) m_Manager.Send(p->PickChoice(id, index));
            });
            list->setItemWidget(item, 1, box);
            return;
        }
        case PropRow::Editor::EditField: {
            auto* edit = new QLineEdit(QString::fromStdString(r.value), list);
            connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                if (editor::props::PropertiesPanel* p = m_Manager.Panel()) p->TypeText(id, text.toStdString());
            });
            connect(edit, &QLineEdit::returnPressed, this, [this, id] {
                if (editor::props::PropertiesPanel* p = m_Manager.Panel()) m_Manager.Send(p->CommitEdit(id));
            });
            list->setItemWidget(item, 1, edit);
            return;
        }
        case PropRow::Editor::Button: {
            auto* button = new QPushButton(QStringLiteral("..."), list);
            button->setMaximumWidth(28);
            connect(button, &QPushButton::clicked, this, [this, id] {
                if (editor::props::PropertiesPanel* p = m_Manager.Panel()) m_Manager.Send(p->ClickButton(id));
            });
            list->setItemWidget(item, 1, button);
            return;
        }
    }
}

void PropertiesWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!isVisible()) return;
    m_App.m_nXPropertyDlg = x();
    m_App.m_nYPropertyDlg = y();
    // Moving the window commits a value still being typed.
    if (editor::props::PropertiesPanel* p = m_Manager.Panel()) m_Manager.Send(p->CommitAll());
}

void PropertiesWindow::closeEvent(QCloseEvent* event) {
    // The close box closes the panel through the manager, which commits a pending value first.
    event->ignore();
    m_Manager.Close();
}

}  // namespace glim::ui
