/*
 * Hands a freshly read object to its keeper or lets it be freed, and keeps the parser's cursor in
 * step. The object arrives as an owning pointer, so it dies on return unless a list, group or key
 * frame took it; on those paths the cursor entry is cleared, or it would point at freed memory.
 */
#include "kinds/vertex/record_filing.h"

#include <string>

#include "formats/fun/body_parser.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/shape_doc_lists.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

bool FileReadShapeParent(BodyParse& p, std::unique_ptr<CShapeParent> shape, bool read, std::string_view className) {
    if (!read) {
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

bool FileReadState(BodyParse& p, std::unique_ptr<ShapeByFrame> state, bool read) {
    if (!read) {
        p.cur.state = nullptr;
        return false;
    }
    if (!state->GetShapeParent()) {
        // A state without a parent is dropped; what follows attaches to nothing.
        p.cur.state = nullptr;
        return true;
    }
    // The group is offered the state first; the key frame gets it only if the group refuses and
    // the pointer still holds it.
    if (!p.Reader().PlaceInGroup(state, p.cur.keyFrame) && state) p.Reader().AddToKeyFrame(state, p.cur.keyFrame);
    if (state) p.cur.state = nullptr;  // nobody kept it: freed here
    return true;
}

}  // namespace glim
