#include "kinds/nsided/nontext/nontext_convert.h"

#include <vector>

#include "base/host/host.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/vertex/vertex_copies.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_members.h"
#include "model/shape/vertex.h"
#include "model/tween/motion_path.h"

namespace glim {

namespace {

// A new instance of `symbol` standing where `state`'s outline stands.
std::unique_ptr<CNonTextByFrame> InstanceFor(CShapeNonText* symbol, const ShapeByFrame& state) {
    auto instance = std::make_unique<CNonTextByFrame>(symbol, state.GetBodyColor(), state.GetBorderColor(), 1);
    instance->SetBodyTransparency(state.GetBodyTrans());
    const RectF box = state.BoundsF();
    instance->m_Position = {box.left, box.top};
    return instance;
}

bool ShowsParent(const CKeyFrame& kf, CShapeParent* parent) { return kf.FindShapeOfParent(parent) != nullptr; }

// Every state of `parent` in `kf`, at the top or in a group, gives its place
// to an instance; what it hands back (the old state, or the instance when
// the place was refused) goes.
void ReplaceInFrame(CKeyFrame& kf, CShapeParent* parent, CShapeNonText* symbol, MovieContext* doc) {
    for (int i = kf.GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* T = kf.GetShape(i);
        if (!T) continue;
        if (T->GetShapeParent() == parent) {
            kf.InsertShape(InstanceFor(symbol, *T), i).reset();
        } else if (ShapeMembers* members = T->Members()) {
            const ShapeByFrame* inner = T->FindOfParent(parent);
            if (!inner || inner == T) continue;
            std::unique_ptr<ShapeByFrame> instance = InstanceFor(symbol, *inner);
            members->FindInGroup(parent, instance, doc).reset();
        }
    }
}

bool Convertible(const ShapeByFrame& s) { return s.IsSelectable() && s.IsSelected() && !s.Symbol(); }

// The make-symbol operation over a group's members, last to first: each
// new instance takes its member's place in the group; the group stays.
int ConvertMembers(ShapeByFrame& group, CFunMovie& movie, CKeyFrame& current, const KindRegistry& kinds, int& ask,
                   int& answer) {
    ShapeMembers* members = group.Members();
    int converted = 0;
    for (int i = members ? members->GetMemberCount() - 1 : -1; i >= 0; --i) {
        ShapeByFrame* m = members->GetMember(i);
        if (!m) continue;
        if (m->Members()) {
            converted += ConvertMembers(*m, movie, current, kinds, ask, answer);
            continue;
        }
        const KindEntry* entry = kinds.Find(*m);
        if (!Convertible(*m) || !entry || !entry->convertToSymbol) continue;
        CShapeParent* oldParent = m->GetShapeParent();
        std::unique_ptr<ShapeByFrame> made = entry->convertToSymbol(*m, movie, current, ask, answer);
        if (!made) continue;
        made->Select();
        CShapeParent* newParent = made->GetShapeParent();
        // The member goes only once the instance holds its place.
        std::unique_ptr<ShapeByFrame> old = members->FindInGroup(oldParent, made, movie.GetDocument());
        if (!old) continue;
        movie.MoveShapeToDepth(oldParent, newParent);
        old.reset();
        ++converted;
    }
    return converted;
}

}  // namespace

std::unique_ptr<ShapeByFrame> ConvertNSidedToSymbol(NSidedByFrame& S, CFunMovie& movie, CKeyFrame& current, int& ask,
                                                    int& answer) {
    auto* P = dynamic_cast<NSidedShape*>(S.GetShapeParent());
    if (!P) return nullptr;

    // The glyph's parent: the shape's outline settings, none of its mask,
    // shadow or effects (those go to the symbol).
    auto glyphParent = std::make_unique<CNonTextGlyphParent>();
    P->CopyTo(glyphParent.get());
    glyphParent->SetMask(0);
    glyphParent->SetMdValue(-1);
    glyphParent->SetShadow(false);
    glyphParent->SetShadowTrans(0);
    glyphParent->SetShadowOffset({0, 0});
    glyphParent->SetShadowColor(0);
    for (EffectList list : kEffectLists) glyphParent->ClearEffects(list);
    glyphParent->SetMotionPath(nullptr);
    glyphParent->AssignNextLevel(movie);
    CNonTextGlyphParent* G = glyphParent.get();
    movie.AddSymbolGlyphParent(std::move(glyphParent));

    // The glyph, re-anchored at the top-left of the outline, with vertex
    // parents of its own; the drawn shape keeps its own.
    auto glyph = std::make_unique<CNonTextGlyph>();
    S.CopyTo(glyph.get());
    glyph->SetSkeleton(nullptr);
    const RectF bounds = glyph->BoundsF();
    const float ox = bounds.left - S.m_Position.x, oy = bounds.top - S.m_Position.y;
    glyph->SetShapeParent(G);
    for (int i = 0; i < glyph->GetVertexCount(); ++i) {
        CVertexByFrame* v = glyph->GetVertex(i);
        if (!v) continue;
        v->SetX(v->GetX() - ox);
        v->SetY(v->GetY() - oy);
        if (v->IsSpline()) {
            v->SetControlX(v->GetControlX() - ox);
            v->SetControlY(v->GetControlY() - oy);
        }
        CVertexParent* old = v->GetParent();
        std::unique_ptr<CVertexParent> copy = old ? old->Clone() : nullptr;
        if (!copy) continue;
        old->Release();
        copy->ResetRefCount();
        copy->AddRef();
        v->SetParent(G->AddVertexParent(std::move(copy)));
    }
    glyph->m_Position = {0.0f, 0.0f};
    // A bitmap fill keeps its place relative to the outline.
    if (P->GetShapeBitmap()) {
        const RectF sb = S.BoundsF();
        const RectF gb = glyph->BoundsF();
        glyph->m_BitmapFill = S.m_BitmapFill;
        glyph->m_BitmapFill.tx = gb.left + (S.m_BitmapFill.tx - sb.left);
        glyph->m_BitmapFill.ty = gb.top + (S.m_BitmapFill.ty - sb.top);
    }

    auto holder = std::make_unique<CGlyphHolder>();
    holder->PushState(std::move(glyph));
    CGlyphHolder* H = holder.get();
    movie.AddGlyphHolder(std::move(holder));

    auto symbol = std::make_unique<CShapeNonText>(P->GetName(), H);
    symbol->AssignNextLevel(movie);
    symbol->SetMask(P->IsMask());
    symbol->SetMdValue(P->GetMdValue());
    symbol->SetShadow(P->HasShadow());
    symbol->SetShadowTrans(P->GetShadowTrans());
    symbol->SetShadowOffset(P->ShadowOffset());
    symbol->SetShadowColor(P->GetShadowColor());
    for (EffectList list : kEffectLists)
        for (const auto& e : P->Effects(list))
            if (e) symbol->AddEffect(list, e->Clone());
    // The instance keeps following the shape's motion path.
    if (const CMotionPath* path = P->GetMotionPath()) symbol->SetMotionPath(path->Clone());
    CShapeNonText* symbolRaw = symbol.get();
    movie.AddShapeParent(std::move(symbol));

    std::unique_ptr<CNonTextByFrame> instance = InstanceFor(symbolRaw, S);
    instance->m_Position = {S.m_Position.x + ox, S.m_Position.y + oy};

    // The shape's other key frames.
    bool elsewhere = false;
    for (int k = 0; k < movie.GetKeyFrameCount() && !elsewhere; ++k) {
        const CKeyFrame* kf = movie.GetKeyFrame(k);
        elsewhere = kf && kf != &current && ShowsParent(*kf, P);
    }
    if (elsewhere) {
        if (ask) {
            answer = platform::GetHost().Question(kAllOccurrencesQuestion);
            ask = 0;
        }
        if (answer == platform::IDYES) {
            for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
                if (CKeyFrame* kf = movie.GetKeyFrame(k); kf && kf != &current)
                    ReplaceInFrame(*kf, P, symbolRaw, movie.GetDocument());
        }
    }
    return instance;
}

int MakeSymbols(CFunMovie& movie, CKeyFrame& current, const KindRegistry& kinds) {
    movie.CompactGlyphHolders();
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (CKeyFrame* kf = movie.GetKeyFrame(k)) kf->DiscardOtherStates();
    int ask = 1, answer = platform::IDYES;
    int converted = 0;
    for (int i = current.GetShapeCount() - 1; i >= 0; --i) {
        ShapeByFrame* s = current.GetShape(i);
        if (!s) continue;
        if (s->Members()) {
            converted += ConvertMembers(*s, movie, current, kinds, ask, answer);
            continue;
        }
        if (!Convertible(*s)) continue;
        const KindEntry* entry = kinds.Find(*s);
        if (!entry || !entry->convertToSymbol) continue;
        CShapeParent* oldParent = s->GetShapeParent();
        std::unique_ptr<ShapeByFrame> made = entry->convertToSymbol(*s, movie, current, ask, answer);
        // Nothing made: the shape stays as it is.
        if (!made) continue;
        made->Select();
        CShapeParent* newParent = made->GetShapeParent();
        // The old state leaves only once its replacement holds its entry.
        std::unique_ptr<ShapeByFrame> old = current.InsertShape(std::move(made), i);
        // Refused: the key frame handed the new state back, and the shape stays.
        if (old.get() != s) continue;
        movie.MoveShapeToDepth(oldParent, newParent);
        old.reset();
        ++converted;
    }
    return converted;
}

void AddNonTextConversions(KindEntry& entry) {
    entry.convertToShape = [](ShapeByFrame& state, CFunMovie& movie) -> std::unique_ptr<ShapeByFrame> {
        auto* s = dynamic_cast<CNonTextByFrame*>(&state);
        return s ? s->ConvertToShape(movie) : nullptr;
    };
}

void AddNSidedSymbolConversion(KindEntry& entry) {
    entry.convertToSymbol = [](ShapeByFrame& state, CFunMovie& movie, CKeyFrame& current, int& ask,
                               int& answer) -> std::unique_ptr<ShapeByFrame> {
        auto* s = dynamic_cast<NSidedByFrame*>(&state);
        // A glyph belongs to no key frame and is never converted.
        if (!s || dynamic_cast<CNonTextGlyph*>(s)) return nullptr;
        return ConvertNSidedToSymbol(*s, movie, current, ask, answer);
    };
}

std::unique_ptr<ShapeByFrame> DuplicateGlyphAsDrawnShape(const ShapeByFrame& glyph, CFunMovie& movie,
                                                         const KindRegistry& /*kinds*/) {
    const auto* g = dynamic_cast<const CNonTextGlyph*>(&glyph);
    const auto* source = g ? dynamic_cast<const NSidedShape*>(g->GetShapeParent()) : nullptr;
    if (!source) return nullptr;
    auto parent = std::make_unique<NSidedShape>();
    source->CopyTo(parent.get());
    // The drawn state's class, not the glyph's; it takes new vertex parents below.
    NSidedByFrame plain;
    static_cast<const NSidedByFrame*>(g)->CopyTo(&plain);
    return AdoptAsNewShape(plain, std::move(parent), movie);
}

}  // namespace glim
