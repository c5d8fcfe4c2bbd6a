/*
 * Keeps the selection in step with the list while derived classes change the rows. Each action
 * tests whether it may run, lets the derived list act, and then reports the change.
 */
#include "editor/controls/in_place_list.h"

namespace glim::editor {

void InPlaceListModel::Select(int row) { m_nSelected = row >= 0 && row < RowCount() ? row : -1; }

void InPlaceListModel::Changed() {
    if (m_Modified) m_Modified();
}

void InPlaceListModel::Appended() {
    m_nSelected = RowCount() - 1;
    Changed();
}

bool InPlaceListModel::Edit() {
    if (!CanEdit() || !EditRow(m_nSelected)) return false;
    Changed();
    return true;
}

bool InPlaceListModel::EditAt(int row) {
    if (row < 0 || row >= RowCount()) return false;
    m_nSelected = row;
    return Edit();
}

bool InPlaceListModel::Delete() {
    if (!CanDelete() || !RemoveRow(m_nSelected)) return false;
    // RemoveRow has used the old index by now, and RowDeleted below already sees the new one.
    --m_nSelected;
    Changed();
    RowDeleted();
    return true;
}

bool InPlaceListModel::MoveUp() {
    // CanMoveUp does not look at the row count, so the upper bound is tested here.
    if (!CanMoveUp() || m_nSelected >= RowCount()) return false;
    SwapRows(m_nSelected, m_nSelected - 1);
    --m_nSelected;
    Changed();
    return true;
}

bool InPlaceListModel::MoveDown() {
    if (!CanMoveDown()) return false;
    SwapRows(m_nSelected, m_nSelected + 1);
    ++m_nSelected;
    Changed();
    return true;
}

}  // namespace glim::editor
