#pragma once
// The windows of the library dialogs: the Button and Clipart galleries, the
// Story Board and Insert Movie. Each shows and forwards to its model in
// editor/dialogs/library_dialogs, which decides everything.

#include <QDialog>

#include <functional>
#include <string>

#include "editor/colour/palette_target.h"
#include "editor/dialogs/expandable_state.h"
#include "editor/dialogs/library_dialogs.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;

namespace glim {
class CFunDoc;
class KindRegistry;
class RasterCanvas;
namespace platform {
class PageServer;
}
}  // namespace glim

namespace glim::ui {

class ColourSwatch;
class WebBrowserCtrl;
class GalleryPreviewButton;
class StoryBoardPreviewButton;
class PreviewButton;

// Widens a list of names to its longest entry (with room for its scroll bar), so that no name is
// cut; call after filling it.
void FitListToNames(QListWidget* list);

class GalleryDialog : public QDialog {
    Q_OBJECT
public:
    // Play shows its page over `server` (the movie's player needs pages served, not opened as files).
    GalleryDialog(editor::GalleryModel& model, const KindRegistry& kinds, QWidget* parent = nullptr,
                  platform::PageServer* server = nullptr);
    // The placement question of Add.
    static std::optional<int> AskPlacement(const editor::PlacementQuestion& question, QWidget* parent);

    QListWidget* categories = nullptr;
    GalleryPreviewButton* grid = nullptr;
    QPushButton* previousPage = nullptr;
    QPushButton* nextPage = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddElement();
    void ShowPage();
    void DrawGrid(RasterCanvas& canvas);

    editor::GalleryModel& m_Model;
    const KindRegistry& m_Kinds;
    bool m_bMissingShown = false;
};

class StoryBoardDialog : public QDialog {
    Q_OBJECT
public:
    StoryBoardDialog(editor::StoryBoardModel& model, CFunDoc& doc, QWidget* parent = nullptr);

private:
    void Update();
    void DrawPage(RasterCanvas& canvas);

    editor::StoryBoardModel& m_Model;
    CFunDoc& m_Doc;
    StoryBoardPreviewButton* m_pGrid = nullptr;
    QPushButton* m_pPrevious = nullptr;
    QPushButton* m_pNext = nullptr;
};

// The row under the library previews (Insert Movie, Text Effects Templates): the "Position" group
// with the X and Y offsets (each -1000 to 1000), and beside it "Replay", "Preview all" and
// "Advanced >>" in a column that may take more buttons.
struct LibraryPreviewRow {
    QSpinBox* x = nullptr;
    QSpinBox* y = nullptr;
    QPushButton* replay = nullptr;
    QCheckBox* previewAll = nullptr;
    QPushButton* advanced = nullptr;
    QVBoxLayout* side = nullptr;
};
LibraryPreviewRow BuildLibraryPreviewRow(QWidget* owner, QBoxLayout* layout, bool previewAll);

// The "Timing" group of the same dialogs: "Start at" and "End at", each with a button that shows
// its key frame of the movie, and the speed. The start is key frame startSelection(); the end lies
// endSelection() + 1 entries after it (-1: none).
struct LibraryTimingGroup {
    QGroupBox* group = nullptr;
    QComboBox* start = nullptr;
    QComboBox* end = nullptr;
    QComboBox* speed = nullptr;
    QPushButton* viewStart = nullptr;
    QPushButton* viewEnd = nullptr;
};
LibraryTimingGroup BuildLibraryTimingGroup(QWidget* owner, CFunDoc& doc, int speed, std::function<int()> startSelection,
                                           std::function<int()> endSelection);

class InsertMovieDialog : public QDialog, public editor::colour::PaletteTarget {
    Q_OBJECT
public:
    // `showHelp` opens a help topic (may be empty); previews play in a browser control loading
    // over `server` (null: as files).
    InsertMovieDialog(editor::InsertMovieModel& model, CFunDoc& doc,
                      std::function<void(const std::string&)> showHelp = {}, QWidget* parent = nullptr,
                      platform::PageServer* server = nullptr);

    // "Advanced >>" and the Timing group it shows (start, end and speed, with the buttons that
    // show the start and end frames), and with the clip art its terms of use below.
    QPushButton* advanced = nullptr;
    QGroupBox* timing = nullptr;
    QPushButton* viewStart = nullptr;
    QPushButton* viewEnd = nullptr;
    QPushButton* help = nullptr;
    // The clip art's read-only line at the top (always empty) and its licence note (null else).
    QLineEdit* topLine = nullptr;
    QPlainTextEdit* licence = nullptr;
    // The folder and its "..." button (hidden for the clip art).
    QWidget* folder = nullptr;
    QPushButton* browse = nullptr;
    // A palette swatch opens the "Palette Color" window for its entry (the main window sets it).
    editor::colour::PaletteOpener openPaletteColour;
    void SetPaletteEntry(int index, ColorRef colour, int transparency) override;
    void OnPaletteClosed() override {}

private:
    void FillMovies();
    void FillRange();
    void ShowPalette();
    void DrawStaged(RasterCanvas& canvas);
    // The staged frames changed: the thumbnail, the palette and the browser preview follow.
    void Restaged();

    editor::InsertMovieModel& m_Model;
    CFunDoc& m_Doc;
    QListWidget* m_pMovies = nullptr;
    QComboBox* m_pStart = nullptr;
    QComboBox* m_pEnd = nullptr;
    QSpinBox* m_pX = nullptr;
    QSpinBox* m_pY = nullptr;
    std::vector<ColourSwatch*> m_Swatches;
    PreviewButton* m_pPreview = nullptr;
    WebBrowserCtrl* m_pBrowser = nullptr;
    editor::ExpandableState m_Advanced;
};

}  // namespace glim::ui
