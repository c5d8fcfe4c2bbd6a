// The transform trackers driven as the view drives them: a Transforms command
// arms its tracker around the selection, the handles are pressed, dragged and
// released with view pixels, and the shapes of the current key frame (and of
// the other key frames of the scope) change as one undo step per drag.

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "base/text/numbers.h"
#include "document/doc_fixture.h"
#include "editor/commands/command_groups.h"
#include "editor/controller/main_window_controller.h"
#include "editor/tools/trackers/box_trackers.h"
#include "editor/tools/trackers/numeric_transform.h"
#include "editor/tools/trackers/rotate_trackers.h"
#include "editor/tools/trackers/tracker_set.h"
#include "kinds/component/component.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/clip_shapes.h"
#include "support/comma_locale.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// A selected rectangle of an n-sided shape in a key frame (stage units).
NSidedByFrame* AddTrackedRect(CFunDoc& doc, int frame, CShapeParent* parent, float l, float t, float r, float b) {
    auto s = std::make_unique<NSidedByFrame>(parent, 0, 1, 0, 1);
    for (PointF q : {PointF{l, t}, PointF{r, t}, PointF{r, b}, PointF{l, b}}) s->AddLineVertexAt(q.x, q.y, 0);
    s->Select();
    NSidedByFrame* raw = s.get();
    std::unique_ptr<ShapeByFrame> state = std::move(s);
    doc.GetKeyFrame(frame)->AddShapeNoUndo(state, &doc);
    return raw;
}

// Key frames each holding one selected rectangle of one shape, under a controller with its trackers.
class TransformTrackersTest : public DocTest {
protected:
    void SetUpFrames(const std::vector<RectF>& rects) {
        doc = NewDoc();
        controller.SetDocument(doc.get());
        CFunMovie& movie = *doc->GetCurrentMovie();
        auto p = std::make_unique<NSidedShape>("a", 1);
        p->AssignNextLevel(movie);
        parent = p.get();
        movie.AddShapeParent(std::move(p));
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (i > 0) AddFrame(*doc, 0);
            const RectF& r = rects[i];
            AddTrackedRect(*doc, static_cast<int>(i), parent, r.left, r.top, r.right, r.bottom);
        }
        controller.GoToKeyFrame(0);
        controller.Selection().UpdateSelectionFlags();
        origin = TrackerStageOrigin(controller);
        m_host.ClearRecords();
    }
    void TearDown() override {
        controller.SetDocument(nullptr);
        DocTest::TearDown();
    }
    // Arms a Transforms command; the view's tracker.
    TransformTracker* Arm(int id) {
        EXPECT_TRUE(controller.ExecuteCommand(id));
        return ActiveTransformTracker(controller);
    }
    // A press at (x, y), moves through the points and a release at the last one (view pixels),
    // through the view's dispatch, which finds the armed tracker.
    void Drag(const TransformTracker& armed, PointI from, const std::vector<PointI>& through) {
        ASSERT_EQ(ActiveTransformTracker(controller), &armed);
        controller.Input().ViewButtonDown(1, from.x, from.y);
        for (PointI p : through) controller.Input().ViewMouseMove(1, p.x, p.y);
        const PointI end = through.empty() ? from : through.back();
        controller.Input().ViewButtonUp(0, end.x, end.y);
    }
    PointI View(float x, float y) const {
        return PointI{origin.x + static_cast<int>(x), origin.y + static_cast<int>(y)};
    }
    FrameBounds BoundsIn(int frame) const {
        FrameBounds b;
        doc->GetKeyFrame(frame)->GetSelectionBoundsF(b, {0, 0});
        return b;
    }
    static PointI Centre(const RectI& r) { return PointI{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    std::unique_ptr<CFunDoc> doc;
    CShapeParent* parent = nullptr;
    app::CFunApp app;
    MainWindowController controller{app};
    PointI origin{};
};

TEST_F(TransformTrackersTest, SquishKeepsTheAreaAndHoldsEveryExtentAtOnePixel) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    auto* squish = dynamic_cast<SquishTracker*>(Arm(SquishTracker::kId));
    ASSERT_NE(squish, nullptr);
    EXPECT_EQ(squish->Area(), 5000.0);
    // The top edge 10 pixels down: a height of 40 wants a width of 125, so each side moves 13.
    const PointI top = Centre(squish->Handles()[0]);
    squish->OnButtonDown(1, top.x, top.y);
    squish->OnMouseMove(1, top.x, top.y + 10);
    EXPECT_EQ(squish->Offsets().top, 10);
    EXPECT_EQ(squish->Offsets().left, -13);
    EXPECT_EQ(squish->Offsets().right, 13);
    EXPECT_FLOAT_EQ(squish->Factors().ft, 0.2f);
    EXPECT_FLOAT_EQ(squish->Factors().fl, -0.13f);
    const FrameBounds b = BoundsIn(0);
    EXPECT_NEAR(b.top, 110.0f, 1e-3);
    EXPECT_NEAR(b.left, 87.0f, 1e-3);
    EXPECT_NEAR(b.right, 213.0f, 1e-3);
    // As far down as the handles allow: the height stays one pixel, every number finite.
    squish->OnMouseMove(1, top.x, top.y + 46);
    EXPECT_EQ(squish->Offsets().top, 46);
    squish->OnMouseMove(1, top.x, top.y + 200);  // past the bottom handle: dropped
    EXPECT_EQ(squish->Offsets().top, 46);
    EXPECT_TRUE(std::isfinite(squish->Factors().fl));
    squish->OnButtonUp(0, top.x, top.y + 46);
    EXPECT_FALSE(controller.m_bMouseButtonDown);
    EXPECT_GE(squish->Box().bottom - squish->Box().top, 1);
}

