// The List of Shapes and the List of Key Frames without a window: the current key frame's shapes
// (the current scene's key frames) as a tree whose clicks select shapes (go to a key frame), the
// buttons that run the window's commands, and the panes' part in previews and layout changes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/host/host.h"
#include "document/fun_doc.h"
#include "editor/bars/nav_readouts.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/movie_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/controller/tool_fixture.h"
#include "editor/dialogs/tween_settings.h"
#include "editor/score/score_pages.h"
#include "editor/structure/movie_tree.h"
#include "editor/structure/pane_sync.h"
#include "editor/structure/structure_panes.h"
#include "editor/structure/tree_ctrl.h"
#include "editor/table/command_ids.h"
#include "kinds/group/grouping.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/shape/shape_members.h"
#include "support/fake_dialogs.h"

namespace glim::test {
namespace {

namespace cmd = editor::cmd;
namespace es = editor::structure;

class ShapeListPaneTest : public ToolStageTest {
protected:
    // Squares "s0" (bottom) and "s1" in two key frames, nothing selected, the pane open.
    void SetUp() override {
        ToolStageTest::SetUp();
        MakeStage(2, {{20, 20, 40}, {120, 20, 40}});
        SelectOnly(0, {});
        SelectOnly(1, {});
        controller.Selection().UpdateSelectionFlags();
        panes.ShapeList().Open();
    }
    void TearDown() override {
        panes.ShapeList().Close();
        ToolStageTest::TearDown();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> out;
        for (es::TreeHandle h : panes.ShapeList().Tree()->AllRows())
            out.push_back(panes.ShapeList().Tree()->GetItemText(h));
        return out;
    }
    void ClickRow(const std::string& label) {
        es::CTreeCtrlEx& tree = *panes.ShapeList().Tree();
        for (es::TreeHandle h : tree.AllRows())
            if (tree.GetItemText(h) == label) {
                tree.OnLButtonDown(h, true, 0, 0, 0);
                tree.OnLButtonUp(0);
                return;
            }
        ADD_FAILURE() << label;
    }

