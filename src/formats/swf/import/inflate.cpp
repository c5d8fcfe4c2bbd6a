#include "formats/swf/import/inflate.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <new>

namespace glim::swf::import {
namespace {

// zlib's state and window come from the program's allocator, like the rest of the import's memory.
voidpf ZlibAllocate(voidpf, uInt items, uInt size) {
    return ::operator new(static_cast<size_t>(items) * size, std::nothrow);
}
void ZlibFree(voidpf, voidpf p) { ::operator delete(p); }

}  // namespace

Inflated InflateInto(std::span<const uint8_t> input, uint8_t* out, size_t room) {
    Inflated r;
    z_stream zs{};
    zs.next_in = const_cast<Bytef*>(input.data());
    zs.avail_in = static_cast<uInt>(std::min<size_t>(input.size(), std::numeric_limits<uInt>::max()));
    zs.next_out = out;
    zs.avail_out = static_cast<uInt>(std::min<size_t>(room, std::numeric_limits<uInt>::max()));
    zs.zalloc = ZlibAllocate;
    zs.zfree = ZlibFree;
    int rc = inflateInit(&zs);
    // Memory running out is not damaged data: the command that asked ends.
    if (rc == Z_MEM_ERROR) throw std::bad_alloc();
    if (rc != Z_OK) {
        r.cause = zs.msg ? zs.msg : zError(rc);
        return r;
    }
    // Z_OK means progress; zlib answers Z_BUF_ERROR once none is possible.
    do rc = inflate(&zs, Z_NO_FLUSH);
    while (rc == Z_OK);
    if (rc == Z_MEM_ERROR) {
        inflateEnd(&zs);
        throw std::bad_alloc();
    }
    r.produced = zs.total_out;
    if (rc == Z_STREAM_END) {
        r.result = InflateResult::Complete;
    } else if (rc == Z_BUF_ERROR) {
        r.result = zs.avail_out == 0 ? InflateResult::OutputFull : InflateResult::InputEnded;
    } else {
        r.result = InflateResult::Damaged;
        r.cause = zs.msg ? zs.msg : zError(rc);
    }
    inflateEnd(&zs);
    return r;
}

}  // namespace glim::swf::import
