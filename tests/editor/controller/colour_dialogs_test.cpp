// The colour and fill dialog family without its windows: the conversions and field rules of the
// Solid Color page and the sliders, what a dialog starts from and which page and buttons it shows,
// and the main window's colour windows (Fill Selected Shapes, Line Color, Background Color) run
// through the controller: opening one at a time, preview and Cancel, OK applying as one undoable
// change, the grab tool given back on closing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include "base/host/host.h"
#include "document/movie_insert.h"
#include "editor/colour/bitmap_page_editing.h"
#include "editor/colour/colour_commands.h"
#include "editor/colour/colour_dialog.h"
#include "editor/colour/colour_members.h"
#include "editor/colour/colour_samples_panel.h"
#include "editor/colour/fill_swatch.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/movie_commands.h"
#include "editor/controller/controller_doc.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/expandable_state.h"
#include "editor/table/command_ids.h"
#include "editor/tools/shape_view_commands.h"
#include "formats/fun/fun_doc_context.h"
#include "formats/image/bitmap32.h"
#include "formats/image/image_file.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/static_text.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/movie/stage_placement.h"
#include "model/shape/colour_samples.h"
#include "model/shape/gradient.h"
#include "render/canvas/canvas_image.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/fake_window_dialogs.h"
#include "support/quartered_picture.h"
#include "support/selected_text.h"

namespace glim::test {
namespace {

namespace ecol = editor::colour;
using editor::GradientMarker;

// Counts what a colour dialog tells its window (the dialog calls nothing of it as it goes).
struct CountingColourWindow final : ecol::ColourDialogView {
    // The constructor stores this object's address in dialog.window, so the counter is made after
    // its dialog and must stay at one address while that dialog may still report. A test that
    // attaches it late counts from there on: whatever the dialog did before is not included.
    explicit CountingColourWindow(ecol::ColourDialog& dialog) { dialog.window = this; }
    void FillChanged() override { ++fillShown; }
    void CloseSlidersWindow() override { ++slidersClosed; }
    void RepaintSamples() override { ++samplesRepainted; }
    void ImageChanged() override { ++imageShown; }
    // The tests compare these with exact numbers, so a notification sent twice fails as surely as
    // one that is missing. A test that needs a fresh start sets its counter back to 0 by hand.
    int fillShown = 0, slidersClosed = 0, samplesRepainted = 0, imageShown = 0;
};

// Both conversions round to the nearest whole number. 128 * 100 / 255 is 50.2 and gives 50, 2
// gives 0.78 and so 1, while 1 gives 0.39 and so 0. The other way 50 % is 127.5 and becomes 128,
// and 1 % is 2.55 and becomes 3. A percentage survives the trip to 0..255 and back, but a
// transparency need not: 1 becomes 0 % and returns as 0.
TEST(ColourDialogRules, TransparencyPercentAndFieldTexts) {
    const struct { int transparency, percent; } toPercent[] = {{255, 100}, {128, 50}, {1, 0}, {0, 0}, {2, 1}};
    for (const auto& c : toPercent) EXPECT_EQ(ecol::PercentOf(c.transparency), c.percent) << c.transparency;
    const struct { int percent, transparency; } toTransparency[] = {{50, 128}, {100, 255}, {0, 0}, {1, 3}};
    for (const auto& c : toTransparency) EXPECT_EQ(ecol::TransparencyOf(c.percent), c.transparency) << c.percent;

    // An empty result means that the field keeps its text; a string is what must replace it.
    // Numbers outside 0..maximum go to the nearer end, so "300" becomes "255" and "-5" becomes
    // "0". The limits themselves count as inside, and "abc" is left for the user to finish or
    // correct.
    const struct {
        const char* text;
        int maximum;
        std::optional<std::string> replaced;
    } fields[] = {{"300", 255, "255"},      {"-5", 100, "0"},           {"255", 255, std::nullopt},
                  {"0", 100, std::nullopt}, {"abc", 255, std::nullopt}, {"101", 100, "100"}};
    for (const auto& c : fields) EXPECT_EQ(ecol::ClampedFieldText(c.text, c.maximum), c.replaced) << c.text;

    // A ColorRef keeps red in its lowest byte, but the text puts red first, so the bytes change
    // order: red 255, green 128, blue 0 reads "#FF8000". Small values are padded to two digits per
    // channel, as blue 10 shows with "0A".
    EXPECT_EQ(ecol::HexColourText(MakeRgb(0, 0, 10)), "#00000A");
    EXPECT_EQ(ecol::HexColourText(MakeRgb(255, 128, 0)), "#FF8000");
}

// The length is what decides whether the text is judged at all. The three rows that bring a
// message are seven characters long, while six or eight characters give neither a colour nor a
// message, so a user halfway through typing is not interrupted. The row with the minus sign
// catches a number parser that would take "-12345" as a signed value.
TEST(ColourDialogRules, TypedHexColours) {
    const struct {
        const char* text;
        std::optional<ColorRef> colour;
        const char* message;
    } cases[] = {
        {"#ff8000", MakeRgb(255, 128, 0), nullptr},
        {"#FF8000", MakeRgb(255, 128, 0), nullptr},
        {"#12345", std::nullopt, nullptr},    // too short: ignored
        {"#1234567", std::nullopt, nullptr},  // too long: ignored
        {"1234567", std::nullopt, ecol::kStartWithHash},
        {"#12345G", std::nullopt, ecol::kInvalidHexCharacter},
        {"#-12345", std::nullopt, ecol::kInvalidHexCharacter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ecol::HexColour read = ecol::ReadHexColour(c.text);
        EXPECT_EQ(read.colour, c.colour);
        EXPECT_STREQ(read.message, c.message);
    }
}

// Hue runs in degrees, saturation and lightness in 0..255, all cut to whole numbers. For (255, 0,
// 128) the hue is 360 - 60 * 128 / 255 = 329.88, kept as 329. Going back, 329 / 60 leaves a
// fraction of 0.483 in the last sixth of the circle, and 255 * (1 - 0.483) = 131.75 gives blue 131
// instead of 128.
TEST(ColourDialogRules, SlidersConvertBetweenRgbAndHsv) {
    const struct {
        int r, g, b, hue, saturation, lightness;
        ColorRef back;  // through ecol::HsvToRgb, truncated
    } cases[] = {
        {255, 128, 0, 30, 255, 255, MakeRgb(255, 127, 0)},
        {0, 0, 255, 240, 255, 255, MakeRgb(0, 0, 255)},
        {255, 0, 128, 329, 255, 255, MakeRgb(255, 0, 131)},  // the hue's truncation shows
        {0, 200, 100, 150, 255, 200, MakeRgb(0, 200, 100)},
        {90, 90, 90, 0, 0, 90, MakeRgb(90, 90, 90)},
        {0, 0, 0, 0, 0, 0, MakeRgb(0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        const ecol::Hsv hsv = ecol::RgbToHsv(c.r, c.g, c.b);
        EXPECT_EQ(hsv.hue, c.hue);
        EXPECT_EQ(hsv.saturation, c.saturation);
        EXPECT_EQ(hsv.lightness, c.lightness);
        EXPECT_EQ(ecol::HsvToRgb(hsv.hue, hsv.saturation, hsv.lightness), c.back);
    }
    // A grey has no hue: moving the hue changes nothing; hue 360 is hue 0.
    EXPECT_EQ(ecol::HsvToRgb(200, 0, 90), MakeRgb(90, 90, 90));
    // The two ends of the hue circle are the same red. Without the wrap, 360 / 60 would name a
    // seventh sector that the conversion has no colours for.
    EXPECT_EQ(ecol::HsvToRgb(360, 255, 255), ecol::HsvToRgb(0, 255, 255));
}

// The bands carry transparencies in 0..255, as the shapes store them, while the dialog's markers
// use percent: 128, 0 and 255 turn into 50, 0 and 100. The six transform numbers all differ, so
// two entries that were swapped on the way through the dialog would be noticed.
paint::GradientValues RadialGradient() {
    paint::GradientValues g;
    g.linear = false;
    g.bands = {{MakeRgb(255, 0, 0), 0.0f, 128}, {MakeRgb(0, 0, 255), 0.5f, 0}, {MakeRgb(0, 255, 0), 1.0f, 255}};
    const float m[6] = {2, 3, 0.5f, 0.25f, 0.1f, 0.2f};
    std::copy(std::begin(m), std::end(m), g.transform);
    return g;
}

TEST(ColourDialogRules, StartsOnTheKindItWasGiven) {
    const std::string path = "photo.png";
    const paint::GradientValues gradient = RadialGradient();
    // With no gradient taken, the dialog still holds two pointers, white at the start and black at
    // the end, so switching to the gradient kind has something to show.
    const std::vector<GradientMarker> defaults{{MakeRgb(255, 255, 255), 0.0, 0}, {MakeRgb(0, 0, 0), 1.0, 0}};
    const struct {
        const char* name;
        const std::string* path;
        const paint::GradientValues* gradient;
        int kind, page;
        std::vector<GradientMarker> bands;
    } cases[] = {
        {"solid", nullptr, nullptr, ecol::kSolidKind, ecol::kSolidPage, defaults},
        {"gradient",
         nullptr,
         &gradient,
         ecol::kGradientKind,
         ecol::kGradientPage,
         {{MakeRgb(255, 0, 0), 0.0, 50}, {MakeRgb(0, 0, 255), 0.5, 0}, {MakeRgb(0, 255, 0), 1.0, 100}}},
        // An image wins, and the gradient's pointers are not taken.
        {"image and gradient", &path, &gradient, ecol::kBitmapKind, ecol::kBitmapPage, defaults},
    };
    // The constructor settles the kind from its arguments, with the image path tested ahead of the
    // gradient, and Initialise then brings up the matching page. In the last row both pointers are
    // given: the image decides, the bands stay at the defaults and radial stays off although the
    // gradient was radial.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ecol::ShapeFillDialog d(ecol::kShapeFillTemplate, MakeRgb(1, 2, 3), 128, c.path, c.gradient, AffineF{},
                                PointF{}, nullptr);
        EXPECT_EQ(d.Kind(), c.kind);
        EXPECT_EQ(d.TransparencyPercent(), 50);
        EXPECT_EQ(d.GetTransparency255(), 128);
        EXPECT_FALSE(d.Initialised());
        d.Initialise();
        EXPECT_EQ(d.Page(), c.page);
        EXPECT_EQ(d.Bands(), c.bands);
        EXPECT_EQ(d.radial, c.kind == ecol::kGradientKind) << "the radial flag comes with a gradient fill";
    }
    // The pointers go back to the shapes in 0..255.
    ecol::ShapeFillDialog d(ecol::kShapeFillTemplate, 0, 0, nullptr, &gradient, AffineF{}, PointF{}, nullptr);
    // The middle step is percent, so the transparencies come back exact because 128 and 255 are
    // values that rounding returns to: 128 becomes 50 % and then 128 again. The first and last
    // transform entries stand for the whole matrix having been carried over in order.
    d.Initialise();
    const paint::GradientValues back = d.Gradient();
    EXPECT_FALSE(back.linear);
    ASSERT_EQ(back.bands.size(), 3u);
    EXPECT_EQ(back.bands[0].transparency, 128);
    EXPECT_EQ(back.bands[2].transparency, 255);
    EXPECT_FLOAT_EQ(back.transform[0], 2.0f);
    EXPECT_FLOAT_EQ(back.transform[5], 0.2f);
}

TEST(ColourDialogRules, PagesAndButtonsShown) {
    ecol::ShapeFillDialog fill(ecol::kShapeFillTemplate, 0, 0, nullptr, nullptr, AffineF{}, PointF{}, nullptr);
    fill.Initialise();
    const CountingColourWindow window(fill);
    // The sliders are opened while the dialog is on the solid kind. The first row of the table is
    // the gradient kind, so it is a true change and closes them; the two changes after it find no
    // sliders open, which is why the count below stays at 1.
    fill.OpenSliders();
    const struct {
        int kind, page, basic, advanced;
        bool sampleButtons;
    } kinds[] = {
        {ecol::kGradientKind, ecol::kGradientPage, false, true, true},
        {ecol::kBitmapKind, ecol::kBitmapPage, false, true, false},
        {ecol::kSolidKind, ecol::kSolidPage, false, false, true},
    };
    // The transform buttons depend on the page and on the user's skill level together: a solid
    // colour has nothing to transform at any of the three levels tried, and the basic level hides
    // the buttons on the other pages too. The sample buttons depend on the page alone, since
    // images are not kept as samples.
    for (const auto& c : kinds) {
        SCOPED_TRACE(c.page);
        fill.ChooseKind(c.kind);
        EXPECT_EQ(fill.Page(), c.page);
        EXPECT_EQ(fill.TransformButtonsShown(app::kSkillBasic), c.basic);
        EXPECT_EQ(fill.TransformButtonsShown(app::kSkillAdvanced), c.advanced);
        EXPECT_EQ(fill.TransformButtonsShown(app::kSkillOther), c.advanced);
        EXPECT_EQ(fill.SampleButtonsShown(), c.sampleButtons);
    }
    EXPECT_EQ(window.slidersClosed, 1) << "a change of kind closes the sliders window once";
    EXPECT_TRUE(fill.KindButtonsShown());
    EXPECT_TRUE(fill.PreviewShown());
    // The same page and skill level showed the buttons in the first row of the table, so
    // gradientOnly is what hides them here.
    fill.gradientOnly = true;
    fill.ChooseKind(ecol::kGradientKind);
    EXPECT_FALSE(fill.TransformButtonsShown(app::kSkillAdvanced));

    ecol::ColourOptionDialog option(MakeRgb(9, 8, 7));
    EXPECT_TRUE(option.IsModal());
    EXPECT_FALSE(option.PreviewShown());
    EXPECT_FALSE(option.TransparencyShown());
    EXPECT_FALSE(option.KindButtonsShown());
    EXPECT_EQ(option.slidersTemplate, ecol::kSlidersWithoutTransparency);
    // OK without a change gives back the colour it was given.
    option.Initialise();
    // Initialise has to come first, as it sets up the page that Ok then reads. The three channels
    // differ, so a swap of red and blue between the dialog and its fields would show.
    option.Ok();
    EXPECT_EQ(option.GetColor(), MakeRgb(9, 8, 7));
}

TEST(ColourDialogRules, TransformsActOnTheKindsMatrix) {
    ecol::ShapeFillDialog d(ecol::kShapeFillTemplate, 0, 0, nullptr, nullptr, AffineF{}, PointF{}, nullptr);
    d.Initialise();
    // A solid colour has no matrix.
    d.RotateFill("90");
    // Nothing is compared right after these two calls; the proof comes later. The gradient matrix
    // below shows exactly one quarter turn with entries of size 1, which it could not if the 90
    // degrees or the factors 200 and 50 given here had reached it.
    d.ScaleFill(200, 50);
    EXPECT_STREQ(d.TranslateUnit(), "pixels");
    d.ChooseKind(ecol::kGradientKind);
    EXPECT_STREQ(d.TranslateUnit(), "-.5 to .5 typical range");
    d.RotateFill("90");
    // A quarter turn has cosines near 0 and sines of size 1. They are found at 0, 1 and at 2, 3,
    // so the array holds the two diagonal entries first, then the two others, then the offsets.
    // The tolerance of 1e-9 also rules out an angle converted in single precision, whose cosine
    // would be about -4.4e-8.
    const float* m = d.GradientMatrix();
    EXPECT_NEAR(m[0], 4.5e-11, 1e-9);
    EXPECT_NEAR(m[1], 4.5e-11, 1e-9);
    EXPECT_FLOAT_EQ(m[2], 1.0f);
    EXPECT_FLOAT_EQ(m[3], -1.0f);
    EXPECT_FLOAT_EQ(m[4], 0.5f);
    // Translating adds to the offsets already there: 0.5 + 0.25 gives 0.75, and the second offset
    // ends at 0, having been 0.5 after the turn.
    d.TranslateFill(0.25f, -0.5f);
    EXPECT_FLOAT_EQ(d.GradientMatrix()[4], 0.75f);
    EXPECT_FLOAT_EQ(d.GradientMatrix()[5], 0.0f);
    EXPECT_FLOAT_EQ(d.BitmapMatrix().a, 1.0f) << "the image's matrix stays";
}

// Moved is ignored until Initialise has run, so the movements of a window still being placed do
// not overwrite the stored position; the settings keep their starting 60 and 15. Afterwards x is
// stored as given and y is stored 24 lower, 200 becoming 176.
TEST(ColourDialogRules, WindowPositionIsRememberedOnceSetUp) {
    app::ProgramSettings settings;
    ecol::ColourOptionDialog d(0);
    d.Moved(100, 200, settings);
    EXPECT_EQ(settings.m_nXFillDlg, 60);
    EXPECT_EQ(settings.m_nYFillDlg, 15);
    d.Initialise();
    d.Moved(100, 200, settings);
    EXPECT_EQ(settings.m_nXFillDlg, 100);
    EXPECT_EQ(settings.m_nYFillDlg, 176);
}

class ColourWindowsTest : public ControllerDocTest {
protected:
    void SetUp() override {
        // The base class makes the document and the controller, so it runs before anything is
        // added to the movie. The parent's raw pointer is taken before ownership moves to the
        // movie, since the square made next refers to that parent.
        ControllerDocTest::SetUp();
        auto parent = std::make_unique<NSidedShape>("square", 1);
        parent->AssignNextLevel(Movie());
        CShapeParent* p = parent.get();
        Movie().AddShapeParent(std::move(parent));
        square = AddSelectedSquare(*doc, 0, p, 10, 10, 20);
        square->SetBodyColor(MakeRgb(1, 2, 3));
        // The square was selected directly on the shape, so the controller's own view of the
        // selection has to be refreshed before commands that depend on it are tried. The tests do
        // the same after their own Select and Deselect calls.
        controller.Selection().UpdateSelectionFlags();
        window.show = [this](std::unique_ptr<ecol::ColourDialog> d) {
            d->Initialise();
            open = std::move(d);
        };
        // The count goes up even when no dialog is held, so it tells how often closing was asked
        // for. Dismiss comes before the reset because it needs a living dialog. After this runs, a
        // pointer or reference to the old dialog may no longer be used.
        window.close = [this] {
            ++closed;
            if (open) open->Dismiss();
            open.reset();
        };
    }
    ecol::ColourWindowCommands& Group() { return controller.Commands().ColourWindows(); }
    // The square as the current state holds it (an applied change pushes a new state).
    ShapeByFrame& Square() { return *doc->GetKeyFrame(0)->GetShape(0); }
    // The name given to the newest undo state, or an empty string while the key frame has no
    // state. Tests compare it with the undo texts to see that a change was pushed under the right
    // name.
    std::string TopState() {
        const CKeyFrame* kf = doc->GetKeyFrame(0);
        return kf->GetCurrentState() ? kf->GetCurrentState()->m_strAction : "";
    }

    // The shape made in SetUp, owned by its key frame. It suits changes made before a fill is
    // applied; after an applied change or an undo, Square() finds the shape that counts.
    NSidedByFrame* square = nullptr;
    FakeColourDialogWindow window{controller};
    std::unique_ptr<ecol::ColourDialog> open;
    int closed = 0;
};

TEST_F(ColourWindowsTest, FillSelectedShapesOpensOnTheShapesFillAndToggles) {
    // Without a selection the command says so.
    square->Deselect();
    // With nothing selected the command runs, shows its message and reports failure; it is not
    // merely disabled. The window must not open, as it would have no shape to take its starting
    // colour from.
    controller.Selection().UpdateSelectionFlags();
    EXPECT_FALSE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text, "First select a shape.");
    EXPECT_FALSE(open);

    square->Select();
    controller.Selection().UpdateSelectionFlags();
    // Set on the shape in 0..255 and shown by the dialog as 50 %. The dialog has to be opened
    // after this line, because it reads the fill when it is made.
    square->SetBodyTransparency(128);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->TemplateId(), ecol::kShapeFillTemplate);
    EXPECT_EQ(open->GetColor(), MakeRgb(1, 2, 3));
    EXPECT_EQ(open->TransparencyPercent(), 50);
    EXPECT_EQ(open->Kind(), ecol::kSolidKind);
    EXPECT_TRUE(controller.m_bColorWndOpen);
    EXPECT_EQ(controller.Input().CurrentTool(), editor::cmd::ID_FILL_SELECTED_SHAPES);
    // One colour window at a time: Line Color and Background Color wait; Fill closes it.
    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_LINE_COLOUR));
    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_BACKGROUND_COLOUR_WINDOW));
    // The second call of the same command takes the close path: the count becomes 1, the dialog is
    // destroyed and the open flag is cleared. The flag matters beyond this window, since the other
    // colour commands are disabled while it is set.
    EXPECT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(open);
    EXPECT_FALSE(controller.m_bColorWndOpen);

    // A gradient fill opens on its gradient.
    auto gradient = std::make_unique<CGradient>();
    // The band's transparency 255 reaches the dialog as 100 %, and m_bLinear 0 arrives as radial
    // true. The square was solid the first time the window opened, so this also shows that the
    // kind is worked out anew on opening.
    gradient->AddBand(std::make_unique<CGradientBand>(MakeRgb(9, 9, 9), 0.0f, 0));
    gradient->AddBand(std::make_unique<CGradientBand>(MakeRgb(7, 7, 7), 1.0f, 255));
    gradient->m_bLinear = 0;
    square->SetGradient(std::move(gradient));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->Kind(), ecol::kGradientKind);
    EXPECT_TRUE(open->radial);
    EXPECT_EQ(open->Bands(), (std::vector<GradientMarker>{{MakeRgb(9, 9, 9), 0.0, 0}, {MakeRgb(7, 7, 7), 1.0, 100}}));

    // Only the playing flag differs from the state in which the command was accepted, so it alone
    // accounts for the refusal. It is put back to 0 so that the fixture is taken down with nothing
    // playing.
    controller.Preview().m_bPlaying = 1;
    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_FILL_SELECTED_SHAPES));
    controller.Preview().m_bPlaying = 0;
}

