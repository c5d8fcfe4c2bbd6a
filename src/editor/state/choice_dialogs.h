#pragma once
// The scene name and rename boxes, the Scenes chooser and Preferences. The main window
// implements every function; a test gives a fake. Without a window each is cancelled.

#include <optional>
#include <string>
#include <vector>

namespace glim::editor {

struct PreferencesDraft;

class ChoiceDialogs {
public:
    virtual ~ChoiceDialogs() = default;

    // A one-line name under `caption`, opened with `initial` (Add Scene, Rename Scene, the
    // Movie Overview's renames): the typed name; nothing on Cancel.
    virtual std::optional<std::string> AskText(const std::string& caption, const std::string& initial) = 0;
    // The Scenes dialog over the scenes' names: the chosen scene's index; nothing on Cancel.
    virtual std::optional<int> ChooseScene(const std::vector<std::string>& names, int current) = 0;
    // File/Preferences on a copy of the settings: true on OK.
    virtual bool Preferences(PreferencesDraft& draft) = 0;
};

}  // namespace glim::editor