    es::StructurePanes panes{controller};
};

TEST_F(ShapeListPaneTest, ListsTheTopmostShapeFirstAndAClickSelectsItsShape) {
    ASSERT_TRUE(panes.IsShapeListOpen());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Shapes", "s1", "s0"}));
    ClickRow("s0");
    EXPECT_TRUE(ShapeAt(0, 0)->IsSelected());
    EXPECT_FALSE(ShapeAt(0, 1)->IsSelected());
    EXPECT_FALSE(ShapeAt(1, 0)->IsSelected()) << "only in the current key frame";
    EXPECT_TRUE(panes.ShapeList().Tree()->IsItemSelected(panes.ShapeList().Tree()->AllRows()[2]));

    // Another key frame's selection shows once the panes are refreshed.
    SelectOnly(1, {1});
    controller.GoToKeyFrame(1);
    panes.RefreshAll();
    EXPECT_TRUE(panes.ShapeList().Tree()->IsItemSelected(panes.ShapeList().Tree()->AllRows()[1]));
    EXPECT_FALSE(panes.ShapeList().Tree()->IsItemSelected(panes.ShapeList().Tree()->AllRows()[2]));

    // An empty key frame shows the root alone.
    while (KeyFrame(1).GetShapeCount() > 0) KeyFrame(1).RemoveShape(KeyFrame(1).GetShape(0));
    panes.RefreshAll();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Shapes"}));
}

// A group's members have rows of their own: a click on one selects that member alone.
TEST_F(ShapeListPaneTest, AClickOnAMembersRowSelectsThatMember) {
    SelectOnly(0, {0, 1});
    CShapeGroupParent* group = GroupSelectedShapes(*doc->GetCurrentMovie(), KeyFrame(0), *doc);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(KeyFrame(0).GetShapeCount(), 1);
    ShapeByFrame* g = ShapeAt(0, 0);
    const ShapeMembers* members = g->Members();
    ASSERT_NE(members, nullptr);
    ASSERT_EQ(members->GetMemberCount(), 2);
    ShapeByFrame* s0 = members->GetMember(0);
    ShapeByFrame* s1 = members->GetMember(1);
    for (ShapeByFrame* s : {g, s0, s1}) s->SetSelected(0);
    panes.RefreshAll();
    ClickRow("s0");
    EXPECT_TRUE(s0->IsSelected());
    EXPECT_FALSE(s1->IsSelected());
    EXPECT_FALSE(g->IsSelected()) << "the group's own row is not selected";

    // The group's row takes its members with it.
    ClickRow(panes.ShapeList().Tree()->GetItemText(panes.ShapeList().Tree()->AllRows()[1]));
    EXPECT_TRUE(g->IsSelected());
    EXPECT_TRUE(s0->IsSelected());
    EXPECT_TRUE(s1->IsSelected());
}

// A shape the rows were not rebuilt for: a click reports it and says that the changes cannot be
// saved, as a failed save does, and leaves that shape's selection alone.
TEST_F(ShapeListPaneTest, AShapeWithoutARowIsReportedWithTheChangesNotSavedNotice) {
    auto p = std::make_unique<NSidedShape>("late", 1);
    NSidedShape* late = p.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(p));
    AddSelectedSquare(*doc, 0, late, 200, 200, 20);
    ShapeByFrame* added = ShapeAt(0, 2);
    ASSERT_EQ(added->GetShapeParent(), late);
    m_host.ClearRecords();
    ClickRow("s0");
    const std::vector<std::string> texts = MessageTexts();
    EXPECT_EQ(texts, (std::vector<std::string>{es::kBadShapePointer, docmsg::ChangesNotSavedMessage()}));
    EXPECT_TRUE(added->IsSelected()) << "the shape without a row keeps its selection";
    EXPECT_TRUE(ShapeAt(0, 0)->IsSelected());
}

TEST_F(ShapeListPaneTest, ButtonsFollowTheirCommandsAndRunThem) {
    // Nothing selected: the selection's commands are off, "lock all" is not.
    for (int id : {cmd::ID_CUT_SHAPES, cmd::ID_COPY_SHAPES, cmd::ID_DELETE_SHAPES})
        EXPECT_FALSE(panes.ShapeList().IsButtonEnabled(id)) << id;
    EXPECT_TRUE(panes.ShapeList().IsButtonEnabled(cmd::ID_LOCK_ALL_SHAPES));

    ClickRow("s1");
    ASSERT_TRUE(panes.ShapeList().IsButtonEnabled(cmd::ID_DELETE_SHAPES));
    panes.ShapeList().RunButton(cmd::ID_DELETE_SHAPES);
    EXPECT_EQ(KeyFrame(0).GetShapeCount(), 1);
    EXPECT_TRUE(panes.TakeRefreshRequest()) << "the panes show what the button changed";
    panes.RefreshAll();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Shapes", "s0"}));

    // While the movie plays the list neither opens nor runs anything.
    panes.ShapeList().Close();
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(panes.ShapeList().CanOpen());
    panes.ShapeList().Open();
    EXPECT_FALSE(panes.IsShapeListOpen());
    controller.Preview().m_bPlaying = 0;
}

// "Hide Shape List" only closes the open list (List of Shapes itself would open it again), and
// the Movie Overview's close command closes the overview; neither acts on a closed window.
TEST_F(ShapeListPaneTest, HideShapeListAndTheOverviewsCloseCommandOnlyClose) {
    ASSERT_TRUE(controller.IsCommandEnabled(editor::cmd::ID_HIDE_SHAPE_LIST));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_HIDE_SHAPE_LIST));
    EXPECT_FALSE(panes.IsShapeListOpen());
    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_HIDE_SHAPE_LIST));
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_HIDE_SHAPE_LIST));
    EXPECT_FALSE(panes.IsShapeListOpen());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_SHAPE_LIST));
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_HIDE_SHAPE_LIST));
    EXPECT_TRUE(panes.IsShapeListOpen());
    controller.Preview().m_bPlaying = 0;

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_MOVIE_OVERVIEW));
    ASSERT_TRUE(panes.IsOverviewOpen());
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_CLOSE_OVERVIEW));
    EXPECT_FALSE(panes.IsOverviewOpen());
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_CLOSE_OVERVIEW));
}

