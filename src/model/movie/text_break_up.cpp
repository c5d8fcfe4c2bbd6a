/*
 * Runs one of two KindEntry operations on the texts of a key frame through BreakApartText. The
 * commands differ only in the state name and in the entry member that they pass on.
 */
#include "model/movie/text_break_up.h"

#include "model/movie/key_frame_edit.h"
#include "model/movie/movie_context.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_by_frame.h"

namespace glim::frameops {

namespace {

using KindBreakUp = bool (*KindEntry::*)(ShapeByFrame&, CKeyFrame&, MovieContext&);

void BreakApartByKind(CKeyFrame& kf, MovieContext& doc, const char* stateName, KindBreakUp operation) {
    BreakApartText(kf, doc, stateName, [&doc, operation](ShapeByFrame& shape, CKeyFrame& frame) {
        const KindEntry* entry = doc.Kinds().Find(shape);
        // Answers false when the shape's kind has no entry or its entry leaves this operation
        // null; otherwise the operation's own result is passed back.
        return entry && entry->*operation && (entry->*operation)(shape, frame, doc);
    });
}

}  // namespace

void BreakTextIntoCharacters(CKeyFrame& kf, MovieContext& doc) {
    BreakApartByKind(kf, doc, kBreakIntoCharactersAction, &KindEntry::breakIntoCharacters);
}

void ConvertTextToShapes(CKeyFrame& kf, MovieContext& doc) {
    BreakApartByKind(kf, doc, kConvertTextToShapesAction, &KindEntry::convertToPointShapes);
}

}  // namespace glim::frameops
