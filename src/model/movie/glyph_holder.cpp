// Glyph holders: the drawing of a symbol and the short history of it that the
// key frame's undo steps add to.

#include <algorithm>
#include <string>

#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex_copy.h"
#include "model/shape/vertex_outline.h"

namespace glim {

GlyphMod::GlyphMod(std::string name) : m_strName(std::move(name)) {}

GlyphMod::~GlyphMod() = default;

void GlyphMod::SetGlyph(std::unique_ptr<ShapeByFrame> glyph) { m_pGlyph = std::move(glyph); }

void GlyphMod::CopyGlyphTo(GlyphMod& target) const { target.m_pGlyph = m_pGlyph ? m_pGlyph->Clone() : nullptr; }

CGlyphHolder::CGlyphHolder() { m_pCurrentMod = AppendMod("Initial empty mod"); }

GlyphMod* CGlyphHolder::AppendMod(const std::string& name) {
    m_Mods.push_back(std::make_unique<GlyphMod>(name));
    m_Mods.back()->m_nSerial = m_nNextSerial++;
    return m_Mods.back().get();
}

CGlyphHolder::~CGlyphHolder() {
    ClearMods();
    m_nValid = 0;
}

void CGlyphHolder::ClearMods() {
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

CGlyphHolder* CGlyphHolder::PushState(std::unique_ptr<ShapeByFrame> glyph) {
    if (m_pCurrentMod && !m_pCurrentMod->GetGlyph()) {
        m_pCurrentMod->SetGlyph(std::move(glyph));
        return this;
    }
    ClearMods();
    m_pCurrentMod = AppendMod("New state");
    m_pCurrentMod->SetGlyph(std::move(glyph));
    return this;
}

GlyphMod* CGlyphHolder::NewStateAfterCurrent(const std::string& name) {
    auto mod = std::make_unique<GlyphMod>(name);
    mod->m_nSerial = m_nNextSerial++;
    if (m_pCurrentMod) m_pCurrentMod->CopyGlyphTo(*mod);
    const int at = GetCurrentModIndex();
    auto where = at < 0 ? m_Mods.end() : m_Mods.begin() + at + 1;
    m_pCurrentMod = m_Mods.insert(where, std::move(mod))->get();
    return m_pCurrentMod;
}

GlyphMod* CGlyphHolder::GetPreviousMod() const {
    const int at = GetCurrentModIndex();
    return at > 0 ? m_Mods[static_cast<std::size_t>(at - 1)].get() : nullptr;
}

bool CGlyphHolder::MakeModCurrent(int serial) {
    for (const auto& mod : m_Mods) {
        if (mod->GetSerial() != serial) continue;
        m_pCurrentMod = mod.get();
        return true;
    }
    return false;
}

void CGlyphHolder::CompactMods() {
    for (std::size_t i = m_Mods.size(); i-- > 0;)
        if (m_Mods[i].get() != m_pCurrentMod) m_Mods.erase(m_Mods.begin() + static_cast<std::ptrdiff_t>(i));
}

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
    CShapeParent* filed = copy.get();
    movie.AddSymbolGlyphParent(std::move(copy));
    clone->SetShapeParent(filed);
    // The clone's vertices move onto vertex parents of the copy's own: left
    // on the original's, the copy could be neither saved nor edited apart.
    if (VertexOutline* outline = clone->Outline())
        for (int i = 0; i < outline->GetVertexCount(); ++i)
            if (CVertexByFrame* v = outline->GetVertex(i)) MoveOntoOwnVertexParent(*v, *filed);
    auto holder = std::make_unique<CGlyphHolder>();
    holder->PushState(std::move(clone));
    return holder;
}

}  // namespace glim
