#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_OUTLINE_H

#include <cstdint>
#include <string>
#include <vector>

#include "kinds/text/glyph_outline.h"
#include "kinds/vertex/vertex_shape.h"
#include "render/text/font_cache.h"
#include "support/outline_samples.h"

using namespace glim;

namespace {

// A vertex shape to append to.
struct Target {
    ShapeWV parent{"letter"};
    ShapeWVByFrame state;
    Target() { state.SetShapeParent(&parent); }
    int Contours() const {
        int n = 0;
        for (int i = 0; i < state.GetVertexCount(); ++i) n += state.GetVertex(i)->IsRestart() ? 1 : 0;
        return n;
    }
};

// Builds an outline in the native layout.
struct Native {
    std::vector<std::uint8_t> bytes;
    std::size_t polygon = 0;
    void I32(std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    }
    void U16(int v) {
        bytes.push_back(static_cast<std::uint8_t>(v & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
    }
    static std::int32_t Fx(float v) { return static_cast<std::int32_t>(v * 65536); }
    void Begin(float x, float y) {
        polygon = bytes.size();
        I32(0);
        I32(24);
        I32(Fx(x));
        I32(Fx(y));
    }
    void Record(int type, std::vector<std::pair<float, float>> pts) {
        U16(type);
        U16(static_cast<int>(pts.size()));
        for (auto [x, y] : pts) {
            I32(Fx(x));
            I32(Fx(y));
        }
    }
    void End() {
        const auto n = static_cast<std::uint32_t>(bytes.size() - polygon);
        for (int i = 0; i < 4; ++i)
            bytes[polygon + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((n >> (8 * i)) & 0xFF);
    }
};

GlyphFont DejaVu() { return GlyphFont{"DejaVu Sans", -51, 400, false}; }

// The outline of a letter as FreeType has it at the reference height (y turned downwards), each
// line and curve sampled at `steps` steps, with the face's format ("TrueType", "CFF").
struct TrueOutline {
    test::SampledOutline lines;
    std::string format;
};

TrueOutline FreeTypeOutline(const std::string& face, char32_t code, int steps) {
    struct Walk {
        test::SampledOutline* out;
        int steps;
        PointF at{};
        static PointF P(const FT_Vector* v) {
            return {static_cast<float>(v->x / 64.0), static_cast<float>(-v->y / 64.0)};
        }
        void Curve(const std::function<PointF(float)>& f) {
            for (int k = 1; k <= steps; ++k)
                out->back().push_back(f(static_cast<float>(k) / static_cast<float>(steps)));
        }
    };
    FT_Outline_Funcs funcs{};
    funcs.move_to = [](const FT_Vector* to, void* user) {
        auto& w = *static_cast<Walk*>(user);
        w.at = Walk::P(to);
        w.out->push_back({w.at});
        return 0;
    };
    funcs.line_to = [](const FT_Vector* to, void* user) {
        auto& w = *static_cast<Walk*>(user);
        const PointF a = w.at, b = Walk::P(to);
        w.Curve([&](float t) { return PointF{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; });
        w.at = b;
        return 0;
    };
    funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
        auto& w = *static_cast<Walk*>(user);
        const PointF a = w.at, c = Walk::P(control), b = Walk::P(to);
        w.Curve([&](float t) {
            const float u = 1 - t;
            return PointF{u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
        });
        w.at = b;
        return 0;
    };
    funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
        auto& w = *static_cast<Walk*>(user);
        const PointF a = w.at, p = Walk::P(c1), q = Walk::P(c2), b = Walk::P(to);
        w.Curve([&](float t) {
            const float u = 1 - t;
            const float k0 = u * u * u, k1 = 3 * u * u * t, k2 = 3 * u * t * t, k3 = t * t * t;
            return PointF{k0 * a.x + k1 * p.x + k2 * q.x + k3 * b.x, k0 * a.y + k1 * p.y + k2 * q.y + k3 * b.y};
        });
        w.at = b;
        return 0;
    };
    TrueOutline result;
    FontLock fonts;
    FontRequest request;
    request.face = face;
    request.pixelHeight = 51;
    FT_Face f = fonts.Face(request);
    if (!f || FT_Load_Glyph(f, FT_Get_Char_Index(f, code), FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return result;
    result.format = FT_Get_Font_Format(f);
    Walk walk{&result.lines, steps};
    FT_Outline_Decompose(&f->glyph->outline, &funcs, &walk);
    return result;
}

}  // namespace

TEST(GlyphOutline, LettersOfDejaVuSansHaveTheirContours) {
    struct Case {
        char32_t code;
        int contours;
    } cases[] = {{U'o', 2}, {U'B', 3}, {U'8', 3}, {U'i', 2}};
    for (const Case& c : cases) {
        GlyphOutline g;
        ASSERT_TRUE(g.LoadGlyph(c.code, DejaVu())) << static_cast<char>(c.code);
        Target t;
        EXPECT_EQ(g.AppendToShape(t.state), c.contours) << static_cast<char>(c.code);
        EXPECT_EQ(t.Contours(), c.contours) << static_cast<char>(c.code);
        EXPECT_TRUE(t.state.GetVertex(0)->IsRestart());
        EXPECT_EQ(t.parent.GetVertexParentCount(), t.state.GetVertexCount());
        // y runs downwards: the letters stand above the base line.
        for (int i = 0; i < t.state.GetVertexCount(); ++i) EXPECT_LE(t.state.GetVertex(i)->GetY(), 1.0f);
    }
}

TEST(GlyphOutline, MetricsAndLineHeightAtTheReferenceHeight) {
    GlyphOutline o;
    int lineHeight = 0;
    ASSERT_TRUE(o.LoadGlyph(U'o', DejaVu(), &lineHeight));
    // DejaVu Sans: 2048 units to the em, advance of "o" 1253, line 2384.
    EXPECT_EQ(o.Metrics().cellIncX, 31);  // 1253 * 51 / 2048 = 31.2
    EXPECT_EQ(lineHeight, 59);            // 2384 * 51 / 2048 = 59.4
    EXPECT_EQ(FontLineHeight(DejaVu()), 59);
    EXPECT_GT(o.Metrics().originY, 0);
    // The space has an advance and no ink: loaded, nothing appended.
    GlyphOutline space;
    ASSERT_TRUE(space.LoadGlyph(U' ', DejaVu()));
    EXPECT_EQ(space.OutlineSize(), 0);
    EXPECT_GT(space.Metrics().cellIncX, 0);
    Target t;
    EXPECT_EQ(space.AppendToShape(t.state), 0);
    EXPECT_EQ(t.state.GetVertexCount(), 0);
    // Fetching again replaces the first outline.
    ASSERT_TRUE(o.LoadGlyph(U'B', DejaVu()));
    EXPECT_EQ(o.Code(), U'B');
    // No face, nothing loaded.
    GlyphOutline none;
    EXPECT_FALSE(none.LoadGlyph(U'a', GlyphFont{"", -51, 400, false}));
    EXPECT_FALSE(none.IsLoaded());
    EXPECT_EQ(none.AppendToShape(t.state), 0);
}

TEST(GlyphOutline, NativeRecordsBecomeVertices) {
    // One contour: a quadratic record of three points, then a line back to the start.
    Native n;
    n.Begin(0, 0);
    n.Record(2, {{10, 10}, {20, 10}, {30, 0}});
    n.Record(7, {{99, 99}});  // unknown: skipped
    n.Record(1, {{0, 0}});
    n.End();
    GlyphOutline g;
    g.LoadNative('x', n.bytes, {});
    Target t;
    EXPECT_EQ(g.AppendToShape(t.state), 1);
    // The closing line is dropped again, and the path carries no contour mark.
    ASSERT_EQ(t.state.GetVertexCount(), 3);
    EXPECT_FALSE(t.state.GetVertex(0)->IsRestart());
    const CVertexByFrame* c1 = t.state.GetVertex(1);
    const CVertexByFrame* c2 = t.state.GetVertex(2);
    ASSERT_TRUE(c1->IsSpline() && c2->IsSpline());
    EXPECT_FLOAT_EQ(c1->GetX(), 15.0f);  // midpoint of points 0 and 1
    EXPECT_FLOAT_EQ(c1->GetY(), -10.0f);
    EXPECT_FLOAT_EQ(c2->GetX(), 30.0f);
    EXPECT_FLOAT_EQ(c2->GetY(), 0.0f);

    // Two contours: each opens with a restart vertex and is closed by a line
    // back to its start when it ends elsewhere.
    Native two;
    two.Begin(0, 0);
    two.Record(1, {{10, 0}, {10, 10}});
    two.End();
    two.Begin(2, 2);
    two.Record(1, {{4, 2}});
    two.End();
    GlyphOutline h;
    h.LoadNative('y', two.bytes, {});
    Target u;
    EXPECT_EQ(h.AppendToShape(u.state), 2);
    ASSERT_EQ(u.state.GetVertexCount(), 7);
    EXPECT_TRUE(u.state.GetVertex(0)->IsRestart());
    EXPECT_FLOAT_EQ(u.state.GetVertex(3)->GetX(), 0.0f);  // the closing line
    EXPECT_TRUE(u.state.GetVertex(4)->IsRestart());
    EXPECT_FLOAT_EQ(u.state.GetVertex(6)->GetX(), 2.0f);
}

TEST(GlyphOutline, DamagedNativeDataStopsInsideTheBuffer) {
    Native n;
    n.Begin(0, 0);
    n.Record(1, {{10, 0}, {10, 10}});
    n.End();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"cut inside a record", std::vector<std::uint8_t>(n.bytes.begin(), n.bytes.end() - 5)},
        {"cut inside the header", std::vector<std::uint8_t>(n.bytes.begin(), n.bytes.begin() + 12)},
        {"polygon longer than the outline",
         [&] {
             auto b = n.bytes;
             b[0] = 0xFF;
             b[1] = 0x7F;
             return b;
         }()},
        {"record counting more points than there are",
         [&] {
             auto b = n.bytes;
             b[18] = 0xFF;
             return b;
         }()},
    };
    for (const Case& c : cases) {
        GlyphOutline g;
        g.LoadNative('z', c.bytes, {});
        Target t;
        g.AppendToShape(t.state);
        EXPECT_LE(t.state.GetVertexCount(), 3) << c.what;
    }
}

// Text naming Helvetica gets the CFF face fontconfig sends it to, whose letters are cubic curves:
// the quadratics that stand for them stay within the stated tolerance of the true curve, as a
// TrueType face's own quadratics do.
TEST(GlyphOutline, CubicCurvesBecomeQuadraticsWithinTheTolerance) {
    const struct {
        const char* face;
        const char* format;
    } cases[] = {{"Helvetica", "CFF"}, {"DejaVu Sans", "TrueType"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        const TrueOutline truth = FreeTypeOutline(c.face, U'O', 128);
        ASSERT_EQ(truth.format, c.format) << "the set-up's fonts: " << c.face;
        ASSERT_EQ(truth.lines.size(), 2u);
        GlyphOutline g;
        ASSERT_TRUE(g.LoadGlyph(U'O', GlyphFont{c.face, -51, 400, false}));
        Target t;
        ASSERT_EQ(g.AppendToShape(t.state), 2);
        const test::SampledOutline made = test::SampleVertexOutline(t.state, 32);
        // The sampled polylines themselves and float positions add well under a thousandth.
        const double bound = kCubicTolerance + 1e-3;
        EXPECT_LE(test::FarthestStray(made, truth.lines), bound);
        EXPECT_LE(test::FarthestStray(truth.lines, made), bound);
    }
}
