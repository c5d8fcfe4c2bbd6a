/*
 * Implements the shared state of a shape: attribute copying, the process-wide count of masks,
 * level assignment and the lists of owned effects. Each mask change goes through SetMask, so the
 * count that AnyIsMask reads follows construction, copying and destruction. The effect lists share
 * one block, allocated by the first AddEffect; until then readers get a shared empty list and the
 * deleting methods do nothing. The Has... queries scan one list each and ask its effects what they
 * are.
 */
#include "model/shape/shape_parent.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <utility>

#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/shape/shape_by_frame.h"
#include "model/tween/motion_path.h"

namespace glim {
namespace {

// The shape parents alive that are masks.
std::atomic<long> g_masks{0};

}  // namespace

CShapeParent::CShapeParent() = default;

CShapeParent::CShapeParent(const std::string& name) : m_Name(name) {}

CShapeParent::~CShapeParent() {
    // Gives back this shape's place in the mask count; without it AnyIsMask would stay true after
    // the last mask died.
    SetMask(0);
    ClearAllEffects();
    m_pMotionPath.reset();
    m_nValid = 0;
}

// Merges into the target rather than resetting it: a name already there stays, a motion path is
// replaced only when this shape has one, and cloned effects are appended to those the target
// holds.
void CShapeParent::CopyTo(CShapeParent* target) const {
    if (!target || target == this) return;
    target->m_bClosed = m_bClosed;
    target->m_bButton = m_bButton;
    target->m_bSelectedAll = m_bSelectedAll;
    if (target->m_Name.empty()) target->m_Name = m_Name;
    // Goes through SetMask because the target is counted on its own as a mask.
    target->SetMask(m_bIsMask);
    target->m_nMaskDepth = m_nMaskDepth;
    target->m_bSmoothMotion = m_bSmoothMotion;
    target->m_bShadow = m_bShadow;
    target->m_ShadowOffset = m_ShadowOffset;
    target->m_ShadowColor = m_ShadowColor;
    target->m_nShadowTrans = m_nShadowTrans;
    target->m_nBlendMode = m_nBlendMode;
    if (m_pMotionPath) target->m_pMotionPath = m_pMotionPath->Clone();
    for (EffectList list : kEffectLists) {
        for (const auto& e : Effects(list)) {
            if (e) target->AddEffect(list, e->Clone());
        }
    }
}

void CShapeParent::SetMask(int flag) {
    const int mask = flag ? 1 : 0;
    // An unchanged flag must not reach the counter: SetMask(1) followed by SetMask(5) counts the
    // shape once, since both normalise to 1.
    if (mask == m_bIsMask) return;
    m_bIsMask = mask;
    g_masks.fetch_add(mask ? 1 : -1, std::memory_order_relaxed);
}

bool CShapeParent::AnyIsMask() { return g_masks.load(std::memory_order_relaxed) != 0; }

void CShapeParent::SetShadow(bool on) {
    m_bShadow = on ? 1 : 0;
    // Turning the shadow off overwrites its details, which is why SetShadowSettings calls this
    // before storing the offset, colour and transparency.
    if (!on) {
        m_ShadowOffset = {5, 5};
        m_ShadowColor = 0;
        m_nShadowTrans = 75;
    }
}

// Answers 0 and leaves the stored flag alone when the shape is not a mask, otherwise 1.
int CShapeParent::SetShowMask(int show) {
    if (!m_bIsMask) return 0;
    m_bShowMask = show ? 1 : 0;
    return 1;
}

void CShapeParent::GetBlendModeName(std::string& out, int mode) const {
    static const char* const kNames[] = {"Normal", "Layer",    "Multiply", "Screen", "Lighten", "Darken",  "Difference",
                                         "Add",    "Subtract", "Invert",   "Alpha",  "Erase",   "Overlay", "Hardlight"};
    if (mode == -1) mode = m_nBlendMode;
    // Modes count from 1, so mode 3 reads kNames[2], "Multiply"; 0 or 15 gives an empty name.
    out = (mode >= 1 && mode <= 14) ? kNames[mode - 1] : "";
}

bool CShapeParent::IsInEnclosingChain(const CShapeParent* parent) const {
    // The chain is short; the bound guards against a cycle made by a bad edit.
    const CShapeParent* p = m_pEnclosingGroup;
    for (int guard = 0; p && guard < 100000; ++guard, p = p->m_pEnclosingGroup) {
        if (p == parent) return 1;
    }
    return 0;
}

void CShapeParent::GetPropertyText(std::string& out) const { out = (GetShapePu() || GetShapeNu()) ? "yes" : "none"; }

void CShapeParent::AssignNextLevel(const CFunMovie& movie) {
    // The search starts from -1, so the first shape gets 0.
    int highest = -1;
    // With levels 0, 2 and 5 the result is 6: gaps are not filled. If this shape is already in the
    // movie, its own level counts too.
    for (const auto& p : movie.m_ShapeParents)
        if (p) highest = std::max(highest, p->m_nLevel);
    m_nLevel = highest + 1;
}

void CShapeParent::AssignNextLevelInDocument(const MovieContext& doc) {
    if (const CFunMovie* movie = doc.GetCurrentMovie())
        AssignNextLevel(*movie);
    else
        m_nLevel = 0;
}

void CShapeParent::SetMotionPath(std::unique_ptr<CMotionPath> path) { m_pMotionPath = std::move(path); }

void CShapeParent::ForEachPoint() {
    // The count is read once, before any ApplyToPoint call.
    const int n = GetVertexParentCount();
    for (int i = 0; i < n; ++i) ApplyToPoint(i);
}

// ---- effect lists -------------------------------------------------------

CEffect* CShapeParent::EffectAt(EffectList list, int i) const {
    const auto& l = Effects(list);
    if (i < 0 || i >= static_cast<int>(l.size())) return nullptr;
    return l[static_cast<std::size_t>(i)].get();
}

// Lets Effects return a reference even when no lists are allocated.
const CShapeParent::EffectOwnedList CShapeParent::kNoEffects;

void CShapeParent::AddEffect(EffectList list, std::unique_ptr<CEffect> effect) {
    if (!effect) return;
    if (!m_pEffects) m_pEffects = std::make_unique<EffectLists>();
    m_pEffects->lists[Slot(list)].push_back(std::move(effect));
}

bool CShapeParent::DeleteEffectAt(EffectList list, int i) {
    EffectOwnedList* l = ListIfAny(list);
    if (!l || i < 0 || i >= static_cast<int>(l->size())) return false;
    // Later effects move down one index, so a loop that deletes by index must allow for it.
    l->erase(l->begin() + i);
    return true;
}

void CShapeParent::ClearEffects(EffectList list) {
    if (EffectOwnedList* l = ListIfAny(list))
        while (!l->empty()) l->pop_back();
}

// Looks into the lists because their block stays allocated after they are emptied.
bool CShapeParent::HasEffects() const {
    return std::any_of(std::begin(kEffectLists), std::end(kEffectLists),
                       [this](EffectList list) { return !Effects(list).empty(); });
}

void CShapeParent::ClearAllEffects() {
    for (EffectList list : kEffectLists) ClearEffects(list);
}

CShapeParent::EffectOwnedList CShapeParent::TakeEffects(EffectList list) {
    EffectOwnedList out;
    // The swap transfers ownership without destroying any effect.
    if (EffectOwnedList* l = ListIfAny(list)) out.swap(*l);
    return out;
}

namespace {
bool AnyOf(const std::vector<std::unique_ptr<CEffect>>& l, bool (CEffect::*test)() const) {
    for (const auto& e : l)
        if (e && (e.get()->*test)()) return true;
    return false;
}
}  // namespace

// (Most shapes have no effect at all: the export asks each of them these several times.)
bool CShapeParent::HasTransition() const {
    return m_pEffects && AnyOf(Effects(EffectList::Transitions), &CEffect::IsSimpleTransition);
}
bool CShapeParent::HasSpinRotate() const {
    return m_pEffects && AnyOf(Effects(EffectList::SpinRotate), &CEffect::IsSpinRotate);
}
bool CShapeParent::HasRotate() const {
    return m_pEffects && AnyOf(Effects(EffectList::SpinRotate), &CEffect::IsRotate);
}
bool CShapeParent::HasMotionScript() const {
    return m_pEffects && AnyOf(Effects(EffectList::MotionScripts), &CEffect::IsTextEffect);
}
bool CShapeParent::HasMotionScriptOfKind(int generation) const {
    if (!m_pEffects) return false;
    for (const auto& e : Effects(EffectList::MotionScripts)) {
        if (!e || !e->IsTextEffect()) continue;
        // Generation -1 accepts any text effect; for 2, one of generation 1 is passed over and the
        // scan continues.
        if (generation == -1 || e->GetEngineGeneration() == generation) return 1;
    }
    return 0;
}
bool CShapeParent::Has3dEffect() const {
    return m_pEffects && AnyOf(Effects(EffectList::ThreeD), &CEffect::Is3dEffect);
}
bool CShapeParent::HasFilter() const { return m_pEffects && AnyOf(Effects(EffectList::Filters), &CEffect::IsFilter); }

}  // namespace glim
