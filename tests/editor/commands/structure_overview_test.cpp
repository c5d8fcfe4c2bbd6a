// The Movie Overview built from small documents: the movie, scene and frame rows, the view
// switches, open branches kept across rebuilds, the row objects the tree owns, navigation from a
// row, the holder chain of the movie being edited; and the Scenes dialog and panel.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "actions/action.h"
#include "base/host/scripted_host.h"
#include "base/settings/program_settings.h"
#include "editor/structure/movie_tree.h"
#include "editor/structure/scenes_panel.h"
#include "editor/structure/structure_panes.h"
#include "formats/fun/movie/movie_section.h"
#include "kinds/component/component.h"
#include "kinds/component/media_player.h"
#include "kinds/embedded/embedded.h"
#include "support/clip_shapes.h"
#include "support/structure_support.h"

namespace glim::test {
namespace {

using namespace glim::editor::structure;

// A test changes the shell's document, calls sync.Rebuild(true) and reads the rows back through
// the overview's tree. Commands sent to the overview change settings or post to the shell; they
// leave the rows as they are, so a test that wants to see their effect rebuilds afterwards.
struct OverviewFixture {
    OverviewFixture() {
        sync.SetOverview(&overview);
        syncs.Add(sync);
        overview.Tree().SetSyncList(&syncs);
    }
    // Each row's text, indented by its depth.
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        // Tree() is reached through a cast because Rows is const; the rows are just read here.
        const MovieTreeCtrl& t = const_cast<MovieOverview&>(overview).Tree();
        for (TreeHandle h : t.AllRows()) {
            std::string indent;
            // The climb ends at handle 0, which is what the root row has for a parent. Each
            // ancestor adds two spaces: "Scene 1" has the main movie and the document above it, so
            // it gets four.
            for (TreeHandle p = t.GetParent(h); p; p = t.GetParent(p)) indent += "  ";
            out.push_back(indent + t.GetItemText(h));
        }
        return out;
    }
    // Returns the nth row with exactly this text, counted from 0 in tree order, or 0 when there
    // are fewer. Find("push1", 1) is therefore the second row that reads "push1".
    TreeHandle Find(const std::string& text, int nth = 0) {
        // The text is compared first, so nth counts down on matching rows and other rows do not
        // use it up.
        for (TreeHandle h : overview.Tree().AllRows())
            if (overview.Tree().GetItemText(h) == text && nth-- == 0) return h;
        return 0;
    }
    bool Has(const std::string& text) { return Find(text) != 0; }

    // The order of the members matters: they are built from top to bottom, the guard on the host,
    // the overview on the shell and the settings, the synchroniser on the shell. Moving one above
    // what it is built on would hand it an object that does not exist yet.
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    StructureTestShell shell;
    app::ProgramSettings settings;
    MovieOverview overview{shell, settings};
    OverviewTreeSync sync{shell};
    PaneSyncList syncs;
};

// Two scenes, of two key frames and one. The numbering of the frames starts again in each scene,
// and a frame with a name shows the name in place of "Key frame 2".
TEST(StructureOverview, MainMovieWithScenesAndFrames) {
    OverviewFixture f;
    f.shell.AddScenes({2, 1});
    // The index runs from 0, so this is the second frame of the first scene.
    f.shell.movie->GetKeyFrame(1)->m_strName = "intro";
    f.sync.Rebuild(true);
    EXPECT_EQ(f.Rows(), (std::vector<std::string>{"doc.fun", "  Main movie", "    Scene 1", "      Key frame 1",
                                                  "      intro", "    Scene 2", "      Key frame 1"}));
    // After the first build the first scene is open and the second is closed, though both have
    // their frame rows in the tree.
    EXPECT_TRUE(f.overview.Tree().IsExpanded(f.Find("Scene 1")));
    EXPECT_FALSE(f.overview.Tree().IsExpanded(f.Find("Scene 2")));
    EXPECT_EQ(f.overview.Tree().GetItemImage(f.Find("Main movie")), kImageMainMovie);
    EXPECT_EQ(f.sync.RebuildCount(), 1);
}

// The switch works in two steps: the command stores the setting and asks the shell for a rebuild,
// which the test shell merely counts, and the rows appear with the next Rebuild the test makes
// itself.
TEST(StructureOverview, DisplayAllMovieClipsAddsTheClipsWithTheirPlace) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    CShapeSprite* clip = AddClipTo(f.shell.doc, *f.shell.movie, "mc1");
    PlaceClip(f.shell.doc, *f.shell.movie, 0, clip, 0, 0);
    // This clip belongs to the movie but is placed on no key frame, so there is no place its row
    // could name.
    AddClipTo(f.shell.doc, *f.shell.movie, "unused");
    f.sync.Rebuild(true);
    // The full text with the place is looked for, because a plain "mc1" could also be the row of
    // the shape in the frame.
    EXPECT_FALSE(f.Has("mc1 (in Main movie)"));

