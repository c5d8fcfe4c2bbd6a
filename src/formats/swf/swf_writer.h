#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/swf/bit_writer.h"
#include "formats/swf/tag_codes.h"
#include "formats/swf/types.h"
#include "formats/swf/units.h"

namespace glim::platform {
class WriteStepProbe;
}  // namespace glim::platform

namespace glim::swf {

class StreamedFile;

// Receives the writer's messages (failures and warnings) for the user instead
// of the host seam, which shows them when no sink is set.
using MessageSink = std::function<void(const std::string&)>;

// Largest character id a SWF file can carry (UI16).
inline constexpr int kMaxCharacterId = 65535;

// Message shown when a movie needs more character ids than a SWF file can number.
inline constexpr const char* kTooManyCharactersMessage =
    "The movie has too many objects for one SWF file: character ids would pass 65535.";
// Shown after a successful export of a large file.
inline constexpr const char* kLargeFileMessage =
    "The swf file size is greater than 5 MB. This may cause the Flash player to crash or people's computers to "
    "hang. See Help topic entitled Swf Too Big.";
inline constexpr size_t kLargeFileSize = 5000000;
// Shown once when a write would carry the output past what its buffer may hold.
inline constexpr const char* kOutputBufferOverflowMessage =
    "Exceeded size of SWF 2 MB output buffer.\r\n\r\nMost likely cause is a very large wav file or a very large "
    "image with a high jpeg quality setting.\r\n\r\nSee Help Index topic entitled Exceeded Swf Buffer Size for more "
    "information.";
// What the output buffer may hold: the whole uncompressed file, whose length the header counts in
// 32 bits. The buffer grows as the movie needs, so this is the only size that refuses a write.
inline constexpr size_t kMaxSwfFileLength = 0xFFFFFFFF;

// Running byte totals that the SWF statistics command shows.
struct WriterStatistics {
    size_t soundBytes = 0;
    size_t bitmapBytes = 0;
    size_t actionBytes = 0;
};

// The output interface through which every SWF tag is written. The base writes
// nothing (it is the do-nothing writer's behaviour); SwfWriter writes a file.
// Record writers and simple tags are non-virtual and write through the virtual
// primitives, so on a do-nothing writer they write nothing either.
class SwfWriterBase {
public:
    virtual ~SwfWriterBase() = default;

    // Starts a new file at a SWF version; resets every per-export state.
    virtual bool Open(int version);
    // True for the do-nothing writer (the collecting pass of scripts).
    virtual bool IsNull() const { return true; }

    int Version() const { return m_nSwfVersion; }

    // --- Failure -------------------------------------------------------
    // The first failure of an export is kept and shown once; later writes are
    // dropped and Finish reports failure.
    bool Failed() const { return m_bFailed; }
    const std::string& FailureMessage() const { return m_strFailure; }
    void Fail(const std::string& message);
    void SetMessageSink(MessageSink sink) { m_Sink = std::move(sink); }
    // Shows a message that is not a failure (warnings).
    void ShowMessage(const std::string& message);
    // A write the buffer could not hold (OutputBufferFull, also from a record writer filling the
    // buffer through DirectBits): the overflow message once and the export failed; SwfWriter also
    // drops its output.
    virtual void Overflow() { Fail(kOutputBufferOverflowMessage); }

    // --- Primitives ----------------------------------------------------
    // Low nBits bits of value, most significant first (0..32 bits).
    virtual void WriteBits(int64_t /*value*/, int /*nBits*/) {}
    // Closes a partly used byte; byte writers do it themselves.
    virtual void FlushBits() {}
    virtual void WriteU8(uint32_t /*v*/) {}
    virtual void WriteU16(uint32_t /*v*/) {}
    void WriteS16(int32_t v) { WriteU16(static_cast<uint16_t>(v)); }
    virtual void WriteU32(uint32_t /*v*/) {}
    virtual void WriteBytes(std::span<const uint8_t> /*bytes*/) {}
    // A STRING in this version's encoding (EncodeSwfString), then a 0 byte if terminate.
    virtual void WriteString(std::string_view /*utf8*/, bool /*terminate*/) {}
    // Bytes WriteString writes for text, terminator excluded.
    size_t StringLength(std::string_view utf8) const;

