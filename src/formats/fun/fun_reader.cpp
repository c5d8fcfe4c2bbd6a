#include "formats/fun/fun_reader.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#include "formats/fun/fun_text.h"
#include "formats/fun/fun_writer.h"

namespace glim {

namespace {

// The first line feed of the bytes: eight at a time (a document's lines are a few bytes long, so
// this is cheaper than a library search for each), then the library's search for a long line.
const char* FindLineFeed(const char* p, std::size_t n) {
    const char* end = p + n;
    // The first byte of a word is its lowest on little-endian machines only.
    for (int words = 0; std::endian::native == std::endian::little && words < 4 && end - p >= 8; ++words, p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t x = w ^ 0x0A0A0A0A0A0A0A0AULL;
        // The lowest byte of x that is zero, found exactly (bytes after it may show falsely).
        const std::uint64_t zero = (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
        if (zero) return p + (std::countr_zero(zero) >> 3);
    }
    return static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
}

std::string TextLimitText(const char* what) {
    return std::string(what) + " of more than " + std::to_string(FunReader::kMaxTextBytes >> 20) + " MB";
}

}  // namespace

FunReader::FunReader(std::string text, FunDocContext& doc)
    : m_doc(doc), m_text(std::move(text)), m_state(State::Ended) {}

FunReader::FunReader(FunTextSource& source, FunDocContext& doc, bool asWindows1252)
    : m_doc(doc), m_pSource(&source), m_bWindows1252(asWindows1252) {}

void FunReader::Stop(State state) const {
    if (!m_bStopped) {
        m_nStoppedAt = m_nDropped + m_pos;
        m_bStopped = true;
    }
    m_state = state;
    m_pos = m_text.size();
    m_scanPos = m_pos;
    m_scanLine = static_cast<std::size_t>(m_lineNumber);
}

void FunReader::Close() {
    if (m_state == State::Reading) {
        // What is left of the source is still taken in by FinishText, unread.
        Stop(State::Closed);
        return;
    }
    m_pos = m_text.size();
}

void FunReader::DropReadLines() {
    if (m_pos == 0) return;
    if (!m_bWindows1252) m_nDropped += m_pos;
    m_text.erase(0, m_pos);
    if (m_scanPos > m_pos) {
        m_scanPos -= m_pos;
    } else {
        m_scanPos = 0;
        m_scanLine = static_cast<std::size_t>(m_lineNumber);
    }
    m_pos = 0;
    m_line = {};
}

bool FunReader::SwitchToWindows1252(std::string_view piece) const {
    // Every line read so far reads the same as Windows-1252 only when none held a byte above 0x7F.
    if (m_Checker.AsciiPrefix() < BytesRead()) {
        Stop(State::Restart);
        return false;
    }
    std::string tail = m_text.substr(m_pos);
    m_text.resize(m_pos);
    platform::AppendWindows1252AsUtf8(tail, m_text);
    platform::AppendWindows1252AsUtf8(piece, m_text);
    m_bWindows1252 = true;
    // What lies after the lines read has moved: its line ends are counted again.
    if (m_scanPos > m_pos) {
        m_scanPos = m_pos;
        m_scanLine = static_cast<std::size_t>(m_lineNumber);
    }
    return true;
}

bool FunReader::Fill() const {
    if (!m_pSource || m_state != State::Reading) return false;
    // The line last read stays valid where the text moves.
    const char* lineData = m_line.data();
    const bool lineHeld = lineData && lineData >= m_text.data() && lineData <= m_text.data() + m_text.size();
    const std::size_t lineAt = lineHeld ? static_cast<std::size_t>(lineData - m_text.data()) : 0;
    bool added = false;
    std::string_view piece;
    while (!added && m_state == State::Reading) {
        if (!m_pSource->Next(piece)) {
            if (m_pSource->Failed()) {
                Stop(State::Broken);
            } else if (m_bWindows1252 || m_Checker.Complete() || SwitchToWindows1252({})) {
                // A UTF-8 sequence left open at the end made the text Windows-1252 just now.
                m_state = State::Ended;
            }
            break;
        }
        if (piece.empty()) continue;
        if (m_bWindows1252) {
            platform::AppendWindows1252AsUtf8(piece, m_text);
        } else if (m_Checker.Check(piece)) {
            // Room for the piece after it too: the lines read go before the next piece comes, so
            // the text keeps its first block instead of moving to a larger one for a line's rest.
            if (m_text.capacity() - m_text.size() < piece.size())
                m_text.reserve(std::max(2 * m_text.capacity(), m_text.size() + 2 * piece.size()));
            m_text.append(piece);
        } else if (!SwitchToWindows1252(piece)) {
            break;
        }
        added = true;
    }
    if (lineHeld) m_line = std::string_view(m_text.data() + lineAt, m_line.size());
    return added;
}

FunReader::TextEnd FunReader::FinishText() {
    if (m_pSource) {
        // Nothing more is read: the rest of the source is only checked, not kept.
        const std::uint64_t read = BytesRead();
        std::string_view piece;
        while (m_state == State::Reading || m_state == State::Closed) {
            if (!m_pSource->Next(piece)) {
                if (m_pSource->Failed())
                    m_state = State::Broken;
                else if (!m_bWindows1252 && !m_Checker.Complete() && m_Checker.AsciiPrefix() < read)
                    m_state = State::Restart;
                else
                    m_state = State::Ended;
                break;
            }
            if (!m_bWindows1252 && !m_Checker.Check(piece)) {
                if (m_Checker.AsciiPrefix() < read) {
                    m_state = State::Restart;
                    break;
                }
                m_bWindows1252 = true;
            }
        }
        m_pSource = nullptr;
    }
    switch (m_state) {
        case State::Broken:
            return TextEnd::Broken;
        case State::Restart:
            return TextEnd::Restart;
        default:
            return TextEnd::Whole;
    }
}

bool FunReader::NextLineSearched(std::string_view& line) {
    std::size_t from = m_pos;  // where the search for the line end goes on
    const void* nl = nullptr;
    for (;;) {
        if (from < m_text.size()) nl = FindLineFeed(m_text.data() + from, m_text.size() - from);
        if (nl || m_state != State::Reading) break;
        // The rest held is part of a line: more text comes in behind it.
        const std::size_t searched = m_text.size() - m_pos;
        if (searched > kMaxTextBytes) {
            Refuse(TextLimitText("a line"));
            break;
        }
        const bool wasWindows1252 = m_bWindows1252;
        DropReadLines();
        if (!Fill()) break;
        from = wasWindows1252 == m_bWindows1252 ? searched : 0;
    }
    if (m_pos >= m_text.size()) {
        m_line = {};
        line = m_line;
        return false;
    }
    const char* base = m_text.data() + m_pos;
    std::size_t left = m_text.size() - m_pos;
    std::size_t len = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - base) : left;
    if (len > kMaxTextBytes) {
        Refuse(TextLimitText("a line"));
        m_line = {};
        line = m_line;
        return false;
    }
    m_pos += nl ? len + 1 : len;
    if (nl && len > 0 && base[len - 1] == '\r') --len;
    // Both copies from the registers: reading m_line back as a whole right after storing it in
    // halves stalls the processor on every line.
    const std::string_view read(base, len);
    m_line = read;
    line = read;
    ++m_lineNumber;
    return true;
}

bool FunReader::HasLinesLeft(std::size_t n) const {
    // Line ends are counted ahead of the reading only as far as a count asks, and each only once.
    if (m_scanPos < m_pos) {
        m_scanPos = m_pos;
        m_scanLine = static_cast<std::size_t>(m_lineNumber);
    }
    const std::size_t read = static_cast<std::size_t>(m_lineNumber);
    for (;;) {
        const char* text = m_text.data();
        while (m_scanLine - read < n && m_scanPos < m_text.size()) {
            const void* nl = std::memchr(text + m_scanPos, '\n', m_text.size() - m_scanPos);
            if (!nl && m_state == State::Reading) break;  // the line goes on in text still to come
            // A last line without a line feed is a line too.
            m_scanPos = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - text) + 1 : m_text.size();
            ++m_scanLine;
        }
        if (m_scanLine - read >= n || !Fill()) break;
    }
    if (m_scanLine - read < n && m_scanPos < m_text.size() && m_state != State::Reading) {
        // The text ended in the line being counted: it counts too.
        m_scanPos = m_text.size();
        ++m_scanLine;
    }
    return m_scanLine - read >= n;
}

