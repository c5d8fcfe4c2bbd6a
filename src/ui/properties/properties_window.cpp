#include "ui/properties/properties_window.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/settings/profile.h"
#include "editor/properties/properties_manager.h"
#include "editor/table/command_ids.h"
#include "ui/mainframe/pane_companion.h"
#include "ui/mainframe/pane_keys.h"
#include "ui/widgets/inplace_popups.h"
#include "ui/widgets/owner_drawn_buttons.h"
#include "ui/widgets/parameter_list_view.h"
#include "ui/widgets/strip_pictures.h"
#include "ui/widgets/title_bar_width.h"

#include <QAction>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace glim::ui {

namespace {

using editor::props::ListId;
using editor::props::Painter;
using editor::props::PropRow;

const char* const kPropertiesPageTitles[4] = {"All", "Look", "Effects", "Behavior"};
// Every panel kind keeps its size in one profile section.
constexpr const char* kPropertiesSizeSection = "148";

ListId PageList(int page) { return static_cast<ListId>(page); }

// The value cell of a row as the row paints it: a swatch, a word or the text on one line.
void ShowValue(QTreeWidgetItem& item, const PropRow& row) {
    item.setIcon(1, QIcon());
    item.setForeground(1, QBrush(row.painter == Painter::Grey ? QColor(90, 90, 90) : QColor(Qt::black)));
    if (row.painter == Painter::Swatch) {
        const editor::props::Swatch swatch = editor::props::SwatchOf(row.value, row.enabled);
        item.setText(1, QString::fromStdString(swatch.text));
        item.setIcon(1, SwatchChip(swatch.colour));
        return;
    }
    if (row.painter == Painter::Spread) {
        item.setText(1, QString::fromStdString(row.value + "  " + editor::props::SpreadSummary(row.spread)));
        return;
    }
    item.setText(1, QString::fromStdString(row.painter == Painter::OneLine ? editor::props::OneLineText(row.value)
                                                                           : row.ValueText()));
}

// The value cell of a row edited with its "..." button: the button keeps to the cell's right end
// (the whole cell when it is narrow), and the value the list paints stays readable beside it.
class EllipsisCell : public QWidget {
public:
    EllipsisCell(QAbstractButton* button, QWidget* parent) : QWidget(parent), m_pButton(button) {
        button->setParent(this);
        setFocusProxy(button);
    }
    QAbstractButton* Button() const { return m_pButton; }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        const editor::props::ButtonSpan span = editor::props::EllipsisButtonSpan(width());
        m_pButton->setGeometry(span.left, 0, span.width, height());
    }

private:
    QAbstractButton* m_pButton;
};

}  // namespace

