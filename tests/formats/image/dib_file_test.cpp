/*
 * Builds small bitmap files byte by byte, sound ones and ones whose headers contradict their
 * contents, and checks what LoadDibFromFile makes of them. A DibLayout describes the file,
 * DibBytes turns it into bytes, and the fixture writes these to a temporary file and collects the
 * messages shown through a scripted host. A refused file must leave both the picture and the
 * palette empty, and most refusals must be silent.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "formats/image/dib_file.h"

namespace glim::test {
namespace {

// The defaults describe a sound 8-bit file; a test changes single fields to make the header lie.
// coloursUsed is what the header claims and tableEntries what is really written, so the two can
// disagree.
struct DibLayout {
    int bits = 8;
    std::uint32_t coloursUsed = 2;
    int tableEntries = 2;  // entries actually written
    int offsetShift = 0;   // added to the true offset of the pixel data
    std::uint32_t headerSize = 40;
};

// A 2 x 2 bitmap, bottom row first: palette pictures use entries 0 and 1 (red and blue).
std::vector<std::uint8_t> DibBytes(const DibLayout& l) {
    std::vector<std::uint8_t> b;
    // Writes the low n bytes of v, lowest first, as the format stores its numbers: put(0xFF0000,
    // 4) gives 00 00 FF 00.
    const auto put = [&b](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    // Rows are padded to a multiple of four bytes: two pixels take 4 bytes at 4 or 8 bits and 8
    // bytes at 24 bits. With the default two table entries the pixel data starts at 14 + 40 + 8 =
    // 62.
    const int rowBytes = ((2 * l.bits + 31) / 32) * 4;
    const std::uint32_t offset = 14 + 40 + static_cast<std::uint32_t>(l.tableEntries) * 4;
    b.push_back('B'), b.push_back('M');
    put(offset + static_cast<std::uint32_t>(rowBytes * 2), 4), put(0, 4);
    put(static_cast<std::uint32_t>(static_cast<int>(offset) + l.offsetShift), 4);
    put(l.headerSize, 4), put(2, 4), put(2, 4), put(1, 2), put(static_cast<std::uint32_t>(l.bits), 2);
    put(0, 4), put(0, 4), put(2835, 4), put(2835, 4), put(l.coloursUsed, 4), put(0, 4);
    for (int i = 0; i < l.tableEntries; ++i) put(i == 0 ? 0xFF0000u : 0x0000FFu, 4);  // as B, G, R, 0: red, then blue
    for (int row = 0; row < 2; ++row) {
        std::vector<std::uint8_t> r(static_cast<size_t>(rowBytes), 0);
        // Each row is red, then blue. At 8 bits these are the indices 0 and 1 in two bytes, at 4
        // bits the high and low half of one byte, and at 24 bits blue, green and red for each
        // pixel, followed by two bytes of padding.
        if (l.bits == 8) r[1] = 1;
        if (l.bits == 4) r[0] = 0x01;
        if (l.bits == 24) r = {0, 0, 255, 255, 0, 0, 0, 0};
        b.insert(b.end(), r.begin(), r.end());
    }
    return b;
}

class DibFile : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const std::string path = ::testing::TempDir() + "glim_dib_" + std::to_string(getpid()) + "_" + name;
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the caller gets the path to read.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& m : m_host.Messages()) out.push_back(m.text);
        return out;
    }
    // The host must be declared before the guard: members are built in this order and destroyed in
    // reverse, so the guard never outlives the host it refers to.
    platform::ScriptedHost m_host;
    platform::HostGuard m_guard{m_host};
};

TEST_F(DibFile, ReadsThePictureAndItsColourTable) {
    Bitmap32 out;
    std::vector<std::uint32_t> palette;
    ASSERT_TRUE(LoadDibFromFile(Write("8.bmp", DibBytes({})), out, &palette, true));
    ASSERT_EQ(out.width, 2);
    ASSERT_EQ(out.height, 2);
    EXPECT_EQ(out.pixels, (std::vector<std::uint32_t>{0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF}));
    EXPECT_EQ(palette, (std::vector<std::uint32_t>{0xFF0000, 0x0000FF}));
    EXPECT_TRUE(Texts().empty());

    DibLayout wide;
    wide.bits = 24, wide.coloursUsed = 0, wide.tableEntries = 0;
    ASSERT_TRUE(LoadDibFromFile(Write("24.bmp", DibBytes(wide)), out, &palette, true));
    EXPECT_EQ(out.pixels[0], 0xFF0000u);
    // The palette still held the two colours of the 8-bit file, so this shows that a load without
    // a table clears it.
    EXPECT_TRUE(palette.empty());
}

TEST_F(DibFile, FilesThatAreNoBitmapOrLieAreRefused) {
    struct Case {
        const char* what;
        DibLayout layout;
        bool refuseSixteen;
        const char* message;
    };
    // The layout numbers are depth, colours claimed, entries written, offset shift and header
    // size. For example, 200 colours would need 800 bytes of table in a file of 70, and a shift of
    // -4 puts the pixel data at 58, inside the table that ends at 62.
    const Case cases[] = {
        {"16 colours refused", {4, 16, 16, 0, 40}, true, kSixteenColourBitmapMessage},
        {"more colours than the depth has", {8, 300, 2, 0, 40}, false, nullptr},
        {"a colour table longer than the file", {8, 200, 2, 0, 40}, false, nullptr},
        {"pixel data inside the colour table", {8, 2, 2, -4, 40}, false, nullptr},
        {"pixel data past the end", {8, 2, 2, 4000, 40}, false, nullptr},
        {"a depth no bitmap has", {7, 2, 2, 0, 40}, false, nullptr},
        {"a header larger than the file", {8, 2, 2, 0, 4000}, false, nullptr},
        {"a header too short", {8, 2, 2, 0, 12}, false, nullptr},
    };
    for (const Case& c : cases) {
        m_host.ClearRecords();
        Bitmap32 out;
        // The palette starts with one entry so that the check below proves the refusal emptied it.
        std::vector<std::uint32_t> palette{1};
        EXPECT_FALSE(LoadDibFromFile(Write("bad.bmp", DibBytes(c.layout)), out, &palette, c.refuseSixteen)) << c.what;
        EXPECT_TRUE(out.pixels.empty()) << c.what;
        EXPECT_TRUE(palette.empty()) << c.what;
        EXPECT_EQ(Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.what;
    }
    // Without the refusal the 16-colour bitmap reads.
    Bitmap32 out;
    EXPECT_TRUE(LoadDibFromFile(Write("16.bmp", DibBytes({4, 16, 16, 0, 40})), out, nullptr, false));

    m_host.ClearRecords();
    EXPECT_FALSE(LoadDibFromFile(Write("text.bmp", {'h', 'e', 'l', 'l', 'o'}), out, nullptr, false));
    EXPECT_TRUE(Texts().empty()) << "no bitmap: no message";
    const std::string missing = ::testing::TempDir() + "glim_dib_missing.bmp";
    EXPECT_FALSE(LoadDibFromFile(missing, out, nullptr, false));
    EXPECT_EQ(Texts(), std::vector<std::string>{std::string(kCantOpenBitmapMessage) + missing});
}

}  // namespace
}  // namespace glim::test
