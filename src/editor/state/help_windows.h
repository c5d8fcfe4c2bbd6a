#pragma once
// The Help menu's windows: About, Tip of the Day, the hints that pop up beside the view and the
// Interactive Tutorial's sheet, and the help page of a topic that dialogs' help buttons open. The
// main window implements every function; a test gives a fake. Without a window none shows.

#include <functional>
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
    // A command of the sheet's pages, which the window runs once the page has changed (posted).
    virtual void PostTutorialCommand(int commandId) = 0;
    // The drawing view takes the keyboard focus back from the sheet just opened.
    virtual void FocusViewFromSheet() = 0;
    // The help page of a topic, until closed.
    virtual void ShowHelpTopic(const std::string& topic) = 0;
};

// The topic's help page through the window's help windows; nothing without them.
inline void ShowHelpTopic(HelpWindows* windows, const std::string& topic) {
    if (windows) windows->ShowHelpTopic(topic);
}

// The same for a dialog's help button, which a dialog shows only when it has the function: empty
// without the help windows.
inline std::function<void(const std::string&)> HelpTopicShower(HelpWindows* windows) {
    if (!windows) return {};
    return [windows](const std::string& topic) { windows->ShowHelpTopic(topic); };
}

}  // namespace glim::editor