bool FunReader::SkipLines(int n) {
    std::string_view line;
    for (int i = 0; i < n; ++i) {
        if (!NextLine(line)) return false;
    }
    return true;
}

bool FunReader::Expect(const FunTag& tag, std::string_view className) {
    std::string_view line;
    NextLine(line);
    if (tag.Matches(line)) return true;
    return Expected(tag.Shown(), className);
}

int FunReader::ReadInt() {
    std::string_view line;
    NextLine(line);
    return docfile::ParseIntLoose(line);
}

unsigned FunReader::ReadUInt() {
    std::string_view line;
    NextLine(line);
    // Written as %u, read as a signed integer: values above INT_MAX come back
    // through the 64-bit reading so that they survive a round trip.
    long long v = docfile::ParseInt64Loose(line);
    return static_cast<unsigned>(static_cast<unsigned long long>(v) & 0xFFFFFFFFULL);
}

std::uint32_t FunReader::ReadColor() { return ReadUInt(); }

double FunReader::ReadReal() {
    std::string_view line;
    NextLine(line);
    double v = docfile::ParseRealLoose(line);
    return std::isfinite(v) ? v : 0.0;
}

std::string FunReader::ReadString() {
    std::string_view line;
    NextLine(line);
    return std::string(line);
}

bool FunReader::ReadFlag(const FunTag& tag, std::string_view className, bool& value) {
    int v = ReadInt();
    if (v != 0 && v != 1) return BadValue(tag.Shown(), className);
    value = v == 1;
    return true;
}

