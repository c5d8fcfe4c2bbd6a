#pragma once
// The Symbol Library without a window: the document's nested movies on three pages (movie clips,
// buttons, components), each listed by description with its use count and link name, the row
// selected on each page, and the nine buttons that act on the selected symbol of the page in
// front. The Qt window shows the rows, forwards clicks and buttons here and runs the dialogs
// this asks for through its hooks.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace glim {
class CFunDoc;
class CFunMovie;
class CKeyFrame;
struct MovieEntry;
}  // namespace glim

namespace glim::editor {
class EditorContext;
}

namespace glim::editor::structure {

enum class LibraryPage { MovieClips = 0, Buttons = 1, Components = 2 };
inline constexpr int kLibraryPageCount = 3;
inline constexpr const char* kLibraryPageCaptions[] = {"Movie Clips", "Buttons", "Components"};
inline constexpr const char* kSymbolLibraryCaption = "Symbol Library";
// The pages' columns; the Buttons page's third is a blank one.
inline constexpr const char* kLibraryColumns[] = {"Symbol Description", "Used", "Link Name"};
inline constexpr const char* kBlankColumn = " ";
inline constexpr const char* kSymbolLibraryHelpTopic = "Context Help/symbollibrary.htm";
inline constexpr const char* kRecursiveLibraryMovie =
    "This libary movie clip is the same as the movie clip you are trying to add it to. This is recursive.";
inline constexpr const char* kDescriptionCaption = "Description of Symbol";
inline constexpr const char* kUsageCaption = "Useage";
inline constexpr const char* kReplaceCaption = "Replace Occurrences of";

// The window's buttons (and the command its Close posts to the main window).
namespace symlib {
inline constexpr int kAddToMovie = 1810;
inline constexpr int kEdit = 1811;
inline constexpr int kNew = 1902;
inline constexpr int kDelete = 1665;
inline constexpr int kDescribe = 1814;
inline constexpr int kLinkName = 1816;
inline constexpr int kUsage = 1812;
inline constexpr int kPlay = 1813;
inline constexpr int kReplace = 1896;
inline constexpr int kClose = 2;
inline constexpr int kHelp = 1674;
inline constexpr int kCollapse = 1626;
}  // namespace symlib

struct LibraryButton {
    int id;
    const char* text;
};
// The action buttons, in the window's order top down (Play sits under the preview).
inline constexpr LibraryButton kLibraryButtons[] = {
    {symlib::kAddToMovie, "Add to Movie"},
    {symlib::kNew, "New"},
    {symlib::kEdit, "Edit"},
    {symlib::kDelete, "Delete"},
    {symlib::kDescribe, "Describe"},
    {symlib::kLinkName, "Link Name"},
    {symlib::kUsage, "Usage"},
    {symlib::kReplace, "Replace"},
    {symlib::kPlay, "Play"},
};

struct LibraryRow {
    std::string description;
    int used = 0;
    std::string linkName;  // the third column: empty on the Buttons page
    const MovieEntry* entry = nullptr;
    CFunMovie* movie = nullptr;
};

// The rows of a page, ascending by description (ties keep the document's order).
std::vector<LibraryRow> LibraryRows(CFunDoc& doc, LibraryPage page);
// The three columns' widths for a list of that width.
std::vector<int> LibraryColumnWidths(int listWidth);
// Which movies may replace `movie`: those of its kind that neither contain it nor lie in it,
// by name, sorted.
std::vector<std::pair<std::string, CFunMovie*>> ReplacementChoices(CFunDoc& doc, const CFunMovie& movie);
// The extent a symbol's first key frame is previewed in: twice the larger distance of its
// shapes' bounds from the origin on each axis, so that the origin lies in the middle; 100 by 100
// without shapes.
std::pair<int, int> SymbolPreviewExtent(const CKeyFrame* first);

// The dialogs and the window's own acts that the buttons need; an unset hook cancels.
struct SymbolLibraryHooks {
    std::function<std::optional<std::string>(const std::string& text)> askDescription;
    std::function<std::optional<std::string>(const std::string& current)> askLinkName;
    std::function<void(const std::vector<std::string>& places)> showUsage;
    // The replacement chosen for the movie; null for none.
    std::function<CFunMovie*(CFunMovie& movie)> askReplacement;
    // Edit and New close the window (it posts its Close).
    std::function<void()> closeWindow;
    // The rows changed: the window shows them again.
    std::function<void()> rowsChanged;
};

class SymbolLibrary {
public:
    explicit SymbolLibrary(EditorContext& frame);

    SymbolLibraryHooks hooks;

    // Refills every page: each one's first row selected when the document has any nested movie.
    void RefreshPages();
    // Reads the rows again after an edit elsewhere, keeping each page's selected symbol.
    void Update();

    const std::vector<LibraryRow>& Rows(LibraryPage page) const { return m_Pages[Index(page)].rows; }
    int Selected(LibraryPage page) const { return m_Pages[Index(page)].selected; }
    LibraryPage Front() const { return m_Front; }
    // The sheet's tab changed; the stored selections stay.
    void SetFront(LibraryPage page) { m_Front = page; }
    // A click on a row of the page in front (an index past the rows is ignored).
    void ClickRow(int row);
    // The selected symbol of the page in front; null when none.
    CFunMovie* SelectedMovie() const;
    // What the preview shows: the selected symbol of the Movie Clips or Buttons page in front.
    CFunMovie* PreviewMovie() const;

    bool IsButtonEnabled(int id) const;
    // Runs a button on the page in front; false when nothing changed.
    bool Run(int id);

private:
    struct Page {
        std::vector<LibraryRow> rows;
        int selected = -1;
    };
    static int Index(LibraryPage p) { return static_cast<int>(p); }
    const LibraryRow* SelectedRow() const;
    // Reads a page's rows; its first row is selected when there is one.
    void RefillPage(LibraryPage page);
    bool EditingSymbol() const;
    bool New();
    bool Edit(CFunMovie& movie);
    bool AddToMovie(CFunMovie& movie);
    bool Delete(const LibraryRow& row);
    bool Describe(LibraryRow& row);
    bool LinkName(LibraryRow& row);
    void Usage(CFunMovie& movie);
    void Play(CFunMovie& movie);
    bool Replace(CFunMovie& movie);
    void Changed();

    EditorContext& m_Frame;
    Page m_Pages[kLibraryPageCount];
    LibraryPage m_Front = LibraryPage::MovieClips;
};

}  // namespace glim::editor::structure
