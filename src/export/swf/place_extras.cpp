/*
 * Decides what a placement needs beyond a plain PlaceObject2: blend mode, bitmap caching and
 * filters, gathered by ExtrasOf. Filter values depend on how far the shape is through its life,
 * which LifePoint derives from m_nFilterFrameSpan and m_nFilterPlacements on the shape parent. The
 * code here reads these two and never changes them, so they must be current before a call.
 */
#include "export/swf/place_extras.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "model/effect/effect.h"
#include "model/shape/shape_parent.h"
#include "model/shape/symbol_holders.h"

namespace glim::swf {

namespace {

bool CachedAsBitmap(const CShapeParent& P) { return P.Holders() && P.Holders()->IsCachedAsBitmap(); }

// Keeps the list's order and stops at 255 filters, because FiltersOf stores their count in one
// byte.
std::vector<const CEffect*> FilterEffects(const CShapeParent& P) {
    std::vector<const CEffect*> filters;
    for (const auto& e : P.Effects(EffectList::Filters))
        if (e && e->IsFilter() && filters.size() < 255) filters.push_back(e.get());
    return filters;
}

// The point of the shape's life (0..1) its placement number `count` stands at.
float LifePoint(const CShapeParent& P, int count) {
    const int span = P.m_nFilterFrameSpan;
    // With a span of 5, placement 2 gives 2/4 = 0.5 and placement 4 or later gives 1. A span under
    // 2 answers 0, which also avoids dividing by zero.
    return span < 2 ? 0.0f : std::clamp(static_cast<float>(count) / static_cast<float>(span - 1), 0.0f, 1.0f);
}

std::vector<uint8_t> FilterBytes(const std::vector<const CEffect*>& filters, int version, float t) {
    SwfWriter out;
    out.Open(version);
    for (const CEffect* f : filters) f->WriteFilterRecord(out, t);
    const auto bytes = out.Buffer();
    return {bytes.begin(), bytes.end()};
}

std::optional<FilterList> FiltersOf(const CShapeParent& P) {
    // Asked at every placement: a shape without filter effects answers at once.
    if (P.Effects(EffectList::Filters).empty()) return std::nullopt;
    std::vector<const CEffect*> filters = FilterEffects(P);
    if (filters.empty()) return std::nullopt;
    const float t = LifePoint(P, P.m_nFilterPlacements);
    FilterList list;
    list.count = static_cast<uint8_t>(filters.size());
    // The callback holds its own copy of the list and of t, so a later change of the placement
    // count does not alter it; the effects themselves are only pointed to and must outlive it.
    list.writeRecords = [filters, t](SwfWriterBase& w) {
        for (const CEffect* f : filters) f->WriteFilterRecord(w, t);
    };
    return list;
}

}  // namespace

std::optional<PlaceObject3Extras> ExtrasOf(const SwfWriterBase& w, const CShapeParent* P) {
    if (!P || w.Version() < 8) return std::nullopt;
    const bool blend = P->GetBlendMode() > 1 && P->GetBlendMode() <= 255;
    const bool cached = CachedAsBitmap(*P);
    std::optional<FilterList> filters = FiltersOf(*P);
    if (!blend && !cached && !filters) return std::nullopt;
    PlaceObject3Extras extras;
    if (blend) extras.blendMode = static_cast<uint8_t>(P->GetBlendMode());
    extras.cacheAsBitmap = cached;
    extras.filters = std::move(filters);
    return extras;
}

bool WithoutExtras(const SwfWriterBase& w, const CShapeParent* P) {
    if (!P || w.Version() < 8) return true;
    const bool blend = P->GetBlendMode() > 1 && P->GetBlendMode() <= 255;
    return !blend && !CachedAsBitmap(*P) && P->Effects(EffectList::Filters).empty();
}

bool FiltersMoveOn(const SwfWriterBase& w, const CShapeParent& P) {
    if (w.Version() < 8 || P.m_nFilterPlacements == 0) return false;
    const std::vector<const CEffect*> filters = FilterEffects(P);
    if (filters.empty()) return false;
    const float now = LifePoint(P, P.m_nFilterPlacements), before = LifePoint(P, P.m_nFilterPlacements - 1);
    // Two different points can still give the same bytes, so the records are compared too, but
    // only once the cheaper test has passed. Past the end of the span both points are 1.
    return now != before && FilterBytes(filters, w.Version(), now) != FilterBytes(filters, w.Version(), before);
}

}  // namespace glim::swf
