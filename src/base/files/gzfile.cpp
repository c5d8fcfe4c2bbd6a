#include "base/files/gzfile.h"

#include <algorithm>
#include <cstdint>

#include "base/files/folders.h"
#include "base/memory/byte_buffer.h"
#include "base/memory/large_pages.h"
#include "base/text/codepage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

namespace glim::platform {

namespace {

bool IsGzip(std::string_view bytes) {
    return bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0x1F &&
           static_cast<unsigned char>(bytes[1]) == 0x8B;
}

int CheckedLevel(int level) { return (level >= 0 && level <= 9) ? level : Z_DEFAULT_COMPRESSION; }

std::string ZMessage(const z_stream& zs, const char* fallback) { return zs.msg ? zs.msg : fallback; }

// ---- the check of each gzip member ----------------------------------------------------------
// zlib checks a member's CRC-32 a byte at a time; that was a tenth of an open. Where the member's
// header carries no check of its own (which zlib would only test with the data's), the readers
// turn zlib's check off and test the CRC-32 and the length here, the CRC folded with carry-less
// multiplication where the processor has it, with zlib's messages for a mismatch.

#if defined(__x86_64__)
__attribute__((target("pclmul,sse2"))) inline __m128i Fold(__m128i x, __m128i k, __m128i next) {
    return _mm_xor_si128(_mm_xor_si128(_mm_clmulepi64_si128(x, k, 0x00), _mm_clmulepi64_si128(x, k, 0x11)), next);
}

__attribute__((target("pclmul,sse2"))) inline __m128i Load(const unsigned char* at) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
}

// The CRC-32 register (not inverted at either end) over n bytes, n a multiple of 16 and at least
// 64: four lanes of 128 bits folded forward, then folded into one and reduced.
__attribute__((target("pclmul,sse2"))) std::uint32_t FoldCrc32(std::uint32_t crc, const unsigned char* p, size_t n) {
    const __m128i k1k2 = _mm_set_epi64x(0x01c6e41596, 0x0154442bd4);
    const __m128i k3k4 = _mm_set_epi64x(0x00ccaa009e, 0x01751997d0);
    const __m128i k5 = _mm_set_epi64x(0, 0x0163cd6124);
    const __m128i poly = _mm_set_epi64x(0x01f7011641, 0x01db710641);
    __m128i x1 = _mm_xor_si128(Load(p), _mm_cvtsi32_si128(static_cast<int>(crc)));
    __m128i x2 = Load(p + 16), x3 = Load(p + 32), x4 = Load(p + 48);
    p += 64;
    n -= 64;
    for (; n >= 64; p += 64, n -= 64) {
        x1 = Fold(x1, k1k2, Load(p));
        x2 = Fold(x2, k1k2, Load(p + 16));
        x3 = Fold(x3, k1k2, Load(p + 32));
        x4 = Fold(x4, k1k2, Load(p + 48));
    }
    x1 = Fold(x1, k3k4, x2);
    x1 = Fold(x1, k3k4, x3);
    x1 = Fold(x1, k3k4, x4);
    for (; n >= 16; p += 16, n -= 16) x1 = Fold(x1, k3k4, Load(p));
    // 128 bits to 64, then to 32 (Barrett reduction).
    const __m128i low32 = _mm_setr_epi32(~0, 0, ~0, 0);
    x1 = _mm_xor_si128(_mm_srli_si128(x1, 8), _mm_clmulepi64_si128(x1, k3k4, 0x10));
    x1 = _mm_xor_si128(_mm_clmulepi64_si128(_mm_and_si128(x1, low32), k5, 0x00), _mm_srli_si128(x1, 4));
    __m128i x2r = _mm_clmulepi64_si128(_mm_and_si128(x1, low32), poly, 0x10);
    x2r = _mm_clmulepi64_si128(_mm_and_si128(x2r, low32), poly, 0x00);
    x1 = _mm_xor_si128(x1, x2r);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(x1, 4)));
}

bool CanFoldCrc32() {
    static const bool can = [] {
        __builtin_cpu_init();  // for a first call from another file's static initialisation
        return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    }();
    return can;
}
#endif

}  // namespace

