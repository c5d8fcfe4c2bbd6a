/*
 * Turns section and entry names into calls on one registry store, which does the locking, the file
 * access and the type checks. SectionPath builds the key that the reads, the writes and the delete
 * share, so a value written under a section is found again under the same one. The store's status
 * becomes a default value or a bool here, and the reason for a failure is dropped.
 */
#include "base/settings/profile.h"

namespace glim::platform {

AppProfile::AppProfile(std::string profileKey, std::string appName, RegistryStore store)
    : m_profileKey(std::move(profileKey)), m_appName(std::move(appName)), m_store(std::move(store)) {}

std::string AppProfile::SectionPath(std::string_view section) const {
    return "Software\\" + m_profileKey + "\\" + m_appName + "\\" + std::string(section);
}

int AppProfile::GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) const {
    uint32_t value = 0;
    if (m_store.ReadDword(SectionPath(section), entry, value) != RegStatus::Ok) return defaultValue;
    // The stored bits are taken as a signed number again: -1 is written as 4294967295 and comes
    // back as -1.
    return static_cast<int>(value);
}

std::string AppProfile::GetProfileString(std::string_view section, std::string_view entry,
                                         std::string_view defaultValue) const {
    std::string value;
    if (m_store.ReadString(SectionPath(section), entry, value) != RegStatus::Ok) return std::string(defaultValue);
    return value;
}

bool AppProfile::GetProfileBinary(std::string_view section, std::string_view entry, std::vector<uint8_t>& out) const {
    // On false, out keeps what it held, since the store assigns it after its checks have passed.
    return m_store.ReadBinary(SectionPath(section), entry, out) == RegStatus::Ok;
}

bool AppProfile::WriteProfileInt(std::string_view section, std::string_view entry, int value) {
    return m_store.WriteDword(SectionPath(section), entry, static_cast<uint32_t>(value)) == RegStatus::Ok;
}

bool AppProfile::WriteProfileString(std::string_view section, std::string_view entry, std::string_view value) {
    return m_store.WriteString(SectionPath(section), entry, value) == RegStatus::Ok;
}

bool AppProfile::WriteProfileBinary(std::string_view section, std::string_view entry, const void* data, size_t size) {
    return m_store.WriteBinary(SectionPath(section), entry, data, size) == RegStatus::Ok;
}

bool AppProfile::DeleteProfileEntry(std::string_view section, std::string_view entry) {
    // False also covers an entry that was not there to delete.
    return m_store.DeleteValue(SectionPath(section), entry) == RegStatus::Ok;
}

}  // namespace glim::platform
