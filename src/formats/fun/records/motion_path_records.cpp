#include "formats/fun/records/motion_path_records.h"

#include <memory>

#include "formats/fun/body_parser.h"
#include "model/shape/shape_parent.h"
#include "model/tween/motion_path.h"

namespace glim::fun {

bool ReadLinearMotionPath(BodyParse& p) {
    if (!p.cur.shapeParent) return p.In().Fail("bad value for $lmp$ in CLinearMotionPath");
    auto path = std::make_unique<CLinearMotionPath>();
    if (!path->Read(p.In())) return false;
    p.cur.shapeParent->SetMotionPath(path.release());
    return true;
}

}  // namespace glim::fun
