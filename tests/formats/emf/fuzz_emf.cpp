// The EMF reader and playback under fuzzing. Built with -DGLIM_FUZZER_BUILD (scripts/fuzz) the
// entry becomes the libFuzzer entry; in the test program a smoke run feeds it the saved files of
// tests/data/formats/emf and damaged copies of them.

#include "formats/emf/emf_playback.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace glim::fuzz {

using namespace formats;

// Reads and plays the bytes as an EMF file; what comes out must be within the model's ranges and
// name only pictures that are there. The number of items is given back.
size_t PlayEmfChecked(const uint8_t* data, size_t size, int level) {
    const emf::EmfReadResult read = emf::ReadEmf(std::span<const uint8_t>(data, size));
    if (!read.ok) return 0;
    emf::EmfPlayOptions options;
    options.level = level;
    const emf::EmfPlayResult r = emf::PlayEmf(read.file, options);
    if (r.marks.size() != r.items.size()) std::abort();
    for (const VectorItem& item : r.items) {
        const auto& s = std::get<VectorShape>(item);
        for (const VectorVertex& v : s.vertices)
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::fabs(v.x) > kMaxCoordinate ||
                std::fabs(v.y) > kMaxCoordinate)
                std::abort();
        if (s.picture >= static_cast<int>(r.pictures.size())) std::abort();
    }
    for (const emf::EmfPlacedPicture& p : r.pictures) {
        if (!p.picture || p.width <= 0 || p.height <= 0) std::abort();
        emf::BmpFileOf(*p.picture);
    }
    return r.items.size();
}

int FuzzEmf(const uint8_t* data, size_t size) {
    PlayEmfChecked(data, size, 1);
    PlayEmfChecked(data, size, 3);
    return 0;
}

}  // namespace glim::fuzz

#ifdef GLIM_FUZZER_BUILD

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return glim::fuzz::FuzzEmf(data, size); }

#else

#include "support/fuzz_smoke.h"

#include <gtest/gtest.h>

namespace glim::fuzz {
namespace {

TEST(EmfFuzz, SmokeRunFindsNoCrash) {
    const std::vector<std::string> seeds = test::FuzzSeeds("formats/emf");
    ASSERT_FALSE(seeds.empty());
    for (size_t i = 0; i < seeds.size(); ++i) {
        // The seeds are files the reader takes, so that the fuzzer starts from real ones.
        EXPECT_GT(PlayEmfChecked(reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size(), 1), 0u)
            << "seed " << i;
        test::FeedDamaged(FuzzEmf, seeds[i], 400);
    }
}

}  // namespace
}  // namespace glim::fuzz

#endif
