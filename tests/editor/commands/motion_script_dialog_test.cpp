// The Motion Script Effects dialog without its window: the choice list and the scripts it makes,
// the script attached at once and what OK, Cancel and a refused choice leave on the shape, the
// colour and gradient rows, and the preview pane (blank page first, one preview at a time, Preview
// all, the replay after resizing on the host's timer).

#include "editor/dialogs/motion_script_dialog.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "actions/action.h"
#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/commands/effect_commands.h"
#include "editor/controller/selected_square.h"
#include "editor/dialogs/effect_option_dialogs.h"
#include "effects/canned_transitions.h"
#include "effects/letter/by_char.h"
#include "effects/letter/letter_table.h"
#include "export/web/web_page.h"
#include "kinds/clip/clip.h"
#include "kinds/nsided/nsided.h"
#include "model/effect/effect.h"
#include "model/movie/fun_movie.h"

namespace glim::test {
namespace {

using namespace glim::editor;
namespace fs = std::filesystem;

class MotionScriptDialogTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        doc->m_strWorkFolder = (m_dir / "test").string();
        fs::create_directories(doc->m_strWorkFolder);
        app.m_strWorkingFolder = (m_dir / "work").string();
        fs::create_directories(app.m_strWorkingFolder);
        app.m_strTempFolder = (m_dir / "private").string();
        fs::create_directories(app.m_strTempFolder);
        auto square = std::make_unique<NSidedShape>("square", 1);
        square->AssignNextLevel(*doc->GetCurrentMovie());
        shape = square.get();
        doc->GetCurrentMovie()->AddShapeParent(std::move(square));
        AddSelectedSquare(*doc, 0, shape, 10, 10, 20);
        programFolder = m_dir / "program";
        host.navigate = [this](const std::string& page) { pages.push_back(page); };
        host.refresh = [this] { ++refreshes; };
    }

    std::unique_ptr<EffectPreviewDialogModel> Open() {
        auto model = std::make_unique<EffectPreviewDialogModel>(*doc, app, shape, programFolder, host);
        model->Initialise();
        return model;
    }

    static int ChoiceOf(EffectPreviewDialogModel& m, int command) {
        for (std::size_t i = 0; i < m.Choices().size(); ++i)
            if (m.Choices()[i].command == command) return static_cast<int>(i);
        ADD_FAILURE() << "no choice " << command;
        return -1;
    }
    static int RowOf(EffectPreviewDialogModel& m, int labelId) {
        for (std::size_t i = 0; i < m.Rows().rows.size(); ++i)
            if (m.Rows().rows[i].parameterId == labelId) return static_cast<int>(i);
        ADD_FAILURE() << "no row " << labelId;
        return -1;
    }
    void Choose(EffectPreviewDialogModel& m, int command) {
        m.SelectChoice(ChoiceOf(m, command));
        m.RunPosted();
    }
    std::vector<int> ScriptCommands() const {
        std::vector<int> out;
        for (const auto& e : shape->Effects(EffectList::MotionScripts)) out.push_back(e->m_CommandId);
        return out;
    }
    std::string BlankPage() const { return (fs::path(app.m_strTempFolder) / web::kTestPageName).string(); }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    CShapeParent* shape = nullptr;
    fs::path programFolder;
    EffectPreviewHost host;
    std::vector<std::string> pages;
    int refreshes = 0;
};

