// The tween settings dialog without a window: the value box's texts in tweens and seconds, what a
// typed or picked text does to the count, and the "Default Settings" twin with what it stores.

#include "editor/dialogs/tween_settings.h"

#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "model/movie/key_frame.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Short names that keep the case tables below in columns.
constexpr int kT = kTweenUnitTweens;
constexpr int kS = kTweenUnitSeconds;

// The seconds cover the key frame as well as its tweens: (count + 1) / rate, to three decimals. So
// 160 tweens at 12 frames per second are 161 / 12 = 13.417, and 0 tweens still last 1 / 12 =
// 0.083.
TEST(TweenSettings, FormatsCountsInTweensAndTrimmedSeconds) {
    struct Case {
        int count, unit;
        double rate;
        const char* text;
    };
    const Case cases[] = {
        {0, kT, 12, "0"},
        {160, kT, 12, "160"},
        {0, kS, 12, "0.083"},
        {1, kS, 12, "0.167"},
        {11, kS, 12, "1.000"},
        {160, kS, 12, "13.417"},
        {9999, kS, 1, "10000.000"},
        // Without a frame rate there are no seconds to show, and nothing divides.
        {5, kS, 0, ""},
        {5, kT, 0, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " unit " + std::to_string(c.unit));
        EXPECT_EQ(FormatTweenValue(c.count, c.unit, c.rate), c.text);
    }
}