TEST_F(ShapeListPaneTest, ADoubleClickShowsTheClickedShapesProperties) {
    ClickRow("s0");
    panes.RefreshAll();
    EXPECT_TRUE(ShapeAt(0, 0)->IsSelected()) << "a rebuild keeps the selection";
    panes.ShapeList().OnDoubleClick();
    EXPECT_TRUE(controller.Panes().IsPaneOpen(editor::PaneWindow::PropertiesPanel));
    EXPECT_TRUE(ShapeAt(0, 0)->IsSelected()) << "the click was handled before the panel opened";
}

// Four key frames known by their tween counts, the List of Key Frames closed.
class KeyFrameListPaneTest : public ToolStageTest {
protected:
    void SetUp() override {
        ToolStageTest::SetUp();
        MakeStage(4, {{20, 20, 40}});
        for (int k = 0; k < 4; ++k) KeyFrame(k).m_nTweens = k;
    }
    es::FrameTreeCtrl& Tree() { return *panes.KeyFrameList().Tree(); }
    std::vector<std::string> Labels() {
        std::vector<std::string> out;
        for (es::TreeHandle h : Tree().AllRows()) out.push_back(Tree().GetItemText(h));
        return out;
    }
    // The label of the row the marker stands beside.
    std::string Marked() {
        const es::TreeHandle h = Tree().MarkerRow();
        return h ? Tree().GetItemText(h) : std::string();
    }
    void ClickRow(const std::string& label) {
        for (es::TreeHandle h : Tree().AllRows())
            if (Tree().GetItemText(h) == label) {
                Tree().OnLButtonDown(h, true, 0, 0, 0);
                Tree().OnLButtonUp(0);
                return;
            }
        ADD_FAILURE() << label;
    }
    // A second scene holding the last two key frames.
    void SplitScenes() {
        SceneList& scenes = *doc->GetScenes();
        scenes.GetScene(0)->SetFrameCount(2);
        auto second = std::make_unique<CScene>("Scene 2");
        second->SetFrameCount(2);
        scenes.AddScene(std::move(second));
    }

    es::StructurePanes panes{controller};
};

TEST_F(KeyFrameListPaneTest, ListsTheKeyFramesMarksTheCurrentOneAndFollowsTheDocument) {
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_VIEW_KEYFRAME_LIST));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    ASSERT_TRUE(panes.IsKeyFrameListOpen());
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_VIEW_KEYFRAME_LIST));
    EXPECT_EQ(app.m_bShowFrames, 1);
    EXPECT_FALSE(panes.KeyFrameList().ShowsScenes());
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Key frames", "1", "2", "3", "4"}));
    EXPECT_EQ(Marked(), "1");
    controller.GoToKeyFrame(2);
    EXPECT_EQ(Marked(), "3") << "the marker follows the current frame without a rebuild";

    // A click on a row goes to that key frame.
    ClickRow("2");
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
    EXPECT_EQ(Marked(), "2");

    // A frame added from the pop-up menu shows once the panes are refreshed, marked as current;
    // Undo takes it out of the list again.
    ASSERT_TRUE(panes.KeyFrameList().IsButtonEnabled(33056));
    panes.KeyFrameList().RunButton(33056);
    ASSERT_EQ(doc->GetKeyFrameCount(), 5);
    EXPECT_TRUE(panes.TakeRefreshRequest());
    panes.RefreshAll();
    EXPECT_EQ(Labels().size(), 6u);
    EXPECT_EQ(Marked(), "3");
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EDIT_UNDO));
    panes.RefreshAll();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Key frames", "1", "2", "3", "4"}));

    // 548 (the close box) and 4145 again close it; nothing opens while a preview plays.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_CLOSE_KEY_FRAME_LIST));
    EXPECT_FALSE(panes.IsKeyFrameListOpen());
    EXPECT_EQ(app.m_bShowFrames, 0);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    EXPECT_FALSE(panes.IsKeyFrameListOpen());
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_VIEW_KEYFRAME_LIST));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    EXPECT_FALSE(panes.IsKeyFrameListOpen());
    controller.Preview().m_bPlaying = 0;
}