TEST_F(MotionScriptDialogTest, ListsTheScriptsInOrderAndTheInstalledUserScripts) {
    const std::vector<MotionScriptChoice> stock = MotionScriptChoices(programFolder);
    ASSERT_EQ(stock.size(), 72u);
    EXPECT_EQ(stock.front().command, 791);
    EXPECT_STREQ(stock.front().text, "No effect");
    EXPECT_STREQ(stock[59].text, "Spin");
    EXPECT_STREQ(stock.back().text, "Write On with Bar");
    // Every line makes a script that knows its own command, so a shape's script finds its line.
    for (const MotionScriptChoice& c : stock) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<CEffect> e = MakeMotionScriptForCommand(c.command);
        ASSERT_TRUE(e);
        EXPECT_EQ(e->m_CommandId, c.command);
        EXPECT_EQ(e->IsNoEffect(), c.command == 791);
    }
    EXPECT_FALSE(MakeMotionScriptForCommand(33223));

    // Slot 2 has only the frame engine, slot 4 both, slot 5 an empty folder.
    const fs::path slots = programFolder / "Motion Scripts" / "My Scripts";
    for (int n : {2, 4, 5}) fs::create_directories(slots / ("Motion Script " + std::to_string(n)));
    std::ofstream(slots / "Motion Script 2" / "effect2.txt") << "x";
    std::ofstream(slots / "Motion Script 4" / "effect.txt") << "x";
    std::ofstream(slots / "Motion Script 4" / "effect2.txt") << "x";
    const std::vector<MotionScriptChoice> all = MotionScriptChoices(programFolder);
    ASSERT_EQ(all.size(), 74u);
    EXPECT_EQ(all[72].command, 33133);
    EXPECT_STREQ(all[72].text, "My Motion Script 2");
    EXPECT_EQ(all[73].command, 33135);
    ASSERT_TRUE(MakeMotionScriptForCommand(33133));
    EXPECT_EQ(MakeMotionScriptForCommand(33133)->m_CommandId, 33133);
}

TEST_F(MotionScriptDialogTest, EveryScriptsRowsHaveTheirNames) {
    auto m = Open();
    m->RunPosted();
    for (const MotionScriptChoice& c : m->Choices()) {
        SCOPED_TRACE(c.text);
        Choose(*m, c.command);
        if (c.command != ID_NO_MOTION_SCRIPT) {
            EXPECT_FALSE(m->Rows().rows.empty());
        }
        for (const props::PropRow& row : m->Rows().rows)
            EXPECT_FALSE(row.label.empty()) << "the row of label " << row.parameterId << " has no name";
    }
}

