/*
 * Holds the state behind two dialogs: one collects the paths for exporting a movie with a new
 * page, the other puts a movie into a page that already exists. In the second, a page is read into
 * m_Page and a movie path is chosen or exported; Test and SaveAs then both go through CheckPaths
 * and WritePage. The subfolder is written to the document's settings as soon as it changes, not
 * when the page is saved. m_TestPage remembers the temporary page, so that it can be deleted when
 * the work moves on or the object dies.
 */
#include "editor/commands/web_page_commands.h"

#include <system_error>
#include <utility>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/media_resources.h"
#include "document/web_publish.h"

namespace glim::editor {

namespace fs = std::filesystem;

namespace {

// A save prompt proposing `name`; empty when cancelled.
std::string PromptSavePath(const char* filter, const char* extension, const std::string& name) {
    platform::FilePrompt prompt;
    prompt.filter = filter;
    prompt.defaultExt = extension;
    prompt.defaultName = name;
    return platform::GetHost().PromptSaveFile(prompt).value_or(std::string());
}

}  // namespace

// Keeps a reference to the document's string, which must outlive the model, while the editable
// text is a copy. Typing in the field therefore does not reach the document from here.
SwfHtmlExportModel::SwfHtmlExportModel(std::string& documentSubfolder, std::string defaultName)
    : m_DocumentSubfolder(documentSubfolder),
      m_DefaultName(std::move(defaultName)),
      m_nSubfolderChoice(documentSubfolder.empty() ? 0 : 1),
      m_SubfolderText(documentSubfolder) {}

void SwfHtmlExportModel::BrowseMovie() { m_MoviePath = PromptSavePath(kSwfFilter, "swf", m_DefaultName); }

void SwfHtmlExportModel::BrowsePage() { m_PagePath = PromptSavePath(kWebPageFilter, "html", m_DefaultName); }

// The typed text is dropped too, so choosing the subfolder again starts from an empty name.
void SwfHtmlExportModel::ChooseSameFolder() {
    m_nSubfolderChoice = 0;
    m_SubfolderText.clear();
    m_DocumentSubfolder.clear();
}

SwfHtmlExport SwfHtmlExportModel::Result() const {
    SwfHtmlExport result;
    result.swfPath = m_MoviePath;
    result.pagePath = m_PagePath;
    // Text entered while the same-folder choice stands is not passed on.
    if (m_nSubfolderChoice == 1) result.subdirectory = m_SubfolderText;
    return result;
}

bool SwfHtmlExportModel::Accept() const {
    // Checks the very values the export would receive, so the check and the export cannot
    // disagree.
    const std::string missing = MissingSwfHtmlNames(Result());
    if (missing.empty()) return true;
    platform::GetHost().Error(missing);
    return false;
}

AddMovieToPage::AddMovieToPage(CFunDoc& doc) : m_Doc(doc) {
    m_strSubdirectory = doc.m_Settings.m_strSwfSubfolder;
    m_nDirectoryChoice = m_strSubdirectory.empty() ? 0 : 1;
}

AddMovieToPage::~AddMovieToPage() { RemoveTestPage(); }

void AddMovieToPage::RemoveTestPage() {
    if (m_TestPage.empty()) return;
    // The error_code form keeps a file system failure from throwing, which matters because the
    // destructor comes through here. A file that is already gone is no error.
    std::error_code ec;
    fs::remove(m_TestPage, ec);
    m_TestPage.clear();
}

bool AddMovieToPage::OpenWebPage() {
    // The test page belongs to the page opened before, so it goes even when the prompt is then
    // cancelled.
    RemoveTestPage();
    platform::FilePrompt prompt;
    prompt.filter = kWebPageFilter;
    const auto chosen = platform::GetHost().PromptOpenFile(prompt);
    if (!chosen) return false;
    m_PagePath = *chosen;
    std::string message;
    if (!m_Page.Read(m_PagePath, message)) {
        if (!message.empty()) platform::GetHost().Message(message);
        return false;
    }
    // The old index referred to the previous page's images, so it restarts at the first one, or -1
    // for none. Without images there is nothing to replace, which forces the layout to the top of
    // the body.
    m_nImageIndex = m_Page.Images().empty() ? -1 : 0;
    if (m_Page.Images().empty()) m_Layout = web::PageLayout::InsertAtTop;
    ExportMovieIfRequested();
    return true;
}

bool AddMovieToPage::ChooseSwf() {
    platform::FilePrompt prompt;
    prompt.filter = kSwfFilter;
    prompt.defaultExt = "swf";
    const auto chosen = platform::GetHost().PromptOpenFile(prompt);
    // Cancelling keeps the movie chosen earlier.
    if (!chosen) return false;
    m_strSwfPath = *chosen;
    return true;
}

void AddMovieToPage::ToggleCreateMovie() {
    m_bCreateMovie = !m_bCreateMovie;
    ExportMovieIfRequested();
}

void AddMovieToPage::ExportMovieIfRequested() {
    // Called both when a page is opened and when the box is ticked, so the order does not matter:
    // whichever comes second brings up the save prompt.
    if (!m_bCreateMovie || !m_Page.Loaded()) return;
    platform::FilePrompt prompt;
    prompt.filter = kSwfFilter;
    prompt.defaultExt = "swf";
    prompt.defaultName = SwfHtmlDefaultName(m_Doc);
    const auto chosen = platform::GetHost().PromptSaveFile(prompt);
    if (!chosen) return;
    m_strSwfPath = *chosen;
    m_Doc.ExportSwfMovie(m_strSwfPath, true, true);
}

void AddMovieToPage::SetLayout(web::PageLayout layout) {
    m_Layout =
        layout == web::PageLayout::ReplaceImage && m_Page.Images().empty() ? web::PageLayout::InsertAtTop : layout;
}

// WritePage passes on the subdirectory text without looking at the radio choice, so the text
// itself has to be emptied here.
void AddMovieToPage::UseSameDirectory() {
    m_nDirectoryChoice = 0;
    m_strSubdirectory.clear();
    m_Doc.m_Settings.m_strSwfSubfolder.clear();
}

void AddMovieToPage::UseSubdirectory() { m_nDirectoryChoice = 1; }

void AddMovieToPage::SetSubdirectory(const std::string& text) {
    m_strSubdirectory = text;
    m_Doc.m_Settings.m_strSwfSubfolder = text;
}

bool AddMovieToPage::CheckPaths() const {
    if (m_PagePath.empty()) {
        platform::GetHost().Message(web::kWebPageMissing);
        return false;
    }
    if (m_strSwfPath.empty()) {
        platform::GetHost().Message(web::kSwfMissing);
        return false;
    }
    return true;
}

bool AddMovieToPage::WritePage(const fs::path& out) {
    // A bare name such as "out.html" has an empty parent path; "." stands for the current folder.
    const fs::path folder = out.parent_path().empty() ? fs::path(".") : out.parent_path();
    const app::CFunApp* app = m_Doc.GetApp();
    const fs::path programFolder =
        app && !app->m_strProgramFolder.empty() ? fs::path(app->m_strProgramFolder) : platform::ProgramDataFolder();
    // A missing script is reported; the page is written all the same.
    if (!CopyActiveContentScript(programFolder, folder)) platform::GetHost().Warning(resmsg::kNoActiveContentScript);
    web::CopyRuffle(RufflePlayerFolder(), folder);
    // The document's options come first, then the dialog's own choices replace three of them.
    web::WebPageOptions options = DocumentPageOptions(m_Doc);
    options.loop = loop;
    options.transparent = transparent;
    options.subdirectory = m_strSubdirectory;
    std::string message;
    if (!m_Page.Save(out, m_Layout, m_nImageIndex, m_strSwfPath, GetSwfInfo(m_strSwfPath), options, message)) {
        if (!message.empty()) platform::GetHost().Message(message);
        return false;
    }
    return true;
}

bool AddMovieToPage::Test(PlayShell& shell, const std::string& opener) {
    if (!CheckPaths()) return false;
    const fs::path page = web::TestPagePathOf(m_PagePath);
    // Recorded before the write, so that a page left behind by a failed write is removed as well.
    m_TestPage = page;
    if (!WritePage(page)) return false;
    const web::SwfFacts facts = GetSwfInfo(m_strSwfPath);
    ShowTestPage(m_Doc, shell, page, facts.width, facts.height, opener);
    return true;
}

AddMovieToPage::SaveAsResult AddMovieToPage::SaveAs() {
    if (!CheckPaths()) return SaveAsResult::Refused;
    // Runs after the path check, so a refused save leaves the test page in place, while a
    // cancelled prompt does not.
    RemoveTestPage();
    platform::FilePrompt prompt;
    prompt.filter = kWebPageFilter;
    prompt.defaultExt = "html";
    const auto chosen = platform::GetHost().PromptSaveFile(prompt);
    if (!chosen) return SaveAsResult::Cancelled;
    return WritePage(*chosen) ? SaveAsResult::Written : SaveAsResult::Failed;
}

}  // namespace glim::editor