    EXPECT_TRUE(f.overview.OnCommand(editor::cmd::ID_DISPLAY_ALL_CLIPS));
    EXPECT_EQ(f.settings.m_bViewSprites, 1);
    EXPECT_EQ(f.shell.overviewRebuilds, 1);
    f.sync.Rebuild(true);
    const TreeHandle row = f.Find("mc1 (in Main movie)");
    ASSERT_NE(row, 0);
    // The clip rows hang directly below the document row, beside the main movie and not inside it.
    EXPECT_EQ(f.overview.Tree().GetParent(row), f.overview.Tree().GetRootRow());
    EXPECT_EQ(f.overview.Tree().GetItemImage(row), kImageClip);
    EXPECT_FALSE(f.Has("unused (in Main movie)"));
}

TEST(StructureOverview, AnEmbeddedSwfHasItsOwnRowAndAVideoNone) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    CFunMovie& movie = *f.shell.movie;
    // Each state is built from a raw pointer to its parent shape, so it has to be made before the
    // parent is moved into the movie; after the move the local pointer is null.
    auto swf = std::make_unique<CShapeSwf>("swf1a", "intro.swf", RectI{0, 0, 50, 40});
    auto flv = std::make_unique<CShapeFlv>("flv1a", "walk.flv", 64, 48);
    // The variables have the base type because AddShapeNoUndo is given the pointer variable
    // itself, not a temporary.
    std::unique_ptr<ShapeByFrame> swfState = std::make_unique<CSwfByFrame>(swf.get());
    std::unique_ptr<ShapeByFrame> flvState = std::make_unique<CFlvByFrame>(flv.get());
    movie.AddShapeParent(std::move(swf));
    movie.AddShapeParent(std::move(flv));
    // Both states go on the same key frame, so the missing video row below comes from its kind and
    // not from where it was placed.
    movie.GetKeyFrame(0)->AddShapeNoUndo(swfState, &f.shell.doc);
    movie.GetKeyFrame(0)->AddShapeNoUndo(flvState, &f.shell.doc);
    f.sync.Rebuild(true);
    const TreeHandle row = f.Find("swf1a");
    ASSERT_NE(row, 0);
    EXPECT_EQ(f.overview.Tree().GetItemImage(row), kImageSwf);
    EXPECT_FALSE(f.Has("flv1a"));
}

// Each kind of component has its own row picture; the slide show and the media player share one.
TEST(StructureOverview, ComponentsShowTheirKindsPicture) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    CFunMovie& movie = *f.shell.movie;
    // Both pointers are taken by value as base types, so a caller can move in a pointer to any
    // component kind. The movie gets the parent before the frame gets the state that refers to it.
    const auto add = [&](std::unique_ptr<CShapeParent> parent, std::unique_ptr<ShapeByFrame> state) {
        movie.AddShapeParent(std::move(parent));
        movie.GetKeyFrame(0)->AddShapeNoUndo(state, &f.shell.doc);
    };
    auto button = std::make_unique<CShapePushButton>("push1");
    // Built before the button is moved away, since it needs the parent's address; the slider and
    // the player follow the same order.
    auto buttonState = std::make_unique<CPushButtonByFrame>(button.get());
    add(std::move(button), std::move(buttonState));
    auto slider = std::make_unique<CShapeSlider>("slide1");
    auto sliderState = std::make_unique<CSliderByFrame>(slider.get());
    add(std::move(slider), std::move(sliderState));
    auto player = std::make_unique<CShapeMediaPlayer>("player1");
    auto playerState = std::make_unique<CMediaPlayerByFrame>(player.get());
    add(std::move(player), std::move(playerState));
    f.sync.Rebuild(true);
    const std::pair<const char*, int> rows[] = {{"push1", 15}, {"slide1", 20}, {"player1", 21}};
    for (auto [name, image] : rows) {
        const TreeHandle row = f.Find(name);
        // A missing row ends the test here, because handle 0 has no picture to compare.
        ASSERT_NE(row, 0) << name;
        EXPECT_EQ(f.overview.Tree().GetItemImage(row), image) << name;
    }
}

