/*
 * Lists the document's movie clips and renames the link of the one in the current row. `Fill`
 * takes the rows from the document and shows them; the click handler relies on the tree and
 * `m_Rows` having the same order, since it uses the tree's row number as the index. The new name
 * comes from `onLinkNameDialog`, which is read at each click and so can be replaced after
 * construction.
 */
#include "ui/dialogs/movie_clips_page.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ui/dialogs/link_names_dialog.h"

namespace glim::ui {

MovieClipsPage::MovieClipsPage(CFunDoc& doc, QWidget* parent) : QWidget(parent), m_Doc(doc) {
    setWindowTitle(editor::kMovieClipsPageCaption);
    auto* layout = new QHBoxLayout(this);
    list = MakeLinkNameList(this);
    layout->addWidget(list, 1);
    auto* buttons = new QVBoxLayout;
    linkName = new QPushButton(editor::kLinkNameButton, this);
    linkName->setAutoDefault(false);
    buttons->addWidget(linkName);
    buttons->addStretch();
    layout->addLayout(buttons);
    onLinkNameDialog = [this](const std::string& current) { return AskSymbolLinkName(this, current); };
    connect(linkName, &QPushButton::clicked, this, [this] {
        QTreeWidgetItem* item = list->currentItem();
        if (!item) return;
        const int row = list->indexOfTopLevelItem(item);
        if (row < 0 || row >= static_cast<int>(m_Rows.size())) return;
        // Only the link name column is rewritten, so the row keeps its place and stays current.
        // The text comes from the entry in `m_Rows`, not from the dialog.
        if (editor::RenameMovieClipLink(m_Doc, m_Rows[static_cast<std::size_t>(row)], onLinkNameDialog))
            item->setText(1, QString::fromStdString(m_Rows[static_cast<std::size_t>(row)].linkName));
    });
    Fill();
}

void MovieClipsPage::Fill() {
    m_Rows = editor::MovieClipLinkRows(m_Doc);
    ShowLinkNameRows(list, m_Rows);
}

void MovieClipsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ScaleLinkNameColumns(list);
}

}  // namespace glim::ui
