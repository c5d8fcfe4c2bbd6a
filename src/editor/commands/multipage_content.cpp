/*
 * Keeps the pages of a scroll pane and one selected row in step for an editor that lists them,
 * with -1 standing for no selection. Changes go straight to the pane, which holds the pages, so
 * the lines are built anew from it on request. The edit, delete and move calls act on the selected
 * row, so a row has to be selected first. When pages are added, edited, deleted or moved, the
 * modified callback runs last, if there is one, and finds pane and selection already agreeing.
 */
#include "editor/commands/multipage_content.h"

#include <memory>

#include "kinds/component/scroll_pane.h"

namespace glim::editor {

// Flattens the text to one line: carriage returns are dropped and line feeds become spaces, so
// "a\r\nb" gives "a b" with a single space. A page without text shows its description alone, with
// no colon.
std::string ContentPageLine(const CContentPage& page) {
    std::string line;
    page.GetDescription(line);
    std::string content;
    for (char c : page.m_strText) {
        if (c == '\r') continue;
        content += c == '\n' ? ' ' : c;
    }
    return content.empty() ? line : line + ": " + content;
}

MultipageContentModel::MultipageContentModel(CShapeScrollPane& pane, ComponentEditor& editor,
                                             ContentLinkNames names, std::function<void()> modified)
    : m_Pane(pane), m_Editor(editor), m_Names(std::move(names)), m_Modified(std::move(modified)) {
    if (m_Pane.GetPageCount() > 0) m_nSelected = 0;
}

std::vector<std::string> MultipageContentModel::Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < m_Pane.GetPageCount(); ++i) lines.push_back(ContentPageLine(*m_Pane.GetPage(i)));
    return lines;
}

// A row outside the pane is not clamped to the nearest page; it clears the selection, which makes
// CanEdit false.
void MultipageContentModel::Select(int row) { m_nSelected = row >= 0 && row < m_Pane.GetPageCount() ? row : -1; }

// The new page joins the pane only once its edit is accepted; otherwise it is freed here and the
// pane stays as it was.
bool MultipageContentModel::Add() {
    auto page = std::make_unique<CContentPage>();
    if (!EditContentPage(*page, m_Editor, m_Names)) return false;
    m_Pane.AddPage(std::move(page));
    m_nSelected = m_Pane.GetPageCount() - 1;
    if (m_Modified) m_Modified();
    return true;
}

bool MultipageContentModel::CanEdit() const { return m_Pane.GetPageCount() > 0 && m_nSelected >= 0; }

bool MultipageContentModel::Edit() {
    if (!CanEdit()) return false;
    if (!EditContentPage(*m_Pane.GetPage(m_nSelected), m_Editor, m_Names)) return false;
    if (m_Modified) m_Modified();
    return true;
}

// The row stays selected even when the edit is cancelled.
bool MultipageContentModel::EditAt(int row) {
    Select(row);
    return Edit();
}

bool MultipageContentModel::Delete() {
    if (!CanDelete() || m_Pane.GetPageCount() == 0) return false;
    m_Pane.RemovePageAt(m_nSelected);
    // The selection steps to the row before: deleting row 2 selects row 1, and deleting row 0
    // leaves -1, no selection.
    m_nSelected = m_nSelected - 1;
    if (m_Modified) m_Modified();
    return true;
}

bool MultipageContentModel::CanMoveDown() const {
    return m_nSelected >= 0 && m_nSelected < m_Pane.GetPageCount() - 1;
}

bool MultipageContentModel::MoveUp() {
    if (!CanMoveUp()) return false;
    m_Pane.SwapPages(m_nSelected, m_nSelected - 1);
    // The selection follows the moved page rather than staying on the row, so repeated calls carry
    // the same page further up.
    --m_nSelected;
    if (m_Modified) m_Modified();
    return true;
}

bool MultipageContentModel::MoveDown() {
    if (!CanMoveDown()) return false;
    m_Pane.SwapPages(m_nSelected, m_nSelected + 1);
    ++m_nSelected;
    if (m_Modified) m_Modified();
    return true;
}

bool MultipageContentModel::Options(const std::function<std::optional<ColorRef>(ColorRef)>& dialog) {
    if (!dialog) return false;
    const std::optional<ColorRef> colour = dialog(m_Pane.m_clrPageNumber);
    if (!colour) return false;
    m_Pane.m_clrPageNumber = *colour;
    return true;
}

}  // namespace glim::editor
