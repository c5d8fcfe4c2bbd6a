#pragma once
// A SWF movie of one empty frame, 300 x 200 at 12 frames a second: the least an import reads.

#include <string>

#include "formats/swf/swf_writer.h"

namespace glim::test {

inline std::string OneFrameSwf() {
    swf::SwfWriter w;
    w.Open(8);
    w.WriteHeader(300, 200, swf::Fixed8::FromWhole(12));
    w.WriteShowFrame();
    w.WriteEnd();
    const auto bytes = w.FinishToBytes();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace glim::test