TEST_F(TransformTrackersTest, SlantFactorIsOnePointTwoTimesTheOffsetOverTheEdgeAndKeepsItsBox) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    auto* slant = dynamic_cast<SlantTracker*>(Arm(SlantTracker::kId));
    ASSERT_NE(slant, nullptr);
    const RectI box = slant->Box();
    const PointI top = Centre(slant->Handles()[0]);
    slant->OnButtonDown(1, top.x, top.y);
    slant->OnMouseMove(1, top.x + 100, top.y);  // a full box width
    EXPECT_FLOAT_EQ(slant->Factors().ft, 1.2f);
    slant->OnButtonUp(0, top.x + 100, top.y);
    // The outline folds the offset in; the second drag measures from the box of the start.
    EXPECT_EQ(Centre(slant->Handles()[0]).x, top.x + 100);
    EXPECT_EQ(slant->Box(), box);
    EXPECT_EQ(slant->Offsets().top, 0);
}

TEST_F(TransformTrackersTest, ScaleHandlesStopAtTheirLimitsAndTheCornerKeepsTheAspect) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    auto* scale = dynamic_cast<ScaleTracker*>(Arm(ScaleTracker::kId));
    ASSERT_NE(scale, nullptr);
    // A press outside every handle only sets the cursor: no undo state, nothing moves.
    const int states = doc->GetKeyFrame(0)->GetStateCount();
    const PointI inside = View(150, 125);
    scale->OnButtonDown(1, inside.x, inside.y);
    scale->OnMouseMove(1, inside.x + 30, inside.y);
    EXPECT_EQ(scale->ActiveHandle(), 0);
    EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), states);
    scale->OnButtonUp(0, inside.x + 30, inside.y);

    struct Row {
        int handle;
        PointI move;
        EdgeOffsets expected;
    };
    const Row rows[] = {
        {1, {0, 20}, {20, 0, 0, 0}},    {1, {0, 200}, {0, 0, 0, 0}},   // below the bottom handle: ignored
        {4, {30, 0}, {0, 0, 0, 30}},    {4, {-300, 0}, {0, 0, 0, 0}},  // left of the left handle: ignored
        {5, {10, 0}, {-4, 4, -10, 10}},  // about the centre, half as high as wide (-4.5 rounds to -4)
        {5, {-60, 0}, {0, 0, 0, 0}},     // out of the upper-right quarter: ignored
    };
    const RectI box = scale->Box();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.handle);
        scale->Start(box);
        const int before = doc->GetKeyFrame(0)->GetStateCount();
        const PointI h = Centre(scale->Handles()[static_cast<std::size_t>(r.handle - 1)]);
        scale->OnButtonDown(1, h.x, h.y);
        scale->OnMouseMove(1, h.x + r.move.x, h.y + r.move.y);
        EXPECT_EQ(scale->Offsets().top, r.expected.top);
        EXPECT_EQ(scale->Offsets().bottom, r.expected.bottom);
        EXPECT_EQ(scale->Offsets().left, r.expected.left);
        EXPECT_EQ(scale->Offsets().right, r.expected.right);
        scale->OnButtonUp(0, h.x, h.y);
        if (doc->GetKeyFrame(0)->GetStateCount() > before) doc->GetCurrentMovie()->Undo(0);
    }
}

