// Searching the editor's text: whole words, case, the block and its wrap, and searching up
// from the caret; the Find dialog's values kept between searches and in the profile.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/settings/profile.h"
#include "editor/text/text_find.h"
#include "editor/text/text_print.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

using namespace glim::editor;

FindLines Lines(const std::vector<std::string>& text) {
    return {static_cast<int>(text.size()), [&text](int y) { return std::string_view(text[static_cast<size_t>(y)]); }};
}

TEST(TextFind, WholeWordsAreNotPartsOfWords) {
    struct Case {
        const char* line;
        const char* what;
        bool whole;
        int from;
        int found;
    };
    const Case cases[] = {
        {"xab ab", "ab", true, 0, 4},  // the first candidate follows a word character
        {"aa", "a", true, 0, -1},
        {"aa", "a", false, 0, 0},
        {"a_b a", "a", true, 0, 4},
        {"(ab)", "ab", true, 0, 1},
        {"abab", "ab", true, 2, -1},  // the byte before the start of the search still
                                      // counts
        {"abab", "ab", false, 1, 2},
        {"ab", "", false, 0, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindStringInLine(c.line, c.what, c.whole, c.from), c.found) << c.line << " / " << c.what;
}

TEST(TextFind, DownFindsTheFirstMatchAndWrapsOnce) {
    const std::vector<std::string> text = {"Foo x", "FOO foo", "a", "b"};
    const FindLines lines = Lines(text);
    TextPos found;
    // Case is ignored unless asked for.
    ASSERT_TRUE(FindTextFrom(lines, "foo", {0, 0}, 0, true, found));
    EXPECT_EQ(found, (TextPos{0, 0}));
    ASSERT_TRUE(FindTextFrom(lines, "foo", {3, 0}, 0, true, found));
    EXPECT_EQ(found, (TextPos{0, 1}));
    ASSERT_TRUE(FindTextFrom(lines, "foo", {0, 0}, FIND_MATCH_CASE, true, found));
    EXPECT_EQ(found, (TextPos{4, 1}));
    // After the last match: wrapped to the start once, or nothing without wrapping.
    ASSERT_TRUE(FindTextFrom(lines, "foo", {7, 1}, 0, true, found));
    EXPECT_EQ(found, (TextPos{0, 0}));
    EXPECT_FALSE(FindTextFrom(lines, "foo", {7, 1}, 0, false, found));
    EXPECT_FALSE(FindTextFrom(lines, "zzz", {0, 0}, 0, true, found));
    // A match never spans a line end.
    EXPECT_FALSE(FindTextFrom(lines, "ab", {0, 0}, 0, true, found));
    EXPECT_FALSE(FindTextFrom(lines, "", {0, 0}, 0, true, found));
}

TEST(TextFind, TheBlockEndsAtItsEndAndWrapsToItsBegin) {
    const std::vector<std::string> text = {"abab", "ab"};
    const FindLines lines = Lines(text);
    TextPos found;
    // A match that starts exactly at the block end is not taken; with wrapping the search
    // restarts at the block begin.
    EXPECT_FALSE(FindTextInRange(lines, "ab", {1, 0}, {0, 0}, {2, 0}, 0, false, found));
    ASSERT_TRUE(FindTextInRange(lines, "ab", {1, 0}, {0, 0}, {2, 0}, 0, true, found));
    EXPECT_EQ(found, (TextPos{0, 0}));
    // A match may run past the block end; a start before the block begins at it.
    ASSERT_TRUE(FindTextInRange(lines, "ab", {0, 0}, {1, 0}, {3, 0}, 0, false, found));
    EXPECT_EQ(found, (TextPos{2, 0}));
    EXPECT_FALSE(FindTextInRange(lines, "ab", {0, 0}, {1, 0}, {1, 0}, 0, true, found));
}

// Searching up takes the nearest match before the start, then the earlier lines (the last
// match of each), then wraps to the end of the text.
TEST(TextFind, UpFindsTheNearestMatchBeforeTheStartThenWrapsToTheEnd) {
    const std::vector<std::string> text = {"ab x ab", "ab ab ab", "none"};
    const FindLines lines = Lines(text);
    struct Case {
        TextPos start;
        bool wrap;
        bool found;
        TextPos at;
    };
    const Case cases[] = {
        {{5, 1}, true, true, {3, 1}},                                // not the match right of the start
        {{3, 1}, true, true, {0, 1}}, {{0, 1}, true, true, {5, 0}},  // the last match of the line above
        {{4, 2}, true, true, {6, 1}}, {{0, 0}, true, true, {6, 1}},  // wrapped to the end
        {{0, 0}, false, false, {}},   {{1, 0}, true, true, {0, 0}},
    };
    for (const Case& c : cases) {
        TextPos found{-1, -1};
        EXPECT_EQ(FindTextFrom(lines, "AB", c.start, FIND_DIRECTION_UP, c.wrap, found), c.found)
            << c.start.x << "," << c.start.y;
        if (c.found) {
            EXPECT_EQ(found, c.at) << c.start.x << "," << c.start.y;
        }
    }
    // Whole words up: "xab" on the start line is passed over.
    const std::vector<std::string> words = {"ab xab"};
    TextPos found;
    ASSERT_TRUE(FindTextFrom(Lines(words), "ab", {6, 0}, FIND_DIRECTION_UP | FIND_WHOLE_WORD, true, found));
    EXPECT_EQ(found, (TextPos{0, 0}));
}

TEST(TextFind, TheFindDialogStartsFromTheLastSearchOrTheProfile) {
    TempFolder temp;
    platform::AppProfile profile("Glim", "Test", platform::RegistryStore(temp / "store.txt"));
    TextFindState state;
    FindDialogValues v = FindDialogStart(state, &profile, nullptr);
    EXPECT_EQ(v.text, "");
    EXPECT_FALSE(v.matchCase || v.wholeWord || v.up);

    v.text = "abc";
    v.matchCase = true;
    v.up = true;
    StoreFindDialogEnd(state, &profile, v);
    EXPECT_TRUE(state.bHaveLastFind);
    EXPECT_EQ(state.dwLastFindFlags, FIND_MATCH_CASE | FIND_DIRECTION_UP);
    EXPECT_EQ(profile.GetProfileString(kFindSection, "FindWhat"), "abc");
    EXPECT_EQ(profile.GetProfileInt(kFindSection, "MatchCase", 0), 1);
    EXPECT_EQ(profile.GetProfileInt(kFindSection, "WholeWord", 1), 0);

    // The last search gives the direction too; a new view reads the profile, direction down.
    EXPECT_TRUE(FindDialogStart(state, &profile, nullptr).up);
    const FindDialogValues fresh = FindDialogStart(TextFindState{}, &profile, nullptr);
    EXPECT_EQ(fresh.text, "abc");
    EXPECT_TRUE(fresh.matchCase);
    EXPECT_FALSE(fresh.up);
    // A selection within one line is the text to find.
    const std::string selected = "sel";
    EXPECT_EQ(FindDialogStart(state, &profile, &selected).text, "sel");
    EXPECT_EQ(CannotFindMessage("abc"), "Cannot find string\"abc\"");
}

// The page-setup margins live in the profile in hundredths of a millimetre.
TEST(TextFind, PageMarginsAreKeptInTheProfile) {
    TempFolder temp;
    platform::AppProfile profile("Glim", "Test", platform::RegistryStore(temp / "store.txt"));
    const PageMargins defaults = ReadPageMargins(&profile);
    EXPECT_EQ(defaults.left + defaults.right + defaults.top + defaults.bottom, 4000);
    WritePageMargins(profile, {500, 600, 700, 800});
    const PageMargins m = ReadPageMargins(&profile);
    EXPECT_EQ(m.left, 500);
    EXPECT_EQ(m.bottom, 800);
    EXPECT_EQ(profile.GetProfileInt(kPageSetupSection, "RightMargin", 0), 600);
}

}  // namespace
}  // namespace glim::test
