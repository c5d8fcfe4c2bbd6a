#pragma once
// The tools of Shapes / Add Interface Component: each makes one component from the box the user
// dragged. The drag and its release (placing the new state in the key frames, going back to the
// select tool) are the box tools'; the tools here only make the shape.

#include <memory>

#include "geom/rect.h"

namespace glim {
class ShapeByFrame;
}

namespace glim::editor {

class FrameController;

class CComponentTool {
public:
    CComponentTool(int commandId, FrameController& owner) : m_nCommandId(commandId), m_Owner(owner) {}
    virtual ~CComponentTool() = default;
    CComponentTool(const CComponentTool&) = delete;
    CComponentTool& operator=(const CComponentTool&) = delete;

    int CommandId() const { return m_nCommandId; }
    // A new state of a new component of the current movie for the box (stage units): its
    // parent is already in the movie, named with the kind's next free instance name; the
    // caller owns the state. Null here and without a document.
    virtual std::unique_ptr<ShapeByFrame> CreateShape(const RectI& box);

protected:
    FrameController& Owner() const { return m_Owner; }

private:
    int m_nCommandId;
    FrameController& m_Owner;
};

#define GLIM_COMPONENT_TOOL(Name)                                         \
    class Name : public CComponentTool {                                  \
    public:                                                               \
        explicit Name(FrameController& owner);                            \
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
std::unique_ptr<CComponentTool> MakeComponentTool(int commandId, FrameController& owner);

}  // namespace glim::editor
