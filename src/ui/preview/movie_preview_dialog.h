#pragma once
// "Play": the modal window that shows a test page of the movie in the browser control, with a
// Replay button that restarts the movie, a help button and, when the program's setting asks for
// it, the hint "Animation missing?". "Close" or the window's close box ends it.

#include <QSize>

#include <functional>
#include <string>

#include "ui/dialogs/resizable_dialog.h"

class QLabel;
class QPushButton;

namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class WebBrowserCtrl;

inline constexpr const char* kAnimationMissingHint = "Animation missing?";
inline constexpr const char* kMoviePreviewHelpTopic = "Flash Help\\windowssecurity.htm";

// The browser control's size for a movie of width x height pixels.
inline QSize PlayBrowserSize(int width, int height) { return {width + 22, height + 3}; }

// Opens `page` in the user's browser, over `server` when there is one (the player fetches its
// module and the movie, which a page opened as a file may not do).
void OpenPageInBrowser(const std::string& page, platform::PageServer* server);

class MoviePreviewDialog : public ResizableDialog {
    Q_OBJECT
public:
    // Shows `page`, a movie of width × height pixels; `showHint` is the program's "Animation
    // missing?" setting. `server` and `profile` may be null.
    MoviePreviewDialog(const std::string& page, int width, int height, bool showHint, platform::PageServer* server,
                       platform::AppProfile* profile, QWidget* parent = nullptr);

    WebBrowserCtrl* browser = nullptr;
    QPushButton* replay = nullptr;
    QPushButton* closeButton = nullptr;
    QPushButton* help = nullptr;
    QLabel* hint = nullptr;
    std::function<void(const std::string& topic)> m_ShowHelp;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::string m_strPage;
    bool m_bNavigated = false;
};

}  // namespace glim::ui
