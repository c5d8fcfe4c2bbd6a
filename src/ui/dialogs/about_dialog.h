#pragma once
// The About box: the program's name and version, and the credits.

#include <QDialog>
#include <QString>

namespace glim::ui {

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

    QString VersionLine() const { return m_VersionLine; }
    QString Credits() const { return m_Credits; }

private:
    QString m_VersionLine;
    QString m_Credits;
};

}  // namespace glim::ui
