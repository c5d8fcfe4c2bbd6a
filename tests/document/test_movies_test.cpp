// The test movies of one subject: the sound played alone, and the writers' failures, which leave
// no earlier movie or page to be shown.

#include "doc_fixture.h"
#include "swf_parse.h"

#include "document/test_movies.h"
#include "kinds/media/media_sound.h"

namespace glim::test {
namespace {

using TestMovies = DocTest;

TEST_F(TestMovies, ASoundPlaysOnceInASmallWhiteMovie) {
    auto doc = NewDoc();
    doc->m_strWorkFolder = m_dir.string();
    doc->m_Settings.m_clrBackground = 0x102030;
    CWavSound sound(Wav("tone.wav"));
    const std::optional<std::string> page = MakeSoundTestMovie(*doc, sound);
    ASSERT_TRUE(page);
    EXPECT_EQ(*page, (m_dir / "~test.html").string());
    const SwfFile swf = ParseSwf(ReadBytes(m_dir / "~player.swf"));
    EXPECT_EQ(swf.version, 5);
    EXPECT_EQ(swf.frameWidthTwips, 200 * 20);
    EXPECT_EQ(swf.frameHeightTwips, 100 * 20);
    // Background, the sound, its start, the one frame, End.
    EXPECT_EQ(swf.tags, (std::vector<int>{9, 14, 15, 1, 0}));
    const std::string text = ReadBytes(*page);
    EXPECT_NE(text.find("<BODY BGCOLOR=\"#ffffff\">"), std::string::npos) << text;
    EXPECT_NE(text.find(" width=200 height=100"), std::string::npos);
    EXPECT_TRUE(m_host.Messages().empty());
}

// Each failure leaves neither file of an earlier run.
TEST_F(TestMovies, FailuresLeaveNoEarlierPage) {
    auto doc = NewDoc();
    doc->m_strWorkFolder = m_dir.string();
    CWavSound missing(Path("gone.wav"));
    missing.m_bMissing = true;
    CWavSound unreadable(Path("nothing-here.wav"));
    const std::function<bool()> writers[] = {
        [&] { return MakeSoundTestMovie(*doc, missing).has_value(); },
        [&] { return MakeSoundTestMovie(*doc, unreadable).has_value(); },
        // No shape is selected.
        [&] { return MakeMotionScriptTestMovie(*doc, nullptr, 0, 0).has_value(); },
    };
    for (std::size_t i = 0; i < std::size(writers); ++i) {
        WriteBytes(m_dir / "~test.html", "old page");
        WriteBytes(m_dir / "~player.swf", "old movie");
        EXPECT_FALSE(writers[i]()) << i;
        EXPECT_FALSE(fs::exists(m_dir / "~test.html")) << i;
        EXPECT_FALSE(fs::exists(m_dir / "~player.swf")) << i;
    }
    EXPECT_TRUE(doc->m_strTestPagePath.empty());
}

}  // namespace
}  // namespace glim::test
