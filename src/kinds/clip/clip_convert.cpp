#include "kinds/clip/clip_convert.h"

#include <algorithm>
#include <climits>
#include <functional>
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

// The union of the states' boxes; with no state, a box with no width.
RectI BoxOf(const std::vector<ShapeByFrame*>& states) {
    RectI box{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    for (const ShapeByFrame* s : states) {
        const RectI b = s->Bounds();
        box = {std::min(box.left, b.left), std::min(box.top, b.top), std::max(box.right, b.right),
               std::max(box.bottom, b.bottom)};
    }
    return box;
}

PointI CentreOf(const RectI& box) { return {(box.left + box.right) / 2, (box.top + box.bottom) / 2}; }
PointI CentreOf(const std::vector<ShapeByFrame*>& states) { return CentreOf(BoxOf(states)); }
bool HasArea(const RectI& box) { return box.right > box.left && box.bottom > box.top; }

// A new clip (button) with `frames` empty key frames, none tweened.
std::unique_ptr<CShapeSprite> MakeClip(FunDocContext& doc, CFunMovie& movie, bool button, int frames) {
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
    for (int i = 0; i < frames; ++i) {
        CKeyFrame* kf = nested.AppendNewKeyFrame();
        if (kf) kf->m_nTweens = 0;
    }
    return clip;
}

bool HasButtonStateEffects(const CShapeParent& p) {
    if (p.HasShadow()) return true;
    for (EffectList list : kEffectLists)
        if (!p.Effects(list).empty()) return true;
    return false;
}

// Takes the parsed shapes of `target` into its key frame k.
void PlaceParsed(FunDocContext& doc, CFunMovie& target, int k) {
    CKeyFrame* kf = k < target.GetKeyFrameCount() ? target.GetKeyFrame(k) : nullptr;
    for (auto& s : target.TakeParsedShapes()) {
        std::unique_ptr<ShapeByFrame> state = std::move(s);
        if (state && kf) kf->AddShapeNoUndo(state, &doc);
    }
}

}  // namespace

bool RemoveButtonStateEffects(CFunMovie& movie, bool selectedOnly) {
    bool removed = false;
    std::vector<CShapeParent*> done;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        const CKeyFrame* kf = movie.GetKeyFrame(k);
        for (int i = 0; kf && i < kf->GetShapeCount(); ++i) {
            const ShapeByFrame* s = kf->GetShape(i);
            CShapeParent* p = s ? s->GetShapeParent() : nullptr;
            if (!p || (selectedOnly && !s->IsSelected())) continue;
            if (std::find(done.begin(), done.end(), p) != done.end()) continue;
            done.push_back(p);
            removed = HasButtonStateEffects(*p) || removed;
            for (EffectList list : kEffectLists) p->ClearEffects(list);
            p->SetShadow(false);
            p->DeleteAllActions();
        }
    }
    return removed;
}

