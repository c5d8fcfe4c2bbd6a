// The Filter Effects dialog without its window: adding, deleting and ordering a shape's filters,
// editing the selected one's values through its rows and the value dialogs, the preview that
// gives the shape the edited filters, and what OK and Cancel leave on the shape.

#include "editor/dialogs/filter_effects_dialog.h"

#include <filesystem>
#include <fstream>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "effects/motion_script.h"
#include "kinds/clip/clip.h"

namespace glim::test {
namespace {

using namespace glim::editor;

constexpr int kBlurXRow = 3418;
constexpr int kColourRow = 2231;
constexpr int kGradientRow = 3452;
constexpr int kQualityRow = 3425;

class FilterEffectsDialog : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        doc->m_strWorkFolder = (m_dir / "test").string();
        app.m_strWorkingFolder = (m_dir / "work").string();
        app.m_strTempFolder = (m_dir / "private").string();
        for (const std::string& folder : {doc->m_strWorkFolder, app.m_strWorkingFolder, app.m_strTempFolder})
            std::filesystem::create_directories(folder);
        doc->SetModifiedFlag(false);
        host.pane.navigate = [this](const std::string& page) { pages.push_back(page); };
        host.pane.refresh = [this] { ++refreshes; };
        host.closeEditor = [this] { ++editorsClosed; };
    }

    std::unique_ptr<FilterEffectsModel> Open() {
        auto model = std::make_unique<FilterEffectsModel>(*doc, app, clip, host);
        model->Initialise();
        return model;
    }

    void GiveClip(std::initializer_list<FilterKind> kinds) {
        for (FilterKind k : kinds) clip.AddEffect(EffectList::Filters, MakeFilter(k));
    }
    std::vector<FilterKind> ClipFilters() const {
        std::vector<FilterKind> kinds;
        for (int i = 0; i < clip.EffectCount(EffectList::Filters); ++i)
            kinds.push_back(dynamic_cast<const CFilterEffect*>(clip.EffectAt(EffectList::Filters, i))->Which());
        return kinds;
    }
    static std::vector<FilterKind> Working(const FilterEffectsModel& m) {
        std::vector<FilterKind> kinds;
        for (int i = 0; i < m.FilterCount(); ++i) kinds.push_back(m.FilterAt(i)->Which());
        return kinds;
    }
    static int RowOf(FilterEffectsModel& m, int labelId) {
        for (std::size_t i = 0; i < m.Rows().rows.size(); ++i)
            if (m.Rows().rows[i].parameterId == labelId) return static_cast<int>(i);
        ADD_FAILURE() << "no row " << labelId;
        return -1;
    }
    static void Type(FilterEffectsModel& m, int labelId, const std::string& text) {
        m.Post(m.Rows().SelectRow(RowOf(m, labelId)));
        m.Rows().TypeText(text);
        m.Post(m.Rows().CommitEdit());
        m.RunPosted();
    }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    CShapeSprite clip{"clip"};
    FilterEffectsHost host;
    std::vector<std::string> pages;
    int editorsClosed = 0;
    int refreshes = 0;
};

TEST_F(FilterEffectsDialog, TheListsButtonsFollowTheSelection) {
    // A shape without filters: nothing selected, no rows, no buttons but "add".
    auto m = Open();
    EXPECT_EQ(m->Current(), -1);
    EXPECT_TRUE(m->Rows().rows.empty());
    EXPECT_FALSE(m->CanDelete() || m->CanMoveUp() || m->CanMoveDown());

    // Adding Blur selects it and lists its values; "up" and "down" stay off.
    m->Command(33230);
    EXPECT_EQ(m->FilterNames().size(), 1u);
    EXPECT_EQ(m->Current(), 0);
    EXPECT_FALSE(m->Rows().rows.empty());
    EXPECT_TRUE(m->CanDelete());
    EXPECT_FALSE(m->CanMoveUp() || m->CanMoveDown());

    // Each menu item makes its own filter, selected at the end of the list.
    for (const FilterMenuItem& item : kFilterMenu) {
        SCOPED_TRACE(item.text);
        m->Command(item.command);
        EXPECT_EQ(m->FilterAt(m->FilterCount() - 1)->Which(), item.kind);
        EXPECT_EQ(m->Current(), m->FilterCount() - 1);
        EXPECT_FALSE(m->Rows().rows.empty());
    }
    EXPECT_TRUE(m->CanMoveUp());
    EXPECT_FALSE(m->CanMoveDown());
}

