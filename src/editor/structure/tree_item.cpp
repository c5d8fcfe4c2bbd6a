/*
 * Forwards what the trees ask of a row to the document object behind it. Each item holds only a
 * reference, so labels and states are read afresh at each call and the object must outlive any use
 * of its item. Key frames and scenes pass label and selection calls straight on, while a shape
 * state takes its label from its shape and selects recursively.
 */
#include "editor/structure/tree_item.h"

#include <cstring>

#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"

namespace glim::editor::structure {

// Compares the text of the class names, so only an exact match counts; a class reporting another
// name is no group here.
bool IsFrameGroup(const CKeyFrame& frame) { return std::strcmp(frame.GetClassName(), CFrameGroup::kClassName) == 0; }

bool IsWellFormedInstanceName(const std::string& name) {
    // Spelled-out ranges keep the test independent of the locale and refuse accented letters:
    // "a_1$" passes, "1a" and an empty name fail.
    auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (name.empty() || !letter(name[0])) return false;
    for (char c : name)
        if (!letter(c) && !(c >= '0' && c <= '9') && c != '_' && c != '$') return false;
    return true;
}

// ---- key frames

KeyFrameTreeItem::KeyFrameTreeItem(CKeyFrame& frame) : m_Frame(frame) { SetGroupFlag(IsFrameGroup(frame)); }
int KeyFrameTreeItem::GetGroupDepth() const { return m_Frame.GetGroupDepth(); }
void KeyFrameTreeItem::SetLabel(const std::string& label) { m_Frame.SetText(label); }
void KeyFrameTreeItem::GetLabel(std::string& out) const { m_Frame.GetText(out); }
void KeyFrameTreeItem::Select() { m_Frame.SelectInTree(); }
void KeyFrameTreeItem::Deselect() { m_Frame.DeselectInTree(); }

// ---- scenes

void SceneTreeItem::SetLabel(const std::string& label) { m_Scene.SetText(label); }
void SceneTreeItem::GetLabel(std::string& out) const { m_Scene.GetText(out); }
void SceneTreeItem::Select() { m_Scene.SelectInTree(); }
void SceneTreeItem::Deselect() { m_Scene.DeselectInTree(); }

// ---- shape states

void SelectStateDeep(ShapeByFrame& state, bool on) {
    // Depth first: for a group G of A and a group H of B, the order is A, B, H, G. Null members
    // are skipped.
    if (const ShapeMembers* members = state.Members())
        for (int i = 0; i < members->GetMemberCount(); ++i)
            if (ShapeByFrame* m = members->GetMember(i)) SelectStateDeep(*m, on);
    if (on)
        state.Select();
    else
        state.Deselect();
}

// The shape pointer and the group flag are taken once here and do not follow later changes of the
// state.
ShapeTreeItem::ShapeTreeItem(ShapeByFrame& state) : m_State(state), m_pMadeFor(state.GetShapeParent()) {
    SetGroupFlag(state.Is(KindTrait::Group));
}

bool ShapeTreeItem::IsEditable() const { return IsShown() && !IsLocked() && !IsMaskShown(); }
bool ShapeTreeItem::IsLocked() const { return m_State.IsLocked(); }
bool ShapeTreeItem::IsMasked() const { return m_State.IsMasked(); }
bool ShapeTreeItem::IsMask() const { return m_State.GetShapeParent() && m_State.GetShapeParent()->IsMask(); }
bool ShapeTreeItem::IsShown() const { return m_State.IsShown(); }
bool ShapeTreeItem::IsMaskShown() const { return m_State.IsMaskShown(); }
bool ShapeTreeItem::IsSelected() const { return m_State.IsSelected(); }
bool ShapeTreeItem::HasInstanceName() const { return m_State.Is(KindTrait::HasInstanceName); }

// The name belongs to the shape, so states sharing that shape share the label; without a shape
// nothing is renamed.
void ShapeTreeItem::SetLabel(const std::string& label) {
    if (CShapeParent* p = m_State.GetShapeParent()) p->SetName(label);
}

void ShapeTreeItem::GetLabel(std::string& out) const {
    if (const CShapeParent* p = m_State.GetShapeParent()) out = p->GetName();
}

void ShapeTreeItem::Select() { SelectStateDeep(m_State, true); }
void ShapeTreeItem::Deselect() { SelectStateDeep(m_State, false); }

}  // namespace glim::editor::structure
