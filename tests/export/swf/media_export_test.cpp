// Sounds and bitmaps of a movie in its SWF file: defined once (before the first frame or at
// first use), started by their key frames, streamed frame by frame on their own timeline, and
// written in the tag their picture calls for.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "export/swf/body_export.h"
#include "export/swf/media_export.h"
#include "export/swf/test_shapes.h"
#include "formats/sound/mp3.h"
#include "formats/sound/sound_files.h"
#include "formats/sound/wav.h"
#include "formats/swf/swf_writer.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "support/swf/shape_reader.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

using sound::test::MakeWav;
using sound::test::RunTool;
using sound::test::Samples16;
using sound::test::TestData;
using sound::test::WavFixture;
using sound::test::WriteTemp;

// Makes a sound count as MP3 by its class, whatever its path or bytes are. That lets a test hand
// over a file without a single MP3 frame and still go down the MP3 path.
class Mp3Sound : public CSwfSound {
public:
    using CSwfSound::CSwfSound;
    bool IsMp3() const override { return true; }
};

// A picture in memory, answering the queries the media kinds' bitmaps answer.
class PictureBitmap : public CShapeBitmap {
public:
    // A negative alpha leaves the alpha plane empty, which HasAlphaPlane reports as no plane; 0 to
    // 255 fills the plane evenly with that value. The parameter hides the member of the same name,
    // hence this->alpha.
    PictureBitmap(int w, int h, int alpha) : CShapeBitmap("folder/picture.png") {
        m_nWidth = w;
        m_nHeight = h;
        pixels.assign(static_cast<size_t>(w * h), 0x3366CC);
        if (alpha >= 0) this->alpha.assign(static_cast<size_t>(w * h), static_cast<uint8_t>(alpha));
    }
    // The answers below are worked out from which vectors are filled, not from flags. Clearing
    // pixels turns the picture into one that is not loaded, and filling mapped turns it into a
    // palette image.
    bool IsImagingBitmap() const override { return true; }
    bool IsLoaded() const override { return !pixels.empty(); }
    bool HasAlphaPlane() const override { return !alpha.empty(); }
    bool IsPaletteImage() const override { return !mapped.empty(); }
    bool HasTransparency() const override { return transparent; }
    // Fixed at two entries, so mapped has to begin with exactly two palette entries before its
    // pixel rows.
    int GetPaletteCount() const override { return 2; }
    int GetColorMappedSize() const override { return static_cast<int>(mapped.size()); }
    const std::uint8_t* GetColorMappedData() const override { return mapped.empty() ? nullptr : mapped.data(); }
    const std::uint32_t* GetPixels() const override { return pixels.empty() ? nullptr : pixels.data(); }
    const std::uint8_t* GetAlphaPlane() const override { return alpha.empty() ? nullptr : alpha.data(); }

    std::vector<uint32_t> pixels;
    std::vector<uint8_t> alpha;
    std::vector<uint8_t> mapped;
    // Set on its own by the test; it must agree with the entry size used in mapped, which is 4
    // bytes with transparency and 3 without.
    bool transparent = false;
};

// A shape parent whose fill is a bitmap. The pointer does not own the picture: in the test that
// uses it the movie's bitmap list does, so the movie has to live as long as the parent is used.
class BitmapParent : public VertexParent {
public:
    CShapeBitmap* GetShapeBitmap() const override { return bitmap; }
    CShapeBitmap* bitmap = nullptr;
};

// A WAV file of `frames` 16-bit mono samples at 22,050 Hz.
std::string WavFile(const std::string& name, int frames, uint16_t formatTag = 1) {
    // A format tag of 1 marks plain PCM; another tag gives a well-formed file that the export has
    // to refuse. The samples are a ramp that wraps: frame 0 is -1000, frame 54 is 1998 - 1000 =
    // 998, and frame 55 is 35 - 1000 = -965, so they stay well within 16 bits.
    WavFixture f;
    f.formatTag = formatTag;
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i) samples.push_back(static_cast<int16_t>((i * 37) % 2000 - 1000));
    f.data = Samples16(samples);
    return WriteTemp(name, MakeWav(f));
}