TEST_F(MotionScriptDialogTest, ClipRowsOfferTheDocumentsLinkedClips) {
    // Clips with a link name are offered in list order; one without and a component's are not.
    struct Clip {
        const char* link;
        int component;
    } clips[] = {{"star", 0}, {"", 0}, {"VButton", 1}, {"dot", 0}};
    for (const Clip& c : clips) {
        auto movie = std::make_shared<CFunMovie>();
        movie->m_bMainMovie = 0;
        movie->m_LinkageName = c.link;
        movie->m_bComponentMovie = c.component;
        doc->AddMovieClip(std::move(movie));
    }
    EXPECT_EQ(EffectLinkNames(*doc), (std::vector<std::string>{"star", "dot"}));

    struct Case {
        int command;
        std::vector<std::string> shown;
        int pick;
        const char* stored;  // the value that names the clip
        const char* name;
    };
    const Case cases[] = {
        {938, {"default_particle", "star", "dot"}, 2, "dot", "link_name"},
        {938, {"default_particle", "star", "dot"}, 0, "", "link_name"},
        {983, {"star", "flower", "heart", "star", "dot"}, 4, "dot", "shape_id"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        shape->ClearEffects(EffectList::MotionScripts);
        auto m = Open();
        m->RunPosted();
        Choose(*m, c.command);
        const int row = RowOf(*m, 3232);
        ASSERT_GE(row, 0);
        std::vector<std::string> shown;
        for (const props::PropChoice& choice : m->Rows().rows[static_cast<std::size_t>(row)].choices)
            if (!choice.text.empty()) shown.push_back(choice.text);
        EXPECT_EQ(shown, c.shown);
        m->Post(m->Rows().SelectRow(row));
        m->Post(m->Rows().PickChoice(c.pick));
        m->RunPosted();
        ASSERT_TRUE(m->Ok());
        const auto* effect = dynamic_cast<const CTableLetterEffect*>(shape->EffectAt(EffectList::MotionScripts, 0));
        ASSERT_TRUE(effect);
        EXPECT_EQ(effect->Text(c.name), c.stored);
    }
}

TEST_F(MotionScriptDialogTest, OpensOnTheShapesScriptAndOkOrCancelDecideWhatStays) {
    struct Case {
        const char* name;
        int own;     // the shape's script at opening; 0: none
        int chosen;  // chosen in the dialog; 0: nothing chosen
        bool ok;
        std::vector<int> after;
    };
    const Case cases[] = {
        {"none, OK", 0, 0, true, {}},
        {"none, choose Bounce, OK", 0, 33122, true, {33122}},
        {"none, choose Bounce, Cancel", 0, 33122, false, {}},
        {"Spin, choose Ripple, Cancel", 33118, 33143, false, {33118}},
        {"Spin, choose No effect, OK", 33118, 791, true, {}},
        {"Spin, OK", 33118, 0, true, {33118}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shape->ClearEffects(EffectList::MotionScripts);
        if (c.own) shape->AddEffect(EffectList::MotionScripts, MakeMotionScriptForCommand(c.own));
        doc->SetModifiedFlag(false);
        auto m = Open();
        EXPECT_EQ(m->CurrentSelection(), ChoiceOf(*m, c.own ? c.own : 791));
        // A script's parameters are listed at once; "No effect" has none.
        EXPECT_EQ(m->Rows().rows.empty(), c.own == 0);
        ASSERT_EQ(m->Posted(), std::deque<int>{ID_EFFECT_PREVIEW});
        m->RunPosted();
        if (c.chosen) {
            Choose(*m, c.chosen);
            EXPECT_EQ(ScriptCommands(), std::vector<int>{c.chosen});
            EXPECT_EQ(m->CurrentSelection(), ChoiceOf(*m, c.chosen));
        }
        EXPECT_TRUE(c.ok ? m->Ok() : m->Cancel());
        EXPECT_EQ(ScriptCommands(), c.after);
        EXPECT_EQ(doc->IsModified(), c.ok);
        EXPECT_TRUE(m->Posted().empty());
    }
}

TEST_F(MotionScriptDialogTest, AClipWithClipActionsOpensOnItsFirstParameterRow) {
    // Only a movie clip that carries clip actions opens with a row current; a plain shape, or a
    // clip without actions, opens with none.
    auto clip = std::make_unique<CShapeSprite>("mc");
    clip->CreateNestedMovie(doc.get());
    CShapeSprite* mc = clip.get();
    doc->GetCurrentMovie()->AddShapeParent(std::move(clip));
    struct Case {
        const char* name;
        CShapeParent* target;
        bool withAction;
        int current;
    };
    const Case cases[] = {
        {"square", shape, false, -1},
        {"clip without actions", mc, false, -1},
        {"clip with a clip action", mc, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.target->ClearEffects(EffectList::MotionScripts);
        c.target->AddEffect(EffectList::MotionScripts, MakeMotionScriptForCommand(33118));
        if (c.withAction) mc->AddAction(MakeAction(ActionClass::SpriteActionScripting).release());
        EffectPreviewDialogModel m(*doc, app, c.target, programFolder, host);
        m.Initialise();
        ASSERT_FALSE(m.Rows().rows.empty());
        EXPECT_EQ(m.Rows().Current(), c.current);
        EXPECT_TRUE(m.Cancel());
    }
}

TEST_F(MotionScriptDialogTest, CancelGivesBackTheShapesOwnValues) {
    auto own = std::make_unique<CSpinAS>();
    own->numCir = 7;
    own->axis = "h";
    shape->AddEffect(EffectList::MotionScripts, std::move(own));
    auto m = Open();
    m->RunPosted();
    // The rows edit the shape's script in place; a new choice replaces it.
    const int row = RowOf(*m, effect_label::kSpinsPerCharacter);
    m->Post(m->Rows().SelectRow(row));
    m->Rows().TypeText("3");
    m->Post(m->Rows().CommitEdit());
    m->RunPosted();
    EXPECT_EQ(dynamic_cast<CSpinAS*>(shape->EffectAt(EffectList::MotionScripts, 0))->numCir, 3);
    Choose(*m, 33125);
    ASSERT_TRUE(m->Cancel());
    ASSERT_EQ(shape->EffectCount(EffectList::MotionScripts), 1);
    const auto* back = dynamic_cast<const CSpinAS*>(shape->EffectAt(EffectList::MotionScripts, 0));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->numCir, 7);
    EXPECT_EQ(back->axis, "h");
    EXPECT_FALSE(m->Cancel());
}

TEST_F(MotionScriptDialogTest, AShapeWithCannedEffectsRefusesAScriptAndKeepsThePreviousChoice) {
    shape->AddEffect(EffectList::Transitions,
                     MakeCannedTransition(CannedEffectKind::FadeIn, DefaultEffectValues(CannedEffectKind::FadeIn)));
    auto m = Open();
    m->RunPosted();
    m_host.ClearRecords();
    Choose(*m, 33122);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{kMotionScriptWithCanned});
    EXPECT_EQ(m->CurrentSelection(), 0);
    EXPECT_EQ(shape->EffectCount(EffectList::Transitions), 1);
    // Only the placeholder the preview needed.
    ASSERT_EQ(shape->EffectCount(EffectList::MotionScripts), 1);
    EXPECT_TRUE(shape->EffectAt(EffectList::MotionScripts, 0)->IsNoEffect());
    EXPECT_TRUE(m->Posted().empty());
}

TEST_F(MotionScriptDialogTest, ColourAndGradientRowsGoThroughTheirDialogs) {
    shape->AddEffect(EffectList::MotionScripts, MakeMotionScriptForCommand(848));
    std::vector<ColorRef> offered;
    host.chooseColour = [&offered](ColorRef current) -> std::optional<ColorRef> {
        offered.push_back(current);
        return MakeRgb(0, 255, 0);
    };
    auto m = Open();
    m->RunPosted();
    const int row = RowOf(*m, 3004);
    m->Rows().rows[static_cast<std::size_t>(row)].value = "#" + std::to_string(0xFFFF0000u);
    m->Post(m->Rows().SelectRow(row));
    m->Post(m->Rows().ClickButton());
    m->RunPosted();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], MakeRgb(255, 0, 0));
    EXPECT_EQ(m->Rows().rows[static_cast<std::size_t>(row)].value, "#" + std::to_string(0xFF00FF00u));
    EXPECT_EQ(*m->Rows().TextOf(3004), "#" + std::to_string(0xFF00FF00u));

    // A gradient text of one entry without a following "#" is one band.
    Choose(*m, 983);
    std::vector<PreloaderGradientBand> given;
    host.chooseGradient = [&given](const std::vector<PreloaderGradientBand>& bands) {
        given = bands;
        return std::optional(bands);
    };
    auto g = std::make_unique<EffectPreviewDialogModel>(*doc, app, shape, programFolder, host);
    g->Initialise();
    g->RunPosted();
    const int bands = RowOf(*g, 3536);
    const std::string text = "#" + std::to_string(0xFF0000FFu) + "|5000";
    g->Rows().rows[static_cast<std::size_t>(bands)].value = text;
    g->Post(g->Rows().SelectRow(bands));
    g->Post(g->Rows().ClickButton());
    g->RunPosted();
    ASSERT_EQ(given.size(), 1u);
    EXPECT_EQ(given[0].colour, MakeRgb(0, 0, 255));
    EXPECT_DOUBLE_EQ(given[0].position, 0.5);
    EXPECT_EQ(g->Rows().rows[static_cast<std::size_t>(bands)].value, text);
    EXPECT_TRUE(g->Cancel());
    EXPECT_TRUE(m->Cancel());
}