// Every component of the movie has its block row, and a component with a script the script's
// block with the script below it; both open the component's script and offer "Properties...".
TEST(StructureOverview, ComponentsHaveTheirBlockAndTheirScriptsBlock) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    CFunMovie& movie = *f.shell.movie;
    auto button = std::make_unique<CShapePushButton>("push1");
    // The movie takes over the component, so a raw pointer is kept to give it a script later and
    // to compare it with what the rows return.
    CShapePushButton* push = button.get();
    std::unique_ptr<ShapeByFrame> buttonState = std::make_unique<CPushButtonByFrame>(push);
    movie.AddShapeParent(std::move(button));
    movie.GetKeyFrame(0)->AddShapeNoUndo(buttonState, &f.shell.doc);
    auto slider = std::make_unique<CShapeSlider>("slide1");
    CShapeSlider* slide = slider.get();
    std::unique_ptr<ShapeByFrame> sliderState = std::make_unique<CSliderByFrame>(slide);
    movie.AddShapeParent(std::move(slider));
    movie.GetKeyFrame(0)->AddShapeNoUndo(sliderState, &f.shell.doc);
    std::unique_ptr<Action> script = MakeAction(ActionClass::ComponentActionScripting);
    script->SetText("trace(1);");
    // The push button alone gets a script; the slider stays without one and shows the block row
    // with nothing below it.
    push->AddAction(std::move(script));
    // Set directly and before the rebuild, so the tree is built with the switch already on and the
    // script's block is expected open.
    f.settings.m_bViewActions = 1;
    f.sync.Rebuild(true);

    MovieTreeCtrl& tree = f.overview.Tree();
    const TreeHandle main = f.Find("Main movie");
    // The second row of each name is the block; the first is the component's shape in the frame.
    const TreeHandle pushBlock = f.Find("push1", 1), slideBlock = f.Find("slide1", 1);
    ASSERT_NE(pushBlock, 0);
    ASSERT_NE(slideBlock, 0);
    EXPECT_EQ(tree.GetParent(pushBlock), main);
    EXPECT_EQ(tree.GetParent(slideBlock), main);
    EXPECT_TRUE(tree.GetChildren(slideBlock).empty()) << "no script, no script block";
    // Asserted, not just expected, because the next line takes the first child.
    ASSERT_EQ(tree.GetChildren(pushBlock).size(), 1u);
    const TreeHandle actions = tree.GetChildren(pushBlock)[0];
    EXPECT_EQ(tree.GetItemText(actions), kActionsLabel);
    EXPECT_TRUE(tree.IsExpanded(actions));
    ASSERT_EQ(tree.GetChildren(actions).size(), 1u);
    const CMovieItem* text = tree.GetMovieItem(tree.GetChildren(actions)[0]);
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->IsActionText());

    // One line for each row under test: block is true for a component's own block and false for
    // the block of its script. The script's block has another picture but leads to the same
    // component.
    struct Expected {
        TreeHandle row;
        bool block;
        int image;
        CShapeParent* component;
    };
    for (const Expected& e : {Expected{pushBlock, true, 13, push}, Expected{slideBlock, true, 13, slide},
                              Expected{actions, false, 11, push}}) {
        SCOPED_TRACE(tree.GetItemText(e.row));
        CMovieItem* item = tree.GetMovieItem(e.row);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->IsComponentBlock(), e.block);
        // A row is one of the two block kinds and never both, so this answer is the opposite of
        // the one before.
        EXPECT_EQ(item->IsComponentActionBlock(), !e.block);
        // The similar kinds must say no as well: a push button component's row is not taken for a
        // button's block, nor for the row of its shape in the frame.
        EXPECT_FALSE(item->IsShape() || item->IsButtonBlock() || item->IsButtonActionBlock());
        EXPECT_EQ(item->GetImage(), e.image);
        EXPECT_EQ(tree.GetItemImage(e.row), e.image);
        EXPECT_EQ(item->GetShapeParent(), e.component);
        // The menu with this number holds the single item "Properties...", as the table of menus
        // further down shows.
        EXPECT_EQ(f.overview.OpenContextMenu(e.row), 4426);
        // Emptied for each row, so the comparison below proves that this row posted the command
        // exactly once.
        f.shell.posted.clear();
        EXPECT_EQ(item->OnProperties(f.shell), 0);
        EXPECT_EQ(f.shell.posted, std::vector<int>{editor::cmd::ID_COMPONENT_ACTIONS});
    }
}

// Each key frame remembers whether its actions block is open. The switch opens them all without
// regard to that, and switching it off goes back to what the frames remember.
TEST(StructureOverview, ViewAllActionsOpensEveryActionsBlockAndOffLeavesTheRememberedOnes) {
    OverviewFixture f;
    f.shell.AddFrames(3);
    // Frames 0 and 2 get an action and frame 1 none, so the tree has two actions blocks.
    for (int i : {0, 2}) f.shell.movie->GetKeyFrame(i)->AddAction(std::make_unique<Action>(ActionClass::StopMovie));
    // The third frame remembers an open block, which is why the first build shows it open before
    // any switch is used.
    f.shell.movie->GetKeyFrame(2)->SetActionsExpanded(1);
    // One value for each actions block in tree order: the first stands for frame 0, the second for
    // frame 2.
    auto openBlocks = [&] {
        std::vector<bool> open;
        for (TreeHandle h : f.overview.Tree().AllRows())
            if (f.overview.Tree().GetItemText(h) == kActionsLabel) open.push_back(f.overview.Tree().IsExpanded(h));
        return open;
    };
    f.sync.Rebuild(true);
    EXPECT_EQ(openBlocks(), (std::vector<bool>{false, true}));
    // The command's result is not read; the test looks at the effect after the next rebuild.
    f.overview.OnCommand(editor::cmd::ID_VIEW_ALL_ACTIONS);
    f.sync.Rebuild(true);
    EXPECT_EQ(openBlocks(), (std::vector<bool>{true, true}));
    // The rebuild stored what was open; the first block is closed again before switching off.
    f.overview.Tree().Expand(f.Find(kActionsLabel), false);
    f.overview.OnCommand(editor::cmd::ID_VIEW_ALL_ACTIONS);
    // The rebuild takes over the open state of the rows before it builds them again. The first
    // block was just closed and the second is still open, so the result is false, true; left open,
    // the first would have been remembered as open too.
    f.sync.Rebuild(true);
    EXPECT_EQ(openBlocks(), (std::vector<bool>{false, true}));
}

