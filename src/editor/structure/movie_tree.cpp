/*
 * Builds the overview tree from the movie, its clips, buttons, components and paste clipboard, and
 * carries a selected row back to the editor. OverviewTreeSync::Rebuild clears the tree, adds the
 * document row and hands over to FillOverviewTree, which picks the movies and calls
 * BuildOverviewTree for the rows of each. ClearItems stores the open state of some blocks in their
 * key frames, and the next build reads it back. In the other direction, OnSelChanged turns a row
 * into a shape selection, a frame change or a switch to another movie.
 */
#include "editor/structure/movie_tree.h"

#include <algorithm>
#include <functional>
#include <set>
#include <unordered_map>

#include "actions/action.h"
#include "base/settings/program_settings.h"
#include "editor/table/control_ids.h"
#include "kinds/component/component.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/movie/scene.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"
#include "model/shape/shape_parent.h"

namespace glim::editor::structure {

namespace {

std::string DeletedObjectText(const std::string& rowText) { return rowText + kDeletedRowObject + kSupportAddress; }

// A holder with one of these flags gets no movie branch of its own when all clips are shown, but
// its movie is still searched for clips.
bool OverviewIsPlainHolder(const CFunMovieHolder& h) { return !h.m_bSymbol && !h.m_bFlv && !h.m_bComponent; }

bool OverviewIsClip(const CShapeParent& p) {
    return p.Is(KindTrait::SpriteLike) && !p.Is(KindTrait::Glyph) && p.GetHolder();
}

// The shape of the holder's parent movie that shows the holder's movie (the first one).
CShapeParent* OverviewShapeOfHolder(const CFunMovieHolder* holder) {
    // A holder without a parent yields null, and the chain rows in FillOverviewTree are then
    // labelled kMainMovie.
    const CFunMovie* up = holder && holder->GetParent() ? holder->GetParent()->GetMovie() : nullptr;
    if (!up) return nullptr;
    for (int i = 0; i < up->GetShapeParentCount(); ++i)
        if (CShapeParent* p = up->GetShapeParent(i); p && p->GetHolder() == holder) return p;
    return nullptr;
}

std::string OverviewSoundName(const CSwfSound& s) { return s.m_Name.empty() ? s.GetShortFileName() : s.m_Name; }

// Every movie below `holder` (its clips', buttons' and components' movies), each once.
void VisitMovies(const CFunMovieHolder* holder, std::set<const CFunMovie*>& seen,
                 const std::function<bool(const CFunMovie&)>& visit, bool& found) {
    // seen is filled before going down, so a movie reached through two clips is visited once and a
    // clip that contains itself ends the walk there. found stops the levels above as soon as visit
    // returns true.
    const CFunMovie* movie = holder ? holder->GetMovie() : nullptr;
    if (!movie || found || !seen.insert(movie).second) return;
    if (visit(*movie)) {
        found = true;
        return;
    }
    for (int i = 0; i < movie->GetShapeParentCount() && !found; ++i)
        if (const CShapeParent* p = movie->GetShapeParent(i)) VisitMovies(p->GetHolder(), seen, visit, found);
}

}  // namespace

// Tells whether a key frame that a row points at is still part of the document, by looking for its
// address. ClearItems depends on this before it writes to a frame. Paste clipboard frames count as
// held, and a null frame does not.
bool DocumentHoldsKeyFrame(const MovieContext& doc, const CFunMovieHolder* mainHolder, const CKeyFrame* frame) {
    if (!frame) return false;
    auto holds = [frame](const CFunMovie& m) {
        if (m.FindKeyFrameIndex(frame) >= 0) return true;
        for (int i = 0; i < m.GetParsedKeyFrameCount(); ++i)
            if (m.GetParsedKeyFrame(i) == frame) return true;
        return false;
    };
    if (const CFunMovie* current = doc.GetCurrentMovie(); current && holds(*current)) return true;
    std::set<const CFunMovie*> seen;
    bool found = false;
    VisitMovies(mainHolder, seen, holds, found);
    return found;
}

std::vector<std::string> MalformedInstanceNames(const CFunMovieHolder* holder) {
    std::vector<std::string> names;
    auto collect = [&names](const CFunMovie& m) {
        for (int i = 0; i < m.GetShapeParentCount(); ++i) {
            const CShapeParent* p = m.GetShapeParent(i);
            if (!p || !p->Is(KindTrait::HasInstanceName) || IsWellFormedInstanceName(p->GetName())) continue;
            if (std::find(names.begin(), names.end(), p->GetName()) == names.end()) names.push_back(p->GetName());
        }
        return false;
    };
    std::set<const CFunMovie*> seen;
    bool found = false;
    VisitMovies(holder, seen, collect, found);
    return names;
}

void CheckInstanceNamesRead(MovieContext& doc, const CFunMovieHolder* mainHolder) {
    const std::vector<std::string> names = MalformedInstanceNames(mainHolder);
    if (names.empty()) return;
    std::string text = kMalformedInstanceNames;
    for (size_t i = 0; i < names.size(); ++i) text += (i ? ", \"" : "\"") + names[i] + "\"";
    doc.ShowMessage(text);
}

// ---- the tree

MovieTreeCtrl::~MovieTreeCtrl() = default;

TreeHandle MovieTreeCtrl::InsertItemRow(CMovieItem& item, const std::string& label, TreeHandle parent) {
    const TreeHandle h = InsertRow(label, parent, &item, item.GetImage());
    item.ClearState();
    return h;
}

CMovieItem* MovieTreeCtrl::CheckedItem(TreeHandle h) const {
    CMovieItem* item = GetMovieItem(h);
    if (item && !item->IsValid()) {
        m_Shell.ShowMessage(DeletedObjectText(GetItemText(h)));
        return nullptr;
    }
    return item;
}

bool MovieTreeCtrl::ClearItems() {
    const std::vector<TreeHandle> rows = AllRows();
    for (TreeHandle h : rows) {
        CMovieItem* item = GetMovieItem(h);
        if (!item) continue;
        if (!item->IsValid()) {
            m_Shell.ShowMessage(DeletedObjectText(GetItemText(h)));
            return false;
        }
        // Only these three blocks have their open state kept, in the key frame; the other rows
        // open by the rules of the build.
        if (!item->IsShapeBlock() && !item->IsFrameActionBlock() && !item->IsFrameSoundBlock()) continue;
        CKeyFrame* frame = item->GetKeyFrame();
        // The frame may have been removed since the row was built, so it is looked up in the
        // document before it is written to. Clipboard rows are passed over and do not set the
        // state.
        if (!frame || item->IsInClipboard() || !DocumentHoldsKeyFrame(m_Shell.Doc(), m_Shell.MainHolder(), frame))
            continue;
        const int open = IsExpanded(h) ? 1 : 0;
        if (item->IsShapeBlock())
            frame->SetShapesExpanded(open);
        else if (item->IsFrameActionBlock())
            frame->SetActionsExpanded(open);
        else
            frame->SetSoundsExpanded(open);
    }
    // The rows go before their objects, so that no row is left pointing at a deleted object.
    DeleteAllRows();
    ResetMouseState();
    while (!m_Items.empty()) m_Items.pop_back();
    return true;
}

// The root is looked at first, then the rows in the order AllRows gives. The first selected row
// decides: if it has no object, like the heading above the buttons, the result is null and later
// selected rows are not tried.
CMovieItem* MovieTreeCtrl::GetFirstSelectedItem() const {
    const TreeHandle root = GetRootRow();
    if (IsItemSelected(root) && GetMovieItem(root)) return CheckedItem(root);
    for (TreeHandle h : AllRows())
        if (IsItemSelected(h)) return GetMovieItem(h) ? CheckedItem(h) : nullptr;
    return nullptr;
}

void MovieTreeCtrl::ClearSelectionMarks() {
    ResetMouseState();
    for (TreeHandle h : AllRows()) SetSelectedBit(h, false);
}

// Keeps a group and its members in step. Selecting the last unselected member of a group selects
// the group, selecting a group selects its members, and deselecting a member clears the groups
// above it while the other members stay selected. The synchroniser is told last, when the rows
// agree.
void MovieTreeCtrl::OnItemSelected(TreeHandle item, bool selected) {
    const TreeHandle root = GetRootRow();
    if (item == root) return;
    auto isGroup = [this](TreeHandle h) {
        const CTreeItem* o = GetItemObject(h);
        return o && o->IsGroup();
    };
    if (selected) {
        const TreeHandle p = GetParent(item);
        if (p && p != root && isGroup(p) && !IsItemSelected(p)) {
            bool complete = true;
            for (TreeHandle c : GetChildren(p)) complete = complete && IsItemSelected(c);
            if (complete) SelectItemKeep(p, true, true);
        }
        if (isGroup(item)) {
            const std::vector<TreeHandle> children = GetChildren(item);
            for (TreeHandle c : children)
                if (!IsItemSelected(c)) SelectItemKeep(c, true, true);
        }
    } else {
        // Goes all the way up instead of stopping at the first group: with a shape in group H
        // inside group G, deselecting the shape clears both H and G.
        for (TreeHandle a = GetParent(item); a; a = GetParent(a))
            if (IsItemSelected(a) && isGroup(a)) SetSelectedBit(a, false);
    }
    NotifySync(item);
}

bool MovieTreeCtrl::HasFrameMarker(TreeHandle h) const {
    const CMovieItem* item = h == GetRootRow() ? nullptr : GetMovieItem(h);
    if (!item || !item->IsValid() || !(item->IsFrameBlock() || item->IsButtonStateBlock())) return false;
    const CFunMovie* movie = m_Shell.Doc().GetCurrentMovie();
    return movie && item->GetKeyFrame() && movie->GetKeyFrame(m_Shell.CurrentFrameIndex()) == item->GetKeyFrame();
}

bool MovieTreeCtrl::HasShapeMarker(TreeHandle h) const {
    const CMovieItem* item = h == GetRootRow() ? nullptr : GetMovieItem(h);
    return item && item->IsValid() && item->IsShape() && item->IsShapeSelected();
}

// ---- the window

MovieOverview::MovieOverview(OverviewShell& shell, app::ProgramSettings& settings)
    : m_Shell(shell), m_Settings(settings), m_Tree(shell) {}

MovieOverview::~MovieOverview() { m_Tree.ClearItems(); }

bool MovieOverview::ViewAllActions() const { return m_Settings.m_bViewActions != 0; }
bool MovieOverview::ViewAllSounds() const { return m_Settings.m_bViewSounds != 0; }
bool MovieOverview::DisplayAllClips() const { return m_Settings.m_bViewSprites != 0; }

// An action that is not an Action has no labels to offer and gets the single row "Action". One
// with several labels gets a row for each, all at the same level under parent.
void MovieOverview::ActionRows(CAction& action, CFunMovieHolder* owner, TreeHandle parent) {
    const auto* described = dynamic_cast<const Action*>(&action);
    const CFunMovie* movie = owner ? owner->GetMovie() : nullptr;
    const std::vector<std::string> labels =
        described ? described->OverviewLabels(movie, &m_Shell.Doc()) : std::vector<std::string>{"Action"};
    for (const std::string& label : labels)
        m_Tree.InsertItemRow(m_Tree.AddItem<MovieActionText>(&action, owner), label, parent);
}

// The first match decides, so the component kinds are tested before the general traits, and a
// state that is both a group and an embedded movie gets the group's row.
MovieShape& MovieOverview::AddShapeItem(ShapeByFrame& state, CKeyFrame* frame, CFunMovieHolder* owner) {
    const KindId kind = state.Kind();
    if (kind == &kScrollBarKind) return m_Tree.AddItem<MovieScrollBar>(&state, frame, owner);
    if (kind == &kPushButtonKind) return m_Tree.AddItem<MoviePushButton>(&state, frame, owner);
    if (kind == &kCheckBoxKind) return m_Tree.AddItem<MovieCheckBox>(&state, frame, owner);
    if (kind == &kListBoxKind) return m_Tree.AddItem<MovieListBox>(&state, frame, owner);
    if (kind == &kComboBoxKind) return m_Tree.AddItem<MovieComboBox>(&state, frame, owner);
    if (kind == &kScrollPaneKind) return m_Tree.AddItem<MovieScrollPane>(&state, frame, owner);
    if (kind == &kSliderKind) return m_Tree.AddItem<MovieSlider>(&state, frame, owner);
    if (kind == &kSlideShowKind) return m_Tree.AddItem<MovieSlideShow>(&state, frame, owner);
    if (kind == &kMediaPlayerKind) return m_Tree.AddItem<MovieMediaPlayer>(&state, frame, owner);
    if (state.Is(KindTrait::Group)) return m_Tree.AddItem<MovieShapeGroup>(&state, frame, owner);
    if (state.Is(KindTrait::EmbeddedSwf)) return m_Tree.AddItem<MovieShape>(&state, frame, owner, kImageSwf);
    return m_Tree.AddItem<MovieShape>(&state, frame, owner);
}

void MovieOverview::AddShapeRows(ShapeByFrame& state, CKeyFrame* frame, CFunMovieHolder* owner, TreeHandle parent,
                                 bool clipboard) {
    // A video on its own has no row; its clip has.
    if (state.Is(KindTrait::Flv) && !state.Is(KindTrait::FlvSprite)) return;
    const ShapeMembers* members = state.Members();
    MovieShape& item = AddShapeItem(state, frame, owner);
    item.SetInClipboard(clipboard);
    const CShapeParent* p = state.GetShapeParent();
    const TreeHandle row = m_Tree.InsertItemRow(item, p ? p->GetName() : std::string(), parent);
    if (!members) return;
    // The topmost member first, as the stack is seen.
    for (int i = members->GetMemberCount() - 1; i >= 0; --i)
        if (ShapeByFrame* m = members->GetMember(i)) AddShapeRows(*m, frame, owner, row, clipboard);
}

// The caller makes the block item and sets its clipboard mark. The block opens again if the
// frame's flag, set by ClearItems or by a selection, says so; a null frame gives the heading
// alone.
void MovieOverview::ShapesBlock(FrameRowItem& block, CKeyFrame* frame, CFunMovieHolder* owner, TreeHandle parent,
                                bool clipboard) {
    const TreeHandle row = m_Tree.InsertItemRow(block, kShapesLabel, parent);
    if (frame) {
        for (int i = frame->GetShapeCount() - 1; i >= 0; --i)
            if (ShapeByFrame* s = frame->GetShape(i)) AddShapeRows(*s, frame, owner, row, clipboard);
        if (frame->IsShapesExpanded()) m_Tree.Expand(row, true);
    }
}

// index finds the frame in the movie, while number is what the label shows. They part in scenes:
// in a scene starting at index 10, index 12 is shown as number 3. A missing frame adds nothing.
void MovieOverview::FrameBranch(CFunMovieHolder* holder, int index, int number, TreeHandle parent) {
    CFunMovie* movie = holder ? holder->GetMovie() : nullptr;
    CKeyFrame* kf = movie ? movie->GetKeyFrame(index) : nullptr;
    if (!kf) return;
    std::string label;
    kf->GetDisplayName(label, number, 1);
    const TreeHandle row = m_Tree.InsertItemRow(m_Tree.AddItem<MovieFrameBlock>(kf, holder), label, parent);
    if (kf->GetActionCount() > 0) {
        const TreeHandle actions =
            m_Tree.InsertItemRow(m_Tree.AddItem<MovieFrameActionBlock>(kf, holder), kActionsLabel, row);
        for (int i = 0; i < kf->GetActionCount(); ++i)
            if (CAction* a = kf->GetAction(i)) ActionRows(*a, holder, actions);
        // The setting opens the block whatever the frame remembers; with the setting off, the
        // state saved by ClearItems decides. The sounds block below works the same way.
        if (ViewAllActions() || kf->IsActionsExpanded()) m_Tree.Expand(actions, true);
    }
    if (kf->GetSoundCount() > 0) {
        const TreeHandle sounds =
            m_Tree.InsertItemRow(m_Tree.AddItem<MovieFrameSoundBlock>(kf, holder), kSoundsLabel, row);
        if (const CSwfSound* s = kf->GetSound(0))
            m_Tree.InsertItemRow(m_Tree.AddItem<MovieSoundText>(holder), OverviewSoundName(*s), sounds);
        if (ViewAllSounds() || kf->IsSoundsExpanded()) m_Tree.Expand(sounds, true);
    }
    if (kf->GetShapeCount() > 0) {
        // The holder's scene is selected around PrepareShapes alone and put back before the shape
        // rows are made, so the rest of the build does not see the change.
        CurrentSceneGuard guard(m_Shell.Doc());
        guard.SelectScene(holder);
        kf->PrepareShapes(m_Shell.Doc());
        guard.Restore();
        ShapesBlock(m_Tree.AddItem<MovieShapeBlock>(kf, holder), kf, holder, row, false);
    }
    m_Tree.Expand(row, true);
}

// The states are key frames of the button's own movie, so type serves both as frame index and as
// label index; ButtonBranch passes 0 to 2. The state row is added even when its frame is missing,
// with a null key frame.
void MovieOverview::StateBranch(CFunMovieHolder* buttonHolder, int type, TreeHandle parent) {
    CFunMovie* movie = buttonHolder ? buttonHolder->GetMovie() : nullptr;
    CKeyFrame* kf = movie ? movie->GetKeyFrame(type) : nullptr;
    const TreeHandle row =
        m_Tree.InsertItemRow(m_Tree.AddItem<MovieButtonStateBlock>(kf, buttonHolder), kStateLabels[type], parent);
    if (kf && kf->GetShapeCount() > 0)
        ShapesBlock(m_Tree.AddItem<MovieShapeBlock>(kf, buttonHolder), kf, buttonHolder, row, false);
    m_Tree.Expand(row, true);
}

// Two holders are in play: the button, its actions and its sounds belong to holder, the movie it
// stands in, while its state rows belong to the button's own holder. Selecting a state row can
// therefore open the button for editing, while selecting the other rows stays with the movie
// around it.
void MovieOverview::ButtonBranch(CFunMovieHolder* holder, CShapeParent& button, TreeHandle parent) {
    const TreeHandle row =
        m_Tree.InsertItemRow(m_Tree.AddItem<MovieButtonBlock>(&button, holder), button.GetName(), parent);
    if (button.GetActionCount() > 0) {
        const TreeHandle actions =
            m_Tree.InsertItemRow(m_Tree.AddItem<MovieButtonActionBlock>(&button, holder), kActionsLabel, row);
        for (int i = 0; i < button.GetActionCount(); ++i)
            if (CAction* a = button.GetAction(i)) ActionRows(*a, holder, actions);
        if (ViewAllActions()) m_Tree.Expand(actions, true);
    }
    // The slots are kept apart so that each sound gets the suffix of its own slot: with only the
    // second one set, the block has a single row, ending in kSoundSuffixes[1].
    const CSwfSound* sounds[3] = {button.GetSound1(), button.GetSound2(), button.GetSound3()};
    if (sounds[0] || sounds[1] || sounds[2]) {
        const TreeHandle block =
            m_Tree.InsertItemRow(m_Tree.AddItem<MovieButtonSoundBlock>(&button, holder), kSoundsLabel, row);
        for (int i = 0; i < 3; ++i)
            if (sounds[i])
                m_Tree.InsertItemRow(m_Tree.AddItem<MovieSoundText>(holder),
                                     OverviewSoundName(*sounds[i]) + kSoundSuffixes[i], block);
        if (ViewAllSounds()) m_Tree.Expand(block, true);
    }
    for (int type = 0; type < 3; ++type) StateBranch(button.GetHolder(), type, row);
    m_Tree.Expand(row, true);
}

void MovieOverview::ComponentBranch(CFunMovieHolder* holder, CShapeParent& component, TreeHandle parent) {
    const TreeHandle row =
        m_Tree.InsertItemRow(m_Tree.AddItem<MovieComponentBlock>(&component, holder), component.GetName(), parent);
    if (component.GetActionCount() <= 0) return;
    const TreeHandle actions =
        m_Tree.InsertItemRow(m_Tree.AddItem<MovieComponentActionBlock>(&component, holder), kActionsLabel, row);
    for (int i = 0; i < component.GetActionCount(); ++i)
        if (CAction* a = component.GetAction(i)) ActionRows(*a, holder, actions);
    if (ViewAllActions()) m_Tree.Expand(actions, true);
}

// symbol is the shape that shows the movie, null for the main movie. context is read for this
// row's label and then rewritten for the clips below: from an empty context, clip A gives the
// label "A" and leaves "in A"; its clip B then gives "B (in A)" and leaves "in B in A".
void MovieOverview::BuildOverviewTree(CFunMovieHolder* holder, CShapeParent* symbol, std::string& context,
                                      TreeHandle parent) {
    CFunMovie* movie = holder ? holder->GetMovie() : nullptr;
    if (!movie) return;
    const std::string name = symbol ? symbol->GetName() : std::string(kMainMovie);
    const std::string label = context.empty() ? name : name + " (" + context + ")";
    context = "in " + name + (context.empty() ? "" : " " + context);
    const TreeHandle row =
        m_Tree.InsertItemRow(m_Tree.AddItem<FunFileItem>(holder, movie->m_bMainMovie != 0), label, parent);

    if (symbol && symbol->GetActionCount() > 0) {
        const TreeHandle events =
            m_Tree.InsertItemRow(m_Tree.AddItem<MovieButtonActionBlock>(symbol, holder), kOnClipEvents, row);
        for (int i = 0; i < symbol->GetActionCount(); ++i)
            if (CAction* a = symbol->GetAction(i)) ActionRows(*a, holder, events);
        if (ViewAllActions()) m_Tree.Expand(events, true);
    }

    SceneList* scenes = m_Shell.Doc().GetScenes();
    // Scenes divide the main movie only. The frames of a clip, or of a main movie without active
    // scenes, are listed straight under the movie row and numbered from 1.
    if (movie->m_bMainMovie && scenes && scenes->ScenesActive()) {
        CurrentSceneGuard guard(m_Shell.Doc());
        guard.SelectScene(holder);
        for (int s = 0; s < scenes->GetSceneCount(); ++s) {
            CScene* scene = scenes->GetScene(s);
            const int first = scenes->GetSceneStart(s);
            // A single scene holds every key frame.
            const int end = scenes->GetSceneCount() == 1 ? movie->GetKeyFrameCount()
                                                         : std::min(scenes->GetSceneEnd(s), movie->GetKeyFrameCount());
            const TreeHandle sceneRow =
                m_Tree.InsertItemRow(m_Tree.AddItem<MovieSceneBlock>(scene, movie->GetKeyFrame(first), holder),
                                     scene ? scene->GetName() : "", row);
            // The end is exclusive and the numbering restarts in each scene: start 10 and end 15
            // give indexes 10 to 14, shown as 1 to 5.
            for (int i = first; i < end; ++i) FrameBranch(holder, i, i - first + 1, sceneRow);
            if (s == scenes->GetCurrentScene()) m_Tree.Expand(sceneRow, true);
        }
    } else {
        for (int i = 0; i < movie->GetKeyFrameCount(); ++i) FrameBranch(holder, i, i + 1, row);
    }

    const int clipShapes = movie->GetParsedShapeCount();
    const int clipFrames = movie->GetParsedKeyFrameCount();
    if (clipShapes > 0 || clipFrames > 0) {
        const TreeHandle clip = m_Tree.InsertRow(kPasteClipboard, row, nullptr, kImageClipboard);
        if (clipShapes > 0) {
            // Loose clipboard shapes stand in no frame, so the block and its rows get a null key
            // frame. Selecting one then finds no frame index and changes nothing in the movie
            // being edited.
            MovieShapeBlock& block = m_Tree.AddItem<MovieShapeBlock>(nullptr, holder);
            block.SetInClipboard(true);
            const TreeHandle shapes = m_Tree.InsertItemRow(block, kShapesLabel, clip);
            for (int i = clipShapes - 1; i >= 0; --i)
                if (ShapeByFrame* s = movie->GetParsedShape(i)) AddShapeRows(*s, nullptr, holder, shapes, true);
        }
        for (int i = 0; i < clipFrames; ++i) {
            CKeyFrame* kf = movie->GetParsedKeyFrame(i);
            if (!kf) continue;
            std::string frameLabel;
            kf->GetDisplayName(frameLabel, i + 1, 1);
            MovieFrameBlock& item = m_Tree.AddItem<MovieFrameBlock>(kf, holder);
            // The mark goes on the frame row and on its block, and ShapesBlock passes it down,
            // since each row is asked on its own whether it may be renamed or opened.
            item.SetInClipboard(true);
            const TreeHandle frameRow = m_Tree.InsertItemRow(item, frameLabel, clip);
            if (kf->GetShapeCount() > 0) {
                MovieShapeBlock& block = m_Tree.AddItem<MovieShapeBlock>(kf, holder);
                block.SetInClipboard(true);
                ShapesBlock(block, kf, holder, frameRow, true);
            }
        }
    }

    // Made at the first button found, so a movie without buttons gets no empty heading. 0 stands
    // for no row yet.
    TreeHandle buttons = 0;
    for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
        CShapeParent* p = movie->GetShapeParent(i);
        if (!p || !p->Is(KindTrait::Button)) continue;
        if (!buttons) buttons = m_Tree.InsertRow(kButtonsLabel, row, nullptr, kImageButton);
        ButtonBranch(holder, *p, buttons);
    }
    if (buttons) m_Tree.Expand(buttons, true);

