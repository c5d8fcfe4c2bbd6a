#pragma once
// The help window, which shows one page of the program's help folder, and the hint window, the
// same viewer without a modal loop and with a "Don't show again" box, which the main window
// shows after a few actions a beginner may not understand. The pages are local HTML files; a
// text browser shows them (links between pages follow, outside addresses go to the desktop's
// browser).

#include <QPointer>
#include <QString>

#include <functional>
#include <string>

#include "ui/dialogs/resizable_dialog.h"

class QCheckBox;
class QTextBrowser;
class QWidget;

namespace glim::platform {
class AppProfile;
}
namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

class HelpDialog : public ResizableDialog {
    Q_OBJECT
public:
    static constexpr unsigned kTemplate = 4454;
    // `page`: the page's file path (HelpPagePath); nothing checks that it exists before showing.
    HelpDialog(const QString& page, platform::AppProfile* profile, QWidget* parent = nullptr);

    const QString& Page() const { return m_Page; }
    QTextBrowser* Browser() const { return m_pBrowser; }

protected:
    HelpDialog(unsigned templateId, const QString& caption, const QString& page, platform::AppProfile* profile,
               QWidget* parent);

private:
    void Navigate();

    QString m_Page;
    QTextBrowser* m_pBrowser = nullptr;
};

class HintDialog : public HelpDialog {
    Q_OBJECT
public:
    static constexpr unsigned kTemplate = 4666;
    static constexpr int kLeft = 250;
    static constexpr int kTop = 5;
    HintDialog(const QString& page, platform::AppProfile* profile, QWidget* parent = nullptr);

    QCheckBox* DontShowAgain() const { return m_pDontShow; }
    // The close box and Esc ask the owner to close the hint (it posts its close command) rather
    // than closing it here.
    std::function<void()> onCloseRequest;
    // The box was ticked or unticked.
    std::function<void(bool ticked)> onDontShowAgain;

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QCheckBox* m_pDontShow = nullptr;
};

// Gives the controller the help windows (the help window, run modally on a topic's page, About,
// Tip of the Day, the hints and the tutorial's sheet), owned by `owner`. `profile` is read when a
// window opens (it may be set after this call); `focusView` gives the keyboard back to the drawing
// view; `post` runs the sheet's commands (without it, the controller's queue).
void InstallHelpWindows(editor::EditorContext& controller, QWidget* owner,
                        std::function<platform::AppProfile*()> profile, std::function<void()> focusView,
                        std::function<void(int commandId)> post = {});
// Takes them away and destroys a shown hint.
void UninstallHelpWindows(editor::EditorContext& controller, QWidget* owner);
// The hint window `owner` shows now; null when none.
HintDialog* ShownHint(const QWidget* owner);

}  // namespace glim::ui
