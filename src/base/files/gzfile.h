#pragma once
// Gzip-compressed files over zlib. Readers accept plain (uncompressed) files
// too. No function throws; errors come back as false plus a message.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace glim::platform {

class WriteStepProbe;

// Writes bytes gzip-compressed (level 1-9, or -1 for zlib's default), replacing
// the target atomically.
bool WriteGzFile(const std::filesystem::path& path, std::string_view bytes, std::string& error, int level = -1);

// The CRC-32 of gzip and zlib's crc32 (start from 0), the same value whatever path computes it.
std::uint32_t Crc32(std::uint32_t crc, const unsigned char* bytes, size_t size);

// Compresses / inflates in memory (gzip format; Gunzip also takes plain bytes
// and hands them back unchanged).
bool GzipBytes(std::string_view bytes, std::string& out, std::string& error, int level = -1);
bool GunzipBytes(std::string_view bytes, std::string& out, std::string& error, size_t maxBytes = size_t(1) << 30);

// Reads a file piece by piece, unpacking it when it is gzip-compressed, with the rules of
// GunzipBytes: members in a row form one text, anything after the last member that is no member
// is ignored, and a text that would unpack beyond maxBytes is refused. Plain files come as they
// are. The whole text is never held: each piece reuses the same buffer.
class GzReadStream {
public:
    enum class Failure { None, Read, Data, TooLarge, Memory };

    GzReadStream();
    ~GzReadStream();
    GzReadStream(const GzReadStream&) = delete;
    GzReadStream& operator=(const GzReadStream&) = delete;

    // Opens the file and reads its first bytes; false (the cause in ec) when it cannot be read. The
    // unpacker lacking memory to start gives Failure::Memory and ec set to not_enough_memory.
    bool Open(const std::filesystem::path& path, std::error_code& ec, size_t maxBytes = size_t(1) << 30);
    // The first bytes of the file as they are on disk (up to 16; fewer for a shorter file).
    std::string_view FileStart() const;
    // Whether the file starts with the gzip magic.
    bool IsCompressed() const { return m_bCompressed; }
    // The file's size on disk as Open found it (0 where it could not be told).
    std::uint64_t FileSize() const { return m_fileSize; }
    // After Open, a compressed text is unpacked ahead of its reading on a thread of its own, so
    // that the reading of one piece and the unpacking of the next overlap (the first piece is
    // unpacked at once). The pieces come as they would come otherwise, only smaller (a third),
    // with the same end and failure after them; where no thread can be had, they are unpacked as
    // they are read. False, and nothing changes, for a plain file or a stream already ended; false
    // with Failure::Memory where the system has no memory for the pieces.
    bool UnpackAhead();
    // The next piece of the text, valid until the next call; false at the end of the text or on a
    // failure (see GetFailure).
    bool Next(std::string_view& piece);
    // The size of the pieces NextInto unpacks into memory of the caller's: the pieces of a
    // compressed text not unpacked ahead; 0 for others (a plain file, a text unpacked ahead or
    // ended), which NextInto hands as Next does.
    size_t UnpackIntoSize() const;
    // As Next, with the piece unpacked into `out` (`size` bytes) where UnpackIntoSize is not 0.
    bool NextInto(char* out, size_t size, std::string_view& piece);
    // Whether the last piece is known to hold no byte above 0x7F: a piece unpacked ahead is looked
    // at on the unpacking thread. False where it is not known.
    bool PieceIsAscii() const { return m_bPieceAscii; }
    // Why the text ended early: the file could not be read on, its compressed data is damaged or
    // ends early (Data), it unpacks beyond the limit (TooLarge), or the system had no memory to read or
    // unpack it (Memory).
    Failure GetFailure() const { return m_failure; }
    const std::string& Error() const { return m_error; }

private:
    struct Impl;
    bool Fail(Failure failure, std::string message);
    // A read that failed: for want of memory, or for any other cause the system gave.
    bool FailRead(const std::error_code& ec);
    bool NextAhead(std::string_view& piece);
    // Makes the output buffer where it is not made yet: false, with Failure::Memory, where the
    // system has no memory for it.
    bool MakeOutput();
    // The end of the text after the last piece: false, with the failure (if any) kept.
    bool Ended(Failure failure, const char* message, const std::error_code& readError);
    Impl* m_impl;
    std::uint64_t m_fileSize = 0;
    bool m_bCompressed = false;
    bool m_bPieceAscii = false;
    Failure m_failure = Failure::None;
    std::string m_error;
};

// Streaming gzip writer; the target is replaced atomically at Close (the safe
// write of AtomicFileWriter, whose steps `probe` is asked before).
class GzWriter {
public:
    GzWriter();
    ~GzWriter();  // without a successful Close, the target is left untouched
    GzWriter(const GzWriter&) = delete;
    GzWriter& operator=(const GzWriter&) = delete;

    bool Open(const std::filesystem::path& path, std::string& error, int level = -1, WriteStepProbe* probe = nullptr);
    bool Write(std::string_view bytes);
    bool Close(std::string& error);
    const std::string& Error() const { return m_error; }
    // The system's cause of the first failure (not_enough_memory when the
    // compression itself failed); empty while none.
    const std::error_code& ErrorCode() const { return m_ec; }

private:
    struct Impl;
    Impl* m_impl;
    std::string m_error;
    std::error_code m_ec;
};

}  // namespace glim::platform
