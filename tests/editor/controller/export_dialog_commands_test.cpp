// The document's dialog commands through the frame controller: SWF File Statistics and Export
// Settings with their enable rules, Onion Skinning, Increase Movie Length and Select Scene.

#include "editor/commands/export_dialog_commands.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/commands/actions_sounds_overview.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/scene_commands.h"
#include "editor/controller/controller_doc.h"
#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"
#include "model/movie/scene.h"
#include "support/fake_action_windows.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Runs the document's dialog commands by id through the controller, with fake windows in place of
// the dialogs. The fixture's accessor hands the command object to the fakes, which attach their
// callbacks to it. A test sets up document or controller state, installs the callback for the
// dialog it expects, executes the command, and checks the returned bool together with what changed
// in the document. Where a dialog has OK and Cancel, the callback's return value stands for the
// button pressed.
class ExportDialogCommandsTest : public ControllerDocTest {
protected:
    ExportDialogCommands& Dialogs() { return controller.Commands().ExportDialogs(); }
};

// The document's own commands are refused while a nested movie is current.
TEST_F(ExportDialogCommandsTest, DocumentCommandsAreRefusedWhileANestedMovieIsCurrent) {
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_EXPORT_AS_SWF));
    CFunMovieHolder holder(MakeMovie());
    // The holder is a stack object with a manual reference count. The test keeps one reference for
    // as long as the guard can have the holder selected, and gives it up only after the inner
    // braces have ended the guard.
    holder.AddRef();
    {
        CurrentSceneGuard guard(*doc);
        guard.SelectScene(&holder);
        EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_EXPORT_AS_SWF));
        EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_FILE_NEW));
    }
    EXPECT_FALSE(controller.IsCommandEnabled(12345));
    holder.Release();
}

TEST_F(ExportDialogCommandsTest, EnableRules) {
    struct Row {
        const char* state;
        // Two columns each cover a pair of commands: onion also stands for the Actions and Sounds
        // Overview, and length for both adding blank frames and duplicating the last frame.
        bool stats, settings, onion, length, scene;
    };
    CFunMovieHolder clip(MakeMovie());
    clip.AddRef();
    // Playing disables everything in the table and busy takes away only the statistics. A nested
    // clip loses statistics, settings and scene selection, but keeps onion skinning and the length
    // commands.
    for (const Row& r :
         {Row{"editing", true, true, true, true, true}, Row{"playing", false, false, false, false, false},
          Row{"busy", false, true, true, true, true}, Row{"clip", false, false, true, true, false}}) {
        const std::string state = r.state;
        // Both flags are written on every pass, so a row never inherits the state of the row
        // before it.
        controller.Preview().m_bPlaying = state == "playing" ? 1 : 0;
        controller.m_bBusy = state == "busy";
        // Declared inside the loop body so that a selected clip lasts for one row only; the other
        // rows leave the optional empty.
        std::optional<CurrentSceneGuard> guard;
        if (state == "clip") guard.emplace(*doc).SelectScene(&clip);
        EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_SWF_FILE_STATISTICS), r.stats) << r.state;
        EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_EXPORT_SETTINGS), r.settings) << r.state;
        EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_ONION_SKINNING), r.onion) << r.state;
        // The Actions and Sounds Overview follows the same rule.
        EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_ACTIONS_SOUNDS_OVERVIEW), r.onion) << r.state;
        EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_ADD_BLANK_FRAMES), r.length) << r.state;
        EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_DUPLICATE_LAST_FRAME), r.length) << r.state;
        EXPECT_EQ(controller.IsCommandEnabled(cmd::ID_SELECT_SCENE), r.scene) << r.state;
        // A disabled command does not run, even with its dialog there.
        if (!r.stats) {
            // Reached by the playing, busy and clip rows. The fake is installed because a missing
            // window also makes the command return false; with the window there, a refusal can
            // only come from the enable rule, and the counter shows that the dialog was not
            // opened.
            int shown = 0;
            FakeExportWindows windows(Dialogs());
            windows.swfStatistics = [&](SwfStatisticsModel&) { ++shown; };
            EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_SWF_FILE_STATISTICS));
            EXPECT_EQ(shown, 0) << r.state;
        }
    }
    controller.Preview().m_bPlaying = 0;
    controller.m_bBusy = false;
    clip.Release();
}

TEST_F(ExportDialogCommandsTest, StatisticsMeasureATrialExportAndLeaveNoFile) {
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_SWF_FILE_STATISTICS)) << "no window for the dialog";
    std::vector<std::string> shown;
    FakeExportWindows windows(Dialogs());
    // The figures are copied out as strings inside the callback, so nothing needs the model after
    // the dialog has closed.
    windows.swfStatistics = [&](SwfStatisticsModel& m) {
        shown = {m.Total(), m.Preloader(), m.Version()};
        // The total has to be exactly the sum of the four parts, so figures rounded separately
        // from the total would fail here.
        EXPECT_EQ(std::stoi(m.Total()),
                  std::stoi(m.Sound()) + std::stoi(m.Jpeg()) + std::stoi(m.Scripts()) + std::stoi(m.Vectors()));
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SWF_FILE_STATISTICS));
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "No", "6"}));  // a blank movie is far below a kilobyte
    // The trial export must leave no trace in the document: no scratch file path is kept and the
    // modified flag stays clear.
    EXPECT_TRUE(doc->m_strLastScratchSwf.empty());
    EXPECT_FALSE(doc->IsModified());

    // The dialog's two Change... buttons open the window's Preloader and Flash Version dialogs.
    FakePreloaderTweenDialogs preloader(controller.Commands().PublishDialogs());
    std::vector<std::string> opened;
    // Comparing addresses shows that the preloader dialog receives the very document under test.
    preloader.preloader = [&](CFunDoc& d) { opened.push_back(&d == doc.get() ? "preloader" : "another document"); };
    // The comma expression records the call and then answers false. The statistics command still
    // returns true afterwards, so its result does not depend on the version dialog's answer.
    windows.flashVersion = [&](FlashVersionModel&) { return opened.push_back("version"), false; };
    windows.swfStatistics = [](SwfStatisticsModel& m) {
        m.ChangePreloader();
        m.ChangeVersion();
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SWF_FILE_STATISTICS));
    EXPECT_EQ(opened, (std::vector<std::string>{"preloader", "version"}));
}

