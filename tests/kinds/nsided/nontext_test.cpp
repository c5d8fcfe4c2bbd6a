// Non-text symbols: the glyph and its instances through the stage mapping,
// their records, turning drawn shapes into symbols and back, and their tweens.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "base/host/scripted_host.h"
#include "kinds/group/group.h"
#include "kinds/nsided/nontext/nontext.h"
#include "kinds/nsided/nontext/nontext_convert.h"
#include "kinds/nsided/nontext/nontext_draw.h"
#include "kinds/nsided/nontext/nontext_kind.h"
#include "kinds/nsided/nontext/nontext_records.h"
#include "kinds/nsided/nontext/nontext_tween.h"
#include "kinds/symbol/symbol_records.h"
#include "kinds/vertex/vertex_draw.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/key_frame_edit.h"
#include "model/movie/movie_objects.h"
#include "model/selection/edit_settings.h"
#include "model/selection/point_edit.h"
#include "model/shape/gradient.h"
#include "model/shape/paint_ops.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/kind_registries.h"
#include "support/live_doc.h"
#include "support/test_doc.h"

namespace glim {
namespace {

constexpr ColorRef kRed = MakeRgb(255, 0, 0);
constexpr ColorRef kBlue = MakeRgb(0, 0, 255);
constexpr ColorRef kGreen = MakeRgb(0, 160, 0);

// A document whose registry holds everything a non-text symbol needs.
struct SymbolDoc : test::LiveDoc {
    // The document starts with no key frames, so the first frame a test adds with AddNonTextFrame
    // is key frame 0. The record tests count on that when they open the saved text and read
    // GetKeyFrame(0).
    SymbolDoc() : LiveDoc(Start::NoKeyFrames) {}
};

// Adds a key frame to the movie and returns a borrowed pointer to it. The pointer is taken before
// the move because the unique_ptr is empty afterwards; the movie owns the frame from then on.
CKeyFrame* AddNonTextFrame(CFunMovie& movie) {
    auto kf = std::make_unique<CKeyFrame>(0);
    kf->CreateInitialState();
    CKeyFrame* raw = kf.get();
    movie.AddKeyFrame(std::move(kf));
    return raw;
}

// A symbol whose glyph is a filled square from (0, 0) to (size, size), with
// a curve on its last side, filed in `movie`.
CShapeNonText* AddSquareSymbol(CFunMovie& movie, float size = 20.0f) {
    // Built from the inside out: glyph parent, glyph, holder, symbol. The glyph keeps the parent's
    // address, which stays valid when the unique_ptr is moved into the movie because the object
    // itself does not move. The same holds for the holder pointer handed to the symbol.
    auto parent = std::make_unique<CNonTextGlyphParent>("S1", 1);
    parent->AssignNextLevel(movie);
    auto glyph = std::make_unique<CNonTextGlyph>(parent.get(), kGreen, 1, kBlue, 1);
    glyph->AddLineVertexAt(0, 0, 0);
    glyph->AddLineVertexAt(size, 0, 0);
    glyph->AddLineVertexAt(size, size, 0);
    // The control point (size / 2, size) lies on the straight line from (size, size) to (0, size).
    // The last side is therefore stored as a curve but still looks straight, and the bounds stay
    // exactly (0, 0) to (size, size), which many expected boxes below depend on.
    glyph->AddSplineVertexAt(0, size, size / 2, size, 0);
    movie.AddSymbolGlyphParent(std::move(parent));
    auto holder = std::make_unique<CGlyphHolder>();
    holder->PushState(std::move(glyph));
    CGlyphHolder* h = holder.get();
    movie.AddGlyphHolder(std::move(holder));
    auto symbol = std::make_unique<CShapeNonText>("Sym", h);
    symbol->AssignNextLevel(movie);
    CShapeNonText* raw = symbol.get();
    movie.AddShapeParent(std::move(symbol));
    return raw;
}

std::unique_ptr<CNonTextByFrame> Instance(CShapeNonText* symbol, PointF at, AffineF t = {}) {
    // The instance is red while the glyph is green, so a test can tell which of the two colours
    // was used. The symbol is borrowed and must outlive the instance.
    auto s = std::make_unique<CNonTextByFrame>(symbol, kRed, 0, 1);
    s->m_Position = at;
    s->SetInstanceTransform(t);
    return s;
}

// ==== The stage mapping ====

TEST(NonTextMapping, GlyphPointsMapBackThroughTheInstanceTransform) {
    struct Case {
        const char* what;
        AffineF t;
    } cases[] = {
        {"identity", {}},
        {"scale x 2", {2, 0, 0, 1, 0, 0}},
        {"turned a quarter", {0, 1, -1, 0, 0, 0}},
        {"skewed", {1.5f, 0.25f, -0.5f, 0.75f, 0, 0}},
        // Determinant 600: a fixed-point inverse of 512/d would truncate to 0
        // and send every point to (0, 0).
        {"determinant 600", {24.494897f, 0, 0, 24.494897f, 0, 0}},
    };
    // Fractional and partly negative on purpose: the sum with the origin is cut towards zero
    // before the turned part is added. At zoom 1 it is (37.5, -3.25), which becomes (37, -3).
    const PointF position{30.5f, -12.25f};
    const PointI origin{7, 9};
    for (const Case& c : cases) {
        for (float zoom : {1.0f, 2.0f}) {
            for (PointF p : {PointF{0, 0}, PointF{10, 3}, PointF{-4, 17}}) {
                const double zx = zoom * p.x, zy = zoom * p.y;
                // Places the point as the stage shows it: the position is truncated and the
                // transformed offset is rounded, each on its own. With scale x 2 at zoom 1, glyph
                // point (10, 3) lands at 37 + 20 = 57 and -3 + 3 = 0; taking (37, -3) away again
                // and halving x gives back (10, 3).
                const PointI stage{static_cast<int>(zoom * position.x + origin.x) +
                                       static_cast<int>(std::lround(c.t.a * zx + c.t.c * zy)),
                                   static_cast<int>(zoom * position.y + origin.y) +
                                       static_cast<int>(std::lround(c.t.b * zx + c.t.d * zy))};
                const PointI back = MapStageToGlyph(stage, origin, zoom, position, c.t);
                // The result is still in zoomed glyph units, so it is compared with zoom * p and
                // not with p. One unit of slack covers the rounding to whole stage pixels.
                EXPECT_NEAR(back.x, zx, 1.0) << c.what << " zoom " << zoom;
                EXPECT_NEAR(back.y, zy, 1.0) << c.what << " zoom " << zoom;
            }
        }
    }
}

TEST(NonTextMapping, SingularAndNonFiniteTransformsPassThePointUnmapped) {
    // The second matrix has determinant 2 * 2 - 4 * 1 = 0 without being all zero. The last two
    // have determinants that are NaN and infinite; NaN compares unequal to 0, so a test for zero
    // alone would not catch it.
    const AffineF singular[] = {
        {0, 0, 0, 0, 0, 0}, {2, 4, 1, 2, 0, 0}, {NAN, 0, 0, 1, 0, 0}, {INFINITY, 0, 0, 1, 0, 0}};
    for (const AffineF& t : singular) {
        // Without a usable inverse the transform is skipped but the position is still taken off:
        // (50 - 10, 40 - 20) = (40, 20). The relative mapping has no position to remove and
        // returns its input.
        EXPECT_EQ(MapStageToGlyph({50, 40}, {0, 0}, 1.0f, {10, 20}, t), (PointI{40, 20}));
        const PointF rel = MapRelativeToGlyph({3, 4}, t);
        EXPECT_EQ(rel.x, 3.0f);
        EXPECT_EQ(rel.y, 4.0f);
    }
}

// ==== Measuring, hit tests and drawing ====

TEST(NonTextInstance, BoundsAndHitTestsOfAScaledInstance) {
    CFunMovie movie;
    CShapeNonText* symbol = AddSquareSymbol(movie);
    auto wide = Instance(symbol, {100, 50}, {2, 0, 0, 1, 0, 0});
    // The transform applies to the glyph's box before the position is added: x runs from 100 to
    // 100 + 2 * 20 = 140, y from 50 to 50 + 20 = 70.
    EXPECT_EQ(wide->Bounds(), (RectI{100, 50, 140, 70}));
    EXPECT_FLOAT_EQ(wide->GetWidth(), 40.0f);
    // At zoom 2 from origin (10, 5) the box doubles and moves.
    EXPECT_EQ(wide->Bounds({.origin = {10, 5}, .zoom = 2.0f}), (RectI{210, 105, 290, 145}));
    // Inside the stretched square, and just outside it on either side.
    EXPECT_TRUE(wide->ContainsPoint(138, 60));
    EXPECT_TRUE(wide->ContainsPoint(102, 52));
    EXPECT_FALSE(wide->ContainsPoint(143, 60));
    EXPECT_FALSE(wide->ContainsPoint(97, 60));
    // The glyph's rightmost corner, hit on the stage, is found as its vertex.
    EXPECT_EQ(wide->FindVertexAt({140, 50}, {0, 0}, 1.0f, 3), 1);
    // The way back for the same corner: (140 - 100) / 2 = 20 and 50 - 50 = 0, which is vertex 1 of
    // the glyph.
    EXPECT_EQ(wide->MapToGlyph({140, 50}, {0, 0}, 1.0f), (PointI{20, 0}));

    // An instance without fill is hit on its outline only.
    wide->m_bFilled = 0;
    // (120, 60) is the middle of the box, 10 pixels from the nearest edge, while (120, 50) lies on
    // the top edge.
    EXPECT_FALSE(wide->ContainsPoint(120, 60));
    EXPECT_TRUE(wide->ContainsPoint(120, 50));

    // No glyph: no box, no hit.
    CShapeNonText empty("E", nullptr);
    auto orphan = Instance(&empty, {5, 5});
    EXPECT_EQ(orphan->Bounds(), RectI{});
    EXPECT_FALSE(orphan->ContainsPoint(5, 5));
}

TEST(NonTextInstance, EachInstanceDrawsTheSharedGlyphInItsOwnColourAndPlace) {
    CFunMovie movie;
    CShapeNonText* symbol = AddSquareSymbol(movie);
    auto red = Instance(symbol, {10, 10});
    auto blue = Instance(symbol, {60, 10}, {2, 0, 0, 1, 0, 0});
    blue->SetBodyColor(kBlue);
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(120, 40), 1);
    canvas.Fill(0xFFFFFF);
    draw::StateDrawArgs args;
    args.canvas = &canvas;
    draw::DrawNonTextInstance(*red, args);
    draw::DrawNonTextInstance(*blue, args);
    EXPECT_EQ(canvas.GetPixel(15, 15), kRed);
    // The second instance covers x from 60 to 100. Unstretched it would end at 80, so a blue pixel
    // at 95 proves that its own matrix was used.
    EXPECT_EQ(canvas.GetPixel(95, 15), kBlue) << "the second instance is twice as wide";
    // One pixel in the gap between the two instances (30 to 60) and, below, one past the end of
    // the second.
    EXPECT_EQ(canvas.GetPixel(40, 15), 0xFFFFFFu);
    EXPECT_EQ(canvas.GetPixel(110, 15), 0xFFFFFFu);
    const CNonTextGlyph* g = symbol->GetGlyph();
    // Both instances draw the one shared glyph, so a colour or position left behind by one draw
    // would show up in the next.
    EXPECT_EQ(g->GetBodyColor(), kGreen) << "the glyph keeps its own colour";
    EXPECT_EQ(g->Position(), (PointF{0, 0}));
}

TEST(NonTextInstance, AGlyphThatIsATaperedLineIsDrawnAsItsOutline) {
    CFunMovie movie;
    auto parent = std::make_unique<CNonTextGlyphParent>("L", 0);
    parent->AssignNextLevel(movie);
    auto glyph = std::make_unique<CNonTextGlyph>(parent.get(), kGreen, 2, kBlue, 0);
    // Three vertices in a row, so the line has a middle vertex where it can be widest. With the
    // glyph's y of 10 and the instance at (10, 10) it runs along stage y 20 from x 10 to x 110.
    for (float x : {0.0f, 50.0f, 100.0f}) glyph->AddLineVertexAt(x, 10, 0);
    glyph->m_nLineStyle = 1;
    glyph->m_nWidestLineWidth = 12;
    movie.AddSymbolGlyphParent(std::move(parent));
    auto holder = std::make_unique<CGlyphHolder>();
    holder->PushState(std::move(glyph));
    CGlyphHolder* h = holder.get();
    movie.AddGlyphHolder(std::move(holder));
    auto owned = std::make_unique<CShapeNonText>("Line", h);
    CShapeNonText* symbol = owned.get();
    movie.AddShapeParent(std::move(owned));
    auto line = Instance(symbol, {10, 10});
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(120, 40), 1);
    canvas.Fill(0xFFFFFF);
    draw::StateDrawArgs args;
    args.canvas = &canvas;
    draw::DrawNonTextInstance(*line, args);
    // Six pixels wide on each side in the middle, one at the ends.
    EXPECT_EQ(canvas.GetPixel(60, 24), kBlue);
    // Both middle samples are 4 pixels from the line at y 20, inside the half width of 6. The
    // sample at x 15 is just as far from the line but close to its thin end, so it must stay
    // white.
    EXPECT_EQ(canvas.GetPixel(60, 16), kBlue);
    EXPECT_EQ(canvas.GetPixel(15, 24), 0xFFFFFFu);
    // The outline used for drawing must not be stored on the glyph, which other instances share.
    EXPECT_EQ(symbol->GetGlyph()->GetStrokeOutlineCount(), 0);
}