TEST_F(ColourWindowsTest, ShapeFillPreviewCancelAndApplyAsOneUndoableChange) {
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    ASSERT_TRUE(open);
    doc->SetModifiedFlag(false);
    // Taken before the preview. The preview writes into the live shape without adding an undo
    // state, and Cancel must leave both this count and the modified mark as they were.
    const int states = doc->GetKeyFrame(0)->GetStateCount();

    // Preview shows the colour; Cancel takes it back and changes nothing else.
    open->SetColor(MakeRgb(200, 100, 50));
    open->PreviewCommand();
    EXPECT_EQ(Square().GetBodyColor(), MakeRgb(200, 100, 50));
    open->Cancel();
    EXPECT_EQ(Square().GetBodyColor(), MakeRgb(1, 2, 3));
    EXPECT_FALSE(open) << "Cancel posts the close command";
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), states);
    EXPECT_NE(controller.Input().CurrentTool(), editor::cmd::ID_FILL_SELECTED_SHAPES) << "a select tool again";

    // OK: the colour and its transparency, as one undo step, the window's fill colour too.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    open->SetColor(MakeRgb(200, 100, 50));
    // 50 % is written to the shape as 128. The preview that follows has already coloured the shape
    // by the time Ok runs, so the undo below proves that the saved step holds the colour from
    // before the preview, (1, 2, 3), and not the previewed one.
    open->SetTransparencyPercent(50);
    open->PreviewCommand();
    open->Ok();
    EXPECT_FALSE(open);
    EXPECT_FALSE(controller.m_bColorWndOpen);
    EXPECT_EQ(Square().GetBodyColor(), MakeRgb(200, 100, 50));
    EXPECT_EQ(Square().GetBodyTrans(), 128u);
    EXPECT_EQ(controller.Paint().fillColour, MakeRgb(200, 100, 50));
    EXPECT_EQ(TopState(), ecol::kColourFillUndo);
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EDIT_UNDO));
    EXPECT_EQ(Square().GetBodyColor(), MakeRgb(1, 2, 3));

    // The gradient kind gives the shape the dialog's pointers.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    // The shape is solid again after the undo, so the dialog has its two default pointers; that is
    // why the first band is white. Setting radial by hand shows that the flag travels with the
    // pointers.
    open->ChooseKind(ecol::kGradientKind);
    open->radial = true;
    open->Ok();
    ASSERT_NE(Square().GetGradient(), nullptr);
    EXPECT_FALSE(Square().GetGradient()->IsLinear());
    ASSERT_EQ(Square().GetGradient()->GetBandCount(), 2);
    EXPECT_EQ(Square().GetGradient()->GetBand(0)->m_Color, MakeRgb(255, 255, 255));
    EXPECT_EQ(TopState(), ecol::kGradientFillUndo);

    // Another command closing the window takes a preview back.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    open->SetColor(MakeRgb(9, 9, 9));
    // The shape now has a gradient, so the window opens on the gradient kind and the solid kind
    // must be chosen for the preview to show a plain colour. Ending the edit mode closes the
    // window without Ok or Cancel, and this path too has to remove the preview and return the
    // gradient.
    open->ChooseKind(ecol::kSolidKind);
    open->PreviewCommand();
    EXPECT_EQ(Square().GetBodyColor(), MakeRgb(9, 9, 9));
    controller.EndPendingEditMode();
    EXPECT_FALSE(open);
    EXPECT_NE(Square().GetBodyColor(), MakeRgb(9, 9, 9));
    EXPECT_NE(Square().GetGradient(), nullptr);

    // The image kind without an image applies nothing and still closes.
    const int before = doc->GetKeyFrame(0)->GetStateCount();
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    // No file was set, so there is nothing to apply. The number of states must stay the same,
    // since an empty undo step would make the user press Undo once for no visible effect.
    open->ChooseKind(ecol::kBitmapKind);
    open->Ok();
    EXPECT_FALSE(open);
    EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), before);
}

