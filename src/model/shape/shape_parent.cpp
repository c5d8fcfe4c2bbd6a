#include "model/shape/shape_parent.h"

#include <algorithm>
#include <utility>

#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/shape/shape_by_frame.h"
#include "model/tween/motion_path.h"

namespace glim {

CShapeParent::CShapeParent() = default;

CShapeParent::CShapeParent(const std::string& name) : m_Name(name) {}

CShapeParent::~CShapeParent() {
    for (int list = 0; list < 5; ++list) DeleteAllEffects(list);
    m_pMotionPath.reset();
    m_nValid = 0;
}

void CShapeParent::CopyTo(CShapeParent* target) const {
    if (!target || target == this) return;
    target->m_bClosed = m_bClosed;
    target->m_bButton = m_bButton;
    target->m_bSelectedAll = m_bSelectedAll;
    if (target->m_Name.empty()) target->m_Name = m_Name;
    target->m_nCopiedValue = m_nCopiedValue;
    target->m_bIsMask = m_bIsMask;
    target->m_nMaskDepth = m_nMaskDepth;
    target->m_bSmoothMotion = m_bSmoothMotion;
    target->m_bShadow = m_bShadow;
    target->m_nShadowX = m_nShadowX;
    target->m_nShadowY = m_nShadowY;
    target->m_ShadowColor = m_ShadowColor;
    target->m_nShadowTrans = m_nShadowTrans;
    target->m_nBlendMode = m_nBlendMode;
    if (m_pMotionPath) target->m_pMotionPath = m_pMotionPath->Clone();
    for (int list = 0; list < 5; ++list) {
        for (const auto& e : m_Effects[list]) {
            if (std::unique_ptr<CEffect> c = e ? e->Clone() : nullptr) target->m_Effects[list].push_back(std::move(c));
        }
    }
}

void CShapeParent::SetShadow(bool on) {
    m_bShadow = on ? 1 : 0;
    if (!on) {
        m_nShadowX = 5;
        m_nShadowY = 5;
        m_ShadowColor = 0;
        m_nShadowTrans = 75;
    }
}

int CShapeParent::SetShowMask(int show) {
    if (!m_bIsMask) return 0;
    m_bShowMask = show ? 1 : 0;
    return 1;
}

void CShapeParent::GetBlendModeName(std::string& out, int mode) const {
    static const char* const kNames[] = {"Normal", "Layer",    "Multiply", "Screen", "Lighten",
                                         "Darken", "Difference", "Add",    "Subtract", "Invert",
                                         "Alpha",  "Erase",    "Overlay",  "Hardlight"};
    if (mode == -1) mode = m_nBlendMode;
    out = (mode >= 1 && mode <= 14) ? kNames[mode - 1] : "";
}

int CShapeParent::IsInEnclosingChain(const CShapeParent* parent) const {
    // The chain is short; the bound guards against a cycle made by a bad edit.
    const CShapeParent* p = m_pEnclosingGroup;
    for (int guard = 0; p && guard < 100000; ++guard, p = p->m_pEnclosingGroup) {
        if (p == parent) return 1;
    }
    return 0;
}

void CShapeParent::GetPropertyText(std::string& out) const {
    out = (GetShapePu() || GetShapeNu()) ? "yes" : "none";
}

void CShapeParent::AssignNextLevel(const CFunMovie& movie) {
    // The search starts from -1, so the first shape gets 0.
    int highest = -1;
    for (const auto& p : movie.m_ShapeParents)
        if (p) highest = std::max(highest, p->m_nLevel);
    m_nLevel = highest + 1;
}

void CShapeParent::SetMotionPath(CMotionPath* path) { m_pMotionPath.reset(path); }

CShapeParent* CShapeParent::GetLinkedShapeParent() const {
    return m_pLinkedState ? m_pLinkedState->GetShapeParent() : nullptr;
}

void CShapeParent::ForEachPoint() {
    const int n = GetVertexParentCount();
    for (int i = 0; i < n; ++i) ApplyToPoint(i);
}

// ---- effect lists -------------------------------------------------------

CEffect* CShapeParent::EffectAt(int list, int i) const {
    const auto& l = m_Effects[list];
    if (i < 0 || i >= static_cast<int>(l.size())) return nullptr;
    return l[static_cast<std::size_t>(i)].get();
}

void CShapeParent::AddEffect(int list, CEffect* e) {
    if (e) m_Effects[list].emplace_back(e);
}

int CShapeParent::DeleteEffect(int list, CEffect* e) {
    auto& l = m_Effects[list];
    auto it = std::find_if(l.begin(), l.end(), [e](const std::unique_ptr<CEffect>& p) { return p.get() == e; });
    if (it == l.end()) return 0;
    l.erase(it);
    return 1;
}

int CShapeParent::DeleteEffectAt(int list, int i) {
    auto& l = m_Effects[list];
    if (i < 0 || i >= static_cast<int>(l.size())) return 0;
    l.erase(l.begin() + i);
    return 1;
}

void CShapeParent::SwapEffects(int list, int i, int j) {
    auto& l = m_Effects[list];
    const int n = static_cast<int>(l.size());
    if (i < 0 || j < 0 || i >= n || j >= n) return;
    std::swap(l[static_cast<std::size_t>(i)], l[static_cast<std::size_t>(j)]);
}

void CShapeParent::DeleteAllEffects(int list) {
    auto& l = m_Effects[list];
    while (!l.empty()) l.pop_back();
}

int CShapeParent::RemoveAllMotionScripts() {
    const int had = m_Effects[2].empty() ? 0 : 1;
    DeleteAllEffects(2);
    return had;
}
int CShapeParent::RemoveAll3dEffects() {
    const int had = m_Effects[3].empty() ? 0 : 1;
    DeleteAllEffects(3);
    return had;
}
int CShapeParent::RemoveAllFilters() {
    const int had = m_Effects[4].empty() ? 0 : 1;
    DeleteAllEffects(4);
    return had;
}
void CShapeParent::ClearMotionScriptList() {
    for (auto& p : m_Effects[2]) (void)p.release();
    m_Effects[2].clear();
}
void CShapeParent::Clear3dEffectList() {
    for (auto& p : m_Effects[3]) (void)p.release();
    m_Effects[3].clear();
}
void CShapeParent::ClearFilterList() {
    for (auto& p : m_Effects[4]) (void)p.release();
    m_Effects[4].clear();
}

namespace {
int AnyOf(const std::vector<std::unique_ptr<CEffect>>& l, int (CEffect::*test)() const) {
    for (const auto& e : l)
        if (e && (e.get()->*test)()) return 1;
    return 0;
}
}  // namespace

int CShapeParent::HasTransition() const { return AnyOf(m_Effects[0], &CEffect::IsSimpleTransition); }
int CShapeParent::HasSpinRotate() const { return AnyOf(m_Effects[1], &CEffect::IsSpinRotate); }
int CShapeParent::HasRotate() const { return AnyOf(m_Effects[1], &CEffect::IsRotate); }
int CShapeParent::HasMotionScript() const { return AnyOf(m_Effects[2], &CEffect::IsTextEffect); }
int CShapeParent::HasMotionScriptOfKind(int generation) const {
    for (const auto& e : m_Effects[2]) {
        if (!e || !e->IsTextEffect()) continue;
        if (generation == -1 || e->GetEngineGeneration() == generation) return 1;
    }
    return 0;
}
int CShapeParent::Has3dEffect() const { return AnyOf(m_Effects[3], &CEffect::Is3dEffect); }
int CShapeParent::HasFilter() const { return AnyOf(m_Effects[4], &CEffect::IsFilter); }

}  // namespace glim
