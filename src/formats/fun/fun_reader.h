#pragma once
// Reader of the document text, line by line, with no length limit: a line
// ends at a line feed, and a carriage return before it is dropped. The text
// is either held whole (already UTF-8) or comes piece by piece from a source
// (a document file as it is unpacked), of which only the lines not yet read
// are held. A text from a source is read as UTF-8 while it is valid UTF-8;
// once it turns out not to be, it is read as Windows-1252, which reads every
// line read so far the same when they held no byte above 0x7F. When they did,
// the text must be read again from its start (NeedsRestart) as Windows-1252.
//
// Every read that fails shows its message through the document's message box
// (FunDocContext::ShowMessage) and returns false; the caller returns false in
// turn without a second message.
//
//   if (!in.Expect({"$n$", "$name$", "$name$"}, "CKeyFrame")) return false;
//   m_strName = in.ReadString();
//   if (!in.TagFlag("$ss$", "CKeyFrame", m_bStreamSound)) return false;
//   int group;
//   if (!in.TagIndex({"$g$", "$group$"}, "CKeyFrame", movieFrameCount, group)) return false;

#include <bit>
#include <cfloat>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "base/text/codepage.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/fun/fun_text.h"

namespace glim {

class CKeyFrame;

// Pieces of a document text as its file holds them (bytes, not yet checked as UTF-8).
class FunTextSource {
public:
    virtual ~FunTextSource() = default;
    // The next piece, valid until the next call; false at the end of the text,
    // or when the file cannot be read on (Failed).
    virtual bool Next(std::string_view& piece) = 0;
    virtual bool Failed() const = 0;
    // Whether the last piece is known to hold no byte above 0x7F (its source looked at it on its
    // way); false where it is not known.
    virtual bool PieceIsAscii() const { return false; }
    // The size of the pieces the source can unpack straight into memory of its reader's
    // (NextInto), which then need no copy; 0 where it cannot (for now).
    virtual std::size_t UnpackIntoSize() const { return 0; }
    // As Next, with the piece unpacked into `room` (`size` bytes) where the source can; a source
    // that cannot hands its piece as Next does, from its own memory.
    virtual bool NextInto(char* room, std::size_t size, std::string_view& piece) {
        (void)room;
        (void)size;
        return Next(piece);
    }
};

// A tag a reader expects: the short tag, an optional long synonym that reads
// the same, and the tag its messages name (the short tag when not given).
struct FunTag {
    // Tags written where they are read are literals: their lengths are known without a search,
    // which a read inlined into a long record reader would otherwise make for each tag it reads.
    template <std::size_t N>
    constexpr FunTag(const char (&tagText)[N]) : tag(tagText, N - 1) {}
    template <std::size_t N, std::size_t M>
    constexpr FunTag(const char (&tagText)[N], const char (&alternative)[M])
        : tag(tagText, N - 1), alt(alternative, M - 1) {}
    template <std::size_t N, std::size_t M, std::size_t K>
    constexpr FunTag(const char (&tagText)[N], const char (&alternative)[M], const char (&shownTag)[K])
        : tag(tagText, N - 1), alt(alternative, M - 1), shown(shownTag, K - 1) {}
    template <class Text, std::enable_if_t<std::is_same_v<Text, const char*> || std::is_same_v<Text, char*>, int> = 0>
    constexpr FunTag(Text tagText) : tag(tagText) {}
    constexpr FunTag(std::string_view tagText, std::string_view alternative = {}, std::string_view shownTag = {})
        : tag(tagText), alt(alternative), shown(shownTag) {}

    std::string_view tag;
    std::string_view alt;
    std::string_view shown;

