/*
 * Carries row commands to the model and the result back to the screen. Send posts them to the
 * model, RunPosted schedules one run for the current event, and that run calls ShowModel if any
 * command was handled. A move or Enter joins the same path after committing the pending edit.
 * Until SetModel is called, all of this does nothing, and OK and Cancel don't close the window.
 */
#include "ui/dialogs/effect_dialog.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>

#include "ui/widgets/parameter_list_view.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

QPushButton* EffectDialogButton(QWidget* dialog, const char* text, const char* name) {
    auto* button = new QPushButton(text, dialog);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

void EffectDialog::MakeHelpButton() {
    help = EffectDialogButton(this, "help", "help");
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
}

void EffectDialog::MakeEndButtons() {
    replay = EffectDialogButton(this, "Replay", "replay");
    ok = EffectDialogButton(this, "OK", "ok");
    cancel = EffectDialogButton(this, "Cancel", "cancel");
    connect(ok, &QPushButton::clicked, this, &EffectDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &EffectDialog::reject);
}

// SetModel must come first: unlike the other methods, this one uses the model without a null
// check.
ParameterListView* EffectDialog::MakeParameterList(bool spreadColumn, int minimumWidth) {
    auto* list = new ParameterListView(m_pEffectModel->Rows(), spreadColumn, this);
    list->setObjectName("parameters");
    list->setMinimumWidth(minimumWidth);
    list->onPosted = [this](const std::vector<editor::props::PostedCommand>& commands) { Send(commands); };
    return list;
}

void EffectDialog::RunPosted() {
    // Posted commands run once the current event is handled, as the dialog's queue would run them.
    if (m_bRunScheduled || !m_pEffectModel) return;
    m_bRunScheduled = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the commands run, so one posted during the run can schedule the next.
        m_bRunScheduled = false;
        BeforePosted();
        if (m_pEffectModel->RunPosted() > 0) ShowModel();
    });
}

void EffectDialog::Send(const std::vector<editor::props::PostedCommand>& commands) {
    if (commands.empty() || !m_pEffectModel) return;
    m_pEffectModel->Post(commands);
    RunPosted();
}

void EffectDialog::accept() {
    // If the model refuses, the window stays open with its contents.
    if (m_pEffectModel && m_pEffectModel->Ok()) ResizableDialog::accept();
}

void EffectDialog::reject() {
    // Cancel, Escape and the close box alike.
    if (m_pEffectModel && m_pEffectModel->Cancel()) ResizableDialog::reject();
}

void EffectDialog::moveEvent(QMoveEvent* event) {
    ResizableDialog::moveEvent(event);
    // A move can arrive before the derived dialog has set its model.
    if (!m_pEffectModel) return;
    m_pEffectModel->CommitPendingEdit();
    RunPosted();
}

void EffectDialog::keyPressEvent(QKeyEvent* event) {
    // Enter commits the value being typed and never closes the dialog.
    if (m_pEffectModel && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        m_pEffectModel->CommitPendingEdit();
        RunPosted();
        event->accept();
        return;
    }
    ResizableDialog::keyPressEvent(event);
}

}  // namespace glim::ui
