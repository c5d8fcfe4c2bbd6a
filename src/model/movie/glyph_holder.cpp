// Glyph holders: the drawing of a symbol and the short history of it that the
// key frame's undo steps add to.

#include <algorithm>
#include <string>

#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex_outline.h"

namespace glim {

GlyphMod::GlyphMod(std::string name) : m_strName(std::move(name)) {}

GlyphMod::~GlyphMod() = default;

void GlyphMod::SetGlyph(std::unique_ptr<ShapeByFrame> glyph) { m_pGlyph = std::move(glyph); }

// The target gets its own clone, so later edits to one drawing leave the other alone. An empty
// source empties the target too.
void GlyphMod::CopyGlyphTo(GlyphMod& target) const { target.m_pGlyph = m_pGlyph ? m_pGlyph->Clone() : nullptr; }

// Starts with one empty state as the current one, which the first PushState fills instead of
// adding a second.
CGlyphHolder::CGlyphHolder() {
    m_Mods.push_back(std::make_unique<GlyphMod>("Initial empty mod"));
    m_pCurrentMod = m_Mods.back().get();
}

CGlyphHolder::~CGlyphHolder() {
    ClearMods();
    m_nValid = 0;
}

void CGlyphHolder::ClearMods() {
    // The current pointer only refers into the list, so it is cleared before the states it could
    // point at are destroyed.
    m_pCurrentMod = nullptr;
    while (!m_Mods.empty()) m_Mods.pop_back();
}

GlyphMod* CGlyphHolder::GetMod(int i) const {
    if (i < 0 || i >= GetModCount()) return nullptr;
    return m_Mods[static_cast<std::size_t>(i)].get();
}

int CGlyphHolder::GetCurrentModIndex() const {
    for (std::size_t i = 0; i < m_Mods.size(); ++i)
        if (m_Mods[i].get() == m_pCurrentMod) return static_cast<int>(i);
    return -1;
}

// Takes over the drawing. An empty current state is filled in place; otherwise the whole history
// is dropped, so three states with a drawn current one become a single new state, and pointers to
// the old states or their drawings no longer hold.
CGlyphHolder* CGlyphHolder::PushState(std::unique_ptr<ShapeByFrame> glyph) {
    if (m_pCurrentMod && !m_pCurrentMod->GetGlyph()) {
        m_pCurrentMod->SetGlyph(std::move(glyph));
        return this;
    }
    ClearMods();
    m_Mods.push_back(std::make_unique<GlyphMod>("New state"));
    m_pCurrentMod = m_Mods.back().get();
    m_pCurrentMod->SetGlyph(std::move(glyph));
    return this;
}

GlyphMod* CGlyphHolder::NewStateAfterCurrent(const std::string& name) {
    auto mod = std::make_unique<GlyphMod>(name);
    if (m_pCurrentMod) m_pCurrentMod->CopyGlyphTo(*mod);
    const int at = GetCurrentModIndex();
    // With the current state at index 1 of three, the new one goes in at 2 and the old 2 moves to
    // 3. Without a current state it is appended, empty.
    auto where = at < 0 ? m_Mods.end() : m_Mods.begin() + at + 1;
    m_pCurrentMod = m_Mods.insert(where, std::move(mod))->get();
    return m_pCurrentMod;
}

GlyphMod* CGlyphHolder::GetPreviousMod() const {
    const int at = GetCurrentModIndex();
    return at > 0 ? m_Mods[static_cast<std::size_t>(at - 1)].get() : nullptr;
}

void CGlyphHolder::CompactMods() {
    // Walks backwards so that an erase doesn't shift entries still to be visited. With no current
    // state, every entry goes.
    for (std::size_t i = m_Mods.size(); i-- > 0;)
        if (m_Mods[i].get() != m_pCurrentMod) m_Mods.erase(m_Mods.begin() + static_cast<std::ptrdiff_t>(i));
}

// Copies only the current drawing, not the history. The movie owns the new parent; the caller owns
// the returned holder.
std::unique_ptr<CGlyphHolder> CGlyphHolder::Duplicate(CFunMovie& movie) const {
    const ShapeByFrame* glyph = GetCurrentGlyph();
    CShapeParent* parent = glyph ? glyph->GetShapeParent() : nullptr;
    if (!parent) return nullptr;
    std::unique_ptr<ShapeByFrame> clone = glyph->Clone();
    if (!clone) return nullptr;
    std::string label;
    movie.MakeSymbolLabel(label);
    std::unique_ptr<CShapeParent> copy = parent->CloneWithName(label);
    if (!copy) return nullptr;
    copy->AssignNextLevel(movie);
    // Kept because the move into the movie's list empties `copy`.
    CShapeParent* filed = copy.get();
    movie.AddSymbolGlyphParent(std::move(copy));
    clone->SetShapeParent(filed);
    // The copy's outline is bound to vertex parents of the copied parent, not the original's.
    if (VertexOutline* outline = clone->Outline()) TakeOwnVertexParents(*outline, *filed);
    auto holder = std::make_unique<CGlyphHolder>();
    holder->PushState(std::move(clone));
    return holder;
}

}  // namespace glim
