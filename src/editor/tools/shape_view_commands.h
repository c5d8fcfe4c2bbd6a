#pragma once
// Commands on the selected shapes of the current key frame and on how the
// stage is shown: hiding and showing shapes, inverting the selection, the
// freehand tools, editing a text, breaking texts apart, the button and
// movie-clip action dialogs,
// the colours of points, wire-frame drawing and the status bar.

#include <functional>
#include <string>

#include "editor/commands/command_group.h"
#include "editor/state/button_windows.h"
#include "editor/state/clip_windows.h"
#include "editor/table/command_ids.h"
#include "geom/geom_types.h"

namespace glim {
class CShapeParent;
}

namespace glim::editor {

class ShapeViewCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    // The window's button and movie-clip action dialogs; without them those commands open nothing.
    ButtonWindows* buttonWindows = nullptr;
    ClipWindows* clipWindows = nullptr;

    std::vector<int> Ids() const override;
    std::vector<int> CheckedIds() const override;
    bool IsEnabledCustom(int commandId) const override;
    std::optional<bool> IsChecked(int commandId) const override;
    bool Execute(int commandId) override;

    // The custom colour of unselected points is a program setting, kept over a restart.
    void SetUnselectedPointColour(ColorRef colour);
    ColorRef UnselectedPointCustom() const;

    // The menu text of Hide Shapes, which turns into Show Shapes while shapes are hidden.
    std::string HideShapesText() const;

    bool shapesHidden = false;
    bool wireFrame = false;
    int selectedPointColour = cmd::ID_SEL_POINTS_DEFAULT;
    int unselectedPointColour = cmd::ID_UNSEL_POINTS_DEFAULT;

private:
    bool HideShapes(int commandId);
    bool InvertSelection(int commandId);
    bool Freehand(int commandId);
    bool EditText(int commandId);
    bool BreakApartText(int commandId);
    bool Actions(int commandId);
    bool ButtonToggle(int commandId);
    bool WireFrame(int commandId);
    bool SelectedPointColour(int commandId);
    bool UnselectedPointColour(int commandId);
    bool StatusBar(int commandId);
    bool ZoomTip(int commandId);
    static const CommandBinding<ShapeViewCommands> kCommands[];
};

}  // namespace glim::editor
