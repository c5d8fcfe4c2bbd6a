// The editing commands run by id through the frame controller, as the menus
// and a scripted run give them: shape commands over the selection scope with
// one undo for every frame, key-frame order, scenes with their dialogs, help.

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/commands/movie_commands.h"
#include "editor/commands/publish_dialog_commands.h"
#include "editor/commands/scene_commands.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/history_list.h"
#include "editor/dialogs/tween_settings.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/frame_state.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "render/canvas/raster_canvas.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// A document of two key frames, each holding the same two selected squares
// (the second frame's moved 5 right), under a controller.
class FrameCommands : public DocTest {
protected:
    // The controller is given the document last, after both key frames and their selected squares
    // are in place, so every test starts from a finished document and no step of the setup passes
    // through the editing commands.
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        AddFrame(*doc, 0);
        // The first scene holds both key frames.
        if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0)) scenes->GetScene(0)->SetFrameCount(2);
        CFunMovie& movie = *doc->GetCurrentMovie();
        // The raw pointers are noted before the ownership moves to the movie. They serve Square()
        // as the parent of the shape in each key frame, and hold good only as long as the movie
        // keeps its shape parents.
        for (const char* name : {"a", "b"}) {
            auto p = std::make_unique<NSidedShape>(name, 1);
            parents.push_back(p.get());
            movie.AddShapeParent(std::move(p));
        }
        // Parent 0 gives squares of side 20 with their left edges at 10 and 15 in key frames 0 and
        // 1; parent 1 gives side 30 at 60 and 65. The expected positions in the tests below come
        // from these four numbers.
        for (int k = 0; k < 2; ++k) {
            Square(k, 0, 10 + 5.0f * k, 10, 20);
            Square(k, 1, 60 + 5.0f * k, 40, 30);
        }
        controller.SetDocument(doc.get());
    }
    // The controller lets go of the document before the base fixture is torn down; the document
    // itself lives on until the members are destroyed.
    void TearDown() override {
        controller.SetDocument(nullptr);
        DocTest::TearDown();
    }
    void Square(int frame, int parent, float x, float y, float side) {
        AddSelectedSquare(*doc, frame, parents[static_cast<std::size_t>(parent)], x, y, side);
    }
    // Gives null when the shape at that index is of another kind. Left() and the tests use the
    // result unchecked, so they may ask only for squares that are still in the key frame.
    NSidedByFrame* Shape(int frame, int i) const {
        return dynamic_cast<NSidedByFrame*>(doc->GetKeyFrame(frame)->GetShape(i));
    }
    int Left(int frame, int i) const { return Shape(frame, i)->Bounds().left; }

    // Members are destroyed in reverse order: the controller goes first, while the application it
    // was built on and the document still exist. Keep it declared after them.
    std::unique_ptr<CFunDoc> doc;
    std::vector<NSidedShape*> parents;
    app::CFunApp app;
    MainWindowController controller{app};
};

TEST_F(FrameCommands, ShapeCommandsReachTheScopeAndOneUndoTakesThemBack) {
    controller.SetSelectionScope(kScopeAllFrames);
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_ALIGN_LEFT));
    // In key frame 0 the second square goes from 60 to 10, in key frame 1 from 65 to 15. A single
    // leftmost edge shared by both frames would have given 10 twice.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ALIGN_LEFT));
    EXPECT_EQ(Left(0, 1), 10);
    EXPECT_EQ(Left(1, 1), 15) << "each frame aligns to its own leftmost shape";
    EXPECT_TRUE(doc->IsModified());

    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_EDIT_UNDO));
    // One undo command, given while the first key frame is current, has to restore both frames; a
    // step kept for each frame alone would leave the second at 15.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(Left(0, 1), 60);
    EXPECT_EQ(Left(1, 1), 65) << "the undo group spans both frames";

    // This frame only: the other frame keeps its shapes.
    controller.SetSelectionScope(kScopeThisFrame);
    // Both squares of the current key frame are selected, so the count there drops to 0, while the
    // two in the other frame stay although they are selected as well.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_DELETE_SHAPES));
    EXPECT_EQ(doc->GetKeyFrame(0)->GetShapeCount(), 0);
    EXPECT_EQ(doc->GetKeyFrame(1)->GetShapeCount(), 2);
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_FLIP_HORIZONTALLY)) << "nothing left to flip here";
    // Executing is tried as well as asking whether the command is enabled, since a scripted run
    // can give an id without looking at the menu state first.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_FLIP_HORIZONTALLY));
}

