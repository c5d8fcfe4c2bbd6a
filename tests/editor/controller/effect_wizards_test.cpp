// The Text Effects Wizard and Image Effects without their windows: the shape each makes in the
// current key frame when it opens, the fields that rewrite it before every preview (size rule,
// styles and their buttons, scripts, spacing, colour; picture size and transparency), the
// delayed previews, and Undo taking the shape back after Cancel.

#include "editor/wizards/effect_wizards.h"

#include <filesystem>

#include "base/files/path_info.h"
#include "editor/commands/movie_commands.h"
#include "editor/controller/controller_doc.h"
#include "editor/table/command_ids.h"
#include "formats/image/image_file.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/static_text.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "model/shape/vertex.h"
#include "render/text/installed_fonts.h"

namespace glim::test {
namespace {

using namespace glim::editor;
namespace fs = std::filesystem;

constexpr std::uint32_t kBoldStyle = 700, kRegularStyle = 400;

class EffectWizardsTest : public ControllerDocTest {
protected:
    void SetUp() override {
        ControllerDocTest::SetUp();
        doc->m_strWorkFolder = (m_dir / "test").string();
        fs::create_directories(doc->m_strWorkFolder);
        app.m_strWorkingFolder = (m_dir / "work").string();
        fs::create_directories(app.m_strWorkingFolder);
        // Two faces: one with every set and style, one of the DOS set only with no bold style.
        fonts.Build({{"DejaVu Sans", 0}, {"DejaVu Sans", 204}, {"DejaVu Sans", 255}, {"Oldterm", 255}});
        fonts.BuildSorted();
        host.navigate = [this](const std::string& page) { pages.push_back(page); };
    }

    std::unique_ptr<TextEffectsWizardModel> OpenText(const TextWizardStart& start) {
        auto styles = [](const std::string& face) {
            if (face == "Oldterm") return std::vector<std::uint32_t>{kRegularStyle, kRegularStyle | kItalicStyle};
            return std::vector<std::uint32_t>{kRegularStyle, kBoldStyle, kRegularStyle | kItalicStyle,
                                              kBoldStyle | kItalicStyle};
        };
        auto model = std::make_unique<TextEffectsWizardModel>(controller, start, fonts, styles, host);
        model->Initialise();
        return model;
    }

    // Runs the delayed preview the model's timer holds.
    void FireTimer(EffectPreviewDialogModel& model) {
        ASSERT_NE(model.PreviewTimer(), 0) << "no preview pending";
        m_host.FireTimer(model.PreviewTimer());
    }

    CKeyFrame& KeyFrame() { return *Movie().GetCurrentKeyFrame(); }
    ShapeByFrame* StateOf(const CShapeParent* parent) {
        for (int i = 0; i < KeyFrame().GetShapeCount(); ++i)
            if (KeyFrame().GetShape(i)->GetShapeParent() == parent) return KeyFrame().GetShape(i);
        return nullptr;
    }

