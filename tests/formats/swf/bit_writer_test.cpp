// The SWF bit writer against a plain bit-by-bit model of it: a long mixed run of bit fields, byte
// writes, patches and inserted gaps, through many growths of the buffer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "base/memory/object_pool.h"
#include "formats/swf/bit_writer.h"

namespace glim::swf {
namespace {

// What the writer must produce, one bit at a time.
struct ModelWriter {
    void Bits(uint64_t value, int n) {
        for (int i = n - 1; i >= 0; --i) {
            if (pos == 0) bytes.push_back(0);
            if ((value >> i) & 1) bytes.back() |= static_cast<uint8_t>(0x80 >> pos);
            pos = (pos + 1) & 7;
        }
    }
    void Byte(uint8_t b) {
        pos = 0;
        bytes.push_back(b);
    }
    std::vector<uint8_t> bytes;
    int pos = 0;
};

TEST(BitWriter, MatchesABitByBitWriterThroughManyGrowths) {
    BitWriter w;
    ModelWriter m;
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (int step = 0; step < 30000; ++step) {
        const uint32_t r = next();
        switch (r % 8) {
            case 0:
            case 1:
            case 2: {
                const int n = static_cast<int>(next() % 33);
                const int64_t v = static_cast<int32_t>(next());
                w.WriteBits(v, n);
                m.Bits(static_cast<uint64_t>(v) & ((uint64_t{1} << n) - 1), n);
                break;
            }
            case 3:
                w.WriteU8(r >> 8);
                m.Byte(static_cast<uint8_t>(r >> 8));
                break;
            case 4:
                w.WriteU16(r >> 8);
                m.Byte(static_cast<uint8_t>(r >> 8));
                m.Byte(static_cast<uint8_t>(r >> 16));
                break;
            case 5: {
                const uint32_t v = next();
                w.WriteU32(v);
                for (int i = 0; i < 4; ++i) m.Byte(static_cast<uint8_t>(v >> (8 * i)));
                break;
            }
            case 6: {
                const std::vector<uint8_t> run(r % 300, static_cast<uint8_t>(r >> 24));
                w.WriteBytes(run);
                for (uint8_t b : run) m.Byte(b);
                break;
            }
            default:
                // Now and then: the gaps move everything after them.
                if (step % 64 == 7 && m.bytes.size() >= 4) {
                    // A closed byte region: a patch, then four zeros opened in front of it.
                    w.FlushBits();
                    m.pos = 0;
                    const size_t at = next() % (m.bytes.size() - 3);
                    w.PatchU32(at, r);
                    for (int i = 0; i < 4; ++i)
                        m.bytes[at + static_cast<size_t>(i)] = static_cast<uint8_t>(r >> (8 * i));
                    w.InsertZeros(at, 4);
                    m.bytes.insert(m.bytes.begin() + static_cast<std::ptrdiff_t>(at), 4, uint8_t{0});
                }
                break;
        }
        ASSERT_EQ(w.Size(), m.bytes.size()) << step;
        ASSERT_EQ(w.BitPosition(), m.pos) << step;
    }
    EXPECT_GT(w.Size(), size_t{1} << 18);
    const std::vector<uint8_t> written(w.Bytes().begin(), w.Bytes().end());
    EXPECT_EQ(written, m.bytes);
    EXPECT_EQ(w.TakeBytes(), m.bytes);
    EXPECT_EQ(w.Size(), 0u);
}

// A writer may write into the buffer an earlier one let go: it holds only its own bytes, and no
// more room than its limit allows.
TEST(BitWriter, AWriterAfterAnotherWritesOnlyItsOwnBytesWithinItsLimit) {
    const std::vector<uint8_t> ones(400000, 0xFF);
    auto writeAndLetGo = [&](bool clear) {
        BitWriter earlier;
        earlier.WriteBytes(ones);
        if (clear) earlier.Clear();  // else let go when destroyed
    };
    for (const bool clear : {true, false}) {
        SCOPED_TRACE(clear ? "cleared" : "destroyed");
        writeAndLetGo(clear);
        BitWriter w;
        ModelWriter m;
        for (uint32_t i = 0; i < 200000; ++i) {
            w.WriteBits(i % 5, 3);
            m.Bits(i % 5, 3);
            if (i % 1000 == 0) {
                w.WriteU8(0x11);
                m.Byte(0x11);
            }
        }
        ASSERT_EQ(w.Size(), m.bytes.size());
        EXPECT_TRUE(std::equal(m.bytes.begin(), m.bytes.end(), w.Bytes().begin()));

        writeAndLetGo(clear);
        BitWriter limited;
        limited.SetLimit(200000);
        limited.WriteBytes(std::span<const uint8_t>(ones).first(200000));
        EXPECT_THROW(limited.WriteU8(1), OutputBufferFull);
        EXPECT_EQ(limited.Size(), 200000u);
    }
}

// A movie's buffer (room asked for a megabyte, grown past it, and under a limit that is no whole
// number of large pages) holds what was written and refuses what would pass the limit.
TEST(BitWriter, ALargeBufferHoldsItsBytesAndKeepsItsLimit) {
    struct Case {
        size_t limit, reserve, written;
    };
    for (const Case c : {Case{std::numeric_limits<size_t>::max(), size_t{1} << 20, size_t{5} << 20},
                         Case{(size_t{3} << 20) / 2, size_t{1} << 20, (size_t{3} << 20) / 2},
                         Case{std::numeric_limits<size_t>::max(), 0, size_t{3} << 20}}) {
        SCOPED_TRACE(c.limit);
        BitWriter w;
        w.SetLimit(c.limit);
        w.WriteU8(0x5A);
        w.Reserve(c.reserve);
        std::vector<uint8_t> expected{0x5A};
        std::vector<uint8_t> run(4099);
        while (expected.size() < c.written) {
            run.resize(std::min(run.size(), c.written - expected.size()));
            for (size_t i = 0; i < run.size(); ++i) run[i] = static_cast<uint8_t>(expected.size() + i * 7);
            w.WriteBytes(run);
            expected.insert(expected.end(), run.begin(), run.end());
        }
        ASSERT_EQ(w.Size(), expected.size());
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), w.Bytes().begin()));
        if (c.limit == c.written) {
            EXPECT_THROW(w.WriteU8(1), OutputBufferFull);
        }
    }
}