    constexpr std::string_view Shown() const { return shown.empty() ? tag : shown; }
    [[gnu::always_inline]] constexpr bool Matches(std::string_view line) const {
        return Same(line, tag) || (!alt.empty() && Same(line, alt));
    }

private:
    // Tags are a few bytes long: compared in place, without a call per line, a tag of 2 to 8 bytes
    // as two words that overlap (its first and last bytes), not a byte at a time.
    [[gnu::always_inline]] static constexpr bool Same(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        const std::size_t n = a.size();
        if (!std::is_constant_evaluated() && n >= 2 && n <= 8) {
            if (n >= 4) return Word<std::uint32_t>(a, b, 0) && Word<std::uint32_t>(a, b, n - 4);
            return Word<std::uint16_t>(a, b, 0) && Word<std::uint16_t>(a, b, n - 2);
        }
        for (std::size_t i = 0; i < n; ++i)
            if (a[i] != b[i]) return false;
        return true;
    }
    template <class W>
    [[gnu::always_inline]] static bool Word(std::string_view a, std::string_view b, std::size_t at) {
        W x, y;
        std::memcpy(&x, a.data() + at, sizeof x);
        std::memcpy(&y, b.data() + at, sizeof y);
        return x == y;
    }
};

namespace detail {
// Looks for the first line feed among the whole words of the first `limit` of `held` bytes at p:
// true with `at` its offset, else false with `at` the bytes looked at (none of them a line feed).
[[gnu::always_inline]] inline bool LineFeedInWords(const char* p, std::size_t held, std::size_t limit,
                                                   std::size_t& at) {
    // The first byte of a word is its lowest on little-endian machines only.
    for (at = 0; std::endian::native == std::endian::little && at < limit && at + 8 <= held; at += 8) {
        std::uint64_t w;
        std::memcpy(&w, p + at, 8);
        const std::uint64_t x = w ^ 0x0A0A0A0A0A0A0A0AULL;
        // The lowest byte of x that is zero, found exactly (bytes after it may show falsely).
        const std::uint64_t zero = (x - 0x0101010101010101ULL) & ~x & 0x8080808080808080ULL;
        if (zero) {
            at += static_cast<std::size_t>(std::countr_zero(zero) >> 3);
            return true;
        }
    }
    return false;
}
}  // namespace detail

class FunReader {
public:
    // Reads `text`, which must be UTF-8 with lines ended by LF or CR LF.
    FunReader(std::string text, FunDocContext& doc);
    // Reads the text of `source` (which outlives the reader) as it comes, as
    // described above, or as Windows-1252 from the start.
    FunReader(FunTextSource& source, FunDocContext& doc, bool asWindows1252 = false);
    // The text given whole to the first constructor, unchanged (reading a whole text only reads
    // it), for its owner to keep once the reading is done; the reader is at its end after.
    std::string GiveBackText() {
        m_pos = 0;
        m_end = 0;
        m_line = {};
        return std::move(m_text);
    }

    // How a text from a source ended once nothing more is read from it.
    enum class TextEnd {
        Whole,    // every piece came and was read as it should be
        Broken,   // the source failed: the file could not be read on or unpacked
        Restart,  // the text is not UTF-8, and lines read so far held bytes above 0x7F
    };
    // Takes in what is left of the source (the text is not read further) and
    // tells how the text ended. A broken or restarted text has ended every read
    // and held back every message of the reader.
    TextEnd FinishText();

    FunDocContext& Doc() { return m_doc; }
    int FileVersion() const { return m_doc.m_nFileVersion; }
    // The key frames whose chains of groups this reading has followed to their end; each such
    // chain holds only such frames. A group link read checks only the part of its chain not
    // followed before, so a long chain is checked once rather than once per frame.
    std::unordered_set<const CKeyFrame*>& FollowedGroupChains() { return m_followedGroupChains; }

