#pragma once
// The hint window: a small page of advice the main window shows after an action a beginner may
// not understand (the wizards, the Wizards view, a new button or movie clip). One hint at a
// time; the next replaces it. The asking code posts the show command only while hints are
// wanted, so the hint opens once the action has finished. The window itself is the shell's.

#include <functional>
#include <string>

#include "editor/commands/command_group.h"
#include "editor/table/command_ids.h"

namespace glim::editor {

class HintCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The topic each show command opens; 0 for any other id.
    static int TopicOf(int commandId);

    // Whether a hint window is shown, and the topic it shows (0 while none is).
    bool IsHintShown() const { return m_bShowExtraPane; }
    int HintTopic() const { return m_nHintTopic; }

    // Opens the hint of a topic: nothing while playing or while a hint is shown.
    void OpenHintWindow(int topic);
    // Closes the shown hint (command 1015); nothing when none is.
    bool CloseExtraPane();
    // The shell's window went by other means (the main window closing): forget it.
    void HintWindowGone();
    // The hint's "Don't show again" box: ticked turns every hint off at once, for good (the
    // setting is saved with the others); unticked again before closing, they stay on.
    void SetDontShowAgain(bool ticked);

    std::vector<int> Ids() const override;
    cmd::EnableRule DefaultRule() const override { return {cmd::EnableGuard::None, cmd::EnableNeed::Nothing}; }
    bool Execute(int commandId) override;

private:
    bool ShowHint(int commandId);
    bool ClosePopup(int commandId);
    static const CommandBinding<HintCommands> kCommands[];

    bool m_bShowExtraPane = false;
    int m_nHintTopic = 0;
};

}  // namespace glim::editor
