#pragma once
// The Object Properties rows that open a small settings dialog: the leading of
// dynamic text fields, the text/html settings of content panes and the
// morphing hint of shapes. Each reads the values of the current key frame's
// top selected shape, asks its dialog, and on OK gives the answer to every
// selected shape of the key frame. Without the window's dialogs nothing is
// asked and nothing changes.

#include <optional>

#include "editor/commands/command_group.h"
#include "editor/commands/property_row_windows.h"
#include "editor/dialogs/text_settings_dialogs.h"

namespace glim {
class CShapeParent;
}

namespace glim::editor {

class PropertyDialogCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's dialogs.
    PropertyRowWindows* dialogs = nullptr;

    std::vector<int> Ids() const override;
    cmd::EnableRule DefaultRule() const override { return {cmd::EnableGuard::NotPlaying, cmd::EnableNeed::KeyFrame}; }
    bool Execute(int commandId) override;
    void ListHooks(const HookList& list) const override;

private:
    bool EditLeading(int commandId);
    bool EditTextHtml(int commandId);
    bool EditMorphingHint(int commandId);
    // Modified, the view repainted when `repaint`, the properties panel refreshed.
    void Changed(bool repaint);
    // The topmost selected shape's parent in the current key frame; null without one.
    CShapeParent* TopmostSelected() const;
    static const CommandBinding<PropertyDialogCommands> kCommands[];
};

}  // namespace glim::editor
