/*
 * Finds a string in the editor's lines and carries the last search between the dialog, the view's
 * state and the profile. FindTextFrom turns the whole text into a block and hands it to
 * FindTextInRange, which picks the lines and their order; FindStringInLine and
 * FindLastStringInLine then test one line each. The dialog half is a round trip: FindDialogStart
 * fills the values and StoreFindDialogEnd writes them back to the state and, when there is one,
 * the profile.
 */
#include "editor/text/text_find.h"

#include <climits>

#include "base/settings/profile.h"

namespace glim::editor {

namespace {

// Changes bytes one for one, so an offset found in the upper-cased copy is also the offset in the
// original line. Bytes outside a to z, UTF-8 sequences among them, pass through unchanged.
std::string Upper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

std::string CannotFindMessage(std::string_view what) {
    std::string text = kCannotFindString;
    // The two characters of "%s" are replaced directly, not formatted, so a percent sign in the
    // searched text comes out as it is. kCannotFindString must keep its "%s".
    text.replace(text.find("%s"), 2, what);
    return text;
}

bool IsFindWordChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

int FindStringInLine(std::string_view line, std::string_view what, bool wholeWord, int from) {
    // An empty text would match at every offset, so it counts as not found.
    if (what.empty() || from < 0) return -1;
    size_t at = static_cast<size_t>(from);
    while (at <= line.size()) {
        const size_t k = line.find(what, at);
        if (k == std::string_view::npos) return -1;
        const size_t after = k + what.size();
        const bool wordBefore = k > 0 && IsFindWordChar(line[k - 1]);
        const bool wordAfter = after < line.size() && IsFindWordChar(line[after]);
        if (!wholeWord || (!wordBefore && !wordAfter)) return static_cast<int>(k);
        // A rejected whole-word match moves on by one byte, not by its length. Searching "foo" in
        // "foobar foo" rejects offset 0 because of the "b" after it, then finds offset 7.
        at = k + 1;
    }
    return -1;
}

int FindLastStringInLine(std::string_view line, std::string_view what, bool wholeWord, int before) {
    int last = -1;
    // Stepping by one byte lets overlapping matches count: "aa" in "aaa" with before = 3 gives 0,
    // then 1, and 1 is returned.
    for (int k = FindStringInLine(line, what, wholeWord, 0); k >= 0 && k < before;
         k = FindStringInLine(line, what, wholeWord, k + 1))
        last = k;
    return last;
}

bool FindTextInRange(const FindLines& lines, std::string_view what, TextPos start, TextPos blockBegin, TextPos blockEnd,
                     unsigned flags, bool wrap, TextPos& found) {
    if (what.empty() || blockBegin == blockEnd || lines.count <= 0) return false;
    const bool matchCase = (flags & FIND_MATCH_CASE) != 0;
    const bool wholeWord = (flags & FIND_WHOLE_WORD) != 0;
    const std::string needle = matchCase ? std::string(what) : Upper(what);
    auto lineText = [&](int y) { return matchCase ? std::string(lines.line(y)) : Upper(lines.line(y)); };
    // The block may end below the last line; the clamp keeps lines.line from being asked for a
    // line that does not exist.
    const int lastLine = std::min(blockEnd.y, lines.count - 1);
    TextPos c = start < blockBegin ? blockBegin : start;

    if ((flags & FIND_DIRECTION_UP) == 0) {
        for (int pass = 0; pass < (wrap ? 2 : 1); ++pass) {
            for (int y = c.y; y <= lastLine; ++y) {
                // Only the line of the start position is searched from c.x; the lines below it are
                // searched from byte 0. A match exactly at the start is found, so repeating a
                // downward search needs a start past the previous match.
                const int k = FindStringInLine(lineText(y), needle, wholeWord, y == c.y ? c.x : 0);
                if (k < 0) continue;
                if (y == blockEnd.y && k >= blockEnd.x) break;  // the block is exhausted
                found = {k, y};
                return true;
            }
            // The second pass covers the whole block again from its beginning, so with wrapping a
            // match before the start is found too.
            c = blockBegin;
        }
        return false;
    }

    // Up: the nearest match before the start, then the earlier lines of the block.
    for (int y = std::min(c.y, lastLine); y >= blockBegin.y; --y) {
        // The limit is exclusive: a match that starts exactly at the start position is passed
        // over, which lets a repeated upward search move on from it.
        const int before = y == c.y ? c.x : INT_MAX;
        const int k = FindLastStringInLine(lineText(y), needle, wholeWord,
                                           y == blockEnd.y ? std::min(before, blockEnd.x) : before);
        // The last match of the line is the one tested, so if it lies before blockBegin.x the
        // line's other matches do too.
        if (k < 0 || (y == blockBegin.y && k < blockBegin.x)) continue;
        found = {k, y};
        return true;
    }
    if (!wrap) return false;
    // Then once from the end of the block back up to the start.
    for (int y = lastLine; y >= c.y && y >= blockBegin.y; --y) {
        const int k = FindLastStringInLine(lineText(y), needle, wholeWord, y == blockEnd.y ? blockEnd.x : INT_MAX);
        // On the start line only matches at or after c.x are new here, as the first loop has
        // covered those before it. The match at the start itself is therefore the last one
        // wrapping can reach.
        if (k < 0 || (y == c.y && k < c.x) || (y == blockBegin.y && k < blockBegin.x)) continue;
        found = {k, y};
        return true;
    }
    return false;
}

bool FindTextFrom(const FindLines& lines, std::string_view what, TextPos start, unsigned flags, bool wrap,
                  TextPos& found) {
    if (lines.count <= 0) return false;
    // The end is just past the last byte. A text of one empty line gives the block (0, 0) to (0,
    // 0), which FindTextInRange reports as not found.
    const TextPos end{static_cast<int>(lines.line(lines.count - 1).size()), lines.count - 1};
    return FindTextInRange(lines, what, start, {0, 0}, end, flags, wrap, found);
}

unsigned FindDialogValues::Flags() const {
    return (matchCase ? FIND_MATCH_CASE : 0u) | (wholeWord ? FIND_WHOLE_WORD : 0u) | (up ? FIND_DIRECTION_UP : 0u);
}

FindDialogValues FindDialogStart(const TextFindState& state, const platform::AppProfile* profile,
                                 const std::string* selectedText) {
    FindDialogValues v;
    // The remembered search wins over the profile as a whole; the two are not mixed. Only the
    // selected text, applied last, can override either.
    if (state.bHaveLastFind) {
        v.matchCase = (state.dwLastFindFlags & FIND_MATCH_CASE) != 0;
        v.wholeWord = (state.dwLastFindFlags & FIND_WHOLE_WORD) != 0;
        v.up = (state.dwLastFindFlags & FIND_DIRECTION_UP) != 0;
        v.text = state.strLastFindText;
    } else if (profile) {
        ReadSearchProfile(*profile, kFindSection, v.matchCase, v.wholeWord, v.text);
    }
    if (selectedText) v.text = *selectedText;
    return v;
}

void StoreFindDialogEnd(TextFindState& state, platform::AppProfile* profile, const FindDialogValues& values) {
    // The state is updated even without a profile, so the next FindDialogStart sees these values
    // either way.
    state.bHaveLastFind = true;
    state.strLastFindText = values.text;
    state.dwLastFindFlags = values.Flags();
    if (profile) WriteSearchProfile(*profile, kFindSection, values.matchCase, values.wholeWord, values.text);
}

void ReadSearchProfile(const platform::AppProfile& profile, const char* section, bool& matchCase, bool& wholeWord,
                       std::string& text) {
    matchCase = profile.GetProfileInt(section, "MatchCase", 0) != 0;
    wholeWord = profile.GetProfileInt(section, "WholeWord", 0) != 0;
    text = profile.GetProfileString(section, "FindWhat", "");
}

void WriteSearchProfile(platform::AppProfile& profile, const char* section, bool matchCase, bool wholeWord,
                        const std::string& text) {
    profile.WriteProfileInt(section, "MatchCase", matchCase ? 1 : 0);
    profile.WriteProfileInt(section, "WholeWord", wholeWord ? 1 : 0);
    profile.WriteProfileString(section, "FindWhat", text);
}

}  // namespace glim::editor
