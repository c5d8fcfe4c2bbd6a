#pragma once
// The window side of an ExpandableState: the toggle button shows the state's text and toggles it;
// collapsing hides and disables the lower part and shrinks the window to the rest; expanding shows
// and enables it again and gives the window back the size it had before the first collapse.

#include <functional>

class QDialog;
class QPushButton;
class QWidget;

namespace glim::editor {
class ExpandableState;
}

namespace glim::ui {

// Binds `state` to the window and collapses it, as such dialogs open. `beforeToggle` runs first on
// each click of the toggle (may be empty). The state must outlive the dialog's widgets.
void BindExpandableArea(QDialog* dialog, QPushButton* toggle, QWidget* lower, editor::ExpandableState& state,
                        std::function<void()> beforeToggle = {});

}  // namespace glim::ui
