/*
 * Runs writer calls inside a frame, reads the tags back and compares them with hand-laid bytes.
 * The button tests go through ButtonTags and expect a single tag. WriteDefineButton2 leaves its
 * tag open, so the condition record has to follow it before EndTag closes the body. The sprite
 * test keeps its own writer because it asks for the frame count afterwards.
 */
#include "formats/swf/button.h"

#include <gtest/gtest.h>

#include <functional>

#include "formats/swf/swf_writer.h"
#include "frame_tags.h"

namespace glim::swf {
namespace {

using Bytes = std::vector<uint8_t>;

// The ShowFrame that follows the callback is not in the result, so callers can count exactly the
// tags they wrote.
std::vector<test::ReadTag> ButtonTags(const std::function<void(SwfWriterBase&)>& write) {
    return test::FrameTags(8, write);
}

TEST(Button, UpRecordFlagsFollowTheStatesPresent) {
    struct Case {
        bool over, down, hit;
        uint8_t flags;
    };
    // Each state with its own character clears its bit from 0x0F: over 0x02, down 0x04, hit 0x08.
    // Over and hit together leave 0x05; the up bit 0x01 stays in every case.
    const Case cases[] = {
        {false, false, false, 0x0F}, {true, false, false, 0x0D}, {false, true, false, 0x0B}, {true, true, false, 0x09},
        {false, false, true, 0x07},  {true, false, true, 0x05},  {false, true, true, 0x03},  {true, true, true, 0x01},
    };
    for (const Case& c : cases) EXPECT_EQ(ButtonUpFlags(c.over, c.down, c.hit), c.flags) << c.over << c.down << c.hit;
}

TEST(Button, DefineButton2Bytes) {
    struct Case {
        const char* name;
        ButtonCharacters button;
        Bytes body;  // after the action offset's end, the condition record included
    };
    ButtonCharacters upOnly;
    upOnly.buttonId = 5;
    upOnly.up = 3;
    ButtonCharacters upHit = upOnly;
    upHit.hit = 4;
    upHit.hitX = Twips::FromWholePixels(2);
    upHit.hitY = Twips::FromWholePixels(1);
    // Copied from upOnly, so hit stays unset and the up record keeps standing in for it (0x09).
    // Depth 2 appears in all three records.
    ButtonCharacters upOverDown = upOnly;
    upOverDown.over = 6;
    upOverDown.down = 7;
    upOverDown.depth = 2;
    upOverDown.downMatrix.a = Fixed16::FromRaw(0x8000);
    upOverDown.downMatrix.d = Fixed16::FromRaw(0x8000);
    // The offset in bytes 3 and 4 counts from its own first byte to the condition record: 2 for
    // itself, the records, 1 for the end flag. Up, over and down give 2 + 8 + 8 + 12 + 1 = 31, or
    // 0x1F.
    const Case cases[] = {
        // One record flagged for every state (the identity matrix takes two bytes); the offset
        // reaches past the end flag: 3 + 8.
        {"up only",
         upOnly,
         {0x05, 0x00, 0x00, 0x0B, 0x00, 0x0F, 0x03, 0x00, 0x01, 0x00, 0x02, 0x00, 0x04, 0x00, 0x00, 0x00, 0x08, 0x00,
          0x00}},
        // The hit record carries its translation: 40 and 20 twips in 7-bit fields.
        {"up and hit", upHit, {0x05, 0x00, 0x00, 0x14, 0x00, 0x07, 0x03, 0x00, 0x01, 0x00, 0x02, 0x00, 0x04, 0x08,
                               0x04, 0x00, 0x01, 0x00, 0x0E, 0xA0, 0xA0, 0x04, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00}},
        // The down record scales by half: HasScale, 17-bit fields of 0x8000.
        {"up, over and down",
         upOverDown,
         {0x05, 0x00, 0x00, 0x1F, 0x00, 0x09, 0x03, 0x00, 0x02, 0x00, 0x02, 0x00, 0x04,  // up
          0x02, 0x06, 0x00, 0x02, 0x00, 0x02, 0x00, 0x04,                                // over
          0x04, 0x07, 0x00, 0x02, 0x00, 0xC5, 0x00, 0x00, 0x80, 0x00, 0x04, 0x04,        // down
          0x00, 0x00, 0x00, 0x08, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        auto tags = ButtonTags([&](SwfWriterBase& w) {
            WriteDefineButton2(w, c.button);
            WriteEmptyButtonCondition(w, kButtonReleaseCondition);
            w.EndTag();
        });
        ASSERT_EQ(tags.size(), 1u) << c.name;
        EXPECT_EQ(tags[0].code, TagCode::DefineButton2) << c.name;
        EXPECT_EQ(tags[0].body, c.body) << c.name;
    }
}

TEST(Button, RecordColourTransform) {
    struct Case {
        const char* name;
        std::optional<ColorTransform::Terms> add;
        Bytes bytes;
    };
    // In the last case 0xA5 0xFE begins with the bits 1, 0, 1001, 011111111: add terms, no
    // multiply terms, width 9, red 255. The fields are signed, so 255 needs the ninth bit; 6 + 4 ×
    // 9 = 42 bits fill six bytes.
    const Case cases[] = {
        {"none", std::nullopt, {0x0F, 0x03, 0x00, 0x02, 0x00, 0x02, 0x00, 0x04}},
        {"zero adds are the empty transform",
         ColorTransform::Terms{},
         {0x0F, 0x03, 0x00, 0x02, 0x00, 0x02, 0x00, 0x04}},
        // HasAddTerms, 9-bit fields: red 255, then green, blue and alpha 0.
        {"red 255",
         ColorTransform::Terms{255, 0, 0, 0},
         {0x0F, 0x03, 0x00, 0x02, 0x00, 0x02, 0x00, 0xA5, 0xFE, 0x00, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases) {
        auto tags = ButtonTags([&](SwfWriterBase& w) {
            w.BeginTag(TagCode::DoAction);  // any tag to carry the record
            WriteButtonRecord(w, ButtonRecord{0x0F, 3, 2, Matrix{}, c.add});
            w.EndTag();
        });
        ASSERT_EQ(tags.size(), 1u) << c.name;
        EXPECT_EQ(tags[0].body, c.bytes) << c.name;
    }
}

TEST(Sprite, FramesInsideASpriteAreTheSpritesOwn) {
    SwfWriter w;
    auto tags = test::FrameTags(w, 8, [](SwfWriterBase& out) {
        BeginDefineSprite(out, 7, 2);
        out.WriteShowFrame();
        out.WriteShowFrame();
        EndDefineSprite(out);
        out.WriteShowFrame();
    });
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0].code, TagCode::DefineSprite);
    EXPECT_EQ(tags[0].spriteFrameCount, 2);
    ASSERT_EQ(tags[0].children.size(), 3u);
    EXPECT_EQ(tags[0].children[0].code, TagCode::ShowFrame);
    EXPECT_EQ(tags[0].children[2].code, TagCode::End);
    // Id 7, frame count 2, two ShowFrame headers (code 1 << 6 is 0x40), then the End tag that
    // EndDefineSprite adds.
    EXPECT_EQ(tags[0].body, (Bytes{0x07, 0x00, 0x02, 0x00, 0x40, 0x00, 0x40, 0x00, 0x00, 0x00}));
    // The sprite's frames are not the movie's: one here, one after ButtonTags' write.
    EXPECT_EQ(w.FramesWritten(), 2);
}

}  // namespace
}  // namespace glim::swf
