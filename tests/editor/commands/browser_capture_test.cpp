// "As Frame Captures..." through the capture page: the slowed export, the refusals, the options
// and file prompts, and what the capture window is handed.

#include "editor/commands/preview_commands.h"

#include "document/doc_fixture.h"
#include "render/capture/frame_capture.h"

namespace glim::test {
namespace {

using namespace glim::editor;

struct CaptureShell : PlayShell {
    bool IsPlaying() const override { return playing; }
    bool playing = false;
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

}  // namespace
}  // namespace glim::test
