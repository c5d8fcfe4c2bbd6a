// The fixed word tables: a word is found by its exact bytes, and the quick refusal by the first
// and last bytes and the length refuses no word of the table.

#include "script/word_table.h"

#include <gtest/gtest.h>

#include <string>

namespace glim::script::test {
namespace {

TEST(WordTable, FindsEachWordAndNothingElse) {
    // Words that share first bytes, last bytes and lengths, one of 31 bytes and one longer, which
    // share a length bit.
    const std::string w31(31, 'x'), w40 = std::string(39, 'x') + "y";
    const AsWordTable table =
        AsWordTable::Of({"do", "done", "on", "onclipevent", "_x", "_xscale", "a", w31.c_str(), w40.c_str()});
    const char* const words[] = {"do", "done", "on", "onclipevent", "_x", "_xscale", "a"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(table.Find(words[i]), i) << words[i];
    EXPECT_EQ(table.Find(w31), 7);
    EXPECT_EQ(table.Find(w40), 8);
    for (std::string_view other : {"", "d", "Do", "dO", "od", "dont", "don", "doe", "_y", "_xscalE", "aa", "b"})
        EXPECT_EQ(table.Find(other), -1) << other;
    // Lengths from 31 on share a bit: such words pass the quick test and are still compared.
    EXPECT_EQ(table.Find(std::string(32, 'x')), -1);
    EXPECT_EQ(table.Find(std::string(39, 'x') + "z"), -1);
    EXPECT_EQ(table.Find(std::string(41, 'x') + "y"), -1);
    EXPECT_EQ(table.Longest(), 40u);
}

}  // namespace
}  // namespace glim::script::test
