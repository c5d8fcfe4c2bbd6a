/*
 * Writes a document's movie together with the page that plays it, for previews in a working folder
 * and for publishing at requested paths, and prepares movie bytes and frame numbers for captures.
 * The preview makers fill a MovieTestPage and end in WriteMovieTestPage, which exports first and
 * writes the page only if the export succeeded. What a preview must change in the document, such
 * as setting the preloader aside, is done in the request's before hook and taken back in its after
 * hook, so it lasts only for the export. ExportSwfAndHtml publishes without those hooks, straight
 * from the document's settings.
 */
#include "document/web_publish.h"

#include <algorithm>
#include <system_error>
#include <tuple>
#include <utility>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "document/media_resources.h"
#include "formats/swf/import/swf_file.h"
#include "formats/swf/import/swf_readers.h"
#include "formats/swf/tag_codes.h"

namespace glim {

namespace fs = std::filesystem;

web::SwfFacts GetSwfInfo(const std::string& path) {
    web::SwfFacts facts;
    swf::import::SwfInfoReader reader;
    // A movie that cannot be read gives the facts as default-constructed, with no error reported
    // to the caller.
    if (!reader.Import(path)) return facts;
    const swf::import::SwfMovieInfo& info = reader.Info();
    facts.width = info.width;
    facts.height = info.height;
    // A movie that sets no background colour reports 0.
    facts.color = info.background.value_or(0);
    facts.version = info.version;
    return facts;
}

fs::path RufflePlayerFolder() { return platform::ProgramDataFolder() / web::kRuffleFolder; }

// Tries the document's work folder first, and only if it can be written to, then the application's
// temporary folder, then the private one. The second is taken without a write test.
fs::path TestFolder(const CFunDoc& doc) {
    if (!doc.m_strWorkFolder.empty() && platform::CanWriteInFolder(doc.m_strWorkFolder)) return doc.m_strWorkFolder;
    if (const app::CFunApp* app = doc.GetApp(); app && !app->m_strTempFolder.empty()) return app->m_strTempFolder;
    return platform::PrivateTempFolder();
}

fs::path BlankPreviewPagePath(const app::CFunApp* app) {
    const fs::path folder =
        !app || app->m_strTempFolder.empty() ? platform::PrivateTempFolder() : fs::path(app->m_strTempFolder);
    return folder / web::kTestPageName;
}

// Collects the page options that come from the document and the application. ExportSwfAndHtml adds
// the Ruffle choice itself and must store a new subfolder in the settings before it calls this.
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
    // Runs before the result is looked at, so a failed export also gives the document back what
    // the before hook changed.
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
    // Fitting needs both sides of the area; if either is 0 or less, the page keeps the movie's own
    // size.
    if (request.fitWidth > 0 && request.fitHeight > 0)
        std::tie(v.width, v.height) = web::FitMovieToArea(v.width, v.height, request.fitWidth, request.fitHeight);
    // A requested version of 0 stands for the document's own; MakePreloaderTestMovie relies on
    // this.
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

// A whole-movie test page without the preloader; the marked shape carries the preview mark
// during the export.
std::optional<fs::path> TestPageWithoutPreloader(CFunDoc& doc, MovieTestPage request,
                                                 const CShapeParent* marked = nullptr, fs::path folder = {}) {
    // These locals hold what the hooks borrow from the document. The lambdas capture them by
    // reference, which works because WriteMovieTestPage calls both hooks before it returns. Hooks
    // already present in the request are replaced.
    std::unique_ptr<CEffect> preloader;
    SwfBodyExporter previous;
    request.before = [&] {
        preloader = std::move(doc.m_pPreloader);
        if (!marked) return;
        // The body the document uses, told of the mark.
        previous = doc.SetSwfBodyExporter(nullptr);
        // With no exporter installed, the standard body is wrapped instead. The wrapper below
        // captures body by value, since it outlives this hook and is called during the export.
        SwfBodyExporter body = previous ? previous : SwfBodyExporter(WriteStandardBody);
        doc.SetSwfBodyExporter(
            [body, marked](swf::SwfWriterBase& w, CFunDoc& d, CFunMovie& m, const SwfBodyOptions& o) {
                // The options arrive const, so the mark is set on a copy.
                SwfBodyOptions marking = o;
                marking.previewed = marked;
                return body(w, d, m, marking);
            });
    };
    request.after = [&] {
        doc.m_pPreloader = std::move(preloader);
        // Puts back the exporter found earlier, which may be empty; without this, later exports
        // would go on carrying the mark and a pointer to this shape.
        if (marked) doc.SetSwfBodyExporter(std::move(previous));
    };
    return WriteMovieTestPage(doc, folder.empty() ? TestFolder(doc) : folder, request);
}

// A page scrolled by (x, y) for the export of the given version.
MovieTestPage ScrolledPage(int x, int y, int version) {
    MovieTestPage request;
    request.x = x;
    request.y = y;
    request.version = version;
    return request;
}

}  // namespace

