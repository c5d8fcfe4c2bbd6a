#include "kinds/group/library_insert.h"

#include <memory>
#include <string>

#include "kinds/group/group.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"

namespace glim {

namespace {

// Library shapes are drawn about the stage's centre; a nested movie's origin is its centre.
constexpr float kNestedOffsetX = -304.5f;
constexpr float kNestedOffsetY = -203.0f;

// The key-frame index past the last one before the next labelled key frame after `current`.
int NextLabelledFrame(const CFunMovie& movie, int current) {
    for (int k = current + 1; k < movie.GetKeyFrameCount(); ++k) {
        std::string label;
        if (const CKeyFrame* kf = movie.GetKeyFrame(k)) kf->GetText(label);
        if (!label.empty()) return k;
    }
    return movie.GetKeyFrameCount();
}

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

}  // namespace

CShapeGroupParent* AddLibraryFrameAsGroup(CFunMovie& movie, MovieContext& doc, int range, int index, int sceneEnd) {
    const CKeyFrame* source = index >= 0 && index < movie.GetAltFrameCount() ? movie.GetAltFrame(index) : nullptr;
    if (!source || source->GetShapeCount() == 0) {
        Finish(movie);
        return nullptr;
    }
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (CKeyFrame* kf = movie.GetKeyFrame(k))
            for (int i = 0; i < kf->GetShapeCount(); ++i)
                if (ShapeByFrame* s = kf->GetShape(i)) s->Deselect();

    std::string label;
    movie.MakeGroupLabel(label);
    auto owned = std::make_unique<CShapeGroupParent>(label);
    CShapeGroupParent* parent = owned.get();
    parent->AssignNextLevel(movie);
    movie.AddShapeParent(std::move(owned));

    const bool local = range == kInsertInCurrentFrame;
    const int id = local ? 0 : doc.NextObjectId();
    const int current = doc.GetCurrentFrameIndex();
    const int labelEnd = NextLabelledFrame(movie, current);
    const bool nested = !movie.m_bMainMovie;
    for (int n = 0, k = movie.FindNthKeyFrameIndex(0); k >= 0; k = movie.FindNthKeyFrameIndex(++n)) {
        CKeyFrame* kf = movie.GetKeyFrame(k);
        if (!kf || !InRange(range, k, current, labelEnd, sceneEnd)) continue;
        kf->PushState(local ? 0 : 1, "Add Clip Art", id, doc);
        auto group = std::make_unique<CShapeGroup>(parent);
        for (int i = 0; i < source->GetShapeCount(); ++i) {
            const ShapeByFrame* shape = source->GetShape(i);
            std::unique_ptr<ShapeByFrame> copy = shape ? shape->Clone() : nullptr;
            if (!copy) continue;
            if (nested) copy->MoveBy(kNestedOffsetX, kNestedOffsetY);
            copy->Deselect();
            group->AddMember(std::move(copy));
        }
        if (k == current) group->Select();
        std::unique_ptr<ShapeByFrame> state(std::move(group));
        kf->InsertShapeByLevel(state, &doc);
    }
    Finish(movie);
    return parent;
}

}  // namespace glim