// The open state travels from the tree row to the key frame's m_bShapesExpanded at the start of a
// rebuild and back to the new row at its end.
TEST(StructureOverview, ARebuildKeepsOpenBranchesOfFramesThatStillExist) {
    OverviewFixture f;
    f.shell.AddFrames(2);
    AddSquareTo(f.shell.doc, *f.shell.movie, 0, 0, 0, 5, 0);
    AddSquareTo(f.shell.doc, *f.shell.movie, 1, 0, 0, 5, 0);
    f.sync.Rebuild(true);
    // The second shapes block, the one of frame 1, is opened in the tree alone; the key frame
    // learns of it in the rebuild that follows.
    f.overview.Tree().Expand(f.Find(kShapesLabel, 1), true);
    f.sync.Rebuild(true);
    EXPECT_FALSE(f.overview.Tree().IsExpanded(f.Find(kShapesLabel, 0)));
    EXPECT_TRUE(f.overview.Tree().IsExpanded(f.Find(kShapesLabel, 1)));
    EXPECT_EQ(f.shell.movie->GetKeyFrame(1)->m_bShapesExpanded, 1);

    // A frame deleted since the last rebuild is neither read nor written.
    f.overview.Tree().Expand(f.Find(kShapesLabel, 0), true);
    // The removed frame is handed over to this pointer and stays alive, so its flag can still be
    // read after the rebuild.
    std::unique_ptr<CKeyFrame> gone = f.shell.movie->RemoveKeyFrame(f.shell.movie->GetKeyFrame(0));
    // Its row in the tree is open, so a rebuild that still wrote to the frame would turn this 0
    // into 1.
    gone->m_bShapesExpanded = 0;
    f.sync.Rebuild(true);
    EXPECT_EQ(gone->m_bShapesExpanded, 0);
}

TEST(StructureOverview, TheTreeOwnsItsRowObjectsAndDropsRowsWithThem) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    AddSquareTo(f.shell.doc, *f.shell.movie, 0, 0, 0, 5, 0);
    f.sync.Rebuild(true);
    // Taken before the second build: the same number afterwards shows that the objects of the
    // first build were dropped and not added to.
    const int objects = f.overview.Tree().ItemCount();
    EXPECT_EQ(objects, 5);  // document, movie, frame, shapes block, shape
    // A handle of the first build, kept on purpose beyond it. The overview's rebuild makes new
    // rows, so this handle must lead to nothing afterwards.
    const TreeHandle old = f.Find("sq0");
    f.sync.Rebuild(true);
    EXPECT_EQ(f.overview.Tree().ItemCount(), objects);
    // A row of an earlier build is no row any more: nothing reads its object.
    EXPECT_EQ(f.overview.Tree().GetItemObject(old), nullptr);
    EXPECT_EQ(f.overview.Tree().GetMovieItem(old), nullptr);
    // Clearing removes rows and row objects together, so there is no moment where a row is left
    // that points to a dropped object.
    EXPECT_TRUE(f.overview.Tree().ClearItems());
    EXPECT_EQ(f.overview.Tree().ItemCount(), 0);
    EXPECT_TRUE(f.overview.Tree().AllRows().empty());
    EXPECT_EQ(f.overview.Tree().GetFirstSelectedItem(), nullptr);
}

TEST(StructureOverview, SelectingRowsNavigates) {
    OverviewFixture f;
    f.shell.AddFrames(2);
    // The square lies on the second frame, so clicking its row has to change the frame as well as
    // select the shape.
    NSidedByFrame* square = AddSquareTo(f.shell.doc, *f.shell.movie, 1, 0, 0, 5, 0);
    f.sync.Rebuild(true);
    MovieTreeCtrl& tree = f.overview.Tree();
    // The 0 stands for no modifier key. The row text counts from 1 and the go-to from 0, so "Key
    // frame 2" leads to frame 1.
    tree.SelectByClick(f.Find("Key frame 2"), 0);
    EXPECT_EQ(f.shell.goTos, std::vector<int>{1});
    // Put back to the first frame, so that the click on the shape has to go to frame 1 again.
    f.shell.doc.m_nCurrentFrame = 0;
    f.sync.Rebuild(true);
    // Looked up anew, because the rebuild replaced the handles.
    tree.SelectByClick(f.Find("sq0"), 0);
    EXPECT_EQ(f.shell.goTos, (std::vector<int>{1, 1}));
    EXPECT_TRUE(square->IsSelected());
    // Selecting a shape also marks its frame's shapes block as open, so a later rebuild does not
    // hide the selected row.
    EXPECT_EQ(f.shell.movie->GetKeyFrame(1)->m_bShapesExpanded, 1);
    // The document row and the movie row go nowhere.
    tree.SelectByClick(f.Find("Main movie"), 0);
    // Still the two go-tos from before.
    EXPECT_EQ(f.shell.goTos.size(), 2u);
}

