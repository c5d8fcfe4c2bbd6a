#pragma once
// The "Filter Effects" dialog: the shape's filters in a list with add (a menu of the eight
// filters), delete, up and down buttons, the selected filter's values in the shared parameter
// list with its spread column, and the preview pane that plays the movie after every change. The model
// does the work; the window shows it and runs the commands the model posts.

#include <memory>

#include "editor/dialogs/filter_effects_dialog.h"
#include "ui/dialogs/effect_dialog.h"

class QCheckBox;
class QListWidget;
class QMenu;
class QPushButton;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class ParameterListView;
class PreviewPagePane;

class FilterEffectsDialog : public EffectDialog {
    Q_OBJECT
public:
    // The host's colour, gradient, value-by-frame and help hooks are the caller's; the preview pane
    // and the list's editor are the dialog's own. Without a value-by-frame hook the dialog runs
    // "Specify Value by Frame" itself.
    FilterEffectsDialog(CFunDoc& doc, app::CFunApp& app, CShapeParent& shape, editor::FilterEffectsHost host,
                        platform::PageServer* server, platform::AppProfile* profile, QWidget* parent = nullptr);
    ~FilterEffectsDialog() override;

    editor::FilterEffectsModel& Model() { return *m_pModel; }
    // Shows the filter list, the buttons' states and the rows again.
    void ShowModel() override;

    QListWidget* filters = nullptr;
    QPushButton* add = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    QMenu* addMenu = nullptr;
    ParameterListView* parameters = nullptr;
    PreviewPagePane* pane = nullptr;
    QCheckBox* previewAll = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void After(void (editor::FilterEffectsModel::*step)());

    std::unique_ptr<editor::FilterEffectsModel> m_pModel;
    bool m_bFilling = false;
};

}  // namespace glim::ui
