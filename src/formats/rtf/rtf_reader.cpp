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

void RtfReader::ReadBody(std::string_view text) {
    struct Attributes {
        int bold = 0;
        int italic = 0;
        int size = 0;
        std::uint32_t colour = 0;
        std::uint8_t charSet = 0;
        std::string fontName = "Arial";
        long long skipAfterUnicode = 1;  // "uc": the characters that stand for a "u" character
    };
    const int documentPage = static_cast<int>(ReadNumber(m_CodePage));
    Attributes now;
    std::vector<Attributes> saved;
    bool started = false;
    std::string pending;  // UTF-8
    std::string bytes;    // text and byte escapes not yet read through the code page
    char16_t highSurrogate = 0;

    auto readBytes = [&] {
        if (bytes.empty()) return;
        int page = platform::CharSetCodePage(now.charSet);
        pending += platform::AnsiBytesToUtf8(bytes, page != 0 ? page : documentPage);
        bytes.clear();
    };
    auto endRun = [&] {
        readBytes();
        if (started && !pending.empty()) {
            TextRun run;
            run.charSet = now.charSet;
            run.bold = now.bold;
            run.italic = now.italic;
            run.size = now.size;
            run.colour = now.colour;
            run.text = std::move(pending);
            run.fontName = now.fontName;
            m_Runs.push_back(std::move(run));
        }
        pending.clear();
    };
    auto apply = [&](const ControlWord& w) {
        if (w.Is("b")) now.bold = w.Number() != 0 || w.param.empty() ? 1 : 0;
        if (w.Is("i")) now.italic = w.Number() != 0 || w.param.empty() ? 1 : 0;
        if (w.Is("cf")) {
            long long n = w.Number();
            if (n >= 0 && n < static_cast<long long>(m_Colours.size())) now.colour = m_Colours[static_cast<size_t>(n)];
        }
        if (w.Is("fs")) {
            now.size = static_cast<int>(std::clamp<long long>(w.Number(), -100000, 100000));
            m_SizeText = w.param;
        }
        if (w.Is("f") && !w.param.empty()) {
            std::string key = "f" + w.param;
            if (auto it = m_FontNames.find(key); it != m_FontNames.end()) now.fontName = m_FontText = it->second;
            if (auto it = m_FontCharSets.find(key); it != m_FontCharSets.end())
                now.charSet = KnownCharSet(ReadNumber(it->second));
        }
        if (w.Is("uc")) now.skipAfterUnicode = std::clamp<long long>(w.Number(), 0, 16);
    };
    // Passes over the characters that stand for a "u" character: a byte escape or a control
    // word counts as one; a brace ends them.
    auto skipFallback = [&](size_t i) {
        for (long long left = now.skipAfterUnicode; left > 0 && i < text.size(); --left) {
            char c = text[i];
            if (c == '{' || c == '}') break;
            if (c == '\r' || c == '\n') {
                ++left;
                ++i;
            } else if (c == '\\') {
                i = ReadControlWord(text, i).end;
            } else {
                ++i;
            }
        }
        return i;
    };

    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        if (c == '{') {
            size_t after = i + 1;
            if (after < text.size() && text[after] == '\\' && IsSkippedDestination(ReadControlWord(text, after).name)) {
                i = SkipGroup(text, i);
                continue;
            }
            endRun();
            saved.push_back(now);
            ++i;
            continue;
        }
        if (c == '}') {
            endRun();
            if (!saved.empty()) {
                now = saved.back();
                saved.pop_back();
            }
            ++i;
            continue;
        }
        if (c == '\r' || c == '\n') {
            ++i;
            continue;
        }
        if (c != '\\') {
            bytes += c;
            ++i;
            continue;
        }
        ControlWord w = ReadControlWord(text, i);
        i = w.end;
        if (w.Is("pard") && !started) {
            // What came before the first paragraph (the header's text) is not the document's.
            started = true;
            pending.clear();
            bytes.clear();
            continue;
        }
        if (w.Is("'")) {
            int hi = w.param.size() == 2 ? HexValue(w.param[0]) : -1;
            int lo = w.param.size() == 2 ? HexValue(w.param[1]) : -1;
            if (hi >= 0 && lo >= 0) bytes += static_cast<char>(hi * 16 + lo);
            continue;
        }
        if (w.Is("u") && !w.param.empty()) {
            readBytes();
            auto unit = static_cast<char16_t>(static_cast<std::uint16_t>(w.Number()));
            if (unit >= 0xD800 && unit <= 0xDBFF) {
                highSurrogate = unit;
            } else {
                char32_t cp = unit;
                if (unit >= 0xDC00 && unit <= 0xDFFF && highSurrogate != 0)
                    cp = 0x10000 + ((static_cast<char32_t>(highSurrogate) - 0xD800) << 10) + (unit - 0xDC00);
                pending += platform::CodePointToUtf8(cp);
                highSurrogate = 0;
            }
            i = skipFallback(i);
            continue;
        }
        highSurrogate = 0;
        if (w.name.size() == 1 && !IsLetter(w.name[0])) {
            // Control symbols: escaped characters, the non-breaking space and hyphen, and a
            // backslash before a line break, which ends a paragraph.
            char s = w.name[0];
            if (s == '\\' || s == '{' || s == '}') bytes += s;
            if (s == '~') {
                readBytes();
                pending += "\u00A0";
            }
            if (s == '_') {
                readBytes();
                pending += "\u2011";
            }
            if ((s == '\r' || s == '\n') && started) {
                readBytes();
                pending += "\r\n";
            }
            continue;
        }
        if ((w.Is("par") || w.Is("line")) && started) {
            readBytes();
            pending += "\r\n";
            continue;
        }
        if (w.Is("tab") && started) {
            readBytes();
            pending += '\t';
            continue;
        }
        endRun();
        if (started) apply(w);
    }
    endRun();
}

}  // namespace glim::formats::rtf
