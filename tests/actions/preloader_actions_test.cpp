/*
 * Checks the script texts and the SWF tags that make up a preloader. PreloaderTagsWritten gives a
 * writing function an open writer, finishes the file and reads its tags back, so the tests compare
 * tag codes and bodies rather than raw file bytes. Expected action code is put together from small
 * pieces with Concat and PushString. The check action and the bar action share the script variable
 * plcount, which tells the first pass from later ones.
 */
#include "actions/preloader_actions.h"

#include <gtest/gtest.h>

#include <functional>

#include "script/script_document.h"
#include "support/swf/swf_reader.h"

namespace glim::swf {
namespace {

using Bytes = std::vector<uint8_t>;

std::vector<test::ReadTag> PreloaderTagsWritten(const std::function<void(SwfWriterBase&)>& write) {
    SwfWriter w;
    w.Open(6);
    w.WriteHeader(100, 100, Fixed8::FromWhole(12));
    write(w);
    auto bytes = w.FinishToBytes();
    test::ReadSwf swf;
    std::string error;
    EXPECT_TRUE(bytes && test::ReadSwfFile(*bytes, swf, error)) << error << w.FailureMessage();
    // The list stays empty when finishing or reading the file fails, and pop_back on an empty
    // vector is undefined. The End tag comes from finishing the file, so dropping it leaves what
    // the callback wrote.
    if (!swf.tags.empty()) swf.tags.pop_back();  // End
    return swf.tags;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

Bytes PushString(const std::string& s) {
    Bytes out{0x96, static_cast<uint8_t>(s.size() + 2), 0x00, 0x00};
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
    return out;
}

// Pushes the integer 1: type 7 and four bytes, 5 in all.
const Bytes kPushOne = {0x96, 0x05, 0x00, 0x07, 0x01, 0x00, 0x00, 0x00};
// Goes to frame 0 and plays, which repeats the preloader from its start.
const Bytes kLoopTail = {0x81, 0x02, 0x00, 0x00, 0x00, 0x06};

TEST(Preloader, FractionAndSimulatedDownloadTexts) {
    // The number has three decimals and is padded on the left to six characters.
    EXPECT_EQ(FormatPreloadFraction(1.0f), " 1.000");
    EXPECT_EQ(FormatPreloadFraction(0.5f), " 0.500");
    EXPECT_EQ(FormatPreloadFraction(0.125f), " 0.125");
    EXPECT_EQ(FormatPreloadFraction(12.5f), "12.500");

    struct Case {
        // The first flag turns the simulation on, the second picks 5.66 over 25.6 and the third
        // multiplies by 4. As getTimer counts milliseconds, the first case reports 4 * 5.66 * 1000
        // = 22640 bytes after one second, capped at the total.
        SimulatedDownload download;
        const char* second;
    };
    const Case cases[] = {
        {{true, true, true}, "   return Math.min(4 * 5.66 * getTimer(), getBytesTotal());}\r\n"},
        {{true, false, true}, "   return Math.min(4 * 25.6 * getTimer(), getBytesTotal());}\r\n"},
        {{true, true, false}, "   return Math.min(5.66 * getTimer(), getBytesTotal());}\r\n"},
        {{true, false, false}, "   return Math.min(25.6 * getTimer(), getBytesTotal());}\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SimulatedDownloadScript(c.download), std::string("getBytesLoaded = function(){\r\n") + c.second);
    EXPECT_EQ(SimulatedDownloadScript({false, true, true}), "");
}

TEST(Preloader, BarActionEndsThePreloader) {
    // Without the counter: the loop back alone, then depths 1..n go.
    auto plain = PreloaderTagsWritten([](SwfWriterBase& w) { WritePreloaderBarAction(w, 2, false); });
    // The action and the end of the frame are followed by one removal for each of the two depths.
    ASSERT_EQ(plain.size(), 4u);
    EXPECT_EQ(plain[0].code, TagCode::DoAction);
    EXPECT_EQ(plain[0].body, Concat({kLoopTail, {0x00}}));
    EXPECT_EQ(plain[1].code, TagCode::ShowFrame);
    EXPECT_EQ(plain[2].body, (Bytes{0x01, 0x00}));
    EXPECT_EQ(plain[3].body, (Bytes{0x02, 0x00}));

    // With the counter: the bar is scaled to the part loaded, and its two depths go too.
    auto counted = PreloaderTagsWritten([](SwfWriterBase& w) { WritePreloaderBarAction(w, 7, true); });
    // The count is 2 + 7 + 2 = 11 tags, and the last removal is for depth 9.
    ASSERT_EQ(counted.size(), 11u);
    const Bytes zero = {0x96, 0x09, 0x00, 0x06, 0, 0, 0, 0, 0, 0, 0, 0};
    // In script terms this is plcount = 1, then barmc._xscale = getBytesLoaded() / getBytesTotal()
    // * 100. The zero pushed before each function name is its argument count.
    const Bytes update = Concat({PushString("plcount"),
                                 kPushOne,
                                 {0x1D},
                                 PushString("barmc"),
                                 {0x1C},
                                 PushString("_xscale"),
                                 zero,
                                 PushString("getBytesLoaded"),
                                 {0x3D},
                                 zero,
                                 PushString("getBytesTotal"),
                                 {0x3D, 0x0D},
                                 {0x96, 0x05, 0x00, 0x07, 100, 0x00, 0x00, 0x00},
                                 {0x0C, 0x4F}});
    EXPECT_EQ(counted[0].body, Concat({update, kLoopTail, {0x00}}));
    EXPECT_EQ(counted.back().code, TagCode::RemoveObject2);
    EXPECT_EQ(counted.back().body, (Bytes{0x09, 0x00}));
}

TEST(Preloader, CheckActionSetsUpTheCounterAfterItsScript) {
    script::AsScriptDocument scripts;
    auto tags =
        PreloaderTagsWritten([&](SwfWriterBase& w) { WritePreloaderCheckAction(w, &scripts, 1.0f, true, 7, {}); });
    ASSERT_EQ(tags.size(), 1u);
    ASSERT_EQ(tags[0].code, TagCode::DoAction);
    // Sets the member _xwidth of barmc to 1.
    const Bytes branch = Concat({PushString("barmc"), {0x1C}, PushString("_xwidth"), kPushOne, {0x4F}});
    // Compares plcount with undefined and negates the result, so ActionIf skips the branch once
    // plcount has a value. The branch thus runs only until the bar action has set plcount to 1.
    // The jump distance is the branch's own size in bytes.
    const Bytes init = Concat({PushString("plcount"),
                               {0x1C, 0x96, 0x01, 0x00, 0x03, 0x49, 0x12},
                               {0x9D, 0x02, 0x00, static_cast<uint8_t>(branch.size()), 0x00},
                               branch,
                               {0x00}});
    const Bytes& body = tags[0].body;
    // The tail comparison below steps back by the size of init, which needs a body at least that
    // long. A strictly longer one shows that the compiled check stands in front.
    ASSERT_GT(body.size(), init.size());
    EXPECT_TRUE(std::equal(init.begin(), init.end(), body.end() - static_cast<std::ptrdiff_t>(init.size())));
    // The compiled check jumps to the frame after the preloader's: GotoFrame 7 (0-based), Play.
    const Bytes jump = {0x81, 0x02, 0x00, 0x07, 0x00, 0x06};
    EXPECT_NE(std::search(body.begin(), body.end(), jump.begin(), jump.end()), body.end());
}

TEST(Preloader, ScriptPreloaderWritesTwoFrames) {
    script::AsScriptDocument scripts;
    auto tags = PreloaderTagsWritten(
        [&](SwfWriterBase& w) { WritePreloaderScript(w, &scripts, "perc = 1;", "stop();\r\nplay();\n", {}); });
    ASSERT_EQ(tags.size(), 4u);
    EXPECT_EQ(tags[0].code, TagCode::DoAction);
    EXPECT_EQ(tags[1].code, TagCode::ShowFrame);
    EXPECT_EQ(tags[2].code, TagCode::DoAction);
    EXPECT_EQ(tags[3].code, TagCode::ShowFrame);
    // Frame 1 holds the parameter line and both lines of the file: Stop and Play.
    const Bytes& first = tags[0].body;
    EXPECT_NE(std::find(first.begin(), first.end(), 0x07), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), 0x06), first.end());
    // A body of one byte would be the end flag alone, so the second frame must hold some action.
    EXPECT_GT(tags[2].body.size(), 1u);
}

}  // namespace
}  // namespace glim::swf
