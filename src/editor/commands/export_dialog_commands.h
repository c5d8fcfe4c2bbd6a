#pragma once
// The document's dialog commands the main window routes by id: Movie/SWF File Statistics...,
// File/Export Settings..., Options/Onion Skinning..., the two Increase Movie Length commands and
// the navigation bar's Select Scene button and Views/Actions and Sounds Overview... The dialogs are
// the window's, behind its interfaces.

#include <optional>
#include <string>
#include <vector>

#include "editor/commands/command_group.h"
#include "editor/dialogs/export_dialogs.h"
#include "editor/state/export_windows.h"
#include "editor/table/command_ids.h"

namespace glim::editor {
class ActionsSoundsOverview;
}

namespace glim::editor {

inline constexpr const char* kOnionSkinningCaption = "Onion Skinning Properties";
inline constexpr const char* kNumberOfFramesCaption = "Number of Frames";

// What the onion-skinning dialog edits: the switch and the frames shown before and after.
struct OnionSkinValues {
    bool on = false;
    int before = 4;
    int after = 4;
};

// A line of the Select Scene pop-up (its command and text).
struct ScenePopupItem {
    int id;
    const char* text;
};
// "Change Scene...", "Add Scene...", "Rename Scene...", "Scenes...".
const std::vector<ScenePopupItem>& SelectScenePopup();

class ExportDialogCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's dialogs; without them those commands open nothing and change nothing.
    ExportWindows* dialogs = nullptr;
    // The small dialogs of "Export Settings".
    ExportSettingsDialogs exportSettingsDialogs;

    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;

private:
    bool ShowStatistics(int commandId);
    bool EditOnionSkinning(int commandId);
    bool IncreaseMovieLength(int commandId);
    bool ExportSettings(int commandId);
    bool ShowActionsSoundsOverview(int commandId);
    bool SelectScene(int commandId);
    static const CommandBinding<ExportDialogCommands> kCommands[];
};

}  // namespace glim::editor
