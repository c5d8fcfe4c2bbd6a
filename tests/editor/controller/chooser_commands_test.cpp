// The property rows' choosers run headless: "Embed Font Characters in SWF" (955) and "Ease In/Out"
// (6049) with their models, the basic human skeleton of the bones palette (634), the text-field
// read-out, the pop-up closed after a move (1015) and what a button down does to frame-level undo.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/movie_commands.h"
#include "editor/controller/tool_fixture.h"
#include "editor/table/command_ids.h"
#include "editor/tools/choosers/chooser_commands.h"
#include "editor/tools/choosers/ease_chooser.h"
#include "editor/tools/select/bones_tool_commands.h"
#include "editor/tools/select/text_field_readout.h"
#include "editor/tools/text/embed_font_choice.h"
#include "editor/tools/trackers/box_trackers.h"
#include "kinds/bones/bones.h"
#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"
#include "model/tween/ease_curve.h"
#include "render/canvas/device_context.h"
#include "support/fake_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

TEST(EmbedFontChoiceModel, OpensOnTheByteAndAnswersWhatTheClicksLeft) {
    using C = EmbedFontChoice;
    struct Row {
        const char* what;
        std::uint8_t flags;
        const char* text;
        std::function<void(C&)> clicks;
        int choice;
        bool boxesEnabled;
        bool editEnabled;
        std::uint8_t answer;
        const char* answerText;
    };
    const Row rows[] = {
        {"nothing", 0, "", [](C&) {}, C::kDontEmbed, false, false, 0, ""},
        {"all", 1, "", [](C&) {}, C::kEmbedAllCharacters, false, false, 1, ""},
        // The edit stays enabled as the window starts it, though "Other" is off.
        {"upper and numbers", 10, "", [](C&) {}, C::kEmbedFollowing, true, true, 10, ""},
        {"other only", 32, "@#", [](C&) {}, C::kEmbedFollowing, true, true, 32, "@#"},
        {"following without a box", 2, "", [](C& c) { c.Toggle(C::kUppercase); }, C::kEmbedFollowing, true, true, 0,
         ""},
        {"don't embed empties the text", 32, "@#", [](C& c) { c.Choose(C::kDontEmbed); }, C::kDontEmbed, false, false,
         0, ""},
        {"all, then following", 1, "", [](C& c) { c.Choose(C::kEmbedFollowing); }, C::kEmbedFollowing, true, false, 0,
         ""},
        {"unchecking Other leaves the edit on", 32, "x", [](C& c) { c.Toggle(C::kOther); }, C::kEmbedFollowing, true,
         true, 0, "x"},
        {"checking Other enables the edit", 0, "",
         [](C& c) {
             c.Choose(C::kEmbedFollowing);
             c.Toggle(C::kOther);
             c.Toggle(C::kPunctuation);
             c.Toggle(C::kLowercase);
         },
         C::kEmbedFollowing, true, true, 4 + 16 + 32, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        C c = C::From(r.flags, r.text);
        r.clicks(c);
        EXPECT_EQ(c.choice, r.choice);
        EXPECT_EQ(c.BoxesEnabled(), r.boxesEnabled);
        EXPECT_EQ(c.editEnabled, r.editEnabled);
        EXPECT_EQ(c.Flags(), r.answer);
        EXPECT_EQ(c.otherText, r.answerText);
    }
    // "All, then following" shows every box unchecked.
    C c = C::From(1, "");
    c.Choose(C::kEmbedFollowing);
    for (C::Box b : {C::kUppercase, C::kLowercase, C::kNumbers, C::kPunctuation, C::kOther}) EXPECT_FALSE(c.Checked(b));
}

TEST(EaseChooserRows, ListTheKindsWithTheirCommands) {
    ASSERT_EQ(EaseRows().size(), 31u);
    std::vector<int> seen(31, 0);
    for (const EaseRow& r : EaseRows()) {
        ASSERT_GE(r.kind, 0);
        ASSERT_LT(r.kind, 31);
        ++seen[static_cast<std::size_t>(r.kind)];
        EXPECT_EQ(r.commandId, EaseCurve::kFirstNameId + r.kind) << r.text;
    }
    EXPECT_EQ(seen, std::vector<int>(31, 1));
    EXPECT_STREQ(EaseRows()[22].text, "Overshooting cubic ease in");
    EXPECT_EQ(EaseRowOfKind(25), 22);
    EXPECT_EQ(EaseRows()[25].kind, 22);
    EXPECT_STREQ(EaseRows()[25].text, "Elastic ease in*");
    EXPECT_EQ(EaseRowOfKind(31), -1);
}

TEST(EaseCurveGraph, PlotsTheCurveOnTenByTenCells) {
    const EaseCurve linear(0);
    const EaseCurvePlot plot = LayOutEaseCurve(linear, RectI{0, 0, 200, 100}, 30);
    // Margins: 20 above and below, the labels' width + 7 on the left, half of it + 3 on the right.
    EXPECT_EQ(plot.x0, 37);
    EXPECT_EQ(plot.y0, 20);
    EXPECT_EQ(plot.dx, 14);
    EXPECT_EQ(plot.dy, 6);
    ASSERT_EQ(static_cast<int>(plot.samples.size()), linear.GetSampleCount());
    // A straight diagonal from the bottom-left to the top-right.
    EXPECT_EQ(plot.samples.front(), (PointI{37, 80}));
    EXPECT_EQ(plot.samples.back(), (PointI{37 + 140, 20}));
    for (const PointI& p : plot.samples) EXPECT_NEAR(p.x - 37, (80 - p.y) * 140.0 / 60, 1.5) << p.x;
    // An overshooting kind leaves the grid; a box too low for the grid gets cells 0 high.
    const EaseCurvePlot over = LayOutEaseCurve(EaseCurve(26), RectI{0, 0, 200, 100}, 30);
    int highest = 80;
    for (const PointI& p : over.samples) highest = std::min(highest, p.y);
    EXPECT_LT(highest, 20);
    EXPECT_EQ(LayOutEaseCurve(linear, RectI{0, 0, 200, 9}, 30).dy, 0);

    // Drawn into the curve box's canvas: white, the grey grid laid out by the labels' font, its
    // labels left of it, the curve in red.
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(200, 100), 1);
    canvas.Fill(0x000000);
    DeviceContext dc(&canvas);
    FontRequest font;
    font.pixelHeight = 10;
    DrawEaseCurvePreview(dc, linear, RectI{0, 0, 200, 100}, font);
    dc.SelectFont(font);
    const EaseCurvePlot drawn =
        LayOutEaseCurve(linear, RectI{0, 0, 200, 100}, dc.GetTextExtent(kEaseWidestLabel).width);
    EXPECT_EQ(canvas.GetPixel(1, 1), MakeRgb(255, 255, 255));
    EXPECT_EQ(canvas.GetPixel(drawn.x0 + drawn.dx / 2, drawn.y0), MakeRgb(127, 127, 127));
    EXPECT_EQ(canvas.GetPixel(drawn.x0, drawn.y0 + drawn.dy / 2), MakeRgb(127, 127, 127));
    const PointI middle = drawn.samples[drawn.samples.size() / 2];
    EXPECT_EQ(canvas.GetPixel(middle.x, middle.y), MakeRgb(255, 0, 0));
    int labelPixels = 0;
    for (int y = drawn.y0 - 6; y <= drawn.y0 + 6; ++y)
        for (int x = 0; x < drawn.x0 - 4; ++x) labelPixels += canvas.GetPixel(x, y) != MakeRgb(255, 255, 255);
    EXPECT_GT(labelPixels, 0) << "the 100% label";
}

