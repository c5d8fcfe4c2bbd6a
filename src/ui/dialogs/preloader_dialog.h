#pragma once
// The "Preloader" dialog: the kind list, the settings of the chosen kind in a parameter list
// edited in place, and the browser that plays the movie with its preloader after every change.
// The model does the work; the window shows it and runs the commands the model posts.

#include <memory>

#include "editor/commands/preloader_dialog.h"
#include "ui/dialogs/resizable_dialog.h"

class QComboBox;
class QListWidget;
class QPushButton;
class QTreeWidget;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class WebBrowserCtrl;

class PreloaderDialog : public ResizableDialog {
    Q_OBJECT
public:
    // The host's colour, gradient and help hooks are the caller's; the browser and the list's
    // editor are the dialog's own.
    PreloaderDialog(CFunDoc& doc, app::CFunApp* app, editor::PreloaderDialogHost host, platform::PageServer* server,
                    QWidget* parent = nullptr);
    ~PreloaderDialog() override;

    editor::PreloaderDialogModel& Model() { return *m_pModel; }
    // Runs what the model posted (the window does it once its events are handled).
    void RunPosted();
    // Shows the rows again; the current row gets its editor.
    void ShowRows();

    QListWidget* kinds = nullptr;
    QComboBox* speed = nullptr;
    QTreeWidget* parameters = nullptr;
    WebBrowserCtrl* browser = nullptr;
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

    std::unique_ptr<editor::PreloaderDialogModel> m_pModel;
    bool m_bFilling = false;
    bool m_bRunScheduled = false;
};

}  // namespace glim::ui
