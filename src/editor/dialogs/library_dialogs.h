#pragma once
// What the library dialogs decide, without their windows: the Button and
// Clipart galleries (categories of a library folder, their elements read into
// the current movie's alternate frames, a 4 x 3 grid of thumbnails, the
// placement question and the insert), the Story Board (pages of 24 key-frame
// thumbnails and the frame to go to) and the Insert Movie browser (the .fun
// movies of a folder read into the alternate frames, recoloured, shifted and
// laid over a range of key frames). The Qt dialogs are thin windows over these.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "document/movie_insert.h"
#include "document/text_templates.h"
#include "geom/point.h"

namespace glim {
class CFunDoc;
class CFunMovie;
class CKeyFrame;
class CShapeParent;
namespace app {
class CFunApp;
}
}  // namespace glim

namespace glim::editor {

// A grid of square cells clientWidth / columns wide, numbered row by row,
// left to right, stopping at itemCount: the number of the cell holding p, -1
// for none (the galleries' grids and the story board's).
int PickGridCell(PointI p, int clientWidth, int columns, int rows, int itemCount);

// ---- galleries

enum class GalleryKind { Buttons, ClipArt };

// The twins' differences.
struct GalleryTraits {
    const char* caption;
    const char* placementCaption;  // of the placement question
    const char* notice;            // the library's terms of use
    const char* helpTopic;
    int fewestCategories;  // fewer give the missing-libraries message: the categories we ship
    bool convertButtons;   // passed to the folder read
    bool hasPlay;
};
const GalleryTraits& TraitsOf(GalleryKind kind);

inline constexpr const char* kLibrariesMissing =
    "There are library elements missing. The libraries are unpacked when the program is installed; when they "
    "were, set the folders of the libraries on the Libraries page of the Preferences.";
inline constexpr const char* kCouldNotCreateFile = "Could not create the file";
// A key frame's line in the lists that choose one: its name, or "Key Frame n" without one.
std::string FrameEntry(const CKeyFrame* kf, int number);
// Where the button page sends a browser without a player.
inline constexpr const char* kPlayerPackage = "https://ruffle.rs/#downloads";
inline constexpr const char* kPlayerDownload = "https://ruffle.rs/#downloads";
inline constexpr const char* kPlayerHome = "https://ruffle.rs/";

// The placement question: which key frames receive the element.
struct PlacementQuestion {
    std::string caption;
    bool offerSceneEnd = false;  // "Current frame to end of scene" is offered
};

class GalleryModel {
public:
    static constexpr int kColumns = 4;
    static constexpr int kRows = 3;

    GalleryModel(GalleryKind kind, app::CFunApp& app, CFunDoc& doc);
    // No library element outlives the dialog.
    ~GalleryModel();
    GalleryModel(const GalleryModel&) = delete;
    GalleryModel& operator=(const GalleryModel&) = delete;

    GalleryKind Kind() const { return m_Kind; }
    const app::CFunApp& App() const { return m_App; }
    const GalleryTraits& Traits() const { return TraitsOf(m_Kind); }
    const std::string& LibraryFolder() const { return m_strLibraryFolder; }

    // Opening: lists the categories; true when the missing-libraries message is due.
    bool Open();
    // The sub-folders of the library folder, sorted.
    const std::vector<std::string>& Categories() const { return m_Categories; }
    // The window has been shown: from now on a category choice loads.
    void SetShown() { m_bShown = true; }
    // A category chosen in the list: its documents become the elements
    // (only once the window is shown, and never the recycle folder).
    void ChooseCategory(int index);
    const std::string& CategoryFolder() const { return m_strCategoryFolder; }

    int ElementCount() const;
    std::string ElementName(int index) const;
    // The file name, without folder and extension, of the document that brought element `index`.
    std::string ElementFile(int index) const;
    // The grid shows a page of twelve elements; a category of more has further pages, so that
    // every element can be picked. The first element of the page shown.
    int FirstShown() const { return m_nFirst; }
    bool CanNextPage() const { return m_nFirst + kColumns * kRows < ElementCount(); }
    bool CanPreviousPage() const { return m_nFirst > 0; }
    void NextPage();
    void PreviousPage();
    // The element shown in grid cell `index` of the page.
    CKeyFrame* ShownElement(int index) const;
    int SelectedIndex() const { return m_nSelected; }
    // A click at p in a grid of the given client width; true when it picked an element.
    bool ClickAt(PointI p, int clientWidth);
    // The cell framed as selected: (column, row), or none when it is not on the page.
    std::optional<PointI> SelectedCell() const;

