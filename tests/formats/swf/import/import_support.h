#pragma once
// Helpers of the SWF import tests: movies and record bytes made with our own
// SWF writer.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "formats/swf/import/swf_input.h"
#include "formats/swf/swf_writer.h"

namespace glim::swf::import::test {

using Bytes = std::vector<uint8_t>;

// A whole movie: header (size in pixels, frame rate), what body writes, End.
inline Bytes MakeMovie(int version, bool compress, const std::function<void(SwfWriter&)>& body, int width = 550,
                       int height = 400, int rate = 12) {
    SwfWriter w;
    w.Open(version);
    w.SetCompress(compress);
    w.WriteHeader(width, height, Fixed8::FromWhole(rate));
    body(w);
    auto bytes = w.FinishToBytes();
    return bytes ? *bytes : Bytes{};
}

// The bytes that write produces (no file header).
inline Bytes Written(int version, const std::function<void(SwfWriter&)>& write) {
    SwfWriter w;
    w.Open(version);
    write(w);
    w.FlushBits();
    const auto out = w.Buffer();
    return Bytes(out.begin() + 8, out.end());
}

// One tag with a body written by write.
inline void WriteTag(SwfWriter& w, TagCode code, const std::function<void(SwfWriter&)>& write, bool forceLong = false) {
    w.BeginTag(code);
    write(w);
    w.EndTag(forceLong);
}

inline void WriteBytes(SwfWriterBase& w, std::initializer_list<uint8_t> bytes) {
    for (uint8_t b : bytes) w.WriteU8(b);
}

}  // namespace glim::swf::import::test
