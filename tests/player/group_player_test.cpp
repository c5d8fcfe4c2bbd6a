// Groups in exported movies, played in Ruffle: every member of a group is
// shown, and tweened, as a shape of its own.

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "kinds/group/group.h"
#include "kinds/group/group_kind.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/clip_shapes.h"
#include "support/exported_swf.h"
#include "support/player.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace glim {
namespace {

// A 550 x 300 movie of groups; places are stage pixels.
struct GroupMovie {
    // The members are declared below the functions, yet both are ready when this body runs,
    // because members are initialised first.
    GroupMovie() {
        doc.m_Settings.m_nMovieWidth = 550;
        doc.m_Settings.m_nMovieHeight = 300;
    }
    // The level is the number of parents the movie held before this one is added, so parents made
    // one after another get consecutive levels in the order of the calls. The raw pointer is taken
    // before the move and stays usable for as long as the movie keeps the parent.
    template <class P>
    P* Parent(const std::string& name) {
        auto p = std::make_unique<P>(name);
        P* raw = p.get();
        raw->SetLevel(static_cast<int>(movie.m_ShapeParents.size()));
        movie.AddShapeParent(std::move(p));
        return raw;
    }
    // Appends a key frame followed by `tweens` in-between frames, so the order of the calls is the
    // order in the movie. Frame(3) and then Frame(0) put the second key frame on frame 4, counted
    // from 0.
    CKeyFrame* Frame(int tweens) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        kf->m_nTweens = tweens;
        CKeyFrame* raw = kf.get();
        movie.AddKeyFrame(std::move(kf));
        return raw;
    }
    // A 40 x 40 square of `parent` at (x, y); the first state makes the vertex parents.
    std::unique_ptr<NSidedByFrame> Square(NSidedShape* parent, float x, float y, ColorRef body) const {
        auto state = std::make_unique<NSidedByFrame>(parent, body, 0, 0, 1);
        const PointF corners[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
        for (int i = 0; i < 4; ++i) {
            // The count is read anew for each corner. For a new parent it runs 0, 1, 2, 3 as the
            // corners are added; a later state finds 4 and ties its corners to those same vertex
            // parents, so corner i of one key frame answers to corner i of the next.
            if (parent->GetVertexParentCount() < 4)
                state->AddLineVertexAt(corners[i].x, corners[i].y, 0);
            else
                state->AddVertex(
                    std::make_unique<CLineVertexByFrame>(parent->GetVertexParent(i), corners[i].x, corners[i].y));
        }
        // Corners are relative to the shape's position, and the position is in document
        // coordinates, so the stage's offset is added to the stage pixels given.
        const PointI o = doc.GetStageOffset();
        state->SetPosition({static_cast<float>(o.x) + x, static_cast<float>(o.y) + y});
        return state;
    }

    // Must stay above `movie`, which is a reference obtained from it.
    test::LiveDoc doc{test::LiveDoc::Start::NoKeyFrames};
    CFunMovie& movie = doc.MainMovie();
};

// The movie on a white stage, exported as the user exports it.
std::filesystem::path ExportGroupMovie(GroupMovie& m, int stopFrame) {
    m.doc.m_Settings.m_bCompress = false;
    m.doc.m_Settings.m_clrBackground = MakeRgb(255, 255, 255);
    auto bytes = test::ExportedSwf(m.doc);
    EXPECT_TRUE(bytes) << test::ExportMessages(m.doc);
    // A googletest ASSERT cannot be used in a function that returns a value, so a failed export is
    // recorded above and an empty path is returned.
    if (!bytes) return {};
    return testing::SaveSwf(*bytes, "group", stopFrame);
}

TEST(ExportedGroups, BothMembersOfAGroupAreShownAndTweened) {
    GroupMovie m;
    NSidedShape* red = m.Parent<NSidedShape>("red");
    NSidedShape* blue = m.Parent<NSidedShape>("blue");
    auto* g = m.Parent<CShapeGroupParent>("G1");
    // Two key frames, 3 in-between frames: the group moves 200 to the right.
    for (int k = 0; k < 2; ++k) {
        // Each key frame gets a group state and member states of its own, while the parents are
        // shared. Red's left edge goes from 0 to 200 and blue's from 100 to 300.
        auto group = std::make_unique<CShapeGroup>(g);
        group->AddMember(m.Square(red, 200.0f * k, 100, MakeRgb(255, 0, 0)));
        group->AddMember(m.Square(blue, 200.0f * k + 100, 100, MakeRgb(0, 0, 255)));
        // AddShapeNoUndo is handed a named pointer to the base type, so the group is moved into
        // one first.
        std::unique_ptr<ShapeByFrame> s = std::move(group);
        ASSERT_TRUE(m.Frame(k == 0 ? 3 : 0)->AddShapeNoUndo(s, &m.doc));
    }
    struct Case {
        int frame;
        int redX, blueX, emptyX;
    };
    // The move of 200 takes four steps, 50 pixels a frame. On frame 2 red's left edge is at 100
    // and blue's at 200, so their middles are at 120 and 220; x = 20, where red began, must be
    // white again. The probes' y of 120 is the squares' top, 100, plus half their height.
    const Case cases[] = {{0, 20, 120, 320}, {2, 120, 220, 20}, {4, 220, 320, 120}};
    std::vector<testing::PlayJob> jobs;
    for (const Case& c : cases)
        jobs.push_back(
            {ExportGroupMovie(m, c.frame), testing::StoppedOptions({{c.redX, 120}, {c.blueX, 120}, {c.emptyX, 120}})});
    const auto played = testing::PlaySwfs(jobs);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(::testing::Message() << "frame " << c.frame);
        const testing::PlayResult& r = played[k];
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        ExpectColour(r, c.redX, 120, 255, 0, 0, 12);
        ExpectColour(r, c.blueX, 120, 0, 0, 255, 12);
        ExpectColour(r, c.emptyX, 120, 255, 255, 255);
    }
}

