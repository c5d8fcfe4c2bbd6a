#pragma once
// "Add Flash Movie to Existing Web Page": the user picks a page and a movie, puts the movie at the
// top of the page's body or in place of one of its images, tries the result on a test page beside
// the page and saves a rewritten copy (the page itself is kept as ".bak" when it is overwritten).
// The dialog's controls call these operations; prompts and messages go through the host.

#include <filesystem>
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
