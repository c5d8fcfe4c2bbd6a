/*
 * Saves chosen movie frames as pictures by playing the movie in a web page, one frame per round.
 * LoadNext writes a movie that stops at the wanted frame and loads the page; the movie's trace
 * starts a small script, the script's console line leads to Save, and Save calls LoadNext again
 * until the list is done. Two waiting flags tell which answer is due, and an answer that comes out
 * of turn is ignored. Fail ends the round trip from any stage, and WindowCaptureHost runs the
 * whole window for the editor's commands.
 */
#include "ui/preview/capture_window.h"

#include <QImage>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <fstream>
#include <utility>

#include "base/host/host.h"
#include "geom/color.h"
#include "render/canvas/raster_canvas.h"
#include "ui/dialogs/capture_dialogs.h"
#include "ui/preview/web_browser.h"

namespace glim::ui {

namespace {
// Told by the page once it has drawn twice after the movie stopped: the stopped frame is on screen.
constexpr const char* kCapturePainted = "capture: painted";
// A capture whose page never answers is given up after this long (a safeguard, not a schedule).
constexpr int kCaptureGiveUpMs = 120000;
constexpr int kCaptureRoom = 20;
}  // namespace

// The writer reads m_Job and not `job`, which has been moved from by then. This relies on m_Job
// being declared before m_Writer, since members are initialised in the order of declaration.
FrameCaptureWindow::FrameCaptureWindow(editor::BrowserCaptureJob job, platform::PageServer* server, QWidget* parent)
    : QDialog(parent), m_Job(std::move(job)), m_Writer(m_Job.name, m_Job.digits) {
    setWindowTitle("Capturing Frames -- please wait...");
    browser = new WebBrowserCtrl(server, this);
    browser->setObjectName("browser");
    // A little room past the movie, so that the page never needs scroll bars over it.
    browser->setGeometry(0, 0, m_Job.width + kCaptureRoom, m_Job.height + kCaptureRoom);
    // A movie of 550 x 400 gets a window of 570 x 420; Save cuts the extra 20 pixels off again.
    setFixedSize(m_Job.width + kCaptureRoom, m_Job.height + kCaptureRoom);
    // Only a failed load matters here: after a good one the movie's own trace carries the capture
    // on.
    connect(browser, &WebBrowserCtrl::PageLoaded, this, [this](bool ok) {
        if (!ok && m_bWaitingForTrace) Fail("The capture page could not be loaded.");
    });
    connect(browser, &WebBrowserCtrl::Traced, this, [this](const QString& line) {
        if (!m_bWaitingForTrace || line != kCaptureStoppedTrace) return;
        // The flags change before the script runs, so a repeated trace cannot start a second one.
        // The inner animation callback runs one browser frame after the outer, which gives the
        // page time to draw the stopped picture.
        m_bWaitingForTrace = false;
        m_bWaitingForPaint = true;
        browser->View()->page()->runJavaScript(
            QStringLiteral("requestAnimationFrame(() => requestAnimationFrame(() => console.log('%1')));")
                .arg(kCapturePainted));
    });
    connect(browser, &WebBrowserCtrl::ConsoleLine, this, [this](const QString& line) {
        if (!m_bWaitingForPaint || line != kCapturePainted) return;
        // Cleared before Save, because Save goes straight on to LoadNext, which sets the flags for
        // the following capture.
        m_bWaitingForPaint = false;
        Save();
    });
}

int FrameCaptureWindow::Run() {
    // The first load waits for the event loop that exec starts. Called directly, an empty list or
    // an early failure would close the dialog before exec opened it, and exec would then wait with
    // nothing left to end it.
    QTimer::singleShot(0, this, [this] { LoadNext(); });
    exec();
    return m_nWritten;
}

void FrameCaptureWindow::LoadNext() {
    if (m_nNext >= m_Job.frames.size()) {
        accept();
        return;
    }
    std::vector<uint8_t> stopped;
    // Each round starts from the movie bytes of the job, not from the file written last time.
    // Frame indices count from 0, so index 4 is reported as frame 5.
    if (!StopMovieAtFrame(m_Job.movieBytes, m_Job.frames[m_nNext], kCaptureStoppedTrace, stopped)) {
        Fail("The movie has no frame " + std::to_string(m_Job.frames[m_nNext] + 1) + ".");
        return;
    }
    {
        std::ofstream out(m_Job.movie, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(stopped.data()), static_cast<std::streamsize>(stopped.size()));
        // Flushing inside this block brings a write error to light now, and the end of the block
        // closes the file before the page asks for it.
        if (!out.flush()) {
            Fail("Could not create the file");
            return;
        }
    }
    m_bWaitingForTrace = true;
    // The timer is not stopped when its capture succeeds, so it remembers which one it guards: the
    // timer of capture 0 finds m_nNext at 1 or more and does nothing.
    const size_t capture = m_nNext;
    QTimer::singleShot(kCaptureGiveUpMs, this, [this, capture] {
        if (m_nNext == capture && (m_bWaitingForTrace || m_bWaitingForPaint))
            Fail("The movie did not reach its frame.");
    });
    if (m_nNext == 0)
        browser->Navigate(m_Job.page.string());
    else
        browser->Reload();
}

void FrameCaptureWindow::Save() {
    const QImage image = browser->View()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    RasterCanvas canvas;
    if (canvas.Create(m_Job.width, m_Job.height) != 1) {
        Fail("Could not create the file");
        return;
    }
    // Copies only the area that movie and grabbed picture share, so a smaller grab is not read
    // past its edge.
    for (int y = 0; y < m_Job.height && y < image.height(); ++y)
        for (int x = 0; x < m_Job.width && x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            canvas.SetPixel(x, y, MakeRgb(qRed(c), qGreen(c), qBlue(c)));
        }
    std::string error;
    if (!m_Writer.WriteNext(canvas, &error)) {
        Fail(error);
        return;
    }
    ++m_nWritten;
    ++m_nNext;
    LoadNext();
}

void FrameCaptureWindow::Fail(const std::string& error) {
    // The first error is kept and later ones are dropped. Clearing both flags makes late page
    // messages and timers harmless.
    if (!m_strError.empty()) return;
    m_strError = error;
    m_bWaitingForTrace = m_bWaitingForPaint = false;
    reject();
}

std::pair<int, int> WindowCaptureHost::FullScreenClientSize() { return FullScreenSizeOf(m_pParent); }

std::optional<editor::BrowserCaptureChoice> WindowCaptureHost::RunCaptureOptions(float seconds) {
    // The ui:: prefix is needed: without it the name would find this method itself and not the
    // free function.
    return ui::RunCaptureOptions(seconds, onHelp, m_pParent);
}

std::optional<std::string> WindowCaptureHost::ChooseCaptureFile(const std::string& initialName, int format) {
    return PromptCaptureFile(initialName, format);
}

int WindowCaptureHost::RunCaptures(const editor::BrowserCaptureJob& job) {
    FrameCaptureWindow window(job, m_pServer, m_pParent);
    const int written = window.Run();
    // The message waits until the modal loop is over. Files written before the failure still count
    // in the result, and a window closed by hand leaves the error empty, so nothing is reported.
    if (!window.Error().empty()) platform::GetHost().Message(window.Error());
    return written;
}

}  // namespace glim::ui
