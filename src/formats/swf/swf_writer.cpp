#include "formats/swf/swf_writer.h"

#include <zlib.h>
#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>

#include "base/host/host.h"
#include "base/memory/large_pages.h"
#include "formats/swf/file_output.h"
#include "formats/swf/strings.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

constexpr int kMaxFieldBits = 31;  // UB[5] bit counts of RECT and MATRIX

int WiderOf(int a, int b) { return a > b ? a : b; }

// A record of at most 64 bits, gathered in `bits` (its first bit the highest of its `count`), into
// a caller's array with room for eight bytes at least, in one store; `count`.
int StoreWord(uint64_t bits, int count, uint8_t* out) {
    const uint64_t word = bits << (64 - count);
    const uint64_t bytes = std::endian::native == std::endian::little ? __builtin_bswap64(word) : word;
    std::memcpy(out, &bytes, 8);
    return count;
}

// The low n bits of v (two's complement for negatives).
uint64_t Field(int64_t v, int n) { return static_cast<uint64_t>(v) & ((uint64_t{1} << n) - 1); }

// Fields of a record gathered in a word and stored four bytes at a time into a caller's array (a
// box or a matrix is a few bytes).
class ArrayBits {
public:
    explicit ArrayBits(uint8_t* out) : m_p(out) {}
    // The low n bits of v (two's complement for negatives), n <= 32.
    void Put(int64_t v, int n) {
        m_acc = (m_acc << n) | (static_cast<uint64_t>(v) & ((uint64_t{1} << n) - 1));
        m_count += n;
        m_total += n;
        if (m_count >= 32) {
            m_count -= 32;
            const auto word = static_cast<uint32_t>(m_acc >> m_count);
            for (int i = 0; i < 4; ++i) *m_p++ = static_cast<uint8_t>(word >> (24 - 8 * i));
        }
    }
    // Stores what is left, the last byte's low bits zero; the bits put in all.
    int Finish() {
        for (; m_count >= 8; m_count -= 8) *m_p++ = static_cast<uint8_t>(m_acc >> (m_count - 8));
        if (m_count > 0) *m_p = static_cast<uint8_t>(m_acc << (8 - m_count));
        return m_total;
    }

private:
    uint8_t* m_p;
    uint64_t m_acc = 0;
    int m_count = 0, m_total = 0;
};

}  // namespace

// ---------------------------------------------------------------- base

bool SwfWriterBase::Open(int version) {
    ResetState(version);
    return true;
}

void SwfWriterBase::ResetState(int version) {
    m_nSwfVersion = version;
    m_bFailed = false;
    m_strFailure.clear();
    m_nMark = 0;
    m_nCharacterIdCounter = 0;
    m_Statistics = {};
    m_bDirectActions = false;
    m_nClipEventFlags = 0;
    m_nFrameCountPos.reset();
    m_nFramesWritten = 0;
    m_bEndWritten = false;
}

void SwfWriterBase::Fail(const std::string& message) {
    if (m_bFailed) return;
    m_bFailed = true;
    m_strFailure = message;
    if (m_Sink)
        m_Sink(message);
    else
        platform::GetHost().Error(message);
}

void SwfWriterBase::ShowMessage(const std::string& message) {
    if (m_Sink)
        m_Sink(message);
    else
        platform::GetHost().Message(message, platform::MB_OK | platform::MB_ICONINFORMATION);
}

size_t SwfWriterBase::StringLength(std::string_view utf8) const { return EncodeSwfString(utf8, m_nSwfVersion).size(); }

void SwfWriterBase::PatchLength(bool zero) {
    size_t length = Position() - m_nMark;
    if (!zero && length > 0xFFFF) {
        Fail("A record of the movie is too long for its 16-bit length field.");
        return;
    }
    PatchU16(m_nMark, zero ? 0 : static_cast<uint16_t>(length));
}

void SwfWriterBase::WriteTinyTag(TagCode code, uint64_t body, size_t size) {
    uint8_t bytes[8];
    size = std::min(size, sizeof bytes);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(body >> (8 * i));
    WriteShortTag(code, std::span<const uint8_t>(bytes, size));
}

