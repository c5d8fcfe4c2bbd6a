/*
 * Writes placements and removals through the SWF writer, reads the tags back and compares their
 * codes and raw bodies. PlacementTags() carries a write callback through one movie frame, and the
 * reader returns the tags in file order, with a sprite's own tags as its children. The remaining
 * tests look at state that lasts longer than one tag: the clip event flags gathered during a
 * placement, and the character id counter.
 */
#include <gtest/gtest.h>

#include <functional>

#include "formats/swf/placement.h"
#include "formats/swf/swf_writer.h"
#include "frame_tags.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

using Bytes = std::vector<uint8_t>;

// Writes one movie frame with the given tags and returns them as read back.
std::vector<test::ReadTag> PlacementTags(int version, const std::function<void(SwfWriterBase&)>& write) {
    return test::FrameTags(version, write);
}

// A clip-action record stand-in: one byte, with event flag 1.
void OneRecord(SwfWriterBase& w) {
    // The flag goes into the union that stands before the records, which is why a version 6 body
    // shows 1, 0, 0, 0 ahead of 0xAA.
    w.AddClipEventFlags(0x1);
    w.WriteU8(0xAA);
}

TEST(Placement, TagBodies) {
    struct Case {
        const char* name;
        int version;
        std::function<void(SwfWriterBase&)> write;
        TagCode code;
        // The tag's content without its header; 16-bit values have their low byte first.
        Bytes body;
    };
    PlaceObject named;
    named.depth = 4;
    named.characterId = 1;
    named.matrix = Matrix{};
    named.name = "a";
    named.clipActions = OneRecord;
    PlaceObject extras;
    extras.depth = 2;
    extras.characterId = 9;
    extras.blendMode = 3;
    extras.cacheAsBitmap = true;
    // The count is given apart from the callback and is written as it stands: the body has 2, then
    // 0xF1 and 0xF2.
    extras.filters = FilterList{2, [](SwfWriterBase& w) {
                                    w.WriteU8(0xF1);
                                    w.WriteU8(0xF2);
                                }};
    PlaceObject plain3;
    plain3.depth = 2;
    plain3.characterId = 9;

    using enum TagCode;
    // The first body byte is a set of flags: 1 move, 2 character, 4 matrix, 8 colour, 0x10 ratio,
    // 0x20 name, 0x40 clip depth, 0x80 clip actions. A mask's clip depth is counted from its own
    // depth, so depth 3 with 2 gives 5, and the ratio move with character 0 writes none.
    // ColorTransform::Add takes alpha first, though alpha is stored last. Event flags and the end
    // marker take four bytes in version 6 and two in version 5.
    std::vector<Case> cases = {
        {"character", 6, [](auto& w) { WritePlaceObject2Character(w, 5, 3, 0); }, PlaceObject2, {0x03, 3, 0, 5, 0}},
        {"character as mask",
         6,
         [](auto& w) { WritePlaceObject2Character(w, 5, 3, 2); },
         PlaceObject2,
         {0x43, 3, 0, 5, 0, 5, 0}},
        {"ratio move",
         6,
         [](auto& w) { WritePlaceObject2Ratio(w, 0, 7, 32768, 2); },
         PlaceObject2,
         {0x11, 7, 0, 0x00, 0x80}},
        {"ratio with character",
         6,
         [](auto& w) { WritePlaceObject2Ratio(w, 4, 7, 100, 1); },
         PlaceObject2,
         {0x53, 7, 0, 4, 0, 100, 0, 8, 0}},
        {"translate",
         6,
         [](auto& w) { WritePlaceObject2Matrix(w, 2, 1, Matrix::Translate(Twips(20), Twips(40)), 0); },
         PlaceObject2,
         {0x06, 1, 0, 2, 0, 0x0E, 0x51, 0x40}},
        {"move matrix",
         6,
         [](auto& w) { WritePlaceObject2MoveMatrix(w, 1, Matrix{}); },
         PlaceObject2,
         {0x05, 1, 0, 0x02, 0x00}},
        {"move color",
         6,
         [](auto& w) { WritePlaceObject2MoveColor(w, 2, ColorTransform::Add(-128, 0, 0, 0)); },
         PlaceObject2,
         {0x09, 2, 0, 0xA0, 0x00, 0x00, 0x02, 0x00}},
        {"named with clip actions v6",
         6,
         [&](auto& w) { WritePlaceObject2(w, named); },
         PlaceObject2,
         {0xA6, 4, 0, 1, 0, 0x02, 0x00, 'a', 0, 0, 0, 1, 0, 0, 0, 0xAA, 0, 0, 0, 0}},
        {"named with clip actions v5",
         5,
         [&](auto& w) { WritePlaceObject2(w, named); },
         PlaceObject2,
         {0xA6, 4, 0, 1, 0, 0x02, 0x00, 'a', 0, 0, 0, 1, 0, 0xAA, 0, 0}},
        {"place3 without extras",
         8,
         [&](auto& w) { WritePlaceObject3(w, plain3); },
         PlaceObject3,
         {0x02, 0x00, 2, 0, 9, 0}},
        {"place3 with filters, blend, cache",
         8,
         [&](auto& w) { WritePlaceObject3(w, extras); },
         PlaceObject3,
         {0x02, 0x07, 2, 0, 9, 0, 2, 0xF1, 0xF2, 3, 1}},
        {"remove", 6, [](auto& w) { WriteRemoveObject2(w, 9); }, RemoveObject2, {9, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto tags = PlacementTags(c.version, c.write);
        ASSERT_EQ(tags.size(), 1u);
        EXPECT_EQ(tags[0].code, c.code);
        EXPECT_EQ(tags[0].body, c.body);
    }
}

TEST(Placement, ClipEventUnionCoversOnlyItsOwnPlacement) {
    PlaceObject first;
    first.depth = 1;
    first.clipActions = [](SwfWriterBase& w) { w.AddClipEventFlags(0x4); };
    // The copy differs in depth and clip actions alone. Had the first placement's flag 0x4 been
    // kept, the byte checked below would be 0x5.
    PlaceObject second = first;
    second.depth = 2;
    second.clipActions = OneRecord;
    auto tags = PlacementTags(6, [&](auto& w) {
        WritePlaceObject2(w, first);
        WritePlaceObject2(w, second);
    });
    ASSERT_EQ(tags.size(), 2u);
    // flags, depth, reserved, then AllEventFlags
    EXPECT_EQ(tags[1].body[5], 0x1);
}

TEST(Placement, FrameSequenceSprite) {
    using enum TagCode;
    uint16_t spriteId = 0;
    auto tags = PlacementTags(6, [&](auto& w) {
        // Uses up ids 1 to 3, so the sprite gets 4.
        for (int i = 0; i < 3; ++i) w.NextCharacterId();
        spriteId = WriteFrameSequenceSprite(w, 1, 3, false);
    });
    EXPECT_EQ(spriteId, 4);
    ASSERT_EQ(tags.size(), 1u);
    ASSERT_EQ(tags[0].code, TagCode::DefineSprite);
    EXPECT_EQ(tags[0].spriteFrameCount, 3);
    std::vector<TagCode> codes;
    for (const auto& t : tags[0].children) codes.push_back(t.code);
    EXPECT_EQ(codes, (std::vector{PlaceObject2, ShowFrame, RemoveObject2, PlaceObject2, ShowFrame, RemoveObject2,
                                  DoAction, PlaceObject2, ShowFrame, End}));
    // Child 7 is the third frame's placement: character 3 at depth 3 with an identity matrix and
    // no move flag, since the object before it has been removed.
    EXPECT_EQ(tags[0].children[7].body, (Bytes{0x06, 3, 0, 3, 0, 0x02, 0x00}));
}

}  // namespace
}  // namespace glim::swf
