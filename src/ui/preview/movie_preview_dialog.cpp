/*
 * Lays out the "Play" window in fixed pixels around the size of the movie, then hands the controls
 * to the resizing base class through anchors. The constructor only builds the window; the page is
 * loaded by the first show event, and Replay reloads it afterwards. OpenPageInBrowser is the
 * separate way out to the user's own browser.
 */
#include "ui/preview/movie_preview_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <algorithm>
#include <optional>

#include "base/system/page_server.h"
#include "editor/commands/help_commands.h"

#include "ui/preview/web_browser.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {
constexpr int kPreviewMargin = 10;
constexpr int kPreviewButtonHeight = 25;
// The hint, the help button, "Replay" and "Close" with the gaps between them.
constexpr int kPreviewRowWidth = 160 + 10 + 60 + 10 + 80 + 10 + 80;
}  // namespace

void OpenPageInBrowser(const std::string& page, platform::PageServer* server) {
    // Without a server, or when the server has no address for the page, the page's own path is
    // opened.
    const std::optional<std::string> address = server ? server->AddressOf(page) : std::nullopt;
    editor::OpenUrl(address.value_or(page));
}

MoviePreviewDialog::MoviePreviewDialog(const std::string& page, int width, int height, bool showHint,
                                       platform::PageServer* server, platform::AppProfile* profile, QWidget* parent)
    : ResizableDialog(4395, profile, parent), m_strPage(page) {
    setWindowTitle("Play");
    // The browser fits the movie, with room beside it for a scroll bar and below it for the
    // page's line; the page never scrolls, so none shows.
    const QSize fitted = PlayBrowserSize(std::max(width, 100), std::max(height, 60));
    // A movie of 550 x 400 gives a browser of 572 x 403; one of 50 x 40 is first raised to 100 x
    // 60 and gives 122 x 63.
    const int bw = fitted.width(), bh = fitted.height();
    browser = new WebBrowserCtrl(server, this);
    browser->setObjectName("browser");
    browser->View()->settings()->setAttribute(QWebEngineSettings::ShowScrollBars, false);
    browser->setGeometry(kPreviewMargin, kPreviewMargin, bw, bh);
    const int row = kPreviewMargin * 2 + bh;
    hint = new QLabel(kAnimationMissingHint, this);
    hint->setObjectName("hint");
    hint->setGeometry(kPreviewMargin, row, 160, kPreviewButtonHeight);
    // A hidden hint keeps its place, so the help button stays where it is either way.
    hint->setVisible(showHint);
    help = new QPushButton("help", this);
    help->setObjectName("help");
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    help->setGeometry(kPreviewMargin + 170, row, 60, kPreviewButtonHeight);
    replay = new QPushButton("Replay", this);
    replay->setObjectName("replay");
    // A narrow movie still leaves the row beneath room for all four, side by side.
    const int right = std::max(kPreviewMargin + bw, kPreviewMargin + kPreviewRowWidth);
    // The row needs 410 pixels. With a browser 122 wide, `right` is 420 and not 132: Replay starts
    // at 250, just past the help button's end at 240, and Close at 340.
    replay->setGeometry(right - 170, row, 80, kPreviewButtonHeight);
    closeButton = new QPushButton("Close", this);
    closeButton->setObjectName("close");
    closeButton->setGeometry(right - 80, row, 80, kPreviewButtonHeight);
    resize(right + kPreviewMargin, row + kPreviewButtonHeight + kPreviewMargin);
    // The anchors name the controls by the object names set above, so the two must be changed
    // together.
    AddAnchor("browser", kStretchRight | kStretchDown);
    AddAnchor("replay", kMoveRight | kMoveDown);
    AddAnchor("close", kMoveRight | kMoveDown);
    AddAnchor("hint", kMoveDown);
    AddAnchor("help", kMoveDown);
    connect(replay, &QPushButton::clicked, browser, &WebBrowserCtrl::Refresh);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(help, &QPushButton::clicked, this, [this] {
        // Read at the click, so the handler may be set after construction; while it is empty the
        // button does nothing.
        if (m_ShowHelp) m_ShowHelp(kMoviePreviewHelpTopic);
    });
}

void MoviePreviewDialog::showEvent(QShowEvent* event) {
    ResizableDialog::showEvent(event);
    // Show events can come more than once, for instance after the window was hidden. Only the
    // first loads the page, so a later one does not restart the movie.
    if (m_bNavigated) return;
    m_bNavigated = true;
    browser->Navigate(m_strPage);
}

}  // namespace glim::ui
