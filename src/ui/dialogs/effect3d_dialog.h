#pragma once
// The "3D Effects" dialog: the list of 3D effects, the chosen effect's
// parameter rows and the preview controls over `Effect3dChooser`, which does
// the work on the shape. Every choice and edit asks for a new preview; the
// export of the preview and its display are the opener's (the host).

#include <functional>
#include <memory>
#include <string>

#include "editor/properties/parameter_rows.h"
#include "effects/text3d/effect3d_chooser.h"
#include "ui/dialogs/resizable_dialog.h"

class QCheckBox;
class QFrame;
class QListWidget;
class QPushButton;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class ParameterListView;
class WebBrowserCtrl;

class Effect3dDialog : public ResizableDialog {
    Q_OBJECT
public:
    // The dialog opens on the shape's effect at once.
    Effect3dDialog(CShapeParent& shape, const std::filesystem::path& programFolder, Effect3dChooserHost& host,
                   bool previewAll, platform::AppProfile* profile, QWidget* parent = nullptr);
    ~Effect3dDialog() override;

    Effect3dChooser& Chooser() { return m_Chooser; }
    // Where the opener shows the preview movie.
    QFrame* PreviewArea() const { return m_pPreview; }
    // Puts the program's browser control in the preview area (pages over `server`); without it
    // the pages are written and not shown.
    void AttachBrowser(platform::PageServer* server);
    // Shows a preview page in the browser control, when there is one.
    void ShowPage(const std::string& page);

    // Runs just before each preview is exported.
    std::function<void()> onPreview;
    // Opens a help topic (the help button).
    std::function<void(const std::string& topic)> showHelp;

    QListWidget* effects = nullptr;
    ParameterListView* parameters = nullptr;
    QCheckBox* previewAll = nullptr;
    QPushButton* help = nullptr;

    void accept() override;
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void OnSelectEffect(int row);
    void RefreshParameterRows();
    // What the parameter rows posted: a changed value goes to the chooser's rows, a colour row's
    // button opens the colour dialog.
    void OnRowsPosted(const std::vector<editor::props::PostedCommand>& commands);
    // Runs one preview once the current event is handled, as a posted command would.
    void PostPreview();

    Effect3dChooser m_Chooser;
    editor::props::ParameterRowList m_Rows;
    QFrame* m_pPreview = nullptr;
    WebBrowserCtrl* m_pBrowser = nullptr;
    std::string m_ShownPage;
    bool m_bPreviewPosted = false;
    bool m_bFilling = false;  // the controls are being filled: their signals change nothing
};

}  // namespace glim::ui
