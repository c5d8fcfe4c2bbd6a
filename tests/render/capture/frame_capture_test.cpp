// Frame captures: the naming rule and the picture files written per frame.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "render/canvas/canvas_image.h"
#include "render/canvas/raster_canvas.h"
#include "render/capture/frame_capture.h"
#include "render/capture/movie_capture.h"

namespace glim {
namespace {

// Follows a capture from the chosen file name to numbered pictures on disk. A name is split into
// prefix, start number and extension, the number is padded to a digit count, and a writer saves
// canvases under successive numbers. The tests that write use the temporary folder, then read
// pixels or header bytes back and compare them with the source canvas. The failure test also
// relies on the device /dev/full, which accepts an open but refuses the data.
TEST(FrameCapture, SplitsTheChosenName) {
    // The start number comes from the digits just before the extension, but one character is kept
    // for the prefix: "12.bmp" gives "1" and 2, not an empty prefix and 12. Without digits the
    // count starts at 1, and a run too long for an int is held at 999999999. The extension is
    // matched by case, so "JPG" is refused although "jpg" is accepted.
    struct Case {
        const char* path;
        bool ok;
        const char* prefix;
        const char* ext;
        int start;
        const char* message;
    } cases[] = {
        {"/tmp/clip007.png", true, "/tmp/clip", "png", 7, ""},
        {"clip.png", true, "clip", "png", 1, ""},
        {"12.bmp", true, "1", "bmp", 2, ""},
        {"a.b/shot9.jpg", true, "a.b/shot", "jpg", 9, ""},
        {"x99999999999999999999.bmp", true, "x", "bmp", 999999999, ""},
        {"shot.JPG", false, "", "", 0, MessageText(kMsgUnsupportedExtension)},
        {"shot.gif", false, "", "", 0, MessageText(kMsgUnsupportedExtension)},
        {"shot", false, "", "", 0, MessageText(kMsgMissingExtension)},
    };
    for (const Case& k : cases) {
        CaptureName name;
        std::string message;
        EXPECT_EQ(SplitCaptureName(k.path, name, &message), k.ok) << k.path;
        // The name is compared only after a success; a refused path is judged by its message
        // instead.
        if (k.ok) {
            EXPECT_EQ(name.prefix, k.prefix) << k.path;
            EXPECT_EQ(name.extension, k.ext) << k.path;
            EXPECT_EQ(name.start, k.start) << k.path;
        } else {
            EXPECT_EQ(message, k.message) << k.path;
        }
    }
}

TEST(FrameCapture, NumbersArePaddedToTheDigitCount) {
    // The zeros added are the digit count less the number's own length: 5 with 6 digits lacks five
    // and becomes 000005. A number longer than the count is kept whole, as 1234 with 2 digits
    // shows.
    struct Case {
        int number, digits;
        const char* want;
    } cases[] = {
        {1, 3, "clip001.png"},     {120, 3, "clip120.png"}, {126, 3, "clip126.png"},
        {5, 6, "clip000005.png"},  {5, 7, "clip5.png"},  // a shortfall of 6 gets no zeros
        {1234, 2, "clip1234.png"},
    };
    for (const Case& k : cases) EXPECT_EQ(CaptureFileName("clip", k.number, k.digits, "png"), k.want);
    EXPECT_EQ(DecimalDigits(0), 1);
    EXPECT_EQ(DecimalDigits(120), 3);
    // Key frames with 3, 0 and 5 tweens: 4 + 1 + 1 pictures.
    EXPECT_EQ(CapturePictureCount({3, 0, 5}), 6);
    EXPECT_EQ(CapturePictureCount({}), 0);
    // A negative tween count is taken as none, so the first key frame gives one picture and the
    // last one more.
    EXPECT_EQ(CapturePictureCount({-1, 2}), 2);
}

TEST(FrameCapture, WritesReadablePictures) {
    RasterCanvas c;
    ASSERT_EQ(c.Create(5, 3), 1);
    // Red grows with x and green with y, both at most 200, so swapped axes or channels would show
    // up in the comparisons.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) c.SetPixel(x, y, render::Rgb(x * 50, y * 100, 7));
    const std::string dir = ::testing::TempDir();
    // Starting at 8 with two digits, the two writes make glim_cap08.png and glim_cap09.png. The
    // next path is then 10, which needs no zero.
    CaptureName name{dir + "glim_cap", "png", 8};
    FrameCaptureWriter writer(name, 2);
    ASSERT_TRUE(writer.WriteNext(c));
    ASSERT_TRUE(writer.WriteNext(c));
    EXPECT_EQ(writer.NextPath(), dir + "glim_cap10.png");
    RasterCanvas back;
    ASSERT_TRUE(ReadPngIntoCanvas(back, dir + "glim_cap09.png"));
    ASSERT_TRUE(back.HasSize(5, 3));
    // PNG loses nothing, so the pixels must match exactly.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) EXPECT_EQ(back.GetPixel(x, y), c.GetPixel(x, y));

    ASSERT_TRUE(WriteCanvasImage(c, dir + "glim_cap.bmp", "bmp"));
    std::ifstream bmp(dir + "glim_cap.bmp", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(bmp)), {});
    ASSERT_EQ(bytes.size(), 54u + 3 * 16);  // rows of 15 bytes padded to 16
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // Bottom-up: the first stored pixel is the bottom-left one (blue, green, red).
    EXPECT_EQ(static_cast<unsigned char>(bytes[54]), 7);
    EXPECT_EQ(static_cast<unsigned char>(bytes[55]), 200);

