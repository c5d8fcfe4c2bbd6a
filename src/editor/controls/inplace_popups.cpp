/*
 * Computes the geometry of two in-place popups and keeps the rows of the drop list. The templates
 * turn dialog units into pixel boxes, PopupSizer turns successive client sizes into differences,
 * and ApplySizeChange adds those to a layout. DropListRows answers bad row numbers with an empty
 * result or no selection.
 */
#include "editor/controls/inplace_popups.h"

namespace glim::editor::controls {

namespace {

// units * base / divisor, rounded half away from zero.
int ScaleRounded(int units, int base, int divisor) {
    // The product is widened first so it cannot overflow int. Integer division cuts toward zero,
    // so negative values are rounded by magnitude: 51 units at character width 6 are 306 / 4 =
    // 76.5, giving 77, and -51 gives -77.
    const long long product = static_cast<long long>(units) * base;
    const long long half = divisor / 2;
    return static_cast<int>(product >= 0 ? (product + half) / divisor : -((-product + half) / divisor));
}

// Each edge is mapped on its own, so that boxes that meet in units meet in pixels.
PopupBox Box(int x, int y, int width, int height, int charWidth, int charHeight) {
    // At character width 6 the edges 29, 40 and 51 fall on 44, 60 and 77, so the two 11-unit
    // buttons are 16 and 17 pixels wide. Scaling the width by itself would give 17 twice and make
    // the first overlap the second.
    const int left = DialogUnitsAcross(x, charWidth), top = DialogUnitsDown(y, charHeight);
    return {left, top, DialogUnitsAcross(x + width, charWidth) - left, DialogUnitsDown(y + height, charHeight) - top};
}

}  // namespace

int DialogUnitsAcross(int units, int charWidth) { return ScaleRounded(units, charWidth, 4); }

int DialogUnitsDown(int units, int charHeight) { return ScaleRounded(units, charHeight, 8); }

InplaceEditLayout InplaceEditTemplate(int charWidth, int charHeight) {
    InplaceEditLayout l;
    l.window = Box(0, 0, 51, 12, charWidth, charHeight);
    l.edit = Box(0, 0, 29, 12, charWidth, charHeight);
    l.accept = Box(29, 0, 11, 12, charWidth, charHeight);
    l.cancel = Box(40, 0, 11, 12, charWidth, charHeight);
    return l;
}

DropListLayout DropListTemplate(int charWidth, int charHeight) {
    DropListLayout l;
    l.window = Box(0, 0, 48, 12, charWidth, charHeight);
    l.list = Box(0, 0, 48, 12, charWidth, charHeight);
    // A plain length rather than a box; ApplySizeChange leaves it alone.
    l.droppedHeight = DialogUnitsDown(139, charHeight);
    return l;
}

std::optional<SizeChange> PopupSizer::Resize(int width, int height, bool minimised) {
    // Leaves before the size is stored, so the next size is compared with the one from before
    // minimising.
    if (minimised) return std::nullopt;
    std::optional<SizeChange> change;
    // Both at 0 means no size seen yet. A repeated size still yields a change, of 0 by 0.
    if (m_nWidth != 0 || m_nHeight != 0) change = SizeChange{width - m_nWidth, height - m_nHeight};
    m_nWidth = width;
    m_nHeight = height;
    return change;
}

void ApplySizeChange(InplaceEditLayout& layout, SizeChange change) {
    layout.window.width += change.width;
    layout.window.height += change.height;
    layout.edit.width += change.width;
    layout.edit.height += change.height;
    for (PopupBox* button : {&layout.accept, &layout.cancel}) {
        // The shift equals the edit box's growth, so the buttons stay against its right edge and
        // keep their width.
        button->x += change.width;
        button->height += change.height;
    }
}

void ApplySizeChange(DropListLayout& layout, SizeChange change) {
    layout.window.width += change.width;
    layout.window.height += change.height;
    layout.list.width += change.width;
    layout.list.height += change.height;
}

bool PopupLeftList(int popupTop, int popupBottom, int listTop, int listBottom) {
    // Exactly 3 pixels is still inside: with listTop 100 a popup at 97 stays and one at 96 has
    // left.
    return popupTop < listTop - 3 || popupBottom > listBottom + 3;
}

void DropListRows::ResetList() {
    // storedIndex is not reset here; DataAt checks it against the rows present when it is used.
    m_Rows.clear();
    m_nSelected = -1;
}

int DropListRows::AddString(const std::string& text) {
    // Tested before the row is added, so a full list stays unchanged.
    if (m_Rows.size() >= m_nCapacity) return -1;
    m_Rows.push_back({text, 0});
    return static_cast<int>(m_Rows.size()) - 1;
}

int DropListRows::AddString(const std::string& text, Data data) {
    const int row = AddString(text);
    if (row >= 0) m_Rows[static_cast<std::size_t>(row)].data = data;
    return row;
}

void DropListRows::SetSelection(int i) { m_nSelected = i >= 0 && i < GetCount() ? i : -1; }

std::optional<DropListRows::Data> DropListRows::DataAt(int row) const {
    // Covers -1 as well as an index left over from a longer list, so neither reaches the vector.
    if (row < 0 || row >= GetCount()) return std::nullopt;
    return m_Rows[static_cast<std::size_t>(row)].data;
}

std::optional<DropListRows::Data> DropListRows::GetSelectedData() const { return DataAt(m_nSelected); }

std::optional<DropListRows::Data> DropListRows::GetStoredData() const { return DataAt(storedIndex); }

}  // namespace glim::editor::controls