TEST_F(ColourWindowsTest, LineColourAppliesTheBorderColour) {
    // The border is given a known colour and transparency first, so that Cancel has exact values
    // to return to. Transparency 0 and the previewed 100 %, stored as 255, are the two ends of the
    // range, which makes a border that was only partly restored easy to see.
    Square().SetBorderColor(MakeRgb(4, 5, 6));
    Square().SetBorderTrans(0);
    ASSERT_TRUE(controller.IsCommandEnabled(editor::cmd::ID_LINE_COLOUR));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_LINE_COLOUR));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->TemplateId(), ecol::kLineColourTemplate);
    EXPECT_EQ(open->GetColor(), MakeRgb(4, 5, 6));

    open->SetColor(MakeRgb(40, 50, 60));
    open->SetTransparencyPercent(100);
    open->PreviewCommand();
    EXPECT_EQ(Square().GetBorderColor(), MakeRgb(40, 50, 60));
    EXPECT_EQ(Square().GetBorderTrans(), 255u);
    open->Cancel();
    EXPECT_EQ(Square().GetBorderColor(), MakeRgb(4, 5, 6));
    EXPECT_EQ(Square().GetBorderTrans(), 0u) << "Cancel gives the border back";

    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_LINE_COLOUR));
    // This time no preview runs, so Ok itself has to write the colour. The window's border colour
    // for later shapes follows as well, while Undo is checked on the shape alone.
    open->SetColor(MakeRgb(40, 50, 60));
    open->Ok();
    EXPECT_EQ(Square().GetBorderColor(), MakeRgb(40, 50, 60));
    EXPECT_EQ(controller.Paint().borderColour, MakeRgb(40, 50, 60));
    EXPECT_EQ(TopState(), ecol::kLineColourUndo);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EDIT_UNDO));
    EXPECT_EQ(Square().GetBorderColor(), MakeRgb(4, 5, 6));
}

TEST_F(ColourWindowsTest, BackgroundColourPreviewsAndKeepsTheColourChosen) {
    // The background lives in the document's settings, not in a shape, so there is no key frame
    // state behind it. Preview writes straight into the setting, and Cancel has to write the
    // earlier colour back and leave the document unmarked.
    doc->m_Settings.m_clrBackground = MakeRgb(255, 255, 255);
    doc->SetModifiedFlag(false);
    ASSERT_TRUE(controller.IsCommandEnabled(editor::cmd::ID_BACKGROUND_COLOUR_WINDOW));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_BACKGROUND_COLOUR_WINDOW));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->TemplateId(), ecol::kBackgroundTemplate);
    EXPECT_FALSE(open->TransparencyShown());
    EXPECT_EQ(open->slidersTemplate, ecol::kSlidersWithoutTransparency);
    EXPECT_EQ(open->GetColor(), MakeRgb(255, 255, 255));
    EXPECT_EQ(controller.Input().CurrentTool(), editor::cmd::ID_BACKGROUND_COLOUR_WINDOW);

    open->SetColor(MakeRgb(10, 20, 30));
    open->PreviewCommand();
    EXPECT_EQ(doc->m_Settings.m_clrBackground, MakeRgb(10, 20, 30));
    open->Cancel();
    EXPECT_EQ(doc->m_Settings.m_clrBackground, MakeRgb(255, 255, 255));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_NE(controller.Input().CurrentTool(), editor::cmd::ID_BACKGROUND_COLOUR_WINDOW);

    // OK with the colour unchanged leaves the document unmarked; a new colour marks it.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_BACKGROUND_COLOUR_WINDOW));
    open->Ok();
    EXPECT_FALSE(doc->IsModified());
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_BACKGROUND_COLOUR_WINDOW));
    open->SetColor(MakeRgb(10, 20, 30));
    // After this preview the setting already equals the dialog's colour. Ok must therefore compare
    // with the colour from when the window opened; measured against the current setting, the
    // change would look like none and the document would stay unmarked.
    open->PreviewCommand();
    open->Ok();
    EXPECT_EQ(doc->m_Settings.m_clrBackground, MakeRgb(10, 20, 30));
    EXPECT_TRUE(doc->IsModified());

    // The busy flag disables the command with no colour window open, so the refusal does not come
    // from the rule that allows one window at a time.
    controller.m_bBusy = true;
    EXPECT_FALSE(controller.IsCommandEnabled(editor::cmd::ID_BACKGROUND_COLOUR_WINDOW));
    controller.m_bBusy = false;
}

TEST_F(ColourWindowsTest, GrabToolGivesTheDialogAShapesColourAndClosingRestoresTheTool) {
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_LINE_COLOUR));
    ASSERT_TRUE(open);
    // Read with the window already open and before the grab begins, so it is the tool that closing
    // has to give back.
    const int tool = controller.Input().CurrentTool();
    const CountingColourWindow shown(*open);
    open->StartGrab();
    EXPECT_EQ(controller.Input().CurrentTool(), editor::cmd::ID_PICK_COLOUR);
    ASSERT_TRUE(controller.Input().Gesture().pickActive);
    // The test plays the part of a click on the stage by calling the installed function with a
    // colour, a transparency in 0..255 and no gradient. 255 shows up as 100 %, and the window is
    // told once to show the new fill.
    controller.Input().Gesture().pick({MakeRgb(70, 80, 90), 255, std::nullopt});
    EXPECT_EQ(open->GetColor(), MakeRgb(70, 80, 90));
    EXPECT_EQ(open->TransparencyPercent(), 100);
    EXPECT_EQ(shown.fillShown, 1);
    open->Cancel();
    EXPECT_EQ(controller.Input().CurrentTool(), tool);
    EXPECT_FALSE(controller.Input().Gesture().pickActive);
    // The function writes into the dialog, so it has to be emptied when the dialog goes. One left
    // behind could be called by a later click and reach a destroyed object.
    EXPECT_FALSE(controller.Input().Gesture().pick);
}

// ---- the members other dialogs open

TEST(ColourMembers, ModalMembersHandTheirOpenerTheResultOnOkOnly) {
    // Records what an opener receives. A transparency of -1 lies outside 0..255, so it stays
    // recognisable as "none was handed over" for the dialogs that pass a colour alone.
    struct Handed {
        int calls = 0;
        ColorRef colour = 0;
        int transparency = -1;
    };
    // This and the next helper return a function that keeps a reference to the record, so the
    // record has to outlive the dialog that holds the function. The loop below ensures it by
    // declaring handed before either dialog.
    const auto opaque = [](Handed& h) {
        return [&h](ColorRef c) {
            ++h.calls;
            h.colour = c;
        };
    };
    const auto withTransparency = [](Handed& h) {
        return [&h](ColorRef c, int t) {
            ++h.calls;
            h.colour = c;
            h.transparency = t;
        };
    };
    struct Case {
        const char* name;
        std::function<std::unique_ptr<ecol::ColourDialog>(Handed&)> make;
        int templateId;
        bool transparencyShown;
        int slidersTemplate;
        int handedTransparency;  // -1: only a colour
    };
    const Case cases[] = {
        {"canvas", [&](Handed& h) { return std::make_unique<ecol::CanvasColourDialog>(MakeRgb(1, 2, 3), opaque(h)); },
         ecol::kColourOptionTemplate, false, ecol::kSlidersWithoutTransparency, -1},
        {"bones", [&](Handed& h) { return std::make_unique<ecol::BonesColourDialog>(MakeRgb(1, 2, 3), opaque(h)); },
         ecol::kColourOptionTemplate, false, ecol::kSlidersWithoutTransparency, -1},
        {"progress",
         [&](Handed& h) {
             return std::make_unique<ecol::ProgressColourDialog>(MakeRgb(1, 2, 3), 64, withTransparency(h));
         },
         ecol::kLineColourTemplate, true, ecol::kSlidersWithTransparency, 128},
    };
    // Both dialogs of a row write to the same record. The cancelled one leaves the count at 0, so
    // the count of 1 after the second belongs to its Ok. The progress row starts from 64 and gets
    // 50 %, so the 128 handed over is the edited value and not the one it was made with.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Handed handed;
        std::unique_ptr<ecol::ColourDialog> d = c.make(handed);
        d->Initialise();
        EXPECT_TRUE(d->IsModal());
        EXPECT_EQ(d->TemplateId(), c.templateId);
        EXPECT_EQ(d->TransparencyShown(), c.transparencyShown);
        EXPECT_EQ(d->slidersTemplate, c.slidersTemplate);
        EXPECT_FALSE(d->PreviewShown());
        EXPECT_FALSE(d->GrabShown());
        EXPECT_EQ(d->Kind(), ecol::kSolidKind);
        d->SetColor(MakeRgb(200, 100, 50));
        d->SetTransparencyPercent(50);
        d->Cancel();
        EXPECT_EQ(handed.calls, 0) << "Cancel hands nothing";

        // A new dialog is made because the first one has already been ended by Cancel. It gets the
        // same colour and percentage, so the button pressed is the one difference between the two
        // runs.
        std::unique_ptr<ecol::ColourDialog> again = c.make(handed);
        again->Initialise();
        again->SetColor(MakeRgb(200, 100, 50));
        again->SetTransparencyPercent(50);
        again->Ok();
        EXPECT_EQ(handed.calls, 1);
        EXPECT_EQ(handed.colour, MakeRgb(200, 100, 50));
        EXPECT_EQ(handed.transparency, c.handedTransparency);
    }
}

