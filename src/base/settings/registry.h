#pragma once
// The registry stand-in: a per-user file store of keys and typed values.
//
// Key paths are kept as written ("Software\\Brantelle",
// "Software\\Orvenhall\\Glimmerstride\\MainWinPos"); backslash separates levels and names compare
// case-insensitively (ASCII), as the registry does. Value names are strings
// (the empty name is the key's default value). Each store is one text file;
// every write replaces it atomically under a lock shared by all processes, and
// a file that cannot be parsed reads as an empty store (it is kept as
// "<file>.corrupt" at the next write).

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glim::platform {

// Registry value types (the numbers are those stored in the file and given to
// RegistryValue::SetType).
enum RegType : uint32_t {
    REG_NONE = 0,
    REG_SZ = 1,
    REG_EXPAND_SZ = 2,
    REG_BINARY = 3,
    REG_DWORD = 4,
    REG_DWORD_BIG_ENDIAN = 5,
    REG_LINK = 6,
    REG_MULTI_SZ = 7,
    REG_RESOURCE_LIST = 8,
    REG_FULL_RESOURCE_DESCRIPTOR = 9,
};

enum class RegStatus {
    Ok,
    KeyNotFound,
    ValueNotFound,
    WrongType,    // the value exists with another type (or a binary of another size)
    InvalidName,  // empty key path for an operation that needs one
    IoError,      // the store could not be written
};

// One value: its type and its bytes as stored (strings with their zero byte).
struct RegData {
    uint32_t type = REG_NONE;
    std::vector<uint8_t> bytes;
};

// Encoding helpers shared with RegistryValue.
std::vector<uint8_t> EncodeRegString(std::string_view text);                       // text + zero byte
std::string DecodeRegString(const std::vector<uint8_t>& bytes);                    // up to first zero
std::vector<uint8_t> EncodeRegMultiString(const std::vector<std::string>& list);   // each + 0, then 0
std::vector<std::string> DecodeRegMultiString(const std::vector<uint8_t>& bytes);  // stops at first empty

class RegistryStore {
public:
    // A store kept in the given file (created at the first write).
    explicit RegistryStore(std::filesystem::path file);

    // The current user's store: ConfigFolder()/"registry.txt". Whoever reads or
    // writes settings is given its store (tests give one in their own folder).
    static RegistryStore CurrentUser();
    // The machine-wide root; kept per user too, in ConfigFolder()/"registry-machine.txt".
    static RegistryStore LocalMachine();

    const std::filesystem::path& File() const { return m_file; }
    bool operator==(const RegistryStore& other) const { return m_file == other.m_file; }

    // Raw access.
    RegStatus Read(std::string_view key, std::string_view name, RegData& out) const;
    RegStatus Write(std::string_view key, std::string_view name, const RegData& data);  // creates the key path

    // Typed access; a failed read leaves the output unchanged.
    RegStatus ReadString(std::string_view key, std::string_view name, std::string& out) const;  // SZ, EXPAND_SZ, LINK
    RegStatus ReadDword(std::string_view key, std::string_view name,
                        uint32_t& out) const;  // DWORD, DWORD_BIG_ENDIAN (bytes as stored)
    RegStatus ReadBinary(std::string_view key, std::string_view name,
                         std::vector<uint8_t>& out) const;  // BINARY, RESOURCE_LIST, FULL_RESOURCE_DESCRIPTOR
    RegStatus ReadMultiString(std::string_view key, std::string_view name, std::vector<std::string>& out) const;
    RegStatus WriteString(std::string_view key, std::string_view name, std::string_view text);
    RegStatus WriteDword(std::string_view key, std::string_view name, uint32_t value);
    RegStatus WriteBinary(std::string_view key, std::string_view name, const void* data, size_t size);
    RegStatus WriteMultiString(std::string_view key, std::string_view name, const std::vector<std::string>& list);

    bool KeyExists(std::string_view key) const;
    RegStatus CreateKey(std::string_view key);
    RegStatus DeleteValue(std::string_view key, std::string_view name);
    RegStatus DeleteKey(std::string_view key);  // with everything below it
    // Direct subkey names and value names of a key, in the order first written.
    RegStatus ListSubkeys(std::string_view key, std::vector<std::string>& out) const;
    RegStatus ListValues(std::string_view key, std::vector<std::string>& out) const;

    // True when the last load of the file found it unreadable (and used an empty store).
    bool LastLoadWasCorrupt() const { return m_lastCorrupt; }

private:
    std::filesystem::path m_file;
    mutable bool m_lastCorrupt = false;
};

const char* RegStatusText(RegStatus status);

}  // namespace glim::platform
