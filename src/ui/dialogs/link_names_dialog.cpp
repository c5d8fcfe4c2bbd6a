/*
 * Builds the tabbed sheet of link names and the page that its sound and image tabs share. A media
 * page keeps `m_Rows` in step with the list's items, so the selected item's index finds the row
 * whose entry the editor functions work on. Add and Delete change the document and then refill
 * rows and list together, while a rename touches one row and one cell. The document is held by
 * reference and must outlive the pages.
 */
#include "ui/dialogs/link_names_dialog.h"

#include <QHBoxLayout>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "ui/dialogs/movie_clips_page.h"

namespace glim::ui {

// The flag decides, not the text: OK on an empty field returns an empty string, which callers can
// tell from the nullopt of Cancel.
std::optional<std::string> AskSymbolLinkName(QWidget* parent, const std::string& current) {
    bool ok = false;
    const QString name = QInputDialog::getText(parent, editor::kSymbolLinkNameCaption, editor::kLinkNameButton,
                                               QLineEdit::Normal, QString::fromStdString(current), &ok);
    return ok ? std::optional<std::string>(name.toStdString()) : std::nullopt;
}

QTreeWidget* MakeLinkNameList(QWidget* page) {
    auto* list = new QTreeWidget(page);
    list->setColumnCount(2);
    list->setHeaderLabels({editor::kMovieClipColumns[0], editor::kMovieClipColumns[1]});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    return list;
}

void ShowLinkNameRows(QTreeWidget* list, const std::vector<editor::MovieClipLinkRow>& rows) {
    list->clear();
    for (const editor::MovieClipLinkRow& r : rows)
        new QTreeWidgetItem(list, {QString::fromStdString(r.description), QString::fromStdString(r.linkName)});
}

void ScaleLinkNameColumns(QTreeWidget* list) {
    const auto [description, name] = editor::MovieClipColumnWidths(list->width());
    list->setColumnWidth(0, description);
    list->setColumnWidth(1, name);
}

MediaLinkPage::MediaLinkPage(CFunDoc& doc, editor::MediaLinkKind kind, QWidget* parent)
    : QWidget(parent), m_Doc(doc), m_Kind(kind) {
    const bool sounds = kind == editor::MediaLinkKind::Sounds;
    setWindowTitle(sounds ? editor::kSoundsPageCaption : editor::kImagesPageCaption);
    auto* layout = new QHBoxLayout(this);
    list = MakeLinkNameList(this);
    layout->addWidget(list, 1);
    auto* buttons = new QVBoxLayout;
    add = new QPushButton(editor::kAddButton, this);
    linkName = new QPushButton(editor::kLinkNameButton, this);
    remove = new QPushButton(editor::kDeleteButton, this);
    for (QPushButton* b : {add, linkName, remove}) {
        // Buttons in a dialog are auto-default unless told otherwise, and Enter could then press
        // one of them.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch();
    layout->addLayout(buttons);
    onLinkNameDialog = [this](const std::string& current) { return AskSymbolLinkName(this, current); };
    // `sounds` is captured by value because the prompt runs long after the constructor's local is
    // gone.
    onChooseFile = [sounds]() {
        platform::FilePrompt prompt;
        prompt.filter = sounds ? editor::kSoundLinkFilter : editor::kImageLinkFilter;
        if (!sounds) {
            prompt.title = editor::kImageLinkTitle;
            prompt.imagePreview = true;
        }
        return platform::GetHost().PromptOpenFile(prompt);
    };
    connect(add, &QPushButton::clicked, this, [this] {
        const std::optional<std::string> path = onChooseFile ? onChooseFile() : std::nullopt;
        if (!path) return;
        // A negative entry ends the command here, before the list is refilled or a name is asked
        // for.
        const int entry = editor::AddMediaLink(m_Doc, m_Kind, *path);
        if (entry < 0) return;
        Fill();
        // A row's position need not equal its entry, so the refilled rows are searched. With
        // entries 4, 7 and 9 and entry 7 returned, row 1 becomes current and selected, which
        // RenameSelected relies on.
        for (std::size_t i = 0; i < m_Rows.size(); ++i)
            if (m_Rows[i].entry == entry) list->setCurrentItem(list->topLevelItem(static_cast<int>(i)));
        // The new (or found) asset is named at once.
        RenameSelected();
    });
    connect(linkName, &QPushButton::clicked, this, &MediaLinkPage::RenameSelected);
    connect(remove, &QPushButton::clicked, this, [this] {
        const int row = SelectedRow();
        if (row < 0) return;
        if (editor::DeleteMediaLink(m_Doc, m_Kind, m_Rows[static_cast<std::size_t>(row)].entry)) Fill();
    });
    Fill();
}

// An item can be current without being selected, so both are checked. The result is a valid index
// into `m_Rows`, or -1, which callers must test before they index.
int MediaLinkPage::SelectedRow() const {
    QTreeWidgetItem* item = list->currentItem();
    if (!item || !item->isSelected()) return -1;
    const int row = list->indexOfTopLevelItem(item);
    return row >= 0 && row < static_cast<int>(m_Rows.size()) ? row : -1;
}

// Works on the row in place through a reference, then copies its name to column 1. Without a
// refill the selection stays where it was.
void MediaLinkPage::RenameSelected() {
    const int row = SelectedRow();
    if (row < 0) return;
    editor::MovieClipLinkRow& r = m_Rows[static_cast<std::size_t>(row)];
    if (editor::RenameMediaLink(m_Doc, m_Kind, r, onLinkNameDialog))
        list->topLevelItem(row)->setText(1, QString::fromStdString(r.linkName));
}

// Replaces the rows before the list is rebuilt from them, which keeps their order equal. Clearing
// the list also drops the selection.
void MediaLinkPage::Fill() {
    m_Rows = editor::MediaLinkRows(m_Doc, m_Kind);
    ShowLinkNameRows(list, m_Rows);
}

void MediaLinkPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ScaleLinkNameColumns(list);
}

LinkNamesDialog::LinkNamesDialog(CFunDoc& doc, QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kLinkNamesCaption);
    auto* layout = new QVBoxLayout(this);
    sheet = new QTabWidget(this);
    movieClips = new MovieClipsPage(doc, sheet);
    sounds = new MediaLinkPage(doc, editor::MediaLinkKind::Sounds, sheet);
    images = new MediaLinkPage(doc, editor::MediaLinkKind::Images, sheet);
    // The tab text is read from the page's window title, so a page has to set its title while it
    // is constructed.
    for (QWidget* page : std::initializer_list<QWidget*>{movieClips, sounds, images})
        sheet->addTab(page, page->windowTitle());
    layout->addWidget(sheet);
    resize(480, 340);
}

}  // namespace glim::ui
