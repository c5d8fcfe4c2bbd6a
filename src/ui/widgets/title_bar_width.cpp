#include "ui/widgets/title_bar_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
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
    if (window.width() < room) window.resize(room, window.height());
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
