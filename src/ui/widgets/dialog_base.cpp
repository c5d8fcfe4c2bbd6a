/*
 * Switches a host window between child pages, each tracked by a heap record in m_Pages. AddPage
 * makes the record and its hidden page; SelectPage hides the page on view before it shows the
 * chosen one. The current page is simply the first record whose shown flag is set, so ShowPage
 * called directly hides nothing else. ClosePage deletes the page object, while its record stays
 * until RemovePage or DestroyPages takes it.
 */
#include "ui/widgets/dialog_base.h"

#include <QKeyEvent>

#include <algorithm>

namespace glim::ui {

DialogBase::DialogBase(QWidget* parent) : QDialog(parent) {
    // A page is a child of its host, not a window of its own.
    setWindowFlags(Qt::Widget);
}

void DialogBase::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            // QDialog's own handler would press this page's default button or call reject(); an
            // ignored key travels on to the parent widget.
            event->ignore();
            return;
        default:
            QDialog::keyPressEvent(event);
    }
}

void HostedPage::Select() {
    if (host) host->SelectPage(pageId);
}

void HostedPage::Deselect() {
    if (host) host->HideCurrentPage();
}

HostedPage* PageHostCore::AddPage(int pageId, int value1, int value2, int value3) {
    auto owned = std::make_unique<HostedPage>();
    HostedPage& record = *owned;
    record.pageId = pageId;
    record.host = this;
    record.value1 = value1;
    record.value2 = value2;
    record.value3 = value3;
    // Stored before CreatePage runs, so FindPage already finds the record from there. The
    // reference stays good when the vector grows, as only the pointers move.
    m_Pages.push_back(std::move(owned));
    QWidget* host = HostWidget();
    DialogBase* page = CreatePage(pageId);
    record.page = page;
    if (page) {
        page->setParent(host, Qt::Widget);
        page->hide();
        const QPoint at = m_pPlaceholder ? m_pPlaceholder->mapTo(host, QPoint(0, 0)) : QPoint(0, 0);
        page->move(at);
        page->setEnabled(true);
        page->OnPageCreated();
    }
    // Set last: until OnPageCreated has returned, ClosePage does nothing for this record.
    record.created = true;
    return &record;
}

void PageHostCore::SelectPage(int pageId) {
    HostedPage* current = GetCurrentPage();
    HostedPage* chosen = FindPage(pageId);
    if (current) HidePage(*current);
    if (chosen) ShowPage(*chosen);
}

void PageHostCore::HideCurrentPage() {
    if (HostedPage* current = GetCurrentPage()) HidePage(*current);
}

void PageHostCore::ShowPage(HostedPage& record) {
    if (record.page) {
        record.page->show();
        record.page->update();
        record.page->OnPageShown();
    }
    record.shown = true;
    OnPageChanged(record.pageId, true);
}

void PageHostCore::HidePage(HostedPage& record) {
    if (record.page) {
        record.page->OnPageHidden();
        record.page->hide();
    }
    record.shown = false;
    OnPageChanged(record.pageId, false);
}

void PageHostCore::ClosePage(HostedPage* record) {
    if (!record || !record->created) return;
    // Cleared before the notices, so closing the same record again from one of them returns at
    // once.
    record->created = false;
    if (DialogBase* page = record->page) {
        page->OnPageHidden();
        page->OnPageClosing();
        delete page;
    }
    record->page = nullptr;
}

std::unique_ptr<HostedPage> PageHostCore::RemovePage(HostedPage* record) {
    // Compares addresses only, so null or another host's record is answered with null and left
    // untouched.
    auto it = std::find_if(m_Pages.begin(), m_Pages.end(), [record](const auto& p) { return p.get() == record; });
    if (it == m_Pages.end()) return nullptr;
    ClosePage(record);
    std::unique_ptr<HostedPage> owned = std::move(*it);
    m_Pages.erase(it);
    return owned;
}

void PageHostCore::DestroyPages() {
    // All records still exist while the pages close, so a closing notice can look up the others;
    // it must not add or remove any, as this loop walks the vector.
    for (const auto& record : m_Pages) ClosePage(record.get());
    // The records go from the last to the first.
    while (!m_Pages.empty()) m_Pages.pop_back();
}

// With duplicate ids, the page added first is found.
HostedPage* PageHostCore::FindPage(int pageId) const {
    for (const auto& record : m_Pages)
        if (record->pageId == pageId) return record.get();
    return nullptr;
}

HostedPage* PageHostCore::GetFirstPage() const { return m_Pages.empty() ? nullptr : m_Pages.front().get(); }

HostedPage* PageHostCore::GetCurrentPage() const {
    for (const auto& record : m_Pages)
        if (record->shown) return record.get();
    return nullptr;
}

HostedPage* PageHostCore::GetNextPage() const {
    // The remainder wraps the end: with three pages and index 2 on view, (2 + 1) % 3 gives 0. A
    // lone page is its own next.
    for (std::size_t i = 0; i < m_Pages.size(); ++i)
        if (m_Pages[i]->shown) return m_Pages[(i + 1) % m_Pages.size()].get();
    return nullptr;
}

void PageHostCore::ShowFirstPage() {
    if (HostedPage* first = GetFirstPage()) SelectPage(first->pageId);
}

void PageHostCore::ShowNextPage() {
    if (HostedPage* next = GetNextPage()) SelectPage(next->pageId);
}

}  // namespace glim::ui
