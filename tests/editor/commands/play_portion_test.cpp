// "Play Portion of Movie" without its window: the lines of each drop-down, by scene or not, key
// frames inside frame groups left out, and the order check of OK.

#include "editor/dialogs/play_portion.h"

#include "document/doc_fixture.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class PlayPortionRange : public DocTest {
protected:
    // Frames that a new document already has count towards the total, so the result has the
    // requested number, not that many more.
    std::unique_ptr<CFunDoc> DocOfFrames(int count) {
        auto doc = NewDoc();
        while (doc->GetKeyFrameCount() < count) AddFrame(*doc, 1);
        return doc;
    }
    // Replaces the document's one scene.
    static void AddScenes(CFunDoc& doc, std::initializer_list<int> counts) {
        // Names are numbered from 1. The counts should add up to the document's key frames, as 5 +
        // 3 does for the 8 frames below.
        doc.GetScenes()->m_Scenes.clear();
        int n = 1;
        for (int count : counts) {
            auto scene = std::make_unique<CScene>("Scene " + std::to_string(n++));
            scene->SetFrameCount(count);
            doc.AddScene(std::move(scene));
        }
    }
    static std::vector<int> KeyFrames(const std::vector<PortionLine>& lines) {
        std::vector<int> out;
        for (const PortionLine& l : lines) out.push_back(l.keyFrame);
        return out;
    }
    // Key frames are given this object's address. As a fixture member it outlives the documents,
    // which are locals of each test body.
    CFrameGroup group;
};

TEST_F(PlayPortionRange, WithoutScenesFrameGroupsAreLeftOutAndTheEndIsTheLastLine) {
    auto doc = DocOfFrames(6);
    doc->GetMainMovie()->GetKeyFrame(1)->SetGroup(&group);
    doc->GetMainMovie()->GetKeyFrame(2)->SetGroup(&group);
    PlayPortionModel model(*doc);
    EXPECT_FALSE(model.ByScene());
    EXPECT_EQ(KeyFrames(model.StartLines()), (std::vector<int>{0, 3, 4, 5}));
    EXPECT_EQ(model.StartLines()[1].label, "Key Frame 4");
    EXPECT_EQ(model.startLine, 0);
    EXPECT_EQ(model.endLine, 3);
    EXPECT_EQ(model.Ok(), (std::pair<int, int>{0, 5}));

    model.startLine = 2;
    model.endLine = 1;
    EXPECT_FALSE(model.Ok());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kStartAfterEnd});
    model.endLine = 2;
    EXPECT_EQ(model.Ok(), (std::pair<int, int>{4, 4}));

    // With every frame grouped there is no line to select. OK then fails silently, so the message
    // count stays at the one from above.
    for (int k = 0; k < 6; ++k) doc->GetMainMovie()->GetKeyFrame(k)->SetGroup(&group);
    PlayPortionModel grouped(*doc);
    EXPECT_TRUE(grouped.StartLines().empty());
    EXPECT_EQ(grouped.startLine, -1);
    EXPECT_FALSE(grouped.Ok()) << "no selection keeps the dialog open";
    EXPECT_FALSE(grouped.StartKeyFrame());
    EXPECT_EQ(MessageTexts().size(), 1u);
}

TEST_F(PlayPortionRange, ByScenePositionsAreTheScenesFirstFramePlusTheLine) {
    auto doc = DocOfFrames(8);
    AddScenes(*doc, {5, 3});
    PlayPortionModel model(*doc);
    ASSERT_TRUE(model.ByScene());
    EXPECT_EQ(model.SceneNames(), (std::vector<std::string>{"Scene 1", "Scene 2"}));
    EXPECT_EQ(KeyFrames(model.StartLines()), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(model.endLine, 4);

    struct Case {
        const char* name;
        int startScene, startLine, endScene, endLine;
        std::optional<std::pair<int, int>> result;
    };
    // Scene 1 starts at frame 0 and scene 2 at frame 5. The first case compares 5 + 0 with 0 + 2
    // and is refused; the second gives 0 + 4 and 5 + 1; the third gives 5 + 1 and 5 + 2.
    const Case cases[] = {
        {"scene 2's first before scene 1's third", 1, 0, 0, 2, std::nullopt},
        {"scene 1's fifth to scene 2's second", 0, 4, 1, 1, std::pair<int, int>{4, 6}},
        {"within scene 2", 1, 1, 1, 2, std::pair<int, int>{6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Choosing a scene resets its line, to the first for the start and the last for the end,
        // so the lines must be set after both scenes.
        model.ChooseStartScene(c.startScene);
        EXPECT_EQ(model.startLine, 0);
        model.ChooseEndScene(c.endScene);
        EXPECT_EQ(model.endLine, static_cast<int>(model.EndLines().size()) - 1);
        model.startLine = c.startLine;
        model.endLine = c.endLine;
        EXPECT_EQ(model.Ok(), c.result);
    }
    // Lines are numbered within their scene.
    model.ChooseStartScene(1);
    EXPECT_EQ(model.StartLines()[0].label, "Key Frame 1");
    // Messages pile up over the loop, so a single one shows that only the first case was refused.
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kStartAfterEnd});
}

}  // namespace
}  // namespace glim::test
