#include "formats/rtf/rtf_reader.h"

#include <algorithm>

#include "base/text/ansi_pages.h"
#include "base/text/codepage.h"

namespace glim::formats::rtf {

namespace {

// Groups nested deeper than this keep their text in the group above them, so that neither
// the tree nor its destruction grows with a hostile nesting.
constexpr size_t kMaxTreeDepth = 64;

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Decimal with an optional sign; anything else reads as 0. Large values saturate.
long long ReadNumber(std::string_view text) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i])) return 0;
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1'000'000'000'000LL);
    }
    return negative ? -value : value;
}

// One control word or symbol read from a backslash: `name` holds the letters (or the symbol
// character, "'" for a byte escape with the two hex digits as `param`), `param` the number
// after the letters. `end` is the position after the word and its delimiting space.
struct ControlWord {
    std::string name;
    std::string param;
    size_t end = 0;
    bool Is(std::string_view n) const { return name == n; }
    long long Number() const { return ReadNumber(param); }
};

ControlWord ReadControlWord(std::string_view text, size_t pos) {
    ControlWord w;
    size_t i = pos + 1;
    if (i >= text.size()) {
        w.end = i;
        return w;
    }
    char c = text[i];
    if (IsLetter(c)) {
        size_t start = i;
        while (i < text.size() && IsLetter(text[i])) ++i;
        w.name = std::string(text.substr(start, i - start));
        size_t p = i;
        if (i + 1 < text.size() && text[i] == '-' && IsDigit(text[i + 1])) ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        w.param = std::string(text.substr(p, i - p));
        if (i < text.size() && text[i] == ' ') ++i;
        w.end = i;
    } else if (c == '\'') {
        w.name = "'";
        w.param = std::string(text.substr(i + 1, 2));
        w.end = std::min(text.size(), i + 3);
    } else {
        w.name = std::string(1, c);
        w.end = i + 1;
    }
    return w;
}

int HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && IsSpace(s[b])) ++b;
    while (e > b && IsSpace(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// The text without its control words, trimmed, with every ";" removed: a font table entry's name.
std::string EntryName(std::string_view content) {
    std::string plain;
    for (size_t i = 0; i < content.size();) {
        if (content[i] == '\\') {
            i = ReadControlWord(content, i).end;
        } else {
            if (content[i] != ';') plain += content[i];
            ++i;
        }
    }
    return Trim(plain);
}

// Builds the brace groups of `text` under `root`; escaped braces are text.
void BuildGroups(std::string_view text, RtfGroup& root) {
    std::vector<RtfGroup*> open{&root};
    size_t folded = 0;   // groups past kMaxTreeDepth, kept in the deepest one
    bool fresh = false;  // directly after an opening brace: the next word names the group
    for (size_t i = 0; i < text.size();) {
        RtfGroup& top = *open.back();
        char c = text[i];
        if (c == '{') {
            if (open.size() >= kMaxTreeDepth) {
                ++folded;
            } else {
                top.children.push_back(std::make_unique<RtfGroup>());
                open.push_back(top.children.back().get());
                fresh = true;
            }
            ++i;
        } else if (c == '}') {
            if (folded > 0)
                --folded;
            else if (open.size() > 1)
                open.pop_back();
            fresh = false;
            ++i;
        } else if (c == '\\') {
            ControlWord w = ReadControlWord(text, i);
            if (fresh) top.name = w.name + w.param;
            if (w.Is("fcharset")) top.charSetText = w.param;
            top.ownContent.append(text.substr(i, w.end - i));
            fresh = false;
            i = w.end;
        } else {
            top.ownContent += c;
            fresh = false;
            ++i;
        }
    }
}

// Groups whose text is not part of the document's text.
bool IsSkippedDestination(std::string_view name) {
    static constexpr std::string_view kNames[] = {
        "*",       "fonttbl", "colortbl",  "stylesheet",        "info",    "pict",
        "header",  "headerl", "headerr",   "headerf",           "footer",  "footerl",
        "footerr", "footerf", "listtable", "listoverridetable", "rsidtbl",
    };
    return std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames);
}

// The position after the group that opens at `pos` (or the end of the text when it is not closed).
size_t SkipGroup(std::string_view text, size_t pos) {
    int depth = 0;
    for (size_t i = pos; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '{') {
            ++depth;
        } else if (text[i] == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return text.size();
}

// The character sets a run keeps; others read as 0.
std::uint8_t KnownCharSet(long long number) {
    static constexpr int kSets[] = {0, 128, 129, 134, 136, 161, 162, 177, 178, 186, 204, 238};
    return std::find(std::begin(kSets), std::end(kSets), number) != std::end(kSets) ? static_cast<std::uint8_t>(number)
                                                                                    : 0;
}

}  // namespace

void RtfReader::Parse(std::string_view text) {
    while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (text.size() <= 6 || !text.starts_with("{\\rtf1") || !text.ends_with('}')) return;

    m_CodePage = "1252";
    m_ColourText = "#000000";
    m_FontText = "Arial";
    m_SizeText = "10";
    m_FontNames.clear();
    m_FontCharSets.clear();
    m_Colours.clear();

    m_pRoot = std::make_unique<RtfGroup>();
    BuildGroups(text, *m_pRoot);
    if (!m_pRoot->children.empty()) ReadHeader(*m_pRoot->children.front());
    ReadBody(text);
}

void RtfReader::ReadHeader(const RtfGroup& document) {
    const std::string& own = document.ownContent;
    for (size_t i = 0; i < own.size();) {
        if (own[i] != '\\') {
            ++i;
            continue;
        }
        ControlWord w = ReadControlWord(own, i);
        if (w.Is("ansicpg")) m_CodePage = w.param;
        i = w.end;
    }
    for (const auto& child : document.children) {
        if (child->name == "colortbl") ReadColourTable(*child);
        if (child->name == "fonttbl") ReadFontTable(*child);
    }
}

void RtfReader::ReadColourTable(const RtfGroup& table) {
    std::string_view content = table.ownContent;
    content.remove_prefix(std::min(content.size(), ReadControlWord(content, 0).end));
    // Every piece between semicolons is an entry, the empty ones too, so that colour words
    // index the entries from 0.
    for (size_t start = 0;;) {
        size_t semi = content.find(';', start);
        std::string entry = Trim(content.substr(start, semi == std::string_view::npos ? semi : semi - start));
        std::uint32_t red = 0, green = 0, blue = 0;
        for (size_t i = 0; i < entry.size();) {
            if (entry[i] != '\\') {
                ++i;
                continue;
            }
            ControlWord w = ReadControlWord(entry, i);
            auto component = static_cast<std::uint32_t>(std::clamp<long long>(w.Number(), 0, 255));
            if (w.Is("red")) red = component;
            if (w.Is("green")) green = component;
            if (w.Is("blue")) blue = component;
            i = w.end;
        }
        m_Colours.push_back(red | green << 8 | blue << 16);
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
}

void RtfReader::ReadFontTable(const RtfGroup& table) {
    for (const auto& font : table.children) {
        m_FontNames[font->name] = EntryName(font->ownContent);
        m_FontCharSets[font->name] = font->charSetText;
    }
    if (!table.children.empty()) return;
    // A table without a group per font: its entries end at semicolons.
    std::string_view content = table.ownContent;
    content.remove_prefix(std::min(content.size(), ReadControlWord(content, 0).end));
    for (size_t start = 0; start < content.size();) {
        size_t semi = std::min(content.find(';', start), content.size());
        std::string_view entry = content.substr(start, semi - start);
        std::string key, charSet = "0";
        for (size_t i = 0; i < entry.size(); ++i) {
            if (entry[i] != '\\') continue;
            ControlWord w = ReadControlWord(entry, i);
            if (w.Is("f") && key.empty()) key = "f" + w.param;
            if (w.Is("fcharset")) charSet = w.param;
            i = w.end - 1;
        }
        if (!key.empty()) {
            m_FontNames[key] = EntryName(entry);
            m_FontCharSets[key] = charSet;
        }
        start = semi + 1;
    }
}

namespace {

// What the body reads from the header's tables and where it puts what it reads: the runs, and
// the size and font texts of the last size and font set.
struct BodyTables {
    const std::vector<std::uint32_t>& colours;
    const std::map<std::string, std::string>& fontNames;
    const std::map<std::string, std::string>& fontCharSets;
    std::string& sizeText;
    std::string& fontText;
    std::vector<TextRun>& runs;
};

// Reads the body's text into runs of one set of attributes.
class BodyReader {
public:
    BodyReader(std::string_view text, int documentPage, BodyTables tables)
        : m_Text(text), m_DocumentPage(documentPage), m_Tables(tables) {}

    void Read();

private:
    struct Attributes {
        int bold = 0;
        int italic = 0;
        int size = 0;
        std::uint32_t colour = 0;
        std::uint8_t charSet = 0;
        std::string fontName = "Arial";
        long long skipAfterUnicode = 1;  // "uc": the characters that stand for a "u" character
    };

    void ReadBytes();
    void EndRun();
    void Apply(const ControlWord& w);
    size_t SkipFallback(size_t i) const;
    // The control word at `i`; the place after what it took.
    size_t ReadControl(size_t i);
    void ReadUnicode(const ControlWord& w);
    void ReadSymbol(char s);

    std::string_view m_Text;
    int m_DocumentPage;
    BodyTables m_Tables;
    Attributes m_Now;
    std::vector<Attributes> m_Saved;
    bool m_Started = false;
    std::string m_Pending;  // UTF-8
    std::string m_Bytes;    // text and byte escapes not yet read through the code page
    char16_t m_HighSurrogate = 0;
};

void BodyReader::ReadBytes() {
    if (m_Bytes.empty()) return;
    int page = platform::CharSetCodePage(m_Now.charSet);
    m_Pending += platform::AnsiBytesToUtf8(m_Bytes, page != 0 ? page : m_DocumentPage);
    m_Bytes.clear();
}

void BodyReader::EndRun() {
    ReadBytes();
    if (m_Started && !m_Pending.empty()) {
        TextRun run;
        run.charSet = m_Now.charSet;
        run.bold = m_Now.bold;
        run.italic = m_Now.italic;
        run.size = m_Now.size;
        run.colour = m_Now.colour;
        run.text = std::move(m_Pending);
        run.fontName = m_Now.fontName;
        m_Tables.runs.push_back(std::move(run));
    }
    m_Pending.clear();
}

void BodyReader::Apply(const ControlWord& w) {
    if (w.Is("b")) m_Now.bold = w.Number() != 0 || w.param.empty() ? 1 : 0;
    if (w.Is("i")) m_Now.italic = w.Number() != 0 || w.param.empty() ? 1 : 0;
    if (w.Is("cf")) {
        long long n = w.Number();
        if (n >= 0 && n < static_cast<long long>(m_Tables.colours.size()))
            m_Now.colour = m_Tables.colours[static_cast<size_t>(n)];
    }
    if (w.Is("fs")) {
        m_Now.size = static_cast<int>(std::clamp<long long>(w.Number(), -100000, 100000));
        m_Tables.sizeText = w.param;
    }
    if (w.Is("f") && !w.param.empty()) {
        std::string key = "f" + w.param;
        if (auto it = m_Tables.fontNames.find(key); it != m_Tables.fontNames.end())
            m_Now.fontName = m_Tables.fontText = it->second;
        if (auto it = m_Tables.fontCharSets.find(key); it != m_Tables.fontCharSets.end())
            m_Now.charSet = KnownCharSet(ReadNumber(it->second));
    }
    if (w.Is("uc")) m_Now.skipAfterUnicode = std::clamp<long long>(w.Number(), 0, 16);
}

// Passes over the characters that stand for a "u" character: a byte escape or a control
// word counts as one; a brace ends them.
size_t BodyReader::SkipFallback(size_t i) const {
    for (long long left = m_Now.skipAfterUnicode; left > 0 && i < m_Text.size(); --left) {
        char c = m_Text[i];
        if (c == '{' || c == '}') break;
        if (c == '\r' || c == '\n') {
            ++left;
            ++i;
        } else if (c == '\\') {
            i = ReadControlWord(m_Text, i).end;
        } else {
            ++i;
        }
    }
    return i;
}

void BodyReader::Read() {
    for (size_t i = 0; i < m_Text.size();) {
        char c = m_Text[i];
        if (c == '{') {
            size_t after = i + 1;
            if (after < m_Text.size() && m_Text[after] == '\\' &&
                IsSkippedDestination(ReadControlWord(m_Text, after).name)) {
                i = SkipGroup(m_Text, i);
                continue;
            }
            EndRun();
            m_Saved.push_back(m_Now);
            ++i;
        } else if (c == '}') {
            EndRun();
            if (!m_Saved.empty()) {
                m_Now = m_Saved.back();
                m_Saved.pop_back();
            }
            ++i;
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else if (c != '\\') {
            m_Bytes += c;
            ++i;
        } else {
            i = ReadControl(i);
        }
    }
    EndRun();
}

size_t BodyReader::ReadControl(size_t i) {
    ControlWord w = ReadControlWord(m_Text, i);
    i = w.end;
    if (w.Is("pard") && !m_Started) {
        // What came before the first paragraph (the header's text) is not the document's.
        m_Started = true;
        m_Pending.clear();
        m_Bytes.clear();
        return i;
    }
    if (w.Is("'")) {
        int hi = w.param.size() == 2 ? HexValue(w.param[0]) : -1;
        int lo = w.param.size() == 2 ? HexValue(w.param[1]) : -1;
        if (hi >= 0 && lo >= 0) m_Bytes += static_cast<char>(hi * 16 + lo);
        return i;
    }
    if (w.Is("u") && !w.param.empty()) {
        ReadUnicode(w);
        return SkipFallback(i);
    }
    m_HighSurrogate = 0;
    if (w.name.size() == 1 && !IsLetter(w.name[0])) {
        ReadSymbol(w.name[0]);
        return i;
    }
    if ((w.Is("par") || w.Is("line")) && m_Started) {
        ReadBytes();
        m_Pending += "\r\n";
        return i;
    }
    if (w.Is("tab") && m_Started) {
        ReadBytes();
        m_Pending += '\t';
        return i;
    }
    EndRun();
    if (m_Started) Apply(w);
    return i;
}

void BodyReader::ReadUnicode(const ControlWord& w) {
    ReadBytes();
    auto unit = static_cast<char16_t>(static_cast<std::uint16_t>(w.Number()));
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        m_HighSurrogate = unit;
        return;
    }
    char32_t cp = unit;
    if (unit >= 0xDC00 && unit <= 0xDFFF && m_HighSurrogate != 0)
        cp = 0x10000 + ((static_cast<char32_t>(m_HighSurrogate) - 0xD800) << 10) + (unit - 0xDC00);
    m_Pending += platform::CodePointToUtf8(cp);
    m_HighSurrogate = 0;
}

// Control symbols: escaped characters, the non-breaking space and hyphen, and a backslash before
// a line break, which ends a paragraph.
void BodyReader::ReadSymbol(char s) {
    if (s == '\\' || s == '{' || s == '}') m_Bytes += s;
    if (s == '~') {
        ReadBytes();
        m_Pending += "\u00A0";
    }
    if (s == '_') {
        ReadBytes();
        m_Pending += "\u2011";
    }
    if ((s == '\r' || s == '\n') && m_Started) {
        ReadBytes();
        m_Pending += "\r\n";
    }
}

}  // namespace

void RtfReader::ReadBody(std::string_view text) {
    BodyReader reader(text, static_cast<int>(ReadNumber(m_CodePage)),
                      {m_Colours, m_FontNames, m_FontCharSets, m_SizeText, m_FontText, m_Runs});
    reader.Read();
}

}  // namespace glim::formats::rtf
