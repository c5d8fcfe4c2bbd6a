/*
 * Lists the .fun templates of the web interfaces folder, builds a preview page for the selected
 * one and inserts it into the document. InsertWebInterface checks the state, hides the panes and
 * runs the dialog on a WebInterfacesModel; the dialog's result and template path then go to
 * FinishWebInterfaceInsert. There the template is loaded into the current movie's alternate
 * frames, which are moved into the movie or thrown away.
 */
#include "editor/dialogs/preview_web_interfaces.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/text/ascii.h"
#include "document/fun_doc.h"
#include "document/movie_insert.h"
#include "document/web_publish.h"
#include "editor/dialogs/library_dialogs.h"
#include "export/web/web_page.h"
#include "model/movie/fun_movie.h"

namespace glim::editor {

namespace fs = std::filesystem;

namespace {
// The system colour of button faces, as the page's background.
constexpr uint32_t kWebInterfacePageColour = 0xF0F0F0;

std::string WebInterfaceLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), platform::AsciiLower);
    return s;
}

// The length test comes first because size() - 4 would wrap around for a shorter name and make
// substr throw.
bool IsFunFileName(const std::string& name) {
    return name.size() >= 4 && platform::EqualNoCaseAscii(std::string_view(name).substr(name.size() - 4), ".fun");
}
}  // namespace

WebInterfacesModel::WebInterfacesModel(const app::CFunApp& app) : m_App(app), m_strFolder(app.m_strWebInterfacesPath) {}

std::optional<std::string> WebInterfacesModel::Start() {
    std::optional<std::string> blank;
    const fs::path page = BlankPreviewPagePath(&m_App);
    if (web::WriteTextFile(page, web::BlankPreviewPage(m_App.m_bMarkOfWeb != 0)))
        blank = page.string();
    else
        platform::GetHost().Message(kCouldNotCreateFile);

    m_Names.clear();
    std::error_code ec;
    // The error_code forms keep a missing or unreadable folder from throwing: the loop just ends,
    // and the short list leads to the message below.
    for (fs::directory_iterator it(m_strFolder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_directory(ec)) continue;
        const std::string name = it->path().filename().string();
        // Names are kept without their extension because Select adds ".fun" for the template and
        // ".swf" for the movie beside it.
        if (IsFunFileName(name)) m_Names.push_back(name.substr(0, name.size() - 4));
    }
    // Alphabetical, as a sorted list box keeps its lines: letter case aside.
    std::sort(m_Names.begin(), m_Names.end(), [](const std::string& a, const std::string& b) {
        // Lower case decides first, so "alpha" comes before "Beta", which a plain byte comparison
        // would turn round. Names that differ only in case fall back to that comparison, which
        // keeps their order fixed.
        const std::string la = WebInterfaceLower(a), lb = WebInterfaceLower(b);
        return la != lb ? la < lb : a < b;
    });
    if (static_cast<int>(m_Names.size()) < kFewestWebInterfaces) platform::GetHost().Message(kLibrariesMissing);
    return blank;
}

std::optional<std::string> WebInterfacesModel::Select(int index, int browserWidth, int browserHeight) {
    if (index < 0 || index >= static_cast<int>(m_Names.size())) return std::nullopt;
    const fs::path folder(m_strFolder);
    // Stored before the .swf is looked for, so TemplatePath names this template even when its
    // preview cannot be shown. An index outside the list leaves the earlier choice in place.
    m_strTemplate = (folder / (m_Names[static_cast<size_t>(index)] + ".fun")).string();
    const std::string movieName = m_Names[static_cast<size_t>(index)] + ".swf";
    const fs::path movie = folder / movieName;
    std::error_code ec;
    if (!fs::is_regular_file(movie, ec)) {
        platform::GetHost().Message(std::string(kExpectingSwfInWebInterfaces) + " " + movieName + "\r\n\r\n" +
                                    kWebInterfacesOnlyFromFolder);
        return std::nullopt;
    }
    web::WebInterfacePageValues v;
    v.movieName = movieName;
    v.facts = GetSwfInfo(movie.string());
    v.pageColor = kWebInterfacePageColour;
    v.markOfTheWeb = m_App.m_bMarkOfWeb != 0;
    const auto [width, height] = web::FitMovieToArea(v.facts.width, v.facts.height, browserWidth, browserHeight);
    v.width = width;
    // The page is written into the template folder, so the movie can be given by its bare file
    // name. FinishWebInterfaceInsert removes the page again.
    v.height = height;
    // The page plays the movie through the copy of the player beside it.
    const fs::path page = folder / kWebInterfacePreviewName;
    if (!web::CopyRuffle(RufflePlayerFolder(), folder) || !web::WriteTextFile(page, web::WebInterfacePage(v))) {
        platform::GetHost().Message(kCouldNotCreateFile);
        return std::nullopt;
    }
    return page.string();
}

