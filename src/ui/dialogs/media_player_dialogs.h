#pragma once
// The media player's dialogs: "Play List" (the entries in order), "Media
// Player Color Options" (the six colours) and "Media Player Skins" (the choice
// of skin with a preview of the player in it). What they decide is in
// editor/components/component_dialogs.h; these windows show it.

#include <QDialog>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "editor/components/component_dialogs.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/component_dialogs.h"

namespace glim {
class CFunDoc;
namespace platform {
class PageServer;
}
namespace editor {
class MediaPlayerCommands;
}
}  // namespace glim
#include "ui/dialogs/resizable_dialog.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace glim::ui {

class WebBrowserCtrl;

// ---- "Play List"
class PlayListDialog : public QDialog {
    Q_OBJECT
public:
    PlayListDialog(CShapeMediaPlayer& player, ComponentEditor& editor, std::function<void()> modified,
                   QWidget* parent = nullptr);

    PlayListModel& Model() { return m_Model; }
    // Fills the list from the player and enables the buttons by the selection.
    void Refresh();

    QListWidget* list = nullptr;
    QPushButton* add = nullptr;
    QPushButton* edit = nullptr;
    QPushButton* del = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;

private:
    PlayListModel m_Model;
    bool m_bFilling = false;
};

// ---- "Media Player Color Options"
// The six colours in the order display background, component background,
// control base, control 1, control 2, control 3.
using PlayerColours = std::array<ColorRef, 6>;

class PlayerColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit PlayerColorDialog(const PlayerColours& colours, QWidget* parent = nullptr);
    PlayerColours Values() const;

    std::array<ColourSwatch*, 6> swatches{};
    QPushButton* help = nullptr;
    HelpOpener m_ShowHelp;
};

// ---- "Media Player Skins"
class MediaSkinsDialog : public ResizableDialog, private SkinPreviewHost {
    Q_OBJECT
public:
    // `buildPreview` builds the preview movie and page of a skin (the path of
    // the page, empty when none); `blankPage` is where the blank page is written.
    MediaSkinsDialog(const std::vector<CMediaPlayerStyle>& styles, const std::string& playerSkin,
                     std::function<std::string(const std::string&)> buildPreview, std::string blankPage,
                     bool savedFromUrlLine, platform::AppProfile* profile, QWidget* parent = nullptr);
    ~MediaSkinsDialog() override;

    SkinChooser& Chooser() { return m_Chooser; }
    // The chosen skin's name, read by the caller after OK.
    const std::string& SkinName() const { return m_Chooser.SkinName(); }
    // Builds and shows the preview (nothing while one is being built).
    void Preview();
    // Shows the pages in a web browser (over `server`) in the browser's place; without one
    // only the page's path is shown.
    void AttachBrowser(platform::PageServer* server);
    // The size the preview is seen at.
    QSize BrowserSize() const;
    // The pages the browser was asked to show, in order.
    const std::vector<std::string>& ShownPages() const { return m_ShownPages; }

    // OK marks the document modified; neither OK nor Cancel ends the dialog
    // while a preview is being built.
    void accept() override;
    void reject() override;
    std::function<void()> m_Modified;
    HelpOpener m_ShowHelp;

    QListWidget* list = nullptr;
    QPlainTextEdit* description = nullptr;
    QLabel* browser = nullptr;  // shows the page the preview is at
    QPushButton* help = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    // Enter presses the dialog's hidden default button, which does nothing.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ProcessEvents() override;
    void Navigate(const std::string& page) override;
    std::string BuildSkinPreview(const std::string& skinName) override;
    void ShowMessage(const std::string& text) override;
    void StopTimer();

    SkinChooser m_Chooser;
    std::function<std::string(const std::string&)> m_BuildPreview;
    std::string m_strBlankPage;
    bool m_bSavedFromUrl;
    std::vector<std::string> m_ShownPages;
    WebBrowserCtrl* m_pBrowser = nullptr;
    int m_nTimer = 0;
    int m_nSizeMessages = 0;
};

inline constexpr const char* kNoTimerMessage = "Unable to obtain timer";
inline constexpr const char* kNoTimerCaption = "IDT_TIMER_0";

// The main window's media-player commands ("Play List", "Media Player Skins", "Media Player Color
// Options") open these dialogs; `document` gives the current document, which keeps the skins, the
// media folder and the modified flag, and builds the skin's preview movie. `markOfWeb` adds the
// "saved from url" line to the blank page. With a page server the Skins dialog shows its preview
// in a web browser. The dialogs open over parent for as long as it lives; Uninstall takes them away.
void InstallMediaPlayerDialogs(editor::MediaPlayerCommands& commands, std::function<CFunDoc*()> document,
                               HelpOpener help, std::function<bool()> markOfWeb, platform::AppProfile* profile,
                               QWidget* parent, platform::PageServer* server = nullptr);
void UninstallMediaPlayerDialogs(editor::MediaPlayerCommands& commands);

}  // namespace glim::ui