std::optional<fs::path> MakeMovieTestPage(CFunDoc& doc, int x, int y) {
    std::optional<fs::path> page = TestPageWithoutPreloader(doc, ScrolledPage(x, y, 6));
    // The path is remembered only on success, so a failed preview leaves the previous value in the
    // document.
    if (page) doc.m_strTestPagePath = page->string();
    return page;
}

fs::path LibraryPreviewFolder(const CFunDoc& doc) {
    // A folder of their own: the dialogs' blank page has the preview page's name.
    const fs::path preview = platform::PreviewFolder();
    std::error_code ec;
    // If the preview folder is unknown or its subfolder cannot be made, the shared test folder is
    // used rather than giving up the preview.
    if (preview.empty() || !platform::EnsureFolder(preview / "library", ec)) return TestFolder(doc);
    return preview / "library";
}

std::optional<fs::path> MakeLibraryTestMovie(CFunDoc& doc, int areaWidth, int areaHeight) {
    // The whole stage in a small pane: no scroll bars, and nothing cut off.
    MovieTestPage request;
    request.body = web::TestPageBody::Play;
    request.version = 5;
    request.fitWidth = areaWidth;
    request.fitHeight = areaHeight;
    return TestPageWithoutPreloader(doc, request, nullptr, LibraryPreviewFolder(doc));
}

std::optional<fs::path> MakePreloaderTestMovie(CFunDoc& doc, int x, int y) {
    // A local file loads at once: the preloader pretends a download at the chosen speed, so that
    // it can be watched.
    const bool simulating = doc.m_bSimulatingDownload;
    // Does not go through TestPageWithoutPreloader, because the preloader has to stay in the
    // document to be exported.
    MovieTestPage request;
    request.body = web::TestPageBody::Plain;
    request.x = x;
    request.y = y;
    request.version = 0;
    request.before = [&doc] { doc.m_bSimulatingDownload = true; };
    // The earlier flag is restored rather than cleared, so a simulation that was already on stays
    // on.
    request.after = [&doc, simulating] { doc.m_bSimulatingDownload = simulating; };
    return WriteMovieTestPage(doc, TestFolder(doc), request);
}

std::optional<fs::path> MakeShapeTestMovie(CFunDoc& doc, const CShapeParent& shape, int x, int y) {
    std::optional<fs::path> page = TestPageWithoutPreloader(doc, ScrolledPage(x, y, 6), &shape);
    if (page) doc.m_strTestPagePath = page->string();
    return page;
}

std::string SwfHtmlDefaultName(const CFunDoc& doc) {
    const std::string& path = doc.GetPathName();
    if (path.empty()) return {};
    return web::DropLastFour(web::FileNameOfPath(path));
}

