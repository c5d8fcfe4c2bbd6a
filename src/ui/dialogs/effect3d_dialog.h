#pragma once
// The "3D Effects" dialog: the list of 3D effects, the chosen effect's
// parameter rows and the preview pane over `Effect3dChooser`, which does
// the work on the shape. Every choice and edit asks for a new preview; the
// export of the preview is the opener's (the host), the pane shows it.

#include <functional>
#include <memory>
#include <string>

#include "editor/controls/parameter_rows.h"
#include "editor/dialogs/preview_pane.h"
#include "effects/text3d/effect3d_chooser.h"
#include "ui/dialogs/resizable_dialog.h"

class QCheckBox;
class QListWidget;
class QPushButton;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class ParameterListView;
class PreviewPagePane;

class Effect3dDialog : public ResizableDialog {
    Q_OBJECT
public:
    // The dialog opens on the shape's effect at once; "Preview all" starts from the program's
    // setting, and its pane shows the pages over `server` (as files without one).
    Effect3dDialog(CFunDoc& doc, app::CFunApp& app, CShapeParent& shape, const std::filesystem::path& programFolder,
                   Effect3dChooserHost& host, platform::PageServer* server, platform::AppProfile* profile,
                   QWidget* parent = nullptr);
    ~Effect3dDialog() override;

    Effect3dChooser& Chooser() { return m_Chooser; }
    editor::PreviewPane& Pane() { return m_Pane; }

    // Opens a help topic (the help button).
    std::function<void(const std::string& topic)> showHelp;

    QListWidget* effects = nullptr;
    ParameterListView* parameters = nullptr;
    QCheckBox* previewAll = nullptr;
    QPushButton* help = nullptr;
    PreviewPagePane* pane = nullptr;

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnSelectEffect(int row);
    void RefreshParameterRows();
    // What the parameter rows posted: a changed value goes to the chooser's rows, a colour row's
    // button opens the colour dialog.
    void OnRowsPosted(const std::vector<editor::props::PostedCommand>& commands);
    // Closes the row's in-place editor, committing what is typed in it.
    void CloseEditors();
    // Runs one preview once the current event is handled, as a posted command would.
    void PostPreview();
    // The pane's timers: the replay after a resize, a delayed preview.
    void Post(int command);

    app::CFunApp& m_App;
    Effect3dChooser m_Chooser;
    editor::props::ParameterRowList m_Rows;
    editor::PreviewPaneHost m_PaneHost;
    editor::PreviewPane m_Pane;
    bool m_bPreviewPosted = false;
    bool m_bFilling = false;  // the controls are being filled: their signals change nothing
};

}  // namespace glim::ui