    // The buffer the writes go to, for record writers that put many fields in a row; null for
    // the do-nothing writer and once the export failed (every write is dropped then).
    virtual BitWriter* DirectBits() { return nullptr; }

    // Byte position of the next write from the start of the file; 0 for the do-nothing writer.
    virtual size_t Position() const { return 0; }
    // Overwrite bytes already written (pos from Position()).
    virtual void PatchU16(size_t /*pos*/, uint16_t /*v*/) {}
    virtual void PatchU32(size_t /*pos*/, uint32_t /*v*/) {}
    // Remembers the position for PatchLength.
    void MarkPosition() { m_nMark = Position(); }
    // Writes, as UI16 at the mark, the bytes written since the mark (or 0).
    void PatchLength(bool zero = false);

    // --- Tags ----------------------------------------------------------
    // Opens a tag (a short header that EndTag completes). Tags nest, so an
    // ordinary tag can be open inside an open DefineSprite.
    virtual void BeginTag(TagCode /*code*/) {}
    void BeginTag(int code) { BeginTag(static_cast<TagCode>(code)); }
    // BeginTag for a body certain to take 63 bytes or more: the long header goes in at once, so
    // that EndTag moves nothing (the same bytes as BeginTag would give).
    virtual void BeginLongTag(TagCode code) { BeginTag(code); }
    // Closes the innermost open tag: short header for bodies under 63 bytes
    // unless forceLong. Returns the bytes the long form added (0 or 4).
    virtual int EndTag(bool /*forceLong*/ = false) { return 0; }
    // A whole tag of a body under 63 bytes: the bytes BeginTag, WriteBytes(body) and EndTag write.
    virtual void WriteShortTag(TagCode code, std::span<const uint8_t> body) {
        BeginTag(code);
        WriteBytes(body);
        EndTag();
    }
    // A whole tag of a body of at most six bytes, given low byte first in `body` (the bytes above
    // them zero): the bytes WriteShortTag writes for them (a movie moves a morph on by its ratio in
    // every in-between frame).
    virtual void WriteTinyTag(TagCode code, uint64_t body, size_t size);
    // A whole tag whose body is a character id and `rest`: the bytes BeginTag, WriteU16(id),
    // WriteBytes(rest) and EndTag write (a tag kept as written and written again under a new id).
    virtual void WriteTagWithId(TagCode code, uint16_t id, std::span<const uint8_t> rest) {
        BeginTag(code);
        WriteU16(id);
        WriteBytes(rest);
        EndTag();
    }
    void BeginSpriteTag() { BeginTag(TagCode::DefineSprite); }
    void EndSpriteTag() { EndTag(false); }
    // Number of tags open.
    virtual size_t OpenTagCount() const { return 0; }
    // ShowFrame tags written outside any sprite: the frame count of the file.
    int FramesWritten() const { return m_nFramesWritten; }

    // --- Character ids -------------------------------------------------
    // The next id of the export's one counter (incremented first). Past 65535
    // the export fails with a message and 0 is returned.
    uint16_t NextCharacterId();
    // The counter itself; the two passes of a nested movie restore it so that
    // the second pass draws the same ids.
    int CharacterIdCounter() const { return m_nCharacterIdCounter; }
    void SetCharacterIdCounter(int value) { m_nCharacterIdCounter = value; }

    // --- Records -------------------------------------------------------
    void WriteRect(const Rect& r);
    void WriteRect24(const Rect& r);
    void WriteRgb(Rgba c);
    void WriteRgba(Rgba c);
    void WriteMatrix(const Matrix& m);
    void WriteColorTransform(const ColorTransform& cx);

    // --- Header and simple tags ----------------------------------------
    // Frame size (pixels to twips), frame rate and the frame-count placeholder,
    // which the writer fills with the frames actually written.
    void WriteHeader(int widthPixels, int heightPixels, Fixed8 frameRate);
    // The three header fields one by one, as WriteHeader writes them.
    void WriteFrameSize(int widthPixels, int heightPixels);
    void WriteFixed8(Fixed8 value) { WriteU16(value.raw); }
    void WriteCountPlaceholder();
    void WriteEnd();
    void WriteShowFrame();
    void WriteProtect();
    void WriteSetBackgroundColor(Rgba color);
    void WriteFrameLabel(std::string_view label);
    void WriteTemplateMarker();
    // DefineSprite of one empty frame.
    void WriteEmptySprite(uint16_t id);

