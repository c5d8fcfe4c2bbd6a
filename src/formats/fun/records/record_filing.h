#pragma once
// Reading a shape parent's or a state's record and filing the object: the
// parent into the document's shape list, the state into its group or its key
// frame. The kinds' body tags share these.

#include <memory>
#include <string>
#include <string_view>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/shape_doc_lists.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

// Reads the parent's record with `read` and files it; false after a failed
// read, or when the document keeps no shape list.
template <class Parent>
bool ReadAndFileParent(BodyParse& p, bool (*read)(FunReader&, FunDocContext&, Parent&), std::string_view className) {
    auto shape = std::make_unique<Parent>();
    p.cur.shapeParent = shape.get();
    if (!read(p.In(), p.Doc(), *shape)) {
        p.cur.shapeParent = nullptr;
        return false;
    }
    if (p.Reader().IsPasteBuffer()) shape->m_nPasteMark = 1;
    ShapeDocLists* lists = p.Doc().Lists();
    if (!lists) {
        p.cur.shapeParent = nullptr;
        return p.In().Fail(std::string(className) + ": the document keeps no shape list");
    }
    lists->AddShapeParent(std::move(shape));
    return true;
}

// Reads the state's record with `read` and files it in the group its record
// names, or else in the key frame; a state without a parent is dropped.
template <class State>
bool ReadAndFileState(BodyParse& p, bool (*read)(FunReader&, FunDocContext&, State&)) {
    auto state = std::make_unique<State>();
    p.cur.state = state.get();
    if (!read(p.In(), p.Doc(), *state)) {
        p.cur.state = nullptr;
        return false;
    }
    if (!state->GetShapeParent()) {
        // What follows attaches to nothing.
        p.cur.state = nullptr;
        return true;
    }
    std::unique_ptr<ShapeByFrame> filed(std::move(state));
    if (!p.Reader().PlaceInGroup(filed, p.cur.keyFrame) && filed) p.Reader().AddToKeyFrame(filed, p.cur.keyFrame);
    if (filed) p.cur.state = nullptr;  // nobody kept it: freed here
    return true;
}

}  // namespace glim
