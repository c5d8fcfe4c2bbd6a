#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <sys/mman.h>
#include <unistd.h>
#include <atomic>
#include <cerrno>
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "formats/swf/bit_writer.h"
#include "formats/swf/swf_writer.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

using Bytes = std::vector<uint8_t>;

// The bytes a writer produced after the 8 header bytes.
Bytes Body(const SwfWriter& w) { return Bytes(w.Buffer().begin() + 8, w.Buffer().end()); }

// One test vector: what to write at a version, and the bytes that must result.
struct Vector {
    const char* name;
    int version;
    std::function<void(SwfWriterBase&)> write;
    Bytes bytes;
};

const std::vector<Vector>& Vectors() {
    static const std::vector<Vector> v = {
        // Bit fields, most significant bit first, two's complement for negatives.
        {"bits -1 in 3", 6, [](auto& w) { w.WriteBits(-1, 3); }, {0xE0}},
        {"bits 5 in 3 after 6",
         6,
         [](auto& w) {
             w.WriteBits(0, 6);
             w.WriteBits(5, 3);
         },
         {0x02, 0x80}},
        {"bits across 3 bytes", 6, [](auto& w) { w.WriteBits(0x1FFFF, 17); }, {0xFF, 0xFF, 0x80}},
        {"bits 32", 6, [](auto& w) { w.WriteBits(0x80000001, 32); }, {0x80, 0x00, 0x00, 0x01}},
        {"u8 after 3 bits is aligned",
         6,
         [](auto& w) {
             w.WriteBits(7, 3);
             w.WriteU8(0x12);
         },
         {0xE0, 0x12}},
        {"u16 little endian", 6, [](auto& w) { w.WriteU16(0x1234); }, {0x34, 0x12}},
        {"s16 negative", 6, [](auto& w) { w.WriteS16(-2); }, {0xFE, 0xFF}},
        {"u32 little endian", 6, [](auto& w) { w.WriteU32(0x12345678); }, {0x78, 0x56, 0x34, 0x12}},
        // RECT: one field width for all four values.
        {"rect zero", 6, [](auto& w) { w.WriteRect(Rect{}); }, {0x08, 0x00}},
        {"rect 550x400 frame",
         6,
         [](auto& w) {
             w.WriteRect(Rect{Twips(0), Twips(11000), Twips(0), Twips(8000)});
         },
         {0x78, 0x00, 0x05, 0x5F, 0x00, 0x00, 0x0F, 0xA0, 0x00}},
        {"rect negative",
         6,
         [](auto& w) {
             w.WriteRect(Rect{Twips(-1), Twips(1), Twips(-2), Twips(0)});
         },
         // n = 2: 00010 11 01 10 00
         {0x16, 0xC0}},
        {"rect24",
         6,
         [](auto& w) {
             w.WriteRect24(Rect{Twips(1), Twips(-1), Twips(0), Twips(0)});
         },
         {0xC0, 0x00, 0x00, 0x0F, 0xFF, 0xFF, 0xF8, 0, 0, 0, 0, 0, 0}},
        // MATRIX: identity scale and zero rotation are left out.
        {"matrix translate only",
         6,
         [](auto& w) { w.WriteMatrix(Matrix::Translate(Twips(1), Twips(-1))); },
         // 0 0 00010 01 11
         {0x04, 0xE0}},
        {"matrix identity", 6, [](auto& w) { w.WriteMatrix(Matrix{}); }, {0x02, 0x00}},
        {"matrix scale 1/16 kept",
         6,
         [](auto& w) {
             Matrix m;
             m.a = m.d = Fixed16::FromRaw(4096);
             w.WriteMatrix(m);
         },
         // 1 01110 01000000000000 01000000000000 0 00001 0 0
         {0xB9, 0x00, 0x04, 0x00, 0x01, 0x00}},
        {"matrix rotate",
         6,
         [](auto& w) {
             Matrix m;
             m.b = Fixed16::FromRaw(1);
             m.c = Fixed16::FromRaw(-1);
             w.WriteMatrix(m);
         },
         // 0 1 00010 01 11 00001 0 0
         {0x44, 0xE1, 0x00}},
        // CXFORMWITHALPHA
        {"cxform add only",
         6,
         [](auto& w) { w.WriteColorTransform(ColorTransform::Add(-255, 255, 0, 1)); },
         // 1 0 1001, then r g b a: 011111111 000000000 000000001 100000001
         {0xA5, 0xFE, 0x00, 0x00, 0xC0, 0x40}},
        {"cxform mult and add",
         6,
         [](auto& w) {
             ColorTransform cx;
             cx.mult = ColorTransform::Terms{256, 256, 256, 256};
             cx.add = ColorTransform::Terms{0, 0, 0, 0};
             w.WriteColorTransform(cx);
         },
         // 1 1 1010 then 4 x 0100000000 then 4 x 0000000000
         {0xE9, 0x00, 0x40, 0x10, 0x04, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        // Colours
        {"rgba from colorref",
         6,
         [](auto& w) { w.WriteRgba(RgbaFromColorRef(0x00332211, 55)); },
         {0x11, 0x22, 0x33, 200}},
        {"rgba transparency clamped",
         6,
         [](auto& w) { w.WriteRgba(RgbaFromColorRef(0xFFFFFF, 300)); },
         {0xFF, 0xFF, 0xFF, 0x00}},
        // Tag headers: short below 63 body bytes, long from 63 or when forced.
        {"short tag",
         6,
         [](auto& w) {
             w.BeginTag(TagCode::SetBackgroundColor);
             w.WriteRgb(Rgba{1, 2, 3, 255});
             w.EndTag();
         },
         {0x43, 0x02, 1, 2, 3}},
        {"empty tag forced long",
         6,
         [](auto& w) {
             w.BeginTag(TagCode::ShowFrame);
             w.EndTag(true);
         },
         {0x7F, 0x00, 0, 0, 0, 0}},
        {"tag in sprite",
         6,
         [](auto& w) {
             w.BeginSpriteTag();
             w.WriteU16(7);
             w.WriteU16(1);
             w.WriteShowFrame();
             w.WriteEnd();
             w.EndSpriteTag();
         },
         {0xC8, 0x09, 7, 0, 1, 0, 0x40, 0x00, 0x00, 0x00}},
        // Strings: Windows-1252 bytes before version 6, UTF-8 from 6 on.
        {"string v5 latin", 5, [](auto& w) { w.WriteString("caf\xC3\xA9", true); }, {'c', 'a', 'f', 0xE9, 0}},
        {"string v6 utf8", 6, [](auto& w) { w.WriteString("caf\xC3\xA9", true); }, {'c', 'a', 'f', 0xC3, 0xA9, 0}},
        {"string v5 euro and unmappable",
         5,
         [](auto& w) { w.WriteString("\xE2\x82\xAC\xE4\xB8\xAD", false); },
         {0x80, '?'}},
        {"string v6 invalid byte as 1252", 6, [](auto& w) { w.WriteString("\xE9x", false); }, {0xC3, 0xA9, 'x'}},
        {"string stops at nul", 6, [](auto& w) { w.WriteString(std::string_view("ab\0cd", 5), true); }, {'a', 'b', 0}},
        // Length patching counts from the mark.
        {"patch length",
         6,
         [](auto& w) {
             w.MarkPosition();
             w.WriteU16(0);
             w.WriteU8(9);
             w.PatchLength();
         },
         {0x03, 0x00, 0x09}},
    };
    return v;
}

TEST(WriterVectors, EachVectorWritesItsBytes) {
    for (const auto& v : Vectors()) {
        SCOPED_TRACE(v.name);
        SwfWriter w;
        ASSERT_TRUE(w.Open(v.version));
        v.write(w);
        EXPECT_FALSE(w.Failed()) << w.FailureMessage();
        EXPECT_EQ(Body(w), v.bytes);
    }
}

TEST(WriterVectors, NullWriterWritesNothing) {
    for (const auto& v : Vectors()) {
        NullSwfWriter w;
        ASSERT_TRUE(w.Open(v.version));
        v.write(w);
        EXPECT_EQ(w.Position(), 0u) << v.name;
    }
}

TEST(WriterVectors, StringLengthMatchesWrittenBytes) {
    SwfWriter w5, w6;
    w5.Open(5);
    w6.Open(6);
    EXPECT_EQ(w5.StringLength("caf\xC3\xA9"), 4u);
    EXPECT_EQ(w6.StringLength("caf\xC3\xA9"), 5u);
}

TEST(BitCounts, SignedAndUnsigned) {
    struct Case {
        int64_t v;
        int sbits;
    };
    for (auto c : {Case{0, 1}, Case{1, 2}, Case{-1, 1}, Case{-2, 2}, Case{255, 9}, Case{-256, 9}, Case{65535, 17},
                   Case{-65536, 17}, Case{INT32_MAX, 32}, Case{INT32_MIN, 32}})
        EXPECT_EQ(SignedBitCount(c.v), c.sbits) << c.v;
    struct UCase {
        uint64_t v;
        int bits;
    };
    for (auto c : {UCase{0, 0}, UCase{1, 1}, UCase{2, 2}, UCase{255, 8}, UCase{256, 9}})
        EXPECT_EQ(UnsignedBitCount(c.v), c.bits) << c.v;
}

// Boxes and matrices at every field width, against their fields one by one through the bit writer:
// in one word up to 64 bits, gathered in more past that (a box of 15-bit fields, a translation of
// 29-bit ones), byte aligned into the buffer and, after three bits, field by field, the last byte's
// unused bits left open for the field that follows.
TEST(Records, BoxesAndMatricesOfEveryWidthMatchTheirFieldsOneByOne) {
    auto fieldsOf = [](const std::vector<std::pair<int64_t, int>>& fields) {
        BitWriter out;
        for (const auto& [value, bits] : fields) out.WriteBits(value, bits);
        return out;
    };
    for (int n = 2; n <= 31; ++n) {
        SCOPED_TRACE(::testing::Message() << n << " bits");
        const int32_t low = -(int32_t{1} << (n - 1)), high = static_cast<int32_t>((int64_t{1} << (n - 1)) - 1);
        const Rect box{Twips(low), Twips(high), Twips(high / 3), Twips(low / 5)};
        const std::vector<std::pair<int64_t, int>> boxFields = {
            {n, 5}, {box.xMin.value, n}, {box.xMax.value, n}, {box.yMin.value, n}, {box.yMax.value, n}};
        // The width set by the y range alone.
        const Rect tall{Twips(0), Twips(1), Twips(high), Twips(low)};
        const std::vector<std::pair<int64_t, int>> tallFields = {{n, 5}, {0, n}, {1, n}, {high, n}, {low, n}};
        const Matrix moved = Matrix::Translate(Twips(high), Twips(low));
        const std::vector<std::pair<int64_t, int>> movedFields = {
            {0, 1}, {0, 1}, {n, 5}, {moved.tx.value, n}, {moved.ty.value, n}};
        Matrix turned = Matrix::Translate(Twips(1), Twips(-2));
        turned.a = Fixed16::FromRaw(low);
        turned.d = Fixed16::FromRaw(high);
        turned.b = Fixed16::FromRaw(high);
        turned.c = Fixed16::FromRaw(low);
        const std::vector<std::pair<int64_t, int>> turnedFields = {
            {1, 1}, {n, 5}, {low, n}, {high, n}, {1, 1}, {n, 5}, {high, n}, {low, n}, {2, 5}, {1, 2}, {-2, 2}};
        // A matrix closes the byte before it; a box goes on from the bits before it.
        const struct {
            const char* what;
            std::function<void(SwfWriterBase&)> write;
            std::vector<std::pair<int64_t, int>> fields;
            bool closes;
        } records[] = {
            {"box", [&](SwfWriterBase& w) { w.WriteRect(box); }, boxFields, false},
            {"tall box", [&](SwfWriterBase& w) { w.WriteRect(tall); }, tallFields, false},
            {"translation", [&](SwfWriterBase& w) { w.WriteMatrix(moved); }, movedFields, true},
            {"scaled and turned", [&](SwfWriterBase& w) { w.WriteMatrix(turned); }, turnedFields, true},
        };
        for (const auto& r : records) {
            SCOPED_TRACE(r.what);
            SwfWriter w;
            w.Open(8);
            r.write(w);
            BitWriter aligned = fieldsOf(r.fields);
            EXPECT_EQ(Body(w), Bytes(aligned.Bytes().begin(), aligned.Bytes().end()));
            SwfWriter after;
            after.Open(8);
            after.WriteBits(5, 3);
            r.write(after);
            after.WriteBits(6, 3);
            BitWriter expected;
            expected.WriteBits(5, 3);
            if (r.closes) expected.FlushBits();
            for (const auto& [value, bits] : r.fields) expected.WriteBits(value, bits);
            expected.WriteBits(6, 3);
            EXPECT_EQ(Body(after), Bytes(expected.Bytes().begin(), expected.Bytes().end()));
        }
    }
}

TEST(TagFraming, BodyOf62IsShortAnd63IsLong) {
    for (size_t n : {62u, 63u, 300u}) {
        SwfWriter w;
        w.Open(6);
        w.BeginTag(TagCode::DoAction);
        for (size_t i = 0; i < n; ++i) w.WriteU8(static_cast<uint32_t>(i));
        int added = w.EndTag();
        Bytes b = Body(w);
        if (n < 63) {
            EXPECT_EQ(added, 0);
            ASSERT_EQ(b.size(), n + 2);
            EXPECT_EQ(b[0] | (b[1] << 8), (12 << 6) | static_cast<int>(n));
        } else {
            EXPECT_EQ(added, 4);
            ASSERT_EQ(b.size(), n + 6);
            EXPECT_EQ(b[0] | (b[1] << 8), (12 << 6) | 0x3F);
            EXPECT_EQ(b[2] | (b[3] << 8) | (b[4] << 16) | (b[5] << 24), static_cast<int>(n));
            EXPECT_EQ(b[6], 0);
            EXPECT_EQ(b.back(), static_cast<uint8_t>(n - 1));
        }
    }
}

// A tag written whole, or begun with its long header in place (for a body of 63 bytes or more),
// must give the bytes of the same tag opened, filled and closed: at the top level, inside an open
// sprite, after a partly used byte, past the short form's room, and for every body a short tag
// holds (copied a few bytes at a time, by sizes). A whole tag of a character id and bytes likewise,
// its header long from 63 bytes on; a tiny tag of its body in a word too, of every size it takes,
// and where the buffer ends just after it.
TEST(TagFraming, WholeTagsAndLongHeadersAtOnceMatchOpenAndClose) {
    enum class Form { Whole, LongAtOnce, WithId, Tiny };
    struct Case {
        const char* name;
        size_t size;
        bool inSprite;
        bool pendingBits;
        Form form;
    };
    std::vector<Case> cases = {
        {"empty", 0, false, false, Form::Whole},
        {"seven bytes", 7, false, false, Form::Whole},
        {"62 bytes", 62, false, false, Form::Whole},
        {"63 bytes (long)", 63, false, false, Form::Whole},
        {"inside a sprite", 9, true, false, Form::Whole},
        {"after bits", 5, false, true, Form::Whole},
        {"63 bytes, long at once", 63, false, false, Form::LongAtOnce},
        {"300 bytes, long at once", 300, false, false, Form::LongAtOnce},
        {"long at once inside a sprite", 100, true, false, Form::LongAtOnce},
        {"long at once after bits", 70, false, true, Form::LongAtOnce},
        {"an id alone", 0, false, false, Form::WithId},
        {"an id and 60 bytes", 60, false, false, Form::WithId},
        {"an id and 61 bytes (long)", 61, false, false, Form::WithId},
        {"an id and 300 bytes", 300, false, false, Form::WithId},
        {"an id inside a sprite", 100, true, false, Form::WithId},
        {"an id after bits", 9, false, true, Form::WithId},
        {"a tiny tag inside a sprite", 5, true, false, Form::Tiny},
        {"a tiny tag after bits", 2, false, true, Form::Tiny},
    };
    for (size_t size = 0; size < 63; ++size) cases.push_back({"short body", size, false, false, Form::Whole});
    for (size_t size = 0; size <= 6; ++size) cases.push_back({"tiny body", size, false, false, Form::Tiny});
    for (const Case& c : cases) {
        Bytes body(c.size);
        for (size_t i = 0; i < c.size; ++i) body[i] = static_cast<uint8_t>(i * 7 + 1);
        auto write = [&](bool plain) {
            SwfWriter w;
            w.Open(6);
            w.WriteHeader(10, 10, Fixed8::FromWhole(12));
            if (c.inSprite) {
                w.BeginSpriteTag();
                w.WriteU16(1);
                w.WriteU16(1);
            }
            if (c.pendingBits) w.WriteBits(5, 3);
            if (!plain && c.form == Form::Whole) {
                w.WriteShortTag(TagCode::PlaceObject2, body);
            } else if (!plain && c.form == Form::WithId) {
                w.WriteTagWithId(TagCode::PlaceObject2, 0x1234, body);
            } else if (!plain && c.form == Form::Tiny) {
                uint64_t word = 0;
                for (size_t i = 0; i < c.size; ++i) word |= uint64_t{body[i]} << (8 * i);
                w.WriteTinyTag(TagCode::PlaceObject2, word, c.size);
            } else if (c.form == Form::WithId) {
                w.BeginTag(TagCode::PlaceObject2);
                w.WriteU16(0x1234);
                w.WriteBytes(body);
                w.EndTag();
            } else {
                if (plain)
                    w.BeginTag(TagCode::PlaceObject2);
                else
                    w.BeginLongTag(TagCode::PlaceObject2);
                w.WriteBytes(body);
                w.EndTag();
            }
            if (c.inSprite) {
                w.WriteShowFrame();
                w.EndSpriteTag();
            }
            w.WriteShowFrame();
            auto bytes = w.FinishToBytes();
            return bytes ? *bytes : Bytes{};
        };
        const Bytes expected = write(true);
        ASSERT_FALSE(expected.empty()) << c.name << ", " << c.size << " bytes";
        EXPECT_EQ(write(false), expected) << c.name << ", " << c.size << " bytes";
    }
}

TEST(TagFraming, LongInnerTagInsideSpriteKeepsSpriteLengthRight) {
    SwfWriter w;
    w.Open(6);
    w.WriteHeader(10, 10, Fixed8::FromWhole(12));
    w.BeginSpriteTag();
    w.WriteU16(1);
    w.WriteU16(1);
    w.BeginTag(TagCode::DoAction);
    for (int i = 0; i < 100; ++i) w.WriteU8(0);
    w.EndTag();
    w.WriteShowFrame();
    w.WriteEnd();
    w.EndSpriteTag();
    w.WriteShowFrame();
    auto bytes = w.FinishToBytes();
    ASSERT_TRUE(bytes);
    test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(test::ReadSwfFile(*bytes, swf, error)) << error;
    ASSERT_EQ(swf.tags.size(), 3u);
    ASSERT_EQ(swf.tags[0].code, TagCode::DefineSprite);
    ASSERT_EQ(swf.tags[0].children.size(), 3u);
    EXPECT_TRUE(swf.tags[0].children[0].longHeader);
    EXPECT_EQ(swf.tags[0].children[0].body.size(), 100u);
}

// --- Whole files ---------------------------------------------------------

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path =
            std::filesystem::temp_directory_path() / ("glim_swf_test_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};

Bytes ReadFile(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), {});
}

void WriteSmallMovie(SwfWriter& w, int version, int frames) {
    w.Open(version);
    w.WriteHeader(550, 400, Fixed8::FromWhole(16));
    w.WriteSetBackgroundColor(Rgba{255, 255, 255, 255});
    for (int i = 0; i < frames; ++i) w.WriteShowFrame();
    w.WriteEnd();
}

TEST(WholeFile, EmptyMovieHoldsItsOwnLength) {
    SwfWriter w;
    w.SetCompress(false);
    w.Open(6);
    w.WriteHeader(550, 400, Fixed8::FromWhole(16));
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    ASSERT_TRUE(bytes);
    EXPECT_EQ(Bytes(bytes->begin(), bytes->begin() + 4), (Bytes{'F', 'W', 'S', 6}));
    EXPECT_EQ((*bytes)[4] | ((*bytes)[5] << 8) | ((*bytes)[6] << 16) | ((*bytes)[7] << 24),
              static_cast<int>(bytes->size()));
    test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(test::ReadSwfFile(*bytes, swf, error)) << error;
    EXPECT_EQ(swf.frameCount, 0);
    EXPECT_EQ(swf.xMax, 11000);
    EXPECT_EQ(swf.yMax, 8000);
    EXPECT_EQ(swf.frameRate, 16 << 8);
}

TEST(WholeFile, FrameCountIsTheFramesWrittenAndEndIsAddedWhenMissing) {
    SwfWriter w;
    w.Open(6);
    w.WriteHeader(100, 100, Fixed8::FromWhole(12));
    w.WriteShowFrame();
    w.WriteEmptySprite(1);  // its inner frame is not a frame of the movie
    w.WriteShowFrame();
    w.WriteShowFrame();
    w.WriteTinyTag(TagCode::ShowFrame, 0, 0);  // the tiny tags' writer counts its frames too
    auto bytes = w.FinishToBytes();
    ASSERT_TRUE(bytes);
    test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(test::ReadSwfFile(*bytes, swf, error)) << error;
    EXPECT_EQ(swf.frameCount, 4);
    EXPECT_EQ(swf.tags.back().code, TagCode::End);
}

TEST(WholeFile, CompressionByVersionAndSetting) {
    struct Case {
        int version;
        bool compress;
        bool expectCws;
    };
    for (auto c : {Case{5, true, false}, Case{6, false, false}, Case{6, true, true}, Case{8, true, true}}) {
        SCOPED_TRACE(c.version);
        SwfWriter w;
        w.SetCompress(c.compress);
        WriteSmallMovie(w, c.version, 2);
        SwfWriter plain;
        plain.SetCompress(false);
        WriteSmallMovie(plain, c.version, 2);
        auto plainBytes = plain.FinishToBytes();
        ASSERT_TRUE(plainBytes);
        Bytes plainBody(plainBytes->begin() + 8, plainBytes->end());
        auto bytes = w.FinishToBytes();
        ASSERT_TRUE(bytes);
        test::ReadSwf swf;
        std::string error;
        ASSERT_TRUE(test::ReadSwfFile(*bytes, swf, error)) << error;
        EXPECT_EQ(swf.compressed, c.expectCws);
        EXPECT_EQ(swf.version, c.version);
        EXPECT_EQ(swf.fileLength, plainBody.size() + 8);
        EXPECT_EQ(Bytes(swf.uncompressed.begin() + 8, swf.uncompressed.end()), plainBody);
        EXPECT_EQ(swf.frameCount, 2);
    }
}

TEST(WholeFile, FinishWritesTargetAndReplacesOldFile) {
    TempDir dir;
    auto target = dir.path / "movie.swf";
    std::ofstream(target) << "old contents";
    SwfWriter w;
    WriteSmallMovie(w, 6, 1);
    ASSERT_TRUE(w.Finish(target.string())) << w.FailureMessage();
    test::ReadSwf swf;
    std::string error;
    EXPECT_TRUE(test::ReadSwfFile(ReadFile(target), swf, error)) << error;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 1) << "no temporary file left";
}

