// Commands the document hands to its current movie.

#include "editor/commands/movie_commands.h"
#include "document/doc_fixture.h"
#include "model/movie/scene.h"

namespace glim::test {
namespace {

using MovieCommands = DocTest;

TEST_F(MovieCommands, SelectedFramesMoveInsideTheCurrentScene) {
    auto doc = NewDoc();
    for (int i = 0; i < 3; ++i) AddFrame(*doc, 0);
    ASSERT_EQ(doc->GetKeyFrameCount(), 4);
    // Two scenes of two frames each; the second is current.
    doc->GetScene(0)->SetFrameCount(2);
    auto second = std::make_unique<CScene>("Scene 2");
    second->SetFrameCount(2);
    doc->AddScene(std::move(second));
    doc->GetScenes()->SetCurrentScene(1);
    CKeyFrame* third = doc->GetKeyFrame(2);
    third->m_strName = "third";
    third->SelectInTree();
    // The scene's first frame cannot move earlier.
    EXPECT_FALSE(editor::ExecuteMovieCommand(*doc, editor::cmd::ID_MOVE_FRAMES_EARLIER));
    EXPECT_TRUE(editor::ExecuteMovieCommand(*doc, editor::cmd::ID_MOVE_FRAMES_LATER));
    EXPECT_EQ(doc->GetKeyFrame(3), third);
    EXPECT_EQ(third->GetTreeName(), "third");
    EXPECT_EQ(doc->GetKeyFrame(2)->GetTreeName(), "3");
    EXPECT_TRUE(doc->IsModified());
    // Now it is the scene's last frame.
    EXPECT_FALSE(editor::ExecuteMovieCommand(*doc, editor::cmd::ID_MOVE_FRAMES_LATER));
    EXPECT_FALSE(editor::ExecuteMovieCommand(*doc, 12345));
}

}  // namespace
}  // namespace glim::test
