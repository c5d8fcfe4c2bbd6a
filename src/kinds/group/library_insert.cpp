/*
 * Copies the shapes of one alternate frame into a range of key frames, either as the members of
 * one new group or as loose shapes. Both entry points clear the old selection and then hand
 * AddToRange a callback that files the copies it made for each key frame. The alternate frame is
 * only lent by the movie and Finish deletes it, so Finish has to come last on every path,
 * including the early exits.
 */
#include "kinds/group/library_insert.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kinds/group/group.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"

namespace glim {

namespace {

// The key-frame index past the last one before the next labelled key frame after `current`.
int NextLabelledFrame(const CFunMovie& movie, int current) {
    // The result is an exclusive end. With 6 key frames and current 1, a label on frame 4 gives 4,
    // so frames 1 to 3 are taken; with no later label it gives 6. A label on the current frame
    // itself does not count, because the search starts one past it.
    for (int k = current + 1; k < movie.GetKeyFrameCount(); ++k) {
        std::string label;
        if (const CKeyFrame* kf = movie.GetKeyFrame(k)) kf->GetText(label);
        if (!label.empty()) return k;
    }
    return movie.GetKeyFrameCount();
}

// Both labelEnd and sceneEnd are exclusive: current 2 with labelEnd 5 selects 2, 3 and 4. A range
// value outside the enumeration selects no key frame.
bool InRange(int range, int k, int current, int labelEnd, int sceneEnd) {
    switch (range) {
        case kInsertInCurrentFrame:
            return k == current;
        case kInsertInAllFrames:
            return true;
        case kInsertToLastFrame:
            return k >= current;
        case kInsertToNextLabelledFrame:
            return k >= current && k < labelEnd;
        case kInsertToSceneEnd:
            return k >= current && k < sceneEnd;
        default:
            return false;
    }
}

void Finish(CFunMovie& movie) {
    movie.DeleteAltFrames();
    movie.PurgeUnreferencedObjects();
}

// Clears the selection in every key frame, not just the current one, so that afterwards old shapes
// are not selected along with the inserted ones.
void DeselectAll(CFunMovie& movie) {
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (CKeyFrame* kf = movie.GetKeyFrame(k))
            for (int i = 0; i < kf->GetShapeCount(); ++i)
                if (ShapeByFrame* s = kf->GetShape(i)) s->Deselect();
}

// Every top-level key frame the range selects takes a modification state named `undoName`
// (a local one for the current frame alone, else global ones sharing one object id), then
// `add` with the copies of `source`'s shapes, each moved into a nested movie's coordinates.
template <class Add>
void AddToRange(CFunMovie& movie, MovieContext& doc, int range, int sceneEnd, const CKeyFrame& source,
                const char* undoName, Add add) {
    const bool local = range == kInsertInCurrentFrame;
    // The id is drawn once, before the loop. Drawing it per key frame would split the insert into
    // unrelated undo steps.
    const int id = local ? 0 : doc.NextObjectId();
    const int current = doc.GetCurrentFrameIndex();
    const int labelEnd = NextLabelledFrame(movie, current);
    // Library shapes are drawn about the stage's centre; a nested movie's origin is its centre.
    const bool nested = !movie.m_bMainMovie;
    float dx = 0.0f, dy = 0.0f;
    movie.GetLibraryOffset(dx, dy);
    for (int n = 0, k = movie.FindNthKeyFrameIndex(0); k >= 0; k = movie.FindNthKeyFrameIndex(++n)) {
        CKeyFrame* kf = movie.GetKeyFrame(k);
        if (!kf || !InRange(range, k, current, labelEnd, sceneEnd)) continue;
        // The state is pushed before any shape goes in, so that undoing returns to the key frame
        // without the insert.
        kf->PushState(local ? 0 : 1, undoName, id, doc);
        std::vector<std::unique_ptr<ShapeByFrame>> copies;
        for (int i = 0; i < source.GetShapeCount(); ++i) {
            const ShapeByFrame* shape = source.GetShape(i);
            // Each key frame gets its own clones, because the callback takes over their ownership
            // and the source must stay intact for the next frame.
            std::unique_ptr<ShapeByFrame> copy = shape ? shape->Clone() : nullptr;
            if (!copy) continue;
            // The copy is moved, not the source shape; otherwise the offset would add up, and the
            // third key frame would be shifted by three times dx and dy.
            if (nested) copy->MoveBy(dx, dy);
            copies.push_back(std::move(copy));
        }
        add(*kf, std::move(copies), k == current);
    }
}

}  // namespace

CShapeGroupParent* AddLibraryFrameAsGroup(CFunMovie& movie, MovieContext& doc, int range, int index, int sceneEnd) {
    const CKeyFrame* source = index >= 0 && index < movie.GetAltFrameCount() ? movie.GetAltFrame(index) : nullptr;
    if (!source || source->GetShapeCount() == 0) {
        Finish(movie);
        return nullptr;
    }
    DeselectAll(movie);

    std::string label;
    movie.MakeGroupLabel(label);
    auto owned = std::make_unique<CShapeGroupParent>(label);
    // The raw pointer is taken before the movie receives ownership, since the callback and the
    // return value still need the parent.
    CShapeGroupParent* parent = owned.get();
    parent->AssignNextLevelInDocument(doc);
    movie.AddShapeParent(std::move(owned));

    AddToRange(movie, doc, range, sceneEnd, *source, "Add Clip Art",
               [&](CKeyFrame& kf, std::vector<std::unique_ptr<ShapeByFrame>> copies, bool current) {
                   auto group = std::make_unique<CShapeGroup>(parent);
                   for (auto& copy : copies) {
                       copy->Deselect();
                       group->AddMember(std::move(copy));
                   }
                   // Selection falls on the group and not on its members, which were deselected
                   // above. It must happen before the next line moves the group away.
                   if (current) group->Select();
                   std::unique_ptr<ShapeByFrame> state(std::move(group));
                   kf.InsertShapeByLevel(state, &doc);
               });
    Finish(movie);
    return parent;
}

bool AddLibraryButton(CFunMovie& movie, MovieContext& doc, int range, int index, int sceneEnd,
                      const std::function<void(CKeyFrame&)>& prepare) {
    CKeyFrame* source = index >= 0 && index < movie.GetAltFrameCount() ? movie.GetAltFrame(index) : nullptr;
    if (!source) {
        Finish(movie);
        return false;
    }
    DeselectAll(movie);
    // This works on the alternate frame itself, so the conversion runs once and all copies share
    // its result. The shape count is tested only afterwards, because the callback may change it;
    // an empty callback is skipped.
    if (prepare) prepare(*source);
    if (source->GetShapeCount() == 0) {
        Finish(movie);
        return false;
    }
    AddToRange(movie, doc, range, sceneEnd, *source, "Add Library Button",
               [&](CKeyFrame& kf, std::vector<std::unique_ptr<ShapeByFrame>> copies, bool current) {
                   for (auto& copy : copies) {
                       // Copies for other key frames keep whatever selection the source shape had.
                       if (current) copy->Select();
                       std::unique_ptr<ShapeByFrame> state = std::move(copy);
                       kf.AddShapeNoUndo(state, &doc);
                   }
               });
    Finish(movie);
    return true;
}

}  // namespace glim
