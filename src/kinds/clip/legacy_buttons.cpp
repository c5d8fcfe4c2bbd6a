#include "kinds/clip/legacy_buttons.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "formats/fun/fun_doc_context.h"
#include "formats/fun/movie/buffer_doc.h"
#include "kinds/clip/clip.h"
#include "kinds/clip/glyph_wrap.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/state_walk.h"
#include "model/shape/symbol_holders.h"

namespace glim {

namespace {

// Takes the parsed shapes of `target` into its key frame k.
void PlaceParsedShapes(FunDocContext& doc, CFunMovie& target, int k) {
    CKeyFrame* kf = k < target.GetKeyFrameCount() ? target.GetKeyFrame(k) : nullptr;
    for (auto& s : target.TakeParsedShapes()) {
        std::unique_ptr<ShapeByFrame> state = std::move(s);
        if (state && kf) kf->AddShapeNoUndo(state, &doc);
    }
}

bool MergeInto(FunDocContext& doc, CFunMovie& target, float x, float y, int k) {
    if (!MergeFromTempBuffer(doc, target, 1, static_cast<int>(-x), static_cast<int>(-y))) return false;
    PlaceParsedShapes(doc, target, k);
    return true;
}

void StripButtonSettings(CShapeParent& p) {
    p.ClearButtonMark();
    p.DeleteAllActions();
    auto* symbol = dynamic_cast<CShapeSymbol*>(&p);
    if (!symbol) return;
    // Loop counts and hit area travel with the copy: only the references go.
    symbol->SetButton(0);
    symbol->SetOverState(nullptr);
    symbol->SetDownState(nullptr);
    symbol->SetUpSound(nullptr);
    symbol->SetOverSound(nullptr);
    symbol->SetDownSound(nullptr);
}

// What a legacy button carries over to its button symbol (the name and the sounds come later).
void CarryAttributes(const CShapeParent& p, CShapeButton& b) {
    b.SetLevel(p.GetLevel());
    b.SetMask(p.IsMask());
    b.SetMdValue(p.GetMdValue());
    for (EffectList list : {EffectList::Transitions, EffectList::SpinRotate, EffectList::MotionScripts})
        for (const auto& e : p.Effects(list))
            if (e) b.AddEffect(list, e->Clone());
    for (int i = 0; i < p.GetActionCount(); ++i)
        if (const CAction* a = p.GetAction(i)) b.AddAction(a->Clone());
    if (const auto* s = dynamic_cast<const CShapeSymbol*>(&p)) {
        b.m_nOverLoops = s->m_nOverLoops;
        b.m_nDownLoops = s->m_nDownLoops;
        b.m_nHitAreaPercent = s->m_nHitAreaPercent;
        b.m_bMorphHintPu = s->m_bMorphHintPu;
        b.m_bNotPureRotation = s->m_bNotPureRotation;
        b.m_nAux1 = s->m_nAux1;
        b.m_nAux2 = s->m_nAux2;
    }
}

// Copies of the legacy button's over and down sounds go into the movie with the button, once the
// button is sure to be made.
void CarrySounds(const CShapeParent& p, CShapeButton& b, CFunMovie& movie) {
    for (auto [sound, set] : {std::pair{p.GetSound2(), &CShapeSymbol::SetOverSound},
                              std::pair{p.GetSound3(), &CShapeSymbol::SetDownSound}}) {
        std::unique_ptr<CSwfSound> copy = sound ? sound->Clone() : nullptr;
        if (!copy) continue;
        CSwfSound* filed = copy.get();
        movie.AddSound(std::move(copy));
        (b.*set)(filed);
    }
}

// The button's movie: three key frames, up, over and down, none tweened.
void SetUpButtonMovie(CShapeButton& b, FunDocContext& doc) {
    b.CreateNestedMovie(&doc);
    CFunMovie& m = *b.GetMovie();
    for (int i = 0; i < 3; ++i)
        if (CKeyFrame* kf = m.AppendNewKeyFrame()) kf->m_nTweens = 0;
}

// The over or down drawing into key frame k. A drawing that is not a sprite
// glyph yet is wrapped into one first, which becomes the holder's drawing.
void CopyDrawing(FunDocContext& doc, CFunMovie& movie, CGlyphHolder* holder, float ox, float oy, int k,
                 CShapeButton& b) {
    ShapeByFrame* drawing = holder ? holder->GetCurrentGlyph() : nullptr;
    if (drawing && !dynamic_cast<CSpriteGlyph*>(drawing)) {
        if (CShapeParent* p = drawing->GetShapeParent()) p->ClearButtonMark();
        if (std::unique_ptr<CSpriteGlyph> wrapped = WrapGlyphInSpriteGlyph(doc, movie, *drawing))
            holder->PushState(std::move(wrapped));
    }
    const auto* glyph = holder ? dynamic_cast<const CSpriteGlyph*>(holder->GetCurrentGlyph()) : nullptr;
    CShapeSprite* sprite = glyph ? glyph->GetSprite() : nullptr;
    if (sprite && sprite->GetMovie()) CopyMovieIntoMovie(doc, *sprite->GetMovie(), -ox, -oy, k, *b.GetMovie());
}

}  // namespace

bool CopyShapeIntoMovie(FunDocContext& doc, CFunMovie& source, ShapeByFrame& state, float x, float y,
                        CFunMovie& target) {
    CFunMovieHolder* holder = doc.PeekCurrentMovieHolder();
    CFunMovie* current = doc.GetCurrentMovie();
    doc.SetCurrentMovie(holder, &source);
    const bool written = WriteShapeTempBuffer(doc, source, state);
    doc.SetCurrentMovie(holder, current);
    const int before = target.GetShapeParentCount();
    if (!written || !MergeInto(doc, target, x, y, 0)) return false;
    for (int i = before; i < target.GetShapeParentCount(); ++i)
        if (CShapeParent* p = target.GetShapeParent(i)) StripButtonSettings(*p);
    // A group button copied as the up state gives up its drawings, sounds and actions too.
    if (CKeyFrame* kf = target.GetKeyFrameCount() > 0 ? target.GetKeyFrame(0) : nullptr)
        for (int i = 0; i < kf->GetShapeCount(); ++i)
            if (ShapeByFrame* s = kf->GetShape(i))
                ForEachStateDeep(*s, [](ShapeByFrame& m) {
                    if (m.Members()) m.SetBtFlag(0);
                });
    return true;
}

bool CopyMovieIntoMovie(FunDocContext& doc, CFunMovie& source, float dx, float dy, int k, CFunMovie& target) {
    CKeyFrame* first = source.GetKeyFrameCount() > 0 ? source.GetKeyFrame(0) : nullptr;
    if (!first || first->GetShapeCount() == 0) return false;
    CFunMovieHolder* holder = doc.PeekCurrentMovieHolder();
    CFunMovie* current = doc.GetCurrentMovie();
    doc.SetCurrentMovie(holder, &source);
    const bool written = WriteKeyFrameTempBuffer(doc, source, *first, false, false);
    doc.SetCurrentMovie(holder, current);
    return written && MergeInto(doc, target, dx, dy, k);
}

namespace {

bool IsButtonShapeToConvert(const CShapeParent* p) { return p && p->GetButtonMark() && p->GetUseCount() > 0; }

// The conversion over `frames` (key frames of `movie`, or its alternate
// frames); with onlyShown, of the flagged shapes the frames show.
int ConvertButtonShapesIn(FunDocContext& doc, CFunMovie& movie, const std::vector<CKeyFrame*>& frames, bool onlyShown) {
    bool sameFrames = static_cast<int>(frames.size()) == movie.GetKeyFrameCount();
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        CKeyFrame* kf = movie.GetKeyFrame(k);
        sameFrames = sameFrames && frames[static_cast<std::size_t>(k)] == kf;
        for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
            if (ShapeByFrame* s = kf->GetShape(i)) s->Deselect();
    }
    // The frames given are most often the key frames themselves, deselected just now.
    if (!sameFrames)
        for (CKeyFrame* kf : frames)
            for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
                if (ShapeByFrame* s = kf->GetShape(i)) s->Deselect();

