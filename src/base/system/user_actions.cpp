/*
 * Keeps a bounded list of recent action names and appends it, under a message, to a report file.
 * Commands feed the list through Add, and AppendToBugReport prints it newest first.
 */
#include "base/system/user_actions.h"

#include "base/files/folders.h"

#include <fstream>

namespace glim::app {

void UserActionHistory::Add(std::string_view text) {
    // Making room before appending keeps the count at 60 or below: the 61st action pushes out the
    // first.
    if (GetCount() >= kMaxEntries) m_entries.pop_front();
    m_entries.emplace_back(text);
}

std::string UserActionHistory::GetAt(int index) const {
    if (index < 0 || index >= GetCount()) return {};
    return m_entries[static_cast<std::size_t>(index)];
}

void UserActionHistory::DumpUserActions(std::ostream& out) const {
    out << '\n' << "User actions (last is on top):" << '\n';
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) out << *it << '\n';
}

std::filesystem::path BugReportPath() { return platform::CacheFolder() / "bugreport.txt"; }

bool AppendToBugReport(const std::filesystem::path& report, std::string_view message, const UserActionHistory& history,
                       bool startAfresh) {
    if (startAfresh) {
        // A run's report starts with one empty line.
        std::ofstream fresh(report, std::ios::trunc);
        if (!fresh) return false;
        fresh << '\n';
        // Closing writes out the buffered byte, so the test after it sees a failed write, and the
        // file is complete before it is opened again for appending.
        fresh.close();
        if (!fresh) return false;
    }
    std::ofstream out(report, std::ios::app);
    if (!out) return false;
    out << message << '\n';
    history.DumpUserActions(out);
    // Without this flush a write error could first show in the stream's destructor, after the
    // result was returned.
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace glim::app
