#pragma once
// "Add Flash Movie to Existing Web Page": the user picks a page and a movie, puts the movie at the
// top of the page's body or in place of one of its images, tries the result on a test page beside
// the page and saves a rewritten copy (the page itself is kept as ".bak" when it is overwritten).
// The dialog's controls call these operations; prompts and messages go through the host.

#include <filesystem>
#include <functional>
#include <string>

#include "editor/commands/preview_commands.h"
#include "export/web/page_insert.h"

namespace glim {
class CFunDoc;
}

namespace glim::editor {

inline constexpr const char* kWebPageFilter = "*.html, *.htm|*.html;*.htm||";
inline constexpr const char* kSwfFilter = "Flash Movie (*.swf)|*.swf||";
inline constexpr const char* kAddMovieToPageHelpTopic = "Context Help\\addswftopage.htm";

inline constexpr const char* kExportSwfHtmlCaption = "Export as SWF and HTML";
inline constexpr const char* kExportSwfHtmlHelpTopic = "Context Help\\exportswfhtml.htm";

// "Export as SWF and HTML": the movie's and the page's paths, each chosen through a save prompt
// that proposes the document's name, and the folder of the movie relative to the page, which
// starts as the document's. OK takes what is shown once both paths are chosen.
class SwfHtmlExportModel {
public:
    SwfHtmlExportModel(std::string& documentSubfolder, std::string defaultName);

    const std::string& MoviePath() const { return m_MoviePath; }
    const std::string& PagePath() const { return m_PagePath; }
    // 0 the movie beside the page, 1 in the subfolder (the edit enabled).
    int SubfolderChoice() const { return m_nSubfolderChoice; }
    const std::string& SubfolderText() const { return m_SubfolderText; }

    // "..." beside each path: a cancelled prompt empties the path.
    void BrowseMovie();
    void BrowsePage();
    // "Swf file and web page in same directory": the document forgets its folder at once, and
    // keeps that when the dialog is cancelled.
    void ChooseSameFolder();
    void ChooseSubfolder() { m_nSubfolderChoice = 1; }
    void SetSubfolder(const std::string& text) { m_SubfolderText = text; }
    void Help() const {
        if (help) help(kExportSwfHtmlHelpTopic);
    }
    std::function<void(const std::string& topic)> help;

    // What OK hands to the export.
    SwfHtmlExport Result() const;
    // OK: false, after a message naming each path still to choose, while one is missing (the
    // dialog then stays open with its values).
    bool Accept() const;

private:
    std::string& m_DocumentSubfolder;
    std::string m_DefaultName;
    std::string m_MoviePath;
    std::string m_PagePath;
    int m_nSubfolderChoice;
    std::string m_SubfolderText;
};

class AddMovieToPage {
public:
    // Takes the subdirectory from the document's SWF subfolder.
    explicit AddMovieToPage(CFunDoc& doc);
    // Closing the dialog removes an outstanding test page.
    ~AddMovieToPage();
    AddMovieToPage(const AddMovieToPage&) = delete;
    AddMovieToPage& operator=(const AddMovieToPage&) = delete;

    // "..." of the page: asks for it and reads it (messages on failure), then exports the movie
    // when "Create Flash movie" is on.
    bool OpenWebPage();
    // "..." of the movie.
    bool ChooseSwf();
    // "Create Flash movie (.swf file) from current animation": flips it and exports when on.
    void ToggleCreateMovie();
    // Radio "replaces web page image" is refused while the page has no image.
    void SetLayout(web::PageLayout layout);
    void SelectImage(int index) { m_nImageIndex = index; }
    int ImageIndex() const { return m_nImageIndex; }
    // Radios "same directory" (empties the subdirectory) and "in subdirectory", and the field.
    void UseSameDirectory();
    void UseSubdirectory();
    void SetSubdirectory(const std::string& text);

    // "Test": the rewritten page as "~test.html" beside the page, shown as test pages are shown.
    bool Test(PlayShell& shell, const std::string& opener = "xdg-open");
    // "Save As...": asks for the file and writes the rewritten page there. The window closes after
    // the file prompt whether it was answered or cancelled, but not when a check refused or the
    // write failed.
    enum class SaveAsResult { Refused, Cancelled, Written, Failed };
    SaveAsResult SaveAs();
    // Cancel, close, Back and Next.
    void Close() { RemoveTestPage(); }

    bool loop = true;
    bool transparent = false;

    bool CanWrite() const { return !m_strSwfPath.empty() && !m_PagePath.empty(); }
    web::PageLayout Layout() const { return m_Layout; }
    int DirectoryChoice() const { return m_nDirectoryChoice; }
    const std::string& Subdirectory() const { return m_strSubdirectory; }
    const std::string& SwfPath() const { return m_strSwfPath; }
    void SetSwfPath(const std::string& path) { m_strSwfPath = path; }
    const web::PageInsertion& Page() const { return m_Page; }
    const std::filesystem::path& TestPagePath() const { return m_TestPage; }

private:
    bool CheckPaths() const;
    void ExportMovieIfRequested();
    void RemoveTestPage();
    bool WritePage(const std::filesystem::path& out);

    CFunDoc& m_Doc;
    web::PageInsertion m_Page;
    std::filesystem::path m_PagePath;
    std::filesystem::path m_TestPage;
    std::string m_strSwfPath;
    std::string m_strSubdirectory;
    int m_nDirectoryChoice = 0;
    int m_nImageIndex = -1;
    bool m_bCreateMovie = false;
    web::PageLayout m_Layout = web::PageLayout::InsertAtTop;
};

}  // namespace glim::editor
