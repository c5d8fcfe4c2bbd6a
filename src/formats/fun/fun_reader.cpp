#include "formats/fun/fun_reader.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "base/memory/large_pages.h"
#include "formats/fun/fun_text.h"
#include "formats/fun/fun_writer.h"

namespace glim {

namespace {

// The first line feed of the bytes: four words at a time (a document's lines are a few bytes long,
// so this is cheaper than a library search for each), then the library's search for a long line.
const char* FindLineFeed(const char* p, std::size_t n) {
    std::size_t at = 0;
    if (detail::LineFeedInWords(p, n, 32, at)) return p + at;
    return static_cast<const char*>(std::memchr(p + at, '\n', n - at));
}

// The first carriage return or line feed of the bytes, sixteen or eight at a time; `end` when
// there is none. A text's lines (a script's, mostly) are some tens of bytes long.
const char* FindLineBreak(const char* p, const char* end) {
#if defined(__SSE2__)
    const __m128i crs = _mm_set1_epi8('\r'), lfs = _mm_set1_epi8('\n');
    for (; end - p >= 16; p += 16) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int hit = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(w, crs), _mm_cmpeq_epi8(w, lfs)));
        if (hit) return p + std::countr_zero(static_cast<unsigned>(hit));
    }
#endif
    // The first byte of a word is its lowest on little-endian machines only.
    for (; std::endian::native == std::endian::little && end - p >= 8; p += 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        const std::uint64_t lf = w ^ 0x0A0A0A0A0A0A0A0AULL, cr = w ^ 0x0D0D0D0D0D0D0D0DULL;
        // The lowest zero byte of each is found exactly (bytes after it may show falsely), so the
        // lowest of both is too.
        const std::uint64_t hit = ((lf - 0x0101010101010101ULL) & ~lf & 0x8080808080808080ULL) |
                                  ((cr - 0x0101010101010101ULL) & ~cr & 0x8080808080808080ULL);
        if (hit) return p + (std::countr_zero(hit) >> 3);
    }
    for (; p < end; ++p)
        if (*p == '\r' || *p == '\n') return p;
    return end;
}

std::string TextLimitText(const char* what) {
    return std::string(what) + " of more than " + std::to_string(FunReader::kMaxTextBytes >> 20) + " MB";
}

}  // namespace

FunReader::FunReader(std::string text, FunDocContext& doc)
    : m_doc(doc), m_text(std::move(text)), m_state(State::Ended) {
    m_end = m_text.size();
}

FunReader::FunReader(FunTextSource& source, FunDocContext& doc, bool asWindows1252)
    : m_doc(doc), m_pSource(&source), m_bWindows1252(asWindows1252) {}

void FunReader::Stop(State state) const {
    if (!m_bStopped) {
        m_nStoppedAt = m_nDropped + m_pos;
        m_bStopped = true;
    }
    m_state = state;
    m_pos = m_end;
    m_scanPos = m_pos;
    m_scanLine = static_cast<std::size_t>(m_lineNumber);
}

void FunReader::Close() {
    if (m_state == State::Reading) {
        // What is left of the source is still taken in by FinishText, unread.
        Stop(State::Closed);
        return;
    }
    m_pos = m_end;
}

void FunReader::DropFront(std::size_t n) const {
    if (!m_bWindows1252) m_nDropped += n;
    // Only the text held goes forward: the room after it stays room.
    std::memmove(m_text.data(), m_text.data() + n, m_end - n);
    m_end -= n;
    m_pos -= n;
    if (m_scanPos > n) {
        m_scanPos -= n;
    } else {
        m_scanPos = 0;
        m_scanLine = static_cast<std::size_t>(m_lineNumber);
    }
}

void FunReader::DropReadLines() {
    if (m_pos == 0) return;
    DropFront(m_pos);
    m_line = {};
}

