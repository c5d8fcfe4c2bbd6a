// A text that spins or turns is written about its middle: its records start from its middle and
// its placement goes there by as much, so the text shows where it stands, at any size of state.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "export/swf/own_character.h"
#include "export/swf/shape_export.h"
#include "formats/swf/written.h"
#include "kinds/text/text_swf.h"
#include "model/registry/kind_registry.h"

#include "box_font.h"
#include "stub_effects.h"

namespace glim::test {
namespace {

struct SpinWritten {
    swf::OwnCharacter character;
    int recordX = 0, recordY = 0;
};

// The text's character as the text kind writes it for a state at (100, 200), scaled by `scale`.
SpinWritten WriteAt(CShapeText& text, float scale) {
    KindEntry entry;
    AddTextSwf(entry);
    CTextByFrame state(&text, 0, 0, 1);
    state.SetPosition({100, 200});
    state.SetInstanceTransform(AffineF{scale, 0, 0, scale, 0, 0});
    SpinWritten out;
    swf::test::Written([&](swf::SwfWriter& w) {
        EXPECT_TRUE(entry.writeSwfCharacter(w, state, swf::ShapeStateExport{}, true, out.character));
    });
    EXPECT_FALSE(out.character.definition.records.empty());
    if (!out.character.definition.records.empty()) {
        out.recordX = out.character.definition.records[0].x.value_or(0);
        out.recordY = out.character.definition.records[0].y.value_or(0);
    }
    return out;
}

TEST(SpinningTextExport, RecordsStartFromTheMiddleAndThePlacementMovesThereAsMuch) {
    BoxFont f;
    for (const float scale : {1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        auto plain = f.Text("AB", 51);
        auto spinning = f.Text("AB", 51);
        spinning->AddEffect(EffectList::SpinRotate, std::make_unique<QuarterTurn>());
        const SpinWritten a = WriteAt(*plain, scale), b = WriteAt(*spinning, scale);
        EXPECT_EQ(a.recordX, 0);
        EXPECT_EQ(a.recordY, 0);
        // The middle of the letters' box (the boxes run 0 .. 30 and 35 .. 55 across), in twips.
        RectI box;
        ASSERT_TRUE(spinning->GetBounds(box));
        ASSERT_EQ(box.left, 0);
        ASSERT_EQ(box.right, 55);
        const int midX = (box.left + box.right) * 10, midY = (box.top + box.bottom) * 10;
        EXPECT_EQ(b.recordX, -midX);
        EXPECT_EQ(b.recordY, -midY);
        EXPECT_EQ(b.character.matrix.tx.value - a.character.matrix.tx.value, static_cast<int>(midX * scale));
        EXPECT_EQ(b.character.matrix.ty.value - a.character.matrix.ty.value, static_cast<int>(midY * scale));
        // Where the first letter lands on the stage is the same.
        EXPECT_EQ(a.character.matrix.tx.value + a.recordX * scale, b.character.matrix.tx.value + b.recordX * scale);
        EXPECT_EQ(a.character.matrix.ty.value + a.recordY * scale, b.character.matrix.ty.value + b.recordY * scale);
    }
}

}  // namespace
}  // namespace glim::test
