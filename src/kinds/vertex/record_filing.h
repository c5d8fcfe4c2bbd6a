#pragma once
// Filing of the objects a body record made, shared by the kinds whose records
// read like the vertex shape's: a shape parent goes into the movie's shape
// list, a state into its group or key frame.

#include <memory>
#include <string_view>

namespace glim {

class BodyParse;
class CShapeParent;
class ShapeByFrame;

// After the parent's own read (`read` its result): a parent that read is
// marked when pasted and filed with the document's shape parents; false when
// the read failed or the document keeps no shape list.
bool FileReadShapeParent(BodyParse& p, std::unique_ptr<CShapeParent> shape, bool read, std::string_view className);
// After the state's own read: a state without a shape parent is dropped, one
// with it given to its group or, when none takes it, to the key frame.
bool FileReadState(BodyParse& p, std::unique_ptr<ShapeByFrame> state, bool read);

}  // namespace glim
