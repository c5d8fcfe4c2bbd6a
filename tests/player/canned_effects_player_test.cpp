// The canned effects of a shape as the editor draws them while playing and as the exported movie
// plays in Ruffle: an ellipse drawn with the mouse, shown in three key frames with three
// in-between frames after each of the first two, carries one effect; at the first frame, an
// in-between frame of the second key frame and the last frame, the player shows at every probe
// what the editor's frame drawing shows. A letter-by-letter effect, which the editor draws as its
// text standing, is compared where the movie's letters stand too. One browser plays every movie.

#include "base/app/fun_app.h"
#include "base/settings/program_settings.h"
#include "document/doc_fixture.h"
#include "editor/commands/key_frame_services.h"
#include "editor/context/editor_context.h"
#include "editor/state/stage_view.h"
#include "editor/table/command_ids.h"
#include "editor/tools/mouse_tool.h"
#include "editor/tools/tool_input.h"
#include "effects/canned/canned_effects.h"
#include "effects/letter/by_char.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/tween_frame_draw.h"
#include "support/editor_session.h"
#include "support/effect_text_movie.h"
#include "support/player.h"
#include "support/stage_mouse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace glim::test {
namespace {

namespace fs = std::filesystem;

struct EffectRow {
    const char* name;
    CannedEffectKind kind;
    CannedEffectValues values;
};

CannedEffectValues Over(int keyFrames, float zoom = 1.0f) {
    CannedEffectValues v;
    v.duration = keyFrames;
    v.zoom = zoom;
    return v;
}

CannedEffectValues Turn(int direction, float degrees, bool allFrames = true, int finalFrames = 0) {
    CannedEffectValues v;
    v.direction = direction;
    v.degrees = degrees;
    v.baf = allFrames ? 1 : 0;
    v.finalOn = finalFrames > 0 ? 1 : 0;
    v.finalFrames = finalFrames;
    return v;
}

const EffectRow kEffects[] = {
    {"fade in", CannedEffectKind::FadeIn, Over(2)},
    {"fade out", CannedEffectKind::FadeOut, Over(2)},
    {"grow", CannedEffectKind::Grow, Over(2)},
    {"shrink", CannedEffectKind::Shrink, Over(2)},
    {"zoom in", CannedEffectKind::ZoomIn, Over(2, 300)},
    {"zoom out", CannedEffectKind::ZoomOut, Over(2, 300)},
    {"spin left to right", CannedEffectKind::Spin, Turn(0, 60)},
    {"spin top to bottom", CannedEffectKind::Spin, Turn(1, 60)},
    {"rotate", CannedEffectKind::Rotate, Turn(0, 60)},
    {"rotate in the final frames", CannedEffectKind::Rotate, Turn(1, 60, false, 2)},
};

// Frames of the movie, counted over key frames and in-between frames: the first, the second in-
// between frame after the second key frame, and the last key frame.
const int kFrames[] = {0, 6, 8};

// The ellipse spans (200, 120) to (320, 200) of the stage; at three times its size (the zooms)
// it reaches 80 to 440 and 40 to 280.
std::vector<std::pair<int, int>> Probes() {
    std::vector<std::pair<int, int>> out;
    for (int y = 30; y <= 290; y += 20)
        for (int x = 70; x <= 450; x += 20) out.push_back({x, y});
    return out;
}

// Whether the player's colour is the editor's at the point, or between the colours the editor
// has next to it: the two smooth the edges alike but not to the pixel.
bool EditorShows(const RasterCanvas& canvas, int x, int y, const testing::PlayedPixel& p, int tolerance) {
    int low[3] = {255, 255, 255}, high[3] = {0, 0, 0};
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            const ColorRef c = canvas.GetPixel(x + dx, y + dy);
            const int rgb[3] = {render::RedOf(c), render::GreenOf(c), render::BlueOf(c)};
            for (int i = 0; i < 3; ++i) low[i] = std::min(low[i], rgb[i]), high[i] = std::max(high[i], rgb[i]);
        }
    const int played[3] = {p.r, p.g, p.b};
    for (int i = 0; i < 3; ++i)
        if (played[i] < low[i] - tolerance || played[i] > high[i] + tolerance) return false;
    return true;
}