    ASSERT_TRUE(WriteCanvasImage(c, dir + "glim_cap.jpg", "jpg"));
    std::ifstream jpg(dir + "glim_cap.jpg", std::ios::binary);
    // JPEG is lossy, so only its two-byte start marker is checked, not the pixels.
    EXPECT_EQ(jpg.get(), 0xFF);
    EXPECT_EQ(jpg.get(), 0xD8);

    std::string error;
    EXPECT_FALSE(WriteCanvasImage(c, dir + "no/such/folder/x.png", "png", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(WriteCanvasImage(c, dir + "x.gif", "gif", &error));
    // A canvas on which Create was never called has no pixels to write.
    RasterCanvas empty;
    EXPECT_FALSE(WriteCanvasImage(empty, dir + "e.png", "png"));
    // The reader goes by the content: a valid BMP is still not a PNG.
    EXPECT_FALSE(ReadPngIntoCanvas(back, dir + "glim_cap.bmp"));
}

// Each failure of a capture says what went wrong where it happens: no area, no copy of it, a
// file that cannot be opened, a file that cannot be written (which is not left behind).
TEST(FrameCapture, FailuresGiveTheCapturesMessages) {
    RasterCanvas view;
    ASSERT_EQ(view.Create(8, 8), 1);
    const std::string dir = ::testing::TempDir();
    RasterCanvas copy;
    // An area is empty when right equals left or bottom equals top. The third one has a size, but
    // its width of 40000 is beyond what the copy can be created with.
    const struct {
        const char* what;
        RectI stage;
        const char* message;
    } areas[] = {
        {"no width", RectI{4, 0, 4, 8}, kCaptureZeroRect},
        {"no height", RectI{0, 5, 8, 5}, kCaptureZeroRect},
        {"too large to copy", RectI{0, 0, 40000, 8}, kCaptureNoBitmap},
    };
    for (const auto& a : areas) {
        std::string message;
        EXPECT_FALSE(draw::CopyStageArea(view, a.stage, copy, &message)) << a.what;
        EXPECT_EQ(message, a.message) << a.what;
    }
    std::string message;
    // This copy has to succeed, because it is the non-empty picture that the file cases below try
    // to write.
    ASSERT_TRUE(draw::CopyStageArea(view, RectI{0, 0, 4, 4}, copy, &message)) << message;

    const struct {
        const char* what;
        bool emptyCanvas;
        std::string path;
        const char* message;
    } files[] = {
        {"empty canvas", true, dir + "glim_zero.bmp", kCaptureZeroRect},
        {"no such folder", false, dir + "no/such/folder/x.bmp", kCaptureCannotOpen},
        {"full device", false, "/dev/full", kCaptureCannotWrite},
    };
    for (const auto& f : files) {
        RasterCanvas empty;
        // The string is shared by the rows, so it is emptied to keep one row's text from passing
        // for the next one's.
        message.clear();
        EXPECT_FALSE(WriteCapturePicture(f.emptyCanvas ? empty : copy, f.path, "bmp", &message)) << f.what;
        EXPECT_EQ(message, f.message) << f.what;
    }
    // Clearing away a file that failed to write must not take the device node with it, which a
    // process with enough rights could unlink.
    EXPECT_TRUE(std::filesystem::exists("/dev/full"));
    // Through the numbered writer as well.
    FrameCaptureWriter writer(CaptureName{dir + "no/such/folder/cap", "png", 1}, 1);
    // The string still holds the write error of the last row, so finding the open error afterwards
    // proves that the writer set it.
    EXPECT_FALSE(writer.WriteNext(copy, &message));
    EXPECT_EQ(message, kCaptureCannotOpen);
}

}  // namespace
}  // namespace glim
