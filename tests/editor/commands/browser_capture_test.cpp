// "As Frame Captures..." through the capture page: the slowed export, the refusals, the options
// and file prompts, and what the capture window is handed.

#include "editor/commands/preview_commands.h"

#include "document/doc_fixture.h"
#include "formats/image/image_decode.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nsided.h"
#include "model/shape/vertex.h"
#include "render/capture/frame_capture.h"
#include "support/clip_shapes.h"
#include "support/turning_symbol.h"

#include <cmath>
#include <numbers>

namespace glim::test {
namespace {

using namespace glim::editor;

struct CaptureShell : PlayShell {
    bool IsPlaying() const override { return playing; }
    bool IsPlayingOnceOrLooping() const override { return playing && !stepping; }
    bool InBonesMode() const override { return bones; }
    bool playing = false;
    bool stepping = false;  // the playback is single stepping
    bool bones = false;
};

// Answers the prompts as set and keeps what the capture window was given, with the files of its
// folder at that time.
struct CaptureAnswers : BrowserCaptureHost {
    std::pair<int, int> FullScreenClientSize() override { return screen; }
    std::optional<BrowserCaptureChoice> RunCaptureOptions(float s) override {
        seconds = s;
        return choice;
    }
    std::optional<std::string> ChooseCaptureFile(const std::string& initial, int format) override {
        prompts.push_back(initial + " " + std::to_string(format));
        return file;
    }
    int RunCaptures(const BrowserCaptureJob& j) override {
        job = j;
        pageText = ReadBytes(j.page);
        movieOnDisk = fs::exists(j.movie);
        return static_cast<int>(j.frames.size());
    }
    std::pair<int, int> screen{1600, 1200};
    std::optional<BrowserCaptureChoice> choice = BrowserCaptureChoice{0, 2, 3};
    std::optional<std::string> file;
    float seconds = -1;
    std::vector<std::string> prompts;
    std::optional<BrowserCaptureJob> job;
    std::string pageText;
    bool movieOnDisk = false;
};

class BrowserCaptures : public DocTest {
protected:
    std::unique_ptr<CFunDoc> CaptureDoc(unsigned rate, int keyFrames, int tweens) {
        auto doc = NewDoc();
        doc->m_Settings.m_nFrameRate = rate;
        doc->GetKeyFrame(0)->m_nTweens = tweens;
        for (int k = 1; k < keyFrames; ++k) AddFrame(*doc, k + 1 < keyFrames ? tweens : 0);
        return doc;
    }
};

TEST_F(BrowserCaptures, SlowedExportPageAndJob) {
    // 12 frames a second: exported at 4, so the 100 ms choice becomes 300 ms. Two key frames, the
    // first with 23 tweens: 25 frames, about 2.08 s at the document's own rate.
    auto doc = CaptureDoc(12, 2, 23);
    const size_t setUpMessages = m_host.Messages().size();
    CaptureShell shell;
    CaptureAnswers answers;
    answers.file = Path("shot07.png");
    ASSERT_TRUE(ExportFrameCapturesFromBrowser(*doc, shell, answers));
    ASSERT_TRUE(answers.job);
    const BrowserCaptureJob& job = *answers.job;
    EXPECT_EQ(doc->m_Settings.m_nFrameRate, 12u) << "the rate is put back after the export";
    EXPECT_EQ(job.intervalMs, 300);
    EXPECT_FLOAT_EQ(answers.seconds, 25.0f / 12.0f);
    EXPECT_EQ(answers.prompts, (std::vector<std::string>{"capture1.png 2"}));
    EXPECT_EQ(job.width, 550);
    EXPECT_EQ(job.height, 300);
    // Captures after 100, 200 and 300 ms at 12 frames a second.
    EXPECT_EQ(job.frames, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(CaptureFileName(job.name.prefix, job.name.start, job.digits, job.name.extension), Path("shot00007.png"));
    // The movie really is slowed: its header says 4 frames a second.
    ASSERT_GE(job.movieBytes.size(), 20u);
    EXPECT_TRUE(answers.movieOnDisk);
    EXPECT_NE(
        answers.pageText.find("<BODY LEFTMARGIN=\"0\" MARGINWIDTH=\"0\" TOPMARGIN=\"0\" MARGINHEIGHT=\"0\" BGCOLOR="),
        std::string::npos);
    // The page and movie lived in a folder of the capture's own, gone now, never in the work folder.
    EXPECT_NE(job.page.parent_path(), fs::path(doc->m_strWorkFolder));
    EXPECT_FALSE(fs::exists(job.page.parent_path()));
    const std::vector<std::string> texts = MessageTexts();
    EXPECT_EQ(std::vector<std::string>(texts.begin() + static_cast<std::ptrdiff_t>(setUpMessages), texts.end()),
              (std::vector<std::string>{kCapturePatience, kCapturesFinished}));
    EXPECT_EQ(doc->m_Actions.GetAt(doc->m_Actions.GetCount() - 1), kPlayInBrowserAction);
}

TEST_F(BrowserCaptures, RefusalsCaptureNothing) {
    struct Case {
        const char* name;
        std::pair<int, int> screen;
        std::optional<BrowserCaptureChoice> choice;
        std::optional<std::string> file;
        std::string message;  // the one message shown, empty for none
        size_t prompts;
    };
    const BrowserCaptureChoice jpg{1, 1, 2};
    const Case cases[] = {
        // 550 wide: a screen client 552 wide refuses it, 553 takes it (and its file prompt is cancelled).
        {"too wide", {552, 1200}, jpg, "a.jpg", "Cannot perform capture because movie frame exceeds screen size.", 0},
        {"wide enough", {553, 1200}, jpg, std::nullopt, "", 1},
        {"too tall", {1600, 355}, jpg, "a.jpg", "Cannot perform capture because movie frame exceeds screen size.", 0},
        {"options cancelled", {1600, 1200}, std::nullopt, "a.jpg", "", 0},
        {"no extension", {1600, 1200}, jpg, "shot", "Missing file extension.", 1},
        {"extension case", {1600, 1200}, jpg, "shot.PNG", "File extension is not supported.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = CaptureDoc(24, 1, 0);
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        CaptureShell shell;
        CaptureAnswers answers;
        answers.screen = c.screen;
        answers.choice = c.choice;
        answers.file = c.file;
        EXPECT_FALSE(ExportFrameCapturesFromBrowser(*doc, shell, answers));
        EXPECT_FALSE(answers.job) << "nothing is captured";
        ASSERT_EQ(host.Messages().size(), c.message.empty() ? 0u : 1u);
        if (!c.message.empty()) {
            EXPECT_EQ(host.Messages().front().text, c.message);
        }
        EXPECT_EQ(answers.prompts.size(), c.prompts);
        if (c.prompts) {
            EXPECT_EQ(answers.prompts.front(), "capture1.jpg 1");
        }
    }
    // Nothing at all while the internal player plays.
    auto doc = CaptureDoc(24, 1, 0);
    CaptureShell shell;
    shell.playing = true;
    CaptureAnswers answers;
    answers.file = Path("a.png");
    EXPECT_FALSE(ExportFrameCapturesFromBrowser(*doc, shell, answers));
    EXPECT_LT(answers.seconds, 0.0f);
}

// Answers the "Screen Capture Options" and file prompts as set.
struct EditorCaptureAnswers : EditorCaptureHost {
    std::pair<int, int> FullScreenClientSize() override { return {1600, 1200}; }
    std::optional<EditorCaptureChoice> RunScreenCaptureOptions() override { return choice; }
    std::optional<std::string> ChooseCaptureFile(const std::string& initial, int format) override {
        prompts.push_back(initial + " " + std::to_string(format));
        return file;
    }
    int CurrentKeyFrame() override { return current; }
    int CurrentTween() override { return tween; }
    std::optional<EditorCaptureChoice> choice;
    std::optional<std::string> file;
    std::vector<std::string> prompts;
    int current = 0;
    int tween = 0;
};

TEST(CaptureOptions, ProposedCountAndAcceptedValues) {
    struct Case {
        float seconds;
        int interval;
        int proposed;
    };
    const Case cases[] = {
        {2.5f, 0, 26}, {2.5f, 9, 3}, {2.5f, 1, 13}, {0.0f, 0, 1}, {25.0f / 12.0f, 2, 7}, {0.3f, 0, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.seconds << " s, entry " << c.interval);
        EXPECT_EQ(ProposedCaptureCount(c.seconds, c.interval), c.proposed);
    }
    EXPECT_TRUE(CaptureOptionsAcceptable(0.0f, 1));
    EXPECT_TRUE(CaptureOptionsAcceptable(10000.0f, 10000));
    EXPECT_FALSE(CaptureOptionsAcceptable(2.5f, 0));
    EXPECT_FALSE(CaptureOptionsAcceptable(2.5f, 10001));
    EXPECT_FALSE(CaptureOptionsAcceptable(10000.5f, 5));
}

TEST_F(BrowserCaptures, CommandEnabledOnlyWhenIdleOnTheMainMovie) {
    const struct {
        const char* name;
        bool playing, stepping, symbol, bones, nested, enabled;
    } rows[] = {
        {"idle on the main movie", false, false, false, false, false, true},
        {"playing", true, false, false, false, false, false},
        {"single stepping", true, true, false, false, false, true},
        {"editing a symbol", false, false, true, false, false, false},
        {"bones mode", false, false, false, true, false, false},
        {"inside a clip's movie", false, false, false, false, true, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto doc = CaptureDoc(12, 1, 0);
        CFunMovie clipMovie;
        CaptureShell shell;
        shell.playing = r.playing;
        shell.stepping = r.stepping;
        shell.bones = r.bones;
        if (r.symbol) doc->GetMainMovie()->m_bSymbolMovie = 1;
        if (r.nested) doc->SetCurrentMovie(nullptr, &clipMovie);
        EXPECT_EQ(IsFrameCaptureCommandEnabled(*doc, shell), r.enabled);
        doc->SetCurrentMovie(nullptr, doc->GetMainMovie());
    }
}

TEST_F(BrowserCaptures, CaptureCommandRunsTheChosenMethod) {
    struct Case {
        const char* name;
        std::optional<CaptureMethod> method;
        bool playing;
        bool stepping;
        bool ran;
        bool browserRan;
        int internalRuns;
    };
    const Case cases[] = {
        {"cancel", std::nullopt, false, false, false, false, 0},
        {"browser", CaptureMethod::Browser, false, false, true, true, 0},
        {"internal player", CaptureMethod::InternalPlayer, false, false, false, false, 1},
        {"while playing", CaptureMethod::Browser, true, false, false, false, 0},
        // The single-step bar's capture button: the frame stepped to.
        {"while single stepping", CaptureMethod::InternalPlayer, true, true, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = CaptureDoc(12, 1, 4);
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        CaptureShell shell;
        shell.playing = c.playing;
        shell.stepping = c.stepping;
        auto answers = std::make_shared<CaptureAnswers>();
        answers->file = Path("shot.png");
        int asked = 0;
        FrameCaptureCommandHost captures;
        captures.chooseMethod = [&] {
            ++asked;
            return c.method;
        };
        captures.browser = answers;
        // The editor's capture asks for its options (and is cancelled there).
        auto editorCapture = std::make_shared<EditorCaptureAnswers>();
        captures.editor = editorCapture;
        const bool enabled = !c.playing || c.stepping;
        EXPECT_EQ(IsFrameCaptureCommandEnabled(*doc, shell), enabled);
        EXPECT_EQ(ExportFrameCapturesCommand(*doc, shell, captures), c.ran);
        EXPECT_EQ(asked, enabled ? 1 : 0);
        EXPECT_EQ(answers->job.has_value(), c.browserRan);
        EXPECT_EQ(editorCapture->runCounter, c.internalRuns);
    }
}

TEST_F(BrowserCaptures, EditorCapturesWriteTheChosenFramesAsDrawn) {
    // Key frames with 3, 0 and 5 in-between frames; a red square 40 wide goes from x 0 to 240
    // over the first key frame's tweens, then stays.
    auto doc = CaptureDoc(12, 3, 0);
    doc->GetKeyFrame(0)->m_nTweens = 3;
    doc->GetKeyFrame(1)->m_nTweens = 0;
    doc->GetKeyFrame(2)->m_nTweens = 5;
    CFunMovie& movie = *doc->GetMainMovie();
    const PointI stage = doc->GetStageOffset();
    auto owned = std::make_unique<NSidedShape>("mover", 1);
    NSidedShape* mover = owned.get();
    movie.AddShapeParent(std::move(owned));
    for (int k = 0; k < 3; ++k) {
        auto state = std::make_unique<NSidedByFrame>(mover, MakeRgb(255, 0, 0), 0, MakeRgb(255, 0, 0), 1);
        const float x = static_cast<float>(stage.x) + (k == 0 ? 0.0f : 240.0f);
        const float y = static_cast<float>(stage.y) + 100.0f;
        const PointF corners[] = {{x, y}, {x + 40, y}, {x + 40, y + 40}, {x, y + 40}};
        for (int i = 0; i < 4; ++i) {
            if (k == 0)
                state->AddLineVertexAt(corners[i].x, corners[i].y, 0);
            else
                state->AddVertex(
                    std::make_unique<CLineVertexByFrame>(mover->GetVertexParent(i), corners[i].x, corners[i].y));
        }
        std::unique_ptr<ShapeByFrame> shape = std::move(state);
        ASSERT_EQ(doc->GetKeyFrame(k)->AddShapeNoUndo(shape, doc.get()), 1);
    }
    struct Case {
        const char* name;
        int scope;
        int current, tween;  // the key frame shown, and the tween single stepping shows
        std::string file;
        std::vector<std::string> written;
        std::vector<int> squareX;  // where each picture's square starts
    };
    const Case cases[] = {
        // The first drawing of this movie: a later key frame.
        {"current frame", 0, 1, 0, "shot.bmp", {"shot1.bmp"}, {240}},
        // Single stepping shows the second tween of the first key frame.
        {"current frame while stepping", 0, 0, 2, "step.bmp", {"step1.bmp"}, {120}},
        {"all key frames", 1, 1, 0, "clip007.bmp", {"clip7.bmp", "clip8.bmp", "clip9.bmp"}, {0, 240, 240}},
        {"all frames",
         2,
         1,
         0,
         "f.bmp",
         {"f1.bmp", "f2.bmp", "f3.bmp", "f4.bmp", "f5.bmp", "f6.bmp"},
         {0, 60, 120, 180, 240, 240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = m_dir / c.name;
        fs::create_directories(folder);
        CaptureShell shell;
        EditorCaptureAnswers answers;
        answers.choice = EditorCaptureChoice{0, c.scope};
        answers.file = (folder / c.file).string();
        answers.current = c.current;
        answers.tween = c.tween;
        EXPECT_EQ(ExportFrameCapturesFromEditor(*doc, shell, answers), static_cast<int>(c.written.size()));
        EXPECT_EQ(answers.prompts, (std::vector<std::string>{"capture1.bmp 0"}));
        std::vector<std::string> files;
        for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path().filename().string());
        std::sort(files.begin(), files.end());
        std::vector<std::string> expected = c.written;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(files, expected);
        for (size_t k = 0; k < c.written.size() && k < c.squareX.size(); ++k) {
            SCOPED_TRACE(c.written[k]);
            Bitmap32 picture;
            ASSERT_TRUE(DecodeImageFile((folder / c.written[k]).string(), picture));
            ASSERT_EQ(picture.width, 550);
            const auto at = [&](int x, int y) {
                return picture.pixels[static_cast<size_t>(y * picture.width + x)] & 0xFFFFFF;
            };
            EXPECT_EQ(at(c.squareX[k] + 20, 120), 0xFF0000u);
            EXPECT_EQ(at(c.squareX[k] + 60, 120), 0xFFFFFFu);
        }
    }
    // The proposed name counts the runs; Cancel in the options writes nothing.
    CaptureShell shell;
    EditorCaptureAnswers cancel;
    cancel.runCounter = 4;
    EXPECT_EQ(ExportFrameCapturesFromEditor(*doc, shell, cancel), 0);
    EXPECT_TRUE(cancel.prompts.empty());
    EXPECT_EQ(cancel.runCounter, 5);
}

// A symbol turned about its middle by an eighth of a turn from key frame to key frame turns about
// that middle in the pictures of the frames between as well: every picture shows the whole square
// round the same point at its angle (a straight blend of the two matrices would shrink it and
// move it off the point on the way).
TEST_F(BrowserCaptures, EditorCapturesTurnASymbolAboutItsMiddleBetweenKeyFrames) {
    auto doc = CaptureDoc(12, 3, 4);
    CFunMovie& main = *doc->GetMainMovie();
    // The symbol's middle (20, 20) stays on the stage point (200, 150).
    const PointI o = doc->GetStageOffset();
    CShapeNonText* symbol =
        AddTurningSymbol(*doc, main, {static_cast<float>(o.x + 200), static_cast<float>(o.y + 150)});
    ASSERT_NE(symbol, nullptr);
    CaptureShell shell;
    EditorCaptureAnswers answers;
    answers.choice = EditorCaptureChoice{0, 2};
    const fs::path folder = m_dir / "turn";
    fs::create_directories(folder);
    answers.file = (folder / "turn.bmp").string();
    ASSERT_EQ(ExportFrameCapturesFromEditor(*doc, shell, answers), 11);
    ASSERT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 11);
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        // Picture n shows frame n - 1: five of each of the first two key frames, then the last;
        // the square has turned by 9 degrees a frame.
        const double angle = 9.0 * (n - 1) * std::numbers::pi / 180.0;
        Bitmap32 picture;
        const std::string name = (n < 10 ? "turn0" : "turn") + std::to_string(n) + ".bmp";  // two digits
        ASSERT_TRUE(DecodeImageFile((folder / name).string(), picture));
        // The blue pixels: how many, where their middle lies, how wide they spread.
        double count = 0, sx = 0, sy = 0;
        int left = picture.width, right = -1;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x) {
                const std::uint32_t p = picture.pixels[static_cast<size_t>(y * picture.width + x)];
                if ((p & 0xFF) < 128 || ((p >> 8) & 0xFF) >= 128 || ((p >> 16) & 0xFF) >= 128) continue;
                ++count;
                sx += x;
                sy += y;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        ASSERT_GT(count, 0.0);
        EXPECT_NEAR(count, 1600.0, 100.0) << "the square keeps its size";
        EXPECT_NEAR(sx / count, 200.0, 2.0);
        EXPECT_NEAR(sy / count, 150.0, 2.0);
        EXPECT_NEAR(right - left + 1, 40.0 * (std::fabs(std::cos(angle)) + std::fabs(std::sin(angle))), 3.0)
            << "turned to its angle";
    }
    // The centres were for the captures only.
    EXPECT_EQ(symbol->m_bRotCentreSet, 0);
}

}  // namespace
}  // namespace glim::test
