/*
 * Finds an item's place by stepping through the caller's link functions in preorder, with parent
 * links in place of a stack.
 */
#include "editor/panes/frame_tree.h"

namespace glim::editor::panes {

int ItemPosition(const TreeLinks& tree, int item) {
    int current = tree.root;
    if (current == 0) return -1;
    if (current == item) return 0;
    // The root is already counted, so its first child answers 2 and no item answers 1.
    int count = 1;
    while (current != 0) {
        int next = tree.firstChild(current);
        if (next == 0) next = tree.nextSibling(current);
        // Climb until an ancestor has a next sibling.
        for (int up = current; next == 0;) {
            up = tree.parent(up);
            if (up == 0) break;
            next = tree.nextSibling(up);
        }
        current = next;
        if (current == 0) break;
        ++count;
        if (current == item) return count;
    }
    return -1;
}

}  // namespace glim::editor::panes
