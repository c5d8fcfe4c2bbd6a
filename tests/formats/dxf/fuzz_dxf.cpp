// The DXF reader under fuzzing. Built with -DGLIM_FUZZER_BUILD (scripts/fuzz) the entry becomes the
// libFuzzer entry; in the test program a smoke run feeds it the drawings of
// tests/data/formats/dxf and damaged copies of them.

#include "formats/dxf/dxf_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace glim::fuzz {

using namespace formats;

// Reads the bytes as a DXF file; what comes out must be within the model's ranges, and only a file
// read whole gives items. The number of items is given back.
size_t ReadDxfChecked(const uint8_t* data, size_t size) {
    const dxf::DxfReadResult r = dxf::ReadDxf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!r.ok && !r.items.empty()) std::abort();
    const auto inRange = [](float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; };
    for (const VectorItem& item : r.items) {
        if (const auto* s = std::get_if<VectorShape>(&item)) {
            for (const VectorVertex& v : s->vertices)
                if (!inRange(v.x) || !inRange(v.y) || !inRange(v.cx) || !inRange(v.cy)) std::abort();
        } else {
            const auto& t = std::get<VectorText>(item);
            if (!inRange(t.x) || !inRange(t.y) || t.fontSize < 1 || t.text.empty()) std::abort();
        }
    }
    return r.items.size();
}

int FuzzDxf(const uint8_t* data, size_t size) {
    ReadDxfChecked(data, size);
    return 0;
}

}  // namespace glim::fuzz

#ifdef GLIM_FUZZER_BUILD

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return glim::fuzz::FuzzDxf(data, size); }

#else

#include "support/fuzz_smoke.h"

#include <gtest/gtest.h>

namespace glim::fuzz {
namespace {

TEST(DxfFuzz, SmokeRunFindsNoCrash) {
    const std::vector<std::string> seeds = test::FuzzSeeds("formats/dxf");
    ASSERT_FALSE(seeds.empty());
    for (size_t i = 0; i < seeds.size(); ++i) {
        // The seeds are drawings the reader takes, so that the fuzzer starts from real ones.
        EXPECT_GT(ReadDxfChecked(reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size()), 0u)
            << "seed " << i;
        test::FeedDamaged(FuzzDxf, seeds[i], 100);
    }
}

}  // namespace
}  // namespace glim::fuzz

#endif
