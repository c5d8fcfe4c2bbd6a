#pragma once
// A selected square of an n-sided shape added to a key frame of a document: the
// drawn shape the frame command tests move, align and convert; and a dynamic text field.

#include <memory>

#include "document/fun_doc.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim::test {

inline NSidedByFrame* AddSelectedSquare(CFunDoc& doc, int frame, CShapeParent* parent, float x, float y, float side) {
    auto s = std::make_unique<NSidedByFrame>(parent, 0, 1, 0, 1);
    for (PointF q : {PointF{x, y}, PointF{x + side, y}, PointF{x + side, y + side}, PointF{x, y + side}})
        s->AddLineVertexAt(q.x, q.y, 0);
    s->Select();
    NSidedByFrame* raw = s.get();
    std::unique_ptr<ShapeByFrame> state = std::move(s);
    doc.GetKeyFrame(frame)->AddShapeNoUndo(state, &doc);
    return raw;
}

// A dynamic text field added to a key frame of a document, selected or not.
inline CTextField* AddTextField(CFunDoc& doc, int frame, bool selected) {
    auto owned = std::make_unique<CTextField>();
    CTextField* field = owned.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(owned));
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CTextFieldByFrame>(field, 0, 0, 1);
    if (selected) state->Select();
    doc.GetKeyFrame(frame)->AddShapeNoUndo(state, &doc);
    return field;
}

}  // namespace glim::test
