// The Play window shows the test page of "Play in Web Browser" in the program's own browser
// control: the movie plays through Ruffle and its shape shows where the editor draws it.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLoggingCategory>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "base/host/scripted_host.h"
#include "base/system/page_server.h"
#include "editor/commands/preview_commands.h"
#include "render/canvas/raster_canvas.h"
#include "render/capture/frame_capture.h"
#include "render/frame/tween_frame_draw.h"
#include "ui/preview/capture_window.h"
#include "ui/preview/movie_preview_dialog.h"
#include "ui/preview/web_browser.h"
#include "ui_fixture.h"

// The web engine's own library frees some of its objects with another size than it made them
// with; that is not ours to mend, and the sanitizer would otherwise end the program there.
extern "C" const char* __asan_default_options() { return "new_delete_type_mismatch=0"; }

namespace glim::test {
namespace {

using namespace glim::ui;

struct PlayWindowShell : editor::PlayShell {
    void ShowPlayWindow(const std::string& page, int width, int height, const std::string&) override {
        pages.push_back(page);
        size = {width, height};
    }
    std::vector<std::string> pages;
    std::pair<int, int> size;
};

// The Play window's browser fits the movie: 22 pixels wider and 3 taller; a smaller movie makes
// a smaller window, whose buttons stay below the browser. (No page is loaded: nothing is shown.)
TEST(PlayWindowSize, TheBrowserFitsTheMovieAndTheButtonsStayBelowIt) {
    App();
    struct Case {
        int width, height;
        QSize browser;
    } const cases[] = {{550, 400, {572, 403}}, {200, 100, {222, 103}}, {120, 60, {142, 63}}};
    std::vector<int> windowWidths;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        MoviePreviewDialog dialog("page.html", c.width, c.height, true, nullptr, nullptr);
        EXPECT_EQ(dialog.browser->size(), c.browser);
        for (QWidget* below : {static_cast<QWidget*>(dialog.replay), static_cast<QWidget*>(dialog.closeButton),
                               static_cast<QWidget*>(dialog.help), static_cast<QWidget*>(dialog.hint)})
            EXPECT_GE(below->y(), dialog.browser->geometry().bottom()) << below->objectName().toStdString();
        // Side by side, inside the window, even below a narrow movie.
        const QWidget* row[] = {dialog.hint, dialog.help, dialog.replay, dialog.closeButton};
        for (int i = 0; i < 4; ++i) {
            EXPECT_LE(row[i]->geometry().right(), dialog.width()) << row[i]->objectName().toStdString();
            for (int j = i + 1; j < 4; ++j)
                EXPECT_FALSE(row[i]->geometry().intersects(row[j]->geometry()))
                    << row[i]->objectName().toStdString() << " " << row[j]->objectName().toStdString();
        }
        windowWidths.push_back(dialog.width());
    }
    EXPECT_LT(windowWidths[1], windowWidths[0]);
    EXPECT_EQ(windowWidths[2], windowWidths[1]);
}

// "Close" ends the window.
TEST(PlayWindowClose, CloseEndsTheWindow) {
    App();
    MoviePreviewDialog dialog("page.html", 200, 100, false, nullptr, nullptr);
    EXPECT_EQ(dialog.closeButton->text(), "Close");
    dialog.show();
    dialog.closeButton->click();
    EXPECT_FALSE(dialog.isVisible());
}

bool IsPreviewRed(QRgb c) { return qRed(c) > 180 && qGreen(c) < 60 && qBlue(c) < 60; }

// The web engine draws nothing without a display (the offscreen platform has no graphics
// backend for it), so these cases run only where the program has a real or virtual X display.
class MoviePreviewDialogTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        if (QGuiApplication::platformName() == "offscreen")
            GTEST_SKIP() << "the web engine needs a display; run under Xvfb with QT_QPA_PLATFORM=xcb";
    }
    // A new document whose test pages go to the test's folder.
    void NewPreviewDocument(CFunDoc& doc) {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.SetUpDocument();
        doc.m_strWorkFolder = dir.string();
    }
};

