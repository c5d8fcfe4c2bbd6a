// Effect dialogs on a virtual display, tried as a new user would: a square selected, Effects/Drop
// Shadow... ticked on with its offsets typed, Preview, OK, Undo and Redo, each seen on the stage;
// Effects/Spin/Rotate... with Rotate ticked over the initial 4 key frames, adding the frames the
// square lacks, seen in the saved document.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"

namespace glim::test {
namespace {

bool IsSquareRed(std::uint32_t c) { return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) < 0x40; }
// A black shadow three quarters transparent over the white stage.
bool IsShadowGrey(std::uint32_t c) {
    const std::uint32_t r = c >> 16, g = (c >> 8) & 0xFF, b = c & 0xFF;
    return r == g && g == b && r >= 0xB0 && r <= 0xD0;
}

class EffectDialogsSessionTest : public DocTest {
protected:
    std::string SquareDocument() {
        auto doc = NewDoc();
        CFunMovie& movie = *doc->GetMainMovie();
        auto parent = std::make_unique<NSidedShape>("square", 1);
        NSidedShape* square = parent.get();
        square->SetLevel(0);
        movie.AddShapeParent(std::move(parent));
        auto s = std::make_unique<NSidedByFrame>(square, MakeRgb(255, 0, 0), 0, MakeRgb(255, 0, 0), 1);
        const PointI o = doc->GetStageOffset();
        const float x = static_cast<float>(o.x + 100), y = static_cast<float>(o.y + 100);
        for (auto [dx, dy] : {std::pair{0, 0}, {60, 0}, {60, 60}, {0, 60}})
            s->AddLineVertexAt(x + static_cast<float>(dx), y + static_cast<float>(dy), 0);
        std::unique_ptr<ShapeByFrame> owned(s.release());
        doc->GetKeyFrame(0)->AddShapeNoUndo(owned, doc.get());
        const std::string path = Path("square.fun");
        EXPECT_TRUE(doc->OnSave(path));
        return path;
    }
};

// The grey pixels round the square's box (the palette's and bars' greys lie far from it).
PixelBox ShadowNear(const Grab& g, const PixelBox& square) {
    PixelBox box{g.width, g.height, -1, -1};
    for (int y = std::max(square.top - 20, 0); y <= std::min(square.bottom + 30, g.height - 1); ++y)
        for (int x = std::max(square.left - 20, 0); x <= std::min(square.right + 30, g.width - 1); ++x)
            if (IsShadowGrey(g.At(x, y))) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
    return box;
}

TEST_F(EffectDialogsSessionTest, AShadowPreviewedAppliedUndoneAndRedoneAndARotationThatAddsItsKeyFrames) {
    const std::string path = SquareDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    ASSERT_TRUE(session.StartEditor({path}, "square")) << session.Error();
    ASSERT_TRUE(session.DeclineFirstStartQuestions());
    const Grab first = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsSquareRed).Empty(); });
    const PixelBox square = FindPixels(first, IsSquareRed);
    ASSERT_FALSE(square.Empty()) << "the square never showed";
    ASSERT_TRUE(ShadowNear(first, square).Empty());

    // Ctrl+A, then Effects (Alt+C), its fourth item: "Add Drop Shadow", the shadow off.
    ASSERT_TRUE(session.Keys({"ctrl+a", "alt+c", "Down", "Down", "Down", "Return"}));
    const std::string shadow = session.FindWindow("Add Drop Shadow");
    ASSERT_FALSE(shadow.empty()) << "no Add Drop Shadow window";
    KeepGrab(session.GrabUntil(shadow, [](const Grab& g) { return g.height > 200; }), "shadow-dialog");
    // "Drop Shadow " ticked; 10 typed over each offset (a double click selects the 5 there).
    ASSERT_TRUE(session.Click(shadow, 18, 20));
    for (const char* y : {"117", "146"}) {
        ASSERT_TRUE(session.XDo({"mousemove", "--window", shadow, "133", y, "click", "--repeat", "2", "1"}));
        ASSERT_TRUE(session.XDo({"key", "ctrl+a"}));
        ASSERT_TRUE(session.XDo({"type", "10"}));
    }
    const Grab typed = session.GrabWindow(shadow);
    KeepGrab(typed, "shadow-typed");
    // Preview (lower left): the shadow shows on the stage 10 px right of and below the square.
    ASSERT_TRUE(session.Click(shadow, 50, typed.height - 23));
    const auto shadowAt = [&](const Grab& g) {
        const PixelBox b = ShadowNear(g, square);
        return !b.Empty() && b.right == square.right + 10 && b.bottom == square.bottom + 10;
    };
    const Grab previewed = session.GrabUntil(shadowAt);
    KeepGrab(previewed, "shadow-previewed");
    EXPECT_TRUE(shadowAt(previewed)) << "Preview showed no shadow at (10, 10)";
    // OK (left of Cancel): the dialog closes and the shadow stays; Undo takes it away, Redo
    // brings it back.
    ASSERT_TRUE(session.Click(shadow, typed.width - 136, typed.height - 23));
    const Grab applied = session.GrabUntil(shadowAt);
    KeepGrab(applied, "shadow-applied");
    EXPECT_TRUE(shadowAt(applied)) << "OK left no shadow";
    const auto noShadow = [&](const Grab& g) { return ShadowNear(g, square).Empty(); };
    ASSERT_TRUE(session.Keys({"ctrl+z"}));
    const Grab undone = session.GrabUntil(noShadow);
    KeepGrab(undone, "shadow-undone");
    EXPECT_TRUE(noShadow(undone)) << "Undo left the shadow";
    ASSERT_TRUE(session.Keys({"ctrl+y"}));
    const Grab redone = session.GrabUntil(shadowAt);
    KeepGrab(redone, "shadow-redone");
    EXPECT_TRUE(shadowAt(redone)) << "Redo brought no shadow back";

    // Effects, third item: "Rotate and Spin Effects". Rotate ticked opens "Rotation Effect" with a
    // new rotation's defaults; "Initial frames" ticked (4 key frames, "Add frames if needed" on), OK.
    ASSERT_TRUE(session.Keys({"alt+c", "Down", "Down", "Return"}));
    const std::string effects = session.FindWindow("Rotate and Spin Effects");
    ASSERT_FALSE(effects.empty()) << "no Rotate and Spin Effects window";
    KeepGrab(session.GrabUntil(effects, [](const Grab& g) { return g.height > 100; }), "rotate-effects");
    ASSERT_TRUE(session.Click(effects, 30, 50));
    const std::string rotation = session.FindWindow("Rotation Effect");
    ASSERT_FALSE(rotation.empty()) << "ticking Rotate opened no Rotation Effect window";
    const Grab options = session.GrabUntil(rotation, [](const Grab& g) { return g.height > 200; });
    KeepGrab(options, "rotation-options");
    ASSERT_TRUE(session.Click(rotation, 29, 146));
    KeepGrab(session.GrabWindow(rotation), "rotation-initial");
    ASSERT_TRUE(session.Click(rotation, options.width - 137, options.height - 23));
    // Back in "Rotate and Spin Effects", Rotate ticked and its edit button enabled: OK.
    const Grab ticked = session.GrabWindow(effects);
    KeepGrab(ticked, "rotate-ticked");
    ASSERT_TRUE(session.Click(effects, 45, ticked.height - 24));

    // Saved: the square in 5 key frames, 4 of them added, shadowed and turning over the first 4.
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    int keyFrames = 0;
    for (int attempt = 0; attempt < 40 && keyFrames != 5; ++attempt) {
        session.GrabWindow();  // a round trip: the editor goes on saving meanwhile
        auto saved = NewDoc();
        if (saved->OnOpenDocument(path)) keyFrames = saved->GetKeyFrameCount();
    }
    ASSERT_EQ(keyFrames, 5);
    auto saved = NewDoc();
    ASSERT_TRUE(saved->OnOpenDocument(path));
    const CShapeParent* shape = saved->GetMainMovie()->GetShapeParent(0);
    ASSERT_NE(shape, nullptr);
    for (int k = 0; k < 5; ++k) {
        const CKeyFrame* kf = saved->GetKeyFrame(k);
        EXPECT_TRUE(kf && kf->GetShapeCount() == 1 && kf->GetShape(0)->GetShapeParent() == shape) << "key frame " << k;
    }
    EXPECT_TRUE(shape->HasShadow());
    EXPECT_EQ(shape->ShadowOffset().x, 10);
    EXPECT_EQ(shape->ShadowOffset().y, 10);
    ASSERT_EQ(shape->EffectCount(EffectList::SpinRotate), 1);
    const CEffect* rotate = shape->EffectAt(EffectList::SpinRotate, 0);
    EXPECT_TRUE(rotate->IsRotate());
    EXPECT_EQ(rotate->GetDegrees(), 90);
    EXPECT_TRUE(rotate->GetRotateFirstFrames());
    EXPECT_FALSE(rotate->GetRotateAllFrames());
    EXPECT_EQ(rotate->GetFirstFrameCount(), 4);
}

}  // namespace
}  // namespace glim::test