uint16_t SwfWriterBase::NextCharacterId() {
    if (m_nCharacterIdCounter >= kMaxCharacterId) {
        Fail(kTooManyCharactersMessage);
        return 0;
    }
    return static_cast<uint16_t>(++m_nCharacterIdCounter);
}

int EncodeRect(const Rect& r, uint8_t* out) {
    // The widest of the four signed fields is the width of their magnitudes together.
    auto magnitude = [](int64_t v) { return v < 0 ? ~static_cast<uint64_t>(v) : static_cast<uint64_t>(v); };
    const int n = UnsignedBitCount(magnitude(r.xMin.value) | magnitude(r.xMax.value) | magnitude(r.yMin.value) |
                                   magnitude(r.yMax.value)) +
                  1;
    if (n > kMaxFieldBits) return 0;
    // Most boxes (a few hundred pixels across) fit in one word.
    if (5 + 4 * n <= 64)
        return StoreWord(
            (((((static_cast<uint64_t>(n) << n | Field(r.xMin.value, n)) << n) | Field(r.xMax.value, n)) << n |
              Field(r.yMin.value, n))
             << n) |
                Field(r.yMax.value, n),
            5 + 4 * n, out);
    // Wider ones (a stage of thousands of pixels, or lying partly left of or above it) in two: the
    // width and the x range, then the y range ORed in after them.
    if (n <= 28) {
        const int first = 5 + 2 * n;
        StoreWord((static_cast<uint64_t>(n) << n | Field(r.xMin.value, n)) << n | Field(r.xMax.value, n), first, out);
        uint8_t* const at = out + first / 8;
        const int used = first % 8;  // bits of that byte the x range took
        const uint64_t y = (Field(r.yMin.value, n) << n | Field(r.yMax.value, n)) << (64 - used - 2 * n);
        StoreWord(static_cast<uint64_t>(*at) << 56 | y, 64, at);
        return first + 2 * n;
    }
    ArrayBits bits(out);
    bits.Put(n, 5);
    bits.Put(r.xMin.value, n);
    bits.Put(r.xMax.value, n);
    bits.Put(r.yMin.value, n);
    bits.Put(r.yMax.value, n);
    return bits.Finish();
}

void SwfWriterBase::WriteRect(const Rect& r) {
    uint8_t bytes[kMaxRectBytes];
    const int bits = EncodeRect(r, bytes);
    if (bits == 0) {
        Fail("A rectangle of the movie lies outside the range a SWF file can hold.");
        return;
    }
    WriteEncoded(bytes, bits);
}

void SwfWriterBase::WriteRect24(const Rect& r) {
    for (Twips t : {r.xMin, r.xMax, r.yMin, r.yMax})
        if (SignedBitCount(t.value) > 24) {
            Fail("A rectangle of the movie lies outside the range a SWF file can hold.");
            return;
        }
    WriteBits(24, 5);
    WriteBits(r.xMin.value, 24);
    WriteBits(r.xMax.value, 24);
    WriteBits(r.yMin.value, 24);
    WriteBits(r.yMax.value, 24);
}

namespace {

// A colour's bytes straight into the file's buffer, where it has room for them without growing
// (colours are written by the thousand, a call for each byte cost more than the byte); false
// when they go field by field.
bool PutColourBytes(SwfWriterBase& w, Rgba c, bool alpha) {
    BitWriter* out = w.DirectBits();
    if (!out || out->BitPosition() != 0) return false;
    uint8_t* p = out->Room(0);
    if (out->RoomEnd() - p < 4) return false;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    out->Commit(p + (alpha ? 4 : 3));
    return true;
}

}  // namespace

void SwfWriterBase::WriteRgb(Rgba c) {
    if (PutColourBytes(*this, c, false)) return;
    WriteU8(c.r);
    WriteU8(c.g);
    WriteU8(c.b);
}

void SwfWriterBase::WriteRgba(Rgba c) {
    if (PutColourBytes(*this, c, true)) return;
    WriteU8(c.r);
    WriteU8(c.g);
    WriteU8(c.b);
    WriteU8(c.a);
}

