#pragma once
// Movie/Preloader..., Frames/Default Tweens... and Frame Duration (Tweens or Sec): the commands that
// open the preloader's, the default tween count's and the key frame's tween settings dialogs,
// reached from the main window's dispatch.

#include <functional>
#include <optional>
#include <utility>

#include "editor/commands/command_group.h"
#include "editor/dialogs/tween_settings.h"
#include "editor/state/preloader_tween_dialogs.h"

namespace glim {
class CFunDoc;
class CKeyFrame;
}  // namespace glim

namespace glim::editor {

class PublishDialogCommands : public CommandGroup, private TweenSettingsButtons {
public:
    using CommandGroup::CommandGroup;

    // The window's dialogs; without them those commands open nothing.
    PreloaderTweenDialogs* dialogs = nullptr;

    // The key frame's tween settings dialog on `keyFrame`'s count and unit ("Default Settings..."
    // reaching the defaults' twin): the confirmed count and unit, nothing on Cancel or without a
    // window.
    std::optional<std::pair<int, int>> AskTweens(const CKeyFrame& keyFrame);
    // The tween settings dialog on the current key frame; on OK the key frame, and with
    // `markedToo` every other marked key frame of the current scene, take its count and unit.
    // False when nothing was stored.
    bool EditFrameDuration(bool markedToo);

    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;

    // The dialogs' runners for the commands that take them as functions; empty without dialogs.
    std::function<void(CFunDoc&)> PreloaderRunner() const;
    TweenDialogRunner TweenSettingsRunner() const;
    // Gives the drawing view the focus back, when the window gave its dialogs.
    void FocusView() const;

private:
    bool FrameDuration(int commandId);
    bool Preloader(int commandId);
    bool DefaultTweens(int commandId);
    static const CommandBinding<PublishDialogCommands> kCommands[];
    // The key frame dialog's help page, and "Default Settings..." on the current document.
    void ShowTweenHelp(const std::string& topic) override;
    void EditTweenDefaults() override;
};

}  // namespace glim::editor
