/*
 * Fills the trees of three panes from the document and carries the user's row selection back into
 * it. Rebuild makes an item object for each key frame, scene or shape state and hands its pointer
 * to the row inserted for it; Refresh re-marks the rows that exist; OnSelChanged reads the rows'
 * selected bits into the objects. Since rows refer to the items in m_Items, rows have to go before
 * their items do. The key frame and scene lists rely on m_Items standing in document order, while
 * the List of Shapes, which is nested and reuses rows, finds items by state through m_ItemOfState.
 * Without a tree set, Rebuild, Refresh and OnSelChanged leave the document and the shell alone.
 */
#include "editor/structure/pane_sync.h"

#include <algorithm>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "model/movie/frame_state.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"
#include "model/shape/state_walk.h"

namespace glim::editor::structure {

// ---- the shell's defaults

void StructureShell::PostCommand(int id) { platform::GetHost().PostCommand(id); }
void StructureShell::SelectShape(CKeyFrame& /*frame*/, ShapeByFrame& state) { SelectStateDeep(state, true); }
void StructureShell::ShowMessage(const std::string& text) { Doc().ShowMessage(text); }
void StructureShell::TraceToBugReport(const std::string& text) { Doc().TraceToBugReport(text); }

// ---- the base

PaneTreeSync::~PaneTreeSync() = default;

// The first synchroniser added under an id wins; an id nobody added gives null.
PaneTreeSync* PaneSyncList::Find(int commandId) const {
    for (PaneTreeSync* s : m_List)
        if (s->GetCommandId() == commandId) return s;
    return nullptr;
}

// Rows are deleted before m_Items is cleared, because the tree still holds pointers to the items
// until then. On false nothing was touched, so the caller must stop and leave the old rows
// standing.
bool PaneTreeSync::StartRebuild() {
    if (!m_pTree || m_Shell.IsMouseDragging()) return false;
    m_pTree->DeleteAllRows();
    m_pTree->ResetMouseState();
    m_Items.clear();
    return true;
}

// Unlike StartRebuild this also runs during a drag, and it drops the items even when no tree is
// set. Forgetting the last selection lets the next click on the same object act on it again.
void PaneTreeSync::Empty() {
    m_pLastSelection = nullptr;
    if (m_pTree) {
        m_pTree->DeleteAllRows();
        m_pTree->ResetMouseState();
    }
    m_Items.clear();
}

// The caller must have checked m_pTree. A null object counts as a mismatch, since Rebuild makes no
// item for it and the later items would stand one place off. Objects ahead of the mismatch have
// already taken their rows' bits: with objects A, null, C, A is updated, then the message is shown
// and C is left as it was.
bool PaneTreeSync::MirrorSelection(const std::vector<const void*>& objects, const char* message) {
    for (size_t i = 0; i < objects.size(); ++i) {
        CTreeItem* item = i < m_Items.size() ? m_Items[i].get() : nullptr;
        if (!objects[i] || !item || item->Wrapped() != objects[i] || m_pTree->GetItemObject(item->GetHItem()) != item) {
            m_Shell.ShowMessage(message);
            return false;
        }
        if (m_pTree->IsItemSelected(item->GetHItem()))
            item->Select();
        else
            item->Deselect();
    }
    return true;
}

// No row or several selected give null, so callers act on an object only when the choice is
// unambiguous.
CTreeItem* PaneTreeSync::SingleSelectedObject() const {
    const TreeHandle one = m_pTree->GetSelectedCount() == 1 ? m_pTree->GetFirstSelected() : 0;
    CTreeItem* object = one && one != m_pTree->GetRootRow() ? m_pTree->GetItemObject(one) : nullptr;
    return object && !object->IsGroup() ? object : nullptr;
}

// A state that is no group has no members and returns at once, so callers need not test for groups
// first. The depth starts at 1 and members deeper than kMaxStateNesting are left alone, which
// bounds the recursion. The row of `group` itself is the caller's to take, after this returns.
void PaneTreeSync::TakeMembersSelection(CKeyFrame& frame, const ShapeByFrame& group, const RowMarkOf& markOf,
                                        int nesting) {
    const ShapeMembers* members = group.Members();
    if (!members || nesting > kMaxStateNesting) return;
    for (int m = members->GetMemberCount() - 1; m >= 0; --m) {
        ShapeByFrame* member = members->GetMember(m);
        if (!member) continue;
        TakeMembersSelection(frame, *member, markOf, nesting + 1);
        // RowMark::None falls through both branches: a member without a row keeps the selection it
        // has. Only a row that now belongs to another item is reported.
        const RowMark mark = markOf(*member);
        if (mark == RowMark::Stale)
            ReportBadShape();
        else if (mark != RowMark::None)
            TakeRowSelection(frame, *member, mark == RowMark::Selected);
    }
}

// Selecting goes through the shell, so that the main window can do it its own way; clearing is
// written straight into the state and its shape parent.
void PaneTreeSync::TakeRowSelection(CKeyFrame& frame, ShapeByFrame& state, bool selected) {
    if (selected) {
        m_Shell.SelectShape(frame, state);
        return;
    }
    state.SetSelected(0);
    if (CShapeParent* p = state.GetShapeParent()) p->m_bSelectedAll = 0;
    // A group left out of the selection takes the groups around it out too.
    if (state.Members()) state.ClearGroupSelection(&frame);
}

void PaneTreeSync::ReportBadShape() {
    m_Shell.ShowMessage(kBadShapePointer);
    m_Shell.TraceToBugReport(kBadShapeTrace);
    // The document's own notice that its changes cannot be saved, with the bug report's address.
    m_Shell.ShowMessage(docmsg::ChangesNotSavedMessage());
}

// ---- the List of Key Frames

KeyFramesTreeSync::Range KeyFramesTreeSync::CurrentRange() const {
    // The range is half open, and without a movie it stays 0 to 0, so loops over it never touch
    // the null movie pointer.
    Range r;
    MovieContext& doc = m_Shell.Doc();
    r.movie = doc.GetCurrentMovie();
    if (!r.movie) return r;
    const int count = r.movie->GetKeyFrameCount();
    r.end = count;
    const SceneList* scenes = doc.GetScenes();
    if (scenes && scenes->ScenesActive() && r.movie->m_bMainMovie) {
        // Clamping the start first keeps the second clamp's bounds in order. With 10 key frames, a
        // scene from 4 to 7 gives frames 4, 5 and 6; one from 8 to 12 gives 8 and 9; a scene
        // starting at 11 gives 10 to 10, which is empty.
        r.first = std::clamp(scenes->GetCurrentSceneStart(), 0, count);
        // A single scene holds every key frame.
        r.end = scenes->GetSceneCount() == 1 ? count : std::clamp(scenes->GetCurrentSceneEnd(), r.first, count);
    }
    return r;
}

namespace {

// The frames of the range whose group is `group` (its later members).
bool AllMembersSelected(const CFunMovie& movie, int first, int end, const CKeyFrame* group) {
    // Stays false when no frame of the range belongs to the group, so an empty group is not taken
    // for a fully selected one.
    bool any = false;
    for (int i = first; i < end; ++i) {
        const CKeyFrame* kf = movie.GetKeyFrame(i);
        if (!kf || kf->GetGroup() != group) continue;
        any = true;
        if (!kf->IsTreeSelected()) return false;
    }
    return any;
}

}  // namespace

void KeyFramesTreeSync::Rebuild(bool relabel) {
    m_pLastSelection = nullptr;
    if (!StartRebuild()) return;
    const SceneList* scenes = m_Shell.Doc().GetScenes();
    // Refresh compares this with the current scene to tell whether the rows still belong to it.
    m_nShownScene = scenes ? scenes->GetCurrentScene() : -1;
    const TreeHandle root = m_pTree->InsertRow(kKeyFramesRoot, 0, nullptr);
    const Range r = CurrentRange();
    int groups = 0;
    int plain = 0;
    for (int i = r.first; i < r.end; ++i) {
        CKeyFrame* kf = r.movie->GetKeyFrame(i);
        if (!kf) continue;
        KeyFrameTreeItem& item = MakeItem<KeyFrameTreeItem>(*kf);
        // Groups and plain frames count separately, from the start of the range and not of the
        // movie, and the plain count runs on across groups. A group, two frames, a group and a
        // frame are numbered 1, 1, 2, 2, 3.
        const int number = item.IsGroup() ? ++groups : ++plain;
        std::string label;
        // Relabelling writes the label into the item and the key frame as well, falling back on
        // the number when the item has none. Otherwise the key frame is just asked for its display
        // name, with the number to use.
        if (relabel) {
            item.GetLabel(label);
            if (label.empty()) label = item.IsGroup() ? "Scene " + std::to_string(number) : std::to_string(number);
            item.SetName(label);
            kf->SetTreeName(label);
        } else {
            kf->GetDisplayName(label, number, 0);
        }
        TreeHandle parent = root;
        // A group's row must already be in the tree to be found here, so a group has to precede
        // its members in the range. A member whose group lies outside the range goes directly
        // under the root.
        if (CKeyFrame* group = kf->GetGroup()) {
            for (const auto& other : m_Items)
                if (auto* g = dynamic_cast<KeyFrameTreeItem*>(other.get()); g && &g->Frame() == group && g->GetHItem())
                    parent = g->GetHItem();
        }
        m_pTree->InsertRow(label, parent, &item);
    }
    m_Shell.ClearMovieListFlag();
    m_pTree->Expand(root, true);
    // Groups are opened in a pass of their own, once the rows below them are in. The cast holds
    // because this class puts nothing but KeyFrameTreeItem objects into m_Items.
    for (const auto& it : m_Items) {
        auto* kfItem = static_cast<KeyFrameTreeItem*>(it.get());
        if (kfItem->IsGroup() && kfItem->Frame().IsTreeExpanded()) m_pTree->Expand(kfItem->GetHItem(), true);
    }
    MarkSelected(r);
}

void KeyFramesTreeSync::MarkSelected(const Range& r) {
    // `keep` is shared by both passes below: the first row marked is passed false and the later
    // ones true, whether they are frames or groups.
    bool keep = false;
    auto mark = [&](TreeHandle h) {
        m_pTree->SelectItemKeep(h, keep, true);
        keep = true;
    };
    for (const auto& it : m_Items) {
        auto* item = static_cast<KeyFrameTreeItem*>(it.get());
        if (item->Frame().IsTreeSelected()) mark(item->GetHItem());
    }
    // A group's row is also marked when its members within the range are all selected, even if the
    // group's own flag is not set. With members 3, 4 and 5 selected the group is marked; with 4
    // left out this pass skips it.
    for (const auto& it : m_Items) {
        auto* item = static_cast<KeyFrameTreeItem*>(it.get());
        if (item->IsGroup() && AllMembersSelected(*r.movie, r.first, r.end, &item->Frame())) mark(item->GetHItem());
    }
}

void KeyFramesTreeSync::Refresh() {
    if (!m_pTree) return;
    const SceneList* scenes = m_Shell.Doc().GetScenes();
    // The rows show another scene's frames, so marking them would be pointless: the shell is asked
    // for a relabelled list instead.
    if (scenes && scenes->GetCurrentScene() != m_nShownScene) {
        m_Shell.RefreshKeyFrameList(true);
        return;
    }
    // MarkSelected only selects rows, so the bits of rows no longer selected have to be cleared
    // first.
    for (const auto& it : m_Items) m_pTree->SetSelectedBit(it->GetHItem(), false);
    MarkSelected(CurrentRange());
}

void KeyFramesTreeSync::OnSelChanged(TreeHandle /*item*/) {
    if (!m_pTree) return;
    const Range r = CurrentRange();
    std::vector<const void*> frames;
    // Null frames are put in as they are, keeping index and position equal; MirrorSelection then
    // refuses the list.
    for (int i = r.first; i < r.end; ++i) frames.push_back(r.movie->GetKeyFrame(i));
    if (!MirrorSelection(frames, kBadFramePointer)) return;
    CTreeItem* object = SingleSelectedObject();
    if (object && !object->IsGroup()) {
        CKeyFrame& kf = static_cast<KeyFrameTreeItem*>(object)->Frame();
        // A repeated notice for the frame already chosen does not jump to it again.
        if (&kf != m_pLastSelection) m_Shell.GoToKeyFrame(r.movie->FindKeyFrameIndex(&kf), 0, 0, 1, 1, 1, 1);
        // Set after the jump, because a Rebuild run in the course of it would reset the field to
        // null.
        m_pLastSelection = &kf;
    } else {
        // With no row, several rows or a group selected the last frame is forgotten, so choosing
        // it alone again jumps to it.
        m_pLastSelection = nullptr;
    }
}

// ---- the Scenes panel's list

void ScenesTreeSync::Rebuild(bool /*relabel*/) {
    m_pLastSelection = nullptr;
    if (!StartRebuild()) return;
    const TreeHandle root = m_pTree->InsertRow(kScenesRoot, 0, nullptr);
    SceneList* scenes = m_Shell.Doc().GetScenes();
    if (scenes) {
        for (int i = 0; i < scenes->GetSceneCount(); ++i) {
            CScene* scene = scenes->GetScene(i);
            if (!scene) continue;
            SceneTreeItem& item = MakeItem<SceneTreeItem>(*scene);
            // The rebuild overwrites the scenes' own selection: whatever was selected before, the
            // current scene alone is selected afterwards. The last loop reads that flag back to
            // mark the row.
            if (i == scenes->GetCurrentScene())
                item.Select();
            else
                item.Deselect();
            std::string label;
            item.GetLabel(label);
            item.SetName(label);
            m_pTree->InsertRow(label, root, &item);
        }
    }
    m_Shell.ClearMovieListFlag();
    m_pTree->Expand(root, true);
    for (const auto& it : m_Items)
        if (static_cast<SceneTreeItem*>(it.get())->Scene().m_bTreeSelected)
            m_pTree->SelectItemKeep(it->GetHItem(), true, true);
}

void ScenesTreeSync::Refresh() {
    SceneList* scenes = m_Shell.Doc().GetScenes();
    if (!m_pTree || !scenes || scenes->GetSceneCount() == 0) return;
    // A selection of several scenes is reduced to the current one here, in the items as well as in
    // the rows.
    for (const auto& it : m_Items) {
        it->Deselect();
        m_pTree->SetSelectedBit(it->GetHItem(), false);
    }
    CScene* current = scenes->GetScene(scenes->GetCurrentScene());
    for (const auto& it : m_Items) {
        auto* item = static_cast<SceneTreeItem*>(it.get());
        if (&item->Scene() != current) continue;
        item->Select();
        m_pTree->SelectItemKeep(item->GetHItem(), false, true);
    }
}

void ScenesTreeSync::OnSelChanged(TreeHandle /*item*/) {
    SceneList* scenes = m_Shell.Doc().GetScenes();
    if (!m_pTree || !scenes) return;
    // Built in scene order, the order in which Rebuild made the items, as MirrorSelection
    // requires.
    std::vector<const void*> list;
    for (int i = 0; i < scenes->GetSceneCount(); ++i) list.push_back(scenes->GetScene(i));
    if (!MirrorSelection(list, kBadScenePointer)) return;
    CTreeItem* object = SingleSelectedObject();
    if (!object || object->IsGroup()) {
        m_pLastSelection = nullptr;
        return;
    }
    CScene& scene = static_cast<SceneTreeItem*>(object)->Scene();
    if (&scene != m_pLastSelection) {
        // SetCurrentScene takes an index, so the scene is looked up by its address.
        for (int i = 0; i < scenes->GetSceneCount(); ++i)
            if (scenes->GetScene(i) == &scene) scenes->SetCurrentScene(i);
        m_Shell.ShowCurrentScene();
    }
    // Set last for the same reason as in the key frame list: a Rebuild during ShowCurrentScene
    // would clear it.
    m_pLastSelection = &scene;
}

// ---- the List of Shapes

namespace {
const std::string kNoLabel;
}  // namespace

CKeyFrame* ShapeListTreeSync::CurrentFrame() const {
    CFunMovie* movie = m_Shell.Doc().GetCurrentMovie();
    return movie ? movie->GetKeyFrame(m_Shell.CurrentFrameIndex()) : nullptr;
}

ShapeTreeItem* ShapeListTreeSync::ItemOf(const ShapeByFrame& state) const {
    const auto it = m_ItemOfState.find(&state);
    return it == m_ItemOfState.end() ? nullptr : it->second;
}

// The look-up tables go first, as they point at items the base class is about to free. With
// m_hRoot at 0 CanKeepRows answers false, so the next rebuild starts from nothing.
void ShapeListTreeSync::Empty() {
    m_ItemOfState.clear();
    m_Shown.clear();
    m_hRoot = 0;
    PaneTreeSync::Empty();
}

// Asked once a shape by every walk of the rows: inline.
inline ShapeByFrame* ShapeListTreeSync::Level::At(int i) const {
    // Shapes are stored bottom first and shown topmost first, so the index is turned round: with
    // count 3, At(0) reads shape 2 and At(2) reads shape 0. `count` must therefore match the frame
    // or group being read.
    if (frame) return frame->GetShape(count - 1 - i);
    return members ? members->GetMember(count - 1 - i) : nullptr;
}

// Frame, tree and root row must all be those of the last build. With 10 live rows up to 64 deleted
// ones are put up with and the 65th forces a fresh build; with 500 live rows the limit is 500.
bool ShapeListTreeSync::CanKeepRows(const CKeyFrame* frame) const {
    // Rows taken out keep their slots until the tree is emptied: once they outnumber the rows
    // shown, a build from nothing frees them.
    return frame && frame == m_pShownFrame && m_pTree == m_pShownTree && m_hRoot && m_pTree->GetRootRow() == m_hRoot &&
           m_pTree->DeletedRowCount() <= std::max(64, m_pTree->LiveRowCount());
}

// The new item is not in m_ItemOfState yet: ItemOf finds it only after IndexItems has run.
TreeHandle ShapeListTreeSync::InsertShapeRow(ShapeByFrame& state, TreeHandle parent) {
    ShapeTreeItem& item = MakeItem<ShapeTreeItem>(state);
    std::string label;
    item.GetLabel(label);
    item.SetName(label);
    return m_pTree->InsertRow(label, parent, &item, item.IsGroup() ? kImageGroup : kImageShapes);
}

// Selected rows are only collected here; Rebuild sets their bits after the walk, when rows are no
// longer being inserted, deleted or moved.
inline void ShapeListTreeSync::RenewShapeRow(const ShapeByFrame& state, TreeHandle h, Marks& marks) {
    const CShapeParent* p = state.GetShapeParent();
    const std::string& label = p ? p->GetName() : kNoLabel;
    if (m_pTree->RenewRow(h, label)) RowItem(h)->SetName(label);
    if (state.IsSelected()) marks.rows.push_back(h);
}

bool ShapeListTreeSync::VisitRow(ShapeTreeItem& item, Marks& marks) {
    ShapeByFrame& state = item.State();
    const TreeHandle h = item.GetHItem();
    RenewShapeRow(state, h, marks);
    // A kept row is of its state's kind: only a group has rows below it.
    if (!item.IsGroup()) return false;
    // A group that has lost its members gives an empty level, and SyncRows then deletes the rows
    // left below it.
    Level members;
    if ((members.members = state.Members())) members.count = members.members->GetMemberCount();
    // Only the group's direct members count. If group A holds group B and B holds a selected
    // shape, B is opened, but A is opened only when B or another direct member is selected too.
    bool anySelected = false;
    const bool changed = SyncRows(h, members, marks, anySelected);
    if (anySelected) m_pTree->Expand(h, true);
    return changed;
}

// Works in two phases: the leading rows that match are kept in place, then the rest is put
// together from old and new rows. With rows A B C D and shapes A C B E, A is kept, C and B take
// their old rows, E gets a new one, D is deleted, and the children are reordered to A C B E.
bool ShapeListTreeSync::SyncRows(TreeHandle parent, const Level& level, Marks& marks, bool& anySelected) {
    const bool top = parent == m_hRoot;
    bool changed = false;
    auto visit = [&](ShapeTreeItem& item) {
        const std::size_t before = marks.rows.size();
        const bool inserted = VisitRow(item, marks);
        changed = changed || inserted;
        // A selected row is marked before the rows below it.
        anySelected = anySelected || (marks.rows.size() > before && marks.rows[before] == item.GetHItem());
        // The caret ends on the last row marked, the shapes being marked from the bottom one up
        // and each group's rows in the order shown.
        if (top && !marks.caret && marks.rows.size() > before) marks.caret = marks.rows.back();
    };
    auto keeps = [](const ShapeTreeItem* item, const ShapeByFrame& state) {
        // The state alone is not enough: a state that now belongs to another shape parent gets a
        // new row, because its item was made for the old one.
        return item && &item->State() == &state && item->MadeForShape() == state.GetShapeParent();
    };
    // The rows that still stand for their shapes, in order, are kept as they are.
    std::size_t k = 0;
    // `i` counts shape slots and `k` counts rows, and they part at null slots: slots X, null, Y
    // against rows X, Y end with i at 3 and k at 2.
    int i = 0;
    const std::vector<TreeHandle>* kept = &m_pTree->GetChildren(parent);
    for (; i < level.count; ++i) {
        ShapeByFrame* s = level.At(i);
        if (!s) continue;
        ShapeTreeItem* item = k < kept->size() ? RowItem((*kept)[k]) : nullptr;
        if (!keeps(item, *s)) break;
        visit(*item);
        // Rows inserted below it may have moved the list.
        if (changed) kept = &m_pTree->GetChildren(parent);
        ++k;
    }
    // Both must have run out. Shapes used up with rows remaining means that shapes were removed at
    // the end, and those rows still have to go.
    if (i == level.count && k == m_pTree->GetChildren(parent).size()) return changed;
    // A copy, since inserting rows below changes the tree's own list of children.
    const std::vector<TreeHandle> rows = m_pTree->GetChildren(parent);

    // From the first difference on, each shape takes its old row wherever that stood, or a new one.
    std::vector<TreeHandle> order(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(k));
    // A multimap, so that two rows standing for one state are both accounted for: the one not
    // reused ends in `gone` rather than being lost.
    std::unordered_multimap<const ShapeByFrame*, TreeHandle> spare;
    std::vector<TreeHandle> gone;
    for (std::size_t j = k; j < rows.size(); ++j)
        if (const ShapeTreeItem* item = RowItem(rows[j]))
            spare.emplace(&item->State(), rows[j]);
        else
            gone.push_back(rows[j]);
    for (; i < level.count; ++i) {
        ShapeByFrame* s = level.At(i);
        if (!s) continue;
        TreeHandle h = 0;
        const auto found = spare.find(s);
        // An old row found for the state but made for another shape parent stays in `spare` and is
        // deleted with the leftovers.
        if (found != spare.end() && keeps(RowItem(found->second), *s)) {
            h = found->second;
            spare.erase(found);
        } else {
            h = InsertShapeRow(*s, parent);
        }
        order.push_back(h);
        visit(*RowItem(h));
    }
    for (const auto& left : spare) gone.push_back(left.second);
    // Deleting comes before reordering, so that `order` names just the children that remain.
    m_pTree->DeleteRows(gone);
    m_pTree->ReorderChildren(parent, order);
    // A pure reordering counts as a change too.
    return true;
}

// The quick path for a rebuild that finds the same shapes: it compares against m_Shown and looks
// up items for groups only. Differing sizes mean the record no longer describes the tree's top
// rows.
bool ShapeListTreeSync::VisitShownRows(const Level& level, Marks& marks, bool& changed) {
    if (m_Shown.size() != m_pTree->GetChildren(m_hRoot).size()) return false;
    auto shown = m_Shown.begin();
    for (int i = 0; i < level.count; ++i) {
        const ShapeByFrame* s = level.At(i);
        if (!s) continue;
        if (shown == m_Shown.end() || shown->state != s || shown->madeFor != s->GetShapeParent()) return false;
        const std::size_t before = marks.rows.size();
        // VisitRow stands left of the `||` so that it still runs once `changed` is true; otherwise
        // later groups would not be renewed.
        if (shown->group)
            changed = VisitRow(*RowItem(shown->row), marks) || changed;
        else
            RenewShapeRow(*s, shown->row, marks);
        // As SyncRows places the caret on the top level.
        if (!marks.caret && marks.rows.size() > before) marks.caret = marks.rows.back();
        ++shown;
    }
    // False when shapes ran out before the rows did, which leaves the surplus rows for SyncRows to
    // delete.
    return shown == m_Shown.end();
}

// Needed only after SyncRows has worked on the top level: when VisitShownRows succeeds, the top
// rows are the ones already recorded.
void ShapeListTreeSync::RememberShownRows() {
    m_Shown.clear();
    for (TreeHandle h : m_pTree->GetChildren(m_hRoot))
        if (const ShapeTreeItem* item = RowItem(h))
            m_Shown.push_back({&item->State(), item->MadeForShape(), h, item->IsGroup()});
}

// Must follow any insertion or removal of rows. Until the map is refilled it may point at items
// freed by the first step, so nothing may call ItemOf in between. If a state had two rows, the
// first one in AllRows would be kept.
void ShapeListTreeSync::IndexItems() {
    // Rows taken out take their items with them.
    std::erase_if(m_Items, [this](const auto& item) { return !m_pTree->HasRow(item->GetHItem()); });
    m_ItemOfState.clear();
    for (TreeHandle h : m_pTree->AllRows())
        if (ShapeTreeItem* item = RowItem(h)) m_ItemOfState.try_emplace(&item->State(), item);
}

void ShapeListTreeSync::Rebuild(bool /*relabel*/) {
    CKeyFrame* frame = CurrentFrame();
    m_pLastSelection = frame;
    if (!m_pTree || m_Shell.IsMouseDragging()) return;
    bool changed = true;
    const bool keep = CanKeepRows(frame);
    if (keep) {
        // Every row the walk below keeps is renewed; the others go.
        m_pTree->ResetCaret();
        m_pTree->ResetMouseState();
        m_pTree->RenewRow(m_hRoot, kShapesLabel);
        changed = false;
    } else {
        // The result can be ignored: the tree and the drag were checked above.
        StartRebuild();
        m_hRoot = m_pTree->InsertRow(kShapesLabel, 0, nullptr, kImageShapes);
        m_pShownTree = m_pTree;
        m_pShownFrame = frame;
    }
    Marks marks;
    bool anySelected = false;
    // Without a key frame, or with no shapes in it, the level stays empty and the list ends up
    // with its root row alone.
    Level shapes;
    // The key frame's shapes are those of its current state, read there without a call each.
    if (frame && (shapes.count = frame->GetShapeCount()) > 0) shapes.frame = frame->GetCurrentState();
    if (!keep || !VisitShownRows(shapes, marks, changed)) {
        // A walk of the shown rows that stopped at a difference leaves the rows it passed
        // renewed: SyncRows renews them again and the marks start afresh.
        marks = Marks{};
        // SyncRows stands first so that it runs whatever `changed` holds, and a change already
        // made below a group by the quick path is not forgotten.
        changed = SyncRows(m_hRoot, shapes, marks, anySelected) || changed;
        RememberShownRows();
    }
    if (changed) IndexItems();
    m_pTree->Expand(m_hRoot, true);
    for (TreeHandle h : marks.rows) m_pTree->SetSelectedBit(h, true);
    if (marks.caret) m_pTree->SelectItemKeep(marks.caret, false, true);
}

// `first` is shared by the whole recursion and by all shapes of a Refresh, so that a single row is
// marked as the first.
void ShapeListTreeSync::MarkRow(ShapeByFrame& state, bool& first) {
    ShapeTreeItem* item = ItemOf(state);
    // A state without a row is reported, and its members are still marked: their rows exist.
    const TreeHandle row = item ? item->GetHItem() : 0;
    if (!row) m_Shell.ShowMessage(kGroupRowMissing);
    if (row && state.IsSelected()) {
        m_pTree->SelectItemKeep(row, !first, true);
        first = false;
    }
    if (const ShapeMembers* members = state.Members()) {
        bool anySelected = false;
        for (int i = members->GetMemberCount() - 1; i >= 0; --i)
            if (ShapeByFrame* m = members->GetMember(i)) {
                MarkRow(*m, first);
                anySelected = anySelected || m->IsSelected();
            }
        if (row && anySelected) m_pTree->Expand(row, true);
    }
}

void ShapeListTreeSync::Refresh() {
    CKeyFrame* frame = CurrentFrame();
    if (!m_pTree || !frame || frame->GetShapeCount() == 0) return;
    for (const auto& it : m_Items) m_pTree->SetSelectedBit(it->GetHItem(), false);
    bool first = true;
    // Index 0 is the bottom shape, so the last row marked lies in the topmost shape with a
    // selection, the same row Rebuild chooses as the caret.
    for (int i = 0; i < frame->GetShapeCount(); ++i)
        if (ShapeByFrame* s = frame->GetShape(i)) MarkRow(*s, first);
}

// The handle is checked against the tree because a row may have come to hold another item, and its
// selected bit would then speak for the wrong shape.
ShapeListTreeSync::RowMark ShapeListTreeSync::MarkOf(const ShapeByFrame& state) const {
    const ShapeTreeItem* item = ItemOf(state);
    if (!item) return RowMark::None;
    if (m_pTree->GetItemObject(item->GetHItem()) != item) return RowMark::Stale;
    return m_pTree->IsItemSelected(item->GetHItem()) ? RowMark::Selected : RowMark::Clear;
}

void ShapeListTreeSync::OnSelChanged(TreeHandle /*item*/) {
    CKeyFrame* frame = CurrentFrame();
    if (!m_pTree || !frame) return;
    // The returns above come before this call, so each Begin is matched by the End below; bad
    // shapes are skipped with `continue` for the same reason.
    m_Shell.BeginPaneShapeSelection();
    const RowMarkOf markOf = [this](const ShapeByFrame& s) { return MarkOf(s); };
    for (int i = 0; i < frame->GetShapeCount(); ++i) {
        ShapeByFrame* s = frame->GetShape(i);
        if (!s) continue;
        TakeMembersSelection(*frame, *s, markOf);
        // Every shape of the key frame has a row of its own.
        const RowMark mark = MarkOf(*s);
        // Here a missing row is an error, whereas TakeMembersSelection passes over a member
        // without one. The shape is reported and skipped, and the remaining shapes still take
        // their selection.
        if (mark == RowMark::None || mark == RowMark::Stale) {
            ReportBadShape();
            continue;
        }
        TakeRowSelection(*frame, *s, mark == RowMark::Selected);
    }
    m_Shell.EndPaneShapeSelection();
}

}  // namespace glim::editor::structure
