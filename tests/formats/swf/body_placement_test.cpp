/*
 * Checks the placement tags written for an object, its shadow and its scroll bar by reading them
 * back and comparing flags, depths or whole bodies with values worked out by hand. Most tests take
 * one common set of placement values, run a writer on it through a frame helper and reduce the
 * tags read back to a short summary. The depths tie the three together: from the object's 10, the
 * shadow goes one below and the scroll bar one above. The remaining tests cover plain functions
 * for mask depths, the size estimate of a morph and script clip names.
 */
#include <gtest/gtest.h>

#include <functional>

#include "formats/swf/body_placement.h"
#include "formats/swf/swf_writer.h"
#include "frame_tags.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

std::vector<test::ReadTag> Tags(const std::function<void(SwfWriterBase&)>& write) { return test::FrameTags(8, write); }

// Flag byte and depth of each placement tag.
struct Placed {
    TagCode code;
    uint8_t flags;
    uint16_t depth;
    bool operator==(const Placed&) const = default;
};
std::vector<Placed> Summary(const std::vector<test::ReadTag>& tags) {
    std::vector<Placed> out;
    for (const auto& t : tags) {
        // PlaceObject3 has a second flag byte, which pushes the depth from offset 1 to 2. The
        // summary leaves that byte out, so a test that cares about it has to compare the body.
        size_t d = t.code == TagCode::PlaceObject3 ? 2 : 1;
        out.push_back(Placed{t.code, t.body[0], static_cast<uint16_t>(t.body[d] | (t.body[d + 1] << 8))});
    }
    return out;
}

PlacementValues Values() {
    PlacementValues v;
    v.id = 5;
    v.name = "clip";
    v.depth = 10;
    v.ratio = 100;
    // Scale is 16.16 fixed point, so this is 2.0; a value other than 1 makes sure that a matrix
    // with scale has something to write.
    v.matrix.a = Fixed16::FromRaw(2 * 65536);
    v.matrix.tx = Twips(40);
    v.A = -20;
    return v;
}

TEST(BodyPlacement, DepthsOfMasksAndMaskedShapes) {
    struct Case {
        int E, b;
        bool mask, masked;
        int md;
        int depth, clip;
    };
    // In the rows with a mask, depth plus clip comes to E + b + 1: 8 + 3 = 11, 2 + 2 = 4 and 6 - 1
    // = 5. The rows without one have clip 0 and depth E + 2, whatever b is.
    for (auto c :
         {Case{10, 0, true, false, 3, 8, 3}, Case{9, 0, false, true, -1, 11, 0}, Case{2, 1, true, false, 5, 2, 2},
          Case{4, 0, true, false, -1, 6, -1}, Case{7, 1, false, false, -1, 9, 0}}) {
        auto d = ComputeObjectDepth(c.E, c.b, c.mask, c.masked, c.md);
        EXPECT_EQ(d.depth, c.depth) << c.E << " " << c.md;
        EXPECT_EQ(d.clip, c.clip) << c.E << " " << c.md;
    }
}

