#pragma once
// The Wizards level's wizard bar: the user picks a wizard, runs it (step 1),
// edits the result (step 2) and publishes it into a web page (step 3). The
// window keeps the choice and the step and drives the wizard dialogs.

#include <functional>
#include <optional>

#include "editor/commands/command_group.h"

namespace glim::editor {

// What the Banner's Movie Settings dialog and the slide-show sheet edit.
struct MovieFrameValues {
    unsigned width = 550;
    unsigned height = 300;
    unsigned background = 0xFFFFFF;
};

// The dialogs step 1 runs. The main window implements every function; a test gives a fake.
class WizardDialogs {
public:
    virtual ~WizardDialogs() = default;

    // The Banner's Movie Settings and the slide-show sheet: values on OK, nothing on Cancel.
    virtual std::optional<MovieFrameValues> MovieSettings(const MovieFrameValues& start) = 0;
    virtual std::optional<MovieFrameValues> SlideShowWizard(const MovieFrameValues& start) = 0;
    // The text and image effect wizards add to the movie themselves; true on OK.
    virtual bool TextEffectsWizard() = 0;
    virtual bool ImageEffectsWizard() = 0;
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

    // The window's wizard dialogs; without them step 1 runs nothing.
    WizardDialogs* dialogs = nullptr;

    std::vector<int> Ids() const override;
    cmd::EnableRule DefaultRule() const override { return {cmd::EnableGuard::None, cmd::EnableNeed::Nothing}; }
    bool Execute(int commandId) override;

    // Back to no step (the document's web-page commands call it).
    void ResetWizardStep();

private:
    bool Choose(int commandId);
    bool RunStep1(int commandId);
    bool RunStep2(int commandId);
    bool RunStep3(int commandId);
    bool StepGuard() const;
    void ApplyMovieValues(const MovieFrameValues& values);
    static const CommandBinding<WizardLauncher> kCommands[];
};

}  // namespace glim::editor
