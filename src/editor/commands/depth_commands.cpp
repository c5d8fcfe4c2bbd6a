// The Change Depth commands (see depth_commands.h).

#include "editor/commands/depth_commands.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/clipboard_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/small_value_dialogs.h"
#include "editor/context/editor_context.h"
#include "editor/keyframes/frame_walks.h"
#include "editor/state/selection_state.h"
#include "editor/state/window_preview.h"
#include "editor/table/command_ids.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

// MoveMarkedShapes shows this text when one key frame's new order would break the masking rule,
// and then no key frame is reordered.
inline constexpr const char* kMaskOverlap =
    "Mask would fall within masking depth of another mask so level change is cancelled";
inline constexpr const char* kDepthGroupItems = "Not yet working for group items.";

using Order = std::vector<ShapeByFrame*>;

// The mark sits on the parent, not on the frame state. Marks set while looking at the current key
// frame therefore pick out the same shapes in the other key frames.
bool IsMoving(const ShapeByFrame* s) { return s && s->GetShapeParent() && s->GetShapeParent()->m_bMark; }

bool IsMaskState(const ShapeByFrame* s) { return s && s->GetShapeParent() && s->GetShapeParent()->IsMask(); }

// The key frame's new order, or nothing when it keeps its own (fewer than two shapes, a frame
// group, no anchor). Above: the anchor is the topmost shape at or under `level`; below: the
// lowest at or over it.
std::optional<Order> Arrange(const CKeyFrame& kf, int level, bool above) {
    const int n = kf.GetShapeCount();
    if (n < 2 || !walks::IsRealKeyFrame(&kf)) return std::nullopt;
    // The target need not appear in this key frame, so the anchor is found by level. With levels
    // 0, 2, 5 and `level` 3, moving above anchors at index 1 (level 2) and moving below anchors at
    // index 2 (level 5).
    int k = -1;
    if (above) {
        for (int i = n - 1; i >= 0 && k < 0; --i)
            if (kf.GetShape(i) && kf.GetShape(i)->GetLevel() <= level) k = i;
    } else {
        for (int i = 0; i < n && k < 0; ++i)
            if (kf.GetShape(i) && kf.GetShape(i)->GetLevel() >= level) k = i;
    }
    // Without a shape on the needed side of `level` there is nothing to place the marked shapes
    // against, so the frame keeps its order.
    if (k < 0) return std::nullopt;
    Order before, moving, after;
    // Each index goes into exactly one list and each list keeps the frame's relative order. With A
    // B C D, A marked and the anchor C (k = 2) moving above, the lists are B C, A and D, giving B
    // C A D. A marked anchor joins the moving shapes, but its index still splits the rest.
    for (int i = 0; i < n; ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (IsMoving(s))
            moving.push_back(s);
        else if (above ? i <= k : i < k)
            before.push_back(s);
        else
            after.push_back(s);
    }
    Order order = before;
    order.insert(order.end(), moving.begin(), moving.end());
    order.insert(order.end(), after.begin(), after.end());
    return order;
}

// A mask may not lie within the masking depth of a mask above it.
bool MasksOverlap(const Order& order) {
    // Only the upper mask's depth counts. Masks at places 1 and 3 are 2 apart: they overlap when
    // the upper one's GetMdValue is 2 or more, and pass when it is 1.
    for (std::size_t c = 0; c < order.size(); ++c) {
        if (!IsMaskState(order[c])) continue;
        for (std::size_t d = c + 1; d < order.size(); ++d)
            if (IsMaskState(order[d]) && static_cast<int>(d - c) <= order[d]->GetShapeParent()->GetMdValue())
                return true;
    }
    return false;
}

// Indexes of the topmost and bottom-most selected shapes; -1 when none.
void SelectedEnds(const CKeyFrame& kf, int& lowest, int& highest) {
    lowest = highest = -1;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        if (!kf.GetShape(i) || !kf.GetShape(i)->IsSelected()) continue;
        // Set once, while `highest` is overwritten at each selected shape, so unselected shapes
        // may lie between the two ends.
        if (lowest < 0) lowest = i;
        highest = i;
    }
}