namespace {

// EncodeMatrix for any matrix, the long way (a function of its own, so that a translation's short
// way saves no registers for it).
[[gnu::noinline]] int EncodeAnyMatrix(const Matrix& m, uint8_t* out) {
    const bool hasScale = m.a != Fixed16::One() || m.d != Fixed16::One();
    const bool hasRotate = m.b.raw != 0 || m.c.raw != 0;
    const int nTranslate = WiderOf(SignedBitCount(m.tx.value), SignedBitCount(m.ty.value));
    // The widths of the pairs left out are not needed.
    const int nScale = hasScale ? WiderOf(SignedBitCount(m.a.raw), SignedBitCount(m.d.raw)) : 0;
    const int nRotate = hasRotate ? WiderOf(SignedBitCount(m.b.raw), SignedBitCount(m.c.raw)) : 0;
    if (nScale > kMaxFieldBits || nRotate > kMaxFieldBits || nTranslate > kMaxFieldBits) return 0;
    ArrayBits bits(out);
    if (!hasScale && !hasRotate) {
        bits.Put(nTranslate, 7);
    } else {
        bits.Put(hasScale ? 1 : 0, 1);
        if (hasScale) {
            bits.Put(nScale, 5);
            bits.Put(m.a.raw, nScale);
            bits.Put(m.d.raw, nScale);
        }
        bits.Put(hasRotate ? 1 : 0, 1);
        if (hasRotate) {
            bits.Put(nRotate, 5);
            bits.Put(m.b.raw, nRotate);
            bits.Put(m.c.raw, nRotate);
        }
        bits.Put(nTranslate, 5);
    }
    bits.Put(m.tx.value, nTranslate);
    bits.Put(m.ty.value, nTranslate);
    return bits.Finish();
}

}  // namespace

int EncodeMatrix(const Matrix& m, uint8_t* out) {
    if (m.a == Fixed16::One() && m.d == Fixed16::One() && m.b.raw == 0 && m.c.raw == 0) {
        const int n = WiderOf(SignedBitCount(m.tx.value), SignedBitCount(m.ty.value));
        // A translation alone (most placements, and every text definition) in one word: the two
        // zero flags and the width in one field, then the two offsets.
        if (n <= 28)
            return StoreWord(((static_cast<uint64_t>(n) << n | Field(m.tx.value, n)) << n) | Field(m.ty.value, n),
                             7 + 2 * n, out);
    }
    return EncodeAnyMatrix(m, out);
}

void SwfWriterBase::WriteMatrix(const Matrix& m) {
    FlushBits();
    uint8_t bytes[kMaxMatrixBytes];
    const int bits = EncodeMatrix(m, bytes);
    if (bits == 0) {
        Fail("A transformation of the movie lies outside the range a SWF file can hold.");
        return;
    }
    WriteEncoded(bytes, bits);
}

void SwfWriterBase::WriteEncoded(const uint8_t* bytes, int bits) {
    const size_t whole = static_cast<size_t>(bits) / 8;
    const int rest = bits % 8;
    // The last byte's unused bits stay open for the fields that follow, as field writes leave them.
    if (BitWriter* out = DirectBits(); out && out->BitPosition() == 0) {
        try {
            const size_t size = whole + (rest > 0 ? 1 : 0);
            uint8_t* p = out->Room(size);
            std::memcpy(p, bytes, size);
            out->Commit(p + size, rest);
        } catch (const OutputBufferFull&) {
            Overflow();
        }
        return;
    }
    for (size_t i = 0; i < whole; ++i) WriteBits(bytes[i], 8);
    if (rest > 0) WriteBits(bytes[whole] >> (8 - rest), rest);
}

void SwfWriterBase::WriteColorTransform(const ColorTransform& cx) {
    FlushBits();
    int n = 0;
    for (const auto* terms : {&cx.mult, &cx.add})
        if (*terms)
            n = std::max({n, SignedBitCount((*terms)->r), SignedBitCount((*terms)->g), SignedBitCount((*terms)->b),
                          SignedBitCount((*terms)->a)});
    if (n > 15) {
        Fail("A colour change of the movie lies outside the range a SWF file can hold.");
        return;
    }
    WriteBits(cx.add ? 1 : 0, 1);
    WriteBits(cx.mult ? 1 : 0, 1);
    WriteBits(n, 4);
    for (const auto* terms : {&cx.mult, &cx.add}) {
        if (!*terms) continue;
        WriteBits((*terms)->r, n);
        WriteBits((*terms)->g, n);
        WriteBits((*terms)->b, n);
        WriteBits((*terms)->a, n);
    }
}

