/*
 * Works out afresh which shape parents, bitmaps and sounds of the movie are in use, and clears the
 * mark of symbol-glyph parents that nothing draws. The order of the passes matters: bitmaps and
 * sounds are judged through parents whose m_bUsed is set, so both parent lists must be finished
 * first.
 */
#include "model/movie/used_marks.h"

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/symbol_holders.h"

namespace glim {

namespace {

// The drawing of a button state that a used parent shows through one of its holders.
const CShapeParent* HeldDrawingOf(const CGlyphHolder* holder) {
    // Only the holder's current glyph is looked at; no holder or no glyph gives null.
    const ShapeByFrame* glyph = holder ? holder->GetCurrentGlyph() : nullptr;
    return glyph ? glyph->GetShapeParent() : nullptr;
}

int ButtonSoundUses(const CShapeParent& p, const CSwfSound* sound) {
    int uses = 0;
    // One sound in two slots counts twice. The caller passes a non-null sound, so empty slots do
    // not match.
    for (const CSwfSound* s : {p.GetSound1(), p.GetSound2(), p.GetSound3()})
        if (s == sound) ++uses;
    return uses;
}

}  // namespace

void MarkUsedObjects(CFunMovie& movie) {
    // Walked from the last to the first, as the lists are kept.
    for (auto it = movie.m_ShapeParents.rbegin(); it != movie.m_ShapeParents.rend(); ++it) {
        CShapeParent* p = it->get();
        if (!p) continue;
        int uses = 0;
        for (const auto& kf : movie.m_KeyFrames)
            if (kf) kf->CountParentUses(p, uses);
        p->m_bUsed = uses > 0 ? 1 : 0;
    }
    // A symbol-glyph parent is never marked here, only cleared when nothing draws it any more.
    for (auto it = movie.m_SymbolGlyphParents.rbegin(); it != movie.m_SymbolGlyphParents.rend(); ++it) {
        CShapeParent* p = it->get();
        if (!p) continue;
        bool drawn = false;
        for (const auto& holder : movie.m_GlyphHolders) {
            // The search ends at the first glyph found to contain the parent, here and in the loop
            // over the holders.
            for (int m = 0; holder && !drawn && m < holder->GetModCount(); ++m) {
                const GlyphMod* mod = holder->GetMod(m);
                ShapeByFrame* glyph = mod ? mod->GetGlyph() : nullptr;
                drawn = glyph && glyph->FindOfParent(p);
            }
            if (drawn) break;
        }
        if (!drawn) p->m_bUsed = 0;
    }
    for (auto it = movie.m_ShapeBitmaps.rbegin(); it != movie.m_ShapeBitmaps.rend(); ++it) {
        CShapeBitmap* b = it->get();
        if (!b) continue;
        bool used = false;
        for (const auto& p : movie.m_ShapeParents) {
            // Parents that the first pass found unused do not keep their bitmaps in use.
            if (!p || !p->m_bUsed) continue;
            if (p->GetShapeBitmap() == b) used = true;
            // A bitmap also counts when it appears only in a drawing held by a used parent, even
            // if that parent has no such bitmap itself.
            if (const SymbolHolders* held = p->Holders())
                for (const CGlyphHolder* h : held->AllHolders())
                    if (const CShapeParent* drawing = HeldDrawingOf(h); drawing && drawing->GetShapeBitmap() == b)
                        used = true;
            if (used) break;
        }
        b->m_bInUse = used;
    }
    for (auto it = movie.m_Sounds.rbegin(); it != movie.m_Sounds.rend(); ++it) {
        CSwfSound* s = it->get();
        if (!s) continue;
        int uses = 0;
        for (const auto& kf : movie.m_KeyFrames)
            if (kf) kf->CountSoundUses(s, uses);
        // Unlike the bitmaps, sounds are also looked for on the symbol-glyph parents. A sound used
        // once by a key frame and in two slots of a used parent comes to 1 + 2 = 3, though only
        // being above 0 matters.
        for (const auto* list : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents})
            for (const auto& p : *list)
                if (p && p->m_bUsed) uses += ButtonSoundUses(*p, s);
        s->m_bInUse = uses > 0;
    }
}

}  // namespace glim
