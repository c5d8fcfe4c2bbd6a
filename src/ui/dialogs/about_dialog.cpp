/*
 * Builds the About box from a version line, a read-only credits field and an OK button. Both texts
 * are kept in members, so the accessors return what the box was filled with.
 */
#include "ui/dialogs/about_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "base/system/version.h"
#include "editor/commands/help_commands.h"

namespace glim::ui {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(editor::kAboutTitle);
    // Both texts are set before the widgets, which are built from them.
    m_VersionLine = QString("Glimmerstride ") + platform::ProgramVersion();
    m_Credits = QString::fromStdString(editor::AboutCredits());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(m_VersionLine, this));
    auto* credits = new QPlainTextEdit(m_Credits, this);
    credits->setReadOnly(true);
    layout->addWidget(credits);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

}  // namespace glim::ui
