/*
 * Asks for a parameter's name and description, and for a number also its two limits. The limits
 * are kept in m_Values as they are typed and checked when their field loses the focus, while the
 * name and description are read from their fields only when Values is called.
 * QtParameterEditor::Run wraps this in a modal call that yields nothing on Cancel.
 */
#include "ui/dialogs/parameter_dialogs.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "base/host/host.h"
#include "ui/dialogs/dialog_text.h"

namespace glim::ui {

ParameterNameDialog::ParameterNameDialog(const ParameterDialogValues& values, bool number, QWidget* parent)
    : QDialog(parent), m_Values(values) {
    setWindowTitle(Q(values.title));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    name = new QLineEdit(Q(values.name), this);
    form->addRow("Name of parameter", name);
    description = new QLineEdit(Q(values.description), this);
    form->addRow("Description of parameter", description);
    form->addRow("", new QLabel("(optional)", this));
    // For other parameters both limit fields stay null, and CheckLimit returns early on that.
    if (number) {
        minimum = new QLineEdit(Q(values.minimum), this);
        form->addRow("Minimum value", minimum);
        maximum = new QLineEdit(Q(values.maximum), this);
        form->addRow("Maximum value", maximum);
        // Typing copies the text into the stored limit at once.
        connect(minimum, &QLineEdit::textChanged, this, [this](const QString& t) { m_Values.minimum = S(t); });
        connect(maximum, &QLineEdit::textChanged, this, [this](const QString& t) { m_Values.maximum = S(t); });
        minimum->installEventFilter(this);
        maximum->installEventFilter(this);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// Starts from m_Values, so the title, and in the name dialog the limits too, come back as they
// were passed in.
ParameterDialogValues ParameterNameDialog::Values() const {
    ParameterDialogValues v = m_Values;
    v.name = S(name->text());
    v.description = S(description->text());
    return v;
}

// An empty message means the text is accepted. Otherwise the user is warned and both the field and
// its stored copy are emptied, so Values cannot return the refused text.
void ParameterNameDialog::CheckLimit(bool isMaximum) {
    QLineEdit* field = isMaximum ? maximum : minimum;
    if (!field) return;
    std::string& stored = isMaximum ? m_Values.maximum : m_Values.minimum;
    const std::string message = CheckParameterLimit(S(field->text()), isMaximum);
    if (message.empty()) return;
    platform::GetHost().Warning(message);
    field->clear();
    stored.clear();
}

bool ParameterNameDialog::eventFilter(QObject* watched, QEvent* event) {
    // The event is only observed: it still goes on to the base class, so the field handles its
    // loss of focus as usual.
    if (event->type() == QEvent::FocusOut && (watched == minimum || watched == maximum)) CheckLimit(watched == maximum);
    return QDialog::eventFilter(watched, event);
}

std::optional<ParameterDialogValues> QtParameterEditor::Run(ParameterDialog dialog,
                                                            const ParameterDialogValues& values) {
    ParameterNameDialog dlg(values, dialog == ParameterDialog::Number, m_pParent);
    // Replaces the caption that the constructor took from values.title.
    if (dialog == ParameterDialog::ListItem) dlg.setWindowTitle("List Item");
    if (dlg.exec() != QDialog::Accepted) return std::nullopt;
    return dlg.Values();
}

}  // namespace glim::ui
