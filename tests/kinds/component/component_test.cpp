// Interface components in the model: binding to the library clips and the
// two versions, copies, kind queries, sizes, bounds and the placeholder.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "component_fixture.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"

namespace glim {
namespace {

using test::ComponentDoc;

// Binding hands the component the library's own movie object, found under the linkage name of its
// class. The raw pointer comparison proves it is the same object and not a copy.
TEST(Component, BindingTakesTheLibraryClipOfTheKindsLinkage) {
    ComponentDoc doc;
    CShapeSlider slider("sld1");
    ASSERT_TRUE(slider.AttachMovieClip(doc, true));
    EXPECT_TRUE(slider.IsConverted());
    EXPECT_TRUE(slider.HasNestedMovie());
    EXPECT_EQ(slider.GetMovie(), doc.m_Library[kSliderLinkage].get());
    // Five colours take the Flash 8 defaults, the others stay.
    EXPECT_EQ(ScriptColour(slider.m_clrArrow), "0x9e876d");
    EXPECT_EQ(ScriptColour(slider.m_clrBackground), "0xc1b8a3");
    // ScriptColour writes red first, while the colour fields hold blue in the high byte: a face of
    // 0xB8D8E6 as a field reads 0xe6d8b8 here.
    EXPECT_EQ(ScriptColour(slider.m_clrFace), "0xe6d8b8");
    EXPECT_EQ(ScriptColour(slider.m_clrScrollBar), "0xe6d8b8");
    EXPECT_EQ(ScriptColour(slider.m_clrScrollTrack), "0x9e876d");
    EXPECT_EQ(slider.m_clrSelection, 0x606060u);

    // Back to the Flash 6 version: the library movie is let go.
    const long uses = doc.m_Library[kSliderLinkage].use_count();
    slider.SetConverted(doc, false);
    EXPECT_FALSE(slider.IsConverted());
    EXPECT_FALSE(slider.HasNestedMovie());
    // The holder count may fall or stay but must not rise, so switching back takes no further
    // reference to the library movie.
    EXPECT_LE(doc.m_Library[kSliderLinkage].use_count(), uses);
    EXPECT_TRUE(doc.Messages().empty());
}

// There are two causes of failure: the check box has an empty linkage name, and the document built
// with false has no library. SetConverted rolls back what the attempt changed, while a direct
// AttachMovieClip returns false and leaves its changes behind.
TEST(Component, FailedBindingLeavesTheFlash6Version) {
    // A kind without a library clip, and a document without the library.
    ComponentDoc doc;
    // This must be declared after doc. Messages go to the newest document, and the loop reads them
    // from this one even when doc is the document passed in.
    ComponentDoc bare(false);
    CShapeCheckBox check("chk1");
    CShapePushButton button("btn1");
    for (auto [c, d] : {std::pair<CShapeComponent*, ComponentDoc*>{&check, &doc}, {&button, &bare}}) {
        c->SetConverted(*d, true);
        EXPECT_FALSE(c->IsConverted()) << c->GetName();
        EXPECT_FALSE(c->HasNestedMovie());
        EXPECT_EQ(c->m_clrArrow, 0xF0F0F0u) << "the colours are restored";
        EXPECT_EQ(c->m_clrFace, 0x808080u);
        // The newest document hears the messages of both.
        EXPECT_EQ(bare.LastMessage(), kCantAttachComponent);
        // Cleared so that the second pass cannot succeed on the message left by the first.
        bare.ClearMessages();
    }
    // The binding alone keeps what it changed, as the reader expects.
    EXPECT_FALSE(button.AttachMovieClip(bare, true));
    // The converted flag is set although no movie was bound, so the return value tells whether
    // binding worked and IsConverted does not.
    EXPECT_TRUE(button.IsConverted());
    EXPECT_EQ(button.m_clrFace, 0xB8D8E6u);
}

// Three routes are covered. CloneWithName names the copy as it is made, CopyTo fills an existing
// object that keeps its own name, and Clone copies a temporary.
TEST(Component, CopiesKeepEverySetting) {
    ComponentDoc doc;
    CShapeSlider slider("sld1");
    slider.SetHorizontal(0);
    slider.SetMinimum(5);
    slider.SetMaximum(50);
    slider.SetStartValue(10);
    slider.SetLabel("L");
    slider.m_nBevelAngle = 90;
    slider.m_clrCheck = 0x112233;
    ASSERT_TRUE(slider.AttachMovieClip(doc, false));
    auto clone = slider.CloneWithName("sld2");
    auto* copy = dynamic_cast<CShapeSlider*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "sld2");
    EXPECT_EQ(copy->IsHorizontal(), 0);
    EXPECT_EQ(copy->GetMinimum(), 5);
    EXPECT_EQ(copy->GetMaximum(), 50);
    EXPECT_EQ(copy->GetStartValue(), 10);
    EXPECT_EQ(copy->GetLabel(), "L");
    EXPECT_EQ(copy->m_nBevelAngle, 90);
    EXPECT_EQ(copy->m_clrCheck, 0x112233u);
    EXPECT_TRUE(copy->IsConverted());
    // The copy refers to the same library movie as its source; binding is not repeated for it.
    EXPECT_EQ(copy->GetMovieHolder(), slider.GetMovieHolder());
    EXPECT_EQ(copy->GetComponentLinkage(), kSliderLinkage);