TEST_F(FilterEffectsDialog, DeletingAndMovingKeepASensibleSelection) {
    struct Case {
        const char* name;
        int select;
        void (FilterEffectsModel::*act)();
        std::vector<FilterKind> after;
        int current;
    };
    using K = FilterKind;
    const Case cases[] = {
        {"delete the first", 0, &FilterEffectsModel::DeleteFilter, {K::Glow, K::Bevel}, 0},
        {"delete the last", 2, &FilterEffectsModel::DeleteFilter, {K::Blur, K::Glow}, 1},
        {"delete the middle", 1, &FilterEffectsModel::DeleteFilter, {K::Blur, K::Bevel}, 0},
        {"up from the second", 1, &FilterEffectsModel::MoveUp, {K::Glow, K::Blur, K::Bevel}, 0},
        {"up on the first", 0, &FilterEffectsModel::MoveUp, {K::Blur, K::Glow, K::Bevel}, 0},
        {"down from the second", 1, &FilterEffectsModel::MoveDown, {K::Blur, K::Bevel, K::Glow}, 2},
        {"down on the last", 2, &FilterEffectsModel::MoveDown, {K::Blur, K::Glow, K::Bevel}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clip.ClearEffects(EffectList::Filters);
        GiveClip({K::Blur, K::Glow, K::Bevel});
        auto m = Open();
        m->SelectFilter(c.select);
        ((*m).*c.act)();
        EXPECT_EQ(Working(*m), c.after);
        EXPECT_EQ(m->Current(), c.current);
        // The rows are the selected filter's: Bevel has a shadow colour row, Blur and Glow none.
        const bool bevel = m->FilterAt(m->Current())->Which() == K::Bevel;
        EXPECT_EQ(m->Rows().TextOf(3444).has_value(), bevel);
        // Cancel gives the shape back its filters in their order.
        m->RunPosted();
        ASSERT_TRUE(m->Cancel());
        EXPECT_EQ(ClipFilters(), (std::vector<FilterKind>{K::Blur, K::Glow, K::Bevel}));
        EXPECT_FALSE(doc->IsModified());
    }

    // Deleting the only filter leaves no selection and no rows.
    clip.ClearEffects(EffectList::Filters);
    GiveClip({K::Blur});
    auto m = Open();
    m->DeleteFilter();
    EXPECT_EQ(m->Current(), -1);
    EXPECT_TRUE(m->Rows().rows.empty());
}

TEST_F(FilterEffectsDialog, EditedValuesReachTheShapeAtPreviewAndOk) {
    GiveClip({FilterKind::Blur, FilterKind::Glow});
    auto m = Open();
    m->RunPosted();
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(pages.back(), m->PreviewPage());

    // A typed value goes to the working filter; the shape sees it at the next preview.
    Type(*m, kBlurXRow, "40");
    EXPECT_EQ(m->FilterAt(0)->m_BlurX, 40);
    EXPECT_GT(editorsClosed, 0);
    EXPECT_EQ(dynamic_cast<const CFilterEffect*>(clip.EffectAt(EffectList::Filters, 0))->m_BlurX, 40);

    // A refused value is corrected in its row and read as corrected.
    Type(*m, kBlurXRow, "300");
    EXPECT_EQ(*m->Rows().TextOf(kBlurXRow), "255");
    EXPECT_EQ(m->FilterAt(0)->m_BlurX, 255);

    // A choice: "High" quality.
    m->Post(m->Rows().SelectRow(RowOf(*m, kQualityRow)));
    m->Post(m->Rows().PickChoice(2));
    m->RunPosted();
    EXPECT_EQ(m->FilterAt(0)->m_Quality, 2);

    // Leaving a filter keeps its values; a value typed and not committed goes with OK.
    m->SelectFilter(1);
    m->RunPosted();
    EXPECT_EQ(m->FilterAt(0)->m_BlurX, 255);
    m->Post(m->Rows().SelectRow(RowOf(*m, kBlurXRow)));
    m->Rows().TypeText("7");
    ASSERT_TRUE(m->Ok());
    EXPECT_TRUE(doc->IsModified());
    ASSERT_EQ(ClipFilters(), (std::vector<FilterKind>{FilterKind::Blur, FilterKind::Glow}));
    EXPECT_EQ(dynamic_cast<const CFilterEffect*>(clip.EffectAt(EffectList::Filters, 0))->m_Quality, 2);
    EXPECT_EQ(dynamic_cast<const CFilterEffect*>(clip.EffectAt(EffectList::Filters, 1))->m_BlurX, 7);
}

// Each preview first shows the blank page, which lives in the program's private temporary folder
// beside the other dialogs' (never in the current folder, which may be read-only, nor over the
// test page in the document's test folder), then the movie; Replay shows the page again without
// a new export.
TEST_F(FilterEffectsDialog, APreviewShowsThePrivateBlankPageThenTheMovie) {
    GiveClip({FilterKind::Blur});
    // A working folder no one may write to.
    std::filesystem::permissions(app.m_strWorkingFolder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    auto m = Open();
    m->RunPosted();
    std::filesystem::permissions(app.m_strWorkingFolder, std::filesystem::perms::owner_all);
    EXPECT_TRUE(MessageTexts().empty()) << testing::PrintToString(MessageTexts());
    const std::filesystem::path blank = std::filesystem::path(app.m_strTempFolder) / "~test.html";
    EXPECT_TRUE(std::filesystem::is_empty(app.m_strWorkingFolder));
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0], blank.string());
    EXPECT_NE(ReadBytes(blank).find("<BODY BGCOLOR=\"#ffffff\">"), std::string::npos);
    EXPECT_EQ(pages[1], m->PreviewPage());
    EXPECT_EQ(std::filesystem::path(pages[1]).parent_path(), std::filesystem::path(doc->m_strWorkFolder));

    m->Command(ID_EFFECT_REPLAY);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(pages.size(), 2u);
}

