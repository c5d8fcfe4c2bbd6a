// Rearranging scenes: the scene sums stay equal to the key-frame count and the
// key frames travel with their scenes.

#include <gtest/gtest.h>

#include "model/movie/scene_ops.h"
#include "movie_test_support.h"

namespace glim::test {
namespace {

// Scenes A, B, C, ... of the given counts; key frame j of a scene is labelled
// with the scene's letter and j ("A0", "B0", "B1", ...).
struct SceneFixture {
    explicit SceneFixture(std::initializer_list<int> counts, const std::string& selected = "") : f(0) {
        char letter = 'A';
        for (int count : counts) {
            auto scene = std::make_unique<CScene>(std::string(1, letter));
            scene->SetFrameCount(count);
            if (selected.find(letter) != std::string::npos) scene->SelectInTree();
            scenes.AddScene(std::move(scene));
            for (int j = 0; j < count; ++j) {
                f.movie.AppendNewKeyFrame();
                f.Frame(f.movie.GetKeyFrameCount() - 1)->m_strName = std::string(1, letter) + std::to_string(j);
            }
            ++letter;
        }
    }
    std::string Order() const {
        std::string out;
        for (const auto& s : scenes.m_Scenes) out += s->GetName() + ":" + std::to_string(s->GetFrameCount()) + " ";
        return out;
    }
    std::string Frames() const {
        std::string out;
        for (const auto& kf : f.movie.m_KeyFrames) out += kf->m_strName + " ";
        return out;
    }
    void ExpectSumMatches() const { EXPECT_EQ(scenes.TotalFrameCount(), f.movie.GetKeyFrameCount()); }

