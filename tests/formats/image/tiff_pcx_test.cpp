// TIFF and PCX pictures made by ImageMagick (tests/data/formats/image/make-samples) decode to the
// pixels ImageMagick reads from them; damaged and oversized ones are refused with a message.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/image/image_decode.h"
#include "formats/image/image_file.h"

namespace glim {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::string DataFolder() {
    const char* data = std::getenv("GLIM_TEST_DATA");
    return std::string(data ? data : GLIM_SOURCE_DIR "/tests/data");
}

Bytes ReadAll(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

std::string WriteTemp(const std::string& name, const Bytes& bytes) {
    const std::string path = ::testing::TempDir() + "glim_tiffpcx_" + name;
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

int Channel(std::uint32_t c, int shift) { return static_cast<int>((c >> shift) & 0xFF); }

// The largest difference of any channel of any pixel; -1 when the sizes differ.
int LargestDifference(const Bitmap32& a, const Bitmap32& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return -1;
    int most = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        for (int shift : {0, 8, 16})
            most = std::max(most, std::abs(Channel(a.pixels[i], shift) - Channel(b.pixels[i], shift)));
    return most;
}

struct Sample {
    const char* file;  // under render/fuzz
    ImageKind kind;
    int tolerance;  // CMYK is turned into RGB by a formula that may round otherwise
    int bitCount;   // what the kept detail says of the file's pixels
};

const Sample kSamples[] = {
    {"tiff/strips_lzw.tif", ImageKind::Tiff, 0, 24}, {"tiff/tiles_zip.tif", ImageKind::Tiff, 0, 24},
    {"tiff/rgb16.tif", ImageKind::Tiff, 0, 24},      {"tiff/palette.tif", ImageKind::Tiff, 0, 24},
    {"tiff/gray.tif", ImageKind::Tiff, 0, 24},       {"tiff/rgba.tif", ImageKind::Tiff, 1, 32},
    {"tiff/cmyk.tif", ImageKind::Tiff, 2, 24},       {"tiff/bilevel_g4.tif", ImageKind::Tiff, 0, 24},
    {"tiff/pages.tif", ImageKind::Tiff, 0, 24},      {"pcx/truecolor.pcx", ImageKind::Pcx, 0, 24},
    {"pcx/palette.pcx", ImageKind::Pcx, 0, 8},       {"pcx/bilevel.pcx", ImageKind::Pcx, 0, 1},
    {"pcx/rgba.pcx", ImageKind::Pcx, 1, 32},
};

// The name of ImageMagick's reading of a sample: "tiff/rgb16.tif" -> "rgb16_tif.png".
std::string ReferenceOf(const std::string& file) {
    std::string name = file.substr(file.find('/') + 1);
    name[name.rfind('.')] = '_';
    return DataFolder() + "/formats/image/" + name + ".png";
}

TEST(TiffPcxDecode, SamplesOfOtherProgramsGiveTheirPixels) {
    for (const Sample& s : kSamples) {
        SCOPED_TRACE(s.file);
        const std::string path = DataFolder() + "/render/fuzz/" + s.file;
        const Bytes bytes = ReadAll(path);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(SniffImageKind(bytes.data(), bytes.size()), s.kind);
        Bitmap32 expected;
        ASSERT_TRUE(ReadPng(ReferenceOf(s.file), expected));

        // Laid over white, as the background picture and the previews take it.
        Bitmap32 shown;
        std::string error;
        ASSERT_TRUE(DecodeImageFile(path, shown, &error)) << error;
        EXPECT_LE(LargestDifference(shown, expected), s.tolerance);
        EXPECT_GE(LargestDifference(shown, expected), 0) << shown.width << " x " << shown.height;

        // Kept with its transparency, as bitmap objects take it.
        Bitmap32 kept;
        PictureAlpha detail;
        ASSERT_TRUE(DecodePictureFile(path, kept, detail, &error)) << error;
        EXPECT_EQ(detail.bitCount, s.bitCount);
        ASSERT_EQ(detail.alpha.size(), kept.pixels.size());
        if (detail.IsPalette()) {
            ASSERT_EQ(detail.indices.size(), kept.pixels.size());
            for (std::size_t i = 0; i < kept.pixels.size(); ++i)
                ASSERT_EQ(kept.pixels[i], detail.palette[detail.indices[i]]) << "pixel " << i;
        }
        if (s.bitCount != 32) {
            EXPECT_LE(LargestDifference(kept, expected), s.tolerance);
            EXPECT_GE(LargestDifference(kept, expected), 0);
        }
    }
}

// The pictures with alpha: half-transparent red over nothing at the top left, opaque green at the
// bottom right. Kept, each pixel has its own colour and its opacity; shown, it is laid over white.
TEST(TiffPcxDecode, AlphaIsKeptOrLaidOverWhite) {
    for (const char* file : {"tiff/rgba.tif", "pcx/rgba.pcx"}) {
        SCOPED_TRACE(file);
        const std::string path = DataFolder() + "/render/fuzz/" + file;
        Bitmap32 kept, shown;
        PictureAlpha detail;
        ASSERT_TRUE(DecodePictureFile(path, kept, detail));
        ASSERT_TRUE(DecodeImageFile(path, shown));
        const std::size_t topLeft = 0, bottomRight = kept.pixels.size() - 1, empty = 19;
        EXPECT_NEAR(detail.alpha[topLeft], 0x80, 1);
        EXPECT_NEAR(Channel(kept.pixels[topLeft], 16), 0xE0, 2) << "its own red, not darkened";
        EXPECT_NEAR(Channel(kept.pixels[topLeft], 8), 0x10, 2);
        EXPECT_NEAR(Channel(shown.pixels[topLeft], 8), 0x87, 2) << "green: half of 0x10 and half of white";
        EXPECT_EQ(detail.alpha[bottomRight], 255);
        EXPECT_EQ(kept.pixels[bottomRight], 0x10C020u);
        EXPECT_EQ(detail.alpha[empty], 0);
        EXPECT_EQ(shown.pixels[empty], 0xFFFFFFu);
    }
}

void Put16(Bytes& b, std::size_t at, unsigned v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Each damage is refused with its message, out left empty, whatever the other decoders would say.
TEST(TiffPcxDecode, DamagedAndOversizedFilesAreRefused) {
    const Bytes tiff = ReadAll(DataFolder() + "/render/fuzz/tiff/strips_lzw.tif");
    const Bytes pcx = ReadAll(DataFolder() + "/render/fuzz/pcx/truecolor.pcx");
    const Bytes palettePcx = ReadAll(DataFolder() + "/render/fuzz/pcx/palette.pcx");
    ASSERT_FALSE(tiff.empty());
    ASSERT_FALSE(pcx.empty());
    struct Case {
        const char* name;
        Bytes bytes;
        const char* error;  // the start of the message
    };
    std::vector<Case> cases;
    cases.push_back({"tiff header only", Bytes(tiff.begin(), tiff.begin() + 8), "TIFF: "});
    {
        // The first directory's offset points past the end.
        Bytes b = tiff;
        b[4] = b[5] = b[6] = 0x7F;
        cases.push_back({"tiff directory missing", b, "TIFF: "});
    }
    {
        // Cut in the middle of the coded strips.
        Bytes b(tiff.begin(), tiff.begin() + 40);
        Bytes rest(tiff.begin() + 40, tiff.end());
        for (std::uint8_t& c : rest) c = 0;
        b.insert(b.end(), rest.begin(), rest.end());
        cases.push_back({"tiff strips zeroed", b, "TIFF: "});
    }
    cases.push_back({"pcx cut short", Bytes(pcx.begin(), pcx.begin() + pcx.size() / 2), "PCX: file is damaged"});
    {
        Bytes b = pcx;
        Put16(b, 8, 40000);  // x max: wider than any picture we take
        cases.push_back({"pcx too wide", b, "PCX: image size not supported"});
    }
    {
        Bytes b = pcx;
        Put16(b, 66, 2);  // fewer bytes per line than the width needs
        cases.push_back({"pcx short lines", b, "PCX: file is damaged"});
    }
    {
        Bytes b = pcx;
        b[65] = 2;  // 8 bits in two planes is no kind of PCX
        cases.push_back({"pcx two planes", b, "PCX: bit depth not supported"});
    }
    {
        Bytes b = palettePcx;
        b[b.size() - 769] = 0;  // the colour table's mark
        cases.push_back({"pcx table missing", b, "PCX: colour table is missing"});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteTemp("damaged", c.bytes);
        Bitmap32 out;
        std::string error;
        EXPECT_FALSE(DecodeImageFile(path, out, &error));
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_TRUE(out.pixels.empty());
        PictureAlpha detail;
        EXPECT_FALSE(DecodePictureFile(path, out, detail, &error));
        EXPECT_TRUE(detail.alpha.empty());
    }
}

// A TIFF that claims a picture larger than any we take is refused before anything is allocated
// for it (the sanitizer's allocator would fail the test otherwise).
TEST(TiffPcxDecode, AHugeTiffIsRefusedByItsHeader) {
    Bytes b = {'I', 'I', 42, 0, 8, 0, 0, 0};
    const auto entry = [&b](unsigned tag, unsigned type, std::uint32_t value) {
        const std::uint8_t e[12] = {static_cast<std::uint8_t>(tag),
                                    static_cast<std::uint8_t>(tag >> 8),
                                    static_cast<std::uint8_t>(type),
                                    0,
                                    1,
                                    0,
                                    0,
                                    0,
                                    static_cast<std::uint8_t>(value),
                                    static_cast<std::uint8_t>(value >> 8),
                                    static_cast<std::uint8_t>(value >> 16),
                                    static_cast<std::uint8_t>(value >> 24)};
        b.insert(b.end(), e, e + 12);
    };
    b.push_back(6);
    b.push_back(0);
    entry(256, 4, 60000);  // width
    entry(257, 4, 60000);  // height
    entry(258, 3, 8);      // bits per sample
    entry(262, 3, 1);      // grey
    entry(273, 4, 0);      // strip offsets
    entry(279, 4, 0);      // strip byte counts
    b.insert(b.end(), 4, 0);
    Bitmap32 out;
    std::string error;
    EXPECT_FALSE(DecodeTiff(b.data(), b.size(), out, &error));
    EXPECT_EQ(error, "TIFF: image size not supported");
}

}  // namespace
}  // namespace glim