// A document and its current movie, with the test shape kind registered before any shape is added.
// The destructor empties the movie while both members are still alive, and since doc is declared
// first it also outlives the movie itself.
struct MediaMovie {
    MediaMovie() {
        doc.Kinds().AddKind(TestVertexKindEntry());
        movie.SetDocument(&doc);
        doc.SetCurrentMovie(nullptr, &movie);
    }
    ~MediaMovie() { movie.DeleteContents(); }

    // A key frame with n tweens takes up n + 1 movie frames when another key frame follows, so
    // AddFrame(9) and then AddFrame(0) give 11. The movie owns the key frame; the returned pointer
    // is for setting it up further.
    CKeyFrame* AddFrame(int tweens) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        kf->m_nTweens = tweens;
        CKeyFrame* raw = kf.get();
        movie.AddKeyFrame(std::move(kf));
        return raw;
    }
    // The template argument picks the class that is created, while callers get it back as the base
    // type. The result is read from the end of the movie's list, so this relies on new sounds
    // being appended.
    template <typename Sound = CSwfSound>
    CSwfSound* AddSound(const std::string& path) {
        movie.AddSound(std::make_unique<Sound>(path));
        return movie.m_Sounds.back().get();
    }
    // A 10 x 10 square of the parent in the key frame.
    void Put(CKeyFrame* kf, CShapeParent* p) {
        auto s = std::make_unique<TestShape>(p);
        s->Line(0, 0), s->Line(10, 0), s->Line(10, 10), s->Line(0, 10);
        std::unique_ptr<ShapeByFrame> state = std::move(s);
        // A fatal assertion leaves only this function. The calling test goes on, though it is
        // marked as failed.
        ASSERT_TRUE(kf->AddShapeNoUndo(state, &doc));
    }

    BasicMovieContext doc;
    CFunMovie movie;
};

// The frame rate matches the 12 frames a second written in the file headers of the tests that
// stream sound. Change one and the samples per frame expected there no longer fit.
MediaExportSettings Settings(bool defineAllFirst) {
    MediaExportSettings s;
    s.defineAllFirst = defineAllFirst;
    s.frameRate = 12;
    return s;
}

// The movie's file with the media of the export, read back; failed: the writer's message.
test::ReadSwf ExportMedia(MediaMovie& m, MediaExport& media, std::string* failed = nullptr,
                          std::string* path = nullptr) {
    // Runs in one of three ways. With failed, the export must fail and the unfinished file is
    // dropped; with path, the file goes to disk; otherwise it is built in memory and parsed. Only
    // the last way returns a filled result, the other two return an empty one.
    SwfWriter w;
    // Messages are swallowed to keep the expected failures out of the test output; the text stays
    // available through FailureMessage.
    w.SetMessageSink([](const std::string&) {});
    // ffmpeg reads every block of a stream only from an uncompressed file.
    w.SetCompress(path == nullptr);
    w.Open(8);
    w.WriteHeader(550, 400, Fixed8::FromWhole(12));
    BodyExportOptions options;
    options.media = &media;
    const bool ok = ExportSwfBody(w, m.movie, options, m.doc.Kinds());
    test::ReadSwf swf;
    if (failed) {
        EXPECT_FALSE(ok);
        *failed = w.FailureMessage();
        return swf;
    }
    EXPECT_TRUE(ok) << w.FailureMessage();
    w.WriteEnd();
    if (path) {
        EXPECT_TRUE(w.Finish(*path)) << w.FailureMessage();
        return swf;
    }
    auto bytes = w.FinishToBytes();
    std::string error;
    EXPECT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error;
    return swf;
}

// Lists the tags of one level only. The tags inside a sprite are in its children and need a call
// of their own.
std::vector<TagCode> MediaTagCodes(const std::vector<test::ReadTag>& tags) {
    std::vector<TagCode> out;
    for (const auto& t : tags) out.push_back(t.code);
    return out;
}