TEST(WholeFile, FailuresLeaveNoFileAndShowOneMessage) {
    TempDir dir;
    struct Case {
        const char* name;
        std::function<void(SwfWriter&)> spoil;
        std::string target;
        std::string messageStart;
    };
    std::vector<Case> cases = {
        {"character ids run out",
         [](SwfWriter& w) {
             for (int i = 0; i < kMaxCharacterId; ++i) ASSERT_EQ(w.NextCharacterId(), i + 1);
             EXPECT_EQ(w.NextCharacterId(), 0);
             EXPECT_EQ(w.NextCharacterId(), 0);
         },
         "ids.swf", kTooManyCharactersMessage},
        {"tag left open", [](SwfWriter& w) { w.BeginTag(TagCode::DoAction); }, "open.swf",
         "The SWF writer finished with a tag still open."},
        {"folder missing", [](SwfWriter&) {}, "missing/movie.swf", "Can't create "},
        {"record too long for its length field",
         [](SwfWriter& w) {
             w.MarkPosition();
             w.WriteU16(0);
             w.WriteBytes(std::vector<uint8_t>(70000));
             w.PatchLength();
         },
         "long.swf", "A record of the movie is too long"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        SwfWriter w;
        WriteSmallMovie(w, 6, 1);
        c.spoil(w);
        auto target = dir.path / c.target;
        EXPECT_FALSE(w.Finish(target.string()));
        EXPECT_FALSE(std::filesystem::exists(target));
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text.rfind(c.messageStart, 0), 0u) << host.Messages()[0].text;
        EXPECT_EQ(host.Messages()[0].flags & platform::MB_ICONMASK, platform::MB_ICONSTOP);
        EXPECT_FALSE(w.IsOpen());
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path), {}), 0) << "no temporary file left";
}