// The Undo and Redo History lists: what they say for each kind of step, and a pick stepping
// down to a row in one go.
class HistoryLists : public FrameCommands {
protected:
    // The callbacks keep a copy of the row texts each time a list is shown and count the closings,
    // so a test can still compare them after the list itself is gone.
    void SetUp() override {
        FrameCommands::SetUp();
        lists.show = [this](HistoryList& list) { shown.push_back(list.Texts()); };
        lists.close = [this](HistoryList&) { ++closed; };
    }
    // Builds the rows straight from key frame 0 with no frame-list edit pending, so the texts can
    // be checked without opening a list.
    std::vector<std::string> Rows(bool undo) {
        return BuildHistoryRows(doc->GetKeyFrame(0), undo, FrameListEdit::None).texts;
    }
    // State 0 is what the key frame started with, so the first command's name is found at index 1
    // and the second's at index 2.
    std::string ActionOf(int state) const { return doc->GetKeyFrame(0)->GetState(state)->m_strAction; }

    // Built on the controller of the base fixture, which therefore exists before this member and
    // outlives it.
    FakeHistoryListWindows lists{controller};
    std::vector<std::vector<std::string>> shown;
    int closed = 0;
};

TEST_F(HistoryLists, RowsNameTheStepsNewestFirstAndMarkThoseOfSeveralFrames) {
    EXPECT_TRUE(Rows(true).empty()) << "the first state is never undone";
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_UNDO_HISTORY));
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_REDO_HISTORY));
    // Flip in this frame, then align in every frame (a step recorded for both frames).
    controller.SetSelectionScope(kScopeThisFrame);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FLIP_HORIZONTALLY));
    controller.SetSelectionScope(kScopeAllFrames);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ALIGN_LEFT));
    // The names are read from the recorded states rather than written out here, so the test checks
    // the order and the suffix and does not depend on the wording of each command.
    const std::string flip = ActionOf(1), align = ActionOf(2);
    ASSERT_FALSE(flip.empty());
    // The align step is state 2 and the flip state 1, so the undo list starts with align. Only
    // align gets the suffix, because it was recorded for both frames.
    EXPECT_EQ(Rows(true), (std::vector<std::string>{align + " (global)", flip}));
    EXPECT_TRUE(Rows(false).empty());
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_UNDO_HISTORY));
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_REDO_HISTORY));

    // Undone twice, the redo list runs from the next step on.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    // The first undo takes back the align and the second the flip, which leaves the key frame at
    // state 0 with both steps ahead of it. The redo list is then in the order they would be done
    // again: flip, align.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_TRUE(Rows(true).empty());
    EXPECT_EQ(Rows(false), (std::vector<std::string>{flip, align + " (global)"}));
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_REDO_HISTORY));

    // A frame-list edit heads both lists, whatever the key frame holds.
    struct Case {
        FrameListEdit edit;
        const char* first;
    };
    // The key frame is still at state 0 here, so the undo list consists of the frame-edit row
    // alone, while the redo list has that row and the two undone steps after it.
    for (const Case& c : {Case{FrameListEdit::Edit, "Frame edit"}, Case{FrameListEdit::Added, "Frame added"}}) {
        const HistoryRows undo = BuildHistoryRows(doc->GetKeyFrame(0), true, c.edit);
        ASSERT_EQ(undo.texts, std::vector<std::string>{c.first});
        // The heading row belongs to no key-frame state. Its null state and its marker tell it
        // apart from the rows that step to a state, so code that handles a pick must look at the
        // marker before using the state.
        EXPECT_EQ(undo.rows[0].state, nullptr);
        EXPECT_EQ(undo.rows[0].frameEditMarker, 1);
        EXPECT_EQ(BuildHistoryRows(doc->GetKeyFrame(0), false, c.edit).texts,
                  (std::vector<std::string>{c.first, flip, align + " (global)"}));
    }
    EXPECT_TRUE(BuildHistoryRows(nullptr, true, FrameListEdit::None).texts.empty());
}

