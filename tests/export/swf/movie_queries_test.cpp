/*
 * Checks the questions an export asks of a movie: how many frames it gives, how long filtered
 * shapes last, about which point a symbol turns, whether it needs Flash 8 and which media take a
 * character id. The tests build small movies through QueriesMovie, adding shape parents and key
 * frames first and then per-frame states that refer to those parents. Some queries return their
 * answer; others store it in the parent or the media object, so those tests read fields after the
 * call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "export/swf/movie_queries.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim::swf {
namespace {

inline constexpr KindInfo kTestSymbolKind{"TestSymbol", "TestSymbolByFrame", KindTrait::Symbol};

// Reports the symbol kind above, so that the rotation queries meet a symbol without a full symbol
// class being set up.
class SymbolParent : public CShapeParent {
public:
    KindId Kind() const override { return &kTestSymbolKind; }
};

// A per-frame state with a chosen matrix.
class MatrixState : public ShapeByFrame {
public:
    // The arguments come as a, d, b, c, scales before skew terms, while InstanceTransform returns
    // a, b, c, d. The translation is not in the matrix: x and y become the state's position.
    MatrixState(CShapeParent* parent, double a, double d, double b, double c, double x, double y)
        : m_a(static_cast<float>(a)),
          m_d(static_cast<float>(d)),
          m_b(static_cast<float>(b)),
          m_c(static_cast<float>(c)) {
        SetShapeParent(parent);
        SetPosition({static_cast<float>(x), static_cast<float>(y)});
    }
    AffineF InstanceTransform() const override { return {m_a, m_b, m_c, m_d, 0.0f, 0.0f}; }
    float m_a, m_d, m_b, m_c;
};

struct QueriesMovie {
    QueriesMovie() {
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
    }
    ~QueriesMovie() { movie.DeleteContents(); }

    // tweens is the number of in-between frames after this key frame, and -1 stands for the
    // document's default. The movie owns the frame, so the returned pointer is good only while the
    // movie keeps it.
    CKeyFrame* AddFrame(int tweens, bool alt = false) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        kf->m_nTweens = tweens;
        CKeyFrame* raw = kf.get();
        if (alt)
            movie.AddAltFrame(std::move(kf));
        else
            movie.AddKeyFrame(std::move(kf));
        return raw;
    }
    template <class P = CShapeParent>
    P* AddParent() {
        auto p = std::make_unique<P>();
        P* raw = p.get();
        movie.AddShapeParent(std::move(p));
        return raw;
    }
    // A failed assertion leaves only this helper; the calling test goes on.
    void Put(CKeyFrame* kf, std::unique_ptr<ShapeByFrame> s) { ASSERT_TRUE(kf->AddShapeNoUndo(s, &doc)); }
    // A state of a symbol turned by angle (degrees) about its own point (10, 0),
    // which stays at the stage point (100, 100); scale stretches it.
    void PutTurned(CKeyFrame* kf, CShapeParent* p, double degrees, double scale = 1.0) {
        // The matrix takes (10, 0) to (10a, 10b), so the position must be 100 less each of these.
        // At 30 degrees and scale 1 it is about (91.34, 95), and adding (8.66, 5) gives (100, 100)
        // again.
        double t = degrees * std::numbers::pi / 180.0;
        double a = std::cos(t) * scale, b = std::sin(t) * scale, c = -std::sin(t) * scale, d = std::cos(t) * scale;
        Put(kf, std::make_unique<MatrixState>(p, a, d, b, c, 100 - a * 10, 100 - b * 10));
    }

    BasicMovieContext doc;
    CFunMovie movie;
};

// Every frame but the last gives itself plus its tweens, and the last gives one: (5 + 1) + 1 = 7
// for two key frames with 5 tweens each. With alternate frames alone the same rule runs over their
// tweens 2, 3 and 4, and the key frames' 9s count for nothing.
TEST(ExportFrameCount, KeyFramesAndAlternateFrames) {
    struct Case {
        const char* name;
        std::vector<int> keyTweens, altTweens;
        int altOnly, merged, offset;
        int frames;
    };
    for (const auto& c : std::vector<Case>{
             {"one key frame ignores its tweens", {5}, {}, 0, 0, 0, 1},
             {"two key frames", {5, 5}, {}, 0, 0, 0, 7},
             {"default tween count", {-1, 0}, {}, 0, 0, 0, -1},
             {"alternate frames only", {9, 9}, {2, 3, 4}, 1, 0, 0, 3 + 4 + 1},
             // six frames walked; indices 2..4 take the alternate frames' counts
             {"merged with offset", {1, 1, 1}, {2, 2, 2, 2}, 0, 1, 2, (1 + 1) + (1 + 1) + 3 * (2 + 1) + 1},
         }) {
        SCOPED_TRACE(c.name);
        QueriesMovie m;
        for (int t : c.keyTweens) m.AddFrame(t);
        for (int t : c.altTweens) m.AddFrame(t, true);
        m.movie.m_AltShow.alone = c.altOnly;
        m.movie.m_AltShow.merged = c.merged;
        m.movie.m_AltShow.offset = c.offset;
        // A negative count marks the case that depends on the document's default: the first
        // frame's tweens, that frame itself and the last frame.
        int expected = c.frames >= 0 ? c.frames : m.doc.GetDefaultTweenCount() + 1 + 1;
        EXPECT_EQ(GetExportFrameCount(m.movie), expected);
    }
}

// A filtered shape spans the frames from its first key frame to its last, in-between frames
// included, but for the tweens of the movie's last key frame.
TEST(FilterFrameSpan, RunsFromTheFirstKeyFrameHoldingTheShapeToItsLast) {
    struct Filter : CEffect {
        bool IsFilter() const override { return true; }
    };
    struct Case {
        std::vector<int> holding;  // the key frames (tweens 2, 3, 4, 5) with a state of the shape
        int span;
    } const cases[] = {
        {{1, 3}, 4 + 5 + 6 - 5}, {{0, 2}, 3 + 4 + 5}, {{2}, 5}, {{}, 0},  // not computed: the shape is in no key frame
    };
    // The key frames last 3, 4, 5 and 6 frames. Held in the second and fourth, the shape spans 4 +
    // 5 + 6 less the 5 tweens of the last one, which is 10; the third key frame counts although it
    // lacks the shape.
    for (const Case& c : cases) {
        QueriesMovie m;
        auto* p = m.AddParent();
        p->AddEffect(EffectList::Filters, std::make_unique<Filter>());
        auto* plain = m.AddParent();
        std::vector<CKeyFrame*> frames;
        for (int t : {2, 3, 4, 5}) frames.push_back(m.AddFrame(t));
        for (int k : c.holding)
            m.Put(frames[static_cast<size_t>(k)], std::make_unique<MatrixState>(p, 1, 1, 0, 0, 0, 0));
        // A shape without a filter gets no span, even though it stands in a key frame.
        m.Put(frames[3], std::make_unique<MatrixState>(plain, 1, 1, 0, 0, 0, 0));
        ComputeFilterFrameSpans(m.movie);
        EXPECT_EQ(p->m_nFilterFrameSpan, c.span) << c.holding.size();
        EXPECT_EQ(plain->m_nFilterFrameSpan, 0);
    }
}

TEST(RotationCentre, FoundOnlyWhenTwoRotatingPairsAgree) {
    {
        QueriesMovie m;
        auto* p = m.AddParent<SymbolParent>();
        // Three frames give two pairs, 0 to 30 and 30 to 60 degrees, and both have the same fixed
        // point.
        for (double deg : {0.0, 30.0, 60.0}) m.PutTurned(m.AddFrame(0), p, deg);
        ComputeRotationCentres(m.movie, false);
        EXPECT_EQ(p->m_bRotCentreSet, 1);
        EXPECT_NEAR(p->m_RotCentreOwn.x, 10.0, 0.01);
        EXPECT_NEAR(p->m_RotCentreOwn.y, 0.0, 0.01);
        EXPECT_NEAR(p->m_RotCentreStage.x, 100.0, 0.01);
        EXPECT_NEAR(p->m_RotCentreStage.y, 100.0, 0.01);
    }
    struct Case {
        const char* name;
        std::vector<double> degrees;
        double lastScale;
    };
    for (const auto& c :
         std::vector<Case>{{"one rotating pair", {0.0, 30.0}, 1.0}, {"scaled in one pair", {0.0, 30.0, 60.0}, 1.2}}) {
        SCOPED_TRACE(c.name);
        QueriesMovie m;
        auto* p = m.AddParent<SymbolParent>();
        // Values as an earlier run might leave them: the query has to clear them when it finds no
        // centre, not just leave them alone.
        p->m_bRotCentreSet = 1;
        p->m_RotCentreOwn.x = 7;
        // Only the last state is stretched, so with 1.2 the second pair is no pure rotation and a
        // single rotating pair remains, which is too few.
        for (size_t i = 0; i < c.degrees.size(); ++i)
            m.PutTurned(m.AddFrame(0), p, c.degrees[i], i + 1 == c.degrees.size() ? c.lastScale : 1.0);
        ComputeRotationCentres(m.movie, false);
        EXPECT_EQ(p->m_bRotCentreSet, 0);
        EXPECT_EQ(p->m_RotCentreOwn.x, 0.0f);
    }
}

// A state that holds another, as a group holds its members: it answers for the member's parent.
class HolderState : public ShapeByFrame {
public:
    HolderState(CShapeParent* own, std::unique_ptr<ShapeByFrame> member) : m_Member(std::move(member)) {
        SetShapeParent(own);
        m_nTreeState = 1;
    }
    // Asks the holder itself first and only then its member, so a search for the group's own
    // parent ends at the group.
    ShapeByFrame* FindOfParent(const CShapeParent* parent) override {
        if (ShapeByFrame* found = ShapeByFrame::FindOfParent(parent)) return found;
        return m_Member->FindOfParent(parent);
    }
    std::unique_ptr<ShapeByFrame> m_Member;
};

// Only frames next to each other that both hold the symbol make a pair, whether a frame holds it
// as its own or inside a group; frames without it between pairs break no agreement.
TEST(RotationCentre, PairsAreNeighbouringFramesThatHoldTheSymbolOwnOrInAGroup) {
    enum How { Own, InGroup, Absent, GroupWithoutIt };
    struct Frame {
        How how;
        double degrees;
    };
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        bool found;
    };
    // In the first case the gap leaves the pairs 0 to 30 and 60 to 90, two that agree. Without the
    // frame at 90 only the first pair is left, and one is not enough.
    for (const auto& c : std::vector<Case>{
             {"a frame without it between two rotating pairs",
              {{Own, 0}, {Own, 30}, {Absent, 0}, {Own, 60}, {Own, 90}},
              true},
             {"frames on either side of a gap make no pair", {{Own, 0}, {Own, 30}, {Absent, 0}, {Own, 60}}, false},
             {"a group without it is no pair either", {{Own, 0}, {Own, 30}, {GroupWithoutIt, 0}, {Own, 60}}, false},
             {"turned inside a group in every frame", {{InGroup, 0}, {InGroup, 30}, {InGroup, 60}}, true},
             {"inside a group in the middle frame only", {{Own, 0}, {InGroup, 30}, {Own, 60}}, true},
         }) {
        SCOPED_TRACE(c.name);
        QueriesMovie m;
        auto* p = m.AddParent<SymbolParent>();
        auto* other = m.AddParent<SymbolParent>();
        auto* group = m.AddParent();
        auto turned = [&](double degrees) {
            const double t = degrees * std::numbers::pi / 180.0;
            const double a = std::cos(t), b = std::sin(t);
            // The order is again a, d, b, c, so b and -b are the skew terms of a pure rotation
            // about the symbol's own point (10, 0).
            return std::make_unique<MatrixState>(p, a, a, b, -b, 100 - a * 10, 100 - b * 10);
        };
        for (const Frame& f : c.frames) {
            CKeyFrame* kf = m.AddFrame(0);
            // Another symbol in every frame, standing still.
            m.Put(kf, std::make_unique<MatrixState>(other, 1, 1, 0, 0, 5, 5));
            if (f.how == Own) m.Put(kf, turned(f.degrees));
            if (f.how == InGroup) m.Put(kf, std::make_unique<HolderState>(group, turned(f.degrees)));
            if (f.how == GroupWithoutIt)
                m.Put(kf, std::make_unique<HolderState>(group, std::make_unique<MatrixState>(other, 1, 1, 0, 0, 5, 5)));
        }
        ComputeRotationCentres(m.movie, false);
        EXPECT_EQ(p->m_bRotCentreSet, c.found ? 1 : 0);
        // This symbol's states are equal from frame to frame, so no pair of them turns and no
        // centre may come out.
        EXPECT_EQ(other->m_bRotCentreSet, 0);
        if (c.found) {
            EXPECT_NEAR(p->m_RotCentreOwn.x, 10.0, 0.01);
            EXPECT_NEAR(p->m_RotCentreOwn.y, 0.0, 0.01);
            EXPECT_NEAR(p->m_RotCentreStage.x, 100.0, 0.01);
            EXPECT_NEAR(p->m_RotCentreStage.y, 100.0, 0.01);
        }
    }
}

// The movie here has no key frame at all, so the answer comes from its shape parents, whether
// placed or not.
TEST(PlayerFeatures, BlendModeAboveNormalNeedsFlash8) {
    QueriesMovie m;
    auto* p = m.AddParent();
    EXPECT_FALSE(HasFlash8Feature(m.movie));
    p->SetBlendMode(2);
    EXPECT_TRUE(HasFlash8Feature(m.movie));
}

TEST(ExportIds, OnlyMatchingMediaWithoutAnIdTakeIt) {
    QueriesMovie m;
    for (const char* name : {"a.wav", "A.wav", "a.wav"}) m.movie.AddSound(std::make_unique<CSwfSound>(name));
    // 0 counts as an id already given; the unset value is -1, as the second sound still shows
    // after the call.
    m.movie.m_Sounds[2]->m_nCharacterId = 0;
    SetSoundExportId(m.movie, "a.wav", 9);
    EXPECT_EQ(m.movie.m_Sounds[0]->m_nCharacterId, 9);
    EXPECT_EQ(m.movie.m_Sounds[1]->m_nCharacterId, -1) << "names compare case-sensitively";
    EXPECT_EQ(m.movie.m_Sounds[2]->m_nCharacterId, 0) << "an id already given stays";

    m.movie.AddShapeBitmap(std::make_unique<CShapeBitmap>("b.png"));
    SetBitmapExportId(m.movie, "b.png", 4);
    EXPECT_EQ(m.movie.m_ShapeBitmaps[0]->m_nCharacterId, 4);
}

}  // namespace
}  // namespace glim::swf
