#pragma once
// The window of an effect dialog whose model edits a parameter row list and posts commands to
// itself: the commands run once the current event is handled, the window shows the model again
// after them, a move or Enter commits the value being typed (Enter never ends the dialog), and
// OK, Cancel, Escape and the close box end it only when the model agrees.

#include <vector>

#include "editor/dialogs/effect_dialog_model.h"
#include "ui/dialogs/resizable_dialog.h"

class QPushButton;

namespace glim::ui {

class ParameterListView;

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

    QPushButton* help = nullptr;
    QPushButton* replay = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

protected:
    // The derived dialog's model, once made.
    void SetModel(editor::EffectDialogModel& model) { m_pEffectModel = &model; }
    // The buttons, none of which takes Enter (it ends a value's editing): help, then Replay, OK
    // and Cancel (made in the focus order the dialog wants). OK and Cancel end the dialog when the
    // model agrees; the dialog lays them out and connects help and Replay.
    void MakeHelpButton();
    void MakeEndButtons();
    // The parameter list on the model's rows; what its rows post goes to the model.
    ParameterListView* MakeParameterList(bool spreadColumn, int minimumWidth);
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
