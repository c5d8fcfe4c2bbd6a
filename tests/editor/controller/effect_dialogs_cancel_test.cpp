// Every effect dialog, cancelled after the user has tried things in it and previewed them,
// leaves the document as it was: saved again, the file is byte for byte the one saved before the
// dialog opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "document/swf_effects3d_preview.h"
#include "editor/controller/controller_doc.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/effect_switch_dialogs.h"
#include "editor/dialogs/filter_effects_dialog.h"
#include "editor/dialogs/motion_script_dialog.h"
#include "editor/tools/choosers/blend_mode_chooser.h"
#include "editor/tools/choosers/ease_chooser.h"
#include "editor/tools/choosers/ease_preview.h"
#include "editor/wizards/effect_wizards.h"
#include "effects/motion_script.h"
#include "effects/text3d/effect3d_chooser.h"
#include "kinds/text/static_text.h"
#include "model/movie/scene.h"
#include "render/text/installed_fonts.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Runs the dialogs one after another on a single document, and has each one change and preview
// something before it is cancelled. SetUp builds that document; the test saves it once as the
// reference, then saves it again after each case and compares the bytes. The cases pump posted
// work and fire preview timers themselves, so a preview has taken place before Cancel has to take
// it back. Because the document is shared, a case must also undo whatever it sets up itself, or
// later cases fail as well.
class EffectDialogsCancel : public ControllerDocTest {
protected:
    // Two key frames: a square in both, and "Hello" made by the Text Effects Wizard in the first.
    void SetUp() override {
        ControllerDocTest::SetUp();
        doc->m_strWorkFolder = Path("test");
        fs::create_directories(doc->m_strWorkFolder);
        app.m_strWorkingFolder = Path("work");
        fs::create_directories(app.m_strWorkingFolder);
        AddFrame(*doc, 0);
        doc->GetKeyFrame(0)->m_nTweens = 4;
        if (doc->GetSceneCount() > 0) doc->GetScene(0)->SetFrameCount(2);
        auto p = std::make_unique<NSidedShape>("square", 1);
        p->AssignNextLevel(Movie());
        square = p.get();
        Movie().AddShapeParent(std::move(p));
        // Both states belong to the one parent and differ in a single coordinate, 10 against 80,
        // so the square changes between the two key frames.
        AddSelectedSquare(*doc, 0, square, 10, 10, 20);
        AddSelectedSquare(*doc, 1, square, 80, 10, 20);
        controller.GoToKeyFrame(0);
        TextEffectsWizardModel wizard(controller, {"DejaVu Sans", 400, 0, 40, 0, 0, 0}, InstalledFonts(), FontStylesOf,
                                      host);
        wizard.Initialise();
        wizard.TypeText("Hello");
        m_host.FireTimer(wizard.PreviewTimer());
        // Read before Ok and kept for the cases, so the shape has to outlive this local wizard.
        text = wizard.TextShape();
        ASSERT_TRUE(wizard.Ok());
        ASSERT_NE(text, nullptr);
        m_host.ClearRecords();
    }

    // Writes the document under the given name and returns the bytes read back. The checks here
    // are EXPECT, since an ASSERT cannot be used in a function that returns a value.
    std::string Saved(const std::string& name) {
        const std::string path = Path(name);
        EXPECT_TRUE(doc->OnSave(path));
        return ReadBytes(path);
    }
    // The list row of a parameter of a script dialog.
    static int RowOf(EffectDialogModel& m, int labelId) {
        for (std::size_t i = 0; i < m.Rows().rows.size(); ++i)
            if (m.Rows().rows[i].parameterId == labelId) return static_cast<int>(i);
        // The failure is recorded and row 0 returned, so the caller carries on but the test still
        // fails.
        ADD_FAILURE() << "no row " << labelId;
        return 0;
    }
    // Looks the choice up by its text, so the cases do not depend on the order of the list.
    static int ChoiceOf(EffectPreviewDialogModel& m, const std::string& text) {
        for (std::size_t i = 0; i < m.Choices().size(); ++i)
            if (m.Choices()[i].text == text) return static_cast<int>(i);
        ADD_FAILURE() << "no choice " << text;
        return 0;
    }
    // Spin chosen, one of its rows changed and previewed.
    static void TrySpin(EffectPreviewDialogModel& m) {
        // The choice is posted and run before any row is looked up, because RowOf searches the
        // rows the model holds at that moment.
        m.SelectChoice(ChoiceOf(m, "Spin"));
        m.RunPosted();
        m.Post(m.Rows().SelectRow(RowOf(m, effect_label::kSpeed)));
        m.Post(m.Rows().PickChoice(4));
        m.RunPosted();
    }

    EffectPreviewHost host;
    // Both pointers only observe: the movie owns the square, and the text comes from the wizard in
    // SetUp.
    NSidedShape* square = nullptr;
    CShapeText* text = nullptr;
};

