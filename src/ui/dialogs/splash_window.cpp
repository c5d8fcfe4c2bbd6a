#include "ui/dialogs/splash_window.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace glim::ui {

SplashWindow::SplashWindow() : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

bool SplashWindow::SetTransparentColor(QColor colour) {
    m_bColourKey = true;
    m_ColourKey = colour;
    return true;
}

bool SplashWindow::LoadBitmap() {
    QPixmap picture(m_strFile);
    if (picture.isNull()) return false;
    m_Picture = picture;
    return true;
}

bool SplashWindow::Create() {
    if (!LoadBitmap()) return false;
    setFixedSize(m_Picture.size());
    if (m_bColourKey) setMask(m_Picture.createMaskFromColor(m_ColourKey, Qt::MaskInColor));
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    show();
    return true;
}

void SplashWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_Picture);
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    // The user cannot close the splash; the factory can.
    if (m_bCloseAllowed) {
        event->accept();
    } else {
        event->ignore();
    }
}

void SplashWindow::mousePressEvent(QMouseEvent* event) {
    if (m_bDragMove && event->button() == Qt::LeftButton) m_DragOffset = event->globalPosition().toPoint() - pos();
}

void SplashWindow::mouseMoveEvent(QMouseEvent* event) {
    if (m_bDragMove && (event->buttons() & Qt::LeftButton)) move(event->globalPosition().toPoint() - m_DragOffset);
}

SplashFactory::~SplashFactory() { delete m_pWindow; }

bool SplashFactory::Create(const QString& picturePath) {
    auto* window = new SplashWindow();
    window->SetBitmapFile(picturePath);
    if (!window->Create()) {
        delete window;
        return false;
    }
    delete m_pWindow;
    m_pWindow = window;
    return true;
}

bool SplashFactory::Close(QWidget* activate) {
    if (!m_pWindow) return false;
    if (activate) {
        activate->activateWindow();
        activate->raise();
        activate->setFocus();
    }
    m_pWindow->AllowClose();
    m_pWindow->close();
    delete m_pWindow;
    m_pWindow = nullptr;
    return true;
}

}  // namespace glim::ui