TEST_F(TransformTrackersTest, EscapeEndsATrackerAndTheButtonUpOfADoubleClickChangesNothing) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    TransformTracker* scale = Arm(ScaleTracker::kId);
    ASSERT_NE(scale, nullptr);
    auto* s = dynamic_cast<ScaleTracker*>(scale);
    const PointI right = Centre(s->Handles()[3]);
    s->OnButtonDown(1, right.x, right.y);
    s->OnDoubleClick(1, right.x, right.y);
    s->OnButtonUp(0, right.x, right.y);
    EXPECT_TRUE(controller.m_bMouseButtonDown);  // swallowed
    s->OnButtonUp(0, right.x, right.y);
    EXPECT_FALSE(controller.m_bMouseButtonDown);

    // While a colour window is open, Esc through the view ends it and reaches no tracker.
    controller.m_bColorWndOpen = true;
    controller.Input().ViewKeyDown(kTrackerEscape, 1, 0);
    EXPECT_FALSE(controller.m_bColorWndOpen);
    EXPECT_EQ(controller.Commands().tools.currentTracker, ScaleTracker::kId);
    controller.m_bColorWndOpen = true;
    controller.Input().ViewChar(kTrackerEscape, 1, 0);
    EXPECT_FALSE(controller.m_bColorWndOpen);
    EXPECT_EQ(controller.Commands().tools.currentTracker, ScaleTracker::kId);

    controller.Input().ViewKeyDown(kTrackerEscape, 1, 0);
    EXPECT_EQ(controller.Commands().tools.currentTracker, 0);
    EXPECT_EQ(ActiveTransformTracker(controller), nullptr);
}

TEST_F(TransformTrackersTest, PointerAngleIsARightAngleStraightAboveAndKeepsThePreviousOnTheCentre) {
    EXPECT_EQ(PointerAngle(0.0, 5.0, 0.3), 1.57079632675);
    EXPECT_EQ(PointerAngle(0.0, -5.0, 0.3), -1.57079632675);
    EXPECT_EQ(PointerAngle(0.0, 0.0, 0.3), 0.3);
    EXPECT_DOUBLE_EQ(PointerAngle(1.0, 1.0, 0.0), std::atan(1.0));
}

TEST_F(TransformTrackersTest, ARotateDragIsOneUndoStatePerFrameAndOneUndoRestoresTheScope) {
    SetUpFrames({RectF{100, 100, 200, 150}, RectF{300, 100, 400, 150}, RectF{100, 200, 140, 260}});
    controller.SetSelectionScope(1);
    auto* rotate = dynamic_cast<RotateTracker*>(Arm(RotateTracker::kId));
    ASSERT_NE(rotate, nullptr);
    std::vector<int> states;
    for (int i = 0; i < 3; ++i) states.push_back(doc->GetKeyFrame(i)->GetStateCount());
    // Right of the centre, then straight above it: a quarter turn counter-clockwise on screen.
    const PointI c{static_cast<int>(rotate->GetCentreX()), static_cast<int>(rotate->GetCentreY())};
    rotate->OnButtonDown(1, c.x + 40, c.y);
    rotate->OnMouseMove(1, c.x + 40, c.y - 20);
    rotate->OnMouseMove(1, c.x + 40, c.y - 40);
    EXPECT_EQ(rotate->RotationText(), "Rotation: -45 degrees");
    rotate->OnButtonUp(0, c.x + 40, c.y - 40);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc->GetKeyFrame(i)->GetStateCount(), states[static_cast<std::size_t>(i)] + 1);
    // A 100 by 50 box turned by 45 degrees is about 106 wide in every frame.
    for (int i = 0; i < 2; ++i) EXPECT_NEAR(BoundsIn(i).right - BoundsIn(i).left, 106.07f, 0.1f);
    EXPECT_NEAR(BoundsIn(2).right - BoundsIn(2).left, 70.71f, 0.1f);

    doc->GetCurrentMovie()->Undo(0);
    const FrameBounds a = BoundsIn(0), b = BoundsIn(1), c2 = BoundsIn(2);
    EXPECT_NEAR(a.left, 100.0f, 1e-3);
    EXPECT_NEAR(a.right, 200.0f, 1e-3);
    EXPECT_NEAR(b.left, 300.0f, 1e-3);
    EXPECT_NEAR(c2.bottom, 260.0f, 1e-3);
}

