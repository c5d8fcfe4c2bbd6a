// The sound readers under fuzzing, one entry per kind (WAV, MP3). Built with -DGLIM_FUZZER_BUILD and
// -DGLIM_FUZZ_KIND=<Wav or Mp3> (scripts/fuzz) that kind's entry becomes the libFuzzer entry; in the
// test program a smoke run feeds both entries the saved sounds of tests/data/sound/fuzz/<kind> and
// damaged copies of them.

#include "formats/sound/mp3.h"
#include "formats/sound/wav.h"
#include "support/fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

namespace glim::fuzz {

enum class SoundKind { Wav, Mp3 };

// Reads the bytes as the program measures and exports a sound of that kind; true when accepted.
bool ReadSound(SoundKind kind, const uint8_t* data, size_t size) {
    if (kind == SoundKind::Mp3) {
        const std::span<const uint8_t> file(data, size);
        sound::Mp3FrameScanner scanner(file);
        size_t end = 0;
        while (auto frame = scanner.Next()) {
            // Frames follow one another inside the file and are as long as their headers say.
            if (frame->offset < end || frame->offset + frame->length > size ||
                frame->length != static_cast<size_t>(frame->header.FrameLength()))
                std::abort();
            end = frame->offset + frame->length;
        }
        return sound::SummarizeMp3(file).has_value();
    }
    // The WAV reader takes a path.
    static const test::FuzzScratch scratch;
    const std::string path = scratch.Write("input.wav", data, size);
    sound::SoundMeasure measure;
    std::string message;
    const bool measured = sound::MeasureWav(path, measure, message);
    sound::WavLayout layout;
    sound::WavError error;
    if (!sound::ReadWavLayout(path, layout, error)) return false;
    if (!measured || layout.dataOffset + layout.dataAvailable > size) std::abort();
    sound::PcmSound pcm;
    if (!sound::ReadWavSamples(path, layout, pcm, error)) return false;
    if (pcm.samples.size() != layout.SampleFrames() * static_cast<size_t>(pcm.channels)) std::abort();
    return true;
}

template <SoundKind kind>
int FuzzSound(const uint8_t* data, size_t size) {
    ReadSound(kind, data, size);
    return 0;
}

}  // namespace glim::fuzz

#ifdef GLIM_FUZZER_BUILD

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return glim::fuzz::FuzzSound<glim::fuzz::SoundKind::GLIM_FUZZ_KIND>(data, size);
}

#else

#include "support/fuzz_smoke.h"

#include <gtest/gtest.h>

namespace glim::fuzz {
namespace {

TEST(SoundFuzz, SmokeRunFindsNoCrash) {
    struct Target {
        const char* kind;
        SoundKind reader;
        test::FuzzEntry entry;
    };
    const Target targets[] = {{"wav", SoundKind::Wav, FuzzSound<SoundKind::Wav>},
                              {"mp3", SoundKind::Mp3, FuzzSound<SoundKind::Mp3>}};
    for (const Target& t : targets) {
        const std::vector<std::string> seeds = test::FuzzSeeds(std::string("sound/fuzz/") + t.kind);
        EXPECT_FALSE(seeds.empty()) << t.kind;
        for (size_t i = 0; i < seeds.size(); ++i) {
            // The seeds are sounds the program reads, so that the fuzzer starts from real ones.
            EXPECT_TRUE(ReadSound(t.reader, reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size()))
                << t.kind << " seed " << i;
            test::FeedDamaged(t.entry, seeds[i]);
        }
    }
}

}  // namespace
}  // namespace glim::fuzz

#endif