// Key frames with one selected square each, all states of one shape.
class ChooserCommandsTest : public ToolStageTest {
protected:
    void MakeFrames(int frames) {
        MakeStage(frames, {{20, 20, 40}});
        for (int k = 0; k < frames; ++k) ShapeAt(k, 0)->MoveBy(30.0f * static_cast<float>(k), 0);
    }
    // A square and a 100 by 20 text field at (200, 200) in one key frame: the field's state.
    CTextFieldByFrame& SquareAndField(bool fieldSelected) {
        MakeStage(1, {{20, 20, 40}});
        AddTextField(*doc, 0, fieldSelected);
        auto& field = dynamic_cast<CTextFieldByFrame&>(*ShapeAt(0, 1));
        field.SetPosition({200, 200});
        field.m_fBoxWidth = 100;
        field.m_fBoxHeight = 20;
        return field;
    }
    std::vector<std::uint32_t> Easings() const {
        std::vector<std::uint32_t> kinds;
        for (int k = 0; k < doc->GetKeyFrameCount(); ++k) kinds.push_back(ShapeAt(k, 0)->GetEasing());
        return kinds;
    }
    // A program whose blank page goes to its own private temporary folder, "Preview all" as given.
    app::CFunApp& App(bool previewAll) {
        app.m_strTempFolder = m_dir.string();
        app.m_bPreviewEntireMovie = previewAll ? 1 : 0;
        return app;
    }
    app::CFunApp app;
};

