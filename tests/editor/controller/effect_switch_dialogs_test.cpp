// The canned effects' option dialogs and the two dialogs that switch a shape's transitions, spin
// and rotation on and off, without a window.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/commands/effect_commands.h"
#include "editor/controller/controller_doc.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/effect_option_dialogs.h"
#include "editor/dialogs/effect_switch_dialogs.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_parent.h"

namespace glim::test {
namespace {

using editor::EffectOptionsForm;
using editor::EffectOptionsModel;

// ---- the option dialogs ----

TEST(EffectOptionsModelTest, TypedCountsStayWithin100AndOkTakes1To999) {
    // The last argument marks the effect as new, as opposed to one being edited.
    EffectOptionsModel fade(CannedEffectKind::FadeIn, "Initial Fade In",
                            editor::DefaultEffectValues(CannedEffectKind::FadeIn), true);
    EXPECT_EQ(fade.Form(), EffectOptionsForm::FadeIn);
    EXPECT_EQ(fade.FramesText(), "2");
    struct Typed {
        const char* text;
        const char* shown;
    };
    // The thirteen-digit entry is too large for a 32-bit integer and must still come out as 100,
    // not as a wrapped number.
    const Typed typed[] = {{"150", "100"}, {"100", "100"}, {"7", "7"}, {"0", "0"}, {"1234567890123", "100"}};
    for (const Typed& t : typed) EXPECT_EQ(fade.TypeFrames(t.text), t.shown) << t.text;
    // An arrow up from 100 writes 101, which the typing correction shows as 100 again.
    EXPECT_EQ(EffectOptionsModel::Step("100", 1), "101");
    EXPECT_EQ(fade.TypeFrames(EffectOptionsModel::Step("100", 1)), "100");
    EXPECT_EQ(EffectOptionsModel::Step("1", -1), "0");

    struct Closing {
        const char* text;
        const char* message;
    };
    // Check returns the message to show, or an empty string when the input is accepted. It applies
    // its own limit: 999 passes here although typing would have corrected it to 100. Text without
    // a number gets a different message from a number out of range.
    const Closing closing[] = {{"0", "Please enter an integer between 1 and 999."},
                               {"1000", "Please enter an integer between 1 and 999."},
                               {"", "Please enter an integer."},
                               {"x", "Please enter an integer."},
                               {"999", ""},
                               {"5", ""}};
    // The four texts are the frame count, the degrees, the initial count and the final count. A
    // form leaves those it does not use empty.
    for (const Closing& c : closing) EXPECT_EQ(fade.Check(c.text, "", "", ""), c.message) << c.text;
    fade.SetAddFrames(false);
    // Values holds the count accepted last, so the "5" entry has to stay at the end of the table.
    EXPECT_EQ(fade.Values().duration, 5);
    EXPECT_EQ(fade.Values().addFrames, 0);
}

TEST(EffectOptionsModelTest, ZoomOffersItsPercentagesAndSelectsTheGivenOne) {
    const std::vector<int>& list = editor::ZoomPercentages();
    ASSERT_EQ(list.size(), 24u);
    // The entries probed sit where the spacing changes: 200 + 13 × 100 is 1500, 2000 + 8 × 1000 is
    // 10000, and the last one jumps to 20000.
    EXPECT_EQ(list.front(), 200);
    EXPECT_EQ(list[13], 1500);
    EXPECT_EQ(list[14], 2000);
    EXPECT_EQ(list[22], 10000);
    EXPECT_EQ(list.back(), 20000);
    EffectOptionsModel zoom(CannedEffectKind::ZoomOut, "Final Zoom Out",
                            editor::DefaultEffectValues(CannedEffectKind::ZoomOut), true);
    EXPECT_EQ(zoom.Form(), EffectOptionsForm::Zoom);
    // ZoomEntry is an index into the list, or -1 when the value is not listed, so the cast is
    // valid only because the default is one of the entries.
    EXPECT_EQ(list[static_cast<std::size_t>(zoom.ZoomEntry())], 5000);
    zoom.ChooseZoomEntry(0);
    // Check supplies the length while the zoom comes from the chosen entry; Values joins the two.
    ASSERT_EQ(zoom.Check("3", "", "", ""), "");
    EXPECT_EQ(zoom.Values().zoom, 200.0f);
    EXPECT_EQ(zoom.Values().duration, 3);

    // A percentage the list does not offer selects no row and comes back as it was.
    CannedEffectValues odd = editor::DefaultEffectValues(CannedEffectKind::ZoomIn);
    odd.zoom = 250.0f;
    EffectOptionsModel kept(CannedEffectKind::ZoomIn, "Initial Zoom In", odd, false);
    EXPECT_EQ(kept.ZoomEntry(), -1);
    ASSERT_EQ(kept.Check("2", "", "", ""), "");
    EXPECT_EQ(kept.Values().zoom, 250.0f);
}

TEST(EffectOptionsModelTest, SpinAndRotationDegreesDirectionsAndFrameChoices) {
    // The spin dialog keeps its own title whatever the caller calls the effect.
    EffectOptionsModel spin(CannedEffectKind::Spin, "", editor::DefaultEffectValues(CannedEffectKind::Spin), true);
    EXPECT_EQ(spin.Caption(), "Spin");
    EXPECT_EQ(spin.DegreesText(), "90");
    EXPECT_EQ(spin.Direction(), 0);
    spin.SetDirection(1);
    // The values just outside both ends of the range. The direction set before these refusals must
    // still be there after the accepted 45.
    for (const char* refused : {"0", "181"})
        EXPECT_EQ(spin.Check("", refused, "", ""), "Please enter an integer between 1 and 180.") << refused;
    ASSERT_EQ(spin.Check("", "45", "", ""), "");
    EXPECT_EQ(spin.Values().direction, 1);
    EXPECT_EQ(spin.Values().degrees, 45.0f);

    // "Add rotate": to the right, 90 degrees, all frames, 4 and 4 key frames (their edits off).
    EffectOptionsModel rotate(CannedEffectKind::Rotate, "Rotation Effect",
                              editor::DefaultEffectValues(CannedEffectKind::Rotate), true);
    EXPECT_EQ(rotate.Form(), EffectOptionsForm::Rotation);
    EXPECT_TRUE(rotate.AllOn());
    EXPECT_FALSE(rotate.InitialOn() || rotate.FinalOn() || rotate.InitialEnabled() || rotate.FinalEnabled());
    EXPECT_EQ(rotate.InitialText(), "4");
    EXPECT_EQ(rotate.FinalText(), "4");
    EXPECT_TRUE(rotate.AddFrames());
    EXPECT_TRUE(rotate.ShowAddFrames());
    // All frames excludes the initial and final choices: ticking either one clears it and enables
    // that count, and ticking it again clears both.
    rotate.SetInitial(true);
    EXPECT_FALSE(rotate.AllOn());
    EXPECT_TRUE(rotate.InitialEnabled());
    rotate.SetFinal(true);
    rotate.SetFinal(false);  // unticking clears only its own flag
    EXPECT_TRUE(rotate.InitialOn());
    rotate.SetAll(true);
    EXPECT_FALSE(rotate.InitialOn() || rotate.FinalOn());
    // The rotation's counts stop at 100 while typed or stepped, though OK takes up to 999.
    for (const auto& [typed, shown] :
         {std::pair{"100", "100"}, {"101", "100"}, {"250", "100"}, {"-3", "0"}, {"42", "42"}}) {
        // Both counts are corrected alike, at the lower end too: "-3" becomes "0", which OK would
        // then refuse.
        EXPECT_EQ(rotate.TypeInitial(typed), shown) << typed;
        EXPECT_EQ(rotate.TypeFinal(typed), shown) << typed;
    }
    // All frames is on at this point, so neither count is in use, yet both are still checked: 0 is
    // refused as the initial count and 1000 as the final one.
    EXPECT_EQ(rotate.Check("", "90", "0", "4"), "Please enter an integer between 1 and 999.");
    EXPECT_EQ(rotate.Check("", "90", "4", "1000"), "Please enter an integer between 1 and 999.");
    rotate.SetDirection(1);
    // Clears all frames again, which is why baf reads 0 below while initialOn reads 1.
    rotate.SetInitial(true);
    ASSERT_EQ(rotate.Check("", "30", "6", "4"), "");
    const CannedEffectValues v = rotate.Values();
    EXPECT_EQ(v.direction, 1);
    EXPECT_EQ(v.initialOn, 1);
    EXPECT_EQ(v.baf, 0);
    EXPECT_EQ(v.initialFrames, 6);
    EXPECT_EQ(v.degrees, 30.0f);
}

// ---- the switch dialogs ----

class MotionScriptStub : public CEffect {
public:
    // The refusal cases need no more than some effect in the motion-script list, so this stub does
    // not play anything.
    bool IsTextEffect() const override { return true; }
};

// Drives the switch dialogs with a function in place of the option dialogs. Build or Fresh
// followed by Build sets the scene, Options supplies the answers and records each request in
// calls, and FramesHolding tells where the shape ended up.
class EffectSwitchTest : public ControllerDocTest {
protected:
    // A movie of `frames` key frames with one square shape, selected, in key frames [0, present).
    void Build(int frames, int present) {
        // Starts at 1 because the document already has one key frame: Build(3, 3) adds two.
        for (int k = 1; k < frames; ++k) AddFrame(*doc, 0);
        for (int k = 0; k < frames; ++k) doc->GetKeyFrame(k)->m_nTweens = 0;
        // The first scene has to span the same number of key frames as the movie; a document
        // without scenes is left alone.
        if (doc->GetSceneCount() > 0) doc->GetScene(0)->SetFrameCount(frames);
        auto p = std::make_unique<NSidedShape>("a", 1);
        p->AssignNextLevel(Movie());
        // Taken before the move, which leaves the unique_ptr empty.
        shape = p.get();
        Movie().AddShapeParent(std::move(p));
        // Needs present to be no larger than frames. Each state refers to the same parent, so this
        // is one shape across several key frames, not several shapes.
        for (int k = 0; k < present; ++k) AddSelectedSquare(*doc, k, shape, 10, 10, 20);
        controller.GoToKeyFrame(0);
    }
    // A new document in place of the test's.
    void Fresh() {
        // The controller lets go of the old document before it is replaced, so it never holds a
        // pointer to one that is gone. The shape member still points into the old movie until
        // Build is called, so Build must follow.
        controller.SetDocument(nullptr);
        doc = NewDoc();
        controller.SetDocument(doc.get());
        // Comes last, so messages and requests left from the previous case do not count in the
        // next one.
        m_host.ClearRecords();
        calls.clear();
    }
    // The option dialogs answer `answer` changed by `change`, or nothing when `cancel` is set.
    editor::EffectOptionsRunner Options(std::function<void(CannedEffectValues&)> change, bool cancel = false) {
        return
            [this, change, cancel](CannedEffectKind kind, const std::string& caption, const CannedEffectValues& start,
                                   bool isNew) -> std::optional<CannedEffectValues> {
                // Recorded before the answer is chosen, so a cancelled option dialog still counts
                // as opened.
                calls.push_back({kind, caption, isNew});
                if (cancel) return std::nullopt;
                CannedEffectValues v = start;
                // With no change given, the dialog's own starting values are accepted as they are.
                if (change) change(v);
                return v;
            };
    }
    // Lists the key frames that have a state of the shape, in rising order, so the result can be
    // compared directly with a Range.
    std::vector<int> FramesHolding() const {
        std::vector<int> out;
        for (int k = 0; k < doc->GetKeyFrameCount(); ++k)
            if (doc->GetKeyFrame(k)->FindShapeOfParent(shape)) out.push_back(k);
        return out;
    }
    // Builds the effect through the document's own canned family. Only the length differs from the
    // defaults, and the tests use it to tell two effects of one kind apart.
    std::unique_ptr<CEffect> Make(CannedEffectKind kind, int length) {
        CannedEffectValues v = editor::DefaultEffectValues(kind);
        v.duration = length;
        return doc->Kinds().CannedFamily()->makeCanned(kind, v);
    }
    // Half open: Range(0, 3) gives 0, 1 and 2.
    static std::vector<int> Range(int a, int b) {
        std::vector<int> v;
        for (int i = a; i < b; ++i) v.push_back(i);
        return v;
    }

