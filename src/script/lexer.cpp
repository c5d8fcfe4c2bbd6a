/*
 * Turns script text into tokens, one for each LexToken call; Lex wraps that call and copies the
 * token's text into a TokenValue. A call passes white space and comments, notes where the token
 * starts, then chooses a reader by the class of the first byte. These readers all move the same
 * m_Reader, so each must leave it just after what it consumed, or the next token starts in the
 * wrong place. The buffers m_Text and m_Word are reused from token to token. Errors go to m_Unit
 * and lexing carries on, while ReadRegExp is entered separately because LexToken takes '/' as an
 * operator.
 */
#include "script/lexer.h"

#include "base/text/ascii.h"
#include "script/compile_unit.h"
#include "script/word_table.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <optional>
#include <string_view>

namespace glim::script {

// ----------------------------------------------------------------- reader

namespace {

// Classes of the bytes of a script.
enum : uint8_t {
    // The classes are bits because a byte can have several: 0xC2 is a word byte, a high byte and a
    // possible start of white space.
    kClassSpace = 1,
    kClassWord = 2,
    // Kept apart from kClassWord, so that a digit can continue a word but not begin one.
    kClassDigit = 4,
    kClassHigh = 8,        // 0x80 and above
    kClassSkipStart = 16,  // may begin a comment or a no-break space
    kClassUpper = 32,      // A to Z
};

constexpr std::array<uint8_t, 256> MakeByteClasses() {
    std::array<uint8_t, 256> t{};
    // Tab, line feed, vertical tab, form feed and carriage return.
    for (int c = 9; c <= 13; ++c) t[static_cast<size_t>(c)] |= kClassSpace;
    t[' '] |= kClassSpace;
    for (int c = 'a'; c <= 'z'; ++c) t[static_cast<size_t>(c)] |= kClassWord;
    for (int c = 'A'; c <= 'Z'; ++c) t[static_cast<size_t>(c)] |= kClassWord | kClassUpper;
    t['$'] |= kClassWord;
    t['_'] |= kClassWord;
    for (int c = 0x80; c <= 0xFF; ++c) t[static_cast<size_t>(c)] |= kClassWord | kClassHigh;
    for (int c = '0'; c <= '9'; ++c) t[static_cast<size_t>(c)] |= kClassDigit;
    t['/'] |= kClassSkipStart;
    t['#'] |= kClassSkipStart;
    // 0xC2 begins the no-break space but also other characters, such as U+00A9 (C2 A9), so this
    // bit only asks for a closer look.
    t[0xC2] |= kClassSkipStart;
    return t;
}

constexpr std::array<uint8_t, 256> kByteClasses = MakeByteClasses();

// The cast matters where char is signed: byte 0xC2 would otherwise index the table at -62.
inline uint8_t ByteClass(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }

// The no-break space U+00A0 (C2 A0) at p.
inline bool IsNoBreakSpace(const char* p, const char* end) {
    // p must not be end, since p[0] is read before the length is tested. A lone 0xC2 as the last
    // byte does not match.
    return static_cast<unsigned char>(p[0]) == 0xC2 && end - p > 1 && static_cast<unsigned char>(p[1]) == 0xA0;
}

}  // namespace

bool AsSourceReader::IsSpace(char c) { return (ByteClass(c) & kClassSpace) != 0; }

// ----------------------------------------------------------------- lexer

// Scripts are UTF-8: every byte of a multi-byte character is an identifier
// character (0xA0 too, as the continuation byte of characters such as U+00E0);
// the no-break space U+00A0 (C2 A0) is white space.
bool AsLexer::IsIdentifierStart(char c) { return (ByteClass(c) & kClassWord) != 0; }

bool AsLexer::IsHexDigit(char c) { return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// 'b' gives 'b' - 'a' + 10 = 11. A character that is no hex digit gives 0, just as '0' does, so
// callers test IsHexDigit first.
int AsLexer::HexValue(char c) {
    if (IsDecimalDigit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}

// Leaves the position unchanged. The result is 0 at the end of the text and also for a NUL byte,
// so it cannot tell the two apart.
char AsLexer::PeekChar() {
    char c;
    if (!m_Reader.GetChar(c)) return 0;  // the end of the text: nothing to give back
    m_Reader.Unget();
    return c;
}

// Consumes the next character only when it equals c, which lets the operator switch try longer
// operators one character at a time.
bool AsLexer::Match(char c) {
    char d;
    if (!m_Reader.GetChar(d)) return false;  // nothing to give back: the end of the text
    if (d == c) return true;
    m_Reader.Unget();
    return false;
}

void AsLexer::ReportUnterminated(int line) {
    // A line of 0 means the caller knows no start line, as when LexDirective calls ReadEscape; the
    // current line is reported then.
    m_Unit.ReportErrorText(line > 0 ? line : m_nLine, "unterminated constant");
}

namespace {

struct Keyword {
    std::string_view word;
    Token token;
};

// Words here must be in lower case, because LexWord looks up the lowered word, and no longer than
// kLongestKeyword, or they come out as identifiers.
const Keyword kKeywords[] = {
    {"break", Token::Break},
    {"continue", Token::Continue},
    {"delete", Token::Delete},
    {"else", Token::Else},
    {"for", Token::For},
    {"function", Token::Function},
    {"if", Token::If},
    {"in", Token::In},
    {"new", Token::New},
    {"return", Token::Return},
    {"typeof", Token::Typeof},
    {"var", Token::Var},
    {"void", Token::Void},
    {"while", Token::While},
    {"with", Token::With},
    {"case", Token::Case},
    {"catch", Token::Catch},
    {"const", Token::Const},
    {"debugger", Token::Debugger},
    {"default", Token::Default},
    {"do", Token::Do},
    {"enum", Token::Enum},
    {"export", Token::Export},
    {"extends", Token::Extends},
    {"finally", Token::Finally},
    {"import", Token::Import},
    {"super", Token::Super},
    {"switch", Token::Switch},
    {"throw", Token::Throw},
    {"try", Token::Try},
    {"null", Token::Null},
    {"undefined", Token::Undefined},
    {"true", Token::True},
    {"false", Token::False},
    {"on", Token::On},
    {"onclipevent", Token::OnClipEvent},
    {"telltarget", Token::TellTarget},
    {"press", Token::Press},
    {"release", Token::Release},
    {"releaseoutside", Token::ReleaseOutside},
    {"rollover", Token::RollOver},
    {"rollout", Token::RollOut},
    {"dragover", Token::DragOver},
    {"dragout", Token::DragOut},
    {"load", Token::Load},
    {"unload", Token::Unload},
    {"enterframe", Token::EnterFrame},
    {"mousemove", Token::MouseMove},
    {"mousedown", Token::MouseDown},
    {"mouseup", Token::MouseUp},
    {"keydown", Token::KeyDown},
    {"keyup", Token::KeyUp},
    {"data", Token::Data},
    {"initialize", Token::Initialize},
    {"keypress", Token::KeyPress},
    {"construct", Token::Construct},
    {"_x", Token::PropX},
    {"_y", Token::PropY},
    {"_xscale", Token::PropXScale},
    {"_yscale", Token::PropYScale},
    {"_currentframe", Token::PropCurrentFrame},
    {"_totalframes", Token::PropTotalFrames},
    {"_alpha", Token::PropAlpha},
    {"_visible", Token::PropVisible},
    {"_width", Token::PropWidth},
    {"_height", Token::PropHeight},
    {"_rotation", Token::PropRotation},
    {"_target", Token::PropTarget},
    {"_framesloaded", Token::PropFramesLoaded},
    {"_name", Token::PropName},
    {"_droptarget", Token::PropDropTarget},
    {"_url", Token::PropUrl},
    {"_highquality", Token::PropHighQuality},
    {"_focusrect", Token::PropFocusRect},
    {"_soundbuftime", Token::PropSoundBufTime},
    {"_quality", Token::PropQuality},
    {"_xmouse", Token::PropXMouse},
    {"_ymouse", Token::PropYMouse},
    {"scroll", Token::Scroll},
    {"maxscroll", Token::MaxScroll},
};

// Keyword and property-name codes by lower-case word.
const AsWordTable& Keywords() {
    // Built on the first call and then shared by all later ones.
    static const AsWordTable table = [] {
        std::vector<AsWordTable::Entry> entries;
        for (const auto& [word, token] : kKeywords) entries.emplace_back(word, static_cast<int>(token));
        return AsWordTable(entries.data(), entries.data() + entries.size());
    }();
    return table;
}

// Longest keyword ("releaseoutside").
constexpr size_t kLongestKeyword = 14;

}  // namespace

// Searches the list from code back to spelling. A code that is not in the list, such as an
// operator's, gives nullptr.
const char* AsLexer::KeywordText(Token code) {
    for (const auto& [word, token] : kKeywords)
        if (token == code) return word.data();  // a string literal: NUL-terminated
    return nullptr;
}

// Scans the word in place, then decides in a fixed order: newline, keyword, level name,
// identifier. Keywords match in any letter case, so IF and if give the same token.
Token AsLexer::LexWord(AsTokenText& token) {
    // The word's first byte was read already.
    const char* const start = m_Reader.Position() - 1;
    const char* const end = m_Reader.End();
    const char* p = start + 1;
    const char* wordEnd = nullptr;
    // Gathers the classes of all the word's bytes, so that a single test afterwards tells whether
    // a lowered copy is needed.
    uint8_t classes = ByteClass(*start);
    while (p != end) {
        const uint8_t cls = ByteClass(*p);
        if (!(cls & (kClassWord | kClassDigit))) break;
        classes |= cls;
        // Both bytes of a no-break space are word bytes, so without this check the word would run
        // on through it. For a, C2 A0, b the word is "a" and the reader is left at b.
        if ((cls & kClassHigh) && IsNoBreakSpace(p, end)) {
            wordEnd = p;
            p += 2;  // white space ends the word (and is consumed)
            break;
        }
        ++p;
    }
    if (!wordEnd) wordEnd = p;
    m_Reader.SetPosition(p);
    const std::string_view word(start, static_cast<size_t>(wordEnd - start));
    // Keywords and the words below are found on the lower-cased word; a word without capitals is
    // its own.
    std::string_view lowered = word;
    if (classes & kClassUpper) {
        // The buffer only grows, so it can be longer than the word; the view below is therefore
        // cut to the word's own length.
        if (m_Word.size() < word.size()) m_Word.resize(word.size());
        char* lower = m_Word.data();
        for (size_t i = 0; i < word.size(); ++i) lower[i] = platform::AsciiLower(word[i]);
        lowered = std::string_view(lower, word.size());
    }
    // Longer words skip the lookup altogether, so adding a longer keyword to the list means
    // raising the limit too.
    if (lowered.size() <= kLongestKeyword) {
        // The bare word newline stands for a string holding one line feed and does not come out as
        // an identifier.
        if (lowered == "newline") {
            token.Set("\n", kValString);
            return Token::String;
        }
        // No text is set for a keyword; the code alone tells which word it was. Find signals a
        // miss with a negative number.
        if (int code = Keywords().Find(lowered); code >= 0) return static_cast<Token>(code);
    }
    // Takes every word that begins with _level, such as _level0. Its text is the lowered form even
    // when m_bKeepCase is set.
    if (lowered[0] == '_' && lowered.substr(0, 6) == "_level") {
        token.Set(lowered, kValString);
        return Token::Level;
    }
    token.Set(m_bKeepCase ? word : lowered, kValString);
    return Token::Identifier;
}

// The first character is already consumed: a digit, or a '.' that the caller has seen to be
// followed by a digit.
Token AsLexer::LexNumber(char first, AsTokenText& token) {
    if (first == '0') {
        char next = PeekChar();
        // A zero before '.' or an exponent starts a decimal literal such as 0.5 and is left to the
        // code below. Any other leading zero is handled here as hex, octal or plain 0.
        if (next != '.' && next != 'e' && next != 'E') {
            uint32_t value = 0;
            char d;
            bool got = m_Reader.GetChar(d);
            if (got && (d == 'x' || d == 'X')) {
                while (m_Reader.GetChar(d)) {
                    if (!IsHexDigit(d)) {
                        m_Reader.Unget();
                        break;
                    }
                    value = value * 16 + static_cast<uint32_t>(HexValue(d));
                }
            } else if (got) {
                // The character goes back because the octal loop has to judge it: in "0;" the ';'
                // ends the number at once and the value is 0.
                m_Reader.Unget();
                while (m_Reader.GetChar(d)) {
                    if (!IsOctalDigit(d)) {
                        m_Reader.Unget();
                        break;
                    }
                    value = value * 8 + static_cast<uint32_t>(d - '0');
                }
            }
            // The text is rewritten in decimal whatever the base: 0x1F gives 1 * 16 + 15 = 31 and
            // 017 gives 1 * 8 + 7 = 15. The value wraps at 32 bits and is read as signed, so
            // 0xFFFFFFFF becomes "-1".
            m_Text = std::to_string(static_cast<int32_t>(value));
            token.Set(m_Text, kValInteger);
            return Token::Integer;
        }
    }
    // The literal's text is the run of the source it covers.
    const char* const start = m_Reader.Position() - 1;
    const char* const end = m_Reader.End();
    const char* p = start + 1;
    auto skipDigits = [&] {
        while (p != end && IsDecimalDigit(*p)) ++p;
    };
    // A leading '.' has used up the one decimal point, so the test below refuses a second: .5.2
    // stops after .5.
    bool isFloat = first == '.';
    skipDigits();
    if (p != end && *p == '.' && first != '.') {
        isFloat = true;
        ++p;
        skipDigits();
    }
    if (p != end && (*p == 'e' || *p == 'E')) {
        isFloat = true;
        ++p;
        if (p != end && (*p == '+' || *p == '-')) ++p;
        if (p == end || !IsDecimalDigit(*p))
            m_Unit.ReportErrorText(m_nLine, "malformed exponent part in a decimal literal");
        skipDigits();
    }
    // The scan ran on a local pointer, so the reader has to be moved past the literal before
    // returning.
    m_Reader.SetPosition(p);
    token.Set(std::string_view(start, static_cast<size_t>(p - start)), isFloat ? kValFloat : kValInteger);
    return isFloat ? Token::Float : Token::Integer;
}

// Returns true with the reader on the first byte of a token, or false at the end of the text. It
// writes line only when it meets a comment, with the line that comment starts on.
bool AsLexer::SkipSpaceAndComments(int& line) {
    const char* p = m_Reader.Position();
    const char* const end = m_Reader.End();
    bool more = false;
    while (p != end) {
        const char c = *p;
        const uint8_t cls = ByteClass(c);
        if (cls & kClassSpace) {
            if (c == '\n') ++m_nLine;
            ++p;
            continue;
        }
        if (!(cls & kClassSkipStart)) {
            more = true;  // the first byte of a token
            break;
        }
        if (IsNoBreakSpace(p, end)) {
            p += 2;
            continue;
        }
        // At the last byte next is 0, which opens no comment, so a final '/' is left to be read as
        // a token.
        const char next = end - p > 1 ? p[1] : 0;
        if (c == '/' && next == '*') {
            line = m_nLine;
            p += 2;
            char prev = 0;
            while (p != end) {
                const char d = *p++;
                if (d == '\n') ++m_nLine;
                if (prev == '*' && d == '/') break;
                prev = d;
            }
            continue;
        }
        if ((c == '/' && next == '/') || (c == '#' && next == '!')) {
            line = m_nLine;
            // Steps over the first character of the opening; the loop then takes the rest, up to
            // and including the newline.
            for (++p; p != end;)
                if (*p++ == '\n') {
                    ++m_nLine;
                    break;
                }
            continue;
        }
        // Reached by a '/' or '#' that opens no comment and by a 0xC2 that belongs to an ordinary
        // character.
        more = true;
        break;
    }
    m_Reader.SetPosition(p);
    return more;
}

Token AsLexer::Lex(TokenValue& token, int& line) {
    AsTokenText t;
    const Token type = LexToken(t, line);
    // For a token without text the caller's TokenValue keeps what it held before, so its text
    // means something only for types that carry one.
    if (t.hasText) {
        token.m_strText.assign(t.text);
        token.m_nValueType = t.valueType;
    }
    return type;
}

Token AsLexer::LexToken(AsTokenText& token, int& line) {
    // Most tokens follow another at once or after plain spaces: those are passed here, and the
    // other white space and the comments in the loop. A comment sets the line even when the text
    // ends after it.
    const char* p = m_Reader.Position();
    const char* const end = m_Reader.End();
    while (p != end && *p == ' ') ++p;
    m_Reader.SetPosition(p);
    // A '/', '#' or 0xC2 takes the slower path too. When it begins no comment or space, the call
    // returns true without moving past it and the switch below still sees it.
    if ((p == end || (ByteClass(*p) & (kClassSpace | kClassSkipStart))) && !SkipSpaceAndComments(line))
        return Token::End;
    // Taken after the skipping, so it points at the token itself. At the end of the text it keeps
    // its previous value.
    m_pTokenStart = m_Reader.Position();
    char c;
    m_Reader.GetChar(c);
    line = m_nLine;
    // Names and numbers first: they are most tokens, and no operator begins like them.
    const uint8_t cls = ByteClass(c);
    if (cls & kClassWord) return LexWord(token);
    if (cls & kClassDigit) return LexNumber(c, token);
    if (c == '"' || c == '\'') {
        ReadString(m_Text, c);
        token.Set(m_Text, kValString);
        return Token::String;
    }
    switch (c) {
        case '=':
            // The longest operator wins: "===" succeeds in both matches, "==" only in the first,
            // and a failed Match leaves its character for the next token.
            if (Match('=')) return Match('=') ? Token::StrictEq : Token::Eq;
            return Token::Assign;
        case '!':
            if (Match('=')) return Match('=') ? Token::StrictNe : Token::Ne;
            return Token::Not;
        case '<':
            if (Match('=')) return Token::Le;
            if (Match('<')) return Match('=') ? Token::ShlAssign : Token::Shl;
            return Token::Less;
        case '>':
            if (Match('=')) return Token::Ge;
            // ">>>=" arrives here with its first '>' read: this match takes the second, the '='
            // test fails, the next match takes the third and the last takes '='.
            if (Match('>')) {
                if (Match('=')) return Token::ShrAssign;
                if (Match('>')) return Match('=') ? Token::UShrAssign : Token::UShr;
                return Token::Shr;
            }
            return Token::Greater;
        case '&':
            if (Match('&')) return Token::AndAnd;
            return Match('=') ? Token::AndAssign : Token::Amp;
        case '|':
            if (Match('|')) return Token::OrOr;
            return Match('=') ? Token::OrAssign : Token::Pipe;
        case '+':
            if (Match('+')) return Token::PlusPlus;
            return Match('=') ? Token::AddAssign : Token::Plus;
        case '-':
            if (Match('-')) return Token::MinusMinus;
            return Match('=') ? Token::SubAssign : Token::Minus;
        case '*':
            return Match('=') ? Token::MulAssign : Token::Star;
        case '/':
            return Match('=') ? Token::DivAssign : Token::Slash;
        case '%':
            return Match('=') ? Token::ModAssign : Token::Percent;
        case '^':
            return Match('=') ? Token::XorAssign : Token::Caret;
        case '#':
            return LexDirective(token);
        default:
            break;
    }
    // Tells .5, a number, from a '.' before a name, which falls through to the line below.
    if (c == '.' && IsDecimalDigit(PeekChar())) return LexNumber(c, token);
    // A character without a case of its own uses its byte value as its token code: '(' gives 40.
    return static_cast<Token>(static_cast<unsigned char>(c));
}

// After '#': a character constant #'c', a directive word, or the character itself.
Token AsLexer::LexDirective(AsTokenText& token) {
    char next = PeekChar();
    if (next == '\'') {
        // Reads #'a' as an Integer token whose text is the single character a; kValChar marks it
        // off from an ordinary number.
        m_Reader.Skip();
        char ch = 0;
        m_Reader.GetChar(ch);
        // Passes 0 because no start line is kept here, so an unterminated escape is reported on
        // the current line.
        if (ch == '\\') ch = ReadEscape(0);
        if (PeekChar() == '\'')
            m_Reader.Skip();
        else
            m_Unit.ReportErrorText(m_nLine, "malformed character constant");
        m_Text.assign(1, ch);
        token.Set(m_Text, kValChar);
        return Token::Integer;
    }
    // The directives known here begin with i or e. Before any other character the '#' comes back
    // alone as Hash and that character stays unread.
    if (next == 'i' || next == 'I' || next == 'e' || next == 'E') {
        std::string word = "#";
        char d;
        while (m_Reader.GetChar(d)) {
            if (!IsIdentifierStart(d) && !IsDecimalDigit(d)) {
                m_Reader.Unget();
                break;
            }
            word.push_back(d);
        }
        // Lowering the word makes #InitClip and #initclip the same directive; a word that matches
        // none of the three becomes OtherDirective.
        word = AsLower(word);
        if (word == "#include") return Token::Include;
        if (word == "#initclip") return Token::InitClip;
        if (word == "#endinitclip") return Token::EndInitClip;
        return Token::OtherDirective;
    }
    return Token::Hash;
}

// The opening quote is already consumed. out receives the text with its escapes resolved, and a
// quote of the other kind is ordinary text.
void AsLexer::ReadString(std::string& out, char quote) {
    out.clear();
    int startLine = m_nLine;
    char c;
    for (;;) {
        // The bytes up to the next quote, line end or escape go in one piece.
        const char* const end = m_Reader.End();
        const char* const run = m_Reader.Position();
        const char* p = run;
        while (p != end && *p != quote && *p != '\n' && *p != '\\') ++p;
        out.append(run, static_cast<size_t>(p - run));
        m_Reader.SetPosition(p);
        if (!m_Reader.GetChar(c)) {
            // Reported on the line where the string began, not where the text ran out; out keeps
            // what was read so far.
            ReportUnterminated(startLine);
            return;
        }
        if (c == quote) return;
        // A string may span lines: the newline is kept in the text and counted, so that later
        // tokens get the right line.
        if (c == '\n') {
            ++m_nLine;
            out.push_back(c);
            continue;
        }
        if (c == '\\') {
            // A backslash at the end of a line joins it to the next: neither character goes into
            // out, but the line still counts. This comes before ReadEscape, which would not count
            // it.
            if (PeekChar() == '\n') {
                m_Reader.Skip();
                ++m_nLine;
                continue;
            }
            out.push_back(ReadEscape(startLine));
            continue;
        }
        out.push_back(c);
    }
}

// The backslash is already consumed. Each failure is reported and returns 0, which ReadString then
// appends as a NUL byte.
char AsLexer::ReadEscape(int startLine) {
    char c;
    if (!m_Reader.GetChar(c)) {
        m_Unit.ReportErrorText(m_nLine, "unterminated");
        return 0;
    }
    // Simple escapes are settled first; only characters without one reach the hex and octal forms.
    if (const std::optional<char> simple = platform::SimpleEscape(c)) return *simple;
    switch (c) {
        case 'x':
        case 'u': {
            int digits = c == 'x' ? 2 : 4;
            int value = 0;
            for (int i = 0; i < digits; ++i) {
                char d;
                if (!m_Reader.GetChar(d)) {
                    ReportUnterminated(startLine);
                    return 0;
                }
                if (!IsHexDigit(d)) {
                    m_Unit.ReportErrorText(m_nLine, c == 'x' ? "\\x used with no following hex digits"
                                                             : "\\u used with no following hex digits");
                    return 0;
                }
                value = value * 16 + HexValue(d);
            }
            return static_cast<char>(value & 0xFF);
        }
        default:
            break;
    }
    if (IsOctalDigit(c)) {
        int value = c - '0';
        // A leading zero does not count towards the three digits, so \101 and \0101 both give (1 *
        // 8 + 0) * 8 + 1 = 65.
        int maxDigits = c == '0' ? 4 : 3;
        for (int n = 1; n < maxDigits; ++n) {
            char d;
            if (!m_Reader.GetChar(d)) break;
            if (!IsOctalDigit(d)) {
                // A character that is no octal digit belongs to the string again, so \18 is the
                // byte 1 followed by '8'.
                m_Reader.Unget();
                break;
            }
            value = value * 8 + (d - '0');
        }
        return static_cast<char>(value & 0xFF);
    }
    m_Unit.ReportErrorText(m_nLine, "unknown escape sequence");
    return 0;
}

// Must be called with the opening '/' already consumed, since a slash at the reader's position
// would end the body at once.
void AsLexer::ReadRegExp(TokenValue& token) {
    std::string body;
    ReadRegExpBody(body);
    char c;
    while (m_Reader.GetChar(c)) {
        // The flags g and i are consumed in any number and order but are not stored in the token.
        if (c != 'g' && c != 'i') {
            m_Reader.Unget();
            break;
        }
    }
    token.m_strText = body;
    token.m_nValueType = kValBuiltin;
}

// Unlike ReadString, this leaves escapes unresolved: backslash and character are both copied for
// whoever reads the pattern.
void AsLexer::ReadRegExpBody(std::string& out) {
    int startLine = m_nLine;
    char c;
    for (;;) {
        if (!m_Reader.GetChar(c)) {
            ReportUnterminated(startLine);
            return;
        }
        if (c == '\n') {
            ++m_nLine;
            out.push_back(c);
            continue;
        }
        if (c == '/') return;
        // Taking the next character along with the backslash keeps an escaped slash from ending
        // the body: a\/b/ yields a\/b.
        if (c == '\\') {
            char d;
            if (!m_Reader.GetChar(d)) {
                ReportUnterminated(startLine);
                return;
            }
            // An escaped line end is left out of the body, though the line is still counted.
            if (d == '\n') {
                ++m_nLine;
                continue;
            }
            out.push_back('\\');
            out.push_back(d);
            continue;
        }
        out.push_back(c);
    }
}

}  // namespace glim::script
