#pragma once
// Searching the editor's text. The search is line by line: a match never spans
// a line end; without match case both sides are upper-cased (ASCII letters).
// Down, the first match at or after the start position; up, the nearest match
// that starts before it, then earlier lines, the last match of each; with
// wrapping, once around the block.

#include <functional>
#include <string>
#include <string_view>

#include "editor/text/text_pos.h"

namespace glim::platform {
class AppProfile;
}

namespace glim::editor {

// The search flags.
inline constexpr unsigned FIND_MATCH_CASE = 0x0001;
inline constexpr unsigned FIND_WHOLE_WORD = 0x0002;
inline constexpr unsigned FIND_DIRECTION_UP = 0x0010;

// The profile section of the Find dialog's values.
inline constexpr const char* kFindSection = "CrystalEdit\\Find";
// The message of a repeated search that finds nothing ("%s": the text).
inline constexpr const char* kCannotFindString = "Cannot find string\"%s\"";
std::string CannotFindMessage(std::string_view what);

// A letter, a digit or an underscore.
bool IsFindWordChar(char c);

// The offset of the first match of `what` in `line` at or after `from`, or -1.
// With wholeWord a match counts only when neither the byte before it in the
// line nor the byte after it is a word character.
int FindStringInLine(std::string_view line, std::string_view what, bool wholeWord, int from = 0);
// The offset of the last match that starts before `before` (-1 when none).
int FindLastStringInLine(std::string_view line, std::string_view what, bool wholeWord, int before);

// The lines searched.
struct FindLines {
    int count = 0;
    std::function<std::string_view(int line)> line;
};

// Searches the block [blockBegin, blockEnd) from `start` (blockBegin when start
// lies before it) with the FIND_* flags. Down: the first match at or after the
// start; a match that starts at or after blockEnd ends the block. Up: the
// nearest match that starts before the start, then earlier lines down to
// blockBegin. With wrap, the search goes on once from the other end of the
// block. A match may run past blockEnd; only its start is tested. False for an
// empty block or an empty text to find.
bool FindTextInRange(const FindLines& lines, std::string_view what, TextPos start, TextPos blockBegin, TextPos blockEnd,
                     unsigned flags, bool wrap, TextPos& found);
// Over the whole text, from (0, 0) to the end of the last line.
bool FindTextFrom(const FindLines& lines, std::string_view what, TextPos start, unsigned flags, bool wrap,
                  TextPos& found);

// The search a view remembers: the last text and flags; the repeat commands
// are enabled once a search was opened.
struct TextFindState {
    bool bHaveLastFind = false;
    unsigned dwLastFindFlags = 0;
    std::string strLastFindText;
};

// What the Find dialog starts with.
struct FindDialogValues {
    std::string text;
    bool matchCase = false;
    bool wholeWord = false;
    bool up = false;
    unsigned Flags() const;
};
// From the last search, or else from the profile (direction down); a selection
// within one line replaces the text.
FindDialogValues FindDialogStart(const TextFindState& state, const platform::AppProfile* profile,
                                 const std::string* selectedText);
// Whatever the dialog's result: its values become the last search and are
// written to the profile (the direction is not stored).
void StoreFindDialogEnd(TextFindState& state, platform::AppProfile* profile, const FindDialogValues& values);

// The search values the Find and Replace dialogs keep, each under its own
// section: "MatchCase", "WholeWord" and "FindWhat".
void ReadSearchProfile(const platform::AppProfile& profile, const char* section, bool& matchCase, bool& wholeWord,
                       std::string& text);
void WriteSearchProfile(platform::AppProfile& profile, const char* section, bool matchCase, bool wholeWord,
                        const std::string& text);

}  // namespace glim::editor