TEST(WholeFile, FailedExportKeepsExistingTarget) {
    TempDir dir;
    auto target = dir.path / "movie.swf";
    std::ofstream(target) << "previous movie";
    SwfWriter w;
    WriteSmallMovie(w, 6, 1);
    w.Fail("something went wrong");
    EXPECT_FALSE(w.Finish(target.string()));
    std::ifstream f(target);
    std::string s((std::istreambuf_iterator<char>(f)), {});
    EXPECT_EQ(s, "previous movie");
}

TEST(WholeFile, ReopenAfterFailureStartsClean) {
    SwfWriter w;
    WriteSmallMovie(w, 6, 1);
    w.Fail("first export failed");
    EXPECT_FALSE(w.FinishToBytes());
    WriteSmallMovie(w, 6, 1);
    EXPECT_FALSE(w.Failed());
    EXPECT_EQ(w.NextCharacterId(), 1);
    EXPECT_TRUE(w.FinishToBytes());
}

TEST(WholeFile, OutOfRangeRectangleFailsInsteadOfWrapping) {
    SwfWriter w;
    w.Open(6);
    w.WriteRect(Rect{Twips(0), Twips(INT32_MAX), Twips(0), Twips(0)});
    EXPECT_TRUE(w.Failed());
}

// The buffer grows as the movie needs: a movie far beyond two megabytes is written whole; only a
// write past the buffer's limit (the largest file the header's length can count, lowered here) is
// refused, with the overflow message once, and the export fails without a file.
TEST(BufferLimit, AMovieOfManyMegabytesIsWritten) {
    TempDir dir;
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    SwfWriter w;
    EXPECT_EQ(w.BufferLimit(), kMaxSwfFileLength);
    w.SetCompress(false);
    w.Open(6);
    w.WriteHeader(550, 400, Fixed8::FromWhole(12));
    w.BeginTag(TagCode::JpegTables);
    w.WriteBytes(Bytes(3000000, 0x5A));
    w.EndTag();
    w.WriteShowFrame();
    const auto target = dir.path / "large.swf";
    ASSERT_TRUE(w.Finish(target.string())) << w.FailureMessage();
    EXPECT_TRUE(host.Messages().empty());
    test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(test::ReadSwfFile(ReadFile(target), swf, error)) << error;
    EXPECT_GT(swf.fileLength, 3000000u);
    EXPECT_EQ(swf.frameCount, 1);
}

