// What the settings windows leave in a document, played in Ruffle: each case changes a document
// through a window's model as a user's OK would, exports it, and reads the result from the
// player's traces and pixels.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "editor/colour/drop_shadow_window.h"
#include "editor/components/component_settings.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/clip_dialogs.h"
#include "kinds/clip/clip.h"
#include "kinds/component/component.h"
#include "model/effect/parameter.h"
#include "model/effect/parameter_edit.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/clip_shapes.h"
#include "support/component_movie.h"
#include "support/editor_session.h"
#include "support/player.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

// A 200 x 120 stage whose first frame traces "ready" once the controls on it are set up (a frame
// later, when clip and component scripts have run).
struct DialogMovie : test::ComponentMovie {
    DialogMovie() {
        doc.m_Settings.m_nMovieWidth = 200;
        doc.m_Settings.m_nMovieHeight = 120;
    }

    CFunMovie& Main() { return *doc.GetMainMovie(); }
    CKeyFrame& Frame() { return *doc.GetKeyFrame(0); }
    float X(int x) const { return static_cast<float>(doc.GetStageOffset().x + x); }
    float Y(int y) const { return static_cast<float>(doc.GetStageOffset().y + y); }

    // A component placed and selected, as the settings windows find it.
    template <class Shape, class State>
    State* AddSelected(const std::string& name, int x, int y, int w, int h) {
        State* placed = Place<Shape, State>(name, x, y, w, h);
        placed->Select();
        return placed;
    }

    // The frame's script: `report` runs on the next frame, then traces "ready".
    void Report(const std::string& report) {
        auto a = MakeAction(ActionClass::ActionScripting);
        a->SetText("stop();\r\nthis.onEnterFrame = function() {\r\n  delete this.onEnterFrame;\r\n  " + report +
                   "\r\n  trace(\"ready\");\r\n};");
        Frame().AddAction(std::move(a));
    }
};

// The name dialog of a new parameter, answered with OK and the given name.
class NamingEditor : public ParameterEditor {
public:
    explicit NamingEditor(std::string name) : m_Name(std::move(name)) {}
    std::optional<ParameterDialogValues> Run(ParameterDialog, const ParameterDialogValues& values) override {
        ParameterDialogValues v = values;
        v.name = m_Name;
        return v;
    }

private:
    std::string m_Name;
};

// A clip showing a 40 x 40 green square, placed at (20, 20).
CShapeSprite* PlaceGreenClip(DialogMovie& m) {
    CShapeSprite* clip = test::AddClipTo(m.doc, m.Main(), "mc");
    test::AddSquareTo(m.doc, *clip->GetMovie(), 0, 0, 0, 40, MakeRgb(0, 255, 0));
    test::PlaceClip(m.doc, m.Main(), 0, clip, m.X(20), m.Y(20));
    return clip;
}

struct Probe {
    int x, y, red, green, blue;
};

struct DialogCase {
    const char* name;
    std::function<void(DialogMovie&)> build;
    // Traced before "ready".
    const char* traced;
    std::vector<Probe> probes;
};

