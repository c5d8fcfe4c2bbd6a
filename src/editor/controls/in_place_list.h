#pragma once
// The model of a dialog that edits a list in place (there is nothing to cancel): the selected row,
// and edit, delete, up and down on it. Delete moves the selection to the row above (none after the
// first); up and down go with the moved row. Every change marks the document modified. What a row
// is, and how one is added, edited, removed or swapped, is the list's own.

#include <functional>
#include <utility>

namespace glim::editor {

// The buttons' tips of the lists of pages (slides and content pages).
inline constexpr const char* kPageListButtonTips[] = {"Add Page", "Edit Page", "Delete Page", "Move Page Up",
                                                      "Move Page Down"};

class InPlaceListModel {
public:
    virtual ~InPlaceListModel() = default;

    // -1 when none; 0 at opening when there are rows.
    int Selected() const { return m_nSelected; }
    // A row off the list selects none.
    void Select(int row);

    // True when the row's dialog ended with OK.
    bool Edit();
    // A double click: the clicked row becomes the selection, then Edit; nothing off the rows.
    bool EditAt(int row);
    // Without a question.
    bool Delete();
    bool MoveUp();
    bool MoveDown();

    bool CanEdit() const { return RowCount() > 0 && m_nSelected >= 0; }
    bool CanDelete() const { return m_nSelected >= 0; }
    bool CanMoveUp() const { return m_nSelected > 0; }
    bool CanMoveDown() const { return m_nSelected >= 0 && m_nSelected < RowCount() - 1; }

protected:
    // `rows` is the list's length at opening; `modified` marks the document modified.
    InPlaceListModel(int rows, std::function<void()> modified)
        : m_Modified(std::move(modified)), m_nSelected(rows > 0 ? 0 : -1) {}

    virtual int RowCount() const = 0;
    // The row's dialog: true when it ended with OK.
    virtual bool EditRow(int row) = 0;
    // False when nothing was removed.
    virtual bool RemoveRow(int row) = 0;
    virtual void SwapRows(int a, int b) = 0;
    // After a row was deleted and the document marked.
    virtual void RowDeleted() {}

    // A row was appended: it becomes the selection, and the document is marked.
    void Appended();
    void Changed();

private:
    std::function<void()> m_Modified;
    int m_nSelected;
};

}  // namespace glim::editor
