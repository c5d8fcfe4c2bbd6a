#pragma once
// Commands that arm a mouse tool rather than change anything themselves (the
// interface components and dynamic text), the Numeric window, the enable
// tests of the Tools palettes' buttons, and the choice of the select tool
// that becomes current when no tool is.

#include <functional>

#include "editor/commands/command_group.h"

namespace glim::editor {

// The Tools palette buttons whose face shows the last command chosen from their fly-out.
enum class PaletteButton { Components, Text, Shapes, Import, MovieClip, Button };

// The palette buttons an enable test serves.
enum class PaletteTool {
    SelectShape,
    Point,
    Import,
    MovieClip,
    Button,
    Library,
    Shape,
    Component,
    Freehand,
    PointByPoint,
    Text,
    Line,
    Curve,
    AddPoint,
    DeletePoint,
    Transform,
    Effects,
    Paint,
    UnjoinJoints,
    JoinJoints,
};

class ToolCommands : public CommandGroup {
public:
    using CommandGroup::CommandGroup;

    std::vector<int> Ids() const override;
    cmd::EnableRule DefaultRule() const override { return {cmd::EnableGuard::Edit, cmd::EnableNeed::Nothing}; }
    bool Execute(int commandId) override;

    bool CanUse(PaletteTool tool) const;
    // Makes the select tool of the edit target and frame scope current when no tool is.
    void SelectDefaultTool();

    bool numericOpen = false;

private:
    bool ToggleNumeric(int commandId);
    bool CloseNumeric(int commandId);
    bool CloseColourWindow(int commandId);
    // Arms the tool of one of the armed tools' rows.
    bool ArmTool(int commandId);
    static const CommandBinding<ToolCommands> kCommands[];
};

// The select tool of an edit target (0 shapes, 1 points, 2 joints) and a frame scope; 0 for an
// unknown target.
int DefaultToolFor(int editTarget, int scope);

inline constexpr int kSelectPage = 4333;
inline constexpr int kSymbolStatePage = 4330;

}  // namespace glim::editor
