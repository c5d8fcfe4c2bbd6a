#include "effects/canned/canned_effects.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"
#include "model/registry/kind_registry.h"
#include "support/kind_registries.h"
#include "support/live_doc.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace glim;

namespace {

// A canned effect of one kind whose values a test can read back.
class KindEffect : public CEffect {
public:
    KindEffect(CannedEffectKind k, const CannedEffectValues& v) : kind(k), values(v) {}
    bool IsFadeIn() const override { return kind == CannedEffectKind::FadeIn; }
    bool IsFadeOut() const override { return kind == CannedEffectKind::FadeOut; }
    bool IsExpand() const override { return kind == CannedEffectKind::Grow; }
    bool IsShrink() const override { return kind == CannedEffectKind::Shrink; }
    bool IsZoomIn() const override { return kind == CannedEffectKind::ZoomIn; }
    bool IsZoomOut() const override { return kind == CannedEffectKind::ZoomOut; }
    bool IsSpin() const override { return kind == CannedEffectKind::Spin; }
    bool IsRotate() const override { return kind == CannedEffectKind::Rotate; }
    bool IsSpinRotate() const override { return IsSpin() || IsRotate(); }
    // A zoom in at scale 2 and a spin that turns by 0.5 for the angle tests.
    void ApplyScaleFactor(int, int, int, int, float* v) override { *v *= values.zoom; }
    int RotateSkew0Factor(int, int, int, int, float* v) override {
        if (kind != CannedEffectKind::Rotate) return 0;
        *v += 0.5f;
        return 1;
    }
    // The frames the shape needs are counted from the initial and final effects: a transition's
    // length, a rotate's two parts.
    int ActsAtStart() const override { return IsRotate() ? values.initialOn : IsFadeIn() || IsExpand() || IsZoomIn(); }
    int ActsAtEnd() const override { return IsRotate() ? values.finalOn : IsFadeOut() || IsShrink() || IsZoomOut(); }
    int GetTransitionFrameCount() const override { return IsSpinRotate() ? 0 : values.duration; }
    int GetFirstFrameCount() const override { return values.initialFrames; }
    int GetFinalFrameCount() const override { return values.finalFrames; }
    void SetRotateFinalFrames(int on) override { values.finalOn = on; }
    void SetFinalFrameCount(int frames) override { values.finalFrames = frames; }
    CannedEffectKind kind;
    CannedEffectValues values;
};

// The canned family of the tests: it makes KindEffects and changes their values.
const EffectFamilyInfo kTestCannedFamily{"test canned", EffectList::Transitions};

void AddTestCannedFamily(KindRegistry& kinds) {
    EffectFamilyEntry e;
    e.family = &kTestCannedFamily;
    e.makeCanned = [](CannedEffectKind k, const CannedEffectValues& v) -> std::unique_ptr<CEffect> {
        return std::make_unique<KindEffect>(k, v);
    };
    e.modifyCanned = [](CEffect& effect, CannedEffectKind, const CannedEffectValues& v) {
        static_cast<KindEffect&>(effect).values = v;
    };
    kinds.AddEffectFamily(std::move(e));
}

// A movie of `frames` key frames; the square shape is in key frames first..last, selected.
struct EffectMovie {
    BasicMovieContext doc;
    CFunMovie movie;
    NSidedShape* shape = nullptr;

    EffectMovie(int frames, int first, int last) {
        AddTestCannedFamily(doc.Kinds());
        movie.SetDocument(&doc);
        auto p = std::make_unique<NSidedShape>("square");
        shape = p.get();
        movie.AddShapeParent(std::move(p));
        for (int i = 0; i < frames; ++i) {
            CKeyFrame* kf = movie.AppendNewKeyFrame();
            if (i < first || i > last) continue;
            auto s = std::make_unique<NSidedByFrame>(shape, 0, 1, 0, 1);
            if (i == first) {
                s->AddLineVertexAt(0, 0, 0);
                s->AddLineVertexAt(10, 0, 0);
                s->AddLineVertexAt(10, 10, 0);
            } else {
                for (int v = 0; v < 3; ++v) {
                    std::unique_ptr<CVertexByFrame> vx = shape->GetVertexParent(v)->CreateVertexByFrame();
                    vx->m_x = v ? 10.0f : 0.0f;
                    s->AddVertex(std::move(vx));
                }
            }
            s->Select();
            std::unique_ptr<ShapeByFrame> owned(s.release());
            kf->AddShapeNoUndo(owned);
        }
    }
    ShapeByFrame& State(int frame) { return *movie.GetKeyFrame(frame)->FindShapeOfParent(shape); }
    std::vector<int> Frames() const {
        std::vector<int> out;
        for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
            if (movie.GetKeyFrame(i)->FindShapeOfParent(shape)) out.push_back(i);
        return out;
    }
};

std::vector<int> Span(int a, int b) {
    std::vector<int> v;
    for (int i = a; i <= b; ++i) v.push_back(i);
    return v;
}

}  // namespace