    CShapeListBox list("lst1");
    list.SetItalic(1);
    list.SetMultipleSelection(1);
    list.SetAutoHide(0);
    list.SetTextBackground(0x445566);
    list.GetParameters().AddParameter(test::ListItem("One", "1"));
    CShapeListBox target("lst2");
    list.CopyTo(&target);
    EXPECT_EQ(target.GetName(), "lst2");
    EXPECT_EQ(target.GetItalic(), 1);
    EXPECT_EQ(target.GetMultipleSelection(), 1);
    EXPECT_EQ(target.GetAutoHide(), 0);
    EXPECT_EQ(target.GetTextBackground(), 0x445566u);
    ASSERT_EQ(target.GetParameterCount(), 1);
    // The parameter has an equal value at another address, so changing an item of one list leaves
    // the other list alone.
    EXPECT_NE(target.GetParameter(0), list.GetParameter(0));
    EXPECT_EQ(target.GetParameter(0)->GetValue(), "1");

    // The source is a temporary that is gone after this line, so the clone must not depend on
    // anything the source owned.
    auto combo = CShapeComboBox("cmb1").Clone();
    EXPECT_TRUE(IsComboBox(*combo));
    EXPECT_EQ(dynamic_cast<CShapeComponent*>(combo.get())->GetFontName(), "Arial");
}

TEST(Component, KindQueriesAnswerForTheirOwnClassOnly) {
    CShapeComboBox combo;
    CShapeListBox list;
    EXPECT_TRUE(IsComboBox(combo));
    EXPECT_FALSE(IsListBox(combo));
    EXPECT_TRUE(IsListBox(list));
    EXPECT_TRUE(combo.IsComponent());
    EXPECT_FALSE(CShapeSprite().IsComponent());
    CComboBoxByFrame comboState(&combo);
    // A combo box state is a list box state by inheritance, so a cast to CListBoxByFrame accepts
    // it. Code that must tell the two apart has to compare Kind(), as the next line does.
    EXPECT_NE(dynamic_cast<CListBoxByFrame*>(&comboState), nullptr);
    EXPECT_NE(comboState.Kind(), &kListBoxKind);
    // The combo box gets its own image, 18. A lookup that accepted the inherited list box class
    // first would give 17.
    EXPECT_EQ(ComponentTreeImage(comboState), 18);
    EXPECT_EQ(ComponentTreeImage(CListBoxByFrame(&list)), 17);
    EXPECT_EQ(comboState.GetHandleColour().green, 215);
    // Linkage names and fonts set by the constructors.
    EXPECT_EQ(CShapePushButton().GetComponentLinkage(), kButtonLinkage);
    EXPECT_EQ(CShapeCheckBox().GetComponentLinkage(), "");
    EXPECT_EQ(CShapeScrollBar().GetFontName(), "");
    EXPECT_EQ(CShapeSlider().GetScriptFontName(), "");
}

// The setters accept the calls and leave no trace: scale stays 1, the sine term 0 and the matrix
// the identity. A component's size is changed through its width and height instead.
TEST(Component, StateIsNeverScaledOrTurned) {
    CShapePushButton button("b");
    CPushButtonByFrame s(&button);
    s.SetScaleX(2.0f);
    s.SetSinTerm(0.5f);
    s.SetInstanceTransform(AffineF{3, 0, 0, 3, 0, 0});
    EXPECT_EQ(s.GetScaleX(), 1.0f);
    EXPECT_EQ(s.GetSinTerm(), 0.0f);
    EXPECT_EQ(s.InstanceTransform().a, 1.0f);
}

TEST(Component, BoundsUseTheSizeAndTheSlidersFixedThickness) {
    CShapeSlider slider("s");
    CSliderByFrame s(&slider);
    s.SetPosition({10, 20});
    s.SetWidth(200.7f);
    s.SetHeight(50);
    BoundsMapping view;
    view.origin = {5, 5};
    // Left is 10 + 5 = 15 and top 20 + 5 = 25. The width 200.7 gives whole pixels, 15 + 200 = 215,
    // and the height of 50 is ignored for the fixed 19: 25 + 19 = 44.
    EXPECT_EQ(s.Bounds(view), (RectI{15, 25, 215, 44}));
    slider.SetHorizontal(0);
    // Turned upright, the slider swaps the roles: the width becomes 19, 15 + 19 = 34, and the
    // height counts again, 25 + 50 = 75.
    EXPECT_EQ(s.Bounds(view), (RectI{15, 25, 34, 75}));
    view.zoom = 2.0f;
    // Zoom applies to position and size, the fixed 19 included, but not to the origin: 10 * 2 + 5
    // = 25 and 25 + 19 * 2 = 63.
    EXPECT_EQ(s.Bounds(view), (RectI{25, 45, 63, 145}));

    CShapeScrollBar bar("b");
    CScrollBarByFrame empty(&bar);
    empty.SetPosition({3, 4});
    // Without a size, Bounds still spans one pixel each way, while DrawnBox below reports the true
    // zero extent. The two cannot replace each other.
    EXPECT_EQ(empty.Bounds(), (RectI{3, 4, 4, 5}));  // never empty
    EXPECT_EQ(empty.DrawnBox({}), (RectI{3, 4, 3, 4}));
}

TEST(Component, ScalingSizesEveryKeyFrameByTheKindsRules) {
    ComponentDoc doc;
    doc.AddFrame();
    doc.AddFrame();
    auto* button = doc.AddComponent<CShapePushButton>("btn");
    auto* b0 = doc.Place<CPushButtonByFrame>(0, button, 10, 10, 100, 20);
    auto* b1 = doc.Place<CPushButtonByFrame>(1, button, 50, 50, 100, 20);
    b0->ScaleComponentAbout(doc.M(), 2.0f, 0, 0);
    // The second state started at (50, 50) and still ends at (20, 20), not (100, 100). The other
    // key frame takes over the scaled state's place and size instead of being scaled from its own.
    for (auto* s : {b0, b1}) {
        EXPECT_EQ(s->Position(), (PointF{20, 20}));
        EXPECT_EQ(s->GetWidth(), 200.0f);
        EXPECT_EQ(s->GetHeight(), 40.0f);
    }

    auto* check = doc.AddComponent<CShapeCheckBox>("chk");
    auto* c0 = doc.Place<CCheckBoxByFrame>(0, check, 10, 10, 80, 20);
    c0->ScaleComponentAbout(doc.M(), 2.0f, 0, 0);
    // The position is scaled even though the size is not.
    EXPECT_EQ(c0->Position(), (PointF{20, 20}));
    EXPECT_EQ(c0->GetWidth(), 80.0f) << "a check box keeps its size";

    auto* slider = doc.AddComponent<CShapeSlider>("sld");
    auto* s0 = doc.Place<CSliderByFrame>(0, slider, 0, 10, 100, 19);
    s0->ScaleComponentVertically(doc.M(), 2.0f, 0);
    EXPECT_EQ(s0->Position().y, 20.0f);
    EXPECT_EQ(s0->GetHeight(), 19.0f) << "a horizontal slider changes only its length";
    // Along its track the slider does scale, 100 * 0.5 = 50, since the vertical scaling before
    // left the width alone.
    s0->ScaleComponentAbout(doc.M(), 0.5f, 0, 0);
    EXPECT_EQ(s0->GetWidth(), 50.0f);

    // The tracker's stretch acts on a selected, editable state only.
    CPushButtonByFrame reference(button);
    // The reference holds the size the stretch is worked from, apart from the state's current 200
    // by 40.
    reference.SetPosition({0, 0});
    reference.SetWidth(100);
    reference.SetHeight(20);
    b0->StretchComponent(doc.M(), reference, false, 0, 100, 0, 20, 0, 0.5f, 0, 1.0f);
    EXPECT_EQ(b0->GetWidth(), 200.0f) << "not selected: unchanged";
    b0->Select();
    b0->StretchComponent(doc.M(), reference, true, 0, 100, 0, 20, 0, 0.5f, 0, 1.0f);
    EXPECT_EQ(b0->GetWidth(), 200.0f) << "points edited: unchanged";
    b0->StretchComponent(doc.M(), reference, false, 0, 100, 0, 20, 0, 0.5f, 0, 1.0f);
    // The result follows the reference: 100 * (1 + 0.5) = 150 and 20 * (1 + 1) = 40. Starting from
    // the current width would give 300. It is read from b1, which was not selected itself, to show
    // that the other key frame follows.
    EXPECT_EQ(b1->GetWidth(), 150.0f);
    EXPECT_EQ(b1->GetHeight(), 40.0f);
}

TEST(Component, PropertyChangesReachTheComponentFromASelectedState) {
    CShapeListBox list("lst");
    CListBoxByFrame s(&list);
    auto set = [](CShapeComponent& c) { c.SetLabel("changed"); };
    // On an unselected state the function is not run at all, and the false result tells the caller
    // so.
    EXPECT_FALSE(s.ForwardToComponent(set));
    EXPECT_EQ(list.GetLabel(), "");
    s.Select();
    EXPECT_TRUE(s.ForwardToComponent(set));
    EXPECT_EQ(list.GetLabel(), "changed");
}

TEST(Component, DuplicateForBindsTheCopyToAnotherComponent) {
    // The states keep plain pointers to their components, so both components are declared first
    // and outlive them.
    CShapePushButton a("a"), b("b");
    CPushButtonByFrame s(&a);
    s.SetWidth(30);
    s.SetHeight(12);
    auto copy = s.DuplicateFor(&b);
    auto* c = dynamic_cast<CPushButtonByFrame*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetShapeParent(), &b);
    EXPECT_EQ(c->GetWidth(), 30.0f);
    EXPECT_EQ(c->GetHeight(), 12.0f);
}

