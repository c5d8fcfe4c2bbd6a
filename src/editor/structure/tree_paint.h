#pragma once
// What the structure panes draw beside a tree row's label, read from the row's object: the grey
// of a hidden object and the mask, lock and selection marks. The windows paint these places.

#include <vector>

#include "editor/structure/tree_ctrl.h"

namespace glim::editor::structure {

enum class TreeIcon { Masked, Mask, Lock, Selected };
struct TreeIconPlace {
    TreeIcon icon;
    int x;
    int y;
};

// The label is drawn grey: the object is hidden or shows its mask.
bool IsLabelGrey(const CTreeCtrlEx& tree, TreeHandle h);
// The marks the List of Shapes draws right of a label: the selection mark (`markH` high) of a
// selected shape, then the state icons after it; none on the caret row, which the control draws
// as its own.
std::vector<TreeIconPlace> ShapeListMarks(const CTreeCtrlEx& tree, TreeHandle h, int labelRight, int labelTop,
                                          int labelHeight, int markH, int iconH);

}  // namespace glim::editor::structure