class RecordingEasePreview : public EasePreviewHost {
public:
    std::optional<std::string> ExportMovieTest(CShapeParent& shape, int, int) override {
        movieTests.push_back(&shape);
        return "movie.html";
    }
    std::optional<std::string> ExportAltFramesTest(CFunMovie& movie, int, int) override {
        altOnly = movie.m_AltShow.alone;
        frames.clear();
        for (int i = 0; i < movie.GetAltFrameCount(); ++i) {
            const CKeyFrame* kf = movie.GetAltFrame(i);
            const ShapeByFrame* s = kf && kf->GetShapeCount() == 1 ? kf->GetShape(0) : nullptr;
            frames.push_back(s ? s->Position().x : -1.0f);
            kinds.push_back(s ? s->GetEasing() : 99);
        }
        return "frames.html";
    }
    std::vector<CShapeParent*> movieTests;
    std::vector<float> frames;  // the state's x in each alternative frame
    std::vector<std::uint32_t> kinds;
    int altOnly = 0;
};

TEST_F(ChooserCommandsTest, EaseChoicesAreTriedOnTheShapeAndPutBackWhateverEndsTheChooser) {
    MakeFrames(3);
    ShapeAt(0, 0)->SetEasing(25);
    ShapeAt(1, 0)->SetEasing(3);
    ShapeAt(2, 0)->SetEasing(0);
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        EaseChooser chooser(*ShapeAt(0, 0), *doc, App(false), 0);
        chooser.Open();
        EXPECT_EQ(chooser.CurrentRow(), 22);  // "Overshooting cubic ease in"
        EXPECT_EQ(chooser.ChosenKind(), 25);
        ASSERT_TRUE(chooser.SelectRow(25));
        EXPECT_EQ(ShapeAt(0, 0)->GetEasing(), 22u);
        ASSERT_NE(chooser.CurveToDraw(), nullptr);
        EXPECT_EQ(chooser.CurveToDraw()->GetKind(), 22);
        // The preview gives the kind to every selected state of the shape.
        chooser.Preview();
        EXPECT_EQ(Easings(), (std::vector<std::uint32_t>{22, 22, 22}));
        ASSERT_TRUE(chooser.SelectRow(3));
        EXPECT_FALSE(chooser.SelectRow(31));
        EXPECT_TRUE(chooser.End());
        EXPECT_EQ(Easings(), (std::vector<std::uint32_t>{25, 3, 0}));
        EXPECT_EQ(chooser.ChosenKind(), 3);
    }
}