TEST(CannedEffects, GrowthOfTheMovieForATransition) {
    const struct {
        int duration, present, last, frames, used, fill, extra;
    } rows[] = {
        {5, 3, 2, 10, 0, 3, 0},  // fits in the movie
        {5, 3, 9, 10, 0, 0, 3},  // at the end: frames to insert
        {5, 3, 7, 10, 0, 2, 1},  // partly both
        {2, 3, 2, 10, 0, 0, 0},  // the shape spans enough already
        {2, 3, 2, 10, 2, 2, 0},  // other effects use two of its frames
    };
    for (const auto& r : rows) {
        int fill = -1, extra = -1;
        CannedEffectGrowth(r.duration, r.present, r.last, r.frames, r.used, fill, extra);
        EXPECT_EQ(fill, r.fill) << r.duration << " " << r.last << " " << r.used;
        EXPECT_EQ(extra, r.extra) << r.duration << " " << r.last << " " << r.used;
    }
}

// The room an effect asks for: its length, the frames the shape's other effects already use
// and the add-frames switch.
struct RoomCall {
    int length, used;
    bool addFrames;
    bool operator==(const RoomCall&) const = default;
};
struct RoomCalls {
    std::vector<RoomCall> calls;
    CannedRoomMaker Maker() {
        return [this](int length, int used, bool addFrames) { calls.push_back({length, used, addFrames}); };
    }
};

TEST(CannedEffects, ATransitionAsksForRoomPastTheFramesOtherEffectsUse) {
    EffectMovie m(10, 0, 2);
    RoomCalls room;
    CannedEffectValues v;
    v.addFrames = 1;
    v.duration = 3;
    ASSERT_EQ(AddCannedEffect(m.State(0), CannedEffectKind::FadeOut, v, room.Maker(), m.doc), 1);
    EXPECT_TRUE(m.doc.m_bModified);
    EXPECT_EQ(m.shape->EffectCount(EffectList::Transitions), 1);
    // A fade counts the fades' frames; a grow every effect's, the spin's and rotate's included.
    v.duration = 5;
    v.addFrames = 0;
    ASSERT_EQ(AddCannedEffect(m.State(0), CannedEffectKind::FadeIn, v, room.Maker(), m.doc), 1);
    CannedEffectValues rotate;
    rotate.initialOn = 1;
    rotate.initialFrames = 4;
    ASSERT_EQ(AddCannedEffect(m.State(0), CannedEffectKind::Rotate, rotate, {}, m.doc), 1);
    v.duration = 2;
    ASSERT_EQ(AddCannedEffect(m.State(0), CannedEffectKind::Grow, v, room.Maker(), m.doc), 1);
    // The grow: the longest initial part (the fade in's 5) and the longest final one (the fade out's 3).
    EXPECT_EQ(room.calls, (std::vector<RoomCall>{{3, 0, true}, {5, 3, false}, {2, 5 + 3, false}}));
    EXPECT_EQ(m.Frames(), Span(0, 2)) << "the room is the editor's to make";

    // An unselected state takes no effect from the main frame's command; the score's mark works.
    EffectMovie unselected(3, 0, 0);
    unselected.State(0).Deselect();
    EXPECT_EQ(AddCannedEffect(unselected.State(0), CannedEffectKind::FadeOut, v, {}, unselected.doc), 0);
    unselected.shape->m_bScoreMark = 1;
    EXPECT_EQ(
        AddCannedEffect(unselected.State(0), CannedEffectKind::FadeOut, v, {}, unselected.doc, CannedScope::Score), 1);
}