TEST_F(MotionScriptDialogTest, APreviewShowsTheBlankPageThenTheShapesMovieOnceAtATime) {
    for (int markOfWeb : {0, 1}) {
        SCOPED_TRACE(markOfWeb);
        app.m_bMarkOfWeb = markOfWeb;
        pages.clear();
        // A second preview asked for while one runs returns at once and is not queued; OK and
        // Cancel wait for the preview.
        std::unique_ptr<EffectPreviewDialogModel> m;
        int pumped = 0;
        host.pumpMessages = [&] {
            if (pumped++ > 0) return;
            m->Command(ID_EFFECT_PREVIEW);
            EXPECT_FALSE(m->Ok());
            EXPECT_FALSE(m->Cancel());
        };
        m = Open();
        m->RunPosted();
        EXPECT_EQ(m->PreviewCount(), 1);
        EXPECT_TRUE(m->Posted().empty());
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[0], BlankPage());
        EXPECT_EQ(pages[1], doc->m_strTestPagePath);
        EXPECT_EQ(fs::path(pages[1]).parent_path(), fs::path(doc->m_strWorkFolder));
        EXPECT_TRUE(fs::exists(fs::path(doc->m_strWorkFolder) / "~player.swf"));
        std::ifstream in(BlankPage(), std::ios::binary);
        std::stringstream blank;
        blank << in.rdbuf();
        EXPECT_EQ(blank.str(), web::BlankPreviewPage(markOfWeb != 0));
        host.pumpMessages = nullptr;
        EXPECT_TRUE(m->Cancel());
    }
}

