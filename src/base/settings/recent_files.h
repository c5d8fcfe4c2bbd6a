#pragma once
// The recent-file list: the documents last opened or saved, the newest first, kept in the
// framework profile from one run to the next and shown at the end of the File menu.

#include <cstddef>
#include <string>
#include <vector>

namespace glim::platform {
class AppProfile;
}

namespace glim::app {

class RecentFileList {
public:
    explicit RecentFileList(std::size_t size) : m_nSize(size) {}

    // Puts a path at the top; the same path lower in the list goes, the oldest falls off.
    void Add(const std::string& path);
    // Takes out the entry at index (nothing for an index the list does not hold).
    void Remove(std::size_t index);
    std::size_t GetSize() const { return m_Paths.size(); }
    std::size_t GetMaxSize() const { return m_nSize; }
    // The path at index; empty for an index the list does not hold.
    const std::string& operator[](std::size_t index) const;
    // The menu's words for the entry: "&1 " and the path, its ampersands doubled.
    std::string MenuText(std::size_t index) const;

    // Reads the entries "File1", "File2", ... of section "Recent File List"; empty entries are
    // skipped.
    void ReadList(const platform::AppProfile& profile);
    // Writes every entry, and clears those the list no longer holds.
    void WriteList(platform::AppProfile& profile) const;

private:
    std::size_t m_nSize;
    std::vector<std::string> m_Paths;
};

}  // namespace glim::app