TEST(ColourMembers, FillOptionEditsTheGradientAloneAndGivesItsPointersBack) {
    // The transparencies are percentages here, and this dialog does not show them. They still have
    // to come back with the pointers; 37 is included because a value that is neither an end nor
    // the middle would show if it had been reset or rounded away.
    const std::vector<GradientMarker> given{
        {MakeRgb(255, 0, 0), 0.0, 100}, {MakeRgb(0, 0, 0), 0.5, 37}, {MakeRgb(0, 0, 255), 1.0, 0}};
    ecol::FillOptionDialog d(given, ecol::FillOptionDialog::Lock::Middle);
    // This dialog sets itself up while it is being made, unlike the shape fill dialog, so no
    // Initialise call is needed before its page and bands are read.
    EXPECT_TRUE(d.Initialised());
    EXPECT_TRUE(d.IsModal());
    EXPECT_EQ(d.TemplateId(), ecol::kColourOptionTemplate);
    EXPECT_TRUE(d.gradientOnly);
    EXPECT_FALSE(d.TransparencyShown());
    EXPECT_EQ(d.slidersTemplate, ecol::kSlidersWithoutTransparency);
    EXPECT_EQ(d.Kind(), ecol::kGradientKind);
    EXPECT_EQ(d.Page(), ecol::kGradientPage);
    EXPECT_FALSE(d.TransformButtonsShown(app::kSkillAdvanced));
    EXPECT_FALSE(d.KindButtonsShown());
    EXPECT_EQ(d.Locked(), ecol::FillOptionDialog::Lock::Middle);
    // OK without a change gives every pointer back as it came, transparencies included.
    d.Ok();
    EXPECT_EQ(d.Bands(), given);
    // No pointers: the page starts from white to black.
    ecol::FillOptionDialog empty({});
    EXPECT_EQ(empty.Bands(),
              (std::vector<GradientMarker>{{MakeRgb(255, 255, 255), 0.0, 0}, {MakeRgb(0, 0, 0), 1.0, 0}}));
}

TEST_F(ColourWindowsTest, PointsColourBecomesTheColourOfUnselectedPoints) {
    editor::ShapeViewCommands& view = controller.Commands().ShapeView();
    view.SetUnselectedPointColour(MakeRgb(9, 8, 7));
    // The cancelled round must come first. It leaves (9, 8, 7) in place, which the second round
    // expects as its starting colour; with Ok first, the next dialog would open on (40, 50, 60)
    // and the check on GetColor would fail.
    for (const bool ok : {false, true}) {
        ecol::PointsColourDialog d(controller);
        d.Initialise();
        EXPECT_TRUE(d.IsModal());
        EXPECT_EQ(d.TemplateId(), ecol::kColourOptionTemplate);
        EXPECT_EQ(d.GetColor(), MakeRgb(9, 8, 7));
        d.SetColor(MakeRgb(40, 50, 60));
        ok ? d.Ok() : d.Cancel();
        EXPECT_EQ(view.UnselectedPointCustom(), ok ? MakeRgb(40, 50, 60) : MakeRgb(9, 8, 7));
    }
}

// Stands for the window that opened the palette colour. It notes how many colour windows had been
// closed at the moment it was called, which is how the test sees the order of closing and telling.
struct PaletteOpener : ecol::PaletteTarget {
    // Keeps a reference to the fixture's counter and not a copy, since the number has to be read
    // when a call arrives, long after this object was made.
    explicit PaletteOpener(const int& closed) : windowsClosed(closed) {}
    void SetPaletteEntry(int index, ColorRef colour, int transparency) override {
        entries.push_back({index, colour, transparency});
        closedWhenCalled = windowsClosed;
    }
    void OnPaletteClosed() override {
        ++closedCalls;
        closedWhenCalled = windowsClosed;
    }
    struct Entry {
        int index;
        ColorRef colour;
        int transparency;
        bool operator==(const Entry&) const = default;
    };
    const int& windowsClosed;
    std::vector<Entry> entries;
    int closedCalls = 0;
    // -1 means that no call has come yet; a real call stores 0 or more.
    int closedWhenCalled = -1;
};

TEST_F(ColourWindowsTest, PaletteColourIsTheOneColourWindowAndTellsItsOpenerOnceClosed) {
    PaletteOpener opener(closed);
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_LINE_COLOUR));
    // Taken while Line Color is open. The palette window replaces that window and sets no tool of
    // its own, so the same tool is expected after it has closed.
    const int tool = controller.Input().CurrentTool();
    // Opening it closes the open colour window first.
    ASSERT_TRUE(ecol::OpenColourWindow(
        controller, std::make_unique<ecol::PaletteColourDialog>(opener, 3, MakeRgb(1, 2, 3), 128, &controller)));
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(open);
    EXPECT_TRUE(controller.m_bColorWndOpen);
    EXPECT_EQ(open->TemplateId(), ecol::kPaletteTemplate);
    EXPECT_EQ(open->caption, "Palette Color");
    EXPECT_FALSE(open->IsModal());
    EXPECT_TRUE(open->TransparencyShown());
    EXPECT_FALSE(open->PreviewShown());
    EXPECT_EQ(open->TransparencyPercent(), 50);
    open->SetColor(MakeRgb(200, 0, 0));
    // Full transparency reaches the opener as 255, together with the index 3 that was given at
    // opening and serves only to tell the opener which entry is meant.
    open->SetTransparencyPercent(100);
    // The window is closed (and the dialog gone) before the opener hears of the entry.
    open->Ok();
    // The closings count up through the test: 1 for the Line Color window that had to make room, 2
    // for this Ok. The opener also saw 2 when it was called, so the window was already gone and
    // the opener may open another colour window from inside its own call.
    EXPECT_FALSE(open);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(opener.entries, (std::vector<PaletteOpener::Entry>{{3, MakeRgb(200, 0, 0), 255}}));
    EXPECT_EQ(opener.closedWhenCalled, 2);
    EXPECT_EQ(opener.closedCalls, 0);
    EXPECT_EQ(controller.Input().CurrentTool(), tool) << "the palette leaves the tool alone";

    ASSERT_TRUE(ecol::OpenColourWindow(
        controller, std::make_unique<ecol::PaletteColourDialog>(opener, 0, MakeRgb(1, 2, 3), 0, &controller)));
    // Cancel takes the other path: OnPaletteClosed is called once, again after the closing, which
    // is the third. The list of entries keeps the single one from the Ok before, so a cancelled
    // colour is not handed over.
    open->Cancel();
    EXPECT_FALSE(open);
    EXPECT_EQ(opener.closedCalls, 1);
    EXPECT_EQ(opener.closedWhenCalled, 3);
    EXPECT_EQ(opener.entries.size(), 1u);
}

TEST_F(ColourWindowsTest, DropShadowColourGivesItsWindowTheColourAndCloses) {
    std::vector<ColorRef> given;
    // The function holds a reference to the list, so it can serve both dialogs in turn: an empty
    // list after Cancel and a single colour after Ok show that one call was made in all.
    const auto target = [&given](ColorRef c) { given.push_back(c); };
    ASSERT_TRUE(ecol::OpenColourWindow(
        controller, std::make_unique<ecol::DropShadowColourDialog>(MakeRgb(0, 0, 0), target, &controller)));
    ASSERT_TRUE(open);
    EXPECT_EQ(open->TemplateId(), ecol::kDropShadowTemplate);
    EXPECT_FALSE(open->IsModal());
    EXPECT_FALSE(open->TransparencyShown());
    EXPECT_EQ(open->slidersTemplate, ecol::kSlidersWithTransparency) << "its sliders keep the transparency slider";
    EXPECT_FALSE(open->PreviewShown());
    open->SetColor(MakeRgb(5, 6, 7));
    open->Cancel();
    EXPECT_TRUE(given.empty());
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(ecol::OpenColourWindow(
        controller, std::make_unique<ecol::DropShadowColourDialog>(MakeRgb(0, 0, 0), target, &controller)));
    open->SetColor(MakeRgb(5, 6, 7));
    open->Ok();
    EXPECT_EQ(given, std::vector<ColorRef>{MakeRgb(5, 6, 7)});
    EXPECT_EQ(closed, 2);
    EXPECT_FALSE(controller.m_bColorWndOpen);
}

}  // namespace
}  // namespace glim::test

// ---- the samples panel of the Shape Fill dialog

namespace glim::test {
namespace {

// The least a document has to offer here: a place for the modified mark. The sample lists used by
// the tests are inherited, so the panel can be tried without a file or a movie.
class SampleDocForPanel : public FunDocContext {
public:
    bool modified = false;
    void SetModifiedFlag(bool on) override { modified = on; }
    bool IsModified() const { return modified; }
};

TEST(ColourSamples, AddSelectAndRemoveFollowTheFillKind) {
    SampleDocForPanel doc;
    ecol::ShapeFillDialog d(ecol::kShapeFillTemplate, MakeRgb(1, 2, 3), 128, nullptr, nullptr, AffineF{}, PointF{},
                            nullptr);
    d.Initialise();
    ecol::ColourSamplesPanel panel(d, &doc);
    const CountingColourWindow window(d);

    // The new sample goes to the front and becomes the selected one. Its transparency is kept in
    // 0..255, so the dialog's 50 % is stored as 128, and adding marks the document as modified.
    panel.AddSample();
    ASSERT_EQ(doc.m_SolidSamples.Count(), 1);
    EXPECT_EQ(doc.m_SolidSamples.Get(0)->m_Color, MakeRgb(1, 2, 3));
    EXPECT_EQ(doc.m_SolidSamples.Get(0)->m_nTransparency, 128);
    EXPECT_EQ(panel.Selected(), 0);
    EXPECT_EQ(window.samplesRepainted, 1);
    EXPECT_TRUE(doc.IsModified());
    // Colour and transparency are both moved away from the sample first, otherwise SelectSample
    // could do nothing and the comparison below would still hold.
    d.SetColor(MakeRgb(9, 9, 9));
    d.SetTransparencyPercent(0);
    panel.SelectSample();
    EXPECT_EQ(d.GetColor(), MakeRgb(1, 2, 3));
    EXPECT_EQ(d.TransparencyPercent(), 50) << "128 comes back as 50 %";
    EXPECT_EQ(window.fillShown, 1);

    // The gradient page shows the gradient samples; a page change drops the selection.
    d.ChooseKind(ecol::kGradientKind);
    EXPECT_EQ(panel.Selected(), -1);
    EXPECT_EQ(panel.ShownCount(), 0);
    // With no selection both calls do nothing: the count of fill changes stays at 1, and neither
    // list is touched.
    panel.SelectSample();
    panel.RemoveSample();
    EXPECT_EQ(window.fillShown, 1);
    d.radial = true;
    // 40 % is stored in the sample as 102, since 40 * 2.55 is 102 exactly, and selecting the
    // sample brings 40 back. The shape of the gradient is kept too, so a radial sample turns the
    // dialog's flag on again after it was cleared.
    d.Bands() = {{MakeRgb(255, 0, 0), 0.0, 0}, {MakeRgb(0, 0, 255), 1.0, 40}};
    panel.AddSample();
    ASSERT_EQ(doc.m_GradientSamples.Count(), 1);
    const CGradient& kept = *doc.m_GradientSamples.Get(0)->m_pGradient;
    EXPECT_FALSE(kept.IsLinear());
    ASSERT_EQ(kept.GetBandCount(), 2);
    EXPECT_EQ(kept.GetBand(1)->m_nTransparency, 102);
    d.radial = false;
    d.Bands() = {{0, 0.0, 0}, {0, 1.0, 0}};
    panel.SelectSample();
    EXPECT_TRUE(d.radial);
    EXPECT_EQ(d.Bands(), (std::vector<GradientMarker>{{MakeRgb(255, 0, 0), 0.0, 0}, {MakeRgb(0, 0, 255), 1.0, 40}}));

    // The image page has no samples: nothing to add, select or remove.
    d.ChooseKind(ecol::kBitmapKind);
    panel.AddSample();
    panel.RemoveSample();
    // One solid and one gradient sample from the steps above. The total shows that the image page
    // neither added to a list nor removed from the one shown before it.
    EXPECT_EQ(doc.m_SolidSamples.Count() + doc.m_GradientSamples.Count(), 2);

    d.ChooseKind(ecol::kSolidKind);
    panel.Click({0, 0});  // no painting yet: no cell there
    EXPECT_EQ(panel.Selected(), -1);
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(300, 90), 1);
    // Drawing does more than paint: it works out the cells that Click looks up, and it moves a
    // selection of -1 to the first sample when there is one. That is what gives RemoveSample
    // something to remove.
    panel.Draw(canvas, 300, 90);
    EXPECT_EQ(panel.Selected(), 0) << "the painting selects the first sample";
    panel.RemoveSample();
    EXPECT_EQ(doc.m_SolidSamples.Count(), 0);
    EXPECT_EQ(panel.Selected(), -1);
}

TEST(ColourSamples, ListsKeepTheThirtySixNewest) {
    SampleDocForPanel doc;
    ecol::ShapeFillDialog d(ecol::kShapeFillTemplate, 0, 0, nullptr, nullptr, AffineF{}, PointF{}, nullptr);
    d.Initialise();
    ecol::ColourSamplesPanel panel(d, &doc);
    // Colours 0 to 36 are added, each in front of the others. The 37th push drops the entry at the
    // end, colour 0, so the list runs from 36 at the front to 1 at position 35.
    for (int i = 0; i < 37; ++i) {
        d.SetColor(static_cast<ColorRef>(i));
        panel.AddSample();
    }
    ASSERT_EQ(doc.m_SolidSamples.Count(), 36);
    EXPECT_EQ(doc.m_SolidSamples.Get(0)->m_Color, 36u) << "the newest comes first";
    EXPECT_EQ(doc.m_SolidSamples.Get(35)->m_Color, 1u) << "the oldest went";
    EXPECT_EQ(panel.Selected(), 0);

    // Inserting before a position, and the first empty entry for -1.
    ColourSampleList<CSolidSample> list;
    // Two empty entries to start with. Colour 1 at -1 fills the first of them, giving 1, empty.
    // Colour 2 before position 1 gives 1, 2, empty. Position 99 is past the end, so colour 3 is
    // appended and the list reads 1, 2, empty, 3: an insertion pushes entries along and does not
    // use up an empty one.
    list.SetCount(2);
    auto colour = [](int c) {
        auto s = std::make_unique<CSolidSample>();
        s->m_Color = static_cast<ColorRef>(c);
        return s;
    };
    EXPECT_NE(list.Add(colour(1), -1), nullptr);
    EXPECT_NE(list.Add(colour(2), 1), nullptr);
    EXPECT_NE(list.Add(colour(3), 99), nullptr);
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list.Get(0)->m_Color, 1u);
    EXPECT_EQ(list.Get(1)->m_Color, 2u);
    EXPECT_EQ(list.Get(2), nullptr);
    EXPECT_EQ(list.Get(3)->m_Color, 3u);
    list.SetCount(1000);
    EXPECT_EQ(list.Count(), 36) << "a list never holds more than 36 entries";
}

