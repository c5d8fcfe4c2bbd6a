// The editor's number texts under a locale whose decimal separator is the comma, as the
// application object sets it from a German user's settings: the fields the program reads back,
// the read-outs and the tween presets keep their decimal point, so what they show still reads.

#include <functional>
#include <string>
#include <vector>

#include "editor/bars/top_bars.h"
#include "editor/dialogs/gradient_page.h"
#include "editor/dialogs/sound_dialog.h"
#include "editor/dialogs/tween_settings.h"
#include "editor/properties/property_gathering.h"
#include "editor/score/storyboard.h"
#include "editor/tools/trackers/numeric_transform.h"
#include "support/comma_locale.h"

#include <gtest/gtest.h>

namespace glim::test {
namespace {

using namespace glim::editor;

TEST(CommaLocaleTexts, NumberTextsKeepTheirDecimalPoint) {
    struct Case {
        const char* what;
        std::function<std::string()> text;
        const char* expected;
    };
    const std::vector<int> tweens{5, 11, 3};
    const Case cases[] = {
        {"tween preset in seconds", [] { return FormatTweenValue(3, kTweenUnitSeconds, 12); }, "0.333"},
        {"numeric window field", [] { return FormatNumericField(2.5); }, "2.5"},
        {"key frame time", [&] { return bars::KeyFrameTimeText(tweens, 2, 12); }, "1.5 sec"},
        {"tween interval", [] { return bars::IntervalText(5, true, 12); }, " 0.500 sec"},
        {"storyboard label", [] { return score::StoryboardLabel(12, 8, "Frame 3"); }, "1.5s  Frame 3"},
        {"sound information", [] { return score::SoundInfoText(3.5f, 44100); }, "  3.5 s, 44.1 kHz"},
        {"position read-out", [] { return props::PositionSizeText(112.5f, 20.0f, 10.0f, 10.0f, 1.0f); },
         "(102.5, 10.0)"},
        {"gradient pointer", [] { return GradientPageModel({}).PositionText(); }, "0.000"},
    };
    CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    for (const Case& c : cases) EXPECT_EQ(c.text(), c.expected) << c.what;
}

// A preset picked from the list sets the count it shows.
TEST(CommaLocaleTexts, APickedTweenPresetSetsItsCount) {
    CommaLocale comma;
    if (!comma.Active()) GTEST_SKIP() << "no locale with a decimal comma is installed";
    TweenSettingsModel model(kTweenSettingsTemplate, 160, kTweenUnitSeconds, 12);
    ASSERT_GT(model.Values().size(), 3u);
    EXPECT_EQ(model.Values()[3], "0.333");
    model.PickValue(3);
    EXPECT_EQ(model.Count(), kTweenPresets[3]);
    EXPECT_EQ(model.Text(), "0.333");
}

}  // namespace
}  // namespace glim::test
