// The nudges, property values, masking and joints commands (see nudge_commands.h).

#include "editor/tools/nudge_commands.h"

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/frame_range_command.h"
#include "editor/context/editor_context.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/table/command_ids.h"
#include "editor/table/command_table.h"
#include "editor/tools/trackers/transform_tracker.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/fun_movie.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

inline constexpr const char* kMoveAction = "Move";
inline constexpr const char* kNotInButtonState = "Effect cannot be applied to a shape in a button state.";

// Holds only while the four nudge ids are consecutive, with up first and left last; Register loops
// over the same range.
bool IsNudge(int id) { return id >= cmd::ID_NUDGE_UP && id <= cmd::ID_NUDGE_LEFT; }

bool IsPropertyValue(int id) {
    return id == cmd::ID_MORPH_STANDARD || id == cmd::ID_MORPH_NONLINEAR || id == cmd::ID_MAKE_MASK ||
           id == cmd::ID_REMOVE_MASK || id == cmd::ID_CACHE_BITMAP_ON || id == cmd::ID_CACHE_BITMAP_OFF ||
           (id >= cmd::ID_MASK_DEPTH_1 && id <= cmd::ID_MASK_DEPTH_8);
}

bool IsShapeOrPointSelectTool(unsigned tool) {
    switch (tool) {
        case cmd::ID_SELECT_SHAPES:
        case cmd::ID_SELECT_SHAPES_ALL:
        case cmd::ID_SELECT_SHAPES_TO_FIRST:
        case cmd::ID_SELECT_SHAPES_TO_LAST:
        case cmd::ID_SELECT_POINTS:
        case cmd::ID_SELECT_POINTS_ALL:
        case cmd::ID_SELECT_POINTS_TO_FIRST:
        case cmd::ID_SELECT_POINTS_TO_LAST:
            return true;
        default:
            return false;
    }
}

// One selected shape takes the value.
void ApplyValue(ShapeByFrame& s, int id) {
    // ApplyPropertyValue hands over every shape of the key frame, so this test is what limits the
    // change to shapes that are both selected and editable.
    if (!s.IsSelectedAndEditable()) return;
    CShapeParent* parent = s.GetShapeParent();
    switch (id) {
        case cmd::ID_MORPH_STANDARD:
            s.ClearNmValue();
            break;
        case cmd::ID_MORPH_NONLINEAR:
            s.SetNmValue();
            break;
        case cmd::ID_MAKE_MASK:
            s.MakeMask();
            break;
        case cmd::ID_REMOVE_MASK:
            s.RemoveMask();
            break;
        case cmd::ID_CACHE_BITMAP_ON:
        case cmd::ID_CACHE_BITMAP_OFF:
            // The value lives on the parent, and only symbols have it. For another kind of parent,
            // or a null one, the cast gives null and the shape is passed over.
            if (auto* symbol = dynamic_cast<CShapeSymbol*>(parent))
                symbol->SetCachedAsBitmap(id == cmd::ID_CACHE_BITMAP_ON ? 1 : 0);
            break;
        default:
            // Whatever has no case of its own is taken as a masking depth: the first id gives 0 +
            // 1 = 1, the eighth 7 + 1 = 8. A new id added to IsPropertyValue therefore needs its
            // own case above, or it would be stored as a depth.
            s.SetParentMaskDepth(id - cmd::ID_MASK_DEPTH_1 + 1);
            break;
    }
}

}  // namespace

void NudgeCommands::Register(CommandRegistry& registry) {
    std::vector<int> ids{cmd::ID_MORPH_STANDARD,   cmd::ID_MORPH_NONLINEAR,       cmd::ID_MAKE_MASK,
                         cmd::ID_REMOVE_MASK,      cmd::ID_CACHE_BITMAP_ON,       cmd::ID_CACHE_BITMAP_OFF,
                         cmd::ID_SHOW_ALL_MASKING, cmd::ID_VIEW_ASSOCIATED_JOINTS};
    for (int id = cmd::ID_NUDGE_UP; id <= cmd::ID_NUDGE_LEFT; ++id) ids.push_back(id);
    for (int id = cmd::ID_MASK_DEPTH_1; id <= cmd::ID_MASK_DEPTH_8; ++id) ids.push_back(id);
    registry.Handle(ids, *this);
}