TEST_F(TransformTrackersTest, TheRotateCentreIsMovedByItsSquareAndBecomesTheShapesPivot) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    auto* rotate = dynamic_cast<RotateTracker*>(Arm(RotateTracker::kId));
    ASSERT_NE(rotate, nullptr);
    const PointI c{static_cast<int>(rotate->GetCentreX()), static_cast<int>(rotate->GetCentreY())};
    Drag(*rotate, c, {PointI{c.x + 20, c.y + 10}});
    EXPECT_EQ(rotate->Mode(), 2);
    EXPECT_EQ(rotate->GetCentreX(), static_cast<float>(c.x + 20));
    // Nothing turned; the next Rotate starts about the stored pivot.
    EXPECT_NEAR(BoundsIn(0).left, 100.0f, 1e-3);
    float px = -1, py = -1;
    ASSERT_TRUE(doc->GetKeyFrame(0)->AllShapesAccept(&px, &py));
    EXPECT_NEAR(px, 170.0f, 1e-3);
    EXPECT_NEAR(py, 135.0f, 1e-3);
    controller.PrepareForCommand(1, 0);
    rotate = dynamic_cast<RotateTracker*>(Arm(RotateTracker::kId));
    ASSERT_NE(rotate, nullptr);
    EXPECT_EQ(rotate->GetCentreX(), static_cast<float>(c.x + 20));
    // Before a key frame is copied the window keeps the centre; the perspective takes it once.
    Drag(*rotate, PointI{c.x + 20, c.y + 10}, {PointI{c.x + 25, c.y + 10}});
    controller.Input().RememberTracker();
    auto* persp = dynamic_cast<PerspectiveTracker*>(Arm(PerspectiveTracker::kId));
    ASSERT_NE(persp, nullptr);
    EXPECT_EQ(persp->GetCentreX(), static_cast<float>(c.x + 25));
    EXPECT_FALSE(controller.Input().m_bTrackerPending);
}

TEST_F(TransformTrackersTest, AScaleDragIsCarriedToTheOtherFramesEachByItsOwnBox) {
    SetUpFrames({RectF{100, 100, 200, 150}, RectF{300, 100, 340, 150}});
    controller.SetSelectionScope(1);
    controller.m_bAskOtherFrames = true;
    m_host.QueueAnswer(platform::IDYES);
    auto* scale = dynamic_cast<ScaleTracker*>(Arm(ScaleTracker::kId));
    ASSERT_NE(scale, nullptr);
    const PointI right = Centre(scale->Handles()[3]);
    Drag(*scale, right, {PointI{right.x + 50, right.y}, PointI{right.x + 100, right.y}});
    EXPECT_NEAR(BoundsIn(0).right, 300.0f, 1e-3);  // twice as wide from the left
    EXPECT_NEAR(BoundsIn(1).right, 380.0f, 1e-3);  // twice its own width
    EXPECT_EQ(m_host.PendingAnswers(), 0u);
    EXPECT_FALSE(controller.m_bAskOtherFrames);
    // The scope this frame: the release still ends the gesture but changes nothing else.
    controller.SetSelectionScope(0);
    scale->Start(scale->Box());
    const PointI again = Centre(scale->Handles()[3]);
    Drag(*scale, again, {PointI{again.x + 10, again.y}});
    EXPECT_NEAR(BoundsIn(1).right, 380.0f, 1e-3);
    EXPECT_FALSE(controller.m_bMoveStatePushed);
}

// A movie clip's instance is scaled by the box like every other shape: it takes the box's factors.
TEST_F(TransformTrackersTest, AScaleDragReachesAMovieClipInstance) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    CFunMovie& movie = *doc->GetCurrentMovie();
    CShapeSprite* clip = AddClipTo(*doc, movie, "clip");
    AddSquareTo(*doc, *clip->GetMovie(), 0, 0, 0, 50, 0x0000FF);
    CSpriteByFrame* instance = PlaceClip(*doc, movie, 0, clip, 300, 100);
    doc->GetKeyFrame(0)->GetShape(0)->Deselect();
    instance->Select();
    controller.Selection().UpdateSelectionFlags();
    auto* scale = dynamic_cast<ScaleTracker*>(Arm(ScaleTracker::kId));
    ASSERT_NE(scale, nullptr);
    const RectI box = scale->Box();
    const PointI right = Centre(scale->Handles()[3]);
    Drag(*scale, right, {PointI{right.x + box.Width(), right.y}});
    // The drag's state holds copies: the instance is the key frame's shape now.
    const ShapeByFrame* scaled = doc->GetKeyFrame(0)->GetShape(1);
    ASSERT_NE(scaled, nullptr);
    ASSERT_EQ(scaled->GetShapeParent(), clip);
    EXPECT_NEAR(scaled->InstanceTransform().a, 2.0f, 1e-3) << "twice as wide";
    EXPECT_NEAR(scaled->InstanceTransform().d, 1.0f, 1e-3);
    EXPECT_NEAR(scaled->Position().x, 300.0f, 1e-3) << "from the left edge";
}

