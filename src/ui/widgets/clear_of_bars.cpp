/*
 * Finds the main window's central widget on screen and works out the vertical shift that brings a
 * floating window's frame inside it.
 */
#include "ui/widgets/clear_of_bars.h"

#include <QMainWindow>
#include <QWidget>

#include <algorithm>

namespace glim::ui {

QRect AreaClearOfBars(const QWidget* window) {
    const QWidget* owner = window ? window->parentWidget() : nullptr;
    const auto* main = qobject_cast<const QMainWindow*>(owner ? owner->window() : nullptr);
    if (!main || !main->isVisible() || !main->centralWidget()) return {};
    const QWidget* view = main->centralWidget();
    return {view->mapToGlobal(QPoint(0, 0)), view->size()};
}

QPoint PlaceClearOfBars(const QWidget& window) {
    const QRect area = AreaClearOfBars(&window);
    const QRect frame = window.frameGeometry();
    // The area is empty without a parent, so this test must stay ahead of the parentWidget() call.
    if (area.isEmpty() || !frame.intersects(window.parentWidget()->window()->frameGeometry())) return window.pos();
    // With rows 100 to 499 and a frame 200 high at 400, top becomes 300.
    const int top = std::max(area.top(), std::min(frame.top(), area.bottom() + 1 - frame.height()));
    return window.pos() + QPoint(0, top - frame.top());
}

}  // namespace glim::ui
