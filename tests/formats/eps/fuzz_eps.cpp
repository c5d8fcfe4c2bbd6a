// The reading of what Ghostscript hands back for an EPS drawing, under fuzzing (Ghostscript itself
// is not ours to fuzz). Built with -DGLIM_FUZZER_BUILD (scripts/fuzz) the entry becomes the
// libFuzzer entry; in the test program a smoke run feeds it the painting of the drawings of
// tests/data/formats/eps and damaged copies of it.

#include "formats/eps/eps_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace glim::fuzz {

using namespace formats;

// Reads the bytes as the painting of a drawing; every shape must have finite points. The number of
// shapes is given back.
size_t ReadPaintingChecked(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view ps = eps::PostScriptOf(text);
    if (!ps.empty() && (ps.data() < text.data() || ps.data() + ps.size() > text.data() + text.size())) std::abort();
    const eps::PaintedDrawing drawn = eps::ParsePaintedPaths(text);
    if (drawn.tooManyPoints && !drawn.items.empty()) std::abort();
    for (const VectorItem& item : drawn.items)
        for (const VectorVertex& v : std::get<VectorShape>(item).vertices)
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.cx) || !std::isfinite(v.cy))
                std::abort();
    return drawn.items.size() + static_cast<size_t>(drawn.uncoded);
}

int FuzzEps(const uint8_t* data, size_t size) {
    ReadPaintingChecked(data, size);
    return 0;
}

}  // namespace glim::fuzz

#ifdef GLIM_FUZZER_BUILD

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return glim::fuzz::FuzzEps(data, size); }

#else

#include "support/fuzz_smoke.h"

#include <gtest/gtest.h>

namespace glim::fuzz {
namespace {

TEST(EpsFuzz, SmokeRunFindsNoCrash) {
    const std::vector<std::string> seeds = test::FuzzSeeds("formats/eps/painted");
    ASSERT_FALSE(seeds.empty());
    for (size_t i = 0; i < seeds.size(); ++i) {
        EXPECT_GT(ReadPaintingChecked(reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size()), 0u)
            << "seed " << i;
        test::FeedDamaged(FuzzEps, seeds[i], 200);
    }
}

}  // namespace
}  // namespace glim::fuzz

#endif
