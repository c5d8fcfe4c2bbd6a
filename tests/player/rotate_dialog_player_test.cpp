// A bar rotated over its first four key frames through "Rotate and Spin Effects", exported and
// played in Ruffle: the bar's slope, read from the played pixels at two times, turns by the
// effect's degrees the way its direction says.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/effect_switch_dialogs.h"
#include "editor/state/stage_view.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/editor_session.h"
#include "support/player.h"

namespace glim::test {
namespace {

// The bar: 160 x 24 around the stage point (200, 150).
constexpr int kCentreX = 200, kCentreY = 150;

std::vector<std::pair<int, int>> BarProbes() {
    std::vector<std::pair<int, int>> out;
    for (int y = kCentreY - 100; y <= kCentreY + 100; y += 4)
        for (int x = kCentreX - 100; x <= kCentreX + 100; x += 4) out.push_back({x, y});
    return out;
}

// The slope of the red pixels' long axis in degrees, positive when the bar's right end goes down
// (clockwise on the screen); nothing when too few pixels are red.
std::optional<double> BarSlope(const testing::PlayResult& r) {
    std::vector<std::pair<double, double>> red;
    for (auto [x, y] : BarProbes())
        if (const testing::PlayedPixel* p = r.Pixel(x, y); p && p->r > 180 && p->g < 90 && p->b < 90)
            red.push_back({x, y});
    if (red.size() < 40) return std::nullopt;
    double mx = 0, my = 0;
    for (auto [x, y] : red) mx += x, my += y;
    mx /= static_cast<double>(red.size());
    my /= static_cast<double>(red.size());
    double xx = 0, yy = 0, xy = 0;
    for (auto [x, y] : red) {
        xx += (x - mx) * (x - mx);
        yy += (y - my) * (y - my);
        xy += (x - mx) * (y - my);
    }
    return 0.5 * std::atan2(2 * xy, xx - yy) * 180.0 / 3.141592653589793;
}

class RotateDialogPlayerTest : public DocTest {
protected:
    // One key frame with the bar, selected; the dialog ticks "Rotate" with 20 degrees per key
    // frame over the first four key frames in `direction`, adding the key frames it needs, and
    // OK keeps it. Each key frame then lasts four frames.
    std::unique_ptr<CFunDoc> RotatedBar(int direction) {
        auto doc = NewDoc();
        session.SetDocument(doc.get());
        controller.Stage().SetViewSize(800, 600);
        CFunMovie& movie = *doc->GetMainMovie();
        auto owned = std::make_unique<NSidedShape>("bar", 1);
        owned->AssignNextLevel(movie);
        NSidedShape* bar = owned.get();
        movie.AddShapeParent(std::move(owned));
        auto state = std::make_unique<NSidedByFrame>(bar, MakeRgb(255, 0, 0), 1, 0, 1);
        const PointI stage = doc->GetStageOffset();
        const float left = static_cast<float>(stage.x + kCentreX - 80),
                    top = static_cast<float>(stage.y + kCentreY - 12);
        for (PointF q :
             {PointF{left, top}, PointF{left + 160, top}, PointF{left + 160, top + 24}, PointF{left, top + 24}})
            state->AddLineVertexAt(q.x, q.y, 0);
        state->Select();
        std::unique_ptr<ShapeByFrame> placed = std::move(state);
        EXPECT_TRUE(doc->GetKeyFrame(0)->AddShapeNoUndo(placed, doc.get()));
        controller.GoToKeyFrame(0);

        editor::SpinRotateDialogModel dialog(controller, *bar);
        dialog.options = [direction](CannedEffectKind, const std::string&, const CannedEffectValues& start,
                                     bool) -> std::optional<CannedEffectValues> {
            CannedEffectValues v = start;
            v.direction = direction;
            v.degrees = 20;
            v.baf = 0;
            v.initialOn = 1;
            v.initialFrames = 4;
            v.addFrames = 1;
            return v;
        };
        dialog.Toggle(0);
        EXPECT_TRUE(dialog.Checked(0));
        dialog.Ok();
        EXPECT_EQ(bar->EffectCount(EffectList::SpinRotate), 1);
        EXPECT_GE(doc->GetKeyFrameCount(), 4);
        for (int k = 0; k < doc->GetKeyFrameCount(); ++k) doc->GetKeyFrame(k)->m_nTweens = 3;
        return doc;
    }

    void TearDown() override {
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }

    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
};

TEST_F(RotateDialogPlayerTest, TheBarTurnsTheWayTheDirectionSays) {
    // "To right" (0) lifts the bar's right end (its first skew term is the sine of minus the
    // angle), "To left" (1) lowers it. Frames 0 and 8 lie two key frames apart: 40 degrees.
    const int times[] = {0, 8};
    std::vector<testing::PlayJob> jobs;
    for (int direction : {0, 1}) {
        auto doc = RotatedBar(direction);
        const std::string exported = Path("rotate-" + std::to_string(direction) + ".swf");
        ASSERT_TRUE(doc->ExportSwfMovie(exported, true, true));
        for (int frame : times) {
            const std::filesystem::path stopped =
                Path("rotate-" + std::to_string(direction) + "-" + std::to_string(frame) + ".swf");
            ASSERT_TRUE(testing::StopAtFrame(exported, stopped, frame));
            jobs.push_back({stopped, testing::StoppedOptions(BarProbes())});
        }
        session.SetDocument(nullptr);
    }
    const std::vector<testing::PlayResult> results = testing::PlaySwfs(jobs);
    ASSERT_EQ(results.size(), 4u);
    for (int direction : {0, 1}) {
        SCOPED_TRACE(direction == 0 ? "To right" : "To left");
        std::optional<double> slopes[2];
        for (int t = 0; t < 2; ++t) {
            const testing::PlayResult& r = results[static_cast<size_t>(direction * 2 + t)];
            ASSERT_TRUE(r.ran) << r.runError;
            ASSERT_TRUE(r.loaded);
            EXPECT_TRUE(r.errors.empty()) << r.errors.front();
            slopes[t] = BarSlope(r);
            ASSERT_TRUE(slopes[t]) << "frame " << times[t] << ": the bar is not shown";
        }
        const double turned = *slopes[1] - *slopes[0];
        EXPECT_NEAR(*slopes[0], 0.0, 3.0);
        EXPECT_NEAR(turned, direction == 0 ? -40.0 : 40.0, 5.0) << *slopes[0] << " then " << *slopes[1];
    }
}

}  // namespace
}  // namespace glim::test
