// The frame scripts that set up the Flash 6 components of a movie's key frames.

#include <gtest/gtest.h>

#include <string>

#include "component_fixture.h"
#include "kinds/component/component_export.h"

namespace glim {
namespace {

using test::ComponentDoc;

constexpr const char* kStyleLine = "myStyle = new VStyleFormat();\r\n";

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(ComponentExport, ComponentIsSetUpWhereItIsShownFirstAndAfterAnAbsence) {
    ComponentDoc doc;
    for (int k = 0; k < 4; ++k) doc.AddFrame();
    auto* button = doc.AddComponent<CShapePushButton>("btn1");
    auto* check = doc.AddComponent<CShapeCheckBox>("chk1");
    for (int k : {0, 1}) doc.Place<CPushButtonByFrame>(k, button, 10, 10, 50, 20);
    for (int k : {0, 2}) doc.Place<CCheckBoxByFrame>(k, check, 10, 40, 50, 20);
    const struct {
        int frame;
        bool placed;
        int buttons, checks;
    } cases[] = {{0, true, 1, 1}, {1, false, 0, 0}, {2, true, 0, 1}, {3, false, 0, 0}};
    for (const auto& c : cases) {
        std::string script = "old";
        EXPECT_EQ(BuildComponentFrameScript(doc.M(), c.frame, 0, {}, script), c.placed) << c.frame;
        EXPECT_EQ(script.rfind(kStyleLine, 0) == 0, c.placed) << c.frame;
        EXPECT_EQ(Count(script, "\"VPushButton\""), c.buttons) << c.frame;
        EXPECT_EQ(Count(script, "\"VCheckBox\""), c.checks) << c.frame;
    }
    // The first exported frame has no earlier frame to hold the component.
    std::string script;
    EXPECT_TRUE(BuildComponentFrameScript(doc.M(), 1, 1, {}, script));
    EXPECT_EQ(Count(script, "\"VPushButton\""), 1);
}

TEST(ComponentExport, OnlyFlash6ComponentsArePlaced) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* slider = doc.AddComponent<CShapeSlider>("sld1");
    doc.Place<CSliderByFrame>(0, slider, 0, 0, 100, 19);
    // A slider writes no placement, but its frame still makes the style object.
    std::string script;
    EXPECT_TRUE(BuildComponentFrameScript(doc.M(), 0, 0, {}, script));
    EXPECT_EQ(script, kStyleLine);

    ASSERT_TRUE(slider->AttachMovieClip(doc, true));
    EXPECT_FALSE(BuildComponentFrameScript(doc.M(), 0, 0, {}, script));
    EXPECT_EQ(script, "");
}

}  // namespace
}  // namespace glim
