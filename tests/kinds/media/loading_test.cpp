/*
 * Loads pictures and sounds from real files and checks the pixels, sizes, rates, durations and
 * messages that result. The files are written byte by byte here or made with ImageMagick's convert
 * and with sox, which must be installed, and each test works in folders of its own. Bitmaps go
 * through Load and sounds through Play, which leave their results in the object and their
 * complaints in the document's message list. One test follows a bitmap on into an SWF tag, and the
 * last one runs the loading of a whole movie's media.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <zlib.h>

#include "export/swf/media_export.h"
#include "formats/image/dib_file.h"
#include "formats/image/image_file.h"
#include "formats/sound/wav.h"
#include "formats/swf/swf_writer.h"
#include "media_doc.h"
#include "support/swf/swf_reader.h"
#include "support/test_doc.h"

namespace glim::media_test {
namespace {

// An uncompressed 8-bit BMP of 4 x 2 pixels with a palette of red and blue:
// ImageMagick writes so few colours with fewer bits.
void WriteEightBitBmp(const std::string& path) {
    std::string b = "BM";
    // Appends the lowest bytes of v, low byte first, as BMP fields are stored: put(40, 4) gives 28
    // 00 00 00 in hexadecimal.
    auto put = [&b](unsigned v, int bytes) {
        for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // The file header: 14 + 40 bytes of headers, 8 of palette and 8 of pixels make 70 bytes in
    // all, and the pixels begin at 62.
    put(14 + 40 + 8 + 8, 4);
    put(0, 4);
    put(14 + 40 + 8, 4);
    // The info header: its own size, width 4, height 2 (positive, so the bottom row comes first),
    // one plane, 8 bits per pixel, no compression, 8 bytes of pixels, no resolution and 2 palette
    // entries.
    put(40, 4);
    put(4, 4);
    put(2, 4);
    put(1, 2);
    put(8, 2);
    put(0, 4);
    put(8, 4);
    put(0, 4);
    put(0, 4);
    put(2, 4);
    put(0, 4);
    put(0x00FF0000, 4);  // entry 0: red (blue, green, red, 0)
    put(0x000000FF, 4);  // entry 1: blue
    // Low byte first this is 00 00 01 01, two red pixels and then two blue ones. A row of four
    // bytes already ends on the 4-byte boundary BMP asks for, so it needs no padding.
    for (int row = 0; row < 2; ++row) put(0x01010000, 4);
    // The unnamed stream is closed at the end of this statement, so the file is complete when the
    // caller opens it.
    std::ofstream(path, std::ios::binary) << b;
}

// Pictures made by ImageMagick (Debian package imagemagick): 4 x 2 pixels,
// the left half red, the right half blue.
struct PictureCase {
    const char* name;
    const char* file;
    // The last item is a format prefix such as PNG32: that is joined to the output path. An empty
    // list means that the test writes the file itself.
    std::vector<std::string> convertArgs;  // between the colours and the output
    // What the loaded bitmap must report: a separate alpha plane, a palette, and transparency of
    // either sort. The GIF has transparency without an alpha plane.
    bool alpha, palette, transparent;
    int alphaRight;  // opacity of the right half
};

TEST(MediaBitmaps, PicturesLoadWithTheirAlphaAndColourMappedData) {
    const fs::path dir = Folder("pictures");
    const PictureCase cases[] = {
        {"PNG with alpha",
         "half.png",
         {"-alpha", "on", "-channel", "A", "-fx", "i<2?1:0.5", "PNG32:"},
         true,
         false,
         true,
         128},
        {"GIF with a transparent index", "clear.gif", {"-transparent", "blue", "GIF:"}, false, true, true, 0},
        {"8-bit BMP", "indexed.bmp", {}, false, true, false, 255},
        {"JPEG", "photo.jpg", {"JPG:"}, false, false, false, 255},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = (dir / c.file).string();
        if (c.convertArgs.empty()) {
            WriteEightBitBmp(path);
        } else {
            // Two 2 x 2 squares put side by side give the 4 x 2 picture.
            std::vector<std::string> argv{"convert", "-size", "2x2", "xc:red", "xc:blue", "+append"};
            argv.insert(argv.end(), c.convertArgs.begin(), c.convertArgs.end() - 1);
            argv.push_back(c.convertArgs.back() + path);
            ASSERT_EQ(RunTool(argv), 0) << "ImageMagick could not write " << path;
        }

        // A fresh document for each picture, so the check for no messages at the end speaks of
        // this one alone.
        MediaDoc doc;
        CDavBitmap bitmap(path);
        ASSERT_TRUE(bitmap.Load(&doc, true, true, false)) << doc.FirstMessage();
        EXPECT_EQ(bitmap.GetWidth(), 4);
        EXPECT_EQ(bitmap.GetHeight(), 2);
        EXPECT_EQ(bitmap.GetPixelCount(), 8);
        EXPECT_EQ(bitmap.HasAlphaPlane(), c.alpha);
        EXPECT_EQ(bitmap.IsPaletteImage(), c.palette);
        EXPECT_EQ(bitmap.HasTransparency(), c.transparent);
        EXPECT_EQ(bitmap.GetAlpha(0, 0), 255);
        // Half of 255 is 127.5, so either way of rounding is accepted.
        EXPECT_NEAR(bitmap.GetAlpha(3, 1), c.alphaRight, 1);
        // The JPEG is left out because its compression may shift the colours a little. The mask
        // drops the top byte and leaves red, green and blue.
        if (c.palette || c.alpha) {
            EXPECT_EQ(bitmap.GetPixels()[0] & 0xFFFFFF, 0xFF0000u);
        }
        // Pixel 7 is the last one, at the bottom right. The GIF is skipped here, since its right
        // half is clear and its colour is not what this check is about.
        if ((c.palette || c.alpha) && c.alphaRight != 0) {
            EXPECT_EQ(bitmap.GetPixels()[7] & 0xFFFFFF, 0x0000FFu) << "each pixel keeps its own colour";
        }
        if (c.palette) {
            // The colour table (with an alpha byte per entry when transparent), then rows of 4 indices.
            const int entry = c.transparent ? 4 : 3;
            // For an opaque table of 2 entries this is 2 * 3 + 4 * 2 = 14 bytes.
            EXPECT_EQ(bitmap.GetColorMappedSize(), bitmap.GetPaletteCount() * entry + 4 * 2);
            const std::uint8_t* data = bitmap.GetColorMappedData();
            const int table = bitmap.GetPaletteCount() * entry;
            // The index of the top right pixel is read from the data, since the program that wrote
            // the file chooses the order of the palette.
            const int blue = data[table + 3];
            EXPECT_NE(data[table + 0], blue);
            // Entries are stored red, green, blue, so offset 2 is the blue byte. In the BMP blue
            // is entry 1, which puts it at 1 * 3 + 2 = 5. A clear entry has its colour multiplied
            // by an alpha of 0, which leaves 0.
            EXPECT_EQ(data[blue * entry + 2], c.transparent ? 0 : 255) << "the transparent entry is clear";
            if (c.transparent) {
                EXPECT_EQ(data[blue * entry + 3], 0);
                EXPECT_TRUE(bitmap.IsTransparencyUsed());
                // Pixel 2 is the first of the right half in the top row, one of the clear ones.
                EXPECT_EQ(bitmap.GetTransparentColor(), bitmap.GetPixels()[2] & 0xFFFFFF);
            }
        } else {
            EXPECT_EQ(bitmap.GetColorMappedData(), nullptr);
        }
        EXPECT_TRUE(doc.Messages().empty());
    }
}

TEST(MediaBitmaps, FilesThatCannotBeReadAreMissingWithTheLoadersMessage) {
    const fs::path dir = Folder("bad_pictures");
    const std::string text = (dir / "notes.png").string();
    std::ofstream(text) << "no picture here";
    const std::string broken = (dir / "broken.png").string();
    // A correct PNG signature with nothing but zeros after it: the file is taken for a PNG and
    // then fails to decode, which gives another code than the plain text in notes.png. The zeros
    // come from a std::string because a C string would end at the first of them.
    std::ofstream(broken, std::ios::binary) << "\x89PNG\r\n\x1a\n" << std::string(30, '\0');
    // ImageMagick writes a picture of two colours as a 4-bit BMP.
    const std::string four = (dir / "four.bmp").string();
    ASSERT_EQ(RunTool({"convert", "-size", "2x2", "xc:red", "xc:blue", "+append", "-type", "palette", "BMP3:" + four}),
              0);
    struct Case {
        std::string path;
        int code;  // 0: the 4-bit message
    };
    // Four ways to fail: the file is absent, is no picture at all, is a damaged picture, or has a
    // colour depth that is refused. Each must leave the bitmap marked missing and report exactly
    // one message.
    for (const Case& c : {Case{(dir / "absent.png").string(), 5}, Case{text, 2}, Case{broken, 3}, Case{four, 0}}) {
        MediaDoc doc;
        CDavBitmap bitmap(c.path);
        EXPECT_FALSE(bitmap.Load(&doc, true, true, false)) << c.path;
        EXPECT_TRUE(bitmap.m_bMissing);
        EXPECT_FALSE(bitmap.IsLoaded());
        ASSERT_EQ(doc.Messages().size(), 1u) << c.path;
        EXPECT_EQ(doc.Messages()[0], c.code ? PictureResultMessage(c.code, c.path) : bitmapmsg::kFourBit);
    }
    EXPECT_EQ(PictureResultMessage(5, "a.png").rfind("a.png  Error opening the file", 0), 0u);
}

// A 2 x 2 BMP, rows bottom first: 24-bit red, blue over green, white; 4-bit of the whole colour table.
void WritePlainTestBmp(const std::string& path, int bits) {
    std::string b = "BM";
    auto put = [&b](unsigned v, int bytes) {
        for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    // Rows are padded to 4 bytes. Two 4-bit pixels take one byte and become 4; two 24-bit pixels
    // take 6 and become 8. The whole file is thus 54 + 64 + 8 = 126 bytes with 4 bits and 54 + 16
    // = 70 with 24.
    const unsigned table = bits == 4 ? 16 * 4 : 0, rows = bits == 4 ? 2 * 4 : 2 * 8;
    put(14 + 40 + table + rows, 4), put(0, 4), put(14 + 40 + table, 4);
    put(40, 4), put(2, 4), put(2, 4), put(1, 2), put(static_cast<unsigned>(bits), 2);
    put(0, 4), put(rows, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
    if (bits == 4) {
        // A ramp of sixteen greys from black to white: entry 1 is 0x111111 and entry 15 is
        // 0xFFFFFF.
        for (unsigned i = 0; i < 16; ++i) put(i * 0x111111u, 4);
        // Each byte holds two pixels, the left one in the high half: 0x10 is entries 1 and 0, 0x32
        // is entries 3 and 2.
        put(0x10, 4), put(0x32, 4);
    } else {
        // The length is given because the text contains zero bytes, at which it would otherwise be
        // cut off. The last two bytes of each row are padding.
        b += std::string("\x00\xFF\x00\xFF\xFF\xFF\x00\x00", 8);  // green, white (as B, G, R)
        b += std::string("\x00\x00\xFF\xFF\x00\x00\x00\x00", 8);  // red, blue
    }
    std::ofstream(path, std::ios::binary) << b;
}

TEST(MediaBitmaps, PlainBitmapsReadTrueColourBmpFilesAndRefuseTheRest) {
    const fs::path dir = Folder("plain_bitmaps");
    const std::string colours = (dir / "colours.bmp").string(), indexed = (dir / "indexed.bmp").string(),
                      sixteen = (dir / "sixteen.bmp").string(), text = (dir / "notes.bmp").string(),
                      absent = (dir / "absent.bmp").string();
    WritePlainTestBmp(colours, 24);
    WritePlainTestBmp(sixteen, 4);
    WriteEightBitBmp(indexed);
    std::ofstream(text) << "no bitmap here";

    MediaDoc doc;
    // This bitmap is loaded well first and then used again for all the failing files, so that
    // there are old pixels to be dropped.
    CShapeBitmap bitmap(colours);
    ASSERT_TRUE(bitmap.Load(&doc, true, true, false)) << doc.FirstMessage();
    EXPECT_TRUE(bitmap.IsLoaded());
    EXPECT_EQ(bitmap.GetWidth(), 2);
    EXPECT_EQ(bitmap.GetHeight(), 2);
    ASSERT_EQ(bitmap.GetPixelCount(), 4);
    // The file holds green and white first, as its bottom row; the loaded pixels must begin with
    // red and blue.
    EXPECT_EQ(std::vector<std::uint32_t>(bitmap.GetPixels(), bitmap.GetPixels() + 4),
              (std::vector<std::uint32_t>{0xFF0000, 0x0000FF, 0x00FF00, 0xFFFFFF}))
        << "top row first";
    CShapeBitmap sizeOnly(colours);
    ASSERT_TRUE(sizeOnly.Load(&doc, false, true, false));
    EXPECT_EQ(sizeOnly.GetWidth(), 2);
    EXPECT_EQ(sizeOnly.GetPixels(), nullptr) << "the colours are kept only when asked for";
    EXPECT_TRUE(doc.Messages().empty());

    // The document's message follows the reader's own, if it gave one.
    struct Case {
        std::string path;
        std::string readerMessage;
        std::string message;
    };
    const std::string problem = bitmapmsg::kBmpProblem;
    // The 8-bit file and the text file bring the document's message alone. For the 4-bit file and
    // the absent one the reader speaks first, so two messages are expected in that order.
    for (const Case& c :
         {Case{indexed, "", bitmapmsg::kLowColour}, Case{sixteen, kSixteenColourBitmapMessage, problem + sixteen},
          Case{text, "", problem + text}, Case{absent, kCantOpenBitmapMessage + absent, problem + absent}}) {
        SCOPED_TRACE(c.path);
        doc.ClearMessages();
        // A failed load also drops what an earlier one read.
        bitmap.SetFileName(c.path);
        // Cleared by hand because the case before has set it; the check below then shows that this
        // very load marks the bitmap as missing.
        bitmap.m_bMissing = false;
        EXPECT_FALSE(bitmap.Load(&doc, true, true, false));
        EXPECT_TRUE(bitmap.m_bMissing);
        EXPECT_FALSE(bitmap.IsLoaded());
        EXPECT_EQ(bitmap.GetPixels(), nullptr);
        const std::vector<std::string> shown = c.readerMessage.empty()
                                                   ? std::vector<std::string>{c.message}
                                                   : std::vector<std::string>{c.readerMessage, c.message};
        EXPECT_EQ(doc.Messages(), shown);
    }

    // A document whose registry holds no bitmap-file reader cannot load one.
    test::TestDoc bare;
    CShapeBitmap unread(colours);
    EXPECT_FALSE(unread.Load(&bare, true, true, false));
    EXPECT_TRUE(unread.m_bMissing);
    // With no reader to report anything, the document's own message stands alone.
    EXPECT_EQ(bare.messages, std::vector<std::string>{problem + colours});
}

TEST(MediaBitmaps, APictureWithAlphaIsExportedWithItsAlphaMultipliedIn) {
    const fs::path dir = Folder("alpha_out");
    const std::string source = (dir / "column.png").string();
    // One pixel wide: an opaque green pixel above a clear one.
    ASSERT_EQ(RunTool({"convert", "-size", "1x1", "xc:#00FF00", "xc:#00FF0000", "-append", "PNG32:" + source}), 0);
    CDavBitmap bitmap(source);
    MediaDoc doc;
    ASSERT_TRUE(bitmap.Load(&doc, true, true, false));
    ASSERT_TRUE(bitmap.HasAlphaPlane());
    swf::MediaExportSettings settings;
    // With JPEG switched off for pictures with alpha, the bitmap is written as a lossless tag,
    // whose pixels can be compared exactly.
    settings.jpegForAlpha = false;
    swf::MediaExport media(settings, {});
    swf::SwfWriter w;
    w.Open(8);
    w.WriteHeader(100, 100, swf::Fixed8::FromWhole(12));
    ASSERT_TRUE(media.DefineBitmapOnce(w, bitmap, 1)) << w.FailureMessage();
    w.WriteEnd();
    const auto bytes = w.FinishToBytes();
    swf::test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(bytes && swf::test::ReadSwfFile(*bytes, swf, error)) << error;
    ASSERT_FALSE(swf.tags.empty());
    // The definition is the first tag, as nothing else was written between the header and the end
    // tag.
    const std::vector<std::uint8_t>& body = swf.tags[0].body;
    ASSERT_EQ(swf.tags[0].code, swf::TagCode::DefineBitsLossless2);
    ASSERT_GT(body.size(), 7u);
    // The tag's body has the id in bytes 0 and 1, the format in byte 2, then width and height with
    // two bytes each. The zlib data therefore begins at byte 7.
    EXPECT_EQ(body[2], 5) << "32-bit pixels";
    // Top down, alpha first: the clear pixel is black, the opaque one keeps its green.
    std::vector<std::uint8_t> argb(8);
    // Passed in as the room available, two pixels of four bytes. Data that unpacks to more than
    // that makes uncompress fail, so Z_OK also rules out extra pixels.
    uLongf length = argb.size();
    ASSERT_EQ(uncompress(argb.data(), &length, body.data() + 7, static_cast<uLong>(body.size() - 7)), Z_OK);
    EXPECT_EQ(argb, (std::vector<std::uint8_t>{255, 0, 255, 0, 0, 0, 0, 0}));
}

TEST(MediaSounds, SoundsAreMeasuredFromTheirFilesAlone) {
    const fs::path dir = Folder("sounds");
    const std::string wav = (dir / "tone.wav").string();
    ASSERT_EQ(RunTool({"sox", "-n", "-r", "44100", "-c", "2", "-b", "16", wav, "synth", "1.0", "sine", "440"}), 0)
        << "sox (Debian package sox) could not make the sound";
    MediaDoc doc;
    CWavSound wave(wav);
    // With true as its second argument Play only measures the file: it fills in the rate and the
    // duration.
    ASSERT_TRUE(wave.Play(doc, true)) << doc.FirstMessage();
    EXPECT_EQ(wave.m_nSampleRate, 44100);
    EXPECT_FLOAT_EQ(wave.m_fDuration, 1.0f);

    const std::string mp3 = (fs::path(GLIM_TEST_SOURCE_DIR) / "tests/data/sound/tone_128k.mp3").string();
    CMP3Sound music(mp3);
    ASSERT_TRUE(music.Play(doc, true));
    EXPECT_EQ(music.m_nSampleRate, 44100);
    // The file counts as 11 MP3 frames of 1152 samples each: 12672 samples at 44100 a second,
    // about 0.287 seconds.
    EXPECT_FLOAT_EQ(music.m_fDuration, static_cast<float>(11 * 1152 / 44100.0));
    EXPECT_TRUE(doc.Messages().empty());
}

// Measuring plays nothing; playing for the user goes to the sound's own document, WAV and MP3
// alike, and a document that cannot play a sound still gets it measured.
TEST(MediaSounds, PlayingForTheUserGoesThroughTheDocument) {
    // Stands in for a document that can play sounds: it notes the file name of each sound handed
    // to it and reports success.
    struct PreviewDoc : MediaDoc {
        bool PreviewSound(const CSwfSound& sound) override {
            previewed.push_back(sound.GetFileName());
            return true;
        }
        std::vector<std::string> previewed;
    };
    const fs::path dir = Folder("preview");
    const std::string wav = (dir / "tone.wav").string();
    ASSERT_EQ(RunTool({"sox", "-n", "-r", "8000", "-c", "1", "-b", "16", wav, "synth", "0.1", "sine", "440"}), 0);
    const std::string mp3 = (fs::path(GLIM_TEST_SOURCE_DIR) / "tests/data/sound/tone_128k.mp3").string();
    PreviewDoc doc;
    CWavSound wave(wav);
    CMP3Sound music(mp3);
    ASSERT_TRUE(wave.Play(doc, true));
    ASSERT_TRUE(music.Play(doc, true));
    // Checked between the two rounds, so that a sound played during measuring would not be
    // mistaken for one asked for by the user.
    EXPECT_TRUE(doc.previewed.empty());
    ASSERT_TRUE(wave.Play(doc, false));
    ASSERT_TRUE(music.Play(doc, false));
    EXPECT_EQ(doc.previewed, (std::vector<std::string>{wav, mp3}));
    // A plain MediaDoc does not override the preview here, and Play must still succeed on it.
    MediaDoc silent;
    EXPECT_TRUE(wave.Play(silent, false));
    EXPECT_EQ(wave.m_nSampleRate, 8000);
}

TEST(MediaSounds, AFormatWithoutRateOrBlockSizeIsRefusedAndChangesNothing) {
    const fs::path dir = Folder("zero_sounds");
    auto put16 = [](std::string& s, unsigned v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>((v >> 8) & 0xFF);
    };
    // Low half first, so that all four bytes come out in the order WAV files use.
    auto put32 = [&](std::string& s, unsigned v) {
        put16(s, v & 0xFFFF);
        put16(s, v >> 16);
    };
    struct Case {
        const char* name;
        unsigned rate, blockAlign;
    };
    // Each file has a single field at zero, the sample rate in one and the block size in the
    // other; the rest is an ordinary header.
    for (const Case c : {Case{"rate0.wav", 0, 2}, Case{"align0.wav", 22050, 0}}) {
        std::string body = "WAVEfmt ";
        // The format chunk is 16 bytes long: PCM, one channel, the rate, the bytes per second (two
        // for each sample), the block size and 16 bits per sample.
        put32(body, 16);
        put16(body, 1);
        put16(body, 1);
        put32(body, c.rate);
        put32(body, c.rate * 2);
        put16(body, c.blockAlign);
        put16(body, 16);
        body += "data";
        put32(body, 4);
        body += std::string(4, '\1');
        std::string file = "RIFF";
        // The RIFF size counts what follows it: 4 for WAVE, 24 for the format chunk and 12 for the
        // data chunk make 40.
        put32(file, static_cast<unsigned>(body.size()));
        file += body;
        const std::string path = (dir / c.name).string();
        std::ofstream(path, std::ios::binary) << file;

        MediaDoc doc;
        CWavSound sound(path);
        // Values that neither file contains, so a field written before the refusal would show up
        // in the checks below.
        sound.m_nSampleRate = 11025;
        sound.m_fDuration = 3;
        EXPECT_FALSE(sound.Play(doc, true)) << c.name;
        ASSERT_EQ(doc.Messages().size(), 1u);
        EXPECT_EQ(doc.Messages()[0], sound::kWavNoRateMessage);
        EXPECT_EQ(sound.m_nSampleRate, 11025);
        EXPECT_EQ(sound.m_fDuration, 3.0f);
    }
}

TEST(MediaLoading, AfterAReadMediaAreFoundLoadedAndMeasuredOrMarkedMissing) {
    const fs::path dir = Folder("load_media");
    const fs::path moved = Folder("load_media_moved");
    // The picture is created only in the second folder, while the bitmap below is given its path
    // in the first.
    ASSERT_EQ(RunTool({"convert", "-size", "3x2", "xc:red", "PNG24:" + (moved / "sky.png").string()}), 0);
    ASSERT_EQ(RunTool({"sox", "-n", "-r", "22050", "-c", "1", "-b", "16", (dir / "beep.wav").string(), "synth", "0.5",
                       "sine", "440"}),
              0);
    MediaDoc doc;
    doc.m_strMovedFilesFolder = moved.string();
    auto* sky = doc.AddBitmap<CDavBitmap>((dir / "sky.png").string());  // moved away
    auto* lost = doc.AddBitmap<CDavBitmap>((dir / "lost.png").string());
    auto* beep = doc.AddSound<CWavSound>((dir / "beep.wav").string());
    auto* gone = doc.AddSound<CWavSound>((dir / "gone.wav").string());
    WritePlainTestBmp((dir / "plain.bmp").string(), 24);
    // No shape uses this bitmap, and it must be loaded all the same.
    auto* plain = doc.AddBitmap<CShapeBitmap>((dir / "plain.bmp").string());
    CKeyFrame* kf = doc.NewKeyFrame();
    NSidedShape* filledWithSky = doc.Shape(kf, sky);
    NSidedShape* filledWithLost = doc.Shape(kf, lost, "S2");
    kf->AddSound(beep);
    kf->AddSound(gone);

    LoadMovieMedia(doc.MainMovie(), doc);
    EXPECT_TRUE(sky->IsLoaded());
    // The object's file name is changed to the place where the picture was found.
    EXPECT_EQ(sky->GetFileName(), (moved / "sky.png").string()) << "found in the moved-files folder";
    EXPECT_EQ(sky->GetWidth(), 3);
    EXPECT_TRUE(lost->m_bMissing);
    // The bitmap object itself is still there and marked missing; only the shape has let go of it.
    EXPECT_EQ(filledWithLost->GetBitmap(), nullptr) << "no fill of a picture that is not there";
    EXPECT_EQ(filledWithSky->GetBitmap(), sky);
    EXPECT_TRUE(plain->IsLoaded()) << "a plain bitmap object reads its file too";
    EXPECT_EQ(plain->GetWidth(), 2);
    // The measured sound stays on its key frame: no audio device is asked for.
    EXPECT_FALSE(beep->m_bMissing);
    EXPECT_EQ(beep->m_nSampleRate, 22050);
    EXPECT_FLOAT_EQ(beep->m_fDuration, 0.5f);
    // Two sounds were put on the key frame. The pointer gone is not used after the load, because
    // the movie has dropped that sound by then.
    ASSERT_EQ(kf->GetSoundCount(), 1) << "the missing sound leaves the key frame";
    EXPECT_EQ(kf->GetSound(0), beep);
    EXPECT_EQ(doc.MainMovie().GetSoundCount(), 1) << "and the movie, as nothing uses it any more";
}

}  // namespace
}  // namespace glim::media_test