// A movie's first megabyte is room the object pool lends (a writer first holds whatever buffer an
// earlier one left kept, so that none stands in for it); grown past it, the movie moves to a
// mapping of its own with every byte.
TEST(BitWriter, AMoviesFirstMegabyteIsRoomThePoolLends) {
    BitWriter holder;
    holder.Reserve(size_t{64} << 10);
    BitWriter w;
    w.WriteU8(0x5A);
    w.Reserve(size_t{1} << 20);
    EXPECT_TRUE(app::ObjectPool::Shared().Holds(w.Data()));
    std::vector<uint8_t> expected{0x5A};
    for (size_t i = 1; i < (size_t{3} << 20); ++i) expected.push_back(static_cast<uint8_t>(i * 13 + (i >> 12)));
    w.WriteBytes(std::span<const uint8_t>(expected).subspan(1));
    EXPECT_FALSE(app::ObjectPool::Shared().Holds(w.Data()));
    ASSERT_EQ(w.Size(), expected.size());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), w.Bytes().begin()));
}

// Fields gathered in a word and stored straight into the buffer's room: from every byte offset of
// a first stretch (so that the room runs out at every point of a word), through the buffer's
// growths, with a byte write and a bit field after the last partly used byte.
TEST(BitWriter, BufferedFieldsMatchFieldByFieldWrites) {
    uint32_t seed = 777;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    for (size_t lead = 0; lead < 300; lead += 37) {
        BitWriter w;
        ModelWriter m;
        for (size_t i = 0; i < lead; ++i) {
            w.WriteU8(static_cast<uint32_t>(i));
            m.Byte(static_cast<uint8_t>(i));
        }
        for (int run = 0; run < 3; ++run) {
            BufferBits bits(w);
            const int fields = run == 1 ? 20000 : 7 + static_cast<int>(lead % 5);
            for (int f = 0; f < fields; ++f) {
                const int n = static_cast<int>(next() % 33);
                const uint64_t v = next() & ((uint64_t{1} << n) - 1);
                bits.Put(v, n);
                m.Bits(v, n);
            }
            bits.Finish();
            ASSERT_EQ(w.Size(), m.bytes.size()) << lead << " " << run;
            ASSERT_EQ(w.BitPosition(), m.pos) << lead << " " << run;
            w.WriteBits(5, 3);  // continues in the last partly used byte
            m.Bits(5, 3);
            w.WriteU8(0xA5);
            m.Byte(0xA5);
        }
        const std::vector<uint8_t> written(w.Bytes().begin(), w.Bytes().end());
        EXPECT_EQ(written, m.bytes) << lead;
    }
}

}  // namespace
}  // namespace glim::swf