    // ---- lines ----
    // The next line, without its line end; false (and an empty line) when the
    // text has ended. A last line without a line feed is returned whole. The
    // line stays valid until the next NextLine or HasLinesLeft.
    bool NextLine(std::string_view& line);
    // The line most recently read.
    std::string_view Line() const { return m_line; }
    bool AtEnd() const { return m_pos >= m_end && !Fill(); }
    // Lines read so far (the line counter of messages and traces).
    int LineNumber() const { return m_lineNumber; }
    // Whether at least n more lines follow; every count of objects that
    // follow must fit in the lines left, which keeps a count from a file from
    // asking for more than the file can hold.
    bool HasLinesLeft(std::size_t n) const;
    // Reads and drops n lines; false when the text ends first.
    bool SkipLines(int n);
    // Takes the next `count` lines at once when the text held goes on with exactly `lines` (those
    // lines with their line ends, as a record nearly always writes them); otherwise false, and
    // nothing is read.
    bool TakeExactLines(std::string_view lines, int count);
    // Ends the text: every later read meets its end.
    void Close();

    // ---- tags ----
    // Reads a line that must be the tag or its synonym, else shows
    // "expected <shown> in <className>" and returns false.
    bool Expect(const FunTag& tag, std::string_view className);

    // ---- value lines (no check: a line without a number reads as 0) ----
    int ReadInt();
    unsigned ReadUInt();        // as a signed integer, then reinterpreted
    std::uint32_t ReadColor();  // as a signed integer, then reinterpreted
    double ReadReal();          // like atof; a value that is not finite reads as 0
    std::string ReadString();   // the whole line

    // ---- checked value lines: "bad value for <shown> in <className>" ----
    bool ReadFlag(const FunTag& tag, std::string_view className, bool& value);
    bool ReadIntIn(const FunTag& tag, std::string_view className, int lo, int hi, int& value);
    // An index into a list of `size` entries: 0 .. size-1, or -1 for none when
    // allowNone. (Add the base count to the size and the result yourself where
    // the list is a counted list: see BodyParse::ResolveIndex.)
    bool ReadIndex(const FunTag& tag, std::string_view className, int size, int& value, bool allowNone = true);
    // A count of objects or lines that follow: 0 .. RemainingLines(), and no
    // more than `max` when max >= 0. Negative counts are refused unless
    // allowNegative, in which case they read as 0.
    bool ReadCount(const FunTag& tag, std::string_view className, int& value, int max = -1, bool allowNegative = false);
    // A finite real number.
    bool ReadFiniteReal(const FunTag& tag, std::string_view className, double& value);

    // ---- tag line followed by its value ----
    // The reads of the numbers most records are made of are inline (below): where the tag and a
    // value of at most three digits lie whole in the text held, they are compared and taken
    // without a call, the tag being known where it is read. Any other pair takes the calls; the
    // class name (any text: a literal, a pointer, a string) becomes a string_view only there.
    template <class ClassName>
    bool TagInt(const FunTag& tag, const ClassName& className, int& value);
    template <class ClassName>
    bool TagUInt(const FunTag& tag, const ClassName& className, unsigned& value);
    template <class ClassName>
    bool TagColor(const FunTag& tag, const ClassName& className, std::uint32_t& value);
    bool TagReal(const FunTag& tag, std::string_view className, double& value);
    // A real number for a float field: finite, within -limit .. limit and within
    // what a float holds, else "bad value for <shown> in <className>".
    template <class ClassName>
    bool TagFloat(const FunTag& tag, const ClassName& className, float& value, double limit = FLT_MAX);
    bool TagString(const FunTag& tag, std::string_view className, std::string& value);
    template <class ClassName>
    bool TagFlag(const FunTag& tag, const ClassName& className, bool& value);
    template <class ClassName>
    bool TagFlag(const FunTag& tag, const ClassName& className, int& value);
    template <class ClassName>
    bool TagIntIn(const FunTag& tag, const ClassName& className, int lo, int hi, int& value);
    template <class ClassName>
    bool TagIndex(const FunTag& tag, const ClassName& className, int size, int& value, bool allowNone = true);
    bool TagCount(const FunTag& tag, std::string_view className, int& value, int max = -1, bool allowNegative = false);

    // Multi-line text after its begin tag: the lines up to the end tag (or the
    // end of the text), carriage returns dropped, joined with `joiner`.
    std::string ReadTextBlock(std::string_view endTag, std::string_view joiner = "\r\n");