bool FunReader::ReadIntIn(const FunTag& tag, std::string_view className, int lo, int hi, int& value) {
    std::string_view line;
    NextLine(line);
    long long v = docfile::ParseInt64Loose(line);
    if (v < lo || v > hi) return BadValue(tag.Shown(), className);
    value = static_cast<int>(v);
    return true;
}

bool FunReader::ReadIndex(const FunTag& tag, std::string_view className, int size, int& value, bool allowNone) {
    std::string_view line;
    NextLine(line);
    long long v = docfile::ParseInt64Loose(line);
    if (v == -1 && allowNone) {
        value = -1;
        return true;
    }
    if (v < 0 || v >= size) return BadValue(tag.Shown(), className);
    value = static_cast<int>(v);
    return true;
}

bool FunReader::ReadCount(const FunTag& tag, std::string_view className, int& value, int max, bool allowNegative) {
    std::string_view line;
    NextLine(line);
    long long v = docfile::ParseInt64Loose(line);
    if (v < 0) {
        if (!allowNegative) return BadValue(tag.Shown(), className);
        value = 0;
        return true;
    }
    if (v > INT_MAX || (max >= 0 && v > max) || !HasLinesLeft(static_cast<std::size_t>(v))) {
        return BadValue(tag.Shown(), className);
    }
    value = static_cast<int>(v);
    return true;
}

bool FunReader::ReadFiniteReal(const FunTag& tag, std::string_view className, double& value) {
    std::string_view line;
    NextLine(line);
    double v = docfile::ParseRealLoose(line);
    if (!std::isfinite(v)) return BadValue(tag.Shown(), className);
    value = v;
    return true;
}

bool FunReader::TagInt(const FunTag& tag, std::string_view className, int& value) {
    if (!Expect(tag, className)) return false;
    value = ReadInt();
    return true;
}

bool FunReader::TagUInt(const FunTag& tag, std::string_view className, unsigned& value) {
    if (!Expect(tag, className)) return false;
    value = ReadUInt();
    return true;
}

bool FunReader::TagColor(const FunTag& tag, std::string_view className, std::uint32_t& value) {
    if (!Expect(tag, className)) return false;
    value = ReadColor();
    return true;
}

