// A button whose record list is empty is a button like any other, and a tag whose record runs
// past its body is left out with a report line: either way the rest of the movie comes in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/swf_import/import_fixture.h"

namespace glim {
namespace {

using namespace swfimport_test;

TEST(SwfDamagedTags, EmptyButtonsAndDamagedTagsLeaveTheRestOfTheMovie) {
    const struct {
        const char* name;
        swf::TagCode code;
        std::vector<uint8_t> body;  // button 2
        std::vector<std::string> report;
    } cases[] = {
        // Only the id and the byte that ends the records.
        // It shows nothing, as in a player.
        {"a DefineButton without records", swf::TagCode::DefineButton, {2, 0, 0}, {}},
        {"a DefineButton2 without records or conditions", swf::TagCode::DefineButton2, {2, 0, 0, 0, 0, 0}, {}},
        {"a DefineButton whose record runs past its tag",
         swf::TagCode::DefineButton,
         {2, 0, 0x01, 1},
         {"Missing DefineButton tag at byte 51, which runs past the end of its data", kSwfMissingShape}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ImportedMovie m(Movie([&](swf::SwfWriter& w) {
            swf::WriteDefineShape3(w, Square(1, 400, {0, 0, 0, 255}));
            w.BeginTag(c.code);
            for (uint8_t b : c.body) w.WriteU8(b);
            w.EndTag(false);
            swf::WritePlaceObject2(w, PlaceAt(2, 1, 0, 0));
            swf::WritePlaceObject2(w, PlaceAt(1, 2, 100, 100));
            w.WriteShowFrame();
        }));
        ASSERT_TRUE(m.result.ok) << m.result.error;
        EXPECT_EQ(m.result.report, c.report);
        ASSERT_EQ(m.movie.GetKeyFrameCount(), 1);
        ASSERT_EQ(m.Frame(0).GetShapeCount(), 1);
        const CNonTextByFrame* square = m.Instance(0, 0);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(m.TwipsOf(*square), std::make_pair(100, 100));
    }
}

}  // namespace
}  // namespace glim
