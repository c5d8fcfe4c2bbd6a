/*
 * Opens an empty main window and returns the exit code of Qt's event loop.
 */
#include "ui/app/fun_app.h"

#include <QApplication>
#include <QMainWindow>

namespace glim::ui {

int RunApplication(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Glimmerstride");
    window.show();
    return app.exec();
}

} // namespace glim::ui