bool FunReader::TagReal(const FunTag& tag, std::string_view className, double& value) {
    if (!Expect(tag, className)) return false;
    value = ReadReal();
    return true;
}

bool FunReader::TagFloat(const FunTag& tag, std::string_view className, float& value, double limit) {
    if (!Expect(tag, className)) return false;
    std::string_view line;
    NextLine(line);
    const double v = docfile::ParseRealLoose(line);
    // "nan" and "inf" are no place; a double beyond what a float holds has no float value at all,
    // and one near the float's end may still round up to infinity.
    if (!(std::fabs(v) <= std::min<double>(limit, FLT_MAX))) return BadValue(tag.Shown(), className);
    const float f = static_cast<float>(v);
    if (!std::isfinite(f)) return BadValue(tag.Shown(), className);
    value = f;
    return true;
}

bool FunReader::TagString(const FunTag& tag, std::string_view className, std::string& value) {
    if (!Expect(tag, className)) return false;
    value = ReadString();
    return true;
}

bool FunReader::TagFlag(const FunTag& tag, std::string_view className, bool& value) {
    return Expect(tag, className) && ReadFlag(tag, className, value);
}

bool FunReader::TagFlag(const FunTag& tag, std::string_view className, int& value) {
    bool b = false;
    if (!TagFlag(tag, className, b)) return false;
    value = b ? 1 : 0;
    return true;
}

bool FunReader::TagIntIn(const FunTag& tag, std::string_view className, int lo, int hi, int& value) {
    return Expect(tag, className) && ReadIntIn(tag, className, lo, hi, value);
}

bool FunReader::TagIndex(const FunTag& tag, std::string_view className, int size, int& value, bool allowNone) {
    return Expect(tag, className) && ReadIndex(tag, className, size, value, allowNone);
}

bool FunReader::TagCount(const FunTag& tag, std::string_view className, int& value, int max, bool allowNegative) {
    return Expect(tag, className) && ReadCount(tag, className, value, max, allowNegative);
}

std::string FunReader::ReadTextBlock(std::string_view endTag, std::string_view joiner) {
    std::string text;
    std::string_view line;
    bool first = true;
    while (NextLine(line)) {
        if (line == endTag) break;
        if (!first) text.append(joiner);
        first = false;
        // A text line of the end tag (and blanks) was written with one more trailing blank.
        if (line.size() > endTag.size() && line.back() == ' ' && FunWriter::IsEndTagLine(line, endTag)) {
            line.remove_suffix(1);
        }
        // Carriage returns inside a line are dropped; the rest goes in a piece at a time.
        for (std::size_t cr; (cr = line.find('\r')) != std::string_view::npos; line.remove_prefix(cr + 1))
            text.append(line.substr(0, cr));
        text.append(line);
        if (text.size() > kMaxTextBytes) {
            Refuse(TextLimitText("a text"));
            return {};
        }
    }
    return text;
}

bool FunReader::Refuse(const std::string& what) {
    if (m_bRefused) return false;
    // What is left is not taken in (Fail only checks the rest of a closed text).
    Close();
    const std::string name = m_sourceName.empty() ? std::string("The file") : "The file " + m_sourceName;
    Fail(name + " is not opened: it holds " + what + ".");
    m_bRefused = true;
    return false;
}

bool FunReader::Fail(const std::string& message) {
    if (m_bRefused) return false;
    // A message about the text holds only for a text that is sound as a whole: the rest is taken
    // in first (and kept, for a caller that reads on).
    while (Fill()) {
    }
    if (m_state == State::Closed) FinishText();
    if (m_state == State::Broken || m_state == State::Restart) return false;
    m_doc.ShowMessage(message);
    return false;
}

bool FunReader::Expected(std::string_view shownTag, std::string_view className) {
    return Fail("expected " + std::string(shownTag) + " in " + std::string(className));
}

bool FunReader::BadValue(std::string_view shownTag, std::string_view className) {
    return Fail("bad value for " + std::string(shownTag) + " in " + std::string(className));
}

}  // namespace glim
