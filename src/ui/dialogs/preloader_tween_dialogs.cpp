/*
 * Answers the editor commands' requests for dialogs by running each one modally on the stack and
 * handing its outcome back to the caller. One object, bound to the publish dialog commands at
 * installation, does this for as long as its owner window lives. It holds the controller by
 * reference and takes the help windows, application and page server from it on request, so the
 * controller must still exist whenever a command asks.
 */
#include "ui/dialogs/preloader_tween_dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QWidget>

#include "base/app/fun_app.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/tween_settings.h"
#include "editor/state/help_windows.h"
#include "editor/state/preloader_tween_dialogs.h"
#include "editor/tools/play_page_commands.h"
#include "ui/dialogs/bound_windows.h"
#include "ui/dialogs/colour_swatch.h"
#include "ui/dialogs/gradient_dialog.h"
#include "ui/dialogs/movie_settings_dialogs.h"
#include "ui/dialogs/preloader_dialog.h"

namespace glim::ui {

namespace {

// Lives as a child of the window it opens its dialogs over; the commands lose it with the window.
class PreloaderTweenWindows final : public BoundWindows<editor::PreloaderTweenDialogs> {
public:
    PreloaderTweenWindows(editor::EditorContext& controller, QWidget* owner, std::function<void()> focusView)
        : BoundWindows(owner, {&controller.Commands().PublishDialogs().dialogs}),
          m_controller(controller),
          m_owner(owner),
          m_focusView(std::move(focusView)) {}

    void Preloader(CFunDoc& doc) override {
        editor::PreloaderDialogHost host;
        host.chooseColour = ChooseOpaqueColourWithDialog;
        host.chooseGradient = [this](const std::vector<editor::PreloaderGradientBand>& bands) {
            return ChooseGradientWithDialog(bands, m_owner);
        };
        host.showHelp = editor::HelpTopicShower(m_controller.helpWindows);
        // The host is copied into the dialog, which sets the browser and list editor hooks on its
        // own copy and leaves the three set here as they are.
        PreloaderDialog dialog(doc, &m_controller.App(), host, &m_controller.Commands().PlayPages().pageServer,
                               m_owner);
        dialog.exec();
    }

    std::optional<int> DefaultTweens(int tweens) override {
        DefaultTweensDialog dialog(tweens, m_owner);
        // Cancel and the close box both give nullopt, which keeps a refusal distinct from every
        // number, 0 included.
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.Tweens();
    }

    // Over the modal dialog that asked, when one did ("Default Settings..." opens the twin over
    // the first).
    bool TweenSettings(editor::TweenSettingsModel& model) override {
        TweenSettingsDialog dialog(model,
                                   QApplication::activeModalWidget() ? QApplication::activeModalWidget() : m_owner);
        return dialog.exec() == QDialog::Accepted;
    }

    void FocusView() override {
        // An empty function is allowed and makes this do nothing; calling it unchecked would throw
        // std::bad_function_call.
        if (m_focusView) m_focusView();
    }

private:
    editor::EditorContext& m_controller;
    QWidget* m_owner;
    std::function<void()> m_focusView;
};

}  // namespace

void InstallPreloaderTweenDialogs(editor::EditorContext& controller, QWidget* owner, std::function<void()> focusView) {
    // The pointer is not kept, because the object belongs to the owner as its Qt child and is
    // deleted with it.
    new PreloaderTweenWindows(controller, owner, std::move(focusView));
}

}  // namespace glim::ui