// Going to a key frame of another scene makes that scene current: the navigation bar shows its
// frames, the List of Scenes marks it and the List of Key Frames lists its frames. Next Key Frame
// stops at the scene's end.
TEST_F(KeyFrameListPaneTest, GoingToAKeyFrameOfAnotherSceneMakesItsSceneCurrent) {
    SplitScenes();
    SceneList& scenes = *doc->GetScenes();
    panes.Scenes().Open();
    panes.OpenOverview();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    ASSERT_TRUE(panes.Scenes().IsOpen() && panes.IsOverviewOpen());
    // The Movie Overview's row of key frame k (not its scene's row).
    const auto clickOverviewFrame = [&](int k) {
        es::MovieTreeCtrl& tree = panes.Overview()->Tree();
        for (es::TreeHandle h : tree.AllRows())
            if (es::CMovieItem* item = tree.GetMovieItem(h);
                item && item->GetKeyFrame() == &KeyFrame(k) && tree.GetItemText(h).rfind("Scene", 0) != 0) {
                tree.SelectByClick(h, 0);
                return;
            }
        ADD_FAILURE() << "no overview row for key frame " << k;
    };
    // Current scene, navigation range and position, marked scene in the List of Scenes.
    const auto state = [&] {
        const editor::bars::NavReadouts r = editor::bars::ReadNavBar(*doc, controller.GetCurrentFrameIndex(), true);
        std::string marked;
        for (int i = 0; i < scenes.GetSceneCount(); ++i)
            if (scenes.GetScene(i)->m_bTreeSelected) marked += scenes.GetScene(i)->GetName();
        return std::to_string(scenes.GetCurrentScene()) + " " + std::to_string(r.position) + "/" +
               std::to_string(r.rangeMax) + r.sceneName + " marked " + marked;
    };

    // Next Key Frame within the first scene, and not past its end.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_NEXT_KEY_FRAME));
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_NEXT_KEY_FRAME));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_NEXT_KEY_FRAME));
    EXPECT_EQ(state(), "0 2/2 Scene 1 marked Scene 1");

    // Into the second scene from the Movie Overview, and back.
    clickOverviewFrame(3);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 3);
    EXPECT_EQ(state(), "1 2/2 Scene 2 marked Scene 2");
    panes.RefreshAll();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"Key frames", "1", "2"}));
    EXPECT_EQ(Marked(), "2");
    // A click in the List of Key Frames stays in the scene it lists.
    ClickRow("1");
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 2);
    EXPECT_EQ(state(), "1 1/2 Scene 2 marked Scene 2");
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_PREVIOUS_KEY_FRAME)) << "the scene's first frame";
    clickOverviewFrame(0);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 0);
    EXPECT_EQ(state(), "0 1/2 Scene 1 marked Scene 1");
    // The overview reads the document: it goes before the document does.
    panes.CloseOverview();
}

