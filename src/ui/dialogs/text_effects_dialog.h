#pragma once
// The Text Effects Templates dialog: the template list, the text and its font, the template's
// palette, its shift and timing, and the preview playing in a browser control. It shows and
// forwards to editor::TextTemplatesModel, which decides everything; refreshes are queued, and a
// one-second timer follows typing so that a refresh comes after the last key.

#include <QDialog>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

#include "editor/colour/palette_target.h"
#include "editor/dialogs/expandable_state.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace glim {
class CFunDoc;
namespace platform {
class PageServer;
}
namespace editor {
class TextTemplatesModel;
}
}  // namespace glim

namespace glim::ui {

class CanvasColourSwatch;
class WebBrowserCtrl;

class TextEffectsTemplatesDialog : public QDialog, public editor::colour::PaletteTarget {
    Q_OBJECT
public:
    // `showHelp` opens a help topic (may be empty); previews load over `server` (null: as files).
    TextEffectsTemplatesDialog(editor::TextTemplatesModel& model, CFunDoc& doc,
                               std::function<void(const std::string&)> showHelp, QWidget* parent = nullptr,
                               platform::PageServer* server = nullptr);
    ~TextEffectsTemplatesDialog() override;

    // A palette swatch opens the "Palette Color" window for its entry (the main window sets it).
    editor::colour::PaletteOpener openPaletteColour;
    void SetPaletteEntry(int index, ColorRef colour, int transparency) override;
    void OnPaletteClosed() override {}

    QLineEdit* text = nullptr;
    QComboBox* font = nullptr;
    QComboBox* style = nullptr;
    QLineEdit* size = nullptr;
    QComboBox* script = nullptr;
    QListWidget* templates = nullptr;
    QComboBox* start = nullptr;
    QComboBox* end = nullptr;
    QComboBox* speed = nullptr;
    QSpinBox* offsetX = nullptr;
    QSpinBox* offsetY = nullptr;
    QCheckBox* previewAll = nullptr;
    QPushButton* advanced = nullptr;
    QPushButton* help = nullptr;
    QPushButton* add = nullptr;
    QGroupBox* timing = nullptr;
    std::vector<CanvasColourSwatch*> swatches;
    WebBrowserCtrl* browser = nullptr;
    QTimer refreshTimer;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    // The preview fits the browser at its current size.
    void resizeEvent(QResizeEvent* event) override;

private:
    void AddEffect();
    void FillStyles();
    void FillScripts();
    void FillRange();
    void ShowPalette();
    void Typed(bool restartTimer);

    editor::TextTemplatesModel& m_Model;
    CFunDoc& m_Doc;
    // "Advanced >>" shows the Timing group.
    editor::ExpandableState m_Advanced;
    bool m_bOpened = false;
};

}  // namespace glim::ui
