#include "editor/commands/preview_commands.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/system/process.h"
#include "base/system/trace_log.h"
#include "document/fun_doc.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/scene_commands.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "formats/swf/import/swf_readers.h"
#include "render/capture/movie_capture.h"

namespace glim::editor {

namespace fs = std::filesystem;

bool IsPreviewCommandEnabled(const CFunDoc& doc, const PlayShell& shell) {
    return !shell.IsPlaying() && !doc.IsMovieFlagSet() && !shell.InBonesMode() &&
           doc.GetCurrentMovie() == doc.GetMainMovie();
}

void ShowTestPage(CFunDoc& doc, PlayShell& shell, const fs::path& page, int width, int height,
                  const std::string& opener) {
    const app::CFunApp* app = doc.GetApp();
    if (app && app->m_nBrowser == 1)
        OpenUrl(shell.PageAddress(page.string()), opener);
    else
        shell.ShowPlayWindow(page.string(), width, height, kPlayCaption);
}

std::string PlayInBrowser(CFunDoc& doc, PlayShell& shell, const std::string& opener) {
    if (shell.IsPlaying()) return {};
    shell.PrepareForCommand(true, true);
    // SEAM: a nested movie being edited plays alone once its test movie can be written.
    if (doc.GetCurrentMovie() != doc.GetMainMovie()) return {};
    const app::CFunApp* app = doc.GetApp();
    app::TraceLog trace(app && app->m_bTraceWebBrowser);
    doc.RecordUserAction(kPlayInBrowserAction);
    shell.PrepareForCommand(false, false);
    trace.Write("before HasInDirectoryFile");
    const fs::path folder = TestFolder(doc);
    trace.Write((folder / web::kTestPageName).string().substr(0, 512));
    MovieTestPage request;
    request.body = web::TestPageBody::Play;
    request.version = 0;
    request.loop = doc.m_Settings.m_bLoop;
    request.trace = [&](const char* step) { trace.Write(step); };
    const auto page = WriteMovieTestPage(doc, folder, request);
    if (!page) return {};
    const bool browser = app && app->m_nBrowser == 1;
    trace.Write(browser ? "before ShellExecute" : "before CIntroDlg");
    ShowTestPage(doc, shell, *page, static_cast<int>(doc.m_Settings.m_nMovieWidth),
                 static_cast<int>(doc.m_Settings.m_nMovieHeight), opener);
    return page->string();
}

bool PlayInPlayer(CFunDoc& doc, PlayShell& shell, const std::string& opener) {
    if (shell.IsPlaying()) return false;
    shell.PrepareForCommand(false, false);
    const fs::path movie = TestFolder(doc) / web::kTestMovieName;
    if (!doc.ExportSwfMovie(movie.string(), false, true)) {
        // An earlier movie must not play as if it were this one.
        std::error_code ec;
        fs::remove(movie, ec);
        return false;
    }
    std::string error;
    int code = platform::RunProcess({opener, movie.string()}, error);
    if (code < 0) code = 3;
    if (code == 0) return true;
    platform::GetHost().Error(code == 2 ? OpenFailureMessage(code) : kNoStandAlonePlayer);
    return false;
}

bool PlayPortion(CFunDoc& doc, PlayShell& shell, int first, int last) {
    if (shell.IsPlaying()) return false;
    shell.PrepareForCommand(true, true);
    doc.RecordUserAction(kPlayIntervalAction);
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie) return false;
    for (int i = 0; i < movie->GetKeyFrameCount(); ++i)
        if (CKeyFrame* kf = movie->GetKeyFrame(i)) kf->m_bSkipInExport = (i < first || i > last) ? 1 : 0;
    platform::GetHost().PostCommand(ID_PLAY_IN_WEB_BROWSER);
    return true;
}

bool ExportSwfAndHtmlCommand(CFunDoc& doc, PlayShell& shell, const SwfHtmlDialog& dialog) {
    if (shell.IsPlaying()) return false;
    shell.PrepareForCommand(true, true);
    if (doc.HasPreloader() && doc.GetMainMovie() && doc.GetMainMovie()->GetKeyFrameCount() == 1)
        platform::GetHost().Message(kPreloaderOneFrameAdvice);
    const std::optional<SwfHtmlExport> request = dialog ? dialog(SwfHtmlDefaultName(doc)) : std::nullopt;
    if (!request) return false;
    return ExportSwfAndHtml(doc, *request);
}

bool ExportFrameCapturesFromBrowser(CFunDoc& doc, PlayShell& shell, BrowserCaptureHost& host,
                                    const std::string& captureName) {
    if (shell.IsPlaying()) return false;
    shell.PrepareForCommand(true, true);
    platform::Host& messages = platform::GetHost();
    const int width = static_cast<int>(doc.m_Settings.m_nMovieWidth);
    const int height = static_cast<int>(doc.m_Settings.m_nMovieHeight);
    const auto [screenWidth, screenHeight] = host.FullScreenClientSize();
    std::string refusal;
    if (!draw::CaptureFitsScreen(width, height, screenWidth, screenHeight, &refusal)) {
        messages.Message(refusal);
        return false;
    }
    doc.RecordUserAction(kPlayInBrowserAction);
    shell.PrepareForCommand(false, false);

    // The page and its movie live in a folder of this capture alone, gone when it ends.
    const TemporaryPageFolder folder;
    if (folder.Path().empty()) {
        messages.Message(docmsg::kCouldNotCreate);
        return false;
    }
    const unsigned rate = doc.m_Settings.m_nFrameRate;
    const SlowedCaptureRate slowed = CaptureRateFor(static_cast<int>(rate));
    MovieTestPage request;
    request.body = web::TestPageBody::Capture;
    request.version = 0;
    request.before = [&] { doc.m_Settings.m_nFrameRate = static_cast<unsigned>(slowed.rate); };
    request.after = [&] { doc.m_Settings.m_nFrameRate = rate; };
    const std::optional<fs::path> page = WriteMovieTestPage(doc, folder.Path(), request);
    if (!page) return false;

    BrowserCaptureJob job;
    job.page = *page;
    job.movie = folder.Path() / web::kTestMovieName;
    {
        std::ifstream in(job.movie, std::ios::binary);
        job.movieBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    swf::import::SwfInfoReader reader;
    if (!reader.Import(job.movie.string())) return false;
    const swf::import::SwfMovieInfo& info = reader.Info();
    job.width = info.width;
    job.height = info.height;
    const float seconds = rate > 0 ? static_cast<float>(info.frameCount) / static_cast<float>(rate) : 0.0f;
    const std::optional<BrowserCaptureChoice> choice = host.RunCaptureOptions(seconds);
    if (!choice) return false;
    static constexpr const char* kSuffixes[] = {"bmp", "jpg", "png"};
    const int format = std::clamp(choice->format, 0, 2);
    const std::optional<std::string> file = host.ChooseCaptureFile(captureName + "1." + kSuffixes[format], format);
    if (!file) return false;
    std::string error;
    if (!SplitCaptureName(*file, job.name, &error)) {
        messages.Message(error);
        return false;
    }
    job.digits = 5;
    job.intervalMs = static_cast<int>(static_cast<float>((choice->intervalChoice + 1) * 100) * slowed.factor);
    job.frames = CaptureFrames(choice->count, choice->intervalChoice, static_cast<int>(rate), info.frameCount);
    messages.Message(kCapturePatience);
    host.RunCaptures(job);
    messages.Message(kCapturesFinished);
    return true;
}

}  // namespace glim::editor
