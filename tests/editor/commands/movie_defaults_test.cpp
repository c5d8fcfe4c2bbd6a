// Default Tweens and Movie Settings: the ranges, what a confirmed dialog changes, and the banner
// sizes the Movie Settings dialog opens on and offers.

#include "editor/dialogs/movie_defaults.h"

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"

namespace glim::test {
namespace {

using namespace glim::editor;

using MovieDefaults = DocTest;

// An answer from 0 to 10000 is accepted and goes to both the document and the application. A
// refused one, such as 10001 or -1, leaves both as they were.
TEST_F(MovieDefaults, DefaultTweensTakesItsRangeAndKeepsItThroughASave) {
    struct Case {
        const char* name;
        int from, to;
        bool applied, modified;
    };
    // The "unchanged" case separates the two flags: answering 6 where 6 already stands succeeds,
    // yet the document stays unmodified.
    const Case cases[] = {
        {"zero", 6, 0, true, true},        {"the most", 6, 10000, true, true}, {"too many", 6, 10001, false, false},
        {"negative", 6, -1, false, false}, {"unchanged", 6, 6, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        doc->m_Settings.m_nDefaultTweens = static_cast<unsigned>(c.from);
        doc->SetModifiedFlag(false);
        app::CFunApp app;
        // Starting at 3, unlike the document's 6 and the accepted answers, reveals whether the
        // command wrote the application's default.
        app.m_nDefaultTweens = 3;
        int shown = -1, navigation = 0;
        EXPECT_EQ(DefaultTweensCommand(
                      *doc, app,
                      [&](int current) -> std::optional<int> {
                          shown = current;
                          return c.to;
                      },
                      [&] { ++navigation; }),
                  c.applied);
        EXPECT_EQ(shown, c.from);
        EXPECT_EQ(doc->IsModified(), c.modified);
        EXPECT_EQ(static_cast<int>(doc->m_Settings.m_nDefaultTweens), c.applied ? c.to : c.from);
        // The application's default follows even when the count did not change.
        EXPECT_EQ(app.m_nDefaultTweens, c.applied ? c.to : 3);
        // The navigation callback runs once for an accepted answer, even an equal one, and not
        // after a refusal.
        EXPECT_EQ(navigation, c.applied ? 1 : 0);
    }
    // A count the dialog accepts survives the document's file.
    auto doc = NewDoc();
    app::CFunApp app;
    // Saving the upper limit shows that the file can hold the largest count the dialog takes.
    ApplyDefaultTweens(*doc, app, 10000);
    ASSERT_TRUE(doc->OnSave(Path("tweens.fun")));
    auto reopened = std::make_unique<CFunDoc>();
    ASSERT_TRUE(reopened->OnOpenDocument(Path("tweens.fun")));
    EXPECT_EQ(reopened->m_Settings.m_nDefaultTweens, 10000u);
    // Cancel changes nothing.
    EXPECT_FALSE(DefaultTweensCommand(
        *doc, app, [](int) { return std::optional<int>(); }, nullptr));
}

// Mode 0 goes with a size found in the banner list, mode 1 with a free size, where banner is 0.
// Width and height are not interchangeable: 468 x 60 is banner 5, but 60 x 468 matches none.
TEST_F(MovieDefaults, MovieSettingsOpensOnTheBannerOfTheMovieSize) {
    struct Case {
        int width, height;
        int mode, banner;
    };
    for (const Case& c :
         {Case{468, 60, 0, 5}, Case{88, 31, 0, 0}, Case{600, 400, 0, 6}, Case{500, 400, 1, 0}, Case{60, 468, 1, 0}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const MovieSettingsValues v = OpenMovieSettings(c.width, c.height, 0x123456);
        EXPECT_EQ(v.sizeMode, c.mode);
        EXPECT_EQ(v.banner, c.banner);
        EXPECT_EQ(v.width, c.width);
        EXPECT_EQ(v.height, c.height);
        EXPECT_EQ(v.background, 0x123456u);
    }
    MovieSettingsValues v = OpenMovieSettings(500, 400, 0);
    SelectBanner(v, 2);
    EXPECT_EQ(v.width, 120);
    EXPECT_EQ(v.height, 600);
    // Indexes 7 and -1 lie outside the list and are ignored, so banner 2 with its 120 x 600 stays
    // selected.
    SelectBanner(v, 7);
    SelectBanner(v, -1);
    EXPECT_EQ(v.width, 120);
    EXPECT_EQ(v.banner, 2);
    for (const BannerSize& b : kBannerSizes)
        EXPECT_EQ(std::string(b.text), std::to_string(b.width) + " x " + std::to_string(b.height));
    // The limits are inclusive: 2 and 2000 pass, while 1 or 2001 on either side shown here is
    // refused.
    EXPECT_TRUE(MovieSettingsSizeAcceptable(2, 2000));
    EXPECT_FALSE(MovieSettingsSizeAcceptable(1, 400));
    EXPECT_FALSE(MovieSettingsSizeAcceptable(400, 2001));
}

}  // namespace
}  // namespace glim::test
