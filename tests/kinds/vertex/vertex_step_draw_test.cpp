// The vertex kind's drawing of one tween step: the end steps are the key
// frames' states, and curved paths cover the tween's own points.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kinds/nsided/nsided.h"
#include "kinds/text/char_glyph.h"
#include "kinds/vertex/vertex_draw.h"
#include "kinds/vertex/vertex_tween.h"
#include "kinds/vertex/vertex_tween_draw.h"
#include "render/frame/tween_test_movie.h"

namespace glim::draw {
namespace {

using namespace tween_test;

// The first and last steps are the two key frames as the key frame drawing
// shows them, with a border, at a zoom and an origin.
TEST(VertexStepDraw, EndStepsMatchTheKeyFrameStates) {
    TweenMovie m({2, 0});
    NSidedShape* sq = m.AddShape("square");
    NSidedByFrame* a = m.Square(sq, 0, 5, 4, 16, Rgb(0, 120, 0));
    NSidedByFrame* b = m.Square(sq, 1, 40, 12, 16, Rgb(0, 0, 200));
    a->SetBorderWidth(2);
    a->SetBorderColor(Rgb(200, 0, 0));
    b->SetBorderWidth(4);
    b->SetBorderColor(Rgb(0, 0, 0));
    b->m_Vertices[2]->m_x = 24;  // the end is no square
    ASSERT_EQ(m.Prepare(0), 2);
    const struct {
        int step;
        NSidedByFrame* state;
    } rows[] = {{0, a}, {3, b}};
    for (const auto& r : rows) {
        Canvas tween(140, 90), key(140, 90);
        StepDrawArgs s;
        s.kinds = &m.doc.Kinds();
        s.canvas = &tween.c;
        s.grid = &tween.grid;
        s.origin = {7, 3};
        s.scale = 1.5f;
        DrawShapeStep(*m.movie.GetTween(0), r.step, s);
        StateDrawArgs k;
        k.canvas = &key.c;
        k.grid = &key.grid;
        k.origin = {7, 3};
        k.zoom = 1.5f;
        k.noMarks = true;
        DrawVertexShape(*r.state, k);
        EXPECT_LE(MaxDifference(tween.c, key.c), 2) << "step " << r.step;
    }
}

// A letter's outline (a state that asks for glyph quality) is drawn at a tween's first step as
// its own drawing shows it: the same sub-pixels and the same averaged edges.
TEST(VertexStepDraw, ALettersStepKeepsTheGlyphQuality) {
    CGlyphParent parent("letter");
    parent.SetClosed(1);
    std::vector<std::unique_ptr<CCharGlyph>> states;
    for (float dx : {0.0f, 30.0f}) {
        auto g = std::make_unique<CCharGlyph>(&parent, 'A', Rgb(0, 0, 0), 0, Rgb(0, 0, 0), 1);
        g->SetPosition({10 + dx, 6});
        // A slanted quadrilateral, the same vertices at both ends: every edge crosses pixels at a
        // slant.
        if (states.empty()) {
            for (const PointF p : {PointF{3, 0}, PointF{23, 5}, PointF{17, 29}, PointF{0, 21}})
                g->AddLineVertexAt(p.x, p.y, 0);
        } else {
            for (int i = 0; i < states[0]->GetVertexCount(); ++i) g->AddVertex(states[0]->GetVertex(i)->Clone());
        }
        states.push_back(std::move(g));
    }
    ASSERT_TRUE(states[0]->UsesGlyphQuality());
    CTweenShapeWV t(nullptr, 1, 0, states[0].get(), 2, states[1].get(), 0);
    t.Build();
    for (float zoom : {1.0f, 2.5f}) {
        Canvas step(160, 110), own(160, 110);
        StepDrawArgs s;
        s.canvas = &step.c;
        s.grid = &step.grid;
        s.origin = {3, 2};
        s.scale = zoom;
        DrawVertexShapeStep(t, 0, s);
        StateDrawArgs k;
        k.canvas = &own.c;
        k.grid = &own.grid;
        k.origin = {3, 2};
        k.zoom = zoom;
        k.noMarks = true;
        DrawVertexShape(*states[0], k);
        EXPECT_LE(MaxDifference(step.c, own.c), 2) << "zoom " << zoom;
    }
}

// Curved paths: a smooth-motion (cubic) tween through four key frames and a
// polar tween turning a square about its centre. Every in-between step covers
// exactly the box of the tween's own points.
TEST(VertexStepDraw, CubicAndPolarStepsCoverTheTweensPoints) {
    TweenMovie cubic({2, 2, 2, 2});
    NSidedShape* moving = cubic.AddShape("smooth");
    moving->SetSmoothMotion(1);
    const float path[4][2] = {{0, 0}, {40, 40}, {90, 10}, {130, 50}};
    for (int k = 0; k < 4; ++k) cubic.Square(moving, k, path[k][0], path[k][1], 12, Rgb(0, 0, 0));

    TweenMovie polar({2, 0});
    NSidedShape* turning = polar.AddShape("turning");
    turning->m_Pivot.x = 60;
    turning->m_Pivot.y = 40;
    for (int k = 0; k < 2; ++k) {
        NSidedByFrame* sq = polar.Square(turning, k, 60, 40, 20, Rgb(0, 0, 0));
        const float corners[4][2] = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
        for (int i = 0; i < 4; ++i) {  // the end turned by a quarter
            sq->m_Vertices[i]->m_x = corners[(i + k) % 4][0];
            sq->m_Vertices[i]->m_y = corners[(i + k) % 4][1];
        }
    }

    const struct {
        const char* name;
        TweenMovie* movie;
        int ordinal;
        bool (*kind)(const CTweenShape&);
    } rows[] = {
        {"cubic", &cubic, 1, [](const CTweenShape& t) { return t.IsCubicTween() != 0; }},
        {"polar", &polar, 0, [](const CTweenShape& t) { return t.IsPolar() != 0; }},
    };
    for (const auto& r : rows) {
        ASSERT_EQ(r.movie->Prepare(r.ordinal), 2) << r.name;
        const auto* t = dynamic_cast<const CTweenShapeWV*>(r.movie->movie.GetTween(0));
        ASSERT_TRUE(t && r.kind(*t)) << r.name;
        for (int step = 1; step <= 2; ++step) {
            Canvas cv(160, 90);
            StepDrawArgs a;
            a.kinds = &r.movie->doc.Kinds();
            a.canvas = &cv.c;
            a.grid = &cv.grid;
            DrawShapeStep(*t, step, a);
            float l = 1e9f, tp = 1e9f, rt = -1e9f, b = -1e9f;
            for (int v = 0; v < 4; ++v) {
                l = std::min(l, t->GetPointXAt(v, step)), rt = std::max(rt, t->GetPointXAt(v, step));
                tp = std::min(tp, t->GetPointYAt(v, step)), b = std::max(b, t->GetPointYAt(v, step));
            }
            const RectI box = DrawnBox(cv.c);
            const std::string at = std::string(r.name) + " step " + std::to_string(step);
            EXPECT_NEAR(box.left, l, 1.0) << at;
            EXPECT_NEAR(box.right + 1, rt, 1.0) << at;
            EXPECT_NEAR(box.top, tp, 1.0) << at;
            EXPECT_NEAR(box.bottom + 1, b, 1.0) << at;
        }
    }
}

}  // namespace
}  // namespace glim::draw
