#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "formats/swf/swf_writer.h"
#include "support/swf/swf_reader.h"

namespace glim::swf::test {

// The tags that `write` puts into one frame of a movie, as read back (the frame's ShowFrame and
// the End dropped), written by `w`.
inline std::vector<ReadTag> FrameTags(SwfWriter& w, int version, const std::function<void(SwfWriterBase&)>& write) {
    w.Open(version);
    w.WriteHeader(100, 100, Fixed8::FromWhole(12));
    write(w);
    w.WriteShowFrame();
    auto bytes = w.FinishToBytes();
    ReadSwf swf;
    std::string error;
    EXPECT_TRUE(bytes && ReadSwfFile(*bytes, swf, error)) << error << w.FailureMessage();
    if (swf.tags.size() >= 2) swf.tags.resize(swf.tags.size() - 2);
    return swf.tags;
}

inline std::vector<ReadTag> FrameTags(int version, const std::function<void(SwfWriterBase&)>& write) {
    SwfWriter w;
    return FrameTags(w, version, write);
}

}  // namespace glim::swf::test
