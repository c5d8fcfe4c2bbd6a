/*
 * Gathers the PNG pictures in the data folder's Icons directory whose names start with the desktop
 * name and a hyphen into one QIcon.
 */
#include "ui/widgets/program_icon.h"

#include "base/files/folders.h"

#include <QDir>

namespace glim::ui {

QIcon ProgramIcon() {
    const QDir folder(QString::fromStdString((platform::ProgramDataFolder() / "Icons").string()));
    QIcon icon;
    const QString prefix = QString(kDesktopName) + "-";
    for (const QString& name : folder.entryList({prefix + "*.png"}, QDir::Files, QDir::Name))
        icon.addFile(folder.filePath(name));
    return icon;
}

}  // namespace glim::ui
