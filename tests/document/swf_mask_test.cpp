// Masks and groups in an exported document: the depth of every placement and the clip depth of
// every mask, for documents whose masks only the editor's commands made (the score window never
// marked which shapes they mask).

#include "doc_fixture.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <vector>

#include "support/mask_movies.h"
#include "support/swf/place_reader.h"
#include "support/swf/swf_reader.h"

namespace glim::test {
namespace {

using swf::TagCode;
using swf::test::ReadTag;

// A new character placed: its depth and clip depth (0: not a clip layer), and its character.
struct Placed {
    int depth = 0, clip = 0;
    uint16_t id = 0;
    bool operator==(const Placed& o) const { return depth == o.depth && clip == o.clip; }
};

void PrintTo(const Placed& p, std::ostream* os) { *os << "depth " << p.depth << " clip " << p.clip; }

std::vector<Placed> PlacementsOf(const std::vector<ReadTag>& tags) {
    std::vector<Placed> out;
    for (const ReadTag& t : tags) {
        swf::test::ReadPlace3 p;
        std::string error;
        if (t.code != TagCode::PlaceObject2) continue;
        EXPECT_TRUE(swf::test::ReadPlaceObject2(t.body, p, error)) << error;
        if (p.flags & 0x02) out.push_back({p.depth, p.clipDepth, p.characterId});
    }
    return out;
}

const ReadTag* SpriteOf(const std::vector<ReadTag>& tags, uint16_t id) {
    for (const ReadTag& t : tags)
        if (t.code == TagCode::DefineSprite && t.body.size() >= 2 && (t.body[0] | t.body[1] << 8) == id) return &t;
    return nullptr;
}

class MaskExport : public DocTest {
protected:
    swf::test::ReadSwf Export(CFunDoc& doc) {
        const std::string path = Path("masks.swf");
        EXPECT_TRUE(doc.ExportSwfMovie(path, true, true)) << (MessageTexts().empty() ? "" : MessageTexts().front());
        const std::string bytes = ReadBytes(path);
        swf::test::ReadSwf swf;
        std::string error;
        EXPECT_TRUE(swf::test::ReadSwfFile(std::vector<uint8_t>(bytes.begin(), bytes.end()), swf, error)) << error;
        return swf;
    }
};

// The shape under a mask is placed one depth up, inside the mask's clip depth, whether the
// document is the one the mask was made in or the same document opened from its file.
TEST_F(MaskExport, TheShapeUnderAMaskIsInsideItsClipDepthAlsoOnceOpenedFromTheFile) {
    auto made = NewDoc();
    MaskMovie(*made).BuildPlainMask();
    ASSERT_TRUE(made->OnSave(Path("mask.fun")));
    auto opened = NewDoc();
    ASSERT_TRUE(opened->OpenFunFile(Path("mask.fun")));
    for (CFunDoc* doc : {made.get(), opened.get()}) {
        SCOPED_TRACE(doc == made.get() ? "made" : "opened");
        doc->m_Settings.m_bCompress = false;
        // The square, then its mask below it, clipping up to it.
        EXPECT_EQ(PlacementsOf(Export(*doc).tags), (std::vector<Placed>{{2, 0}, {1, 2}}));
    }
}

// A group is written as its members and takes no depth of its own: the shapes above it follow
// its members directly, and a mask above a group reaches all of its members.
TEST_F(MaskExport, AGroupTakesNoDepthOfItsOwnSoAMaskAboveItReachesEveryMember) {
    struct Case {
        const char* name;
        std::function<void(MaskMovie&)> build;
        std::vector<Placed> placed;  // in the order of the frame's states, members bottom first
    };
    const Case cases[] = {
        {"a group between shapes",
         [](MaskMovie& m) {
             m.Rectangle("A", 0, 0, 10, 10, kMaskRed);
             ShapeByFrame* b = m.Rectangle("B", 20, 0, 10, 10, kMaskRed);
             ShapeByFrame* c = m.Rectangle("C", 40, 0, 10, 10, kMaskRed);
             m.Group({b, c});
             m.Rectangle("D", 60, 0, 10, 10, kMaskRed);
         },
         {{1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        // The mask of depth 2 goes below both members and clips up to the top one.
        {"a masked group", [](MaskMovie& m) { m.BuildMaskedGroup(); }, {{2, 0}, {3, 0}, {1, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        MaskMovie m(*doc);
        c.build(m);
        EXPECT_EQ(PlacementsOf(Export(*doc).tags), c.placed);
    }
}

// A group made a mask clips as one layer: a sprite that holds every member, so the shape below
// shows wherever any member covers it (two clip layers would show it only where both overlap).
TEST_F(MaskExport, AGroupMadeAMaskIsOneClipSpriteOfAllItsMembers) {
    auto doc = NewDoc();
    MaskMovie(*doc).BuildGroupMadeAMask();
    const swf::test::ReadSwf swf = Export(*doc);
    const std::vector<Placed> placed = PlacementsOf(swf.tags);
    ASSERT_EQ(placed, (std::vector<Placed>{{2, 0}, {1, 2}})) << "the band, then the group's one clip layer";
    const ReadTag* sprite = SpriteOf(swf.tags, placed[1].id);
    ASSERT_NE(sprite, nullptr) << "the clip layer is a sprite";
    EXPECT_EQ(sprite->spriteFrameCount, 1);
    const std::vector<Placed> members = PlacementsOf(sprite->children);
    ASSERT_EQ(members, (std::vector<Placed>{{1, 0}, {2, 0}})) << "both members, inside the sprite";
    for (const Placed& member : members) {
        const auto defined = std::find_if(swf.tags.begin(), swf.tags.end(), [&](const ReadTag& t) {
            return t.code == TagCode::DefineShape3 && t.body.size() >= 2 && (t.body[0] | t.body[1] << 8) == member.id;
        });
        EXPECT_NE(defined, swf.tags.end()) << "member shape " << member.id << " is defined";
    }
}

// In a movie clip the group's clip sprite is a definition like the members' shapes: written
// before the clip, under the ids that the clip's frames place it by.
TEST_F(MaskExport, AGroupMadeAMaskInAMovieClipIsDefinedBeforeTheClipThatPlacesIt) {
    auto doc = NewDoc();
    CFunMovie& main = *doc->GetMainMovie();
    auto* clip = AddClipTo(*doc, main, "mc");
    MaskMovie(*doc, clip->GetMovie()).BuildGroupMadeAMask();
    const PointI o = doc->GetStageOffset();
    PlaceClip(*doc, main, 0, clip, static_cast<float>(o.x), static_cast<float>(o.y));
    const swf::test::ReadSwf swf = Export(*doc);
    const auto clipTag = std::find_if(swf.tags.begin(), swf.tags.end(), [](const ReadTag& t) {
        const std::vector<Placed> in = PlacementsOf(t.children);
        return t.code == TagCode::DefineSprite &&
               std::any_of(in.begin(), in.end(), [](const Placed& p) { return p.clip; });
    });
    ASSERT_NE(clipTag, swf.tags.end()) << "the clip, which places the band and the group's clip layer";
    const std::vector<Placed> placed = PlacementsOf(clipTag->children);
    ASSERT_EQ(placed, (std::vector<Placed>{{2, 0}, {1, 2}}));
    const std::vector<ReadTag> before(swf.tags.begin(), clipTag);
    const ReadTag* sprite = SpriteOf(before, placed[1].id);
    ASSERT_NE(sprite, nullptr) << "the clip layer is defined before the clip";
    const std::vector<Placed> members = PlacementsOf(sprite->children);
    ASSERT_EQ(members.size(), 2u);
    for (const Placed& member : members)
        EXPECT_TRUE(std::any_of(before.begin(), before.end(),
                                [&](const ReadTag& t) {
                                    return t.code == TagCode::DefineShape3 && (t.body[0] | t.body[1] << 8) == member.id;
                                }))
            << "member shape " << member.id << " is defined before the clip";
    EXPECT_TRUE(std::any_of(before.begin(), before.end(), [&](const ReadTag& t) {
        return t.code == TagCode::DefineShape3 && (t.body[0] | t.body[1] << 8) == placed[0].id;
    })) << "the band";
}

// Members of a group made a mask given depths of their own mask in bands: the band just below the
// group is clipped by a sprite of both members, the ground below it by a sprite of the deeper
// member alone, each clip layer reaching its own band only, and the band lifted above the ground's
// layer into a depth the members leave free.
TEST_F(MaskExport, MembersGivenDepthsOfTheirOwnClipInBandsOfTheMembersThatReachThem) {
    const struct { int left, right; } rows[] = {{2, 1}, {1, 2}};
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << "left " << r.left << ", right " << r.right);
        auto doc = NewDoc();
        MaskMovie(*doc).BuildGroupMaskOfOwnDepths(r.left, r.right);
        const swf::test::ReadSwf swf = Export(*doc);
        const std::vector<Placed> placed = PlacementsOf(swf.tags);
        ASSERT_EQ(placed, (std::vector<Placed>{{2, 0}, {4, 0}, {3, 4}, {1, 2}}))
            << "the ground, the band, the band's clip layer, the ground's clip layer";
        const size_t members[] = {2, 1};  // in the band's layer, in the ground's
        for (size_t k = 0; k < 2; ++k) {
            const ReadTag* sprite = SpriteOf(swf.tags, placed[2 + k].id);
            ASSERT_NE(sprite, nullptr) << k;
            EXPECT_EQ(PlacementsOf(sprite->children).size(), members[k]) << k;
        }
    }
}

}  // namespace
}  // namespace glim::test
