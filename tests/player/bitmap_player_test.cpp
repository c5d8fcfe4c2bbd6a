// Bitmaps with alpha in the player: a lossless bitmap from a PNG with alpha and a JPEG one with an
// alpha plane, placed through their bitmap shapes on a white stage, show their colours blended as
// the pictures say.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "base/system/process.h"
#include "document/fun_doc.h"
#include "document/movie_insert.h"
#include "formats/image/image_decode.h"
#include "formats/image/image_file.h"
#include "formats/swf/bitmap.h"
#include "formats/swf/placement.h"
#include "formats/swf/swf_writer.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "support/player.h"
#include "support/quartered_picture.h"

namespace glim {
namespace {

// A w x h picture of colour regions: colourAt(x, y) gives 0x00RRGGBB and the alpha.
struct Picture {
    int w, h;
    std::vector<uint32_t> pixels;
    std::vector<uint8_t> alpha;
    template <typename Fn>
    Picture(int width, int height, Fn colourAt) : w(width), h(height) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const auto [c, a] = colourAt(x, y);
                pixels.push_back(c);
                alpha.push_back(a);
            }
    }
    swf::PictureView View() const { return swf::PictureView{w, h, pixels, alpha}; }
};

// The picture as a PNG file with alpha (made by ImageMagick from its raw RGBA bytes), read back
// by the picture decoder.
bool ReadPictureThroughPng(const Picture& picture, Bitmap32& out, PictureAlpha& detail) {
    const auto folder = platform::PrivateTempFolder();
    const auto raw = folder / "picture.rgba", png = folder / "picture.png";
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
        for (int shift : {16, 8, 0}) bytes.push_back(static_cast<uint8_t>(picture.pixels[i] >> shift));
        bytes.push_back(picture.alpha[i]);
    }
    std::ofstream(raw, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    std::string error;
    const std::string size = std::to_string(picture.w) + "x" + std::to_string(picture.h);
    const std::vector<std::string> convert{"convert",   "-size", size, "-depth", "8", "rgba:" + raw.string(),
                                           png.string()};
    if (platform::RunProcess(convert, error) != 0) {
        ADD_FAILURE() << "ImageMagick (Debian package imagemagick) could not write " << png << " " << error;
        return false;
    }
    if (!DecodePictureFile(png.string(), out, detail, &error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return true;
}

TEST(BitmapsInThePlayer, LosslessAndJpegBitmapsWithAlphaBlendOverTheStage) {
    // Lossless, 40 x 40: opaque red on the left, blue 200 at alpha 128 on the right.
    const Picture lossless(40, 40, [](int x, int) {
        return x < 20 ? std::pair<uint32_t, uint8_t>{0xFF0000, 255} : std::pair<uint32_t, uint8_t>{0x0000C8, 128};
    });
    // JPEG, 48 x 48 in whole 16-pixel blocks: opaque green at the top; below, orange at alpha 128
    // and magenta at alpha 0.
    const Picture jpeg(48, 48, [](int x, int y) {
        if (y < 16) return std::pair<uint32_t, uint8_t>{0x00FF00, 255};
        return x < 32 ? std::pair<uint32_t, uint8_t>{0xC86432, 128} : std::pair<uint32_t, uint8_t>{0xFF00FF, 0};
    });

    swf::SwfWriter w;
    w.SetCompress(false);
    w.Open(8);
    w.WriteHeader(200, 100, swf::Fixed8::FromWhole(12));
    w.WriteSetBackgroundColor(swf::Rgba{255, 255, 255, 255});
    // The lossless bitmap comes from a PNG with alpha, decoded as bitmap objects decode it.
    Bitmap32 png;
    PictureAlpha pngAlpha;
    ASSERT_TRUE(ReadPictureThroughPng(lossless, png, pngAlpha));
    EXPECT_EQ(pngAlpha.bitCount, 32);
    EXPECT_EQ(png.pixels, lossless.pixels);
    EXPECT_EQ(pngAlpha.alpha, lossless.alpha);
    swf::WriteBitsLossless(w, 1, swf::PictureView{png.width, png.height, png.pixels, pngAlpha.alpha});
    swf::WriteBitmapShape(w, 2, 1, 20, 60, 20, 60, 0, 0);
    swf::WritePlaceObject2Matrix(w, 2, 1, swf::Matrix{}, 0);
    swf::WriteDefineBitsJpeg3(w, 3, jpeg.View(), "jpeg with alpha", 90);
    swf::WriteBitmapShape(w, 4, 3, 110, 158, 20, 68, 0, 0);
    swf::WritePlaceObject2Matrix(w, 4, 2, swf::Matrix{}, 0);
    w.WriteShowFrame();
    auto bytes = w.FinishToBytes();
    ASSERT_TRUE(bytes) << w.FailureMessage();
    ASSERT_TRUE(testing::StopAtFrame(*bytes, 0));
    const auto path = platform::PrivateTempFolder() / "bitmaps-with-alpha.swf";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes->data()), static_cast<std::streamsize>(bytes->size()));

    // The WebGL renderer takes bitmap colours as premultiplied, as Flash does; the canvas
    // renderer would multiply them by their alpha once more.
    testing::PlayOptions options =
        testing::StoppedOptions({{30, 40}, {50, 40}, {134, 28}, {126, 52}, {150, 52}, {90, 40}});
    options.renderer = "webgl";
    const auto r = testing::PlaySwf(path, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_EQ(r.renderer, "webgl");
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    // Premultiplied blue 100 over white at half cover: 127 + 100.
    ExpectColour(r, 30, 40, 255, 0, 0, 6);
    ExpectColour(r, 50, 40, 127, 127, 227, 6);
    // The JPEG's colours, through its compression: green; orange 200, 100, 50 at half cover;
    // nothing of the magenta where the alpha is 0.
    ExpectColour(r, 134, 28, 0, 255, 0, 12);
    ExpectColour(r, 126, 52, 227, 177, 152, 12);
    ExpectColour(r, 150, 52, 255, 255, 255, 6);
    ExpectColour(r, 90, 40, 255, 255, 255, 0);
}

// 40 x 40: opaque red on the left, blue 200 at alpha 128 on the right, as a PNG file.
std::filesystem::path RedAndBluePng() {
    const Picture picture(40, 40, [](int x, int) {
        return x < 20 ? std::pair<uint32_t, uint8_t>{0xFF0000, 255} : std::pair<uint32_t, uint8_t>{0x0000C8, 128};
    });
    Bitmap32 decoded;
    PictureAlpha detail;
    if (!ReadPictureThroughPng(picture, decoded, detail)) return {};
    return platform::PrivateTempFolder() / "picture.png";
}

// The picture imported into a new document: a shape centred on (319, 203) of the workspace,
// its fill starting at its corner. Null when the import failed.
ShapeByFrame* ImportCentred(CFunDoc& doc, const std::filesystem::path& png) {
    if (!ImportImage(doc, *doc.GetMainMovie(), png.string())) return nullptr;
    CKeyFrame* kf = doc.GetKeyFrame(0);
    if (!kf || kf->GetShapeCount() == 0) return nullptr;
    return kf->GetShape(kf->GetShapeCount() - 1);
}

// A PNG with alpha imported into a document and exported with it: as JPEG with an alpha plane,
// and as a lossless bitmap when JPEG is not wanted for pictures with alpha. Both show the
// picture's colours blended over the stage as its alpha says.
TEST(BitmapsInThePlayer, ImportedPngWithAlphaRendersAsThePictureSays) {
    const auto png = RedAndBluePng();
    ASSERT_FALSE(png.empty());

    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    std::vector<testing::PlayJob> jobs;
    std::pair<int, int> red, blue;
    for (bool jpegForAlpha : {true, false}) {
        CFunDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        doc.SetUpDocument();
        doc.m_Settings.m_bJpegForAlphaImages = jpegForAlpha;
        doc.m_Settings.m_nJpegQuality = 95;
        doc.m_Settings.m_nFlashVersion = 8;
        ASSERT_TRUE(ImportCentred(doc, png));
        const PointI stage = doc.GetStageOffset();
        red = {309 - stage.x, 203 - stage.y};
        blue = {329 - stage.x, 203 - stage.y};
        const auto swf = platform::PrivateTempFolder() / (jpegForAlpha ? "png-as-jpeg.swf" : "png-lossless.swf");
        ASSERT_TRUE(doc.ExportSwfMovie(swf.string(), true, true));
        ASSERT_TRUE(testing::StopAtFrame(swf, swf, 0));
        testing::PlayOptions options = testing::StoppedOptions({red, blue});
        options.renderer = "webgl";
        jobs.push_back({swf, options});
    }
    const auto results = testing::PlaySwfs(jobs);
    for (const auto& r : results) {
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        ExpectColour(r, red.first, red.second, 255, 0, 0, 10);
        ExpectColour(r, blue.first, blue.second, 127, 127, 227, 10);
    }
}

// A bitmap fill has no transparency of its own: a half-transparent picture shape shows the
// stage through it by its placement's colour transform.
TEST(BitmapsInThePlayer, AHalfTransparentPictureShapeShowsTheStageThrough) {
    const auto png = RedAndBluePng();
    ASSERT_FALSE(png.empty());
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_Settings.m_bJpegForAlphaImages = false;
    doc.m_Settings.m_nFlashVersion = 8;
    ShapeByFrame* shape = ImportCentred(doc, png);
    ASSERT_TRUE(shape);
    shape->m_nBodyTrans = 128;
    const PointI stage = doc.GetStageOffset();
    const std::pair<int, int> inside{309 - stage.x, 203 - stage.y};
    const auto swf = platform::PrivateTempFolder() / "half-transparent-picture.swf";
    ASSERT_TRUE(doc.ExportSwfMovie(swf.string(), true, true));
    ASSERT_TRUE(testing::StopAtFrame(swf, swf, 0));
    testing::PlayOptions options = testing::StoppedOptions({inside});
    options.renderer = "webgl";
    const auto r = testing::PlaySwf(swf, options);
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.loaded);
    EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    // Red at alpha 127 over white.
    ExpectColour(r, inside.first, inside.second, 255, 128, 128, 10);
}