// Puts a red square of 40 pixels at (x, y) on the stage into the key frame, as a state of `shape`.
void PutPreviewSquare(CFunDoc& doc, CKeyFrame* kf, NSidedShape* shape, float x, float y) {
    auto state = std::make_unique<NSidedByFrame>(shape, MakeRgb(220, 0, 0), 0, MakeRgb(220, 0, 0), 1);
    const PointI stage = doc.GetStageOffset();
    const bool first = shape->GetVertexParentCount() == 0;
    const std::pair<float, float> corners[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
    for (int i = 0; i < 4; ++i) {
        const float vx = static_cast<float>(stage.x) + x + corners[i].first;
        const float vy = static_cast<float>(stage.y) + y + corners[i].second;
        if (first)
            state->AddLineVertexAt(vx, vy, 0);
        else
            state->AddVertex(std::make_unique<CLineVertexByFrame>(shape->GetVertexParent(i), vx, vy));
    }
    std::unique_ptr<ShapeByFrame> s = std::move(state);
    ASSERT_EQ(kf->AddShapeNoUndo(s, &doc), 1);
}

// The editor's drawing of a frame (from 0) of the stage.
void DrawStageFrame(CFunDoc& doc, int frame, RasterCanvas& canvas) {
    ASSERT_EQ(
        canvas.Create(static_cast<int>(doc.m_Settings.m_nMovieWidth), static_cast<int>(doc.m_Settings.m_nMovieHeight)),
        1);
    canvas.Fill(0xFFFFFF);
    draw::MovieFrameArgs args;
    args.canvas = &canvas;
    const PointI stage = doc.GetStageOffset();
    args.origin = {-stage.x, -stage.y};
    ASSERT_TRUE(draw::DrawMovieFrame(*doc.GetMainMovie(), doc, frame, args));
}

TEST_F(MoviePreviewDialogTest, PlayWindowShowsTheMovieWhereTheEditorDrawsIt) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_NO_FATAL_FAILURE(NewPreviewDocument(doc));
    // One key frame: a red square of 40 pixels at (120, 90) on the stage.
    auto owned = std::make_unique<NSidedShape>("square", 1);
    NSidedShape* square = owned.get();
    doc.GetMainMovie()->AddShapeParent(std::move(owned));
    doc.GetKeyFrame(0)->m_nTweens = 0;
    PutPreviewSquare(doc, doc.GetKeyFrame(0), square, 120, 90);

    PlayWindowShell shell;
    const std::string page = editor::PlayInBrowser(doc, shell);
    ASSERT_FALSE(page.empty()) << (host.Messages().empty() ? "" : host.Messages().front().text);
    ASSERT_EQ(shell.pages, (std::vector<std::string>{page}));

    platform::PageServer server;
    MoviePreviewDialog dialog(page, shell.size.first, shell.size.second, false, &server, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Play");
    EXPECT_FALSE(dialog.hint->isVisibleTo(&dialog));
    QSignalSpy loaded(dialog.browser, &WebBrowserCtrl::PageLoaded);
    dialog.show();
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(120000)) << "the page never loaded";
    EXPECT_TRUE(loaded.first().first().toBool());
    // Served by the program's own server, not opened as a file.
    EXPECT_TRUE(dialog.browser->Address().startsWith("http://127.0.0.1:"));

    RasterCanvas canvas;
    DrawStageFrame(doc, 0, canvas);

    // The page centres the movie across the browser, at its top.
    const QPoint movie((dialog.browser->width() - shell.size.first) / 2, 0);
    const QPoint inBrowser = dialog.browser->mapTo(&dialog, QPoint(0, 0));
    QImage grab;
    const bool shown = QTest::qWaitFor(
        [&] {
            grab = dialog.grab().toImage();
            const QPoint centre = inBrowser + movie + QPoint(140, 110);
            return grab.valid(centre) && IsPreviewRed(grab.pixel(centre));
        },
        120000);
    ASSERT_TRUE(shown) << "the square never showed in the Play window";
    int red = 0;
    for (int px = 60; px < 220; px += 6) {
        const int py = 100;
        const ColorRef ours = canvas.GetPixel(px, py);
        const QRgb theirs = grab.pixel(inBrowser + movie + QPoint(px, py));
        SCOPED_TRACE(::testing::Message() << "x " << px);
        EXPECT_NEAR(qRed(theirs), RedOf(ours), 24);
        EXPECT_NEAR(qGreen(theirs), GreenOf(ours), 24);
        EXPECT_NEAR(qBlue(theirs), BlueOf(ours), 24);
        if (GreenOf(ours) < 100) ++red;
    }
    EXPECT_GE(red, 5) << "the editor draws the square at too few of the probes";

    // Replay reloads the page.
    loaded.clear();
    dialog.replay->click();
    ASSERT_TRUE(loaded.wait(120000)) << "Replay did not reload the page";
}

