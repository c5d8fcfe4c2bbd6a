/*
 * Cuts SVG text into tokens by hand, one character at a time, with one character of push-back and
 * one token of look-ahead. The public Next and Peek calls go through NextWith and PeekWith, which
 * run either Lex for attribute text or LexContent for character data and note where the token lies
 * in the text. Both scanners read ahead to find a token's end and push the extra character back,
 * so the reader's next offset doubles as the token's end offset. Malformed input adds a message
 * and still yields a token, so scanning continues.
 */
#include "formats/svg/svg_lexer.h"

#include "base/text/ascii.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace glim::formats::svg {

// The offset is recorded with the character, for pushed-back ones too, so that UngetChar can
// restore it. At the end it becomes the text length, which gives a pushed-back NUL an offset just
// past the last character.
bool SvgSourceReader::GetChar(char& c) {
    if (m_pushed) {
        m_pushed = false;
        c = m_pushedChar;
        m_lastOffset = m_pushedOffset;
        return true;
    }
    if (m_pos >= m_text.size()) {
        c = 0;
        m_lastOffset = m_text.size();
        return false;
    }
    m_lastOffset = m_pos;
    c = m_text[m_pos++];
    return true;
}

// Takes its offset from the last GetChar, so a push-back belongs directly after the read it
// undoes. SkipChar does not update that offset.
void SvgSourceReader::UngetChar(char c) {
    m_pushed = true;
    m_pushedChar = c;
    m_pushedOffset = m_lastOffset;
}

bool SvgSourceReader::SkipChar() {
    if (m_pushed) {
        m_pushed = false;
        return true;
    }
    if (m_pos >= m_text.size()) return false;
    ++m_pos;
    return true;
}

namespace {

struct Keyword {
    const char* text;
    int code;
};

// Compared with the lower-cased name, in this order.
constexpr Keyword kAttributeKeywords[] = {
    {"fill", kTokFill},
    {"d", kTokD},
    {"width", kTokWidth},
    {"height", kTokHeight},
    {"stroke-width", kTokStrokeWidth},
    {"fill-opacity", kTokFillOpacity},
    {"stroke-opacity", kTokStrokeOpacity},
    {"stroke", kTokStroke},
    {"x", kTokX},
    {"x1", kTokX1},
    {"x2", kTokX2},
    {"y", kTokY},
    {"y1", kTokY1},
    {"y2", kTokY2},
    {"cx", kTokCx},
    {"cy", kTokCy},
    {"r", kTokR},
    {"rx", kTokRx},
    {"ry", kTokRy},
    {"points", kTokPoints},
    {"class", kTokClass},
    {"transform", kTokTransform},
    {"style", kTokStyle},
    {"matrix", kTokMatrix},
    {"translate", kTokTranslate},
    {"scale", kTokScale},
    {"rotate", kTokRotate},
    {"skewx", kTokSkewX},
    {"skewy", kTokSkewY},
};

// Path command letters: compared as spelled, m = 260 to V = 277.
constexpr const char kPathLetters[] = "mMlLcCsSqQtTaAhHvV";

// Compared with the lower-cased name after the path letters.
constexpr Keyword kLateKeywords[] = {
    {"z", kTokClose},
    {"rgb", kTokRgb},
    {"font-family", kTokFontFamily},
    {"font-size", kTokFontSize},
    {"font-style", kTokFontStyle},
    {"font-weight", kTokFontWeight},
    {"dx", kTokDx},
    {"dy", kTokDy},
};

// The position in kPathLetters is the distance from kTokMoveRel: 'L' is at index 3 and gives 260 +
// 3 = 263, kTokLineAbs. The test for NUL is needed because strchr also finds the terminator. Other
// names are folded first, so skewX matches "skewx", and z and Z share one code.
int KeywordCode(const std::string& name) {
    // A path command letter is no attribute keyword in either case: it is found without the
    // comparisons below, which each of the many letters of a long path would otherwise pay.
    if (name.size() == 1)
        if (const char* at = std::strchr(kPathLetters, name[0]); at && name[0] != 0)
            return kTokMoveRel + static_cast<int>(at - kPathLetters);
    const std::string lower = LowerAscii(name);
    for (const Keyword& k : kAttributeKeywords)
        if (lower == k.text) return k.code;
    for (const Keyword& k : kLateKeywords)
        if (lower == k.text) return k.code;
    return kTokName;
}

}  // namespace

