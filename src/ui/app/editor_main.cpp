#include "ui/app/editor_main.h"

#include "base/settings/registry.h"

#include "ui/app/editor_shell.h"
#include "ui/app/qt_host.h"
#include "ui/preview/web_browser.h"
#include "ui/widgets/menu_look_style.h"
#include "ui/widgets/program_icon.h"

#include <QApplication>

#include <clocale>

namespace glim::ui {

int RunApplication(int argc, char** argv) {
    PrepareWebEngine();
    QApplication qapp(argc, argv);
    // The application object hands the user's locale to the C library. Numbers the program
    // writes and reads keep the decimal point in every language; the core keeps it without this,
    // and third-party libraries that print or parse numbers then do too.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName("Glimmerstride");
    // The desktop matches the windows to the program's menu entry and shows its icon for them.
    QApplication::setDesktopFileName(kDesktopName);
    QApplication::setWindowIcon(ProgramIcon());
    // The menus' own look over the platform's style; the application owns the style.
    QApplication::setStyle(new CMenuLookStyle);
    QtHost host;
    platform::HostGuard hostGuard(host);

    std::vector<std::string> args(argv + 1, argv + argc);
    EditorShell shell(host, platform::RegistryStore::CurrentUser());
    if (!shell.Start(args)) return 1;
    const int code = QApplication::exec();
    return shell.Exit(code);
}

}  // namespace glim::ui
