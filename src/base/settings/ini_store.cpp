/*
 * Turns typed values into the text of single INI entries and back, holding no state but the path.
 * Each read loads the file again and each write saves it, so changes made on disk are seen by the
 * next call. The typed writes format their value and go through WriteString, while the typed reads
 * parse what GetString returns. The increase, invert and append operations are a read followed by
 * a write, that is, two separate passes over the file. Existence tests and copies work on one
 * in-memory IniDocument, and a copy saves it once at the end.
 */
#include "base/settings/ini_store.h"

#include "base/settings/ini.h"
#include "base/text/ascii.h"
#include "base/text/numbers.h"

#include <cstring>

namespace glim::platform {

namespace {

bool IsTrimmed(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view TrimItem(std::string_view s) {
    while (!s.empty() && IsTrimmed(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsTrimmed(s.back())) s.remove_suffix(1);
    return s;
}

bool Named(std::string_view section, std::string_view key) { return !section.empty() && !key.empty(); }

// The numeric and boolean reads look at no more than 64 characters.
std::string_view First64(const std::string& s) { return std::string_view(s).substr(0, 64); }

// Maps unsupported bases to 10, so the parsing and formatting code sees only 2, 8, 10 or 16.
int NumberBase(int base) { return (base == 2 || base == 8 || base == 16) ? base : 10; }

// Collects digits from the lowest up and reverses them at the end: 10 in base 2 gathers "0101" and
// returns "1010". The base must lie between 2 and 16, the range the digit table covers.
std::string FormatBase(uint32_t value, int base) {
    static const char kDigits[] = "0123456789ABCDEF";
    // The loop below yields no digits for zero, which would store an empty value that reads back
    // as the default.
    if (value == 0) return "0";
    std::string digits;
    while (value != 0) {
        digits += kDigits[value % static_cast<uint32_t>(base)];
        value /= static_cast<uint32_t>(base);
    }
    return std::string(digits.rbegin(), digits.rend());
}

// Accepts both cases, although HexText writes capitals only, so hand-edited blocks still decode.
// The -1 result lets GetDataBlock reject a text before decoding it.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string HexText(const void* data, size_t size) {
    static const char kHex[] = "0123456789ABCDEF";
    const uint8_t* p = static_cast<const uint8_t*>(data);
    std::string out;
    out.reserve(size * 2);
    for (size_t i = 0; i < size; ++i) {
        out += kHex[p[i] >> 4];
        out += kHex[p[i] & 15];
    }
    return out;
}

int32_t ReadLe32(const uint8_t* p) {
    // Each byte is widened to unsigned before shifting, because a byte of 0x80 or more shifted by
    // 24 as a signed int would not fit. Assembling by shifts keeps the stored form independent of
    // the machine's byte order.
    uint32_t u = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    return static_cast<int32_t>(u);
}

void WriteLe32(uint8_t* p, int32_t v) {
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(u >> (8 * i));
}

}  // namespace

std::string IniStore::GetString(std::string_view section, std::string_view key, std::string_view defaultValue) const {
    if (!Named(section, key)) return std::string(defaultValue);
    return GetPrivateProfileString(section, key, defaultValue, m_path);
}

bool IniStore::WriteString(std::string_view section, std::string_view key, std::string_view value) {
    // The integer, boolean, double, list and block writes all end here, so this one test makes
    // them fail when no path is set.
    if (!Named(section, key) || m_path.empty()) return false;
    return WritePrivateProfileString(section, key, value, m_path);
}

// A missing key reads as empty, so appending to it creates the key with just the text.
bool IniStore::AppendString(std::string_view section, std::string_view key, std::string_view text) {
    if (!Named(section, key)) return false;
    return WriteString(section, key, GetString(section, key) + std::string(text));
}

std::vector<std::string> IniStore::GetArray(std::string_view section, std::string_view key, std::string_view delimiter,
                                            bool trim) const {
    std::vector<std::string> items;
    std::string value = GetString(section, key);
    auto add = [&](std::string_view item) {
        // Trimming comes before the empty test, so an item of blanks only is dropped when trim is
        // set and kept when it is not. "a, ,b" gives two items with trim and three without.
        if (trim) item = TrimItem(item);
        if (!item.empty()) items.emplace_back(item);
    };
    // An empty delimiter would be found at position 0 every time and the loop below would never
    // advance.
    if (delimiter.empty()) {
        add(value);
        return items;
    }
    // A view into value, which must stay alive and unchanged while the loop runs; add copies each
    // item out.
    std::string_view rest = value;
    for (;;) {
        size_t at = rest.find(delimiter);
        if (at == std::string_view::npos) {
            add(rest);
            return items;
        }
        add(rest.substr(0, at));
        rest.remove_prefix(at + delimiter.size());
    }
}

bool IniStore::WriteArray(std::string_view section, std::string_view key, const std::vector<std::string>& items,
                          int count, std::string_view delimiter) {
    if (delimiter.empty()) delimiter = ",";
    // A count beyond the list is cut to its size, and a count of 0 writes an empty value.
    size_t n = count < 0 ? items.size() : std::min(items.size(), static_cast<size_t>(count));
    std::string joined;
    for (size_t i = 0; i < n; ++i) {
        if (i > 0) joined += delimiter;
        joined += items[i];
    }
    return WriteString(section, key, joined);
}

int32_t IniStore::GetInt(std::string_view section, std::string_view key, int32_t defaultValue, int base) const {
    std::string text = GetString(section, key);
    // GetString is called without a default, so a missing key and an empty value both arrive here
    // as empty text.
    if (text.empty()) return defaultValue;
    base = NumberBase(base);
    long long v = LeadingInt(First64(text), base);
    // Hexadecimal, octal and binary texts are written from the unsigned value,
    // so "FFFFFFFF" reads back as -1.
    if (base != 10 && v >= 0 && v <= 0xFFFFFFFFLL) return static_cast<int32_t>(static_cast<uint32_t>(v));
    // Decimal values outside the 32-bit range stick at the nearest limit. Texts in other bases
    // that exceed 32 bits also come here, so "1FFFFFFFF" in base 16 gives INT32_MAX.
    if (v > INT32_MAX) return INT32_MAX;
    if (v < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(v);
}

uint32_t IniStore::GetUInt(std::string_view section, std::string_view key, uint32_t defaultValue, int base) const {
    std::string text = GetString(section, key);
    if (text.empty()) return defaultValue;
    long long v = LeadingInt(First64(text), NumberBase(base));
    if (v > 0xFFFFFFFFLL) return 0xFFFFFFFFu;
    if (v < -0xFFFFFFFFLL) return 0xFFFFFFFFu;
    return static_cast<uint32_t>(v);  // "-1" gives 0xFFFFFFFF, as strtoul does
}

bool IniStore::WriteInt(std::string_view section, std::string_view key, int32_t value, int base) {
    base = NumberBase(base);
    // Only base 10 keeps a minus sign. In the other bases the bit pattern is written, so -1 in
    // base 2 becomes 32 ones, which still fits the 64 characters that GetInt looks at.
    if (base == 10) return WriteString(section, key, FormatInt(value));
    return WriteString(section, key, FormatBase(static_cast<uint32_t>(value), base));
}

bool IniStore::WriteUInt(std::string_view section, std::string_view key, uint32_t value, int base) {
    return WriteString(section, key, FormatBase(value, NumberBase(base)));
}

bool IniStore::IncreaseInt(std::string_view section, std::string_view key, int32_t increment, int base) {
    int32_t current = GetInt(section, key, 0, base);
    // Adds as unsigned because signed overflow is undefined; the sum wraps, so INT32_MAX plus 1 is
    // stored as INT32_MIN.
    return WriteInt(section, key,
                    static_cast<int32_t>(static_cast<uint32_t>(current) + static_cast<uint32_t>(increment)), base);
}

bool IniStore::IncreaseUInt(std::string_view section, std::string_view key, uint32_t increment, int base) {
    return WriteUInt(section, key, GetUInt(section, key, 0, base) + increment, base);
}

bool IniStore::GetBool(std::string_view section, std::string_view key, bool defaultValue) const {
    std::string text = GetString(section, key);
    if (text.empty()) return defaultValue;
    std::string_view t = First64(text);
    if (EqualNoCaseAscii(t, "true") || EqualNoCaseAscii(t, "yes")) return true;
    return LeadingInt(t, 10) != 0;
}

bool IniStore::WriteBool(std::string_view section, std::string_view key, bool value) {
    return WriteString(section, key, value ? "1" : "0");
}

// A missing or empty value counts as false and becomes "1"; a stored "yes" becomes "0".
bool IniStore::InvertBool(std::string_view section, std::string_view key) {
    return WriteBool(section, key, !GetBool(section, key, false));
}

double IniStore::GetDouble(std::string_view section, std::string_view key, double defaultValue) const {
    std::string text = GetString(section, key);
    if (text.empty()) return defaultValue;
    return LeadingDouble(text);
}

bool IniStore::WriteDouble(std::string_view section, std::string_view key, double value, int precision) {
    return WriteString(section, key, FormatFixed(value, precision > 0 ? precision : 6));
}

// Adds to the value as stored, already rounded to its written decimals. With precision 1, adding
// 0.04 to "1.0" writes "1.0" again.
bool IniStore::IncreaseDouble(std::string_view section, std::string_view key, double increment, int precision) {
    return WriteDouble(section, key, GetDouble(section, key, 0.0) + increment, precision);
}

// Returns the first byte of the value, not a whole character when the text is multi-byte UTF-8.
char IniStore::GetChar(std::string_view section, std::string_view key, char defaultValue) const {
    std::string text = GetString(section, key);
    return text.empty() ? defaultValue : text[0];
}

bool IniStore::WriteChar(std::string_view section, std::string_view key, char c) {
    return WriteString(section, key, std::string(1, c));
}

size_t IniStore::GetDataBlock(std::string_view section, std::string_view key, void* buffer, size_t size,
                              size_t offset) const {
    std::string text = GetString(section, key);
    // Two digits make a byte, and an odd last digit is left out: "0A1" holds one byte.
    size_t n = text.size() / 2;
    if (offset >= n) return 0;
    // The whole text is checked, including digits before the offset and an odd last one, so one
    // bad character voids the block and the decoding loop never meets -1.
    for (char c : text)
        if (HexValue(c) < 0) return 0;
    size_t available = n - offset;
    if (!buffer) return available;
    size_t count = std::min(available, size);
    uint8_t* out = static_cast<uint8_t*>(buffer);
    for (size_t i = 0; i < count; ++i) {
        size_t at = 2 * (offset + i);
        out[i] = static_cast<uint8_t>(HexValue(text[at]) * 16 + HexValue(text[at + 1]));
    }
    return count;
}

std::vector<uint8_t> IniStore::GetDataBlock(std::string_view section, std::string_view key, size_t offset) const {
    // The first call only measures and the second decodes, each reading the file anew. The resize
    // trims the vector should the second call return fewer bytes; more than the measured size is
    // never written.
    std::vector<uint8_t> bytes(GetDataBlock(section, key, nullptr, 0, offset));
    if (!bytes.empty()) bytes.resize(GetDataBlock(section, key, bytes.data(), bytes.size(), offset));
    return bytes;
}

bool IniStore::WriteDataBlock(std::string_view section, std::string_view key, const void* data, size_t size) {
    if (!data && size > 0) return false;
    return WriteString(section, key, HexText(data, size));
}

// Joining the hex texts joins the bytes, since each byte takes exactly two digits: "0A" followed
// by the byte 0xFF becomes "0AFF". This relies on the stored text having an even length.
bool IniStore::AppendDataBlock(std::string_view section, std::string_view key, const void* data, size_t size) {
    if (!data && size > 0) return false;
    return AppendString(section, key, HexText(data, size));
}

IniPoint IniStore::GetPoint(std::string_view section, std::string_view key, IniPoint defaultValue) const {
    uint8_t b[8];
    // A longer block is accepted and its first 8 bytes are used; a missing key or non-hex text
    // counts as 0 bytes and gives the default.
    if (GetDataBlock(section, key, b, sizeof b) < sizeof b) return defaultValue;
    return IniPoint{ReadLe32(b), ReadLe32(b + 4)};
}

IniRect IniStore::GetRect(std::string_view section, std::string_view key, IniRect defaultValue) const {
    uint8_t b[16];
    if (GetDataBlock(section, key, b, sizeof b) < sizeof b) return defaultValue;
    return IniRect{ReadLe32(b), ReadLe32(b + 4), ReadLe32(b + 8), ReadLe32(b + 12)};
}

// The layout must match GetPoint: x first, then y, each with its low byte first. The point (1, -2)
// is stored as "01000000FEFFFFFF".
bool IniStore::WritePoint(std::string_view section, std::string_view key, IniPoint point) {
    uint8_t b[8];
    WriteLe32(b, point.x);
    WriteLe32(b + 4, point.y);
    return WriteDataBlock(section, key, b, sizeof b);
}

// Field order is left, top, right, bottom, and GetRect relies on it.
bool IniStore::WriteRect(std::string_view section, std::string_view key, IniRect rect) {
    uint8_t b[16];
    WriteLe32(b, rect.left);
    WriteLe32(b + 4, rect.top);
    WriteLe32(b + 8, rect.right);
    WriteLe32(b + 12, rect.bottom);
    return WriteDataBlock(section, key, b, sizeof b);
}

std::vector<std::string> IniStore::GetKeyLines(std::string_view section) const {
    if (section.empty()) return {};
    return GetPrivateProfileSection(section, m_path);
}

std::vector<std::string> IniStore::GetKeyNames(std::string_view section) const {
    if (section.empty()) return {};
    IniDocument doc;
    doc.Load(m_path);
    return doc.KeyNames(section);
}

std::vector<std::string> IniStore::GetSectionNames() const { return GetPrivateProfileSectionNames(m_path); }

bool IniStore::SectionExists(std::string_view section) const {
    if (section.empty()) return false;
    IniDocument doc;
    // The result of Load can be ignored, as a missing file leaves an empty document in which no
    // section is found.
    doc.Load(m_path);
    return doc.HasSection(section);
}

// Asks the document directly rather than comparing against a sentinel
// default, so that no stored value can pass for a missing key.
bool IniStore::KeyExists(std::string_view section, std::string_view key) const {
    if (!Named(section, key)) return false;
    IniDocument doc;
    doc.Load(m_path);
    return doc.HasKey(section, key);
}

bool IniStore::DeleteKey(std::string_view section, std::string_view key) {
    if (!Named(section, key)) return false;
    return DeletePrivateProfileKey(section, key, m_path);
}

bool IniStore::DeleteSection(std::string_view section) {
    if (section.empty()) return false;
    return DeletePrivateProfileSection(section, m_path);
}

bool IniStore::CopySection(std::string_view from, std::string_view to, bool failIfExists) {
    // Names differing only in case mean the same section. Refusing them also protects MoveSection,
    // which would otherwise delete the very section it had just written.
    if (from.empty() || to.empty() || EqualNoCaseAscii(from, to)) return false;
    IniDocument doc;
    doc.Load(m_path);
    if (!doc.HasSection(from)) return false;
    if (failIfExists && doc.HasSection(to)) return false;
    // The lines are taken before the document is altered. Comments and blank lines of the source
    // are not among them, so the copy holds entries only.
    std::vector<std::string> lines = doc.SectionLines(from);
    // Clears any old target, comments included; the result is ignored because the target need not
    // exist.
    doc.DeleteSection(to);
    return doc.SetSectionLines(to, lines) && doc.Save(m_path);
}

bool IniStore::CopyKey(std::string_view fromSection, std::string_view fromKey, std::string_view toSection,
                       std::string_view toKey, bool failIfExists) {
    if (!Named(fromSection, fromKey) || !Named(toSection, toKey)) return false;
    // Without this test, MoveKey onto the same key would write the value and then delete it.
    if (EqualNoCaseAscii(fromSection, toSection) && EqualNoCaseAscii(fromKey, toKey)) return false;
    IniDocument doc;
    doc.Load(m_path);
    std::optional<std::string> value = doc.Get(fromSection, fromKey);
    // Tests for presence, not content, so a key with an empty value is copied too.
    if (!value) return false;
    if (failIfExists && doc.HasKey(toSection, toKey)) return false;
    return doc.Set(toSection, toKey, *value) && doc.Save(m_path);
}

// The source is deleted only after the copy has been saved. If that deletion fails, the result is
// false although the copy is in place and both sections remain.
bool IniStore::MoveSection(std::string_view from, std::string_view to, bool failIfExists) {
    return CopySection(from, to, failIfExists) && DeleteSection(from);
}

// Works in the same order as MoveSection: a failed copy leaves the source key untouched, and a
// failed deletion leaves both keys.
bool IniStore::MoveKey(std::string_view fromSection, std::string_view fromKey, std::string_view toSection,
                       std::string_view toKey, bool failIfExists) {
    return CopyKey(fromSection, fromKey, toSection, toKey, failIfExists) && DeleteKey(fromSection, fromKey);
}

}  // namespace glim::platform
