// Groups: the group parent's button settings and actions, the group state's
// members, copies and the operations it passes on to its members.

#include "kinds/group/group.h"

#include <algorithm>
#include <unordered_set>

#include "kinds/group/group_transform.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/registry/kind_registry.h"

namespace glim {

// ================================================================ the parent

CShapeGroupParent::CShapeGroupParent() = default;
CShapeGroupParent::CShapeGroupParent(const std::string& name) : ButtonReferenceParent(name) {}
// Uses are only lowered: the holders and sounds belong to the movie's lists.
CShapeGroupParent::~CShapeGroupParent() { ResetButtonSettings(); }

// Puts a group back to the state of one that was never a button. It runs from the destructor and
// when SetBtFlag turns the button off.
void CShapeGroupParent::ResetButtonSettings() {
    DropButtonReferences(*this);
    m_bHasStates = 0;
    m_nUpLoops = m_nOverLoops = m_nDownLoops = 0;
    m_nHitArea = 100;
}

// Without a movie; DuplicateAsNewShape calls CloneInMovie directly because it has a movie to pass.
std::unique_ptr<CShapeParent> CShapeGroupParent::CloneWithName(const std::string& name) const {
    return CloneInMovie(name, nullptr);
}

std::unique_ptr<CShapeGroupParent> CShapeGroupParent::CloneInMovie(const std::string& name, CFunMovie* movie) const {
    std::unique_ptr<CShapeGroupParent> copy = NewOfClass();
    CopyToInMovie(copy.get(), movie);
    // The name is set after the copying, so whatever name the copying brings over, the copy ends
    // up with the one asked for.
    copy->SetName(name);
    return copy;
}

void CShapeGroupParent::CopyTo(CShapeParent* target) const { CopyToInMovie(target, nullptr); }

void CShapeGroupParent::CopyToInMovie(CShapeParent* target, CFunMovie* movie) const {
    CShapeParent::CopyTo(target);
    auto* g = dynamic_cast<CShapeGroupParent*>(target);
    // A target of another class gets the base fields only. Copying to itself must stop here,
    // because the loop below would add to the very list it is walking.
    if (!g || g == this) return;
    g->m_bHasStates = m_bHasStates;
    // `movie` decides how the button's references are copied: DuplicateAsNewShape passes one so
    // that the copy gets drawings of its own.
    CopyReferencesTo(*g, movie, true);
    g->m_nUpLoops = m_nUpLoops;
    g->m_nOverLoops = m_nOverLoops;
    g->m_nDownLoops = m_nDownLoops;
    g->m_nHitArea = m_nHitArea;
    for (const auto& a : m_Actions)
        if (a) g->m_Actions.push_back(a->Clone());
}

// Returns 1 only when the flag really changed, so a caller can tell whether there is anything to
// update; ClearHasStates does the same.
int CShapeGroupParent::SetHasStates() {
    if (m_bHasStates == 1) return 0;
    m_bHasStates = 1;
    return 1;
}

int CShapeGroupParent::ClearHasStates() {
    if (m_bHasStates == 0) return 0;
    m_bHasStates = 0;
    return 1;
}

// Null for an index out of range, so callers may probe without checking the count first.
CAction* CShapeGroupParent::GetAction(int i) const {
    return i >= 0 && i < GetActionCount() ? m_Actions[static_cast<std::size_t>(i)].get() : nullptr;
}

// Takes ownership of the plain pointer: the caller must not delete it, nor add it a second time.
void CShapeGroupParent::AddAction(CAction* action) {
    if (action) m_Actions.emplace_back(action);
}

void CShapeGroupParent::AddOwnedAction(std::unique_ptr<CAction> action) {
    if (action) m_Actions.push_back(std::move(action));
}

// Removing destroys the action, so `action` must not be used after a result of 1. A null pointer
// matches nothing.
int CShapeGroupParent::RemoveAction(const CAction* action) {
    for (std::size_t i = 0; i < m_Actions.size(); ++i)
        if (m_Actions[i].get() == action && action) return RemoveActionAt(static_cast<int>(i));
    return 0;
}

int CShapeGroupParent::RemoveActionAt(int i) {
    if (i < 0 || i >= GetActionCount()) return 0;
    m_Actions.erase(m_Actions.begin() + i);
    return 1;
}

// An index out of range leaves the list as it is; equal indexes change nothing.
void CShapeGroupParent::SwapActions(int i, int j) {
    if (i < 0 || j < 0 || i >= GetActionCount() || j >= GetActionCount()) return;
    std::swap(m_Actions[static_cast<std::size_t>(i)], m_Actions[static_cast<std::size_t>(j)]);
}

void CShapeGroupParent::DeleteAllActions() {
    while (!m_Actions.empty()) m_Actions.pop_back();
}

CTextGroupParent::CTextGroupParent() = default;
CTextGroupParent::~CTextGroupParent() = default;

// ================================================================ depths

int EnclosingGroupDepth(const CShapeParent& parent) {
    // `seen` starts with the parent itself, so links that run in a circle still end. With A inside
    // B and B inside A, the depth of A is 1: B is counted and the way back to A stops the walk.
    std::unordered_set<const CShapeParent*> seen{&parent};
    int depth = 0;
    for (const CShapeParent* g = parent.m_pEnclosingGroup; g && seen.insert(g).second; g = g->m_pEnclosingGroup)
        ++depth;
    return depth;
}

// True when `member` is `group` or one of the groups around it, so that putting it into `group`
// would close a circle. The walk goes up from the group, and `seen` ends it should the links
// already be circular.
bool WouldEncloseItself(const CShapeParent& group, const CShapeParent& member) {
    if (&group == &member) return true;
    std::unordered_set<const CShapeParent*> seen;
    for (const CShapeParent* g = &group; g && seen.insert(g).second; g = g->m_pEnclosingGroup)
        if (g == &member) return true;
    return false;
}

// ================================================================ the state

CShapeGroup::CShapeGroup() { m_nTreeState = 1; }

// Runs the default constructor first, so the tree state is set here too.
CShapeGroup::CShapeGroup(CShapeParent* parent) : CShapeGroup() { SetShapeParent(parent); }

CShapeGroup::~CShapeGroup() {
    // Members go first, the last first, while the group's parent is still held.
    while (!m_Members.empty()) m_Members.pop_back();
}

// Visits the members from first to last and skips empty slots. The count is taken once, so members
// that `f` adds at the end are not visited.
template <class F>
void CShapeGroup::ForMembers(F f) const {
    const int n = GetMemberCount();
    for (int i = 0; i < n; ++i)
        if (ShapeByFrame* m = GetMember(i)) f(*m);
}

// The same from the last member to the first; the last member lies on top.
template <class F>
void CShapeGroup::ForMembersTopFirst(F f) const {
    for (int i = GetMemberCount() - 1; i >= 0; --i)
        if (ShapeByFrame* m = GetMember(i)) f(*m);
}

// Stops at the first member that answers true, so members after it are not asked. Use ForMembers
// where `f` has to reach each of them.
template <class F>
bool CShapeGroup::AnyMember(F f) const {
    const int n = GetMemberCount();
    for (int i = 0; i < n; ++i)
        if (ShapeByFrame* m = GetMember(i); m && f(*m)) return true;
    return false;
}

// Null means either an index out of range or an empty slot, so loops over the count must still
// test each member.
ShapeByFrame* CShapeGroup::GetMember(int i) const {
    return i >= 0 && i < GetMemberCount() ? m_Members[static_cast<std::size_t>(i)].get() : nullptr;
}

// Ties a member to this group twice: the member's parent learns its enclosing group and the state
// learns the group's parent. Adding, inserting, replacing and relinking all come through here, and
// a new way of taking in members should too.
void CShapeGroup::Link(ShapeByFrame& member) {
    // The enclosing link is left alone when it would close a circle, because walks up the groups
    // follow these links.
    if (CShapeParent* p = member.GetShapeParent(); p && m_pShapeParent && !WouldEncloseItself(*m_pShapeParent, *p))
        p->m_pEnclosingGroup = m_pShapeParent;
    member.SetGroupParent(m_pShapeParent);
    // A nested group relinks its own members below it.
    if (auto* inner = dynamic_cast<CShapeGroup*>(&member)) inner->CountParentLinks();
}

// Takes ownership and returns the member as a plain pointer, or null when given nothing.
ShapeByFrame* CShapeGroup::AddMember(std::unique_ptr<ShapeByFrame> member) {
    if (!member) return nullptr;
    Link(*member);
    // An empty slot, such as a replacement with null leaves behind, is filled before the list
    // grows. The new member can therefore land below existing ones; InsertMember is the way to a
    // given place.
    for (auto& slot : m_Members)
        if (!slot) {
            slot = std::move(member);
            return slot.get();
        }
    m_Members.push_back(std::move(member));
    return m_Members.back().get();
}

ShapeByFrame* CShapeGroup::AttachMember(std::unique_ptr<ShapeByFrame> member) { return AddMember(std::move(member)); }

ShapeByFrame* CShapeGroup::InsertMember(std::unique_ptr<ShapeByFrame> member, int index) {
    if (!member) return nullptr;
    Link(*member);
    // An index out of range is pulled to the nearest end: with 3 members, 9 inserts at 3, which is
    // on top, and -1 inserts at 0.
    index = std::clamp(index, 0, GetMemberCount());
    return m_Members.insert(m_Members.begin() + index, std::move(member))->get();
}

// Gives the member back to the caller, who may drop it to destroy it. Only direct members are
// searched, not those of nested groups.
std::unique_ptr<ShapeByFrame> CShapeGroup::RemoveMember(const ShapeByFrame* member) {
    for (auto it = m_Members.begin(); it != m_Members.end(); ++it) {
        // The null test keeps a null argument from matching an empty slot.
        if (it->get() != member || !member) continue;
        std::unique_ptr<ShapeByFrame> out = std::move(*it);
        m_Members.erase(it);
        // Both links made by Link are undone, so the member no longer points at a group that may
        // go away before it.
        out->SetGroupParent(nullptr);
        if (CShapeParent* p = out->GetShapeParent()) p->m_pEnclosingGroup = nullptr;
        return out;
    }
    return nullptr;
}

// Renews the links of each member; Link calls it again for nested groups, so one call reaches the
// whole tree below.
void CShapeGroup::CountParentLinks() {
    for (auto& m : m_Members)
        if (m) Link(*m);
}

// Answers with the group itself first, then asks each member, and so also finds states deep inside
// nested groups.
ShapeByFrame* CShapeGroup::FindStateOfParent(const CShapeParent* parent) {
    if (m_pShapeParent == parent) return this;
    for (auto& m : m_Members)
        if (ShapeByFrame* found = m ? m->FindOfParent(parent) : nullptr) return found;
    return nullptr;
}

// Searches depth first and swaps the first state of `parent` that it finds. On success
// `replacement` has been moved out and the old state is returned; otherwise null comes back and
// `replacement` still belongs to the caller.
std::unique_ptr<ShapeByFrame> CShapeGroup::ReplaceMemberByParent(const CShapeParent* parent,
                                                                 std::unique_ptr<ShapeByFrame>& replacement,
                                                                 MovieContext* doc) {
    for (auto& m : m_Members) {
        if (!m) continue;
        if (m->GetShapeParent() == parent) {
            std::unique_ptr<ShapeByFrame> old = std::move(m);
            // The new state takes the old one's slot, which keeps the drawing order. A null
            // replacement leaves the slot empty.
            m = std::move(replacement);
            if (m) Link(*m);
            // The windows that show the states may hold the old one.
            if (doc) doc->OnMemberReplaced(*old);
            return old;
        }
        if (auto* inner = dynamic_cast<CShapeGroup*>(m.get()))
            if (auto old = inner->ReplaceMemberByParent(parent, replacement, doc)) return old;
    }
    return nullptr;
}

// Switches the group between button and plain group. The base sets the flag first; what follows
// changes the parent, which all states of the group share.
void CShapeGroup::SetBtFlag(int flag) {
    ShapeByFrame::SetBtFlag(flag);
    if (!m_pShapeParent) return;
    // Turning the button on drops the transitions and the spin. Turning it off drops the button
    // settings instead, and only a CShapeGroupParent has any.
    if (flag) {
        m_pShapeParent->ClearEffects(EffectList::Transitions);
        m_pShapeParent->ClearEffects(EffectList::SpinRotate);
    } else if (auto* g = dynamic_cast<CShapeGroupParent*>(m_pShapeParent)) {
        g->ResetButtonSettings();
    }
}

bool CShapeGroup::HasButtonStates() const {
    const auto* g = dynamic_cast<const CShapeGroupParent*>(m_pShapeParent);
    return g && g->GetHasStates() != 0;
}

// The copies are not linked to any new group here, and a member that gives no copy is left out, so
// the result can be shorter than the member list.
std::vector<std::unique_ptr<ShapeByFrame>> CShapeGroup::CopyMembers() const {
    std::vector<std::unique_ptr<ShapeByFrame>> out;
    ForMembers([&out](ShapeByFrame& m) {
        if (auto copy = m.Clone()) out.push_back(std::move(copy));
    });
    return out;
}

// Swaps in `state` for the member with the same parent. After true, `state` is null and the old
// member is destroyed on return; after false, the caller still owns `state`.
bool CShapeGroup::ReplaceMember(std::unique_ptr<ShapeByFrame>& state, MovieContext* doc) {
    if (!state) return false;
    const CShapeParent* parent = state->GetShapeParent();
    std::unique_ptr<ShapeByFrame> old = ReplaceMemberByParent(parent, state, doc);
    return old != nullptr;
}

// Despite its name it replaces: the state of `parent` is handed back and `newShape` takes its
// place. Null means that nothing was changed.
std::unique_ptr<ShapeByFrame> CShapeGroup::FindInGroup(CShapeParent* parent, std::unique_ptr<ShapeByFrame>& newShape,
                                                       MovieContext* doc) {
    if (!newShape) return nullptr;
    return ReplaceMemberByParent(parent, newShape, doc);
}

// Puts a member into the group of `groupParent`, which may be this group or one nested in it. On
// false the member stays with the caller.
bool CShapeGroup::TakeGroupMember(CShapeParent* groupParent, std::unique_ptr<ShapeByFrame>& member) {
    if (!member || !groupParent) return false;
    // The state found for this parent may be of another class; the cast then gives null and the
    // member is refused.
    auto* group = dynamic_cast<CShapeGroup*>(FindStateOfParent(groupParent));
    if (!group) return false;
    // A member never encloses its own group (a damaged document could ask for it).
    if (CShapeParent* p = member->GetShapeParent(); p && WouldEncloseItself(*groupParent, *p)) return false;
    group->AttachMember(std::move(member));
    return true;
}

void CShapeGroup::RemoveInstancesOfMovie(CFunMovie* movie) {
    // Goes from the last index down, because removing member i shifts only the members after it,
    // which have been visited already.
    for (int i = GetMemberCount() - 1; i >= 0; --i) {
        ShapeByFrame* m = GetMember(i);
        if (!m) continue;
        if (m->GetShapeParent() && m->GetShapeParent()->GetNestedMovie() == movie) {
            // The returned owner is dropped at once, which destroys the instance.
            RemoveMember(m);
        } else if (ShapeMembers* inner = m->Members()) {
            inner->RemoveInstancesOfMovie(movie);
        }
    }
}

// The old skeleton goes first, so a registry that cannot make skeletons leaves the group with none
// and the answer is false.
bool CShapeGroup::CreateSkeleton(const KindRegistry& kinds) {
    m_pSkeleton.reset();
    if (!kinds.Skeletons().make) return false;
    m_pSkeleton = kinds.Skeletons().make();
    return m_pSkeleton != nullptr;
}

// ================================================================ copies

std::unique_ptr<CShapeGroup> CShapeGroup::EmptyCopyFor(CShapeParent* parent, bool withSkeleton) const {
    // MakeEmptyCopy supplies the object, CopyTo its fields; the new parent is set after CopyTo so
    // that the copied fields cannot override it.
    std::unique_ptr<CShapeGroup> copy = MakeEmptyCopy();
    CopyTo(copy.get());
    copy->SetShapeParent(parent);
    // The list starts empty because the callers fill it in their own ways: Duplicate with clones,
    // DuplicateAsNewShape with members that have new parents.
    copy->m_Members.clear();
    // The bones are cloned for the copy rather than shared, so moving one group does not bend the
    // other.
    if (withSkeleton && m_pSkeleton) copy->m_pSkeleton = m_pSkeleton->Clone(*copy);
    return copy;
}

// AddMember links each clone to the copy's parent and ignores a null clone.
void CShapeGroup::DuplicateMembersInto(CShapeGroup& copy) const {
    ForMembers([&copy](ShapeByFrame& m) { copy.AddMember(m.Clone()); });
}

// An empty shell with the skeleton; the caller still has to add the members.
std::unique_ptr<CShapeGroup> CShapeGroup::DuplicateForParent(CShapeParent* parent) const {
    return EmptyCopyFor(parent, true);
}

// Another state of the same shape: the copy keeps this group's parent. DuplicateAsNewShape is the
// one that makes a new parent.
std::unique_ptr<CShapeGroup> CShapeGroup::Duplicate() const {
    std::unique_ptr<CShapeGroup> copy = EmptyCopyFor(m_pShapeParent, true);
    DuplicateMembersInto(*copy);
    return copy;
}

// A text group is copied without a skeleton.
std::unique_ptr<CShapeGroup> CTextGroup::Duplicate() const {
    std::unique_ptr<CShapeGroup> copy = EmptyCopyFor(m_pShapeParent, false);
    DuplicateMembersInto(*copy);
    return copy;
}

std::unique_ptr<ShapeByFrame> CShapeGroup::Clone() const { return Duplicate(); }

// Makes a group that is independent of this one, with new parents for the group and its members,
// and files the group's parent in `movie`. The returned state holds only a plain pointer to that
// parent, so it must not outlive it.
std::unique_ptr<CShapeGroup> CShapeGroup::DuplicateAsNewShape(CFunMovie& movie, const KindRegistry& kinds) const {
    // The copy owns copies of the group button's over and down drawings.
    std::unique_ptr<CShapeParent> parent;
    if (const auto* groupParent = dynamic_cast<const CShapeGroupParent*>(m_pShapeParent))
        parent = groupParent->CloneInMovie("", &movie);
    else if (m_pShapeParent)
        parent = m_pShapeParent->CloneWithName("");
    // Leaves before anything has been added to the movie.
    if (!parent) return nullptr;
    std::unique_ptr<CShapeGroup> copy = DuplicateForParent(parent.get());
    // The registry picks each member's way of copying by its kind. A member it cannot copy is left
    // out.
    ForMembers([&](ShapeByFrame& m) {
        if (std::unique_ptr<ShapeByFrame> member = kinds.DuplicateAsNewShape(m, movie))
            copy->AddMember(std::move(member));
    });
    std::string label;
    if (Kind() == &kGroupKind)
        movie.MakeGroupLabel(label);
    else
        movie.MakeShapeLabel(label);
    // The empty name from the cloning is replaced by a label from the movie; plain groups and
    // other group kinds draw on different labels.
    parent->SetName(label);
    // The group's level is taken after the members have been copied and before its parent is
    // filed, in keeping with the order CheckParentLevel tests: members first, their group above
    // them.
    parent->AssignNextLevel(movie);
    // `parent` is null from here on; `copy` keeps pointing at the object, which the movie now
    // owns.
    movie.AddShapeParent(std::move(parent));
    return copy;
}

// ================================================================ selection

void CShapeGroup::Select() {
    ForMembers([](ShapeByFrame& m) { m.Select(); });
    ShapeByFrame::Select();
}

void CShapeGroup::Deselect() {
    ForMembers([](ShapeByFrame& m) { m.Deselect(); });
    ShapeByFrame::Deselect();
}

void CShapeGroup::SelectInAllFrames() {
    ForMembers([](ShapeByFrame& m) { m.SelectInAllFrames(); });
    ShapeByFrame::SelectInAllFrames();
}

void CShapeGroup::MarkParentIfSelected() {
    ForMembers([](ShapeByFrame& m) { m.MarkParentIfSelected(); });
    ShapeByFrame::MarkParentIfSelected();
}

// The members decide by their own parents' marks, so some of them can end up selected without the
// group.
void CShapeGroup::SelectIfParentMarked() {
    ForMembers([](ShapeByFrame& m) { m.SelectIfParentMarked(); });
    // The base version is called by name because CShapeGroup::Select would select every member as
    // well.
    if (m_pShapeParent && m_pShapeParent->GetInFrameMark()) ShapeByFrame::Select();
}

void CShapeGroup::MarkForPointEditing(int all) {
    ForMembers([all](ShapeByFrame& m) { m.MarkForPointEditing(all); });
    ShapeByFrame::MarkForPointEditing(all);
}

// Passes `keep` down but drops the members' answers; the result speaks for the group alone.
int CShapeGroup::DeselectAll(int keep) {
    ForMembers([keep](ShapeByFrame& m) { m.DeselectAll(keep); });
    return ShapeByFrame::DeselectAll(keep);
}

// Looks at the members, not at the group's own flag: one selected and editable member is enough,
// at any depth that the members themselves report.
bool CShapeGroup::IsSelectedAndEditable() const {
    return AnyMember([](ShapeByFrame& m) { return m.IsSelectedAndEditable(); });
}

// Searches from the top member down, so among several the topmost wins. It returns the member's
// find, which can lie inside a nested group, and never the group itself.
ShapeByFrame* CShapeGroup::GetSelectedEditable() {
    for (int i = GetMemberCount() - 1; i >= 0; --i)
        if (ShapeByFrame* m = GetMember(i))
            if (ShapeByFrame* found = m->GetSelectedEditable()) return found;
    return nullptr;
}

// Counts what the members report and adds nothing for the group.
void CShapeGroup::AddSelectedCount(int* count) const {
    ForMembers([count](ShapeByFrame& m) { m.AddSelectedCount(count); });
}

void CShapeGroup::SetEasingIfSelected(std::uint32_t value) {
    ForMembers([value](ShapeByFrame& m) { m.SetEasingIfSelected(value); });
}

// ================================================================ geometry

namespace {

// The union of the members' boxes (`box` of each member); false without members.
template <class Rect, class Box>
bool UnionOfMembers(const CShapeGroup& g, Rect& r, Box box) {
    bool any = false;
    for (int i = 0; i < g.GetMemberCount(); ++i) {
        const ShapeByFrame* m = g.GetMember(i);
        if (!m) continue;
        const Rect b = box(*m);
        if (!any) {
            // The first box replaces `r` instead of being merged with it. Otherwise a caller's
            // starting box of 0..1 would stretch the result: one member from 10 to 20 would give 0
            // to 20.
            r = b;
            any = true;
            continue;
        }
        r.left = std::min(r.left, b.left);
        r.top = std::min(r.top, b.top);
        r.right = std::max(r.right, b.right);
        r.bottom = std::max(r.bottom, b.bottom);
    }
    return any;
}

}  // namespace

// Never narrower or lower than one unit. A group without members gives the box 0, 0, 1, 1.
RectI CShapeGroup::Bounds(const BoundsMapping& how) const {
    RectI r{0, 0, 1, 1};
    if (!UnionOfMembers(*this, r, [&how](const ShapeByFrame& m) { return m.Bounds(how); })) return RectI{0, 0, 1, 1};
    // A vertical line at x = 10 has left and right equal; its box becomes 10 to 11.
    if (r.right == r.left) r.right = r.left + 1;
    if (r.bottom == r.top) r.bottom = r.top + 1;
    return r;
}

// Keeps its starting box when there are no members. Unlike Bounds, it leaves a flat box flat.
RectF CShapeGroup::BoundsF(const BoundsMapping& how) const {
    RectF r{0.0f, 0.0f, 1.0f, 1.0f};
    UnionOfMembers(*this, r, [&how](const ShapeByFrame& m) { return m.BoundsF(how); });
    return r;
}

// Hit when any member is hit; the gaps between members do not count as part of the group.
int CShapeGroup::ContainsPoint(float x, float y) const {
    return AnyMember([x, y](ShapeByFrame& m) { return m.ContainsPoint(x, y) != 0; }) ? 1 : 0;
}

int CShapeGroup::MoveSelectedBy(float dx, float dy) {
    // A selected group moves as one; otherwise each selected member moves itself.
    if (IsSelected() && IsEditable()) return MoveBy(dx, dy);
    int moved = 0;
    // The answers are joined with |=, which still calls every member; a short-circuit || would
    // stop moving them after the first that moved.
    ForMembers([&](ShapeByFrame& m) { moved |= m.MoveSelectedBy(dx, dy); });
    return moved;
}

void CShapeGroup::SetPosition(PointF p) {
    // The group's own position is not kept: each member takes it.
    ForMembers([p](ShapeByFrame& m) { m.SetPosition(p); });
}

void CShapeGroup::SetBodyColor(ColorRef c) {
    ForMembers([c](ShapeByFrame& m) { m.SetBodyColor(c); });
}

void CShapeGroup::SetBodyTransparency(std::uint32_t t) {
    ForMembers([t](ShapeByFrame& m) { m.SetBodyTransparency(t); });
}

int CShapeGroup::RememberPosition() {
    int any = 0;
    ForMembers([&any](ShapeByFrame& m) { any |= m.RememberPosition(); });
    return any;
}

// Like SetPosition, this gives the same point to each member and keeps none for the group; the
// topmost member takes it first.
void CShapeGroup::SetPivot(PointF p) {
    for (int i = GetMemberCount() - 1; i >= 0; --i)
        if (ShapeByFrame* m = GetMember(i)) m->SetPivot(p);
}

// Members come first and then the group's own link, so a parent is exchanged wherever it occurs in
// the tree.
void CShapeGroup::RebindParent(CShapeParent* oldParent, CShapeParent* newParent) {
    ForMembers([=](ShapeByFrame& m) { m.RebindParent(oldParent, newParent); });
    ShapeByFrame::RebindParent(oldParent, newParent);
}

// Only the members are scaled; `all`, the centre and the offset reach them unchanged.
void CShapeGroup::ScaleAndTranslate(int all, float scale, float cx, float cy, float dx, float dy) {
    ForMembers([=](ShapeByFrame& m) { m.ScaleAndTranslate(all, scale, cx, cy, dx, dy); });
}

// ================================================================ transforms

namespace {

// Member i of the saved copy of a group (null when the copy has none).
const ShapeByFrame* SavedMember(const ShapeByFrame* saved, int i) {
    // Gives null for a null copy, for a shape that has no members and for an index beyond its
    // list, so the callers need a single test.
    const ShapeMembers* members = saved ? saved->Members() : nullptr;
    return members ? members->GetMember(i) : nullptr;
}

}  // namespace

void CShapeGroup::FlipHorizontallyAbout(float axis) {
    ForMembers([axis](ShapeByFrame& m) { m.FlipHorizontallyAbout(axis); });
    // Mirrors the bones about the same axis as the members: with the axis at 100, x = 30 goes to 2
    // * 100 - 30 = 170, and y stays.
    MapSkeletonFrom(nullptr, [axis](PointF p) { return PointF{2.0f * axis - p.x, p.y}; });
}

void CShapeGroup::FlipVerticallyAbout(float axis) {
    ForMembers([axis](ShapeByFrame& m) { m.FlipVerticallyAbout(axis); });
    MapSkeletonFrom(nullptr, [axis](PointF p) { return PointF{p.x, 2.0f * axis - p.y}; });
}

// Moves all members whether selected or not; the result is nonzero when at least one of them
// reports a move.
int CShapeGroup::MoveBy(float dx, float dy) {
    int moved = 0;
    ForMembers([&](ShapeByFrame& m) { moved |= m.MoveBy(dx, dy); });
    // Its bones go with it, selected or not: an offset that carries the group into another
    // movie carries them too.
    MoveBonesBy(dx, dy);
    return moved;
}

// Places the group relative to a saved copy rather than its present place, so repeated calls
// during a drag do not add up.
void CShapeGroup::MoveFrom(CKeyFrame* keyFrame, const ShapeByFrame* prev, float dx, float dy, MovieContext* doc) {
    if (!prev || !IsSelectedAndEditable()) return;
    // Members are paired with the copy by index, so the copy must have the same member order. A
    // member without a partner is skipped.
    for (int i = 0; i < GetMemberCount(); ++i)
        if (ShapeByFrame* m = GetMember(i))
            if (const ShapeByFrame* was = SavedMember(prev, i)) m->MoveFrom(keyFrame, was, dx, dy, doc);
    MapSkeletonFrom(prev, [dx, dy](PointF p) { return PointF{p.x + dx, p.y + dy}; });
}

// Pairs members by index like MoveFrom, but does not require a selection.
void CShapeGroup::MatchPositionOf(const ShapeByFrame* saved, float dx, float dy) {
    for (int i = 0; i < GetMemberCount(); ++i)
        if (ShapeByFrame* m = GetMember(i))
            if (const ShapeByFrame* was = SavedMember(saved, i)) m->MatchPositionOf(was, dx, dy);
}

// Each member scales from its own saved partner; the eight values pass through untouched, and
// their meaning lies in ScaleMapping.
void CShapeGroup::ScaleFrom(const ShapeByFrame* prev, float a, float b, float c, float d, float e, float f, float g,
                            float h) {
    for (int i = 0; i < GetMemberCount(); ++i)
        if (ShapeByFrame* m = GetMember(i))
            if (const ShapeByFrame* was = SavedMember(prev, i)) m->ScaleFrom(was, a, b, c, d, e, f, g, h);
    if (prev) {
        // The bones go through the same eight values as the members, in the order ScaleMapping
        // reads them, so the skeleton stays on the drawing.
        const float v[8] = {a, b, c, d, e, f, g, h};
        MapSkeletonFrom(prev, [&v](PointF p) { return ScaleMapping(p, v); });
    }
}

void CShapeGroup::RotateFrom(const ShapeByFrame* prev, float a, float b, float c, float d, float sine, float cosine,
                             float g, float h) {
    for (int i = 0; i < GetMemberCount(); ++i)
        if (ShapeByFrame* m = GetMember(i))
            if (const ShapeByFrame* was = SavedMember(prev, i)) m->RotateFrom(was, a, b, c, d, sine, cosine, g, h);
    if (prev) {
        // Sine stands before cosine at places 4 and 5; RotationMapping gets the values in this
        // order.
        const float v[8] = {a, b, c, d, sine, cosine, g, h};
        MapSkeletonFrom(prev, [&v](PointF p) { return RotationMapping(p, v); });
    }
}

// Members receive any kind. For the skeleton, a kind other than the three below changes nothing.
void CShapeGroup::TransformOther(int kind, const ShapeByFrame* saved, const float* values) {
    for (int i = 0; i < GetMemberCount(); ++i)
        if (ShapeByFrame* m = GetMember(i))
            if (const ShapeByFrame* was = SavedMember(saved, i)) m->TransformOther(kind, was, values);
    // The members have had their turn; the mappings below read both the saved copy and the values,
    // so neither may be null.
    if (!saved || !values) return;
    // Slant (1), squish (3) and perspective (4) move the skeleton's points too.
    if (kind == 1) MapSkeletonFrom(saved, [values](PointF p) { return SlantMapping(p, values); });
    // Squish has no mapping of its own here and shares the one that ScaleFrom uses.
    if (kind == 3) MapSkeletonFrom(saved, [values](PointF p) { return ScaleMapping(p, values); });
    if (kind == 4) MapSkeletonFrom(saved, [values](PointF p) { return PerspectiveMapping(p, values); });
}

// ================================================================ fills, parents, levels

void CShapeGroup::ApplyGradientFill(const CGradient* gradient) {
    ForMembers([gradient](ShapeByFrame& m) { m.ApplyGradientFill(gradient); });
}
void CShapeGroup::ApplyBitmapFill(int a, int b, int c, int d, int e, int f, int g) {
    ForMembers([=](ShapeByFrame& m) { m.ApplyBitmapFill(a, b, c, d, e, f, g); });
}
void CShapeGroup::ApplyFilled() {
    ForMembers([](ShapeByFrame& m) { m.ApplyFilled(); });
}
void CShapeGroup::ApplyTransparentFill() {
    ForMembers([](ShapeByFrame& m) { m.ApplyTransparentFill(); });
}
void CShapeGroup::ApplyColor() {
    ForMembers([](ShapeByFrame& m) { m.ApplyColor(); });
}
void CShapeGroup::ApplyBorder() {
    ForMembers([](ShapeByFrame& m) { m.ApplyBorder(); });
}
void CShapeGroup::ApplyEasing() {
    ForMembers([](ShapeByFrame& m) { m.ApplyEasing(); });
}
// The members share one flag, so what one writes through the pointer is there for the next.
void CShapeGroup::PrepareColorFill(int* flag) {
    ForMembers([flag](ShapeByFrame& m) { m.PrepareColorFill(flag); });
}
void CShapeGroup::ApplyColorFill(int* flag) {
    ForMembers([flag](ShapeByFrame& m) { m.ApplyColorFill(flag); });
}
void CShapeGroup::SetParentNuFlag(int flag) {
    ForMembers([flag](ShapeByFrame& m) { m.SetParentNuFlag(flag); });
}
void CShapeGroup::ApplyThreeValueSettings(int a, int b, int c) {
    ForMembers([=](ShapeByFrame& m) { m.ApplyThreeValueSettings(a, b, c); });
}

// The members add to the same four lists, and the base call then adds what the group's state
// itself uses.
void CShapeGroup::ListUsedObjects(std::vector<CShapeBitmap*>& bitmaps, std::vector<CSwfSound*>& sounds,
                                  std::vector<CShapeFont*>& fonts, std::vector<CGlyphHolder*>& holders) const {
    ForMembers([&](ShapeByFrame& m) { m.ListUsedObjects(bitmaps, sounds, fonts, holders); });
    ShapeByFrame::ListUsedObjects(bitmaps, sounds, fonts, holders);
}

// Tests that levels rise through the members in order and then to the group. The running level
// carries on from one member to the next, and the first member that answers 0 ends the test.
int CShapeGroup::CheckParentLevel(int* runningLevel) const {
    const bool every = !AnyMember([runningLevel](ShapeByFrame& m) { return m.CheckParentLevel(runningLevel) == 0; });
    if (!every || !runningLevel || !m_pShapeParent) return 0;
    // With members at levels 3 and 5 and a start of 0, a group at 6 passes and raises the running
    // level to 6. A group at 4 fails, because 4 is not above 5.
    if (*runningLevel < m_pShapeParent->m_nLevel) {
        *runningLevel = m_pShapeParent->m_nLevel;
        return 1;
    }
    return 0;
}

// Gives the members their turn before the group, the same order as CheckParentLevel, but without
// judging the result.
void CShapeGroup::GetParentLevel(int* runningLevel) const {
    ForMembers([runningLevel](ShapeByFrame& m) { m.GetParentLevel(runningLevel); });
    ShapeByFrame::GetParentLevel(runningLevel);
}

void CShapeGroup::PlaceParentInLevelOrder(CFunMovie* movie, CShapeParent* previous,
                                          void (*place)(CFunMovie*, CShapeParent*, CShapeParent*)) {
    // Member i follows member i - 1 (the first follows `previous`); the group follows its last member.
    CShapeParent* after = previous;
    // With `previous` P and members A and B, A is placed after P, B after A, and the group after
    // B. An empty group follows P directly.
    ForMembers([&](ShapeByFrame& m) {
        m.PlaceParentInLevelOrder(movie, after, place);
        // After a nested group this is that group's own parent, which was placed last of its
        // members, so the chain goes on from the right spot.
        after = m.GetShapeParent();
    });
    ShapeByFrame::PlaceParentInLevelOrder(movie, after, place);
}

void CShapeGroup::UpgradeOldState() {
    ForMembers([](ShapeByFrame& m) { m.UpgradeOldState(); });
}
void CShapeGroup::BeforeCommand() {
    ForMembers([](ShapeByFrame& m) { m.BeforeCommand(); });
}
void CShapeGroup::Prepare(MovieContext& doc, CKeyFrame& keyFrame) {
    ForMembers([&](ShapeByFrame& m) { m.Prepare(doc, keyFrame); });
}
void CShapeGroup::RelinkReset() {
    ForMembers([](ShapeByFrame& m) { m.RelinkReset(); });
}
void CShapeGroup::Relink(MovieContext& doc, CKeyFrame& keyFrame) {
    ForMembers([&](ShapeByFrame& m) { m.Relink(doc, keyFrame); });
}

// Each member becomes a mask by itself; the answer is nonzero when at least one did. |= makes sure
// that none is passed over.
int CShapeGroup::MakeMask() {
    int made = 0;
    ForMembers([&](ShapeByFrame& m) { made |= m.MakeMask(); });
    return made;
}
int CShapeGroup::RemoveMask() {
    int removed = 0;
    ForMembers([&](ShapeByFrame& m) { removed |= m.RemoveMask(); });
    return removed;
}
// The depth goes to the members' parents only; the group's own parent is not touched here.
int CShapeGroup::SetParentMaskDepth(int depth) {
    int set = 0;
    ForMembers([&](ShapeByFrame& m) { set |= m.SetParentMaskDepth(depth); });
    return set;
}

// Clears the group's own state first, then the members from the top down, the same direction in
// which LinkMaskedShapes visits them.
void CShapeGroup::ClearMask() {
    ShapeByFrame::ClearMask();
    ForMembersTopFirst([](ShapeByFrame& m) { m.ClearMask(); });
}
void CShapeGroup::LinkMaskedShapes(const CFunMovie& movie, CKeyFrame& frame) {
    // The group itself masks nothing: a member that is a mask masks the frame's states below it.
    ForMembersTopFirst([&](ShapeByFrame& m) { m.LinkMaskedShapes(movie, frame); });
}
// Masked from outside, a group hands the mask to its members, and each one judges the level limits
// for itself.
void CShapeGroup::LinkToMask(ShapeByFrame& mask, int maskLevel, int lowestLevel) {
    ForMembers([&](ShapeByFrame& m) { m.LinkToMask(mask, maskLevel, lowestLevel); });
}
// Counts through the shared `count` and `level` pointers, so the order from the top down matters:
// each member sees what those above it have left there.
void CShapeGroup::CountLevelsBelow(int depth, int* count, int* level) const {
    ForMembersTopFirst([&](ShapeByFrame& m) { m.CountLevelsBelow(depth, count, level); });
}

void CShapeGroup::CountNeededTweens(int* count, int) const {
    // A group makes no tween of its own: each member makes its own.
    ForMembers([count](ShapeByFrame& m) { m.CountNeededTweens(count, 0); });
}

}  // namespace glim
