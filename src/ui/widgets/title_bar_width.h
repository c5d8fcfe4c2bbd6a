#pragma once
// Room for a window's title: window managers draw titles in a bold face larger than the text
// of the window, beside the window's icon and its minimise, maximise and close buttons, and cut
// the title ("G...e") when the window is narrower than that.

#include <QObject>
#include <QString>

class QMessageBox;
class QWidget;

namespace glim::ui {

// The width at which a title bar shows `title` whole.
int TitleBarWidth(const QString& title);

// Widens a window that is not shown yet, and keeps it, to at least TitleBarWidth of its title.
void MakeRoomForTitle(QWidget& window);
// Moves a window that reaches past its screen's right edge back to the left (a window placed at
// the edge and then widened grows to the left).
void KeepOnScreen(QWidget& window);
// The same for a message box, which lays itself out again when it shows.
void MakeRoomForTitle(QMessageBox& box);

// Watches the application's windows (installed on the application, owned by the main window):
// each dialog or tool window opens wide enough for its title, keeps that room when its title
// changes, and its drop-down lists open wide enough for their entries. Message boxes make their
// room themselves.
class TextRoomFilter : public QObject {
public:
    explicit TextRoomFilter(QObject* parent) : QObject(parent) {}
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace glim::ui
