#pragma once
// The "Motion Path" dialog over `CMotionPathDlg`: the list of path kinds, the View choice and the
// preview area, which shows the picture the model draws a moment after each change.

#include <functional>
#include <string>

#include <QWidget>

#include "editor/dialogs/motion_path_dialog.h"
#include "ui/dialogs/preview_button.h"
#include "ui/dialogs/resizable_dialog.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace glim::editor {
class MotionPathCommand;
}

namespace glim::ui {

// The preview area: tells the model its size and shows the model's drawing of the chosen path.
class MotionPathPreviewArea : public SpreadPreviewButton {
    Q_OBJECT
public:
    MotionPathPreviewArea(editor::CMotionPathDlg& model, QWidget* parent);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    editor::CMotionPathDlg& m_Model;
};

class MotionPathDialog : public ResizableDialog, private editor::MotionPathView {
    Q_OBJECT
public:
    using HelpTopic = std::function<void(const std::string&)>;
    // Opens the model (`OnInitDialog`): the shape's path is replaced at once by every choice.
    MotionPathDialog(editor::CMotionPathDlg& model, HelpTopic help, platform::AppProfile* profile,
                     QWidget* parent = nullptr);
    ~MotionPathDialog() override;

    QListWidget* kinds = nullptr;
    QComboBox* view = nullptr;
    MotionPathPreviewArea* preview = nullptr;
    QPushButton* help = nullptr;

    // OK keeps the chosen path; Cancel and closing the window put the shape's old path back.
    void accept() override;
    void reject() override;

private:
    // The list shows the model's entry.
    void ShowChoice();
    // ---- MotionPathView ----
    void PreviewDrawn() override;
    void UpdateControls() override { ShowChoice(); }

    editor::CMotionPathDlg& m_Model;
    bool m_bFilling = false;
};

// The motion-path row's command runs the dialog over `parent`, its size kept in the profile the
// window has at the time; null uninstalls.
void InstallMotionPathDialog(editor::MotionPathCommand& command, MotionPathDialog::HelpTopic help,
                             std::function<platform::AppProfile*()> profile, QWidget* parent);
void UninstallMotionPathDialog(editor::MotionPathCommand& command);

}  // namespace glim::ui