    // Add: asks where the element goes (unless there is one key frame, the
    // question is switched off or a button's movie is current), lets the
    // button's actions and sounds be set on the library copy, then inserts.
    // The dialog's result: the placement code, 0 when the question was cancelled.
    std::function<std::optional<int>(const PlacementQuestion&)> askPlacement;
    std::function<void(CShapeParent&)> editButtonActions;
    int Add();
    // Whether Add put the element into the movie.
    bool Inserted() const { return m_bInserted; }

    // Play (buttons): copies the movie beside the element's document (its file's own name, with
    // ".swf") and the player into the preview folder, writes "button.html" for it there and shows
    // the page: in the user's browser when "nBrowser" is 1, else in the Play window at the movie's
    // size in pixels. False with a message when it cannot.
    std::function<void(const std::string& page)> openInBrowser;
    std::function<void(const std::string& page, int width, int height)> playWindow;
    bool Play(const std::string& playerPackage = kPlayerPackage, const std::string& playerDownload = kPlayerDownload,
              const std::string& vendorHome = kPlayerHome);

private:
    GalleryKind m_Kind;
    app::CFunApp& m_App;
    CFunDoc& m_Doc;
    std::string m_strLibraryFolder;
    std::string m_strCategoryFolder;
    std::vector<std::string> m_Categories;
    std::vector<std::string> m_ElementFiles;
    int m_nFirst = 0;
    int m_nSelected = 0;
    bool m_bShown = false;
    bool m_bInserted = false;
};

// The page that plays a library button's movie of w x h pixels (also the transition examples'
// page, which asks for a later player version). The movie's name is written escaped.
std::vector<std::string> ButtonPageLines(const std::string& swfName, int w, int h, bool markOfWeb,
                                         const std::string& playerPackage, const std::string& playerDownload,
                                         const std::string& vendorHome, int playerVersion = 4);

// ---- story board

class StoryBoardModel {
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 4;
    static constexpr int kPage = kColumns * kRows;

    StoryBoardModel(int keyFrameCount, int currentFrame) : m_nCount(keyFrameCount), m_nTarget(currentFrame) {}

    int First() const { return m_nFirst; }
    int Target() const { return m_nTarget; }
    bool GoTo() const { return m_bGoTo; }
    // The key frames on the page, as (key-frame index, column, row).
    struct Cell {
        int frame, column, row;
    };
    std::vector<Cell> PageCells() const;
    std::string Caption() const;
    bool CanNext() const { return m_nFirst + kPage < m_nCount; }
    bool CanPrevious() const { return m_nFirst - kPage >= 0; }
    void Next();
    void Previous();
    // A click at p in a canvas of the given client width; true when it set the target.
    bool ClickAt(PointI p, int clientWidth);
    // The target's cell on this page, if it is on it.
    std::optional<PointI> TargetCell() const;
    void PressGoTo() { m_bGoTo = true; }

private:
    int m_nCount;
    int m_nTarget;
    int m_nFirst = 0;
    bool m_bGoTo = false;
};

// ---- Insert Movie

inline constexpr int kInsertMovieAdd = 1217;
inline constexpr const char* kInsertMovieCaption = "Insert Movie";
inline constexpr const char* kAnimatedClipArtCaption = "Animated Clip Art";
inline constexpr const char* kInsertMovieHelpTopic = "Context Help\\insertmovie.htm";
inline constexpr const char* kAnimatedClipArtHelpTopic = "Context Help\\animatedart.htm";
// The terms of the animated clip art, as written; shown with the product's name in it.
inline constexpr const char* kAnimatedClipArtLicence =
    "You may use the animated clip art that comes with Brantelle in the movies you make with Brantelle.";

// The movies of the animated clip-art library we ship; fewer give the missing-libraries message.
inline constexpr std::size_t kShippedAnimatedClipArt = 8;

// What the Insert Movie browser and the Text Effects Templates dialog share.
// The .fun files of a folder, sorted, with their extension or without it.
std::vector<std::string> MovieEntries(const std::string& folder, bool withoutExtension);
// How many key frames each step of `stagedFrames` frames is spread over so that they reach from
// `start` to `endFrame`.
int StagedFrameStep(int endFrame, int start, int stagedFrames);
// "End at" chose entry `selection` (-1 none) after key frame `start`: the end frame, the span
// from the start and the frame step follow (none: no end and step 1, the span kept).
void SetStagedEnd(int selection, int start, int stagedFrames, int& endFrame, int& span, int& frameStep);
// Exports the preview of the current movie's staged frames (alone, or with previewAll laid on the
// whole movie from key frame `start`), its page showing the stage scaled to fit a browser of
// areaWidth x areaHeight; the page's path, or nothing when nothing is staged or the export failed.
std::optional<std::string> ExportStagedPreview(CFunDoc& doc, bool previewAll, int start, int areaWidth, int areaHeight);
// The "Start at" entries (the movie's key frames, then 20 added ones) and the "End at" entries
// (the key frames after the start, then added ones up to 50 past the last).
std::vector<std::string> StagedStartEntries(const CFunMovie* movie);
std::vector<std::string> StagedEndEntries(const CFunMovie* movie, int startSelection);

class InsertMovieModel {
public:
    static constexpr int kAddedStart = 20;
    static constexpr int kAddedEnd = 50;

