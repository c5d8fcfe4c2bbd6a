/*
 * Turns a SWF file, from disk or from memory, into one uncompressed buffer and reads the movie
 * header from it. Both loaders check the first 8 bytes, which settle the compression and the
 * declared length, and then share one step that copies or inflates the rest behind them. The movie
 * header is read afterwards from that buffer, and its end gives the offset where the tags begin.
 * Failures return false with a message in the error string.
 */
#include "formats/swf/import/swf_file.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "base/text/numbers.h"
#include "formats/swf/import/inflate.h"
#include "formats/swf/import/swf_input.h"

namespace glim::swf::import {

namespace {

// deflate never shrinks data by more than about 1032 to 1, so a compressed
// body of n bytes inflates to at most this many: a length field beyond it
// cannot be true, and no more is allocated for it.
uint64_t SwfInflatedBound(size_t compressed) { return static_cast<uint64_t>(compressed) * 1032u + 1024u; }

bool FailSwfFile(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

// The first 8 bytes: signature, version, length.
bool CheckHeader(const uint8_t* h, SwfFile& out, std::string& error) {
    const bool compressed = h[0] == 'C' && h[1] == 'W' && h[2] == 'S';
    const bool plain = h[0] == 'F' && h[1] == 'W' && h[2] == 'S';
    if (!compressed && !plain) return FailSwfFile(error, kNotSwfMessage);
    out.compressed = compressed;
    out.version = h[3];
    // The length is stored low byte first: 10 27 00 00 (hex) gives 10000.
    out.declaredLength = static_cast<uint32_t>(h[4]) | (static_cast<uint32_t>(h[5]) << 8) |
                         (static_cast<uint32_t>(h[6]) << 16) | (static_cast<uint32_t>(h[7]) << 24);
    // Refusing short lengths here also keeps the later declaredLength - 8 from wrapping below
    // zero.
    if (out.declaredLength <= 20) return FailSwfFile(error, kFileTooShortMessage);
    if (out.declaredLength > kMaxSwfLength) return FailSwfFile(error, kFileTooLargeMessage);
    return true;
}

// Inflates behind 8 bytes left free for the header, which the caller fills in. Unlike a plain
// body, a compressed one that stops early is refused, and data is emptied on every failure.
bool Inflate(std::span<const uint8_t> body, size_t room, std::vector<uint8_t>& data, std::string& error) {
    data.resize(8 + room);
    const Inflated r = InflateInto(body, data.data() + 8, room);
    switch (r.result) {
        case InflateResult::Complete:
            // The stream may end before filling the room, so the buffer is cut to what was
            // produced.
            data.resize(8 + r.produced);
            return true;
        case InflateResult::OutputFull:
            data.clear();
            return FailSwfFile(error,
                               std::string(kZlibDataErrorMessage) + "the data is longer than the file's length field");
        case InflateResult::InputEnded:
            data.clear();
            return FailSwfFile(error, std::string(kZlibDataErrorMessage) + "unexpected end of file");
        case InflateResult::Damaged:
            break;
    }
    data.clear();
    return FailSwfFile(error, kZlibDataErrorMessage + r.cause);
}

// The body after the checked header: copied or inflated after it.
bool LoadBody(const uint8_t* header, std::span<const uint8_t> body, SwfFile& out, std::string& error) {
    const size_t wanted = out.declaredLength - 8;
    if (out.compressed) {
        // With a 1000-byte body and a declared length of 512 MiB, room is 1000 * 1032 + 1024 =
        // 1,033,024 bytes.
        const size_t room = static_cast<size_t>(std::min<uint64_t>(wanted, SwfInflatedBound(body.size())));
        if (!Inflate(body, room, out.data, error)) return false;
    } else {
        // With a declared length of 100, wanted is 92: a body of 50 bytes gives 58 bytes of data,
        // and one of 200 gives 100, the surplus being ignored.
        const size_t n = std::min(wanted, body.size());
        out.data.resize(8 + n);
        std::copy_n(body.begin(), n, out.data.begin() + 8);
    }
    // The header is copied as it stands, so an inflated file still begins with CWS.
    std::copy_n(header, 8, out.data.begin());
    return true;
}

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

bool LoadSwfBytes(std::span<const uint8_t> bytes, SwfFile& out, std::string& error) {
    out = SwfFile{};
    if (bytes.size() < 8) return FailSwfFile(error, kCantReadHeaderMessage);
    if (bytes.size() - 8 > kMaxSwfLength) return FailSwfFile(error, kFileTooLargeMessage);
    return CheckHeader(bytes.data(), out, error) && LoadBody(bytes.data(), bytes.subspan(8), out, error);
}

bool LoadSwfFile(const std::string& path, SwfFile& out, std::string& error) {
    out = SwfFile{};
    std::unique_ptr<std::FILE, FileCloser> f(std::fopen(path.c_str(), "rb"));
    if (!f) return FailSwfFile(error, kCantOpenFileMessage);
    uint8_t header[8];
    if (std::fread(header, 1, 8, f.get()) != 8) return FailSwfFile(error, kCantReadHeaderMessage);
    if (!CheckHeader(header, out, error)) return false;
    // The rest of the file, at most as much as the header can use: all of a
    // compressed body, the stated length of a plain one.
    const size_t most = out.compressed ? kMaxSwfLength : out.declaredLength - 8;
    std::vector<uint8_t> body;
    std::vector<uint8_t> chunk(65536);
    size_t got = 0;
    // Each read asks for no more than is still missing, so body never grows past most.
    while (body.size() < most &&
           (got = std::fread(chunk.data(), 1, std::min(chunk.size(), most - body.size()), f.get())) > 0)
        body.insert(body.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got));
    // fread returns 0 both at the end of the file and on an error; only ferror tells them apart.
    if (std::ferror(f.get())) return FailSwfFile(error, kCantOpenFileMessage);
    // A compressed body of exactly the limit is accepted; one byte more is refused.
    if (out.compressed && body.size() == most && std::fgetc(f.get()) != EOF)
        return FailSwfFile(error, kFileTooLargeMessage);
    return LoadBody(header, body, out, error);
}

int MovieHeader::Width() const {
    // Widened before subtracting so that extreme edges cannot overflow an int. Edges 0 and 11019
    // give 550 pixels.
    const int64_t w = (static_cast<int64_t>(frameSize.xMax.value) - frameSize.xMin.value) / kTwipsPerPixel;
    return static_cast<int>(w);
}

int MovieHeader::Height() const {
    const int64_t h = (static_cast<int64_t>(frameSize.yMax.value) - frameSize.yMin.value) / kTwipsPerPixel;
    return static_cast<int>(h);
}

bool ReadMovieHeader(const SwfFile& file, MovieHeader& out, std::string& error) {
    out = MovieHeader{};
    SwfInput in(file.data, file.version);
    in.Seek(8);
    out.frameSize = in.ReadRect();
    out.frameRate = Fixed8::FromRaw(in.ReadU16());
    out.frameCount = in.ReadU16();
    // The rectangle's size varies with its bit width, so the first tag's offset is known only
    // after reading.
    out.tagStart = in.Position();
    // One check after all the reads covers them together; on failure out may hold partly read
    // fields.
    if (in.Failed()) return FailSwfFile(error, DamagedFileMessage("movie header", 8));
    return true;
}

std::string DamagedFileMessage(const std::string& what, size_t offset) {
    return "The SWF file is damaged: the " + what + " at byte " + platform::FormatUInt(offset) +
           " runs past the end of its data.";
}

std::string DamagedTagReport(const std::string& what, size_t offset) {
    return "Missing " + what + " at byte " + platform::FormatUInt(offset) + ", which runs past the end of its data";
}

}  // namespace glim::swf::import