bool FunReader::SwitchToWindows1252(std::string_view piece) const {
    // Every line read so far reads the same as Windows-1252 only when none held a byte above 0x7F.
    if (m_Checker.AsciiPrefix() < BytesRead()) {
        Stop(State::Restart);
        return false;
    }
    std::string tail = m_text.substr(m_pos, m_end - m_pos);
    m_text.resize(m_pos);
    platform::AppendWindows1252AsUtf8(tail, m_text);
    platform::AppendWindows1252AsUtf8(piece, m_text);
    m_end = m_text.size();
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
    const bool lineHeld = lineData && lineData >= m_text.data() && lineData <= m_text.data() + m_end;
    std::size_t lineAt = lineHeld ? static_cast<std::size_t>(lineData - m_text.data()) : 0;
    bool added = false;
    std::string_view piece;
    while (!added && m_state == State::Reading) {
        // A piece the source can unpack here goes behind the text held as it is unpacked.
        const std::size_t into = m_bWindows1252 ? 0 : m_pSource->UnpackIntoSize();
        if (into > 0 && m_text.size() - m_end < into) {
            // Where lines were read ahead (a count looks past them), the text held moves forward
            // over the lines read first, keeping the last line read; it grows only where that
            // leaves no room. The piece takes all the room there is, which makes for fewer,
            // longer calls of the unpacker; room for the piece after it too, as below.
            const std::size_t keep = lineHeld ? std::min(lineAt, m_pos) : m_pos;
            if (keep > 0 && m_text.size() - (m_end - keep) >= into) {
                DropFront(keep);
                if (lineHeld) lineAt -= keep;
            } else {
                // A new block's pages in one request, not a fault for each as it is cleared.
                const std::size_t grown = std::max(2 * m_text.size(), m_end + 2 * into);
                m_text.reserve(grown);
                if (grown >= platform::kMakePagesFrom) platform::MakePages(m_text.data(), m_text.capacity());
                m_text.resize(grown);
            }
        }
        char* const room = m_text.data() + m_end;
        if (!(into > 0 ? m_pSource->NextInto(room, m_text.size() - m_end, piece) : m_pSource->Next(piece))) {
            if (m_pSource->Failed()) {
                Stop(State::Broken);
            } else if (m_bWindows1252 || m_Checker.Complete() || SwitchToWindows1252({})) {
                // A UTF-8 sequence left open at the end made the text Windows-1252 just now.
                m_state = State::Ended;
            }
            break;
        }
        if (piece.empty()) continue;
        if (piece.data() == room) {
            // In place: the piece is the text's already, and read as Windows-1252 with the rest
            // held where it is no UTF-8.
            m_end += piece.size();
            if (!CheckPiece(piece) && !SwitchToWindows1252({})) break;
        } else if (m_bWindows1252) {
            m_text.resize(m_end);
            platform::AppendWindows1252AsUtf8(piece, m_text);
            m_end = m_text.size();
        } else if (CheckPiece(piece)) {
            // Room for the piece after it too: the lines read go before the next piece comes, so
            // the text keeps its first block instead of moving to a larger one for a line's rest.
            m_text.resize(m_end);
            if (m_text.capacity() - m_end < piece.size())
                m_text.reserve(std::max(2 * m_text.capacity(), m_end + 2 * piece.size()));
            m_text.append(piece);
            m_end = m_text.size();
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
            if (!m_bWindows1252 && !CheckPiece(piece)) {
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

bool FunReader::NextLineSearched(std::string_view& line, std::size_t scanned) {
    std::size_t from = m_pos + scanned;  // where the search for the line end goes on
    const void* nl = nullptr;
    for (;;) {
        if (from < m_end) nl = FindLineFeed(m_text.data() + from, m_end - from);
        if (nl || m_state != State::Reading) break;
        // The rest held is part of a line: more text comes in behind it.
        const std::size_t searched = m_end - m_pos;
        if (searched > kMaxTextBytes) {
            Refuse(TextLimitText("a line"));
            break;
        }
        const bool wasWindows1252 = m_bWindows1252;
        DropReadLines();
        if (!Fill()) break;
        from = wasWindows1252 == m_bWindows1252 ? searched : 0;
    }
    if (m_pos >= m_end) {
        m_line = {};
        line = m_line;
        return false;
    }
    const char* base = m_text.data() + m_pos;
    std::size_t left = m_end - m_pos;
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
        // Line feeds are counted a word at a time (a count is mostly of a few short lines); the
        // word that holds the last one asked for, and the last bytes held, take the search below:
        // a last line without a line feed is counted there.
        while (std::endian::native == std::endian::little && m_scanLine - read < n && m_scanPos + 8 < m_end) {
            std::uint64_t w;
            std::memcpy(&w, text + m_scanPos, 8);
            const std::uint64_t x = w ^ 0x0A0A0A0A0A0A0A0AULL;
            // The top bit of each byte of x that is zero: of each line feed, exactly.
            constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
            const std::uint64_t tops = ~(((x & kLow7) + kLow7) | x | kLow7);
            // Their number: the bits moved to the bottom of each byte, summed into the top byte
            // (a multiplication rather than a call where the processor's count is not assumed).
            const auto feeds = static_cast<std::size_t>(((tops >> 7) * 0x0101010101010101ULL) >> 56);
            if (m_scanLine - read + feeds >= n) break;
            m_scanLine += feeds;
            m_scanPos += 8;
        }
        while (m_scanLine - read < n && m_scanPos < m_end) {
            const void* nl = std::memchr(text + m_scanPos, '\n', m_end - m_scanPos);
            if (!nl && m_state == State::Reading) break;  // the line goes on in text still to come
            // A last line without a line feed is a line too.
            m_scanPos = nl ? static_cast<std::size_t>(static_cast<const char*>(nl) - text) + 1 : m_end;
            ++m_scanLine;
        }
        if (m_scanLine - read >= n || !Fill()) break;
    }
    if (m_scanLine - read < n && m_scanPos < m_end && m_state != State::Reading) {
        // The text ended in the line being counted: it counts too.
        m_scanPos = m_end;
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

inline bool FunReader::TakeTag(const FunTag& tag, std::string_view className) {
    std::string_view line;
    NextLine(line);
    if (tag.Matches(line)) [[likely]]
        return true;
    return Expected(tag.Shown(), className);
}

bool FunReader::Expect(const FunTag& tag, std::string_view className) { return TakeTag(tag, className); }

bool FunReader::TakeTagValueSearched(std::string_view tag, std::string_view alt, std::string_view shown,
                                     std::string_view className, std::string_view& value) {
    if (!TakeTag(FunTag(tag, alt, shown), className)) return false;
    NextLine(value);
    return true;
}

namespace {

double RealOf(std::string_view line) {
    const double v = docfile::ParseRealLoose(line);
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

int FunReader::ReadInt() {
    std::string_view line;
    NextLine(line);
    return docfile::ParseIntLoose(line);
}

unsigned FunReader::ReadUInt() {
    std::string_view line;
    NextLine(line);
    return UIntOf(line);
}

std::uint32_t FunReader::ReadColor() { return ReadUInt(); }

double FunReader::ReadReal() {
    std::string_view line;
    NextLine(line);
    return RealOf(line);
}

std::string FunReader::ReadString() {
    std::string_view line;
    NextLine(line);
    return std::string(line);
}

bool FunReader::ReadFlag(const FunTag& tag, std::string_view className, bool& value) {
    std::string_view line;
    NextLine(line);
    return FlagOf(line, tag, className, value);
}

bool FunReader::ReadIntIn(const FunTag& tag, std::string_view className, int lo, int hi, int& value) {
    std::string_view line;
    NextLine(line);
    return IntInOf(line, tag, className, lo, hi, value);
}

bool FunReader::ReadIndex(const FunTag& tag, std::string_view className, int size, int& value, bool allowNone) {
    std::string_view line;
    NextLine(line);
    return IndexOf(line, tag, className, size, value, allowNone);
}

inline bool FunReader::CountOf(std::string_view line, const FunTag& tag, std::string_view className, int& value,
                               int max, bool allowNegative) {
    const long long v = docfile::ParseInt64Loose(line);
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

bool FunReader::ReadCount(const FunTag& tag, std::string_view className, int& value, int max, bool allowNegative) {
    std::string_view line;
    NextLine(line);
    return CountOf(line, tag, className, value, max, allowNegative);
}

bool FunReader::ReadFiniteReal(const FunTag& tag, std::string_view className, double& value) {
    std::string_view line;
    NextLine(line);
    double v = docfile::ParseRealLoose(line);
    if (!std::isfinite(v)) return BadValue(tag.Shown(), className);
    value = v;
    return true;
}

bool FunReader::TagReal(const FunTag& tag, std::string_view className, double& value) {
    std::string_view line;
    if (!TakeTagValue(tag, className, line)) return false;
    value = RealOf(line);
    return true;
}

bool FunReader::FloatOf(std::string_view line, std::string_view shownTag, std::string_view className, float& value,
                        double limit) {
    // TagFloat has found the line no short whole number already: it goes to the other readings
    // at once, as ParseRealLoose would send it.
    const double v = docfile::detail::ParseRealLooseLine(line);
    // "nan" and "inf" are no place; a double beyond what a float holds has no float value at all,
    // and one near the float's end may still round up to infinity.
    if (!(std::fabs(v) <= std::min<double>(limit, FLT_MAX))) return BadValue(shownTag, className);
    const float f = static_cast<float>(v);
    if (!std::isfinite(f)) return BadValue(shownTag, className);
    value = f;
    return true;
}

bool FunReader::TagString(const FunTag& tag, std::string_view className, std::string& value) {
    std::string_view line;
    if (!TakeTagValue(tag, className, line)) return false;
    value = std::string(line);
    return true;
}

bool FunReader::TagCount(const FunTag& tag, std::string_view className, int& value, int max, bool allowNegative) {
    std::string_view line;
    return TakeTagValue(tag, className, line) && CountOf(line, tag, className, value, max, allowNegative);
}

void FunReader::TakeJoinedLines(std::string_view endTag, std::string& text, bool& first) {
    if (m_pos >= m_end) return;
    const char* const begin = m_text.data() + m_pos;
    const char* const end = m_text.data() + m_end;
    const std::size_t joinerSize = first ? 0 : 2;
    const char* next = begin;  // the line after the run
    const char* last = begin;  // the run's last line
    const char* lastEnd = begin;
    int lines = 0;
    for (;;) {
        const char* brk = FindLineBreak(next, end);
        if (end - brk < 2 || brk[0] != '\r' || brk[1] != '\n') break;
        const std::string_view line(next, static_cast<std::size_t>(brk - next));
        if (line == endTag) break;
        if (line.size() > endTag.size() && line.back() == ' ' && FunWriter::IsEndTagLine(line, endTag)) break;
        // A text that outgrows the limit is refused line by line below.
        if (text.size() + joinerSize + static_cast<std::size_t>(brk - begin) > kMaxTextBytes) break;
        last = next;
        lastEnd = brk;
        next = brk + 2;
        ++lines;
    }
    if (lines == 0) return;
    if (!first) text.append("\r\n");
    text.append(begin, lastEnd);
    first = false;
    m_pos += static_cast<std::size_t>(next - begin);
    m_lineNumber += lines;
    m_line = std::string_view(last, static_cast<std::size_t>(lastEnd - last));
}

std::string FunReader::ReadTextBlock(std::string_view endTag, std::string_view joiner) {
    std::string text;
    // Room for the whole text at once where the text held shows its end: grown a run of lines at
    // a time, a long script was copied over and over, each time into fresh pages.
    if (m_pos < m_end) {
        const std::string_view held(m_text.data() + m_pos, m_end - m_pos);
        if (const std::size_t end = held.find(endTag); end != std::string_view::npos && end <= kMaxTextBytes) {
            text.reserve(end);
            // A long script's pages in one request, not a fault for each.
            if (end >= platform::kMakePagesFrom) platform::MakePages(text.data(), text.capacity());
        }
    }
    std::string_view line;
    bool first = true;
    for (;;) {
        if (joiner == "\r\n") TakeJoinedLines(endTag, text, first);
        if (!NextLine(line)) break;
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
    // The bound holds whatever follows: the rest is neither taken in nor read.
    Stop(State::Ended);
    if (m_pSource) FinishText();
    const std::string name = m_sourceName.empty() ? std::string("The file") : "The file " + m_sourceName;
    m_doc.ShowMessage(name + " is not opened: it holds " + what + ".");
    m_bRefused = true;
    return false;
}

bool FunReader::Fail(const std::string& message) {
    if (m_bRefused) return false;
    // A message about the text holds only for a text that is sound as a whole: the rest is checked
    // first. Its first lines are kept, for a caller that reads on; the rest of a long one is only
    // checked, not taken in.
    constexpr std::size_t kKeptAfterFailure = std::size_t(1) << 20;
    while (m_end - std::min(m_pos, m_end) < kKeptAfterFailure && Fill()) {
    }
    FinishText();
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