void SwfWriterBase::WriteHeader(int widthPixels, int heightPixels, Fixed8 frameRate) {
    WriteFrameSize(widthPixels, heightPixels);
    WriteFixed8(frameRate);
    WriteCountPlaceholder();
}

void SwfWriterBase::WriteFrameSize(int widthPixels, int heightPixels) {
    WriteRect(Rect{Twips(0), Twips::FromWholePixels(widthPixels), Twips(0), Twips::FromWholePixels(heightPixels)});
}

void SwfWriterBase::WriteCountPlaceholder() {
    m_nFrameCountPos = Position();
    WriteU16(0);
}

void SwfWriterBase::WriteEnd() {
    BeginTag(TagCode::End);
    EndTag();
}

void SwfWriterBase::WriteShowFrame() {
    BeginTag(TagCode::ShowFrame);
    EndTag();
}

void SwfWriterBase::WriteProtect() {
    BeginTag(TagCode::Protect);
    EndTag();
}

void SwfWriterBase::WriteSetBackgroundColor(Rgba color) {
    BeginTag(TagCode::SetBackgroundColor);
    WriteRgb(color);
    EndTag();
}

void SwfWriterBase::WriteFrameLabel(std::string_view label) {
    BeginTag(TagCode::FrameLabel);
    WriteString(label, true);
    EndTag();
}

void SwfWriterBase::WriteTemplateMarker() {
    BeginTag(TagCode::TemplateMarker);
    WriteU32(0);
    EndTag();
}

void SwfWriterBase::WriteEmptySprite(uint16_t id) {
    BeginSpriteTag();
    WriteU16(id);
    WriteU16(1);
    WriteShowFrame();
    WriteEnd();
    EndSpriteTag();
}

// ---------------------------------------------------------------- SwfWriter

SwfWriter::SwfWriter() = default;

SwfWriter::~SwfWriter() { DropFile(); }

bool SwfWriter::Open(int version) {
    DropFile();
    m_Out.Clear();
    m_OpenTags.clear();
    ResetState(version);
    if (version < 1 || version > 255) {
        m_bOpen = false;
        Fail("SWF version " + std::to_string(version) + " cannot be written.");
        return false;
    }
    m_bOpen = true;
    Guarded([&] {
        m_Out.WriteU8('F');
        m_Out.WriteU8('W');
        m_Out.WriteU8('S');
        m_Out.WriteU8(static_cast<uint32_t>(version));
        m_Out.WriteU32(0);  // file length, filled in at the end
    });
    return !Failed();
}

void SwfWriter::WriteBits(int64_t value, int nBits) {
    if (!Writable()) return;
    if (nBits < 0 || nBits > 32) {
        Fail("A bit field of " + std::to_string(nBits) + " bits cannot be written.");
        return;
    }
    Guarded([&] { m_Out.WriteBits(value, nBits); });
}

void SwfWriter::FlushBits() {
    if (Writable()) m_Out.FlushBits();
}

void SwfWriter::WriteU8(uint32_t v) {
    if (Writable()) Guarded([&] { m_Out.WriteU8(v); });
}

void SwfWriter::WriteU16(uint32_t v) {
    if (Writable()) Guarded([&] { m_Out.WriteU16(v); });
}

void SwfWriter::WriteU32(uint32_t v) {
    if (Writable()) Guarded([&] { m_Out.WriteU32(v); });
}

void SwfWriter::WriteBytes(std::span<const uint8_t> bytes) {
    if (Writable()) Guarded([&] { m_Out.WriteBytes(bytes); });
}