    InstalledFontList fonts;
    EffectPreviewHost host;
    std::vector<std::string> pages;
};

TEST_F(EffectWizardsTest, TheTextWizardMakesItsTextWhenItOpensAndRewritesItBeforeEachPreview) {
    auto wizard = OpenText({"DejaVu Sans", 700, 0, 24, 0, 2, 0});
    CShapeText* text = wizard->TextShape();
    ASSERT_NE(text, nullptr);
    ShapeByFrame* state = StateOf(text);
    ASSERT_NE(state, nullptr) << "the text is in the current key frame";
    EXPECT_TRUE(state->IsSelected());
    EXPECT_EQ(text->GetRawText(), "Enter Text Here");
    EXPECT_EQ(text->GetFontSize(), 24);
    EXPECT_EQ(text->GetSpacing(), 2);
    EXPECT_EQ(wizard->FontName(), "DejaVu Sans");
    EXPECT_TRUE(wizard->BoldPressed()) << "the received weight picks the bold style";
    EXPECT_FALSE(wizard->ItalicPressed());
    EXPECT_EQ(wizard->Font().weight, 700);

    // The first preview (posted when it opened) exports a page.
    wizard->RunPosted();
    EXPECT_EQ(wizard->PreviewCount(), 1);

    // Typing waits 1.5 s, the other fields 1 s; the preview then rewrites the text.
    wizard->TypeText("Hello");
    EXPECT_EQ(m_host.TimerInterval(wizard->PreviewTimer()), 1500u);
    wizard->TypeSize("3x0");
    EXPECT_EQ(wizard->SizeText(), "30");
    EXPECT_EQ(m_host.TimerInterval(wizard->PreviewTimer()), 1000u);
    wizard->SetTextColour(0x0000FF);
    FireTimer(*wizard);
    EXPECT_EQ(wizard->PreviewCount(), 2);
    EXPECT_EQ(text->GetRawText(), "Hello");
    EXPECT_EQ(text->GetFontSize(), 30);
    EXPECT_EQ(state->GetBodyColor(), 0x0000FFu);
    EXPECT_EQ(wizard->TextShape(), text) << "the same shape is rewritten";
    EXPECT_EQ(KeyFrame().GetShapeCount(), 1);

    // An empty text blocks the preview with its message.
    m_host.ClearRecords();
    wizard->TypeText("");
    FireTimer(*wizard);
    EXPECT_EQ(wizard->PreviewCount(), 2);
    ASSERT_EQ(m_host.Messages().size(), 1u);
    EXPECT_EQ(m_host.Messages()[0].text, "Text string cannot be empty.");

    // OK keeps the text; Cancel takes back its own text and nothing before it: the text of the
    // first wizard and a key frame added since stay.
    EXPECT_TRUE(wizard->Ok());
    EXPECT_NE(StateOf(text), nullptr);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_COPY_TO_END));
    const int frames = Movie().GetKeyFrameCount();
    controller.GoToKeyFrame(0);
    auto cancelled = OpenText({"DejaVu Sans", 400, 0, 24, 0, 0, 0});
    CShapeText* second = cancelled->TextShape();
    ASSERT_NE(StateOf(second), nullptr);
    EXPECT_FALSE(StateOf(text)->IsSelected()) << "the new text is the only selected shape";
    EXPECT_TRUE(cancelled->Cancel());
    EXPECT_EQ(StateOf(second), nullptr);
    EXPECT_NE(StateOf(text), nullptr);
    EXPECT_EQ(Movie().GetKeyFrameCount(), frames);
    for (int k = 0; k < Movie().GetKeyFrameCount(); ++k)
        EXPECT_EQ(Movie().GetKeyFrame(k)->FindShapeOfParent(second), nullptr) << k;
}

TEST_F(EffectWizardsTest, TheTextLandsCentredOnTheStageFromTheCurrentKeyFrameToTheLast) {
    // A banner: the stage's corner lies far from the work area's.
    doc->m_Settings.m_nMovieWidth = 300;
    doc->m_Settings.m_nMovieHeight = 250;
    Movie().InsertKeyFrame(KeyFrame().CreateCopyWithCurrentState(*doc), 1);
    ASSERT_EQ(Movie().GetKeyFrameCount(), 2);
    auto wizard = OpenText({"DejaVu Sans", 400, 0, 24, 0, 0, 0});
    ShapeByFrame* state = StateOf(wizard->TextShape());
    ASSERT_NE(state, nullptr);
    const PointI stage = doc->GetStageOffset();
    const RectI b = state->Bounds();
    SCOPED_TRACE(::testing::Message() << "stage at " << stage.x << "," << stage.y << "; text " << b.left << "," << b.top
                                      << " to " << b.right << "," << b.bottom);
    ASSERT_LT(b.left, b.right);
    EXPECT_GE(b.left, stage.x);
    EXPECT_GE(b.top, stage.y);
    EXPECT_LE(b.right, stage.x + 300);
    EXPECT_LE(b.bottom, stage.y + 250);
    EXPECT_NEAR((b.left + b.right) / 2.0, stage.x + 150, 2);
    EXPECT_NEAR((b.top + b.bottom) / 2.0, stage.y + 125, 2);

    // The key frame after it holds a selected copy; the colour reaches both.
    CKeyFrame* next = Movie().GetKeyFrame(1);
    ShapeByFrame* copy = nullptr;
    for (int i = 0; i < next->GetShapeCount(); ++i)
        if (next->GetShape(i)->GetShapeParent() == wizard->TextShape()) copy = next->GetShape(i);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsSelected());
    wizard->SetTextColour(0x00FF00);
    FireTimer(*wizard);
    EXPECT_EQ(copy->GetBodyColor(), 0x00FF00u);

    // Cancel takes it back from both.
    CShapeParent* made = wizard->TextShape();
    EXPECT_TRUE(wizard->Cancel());
    EXPECT_EQ(StateOf(made), nullptr);
    for (int k = 0; k < Movie().GetKeyFrameCount(); ++k)
        EXPECT_EQ(Movie().GetKeyFrame(k)->FindShapeOfParent(made), nullptr) << k;
}

