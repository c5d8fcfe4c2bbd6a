#pragma once
// The windows the Effects menu opens on one shape, the modeless drop shadow window, and the
// option dialog of the quick effect commands. The main window implements every function; a test gives a fake.

#include <optional>
#include <string>

#include "effects/canned/canned_effects.h"

namespace glim {
class CShapeParent;
class ShapeByFrame;
}  // namespace glim

namespace glim::editor {

class EffectDialogs {
public:
    virtual ~EffectDialogs() = default;

    // The quick command's values, opened with the starting ones; `showAddFrames` is false when
    // an effect is modified. Nothing on Cancel.
    virtual std::optional<CannedEffectValues> EffectOptions(CannedEffectKind kind, const std::string& title,
                                                            const CannedEffectValues& start, bool showAddFrames) = 0;
    // Each of these edits the shape's effects itself.
    // Effects/Fade/Size... (`spinRotate` false) and Effects/Spin/Rotate...: the switches of its effects.
    virtual void EffectSwitches(CShapeParent& shape, bool spinRotate) = 0;
    virtual void Filters(CShapeParent& shape) = 0;
    virtual void BlendMode(CShapeParent& shape) = 0;
    virtual void MotionScript(CShapeParent& shape) = 0;
    virtual void Effect3d(CShapeParent& shape) = 0;
    // The modeless "Add Drop Shadow" window on the shape; a new one takes the place of one open.
    virtual void DropShadowWindow(ShapeByFrame& shape) = 0;
};

}  // namespace glim::editor
