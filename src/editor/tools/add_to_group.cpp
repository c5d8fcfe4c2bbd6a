// Shapes > Add to Group: the selected shapes join a selected group in every key frame that shows
// them. Those below the group go to the bottom of its members, those above it on top, each side
// one recorded action; the levels are gathered first, so the key frames' undo history goes.

#include <algorithm>
#include <memory>
#include <vector>

#include "document/fun_doc.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/depth_commands.h"
#include "editor/commands/small_value_dialogs.h"
#include "editor/context/editor_context.h"
#include "editor/tools/selection_commands.h"
#include "kinds/group/group.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::editor {

namespace {

inline constexpr const char* kAddToGroupNoGroup =
    "No group was selected. Select the group to be added to and all shapes to add to the group.";
inline constexpr const char* kAddToGroupBelowAction = "Add to Group - part1";
inline constexpr const char* kAddToGroupAboveAction = "Add to Group - part2";

bool AddToGroupCandidate(const ShapeByFrame* s) { return s && s->GetShapeParent() && s->IsSelectedAndEditable(); }

// In `kf` the shapes whose level lies in lo..hi are selected and the others deselected; the
// parents of its selected editable shapes are then the only marked parents of the movie.
void AddToGroupSelectLevels(CFunMovie& movie, CKeyFrame& kf, int lo, int hi) {
    for (int i = 0; i < kf.GetShapeCount(); ++i) {
        ShapeByFrame* s = kf.GetShape(i);
        if (!s) continue;
        if (s->GetLevel() >= lo && s->GetLevel() <= hi)
            s->Select();
        else
            s->Deselect();
    }
    movie.ClearShapeParentMarks();
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (ShapeByFrame* s = kf.GetShape(i); AddToGroupCandidate(s)) s->GetShapeParent()->m_bMark = 1;
}

// In every key frame the shapes of marked parents move into that frame's state of `group`, in
// their order: under its members, or on top of them. A key frame without a state of the group
// gets one. The group's state in `current` is selected; the marks are cleared.
void AddToGroupMoveMarked(CFunMovie& movie, CKeyFrame& current, CShapeParent* group, bool onTop, CFunDoc& doc) {
    const CShapeGroup model(group);
    for (int f = 0; f < movie.GetKeyFrameCount(); ++f) {
        CKeyFrame* kf = movie.GetKeyFrame(f);
        if (!kf) continue;
        std::vector<ShapeByFrame*> marked;
        for (int i = 0; i < kf->GetShapeCount(); ++i) {
            ShapeByFrame* s = kf->GetShape(i);
            if (s && s->GetShapeParent() && s->GetShapeParent()->m_bMark && s->GetShapeParent() != group)
                marked.push_back(s);
        }
        auto* instance = dynamic_cast<CShapeGroup*>(kf->FindShapeOfParent(group));
        if (!marked.empty() && !instance) {
            // The empty state goes in first: a frame that will not take it keeps its shapes.
            std::unique_ptr<ShapeByFrame> state = model.DuplicateForParent(group);
            auto* made = static_cast<CShapeGroup*>(state.get());
            if (!kf->InsertShapeByLevel(state, &doc)) continue;
            instance = made;
        }
        if (!instance) continue;
        if (!onTop) std::reverse(marked.begin(), marked.end());
        for (ShapeByFrame* s : marked) {
            s->Deselect();
            instance->InsertMember(kf->RemoveShape(s), onTop ? instance->GetMemberCount() : 0);
        }
        if (kf == &current) instance->Select();
    }
    movie.ClearShapeParentMarks();
}

}  // namespace

bool SelectionCommands::AddToGroup(int) {
    const CommandContext ctx(m_Frame);
    CFunDoc* doc = m_Frame.Document();
    CFunMovie* movie = ctx.Movie();
    CKeyFrame* kf = ctx.KeyFrame();
    if (!doc || !movie || !kf || kf->GetShapeCount() == 0) return false;

    // The selection as it stands comes back between the two sides.
    std::vector<CShapeParent*> selected;
    std::vector<CShapeParent*> groups;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (!AddToGroupCandidate(s)) continue;
        selected.push_back(s->GetShapeParent());
        if (s->GetShapeParent()->Is(KindTrait::Group)) groups.push_back(s->GetShapeParent());
    }
    if (groups.empty()) {
        ShowCommandMessage(kAddToGroupNoGroup);
        return false;
    }
    CShapeParent* group = groups.front();
    if (groups.size() > 1) {
        // The chooser offers every group of the key frame, selected or not, the highest first.
        std::vector<CShapeParent*> offered;
        for (int i = kf->GetShapeCount() - 1; i >= 0; --i)
            if (const ShapeByFrame* s = kf->GetShape(i); s && s->GetShapeParent() && s->Is(KindTrait::Group))
                offered.push_back(s->GetShapeParent());
        group = m_Frame.valueDialogs ? m_Frame.valueDialogs->ChooseGroup(offered) : nullptr;
        if (std::find(offered.begin(), offered.end(), group) == offered.end()) return false;
    }

    bool changed = false;
    const auto finish = [&] {
        if (!changed) return false;
        doc->SetModifiedFlag(true);
        m_Frame.InvalidateView();
        return true;
    };

    // The selected shapes below the group.
    CShapeParent* first = nullptr;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (s && s->GetShapeParent() == group) break;
        if (!first && AddToGroupCandidate(s)) first = s->GetShapeParent();
    }
    if (first) {
        doc->RecordUserAction(kAddToGroupBelowAction);
        movie->CompactGlyphHolders();
        movie->DeleteParsedObjects();
        if (!m_Frame.Depth().GatherBelowGroup(group, first)) return finish();
        AddToGroupSelectLevels(*movie, *kf, first->GetLevel(), group->GetLevel() - 1);
        AddToGroupMoveMarked(*movie, *kf, group, false, *doc);
        changed = true;
    }

    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        ShapeByFrame* s = kf->GetShape(i);
        if (!s) continue;
        if (std::find(selected.begin(), selected.end(), s->GetShapeParent()) != selected.end())
            s->Select();
        else
            s->Deselect();
    }

    // The selected shapes above it.
    CShapeParent* last = nullptr;
    bool past = false;
    for (int i = 0; i < kf->GetShapeCount(); ++i) {
        const ShapeByFrame* s = kf->GetShape(i);
        if (s && s->GetShapeParent() == group)
            past = true;
        else if (past && AddToGroupCandidate(s))
            last = s->GetShapeParent();
    }
    if (last) {
        doc->RecordUserAction(kAddToGroupAboveAction);
        movie->CompactGlyphHolders();
        movie->DeleteParsedObjects();
        if (!m_Frame.Depth().GatherAboveGroup(last, group)) return finish();
        const int lo = group->GetLevel() + 1;
        const int hi = last->GetLevel();
        AddToGroupSelectLevels(*movie, *kf, lo, hi);
        // The group takes the top of the run, its new members the levels under it.
        int lowered = 0;
        for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
            CShapeParent* p = movie->GetShapeParent(i);
            if (!p || p->GetLevel() < lo || p->GetLevel() > hi) continue;
            p->SetLevel(p->GetLevel() - 1);
            ++lowered;
        }
        group->SetLevel(group->GetLevel() + lowered);
        AddToGroupMoveMarked(*movie, *kf, group, true, *doc);
        changed = true;
    }
    return finish();
}

}  // namespace glim::editor
