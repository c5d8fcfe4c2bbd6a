#pragma once
// The application framework's own profile: sections of integer, string and
// binary entries kept in the registry store under
// "Software\\<profile key>\\<application name>\\<section>" (the program uses
// the profile key "Orvenhall"). Missing entries, or entries of another type,
// give the default.

#include "base/settings/registry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glim::platform {

class AppProfile {
public:
    AppProfile(std::string profileKey, std::string appName, RegistryStore store = RegistryStore::CurrentUser());

    // "Software\\<profile key>\\<application name>\\<section>"
    std::string SectionPath(std::string_view section) const;

    int GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) const;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view defaultValue = {}) const;
    bool GetProfileBinary(std::string_view section, std::string_view entry, std::vector<uint8_t>& out) const;
    bool WriteProfileInt(std::string_view section, std::string_view entry, int value);
    bool WriteProfileString(std::string_view section, std::string_view entry, std::string_view value);
    bool WriteProfileBinary(std::string_view section, std::string_view entry, const void* data, size_t size);
    bool DeleteProfileEntry(std::string_view section, std::string_view entry);

    const RegistryStore& Store() const { return m_store; }

private:
    std::string m_profileKey;
    std::string m_appName;
    RegistryStore m_store;
};

}  // namespace glim::platform