    // The movie's components, each with its script.
    for (int i = 0; i < movie->GetShapeParentCount(); ++i)
        if (CShapeParent* p = movie->GetShapeParent(i); p && p->Is(KindTrait::Component))
            ComponentBranch(holder, *p, row);
    m_Tree.Expand(row, true);
}

// Works in two ways. With all clips shown, each movie becomes a branch directly under parent, and
// nesting shows only in the labels. Otherwise only the movie of holder is built in full, below one
// plain row for each movie that contains it.
void MovieOverview::FillOverviewTree(CFunMovieHolder* holder, CShapeParent* symbol, std::string& name,
                                     TreeHandle parent) {
    CFunMovie* movie = holder ? holder->GetMovie() : nullptr;
    if (!movie) return;
    if (DisplayAllClips()) {
        // A clip that holds itself (through any chain) is not walked again.
        if (m_nFillDepth >= kMaxHolderChain) return;
        // The recursion is cut by depth and not by the movies already seen, so a clip used in two
        // movies is listed for both. The count is raised for this level and lowered after the
        // loop, so nothing in between may return early.
        ++m_nFillDepth;
        if (OverviewIsPlainHolder(*holder)) BuildOverviewTree(holder, symbol, name, parent);
        // Each clip starts from the context this movie left; without the copy, a second clip would
        // be labelled as lying inside the first. With "in M" kept, clips A and B become "A (in M)"
        // and "B (in M)".
        const std::string kept = name;
        for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
            CShapeParent* p = movie->GetShapeParent(i);
            // A clip that is in the shape list but used by no key frame is left out, and so are
            // the clips inside it unless they are reached another way.
            if (!p || !OverviewIsClip(*p) || p->GetUseCount() <= 0 || !movie->AnyKeyFrameUses(p)) continue;
            name = kept;
            FillOverviewTree(p->GetHolder(), p, name, parent);
        }
        --m_nFillDepth;
        return;
    }
    TreeHandle at = parent;
    if (!holder->m_bRoot) {
        std::vector<CFunMovieHolder*> chain;
        // The size test lets the chain grow to one entry past kMaxHolderChain, and that extra
        // entry is how the check below tells a loop or too long a chain from one of the allowed
        // length.
        for (CFunMovieHolder* h = holder->GetParent(); h && chain.size() <= static_cast<size_t>(kMaxHolderChain);
             h = h->GetParent()) {
            chain.push_back(h);
            if (h->m_bRoot) break;
        }
        symbol = OverviewShapeOfHolder(holder);
        if (chain.empty() || !chain.back()->m_bRoot || chain.size() > static_cast<size_t>(kMaxHolderChain)) {
            // A chain that loops or never reaches the main movie: the edited movie alone.
            m_Shell.ShowMessage(kHolderChainBroken);
        } else {
            // The chain was gathered upwards, so it is walked from its end. Editing B inside A
            // inside the main movie gathers A, then main; the rows are main, A below it, and then
            // B's full branch below A.
            for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
                CFunMovieHolder* a = *it;
                const CShapeParent* shape = OverviewShapeOfHolder(a);
                const std::string label = shape ? shape->GetName() : std::string(kMainMovie);
                const TreeHandle row = m_Tree.InsertItemRow(m_Tree.AddItem<FunFileItem>(a, a->m_bRoot != 0), label, at);
                m_Tree.Expand(at, true);
                at = row;
            }
        }
    }
    BuildOverviewTree(holder, symbol, name, at);
    m_Tree.Expand(at, true);
}