TEST(ColourSamples, CellsArePaintedAndClicked) {
    // The two rectangles show the layout. Cell 13 lies 25 to the right of cell 0 and 28 below it,
    // so it is the second cell of the second row: a row holds 12 cells, 5 pixels apart across and
    // 4 down, and 36 samples make three rows.
    const ecol::SampleGrid grid = ecol::SampleGridOf(310, 100, 310, 94);
    EXPECT_EQ(grid.cellWidth, 20);
    EXPECT_EQ(grid.cellHeight, 24);
    EXPECT_EQ(grid.Cell(0), (RectI{7, 7, 27, 31}));
    EXPECT_EQ(grid.Cell(13), (RectI{32, 35, 52, 59}));

    SampleDocForPanel doc;
    ecol::ShapeFillDialog d(ecol::kShapeFillTemplate, 0, 0, nullptr, nullptr, AffineF{}, PointF{}, nullptr);
    d.Initialise();
    ecol::ColourSamplesPanel panel(d, &doc);
    panel.faceColour = MakeRgb(200, 200, 200);
    d.SetColor(MakeRgb(0, 0, 0));
    d.SetTransparencyPercent(100);
    panel.AddSample();  // index 1 once the red one is added
    d.SetColor(MakeRgb(255, 0, 0));
    d.SetTransparencyPercent(0);
    panel.AddSample();  // index 0, selected
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(310, 94), 1);
    // The first pair of numbers given to SampleGridOf matches the size passed here, and the second
    // pair matches the canvas, 94 high. The grid used by the test must be made from the same
    // numbers as the drawing, or the pixels read below would miss their cells.
    EXPECT_TRUE(panel.Draw(canvas, 310, 100));
    const RectI red = grid.Cell(0), see = grid.Cell(1);
    EXPECT_EQ(canvas.GetPixel(red.left + 10, red.top + 10), MakeRgb(255, 0, 0));
    // Black at full transparency: lightened to 254 with black lines every 12 pixels.
    EXPECT_EQ(canvas.GetPixel(see.left + 3, see.top + 3), MakeRgb(254, 254, 254));
    // The probes lie at 6 and 18 down and at 7 and 19 across within the cell, each pair 12 apart.
    // The point (3, 3) lies on none of these lines and shows the lightened black.
    EXPECT_EQ(canvas.GetPixel(see.left + 3, see.top + 6), MakeRgb(0, 0, 0));
    EXPECT_EQ(canvas.GetPixel(see.left + 3, see.top + 18), MakeRgb(0, 0, 0));
    EXPECT_EQ(canvas.GetPixel(see.left + 7, see.top + 3), MakeRgb(0, 0, 0));
    EXPECT_EQ(canvas.GetPixel(see.left + 19, see.top + 3), MakeRgb(0, 0, 0));
    // The selection frame around the selected cell; none around the other.
    EXPECT_EQ(canvas.GetPixel(red.left - 2, red.top + 5), MakeRgb(120, 120, 120));
    EXPECT_NE(canvas.GetPixel(see.left - 2, see.top + 5), MakeRgb(120, 120, 120));
    EXPECT_EQ(canvas.GetPixel(300, 90), MakeRgb(200, 200, 200)) << "the face colour outside the cells";

    // A click on an empty cell selects it; the next painting moves back to the last sample.
    const RectI empty = grid.Cell(20);
    // Two samples exist, so cell 20 is empty. Click accepts it all the same, and the next Draw
    // pulls the selection back to the last valid index, 1; code that reads the selection between
    // the two has to expect an index without a sample.
    panel.Click({empty.left + 2, empty.top + 2});
    EXPECT_EQ(panel.Selected(), 20);
    panel.Draw(canvas, 310, 100);
    EXPECT_EQ(panel.Selected(), 1);
    // The cell's one-pixel margin counts as the cell.
    panel.Click({red.left - 1, red.top - 1});
    EXPECT_EQ(panel.Selected(), 0);

    // A gradient sample fills its cell with the gradient.
    d.ChooseKind(ecol::kGradientKind);
    // The gradient list has this one sample, so it is drawn in cell 0 and the rectangle named red
    // can be used again. White runs to black from left to right, so two points in one row near the
    // two edges must differ.
    d.Bands() = {{MakeRgb(255, 255, 255), 0.0, 0}, {MakeRgb(0, 0, 0), 1.0, 0}};
    panel.AddSample();
    panel.Draw(canvas, 310, 100);
    EXPECT_NE(canvas.GetPixel(red.left + 1, red.top + 10), canvas.GetPixel(red.right - 2, red.top + 10));
    // No samples on the image page: nothing is drawn.
    d.ChooseKind(ecol::kBitmapKind);
    EXPECT_FALSE(panel.Draw(canvas, 310, 100));
}

TEST(ColourSamples, ExpandingTheSamplesStartsTheSelectionAgain) {
    SampleDocForPanel doc;
    ecol::ShapeFillDialog d(ecol::kShapeFillTemplate, 0, 0, nullptr, nullptr, AffineF{}, PointF{}, nullptr);
    d.Initialise();
    ecol::ColourSamplesPanel panel(d, &doc);
    std::vector<bool> layouts;
    CountingColourWindow window(d);
    panel.Toggle().layout = [&](bool expanded) { layouts.push_back(expanded); };
    // Setting up collapses the samples and reports that through layout, so the function has to be
    // in place before this call.
    panel.Toggle().Initialise();
    EXPECT_EQ(layouts, std::vector<bool>{false});
    EXPECT_EQ(panel.Toggle().ToggleText(), "Samples >>");
    panel.AddSample();
    ASSERT_EQ(panel.Selected(), 0);
    // AddSample has already asked for a repaint, so the count is cleared to see the effect of the
    // toggle alone.
    window.samplesRepainted = 0;
    EXPECT_TRUE(panel.Toggle().Toggle());
    EXPECT_EQ(panel.Toggle().ToggleText(), "Samples <<");
    EXPECT_EQ(panel.Selected(), -1);
    EXPECT_EQ(window.samplesRepainted, 1);
    EXPECT_TRUE(panel.Toggle().Toggle());
    EXPECT_EQ(window.samplesRepainted, 1) << "collapsing repaints nothing";
}

