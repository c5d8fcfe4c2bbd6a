#include "editor/commands/tutorial_commands.h"

#include "editor/commands/command_groups.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/context/editor_context.h"
#include "editor/state/help_windows.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "model/movie/key_frame.h"

namespace glim::editor {

TutorialCommands::~TutorialCommands() = default;

const CommandBinding<TutorialCommands> TutorialCommands::kCommands[] = {
    {cmd::ID_HELP_INTERACTIVE_TUTORIAL, &TutorialCommands::Toggle},
    {cmd::ID_CLOSE_TUTORIAL, &TutorialCommands::Close},
};

std::vector<int> TutorialCommands::Ids() const { return BoundIds(kCommands); }

std::vector<int> TutorialCommands::CheckedIds() const { return {cmd::ID_HELP_INTERACTIVE_TUTORIAL}; }

bool TutorialCommands::IsEnabledCustom(int /*commandId*/) const {
    // Open, it closes wherever it is.
    const CommandContext c(m_Frame);
    return !c.Playing() && !c.Busy() && (m_pWizard || TextsHold());
}

std::optional<bool> TutorialCommands::IsChecked(int commandId) const {
    if (commandId != cmd::ID_HELP_INTERACTIVE_TUTORIAL) return std::nullopt;
    return m_bShowTutorial;
}

bool TutorialCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool TutorialCommands::Close(int) { return CloseTutorial(); }

bool TutorialCommands::Toggle(int) {
    const CommandContext c(m_Frame);
    if (c.Playing() || c.Busy() || c.SymbolState()) return false;
    m_Frame.PrepareForCommand(0, 0);
    // A second "Interactive Tutorial..." closes the open one.
    if (m_pWizard) return CloseTutorial();
    if (!TextsHold()) return false;
    OpenTutorial();
    return true;
}

void TutorialCommands::OpenTutorial() {
    m_bShowTutorial = true;
    m_pWizard = std::make_unique<GuideWizard>([this](int id) { PostToFrame(id); }, [this] { return Observe(); });
    if (m_Frame.helpWindows) m_Frame.helpWindows->ShowTutorialSheet(*m_pWizard);
    // The panes open now are the tutorial's to reopen; a preview meanwhile keeps its own memory.
    PreviewController& preview = m_Frame.Preview();
    const PreviewController::PaneMemory previews = preview.RememberedPanes();
    preview.CloseAllPaneWindows();
    m_Panes = preview.RememberedPanes();
    preview.RememberPanes(previews);
    if (m_Frame.helpWindows) m_Frame.helpWindows->FocusViewFromSheet();
}

bool TutorialCommands::CloseTutorial() {
    if (!m_pWizard) return false;
    m_bShowTutorial = false;
    // Taken out first, so that the window's going finds nothing left to forget.
    std::unique_ptr<GuideWizard> wizard = std::move(m_pWizard);
    if (m_Frame.helpWindows) m_Frame.helpWindows->DestroyTutorialSheet();
    wizard.reset();
    PreviewController& preview = m_Frame.Preview();
    const PreviewController::PaneMemory previews = preview.RememberedPanes();
    preview.RememberPanes(m_Panes);
    preview.RestorePaneWindows();
    preview.RememberPanes(previews);
    return true;
}

void TutorialCommands::SheetDestroyed() {
    m_bShowTutorial = false;
    m_pWizard.reset();
}

bool TutorialCommands::TextsHold() const {
    return m_Frame.App().m_nSkillLevel != app::kSkillWizards || m_Frame.Commands().Wizard().step == 2;
}

void TutorialCommands::AfterChange() {
    if (!m_pWizard) return;
    if (!TextsHold()) {
        // Opened before the level became the Wizards view (the first start's configure wizard
        // chose it after the getting-started question): the question waits for a wizard's
        // editing bars, where that view asks it.
        m_Frame.App().m_bDontAskGuideWizard = 0;
        CloseTutorial();
        return;
    }
    m_pWizard->StepMayHaveBeenDone();
}

GuideModel TutorialCommands::Observe() const {
    GuideModel m;
    m.keyFrames = m_Frame.KeyFrameCount();
    m.currentKeyFrame = m_Frame.GetCurrentFrameIndex();
    if (const CKeyFrame* frame = m_Frame.CurrentKeyFrame()) m.objects = frame->GetShapeCount();
    return m;
}

void TutorialCommands::PostToFrame(int commandId) {
    if (m_Frame.helpWindows)
        m_Frame.helpWindows->PostTutorialCommand(commandId);
    else
        m_Frame.PostCommand(commandId);
}

}  // namespace glim::editor