// With points selected the box scales those points alone: the unselected corner stays.
TEST_F(TransformTrackersTest, AScaleDragOfSelectedPointsMovesThosePointsAlone) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    // All but the lower left corner, picked with the point selection tool.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_SELECT_POINTS));
    unsigned flags = 0;
    for (PointI corner : {View(100, 100), View(200, 100), View(200, 150)}) {
        controller.Input().ViewButtonDown(flags | kMkLButton, corner.x, corner.y);
        controller.Input().ViewButtonUp(flags, corner.x, corner.y);
        flags = kMkShift;
    }
    ASSERT_TRUE(controller.Selection().m_bPointsSelected);
    auto* scale = dynamic_cast<ScaleTracker*>(Arm(ScaleTracker::kId));
    ASSERT_NE(scale, nullptr);
    const PointI right = Centre(scale->Handles()[3]);
    Drag(*scale, right, {PointI{right.x + scale->Box().Width(), right.y}});
    const VertexOutline* scaled = doc->GetKeyFrame(0)->GetShape(0)->Outline();
    ASSERT_NE(scaled, nullptr);
    const PointF position = doc->GetKeyFrame(0)->GetShape(0)->Position();
    const auto stageX = [&](int v) { return scaled->GetVertex(v)->m_x + position.x; };
    EXPECT_NEAR(stageX(0), 100.0f, 1.5f) << "the box's left side stays";
    EXPECT_NEAR(stageX(1), 300.0f, 1.5f) << "twice as far from it";
    EXPECT_NEAR(stageX(2), 300.0f, 1.5f);
    EXPECT_NEAR(stageX(3), 100.0f, 1e-3) << "not selected";
}

// A text field keeps one size in every key frame: scaling a selection of text fields carries the
// scale to the same fields in all key frames, each about its own box, whatever the frame scope and
// without asking. A key frame without the field is passed over and the frames after it still
// take the scale.
TEST_F(TransformTrackersTest, ScalingOnlyTextFieldsReachesTheSameFieldsInEveryKeyFrame) {
    for (int scope : {kScopeThisFrame, kScopeAllFrames, kScopeToFirstFrame, kScopeToLastFrame}) {
        SCOPED_TRACE(scope);
        // The field stands in key frames 0, 2 and 3, not in key frame 1.
        SetUpFrames({RectF{300, 300, 310, 310}, RectF{300, 300, 310, 310}, RectF{300, 300, 310, 310},
                     RectF{300, 300, 310, 310}});
        auto owned = std::make_unique<CTextField>();
        CTextField* field = owned.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
        for (int k = 0; k < 4; ++k) {
            CKeyFrame* kf = doc->GetKeyFrame(k);
            kf->GetShape(0)->Deselect();
            if (k == 1) continue;
            auto state = std::make_unique<CTextFieldByFrame>(field, 0, 0, 1);
            state->SetPosition({50.0f + 100 * k, 50.0f});
            state->m_fBoxWidth = 100;
            state->m_fBoxHeight = 20;
            std::unique_ptr<ShapeByFrame> owned_state = std::move(state);
            kf->AddShapeNoUndo(owned_state, doc.get());
        }
        // Selected as the scope selects: in all frames through the shape, else in this one.
        if (scope == kScopeAllFrames)
            doc->GetKeyFrame(0)->GetShape(1)->SelectInAllFrames();
        else
            doc->GetKeyFrame(0)->GetShape(1)->Select();
        controller.Selection().UpdateSelectionFlags();
        controller.SetSelectionScope(scope);
        controller.m_bAskOtherFrames = true;
        auto* scale = dynamic_cast<ScaleTracker*>(Arm(ScaleTracker::kId));
        ASSERT_NE(scale, nullptr);
        std::vector<int> statesBefore;
        for (int k = 0; k < 4; ++k) statesBefore.push_back(doc->GetKeyFrame(k)->GetStateCount());
        const PointI right = Centre(scale->Handles()[3]);
        Drag(*scale, right, {PointI{right.x + 100, right.y}});
        // The frames' current states (a pushed state holds copies).
        const auto widthIn = [this](int k) {
            return dynamic_cast<const CTextFieldByFrame&>(*doc->GetKeyFrame(k)->GetShape(1)).m_fBoxWidth;
        };
        for (int k : {0, 2, 3}) EXPECT_FLOAT_EQ(widthIn(k), 200.0f) << k;
        EXPECT_EQ(doc->GetKeyFrame(1)->GetShapeCount(), 1);
        for (int k = 1; k < 4; ++k) EXPECT_EQ(doc->GetKeyFrame(k)->GetStateCount(), statesBefore[k] + 1) << k;
        EXPECT_TRUE(m_host.Messages().empty()) << "no question";
        // Only the current key frame keeps the selection.
        EXPECT_TRUE(doc->GetKeyFrame(0)->GetShape(1)->IsSelected());
        EXPECT_EQ(doc->GetKeyFrame(3)->GetShape(1)->IsSelected(), scope == kScopeAllFrames);
        controller.SetDocument(nullptr);
    }
}