// Marks the parents of the frame's selected editable shapes whose level lies in lo..hi.
void MarkSelectedEditableInLevels(const CKeyFrame& kf, int lo, int hi) {
    // Both bounds are included, so a range with `lo` above `hi` marks nothing.
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (s && s->GetShapeParent() && s->IsSelectedAndEditable() && s->GetLevel() >= lo && s->GetLevel() <= hi)
            s->GetShapeParent()->m_bMark = 1;
    }
}

}  // namespace

bool DepthCommands::GatherBelowGroup(CShapeParent* group, CShapeParent* first) {
    if (!group || !first) return false;
    const int lo = first->GetLevel();
    // One under the group's own level, so the group is not marked along with the shapes. With
    // `first` at level 2 and the group at 6, levels 2 to 5 are searched.
    const int hi = group->GetLevel() - 1;
    return MoveMarkedShapes(group, false,
                            [lo, hi](const CKeyFrame& current) { MarkSelectedEditableInLevels(current, lo, hi); });
}

bool DepthCommands::GatherAboveGroup(CShapeParent* last, CShapeParent* group) {
    if (!group || !last) return false;
    // The mirror of GatherBelowGroup: with the group at level 6 and `last` at 9, levels 7 to 9 are
    // searched and the group stays unmarked.
    const int lo = group->GetLevel() + 1;
    const int hi = last->GetLevel();
    return MoveMarkedShapes(group, true,
                            [lo, hi](const CKeyFrame& current) { MarkSelectedEditableInLevels(current, lo, hi); });
}

bool DepthCommands::MoveSelection(CShapeParent* target, bool above) {
    // Tests IsSelected alone, where the two Gather methods ask for IsSelectedAndEditable, so this
    // move can take selected shapes that those would leave in place.
    return MoveMarkedShapes(target, above, [](const CKeyFrame& current) {
        for (int i = 0; i < current.GetShapeCount(); ++i)
            if (ShapeByFrame* s = current.GetShape(i); s && s->IsSelected() && s->GetShapeParent())
                s->GetShapeParent()->m_bMark = 1;
    });
}

// Works by moving the gaps, not the selection. With `low` at level 2, `high` at 6 and 2, 4, 6
// selected, the shapes at 3 and 5 are marked and the order becomes 3 5 2 4 6. The result of the
// move is dropped, so a caller does not learn of a refusal for overlapping masks.
void DepthCommands::LowerShapesBetween(CShapeParent* high, CShapeParent* low) {
    CFunMovie* movie = m_Frame.Document() ? m_Frame.Document()->GetCurrentMovie() : nullptr;
    if (!movie || !high || !low) return;
    // The unselected shapes inside the run move, so that the selected run becomes contiguous.
    MoveMarkedShapes(low, false, [&](const CKeyFrame& current) {
        for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
            CShapeParent* p = movie->GetShapeParent(i);
            // Both ends are excluded: `low` is the anchor the marked shapes go under, and `high`
            // closes the run.
            if (!p || p->GetLevel() <= low->GetLevel() || p->GetLevel() >= high->GetLevel()) continue;
            const ShapeByFrame* s = current.FindShapeOfParent(p);
            // A shape with no state in the current key frame counts as unselected. It is marked
            // too, so it also leaves the run in the key frames where it does appear.
            if (!s || !s->IsSelected()) p->m_bMark = 1;
        }
    });
}

