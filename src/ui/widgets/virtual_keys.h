#pragma once
// The keys of Qt's key events as the editor's views read them: the platform's virtual-key codes.

namespace glim::ui {

// The virtual-key code of a Qt key: digits and letters as their upper-case character, F1 to F24,
// Shift+Tab (which Qt names Backtab) as Tab; 0 when the key has none.
unsigned VirtualKey(int qtKey);

}  // namespace glim::ui
