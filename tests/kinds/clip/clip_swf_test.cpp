// Movie clips and buttons in the SWF body: one character per nested movie (per button shape),
// written before the frames that place it, and placed by every instance.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "clip_fixture.h"
#include "export/swf/body_export.h"
#include "export/swf/media_export.h"
#include "export/swf/nested_movies.h"
#include "formats/swf/swf_writer.h"
#include "kinds/clip/button_swf.h"
#include "kinds/embedded/embedded.h"
#include "kinds/embedded/embedded_kind.h"
#include "kinds/media/media_sound.h"
#include "support/swf/place_reader.h"
#include "support/swf/shape_reader.h"
#include "support/swf/swf_reader.h"

namespace glim {
namespace {

using swf::TagCode;
using swf::test::ReadTag;
using test::ClipDoc;

// Exports documents with clips, buttons and embedded movies to SWF bytes, parses those bytes again
// and checks the tags found. ExportBody does the round trip and returns a ClipSwf, whose ok flag
// is asserted before the tags are read. The small readers below pick ids, depths, flags and button
// records out of raw tag bodies, so the checks rest on the file layout and not on the exporter's
// own structures. The tests then compare the order of tags, the ids that link definitions to
// placements, and the contents of a few records.
struct ClipSwf {
    swf::test::ReadSwf file;
    bool ok = false;
};

// The main movie's body (clips written at the first frame that places one), read back.
ClipSwf ExportBody(ClipDoc& doc, swf::MediaExport* media = nullptr) {
    swf::SwfWriter w;
    w.SetCompress(false);
    w.Open(8);
    w.WriteHeader(400, 300, swf::Fixed8::FromWhole(12));
    // The options hold plain pointers to this object and to the media export, so both have to live
    // until ExportSwfBody returns. Button support is added before the export starts.
    swf::NestedMovieExport nested(doc.Kinds());
    AddButtonSwf(nested);
    swf::BodyExportOptions options;
    options.nestedMovies = &nested;
    options.media = media;
    ClipSwf out;
    const bool body = swf::ExportSwfBody(w, doc.M(), options, doc.Kinds());
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one. A failure is recorded here and passed on through ok.
    EXPECT_TRUE(body) << w.FailureMessage();
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    std::string error;
    // The order matters: the bytes are dereferenced only when the body was exported and the writer
    // delivered them.
    out.ok = body && bytes && swf::test::ReadSwfFile(*bytes, out.file, error);
    EXPECT_TRUE(out.ok) << error;
    return out;
}

// SWF stores its 16-bit numbers low byte first, so the bytes 34 12 read as 0x1234. The checked
// at() throws on a short body, which fails the test instead of reading past the end.
uint16_t U16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint16_t>(b.at(at) | b.at(at + 1) << 8); }

// The character id a definition tag defines.
uint16_t DefinedId(const ReadTag& t) { return U16(t.body, 0); }

// A PlaceObject2: its flags, depth and character (0 when it names none).
struct Place {
    uint8_t flags = 0;
    uint16_t depth = 0, id = 0;
};
// Byte 0 holds the flags and bytes 1 and 2 the depth. The character id follows at byte 3 only when
// flag 0x02 is set; a placement that just moves an instance leaves id at 0.
Place PlaceOf(const ReadTag& t) {
    Place p;
    p.flags = t.body.at(0);
    p.depth = U16(t.body, 1);
    if (p.flags & 0x02) p.id = U16(t.body, 3);
    return p;
}

// Reads past a MATRIX.
void SkipMatrix(swf::test::BitReader& r) {
    uint32_t has = 0, bits = 0;
    int32_t v = 0;
    // Scale and rotation are each optional: one bit says whether the part is there, five bits give
    // the width, and two signed values of that width follow.
    for (int part = 0; part < 2; ++part) {  // scale, then rotate
        r.ReadUB(1, has);
        // The commas keep the reads in order, so the width is known before the two values that use
        // it are read.
        if (has) r.ReadUB(5, bits), r.ReadSB(static_cast<int>(bits), v), r.ReadSB(static_cast<int>(bits), v);
    }
    // The translation has no presence bit and is always read.
    r.ReadUB(5, bits), r.ReadSB(static_cast<int>(bits), v), r.ReadSB(static_cast<int>(bits), v);
    // The record after a matrix starts on a whole byte, so the unused bits are dropped here.
    r.Align();
}

// Lists one level of tags. What a sprite contains is in its children and has to be asked for
// separately, which lets a test tell inside from outside.
std::vector<TagCode> Codes(const std::vector<ReadTag>& tags) {
    std::vector<TagCode> out;
    for (const auto& t : tags) out.push_back(t.code);
    return out;
}

// The pointers refer into the given vector, so the parsed file must outlive the result. File order
// is kept, and several tests use the index as the order of writing.
std::vector<const ReadTag*> TagsOf(const std::vector<ReadTag>& tags, TagCode code) {
    std::vector<const ReadTag*> out;
    for (const auto& t : tags)
        if (t.code == code) out.push_back(&t);
    return out;
}

// A clip whose movie shows a red square, then a green one.
CShapeSprite* TwoFrameClip(ClipDoc& doc, CFunMovie& in, const std::string& name) {
    CShapeSprite* clip = doc.AddClip(in, name);
    CFunMovie& m = *clip->GetMovie();
    // The tween count is the number of extra frames a key frame spans. Zero on both key frames
    // makes the clip exactly two frames long.
    m.GetKeyFrame(0)->m_nTweens = 0;
    test::AddClipFrame(m, 0);
    doc.AddSquare(m, 0, 0, 0, 10, MakeRgb(255, 0, 0));
    doc.AddSquare(m, 1, 0, 0, 10, MakeRgb(0, 255, 0));
    return clip;
}

TEST(ClipExport, OneSpriteServesEveryInstanceOfItsMovie) {
    ClipDoc doc;
    test::AddClipFrame(doc.M(), 0);
    test::AddClipFrame(doc.M(), 0);
    CShapeSprite* a = TwoFrameClip(doc, doc.M(), "mc1");
    auto clone = a->CloneWithName("mc2");
    // The raw pointer is taken before the clone is moved into the movie, since it is needed for
    // the placement afterwards.
    auto* b = static_cast<CShapeSprite*>(clone.get());
    // The clone gets the next free level, the current length of the shape list, and so has to be
    // given it before it is added.
    b->m_nLevel = doc.M().GetShapeParentCount();
    doc.M().AddShapeParent(std::move(clone));
    doc.Place(doc.M(), 0, a, 30, 20);
    doc.Place(doc.M(), 0, b, 60, 20);
    // The first clip stays at the same position in the second frame while mc2 is absent, so that
    // frame should write one removal and no placement.
    doc.Place(doc.M(), 1, a, 30, 20);

    const ClipSwf swf = ExportBody(doc);
    ASSERT_TRUE(swf.ok);
    const auto& tags = swf.file.tags;
    const auto sprites = TagsOf(tags, TagCode::DefineSprite);
    ASSERT_EQ(sprites.size(), 1u) << "one sprite for the movie both clips share";
    const ReadTag& sprite = *sprites[0];
    // The frame count in the sprite's header and the number of ShowFrame tags inside it are
    // checked apart, since they are written separately and must agree.
    EXPECT_EQ(sprite.spriteFrameCount, 2);
    EXPECT_EQ(swf::test::CountShowFrames(sprite.children), 2);
    // The sprite's own frames place the shapes defined just before it, outside it.
    const auto shapes = TagsOf(tags, TagCode::DefineShape3);
    ASSERT_EQ(shapes.size(), 2u);
    std::vector<uint16_t> inner;
    // Placements without a character id are moves and are left out, so the list holds the shapes
    // as they enter.
    for (const ReadTag* t : TagsOf(sprite.children, TagCode::PlaceObject2))
        if (PlaceOf(*t).id) inner.push_back(PlaceOf(*t).id);
    EXPECT_EQ(inner, (std::vector<uint16_t>{DefinedId(*shapes[0]), DefinedId(*shapes[1])}));
    EXPECT_EQ(DefinedId(sprite), DefinedId(*shapes[1]) + 1) << "the sprite takes the id after its characters";

    // Both instances place the sprite under their names; the one that stays is not placed again.
    const auto places = TagsOf(tags, TagCode::PlaceObject2);
    ASSERT_EQ(places.size(), 2u);
    for (const ReadTag* t : places) {
        EXPECT_EQ(PlaceOf(*t).id, DefinedId(sprite));
        // Flag 0x20 marks a placement that carries an instance name, and 0x01 one that changes
        // what already stands at the depth.
        EXPECT_TRUE(PlaceOf(*t).flags & 0x20) << "named";
        EXPECT_FALSE(PlaceOf(*t).flags & 0x01) << "placed anew";
    }
    EXPECT_EQ(Codes(tags).back(), TagCode::End);
    const auto removes = TagsOf(tags, TagCode::RemoveObject2);
    ASSERT_EQ(removes.size(), 1u) << "mc2 leaves";
    // The body of RemoveObject2 is just a depth. The second placement belongs to mc2, which was
    // placed second, so its depth is the one to be freed.
    EXPECT_EQ(U16(removes[0]->body, 0), PlaceOf(*places[1]).depth);
}

TEST(ClipExport, InnerClipIsWrittenBeforeTheClipThatPlacesIt) {
    ClipDoc doc;
    test::AddClipFrame(doc.M(), 0);
    CShapeSprite* outer = doc.AddClip(doc.M(), "outer");
    // The inner clip belongs to the outer clip's movie and not to the main one, so the exporter
    // has to go down a level to find it.
    CShapeSprite* inner = TwoFrameClip(doc, *outer->GetMovie(), "inner");
    doc.AddSquare(*outer->GetMovie(), 0, 40, 0);
    doc.Place(*outer->GetMovie(), 0, inner, 5, 5);
    doc.Place(doc.M(), 0, outer, 100, 100);

    const ClipSwf swf = ExportBody(doc);
    ASSERT_TRUE(swf.ok);
    const auto sprites = TagsOf(swf.file.tags, TagCode::DefineSprite);
    ASSERT_EQ(sprites.size(), 2u);
    // The sprites are taken in file order. A character must be defined before it is placed, so the
    // inner one comes first and has the lower id.
    const uint16_t innerId = DefinedId(*sprites[0]), outerId = DefinedId(*sprites[1]);
    EXPECT_LT(innerId, outerId);
    // The outer sprite places the inner one and its own square, defined between the two sprites.
    std::vector<uint16_t> placed;
    for (const ReadTag* t : TagsOf(sprites[1]->children, TagCode::PlaceObject2)) placed.push_back(PlaceOf(*t).id);
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_NE(std::find(placed.begin(), placed.end(), innerId), placed.end());
    const auto shapes = TagsOf(swf.file.tags, TagCode::DefineShape3);
    // Two squares from the inner clip and one from the outer. The third, at index 2, is the outer
    // clip's own.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_GT(DefinedId(*shapes[2]), innerId);
    EXPECT_LT(DefinedId(*shapes[2]), outerId);
    EXPECT_NE(std::find(placed.begin(), placed.end(), DefinedId(*shapes[2])), placed.end());
    // The main movie places the outer sprite.
    const auto places = TagsOf(swf.file.tags, TagCode::PlaceObject2);
    ASSERT_EQ(places.size(), 1u);
    EXPECT_EQ(PlaceOf(*places[0]).id, outerId);
}

TEST(ClipExport, MovedClipIsMovedNotReplacedAndRemovedWhenGone) {
    ClipDoc doc;
    for (int k = 0; k < 3; ++k) test::AddClipFrame(doc.M(), 0);
    CShapeSprite* clip = TwoFrameClip(doc, doc.M(), "mc1");
    doc.Place(doc.M(), 0, clip, 10, 10);
    // The second key frame changes both position and transparency, and the third holds nothing, so
    // one export shows a placement, a move and a removal.
    doc.Place(doc.M(), 1, clip, 50, 10)->SetBodyTrans(128);

    const ClipSwf swf = ExportBody(doc);
    ASSERT_TRUE(swf.ok);
    std::vector<TagCode> main;
    // Definitions are filtered out, leaving the control tags that make up the timeline.
    for (const ReadTag& t : swf.file.tags)
        if (t.code != TagCode::DefineShape3 && t.code != TagCode::DefineSprite) main.push_back(t.code);
    using enum TagCode;
    EXPECT_EQ(main, (std::vector{PlaceObject2, ShowFrame, PlaceObject2, ShowFrame, RemoveObject2, ShowFrame, End}));
    const auto places = TagsOf(swf.file.tags, TagCode::PlaceObject2);
    EXPECT_EQ(PlaceOf(*places[0]).flags & 0x08, 0) << "opaque: no colour transform";
    // 0x0D is 0x01 for a move, 0x04 for a matrix and 0x08 for a colour transform. Without 0x02 no
    // character is named; naming one would replace the instance and restart its movie.
    EXPECT_EQ(PlaceOf(*places[1]).flags, 0x0D) << "a move with a matrix and its transparency: the clip plays on";
    EXPECT_EQ(PlaceOf(*places[1]).depth, PlaceOf(*places[0]).depth);
    // CXFORMWITHALPHA after the matrix: add terms only, the alpha add taking the transparency off.
    const auto& body = places[1]->body;
    // Three bytes are skipped, the flags and the depth. No character id follows them, because flag
    // 0x02 is not set in this placement.
    swf::test::BitReader bits(body.data() + 3, body.size() - 3);
    SkipMatrix(bits);
    uint32_t add = 0, mult = 0, n = 0;
    // The add bit comes before the multiply bit, and then four bits give the width of the terms.
    bits.ReadUB(1, add), bits.ReadUB(1, mult), bits.ReadUB(4, n);
    EXPECT_EQ(add, 1u);
    EXPECT_EQ(mult, 0u);
    int32_t terms[4] = {};
    for (int32_t& t : terms) bits.ReadSB(static_cast<int>(n), t);
    // The terms run red, green, blue, alpha, so index 3 is alpha. A body transparency of 128 is
    // written as an add of -128.
    EXPECT_EQ(terms[3], -128) << "alpha";
}

TEST(ClipExport, StreamOfANestedMovieStaysInsideItsSprite) {
    ClipDoc doc;
    test::AddClipFrame(doc.M(), 0);
    CShapeSprite* clip = TwoFrameClip(doc, doc.M(), "mc");
    CFunMovie& m = *clip->GetMovie();
    // The sound is added to the clip's own movie, and its key frame refers to it by a plain
    // pointer from that movie's list.
    m.AddSound(std::make_unique<CMP3Sound>(std::string(GLIM_TEST_SOURCE_DIR) + "/tests/data/sound/tone_128k.mp3"));
    m.GetKeyFrame(0)->m_nTweens = 3;
    m.GetKeyFrame(0)->AddSound(m.m_Sounds.back().get());
    m.GetKeyFrame(0)->m_bStreamSound = 1;
    doc.Place(doc.M(), 0, clip, 0, 0);
    swf::MediaExport media(swf::MediaExportSettings{}, {});

    const ClipSwf swf = ExportBody(doc, &media);
    ASSERT_TRUE(swf.ok);
    // Codes looks at the top level only, so a stream tag inside the sprite does not trip this
    // check.
    for (TagCode code : Codes(swf.file.tags))
        EXPECT_TRUE(code != TagCode::SoundStreamHead && code != TagCode::SoundStreamHead2 &&
                    code != TagCode::SoundStreamBlock)
            << swf::TagName(code) << " outside";
    const auto sprites = TagsOf(swf.file.tags, TagCode::DefineSprite);
    ASSERT_EQ(sprites.size(), 1u);
    const auto inner = Codes(sprites[0]->children);
    // Either form of the stream head will do, but it has to be the first tag in the sprite, ahead
    // of the blocks that depend on it.
    EXPECT_EQ(inner.front() == TagCode::SoundStreamHead || inner.front() == TagCode::SoundStreamHead2, true);
    EXPECT_GT(std::count(inner.begin(), inner.end(), TagCode::SoundStreamBlock), 0);
    // The first key frame spans 1 + 3 frames and the second one, which gives 5.
    EXPECT_EQ(sprites[0]->spriteFrameCount, 5);
}

// The records of a DefineButton2, read by the file format's layout.
struct ButtonRead {
    std::vector<uint8_t> flags;
    std::vector<uint16_t> ids;
    // A condition size of 0 is a meaningful value, marking the last record. The start value 0xFFFF
    // therefore stands for no condition having been read.
    uint16_t firstConditionSize = 0xFFFF, firstCondition = 0;
};
// The body holds the button id in two bytes, one flag byte, the offset to the conditions at byte
// 3, and the button records from byte 5 on.
ButtonRead ReadButton(const ReadTag& t) {
    ButtonRead out;
    const auto& b = t.body;
    const size_t offsetAt = 3;
    swf::test::BitReader r(b.data() + 5, b.size() - 5);
    for (;;) {
        uint8_t flags = 0;
        uint16_t id = 0, depth = 0;
        // A zero flag byte ends the list of records. A read that fails also stops the loop, so a
        // cut-off body cannot keep it running.
        if (!r.ReadU8(flags) || flags == 0) break;
        r.ReadU16(id);
        r.ReadU16(depth);
        SkipMatrix(r);
        uint32_t add = 0, mult = 0, bits = 0;
        int32_t v = 0;
        r.ReadUB(1, add), r.ReadUB(1, mult), r.ReadUB(4, bits);
        // Each part present, add or multiply, has four terms. With one part four values are
        // skipped, with both eight, and with none the loop does not run.
        for (uint32_t k = 0; k < 4 * (add + mult); ++k) r.ReadSB(static_cast<int>(bits), v);
        r.Align();
        out.flags.push_back(flags);
        out.ids.push_back(id);
    }
    // The offset is counted from its own position and not from the start of the body, so a stored
    // 20 points to byte 23.
    const size_t conditions = offsetAt + U16(b, offsetAt);
    // Both the size and the condition flags must fit, four bytes in all; otherwise the start
    // values stay.
    if (conditions + 4 <= b.size()) {
        out.firstConditionSize = U16(b, conditions);
        out.firstCondition = U16(b, conditions + 2);
    }
    return out;
}

// An embedded SWF is an empty clip; the frame that places it loads the file, by its name after
// the folders and with its parameters, into the instance with GetURL2.
TEST(ClipExport, EmbeddedSwfIsLoadedIntoItsInstanceByTheFramePlacingIt) {
    // The three paths cover forward slashes, a drive with backslashes, and no folder at all. Each
    // must come down to the same intro.swf.
    for (const char* path : {"movies/sub/intro.swf", "C:\\clips\\intro.swf", "intro.swf"}) {
        SCOPED_TRACE(path);
        ClipDoc doc;
        RegisterEmbeddedSwf(doc.Kinds());
        auto swf = std::make_unique<CShapeSwf>("swf1a", path, RectI{0, 0, 100, 50});
        swf->SetSwfParameters("?level=2");
        CShapeSwf* raw = swf.get();
        raw->AssignNextLevel(doc.M());
        doc.M().AddShapeParent(std::move(swf));
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CSwfByFrame>(raw);
        test::AddClipFrame(doc.M(), 0);
        doc.M().GetKeyFrame(0)->AddShapeNoUndo(state, &doc);

        const ClipSwf out = ExportBody(doc);
        ASSERT_TRUE(out.ok);
        std::vector<TagCode> main;
        const ReadTag* sprite = nullptr;
        const ReadTag* action = nullptr;
        for (const ReadTag& t : out.file.tags) {
            main.push_back(t.code);
            if (t.code == TagCode::DefineSprite) sprite = &t;
            if (t.code == TagCode::DoAction) action = &t;
        }
        using enum TagCode;
        // The script follows the placement in the same frame, so the instance it loads into is
        // there when the actions run at ShowFrame.
        EXPECT_EQ(main, (std::vector{DefineSprite, PlaceObject2, DoAction, ShowFrame, End}));
        ASSERT_NE(sprite, nullptr);
        std::vector<TagCode> inside;
        for (const ReadTag& t : sprite->children) inside.push_back(t.code);
        EXPECT_EQ(inside, (std::vector{ShowFrame, End})) << "the clip itself runs no script";
        ASSERT_NE(action, nullptr);
        // Built by count, because a std::string made from a literal zero character would come out
        // empty.
        const std::string nul(1, '\0');
        // Each pushed string is a zero type byte, the text and a closing zero. The two zeros in
        // the middle are the end of the address and the type of the target name. The whole is 17 +
        // 5 + 4 = 26 bytes.
        const std::string pushed = nul + "intro.swf?level=2" + nul + nul + "swf1a" + nul;
        // 0x96 is the push action, followed by its length in two bytes, low byte first. The high
        // byte can be a plain 0 because 26 fits in the low one.
        std::vector<uint8_t> want{0x96, static_cast<uint8_t>(pushed.size()), 0x00};
        want.insert(want.end(), pushed.begin(), pushed.end());
        // 0x9A is GetURL2 with a length of one byte and its flag byte 0x40; the last zero ends the
        // list of actions.
        want.insert(want.end(), {0x9A, 0x01, 0x00, 0x40, 0x00});
        EXPECT_EQ(action->body, want);
    }
}

// An embedded SWF that moves from one key frame to the next is loaded once, as it enters: the
// frames between and the next key frame move its instance, so the loaded movie plays on.
TEST(ClipExport, AMovingEmbeddedSwfIsLoadedOnceAndMoved) {
    ClipDoc doc;
    RegisterEmbeddedSwf(doc.Kinds());
    auto swf = std::make_unique<CShapeSwf>("swf1a", "intro.swf", RectI{0, 0, 100, 50});
    CShapeSwf* raw = swf.get();
    raw->AssignNextLevel(doc.M());
    doc.M().AddShapeParent(std::move(swf));
    for (int k = 0; k < 2; ++k) {
        auto state = std::make_unique<CSwfByFrame>(raw);
        // The position is set through the concrete type, and the state is then moved into a base
        // pointer, the type AddShapeNoUndo is given throughout these tests.
        state->SetPosition({20.0f + 40 * k, 30});
        std::unique_ptr<ShapeByFrame> placed(std::move(state));
        // The first key frame spans two extra frames and the second none, so the timeline has 1 +
        // 2 + 1 = 4 frames, each with its own placement.
        test::AddClipFrame(doc.M(), k == 0 ? 2 : 0);
        doc.M().GetKeyFrame(k)->AddShapeNoUndo(placed, &doc);
    }
    const ClipSwf out = ExportBody(doc);
    ASSERT_TRUE(out.ok);
    std::vector<TagCode> main;
    for (const ReadTag& t : out.file.tags) main.push_back(t.code);
    using enum TagCode;
    // A single DoAction stands in the first frame. A second one would load the file again and
    // start it from the beginning.
    EXPECT_EQ(main, (std::vector{DefineSprite, PlaceObject2, DoAction, ShowFrame, PlaceObject2, ShowFrame, PlaceObject2,
                                 ShowFrame, PlaceObject2, ShowFrame, End}));
    const auto places = TagsOf(out.file.tags, TagCode::PlaceObject2);
    ASSERT_EQ(places.size(), 4u);
    int lastX = -1;
    for (size_t i = 0; i < places.size(); ++i) {
        SCOPED_TRACE(i);
        swf::test::ReadPlace3 p;
        std::string error;
        ASSERT_TRUE(swf::test::ReadPlaceObject2(places[i]->body, p, error)) << error;
        EXPECT_EQ(p.flags & 0x02, i == 0 ? 0x02 : 0x00) << "only the first placement names a character";
        EXPECT_EQ(p.depth, PlaceOf(*places[0]).depth);
        // The position has to grow strictly from frame to frame, so a tween frame that repeated
        // the last place would fail.
        EXPECT_GT(p.translateX, lastX);
        lastX = p.translateX;
    }
    // The last placement reaches the second key frame's x of 60 pixels, given in twips at 20 to
    // the pixel: 1200.
    EXPECT_EQ(lastX, 60 * 20);
}

TEST(ButtonExport, StateRecordsFollowTheStateFramesAndHitArea) {
    struct Case {
        const char* what;
        bool over, down;
        int hitArea;
        std::vector<uint8_t> flags;     // in record order; the hit-area rectangle last
        int hitLeft = 0, hitRight = 0;  // pixels of the button's movie (the up square spans 0 to 20)
        bool shadow = false;            // the up square has a drop shadow, its record first
    };
    // The flag bits are 0x01 up, 0x02 over, 0x04 down and 0x08 hit area. A state without a drawing
    // of its own uses the up square: with only an over square, up keeps 0x01 + 0x04 + 0x08 = 0x0D.
    // At a size other than 100 the hit area becomes a rectangle of its own and up loses 0x08. The
    // rectangle grows about the centre of the square, 10, so 50 percent gives 5..15 and 200
    // percent gives -10..30.
    const Case cases[] = {
        {"up only", false, false, 100, {0x0F}},
        {"up and over", true, false, 100, {0x0D, 0x02}},
        {"up and down", false, true, 100, {0x0B, 0x04}},
        {"all three", true, true, 100, {0x09, 0x02, 0x04}},
        {"up only, half-size hit area", false, false, 50, {0x07, 0x08}, 5, 15},
        {"all three, double hit area", true, true, 200, {0x01, 0x02, 0x04, 0x08}, -10, 30},
        {"up only, with a drop shadow", false, false, 100, {0x0F, 0x0F}, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClipDoc doc;
        test::AddClipFrame(doc.M(), 0);
        auto* button = doc.AddClip<CShapeButton>(doc.M(), "btn");
        button->SetHitAreaPercent(c.hitArea);
        // Three key frames are set up whatever the case draws, so a missing state means an empty
        // frame and not an absent one.
        CFunMovie& m = *button->GetMovie();
        test::AddClipFrame(m, 0);
        test::AddClipFrame(m, 0);
        NSidedByFrame* up = doc.AddSquare(m, 0, 0, 0, 20, MakeRgb(0, 0, 255));
        if (c.shadow) {
            up->GetShapeParent()->SetShadow(true);
            up->GetShapeParent()->SetShadowOffset({3, 4});
        }
        if (c.over) doc.AddSquare(m, 1, 0, 0, 20, MakeRgb(0, 255, 0));
        if (c.down) doc.AddSquare(m, 2, 0, 0, 20, MakeRgb(255, 0, 0));
        doc.Place<CButtonByFrame>(doc.M(), 0, button, 50, 50);

        const ClipSwf swf = ExportBody(doc);
        ASSERT_TRUE(swf.ok);
        const auto buttons = TagsOf(swf.file.tags, TagCode::DefineButton2);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_TRUE(TagsOf(swf.file.tags, TagCode::DefineSprite).empty()) << "a button is no sprite";
        const ButtonRead read = ReadButton(*buttons[0]);
        EXPECT_EQ(read.flags, c.flags);
        const auto shapes = TagsOf(swf.file.tags, TagCode::DefineShape3);
        ASSERT_EQ(shapes.size(), read.ids.size()) << "each record its own character, defined before";
        // The ids are compared in order, so the shapes must be defined in the same sequence in
        // which the records use them.
        for (size_t k = 0; k < shapes.size(); ++k) EXPECT_EQ(read.ids[k], DefinedId(*shapes[k]));
        // Equal edges, the default 0 and 0, mean that the case expects no separate hit rectangle.
        // Where there is one, its record comes last and so does its shape.
        if (c.hitLeft != c.hitRight) {
            swf::test::ReadShape hit;
            std::string error;
            ASSERT_TRUE(swf::test::ReadDefineShape3(shapes.back()->body, hit, error)) << error;
            EXPECT_EQ(hit.xMin, c.hitLeft * 20);
            EXPECT_EQ(hit.xMax, c.hitRight * 20);
        }
        if (c.shadow) {
            // The shadow is the square moved by the shadow offset.
            swf::test::ReadShape shadow, square;
            std::string error;
            ASSERT_TRUE(swf::test::ReadDefineShape3(shapes[0]->body, shadow, error)) << error;
            ASSERT_TRUE(swf::test::ReadDefineShape3(shapes[1]->body, square, error)) << error;
            ASSERT_FALSE(shadow.records.empty());
            ASSERT_FALSE(square.records.empty());
            // Both outlines begin at the same corner of the square, so the difference between
            // their first records is the offset alone: 3 and 4 pixels, or 60 and 80 twips.
            EXPECT_EQ(shadow.records[0].x - square.records[0].x, 3 * 20);
            EXPECT_EQ(shadow.records[0].y - square.records[0].y, 4 * 20);
        }
        EXPECT_EQ(read.firstConditionSize, 0) << "one condition record, the last";
        EXPECT_EQ(read.firstCondition, 0x0008) << "a release, with no actions";
        EXPECT_TRUE(TagsOf(swf.file.tags, TagCode::DefineButtonSound).empty());
        const auto places = TagsOf(swf.file.tags, TagCode::PlaceObject2);
        ASSERT_EQ(places.size(), 1u);
        EXPECT_EQ(PlaceOf(*places[0]).id, DefinedId(*buttons[0]));
    }
}

TEST(ButtonExport, StateSoundsGoWithTheButton) {
    ClipDoc doc;
    test::AddClipFrame(doc.M(), 0);
    auto* button = doc.AddClip<CShapeButton>(doc.M(), "btn");
    // Only the up state is drawn; the over sound does not need an over drawing.
    doc.AddSquare(*button->GetMovie(), 0, 0, 0, 20);
    doc.M().AddSound(
        std::make_unique<CMP3Sound>(std::string(GLIM_TEST_SOURCE_DIR) + "/tests/data/sound/tone_128k.mp3"));
    // The sound just added is the last in the movie's list. The button keeps a plain pointer to
    // it, while the movie stays the owner.
    button->SetOverSound(doc.M().m_Sounds.back().get());
    button->SetOverSoundLoops(2);
    doc.Place<CButtonByFrame>(doc.M(), 0, button, 50, 50);
    swf::MediaExport media(swf::MediaExportSettings{}, {});

    const ClipSwf swf = ExportBody(doc, &media);
    ASSERT_TRUE(swf.ok);
    const auto sounds = TagsOf(swf.file.tags, TagCode::DefineSound);
    const auto buttons = TagsOf(swf.file.tags, TagCode::DefineButton2);
    const auto buttonSounds = TagsOf(swf.file.tags, TagCode::DefineButtonSound);
    ASSERT_EQ(sounds.size(), 1u);
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_EQ(buttonSounds.size(), 1u);
    // After the button id come the sounds for the button's state changes, each an id followed by
    // its details. An id of 0 has no details, so the second sound id stands directly after the
    // first, at byte 4.
    const auto& body = buttonSounds[0]->body;
    EXPECT_EQ(U16(body, 0), DefinedId(*buttons[0]));
    EXPECT_EQ(U16(body, 2), 0) << "nothing on leaving";
    EXPECT_EQ(U16(body, 4), DefinedId(*sounds[0])) << "the over sound on entering";
    // Flag 0x04 says that a loop count follows, and with no other flag set the count comes right
    // after it, at byte 7.
    EXPECT_EQ(body.at(6), 0x04) << "with its loop count";
    EXPECT_EQ(U16(body, 7), 2);
}

}  // namespace
}  // namespace glim