TEST_F(ChooserCommandsTest, EasePreviewTweensToTheNextKeyFramesStateInAlternativeFrames) {
    struct Row {
        int frame;
        bool previewAll;
        int endFrame;  // whose state the second test frame copies; -1: no test frames
    };
    // The last key frame tweens to a copy of its own state: the test movie shows no movement.
    for (const Row& r : {Row{0, false, 1}, Row{2, false, 2}, Row{1, true, -1}}) {
        SCOPED_TRACE(r.frame);
        parents.clear();
        MakeFrames(3);
        RecordingEasePreview host;
        EaseChooser chooser(*ShapeAt(r.frame, 0), *doc, App(r.previewAll), r.frame);
        chooser.SetPreviewHost(&host);
        chooser.Open();
        chooser.SelectRow(2);
        chooser.Preview();
        if (!r.previewAll) {
            EXPECT_EQ(host.frames,
                      (std::vector<float>{ShapeAt(r.frame, 0)->Position().x, ShapeAt(r.endFrame, 0)->Position().x}));
            EXPECT_NE(ShapeAt(0, 0)->Position().x, ShapeAt(1, 0)->Position().x);
            EXPECT_EQ(host.altOnly, 1);
            EXPECT_EQ(host.kinds, (std::vector<std::uint32_t>{2, 2}));
            EXPECT_TRUE(host.movieTests.empty());
        } else {
            EXPECT_TRUE(host.frames.empty());
            EXPECT_EQ(host.movieTests, (std::vector<CShapeParent*>{parents[0]}));
        }
        CFunMovie& movie = *doc->GetCurrentMovie();
        EXPECT_EQ(movie.GetAltFrameCount(), 0);
        EXPECT_FALSE(movie.m_AltShow.alone);
        EXPECT_TRUE(chooser.End());
        EXPECT_EQ(Easings(), (std::vector<std::uint32_t>{0, 0, 0}));
        controller.SetDocument(nullptr);
    }
}

// The chooser's pane: each preview shows the blank page of the working folder, then the page
// the export wrote; Replay shows it again; "Preview all" twice previews twice (the second the
// two-frame movie again) and leaves the setting as it was.
TEST_F(ChooserCommandsTest, TheEasePaneShowsTheBlankPageThenThePreviewAndPreviewAllTogglesTheSetting) {
    MakeFrames(2);
    RecordingEasePreview host;
    EaseChooser chooser(*ShapeAt(0, 0), *doc, App(false), 0);
    std::vector<std::string> pages;
    int refreshes = 0;
    chooser.PaneHost().navigate = [&](const std::string& page) { pages.push_back(page); };
    chooser.PaneHost().refresh = [&] { ++refreshes; };
    chooser.SetPreviewHost(&host);
    chooser.Open();
    chooser.Command(ID_EFFECT_PREVIEW);
    const std::string blank = (m_dir / "~test.html").string();
    EXPECT_EQ(pages, (std::vector<std::string>{blank, "frames.html"}));
    chooser.Command(ID_EFFECT_REPLAY);
    EXPECT_EQ(refreshes, 1);

    pages.clear();
    chooser.Command(ID_EFFECT_PREVIEW_ALL);
    EXPECT_EQ(app.m_bPreviewEntireMovie, 1);
    chooser.Command(ID_EFFECT_PREVIEW_ALL);
    EXPECT_EQ(app.m_bPreviewEntireMovie, 0);
    EXPECT_EQ(pages, (std::vector<std::string>{blank, "movie.html", blank, "frames.html"}));
    EXPECT_EQ(host.movieTests, (std::vector<CShapeParent*>{parents[0]}));
    EXPECT_TRUE(chooser.End());
}

TEST_F(ChooserCommandsTest, EaseInOutAppliesTheChosenKindAsOneEasingStep) {
    MakeFrames(2);
    int opened = 0;
    int answerRow = -1;  // -1: Cancel
    FakeDrawingChoosers choosers(controller);
    choosers.ease = [&](EaseChooser& chooser) {
        ++opened;
        if (answerRow < 0) return false;
        chooser.SelectRow(answerRow);
        return chooser.End();
    };
    const int states = StateCount(0);
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EASE_IN_OUT));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(StateCount(0), states);
    EXPECT_FALSE(doc->IsModified());

    answerRow = 25;
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EASE_IN_OUT));
    EXPECT_EQ(Easings(), (std::vector<std::uint32_t>{22, 0})) << "the scope is this frame";
    EXPECT_EQ(TopState(0), "Easing");
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(Easings(), (std::vector<std::uint32_t>{0, 0}));

    // Without a selected shape there is no tween to choose for.
    SelectOnly(0, {});
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EASE_IN_OUT));
    EXPECT_EQ(opened, 2);
}

