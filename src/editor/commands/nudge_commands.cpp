// Shift+arrow nudges of the selected shapes or points (a run of nudges is one undo step), the
// values the properties panel's choice rows apply to the selected shapes (morphing, masks,
// masking depth, bitmap caching), Show All Masking and View Associated Joints.

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/commands/command_table.h"
#include "editor/commands/frame_range_command.h"
#include "editor/controller/frame_stages.h"
#include "editor/controller/main_window_controller.h"
#include "kinds/symbol/symbol_shape.h"
#include "model/movie/fun_movie.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

inline constexpr const char* kMoveAction = "Move";
inline constexpr const char* kNotInButtonState = "Effect cannot be applied to a shape in a button state.";

// Tests a range, so it holds only while the nudge ids are numbered without a gap from ID_NUDGE_UP
// to ID_NUDGE_LEFT. NudgeStageIds walks the same range.
bool IsNudge(int id) { return id >= cmd::ID_NUDGE_UP && id <= cmd::ID_NUDGE_LEFT; }

bool IsPropertyValue(int id) {
    return id == cmd::ID_MORPH_STANDARD || id == cmd::ID_MORPH_NONLINEAR || id == cmd::ID_MAKE_MASK ||
           id == cmd::ID_REMOVE_MASK || id == cmd::ID_CACHE_BITMAP_ON || id == cmd::ID_CACHE_BITMAP_OFF ||
           (id >= cmd::ID_MASK_DEPTH_1 && id <= cmd::ID_MASK_DEPTH_8);
}

// Nudges run only while one of these tools is current; with another tool a selection alone is not
// enough.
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
    // RunNudgeCommand passes in each shape of the key frame, so this test is what limits the
    // change to the selection.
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
            // Only symbols carry the caching flag; for other parents, or a null one, the cast
            // gives null and the shape is left as it is.
            if (auto* symbol = dynamic_cast<CShapeSymbol*>(parent))
                symbol->SetCachedAsBitmap(id == cmd::ID_CACHE_BITMAP_ON ? 1 : 0);
            break;
        default:
            // Relies on the caller having checked the id with IsPropertyValue, so what remains is
            // a masking depth. The first depth id gives 1 and the id two above it gives 3. A new
            // property id needs a case of its own, or it would be taken for a depth.
            s.SetParentMaskDepth(id - cmd::ID_MASK_DEPTH_1 + 1);
            break;
    }
}

}  // namespace

std::vector<int> NudgeStageIds() {
    std::vector<int> ids{cmd::ID_MORPH_STANDARD,   cmd::ID_MORPH_NONLINEAR,       cmd::ID_MAKE_MASK,
                         cmd::ID_REMOVE_MASK,      cmd::ID_CACHE_BITMAP_ON,       cmd::ID_CACHE_BITMAP_OFF,
                         cmd::ID_SHOW_ALL_MASKING, cmd::ID_VIEW_ASSOCIATED_JOINTS};
    for (int id = cmd::ID_NUDGE_UP; id <= cmd::ID_NUDGE_LEFT; ++id) ids.push_back(id);
    for (int id = cmd::ID_MASK_DEPTH_1; id <= cmd::ID_MASK_DEPTH_8; ++id) ids.push_back(id);
    return ids;
}

std::vector<int> NudgeStageCheckedIds() { return {cmd::ID_SHOW_ALL_MASKING, cmd::ID_VIEW_ASSOCIATED_JOINTS}; }

// Three answers: nothing when the id belongs to another command group, otherwise whether the
// command may run now. RunNudgeCommand passes the same distinction on to its caller.
std::optional<bool> MainWindowController::NudgeCommandEnabled(int id) const {
    // The masking depths are numbered from the first: the family's rule stands for them.
    if (IsNudge(id) || IsPropertyValue(id))
        return RuleAllows(id, {cmd::EnableGuard::NotPlaying, cmd::EnableNeed::Document});
    if (id == cmd::ID_SHOW_ALL_MASKING || id == cmd::ID_VIEW_ASSOCIATED_JOINTS) return RuleAllows(id);
    return std::nullopt;
}

std::optional<bool> MainWindowController::NudgeCommandChecked(int id) const {
    if (id == cmd::ID_SHOW_ALL_MASKING) return m_bShowAllMasking;
    if (id == cmd::ID_VIEW_ASSOCIATED_JOINTS) return m_bViewAssociatedJoints;
    return std::nullopt;
}

