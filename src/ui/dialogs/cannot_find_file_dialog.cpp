/*
 * Puts the question about a missing file to the user and reports whether it ended with OK. The
 * dialog works directly on the caller's model: the check box and the chosen path are written to it
 * at once, not on OK. The document reaches the dialog through a small window object that
 * InstallCannotFindFileDialog sets.
 */
#include "ui/dialogs/cannot_find_file_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/host/host.h"
#include "editor/dialogs/cannot_find_file.h"
#include "ui/dialogs/dialog_text.h"

namespace glim::ui {

CannotFindFileDialog::CannotFindFileDialog(editor::CannotFindFileModel& model, QWidget* parent)
    : QDialog(parent), m_Model(model) {
    setWindowTitle(QString::fromLatin1(editor::kCannotFindFileCaption));
    auto* grid = new QGridLayout(this);
    message = new QPlainTextEdit(Q(model.Message()), this);
    message->setReadOnly(true);
    message->setFrameShape(QFrame::NoFrame);
    message->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for about three lines; a longer message wraps and scrolls vertically.
    message->setFixedHeight(message->fontMetrics().lineSpacing() * 3);
    grid->addWidget(message, 0, 0, 1, 4);
    grid->addWidget(new QLabel(QString::fromLatin1(editor::kLocateOrSkipPrompt), this), 1, 0, 1, 4);
    newPath = new QLineEdit(this);
    newPath->setReadOnly(true);
    grid->addWidget(newPath, 2, 0, 1, 3);
    browse = new QPushButton(QStringLiteral("..."), this);
    browse->setFixedWidth(browse->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 16);
    grid->addWidget(browse, 2, 3);
    lookFirst = new QCheckBox(QString::fromLatin1(editor::kLookInFolderFirstText), this);
    lookFirst->setChecked(model.LookInFolderFirst());
    grid->addWidget(lookFirst, 3, 0);
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    skip = new QPushButton(QStringLiteral("Skip"), this);
    grid->addWidget(ok, 3, 2);
    grid->addWidget(skip, 3, 3);
    grid->setColumnStretch(0, 1);
    resize(480, sizeHint().height());

    connect(browse, &QPushButton::clicked, this, &CannotFindFileDialog::Browse);
    // The model is toggled, not given a value, so box and model must start out equal, as
    // setChecked above ensures. The clicked signal comes from the user only, never from
    // setChecked.
    connect(lookFirst, &QCheckBox::clicked, this, [this] { m_Model.ToggleLookInFolderFirst(); });
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(skip, &QPushButton::clicked, this, &QDialog::reject);
}

// Having no prompt or cancelling the file dialog leaves the earlier path in place. The field shows
// the path as the model holds it after TakeChosen, not the raw choice.
void CannotFindFileDialog::Browse() {
    const std::optional<platform::FilePrompt> prompt = m_Model.LocatePrompt();
    if (!prompt) return;
    const std::optional<std::string> chosen = platform::GetHost().PromptOpenFile(*prompt);
    if (!chosen) return;
    m_Model.TakeChosen(*chosen);
    newPath->setText(Q(m_Model.NewPath()));
}

namespace {

// A child of the window it asks over. The document may go before the window, so this never
// reaches back to it: the window takes it away through InstallCannotFindFileDialog(doc, nullptr).
class CannotFindFileWindows final : public QObject, public editor::CannotFindFileWindow {
public:
    explicit CannotFindFileWindows(QWidget* parent) : QObject(parent), m_parent(parent) {}

protected:
    // Skip, Esc and the close box all give false.
    bool Ask(editor::CannotFindFileModel& question) override {
        CannotFindFileDialog dialog(question, m_parent);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    QWidget* m_parent;
};

}  // namespace

// Each call with a parent makes a new object that lives until that parent goes; a null parent only
// clears the document's pointer and deletes nothing.
void InstallCannotFindFileDialog(CFunDoc& doc, QWidget* parent) {
    doc.missingFileWindow = parent ? new CannotFindFileWindows(parent) : nullptr;
}

}  // namespace glim::ui