std::uint32_t Crc32(std::uint32_t crc, const unsigned char* p, size_t n) {
#if defined(__x86_64__)
    if (n >= 64 && CanFoldCrc32()) {
        const size_t folded = n & ~size_t(15);
        crc = ~FoldCrc32(~crc, p, folded);
        p += folded;
        n -= folded;
    }
#endif
    for (; n > 0;) {
        const uInt chunk = n > (1u << 30) ? (1u << 30) : static_cast<uInt>(n);
        crc = static_cast<std::uint32_t>(crc32(crc, p, chunk));
        p += chunk;
        n -= chunk;
    }
    return crc;
}

// One member's check: the data's CRC-32 and length against its trailer, which the last eight
// bytes the unpacker took in hold once the member ends.
struct GzMemberCheck {
    bool ours = false;
    std::uint32_t crc = 0;
    std::uint32_t length = 0;
    unsigned char tail[8] = {};

    // A member starts with `header` (at least its first four bytes where known).
    void Start(z_stream& zs, std::string_view header) {
        constexpr unsigned char kHeaderCrc = 0x02;
        ours = header.size() >= 4 && (static_cast<unsigned char>(header[3]) & kHeaderCrc) == 0;
        inflateValidate(&zs, ours ? 0 : 1);
        crc = 0;
        length = 0;
    }
    void Consumed(const unsigned char* p, size_t n) {
        if (n == 0) return;
        if (n >= sizeof tail) {
            std::memcpy(tail, p + n - sizeof tail, sizeof tail);
            return;
        }
        std::memmove(tail, tail + n, sizeof tail - n);
        std::memcpy(tail + sizeof tail - n, p, n);
    }
    void Produced(const void* p, size_t n) {
        if (!ours) return;
        crc = Crc32(crc, static_cast<const unsigned char*>(p), n);
        length += static_cast<std::uint32_t>(n);
    }
    // At the member's end: null when it is sound, else zlib's message for the mismatch.
    const char* Mismatch() const {
        if (!ours) return nullptr;
        const auto word = [this](int at) {
            return static_cast<std::uint32_t>(tail[at]) | (static_cast<std::uint32_t>(tail[at + 1]) << 8) |
                   (static_cast<std::uint32_t>(tail[at + 2]) << 16) | (static_cast<std::uint32_t>(tail[at + 3]) << 24);
        };
        if (word(0) != crc) return "incorrect data check";
        if (word(4) != length) return "incorrect length check";
        return nullptr;
    }
};