// A group made a button in the editor, its over and down drawings where its member is: the
// exported movie shows the member, the over drawing under the mouse and the down drawing while
// the mouse is pressed on it.
TEST(ExportedGroups, AGroupButtonShowsItsOverAndDownDrawings) {
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
    doc.OnNewDocument();
    doc.SetUpDocument();
    doc.m_Settings.m_nMovieWidth = 200;
    doc.m_Settings.m_nMovieHeight = 100;
    doc.m_Settings.m_nFlashVersion = 6;
    CFunMovie& main = *doc.GetMainMovie();
    const PointI o = doc.GetStageOffset();
    const float x = static_cast<float>(o.x + 80), y = static_cast<float>(o.y + 30);
    NSidedByFrame* member = test::AddSquareTo(doc, main, 0, x, y, 40, MakeRgb(0, 0, 255));
    // Taking the square off the key frame gives its ownership back to the test, so that the same
    // state can become the group's member below.
    std::unique_ptr<ShapeByFrame> up = main.GetKeyFrame(0)->RemoveShape(member);
    auto parent = std::make_unique<CShapeGroupParent>("G1");
    CShapeGroupParent* g = parent.get();
    g->m_nLevel = main.GetShapeParentCount();
    main.AddShapeParent(std::move(parent));
    g->SetButtonMark(1);
    g->SetHasStates();
    // Both drawings cover the same place as the member, so a single probe can tell the three
    // states apart by colour.
    g->SetOverState(test::AddSquareDrawing(main, x, y, 40, MakeRgb(255, 255, 0)));
    g->SetDownState(test::AddSquareDrawing(main, x, y, 40, MakeRgb(255, 0, 255)));
    auto group = std::make_unique<CShapeGroup>(g);
    group->AddMember(std::move(up));
    std::unique_ptr<ShapeByFrame> state = std::move(group);
    ASSERT_TRUE(main.GetKeyFrame(0)->AddShapeNoUndo(state, &doc));

    const auto path = platform::PrivateTempFolder() / "group-button.swf";
    ASSERT_TRUE(doc.ExportSwfMovie(path.string(), true, true));
    // The square spans 80 to 120 across and 30 to 70 down on the stage, so this is its middle.
    const std::pair<int, int> centre{100, 50};
    testing::PlayOptions plain, hover, press;
    for (testing::PlayOptions* opt : {&plain, &hover, &press}) opt->probes = {centre};
    hover.hover = centre;
    press.press = centre;
    // One file is played three times, and only the mouse differs between the runs. The rows of
    // `expected` follow this order: blue, yellow, magenta.
    const auto played = testing::PlaySwfs({{path, plain}, {path, hover}, {path, press}});
    ASSERT_EQ(played.size(), 3u);
    const int expected[3][3] = {{0, 0, 255}, {255, 255, 0}, {255, 0, 255}};
    for (size_t k = 0; k < played.size(); ++k) {
        SCOPED_TRACE(::testing::Message() << "run " << k);
        const testing::PlayResult& r = played[k];
        ASSERT_TRUE(r.loaded) << r.runError;
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        ExpectColour(r, centre.first, centre.second, expected[k][0], expected[k][1], expected[k][2], 12);
    }
    // With an error code given, a failed removal does not throw and leaves the test's result
    // alone.
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

}  // namespace
}  // namespace glim
