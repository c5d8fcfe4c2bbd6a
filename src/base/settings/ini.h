#pragma once
// INI files with the usual private-profile semantics.
//
// Section and key names compare case-insensitively (ASCII). Values are the
// text after the first '=', with surrounding blanks removed and one pair of
// enclosing double or single quotes stripped. Lines starting with ';' are
// comments and are kept, as are blank lines and the file's line ending (CRLF
// or LF). Writing a key creates its section (at the end of the file) and the
// key (at the end of its section); writes replace the file atomically. Names
// holding line breaks (or a key holding '=', a section holding ']') and values
// holding line breaks cannot be stored: such writes fail and change nothing.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glim::platform {

// An INI file in memory; the private-profile functions below load and save one
// for every call, like their namesakes.
class IniDocument {
public:
    IniDocument() = default;

    // Replaces the contents with the text (a UTF-8 byte-order mark is skipped).
    void Parse(std::string_view text);
    // Loads a file; a missing file gives an empty document and false.
    bool Load(const std::filesystem::path& path);
    std::string Serialize() const;
    bool Save(const std::filesystem::path& path) const;  // atomic replace

    bool UsesCrLf() const { return m_crlf; }
    void SetUsesCrLf(bool crlf) { m_crlf = crlf; }

    bool HasSection(std::string_view section) const;
    bool HasKey(std::string_view section, std::string_view key) const;
    // The value, or nothing when the section or key is missing.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    bool Set(std::string_view section, std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view section, std::string_view key);
    bool DeleteSection(std::string_view section);

    // Section names as written, in file order.
    std::vector<std::string> SectionNames() const;
    // The section's lines other than comments and blanks, as written ("key=value").
    std::vector<std::string> SectionLines(std::string_view section) const;
    // Replaces the whole section by these lines (creates the section when missing).
    bool SetSectionLines(std::string_view section, const std::vector<std::string>& lines);
    // Key names of the section (text before '=' trimmed; lines without '=' skipped).
    std::vector<std::string> KeyNames(std::string_view section) const;

private:
    struct Line {
        std::string text;  // raw text without line ending
    };
    struct Section {
        std::string name;  // empty for lines before the first section header
        bool header = false;
        std::vector<Line> lines;
    };
    Section* FindSection(std::string_view name);
    const Section* FindSection(std::string_view name) const;
    // The section, added at the end of the file when missing.
    Section* FindOrAddSection(std::string_view name);

    std::vector<Section> m_sections;
    bool m_crlf = false;
    bool m_bom = false;
};

// Private-profile functions over a file path.
std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    const std::filesystem::path& file);
// Decimal (optional sign) up to the first non-digit; the default when the key
// is missing, 0 when its value does not start with a number.
int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::filesystem::path& file);
bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file);
bool DeletePrivateProfileKey(std::string_view section, std::string_view key, const std::filesystem::path& file);
bool DeletePrivateProfileSection(std::string_view section, const std::filesystem::path& file);
std::vector<std::string> GetPrivateProfileSectionNames(const std::filesystem::path& file);
std::vector<std::string> GetPrivateProfileSection(std::string_view section, const std::filesystem::path& file);
bool WritePrivateProfileSection(std::string_view section, const std::vector<std::string>& lines,
                                const std::filesystem::path& file);

}  // namespace glim::platform