void NudgeCommands::RegisterChecks(CommandRegistry& registry) {
    registry.Check({cmd::ID_SHOW_ALL_MASKING, cmd::ID_VIEW_ASSOCIATED_JOINTS}, *this);
}

bool NudgeCommands::IsCommandEnabled(int id) const {
    // The masking depths are numbered from the first: the family's rule stands for them.
    if (IsNudge(id) || IsPropertyValue(id))
        return CommandContext(m_Frame).AllowsRuleOf(id, {cmd::EnableGuard::NotPlaying, cmd::EnableNeed::Document});
    return CommandContext(m_Frame).AllowsRuleOf(id);
}

bool NudgeCommands::IsCommandChecked(int id) const {
    if (id == cmd::ID_SHOW_ALL_MASKING) return m_bShowAllMasking;
    if (id == cmd::ID_VIEW_ASSOCIATED_JOINTS) return m_bViewAssociatedJoints;
    return false;
}

bool NudgeCommands::RunCommand(int id) {
    if (!IsCommandEnabled(id)) return false;
    CFunMovie* movie = m_Frame.Document() ? m_Frame.Document()->GetCurrentMovie() : nullptr;
    CKeyFrame* current = m_Frame.CurrentKeyFrame();
    // The two view toggles come before the check for a movie and a key frame, because they can
    // flip their flags without either.
    if (id == cmd::ID_VIEW_ASSOCIATED_JOINTS) {
        m_bViewAssociatedJoints = !m_bViewAssociatedJoints;
        m_Frame.InvalidateView();
        return true;
    }
    if (id == cmd::ID_SHOW_ALL_MASKING) {
        m_Frame.PrepareForCommand(1, 1);
        m_bShowAllMasking = !m_bShowAllMasking;
        // Without a movie the loop ends at once, yet the flag has changed. The parents are told
        // only here, at the moment of the toggle.
        for (int i = 0; movie && i < movie->GetShapeParentCount(); ++i)
            if (CShapeParent* p = movie->GetShapeParent(i)) p->SetShowMask(m_bShowAllMasking ? 1 : 0);
        m_Frame.InvalidateView();
        return true;
    }
    if (!movie || !current) return false;
    // Nudge reads any id other than up, down and left as right, so an id that is neither a toggle
    // nor a property value must be a nudge by the time it gets here.
    return IsPropertyValue(id) ? ApplyPropertyValue(id, *current) : Nudge(id, *movie, *current);
}

bool NudgeCommands::ApplyPropertyValue(int id, CKeyFrame& current) {
    m_Frame.PrepareForCommand(1, 1);
    // Only switching the caching on is refused in a button state; switching it off goes through.
    // The refusal comes before the modified flag is set, so the document isn't marked as changed.
    if (id == cmd::ID_CACHE_BITMAP_ON && m_Frame.IsSymbolState()) {
        platform::GetHost().Message(kNotInButtonState, platform::MB_OK);
        return false;
    }
    m_Frame.Document()->SetModifiedFlag(true);
    for (int i = 0; i < current.GetShapeCount(); ++i)
        if (ShapeByFrame* s = current.GetShape(i)) ApplyValue(*s, id);
    m_Frame.InvalidateView();
    return true;
}