TEST_F(ChooserCommandsTest, EmbedCharactersStoresTheChoiceOnTheSelectedFieldsWithTheirGlyphs) {
    MakeStage(1, {});
    CTextField* a = AddTextField(*doc, 0, true);
    CTextField* b = AddTextField(*doc, 0, true);
    CTextField* unselected = AddTextField(*doc, 0, false);
    for (CTextField* f : {a, b, unselected}) {
        f->m_strFontName = "DejaVu Sans";
        f->m_nWeight = 400;
        f->m_nEmbedFlags = kEmbedOther;
        f->m_strOtherChars = "@";
    }
    std::vector<std::uint8_t> openedWith;
    std::function<bool(EmbedFontChoice&)> answer;
    FakeDrawingChoosers choosers(controller);
    choosers.embedFont = [&](EmbedFontChoice& c) {
        openedWith.push_back(c.Flags());
        return answer(c);
    };
    answer = [](EmbedFontChoice& c) {
        c.Toggle(EmbedFontChoice::kNumbers);
        return false;
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EMBED_CHARACTERS));
    EXPECT_EQ(a->m_nEmbedFlags, kEmbedOther);
    EXPECT_EQ(a->GetFont(), nullptr);

    answer = [](EmbedFontChoice& c) {
        c.Toggle(EmbedFontChoice::kNumbers);
        c.otherText = "#";
        return true;
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EMBED_CHARACTERS));
    EXPECT_EQ(openedWith, (std::vector<std::uint8_t>{kEmbedOther, kEmbedOther}));
    for (CTextField* f : {a, b}) {
        EXPECT_EQ(f->m_nEmbedFlags, kEmbedDigits | kEmbedOther);
        EXPECT_EQ(f->m_strOtherChars, "#");
        ASSERT_NE(f->GetFont(), nullptr);
        // A space, the ten digits and "#".
        EXPECT_EQ(f->GetFont()->GetGlyphCount(), 12);
        EXPECT_EQ(f->GetFont()->GetStyleFlag(), 1);
    }
    EXPECT_EQ(a->GetFont(), b->GetFont());
    EXPECT_EQ(unselected->m_nEmbedFlags, kEmbedOther);
    EXPECT_EQ(unselected->GetFont(), nullptr);
    EXPECT_TRUE(doc->IsModified());

    // "Don't embed" takes the fonts away.
    answer = [](EmbedFontChoice& c) {
        c.Choose(EmbedFontChoice::kDontEmbed);
        return true;
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EMBED_CHARACTERS));
    EXPECT_EQ(a->m_nEmbedFlags, kEmbedNothing);
    EXPECT_EQ(a->m_strOtherChars, "");
    EXPECT_EQ(a->GetFont(), nullptr);
    EXPECT_EQ(b->GetFont(), nullptr);
}