TEST(StructureOverview, PropertiesRenameAndMenusOfRows) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    AddSquareTo(f.shell.doc, *f.shell.movie, 0, 0, 0, 5, 0);
    f.shell.movie->GetKeyFrame(0)->m_strName = "start";
    f.sync.Rebuild(true);
    MovieTreeCtrl& tree = f.overview.Tree();
    EXPECT_EQ(f.overview.OpenContextMenu(f.Find("Main movie")), 4431);
    // The row objects answer differently: the movie row returns 1, while the shapes block returns
    // 0, as the component rows do.
    EXPECT_EQ(tree.GetMovieItem(f.Find("Main movie"))->OnProperties(f.shell), 1);
    EXPECT_EQ(tree.GetMovieItem(f.Find(kShapesLabel))->OnProperties(f.shell), 0);
    EXPECT_EQ(f.overview.OpenContextMenu(f.Find("doc.fun")), 4428);

    // Renaming a frame to its own text changes nothing.
    f.shell.renameTo = "start";
    // The test shell answers the rename prompt with renameTo. The prompt is shown even though the
    // answer equals the present name, which is why two titles are recorded below.
    tree.GetMovieItem(f.Find("start"))->OnRename(f.shell);
    EXPECT_FALSE(f.shell.doc.m_bModified);
    f.shell.renameTo = "begin";
    tree.GetMovieItem(f.Find("start"))->OnRename(f.shell);
    EXPECT_EQ(f.shell.movie->GetKeyFrame(0)->m_strName, "begin");
    EXPECT_TRUE(f.shell.doc.m_bModified);
    EXPECT_EQ(f.shell.renameTitles, (std::vector<std::string>{"Rename", "Rename"})) << "a frame's Rename";

    // The document row's movie commands wait while a clip is edited.
    EXPECT_TRUE(f.overview.IsCommandEnabled(cmd::ID_MOVIE_SIZE));
    // Clearing this flag makes the current movie count as a clip, which is enough to turn the
    // command off; no clip has to be opened.
    f.shell.movie->m_bMainMovie = 0;
    EXPECT_FALSE(f.overview.IsCommandEnabled(cmd::ID_MOVIE_SIZE));
    f.shell.movie->m_bMainMovie = 1;

    // The x position is stored as it comes, the y position 24 lower: 200 becomes 176.
    f.overview.OnMoved(300, 200);
    EXPECT_EQ(f.settings.m_nXExplorerDlg, 300);
    EXPECT_EQ(f.settings.m_nYExplorerDlg, 176);
}

// "Rename" of a shape row: an instance name must suit scripts and, once taken, is replaced in
// everything that named the old one; a plain shape keeps its spaces and loses line breaks.
TEST(StructureOverview, RenameOfAShapeRowFollowsTheInstanceNameRules) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    // The order of these three additions fixes the indexes used below: the clip is shape 0, "used"
    // is 1 and the square is 2.
    PlaceClip(f.shell.doc, *f.shell.movie, 0, AddClipTo(f.shell.doc, *f.shell.movie, "clip"), 0, 0);
    PlaceClip(f.shell.doc, *f.shell.movie, 0, AddClipTo(f.shell.doc, *f.shell.movie, "used"), 0, 0);
    AddSquareTo(f.shell.doc, *f.shell.movie, 0, 0, 0, 5, 0);
    f.sync.Rebuild(true);
    MovieTreeCtrl& tree = f.overview.Tree();
    // The cases run one after the other on the same document. The accepted rename of the clip
    // stands after the refused ones, because each of those expects the name "clip" to be still
    // there.
    struct Row {
        const char* row;
        const char* typed;
        const char* named;    // the shape's name after the rename
        const char* message;  // the message shown, none when renamed
    } rows[] = {
        {"clip", "my clip", "clip", kNameMalformed},
        {"clip", "2clip", "clip", kNameMalformed},
        {"clip", "used", "clip", kNameInUse},
        {"clip", "clip2", "clip2", nullptr},
        {"sq2", "big square\r\nleft", "big squareleft", nullptr},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.typed);
        f.shell.doc.m_Messages.clear();
        const TreeHandle h = f.Find(r.row);
        ASSERT_NE(h, 0);
        CMovieItem* item = tree.GetMovieItem(h);
        f.shell.renameTo = r.typed;
        item->OnRename(f.shell);
        // The first letter of the row text picks the shape: "sq2" is shape 2, "clip" is shape 0. A
        // new case with another row has to fit this.
        const CShapeParent* shape = f.shell.movie->GetShapeParent(r.row[0] == 's' ? 2 : 0);
        // For the square both characters of the line break are removed and nothing takes their
        // place, so "square" and "left" join up.
        EXPECT_EQ(shape->GetName(), r.named);
        if (r.message) {
            EXPECT_EQ(f.shell.doc.m_Messages, (std::vector<std::string>{r.message}));
        } else {
            EXPECT_TRUE(f.shell.doc.m_Messages.empty());
        }
    }
    EXPECT_EQ(f.shell.replaced, (std::vector<std::pair<std::string, std::string>>{{"clip", "clip2"}}))
        << "only an instance name is replaced in what named it";
    // One prompt for each case, the refused names included: a name is checked after the prompt has
    // been answered.
    EXPECT_EQ(f.shell.renameTitles, std::vector<std::string>(std::size(rows), "Rename"));
}

// Knows the instance names of the current movie.
struct OverviewNames : RenameHost {
    explicit OverviewNames(CFunMovie& m) : movie(m) {}
    bool IsInstanceNameUsed(const std::string& n) const override { return movie.IsInstanceNameUsed(n); }
    void ReplaceNameEverywhere(const std::string&, const std::string&) override {}
    CFunMovie& movie;
};

