// Where the stage lies in the workspace: the corner the export measures shapes from and the
// rectangle the view draws, both from the movie's size alone.

#include <gtest/gtest.h>

#include "model/movie/movie_context.h"
#include "model/movie/stage_placement.h"

namespace glim::test {
namespace {

TEST(StagePlacement, StageIsCentredInTheWorkspace) {
    struct Case {
        unsigned w, h;
        int ox, oy;
        float zoom;
        StagePlacement want;
    };
    // The first four rows share one size, so stagePixelsX and stagePixelsY stay 29 and 3 whatever
    // the offset or zoom, while the edges move: at zoom 2 they span 1169 - 69 = 1100. In
    // stageWidth and stageHeight a fractional zoom counts as the next whole one, 0.5 giving 550
    // and 2.5 giving 550 * 3 = 1650. An odd size loses a pixel between the edges: 551 gives 579 -
    // 29 = 550.
    const Case cases[] = {
        {550, 400, 0, 0, 1.0f, {29, 3, 579, 403, 29, 3, 550, 400}},
        {550, 400, 10, 20, 2.0f, {69, 26, 1169, 826, 29, 3, 1100, 800}},
        {550, 400, 0, 0, 0.5f, {15, 1, 289, 201, 29, 3, 550, 400}},
        {550, 400, 0, 0, 2.5f, {74, 7, 1448, 1007, 29, 3, 1650, 1200}},
        {551, 301, 0, 0, 1.0f, {29, 53, 579, 353, 29, 53, 551, 301}},
        {600, 400, 0, 0, 1.0f, {4, 3, 604, 403, 4, 3, 600, 400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " at " << c.zoom);
        const StagePlacement s = PlaceStageInWorkspace(c.w, c.h, c.ox, c.oy, c.zoom);
        EXPECT_EQ(s.left, c.want.left);
        EXPECT_EQ(s.top, c.want.top);
        EXPECT_EQ(s.right, c.want.right);
        EXPECT_EQ(s.bottom, c.want.bottom);
        EXPECT_EQ(s.stagePixelsX, c.want.stagePixelsX);
        EXPECT_EQ(s.stagePixelsY, c.want.stagePixelsY);
        EXPECT_EQ(s.stageWidth, c.want.stageWidth);
        EXPECT_EQ(s.stageHeight, c.want.stageHeight);
    }
}

TEST(StagePlacement, TheDocumentsStageOffsetFollowsItsMovieSize) {
    BasicMovieContext doc;
    doc.m_Settings.m_nMovieWidth = 550;
    doc.m_Settings.m_nMovieHeight = 300;
    EXPECT_EQ(doc.GetStageOffset().x, 29);
    EXPECT_EQ(doc.GetStageOffset().y, 53);
    // The second size shows that the offset is not kept from the first. Half the height counts in
    // whole pixels, 150 for 300 and 50 for 101, so y grows by 100, from 53 to 153.
    doc.m_Settings.m_nMovieWidth = 200;
    doc.m_Settings.m_nMovieHeight = 101;
    EXPECT_EQ(doc.GetStageOffset().x, 204);
    EXPECT_EQ(doc.GetStageOffset().y, 153);
}

}  // namespace
}  // namespace glim::test
