/*
 * Lengthens a movie with empty or copied key frames, and places a new object in one or several of
 * the frames it has. The lengthening functions build one key frame at a time, hand it over to the
 * movie, stop early when none can be made, and finish by marking movie and document as changed.
 * Placement centres the object, settles which key frames take it, and clones it for the frames
 * other than its own. Each receiving frame gets a pushed state before the insertion, so the pushed
 * state comes ahead of the change it is named for.
 */
#include "model/movie/movie_length.h"

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

#include <algorithm>
#include <string>

namespace glim {

namespace {

void FramesChanged(CFunMovie& movie, MovieContext& doc) {
    movie.SetTreeChanged(1);
    movie.SetFramesChanged(1);
    doc.SetModifiedFlag(true);
}

const char* const kAddToMovie = "Add to Movie";

}  // namespace

int AddBlankFrames(CFunMovie& movie, MovieContext& doc, int n) {
    // A refused n, such as 0 or 1000, returns before FramesChanged, so nothing is marked as
    // modified.
    if (n < kMinFramesToAdd || n > kMaxFramesToAdd) return 0;
    CKeyFrame* current = movie.GetCurrentKeyFrame();
    // With no current key frame the last one serves as the maker of the empty frames.
    if (!current) current = movie.GetKeyFrame(movie.GetKeyFrameCount() - 1);
    int added = 0;
    for (int i = 0; i < n && current; ++i) {
        std::unique_ptr<CKeyFrame> kf = current->CreateEmptyKeyFrame(doc);
        if (!kf) break;
        movie.InsertKeyFrame(std::move(kf), -1);
        ++added;
    }
    FramesChanged(movie, doc);
    return added;
}

int DuplicateLastFrame(CFunMovie& movie, MovieContext& doc, int n, int frameScope) {
    if (n < kMinFramesToAdd || n > kMaxFramesToAdd) return 0;
    // Fetched once before the loop: the copies all come from this frame, not from one another,
    // although each copy becomes the new last frame.
    CKeyFrame* last = movie.GetKeyFrame(movie.GetKeyFrameCount() - 1);
    int added = 0;
    for (int i = 0; i < n && last; ++i) {
        std::unique_ptr<CKeyFrame> kf = last->CreateCopyWithCurrentState(doc);
        if (!kf) break;
        // With the All Frames scope the copies keep whatever selection CreateCopyWithCurrentState
        // gave them. Otherwise shapes and outline points are both cleared, since a shape's
        // deselection and that of its points are separate calls; a shape without an outline needs
        // only the first.
        if (frameScope != kScopeAllFrames) {
            for (int s = 0; s < kf->GetShapeCount(); ++s) {
                if (ShapeByFrame* shape = kf->GetShape(s)) {
                    shape->Deselect();
                    if (VertexOutline* outline = shape->Outline()) outline->DeselectAllPoints();
                }
            }
        }
        movie.InsertKeyFrame(std::move(kf), -1);
        ++added;
    }
    FramesChanged(movie, doc);
    return added;
}

void DiscardOtherKeyFrameStates(CFunMovie& movie) {
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (CKeyFrame* kf = movie.GetKeyFrame(k)) kf->DiscardOtherStates();
}

int InsertKeyFrameCopies(CFunMovie& movie, MovieContext& doc, int after, int count) {
    if (count <= 0) return 0;
    DiscardOtherKeyFrameStates(movie);
    int inserted = 0;
    // The source moves along with the insertions: with `after` 2 and `count` 3, frame 2 is copied
    // to 3, then 3 to 4, then 4 to 5. A negative `after` never enters the loop, and the first copy
    // that cannot be made ends it.
    for (int k = after; inserted < count && k >= 0; ++k) {
        CKeyFrame* base = movie.GetKeyFrame(k);
        std::unique_ptr<CKeyFrame> copy = base ? base->CreateCopyWithCurrentState(doc) : nullptr;
        if (!copy) break;
        movie.InsertKeyFrame(std::move(copy), k + 1);
        ++inserted;
    }
    FramesChanged(movie, doc);
    return inserted;
}

std::vector<int> ChoosePlacementFrames(const CFunMovie& movie, int c, PlaceChoice choice, int sceneEnd) {
    // Without a later label the limit is the key frame count, so ToNextLabel then reaches the last
    // frame. The search starts at c + 1 because a label on the current frame must not end its own
    // range. With c = 2 and the next label at 5, frames 2, 3 and 4 qualify.
    int nextLabel = movie.GetKeyFrameCount();
    for (int i = c + 1; i < movie.GetKeyFrameCount(); ++i) {
        std::string label;
        if (const CKeyFrame* kf = movie.GetKeyFrame(i)) kf->GetText(label);
        if (!label.empty()) {
            nextLabel = i;
            break;
        }
    }
    std::vector<int> taken;
    // `n` numbers the top-level key frames and `i` is the index of the nth one in the movie; the
    // choices compare `i`, in the same numbering as c, nextLabel and sceneEnd. A negative index
    // ends the list.
    for (int n = 0;; ++n) {
        const int i = movie.FindNthKeyFrameIndex(n);
        if (i < 0) break;
        bool take = false;
        switch (choice) {
            case PlaceChoice::CurrentFrame:
                take = i == c;
                break;
            case PlaceChoice::AllFrames:
                take = true;
                break;
            case PlaceChoice::CurrentToLast:
                take = i >= c;
                break;
            case PlaceChoice::ToNextLabel:
                take = c <= i && i < nextLabel;
                break;
            case PlaceChoice::ToSceneEnd:
                take = c <= i && i < sceneEnd;
                break;
        }
        if (take) taken.push_back(i);
    }
    return taken;
}

void CentreOnStageMove(float left, float top, float right, float bottom, float& dx, float& dy) {
    // The cast truncates toward zero. Bounds from 100 to 200 have their middle at 150, so dx is
    // 304 - 150 + 0.5 = 154.5, cut to 154; bounds from 500 to 600 give -245.5, cut to -245.
    dx = static_cast<float>(static_cast<int>(304.0f - (left + right) / 2 + 0.5f));
    dy = static_cast<float>(static_cast<int>(203.0f - (top + bottom) / 2 + 0.5f));
}

int PlaceNewObject(CFunMovie& movie, MovieContext& doc, CKeyFrame& frame, std::unique_ptr<ShapeByFrame> state,
                   PlaceChoice choice, int sceneEnd, bool selectClones) {
    if (!state) return 0;
    const RectI b = state->Bounds();
    float dx = 0, dy = 0;
    CentreOnStageMove(static_cast<float>(b.left), static_cast<float>(b.top), static_cast<float>(b.right),
                      static_cast<float>(b.bottom), dx, dy);
    // Moved before any clone is made, so the clones inherit the centred position.
    state->MoveBy(dx, dy);

    const int c = movie.FindKeyFrameIndex(&frame);
    // In a movie with a single key frame a wider choice becomes CurrentFrame, which also selects
    // the kind 0 state below.
    if (movie.GetKeyFrameCount() < 2) choice = PlaceChoice::CurrentFrame;
    const int value = doc.NextObjectId();
    std::vector<int> frames = ChoosePlacementFrames(movie, c, choice, sceneEnd);
    // The new state itself goes into its own frame; the others get clones of it, made first.
    std::vector<std::pair<CKeyFrame*, std::unique_ptr<ShapeByFrame>>> placing;
    for (int i : frames) {
        CKeyFrame* kf = movie.GetKeyFrame(i);
        // The object's own frame is left out here because it receives `state` itself, not a clone.
        if (!kf || kf == &frame) continue;
        std::unique_ptr<ShapeByFrame> clone(state->Clone());
        if (!clone) continue;
        if (selectClones)
            clone->Select();
        else
            clone->Deselect();
        placing.emplace_back(kf, std::move(clone));
    }
    // Depends on the choice, not on how many frames were found: ToNextLabel that yields just one
    // frame still pushes kind 1 with the shared value.
    const bool alone = choice == PlaceChoice::CurrentFrame;
    int placed = 0;
    // When the frame's index is not among those chosen, `state` is not inserted and is not counted
    // in the result.
    if (std::find(frames.begin(), frames.end(), c) != frames.end()) {
        frame.PushState(alone ? 0 : 1, kAddToMovie, alone ? 0 : value, doc);
        placed += frame.InsertShapeByLevel(state, &doc) ? 1 : 0;
    }
    for (auto& [kf, clone] : placing) {
        kf->PushState(1, kAddToMovie, value, doc);
        placed += kf->InsertShapeByLevel(clone, &doc) ? 1 : 0;
    }
    return placed;
}

int PlaceNewObjectToLast(CFunMovie& movie, MovieContext& doc, CKeyFrame& frame, std::unique_ptr<ShapeByFrame> state) {
    // CurrentToLast does not read sceneEnd; the key frame count merely fills the parameter.
    return PlaceNewObject(movie, doc, frame, std::move(state), PlaceChoice::CurrentToLast, movie.GetKeyFrameCount(),
                          true);
}

int PlaceNewObjectInFollowingFrames(CFunMovie& movie, MovieContext& doc, CKeyFrame& frame,
                                    std::unique_ptr<ShapeByFrame> state) {
    if (!state) return 0;
    const RectI b = state->Bounds();
    float dx = 0, dy = 0;
    CentreOnStageMove(static_cast<float>(b.left), static_cast<float>(b.top), static_cast<float>(b.right),
                      static_cast<float>(b.bottom), dx, dy);
    state->MoveBy(dx, dy);
    const int value = doc.NextObjectId();
    const int first = movie.FindKeyFrameIndex(&frame);
    int placed = 0;
    // The other frames are collected before anything is inserted, and the original goes in last
    // because every clone is taken from `state`. A clone that cannot be made skips its frame
    // before PushState, so that frame gets no pushed state without an object.
    std::vector<CKeyFrame*> others;
    for (int n = first; n >= 0 && n < movie.GetKeyFrameCount(); ++n) {
        const int i = movie.FindNthKeyFrameIndex(n);
        if (i < 0) break;
        CKeyFrame* kf = movie.GetKeyFrame(i);
        if (kf && kf != &frame) others.push_back(kf);
    }
    for (CKeyFrame* kf : others) {
        std::unique_ptr<ShapeByFrame> clone(state->Clone());
        if (!clone) continue;
        clone->Deselect();
        kf->PushState(1, kAddToMovie, value, doc);
        placed += kf->InsertShapeByLevel(clone, &doc) ? 1 : 0;
    }
    frame.PushState(1, kAddToMovie, value, doc);
    placed += frame.InsertShapeByLevel(state, &doc) ? 1 : 0;
    return placed;
}

void ClearKeyFrameMarks(CFunMovie& movie) {
    for (auto& kf : movie.m_KeyFrames)
        if (kf) kf->m_bSkipInExport = 0;
}

int MaskedTopLevel(const CFunMovie& movie, CShapeParent& mask, const std::function<bool(int frame)>& mayHold) {
    const int depth = mask.GetMdValue();
    int top = -1;
    for (int f = 0; f < movie.GetKeyFrameCount(); ++f) {
        const CKeyFrame* kf = movie.GetKeyFrame(f);
        if (!kf || (mayHold && !mayHold(f)) || !kf->FindLastShapeOfParent(&mask)) continue;
        int count = 0;
        int level = 0;
        bool met = false;
        // Walks from the last shape down to the first. Shapes met before the mask are ignored, and
        // those at lower indices are handed to CountLevelsBelow with the mask's depth. `count` and
        // `level` carry over from shape to shape but restart in each key frame; the highest level
        // of the frames wins, so 4 in one and 7 in another give 7.
        for (int i = kf->GetShapeCount() - 1; i >= 0; --i) {
            const ShapeByFrame* s = kf->GetShape(i);
            if (!s) continue;
            if (met)
                s->CountLevelsBelow(depth, &count, &level);
            else if (s->GetShapeParent() == &mask)
                met = true;
        }
        top = std::max(top, level);
    }
    return top;
}

}  // namespace glim
