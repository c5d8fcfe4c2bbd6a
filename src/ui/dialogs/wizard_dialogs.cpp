/*
 * Answers the editor's wizard launcher with real windows: the launcher calls an interface, and the
 * object behind it runs a modal dialog over the owner window. Each of these calls blocks until its
 * dialog closes and then turns the outcome into plain editor values or a yes or no, so the
 * launcher handles no widgets. The object is installed once, registers itself through its base
 * class and looks up the current document and profile when a wizard is opened.
 */
#include "ui/dialogs/wizard_dialogs.h"

#include <QDialog>
#include <QObject>
#include <QWidget>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/context/editor_context.h"
#include "editor/tools/play_page_commands.h"
#include "editor/wizards/effect_wizards.h"
#include "editor/wizards/slide_show_build.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/effect_windows.h"
#include "ui/dialogs/effect_wizard_dialogs.h"
#include "ui/dialogs/movie_settings_dialogs.h"
#include "ui/dialogs/slide_dialogs.h"
#include "ui/dialogs/slide_show_wizard.h"

namespace glim::ui {

namespace {

// Lives as a child of the window it opens its dialogs over; the launcher loses it with the window.
class WizardWindows final : public BoundWindows<editor::WizardDialogs> {
public:
    // The base class receives the address of the launcher's dialogs pointer, the place through
    // which the launcher finds this object. The controller is kept by reference and must outlive
    // the owner window.
    WizardWindows(editor::EditorContext& controller, QWidget* owner, std::function<platform::AppProfile*()> profile)
        : BoundWindows(owner, {&controller.Commands().Wizard().dialogs}),
          m_controller(controller),
          m_owner(owner),
          m_profile(std::move(profile)) {}

    std::optional<editor::MovieFrameValues> MovieSettings(const editor::MovieFrameValues& start) override {
        MovieSettingsDialog dialog(static_cast<int>(start.width), static_cast<int>(start.height), start.background,
                                   m_owner);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        const editor::MovieSettingsValues& v = dialog.Values();
        return editor::MovieFrameValues{static_cast<unsigned>(v.width), static_cast<unsigned>(v.height), v.background};
    }

    std::optional<editor::MovieFrameValues> SlideShowWizard(const editor::MovieFrameValues& start) override {
        CFunDoc* doc = m_controller.Document();
        // Without a document there is no work folder to start from; the launcher gets the same
        // empty result as from a cancelled Movie Settings dialog.
        if (!doc) return std::nullopt;
        app::CFunApp& app = m_controller.App();
        // Loaded before the wizard is built, because the wizard is given the address of the
        // application's tables. A message from loading is shown as a warning, and the wizard opens
        // all the same.
        app.LoadTransitionTable([](const std::string& message) { platform::GetHost().Warning(message); });
        ui::SlideShowWizard wizard(
            editor::NewSlideShowSettings(static_cast<int>(start.width), static_cast<int>(start.height),
                                         start.background, doc->AppWorkFolder()),
            &app.Tables(), m_owner);
        // The wizard is passed as the window to open over, since it is modal and would block a
        // window opened beside it. Capturing it by reference works because the callback belongs to
        // the wizard itself.
        wizard.onExamples = [this, &wizard] {
            ShowTransitionExamplesWindow(m_controller.App(), PageServer(), &wizard);
        };
        wizard.onBuild = [this](editor::SlideShowSettings& s, const editor::SlideBuildProgress& progress) {
            return editor::BuildSlideShow(s, m_controller, progress);
        };
        // Whatever the wizard ends with, the document takes its size and background: the show
        // Step 5 built stays, made for them.
        wizard.exec();
        const editor::SlideShowSettings& s = wizard.Settings();
        return editor::MovieFrameValues{static_cast<unsigned>(s.movieWidth), static_cast<unsigned>(s.movieHeight),
                                        s.background};
    }

    bool TextEffectsWizard() override {
        // False stands for a missing document as well as for a cancelled wizard; the caller cannot
        // tell the two apart.
        if (!m_controller.Document()) return false;
        TextEffectsWizardDialog dialog(m_controller, editor::TextWizardStartOf(m_controller),
                                       MotionScriptPreviewHost(m_controller, m_owner), PageServer(), Profile(),
                                       m_owner);
        return dialog.exec() == QDialog::Accepted;
    }

    bool ImageEffectsWizard() override {
        if (!m_controller.Document()) return false;
        ImageEffectsDialog dialog(m_controller, MotionScriptPreviewHost(m_controller, m_owner), PageServer(), Profile(),
                                  m_owner);
        return dialog.exec() == QDialog::Accepted;
    }

private:
    platform::PageServer* PageServer() { return &m_controller.Commands().PlayPages().pageServer; }
    // The profile is asked for again whenever a wizard opens, so a later change is picked up; an
    // empty function gives null.
    platform::AppProfile* Profile() const { return m_profile ? m_profile() : nullptr; }

    editor::EditorContext& m_controller;
    QWidget* m_owner;
    std::function<platform::AppProfile*()> m_profile;
};

}  // namespace

void InstallWizardDialogs(editor::EditorContext& controller, QWidget* owner,
                          std::function<platform::AppProfile*()> profile) {
    // No pointer is kept here: the constructor registers the object and the owner widget deletes
    // it.
    new WizardWindows(controller, owner, std::move(profile));
}

}  // namespace glim::ui
