#pragma once
// "Help/Interactive Tutorial..." (33220) and the tutorial's close command (953): the main frame
// opens the guide wizard as a modeless sheet, puts its pane windows away while it shows, and
// brings them back when the tutorial closes. The sheet's window is the toolkit's, behind hooks.

#include <memory>

#include "editor/commands/command_group.h"
#include "editor/dialogs/guide_wizard.h"
#include "editor/playback/preview_playback.h"

namespace glim::editor {

class TutorialCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;
    ~TutorialCommands() override;

    // The sheet's window is one of the controller's help windows, which runs the sheet's commands;
    // without them the controller's queue runs them.

    // The tutorial is open (the menu item's check mark).
    bool IsOpen() const { return m_bShowTutorial; }
    // The open tutorial's wizard; null when none.
    GuideWizard* Wizard() const { return m_pWizard.get(); }
    // The sheet's window went by another road than the close command (the main window closing):
    // the frame forgets it and reopens nothing.
    void SheetDestroyed();
    // The pages tell of the left tool bar and the navigation bar: they hold at every level but
    // the Wizards view, and there while a wizard's editing bars show.
    bool TextsHold() const;
    // A command ran or the movie changed: a tutorial whose texts no longer hold closes (the
    // Wizards view offers it again with its editing bars), and a page waiting for its step
    // moves on once the movie shows the step done.
    void AfterChange();

    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    bool IsEnabledCustom(int commandId) const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

private:
    void OpenTutorial();
    bool CloseTutorial();
    void PostToFrame(int commandId);
    GuideModel Observe() const;

    std::unique_ptr<GuideWizard> m_pWizard;
    bool m_bShowTutorial = false;
    // The pane windows open when the tutorial opened, kept apart from a preview's.
    PreviewController::PaneMemory m_Panes{};
    bool Toggle(int commandId);
    bool Close(int commandId);
    static const CommandBinding<TutorialCommands> kCommands[];
};

}  // namespace glim::editor