namespace {

// Each key frame of `frames` that holds a state `chosen` takes: those states go, and an instance
// of the symbol, selected, stands at `at`. Answers the instance of `current` (else the first one).
CSpriteByFrame* PlaceInstances(FunDocContext& doc, CFunMovie& movie, CKeyFrame& current,
                               const std::vector<CKeyFrame*>& frames, std::unique_ptr<CShapeSprite> symbol, bool button,
                               PointI at, InstanceSelection selection,
                               const std::function<bool(const ShapeByFrame&)>& chosen) {
    CShapeSprite* placedSymbol = symbol.get();
    movie.AddShapeParent(std::move(symbol));
    CSpriteByFrame* answer = nullptr;
    for (CKeyFrame* kf : frames) {
        std::vector<ShapeByFrame*> going;
        for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
            if (ShapeByFrame* s = kf->GetShape(i); s && chosen(*s)) going.push_back(s);
        if (going.empty()) continue;
        for (ShapeByFrame* s : going) kf->RemoveShape(s);
        std::unique_ptr<CSpriteByFrame> state =
            button ? std::make_unique<CButtonByFrame>(placedSymbol) : std::make_unique<CSpriteByFrame>(placedSymbol);
        state->SetPosition({static_cast<float>(at.x), static_cast<float>(at.y)});
        if (selection == InstanceSelection::Parent)
            state->SelectInAllFrames();
        else
            state->Select();
        if (!answer || kf == &current) answer = state.get();
        std::unique_ptr<ShapeByFrame> filed(std::move(state));
        kf->AddShapeNoUndo(filed, &doc);
    }
    return answer;
}

// The selected states of `frames` as a movie clip: its movie's key frames are the frames that
// hold a selected state, with their tweens, each holding copies of those states.
CSpriteByFrame* ConvertFramesToClip(FunDocContext& doc, CFunMovie& movie, CKeyFrame& current,
                                    const std::vector<CKeyFrame*>& frames, InstanceSelection selection) {
    std::vector<ShapeByFrame*> selected;
    std::vector<const CKeyFrame*> sources;  // the key frames the buffer writes, in its order
    for (CKeyFrame* kf : frames) {
        const std::vector<ShapeByFrame*> here = kf ? SelectedStates(*kf) : std::vector<ShapeByFrame*>{};
        if (!here.empty()) sources.push_back(kf);
        selected.insert(selected.end(), here.begin(), here.end());
    }
    const RectI box = BoxOf(selected);
    // A selection without width or height makes no clip.
    if (!HasArea(box)) return nullptr;
    const PointI centre = CentreOf(box);

    CFunMovieHolder* holder = doc.PeekCurrentMovieHolder();
    CFunMovie* previous = doc.GetCurrentMovie();
    doc.SetCurrentMovie(holder, &movie);
    const bool one = frames.size() == 1;
    const bool written =
        one ? WriteKeyFrameTempBuffer(doc, movie, *frames[0], true, false) : WriteTempBuffer(doc, movie, true, false);
    std::unique_ptr<CShapeSprite> clip = written ? MakeClip(doc, movie, false, 0) : nullptr;
    const bool copied = clip && MergeFromTempBuffer(doc, *clip->GetMovie(), 2, -centre.x, -centre.y);
    doc.SetCurrentMovie(holder, previous);
    // The originals stay unless their copies are in the clip's movie.
    if (!copied) return nullptr;
    CFunMovie& nested = *clip->GetMovie();
    // A key frame read back from the buffer has a new one's values: each takes its source's label
    // and tweens, so that the selection plays in the clip as it did in the movie.
    std::size_t source = 0;
    for (auto& kf : nested.TakeParsedKeyFrames()) {
        if (!kf) continue;
        if (source < sources.size()) {
            const CKeyFrame& from = *sources[source++];
            std::string label;
            from.GetText(label);
            kf->SetText(label);
            kf->m_nTweens = from.m_nTweens;
            kf->SetTweenUnit(from.GetTweenUnit());
        }
        nested.AddKeyFrame(std::move(kf));
    }
    nested.DeleteAltFrames();
    if (nested.GetKeyFrameCount() == 0) nested.AppendNewKeyFrame();
    return PlaceInstances(doc, movie, current, frames, std::move(clip), false, centre, selection,
                          [](const ShapeByFrame& s) { return s.IsSelected(); });
}

}  // namespace