// Returns nothing for an id of another group, false when the command is refused or cannot act, and
// true when it has run.
std::optional<bool> MainWindowController::RunNudgeCommand(int id) {
    const std::optional<bool> enabled = NudgeCommandEnabled(id);
    if (!enabled) return std::nullopt;
    if (!*enabled) return false;
    CFunMovie* movie = m_pDoc ? m_pDoc->GetCurrentMovie() : nullptr;
    CKeyFrame* current = CurrentKeyFrame();

    // The two view switches come before the test for a movie and key frame, because they can be
    // flipped without either.
    if (id == cmd::ID_VIEW_ASSOCIATED_JOINTS) {
        m_bViewAssociatedJoints = !m_bViewAssociatedJoints;
        Changed();
        return true;
    }
    if (id == cmd::ID_SHOW_ALL_MASKING) {
        PrepareForCommand(1, 1);
        m_bShowAllMasking = !m_bShowAllMasking;
        // The flag belongs to the window while the drawing setting sits on each shape parent, so
        // the new value is copied to all of the current movie's parents. Without a movie only the
        // flag changes.
        for (int i = 0; movie && i < movie->GetShapeParentCount(); ++i)
            if (CShapeParent* p = movie->GetShapeParent(i)) p->SetShowMask(m_bShowAllMasking ? 1 : 0);
        Changed();
        return true;
    }
    // A movie was reached through m_pDoc, so past this point the document is known not to be null.
    if (!movie || !current) return false;

    if (IsPropertyValue(id)) {
        PrepareForCommand(1, 1);
        // Only switching caching on is refused for a button state; switching it off goes through.
        // The test comes before SetModifiedFlag, so a refusal does not mark the document as
        // changed.
        if (id == cmd::ID_CACHE_BITMAP_ON && IsSymbolState()) {
            platform::GetHost().Message(kNotInButtonState, platform::MB_OK);
            return false;
        }
        m_pDoc->SetModifiedFlag(true);
        for (int i = 0; i < current->GetShapeCount(); ++i)
            if (ShapeByFrame* s = current->GetShape(i)) ApplyValue(*s, id);
        Changed();
        return true;
    }

    // ---- nudges: the offset grows while the move's undo state stays the same
    if (!(m_bShapesSelected || m_bPointsSelected) || !IsShapeOrPointSelectTool(m_Tools.currentTool) ||
        m_bMouseButtonDown)
        return false;
    // Each press is worth 10 units, with y growing downwards. The last branch is the nudge to the
    // right.
    const PointI step = id == cmd::ID_NUDGE_UP     ? PointI{0, -10}
                        : id == cmd::ID_NUDGE_DOWN ? PointI{0, 10}
                        : id == cmd::ID_NUDGE_LEFT ? PointI{-10, 0}
                                                   : PointI{10, 0};
    // The offset is the total since the run began, not the last step: three nudges to the right
    // pass x as 10, 20 and 30. It starts again from zero when no move state has been pushed yet.
    if (!m_bMoveStatePushed) m_ptNudgeOffset = PointI{0, 0};
    m_ptNudgeOffset.x += step.x;
    m_ptNudgeOffset.y += step.y;

    // The key frames the scope reaches, the current one first.
    std::vector<CKeyFrame*> frames{current};
    const int count = movie->GetKeyFrameCount();
    // Scope 0 is the current key frame alone, 1 all of them, 2 the first up to the current, 3 the
    // current up to the last. With 10 key frames and the current one at 4, scope 2 spans 0 to 4
    // and scope 3 spans 4 to 9.
    const int first = m_nFrameScope == 1 || m_nFrameScope == 2 ? 0 : m_nCurrentFrame;
    const int last = m_nFrameScope == 1 || m_nFrameScope == 3 ? count - 1 : m_nCurrentFrame;
    // Undo states are pushed only by the first nudge of a run, before anything moves. Pushing
    // again on later nudges would split the run into several undo steps. The question about other
    // frames is asked here too, so it comes up at most once in a run.
    if (!m_bMoveStatePushed) {
        // One id is shared by the states of all the key frames moved together, which marks them as
        // one group.
        const int group = m_pDoc->NextObjectId();
        current->PushState(m_nFrameScope != 0 ? 1 : 0, kMoveAction, m_nFrameScope != 0 ? group : 0, *m_pDoc);
        if (m_nFrameScope != 0 && count > 1) {
            FrameRangeState range;
            range.scope = m_nFrameScope;
            range.currentFrame = m_nCurrentFrame;
            range.askOtherFrames = m_bAskOtherFrames;
            range.resetScope = [this] { ResetSelectionScope(); };
            const bool others = ConfirmOtherFrames(*current, count, range);
            // Copied back whatever the answer was, so a choice not to be asked again is kept.
            m_bAskOtherFrames = range.askOtherFrames;
            if (others) {
                for (int f = first; f <= last; ++f) {
                    CKeyFrame* kf = movie->GetKeyFrame(f);
                    if (!kf || kf == current) continue;
                    kf->PushState(1, kMoveAction, group, *m_pDoc);
                }
            } else {
                // Declining narrows the scope itself, so the later nudges of the run also move the
                // current key frame alone.
                m_nFrameScope = 0;
            }
        }
        m_bMoveStatePushed = true;
    }
    // The scope is tested again because the answer above may have reset it, while first and last
    // still hold the range worked out before. Without the test the declined key frames would move
    // all the same.
    if (m_nFrameScope != 0) {
        for (int f = first; f <= last; ++f)
            if (CKeyFrame* kf = movie->GetKeyFrame(f); kf && kf != current) frames.push_back(kf);
    }
    for (CKeyFrame* kf : frames) {
        // Shapes win when both flags are set; points move only if no shapes are selected.
        if (m_bShapesSelected)
            kf->MoveFromPrevious(m_ptNudgeOffset.x, m_ptNudgeOffset.y, Stage().Zoom(), m_pDoc);
        else
            kf->MovePointsFromPrevious(m_ptNudgeOffset.x, m_ptNudgeOffset.y, Stage().Zoom());
    }
    m_pDoc->SetModifiedFlag(true);
    Changed();
    return true;
}

}  // namespace glim::editor
