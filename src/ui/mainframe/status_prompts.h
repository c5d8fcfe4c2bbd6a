#pragma once
// Status-bar prompts in the window: the command table's prompt of a command as Qt text, and the
// passage of a floating window's prompts to the main window, whose status bar shows them. Qt
// hands a widget's status tip only as far as its own window.

#include <QString>

class QAction;
class QEvent;
class QMenu;
class QWidget;

namespace glim::ui {

// The prompt of a command; empty when it has none.
QString StatusPromptText(int commandId);
// The tool tip of a command; empty when it has none.
QString ToolTipText(int commandId);

// For a floating window's event(): a status tip goes on to the window's parent (the main
// window). True when the event was one and has been passed on.
bool PassStatusTipToParent(QWidget& window, QEvent* event);

// An item of a pop-up menu of its own (no menu bar above it): its prompt goes to `window` while
// the pointer is on it, and the status bar clears when the menu closes.
void ShowPromptOnHover(QAction& item, int commandId, QWidget& window);
void ClearPromptOnHide(QMenu& menu, QWidget& window);

// Qt says nothing for a disabled menu row; with this, the pointer on one says its prompt too, in
// every menu of the program, for as long as `owner` lives.
void ShowPromptsOfDisabledRows(QObject& owner);

}  // namespace glim::ui