TEST(NonTextInstance, CopiesShareTheHolderAndCountTheirUses) {
    CFunMovie movie;
    CShapeNonText* symbol = AddSquareSymbol(movie);
    CGlyphHolder* h = symbol->GetGlyphHolder();
    EXPECT_EQ(h->GetRefCount(), 1);
    {
        // The inner block destroys the copy before the count is read again. The copy is not added
        // to the movie, so the unique_ptr is its sole owner and the count must fall from 2 to 1.
        std::unique_ptr<CShapeParent> copy = symbol->Clone();
        auto* c = dynamic_cast<CShapeNonText*>(copy.get());
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->GetGlyphHolder(), h);
        EXPECT_EQ(h->GetRefCount(), 2);
    }
    EXPECT_EQ(h->GetRefCount(), 1);
    EXPECT_NE(Instance(symbol, {0, 0})->Bounds(), RectI{});
}

// The border an instance shows and offers for editing is its glyph's; the instance's own record
// stays, and tweens between instances blend the records. Without a glyph the answer is 0.
TEST(NonTextInstance, BorderColourAndTransparencyAreTheGlyphs) {
    CFunMovie movie;
    CShapeNonText* symbol = AddSquareSymbol(movie);
    symbol->GetGlyph()->SetBorderTrans(40);
    auto a = Instance(symbol, {10, 10});
    auto b = Instance(symbol, {50, 10});
    a->SetBorderColor(kRed);
    a->SetBorderTrans(8);
    b->SetBorderColor(kRed);
    b->SetBorderTrans(20);
    // Read through the base type to show that the getters dispatch to the instance's own versions,
    // which ask the glyph. The fields m_BorderColor and m_nBorderTrans bypass that and show the
    // instance's record.
    const ShapeByFrame& shown = *a;
    EXPECT_EQ(shown.GetBorderColor(), kBlue);
    EXPECT_EQ(shown.GetBorderTrans(), 40u);
    EXPECT_EQ(a->m_BorderColor, kRed) << "the instance's own record is unchanged";
    EXPECT_EQ(a->m_nBorderTrans, 8u);

    // One in-between step, so step 1 is exactly halfway between the two instances.
    CTweenShapeNonText tween(nullptr, 0, 0xFFFFFF, a.get(), 1, b.get(), 0);
    tween.Build();
    const std::unique_ptr<ShapeByFrame> mid = tween.MakeStateAt(1);
    ASSERT_NE(mid, nullptr);
    EXPECT_EQ(mid->m_BorderColor, kRed) << "a step blends the instances' own records";
    // (8 + 20) / 2 = 14. The glyph's 40 would appear here if the tween read its ends through the
    // getters instead of the fields.
    EXPECT_EQ(mid->m_nBorderTrans, 14u);
    EXPECT_EQ(mid->GetBorderColor(), kBlue);

    CShapeNonText empty("E", nullptr);
    auto orphan = Instance(&empty, {5, 5});
    orphan->SetBorderColor(kRed);
    orphan->SetBorderTrans(7);
    const ShapeByFrame& none = *orphan;
    EXPECT_EQ(none.GetBorderColor(), 0u);
    EXPECT_EQ(none.GetBorderTrans(), 0u);
}

// ==== Point edits through an instance ====