// Outside scene mode (a clip's movie, a button's states, bones editing) going to any key frame
// leaves the current scene and the List of Scenes alone.
TEST_F(KeyFrameListPaneTest, OutsideSceneModeGoingToAKeyFrameKeepsTheScene) {
    SplitScenes();
    SceneList& scenes = *doc->GetScenes();
    panes.Scenes().Open();
    struct Case {
        const char* name;
        std::function<void(bool)> set;
    };
    const Case cases[] = {
        {"a clip's movie", [&](bool on) { doc->GetCurrentMovie()->m_bMainMovie = on ? 0 : 1; }},
        {"a button's states", [&](bool on) { doc->GetCurrentMovie()->m_bSymbolMovie = on ? 1 : 0; }},
        {"bones editing", [&](bool on) { controller.Commands().Bones().bones.active = on; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        controller.GoToKeyFrame(0);
        ASSERT_EQ(scenes.GetCurrentScene(), 0);
        c.set(true);
        controller.GoToKeyFrame(3);
        EXPECT_EQ(controller.GetCurrentFrameIndex(), 3);
        EXPECT_EQ(scenes.GetCurrentScene(), 0);
        EXPECT_EQ(scenes.GetScene(0)->m_bTreeSelected, 1) << "the List of Scenes was not rebuilt";
        EXPECT_EQ(scenes.GetScene(1)->m_bTreeSelected, 0);
        c.set(false);
    }
}

// Each list pane keeps its open flag in the settings, which the close writes and the next start
// reads to open the pane again: set by its command, cleared by the command again and by its close
// box.
TEST_F(KeyFrameListPaneTest, EachPaneKeepsItsOpenFlagForTheNextStart) {
    struct Pane {
        int command;
        int closeBox;
        int app::CFunApp::*flag;
    } const panesToOpen[] = {
        {cmd::ID_VIEW_SHAPE_LIST, editor::cmd::ID_CLOSE_SHAPE_LIST, &app::CFunApp::m_bShowShapes},
        {cmd::ID_VIEW_KEYFRAME_LIST, editor::cmd::ID_CLOSE_KEY_FRAME_LIST, &app::CFunApp::m_bShowFrames},
        {cmd::ID_VIEW_MOVIE_OVERVIEW, editor::cmd::ID_CLOSE_OVERVIEW, &app::CFunApp::m_bShowExplorer},
    };
    for (const Pane& p : panesToOpen) {
        SCOPED_TRACE(p.command);
        ASSERT_TRUE(controller.ExecuteCommand(p.command));
        EXPECT_EQ(app.*p.flag, 1);
        ASSERT_TRUE(controller.ExecuteCommand(p.closeBox));
        EXPECT_EQ(app.*p.flag, 0);
        ASSERT_TRUE(controller.ExecuteCommand(p.command));
        ASSERT_TRUE(controller.ExecuteCommand(p.command));
        EXPECT_EQ(app.*p.flag, 0);
    }
}

TEST_F(KeyFrameListPaneTest, ButtonsPostTheFrameCommandsUnderTheirEnableTests) {
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    // The first frame marked: Up is off, Down moves it and the current frame with it.
    ClickRow("1");
    ASSERT_TRUE(KeyFrame(0).IsTreeSelected());
    EXPECT_FALSE(panes.KeyFrameList().IsButtonEnabled(1328));
    ASSERT_TRUE(panes.KeyFrameList().IsButtonEnabled(1329));
    panes.KeyFrameList().RunButton(1329);
    EXPECT_EQ(KeyFrame(1).m_nTweens, 0);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 1);
    panes.RefreshAll();
    EXPECT_EQ(Marked(), "2");
    EXPECT_TRUE(panes.KeyFrameList().IsButtonEnabled(1328));
    // Reverse needs two marked frames; Delete two key frames.
    EXPECT_FALSE(panes.KeyFrameList().IsButtonEnabled(1327));
    EXPECT_TRUE(panes.KeyFrameList().IsButtonEnabled(1338));
    // While a preview plays every frame button is off.
    controller.Preview().m_bPlaying = 1;
    for (const es::KeyFrameListButton& b : es::kKeyFrameListButtons)
        if (b.id != 1339) {
            EXPECT_FALSE(panes.KeyFrameList().IsButtonEnabled(b.id)) << b.text;
        }
    for (const es::KeyFrameListPopupItem& item : es::kKeyFrameListPopup)
        EXPECT_FALSE(panes.KeyFrameList().IsButtonEnabled(item.id)) << item.text;
    controller.Preview().m_bPlaying = 0;
}

// Cut, Copy, Paste and Reverse act on the rows marked in the list: the frames are known by their
// tween counts (0 to 3), and the list shows each change once the panes are refreshed.
TEST_F(KeyFrameListPaneTest, CutCopyPasteAndReverseActOnTheRowsMarkedInTheList) {
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    const auto order = [&] {
        std::string all;
        for (int k = 0; k < doc->GetKeyFrameCount(); ++k) all += std::to_string(KeyFrame(k).m_nTweens);
        return all;
    };
    // Marks the rows of these labels, the first by a plain click, the others with Ctrl.
    const auto mark = [&](std::initializer_list<const char*> labels) {
        unsigned keys = 0;
        for (const char* label : labels) {
            for (es::TreeHandle h : Tree().AllRows())
                if (Tree().GetItemText(h) == label) {
                    Tree().OnLButtonDown(h, true, keys, 0, 0);
                    Tree().OnLButtonUp(keys);
                }
            keys = es::kKeyControl;
        }
    };
    const auto press = [&](int id) {
        EXPECT_TRUE(panes.KeyFrameList().IsButtonEnabled(id)) << id;
        panes.KeyFrameList().RunButton(id);
        EXPECT_TRUE(panes.TakeRefreshRequest()) << id;
        panes.RefreshAll();
    };
    constexpr int kCut = 1325, kCopy = 1324, kPaste = 1326, kReverse = 1327;

    // One row: Reverse is off, and Paste too while nothing was copied.
    mark({"2"});
    EXPECT_FALSE(panes.KeyFrameList().IsButtonEnabled(kReverse));
    EXPECT_FALSE(panes.KeyFrameList().IsButtonEnabled(kPaste));
    EXPECT_TRUE(panes.KeyFrameList().IsButtonEnabled(kCopy));
    EXPECT_TRUE(panes.KeyFrameList().IsButtonEnabled(kCut));

    // Rows 2 and 4 swap ends; the others stay.
    mark({"2", "4"});
    doc->SetModifiedFlag(false);
    press(kReverse);
    EXPECT_EQ(order(), "0321");
    EXPECT_TRUE(doc->IsModified());

    // Copy asks about the frame actions (No: none copied); Paste puts the copies before the last
    // marked row, and the clipboard keeps them.
    mark({"2", "4"});
    KeyFrame(1).AddAction(MakeAction(ActionClass::StopMovie));
    m_host.ClearRecords();
    m_host.QueueAnswer(platform::IDNO);
    press(kCopy);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Do you want frame actions also copied?"});
    press(kPaste);
    EXPECT_EQ(order(), "032311");
    EXPECT_EQ(KeyFrame(3).GetActionCount(), 0) << "copied without its action";
    EXPECT_EQ(KeyFrame(1).GetActionCount(), 1);
    EXPECT_EQ(Labels().size(), 7u);

    // Cut takes the marked rows out onto the clipboard; the next Paste brings them back before
    // the marked row.
    mark({"1", "2"});
    press(kCut);
    EXPECT_EQ(order(), "2311");
    EXPECT_EQ(Labels().size(), 5u);
    mark({"3"});
    press(kPaste);
    EXPECT_EQ(order(), "230311");

    // Every row marked: Cut says it may not and changes nothing.
    mark({"1", "2", "3", "4", "5", "6"});
    m_host.ClearRecords();
    panes.KeyFrameList().RunButton(kCut);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Not allowed to cut all the frames."});
    EXPECT_EQ(order(), "230311");
}

// Paste follows the frame clipboard's own test, as the score's "Paste Before Selection" does:
// frames copied, no preview playing, no symbol edited, the window not busy. Unlike Copy and Cut
// it stays on while a marked key frame lies in a frame group.
TEST_F(KeyFrameListPaneTest, PasteIsOnWhileFramesAreCopiedAndTheMovieMayBeEdited) {
    constexpr int kPaste = 1326, kCopy = 1324;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    KeyFrame(1).SelectInTree();
    EXPECT_FALSE(panes.KeyFrameList().IsButtonEnabled(kPaste)) << "nothing copied";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_COPY_FRAMES));
    EXPECT_TRUE(panes.KeyFrameList().IsButtonEnabled(kPaste));
    CFunMovie& movie = *doc->GetCurrentMovie();
    struct Case {
        const char* state;
        std::function<void(bool)> set;
        bool paste, copy;
    };
    const Case cases[] = {
        {"a marked key frame in a frame group",
         [&](bool on) {
             KeyFrame(2).SetGroup(on ? &KeyFrame(1) : nullptr);
             if (on)
                 KeyFrame(2).SelectInTree();
             else
                 KeyFrame(2).DeselectInTree();
         },
         true, false},
        {"a preview playing", [&](bool on) { controller.Preview().m_bPlaying = on ? 1 : 0; }, false, false},
        {"a symbol edited", [&](bool on) { movie.m_bSymbolMovie = on ? 1 : 0; }, false, false},
        {"busy", [&](bool on) { controller.m_bBusy = on; }, false, false},
    };
    for (const Case& c : cases) {
        c.set(true);
        EXPECT_EQ(panes.KeyFrameList().IsButtonEnabled(kPaste), c.paste) << c.state;
        EXPECT_EQ(controller.IsCommandEnabled(editor::score::FrameColumnCommand(33165)), c.paste) << c.state;
        EXPECT_EQ(panes.KeyFrameList().IsButtonEnabled(kCopy), c.copy) << c.state;
        c.set(false);
        EXPECT_TRUE(panes.KeyFrameList().IsButtonEnabled(kPaste)) << c.state;
    }
}