TEST(TweenSettings, TypedTextsSetTheCountOrAreUndone) {
    // At 12 frames per second, starting from 6 tweens.
    struct Case {
        const char* name;
        int unit;
        const char* typed;
        int count;
        const char* text;
    };
    const Case cases[] = {
        {"seconds: one second is 12 frames", kS, "1", 11, "1.000"},
        {"seconds: a short time rounds to no tweens", kS, "0.04", 0, "0.083"},
        {"seconds: a preset's text maps back", kS, "13.417", 160, "13.417"},
        {"seconds: a trailing point", kS, "2.", 23, "2.000"},
        {"seconds: a point alone", kS, ".", 0, "0.083"},
        {"seconds: emptied", kS, "", 0, "0.083"},
        {"seconds: two points", kS, "1.5.2", 6, "0.583"},
        {"seconds: a letter", kS, "1x", 6, "0.583"},
        {"seconds: a sign", kS, "-1", 6, "0.583"},
        {"seconds: far too long", kS, "99999999999", kMaxTypedTweens, "833.417"},
        {"tweens: digits stay as typed", kT, "007", 7, "007"},
        {"tweens: emptied", kT, "", 0, ""},
        {"tweens: any point", kT, "2.5", 6, "6"},
        {"tweens: a blank", kT, "1 2", 6, "6"},
        {"tweens: too many", kT, "99999999999", kMaxTypedTweens, "10000"},
        {"tweens: the most", kT, "10000", 10000, "10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case, so that a refused text is always undone to 6 and not to the
        // result of the case before.
        TweenSettingsModel model(kTweenSettingsTemplate, 6, c.unit, 12);
        model.EditText(c.typed);
        EXPECT_EQ(model.Count(), c.count);
        EXPECT_EQ(model.Text(), c.text);
        EXPECT_EQ(model.Unit(), c.unit);
    }
}

TEST(TweenSettings, UnitsSwitchTheListAndTextButKeepTheCount) {
    TweenSettingsModel model(kTweenSettingsTemplate, 160, kT, 12);
    EXPECT_STREQ(model.Caption(), "Between This Key Frame and Next");
    ASSERT_EQ(model.Values().size(), 30u);
    EXPECT_EQ(model.Values()[18], "18");
    EXPECT_EQ(model.Values()[19], "20") << "19 is not offered";
    EXPECT_EQ(model.Values().back(), "160");
    EXPECT_EQ(model.Text(), "160");

    // Only the presentation changes: the list and the text are made again for the new unit, and
    // the count is not worked out from the rounded text.
    model.SelectUnit(kS);
    EXPECT_EQ(model.Count(), 160);
    EXPECT_EQ(model.Text(), "13.417");
    ASSERT_EQ(model.Values().size(), 30u);
    EXPECT_EQ(model.Values()[0], "0.083");
    EXPECT_EQ(model.Values()[1], "0.167");
    // Every duration offered at 12 frames per second picks the preset it shows.
    for (int line = 0; line < 30; ++line) {
        model.PickValue(line);
        // The three decimals must not shift a preset: 0.083 * 12 is 0.996 frames, which has to
        // count as 1 frame and so 0 tweens, while 0.167 * 12 is 2.004, so 1 tween.
        EXPECT_EQ(model.Count(), kTweenPresets[line]) << model.Values()[static_cast<size_t>(line)];
        EXPECT_EQ(model.Text(), model.Values()[static_cast<size_t>(line)]);
    }
    // -1 is a list without a selection. The count is still 160 from the last line of the loop.
    model.PickValue(-1);
    EXPECT_EQ(model.Count(), 160) << "nothing picked changes nothing";

    model.SelectUnit(kT);
    EXPECT_EQ(model.Count(), 160);
    EXPECT_EQ(model.Text(), "160");
    model.PickValue(0);
    EXPECT_EQ(model.Count(), 0);
    EXPECT_EQ(model.Text(), "0");
    // An unknown unit is ignored, and the one in use stays.
    model.SelectUnit(7);
    EXPECT_EQ(model.Unit(), kT) << "no such unit";
}

// With a rate of 0 the seconds list is empty, and neither typing nor picking reaches the count.
// The 6 tweens therefore survive and show again once the unit is switched to tweens.
TEST(TweenSettings, WithoutAFrameRateSecondsLeaveTheCountAlone) {
    TweenSettingsModel model(kTweenSettingsTemplate, 6, kS, 0);
    EXPECT_TRUE(model.Values().empty());
    EXPECT_EQ(model.Text(), "");
    model.EditText("2");
    EXPECT_EQ(model.Count(), 6);
    EXPECT_EQ(model.Text(), "");
    model.PickValue(0);
    EXPECT_EQ(model.Count(), 6);
    model.SelectUnit(kT);
    EXPECT_EQ(model.Text(), "6");
    EXPECT_EQ(model.Values().size(), 30u);
}

TEST(TweenSettings, HelpAndDefaultSettingsBelongToTheKeyFramesDialogOnly) {
    // Notes the calls the model passes on, so the test can count them without opening help or a
    // second dialog.
    struct Buttons final : TweenSettingsButtons {
        void ShowTweenHelp(const std::string& topic) override { topics.push_back(topic); }
        void EditTweenDefaults() override { ++defaults; }
        std::vector<std::string> topics;
        int defaults = 0;
    } buttons;
    // Both buttons are pressed on both templates, yet one call of each kind is expected in total:
    // the defaults dialog passes neither on, so it cannot open itself again.
    for (const int id : {kTweenSettingsTemplate, kTweenDefaultsTemplate}) {
        TweenSettingsModel model(id, 6, kT, 12);
        model.buttons = &buttons;
        model.Help();
        model.DefaultSettings();
    }
    EXPECT_EQ(buttons.topics, std::vector<std::string>{"Context Help\\frameduration.htm"});
    EXPECT_EQ(buttons.defaults, 1);
    EXPECT_STREQ(TweenSettingsModel(kTweenDefaultsTemplate, 6, kT, 12).Caption(), "Default Settings");
}

using TweenDefaults = DocTest;

TEST_F(TweenDefaults, DefaultSettingsStoreTheDocumentsCountAndTheApplicationsSettings) {
    auto doc = NewDoc();
    doc->m_Settings.m_nFrameRate = 12;
    doc->m_Settings.m_nDefaultTweens = 6;
    CKeyFrame& kf = *doc->GetKeyFrame(0);
    // A count equal to the document's default is stored as -1, meaning "follow the default". The
    // last check of this test depends on it.
    kf.SetTweenCount(6, *doc);
    ASSERT_EQ(kf.m_nTweens, -1);
    app::CFunApp app;
    app.m_nTweenUnit = kS;
    app.m_nDefaultTweens = 6;

    // Cancel stores nothing.
    doc->SetModifiedFlag(false);
    // The callback takes the place of the dialog: false is Cancel, and true is OK with whatever
    // the model holds by then.
    EXPECT_FALSE(RunTweenDefaults(*doc, app, [](TweenSettingsModel&) { return false; }));
    EXPECT_FALSE(doc->IsModified());

    int shownCount = -1, shownUnit = -1;
    ASSERT_TRUE(RunTweenDefaults(*doc, app, [&](TweenSettingsModel& model) {
        EXPECT_FALSE(model.OffersDefaults());
        shownCount = model.Count();
        shownUnit = model.Unit();
        EXPECT_EQ(model.Text(), "0.583");
        // The unit is changed before typing, because the text is read in the current unit: "9" in
        // seconds would give 9 * 12 - 1 = 107 tweens.
        model.SelectUnit(kT);
        model.EditText("9");
        return true;
    }));
    EXPECT_EQ(shownCount, 6);
    EXPECT_EQ(shownUnit, kS);
    // OK writes the count to both the document and the application, and the unit to the
    // application.
    EXPECT_EQ(doc->m_Settings.m_nDefaultTweens, 9u);
    EXPECT_EQ(app.m_nDefaultTweens, 9);
    EXPECT_EQ(app.m_nTweenUnit, kT);
    EXPECT_TRUE(doc->IsModified());
    // The key frame itself was not touched: its -1 now resolves to the new default of 9.
    EXPECT_EQ(kf.GetTweenCount(*doc), 9) << "a key frame on the default follows it";
}

}  // namespace
}  // namespace glim::test
