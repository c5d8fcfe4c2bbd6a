/*
 * Checks the placements that PlaceState asks for, and the fixed-point matrix made from a float
 * transform. Each row of the placement table builds a parent, a second state and the state under
 * test, then compares what a recording sink received, in order, with the expected list. The parent
 * carries the export level and shadow values, the state carries its depth, position and body
 * colour, and two small subclasses turn on the symbol cases separately. Each state is detached
 * from its parent before the row ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "export/swf/state_placement.h"
#include "geom/color.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/shape_symbol.h"

namespace glim::swf {
namespace {

// Records the placements the SWF writer is asked for.
struct PlacementLog : SwfPlacementSink {
    // Both lists grow together, so passes[i] belongs to places[i].
    void PlaceShape(const SwfShapePlacement& p, int pass) override {
        places.push_back(p);
        passes.push_back(pass);
    }
    std::vector<SwfShapePlacement> places;
    std::vector<int> passes;
};

// The symbol facet's placement answers: a sprite at its own depth 9, or the state it shows.
class PlacedSymbol : public ShapeSymbol {
public:
    void FlagSymbolChange(bool& /*changed*/) override {}
    void NoteSymbolChange(const std::string& /*action*/) override {}
    CShapeParent* ResetSymbolChangeMark() override { return nullptr; }
    void MarkSymbolDefinitionEdited() override {}
    bool IsStateOfMovie(const CFunMovie* /*movie*/) const override { return false; }
    void UpdateForParent(CShapeParent* /*parent*/) override {}
    void CopyThroughBuffer(CSpriteGlyph* /*glyph*/, int /*flag*/) override {}
    // Own depth wins over a shown state: the sprite row sets both answers and still expects one
    // placement, at depth 9.
    bool PlacesAtOwnDepth() const override { return sprite; }
    int GetOwnDepth() const override { return 9; }
    const ShapeByFrame* ShownState() const override { return shows; }
    bool sprite = false;
    const ShapeByFrame* shows = nullptr;
};

// Offers a symbol facet but leaves Kind() alone, so the sprite and shown-state rows depend on the
// facet's answers and not on the kind.
class FacetState : public ShapeByFrame {
public:
    ShapeSymbol* Symbol() override { return &facet; }
    const ShapeSymbol* Symbol() const override { return &facet; }
    PlacedSymbol facet;
};

constexpr KindInfo kPlacementSymbolKind{"TestSymbol", "TestSymbolByFrame", KindTrait::Symbol};

// The reverse of FacetState: its kind has the Symbol trait, while Symbol() stays as inherited.
class SymbolState : public ShapeByFrame {
public:
    KindId Kind() const override { return &kPlacementSymbolKind; }
    AffineF InstanceTransform() const override { return {2.0f, 0.5f, -0.5f, 3.0f, 0.0f, 0.0f}; }
};

