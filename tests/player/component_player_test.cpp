// Interface components played in Ruffle: each exported movie sets its controls up from the
// control library copied into its first frame, plays without an ActionScript error, and a mouse
// click or drag on a control changes what it shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "formats/swf/swf_writer.h"
#include "kinds/component/component.h"
#include "kinds/component/scroll_pane.h"
#include "model/effect/parameter.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "script/avm1/action_builder.h"
#include "script/compile_unit.h"
#include "support/component_movie.h"
#include "support/player.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

std::unique_ptr<CAction> ComponentScript(const std::string& text) {
    auto a = MakeAction(ActionClass::ComponentActionScripting);
    a->SetText(text);
    return a;
}

std::unique_ptr<CAction> FrameScript(const std::string& text) {
    auto a = MakeAction(ActionClass::ActionScripting);
    a->SetText(text);
    return a;
}

// A one-frame movie whose script draws a red band 200 pixels wide and 60 high over a blue one
// 540 high: the content a scroll pane loads.
void WriteBandsMovie(const fs::path& path) {
    script::AsScriptCompiler unit(nullptr);
    swf::ActionBuilder out(6);
    ASSERT_TRUE(
        unit.Compile("function band(top, h, c) {\r\n"
                     "  beginFill(c, 100); moveTo(0, top); lineTo(200, top); lineTo(200, top + h);\r\n"
                     "  lineTo(0, top + h); lineTo(0, top); endFill();\r\n}\r\n"
                     "band(0, 60, 0xff0000);\r\nband(60, 540, 0x0000ff);\r\nstop();\r\n",
                     out))
        << unit.ErrorText();
    swf::SwfWriter w;
    ASSERT_TRUE(w.Open(6));
    w.WriteHeader(200, 600, swf::Fixed8::FromWhole(12));
    w.WriteSetBackgroundColor(swf::RgbaFromColorRef(0xFFFFFF));
    w.BeginTag(swf::TagCode::DoAction);
    w.WriteBytes(out.Bytes());
    w.WriteU8(0);
    w.EndTag();
    w.WriteShowFrame();
    w.WriteEnd();
    ASSERT_TRUE(w.Finish(path.string())) << w.FailureMessage();
}

using test::ComponentMovie;

struct ComponentCase {
    const char* name;
    // Adds the components and the scripts that report what the controls do.
    std::function<void(ComponentMovie&)> build;
    // Traced once the controls are set up (before the mouse acts).
    const char* ready;
    std::vector<std::pair<int, int>> clicks;
    std::vector<testing::PlayOptions::Drag> drags;
    // Traced after the mouse acted.
    const char* changed;
    // A pixel that shows the change, and its colour then.
    std::pair<int, int> probe{-1, -1};
    int red = 0, green = 0, blue = 0;
};

