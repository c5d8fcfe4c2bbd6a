/*
 * Builds the pieces of a SWF movie that its scripts depend on: export names, a video placeholder
 * with its play script, and action records taken from a library file. The tag functions write
 * straight to the caller's writer and do all narrowing to 16-bit fields themselves. The library
 * reader works on a file instead: it checks the header, brings the body to its uncompressed form,
 * walks the records and only then hands out the bytes. No state is kept between calls, so the
 * caller has to use the same ids and names across the tags and scripts it combines.
 */
#include "formats/swf/assets.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include <zlib.h>

#include "base/text/string_helpers.h"
#include "formats/swf/tag_codes.h"

namespace glim::swf {

namespace {

// The library's bytes before its action records, and after them.
constexpr size_t kLibraryLead = 32;
constexpr size_t kLibraryTail = 5;

}  // namespace

std::string SkinAssetName(const std::string& styleName, const std::string& imagePath) {
    std::string name;
    std::copy_if(styleName.begin(), styleName.end(), std::back_inserter(name), [](char c) { return c != ' '; });
    // The folder is cut off before the extension is looked for, so a dot in a folder name does no
    // harm. Both kinds of slash count as separators.
    const size_t slash = imagePath.find_last_of("/\\");
    std::string file = slash == std::string::npos ? imagePath : imagePath.substr(slash + 1);
    // Only the last extension goes: "play.over.png" leaves "play.over".
    if (const size_t dot = file.rfind('.'); dot != std::string::npos) file.resize(dot);
    return name + "_" + file;
}

void WriteExportAssets(SwfWriterBase& w, std::span<const ExportedAsset> assets) {
    if (assets.empty()) return;
    // The count field has 16 bits. The same capped number drives the loop, so the count written
    // always matches the entries that follow it.
    const size_t count = std::min<size_t>(assets.size(), 0xFFFF);
    w.BeginTag(TagCode::ExportAssets);
    w.WriteU16(static_cast<uint32_t>(count));
    for (size_t i = 0; i < count; ++i) {
        w.WriteU16(assets[i].id);
        w.WriteString(assets[i].name, true);
    }
    w.EndTag();
}

// Every version other than 6 gets the version 7 library.
std::string ComponentLibraryFileName(int version) { return version == 6 ? "vcomponents6.swf" : "vcomponents7.swf"; }

// The output is emptied first and filled only after the last check, so it is empty after any
// failure. The message is written only on failure.
bool ReadComponentLibraryActions(const std::string& path, std::vector<uint8_t>& actions, std::string& message) {
    actions.clear();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        message = "ERROR: Can't open file " + path;
        return false;
    }
    uint8_t header[8] = {};
    if (!in.read(reinterpret_cast<char*>(header), 8)) {
        message = "Can't read the header of file";
        return false;
    }
    // The first byte tells the two accepted forms apart: 'C' means a zlib stream follows the 8
    // header bytes, 'F' means the body is stored as it is.
    const bool compressed = header[0] == 'C';
    if ((header[0] != 'F' && !compressed) || header[1] != 'W' || header[2] != 'S') {
        message = "Illegal Header - not a Shockwave Flash File";
        return false;
    }
    // Little-endian: the bytes 00 10 00 00 give 4096. The top byte is cast first because it would
    // otherwise be shifted as a signed int and could reach the sign bit.
    const uint32_t length = header[4] | header[5] << 8 | header[6] << 16 | static_cast<uint32_t>(header[7]) << 24;
    // Also keeps the later length - 8 from wrapping around, as the length is unsigned.
    if (length < 21) {
        message = "File size is too short";
        return false;
    }
    // The declared length is checked before anything of that size is read or allocated.
    if (length > kMaxComponentLibraryLength) {
        message = "The component library " + path + " is too large.";
        return false;
    }
    // No more of the file is read than its length (with zlib's worst-case growth) can use.
    std::vector<uint8_t> rest(static_cast<size_t>(length) + 65536);
    // Meeting the end of the file here is normal, since the buffer is larger than most libraries
    // need. The count of bytes read, not the stream's state, says what arrived.
    in.read(reinterpret_cast<char*>(rest.data()), static_cast<std::streamsize>(rest.size()));
    rest.resize(static_cast<size_t>(in.gcount()));
    std::vector<uint8_t> data(header, header + 8);
    if (!compressed) {
        // The declared length includes the 8 header bytes, so the body may fill only length - 8.
        // Bytes after that are dropped.
        rest.resize(std::min<size_t>(rest.size(), length - 8));
        data.insert(data.end(), rest.begin(), rest.end());
    } else {
        // Sized to the full declared length at once: the header stays in front and inflate writes
        // from offset 8, with no room to go past the end.
        data.resize(length);
        z_stream z{};
        if (inflateInit(&z) != Z_OK) {
            message = "Zlib data error : not enough memory";
            return false;
        }
        z.next_in = rest.data();
        z.avail_in = static_cast<uInt>(rest.size());
        z.next_out = data.data() + 8;
        z.avail_out = length - 8;
        // One call is enough, because all input and all output room are given at once.
        const int rc = inflate(&z, Z_FINISH);
        const size_t produced = (length - 8) - z.avail_out;
        const std::string cause = z.msg ? z.msg : "";
        inflateEnd(&z);
        // Z_BUF_ERROR is let through: it means that input or output room ran out before the stream
        // ended. The size check below then decides whether enough bytes came out.
        if (rc != Z_STREAM_END && rc != Z_BUF_ERROR && rc != Z_OK) {
            message = "Zlib data error : " + cause;
            return false;
        }
        data.resize(8 + produced);
    }
    // The second test keeps the subtraction below from wrapping: a length of 30 passes the earlier
    // minimum but is less than the 37 bytes of lead and tail.
    if (data.size() != length || data.size() < kLibraryLead + kLibraryTail) {
        message = "The component library " + path + " is damaged: it holds fewer bytes than its header says.";
        return false;
    }
    const std::span<const uint8_t> range =
        std::span(data).subspan(kLibraryLead, data.size() - kLibraryLead - kLibraryTail);
    // Each record is a code, and from 0x80 on a 16-bit length and that many bytes.
    for (size_t at = 0; at < range.size();) {
        const uint8_t code = range[at++];
        if (code < 0x80) continue;
        // The first test guards the second, which reads the two length bytes. For the bytes 96 02
        // 00 and two more, at is 1 and the length 2, so the record ends at 5 and needs a range of
        // at least 5 bytes.
        if (at + 2 > range.size() || at + 2 + (range[at] | range[at + 1] << 8) > range.size()) {
            message = "The component library " + path + " is damaged: an action record runs past its end.";
            return false;
        }
        at += 2 + static_cast<size_t>(range[at] | range[at + 1] << 8);
    }
    actions.assign(range.begin(), range.end());
    return true;
}

