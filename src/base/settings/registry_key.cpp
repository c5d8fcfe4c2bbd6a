#include "base/settings/registry_key.h"

#include <strings.h>
#include <unistd.h>
#include <cstring>

namespace glim::platform {

namespace {

bool IsStringKeyType(uint32_t t) { return t == REG_SZ || t == REG_EXPAND_SZ || t == REG_LINK; }
bool IsDwordKeyType(uint32_t t) { return t == REG_DWORD || t == REG_DWORD_BIG_ENDIAN; }
bool IsBinaryKeyType(uint32_t t) {
    return t == REG_BINARY || t == REG_RESOURCE_LIST || t == REG_FULL_RESOURCE_DESCRIPTOR;
}

bool IsThisMachine(const char* machine) {
    if (!machine || !*machine) return true;
    std::string name = machine;
    while (!name.empty() && name.front() == '\\') name.erase(0, 1);  // "\\\\host"
    if (name.empty() || name == "." || name == "localhost") return true;
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0) return false;
    return strcasecmp(host, name.c_str()) == 0;
}

}  // namespace

// RegistryValue

bool RegistryValue::GetDword(uint32_t& out) const {
    if (!IsDwordKeyType(m_type) || m_data.size() != 4) return false;
    std::memcpy(&out, m_data.data(), 4);
    return true;
}

const char* RegistryValue::GetStringPointer() const {
    if (!IsStringKeyType(m_type) && m_type != REG_MULTI_SZ) return nullptr;
    // Stored strings end in a zero byte; one that does not would be read past
    // its end, so such a value gives no pointer.
    if (m_data.empty() || m_data.back() != 0) return nullptr;
    return reinterpret_cast<const char*>(m_data.data());
}

bool RegistryValue::GetString(std::string& out) const {
    if (!IsStringKeyType(m_type)) return false;
    out = DecodeRegString(m_data);
    return true;
}

bool RegistryValue::GetStringArray(std::vector<std::string>& out) const {
    if (m_type != REG_MULTI_SZ) return false;
    out = DecodeRegMultiString(m_data);
    return true;
}

bool RegistryValue::GetBinary(void* buffer, size_t size) const {
    if (!IsBinaryKeyType(m_type) || m_data.size() != size || (size > 0 && !buffer)) return false;
    if (size > 0) std::memcpy(buffer, m_data.data(), size);
    return true;
}

void RegistryValue::SetDword(uint32_t value) {
    Allocate(4);
    std::memcpy(m_data.data(), &value, 4);
    m_type = REG_DWORD;
}

void RegistryValue::SetString(std::string_view text, bool expandable) {
    m_data = EncodeRegString(text);
    m_type = expandable ? REG_EXPAND_SZ : REG_SZ;
}

void RegistryValue::SetMultiString(const std::vector<std::string>& list) {
    m_data = EncodeRegMultiString(list);
    m_type = REG_MULTI_SZ;
}

void RegistryValue::SetBinary(const void* data, size_t size) {
    const uint8_t* p = static_cast<const uint8_t*>(data);
    m_data.assign(p, p + (p ? size : 0));
    m_type = REG_BINARY;
}

void RegistryValue::SetRaw(uint32_t type, std::vector<uint8_t> bytes) {
    m_data = std::move(bytes);
    m_type = type;
}

void RegistryValue::Allocate(size_t size) {
    Free();
    m_data.assign(size, 0);
}

void RegistryValue::Free() {
    m_data.clear();
    m_data.shrink_to_fit();
}

// RegistryKey

RegistryKey::~RegistryKey() = default;

RegistryStore RegistryKey::SetRoot(RegistryStore root) {
    RegistryStore previous = m_root;
    m_root = std::move(root);
    return previous;
}

bool RegistryKey::Connect(const char* machine, PredefinedRoot root) {
    if (!IsThisMachine(machine)) return false;
    m_root = root == PredefinedRoot::LocalMachine ? RegistryStore::LocalMachine() : RegistryStore::CurrentUser();
    return true;
}

bool RegistryKey::QueryValue(std::string_view subkey, std::string_view name, RegistryValue& value) const {
    RegData data;
    if (m_root.Read(subkey, name, data) != RegStatus::Ok) return false;
    value.SetRaw(data.type, std::move(data.bytes));
    return true;
}

bool RegistryKey::SetValue(std::string_view subkey, std::string_view name, const RegistryValue& value) {
    return m_root.Write(subkey, name, RegData{value.GetType(), value.Bytes()}) == RegStatus::Ok;
}

bool RegistryKey::ReadDword(std::string_view subkey, std::string_view name, uint32_t& out) const {
    RegistryValue v;
    return QueryValue(subkey, name, v) && v.GetDword(out);
}

bool RegistryKey::ReadDword(std::string_view subkey, std::string_view name, int32_t& out) const {
    uint32_t u = 0;
    if (!ReadDword(subkey, name, u)) return false;
    out = static_cast<int32_t>(u);
    return true;
}

bool RegistryKey::ReadString(std::string_view subkey, std::string_view name, std::string& out) const {
    RegistryValue v;
    return QueryValue(subkey, name, v) && v.GetString(out);
}

bool RegistryKey::ReadStringArray(std::string_view subkey, std::string_view name, std::vector<std::string>& out) const {
    RegistryValue v;
    return QueryValue(subkey, name, v) && v.GetStringArray(out);
}

bool RegistryKey::ReadBinary(std::string_view subkey, std::string_view name, void* buffer, size_t size) const {
    RegistryValue v;
    return QueryValue(subkey, name, v) && v.GetBinary(buffer, size);
}

bool RegistryKey::WriteDword(std::string_view subkey, std::string_view name, const uint32_t& value) {
    return SetValue(subkey, name, RegistryValue(value));
}

bool RegistryKey::WriteDword(std::string_view subkey, std::string_view name, const int32_t& value) {
    return SetValue(subkey, name, RegistryValue(static_cast<uint32_t>(value)));
}

bool RegistryKey::WriteString(std::string_view subkey, std::string_view name, std::string_view text) {
    return SetValue(subkey, name, RegistryValue(text));
}

bool RegistryKey::WriteStringArray(std::string_view subkey, std::string_view name,
                                   const std::vector<std::string>& list) {
    return SetValue(subkey, name, RegistryValue(list));
}

bool RegistryKey::WriteBinary(std::string_view subkey, std::string_view name, const void* data, size_t size) {
    return SetValue(subkey, name, RegistryValue(data, size));
}

bool RegistryKey::Delete(std::string_view subkey, const char* valueName) {
    if (valueName) return m_root.DeleteValue(subkey, valueName) == RegStatus::Ok;
    return m_root.DeleteKey(subkey) == RegStatus::Ok;
}

bool RegistryKey::GetKeyInfo(std::string_view subkey, uint32_t* subkeyCount, uint32_t* valueCount) const {
    if (subkeyCount) *subkeyCount = 0;
    if (valueCount) *valueCount = 0;
    std::vector<std::string> subkeys, values;
    if (m_root.ListSubkeys(subkey, subkeys) != RegStatus::Ok) return false;
    if (m_root.ListValues(subkey, values) != RegStatus::Ok) return false;
    if (subkeyCount) *subkeyCount = static_cast<uint32_t>(subkeys.size());
    if (valueCount) *valueCount = static_cast<uint32_t>(values.size());
    return !subkeys.empty() || !values.empty();
}

}  // namespace glim::platform
