#pragma once
// What a test writes into a fresh SWF writer: the bytes after the file header, and the failure.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "formats/swf/swf_writer.h"

namespace glim::swf::test {

// The bytes that write() puts after the 8 header bytes of a writer opened at version; its
// messages are kept from the host, and the failure, if any, goes to *failure.
inline std::vector<uint8_t> Written(const std::function<void(SwfWriter&)>& write, std::string* failure = nullptr,
                                    int version = 8) {
    SwfWriter w;
    w.SetMessageSink([](const std::string&) {});
    w.Open(version);
    write(w);
    if (failure) *failure = w.FailureMessage();
    return std::vector<uint8_t>(w.Buffer().begin() + 8, w.Buffer().end());
}

}  // namespace glim::swf::test