    struct Call {
        CannedEffectKind kind;
        std::string caption;
        bool isNew;
    };
    NSidedShape* shape = nullptr;
    std::vector<Call> calls;
};

TEST_F(EffectSwitchTest, SwitchingOnMakesRoomAfterTheShapesLastKeyFrame) {
    struct Case {
        const char* name;
        bool rotate;
        // The length is the fade's duration or the rotation's initial frame count. The effect
        // needs length + 1 key frames here: a fade of 5 covers 0 to 5, so a movie of 3 grows to 6.
        // With 10 key frames there is room already, and only states are copied, into 3, 4 and 5.
        // With adding off nothing changes.
        int frames, present, length;
        bool addFrames;
        int framesAfter;
        std::vector<int> holding;
    };
    // Fade row 0 ("Initial fade in"); rotation row 0 ("Rotate") over its initial frames.
    const Case cases[] = {
        {"fade, all 3 key frames, add on", false, 3, 3, 5, true, 6, Range(0, 6)},
        {"fade, all 3 key frames, add off", false, 3, 3, 5, false, 3, Range(0, 3)},
        {"fade, 3 of 10 key frames", false, 10, 3, 5, true, 10, Range(0, 6)},
        {"rotate, all 3 key frames, add on", true, 3, 3, 4, true, 5, Range(0, 5)},
        {"rotate, all 3 key frames, add off", true, 3, 3, 4, false, 3, Range(0, 3)},
        {"rotate, 3 of 10 key frames", true, 10, 3, 4, true, 10, Range(0, 5)},
    };
    // OK keeps the room; Cancel takes back the key frames inserted and the states copied.
    for (const Case& c : cases)
        for (const bool ok : {true, false}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(ok ? "OK" : "Cancel");
            Fresh();
            Build(c.frames, c.present);
            // Build has changed the document, so the flag is cleared to make the later checks
            // speak for the dialog alone.
            doc->SetModifiedFlag(false);
            std::unique_ptr<editor::EffectSwitchDialogModel> dialog;
            if (c.rotate)
                dialog = std::make_unique<editor::SpinRotateDialogModel>(controller, *shape);
            else
                dialog = std::make_unique<editor::FadeSizeDialogModel>(controller, *shape);
            // Fills in the fields of both kinds, so one answer serves either dialog. Without baf
            // at 0 the rotation would cover all frames and make no room.
            dialog->options = Options([&c](CannedEffectValues& v) {
                v.duration = c.length;
                v.baf = 0;
                v.initialOn = 1;
                v.initialFrames = c.length;
                v.addFrames = c.addFrames ? 1 : 0;
            });
            EXPECT_FALSE(dialog->EditEnabled(0));
            dialog->Toggle(0);
            EXPECT_TRUE(dialog->Checked(0));
            EXPECT_TRUE(dialog->EditEnabled(0));
            // Stops the test before calls[0] is read from an empty list.
            ASSERT_EQ(calls.size(), 1u);
            EXPECT_TRUE(calls[0].isNew);
            if (!c.rotate) {
                EXPECT_EQ(calls[0].caption, "Initial Fade In");
            }
            // Checked before the dialog is closed, since the room is made as soon as the row is
            // ticked. Ok keeps it and Cancel has to take it back.
            EXPECT_EQ(Movie().GetKeyFrameCount(), c.framesAfter);
            EXPECT_EQ(FramesHolding(), c.holding);
            const EffectList list = c.rotate ? EffectList::SpinRotate : EffectList::Transitions;
            if (ok) {
                dialog->Ok();
                EXPECT_EQ(shape->EffectCount(list), 1);
                EXPECT_TRUE(doc->IsModified());
            } else {
                dialog->Cancel();
                EXPECT_EQ(shape->EffectCount(list), 0);
                EXPECT_EQ(Movie().GetKeyFrameCount(), c.frames);
                EXPECT_EQ(FramesHolding(), Range(0, c.present));
                // Cancel must restore the modified flag as well as the contents.
                EXPECT_FALSE(doc->IsModified());
            }
            calls.clear();
        }
}

TEST_F(EffectSwitchTest, AllFramesRotationNeedsNoKeyFrames) {
    Build(3, 3);
    editor::SpinRotateDialogModel dialog(controller, *shape);
    // Accepts the defaults unchanged, and the default rotation runs over all frames.
    dialog.options = Options(nullptr);
    dialog.Toggle(0);
    EXPECT_EQ(Movie().GetKeyFrameCount(), 3);
    ASSERT_EQ(shape->EffectCount(EffectList::SpinRotate), 1);
    EXPECT_TRUE(shape->EffectAt(EffectList::SpinRotate, 0)->IsRotate());
    EXPECT_EQ(shape->EffectAt(EffectList::SpinRotate, 0)->GetRotateAllFrames(), 1);
}

TEST_F(EffectSwitchTest, RefusalsLeaveTheBoxUnticked) {
    struct Case {
        const char* name;
        CannedEffectKind existing;  // FadeIn with motion script: the motion-script case
        bool motionScript;
        int row;
        const char* message;
    };
    // Rows 1 and 2 are grow and zoom in, rows 4 and 5 shrink and zoom out; within each pair one
    // excludes the other. Grow beside both a zoom in and a motion script breaks two rules at once,
    // and the motion-script message must win.
    const Case cases[] = {
        {"grow beside a zoom in", CannedEffectKind::ZoomIn, false, 1, editor::kNotWithOtherSize},
        {"zoom in beside a grow", CannedEffectKind::Grow, false, 2, editor::kNotWithOtherSize},
        {"zoom out beside a shrink", CannedEffectKind::Shrink, false, 5, editor::kNotWithOtherSize},
        {"shrink beside a zoom out", CannedEffectKind::ZoomOut, false, 4, editor::kNotWithOtherSize},
        {"a motion script is asked first", CannedEffectKind::ZoomIn, true, 1, editor::kNotWithMotionScripts},
        {"fade in beside a motion script", CannedEffectKind::ZoomIn, true, 0, editor::kNotWithMotionScripts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        Build(1, 1);
        shape->AddEffect(EffectList::Transitions, Make(c.existing, 2));
        if (c.motionScript) shape->AddEffect(EffectList::MotionScripts, std::make_unique<MotionScriptStub>());
        editor::FadeSizeDialogModel dialog(controller, *shape);
        dialog.options = Options(nullptr);
        dialog.Toggle(c.row);
        EXPECT_FALSE(dialog.Checked(c.row));
        // The refusal comes before the option dialog, so the user is not asked for values that
        // would be thrown away.
        EXPECT_TRUE(calls.empty());
        EXPECT_EQ(shape->EffectCount(EffectList::Transitions), 1);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    }
    // The same on the rotation dialog.
    Fresh();
    Build(1, 1);
    shape->AddEffect(EffectList::MotionScripts, std::make_unique<MotionScriptStub>());
    editor::SpinRotateDialogModel spin(controller, *shape);
    spin.options = Options(nullptr);
    // Row 1 of this dialog is the spin; row 0 is the rotation.
    spin.Toggle(1);
    EXPECT_FALSE(spin.Checked(1));
    EXPECT_EQ(shape->EffectCount(EffectList::SpinRotate), 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{editor::kNotWithMotionScripts});
}

TEST_F(EffectSwitchTest, CancelledOptionsAttachNothing) {
    Build(3, 3);
    editor::FadeSizeDialogModel dialog(controller, *shape);
    // The second argument makes the option dialog answer nothing, as if it had been cancelled.
    dialog.options = Options(nullptr, true);
    dialog.Toggle(3);
    EXPECT_FALSE(dialog.Checked(3));
    EXPECT_EQ(shape->EffectCount(EffectList::Transitions), 0);
    EXPECT_EQ(Movie().GetKeyFrameCount(), 3);
}

TEST_F(EffectSwitchTest, CancelAndCloseGiveBackTheOpeningEffectsOnce) {
    Build(3, 3);
    // The lengths 7 and 3 mark the two fades, so the checks below can tell which one was removed
    // and in which order they return.
    shape->AddEffect(EffectList::Transitions, Make(CannedEffectKind::FadeIn, 7));
    shape->AddEffect(EffectList::Transitions, Make(CannedEffectKind::FadeIn, 3));
    editor::FadeSizeDialogModel dialog(controller, *shape);
    // Keeps the new fade out from inserting key frames, so this case concerns the effects alone.
    dialog.options = Options([](CannedEffectValues& v) { v.addFrames = 0; });
    ASSERT_TRUE(dialog.Checked(0));
    // Unticking removes only the first fade in.
    dialog.Toggle(0);
    ASSERT_EQ(shape->EffectCount(EffectList::Transitions), 1);
    EXPECT_EQ(shape->EffectAt(EffectList::Transitions, 0)->GetTransitionFrameCount(), 3);
    dialog.Toggle(3);  // a final fade out
    ASSERT_EQ(shape->EffectCount(EffectList::Transitions), 2);
    dialog.Cancel();
    dialog.Cancel();  // the close box after Cancel changes nothing
    // Still two: a second Cancel that added the opening effects again would give four. The fade
    // out ticked in between is gone, and the fades are back in their first order.
    ASSERT_EQ(shape->EffectCount(EffectList::Transitions), 2);
    EXPECT_EQ(shape->EffectAt(EffectList::Transitions, 0)->GetTransitionFrameCount(), 7);
    EXPECT_EQ(shape->EffectAt(EffectList::Transitions, 1)->GetTransitionFrameCount(), 3);
    EXPECT_TRUE(shape->EffectAt(EffectList::Transitions, 1)->IsFadeIn());
}

TEST_F(EffectSwitchTest, UntickedRotateComesBackWithItsOptionsOnCancel) {
    Build(3, 3);
    CannedEffectValues v = editor::DefaultEffectValues(CannedEffectKind::Rotate);
    // Both values differ from the defaults of 90 degrees and direction 0, so a rotation rebuilt
    // from defaults would not pass.
    v.degrees = 33;
    v.direction = 1;
    shape->AddEffect(EffectList::SpinRotate, doc->Kinds().CannedFamily()->makeCanned(CannedEffectKind::Rotate, v));
    editor::SpinRotateDialogModel dialog(controller, *shape);
    ASSERT_TRUE(dialog.Checked(0));
    EXPECT_FALSE(dialog.Checked(1));
    dialog.Toggle(0);
    EXPECT_EQ(shape->EffectCount(EffectList::SpinRotate), 0);
    EXPECT_FALSE(dialog.EditEnabled(0));
    dialog.Cancel();
    ASSERT_EQ(shape->EffectCount(EffectList::SpinRotate), 1);
    // Looked up only after Cancel, because unticking had taken the effect off the shape.
    const CEffect* back = shape->EffectAt(EffectList::SpinRotate, 0);
    EXPECT_TRUE(back->IsRotate());
    EXPECT_EQ(back->GetDegrees(), 33);
    EXPECT_EQ(back->GetDirection(), 1);
}

TEST_F(EffectSwitchTest, EditChangesTheFirstEffectOfTheKindWithoutAddingFrames) {
    Build(2, 2);
    shape->AddEffect(EffectList::Transitions, Make(CannedEffectKind::FadeOut, 2));
    shape->AddEffect(EffectList::Transitions, Make(CannedEffectKind::FadeOut, 4));
    editor::FadeSizeDialogModel dialog(controller, *shape);
    // A fade of 9 is longer than the movie's two key frames, so the unchanged count at the end
    // shows that editing makes no room.
    dialog.options = Options([](CannedEffectValues& v) { v.duration = 9; });
    dialog.Edit(0);  // "Initial fade in" is off: nothing opens
    EXPECT_TRUE(calls.empty());
    dialog.Edit(3);
    ASSERT_EQ(calls.size(), 1u);
    // The option dialog is told that this is an existing effect, unlike when a row is ticked.
    EXPECT_FALSE(calls[0].isNew);
    EXPECT_EQ(calls[0].kind, CannedEffectKind::FadeOut);
    // The change lands on the first fade out in its place in the list; the second keeps its length
    // of 4.
    EXPECT_EQ(shape->EffectAt(EffectList::Transitions, 0)->GetTransitionFrameCount(), 9);
    EXPECT_EQ(shape->EffectAt(EffectList::Transitions, 1)->GetTransitionFrameCount(), 4);
    EXPECT_EQ(Movie().GetKeyFrameCount(), 2);
}

}  // namespace
}  // namespace glim::test