TEST_F(EffectDialogsCancel, LeavesTheSavedFileAsItWas) {
    struct Case {
        const char* name;
        // An ASSERT inside one of these functions leaves only that function; the loop still saves
        // and compares afterwards.
        std::function<void()> tryAndCancel;
    };
    const Case cases[] = {
        {"Motion Script Effects",
         [&] {
             EffectPreviewDialogModel m(*doc, app, text, Path("program"), host);
             m.Initialise();
             m.RunPosted();
             TrySpin(m);
             EXPECT_TRUE(m.Cancel());
         }},
        {"Motion Script Effects on a shape with a script",
         [&] {
             // The script is attached before the dialog opens and is therefore part of what Cancel
             // must keep. That needs a reference file of its own, as the common one is saved
             // without a script.
             text->AddEffect(EffectList::MotionScripts, MakeMotionScriptForCommand(33122));
             const std::string before = Saved("own-script.fun");
             EffectPreviewDialogModel m(*doc, app, text, Path("program"), host);
             m.Initialise();
             m.RunPosted();
             TrySpin(m);
             EXPECT_TRUE(m.Cancel());
             EXPECT_TRUE(Saved("own-script-after.fun") == before);
             // Takes the case's own script off again, otherwise the comparison in the loop would
             // find it.
             text->ClearEffects(EffectList::MotionScripts);
         }},
        {"Text Effects Wizard",
         [&] {
             TextEffectsWizardModel w(controller, {"DejaVu Sans", 700, 0, 30, 0, 0, 0}, InstalledFonts(), FontStylesOf,
                                      host);
             w.Initialise();
             w.RunPosted();
             w.TypeText("Bye");
             TrySpin(w);
             m_host.FireTimer(w.PreviewTimer());
             EXPECT_TRUE(w.Cancel());
             // Checked apart from the bytes: a Cancel that merely stepped back through undo could
             // leave a redo step behind.
             EXPECT_FALSE(doc->GetKeyFrame(0)->CanRedo()) << "no Redo brings the text back";
         }},
        {"Image Effects",
         [&] {
             ImageEffectsModel w(controller, host);
             w.Initialise();
             w.RunPosted();
             w.TypeTransparency("40");
             m_host.FireTimer(w.PreviewTimer());
             EXPECT_TRUE(w.Cancel());
             EXPECT_FALSE(doc->GetKeyFrame(0)->CanRedo()) << "no Redo brings the picture back";
         }},
        {"3D Effects",
         [&] {
             Effect3dPreviewHost previews(*doc);
             Effect3dChooser chooser(*text, Path("program"), previews);
             chooser.Open();
             chooser.Preview();
             // Row 1 is selected next, so the list must really offer it.
             ASSERT_GT(chooser.Rows().size(), 2u);
             EXPECT_TRUE(chooser.Select(1));
             chooser.Preview();
             EXPECT_TRUE(chooser.Cancel());
         }},
        {"Filter Effects",
         [&] {
             FilterEffectsModel m(*doc, app, *square, {});
             m.Initialise();
             m.RunPosted();
             m.Command(kFilterMenu[5].command);
             m.RunPosted();
             EXPECT_TRUE(m.Cancel());
         }},
        {"Blend Mode",
         [&] {
             BlendModeChooser m(*doc, app, *text, {});
             m.Open();
             m.RunPosted();
             m.SelectRow(3);
             m.RunPosted();
             EXPECT_TRUE(m.Cancel());
         }},
        {"Ease In/Out",
         [&] {
             EaseTestPageHost previews(*doc);
             // The state is dereferenced without a test, which relies on SetUp having put the
             // square in key frame 0.
             EaseChooser chooser(*doc->GetKeyFrame(0)->FindShapeOfParent(square), *doc, app, 0);
             chooser.SetPreviewHost(&previews);
             chooser.Open();
             ASSERT_TRUE(chooser.SelectRow(5));
             chooser.Preview();
             // This chooser is closed through End; the byte comparison in the loop shows that the
             // row picked was not kept.
             EXPECT_TRUE(chooser.End());
         }},
        {"Fade and Size",
         [&] {
             FadeSizeDialogModel m(controller, *square);
             // Stands in for the option dialog. A length of 5 with frames to be added does not fit
             // in two key frames, so ticking a row has to insert some.
             m.options = [](CannedEffectKind, const std::string&, CannedEffectValues v, bool) {
                 v.duration = 5;
                 v.addFrames = 1;
                 return std::optional(v);
             };
             m.Toggle(0);
             m.Toggle(4);
             // Proves that key frames were inserted; without them Cancel would have nothing to
             // take back.
             ASSERT_GT(doc->GetKeyFrameCount(), 2);
             m.Cancel();
         }},
        {"Rotate and Spin",
         [&] {
             SpinRotateDialogModel m(controller, *square);
             m.options = [](CannedEffectKind, const std::string&, CannedEffectValues v, bool) {
                 // Turning all frames off and the initial frames on gives the rotation a length,
                 // here 4. A rotation over all frames would insert no key frames.
                 v.baf = 0;
                 v.initialOn = 1;
                 v.initialFrames = 4;
                 v.addFrames = 1;
                 return std::optional(v);
             };
             m.Toggle(0);
             ASSERT_GT(doc->GetKeyFrameCount(), 2);
             m.Cancel();
         }},
    };
    const std::string before = Saved("before.fun");
    // Byte comparison means something only if saving is repeatable, so the test stops here when it
    // is not.
    ASSERT_TRUE(Saved("again.fun") == before) << "a document saved twice is saved the same";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.tryAndCancel();
        // Compared whole, not printed: the files are compressed.
        EXPECT_TRUE(Saved("after.fun") == before);
        EXPECT_EQ(doc->GetKeyFrameCount(), 2);
    }
}

}  // namespace
}  // namespace glim::test