// Where an instance shows vertex i of its glyph.
PointF StageOfVertex(const CNonTextByFrame& s, int i) {
    const CVertexByFrame* v = s.GetGlyph()->GetVertex(i);
    const AffineF t = s.InstanceTransform();
    // The mapping at zoom 1 with no origin and without rounding, so edits can be checked to 1e-4.
    // A quarter turn {0, 1, -1, 0} at (100, 100) shows vertex (20, 20) at x = 100 - 20 = 80 and y
    // = 100 + 20 = 120.
    return {s.m_Position.x + t.a * v->m_x + t.c * v->m_y, s.m_Position.y + t.b * v->m_x + t.d * v->m_y};
}

TEST(NonTextPointEdit, ADragMovesTheSharedGlyphWhereTheUserSeesItAndUndoes) {
    struct Case {
        const char* what;
        AffineF t;
    } cases[] = {
        {"identity", {}},
        {"scale x 2", {2, 0, 0, 1, 0, 0}},
        {"turned a quarter", {0, 1, -1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SymbolDoc doc;
        CFunMovie& m = doc.MainMovie();
        CShapeNonText* symbol = AddSquareSymbol(m);
        // The copy is a symbol of its own but keeps the first one's glyph holder, which lets one
        // key frame show the same drawing twice.
        std::unique_ptr<CShapeParent> copy = symbol->CloneWithName("Sym2");
        copy->AssignNextLevel(m);
        auto* second = static_cast<CShapeNonText*>(copy.get());
        m.AddShapeParent(std::move(copy));
        CKeyFrame* kf = AddNonTextFrame(m);
        std::unique_ptr<ShapeByFrame> edited = Instance(symbol, {100, 100}, c.t);
        std::unique_ptr<ShapeByFrame> other = Instance(second, {300, 100});
        ASSERT_EQ(kf->AddShapeNoUndo(edited, &doc), 1);
        ASSERT_EQ(kf->AddShapeNoUndo(other, &doc), 1);
        auto* shown = static_cast<CNonTextByFrame*>(kf->GetShape(0));
        VertexOutline* points = shown->Outline();
        ASSERT_NE(points, nullptr) << c.what;
        const PointF corner = StageOfVertex(*shown, 2);
        const PointI at{static_cast<int>(std::lround(corner.x)), static_cast<int>(std::lround(corner.y))};
        ASSERT_EQ(points->FindVertexIndexAt(at, {0, 0}, 1.0f, 3), 2) << c.what;
        points->GetVertex(2)->Select();
        // Measured before the drag; the second instance is not touched itself, so a change of its
        // box can come only through the shared glyph.
        const RectI otherBox = kf->GetShape(1)->Bounds();

        kf->PushState(0, "Move points", 0, doc);
        // The instance is looked up again after PushState, and again after Undo and Redo, so no
        // check relies on a pointer from an earlier state.
        shown = static_cast<CNonTextByFrame*>(kf->GetShape(0));
        // The steps of one drag each start from where the drag began.
        kf->MovePointsFromPrevious(4, 4, 1.0f);
        // The corner ends at (10, 6) from its start, not at the sum (14, 10). The stage offset
        // must go through the inverse transform to reach the glyph: (10, 6) becomes (5, 6) under
        // scale x 2 and (6, -10) under the quarter turn.
        kf->MovePointsFromPrevious(10, 6, 1.0f);
        const PointF moved = StageOfVertex(*shown, 2);
        EXPECT_NEAR(moved.x, corner.x + 10, 1e-4) << c.what;
        EXPECT_NEAR(moved.y, corner.y + 6, 1e-4) << c.what;
        // The other instance shows the same glyph.
        EXPECT_EQ(static_cast<CNonTextByFrame*>(kf->GetShape(1))->GetGlyph(), shown->GetGlyph());
        // The glyph's corner moves from (20, 20) to (30, 26), (25, 26) or (26, 10) in the three
        // cases, so the unturned second instance grows in at least one direction each time.
        EXPECT_NE(kf->GetShape(1)->Bounds(), otherBox) << c.what;

        // The glyph belongs to the symbol and not to the key frame, so undoing a state of the
        // frame must also put back the shared vertices.
        ASSERT_EQ(kf->Undo(1, doc), 1);
        const PointF back = StageOfVertex(*static_cast<CNonTextByFrame*>(kf->GetShape(0)), 2);
        EXPECT_NEAR(back.x, corner.x, 1e-4) << c.what;
        EXPECT_NEAR(back.y, corner.y, 1e-4) << c.what;
        ASSERT_EQ(kf->Redo(1, doc), 1);
        const PointF again = StageOfVertex(*static_cast<CNonTextByFrame*>(kf->GetShape(0)), 2);
        EXPECT_NEAR(again.x, moved.x, 1e-4) << c.what;
        EXPECT_NEAR(again.y, moved.y, 1e-4) << c.what;
    }
}

// An instance of the square symbol at (50, 40), twice the size, in a key frame of its own.
struct PlacedSquare {
    CKeyFrame* kf = nullptr;
    // Borrowed from the key frame; stays null when the shape could not be added, so a test must
    // check it before use.
    CNonTextByFrame* shown = nullptr;
};
PlacedSquare PlaceDoubledSquare(SymbolDoc& doc, CFunMovie& m) {
    CShapeNonText* symbol = AddSquareSymbol(m);
    PlacedSquare p;
    p.kf = AddNonTextFrame(m);
    std::unique_ptr<ShapeByFrame> s = Instance(symbol, {50, 40}, {2, 0, 0, 2, 0, 0});
    // AddShapeNoUndo wants a unique_ptr of the base type that it can take over, and answers 1 on
    // success. The instance is then fetched from the frame, as s may no longer hold it.
    if (p.kf->AddShapeNoUndo(s, &doc) == 1) p.shown = static_cast<CNonTextByFrame*>(p.kf->GetShape(0));
    return p;
}

TEST(NonTextPointEdit, ADraggedVertexAndAnAddedPointLandUnderTheMouse) {
    SymbolDoc doc;
    CFunMovie& m = doc.MainMovie();
    CKeyFrame* kf = PlaceDoubledSquare(doc, m).kf;
    ASSERT_NE(kf->GetShape(0), nullptr);
    kf->PushState(0, "Move point", 0, doc);
    auto* shown = static_cast<CNonTextByFrame*>(kf->GetShape(0));
    // Vertex 1 (glyph (20, 0)) shows at (90, 40); at zoom 2 a drag of 8 view
    // pixels is 4 on the stage and 2 in the glyph, whatever the steps before.
    for (int dx : {30, 8}) shown->Outline()->MoveVertexFromState(nullptr, 1, dx, 0, 2.0f);
    // Each call starts from the saved state, so the drag of 30 leaves no trace: 20 + 8 / 2 / 2 =
    // 22. If the two steps added up, x would be 20 + 38 / 4 = 29.5.
    EXPECT_FLOAT_EQ(shown->GetGlyph()->GetVertex(1)->m_x, 22.0f);
    // Back on the stage: 50 + 2 * 22 = 94, four stage pixels to the right of where the vertex
    // stood.
    EXPECT_FLOAT_EQ(StageOfVertex(*shown, 1).x, 94.0f);

    // A point added on the top edge, at stage (70, 40), lands there.
    const int before = shown->Outline()->GetVertexCount();
    // A segment has the index of the vertex it ends at, and a miss gives a negative number. After
    // the drag the top edge runs from (50, 40) to (94, 40), so (70, 40) is on it.
    const int segment = shown->Outline()->HitTestOutlineAt({70, 40}, {0, 0}, 1.0f);
    ASSERT_GE(segment, 0);
    shown->Outline()->InsertVertexOnSegmentAt(segment, {70, 40}, {0, 0}, 1.0f);
    ASSERT_EQ(shown->Outline()->GetVertexCount(), before + 1);
    // The new vertex takes the index of the segment it splits, and the vertex that ended the
    // segment moves up by one.
    const PointF added = StageOfVertex(*shown, segment);
    EXPECT_NEAR(added.x, 70.0f, 1.0f);
    EXPECT_NEAR(added.y, 40.0f, 1.0f);
}

// The symbol's drawing exists once: bending a segment of an instance curves the drawing's vertex
// itself, for every instance.
TEST(NonTextPointEdit, BendingASegmentOfAnInstanceCurvesTheSymbolsDrawing) {
    SymbolDoc doc;
    CFunMovie& m = doc.MainMovie();
    CNonTextByFrame* shown = PlaceDoubledSquare(doc, m).shown;
    ASSERT_NE(shown, nullptr);
    CNonTextGlyph* glyph = shown->GetGlyph();
    ASSERT_NE(glyph, nullptr);
    // The top edge shows at stage y 40; it ends at the drawing's vertex 1, a straight one.
    const int segment = shown->Outline()->HitTestOutlineAt({70, 40}, {0, 0}, 1.0f);
    ASSERT_EQ(segment, 1);
    ASSERT_FALSE(glyph->GetVertex(segment)->IsSpline());
    EditSettings ed;
    EXPECT_EQ(selection::BendSegmentAt(*shown, ed, {70, 40}, &m), 1);
    // Fetched again after the bend, because turning a straight vertex into a curve may put a new
    // vertex object in its place.
    const CVertexByFrame* v = glyph->GetVertex(segment);
    ASSERT_TRUE(v->IsSpline());
    // The glyph's parent keeps a list of vertex parents parallel to the glyph's vertices. Changing
    // a vertex's kind must update both, or entry 1 of the list would describe a different vertex
    // from the one drawn.
    EXPECT_EQ(glyph->GetShapeParent()->GetVertexParent(segment), v->GetParent());
}

// A paint context that counts the questions about changing every instance and answers them.
struct InstanceEditAnswers : paint::PaintContext {
    bool answer = true;
    // Lets a test see whether a change asked for confirmation, apart from whether the change took
    // place.
    int asked = 0;
    void ShowMessage(const std::string& /*text*/) override {}
    bool ConfirmInstanceEdit() override {
        ++asked;
        return answer;
    }
};

// Fill and border changes of selected instances reach the symbol's own shape, once per
// change however many instances of it are selected; a No leaves the shape as it was.
TEST(NonTextInstance, FillChangesGoToTheSymbolsShapeOncePerChange) {
    CShapeBitmap bitmap("b.png");  // outlives the document that uses it
    SymbolDoc doc;
    CFunMovie& movie = doc.MainMovie();
    CShapeNonText* symbol = AddSquareSymbol(movie);
    CNonTextGlyph* glyph = symbol->GetGlyph();
    CKeyFrame* kf = AddNonTextFrame(movie);
    // Two symbols that share one drawing, as copies of a symbol do.
    auto twin = std::make_unique<CShapeNonText>("Twin", symbol->GetGlyphHolder());
    twin->AssignNextLevel(movie);
    // Raw pointers are collected before the twin is moved into the movie, which owns both symbols
    // from then on.
    CShapeNonText* symbols[] = {symbol, twin.get()};
    movie.AddShapeParent(std::move(twin));
    std::vector<CNonTextByFrame*> instances;
    for (int i = 0; i < 2; ++i) {
        auto s = Instance(symbols[i], {50.0f * static_cast<float>(i), 0});
        s->Select();
        instances.push_back(s.get());
        // Ownership passes to a base-type pointer because AddShapeNoUndo takes a reference to one.
        // The raw pointer in instances stays usable since the key frame keeps the object.
        std::unique_ptr<ShapeByFrame> owned(std::move(s));
        ASSERT_EQ(kf->AddShapeNoUndo(owned, &doc), 1);
    }
    CGradient gradient;
    gradient.AddBand(std::make_unique<CGradientBand>(kRed, 0.0f, 0));
    gradient.AddBand(std::make_unique<CGradientBand>(kBlue, 1.0f, 0));

    InstanceEditAnswers no;
    no.answer = false;
    frameops::SetGradientFill(*kf, gradient, no);
    EXPECT_EQ(glyph->GetGradient(), nullptr);
    // The count shows that the gradient was refused by the answer and not merely left undone. A
    // fresh context is used below so that its count starts at 0.
    EXPECT_GE(no.asked, 1);

    InstanceEditAnswers yes;
    frameops::SetGradientFill(*kf, gradient, yes);
    ASSERT_NE(glyph->GetGradient(), nullptr);
    EXPECT_EQ(glyph->GetGradient()->GetBandCount(), 2);
    EXPECT_EQ(instances[1]->GetGradient(), glyph->GetGradient()) << "every instance shows the symbol's fill";

    frameops::SetTransparentFill(*kf, yes);
    EXPECT_FALSE(glyph->IsFilled());

    // A bitmap the symbol already shows is placed again without asking; the
    // transparency is each instance's own.
    const int before = yes.asked;
    paint::PaintSettings paint;
    paint.fillTrans = 40;
    frameops::SetBitmapFill(*kf, &bitmap, AffineF{}, {0, 0}, paint, yes);
    EXPECT_EQ(glyph->GetShapeParent()->GetShapeBitmap(), &bitmap);
    // The fill transparency goes to the instance, while the bitmap goes to the glyph's parent.
    // This is why a change of transparency alone does not touch what other instances show.
    EXPECT_EQ(instances[0]->GetBodyTrans(), 40u);
    const int afterFirst = yes.asked;
    EXPECT_GT(afterFirst, before);
    frameops::SetBitmapFill(*kf, &bitmap, AffineF{}, {0, 0}, paint, yes);
    // The bitmap is already the symbol's, so the second call changes nothing shared and the count
    // must not move.
    EXPECT_EQ(yes.asked, afterFirst);

    // The colour dialog's preview changes the symbol's fill kind and Cancel brings it back.
    paint::PaintPreview preview;
    paint::FillDialogValues gradientFill;
    gradientFill.mode = 1;
    gradientFill.gradient.bands = {{kGreen, 0.0f, 0}, {kRed, 1.0f, 0}};
    ASSERT_EQ(preview.ApplyFill(*instances[0], gradientFill, nullptr, yes), 1);
    // A shape shows one kind of fill at a time: previewing the gradient has to take the bitmap
    // away, so the preview must remember it for RestoreFill to put it back.
    EXPECT_EQ(glyph->GetShapeParent()->GetShapeBitmap(), nullptr);
    ASSERT_NE(glyph->GetGradient(), nullptr);
    ASSERT_EQ(preview.RestoreFill(*instances[0]), 1);
    EXPECT_EQ(glyph->GetShapeParent()->GetShapeBitmap(), &bitmap);
    EXPECT_EQ(glyph->GetGradient(), nullptr);

    // The line dialog's preview colours the symbol's border (a No leaves it), and Cancel brings it back.
    glyph->SetBorderColor(kRed);
    glyph->SetBorderTrans(0);
    preview.ApplyBorder(*instances[0], kBlue, 100, &no);
    EXPECT_EQ(glyph->GetBorderColor(), kRed);
    // Two accepted previews in a row: RestoreBorder below must return to red with transparency 0,
    // the state before the first one, and not to the green with 100 that the second one found.
    preview.ApplyBorder(*instances[0], kGreen, 100, &yes);
    preview.ApplyBorder(*instances[0], kBlue, 0, &yes);
    EXPECT_EQ(glyph->GetBorderColor(), kBlue);
    EXPECT_EQ(glyph->GetBorderTrans(), 0u);
    EXPECT_NE(instances[0]->m_BorderColor, kBlue) << "the instance's own border is not the one shown";
    preview.RestoreBorder(*instances[0]);
    EXPECT_EQ(glyph->GetBorderColor(), kRed);
    EXPECT_EQ(glyph->GetBorderTrans(), 0u);
}

// ==== Glyph operations ====

TEST(NonTextGlyph, MoveOriginToBoundsPlacesTheInstanceAtTheOutline) {
    // The parent is declared before the glyph that points to it, so it is destroyed after it.
    CNonTextGlyphParent parent("g", 1);
    CNonTextGlyph g(&parent, 0, 1, 0, 1);
    for (PointF p : {PointF{10, 5}, PointF{30, 5}, PointF{30, 25}, PointF{10, 25}}) g.AddLineVertexAt(p.x, p.y, 0);
    CShapeNonText symbol("s", nullptr);
    CNonTextByFrame instance(&symbol, 0, 0, 1);
    // A starting position that has nothing to do with the outline, to show that it is replaced and
    // not added to: the result is (10, 5), not (87, 93).
    instance.m_Position = {77, 88};
    g.MoveOriginToBounds(instance);
    EXPECT_EQ(instance.Position(), (PointF{10, 5}));
    // The outline's top-left corner (10, 5) is taken off every vertex and given to the instance,
    // so the glyph's box becomes (0, 0) to (20, 20) while the drawing keeps its size.
    EXPECT_EQ(g.Position(), (PointF{0, 0}));
    EXPECT_EQ(g.Bounds(), (RectI{0, 0, 20, 20}));
}

TEST(NonTextGlyph, ANewCurveStartsHalfwayFromThePreviousVertex) {
    CNonTextGlyphParent parent("g", 1);
    CNonTextGlyph g(&parent, 0, 1, 0, 1);
    for (PointF p : {PointF{0, 0}, PointF{40, 0}, PointF{40, 20}}) g.AddLineVertexAt(p.x, p.y, 0);
    // The vertex to change is named by its vertex parent. The pointer is not used after the
    // change, which gives the vertex a new parent.
    CVertexParent* first = g.GetVertex(0)->GetParent();
    ASSERT_TRUE(g.ChangeVertexKind(first));
    const CVertexByFrame* v = g.GetVertex(0);
    ASSERT_TRUE(v->IsSpline());
    EXPECT_FLOAT_EQ(v->GetControlX(), 20.0f);  // between the last vertex (40, 20) and (0, 0)
    // The first vertex has no earlier one in the list, so the outline wraps round to the last: (40
    // + 0) / 2 = 20 and (20 + 0) / 2 = 10.
    EXPECT_FLOAT_EQ(v->GetControlY(), 10.0f);
    EXPECT_EQ(parent.GetVertexParent(0), v->GetParent());
    CLineVertexParent stranger;
    // A vertex parent that belongs to no vertex of this glyph is refused.
    EXPECT_FALSE(g.ChangeVertexKind(&stranger));
}

// ==== Records ====

TEST(NonTextRecords, ADocumentWithSymbolsSavesOpensAndSavesAgainUnchanged) {
    SymbolDoc doc;
    CFunMovie& m = doc.MainMovie();
    CShapeNonText* symbol = AddSquareSymbol(m);
    symbol->SetButton(1);
    auto gradient = std::make_unique<CGradient>();
    gradient->AddBand(std::make_unique<CGradientBand>(kRed, 0.0f, 0));
    gradient->AddBand(std::make_unique<CGradientBand>(kBlue, 1.0f, 30));
    symbol->GetGlyph()->SetGradient(std::move(gradient));
    symbol->GetGlyph()->m_nLineStyle = 2;
    CKeyFrame* kf = AddNonTextFrame(m);
    std::unique_ptr<ShapeByFrame> a = Instance(symbol, {10, 20}, {2, 0.5f, 0, 1, 0, 0});
    // A copy of the symbol shares its drawing (one key frame shows a shape once).
    std::unique_ptr<CShapeParent> copy = symbol->CloneWithName("Sym2");
    copy->AssignNextLevel(m);
    auto* second = static_cast<CShapeNonText*>(copy.get());
    m.AddShapeParent(std::move(copy));
    std::unique_ptr<ShapeByFrame> b = Instance(second, {70, 20});
    // The order of adding is the order of the shapes in the frame: the transformed instance is
    // shape 0 and is the one read back below.
    ASSERT_EQ(kf->AddShapeNoUndo(a, &doc), 1);
    ASSERT_EQ(kf->AddShapeNoUndo(b, &doc), 1);

    std::string text;
    ASSERT_TRUE(doc.WriteText(text)) << doc.LastMessage();
    for (const char* tag : {"$ntgp$\r\n", "$ntg$\r\n", "$ntp$\r\n", "$nts$\r\n", "$gh$\r\n"})
        EXPECT_NE(text.find(tag), std::string::npos) << tag;

    SymbolDoc read;
    ASSERT_TRUE(read.OpenText(text)) << (read.FirstMessage());
    CFunMovie& r = read.MainMovie();
    // Two symbols share one drawing, so one holder must come back with two users. Two holders with
    // one user each would mean that the sharing was lost in the file.
    ASSERT_EQ(r.GetGlyphHolderCount(), 1);
    EXPECT_EQ(r.GetGlyphHolder(0)->GetRefCount(), 2);
    auto* back = dynamic_cast<CNonTextByFrame*>(r.GetKeyFrame(0)->GetShape(0));
    ASSERT_NE(back, nullptr);
    ASSERT_NE(back->GetGlyph(), nullptr);
    EXPECT_EQ(back->GetGlyph()->GetVertexCount(), 4);
    EXPECT_EQ(back->GetGlyph()->m_nLineStyle, 2);
    ASSERT_NE(back->GetGradient(), nullptr);
    EXPECT_FLOAT_EQ(back->GetScaleX(), 2.0f);
    // Width 2 * 20 = 40 gives x from 10 to 50. The 0.5 entry pushes the right edge down by 10, so
    // the height is 10 + 20 = 30 and y runs from 20 to 50.
    EXPECT_EQ(back->Bounds(), (RectI{10, 20, 50, 50}));
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    // Comparing whole texts also covers fields that the checks above do not look at, such as the
    // transparency of 30 on the second gradient band.
    EXPECT_EQ(again, text);
}

struct GlyphRecordDoc {
    test::TestDoc doc;
    CFunMovie movie;
    explicit GlyphRecordDoc(int version = kProgramVersion) : doc(version) {
        doc.SetCurrentMovie(nullptr, &movie);
        // A glyph record names its parent by index, so the movie needs a glyph parent at index 0
        // for the reader to find. Every document built here has one.
        movie.AddSymbolGlyphParent(std::make_unique<CNonTextGlyphParent>("g", 1));
    }
};

// Removes tag lines with their value lines.
std::string Without(std::string text, std::initializer_list<const char*> tags) {
    for (const char* tag : tags) {
        const std::string line = std::string(tag) + "\r\n";
        // Finds the first occurrence, and a tag that is absent is skipped. Each tag must be
        // followed by exactly one value line that ends in CR LF.
        const std::size_t at = text.find(line);
        if (at == std::string::npos) continue;
        const std::size_t valueEnd = text.find("\r\n", at + line.size());
        // Erases from the tag to the end of its value line: for "$t2$", "9" that is 4 + 2
        // characters of tag line and 1 + 2 of value, 9 in all. The next tag then starts where the
        // removed one did.
        text.erase(at, valueEnd + 2 - at);
    }
    return text;
}

TEST(NonTextRecords, OlderGlyphRecordsReadTheirDefaults) {
    GlyphRecordDoc current;
    CNonTextGlyph g(current.movie.GetSymbolGlyphParent(0), kRed, 3, kBlue, 1);
    // These fields are given values other than their defaults, so a record that still carries a
    // field can be told from one where the reader had to fill it in.
    g.m_BitmapFill.a = 2.0f;
    g.m_fBorderWidthScale = 1.5f;
    g.m_nLineStyle = 1;
    g.m_nWidestLineWidth = 9;
    std::string record;
    {
        FunWriter out(current.doc);
        ASSERT_TRUE(fun::WriteNonTextGlyph(g, out, current.doc, true));
        record = out.TakeText();
    }
    ASSERT_EQ(record.rfind("$ntg$\r\n", 0), 0u);
    // Drops the leading tag line, 5 characters and CR LF, because ReadNonTextGlyph starts after
    // the tag.
    record.erase(0, 7);
    struct Case {
        int version;
        std::initializer_list<const char*> missing;
        float bitmapScale, widthScale;
        int lineStyle, widest, vertices;
    } cases[] = {
        {kProgramVersion, {}, 2.0f, 1.5f, 1, 9, 0},
        {58, {"$t2$"}, 2.0f, 1.5f, 1, 2, 0},
        {51, {"$t2$", "$bos$"}, 2.0f, 1.5f, 0, 2, 0},
        {34, {"$t2$", "$bos$", "$nv$"}, 2.0f, 1.5f, 0, 2, 0},
        {31, {"$t2$", "$bos$", "$nv$", "$su$"}, 2.0f, 1.0f, 0, 2, 0},
        {17,
         {"$t2$", "$bos$", "$nv$", "$su$", "$bsx$", "$bsy$", "$bco$", "$bsi$", "$btx$", "$bty$"},
         1.0f,
         1.0f,
         0,
         2,
         0},
    };
    for (const Case& c : cases) {
        GlyphRecordDoc d(c.version);
        CNonTextGlyph back;
        // A leftover value: for versions whose records lack the line style the reader must write 0
        // itself, since skipping the field would leave the 5 in place.
        back.m_nLineStyle = 5;
        // Version and missing tags must agree. The document's version tells the reader which tags
        // to expect, so a version 31 record without $su$ reads with a width scale of 1, while the
        // current version reports the missing tag as damage.
        FunReader in(Without(record, c.missing), d.doc);
        ASSERT_TRUE(fun::ReadNonTextGlyph(in, d.doc, back)) << c.version << ": " << d.doc.LastMessage();
        // Anything left over would mean that the reader skipped a field that this version does
        // have.
        EXPECT_TRUE(in.AtEnd()) << c.version;
        EXPECT_EQ(back.GetShapeParent(), d.movie.GetSymbolGlyphParent(0));
        EXPECT_EQ(back.GetBodyColor(), kRed);
        EXPECT_EQ(back.GetBorderThickness(), 3u);
        EXPECT_FLOAT_EQ(back.m_BitmapFill.a, c.bitmapScale) << c.version;
        EXPECT_FLOAT_EQ(back.m_fBorderWidthScale, c.widthScale) << c.version;
        EXPECT_EQ(back.m_nLineStyle, c.lineStyle) << c.version;
        EXPECT_EQ(back.m_nWidestLineWidth, c.widest) << c.version;
    }
}

TEST(NonTextRecords, DamagedRecordsFailWithTheirMessages) {
    GlyphRecordDoc d;
    CNonTextGlyph g(d.movie.GetSymbolGlyphParent(0), 0, 1, 0, 1);
    std::string record;
    {
        FunWriter out(d.doc);
        ASSERT_TRUE(fun::WriteNonTextGlyph(g, out, d.doc, true));
        record = out.TakeText().substr(7);
    }
    struct Case {
        std::string from, to, message;
    } cases[] = {
        {"$fc$\r\n1", "$fc$\r\n2", "bad value for $fillcolor$ in ShapeByFrame"},
        {"$p$\r\n0", "$p$\r\n1", "bad value for $parent$ in ShapeByFrame"},
        {"$p$\r\n0", "$q$\r\n0", "expected $parent$ in ShapeByFrame"},
        {"$su$", "$sv$", "expected $su$ in CNonTextGlyph"},
    };
    for (const Case& c : cases) {
        GlyphRecordDoc e;
        std::string bad = record;
        const std::size_t at = bad.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        // Damages the first match and leaves the rest intact. The assertion before it makes sure
        // that there was a match, so a case cannot pass with a healthy record.
        bad.replace(at, c.from.size(), c.to);
        CNonTextGlyph back;
        FunReader in(bad, e.doc);
        EXPECT_FALSE(fun::ReadNonTextGlyph(in, e.doc, back)) << c.to;
        EXPECT_EQ(e.doc.LastMessage(), c.message);
    }

    // A symbol whose holder is not in the copy list of a partial write fails the write.
    CFunMovie& m = d.movie;
    CShapeNonText* symbol = AddSquareSymbol(m);
    FunWriter out(d.doc);
    // The last argument false asks for a partial write, in which the holder must be in the copy
    // list. Nothing was put in that list here.
    EXPECT_FALSE(fun::WriteShapeNonText(*symbol, out, d.doc, false));
    // A failed write is reported through the document's list of bugs, while failed reads leave
    // their text in LastMessage.
    ASSERT_FALSE(d.doc.bugs.empty());
    EXPECT_EQ(d.doc.bugs.back(), "CShapeNonText: bAllParent = FALSE, finding index for m_pGlyphHolder, Index < 0");
    // A symbol record without its holder's index.
    FunWriter whole(d.doc);
    ASSERT_TRUE(fun::WriteShapeNonText(*symbol, whole, d.doc, true));
    std::string text = whole.TakeText().substr(7);
    text = text.substr(0, text.find("$gh$"));
    CShapeNonText back;
    // The record is cut just before its holder's tag and a different tag with a value follows, so
    // the reader meets the wrong tag rather than the end of the text.
    FunReader in(text + "$gx$\r\n0\r\n", d.doc);
    EXPECT_FALSE(fun::ReadShapeNonText(in, d.doc, back));
    EXPECT_EQ(d.doc.LastMessage(), "expected $gh$ in CShapeNonText");
}

// ==== Turning shapes into symbols and back ====

// A movie of three key frames, each showing the filled square P (and a
// second square Q in the first two), moving right from frame to frame.
struct ThreeFrames {
    SymbolDoc doc;
    // Bound to the movie inside doc, so doc has to be declared first: members are initialised in
    // the order of their declaration.
    CFunMovie& m = doc.MainMovie();
    NSidedShape* P = nullptr;
    NSidedShape* Q = nullptr;
    CKeyFrame* kf[3] = {};
    ThreeFrames() {
        auto p = std::make_unique<NSidedShape>("P", 1);
        p->AssignNextLevel(m);
        P = p.get();
        m.AddShapeParent(std::move(p));
        auto q = std::make_unique<NSidedShape>("Q", 1);
        q->AssignNextLevel(m);
        Q = q.get();
        m.AddShapeParent(std::move(q));
        P->SetShadow(true);
        P->SetShadowColor(kBlue);
        for (int k = 0; k < 3; ++k) {
            kf[k] = AddNonTextFrame(m);
            // The outline starts 10 in from the shape's position, so P's top-left corner is at (20
            // + 20 * k, 15): (40, 15) in frame 1 and (60, 15) in frame 2. The tests below count on
            // these numbers.
            std::unique_ptr<ShapeByFrame> s = Square(P, 10.0f + 20 * k, kRed);
            EXPECT_EQ(kf[k]->AddShapeNoUndo(s, &doc), 1);
            if (k < 2) {
                std::unique_ptr<ShapeByFrame> t = Square(Q, 100, kBlue);
                EXPECT_EQ(kf[k]->AddShapeNoUndo(t, &doc), 1);
            }
        }
    }
    static std::unique_ptr<NSidedByFrame> Square(NSidedShape* parent, float x, ColorRef colour) {
        auto s = std::make_unique<NSidedByFrame>(parent, colour, 0, 0, 1);
        s->m_Position = {x, 5};
        // The outline deliberately does not start at (0, 0), so a conversion has to move the
        // difference from the glyph into the instance's position.
        for (PointF p : {PointF{10, 10}, PointF{40, 10}, PointF{40, 30}, PointF{10, 30}})
            s->AddLineVertexAt(p.x, p.y, 0);
        return s;
    }
};

TEST(MakeSymbol, BothAnswersToTheQuestionAndWhatTheSymbolKeeps) {
    struct Case {
        int answer;
        int instancesOfP;  // key frames in which P became an instance
    } cases[] = {{platform::IDYES, 3}, {platform::IDNO, 1}};
    for (const Case& c : cases) {
        ThreeFrames f;
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        host.QueueAnswer(c.answer);
        const int levelOfP = f.P->GetLevel();
        // How the shape looks before.
        RasterCanvas before, after;
        ASSERT_EQ(before.Create(80, 50), 1);
        ASSERT_EQ(after.Create(80, 50), 1);
        before.Fill(0xFFFFFF);
        after.Fill(0xFFFFFF);
        draw::StateDrawArgs args;
        args.canvas = &before;
        args.noMarks = true;
        f.P->m_bShadow = 0;  // the shadow is compared apart from the outline
        // Drawn from frame 1 before the conversion, as that frame's shape is replaced by it. The
        // outline covers x from 40 to 70 and y from 15 to 35, which fits the canvas.
        draw::DrawVertexShape(*static_cast<NSidedByFrame*>(f.kf[1]->GetShape(0)), args);
        f.P->m_bShadow = 1;

        for (int i = 0; i < 2; ++i) f.kf[1]->GetShape(i)->Select();
        // The result counts the selected shapes converted in this frame. It is 2 for both answers,
        // although a Yes also converts P and Q in other frames.
        EXPECT_EQ(MakeSymbols(f.m, *f.kf[1], f.doc.Kinds()), 2);
        ASSERT_EQ(host.Messages().size(), 1u) << "asked once for both shapes";
        EXPECT_EQ(host.Messages()[0].text, kAllOccurrencesQuestion);

        auto* inst = dynamic_cast<CNonTextByFrame*>(f.kf[1]->GetShape(0));
        ASSERT_NE(inst, nullptr);
        EXPECT_TRUE(inst->IsSelected());
        CShapeNonText* symbol = inst->GetNonText();
        EXPECT_EQ(symbol->GetName(), "P");
        EXPECT_EQ(symbol->GetLevel(), levelOfP) << "the symbol takes the shape's depth";
        EXPECT_TRUE(symbol->HasShadow());
        EXPECT_EQ(symbol->GetShadowColor(), kBlue);
        const CNonTextGlyph* g = inst->GetGlyph();
        ASSERT_NE(g, nullptr);
        EXPECT_FALSE(g->GetShapeParent()->HasShadow()) << "the glyph parent casts no shadow";
        EXPECT_EQ(g->GetShapeParent()->GetVertexParentCount(), 4);
        // A count of 1 shows that the vertex parents are not shared with P, which may still be
        // shown in other frames after a No.
        EXPECT_EQ(g->GetShapeParent()->GetVertexParent(0)->GetUseCount(), 1) << "the glyph's own vertex parents";
        // The instance stands where the outline stood; the glyph starts at (0, 0).
        EXPECT_EQ(inst->Position(), (PointF{40, 15}));
        // The box is 30 by 20 as drawn, from (10, 10) to (40, 30), moved to the origin. The offset
        // of 10 went into the instance's position: 30 + 10 = 40 and 5 + 10 = 15.
        EXPECT_EQ(g->Bounds(), (RectI{0, 0, 30, 20}));
        EXPECT_EQ(inst->GetBodyColor(), kRed);

        int converted = 0;
        for (CKeyFrame* kf : f.kf) {
            auto* s = dynamic_cast<CNonTextByFrame*>(kf->GetShape(0));
            // After a No, frames 0 and 2 still show P itself, so the cast fails there and the
            // frame is not counted.
            if (!s) continue;
            ++converted;
            // All converted frames must refer to one symbol and not to a copy for each frame.
            EXPECT_EQ(s->GetNonText(), symbol);
            EXPECT_EQ(s->Bounds().left, static_cast<int>(s->Position().x));
        }
        EXPECT_EQ(converted, c.instancesOfP);
        // Q shows in frame 0 too: it follows the same reply without a second question.
        EXPECT_EQ(dynamic_cast<CNonTextByFrame*>(f.kf[0]->GetShape(1)) != nullptr, c.answer == platform::IDYES);

        // The instance draws as the shape did.
        symbol->m_bShadow = 0;
        args.canvas = &after;
        draw::DrawNonTextInstance(*inst, args);
        symbol->m_bShadow = 1;
        int differing = 0;
        for (int y = 0; y < 50; ++y)
            for (int x = 0; x < 80; ++x) differing += before.GetPixel(x, y) != after.GetPixel(x, y);
        EXPECT_EQ(differing, 0);
        // Makes sure that the two pictures agree because both show the square, and not because
        // both are blank.
        EXPECT_EQ(after.GetPixel(50, 25), kRed);

        // Saved and opened again, unchanged.
        std::string text;
        ASSERT_TRUE(f.doc.WriteText(text)) << f.doc.LastMessage();
        // Opened as the first document of a run, which keeps what no frame uses.
        test::LiveDoc read(test::LiveDoc::Start::FirstOpen);
        ASSERT_TRUE(read.OpenText(text)) << (read.FirstMessage());
        std::string again;
        ASSERT_TRUE(read.WriteText(again));
        EXPECT_EQ(again, text);
    }
}

TEST(MakeSymbol, AShapeOnlyInTheCurrentFrameAsksNothingAndOthersStay) {
    ThreeFrames f;
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    // Takes P out of frames 0 and 1, which leaves Q as shape 0 there and P in frame 2 alone.
    // RemoveShape hands over ownership, and reset destroys the shape at once.
    for (int k = 0; k < 2; ++k) f.kf[k]->RemoveShape(f.kf[k]->GetShape(0)).reset();
    f.kf[2]->GetShape(0)->Select();
    // A conversion that makes nothing leaves the shape where it is.
    KindRegistry failing;
    KindEntry refusing = TestKind(&kNSidedKind);
    // Replaces the conversion of the drawn shape's kind with one that returns null. MakeSymbols
    // has to check the result before it removes the original from the frame.
    refusing.convertToSymbol = [](ShapeByFrame&, CFunMovie&, CKeyFrame&, int&, int&) {
        return std::unique_ptr<ShapeByFrame>();
    };
    failing.AddKind(std::move(refusing));
    const ShapeByFrame* original = f.kf[2]->GetShape(0);
    EXPECT_EQ(MakeSymbols(f.m, *f.kf[2], failing), 0);
    EXPECT_EQ(f.kf[2]->GetShape(0), original);

    EXPECT_EQ(MakeSymbols(f.m, *f.kf[2], f.doc.Kinds()), 1);
    // No answer was queued for this test. The question concerns other key frames, and P is in
    // none, so there is nothing to ask.
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_NE(dynamic_cast<CNonTextByFrame*>(f.kf[2]->GetShape(0)), nullptr);
    EXPECT_EQ(dynamic_cast<CNonTextByFrame*>(f.kf[1]->GetShape(0)), nullptr) << "Q stays";
    // Not selected, or already a symbol: nothing to convert.
    EXPECT_EQ(MakeSymbols(f.m, *f.kf[2], f.doc.Kinds()), 0);
    f.kf[0]->GetShape(0)->Deselect();
    EXPECT_EQ(MakeSymbols(f.m, *f.kf[0], f.doc.Kinds()), 0);
}

TEST(MakeSymbol, SelectedMembersOfAGroupConvertInTheirPlacesAndTheGroupStays) {
    ThreeFrames f;
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    host.QueueAnswer(platform::IDYES);
    // Q, in frames 0 and 1, goes into a group in both.
    auto g = std::make_unique<CShapeGroupParent>("G1");
    g->AssignNextLevel(f.m);
    CShapeGroupParent* G = g.get();
    f.m.AddShapeParent(std::move(g));
    for (int k = 0; k < 2; ++k) {
        // The square leaves the frame before it joins the group, so it has one owner at each
        // moment.
        std::unique_ptr<ShapeByFrame> q = f.kf[k]->RemoveShape(f.kf[k]->GetShape(1));
        auto group = std::make_unique<CShapeGroup>(G);
        group->AddMember(std::move(q));
        std::unique_ptr<ShapeByFrame> s = std::move(group);
        ASSERT_EQ(f.kf[k]->AddShapeNoUndo(s, &f.doc), 1);
    }
    auto* group = static_cast<CShapeGroup*>(f.kf[1]->GetShape(1));
    // Selected in frame 1 alone. The member in frame 0 changes because of the Yes, so the search
    // for other occurrences has to look inside groups as well.
    group->GetMember(0)->Select();
    EXPECT_EQ(MakeSymbols(f.m, *f.kf[1], f.doc.Kinds()), 1);
    EXPECT_EQ(f.kf[1]->GetShape(1), group) << "the group stays";
    for (int k = 0; k < 2; ++k) {
        auto* g1 = static_cast<CShapeGroup*>(f.kf[k]->GetShape(1));
        auto* member = dynamic_cast<CNonTextByFrame*>(g1->GetMember(0));
        ASSERT_NE(member, nullptr) << "frame " << k;
        // The new member must point to the same group parent as the one it replaced; it is swapped
        // in place, not taken out of the group.
        EXPECT_EQ(member->GetGroupParent(), G);
        // Q stands at (100, 5) and its outline starts 10 further in each direction, so the
        // instance is at (110, 15).
        EXPECT_EQ(member->Position(), (PointF{110, 15}));
    }
    EXPECT_EQ(host.Messages().size(), 1u);
}

TEST(MakeSymbol, ABitmapFillKeepsItsPlaceOnTheOutline) {
    ThreeFrames f;
    CShapeBitmap bitmap;
    f.P->SetShapeBitmap(&bitmap);
    auto* s = static_cast<NSidedByFrame*>(f.kf[2]->GetShape(0));
    // The fill is placed in stage terms and must become relative to the glyph's origin. In frame 2
    // the outline starts at (60, 15), so (12, 17) becomes (12 - 60, 17 - 15) = (-48, 2). The scale
    // of 1.5 is unaffected.
    s->m_BitmapFill = {1.5f, 0.0f, 0.0f, 1.5f, 12.0f, 17.0f};
    int ask = 0, answer = platform::IDNO;
    std::unique_ptr<ShapeByFrame> made = ConvertNSidedToSymbol(*s, f.m, *f.kf[2], ask, answer);
    auto* inst = dynamic_cast<CNonTextByFrame*>(made.get());
    ASSERT_NE(inst, nullptr);
    const CNonTextGlyph* g = inst->GetGlyph();
    // The outline's top-left was (60, 15); the fill's origin was 2 to the left and 2 up of it.
    EXPECT_FLOAT_EQ(g->m_BitmapFill.tx, -48.0f);
    EXPECT_FLOAT_EQ(g->m_BitmapFill.ty, 2.0f);
    EXPECT_FLOAT_EQ(g->m_BitmapFill.a, 1.5f);
    EXPECT_EQ(inst->GetNonText()->GetShapeBitmap(), &bitmap);
    // The bitmap is declared after f and is destroyed before it. Both the shape and the glyph's
    // parent still point to it, so the pointers are cleared first.
    f.P->SetShapeBitmap(nullptr);
    g->GetShapeParent()->SetShapeBitmap(nullptr);
}

TEST(ConvertToShape, AScaledInstanceBecomesADrawnShapeThatLooksTheSame) {
    SymbolDoc doc;
    CFunMovie& m = doc.MainMovie();
    CShapeNonText* symbol = AddSquareSymbol(m);
    symbol->SetMask(1);
    auto inst = Instance(symbol, {10, 5}, {2, 0, 0, 1, 0, 0});
    // Counted beforehand because ConvertToShape adds a new shape parent to the movie, while the
    // symbol stays.
    const int shapes = m.GetShapeParentCount();
    std::unique_ptr<ShapeByFrame> made = inst->ConvertToShape(m);
    auto* s = dynamic_cast<NSidedByFrame*>(made.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(m.GetShapeParentCount(), shapes + 1);
    EXPECT_TRUE(s->GetShapeParent()->IsMask());
    EXPECT_GT(s->GetShapeParent()->GetLevel(), symbol->GetLevel());
    ASSERT_EQ(s->GetVertexCount(), 4);
    // The instance's transform is worked into the vertices, since the drawn shape has to look
    // right on its own: 20 * 2 = 40 here, and the curve's control point goes from 10 to 20.
    EXPECT_FLOAT_EQ(s->GetVertex(1)->GetX(), 40.0f) << "x doubled";
    EXPECT_FLOAT_EQ(s->GetVertex(3)->GetControlX(), 20.0f);
    // The new shape has vertex parents of its own, so a later edit of its points does not reach
    // the symbol's drawing.
    EXPECT_EQ(s->GetVertex(0)->GetParent()->GetUseCount(), 1);
    EXPECT_NE(s->GetVertex(0)->GetParent(), symbol->GetGlyph()->GetVertex(0)->GetParent());
    EXPECT_EQ(s->Bounds(), inst->Bounds());
    // Through the kind's entry as well.
    const KindEntry* entry = doc.Kinds().Find(*inst);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(entry->convertToShape, nullptr);
    EXPECT_NE(entry->convertToShape(*inst, m), nullptr);
}

TEST(ConvertToShape, AGradientOfASkewedInstanceStaysFinite) {
    SymbolDoc doc;
    CFunMovie& m = doc.MainMovie();
    CShapeNonText* symbol = AddSquareSymbol(m);
    symbol->GetGlyph()->SetGradient(std::make_unique<CGradient>());
    // The sine term exceeds the determinant: its arcsine would be NaN unclamped.
    auto inst = Instance(symbol, {0, 0}, {1, 0.1f, 3, 1, 0, 0});
    std::unique_ptr<ShapeByFrame> made = inst->ConvertToShape(m);
    ASSERT_NE(made, nullptr);
    const AffineF t = made->GetGradient()->GradientTransform();
    // A NaN from the arcsine would spread into the gradient's entries, and isfinite is false for
    // NaN as well as for infinities.
    for (float v : {t.a, t.b, t.c, t.d}) EXPECT_TRUE(std::isfinite(v));
}

// ==== Tweens ====

TEST(NonTextTween, StepsBlendColourPlaceAndTransform) {
    CFunMovie movie;
    CShapeNonText* symbol = AddSquareSymbol(movie);
    auto a = Instance(symbol, {0, 0});
    auto b = Instance(symbol, {100, 40}, {3, 0, 0, 2, 0, 0});
    b->SetBodyColor(kBlue);
    CTweenShapeNonText tween(nullptr, 0, 0xFFFFFF, a.get(), 1, b.get(), 0);
    tween.Build();
    EXPECT_TRUE(tween.IsSymbolTween());
    EXPECT_TRUE(tween.IsNonTextTween());
    EXPECT_TRUE(tween.HasMatrixChange());
    EXPECT_EQ(tween.ChangesOverSteps(), 1);
    // Step 1 of a tween with one in-between is halfway: (1 + 3) / 2 = 2. A second argument of 0
    // asks for a plain number.
    EXPECT_DOUBLE_EQ(tween.GetScaleX(1, 0), 2.0);
    // A second argument of 1 gives the same value in units of 1/65536: (1 + 2) / 2 = 1.5, times
    // 65536.
    EXPECT_DOUBLE_EQ(tween.GetScaleY(1, 1), 1.5 * 65536.0);
    std::unique_ptr<ShapeByFrame> mid = tween.MakeStateAt(1);
    auto* s = dynamic_cast<CNonTextByFrame*>(mid.get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Position(), (PointF{50, 20}));
    EXPECT_FLOAT_EQ(s->GetScaleX(), 2.0f);
    // Halfway is 127.5 for both channels. The results fit a change that is cut to 127 and then
    // applied: red is 255 - 127 = 128 and blue is 0 + 127 = 127.
    EXPECT_EQ(RedOf(s->GetBodyColor()), 128);
    EXPECT_EQ(BlueOf(s->GetBodyColor()), 127);
    RectF box;
    tween.GetBoundsAt(box, 1.0f, 1);
    // Each side is blended on its own: the right one is (20 + 160) / 2 = 90 and the bottom one (20
    // + 80) / 2 = 50.
    EXPECT_EQ(box, (RectF{50, 20, 90, 50}));  // from (0, 0, 20, 20) to (100, 40, 160, 80)

    CTweenMaskNonText mask(nullptr, 0, a.get(), 1, b.get(), 0);
    EXPECT_TRUE(mask.IsMaskTween());
    EXPECT_TRUE(mask.IsNonTextTween());
}

TEST(NonTextTween, AnInstanceTurnedAboutItsPivotTakesTheShortWay) {
    CFunMovie movie;
    CShapeNonText* symbol = AddSquareSymbol(movie);
    const auto turned = [](double degrees) {
        const float r = static_cast<float>(degrees * 3.14159265358979 / 180.0);
        return AffineF{std::cos(r), std::sin(r), -std::sin(r), std::cos(r), 0, 0};
    };
    auto a = Instance(symbol, {0, 0}, turned(350));
    auto b = Instance(symbol, {30, 30}, turned(10));
    CTweenShapeNonText tween(nullptr, 0, 0, a.get(), 3, b.get(), 0);
    // The first point is where the pivot lies on the stage and the second is the same point in the
    // glyph's coordinates. It is set before Build, which works out the steps.
    tween.SetPivot(true, {15, 15}, {10, 10});
    tween.Build();
    EXPECT_TRUE(tween.IsRotatingSymbol());
    // For a turning symbol GetX gives the pivot's place on the stage, not the instance's position,
    // which MakeStateAt works out from it.
    EXPECT_EQ(tween.GetX(2), 15.0f) << "stays at the pivot";
    // Halfway the instance is unturned, its own point (10, 10) on the pivot.
    std::unique_ptr<ShapeByFrame> mid = tween.MakeStateAt(2);
    // At an angle of 0 the glyph's point (10, 10) is 10 right of and below the instance's
    // position, so the position is 15 - 10 = 5 in both directions.
    EXPECT_NEAR(mid->Position().x, 5.0f, 1e-4);
    EXPECT_NEAR(mid->Position().y, 5.0f, 1e-4);
    // Halfway from 350° to 10° through 0°, not back through 180°.
    EXPECT_NEAR(tween.GetScaleX(2, 0), 1.0, 1e-5);
    EXPECT_NEAR(tween.GetSkew0(2, 0), 0.0, 1e-5);
    // Three in-betweens make four steps over 20 degrees, 5 each. Step 1 is therefore at 355
    // degrees, whose sine is that of -5.
    EXPECT_NEAR(tween.GetSkew0(1, 0), std::sin(-5 * 3.14159265358979 / 180.0), 1e-5);

    struct Case {
        AffineF t;
        float angle;
    } angles[] = {{{1, 0, 0, 1, 0, 0}, 0.0f},
                  {{-1, 0, 0, -1, 0, 0}, 3.1415927f},
                  {{0, 1, 0, 0, 0, 0}, 1.5707963f},
                  {{0.0005f, -1, 0, 0, 0, 0}, 4.712389f}};
    // Angles come back from 0 up to a full turn, so a quarter turn the other way is 4.712389 and
    // not negative. In the last case the exact angle is 0.0005 larger, far outside the tolerance,
    // so an entry that small has to count as zero.
    for (const Case& c : angles) EXPECT_NEAR(CTweenSymbolShape::AngleOf(c.t), c.angle, 1e-5);

    CTweenGroupBtn group(nullptr, 0, 0, a.get(), 3, b.get(), 0);
    // Steps 0 and 4 are the two ends. The ends are turned by 350 and 10 degrees, yet this tween
    // reports the identity matrix in 1/65536 units at all five steps.
    for (int step = 0; step <= 4; ++step) {
        EXPECT_EQ(group.GetScaleX(step, 1), 65536.0);
        EXPECT_EQ(group.GetScaleY(step, 1), 65536.0);
        EXPECT_EQ(group.GetSkew0(step, 1), 0.0);
        EXPECT_EQ(group.GetSkew1(step, 1), 0.0);
    }
}

}  // namespace
}  // namespace glim