PropertiesWindow::PropertiesWindow(editor::props::PropertiesManager& manager, app::CFunApp& app, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_Manager(manager), m_App(app) {
    setWindowTitle(tr("Shape Properties"));
    resize(280, 420);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    m_pHelpButton = new QPushButton(tr("help"), this);
    m_pHelpButton->setToolTip(tr("Help"));
    SetStripPicture(m_pHelpButton, StripPicture::Help);
    m_pHelpButton->setFlat(true);
    connect(m_pHelpButton, &QPushButton::clicked, this, [this] { m_Manager.ShowHelp(); });
    m_pCollapse = new QPushButton(QStringLiteral("\u25B4"), this);
    m_pCollapse->setToolTip(tr("Collapse to Title Bar"));
    m_pCollapse->setFlat(true);
    m_pCollapse->setFixedSize(18, 14);
    connect(m_pCollapse, &QPushButton::clicked, this, [this] { m_Manager.Collapse(); });
    buttons->addWidget(m_pHelpButton);
    // The panel's own buttons (Symbol and Frames, Symbol and States, Body and Bones) follow.
    m_pPanelButtons = new QHBoxLayout;
    m_pPanelButtons->setSpacing(2);
    buttons->addLayout(m_pPanelButtons);
    buttons->addStretch(1);
    buttons->addWidget(m_pCollapse);
    layout->addLayout(buttons);
    m_pTabs = new QTabWidget(this);
    for (int page = 0; page < 4; ++page) {
        auto* list = new QTreeWidget(m_pTabs);
        list->setColumnCount(2);
        list->setHeaderHidden(true);
        list->setRootIsDecorated(false);
        list->setUniformRowHeights(true);
        // The name column ends at the list's splitter, which only a drag moves.
        list->header()->setSectionResizeMode(0, QHeaderView::Fixed);
        list->header()->setStretchLastSection(true);
        list->viewport()->installEventFilter(this);
        list->viewport()->setMouseTracking(true);
        connect(list, &QTreeWidget::currentItemChanged, this,
                [this, page, list](QTreeWidgetItem* current, QTreeWidgetItem* previous) {
                    // A click into the value's editor gives it the focus, and the list then moves
                    // its current cell to the editor's column of the same row: the row and its
                    // editor stay, or the click that opens a drop list would go to an editor
                    // being replaced.
                    if (current == previous) return;
                    // Only the current row shows its editor.
                    if (previous) list->removeItemWidget(previous, 1);
                    m_pPopups[page]->Hide();
                    OnCurrentRow(page, current);
                });
        m_pLists[page] = list;
        MakePopups(page);
        m_pTabs->addTab(list, tr(kPropertiesPageTitles[page]));
    }
    // A tab switch commits what was typed on the page being left, to its own row.
    connect(m_pTabs, &QTabWidget::currentChanged, this, [this](int page) {
        if (m_bFilling || page < 0) return;
        m_Manager.SwitchPage(PageList(page));
        HidePopups();
    });
    layout->addWidget(m_pTabs, 1);
    m_pHelp = new QLabel(this);
    m_pHelp->setWordWrap(true);
    m_pHelp->setMinimumHeight(48);
    m_pHelp->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    layout->addWidget(m_pHelp);

    // The restore tab stands in the collapsed panel's place: its button brings the panel back,
    // its close box asks the main window to close the panel, as the panel's own close box does.
    m_pRestoreTab = new PaneCompanion(parent);
    m_pRestoreTab->setWindowTitle(tr("Properties"));
    m_pRestoreTab->onExpand = [this] { m_Manager.Expand(); };
    m_pRestoreTab->onClose = [] { platform::GetHost().PostCommand(editor::cmd::ID_CLOSE_PROPERTIES); };

    m_Manager.window = this;
}

void PropertiesWindow::PanelBuilt(editor::props::PropertiesPanel& panel) {
    Build(panel);
    if (m_pProfile) {
        const int cx = m_pProfile->GetProfileInt(kPropertiesSizeSection, "CX", 0);
        const int cy = m_pProfile->GetProfileInt(kPropertiesSizeSection, "CY", 0);
        if (cx > 0 && cy > 0) {
            m_bSizing = true;
            resize(cx, cy);
            m_bSizing = false;
        }
    }
    if (m_pRestoreTab) m_pRestoreTab->hide();
    move(m_App.m_nXPropertyDlg, m_App.m_nYPropertyDlg);
    show();
    // A panel made wider for its caption than where it was kept stays on the screen, its frame
    // with it.
    KeepOnScreen(*this);
    // The splitters go to the middle of the panel at its shown size, and stay there.
    for (int page = 0; page < 4; ++page)
        m_pLists[page]->setColumnWidth(0, m_Splitters[page].SplitFor(frameGeometry().width()));
}

void PropertiesWindow::PanelRefreshed(editor::props::PropertiesPanel&) { ShowValues(); }

void PropertiesWindow::PanelClosed() {
    SaveSize();
    if (m_pRestoreTab) m_pRestoreTab->hide();
    hide();
}

void PropertiesWindow::MakePopups(int page) {
    const ListId id = PageList(page);
    auto* popups = new PropListPopups(*m_pLists[page], 1);
    m_pPopups[page] = popups;
    popups->Serve(
        [this, id]() -> editor::props::RowList* {
            editor::props::PropertiesPanel* p = m_Manager.Panel();
            return p ? &p->Rows(id) : nullptr;
        },
        [this, page](const std::vector<editor::props::PostedCommand>& posted) {
            m_Manager.Send(posted);
            // The popup has gone and the row shows its own text: the value just applied.
            if (editor::props::PropertiesPanel* p = m_Manager.Panel()) ShowPageValues(page, p->List(PageList(page)));
        });
}

void PropertiesWindow::HidePopups() {
    for (PropListPopups* popups : m_pPopups)
        if (popups) popups->Hide();
}

PropertiesWindow::~PropertiesWindow() {
    if (m_Manager.window == this) m_Manager.window = nullptr;
    if (m_pRestoreTab) {
        m_pRestoreTab->onExpand = nullptr;
        m_pRestoreTab->onClose = nullptr;
        // Without a parent window the tab is this window's to delete.
        if (!m_pRestoreTab->parent()) delete m_pRestoreTab.data();
    }
}

void PropertiesWindow::ShareKeys(QWidget& mainWindow) {
    ShareActionKeys(mainWindow, *this);
    if (m_pRestoreTab) m_pRestoreTab->ShareKeys(mainWindow);
}

void PropertiesWindow::PanelCollapsed(bool collapsed) {
    using editor::props::PanelRect;
    if (!m_pRestoreTab) return;
    if (collapsed) {
        const QRect frame = frameGeometry();
        hide();
        // Shown first: the tab has its final size only then.
        m_pRestoreTab->show();
        const QRect tab = m_pRestoreTab->frameGeometry();
        const PanelRect place = editor::props::RestoreTabPlace({frame.x(), frame.y(), frame.width(), frame.height()},
                                                               tab.width(), tab.height());
        m_pRestoreTab->move(place.left, place.top);
        return;
    }
    const QRect tab = m_pRestoreTab->frameGeometry();
    const QRect frame = frameGeometry();
    const PanelRect place =
        editor::props::PanelPlaceFromTab({tab.x(), tab.y(), tab.width(), tab.height()}, frame.width(), frame.height());
    m_pRestoreTab->hide();
    move(place.left, place.top);
    show();
}

void PropertiesWindow::SaveSize() {
    // Only a size the user chose is kept.
    if (!m_pProfile || !m_bResized) return;
    m_pProfile->WriteProfileInt(kPropertiesSizeSection, "CX", width());
    m_pProfile->WriteProfileInt(kPropertiesSizeSection, "CY", height());
}

QTreeWidget* PropertiesWindow::List(int page) const { return page >= 0 && page < 4 ? m_pLists[page] : nullptr; }

QWidget* PropertiesWindow::Editor(int page) const {
    QTreeWidget* list = List(page);
    if (!list || !list->currentItem()) return nullptr;
    if (QWidget* popup = m_pPopups[page]->Shown()) return popup;
    QWidget* cell = list->itemWidget(list->currentItem(), 1);
    if (auto* ellipsis = dynamic_cast<EllipsisCell*>(cell)) return ellipsis->Button();
    return cell;
}

void PropertiesWindow::BuildPanelButtons(const editor::props::PropertiesPanel& panel) {
    for (const auto& [control, b] : m_PanelButtons) b->deleteLater();
    m_PanelButtons.clear();
    for (const editor::props::PanelButton& pb : panel.Buttons()) {
        auto* button = new QPushButton(QString::fromStdString(pb.label), this);
        button->setObjectName(QString("PanelButton%1").arg(pb.controlId));
        button->setToolTip(QString::fromStdString(pb.tip));
        // A click latches the button; the panel says which one stays pushed.
        button->setCheckable(true);
        const int control = pb.controlId;
        connect(button, &QPushButton::clicked, this, [this, control] { m_Manager.ClickButton(control); });
        m_pPanelButtons->addWidget(button);
        m_PanelButtons.push_back({control, button});
    }
}

QPushButton* PropertiesWindow::PanelButton(int controlId) const {
    for (const auto& [control, b] : m_PanelButtons)
        if (control == controlId) return b;
    return nullptr;
}

void PropertiesWindow::Build(editor::props::PropertiesPanel& panel) {
    BuildPanelButtons(panel);
    // A new panel has no row made current yet, and so no help text.
    m_pHelp->clear();
    m_bFilling = true;
    for (int page = 0; page < 4; ++page) {
        QTreeWidget* list = m_pLists[page];
        list->clear();
        // A new panel's lists place their splitters afresh once it shows.
        m_Splitters[page] = {};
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
    // The caption names the selection: the panel is wide enough for it, before it shows.
    MakeRoomForTitle(*this);
    for (const auto& [control, b] : m_PanelButtons) b->setChecked(control == panel->PressedButton());
    for (int page = 0; page < 4; ++page) {
        QTreeWidget* list = m_pLists[page];
        if (QTreeWidgetItem* current = list->currentItem()) list->removeItemWidget(current, 1);
        m_pPopups[page]->Hide();
        // The refresh left no row current: the editors go with it.
        list->setCurrentItem(nullptr);
        ShowPageValues(page, panel->List(PageList(page)));
    }
    m_bFilling = false;
}

void PropertiesWindow::ShowPageValues(int page, const std::vector<PropRow>& rows) {
    QTreeWidget* list = m_pLists[page];
    for (int i = 0; i < list->topLevelItemCount() && i < static_cast<int>(rows.size()); ++i) {
        QTreeWidgetItem* item = list->topLevelItem(i);
        const PropRow& row = rows[static_cast<std::size_t>(i)];
        ShowValue(*item, row);
        item->setForeground(0, QBrush(row.enabled ? QColor(Qt::black) : QColor(Qt::gray)));
    }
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
            std::vector<std::string> texts;
            for (const auto& choice : r.choices) texts.push_back(choice.text);
            m_pPopups[page]->ShowChoices(row, texts, r.selection);
            return;
        }
        case PropRow::Editor::EditField:
            m_pPopups[page]->ShowEdit(row, QString::fromStdString(r.value));
            return;
        case PropRow::Editor::Button: {
            auto* button = new CEllipsisButton(list);
            button->setToolTip(QStringLiteral("..."));
            connect(button, &QAbstractButton::clicked, this, [this, id] {
                if (editor::props::PropertiesPanel* p = m_Manager.Panel()) m_Manager.Send(p->ClickButton(id));
            });
            list->setItemWidget(item, 1, new EllipsisCell(button, list));
            return;
        }
    }
}

void PropertiesWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (!isVisible()) return;
    m_App.m_nXPropertyDlg = x();
    m_App.m_nYPropertyDlg = y();
    // Moving the window commits a value still being typed, and closes the popups.
    if (editor::props::PropertiesPanel* p = m_Manager.Panel()) {
        const std::vector<editor::props::PostedCommand> posted = p->CommitAll();
        HidePopups();
        m_Manager.Send(posted);
    }
}

void PropertiesWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (!isVisible() || m_bSizing || !event->oldSize().isValid() || event->oldSize() == event->size()) return;
    m_bResized = true;
    // Each list places its split again from the panel's new width, and a value being typed or
    // picked is dropped with its editors.
    editor::props::PropertiesPanel* panel = m_Manager.Panel();
    for (int page = 0; page < 4; ++page) {
        QTreeWidget* list = m_pLists[page];
        if (QTreeWidgetItem* current = list->currentItem()) list->removeItemWidget(current, 1);
        m_pPopups[page]->Hide();
        if (panel) panel->Rows(PageList(page)).DropEdit();
        m_Splitters[page].Reset();
        list->setColumnWidth(0, m_Splitters[page].SplitFor(frameGeometry().width()));
    }
}

bool PropertiesWindow::eventFilter(QObject* watched, QEvent* event) {
    int page = 0;
    while (page < 4 && (!m_pLists[page] || m_pLists[page]->viewport() != watched)) ++page;
    if (page == 4) return QWidget::eventFilter(watched, event);
    QTreeWidget* list = m_pLists[page];
    editor::props::ListSplitter& splitter = m_Splitters[page];
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton || !splitter.Press(mouse->position().toPoint().x())) break;
            // A press on the splitter drops the value being typed or picked; a "..." button stays.
            if (editor::props::PropertiesPanel* panel = m_Manager.Panel()) panel->Rows(PageList(page)).DropEdit();
            m_pPopups[page]->Hide();
            return true;
        }
        case QEvent::MouseMove: {
            if (splitter.Dragging()) return true;
            const bool near = splitter.Near(static_cast<QMouseEvent*>(event)->position().toPoint().x());
            near ? list->viewport()->setCursor(Qt::SplitHCursor) : list->viewport()->unsetCursor();
            break;
        }
        case QEvent::MouseButtonRelease: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (!splitter.Release(mouse->position().toPoint().x(), list->viewport()->width())) break;
            list->setColumnWidth(0, splitter.Split());
            return true;
        }
        default:
            break;
    }
    return QWidget::eventFilter(watched, event);
}

void PropertiesWindow::keyPressEvent(QKeyEvent* event) {
    if (!m_Keys.Press(*event)) QWidget::keyPressEvent(event);
}

void PropertiesWindow::keyReleaseEvent(QKeyEvent* event) {
    if (!m_Keys.Release(*event)) QWidget::keyReleaseEvent(event);
}

void PropertiesWindow::closeEvent(QCloseEvent* event) {
    // The close box closes the panel through the manager, which commits a pending value first.
    event->ignore();
    m_Manager.Close();
}

}  // namespace glim::ui
