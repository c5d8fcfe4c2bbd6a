// The engines of the data folder as the letter effects find them, and the library clip the
// particles effect names for its script.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "effects/letter/letter_table.h"

using namespace glim;

namespace {

const std::filesystem::path kEngineData = std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "data";

// Every effect we ship finds its engine; the user's own folders and the placeholder have none.
TEST(LetterEngines, EveryStockEffectFindsItsEngine) {
    for (const LetterEffectDesc& desc : LetterEffectDescs()) {
        SCOPED_TRACE(desc.className + std::string(" ") + desc.folder);
        auto effect = desc.tag[0] ? MakeTableLetterEffect(desc.tag) : MakeNoTextEffect();
        const bool users = std::string(desc.folder).find("/My Scripts/") != std::string::npos;
        const int kind = effect->LocateEngineScript(kEngineData);
        if (users || effect->IsNoEffect()) {
            EXPECT_EQ(kind, 0);
        } else {
            // The frame engines are the ones whose block starts with the padding line.
            EXPECT_EQ(kind, desc.padding ? 2 : 1);
        }
    }
}

TEST(LetterEngines, OnlyParticlesNamesALibraryClip) {
    for (const LetterEffectDesc& desc : LetterEffectDescs()) {
        if (!desc.tag[0]) continue;
        auto effect = MakeTableLetterEffect(desc.tag);
        EXPECT_EQ(effect->UsesLibraryClip(), std::string(desc.tag) == "$par$") << desc.tag;
    }
    auto particles = MakeTableLetterEffect("$par$");
    std::string name = "left over";
    particles->GetLibraryLinkName(name);
    EXPECT_EQ(name, "") << "the default particle is the engine's own";
    ASSERT_TRUE(particles->SetText("link_name", "spark"));
    particles->GetLibraryLinkName(name);
    EXPECT_EQ(name, "spark");
}

}  // namespace