// Points into the vector passed in, so the result is good only while that vector lives unchanged;
// null when no tag has the code.
const test::ReadTag* First(const std::vector<test::ReadTag>& tags, TagCode code) {
    auto it = std::find_if(tags.begin(), tags.end(), [&](const test::ReadTag& t) { return t.code == code; });
    return it == tags.end() ? nullptr : &*it;
}

// Both cases must start the sound in the same frames; only the place of the definition moves.
// Defined first, it stands before the first ShowFrame; defined at first use, it comes in frame 1
// just ahead of its StartSound. Frame 2 never repeats it.
TEST(MediaExport, EventSoundIsDefinedOnceAndStartedByEachKeyFrameThatPlaysIt) {
    using enum TagCode;
    // Frame 0 is silent; frames 1 and 2 play the same WAV, frame 1 with three loops.
    struct Case {
        bool defineAllFirst;
        std::vector<TagCode> codes;
    };
    for (const Case& c : {Case{true, {DefineSound, ShowFrame, StartSound, ShowFrame, StartSound, ShowFrame, End}},
                          Case{false, {ShowFrame, DefineSound, StartSound, ShowFrame, StartSound, ShowFrame, End}}}) {
        MediaMovie m;
        CSwfSound* sound = m.AddSound(WavFile("event.wav", 1000));
        m.AddFrame(0);
        CKeyFrame* loud = m.AddFrame(0);
        loud->AddSound(sound);
        // This field is where the export finds the loop count of the key frame's sound: the 3
        // comes back in the StartSound body below.
        loud->m_nSlide = 3;
        m.AddFrame(0)->AddSound(sound);
        MediaExport media(Settings(c.defineAllFirst), {});
        auto swf = ExportMedia(m, media);
        EXPECT_EQ(MediaTagCodes(swf.tags), c.codes) << "define all first: " << c.defineAllFirst;
        const test::ReadTag* define = First(swf.tags, TagCode::DefineSound);
        ASSERT_TRUE(define);
        // The id is kept as its two bytes, low byte first, to be compared directly with the start
        // of each StartSound body.
        const std::vector<uint8_t> id(define->body.begin(), define->body.begin() + 2);
        EXPECT_EQ(define->body[2] >> 4, 1) << "ADPCM";
        std::vector<std::vector<uint8_t>> starts;
        for (const auto& t : swf.tags)
            if (t.code == TagCode::StartSound) starts.push_back(t.body);
        ASSERT_EQ(starts.size(), 2u);
        // After the id comes the flags byte: 0x04 says a loop count follows, here 3 in 16 bits.
        // The other start has no flags set, so its body ends there.
        EXPECT_EQ(starts[0], (std::vector<uint8_t>{id[0], id[1], 0x04, 3, 0})) << "three loops";
        EXPECT_EQ(starts[1], (std::vector<uint8_t>{id[0], id[1], 0x00}));
    }
}

TEST(MediaExport, SoundsThatCannotBeStartedWriteNothing) {
    using enum TagCode;
    MediaMovie m;
    CSwfSound* missing = m.AddSound(WavFile("missing.wav", 100));
    // The WAV file does exist and is readable, so it is the flag alone that keeps the sound out of
    // the movie.
    missing->m_bMissing = true;
    m.AddFrame(0)->AddSound(missing);
    MediaExport media(Settings(true), {});
    auto swf = ExportMedia(m, media);
    EXPECT_EQ(MediaTagCodes(swf.tags), (std::vector<TagCode>{ShowFrame, End}))
        << "a missing file is neither defined nor started";
    EXPECT_GT(missing->m_nCharacterId, 0) << "it still takes its id";
}