TEST_F(HistoryLists, TheCommandsShowOneListAndAPickStepsDownToItsRow) {
    // Ten local undos leave room for the three flips, so none of the states counted on below is
    // dropped.
    doc->m_nLocalUndos = 10;
    controller.SetSelectionScope(kScopeThisFrame);
    // Each flip records a state of its own, even though the second one returns the shapes to where
    // they were; the index therefore reaches 3.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FLIP_HORIZONTALLY));
    CKeyFrame& kf = *doc->GetKeyFrame(0);
    ASSERT_EQ(kf.GetCurrentStateIndex(), 3);

    // Choosing Undo History twice leaves one list, made again.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_UNDO_HISTORY));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_UNDO_HISTORY));
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].size(), 3u);
    // The one closing is that of the first list, replaced when the command was given again. The
    // second list is still open, as the next line requires.
    EXPECT_EQ(closed, 1);
    ASSERT_NE(controller.FrameEdits().OpenHistoryList(true), nullptr);
    // The key frame stands at its last state, so there is no row to show and the command reports
    // failure.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_REDO_HISTORY)) << "nothing to redo yet";
    // Cleared so that the count after the pick holds just the closing caused by the pick.
    closed = 0;

    // The second row: two steps back in one go; the list closes.
    controller.FrameEdits().OpenHistoryList(true)->Choose(1);
    EXPECT_EQ(kf.GetCurrentStateIndex(), 1);
    EXPECT_EQ(controller.FrameEdits().OpenHistoryList(true), nullptr);
    EXPECT_EQ(closed, 1);

    // Redo History: its first row brings the next step back.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_REDO_HISTORY));
    // States 2 and 3 lie ahead of state 1, hence two rows. Row 0 is the nearest of them, so
    // picking it redoes one step, to state 2.
    EXPECT_EQ(shown.back().size(), 2u);
    controller.FrameEdits().OpenHistoryList(false)->Choose(0);
    EXPECT_EQ(kf.GetCurrentStateIndex(), 2);
    EXPECT_EQ(controller.FrameEdits().OpenHistoryList(false), nullptr);

    // A list left open while the key frame took a new step does not follow its old rows.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_UNDO_HISTORY));
    // The state is pushed straight into the key frame, past the controller, so the open list still
    // has the rows made before it.
    kf.PushState(0, "moved", 0, *doc);
    // Read after the push, so the check below says that the pick moved nothing, whatever index the
    // push arrived at. The outdated list closes all the same.
    const int now = kf.GetCurrentStateIndex();
    controller.FrameEdits().OpenHistoryList(true)->Choose(0);
    EXPECT_EQ(kf.GetCurrentStateIndex(), now);
    EXPECT_EQ(controller.FrameEdits().OpenHistoryList(true), nullptr);
}

TEST_F(HistoryLists, AFrameListEditHeadsTheListAndItsRowTakesItBack) {
    CFunMovie& movie = *doc->GetCurrentMovie();
    // The count is noted before the command, so the test compares against it both after the frame
    // is added and after the pick has taken it back.
    const int frames = movie.GetKeyFrameCount();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BLANK));
    ASSERT_EQ(movie.GetKeyFrameCount(), frames + 1);
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_UNDO_HISTORY));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_UNDO_HISTORY));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().front(), "Frame added");
    // Row 0 is the frame-list edit itself. Picking it removes the added key frame instead of
    // stepping through the states of a key frame.
    controller.FrameEdits().OpenHistoryList(true)->Choose(0);
    EXPECT_EQ(movie.GetKeyFrameCount(), frames);
}

TEST_F(HistoryLists, TheListHoldsEveryStepPastFourThousand) {
    // The limit has to be above the 5000 states pushed below, or the oldest would be dropped and
    // the last row would not be "step 0".
    doc->m_nLocalUndos = 6000;
    CKeyFrame& kf = *doc->GetKeyFrame(0);
    for (int i = 0; i < 5000; ++i) kf.PushState(0, "step " + std::to_string(i), 0, *doc);
    const HistoryRows rows = BuildHistoryRows(&kf, true, FrameListEdit::Added);
    // 5000 steps and the frame-edit row at the head make 5001. The newest step is therefore at row
    // 1 and the oldest at the end; the starting state has no row.
    ASSERT_EQ(rows.texts.size(), 5001u);
    EXPECT_EQ(rows.texts[1], "step 4999");
    EXPECT_EQ(rows.texts.back(), "step 0");
}

