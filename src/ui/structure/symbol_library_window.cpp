/*
 * Shows the document's symbols as one tabbed list per library page, with a preview and a column of
 * command buttons, together with the usage and replacement dialogs the commands open. The window
 * keeps no selection of its own: row clicks, tab changes and buttons go to the SymbolLibrary, and
 * the lists, button states and preview are read back from it. The library in turn reaches the user
 * through hooks that the constructor fills in, and its rowsChanged hook leads to Reload. Those
 * hooks capture the window, so they are valid only during its lifetime. Closing is left to the
 * owner, through onClosed.
 */
#include "ui/structure/symbol_library_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "document/fun_doc.h"
#include "editor/context/editor_context.h"
#include "editor/structure/symbol_library.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "render/frame/preview_draw.h"
#include "ui/dialogs/clip_dialogs.h"
#include "ui/dialogs/link_names_dialog.h"
#include "ui/dialogs/preview_button.h"
#include "ui/structure/structure_windows.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace es = editor::structure;

namespace {
// The preview's place under the window's caption (111 by 67 dialog units).
constexpr int kLibraryPreviewWidth = 167;
// Both sizes follow from base units of 6 by 13 pixels: 111 * 6 / 4 = 166.5, rounded to 167, and 67
// * 13 / 8 = 108.9, rounded to 109.
constexpr int kLibraryPreviewHeight = 109;
}  // namespace

// ---- "Useage"