void MovieOverview::Toggle(int& flag) {
    flag = flag ? 0 : 1;
    m_Shell.RebuildOverview();
}

bool MovieOverview::IsCommandEnabled(int id) const {
    if (id == cmd::ID_MOVIE_SIZE || id == cmd::ID_MOVIE_SPEED || id == cmd::ID_BACKGROUND_COLOUR_WINDOW) {
        const CFunMovie* movie = m_Shell.Doc().GetCurrentMovie();
        return !m_Shell.IsPlaying() && !m_Shell.IsSymbolState() && !m_Shell.IsBusy() && movie && movie->m_bMainMovie;
    }
    return true;
}

// Returns true when the id is one handled here, even if the command did nothing, for instance
// because no row was selected or the command is disabled. Only an id without a case returns false.
bool MovieOverview::OnCommand(int id) {
    switch (id) {
        case cmd::ID_OVERVIEW_PROPERTIES: {
            CMovieItem* item = m_Tree.GetFirstSelectedItem();
            if (item && !item->IsInClipboard() && item->OnProperties(m_Shell)) m_Shell.RebuildOverview();
            return true;
        }
        case cmd::ID_VIEW_ALL_ACTIONS:
            Toggle(m_Settings.m_bViewActions);
            return true;
        case cmd::ID_VIEW_ALL_SOUNDS:
            Toggle(m_Settings.m_bViewSounds);
            return true;
        case cmd::ID_DISPLAY_ALL_CLIPS:
            Toggle(m_Settings.m_bViewSprites);
            return true;
        case cmd::ID_OVERVIEW_HELP:
            m_Shell.OpenHelp(ctl::ID_HELP_OVERVIEW);
            return true;
        // Acts on the row that OpenContextMenu chose, where ID_OVERVIEW_PROPERTIES uses the
        // selection. The clipboard is tested again because m_pContext is set even when
        // OpenContextMenu gives no menu.
        case cmd::ID_POPUP_PROPERTIES:
            if (m_pContext && !m_pContext->IsInClipboard() && m_pContext->OnProperties(m_Shell))
                m_Shell.RebuildOverview();
            return true;
        case cmd::ID_POPUP_RENAME:
            if (m_pContext && !m_pContext->IsInClipboard()) m_pContext->OnRename(m_Shell);
            return true;
        case cmd::ID_MOVIE_SIZE:
        case cmd::ID_MOVIE_SPEED:
        case cmd::ID_BACKGROUND_COLOUR_WINDOW:
            if (IsCommandEnabled(id)) m_Shell.PostCommand(id);
            return true;
        case cmd::ID_CLEAR_SELECTION_MARKS:
            m_Tree.ClearSelectionMarks();
            return true;
        default:
            return false;
    }
}

