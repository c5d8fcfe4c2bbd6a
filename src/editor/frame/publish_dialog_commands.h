#pragma once
// Movie/Preloader... and Frames/Default Tweens...: the commands that open the preloader's and the
// default tween count's dialogs, reached from the main window's dispatch.

#include <functional>
#include <optional>

#include "editor/frame/command_group.h"

namespace glim {
class CFunDoc;
}

namespace glim::editor {

class PublishDialogCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's side: the "Preloader" dialog run modally over the document, and the "Default
    // Tweens" dialog (the count, or nothing on Cancel).
    std::function<void(CFunDoc&)> onPreloaderDialog;
    std::function<std::optional<int>(int)> onDefaultTweensDialog;
    // Whether the window shows a modal dialog of its own.
    std::function<bool()> onModal;

    std::optional<bool> IsEnabled(int commandId) const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;
};

}  // namespace glim::editor
