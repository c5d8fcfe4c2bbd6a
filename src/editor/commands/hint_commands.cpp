#include "editor/commands/hint_commands.h"

#include "base/app/fun_app.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/help_pages.h"
#include "editor/state/help_windows.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/window_preview.h"

namespace glim::editor {

int HintCommands::TopicOf(int commandId) {
    switch (commandId) {
        case cmd::ID_WIZARD_SUGGESTIONS:
            return kTopicPositionAfterWizard;
        case cmd::ID_WIZARD_VIEW_SUGGESTIONS:
            return kTopicWizardViewHint;
        case cmd::ID_BUTTON_SUGGESTIONS:
            return kTopicButtonHint;
        case cmd::ID_CLIP_SUGGESTIONS:
            return kTopicMovieClipHint;
        default:
            return 0;
    }
}

// Posted commands without a menu item: their guards are tested when they run.
const CommandBinding<HintCommands> HintCommands::kCommands[] = {
    {cmd::ID_CLOSE_POPUP, &HintCommands::ClosePopup},           {cmd::ID_WIZARD_SUGGESTIONS, &HintCommands::ShowHint},
    {cmd::ID_WIZARD_VIEW_SUGGESTIONS, &HintCommands::ShowHint}, {cmd::ID_BUTTON_SUGGESTIONS, &HintCommands::ShowHint},
    {cmd::ID_CLIP_SUGGESTIONS, &HintCommands::ShowHint},
};

std::vector<int> HintCommands::Ids() const { return BoundIds(kCommands); }

bool HintCommands::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool HintCommands::ClosePopup(int) {
    // The select tool posts it after a move too, for the held palette button's pop-up.
    bool closed = CloseExtraPane();
    if (m_Frame.windowShell) {
        m_Frame.windowShell->ClosePopup();
        closed = true;
    }
    return closed;
}

bool HintCommands::ShowHint(int commandId) {
    const int topic = TopicOf(commandId);
    const CommandContext c(m_Frame);
    if (topic == 0 || c.Playing() || c.Busy()) return false;
    // A button's states are edited: only the button hint (asked for by Edit Button States) shows.
    if (commandId != cmd::ID_BUTTON_SUGGESTIONS && c.SymbolState()) return false;
    m_Frame.PrepareForCommand(0, 0);
    CloseExtraPane();
    OpenHintWindow(topic);
    return m_bShowExtraPane;
}

void HintCommands::OpenHintWindow(int topic) {
    if (m_Frame.Preview().IsPlaying() || m_bShowExtraPane || !m_Frame.helpWindows) return;
    // The flag first: the window may read it while it is made.
    m_bShowExtraPane = true;
    m_nHintTopic = topic;
    m_Frame.helpWindows->ShowHint(topic, HelpTopicText(topic));
}

bool HintCommands::CloseExtraPane() {
    if (!m_bShowExtraPane) return false;
    HintWindowGone();
    if (m_Frame.helpWindows) m_Frame.helpWindows->CloseHint();
    return true;
}

void HintCommands::HintWindowGone() {
    m_bShowExtraPane = false;
    m_nHintTopic = 0;
}

void HintCommands::SetDontShowAgain(bool ticked) { m_Frame.App().m_bDontAskSuggestions = ticked ? 1 : 0; }

}  // namespace glim::editor
