#pragma once
// What a test writes into a fresh SWF writer: the bytes after the file header, and the failure.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "formats/swf/bit_writer.h"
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

// A writer without a buffer to hand out: the body of a tag goes field by field through its
// calls (no tag header), as it does through any writer but the file's.
class FieldByFieldWriter : public SwfWriterBase {
public:
    bool IsNull() const override { return false; }
    void WriteBits(int64_t value, int nBits) override { out.WriteBits(value, nBits); }
    void FlushBits() override { out.FlushBits(); }
    void WriteU8(uint32_t v) override { out.WriteU8(v); }
    void WriteU16(uint32_t v) override { out.WriteU16(v); }
    void WriteU32(uint32_t v) override { out.WriteU32(v); }
    void WriteBytes(std::span<const uint8_t> bytes) override { out.WriteBytes(bytes); }
    size_t Position() const override { return out.Size(); }
    void PatchU16(size_t pos, uint16_t v) override { out.PatchU16(pos, v); }
    void PatchU32(size_t pos, uint32_t v) override { out.PatchU32(pos, v); }
    BitWriter out;
};

}  // namespace glim::swf::test
