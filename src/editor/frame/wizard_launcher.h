#pragma once
// The Wizards level's wizard bar: the user picks a wizard, runs it (step 1),
// edits the result (step 2) and publishes it into a web page (step 3). The
// window keeps the choice and the step and drives the wizard dialogs.

#include <functional>
#include <optional>

#include "editor/frame/command_group.h"

namespace glim::editor {

// What the Banner's Movie Settings dialog and the slide-show sheet edit.
struct MovieFrameValues {
    unsigned width = 550;
    unsigned height = 300;
    unsigned background = 0xFFFFFF;
};

enum WizardChoice {
    kNoWizard = 0,
    kBannerWizard = 1,
    kTextEffectWizard = 2,
    kImageEffectWizard = 3,
    kSlideShowWizard = 4
};

class WizardLauncher : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // Set while the Wizards level shows its bar.
    bool wizardsBar = false;
    int choice = kNoWizard;
    int step = 0;

    // The combo box's selection.
    std::function<int()> onComboSelection;
    // The bars: the wizard title over a hidden palette, or the editing bars back.
    std::function<void()> onShowWizardTitle;
    std::function<void()> onShowEditingBars;
    // The dialogs: values on OK, nothing on Cancel (or while unset).
    std::function<std::optional<MovieFrameValues>(const MovieFrameValues& start)> onMovieSettings;
    std::function<std::optional<MovieFrameValues>(const MovieFrameValues& start)> onSlideShowWizard;
    // The text and image effect wizards add to the movie themselves; true on OK.
    std::function<bool()> onTextEffectsWizard;
    std::function<bool()> onImageEffectsWizard;

    bool Handles(int commandId) const override;
    cmd::EnableRule DefaultRule() const override { return {cmd::EnableGuard::None, cmd::EnableNeed::Nothing}; }
    bool Execute(int commandId) override;

    // Back to no step (the document's web-page commands call it).
    void ResetWizardStep();

private:
    bool RunStep1();
    bool RunStep2();
    bool RunStep3();
    bool StepGuard() const;
    void ApplyMovieValues(const MovieFrameValues& values);
};

}  // namespace glim::editor
