// Moving selected key frames, naming the tree items, the deletion notice,
// reloading changed media and parking the movie's lists.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/movie/frame_order.h"
#include "movie_test_support.h"

namespace glim::test {
namespace {

// Key frames labelled A, B, C, ... with the given ones selected in the tree.
std::string Names(const CFunMovie& movie) {
    std::string out;
    for (const auto& kf : movie.m_KeyFrames) out += kf->m_strName;
    return out;
}

void Label(MovieFixture& f, const std::string& selected) {
    for (int i = 0; i < f.movie.GetKeyFrameCount(); ++i) {
        CKeyFrame* kf = f.Frame(i);
        kf->m_strName = std::string(1, static_cast<char>('A' + i));
        if (selected.find(kf->m_strName) != std::string::npos) kf->SelectInTree();
    }
}

TEST(FrameOrder, SelectedFramesMoveTogether) {
    struct Case {
        const char* selected;
        bool right;
        int sceneStart, sceneEnd;
        const char* expect;
    } cases[] = {
        {"BD", true, 0, 6, "ACEBDF"}, {"CE", false, 0, 6, "ACEBDF"}, {"B", true, 0, 6, "ACBDEF"},
        {"B", false, 0, 6, "BACDEF"}, {"F", true, 0, 6, "ABCDEF"},  // the scene's last frame
        {"A", false, 0, 6, "ABCDEF"},                               // the scene's first frame
        {"D", true, 0, 4, "ABCDEF"},                                // the last frame of a scene that ends at 4
        {"C", false, 2, 6, "ABCDEF"}, {"", true, 0, 6, "ABCDEF"},
    };
    for (const Case& c : cases) {
        MovieFixture f(6);
        Label(f, c.selected);
        if (c.right) {
            movieops::MoveSelectedFramesRight(f.movie, c.sceneEnd);
        } else {
            movieops::MoveSelectedFramesLeft(f.movie, c.sceneStart);
        }
        EXPECT_EQ(Names(f.movie), c.expect) << c.selected << (c.right ? " right" : " left");
    }
}

TEST(FrameOrder, TreeNamesCountGroupsAndFramesApart) {
    MovieFixture f;
    const bool groups[] = {false, true, false, true, false};
    for (bool g : groups)
        f.movie.m_KeyFrames.push_back(g ? std::make_unique<CFrameGroup>() : std::make_unique<CKeyFrame>());
    f.Frame(0)->m_strName = "intro";
    movieops::RenameKeyFrames(f.movie);
    const char* expect[] = {"intro", "Scene 1", "2", "Scene 2", "3"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f.Frame(i)->GetTreeName(), expect[i]) << i;
}

// An appended key frame or bones frame is named with the others by position: one that fills a
// hole moves the numbers of the frames after it.
TEST(FrameOrder, AppendedFramesRenameTheKeyFramesByPosition) {
    auto names = [](MovieFixture& f) {
        std::vector<std::string> out;
        for (int i = 0; i < f.movie.GetKeyFrameCount(); ++i) out.push_back(f.Frame(i)->GetTreeName());
        return out;
    };
    MovieFixture f(2);
    EXPECT_EQ(names(f), (std::vector<std::string>{"1", "2"}));
    f.movie.InsertKeyFrame(std::make_unique<CFrameGroup>(), 0);
    f.movie.AppendNewBonesFrame();
    EXPECT_EQ(names(f), (std::vector<std::string>{"Scene 1", "1", "2", "3"}));
    f.movie.SetKeyFrameAt(nullptr, 1);
    f.movie.AppendNewKeyFrame();
    ASSERT_EQ(f.movie.GetKeyFrameCount(), 4) << "the hole is filled";
    f.Frame(3)->m_strName = "end";
    f.movie.AppendNewKeyFrame();
    EXPECT_EQ(names(f), (std::vector<std::string>{"Scene 1", "1", "2", "end", "4"}));
}

struct DeleteAction : TestAction {
    std::unique_ptr<CAction> Clone() const override { return std::make_unique<DeleteAction>(*this); }
    void OnFramesDeleted(int index) override { deleted.push_back(index); }
    std::vector<int> deleted;
};

TEST(FrameOrder, EveryActionHearsOfADeletedFrame) {
    MovieFixture f(2);
    auto a = std::make_unique<DeleteAction>();
    DeleteAction* raw = a.get();
    f.Frame(1)->AddAction(std::move(a));
    f.movie.NotifyFramesDeleted(0);
    EXPECT_EQ(raw->deleted, std::vector<int>{0});
}

struct Reloader : movieops::MediaReloader {
    bool BitmapChanged(CShapeBitmap& b) override {
        asked.push_back(b.GetFileName());
        return b.GetFileName() == changed;
    }
    void ReloadBitmap(CShapeBitmap& b) override { bitmaps.push_back(b.GetFileName()); }
    void ReloadSound(CSwfSound&) override {}
    std::string changed;
    std::vector<std::string> asked, bitmaps;
};

// Every bitmap of the movie is asked about; only the one whose file changed is loaded again.
TEST(FrameOrder, OnlyChangedBitmapsAreReloaded) {
    MovieFixture f(1);
    for (const char* name : {"a.png", "b.png", "c.png"})
        f.movie.m_ShapeBitmaps.push_back(std::make_unique<CShapeBitmap>(name));
    f.movie.m_ShapeBitmaps.push_back(nullptr);
    Reloader r;
    r.changed = "b.png";
    EXPECT_EQ(movieops::ReloadChangedBitmaps(f.movie, r), 1);
    EXPECT_EQ(r.asked, (std::vector<std::string>{"a.png", "b.png", "c.png"}));
    EXPECT_EQ(r.bitmaps, std::vector<std::string>{"b.png"});
}

}  // namespace
}  // namespace glim::test