// Each kind of bad file must end the export with its own message. The path that does not exist is
// not flagged as missing on the sound, and that is the difference from the test above, where the
// export carries on without the sound.
TEST(MediaExport, SoundFilesThatCannotBeWrittenStopTheExport) {
    struct Case {
        std::string path;
        bool mp3;
        std::string message;
    };
    const Case cases[] = {
        {WavFile("adpcm.wav", 100, 2), false, "Not a PCM file"},
        {WriteTemp("empty.mp3", std::vector<uint8_t>(300, 0x41)), true, sound::kMp3NoFramesMessage},
        {"/nonexistent/sound.wav", false, "Can't read sound file"},
    };
    for (const Case& c : cases) {
        for (bool stream : {false, true}) {
            // Streaming is tried with the MP3 file only, which makes four exports in all: one for
            // each WAV path and two for the MP3.
            if (stream && !c.mp3) continue;
            MediaMovie m;
            CSwfSound* s = c.mp3 ? m.AddSound<Mp3Sound>(c.path) : m.AddSound(c.path);
            CKeyFrame* kf = m.AddFrame(0);
            kf->AddSound(s);
            kf->m_bStreamSound = stream;
            MediaExport media(Settings(false), {});
            std::string failed;
            ExportMedia(m, media, &failed);
            // Looks for the message as a part of the failure text, which leaves room for details
            // around it.
            EXPECT_NE(failed.find(c.message), std::string::npos) << c.path << ": " << failed;
        }
    }
}

// The MP3 frames of the blocks, and the samples their SampleCount fields add up to.
int BlockSamples(const std::vector<test::ReadTag>& tags) {
    // An MP3 stream block starts with its sample count in 16 bits, low byte first. The bytes 0x80
    // 0x0D, for example, give 0x0D80 = 3456, which is three MP3 frames of 1152 samples.
    int samples = 0;
    for (const auto& t : tags)
        if (t.code == TagCode::SoundStreamBlock) samples += t.body[0] | t.body[1] << 8;
    return samples;
}

// The settings ask for definitions up front, yet a sound that is only streamed must not get one.
// The file's 11 MP3 frames hold 12,672 samples, about three and a half movie frames at 3675 each,
// so the sound runs out long before the 11 frames of the movie do.
TEST(MediaExport, StreamedMp3IsPacedIntoBlocksWithoutADefinition) {
    MediaMovie m;
    CSwfSound* s = m.AddSound<Mp3Sound>(TestData("tone_128k.mp3").string());
    CKeyFrame* kf = m.AddFrame(9);
    kf->AddSound(s);
    kf->m_bStreamSound = 1;
    m.AddFrame(0);
    MediaExport media(Settings(true), {});
    auto swf = ExportMedia(m, media);
    const auto codes = MediaTagCodes(swf.tags);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), TagCode::DefineSound), 0) << "used only as a stream";
    EXPECT_EQ(std::count(codes.begin(), codes.end(), TagCode::StartSound), 0);
    ASSERT_EQ(codes.at(0), TagCode::SoundStreamHead);
    // 44,100 Hz at 12 frames a second: 3675 samples a frame, 3 MP3 frames in the first block.
    const auto& head = swf.tags[0].body;
    EXPECT_EQ(head[0], 0x0F) << "44 kHz, 16-bit, stereo playback";
    EXPECT_EQ(head[2] | head[3] << 8, 3675);
    ASSERT_EQ(codes.at(1), TagCode::SoundStreamBlock);
    // Three MP3 frames are 3456 samples and fit within the 3675 of one movie frame; a fourth would
    // make 4608.
    EXPECT_EQ(swf.tags[1].body[0] | swf.tags[1].body[1] << 8, 3 * 1152);
    EXPECT_EQ(BlockSamples(swf.tags), 11 * 1152) << "every MP3 frame of the file, once";
    EXPECT_FALSE(media.StreamActive(m.movie)) << "the file ended within the movie";
}