    // The folder is the setting "Insert Movie Path", or with clipArt the animated clip-art
    // library's "Animated Art Path"; `current` the current key frame.
    InsertMovieModel(app::CFunApp& app, CFunDoc& doc, int current, bool clipArt = false);

    bool ClipArt() const { return m_bClipArt; }
    const char* Caption() const { return m_bClipArt ? kAnimatedClipArtCaption : kInsertMovieCaption; }
    const char* HelpTopic() const { return m_bClipArt ? kAnimatedClipArtHelpTopic : kInsertMovieHelpTopic; }
    // The clip art's terms of use, with the product's name; empty for other folders.
    std::string LicenceNote() const;
    // The clip-art library lists too few movies: the missing-libraries message is due.
    bool TooFewMovies() const { return m_bClipArt && m_Movies.size() < kShippedAnimatedClipArt; }

    const std::string& Folder() const { return m_strFolder; }
    // "..." chose another folder: stored in the setting, the choice starts over.
    void SetFolder(const std::string& folder);
    // The .fun files of the folder, sorted: each with its extension, the clip art's without.
    const std::vector<std::string>& Movies() const { return m_Movies; }
    // A movie chosen in the list: read, recoloured and shifted into the staged frames.
    bool ChooseMovie(int index);
    const std::string& MoviePath() const { return m_strMoviePath; }
    // Reads the chosen movie again and applies the palette and the offsets;
    // false when it cannot be read.
    bool Refresh();

    // The twelve entries of the document's colour table the staged frames show, and a new colour
    // for one.
    const ColourTable& Palette() const;
    void SetPaletteColour(int slot, std::uint32_t colour, std::uint32_t trans);
    // The shift of the staged shapes in pixels (each -1000 .. 1000); the movie is read again.
    void SetOffsets(int x, int y);
    int OffsetX() const { return m_nOffsetX; }
    int OffsetY() const { return m_nOffsetY; }
    // The speed (0 very slow .. 4 very fast); the movie is read again.
    void SetSpeed(int speed);
    int Speed() const { return m_nSpeed; }
    // How many key frames each of the movie's steps is spread over, and the most key frames it
    // may then have: both follow from "End at" past the movie's own length.
    int FrameStep() const { return m_nFrameStep; }
    int Span() const { return m_nSpan; }

    // "Preview all" (the setting "bPreviewEntireMovie"): the preview shows the whole movie with
    // the staged frames laid on it from "Start at", else the staged frames alone.
    bool PreviewAll() const { return m_bPreviewAll; }
    void SetPreviewAll(bool on);
    // Exports the preview movie and its page, fitted to a browser of areaWidth x areaHeight; the
    // page's path, or nothing when there is nothing staged or the export failed.
    std::optional<std::string> Preview(int areaWidth, int areaHeight);

    // "Start at" and "End at": their entries, and the choices.
    std::vector<std::string> StartEntries() const;
    std::vector<std::string> EndEntries() const;
    int StartSelection() const { return m_nStartSelection; }
    int EndSelection() const { return m_nEndSelection; }
    int EndFrame() const { return m_nEndFrame; }
    int StagedFrameCount() const { return m_nStagedFrames; }
    void ChooseStart(int selection);
    void ChooseEnd(int selection);

private:
    void Restage();

    std::string& FolderSetting();

    app::CFunApp& m_App;
    CFunDoc& m_Doc;
    bool m_bClipArt = false;
    std::string m_strFolder;
    std::string m_strMoviePath;
    std::vector<std::string> m_Movies;
    int m_nOffsetX = 0, m_nOffsetY = 0;
    int m_nSpeed = kTemplateSpeedMedium;
    int m_nFrameStep = 1;
    int m_nSpan = 0;
    bool m_bPreviewAll = false;
    int m_nStartSelection = -1;
    int m_nEndSelection = -1;
    int m_nEndFrame = -1;
    int m_nStagedFrames = 0;
};

}  // namespace glim::editor
