#pragma once
// The "Motion Script Effects" dialog: the list of motion scripts, the chosen script's settings in a
// parameter list edited in place, and the preview pane that plays the shape (or the whole movie)
// with it after every change. The model does the work; the window shows it and runs the commands
// the model posts.

#include <functional>
#include <memory>
#include <string>

#include "editor/dialogs/motion_script_dialog.h"
#include "ui/dialogs/effect_dialog.h"
#include "ui/widgets/parameter_list_view.h"

class QCheckBox;
class QListWidget;
class QVBoxLayout;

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

    // The dialogs that make their own shape: their caption, template and model (made on the host
    // this dialog completes); their fields go into FieldsLayout().
    using ModelMaker = std::function<std::unique_ptr<editor::EffectPreviewDialogModel>(editor::EffectPreviewHost)>;
    EffectPreviewDialog(unsigned templateId, const char* caption, const ModelMaker& makeModel,
                        editor::EffectPreviewHost host, platform::PageServer* server, platform::AppProfile* profile,
                        QWidget* parent);

    editor::EffectPreviewDialogModel& Model() { return *m_pModel; }
    // Shows the chosen line and the rows again; the current row gets its editor.
    void ShowModel() override;

    QListWidget* effects = nullptr;
    ParameterListView* parameters = nullptr;
    PreviewPagePane* pane = nullptr;
    QCheckBox* previewAll = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Above the list, the pane and the parameters.
    QVBoxLayout* FieldsLayout() const { return m_pFields; }

private:
    void ShowSelection();

    std::unique_ptr<editor::EffectPreviewDialogModel> m_pModel;
    bool m_bFilling = false;
    QVBoxLayout* m_pFields = nullptr;
};

}  // namespace glim::ui
