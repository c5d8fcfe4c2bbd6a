/*
 * Keeps paths without duplicates, newest first and at most m_nSize of them. ReadList fills the
 * list from the profile and WriteList puts it back, both through EntryName, so their numbering
 * agrees.
 */
#include "base/settings/recent_files.h"

#include <algorithm>

#include "base/settings/profile.h"

namespace glim::app {
namespace {

constexpr const char* kSection = "Recent File List";

// Entries count from 1: index 0 is "File1".
std::string EntryName(std::size_t index) { return "File" + std::to_string(index + 1); }

}  // namespace

void RecentFileList::Add(const std::string& path) {
    if (path.empty() || m_nSize == 0) return;
    // Erasing first moves a known path to the top instead of listing it twice, and keeps the list
    // from growing.
    std::erase(m_Paths, path);
    m_Paths.insert(m_Paths.begin(), path);
    if (m_Paths.size() > m_nSize) m_Paths.resize(m_nSize);
}

void RecentFileList::Remove(std::size_t index) {
    if (index < m_Paths.size()) m_Paths.erase(m_Paths.begin() + static_cast<std::ptrdiff_t>(index));
}

const std::string& RecentFileList::operator[](std::size_t index) const {
    // The result is a reference, so the empty string has to outlive the call.
    static const std::string none;
    return index < m_Paths.size() ? m_Paths[index] : none;
}

std::string RecentFileList::MenuText(std::size_t index) const {
    std::string text = "&" + std::to_string(index + 1) + " ";
    for (char c : (*this)[index]) {
        // A single ampersand would make the next letter the item's key.
        if (c == '&') text += '&';
        text += c;
    }
    return text;
}

void RecentFileList::ReadList(const platform::AppProfile& profile) {
    m_Paths.clear();
    for (std::size_t i = 0; i < m_nSize; ++i) {
        std::string path = profile.GetProfileString(kSection, EntryName(i));
        // Skipped entries leave no gap: with "File2" empty, "File3" lands at index 1.
        if (path.empty() || std::find(m_Paths.begin(), m_Paths.end(), path) != m_Paths.end()) continue;
        m_Paths.push_back(std::move(path));
    }
}

void RecentFileList::WriteList(platform::AppProfile& profile) const {
    for (std::size_t i = 0; i < m_nSize; ++i) {
        // Without the deletes, entries of a longer, older list would come back on the next read.
        if (i < m_Paths.size())
            profile.WriteProfileString(kSection, EntryName(i), m_Paths[i]);
        else
            profile.DeleteProfileEntry(kSection, EntryName(i));
    }
}

}  // namespace glim::app
