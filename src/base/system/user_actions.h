#pragma once

// The names of the user's latest actions, kept so that a bug report can tell what the user did
// last, and the bug report file itself.

#include <deque>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

namespace glim::app {

class UserActionHistory {
public:
    static constexpr int kMaxEntries = 60;

    virtual ~UserActionHistory() = default;

    int GetCount() const { return static_cast<int>(m_entries.size()); }
    // Appends a copy of the text; at 60 entries the oldest goes first.
    void Add(std::string_view text);
    // The entry point commands use.
    void RecordUserAction(std::string_view text) { Add(text); }
    // Entry i (0 is the oldest); empty past either end.
    std::string GetAt(int index) const;
    // An empty line, "User actions (last is on top):", then the names, newest first, one a line.
    void DumpUserActions(std::ostream& out) const;

private:
    std::deque<std::string> m_entries;  // oldest first
};

// "bugreport.txt" in the per-user cache folder.
std::filesystem::path BugReportPath();

// Writes the message as one line followed by the history's dump to the report, at its end; when
// startAfresh is set the report is first emptied and given one empty line. False when the file cannot be written;
// nothing is shown to the user.
bool AppendToBugReport(const std::filesystem::path& report, std::string_view message, const UserActionHistory& history,
                       bool startAfresh);

}  // namespace glim::app
