#pragma once

#include <cstdint>
#include <string>

#include "geom/point.h"

// The clip an effect of a shape stands in for it with: the body places the
// clip's sprite where the shape's state would be, instead of the shape.
namespace glim::swf {

struct EffectStandIn {
    std::uint16_t spriteId = 0;
    std::string name;  // the instance name, by which scripts reach the clip
    PointF origin;     // the clip's origin in the workspace (pixels)
};

}  // namespace glim::swf
