/*
 * Supplies the dialogs and capture hosts that the editor's play page commands call for.
 * PlayPageWindows answers the dialog requests: its methods build a dialog on the stack and run it
 * modally, and those with an optional result return nothing unless the dialog was accepted.
 * InstallCaptureHosts fills the three capture members of the same command group. Objects and
 * lambdas here keep the controller by reference and the owner as a plain pointer, so both must
 * still exist whenever a command calls in.
 */
#include "ui/preview/play_page_dialogs.h"
#include "ui/dialogs/bound_windows.h"

#include <QDialog>
#include <QObject>
#include <QWidget>

#include <memory>

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/play_page_dialogs.h"
#include "editor/commands/web_page_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/play_portion.h"
#include "editor/dialogs/preview_web_interfaces.h"
#include "editor/state/help_windows.h"
#include "editor/state/window_preview.h"
#include "editor/tools/play_page_commands.h"
#include "model/tween/movie_stepper.h"
#include "ui/dialogs/add_movie_to_page_dialog.h"
#include "ui/dialogs/capture_dialogs.h"
#include "ui/dialogs/export_dialogs.h"
#include "ui/dialogs/frame_preview_popup.h"
#include "ui/dialogs/movie_settings_dialogs.h"
#include "ui/dialogs/play_portion_dialog.h"
#include "ui/dialogs/web_code_dialogs.h"
#include "ui/preview/capture_window.h"
#include "ui/preview/movie_preview_dialog.h"
#include "ui/preview/web_interfaces_dialog.h"

namespace glim::ui {

namespace {

// Lives as a child of the window it opens its dialogs over; the commands lose it with the window.
class PlayPageWindows final : public BoundWindows<editor::PlayPageDialogs> {
public:
    // The base class gets the address of the group's `dialogs` member, not its value, so the
    // binding is to that very member.
    PlayPageWindows(editor::EditorContext& controller, QWidget* owner)
        : BoundWindows(owner, {&controller.Commands().PlayPages().dialogs}), m_controller(controller), m_owner(owner) {}

    // The test page in the program's own browser control.
    void PlayWindow(const std::string& page, int width, int height, const std::string&) override {
        // The dialog shares the command group's page server and gets no profile. The last string
        // argument of this method is not used.
        MoviePreviewDialog dialog(page, width, height, m_controller.App().m_bWarnAnimationMissing != 0,
                                  &Group().pageServer, nullptr, m_owner);
        dialog.m_ShowHelp = editor::HelpTopicShower(m_controller.helpWindows);
        dialog.exec();
    }

    std::optional<std::pair<int, int>> ChoosePortion() override {
        editor::PlayPortionModel model(*m_controller.Document());
        PlayPortionDialog dialog(model, m_owner);
        // The popup draws from the controller's document, not from the model, and opens by the
        // button that asked for it.
        dialog.onShowKeyFrame = [this](int keyFrame, const QString& caption, QWidget* button) {
            ShowFramePreviewPopup(*m_controller.Document(), keyFrame, caption, button);
        };
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        // The result is read while the dialog still exists; model and dialog both end with this
        // method.
        return dialog.Result();
    }

    // The two paths and the movie's folder.
    std::optional<SwfHtmlExport> ExportSwfHtml(const std::string& defaultName) override {
        CFunDoc* doc = m_controller.Document();
        if (!doc) return std::nullopt;
        // The dialog works on this model, and the answer is taken from the model after it closes.
        // Being declared first, the model is also destroyed last, so the dialog never outlives it.
        editor::SwfHtmlExportModel model(doc->m_Settings.m_strSwfSubfolder, defaultName);
        // Help is set on the model here, before the dialog is made, where the neighbouring methods
        // set it on the dialog.
        model.help = editor::HelpTopicShower(m_controller.helpWindows);
        ExportSwfHtmlDialog dialog(model, m_owner);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return model.Result();
    }

    std::optional<int> AddToPageMethod() override {
        AddToPageMethodDialog dialog(m_owner);
        dialog.onHelp = editor::HelpTopicShower(m_controller.helpWindows);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.ChosenCommand();
    }

