#include "editor/commands/morph_source_command.h"

#include <algorithm>

#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/context/editor_context.h"
#include "editor/keyframes/key_frame_copies.h"
#include "editor/state/morph_source_dialogs.h"
#include "editor/state/score_state.h"
#include "editor/state/window_panes.h"
#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"

namespace glim::editor {

namespace {

inline constexpr const char* kTextOrSymbol = "Unable to change the morph source of text or a symbol.";
inline constexpr const char* kBadSource = "Unable to set the morph source to text, a symbol, or a group.";
inline constexpr const char* kCannotCopy = "Unable to make a new shape of this kind.";
inline constexpr const char* kUserAction = "Morph Source";

bool IsGroupState(const ShapeByFrame& s) { return s.GetShapeParent() && s.GetShapeParent()->Is(KindTrait::Group); }
bool IsGroupMember(const ShapeByFrame& s) { return s.GetGroupParent() != nullptr; }
bool SelectedVisible(const ShapeByFrame& s) { return s.IsSelectedAndEditable(); }

// A state without a shape parent is refused as well, so FindTarget can count on a parent in the
// selected states it meets later.
bool CanChangeMorphSource(const ShapeByFrame& s) {
    const CShapeParent* p = s.GetShapeParent();
    return p && !p->Is(KindTrait::Text) && !p->Is(KindTrait::TextField) && !p->Is(KindTrait::Symbol) &&
           !p->Is(KindTrait::NonTextSymbol);
}

// With several shapes selected, only the first one in shape order that is not a group gets the new
// source.
CShapeParent* FindTarget(const CKeyFrame& kf) {
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (s && s->IsSelected() && !IsGroupState(*s)) return s->GetShapeParent();
    }
    return nullptr;
}

// Drawing order runs from the lowest level up: the first shape below a level already passed
// moves to just above the last shape of a lower level before it.
void RestoreDrawingOrder(CKeyFrame& kf) {
    // Levels 1, 3, 5, 2 show the steps: the 2 falls below the 5 already passed, the search back
    // stops at the 1, and the result is 1, 2, 3, 5.
    int highest = -1;
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* x = kf.GetShape(i);
        const int level = x && x->GetShapeParent() ? x->GetShapeParent()->GetLevel() : -1;
        if (level >= highest) {
            highest = level;
            continue;
        }
        int p = i - 1;
        while (p >= 0) {
            const ShapeByFrame* s = kf.GetShape(p);
            if (s && s->GetShapeParent() && s->GetShapeParent()->GetLevel() < level) break;
            --p;
        }
        // The shape stands after p, so p + 1 is still right once it is taken out. With no lower
        // level before it, p is -1 and it goes to the front.
        std::unique_ptr<ShapeByFrame> moved = kf.RemoveShape(x);
        if (moved) kf.InsertShapeAt(moved, p + 1);
        return;
    }
}

}  // namespace

// Looks for each shape of the previous key frame from currentFrame to the end of the movie. One
// found there only unselected already continues as another shape and is left out, so a candidate
// either continues selected or shows in none of those key frames. ContinueFrom builds on this: its
// source is not yet present where it takes the target's place.
std::vector<MorphCandidate> MorphSourceCandidates(const CFunMovie& movie, int previousFrame, int currentFrame,
                                                  int& preselected) {
    std::vector<MorphCandidate> out;
    preselected = 0;
    const CKeyFrame* previous = movie.GetKeyFrame(previousFrame);
    if (!previous) return out;
    for (int i = 0; i < previous->GetShapeCount(); ++i) {
        const ShapeByFrame* s = previous->GetShape(i);
        if (!s || IsGroupState(*s) || !s->GetShapeParent()) continue;
        CShapeParent* p = s->GetShapeParent();
        bool selected = false, unselected = false;
        for (int k = std::max(0, currentFrame); k < movie.GetKeyFrameCount(); ++k) {
            const ShapeByFrame* c = movie.GetKeyFrame(k) ? movie.GetKeyFrame(k)->FindShapeOfParent(p) : nullptr;
            if (!c) continue;
            (c->IsSelected() ? selected : unselected) = true;
        }
        if (unselected && !selected) continue;
        std::string name = p->GetName();
        // An unnamed shape is listed by its place in the movie, counted from 1: index 4 gives "S
        // 5".
        if (name.empty()) name = "S " + std::to_string(movie.FindShapeParentIndex(p) + 1);
        out.push_back({p, selected, name});
        if (selected) preselected = static_cast<int>(out.size());
    }
    return out;
}

std::vector<std::string> MorphSourceLines(const CFunMovie& movie, int previousFrame,
                                          const std::vector<MorphCandidate>& candidates) {
    const CKeyFrame* previous = movie.GetKeyFrame(previousFrame);
    if (!previous || previous->GetShapeCount() == 0) return {};
    std::vector<std::string> lines{"None"};
    for (const MorphCandidate& c : candidates) lines.push_back(c.name);
    return lines;
}