TEST(BodyPlacement, TagOfEachModeWithShadowAndScrollBar) {
    using enum TagCode;
    using M = PlaceMode;
    // An empty list means that no tag may be written. The shadow repeats the object's flags one
    // depth lower, except in the modes that give a name, where it writes nothing. The scroll bar
    // always gets a name when newly placed (0x26) and takes no colour there, and Replace leaves it
    // alone.
    struct Case {
        M mode;
        std::vector<Placed> object, shadow, scrollBar;
    };
    // Flags: 0x01 move, 0x02 character, 0x04 matrix, 0x08 colour, 0x10 ratio, 0x20 name.
    std::vector<Case> cases = {
        {M::Nothing, {}, {}, {}},
        {M::NewWithMatrix, {{PlaceObject2, 0x06, 10}}, {{PlaceObject2, 0x06, 9}}, {{PlaceObject2, 0x26, 11}}},
        {M::Replace, {{PlaceObject2, 0x03, 10}}, {{PlaceObject2, 0x03, 9}}, {}},
        {M::MoveRatio, {{PlaceObject2, 0x11, 10}}, {{PlaceObject2, 0x11, 9}}, {{PlaceObject2, 0x11, 11}}},
        {M::ReplaceRatio0, {{PlaceObject2, 0x13, 10}}, {{PlaceObject2, 0x13, 9}}, {}},
        {M::NewTranslateColor, {{PlaceObject2, 0x0E, 10}}, {{PlaceObject2, 0x0E, 9}}, {{PlaceObject2, 0x26, 11}}},
        {M::MoveColor, {{PlaceObject2, 0x09, 10}}, {{PlaceObject2, 0x09, 9}}, {{PlaceObject2, 0x09, 11}}},
        {M::MoveMatrixColor, {{PlaceObject2, 0x0D, 10}}, {{PlaceObject2, 0x0D, 9}}, {{PlaceObject2, 0x05, 11}}},
        {M::Keep, {}, {}, {}},
        {M::MoveMatrix, {{PlaceObject2, 0x05, 10}}, {{PlaceObject2, 0x05, 9}}, {{PlaceObject2, 0x05, 11}}},
        {M::NewMatrixColor, {{PlaceObject2, 0x0E, 10}}, {{PlaceObject2, 0x0E, 9}}, {{PlaceObject2, 0x26, 11}}},
        {M::NewMatrixColorName, {{PlaceObject2, 0x2E, 10}}, {}, {{PlaceObject2, 0x26, 11}}},
        {M::NewTranslateColorName, {{PlaceObject2, 0x2E, 10}}, {}, {{PlaceObject2, 0x26, 11}}},
        {M::NewMatrixName, {{PlaceObject2, 0x26, 10}}, {}, {{PlaceObject2, 0x26, 11}}},
        {M::MoveEffectsOnly, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Each mode starts from fresh values, so the rows do not depend on their order.
        PlacementValues v = Values();
        EXPECT_EQ(Summary(Tags([&](auto& w) { WriteObjectPlacement(w, c.mode, v); })), c.object);
        EXPECT_EQ(Summary(Tags([&](auto& w) { WriteShadowPlacement(w, c.mode, v, 4, Twips(140), Twips(100)); })),
                  c.shadow);
        EXPECT_EQ(Summary(Tags([&](auto& w) { WriteScrollBarPlacement(w, c.mode, v, 6, Twips(0), Twips(0)); })),
                  c.scrollBar);
    }
}

TEST(BodyPlacement, DetailsOfShadowScrollBarAndUnchangedMoves) {
    using enum TagCode;
    PlacementValues v = Values();
    // The shadow keeps the object's matrix but takes its own translation and no colour.
    auto shadow =
        Tags([&](auto& w) { WriteShadowPlacement(w, PlaceMode::NewTranslateColor, v, 4, Twips(140), Twips(0)); });
    ASSERT_EQ(shadow.size(), 1u);
    // flags, depth 9, id 4, translate-only matrix (25 bits), colour adds all 0 in 1 bit each (10 bits)
    EXPECT_EQ(shadow[0].body, (std::vector<uint8_t>{0x0E, 9, 0, 4, 0, 0x12, 0x8C, 0x00, 0x00, 0x84, 0x00}));

    auto bar = Tags([&](auto& w) { WriteScrollBarPlacement(w, PlaceMode::NewWithMatrix, v, 6, Twips(0), Twips(0)); });
    ASSERT_EQ(bar.size(), 1u);
    std::string body(bar[0].body.begin(), bar[0].body.end());
    // The explicit length of 9 keeps the terminating zero in the search, so the name must end
    // right after "clipsbar".
    EXPECT_NE(body.find(std::string("clipsbar\0", 9)), std::string::npos);

    // Moves whose values all equal the last placement are left out.
    v.colourUnchanged = v.translationUnchanged = v.scaleUnchanged = v.skewUnchanged = true;
    EXPECT_TRUE(Tags([&](auto& w) { WriteObjectPlacement(w, PlaceMode::MoveMatrixColorAlways, v); }).empty());
    // One changed part is enough to bring the matrix back, while the colour stays out: 0x05 is
    // move and matrix without 0x08.
    v.translationUnchanged = false;
    auto moved = Tags([&](auto& w) { WriteObjectPlacement(w, PlaceMode::MoveMatrixColorAlways, v); });
    EXPECT_EQ(Summary(moved), (std::vector<Placed>{{PlaceObject2, 0x05, 10}}))
        << "unchanged colour goes without a transform";
}

TEST(BodyPlacement, AMaskMovedByRatioLeavesItsClipDepthAsPlaced) {
    PlacementValues v = Values();
    v.clip = 3;
    auto tags = Tags([&](auto& w) {
        WriteObjectPlacement(w, PlaceMode::ReplaceRatio0, v);
        WriteObjectPlacement(w, PlaceMode::MoveRatio, v);
        WriteShadowPlacement(w, PlaceMode::MoveRatio, v, 4, Twips(0), Twips(0));
        WriteScrollBarPlacement(w, PlaceMode::MoveRatio, v, 6, Twips(0), Twips(0));
    });
    // Placed with its character, ratio 0 and clip depth 13; then moved on by ratio alone
    // (flags move and ratio, depth, ratio 100): a move keeps what the placement set.
    ASSERT_EQ(tags.size(), 4u);
    // 0x53 is move, character, ratio and clip depth (0x40). The clip depth is written as an
    // absolute depth, 10 + 3 = 13, and the ratio is 0 although the values say 100.
    EXPECT_EQ(tags[0].body, (std::vector<uint8_t>{0x53, 10, 0, 5, 0, 0, 0, 13, 0}));
    EXPECT_EQ(tags[1].body, (std::vector<uint8_t>{0x11, 10, 0, 100, 0}));
    EXPECT_EQ(tags[2].body, (std::vector<uint8_t>{0x11, 9, 0, 100, 0}));
    EXPECT_EQ(tags[3].body, (std::vector<uint8_t>{0x11, 11, 0, 100, 0}));
}

TEST(BodyPlacement, ShapesWithEffectsUsePlaceObject3InEveryMode) {
    using enum TagCode;
    PlacementValues v = Values();
    PlaceObject3Extras extras;
    extras.blendMode = 3;
    auto tags = Tags([&](auto& w) {
        WriteObjectPlacement(w, PlaceMode::NewMatrixName, v, extras);
        WriteObjectPlacement(w, PlaceMode::MoveEffectsOnly, v, extras);
        WriteObjectPlacement(w, PlaceMode::MoveEffectsOnly, v);  // nothing without extras
    });
    // Three calls give two tags. The named placement keeps the flags it has in PlaceObject2 form,
    // and only the tag type changes.
    EXPECT_EQ(Summary(tags), (std::vector<Placed>{{PlaceObject3, 0x26, 10}, {PlaceObject3, 0x01, 10}}));
    // The second flag byte, 0x02, announces the blend mode, which follows the depth as the last
    // byte.
    EXPECT_EQ(tags[1].body, (std::vector<uint8_t>{0x01, 0x02, 10, 0, 3}));
}

TEST(BodyPlacement, MorphEstimateAndMotionScriptNames) {
    // The first argument counts 16 bytes each and every in-between frame 5, plus 57, against 54
    // for each of the frames + 1 shapes: 16 + 0 + 57 = 73 is more than 54.
    EXPECT_FALSE(MorphIsSmaller(1, false, 0)) << "with no in-between frames the morph never pays";
    EXPECT_FALSE(MorphIsSmaller(40, false, 0));
    EXPECT_TRUE(MorphIsSmaller(10, false, 10));  // 160 + 50 + 57 = 267 < 11 * 54
    EXPECT_FALSE(MorphIsSmaller(10, false, 1));  // 160 + 5 + 57 = 222 > 2 * 54
    EXPECT_FALSE(MorphIsSmaller(10, false, 2));  // 160 + 10 + 57 = 227 > 3 * 54
    EXPECT_TRUE(MorphIsSmaller(10, true, 2));    // without an outline: 80 + 10 + 57 = 147 < 162
}

TEST(BodyPlacement, MotionScriptClipNames) {
    // Characters that a name cannot hold are dropped first. If the rest is empty or starts with a
    // digit, or the last argument is true, the name becomes "mscrpt_" and the number. Bytes
    // outside ASCII are kept as they are.
    EXPECT_EQ(MotionScriptClipName("my clip.1", 4, false), "myclip1");
    EXPECT_EQ(MotionScriptClipName("1clip", 4, false), "mscrpt_4");
    EXPECT_EQ(MotionScriptClipName("clip", 4, true), "mscrpt_4");
    EXPECT_EQ(MotionScriptClipName("- /", 2, false), "mscrpt_2");
    EXPECT_EQ(MotionScriptClipName("\xC3\xA9t\xC3\xA9", 2, false), "\xC3\xA9t\xC3\xA9");
}

}  // namespace
}  // namespace glim::swf