TEST_F(EffectWizardsTest, TheSizeRuleGivesTheFontHeight) {
    struct Row {
        const char* typed;
        int unit;
        int height;
    } rows[] = {{"3", 0, 6}, {"", 0, 6}, {"40", 0, 40}, {"40", 1, -40}, {"1234", 1, -123}};
    auto wizard = OpenText({"DejaVu Sans", 400, 0, 2, 0, 0, 0});
    EXPECT_EQ(wizard->SizeText(), "6") << "a received size below 6 opens as 6";
    for (const Row& r : rows) {
        wizard->SelectUnit(r.unit);
        wizard->TypeSize(r.typed);
        EXPECT_EQ(wizard->Font().height, r.height) << r.typed << " unit " << r.unit;
    }
}

TEST_F(EffectWizardsTest, StylesFollowTheButtonsAndTheFacesScripts) {
    auto wizard = OpenText({"Not Installed", 400, 1, 24, 0, 0, 0});
    // A face that is not installed: the first listed one.
    EXPECT_EQ(wizard->FontName(), "DejaVu Sans");
    EXPECT_TRUE(wizard->ItalicPressed());
    EXPECT_TRUE(wizard->BoldEnabled());
    // Several sets: the DOS set is left out and the list is sorted.
    std::vector<std::string> scripts;
    for (const auto& s : wizard->Scripts()) scripts.push_back(s.first);
    EXPECT_EQ(scripts, (std::vector<std::string>{"Cyrillic", "Western"}));
    EXPECT_EQ(wizard->Scripts()[static_cast<std::size_t>(wizard->ScriptIndex())].first, "Western");

    struct Press {
        bool bold;  // else italic
        int weight;
        int italic;
    } presses[] = {{true, 700, 1}, {false, 700, 0}, {true, 400, 0}};
    for (const Press& p : presses) {
        p.bold ? wizard->ToggleBold() : wizard->ToggleItalic();
        EXPECT_EQ(wizard->Font().weight, p.weight);
        EXPECT_EQ(wizard->Font().italic, p.italic);
    }

    // A face of one set lists it even when it is the DOS set; without a bold style the bold
    // button is disabled, and pressing it finds no style: the first stays.
    wizard->TypeFontName("Oldterm");
    EXPECT_EQ(wizard->FontName(), "Oldterm");
    ASSERT_EQ(wizard->Scripts().size(), 1u);
    EXPECT_EQ(wizard->Scripts()[0].second, 255);
    EXPECT_EQ(wizard->CharSet(), 255);
    EXPECT_FALSE(wizard->BoldEnabled());
    EXPECT_TRUE(wizard->ItalicEnabled());
    wizard->ToggleBold();
    EXPECT_EQ(wizard->StyleIndex(), 0);
    EXPECT_EQ(wizard->Font().weight, 400);
    EXPECT_EQ(wizard->Font().italic, 0);
    // A typed name that matches no entry selects nothing.
    wizard->TypeFontName("Oldter");
    EXPECT_EQ(wizard->FontIndex(), 1);
}

