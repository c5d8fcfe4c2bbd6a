/*
 * Plays a document's movie in test pages or a player, exports it, and saves its frames as
 * pictures. The commands share a pattern: they check through the shell that they may run, end open
 * edits there, ask for choices through a dialog or host, and only then write files. Playing a
 * portion marks key frames and posts the browser command, so the playing itself takes the ordinary
 * route. Captures are made in one of two ways: the browser route writes a temporary page and movie
 * for a host to capture, while the editor route draws each frame on a canvas itself. A cancelled
 * dialog ends a command quietly, while failures to create files are mostly reported through the
 * platform host.
 */
#include "editor/commands/preview_commands.h"

#include "document/test_movies.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <system_error>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "base/system/process.h"
#include "base/system/trace_log.h"
#include "base/text/codepage.h"
#include "document/fun_doc.h"
#include "document/swf_prepare.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/scene_commands.h"
#include "export/swf/movie_queries.h"
#include "formats/swf/import/swf_readers.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "render/canvas/raster_canvas.h"
#include "render/capture/movie_capture.h"
#include "render/frame/tween_frame_draw.h"

namespace glim::editor {

namespace fs = std::filesystem;

namespace {

// Indexed by the chosen format after it is clamped to 0 to 2; a further extension needs both
// clamps widened too.
constexpr const char* kCaptureExtensions[] = {"bmp", "jpg", "png"};

// The captures need the movie inside a full-screen window's client area; refused with the message.
bool CaptureFitsTheScreen(const CFunDoc& doc, std::pair<int, int> screen) {
    std::string refusal;
    if (glim::draw::CaptureFitsScreen(static_cast<int>(doc.m_Settings.m_nMovieWidth),
                                      static_cast<int>(doc.m_Settings.m_nMovieHeight), screen.first, screen.second,
                                      &refusal))
        return true;
    platform::GetHost().Message(refusal);
    return false;
}

}  // namespace

// Off while a clip or button is being edited, since the current movie is then not the main one.
// PlayInBrowser does not ask this and plays such a clip alone.
bool IsPreviewCommandEnabled(const CFunDoc& doc, const PlayShell& shell) {
    return !shell.IsPlaying() && !doc.IsMovieFlagSet() && !shell.InBonesMode() &&
           doc.GetCurrentMovie() == doc.GetMainMovie();
}

void ShowTestPage(CFunDoc& doc, PlayShell& shell, const fs::path& page, int width, int height,
                  const std::string& opener) {
    const app::CFunApp* app = doc.GetApp();
    // Only the value 1 selects the browser; another value, or a document without an app, uses the
    // Play window. The browser gets no size, so width and height matter only on the other path.
    if (app && app->m_nBrowser == 1)
        OpenUrl(shell.PageAddress(page.string()), opener);
    else
        shell.ShowPlayWindow(page.string(), width, height, kPlayCaption);
}

// Returns the path of the page shown, or an empty string when playing was refused or the page
// could not be written.
std::string PlayInBrowser(CFunDoc& doc, PlayShell& shell, const std::string& opener) {
    if (shell.IsPlaying()) return {};
    shell.EndEditsDiscardingFrameUndo(true, true);
    // A movie clip or button being edited plays alone.
    if (CFunMovie* current = doc.GetCurrentMovie(); current && current != doc.GetMainMovie()) {
        // This branch returns before the user action is recorded and the trace is opened, so
        // neither covers the playing of a clip.
        const std::optional<std::string> page = MakeClipTestMovie(doc, *current);
        if (!page) return {};
        ShowTestPage(doc, shell, *page, static_cast<int>(doc.m_Settings.m_nMovieWidth),
                     static_cast<int>(doc.m_Settings.m_nMovieHeight), opener);
        return *page;
    }
    const app::CFunApp* app = doc.GetApp();
    app::TraceLog trace(app && app->m_bTraceWebBrowser);
    doc.RecordUserAction(kPlayInBrowserAction);
    shell.EndEditsDiscardingFrameUndo(false, false);
    trace.Write("before HasInDirectoryFile");
    const fs::path folder = TestFolder(doc);
    // The path is cut to 512 characters for the trace line only; the page is still written to the
    // full one.
    trace.Write((folder / web::kTestPageName).string().substr(0, 512));
    MovieTestPage request;
    request.body = web::TestPageBody::Play;
    request.version = 0;
    request.loop = doc.m_Settings.m_bLoop;
    // Captures the local trace by reference, which holds because the request is used only within
    // this function.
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
    shell.EndEditsDiscardingFrameUndo(false, false);
    const fs::path movie = TestFolder(doc) / web::kTestMovieName;
    if (!doc.ExportSwfMovie(movie.string(), false, true)) {
        // An earlier movie must not play as if it were this one.
        std::error_code ec;
        // The error_code form is used so that a file that was never made, or cannot be removed,
        // does not throw here.
        fs::remove(movie, ec);
        return false;
    }
    std::string error;
    int code = platform::RunProcess({opener, movie.string()}, error);
    // A negative result becomes 3, and so gets the message about a missing stand-alone player.
    // Only code 2 is explained by OpenFailureMessage.
    if (code < 0) code = 3;
    if (code == 0) return true;
    platform::GetHost().Error(code == 2 ? OpenFailureMessage(code) : kNoStandAlonePlayer);
    return false;
}

// Both ends are included: with 6 key frames, first 2 and last 4, the key frames 0, 1 and 5 are
// skipped. The flag is written on every key frame, to 0 as well as 1, so an earlier choice of
// portion does not linger.
bool PlayPortion(CFunDoc& doc, PlayShell& shell, int first, int last) {
    if (shell.IsPlaying()) return false;
    shell.EndEditsDiscardingFrameUndo(true, true);
    doc.RecordUserAction(kPlayIntervalAction);
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie) return false;
    for (int i = 0; i < movie->GetKeyFrameCount(); ++i)
        if (CKeyFrame* kf = movie->GetKeyFrame(i)) kf->m_bSkipInExport = (i < first || i > last) ? 1 : 0;
    // Posted rather than called, so true means only that the flags are set and the play command is
    // on its way, not that a page was shown.
    platform::GetHost().PostCommand(cmd::ID_PLAY_IN_WEB_BROWSER);
    return true;
}