// A component keeps one place and size in every key frame: a stretch in this frame's scope gives
// every key frame's state the current frame's new box, as one undo step.
TEST_F(TransformTrackersTest, StretchingAComponentSizesItAlikeInEveryKeyFrame) {
    SetUpFrames({RectF{300, 300, 310, 310}, RectF{300, 300, 310, 310}, RectF{300, 300, 310, 310}});
    auto owned = std::make_unique<CShapePushButton>("Button1");
    CShapePushButton* button = owned.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(owned));
    for (int k = 0; k < 3; ++k) {
        CKeyFrame* kf = doc->GetKeyFrame(k);
        kf->GetShape(0)->Deselect();
        auto state = std::make_unique<CPushButtonByFrame>(button);
        state->SetPosition({50.0f + 40 * k, 60.0f});
        state->SetWidth(100);
        state->SetHeight(20);
        std::unique_ptr<ShapeByFrame> owned_state = std::move(state);
        kf->AddShapeNoUndo(owned_state, doc.get());
    }
    doc->GetKeyFrame(0)->GetShape(1)->Select();
    controller.Selection().UpdateSelectionFlags();
    controller.SetSelectionScope(kScopeThisFrame);
    controller.m_bAskOtherFrames = true;
    auto* scale = dynamic_cast<ScaleTracker*>(Arm(ScaleTracker::kId));
    ASSERT_NE(scale, nullptr);
    std::vector<int> statesBefore;
    for (int k = 0; k < 3; ++k) statesBefore.push_back(doc->GetKeyFrame(k)->GetStateCount());
    // The right edge 100 to the right: twice as wide.
    const PointI right = Centre(scale->Handles()[3]);
    Drag(*scale, right, {PointI{right.x + 100, right.y}});
    const auto stateIn = [this](int k) -> const CComponentByFrame& {
        return dynamic_cast<const CComponentByFrame&>(*doc->GetKeyFrame(k)->GetShape(1));
    };
    const CComponentByFrame& first = stateIn(0);
    EXPECT_FLOAT_EQ(first.GetWidth(), 200.0f);
    EXPECT_FLOAT_EQ(first.GetHeight(), 20.0f);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(stateIn(k).GetWidth(), first.GetWidth());
        EXPECT_FLOAT_EQ(stateIn(k).GetHeight(), first.GetHeight());
        EXPECT_FLOAT_EQ(stateIn(k).Position().x, first.Position().x);
        EXPECT_FLOAT_EQ(stateIn(k).Position().y, first.Position().y);
        EXPECT_EQ(doc->GetKeyFrame(k)->GetStateCount(), statesBefore[static_cast<std::size_t>(k)] + 1);
    }
    EXPECT_TRUE(m_host.Messages().empty()) << "no question";

    // One undo takes every frame back to its own place and size.
    doc->GetCurrentMovie()->Undo(0);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(stateIn(k).GetWidth(), 100.0f);
        EXPECT_FLOAT_EQ(stateIn(k).Position().x, 50.0f + 40 * k);
    }
}

TEST_F(TransformTrackersTest, PerspectiveMovesOppositeEdgesTogetherAndTheCentreAlone) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    auto* persp = dynamic_cast<PerspectiveTracker*>(Arm(PerspectiveTracker::kId));
    ASSERT_NE(persp, nullptr);
    const RectI outline = persp->Outline();
    const PointI top = Centre(persp->Handles()[0]);
    Drag(*persp, top, {PointI{top.x, top.y + 10}});
    EXPECT_EQ(persp->Outline().top, outline.top + 10);
    EXPECT_EQ(persp->Outline().bottom, outline.bottom - 10);
    // The centre moves alone: the command runs with no perspective and is not carried on.
    const PointI centre = Centre(persp->Handles()[4]);
    const int states = doc->GetKeyFrame(0)->GetStateCount();
    Drag(*persp, centre, {PointI{centre.x + 7, centre.y}});
    EXPECT_EQ(persp->GetCentreX(), static_cast<float>(centre.x + 7));
    EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), states + 1);
    EXPECT_EQ(persp->Outline(), (RectI{outline.left, outline.top + 10, outline.right, outline.bottom - 10}));
    // The left edge dragged to the right one: the outline keeps one pixel of width.
    const PointI left = Centre(persp->Handles()[2]);
    persp->OnButtonDown(1, left.x, left.y);
    persp->OnMouseMove(1, left.x + 60, left.y);
    persp->OnMouseMove(1, left.x + 49, left.y);
    persp->OnButtonUp(0, left.x + 49, left.y);
    EXPECT_GE(persp->Outline().right - persp->Outline().left, 1);
    EXPECT_TRUE(std::isfinite(BoundsIn(0).left));
}

