// The WMF reader under fuzzing. Built with -DGLIM_FUZZER_BUILD (scripts/fuzz) the entry becomes
// the libFuzzer entry; in the test program a smoke run feeds it the saved files of
// tests/data/formats/wmf and damaged copies of them.

#include "formats/wmf/wmf_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace glim::fuzz {

using namespace formats;

// Reads and plays the bytes as a WMF file; what comes out must be within the model's ranges.
// The number of items is given back.
size_t PlayWmfChecked(const uint8_t* data, size_t size, int level) {
    const wmf::WmfReadResult read = wmf::ReadWmf(std::span<const uint8_t>(data, size));
    if (!read.ok) return 0;
    wmf::WmfPlayOptions options;
    options.level = level;
    const wmf::WmfPlayResult r = wmf::PlayWmf(read.file, options);
    // Nothing drawn is always said.
    if (r.result != 0 && r.messages.empty()) std::abort();
    for (const VectorItem& item : r.items)
        for (const VectorVertex& v : std::get<VectorShape>(item).vertices)
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || std::fabs(v.x) > kMaxCoordinate ||
                std::fabs(v.y) > kMaxCoordinate)
                std::abort();
    return r.items.size();
}

int FuzzWmf(const uint8_t* data, size_t size) {
    PlayWmfChecked(data, size, 1);
    PlayWmfChecked(data, size, 2);
    return 0;
}

}  // namespace glim::fuzz

#ifdef GLIM_FUZZER_BUILD

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return glim::fuzz::FuzzWmf(data, size); }

#else

#include "support/fuzz_smoke.h"

#include <gtest/gtest.h>

namespace glim::fuzz {
namespace {

TEST(WmfFuzz, SmokeRunFindsNoCrash) {
    const std::vector<std::string> seeds = test::FuzzSeeds("formats/wmf");
    ASSERT_FALSE(seeds.empty());
    for (size_t i = 0; i < seeds.size(); ++i) {
        // The seeds are files the reader takes, so that the fuzzer starts from real ones.
        EXPECT_GT(PlayWmfChecked(reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size(), 1), 0u)
            << "seed " << i;
        test::FeedDamaged(FuzzWmf, seeds[i], 400);
    }
}

}  // namespace
}  // namespace glim::fuzz

#endif
