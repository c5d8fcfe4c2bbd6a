#pragma once
// The key-frame and scene trees of the panes: an item's place in a walk of the whole tree, the
// row it is painted on, and where the marker of the current frame or scene goes beside its label.

#include <functional>

namespace glim::editor::panes {

// How to walk a tree of items named by ints; 0 is no item.
struct TreeLinks {
    int root = 0;
    std::function<int(int)> firstChild;
    std::function<int(int)> nextSibling;
    std::function<int(int)> parent;
};

// The root answers 0; every other item its place in a walk from the root (children before
// siblings, collapsed branches walked too) counted from 1 at the root; -1 when not met.
int ItemPosition(const TreeLinks& tree, int item);

// The row of the first visible item at walk place p: the root -1, its first child 0, the item at
// place k row k - 2. The painting counts on from there over the visible items.
inline int FirstVisibleRow(int p) { return p > 0 ? p - 2 : -1; }

// The marker's top beside a label: half the height difference, truncated toward zero, so a
// marker taller than its label moves up.
inline int MarkerTop(int labelTop, int labelHeight, int markerHeight) {
    return labelTop + 1 + (labelHeight - markerHeight) / 2;
}

}  // namespace glim::editor::panes