bool GzipBytes(std::string_view bytes, std::string& out, std::string& error, int level) {
    z_stream zs{};
    if (deflateInit2(&zs, CheckedLevel(level), Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        error = "cannot start compression";
        return false;
    }
    std::string result;
    result.resize(deflateBound(&zs, static_cast<uLong>(bytes.size())) + 64);
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(result.data());
    zs.avail_out = static_cast<uInt>(result.size());
    // deflateBound covers the whole input in one call for inputs below 4 GB.
    int rc = deflate(&zs, Z_FINISH);
    if (rc != Z_STREAM_END) {
        error = ZMessage(zs, "compression failed");
        deflateEnd(&zs);
        return false;
    }
    result.resize(zs.total_out);
    deflateEnd(&zs);
    out = std::move(result);
    return true;
}

bool GunzipBytes(std::string_view bytes, std::string& out, std::string& error, size_t maxBytes) {
    if (!IsGzip(bytes)) {
        if (bytes.size() > maxBytes) {
            error = "file too large";
            return false;
        }
        out.assign(bytes);
        return true;
    }
    std::string result;
    // The trailer's size field gives the unpacked size of a single-member file: reserving it saves
    // regrowing and copying a large text. It is only a hint, held to what the input could inflate to
    // (deflate expands at most about 1032 times) and to the caller's limit.
    if (bytes.size() >= 18) {
        const auto* t = reinterpret_cast<const unsigned char*>(bytes.data() + bytes.size() - 4);
        const size_t hint = static_cast<size_t>(t[0]) | (static_cast<size_t>(t[1]) << 8) |
                            (static_cast<size_t>(t[2]) << 16) | (static_cast<size_t>(t[3]) << 24);
        const size_t plausible = bytes.size() > SIZE_MAX / 1032 ? SIZE_MAX : bytes.size() * 1032;
        result.reserve(std::min({hint, plausible, maxBytes}));
        AdviseLargePages(result.data(), result.capacity());
    }
    z_stream zs{};
    if (inflateInit2(&zs, 15 + 16) != Z_OK) {
        error = "cannot start decompression";
        return false;
    }
    GzMemberCheck check;
    check.Start(zs, bytes);
    const Bytef* next = reinterpret_cast<const Bytef*>(bytes.data());
    size_t left = bytes.size();
    char buffer[65536];
    for (;;) {
        // avail_in is 32-bit: feed very large inputs in pieces.
        if (zs.avail_in == 0 && left > 0) {
            uInt chunk = left > (1u << 30) ? (1u << 30) : static_cast<uInt>(left);
            zs.next_in = const_cast<Bytef*>(next);
            zs.avail_in = chunk;
            next += chunk;
            left -= chunk;
        }
        zs.next_out = reinterpret_cast<Bytef*>(buffer);
        zs.avail_out = sizeof buffer;
        const Bytef* taken = zs.next_in;
        int rc = inflate(&zs, Z_NO_FLUSH);
        check.Consumed(taken, static_cast<size_t>(zs.next_in - taken));
        size_t produced = sizeof buffer - zs.avail_out;
        if (result.size() + produced > maxBytes) {
            error = "file too large";
            inflateEnd(&zs);
            return false;
        }
        check.Produced(buffer, produced);
        if (rc == Z_STREAM_END) {
            if (const char* mismatch = check.Mismatch()) {
                error = mismatch;
                inflateEnd(&zs);
                return false;
            }
        }
        result.append(buffer, produced);
        if (rc == Z_STREAM_END) {
            // Several gzip members in a row form one file; anything else after the
            // end is ignored.
            std::string_view rest(reinterpret_cast<const char*>(zs.next_in), zs.avail_in);
            if (rest.empty() && left > 0) rest = std::string_view(reinterpret_cast<const char*>(next), left);
            if (!IsGzip(rest)) break;
            inflateReset(&zs);
            check.Start(zs, rest);
            continue;
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && left == 0) {
            error = "compressed data ends early";
            inflateEnd(&zs);
            return false;
        }
        if (rc != Z_OK && rc != Z_BUF_ERROR) {
            error = ZMessage(zs, "damaged compressed data");
            inflateEnd(&zs);
            return false;
        }
    }
    inflateEnd(&zs);
    out = std::move(result);
    return true;
}

bool WriteGzFile(const std::filesystem::path& path, std::string_view bytes, std::string& error, int level) {
    std::string packed;
    if (!GzipBytes(bytes, packed, error, level)) return false;
    std::error_code ec;
    if (!ReplaceFileAtomically(path, packed, ec)) {
        error = ec.message();
        return false;
    }
    return true;
}

namespace {

// The unpacker's state and window come from the program's allocator, as the rest of an open's
// memory does: where it has none left, inflate answers Z_MEM_ERROR and the text ends as one the
// system had no memory to unpack.
voidpf UnpackerAllocate(voidpf, uInt items, uInt size) {
    return ::operator new(static_cast<size_t>(items) * size, std::nothrow);
}
void UnpackerFree(voidpf, voidpf p) { ::operator delete(p); }

}  // namespace

struct GzReadStream::Impl {
    // The buffers follow the file's size between these bounds: a small document does not pay for
    // buffers made for a large one. The largest stay below the C library's mapping threshold, so
    // they are taken from the heap and its pages used again, and the text a piece holds stays in
    // the processor's caches while the reader takes it in. The output is thrice the unpacker's
    // window: each call copies its last window's worth into the window, a third of it, not all.
    static constexpr size_t kSmallest = size_t(4) << 10;
    static constexpr size_t kInput = size_t(32) << 10;
    static constexpr size_t kOutput = size_t(96) << 10;

    // How one step of the unpacking ended, told without making a string: the step may run on the
    // thread that unpacks ahead, which must not throw.
    struct Step {
        Failure failure = Failure::None;
        const char* message = nullptr;
        std::error_code readError;  // of Failure::Read or Failure::Memory from the file
    };

    // The unpacking ahead of the reader: the output buffer in thirds, a ring of slots the thread
    // fills in turn. The reader holds at most one of them (its last piece); the thread waits while
    // none is free.
    struct Ahead {
        static constexpr int kSlots = 3;
        std::mutex mutex;
        std::condition_variable changed;
        size_t sizes[kSlots] = {};
        bool ascii[kSlots] = {};  // the slot holds no byte above 0x7F
        size_t slotSize = 0;
        int next = 0;           // the slot the reader takes next
        int ready = 0;          // slots filled from `next` on, not yet taken
        bool held = false;      // the reader holds the slot before `next`
        bool ended = false;     // nothing follows the slots filled: the text ended, with `end`
        bool stopping = false;  // the reader is done: the thread ends
        Step end;
        std::thread thread;  // none where none could be had: the reader fills the slots itself
    };

    int fd = -1;
    bool eof = false;
    bool done = false;
    bool inflating = false;
    size_t maxBytes = 0;
    size_t total = 0;
    z_stream zs{};
    size_t inputSize = 0;
    size_t outputSize = 0;
    app::ByteBuffer input;
    app::ByteBuffer output;
    size_t headSize = 0;
    unsigned char head[16] = {};
    GzMemberCheck check;
    // Part of the state, not made on its own: a stream that unpacks ahead needs no memory more.
    Ahead ahead;
    bool unpackingAhead = false;

    ~Impl() {
        StopAhead();
        if (inflating) inflateEnd(&zs);
        if (fd >= 0) ::close(fd);
    }

    void StopAhead() {
        if (!ahead.thread.joinable()) return;
        {
            std::lock_guard<std::mutex> lock(ahead.mutex);
            ahead.stopping = true;
        }
        ahead.changed.notify_all();
        ahead.thread.join();
    }

    // Keeps the unread input at the front and reads more behind it; false on a read error.
    bool Refill(std::error_code& ec) {
        size_t kept = zs.avail_in;
        if (kept > 0 && zs.next_in != input.GetData()) std::memmove(input.GetData(), zs.next_in, kept);
        zs.next_in = input.GetData();
        while (!eof && kept < inputSize) {
            const ssize_t n = ::read(fd, input.GetData() + kept, inputSize - kept);
            if (n < 0) {
                if (errno == EINTR) continue;
                ec = std::error_code(errno, std::generic_category());
                zs.avail_in = static_cast<uInt>(kept);
                return false;
            }
            if (n == 0) {
                eof = true;
                break;
            }
            kept += static_cast<size_t>(n);
            break;  // a piece at a time: the caller asks again when it needs more
        }
        zs.avail_in = static_cast<uInt>(kept);
        return true;
    }

    Step Failed(Failure failure, const char* message) {
        done = true;
        Step step;
        step.failure = failure;
        step.message = message;
        return step;
    }
    Step FailedRead(const std::error_code& ec) {
        Step step = Failed(ec == std::errc::not_enough_memory ? Failure::Memory : Failure::Read, nullptr);
        step.readError = ec;
        return step;
    }

    // The next piece of a compressed text, unpacked into `out`; an empty piece at the end of the
    // text or on a failure (the step's).
    Step Unpack(unsigned char* out, size_t outSize, std::string_view& piece) {
        piece = {};
        if (done) return {};
        std::error_code ec;
        for (;;) {
            if (zs.avail_in == 0 && !eof && !Refill(ec)) return FailedRead(ec);
            zs.next_out = out;
            zs.avail_out = static_cast<uInt>(outSize);
            const Bytef* taken = zs.next_in;
            const int rc = inflate(&zs, Z_NO_FLUSH);
            check.Consumed(taken, static_cast<size_t>(zs.next_in - taken));
            const size_t produced = outSize - zs.avail_out;
            if (total + produced > maxBytes) return Failed(Failure::TooLarge, "file too large");
            total += produced;
            check.Produced(out, produced);
            if (rc == Z_STREAM_END) {
                if (const char* mismatch = check.Mismatch()) return Failed(Failure::Data, mismatch);
                // Several gzip members in a row form one file; anything else after the end is ignored.
                while (zs.avail_in < 2 && !eof) {
                    if (!Refill(ec)) return FailedRead(ec);
                }
                const std::string_view rest(reinterpret_cast<const char*>(zs.next_in), zs.avail_in);
                if (IsGzip(rest)) {
                    inflateReset(&zs);
                    check.Start(zs, rest);
                } else {
                    done = true;
                }
                if (produced > 0 || done) {
                    piece = std::string_view(reinterpret_cast<const char*>(out), produced);
                    return {};
                }
                continue;
            }
            if (rc == Z_BUF_ERROR && zs.avail_in == 0 && eof)
                return Failed(Failure::Data, "compressed data ends early");
            if (rc == Z_MEM_ERROR) return Failed(Failure::Memory, "not enough memory to unpack");
            if (rc != Z_OK && rc != Z_BUF_ERROR)
                return Failed(Failure::Data, zs.msg ? zs.msg : "damaged compressed data");
            if (produced > 0) {
                piece = std::string_view(reinterpret_cast<const char*>(out), produced);
                return {};
            }
        }
    }

    unsigned char* SlotData(int slot) { return output.GetData() + static_cast<size_t>(slot) * ahead.slotSize; }

    // The thread's loop: a piece into each free slot in turn, until the text ends or the reader
    // is done.
    void UnpackAhead() {
        Ahead& a = ahead;
        std::unique_lock<std::mutex> lock(a.mutex);
        for (;;) {
            a.changed.wait(lock, [&] { return a.stopping || a.ready + (a.held ? 1 : 0) < Ahead::kSlots; });
            if (a.stopping) return;
            FillNextSlot(lock);
            a.changed.notify_all();
            if (a.ended) return;
        }
    }

    // One piece into the slot after those filled, by whoever unpacks: the thread, or the reader
    // where there is none. The lock (held) is let go meanwhile.
    void FillNextSlot(std::unique_lock<std::mutex>& lock) {
        Ahead& a = ahead;
        const int slot = (a.next + a.ready) % Ahead::kSlots;
        lock.unlock();
        std::string_view piece;
        const Step step = Unpack(SlotData(slot), a.slotSize, piece);
        // Looked at here, off the reader's thread, which then need not check the piece as UTF-8.
        const bool ascii = !piece.empty() && AsciiPrefixLength(piece) == piece.size();
        lock.lock();
        if (!piece.empty()) {
            a.sizes[slot] = piece.size();
            a.ascii[slot] = ascii;
            ++a.ready;
        }
        if (piece.empty() || done) {
            a.ended = true;
            a.end = step;
        }
    }
};

GzReadStream::GzReadStream() : m_impl(new Impl) {}

GzReadStream::~GzReadStream() { delete m_impl; }

bool GzReadStream::Fail(Failure failure, std::string message) {
    m_failure = failure;
    m_error = std::move(message);
    m_impl->done = true;
    return false;
}

bool GzReadStream::FailRead(const std::error_code& ec) {
    return Fail(ec == std::errc::not_enough_memory ? Failure::Memory : Failure::Read, ec.message());
}

bool GzReadStream::Open(const std::filesystem::path& path, std::error_code& ec, size_t maxBytes) {
    ec.clear();
    // Made before the old one goes: a stream whose new state could not be made keeps its old one.
    Impl* fresh = new Impl;
    delete m_impl;
    m_impl = fresh;
    m_failure = Failure::None;
    m_error.clear();
    m_fileSize = 0;
    Impl& d = *m_impl;
    d.maxBytes = maxBytes;
    d.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (d.fd < 0) {
        ec = std::error_code(errno, std::generic_category());
        return false;
    }
    // A file of unknown size gets the largest buffers; packed text unpacks to several times its size.
    struct stat st {};
    const bool sized = ::fstat(d.fd, &st) == 0 && st.st_size >= 0;
    m_fileSize = sized ? static_cast<std::uint64_t>(st.st_size) : 0;
    const size_t fileSize = sized ? static_cast<size_t>(st.st_size) : Impl::kInput;
    d.inputSize = std::clamp(fileSize, Impl::kSmallest, Impl::kInput);
    if (!d.input.Resize(d.inputSize)) {
        ec = std::make_error_code(std::errc::not_enough_memory);
        return Fail(Failure::Memory, ec.message());
    }
    // The first bytes decide the kind of file: read until they are there or the file ends.
    while (!d.eof && d.zs.avail_in < sizeof d.head) {
        if (!d.Refill(ec)) return false;
    }
    d.headSize = std::min<size_t>(d.zs.avail_in, sizeof d.head);
    std::memcpy(d.head, d.input.GetData(), d.headSize);
    m_bCompressed = IsGzip(FileStart());
    if (m_bCompressed) {
        d.zs.zalloc = UnpackerAllocate;
        d.zs.zfree = UnpackerFree;
        if (const int rc = inflateInit2(&d.zs, 15 + 16); rc != Z_OK) {
            if (rc != Z_MEM_ERROR) return Fail(Failure::Data, "cannot start decompression");
            ec = std::make_error_code(std::errc::not_enough_memory);
            return Fail(Failure::Memory, ec.message());
        }
        d.inflating = true;
        d.check.Start(d.zs, FileStart());
        // The output buffer is made when it is first needed: pieces unpacked into the caller's
        // memory need none.
        d.outputSize = std::clamp(std::min(fileSize, Impl::kOutput) * 16, Impl::kSmallest, Impl::kOutput);
    }
    return true;
}

bool GzReadStream::MakeOutput() {
    Impl& d = *m_impl;
    if (d.output.GetSize() == d.outputSize || d.output.Resize(d.outputSize)) return true;
    return Fail(Failure::Memory, std::make_error_code(std::errc::not_enough_memory).message());
}

bool GzReadStream::UnpackAhead() {
    Impl& d = *m_impl;
    // (Once the thread runs, the state is its own.)
    if (d.unpackingAhead || !m_bCompressed || d.done || !MakeOutput()) return false;
    Impl::Ahead& a = d.ahead;
    a.slotSize = d.outputSize / Impl::Ahead::kSlots / 16 * 16;
    d.unpackingAhead = true;
    // The first piece here: the unpacker makes its window with it, so the thread allocates nothing
    // (a thread's first allocation would set up a heap of its own for it).
    std::unique_lock<std::mutex> lock(a.mutex);
    d.FillNextSlot(lock);
    if (a.ended) return true;
    lock.unlock();
    // Without the memory or a thread for it, the reader unpacks as it reads.
    try {
        a.thread = std::thread([&d] { d.UnpackAhead(); });
    } catch (const std::bad_alloc&) {
    } catch (const std::system_error&) {
    }
    return true;
}

std::string_view GzReadStream::FileStart() const {
    return std::string_view(reinterpret_cast<const char*>(m_impl->head), m_impl->headSize);
}

bool GzReadStream::Next(std::string_view& piece) {
    Impl& d = *m_impl;
    piece = {};
    m_bPieceAscii = false;
    if (d.unpackingAhead) return NextAhead(piece);
    if (d.done || d.fd < 0) return false;
    std::error_code ec;
    if (!m_bCompressed) {
        // A plain file: the bytes as they come.
        if (d.zs.avail_in == 0 && !d.Refill(ec)) return FailRead(ec);
        if (d.zs.avail_in == 0) {
            d.done = true;
            return false;
        }
        piece = std::string_view(reinterpret_cast<const char*>(d.zs.next_in), d.zs.avail_in);
        d.zs.next_in += d.zs.avail_in;
        d.zs.avail_in = 0;
        return true;
    }
    if (!MakeOutput()) return false;
    const Impl::Step step = d.Unpack(d.output.GetData(), d.outputSize, piece);
    return piece.empty() ? Ended(step.failure, step.message, step.readError) : true;
}

size_t GzReadStream::UnpackIntoSize() const {
    const Impl& d = *m_impl;
    return m_bCompressed && !d.unpackingAhead && !d.done && d.fd >= 0 ? d.outputSize : 0;
}

bool GzReadStream::NextInto(char* out, size_t size, std::string_view& piece) {
    if (UnpackIntoSize() == 0 || size == 0) return Next(piece);
    Impl& d = *m_impl;
    piece = {};
    m_bPieceAscii = false;
    const Impl::Step step = d.Unpack(reinterpret_cast<unsigned char*>(out), size, piece);
    return piece.empty() ? Ended(step.failure, step.message, step.readError) : true;
}

bool GzReadStream::NextAhead(std::string_view& piece) {
    Impl::Ahead& a = m_impl->ahead;
    std::unique_lock<std::mutex> lock(a.mutex);
    if (a.held) {
        a.held = false;
        a.changed.notify_all();
    }
    if (!a.thread.joinable()) {
        if (a.ready == 0 && !a.ended) m_impl->FillNextSlot(lock);
    } else {
        a.changed.wait(lock, [&] { return a.ready > 0 || a.ended; });
    }
    if (a.ready == 0) {
        const Impl::Step end = a.end;
        lock.unlock();
        return Ended(end.failure, end.message, end.readError);
    }
    piece = std::string_view(reinterpret_cast<const char*>(m_impl->SlotData(a.next)), a.sizes[a.next]);
    m_bPieceAscii = a.ascii[a.next];
    a.next = (a.next + 1) % Impl::Ahead::kSlots;
    --a.ready;
    a.held = true;
    return true;
}

bool GzReadStream::Ended(Failure failure, const char* message, const std::error_code& readError) {
    if (failure == Failure::None) return false;
    if (readError) return FailRead(readError);
    return Fail(failure, message ? message : "");
}

struct GzWriter::Impl {
    // The compressed bytes on their way to the file.
    static constexpr size_t kChunk = 65535;
    AtomicFileWriter file;
    z_stream zs{};
    app::ByteBuffer chunk;
    bool deflating = false;
    ~Impl() {
        if (deflating) deflateEnd(&zs);
    }
};

GzWriter::GzWriter() : m_impl(nullptr) {}

GzWriter::~GzWriter() { delete m_impl; }

bool GzWriter::Open(const std::filesystem::path& path, std::string& error, int level, WriteStepProbe* probe) {
    delete m_impl;
    m_impl = new Impl;
    m_error.clear();
    m_ec.clear();
    if (!m_impl->file.Open(path, m_ec, probe)) {
        error = m_error = m_ec.message();
        delete m_impl;
        m_impl = nullptr;
        return false;
    }
    if (!m_impl->chunk.Resize(Impl::kChunk) ||
        deflateInit2(&m_impl->zs, CheckedLevel(level), Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        m_ec = std::make_error_code(std::errc::not_enough_memory);
        error = m_error = "cannot start compression";
        delete m_impl;
        m_impl = nullptr;
        return false;
    }
    m_impl->deflating = true;
    return true;
}

namespace {

bool Pump(z_stream& zs, app::ByteBuffer& buffer, AtomicFileWriter& file, int flush, std::string& error,
          std::error_code& ec) {
    for (;;) {
        zs.next_out = buffer.GetData();
        zs.avail_out = static_cast<uInt>(buffer.GetSize());
        int rc = deflate(&zs, flush);
        if (rc == Z_STREAM_ERROR) {
            ec = std::make_error_code(std::errc::not_enough_memory);
            error = "compression failed";
            return false;
        }
        size_t produced = buffer.GetSize() - zs.avail_out;
        if (produced > 0 && !file.Write(buffer.GetData(), produced, ec)) {
            error = ec.message();
            return false;
        }
        if (flush == Z_FINISH) {
            if (rc == Z_STREAM_END) return true;
        } else if (zs.avail_in == 0 && zs.avail_out != 0) {
            return true;
        }
    }
}

}  // namespace

bool GzWriter::Write(std::string_view bytes) {
    if (!m_impl || !m_error.empty()) {
        if (m_error.empty()) {
            m_error = "not open";
            m_ec = std::make_error_code(std::errc::bad_file_descriptor);
        }
        return false;
    }
    while (!bytes.empty()) {
        uInt chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<uInt>(bytes.size());
        m_impl->zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        m_impl->zs.avail_in = chunk;
        if (!Pump(m_impl->zs, m_impl->chunk, m_impl->file, Z_NO_FLUSH, m_error, m_ec)) return false;
        bytes.remove_prefix(chunk);
    }
    return true;
}

bool GzWriter::Close(std::string& error) {
    if (!m_impl) {
        if (m_error.empty()) m_ec = std::make_error_code(std::errc::bad_file_descriptor);
        error = m_error.empty() ? "not open" : m_error;
        return false;
    }
    bool ok = m_error.empty();
    if (ok) {
        m_impl->zs.next_in = nullptr;
        m_impl->zs.avail_in = 0;
        ok = Pump(m_impl->zs, m_impl->chunk, m_impl->file, Z_FINISH, m_error, m_ec);
    }
    if (ok && !m_impl->file.Commit(m_ec)) {
        m_error = m_ec.message();
        ok = false;
    }
    if (!ok) error = m_error;
    delete m_impl;  // an uncommitted temp file is removed here
    m_impl = nullptr;
    return ok;
}

}  // namespace glim::platform
