#pragma once
// The "Motion Script Effects" dialog: the list of motion scripts, the chosen script's settings in a
// parameter list edited in place, and the preview pane that plays the shape (or the whole movie)
// with it after every change. The model does the work; the window shows it and runs the commands
// the model posts.

#include <functional>
#include <memory>
#include <string>

#include "editor/commands/motion_script_dialog.h"
#include "ui/dialogs/effect_dialog.h"
#include "ui/widgets/parameter_list_view.h"

class QCheckBox;
class QListWidget;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class PreviewPagePane;

class EffectPreviewDialog : public EffectDialog {
    Q_OBJECT
public:
    // The host's colour, gradient and help hooks are the caller's; the pane, the cursor and the
    // list's editor are the dialog's own. The first preview runs once the window is shown.
    EffectPreviewDialog(CFunDoc& doc, app::CFunApp& app, CShapeParent& target,
                        const std::filesystem::path& programFolder, editor::EffectPreviewHost host,
                        platform::PageServer* server, platform::AppProfile* profile, QWidget* parent = nullptr);
    ~EffectPreviewDialog() override;

    editor::EffectPreviewDialogModel& Model() { return *m_pModel; }
    // Shows the chosen line and the rows again; the current row gets its editor.
    void ShowModel() override;

    QListWidget* effects = nullptr;
    ParameterListView* parameters = nullptr;
    PreviewPagePane* pane = nullptr;
    QCheckBox* previewAll = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShowSelection();

    std::unique_ptr<editor::EffectPreviewDialogModel> m_pModel;
    bool m_bFilling = false;
};

}  // namespace glim::ui