CSpriteByFrame* ConvertSelectionToClip(FunDocContext& doc, CFunMovie& movie, CKeyFrame& keyFrame, bool button,
                                       InstanceSelection selection) {
    std::vector<CKeyFrame*> frames;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) frames.push_back(movie.GetKeyFrame(k));
    if (!button) return ConvertFramesToClip(doc, movie, keyFrame, frames, selection);

    // A button's states show the current key frame's selection; the key frames that show the
    // same shapes elsewhere take an instance of it too.
    const std::vector<ShapeByFrame*> selected = SelectedStates(keyFrame);
    const RectI box = BoxOf(selected);
    if (!HasArea(box)) return nullptr;
    for (const ShapeByFrame* s : selected) {
        if (!s->Is(KindTrait::Button)) continue;
        doc.ShowMessage(kButtonInSelectionMessage);
        return nullptr;
    }
    for (const ShapeByFrame* s : selected) {
        if (!s->GetShapeParent() || !HasButtonStateEffects(*s->GetShapeParent())) continue;
        doc.ShowMessage(kButtonEffectsRemovedMessage);
        break;
    }
    const PointI centre = CentreOf(box);
    std::vector<const CShapeParent*> chosen;
    for (const ShapeByFrame* s : selected) chosen.push_back(s->GetShapeParent());

    CFunMovieHolder* holder = doc.PeekCurrentMovieHolder();
    CFunMovie* current = doc.GetCurrentMovie();
    doc.SetCurrentMovie(holder, &movie);
    const bool written = WriteKeyFrameTempBuffer(doc, movie, keyFrame, true, false);
    std::unique_ptr<CShapeSprite> clip = written ? MakeClip(doc, movie, true, 3) : nullptr;
    const bool copied = clip && MergeFromTempBuffer(doc, *clip->GetMovie(), 1, -centre.x, -centre.y);
    doc.SetCurrentMovie(holder, current);
    // The originals stay unless their copies are in the button's movie.
    if (!copied) return nullptr;

    CFunMovie& nested = *clip->GetMovie();
    PlaceParsed(doc, nested, 0);
    // The copies lose what a button state cannot show; the originals go below with theirs.
    // Over and down start as the up state.
    RemoveButtonStateEffects(nested, false);
    CKeyFrame* up = nested.GetKeyFrame(0);
    for (int k = 1; k < 3 && up; ++k) {
        std::unique_ptr<CKeyFrame> copy = up->Clone(0);
        copy->m_nTweens = 0;
        nested.SetKeyFrameAt(std::move(copy), k);
    }
    return PlaceInstances(doc, movie, keyFrame, frames, std::move(clip), true, centre, selection,
                          [&](const ShapeByFrame& s) {
                              return std::find(chosen.begin(), chosen.end(), s.GetShapeParent()) != chosen.end();
                          });
}

bool MergeFrameIntoButton(FunDocContext& doc, CFunMovie& movie, CKeyFrame& frame) {
    CButtonByFrame* button = nullptr;
    for (int i = 0; i < frame.GetShapeCount(); ++i) {
        ShapeByFrame* s = frame.GetShape(i);
        if (!s) continue;
        if (auto* b = dynamic_cast<CButtonByFrame*>(s); b && s->Is(KindTrait::Button)) {
            button = b;
            s->Deselect();
        } else {
            s->Select();
        }
    }
    CShapeSprite* sprite = button ? button->GetSprite() : nullptr;
    CFunMovie* target = sprite ? sprite->GetMovie() : nullptr;
    const std::vector<ShapeByFrame*> selected = SelectedStates(frame);
    if (!target || target->GetKeyFrameCount() == 0 || selected.empty()) return false;
    const PointI centre = CentreOf(selected);

    CFunMovieHolder* holder = doc.PeekCurrentMovieHolder();
    CFunMovie* current = doc.GetCurrentMovie();
    doc.SetCurrentMovie(holder, &movie);
    const bool written = WriteKeyFrameTempBuffer(doc, movie, frame, true, true);
    doc.SetCurrentMovie(sprite->GetMovieHolder(), target);
    const bool copied = written && MergeFromTempBuffer(doc, *target, 1, -centre.x, -centre.y);
    if (copied) {
        PlaceParsed(doc, *target, 0);
        // Fully transparent shapes only marked the hit area of the library frame.
        CKeyFrame* up = target->GetKeyFrame(0);
        for (int i = up->GetShapeCount() - 1; i >= 0; --i)
            if (ShapeByFrame* s = up->GetShape(i); s && s->GetBodyTrans() == 255) up->RemoveShape(s);
    }
    doc.SetCurrentMovie(holder, current);
    if (!copied) return false;
    for (ShapeByFrame* s : selected) frame.RemoveShape(s);
    return true;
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
    CSpriteByFrame* clip = ConvertFramesToClip(doc, movie, keyFrame, {&keyFrame}, InstanceSelection::Instance);
    for (ShapeByFrame* s : others) s->Select();
    if (!clip) {
        if (!wasSelected) group.Deselect();
        return nullptr;
    }
    if (CShapeSprite* sprite = clip->GetSprite()) sprite->SetName(sprite->GetName() + "_grpbtn");
    return clip;
}

}  // namespace glim