TEST_F(EffectWizardsTest, SpacingOutsideItsRangeIsRefused) {
    auto wizard = OpenText({"DejaVu Sans", 400, 0, 24, 0, 5, 0});
    struct Row {
        const char* typed;
        int kept;
        bool message;
    } rows[] = {{"-50", -50, false}, {"51", -50, true}, {"12", 12, false}, {"x", 12, true}, {"-51", 12, true}};
    for (const Row& r : rows) {
        m_host.ClearRecords();
        wizard->TypeSpacing(r.typed);
        wizard->UpdateValues();
        EXPECT_EQ(wizard->Spacing(), r.kept) << r.typed;
        EXPECT_EQ(m_host.Messages().size(), r.message ? 1u : 0u) << r.typed;
    }
}

// ---- Image Effects

std::vector<PointF> CornersOf(const ShapeByFrame* state) {
    std::vector<PointF> corners;
    const auto* shape = dynamic_cast<const NSidedByFrame*>(state);
    for (int i = 0; shape && i < shape->GetVertexCount(); ++i)
        corners.push_back({shape->GetVertex(i)->GetX(), shape->GetVertex(i)->GetY()});
    return corners;
}

TEST_F(EffectWizardsTest, ImageEffectsMakesAWhiteSquareThenTheChosenPicture) {
    ImageEffectsModel images(controller, host);
    images.Initialise();
    NSidedShape* shape = images.Shape();
    ASSERT_NE(shape, nullptr);
    ShapeByFrame* state = StateOf(shape);
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->IsSelected());
    EXPECT_EQ(state->GetBodyColor(), 0xFFFFFFu);
    EXPECT_EQ(images.ImageBox(), "Select image file");
    EXPECT_EQ(CornersOf(state), (std::vector<PointF>{{294, 178}, {344, 178}, {344, 228}, {294, 228}}));
    images.RunPosted();
    EXPECT_EQ(images.PreviewCount(), 1) << "the white square previews before a picture is chosen";

    // A 101 x 51 picture below the document's folder is kept relative.
    doc->m_strDocFolder = (m_dir / "docs").string() + "/";
    fs::create_directories(m_dir / "docs" / "pictures");
    Bitmap32 picture;
    picture.Create(101, 51);
    const fs::path file = m_dir / "docs" / "pictures" / "p.png";
    ASSERT_TRUE(WritePng(picture, file.string()));
    images.ChooseImage(file.string());
    EXPECT_EQ(app::StoredToHostPath(images.ImagePath()), "pictures/p.png");
    EXPECT_EQ(images.ImageBox(), images.ImagePath());
    images.TypeTransparency("50");
    EXPECT_EQ(m_host.TimerInterval(images.PreviewTimer()), 1000u);
    FireTimer(images);
    EXPECT_EQ(images.PreviewCount(), 2);
    ASSERT_NE(shape->GetShapeBitmap(), nullptr);
    EXPECT_EQ(shape->GetShapeBitmap()->GetWidth(), 101);
    EXPECT_EQ(CornersOf(state), (std::vector<PointF>{{269, 178}, {370, 178}, {370, 229}, {269, 229}}));
    EXPECT_EQ(state->GetBodyTrans(), 128u);

    // A picture that cannot be read leaves the shape as it was.
    images.ChooseImage((m_dir / "docs" / "missing.png").string());
    FireTimer(images);
    EXPECT_EQ(CornersOf(state).size(), 4u);
    EXPECT_EQ(CornersOf(state)[0], (PointF{269, 178}));
    EXPECT_EQ(shape->GetShapeBitmap()->GetWidth(), 101);
    EXPECT_TRUE(images.Cancel());
}

TEST_F(EffectWizardsTest, ImageTransparencyPercentages) {
    struct Row {
        int percent;
        std::uint32_t value;
    } rows[] = {{0, 0}, {50, 128}, {100, 255}, {1, 3}};
    for (const Row& r : rows) EXPECT_EQ(ImageWizardTransparency(r.percent), r.value) << r.percent;

    ImageEffectsModel images(controller, host);
    images.Initialise();
    images.TypeTransparency("40");
    m_host.ClearRecords();
    images.TypeTransparency("101");
    EXPECT_EQ(images.Transparency(), 40) << "out of range is not taken";
    EXPECT_EQ(m_host.Messages().size(), 1u);
    images.Cancel();
}

}  // namespace
}  // namespace glim::test
