#pragma once
// Source reader and lexer of the ActionScript compiler.

#include "script/token.h"

#include <string>
#include <string_view>
#include <vector>

namespace glim::script {

// Reads a script text one byte at a time; the byte just read can be given
// back. The reader looks at the caller's text, which must outlive it.
class AsSourceReader {
public:
    explicit AsSourceReader(std::string_view text) : m_pPos(text.data()), m_pEnd(text.data() + text.size()) {}
    explicit AsSourceReader(const char* text) : AsSourceReader(std::string_view(text)) {}
    explicit AsSourceReader(std::string&&) = delete;  // the text would be gone before the reader

    bool GetChar(char& c) {
        if (m_pPos == m_pEnd) {
            c = 0;
            return false;
        }
        c = *m_pPos++;
        return true;
    }
    bool Skip() {
        char c;
        return GetChar(c);
    }
    // Gives back the byte the last GetChar read.
    void Unget() { --m_pPos; }
    bool AtEnd() const { return m_pPos == m_pEnd; }
    static bool IsSpace(char c);

    // The lexer's scanning loops work on the bytes directly.
    const char* Position() const { return m_pPos; }
    const char* End() const { return m_pEnd; }
    void SetPosition(const char* p) { m_pPos = p; }

private:
    const char* m_pPos;
    const char* m_pEnd;
};

class AsCompileUnit;

// A token's text as the parser reads it: a run of the source or the lexer's
// own copy, valid until the lexer reads the next token.
struct AsTokenText {
    std::string_view text;
    ValueType valueType = kValUndefined;
    bool hasText = false;  // only names, literals and directives' values have one
    void Set(std::string_view t, ValueType type) {
        text = t;
        valueType = type;
        hasText = true;
    }
};

// Turns the text into tokens. Malformed literals are reported through the
// compile unit (first error only) and a token is still returned.
class AsLexer {
public:
    // `firstLine`: the line the reader's text begins on (a part of a longer text).
    AsLexer(AsCompileUnit& unit, AsSourceReader& reader, bool keepIdentifierCase, int firstLine = 1)
        : m_Unit(unit), m_Reader(reader), m_bKeepCase(keepIdentifierCase), m_nLine(firstLine) {}

    // Next token; its text/value type go to token, its first line to line.
    Token Lex(TokenValue& token, int& line);
    // The same, without copying the text.
    Token LexToken(AsTokenText& token, int& line);
    // Reads the rest of a regular-expression literal after its opening "/".
    void ReadRegExp(TokenValue& token);
    // Current line, counted from 1.
    int CurrentLine() const { return m_nLine; }
    // Where the last token LexToken read begins in the text.
    const char* TokenStart() const { return m_pTokenStart; }
    // Goes on reading at `at`, a place in the text on line `line`.
    void MoveTo(const char* at, int line) {
        m_Reader.SetPosition(at);
        m_nLine = line;
    }

    static bool IsIdentifierStart(char c);
    static bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
    static bool IsHexDigit(char c);
    // The word of a keyword or property-name token code, or nullptr.
    static const char* KeywordText(Token code);
    static int HexValue(char c);

private:
    char PeekChar();
    bool Match(char c);
    // Skips white space and comments; false at the end of the text. A comment
    // sets line to where it begins.
    bool SkipSpaceAndComments(int& line);
    void ReadString(std::string& out, char quote);
    char ReadEscape(int startLine);
    void ReadRegExpBody(std::string& out);
    void ReportUnterminated(int line);
    Token LexWord(AsTokenText& token);
    Token LexNumber(char first, AsTokenText& token);
    Token LexDirective(AsTokenText& token);

    AsCompileUnit& m_Unit;
    AsSourceReader& m_Reader;
    bool m_bKeepCase;
    int m_nLine;
    const char* m_pTokenStart = nullptr;
    std::string m_Text;        // a string's contents, a number or character written anew
    std::vector<char> m_Word;  // a word lower-cased
};

}  // namespace glim::script