TEST_F(ChooserCommandsTest, TheHumanSkeletonIsFittedToTheShapeWhoseBonesAreMade) {
    MakeStage(1, {{100, 50, 355}});
    // Outside bones editing there is nothing to fit it to.
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_HUMAN_SKELETON));
    EXPECT_EQ(doc->GetCurrentMovie()->GetBonesParentCount(), 0);

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_CREATE_BONES));
    const RectI box = controller.Commands().Bones().bones.source->Bounds();
    CKeyFrame& bones = *controller.CurrentKeyFrame();
    const int before = bones.GetShapeCount();
    const int statesBefore = bones.GetStateCount();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_HUMAN_SKELETON));
    ASSERT_EQ(bones.GetShapeCount(), before + 3);
    EXPECT_EQ(doc->GetCurrentMovie()->GetBonesParentCount(), 3);
    EXPECT_EQ(bones.GetStateCount(), statesBefore + 1);
    EXPECT_EQ(bones.GetState(bones.GetStateCount() - 1)->m_strAction, "Add Skeleton");
    ASSERT_EQ(bones.GetSharedJointCount(), 2);

    const double scale = (box.bottom - box.top) / 710.0;
    EXPECT_NEAR(scale, 0.5, 0.002);
    const auto stageX = [](const ShapeByFrame& s, int v) { return s.Position().x + s.Outline()->GetVertex(v)->GetX(); };
    const auto stageY = [](const ShapeByFrame& s, int v) { return s.Position().y + s.Outline()->GetVertex(v)->GetY(); };
    const ShapeByFrame& arms = *bones.GetShape(before);
    const ShapeByFrame& spine = *bones.GetShape(before + 1);
    const ShapeByFrame& legs = *bones.GetShape(before + 2);
    ASSERT_EQ(arms.Outline()->GetVertexCount(), 11);
    ASSERT_EQ(spine.Outline()->GetVertexCount(), 7);
    ASSERT_EQ(legs.Outline()->GetVertexCount(), 11);
    // The arms span 740 units scaled; the skeleton's centre (370, 215) is the box's centre.
    EXPECT_NEAR(stageX(arms, 10) - stageX(arms, 0), 740 * scale, 0.01);
    const float centreX = arms.Position().x + static_cast<float>(370 * scale);
    const float centreY = arms.Position().y + static_cast<float>(215 * scale);
    EXPECT_NEAR(centreX, (box.left + box.right) / 2, 1.0);
    EXPECT_NEAR(centreY, (box.top + box.bottom) / 2, 1.0);
    EXPECT_NEAR(stageY(spine, 0), centreY - 355 * scale, 1.0);
    EXPECT_NEAR(stageY(legs, 0), centreY + 355 * scale, 1.0);
    // The neck and the hip join the chains at the same place.
    for (int j = 0; j < 2; ++j) {
        CSharedJoint& joint = *bones.GetSharedJoint(j);
        ASSERT_EQ(joint.GetPointCount(), 2);
        const CSharedJoint::Point& p = joint.GetPoint(0);
        const CSharedJoint::Point& q = joint.GetPoint(1);
        EXPECT_FLOAT_EQ(p.shape->Position().x + p.vertex->GetX(), q.shape->Position().x + q.vertex->GetX());
        EXPECT_FLOAT_EQ(p.shape->Position().y + p.vertex->GetY(), q.shape->Position().y + q.vertex->GetY());
    }
    EXPECT_EQ(bones.GetSharedJoint(0)->GetPoint(0).vertex, arms.Outline()->GetVertex(5));
    EXPECT_EQ(bones.GetSharedJoint(1)->GetPoint(1).vertex, legs.Outline()->GetVertex(5));
    // The points left of the spine carry the side flag.
    for (int v = 0; v < 11; ++v)
        EXPECT_EQ(arms.Outline()->GetVertex(v)->GetParent()->GetRotationJoint(), v < 5 ? 1 : 0) << v;
    for (int v = 0; v < 7; ++v) EXPECT_EQ(spine.Outline()->GetVertex(v)->GetParent()->GetRotationJoint(), 0) << v;
    EXPECT_EQ(legs.Outline()->GetVertex(0)->GetParent()->GetRotationJoint(), 1);
    EXPECT_EQ(legs.Outline()->GetVertex(6)->GetParent()->GetRotationJoint(), 0);
    EXPECT_EQ(m_host.PostedCommands().back(), cmd::ID_SELECT_SHAPES);
}

TEST_F(ChooserCommandsTest, TheReadOutShowsTheOneSelectedTextFieldsTerms) {
    CTextFieldByFrame& field = SquareAndField(true);
    AddTextField(*doc, 0, false);
    field.SetScaleX(1.5f);
    field.SetScaleY(0.5f);
    field.SetCosTerm(0.25f);
    field.SetSinTerm(-0.25f);
    struct Row {
        std::vector<int> selected;
        bool shown;
    };
    // The square beside the field does not matter; a second field does.
    for (const Row& r : {Row{{1}, true}, Row{{0, 1}, true}, Row{{0}, false}, Row{{1, 2}, false}}) {
        SelectOnly(0, r.selected);
        UpdateTextFieldReadout(KeyFrame(0), controller);
        EXPECT_EQ(controller.Readouts().m_bShowScaleReadout, r.shown);
        EXPECT_FLOAT_EQ(controller.Readouts().m_fReadoutScaleX, r.shown ? 1.5f : 0.0f);
        EXPECT_FLOAT_EQ(controller.Readouts().m_fReadoutScaleY, r.shown ? 0.5f : 0.0f);
        EXPECT_FLOAT_EQ(controller.Readouts().m_fReadoutRotB, r.shown ? 0.25f : 0.0f);
        EXPECT_FLOAT_EQ(controller.Readouts().m_fReadoutRotC, r.shown ? -0.25f : 0.0f);
    }
    // The Scale tracker brings the read-out up to date as it drags the field.
    SelectOnly(0, {1});
    controller.Selection().UpdateSelectionFlags();
    ASSERT_TRUE(controller.ExecuteCommand(ScaleTracker::kId));
    auto* scale = dynamic_cast<ScaleTracker*>(controller.Input().FindTracker(ScaleTracker::kId));
    ASSERT_NE(scale, nullptr);
    controller.Readouts().m_bShowScaleReadout = false;
    const RectI handle = scale->Handles()[3];
    const PointI right{(handle.left + handle.right) / 2, (handle.top + handle.bottom) / 2};
    controller.Input().ViewButtonDown(kMkLButton, right.x, right.y);
    controller.Input().ViewMouseMove(kMkLButton, right.x + 40, right.y);
    EXPECT_TRUE(controller.Readouts().m_bShowScaleReadout);
    controller.Input().ViewButtonUp(0, right.x + 40, right.y);
}