SymbolUsageDialog::SymbolUsageDialog(const std::vector<std::string>& places, QWidget* parent) : QDialog(parent) {
    setWindowTitle(es::kUsageCaption);
    auto* layout = new QVBoxLayout(this);
    list = new QListWidget(this);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // With sorting on before the loop, each place is inserted at its sorted position, whatever
    // order the caller passed.
    list->setSortingEnabled(true);
    for (const std::string& place : places) list->addItem(QString::fromStdString(place));
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

// ---- "Replace Occurrences of"

SymbolReplaceDialog::SymbolReplaceDialog(CFunDoc& doc, CFunMovie& movie, QWidget* parent) : QDialog(parent) {
    setWindowTitle(QString::fromStdString(std::string(es::kReplaceCaption) + " " + movie.m_Description));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("With "), this));
    choices = new QComboBox(this);
    for (const auto& [name, m] : es::ReplacementChoices(doc, movie)) {
        choices->addItem(QString::fromStdString(name));
        // Entry i of the box stands for m_Movies[i], and Chosen relies on this. The box must stay
        // unsorted and both must be filled in step.
        m_Movies.push_back(m);
    }
    // Nothing is chosen until the user picks an entry: OK then replaces nothing.
    choices->setCurrentIndex(-1);
    row->addWidget(choices, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Null means no choice: an untouched box has index -1, which fails the range test even after OK.
CFunMovie* SymbolReplaceDialog::Chosen() const {
    const int i = choices->currentIndex();
    return i >= 0 && i < static_cast<int>(m_Movies.size()) ? m_Movies[static_cast<std::size_t>(i)] : nullptr;
}

// ---- the window

SymbolLibraryWindow::SymbolLibraryWindow(es::SymbolLibrary& library, editor::EditorContext& frame, QWidget* parent)
    : QWidget(parent, Qt::Tool), m_Library(library), m_Frame(frame) {
    setWindowTitle(es::kSymbolLibraryCaption);
    auto* layout = new QHBoxLayout(this);
    sheet = new QTabWidget(this);
    sheet->setUsesScrollButtons(false);
    for (int i = 0; i < es::kLibraryPageCount; ++i) {
        auto* list = new QTreeWidget(sheet);
        list->setObjectName(es::kLibraryPageCaptions[i]);
        list->setColumnCount(3);
        // The Buttons page keeps its third column under a blank heading, so Reload can fill three
        // columns on every page alike.
        list->setHeaderLabels(
            {es::kLibraryColumns[0], es::kLibraryColumns[1],
             i == static_cast<int>(es::LibraryPage::Buttons) ? es::kBlankColumn : es::kLibraryColumns[2]});
        list->setRootIsDecorated(false);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        // A click selects the row of the page; the keyboard only moves the highlight.
        connect(list, &QTreeWidget::itemPressed, this, [this, list](QTreeWidgetItem* item) {
            // ClickRow is given only a row number, not a page; the library learns which tab is in
            // front from SetFront, below.
            m_Library.ClickRow(list->indexOfTopLevelItem(item));
            UpdateButtons();
            preview->update();
        });
        sheet->addTab(list, es::kLibraryPageCaptions[i]);
        // The index is the LibraryPage value, which Reload uses to pair each list with its rows.
        m_Lists[i] = list;
    }
    // Connected only after the tabs are added: the first addTab already emits currentChanged, and
    // the handler would then use the preview before it is created.
    connect(sheet, &QTabWidget::currentChanged, this, [this](int index) {
        m_Library.SetFront(static_cast<es::LibraryPage>(index));
        UpdateButtons();
        preview->update();
    });
    layout->addWidget(sheet, 1);

    // Creates a button and registers it under its command id, so that RunButton handles its clicks
    // and UpdateButtons sets its state. An id must be used once: a second button would take the
    // first one's place in m_Buttons, and the first would no longer be enabled or disabled.
    const auto makeButton = [this](int id, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setAutoDefault(false);
        m_Buttons[id] = b;
        connect(b, &QPushButton::clicked, this, [this, id] { RunButton(id); });
        return b;
    };
    auto* middle = new QVBoxLayout;
    preview = new SymbolLibraryPreviewButton(this);
    preview->setObjectName("preview");
    preview->setFixedSize(kLibraryPreviewWidth, kLibraryPreviewHeight);
    // The canvas argument goes unused because DrawPreview fetches the same preview's canvas
    // itself.
    preview->m_Owner = [this](RasterCanvas&) { DrawPreview(); };
    middle->addWidget(preview);
    middle->addWidget(makeButton(es::symlib::kPlay, "Play"), 0, Qt::AlignHCenter);
    middle->addStretch(1);
    layout->addLayout(middle);

    auto* column = new QVBoxLayout;
    auto* corner = new QHBoxLayout;
    corner->addStretch(1);
    QPushButton* help = makeButton(es::symlib::kHelp, "help");
    help->setToolTip(QStringLiteral("Help"));
    SetStripPicture(help, StripPicture::Help);
    // Made without makeButton because folding the window is no library command: it has no id, and
    // UpdateButtons never disables it.
    auto* collapse = new QPushButton(QStringLiteral("_"), this);
    collapse->setToolTip(QStringLiteral("Collapse to Title Bar"));
    collapse->setAutoDefault(false);
    for (QPushButton* b : {help, collapse}) {
        b->setFixedSize(22, 20);
        corner->addWidget(b);
    }
    column->addLayout(corner);
    // The bar is given this window's parent, not the window itself, so the destructor deletes it
    // explicitly.
    m_pTitleBar = new PaneTitleBar(*this, "Symbol Library", parent);
    connect(collapse, &QPushButton::clicked, this, [this] { m_pTitleBar->Collapse(); });
    column->addWidget(makeButton(es::symlib::kAddToMovie, "Add to Movie"));
    column->addWidget(makeButton(es::symlib::kClose, "Close"));
    // Add to Movie and Play already have their places above and are left out here.
    for (const es::LibraryButton& b : es::kLibraryButtons)
        if (b.id != es::symlib::kAddToMovie && b.id != es::symlib::kPlay) column->addWidget(makeButton(b.id, b.text));
    column->addStretch(1);
    layout->addLayout(column);

    m_Library.hooks.askDescription = [this](const std::string& text) { return AskSymbolDescription(text, this); };
    m_Library.hooks.askLinkName = [this](const std::string& current) { return AskSymbolLinkName(this, current); };
    m_Library.hooks.showUsage = [this](const std::vector<std::string>& places) {
        SymbolUsageDialog dialog(places, this);
        dialog.exec();
    };
    // Null tells the library that there is no replacement: no document is open, the dialog was
    // cancelled, or OK was pressed with nothing picked.
    m_Library.hooks.askReplacement = [this](CFunMovie& movie) -> CFunMovie* {
        if (!m_Frame.Document()) return nullptr;
        SymbolReplaceDialog dialog(*m_Frame.Document(), movie, this);
        return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : nullptr;
    };
    m_Library.hooks.rowsChanged = [this] { Reload(); };
    resize(580, 300);
    Reload();
}

SymbolLibraryWindow::~SymbolLibraryWindow() {
    // The library is only referenced and can outlive the window; a hook left behind would call
    // into a destroyed object.
    m_Library.hooks = {};
    delete m_pTitleBar;
}

QPushButton* SymbolLibraryWindow::Button(int id) const {
    const auto it = m_Buttons.find(id);
    return it == m_Buttons.end() ? nullptr : it->second;
}

void SymbolLibraryWindow::Reload() {
    for (int i = 0; i < es::kLibraryPageCount; ++i) {
        const auto page = static_cast<es::LibraryPage>(i);
        QTreeWidget* list = m_Lists[i];
        const QSignalBlocker block(list);
        list->clear();
        for (const es::LibraryRow& r : m_Library.Rows(page))
            new QTreeWidgetItem(list, {QString::fromStdString(r.description), QString::number(r.used),
                                       QString::fromStdString(r.linkName)});
        const int selected = m_Library.Selected(page);
        // A negative index means the page has no selected row, and the rebuilt list then shows
        // none.
        if (selected >= 0) list->setCurrentItem(list->topLevelItem(selected));
        // The floor of 300 matters for the call from the constructor, when the list has not been
        // laid out yet: a viewport of 98 pixels is treated as 300, while one of 420 is used as it
        // is.
        const std::vector<int> widths = es::LibraryColumnWidths(std::max(list->viewport()->width(), 300));
        for (int c = 0; c < 3; ++c) list->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
    }
    // With nothing to show the preview is the document's background.
    if (const CFunDoc* doc = m_Frame.Document())
        preview->SetBackground(doc->m_Settings.m_clrBackground, PreviewButton::FillWhen::EveryDrawing);
    UpdateButtons();
    preview->update();
}

void SymbolLibraryWindow::UpdateButtons() {
    for (auto& [id, b] : m_Buttons) b->setEnabled(m_Library.IsButtonEnabled(id));
}

// Run may open a modal dialog through the hooks before it returns. onChanged is called only when
// Run reports a change, but the buttons and preview are refreshed either way, and after it, so
// they show the final state.
void SymbolLibraryWindow::RunButton(int id) {
    const bool changed = m_Library.Run(id);
    if (changed && onChanged) onChanged();
    UpdateButtons();
    preview->update();
}

// Draws the first key frame of the library's preview movie, fitted to the canvas by the frame's
// extent. Without a document, a movie or a key frame it draws nothing, which leaves the background
// set in Reload.
void SymbolLibraryWindow::DrawPreview() {
    CFunDoc* doc = m_Frame.Document();
    if (!doc) return;
    CFunMovie* movie = m_Library.PreviewMovie();
    CKeyFrame* first = movie ? movie->GetKeyFrame(0) : nullptr;
    if (!first) return;
    const auto [w, h] = es::SymbolPreviewExtent(first);
    RasterCanvas& canvas = preview->GetCanvas();
    draw::PreviewDrawArgs args;
    args.kinds = &doc->Kinds();
    args.canvas = &canvas;
    draw::DrawKeyFramePreview(*first, draw::FittedBoxPlacement(canvas.Width(), canvas.Height(), w, h), args);
}

// Ignoring the event keeps Qt from hiding the window, so it stays open unless onClosed closes it.
void SymbolLibraryWindow::closeEvent(QCloseEvent* event) {
    // The main window closes it, as the Close button asks.
    event->ignore();
    if (onClosed) onClosed();
}

// Moves of a hidden window, such as being positioned before it is first shown, do not overwrite
// the kept place.
void SymbolLibraryWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Kept as the window's client corner under a caption of 24 pixels.
    if (isVisible()) {
        m_Frame.App().m_nXSymbolsDlg = x();
        m_Frame.App().m_nYSymbolsDlg = y() - 24;
    }
}

}  // namespace glim::ui
