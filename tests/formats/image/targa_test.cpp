// Targa reader: orientations, the ID field, and refusals of files it cannot read.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "render/canvas/canvas_image.h"
#include "render/canvas/raster_canvas.h"

namespace glim {
namespace {

using render::Rgb;

// The environment variable replaces the whole data directory. Only when it is unset is the source
// tree used, and that default is joined from string literals at compile time.
std::string DataPath(const std::string& name) {
    const char* dir = std::getenv("GLIM_TEST_DATA");
    return std::string(dir ? dir : GLIM_SOURCE_DIR "/tests/data") + "/render/" + name;
}

std::string TargaTempPath(const std::string& name) { return ::testing::TempDir() + "glim_render_" + name; }

// The fixed 18 bytes: ID length at 0, image type at 2, width at 12, height at 14, depth at 16,
// descriptor at 17. Sizes are stored low byte first, so 65535 becomes FF FF. The zeros mean no
// colour table and an origin of 0.
std::vector<std::uint8_t> Header(int idLength, int type, int w, int h, int depth, int descriptor) {
    return {static_cast<std::uint8_t>(idLength),
            0,
            static_cast<std::uint8_t>(type),
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            0,
            static_cast<std::uint8_t>(w & 0xFF),
            static_cast<std::uint8_t>(w >> 8),
            static_cast<std::uint8_t>(h & 0xFF),
            static_cast<std::uint8_t>(h >> 8),
            static_cast<std::uint8_t>(depth),
            static_cast<std::uint8_t>(descriptor)};
}

// Keeps the name's extension exactly as given, upper or lower case, which the tests below depend
// on.
std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    std::string path = TargaTempPath(name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(TargaReader, EveryOrientationLoadsRightSideUp) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    // The four files hold one 3 x 2 picture stored from different corners. Its six colours all
    // differ, so a flip in either direction puts a wrong one somewhere.
    for (const char* name : {"bottom_left_24.tga", "top_left_24.tga", "bottom_right_32.tga", "top_right_32_id.tga"}) {
        RasterCanvas c;
        std::string message;
        ASSERT_EQ(LoadImageFile(c, DataPath(name), &message), 1) << name << ": " << message;
        ASSERT_TRUE(c.HasSize(3, 2)) << name;
        EXPECT_TRUE(c.HasBitmap());
        EXPECT_EQ(c.GetPixel(0, 0), Rgb(255, 0, 0)) << name;
        EXPECT_EQ(c.GetPixel(1, 0), Rgb(0, 255, 0)) << name;
        EXPECT_EQ(c.GetPixel(2, 0), Rgb(0, 0, 255)) << name;
        EXPECT_EQ(c.GetPixel(0, 1), Rgb(255, 255, 255)) << name;
        EXPECT_EQ(c.GetPixel(1, 1), Rgb(0, 0, 0)) << name;
        EXPECT_EQ(c.GetPixel(2, 1), Rgb(128, 64, 32)) << name;
        // 32-bit files carry their alpha into the fourth byte.
        const bool deep = std::string(name).find("32") != std::string::npos;
        // The 32-bit files have alpha 200 in their first pixel; after a 24-bit load the byte is 0.
        EXPECT_EQ(c.Pixels()[0] >> 24, deep ? 200u : 0u) << name;
    }
    EXPECT_TRUE(host.Messages().empty());
}

TEST(TargaReader, RefusesWhatItCannotRead) {
    // Type 2 is uncompressed true colour, and descriptor 0x20 puts the first row at the top.
    std::vector<std::uint8_t> good = Header(0, 2, 2, 2, 24, 0x20);
    // 2 x 2 pixels of 3 bytes, so the file is exactly 18 + 12 = 30 bytes long.
    good.resize(good.size() + 2 * 2 * 3, 0x40);
    std::vector<std::uint8_t> rle = good;
    rle[2] = 10;
    std::vector<std::uint8_t> deep16 = Header(0, 2, 2, 2, 16, 0);
    // The 8 bytes are all that 2 x 2 pixels of 16 bits need, so only the depth is left to refuse.
    deep16.resize(deep16.size() + 8);
    // One byte short of the last pixel.
    std::vector<std::uint8_t> shortData(good.begin(), good.end() - 1);
    std::vector<std::uint8_t> shortHeader(good.begin(), good.begin() + 10);
    // The expected message is about the size, not about a short file, so the dimensions have to be
    // judged before the length.
    std::vector<std::uint8_t> huge = Header(0, 2, 65535, 65535, 32, 0);  // claims 16 GB in 18 bytes
    // The ID field claims 200 bytes, but only the 3 of a single pixel follow.
    std::vector<std::uint8_t> idPastEnd = Header(200, 2, 1, 1, 24, 0);
    idPastEnd.resize(idPastEnd.size() + 3);
    std::vector<std::uint8_t> zero = Header(0, 2, 0, 5, 24, 0);
    // The last case holds the well-formed bytes under a .bmp name, so it is the extension that
    // gets it refused.
    struct Case {
        const char* name;
        std::string path;
        const char* message;
    } cases[] = {
        {"rle", Write("rle.tga", rle), "Targa: image type not yet supported"},
        {"16-bit", Write("d16.tga", deep16), "Targa: bit depth not yet supported"},
        {"short pixels", Write("short.tga", shortData), "Targa: file is too short"},
        {"short header", Write("shorthdr.tga", shortHeader), "Targa: file is too short"},
        {"huge", Write("huge.TGA", huge), "Targa: image size not supported"},
        {"id past the end", Write("id.tga", idPastEnd), "Targa: file is too short"},
        {"zero width", Write("zero.tga", zero), "Targa: image size not supported"},
        {"missing", TargaTempPath("does_not_exist.tga"), "Targa: could not open file"},
        {"not a Targa path", Write("picture.bmp", good), "Unsupported image file type"},
    };
    for (const Case& k : cases) {
        // A new host for each case, so that the count of messages below starts from zero.
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        RasterCanvas c;
        ASSERT_EQ(c.Create(4, 4), 1);
        c.Fill(Rgb(1, 2, 3));
        std::string message;
        EXPECT_EQ(LoadImageFile(c, k.path, &message), 0) << k.name;
        EXPECT_EQ(message, k.message) << k.name;
        // An ASSERT, because the next line reads the first message.
        ASSERT_EQ(host.Messages().size(), 1u) << k.name;
        EXPECT_EQ(host.Messages()[0].text, k.message);
        // A refused file leaves the canvas as it was.
        EXPECT_TRUE(c.HasSize(4, 4)) << k.name;
        EXPECT_EQ(c.GetPixel(3, 3), Rgb(1, 2, 3)) << k.name;
    }
    // The well-formed file loads; upper-case extensions are Targa too.
    RasterCanvas c;
    EXPECT_EQ(LoadImageFile(c, Write("good.TgA", good)), 1);
    // Every pixel byte was 0x40, so each channel must be 0x40 too.
    EXPECT_EQ(c.GetPixel(1, 1), Rgb(0x40, 0x40, 0x40));
}

}  // namespace
}  // namespace glim