std::vector<OverviewMenuItem> OverviewMenuItems(int menuId) {
    if (menuId == ctl::ID_OVERVIEW_MENU_DOCUMENT)
        return {{cmd::ID_MOVIE_SIZE, "Movie Width/Height..."},
                {cmd::ID_MOVIE_SPEED, "Movie Speed..."},
                {cmd::ID_BACKGROUND_COLOUR_WINDOW, "Background Color..."},
                {0, "Background Image..."},
                {0, "Loop Movie"},
                {0, "Loading Message..."},
                {0, "SWF File Statistics..."},
                {0, "Movie Dependencies..."},
                {0, "Quality of Shape Images..."},
                {0, "Wav Sound Compression..."},
                {0, "Advanced/Order for Loading Resources..."}};
    // Each row's menu names its properties item by what it opens; scenes only rename.
    switch (menuId) {
        case ctl::ID_OVERVIEW_MENU_MOVIE:
            return {{cmd::ID_POPUP_PROPERTIES, "List of Frames..."}};
        case ctl::ID_OVERVIEW_MENU_SCENE:
            return {{cmd::ID_POPUP_RENAME, "Rename..."}};
        case ctl::ID_OVERVIEW_MENU_FRAME:
            return {{cmd::ID_POPUP_PROPERTIES, "Actions and Sound..."}, {cmd::ID_POPUP_RENAME, "Rename..."}};
        case ctl::ID_OVERVIEW_MENU_FRAME_EVENTS:
            return {{cmd::ID_POPUP_PROPERTIES, "Actions and Sound..."}};
        case ctl::ID_OVERVIEW_MENU_SHAPES:
            return {{cmd::ID_POPUP_PROPERTIES, "List of Shapes..."}};
        case ctl::ID_OVERVIEW_MENU_ACTION_TEXT:
            return {{cmd::ID_POPUP_PROPERTIES, "Edit..."}};
        case ctl::ID_OVERVIEW_MENU_OTHER:
            return {{cmd::ID_POPUP_PROPERTIES, "Properties..."}};
        case ctl::ID_OVERVIEW_MENU_SHAPE:
            return {{cmd::ID_POPUP_PROPERTIES, "Properties..."}, {cmd::ID_POPUP_RENAME, "Rename..."}};
        default:
            return {};
    }
}

