/*
 * Checks how a clip is written as a sprite: a callback runs twice, first to write definitions into
 * the main stream, then to write the control tags that go inside the sprite. Both runs must draw
 * the same character ids, and the sprite takes the id after them. The last test checks the bytes
 * that place a test character.
 */
#include "export/swf/nested_sprite.h"

#include <gtest/gtest.h>

#include "export/swf/test_movie.h"
#include "formats/swf/swf_writer.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

using Bytes = std::vector<uint8_t>;

// Uses EXPECT because a fatal assertion cannot stand in a function that returns a value. After a
// failure the caller gets whatever was read, so tests check the tag count before they index.
test::ReadSwf Read(SwfWriter& w) {
    auto bytes = w.FinishToBytes();
    test::ReadSwf swf;
    std::string error;
    EXPECT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error << w.FailureMessage();
    return swf;
}

void Open(SwfWriter& w) {
    w.Open(8);
    w.WriteHeader(100, 100, Fixed8::FromWhole(12));
}

// A clip whose one frame defines three shapes (empty sprites stand in) and places the second.
bool ThreeCharacters(SwfWriterBase& w, bool definePass) {
    for (int k = 0; k < 3; ++k) {
        // Drawn in both passes, even where the id itself is not used, to keep the counter in step.
        const uint16_t id = w.NextCharacterId();
        if (definePass) w.WriteEmptySprite(id);
    }
    if (!definePass) {
        w.BeginTag(TagCode::RemoveObject2);
        w.WriteU16(static_cast<uint32_t>(w.CharacterIdCounter() - 1));  // stands for a placement of id 12
        w.EndTag();
        w.WriteShowFrame();
    }
    return true;
}

TEST(NestedSprite, DefinitionsComeFirstAndTheSpriteTakesTheNextId) {
    SwfWriter w;
    Open(w);
    // From 10, the definitions take 11, 12 and 13. The control pass counts from 10 again, so its
    // counter less 1 is 12, and the sprite gets 14.
    w.SetCharacterIdCounter(10);
    const auto id = WriteNestedSprite(w, 1, ThreeCharacters);
    ASSERT_TRUE(id);
    EXPECT_EQ(*id, 14);
    EXPECT_EQ(w.CharacterIdCounter(), 14);
    w.WriteShowFrame();
    const test::ReadSwf swf = Read(w);
    ASSERT_EQ(swf.tags.size(), 6u);  // three definitions, the sprite, ShowFrame, End
    for (int k = 0; k < 3; ++k) EXPECT_EQ(swf.tags[static_cast<size_t>(k)].body[0], 11 + k);
    const test::ReadTag& sprite = swf.tags[3];
    EXPECT_EQ(sprite.code, TagCode::DefineSprite);
    EXPECT_EQ(sprite.body[0], 14);
    EXPECT_EQ(sprite.spriteFrameCount, 1);
    ASSERT_EQ(sprite.children.size(), 3u);
    // The control pass drew the same ids as the definitions.
    EXPECT_EQ(sprite.children[0].body, (Bytes{12, 0}));
    // The ShowFrame inside the sprite does not count as a frame of the movie.
    EXPECT_EQ(swf.frameCount, 1);
}

TEST(NestedSprite, AFailedPassGivesNoSprite) {
    for (bool failDefinitions : {true, false}) {
        SwfWriter w;
        Open(w);
        // Fails exactly one pass: with failDefinitions true the callback returns false for the
        // definitions and true for the controls, otherwise the reverse.
        const auto id =
            WriteNestedSprite(w, 1, [&](SwfWriterBase&, bool definePass) { return definePass != failDefinitions; });
        EXPECT_FALSE(id) << failDefinitions;
    }
}

TEST(TestMovie, TheCharacterStandsAtHalfTheSizeUnderTheNameTest) {
    SwfWriter w;
    Open(w);
    // 551 pixels are 11020 twips and half is 5510; halving in whole pixels would lose 10 twips.
    // 5510 needs 13 bits and a sign bit, hence the 14-bit fields.
    WriteTestShapeFrame(w, 5, 551, 300);
    const test::ReadSwf swf = Read(w);
    ASSERT_EQ(swf.tags.size(), 3u);
    EXPECT_EQ(swf.tags[0].code, TagCode::PlaceObject2);
    // HasName, HasMatrix, HasCharacter; depth 1; id 5; translation (5510, 3000) in 14-bit fields.
    EXPECT_EQ(swf.tags[0].body,
              (Bytes{0x26, 0x01, 0x00, 0x05, 0x00, 0x1C, 0xAC, 0x31, 0x77, 0x00, 't', 'e', 's', 't', 0x00}));
    EXPECT_EQ(swf.tags[1].code, TagCode::ShowFrame);
}

}  // namespace
}  // namespace glim::swf
