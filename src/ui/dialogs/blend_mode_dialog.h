#pragma once
// The "Blend Mode" dialog: the fourteen blend modes of one shape beside the preview pane, which
// plays the whole movie with the chosen mode after every choice. The chooser does the work; the
// window shows it and runs the commands it posts.

#include <memory>

#include "editor/tools/choosers/blend_mode_chooser.h"
#include "ui/dialogs/effect_dialog.h"

class QCheckBox;
class QListWidget;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class PreviewPagePane;

class BlendModeDialog : public EffectDialog {
    Q_OBJECT
public:
    // The first preview runs once the window's events are handled.
    BlendModeDialog(CFunDoc& doc, app::CFunApp& app, CShapeParent& target, platform::PageServer* server,
                    platform::AppProfile* profile, QWidget* parent = nullptr);
    ~BlendModeDialog() override;

    editor::BlendModeChooser& Chooser() { return *m_pChooser; }
    void ShowModel() override;

    QListWidget* modes = nullptr;
    PreviewPagePane* pane = nullptr;
    // Hidden and disabled: the preview is the whole movie either way.
    QCheckBox* previewAll = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<editor::BlendModeChooser> m_pChooser;
    bool m_bFilling = false;
};

}  // namespace glim::ui
