#pragma once
// RegistryKey and RegistryValue: the program's access to its registry values
// (settings under "Software\\Brantelle" and the framework profile), over the
// file-backed RegistryStore. No operation reports to the user or throws; every
// failure is a false result and leaves the caller's output unchanged.

#include "base/settings/registry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace glim::platform {

enum class PredefinedRoot { CurrentUser, LocalMachine };

// A typed byte buffer that converts between registry types and the program's
// integers, strings, string lists and binary blocks. Getters return false and
// leave their output alone when the type does not match.
class RegistryValue {
public:
    RegistryValue() = default;
    explicit RegistryValue(uint32_t dword) { SetDword(dword); }
    explicit RegistryValue(std::string_view text) { SetString(text); }
    explicit RegistryValue(const char* text) { SetString(text ? std::string_view(text) : std::string_view()); }
    RegistryValue(const void* data, size_t size) { SetBinary(data, size); }
    explicit RegistryValue(const std::vector<std::string>& list) { SetMultiString(list); }

    uint32_t GetType() const { return m_type; }
    void SetType(uint32_t type) { m_type = type; }
    size_t GetSize() const { return m_data.size(); }
    const uint8_t* GetData() const { return m_data.empty() ? nullptr : m_data.data(); }
    const std::vector<uint8_t>& Bytes() const { return m_data; }

    bool GetDword(uint32_t& out) const;      // REG_DWORD, REG_DWORD_BIG_ENDIAN (4 bytes as stored)
    const char* GetStringPointer() const;    // REG_SZ, EXPAND_SZ, LINK, MULTI_SZ: the bytes in place; else null
    bool GetString(std::string& out) const;  // REG_SZ, EXPAND_SZ, LINK: up to the first zero byte
    bool GetStringArray(std::vector<std::string>& out) const;  // REG_MULTI_SZ; the first empty string ends the list
    bool GetBinary(void* buffer,
                   size_t size) const;  // REG_BINARY, RESOURCE_LIST, FULL_RESOURCE_DESCRIPTOR; exact size only

    void SetDword(uint32_t value);
    void SetString(std::string_view text, bool expandable = false);  // REG_EXPAND_SZ when expandable
    void SetMultiString(const std::vector<std::string>& list);
    void SetBinary(const void* data, size_t size);
    void SetRaw(uint32_t type, std::vector<uint8_t> bytes);

    // Frees the old data, then holds size zero bytes.
    void Allocate(size_t size);
    void Free();

private:
    uint32_t m_type = REG_NONE;
    std::vector<uint8_t> m_data;
};

class RegistryKey {
public:
    explicit RegistryKey(RegistryStore root = RegistryStore::CurrentUser()) : m_root(std::move(root)) {}
    RegistryKey(const RegistryKey& other) = default;
    RegistryKey& operator=(const RegistryKey& other) = default;
    virtual ~RegistryKey();

    // Stores the root, returns the previous one.
    RegistryStore SetRoot(RegistryStore root);
    const RegistryStore& GetRoot() const { return m_root; }

    // Connects to a predefined root of the named machine. Only this machine is
    // reachable (null, "", "localhost", "." or this host's name); otherwise
    // false and the root stays.
    bool Connect(const char* machine, PredefinedRoot root);

    bool QueryValue(std::string_view subkey, std::string_view name, RegistryValue& value) const;
    bool SetValue(std::string_view subkey, std::string_view name, const RegistryValue& value);

    bool ReadDword(std::string_view subkey, std::string_view name, uint32_t& out) const;
    bool ReadDword(std::string_view subkey, std::string_view name, int32_t& out) const;
    bool ReadString(std::string_view subkey, std::string_view name, std::string& out) const;
    bool ReadStringArray(std::string_view subkey, std::string_view name, std::vector<std::string>& out) const;
    bool ReadBinary(std::string_view subkey, std::string_view name, void* buffer, size_t size) const;

    bool WriteDword(std::string_view subkey, std::string_view name, const uint32_t& value);
    bool WriteDword(std::string_view subkey, std::string_view name, const int32_t& value);
    bool WriteString(std::string_view subkey, std::string_view name, std::string_view text);
    bool WriteStringArray(std::string_view subkey, std::string_view name, const std::vector<std::string>& list);
    bool WriteBinary(std::string_view subkey, std::string_view name, const void* data, size_t size);

    // With a value name: deletes that value. With null: deletes the subkey and
    // everything below it (false when it does not exist).
    bool Delete(std::string_view subkey, const char* valueName);

    // Counts of direct subkeys and values (either pointer may be null; both
    // start at 0). True when the key exists and has at least one of either.
    bool GetKeyInfo(std::string_view subkey, uint32_t* subkeyCount, uint32_t* valueCount) const;

private:
    RegistryStore m_root;
};

}  // namespace glim::platform
