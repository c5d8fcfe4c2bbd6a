/*
 * Inserts, fills and appends key frames while carrying the selection across the change. The
 * selection is noted as marks on the shape parents before the frames change and read back from
 * those marks afterwards, so the marking and selecting helpers have to be called as a pair around
 * the work. MakeEffectRoom combines the copying and inserting functions and reports what they
 * added, so that a caller can take it back.
 */
#include "editor/keyframes/key_frame_copies.h"

#include <algorithm>
#include <memory>

#include "base/host/host.h"
#include "effects/canned/canned_effects.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_length.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

// The marks of the whole movie are cleared first, because one left from earlier work would make
// SelectMarked select a shape the user had not chosen. With no current frame the marks simply stay
// cleared.
void MarkSelectedParents(CFunMovie& movie, CKeyFrame* current) {
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* p = movie.GetShapeParent(i)) p->SetInFrameMark(0);
    if (!current) return;
    for (int i = 0; i < current->GetShapeCount(); ++i)
        if (ShapeByFrame* s = current->GetShape(i)) s->MarkParentIfSelected();
}

void SelectMarked(CKeyFrame* current) {
    if (!current) return;
    for (int i = 0; i < current->GetShapeCount(); ++i)
        if (ShapeByFrame* s = current->GetShape(i)) s->SelectIfParentMarked();
}

void RefreshAfterFrames() {
    platform::GetHost().RefreshPanes(platform::REFRESH_SCORE | platform::REFRESH_OVERVIEW | platform::REFRESH_VIEW);
}

}  // namespace

void InsertKeyFrames(CFunMovie& movie, MovieContext& doc, CKeyFrame* current, int after, int count) {
    if (count <= 0) return;
    MarkSelectedParents(movie, current);
    InsertKeyFrameCopies(movie, doc, after, count);
    SelectMarked(current);
    RefreshAfterFrames();
}

int CopyShapesIntoFrames(CFunMovie& movie, MovieContext& doc, CKeyFrame* current, int after, int count) {
    if (count <= 0 || !current) return 0;
    // The shapes go straight into the frames; the user's clipboard is never touched, and a
    // selection the copy refuses stops here.
    for (int i = 0; i < current->GetShapeCount(); ++i) {
        // This pass runs to its end before anything is copied, so a refusal leaves no half-made
        // copy behind.
        const ShapeByFrame* s = current->GetShape(i);
        if (s && s->IsSelectedAndEditable() && s->GetGroupParent()) {
            platform::GetHost().MessageBox(kGroupItems, "", platform::MB_OK);
            return 0;
        }
    }
    MarkSelectedParents(movie, current);
    for (int i = 0; i < current->GetShapeCount(); ++i) {
        const ShapeByFrame* s = current->GetShape(i);
        if (!s || !s->IsSelectedAndEditable()) continue;
        // With after 4 and count 3 the targets are frames 5, 6 and 7. A missing frame, the current
        // one, or one that already holds a state of this shape is passed over, so a shape does not
        // get a second state in a frame.
        for (int k = after + 1; k <= after + count; ++k) {
            CKeyFrame* kf = movie.GetKeyFrame(k);
            if (!kf || kf == current || kf->FindShapeOfParent(s->GetShapeParent())) continue;
            std::unique_ptr<ShapeByFrame> copy(s->Clone());
            if (!copy) continue;
            // The source is selected, but its copies in other frames go in deselected;
            // SelectMarked restores the selection in the current frame alone.
            copy->Deselect();
            kf->AddShapeNoUndo(copy, &doc);
        }
    }
    SelectMarked(current);
    movie.SetTreeChanged(1);
    doc.SetModifiedFlag(true);
    RefreshAfterFrames();
    return 1;
}

EffectRoom MakeEffectRoom(CFunMovie& movie, MovieContext& doc, CKeyFrame* current, const CShapeParent& shape,
                          int length, int used, bool addFrames) {
    EffectRoom room;
    int present = 0, last = -1;
    GetShapeFrameRange(movie, &shape, present, last);
    // A shape found in no key frame has no end to grow from, so the room stays empty.
    if (last < 0) return room;
    int copy = 0, insert = 0;
    CannedEffectGrowth(length, present, last, movie.GetKeyFrameCount(), used, copy, insert);
    // Remembers which states stood in the target frames, since CopyShapesIntoFrames does not
    // report its additions; whatever is not in this list afterwards is new. The max keeps a
    // negative count from turning into a huge size.
    std::vector<std::vector<ShapeByFrame*>> before(static_cast<std::size_t>(std::max(copy, 0)));
    for (int k = 0; k < copy; ++k)
        if (CKeyFrame* kf = movie.GetKeyFrame(last + 1 + k))
            for (int i = 0; i < kf->GetShapeCount(); ++i)
                before[static_cast<std::size_t>(k)].push_back(kf->GetShape(i));
    if (copy > 0 && CopyShapesIntoFrames(movie, doc, current, last, copy)) {
        for (int k = 0; k < copy; ++k) {
            CKeyFrame* kf = movie.GetKeyFrame(last + 1 + k);
            if (!kf) continue;
            const std::vector<ShapeByFrame*>& had = before[static_cast<std::size_t>(k)];
            for (int i = 0; i < kf->GetShapeCount(); ++i)
                if (ShapeByFrame* s = kf->GetShape(i); s && std::find(had.begin(), had.end(), s) == had.end())
                    room.states.emplace_back(kf, s);
        }
    }
    if (insert > 0 && addFrames) {
        const int count = movie.GetKeyFrameCount();
        // Runs after the copying, so the frame being duplicated can already hold the shape. With
        // last 4, copy 2 and insert 3, frame 6 is duplicated and the new frames are 7, 8 and 9.
        InsertKeyFrames(movie, doc, current, last + copy, insert);
        // Counts the growth of the movie instead of relying on insert, so room.frames lists as
        // many frames as really came in.
        for (int k = 0; k < movie.GetKeyFrameCount() - count; ++k)
            if (CKeyFrame* kf = movie.GetKeyFrame(last + copy + 1 + k)) room.frames.push_back(kf);
    }
    return room;
}

void AppendKeyFrameCopy(CFunMovie& movie, MovieContext& doc) {
    DiscardOtherKeyFrameStates(movie);
    // Read after the discard, so the index fits the sequence as it then stands; an empty movie
    // gives -1 and nothing is appended.
    const int last = movie.GetKeyFrameCount() - 1;
    if (last < 0) return;
    std::unique_ptr<CKeyFrame> copy = movie.GetKeyFrame(last)->CreateCopyWithCurrentState(doc);
    if (!copy) return;
    movie.InsertKeyFrame(std::move(copy), last + 1);
    movie.SetFramesChanged(1);
    movie.SetTreeChanged(1);
    doc.SetModifiedFlag(true);
    RefreshAfterFrames();
}

}  // namespace glim::editor
