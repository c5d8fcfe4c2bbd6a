#pragma once
// The windows of the library dialogs: the Button and Clipart galleries, the
// Story Board and Insert Movie. Each shows and forwards to its model in
// editor/commands/library_dialogs, which decides everything.

#include <QDialog>

#include "editor/colour/palette_target.h"
#include "editor/commands/library_dialogs.h"

class QComboBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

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

class GalleryDialog : public QDialog {
    Q_OBJECT
public:
    GalleryDialog(editor::GalleryModel& model, const KindRegistry& kinds, QWidget* parent = nullptr);
    // The placement question of Add.
    static std::optional<int> AskPlacement(const editor::PlacementQuestion& question, QWidget* parent);

    QListWidget* categories = nullptr;
    GalleryPreviewButton* grid = nullptr;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void AddElement();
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

class InsertMovieDialog : public QDialog, public editor::colour::PaletteTarget {
    Q_OBJECT
public:
    // Previews play in a browser control loading over `server` (null: as files).
    InsertMovieDialog(editor::InsertMovieModel& model, CFunDoc& doc, QWidget* parent = nullptr,
                      platform::PageServer* server = nullptr);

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
};

}  // namespace glim::ui
