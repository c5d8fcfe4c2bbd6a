#pragma once
// Records of a shape's motion path: "$lmp$" after the record of the shape
// parent that follows a linear path.

namespace glim {

class BodyParse;

namespace fun {

// Reads "$lmp$" for the shape parent read last.
bool ReadLinearMotionPath(BodyParse& p);

}  // namespace fun
}  // namespace glim
