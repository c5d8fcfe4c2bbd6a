/*
 * Leads the user through the wizard bar's three steps, with choice and step as the state they
 * share. Choosing a wizard runs step 1 directly; a step 1 that succeeds posts the command for step
 * 2 to the host instead of calling it, and step 3 posts the web page command. StepGuard stands at
 * the head of each step, since the buttons themselves are not disabled.
 */
#include "editor/commands/wizard_launcher.h"

#include "base/app/fun_app.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/help_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/context/editor_context.h"
#include "editor/state/main_window_shell.h"
#include "editor/state/stage_view.h"
#include "editor/table/command_ids.h"

namespace glim::editor {

namespace {

inline constexpr const char* kGettingStarted =
    "Would you like some help in getting started? It will take just a few minutes of your time.";

void Post(int id) { platform::GetHost().PostCommand(id); }

}  // namespace

// The bar's step buttons stay enabled; their handlers check the state.
const CommandBinding<WizardLauncher> WizardLauncher::kCommands[] = {
    {cmd::ID_WIZARD_CHOICE, &WizardLauncher::Choose},
    {cmd::ID_WIZARD_STEP_RUN, &WizardLauncher::RunStep1},
    {cmd::ID_WIZARD_STEP_EDIT, &WizardLauncher::RunStep2},
    {cmd::ID_WIZARD_STEP_PUBLISH, &WizardLauncher::RunStep3},
};

std::vector<int> WizardLauncher::Ids() const { return BoundIds(kCommands); }

bool WizardLauncher::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

bool WizardLauncher::Choose(int commandId) {
    const int selected = m_Frame.windowShell ? m_Frame.windowShell->WizardSelection() : 0;
    // The range test relies on the WizardChoice values being consecutive. A selection of -1 or 5
    // becomes kNoWizard, as does a missing window shell.
    choice = selected >= kNoWizard && selected <= kSlideShowWizard ? selected : kNoWizard;
    // The choice is stored before step 1 checks the state, so it is kept even when that step is
    // refused.
    if (choice != kNoWizard) return RunStep1(commandId);
    if (wizardsBar) {
        step = 0;
        if (m_Frame.windowShell) m_Frame.windowShell->ShowWizardTitle();
    }
    return true;
}

// Also guarantees a document, which lets the steps dereference Document() without a test of their
// own.
bool WizardLauncher::StepGuard() const {
    const CommandContext c(m_Frame);
    return !c.Playing() && !c.SymbolState() && !c.Busy() && choice != kNoWizard && wizardsBar && m_Frame.Document();
}

void WizardLauncher::ResetWizardStep() {
    if (!wizardsBar) return;
    step = 0;
    // The bar's step indicator follows.
    platform::GetHost().RefreshPanes(platform::REFRESH_TOOLBARS);
}

// Needs an open document, which RunStep1 has checked through StepGuard. The size goes to the
// document and to the application's own fields alike, and the stage is centred again at the
// present zoom because its size may have changed.
void WizardLauncher::ApplyMovieValues(const MovieFrameValues& v) {
    CFunDoc& doc = *m_Frame.Document();
    doc.m_Settings.m_nMovieWidth = v.width;
    doc.m_Settings.m_nMovieHeight = v.height;
    doc.m_Settings.m_clrBackground = v.background;
    doc.SetModifiedFlag(true);
    m_Frame.App().m_nMovieWidth = static_cast<int>(v.width);
    m_Frame.App().m_nMovieHeight = static_cast<int>(v.height);
    m_Frame.Stage().CenterStage(m_Frame.Stage().Zoom());
    m_Frame.InvalidateView();
}

bool WizardLauncher::RunStep1(int) {
    if (!StepGuard()) return false;
    // Set before any dialog opens, so a cancelled wizard leaves the bar at step 1.
    step = 1;
    if (m_Frame.windowShell) m_Frame.windowShell->ShowWizardTitle();
    CFunDoc& doc = *m_Frame.Document();
    const MovieFrameValues current{doc.m_Settings.m_nMovieWidth, doc.m_Settings.m_nMovieHeight,
                                   doc.m_Settings.m_clrBackground};
    switch (choice) {
        case kBannerWizard: {
            const std::optional<MovieFrameValues> chosen = dialogs ? dialogs->MovieSettings(current) : std::nullopt;
            if (!chosen) return false;
            // Pressing OK without a change must not mark the document as modified, but it still
            // leads on to step 2.
            if (chosen->width != current.width || chosen->height != current.height ||
                chosen->background != current.background)
                ApplyMovieValues(*chosen);
            Post(cmd::ID_WIZARD_STEP_EDIT);
            return true;
        }
        case kTextEffectWizard:
        case kImageEffectWizard: {
            if (!dialogs) return false;
            // A cancelled wizard has taken back its own shape.
            if (!(choice == kTextEffectWizard ? dialogs->TextEffectsWizard() : dialogs->ImageEffectsWizard()))
                return false;
            // The step 2 command is posted last, after the scope command and the optional
            // suggestions.
            Post(cmd::ID_SCOPE_TO_LAST);
            platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
            if (!m_Frame.App().m_bDontAskSuggestions) Post(cmd::ID_WIZARD_SUGGESTIONS);
            Post(cmd::ID_WIZARD_STEP_EDIT);
            return true;
        }
        case kSlideShowWizard: {
            // Whatever the wizard ended with, its size and background go to the document (nothing
            // without a wizard to run).
            const std::optional<MovieFrameValues> chosen = dialogs ? dialogs->SlideShowWizard(current) : std::nullopt;
            if (!chosen) return false;
            // Unlike the banner case there is no comparison: the document is marked as modified
            // even when the values equal the current ones.
            ApplyMovieValues(*chosen);
            platform::GetHost().RefreshPanes(platform::REFRESH_ALL);
            Post(cmd::ID_WIZARD_STEP_EDIT);
            return true;
        }
        // StepGuard has already refused kNoWizard; this catches a value outside the enum, as
        // choice is a public int.
        default:
            return false;
    }
}

bool WizardLauncher::RunStep2(int) {
    if (!StepGuard()) return false;
    step = 2;
    if (m_Frame.windowShell) m_Frame.windowShell->ShowEditingBars();
    app::CFunApp& app = m_Frame.App();
    if (choice == kBannerWizard && !app.m_bDontAskGuideWizard) {
        if (platform::GetHost().Question(kGettingStarted) == platform::IDYES) Post(app::ID_HELP_INTERACTIVE_TUTORIAL);
        // Set after either answer, so a "no" also ends the question for later runs.
        app.m_bDontAskGuideWizard = 1;
    }
    return true;
}

// Publishing does not depend on the earlier steps having run; a chosen wizard and a passing guard
// are enough.
bool WizardLauncher::RunStep3(int) {
    if (!StepGuard()) return false;
    step = 3;
    if (m_Frame.windowShell) m_Frame.windowShell->ShowWizardTitle();
    Post(cmd::ID_ADD_TO_WEB_PAGE_WIZARD);
    return true;
}

}  // namespace glim::editor