// The nested movie is exported twice, as definitions and then as control tags inside a sprite. The
// sprite must be the first tag of the file, which proves that the definitions pass wrote nothing
// for the streamed sound.
TEST(MediaExport, NestedMovieStreamsInsideItsOwnSprite) {
    using enum TagCode;
    MediaMovie m;
    m.movie.m_bMainMovie = 0;
    CSwfSound* s = m.AddSound<Mp3Sound>(TestData("tone_128k.mp3").string());
    CKeyFrame* kf = m.AddFrame(3);
    kf->AddSound(s);
    kf->m_bStreamSound = 1;
    m.AddFrame(0);
    MediaExport media(Settings(true), {});

    SwfWriter w;
    w.Open(8);
    w.WriteHeader(550, 400, Fixed8::FromWhole(12));
    BodyExportOptions options;
    options.media = &media;
    options.nested = true;
    options.definePass = true;
    ASSERT_TRUE(ExportSwfBody(w, m.movie, options, m.doc.Kinds()));
    w.BeginSpriteTag();
    w.WriteU16(1);
    // The sprite's frame count, written by hand: 3 tweens and their key frame make 4, and the last
    // key frame makes 5. The ShowFrame count below checks it.
    w.WriteU16(5);
    // The same options serve both passes, so the first flag has to be cleared before the second is
    // set.
    options.definePass = false;
    options.controlPass = true;
    ASSERT_TRUE(ExportSwfBody(w, m.movie, options, m.doc.Kinds())) << w.FailureMessage();
    // The first End closes the sprite's own tag list and must come before the sprite tag is
    // closed. The second one ends the file, after the single frame of the outer movie.
    w.WriteEnd();
    w.EndTag();
    w.WriteShowFrame();
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error;
    ASSERT_EQ(MediaTagCodes(swf.tags), (std::vector<TagCode>{DefineSprite, ShowFrame, End}))
        << "nothing of the stream outside";
    const auto inner = MediaTagCodes(swf.tags[0].children);
    EXPECT_EQ(inner.front(), TagCode::SoundStreamHead);
    EXPECT_EQ(std::count(inner.begin(), inner.end(), TagCode::ShowFrame), 5);
    EXPECT_GT(BlockSamples(swf.tags[0].children), 0);
}

// The JPEG setting matters only to a picture with an alpha plane: it switches that one between two
// tags. The colour-mapped pictures stay lossless although the setting is on.
TEST(MediaExport, BitmapsAreWrittenInTheTagTheirPictureCallsFor) {
    struct Case {
        const char* what;
        int alpha;  // -1: no alpha plane
        bool palette, transparent, jpegForAlpha;
        TagCode code;
        int losslessFormat;  // 0: a JPEG tag
    };
    const Case cases[] = {
        {"opaque picture", -1, false, false, true, TagCode::DefineBitsJpeg2, 0},
        {"picture with alpha", 128, false, false, true, TagCode::DefineBitsJpeg3, 0},
        {"picture with alpha, lossless wanted", 128, false, false, false, TagCode::DefineBitsLossless2, 5},
        {"colour-mapped", -1, true, false, true, TagCode::DefineBitsLossless, 3},
        {"colour-mapped with a clear entry", -1, true, true, true, TagCode::DefineBitsLossless2, 3},
    };
    for (const Case& c : cases) {
        PictureBitmap b(3, 2, c.alpha);
        if (c.palette) {
            const size_t entry = c.transparent ? 4 : 3;
            // Two palette entries of 3 or 4 bytes come first, then two rows of 3 one-byte pixels,
            // each padded to 4 bytes: 2 * 3 + 8 = 14 bytes, or 16 with transparency. Filled with
            // 1, each pixel names the second entry, which exists.
            b.mapped.assign(2 * entry + 4 * 2, 1);
            b.transparent = c.transparent;
        }
        MediaExportSettings settings;
        settings.jpegForAlpha = c.jpegForAlpha;
        MediaExport media(settings, {});
        SwfWriter w;
        w.Open(8);
        w.WriteHeader(100, 100, Fixed8::FromWhole(12));
        ASSERT_TRUE(media.DefineBitmapOnce(w, b, 5)) << c.what << ": " << w.FailureMessage();
        // The id offered by the second call is ignored, so the bitmap keeps 5 and shapes that
        // already refer to it stay right.
        EXPECT_TRUE(media.DefineBitmapOnce(w, b, 6)) << "a second call writes nothing";
        EXPECT_EQ(b.m_nCharacterId, 5);
        w.WriteEnd();
        auto bytes = w.FinishToBytes();
        test::ReadSwf swf;
        std::string error;
        ASSERT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error;
        ASSERT_EQ(MediaTagCodes(swf.tags), (std::vector<TagCode>{c.code, TagCode::End})) << c.what;
        EXPECT_EQ(swf.tags[0].body[0], 5);
        if (c.losslessFormat) {
            // The byte after the 16-bit id is the pixel format: 3 for 8-bit colour-mapped pixels,
            // 5 for 32-bit ones.
            EXPECT_EQ(swf.tags[0].body[2], c.losslessFormat) << c.what;
        }
    }
}