void WriteDefineVideoStream(SwfWriterBase& w, uint16_t id, int width, int height) {
    w.BeginTag(TagCode::DefineVideoStream);
    w.WriteU16(id);
    w.WriteU16(0);  // NumFrames
    // Sizes outside the 16-bit field are pulled to its ends: -5 becomes 0 and 70000 becomes 65535.
    w.WriteU16(static_cast<uint32_t>(std::clamp(width, 0, 0xFFFF)));
    w.WriteU16(static_cast<uint32_t>(std::clamp(height, 0, 0xFFFF)));
    w.WriteU8(0);  // reserved, deblocking, smoothing
    w.WriteU8(0);  // CodecID
    w.EndTag();
}

bool IsScriptIdentifier(const std::string& name) {
    // The cast matters: the character tests are undefined for negative values, which a plain char
    // can hold for bytes from 0x80 on.
    auto start = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$'; };
    return !name.empty() && start(name[0]) && std::all_of(name.begin() + 1, name.end(), [&](char c) {
        return start(c) || std::isdigit(static_cast<unsigned char>(c));
    });
}

std::optional<std::string> VideoHolderScript(const std::string& instanceName, const std::string& flvPath) {
    if (flvPath.empty() || !IsScriptIdentifier(instanceName)) return std::nullopt;
    std::string file = flvPath;
    // Done before escaping, so the path's own backslashes become separators instead of being
    // doubled: C:\v\a.flv is played as C:/v/a.flv.
    std::replace(file.begin(), file.end(), '\\', '/');
    return "var netConn = new NetConnection();netConn.connect(null);var netStream = new NetStream(netConn);" +
           instanceName + ".attachVideo(netStream);netStream.setBufferTime(5);netStream.play(\"" +
           app::EscapeForScript(file) + "\");";
}

}  // namespace glim::swf
