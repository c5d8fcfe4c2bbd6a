#pragma once
// A picture in a frameless, centred window that stays on top while the
// program starts. It can leave one colour transparent and be dragged with the
// mouse, but the user cannot close it: only the factory's Close does, after
// handing the focus to the main window.

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <QWidget>

namespace glim::ui {

class SplashWindow : public QWidget {
    Q_OBJECT
public:
    SplashWindow();

    void SetBitmapFile(const QString& path) { m_strFile = path; }
    // Shows `colour` as transparent; true when the window can do so.
    bool SetTransparentColor(QColor colour);
    void SetDragMove(bool on) { m_bDragMove = on; }
    void SetDropShadow(bool on) { m_bDropShadow = on; }

    // Loads the picture; false when it cannot be read.
    virtual bool LoadBitmap();
    // Loads the picture and shows the window at its size, centred; false when it cannot be loaded.
    virtual bool Create();

    bool CloseAllowed() const { return m_bCloseAllowed; }
    void AllowClose() { m_bCloseAllowed = true; }
    const QPixmap& Picture() const { return m_Picture; }
    bool HasColourKey() const { return m_bColourKey; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString m_strFile;
    QPixmap m_Picture;
    bool m_bCloseAllowed = false;
    bool m_bColourKey = false;
    QColor m_ColourKey{255, 0, 255};
    bool m_bDragMove = true;
    bool m_bDropShadow = false;
    QPoint m_DragOffset;
};

// Shows a splash and closes it again.
class SplashFactory {
public:
    ~SplashFactory();
    // Shows the splash of the picture file; false when it could not be shown.
    bool Create(const QString& picturePath);
    // Gives the focus to `activate` (may be null), then closes the splash; false when none was shown.
    bool Close(QWidget* activate);
    SplashWindow* Window() const { return m_pWindow; }

private:
    SplashWindow* m_pWindow = nullptr;
};

}  // namespace glim::ui
