/*
 * Turns a movie's key frames into character definitions, placements, removals and frame ends.
 * Depths are fixed for the whole movie first; then each exported key frame is compared with a map
 * of what is on display, so that just new or changed shapes are defined and placed. A nested movie
 * can be run for its definitions or its control tags alone. The map and the character ids advance
 * in the same way whichever of the two is written.
 */
#include "swf/export/body_export.h"

#include <unordered_map>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "swf/body_placement.h"
#include "swf/placement.h"
#include "swf/shape.h"

namespace glim::swf {

namespace {

// One entry per shape parent now on the display list; the next key frame is compared with it to
// choose between keeping, replacing and placing anew.
struct OnDisplay {
    ShapeDefinition definition; // as last defined, id 0
    uint16_t depth = 0;
    bool shadow = false;        // a drop shadow sits at depth - 1
};

// The drop shadow of a state: its outline moved by the shadow offset, filled
// (or, when unfilled, outlined) in the shadow colour.
ShapeDefinition ShadowDefinition(const ShapeByFrame& s, const CShapeParent& P, ShapeStateExport how)
{
    how.solidOnly = true;
    // Points have the origin subtracted from them, so lowering it moves the outline the other way:
    // a shadow offset of 3 pixels lowers the origin by 60 twips and shifts each point by +60.
    how.originX -= Twips::FromWholePixels(P.GetShadowX());
    how.originY -= Twips::FromWholePixels(P.GetShadowY());
    ShapeDefinition def = ShapeDefinitionFromState(s, 0, how);
    Rgba colour = RgbaFromColorRef(P.GetShadowColor(), static_cast<int>(P.GetShadowTrans()));
    for (auto& f : def.fills)
        f.color = colour;
    for (auto& l : def.lines)
        l.color = colour;
    return def;
}

void Place(SwfWriterBase& w, uint16_t id, uint16_t depth, int clip, bool replace)
{
    PlacementValues v;
    v.id = id;
    v.depth = depth;
    v.clip = clip;
    WriteObjectPlacement(w, replace ? PlaceMode::Replace : PlaceMode::NewWithMatrix, v);
}

void Remove(SwfWriterBase& w, const OnDisplay& shown)
{
    // The shadow has its own place on the display list, so it needs its own removal.
    if (shown.shadow)
        WriteRemoveObject2(w, static_cast<uint16_t>(shown.depth - 1));
    WriteRemoveObject2(w, shown.depth);
}

bool Exported(const CShapeParent* p) { return p && p->IsVertexShape(); }

int TweenCount(const CFunMovie& movie, const CKeyFrame& kf)
{
    if (const MovieContext* doc = movie.GetDocument())
        return kf.GetTweenCountFor(*doc);
    return kf.m_nTweens < 0 ? 0 : kf.m_nTweens;
}

// Export depths of the shape parents, walking them in level order.
std::unordered_map<const CShapeParent*, int> AssignDepths(CFunMovie& movie)
{
    std::unordered_map<const CShapeParent*, int> depth;
    int shadows = 0, absent = 0;
    // The list must already be sorted by level, because the running counts apply to what comes
    // after. With levels 1, 2, 3 and a shadow on the second, the depths are 1, 3, 4 and the shadow
    // gets 2.
    for (const auto& p : movie.m_ShapeParents) {
        if (!p)
            continue;
        if (p->HasShadow())
            ++shadows;
        int d = p->GetLevel() + shadows - absent;
        p->m_nExportLevel = d;
        depth[p.get()] = d;
        // Counted after this parent's own depth is set, so an unused parent shares its number with
        // the next one: if level 1 is unused, level 2 also gets depth 1 when neither has a shadow.
        if (!movie.AnyKeyFrameUses(p.get()))
            ++absent;
    }
    return depth;
}

const CKeyFrame* NextExportedFrame(const CFunMovie& movie, size_t i)
{
    for (size_t j = i + 1; j < movie.m_KeyFrames.size(); ++j)
        if (movie.m_KeyFrames[j] && !movie.m_KeyFrames[j]->m_bSkipInExport)
            return movie.m_KeyFrames[j].get();
    return nullptr;
}

} // namespace

bool ExportSwfBody(SwfWriterBase& w, CFunMovie& movie, const BodyExportOptions& options)
{
    // The pass flags matter just for a nested movie; otherwise definitions and control tags are
    // both written.
    const bool writeDefinitions = !options.nested || options.definePass;
    const bool writeControl = !options.nested || options.controlPass;

    // When the levels cannot be sorted as they stand, they are rebuilt and sorted again before
    // depths are derived from them.
    if (!movie.SortShapeParentsByLevel()) {
        movie.RebuildShapeLevels();
        movie.SortShapeParentsByLevel();
    }
    auto exportDepth = AssignDepths(movie);

    ShapeStateExport how;
    how.version = w.Version();
    how.bitmapContext = options.bitmapContext;
    if (!options.nested) {
        how.originX = options.stageOffsetX;
        how.originY = options.stageOffsetY;
    }

    std::unordered_map<const CShapeParent*, OnDisplay> shown;
    const size_t n = movie.m_KeyFrames.size();
    for (size_t i = 0; i < n; ++i) {
        const CKeyFrame* kf = movie.m_KeyFrames[i].get();
        if (!kf || kf->m_bSkipInExport)
            continue;
        const CKeyFrame* next = NextExportedFrame(movie, i);
        const bool last = i + 1 == n;
        if (writeControl) {
            std::string label;
            kf->GetText(label);
            if (!label.empty())
                w.WriteFrameLabel(label);
        }
        const int T = last ? 0 : TweenCount(movie, *kf);

        for (int k = 0; k < kf->GetShapeCount(); ++k) {
            const ShapeByFrame* s = kf->GetShape(k);
            const CShapeParent* P = s ? s->GetShapeParent() : nullptr;
            if (!Exported(P))
                continue;
            ObjectDepth d = ComputeObjectDepth(exportDepth[P], 0, P->IsMask() != 0, P->m_bMasked != 0, P->GetMdValue());
            // Built with id 0, so the comparison below looks at the content and not at the
            // character number.
            ShapeDefinition def = ShapeDefinitionFromState(*s, 0, how);
            auto it = shown.find(P);
            if (it != shown.end() && it->second.definition == def && it->second.depth == d.depth &&
                it->second.shadow == (P->HasShadow() != 0))
                continue; // unchanged: it stays as placed (with its shadow)
            const bool hasShadow = P->HasShadow() != 0;
            // Ids are taken even when no definitions are written, shadow before body, so a control
            // run counts through them in the same order as a defining run.
            uint16_t shadowId = hasShadow ? w.NextCharacterId() : 0;
            if (hasShadow && writeDefinitions) {
                ShapeDefinition shadow = ShadowDefinition(*s, *P, how);
                shadow.id = shadowId;
                WriteDefineShape3(w, shadow);
            }
            uint16_t id = w.NextCharacterId();
            if (w.Failed())
                return false;
            if (writeDefinitions) {
                def.id = id;
                WriteDefineShape3(w, def);
                // Back to 0 before it is stored, or the next comparison would never match.
                def.id = 0;
            }
            if (writeControl) {
                // Replacing in place needs the same depth and the same shadow state. Otherwise the
                // old entry, with any shadow, is removed and the new one is placed from scratch.
                bool replace = it != shown.end() && it->second.depth == d.depth && it->second.shadow == hasShadow;
                if (it != shown.end() && !replace)
                    Remove(w, it->second);
                if (hasShadow)
                    Place(w, shadowId, static_cast<uint16_t>(d.depth - 1), d.clip, replace);
                Place(w, id, d.depth, d.clip, replace);
            }
            // Recorded in a definition-only run too, so that both kinds of run skip the same
            // unchanged shapes. The insertion may invalidate the iterator found above, which must
            // not be used after it.
            shown[P] = OnDisplay{std::move(def), d.depth, hasShadow};
        }
        // One frame for the key frame itself and one for each tween: 9 tweens give 10 frames.
        for (int t = 0; t <= T; ++t)
            if (writeControl)
                w.WriteShowFrame();

        // Shapes that the next key frame does not hold leave the display list
        // (everything shown is held by this key frame), in stacking order.
        if (!last) {
            for (int k = 0; k < kf->GetShapeCount(); ++k) {
                const ShapeByFrame* s = kf->GetShape(k);
                const CShapeParent* P = s ? s->GetShapeParent() : nullptr;
                auto it = P ? shown.find(P) : shown.end();
                // Without a later exported key frame, next is null and the shapes shown here are
                // removed. The removals follow the frame ends above, so they take effect with the
                // next frame.
                if (it == shown.end() || (next && next->FindShapeOfParent(const_cast<CShapeParent*>(P))))
                    continue;
                if (writeControl)
                    Remove(w, it->second);
                shown.erase(it);
            }
        }
        if (w.Failed())
            return false;
    }
    return !w.Failed();
}

} // namespace glim::swf