TEST(ComponentPlayer, ControlsAnswerTheMouse) {
    const fs::path folder = platform::PrivateTempFolder() / ("components-" + std::to_string(std::rand()));
    fs::create_directories(folder);
    WriteBandsMovie(folder / "bands.swf");

    const std::vector<ComponentCase> cases = {
        {"push button",
         [](ComponentMovie& m) {
             auto* b = m.Add<CShapePushButton, CPushButtonByFrame>("btn1", 40, 30, 100, 22);
             b->SetLabel("OK");
             b->AddAction(ComponentScript("trace(\"clicked \" + this.getLabel());"));
             m.doc.GetKeyFrame(0)->AddAction(FrameScript("trace(\"ready\");"));
         },
         "ready",
         {{90, 41}},
         {},
         "clicked OK"},
        {"check box",
         [](ComponentMovie& m) {
             auto* c = m.Add<CShapeCheckBox, CCheckBoxByFrame>("chk1", 40, 80, 120, 18);
             c->SetLabel("Agree");
             c->AddAction(ComponentScript("trace(\"checked \" + this.getValue());"));
             m.doc.GetKeyFrame(0)->AddAction(FrameScript("trace(\"ready\");"));
         },
         "ready",
         {{46, 89}},
         {},
         "checked true"},
        // Four items in three rows: the down arrow scrolls one row, so the first row shows "b".
        {"list box",
         [](ComponentMovie& m) {
             auto* l = m.Add<CShapeListBox, CListBoxByFrame>("lst1", 40, 120, 120, 54);
             for (const char* item : {"a", "b", "c", "d"}) {
                 auto p = std::make_unique<CTextParmNoHelp>();
                 p->m_Name = item;
                 p->SetValue(std::string("value ") + item);
                 l->GetParameters().AddParameter(std::move(p));
             }
             l->AddAction(ComponentScript(
                 "var item = this.getSelectedItem();\r\ntrace(\"picked \" + item.label + \" \" + this.getValue());"));
             m.doc.GetKeyFrame(0)->AddAction(FrameScript("trace(\"ready\");"));
         },
         "ready",
         {{40 + 112, 120 + 46}, {60, 128}},
         {},
         "picked b value b"},
        // The pane shows the top of the bands; a click on the track below the thumb pages down.
        {"scroll pane",
         [](ComponentMovie& m) {
             auto* p = m.Add<CShapeScrollPane, CScrollPaneByFrame>("pan1", 200, 30, 120, 100);
             p->m_strContentFile = "bands.swf";
             m.doc.GetKeyFrame(0)->AddAction(FrameScript(
                 "pan1.onComplete = function() { trace(\"content ready\"); };\r\n"
                 "pan1.onScroll = function() { var at = this.getScrollPosition(); trace(\"scrolled \" + at.y); };"));
         },
         "content ready",
         {{200 + 112, 30 + 50}},
         {},
         "scrolled 84",
         {210, 40},
         0,
         0,
         255},
        // A scroll bar has no set-up script of its own: the frame's script converts it.
        {"scroll bar",
         [](ComponentMovie& m) {
             m.Add<CShapeScrollBar, CScrollBarByFrame>("bar1", 300, 150, 16, 120);
             m.doc.GetKeyFrame(0)->AddAction(
                 FrameScript("bar1.vConvertMC(\"VScrollBar\", {width:16, height:120});\r\n"
                             "bar1.setScrollProperties(10, 0, 100);\r\n"
                             "bar1.onScroll = function() { trace(\"bar at \" + this.getScrollPosition()); };\r\n"
                             "trace(\"ready\");"));
         },
         "ready",
         {},
         {{308, 170, 308, 260}},
         "bar at 100"},
        // Flash 8 versions: the library clips of the components document, set up by their clip
        // scripts.
        {"Flash 8 push button",
         [](ComponentMovie& m) {
             auto* b = m.Add<CShapePushButton, CPushButtonByFrame>("btn8", 40, 30, 100, 22);
             b->SetLabel("Go");
             b->AddAction(ComponentScript("trace(\"clicked \" + getLabel());"));
             ASSERT_TRUE(b->AttachMovieClip(m.doc, true));
             m.doc.GetKeyFrame(0)->AddAction(FrameScript("trace(\"ready\");"));
         },
         "ready",
         {{90, 41}},
         {},
         "clicked Go"},
        {"slider",
         [](ComponentMovie& m) {
             auto* s = m.Add<CShapeSlider, CSliderByFrame>("sld1", 40, 200, 150, 19);
             s->SetMaximum(10);
             s->AddAction(ComponentScript("trace(\"moved \" + v);"));
             ASSERT_TRUE(s->AttachMovieClip(m.doc, true));
             m.doc.GetKeyFrame(0)->AddAction(FrameScript("trace(\"ready\");"));
         },
         "ready",
         {},
         {{45, 209, 230, 209}},
         "moved 10"},
        // The field opens its list below it; the second row picks the second item.
        {"combo box",
         [](ComponentMovie& m) {
             auto* c = m.Add<CShapeComboBox, CComboBoxByFrame>("cmb1", 250, 200, 100, 22);
             for (const char* item : {"x", "y", "z"}) {
                 auto p = std::make_unique<CTextParmNoHelp>();
                 p->m_Name = item;
                 p->SetValue(std::string("value ") + item);
                 c->GetParameters().AddParameter(std::move(p));
             }
             c->AddAction(ComponentScript("trace(\"chose \" + v);"));
             ASSERT_TRUE(c->AttachMovieClip(m.doc, true));
             m.doc.GetKeyFrame(0)->AddAction(FrameScript("trace(\"ready\");"));
         },
         "ready",
         {{300, 211}, {280, 222 + 18 + 9}},
         {},
         "chose value y"},
    };

    std::vector<testing::PlayJob> jobs;
    for (const ComponentCase& c : cases) {
        ComponentMovie m;
        c.build(m);
        std::string file = c.name;
        std::replace(file.begin(), file.end(), ' ', '-');
        testing::PlayJob job{m.Export(folder, file), {}};
        job.options.untilTrace = c.ready;
        job.options.waitMs = 0;
        job.options.clicks = c.clicks;
        job.options.drags = c.drags;
        job.options.afterClickTrace = c.changed;
        if (c.probe.first >= 0) job.options.probes = {c.probe};
        jobs.push_back(job);
    }
    const auto results = testing::PlaySwfs(jobs);
    for (size_t i = 0; i < cases.size(); ++i) {
        const ComponentCase& c = cases[i];
        const testing::PlayResult& r = results[i];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(r.ran) << r.runError;
        EXPECT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        EXPECT_TRUE(r.Traced(c.changed));
        if (c.probe.first >= 0) testing::ExpectColour(r, c.probe.first, c.probe.second, c.red, c.green, c.blue, 40);
    }
}

