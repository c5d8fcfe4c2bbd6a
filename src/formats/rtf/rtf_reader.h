#pragma once
// Rich text read into text runs: stretches of text with one font name, character set, size,
// bold and italic state and colour. Only the document group, its code page, font and colour
// tables and the body's paragraph, bold, italic, colour, size, font and character words are
// understood; every other word is read and passed over, and the groups that hold no text
// (the tables, "{\*...}" destinations, pictures) are skipped in the body.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace glim::formats::rtf {

struct TextRun {
    std::uint8_t charSet = 0;  // 0, 128, 129, 134, 136, 161, 162, 177, 178, 186, 204 or 238
    int bold = 0;
    int italic = 0;
    int size = 0;              // half-points, from the last "fs" word; 0 when none was seen
    std::uint32_t colour = 0;  // 0x00BBGGRR
    std::string text;          // UTF-8; paragraphs end with CR LF
    std::string fontName = "Arial";

    TextRun Clone() const { return *this; }
    bool operator==(const TextRun&) const = default;
};

// One brace group of the document: its first control word, the text between its braces
// outside its child groups, the number of an "fcharset" word in that text ("0" for none), and
// its child groups in order.
struct RtfGroup {
    std::string name;
    std::string ownContent;
    std::string charSetText = "0";
    std::vector<std::unique_ptr<RtfGroup>> children;
};

class RtfReader {
public:
    // Reads a document ("{\rtf1 ... }", trailing line breaks allowed) and appends its runs;
    // any other text changes nothing. A second call resets the tables but keeps the runs.
    void Parse(std::string_view text);

    int GetRunCount() const { return static_cast<int>(m_Runs.size()); }
    const TextRun& GetRun(int index) const { return m_Runs.at(static_cast<size_t>(index)); }
    const std::vector<TextRun>& Runs() const { return m_Runs; }

    const std::string& CodePage() const { return m_CodePage; }
    const std::string& SizeText() const { return m_SizeText; }
    const std::string& FontText() const { return m_FontText; }
    const std::string& ColourText() const { return m_ColourText; }
    const std::map<std::string, std::string>& FontNames() const { return m_FontNames; }
    const std::map<std::string, std::string>& FontCharSets() const { return m_FontCharSets; }
    const std::vector<std::uint32_t>& Colours() const { return m_Colours; }
    // An unnamed group whose first child is the document group; null before a Parse.
    const RtfGroup* Root() const { return m_pRoot.get(); }

private:
    void ReadHeader(const RtfGroup& document);
    void ReadColourTable(const RtfGroup& table);
    void ReadFontTable(const RtfGroup& table);
    void ReadBody(std::string_view text);

    std::string m_CodePage = "1252";
    std::string m_SizeText = "10";
    std::string m_FontText = "Arial";
    std::string m_ColourText = "#000000";
    std::unique_ptr<RtfGroup> m_pRoot;
    std::map<std::string, std::string> m_FontNames;
    std::map<std::string, std::string> m_FontCharSets;
    std::vector<std::uint32_t> m_Colours;
    std::vector<TextRun> m_Runs;
};

}  // namespace glim::formats::rtf