TEST(BufferLimit, AWritePastTheLimitFailsTheExportWithTheOverflowMessageOnce) {
    TempDir dir;
    struct Case {
        const char* name;
        size_t fill;  // bytes written after the 8 of the file header, up to the limit
        std::function<void(SwfWriter&)> before;
        std::function<void(SwfWriter&)> past;
    };
    const std::vector<Case> cases = {
        {"u8", 16, nullptr, [](SwfWriter& w) { w.WriteU8(1); }},
        {"u16", 15, nullptr, [](SwfWriter& w) { w.WriteU16(1); }},
        {"u32", 13, nullptr, [](SwfWriter& w) { w.WriteU32(1); }},
        {"bits", 16, nullptr, [](SwfWriter& w) { w.WriteBits(1, 1); }},
        {"bytes", 10, nullptr, [](SwfWriter& w) { w.WriteBytes(Bytes(7, 1)); }},
        {"string", 14, nullptr, [](SwfWriter& w) { w.WriteString("ab", true); }},
        {"tag header", 15, nullptr, [](SwfWriter& w) { w.BeginTag(TagCode::ShowFrame); }},
        {"short tag", 14, nullptr, [](SwfWriter& w) { w.WriteShortTag(TagCode::DoAction, Bytes(1, 0)); }},
        {"tiny tag", 12, nullptr, [](SwfWriter& w) { w.WriteTinyTag(TagCode::RemoveObject2, 0x0102, 2); }},
        {"rectangle", 16, nullptr,
         [](SwfWriter& w) {
             w.WriteRect(Rect{Twips(0), Twips(11000), Twips(0), Twips(8000)});
         }},
        {"matrix", 16, nullptr, [](SwfWriter& w) { w.WriteMatrix(Matrix{}); }},
        // The header and 63 body bytes fit; the long header's length field does not.
        {"long form of a tag", 63, [](SwfWriter& w) { w.BeginTag(TagCode::JpegTables); },
         [](SwfWriter& w) { w.EndTag(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        SwfWriter w;
        const size_t before = c.before ? 2 : 0;
        w.SetBufferLimit(8 + before + c.fill);
        ASSERT_TRUE(w.Open(6));
        if (c.before) c.before(w);
        w.WriteBytes(Bytes(c.fill, 0));
        ASSERT_FALSE(w.Failed()) << "a buffer filled to its limit holds every byte";
        EXPECT_EQ(w.Position(), 8 + before + c.fill);
        c.past(w);
        EXPECT_TRUE(w.Failed());
        EXPECT_EQ(w.FailureMessage(), kOutputBufferOverflowMessage);
        EXPECT_FALSE(w.IsOpen()) << "the output is dropped at once";
        // Later writes fail silently.
        w.WriteU8(1);
        w.BeginTag(TagCode::ShowFrame);
        w.WriteRect(Rect{});
        const auto target = dir.path / "movie.swf";
        EXPECT_FALSE(w.Finish(target.string()));
        EXPECT_FALSE(std::filesystem::exists(target));
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, kOutputBufferOverflowMessage);
        EXPECT_EQ(host.Messages()[0].flags & platform::MB_ICONMASK, platform::MB_ICONSTOP);
        // The limit stays; the next export starts clean.
        w.SetBufferLimit(kMaxSwfFileLength);
        WriteSmallMovie(w, 6, 1);
        EXPECT_TRUE(w.FinishToBytes());
    }
}

// A whole tag that ends just at the buffer's limit is written, as the same tag opened and closed
// is: a writer that stores more bytes at once than the tag takes must not ask for room past it.
TEST(BufferLimit, AWholeTagEndingAtTheLimitIsWritten) {
    const Bytes body = {1, 2, 3, 4, 5};
    const std::vector<std::pair<const char*, std::function<void(SwfWriter&)>>> writes = {
        {"tiny tag", [](SwfWriter& w) { w.WriteTinyTag(TagCode::PlaceObject2, 0x0504030201, 5); }},
        {"short tag", [&](SwfWriter& w) { w.WriteShortTag(TagCode::PlaceObject2, body); }},
        {"tag with an id",
         [](SwfWriter& w) {
             w.WriteTagWithId(TagCode::PlaceObject2, 0x0201, Bytes{3, 4, 5});
         }},
    };
    for (const auto& [name, write] : writes) {
        SCOPED_TRACE(name);
        for (const size_t fill : {size_t{0}, size_t{4090}, size_t{5000}}) {
            SCOPED_TRACE(fill);
            SwfWriter w;
            w.SetMessageSink([](const std::string&) {});
            w.SetBufferLimit(8 + fill + 7);
            ASSERT_TRUE(w.Open(6));
            w.WriteBytes(Bytes(fill, 0));
            write(w);
            ASSERT_FALSE(w.Failed()) << w.FailureMessage();
            const Bytes tag(w.Buffer().begin() + 8 + static_cast<std::ptrdiff_t>(fill), w.Buffer().end());
            EXPECT_EQ(tag, (Bytes{0x85, 0x06, 1, 2, 3, 4, 5}));
        }
    }
}

// --- A movie written to its file as it is made ---------------------------

// Counts the writes of a file and makes the n-th time a step comes fail with an errno value.
class CountingProbe : public platform::WriteStepProbe {
public:
    CountingProbe(platform::WriteStep failing = platform::WriteStep::Create, int nth = 0, int error = 0)
        : m_failing(failing), m_nth(nth), m_error(error) {}
    int Before(platform::WriteStep step, const std::filesystem::path&) override {
        if (step == platform::WriteStep::Write) ++writes;
        if (step != m_failing || ++m_seen != m_nth) return 0;
        return m_error;
    }
    std::atomic<int> writes{0};

private:
    platform::WriteStep m_failing;
    int m_nth, m_error;
    std::atomic<int> m_seen{0};
};

// A frame of one tag of `size` body bytes, each frame's bytes its own.
void WriteBigFrame(SwfWriter& w, int frame, size_t size) {
    Bytes body(size);
    for (size_t i = 0; i < size; ++i) body[i] = static_cast<uint8_t>(frame * 37 + i * 7 + (i >> 12));
    w.BeginTag(TagCode::JpegTables);
    w.WriteBytes(body);
    w.EndTag();
    w.WriteShowFrame();
}

void WriteBigFrames(SwfWriter& w, int first, int count, size_t size) {
    for (int i = first; i < first + count; ++i) WriteBigFrame(w, i, size);
}

// An uncompressed movie's head, and where its frame count field is.
void OpenBigMovie(SwfWriter& w) {
    w.SetCompress(false);
    w.Open(6);
    w.WriteHeader(550, 400, Fixed8::FromWhole(12));
    w.WriteSetBackgroundColor(Rgba{10, 20, 30, 255});
}

std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    return names;
}

// The file is byte for byte what the same writes give in memory, whatever the body does to bytes
// already gone to the file: a patch, a truncation, an insertion below them, bits left open at a
// frame, frames inside a sprite.
TEST(StreamedMovie, TheFileIsTheBuffersBytes) {
    constexpr size_t kFrame = 300000;  // a piece goes to the file every four frames
    struct Case {
        const char* name;
        std::function<void(SwfWriter&)> write;
        int pieces;  // pieces at least that go to the file before Finish writes the rest
    };
    const std::vector<Case> cases = {
        {"frames past several pieces", [](SwfWriter& w) { WriteBigFrames(w, 0, 17, kFrame); }, 4},
        {"a patch below the bytes in the file",
         [](SwfWriter& w) {
             const size_t at = w.Position() + 1000;
             WriteBigFrames(w, 0, 9, kFrame);
             w.PatchU16(at, 0xBEEF);
             w.PatchU32(at + 1500000, 0x12345678);
             w.DirectBits()->PatchU8(at + 2500000, 0x77);
             WriteBigFrames(w, 9, 5, kFrame);
         },
         3},
        {"a patch below the bytes in the file, nothing made after it",
         [](SwfWriter& w) {
             const size_t at = w.Position() + 4;
             WriteBigFrames(w, 0, 9, kFrame);
             w.PatchU32(at, 0xCAFEF00D);
         },
         2},
        {"a truncation below them, the movie ending shorter",
         [](SwfWriter& w) {
             WriteBigFrames(w, 0, 5, kFrame);
             const size_t at = w.Position();
             WriteBigFrames(w, 5, 8, kFrame);
             w.DirectBits()->Truncate(at);
             WriteBigFrames(w, 20, 1, 1000);
         },
         2},
        {"a truncation below them, whole tags after it",
         [](SwfWriter& w) {
             const size_t at = w.Position() + 2;
             WriteBigFrames(w, 0, 9, kFrame);
             w.DirectBits()->Truncate(at);
             w.WriteShortTag(TagCode::DoAction, Bytes(40, 9));
             w.WriteTinyTag(TagCode::RemoveObject2, 0x0102, 2);
         },
         2},
        {"a truncation below them, the movie going on longer",
         [](SwfWriter& w) {
             const size_t at = w.Position() + 100;
             WriteBigFrames(w, 0, 9, kFrame);
             w.DirectBits()->Truncate(at);
             WriteBigFrames(w, 30, 9, kFrame);
         },
         4},
        {"an insertion below them",
         [](SwfWriter& w) {
             WriteBigFrames(w, 0, 9, kFrame);
             w.DirectBits()->InsertZeros(1200000, 6);
             WriteBigFrames(w, 9, 4, kFrame);
         },
         3},
        {"bits left open when frames begin",
         [](SwfWriter& w) {
             for (int i = 0; i < 13; ++i) {
                 w.BeginTag(TagCode::JpegTables);
                 w.WriteBytes(Bytes(kFrame, static_cast<uint8_t>(i)));
                 w.EndTag();
                 w.WriteBits(5, 3);
                 w.WriteShowFrame();
             }
         },
         3},
        {"a sprite's own frames",
         [](SwfWriter& w) {
             w.BeginSpriteTag();
             w.WriteU16(1);
             w.WriteU16(9);
             WriteBigFrames(w, 0, 9, kFrame);
             w.WriteEnd();
             w.EndSpriteTag();
             WriteBigFrames(w, 9, 5, kFrame);
         },
         1},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        SwfWriter inMemory;
        OpenBigMovie(inMemory);
        c.write(inMemory);
        const auto expected = inMemory.FinishToBytes();
        ASSERT_TRUE(expected);

        const auto target = dir.path / "movie.swf";
        std::ofstream(target) << "an earlier movie";
        SwfWriter w;
        OpenBigMovie(w);
        CountingProbe probe;
        ASSERT_TRUE(w.StreamTo(target.string(), &probe));
        c.write(w);
        ASSERT_TRUE(w.Finish(target.string())) << w.FailureMessage();
        // The pieces, then the rest.
        EXPECT_GE(probe.writes, c.pieces + 1);
        EXPECT_TRUE(ReadFile(target) == *expected) << "the file differs from the movie";
        EXPECT_EQ(FolderNames(dir.path), std::vector<std::string>{"movie.swf"}) << "no temporary file left";
        // The notice of a large file, as for a movie written at the end.
        ASSERT_EQ(host.Messages().size(), expected->size() > kLargeFileSize ? 1u : 0u);
        if (!host.Messages().empty()) {
            EXPECT_EQ(host.Messages()[0].text, kLargeFileMessage);
        }
        EXPECT_FALSE(w.IsOpen());
    }
}

// Handing a piece to the file gives the buffer room to the end of the next large page, and the
// file's thread makes that page while the movie is still short of it.
TEST(StreamedMovie, ThePageTheMovieFillsNextIsMadeBeforeTheMovieGetsThere) {
    constexpr size_t kLarge = size_t{2} << 20;
    BitWriter holder;  // holds whatever buffer an earlier writer left kept: the movie's is fresh
    holder.Reserve(size_t{64} << 10);
    TempDir dir;
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    SwfWriter w;
    OpenBigMovie(w);
    ASSERT_TRUE(w.StreamTo((dir.path / "movie.swf").string()));
    WriteBigFrames(w, 0, 4, 300000);  // the fourth frame hands the first piece
    BitWriter& out = *w.DirectBits();
    ASSERT_LT(out.Size(), kLarge);
    EXPECT_GE(out.Capacity(), 2 * kLarge);
    // A change below the handed bytes waits for the file's thread.
    out.PatchU8(0, out.Bytes()[0]);
    std::vector<unsigned char> resident(kLarge / static_cast<size_t>(sysconf(_SC_PAGESIZE)));
    ASSERT_EQ(mincore(const_cast<uint8_t*>(out.Data()) + kLarge, kLarge, resident.data()), 0);
    EXPECT_EQ(std::count_if(resident.begin(), resident.end(), [](unsigned char r) { return (r & 1) == 0; }), 0);
    ASSERT_TRUE(w.Finish((dir.path / "movie.swf").string())) << w.FailureMessage();
}

// The file follows the movie by eighth megabytes up to its first megabyte (sent to the device as
// they come, unflushed), then by quarter megabytes flushed on the file's thread, so that what
// Finish still has to write and flush is a quarter megabyte at most.
TEST(StreamedMovie, TheFileFollowsTheMovieByPieces) {
    constexpr size_t kFrame = 100000;
    TempDir dir;
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    SwfWriter w;
    OpenBigMovie(w);
    CountingProbe probe;
    const auto target = (dir.path / "movie.swf").string();
    ASSERT_TRUE(w.StreamTo(target, &probe));
    BitWriter& out = *w.DirectBits();
    // The bytes gone to the file once its thread has written what it was handed (a change to the
    // last byte handed waits for the thread, and hands only that byte again).
    const auto inFile = [&] {
        if (out.Handed() > 0) out.PatchU8(out.Handed() - 1, out.Bytes()[out.Handed() - 1]);
        for (const std::string& name : FolderNames(dir.path))
            if (name.ends_with(".tmp")) return static_cast<size_t>(std::filesystem::file_size(dir.path / name));
        return size_t{0};
    };
    WriteBigFrames(w, 0, 1, kFrame);
    EXPECT_EQ(inFile(), 0u) << "under an eighth of a megabyte: nothing handed";
    WriteBigFrames(w, 1, 1, kFrame);
    EXPECT_GE(inFile(), 2 * kFrame);
    EXPECT_EQ(probe.writes, 1);
    WriteBigFrames(w, 2, 8, kFrame);
    ASSERT_LT(out.Size(), SwfWriter::kStreamPiece);
    const size_t early = inFile();
    EXPECT_GT(early, out.Size() - SwfWriter::kEarlyStreamPiece) << "within an eighth of a megabyte";
    WriteBigFrames(w, 10, 1, kFrame);
    ASSERT_GT(out.Size(), SwfWriter::kStreamPiece);
    EXPECT_EQ(inFile(), early) << "past the megabyte, under a quarter megabyte more: nothing handed";
    WriteBigFrames(w, 11, 2, kFrame);
    EXPECT_GT(inFile(), out.Size() - kFrame) << "the file reaches the last frame shown";
    ASSERT_TRUE(w.Finish(target)) << w.FailureMessage();
    SwfWriter inMemory;
    OpenBigMovie(inMemory);
    WriteBigFrames(inMemory, 0, 13, kFrame);
    EXPECT_TRUE(ReadFile(target) == inMemory.FinishToBytes());
}

// A movie is written as it is made only where Finish writes it as it stands; elsewhere Finish
// writes as ever.
TEST(StreamedMovie, OnlyAnUncompressedMovieToItsOwnFileIsWrittenAsItIsMade) {
    TempDir dir;
    const auto target = (dir.path / "movie.swf").string();
    {
        SCOPED_TRACE("compressed");
        SwfWriter w;
        w.Open(6);
        EXPECT_FALSE(w.StreamTo(target));
        EXPECT_TRUE(FolderNames(dir.path).empty()) << "no file begun";
        WriteBigFrames(w, 0, 4, 300000);
        ASSERT_TRUE(w.Finish(target)) << w.FailureMessage();
        EXPECT_EQ(ReadFile(target)[0], 'C');
    }
    {
        SCOPED_TRACE("finished to another file");
        SwfWriter w;
        OpenBigMovie(w);
        ASSERT_TRUE(w.StreamTo(target));
        WriteBigFrames(w, 0, 5, 300000);
        const auto other = dir.path / "other.swf";
        ASSERT_TRUE(w.Finish(other.string())) << w.FailureMessage();
        EXPECT_EQ(FolderNames(dir.path).size(), 2u) << "the first file taken away";
        EXPECT_EQ(ReadFile(target)[0], 'C') << "the earlier movie stays";
        SwfWriter inMemory;
        OpenBigMovie(inMemory);
        WriteBigFrames(inMemory, 0, 5, 300000);
        EXPECT_TRUE(ReadFile(other) == inMemory.FinishToBytes());
    }
    {
        SCOPED_TRACE("finished in memory");
        SwfWriter w;
        OpenBigMovie(w);
        ASSERT_TRUE(w.StreamTo((dir.path / "third.swf").string()));
        WriteBigFrames(w, 0, 5, 300000);
        EXPECT_TRUE(w.FinishToBytes());
        EXPECT_EQ(FolderNames(dir.path).size(), 2u) << "the file taken away";
    }
    {
        SCOPED_TRACE("no such folder");
        SwfWriter w;
        OpenBigMovie(w);
        EXPECT_FALSE(w.StreamTo((dir.path / "missing" / "movie.swf").string()));
        EXPECT_TRUE(w.IsOpen());
    }
}

// An export that fails after pieces went to the file leaves the earlier target as it was and no
// file beside it, and says why once; a write that failed on the file's thread fails the export at
// Finish with the message of a failed write.
TEST(StreamedMovie, AFailureAfterPiecesWentToTheFileLeavesTheTargetAsItWas) {
    using platform::WriteStep;
    struct Case {
        const char* name;
        WriteStep step;
        int nth, error;
        std::function<void(SwfWriter&)> spoil;
        bool finish;
        std::string message;  // "" for the file's message, "Can't create <target>" and the cause
        std::string cause;
    };
    const std::vector<Case> cases = {
        {"the flush fails", WriteStep::Flush, 1, EIO, nullptr, true, "", "There was a hardware error."},
        {"the rename fails", WriteStep::Rename, 1, EACCES, nullptr, true, "", "The file could not be accessed."},
        {"a write on the file's thread fails", WriteStep::Write, 2, ENOSPC, nullptr, true, "", "The disk is full."},
        {"the writer fails in the body", WriteStep::Create, 0, 0,
         [](SwfWriter& w) { w.Fail("A tag of the movie is too long for a SWF file."); }, true,
         "A tag of the movie is too long for a SWF file.", ""},
        {"the buffer overflows", WriteStep::Create, 0, 0, [](SwfWriter& w) { WriteBigFrames(w, 20, 8, 300000); }, true,
         kOutputBufferOverflowMessage, ""},
        {"the export is dropped", WriteStep::Create, 0, 0, [](SwfWriter& w) { w.Abort(); }, false, "", ""},
        {"a tag left open", WriteStep::Create, 0, 0, [](SwfWriter& w) { w.BeginTag(TagCode::DoAction); }, true,
         "The SWF writer finished with a tag still open.", ""},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        const auto target = dir.path / "movie.swf";
        std::ofstream(target) << "an earlier movie";
        SwfWriter w;
        w.SetBufferLimit(6000000);
        OpenBigMovie(w);
        CountingProbe probe(c.step, c.nth, c.error);
        ASSERT_TRUE(w.StreamTo(target.string(), &probe));
        WriteBigFrames(w, 0, 13, 300000);
        if (c.spoil) c.spoil(w);
        if (c.finish) {
            EXPECT_FALSE(w.Finish(target.string()));
        }
        EXPECT_GE(probe.writes, 1) << "pieces went to the file";
        EXPECT_FALSE(w.IsOpen());
        const Bytes old = ReadFile(target);
        EXPECT_EQ(std::string(old.begin(), old.end()), "an earlier movie");
        EXPECT_EQ(FolderNames(dir.path), std::vector<std::string>{"movie.swf"}) << "no temporary file left";
        if (!c.finish) {
            EXPECT_TRUE(host.Messages().empty());
            continue;
        }
        ASSERT_EQ(host.Messages().size(), 1u);
        const std::string expected =
            c.message.empty() ? "Can't create " + target.string() + "\n\n" + c.cause : c.message;
        EXPECT_EQ(host.Messages()[0].text, expected);
        // The writer is usable again.
        w.SetBufferLimit(kMaxSwfFileLength);
        WriteSmallMovie(w, 6, 1);
        EXPECT_TRUE(w.FinishToBytes());
    }
}

// Pixels beyond a twip field come out at its ends, which no record holds, so
// the export fails instead of writing a wrapped-round number.
TEST(Units, ConversionsAndSumsSaturateAtTheFieldsEnds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double px;
        int32_t plain, point;
    };
    const Case cases[] = {
        {1e308, INT32_MAX, INT32_MAX},
        {-1e308, INT32_MIN, INT32_MIN},
        {2e8, INT32_MAX, INT32_MAX},
        {nan, INT32_MAX, INT32_MAX},
        {-1.3, -26, -25},
        {107374182.0, 2147483640, 2147483640},
        {-107374182.0, -2147483640, -2147483639},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.px);
        EXPECT_EQ(Twips::FromPixels(Pixels(c.px)).value, c.plain);
        EXPECT_EQ(Twips::FromPixelsPoint(Pixels(c.px)).value, c.point);
    }
    EXPECT_EQ(Twips::FromWholePixels(200000000).value, INT32_MAX);
    EXPECT_EQ(Twips::FromWholePixels(-200000000).value, INT32_MIN);
    EXPECT_EQ((Twips(INT32_MAX) + Twips(20)).value, INT32_MAX);
    EXPECT_EQ((Twips(INT32_MIN) - Twips(20)).value, INT32_MIN);
    EXPECT_EQ((-Twips(INT32_MIN)).value, INT32_MAX);
    EXPECT_EQ(Fixed16::FromDouble(1e10).raw, INT32_MAX);

    SwfWriter w;
    w.Open(6);
    w.WriteHeader(200000000, 300, Fixed8::FromWhole(12));
    EXPECT_TRUE(w.Failed());
    EXPECT_EQ(w.FailureMessage(), "A rectangle of the movie lies outside the range a SWF file can hold.");
}

}  // namespace
}  // namespace glim::swf