TEST_F(ChooserCommandsTest, TheSelectToolShowsTheFieldReadOutAndClosesThePopUpAfterAMove) {
    SquareAndField(false).SetScaleX(2.0f);
    controller.m_Tools.currentTool = cmd::ID_SELECT_SHAPES;
    int closed = 0;
    FakeMainWindowShell window(controller);
    window.closePopup = [&] { ++closed; };
    // A click on the field selects it alone: the read-out shows its terms.
    Click(View(250, 210));
    ASSERT_TRUE(ShapeAt(0, 1)->IsSelected());
    ASSERT_FALSE(ShapeAt(0, 0)->IsSelected());
    EXPECT_TRUE(controller.Readouts().m_bShowScaleReadout);
    EXPECT_FLOAT_EQ(controller.Readouts().m_fReadoutScaleX, 2.0f);
    EXPECT_EQ(closed, 0);
    // A move posts the command that closes the window's pop-up.
    Drag(View(250, 210), View(280, 230));
    const std::vector<int>& posted = m_host.PostedCommands();
    ASSERT_EQ(std::count(posted.begin(), posted.end(), cmd::ID_CLOSE_POPUP), 1);
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_CLOSE_POPUP));
    EXPECT_EQ(closed, 1);
    // A click on the square alone hides the read-out again.
    Click(View(30, 30));
    EXPECT_FALSE(controller.Readouts().m_bShowScaleReadout);
}

// A button down leaves deleted frames deleted, and Undo brings them back; once a key frame's edit
// after Delete Frame has given the deletion up, the next button down ends it, so the deleted
// frames are let go at once and the history no longer offers them.
TEST_F(ChooserCommandsTest, AButtonDownKeepsDeletedFramesUntilUndoOrALaterEdit) {
    MakeStage(3, {{20, 20, 40}});
    controller.m_Tools.currentTool = cmd::ID_SELECT_SHAPES;
    for (bool undo : {true, false}) {
        SCOPED_TRACE(undo ? "undo" : "later edit");
        KeyFrame(1).SelectInTree();
        controller.GoToKeyFrame(1);
        m_host.QueueAnswer(platform::IDYES);
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_DELETE_FRAME));
        ASSERT_EQ(doc->GetKeyFrameCount(), 2);
        Click(View(30, 30));
        if (undo) {
            Click(View(300, 300));
            EXPECT_EQ(doc->GetKeyFrameCount(), 2);
            EXPECT_EQ(controller.FrameEdits().FrameUndoCount(), 1);
            ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
            EXPECT_EQ(doc->GetKeyFrameCount(), 3);
            KeyFrame(1).DeselectInTree();
            continue;
        }
        ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_FLIP_VERTICALLY));
        EXPECT_EQ(controller.FrameEdits().FrameUndoCount(), 1);
        Click(View(300, 300));
        EXPECT_EQ(controller.FrameEdits().FrameUndoCount(), 0);
        EXPECT_EQ(controller.m_nLastFrameOp, 0);
        EXPECT_EQ(doc->GetKeyFrameCount(), 2);
    }
}

}  // namespace
}  // namespace glim::test
