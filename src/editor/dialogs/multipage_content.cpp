/*
 * Edits the pages of a scroll pane directly: the pane is the sole store, and the list lines are
 * formed from it anew at each request. The base class drives the row commands and calls back
 * through the protected overrides, which pass each one on to the pane or the page editor.
 */
#include "editor/dialogs/multipage_content.h"

#include <memory>

#include "kinds/component/scroll_pane.h"

namespace glim::editor {

// A line feed becomes a space and a carriage return is dropped, so "a\r\nb" shows as "a b". A page
// without text shows its description alone, with no colon.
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

// The base class is built before the members, so the page count is read from the parameter and not
// from `m_Pane`.
MultipageContentModel::MultipageContentModel(CShapeScrollPane& pane, ComponentEditor& editor, ContentLinkNames names,
                                             std::function<void()> modified)
    : InPlaceListModel(pane.GetPageCount(), std::move(modified)),
      m_Pane(pane),
      m_Editor(editor),
      m_Names(std::move(names)) {}

std::vector<std::string> MultipageContentModel::Lines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < m_Pane.GetPageCount(); ++i) lines.push_back(ContentPageLine(*m_Pane.GetPage(i)));
    return lines;
}

bool MultipageContentModel::Add() {
    auto page = std::make_unique<CContentPage>();
    // The page joins the pane after its dialog is confirmed; on Cancel the unique_ptr discards it
    // and the pane is untouched.
    if (!EditContentPage(*page, m_Editor, m_Names)) return false;
    m_Pane.AddPage(std::move(page));
    Appended();
    return true;
}

int MultipageContentModel::RowCount() const { return m_Pane.GetPageCount(); }

bool MultipageContentModel::EditRow(int row) { return EditContentPage(*m_Pane.GetPage(row), m_Editor, m_Names); }

bool MultipageContentModel::RemoveRow(int row) { return m_Pane.RemovePageAt(row); }

void MultipageContentModel::SwapRows(int a, int b) { m_Pane.SwapPages(a, b); }

bool MultipageContentModel::Options(const std::function<std::optional<ColorRef>(ColorRef)>& dialog) {
    if (!dialog) return false;
    const std::optional<ColorRef> colour = dialog(m_Pane.m_clrPageNumber);
    if (!colour) return false;
    m_Pane.m_clrPageNumber = *colour;
    return true;
}

}  // namespace glim::editor
