#pragma once
// The action editors and small launchers of the action commands: a component's script and colour,
// Frame Actions and Sound, Actions and Sounds Overview, Navigation Overview, the Simple Task
// Assistant and Select Which Shape. The main window implements every function; a test gives a fake.

#include <optional>

#include "geom/color.h"

namespace glim {
class CAction;
class CKeyFrame;
class CShapeParent;
}  // namespace glim

namespace glim::editor {

class ActionsSoundsOverview;

class ActionEditors {
public:
    virtual ~ActionEditors() = default;

    // The action editor (a new action is marked changed from the start): true on OK.
    virtual bool EditAction(CAction& action, bool isNew) = 0;
    // The colour dialog, opened on the current colour: the colour chosen, nothing on Cancel.
    virtual std::optional<ColorRef> ChooseColour(ColorRef current) = 0;
    // The frame's "Actions and Sounds" (`script` opens it on its script page): true when it
    // changed the frame.
    virtual bool FrameActions(CKeyFrame& frame, bool script) = 0;
    // "Actions and Sounds Overview", run modally over its model.
    virtual void ActionsSoundsOverview(editor::ActionsSoundsOverview& overview) = 0;
    // "Navigation Overview", run modally.
    virtual void NavigationOverview() = 0;
    // The Simple Task Assistant: the chosen task (0 .. 13), nothing on Cancel.
    virtual std::optional<int> ChooseTask() = 0;
    // The "Select Which Shape" chooser over a group's members (a click or its closing ends it).
    virtual void ChooseGroupMember(CShapeParent& group) = 0;
};

}  // namespace glim::editor