TEST_F(FrameCommands, ABorderCommandBecomesTheWindowsBorder) {
    // Makes the second key frame the current one, so that the untouched thickness of 1 in the
    // first shows that the command kept to the current frame.
    controller.GoToKeyFrame(1);
    ASSERT_TRUE(controller.ExecuteCommand(32830));  // the third fixed width: 3 pixels
    EXPECT_EQ(controller.Paint().borderWidth, 3);
    EXPECT_EQ(Shape(1, 0)->GetBorderThickness(), 3u);
    EXPECT_EQ(Shape(0, 0)->GetBorderThickness(), 1u);
}

TEST_F(FrameCommands, BorderThicknessAsksForTheWidthAndAppliesItWithoutTheLastFactor) {
    std::vector<ShapeCountChoice> opened;
    // While this is empty the chooser below acts as a cancelled dialog; once set, it is the row
    // the user picks.
    std::optional<int> answer;
    FakeDrawingChoosers choosers(controller);
    choosers.shapeCount = [&](ShapeCountChoice& choice) {
        // The copy is taken before the row is changed, so the entries in opened show what the
        // dialog started with and not what was chosen in it.
        opened.push_back(choice);
        if (!answer) return false;
        choice.row = *answer;
        return true;
    };
    ASSERT_TRUE(controller.ExecuteCommand(746));  // a quarter of one pixel
    EXPECT_FLOAT_EQ(controller.Paint().borderWidthScale, 0.25f);
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_BORDER_THICKNESS));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_BORDER_THICKNESS)) << "Cancel";
    EXPECT_EQ(Shape(0, 0)->GetBorderThickness(), 1u);
    EXPECT_FLOAT_EQ(controller.Paint().borderWidthScale, 0.25f) << "Cancel keeps the window's border";

    // 16 pixels, a width no fixed command gives, at the full factor.
    answer = 16;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BORDER_THICKNESS));
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].caption, "Line Thickness");
    EXPECT_EQ(opened[0].label, "Thickness");
    // The rows run from "0" to "20", so a row's index is also its width in pixels: row 1 is one
    // pixel and row 16 is sixteen.
    EXPECT_EQ(opened[0].row, 1) << "opened on the window's width";
    EXPECT_EQ(opened[0].Rows().front(), "0");
    EXPECT_EQ(opened[0].Rows().back(), "20");
    EXPECT_EQ(controller.Paint().borderWidth, 16);
    // The quarter factor set by the earlier command must not survive, or the chosen 16 pixels
    // would be scaled down to 4.
    EXPECT_FLOAT_EQ(controller.Paint().borderWidthScale, 1.0f);
    EXPECT_EQ(Shape(0, 0)->GetBorderThickness(), 16u);
    EXPECT_FLOAT_EQ(Shape(0, 0)->Outline()->GetBorderWidthScaleValue(), 1.0f);
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_BORDER_THICKNESS));
    EXPECT_EQ(opened.back().row, 16) << "the next opens on the chosen width";

    // During a preview the command is both disabled and refused. The dialog count stays at 3: the
    // cancelled one, the one answered with 16 and the one that reopened on 16.
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_BORDER_THICKNESS));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_BORDER_THICKNESS));
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(FrameCommands, KeyFrameOrderAndScenesTakeTheirDialogsFromTheWindow) {
    // The move command works on the key frames selected in the tree, so the first one is selected
    // there before it is given.
    doc->GetKeyFrame(0)->SelectInTree();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_MOVE_FRAMES_LATER));
    // The square that started at 10 identifies the first key frame, and it is now found at index
    // 1.
    EXPECT_EQ(Left(1, 0), 10) << "the first key frame went one place later";

    // Without its dialog, or with the dialog cancelled, Add Scene does nothing.
    ASSERT_TRUE(doc->GetScenes());
    const int before = doc->GetScenes()->GetSceneCount();
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_ADD_SCENE));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ADD_SCENE));
    std::vector<std::string> asked;
    std::optional<std::string> answer;
    FakeChoiceDialogs choices(controller);
    // Returning the still empty answer stands for Cancel; the same callback accepts as soon as a
    // name is set.
    choices.askText = [&](const std::string& caption, const std::string&) {
        asked.push_back(caption);
        return answer;
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ADD_SCENE));
    answer = "Finale";
    // Leaves the first key frame, so that the return to index 0 checked at the end is the work of
    // the scene change.
    controller.GoToKeyFrame(1);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_SCENE));
    EXPECT_EQ(doc->GetScenes()->GetSceneCount(), before + 1);
    // Two questions for three tries: the try made before the dialogs were installed asked nothing.
    EXPECT_EQ(asked, (std::vector<std::string>{"Add Scene", "Add Scene"}));

    // Picks the first scene of the list, and picks none if the list is empty, so the index handed
    // back is valid for the names given.
    choices.chooseScene = [](const std::vector<std::string>& names, int) -> std::optional<int> {
        return names.empty() ? std::nullopt : std::optional<int>(0);
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CHANGE_SCENE));
    EXPECT_EQ(doc->GetScenes()->GetCurrentScene(), 0);
    EXPECT_EQ(controller.GetCurrentFrameIndex(), 0);
}

