// The byte and bit reader, the tag header and the small records.

#include <gtest/gtest.h>

#include "formats/swf/bit_writer.h"
#include "formats/swf/import/record_readers.h"
#include "formats/swf/import/swf_input.h"

#include "import_support.h"

namespace glim::swf::import::test {
namespace {

// One read of a BitCase. `bits` is passed on for kinds u and s; for b, w and d it just shows up in
// the failure message. `value` is 64 bits wide so that 0x80000001 and -8 fit the same field
// without changing sign.
struct InputRead {
    char kind;  // u: UBits, s: SBits, b: U8, w: U16, d: U32
    int bits;
    int64_t value;
};

struct BitCase {
    const char* name;
    Bytes bytes;
    std::vector<InputRead> reads;
    // Counts whole bytes, and a byte of which some bits were read counts as read: 17 bits leave
    // the position at 3.
    size_t position;  // after the reads
};

TEST(SwfInput, BitFieldsAndAlignment) {
    // Bits are taken from the high end of each byte. 0xA5 0x0F is 10100101 00001111, so 3 bits
    // give 101 = 5, the next 7 give 0010100 = 20 and the last 6 give 001111 = 15. Signed fields
    // are two's complement of their own width: 1000 in 4 bits is 8 - 16 = -8. A byte or word read
    // first drops what is left of a begun byte, so 0xE0 0x12 gives 7, then 0x12.
    const BitCase cases[] = {
        {"fields across a byte", {0xA5, 0x0F}, {{'u', 3, 5}, {'u', 7, 20}, {'u', 6, 15}}, 2},
        {"signed 1000", {0x80}, {{'s', 4, -8}}, 1},
        {"signed 0111", {0x70}, {{'s', 4, 7}}, 1},
        {"signed one bit", {0x80}, {{'s', 1, -1}}, 1},
        {"byte after bits drops the rest", {0xE0, 0x12}, {{'u', 3, 7}, {'b', 8, 0x12}}, 2},
        {"zero bits read nothing", {0xFF}, {{'u', 0, 0}, {'s', 0, 0}, {'b', 8, 0xFF}}, 1},
        {"17 bits over three bytes", {0xFF, 0xFF, 0x80}, {{'u', 17, 0x1FFFF}}, 3},
        {"32 bits", {0x80, 0x00, 0x00, 0x01}, {{'u', 32, 0x80000001}}, 4},
        {"32 signed bits", {0xFF, 0xFF, 0xFF, 0xFE}, {{'s', 32, -2}}, 4},
        {"little-endian words", {0x34, 0x12, 0x78, 0x56, 0x34, 0x12}, {{'w', 16, 0x1234}, {'d', 32, 0x12345678}}, 6},
        {"word after bits", {0x80, 0x01, 0x00}, {{'u', 1, 1}, {'w', 16, 1}}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwfInput in(c.bytes);
        for (const InputRead& r : c.reads) {
            int64_t got = 0;
            switch (r.kind) {
                case 'u':
                    got = in.ReadUBits(r.bits);
                    break;
                case 's':
                    got = in.ReadSBits(r.bits);
                    break;
                case 'b':
                    got = in.ReadU8();
                    break;
                case 'w':
                    got = in.ReadU16();
                    break;
                default:
                    got = in.ReadU32();
                    break;
            }
            // The message joins kind and width, such as u17, to tell apart the reads within one
            // case.
            EXPECT_EQ(got, r.value) << r.kind << r.bits;
        }
        EXPECT_EQ(in.Position(), c.position);
        EXPECT_FALSE(in.Failed());
    }
}

TEST(SwfInput, ReadsPastTheEndGiveZeroAndStayFailed) {
    const Bytes bytes{0x01, 0x02, 0x03};
    // The third argument is where the bytes lie in the larger input. It is added to failure
    // positions: the second ReadU16 starts at 2, so the failure is reported at 100 + 2 = 102.
    SwfInput in(bytes, 6, 100);
    EXPECT_EQ(in.ReadU16(), 0x0201);
    EXPECT_EQ(in.ReadU16(), 0u);  // one byte left
    EXPECT_TRUE(in.Failed());
    EXPECT_EQ(in.FailurePosition(), 102u);
    // Sticky: the byte that is there is not handed out any more.
    EXPECT_EQ(in.ReadU8(), 0u);
    EXPECT_EQ(in.ReadUBits(8), 0u);
    EXPECT_TRUE(in.ReadBytes(1).empty());

    SwfInput bits(bytes);
    // Bit fields put the first byte highest, giving 0x010203, while ReadU16 on the same bytes
    // gives 0x0201 with the first byte lowest.
    EXPECT_EQ(bits.ReadUBits(24), 0x010203u);
    EXPECT_EQ(bits.ReadUBits(1), 0u);
    EXPECT_TRUE(bits.Failed());

    SwfInput seek(bytes);
    // Seeking to the size itself is allowed and means the end; one further is a failure, which
    // marks the reader just as a read past the end does.
    EXPECT_TRUE(seek.Seek(3));
    EXPECT_TRUE(seek.AtEnd());
    EXPECT_FALSE(seek.Seek(4));
    EXPECT_TRUE(seek.Failed());

    SwfInput sub(bytes);
    // Sub hands out the next two bytes as a reader of their own and moves the parent past them.
    // The part's failure stays in the part, so the parent goes on with byte 3. Asking for more
    // than the parent has left fails both.
    SwfInput part = sub.Sub(2);
    EXPECT_EQ(part.ReadU16(), 0x0201);
    EXPECT_EQ(part.ReadU8(), 0u);
    EXPECT_TRUE(part.Failed());
    EXPECT_FALSE(sub.Failed());
    EXPECT_EQ(sub.ReadU8(), 3u);
    EXPECT_TRUE(sub.Sub(1).Failed());
    EXPECT_TRUE(sub.Failed());
}

TEST(SwfInput, StringsEndAtZeroAndReadByVersion) {
    const Bytes bytes{'c', 'a', 'f', 0xE9, 0, 'x'};
    SwfInput v5(bytes, 5);
    EXPECT_EQ(v5.ReadString(), "caf\xC3\xA9");
    // The position is past the 0 byte, so the next string starts at the x.
    EXPECT_EQ(v5.Position(), 5u);
    // No 0 byte before the end: the bytes read so far, and a failure.
    EXPECT_EQ(v5.ReadString(), "x");
    EXPECT_TRUE(v5.Failed());

    // From SWF 6 strings are UTF-8; bytes that are not are taken as Windows-1252.
    SwfInput v6(bytes, 6);
    // 0xE9 followed by 0 is no valid UTF-8 sequence, so version 6 gives the same text here as
    // version 5.
    EXPECT_EQ(v6.ReadString(), "caf\xC3\xA9");
    const Bytes utf8{0xE2, 0x82, 0xAC, 0};
    EXPECT_EQ(SwfInput(utf8, 6).ReadString(), "\xE2\x82\xAC");
    // Before version 6 each byte is a character of its own: E2, 82 and AC become three
    // Windows-1252 characters, which take 2 + 3 + 2 bytes as UTF-8.
    EXPECT_EQ(SwfInput(utf8, 5).ReadString(), "\xC3\xA2\xE2\x80\x9A\xC2\xAC");
}

TEST(SwfInput, MatrixAndColourTransformDefaults) {
    // A MATRIX of one 0 byte: no scale, no rotation, translation of 0 bits.
    const Bytes zero{0x00};
    SwfInput in(zero);
    const Matrix m = in.ReadMatrix();
    EXPECT_EQ(m, Matrix{});
    // 0x10000 is 1.0 in 16.16 fixed point: a matrix without a scale keeps sizes, it does not
    // shrink them to 0. The two flags and the 5-bit width take 7 bits, and the eighth is dropped.
    EXPECT_EQ(m.a.raw, 0x10000);
    EXPECT_EQ(in.Position(), 1u);

    // CXFORM (no alpha) with both flags: the addend flag comes first.
    BitWriter w;
    w.WriteBits(1, 1);  // add
    w.WriteBits(1, 1);  // mult
    w.WriteBits(10, 4);
    // The multipliers come before the addends, although the flags stand the other way round. 10
    // bits are needed because 256, the multiplier for "unchanged", does not fit in 9 signed bits.
    for (int v : {128, 256, 255, 10, -2, 0}) w.WriteBits(v, 10);
    w.FlushBits();
    const Bytes cxBytes(w.Bytes().begin(), w.Bytes().end());
    SwfInput cxIn(cxBytes);
    const ColorTransformTerms t = UnpackColorTransform(cxIn.ReadColorTransform(false));
    EXPECT_FALSE(cxIn.Failed());
    // Alpha is not in the record, so its terms are the neutral ones: multiplier 256 and addend 0.
    EXPECT_EQ(std::vector<int>(std::begin(t.mult), std::end(t.mult)), (std::vector<int>{128, 256, 255, 256}));
    EXPECT_EQ(std::vector<int>(std::begin(t.add), std::end(t.add)), (std::vector<int>{10, -2, 0, 0}));

    // CXFORMWITHALPHA with only addends: multipliers stay 256, the alpha addend comes last.
    const Bytes addOnly =
        Written(6, [](SwfWriter& sw) { sw.WriteColorTransform(ColorTransform::Add(-255, 255, 0, 1)); });
    SwfInput addIn(addOnly);
    const ColorTransformTerms a = UnpackColorTransform(addIn.ReadColorTransform(true));
    EXPECT_EQ(std::vector<int>(std::begin(a.mult), std::end(a.mult)), (std::vector<int>{256, 256, 256, 256}));
    EXPECT_EQ(std::vector<int>(std::begin(a.add), std::end(a.add)), (std::vector<int>{255, 0, 1, -255}));
}

// `code`, `length` and `longForm` are compared just for headers that read well; in the other rows
// they document the bytes.
struct HeaderCase {
    const char* name;
    Bytes bytes;
    bool ok;
    TagCode code;
    uint32_t length;
    bool longForm;
};

TEST(TagHeader, ShortAndLongFormsAndLengthsThatDoNotFit) {
    Bytes longTag{0x3F, 0x03, 0x10, 0x00, 0x00, 0x00};
    longTag.resize(longTag.size() + 16);
    // The first word is little-endian with the code above the low 6 length bits: 0x43 0x02 is
    // 0x0243, code 9 and length 3. A length of 63 (0x3F) announces a 32-bit length after it, which
    // may also be 0.
    const HeaderCase cases[] = {
        {"ShowFrame", {0x40, 0x00}, true, TagCode::ShowFrame, 0, false},
        {"End", {0x00, 0x00}, true, TagCode::End, 0, false},
        {"SetBackgroundColor", {0x43, 0x02, 1, 2, 3}, true, TagCode::SetBackgroundColor, 3, false},
        {"long DoAction", longTag, true, TagCode::DoAction, 16, true},
        {"long form of an empty body", {0x7F, 0x00, 0, 0, 0, 0}, true, TagCode::ShowFrame, 0, true},
        {"body past the end", {0x43, 0x02, 1, 2}, false, TagCode::SetBackgroundColor, 3, false},
        {"long length past the end",
         {0x3F, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0},
         false,
         TagCode::DoAction,
         0xFFFFFFFF,
         true},
        {"long length cut", {0x3F, 0x03, 0x10}, false, TagCode::DoAction, 0, true},
        {"one byte", {0x40}, false, TagCode::End, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwfInput in(c.bytes);
        TagHeader h;
        EXPECT_EQ(ReadTagHeader(in, h), c.ok);
        // A body that does not fit marks the reader as failed too, not just the return value.
        EXPECT_EQ(in.Failed(), !c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(h.code, c.code);
        EXPECT_EQ(h.length, c.length);
        EXPECT_EQ(h.longForm, c.longForm);
        EXPECT_EQ(h.End(), c.bytes.size());
    }
}

}  // namespace
}  // namespace glim::swf::import::test
