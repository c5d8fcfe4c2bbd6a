#pragma once
// Drop-down lists whose entries show whole: a list narrower than its longest entry opens its
// drop-down as wide as that entry needs ("10x" of a narrow zoom list).

class QComboBox;

namespace glim::ui {

// Call once the list holds its entries.
void ShowEntriesWhole(QComboBox& list);

}  // namespace glim::ui