TEST_F(KeyFrameListPaneTest, TheTweenButtonGivesTheDialogsSettingsToTheMarkedFramesOfTheScene) {
    SplitScenes();
    doc->m_Settings.m_nDefaultTweens = 6;
    doc->m_Settings.m_nFrameRate = 12;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    controller.GoToKeyFrame(1);
    // Frame 1 is current; 0 is marked with it, and 3 is marked in the other scene.
    for (int k : {0, 1, 3}) KeyFrame(k).SelectInTree();
    KeyFrame(2).DeselectInTree();
    int opened = 0;
    editor::TweenDialogRunner answer = [&](editor::TweenSettingsModel& model) {
        ++opened;
        EXPECT_EQ(model.TemplateId(), editor::kTweenSettingsTemplate);
        EXPECT_EQ(model.Count(), 1) << "the current key frame's count";
        model.SelectUnit(editor::kTweenUnitSeconds);
        model.EditText("0.5");
        return true;
    };
    FakePreloaderTweenDialogs dialogs(controller.Commands().PublishDialogs());
    dialogs.tweenSettings = answer;
    ASSERT_TRUE(panes.KeyFrameList().IsButtonEnabled(es::kKeyFrameTweenButton));
    doc->SetModifiedFlag(false);
    panes.KeyFrameList().RunButton(es::kKeyFrameTweenButton);
    EXPECT_EQ(opened, 1);
    for (int k : {0, 1}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(KeyFrame(k).m_nTweens, 5);
        EXPECT_EQ(KeyFrame(k).GetTweenUnit(), editor::kTweenUnitSeconds);
    }
    EXPECT_EQ(KeyFrame(2).m_nTweens, 2) << "not marked";
    EXPECT_EQ(KeyFrame(3).m_nTweens, 3) << "marked, but in another scene";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(panes.TakeRefreshRequest());

    // Cancel changes nothing; while a preview plays the button is off and opens nothing.
    dialogs.tweenSettings = [&](editor::TweenSettingsModel&) {
        ++opened;
        return false;
    };
    doc->SetModifiedFlag(false);
    panes.KeyFrameList().RunButton(es::kKeyFrameTweenButton);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(KeyFrame(0).m_nTweens, 5);
    EXPECT_FALSE(doc->IsModified());
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(panes.KeyFrameList().IsButtonEnabled(es::kKeyFrameTweenButton));
    panes.KeyFrameList().RunButton(es::kKeyFrameTweenButton);
    EXPECT_EQ(opened, 2);
    controller.Preview().m_bPlaying = 0;
}