TEST(ExpandableDialogs, ToggleRules) {
    // Records the two questions an owner is asked: MayToggle before a change, with the state that
    // is wanted, and Toggled after it took place. allow lets the test refuse.
    struct Owner final : editor::ExpandableOwner {
        bool MayToggle(bool expanded) override {
            asked.push_back(expanded);
            return allow;
        }
        void Toggled(bool expanded) override { told.push_back(expanded); }
        std::vector<bool> asked, told;
        bool allow = true;
    } owner;
    editor::ExpandableState state;
    std::vector<bool> layouts;
    std::vector<bool>& asked = owner.asked;
    std::vector<bool>& told = owner.told;
    bool& allow = owner.allow;
    state.layout = [&](bool e) { layouts.push_back(e); };
    state.owner = &owner;
    EXPECT_TRUE(state.Expanded()) << "made expanded";
    // Initialise goes from expanded to collapsed and calls layout with false, but it does not
    // consult the owner, who therefore cannot prevent a dialog from opening small.
    state.Initialise();
    EXPECT_FALSE(state.Expanded());
    EXPECT_TRUE(asked.empty() && told.empty()) << "opening collapsed asks no hook";
    EXPECT_EQ(state.ToggleText(), "Advanced >>");
    EXPECT_TRUE(state.SetExpanded(false));
    EXPECT_TRUE(asked.empty() && told.empty()) << "the present state calls no hook";
    allow = false;
    // A refusal leaves the state and the layout as they were. It also leaves no trace in told,
    // which is why a single true is expected there once the next attempt is allowed.
    EXPECT_FALSE(state.SetExpanded(true));
    EXPECT_FALSE(state.Expanded());
    EXPECT_EQ(layouts, std::vector<bool>{false});
    allow = true;
    EXPECT_TRUE(state.Toggle());
    EXPECT_EQ(state.ToggleText(), "Advanced <<");
    EXPECT_EQ(told, std::vector<bool>{true});
    EXPECT_EQ(layouts, (std::vector<bool>{false, true}));

    // A dialog that may not collapse again disables its toggle once expanded.
    editor::ExpandableState once("More", "Less", false);
    once.Initialise();
    EXPECT_TRUE(once.ToggleEnabled());
    once.Toggle();
    EXPECT_FALSE(once.ToggleEnabled());

    // Without its divider or toggle the dialog keeps its full size.
    editor::ExpandableState partless;
    // Set before Initialise, which would otherwise collapse the dialog. With no toggle on it, a
    // collapsed dialog would have no way back to its full size, so SetExpanded(false) is refused
    // as well.
    partless.hasParts = false;
    partless.Initialise();
    EXPECT_TRUE(partless.Expanded());
    EXPECT_FALSE(partless.SetExpanded(false));
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

TEST_F(ColourWindowsTest, SamplesAreSavedWithTheDocumentAndGoWithANewOne) {
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    ASSERT_TRUE(open);
    ecol::ColourSamplesPanel panel(*open, doc.get());
    doc->SetModifiedFlag(false);
    // The square is opaque, so this sample is the (1, 2, 3) with transparency 0 that is looked for
    // in the file.
    panel.AddSample();
    EXPECT_TRUE(doc->IsModified()) << "a sample is part of the document";
    open->ChooseKind(ecol::kGradientKind);
    open->Bands() = {{MakeRgb(255, 0, 0), 0.0, 0}, {MakeRgb(0, 255, 0), 0.5, 50}, {MakeRgb(0, 0, 255), 1.0, 100}};
    panel.AddSample();
    // An orange sample, partly see-through, as a document may hold it.
    auto orange = std::make_unique<CSolidSample>();
    orange->m_Color = MakeRgb(255, 128, 0);
    // This is 50 on the 0..255 scale of the samples, not a percentage, because the sample is put
    // into the list without the dialog. The file must therefore show 50 and not 128.
    orange->m_nTransparency = 50;
    doc->m_SolidSamples.Add(std::move(orange), -1);

    ASSERT_TRUE(doc->OnSave(Path("samples.fun")));
    // The saved file, unpacked by the system's gzip, lists the solid samples' records and the
    // gradient sample's.
    const std::string unpacked = Path("samples.txt");
    // The document is stored compressed, and zcat unpacks it through the shell, so the test needs
    // both on the machine. A non-zero exit status stops the test before it reads a file that was
    // not written.
    ASSERT_EQ(std::system(("zcat '" + Path("samples.fun") + "' > '" + unpacked + "'").c_str()), 0);
    std::vector<std::string> lines;
    {
        std::ifstream text(unpacked, std::ios::binary);
        for (std::string line; std::getline(text, line);) {
            // The records end in a carriage return and a line feed when the file has such line
            // ends. getline removes the line feed alone and binary mode changes nothing, so the
            // other character is cut off here.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    }
    // The strings have to follow one another without a gap, so a colour from one record cannot be
    // matched with a transparency from another.
    const auto holds = [&lines](const std::vector<std::string>& run) {
        return std::search(lines.begin(), lines.end(), run.begin(), run.end()) != lines.end();
    };
    // The colour is written as a decimal number with red in the lowest byte: 1 + 2 * 256 + 3 *
    // 65536 = 197121. For the orange sample it is 255 + 128 * 256 = 33023.
    EXPECT_TRUE(holds({"$ssam$", "$c$", "197121", "$t$", "0"})) << "the sample of (1, 2, 3)";
    EXPECT_TRUE(holds({"$ssam$", "$c$", "33023", "$t$", "50"})) << "the orange sample";
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "$gsam$"), 1);
    auto reopened = NewDoc();
    ASSERT_TRUE(reopened->OnOpenDocument(Path("samples.fun")));
    ASSERT_EQ(reopened->m_SolidSamples.Count(), 2);
    EXPECT_EQ(reopened->m_SolidSamples.Get(0)->m_Color, MakeRgb(1, 2, 3));
    EXPECT_EQ(reopened->m_SolidSamples.Get(1)->m_Color, MakeRgb(255, 128, 0));
    EXPECT_EQ(reopened->m_SolidSamples.Get(1)->m_nTransparency, 50);
    ASSERT_EQ(reopened->m_GradientSamples.Count(), 1);
    const CGradient* g = reopened->m_GradientSamples.Get(0)->m_pGradient.get();
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(g->GetBandCount(), 3);
    EXPECT_EQ(g->GetBand(1)->m_Color, MakeRgb(0, 255, 0));
    EXPECT_EQ(g->GetBand(1)->m_nTransparency, 128);
    EXPECT_EQ(g->GetBand(2)->m_nTransparency, 255);

    // A new document in the same object must start with empty lists, or its first save would write
    // samples that belong to the file opened before.
    ASSERT_TRUE(reopened->OnNewDocument());
    EXPECT_EQ(reopened->m_SolidSamples.Count(), 0);
    EXPECT_EQ(reopened->m_GradientSamples.Count(), 0);
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

TEST_F(ColourWindowsTest, TheBitmapPageSendsItsImageToAnImageEditorAndShowsItAgain) {
    // Kept free of a return value because the fatal assertions of GoogleTest can only be used in
    // functions that return void.
    auto writePng = [this](const std::string& name, int w, int h) {
        RasterCanvas canvas;
        ASSERT_EQ(canvas.Create(w, h), 1);
        canvas.Fill(MakeRgb(10, 200, 10));
        ASSERT_TRUE(WriteCanvasPng(canvas, Path(name)));
    };
    writePng("pic.png", 2, 2);
    writePng("big.png", 8, 6);
    ASSERT_TRUE(doc->OnSave(Path("pic.fun")));  // the document's folder holds the pictures
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    ASSERT_TRUE(open);
    const CountingColourWindow window(*open);
    ecol::BitmapPageEditing editing(*open, controller);
    EXPECT_FALSE(editing.EditEnabled()) << "no image yet";
    open->ChooseKind(ecol::kBitmapKind);
    open->SetBitmap("pic.png", true);
    ASSERT_TRUE(editing.EditEnabled());
    // The same file is also taken into the movie as a bitmap, 2 pixels wide. It is the second
    // thing that has to notice the edit, next to the dialog's own picture, so its pointer is kept
    // for the end of the test.
    CShapeBitmap* bitmap = ImportImageFile(*doc, *doc->GetCurrentMovie(), "pic.png");
    ASSERT_NE(bitmap, nullptr);
    ASSERT_EQ(bitmap->GetWidth(), 2);

    app.m_ImageEditors.clear();
    EXPECT_TRUE(editing.EditorMenu().empty());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{ecol::kNoImageEditors});
    // The editor here copies the bigger picture over the one it is given.
    const std::string script = Path("editor.sh");
    // The stream is a temporary that is closed at the end of this statement, so the script is
    // complete on disk before it is made executable and started.
    std::ofstream(script) << "#!/bin/sh\ncp \"" << Path("big.png") << "\" \"$1\"\n";
    fs::permissions(script, fs::perms::owner_all);
    // Seven entries share one script and differ in name, one more than the menu takes. The first
    // name must still lead the menu, so the surplus is cut from the end.
    for (int k = 0; k < 7; ++k) app.m_ImageEditors.push_back({"Editor " + std::to_string(k), script});
    const std::vector<std::string> menu = editing.EditorMenu();
    ASSERT_EQ(menu.size(), 6u) << "six editors at most";
    EXPECT_EQ(menu.front(), "Editor 0");
    EXPECT_FALSE(editing.RunEditorCommand(649));

    ASSERT_TRUE(editing.RunEditorCommand(editor::cmd::ID_FIRST_IMAGE_EDITOR));
    EXPECT_TRUE(editing.Watching());
    // The end of the editor is noticed in two steps. The process has to finish first, then a timer
    // has to fire and see that it did. With the timers fired too early, the page would still be
    // watching and the picture would not have been loaded again.
    app.m_Editors.WaitForEnd();
    m_host.FireAllTimers();
    EXPECT_FALSE(editing.Watching());
    EXPECT_EQ(window.imageShown, 1);
    EXPECT_EQ(bitmap->GetWidth(), 8) << "the movie's bitmap of the file was loaded again";
    EXPECT_FALSE(app.m_Editors.IsRunning());
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

TEST_F(ColourWindowsTest, AnImageFillWithNothingSelectedTurnsAboutTheStageCentre) {
    square->Deselect();
    controller.Selection().UpdateSelectionFlags();
    std::unique_ptr<ecol::ShapeFillDialog> d = ecol::ShapeFillDialog::Open(controller);
    d->Initialise();
    // The bitmap kind can be chosen and turned without a file being set, since its matrix and
    // offset belong to the dialog.
    d->ChooseKind(ecol::kBitmapKind);
    const PointI corner = StageOffsetInWorkspace(doc->m_Settings.m_nMovieWidth, doc->m_Settings.m_nMovieHeight);
    const float cx = static_cast<float>(corner.x) + static_cast<float>(doc->m_Settings.m_nMovieWidth) * 0.5f;
    const float cy = static_cast<float>(corner.y) + static_cast<float>(doc->m_Settings.m_nMovieHeight) * 0.5f;
    // A quarter turn takes the offset (0, 0) to (cx + cy, cy - cx) about the centre (cx, cy).
    d->RotateFill("90");
    EXPECT_NEAR(d->BitmapOffset().x, cx + cy, 0.01);
    EXPECT_NEAR(d->BitmapOffset().y, cy - cx, 0.01);
}

TEST_F(ColourWindowsTest, AnImageTheDocumentCannotImportIsReported) {
    ASSERT_TRUE(doc->OnSave(Path("images.fun")));
    std::ofstream(Path("text.png")) << "not a picture at all";
    std::ofstream(Path("picture.xyz")) << "whatever";
    // Three different reasons to fail: a file with a picture's name but other contents, a file
    // that does not exist, and a file whose ending is not that of a picture. The document was
    // saved in the same folder, so the names are looked for there.
    const char* names[] = {"text.png", "gone.png", "picture.xyz"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        m_host.ClearRecords();
        const int states = doc->GetKeyFrame(0)->GetStateCount();
        ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
        ASSERT_TRUE(open);
        open->ChooseKind(ecol::kBitmapKind);
        open->SetBitmap(name, true);
        open->Ok();
        EXPECT_FALSE(open) << "the window still closes";
        EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), states) << "nothing was filled";
        EXPECT_FALSE(m_host.Messages().empty()) << "the user hears why";
    }
}

TEST_F(ColourWindowsTest, ClosingTheBitmapPageWhileItsEditorRunsLetsTheNextLaunchWork) {
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(8, 6), 1);
    canvas.Fill(MakeRgb(10, 200, 10));
    ASSERT_TRUE(WriteCanvasPng(canvas, Path("big.png")));
    ASSERT_EQ(canvas.Create(2, 2), 1);
    // A quote in the name: the editor still gets the whole path as its one argument.
    const std::string name = "it's \"quoted\".png";
    ASSERT_TRUE(WriteCanvasPng(canvas, Path(name)));
    ASSERT_TRUE(doc->OnSave(Path("edit.fun")));
    const std::string script = Path("editor.sh");
    std::ofstream(script) << "#!/bin/sh\n[ $# -eq 1 ] && cp \"" << Path("big.png") << "\" \"$1\"\n";
    fs::permissions(script, fs::perms::owner_all);
    app.m_ImageEditors = {{"Copier", script}};

    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    ASSERT_TRUE(open);
    open->ChooseKind(ecol::kBitmapKind);
    open->SetBitmap(name, true);
    const CountingColourWindow first(*open);
    auto editing = std::make_unique<ecol::BitmapPageEditing>(*open, controller);
    ASSERT_TRUE(editing->RunEditorCommand(editor::cmd::ID_FIRST_IMAGE_EDITOR));
    // The window closes while the editor runs: its end reaches nobody, yet clears the running flag.
    editing.reset();
    open->Cancel();
    app.m_Editors.WaitForEnd();
    m_host.FireAllTimers();
    EXPECT_EQ(first.imageShown, 0);
    // The flag is cleared although nobody is listening. Were it to stay set, the launch in the
    // second half of the test would be refused.
    EXPECT_FALSE(app.m_Editors.IsRunning());
    CDavBitmap edited(name);
    ASSERT_TRUE(edited.Load(doc.get(), true, true, false));
    EXPECT_EQ(edited.GetWidth(), 8) << "the quoted path reached the editor whole";

    // The next window launches again and hears of the end.
    ASSERT_TRUE(WriteCanvasPng(canvas, Path(name)));
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    ASSERT_TRUE(open);
    open->ChooseKind(ecol::kBitmapKind);
    open->SetBitmap(name, true);
    const CountingColourWindow second(*open);
    ecol::BitmapPageEditing again(*open, controller);
    ASSERT_TRUE(again.RunEditorCommand(editor::cmd::ID_FIRST_IMAGE_EDITOR));
    app.m_Editors.WaitForEnd();
    m_host.FireAllTimers();
    // The counter of the closed window must not move during the second run, and the one now open
    // hears of the end once.
    EXPECT_EQ(first.imageShown, 0);
    EXPECT_EQ(second.imageShown, 1);
    EXPECT_FALSE(app.m_Editors.IsRunning());
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