TEST_F(MotionScriptDialogTest, ABlankPageThatCannotBeWrittenIsReportedAndThePreviewGoesOn) {
    app.m_strTempFolder = (m_dir / "missing" / "folder").string();
    auto m = Open();
    m->RunPosted();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Could not create the file"});
    EXPECT_EQ(m->PreviewCount(), 1);
    EXPECT_EQ(pages, std::vector<std::string>{doc->m_strTestPagePath});
}

TEST_F(MotionScriptDialogTest, AFailedExportLeavesTheBlankPageInsteadOfTheLastMovie) {
    app.m_bPreviewEntireMovie = 0;
    auto m = Open();
    m->RunPosted();
    ASSERT_EQ(pages.size(), 2u) << testing::PrintToString(MessageTexts());
    const std::string shown = pages[1];
    // The test movie can no longer be written (a folder stands in its place): the export fails
    // and says why.
    fs::create_directories(m_dir / "blocked" / "~player.swf" / "x");
    doc->m_strWorkFolder = (m_dir / "blocked").string();
    pages.clear();
    m_host.ClearRecords();
    m->Post(ID_EFFECT_PREVIEW);
    m->RunPosted();
    EXPECT_FALSE(MessageTexts().empty());
    EXPECT_EQ(pages, std::vector<std::string>{BlankPage()});
    EXPECT_EQ(m->LastPage(), shown);
    EXPECT_FALSE(m->IsBusy());
    EXPECT_TRUE(m->Cancel());
}

TEST_F(MotionScriptDialogTest, PreviewAllShowsTheWholeMovieWithTheChosenScriptSwappedIn) {
    shape->AddEffect(EffectList::MotionScripts, MakeMotionScriptForCommand(33118));
    app.m_bPreviewEntireMovie = 0;
    auto m = Open();
    m->RunPosted();
    EXPECT_FALSE(m->PreviewAll());
    // Toggling twice leaves the setting as it was and previews twice more.
    for (int expected : {1, 0}) {
        m->Command(ID_EFFECT_PREVIEW_ALL);
        EXPECT_EQ(app.m_bPreviewEntireMovie, expected);
        EXPECT_EQ(m->Posted(), std::deque<int>{ID_EFFECT_PREVIEW});
        m->RunPosted();
    }
    EXPECT_EQ(m->PreviewCount(), 3);
    m->Command(ID_EFFECT_PREVIEW_ALL);
    m->RunPosted();
    // The shape keeps its own script object after the whole movie was exported with a copy.
    const CEffect* own = shape->EffectAt(EffectList::MotionScripts, 0);
    m->Post(ID_EFFECT_PREVIEW);
    m->RunPosted();
    EXPECT_EQ(shape->EffectAt(EffectList::MotionScripts, 0), own);
    EXPECT_EQ(shape->EffectCount(EffectList::MotionScripts), 1);
    EXPECT_EQ(m->LastPage(), doc->m_strTestPagePath);
    // Without a selected shape the whole-movie preview ends before any export.
    doc->GetKeyFrame(0)->GetShape(0)->Deselect();
    const int before = m->PreviewCount();
    m->Post(ID_EFFECT_PREVIEW);
    m->RunPosted();
    EXPECT_EQ(m->PreviewCount(), before);
    EXPECT_FALSE(m->IsBusy());
    EXPECT_TRUE(m->Ok());
}

