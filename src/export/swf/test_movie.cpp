/*
 * Writes the single frame of a preview: a named object at depth 1, then ShowFrame. For a button it
 * first builds the character from up to three key frames, gathering the records in a list while
 * the shapes they refer to are defined. Only then is the button tag opened, filled from the list
 * and closed, and its id handed to WriteTestShapeFrame.
 */
#include "export/swf/test_movie.h"

#include <vector>

#include "export/swf/nested_movies.h"
#include "export/swf/shape_export.h"
#include "formats/swf/box_shape.h"
#include "formats/swf/button.h"
#include "formats/swf/placement.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::swf {

void WriteTestShapeFrame(SwfWriterBase& w, uint16_t id, int width, int height) {
    WriteTestShapeFrame(w, id, width, height, Matrix{});
}

void WriteTestShapeFrame(SwfWriterBase& w, uint16_t id, int width, int height, const Matrix& shape) {
    PlaceObject place;
    place.depth = 1;
    place.characterId = id;
    place.name = kTestInstanceName;
    Matrix m = shape;
    // Halved in floating point, so an odd size keeps its half pixel: 551 wide gives 275.5 * 20 =
    // 5510 twips.
    m.tx = m.tx + Twips(static_cast<int32_t>(width * 0.5 * 20));
    m.ty = m.ty + Twips(static_cast<int32_t>(height * 0.5 * 20));
    place.matrix = m;
    WritePlaceObject2(w, place);
    w.WriteShowFrame();
}

namespace {

// A state shows one plain shape: the shape itself is the hit area.
bool UpFrameNeedsHitBox(const CKeyFrame* up) {
    // A missing or empty frame also needs the box, as it has no shape of its own to hit.
    if (!up || up->GetShapeCount() != 1) return true;
    const ShapeByFrame* s = up->GetShape(0);
    const CShapeParent* p = s ? s->GetShapeParent() : nullptr;
    return !p || p->Is(KindTrait::Text) || p->GetNestedMovie() != nullptr;
}

// The characters of one state frame's shapes as button records, each at a depth of its own.
bool TestStateRecords(SwfWriterBase& w, NestedMovieExport& nested, const CKeyFrame* kf, uint8_t flags,
                      std::vector<ButtonRecord>& out) {
    if (!kf) return true;
    ShapeStateExport how;
    how.version = w.Version();
    uint16_t depth = 0;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (!s) continue;
        StateCharacter c;
        if (!nested.DefineState(w, *s, how, c)) return false;
        // Two depths per shape leave room for a shadow just below: the first shape takes 2 and its
        // shadow 1, the second 4 and 3. Numbering starts again for each state.
        depth = static_cast<uint16_t>(depth + 2);
        if (c.shadowId) out.push_back({flags, c.shadowId, static_cast<uint16_t>(depth - 1), c.shadowMatrix, {}});
        if (c.id) out.push_back({flags, c.id, depth, c.matrix, {}});
    }
    return !w.Failed();
}

}  // namespace

bool WriteTestButtonFrame(SwfWriterBase& w, CFunMovie& movie, NestedMovieExport& nested, int width, int height) {
    // Gives null past the last key frame, so a movie with fewer than three frames simply lacks the
    // later states.
    auto frame = [&movie](int i) { return i < movie.GetKeyFrameCount() ? movie.GetKeyFrame(i) : nullptr; };
    const CKeyFrame* up = frame(0);
    uint16_t hitId = 0;
    if (UpFrameNeedsHitBox(up)) {
        const CKeyFrame* boxed = up && up->GetShapeCount() > 0 ? up : frame(1);
        RectI box{};
        // With neither frame to measure, the box stays all zero and is still written.
        if (boxed) boxed->GetShapesBounds(box, PointI{});
        hitId = w.NextCharacterId();
        WriteBoxShape(w, hitId, box.left, box.right, box.top, box.bottom);
    }
    std::vector<ButtonRecord> records;
    const bool hasOver = frame(1) && frame(1)->GetShapeCount() > 0;
    const bool hasDown = frame(2) && frame(2)->GetShapeCount() > 0;
    // Defining the shapes writes tags of their own, so every state has to be gathered before the
    // button tag is opened. Over and down are skipped when their frames hold no shapes.
    if (!TestStateRecords(w, nested, up, ButtonUpFlags(hasOver, hasDown, hitId != 0), records) ||
        (hasOver && !TestStateRecords(w, nested, frame(1), kButtonStateOver, records)) ||
        (hasDown && !TestStateRecords(w, nested, frame(2), kButtonStateDown, records)))
        return false;
    // The identity matrix fits because the box was made from the frame's own bounds; its depth may
    // repeat one used by another state.
    if (hitId) records.push_back({kButtonStateHit, hitId, 1, Matrix{}, {}});
    const uint16_t buttonId = w.NextCharacterId();
    const size_t actionOffset = BeginDefineButton2(w, buttonId);
    for (const ButtonRecord& r : records) WriteButtonRecord(w, r);
    // The offset got when the tag was opened is handed back here, once the records are written and
    // before the condition that follows them.
    EndButtonRecords(w, actionOffset);
    WriteEmptyButtonCondition(w, kButtonReleaseCondition);
    w.EndTag();
    WriteTestShapeFrame(w, buttonId, width, height);
    return !w.Failed();
}

}  // namespace glim::swf
