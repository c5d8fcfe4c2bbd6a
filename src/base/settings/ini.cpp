/*
 * Reads and edits INI text as a list of sections, each holding its raw lines, so that comments,
 * blank lines and lines it cannot read survive a load and save. Parse cuts the text into lines and
 * Serialize joins them again; lookups split a line into key and value only when asked, and edits
 * rewrite, insert or remove single lines in memory until Save writes them. The free functions at
 * the end keep no state between calls: each loads the file into a document of its own, and those
 * that change something save it only when the edit succeeded.
 */
#include "base/settings/ini.h"

#include "base/files/folders.h"
#include "base/text/ascii.h"
#include "base/text/numbers.h"

namespace glim::platform {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

// The result is a view into the caller's text, so it is valid only as long as that text is.
std::string_view TrimIni(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Each stored line must stay one line in the file: a break inside a name or value would come back
// from the next Parse as a further line.
bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// A section header line: "[name]" after blanks; gives the name.
bool ParseHeader(std::string_view line, std::string& name) {
    std::string_view t = TrimIni(line);
    if (t.empty() || t.front() != '[') return false;
    t.remove_prefix(1);
    size_t close = t.find(']');
    // Text after the bracket is dropped from the name, and a missing bracket is tolerated: "[ a ]
    // x" and "[a" both give "a".
    name = std::string(TrimIni(close == std::string_view::npos ? t : t.substr(0, close)));
    return true;
}

bool IsCommentOrBlank(std::string_view line) {
    std::string_view t = TrimIni(line);
    return t.empty() || t.front() == ';';
}

// Key and value of a "key=value" line; false for lines without '='.
bool SplitKeyLine(std::string_view line, std::string_view& key, std::string_view& value) {
    if (IsCommentOrBlank(line)) return false;
    size_t eq = line.find('=');
    if (eq == std::string_view::npos) return false;
    key = TrimIni(line.substr(0, eq));
    value = TrimIni(line.substr(eq + 1));
    // One matching pair of quotes comes off after trimming, so blanks inside the quotes are kept.
    // The length check leaves a value that is a lone quote as it is.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return true;
}

// A closing bracket would end the name early when the header is read back, so the section would
// not be found under its full name.
bool ValidSection(std::string_view s) {
    return !s.empty() && !HasLineBreak(s) && s.find(']') == std::string_view::npos;
}
// An equals sign would move the split, and a leading bracket or semicolon would make the line a
// header or a comment. The test for an empty key comes first because front() needs a character.
bool ValidKey(std::string_view k) {
    return !TrimIni(k).empty() && !HasLineBreak(k) && k.find('=') == std::string_view::npos &&
           TrimIni(k).front() != '[' && TrimIni(k).front() != ';';
}

}  // namespace

void IniDocument::Parse(std::string_view text) {
    m_sections.clear();
    m_bom = false;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        m_bom = true;
        text.remove_prefix(3);
    }
    size_t firstBreak = text.find('\n');
    // The first line break decides for the whole document: Serialize ends every line the same way,
    // so mixed endings become uniform. Text without a break gets plain newlines.
    m_crlf = firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r';
    // This nameless entry also makes back() valid below when the text does not start with a
    // header.
    m_sections.push_back(Section{});  // lines before the first header
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        // Text ending in a newline leaves pos at its size, so no extra empty line is stored.
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string name;
        if (ParseHeader(line, name)) {
            Section s;
            s.name = name;
            s.header = true;
            s.lines.push_back(Line{std::string(line)});
            m_sections.push_back(std::move(s));
        } else {
            m_sections.back().lines.push_back(Line{std::string(line)});
        }
    }
}

bool IniDocument::Load(const std::filesystem::path& path) {
    std::string text;
    std::error_code ec;
    if (!ReadWholeFile(path, text, ec, size_t(64) << 20)) {
        // A failed read still leaves a usable, empty document in place of whatever was held
        // before; callers that ignore the result rely on this.
        Parse({});
        return false;
    }
    Parse(text);
    return true;
}

