#include "editor/commands/preview_commands.h"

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

}  // namespace glim::editor
