/*
 * Checks the bytes WriteTextFormatTag produces. One helper builds records that differ only in
 * their text; the first test compares a short tag with bytes laid out by hand, and the second
 * walks the runs of several texts. That walk skips the helper's other fields as a fixed 38 bytes,
 * so changing them there affects both tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/swf/text_format.h"
#include "written.h"

namespace glim::swf {
namespace {

TextFormatData Format(std::string text) {
    TextFormatData d;
    d.fontId = 3;
    d.bold = true;
    d.sizeTwips = 240;
    d.colour = Rgba{255, 0, 0, 128};
    d.align = 2;
    // -200 needs 9 signed bits, the most of the four, so the RECT takes 5 + 4 * 9 = 41 bits,
    // padded to 6 bytes.
    d.bounds = Rect{Twips(0), Twips(100), Twips(-200), Twips(50)};
    d.text = std::move(text);
    return d;
}

TEST(TextFormatTag, RecordMatchesHandLaidBytes) {
    const std::vector<uint8_t> out = test::Written([](SwfWriter& w) { WriteTextFormatTag(w, Format("Hi\r\nA")); });
    const std::vector<uint8_t> body = {0x48, 0x00, 0xC9, 0x38, 0x19, 0x00,     // RECT 0, 100, -200, 50 in 9-bit fields
                                       129,  3,    0,                          // font id
                                       128,  1,                                // bold
                                       130,  240,  0,                          // size in twips
                                       131,  255,  0,    0,    128,            // colour
                                       132,  0,    133,  0,    0,    136,  2,  // centred
                                       137,  0,    0,    138,  0,    0,    139, 0, 0,  140, 0, 0,
                                       5,  // one run: four characters without CR, plus one
                                       'H',  0,    'i',  0,    13,   0,    'A', 0, 13, 0,   0};
    ASSERT_EQ(out.size(), 2 + body.size());
    // The low six bits hold the body length: 42 << 6 | 50 = 0x0AB2, stored as B2 0A.
    EXPECT_EQ(out[0] | out[1] << 8, 42 << 6 | static_cast<int>(body.size()));
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 2, out.end()), body);
}

TEST(TextFormatTag, LongTextsComeInRunsOf127Codes) {
    struct Case {
        std::string text;
        std::vector<uint8_t> counts;  // each run's count byte
        size_t codes;
    };
    const Case cases[] = {
        {"", {1}, 1},
        {std::string(126, 'a'), {127}, 127},
        {std::string(127, 'a'), {128, 1}, 128},  // n + 1 up to n = 127; the closing 13 runs on
        {std::string(200, 'a'), {127, 74}, 201},
        {"ab\r\n", {4}, 4},  // a closing line break: two codes 13 at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.size());
        const std::vector<uint8_t> out = test::Written([&](SwfWriter& w) { WriteTextFormatTag(w, Format(c.text)); });
        // A long header adds four length bytes, so a 63-byte body gives 67 here and the two forms
        // can't be confused.
        const size_t headerSize = out.size() - 2 > 62 ? 6 : 2;
        size_t at = headerSize + 6 + 3 + 2 + 3 + 5 + 2 + 3 + 2 + 12;
        std::vector<uint8_t> counts;
        size_t codes = 0, lastCode = 0;
        while (at < out.size() && out[at] != 0) {
            const uint8_t count = out[at++];
            counts.push_back(count);
            // The count byte can't bound this loop: 127 letters give a count of 128 with only 127
            // codes behind it, then a run of one. Codes are two bytes, low byte first.
            for (size_t k = 0; k < 127 && codes < c.codes; ++k, ++codes, at += 2) lastCode = out[at];
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(codes, c.codes);
        EXPECT_EQ(lastCode, 13u);
        EXPECT_EQ(at, out.size() - 1) << "the record ends with 0";
    }
}

}  // namespace
}  // namespace glim::swf