    // --- Export state kept in the writer ----------------------------------
    WriterStatistics& Statistics() { return m_Statistics; }
    bool DirectActions() const { return m_bDirectActions; }
    void SetDirectActions(bool on) { m_bDirectActions = on; }
    uint32_t ClipEventFlags() const { return m_nClipEventFlags; }
    void AddClipEventFlags(uint32_t flags) { m_nClipEventFlags |= flags; }
    void ClearClipEventFlags() { m_nClipEventFlags = 0; }

protected:
    void ResetState(int version);
    // Position of the frame-count field of the header, when written.
    std::optional<size_t> m_nFrameCountPos;
    int m_nFramesWritten = 0;
    bool m_bEndWritten = false;

private:
    // A record encoded beforehand (EncodeRect, EncodeMatrix): its bits, into the buffer at once
    // where the writer has one on a byte boundary, field by field otherwise.
    void WriteEncoded(const uint8_t* bytes, int bits);

    int m_nSwfVersion = 0;
    bool m_bFailed = false;
    std::string m_strFailure;
    MessageSink m_Sink;
    size_t m_nMark = 0;
    int m_nCharacterIdCounter = 0;
    WriterStatistics m_Statistics;
    bool m_bDirectActions = false;
    uint32_t m_nClipEventFlags = 0;
};

// The writer of the collecting pass of scripts: accepts everything, writes nothing.
class NullSwfWriter : public SwfWriterBase {};

// The most bytes a RECT and a MATRIX record take (every field present at its widest).
inline constexpr size_t kMaxRectBytes = 17;
inline constexpr size_t kMaxMatrixBytes = 26;
// (A short record is stored eight bytes at once: the room is at least that.)
static_assert(kMaxRectBytes >= 8 && kMaxMatrixBytes >= 8);
// A RECT or MATRIX record's bits, most significant first, into `out` (room for kMaxRectBytes or
// kMaxMatrixBytes; the last byte's unused bits zero): how many bits it takes, or 0 when a field
// is too wide for it.
int EncodeRect(const Rect& r, uint8_t* out);
int EncodeMatrix(const Matrix& m, uint8_t* out);

// Builds a SWF file in memory (the buffer grows as needed) and writes it at
// Finish, compressed or not. A failed export leaves no file behind.
class SwfWriter : public SwfWriterBase {
public:
    SwfWriter();
    ~SwfWriter() override;
    SwfWriter(const SwfWriter&) = delete;
    SwfWriter& operator=(const SwfWriter&) = delete;

    bool Open(int version) override;
    bool IsNull() const override { return false; }

    // zlib compression (CWS) at Finish; only versions 6 and later are compressed.
    void SetCompress(bool compress) { m_bCompress = compress; }
    bool Compress() const { return m_bCompress; }

    void WriteBits(int64_t value, int nBits) override;
    void FlushBits() override;
    void WriteU8(uint32_t v) override;
    void WriteU16(uint32_t v) override;
    void WriteU32(uint32_t v) override;
    void WriteBytes(std::span<const uint8_t> bytes) override;
    void WriteString(std::string_view utf8, bool terminate) override;
    BitWriter* DirectBits() override { return Writable() ? &m_Out : nullptr; }
    size_t Position() const override { return m_Out.Size(); }
    void PatchU16(size_t pos, uint16_t v) override;
    void PatchU32(size_t pos, uint32_t v) override;
    void BeginTag(TagCode code) override;
    using SwfWriterBase::BeginTag;
    void BeginLongTag(TagCode code) override;
    int EndTag(bool forceLong = false) override;
    void WriteShortTag(TagCode code, std::span<const uint8_t> body) override;
    void WriteTinyTag(TagCode code, uint64_t body, size_t size) override;
    void WriteTagWithId(TagCode code, uint16_t id, std::span<const uint8_t> rest) override;
    size_t OpenTagCount() const override { return m_OpenTags.size(); }

