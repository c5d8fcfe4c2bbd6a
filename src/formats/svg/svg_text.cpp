// Text elements of the SVG reader: one text item per run of text (the text before, between and
// after the tspan and tref children), laid out along the element's baseline from its x and y.

#include "formats/svg/svg_reader_impl.h"

#include "base/text/codepage.h"

#include <string>

namespace glim::formats::svg {

namespace {

// Deeper tspans are read as unknown tags.
constexpr int kMaxTspanDepth = 32;

// The character of a numeric reference, or nothing for a reference that names none.
bool CodePointText(unsigned long code, std::string& out) {
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    // 128 to 159 name the Windows characters there (the euro sign, dashes, quotes), as browsers read them.
    if (code >= 0x80 && code <= 0x9F)
        out = platform::ToUtf8Lossy(std::string(1, static_cast<char>(code)), platform::CP_1252);
    else
        out = platform::CodePointToUtf8(static_cast<char32_t>(code));
    return true;
}

// The length of the reference at text[0] ("&...;") and its character; 0 when it is none.
size_t Reference(std::string_view text, std::string& out) {
    static constexpr struct {
        std::string_view name;
        const char* value;
    } kEntities[] = {{"&gt;", ">"},  {"&GT;", ">"},    {"&lt;", "<"},  {"&LT;", "<"},
                     {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}};
    for (const auto& e : kEntities) {
        if (text.substr(0, e.name.size()) == e.name) {
            out = e.value;
            return e.name.size();
        }
    }
    if (text.size() < 4 || text[1] != '#') return 0;
    const bool hex = text[2] == 'x' || text[2] == 'X';
    size_t i = hex ? 3 : 2;
    unsigned long code = 0;
    const size_t first = i;
    for (; i < text.size() && i - first < 8; ++i) {
        const char c = text[i];
        if (hex && SvgLexer::IsHexDigit(c))
            code = code * 16 + static_cast<unsigned long>(SvgLexer::HexValue(c));
        else if (!hex && SvgLexer::IsDigit(c))
            code = code * 10 + static_cast<unsigned long>(c - '0');
        else
            break;
    }
    if (i == first || i >= text.size() || text[i] != ';' || !CodePointText(code, out)) return 0;
    return i + 1;
}

// White space as XML counts it.
bool IsXmlSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

std::string DecodeTextReferences(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::string character;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '&') {
            if (const size_t length = Reference(text.substr(i), character)) {
                out += character;
                i += length;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

std::string DecodeTextContent(std::string_view run, bool preserveSpace) {
    std::string out;
    out.reserve(run.size());
    std::string character;
    bool joining = false;  // a blank written as a reference was the last white space: blanks join it
    for (size_t i = 0; i < run.size();) {
        if (run[i] == '&') {
            if (const size_t length = Reference(run.substr(i), character)) {
                i += length;
                const char c = character.size() == 1 ? character[0] : '\0';
                if (!IsXmlSpace(c)) {
                    out += character;
                    joining = false;
                } else if (preserveSpace) {
                    out.push_back(' ');
                } else if (c == ' ' || c == '\t') {
                    if (!out.empty() && out.back() != ' ') out.push_back(' ');
                    joining = true;
                }
                continue;
            }
        }
        const char c = run[i++];
        if (c == ' ' && joining && !preserveSpace) continue;
        joining = false;
        out.push_back(c);
    }
    return out;
}

// The position that the runs of one text element share: x moves right after every run.
struct SvgReader::TextLayout {
    float x = 0.0f;
    float y = 0.0f;
    TransformMatrix matrix;
};

bool SvgReader::ReadText(std::string_view element, InheritedState state) {
    SvgLexer lexer(AttributeList(element), m_result.messages);
    TextLayout layout;
    bool contentFollows = false;
    if (!ReadTextAttributes(lexer, state, &layout, contentFollows)) return false;
    layout.matrix = state.transform;
    if (contentFollows) return ReadTextContent(lexer, layout, state, 0);
    return true;
}

// The start tag of a text element (with a layout) or of a tspan (without): reads its attributes
// up to the '>' that ends it.
bool SvgReader::ReadTextAttributes(SvgLexer& lexer, InheritedState& state, TextLayout* layout, bool& contentFollows) {
    TokenValue token;
    std::string value;
    contentFollows = false;
    for (;;) {
        const int code = lexer.PeekToken();
        if (IsEndToken(code)) return true;
        if (code == '>') {
            lexer.NextContentToken(token);
            contentFollows = true;
            return true;
        }
        if (code == kTokSlashGreater) {
            lexer.NextToken(token);
            return true;
        }
        switch (code) {
            case kTokX:
            case kTokY:
                if (!layout) break;
                if (!ReadAttributeValue(lexer, value)) return false;
                (code == kTokX ? layout->x : layout->y) = ParseLength(DecodeTextReferences(value));
                continue;
            case kTokFill:
                if (!ReadAttributeValue(lexer, value)) return false;
                value = DecodeTextReferences(value);
                if (TrimSpace(value) != "none") state.fillColor = ParseColor(value);
                continue;
            case kTokFontSize:
            case kTokFontWeight:
            case kTokFontStyle:
            case kTokFontFamily:
                if (!ReadFontValue(lexer, code, state)) return false;
                if (code == kTokFontFamily) state.fontFamily = DecodeTextReferences(state.fontFamily);
                continue;
            case kTokClass:
                if (!ReadAttributeValue(lexer, value)) return false;
                continue;
            case kTokTransform: {
                if (!ReadAttributeValue(lexer, value)) return false;
                // A tspan's transform is read and dropped.
                TransformMatrix dropped;
                if (!ParseTransform(DecodeTextReferences(value), layout ? state.transform : dropped, m_result.messages))
                    return false;
                continue;
            }
            case kTokStyle: {
                if (!ReadAttributeValue(lexer, value)) return false;
                StyleValues style;
                style.fillColor = state.fillColor;
                style.fontSize = state.fontSize;
                style.fontFamily = state.fontFamily;
                const bool ok = ParseStyle(DecodeTextReferences(value), style, m_result.messages);
                state.fillColor = style.fillColor;
                state.fontSize = style.fontSize;
                state.fontFamily = style.fontFamily;
                if (!ok) return false;
                continue;
            }
            default:
                break;
        }
        lexer.NextToken(token);
        if (code == kTokName && token.text == "xml") ReadXmlSpace(lexer, state);
    }
}

bool SvgReader::ReadTextContent(SvgLexer& lexer, TextLayout& layout, const InheritedState& state, int depth) {
    std::string run;
    TokenValue token;
    for (;;) {
        const int code = lexer.PeekContentToken();
        if (IsEndToken(code)) {
            // A tspan cut off by the end of its element makes nothing of its text.
            if (depth == 0) EndRun(run, layout, state);
            return true;
        }
        lexer.NextContentToken(token);
        switch (code) {
            case kTokName:
                run += token.text;
                break;
            case kTokBlank:
                if (!run.empty()) run.push_back(' ');
                break;
            case kTokString:
                run += lexer.RawTokenText();
                break;
            case '<': {
                if (lexer.PeekContentToken() != kTokName) break;  // a '<' followed by no word is dropped
                lexer.NextContentToken(token);
                const std::string& word = token.text;
                const bool endsHere = depth == 0 ? word == "/text" : word == "/tspan";
                if (endsHere) {
                    EndRun(run, layout, state);
                    if (lexer.PeekContentToken() == '>') lexer.NextContentToken(token);
                    return true;
                }
                if (word == "tspan" && depth < kMaxTspanDepth) {
                    EndRun(run, layout, state);
                    InheritedState inner = state;
                    bool contentFollows = false;
                    if (!ReadTextAttributes(lexer, inner, nullptr, contentFollows)) return false;
                    if (contentFollows && !ReadTextContent(lexer, layout, inner, depth + 1)) return false;
                } else {
                    // Other tags are passed over whole, their attributes too. A tref ends the run: the
                    // text it refers to is not imported.
                    if (word == "tref") EndRun(run, layout, state);
                    while (!IsEndToken(lexer.PeekContentToken()))
                        if (lexer.NextContentToken(token) == '>') break;
                }
                break;
            }
            default:
                run.push_back(static_cast<char>(code));
                break;
        }
    }
}

void SvgReader::EndRun(std::string& run, TextLayout& layout, const InheritedState& state) {
    if (run.empty()) return;
    VectorText item;
    item.text = DecodeTextContent(run, state.preserveSpace);
    run.clear();
    std::erase(item.text, '\0');
    while (!item.text.empty() && (item.text.back() == '\n' || item.text.back() == '\r')) item.text.pop_back();
    if (item.text.empty()) return;
    item.color = state.fillColor;
    item.fontSize = state.fontSize;
    item.fontWeight = state.fontWeight;
    item.italic = state.italic;
    item.fontFamily = state.fontFamily;
    std::erase(item.fontFamily, '\0');
    const int width = m_options.measure ? m_options.measure->RunWidth(item) : 0;
    // The element's transform places its runs; the font keeps its size.
    float x = layout.x, y = layout.y;
    layout.matrix.Map(x, y);
    item.x = x;
    item.y = y;
    Emit(std::move(item));
    layout.x += static_cast<float>(width);
}

}  // namespace glim::formats::svg