TEST_F(FrameCommands, HelpCommandsReachTheWindowsPages) {
    // The About box, the help topics and the wizards all write to this one vector, so the
    // comparison below checks the order of the calls as well as their targets.
    std::vector<std::string> shown;
    FakeHelpWindows help(controller);
    help.about = [&] { shown.push_back("about"); };
    help.helpTopic = [&](const std::string& topic) { shown.push_back(topic); };
    FakeConfigureWizards wizards(controller);
    wizards.opened = [&](int id) { shown.push_back(std::to_string(id)); };
    for (int id : {cmd::ID_APP_ABOUT, cmd::ID_HELP_FAQ, cmd::ID_FILE_CONFIGURE, cmd::ID_HELP_TOPICS}) {
        EXPECT_TRUE(controller.IsCommandEnabled(id)) << id;
        EXPECT_TRUE(controller.ExecuteCommand(id)) << id;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"about", kFaqTopic, std::to_string(cmd::ID_FILE_CONFIGURE),
                                               kHelpContentsTopic}));
    // Help Topics stays enabled while a preview plays, but opens nothing then.
    controller.Preview().m_bPlaying = 1;
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_HELP_TOPICS));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_HELP_TOPICS));
    controller.Preview().m_bPlaying = 0;
    // Still the four entries from the loop: the refused command did not reach the help window.
    EXPECT_EQ(shown.size(), 4u);

    // The About box needs no document.
    controller.SetDocument(nullptr);
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_APP_ABOUT));
    EXPECT_EQ(shown.back(), "about");
    // The counterpart of the About box: a shape command has nothing to work on without a document
    // and is refused.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ALIGN_LEFT));

    // A web page opens through the opener program, with the address as its one argument.
    controller.m_Opener = "true";
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_HELP_WEBSITE));
    controller.m_Web.forum.clear();
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_HELP_SUPPORT_FORUM)) << "no forum, no command";
}

// Each wizard command opens its own wizard; without the window's wizards the commands are
// listed as unhooked.
TEST_F(FrameCommands, WizardCommandsOpenTheirOwnWizard) {
    const int wizardsOf[] = {cmd::ID_FILE_CONFIGURE, cmd::ID_DIAGNOSE_SERVER_WIZARD, cmd::ID_ADD_TO_WEB_PAGE_WIZARD};
    // Taken before the fake wizards are installed, since installing them is what removes the three
    // ids from the list.
    const std::vector<int> unhooked = controller.UnhookedCommands();
    for (int id : wizardsOf)
        EXPECT_NE(std::find(unhooked.begin(), unhooked.end(), id), unhooked.end()) << id << " without a window";
    FakeConfigureWizards wizards(controller);
    std::vector<int> opened;
    wizards.opened = [&](int id) { opened.push_back(id); };
    for (int id : wizardsOf) {
        ASSERT_TRUE(controller.IsCommandEnabled(id)) << id;
        EXPECT_TRUE(controller.ExecuteCommand(id)) << id;
    }
    EXPECT_EQ(opened, std::vector<int>(std::begin(wizardsOf), std::end(wizardsOf)));
    // Asked for again because the first list is a copy that does not follow later changes.
    const std::vector<int> hooked = controller.UnhookedCommands();
    for (int id : wizardsOf) EXPECT_EQ(std::find(hooked.begin(), hooked.end(), id), hooked.end()) << id;
}