// A host that gives no timers: each timer the pane asks for is refused with the plain message,
// and nothing is replayed or previewed by it.
TEST_F(MotionScriptDialogTest, ARefusedTimerIsToldAndLeavesNoTimer) {
    struct TimerlessHost : platform::ScriptedHost {
        int StartTimer(unsigned, TimerCallback) override { return 0; }
    } none;
    platform::HostGuard noTimers(none);
    auto m = Open();
    m->RunPosted();
    for (int i = 0; i < 3; ++i) m->SizeEvent();
    m->StartPreviewTimer(1000);
    ASSERT_EQ(none.Messages().size(), 2u);
    for (const auto& message : none.Messages()) {
        EXPECT_EQ(message.text, "Unable to obtain timer");
        EXPECT_EQ(message.caption, "IDT_TIMER_0");
        EXPECT_EQ(message.flags & platform::MB_ICONMASK, 0u);
    }
    EXPECT_EQ(m->Pane().ReplayTimer(), 0);
    EXPECT_EQ(m->PreviewTimer(), 0);
    EXPECT_TRUE(m->Posted().empty());
    EXPECT_TRUE(m->Ok());
}

TEST_F(MotionScriptDialogTest, ResizingReplaysOnceFiveHundredMillisecondsAfterTheLastSize) {
    auto m = Open();
    m->RunPosted();
    m->SizeEvent();
    m->SizeEvent();
    EXPECT_EQ(m_host.RunningTimerCount(), 0u);
    m->SizeEvent();
    m->SizeEvent();
    ASSERT_EQ(m_host.RunningTimerCount(), 1u);
    EXPECT_EQ(m_host.TimerInterval(m->Pane().ReplayTimer()), kEffectReplayDelayMs);
    EXPECT_TRUE(m_host.FireTimer(m->Pane().ReplayTimer()));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(m_host.RunningTimerCount(), 0u);
    EXPECT_EQ(m->PreviewCount(), 1);

    // The replay and the delayed preview are two timers: a resize after an edit leaves the
    // edit's preview to come, and each tick does its own work.
    m->StartPreviewTimer(1000);
    EXPECT_EQ(m_host.TimerInterval(m->Pane().PreviewTimer()), 1000u);
    EXPECT_TRUE(m_host.FireTimer(m->Pane().PreviewTimer()));
    EXPECT_EQ(m->PreviewCount(), 2);
    m->StartPreviewTimer(1000);
    m->SizeEvent();
    ASSERT_EQ(m_host.RunningTimerCount(), 2u);
    EXPECT_TRUE(m_host.FireTimer(m->Pane().ReplayTimer()));
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(m->PreviewCount(), 2);
    ASSERT_EQ(m_host.RunningTimerCount(), 1u);
    EXPECT_TRUE(m_host.FireTimer(m->Pane().PreviewTimer()));
    EXPECT_EQ(m->PreviewCount(), 3);
    EXPECT_EQ(refreshes, 2);
    // A choice, a preview and the ends stop a pending timer.
    m->SizeEvent();
    m->SelectChoice(ChoiceOf(*m, 33122));
    EXPECT_EQ(m_host.RunningTimerCount(), 0u);
    m->SizeEvent();
    EXPECT_TRUE(m->Cancel());
    EXPECT_EQ(m_host.RunningTimerCount(), 0u);
}

}  // namespace
}  // namespace glim::test
