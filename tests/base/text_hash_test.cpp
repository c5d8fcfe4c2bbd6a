#include "base/text/text_hash.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using glim::platform::HashShortText;
using glim::platform::SameShortText;

namespace {

// The hash and the comparison read a text in words whose reach depends on its length (the bytes
// one at a time below 4, two words that may overlap up to 16, blocks beyond): at every length a
// change of any one byte must be seen, and no byte outside the text read.
TEST(TextHash, EveryByteOfEveryLengthCounts) {
    for (size_t n = 0; n <= 40; ++n) {
        std::string text;
        for (size_t i = 0; i < n; ++i) text.push_back(static_cast<char>('a' + i % 26));
        // A copy elsewhere, with bytes around it that differ from the text's neighbours.
        const std::string padded = "#" + text + "#";
        const char* copy = padded.data() + 1;
        EXPECT_TRUE(SameShortText(text.data(), copy, n)) << n;
        EXPECT_EQ(HashShortText(text), HashShortText(std::string_view(copy, n))) << n;
        std::set<uint64_t> hashes{HashShortText(text)};
        for (size_t i = 0; i < n; ++i) {
            std::string changed = text;
            changed[i] = static_cast<char>(changed[i] ^ 0x01);
            EXPECT_FALSE(SameShortText(text.data(), changed.data(), n)) << n << " at " << i;
            hashes.insert(HashShortText(changed));
        }
        EXPECT_EQ(hashes.size(), n + 1) << n;  // each change gives a hash of its own
    }
}

// A table takes its slot from the low bits of the hash and a check from the high half: texts
// that differ only in their length or their order of bytes must differ in both.
TEST(TextHash, LengthAndOrderReachBothHalves) {
    const std::string_view texts[] = {"",
                                      "a",
                                      "aa",
                                      "aaa",
                                      "ab",
                                      "ba",
                                      "v1",
                                      "v10",
                                      "v01",
                                      "1v0",
                                      "0123456789abcdef",
                                      "0123456789abcdeF",
                                      "0123456789abcdef0"};
    std::set<uint32_t> low, high;
    for (std::string_view t : texts) {
        low.insert(static_cast<uint32_t>(HashShortText(t)));
        high.insert(static_cast<uint32_t>(HashShortText(t) >> 32));
    }
    EXPECT_EQ(low.size(), std::size(texts));
    EXPECT_EQ(high.size(), std::size(texts));
}

}  // namespace
