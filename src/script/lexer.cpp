#include "script/lexer.h"

#include "script/compile_unit.h"

#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace glim::script {

// ----------------------------------------------------------------- reader

bool AsSourceReader::GetChar(char& c) {
    if (m_bPushed) {
        m_bPushed = false;
        c = m_cPushed;
        return true;
    }
    if (m_nPos >= m_nLength) {
        c = 0;
        return false;
    }
    c = m_strText[m_nPos++];
    return true;
}

bool AsSourceReader::Skip() {
    char c;
    return GetChar(c);
}

bool AsSourceReader::IsSpace(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (u >= 9 && u <= 13) || u == 32;
}

// ----------------------------------------------------------------- lexer

// Scripts are UTF-8: every byte of a multi-byte character is an identifier
// character (0xA0 too, as the continuation byte of characters such as U+00E0);
// the no-break space U+00A0 (C2 A0) is white space.
bool AsLexer::IsIdentifierStart(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$' || c == '_' || u >= 0x80;
}

bool AsLexer::SkipNoBreakSpace(char c) {
    if (static_cast<unsigned char>(c) != 0xC2 || static_cast<unsigned char>(PeekChar()) != 0xA0)
        return false;
    m_Reader.Skip();
    return true;
}

bool AsLexer::IsHexDigit(char c) {
    return IsDecimalDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

int AsLexer::HexValue(char c) {
    if (IsDecimalDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 0;
}

char AsLexer::PeekChar() {
    char c;
    if (!m_Reader.GetChar(c))
        return 0; // the end of the text: nothing to push back
    m_Reader.Unget(c);
    return c;
}

bool AsLexer::Match(char c) {
    char d;
    if (!m_Reader.GetChar(d))
        return false; // nothing to push back: the end of the text
    if (d == c)
        return true;
    m_Reader.Unget(d);
    return false;
}

void AsLexer::ReportUnterminated(int line) {
    m_Unit.ReportErrorText(line > 0 ? line : m_nLine, "unterminated constant");
}

namespace {

struct Keyword {
    const char* word;
    int code;
};

const Keyword kKeywords[] = {
    {"break", kTokBreak}, {"continue", kTokContinue}, {"delete", kTokDelete}, {"else", kTokElse},
    {"for", kTokFor}, {"function", kTokFunction}, {"if", kTokIf}, {"in", kTokIn}, {"new", kTokNew},
    {"return", kTokReturn}, {"typeof", kTokTypeof}, {"var", kTokVar}, {"void", kTokVoid},
    {"while", kTokWhile}, {"with", kTokWith}, {"case", kTokCase}, {"catch", kTokCatch},
    {"const", kTokConst}, {"debugger", kTokDebugger}, {"default", kTokDefault}, {"do", kTokDo},
    {"enum", kTokEnum}, {"export", kTokExport}, {"extends", kTokExtends}, {"finally", kTokFinally},
    {"import", kTokImport}, {"super", kTokSuper}, {"switch", kTokSwitch}, {"throw", kTokThrow},
    {"try", kTokTry}, {"null", kTokNull}, {"undefined", kTokUndefined}, {"true", kTokTrue},
    {"false", kTokFalse}, {"on", kTokOn}, {"onclipevent", kTokOnClipEvent},
    {"telltarget", kTokTellTarget}, {"press", kTokPress}, {"release", kTokRelease},
    {"releaseoutside", kTokReleaseOutside}, {"rollover", kTokRollOver}, {"rollout", kTokRollOut},
    {"dragover", kTokDragOver}, {"dragout", kTokDragOut}, {"load", kTokLoad}, {"unload", kTokUnload},
    {"enterframe", kTokEnterFrame}, {"mousemove", kTokMouseMove}, {"mousedown", kTokMouseDown},
    {"mouseup", kTokMouseUp}, {"keydown", kTokKeyDown}, {"keyup", kTokKeyUp}, {"data", kTokData},
    {"initialize", kTokInitialize}, {"keypress", kTokKeyPress}, {"construct", kTokConstruct},
    {"_x", 201}, {"_y", 202}, {"_xscale", 203}, {"_yscale", 204}, {"_currentframe", 205},
    {"_totalframes", 206}, {"_alpha", 207}, {"_visible", 208}, {"_width", 209}, {"_height", 210},
    {"_rotation", 211}, {"_target", 212}, {"_framesloaded", 213}, {"_name", 214},
    {"_droptarget", 215}, {"_url", 216}, {"_highquality", 217}, {"_focusrect", 218},
    {"_soundbuftime", 219}, {"_quality", 221}, {"_xmouse", 222}, {"_ymouse", 223},
    {"scroll", kTokScroll}, {"maxscroll", kTokMaxScroll},
};

// Keyword and property-name codes by lower-case word.
const std::unordered_map<std::string_view, int>& KeywordTable() {
    static const std::unordered_map<std::string_view, int> table = [] {
        std::unordered_map<std::string_view, int> t;
        for (const auto& k : kKeywords)
            t.emplace(k.word, k.code);
        return t;
    }();
    return table;
}

std::string Lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

} // namespace

const char* AsLexer::KeywordText(int code) {
    for (const auto& k : kKeywords)
        if (k.code == code)
            return k.word;
    return nullptr;
}

int AsLexer::LexWord(char first, TokenValue& token) {
    std::string word(1, first);
    char c;
    while (m_Reader.GetChar(c)) {
        if (SkipNoBreakSpace(c))
            break; // white space ends the word (and is consumed)
        if (!IsIdentifierStart(c) && !IsDecimalDigit(c)) {
            m_Reader.Unget(c);
            break;
        }
        word.push_back(c);
    }
    std::string lower = Lower(word);
    if (lower == "newline") {
        token.m_strText.assign(1, '\n');
        token.m_nValueType = kValString;
        return kTokString;
    }
    const auto& keywords = KeywordTable();
    if (auto it = keywords.find(lower); it != keywords.end())
        return it->second;
    if (lower.compare(0, 6, "_level") == 0) {
        token.m_strText = lower;
        token.m_nValueType = kValString;
        return kTokLevel;
    }
    token.m_strText = m_bKeepCase ? std::move(word) : std::move(lower);
    token.m_nValueType = kValString;
    return kTokIdentifier;
}

int AsLexer::LexNumber(char first, TokenValue& token) {
    std::string text;
    char c;
    if (first == '0') {
        char next = PeekChar();
        if (next != '.' && next != 'e' && next != 'E') {
            uint32_t value = 0;
            char d;
            bool got = m_Reader.GetChar(d);
            if (got && (d == 'x' || d == 'X')) {
                while (m_Reader.GetChar(d)) {
                    if (!IsHexDigit(d)) {
                        m_Reader.Unget(d);
                        break;
                    }
                    value = value * 16 + static_cast<uint32_t>(HexValue(d));
                }
            } else if (got) {
                m_Reader.Unget(d);
                while (m_Reader.GetChar(d)) {
                    if (!IsOctalDigit(d)) {
                        m_Reader.Unget(d);
                        break;
                    }
                    value = value * 8 + static_cast<uint32_t>(d - '0');
                }
            }
            token.m_strText = std::to_string(static_cast<int32_t>(value));
            token.m_nValueType = kValInteger;
            return kTokInteger;
        }
    }
    bool isFloat = first == '.';
    text.push_back(first);
    bool ok = m_Reader.GetChar(c);
    while (ok && IsDecimalDigit(c)) {
        text.push_back(c);
        ok = m_Reader.GetChar(c);
    }
    if (ok && c == '.' && first != '.') {
        isFloat = true;
        text.push_back(c);
        ok = m_Reader.GetChar(c);
        while (ok && IsDecimalDigit(c)) {
            text.push_back(c);
            ok = m_Reader.GetChar(c);
        }
    }
    if (ok && (c == 'e' || c == 'E')) {
        isFloat = true;
        text.push_back(c);
        ok = m_Reader.GetChar(c);
        if (ok && (c == '+' || c == '-')) {
            text.push_back(c);
            ok = m_Reader.GetChar(c);
        }
        if (!ok || !IsDecimalDigit(c))
            m_Unit.ReportErrorText(m_nLine, "malformed exponent part in a decimal literal");
        while (ok && IsDecimalDigit(c)) {
            text.push_back(c);
            ok = m_Reader.GetChar(c);
        }
    }
    if (ok)
        m_Reader.Unget(c);
    token.m_strText = text;
    token.m_nValueType = isFloat ? kValFloat : kValInteger;
    return isFloat ? kTokFloat : kTokInteger;
}

int AsLexer::Lex(TokenValue& token, int& line) {
    char c;
    for (;;) {
        if (!m_Reader.GetChar(c))
            return kTokEnd;
        if (c == '\n') {
            ++m_nLine;
            continue;
        }
        if (AsSourceReader::IsSpace(c) || SkipNoBreakSpace(c))
            continue;
        line = m_nLine;
        if (c == '/' && PeekChar() == '*') {
            m_Reader.Skip();
            char prev = 0;
            while (m_Reader.GetChar(c)) {
                if (c == '\n')
                    ++m_nLine;
                if (prev == '*' && c == '/')
                    break;
                prev = c;
            }
            continue;
        }
        if ((c == '/' && PeekChar() == '/') || (c == '#' && PeekChar() == '!')) {
            while (m_Reader.GetChar(c))
                if (c == '\n') {
                    ++m_nLine;
                    break;
                }
            continue;
        }
        break;
    }
    line = m_nLine;
    if (c == '"' || c == '\'') {
        ReadString(token.m_strText, c);
        token.m_nValueType = kValString;
        return kTokString;
    }
    switch (c) {
    case '=':
        if (Match('='))
            return Match('=') ? kTokStrictEq : kTokEq;
        return '=';
    case '!':
        if (Match('='))
            return Match('=') ? kTokStrictNe : kTokNe;
        return '!';
    case '<':
        if (Match('='))
            return kTokLe;
        if (Match('<'))
            return Match('=') ? kTokShlAssign : kTokShl;
        return '<';
    case '>':
        if (Match('='))
            return kTokGe;
        if (Match('>')) {
            if (Match('='))
                return kTokShrAssign;
            if (Match('>'))
                return Match('=') ? kTokUShrAssign : kTokUShr;
            return kTokShr;
        }
        return '>';
    case '&':
        if (Match('&'))
            return kTokAndAnd;
        return Match('=') ? +kTokAndAssign : '&';
    case '|':
        if (Match('|'))
            return kTokOrOr;
        return Match('=') ? +kTokOrAssign : '|';
    case '+':
        if (Match('+'))
            return kTokPlusPlus;
        return Match('=') ? +kTokAddAssign : '+';
    case '-':
        if (Match('-'))
            return kTokMinusMinus;
        return Match('=') ? +kTokSubAssign : '-';
    case '*': return Match('=') ? +kTokMulAssign : '*';
    case '/': return Match('=') ? +kTokDivAssign : '/';
    case '%': return Match('=') ? +kTokModAssign : '%';
    case '^': return Match('=') ? +kTokXorAssign : '^';
    default: break;
    }
    if (IsIdentifierStart(c))
        return LexWord(c, token);
    if (c == '#') {
        char next = PeekChar();
        if (next == '\'') {
            m_Reader.Skip();
            char ch = 0;
            m_Reader.GetChar(ch);
            if (ch == '\\')
                ch = ReadEscape(0);
            if (PeekChar() == '\'')
                m_Reader.Skip();
            else
                m_Unit.ReportErrorText(m_nLine, "malformed character constant");
            token.m_strText = std::string(1, ch);
            token.m_nValueType = kValChar;
            return kTokInteger;
        }
        if (next == 'i' || next == 'I' || next == 'e' || next == 'E') {
            std::string word = "#";
            char d;
            while (m_Reader.GetChar(d)) {
                if (!IsIdentifierStart(d) && !IsDecimalDigit(d)) {
                    m_Reader.Unget(d);
                    break;
                }
                word.push_back(d);
            }
            word = Lower(word);
            if (word == "#include")
                return kTokInclude;
            if (word == "#initclip")
                return kTokInitClip;
            if (word == "#endinitclip")
                return kTokEndInitClip;
            return kTokOtherDirective;
        }
        return '#';
    }
    if (IsDecimalDigit(c) || (c == '.' && IsDecimalDigit(PeekChar())))
        return LexNumber(c, token);
    return static_cast<unsigned char>(c);
}

void AsLexer::ReadString(std::string& out, char quote) {
    out.clear();
    int startLine = m_nLine;
    char c;
    for (;;) {
        if (!m_Reader.GetChar(c)) {
            ReportUnterminated(startLine);
            return;
        }
        if (c == quote)
            return;
        if (c == '\n') {
            ++m_nLine;
            out.push_back(c);
            continue;
        }
        if (c == '\\') {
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

char AsLexer::ReadEscape(int startLine) {
    char c;
    if (!m_Reader.GetChar(c)) {
        m_Unit.ReportErrorText(m_nLine, "unterminated");
        return 0;
    }
    switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'v': return '\v';
    case 'b': return '\b';
    case 'r': return '\r';
    case 'f': return '\f';
    case 'a': return '\a';
    case '\\':
    case '?':
    case '\'':
    case '"': return c;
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
    default: break;
    }
    if (IsOctalDigit(c)) {
        int value = c - '0';
        int maxDigits = c == '0' ? 4 : 3;
        for (int n = 1; n < maxDigits; ++n) {
            char d;
            if (!m_Reader.GetChar(d))
                break;
            if (!IsOctalDigit(d)) {
                m_Reader.Unget(d);
                break;
            }
            value = value * 8 + (d - '0');
        }
        return static_cast<char>(value & 0xFF);
    }
    m_Unit.ReportErrorText(m_nLine, "unknown escape sequence");
    return 0;
}

void AsLexer::ReadRegExp(TokenValue& token) {
    std::string body;
    ReadRegExpBody(body);
    char c;
    while (m_Reader.GetChar(c)) {
        if (c != 'g' && c != 'i') {
            m_Reader.Unget(c);
            break;
        }
    }
    token.m_strText = body;
    token.m_nValueType = kValBuiltin;
}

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
        if (c == '/')
            return;
        if (c == '\\') {
            char d;
            if (!m_Reader.GetChar(d)) {
                ReportUnterminated(startLine);
                return;
            }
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

} // namespace glim::script
