#include "ui/widgets/title_bar_width.h"

#include "ui/widgets/list_entries.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace glim::ui {

int TitleBarWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.25);
    else
        font.setPixelSize(font.pixelSize() * 5 / 4);
    const QFontMetrics metrics(font);
    // Icon, minimise, maximise and close, each a square a little taller than the title's line.
    const int button = metrics.height() + 12;
    return metrics.horizontalAdvance(title) + 4 * button + 24;
}

void MakeRoomForTitle(QWidget& window) {
    const int room = TitleBarWidth(window.windowTitle());
    window.setMinimumWidth(std::max(window.minimumWidth(), room));
    if (window.maximumWidth() < room) window.setMaximumWidth(room);
    if (window.width() >= room) return;
    window.resize(room, window.height());
    KeepOnScreen(window);
}

void KeepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    // The frame's edge: once shown, the window manager's frame lies around the window.
    const int over = window.frameGeometry().right() - screen->availableGeometry().right();
    if (over > 0) window.move(std::max(screen->availableGeometry().left(), window.x() - over), window.y());
}

bool TextRoomFilter::eventFilter(QObject* watched, QEvent* event) {
    const bool shown = event->type() == QEvent::Show;
    if (!shown && event->type() != QEvent::WindowTitleChange) return false;
    auto* window = qobject_cast<QWidget*>(watched);
    if (!window || !window->isWindow() || qobject_cast<QMessageBox*>(window)) return false;
    const Qt::WindowType type = window->windowType();
    // A drop-down list opening, with the entries it holds now.
    if (shown && type == Qt::Popup) {
        if (auto* list = qobject_cast<QComboBox*>(window->parentWidget())) {
            ShowEntriesWhole(*list);
            const int room = window->minimumSizeHint().width();
            if (window->width() < room) window->resize(room, window->height());
        }
        return false;
    }
    // Dialogs and tool windows; not tips or the like.
    if (type != Qt::Dialog && type != Qt::Tool && type != Qt::Window) return false;
    if (!window->windowTitle().isEmpty() && (shown || window->isVisible())) MakeRoomForTitle(*window);
    if (shown)
        for (QComboBox* list : window->findChildren<QComboBox*>()) ShowEntriesWhole(*list);
    return false;
}

void MakeRoomForTitle(QMessageBox& box) {
    // The box sizes itself from its layout when it shows: a strut across the layout's bottom
    // row holds it open (the box makes its layout anew when its parts change, so this comes last).
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int strut = TitleBarWidth(box.windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(strut, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace glim::ui