// The offset grows while the move's undo state stays the same.
bool NudgeCommands::Nudge(int id, CFunMovie& movie, CKeyFrame& current) {
    EditorContext& f = m_Frame;
    CFunDoc& doc = *f.Document();
    if (!(f.Selection().m_bShapesSelected || f.Selection().m_bPointsSelected) ||
        !IsShapeOrPointSelectTool(f.m_Tools.currentTool) || f.m_bMouseButtonDown)
        return false;
    // View y grows downwards, so up is negative. The last branch is right.
    const PointI step = id == cmd::ID_NUDGE_UP     ? PointI{0, -10}
                        : id == cmd::ID_NUDGE_DOWN ? PointI{0, 10}
                        : id == cmd::ID_NUDGE_LEFT ? PointI{-10, 0}
                                                   : PointI{10, 0};
    // A new run starts from zero. MoveFromPrevious and MovePointsFromPrevious get the whole
    // offset, not the last step: three nudges right pass 10, 20 and 30, and the selection ends 30
    // away, not 60.
    if (!f.m_bMoveStatePushed) m_ptNudgeOffset = PointI{0, 0};
    m_ptNudgeOffset.x += step.x;
    m_ptNudgeOffset.y += step.y;

    // The key frames the scope reaches, the current one first.
    std::vector<CKeyFrame*> frames{&current};
    const int count = movie.GetKeyFrameCount();
    const int scope = f.GetSelectionScope();
    const int currentIndex = f.GetCurrentFrameIndex();
    // Scope 1 is every key frame, 2 runs from the first to the current one, 3 from the current one
    // to the last. With 10 key frames and index 4 current, that gives 0..9, 0..4 and 4..9; any
    // other scope gives 4..4.
    const int first = scope == 1 || scope == 2 ? 0 : currentIndex;
    const int last = scope == 1 || scope == 3 ? count - 1 : currentIndex;
    // Only the first step of a run saves undo states. Later steps skip this block and also the
    // question about the other frames.
    if (!f.m_bMoveStatePushed) {
        const int group = doc.NextObjectId();
        // The current frame is saved before the question is asked, since it moves whatever the
        // answer. The group number ties its state to those pushed below for the other frames.
        current.PushState(scope != 0 ? 1 : 0, kMoveAction, scope != 0 ? group : 0, doc);
        if (scope != 0 && count > 1) {
            FrameRangeState range = TrackerRangeState(f);
            const bool others = ConfirmOtherFrames(current, count, range);
            // The answer may have changed the ask flag in the range copy, so it is written back to
            // the window.
            f.m_bAskOtherFrames = range.askOtherFrames;
            if (others) {
                for (int fi = first; fi <= last; ++fi) {
                    CKeyFrame* kf = movie.GetKeyFrame(fi);
                    // The current frame already has its state from above; a second push would give
                    // it two for one move.
                    if (!kf || kf == &current) continue;
                    kf->PushState(1, kMoveAction, group, doc);
                }
            } else {
                // After a No the window's scope itself becomes 0, so the later steps of this run
                // stay in the current frame too.
                f.SetSelectionScope(0);
            }
        }
        f.m_bMoveStatePushed = true;
    }
    // The scope is read again instead of using the local copy, which still holds the value from
    // before a possible No.
    if (f.GetSelectionScope() != 0) {
        for (int fi = first; fi <= last; ++fi)
            if (CKeyFrame* kf = movie.GetKeyFrame(fi); kf && kf != &current) frames.push_back(kf);
    }
    for (CKeyFrame* kf : frames) {
        // Shapes win when both flags are set. The guard at the top ensures that points are
        // selected when shapes are not.
        if (f.Selection().m_bShapesSelected)
            kf->MoveFromPrevious(m_ptNudgeOffset.x, m_ptNudgeOffset.y, f.Stage().Zoom(), &doc);
        else
            kf->MovePointsFromPrevious(m_ptNudgeOffset.x, m_ptNudgeOffset.y, f.Stage().Zoom());
    }
    doc.SetModifiedFlag(true);
    f.InvalidateView();
    return true;
}

}  // namespace glim::editor
