#pragma once
// The window of an effect dialog whose model edits a parameter row list and posts commands to
// itself: the commands run once the current event is handled, the window shows the model again
// after them, a move or Enter commits the value being typed (Enter never ends the dialog), and
// OK, Cancel, Escape and the close box end it only when the model agrees.

#include <vector>

#include "editor/commands/effect_dialog_model.h"
#include "ui/dialogs/resizable_dialog.h"

namespace glim::ui {

class EffectDialog : public ResizableDialog {
    Q_OBJECT
public:
    using ResizableDialog::ResizableDialog;

    // Runs what the model posted (the window does it once its events are handled).
    void RunPosted();
    // Shows the model again: its lists, buttons and rows.
    virtual void ShowModel() = 0;

    void accept() override;
    void reject() override;

protected:
    // The derived dialog's model, once made.
    void SetModel(editor::EffectDialogModel& model) { m_pEffectModel = &model; }
    // What the rows posted goes to the model, and runs.
    void Send(const std::vector<editor::props::PostedCommand>& commands);
    // Just before the posted commands run.
    virtual void BeforePosted() {}

    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    editor::EffectDialogModel* m_pEffectModel = nullptr;
    bool m_bRunScheduled = false;
};

}  // namespace glim::ui