    MovieFixture f;
    SceneList scenes;
};

TEST(SceneOps, UpAndDownGatherTheSelectedScenes) {
    struct Case {
        const char* selected;
        bool down;
        const char* order;
    } cases[] = {
        {"BD", true, "ACEBD"}, {"BD", false, "BDACE"}, {"B", true, "ACBDE"},
        {"E", true, "ABCDE"},  {"A", false, "ABCDE"},  {"", true, "ABCDE"},
    };
    for (const Case& c : cases) {
        SceneFixture s({1, 2, 1, 3, 1}, c.selected);
        s.scenes.SetCurrentScene(3);  // D
        const bool moved = c.down ? sceneops::MoveSelectedScenesDown(s.scenes, s.f.movie)
                                  : sceneops::MoveSelectedScenesUp(s.scenes, s.f.movie);
        std::string names;
        for (const auto& scene : s.scenes.m_Scenes) names += scene->GetName();
        EXPECT_EQ(names, c.order) << c.selected;
        EXPECT_EQ(moved, names != "ABCDE");
        s.ExpectSumMatches();
        // The current scene follows its record; each scene still covers its own frames.
        EXPECT_EQ(s.scenes.GetScene(s.scenes.GetCurrentScene())->GetName(), "D");
        const int d = s.scenes.GetCurrentScene();
        EXPECT_EQ(s.f.Frame(s.scenes.GetSceneStart(d))->m_strName, "D0");
        EXPECT_EQ(s.scenes.GetSceneEnd(d) - s.scenes.GetSceneStart(d), 3);
    }
}

TEST(SceneOps, DeletingScenesTakesTheirFrames) {
    SceneFixture s({2, 1, 2}, "AC");
    EXPECT_TRUE(sceneops::DeleteSelectedScenes(s.scenes, s.f.movie, s.f.doc));
    EXPECT_EQ(s.Order(), "B:1 ");
    EXPECT_EQ(s.Frames(), "B0 ");
    s.ExpectSumMatches();
    // The last scene cannot go, by either path.
    s.scenes.GetScene(0)->SelectInTree();
    EXPECT_FALSE(sceneops::DeleteSelectedScenes(s.scenes, s.f.movie, s.f.doc));
    EXPECT_FALSE(sceneops::DeleteCurrentScene(s.scenes, s.f.movie, s.f.doc));
    ASSERT_EQ(s.f.doc.m_Messages.size(), 2u);
    EXPECT_EQ(s.f.doc.m_Messages[1], kCannotDeleteAllScenesMessage);
    EXPECT_EQ(s.f.movie.GetKeyFrameCount(), 1);

    SceneFixture t({2, 1, 2});
    t.scenes.SetCurrentScene(1);
    EXPECT_TRUE(sceneops::DeleteCurrentScene(t.scenes, t.f.movie, t.f.doc));
    EXPECT_EQ(t.Order(), "A:2 C:2 ");
    EXPECT_EQ(t.Frames(), "A0 A1 C0 C1 ");
    EXPECT_EQ(t.scenes.GetCurrentScene(), 0);
}

TEST(SceneOps, PasteNamesFollowTheCounter) {
    SceneFixture s({1, 2, 1}, "B");
    s.f.Frame(2)->AddAction(std::make_unique<TestAction>());
    EXPECT_TRUE(sceneops::CopySelectedScenes(s.scenes, s.f.movie));
    ASSERT_EQ(s.scenes.m_Clipboard.size(), 1u);
    EXPECT_EQ(s.scenes.m_Clipboard[0]->GetName(), "B");
    EXPECT_EQ(s.scenes.m_Clipboard[0]->GetFrameCount(), 2);
    EXPECT_EQ(s.scenes.m_Clipboard[0]->GetStateWord(), 0) << "the copy is not selected";
    // Nothing selected: appended at the end.
    s.scenes.GetScene(1)->DeselectInTree();
    EXPECT_TRUE(sceneops::PasteScenes(s.scenes, s.f.movie));
    EXPECT_EQ(s.Order(), "A:1 B:2 C:1 Copy of B:2 ");
    // The copies are new key frames (labels are not copied) after the old ones, with their
    // actions; the clipboard keeps its own.
    EXPECT_EQ(s.Frames(), "A0 B0 B1 C0   ");
    EXPECT_EQ(s.f.Frame(5)->GetActionCount(), 1);
    EXPECT_EQ(s.scenes.m_Clipboard[0]->m_ClipKeyFrames.size(), 2u);
    // With C selected the next copy comes before C.
    s.scenes.GetScene(2)->SelectInTree();
    EXPECT_TRUE(sceneops::PasteScenes(s.scenes, s.f.movie));
    EXPECT_EQ(s.Order(), "A:1 B:2 Copy (2) of B:2 C:1 Copy of B:2 ");
    s.ExpectSumMatches();

    // After a Cut the first paste keeps the name.
    SceneFixture t({1, 2, 1}, "B");
    EXPECT_TRUE(sceneops::CutSelectedScenes(t.scenes, t.f.movie, t.f.doc));
    EXPECT_EQ(t.Order(), "A:1 C:1 ");
    EXPECT_TRUE(sceneops::PasteScenes(t.scenes, t.f.movie));
    EXPECT_TRUE(sceneops::PasteScenes(t.scenes, t.f.movie));
    EXPECT_EQ(t.Order(), "A:1 C:1 B:2 Copy of B:2 ");
    t.ExpectSumMatches();
    // All selected: the cut is refused and the clipboard emptied.
    for (auto& scene : t.scenes.m_Scenes) scene->SelectInTree();
    EXPECT_FALSE(sceneops::CutSelectedScenes(t.scenes, t.f.movie, t.f.doc));
    EXPECT_FALSE(sceneops::PasteScenes(t.scenes, t.f.movie));
    EXPECT_EQ(sceneops::PastedSceneName("Intro", 2), "Copy (2) of Intro");
}

TEST(SceneOps, RangesRepairsAddAndPlay) {
    SceneFixture s({2, 3});
    // An insert into the first scene moves the second scene's range.
    s.scenes.SetCurrentScene(0);
    s.f.movie.InsertKeyFrameAfter(0, 0);
    sceneops::SetCurrentSceneFrameCount(s.scenes, 3);
    EXPECT_EQ(s.scenes.GetSceneStart(1), 3);
    EXPECT_EQ(s.scenes.FindSceneOfFrame(3), 1);
    s.ExpectSumMatches();

    const int added = sceneops::AddScene(s.scenes, s.f.movie, "Outro", 0);
    EXPECT_EQ(added, 6);
    EXPECT_EQ(s.scenes.GetCurrentScene(), 2);
    EXPECT_EQ(sceneops::AddScene(s.scenes, s.f.movie, "", 0), -1);
    s.ExpectSumMatches();

    s.scenes.GetScene(1)->SelectInTree();
    sceneops::MarkSelectedScenesForPlay(s.scenes, s.f.movie);
    for (int i = 0; i < s.f.movie.GetKeyFrameCount(); ++i)
        EXPECT_EQ(s.f.Frame(i)->m_bSkipInExport, (i >= 3 && i < 6) ? 0 : 1) << i;

    // One scene: its end is the key-frame count, and its stale count is repaired.
    SceneFixture one({2});
    one.scenes.GetScene(0)->SetFrameCount(7);
    EXPECT_EQ(sceneops::CurrentSceneEnd(one.scenes, 2), 2);
    EXPECT_EQ(one.scenes.GetScene(0)->GetFrameCount(), 2);
    SceneList none;
    EXPECT_EQ(sceneops::CurrentSceneEnd(none, 4), 4);
}

}  // namespace
}  // namespace glim::test