// Three ways to have no picture, with two outcomes. A bitmap marked missing, beforehand or by the
// load callback, counts as success and is left out; an unloaded one with no callback to load it
// fails the writer.
TEST(MediaExport, BitmapsWithoutAPictureAreMissingOrFail) {
    MediaExport media({}, {});
    SwfWriter w;
    w.SetMessageSink([](const std::string&) {});
    w.Open(8);
    PictureBitmap missing(2, 2, -1);
    missing.m_bMissing = true;
    const size_t before = w.Position();
    EXPECT_TRUE(media.DefineBitmapOnce(w, missing, 3));
    EXPECT_EQ(w.Position(), before) << "nothing is written for a missing file";
    EXPECT_EQ(missing.m_nCharacterId, 3);

    // A bitmap whose picture cannot be had (loading refused) is left out like a missing one.
    bool asked = false;
    MediaExport refusing({}, {{}, [&](CShapeBitmap& b) {
                                  asked = true;
                                  b.m_bMissing = true;
                                  return false;
                              }});
    PictureBitmap unloaded(2, 2, -1);
    // Without pixels the bitmap reports that it is not loaded, which makes the export turn to the
    // callback.
    unloaded.pixels.clear();
    EXPECT_TRUE(refusing.DefineBitmapOnce(w, unloaded, 4));
    EXPECT_TRUE(asked);

    CShapeBitmap plain("pictures/plain.bmp");
    EXPECT_FALSE(media.DefineBitmapOnce(w, plain, 5));
    // The message names the file without its folder.
    EXPECT_EQ(w.FailureMessage(), "Can't open bmp file -- plain.bmp");
}

// Follows a load from end to end: the export calls the callback, that calls the bitmap's Load with
// the document, and Load uses the reader registered there. When the reader returns false, the
// bitmap is marked missing and the document gets a message, but the export still succeeds.
TEST(MediaExport, APlainBitmapIsLoadedThroughTheHostAndItsDocumentsReader) {
    using enum TagCode;
    BasicMovieContext doc;
    doc.Kinds().SetBitmapFileReader([](const std::string& path, BitmapFileImage& out) {
        if (path != "pictures/plain.bmp") return false;
        out.width = 2;
        out.height = 1;
        out.pixels = {0xFF0000, 0x00FF00};
        return true;
    });
    // The callback holds the document by reference, so the document is declared before the export
    // object and outlives it.
    MediaExport media({}, {{}, [&](CShapeBitmap& b) { return b.Load(&doc, true, true, false); }});
    SwfWriter w;
    w.Open(8);
    w.WriteHeader(100, 100, Fixed8::FromWhole(12));
    CShapeBitmap plain("pictures/plain.bmp");
    ASSERT_TRUE(media.DefineBitmapOnce(w, plain, 5)) << w.FailureMessage();
    EXPECT_TRUE(plain.IsLoaded());
    CShapeBitmap absent("pictures/absent.bmp");
    EXPECT_TRUE(media.DefineBitmapOnce(w, absent, 6)) << "left out like a missing file";
    EXPECT_TRUE(absent.m_bMissing);
    // Comparing the whole list also shows that the bitmap that did load left no message.
    EXPECT_EQ(doc.m_Messages, std::vector<std::string>{"Problem loading bitmap file - pictures/absent.bmp"});
    w.WriteEnd();
    auto bytes = w.FinishToBytes();
    test::ReadSwf swf;
    std::string error;
    ASSERT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error;
    EXPECT_EQ(Codes(swf.tags), (std::vector<TagCode>{DefineBitsJpeg2, End}))
        << "an opaque picture, as JPEG; nothing for the other";
}