TEST_F(FrameCommands, FrameDurationStoresTheDialogsCountAndUnitInTheCurrentKeyFrame) {
    doc->m_Settings.m_nFrameRate = 12;
    doc->m_Settings.m_nDefaultTweens = 6;
    app.m_nTweenUnit = kTweenUnitTweens;
    CKeyFrame& first = *doc->GetKeyFrame(0);
    CKeyFrame& second = *doc->GetKeyFrame(1);
    // The first key frame has a count of its own, while -1 in the second means that it follows the
    // document's default. The two must stay distinct in the checks below.
    first.m_nTweens = 3;
    first.SetTweenUnit(kTweenUnitTweens);
    second.m_nTweens = -1;
    int focused = 0;
    FakePreloaderTweenDialogs dialogs(controller.Commands().PublishDialogs());
    // Counts how often the focus is handed back to the view, which is expected once for each
    // dialog that opened, whether it ended in OK or Cancel.
    dialogs.focusView = [&] { ++focused; };
    // The dialog as the user works it: a text typed in a unit, then OK or Cancel.
    struct Answer {
        int unit;
        std::string typed;
        bool ok;
    } answer{kTweenUnitSeconds, "1", true};
    std::vector<std::string> opened;
    dialogs.tweenSettings = [&](TweenSettingsModel& model) {
        // Template, count and unit are noted before the model is edited, so each entry tells how
        // the dialog opened. "4540 3 0" is template 4540 with 3 tweens, in the unit of tweens.
        opened.push_back(std::to_string(model.TemplateId()) + " " + std::to_string(model.Count()) + " " +
                         std::to_string(model.Unit()));
        model.SelectUnit(answer.unit);
        model.EditText(answer.typed);
        return answer.ok;
    };

    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_FRAME_DURATION));
    // Cleared so that the flag checked after the command can only have been set by it.
    doc->SetModifiedFlag(false);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FRAME_DURATION));
    EXPECT_EQ(opened.back(), "4540 3 0") << "the key frame's own count and unit";
    // One second at 12 frames a second is 12 frames; the key frame itself is one of them, which
    // leaves 11 tweens.
    EXPECT_EQ(first.m_nTweens, 11);
    EXPECT_EQ(first.GetTweenUnit(), kTweenUnitSeconds);
    EXPECT_EQ(second.m_nTweens, -1) << "only the current key frame";
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(focused, 1);

    // A count equal to the document's default is stored as the default.
    answer = {kTweenUnitTweens, "6", true};
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FRAME_DURATION));
    EXPECT_EQ(opened.back(), "4540 11 1");
    // The typed 6 equals the document's default, so -1 is stored and the key frame will follow
    // later changes of that default. The last part of this test relies on it.
    EXPECT_EQ(first.m_nTweens, -1);
    EXPECT_EQ(first.GetTweenUnit(), kTweenUnitTweens);

    // Cancel stores nothing, and the view still gets the focus back.
    answer = {kTweenUnitTweens, "2", false};
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_FRAME_DURATION));
    EXPECT_EQ(first.m_nTweens, -1);
    EXPECT_FALSE(doc->IsModified());
    // Three dialogs have opened so far, two accepted and one cancelled, and each returned the
    // focus.
    EXPECT_EQ(focused, 3);

    // Nothing opens while a preview plays, in button states or while the window is busy.
    const std::size_t opens = opened.size();
    answer = {kTweenUnitTweens, "2", true};
    // Checks one reason for refusal at a time. Each condition is switched off again before the
    // next is set, so a refusal can't be owed to the one before; the trace names the reason if a
    // check fails.
    const auto refused = [&](const char* why) {
        SCOPED_TRACE(why);
        EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_FRAME_DURATION)) << "the command has no enable test";
        EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_FRAME_DURATION));
        EXPECT_EQ(opened.size(), opens);
        EXPECT_EQ(first.m_nTweens, -1);
    };
    controller.Preview().m_bPlaying = 1;
    refused("playing");
    controller.Preview().m_bPlaying = 0;
    controller.m_bBusy = true;
    refused("busy");
    controller.m_bBusy = false;
    doc->GetCurrentMovie()->m_bSymbolMovie = 1;
    refused("button states");
    doc->GetCurrentMovie()->m_bSymbolMovie = 0;
    EXPECT_EQ(focused, 3);

    // "Default Settings..." inside the dialog: the document's default and the application's unit
    // change at once, and the key frames on the default follow.
    second.SetTweenUnit(kTweenUnitTweens);
    controller.GoToKeyFrame(1);
    dialogs.tweenSettings = [&](TweenSettingsModel& model) {
        opened.push_back(std::to_string(model.TemplateId()) + " " + std::to_string(model.Count()) + " " +
                         std::to_string(model.Unit()));
        // This callback serves both dialogs and is entered a second time from within itself:
        // DefaultSettings() opens the defaults dialog while the outer one is still up. The
        // template number tells the two apart.
        if (model.TemplateId() == kTweenDefaultsTemplate) {
            model.SelectUnit(kTweenUnitSeconds);
            model.EditText("0.5");
            return true;
        }
        // The inner dialog is accepted before the outer one is cancelled, so the command returns
        // false although the defaults have changed.
        model.DefaultSettings();
        return false;
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_FRAME_DURATION));
    // The outer dialog was noted first and the nested one after it, so they are the last two
    // entries in that order.
    EXPECT_EQ(opened[opened.size() - 2], "4540 6 0");
    EXPECT_EQ(opened.back(), "4544 6 0");
    // Half a second at 12 frames a second is 6 frames, less the key frame itself: 5 tweens.
    EXPECT_EQ(doc->m_Settings.m_nDefaultTweens, 5u);
    EXPECT_EQ(app.m_nDefaultTweens, 5);
    EXPECT_EQ(app.m_nTweenUnit, kTweenUnitSeconds);
    EXPECT_TRUE(doc->IsModified());
    // Both key frames hold -1 and so take their count from the new default; the first does because
    // its 6 was stored as the default earlier.
    EXPECT_EQ(first.GetTweenCount(*doc), 5);
    EXPECT_EQ(second.GetTweenCount(*doc), 5);
}

