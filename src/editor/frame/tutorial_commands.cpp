/*
 * Opens and closes the interactive tutorial, a GuideWizard owned here and shown through the
 * window's hooks. Opening closes the panes and keeps their memory in m_Panes; closing reopens them
 * from it. Both borrow the preview controller's pane memory for this and put its previous contents
 * back afterwards.
 */
#include "editor/frame/tutorial_commands.h"

#include "editor/commands/command_ids.h"
#include "editor/frame/command_groups.h"
#include "editor/frame/frame_controller.h"

namespace glim::editor {

TutorialCommands::~TutorialCommands() = default;

std::optional<bool> TutorialCommands::IsEnabled(int commandId) const {
    const CommandContext c(m_Frame);
    switch (commandId) {
        case cmd::ID_HELP_INTERACTIVE_TUTORIAL:
            return !c.Playing() && !c.Busy();
        case kCloseTutorialCommand:
            // Closing stays enabled during playback or while the window is busy, unlike opening.
            return true;
        default:
            return std::nullopt;
    }
}

std::optional<bool> TutorialCommands::IsChecked(int commandId) const {
    if (commandId != cmd::ID_HELP_INTERACTIVE_TUTORIAL) return std::nullopt;
    return m_bShowTutorial;
}

bool TutorialCommands::Execute(int commandId) {
    if (commandId == kCloseTutorialCommand) return CloseTutorial();
    if (commandId != cmd::ID_HELP_INTERACTIVE_TUTORIAL) return false;
    const CommandContext c(m_Frame);
    // Checked before the toggle, so in these states the menu command neither opens nor closes the
    // tutorial.
    if (c.Playing() || c.Busy() || c.SymbolState()) return false;
    m_Frame.PrepareForCommand(0, 0);
    // A second "Interactive Tutorial..." closes the open one.
    if (m_pWizard) return CloseTutorial();
    OpenTutorial();
    return true;
}

void TutorialCommands::OpenTutorial() {
    m_bShowTutorial = true;
    m_pWizard = std::make_unique<GuideWizard>([this](int id) { PostToFrame(id); });
    if (onShowSheet) onShowSheet(*m_pWizard);
    // The panes open now are the tutorial's to reopen; a preview meanwhile keeps its own memory.
    PreviewController& preview = m_Frame.Preview();
    // Saved first because CloseAllPaneWindows records the panes it closes in the same memory,
    // which m_Panes then copies.
    const PreviewController::PaneMemory previews = preview.RememberedPanes();
    preview.CloseAllPaneWindows();
    m_Panes = preview.RememberedPanes();
    preview.RememberPanes(previews);
    if (onFocusView) onFocusView();
}

bool TutorialCommands::CloseTutorial() {
    if (!m_pWizard) return false;
    m_bShowTutorial = false;
    // Taken out first, so that the window's going finds nothing left to forget.
    std::unique_ptr<GuideWizard> wizard = std::move(m_pWizard);
    // The local pointer keeps the wizard alive until the sheet that was given a reference to it
    // has been told to go.
    if (onDestroySheet) onDestroySheet();
    wizard.reset();
    PreviewController& preview = m_Frame.Preview();
    const PreviewController::PaneMemory previews = preview.RememberedPanes();
    preview.RememberPanes(m_Panes);
    preview.RestorePaneWindows();
    preview.RememberPanes(previews);
    return true;
}

// Resetting an empty m_pWizard does nothing, so this can run while CloseTutorial is destroying the
// sheet.
void TutorialCommands::SheetDestroyed() {
    m_bShowTutorial = false;
    m_pWizard.reset();
}

void TutorialCommands::PostToFrame(int commandId) {
    if (onPostCommand)
        onPostCommand(commandId);
    else
        m_Frame.PostCommand(commandId);
}

}  // namespace glim::editor