TEST_F(ExportDialogCommandsTest, ExportSettingsRunTheDialogAndStoreOnOk) {
    // The basic level decides two things below: the advanced options are hidden, and the help
    // button asks for the basic topic.
    app.m_nSkillLevel = app::kSkillBasic;
    std::vector<std::string> topics;
    FakeHelpWindows help(controller);
    help.helpTopic = [&](const std::string& topic) { topics.push_back(topic); };
    // Captured by reference, so one dialog script answers Cancel on the first run and OK on the
    // second.
    bool ok = false;
    FakeExportWindows windows(Dialogs());
    windows.exportSettings = [&](ExportSettingsModel& m) {
        EXPECT_FALSE(m.ShowsAdvancedOptions()) << "the window's skill level";
        m.SwfHelp();
        // The argument is not the version number itself: choosing 4 is stored as Flash version 8
        // once the dialog is accepted.
        m.SelectVersion(4);
        return ok;
    };
    // Cleared first, so that the check after the cancelled run measures that run alone.
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EXPORT_SETTINGS));
    EXPECT_FALSE(doc->IsModified());
    ok = true;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EXPORT_SETTINGS));
    EXPECT_EQ(doc->m_Settings.m_nFlashVersion, 8);
    EXPECT_TRUE(doc->IsModified());
    // Two entries, because help is pressed in the cancelled run as well as in the accepted one.
    EXPECT_EQ(topics, (std::vector<std::string>{kSwfSettingsBasicHelp, kSwfSettingsBasicHelp}));
}

TEST_F(ExportDialogCommandsTest, OnionSkinningStoresTheDialogsValues) {
    EXPECT_FALSE(controller.IsCommandChecked(cmd::ID_ONION_SKINNING));
    // Empty means Cancel; a value means OK with those settings.
    std::optional<OnionSkinValues> answer;
    std::vector<int> opened;
    FakeExportWindows windows(Dialogs());
    windows.onionSkinning = [&](OnionSkinValues& v) {
        // Recorded before the answer overwrites them, so these are the values the dialog opened
        // with.
        opened = {v.on ? 1 : 0, v.before, v.after};
        if (answer) v = *answer;
        return answer.has_value();
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ONION_SKINNING));
    EXPECT_EQ(opened, (std::vector<int>{0, 4, 4}));
    answer = OnionSkinValues{true, 2, 300};
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ONION_SKINNING));
    EXPECT_TRUE(doc->m_bOnionSkin);
    EXPECT_EQ(doc->m_nOnionBefore, 2);
    EXPECT_EQ(doc->m_nOnionAfter, 300);  // no upper bound
    EXPECT_TRUE(controller.IsCommandChecked(cmd::ID_ONION_SKINNING));
}

TEST_F(ExportDialogCommandsTest, IncreaseMovieLengthAddsTheAskedFramesToTheScene) {
    std::optional<int> answer;
    FakeExportWindows windows(Dialogs());
    windows.numberOfFrames = [&] { return answer; };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ADD_BLANK_FRAMES)) << "Cancel";
    EXPECT_EQ(Movie().GetKeyFrameCount(), 1);
    answer = 3;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BLANK_FRAMES));
    // The asked number is added to what is there: 1 + 3 = 4 here, then 4 + 2 = 6 below.
    EXPECT_EQ(Movie().GetKeyFrameCount(), 4);
    answer = 2;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_DUPLICATE_LAST_FRAME));
    EXPECT_EQ(Movie().GetKeyFrameCount(), 6);
    const SceneList& scenes = *doc->GetScenes();
    // The scene keeps a frame count of its own, which has to grow together with the movie's key
    // frames.
    EXPECT_EQ(scenes.GetScene(scenes.GetCurrentScene())->GetFrameCount(), 6);
    EXPECT_TRUE(doc->IsModified());
    for (int refused : {0, 1000}) {  // outside 1 to 999
        answer = refused;
        EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ADD_BLANK_FRAMES)) << refused;
        EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_DUPLICATE_LAST_FRAME)) << refused;
        EXPECT_EQ(Movie().GetKeyFrameCount(), 6);
    }
}

TEST_F(ExportDialogCommandsTest, SelectSceneDropsTheScenePopup) {
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_SELECT_SCENE));
    std::vector<int> ids;
    FakeMainWindowShell window(controller);
    // Only the ids and their order are recorded, not the item texts. Showing the popup is enough
    // for the command to succeed, although nothing is picked from it.
    window.scenePopup = [&](const std::vector<ScenePopupItem>& items) {
        for (const ScenePopupItem& item : items) ids.push_back(item.id);
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_SCENE));
    EXPECT_EQ(ids, (std::vector<int>{cmd::ID_CHANGE_SCENE, cmd::ID_ADD_SCENE, cmd::ID_RENAME_SCENE,
                                     cmd::ID_VIEW_SCENE_LIST}));
}

}  // namespace
}  // namespace glim::test
