#include "kinds/group/grouping.h"

#include <memory>
#include <string>
#include <vector>

#include "kinds/group/group.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"

namespace glim {

namespace {

constexpr const char* kUngroupShapes = "Ungroup Shapes";

bool Selectable(const ShapeByFrame& s) { return s.IsSelected() && s.IsEditable(); }

}  // namespace

CShapeGroupParent* GroupSelectedShapes(CFunMovie& movie, CKeyFrame& current, MovieContext& doc) {
    // 1. The first and the last selected shape give the range of levels.
    ShapeByFrame* first = nullptr;
    ShapeByFrame* last = nullptr;
    int count = 0;
    for (int i = 0; i < current.GetShapeCount(); ++i) {
        ShapeByFrame* s = current.GetShape(i);
        if (!s || !s->GetShapeParent() || !Selectable(*s)) continue;
        if (!first) first = s;
        last = s;
        ++count;
    }
    if (count < 2) return nullptr;
    const int low = first->GetLevel();
    const int high = last->GetLevel();

    // 2, 3. The shapes between them join; the parents of those are marked.
    movie.ClearShapeParentMarks();
    for (int i = 0; i < current.GetShapeCount(); ++i) {
        ShapeByFrame* s = current.GetShape(i);
        if (!s || !s->GetShapeParent()) continue;
        const int level = s->GetLevel();
        if (level >= low && level <= high) {
            s->Select();
            s->GetShapeParent()->m_bMark = 1;
        } else {
            s->Deselect();
        }
    }
    for (const auto& p : movie.m_ShapeParents)
        if (p && p->GetLevel() > high) p->SetLevel(p->GetLevel() + 1);

    // 4. The group's parent, one level above its highest member.
    std::string label;
    movie.MakeGroupLabel(label);
    auto parent = std::make_unique<CShapeGroupParent>(label);
    parent->SetLevel(high + 1);
    CShapeGroupParent* G = parent.get();
    movie.AddShapeParent(std::move(parent));
    const CShapeGroup model(G);

    // 5. In every key frame the marked shapes move into a state of the group, in their order.
    CShapeGroup* currentGroup = nullptr;
    for (const auto& kf : movie.m_KeyFrames) {
        if (!kf) continue;
        std::vector<ShapeByFrame*> marked;
        for (int i = kf->GetShapeCount() - 1; i >= 0; --i)
            if (ShapeByFrame* s = kf->GetShape(i); s && s->GetShapeParent() && s->GetShapeParent()->m_bMark)
                marked.push_back(s);
        if (marked.empty()) continue;
        std::unique_ptr<CShapeGroup> group = model.Duplicate();
        for (ShapeByFrame* s : marked) {
            s->Deselect();
            group->InsertMember(kf->RemoveShape(s), 0);
        }
        CShapeGroup* raw = group.get();
        std::unique_ptr<ShapeByFrame> state(std::move(group));
        if (!kf->InsertShapeByLevel(state, &doc)) continue;
        if (kf.get() == &current) currentGroup = raw;
    }
    movie.ClearShapeParentMarks();
    // Selected as a click selects a group, its members with it: the commands on a selection, which
    // a group answers through its members, take the new group at once.
    if (currentGroup) currentGroup->Select();
    return G;
}

void UngroupInMovie(CFunMovie& movie, CShapeParent* group, MovieContext& doc) {
    if (!group) return;
    const int value = doc.NextObjectId();
    for (const auto& kf : movie.m_KeyFrames) {
        if (!kf) continue;
        kf->PushState(1, kUngroupShapes, value, doc);
        std::vector<std::unique_ptr<ShapeByFrame>> shapes = kf->DetachAllShapes();
        std::unique_ptr<ShapeByFrame> dissolved;
        for (auto& s : shapes) {
            if (!s) continue;
            auto* g = s->m_nTreeState && s->GetShapeParent() == group ? dynamic_cast<CShapeGroup*>(s.get()) : nullptr;
            if (!g) {
                kf->AddShapeNoUndo(s, &doc);
                continue;
            }
            // The members take the group's place, in their order.
            const int at = kf->GetShapeCount();
            for (int k = g->GetMemberCount() - 1; k >= 0; --k) {
                std::unique_ptr<ShapeByFrame> member = g->RemoveMember(g->GetMember(k));
                if (member) kf->InsertShapeAt(member, at, &doc);
            }
            dissolved = std::move(s);
        }
    }
}

}  // namespace glim
