// The structure panes' tree control and synchronisers on a plain tree: group selection rules,
// collapsing, clicks and keys, label edits with the naming rules, and the rebuilds of the List
// of Key Frames, the List of Scenes and the List of Shapes.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <tuple>
#include <vector>

#include "base/host/scripted_host.h"
#include "editor/structure/pane_sync.h"
#include "editor/structure/tree_paint.h"
#include "kinds/group/group.h"
#include "support/clip_shapes.h"
#include "support/structure_support.h"

namespace glim::test {
namespace {

using namespace glim::editor::structure;

// A tree: root, A (a1, a2, a3), B (b1); every row expanded, items plain.
struct PlainTree {
    PlainTree() {
        // The root row has no item, so the code under test has to cope with a null object there.
        root = tree.InsertRow("root", 0, nullptr);
        // All items are made before the rows, which are given raw pointers to them. Item 0 belongs
        // to A, 1 to 3 to its children, 4 to B and 5 to b1.
        for (int i = 0; i < 6; ++i) items.push_back(std::make_unique<CTreeItem>());
        a = tree.InsertRow("A", root, items[0].get());
        for (int i = 0; i < 3; ++i)
            as[i] = tree.InsertRow("a" + std::to_string(i + 1), a, items[static_cast<size_t>(i + 1)].get());
        b = tree.InsertRow("B", root, items[4].get());
        b1 = tree.InsertRow("b1", b, items[5].get());
        // Opened once the children are in. The rows have to be visible, because collapsing a
        // branch takes the selection from what it hides.
        for (TreeHandle h : {root, a, b}) tree.Expand(h, true);
    }
    // The selected rows in tree order, whatever the order of the clicks, each followed by a space;
    // the expected strings therefore end in one.
    std::string Selected() const {
        std::string out;
        for (TreeHandle h : tree.AllRows())
            if (tree.IsItemSelected(h)) out += tree.GetItemText(h) + " ";
        return out;
    }
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CTreeCtrlEx tree;
    std::vector<std::unique_ptr<CTreeItem>> items;
    TreeHandle root = 0, a = 0, b = 0, b1 = 0;
    TreeHandle as[3] = {};
};

TEST(StructureTreeItem, Defaults) {
    // A plain item with nothing behind it: it can be edited and is shown, every special state is
    // off, and its label is empty.
    CTreeItem item;
    EXPECT_TRUE(item.IsEditable());
    EXPECT_TRUE(item.IsShown());
    EXPECT_FALSE(item.IsLocked() || item.IsMasked() || item.IsMask() || item.HasInstanceName() || item.IsMaskShown());
    EXPECT_EQ(item.GetGroupDepth(), 0);
    std::string label;
    item.GetLabel(label);
    EXPECT_EQ(label, "");
}

TEST(StructureTreeItem, HiddenShapesAreGreyLockedOnesKeepTheirColourWithTheLock) {
    StructureTestShell shell;
    shell.AddFrames(1);
    NSidedByFrame* square = AddSquareTo(shell.doc, *shell.movie, 0, 0, 0, 10, 0);
    CTreeCtrlEx tree;
    const TreeHandle root = tree.InsertRow("Shapes", 0, nullptr);
    // The item reads the shape's state each time it is asked, so the cases below can change the
    // shape without building the row again.
    ShapeTreeItem item(*square);
    const TreeHandle row = tree.InsertRow("sq", root, &item);

    // A hidden shape and a locked one are both not editable, but they look different: the hidden
    // one is grey without an icon, the locked one keeps its colour and gets the lock.
    const struct {
        int enabled, locked;
        bool editable, grey, lock;
    } cases[] = {{1, 0, true, false, false}, {0, 0, false, true, false}, {1, 1, false, false, true}};
    // Unselected, so the List of Shapes shows the state icons alone.
    square->Deselect();
    for (const auto& c : cases) {
        square->GetShapeParent()->m_bEnabled = c.enabled;
        square->GetShapeParent()->m_bLocked = c.locked;
        EXPECT_EQ(item.IsEditable(), c.editable) << c.enabled << c.locked;
        EXPECT_EQ(IsLabelGrey(tree, row), c.grey) << c.enabled << c.locked;
        const auto icons = ShapeListMarks(tree, row, 100, 20, 16, 7, 11);
        // The shape is neither selected nor a mask, so the lock is the one icon that can appear
        // here.
        EXPECT_EQ(!icons.empty(), c.lock);
        if (c.lock) {
            // Without a selection mark, the first icon starts two to the right of the label's end
            // at 100.
            EXPECT_EQ(icons[0].x, 102);
        }
    }
}

TEST(StructureTreeItem, ListOfShapesMarksFollowTheLabelAndSkipTheCaretRow) {
    StructureTestShell shell;
    shell.AddFrames(1);
    NSidedByFrame* square = AddSquareTo(shell.doc, *shell.movie, 0, 0, 0, 10, 0);
    // The second square exists to take the caret, since the caret row shows no marks and would
    // hide what is tested on the first.
    NSidedByFrame* other = AddSquareTo(shell.doc, *shell.movie, 0, 20, 0, 10, 0);
    CTreeCtrlEx tree;
    const TreeHandle root = tree.InsertRow("Shapes", 0, nullptr);
    ShapeTreeItem item(*square), otherItem(*other);
    const TreeHandle row = tree.InsertRow("sq", root, &item);
    tree.InsertRow("other", root, &otherItem);
    tree.SelectItemKeep(tree.GetChildren(root)[1], false, true);  // the other row is the caret
    using Icon = TreeIcon;
    using Places = std::vector<std::tuple<Icon, int, int>>;
    // Label right 100, top 20, height 16; the mark 7 high, the icons 11.
    const struct {
        // Marks are centred in the row: the selection mark at 20 + (16 - 7) / 2 = 24, the icons at
        // 20 + (16 - 11) / 2 = 22, both rounded down. From left to right come selection, mask and
        // lock. The first icon stands at 102, and each sign before it moves it by 13, to 115 and
        // then 128.
        bool selected, mask, locked;
        Places places;
    } cases[] = {
        {false, false, false, {}},
        {true, false, false, {{Icon::Selected, 101, 24}}},
        {false, false, true, {{Icon::Lock, 102, 22}}},
        {true, false, true, {{Icon::Selected, 101, 24}, {Icon::Lock, 115, 22}}},
        {true, true, true, {{Icon::Selected, 101, 24}, {Icon::Mask, 115, 22}, {Icon::Lock, 128, 22}}},
        {false, true, false, {{Icon::Mask, 102, 22}}},
    };
    // All cases use the same shape, so each one sets all three states, also the ones that are off.
    for (const auto& c : cases) {
        if (c.selected)
            square->Select();
        else
            square->Deselect();
        square->GetShapeParent()->m_bLocked = c.locked ? 1 : 0;
        square->GetShapeParent()->SetMask(c.mask ? 1 : 0);
        Places got;
        for (const auto& m : ShapeListMarks(tree, row, 100, 20, 16, 7, 11)) got.emplace_back(m.icon, m.x, m.y);
        EXPECT_EQ(got, c.places) << c.selected << c.mask << c.locked;
    }
    // The caret row and the root show none.
    other->Select();
    // Selected and locked, this row would have two signs if it were not the caret.
    other->GetShapeParent()->m_bLocked = 1;
    EXPECT_TRUE(ShapeListMarks(tree, tree.GetChildren(root)[1], 100, 20, 16, 7, 11).empty());
    EXPECT_TRUE(ShapeListMarks(tree, root, 100, 20, 16, 7, 11).empty());
}

TEST(StructureTreeCtrl, SelectingEveryChildSelectsTheParentAndDeselectingAChildDeselectsIt) {
    PlainTree t;
    t.tree.SelectByClick(t.as[0], 0);
    t.tree.SelectByClick(t.as[1], kKeyControl);
    // Two of the three children are selected, which is not enough for the parent.
    EXPECT_FALSE(t.tree.IsItemSelected(t.a));
    t.tree.SelectByClick(t.as[2], kKeyControl);
    // The third child completes A without a click on A itself, and A comes first because the text
    // follows the tree.
    EXPECT_EQ(t.Selected(), "A a1 a2 a3 ");
    // Ctrl on a selected row takes it out; A is no longer complete and goes with it, while the
    // other two children stay.
    t.tree.SelectByClick(t.as[1], kKeyControl);
    EXPECT_EQ(t.Selected(), "a1 a3 ");
    // A row selects its children; the root row is never completed.
    t.tree.SelectByClick(t.b, 0);
    // A click without Ctrl drops the earlier selection, then takes B and its child.
    EXPECT_EQ(t.Selected(), "B b1 ");
}

TEST(StructureTreeCtrl, CollapsingDeselectsHiddenRowsSoCountsSeeOnlyVisibleOnes) {
    PlainTree t;
    t.tree.SelectByClick(t.as[0], 0);
    t.tree.SelectByClick(t.b1, kKeyControl);
    // The three are a1, b1 and B.
    EXPECT_EQ(t.tree.GetSelectedCount(), 3);  // b1 completes B
    t.tree.Expand(t.b, false);
    // B is still visible but loses its mark too, since its only child is no longer selected.
    EXPECT_EQ(t.Selected(), "a1 ");
    EXPECT_EQ(t.tree.GetSelectedCount(), 1);
    // Shift with no anchor ranges from the caret.
    t.tree.SelectByClick(t.as[1], 0);
    // Forgets the anchor but leaves the caret on a2, so the range to a3 has to start from the
    // caret.
    t.tree.ResetMouseState();
    t.tree.SelectByClick(t.as[2], kKeyShift);
    EXPECT_EQ(t.Selected(), "a2 a3 ");
}

TEST(StructureTreeCtrl, ClicksAndKeys) {
    PlainTree t;
    // Ctrl on the caret of a two-row selection deselects it and keeps the other.
    t.tree.SelectByClick(t.b1, 0);
    t.tree.SelectByClick(t.as[0], kKeyControl);
    // The second Ctrl click on a1, which is now the caret, is the one that takes it out again.
    t.tree.SelectByClick(t.as[0], kKeyControl);
    EXPECT_TRUE(t.tree.IsItemSelected(t.b1));
    EXPECT_FALSE(t.tree.IsItemSelected(t.as[0]));

    // A press on a selected row of a multiple selection and a drag keeps the selection ...
    t.tree.SelectByClick(t.as[0], kKeyControl);
    // The press is put off: until the mouse moves or the button comes up, it is open whether this
    // is a drag of the whole selection or a click on one row.
    EXPECT_EQ(t.tree.OnLButtonDown(t.b1, false, 0, 10, 10), CTreeCtrlEx::Press::Deferred);
    // One step beyond the drag distance, so the movement counts as a drag and the release changes
    // nothing.
    t.tree.OnMouseMove(10 + kDragDistance + 1, 10);
    t.tree.OnLButtonUp(0);
    EXPECT_TRUE(t.tree.IsItemSelected(t.as[0]) && t.tree.IsItemSelected(t.b1));
    // ... releasing without moving selects that row alone.
    t.tree.OnLButtonDown(t.b1, false, 0, 10, 10);
    // Without a movement, the release carries out the click that was put off, and a1 loses its
    // mark.
    t.tree.OnLButtonUp(0);
    EXPECT_EQ(t.Selected(), "B b1 ");

    // Shift+Up grows the selection.
    t.tree.SelectByClick(t.as[1], 0);
    // The first argument is true for Down, the second true for Shift; this is Shift+Up from a2 to
    // a1.
    t.tree.OnKeyUpDown(false, true);
    EXPECT_TRUE(t.tree.IsItemSelected(t.as[0]) && t.tree.IsItemSelected(t.as[1]));

    // Up or Down without Shift at the last row clears the marks and does not move; inside, moves.
    CTreeCtrlEx flat;
    // This tree borrows two items from the fixture. It is declared later and so is destroyed
    // first, while the items still exist.
    const TreeHandle top = flat.InsertRow("root", 0, nullptr);
    const TreeHandle x = flat.InsertRow("x", top, t.items[0].get());
    const TreeHandle y = flat.InsertRow("y", top, t.items[1].get());
    flat.Expand(top, true);
    flat.SelectByClick(y, 0);
    // Down on the last row has nowhere to go: the mark is cleared and the caret stays.
    flat.OnKeyUpDown(true, false);
    EXPECT_FALSE(flat.IsItemSelected(y));
    EXPECT_EQ(flat.GetCaret(), y);
    // Up from y moves the caret to x and selects it, although nothing was selected before.
    flat.OnKeyUpDown(false, false);
    EXPECT_EQ(flat.GetCaret(), x);
    EXPECT_TRUE(flat.IsItemSelected(x));
}

// A rename host that knows one used instance name.
struct Names : RenameHost {
    bool IsInstanceNameUsed(const std::string& n) const override { return n == "used"; }
    // Kept as "from>to", so a test can see that the replacement was asked for and with which
    // names.
    void ReplaceNameEverywhere(const std::string& from, const std::string& to) override { replaced = from + ">" + to; }
    std::string replaced;
};

TEST(StructureTreeCtrl, LabelEditsFollowTheNamingRules) {
    StructureTestShell shell;
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    shell.AddFrames(1);
    CShapeSprite* clip = AddClipTo(shell.doc, *shell.movie, "clip");
    CSpriteByFrame* placed = PlaceClip(shell.doc, *shell.movie, 0, clip, 0, 0);
    CTreeCtrlEx tree;
    const TreeHandle root = tree.InsertRow("Shapes", 0, nullptr);
    // The items stand for a clip and a key frame, two kinds with different rules for their names,
    // in one tree.
    ShapeTreeItem clipItem(*placed);
    KeyFrameTreeItem frameItem(*shell.movie->GetKeyFrame(0));
    const TreeHandle clipRow = tree.InsertRow("clip", root, &clipItem);
    const TreeHandle frameRow = tree.InsertRow("1", root, &frameItem);
    Names names;

    // A null message means that the name is accepted. That case stands last, because the refused
    // ones check that the clip is still called "clip".
    const struct {
        const char* text;
        const char* message;
    } cases[] = {{"2clip", kNameMalformed}, {"my clip", kNameMalformed}, {"used", kNameInUse}, {"a_b$2", nullptr}};
    for (const auto& c : cases) {
        // Counted before the edit, so exactly one new message can be asked for in each refused
        // case.
        const size_t before = host.Messages().size();
        ASSERT_TRUE(tree.BeginLabelEdit(clipRow));
        EXPECT_EQ(tree.EndLabelEdit(clipRow, std::string(c.text), names), c.message == nullptr) << c.text;
        // The edit is over whether the name was taken or not.
        EXPECT_FALSE(tree.IsEditingLabel());
        if (c.message) {
            ASSERT_EQ(host.Messages().size(), before + 1);
            EXPECT_EQ(host.Messages().back().text, c.message);
            EXPECT_EQ(clip->GetName(), "clip");
        }
    }
    // An accepted name has to arrive in three places: at the clip itself, in the text of its row
    // and, through the rename host, in whatever named the old one.
    EXPECT_EQ(clip->GetName(), "a_b$2");
    EXPECT_EQ(tree.GetItemText(clipRow), "a_b$2");
    EXPECT_EQ(names.replaced, "clip>a_b$2");

    // Key frames keep their own rule: a plain number is a name.
    EXPECT_TRUE(tree.EndLabelEdit(frameRow, std::string("12"), names));
    EXPECT_EQ(shell.movie->GetKeyFrame(0)->m_strName, "12");
    // The root row, an empty text and a cancelled edit change nothing.
    EXPECT_FALSE(tree.BeginLabelEdit(root));
    // An empty text and a cancelled edit are different inputs, an empty string and no string at
    // all, and both leave the frame's name alone.
    EXPECT_FALSE(tree.EndLabelEdit(frameRow, std::string(), names));
    EXPECT_FALSE(tree.EndLabelEdit(frameRow, std::nullopt, names));
    EXPECT_EQ(shell.movie->GetKeyFrame(0)->m_strName, "12");
}

TEST(StructureInstanceNames, TheRule) {
    // A name starts with a letter and goes on with letters, digits, underscores or dollar signs.
    for (const char* good : {"a", "Clip_1", "x$y", "Z9"}) EXPECT_TRUE(IsWellFormedInstanceName(good)) << good;
    // The empty name, a digit or underscore at the start, spaces and hyphens are refused. The last
    // two strings hold bytes outside ASCII, which are refused as well.
    for (const char* bad : {"", "1a", "_a", "a b", "a-b", "\xc3\xa9t\xc3\xa9", "a\xe3\x80\x80"})
        EXPECT_FALSE(IsWellFormedInstanceName(bad)) << bad;
}

// The panes' trees with their synchronisers.
struct PaneFixture {
    PaneFixture() {
        // Each synchroniser fills one tree. They all work on the same shell, so the three panes
        // show the same document.
        keyFrames.SetTree(&frameTree);
        scenes.SetTree(&sceneTree);
        shapes.SetTree(&shapeTree);
        // The casts give the three pointers one common type; a braced list of different pointer
        // types cannot be looped over.
        for (PaneTreeSync* s : {static_cast<PaneTreeSync*>(&keyFrames), static_cast<PaneTreeSync*>(&scenes),
                                static_cast<PaneTreeSync*>(&shapes)})
            syncs.Add(*s);
        frameTree.SetOwnerCommand(cmd::ID_VIEW_KEYFRAME_LIST);
        sceneTree.SetOwnerCommand(cmd::ID_VIEW_SCENE_LIST);
        shapeTree.SetOwnerCommand(cmd::ID_VIEW_SHAPE_LIST);
        // The trees share one list that holds all three synchronisers.
        for (CTreeCtrlEx* t : {&frameTree, &sceneTree, &shapeTree}) t->SetSyncList(&syncs);
    }
    // The indent tells just the root from the rest: a row deeper down gets the same two spaces, so
    // the members of a group read as if they stood beside it.
    std::vector<std::string> Labels(const CTreeCtrlEx& t) const {
        std::vector<std::string> out;
        for (TreeHandle h : t.AllRows()) out.push_back(std::string(t.GetParent(h) ? "  " : "") + t.GetItemText(h));
        return out;
    }
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    StructureTestShell shell;
    CTreeCtrlEx frameTree, sceneTree, shapeTree;
    KeyFramesTreeSync keyFrames{shell};
    ScenesTreeSync scenes{shell};
    ShapeListTreeSync shapes{shell};
    PaneSyncList syncs;
};

TEST(StructureKeyFrameList, AGroupReadsSceneOneWithMembersFromOne) {
    PaneFixture f;
    // A group is itself a key frame of the movie. It takes index 0, and the three frames added
    // after it are 1 to 3.
    auto group = std::make_unique<CFrameGroup>(0);
    group->CreateInitialState();
    CKeyFrame* g = group.get();
    f.shell.movie->AddKeyFrame(std::move(group));
    f.shell.AddFrames(3);
    // Frames 1 and 2 become members of the group; frame 3 stays outside.
    for (int i = 1; i <= 2; ++i) f.shell.movie->GetKeyFrame(i)->SetGroup(g);
    f.shell.movie->DeselectAllKeyFrames();
    f.keyFrames.Rebuild(true);
    // The root, the group, its two members and the single frame.
    ASSERT_EQ(f.frameTree.AllRows().size(), 5u);
    const std::vector<TreeHandle> rows = f.frameTree.AllRows();
    EXPECT_EQ(f.frameTree.GetItemText(rows[1]), "Scene 1");
    EXPECT_EQ(f.frameTree.GetItemText(rows[2]), "1");
    EXPECT_EQ(f.frameTree.GetParent(rows[2]), rows[1]);
    // The group takes no number of its own: its members read 1 and 2, and the frame after it goes
    // on with 3.
    EXPECT_EQ(f.frameTree.GetItemText(rows[3]), "2");
    EXPECT_EQ(f.frameTree.GetItemText(rows[4]), "3");
    EXPECT_EQ(f.frameTree.GetParent(rows[4]), rows[0]);

    // The group row selects its members and does not go anywhere; one plain frame goes once.
    f.frameTree.SelectByClick(rows[1], 0);
    EXPECT_TRUE(f.shell.movie->GetKeyFrame(1)->IsTreeSelected() && f.shell.movie->GetKeyFrame(2)->IsTreeSelected());
    EXPECT_TRUE(f.shell.goTos.empty());
    // Clicked twice on purpose: the second click on the row that is already selected must not
    // navigate again.
    f.frameTree.SelectByClick(rows[4], 0);
    f.frameTree.SelectByClick(rows[4], 0);
    // The 3 is the frame's index in the movie; it equals the row's text because the group takes up
    // index 0.
    EXPECT_EQ(f.shell.goTos, std::vector<int>{3});
}

TEST(StructureKeyFrameList, ARowThatNoLongerStandsForItsFrameStopsTheMirror) {
    PaneFixture f;
    f.shell.AddFrames(2);
    f.keyFrames.Rebuild(true);
    // Row 0 is the root, so this is the row of the second frame.
    const TreeHandle second = f.frameTree.AllRows()[2];
    // The document changes without a rebuild.
    std::unique_ptr<CKeyFrame> gone = f.shell.movie->RemoveKeyFrame(f.shell.movie->GetKeyFrame(0));
    // The movie has two frames again, so the count does not give the change away. At index 1,
    // however, there is now another frame than the one the row was made for.
    f.shell.AddFrames(1);
    f.frameTree.SelectByClick(second, 0);
    ASSERT_FALSE(f.shell.doc.m_Messages.empty());
    EXPECT_EQ(f.shell.doc.m_Messages.back(), kBadFramePointer);
    // The click is given up after the message, and no frame is visited on the strength of an
    // outdated row.
    EXPECT_TRUE(f.shell.goTos.empty());
}

TEST(StructureKeyFrameList, NoRebuildDuringADrag) {
    PaneFixture f;
    f.shell.AddFrames(2);
    f.shell.dragging = true;
    f.keyFrames.Rebuild(true);
    // The rebuild asked for during the drag was skipped and the tree is still empty; it would
    // otherwise lose rows that the drag is using.
    EXPECT_TRUE(f.frameTree.AllRows().empty());
    f.shell.dragging = false;
    f.keyFrames.Rebuild(true);
    // The root and the two frames.
    EXPECT_EQ(f.frameTree.AllRows().size(), 3u);
}

TEST(StructureSceneList, TwoScenesKeepTheCurrentOneAnotherSceneAloneSwitches) {
    PaneFixture f;
    f.shell.AddScenes({1, 2, 1});
    f.scenes.Rebuild(true);
    // The scenes alone are listed, without their four frames.
    EXPECT_EQ(f.Labels(f.sceneTree), (std::vector<std::string>{"Scenes", "  Scene 1", "  Scene 2", "  Scene 3"}));
    const std::vector<TreeHandle> rows = f.sceneTree.AllRows();
    // The rebuild marks the current scene, which is the first.
    EXPECT_TRUE(f.sceneTree.IsItemSelected(rows[1]));
    // Ctrl adds the second scene to the first. As long as more than one is selected, the current
    // scene stays.
    f.sceneTree.SelectByClick(rows[2], kKeyControl);
    EXPECT_EQ(f.shell.doc.GetScenes()->GetCurrentScene(), 0);
    f.sceneTree.SelectByClick(rows[3], 0);
    EXPECT_EQ(f.shell.doc.GetScenes()->GetCurrentScene(), 2);
    // One show for the two clicks: adding a scene to the selection showed nothing.
    EXPECT_EQ(f.shell.sceneShows, 1);
}

TEST(StructureShapeList, AGroupShowsItsTopmostMemberFirstAndRefreshMarksTheSelection) {
    PaneFixture f;
    f.shell.AddFrames(1);
    // Added first, the single square lies at the bottom of the frame, at index 0, and the group
    // above it at index 1.
    NSidedByFrame* single = AddSquareTo(f.shell.doc, *f.shell.movie, 0, 0, 0, 5, 0);
    auto groupParent = std::make_unique<CShapeGroupParent>("grp");
    auto group = std::make_unique<CShapeGroup>(groupParent.get());
    f.shell.movie->AddShapeParent(std::move(groupParent));
    // Members are added from the bottom up, so "top" has the highest index, 2.
    for (const char* name : {"bottom", "middle", "top"}) {
        auto p = std::make_unique<NSidedShape>(name, 1);
        // Made before the parent shape is moved into the movie, because it needs the parent's
        // address.
        auto s = std::make_unique<NSidedByFrame>(p.get(), 0, 1, 0, 1);
        f.shell.movie->AddShapeParent(std::move(p));
        group->AddMember(std::move(s));
    }
    std::unique_ptr<ShapeByFrame> state(std::move(group));
    f.shell.movie->GetKeyFrame(0)->AddShapeNoUndo(state, &f.shell.doc);
    f.shapes.Rebuild(true);
    // The list runs against the drawing order: the last shape added comes first, the group's row
    // stands above its members, and the members too are listed from the top down.
    EXPECT_EQ(f.Labels(f.shapeTree),
              (std::vector<std::string>{"Shapes", "  grp", "  top", "  middle", "  bottom", "  sq0"}));

    single->Select();
    // The selection was made in the document alone; Refresh carries it over to the rows without
    // building them again.
    f.shapes.Refresh();
    std::vector<std::string> marked;
    for (TreeHandle h : f.shapeTree.AllRows())
        if (f.shapeTree.IsItemSelected(h)) marked.push_back(f.shapeTree.GetItemText(h));
    EXPECT_EQ(marked, std::vector<std::string>{"sq0"});

    // Selecting the group's row selects the group and its members in the document.
    f.shapeTree.SelectByClick(f.shapeTree.AllRows()[1], 0);
    // Index 1 is the group, the second shape put on the frame.
    ShapeByFrame* g = f.shell.movie->GetKeyFrame(0)->GetShape(1);
    EXPECT_TRUE(g->IsSelected());
    EXPECT_TRUE(g->Members()->GetMember(2)->IsSelected());
    // The click replaces the selection in the document as well, so the square marked earlier is
    // released.
    EXPECT_FALSE(single->IsSelected());
}

// A group whose row went missing is reported, and the marking goes on into its members.
TEST(StructureShapeList, AGroupWithoutItsRowIsReportedAndItsMembersAreStillMarked) {
    PaneFixture f;
    f.shell.AddFrames(1);
    auto groupParent = std::make_unique<CShapeGroupParent>("grp");
    auto group = std::make_unique<CShapeGroup>(groupParent.get());
    f.shell.movie->AddShapeParent(std::move(groupParent));
    for (const char* name : {"bottom", "top"}) {
        auto p = std::make_unique<NSidedShape>(name, 1);
        auto s = std::make_unique<NSidedByFrame>(p.get(), 0, 1, 0, 1);
        f.shell.movie->AddShapeParent(std::move(p));
        group->AddMember(std::move(s));
    }
    // Kept because the unique pointer gives the group away below, while a member is still to be
    // selected through it.
    CShapeGroup* grp = group.get();
    std::unique_ptr<ShapeByFrame> state(std::move(group));
    f.shell.movie->GetKeyFrame(0)->AddShapeNoUndo(state, &f.shell.doc);
    f.shapes.Rebuild(true);
    ASSERT_EQ(f.Labels(f.shapeTree), (std::vector<std::string>{"Shapes", "  grp", "  top", "  bottom"}));
    // Makes the group's item forget its row while the row stays in the tree, which is the state a
    // missing row would leave.
    f.shapeTree.GetItemObject(f.shapeTree.AllRows()[1])->SetTreeItem(0);
    // Member 1 is "top"; the group itself is not selected.
    grp->Members()->GetMember(1)->Select();
    f.shell.doc.m_Messages.clear();
    f.shapes.Refresh();
    ASSERT_EQ(f.shell.doc.m_Messages.size(), 1u);
    EXPECT_EQ(f.shell.doc.m_Messages.front(), kGroupRowMissing);
    std::vector<std::string> marked;
    for (TreeHandle h : f.shapeTree.AllRows())
        if (f.shapeTree.IsItemSelected(h)) marked.push_back(f.shapeTree.GetItemText(h));
    // The members are marked through their own items, so the group's lost row does not keep "top"
    // from being found.
    EXPECT_EQ(marked, std::vector<std::string>{"top"});
}

// A row as the List of Shapes shows it: depth, text, image, bits, the state it stands for, and
// whether it is the caret and the anchor; rows whose item lost its way show as such.
std::vector<std::string> ShapeRows(const CTreeCtrlEx& tree) {
    std::vector<std::string> out;
    for (TreeHandle h : tree.AllRows()) {
        int depth = 0;
        for (TreeHandle p = tree.GetParent(h); p; p = tree.GetParent(p)) ++depth;
        const CTreeItem* item = tree.GetItemObject(h);
        std::ostringstream row;
        row << depth << ' ' << tree.GetItemText(h) << " img" << tree.GetItemImage(h)
            << (tree.IsItemSelected(h) ? " sel" : "") << (tree.IsExpanded(h) ? " open" : "")
            << (h == tree.GetCaret() ? " caret" : "") << (h == tree.GetAnchor() ? " anchor" : "");
        if (item) {
            // The address of the shape is part of the text. Two trees built over the same document
            // can be compared this way, and a row that stands for the wrong shape shows even if
            // its name is right.
            row << ' ' << item->Wrapped() << ' ' << item->GetName() << (item->IsGroup() ? " group" : "");
            // The item and its row must point to each other; a kept row whose item still has an
            // old handle shows up here.
            if (item->GetHItem() != h) row << " LOST";
        }
        out.push_back(row.str());
    }
    return out;
}

// A rebuild keeps the rows of the shapes still there; whatever changed, it shows exactly what a
// build from nothing shows, and clicks on the kept rows select the shapes they stand for.
TEST(StructureShapeList, ARebuildAfterEachEditShowsWhatAFreshBuildShows) {
    PaneFixture f;
    f.shell.AddFrames(2);
    CKeyFrame& kf = *f.shell.movie->GetKeyFrame(0);
    for (int i = 0; i < 5; ++i) AddSquareTo(f.shell.doc, *f.shell.movie, 0, 0, 0, 5, 0);  // sq0..sq4
    // The second frame has a single shape, so changing to it replaces almost the whole list.
    AddSquareTo(f.shell.doc, *f.shell.movie, 1, 0, 0, 5, 0);
    auto groupParent = std::make_unique<CShapeGroupParent>("grp");
    auto group = std::make_unique<CShapeGroup>(groupParent.get());
    // This pointer stays valid through the edits, because a group taken out of the frame is kept
    // in the list of removed shapes.
    CShapeGroup* grp = group.get();
    f.shell.movie->AddShapeParent(std::move(groupParent));
    for (const char* name : {"m0", "m1", "m2"}) {
        auto p = std::make_unique<NSidedShape>(name, 1);
        group->AddMember(std::make_unique<NSidedByFrame>(p.get(), 0, 1, 0, 1));
        f.shell.movie->AddShapeParent(std::move(p));
    }
    std::unique_ptr<ShapeByFrame> state(std::move(group));
    kf.AddShapeNoUndo(state, &f.shell.doc);
    // Looks among the shapes of the first frame and then among the group's members, which are
    // found even while the group itself is out of the frame. An unknown name fails the test.
    auto named = [&](const std::string& name) -> ShapeByFrame* {
        for (int i = 0; i < kf.GetShapeCount(); ++i) {
            ShapeByFrame* s = kf.GetShape(i);
            if (s->GetShapeParent()->GetName() == name) return s;
        }
        for (int i = 0; i < grp->GetMemberCount(); ++i)
            if (grp->GetMember(i)->GetShapeParent()->GetName() == name) return grp->GetMember(i);
        ADD_FAILURE() << name;
        return nullptr;
    };
    // Keeps what was taken out alive, so that later edits can put the same shapes back by their
    // position in this list.
    std::vector<std::unique_ptr<ShapeByFrame>> removed;
    // Tries the frame first. RemoveShape returns nothing for a shape the frame does not hold
    // directly, and then the group is asked to give up its member.
    auto take = [&](const std::string& name) {
        ShapeByFrame* s = named(name);
        auto out = kf.RemoveShape(s);
        return out ? std::move(out) : grp->RemoveMember(s);
    };
    // The lambda returns nothing, which ASSERT_EQ needs, and a result other than 1 means that the
    // shape was not inserted.
    auto put = [&](std::unique_ptr<ShapeByFrame> s, int index) { ASSERT_EQ(kf.InsertShapeAt(s, index), 1); };

    // The edits build on each other, so their order counts. "delete the middle" stores the renamed
    // square as removed[0], the next edit stores the group as removed[1] and sq0 as removed[2],
    // and the two insertions after that rely on these positions.
    const struct {
        const char* edit;
        std::function<void()> apply;
    } edits[] = {
        {"nothing", [] {}},
        {"rename", [&] { named("sq2")->GetShapeParent()->SetName("renamed"); }},
        {"select", [&] { named("sq1")->Select(), named("sq3")->Select(), named("m1")->Select(); }},
        {"deselect a member", [&] { named("m1")->Deselect(); }},
        {"delete the middle", [&] { removed.push_back(take("renamed")); }},
        {"delete the top and the bottom", [&] { removed.push_back(take("grp")), removed.push_back(take("sq0")); }},
        {"insert in the middle", [&] { put(std::move(removed[0]), 2); }},
        {"insert at the top", [&] { put(std::move(removed[1]), kf.GetShapeCount()); }},
        {"reorder", [&] { put(take("sq4"), 0), put(take("sq1"), kf.GetShapeCount()); }},
        {"reorder members", [&] { grp->InsertMember(take("m0"), grp->GetMemberCount()); }},
        {"delete a member and rename one",
         [&] {
             removed.push_back(take("m2"));
             named("m1")->GetShapeParent()->SetName("m1b");
             named("m0")->Select();
         }},
        {"another key frame", [&] { f.shell.doc.m_nCurrentFrame = 1; }},
        {"back", [&] { f.shell.doc.m_nCurrentFrame = 0; }},
        {"delete every shape",
         [&] {
             while (kf.GetShapeCount() > 0) removed.push_back(kf.RemoveShape(kf.GetShape(0)));
         }},
        {"insert them again",
         [&] {
             // The first two entries were moved out by the earlier insertions and are null, so
             // they are passed over. The rest go in at index 0 one by one, which puts the first of
             // them, sq0, on top; m2, once a member of the group, now lies directly on the frame.
             for (auto& s : removed)
                 if (s) put(std::move(s), 0);
         }},
    };
    // The first build, so that the edits meet a tree that already has rows to keep.
    f.shapes.Rebuild(true);
    for (const auto& e : edits) {
        SCOPED_TRACE(e.edit);
        e.apply();
        f.shapes.Rebuild(true);
        // A second tree with its own synchroniser on the same shell has no rows to keep and shows
        // what the list should look like.
        CTreeCtrlEx fresh;
        ShapeListTreeSync freshSync(f.shell);
        freshSync.SetTree(&fresh);
        freshSync.Rebuild(true);
        // Ends the test at the first difference, as the later edits start from the state this one
        // left.
        ASSERT_EQ(ShapeRows(f.shapeTree), ShapeRows(fresh));
    }
    // Makes sure that the last edit really filled the list again; two empty lists would have
    // compared equal.
    EXPECT_GT(f.shapeTree.AllRows().size(), 3u);

    // The kept rows still select their shapes, and a shape dropped from the list is no longer
    // looked for.
    const std::vector<TreeHandle> rows = f.shapeTree.AllRows();
    f.shapeTree.SelectByClick(rows[1], 0);
    // The first row below the root stands for the topmost shape, which has the highest index.
    ShapeByFrame* top = kf.GetShape(kf.GetShapeCount() - 1);
    EXPECT_TRUE(top->IsSelected());
    // The message is read just when the check fails, and then the list has at least one entry.
    EXPECT_TRUE(f.shell.doc.m_Messages.empty()) << f.shell.doc.m_Messages.front();
}

// A rename keeps every row: the one renamed gets its new text, no other row is made again.
TEST(StructureShapeList, ARenameKeepsTheRowsOfTheShapes) {
    PaneFixture f;
    f.shell.AddFrames(1);
    NSidedByFrame* a = AddSquareTo(f.shell.doc, *f.shell.movie, 0, 0, 0, 5, 0);
    AddSquareTo(f.shell.doc, *f.shell.movie, 0, 0, 0, 5, 0);
    f.shapes.Rebuild(true);
    // The handles themselves are kept, since a row made again would have the same text but another
    // handle.
    const std::vector<TreeHandle> before = f.shapeTree.AllRows();
    a->GetShapeParent()->SetName("renamed");
    f.shapes.Rebuild(true);
    // Equal handles in the same order: this list updates its rows in place, unlike the overview,
    // which replaces them at each rebuild.
    EXPECT_EQ(f.shapeTree.AllRows(), before);
    // The renamed square was added first, so it stays at the bottom of the list below sq1.
    EXPECT_EQ(f.Labels(f.shapeTree), (std::vector<std::string>{"Shapes", "  sq1", "  renamed"}));
}

}  // namespace
}  // namespace glim::test