// Runs the capture window on what the command hands it.
struct WindowCaptures : editor::BrowserCaptureHost {
    std::pair<int, int> FullScreenClientSize() override { return {1600, 1200}; }
    std::optional<editor::BrowserCaptureChoice> RunCaptureOptions(float) override { return choice; }
    std::optional<std::string> ChooseCaptureFile(const std::string&, int) override { return file; }
    int RunCaptures(const editor::BrowserCaptureJob& job) override {
        frames = job.frames;
        FrameCaptureWindow window(job, &server);
        written = window.Run();
        error = window.Error();
        return written;
    }
    editor::BrowserCaptureChoice choice;
    std::string file;
    platform::PageServer server;
    std::vector<int> frames;
    int written = -1;
    std::string error;
};

TEST_F(MoviePreviewDialogTest, FrameCapturesShowTheirFrames) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_NO_FATAL_FAILURE(NewPreviewDocument(doc));
    doc.m_Settings.m_nMovieWidth = 320;
    doc.m_Settings.m_nMovieHeight = 160;
    doc.m_Settings.m_nFrameRate = 10;
    // Five in-between frames from x = 0 to x = 240: 40 pixels a frame.
    auto owned = std::make_unique<NSidedShape>("mover", 1);
    NSidedShape* shape = owned.get();
    doc.GetMainMovie()->AddShapeParent(std::move(owned));
    doc.GetKeyFrame(0)->m_nTweens = 5;
    PutPreviewSquare(doc, doc.GetKeyFrame(0), shape, 0, 60);
    CKeyFrame* last = doc.AppendNewKeyFrame();
    last->m_nTweens = 0;
    PutPreviewSquare(doc, last, shape, 240, 60);

    // Three PNG captures 200 ms apart at 10 frames a second: frames 2, 4 and 6.
    editor::PlayShell shell;
    WindowCaptures captures;
    captures.choice = {1, 2, 3};
    captures.file = Path("shot07.png");
    ASSERT_TRUE(editor::ExportFrameCapturesFromBrowser(doc, shell, captures));
    EXPECT_EQ(captures.error, "");
    EXPECT_EQ(captures.frames, (std::vector<int>{2, 4, 6}));
    ASSERT_EQ(captures.written, 3);
    for (int k = 0; k < 3; ++k) {
        const int frame = captures.frames[static_cast<size_t>(k)];
        SCOPED_TRACE(::testing::Message() << "frame " << frame);
        const std::string file = CaptureFileName(Path("shot"), 7 + k, 5, "png");
        QImage picture(QString::fromStdString(file));
        ASSERT_FALSE(picture.isNull()) << file << " was not written";
        EXPECT_EQ(picture.size(), QSize(320, 160));
        RasterCanvas canvas;
        DrawStageFrame(doc, frame, canvas);
        int red = 0;
        for (int px = 4; px < 320; px += 8) {
            const ColorRef ours = canvas.GetPixel(px, 80);
            const QRgb theirs = picture.pixel(px, 80);
            SCOPED_TRACE(::testing::Message() << "x " << px);
            EXPECT_NEAR(qRed(theirs), RedOf(ours), 24);
            EXPECT_NEAR(qGreen(theirs), GreenOf(ours), 24);
            EXPECT_NEAR(qBlue(theirs), BlueOf(ours), 24);
            if (GreenOf(ours) < 100) ++red;
        }
        EXPECT_GE(red, 4) << "the editor draws the square at too few of the probes";
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("shot00010.png"))));
}

}  // namespace

// The web engine's own debug lines and its complaints about a GPU it cannot use stay off the
// user's terminal; its warnings of the context still show.
TEST(WebEngineStart, TheEnginesOwnDiagnosticsStayOffTheTerminal) {
    glim::test::App();
    const char* flags = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
    ASSERT_NE(flags, nullptr);
    EXPECT_NE(std::string(flags).find(glim::ui::kQuietEngineFlags), std::string::npos) << flags;
    const QLoggingCategory context("qt.webenginecontext");
    EXPECT_FALSE(context.isDebugEnabled());
    EXPECT_FALSE(context.isInfoEnabled());
    EXPECT_TRUE(context.isWarningEnabled());
}

}  // namespace glim::test
