#include "ui/preview/web_browser.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickWidget>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include <cstdlib>
#include <string>

#include "base/system/page_server.h"

namespace glim::ui {

namespace {

// Passes the page's console lines on: Ruffle writes the movie's traces there.
class ConsolePage : public QWebEnginePage {
public:
    ConsolePage(WebBrowserCtrl* owner, QObject* parent) : QWebEnginePage(parent), m_pOwner(owner) {}

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString& message, int, const QString&) override {
        emit m_pOwner->ConsoleLine(message);
        // Ruffle logs a trace() line through its log adapter, between the styles of its prefix.
        static const QRegularExpression traced(
            QStringLiteral("log_adapter\\.rs:\\d+%c ([\\s\\S]*?)(?: color: whitesmoke; background: #444[\\s\\S]*)?$"));
        const QRegularExpressionMatch m = traced.match(message);
        if (m.hasMatch()) emit m_pOwner->Traced(m.captured(1));
    }

private:
    WebBrowserCtrl* m_pOwner;
};

}  // namespace

void PrepareWebEngine() {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0 && !std::getenv("QTWEBENGINE_DISABLE_SANDBOX"))
        ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    // The engine's own diagnostics (its context's debug lines, the complaints about a GPU or WebGL
    // it cannot use) are nothing a user can act on: only its fatal ones reach the terminal. Flags
    // and logging rules the user sets still win.
    if (!std::getenv("QTWEBENGINE_CHROMIUM_FLAGS")) {
        std::string flags = kQuietEngineFlags;
        // The offscreen platform has no GL context to share with the engine's compositor.
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (platform && std::string(platform) == "offscreen")
            flags += " --disable-gpu";
        else
            flags += std::string(" ") + kWebGlEngineFlags;
        ::setenv("QTWEBENGINE_CHROMIUM_FLAGS", flags.c_str(), 1);
    }
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.debug=false\nqt.webenginecontext.info=false"));
}

WebBrowserCtrl::WebBrowserCtrl(platform::PageServer* server, QWidget* parent) : QWidget(parent), m_pServer(server) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The view draws into a texture-drawn child that it makes only once its first page loads. A
    // window that gains such a child after it is shown is destroyed and made again (it flickers,
    // and loses its place for anything that holds it): a hidden child of that kind, made now,
    // makes the window that way from the start.
    (new QQuickWidget(this))->hide();
    m_pView = new QWebEngineView(this);
    auto* page = new ConsolePage(this, m_pView);
    m_pView->setPage(page);
    // The movie starts at once, without the player's click-to-play button, and its trace() lines
    // reach the console.
    page->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    QWebEngineScript config;
    config.setName(QStringLiteral("player-config"));
    config.setInjectionPoint(QWebEngineScript::DocumentCreation);
    config.setWorldId(QWebEngineScript::MainWorld);
    config.setSourceCode(QStringLiteral(
        "window.RufflePlayer = window.RufflePlayer || {};"
        "window.RufflePlayer.config = Object.assign({autoplay: 'on', unmuteOverlay: 'hidden', letterbox: 'off',"
        " splashScreen: false, logLevel: 'info'}, window.RufflePlayer.config || {});"));
    page->scripts().insert(config);
    layout->addWidget(m_pView);
    connect(m_pView, &QWebEngineView::loadFinished, this, &WebBrowserCtrl::PageLoaded);
}

void WebBrowserCtrl::Navigate(const std::string& page) {
    std::optional<std::string> address;
    if (m_pServer) address = m_pServer->AddressOf(page);
    m_pView->load(address ? QUrl(QString::fromStdString(*address)) : QUrl::fromLocalFile(QString::fromStdString(page)));
}

void WebBrowserCtrl::Refresh() { m_pView->reload(); }

void WebBrowserCtrl::Reload() { m_pView->triggerPageAction(QWebEnginePage::ReloadAndBypassCache); }

QString WebBrowserCtrl::Address() const { return m_pView->url().toString(); }

}  // namespace glim::ui
