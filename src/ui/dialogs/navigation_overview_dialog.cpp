/*
 * Shows the movie's navigation actions on two tabs, key frames and URLs, over a model that holds
 * the rows and makes the changes. A press in a list goes through `eventFilter` to `ClickCell`,
 * which asks the model for a chooser and lays a drop list over the cell; the pick returns through
 * `CommitEdit`. Each page's `changed` callback rebuilds its rows. `RunNavigationOverview` ties the
 * model's callbacks to further dialogs, and the model has to outlive the widgets. The button
 * chooser and the task assistant are plain OK and Cancel dialogs.
 */
#include "ui/dialogs/navigation_overview_dialog.h"

#include <algorithm>

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "actions/action.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/component_row_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/task_assistant.h"
#include "render/frame/preview_draw.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/widgets/cursor_pictures.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

// The workspace the thumbnail fits, stage and margins.
constexpr int kNavThumbWorkspaceWidth = 638;
constexpr int kNavThumbWorkspaceHeight = 406;
constexpr int kNavRowHeight = 19;

// The mark before a button's name.
QIcon NavButtonMark() {
    // The size matches the icon size set in `NavList`, so the mark is shown unscaled. The
    // half-pixel offsets put the one-pixel outline on pixel centres: it runs from 0.5 to 9.5
    // across the ten columns.
    QPixmap mark(10, 11);
    mark.fill(Qt::transparent);
    QPainter p(&mark);
    p.setPen(Qt::darkGray);
    p.setBrush(QColor(192, 192, 192));
    p.drawRoundedRect(QRectF(0.5, 1.5, 9, 8), 2, 2);
    return QIcon(mark);
}

QTableWidget* NavList(QWidget* parent, const QStringList& headers, const char* name) {
    auto* list = new QTableWidget(parent);
    list->setObjectName(name);
    list->setColumnCount(static_cast<int>(headers.size()));
    list->setHorizontalHeaderLabels(headers);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cells are never edited in place; changes go through the drop list laid over them.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->verticalHeader()->hide();
    list->verticalHeader()->setDefaultSectionSize(kNavRowHeight);
    list->setIconSize(QSize(10, 11));
    // Without tracking, move events come only while a button is held, and the hand cursor set in
    // `eventFilter` would not follow the pointer.
    list->viewport()->setMouseTracking(true);
    return list;
}

QToolButton* NavToolButton(QWidget* parent, const char* name, const char* text, const char* tip, StripPicture picture) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(tip);
    SetStripPicture(b, picture);
    return b;
}

QTableWidgetItem* NavButtonItem(const std::string& name) {
    auto* item = new QTableWidgetItem(Q(name));
    // An empty name means no button, so the cell gets no mark and stays blank.
    if (!name.empty()) item->setIcon(NavButtonMark());
    return item;
}

}  // namespace

// ---------------------------------------------------------------- both pages

NavListDropPopup::NavListDropPopup(NavigationListPage& owner, QWidget* parent)
    : CDropListPopupDlg(parent), m_Owner(owner) {
    setObjectName("Chooser");
}

// The popup changes nothing in the model itself; the owner reads the pick, hides the popup and
// passes the result on.
void NavListDropPopup::OnSelectionMade() { m_Owner.CommitEdit(); }

// `m_Editable` decides only where the hand cursor shows. Whether a cell has something to choose is
// the model's answer in `OpenChooser`.
NavigationListPage::NavigationListPage(editor::NavigationPage& page, std::vector<int> editable, QWidget* parent)
    : QWidget(parent), m_Base(page), m_Editable(std::move(editable)) {}

QTableWidget* NavigationListPage::MakeList(const QStringList& headers, const char* name) {
    list = NavList(this, headers, name);
    list->setMinimumWidth(500);
    // The filter goes on the viewport because that is the widget which receives a table's mouse
    // events.
    list->viewport()->installEventFilter(this);
    // The chooser is moved with its row on scrolling, and the model is told when it is hidden
    // afterwards. A chooser closed earlier is hidden too, so the model can get this call with
    // nothing open.
    connect(list->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        FollowRow(chooser, *list, m_Cell);
        if (chooser && chooser->isHidden()) m_Base.HideChooser();
    });
    return list;
}