    void CopyPasteCode() override {
        CFunDoc* doc = m_controller.Document();
        // With no document there is no code to show, and no window opens.
        if (!doc) return;
        WebCodeDialog dialog(*doc, false, m_owner);
        dialog.onHelp = editor::HelpTopicShower(m_controller.helpWindows);
        dialog.onBrowseSwf = [] {
            platform::FilePrompt prompt;
            // The filter follows the Windows pattern: a description and its wildcard parted by a
            // bar, with two bars at the end.
            prompt.filter = "Flash Movie (*.swf)|*.swf||";
            prompt.defaultExt = "swf";
            return platform::GetHost().PromptOpenFile(prompt);
        };
        dialog.exec();
    }

    void RewritePage(editor::AddMovieToPage& model, editor::PlayShell& shell) override {
        AddMovieToPageDialog dialog(model, shell, m_owner);
        dialog.onHelp = editor::HelpTopicShower(m_controller.helpWindows);
        // The dialog's result is dropped, so the caller learns the outcome only from the model and
        // the shell it passed in.
        dialog.exec();
    }

    int WebInterfaces(editor::WebInterfacesModel& model) override {
        WebInterfacesDialog dialog(model, &Group().pageServer, m_owner);
        dialog.onHelp = editor::HelpTopicShower(m_controller.helpWindows);
        // Every result but kWebInterfaceAdd is turned into 2: a window simply closed gives Qt's
        // Rejected, which is 0, and the caller receives 2.
        return dialog.exec() == editor::kWebInterfaceAdd ? editor::kWebInterfaceAdd : 2;
    }

    std::optional<editor::MovieSizeChoice> MovieSize(const editor::MovieSizeChoice& current) override {
        MovieSizeDialog dialog(current, m_owner);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Choice();
    }

    std::optional<int> MovieSpeed(int rate) override {
        MovieSpeedDialog dialog(rate, m_owner);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Rate();
    }

    std::optional<std::string> PlayDirectory(const std::string& folder) override {
        PlayDirectoryDialog dialog(folder, m_owner);
        // The dialog passes in the folder to start from, and the host's own folder prompt does the
        // choosing.
        dialog.onChooseFolder = [](const std::string& start) {
            return platform::GetHost().PromptFolder({"Select Directory", start});
        };
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Folder();
    }

private:
    // Asked of the controller at each use, so no second pointer to the group has to be kept in
    // step.
    editor::PlayPageCommands& Group() { return m_controller.Commands().PlayPages(); }

    editor::EditorContext& m_controller;
    QWidget* m_owner;
};

// "As Frame Captures...": the method, then the capture through the page in its own window.
void InstallCaptureHosts(editor::EditorContext& controller, QWidget* owner) {
    editor::PlayPageCommands& group = controller.Commands().PlayPages();
    // The host keeps plain pointers to the group's page server and to `owner`. The shared pointer
    // stored in the group keeps the host itself alive after this function returns.
    auto captureHost = std::make_shared<WindowCaptureHost>(&group.pageServer, owner);
    captureHost->onHelp = [&controller](const std::string& topic) {
        editor::ShowHelpTopic(controller.helpWindows, topic);
    };
    group.captures.browser = captureHost;
    auto editorCapture = std::make_shared<DialogEditorCaptureHost>(owner);
    // While single stepping, the frame the stepper shows.
    editorCapture->currentKeyFrame = [&controller] {
        // The stepper is asked for at each call, because single stepping may begin or end between
        // two captures. With none active, the controller's current frame counts.
        const MovieStepper* stepper = controller.Preview().ActiveStepper();
        return stepper ? stepper->GetOrdinal() : controller.GetCurrentFrameIndex();
    };
    editorCapture->currentTween = [&controller] {
        const MovieStepper* stepper = controller.Preview().ActiveStepper();
        // Without a stepper the tween index is 0. This must test the same stepper as
        // currentKeyFrame, or the two numbers would describe different pictures.
        return stepper ? stepper->GetTweenIndex() : 0;
    };
    group.captures.editor = editorCapture;
    // The return type is spelled out because the two returns have different types, std::nullopt
    // and the method, from which a lambda cannot deduce one.
    group.captures.chooseMethod = [owner]() -> std::optional<editor::CaptureMethod> {
        CaptureMethodDialog dialog(owner);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Method();
    };
}

}  // namespace

void InstallPlayPageDialogs(editor::EditorContext& controller, QWidget* owner) {
    // No pointer is kept: the object is a child of `owner`, and Qt deletes it together with that
    // window.
    new PlayPageWindows(controller, owner);
    InstallCaptureHosts(controller, owner);
}

}  // namespace glim::ui
