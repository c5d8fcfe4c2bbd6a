/*
 * Writes the scroll bar of a text field and takes the resulting six definitions apart: shapes,
 * drag button, thumb clip and bar clip. BarLook() supplies the sizes and colours, and
 * ScrollActions() turns action bytes into short strings, so scripts can be compared as lists. The
 * first test follows one bar from its ids and outlines to the scripts that drag the thumb and set
 * the field's scroll position. The second repeats only the travel distance for other sizes. Shape
 * and placement coordinates are in twips, 20 to a pixel, while the scripts use pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/swf/scroll_bar.h"
#include "frame_tags.h"
#include "support/swf/place_reader.h"
#include "support/swf/shape_reader.h"

namespace glim::swf {
namespace {

// Action records as text: "push <s>" per string pushed, "goto <n>" and the code in hex otherwise;
// stops at the end flag.
std::vector<std::string> ScrollActions(const std::vector<uint8_t>& bytes, size_t at = 0) {
    std::vector<std::string> out;
    while (at < bytes.size() && bytes[at] != 0) {
        const uint8_t code = bytes[at++];
        // Codes below 0x80 stand alone; from 0x80 on, a 16-bit length and that many bytes follow.
        if (code < 0x80) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "%02x", code);
            out.emplace_back(hex);
            continue;
        }
        const size_t length = bytes[at] | bytes[at + 1] << 8;
        at += 2;
        if (code == 0x96) {
            // The first byte of a push gives the value's type, and 0 is a string ending in a zero
            // byte. Numbers are pushed as strings too, so they show up as text such as "push 40".
            EXPECT_EQ(bytes[at], 0) << "a string push";
            out.push_back("push " + std::string(reinterpret_cast<const char*>(&bytes[at + 1])));
        } else if (code == 0x81) {
            out.push_back("goto " + std::to_string(bytes[at] | bytes[at + 1] << 8));
        }
        // Steps over the whole record by its stated length, so actions that are not decoded here
        // are passed by without an entry.
        at += length;
    }
    return out;
}

ScrollBarLook BarLook(int thumb, int trackLine) {
    ScrollBarLook look;
    look.thumb = ScrollBarPart{thumb, 1, Rgba{1, 2, 3, 255}, true, Rgba{4, 5, 6, 255}};
    look.track = ScrollBarPart{12, trackLine, Rgba{7, 8, 9, 255}, true, Rgba{10, 11, 12, 255}};
    return look;
}

TEST(TextScrollSprite, DefinesThumbButtonAndTrackInsideTheBarClip) {
    // A field 100 pixels high, a 16-pixel thumb and a track outline of 1: the thumb travels 40
    // pixels either way from the middle.
    uint16_t bar = 0;
    // The writer is held here, not inside FrameTags, so that its id counter can be read
    // afterwards.
    SwfWriter w;
    const auto tags = test::FrameTags(w, 8, [&](SwfWriterBase& out) {
        // Starting from 10 makes the first definition 11 and the bar clip, defined last, 16.
        out.SetCharacterIdCounter(10);
        bar = WriteTextScrollSprite(out, BarLook(16, 1), 100, "f1");
    });
    EXPECT_EQ(bar, 16);
    EXPECT_EQ(w.CharacterIdCounter(), 10 + kScrollBarIds);
    ASSERT_EQ(tags.size(), 6u);
    using enum TagCode;
    const TagCode codes[] = {DefineShape3, DefineShape3, DefineButton2, DefineSprite, DefineShape3, DefineSprite};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(tags[i].code, codes[i]) << i;
        // Each of these definitions begins with its own id, low byte first. Order matters, since a
        // clip can only place characters defined before it.
        EXPECT_EQ(tags[i].body[0] | tags[i].body[1] << 8, 11 + static_cast<int>(i)) << "ids in order";
    }

    // The thumb: a square from -8 to 7 pixels (its outline takes the last pixel), filled and lined.
    test::ReadShape thumb;
    std::string error;
    ASSERT_TRUE(test::ReadDefineShape3(tags[0].body, thumb, error)) << error;
    ASSERT_EQ(thumb.records.size(), 5u);
    const int corners[][2] = {{-160, -160}, {140, -160}, {140, 140}, {-160, 140}, {-160, -160}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(thumb.records[i].x, corners[i][0]) << i;
        EXPECT_EQ(thumb.records[i].y, corners[i][1]) << i;
    }
    EXPECT_EQ(thumb.records[0].fill1, 1);
    EXPECT_EQ(thumb.records[0].line, 1);

    // The track: 12 wide, from 1 - q to q - 2 (its outline again takes a pixel).
    test::ReadShape track;
    ASSERT_TRUE(test::ReadDefineShape3(tags[4].body, track, error)) << error;
    ASSERT_EQ(track.records.size(), 5u);
    // Here q is half the field height, 50: (1 - 50) x 20 = -980 and (50 - 2) x 20 = 960. Across,
    // the 12 pixels run from -6 to 5, which gives -120 and 100.
    EXPECT_EQ(track.records[0].x, -120);
    EXPECT_EQ(track.records[0].y, -980);
    EXPECT_EQ(track.records[2].x, 100);
    EXPECT_EQ(track.records[2].y, 960);

    // The drag button: a press drags within x = 0 and y = -40 .. 40 pixels, a release drops.
    const std::vector<uint8_t>& button = tags[2].body;
    // The offset at byte 3 is counted from its own position, hence the 3 added to it. Each action
    // record then has a 16-bit size, a 16-bit condition and its actions, which is why they are
    // read from 4 bytes in.
    const size_t actionOffset = 3 + (button[3] | button[4] << 8);
    const size_t firstSize = button[actionOffset] | button[actionOffset + 1] << 8;
    EXPECT_EQ(button[actionOffset + 2] | button[actionOffset + 3] << 8, 0x0004);
    // Code 27 starts the drag and takes its values from the top of the stack: the empty target
    // (the clip itself), no centring, the constrain flag, then bottom, right, top and left.
    const std::vector<std::string> press = {"push 0", "push -40", "push 0", "push 40",
                                            "push 1", "push 0",   "push ",  "27"};
    EXPECT_EQ(ScrollActions(button, actionOffset + 4), press);
    const size_t second = actionOffset + firstSize;
    ASSERT_LT(second + 5, button.size());
    EXPECT_EQ(button[second] | button[second + 1] << 8, 0) << "the last record";
    // Two conditions in one, 0x08 for a release over the button and 0x40 for a release outside it,
    // so the drag ends wherever the pointer is let go.
    EXPECT_EQ(button[second + 2] | button[second + 3] << 8, 0x0048);
    EXPECT_EQ(ScrollActions(button, second + 4), std::vector<std::string>{"28"});

    // The thumb's clip shows the button; the bar's clip shows the track and the thumb clip named
    // "slider" at the top of its travel.
    ASSERT_EQ(tags[3].children.size(), 3u);
    test::ReadPlace3 place;
    ASSERT_TRUE(test::ReadPlaceObject2(tags[3].children[0].body, place, error)) << error;
    EXPECT_EQ(place.characterId, 13);
    const std::vector<test::ReadTag>& frames = tags[5].children;
    EXPECT_EQ(tags[5].spriteFrameCount, 2);
    ASSERT_EQ(frames.size(), 7u);
    const TagCode inner[] = {DoAction, PlaceObject2, PlaceObject2, ShowFrame, DoAction, ShowFrame, End};
    for (size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i].code, inner[i]) << i;
    ASSERT_TRUE(test::ReadPlaceObject2(frames[1].body, place, error)) << error;
    EXPECT_EQ(place.characterId, 15);
    EXPECT_EQ(place.depth, 1);
    ASSERT_TRUE(test::ReadPlaceObject2(frames[2].body, place, error)) << error;
    EXPECT_EQ(place.characterId, 14);
    EXPECT_EQ(place.depth, 2);
    EXPECT_EQ(place.name, "slider");
    // 40 pixels up from the middle, at 20 twips each.
    EXPECT_EQ(place.translateY, -800);

    // _parent.f1.scroll = int((40 + slider._y) / 80 * (_parent.f1.maxscroll - 1)) + 1, then the
    // second frame plays the first again.
    const std::vector<std::string> scroll = {"push _parent",
                                             "1c",
                                             "push f1",
                                             "4e",
                                             "push scroll",
                                             "push 40",
                                             "push slider",
                                             "push 1",
                                             "22",
                                             "0a",
                                             "push 80",
                                             "0d",
                                             "push _parent",
                                             "1c",
                                             "push f1",
                                             "4e",
                                             "push maxscroll",
                                             "4e",
                                             "push 1",
                                             "0b",
                                             "0c",
                                             "18",
                                             "push 1",
                                             "0a",
                                             "4f"};
    // _parent.f1 and the name "scroll" are pushed first and wait under the calculation until 4f
    // stores the result. Code 22 reads a property, and the 1 pushed before it selects _y. At the
    // top _y is -40, so the result is 0 + 1 = 1; at the bottom (40 + 40) / 80 is 1 and the result
    // is maxscroll.
    EXPECT_EQ(ScrollActions(frames[0].body), scroll);
    // Going to a frame stops the clip there, so code 06 sets it playing again and the position is
    // updated continuously.
    EXPECT_EQ(ScrollActions(frames[4].body), (std::vector<std::string>{"goto 0", "06"}));
}

TEST(TextScrollSprite, TravelFollowsFieldThumbAndTrackOutline) {
    struct Case {
        int height, thumb, trackLine;
        // The rows agree with height / 2 - thumb / 2 - trackLine - 1, using whole-number division:
        // 101 / 2 - 8 - 1 - 1 = 40 and 30 - 10 - 2 - 1 = 17.
        int range;
    } cases[] = {
        {100, 16, 0, 41},  // no track outline: one pixel more either way
        {101, 16, 1, 40},  // half the height truncated
        {60, 20, 2, 17},
    };
    for (const Case& c : cases) {
        const auto tags = test::FrameTags(
            8, [&](SwfWriterBase& w) { WriteTextScrollSprite(w, BarLook(c.thumb, c.trackLine), c.height, "t"); });
        ASSERT_EQ(tags.size(), 6u);
        test::ReadPlace3 place;
        std::string error;
        ASSERT_TRUE(test::ReadPlaceObject2(tags[5].children[2].body, place, error)) << error;
        EXPECT_EQ(place.translateY, -c.range * 20) << c.height;
        EXPECT_EQ(ScrollActions(tags[5].children[0].body)[5], "push " + std::to_string(c.range)) << c.height;
    }
}

}  // namespace
}  // namespace glim::swf
