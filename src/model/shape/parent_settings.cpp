// Settings a selected state forwards to its shape parent (blend mode, mask,
// smooth motion, effects), the parent's uses of shared objects, its place in
// the level order, and the score's cells.

#include <algorithm>
#include <string>

#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"
#include "model/shape/symbol_holders.h"
#include "model/shape/vertex.h"

namespace glim {

namespace {

// Asked before anything is cleared, because the callers report through their flag that the shape
// had something to lose.
bool HasShadowOrEffects(const CShapeParent& p) { return p.HasShadow() || p.HasEffects(); }

}  // namespace

// The parent is dereferenced straight after IsCandidate, here and in the setters below, so that
// test has to fail for a state with no parent.
int ShapeByFrame::SetParentBlendMode(int mode) {
    if (!IsCandidate()) return 0;
    m_pShapeParent->SetBlendMode(mode);
    return 1;
}

int ShapeByFrame::SetParentMaskDepth(int depth) {
    if (!IsCandidate()) return 0;
    m_pShapeParent->SetMaskDepth(depth);
    return 1;
}

int ShapeByFrame::OpenOutline() {
    // A kind that plays its own movie counts as handled: it answers 1 before the candidate test,
    // and its outline stays as it is.
    if (PlaysOwnMovie()) return 1;
    if (!IsCandidate()) return 0;
    if (VertexOutline* outline = Outline()) outline->OpenShape();
    return 1;
}

int ShapeByFrame::CloseOutline() {
    if (PlaysOwnMovie()) return 1;
    if (!IsCandidate()) return 0;
    // Two points enclose no area, so such an outline is left open and the answer tells only
    // whether the state is editable. A state without an outline has a count of 0 and also ends
    // here.
    if (VertexCountOf(*this) <= 2) return IsEditable();
    if (VertexOutline* outline = Outline()) {
        outline->CloseShape();
        outline->ClearOutlineBody();
    }
    return 1;
}

int ShapeByFrame::ClearNmValue() {
    if (PlaysOwnMovie()) return 1;
    // A symbol is refused only after the candidate test; the parent's smooth motion stays as it
    // was.
    if (!IsCandidate() || Is(KindTrait::Symbol)) return 0;
    m_pShapeParent->SetSmoothMotion(0);
    return 1;
}

int ShapeByFrame::SetNmValue() {
    if (PlaysOwnMovie()) return 1;
    if (!IsCandidate() || Is(KindTrait::Symbol)) return 0;
    m_pShapeParent->SetSmoothMotion(1);
    // Switching smooth motion on also clears the outline's body, as CloseOutline does;
    // ClearNmValue switches it off without this step.
    if (VertexOutline* outline = Outline()) outline->ClearOutlineBody();
    return 1;
}

// Kinds with their own content and states that are already masked are refused first, so a masked
// shape cannot become a mask itself. A new mask starts with depth 1, and RemoveMask puts the depth
// back to -1.
int ShapeByFrame::MakeMask() {
    if (Is(KindTrait::EmbeddedSwf) || Is(KindTrait::Component) || IsMasked()) return 0;
    if (!IsCandidate()) return 0;
    m_pShapeParent->SetIsMask(1);
    m_pShapeParent->SetMaskDepth(1);
    // A mask casts no shadow. RemoveMask does not switch the shadow on again.
    m_pShapeParent->SetShadow(false);
    return 1;
}

int ShapeByFrame::RemoveMask() {
    if (!IsCandidate()) return 0;
    m_pShapeParent->SetIsMask(0);
    m_pShapeParent->SetMaskDepth(-1);
    return 1;
}

// The flag is set but never cleared here, so a caller can pass the same one over many states and
// learn whether at least one had a shadow or effects. It must start at 0.
int ShapeByFrame::RemoveAllEffects(int* flag) {
    if (!IsCandidate()) return 0;
    CShapeParent* p = m_pShapeParent;
    if (flag && HasShadowOrEffects(*p)) *flag = 1;
    p->ClearAllEffects();
    p->DeleteAllActions();
    // Only the switch: the shadow keeps its offsets, colour and transparency.
    p->m_bShadow = 0;
    p->SetIsMask(0);
    return 1;
}

// Only the selection is tested, so a locked or disabled shape is prepared as well. The flag
// gathers over several calls as in RemoveAllEffects, but the mask settings are kept.
void ShapeByFrame::PrepareForButton(int* flag) {
    if (!IsSelected() || !m_pShapeParent) return;
    CShapeParent* p = m_pShapeParent;
    if (flag && HasShadowOrEffects(*p)) *flag = 1;
    p->ClearAllEffects();
    p->SetShadow(false);
    p->DeleteAllActions();
}

// Without force, the parent's mark decides and the selection is not looked at, so the marks must
// be set before this pass. The offset is applied unscaled.
void ShapeByFrame::ApplyParentOption(int force, int a, int b, int c, int dx, int dy) {
    if (!force && !(m_pShapeParent && m_pShapeParent->m_bMark)) return;
    ApplyThreeValueSettings(a, b, c);
    MoveByScaled(PointI{dx, dy}, 1.0f);
}

// Adds to the caller's count, so one counter can total the uses over many states; the caller sets
// it to 0 first. A point parent is counted once for each vertex that refers to it.
void ShapeByFrame::CountPointParentUses(const CVertexParent* vp, int* count) const {
    const VertexOutline* outline = Outline();
    if (!count || !outline) return;
    for (int i = 0; i < outline->GetVertexCount(); ++i)
        if (outline->GetVertex(i)->GetParent() == vp) ++*count;
}

int ShapeByFrame::UsesBitmap(int* flag, const CShapeBitmap* bitmap) const {
    // The null test on the bitmap matters: without it, a null argument would match a parent that
    // has no bitmap and be reported as a use.
    if (!m_pShapeParent || !bitmap || m_pShapeParent->GetShapeBitmap() != bitmap) return 0;
    if (flag) *flag = 1;
    return 1;
}

int ShapeByFrame::UsesFont(int* flag, const CShapeFont* font) const {
    if (!m_pShapeParent || !font || m_pShapeParent->GetFont() != font) return 0;
    if (flag) *flag = 1;
    return 1;
}

int ShapeByFrame::UsesSound(int* flag, const CSwfSound* sound) const {
    if (!m_pShapeParent || !sound) return 0;
    // One match among the three sound slots is enough. An empty slot cannot match, since a null
    // sound was turned away above.
    if (m_pShapeParent->GetSound1() != sound && m_pShapeParent->GetSound2() != sound &&
        m_pShapeParent->GetSound3() != sound)
        return 0;
    if (flag) *flag = 1;
    return 1;
}

// Members are asked first, and the search stops at the first one that uses the holder. They are
// asked even when this state has no parent of its own, and a nested group passes the question
// further down.
int ShapeByFrame::UsesStateShape(int* flag, const CGlyphHolder* holder) const {
    if (!holder) return 0;
    if (const ShapeMembers* members = Members())
        for (int i = 0; i < members->GetMemberCount(); ++i)
            if (const ShapeByFrame* m = members->GetMember(i); m && m->UsesStateShape(flag, holder)) return 1;
    const SymbolHolders* held = m_pShapeParent ? m_pShapeParent->Holders() : nullptr;
    if (!held) return 0;
    const auto all = held->AllHolders();
    if (std::find(all.begin(), all.end(), holder) == all.end()) return 0;
    if (flag) *flag = 1;
    return 1;
}

// Appends to the four lists without emptying them or dropping duplicates: a sound set in two slots
// is listed twice. Empty slots are skipped, so the lists gain no null entries. A group's members
// are not visited here.
void ShapeByFrame::ListUsedObjects(std::vector<CShapeBitmap*>& bitmaps, std::vector<CSwfSound*>& sounds,
                                   std::vector<CShapeFont*>& fonts, std::vector<CGlyphHolder*>& holders) const {
    const CShapeParent* p = m_pShapeParent;
    if (!p) return;
    if (CShapeBitmap* b = p->GetShapeBitmap()) bitmaps.push_back(b);
    for (CSwfSound* snd : {p->GetSound1(), p->GetSound2(), p->GetSound3()})
        if (snd) sounds.push_back(snd);
    if (CShapeFont* f = p->GetFont()) fonts.push_back(f);
    if (const SymbolHolders* held = p->Holders())
        for (CGlyphHolder* h : held->AllHolders())
            if (h) holders.push_back(h);
}

// Puts the parent behind the other one in the level order. With no other, a parent missing from
// the list goes to the front and one already listed keeps its place. If the other is not in the
// list, nothing changes, and a missing parent is not added.
void ShapeByFrame::MoveParentAfter(std::vector<CShapeParent*>& list, CShapeParent* other) const {
    CShapeParent* p = m_pShapeParent;
    if (!p) return;
    auto pos = std::find(list.begin(), list.end(), p);
    const bool present = pos != list.end();
    if (!other) {
        if (!present) list.insert(list.begin(), p);
        return;
    }
    auto q = std::find(list.begin(), list.end(), other);
    if (q == list.end()) return;
    // Indices are used from here on, since they are what the insertion and the rotation below are
    // computed from.
    const auto k = q - list.begin();
    if (!present) {
        list.insert(list.begin() + k + 1, p);
        return;
    }
    const auto i = pos - list.begin();
    // A parent already behind the other stays where it is. Otherwise it moves to just after it and
    // those between shift down by one: in A, P, B, C with C as the other, i is 1 and k is 3,
    // giving A, B, C, P.
    if (i < k) std::rotate(list.begin() + i, list.begin() + i + 1, list.begin() + k + 1);
}

void ShapeByFrame::DumpBufferState(std::string& out, int index, const CShapeParent* p, int bufferFlag) const {
    if (m_pShapeParent != p) return;
    if (bufferFlag)
        out += "      BufferShape  -- 1\n";
    else
        out += "      ModFrame " + std::to_string(index) + " -- 1\n";
}

// Writes one line for each matching vertex, so a point parent used twice in this state shows up
// twice.
void ShapeByFrame::DumpPointParentState(std::string& out, int index, const CVertexParent* vp) const {
    const VertexOutline* outline = Outline();
    for (int i = 0, n = outline ? outline->GetVertexCount() : 0; i < n; ++i)
        if (outline->GetVertex(i)->GetParent() == vp) out += "      ModFrame " + std::to_string(index) + " -- 1\n";
}

void PlaceOnScore(std::vector<ScoreRow>& rows, int first, double frameRate, CShapeParent* parent,
                  const ScoreContribution& what) {
    // The mark keeps a parent whose sound was already handled from being placed again from a later
    // row. It is set only when there is a play time, so the marks must be cleared before a new
    // score is built.
    if (!parent || parent->m_bMark || first < 0 || first >= static_cast<int>(rows.size())) return;
    const int n = static_cast<int>(rows.size());
    if (what.playTime > 0.0) {
        parent->m_bMark = 1;
        // Seconds from the start of the first row: 24 frames at a rate of 12 give 2.0. A rate
        // below 1 gives 0, which never exceeds the play time, so the time then sets no end to the
        // sound.
        auto timeAfter = [&](int /*row*/, int frames) {
            return frameRate < 1.0 ? 0.0 : static_cast<double>(frames) / frameRate;
        };
        // A cell that is free in every row the sound covers.
        int c = 0;
        int frames = 0;
        for (int r = first; r < n && c < ScoreRow::kCells; ++r) {
            if (timeAfter(r, frames) > what.playTime) break;
            while (c < ScoreRow::kCells && rows[static_cast<std::size_t>(r)].code[c] != 0) ++c;
            // A row with no frames counts as one, so the time moves on with every row.
            frames += std::max(rows[static_cast<std::size_t>(r)].framesInRow, 1);
        }
        // With no cell left the sound is not shown, yet the parent stays marked and its action
        // codes are still placed below.
        if (c < ScoreRow::kCells) {
            frames = 0;
            for (int r = first; r < n; ++r) {
                ScoreRow& row = rows[static_cast<std::size_t>(r)];
                // The end mark is ignored in the first row, so the sound gets at least its
                // starting cell.
                if (r > first && row.endsSound) break;
                // With a play time of 1.0, a rate of 12 and rows of 6 frames, the rows start at 0,
                // 0.5, 1.0 and 1.5. The comparison is strict, so the first three are filled and
                // the fourth ends the loop.
                if (timeAfter(r, frames) > what.playTime) break;
                // 1 stands for the row where the sound starts, 2 for the rows it runs on through.
                row.code[c] = (r == first) ? 1 : 2;
                row.parent[c] = parent;
                frames += std::max(row.framesInRow, 1);
            }
        }
    }
    ScoreRow& start = rows[static_cast<std::size_t>(first)];
    for (int code : what.actionCodes) {
        // The sound has taken its cell by now, so the codes fill what is left of the starting row.
        // If several find it full, each goes to the first cell and the last one stays.
        int c = 0;
        while (c < ScoreRow::kCells && start.code[c] != 0) ++c;
        if (c >= ScoreRow::kCells) c = 0;  // all taken: the first cell is overwritten
        start.code[c] = code;
        start.parent[c] = parent;
    }
}

}  // namespace glim