// Interface components moved from key frame to key frame: in the movie each stands where the
// last key frame has it, a Flash 8 push button and a Flash 6 check box alike, the move after the
// second key frame too.
TEST(ComponentPlayer, ComponentsGoWhereEachKeyFrameHasThem) {
    const fs::path folder = platform::PrivateTempFolder() / ("moved-components-" + std::to_string(std::rand()));
    fs::create_directories(folder);
    ComponentMovie m;
    auto* button = m.Add<CShapePushButton, CPushButtonByFrame>("btn8", 40, 30, 100, 22);
    ASSERT_TRUE(button->AttachMovieClip(m.doc, true));
    m.Add<CShapeCheckBox, CCheckBoxByFrame>("chk1", 40, 100, 12, 12);
    // Two more key frames, each with everything 100 pixels further right.
    for (int k = 1; k < 3; ++k) {
        ASSERT_EQ(m.doc.AddCopyOfFrame(k - 1, 0), k);
        CKeyFrame& kf = *m.doc.GetKeyFrame(k);
        for (int i = 0; i < kf.GetShapeCount(); ++i) kf.GetShape(i)->MoveBy(100, 0);
    }
    const fs::path swf = m.Export(folder, "moved");
    std::ifstream in(swf, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    // The movie's last frame: the ShowFrame tags counted by the stop's own search.
    int last = 0;
    for (std::vector<uint8_t> probe = bytes; testing::StopAtFrame(probe, last + 1); probe = bytes) ++last;
    ASSERT_GE(last, 2);
    ASSERT_TRUE(testing::StopAtFrame(swf, folder / "moved-last.swf", last));
    // Where each control stands first and where the last key frame has it: the button's face just
    // inside its left edge, the check box's left edge.
    const std::vector<std::pair<int, int>> buttonFirst{{44, 34}, {46, 36}}, buttonLast{{244, 34}, {246, 36}};
    const std::vector<std::pair<int, int>> boxFirst{{39, 106}, {40, 106}, {41, 106}},
        boxLast{{239, 106}, {240, 106}, {241, 106}};
    std::vector<std::pair<int, int>> probes;
    for (const auto* set : {&buttonFirst, &buttonLast, &boxFirst, &boxLast})
        probes.insert(probes.end(), set->begin(), set->end());
    const testing::PlayResult r = testing::PlaySwf(folder / "moved-last.swf", testing::StoppedOptions(probes));
    ASSERT_TRUE(r.ran) << r.runError;
    ASSERT_TRUE(r.Traced(testing::kStoppedTrace));
    EXPECT_TRUE(testing::ErrorsBesidesMissingResources(r).empty()) << testing::ErrorsBesidesMissingResources(r).front();
    auto drawn = [&r](const std::vector<std::pair<int, int>>& at) {
        return std::any_of(at.begin(), at.end(), [&r](const std::pair<int, int>& p) {
            const testing::PlayedPixel* px = r.Pixel(p.first, p.second);
            return px && px->r + px->g + px->b < 3 * 240;
        });
    };
    EXPECT_TRUE(drawn(buttonLast)) << "the push button stands where the last key frame has it";
    EXPECT_FALSE(drawn(buttonFirst));
    EXPECT_TRUE(drawn(boxLast)) << "the check box stands where the last key frame has it";
    EXPECT_FALSE(drawn(boxFirst));
}

}  // namespace
}  // namespace glim
