// A CloneSprite's depth is the depth the copy gets, which already holds the offset of script
// depths (16384); duplicateMovieClip adds that offset to the depth it is given. The converted
// call is given the depth less the offset, so the copy lands where the original put it.

#include <gtest/gtest.h>

#include "converter_support.h"

namespace glim::swf::import::test {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(CloneDepths, TheConvertedCallIsGivenTheScriptDepth) {
    const struct {
        const char* name;
        Bytes depth;
        std::string text;
    } cases[] = {
        {"a whole number", PushInt(16389), "5"},
        {"a double", PushDouble(16390.0), "6"},
        {"a depth below the offset", PushInt(3), "(-16381)"},
        {"a script depth with the offset added", Cat({Get("n"), PushInt(16384), {0x47}}), "n"},
        {"the same with the untyped Add", Cat({Get("n"), PushInt(16384), {0x0A}}), "Number(n)"},
        {"a variable", Get("d"), "d - 16384"},
        {"another value", Cat({Get("d"), PushInt(2), {0x0C}}), "(d * 2) - 16384"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text = Convert(Cat({PushStr("mc"), PushStr("copy"), c.depth, {0x24}, kEnd}));
        EXPECT_EQ(text, "duplicateMovieClip(\"mc\", \"copy\", " + c.text + ");");
        EXPECT_EQ(script::test::FirstError(text), "");
    }
}

}  // namespace
}  // namespace glim::swf::import::test