// The fill swatch of each kind, read at chosen pixels.
TEST(ColourFillSwatch, EachKindShowsItsFill) {
    // The colour for whatever the fill does not cover. It differs from the picture's pixels in all
    // three channels at the probed points, so face and picture cannot be confused.
    constexpr ColorRef kFace = MakeRgb(212, 208, 200);
    Bitmap32 picture;  // 4 by 3: the pixel (x, y) holds red x * 60, green y * 100
    // The picture keeps red in bits 16 to 23, unlike a ColorRef, so the drawing has to reorder the
    // channels. Pixel (3, 2) holds red 180 and green 200; its two neighbours differ in one
    // channel, which shows a shift by a single pixel.
    picture.Create(4, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            picture.pixels[static_cast<std::size_t>(y * 4 + x)] =
                static_cast<std::uint32_t>((x * 60) << 16 | (y * 100) << 8);
    const std::string path = "p.png";
    // The numbers for the lightening fit 255 * transparency / 256 cut to a whole number: 3 gives 2
    // and 255 gives 254. In the moved image, an offset of 1 puts column 3 at x 0 by wrapping round
    // and column 0 at x 1. The matrix with entries 1, 2, 1, 2 has the determinant 1 * 2 - 2 * 1 =
    // 0 although no entry is zero, so testing for an empty matrix would not be enough.
    const struct Case {
        const char* name;
        int kind;
        int transparency;
        AffineF matrix;
        PointF offset;
        bool radial;
        std::vector<std::pair<PointI, ColorRef>> pixels;
    } cases[] = {
        {"solid, opaque: no grid",
         ecol::kSolidKind,
         0,
         {},
         {},
         false,
         {{{0, 0}, MakeRgb(255, 0, 0)}, {{11, 11}, MakeRgb(255, 0, 0)}}},
        {"solid, 1 %: lightened a little, with the grid of the colour",
         ecol::kSolidKind,
         3,
         {},
         {},
         false,
         {{{0, 0}, MakeRgb(255, 2, 2)}, {{11, 3}, MakeRgb(255, 0, 0)}, {{3, 23}, MakeRgb(255, 0, 0)}}},
        {"solid, weight 255: lightened with its grid",
         ecol::kSolidKind,
         255,
         {},
         {},
         false,
         {{{0, 0}, MakeRgb(255, 254, 254)}, {{11, 0}, MakeRgb(255, 0, 0)}}},
        {"image, identity: drawn as it is, the face beside it",
         ecol::kBitmapKind,
         0,
         {},
         {},
         false,
         {{{3, 2}, MakeRgb(180, 200, 0)}, {{4, 0}, kFace}, {{0, 3}, kFace}}},
        {"image, moved: repeats from the far side",
         ecol::kBitmapKind,
         0,
         {},
         {1.0f, 0.0f},
         false,
         {{{0, 0}, MakeRgb(180, 0, 0)}, {{1, 1}, MakeRgb(0, 100, 0)}}},
        {"image, a flat matrix: the face and no division",
         ecol::kBitmapKind,
         0,
         AffineF{0, 0, 0, 0, 0, 0},
         {},
         false,
         {{{0, 0}, kFace}, {{2, 2}, kFace}}},
        {"image, a line matrix: the face",
         ecol::kBitmapKind,
         0,
         AffineF{1, 2, 1, 2, 0, 0},
         {},
         false,
         {{{1, 1}, kFace}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The path makes the dialog choose the image kind, but the pixels come from the picture
        // handed to the drawing, so no file of that name has to exist.
        ecol::ShapeFillDialog d(ecol::kShapeFillTemplate, MakeRgb(255, 0, 0), c.transparency,
                                c.kind == ecol::kBitmapKind ? &path : nullptr, nullptr, c.matrix, c.offset, nullptr);
        d.Initialise();
        RasterCanvas canvas;
        ASSERT_EQ(canvas.Create(30, 30), 1);
        ecol::DrawFillSwatch(canvas, d, &picture, kFace);
        for (const auto& [p, colour] : c.pixels) EXPECT_EQ(canvas.GetPixel(p.x, p.y), colour) << p.x << "," << p.y;
    }

    // Without an image the image kind shows the face.
    ecol::ShapeFillDialog none(ecol::kShapeFillTemplate, 0, 0, &path, nullptr, AffineF{}, PointF{}, nullptr);
    none.Initialise();
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(30, 30), 1);
    // The dialog has a path but the drawing gets no picture, as when a file could not be loaded.
    // The swatch then shows the plain face.
    ecol::DrawFillSwatch(canvas, none, nullptr, kFace);
    EXPECT_EQ(canvas.GetPixel(5, 5), kFace);

    // A gradient: linear runs from left to right; radial runs from the middle out, alike at the
    // four corners.
    ecol::ShapeFillDialog g(ecol::kShapeFillTemplate, 0, 0, nullptr, nullptr, AffineF{}, PointF{}, nullptr);
    g.Initialise();
    g.ChooseKind(ecol::kGradientKind);
    g.Bands() = {{MakeRgb(255, 0, 0), 0.0, 0}, {MakeRgb(0, 255, 0), 0.5, 0}, {MakeRgb(0, 0, 255), 1.0, 0}};
    ASSERT_EQ(canvas.Create(40, 40), 1);
    ecol::DrawFillSwatch(canvas, g, nullptr, kFace);
    EXPECT_GT(RedOf(canvas.GetPixel(1, 20)), 200);
    EXPECT_GT(BlueOf(canvas.GetPixel(38, 20)), 200);
    // Two points in one column must be equal, so the colour depends on x alone; the two checks
    // before it show that it does change along x.
    EXPECT_EQ(canvas.GetPixel(1, 1), canvas.GetPixel(1, 38)) << "linear: columns are alike";
    g.radial = true;
    ecol::DrawFillSwatch(canvas, g, nullptr, kFace);
    EXPECT_GT(RedOf(canvas.GetPixel(20, 20)), 200) << "the first stop at the middle";
    EXPECT_LT(RedOf(canvas.GetPixel(1, 1)), 100);
    for (PointI corner : {PointI{38, 1}, PointI{1, 38}, PointI{38, 38}})
        EXPECT_EQ(canvas.GetPixel(corner.x, corner.y), canvas.GetPixel(1, 1));
}

TEST(ColourFillSwatch, TheColourWheelHoldsHuesAndGreys) {
    RasterCanvas wheel;
    ASSERT_EQ(wheel.Create(ecol::kColourWheelWidth, ecol::kColourWheelHeight), 1);
    ecol::DrawColourWheel(wheel);
    // Hue runs along the first 320 columns and brightness down the height: white at the top, the
    // full colour at row 80, black at the last row. 320 / 3 is column 106, which stands for 119.25
    // degrees, a little short of pure green, hence the limits of 240 and 20 in place of exact
    // values.
    EXPECT_EQ(wheel.GetPixel(0, 80), MakeRgb(255, 0, 0)) << "red at the left, full in the middle";
    EXPECT_EQ(wheel.GetPixel(0, 0), MakeRgb(255, 255, 255));
    EXPECT_EQ(wheel.GetPixel(0, 159), MakeRgb(0, 0, 0));
    const ColorRef third = wheel.GetPixel(320 / 3, 80);
    EXPECT_GT(GreenOf(third), 240) << "green a third of the way";
    EXPECT_LT(RedOf(third), 20);
    // Column 333 lies in a separate strip to the right of the hues, which runs from white to black
    // without a colour.
    EXPECT_EQ(wheel.GetPixel(333, 0), MakeRgb(255, 255, 255));
    EXPECT_EQ(wheel.GetPixel(333, 159), MakeRgb(0, 0, 0));
}

TEST_F(ColourWindowsTest, ThePickButtonTakesAnotherShapesGradient) {
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    ASSERT_TRUE(open);
    open->ChooseKind(ecol::kGradientKind);
    const CountingColourWindow shown(*open);
    open->StartGradientPick();
    EXPECT_EQ(controller.Input().CurrentTool(), editor::cmd::ID_PICK_GRADIENT);
    EXPECT_EQ(controller.m_Tools.cursor, ecol::kEyedropperCursor);
    ASSERT_TRUE(controller.Input().Gesture().pickActive);
    CGradient picked;
    picked.AddBand(std::make_unique<CGradientBand>(MakeRgb(1, 1, 1), 0.0f, 0));
    picked.AddBand(std::make_unique<CGradientBand>(MakeRgb(2, 2, 2), 0.3f, 255));
    picked.AddBand(std::make_unique<CGradientBand>(MakeRgb(3, 3, 3), 1.0f, 128));
    picked.m_bLinear = 0;
    // The picked gradient goes through the same conversion as one read from a shape, so 255 and
    // 128 arrive as 100 % and 50 %. The colour and transparency beside it are 0 and play no part
    // while the gradient kind is shown.
    controller.Input().Gesture().pick({0, 0, paint::GradientValuesOf(picked)});
    EXPECT_EQ(shown.fillShown, 1);
    EXPECT_TRUE(open->radial);
    EXPECT_EQ(open->Bands(),
              (std::vector<GradientMarker>{
                  {MakeRgb(1, 1, 1), 0.0, 0}, {MakeRgb(2, 2, 2), 0.3f, 100}, {MakeRgb(3, 3, 3), 1.0, 50}}));
    // A shape without a gradient leaves the pointers.
    controller.Input().Gesture().pick({MakeRgb(9, 9, 9), 0, std::nullopt});
    EXPECT_EQ(open->Bands().size(), 3u);
    open->Cancel();
    EXPECT_NE(controller.Input().CurrentTool(), editor::cmd::ID_PICK_GRADIENT) << "closing ends the pick";
    EXPECT_FALSE(controller.Input().Gesture().pickActive);
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

// Reads in binary mode so that line ends are not changed and the comparison covers the exact
// contents. A file that cannot be opened gives an empty string.
std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Fill Selected Shapes on a rectangle and a text: each kind is one undo step under its name, the
// text keeps its own fill and says so once, and a preview taken back leaves the file as it was.
TEST_F(ColourWindowsTest, FillSelectedShapesGivesEachKindAsOneUndoStep) {
    AddSelectedText(*doc);
    controller.Selection().UpdateSelectionFlags();
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(6, 4), 1);
    canvas.Fill(MakeRgb(0, 0, 250));
    ASSERT_TRUE(WriteCanvasPng(canvas, Path("tile.png")));
    ASSERT_TRUE(doc->OnSave(Path("fills.fun")));
    const std::string saved = FileBytes(Path("fills.fun"));
    // Looks the text up on every call, because an applied fill or an undo changes which state is
    // current and a stored reference could point at the wrong one. The text was added after the
    // square, so its index is 1.
    const auto text = [this]() -> ShapeByFrame& { return *doc->GetKeyFrame(0)->GetShape(1); };
    const ColorRef textColour = text().GetBodyColor();

    // Preview then Cancel: saved again, the file is the same to the byte.
    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    open->ChooseKind(ecol::kGradientKind);
    open->PreviewCommand();
    ASSERT_NE(Square().GetGradient(), nullptr);
    open->Cancel();
    // Equal bytes are a stronger proof than equal colours: anything the preview left behind in
    // what is saved, such as a gradient on the square or a changed number, would alter the file.
    ASSERT_TRUE(doc->OnSave(Path("fills.fun")));
    EXPECT_EQ(FileBytes(Path("fills.fun")), saved);

    const struct {
        const char* undo;
        int kind;
        bool textRefuses;
    } rows[] = {{ecol::kColourFillUndo, ecol::kSolidKind, false},
                {ecol::kGradientFillUndo, ecol::kGradientKind, true},
                {ecol::kBitmapFillUndo, ecol::kBitmapKind, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.undo);
        m_host.ClearRecords();
        // Counted anew for each row, and each row ends with an Undo, so the three kinds start from
        // the same solid square and do not build on one another.
        const int states = doc->GetKeyFrame(0)->GetStateCount();
        ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
        ASSERT_TRUE(open);
        open->ChooseKind(row.kind);
        open->SetColor(MakeRgb(0, 128, 0));
        open->radial = true;
        // Colour, pointers and shape are set whatever the kind is, so each row also shows that
        // values belonging to another kind are not applied along with its own.
        open->Bands() = {{MakeRgb(255, 0, 0), 0.0, 0}, {MakeRgb(0, 255, 0), 0.5, 50}, {MakeRgb(0, 0, 255), 1.0, 0}};
        if (row.kind == ecol::kBitmapKind) open->SetBitmap("tile.png", true);
        open->Ok();
        EXPECT_FALSE(open);
        EXPECT_EQ(doc->GetKeyFrame(0)->GetStateCount(), states + 1) << "one undo step";
        EXPECT_EQ(TopState(), row.undo);
        switch (row.kind) {
            case ecol::kSolidKind:
                EXPECT_EQ(Square().GetBodyColor(), MakeRgb(0, 128, 0));
                break;
            case ecol::kGradientKind:
                ASSERT_NE(Square().GetGradient(), nullptr);
                EXPECT_FALSE(Square().GetGradient()->IsLinear());
                EXPECT_EQ(Square().GetGradient()->GetBandCount(), 3);
                EXPECT_EQ(Square().GetGradient()->GetBand(1)->m_nTransparency, 128);
                break;
            default: {
                // A picture is kept by the shape's parent and not by the state in the key frame,
                // so it is looked for there; the colour and the gradient above are read from the
                // state.
                const CShapeParent* parent = Square().GetShapeParent();
                ASSERT_NE(parent, nullptr);
                ASSERT_NE(parent->GetShapeBitmap(), nullptr);
                EXPECT_EQ(parent->GetShapeBitmap()->GetFileName(), "tile.png");
            }
        }
        if (row.textRefuses) {
            EXPECT_EQ(text().GetGradient(), nullptr) << "the text keeps its fill";
            // Exactly one message is expected. The square beside the text is filled all the same,
            // so a shape that refuses the fill does not stop the others.
            EXPECT_EQ(MessageTexts(), std::vector<std::string>{ecol::kTextApplyRefused});
        } else {
            EXPECT_TRUE(MessageTexts().empty());
        }
        // One Undo takes the whole fill back.
        ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_EDIT_UNDO));
        EXPECT_EQ(Square().GetBodyColor(), MakeRgb(1, 2, 3));
        EXPECT_EQ(Square().GetGradient(), nullptr);
        EXPECT_EQ(text().GetBodyColor(), textColour);
    }
}