// Records the labels the drawing asks for.
class LabelLog : public draw::NameLabelPainter {
public:
    // Records the request and paints nothing, so the pixel checks on the canvas see the box alone.
    void DrawNameLabel(RasterCanvas&, const std::string& name, int left, int right, int top) override {
        labels.push_back({name, left, right, top});
    }
    struct Label {
        std::string name;
        int left, right, top;
    };
    std::vector<Label> labels;
};

TEST(Component, PlaceholderIsACrossedBoxWithItsName) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* button = doc.AddComponent<CShapePushButton>("btn");
    // The odd size puts the centre on a whole pixel: columns 10 to 30 and rows 10 to 20 meet at
    // (20, 15).
    auto* s = doc.Place<CPushButtonByFrame>(0, button, 10, 10, 21, 11);
    RasterCanvas canvas;
    canvas.Create(60, 40);
    canvas.Fill(0xFFFFFF);
    LabelLog names;
    draw::StateDrawArgs args;
    args.canvas = &canvas;
    args.nameLabels = &names;
    draw::DrawState(doc.Kinds(), *s, args);
    EXPECT_EQ(canvas.GetPixel(10, 10), 0u);         // corner
    EXPECT_EQ(canvas.GetPixel(20, 10), 0u);         // top edge
    EXPECT_EQ(canvas.GetPixel(20, 15), 0u);         // where the diagonals cross
    // On row 12 the diagonals pass near columns 14 and 26, which leaves column 20 white.
    EXPECT_EQ(canvas.GetPixel(20, 12), 0xFFFFFFu);  // inside, between the diagonals
    EXPECT_EQ(canvas.GetPixel(40, 30), 0xFFFFFFu);
    // The component's name goes with its box.
    ASSERT_EQ(names.labels.size(), 1u);
    EXPECT_EQ(names.labels[0].name, "btn");
    EXPECT_EQ(names.labels[0].left, 10);
    // The right edge is exclusive, 10 + 21 = 31.
    EXPECT_EQ(names.labels[0].right, 31);
    EXPECT_EQ(names.labels[0].top, 10);
}

}  // namespace
}  // namespace glim
