/*
 * Writes and reads records in which a tag and its value each take a line. The writing methods turn
 * a value into text and pass it to Line; the reading ones draw on ReadLine, which also keeps the
 * current line and the line count. Nothing is looked up by tag, so records must be read in the
 * order they were written. Numbers are parsed leniently: text that is no number yields 0, and the
 * result tells only whether a line was there.
 */
#include "model/geom/record_io.h"

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>

#include <charconv>
#include <cstdlib>

namespace glim {

namespace {
// atoi-like: leading blanks and a sign, the longest digit run, else 0;
// clamped to the int range.
long long LeadingInt(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    bool neg = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
    long long v = 0;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) {
        v = v * 10 + (s[i] - '0');
        // Capped inside the loop so that a long digit run cannot overflow: 99999999999 stays at
        // 2147483648, which negated is exactly the lowest int; ReadInt brings the positive case
        // down to 2147483647.
        if (v > 2147483648LL) v = 2147483648LL;
    }
    return neg ? -v : v;
}

// atof-like in the "C" locale: the longest number prefix, else 0.
double LeadingDouble(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
    // from_chars accepts a leading minus but no plus, so the plus is skipped here.
    if (i < s.size() && s[i] == '+') ++i;
    double v = 0.0;
    auto r = std::from_chars(s.data() + i, s.data() + s.size(), v, std::chars_format::general);
    // Covers text without a number and values out of range: "1e999" gives 0, not infinity.
    if (r.ec != std::errc()) return 0.0;
    return v;
}
}  // namespace

void RecordWriter::Line(std::string_view text) {
    m_Out.write(text.data(), static_cast<std::streamsize>(text.size()));
    m_Out.put('\n');
}

void RecordWriter::Int(std::string_view tag, long long value) {
    Line(tag);
    Line(std::to_string(value));
}

void RecordWriter::UInt(std::string_view tag, unsigned long long value) {
    Line(tag);
    Line(std::to_string(value));
}

namespace {
// printf "%.6g" with a '.' whatever the locale.
std::string FormatG6(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", value);
    std::string s(buf);
    // snprintf takes the decimal sign from the locale; LeadingDouble would stop at a comma and
    // read "2,5" as 2.
    for (char& c : s)
        if (c == ',') c = '.';
    return s;
}
}  // namespace

void RecordWriter::Real(std::string_view tag, double value) {
    Line(tag);
    Line(FormatG6(value));
}

void RecordWriter::Text(std::string_view tag, std::string_view value) {
    Line(tag);
    Line(value);
}

int RecordWriter::FindShapeParentIndex(const CShapeParent* parent, bool /*bAllParent*/) const {
    auto it = std::find(m_Parents.begin(), m_Parents.end(), parent);
    return it == m_Parents.end() ? -1 : static_cast<int>(it - m_Parents.begin());
}

void RecordWriter::TraceToBugReport(const std::string& text) { m_BugReport.push_back(text); }

bool RecordReader::ReadLine(std::string& line, std::size_t limit) {
    line.clear();
    if (!m_In.good()) return false;
    int c;
    // Tells an empty line, which is a valid result, from the end of the text.
    bool any = false;
    while ((c = m_In.get()) != std::char_traits<char>::eof()) {
        any = true;
        if (c == '\n') break;
        line.push_back(static_cast<char>(c));
        // The rest stays in the stream; the next call goes on from there and counts it as another
        // line.
        if (limit && line.size() >= limit) break;
    }
    if (!any) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++m_nLines;
    m_Line = line;
    return true;
}

bool RecordReader::Expect(std::initializer_list<std::string_view> tokens, const std::string& message) {
    std::string line;
    if (ReadLine(line)) {
        for (auto t : tokens)
            if (line == t) return true;
    }
    // Reached at the end of the text as well as on a mismatch; a mismatched line has been consumed
    // by then.
    ShowMessage(message);
    return false;
}

bool RecordReader::ReadInt(int& value) {
    std::string line;
    const bool ok = ReadLine(line);
    // After a failed read the line is empty, so the value becomes 0 rather than keeping what it
    // held.
    value = static_cast<int>(std::clamp<long long>(LeadingInt(line), -2147483647LL - 1, 2147483647LL));
    return ok;
}

bool RecordReader::ReadUInt(std::uint32_t& value) {
    int v = 0;
    const bool ok = ReadInt(v);
    value = static_cast<std::uint32_t>(v);
    return ok;
}

bool RecordReader::ReadFloat(float& value) {
    std::string line;
    const bool ok = ReadLine(line);
    value = static_cast<float>(LeadingDouble(line));
    return ok;
}

bool RecordReader::ReadText(std::string& value, std::size_t limit) { return ReadLine(value, limit); }

bool RecordReader::TokenInt(std::initializer_list<std::string_view> tokens, const std::string& message,
                            int& value) {
    // The value line is read only after a matching token; otherwise value stays as it was.
    return Expect(tokens, message) && ReadInt(value);
}

bool RecordReader::TokenUInt(std::initializer_list<std::string_view> tokens, const std::string& message,
                             std::uint32_t& value) {
    return Expect(tokens, message) && ReadUInt(value);
}

bool RecordReader::TokenFloat(std::initializer_list<std::string_view> tokens, const std::string& message,
                              float& value) {
    return Expect(tokens, message) && ReadFloat(value);
}

void RecordReader::ShowMessage(const std::string& text) { m_LastMessage = text; }

CShapeParent* RecordReader::GetShapeParent(int index) const {
    if (index < 0 || index >= static_cast<int>(m_Parents.size())) return nullptr;
    return m_Parents[static_cast<std::size_t>(index)];
}

}  // namespace glim
