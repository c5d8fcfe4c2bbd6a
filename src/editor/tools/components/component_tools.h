#pragma once
// The tools of Shapes / Add Interface Component: the user drags a box on the stage and the tool
// makes one component from it, placed in the key frames the user chooses and selected.

#include <memory>

#include "editor/tools/mouse_tool.h"
#include "geom/rect.h"

namespace glim {
class ShapeByFrame;
}

namespace glim::editor {

class EditorContext;
class ToolSet;

class CComponentTool : public CMouseTool {
public:
    using CMouseTool::CMouseTool;

    // The box gesture: the snapped press is one corner, a dotted band follows the mouse, and the
    // release is the opposite corner. A box under 2 pixels both ways makes nothing.
    void OnButtonDown(unsigned flags, int x, int y) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;

    // A new state of a new component of the current movie for the box (stage units): its
    // parent is already in the movie, named with the kind's next free instance name; the
    // caller owns the state. Null here and without a document.
    virtual std::unique_ptr<ShapeByFrame> CreateShape(const RectI& box);
};

#define GLIM_COMPONENT_TOOL(Name)                                             \
    class Name : public CComponentTool {                                      \
    public:                                                                   \
        explicit Name(EditorContext& owner);                                  \
        std::unique_ptr<ShapeByFrame> CreateShape(const RectI& box) override; \
    };
GLIM_COMPONENT_TOOL(CPushButtonTool)
GLIM_COMPONENT_TOOL(CCheckBoxTool)
GLIM_COMPONENT_TOOL(CSliderTool)
GLIM_COMPONENT_TOOL(CListBoxTool)
GLIM_COMPONENT_TOOL(CComboBoxTool)
GLIM_COMPONENT_TOOL(CContentPaneTool)
GLIM_COMPONENT_TOOL(CSlideShowTool)
GLIM_COMPONENT_TOOL(CMediaPlayerTool)
#undef GLIM_COMPONENT_TOOL

// The component tool of a command (792, 793, 794, 795, 6084, 33224, 33225, 33233); null for
// any other id.
std::unique_ptr<CComponentTool> MakeComponentTool(int commandId, EditorContext& owner);
// The eight component tools of the window.
void AddComponentTools(ToolSet& tools, EditorContext& owner);

}  // namespace glim::editor