    // Ends the file (End tag when missing, frame count, file length,
    // compression) and returns its bytes; nullopt when the export failed.
    // The writer is closed afterwards.
    std::optional<std::vector<uint8_t>> FinishToBytes();
    // FinishToBytes, then writes the file beside target and renames it over
    // target. On failure a message is shown, no file is left and false returned.
    bool Finish(const std::string& targetPath);
    // For an uncompressed movie that Finish writes to targetPath, asked for once the writer is open:
    // the new file beside the target is made now, and the movie goes to it as it is made (at
    // frames shown outside every tag), so that the device writes while the movie goes on and
    // Finish waits for the last piece only. Its first kStreamPiece bytes go in pieces of
    // kEarlyStreamPiece or more, written here and sent to the device unflushed (a flush would
    // commit the new file while a small movie is made, and Finish would wait for that commit
    // before its own); the rest in pieces of kLaterStreamPiece or more, written and flushed on the
    // file's thread: a small piece keeps the last flush short. The buffer
    // keeps every byte; a change to bytes already handed hands them again. False, and Finish
    // writes as it would without, when the file cannot be made here, the movie is compressed, or
    // the writer is not open. Finish to another path, FinishToBytes and Abort drop the file.
    bool StreamTo(const std::string& targetPath, platform::WriteStepProbe* probe = nullptr);
    static constexpr size_t kStreamPiece = size_t{1} << 20;
    static constexpr size_t kLaterStreamPiece = size_t{256} << 10;
    static constexpr size_t kEarlyStreamPiece = size_t{128} << 10;
    // Drops the output; the writer stays closed until the next Open.
    void Abort();
    void Overflow() override;
    // The most bytes the buffer may hold, header included (kMaxSwfFileLength unless set lower);
    // kept across exports.
    void SetBufferLimit(size_t bytes) { m_Out.SetLimit(std::min(bytes, kMaxSwfFileLength)); }
    // Room for `bytes` of output in all (never past the limit), asked for once the writer is open:
    // a movie that fits is not copied as its buffer grows. Only a hint.
    void ReserveRoom(size_t bytes) {
        if (Writable()) Guarded([&] { m_Out.Reserve(bytes); });
    }
    size_t BufferLimit() const { return m_Out.Limit(); }
    bool IsOpen() const { return m_bOpen; }

    // The bytes written so far (uncompressed, header length not yet patched).
    std::span<const uint8_t> Buffer() const { return m_Out.Bytes(); }

private:
    bool Writable() const { return m_bOpen && !Failed(); }
    // BeginTag and BeginLongTag: the header with its length to come, the tag on the open list.
    void OpenTagHeader(TagCode code, bool longHeader);
    // A tag begun outside every open tag: the frames counted and whether the movie's end is written.
    void NoteTopLevelTag(TagCode code);
    // Runs a write into the buffer; a write it cannot hold becomes the overflow.
    template <class Write>
    void Guarded(Write&& write) {
        try {
            write();
        } catch (const OutputBufferFull&) {
            Overflow();
        }
    }
    // Ends the file in the buffer (End tag, frame count, file length); false, the writer closed,
    // when the export failed.
    bool Close();
    // A frame shown outside every tag, whose tag starts at `shownAt`: counted, and the bytes made
    // before it since the last piece go to the file when a piece is due.
    [[gnu::noinline]] void NoteFrameShown(size_t shownAt);
    // Stops the file's writing (its thread done with the buffer) and answers the bytes handed.
    size_t StopHanding();
    void DropFile();

    struct OpenTag {
        size_t headerPos;
        uint16_t code;
        bool longHeader = false;  // begun with its length field in place
    };
    BitWriter m_Out = LimitedBuffer();
    static BitWriter LimitedBuffer() {
        BitWriter out;
        out.SetLimit(kMaxSwfFileLength);
        return out;
    }
    std::vector<OpenTag> m_OpenTags;
    std::unique_ptr<StreamedFile> m_pFile;  // the file written as the movie is made, when it is
    bool m_bOpen = false;
    bool m_bCompress = true;
};

// The file bytes of an uncompressed SWF turned into its zlib-compressed (CWS)
// form. nullopt with a message when zlib fails.
std::optional<std::vector<uint8_t>> CompressSwf(std::span<const uint8_t> in, std::string& error);

}  // namespace glim::swf
