#pragma once
// The main window's side of the Object Properties panel: Ctrl+F3 opens or closes it, the close
// box closes it, and the panel manager gathers from the window's current key frame. Rows post
// their commands to the window with the value they committed.

#include "editor/commands/command_group.h"
#include "editor/properties/properties_manager.h"

namespace glim::editor {

class PropertiesCommands : public CommandGroup {
public:
    explicit PropertiesCommands(EditorContext& frame);

    props::PropertiesManager& Manager() { return m_Manager; }
    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

    // The record of the current selection, as the panel shows it.
    props::PropertyState GatherState() const;
    props::PanelContext Context() const;

private:
    bool Toggle(int commandId);
    bool Close(int commandId);
    static const CommandBinding<PropertiesCommands> kCommands[];
    props::PropertiesManager m_Manager;
};

}  // namespace glim::editor
