// A symbol under a moving mask, played as the editor plays the movie with masking shown: at every
// step it shows where the mask stands at that step, for a shape made a mask and for a group made a
// mask.

#include "doc_fixture.h"

#include "base/memory/byte_buffer.h"
#include "render/frame/tween_frame_draw.h"
#include "support/mask_movies.h"

namespace glim::test {
namespace {

using MaskPlayback = DocTest;

constexpr ColorRef kWhite = MakeRgb(255, 255, 255);

TEST_F(MaskPlayback, ASymbolUnderAMovingMaskShowsWhereTheMaskStandsAtEachStep) {
    for (MaskMade made : {MaskMade::Shape, MaskMade::Group}) {
        SCOPED_TRACE(made == MaskMade::Shape ? "a shape made a mask" : "a group made a mask");
        auto doc = NewDoc();
        MaskMovie(*doc).BuildSymbolUnderMovingMask(made);
        // Masking shown, as Show All Masking shows it.
        CFunMovie& movie = *doc->GetMainMovie();
        for (int i = 0; i < movie.GetShapeParentCount(); ++i) movie.GetShapeParent(i)->SetShowMask(1);
        const PointI o = doc->GetStageOffset();
        RasterCanvas canvas;
        canvas.Create(200, 100);
        app::ByteGrid grid;
        grid.EnsureSize(200, 100);
        draw::MovieFrameArgs args;
        args.canvas = &canvas;
        args.grid = &grid;
        args.origin = {-o.x, -o.y};
        // The mask, 20 wide, moves 10 a step from x 20: the symbol (x 20 to 80) shows inside it.
        for (int step = 0; step <= 3; ++step) {
            SCOPED_TRACE(step);
            canvas.Fill(kWhite);
            ASSERT_TRUE(draw::DrawMovieFrameAt(movie, *doc, 0, step, args));
            const int inside = 30 + 10 * step;
            for (int y : {30, 70}) {
                EXPECT_EQ(canvas.GetPixel(inside, y), kMaskRed) << y;
                EXPECT_EQ(canvas.GetPixel(inside - 15, y), kWhite) << y;
                EXPECT_EQ(canvas.GetPixel(inside + 15, y), kWhite) << y;
            }
        }
    }
}

}  // namespace
}  // namespace glim::test