TEST_F(FrameCommands, DrawingLoadsThePicturesFirstAndPaintsTheStageUnderThem) {
    ASSERT_TRUE(WritePicture(m_dir / "sky.png", 4, 3));
    CFunMovie& movie = *doc->GetCurrentMovie();
    auto sky = std::make_unique<CDavBitmap>(Path("sky.png"));
    auto gone = std::make_unique<CDavBitmap>(Path("gone.png"));
    // No file is written for this picture. With the flag set, the loading passes over it, so no
    // message appears and it is not counted as left to load.
    gone->m_bMissing = true;
    // The movie takes over the bitmap below; this pointer is kept to look at the same object
    // afterwards.
    CDavBitmap* skyRaw = sky.get();
    movie.m_ShapeBitmaps.push_back(std::move(sky));
    movie.m_ShapeBitmaps.push_back(std::move(gone));
    ASSERT_FALSE(skyRaw->IsLoaded());
    doc->PrepareDrawing();
    EXPECT_TRUE(skyRaw->IsLoaded());
    EXPECT_EQ(skyRaw->Picture().width, 4);
    // Preparing must leave the drawing pass closed again, even though nothing has been painted
    // yet.
    EXPECT_FALSE(doc->IsDrawingPass());
    EXPECT_TRUE(MessageTexts().empty()) << "a picture known to be missing is not asked for again";
    EXPECT_EQ(doc->LoadImagesInAllMovies(), 0) << "nothing left to load";

    doc->m_Settings.m_clrBackground = MakeRgb(10, 200, 30);
    RasterCanvas canvas;
    doc->DrawStageBackground(canvas, 800, 600);
    ASSERT_EQ(canvas.Width(), 800);
    ASSERT_EQ(canvas.Height(), 600);
    // Asks the controller for the stage rectangle in a view of the same size, so the middle of the
    // stage is found without fixed coordinates. The pixel near the view's corner must lie outside
    // it.
    const StagePlacement stage = controller.Stage().Placement(800, 600);
    EXPECT_EQ(canvas.GetPixel((stage.left + stage.right) / 2, (stage.top + stage.bottom) / 2), MakeRgb(10, 200, 30));
    EXPECT_EQ(canvas.GetPixel(1, 1), controller.Stage().WorkspaceColour());
}

