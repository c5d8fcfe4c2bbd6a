#pragma once
// File/Export Movie/"Add Flash Movie to Web Page (Wizard)...": the window over
// editor::AddToWebPageWizard. Its code page is the "Display Web Page Code" window and its last page
// the "Generic Approach" window, each held as a page.

#include <functional>
#include <string>

#include "editor/commands/add_to_web_page_wizard.h"
#include "ui/dialogs/configure_wizard_dialogs.h"

class QButtonGroup;
class QLabel;

namespace glim::editor {
class EditorContext;
class PlayShell;
}  // namespace glim::editor

namespace glim::ui {

class AddMovieToPageDialog;
class HyperlinkStatic;
class WebCodeDialog;

class AddToWebPageWizardDialog : public WizardSheetDialog {
    Q_OBJECT
public:
    // `shell` shows the last page's test page.
    AddToWebPageWizardDialog(editor::AddToWebPageWizard& model, CFunDoc& doc, editor::PlayShell& shell,
                             QWidget* parent = nullptr);

    // The template of the page shown.
    int CurrentPage() const { return m_Model.Page(); }

    // Opens a link's address (a tutorial page's file, a program's download page).
    std::function<void(const std::string& address)> onOpenAddress;
    // The tutorial's address for its help topic text.
    std::function<std::string(const std::string& topic)> tutorialAddress;

    QButtonGroup* htmlSkill = nullptr;
    QButtonGroup* htmlEditor = nullptr;
    QButtonGroup* ftpSkill = nullptr;
    HyperlinkStatic* tutorialLink = nullptr;
    HyperlinkStatic* programLinks[3] = {};
    WebCodeDialog* codePage = nullptr;
    AddMovieToPageDialog* genericPage = nullptr;

    // A click on the tutorial link.
    void OpenTutorial();

protected:
    void OnBack() override;
    void OnNext() override;
    void OnFinish() override;
    void done(int result) override;

private:
    void ShowChoice();
    void TakeChoice();
    void ShowCurrent();

    editor::AddToWebPageWizard& m_Model;
};

// Opens the wizard over `owner` for the controller's document.
void RunAddToWebPageWizard(editor::EditorContext& controller, QWidget* owner);

}  // namespace glim::ui