void SwfWriter::WriteString(std::string_view utf8, bool terminate) {
    if (!Writable()) return;
    std::string bytes = EncodeSwfString(utf8, Version());
    Guarded([&] {
        m_Out.WriteBytes(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        if (terminate) m_Out.WriteU8(0);
    });
}

void SwfWriter::PatchU16(size_t pos, uint16_t v) {
    if (Writable() && pos + 2 <= m_Out.Size()) m_Out.PatchU16(pos, v);
}

void SwfWriter::PatchU32(size_t pos, uint32_t v) {
    if (Writable() && pos + 4 <= m_Out.Size()) m_Out.PatchU32(pos, v);
}

void SwfWriter::BeginTag(TagCode code) { OpenTagHeader(code, false); }

void SwfWriter::BeginLongTag(TagCode code) { OpenTagHeader(code, true); }

// Inline in the tiny tags' writer, which a movie calls by the hundred thousand.
[[gnu::always_inline]] inline void SwfWriter::NoteTopLevelTag(TagCode code) {
    if (!m_OpenTags.empty()) return;
    if (code == TagCode::ShowFrame) [[unlikely]]
        NoteFrameShown(m_Out.Size());
    m_bEndWritten = code == TagCode::End;
}

void SwfWriter::NoteFrameShown(size_t shownAt) {
    ++m_nFramesWritten;
    // A partly used last byte is complete too: the tag that begins writes after it.
    if (!m_pFile) return;
    const size_t handed = m_Out.Handed();
    if (shownAt >= kStreamPiece && shownAt - handed >= kLaterStreamPiece) {
        // Room up to the end of the next large page is there before the range is handed, so that
        // the file's thread can make that page while the movie fills this one.
        m_Out.Reserve(platform::RoundUpToLargePage(shownAt) + platform::kLargePageSize);
        m_pFile->Hand(handed, shownAt);
        m_Out.SetHanded(shownAt);
    } else if (shownAt < kStreamPiece && shownAt - handed >= kEarlyStreamPiece) {
        m_pFile->Hand(handed, shownAt, false);
        m_Out.SetHanded(shownAt);
    }
}

bool SwfWriter::StreamTo(const std::string& targetPath, platform::WriteStepProbe* probe) {
    DropFile();
    if (!Writable() || (m_bCompress && Version() >= 6)) return false;
    auto file = std::make_unique<StreamedFile>(m_Out);
    if (!file->Open(targetPath, probe)) return false;
    m_pFile = std::move(file);
    m_Out.SetReader(m_pFile.get());
    return true;
}

size_t SwfWriter::StopHanding() {
    if (!m_pFile) return 0;
    m_pFile->WaitIdle();
    const size_t handed = m_Out.Handed();
    m_Out.SetReader(nullptr);
    m_Out.SetHanded(0);
    return handed;
}

void SwfWriter::DropFile() {
    StopHanding();
    if (m_pFile) m_pFile->Discard();
    m_pFile.reset();
}

void SwfWriter::OpenTagHeader(TagCode code, bool longHeader) {
    if (!Writable()) return;
    auto c = static_cast<uint16_t>(code);
    if (c > 0x3FF) {
        Fail("Tag code " + std::to_string(c) + " cannot be written.");
        return;
    }
    NoteTopLevelTag(code);
    m_Out.FlushBits();
    Guarded([&] {
        const size_t at = m_Out.Size();
        m_Out.WriteU16(static_cast<uint32_t>(c) << 6);
        if (longHeader) m_Out.WriteU32(0);  // the length, filled in by EndTag
        m_OpenTags.push_back(OpenTag{at, c, longHeader});
    });
}

void SwfWriter::WriteShortTag(TagCode code, std::span<const uint8_t> body) {
    const auto c = static_cast<uint16_t>(code);
    if (!Writable() || c > 0x3FF || body.size() >= 63) {
        SwfWriterBase::WriteShortTag(code, body);
        return;
    }
    // The header and body in one go, without a place on the open-tag list (BeginTag's counts kept).
    NoteTopLevelTag(code);
    Guarded([&] {
        const size_t size = body.size();
        uint8_t* p = m_Out.Room(2 + size);
        const uint32_t header = static_cast<uint32_t>(c << 6) | static_cast<uint32_t>(size);
        p[0] = static_cast<uint8_t>(header);
        p[1] = static_cast<uint8_t>(header >> 8);
        CopyFewBytes(p + 2, body.data(), size);
        m_Out.Commit(p + 2 + size);
    });
}

void SwfWriter::WriteTinyTag(TagCode code, uint64_t body, size_t size) {
    const auto c = static_cast<uint16_t>(code);
    // The header and the body low byte first, in one store where the buffer has room for eight
    // bytes without growing (no call, so nothing to save); otherwise as a short tag. A frame shown
    // is noted after the store, with the size before it, so that its note is a call last of all
    // and the common path keeps its values in registers that need no saving.
    uint8_t* p = m_Out.Room(0);
    if (Writable() && c <= 0x3FF && size <= 6 && m_Out.RoomEnd() - p >= 8) [[likely]] {
        const size_t at = m_Out.Size();
        const uint64_t tag = (static_cast<uint64_t>(c) << 6 | size) | body << 16;
        const uint64_t bytes = std::endian::native == std::endian::little ? tag : __builtin_bswap64(tag);
        std::memcpy(p, &bytes, 8);
        m_Out.Commit(p + 2 + size);
        if (!m_OpenTags.empty()) return;
        m_bEndWritten = code == TagCode::End;
        if (code == TagCode::ShowFrame) [[unlikely]]
            NoteFrameShown(at);
        return;
    }
    SwfWriterBase::WriteTinyTag(code, body, size);
}

void SwfWriter::WriteTagWithId(TagCode code, uint16_t id, std::span<const uint8_t> rest) {
    const auto c = static_cast<uint16_t>(code);
    const size_t size = 2 + rest.size();
    if (!Writable() || c > 0x3FF || size > std::numeric_limits<uint32_t>::max()) {
        SwfWriterBase::WriteTagWithId(code, id, rest);
        return;
    }
    // The header, the id and the rest in one go, without a place on the open-tag list (BeginTag's
    // counts kept); the long header from 63 bytes on, as EndTag gives it.
    NoteTopLevelTag(code);
    m_Out.FlushBits();
    Guarded([&] {
        const bool longHeader = size >= 63;
        uint8_t* p = m_Out.Room((longHeader ? 6 : 2) + size);
        const uint32_t header = static_cast<uint32_t>(c << 6) | static_cast<uint32_t>(longHeader ? 0x3F : size);
        *p++ = static_cast<uint8_t>(header);
        *p++ = static_cast<uint8_t>(header >> 8);
        if (longHeader) {
            for (int i = 0; i < 4; ++i) *p++ = static_cast<uint8_t>(size >> (8 * i));
        }
        *p++ = static_cast<uint8_t>(id);
        *p++ = static_cast<uint8_t>(id >> 8);
        if (!rest.empty()) std::memcpy(p, rest.data(), rest.size());
        m_Out.Commit(p + rest.size());
    });
}

int SwfWriter::EndTag(bool forceLong) {
    if (!Writable()) return 0;
    if (m_OpenTags.empty()) {
        Fail("The SWF writer closed a tag that was not open.");
        return 0;
    }
    m_Out.FlushBits();
    OpenTag tag = m_OpenTags.back();
    m_OpenTags.pop_back();
    if (tag.longHeader) {
        const size_t body = m_Out.Size() - tag.headerPos - 6;
        if (body > std::numeric_limits<uint32_t>::max()) {
            Fail("A tag of the movie is too long for a SWF file.");
            return 0;
        }
        m_Out.PatchU16(tag.headerPos, static_cast<uint16_t>((tag.code << 6) | 0x3F));
        m_Out.PatchU32(tag.headerPos + 2, static_cast<uint32_t>(body));
        return 0;
    }
    size_t body = m_Out.Size() - tag.headerPos - 2;
    if (body < 63 && !forceLong) {
        m_Out.PatchU16(tag.headerPos, static_cast<uint16_t>((tag.code << 6) | body));
        return 0;
    }
    if (body > std::numeric_limits<uint32_t>::max()) {
        Fail("A tag of the movie is too long for a SWF file.");
        return 0;
    }
    Guarded([&] { m_Out.InsertZeros(tag.headerPos + 2, 4); });
    if (!Writable()) return 0;
    m_Out.PatchU16(tag.headerPos, static_cast<uint16_t>((tag.code << 6) | 0x3F));
    m_Out.PatchU32(tag.headerPos + 2, static_cast<uint32_t>(body));
    return 4;
}

bool SwfWriter::Close() {
    if (!m_bOpen) {
        Fail("The SWF writer has no open output.");
        return false;
    }
    if (!Failed() && !m_OpenTags.empty()) Fail("The SWF writer finished with a tag still open.");
    if (!Failed() && !m_bEndWritten) WriteEnd();
    if (!Failed() && m_nFrameCountPos) {
        if (m_nFramesWritten > 0xFFFF)
            Fail("The movie has more frames than a SWF file can hold (65535).");
        else
            m_Out.PatchU16(*m_nFrameCountPos, static_cast<uint16_t>(m_nFramesWritten));
    }
    if (!Failed() && m_Out.Size() > std::numeric_limits<uint32_t>::max())
        Fail("The movie is too large for a SWF file.");
    if (Failed()) {
        Abort();
        return false;
    }
    m_Out.PatchU32(4, static_cast<uint32_t>(m_Out.Size()));
    return true;
}

std::optional<std::vector<uint8_t>> SwfWriter::FinishToBytes() {
    DropFile();
    if (!Close()) return std::nullopt;
    std::optional<std::vector<uint8_t>> out;
    if (m_bCompress && Version() >= 6) {
        // Compressed straight from the buffer: the uncompressed movie is not copied.
        std::string error;
        out = CompressSwf(m_Out.Bytes(), error);
        if (!out) Fail(error);
    } else {
        out = m_Out.TakeBytes();
    }
    Abort();
    return out;
}

bool SwfWriter::Finish(const std::string& targetPath) {
    if (m_pFile && (m_pFile->Path() != targetPath || (m_bCompress && Version() >= 6))) DropFile();
    // The bytes of the file written as the movie was made; the head changes at Close.
    const size_t handed = StopHanding();
    if (!Close()) return false;
    // The length field holds the uncompressed length in both forms.
    const size_t length = m_Out.Size();
    std::string error;
    bool written = false;
    if (m_pFile) {
        const size_t headEnd = std::max<size_t>(8, m_nFrameCountPos ? *m_nFrameCountPos + 2 : 0);
        written = m_pFile->Finish(m_Out.Bytes(), handed, headEnd, error);
    } else if (m_bCompress && Version() >= 6) {
        const std::optional<std::vector<uint8_t>> compressed = CompressSwf(m_Out.Bytes(), error);
        written = compressed && WriteFileReplacing(targetPath, *compressed, error);
    } else {
        written = WriteFileReplacing(targetPath, m_Out.Bytes(), error);
    }
    Abort();
    if (!written) {
        Fail(error);
        return false;
    }
    if (length > kLargeFileSize) ShowMessage(kLargeFileMessage);
    return true;
}

void SwfWriter::Overflow() {
    Fail(kOutputBufferOverflowMessage);
    Abort();
}

void SwfWriter::Abort() {
    DropFile();
    m_Out.Clear();
    m_OpenTags.clear();
    m_bOpen = false;
}

std::optional<std::vector<uint8_t>> CompressSwf(std::span<const uint8_t> in, std::string& error) {
    if (in.size() < 8 || in[0] != 'F' || in[1] != 'W' || in[2] != 'S') {
        error = "Illegal Header - not a Shockwave Flash File";
        return std::nullopt;
    }
    uLong srcLen = static_cast<uLong>(in.size() - 8);
    uLongf room = compressBound(srcLen);
    std::vector<uint8_t> out(8 + room);
    int rc = compress2(out.data() + 8, &room, in.data() + 8, srcLen, 9);
    if (rc != Z_OK) {
        switch (rc) {
            case Z_MEM_ERROR:
                error = "not enough memory";
                break;
            case Z_BUF_ERROR:
                error = "there was not enough room in the output buffer";
                break;
            case Z_STREAM_ERROR:
                error = "the level parameter is invalid";
                break;
            default:
                error = "The SWF file could not be compressed.";
                break;
        }
        return std::nullopt;
    }
    out.resize(8 + room);
    out[0] = 'C';
    out[1] = 'W';
    out[2] = 'S';
    std::copy(in.begin() + 3, in.begin() + 8, out.begin() + 3);  // version and uncompressed length
    return out;
}

}  // namespace glim::swf