// The stage's background: at the main movie the workspace colour around the stage grown by the
// frame's width (the zoomed border, at least one pixel), or nothing but stage where the stage
// reaches past every side of the view; in a movie clip and in a button's states the whole view is
// stage, wherever the stage would lie.
TEST_F(FrameCommands, StageBackgroundShowsTheWorkspaceOnlyAroundTheMainMoviesStage) {
    app.m_strWorkingFolder = m_dir.string();
    const ColorRef stageColour = MakeRgb(10, 200, 30);
    doc->m_Settings.m_clrBackground = stageColour;
    enum class Level { Main, MovieClip, ButtonStates };
    struct Case {
        const char* name;
        Level level;
        float zoom;
        int scrollX;
        int frame;  // the stage's growth in pixels; 0: the whole view is stage
    } cases[] = {
        {"main movie, the stage inside the view", Level::Main, 1.0f, 0, 2},
        {"main movie, the stage's left part scrolled out of the view", Level::Main, 1.0f, -400, 2},
        {"main movie zoomed out: a border of one pixel", Level::Main, 0.2f, 0, 1},
        {"main movie zoomed in: the stage covers the view", Level::Main, 4.0f, 0, 0},
        {"movie clip", Level::MovieClip, 1.0f, 0, 0},
        {"button states, zoomed out", Level::ButtonStates, 0.2f, 0, 0},
    };
    constexpr int kWidth = 800, kHeight = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.level == Level::MovieClip) {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_MOVIE_CLIP));
        } else if (c.level == Level::ButtonStates) {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BUTTON));
        }
        // Confirms that the commands above really led to the intended level, and that the
        // main-movie cases start out at the main movie.
        ASSERT_EQ(doc->GetCurrentMovie() == doc->GetMainMovie(), c.level == Level::Main);
        controller.Stage().SetZoom(c.zoom);
        controller.Stage().SetScroll(c.scrollX, 0);
        RasterCanvas canvas;
        doc->DrawStageBackground(canvas, kWidth, kHeight);
        const StagePlacement stage = controller.Stage().Placement(kWidth, kHeight);
        // Makes sure the scroll pushes the stage's left edge out of the view; otherwise this case
        // would repeat the first one and the clipping would go untested.
        if (c.scrollX < 0) {
            ASSERT_LT(stage.left, 0);
        }
        // Where the stage colour is expected: the grown stage within the view, or all of it.
        RectI expected{0, 0, kWidth, kHeight};
        // The stage is grown on all four sides and then cut to the view. With a growth of 2, a
        // left edge at 100 would start the stage colour at 98, and one at -50 would start it at 0.
        if (c.frame > 0)
            expected = {std::max(0, stage.left - c.frame), std::max(0, stage.top - c.frame),
                        std::min(kWidth, stage.right + c.frame), std::min(kHeight, stage.bottom + c.frame)};
        // Wrong pixels are counted over the whole view of 480,000 and compared once, so a failure
        // gives a single message with its extent.
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Left and top are inside, right and bottom are the first column and row outside,
                // which matches the full view running from 0 to 800 and 0 to 600.
                const bool inStage =
                    x >= expected.left && x < expected.right && y >= expected.top && y < expected.bottom;
                wrong +=
                    canvas.GetPixel(x, y) != (inStage ? stageColour : controller.Stage().WorkspaceColour()) ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0);
        // Leaves the clip or the button again, so that the next case starts from the main movie.
        if (c.level == Level::MovieClip) {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EXIT_CLIP));
        } else if (c.level == Level::ButtonStates) {
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EXIT_BUTTON_STATES));
        }
    }
}

}  // namespace
}  // namespace glim::test