std::string IniDocument::Serialize() const {
    const char* eol = m_crlf ? "\r\n" : "\n";
    std::string out;
    if (m_bom) out += "\xEF\xBB\xBF";
    for (const Section& s : m_sections) {
        for (const Line& l : s.lines) {
            out += l.text;
            // The last line gets an ending too, even if the text parsed had none there.
            out += eol;
        }
    }
    return out;
}

bool IniDocument::Save(const std::filesystem::path& path) const {
    std::error_code ec;
    return ReplaceFileAtomically(path, Serialize(), ec);
}

// Of several sections with one name the first is used. The header test keeps lines before the
// first header out of reach, even for an empty name.
IniDocument::Section* IniDocument::FindSection(std::string_view name) {
    for (Section& s : m_sections)
        if (s.header && EqualNoCaseAscii(s.name, name)) return &s;
    return nullptr;
}

const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    return const_cast<IniDocument*>(this)->FindSection(name);
}

bool IniDocument::HasSection(std::string_view section) const { return FindSection(section) != nullptr; }

bool IniDocument::HasKey(std::string_view section, std::string_view key) const { return Get(section, key).has_value(); }

IniDocument::Section* IniDocument::FindOrAddSection(std::string_view name) {
    if (Section* s = FindSection(name)) return s;
    Section added;
    added.name = std::string(TrimIni(name));
    added.header = true;
    added.lines.push_back(Line{"[" + added.name + "]"});
    m_sections.push_back(std::move(added));
    return &m_sections.back();
}

std::optional<std::string> IniDocument::Get(std::string_view section, std::string_view key) const {
    const Section* s = FindSection(section);
    if (!s) return std::nullopt;
    std::string_view wanted = TrimIni(key);
    for (const Line& l : s->lines) {
        std::string_view k, v;
        if (SplitKeyLine(l.text, k, v) && EqualNoCaseAscii(k, wanted)) return std::string(v);
    }
    return std::nullopt;
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    // Checked before the section is looked up, so a refused call does not leave a new empty
    // section behind.
    if (!ValidSection(section) || !ValidKey(key) || HasLineBreak(value)) return false;
    std::string_view wanted = TrimIni(key);
    Section* s = FindOrAddSection(section);
    for (Line& l : s->lines) {
        std::string_view k, v;
        if (SplitKeyLine(l.text, k, v) && EqualNoCaseAscii(k, wanted)) {
            // The key keeps the file's spelling, not the caller's. k is a view into this very
            // line, so the new text is built in full before it replaces the old.
            l.text = std::string(k) + "=" + std::string(value);
            return true;
        }
    }
    // After the section's last line that is not blank, so the blank lines
    // separating it from the next section stay where they are.
    size_t at = s->lines.size();
    while (at > 1 && TrimIni(s->lines[at - 1].text).empty()) --at;
    // For the lines "[a]", "x=1", "", "" the walk stops at 2, and the new key goes in right after
    // "x=1".
    s->lines.insert(s->lines.begin() + static_cast<std::ptrdiff_t>(at),
                    Line{std::string(wanted) + "=" + std::string(value)});
    return true;
}

bool IniDocument::DeleteKey(std::string_view section, std::string_view key) {
    Section* s = FindSection(section);
    if (!s) return false;
    std::string_view wanted = TrimIni(key);
    for (auto it = s->lines.begin(); it != s->lines.end(); ++it) {
        std::string_view k, v;
        if (SplitKeyLine(it->text, k, v) && EqualNoCaseAscii(k, wanted)) {
            s->lines.erase(it);
            return true;
        }
    }
    return false;
}