struct Played {
    std::string what;
    std::unique_ptr<RasterCanvas> editor;
    std::vector<std::pair<int, int>> probes;
};

// The editor's drawing of a document's frame, on a canvas of the movie's size.
std::unique_ptr<RasterCanvas> EditorFrame(CFunDoc& doc, int frame) {
    auto canvas = std::make_unique<RasterCanvas>();
    if (canvas->Create(static_cast<int>(doc.m_Settings.m_nMovieWidth),
                       static_cast<int>(doc.m_Settings.m_nMovieHeight)) != 1)
        return nullptr;
    canvas->Fill(doc.m_Settings.m_clrBackground);
    draw::MovieFrameArgs args;
    args.canvas = canvas.get();
    const PointI stage = doc.GetStageOffset();
    args.origin = {-stage.x, -stage.y};
    if (!draw::DrawMovieFrame(*doc.GetMainMovie(), doc, frame, args)) return nullptr;
    return canvas;
}

// Every probe of each played movie shows what the editor drew there.
void ExpectPlayerShowsEditor(const std::vector<testing::PlayJob>& jobs, const std::vector<Played>& played) {
    const std::vector<testing::PlayResult> results = testing::PlaySwfs(jobs);
    ASSERT_EQ(results.size(), played.size());
    for (size_t i = 0; i < results.size(); ++i) {
        const testing::PlayResult& r = results[i];
        SCOPED_TRACE(played[i].what);
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        std::ostringstream differ;
        int differing = 0;
        for (auto [x, y] : played[i].probes) {
            const testing::PlayedPixel* p = r.Pixel(x, y);
            ASSERT_NE(p, nullptr) << x << "," << y;
            if (EditorShows(*played[i].editor, x, y, *p, 24)) continue;
            const ColorRef ours = played[i].editor->GetPixel(x, y);
            if (++differing <= 6)
                differ << " (" << x << "," << y << ") player " << p->r << "," << p->g << "," << p->b << " editor "
                       << render::RedOf(ours) << "," << render::GreenOf(ours) << "," << render::BlueOf(ours);
        }
        EXPECT_EQ(differing, 0) << played[i].what << ":" << differ.str();
    }
}

class CannedEffectsPlayerTest : public DocTest {
protected:
    void TearDown() override {
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }

    // A movie of three key frames showing the ellipse, which carries the row's effect.
    std::unique_ptr<CFunDoc> EllipseMovie(const EffectRow& row) {
        auto doc = NewDoc();
        session.SetDocument(doc.get());
        controller.Stage().SetViewSize(800, 600);
        controller.GoToKeyFrame(0);
        app::MainFrameSettings settings;
        settings.m_nFillColorDef = MakeRgb(250, 140, 20);
        settings.m_nBorderColorDef = MakeRgb(20, 40, 200);
        settings.m_nBorderThickDef = 0;  // no outline: the editor keeps an outline's width when it shrinks
        editor::TakeDrawingDefaults(controller.Input().Gesture().drawing, settings);
        EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_DRAW_ELLIPSE));
        DragOnStage(controller, m_host, *doc, {200, 120}, {320, 200});
        CKeyFrame* first = doc->GetKeyFrame(0);
        EXPECT_EQ(first->GetShapeCount(), 1);
        ShapeByFrame* ellipse = first->GetShapeCount() == 1 ? first->GetShape(0) : nullptr;
        if (!ellipse) return doc;
        ellipse->Select();
        first->m_nTweens = 3;
        editor::InsertKeyFrames(*doc->GetMainMovie(), *doc, first, 0, 2);
        EXPECT_EQ(doc->GetKeyFrameCount(), 3);
        EXPECT_EQ(AddCannedEffect(*ellipse, row.kind, row.values, {}, *doc), 1) << row.name;
        // The effect needs no more key frames than the movie has.
        EXPECT_EQ(doc->GetKeyFrameCount(), 3);
        return doc;
    }

    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
};