// An empty result means that both names are given. When both are missing, the two messages are
// joined by a line break and shown as one error.
std::string MissingSwfHtmlNames(const SwfHtmlExport& request) {
    std::string missing;
    if (request.swfPath.empty()) missing = kNoSwfFileName;
    if (request.pagePath.empty()) missing += (missing.empty() ? "" : "\n") + std::string(kNoWebPageName);
    return missing;
}

bool ExportSwfAndHtmlCommand(CFunDoc& doc, PlayShell& shell, const SwfHtmlDialog& dialog) {
    if (shell.IsPlaying()) return false;
    shell.EndEditsDiscardingFrameUndo(true, true);
    // Only advice: the export carries on after the message.
    if (doc.HasPreloader() && doc.GetMainMovie() && doc.GetMainMovie()->GetKeyFrameCount() == 1)
        platform::GetHost().Message(kPreloaderOneFrameAdvice);
    // A missing dialog function counts as Cancel.
    const std::optional<SwfHtmlExport> request = dialog ? dialog(SwfHtmlDefaultName(doc)) : std::nullopt;
    if (!request) return false;
    // The window's dialog stays open until both names are there; another caller's empty name is
    // named as the one missing, and nothing is written (an empty name would only fail as a file
    // that cannot be made).
    if (const std::string missing = MissingSwfHtmlNames(*request); !missing.empty()) {
        platform::GetHost().Error(missing);
        return false;
    }
    return ExportSwfAndHtml(doc, *request);
}

std::string TemplateCharacters() {
    const bool utf8 = platform::ActiveCodePage() == platform::CP_UTF8;
    std::string text;
    // The counter is an int because the range ends at 255: an unsigned char would wrap to 0 and
    // the loop would never end.
    for (int code = 32; code <= 255; ++code) {
        const std::string byte(1, static_cast<char>(code));
        // In UTF-8 the codes above 127 are the characters they stand for in Windows-1252, the
        // code page of the documents that are not UTF-8 (its five unused codes stand for none).
        if (!utf8 || code < 0x80)
            text += byte;
        else if (const std::optional<std::string> character = platform::ToUtf8(byte, platform::CP_1252))
            text += *character;
    }
    return text;
}

