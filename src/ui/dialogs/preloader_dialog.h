#pragma once
// The "Preloader" dialog: the kind list, the settings of the chosen kind in the shared parameter
// list edited in place, and the browser that plays the movie with its preloader after every
// change. The model does the work; the window shows it and runs the commands the model posts.

#include <memory>

#include "editor/dialogs/preloader_dialog.h"
#include "ui/dialogs/effect_dialog.h"
#include "ui/widgets/parameter_list_view.h"

class QComboBox;
class QListWidget;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class WebBrowserCtrl;

class PreloaderDialog : public EffectDialog {
    Q_OBJECT
public:
    // The host's colour, gradient and help hooks are the caller's; the browser and the list's
    // editor are the dialog's own.
    PreloaderDialog(CFunDoc& doc, app::CFunApp* app, editor::PreloaderDialogHost host, platform::PageServer* server,
                    QWidget* parent = nullptr);
    ~PreloaderDialog() override;

    editor::PreloaderDialogModel& Model() { return *m_pModel; }
    // Shows the rows again; the current row gets its editor.
    void ShowModel() override;

    QListWidget* kinds = nullptr;
    QComboBox* speed = nullptr;
    ParameterListView* parameters = nullptr;
    WebBrowserCtrl* browser = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<editor::PreloaderDialogModel> m_pModel;
    bool m_bFilling = false;
};

}  // namespace glim::ui
