// The SVG reader under fuzzing. Built with -DGLIM_FUZZER_BUILD (scripts/fuzz) the entry becomes
// the libFuzzer entry; in the test program a smoke run feeds it the saved files of
// tests/data/formats/svg and damaged copies of them.

#include "formats/svg/svg_path_writer.h"
#include "formats/svg/svg_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace glim::fuzz {

using namespace formats;

namespace {

class ByteMeasure : public svg::TextMeasure {
public:
    int RunWidth(const VectorText& run) const override { return static_cast<int>(run.text.size()); }
};

bool InRange(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordinate; }

}  // namespace

// Reads the bytes as an SVG file; what comes out must be within the model's ranges, and every
// shape must write back as a path element.
svg::SvgReadResult ReadSvgChecked(const uint8_t* data, size_t size) {
    ByteMeasure measure;
    svg::SvgReadOptions options;
    options.measure = &measure;
    svg::SvgReadResult r = svg::ReadSvgText(std::string_view(reinterpret_cast<const char*>(data), size), options);
    for (const VectorItem& item : r.items) {
        if (const auto* s = std::get_if<VectorShape>(&item)) {
            if (s->vertices.empty() || static_cast<int>(s->vertices.size()) > svg::kMaxShapeVertices) std::abort();
            for (const VectorVertex& v : s->vertices)
                if (!InRange(v.x) || !InRange(v.y) || !InRange(v.cx) || !InRange(v.cy)) std::abort();
            if (s->fillTransparency < 0 || s->fillTransparency > 255 || s->borderTransparency < 0 ||
                s->borderTransparency > 255)
                std::abort();
            if (svg::SvgPathElement(*s, {}).empty()) std::abort();
        } else {
            const auto& t = std::get<VectorText>(item);
            if (t.text.empty() || !InRange(t.x) || !InRange(t.y)) std::abort();
        }
    }
    return r;
}

int FuzzSvg(const uint8_t* data, size_t size) {
    ReadSvgChecked(data, size);
    return 0;
}

}  // namespace glim::fuzz

#ifdef GLIM_FUZZER_BUILD

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) { return glim::fuzz::FuzzSvg(data, size); }

#else

#include "support/fuzz_smoke.h"

#include <gtest/gtest.h>

namespace glim::fuzz {
namespace {

TEST(SvgFuzz, SmokeRunFindsNoCrash) {
    const std::vector<std::string> seeds = test::FuzzSeeds("formats/svg");
    ASSERT_FALSE(seeds.empty());
    for (size_t i = 0; i < seeds.size(); ++i) {
        // The seeds are files the reader takes, so that the fuzzer starts from real ones.
        const auto r = ReadSvgChecked(reinterpret_cast<const uint8_t*>(seeds[i].data()), seeds[i].size());
        EXPECT_FALSE(r.items.empty()) << "seed " << i;
        test::FeedDamaged(FuzzSvg, seeds[i], 400);
    }
}

}  // namespace
}  // namespace glim::fuzz

#endif