TEST(SettingsDialogsInThePlayer, TheWindowsValuesShowInTheExportedMovie) {
    const fs::path folder = platform::PrivateTempFolder() / ("dialogs-" + std::to_string(std::rand()));
    fs::create_directories(folder);

    const std::vector<DialogCase> cases = {
        // A red 40 x 40 square at (20, 20) with an opaque blue shadow 5 right and 5 down: the
        // shadow shows below and right of the square, never left of it.
        {"drop shadow",
         [](DialogMovie& m) {
             NSidedByFrame* s = test::AddSquareTo(m.doc, m.Main(), 0, m.X(20), m.Y(20), 40, MakeRgb(255, 0, 0));
             s->Select();
             app::CFunApp app;
             test::EditorSession session{app};
             editor::EditorContext& frame = session.Context();
             session.SetDocument(&m.doc);
             editor::DropShadowWindow window(frame, *s->GetShapeParent());
             window.ToggleOn();
             window.direction = 0;
             window.colour = MakeRgb(0, 0, 255);
             ASSERT_TRUE(window.ReadFields("5", "5", "0"));
             ASSERT_TRUE(window.Ok());
             session.SetDocument(nullptr);
             m.Report("");
         },
         "",
         {{40, 40, 255, 0, 0},
          {62, 62, 0, 0, 255},
          {62, 30, 0, 0, 255},
          {23, 62, 255, 255, 255},
          {70, 70, 255, 255, 255}}},
        // Seven tenths of the way from 5 to 15: the thumb (11 wide) stands at 0.7 of the 139
        // pixels it travels.
        {"slider",
         [](DialogMovie& m) {
             auto* s = m.AddSelected<CShapeSlider, CSliderByFrame>("sld1", 20, 40, 150, 19);
             const editor::SliderValues values{5, 15, 12};
             ASSERT_EQ(editor::CheckSliderValues(values), "");
             ASSERT_EQ(editor::ApplySliderValues(m.Frame(), values), 1);
             ASSERT_TRUE(static_cast<CShapeSlider*>(s->GetShapeParent())->AttachMovieClip(m.doc, true));
             m.Report("trace(\"slider \" + sld1.getValue() + \" thumb \" + Math.round(sld1.vThumb._x));");
         },
         "slider 12 thumb 97",
         {}},
        {"list items",
         [](DialogMovie& m) {
             auto* l = m.AddSelected<CShapeListBox, CListBoxByFrame>("lst1", 20, 20, 120, 54);
             std::vector<editor::ListItemValues> typed = {{"one", "1"}, {"two", "2"}};
             size_t next = 0;
             editor::ListBoxItemsModel items(
                 static_cast<CShapeListBox*>(l->GetShapeParent())->GetParameters(),
                 [&](const editor::ListItemValues&) { return std::optional(typed[next++]); }, [] {});
             ASSERT_TRUE(items.Add());
             ASSERT_TRUE(items.Add());
             m.Report(
                 "lst1.setSelectedIndex(1);\r\n  trace(\"items \" + lst1.getLength() + \" \" + "
                 "lst1.getItemAt(0).label + \" \" + lst1.getItemAt(1).label + \" \" + lst1.getValue());");
         },
         "items 2 one two 2",
         {}},
        {"clip action",
         [](DialogMovie& m) {
             CShapeSprite* clip = PlaceGreenClip(m);
             editor::ClipActionsModel actions(*clip, &m.doc, [](CAction& a, bool isNew) {
                 EXPECT_TRUE(isNew);
                 Action* script = AsAction(&a);
                 if (!script) return false;
                 script->SetText("onClipEvent (load)\r\n{\r\n  trace(\"clip loaded at \" + _x);\r\n}");
                 return true;
             });
             ASSERT_TRUE(actions.AddScript());
             m.Report("");
         },
         "clip loaded at 20",
         {{40, 40, 0, 255, 0}}},
        {"clip parameter",
         [](DialogMovie& m) {
             CShapeSprite* clip = PlaceGreenClip(m);
             auto script = MakeAction(ActionClass::ActionScripting);
             script->SetText("trace(\"greeting \" + greeting);");
             clip->GetMovie()->GetKeyFrame(0)->AddAction(std::move(script));
             NamingEditor editor("greeting");
             editor::ClipParametersModel parameters(*clip, editor, [] {});
             ASSERT_TRUE(parameters.Add(ParamKind::Text));
             ASSERT_EQ(clip->GetParameters().Parameters().size(), 1u);
             clip->GetParameters().Parameters().back()->SetValue("hello");
             m.Report("");
         },
         "greeting hello",
         {}},
    };

    std::vector<testing::PlayJob> jobs;
    for (const DialogCase& c : cases) {
        DialogMovie m;
        c.build(m);
        std::string file = c.name;
        std::replace(file.begin(), file.end(), ' ', '-');
        testing::PlayJob job{m.Export(folder, file), {}};
        job.options.untilTrace = "ready";
        job.options.waitMs = 0;
        for (const Probe& p : c.probes) job.options.probes.push_back({p.x, p.y});
        jobs.push_back(job);
    }
    const auto results = testing::PlaySwfs(jobs);
    for (size_t i = 0; i < cases.size(); ++i) {
        const DialogCase& c = cases[i];
        const testing::PlayResult& r = results[i];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(r.ran) << r.runError;
        EXPECT_TRUE(r.loaded);
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
        if (*c.traced) {
            EXPECT_TRUE(r.Traced(c.traced)) << ::testing::PrintToString(r.traces);
        }
        for (const Probe& p : c.probes) testing::ExpectColour(r, p.x, p.y, p.red, p.green, p.blue, 40);
    }
}

}  // namespace
}  // namespace glim
