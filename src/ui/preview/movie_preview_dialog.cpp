#include "ui/preview/movie_preview_dialog.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <algorithm>

#include "ui/preview/web_browser.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {
constexpr int kPreviewMargin = 10;
constexpr int kPreviewButtonHeight = 25;
}  // namespace

MoviePreviewDialog::MoviePreviewDialog(const std::string& page, int width, int height, bool showHint,
                                       platform::PageServer* server, platform::AppProfile* profile, QWidget* parent)
    : ResizableDialog(4395, profile, parent), m_strPage(page) {
    setWindowTitle("Play");
    // The browser gets the movie's size and a little room, so the centred movie shows whole.
    const int bw = std::max(width, 100) + 2 * kPreviewMargin;
    const int bh = std::max(height, 60) + 2 * kPreviewMargin;
    browser = new WebBrowserCtrl(server, this);
    browser->setObjectName("browser");
    browser->setGeometry(kPreviewMargin, kPreviewMargin, bw, bh);
    const int row = kPreviewMargin * 2 + bh;
    hint = new QLabel(kAnimationMissingHint, this);
    hint->setObjectName("hint");
    hint->setGeometry(kPreviewMargin, row, 160, kPreviewButtonHeight);
    hint->setVisible(showHint);
    help = new QPushButton("help", this);
    help->setObjectName("help");
    help->setToolTip("Help");
    SetStripPicture(help, StripPicture::Help);
    help->setGeometry(kPreviewMargin + 170, row, 60, kPreviewButtonHeight);
    replay = new QPushButton("Replay", this);
    replay->setObjectName("replay");
    const int right = kPreviewMargin + bw;
    replay->setGeometry(right - 80, row, 80, kPreviewButtonHeight);
    resize(right + kPreviewMargin, row + kPreviewButtonHeight + kPreviewMargin);
    AddAnchor("browser", kStretchRight | kStretchDown);
    AddAnchor("replay", kMoveRight | kMoveDown);
    AddAnchor("hint", kMoveDown);
    AddAnchor("help", kMoveDown);
    connect(replay, &QPushButton::clicked, browser, &WebBrowserCtrl::Refresh);
    connect(help, &QPushButton::clicked, this, [this] {
        if (m_ShowHelp) m_ShowHelp(kMoviePreviewHelpTopic);
    });
}

void MoviePreviewDialog::showEvent(QShowEvent* event) {
    ResizableDialog::showEvent(event);
    if (m_bNavigated) return;
    m_bNavigated = true;
    browser->Navigate(m_strPage);
}

}  // namespace glim::ui