// An edit in the tree takes its rules from the kind of row: a clip needs a proper instance name
// that is still free, frames and scenes accept other texts, and grouping rows refuse to start an
// edit.
TEST(StructureOverview, LabelEditsRenameClipsFramesAndScenesOnly) {
    OverviewFixture f;
    f.shell.AddScenes({1});
    PlaceClip(f.shell.doc, *f.shell.movie, 0, AddClipTo(f.shell.doc, *f.shell.movie, "clip"), 0, 0);
    PlaceClip(f.shell.doc, *f.shell.movie, 0, AddClipTo(f.shell.doc, *f.shell.movie, "other"), 0, 0);
    f.sync.Rebuild(true);
    MovieTreeCtrl& tree = f.overview.Tree();
    OverviewNames names(*f.shell.movie);
    const TreeHandle clip = f.Find("clip");
    for (const char* bad : {"2clip", "my clip", "other"}) {
        // Started anew in each round, because a refused edit is over as well.
        ASSERT_TRUE(tree.BeginLabelEdit(clip));
        EXPECT_FALSE(tree.EndLabelEdit(clip, std::string(bad), names)) << bad;
    }
    // These messages arrive at the scripted host and not in the document's list. The last one
    // belongs to "other", which is taken; the first belongs to "2clip", which starts with a digit.
    EXPECT_EQ(f.host.Messages().back().text, kNameInUse);
    EXPECT_EQ(f.host.Messages().at(0).text, kNameMalformed);
    EXPECT_TRUE(tree.EndLabelEdit(clip, std::string("hero"), names));
    EXPECT_EQ(f.shell.movie->GetShapeParent(0)->GetName(), "hero");
    // The text "12" would be refused for a clip, but a key frame takes it.
    EXPECT_TRUE(tree.EndLabelEdit(f.Find("Key frame 1"), std::string("12"), names));
    EXPECT_EQ(f.shell.movie->GetKeyFrame(0)->m_strName, "12");
    EXPECT_TRUE(tree.EndLabelEdit(f.Find("Scene 1"), std::string("Intro"), names));
    EXPECT_EQ(f.shell.doc.GetScenes()->GetScene(0)->GetName(), "Intro");
    // Rows that only group others take no edit.
    EXPECT_FALSE(tree.BeginLabelEdit(f.Find(kShapesLabel)));
    EXPECT_FALSE(tree.BeginLabelEdit(f.Find("Main movie")));
}

TEST(StructureOverview, TheDocumentRowsMenuEnablesOnlyTheMovieSettingsTheWindowHandles) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    f.shell.movie->m_bMainMovie = 1;
    f.sync.Rebuild(true);
    const TreeHandle row = f.overview.Tree().GetRootRow();
    const int menu = f.overview.OpenContextMenu(row);
    ASSERT_EQ(menu, 4428);
    const std::vector<OverviewMenuItem> items = OverviewMenuItems(menu);
    ASSERT_EQ(items.size(), 11u);
    std::vector<std::string> enabled;
    // Entries with id 0 carry no command and are passed over.
    for (const OverviewMenuItem& item : items)
        if (item.id && f.overview.IsCommandEnabled(item.id)) enabled.push_back(item.text);
    EXPECT_EQ(enabled, (std::vector<std::string>{"Movie Width/Height...", "Movie Speed...", "Background Color..."}));
    // The second entry is the movie speed. The overview does not change the speed itself but posts
    // the command to the shell.
    f.overview.OnCommand(items[1].id);
    EXPECT_EQ(f.shell.posted, std::vector<int>{cmd::ID_MOVIE_SPEED});
    EXPECT_TRUE(OverviewMenuItems(0).empty());
}

// The movie settings of the document row's menu are for the main movie at rest: never while the
// movie plays, the window is busy, a symbol is being edited or a movie clip is the current movie.
TEST(StructureOverview, TheMovieSettingsItemsWaitForTheMainMovieAtRest) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    f.shell.movie->m_bMainMovie = 1;
    f.sync.Rebuild(true);
    const int menu = f.overview.OpenContextMenu(f.overview.Tree().GetRootRow());
    // The commands enabled at rest are collected first and not listed by name. The check for three
    // of them matters: with an empty list, every "none enabled" below would pass without testing
    // anything.
    std::vector<int> settings;
    for (const OverviewMenuItem& item : OverviewMenuItems(menu))
        if (item.id && f.overview.IsCommandEnabled(item.id)) settings.push_back(item.id);
    ASSERT_EQ(settings.size(), 3u);
    auto anyEnabled = [&] {
        for (int id : settings)
            if (f.overview.IsCommandEnabled(id)) return true;
        return false;
    };
    // The flags are given as pointers to members, so one loop can set each of them on the shell in
    // turn.
    const struct {
        const char* name;
        bool StructureTestShell::*flag;
    } cases[] = {{"playing", &StructureTestShell::playing},
                 {"busy", &StructureTestShell::busy},
                 {"symbol state", &StructureTestShell::symbolState}};
    for (const auto& c : cases) {
        // One flag at a time is raised and lowered again, so each condition is shown to be
        // sufficient alone.
        f.shell.*c.flag = true;
        EXPECT_FALSE(anyEnabled()) << c.name;
        f.shell.*c.flag = false;
    }
    // With the flags down the commands are back, so the refusals above came from the flags and
    // nothing else.
    EXPECT_TRUE(anyEnabled());
    // A movie clip being edited is the current movie.
    f.shell.movie->m_bMainMovie = 0;
    EXPECT_FALSE(anyEnabled());
    f.shell.movie->m_bMainMovie = 1;
    // A command the menu posts while disabled is not passed on.
    f.shell.playing = true;
    f.overview.OnCommand(settings[0]);
    EXPECT_TRUE(f.shell.posted.empty());
}