TEST_F(KeyFrameListPaneTest, HideKeyFramesClosesTheOpenList) {
    bool offered = false;
    for (const es::KeyFrameListPopupItem& item : es::kKeyFrameListPopup)
        offered =
            offered || (item.id == editor::cmd::ID_HIDE_KEY_FRAMES && std::string(item.text) == "Hide Key Frames");
    EXPECT_TRUE(offered) << "the list's pop-up menu offers it";

    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_HIDE_KEY_FRAMES)) << "nothing to hide";
    // The setting kept from the last run says the list is shown, but it is not open.
    app.m_bShowFrames = 1;
    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_HIDE_KEY_FRAMES));
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_HIDE_KEY_FRAMES));
    EXPECT_FALSE(panes.IsKeyFrameListOpen()) << "it never opens the list";

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    EXPECT_TRUE(controller.IsCommandEnabled(editor::cmd::ID_HIDE_KEY_FRAMES));
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_HIDE_KEY_FRAMES));
    controller.Preview().m_bPlaying = 0;
    controller.m_bBusy = true;
    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_HIDE_KEY_FRAMES));
    controller.m_bBusy = false;

    // Chosen from the list's own pop-up menu.
    ASSERT_TRUE(panes.KeyFrameList().IsButtonEnabled(editor::cmd::ID_HIDE_KEY_FRAMES));
    panes.KeyFrameList().RunButton(editor::cmd::ID_HIDE_KEY_FRAMES);
    EXPECT_FALSE(panes.IsKeyFrameListOpen());
    EXPECT_EQ(app.m_bShowFrames, 0);
    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_HIDE_KEY_FRAMES));
}