// A rotate asks for room for its initial part first; its final part then counts the initial
// part's frames as used, and not its own.
TEST(CannedEffects, RotateAsksForRoomForEachPartInTurn) {
    const struct {
        int initialOn, initialFrames, finalOn, finalFrames;
        std::vector<RoomCall> calls;
    } rows[] = {
        {1, 2, 1, 3, {{2, 0, true}, {3, 2, true}}},
        {1, 2, 0, 3, {{2, 0, true}}},  // the final part off asks nothing
        {0, 2, 1, 3, {{3, 0, true}}},  // no initial part: the final part alone
        {1, 0, 1, 0, {{0, 0, true}, {0, 0, true}}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.initialOn << " " << r.initialFrames << " " << r.finalOn << " "
                                        << r.finalFrames);
        EffectMovie m(1, 0, 0);
        RoomCalls room;
        CannedEffectValues v;
        v.addFrames = 1;
        v.initialOn = r.initialOn;
        v.initialFrames = r.initialFrames;
        v.finalOn = r.finalOn;
        v.finalFrames = r.finalFrames;
        ASSERT_EQ(AddCannedEffect(m.State(0), CannedEffectKind::Rotate, v, room.Maker(), m.doc), 1);
        EXPECT_EQ(room.calls, r.calls);
        const auto& rotate = static_cast<const KindEffect&>(*m.shape->Effects(EffectList::SpinRotate).at(0));
        EXPECT_EQ(rotate.values.finalOn, r.finalOn);
        EXPECT_EQ(rotate.values.finalFrames, r.finalFrames);
    }
}

TEST(CannedEffects, BlockingModifyingAndRemoving) {
    EffectMovie m(3, 0, 2);
    ShapeByFrame& s = m.State(0);
    CannedEffectValues v;
    v.duration = 1;
    // A zoom in is refused after a grow; a grow is not refused by a zoom in.
    ASSERT_EQ(AddCannedEffect(s, CannedEffectKind::Grow, v, {}, m.doc), 1);
    EXPECT_EQ(AddCannedEffect(s, CannedEffectKind::ZoomIn, v, {}, m.doc), 0);
    EXPECT_EQ(AddCannedEffect(s, CannedEffectKind::Grow, v, {}, m.doc), 0);
    m.shape->ClearEffects(EffectList::Transitions);
    ASSERT_EQ(AddCannedEffect(s, CannedEffectKind::ZoomIn, v, {}, m.doc), 1);
    EXPECT_EQ(AddCannedEffect(s, CannedEffectKind::Grow, v, {}, m.doc), 1);

    // Two spins (as a document may hold): modify changes both, remove takes the first only.
    m.shape->AddEffect(EffectList::SpinRotate,
                       std::make_unique<KindEffect>(CannedEffectKind::Spin, CannedEffectValues{}));
    m.shape->AddEffect(EffectList::SpinRotate,
                       std::make_unique<KindEffect>(CannedEffectKind::Spin, CannedEffectValues{}));
    CannedEffectValues spin;
    spin.degrees = 90;
    EXPECT_EQ(ModifyCannedEffect(s, CannedEffectKind::Spin, spin, m.doc), 2);
    EXPECT_FLOAT_EQ(static_cast<KindEffect*>(m.shape->EffectAt(EffectList::SpinRotate, 1))->values.degrees, 90.0f);
    EXPECT_EQ(RemoveCannedEffect(s, CannedEffectKind::Spin, m.doc), 1);
    EXPECT_EQ(m.shape->EffectCount(EffectList::SpinRotate), 1);
    EXPECT_EQ(RemoveCannedEffect(s, CannedEffectKind::Rotate, m.doc), 0);

    m.shape->SetShadow(true);
    EXPECT_EQ(RemoveDropShadow(s, m.doc), 1);
    EXPECT_EQ(m.shape->HasShadow(), 0);
    EXPECT_EQ(RemoveDropShadow(s, m.doc), 0);
}

