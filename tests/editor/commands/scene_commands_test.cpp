// The scene commands and the Scenes panel's buttons through a scripted host.

#include <gtest/gtest.h>

#include "base/host/scripted_host.h"
#include "editor/commands/scene_commands.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"
#include "model/movie/scene_ops.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Keeps the last frame range shown; -1 means that none was shown yet.
struct ScenesShell : SceneShell {
    bool IsPlaying() const override { return playing; }
    void ShowSceneFrames(int first, int count) override {
        shownFirst = first;
        shownCount = count;
    }
    void ClearClipboardState() override { ++clipboardClears; }
    bool playing = false;
    int shownFirst = -1, shownCount = -1, clipboardClears = 0;
};

// Scenes A (2 frames), B (1), C (3); key frames labelled after their scene.
struct Fixture {
    // The scenes hold only frame counts, while the key frames lie in one flat row in the movie: A
    // has 0 and 1, B has 2, C has 3 to 5. The labels "A0" to "C2" tell which frames a command
    // really removed or moved.
    Fixture() {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
        const struct {
            const char* name;
            int count;
        } scenes[] = {{"A", 2}, {"B", 1}, {"C", 3}};
        for (auto s : scenes) {
            auto scene = std::make_unique<CScene>(s.name);
            scene->SetFrameCount(s.count);
            list.AddScene(std::move(scene));
            for (int j = 0; j < s.count; ++j) {
                movie.AppendNewKeyFrame();
                movie.GetKeyFrame(movie.GetKeyFrameCount() - 1)->m_strName = s.name + std::to_string(j);
            }
        }
    }
    // Runs before the members are destroyed, so the movie lets go of its contents while the
    // document still exists.
    ~Fixture() { movie.DeleteContents(); }
    std::string Names() const {
        std::string out;
        for (const auto& s : list.m_Scenes) out += s->GetName();
        return out;
    }
    // The rule scene commands must keep: the scenes' frame counts add up to the number of key
    // frames. If it broke, each later scene would start at the wrong frame.
    void ExpectConsistent() const { EXPECT_EQ(list.TotalFrameCount(), movie.GetKeyFrameCount()); }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    BasicMovieContext doc;
    CFunMovie movie;
    SceneList list;
    ScenesShell shell;
    SceneTarget t{list, movie, doc, shell};
};

TEST(SceneCommands, DeleteAsksAndKeepsTheSceneSum) {
    Fixture f;
    f.list.SetCurrentScene(1);
    f.host.QueueAnswer(platform::IDNO);
    EXPECT_FALSE(DeleteScene(f.t));
    EXPECT_EQ(f.Names(), "ABC");
    f.host.QueueAnswer(platform::IDYES);
    EXPECT_TRUE(DeleteScene(f.t));
    EXPECT_EQ(f.Names(), "AC");
    f.ExpectConsistent();
    // B's only frame was at index 2, so C's first frame moves from 3 to 2.
    EXPECT_EQ(f.movie.GetKeyFrame(2)->m_strName, "C0");
    // The scene before is shown from its first frame.
    EXPECT_EQ(f.shell.shownFirst, 0);
    EXPECT_EQ(f.shell.shownCount, 2);
    EXPECT_TRUE(f.doc.m_bModified);

    // The panel's delete: every scene selected is refused.
    for (auto& s : f.list.m_Scenes) s->SelectInTree();
    f.host.QueueAnswer(platform::IDYES);
    EXPECT_FALSE(DeleteScenes(f.t));
    EXPECT_EQ(f.doc.m_Messages.back(), kCannotDeleteAllScenesMessage);
    // With A left out of the selection one scene remains, so deleting the others is allowed.
    f.list.GetScene(0)->DeselectInTree();
    f.host.QueueAnswer(platform::IDYES);
    EXPECT_TRUE(DeleteScenes(f.t));
    EXPECT_EQ(f.Names(), "A");
    EXPECT_EQ(f.host.Messages().back().text, kDeleteScenesQuestion);
    f.ExpectConsistent();
}

TEST(SceneCommands, RenameChangeAddAndPlay) {
    Fixture f;
    f.list.SetCurrentScene(2);
    // The same name returns false and leaves the document unmodified.
    EXPECT_FALSE(RenameScene(f.t, "C"));  // unchanged name
    EXPECT_FALSE(f.doc.m_bModified);
    EXPECT_TRUE(RenameScene(f.t, ""));  // an empty name is accepted
    EXPECT_EQ(f.list.GetScene(2)->GetName(), "");

    // Closing the chooser without a choice shows the current scene again, unmodified.
    f.doc.m_bModified = false;
    ChangeScene(f.t, -1);
    // C starts after the two frames of A and the one of B, at index 3.
    EXPECT_EQ(f.shell.shownFirst, 3);
    EXPECT_EQ(f.shell.shownCount, 3);
    ChangeScene(f.t, 1);
    EXPECT_EQ(f.list.GetCurrentScene(), 1);
    EXPECT_EQ(f.shell.shownFirst, 2);
    // Switching scenes changes only what is shown, so it does not count as a modification.
    EXPECT_FALSE(f.doc.m_bModified);

    EXPECT_TRUE(AddScene(f.t, "D", 0));
    // The new scene goes to the end and becomes the current one. Its single frame follows the six
    // there were, at index 6.
    EXPECT_EQ(f.list.GetCurrentScene(), 3);
    EXPECT_EQ(f.shell.shownFirst, 6);
    EXPECT_EQ(f.shell.shownCount, 1);
    f.ExpectConsistent();

    f.list.GetScene(1)->SelectInTree();
    EXPECT_TRUE(MoveScenesDown(f.t));
    // B moves from index 1 to 2, changing places with the scene that was renamed to an empty name.
    EXPECT_EQ(f.list.GetScene(2)->GetName(), "B");
    f.ExpectConsistent();
    EXPECT_TRUE(PlayScenes(f.t));
    EXPECT_EQ(f.host.PostedCommands().back(), cmd::ID_PLAY_IN_WEB_BROWSER);
    EXPECT_EQ(f.doc.m_UserActions.back(), kPlayIntervalAction);

    // Nothing while a preview plays.
    f.shell.playing = true;
    // A running preview makes both commands return false.
    EXPECT_FALSE(AddScene(f.t, "E", 0));
    EXPECT_FALSE(PasteScenes(f.t));
}

}  // namespace
}  // namespace glim::test