// The selected row wins over h, which counts only when nothing is selected. If the selected row
// has no object, as with a plain heading, there is no menu.
int MovieOverview::OpenContextMenu(TreeHandle h) {
    CMovieItem* item = m_Tree.GetFirstSelectedItem();
    if (!item && !m_Tree.GetFirstSelected()) item = m_Tree.CheckedItem(h);
    m_pContext = item;
    if (!item || item->IsInClipboard()) return 0;
    return item->ContextMenu();
}

void MovieOverview::OnMoved(int x, int y) {
    m_Settings.m_nXExplorerDlg = x;
    m_Settings.m_nYExplorerDlg = y - 24;
}

// ---- the synchroniser

void OverviewTreeSync::SetOverview(MovieOverview* overview) {
    m_pOverview = overview;
    SetTree(overview ? &overview->Tree() : nullptr);
}

void OverviewTreeSync::Rebuild(bool /*relabel*/) {
    if (!m_pOverview || m_Shell.IsMouseDragging()) return;
    ++m_nRebuilds;
    m_bBuilt = true;
    MovieTreeCtrl& tree = m_pOverview->Tree();
    if (!tree.ClearItems()) return;
    OverviewRootItem& root = tree.AddItem<OverviewRootItem>(m_OvShell.MainHolder());
    const TreeHandle rootRow = tree.InsertItemRow(root, m_OvShell.DocumentTitle(), 0);
    std::string context;
    CFunMovieHolder* holder = m_OvShell.MainHolder();
    // With all clips shown the walk starts at the main movie; otherwise it starts at the movie
    // being edited, and FillOverviewTree adds the movies above it. Without an edited movie the
    // main one is used.
    if (!m_pOverview->DisplayAllClips())
        if (CFunMovieHolder* edited = m_Shell.Doc().PeekCurrentMovieHolder()) holder = edited;
    m_pOverview->FillOverviewTree(holder, nullptr, context, rootRow);
    tree.Expand(rootRow, true);
}