TEST_F(TransformTrackersTest, ImageShiftArrowsShiftByTheTotalInOneGestureAndIgnoreEscape) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    StartTransformTracker(controller, ImageShiftTracker::kId, RectI{0, 0, 10, 10}, std::nullopt);
    controller.Commands().tools.currentTracker = ImageShiftTracker::kId;
    auto* shift = dynamic_cast<ImageShiftTracker*>(ActiveTransformTracker(controller));
    ASSERT_NE(shift, nullptr);
    shift->OnKeyDown(39, 1, 0);
    const int states = doc->GetKeyFrame(0)->GetStateCount();
    shift->OnKeyDown(39, 1, 0);
    shift->OnKeyDown(39, 1, 0);
    EXPECT_EQ(shift->NudgeTotal(), (PointI{3, 0}));
    EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), states);  // one gesture
    shift->OnKeyDown(kTrackerEscape, 1, 0);
    EXPECT_EQ(controller.Commands().tools.currentTracker, ImageShiftTracker::kId);
}

// ---- Numeric Transform ----

class NumericTransformTest : public TransformTrackersTest {
protected:
    // The X and Y fields' units: stage units from the stage rectangle's corner.
    PointF Shown(float stageX, float stageY) const {
        const PointI ro = controller.Stage().ReadoutOrigin();
        return PointF{static_cast<float>(origin.x - ro.x) + stageX, static_cast<float>(origin.y - ro.y) + stageY};
    }
    static float Field(const std::string& text) { return std::stof(text); }
};

TEST_F(NumericTransformTest, PositionMovesTheCurrentFrameAndTheCommitCarriesTheSameMove) {
    SetUpFrames({RectF{100, 100, 200, 150}, RectF{300, 200, 340, 250}});
    controller.SetSelectionScope(1);
    NumericTransformModel model(controller);
    model.Init();
    const PointF corner = Shown(100, 100);
    EXPECT_FLOAT_EQ(Field(model.Values().x), corner.x);
    EXPECT_FLOAT_EQ(Field(model.Values().y), corner.y);
    EXPECT_EQ(model.Values().width, "100.0");
    EXPECT_EQ(model.Values().height, "50.0");

    model.Values().x = FormatNumericField(corner.x + 30);
    model.Values().y = FormatNumericField(corner.y - 20);
    ASSERT_TRUE(model.Apply());
    EXPECT_NEAR(BoundsIn(0).left, 130.0f, 1e-3);
    EXPECT_NEAR(BoundsIn(0).top, 80.0f, 1e-3);
    EXPECT_NEAR(BoundsIn(1).left, 300.0f, 1e-3);  // the other frames wait for the commit
    EXPECT_EQ(model.LastApplied(), NumericTransformModel::Applied::MoveShapes);
    // A value typed after Apply and never applied does not reach the other frames: they take the
    // move the current frame took.
    model.Values().x = FormatNumericField(corner.x + 90);
    model.CommitPending();
    EXPECT_NEAR(BoundsIn(1).left, 330.0f, 1e-3);
    EXPECT_NEAR(BoundsIn(1).top, 180.0f, 1e-3);
    EXPECT_EQ(model.LastApplied(), NumericTransformModel::Applied::None);
    EXPECT_FALSE(controller.m_bMoveStatePushed);
}

TEST_F(NumericTransformTest, AbsoluteAllFramesPutsEverySelectionAtTheTypedPoint) {
    SetUpFrames({RectF{100, 100, 200, 150}, RectF{300, 200, 340, 250}, RectF{10, 20, 30, 40}});
    controller.SetSelectionScope(1);
    NumericTransformModel model(controller);
    model.Init();
    model.ToggleAbsoluteAll();
    const PointF target = Shown(50, 60);
    model.Values().x = FormatNumericField(target.x);
    model.Values().y = FormatNumericField(target.y);
    ASSERT_TRUE(model.Apply());
    model.CommitPending();
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(BoundsIn(i).left, 50.0f, 1e-3);
        EXPECT_NEAR(BoundsIn(i).top, 60.0f, 1e-3);
    }
}