    std::vector<CShapeParent*> legacy;
    for (const auto& p : movie.m_ShapeParents) {
        if (!IsButtonShapeToConvert(p.get())) continue;
        bool shown = false;
        for (CKeyFrame* kf : frames) shown = shown || (kf && kf->FindLastShapeOfParent(p.get()));
        if (shown || !onlyShown) legacy.push_back(p.get());
    }

    int converted = 0;
    for (CShapeParent* p : legacy) {
        ShapeByFrame* firstState = nullptr;
        for (CKeyFrame* kf : frames)
            if (!firstState && kf) firstState = kf->FindLastShapeOfParent(p);
        auto owned = std::make_unique<CShapeButton>();
        CShapeButton& b = *owned;
        CarryAttributes(*p, b);
        SetUpButtonMovie(b, doc);
        float ox = 0, oy = 0;
        if (firstState) {
            // The up state's origin is the centre of the shape's first state.
            const RectI box = firstState->Bounds();
            const float cx = static_cast<float>((box.left + box.right) / 2);
            const float cy = static_cast<float>((box.top + box.bottom) / 2);
            // A shape whose copy fails stays as it was.
            if (!CopyShapeIntoMovie(doc, movie, *firstState, cx, cy, *b.GetMovie())) continue;
            ox = firstState->Position().x - cx;
            oy = firstState->Position().y - cy;
        }
        p->ClearButtonMark();
        CarrySounds(*p, b, movie);
        b.SetName(p->GetName());
        movie.AddShapeParent(std::move(owned));
        for (CKeyFrame* kf : frames) {
            ShapeByFrame* a = kf ? kf->FindLastShapeOfParent(p) : nullptr;
            if (!a) continue;
            auto state = std::make_unique<CButtonByFrame>(&b);
            state->SetPosition({a->Position().x - ox, a->Position().y - oy});
            kf->ReplaceShapeOfParent(p, std::move(state), &doc);
        }
        if (const SymbolHolders* held = p->Holders()) {
            CopyDrawing(doc, movie, held->GetOverHolder(), ox, oy, 1, b);
            CopyDrawing(doc, movie, held->GetDownHolder(), ox, oy, 2, b);
        }
        b.GetMovie()->CleanUpObjects();
        ++converted;
    }
    if (converted) movie.CleanUpObjects();
    return converted;
}

}  // namespace

bool HasButtonShapesToConvert(const CFunMovie& movie) {
    return std::any_of(movie.m_ShapeParents.begin(), movie.m_ShapeParents.end(),
                       [](const auto& p) { return IsButtonShapeToConvert(p.get()); });
}

int ConvertButtonShapes(FunDocContext& doc, CFunMovie& movie) {
    const OwnedList<CKeyFrame>& owned = movie.m_AltFrames.empty() ? movie.m_KeyFrames : movie.m_AltFrames;
    std::vector<CKeyFrame*> frames;
    for (const auto& kf : owned) frames.push_back(kf.get());
    return ConvertButtonShapesIn(doc, movie, frames, false);
}

int ConvertButtonShapesInFrame(FunDocContext& doc, CFunMovie& movie, CKeyFrame& frame) {
    return ConvertButtonShapesIn(doc, movie, {&frame}, true);
}

}  // namespace glim
