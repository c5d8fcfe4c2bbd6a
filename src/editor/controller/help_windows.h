#pragma once
// The Help menu's windows: About, Tip of the Day, the hints that pop up beside the view and the
// Interactive Tutorial's sheet. The main window implements every function; a test gives a fake.
// Without a window none shows.

#include <string>

namespace glim::editor {

class GuideWizard;

class HelpWindows {
public:
    virtual ~HelpWindows() = default;

    // The About box, until closed.
    virtual void About() = 0;
    // Tip of the Day, until closed.
    virtual void TipOfTheDay() = 0;
    // A modeless hint showing the topic's text (none is shown: a shown one was closed first); the
    // keyboard focus goes back to the view.
    virtual void ShowHint(int topic, const std::string& topicText) = 0;
    // Destroys the shown hint.
    virtual void CloseHint() = 0;
    // The tutorial's modeless sheet at the wizard's page.
    virtual void ShowTutorialSheet(GuideWizard& wizard) = 0;
    // Destroys the sheet's window; the wizard goes right after it.
    virtual void DestroyTutorialSheet() = 0;
};

}  // namespace glim::editor
