#pragma once
// The "Motion Script Effects" dialog: the list of motion scripts, the chosen script's settings in a
// parameter list edited in place, and the preview pane that plays the shape (or the whole movie)
// with it after every change. The model does the work; the window shows it and runs the commands
// the model posts.

#include <functional>
#include <memory>
#include <string>

#include "editor/commands/motion_script_dialog.h"
#include "ui/dialogs/resizable_dialog.h"

class QCheckBox;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class PreviewPagePane;

class EffectPreviewDialog : public ResizableDialog {
    Q_OBJECT
public:
    // The host's colour, gradient and help hooks are the caller's; the pane, the cursor and the
    // list's editor are the dialog's own. The first preview runs once the window is shown.
    EffectPreviewDialog(CFunDoc& doc, app::CFunApp& app, CShapeParent& target,
                        const std::filesystem::path& programFolder, editor::EffectPreviewHost host,
                        platform::PageServer* server, platform::AppProfile* profile, QWidget* parent = nullptr);
    ~EffectPreviewDialog() override;

    editor::EffectPreviewDialogModel& Model() { return *m_pModel; }
    // Runs what the model posted (the window does it once its events are handled).
    void RunPosted();
    // Shows the rows again; the current row gets its editor.
    void ShowRows();

    QListWidget* effects = nullptr;
    QTreeWidget* parameters = nullptr;
    PreviewPagePane* pane = nullptr;
    QCheckBox* previewAll = nullptr;
    QPushButton* replay = nullptr;
    QPushButton* help = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

    void accept() override;
    void reject() override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceEditor(int row);
    void Send(const std::vector<editor::props::PostedCommand>& commands);
    void ShowSelection();

    std::unique_ptr<editor::EffectPreviewDialogModel> m_pModel;
    bool m_bFilling = false;
    bool m_bRunScheduled = false;
};

}  // namespace glim::ui
