#pragma once
// Records of a shape's motion path: "$lmp$" after the record of the shape
// parent that follows a linear path.

namespace glim {

class BodyParse;
class CMotionPath;
class FunWriter;

namespace fun {

// Writes the path's record: "$lmp$" for a linear path (a path no longer valid
// fails the save as a bad pointer); the other kinds write nothing.
bool WriteMotionPath(FunWriter& out, const CMotionPath& path);

// Reads "$lmp$" for the shape parent read last.
bool ReadLinearMotionPath(BodyParse& p);

}  // namespace fun
}  // namespace glim