TEST_F(FilterEffectsDialog, TheValueDialogsWriteTheirResultIntoRowAndFilter) {
    GiveClip({FilterKind::Glow, FilterKind::GradientBevel, FilterKind::GradientGlow});
    dynamic_cast<CFilterEffect*>(clip.EffectAt(EffectList::Filters, 0))->m_Color = 0x00FF00;
    std::optional<ColorRef> colourShown;
    host.chooseColour = [&](ColorRef current) -> std::optional<ColorRef> {
        colourShown = current;
        return MakeRgb(0, 0, 255);
    };
    std::vector<PreloaderGradientBand> bandsShown;
    std::optional<GradientPointerLock> lockShown;
    host.chooseGradient = [&](const std::vector<PreloaderGradientBand>& bands,
                              GradientPointerLock lock) -> std::optional<std::vector<PreloaderGradientBand>> {
        bandsShown = bands;
        lockShown = lock;
        return std::vector<PreloaderGradientBand>{{MakeRgb(255, 0, 0), 0.0, 0}, {MakeRgb(0, 0, 255), 0.5, 37}};
    };
    int flagShown = -1;
    host.editValueByFrame = [&](int flag, const std::string& text) -> std::optional<std::string> {
        flagShown = flag;
        EXPECT_EQ(text, kDefaultCurve);
        return std::string("#100|0#50|100");
    };
    auto m = Open();
    m->RunPosted();

    // Colour: the row's colour is offered, the chosen one is written opaque.
    m->Post(m->Rows().SelectRow(RowOf(*m, kColourRow)));
    m->Post(m->Rows().ClickButton());
    m->RunPosted();
    EXPECT_EQ(colourShown, MakeRgb(0, 255, 0));
    EXPECT_EQ(*m->Rows().TextOf(kColourRow), "#4278190335");
    EXPECT_EQ(m->FilterAt(0)->m_Color, 0x0000FF);

    // Value by frame: the spread button of a spread row; its flag is the parameter's.
    m->Post(m->Rows().SelectRow(RowOf(*m, kBlurXRow)));
    m->Post(m->Rows().ClickSpreadButton());
    m->RunPosted();
    EXPECT_EQ(flagShown, 0);
    EXPECT_EQ(*m->Rows().SpreadTextOf(kBlurXRow), "#100|0#50|100");
    EXPECT_EQ(m->FilterAt(0)->m_BlurXCurve, "#100|0#50|100");

    // Gradient: the fill dialog is told it edits a gradient bevel; 37 % transparency is alpha
    // 161, position 0.5 is 5000.
    m->SelectFilter(1);
    m->Post(m->Rows().SelectRow(RowOf(*m, kGradientRow)));
    m->Post(m->Rows().ClickButton());
    m->RunPosted();
    EXPECT_EQ(lockShown, GradientPointerLock::Middle) << "a gradient bevel keeps its middle pointer";
    EXPECT_EQ(bandsShown.size(), 3u);
    EXPECT_EQ(*m->Rows().TextOf(kGradientRow), "#4294901760|0#2701132031|5000");
    ASSERT_EQ(m->FilterAt(1)->Bands().size(), 2u);
    EXPECT_EQ(m->FilterAt(1)->Bands()[1].transparency, 94);
    // A gradient glow keeps its first pointer.
    m->SelectFilter(2);
    m->Post(m->Rows().SelectRow(RowOf(*m, kGradientRow)));
    m->Post(m->Rows().ClickButton());
    m->RunPosted();
    EXPECT_EQ(lockShown, GradientPointerLock::First);
    // Red at 0 and blue at 10000 come back from the gradient dialog as they went.
    const std::string redBlue = "#4294901760|0#4278190335|10000";
    EXPECT_EQ(PreloaderGradientText(PreloaderGradientBands(redBlue)), redBlue);
}

