// Tweens of movie clips, buttons and sprite glyphs: the class each kind
// builds (mask variants for masks), the instance's place and transform
// blended for the export, and the start state shown unchanged in the view.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "clip_fixture.h"
#include "kinds/clip/clip_tween.h"
#include "model/registry/kind_registry.h"
#include "model/tween/tween_shape.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/tween_frame_draw.h"

namespace glim {
namespace {

using test::ClipDoc;

// The tweens the kind of `start` builds towards key frame 1 of the main movie.
std::vector<CTweenShape*> BuildClipTweens(ClipDoc& doc, ShapeByFrame& start, int steps) {
    std::vector<CTweenShape*> made;
    const KindEntry* entry = doc.Kinds().Find(start);
    // A kind with no entry or no tween builder gives an empty list, which the callers' size checks
    // then report.
    if (!entry || !entry->buildTweens) return made;
    TweenBuildArgs args;
    args.tweenCount = steps;
    // The tween runs towards key frame 1, so the main movie needs two key frames before this is
    // called.
    args.next[0] = doc.M().GetKeyFrame(1);
    // The builder appends to the movie's own tween list and returns only a number, so the new
    // tweens are those from this index on.
    const int before = doc.M().GetTweenCount();
    const int built = entry->buildTweens(start, args, doc.M(), doc);
    for (int i = before; i < doc.M().GetTweenCount(); ++i) made.push_back(doc.M().GetTween(i));
    // If the number returned differs from the number appended, the list is emptied so that the
    // caller's size check fails.
    if (built != static_cast<int>(made.size())) made.clear();
    return made;
}

TEST(ClipTween, EachKindBuildsItsTweenAndMasksTheirMaskVariant) {
    struct Case {
        const char* what;
        int kind;  // 0 clip, 1 button, 2 sprite glyph
        bool mask;
        bool button;
    } cases[] = {
        {"clip", 0, false, false},     {"button", 1, false, true},     {"sprite glyph", 2, false, false},
        {"mask clip", 0, true, false}, {"mask button", 1, true, true},
    };
    for (const Case& c : cases) {
        ClipDoc doc;
        ClipDoc::AddFrame(doc.M());
        ClipDoc::AddFrame(doc.M());
        CShapeSprite* clip = nullptr;
        if (c.kind == 0) clip = doc.AddClip(doc.M(), "c");
        if (c.kind == 1) clip = doc.AddClip<CShapeButton>(doc.M(), "b");
        if (c.kind == 2) clip = doc.AddClip<CSpriteGlyphParent>(doc.M(), "g");
        // Set before the tweens are built, since the builder picks the mask variant by it.
        clip->SetMask(c.mask ? 1 : 0);
        ShapeByFrame* a = nullptr;
        if (c.kind == 0) a = doc.Place(doc.M(), 0, clip, 0, 0);
        if (c.kind == 1) a = doc.Place<CButtonByFrame>(doc.M(), 0, clip, 0, 0);
        if (c.kind == 2) a = doc.Place<CSpriteGlyph>(doc.M(), 0, clip, 0, 0);
        const std::vector<CTweenShape*> made = BuildClipTweens(doc, *a, 1);
        // A mask yields two tweens, the mask variant first and the ordinary one after it. Other
        // clips yield one.
        ASSERT_EQ(made.size(), c.mask ? 2u : 1u) << c.what;
        for (CTweenShape* t : made) {
            const bool mask = t->IsMaskTween();
            EXPECT_TRUE(t->IsSymbolTween() && t->IsSpriteTween()) << c.what;
            EXPECT_EQ(mask, c.mask && t == made[0]) << c.what;
            // For the mask button, only the second tween answers as a button tween.
            EXPECT_EQ(t->IsButtonTween(), c.button && !mask) << c.what << ": a mask button answers as a mask clip";
            EXPECT_FALSE(t->IsFlvSpriteTween()) << c.what;
            // The clip was placed in key frame 0 only, so the tween has no end state to blend
            // towards.
            EXPECT_TRUE(t->IsOpenEnded()) << c.what << ": no state in the next key frame";
        }
    }
}

TEST(ClipTween, TheExportBlendsThePlaceButTheViewShowsTheStart) {
    ClipDoc doc;
    ClipDoc::AddFrame(doc.M());
    ClipDoc::AddFrame(doc.M());
    CShapeSprite* clip = doc.AddClip(doc.M(), "c");
    doc.AddSquare(*clip->GetMovie(), 0, 0, 0, 20, MakeRgb(0, 0, 255));
    CSpriteByFrame* a = doc.Place(doc.M(), 0, clip, 10, 10);
    CSpriteByFrame* b = doc.Place(doc.M(), 1, clip, 110, 50);
    b->SetScaleX(3);
    const std::vector<CTweenShape*> made = BuildClipTweens(doc, *a, 1);
    ASSERT_EQ(made.size(), 1u);
    CTweenShape* t = made[0];
    EXPECT_FALSE(t->IsOpenEnded());
    // One step lies halfway between the key frames: x is (10 + 110) / 2 = 60 and y is (10 + 50) /
    // 2 = 30. The scale is (1 + 3) / 2 = 2, given in units of 1/65536.
    EXPECT_EQ(t->GetX(1), 60.0f);
    EXPECT_EQ(t->GetY(1), 30.0f);
    EXPECT_DOUBLE_EQ(t->GetScaleX(1, 1), 2.0 * 65536.0);
    EXPECT_EQ(t->ChangesOverSteps(), 1);

    RasterCanvas canvas;
    canvas.Create(200, 100);
    canvas.Fill(MakeRgb(255, 255, 255));
    draw::StepDrawArgs args;
    args.kinds = &doc.Kinds();
    args.canvas = &canvas;
    draw::DrawShapeStep(*t, 1, args);
    EXPECT_EQ(canvas.GetPixel(20, 20), MakeRgb(0, 0, 255)) << "the start square, 10..30";
    // At the blended place and scale the square would cover 60..100 x 30..50, so this pixel would
    // be blue if the view blended too.
    EXPECT_EQ(canvas.GetPixel(70, 40), MakeRgb(255, 255, 255)) << "nothing at the step's place";
}

}  // namespace
}  // namespace glim