bool IniDocument::DeleteSection(std::string_view section) {
    for (auto it = m_sections.begin(); it != m_sections.end(); ++it) {
        if (it->header && EqualNoCaseAscii(it->name, section)) {
            // Everything up to the next header goes with it, comments included. A later section of
            // the same name stays and is found from then on.
            m_sections.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    for (const Section& s : m_sections)
        if (s.header) names.push_back(s.name);
    return names;
}

std::vector<std::string> IniDocument::SectionLines(std::string_view section) const {
    std::vector<std::string> lines;
    const Section* s = FindSection(section);
    if (!s) return lines;
    for (size_t i = 1; i < s->lines.size(); ++i) {
        if (!IsCommentOrBlank(s->lines[i].text)) lines.emplace_back(TrimIni(s->lines[i].text));
    }
    return lines;
}

bool IniDocument::SetSectionLines(std::string_view section, const std::vector<std::string>& lines) {
    if (!ValidSection(section)) return false;
    for (const std::string& l : lines) {
        std::string name;
        // A line that reads as a header would start a section of its own at the next Parse.
        if (HasLineBreak(l) || ParseHeader(l, name)) return false;
    }
    Section* s = FindOrAddSection(section);
    // Keep the header and the trailing blank lines; replace the rest.
    size_t tail = s->lines.size();
    while (tail > 1 && TrimIni(s->lines[tail - 1].text).empty()) --tail;
    std::vector<Line> replaced;
    replaced.push_back(s->lines[0]);
    for (const std::string& l : lines) replaced.push_back(Line{l});
    // With "[a]", "x=1", "" and the new line "y=2", tail is 2 and the result is "[a]", "y=2", "".
    // Comments and blank lines further up are replaced along with the keys.
    for (size_t i = tail; i < s->lines.size(); ++i) replaced.push_back(s->lines[i]);
    s->lines = std::move(replaced);
    return true;
}

std::vector<std::string> IniDocument::KeyNames(std::string_view section) const {
    std::vector<std::string> names;
    for (const std::string& l : SectionLines(section)) {
        size_t eq = l.find('=');
        // The lines come trimmed, so an equals sign at 0 is the one case of an empty name.
        if (eq == std::string::npos || eq == 0) continue;
        names.emplace_back(TrimIni(std::string_view(l).substr(0, eq)));
    }
    return names;
}

std::string GetPrivateProfileString(std::string_view section, std::string_view key, std::string_view defaultValue,
                                    const std::filesystem::path& file) {
    IniDocument doc;
    doc.Load(file);
    auto v = doc.Get(section, key);
    return v ? *v : std::string(defaultValue);
}

int GetPrivateProfileInt(std::string_view section, std::string_view key, int defaultValue,
                         const std::filesystem::path& file) {
    IniDocument doc;
    doc.Load(file);
    auto v = doc.Get(section, key);
    // The default stands in only for an absent key; a value that is present goes through
    // LeadingInt whatever its text, and is then clamped, 3000000000 becoming 2147483647.
    if (!v) return defaultValue;
    long long n = LeadingInt(*v, 10);
    if (n > INT32_MAX) return INT32_MAX;
    if (n < INT32_MIN) return INT32_MIN;
    return static_cast<int>(n);
}

bool WritePrivateProfileString(std::string_view section, std::string_view key, std::string_view value,
                               const std::filesystem::path& file) {
    IniDocument doc;
    doc.Load(file);
    return doc.Set(section, key, value) && doc.Save(file);
}

bool DeletePrivateProfileKey(std::string_view section, std::string_view key, const std::filesystem::path& file) {
    IniDocument doc;
    // Unlike the writing functions, a delete stops when the file cannot be read, so it never
    // creates one; nor is the file rewritten when the key is not there.
    if (!doc.Load(file)) return false;
    return doc.DeleteKey(section, key) && doc.Save(file);
}

bool DeletePrivateProfileSection(std::string_view section, const std::filesystem::path& file) {
    IniDocument doc;
    if (!doc.Load(file)) return false;
    return doc.DeleteSection(section) && doc.Save(file);
}

std::vector<std::string> GetPrivateProfileSectionNames(const std::filesystem::path& file) {
    IniDocument doc;
    doc.Load(file);
    return doc.SectionNames();
}

std::vector<std::string> GetPrivateProfileSection(std::string_view section, const std::filesystem::path& file) {
    IniDocument doc;
    doc.Load(file);
    return doc.SectionLines(section);
}

bool WritePrivateProfileSection(std::string_view section, const std::vector<std::string>& lines,
                                const std::filesystem::path& file) {
    IniDocument doc;
    doc.Load(file);
    return doc.SetSectionLines(section, lines) && doc.Save(file);
}

}  // namespace glim::platform
