#pragma once
// Token records of the shape model: every token and every value on a line of
// its own. RecordWriter and RecordReader carry what the class writers and
// readers need from the document being written or read (format version, line
// counter, base counts, the movie's parent list, messages and the bug-report
// trace). The document file code derives from them to connect its own
// document; tests use them directly.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace glim {

class CShapeParent;

inline constexpr int kShapeFormatVersion = 94;

class RecordWriter {
public:
    explicit RecordWriter(std::ostream& out) : m_Out(out) {}
    virtual ~RecordWriter() = default;

    void Line(std::string_view text);
    void Token(std::string_view tag) { Line(tag); }
    void Int(std::string_view tag, long long value);
    void UInt(std::string_view tag, unsigned long long value);
    void Real(std::string_view tag, double value);  // %.6g in the "C" locale
    void Text(std::string_view tag, std::string_view value);
    std::ostream& Stream() { return m_Out; }

    int Version() const { return m_nVersion; }
    void SetVersion(int v) { m_nVersion = v; }

    // Index of a shape parent in the movie's list (bAllParent) or in the copy
    // list of a partial write; -1 when absent.
    virtual int FindShapeParentIndex(const CShapeParent* parent, bool bAllParent) const;
    // One line to "bugreport.txt".
    virtual void TraceToBugReport(const std::string& text);

    bool m_bNoGroupParents = false;  // states omit their group link
    bool m_bSaveProblem = false;     // set when a parent was missing from the list
    std::vector<std::string> m_BugReport;  // lines traced when no document listens
    std::vector<const CShapeParent*> m_Parents;  // default parent list

protected:
    std::ostream& m_Out;
    int m_nVersion = kShapeFormatVersion;
};

class RecordReader {
public:
    RecordReader(std::istream& in, int fileVersion) : m_In(in), m_nVersion(fileVersion) {}
    virtual ~RecordReader() = default;

    // One line of at most `limit` characters (0: no limit). A longer line is
    // returned in pieces, one per read. False at the end of the text.
    bool ReadLine(std::string& line, std::size_t limit = 255);
    // Reads a line and tests it against the accepted tokens; on a mismatch
    // reports `message` and answers false.
    bool Expect(std::initializer_list<std::string_view> tokens, const std::string& message);
    // Reads a value line.
    bool ReadInt(int& value);
    bool ReadUInt(std::uint32_t& value);
    bool ReadFloat(float& value);
    bool ReadText(std::string& value, std::size_t limit = 255);
    // Expect + value in one step.
    bool TokenInt(std::initializer_list<std::string_view> tokens, const std::string& message, int& value);
    bool TokenUInt(std::initializer_list<std::string_view> tokens, const std::string& message,
                   std::uint32_t& value);
    bool TokenFloat(std::initializer_list<std::string_view> tokens, const std::string& message,
                    float& value);

    int Version() const { return m_nVersion; }
    int LineCount() const { return m_nLines; }
    const std::string& Line() const { return m_Line; }

    // Message box of the reader.
    virtual void ShowMessage(const std::string& text);
    const std::string& LastMessage() const { return m_LastMessage; }

    // Shape parents of the movie being read into; an index read from the text
    // is relative to the base count.
    int m_nBaseShapeParents = 0;
    virtual int GetShapeParentCount() const { return static_cast<int>(m_Parents.size()); }
    virtual CShapeParent* GetShapeParent(int index) const;
    std::vector<CShapeParent*> m_Parents;  // default parent list

protected:
    std::istream& m_In;
    int m_nVersion;
    int m_nLines = 0;
    std::string m_Line;
    std::string m_LastMessage;
};

}  // namespace glim
