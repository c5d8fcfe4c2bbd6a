// The SWF import's readers under fuzzing: the input is a SWF file, read by the
// info and label readers and walked by the tag driver with a consumer that
// decodes every bitmap, walks every MP3 sound and converts every action list.
// Built with -DGLIM_FUZZER_BUILD (scripts/fuzz) the entry is the libFuzzer
// entry; in the test program a smoke run feeds it the saved movies of
// tests/data/formats/swf/import/fuzz and damaged copies of them.

#include "formats/swf/import/action_converter.h"
#include "formats/swf/import/mp3_frames.h"
#include "formats/swf/import/swf_bitmaps.h"
#include "formats/swf/import/swf_readers.h"
#include "formats/swf/import/tag_driver.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

namespace glim::fuzz {
namespace {

using namespace glim::swf::import;

// A decoded picture must hold exactly its pixels; a failure must say why.
void CheckPicture(bool ok, const SwfPicture& p, const std::string& error) {
    if (ok && (p.width <= 0 || p.height <= 0 || p.pixels.size() != static_cast<size_t>(p.width) * p.height))
        std::abort();
    if (!ok && error.empty()) std::abort();
}

class EveryRecord : public SwfTagConsumer {
public:
    explicit EveryRecord(int version) : m_Converter(version) {}

    size_t records = 0;

    void OnDoAction(const DoActionTag& t) override { Convert(t.actions); }
    void OnPlaceObject(const PlaceObjectTag& t) override {
        ++records;
        if (t.clipActions) ConvertClipActions(m_Converter, *t.clipActions);
    }
    void OnDefineButton(const DefineButtonTag& t) override {
        ++records;
        ConvertButtonActions(m_Converter, t);
    }
    void OnDefineButton2(const DefineButton2Tag& t) override {
        ++records;
        ConvertButtonConditions(m_Converter, t);
    }
    void OnJpegTables(const JpegTablesTag& t) override {
        if (m_Tables.empty()) m_Tables = t.data;
    }
    void OnDefineBitsJpeg(const DefineBitsJpegTag& t) override {
        ++records;
        SwfPicture p;
        std::string error;
        CheckPicture(DecodeSwfJpegBitmap(t, m_Tables, p, error), p, error);
    }
    void OnDefineBitsLossless(const DefineBitsLosslessTag& t) override {
        ++records;
        SwfPicture p;
        std::string error;
        CheckPicture(DecodeSwfLossless(t, p, error), p, error);
    }
    void OnDefineSound(const DefineSoundTag& t) override {
        ++records;
        if (t.format.compression == kSoundMp3) Scan(Mp3SoundFrames(t.data));
    }
    void OnSoundStreamBlock(const SoundStreamBlockTag& t) override { Scan(Mp3StreamBlockFrames(t.data)); }
    void OnDefineShape(const ShapeTag&) override { ++records; }
    void OnDefineMorphShape(const MorphShapeTag&) override { ++records; }
    void OnDefineFont(const DefineFontTag&) override { ++records; }
    void OnDefineFont2(const DefineFont2Tag&) override { ++records; }
    void OnDefineText(const DefineTextTag&) override { ++records; }
    void OnDefineEditText(const DefineEditTextTag&) override { ++records; }

private:
    void Convert(std::span<const uint8_t> actions) {
        ++records;
        m_Converter.ConvertActions(actions);
        // The frame's script is taken when the frame ends; keep the text from piling up.
        m_Converter.ClearScript();
    }
    static void Scan(std::span<const uint8_t> frames) {
        const Mp3FrameScan s = ScanMp3Frames(frames);
        if (s.bytes > frames.size() || s.frameBytes > s.bytes) std::abort();
    }

    ActionConverter m_Converter;
    std::span<const uint8_t> m_Tables;
};

}  // namespace

// Reads the bytes as the import reads a SWF file; true when the whole walk succeeded.
bool ImportSwfBytes(const uint8_t* data, size_t size, size_t* records = nullptr) {
    const std::span<const uint8_t> bytes(data, size);
    SwfInfoReader info;
    if (!info.Read(bytes) && info.Error().empty()) std::abort();
    SwfLabelReader labels;
    if (!labels.Read(bytes) && labels.Error().empty()) std::abort();
    SwfFile file;
    std::string error;
    MovieHeader header;
    if (!LoadSwfBytes(bytes, file, error) || !ReadMovieHeader(file, header, error)) {
        if (error.empty()) std::abort();
        return false;
    }
    EveryRecord consumer(file.version);
    SwfTagDriver driver(file, header);
    const bool ok = driver.Walk(consumer);
    if (!ok && driver.Error().empty()) std::abort();
    if (records) *records = consumer.records;
    return ok;
}

int FuzzSwfImport(const uint8_t* data, size_t size) {
    ImportSwfBytes(data, size);
    return 0;
}

}  // namespace glim::fuzz

#ifdef GLIM_FUZZER_BUILD

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return glim::fuzz::FuzzSwfImport(data, size);
}

#else

#include "support/fuzz_smoke.h"

#include <gtest/gtest.h>

namespace glim::fuzz {
namespace {

TEST(SwfImportFuzz, SmokeRunFindsNoCrash) {
    const std::vector<std::string> seeds = test::FuzzSeeds("formats/swf/import/fuzz");
    ASSERT_FALSE(seeds.empty());
    for (size_t i = 0; i < seeds.size(); ++i) {
        // The seeds are whole movies the import reads, so that the fuzzer starts from real ones.
        size_t records = 0;
        EXPECT_TRUE(ImportSwfBytes(reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size(), &records))
            << "seed " << i;
        EXPECT_GT(records, 0u) << "seed " << i;
        test::FeedDamaged(FuzzSwfImport, seeds[i], 200);
    }
}

// Inputs a fuzzing run found, each the fault it showed kept as it was: they are read through to
// the end, and the sanitizers see that nothing is left behind (a JPEG whose data breaks off in
// its rows left the colour table of its decoder).
TEST(SwfImportFuzz, FoundInputsAreReadWithoutFault) {
    const std::vector<std::string> found = test::FuzzSeeds("formats/swf/import/found");
    ASSERT_FALSE(found.empty());
    for (const std::string& input : found) FuzzSwfImport(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

}  // namespace
}  // namespace glim::fuzz

#endif
