#pragma once
// "Fade and Size Transitions" and "Rotate and Spin Effects": a check box and an "edit" button per
// effect over FadeSizeDialogModel or SpinRotateDialogModel, which change the shape at once. The
// option dialogs are EffectOptionsDialog; Cancel and the close box give the shape its effects back.

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/dialogs/effect_switch_dialogs.h"

class QCheckBox;
class QPushButton;

namespace glim::ui {

class EffectSwitchDialog : public QDialog {
    Q_OBJECT
public:
    // `spinRotate` picks the rotate and spin dialog, otherwise the fade and size one.
    EffectSwitchDialog(editor::EditorContext& frame, CShapeParent& shape, bool spinRotate, QWidget* parent = nullptr);

    editor::EffectSwitchDialogModel& Model() { return *m_pModel; }
    std::function<void(const std::string& topic)> showHelp;

    void accept() override;
    void reject() override;

    std::vector<QCheckBox*> boxes;
    std::vector<QPushButton*> edits;
    QPushButton* help = nullptr;

private:
    void ShowChecks();

    std::unique_ptr<editor::EffectSwitchDialogModel> m_pModel;
    std::string m_HelpTopic;
};

}  // namespace glim::ui