TEST_F(CannedEffectsPlayerTest, ThePlayerShowsEachEffectAsTheEditorDrawsIt) {
    const std::vector<std::pair<int, int>> probes = Probes();
    std::vector<testing::PlayJob> jobs;
    std::vector<Played> played;
    for (const EffectRow& row : kEffects) {
        SCOPED_TRACE(row.name);
        auto doc = EllipseMovie(row);
        ASSERT_EQ(doc->GetKeyFrameCount(), 3);
        const std::string exported = Path(std::string("effect-") + std::to_string(played.size()) + ".swf");
        ASSERT_TRUE(doc->ExportSwfMovie(exported, true, true));
        for (int frame : kFrames) {
            Played p;
            p.what = std::string(row.name) + ", frame " + std::to_string(frame);
            p.editor = EditorFrame(*doc, frame);
            ASSERT_TRUE(p.editor) << p.what;
            p.probes = probes;
            const fs::path stopped = Path("stopped-" + std::to_string(jobs.size()) + ".swf");
            ASSERT_TRUE(testing::StopAtFrame(exported, stopped, frame)) << p.what;
            jobs.push_back({stopped, testing::StoppedOptions(probes)});
            played.push_back(std::move(p));
        }
        session.SetDocument(nullptr);
    }
    ExpectPlayerShowsEditor(jobs, played);
}

// A letter-by-letter Spin that plays once, each letter waiting for the one before it: the editor
// draws "Hello" standing in every frame, and the movie's letters stand where it draws them before
// their turn, once done and when the effect is over. The probes of each moment leave out the
// letters that may be turning then.
TEST_F(CannedEffectsPlayerTest, ALetterEffectsLettersStandWhereTheEditorDrawsTheText) {
    auto doc = NewDoc();
    auto spin = std::make_unique<CSpinAS>();
    spin->loop = 0;
    spin->waitCharEnd = 1;
    // A second and a half from one letter's start to the next: a busy browser's frame, taken a
    // little after its trace, still finds the waiting letters standing.
    spin->delay = 1500;
    // The base line of the text at (100, 100) of the stage: its letters reach from x 104 to 198 and
    // from y 70 to 100 ("H" 104-125, "e" 132-152, "llo" 158-198).
    testing::AddEffectText(*doc, std::move(spin), "Hello", {100, 100});
    const std::string exported = Path("letters.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(exported, true, true));

    auto columns = [](int from, int to) {
        std::vector<std::pair<int, int>> out;
        for (int y = 60; y <= 110; y += 2)
            for (int x = from; x <= to; x += 2) out.push_back({x, y});
        return out;
    };
    auto join = [](std::vector<std::pair<int, int>> a, const std::vector<std::pair<int, int>>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    struct Moment {
        const char* what;
        const char* trace;
        std::vector<std::pair<int, int>> probes;
    };
    const Moment moments[] = {
        // The first letter has begun to turn; the others wait for it.
        {"first", "spin letter0 30", columns(128, 206)},
        // The first letter is done; the second may be turning, the others still wait.
        {"middle", "spin letter0 360", join(columns(90, 127), columns(155, 206))},
        // The last letter is done and the effect does not loop.
        {"last", "spin letter4 360", columns(90, 206)},
    };
    std::vector<testing::PlayJob> jobs;
    std::vector<Played> played;
    for (const Moment& m : moments) {
        Played p;
        p.what = std::string("letter spin, ") + m.what;
        p.editor = EditorFrame(*doc, 0);
        ASSERT_TRUE(p.editor) << p.what;
        p.probes = m.probes;
        // The probes look at letters, not only at the paper around them.
        int inked = 0;
        for (auto [x, y] : p.probes)
            if (render::RedOf(p.editor->GetPixel(x, y)) < 64) ++inked;
        EXPECT_GT(inked, 20) << p.what;
        testing::PlayOptions options;
        options.untilTrace = m.trace;
        options.waitMs = 0;
        options.probes = m.probes;
        jobs.push_back({exported, options});
        played.push_back(std::move(p));
    }
    ExpectPlayerShowsEditor(jobs, played);
}

}  // namespace
}  // namespace glim::test
