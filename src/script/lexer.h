#pragma once
// Source reader and lexer of the ActionScript compiler.

#include "script/token.h"

#include <string>

namespace glim::script {

// Reads a script text one byte at a time with one byte of push-back.
class AsSourceReader {
public:
    explicit AsSourceReader(std::string text) : m_strText(std::move(text)), m_nLength(m_strText.size()) {}
    bool GetChar(char& c);
    bool Skip();
    void Unget(char c) {
        m_cPushed = c;
        m_bPushed = true;
    }
    bool AtEnd() const { return m_nPos >= m_nLength; }
    static bool IsSpace(char c);

private:
    std::string m_strText;
    size_t m_nLength;
    size_t m_nPos = 0;
    bool m_bPushed = false;
    char m_cPushed = 0;
};

class AsCompileUnit;

// Turns the text into tokens. Malformed literals are reported through the
// compile unit (first error only) and a token is still returned.
class AsLexer {
public:
    AsLexer(AsCompileUnit& unit, AsSourceReader& reader, bool keepIdentifierCase)
        : m_Unit(unit), m_Reader(reader), m_bKeepCase(keepIdentifierCase) {}

    // Next token; its text/value type go to token, its first line to line.
    int Lex(TokenValue& token, int& line);
    // Reads the rest of a regular-expression literal after its opening "/".
    void ReadRegExp(TokenValue& token);
    // Current line, counted from 1.
    int CurrentLine() const { return m_nLine; }

    static bool IsIdentifierStart(char c);
    static bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
    static bool IsHexDigit(char c);
    // The word of a keyword or property-name token code, or nullptr.
    static const char* KeywordText(int code);
    static int HexValue(char c);

private:
    char PeekChar();
    bool SkipNoBreakSpace(char c);
    bool Match(char c);
    void ReadString(std::string& out, char quote);
    char ReadEscape(int startLine);
    void ReadRegExpBody(std::string& out);
    void ReportUnterminated(int line);
    int LexWord(char first, TokenValue& token);
    int LexNumber(char first, TokenValue& token);

    AsCompileUnit& m_Unit;
    AsSourceReader& m_Reader;
    bool m_bKeepCase;
    int m_nLine = 1;
};

} // namespace glim::script