TEST(SwfPlacement, ShadowThenStateAtTheirLevelsAndDepths) {
    struct Case {
        const char* name;
        bool symbol, shadow, sprite, showsOther;
        std::vector<SwfShapePlacement> expected;
    };
    // Shared setup: export level 7, shadow depth 11 at offset (5, 4), state
    // depth 21 at (30, 40); the shown state has depth 33.
    SwfShapePlacement plain{21, 7, AffineF{1, 0, 0, 1, 0, 0}, 0, 0, 0, 0};
    // The shadow goes one level below the state, 7 - 1 = 6, and takes its translation from the
    // offset. The plain state's (30, 40) appears in neither transform.
    SwfShapePlacement plainShadow{11, 6, AffineF{1, 0, 0, 1, 5, 4}, 0, 0, 0, 0};
    SwfShapePlacement symbol{21, 7, AffineF{2, 0.5f, -0.5f, 3, 30, 40}, 0, 0, 0, 0};
    // A symbol's placement does carry its position: (30, 40) for the state, and 30 + 5 = 35, 40 +
    // 4 = 44 for its shadow.
    SwfShapePlacement symbolShadow{11, 6, AffineF{2, 0.5f, -0.5f, 3, 35, 44}, 0, 0, 0, 0};
    SwfShapePlacement sprite{9, 7, AffineF{1, 0, 0, 1, 0, 0}, 0, 0, 0, 0};
    // Body (10, 200, 30) over the shown (40, 100, 30); transparencies 20 and 70.
    SwfShapePlacement shown{33, 7, AffineF{1, 0, 0, 1, 0, 0}, -30, 100, 0, 50};
    // The last row's adds are the state's colour less the shown one's: 10 - 40 = -30, 200 - 100 =
    // 100, 30 - 30 = 0. Transparency runs against alpha, so that term is reversed: 70 - 20 = 50.
    const Case cases[] = {
        {"plain state", false, false, false, false, {plain}},
        {"plain state with a shadow", false, true, false, false, {plainShadow, plain}},
        {"symbol with a shadow", true, true, false, false, {symbolShadow, symbol}},
        {"sprite with its own movie", false, false, true, true, {sprite}},
        {"symbol showing another state", false, false, false, true, {shown}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CShapeParent parent;
        parent.m_nExportLevel = 7;
        parent.m_nShadowDepth = 11;
        parent.SetShadow(c.shadow);
        parent.SetShadowOffset({5, 4});
        ShapeByFrame other;
        other.m_nSwfDepth = 33;
        other.m_BodyColor = MakeRgb(40, 100, 30);
        other.m_nBodyTrans = 70;
        std::unique_ptr<ShapeByFrame> state;
        if (c.symbol) {
            state = std::make_unique<SymbolState>();
        } else if (c.sprite || c.showsOther) {
            auto placed = std::make_unique<FacetState>();
            placed->facet.sprite = c.sprite;
            if (c.showsOther) placed->facet.shows = &other;
            state = std::move(placed);
        } else {
            state = std::make_unique<ShapeByFrame>();
        }
        state->SetShapeParent(&parent);
        state->m_nSwfDepth = 21;
        state->SetPosition({30, 40});
        state->m_BodyColor = MakeRgb(10, 200, 30);
        state->m_nBodyTrans = 20;
        PlacementLog log;
        PlaceState(log, *state, 42);
        // A wrong count has to stop the test here, since the loop indexes the log by the length of
        // the expected list.
        ASSERT_EQ(log.places.size(), c.expected.size());
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            const SwfShapePlacement& a = log.places[i];
            const SwfShapePlacement& e = c.expected[i];
            EXPECT_EQ(log.passes[i], 42);
            EXPECT_EQ(std::vector<int>({a.depth, a.level, a.addRed, a.addGreen, a.addBlue, a.addAlpha}),
                      std::vector<int>({e.depth, e.level, e.addRed, e.addGreen, e.addBlue, e.addAlpha}))
                << "placement " << i;
            EXPECT_EQ(a.transform, e.transform) << "placement " << i;
        }
        state->SetShapeParent(nullptr);
    }
}

TEST(SwfPlacement, MatrixFromAffineTakesTermsInFixedPointAndTranslationInTwips) {
    // The 16.16 terms are the value times 65536, so -0.25 gives -16384; a pixel is 20 twips, so
    // -1.5 gives -30.
    const Matrix m = MatrixFromAffine(AffineF{2.0f, 0.5f, -0.25f, 1.5f, 3.0f, -1.5f});
    EXPECT_EQ(m.a.raw, 131072);
    EXPECT_EQ(m.b.raw, 32768);
    EXPECT_EQ(m.c.raw, -16384);
    EXPECT_EQ(m.d.raw, 98304);
    EXPECT_EQ(m.tx, Twips(60));
    EXPECT_EQ(m.ty, Twips(-30));
}

}  // namespace
}  // namespace glim::swf