TEST(CannedEffects, ApplyEffectsScalesAboutTheCentreOrTurns) {
    EffectMovie m(1, 0, 0);
    ShapeByFrame& s = m.State(0);
    AppliedEffects out;
    float x = 50, y = 20, dx = 0, dy = 0;

    // Given values of no change: nothing moves.
    AppliedEffects plain{1, 1, 1, 0, 0};
    EXPECT_EQ(ApplyEffects(s, out, x, y, dx, dy, m.shape, 0, 0, plain, 0, 0), 0);
    EXPECT_FLOAT_EQ(x, 50.0f);
    EXPECT_FLOAT_EQ(y, 20.0f);

    // A tiny scale is raised to 0.01 before the division.
    AppliedEffects tiny{0.001f, 1, 1, 0, 0};
    ApplyEffects(s, out, x, y, dx, dy, m.shape, 0, 0, tiny, 0, 0);
    EXPECT_FLOAT_EQ(out.scale, 0.01f);
    EXPECT_NEAR(x, 50 * 0.001 / 0.01, 1e-4);

    // A zoom of 2 from the transitions scales about the bounds' centre (5, 0) and divides by 2.
    CannedEffectValues zoom;
    zoom.zoom = 2;
    m.shape->AddEffect(EffectList::Transitions, std::make_unique<KindEffect>(CannedEffectKind::ZoomIn, zoom));
    x = 15;
    y = 0;
    EXPECT_EQ(ApplyEffects(s, out, x, y, dx, dy, m.shape, 1, 0, UnsetEffectInputs(), kUnsetInt, kUnsetInt), 0);
    EXPECT_FLOAT_EQ(out.scale, 2.0f);
    EXPECT_FLOAT_EQ(x, (2 * 15 + 5 * (1 - 2)) / 2.0f);

    // A rotate makes the centre the placement point and the offset carries the rest.
    m.shape->AddEffect(EffectList::SpinRotate,
                       std::make_unique<KindEffect>(CannedEffectKind::Rotate, CannedEffectValues{}));
    x = 15;
    y = 3;
    EXPECT_EQ(ApplyEffects(s, out, x, y, dx, dy, m.shape, 0, 1, UnsetEffectInputs(), 4, 2), 1);
    EXPECT_FLOAT_EQ(out.angleA, 0.5f);
    EXPECT_FLOAT_EQ(dx, 11.0f);
    EXPECT_FLOAT_EQ(dy, 1.0f);
    EXPECT_FLOAT_EQ(x, 4.0f);
}

namespace {

constexpr KindInfo kTestSymbolKind{"TestSymbol", "TestSymbolByFrame", KindTrait::Symbol};

class SymbolParent : public CShapeParent {
public:
    KindId Kind() const override { return &kTestSymbolKind; }
    CFunMovie* GetNestedMovie() const override { return nested; }
    CFunMovie* nested = nullptr;
};

}  // namespace

TEST(CannedEffects, CopyIntoSymbolMovieGoesThroughTheBufferInMemory) {
    test::LiveDoc doc(test::LiveDoc::Start::NoKeyFrames);
    CFunMovie& movie = doc.MainMovie();
    auto parent = std::make_unique<NSidedShape>("square");
    NSidedShape* shape = parent.get();
    movie.AddShapeParent(std::move(parent));
    CKeyFrame* source = movie.AppendNewKeyFrame();
    auto state = std::make_unique<NSidedByFrame>(shape, MakeRgb(1, 2, 3), 1, 0, 1);
    state->AddLineVertexAt(0, 0, 0);
    state->AddLineVertexAt(10, 0, 0);
    state->AddLineVertexAt(10, 10, 0);
    ShapeByFrame* copiedFrom = state.get();
    std::unique_ptr<ShapeByFrame> owned(state.release());
    source->AddShapeNoUndo(owned);

    CFunMovie nested;
    nested.SetDocument(&doc);
    SymbolParent symbol;
    symbol.nested = &nested;
    ShapeByFrame instance;
    instance.SetShapeParent(&symbol);

    const auto fixedName = std::filesystem::current_path() / "~tempbuf.fun";
    ASSERT_EQ(CopyIntoSymbolMovie(instance, copiedFrom, false, movie, doc), 1);
    EXPECT_FALSE(std::filesystem::exists(fixedName));
    EXPECT_FALSE(doc.m_strTempBuffer.empty());
    EXPECT_EQ(doc.GetCurrentMovie(), &movie) << "the document's current movie comes back";
    ASSERT_EQ(nested.GetKeyFrameCount(), 1);
    CKeyFrame* kf = nested.GetKeyFrame(0);
    ASSERT_EQ(kf->GetShapeCount(), 1);
    const ShapeByFrame* copied = kf->GetShape(0);
    EXPECT_EQ(copied->GetBodyColor(), MakeRgb(1, 2, 3));
    ASSERT_EQ(VertexCountOf(*copied), 3);
    EXPECT_FLOAT_EQ(copied->Outline()->GetVertex(2)->GetY(), 10.0f);
    EXPECT_NE(copied->GetShapeParent(), shape);
    EXPECT_EQ(nested.GetShapeParentCount(), 1);
    instance.SetShapeParent(nullptr);
}