void NavigationListPage::ClickCell(int row, int column) {
    // Null means there is nothing to choose at this cell, and a chooser left open from another
    // cell is then hidden. `RowClicked` runs in both cases. `open` is still used after it, so an
    // override must not make the page drop its chooser.
    const editor::CellChooser* open = m_Base.OpenChooser(row, column);
    RowClicked();
    if (!open) {
        if (chooser) chooser->hide();
        return;
    }
    // Made the first time, over the list's viewport so that it moves with its row; it keeps its
    // own height and spans the cell, its top one pixel above the cell's.
    if (!chooser) chooser = new NavListDropPopup(*this, list->viewport());
    m_Cell = list->model()->index(row, column);
    // The rectangle is in viewport coordinates, and the viewport is the chooser's parent, so it
    // needs no mapping. With rows 19 pixels high and no scrolling, row 2 starts at 38 and the
    // chooser at 37.
    const QRect cell = list->visualRect(m_Cell);
    chooser->setGeometry(cell.left(), cell.top() - 1, cell.width(), chooser->height());
    chooser->ResetList();
    // Each line carries its position in `entries` as data, and that number is what `CommitEdit`
    // hands to the model.
    for (std::size_t i = 0; i < open->entries.size(); ++i)
        chooser->AddString(Q(open->entries[i]), static_cast<CDropListPopupDlg::Data>(i));
    chooser->SetStoredIndex(open->initial);
    chooser->show();
    chooser->raise();
    chooser->setFocus();
    chooser->SetSelection(open->initial);
}

void NavigationListPage::CommitEdit() {
    if (!chooser) return;
    // The pick is read and the chooser hidden before the model is told, so if the commit raises
    // `changed`, the rows are rebuilt with no chooser over them. With no pick the model still
    // hears that the chooser is gone.
    const std::optional<CDropListPopupDlg::Data> chosen = chooser->GetSelectedData();
    chooser->hide();
    if (chosen)
        m_Base.Commit(static_cast<int>(*chosen));
    else
        m_Base.HideChooser();
}

// The widget does not exist until a cell first opens it, so it is tested; the model is told in
// either case.
void NavigationListPage::HideChooser() {
    if (chooser) chooser->hide();
    m_Base.HideChooser();
}

// Presses are watched but not swallowed: the base returns false, so the table still selects the
// row, after `ClickCell` has run. A press outside the cells is passed on as -1, -1, which lets an
// open chooser close.
bool NavigationListPage::eventFilter(QObject* watched, QEvent* event) {
    if (list && watched == list->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QModelIndex index = list->indexAt(p);
            ClickCell(index.isValid() ? index.row() : -1, index.isValid() ? index.column() : -1);
        } else if (event->type() == QEvent::MouseMove) {
            // The hand cursor over the editable columns.
            const int column = list->columnAt(static_cast<QMouseEvent*>(event)->position().toPoint().x());
            if (std::find(m_Editable.begin(), m_Editable.end(), column) != m_Editable.end())
                list->viewport()->setCursor(CursorFor(kMarkCursorId));
            else
                list->viewport()->unsetCursor();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- go to frame

GoToFramePageWidget::GoToFramePageWidget(editor::GoToFramePage& page, QWidget* parent)
    : NavigationListPage(
          page, {editor::nav_column::kFirstButton, editor::nav_column::kSecondButton, editor::nav_column::kStop},
          parent),
      m_Page(page) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    help = NavToolButton(this, "Help", "help", "Help", StripPicture::Help);
    thumbnail = new GoToFramePreviewButton(this);
    thumbnail->setObjectName("Thumbnail");
    // Against the 638 by 406 workspace this gives ratios of about 0.21 across and 0.18 down, so a
    // drawing that keeps its proportions is limited by the height.
    thumbnail->setFixedSize(136, 74);
    if (const CFunDoc* doc = m_Page.Frame().Document())
        thumbnail->SetBackground(doc->m_Settings.m_clrBackground, PreviewButton::FillWhen::EveryDrawing);
    // The document and the selected key frame are asked for at each drawing, so after a change of
    // selection it is enough to call `update` on the thumbnail. With either missing, no key frame
    // is drawn.
    thumbnail->m_Owner = [this](RasterCanvas& canvas) {
        const CFunDoc* doc = m_Page.Frame().Document();
        CKeyFrame* kf = m_Page.SelectedKeyFrame();
        if (!doc || !kf) return;
        draw::PreviewDrawArgs args;
        args.kinds = &doc->Kinds();
        args.canvas = &canvas;
        draw::DrawKeyFramePreview(*kf,
                                  draw::FittedPlacement(canvas.Width(), canvas.Height(), kNavThumbWorkspaceWidth,
                                                        kNavThumbWorkspaceHeight, true, {}, {}),
                                  args);
    };
    top->addWidget(help);
    top->addStretch(1);
    top->addWidget(thumbnail);
    // Two headers read the same; the columns are told apart by position alone, so the order here
    // has to agree with the `nav_column` numbers.
    MakeList({"Key frames", "From button", "From button", "Stop movie action"}, "Frames");
    for (int c = 0; c < 4; ++c) list->setColumnWidth(c, 120);
    layout->addWidget(list, 1);

    connect(help, &QToolButton::clicked, this, [this] { m_Page.ShowHelp(); });
    // The slot takes just the first argument, the new current row, which is -1 when there is none.
    // Moves with the keyboard reach the model this way too.
    connect(list, &QTableWidget::currentCellChanged, this, [this](int row) {
        m_Page.SelectRow(row);
        thumbnail->update();
    });
    // The callback holds `this`, so the page model must not raise `changed` once the widget is
    // gone. The first fill is called by hand.
    m_Page.changed = [this] { ShowRows(); };
    ShowRows();
}

void GoToFramePageWidget::ShowRows() {
    const std::vector<editor::GoToFrameRow>& rows = m_Page.Rows();
    // Resizing the table and setting the current cell would emit `currentCellChanged` and send
    // `SelectRow` back to the model in the middle of the refill. With the signals blocked, the
    // thumbnail has to be updated by hand at the end.
    const QSignalBlocker quiet(list);
    list->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const editor::GoToFrameRow& row = rows[static_cast<std::size_t>(r)];
        // The table owns its items and deletes the one a new item replaces, so a refill needs no
        // clean-up.
        list->setItem(r, editor::nav_column::kKeyFrame, new QTableWidgetItem(Q(row.label)));
        list->setItem(r, editor::nav_column::kFirstButton, NavButtonItem(row.firstButton));
        list->setItem(r, editor::nav_column::kSecondButton, NavButtonItem(row.secondButton));
        list->setItem(r, editor::nav_column::kStop, new QTableWidgetItem(Q(row.stop)));
    }
    if (const int selected = m_Page.SelectedRow(); selected >= 0) {
        list->setCurrentCell(selected, 0);
        list->scrollToItem(list->item(selected, 0));
    }
    thumbnail->update();
}