    // ---- bounds of what one text may make ----
    // One line, or one text block, of more than this many bytes ends the reading: a small packed
    // file would otherwise unpack to gigabytes held in memory.
    static constexpr std::size_t kMaxTextBytes = std::size_t(64) << 20;
    // The name refusals give the text (its file's path).
    void SetSourceName(std::string name) { m_sourceName = std::move(name); }
    // Ends the reading for a text that holds more than the program takes: shows "The file <name>
    // is not opened: it holds <what>." and returns false; later failures show nothing more.
    bool Refuse(const std::string& what);

    // ---- messages; each returns false for `return in.Expected(...)` ----
    // Shows the message once the rest of a source's text is known to be sound
    // (read in whole first); a broken or restarted text shows nothing.
    bool Fail(const std::string& message);
    bool Expected(std::string_view shownTag, std::string_view className);
    bool BadValue(std::string_view shownTag, std::string_view className);

private:
    enum class State { Reading, Ended, Closed, Broken, Restart };
    // Takes the next piece of the source in behind the text held; false when
    // none comes (the source ended, failed, or the text must start again).
    bool Fill() const;
    // The text from the source turned out not to be UTF-8 at `piece`.
    bool SwitchToWindows1252(std::string_view piece) const;
    // Ends every read: nothing more is handed out.
    void Stop(State state) const;
    // Bytes of the source's text read so far (as the file holds them while
    // they were read as UTF-8).
    std::uint64_t BytesRead() const { return m_bStopped ? m_nStoppedAt : m_nDropped + m_pos; }
    // Drops the first n bytes held, all of them read already (no more than m_pos); the caller keeps
    // the last line read valid where it needs it.
    void DropFront(std::size_t n) const;
    // Drops the lines read from the front of the text held.
    void DropReadLines();
    // NextLine for a line not found in the first words held (`scanned` bytes from the line's start,
    // which hold no line feed): the search on, refilling.
    bool NextLineSearched(std::string_view& line, std::size_t scanned);
    // Expect, inlined into the reads of a tag and its value.
    bool TakeTag(const FunTag& tag, std::string_view className);
    // The tag line (as Expect) and the value line after it, of a Tag... read: inline where the pair
    // lies whole in the text held (TakeShortPair), else through TakeTagValueSearched; the class
    // name becomes a string_view only there.
    template <class ClassName>
    bool TakeTagValue(const FunTag& tag, const ClassName& className, std::string_view& value);
    // Both lines at once, when the tag matches and both lie whole in the first words held, each
    // ended by a line feed: most pairs of a document. Otherwise false, and nothing is read.
    bool TakeShortPair(const FunTag& tag, std::string_view& value);
    // TakeTagValue for a pair TakeShortPair does not take: the tag line as Expect reads it, then
    // the value line. The tag comes in its parts and the value goes to a line of this path's own,
    // so that neither is made in memory for every pair read, only here.
    bool TakeTagValueSearched(std::string_view tag, std::string_view alt, std::string_view shown,
                              std::string_view className, std::string_view& value);
    // TagFloat's check of a value that is not a short whole number (the tag as its messages show it).
    bool FloatOf(std::string_view line, std::string_view shownTag, std::string_view className, float& value,
                 double limit);
    // ReadTextBlock's lines that are held whole and lie in the text as they are joined (each ended
    // by a carriage return and a line feed, with no other carriage return): taken as they lie, a
    // run of them in one append, up to the first line that is not such a line.
    void TakeJoinedLines(std::string_view endTag, std::string& text, bool& first);
    // Written as %u, read as a signed integer: values above INT_MAX come back through the 64-bit
    // reading so that they survive a round trip.
    static unsigned UIntOf(std::string_view line) {
        const long long v = docfile::ParseInt64Loose(line);
        return static_cast<unsigned>(static_cast<unsigned long long>(v) & 0xFFFFFFFFULL);
    }
    // The checked reads of a value line once it is read (ReadFlag and the rest); the class name
    // becomes a string_view only for a message.
    template <class ClassName>
    bool FlagOf(std::string_view line, const FunTag& tag, const ClassName& className, bool& value);
    template <class ClassName>
    bool IntInOf(std::string_view line, const FunTag& tag, const ClassName& className, int lo, int hi, int& value);
    template <class ClassName>
    bool IndexOf(std::string_view line, const FunTag& tag, const ClassName& className, int size, int& value,
                 bool allowNone);
    bool CountOf(std::string_view line, const FunTag& tag, std::string_view className, int& value, int max,
                 bool allowNegative);