// An imported picture that moves over a tween: in the key frames and in the in-between frame the
// player shows each quarter of it where the file has it, inside the picture's box of that frame.
TEST(BitmapsInThePlayer, AMovingPictureKeepsItsQuartersInEveryFrame) {
    const auto png = platform::PrivateTempFolder() / "moving-quarters.png";
    ASSERT_TRUE(WriteImage(test::QuarteredPicture(), png.string(), "png"));
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_Settings.m_nFlashVersion = 8;
    ASSERT_TRUE(ImportImage(doc, *doc.GetMainMovie(), png.string()));
    doc.GetKeyFrame(0)->m_nTweens = 1;
    CKeyFrame* next = doc.GetMainMovie()->AppendNewKeyFrame();
    ASSERT_NE(next, nullptr);
    std::unique_ptr<ShapeByFrame> moved = doc.GetKeyFrame(0)->GetShape(0)->Clone();
    ASSERT_TRUE(moved);
    moved->MoveBy(60, 30);
    ASSERT_TRUE(next->AddShapeNoUndo(moved, &doc));
    const auto swf = platform::PrivateTempFolder() / "moving-quarters.swf";
    ASSERT_TRUE(doc.ExportSwfMovie(swf.string(), true, true));

    const PointI stage = doc.GetStageOffset();
    std::vector<testing::PlayJob> jobs;
    std::vector<PointI> corners;
    for (int frame = 0; frame < 3; ++frame) {
        // The picture's box: from (269, 173) by (60, 30) over the two steps.
        const PointI corner{269 + 30 * frame - stage.x, 173 + 15 * frame - stage.y};
        corners.push_back(corner);
        testing::PlayOptions options = testing::StoppedOptions();
        for (const test::QuarterProbe& p : test::kQuarterProbes)
            options.probes.push_back({corner.x + p.x, corner.y + p.y});
        const auto stopped = platform::PrivateTempFolder() / ("moving-quarters-" + std::to_string(frame) + ".swf");
        ASSERT_TRUE(testing::StopAtFrame(swf, stopped, frame));
        jobs.push_back({stopped, options});
    }
    const auto results = testing::PlaySwfs(jobs);
    for (size_t frame = 0; frame < results.size(); ++frame) {
        SCOPED_TRACE(frame);
        const testing::PlayResult& r = results[frame];
        ASSERT_TRUE(r.ran) << r.runError;
        ASSERT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        for (const test::QuarterProbe& p : test::kQuarterProbes)
            ExpectColour(r, corners[frame].x + p.x, corners[frame].y + p.y, p.r, p.g, p.b, 24);
    }
}

}  // namespace
}  // namespace glim