// A press on the cell that is already current brings no `currentCellChanged`, so the thumbnail is
// repainted from here as well.
void GoToFramePageWidget::RowClicked() { thumbnail->update(); }

// ---------------------------------------------------------------- go to URL

GoToUrlPageWidget::GoToUrlPageWidget(editor::GoToUrlPage& page, QWidget* parent)
    : NavigationListPage(page, {editor::nav_column::kUrlButton}, parent), m_Page(page) {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    add = NavToolButton(this, "add", "add", "Add Action", StripPicture::Add);
    edit = NavToolButton(this, "edit", "edit", "Edit Action", StripPicture::Edit);
    remove = NavToolButton(this, "Del", "Del", "Delete Action", StripPicture::Delete);
    help = NavToolButton(this, "Help", "help", "Help", StripPicture::Help);
    for (QToolButton* b : {add, edit, remove}) top->addWidget(b);
    top->addStretch(1);
    top->addWidget(help);
    MakeList({"Go to url", "From button"}, "Urls");
    list->setColumnWidth(editor::nav_column::kUrl, 360);
    list->setColumnWidth(editor::nav_column::kUrlButton, 120);
    layout->addWidget(list, 1);

    // The menu is built anew for each press, so its entry is enabled by the state at that moment.
    // `popup` returns at once, so the menu has to live on the heap and delete itself on closing.
    connect(add, &QToolButton::clicked, this, [this] {
        QMenu* menu = BuildAddMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(add->mapToGlobal(QPoint(0, add->height())));
    });
    connect(edit, &QToolButton::clicked, this, [this] {
        // This list does not report changes of its current row, so keyboard moves are unknown to
        // the model. The row is handed over first because `EditSelected` works on the model's own
        // selection; it is -1 when no row is current.
        m_Page.SelectRow(list->currentRow());
        m_Page.EditSelected();
    });
    connect(remove, &QToolButton::clicked, this, [this] {
        m_Page.SelectRow(list->currentRow());
        m_Page.DeleteSelected();
    });
    connect(help, &QToolButton::clicked, this, [this] { m_Page.ShowHelp(); });
    m_Page.changed = [this] { ShowRows(); };
    ShowRows();
}

// The menu is a child of the page; the caller shows it and arranges for its deletion.
QMenu* GoToUrlPageWidget::BuildAddMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("AddMenu");
    QAction* link = menu->addAction(editor::kGoToUrlLinkText);
    link->setEnabled(m_Page.CanAddLink());
    connect(link, &QAction::triggered, this, [this] { m_Page.AddLink(); });
    return menu;
}

void GoToUrlPageWidget::ShowRows() {
    const std::vector<editor::GoToUrlRow>& rows = m_Page.Rows();
    // The table's signals are held back while the rows are replaced, and the model's selection is
    // then put back as the current row.
    const QSignalBlocker quiet(list);
    list->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const editor::GoToUrlRow& row = rows[static_cast<std::size_t>(r)];
        list->setItem(r, editor::nav_column::kUrl, new QTableWidgetItem(Q(row.url)));
        list->setItem(r, editor::nav_column::kUrlButton, NavButtonItem(row.button));
    }
    if (const int selected = m_Page.SelectedRow(); selected >= 0) {
        list->setCurrentCell(selected, 0);
        list->scrollToItem(list->item(selected, 0));
    }
}

