#include "editor/structure/tree_paint.h"

namespace glim::editor::structure {

namespace {

// The row's object; none for the root row.
const CTreeItem* RowObject(const CTreeCtrlEx& tree, TreeHandle h) {
    return h == tree.GetRootRow() ? nullptr : tree.GetItemObject(h);
}

// The masked or mask icon at x, then the lock 13 pixels further when one of them was drawn.
void PlaceStateIcons(const CTreeItem& object, int x, int y, std::vector<TreeIconPlace>& out) {
    int lockOffset = 0;
    if (object.IsMasked()) {
        out.push_back({TreeIcon::Masked, x, y});
        lockOffset = 13;
    } else if (object.IsMask()) {
        out.push_back({TreeIcon::Mask, x, y});
        lockOffset = 13;
    }
    if (object.IsLocked()) out.push_back({TreeIcon::Lock, x + lockOffset, y});
}

}  // namespace

bool IsLabelGrey(const CTreeCtrlEx& tree, TreeHandle h) {
    const CTreeItem* object = RowObject(tree, h);
    return object && (!object->IsShown() || object->IsMaskShown());
}

std::vector<TreeIconPlace> ShapeListMarks(const CTreeCtrlEx& tree, TreeHandle h, int labelRight, int labelTop,
                                          int labelHeight, int markH, int iconH) {
    std::vector<TreeIconPlace> out;
    const CTreeItem* object = RowObject(tree, h);
    if (!object || h == tree.GetCaret()) return out;
    int shift = 0;
    if (object->IsSelected()) {
        out.push_back({TreeIcon::Selected, labelRight + 1, labelTop + (labelHeight - markH) / 2});
        shift = 13;
    }
    PlaceStateIcons(*object, labelRight + 2 + shift, labelTop + (labelHeight - iconH) / 2, out);
    return out;
}

}  // namespace glim::editor::structure
