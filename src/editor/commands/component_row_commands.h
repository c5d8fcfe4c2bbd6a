#pragma once
// The interface component rows of the properties panel that post an id for
// what they hold: the three looks ("Has gradient style" and its twins), the
// colours (the colour is asked for first) and the choice rows (version,
// multipage content, scroll bars, multiple selection, orientation, border,
// border shadow, slide navigation, loop and sound timing). Each reaches every
// selected, visible component of the current key frame that has the property;
// the other kinds ignore it. The script row edits the topmost selected
// component's script.

#include <optional>

#include "editor/commands/command_group.h"
#include "editor/state/action_editors.h"
#include "geom/color.h"

namespace glim {
class CAction;
class CShapeComponent;
}  // namespace glim

namespace glim::editor {

// The component colour a colour row edits; null for other ids and for kinds without it.
ColorRef* ComponentColourOf(CShapeComponent& component, int commandId);

class ComponentRowCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's colour dialog and action editor; without them the rows change nothing.
    ActionEditors* editors = nullptr;

    std::vector<int> Ids() const override;
    cmd::EnableRule DefaultRule() const override { return {cmd::EnableGuard::NotPlaying, cmd::EnableNeed::KeyFrame}; }
    bool Execute(int commandId) override;
    // Adds, edits or removes the script of one component (the selection's or a Movie Overview row's).
    bool EditScriptOf(CShapeComponent& component);

private:
    // One row of the panel: its id (or run of colours), the member that runs it and, for a look or
    // a choice, the value it sets, how it sets it and whether the view is drawn anew.
    struct Row;
    static const Row kRows[];
    bool SetValue(const Row& row, int commandId);
    bool SetColour(const Row& row, int commandId);
    bool EditScript(const Row& row, int commandId);
    // The id inside the colour run that no row sends: it does nothing.
    bool Refuse(const Row& row, int commandId);
};

}  // namespace glim::editor