TEST_F(FilterEffectsDialog, AShapeWithAMotionScriptTakesNoFilter) {
    GiveClip({FilterKind::Blur});
    clip.AddEffect(EffectList::MotionScripts, std::make_unique<CMotionScriptEffect>());
    auto m = Open();
    m->Command(33229);
    EXPECT_EQ(m->FilterCount(), 1);
    EXPECT_EQ(m->Current(), 0);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kFilterMotionScriptClash});
}

// The kernels are the run's: opening the dialog again neither reads their table again nor, when it
// is missing, tells the user a second time.
TEST_F(FilterEffectsDialog, TheKernelTableIsReadOncePerRun) {
    const std::filesystem::path program = m_dir / "program";
    std::filesystem::create_directories(program / "Bin");
    app.m_strProgramFolder = program.string();
    GiveClip({FilterKind::Convolution});
    Open();
    Open();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"can't find convolution_matrices.txtin Bin folder"});
    std::ofstream(program / "Bin" / "convolution_matrices.txt") << "1\n3 0 x 0 0 0 0 1 0 0 0 0 Plain\n";
    Open();
    EXPECT_TRUE(app.Tables().ConvolutionMatrices().empty()) << "not looked for again in this run";
    EXPECT_EQ(MessageTexts().size(), 1u);
}

}  // namespace
}  // namespace glim::test
