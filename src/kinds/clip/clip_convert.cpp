#include "kinds/clip/clip_convert.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/movie/buffer_doc.h"
#include "kinds/clip/clip.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"

namespace glim {

namespace {

std::vector<ShapeByFrame*> SelectedStates(const CKeyFrame& kf) {
    std::vector<ShapeByFrame*> out;
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf.GetShape(i); s && s->IsSelected()) out.push_back(s);
    return out;
}

PointI CentreOf(const std::vector<ShapeByFrame*>& states) {
    RectI box{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    for (const ShapeByFrame* s : states) {
        const RectI b = s->Bounds();
        box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
               std::max(box.bottom, b.bottom)};
    }
    return {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
}

std::unique_ptr<CShapeSprite> MakeClip(FunDocContext& doc, CFunMovie& movie, bool button) {
    std::string name;
    std::unique_ptr<CShapeSprite> clip;
    if (button) {
        movie.MakeUniqueButtonName(name);
        clip = std::make_unique<CShapeButton>(name);
    } else {
        movie.MakeUniqueMovieClipName(name);
        clip = std::make_unique<CShapeSprite>(name);
    }
    clip->AssignNextLevel(movie);
    clip->CreateNestedMovie(&doc);
    CFunMovie& nested = *clip->GetMovie();
    for (int i = 0; i < (button ? 3 : 1); ++i) {
        CKeyFrame* kf = nested.AppendNewKeyFrame();
        if (kf) kf->m_nTweens = 0;
    }
    return clip;
}

}  // namespace

CSpriteByFrame* ConvertSelectionToClip(FunDocContext& doc, CFunMovie& movie, CKeyFrame& keyFrame, bool button) {
    const std::vector<ShapeByFrame*> selected = SelectedStates(keyFrame);
    if (selected.empty()) return nullptr;
    const PointI centre = CentreOf(selected);

    CFunMovieHolder* holder = doc.PeekCurrentMovieHolder();
    CFunMovie* current = doc.GetCurrentMovie();
    doc.SetCurrentMovie(holder, &movie);
    const bool written = WriteKeyFrameTempBuffer(doc, movie, keyFrame, true, false);
    std::unique_ptr<CShapeSprite> clip = written ? MakeClip(doc, movie, button) : nullptr;
    const bool copied = clip && MergeFromTempBuffer(doc, *clip->GetMovie(), 1, -centre.x, -centre.y);
    doc.SetCurrentMovie(holder, current);
    // The originals stay unless their copies are in the clip's movie.
    if (!copied) return nullptr;

    CFunMovie& nested = *clip->GetMovie();
    CKeyFrame* up = nested.GetKeyFrame(0);
    for (auto& s : nested.TakeParsedShapes()) {
        std::unique_ptr<ShapeByFrame> state = std::move(s);
        if (state && up) up->AddShapeNoUndo(state, &doc);
    }
    for (ShapeByFrame* s : selected) keyFrame.RemoveShape(s);

    std::unique_ptr<CSpriteByFrame> state =
        button ? std::make_unique<CButtonByFrame>(clip.get()) : std::make_unique<CSpriteByFrame>(clip.get());
    state->SetPosition({static_cast<float>(centre.x), static_cast<float>(centre.y)});
    state->Select();
    CSpriteByFrame* placed = state.get();
    movie.AddShapeParent(std::move(clip));
    std::unique_ptr<ShapeByFrame> filed(std::move(state));
    keyFrame.AddShapeNoUndo(filed, &doc);
    return placed;
}

CSpriteByFrame* ConvertGroupToClip(FunDocContext& doc, CFunMovie& movie, CKeyFrame& keyFrame, ShapeByFrame& group) {
    bool standing = false;
    for (int i = 0; i < keyFrame.GetShapeCount(); ++i) standing = standing || keyFrame.GetShape(i) == &group;
    if (!standing || !group.Members()) return nullptr;
    // The group alone is converted: the others step aside and are selected again after.
    std::vector<ShapeByFrame*> others;
    for (ShapeByFrame* s : SelectedStates(keyFrame)) {
        if (s == &group) continue;
        others.push_back(s);
        s->Deselect();
    }
    const bool wasSelected = group.IsSelected();
    group.Select();
    CSpriteByFrame* clip = ConvertSelectionToClip(doc, movie, keyFrame, false);
    for (ShapeByFrame* s : others) s->Select();
    if (!clip) {
        if (!wasSelected) group.Deselect();
        return nullptr;
    }
    if (CShapeSprite* sprite = clip->GetSprite()) sprite->SetName(sprite->GetName() + "_grpbtn");
    return clip;
}

}  // namespace glim