// The other rows' menus name the properties item by what it opens; only scenes, frames and
// shapes can be renamed from theirs.
TEST(StructureOverview, EachRowsMenuNamesWhatItsItemsOpen) {
    using Items = std::vector<std::pair<int, std::string>>;
    // The items are looked up by menu number alone, without a tree, and compared in order. Menus
    // 4432 and 4491 share the properties text, but just the first offers a rename.
    const struct {
        int menu;
        Items items;
    } menus[] = {
        {4431, {{cmd::ID_POPUP_PROPERTIES, "List of Frames..."}}},
        {4608, {{cmd::ID_POPUP_RENAME, "Rename..."}}},
        {4432, {{cmd::ID_POPUP_PROPERTIES, "Actions and Sound..."}, {cmd::ID_POPUP_RENAME, "Rename..."}}},
        {4491, {{cmd::ID_POPUP_PROPERTIES, "Actions and Sound..."}}},
        {4430, {{cmd::ID_POPUP_PROPERTIES, "List of Shapes..."}}},
        {4429, {{cmd::ID_POPUP_PROPERTIES, "Edit..."}}},
        {4426, {{cmd::ID_POPUP_PROPERTIES, "Properties..."}}},
        {4442, {{cmd::ID_POPUP_PROPERTIES, "Properties..."}, {cmd::ID_POPUP_RENAME, "Rename..."}}},
    };
    for (const auto& m : menus) {
        Items got;
        for (const OverviewMenuItem& item : OverviewMenuItems(m.menu)) got.emplace_back(item.id, item.text);
        EXPECT_EQ(got, m.items) << m.menu;
    }
}

TEST(StructureOverview, ARenameReachesTheNamesOfEveryMovieOfTheDocument) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    CShapeSprite* clip = AddClipTo(f.shell.doc, *f.shell.movie, "mc1");
    CFunMovie& nested = *clip->GetMovie();
    // The address is taken before the action moves into the key frame, which owns it from then on.
    const auto setText = [](CKeyFrame& kf, const std::string& variable) {
        std::unique_ptr<Action> a = MakeAction(ActionClass::SetDynamicText);
        a->SetVariableName(variable);
        Action* raw = a.get();
        kf.AddAction(std::move(a));
        return raw;
    };
    Action* top = setText(*f.shell.movie->GetKeyFrame(0), "score");
    // The clip's movie already has a first key frame, so none has to be added.
    Action* inside = setText(*nested.GetKeyFrame(0), "score");
    Action* other = setText(*nested.GetKeyFrame(0), "lives");
    // The clip's movie is the one being edited: it is renamed once.
    EXPECT_EQ(ReplaceNameInDocument(f.shell.movie, &nested, "score", "points"), 2);
    EXPECT_EQ(top->GetVariableName(), "points");
    EXPECT_EQ(inside->GetVariableName(), "points");
    EXPECT_EQ(other->GetVariableName(), "lives");
}

TEST(StructureOverview, InstanceNamesReadFromADocumentAreCheckedInEveryMovie) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    // This clip is placed on no key frame; the check covers the clips a movie owns, shown or not.
    CShapeSprite* outer = AddClipTo(f.shell.doc, *f.shell.movie, "my clip");
    AddClipTo(f.shell.doc, *outer->GetMovie(), "2inner");
    AddClipTo(f.shell.doc, *f.shell.movie, "fine_1");
    // A square has no instance name, so the spaces here are not reported.
    AddSquareTo(f.shell.doc, *f.shell.movie, 0, 0, 0, 5, 0)->GetShapeParent()->SetName("no names here");
    // The outer clip comes before the one inside it, and "fine_1" is missing because it follows
    // the rule.
    EXPECT_EQ(MalformedInstanceNames(&f.shell.holder), (std::vector<std::string>{"my clip", "2inner"}));
    CheckInstanceNamesRead(f.shell.doc, &f.shell.holder);
    ASSERT_EQ(f.shell.doc.m_Messages.size(), 1u);
    // One message names them all, each in quotes and separated by commas.
    EXPECT_EQ(f.shell.doc.m_Messages[0], std::string(kMalformedInstanceNames) + "\"my clip\", \"2inner\"");
}

