// Frame captures of a movie: when the command runs, the screen limit, the
// digits of the numbers, and every key frame written as a picture of the stage.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "render/canvas/canvas_image.h"
#include "render/capture/movie_capture.h"
#include "render/frame/frame_draw.h"
#include "support/kind_registries.h"

namespace glim::draw {
namespace {

using render::Rgb;

// Checks captures at the level of a whole movie: whether the stage fits the screen, how many
// pictures a scope gives and so how many digits their numbers get, and what ends up in the files.
// The later tests build their movies with one helper, which puts a blue square at a different
// place on each key frame. The last test joins the steps in their working order: split the name,
// derive the digits, make the writer, then let the capture call back to draw each key frame before
// its stage area is saved.
TEST(MovieCapture, MovieMustFitTheScreen) {
    const struct {
        int w, h;
        // Each pair of rows stands on both sides of a limit while the other dimension stays well
        // inside. On a 1280 x 1024 screen a width of 1277 fits and 1278 does not; a height of 968
        // fits and 969 does not.
        bool fits;
    } rows[] = {{1280 - 3, 500, true}, {1280 - 2, 500, false}, {1000, 1024 - 56, true}, {1000, 1024 - 55, false}};
    for (const auto& r : rows) {
        std::string message;
        EXPECT_EQ(CaptureFitsScreen(r.w, r.h, 1280, 1024, &message), r.fits) << r.w << "x" << r.h;
        EXPECT_EQ(message, r.fits ? "" : MessageText(kMsgCaptureTooLarge));
    }
}

// The movie keeps a pointer to doc, so doc is declared first and outlives it. The shape pointer
// does not own: it is taken before the parent moves into the movie and is valid only as long as
// the movie keeps that parent.
struct Movie {
    BasicMovieContext doc;
    CFunMovie movie;
    NSidedShape* shape = nullptr;
    explicit Movie(int keyFrames, int tweens) {
        movie.SetDocument(&doc);
        auto parent = std::make_unique<NSidedShape>("square");
        shape = parent.get();
        for (int i = 0; i < 4; ++i) shape->AddVertexParent(std::make_unique<CLineVertexParent>());
        movie.AddShapeParent(std::move(parent));
        for (int k = 0; k < keyFrames; ++k) {
            CKeyFrame* kf = movie.AppendNewKeyFrame();
            kf->SetTweenCount(tweens, doc);
            auto s = std::make_unique<NSidedByFrame>(shape, Rgb(0, 0, 255), 0, 0, 1);
            // Key frame k has its square from x = 10k to 10k + 8, so the squares never overlap and
            // a picture shows which frame it came from.
            s->SetPosition({10.0f * k, 0.0f});
            const float pts[4][2] = {{0, 0}, {8, 0}, {8, 8}, {0, 8}};
            for (auto& p : pts) {
                // p refers into pts, so &p - pts is the corner's index, 0 to 3, and selects one of
                // the four vertex parents added above.
                std::unique_ptr<CVertexByFrame> v =
                    shape->GetVertexParent(static_cast<int>(&p - pts))->CreateVertexByFrame();
                v->m_x = p[0];
                v->m_y = p[1];
                s->AddVertex(std::move(v));
            }
            // AddShapeNoUndo takes a named pointer of the base type, so ownership is first moved
            // out of the derived one.
            std::unique_ptr<ShapeByFrame> owned(s.release());
            kf->AddShapeNoUndo(owned);
        }
    }
};

TEST(MovieCapture, DigitsFollowThePictureCount) {
    Movie three(3, 0);
    // The tween counts become 3, 0 and 5; the 5 of the last key frame add nothing, since no key
    // frame follows to tween towards.
    three.movie.GetKeyFrame(0)->SetTweenCount(3, three.doc);
    three.movie.GetKeyFrame(2)->SetTweenCount(5, three.doc);
    EXPECT_EQ(CapturePictureCount(CaptureScope::AllFrames, three.movie, three.doc), 6);  // 4 + 1 + 1
    EXPECT_EQ(CaptureDigits(CaptureScope::AllFrames, three.movie, three.doc), 1);
    EXPECT_EQ(CapturePictureCount(CaptureScope::CurrentFrame, three.movie, three.doc), 1);
    Movie many(120, 0);
    EXPECT_EQ(CaptureDigits(CaptureScope::AllKeyFrames, many.movie, many.doc), 3);
    EXPECT_EQ(CaptureDigits(CaptureScope::AllFrames, many.movie, many.doc), 3);
}

TEST(MovieCapture, EveryKeyFrameWrittenAsItsStage) {
    Movie m(3, 2);
    // Selected beforehand so that a capture which kept the selection would show red point marks in
    // the second picture.
    m.movie.GetKeyFrame(1)->GetShape(0)->SetSelected(1);
    KindRegistry kinds;
    AddVertexKinds(kinds);
    RasterCanvas view;
    ASSERT_EQ(view.Create(60, 40), 1);
    const RectI stage{10, 5, 50, 35};
    const std::string dir = ::testing::TempDir();
    CaptureName name;
    std::string message;
    ASSERT_TRUE(SplitCaptureName(dir + "kf_capture8.png", name, &message));
    // Three key frames give one digit, yet numbering starts at 8, so the last file is number 10
    // and must keep both its digits.
    FrameCaptureWriter writer(name, CaptureDigits(CaptureScope::AllKeyFrames, m.movie, m.doc));
    const int written = CaptureKeyFrames(m.movie, view, stage, writer, [&](int index) {
        // The grey lies only outside the stage, so a wrongly placed copy would bring it into the
        // picture. Repainting also removes the square of the previous key frame.
        view.Fill(Rgb(90, 90, 90));
        view.FillRect(stage, 0xFFFFFF);
        KeyFrameDrawArgs args;
        args.kinds = &kinds;
        args.canvas = &view;
        args.origin = {stage.left, stage.top};
        args.marks.pointColour = Rgb(255, 0, 0);
        DrawKeyFrame(*m.movie.GetKeyFrame(index), args);
    });
    // Each key frame has two tweens, but this scope writes the key frames alone.
    EXPECT_EQ(written, 3);
    EXPECT_EQ(m.movie.GetKeyFrame(1)->GetShape(0)->IsSelected(), 0);
    for (int k = 0; k < 3; ++k) {
        RasterCanvas back;
        const std::string path = dir + "kf_capture" + std::to_string(8 + k) + ".png";
        ASSERT_TRUE(ReadPngIntoCanvas(back, path)) << path;
        ASSERT_TRUE(back.HasSize(40, 30));
        // The picture's origin is the stage's corner, so the view's offset of (10, 5) is gone: for
        // k = 2 the square's centre is at (24, 4), and (24, 12) lies below it.
        EXPECT_EQ(back.GetPixel(10 * k + 4, 4), Rgb(0, 0, 255)) << k;
        EXPECT_EQ(back.GetPixel(10 * k + 4, 12), 0xFFFFFFu) << k;
        // No point marks around the once-selected square.
        EXPECT_EQ(back.GetPixel(10 * k, 10), 0xFFFFFFu) << k;
    }
    // A folder that does not exist: nothing written, the error told.
    CaptureName bad{dir + "no/such/folder/x", "png", 1};
    FrameCaptureWriter failing(bad, 1);
    std::string error;
    // Without a drawing callback the view is captured as it stands, so the failure comes from the
    // file.
    EXPECT_EQ(CaptureKeyFrames(m.movie, view, stage, failing, nullptr, &error), 0);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace glim::draw
