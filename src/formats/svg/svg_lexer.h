#pragma once
// The SVG lexer. The SVG reader never builds a document tree: it cuts one element's text at a
// time out of the file and scans it here, with one of two scanners over one character reader:
// the attribute scanner (attribute lists, path data, transform lists, style values), which knows
// the attribute names, transform names and path command letters as keywords, and the content
// scanner (the character data of text elements), which splits text into words and blanks. Both
// share one token of look-ahead. Errors are reported and scanning goes on; the parser decides
// whether to stop.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace glim::formats::svg {

// Messages of one import, in the order they arose; the importer shows each in a plain message box.
using Messages = std::vector<std::string>;

// Token codes. A character that is no part of a longer token is its own code ('=' is 61, '(' 40,
// ',' 44, ':' 58, '#' 35, '<' 60, '>' 62, a lone '/' 47); the attribute scanner gives a byte of 128
// or above as a negative code.
enum Token : int {
    kTokNul = 0,  // the NUL that a read past the end of the text pushes back
    kTokEnd = 128,
    kTokInteger = 129,
    kTokDecimal = 130,
    kTokString = 131,
    kTokName = 132,
    kTokSlashGreater = 241,
    kTokFill = 242,
    kTokWidth = 243,
    kTokHeight = 244,
    kTokStrokeWidth = 245,
    kTokStroke = 246,
    kTokX = 247,
    kTokX1 = 248,
    kTokX2 = 249,
    kTokY = 250,
    kTokY1 = 251,
    kTokY2 = 252,
    kTokCx = 253,
    kTokCy = 254,
    kTokR = 255,
    kTokRx = 256,
    kTokRy = 257,
    kTokPoints = 258,
    kTokD = 259,
    // Path commands m M l L c C s S q Q t T a A h H v V, in that order.
    kTokMoveRel = 260,
    kTokMoveAbs = 261,
    kTokLineRel = 262,
    kTokLineAbs = 263,
    kTokCubicRel = 264,
    kTokCubicAbs = 265,
    kTokSmoothCubicRel = 266,
    kTokSmoothCubicAbs = 267,
    kTokQuadRel = 268,
    kTokQuadAbs = 269,
    kTokSmoothQuadRel = 270,
    kTokSmoothQuadAbs = 271,
    kTokArcRel = 272,
    kTokArcAbs = 273,
    kTokHorizontalRel = 274,
    kTokHorizontalAbs = 275,
    kTokVerticalRel = 276,
    kTokVerticalAbs = 277,
    kTokClose = 278,  // z or Z
    kTokClass = 279,
    kTokTransform = 280,
    kTokStyle = 281,
    kTokRgb = 282,
    kTokFontSize = 283,
    kTokFontStyle = 284,
    kTokFontWeight = 285,
    kTokFontFamily = 286,
    kTokBlank = 288,  // content scanner only
    kTokDx = 289,
    kTokDy = 290,
    kTokMatrix = 291,
    kTokTranslate = 292,
    kTokScale = 293,
    kTokRotate = 294,
    kTokSkewX = 295,
    kTokSkewY = 296,
    kTokFillOpacity = 297,
    kTokStrokeOpacity = 298,
};

// Kinds of the token value.
enum TokenKind : int {
    kKindNone = 0,
    kKindInteger = 3,
    kKindString = 4,  // a quoted string or a name
    kKindDecimal = 5,
};

struct TokenValue {
    std::string text;
    int kind = kKindNone;
};

// The text without the white space (codes 9 to 13 and blanks) at its ends.
std::string TrimSpace(std::string_view text);
// The text with the letters A to Z in lower case.
std::string LowerAscii(std::string_view text);

inline bool IsEndToken(int code) { return code == kTokEnd || code == kTokNul; }
inline bool IsNumberToken(int code) { return code == kTokInteger || code == kTokDecimal; }

// The character reader over one piece of text, with a single slot for a pushed-back character.
// It reads the text where it lies (a path's data may be megabytes long): the text must outlive it.
class SvgSourceReader {
public:
    explicit SvgSourceReader(std::string_view text) : m_text(text) {}

    // Delivers the pushed-back character, else the next one; at the end sets NUL and gives false.
    bool GetChar(char& c);
    // Fills the slot (a second push-back before a read overwrites the first).
    void UngetChar(char c);
    // Drops the pushed-back character, or steps over one; false at the end.
    bool SkipChar();

    // Offset of the character the next read delivers (the length at the end).
    size_t NextOffset() const { return m_pushed ? m_pushedOffset : m_pos; }
    // Offset of the character the last read delivered.
    size_t LastOffset() const { return m_lastOffset; }
    std::string_view Text() const { return m_text; }

    static bool IsSpace(char c) { return (c >= 9 && c <= 13) || c == ' '; }
    static bool IsSpaceNoBlank(char c) { return c >= 9 && c <= 13; }

private:
    std::string_view m_text;
    size_t m_pos = 0;
    bool m_pushed = false;
    char m_pushedChar = 0;
    size_t m_pushedOffset = 0;
    size_t m_lastOffset = 0;
};

// Scans the text where it lies: the text must outlive the lexer.
class SvgLexer {
public:
    SvgLexer(std::string_view text, Messages& messages);

    // Attribute scanner.
    int NextToken(TokenValue& token);
    int PeekToken();
    // Content scanner; the look-ahead is shared with the attribute scanner.
    int NextContentToken(TokenValue& token);
    int PeekContentToken();

    // For a caller that reads characters itself (the hexadecimal digits of a colour): valid only
    // while no token is waiting.
    SvgSourceReader& Reader() { return m_reader; }
    // The text as written of the last token a Next call gave (quotes included).
    std::string_view RawTokenText() const;

    static bool IsNameChar(char c);
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
    static bool IsOctalDigit(char c) { return c >= '0' && c <= '7'; }
    static bool IsHexDigit(char c);
    static int HexValue(char c);
    // Characters of a word of text content: all but white space, '<', '>' and NUL.
    static bool IsWordChar(char c);

private:
    int NextWith(int (SvgLexer::*scan)(TokenValue&, int&), TokenValue& token);
    int PeekWith(int (SvgLexer::*scan)(TokenValue&, int&));
    int Lex(TokenValue& token, int& line);
    int LexContent(TokenValue& token, int& line);
    char PeekChar();
    int ReadNumber(char first, bool negative, TokenValue& token);
    void ReadString(std::string& out, char quote);
    char ReadEscape(char c, bool got);
    void SkipLineComment();
    void SkipBlockComment();
    bool QuoteClosesBeforeTag(char quote) const;
    void Report(const char* text) { m_messages.push_back(text); }

    SvgSourceReader m_reader;
    Messages& m_messages;
    int m_line = 1;
    bool m_lineStart = false;
    // The waiting token.
    bool m_peeked = false;
    int m_peekCode = 0;
    int m_peekLine = 0;
    TokenValue m_peekToken;
    size_t m_peekStart = 0;
    size_t m_peekEnd = 0;
    // Where the token being scanned, and the last one handed out, lie in the text.
    size_t m_tokenStart = 0;
    size_t m_lastStart = 0;
    size_t m_lastEnd = 0;
};

}  // namespace glim::formats::svg