bool ExportTemplateCommand(CFunDoc& doc, PlayShell& shell, const LetterSplit& splitLetters) {
    if (!IsPreviewCommandEnabled(doc, shell)) return false;
    platform::FilePrompt prompt;
    prompt.filter = kTemplateFilter;
    prompt.defaultExt = "swt";
    const std::optional<std::string> path = platform::GetHost().PromptSaveFile(prompt);
    if (!path) return false;
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie) return false;
    // Comes after the file prompt, so cancelling the prompt leaves the movie unprepared and its
    // fonts as they were.
    PrepareMovieForPublish(*movie);
    // A template's texts are replaced by the server: every font carries the whole code page.
    if (splitLetters) {
        const std::string characters = TemplateCharacters();
        for (int i = 0; i < movie->GetShapeFontCount(); ++i)
            if (CShapeFont* font = movie->GetShapeFont(i)) splitLetters(*font, characters);
    }
    return doc.ExportSwfMovie(*path, false, true);
}

// Writes a slowed test movie, reads it back for its size and frame count, asks for the options and
// the file name, then lets the host take the pictures. True means that the host was run, not that
// a certain number of files was written.
bool ExportFrameCapturesFromBrowser(CFunDoc& doc, PlayShell& shell, BrowserCaptureHost& host,
                                    const std::string& captureName) {
    if (shell.IsPlaying()) return false;
    shell.EndEditsDiscardingFrameUndo(true, true);
    platform::Host& messages = platform::GetHost();
    // Tested before the action is recorded and any file is made, so a movie too large for the
    // screen costs nothing but the message.
    if (!CaptureFitsTheScreen(doc, host.FullScreenClientSize())) return false;
    doc.RecordUserAction(kPlayInBrowserAction);
    shell.EndEditsDiscardingFrameUndo(false, false);

    // The page and its movie live in a folder of this capture alone, gone when it ends.
    const TemporaryPageFolder folder;
    if (folder.Path().empty()) {
        messages.Message(docmsg::kCouldNotCreate);
        return false;
    }
    // Kept aside because the document's own rate is changed while the movie is written; the later
    // sums need the real one.
    const unsigned rate = doc.m_Settings.m_nFrameRate;
    const SlowedCaptureRate slowed = CaptureRateFor(static_cast<int>(rate));
    MovieTestPage request;
    request.body = web::TestPageBody::Capture;
    request.version = 0;
    // The slowed rate is in the document only while the test movie is written. The second function
    // puts the real rate back, and without it the document would keep the slowed one.
    request.before = [&] { doc.m_Settings.m_nFrameRate = static_cast<unsigned>(slowed.rate); };
    request.after = [&] { doc.m_Settings.m_nFrameRate = rate; };
    const std::optional<fs::path> page = WriteMovieTestPage(doc, folder.Path(), request);
    if (!page) return false;

    BrowserCaptureJob job;
    job.page = *page;
    job.movie = folder.Path() / web::kTestMovieName;
    {
        // The inner block closes the file once its bytes are copied, before the reader below opens
        // the same path.
        std::ifstream in(job.movie, std::ios::binary);
        job.movieBytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    swf::import::SwfInfoReader reader;
    if (!reader.Import(job.movie.string())) return false;
    const swf::import::SwfMovieInfo& info = reader.Info();
    job.width = info.width;
    job.height = info.height;
    // Uses the real rate, so the user sees the length at normal speed: 60 frames at 12 a second
    // give 5 seconds. A rate of 0 gives 0 instead of a division by zero.
    const float seconds = rate > 0 ? static_cast<float>(info.frameCount) / static_cast<float>(rate) : 0.0f;
    const std::optional<BrowserCaptureChoice> choice = host.RunCaptureOptions(seconds);
    if (!choice) return false;
    // Clamped because it indexes the extensions. Format 2 proposes the capture name followed by
    // "1.png".
    const int format = std::clamp(choice->format, 0, 2);
    const std::optional<std::string> file =
        host.ChooseCaptureFile(captureName + "1." + kCaptureExtensions[format], format);
    if (!file) return false;
    std::string error;
    if (!SplitCaptureName(*file, job.name, &error)) {
        messages.Message(error);
        return false;
    }
    job.digits = 5;
    // Choice 0 stands for 100 ms and choice 4 for 500 ms. The movie plays slowed, so the wait is
    // stretched by the same factor: with a factor of 2, the 500 ms become 1000.
    job.intervalMs = static_cast<int>(static_cast<float>((choice->intervalChoice + 1) * 100) * slowed.factor);
    job.frames = CaptureFrames(choice->count, choice->intervalChoice, static_cast<int>(rate), info.frameCount);
    messages.Message(kCapturePatience);
    // The captures must be finished when this call returns, because the page and movie are deleted
    // with the folder at the end of this function.
    host.RunCaptures(job);
    messages.Message(kCapturesFinished);
    return true;
}

// Returns the number of pictures written; 0 also covers a refusal, a cancelled dialog and a canvas
// that could not be made.
int ExportFrameCapturesFromEditor(CFunDoc& doc, PlayShell& shell, EditorCaptureHost& host,
                                  const std::string& captureName) {
    if (shell.IsPlayingOnceOrLooping()) return 0;
    CFunMovie* movie = doc.GetCurrentMovie();
    if (!movie) return 0;
    platform::Host& messages = platform::GetHost();
    if (!CaptureFitsTheScreen(doc, host.FullScreenClientSize())) return 0;
    const int width = static_cast<int>(doc.m_Settings.m_nMovieWidth);
    const int height = static_cast<int>(doc.m_Settings.m_nMovieHeight);
    // Raised before the options are shown, so a cancelled run uses up its number too: if the first
    // run proposed 1, the next proposes 2.
    ++host.runCounter;
    const std::optional<EditorCaptureChoice> choice = host.RunScreenCaptureOptions();
    if (!choice) return 0;
    const int format = std::clamp(choice->format, 0, 2);
    const std::optional<std::string> file = host.ChooseCaptureFile(
        captureName + std::to_string(host.runCounter) + "." + kCaptureExtensions[format], format);
    if (!file) return 0;
    CaptureName name;
    std::string error;
    if (!SplitCaptureName(*file, name, &error)) {
        messages.Message(error);
        return 0;
    }
    // Clamped before the cast, so that the value is one of the three scopes the switch handles.
    const auto scope = static_cast<glim::draw::CaptureScope>(std::clamp(choice->scope, 0, 2));
    FrameCaptureWriter writer(name, glim::draw::CaptureDigits(scope, *movie, doc));
    RasterCanvas stage;
    if (stage.Create(width, height) != 1) {
        messages.Message(docmsg::kCouldNotCreate);
        return 0;
    }
    // A symbol turned about one point from key frame to key frame turns about it in the tweens
    // drawn, as in the exported movie; the centres go again once the pictures are written.
    swf::ComputeRotationCentres(*movie, false);
    const swf::ForgetRotationCentresAtEnd forgetCentres{*movie};
    // Each picture is the stage of one frame, drawn as the preview draws it.
    const PointI offset = doc.GetStageOffset();
    // Draws in one of two ways: with a key frame given, that key frame at the given tween,
    // ignoring the first argument; without one, the frame counted through the whole movie.
    const auto drawFrame = [&](int frame, std::optional<int> keyFrame, int tween = 0) {
        // The same canvas serves for all the pictures, so it is cleared first; otherwise the last
        // frame would show through.
        stage.Fill(doc.m_Settings.m_clrBackground);
        glim::draw::MovieFrameArgs args;
        args.canvas = &stage;
        // Shifts the drawing back by the stage's offset so that its corner lands at 0,0 of the
        // picture: an offset of 40,30 gives an origin of -40,-30.
        args.origin = {-offset.x, -offset.y};
        if (keyFrame)
            glim::draw::DrawMovieFrameAt(*movie, doc, *keyFrame, tween, args);
        else
            glim::draw::DrawMovieFrame(*movie, doc, frame, args);
    };
    int written = 0;
    switch (scope) {
        case glim::draw::CaptureScope::CurrentFrame: {
            // A key frame's tweens build on those before it: a movie never drawn yet has them
            // built in order first, as playing it would.
            const int current = std::max(host.CurrentKeyFrame(), 0);
            // The default arguments name no canvas, so this pass is made only for the tweens it
            // builds. With key frame 3 current it visits 0, 1 and 2, in that order.
            for (int k = 0; k < current; ++k)
                glim::draw::DrawMovieFrameAt(*movie, doc, k, 0, glim::draw::MovieFrameArgs{});
            // While single stepping, the tweened frame shown.
            drawFrame(0, current, std::max(host.CurrentTween(), 0));
            // A failed write leaves 0 here, and its reason goes into error, which is shown after
            // the switch.
            written = writer.WriteNext(stage, &error) ? 1 : 0;
            break;
        }
        case glim::draw::CaptureScope::AllKeyFrames:
            written = glim::draw::CaptureKeyFrames(
                *movie, stage, RectI{0, 0, width, height}, writer, [&](int index) { drawFrame(0, index); }, &error);
            break;
        case glim::draw::CaptureScope::AllFrames: {
            const long long pictures = glim::draw::CapturePictureCount(scope, *movie, doc);
            for (long long f = 0; f < pictures; ++f) {
                drawFrame(static_cast<int>(f), std::nullopt);
                // The first failure ends the run. Pictures written before it stay on disk and are
                // counted in the result.
                if (!writer.WriteNext(stage, &error)) break;
                ++written;
            }
            break;
        }
    }
    if (!error.empty()) messages.Message(error);
    return written;
}

int ProposedCaptureCount(float seconds, int intervalChoice) {
    // Choice 0 is a tenth of a second and choice 9 a full second; values outside are pulled to the
    // nearest of these.
    const int tenths = std::clamp(intervalChoice, 0, 9) + 1;
    // In tenths of a second, so that 2.5 s over .1 s is 25 and not 24.999...
    const double whole = std::floor(static_cast<double>(seconds) * 10.0 / tenths + 1e-6);
    // One is added for the picture at time 0: 2.5 seconds at choice 0 give 26 pictures, at choice
    // 4 (half a second) 5 + 1 = 6. The upper bound keeps the conversion to int and the addition
    // from overflowing, and a negative length gives 1.
    return static_cast<int>(std::clamp(whole, 0.0, 1e9)) + 1;
}

// Both limits are included. A length that is not a number fails the comparisons and is refused.
bool CaptureOptionsAcceptable(float seconds, int count) {
    return seconds >= 0.0f && seconds <= kMaxCaptureSeconds && count >= 1 && count <= kMaxCaptures;
}

// Differs from IsPreviewCommandEnabled only in its first test, which looks at playing once or
// looping instead of IsPlaying.
bool IsFrameCaptureCommandEnabled(const CFunDoc& doc, const PlayShell& shell) {
    return !shell.IsPlayingOnceOrLooping() && !doc.IsMovieFlagSet() && !shell.InBonesMode() &&
           doc.GetCurrentMovie() == doc.GetMainMovie();
}

bool ExportFrameCapturesCommand(CFunDoc& doc, PlayShell& shell, const FrameCaptureCommandHost& host) {
    if (!IsFrameCaptureCommandEnabled(doc, shell) || !host.chooseMethod) return false;
    const std::optional<CaptureMethod> method = host.chooseMethod();
    if (!method) return false;
    if (*method == CaptureMethod::Browser)
        return host.browser && ExportFrameCapturesFromBrowser(doc, shell, *host.browser);
    // The count becomes a yes or no, so a cancelled run and one that wrote no picture both return
    // false. A missing host for the chosen method does the same.
    return host.editor && ExportFrameCapturesFromEditor(doc, shell, *host.editor) > 0;
}

bool AddToWebPageExpert(CFunDoc& doc, PlayShell& shell, const std::function<std::optional<int>()>& chooseMethod,
                        const std::function<void(int commandId)>& post, const std::function<void()>& repaint) {
    if (!IsPreviewCommandEnabled(doc, shell)) return false;
    shell.EndEditsDiscardingFrameUndo(true, true);
    const std::optional<int> command = chooseMethod ? chooseMethod() : std::nullopt;
    if (!command) {
        // The edits were already ended before the question, so the view is redrawn even though
        // nothing was chosen.
        if (repaint) repaint();
        return false;
    }
    // The method is only posted here; true says that one was chosen, not that its command
    // succeeded.
    if (post) post(*command);
    return true;
}

}  // namespace glim::editor
