#pragma once
// The component commands the properties panel posts for what its rows do not
// hold: "Scroll Bar Details" of the selected text fields, "Content" of the
// first selected scroll pane, the slides of a slide show, the items of a list
// box, the slider settings and the bevel of the selected components, the
// parameters passed to the selected imported SWF objects.

#include <optional>
#include <string>

#include "editor/commands/command_group.h"
#include "editor/components/component_settings.h"
#include "kinds/component/component_edit.h"
#include "kinds/text/text_field.h"

namespace glim {
class CContentPage;
class CShapeComponent;
class CShapeSlideShow;
}  // namespace glim

namespace glim::editor {

class ComponentDialogs;

class ComponentDialogCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's detail dialogs; without them the commands ask nothing and change nothing.
    ComponentDialogs* dialogs = nullptr;

    std::vector<int> Ids() const override;
    bool Execute(int commandId) override;

private:
    bool ExecuteOnTopSelected(int commandId);
    bool ExecuteSettings(int commandId);
    bool ExecuteSwfParameters(int commandId);
    bool ScrollBarDetails(int commandId);
    bool EditContent(int commandId);
    static const CommandBinding<ComponentDialogCommands> kCommands[];
};

}  // namespace glim::editor