TEST(StructureOverview, TheMovieBeingEditedHangsBelowItsChainOfHolders) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    CShapeSprite* outer = AddClipTo(f.shell.doc, *f.shell.movie, "outer");
    // Makes the outer clip the movie being edited before the inner clip is put into it.
    f.shell.doc.SetCurrentMovie(outer->GetHolder(), outer->GetMovie());
    CShapeSprite* inner = AddClipTo(f.shell.doc, *outer->GetMovie(), "inner");
    f.shell.doc.SetCurrentMovie(inner->GetHolder(), inner->GetMovie());
    f.sync.Rebuild(true);
    // Above the edited movie there is one row for each holder, and the key frames shown are those
    // of the innermost movie alone; the frames of the main movie and of the outer clip are left
    // out.
    EXPECT_EQ(f.Rows(),
              (std::vector<std::string>{"doc.fun", "  Main movie", "    outer", "      inner", "        Key frame 1"}));
    EXPECT_EQ(f.overview.Tree().GetItemImage(f.Find("Main movie")), kImageMainMovie);
    EXPECT_EQ(f.overview.Tree().GetItemImage(f.Find("outer")), kImageClip);

    // A chain that loops stops with a message and shows the movie alone.
    CFunMovieHolder* a = outer->GetHolder();
    CFunMovieHolder* b = inner->GetHolder();
    // The inner holder's parent is the outer one, so making the inner one the outer's parent
    // closes a circle that never reaches the main movie.
    a->SetParent(b);
    f.sync.Rebuild(true);
    ASSERT_FALSE(f.shell.doc.m_Messages.empty());
    EXPECT_EQ(f.shell.doc.m_Messages.back(), kHolderChainBroken);
    EXPECT_EQ(f.Rows(), (std::vector<std::string>{"doc.fun", "  inner", "    Key frame 1"}));
    // The loop is undone and the main movie made current again, so the document is whole when the
    // fixture is torn down.
    a->SetParent(&f.shell.holder);
    f.shell.doc.SetCurrentMovie(&f.shell.holder, f.shell.movie);
}

// Clips nested as deep as a document may hold them: the overview of every clip and the one of the
// deepest movie being edited are built.
TEST(StructureOverview, ClipsNestedAsDeepAsADocumentHoldsThem) {
    OverviewFixture f;
    f.shell.AddFrames(1);
    CFunMovie* movie = f.shell.movie;
    // Each round puts a clip into the movie of the one before, makes it the edited movie and goes
    // down into it, so the clips form a single chain.
    for (int i = 0; i < kMaxMovieNesting; ++i) {
        CShapeSprite* clip = AddClipTo(f.shell.doc, *movie, "mc" + std::to_string(i));
        // Placing is needed for the second half of the test, because the list of all clips leaves
        // out clips that are on no frame.
        PlaceClip(f.shell.doc, *movie, 0, clip, 0, 0);
        f.shell.doc.SetCurrentMovie(clip->GetHolder(), clip->GetMovie());
        movie = clip->GetMovie();
    }
    f.sync.Rebuild(true);
    EXPECT_TRUE(f.Has("mc1999"));

    EXPECT_TRUE(f.overview.OnCommand(editor::cmd::ID_DISPLAY_ALL_CLIPS));
    f.sync.Rebuild(true);
    // The place is named from the inside outwards: first the clip that holds it, then that clip's
    // own place.
    EXPECT_TRUE(f.Has("mc1 (in mc0 in Main movie)"));
    f.shell.doc.SetCurrentMovie(&f.shell.holder, f.shell.movie);
}

TEST(StructureScenes, PanelButtonsDialogAndPlace) {
    StructureTestShell shell;
    shell.AddScenes({1});
    SceneList& scenes = *shell.doc.GetScenes();
    // A single scene can move in neither direction.
    EXPECT_FALSE(IsSceneButtonEnabled(kSceneUp, scenes));
    EXPECT_FALSE(IsSceneButtonEnabled(kSceneDown, scenes));
    shell.AddScenes({1, 1});
    // With three scenes and the first one marked, moving up is still impossible while moving down
    // has become possible.
    scenes.GetScene(0)->m_bTreeSelected = 1;
    EXPECT_FALSE(IsSceneButtonEnabled(kSceneUp, scenes));
    EXPECT_TRUE(IsSceneButtonEnabled(kSceneDown, scenes));
    // Nothing has been cut or copied yet, so there is nothing to paste.
    EXPECT_FALSE(IsSceneButtonEnabled(kScenePaste, scenes));
    EXPECT_TRUE(IsSceneButtonEnabled(kSceneCut, scenes));

    ScenesDialogModel dialog(scenes, 0);
    EXPECT_EQ(dialog.Names().size(), 3u);
    EXPECT_EQ(dialog.InitialSelection(), 0);
    // Picking an entry both chooses it and finishes the dialog.
    dialog.Pick(1);
    EXPECT_TRUE(dialog.IsDone());
    EXPECT_EQ(dialog.Selected(), 1);
    // Index 7 lies beyond the three scenes, so nothing is preselected, which reads as -1.
    EXPECT_EQ(ScenesDialogModel(scenes, 7).InitialSelection(), -1);

    app::ProgramSettings settings;
    // The same rule as for the overview window: y is stored 24 lower, 200 as 176.
    StoreScenesPanelPlace(settings, 300, 200);
    EXPECT_EQ(settings.m_nXScenesDlg, 300);
    EXPECT_EQ(settings.m_nYScenesDlg, 176);
}

}  // namespace
}  // namespace glim::test