bool IsWebInterfaceInsertEnabled(const CFunDoc& doc, const InsertShell& shell) {
    return doc.GetCurrentMovie() && !doc.IsMovieFlagSet() && !shell.IsBonesMode();
}

bool InsertWebInterface(CFunDoc& doc, app::CFunApp& app, WebInterfacesShell& shell) {
    // These checks come before HidePanes, so a refused command leaves the window as it was. They
    // also establish that there is a current movie, which FinishWebInterfaceInsert uses without
    // testing.
    if (!IsWebInterfaceInsertEnabled(doc, shell) || shell.IsPlaying() || shell.IsBusy()) return false;
    shell.PrepareForCommand();
    shell.ShowHoverCommand(cmd::ID_INSERT_WEB_INTERFACE);
    shell.HidePanes();
    shell.ApplyBasicLevel();
    WebInterfacesModel dialog(app);
    const int result = shell.RunWebInterfaces(dialog);
    return FinishWebInterfaceInsert(doc, app, result, dialog.TemplatePath(), shell);
}

bool FinishWebInterfaceInsert(CFunDoc& doc, app::CFunApp& app, int result, const std::string& templatePath,
                              WebInterfacesShell& shell) {
    std::error_code ec;
    // Removed whatever the result was. The error code is ignored, since there may be no page if
    // nothing was previewed.
    fs::remove(fs::path(app.m_strWebInterfacesPath) / kWebInterfacePreviewName, ec);
    CFunMovie& movie = *doc.GetCurrentMovie();
    const bool chosen = (result == kInsertMovieAppend || result == kWebInterfaceAdd) && !templatePath.empty();
    if (chosen) LoadMovieFile(doc, movie, templatePath, true, false);
    // No alternate frames means there is nothing to insert, as after a cancelled dialog. Each way
    // out of this function restores the panes that InsertWebInterface hid.
    if (movie.GetAltFrameCount() == 0) {
        shell.RestorePanes();
        return false;
    }
    if (result == kInsertMovieAppend) {
        AppendAltFrames(doc, movie, true);
    } else if (result == kWebInterfaceAdd) {
        InsertRange range;
        range.start = 0;
        // The range includes both ends: 12 loaded frames give 0 to 11.
        range.end = movie.GetAltFrameCount() - 1;
        range.offset = true;
        InsertParsedFrames(doc, movie, range);
    } else {
        // Frames are present but neither insert result was given, so they are dropped. They go
        // before the purge, because objects they still refer to would not count as unreferenced.
        movie.DeleteAltFrames();
        movie.PurgeUnreferencedObjects();
        shell.RestorePanes();
        return false;
    }
    // The document takes the inserted movie's stage.
    doc.m_Settings.m_bLoop = false;
    doc.m_Settings.m_nMovieWidth = doc.m_nReadWidth;
    doc.m_Settings.m_nMovieHeight = doc.m_nReadHeight;
    doc.m_Settings.m_clrBackground = doc.m_clrReadBackground;
    // The application keeps its own copy of the stage size, so it is set along with the document's
    // before the stage is centred.
    app.m_nMovieWidth = static_cast<int>(doc.m_nReadWidth);
    app.m_nMovieHeight = static_cast<int>(doc.m_nReadHeight);
    shell.CenterStage();
    movie.DeleteAltFrames();
    movie.PurgeUnreferencedObjects();
    shell.RestorePanes();
    return true;
}

}  // namespace glim::editor
