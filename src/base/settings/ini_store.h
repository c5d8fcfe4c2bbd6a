#pragma once
// IniStore: typed access to one INI file (strings, delimited lists, integers
// in several bases, booleans, doubles, characters, hexadecimal data blocks,
// points and rectangles) and whole-section operations. No operation reports to
// the user; failures are false or default results. An empty section or key
// name counts as no name: reads give their default, writes fail.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace glim::platform {

struct IniPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const IniPoint&) const = default;
};

struct IniRect {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const IniRect&) const = default;
};

class IniStore {
public:
    IniStore() = default;
    explicit IniStore(std::filesystem::path path) : m_path(std::move(path)) {}

    void SetPathName(std::filesystem::path path) { m_path = std::move(path); }
    std::string GetPathName() const { return m_path.string(); }

    // Strings. GetString gives the default when the key is missing (an empty
    // value is returned as empty).
    std::string GetString(std::string_view section, std::string_view key, std::string_view defaultValue = {}) const;
    bool WriteString(std::string_view section, std::string_view key, std::string_view value);
    bool AppendString(std::string_view section, std::string_view key, std::string_view text);

    // Delimited lists. An empty delimiter leaves the value whole. Items are
    // trimmed of spaces, tabs, CR and LF (when trim is set); empty items dropped.
    std::vector<std::string> GetArray(std::string_view section, std::string_view key, std::string_view delimiter = ",",
                                      bool trim = true) const;
    // Joins the first count items (all when negative) with the delimiter ("," when empty).
    bool WriteArray(std::string_view section, std::string_view key, const std::vector<std::string>& items,
                    int count = -1, std::string_view delimiter = ",");

    // Integers: base 2, 8 or 16 when asked, any other base is 10. Empty or
    // missing gives the default.
    int32_t GetInt(std::string_view section, std::string_view key, int32_t defaultValue, int base = 10) const;
    uint32_t GetUInt(std::string_view section, std::string_view key, uint32_t defaultValue, int base = 10) const;
    // Base 2 binary digits, 8 octal, 16 capital hex; signed values in those bases as unsigned.
    bool WriteInt(std::string_view section, std::string_view key, int32_t value, int base = 10);
    bool WriteUInt(std::string_view section, std::string_view key, uint32_t value, int base = 10);
    bool IncreaseInt(std::string_view section, std::string_view key, int32_t increment = 1, int base = 10);
    bool IncreaseUInt(std::string_view section, std::string_view key, uint32_t increment = 1, int base = 10);

    // Booleans: "true"/"yes" (any case) or a non-zero decimal number are true.
    bool GetBool(std::string_view section, std::string_view key, bool defaultValue) const;
    bool WriteBool(std::string_view section, std::string_view key, bool value);
    bool InvertBool(std::string_view section, std::string_view key);

    // Doubles in the "C" locale; precision > 0 writes that many decimals, else 6.
    double GetDouble(std::string_view section, std::string_view key, double defaultValue) const;
    bool WriteDouble(std::string_view section, std::string_view key, double value, int precision = 0);
    bool IncreaseDouble(std::string_view section, std::string_view key, double increment, int precision = 0);

    char GetChar(std::string_view section, std::string_view key, char defaultValue) const;
    bool WriteChar(std::string_view section, std::string_view key, char c);

    // Hexadecimal data blocks ("%02X" pairs). GetDataBlock decodes from byte
    // offset on into buffer (at most size bytes) and returns the count; with a
    // null buffer it returns the bytes available from offset. 0 when the text
    // holds a non-hex character or offset is past the end.
    size_t GetDataBlock(std::string_view section, std::string_view key, void* buffer, size_t size,
                        size_t offset = 0) const;
    std::vector<uint8_t> GetDataBlock(std::string_view section, std::string_view key, size_t offset = 0) const;
    bool WriteDataBlock(std::string_view section, std::string_view key, const void* data, size_t size);
    bool AppendDataBlock(std::string_view section, std::string_view key, const void* data, size_t size);

    // Points and rectangles as 8 / 16-byte blocks (little-endian 32-bit fields);
    // the default when fewer bytes are stored.
    IniPoint GetPoint(std::string_view section, std::string_view key, IniPoint defaultValue) const;
    IniRect GetRect(std::string_view section, std::string_view key, IniRect defaultValue) const;
    bool WritePoint(std::string_view section, std::string_view key, IniPoint point);
    bool WriteRect(std::string_view section, std::string_view key, IniRect rect);

    // Sections and keys.
    std::vector<std::string> GetKeyLines(std::string_view section) const;  // "key=value" as written
    std::vector<std::string> GetKeyNames(std::string_view section) const;
    std::vector<std::string> GetSectionNames() const;
    bool SectionExists(std::string_view section) const;
    bool KeyExists(std::string_view section, std::string_view key) const;  // true also for an empty value
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);
    // Replaces section `to` by a copy of section `from`.
    bool CopySection(std::string_view from, std::string_view to, bool failIfExists);
    bool CopyKey(std::string_view fromSection, std::string_view fromKey, std::string_view toSection,
                 std::string_view toKey, bool failIfExists);
    bool MoveSection(std::string_view from, std::string_view to, bool failIfExists);
    bool MoveKey(std::string_view fromSection, std::string_view fromKey, std::string_view toSection,
                 std::string_view toKey, bool failIfExists);

private:
    std::filesystem::path m_path;
};

}  // namespace glim::platform
