/*
 * Opens the preloader and default tweens dialogs by passing the window's hooks to PreloaderCommand
 * and DefaultTweensCommand. Execute needs a document and returns false without one, or for an id
 * it does not know.
 */
#include "editor/frame/publish_dialog_commands.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/movie_defaults.h"
#include "editor/commands/preloader_dialog.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"

namespace glim::editor {

std::optional<bool> PublishDialogCommands::IsEnabled(int commandId) const {
    if (commandId != ID_MOVIE_PRELOADER && commandId != ID_DEFAULT_TWEENS) return std::nullopt;
    if (!m_Frame.Document()) return false;
    const CommandContext c(m_Frame);
    if (commandId == ID_DEFAULT_TWEENS) return c.EditGuard();
    return !c.Playing() && c.MainMovie() && !m_Frame.IsBonesState();
}

std::optional<bool> PublishDialogCommands::IsChecked(int commandId) const {
    // Only the preloader command has a check mark, set while the document holds a preloader.
    if (commandId != ID_MOVIE_PRELOADER) return std::nullopt;
    const CFunDoc* doc = m_Frame.Document();
    return doc && doc->GetPreloader() != nullptr;
}

bool PublishDialogCommands::Execute(int commandId) {
    CFunDoc* doc = m_Frame.Document();
    if (!doc) return false;
    // The preparation is passed as a callback, so PreloaderCommand decides when it runs. A missing
    // onModal hook counts as no modal dialog.
    if (commandId == ID_MOVIE_PRELOADER)
        return PreloaderCommand(
            *doc, onModal && onModal(), [this] { m_Frame.PrepareForCommand(1, 1); }, onPreloaderDialog);
    if (commandId == ID_DEFAULT_TWEENS) {
        m_Frame.PrepareForCommand(1, 0);
        return DefaultTweensCommand(*doc, m_Frame.App(), onDefaultTweensDialog,
                                    [] { platform::GetHost().RefreshPanes(platform::REFRESH_TOOLBARS); });
    }
    return false;
}

}  // namespace glim::editor