TEST_F(KeyFrameListPaneTest, WithScenesItListsTheCurrentSceneAndItsBoxChangesScene) {
    SplitScenes();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    EXPECT_TRUE(panes.KeyFrameList().ShowsScenes());
    EXPECT_EQ(panes.KeyFrameList().SceneNames().size(), 2u);
    EXPECT_EQ(Labels().size(), 3u) << "the root and the first scene's two frames";
    panes.ChooseKeyFrameScene(1);
    EXPECT_EQ(panes.KeyFrameList().CurrentScene(), 1);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 2);
    ASSERT_EQ(Labels().size(), 3u);
    EXPECT_EQ(Marked(), Labels()[1]) << "the scene's first frame is current";

    // Scenes off: the next refresh makes the plain list again.
    doc->GetScenes()->m_Scenes.clear();
    doc->GetScenes()->SetCurrentScene(0);
    EXPECT_TRUE(panes.KeyFrameList().NeedsRebuild());
    panes.RefreshAll();
    ASSERT_TRUE(panes.IsKeyFrameListOpen());
    EXPECT_FALSE(panes.KeyFrameList().ShowsScenes());
    EXPECT_EQ(Labels().size(), 5u);
}

TEST_F(KeyFrameListPaneTest, PreviewsCloseAndReopenThePanesAndLayoutChangesEmptyAndRebuildThem) {
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_KEYFRAME_LIST));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_SHAPE_LIST));
    ASSERT_TRUE(panes.IsShapeListOpen());
    struct CountingWindows final : es::PanesWindow {
        void PanesChanged() override { ++changes; }
        int changes = 0;
    } windows;
    panes.window = &windows;

    // A preview closes both and opens them again at its end, on the frame it stopped at.
    controller.Preview().CloseAllPaneWindows();
    EXPECT_FALSE(controller.Panes().IsPaneOpen(editor::PaneWindow::KeyFrameList));
    EXPECT_FALSE(controller.Panes().IsPaneOpen(editor::PaneWindow::ShapeList));
    EXPECT_GE(windows.changes, 2) << "the windows are told";
    controller.Preview().EndPlayback(3);
    ASSERT_TRUE(panes.IsKeyFrameListOpen());
    ASSERT_TRUE(panes.IsShapeListOpen());
    EXPECT_EQ(Marked(), "4");
    // Play Once runs the whole round.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_PLAY_ONCE));
    EXPECT_TRUE(panes.IsKeyFrameListOpen());
    EXPECT_TRUE(panes.IsShapeListOpen());

    // A layout change empties them and rebuilds them afterwards.
    controller.Preview().HidePaneWindows();
    EXPECT_TRUE(panes.IsKeyFrameListOpen());
    EXPECT_TRUE(Tree().AllRows().empty());
    EXPECT_TRUE(panes.ShapeList().Tree()->AllRows().empty());
    controller.Preview().RestorePaneWindows();
    EXPECT_EQ(Labels().size(), 5u);
    EXPECT_EQ(panes.ShapeList().Tree()->AllRows().size(), 2u);

    // Scenes made meanwhile: the plain list gives way to the one with the scenes box.
    controller.Preview().HidePaneWindows();
    SplitScenes();
    controller.Preview().RestorePaneWindows();
    ASSERT_TRUE(panes.IsKeyFrameListOpen());
    EXPECT_TRUE(panes.KeyFrameList().ShowsScenes());
    panes.window = nullptr;
}

}  // namespace
}  // namespace glim::test