std::string TrimSpace(std::string_view text) {
    size_t first = 0, last = text.size();
    while (first < last && SvgSourceReader::IsSpace(text[first])) ++first;
    while (last > first && SvgSourceReader::IsSpace(text[last - 1])) --last;
    return std::string(text.substr(first, last - first));
}

// Changes A to Z alone and does not depend on the locale, so the bytes of UTF-8 characters pass
// through untouched.
std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

SvgLexer::SvgLexer(std::string_view text, Messages& messages) : m_reader(text), m_messages(messages) {}

// Digits are missing here because they may continue a name but not start one; Lex adds that test,
// and also refuses '-' as a first character.
bool SvgLexer::IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$' || c == '-' || c == '_';
}

bool SvgLexer::IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Gives 0 for a character that is no hex digit; ReadEscape relies on this to go on after a bad
// digit.
int SvgLexer::HexValue(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

bool SvgLexer::IsWordChar(char c) { return !SvgSourceReader::IsSpace(c) && c != '<' && c != '>' && c != 0; }

// At the end of the text this pushes a NUL back, so the next GetChar succeeds once with NUL before
// the end is seen. That is how kTokNul arises, and why IsEndToken accepts two codes.
char SvgLexer::PeekChar() {
    char c;
    m_reader.GetChar(c);
    m_reader.UngetChar(c);
    return c;
}

// A waiting token is handed out whichever scanner is asked for, so a caller that changes scanners
// must not have peeked with the other one. The offsets saved with it keep RawTokenText right after
// a peek.
int SvgLexer::NextWith(int (SvgLexer::*scan)(TokenValue&, int&), TokenValue& token) {
    if (m_peeked) {
        m_peeked = false;
        token = m_peekToken;
        m_lastStart = m_peekStart;
        m_lastEnd = m_peekEnd;
        return m_peekCode;
    }
    int line = 0;
    const int code = (this->*scan)(token, line);
    m_lastStart = m_tokenStart;
    // The character that ended the token has been pushed back, so this offset is one past the
    // token's last character.
    m_lastEnd = m_reader.NextOffset();
    return code;
}

// Scans at most once: further peeks return the stored code until a Next call takes the token.
int SvgLexer::PeekWith(int (SvgLexer::*scan)(TokenValue&, int&)) {
    if (!m_peeked) {
        m_peekCode = (this->*scan)(m_peekToken, m_peekLine);
        m_peekStart = m_tokenStart;
        m_peekEnd = m_reader.NextOffset();
        m_peeked = true;
    }
    return m_peekCode;
}

int SvgLexer::NextToken(TokenValue& token) { return NextWith(&SvgLexer::Lex, token); }
int SvgLexer::PeekToken() { return PeekWith(&SvgLexer::Lex); }
int SvgLexer::NextContentToken(TokenValue& token) { return NextWith(&SvgLexer::LexContent, token); }
int SvgLexer::PeekContentToken() { return PeekWith(&SvgLexer::LexContent); }

// The view points into the source text. A peek does not change it, since PeekWith keeps its
// offsets apart until the token is handed out.
std::string_view SvgLexer::RawTokenText() const {
    const std::string_view text = m_reader.Text();
    if (m_lastStart >= text.size() || m_lastEnd <= m_lastStart) return {};
    return text.substr(m_lastStart, m_lastEnd - m_lastStart);
}

void SvgLexer::SkipLineComment() {
    char c;
    while (m_reader.GetChar(c)) {
        if (c == '\n') {
            ++m_line;
            return;
        }
    }
}

void SvgLexer::SkipBlockComment() {
    // An unterminated comment runs silently to the end of the text.
    char c;
    while (m_reader.GetChar(c)) {
        if (c == '\n')
            ++m_line;
        else if (c == '*' && PeekChar() == '/') {
            m_reader.SkipChar();
            return;
        }
    }
}

// Fills the token for strings, numbers and names that are no keyword. For other codes its earlier
// contents stay, so callers must go by the code; the spelling of a keyword is available from
// RawTokenText.
int SvgLexer::Lex(TokenValue& token, int& line) {
    char c = 0;
    for (;;) {
        for (;;) {
            if (!m_reader.GetChar(c)) return kTokEnd;
            if (c == '\n')
                ++m_line;
            else if (!SvgSourceReader::IsSpace(c))
                break;
        }
        // Set again after each skipped comment, so the start belongs to the token and not to the
        // comment before it.
        line = m_line;
        m_tokenStart = m_reader.LastOffset();
        if (c == '/') {
            const char next = PeekChar();
            if (next == '*') {
                m_reader.SkipChar();
                SkipBlockComment();
                continue;
            }
            if (next == '/') {
                SkipLineComment();
                continue;
            }
            if (next == '>') {
                m_reader.SkipChar();
                return kTokSlashGreater;
            }
            return '/';
        }
        // "#!" starts a line comment; any other '#' falls through and is returned as its own code.
        if (c == '#' && PeekChar() == '!') {
            SkipLineComment();
            continue;
        }
        break;
    }

    if (c == '"' || c == '\'') {
        token.text.clear();
        ReadString(token.text, c);
        token.kind = kKindString;
        return kTokString;
    }

    // Once begun, a name also takes digits and minus signs: "x1" is one name, and so is "M10-5".
    // Path data must therefore be spaced out before it comes here.
    if (IsNameChar(c) && c != '-') {
        std::string name(1, c);
        char n;
        while (m_reader.GetChar(n) && (IsNameChar(n) || IsDigit(n))) name.push_back(n);
        m_reader.UngetChar(n);
        const int code = KeywordCode(name);
        if (code == kTokName) {
            token.text = name;
            token.kind = kKindString;
        }
        return code;
    }

    // A sign belongs to a number only if a digit or a point follows directly; otherwise it is a
    // token of its own. A plus sign is dropped from the number's text.
    if (c == '+' || c == '-') {
        const char next = PeekChar();
        if (IsDigit(next) || next == '.') {
            char first;
            m_reader.GetChar(first);
            return ReadNumber(first, c == '-', token);
        }
    } else if (IsDigit(c) || (c == '.' && IsDigit(PeekChar()))) {
        return ReadNumber(c, false, token);
    }
    // The signed cast makes bytes from 128 up negative, which keeps them apart from the token
    // codes that begin at 128.
    return static_cast<signed char>(c);
}

// The first character is a digit or a point, with the sign already taken. A second point ends the
// number, so "1.5.5" reads as 1.5 and then .5.
int SvgLexer::ReadNumber(char first, bool negative, TokenValue& token) {
    std::string text = negative ? "-" : "";
    bool decimal = false;
    char c = 0;
    auto takeDigits = [&] {
        while (m_reader.GetChar(c) && IsDigit(c)) text.push_back(c);
    };
    text.push_back(first);
    if (first == '.') {
        decimal = true;
        takeDigits();
    } else {
        takeDigits();
        // takeDigits leaves in c the character that stopped it, or NUL at the end; the tests from
        // here on and the final push-back depend on that.
        if (c == '.') {
            decimal = true;
            text.push_back(c);
            takeDigits();
        }
    }
    // An exponent makes the number a decimal even without a point: "2e3" gives kTokDecimal.
    if (c == 'e' || c == 'E') {
        decimal = true;
        text.push_back(c);
        m_reader.GetChar(c);
        if (c == '+' || c == '-') {
            text.push_back(c);
            m_reader.GetChar(c);
        }
        if (!IsDigit(c)) {
            Report("malformed exponent part in a decimal literal");
        } else {
            text.push_back(c);
            takeDigits();
        }
    }
    m_reader.UngetChar(c);
    token.text = text;
    token.kind = decimal ? kKindDecimal : kKindInteger;
    return decimal ? kTokDecimal : kTokInteger;
}

// Appends the decoded text up to the closing quote, which is consumed but not stored. If the text
// ends first, what was read so far remains as the value.
void SvgLexer::ReadString(std::string& out, char quote) {
    // Room for the text up to the next quote, so that a long value is not copied as it grows.
    const std::string_view text = m_reader.Text();
    const size_t from = std::min(m_reader.NextOffset(), text.size());
    const size_t close = text.find(quote, from);
    out.reserve(out.size() + (close == std::string_view::npos ? text.size() : close) - from);
    char c;
    for (;;) {
        if (!m_reader.GetChar(c)) {
            Report("unterminated constant");
            return;
        }
        if (c == quote) return;
        if (c == '\n') ++m_line;
        if (c != '\\') {
            out.push_back(c);
            continue;
        }
        char next;
        const bool got = m_reader.GetChar(next);
        if (got && next == '\n') {
            ++m_line;  // a line continuation
            continue;
        }
        out.push_back(ReadEscape(next, got));
    }
}

char SvgLexer::ReadEscape(char c, bool got) {
    if (!got) {
        Report("unterminated");
        return 0;
    }
    if (const std::optional<char> simple = platform::SimpleEscape(c)) return *simple;
    switch (c) {
        case 'x':
        case 'u': {
            const int digits = c == 'x' ? 2 : 4;
            int value = 0;
            bool allHex = true;
            for (int i = 0; i < digits; ++i) {
                char d;
                if (!m_reader.GetChar(d)) {
                    Report("unterminated constant");
                    return static_cast<char>(value & 0xFF);
                }
                allHex = allHex && IsHexDigit(d);
                value = value * 16 + HexValue(d);
            }
            if (!allHex)
                Report(c == 'x' ? "\\x used with no following hex digits" : "\\u used with no following hex digits");
            return static_cast<char>(value & 0xFF);
        }
        default:
            break;
    }
    if (IsOctalDigit(c)) {
        int value = c - '0';
        // A leading 0 allows three more digits, another digit two more, so \101 and \0101 both
        // give 65.
        const int more = c == '0' ? 3 : 2;
        for (int i = 0; i < more; ++i) {
            char d;
            if (!m_reader.GetChar(d) || !IsOctalDigit(d)) {
                m_reader.UngetChar(d);
                break;
            }
            value = value * 8 + (d - '0');
        }
        return static_cast<char>(value & 0xFF);
    }
    Report("unknown escape sequence");
    return 0;
}

// Looks ahead in the text without moving the reader, so the quote can still be scanned either way.
bool SvgLexer::QuoteClosesBeforeTag(char quote) const {
    const std::string_view text = m_reader.Text();
    for (size_t i = m_reader.NextOffset(); i < text.size(); ++i) {
        if (text[i] == quote) return true;
        if (text[i] == '<') return false;
    }
    return false;
}

// Line breaks and the blanks that indent the next line vanish, while a blank within a line is a
// token: "a b" gives a, blank, b, but "a", a line break and "  b" give a, b.
int SvgLexer::LexContent(TokenValue& token, int& line) {
    char c = 0;
    for (;;) {
        if (!m_reader.GetChar(c)) return kTokEnd;
        if (c == '\n') {
            ++m_line;
            m_lineStart = true;
            continue;
        }
        if (SvgSourceReader::IsSpaceNoBlank(c)) continue;
        // The flag stays set until a word or string is read, so the whole indentation is skipped.
        if (c == ' ' && m_lineStart) continue;
        break;
    }
    line = m_line;
    m_tokenStart = m_reader.LastOffset();
    if (c == ' ') return kTokBlank;
    // Character data has no strings of its own: a quote that is not closed before the next tag
    // is an apostrophe or a quotation mark of the text, and part of its word.
    if ((c == '"' || c == '\'') && QuoteClosesBeforeTag(c)) {
        m_lineStart = false;
        token.text.clear();
        ReadString(token.text, c);
        token.kind = kKindString;
        return kTokString;
    }
    // Only '<', '>' and NUL get this far without being word characters; each is returned as its
    // own code.
    if (!IsWordChar(c)) return static_cast<unsigned char>(c);
    m_lineStart = false;
    std::string word(1, c);
    char n;
    while (m_reader.GetChar(n) && IsWordChar(n)) word.push_back(n);
    // A blank or tag that ends the word must be seen again as a token of its own.
    m_reader.UngetChar(n);
    token.text = word;
    token.kind = kKindString;
    return kTokName;
}

}  // namespace glim::formats::svg