// The shape is in the very first frame, so both settings must give the same tags. What counts is
// that the bitmap has its id before the shape's fill style is written with it.
TEST(MediaExport, FillBitmapIsDefinedBeforeTheShapeThatShowsIt) {
    using enum TagCode;
    for (bool defineAllFirst : {true, false}) {
        MediaMovie m;
        m.movie.AddShapeBitmap(std::make_unique<PictureBitmap>(4, 4, -1));
        auto parent = std::make_unique<BitmapParent>();
        // The movie owns the bitmap by now, so the pointer is taken from its list.
        parent->bitmap = m.movie.m_ShapeBitmaps.back().get();
        BitmapParent* p = parent.get();
        m.movie.AddShapeParent(std::move(parent));
        m.Put(m.AddFrame(0), p);
        MediaExport media(Settings(defineAllFirst), {});
        auto swf = ExportMedia(m, media);
        ASSERT_EQ(MediaTagCodes(swf.tags),
                  (std::vector<TagCode>{DefineBitsJpeg2, DefineShape3, PlaceObject2, ShowFrame, End}))
            << defineAllFirst;
        test::ReadShape shape;
        std::string error;
        ASSERT_TRUE(test::ReadDefineShape3(swf.tags[1].body, shape, error)) << error;
        ASSERT_FALSE(shape.fills.empty());
        EXPECT_EQ(shape.fills[0].bitmapId, swf.tags[0].body[0] | swf.tags[0].body[1] << 8);
    }
}

// ffmpeg (Debian package ffmpeg) decodes the sounds of the movie file: each lasts as long as
// the sound put in.
TEST(MediaExport, StreamedMp3AndAdpcmEventSoundDecodeToTheirLength) {
    const std::string wav = sound::test::TempFile("half_second.wav").string();
    ASSERT_EQ(RunTool({"sox", "-n", "-r", "22050", "-c", "1", "-b", "16", wav, "synth", "0.5", "sine", "440"}), 0)
        << "sox (Debian package sox) is needed";
    MediaMovie m;
    CSwfSound* stream = m.AddSound<Mp3Sound>(TestData("tone_128k.mp3").string());
    CSwfSound* event = m.AddSound(wav);
    CKeyFrame* first = m.AddFrame(9);
    first->AddSound(stream);
    first->m_bStreamSound = 1;
    m.AddFrame(0)->AddSound(event);
    MediaExport media(Settings(true), {});
    std::string movie = sound::test::TempFile("media.swf").string();
    ExportMedia(m, media, nullptr, &movie);

    // Sorted by length, so the test does not depend on which sound the decoder lists first. A
    // multiset keeps both entries even if they came out equally long.
    std::multiset<int> milliseconds;
    for (const char* map : {"0:a:0", "0:a:1"}) {
        // Character 4 of the map name is the stream number, which gives each decoded file its own
        // name.
        const std::string out = movie + "." + map[4] + ".wav";
        ASSERT_EQ(RunTool({"ffmpeg", "-v", "error", "-y", "-i", movie, "-map", map, "-c:a", "pcm_s16le", out}), 0)
            << "ffmpeg could not decode " << map;
        sound::SoundMeasure measure;
        std::string message;
        ASSERT_TRUE(sound::MeasureWav(out, measure, message)) << message;
        milliseconds.insert(static_cast<int>(measure.duration * 1000 + 0.5));
    }
    ASSERT_EQ(milliseconds.size(), 2u);
    // The MP3's 11 frames of 1152 samples at 44,100 Hz (within one frame), and the WAV's half second.
    EXPECT_NEAR(*milliseconds.begin(), 11 * 1152 * 1000 / 44100, 27);
    EXPECT_NEAR(*milliseconds.rbegin(), 500, 5);
}

}  // namespace
}  // namespace glim::swf
