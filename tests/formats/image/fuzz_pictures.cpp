// The picture decoders under fuzzing, one entry per kind (JPEG, PNG, GIF, BMP, TIFF, PCX, Targa).
// Built with -DGLIM_FUZZER_BUILD and -DGLIM_FUZZ_KIND=<Jpeg, Png, Gif, Bmp, Tiff, Pcx or Targa>
// (scripts/fuzz) that kind's
// entry becomes the libFuzzer entry; in the test program a smoke run feeds every entry the
// saved pictures of tests/data/render/fuzz/<kind> and damaged copies of them.

#include "base/host/scripted_host.h"
#include "formats/image/image_decode.h"
#include "formats/image/targa_reader.h"
#include "support/fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace glim::fuzz {
namespace {

// A decoded picture must hold exactly its pixels.
bool Checked(bool ok, const Bitmap32& picture) {
    if (ok && (picture.width <= 0 || picture.height <= 0 ||
               picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height)))
        std::abort();
    return ok;
}

// The transparency kept for bitmap objects must match the pixels: an opacity for each, and for a
// palette picture an index for each that names a colour the pixel shows.
bool CheckedDetail(bool ok, const Bitmap32& picture, const PictureAlpha& detail) {
    if (!Checked(ok, picture)) return false;
    const size_t count = picture.pixels.size();
    if (detail.alpha.size() != count || (detail.IsPalette() && detail.indices.size() != count)) std::abort();
    for (size_t i = 0; detail.IsPalette() && i < count; ++i)
        if (detail.indices[i] < detail.palette.size() && picture.pixels[i] != detail.palette[detail.indices[i]])
            std::abort();
    return true;
}

// The decoders that keep a picture's transparency when asked: decoded with it and without.
using DetailDecoder = bool (*)(const uint8_t*, size_t, Bitmap32&, std::string*, PictureAlpha*);
bool DecodeBothWays(DetailDecoder decode, const uint8_t* data, size_t size) {
    PictureAlpha detail;
    Bitmap32 kept, picture;
    CheckedDetail(decode(data, size, kept, nullptr, &detail), kept, detail);
    return Checked(decode(data, size, picture, nullptr, nullptr), picture);
}

}  // namespace

enum class PictureKind { Jpeg, Png, Gif, Bmp, Tiff, Pcx, Targa };

// Decodes the bytes as the program reads a picture of that kind; true when it was accepted.
bool DecodePicture(PictureKind kind, const uint8_t* data, size_t size) {
    Bitmap32 picture;
    switch (kind) {
        case PictureKind::Jpeg:
            return Checked(DecodeJpeg(data, size, picture), picture);
        case PictureKind::Gif:
            return DecodeBothWays(DecodeGif, data, size);
        case PictureKind::Bmp:
            return DecodeBothWays(DecodeBmp, data, size);
        case PictureKind::Tiff:
            return DecodeBothWays(DecodeTiff, data, size);
        case PictureKind::Pcx:
            return DecodeBothWays(DecodePcx, data, size);
        case PictureKind::Png: {
            // Only what the file's first bytes announce as PNG reaches the PNG reader.
            if (SniffImageKind(data, size) != ImageKind::Png) return false;
            // The PNG reader takes a path.
            static const test::FuzzScratch scratch;
            const std::string path = scratch.Write("input.png", data, size);
            PictureAlpha detail;
            Bitmap32 kept;
            CheckedDetail(DecodePictureFile(path, kept, detail), kept, detail);
            return Checked(DecodeImageFile(path, picture), picture);
        }
        case PictureKind::Targa: {
            // The Targa reader takes a path and shows its refusals in a message box.
            static const test::FuzzScratch scratch;
            platform::ScriptedHost host;
            platform::HostGuard guard(host);
            return Checked(ReadImageFile(scratch.Write("input.tga", data, size), picture, nullptr) != 0, picture);
        }
    }
    return false;
}

// The entry of one kind.
template <PictureKind kind>
int FuzzPicture(const uint8_t* data, size_t size) {
    DecodePicture(kind, data, size);
    return 0;
}

}  // namespace glim::fuzz

#ifdef GLIM_FUZZER_BUILD

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return glim::fuzz::FuzzPicture<glim::fuzz::PictureKind::GLIM_FUZZ_KIND>(data, size);
}

#else

#include "support/fuzz_smoke.h"

#include <gtest/gtest.h>

namespace glim::fuzz {
namespace {

TEST(PictureFuzz, SmokeRunFindsNoCrash) {
    struct Target {
        const char* kind;
        PictureKind decoder;
        test::FuzzEntry entry;
    };
    const Target targets[] = {{"jpeg", PictureKind::Jpeg, FuzzPicture<PictureKind::Jpeg>},
                              {"png", PictureKind::Png, FuzzPicture<PictureKind::Png>},
                              {"gif", PictureKind::Gif, FuzzPicture<PictureKind::Gif>},
                              {"bmp", PictureKind::Bmp, FuzzPicture<PictureKind::Bmp>},
                              {"tiff", PictureKind::Tiff, FuzzPicture<PictureKind::Tiff>},
                              {"pcx", PictureKind::Pcx, FuzzPicture<PictureKind::Pcx>},
                              {"targa", PictureKind::Targa, FuzzPicture<PictureKind::Targa>}};
    for (const Target& t : targets) {
        const std::vector<std::string> seeds = test::FuzzSeeds(std::string("render/fuzz/") + t.kind);
        EXPECT_FALSE(seeds.empty()) << t.kind;
        for (size_t i = 0; i < seeds.size(); ++i) {
            // The seeds are pictures the program reads, so that the fuzzer starts from real ones.
            EXPECT_TRUE(DecodePicture(t.decoder, reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size()))
                << t.kind << " seed " << i;
            test::FeedDamaged(t.entry, seeds[i]);
        }
    }
}

}  // namespace
}  // namespace glim::fuzz

#endif