bool DepthCommands::MoveMarkedShapes(CShapeParent* target, bool above,
                                     const std::function<void(const CKeyFrame& current)>& mark) {
    CFunMovie* movie = m_Frame.Document() ? m_Frame.Document()->GetCurrentMovie() : nullptr;
    CKeyFrame* current = m_Frame.CurrentKeyFrame();
    if (!movie || !current || !target) return false;
    // Read once before anything moves. Levels are renumbered only after the last key frame is
    // reordered, so the key frames are all arranged against this one number.
    const int level = target->GetLevel();
    m_Frame.Clipboard().Refill(*movie, 0, 0);
    // A refused move returns with its marks still set, so marks must be cleared here before `mark`
    // adds its own; a leftover mark would carry an unrelated shape along.
    movie->ClearShapeParentMarks();
    mark(*current);
    movie->CompactGlyphHolders();
    // Every key frame is checked before any is changed.
    for (int f = 0; f < movie->GetKeyFrameCount(); ++f) {
        const CKeyFrame* kf = movie->GetKeyFrame(f);
        const std::optional<Order> order = kf ? Arrange(*kf, level, above) : std::nullopt;
        if (order && MasksOverlap(*order)) {
            platform::GetHost().Message(kMaskOverlap, platform::MB_OK);
            return false;
        }
    }
    for (int f = 0; f < movie->GetKeyFrameCount(); ++f) {
        CKeyFrame* kf = movie->GetKeyFrame(f);
        if (!kf) continue;
        // Runs for key frames whose order stays the same as well, and before Arrange, whose raw
        // pointers must refer to the shapes detached below.
        kf->DiscardOtherStates();
        const std::optional<Order> order = Arrange(*kf, level, above);
        if (!order) continue;
        // Ownership passes to this vector while `order` holds plain pointers into it. A shape left
        // out of the reinsertion would be destroyed with the vector at the end of this pass.
        std::vector<std::unique_ptr<ShapeByFrame>> shapes = kf->DetachAllShapes();
        for (ShapeByFrame* s : *order) {
            for (auto& owned : shapes) {
                if (owned.get() != s) continue;
                // Appending at the current count makes the sequence of `order` the frame's new
                // index order.
                kf->InsertShape(std::move(owned), kf->GetShapeCount());
                break;
            }
        }
    }
    movie->ClearShapeParentMarks();
    movie->PurgeUnusedVertexParents();
    // Must follow the reordering, since the new levels come from the order the shapes now have in
    // the key frames.
    movie->RebuildShapeLevels();
    m_Frame.Document()->SetModifiedFlag(true);
    m_Frame.InvalidateView();
    // True means the move ran to its end, even if Arrange left each key frame's order alone.
    return true;
}

void DepthCommands::Register(CommandRegistry& registry) {
    // RunCommand has a case for four of these ids; the two _SELECTION ids reach its default
    // branch, which asks for a target.
    registry.Handle({cmd::ID_BRING_FORWARD_SELECTION, cmd::ID_BRING_FORWARD, cmd::ID_SEND_BACKWARD_SELECTION,
                     cmd::ID_SEND_BACKWARD, cmd::ID_SEND_TO_BACK, cmd::ID_BRING_TO_FRONT},
                    *this);
}

bool DepthCommands::IsCommandEnabled(int id) const { return CommandContext(m_Frame).AllowsRuleOf(id); }

bool DepthCommands::SelectionCanMove(bool forward, bool oneStep) const {
    const CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    if (!kf || !m_Frame.Selection().ShapesSelectedNow()) return false;
    const int n = kf->GetShapeCount();
    if (n < 2) return false;
    // The end the selection moves towards must not already be selected.
    const ShapeByFrame* end = kf->GetShape(forward ? n - 1 : 0);
    if (end && end->IsSelected()) return false;
    // The mask tests below concern a single step. Longer moves are checked by MasksOverlap when
    // the move is made.
    if (!oneStep) return true;
    // One step must not carry a mask onto a masked shape, or a masked shape under a mask.
    const auto mask = [&](int i) { return i >= 0 && i < n && IsMaskState(kf->GetShape(i)); };
    // Like `mask`, gives false for an index outside 0..n-1, so the probes at i - 1 and i + 1 need
    // no bounds test.
    const auto masked = [&](int i) { return i >= 0 && i < n && kf->GetShape(i) && kf->GetShape(i)->IsMasked(); };
    for (int i = 0; i < n; ++i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (!s || !s->IsSelected()) continue;
        if (forward) {
            if (mask(i) && masked(i + 1)) return false;
            // The mask above would drop to index i, and the move is refused when another mask then
            // lies exactly `md` below it. With i = 3 and md = 2, a mask at index 1 refuses the
            // step. mask(i + 1) has already shown that the shape and its parent exist.
            if (masked(i) && mask(i + 1)) {
                const int md = kf->GetShape(i + 1)->GetShapeParent()->GetMdValue();
                if (i - md >= 0 && mask(i - md)) return false;
            }
        } else {
            if (masked(i) && mask(i - 1)) return false;
            // A mask going back lands on i - 1, so the other mask is looked for `md` below that
            // place: with i = 5 and md = 2 it lands on 4, and a mask at 2 refuses the step.
            if (mask(i)) {
                const int md = s->GetShapeParent()->GetMdValue();
                if (i - 1 - md >= 0 && mask(i - 1 - md)) return false;
            }
        }
    }
    return true;
}