// A picture given to a drawn rectangle starts at the rectangle's corner, and so does it in every
// other key frame that holds the rectangle: each quarter of the picture where the file has it.
TEST_F(ColourWindowsTest, APictureFillStartsAtTheRectanglesCornerInEveryKeyFrame) {
    ASSERT_TRUE(WriteImage(QuarteredPicture(), Path("quarters.png"), "png"));
    ASSERT_TRUE(doc->OnSave(Path("quarters.fun")));

    // The square from SetUp would otherwise be filled together with the rectangle.
    square->Deselect();
    auto owned = std::make_unique<NSidedShape>("rectangle", 1);
    owned->AssignNextLevel(Movie());
    CShapeParent* parent = owned.get();
    Movie().AddShapeParent(std::move(owned));
    // Adds a state of the one shared parent to a key frame: 100 by 60, with its first corner at
    // (x, y). It is selected in frame 0 alone, so the fill is given there and has to reach frame 1
    // through the parent.
    const auto rectangle = [&](int frame, float x, float y) {
        auto s = std::make_unique<NSidedByFrame>(parent, MakeRgb(9, 9, 9), 0, 0, 1);
        for (PointF q : {PointF{x, y}, PointF{x + 100, y}, PointF{x + 100, y + 60}, PointF{x, y + 60}})
            s->AddLineVertexAt(q.x, q.y, 0);
        if (frame == 0) s->Select();
        std::unique_ptr<ShapeByFrame> state = std::move(s);
        doc->GetKeyFrame(frame)->AddShapeNoUndo(state, doc.get());
    };
    // The second key frame has to exist before a rectangle can be put into it. The two positions
    // differ in both directions, so a picture offset worked out for one frame and used for the
    // other would put the quarters in the wrong place.
    ASSERT_NE(Movie().AppendNewKeyFrame(), nullptr);
    rectangle(0, 117, 83);
    rectangle(1, 203, 151);
    controller.Selection().UpdateSelectionFlags();

    ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
    ASSERT_TRUE(open);
    open->ChooseKind(ecol::kBitmapKind);
    open->SetBitmap("quarters.png", true);
    open->Ok();
    ASSERT_NE(parent->GetShapeBitmap(), nullptr);

    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        CKeyFrame& kf = *doc->GetKeyFrame(frame);
        const ShapeByFrame* state = kf.FindShapeOfParent(parent);
        ASSERT_NE(state, nullptr);
        // The probes are relative to this box, so the same list serves both frames although the
        // rectangles lie at different places.
        const RectI box = state->Bounds();
        RasterCanvas canvas;
        ASSERT_EQ(canvas.Create(500, 400), 1);
        canvas.Fill(0xFFFFFF);
        glim::draw::KeyFrameDrawArgs args;
        args.kinds = &doc->Kinds();
        args.canvas = &canvas;
        // Selection marks would be painted over the rectangle in frame 0, where it is selected,
        // and could cover a probed pixel.
        args.drawMarks = false;
        glim::draw::DrawKeyFrame(kf, args);
        for (const QuarterProbe& p : kQuarterProbes)
            EXPECT_EQ(canvas.GetPixel(box.left + p.x, box.top + p.y), MakeRgb(p.r, p.g, p.b)) << p.x << ", " << p.y;
    }
}

// A picture fill belongs to the shape's parent, which every undo state shares: Undo and Redo of
// a fill put the parent's picture back and take it off again.
TEST_F(ColourWindowsTest, UndoAndRedoOfAFillFollowTheParentsPicture) {
    RasterCanvas canvas;
    ASSERT_EQ(canvas.Create(6, 4), 1);
    canvas.Fill(MakeRgb(0, 0, 250));
    ASSERT_TRUE(WriteCanvasPng(canvas, Path("tile.png")));
    // Saved beside the picture, the document finds it by its name.
    ASSERT_TRUE(doc->OnSave(Path("picture.fun")));
    // Turns a missing picture into the word "none", so that a failed comparison prints which of
    // the two states was found.
    const auto picture = [this] {
        const CShapeBitmap* b = Square().GetShapeParent()->GetShapeBitmap();
        return b ? b->GetFileName() : std::string("none");
    };
    const auto fill = [&](int kind) {
        ASSERT_TRUE(controller.ExecuteCommand(editor::cmd::ID_FILL_SELECTED_SHAPES));
        ASSERT_TRUE(open);
        open->ChooseKind(kind);
        open->SetColor(MakeRgb(0, 128, 0));
        open->Bands() = {{MakeRgb(255, 0, 0), 0.0, 0}, {MakeRgb(0, 0, 255), 1.0, 0}};
        if (kind == ecol::kBitmapKind) open->SetBitmap("tile.png", true);
        open->Ok();
    };
    const auto step = [&](int command) { ASSERT_TRUE(controller.ExecuteCommand(command)); };

    fill(ecol::kBitmapKind);
    ASSERT_EQ(picture(), "tile.png");
    step(editor::cmd::ID_EDIT_UNDO);
    EXPECT_EQ(picture(), "none");
    step(editor::cmd::ID_EDIT_REDO);
    EXPECT_EQ(picture(), "tile.png");

    // Over the picture, a gradient or a colour takes it off; Undo brings it back.
    for (const int kind : {ecol::kGradientKind, ecol::kSolidKind}) {
        SCOPED_TRACE(kind);
        fill(kind);
        EXPECT_EQ(picture(), "none");
        step(editor::cmd::ID_EDIT_UNDO);
        EXPECT_EQ(picture(), "tile.png");
        EXPECT_EQ(Square().GetGradient(), nullptr);
        step(editor::cmd::ID_EDIT_REDO);
        EXPECT_EQ(picture(), "none");
        step(editor::cmd::ID_EDIT_UNDO);
    }
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

// The sliders' hue, saturation and value against Python's colorsys on a grid of colours (the
// expected values were written once by colorsys into the data file), each within 1.
TEST(ColourDialogRules, SlidersHsvAgreesWithColorsysOnAGrid) {
    // The data folder comes from the environment. Without the variable the test fails at once,
    // because a std::string must not be made from a null pointer.
    const char* data = std::getenv("GLIM_TEST_DATA");
    ASSERT_NE(data, nullptr);
    std::ifstream in(std::string(data) + "/colour/hsv_grid.txt");
    ASSERT_TRUE(in) << "the grid file";
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        // A line holds the colour, its hue, saturation and value with decimals, the same three as
        // whole numbers, and the colour that those whole numbers lead back to. The way back thus
        // starts from h, s and v of the file, and an error in RgbToHsv cannot hide or cause one in
        // HsvToRgb.
        int r = 0, g = 0, b = 0, h = 0, s = 0, v = 0;
        double hue = 0, saturation = 0, value = 0, backR = 0, backG = 0, backB = 0;
        fields >> r >> g >> b >> hue >> saturation >> value >> h >> s >> v >> backR >> backG >> backB;
        ASSERT_TRUE(fields) << line;
        ++rows;
        SCOPED_TRACE(line);
        const ecol::Hsv hsv = ecol::RgbToHsv(r, g, b);
        // Hue is a circle, so the shorter way round counts. A result of 0 against an expected
        // 359.5 is 359.5 apart by subtraction, but min(359.5, 0.5) gives the true distance of 0.5.
        const double hueOff = std::abs(hsv.hue - hue);
        EXPECT_LE(std::min(hueOff, 360 - hueOff), 1.0);
        EXPECT_LE(std::abs(hsv.saturation - saturation), 1.0);
        EXPECT_LE(std::abs(hsv.lightness - value), 1.0);
        const ColorRef back = ecol::HsvToRgb(h, s, v);
        EXPECT_LE(std::abs(RedOf(back) - backR), 1.0);
        EXPECT_LE(std::abs(GreenOf(back) - backG), 1.0);
        EXPECT_LE(std::abs(BlueOf(back) - backB), 1.0);
    }
    // 729 is 9 * 9 * 9. The count guards the loop, which would pass without a single comparison if
    // the file were empty or cut short.
    EXPECT_EQ(rows, 729);
}

}  // namespace
}  // namespace glim::test
