/*
 * Supplies the common behaviour of a shape's state in one key frame: its link to the shape parent,
 * selection, locking, moving and aligning. The parent is reference counted and shared by the
 * shape's states, so a lock, an enabled flag or a selection in all frames set through one state
 * shows in the others. Most user edits first ask whether the state is selected and editable, then
 * end in MoveBy or a field change. Passes over many states instead use marks on the parent, which
 * one pass sets and a later one reads.
 */
#include "model/shape/shape_by_frame.h"

#include <atomic>
#include <cmath>

#include "model/shape/change_stamp.h"
#include "model/shape/gradient.h"
#include "model/shape/shape_bones.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"
#include "model/shape/skeleton.h"
#include "model/shape/vertex.h"

namespace glim {

ShapeByFrame::ShapeByFrame() = default;

namespace {

// The states alive that are linked to a mask.
std::atomic<long> g_linked{0};

}  // namespace

ShapeByFrame::~ShapeByFrame() {
    // Goes through the setter rather than just dropping the pointer, so that the count of linked
    // states stays right.
    SetMaskPartner(nullptr);
    if (m_pShapeParent) m_pShapeParent->Release();
    m_pShapeParent = nullptr;
    m_nValid = 0;
}

CShapeParent* ShapeByFrame::SetShapeParent(CShapeParent* parent) {
    // A bitmap fill and a gradient exclude each other, so a state that joins a parent with a
    // bitmap gives up its gradient.
    if (parent && parent->GetShapeBitmap() && GetGradient()) SetGradient(nullptr);
    // Only the exchange of one parent for another, or for none, is noted; a first parent is not.
    if (m_pShapeParent && m_pShapeParent != parent) change_stamp::NoteParentChange();
    if (m_pShapeParent) m_pShapeParent->Release();
    if (parent) parent->AddRef();
    m_pShapeParent = parent;
    return parent;
}

// The count changes only when a link appears or disappears. Replacing one mask by another leaves
// it alone, and so does clearing an empty link.
void ShapeByFrame::SetMaskPartner(ShapeByFrame* mask) {
    if ((mask != nullptr) != (m_pMaskPartner != nullptr)) g_linked.fetch_add(mask ? 1 : -1, std::memory_order_relaxed);
    m_pMaskPartner = mask;
}

// Answers for all states alive in the program, not for one movie. It is a quick test that at least
// one link exists.
bool ShapeByFrame::AnyIsMasked() { return g_linked.load(std::memory_order_relaxed) != 0; }

int ShapeByFrame::GetLevel() const { return m_pShapeParent ? m_pShapeParent->m_nLevel : -1; }

// Copies the common fields only. The mask partner, the pivot and the remembered start position are
// not touched, so the target keeps its own.
void ShapeByFrame::CopyTo(ShapeByFrame* target) const {
    if (!target || target == this) return;
    target->m_nTreeState = m_nTreeState;
    // The label is duplicated because each state owns its text.
    target->m_pTreeLabel = m_pTreeLabel ? std::make_unique<std::string>(*m_pTreeLabel) : nullptr;
    target->m_bFilled = m_bFilled;
    target->m_nWorkingA = m_nWorkingA;
    target->m_Position.x = m_Position.x;
    target->m_Position.y = m_Position.y;
    // The references are touched only when the parents differ: the target gives up its old parent
    // and takes a reference of its own on the new one.
    if (target->m_pShapeParent != m_pShapeParent) {
        if (target->m_pShapeParent) change_stamp::NoteParentChange();
        if (target->m_pShapeParent) target->m_pShapeParent->Release();
        target->m_pShapeParent = m_pShapeParent;
        if (m_pShapeParent) m_pShapeParent->AddRef();
    }
    target->m_pGroupParent = m_pGroupParent;
    target->m_BodyColor = m_BodyColor;
    target->m_nBorderThickness = m_nBorderThickness;
    target->m_BorderColor = m_BorderColor;
    // Comes after the change of parent, so that a changed selection is counted on the new parent
    // and not on the old one.
    target->SetOwnSelected(m_bSelected);
    target->m_nBodyTrans = m_nBodyTrans;
    target->m_nBorderTrans = m_nBorderTrans;
    target->m_bFlagB = m_bFlagB;
    target->m_nWorkingH = m_nWorkingH;
    target->m_nWorkingI = m_nWorkingI;
    target->m_nWorkingJ = m_nWorkingJ;
    target->m_nEasing = m_nEasing;
    target->m_nEffectFrame = m_nEffectFrame;
}

// A state is selected by its own flag or by its parent's flag for all frames, so clearing just one
// of them may leave it selected.
bool ShapeByFrame::IsSelected() const {
    return (m_bSelected || (m_pShapeParent && m_pShapeParent->m_bSelectedAll)) ? 1 : 0;
}

// Flags are brought to 0 or 1 first, so 5 on a selected state is no change. The parent's counter
// grows only on a real change.
void ShapeByFrame::SetOwnSelected(int flag) {
    flag = flag ? 1 : 0;
    if (m_bSelected == flag) return;
    m_bSelected = flag;
    if (m_pShapeParent) ++m_pShapeParent->m_nSelectionChanges;
}

void ShapeByFrame::Select() { SetOwnSelected(1); }

// With 0 this clears only the state's own flag; a selection in all frames stays. Deselect clears
// both.
void ShapeByFrame::SetSelected(int flag) { SetOwnSelected(flag); }

// Clearing the parent's flag ends the selection in all frames, so the shape's other states lose it
// too unless their own flag is set.
void ShapeByFrame::Deselect() {
    SetOwnSelected(0);
    if (m_pShapeParent) m_pShapeParent->m_bSelectedAll = 0;
}

void ShapeByFrame::SelectInAllFrames() {
    // The own flag is dropped so that the parent's flag alone carries the selection.
    SetOwnSelected(0);
    if (m_pShapeParent) m_pShapeParent->m_bSelectedAll = 1;
}

bool ShapeByFrame::IsLocked() const { return m_pShapeParent && m_pShapeParent->m_bLocked != 0; }
bool ShapeByFrame::IsEnabled() const { return m_pShapeParent && m_pShapeParent->m_bEnabled != 0; }
bool ShapeByFrame::IsMaskShown() const { return m_pShapeParent && m_pShapeParent->m_bShowMask != 0; }
void ShapeByFrame::SetEnabled(int flag) {
    if (m_pShapeParent) m_pShapeParent->m_bEnabled = flag ? 1 : 0;
}

// Members are locked before the group's own parent, and nested groups pass the value on in the
// same way.
void ShapeByFrame::SetLock(int value) {
    if (const ShapeMembers* members = Members())
        for (int i = 0; i < members->GetMemberCount(); ++i)
            if (ShapeByFrame* m = members->GetMember(i)) m->SetLock(value);
    if (m_pShapeParent) m_pShapeParent->m_bLocked = value ? 1 : 0;
}

void ShapeByFrame::ToggleLock() {
    // The new value comes from the group's own parent, so members with mixed locks all end up
    // alike.
    if (IsSelected() && m_pShapeParent) SetLock(m_pShapeParent->m_bLocked ? 0 : 1);
}

// A state without a parent is not editable, since IsEnabled is then false.
bool ShapeByFrame::IsEditable() const { return IsEnabled() && !IsLocked() && !IsMaskShown(); }

bool ShapeByFrame::CanEdit() const {
    if (!m_pShapeParent) return 0;
    return (m_pShapeParent->m_bEnabled && !m_pShapeParent->m_bLocked && !IsMaskShown()) ? 1 : 0;
}

// The first half of carrying a selection to another key frame: the selected states mark their
// parents, then SelectIfParentMarked selects the states of the marked parents there. Old marks
// would select too much, so they must be cleared beforehand.
void ShapeByFrame::MarkParentIfSelected() {
    if (IsSelected() && m_pShapeParent) m_pShapeParent->SetInFrameMark(1);
}

void ShapeByFrame::SelectIfParentMarked() {
    if (m_pShapeParent && m_pShapeParent->GetInFrameMark()) Select();
}

void ShapeByFrame::AddSelectedCount(int* count) const {
    if (count && IsSelectedAndEditable()) ++*count;
}

void ShapeByFrame::RebindParent(CShapeParent* oldParent, CShapeParent* newParent) {
    if (m_pShapeParent == oldParent && oldParent != newParent) SetShapeParent(newParent);
}

// A fixed answer that does not follow the position. Aligning and hit testing read the bounds, so
// they give useful results only for kinds that answer with their own.
RectI ShapeByFrame::Bounds(const BoundsMapping&) const { return RectI{1, 1, 2, 2}; }

RectF ShapeByFrame::BoundsF(const BoundsMapping&) const { return RectF{1.0f, 1.0f, 2.0f, 2.0f}; }

int ShapeByFrame::MoveBy(float dx, float dy) {
    m_Position.x += dx;
    m_Position.y += dy;
    // The bitmap's placement is kept apart from the position, so it has to move by the same
    // amount; otherwise the picture would slide inside the shape.
    if (m_pShapeParent && m_pShapeParent->GetShapeBitmap()) {
        AffineF fill = FillTransform();
        fill.tx += dx;
        fill.ty += dy;
        SetFillTransform(fill);
    }
    MoveBonesBy(dx, dy);
    return (dx != 0.0f || dy != 0.0f) ? 1 : 0;
}

// Maps the skeleton's points from itself, which shifts them in place and so keeps the bones with
// the moved shape.
void ShapeByFrame::MoveBonesBy(float dx, float dy) {
    const ShapeBones* bones = Bones();
    CSkeleton* skeleton = bones ? bones->GetSkeleton() : nullptr;
    if (skeleton) skeleton->MapPointsFrom(skeleton, [dx, dy](PointF p) { return PointF{p.x + dx, p.y + dy}; });
}

int ShapeByFrame::MoveSelectedBy(float dx, float dy) {
    if (!IsSelectedAndEditable()) return 0;
    return MoveBy(dx, dy);
}

namespace {
// Moves the state so that one edge or centre of its integer bounds lands on
// the value; `which`: 0 left, 1 right, 2 top, 3 bottom, 4 centre x, 5 centre y.
int AlignTo(ShapeByFrame& s, int which, float v) {
    if (!s.IsSelectedAndEditable()) return 0;
    const RectI r = s.Bounds();
    float cur = 0.0f;
    switch (which) {
        case 0:
            cur = static_cast<float>(r.left);
            break;
        case 1:
            cur = static_cast<float>(r.right);
            break;
        case 2:
            cur = static_cast<float>(r.top);
            break;
        case 3:
            cur = static_cast<float>(r.bottom);
            break;
        // The centre is the rectangle's whole-pixel centre point.
        case 4:
            // Whole-number division drops the half: edges 10 and 15 give 12, so aligning to 20
            // moves the state by 8. It rounds towards zero, so -5 and 2 give -1.
            cur = static_cast<float>((r.left + r.right) / 2);
            break;
        default:
            cur = static_cast<float>((r.top + r.bottom) / 2);
            break;
    }
    // Only the aligned axis moves; the other offset is 0.
    if (which == 0 || which == 1 || which == 4) return s.MoveBy(v - cur, 0.0f);
    return s.MoveBy(0.0f, v - cur);
}
}  // namespace

int ShapeByFrame::AlignLeftTo(float v) { return AlignTo(*this, 0, v); }
int ShapeByFrame::AlignRightTo(float v) { return AlignTo(*this, 1, v); }
int ShapeByFrame::AlignTopTo(float v) { return AlignTo(*this, 2, v); }
int ShapeByFrame::AlignBottomTo(float v) { return AlignTo(*this, 3, v); }
int ShapeByFrame::AlignCenterXTo(float v) { return AlignTo(*this, 4, v); }
int ShapeByFrame::AlignCenterYTo(float v) { return AlignTo(*this, 5, v); }

int ShapeByFrame::RememberPosition() {
    if (!IsSelectedAndEditable()) return 0;
    m_Start = m_Position;
    return 1;
}

void ShapeByFrame::SetPivot(PointF p) {
    if (!IsSelectedAndEditable()) return;
    m_Pivot = p;
    // The parent gets the same pivot, so the last one set in a key frame is what the parent holds.
    if (m_pShapeParent) m_pShapeParent->m_Pivot = p;
}

// All four edges count as inside. The test uses the bounding rectangle, not the outline.
int ShapeByFrame::ContainsPoint(float x, float y) const {
    const RectI r = Bounds();
    return (x >= static_cast<float>(r.left) && x <= static_cast<float>(r.right) && y >= static_cast<float>(r.top) &&
            y <= static_cast<float>(r.bottom))
               ? 1
               : 0;
}

void ShapeByFrame::MoveFrom(CKeyFrame* keyFrame, const ShapeByFrame* prev, float dx, float dy, MovieContext* doc) {
    HitTestSelectedForMove(keyFrame, prev, dx, dy, doc);
}

// Scales the distance from the centre, then adds the offset unscaled: position 30, centre 10,
// scale 2 and offset 5 give 55. Without the all flag, only states with a marked parent take part.
void ShapeByFrame::ScaleAndTranslate(int all, float scale, float cx, float cy, float dx, float dy) {
    if (!all && !(m_pShapeParent && m_pShapeParent->m_bMark)) return;
    m_Position.x = cx + (m_Position.x - cx) * scale + dx;
    m_Position.y = cy + (m_Position.y - cy) * scale + dy;
}

void ShapeByFrame::SetEasingIfSelected(std::uint32_t value) {
    if (IsSelectedAndEditable()) m_nEasing = value;
}

// Each channel is mirrored, so 200 becomes 55 and a second call restores it. The transparency is
// not changed.
void ShapeByFrame::InvertBodyColour() {
    m_BodyColor = MakeRgb(255 - RedOf(m_BodyColor), 255 - GreenOf(m_BodyColor), 255 - BlueOf(m_BodyColor));
}

int VertexCountOf(const ShapeByFrame& state) {
    const VertexOutline* outline = state.Outline();
    return outline ? outline->GetVertexCount() : 0;
}

VertexOutline* OutlineOf(ShapeByFrame* state) { return state ? state->Outline() : nullptr; }

// The base keeps no gradient: the object passed in is destroyed when the call ends.
void ShapeByFrame::SetGradient(std::unique_ptr<CGradient> /*g*/) {}

// A button cannot be a mask, so switching it on removes the mask settings. Switching it off does
// not bring them back.
void ShapeByFrame::SetBtFlag(int flag) {
    if (!m_pShapeParent) return;
    m_pShapeParent->m_bButton = flag ? 1 : 0;
    if (flag) {
        m_pShapeParent->SetMask(0);
        m_pShapeParent->m_nMaskDepth = -1;
    }
}

void ShapeByFrame::PlaceParentInLevelOrder(CFunDoc* /*doc*/, CShapeParent* /*previous*/) {
    // Ordering of the movie's relink list is done by the movie for plain
    // states; groups override this to place their members first.
}

// Run over many states, this finds the highest level. The answer is 1 only when the level rises,
// so of two equal levels the first wins: with 3 so far, another 3 gives 0 and 5 gives 1.
int ShapeByFrame::CheckParentLevel(int* runningLevel) const {
    if (!runningLevel || !m_pShapeParent) return 0;
    if (m_pShapeParent->m_nLevel <= *runningLevel) return 0;
    *runningLevel = m_pShapeParent->m_nLevel;
    return 1;
}

void ShapeByFrame::GetParentLevel(int* runningLevel) const {
    // Overwrites without comparing, so after a pass over several states the last one with a parent
    // counts.
    if (runningLevel && m_pShapeParent) *runningLevel = m_pShapeParent->m_nLevel;
}

// Called on states in turn, this leaves the level of the last one counted: with depth 2 and levels
// 7, 5, 9 the count stops at 2 and the level is 5. States without a parent are not counted.
void ShapeByFrame::CountLevelsBelow(int depth, int* count, int* level) const {
    if (!count || !level || !m_pShapeParent) return;
    if (*count < depth) {
        ++*count;
        *level = m_pShapeParent->m_nLevel;
    }
}

// Marks the parent for a later pass. The flag tells the caller that at least one state qualified,
// and is never cleared here.
void ShapeByFrame::PrepareColorFill(int* flag) {
    if (!IsSelectedAndEditable() || !m_pShapeParent) return;
    m_pShapeParent->m_bMark = 1;
    if (flag) *flag = 1;
}

// Counts the state whatever its selection or lock.
void ShapeByFrame::CountNeededTweens(int* count, int) const {
    if (count) ++*count;
}

}  // namespace glim
