#include "ui/widgets/flat_progress.h"

#include <QPainter>

#include <QPalette>
#include <QResizeEvent>
#include <algorithm>

namespace glim::ui {

CFlatProgressCtrl::CFlatProgressCtrl(QWidget* parent) : QWidget(parent) {
    m_crBack = palette().color(QPalette::Button);
    // The paint covers the whole client area: nothing is erased first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_Model.SetClientWidth(width());
}

template <class Move>
int CFlatProgressCtrl::Repainting(Move move) {
    const int redraws = m_Model.Redraws();
    const int old = move();
    if (m_Model.Redraws() != redraws) repaint();
    return old;
}

int CFlatProgressCtrl::SetPos(int pos) {
    return Repainting([&] { return m_Model.SetPos(pos); });
}

int CFlatProgressCtrl::StepIt() {
    return Repainting([&] { return m_Model.StepIt(); });
}

void CFlatProgressCtrl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A new size forgets the measured bar, so the next position repaints.
    m_Model.SetClientWidth(event->size().width());
}

void CFlatProgressCtrl::paintEvent(QPaintEvent*) {
    const QRect c = rect();
    const int right = m_Model.BarRight(c.left(), c.width());
    // An empty range draws nothing; the paint is still ended.
    if (right < 0) return;
    QPainter painter(this);
    const int barRight = std::clamp(right, c.left(), c.left() + c.width());
    painter.fillRect(QRect(c.left(), c.top(), barRight - c.left(), c.height()), m_crBar);
    painter.fillRect(QRect(barRight, c.top(), c.left() + c.width() - barRight, c.height()), m_crBack);
}

}  // namespace glim::ui
