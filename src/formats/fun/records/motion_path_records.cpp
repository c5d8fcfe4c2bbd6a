/*
 * Saves a linear motion path as a bare tag and restores it as a new path object on the current
 * shape parent.
 */
#include "formats/fun/records/motion_path_records.h"

#include <memory>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_writer.h"
#include "model/shape/shape_parent.h"
#include "model/tween/motion_path.h"

namespace glim::fun {

bool WriteMotionPath(FunWriter& out, const CMotionPath& path) {
    // The kind is tested before validity, so other kinds succeed without being checked.
    if (path.GetKind() != CMotionPath::kLinear) return true;
    if (!path.IsValid()) return out.BadPointer(CLinearMotionPath::kClassName);
    out.Tag(CLinearMotionPath::kTag);
    return true;
}

bool ReadLinearMotionPath(BodyParse& p) {
    if (!p.cur.shapeParent) return p.In().Fail("bad value for $lmp$ in CLinearMotionPath");
    p.cur.shapeParent->SetMotionPath(std::make_unique<CLinearMotionPath>());
    return true;
}

}  // namespace glim::fun