bool ExportSwfAndHtml(CFunDoc& doc, const SwfHtmlExport& request) {
    platform::Host& host = platform::GetHost();
    // Stored before the export, so it stays in the settings even if the export fails.
    doc.m_Settings.m_strSwfSubfolder = request.subdirectory;
    // The driver has said why the movie was not written. A page would show no movie or an old one,
    // so none is written, and a file already at that path is the user's and stays as it is.
    if (!doc.ExportSwfMovie(request.swfPath, true, true)) return false;
    const fs::path pageFolder = fs::path(request.pagePath).parent_path();
    const fs::path programFolder = doc.GetApp() && !doc.GetApp()->m_strProgramFolder.empty()
                                       ? fs::path(doc.GetApp()->m_strProgramFolder)
                                       : platform::ProgramDataFolder();
    // A page path without a folder has an empty parent, which is replaced by the current folder. A
    // failed script copy only warns; the page is still written.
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

// ---- frame captures

SlowedCaptureRate CaptureRateFor(int r) {
    int slowed = r;
    switch (r) {
        case 6:
        case 7:
        case 15:
        case 18:
            slowed = 3;
            break;
        case 8:
        case 9:
        case 12:
        case 13:
        case 14:
        case 16:
        case 17:
            slowed = 4;
            break;
        case 10:
        case 11:
        case 25:
        case 30:
            slowed = 5;
            break;
        default:
            if ((r >= 19 && r <= 24) || (r >= 26 && r <= 29)) slowed = 4;
            break;
    }
    // Guards the division below; a rate of 0 or less is returned unchanged.
    if (slowed <= 0) return {r, 1.0f};
    return {slowed, static_cast<float>(r) / static_cast<float>(slowed)};
}

// Lists the frame to grab for each of count pictures. With choice 4 and rate 12 the step is 500
// ms, giving 6, 12, 18; in a movie of 15 frames the third is held to 14. Low rates and short
// movies can repeat a frame, and the repeats are kept, so the list always has count entries.
std::vector<int> CaptureFrames(int count, int intervalChoice, int rate, int frameCount) {
    std::vector<int> frames;
    if (count <= 0) return frames;
    frames.reserve(static_cast<size_t>(count));
    const int last = std::max(frameCount - 1, 0);
    for (int j = 1; j <= count; ++j) {
        // j × (choice + 1) × 100 ms at `rate` frames a second.
        const long long frame = static_cast<long long>(j) * (intervalChoice + 1) * std::max(rate, 0) / 10;
        frames.push_back(static_cast<int>(std::min<long long>(frame, last)));
    }
    return frames;
}

// Inserts an action tag just before the ShowFrame that ends the given frame, counted from 0. The
// walk steps over whole tags, so frames inside a sprite are not counted. On false, out has not
// been touched.
bool StopMovieAtFrame(const std::vector<uint8_t>& swf, int frame, std::string_view trace, std::vector<uint8_t>& out) {
    swf::import::SwfFile file;
    std::string error;
    if (frame < 0 || !swf::import::LoadSwfBytes(swf, file, error)) return false;
    const std::vector<uint8_t>& d = file.data;
    // The tags start after the frame rectangle (its bit size in the first 5 bits) and 4 bytes.
    if (d.size() < 9) return false;
    // With a bit size of 15 the rectangle takes 5 + 60 = 65 bits, rounded up to 9 bytes, so the
    // tags start at 8 + 9 + 4 = 21.
    const size_t rectBits = 5 + 4 * static_cast<size_t>(d[8] >> 3);
    size_t pos = 8 + (rectBits + 7) / 8 + 4;
    int shown = 0;
    while (pos + 2 <= d.size()) {
        const size_t start = pos;
        // A tag header is a little-endian word with the code in its upper 10 bits and the length
        // in its lower 6; a length of 0x3F means that a 32-bit length follows.
        const unsigned word = d[pos] | (d[pos + 1] << 8);
        const auto code = static_cast<swf::TagCode>(word >> 6);
        size_t length = word & 0x3F;
        pos += 2;
        if (length == 0x3F) {
            if (pos + 4 > d.size()) return false;
            length = d[pos] | (d[pos + 1] << 8) | (d[pos + 2] << 16) | (static_cast<size_t>(d[pos + 3]) << 24);
            pos += 4;
        }
        // Compared with what remains rather than added to pos first, so a huge length cannot wrap
        // around. pos is at most the data size here.
        if (length > d.size() - pos) return false;
        pos += length;
        if (code == swf::TagCode::End) return false;
        if (code != swf::TagCode::ShowFrame || shown++ != frame) continue;
        // Push the text, trace it, stop.
        std::vector<uint8_t> actions{0x96};
        // The pushed length covers the type byte, the text and its closing zero, and has to fit in
        // 16 bits.
        const size_t pushLength = trace.size() + 2;
        if (pushLength > 0xFFFF) return false;
        actions.insert(actions.end(), {static_cast<uint8_t>(pushLength), static_cast<uint8_t>(pushLength >> 8), 0});
        actions.insert(actions.end(), trace.begin(), trace.end());
        actions.insert(actions.end(), {0x00, 0x26, 0x07, 0x00});
        std::vector<uint8_t> tag;
        const unsigned doAction = static_cast<unsigned>(swf::TagCode::DoAction) << 6;
        // The actions take 8 bytes besides the text, so text of up to 54 bytes gets the short
        // header; from 55 on the size reaches 0x3F, which is reserved as the mark of the long
        // form.
        if (actions.size() < 0x3F) {
            const unsigned header = doAction | static_cast<unsigned>(actions.size());
            tag = {static_cast<uint8_t>(header), static_cast<uint8_t>(header >> 8)};
        } else {
            const unsigned header = doAction | 0x3Fu;
            const size_t n = actions.size();
            tag = {static_cast<uint8_t>(header), static_cast<uint8_t>(header >> 8), static_cast<uint8_t>(n),
                   static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n >> 16),     static_cast<uint8_t>(n >> 24)};
        }
        tag.insert(tag.end(), actions.begin(), actions.end());
        out.assign(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(start));
        out.insert(out.end(), tag.begin(), tag.end());
        out.insert(out.end(), d.begin() + static_cast<std::ptrdiff_t>(start), d.end());
        // The bytes written are uncompressed, so the signature must say so, and the header's total
        // length in bytes 4 to 7 must include the new tag.
        out[0] = 'F';
        const size_t total = out.size();
        for (int b = 0; b < 4; ++b) out[4 + b] = static_cast<uint8_t>(total >> (8 * b));
        return true;
    }
    return false;
}

TemporaryPageFolder::TemporaryPageFolder() {
    std::error_code ec;
    const fs::path base = platform::PrivateTempFolder();
    if (base.empty()) return;
    // A name no other preview holds: the unique file's name, made a folder.
    const fs::path file = platform::CreateUniqueTempFile("page-", "", ec);
    if (file.empty() || ec) return;
    // The file has to go before a folder can take its name.
    fs::remove(file, ec);
    // create_directory answers false if something already has the name. m_Path then stays empty,
    // so the destructor never deletes a folder this object did not make.
    if (!fs::create_directory(file, ec) || ec) return;
    m_Path = file;
}

TemporaryPageFolder::~TemporaryPageFolder() {
    if (m_Path.empty()) return;
    std::error_code ec;
    // Errors go into ec instead of being thrown from the destructor; a file still in use may
    // therefore stay behind.
    fs::remove_all(m_Path, ec);
}

}  // namespace glim