bool DepthCommands::RunCommand(int id) {
    if (m_Frame.Preview().IsPlaying()) return false;
    const bool endPoints = id == cmd::ID_SEND_BACKWARD_SELECTION || id == cmd::ID_SEND_BACKWARD;
    m_Frame.PrepareForCommand(1, endPoints ? 1 : 0);
    CKeyFrame* kf = m_Frame.CurrentKeyFrame();
    CFunMovie* movie = m_Frame.Document() ? m_Frame.Document()->GetCurrentMovie() : nullptr;
    if (!kf || !movie || !m_Frame.Selection().m_bShapesSelected) return false;
    // Tested before a target is picked, so one selected group member stops the whole command, even
    // if other selected shapes could move.
    if (walks::HasSelectedGroupMember(*kf)) {
        platform::GetHost().Message(kDepthGroupItems, platform::MB_OK);
        return false;
    }
    int lowest = -1, highest = -1;
    SelectedEnds(*kf, lowest, highest);
    if (lowest < 0) return false;
    const int n = kf->GetShapeCount();
    // May give null; MoveMarkedShapes then returns false before touching anything.
    const auto parentAt = [&](int i) { return kf->GetShape(i) ? kf->GetShape(i)->GetShapeParent() : nullptr; };
    switch (id) {
        case cmd::ID_BRING_FORWARD:
            if (highest + 1 >= n) return false;
            // The target is the neighbour past the upper end, so a scattered selection closes up
            // as it moves. In A B C D E with B and D selected, the target is E and the order
            // becomes A C E B D.
            return MoveSelection(parentAt(highest + 1), true);
        case cmd::ID_SEND_BACKWARD:
            if (lowest == 0) return false;
            // The same at the lower end: with B and D selected in A B C D E, the target is A and
            // the order becomes B D A C E.
            return MoveSelection(parentAt(lowest - 1), false);
        case cmd::ID_SEND_TO_BACK:
        case cmd::ID_BRING_TO_FRONT: {
            // A false result leads to the levels being rebuilt and the sort repeated, before a
            // level is used to look up the target.
            if (!movie->SortShapeParentsByLevel()) {
                movie->RebuildShapeLevels();
                movie->SortShapeParentsByLevel();
            }
            const bool back = id == cmd::ID_SEND_TO_BACK;
            // The search takes levels to run from 0 to the parent count less one. The target is
            // the movie's lowest or highest shape, which need not appear in the current key frame.
            const int level = back ? 0 : movie->GetShapeParentCount() - 1;
            for (int i = 0; i < movie->GetShapeParentCount(); ++i)
                if (CShapeParent* p = movie->GetShapeParent(i); p && p->GetLevel() == level)
                    return MoveSelection(p, !back);
            return false;
        }
        default: {
            // The chooser lists the shapes beyond the selection, the highest first.
            const bool above = id == cmd::ID_BRING_FORWARD_SELECTION;
            // With six shapes and 2 and 3 selected, the rows are 5, 4 above or 1, 0 below. Shapes
            // without a parent are skipped, so a row number is an index into this list and not
            // into the key frame.
            std::vector<CShapeParent*> rows;
            for (int i = above ? n - 1 : lowest - 1; i >= (above ? highest + 1 : 0); --i)
                if (CShapeParent* p = parentAt(i)) rows.push_back(p);
            if (rows.empty() || !m_Frame.valueDialogs) return false;
            const std::optional<int> row = m_Frame.valueDialogs->ChooseDepthTarget(above, rows);
            // No choice, or a row outside the list, ends the command before the list is indexed.
            if (!row || *row < 0 || *row >= static_cast<int>(rows.size())) return false;
            return MoveSelection(rows[static_cast<std::size_t>(*row)], above);
        }
    }
}

}  // namespace glim::editor