void OverviewTreeSync::Empty() {
    if (m_pOverview) m_pOverview->Tree().ClearItems();
}

void OverviewTreeSync::Refresh() {
    if (m_pOverview) m_pOverview->Tree().ClearSelectionMarks();
}

namespace {

// The state is still one of the frame's shapes (members of groups included).
bool FrameHoldsState(const CKeyFrame& frame, const ShapeByFrame* state) {
    // Compares addresses and does not read through state, so a row whose shape has left the frame
    // is noticed. A null state matches nothing.
    std::function<bool(const ShapeByFrame&)> within = [&](const ShapeByFrame& s) {
        if (&s == state) return true;
        if (const ShapeMembers* m = s.Members())
            for (int i = 0; i < m->GetMemberCount(); ++i)
                if (const ShapeByFrame* x = m->GetMember(i); x && within(*x)) return true;
        return false;
    };
    for (int i = 0; i < frame.GetShapeCount(); ++i)
        if (const ShapeByFrame* s = frame.GetShape(i); s && within(*s)) return true;
    return false;
}

}  // namespace

// Acts on selecting, not on deselecting. A row of another movie switches the editor to that movie;
// a row of the edited one selects shapes or moves to a frame. Rows of kinds 2, 3, 8, 9, 10 and 13
// change nothing within the edited movie.
void OverviewTreeSync::OnSelChanged(TreeHandle item) {
    if (!m_pOverview) return;
    MovieTreeCtrl& tree = m_pOverview->Tree();
    const int rebuilds = m_nRebuilds;
    if (!tree.IsItemSelected(item)) return;
    CMovieItem* chosen = tree.CheckedItem(item);
    const int kind = chosen ? chosen->GetKind() : 0;
    MovieContext& doc = m_Shell.Doc();
    CFunMovie* movie = doc.GetCurrentMovie();

    // Every shape of the frame takes the selection of its overview row, a group's members before
    // the group; a state shown in more than one row is selected when one of them is.
    auto takeSelection = [&](CKeyFrame& frame) {
        std::unordered_map<const ShapeByFrame*, bool> shown;
        for (TreeHandle r : tree.AllRows())
            if (CMovieItem* o = tree.GetMovieItem(r); o && o->IsShape() && o->GetShape()) {
                bool& selected = shown[o->GetShape()];
                selected = selected || tree.IsItemSelected(r);
            }
        const RowMarkOf markOf = [&shown](const ShapeByFrame& s) {
            const auto it = shown.find(&s);
            // None is kept apart from Clear: it means that the tree has no row for the state, as
            // with a video on its own. For the frame's own shapes below, both count as not
            // selected.
            if (it == shown.end()) return RowMark::None;
            return it->second ? RowMark::Selected : RowMark::Clear;
        };
        for (int i = 0; i < frame.GetShapeCount(); ++i) {
            ShapeByFrame* s = frame.GetShape(i);
            if (!s) continue;
            TakeMembersSelection(frame, *s, markOf);
            TakeRowSelection(frame, *s, markOf(*s) == RowMark::Selected);
        }
    };

    // Selecting the document row while a clip is edited comes here too, since its owner is the
    // main holder, and so leads back to the main movie.
    if (chosen && chosen->GetOwner() && chosen->GetOwner()->GetMovie() != movie) {
        CFunMovie* other = chosen->GetOwner()->GetMovie();
        CKeyFrame* frame = chosen->GetKeyFrame();
        // A frame the other movie does not list, such as one from its paste clipboard, is dropped,
        // and the movie is then opened without a frame to go to.
        if (frame && other && other->FindKeyFrameIndex(frame) < 0) frame = nullptr;
        if (frame) frame->SetShapesExpanded(1);
        m_Shell.BeginPaneShapeSelection();
        if (kind == 1 && frame && FrameHoldsState(*frame, chosen->GetShape())) takeSelection(*frame);
        m_Shell.EditSymbol(chosen->GetOwner(), frame);
        return;
    }
    if (m_nRebuilds != rebuilds || !chosen || !movie) return;
    if (kind == 11 || kind == 12) return;

    CKeyFrame* frame = chosen->GetKeyFrame();
    const int index = frame ? movie->FindKeyFrameIndex(frame) : -1;
    if (kind == 1) {
        if (index < 0) return;
        // The item must name this row as its own and its state must still be in the frame;
        // otherwise the row is out of date and is reported instead of selected.
        if (chosen->GetHItem() != item || !FrameHoldsState(*frame, chosen->GetShape())) {
            ReportBadShape();
            return;
        }
        m_Shell.BeginPaneShapeSelection();
        frame->SetShapesExpanded(1);
        CKeyFrame* current = movie->GetKeyFrame(m_Shell.CurrentFrameIndex());
        if (frame != current) {
            if (current) takeSelection(*current);
            // Only the chosen frame is passed over, so the frame being left loses its selection
            // too and shapes stay selected in one frame.
            for (int i = 0; i < movie->GetKeyFrameCount(); ++i)
                if (CKeyFrame* other = movie->GetKeyFrame(i); other && other != frame) other->DeselectShapes(0);
            m_Shell.GoToKeyFrame(index, 0, 1, 0, 0, 0, 1);
        }
        // Comes after GoToKeyFrame, so the rows have the last word over whatever the move did to
        // this frame's selection.
        takeSelection(*frame);
        m_Shell.EndPaneShapeSelection();
        m_Shell.RefreshAfterFrameChange();
        return;
    }
    if (kind == 5 || kind == 6 || kind == 7 || kind == 4 || kind == 14) {
        if (chosen->GetHItem() != item) {
            ReportBadShape();
            return;
        }
        if (index < 0 || index == m_Shell.CurrentFrameIndex()) return;
        // In symbol state, frames 0 to 2 are reached by posting the command of that button state
        // and not through GoToKeyFrame; a higher index does nothing.
        if (m_Shell.IsSymbolState()) {
            if (index < 3) m_Shell.PostCommand(kCmdButtonStates[index]);
            return;
        }
        m_Shell.GoToKeyFrame(index, 0, 1, 1, 0, 0, 1);
        m_Shell.RefreshScore();
    }
}

}  // namespace glim::editor::structure
