#include "ui/widgets/file_filter.h"

#include <QStringList>

namespace glim::ui {

QString ToQtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        if (description.isEmpty()) break;
        const QString patterns = QString(parts[i + 1]).replace(';', ' ').simplified();
        // Qt takes a filter's patterns from its last parentheses: a description that does not end in
        // its own patterns would be read as the patterns and the dialog would list no file.
        QString shown = description;
        for (const QString& tail : {"(" + parts[i + 1] + ")", "(" + patterns + ")"}) {
            if (shown.endsWith(tail)) {
                shown.chop(tail.size());
                shown = shown.trimmed();
                break;
            }
        }
        out << shown + " (" + patterns + ")";
    }
    return out.join(";;");
}

}  // namespace glim::ui