// ---------------------------------------------------------------- the dialog

NavigationOverviewDialog::NavigationOverviewDialog(editor::NavigationOverview& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(editor::kNavigationOverviewCaption);
    auto* layout = new QVBoxLayout(this);
    pages = new QTabWidget(this);
    framePage = new GoToFramePageWidget(model.frames, pages);
    urlPage = new GoToUrlPageWidget(model.urls, pages);
    pages->addTab(framePage, editor::kGoToFramePageCaption);
    pages->addTab(urlPage, editor::kGoToUrlPageCaption);
    layout->addWidget(pages, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so it arrives as `rejected`.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Leaving a page closes its chooser.
    connect(pages, &QTabWidget::currentChanged, this, [this] {
        framePage->HideChooser();
        urlPage->HideChooser();
    });
    resize(640, 420);
}

void NavigationOverviewDialog::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // Both pages are told, whichever tab is in front; a page whose chooser was never made copes
    // with the call.
    framePage->HideChooser();
    urlPage->HideChooser();
}

// ---------------------------------------------------------------- Add Get Url Action

AddGetUrlActionDialog::AddGetUrlActionDialog(const std::vector<editor::NavigationButton>& buttons, QWidget* parent)
    : QDialog(parent), m_Buttons(buttons) {
    setWindowTitle(editor::kAddGetUrlActionCaption);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    button = new QComboBox(this);
    button->setObjectName("Button");
    button->setEditable(true);
    button->setInsertPolicy(QComboBox::NoInsert);
    // The data is the index into `m_Buttons`, so the lookup in `Chosen` does not go by name.
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) button->addItem(Q(m_Buttons[i].name), static_cast<int>(i));
    // The first item added becomes current by itself. Clearing it means that OK without a choice
    // gives no button.
    button->setCurrentIndex(-1);
    form->addRow("Button", button);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

// With "Next" chosen and its last letter deleted, the index still points to "Next" but the text is
// "Nex", so the answer is null.
CShapeParent* AddGetUrlActionDialog::Chosen() const {
    const int index = button->currentIndex();
    // Text typed over the chosen item chooses nothing.
    if (index < 0 || button->itemText(index) != button->currentText()) return nullptr;
    const int entry = button->itemData(index).toInt();
    return entry >= 0 && entry < static_cast<int>(m_Buttons.size()) ? m_Buttons[static_cast<std::size_t>(entry)].button
                                                                    : nullptr;
}

// ---------------------------------------------------------------- Simple Task Assistant

SimpleTaskAssistantDialog::SimpleTaskAssistantDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kTaskAssistantCaption);
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox(editor::kTaskAssistantGroup, this);
    auto* column = new QVBoxLayout(group);
    tasks = new QButtonGroup(this);
    for (int i = 0; i < editor::kTaskAssistantTaskCount; ++i) {
        auto* radio = new QRadioButton(editor::kTaskAssistantTasks[i], group);
        // The id is the task's index, so the checked id is the answer itself.
        tasks->addButton(radio, i);
        column->addWidget(radio);
    }
    layout->addWidget(group);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);
}

// No task is checked at the start, and the result is -1 until one is.
int SimpleTaskAssistantDialog::Chosen() const { return tasks->checkedId(); }

// ---------------------------------------------------------------- running them

void RunNavigationOverview(editor::EditorContext& controller, QWidget* parent) {
    // The model is declared before the dialog so that it is destroyed after it: the pages keep
    // references to it.
    editor::NavigationOverview model(controller);
    model.urls.editAction = [&controller](CAction& action, bool isNew) {
        // The editors are looked up at each call. With none installed the callback returns false,
        // as it does when the edit itself returns false.
        editor::ActionEditors* editors = controller.Commands().ComponentRows().editors;
        return editors && editors->EditAction(action, isNew);
    };
    NavigationOverviewDialog dialog(model, parent);
    // Set only now because the button dialog needs this dialog as its parent. Cancel and a text
    // that matches no chosen item both return null.
    model.urls.chooseButton = [&dialog](const std::vector<editor::NavigationButton>& buttons) -> CShapeParent* {
        AddGetUrlActionDialog choose(buttons, &dialog);
        return choose.exec() == QDialog::Accepted ? choose.Chosen() : nullptr;
    };
    dialog.exec();
}

std::optional<int> ChooseSimpleTask(QWidget* parent) {
    SimpleTaskAssistantDialog dialog(parent);
    // OK with no task checked counts as no choice, the same as Cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.Chosen() < 0) return std::nullopt;
    return dialog.Chosen();
}

}  // namespace glim::ui