bool MorphSourceCommand::ChooseSource(int) {
    const CommandContext c(m_Frame);
    if (c.Playing() || !c.KeyFrame()) return false;
    m_Frame.PrepareForCommand(1, 1);
    CKeyFrame& kf = *c.KeyFrame();
    CFunMovie& movie = *c.Movie();
    // The whole selection is checked before the dialog opens, so one unsuitable shape refuses the
    // command even if the others would do.
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf.GetShape(i);
        if (!s) continue;
        if (SelectedVisible(*s) && (IsGroupMember(*s) || IsGroupState(*s))) {
            ShowCommandMessage(kGroupItems);
            return false;
        }
        if (s->IsSelected() && !CanChangeMorphSource(*s)) {
            ShowCommandMessage(kTextOrSymbol);
            return false;
        }
    }
    const int current = m_Frame.GetCurrentFrameIndex();
    const int ordinal = movie.GetKeyFrameOrdinal(current);
    if (ordinal == 0) return false;
    int preselected = 0;
    const int previous = movie.FindNthKeyFrameIndex(ordinal - 1);
    const std::vector<MorphCandidate> candidates = MorphSourceCandidates(movie, previous, current, preselected);
    const std::optional<int> line =
        dialogs ? dialogs->ChooseSource(MorphSourceLines(movie, previous, candidates), preselected) : std::nullopt;
    // Lines run from 0 to the number of candidates, one more than the candidate indexes. Cancel
    // and a missing dialog end here too, before any change.
    if (!line || *line < 0 || *line > static_cast<int>(candidates.size())) return false;
    m_Frame.Document()->RecordUserAction(kUserAction);
    CShapeParent* target = FindTarget(kf);
    if (!target) return false;
    const bool changed = *line == 0 ? MakeNewShape(movie, *target)
                                    : ContinueFrom(movie, *target, candidates[static_cast<std::size_t>(*line - 1)]);
    if (!changed) return false;
    // The shapes' rows in the score and the lists of shapes follow the new ownership.
    m_Frame.Score().MarkShapeRows();
    m_Frame.Score().MarkEffectRows();
    m_Frame.Panes().RefreshPane(PaneWindow::ShapeList);
    m_Frame.Panes().RefreshPane(PaneWindow::MovieOverview);
    m_Frame.InvalidateView();
    return true;
}

const CommandBinding<MorphSourceCommand> MorphSourceCommand::kCommands[] = {
    {cmd::ID_MORPH_SOURCE, &MorphSourceCommand::ChooseSource},
};

std::vector<int> MorphSourceCommand::Ids() const { return BoundIds(kCommands); }

bool MorphSourceCommand::Execute(int commandId) { return RunBound(*this, kCommands, commandId); }

// Returns false unless the shape also stands in the frame just before the current one, as
// otherwise there is nothing to cut it loose from.
bool MorphSourceCommand::MakeNewShape(CFunMovie& movie, CShapeParent& target) {
    const int current = m_Frame.GetCurrentFrameIndex();
    if (current == 0) return false;
    const CKeyFrame* previous = movie.GetKeyFrame(current - 1);
    if (!previous || !previous->FindShapeOfParent(&target)) return false;
    CFunDoc& doc = *m_Frame.Document();
    std::string label;
    doc.MakeShapeLabel(label);
    std::unique_ptr<CShapeParent> copy = target.CloneWithName(label);
    if (!copy) {
        ShowCommandMessage(kCannotCopy);
        return false;
    }
    doc.DeleteParsedObjects();
    for (int j = copy->GetVertexParentCount(); j < target.GetVertexParentCount(); ++j)
        if (const CVertexParent* vp = target.GetVertexParent(j)) copy->AddVertexParent(vp->Clone());
    CShapeParent* added = copy.get();
    movie.AddShapeParent(std::move(copy));
    // The clone gets a level above every other shape, 8 if the highest is 7, so it shares none
    // with them when MoveShapeToDepth runs.
    int top = -1;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (const CShapeParent* p = movie.GetShapeParent(i); p && p != added) top = std::max(top, p->GetLevel());
    added->SetLevel(top + 1);
    movie.MoveShapeToDepth(&target, added);
    // One undo step over the key frames it changes, as any edit of several frames: undone, they
    // show the old shape again. Pushing the states marks the document modified.
    const int group = doc.NextObjectId();
    for (int k = current; k < movie.GetKeyFrameCount(); ++k) {
        CKeyFrame* kf = movie.GetKeyFrame(k);
        if (!kf) continue;
        // The push must come before the rebind: the pushed state keeps the old shape for undo, and
        // only the current state goes to the clone.
        kf->PushState(1, kUserAction, group, doc);
        kf->RebindParentInCurrentState(&target, added);
    }
    return true;
}

bool MorphSourceCommand::ContinueFrom(CFunMovie& movie, CShapeParent& target, const MorphCandidate& source) {
    // The preselected candidate already continues as a selected shape, so choosing it again
    // changes nothing.
    if (source.continuesSelected || !source.parent) return false;
    CShapeParent& s = *source.parent;
    if (s.Is(KindTrait::Text) || s.Is(KindTrait::TextField) || s.Is(KindTrait::Symbol) ||
        s.Is(KindTrait::NonTextSymbol) || s.Is(KindTrait::Group)) {
        ShowCommandMessage(kBadSource);
        return false;
    }
    // A source with 2 vertex parents and a target with 5 gets clones of entries 2, 3 and 4; its
    // own entries stay.
    for (int j = s.GetVertexParentCount(); j < target.GetVertexParentCount(); ++j)
        if (const CVertexParent* vp = target.GetVertexParent(j)) s.AddVertexParent(vp->Clone());
    CFunDoc& doc = *m_Frame.Document();
    doc.CompactGlyphHolders();
    doc.DeleteParsedObjects();
    const int current = m_Frame.GetCurrentFrameIndex();
    for (int k = current; k < movie.GetKeyFrameCount(); ++k) {
        CKeyFrame* kf = movie.GetKeyFrame(k);
        if (!kf) continue;
        kf->DiscardOtherStates();
        kf->RebindParentInHistory(&target, &s);
        // The state now has the source's level but still stands at the target's place, so the
        // drawing order may no longer hold.
        RestoreDrawingOrder(*kf);
    }
    doc.SetModifiedFlag(true);
    return true;
}

}  // namespace glim::editor