TEST_F(NumericTransformTest, ScaleTwiceAsWideFromTheAnchor) {
    struct Row {
        int anchor;
        float left, right;
    };
    // Upper left keeps the left edge; the centre moves each side by half the width.
    for (const Row& r : {Row{1, 100, 300}, Row{0, 50, 250}, Row{2, 0, 200}}) {
        SCOPED_TRACE(r.anchor);
        SetUpFrames({RectF{100, 100, 200, 150}});
        NumericTransformModel model(controller);
        model.Init();
        model.ClickOperation(NumericTransformModel::Operation::Scale);
        EXPECT_FALSE(model.Values().position);
        model.ChooseUnit(0);
        model.ChooseAnchor(r.anchor);
        model.Values().constrain = false;
        model.TypeWidth("200");
        EXPECT_EQ(model.Values().height, "100");
        ASSERT_TRUE(model.Apply());
        EXPECT_NEAR(BoundsIn(0).left, r.left, 1e-3);
        EXPECT_NEAR(BoundsIn(0).right, r.right, 1e-3);
        EXPECT_NEAR(BoundsIn(0).bottom - BoundsIn(0).top, 50.0f, 1e-3);
        controller.SetDocument(nullptr);
    }
}

TEST_F(NumericTransformTest, ConstrainedPixelsFollowTheBoxAndRotateTurnsAQuarter) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    NumericTransformModel model(controller);
    model.Init();
    model.ClickOperation(NumericTransformModel::Operation::Scale);
    model.TypeWidth("300");
    EXPECT_EQ(model.Values().height, "150.0");
    model.TypeHeight("25");
    EXPECT_EQ(model.Values().width, "50.0");

    model.ClickOperation(NumericTransformModel::Operation::Rotate);
    EXPECT_FALSE(model.Values().scale);
    model.Values().angle = "90";
    ASSERT_TRUE(model.Apply());
    const FrameBounds b = BoundsIn(0);
    EXPECT_NEAR(b.right - b.left, 50.0f, 1e-3);
    EXPECT_NEAR(b.bottom - b.top, 100.0f, 1e-3);
    EXPECT_NEAR((b.left + b.right) / 2, 150.0f, 1e-3);
}

TEST_F(NumericTransformTest, TypedValuesAreCheckedBeforeAnythingChanges) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    NumericTransformModel model(controller);
    model.Init();
    struct Row {
        std::string x, width, angle;
        bool ok;
    };
    const Row rows[] = {
        {"-0.0", "100.0", "0", true}, {"5000.5", "100.0", "0", false}, {"abc", "100.0", "0", false},
        {"10", "-1", "0", false},     {"10", "100.0", "361", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.x + " " + r.width + " " + r.angle);
        m_host.ClearRecords();
        model.Values().x = r.x;
        model.Values().width = r.width;
        model.Values().angle = r.angle;
        EXPECT_EQ(model.ValidateAndUpdate(), r.ok);
        EXPECT_EQ(m_host.Messages().empty(), r.ok);
    }
    EXPECT_EQ(model.Values().x, "10");
    m_host.ClearRecords();
    const int states = doc->GetKeyFrame(0)->GetStateCount();
    model.Values().angle = "0";
    model.Values().x = "99999";
    EXPECT_FALSE(model.Apply());
    EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), states);
}

// Under a locale that writes "0,5" the window's fields still read back, and a typed "2.5" is taken.
TEST_F(NumericTransformTest, UnderACommaLocaleTheFieldsReadBackAndTakeADecimalPoint) {
    SetUpFrames({RectF{100, 100, 200, 150}});
    CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    NumericTransformModel model(controller);
    model.Init();
    EXPECT_EQ(model.Values().width, "100.0");
    EXPECT_EQ(model.Values().height, "50.0");
    const PointF corner = Shown(100, 100);
    model.Values().x = platform::FormatFixed(corner.x + 2.5, 1);
    ASSERT_TRUE(model.Apply()) << (m_host.Messages().empty() ? "" : m_host.Messages()[0].text);
    EXPECT_NEAR(BoundsIn(0).left, 102.5f, 1e-3);
    EXPECT_NEAR(BoundsIn(0).top, 100.0f, 1e-3);
}

TEST_F(NumericTransformTest, ASecondApplyCommitsTheFirstToTheOtherFrames) {
    SetUpFrames({RectF{100, 100, 200, 150}, RectF{300, 200, 340, 250}});
    controller.SetSelectionScope(1);
    NumericTransformModel model(controller);
    model.Init();
    const PointF corner = Shown(100, 100);
    model.Values().x = FormatNumericField(corner.x + 10);
    ASSERT_TRUE(model.Apply());
    model.Values().x = FormatNumericField(corner.x + 30);
    ASSERT_TRUE(model.Apply());
    EXPECT_NEAR(BoundsIn(0).left, 130.0f, 1e-3);
    EXPECT_NEAR(BoundsIn(1).left, 310.0f, 1e-3);  // the first move only
    model.CommitPending();
    EXPECT_NEAR(BoundsIn(1).left, 330.0f, 1e-3);
}

}  // namespace
}  // namespace glim::test
