#include "document/web_publish.h"

#include <system_error>
#include <utility>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/media_resources.h"
#include "formats/swf/import/swf_readers.h"

namespace glim {

namespace fs = std::filesystem;

web::SwfFacts GetSwfInfo(const std::string& path) {
    web::SwfFacts facts;
    swf::import::SwfInfoReader reader;
    if (!reader.Import(path)) return facts;
    const swf::import::SwfMovieInfo& info = reader.Info();
    facts.width = info.width;
    facts.height = info.height;
    facts.color = info.background.value_or(0);
    facts.version = info.version;
    return facts;
}

fs::path RufflePlayerFolder() { return platform::ProgramDataFolder() / web::kRuffleFolder; }

fs::path TestFolder(const CFunDoc& doc) {
    if (!doc.m_strWorkFolder.empty()) return doc.m_strWorkFolder;
    if (const app::CFunApp* app = doc.GetApp(); app && !app->m_strTempFolder.empty()) return app->m_strTempFolder;
    return platform::PrivateTempFolder();
}

web::WebPageOptions DocumentPageOptions(const CFunDoc& doc) {
    web::WebPageOptions o;
    o.loop = doc.m_Settings.m_bLoop;
    o.transparent = doc.m_Settings.m_bTransparent;
    o.flashVars = doc.m_Settings.m_strFlashVars;
    o.subdirectory = doc.m_Settings.m_strSwfSubfolder;
    if (const app::CFunApp* app = doc.GetApp()) o.markOfTheWeb = app->m_bMarkOfWeb != 0;
    return o;
}

std::optional<fs::path> WriteMovieTestPage(CFunDoc& doc, const fs::path& folder, const MovieTestPage& request) {
    const fs::path movie = folder / web::kTestMovieName;
    const fs::path page = folder / web::kTestPageName;
    auto trace = [&](const char* step) {
        if (request.trace) request.trace(step);
    };
    if (request.before) request.before();
    trace("before ExportSwf");
    const bool exported = doc.ExportSwfMovie(movie.string(), false, true);
    trace("after ExportSwf");
    if (request.after) request.after();
    if (!exported) {
        // The export has said why; nothing of an earlier run may be shown in its place.
        std::error_code ec;
        fs::remove(movie, ec);
        fs::remove(page, ec);
        return std::nullopt;
    }
    web::TestPageValues v;
    v.body = request.body;
    v.x = request.x;
    v.y = request.y;
    v.color = doc.m_Settings.m_clrBackground;
    v.width = static_cast<int>(doc.m_Settings.m_nMovieWidth);
    v.height = static_cast<int>(doc.m_Settings.m_nMovieHeight);
    v.version = request.version > 0 ? request.version : doc.GetSwfVersion();
    v.loop = request.loop;
    v.flashVars = doc.m_Settings.m_strFlashVars;
    if (const app::CFunApp* app = doc.GetApp()) v.markOfTheWeb = app->m_bMarkOfWeb != 0;
    // The page plays without Ruffle only where a browser still has its own player.
    web::CopyRuffle(RufflePlayerFolder(), folder);
    if (!web::WriteTextFile(page, web::TestPage(v))) {
        platform::GetHost().Message(docmsg::kCouldNotCreate);
        return std::nullopt;
    }
    trace("after open file");
    trace("after close file");
    return page;
}

namespace {

// A whole-movie test page without the preloader.
std::optional<fs::path> TestPageWithoutPreloader(CFunDoc& doc, int x, int y, int version) {
    std::unique_ptr<CEffect> preloader;
    MovieTestPage request;
    request.x = x;
    request.y = y;
    request.version = version;
    request.before = [&] { preloader = std::move(doc.m_pPreloader); };
    request.after = [&] { doc.m_pPreloader = std::move(preloader); };
    return WriteMovieTestPage(doc, TestFolder(doc), request);
}

}  // namespace

std::optional<fs::path> MakeMovieTestPage(CFunDoc& doc, int x, int y) {
    return TestPageWithoutPreloader(doc, x, y, 6);
}

std::optional<fs::path> MakeLibraryTestMovie(CFunDoc& doc, int x, int y) {
    return TestPageWithoutPreloader(doc, x, y, 5);
}

std::optional<fs::path> MakePreloaderTestMovie(CFunDoc& doc, int x, int y) {
    // SEAM: the preloader plays its simulated download once the export can be asked for one.
    MovieTestPage request;
    request.body = web::TestPageBody::Plain;
    request.x = x;
    request.y = y;
    request.version = 0;
    return WriteMovieTestPage(doc, TestFolder(doc), request);
}

std::string SwfHtmlDefaultName(const CFunDoc& doc) {
    const std::string& path = doc.GetPathName();
    if (path.empty()) return {};
    return web::DropLastFour(web::FileNameOfPath(path));
}

bool ExportSwfAndHtml(CFunDoc& doc, const SwfHtmlExport& request) {
    platform::Host& host = platform::GetHost();
    doc.m_Settings.m_strSwfSubfolder = request.subdirectory;
    if (!doc.ExportSwfMovie(request.swfPath, true, true)) {
        // A page of an earlier export would now show no movie or an old one.
        std::error_code ec;
        fs::remove(request.pagePath, ec);
        return false;
    }
    const fs::path pageFolder = fs::path(request.pagePath).parent_path();
    const fs::path programFolder = doc.GetApp() && !doc.GetApp()->m_strProgramFolder.empty()
                                       ? fs::path(doc.GetApp()->m_strProgramFolder)
                                       : platform::ProgramDataFolder();
    if (!CopyActiveContentScript(programFolder, pageFolder.empty() ? "." : pageFolder))
        host.Warning(resmsg::kNoActiveContentScript);
    web::PublishedPageValues v;
    v.swfPath = request.swfPath;
    v.facts.width = static_cast<int>(doc.m_Settings.m_nMovieWidth);
    v.facts.height = static_cast<int>(doc.m_Settings.m_nMovieHeight);
    v.facts.color = doc.m_Settings.m_clrBackground;
    v.facts.version = doc.GetSwfVersion();
    v.options = DocumentPageOptions(doc);
    v.options.withRuffle = request.withRuffle;
    if (request.withRuffle) web::CopyRuffle(RufflePlayerFolder(), pageFolder.empty() ? "." : pageFolder);
    if (!web::WriteTextFile(request.pagePath, web::PublishedPage(v))) {
        host.Message(docmsg::kCouldNotCreate);
        return false;
    }
    return true;
}

}  // namespace glim
