#pragma once
// The window's pop-up menus of their own (no menu bar above them): the bars' buttons, the view
// and the scene list drop them.

#include <functional>
#include <span>

class QMenu;
class QWidget;

namespace glim::ui {

// A row of a pop-up: a command and its words; a null text is a separator.
struct PopupItem {
    int id;
    const char* text;
};

// A pop-up of the items, each enabled and run as the window says; it deletes itself once closed.
QMenu* BuildPopupMenu(QWidget* parent, std::span<const PopupItem> items, const char* name,
                      const std::function<bool(int)>& enabled, const std::function<void(int)>& run);

}  // namespace glim::ui