    FunDocContext& m_doc;
    std::string m_sourceName;
    std::unordered_set<const CKeyFrame*> m_followedGroupChains;
    bool m_bRefused = false;
    FunTextSource* m_pSource = nullptr;
    // The text held: all of it, or from a source the lines not yet dropped, up to m_end. From a
    // source that unpacks into the reader's memory, the bytes after m_end are room for the next
    // piece, unpacked there in place rather than copied in.
    mutable std::string m_text;
    mutable std::size_t m_end = 0;
    mutable std::size_t m_pos = 0;
    mutable std::string_view m_line;
    int m_lineNumber = 0;
    // Line ends counted ahead of the reading: m_scanLine lines end before m_scanPos.
    mutable std::size_t m_scanPos = 0;
    mutable std::size_t m_scanLine = 0;
    // A source's text: how it is read, and the bytes dropped from the front (as
    // the file holds them while they were read as UTF-8).
    mutable State m_state = State::Reading;
    mutable bool m_bWindows1252 = false;
    mutable std::uint64_t m_nDropped = 0;
    mutable bool m_bStopped = false;
    mutable std::uint64_t m_nStoppedAt = 0;
    mutable platform::Utf8Checker m_Checker;
    // The check of the next piece of the source, as UTF-8.
    bool CheckPiece(std::string_view piece) const {
        return m_pSource->PieceIsAscii() ? m_Checker.CheckAscii(piece.size()) : m_Checker.Check(piece);
    }
};

// Most lines of a document are a few bytes held whole in the text read: they are found a word at
// a time here, without a call; the rest take the full search.
inline bool FunReader::NextLine(std::string_view& line) {
    const char* base = m_text.data() + m_pos;
    const std::size_t held = m_pos < m_end ? m_end - m_pos : 0;
    std::size_t len = 0;
    if (!detail::LineFeedInWords(base, held, 32, len)) return NextLineSearched(line, len);
    m_pos += len + 1;
    if (len > 0 && base[len - 1] == '\r') --len;
    const std::string_view read(base, len);
    m_line = read;
    line = read;
    ++m_lineNumber;
    return true;
}

inline bool FunReader::TakeExactLines(std::string_view lines, int count) {
    const std::size_t held = m_pos < m_end ? m_end - m_pos : 0;
    if (held < lines.size() || lines.empty() || lines.back() != '\n' ||
        std::memcmp(m_text.data() + m_pos, lines.data(), lines.size()) != 0)
        return false;
    // The last line is the line most recently read.
    std::size_t end = lines.size() - 1;
    if (end > 0 && lines[end - 1] == '\r') --end;
    const std::size_t start = end == 0 ? 0 : lines.rfind('\n', end - 1) + 1;  // 0 for the first line
    m_line = std::string_view(m_text.data() + m_pos + start, end - start);
    m_pos += lines.size();
    m_lineNumber += count;
    return true;
}

// The tag line is known before it is read: it is compared where it lies, and only the value line
// is searched for its end, among the first words after the tag line.
[[gnu::always_inline]] inline bool FunReader::TakeShortPair(const FunTag& tag, std::string_view& value) {
    const std::size_t n = tag.tag.size();
    const std::size_t held = m_pos < m_end ? m_end - m_pos : 0;
    // Room for the tag, its line end and a first word of the value line.
    if (held < n + 10) return false;
    const char* base = m_text.data() + m_pos;
    if (!tag.Matches(std::string_view(base, n))) return false;
    std::size_t from = n + 1;  // the value line
    if (base[n] == '\r') {
        if (base[n + 1] != '\n') return false;
        ++from;
    } else if (base[n] != '\n') {
        return false;
    }
    const char* line = base + from;
    std::size_t len = 0;
    if (!detail::LineFeedInWords(line, held - from, 24, len)) return false;
    m_pos += from + len + 1;
    if (len > 0 && line[len - 1] == '\r') --len;
    m_lineNumber += 2;
    const std::string_view read(line, len);
    m_line = read;
    value = read;
    return true;
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::FlagOf(std::string_view line, const FunTag& tag,
                                                     const ClassName& className, bool& value) {
    const int v = docfile::ParseIntLoose(line);
    if (v != 0 && v != 1) return BadValue(tag.Shown(), className);
    value = v == 1;
    return true;
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::IntInOf(std::string_view line, const FunTag& tag,
                                                      const ClassName& className, int lo, int hi, int& value) {
    const long long v = docfile::ParseInt64Loose(line);
    if (v < lo || v > hi) return BadValue(tag.Shown(), className);
    value = static_cast<int>(v);
    return true;
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::IndexOf(std::string_view line, const FunTag& tag,
                                                      const ClassName& className, int size, int& value,
                                                      bool allowNone) {
    const long long v = docfile::ParseInt64Loose(line);
    if (v == -1 && allowNone) {
        value = -1;
        return true;
    }
    if (v < 0 || v >= size) return BadValue(tag.Shown(), className);
    value = static_cast<int>(v);
    return true;
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::TakeTagValue(const FunTag& tag, const ClassName& className,
                                                           std::string_view& value) {
    if (TakeShortPair(tag, value)) [[likely]]
        return true;
    std::string_view searched;
    if (!TakeTagValueSearched(tag.tag, tag.alt, tag.shown, className, searched)) return false;
    value = searched;
    return true;
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::TagInt(const FunTag& tag, const ClassName& className, int& value) {
    std::string_view line;
    if (!TakeTagValue(tag, className, line)) return false;
    value = docfile::ParseIntLoose(line);
    return true;
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::TagUInt(const FunTag& tag, const ClassName& className, unsigned& value) {
    std::string_view line;
    if (!TakeTagValue(tag, className, line)) return false;
    value = UIntOf(line);
    return true;
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::TagColor(const FunTag& tag, const ClassName& className,
                                                       std::uint32_t& value) {
    return TagUInt(tag, className, value);
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::TagFloat(const FunTag& tag, const ClassName& className, float& value,
                                                       double limit) {
    std::string_view line;
    if (!TakeTagValue(tag, className, line)) return false;
    // A float holds every number of three digits exactly (and "-0" as its negative zero); any other
    // value takes the full check.
    bool negative = false;
    unsigned v = 0;
    if (docfile::detail::ShortWhole(line, negative, v) && v <= limit) {
        value = negative ? -static_cast<float>(v) : static_cast<float>(v);
        return true;
    }
    return FloatOf(line, tag.Shown(), className, value, limit);
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::TagFlag(const FunTag& tag, const ClassName& className, bool& value) {
    std::string_view line;
    return TakeTagValue(tag, className, line) && FlagOf(line, tag, className, value);
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::TagFlag(const FunTag& tag, const ClassName& className, int& value) {
    bool b = false;
    if (!TagFlag(tag, className, b)) return false;
    value = b ? 1 : 0;
    return true;
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::TagIntIn(const FunTag& tag, const ClassName& className, int lo, int hi,
                                                       int& value) {
    std::string_view line;
    return TakeTagValue(tag, className, line) && IntInOf(line, tag, className, lo, hi, value);
}

template <class ClassName>
[[gnu::always_inline]] inline bool FunReader::TagIndex(const FunTag& tag, const ClassName& className, int size,
                                                       int& value, bool allowNone) {
    std::string_view line;
    return TakeTagValue(tag, className, line) && IndexOf(line, tag, className, size, value, allowNone);
}

}  // namespace glim
