// The Preloader dialog without its window: choosing a kind, editing values through the rows and
// the value dialogs, the preview with its simulated download, the replay after resizing, and what
// OK and Cancel leave in the document.

#include "editor/dialogs/preloader_dialog.h"

#include <algorithm>
#include <filesystem>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/dialogs/library_dialogs.h"
#include "effects/preloader/preloaders.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// The model queues commands instead of running them at once: Post adds one, RunPosted carries them
// out. The checks depend on this, since they can look at the queue before anything has happened.
class PreloaderDialog : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        // Previews write their files to the work folder, so it points at the test's own directory,
        // where they are looked for later.
        doc->m_strWorkFolder = m_dir.string();
        // Cleared so that a modified flag seen later comes from the dialog and not from setting
        // up.
        doc->SetModifiedFlag(false);
        host.navigate = [this](const std::string& page) { pages.push_back(page); };
        host.refresh = [this] { ++refreshes; };
        host.closeEditor = [this] { ++editorsClosed; };
    }

    // Initialise only queues the first preview; a test that wants it shown must call RunPosted
    // itself.
    std::unique_ptr<PreloaderDialogModel> Open() {
        auto model = std::make_unique<PreloaderDialogModel>(*doc, &app, host);
        model->Initialise();
        return model;
    }

    // Gives null when the document has no preloader, so tests assert on it before they use its
    // fields.
    CPreloaderEffect* Preloader() const { return dynamic_cast<CPreloaderEffect*>(doc->GetPreloader()); }

    // Rows are looked up by parameter id because their positions depend on the chosen kind. A
    // missing row is reported as a failure and gives -1.
    int RowOf(PreloaderDialogModel& m, int labelId) {
        for (std::size_t i = 0; i < m.Rows().rows.size(); ++i)
            if (m.Rows().rows[i].parameterId == labelId) return static_cast<int>(i);
        ADD_FAILURE() << "no row " << labelId;
        return -1;
    }
    // Types a value into a row and commits it, as the list's edit field does.
    void Type(PreloaderDialogModel& m, int labelId, const std::string& text) {
        // The row must be selected before text can be typed into it. Selecting and committing each
        // return a command for the model, and nothing reaches the preloader until the posted
        // commands run.
        m.Post(m.Rows().SelectRow(RowOf(m, labelId)));
        m.Rows().TypeText(text);
        m.Post(m.Rows().CommitEdit());
        m.RunPosted();
    }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    PreloaderDialogHost host;
    std::vector<std::string> pages;
    int refreshes = 0;
    int editorsClosed = 0;
};

TEST_F(PreloaderDialog, OpensOnTheDocumentsKindAndCancelRestoresIt) {
    struct Case {
        const char* name;
        std::optional<PreloaderKind> kind;
        int line;
    };
    const Case cases[] = {
        {"none", std::nullopt, 0},
        {"gradient bar", PreloaderKind::GradientBar, 1},
        {"text", PreloaderKind::Text, 2},
        {"movie file", PreloaderKind::FunFile, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null preloader stands for the "none" line, which has index 0.
        doc->SetPreloader(c.kind ? MakePreloader(*c.kind) : nullptr);
        auto m = Open();
        EXPECT_EQ(m->KindIndex(), c.line);
        EXPECT_EQ(m->Rows().rows.empty(), !c.kind);
        // Opening queues exactly one command, the preview, and has not run it yet.
        ASSERT_EQ(m->Posted().size(), 1u);
        EXPECT_EQ(m->Posted().front(), ID_PRELOADER_PREVIEW);
        // Switching to text and running the queue replaces the preloader in the document, so
        // Cancel has a real change to undo, even where there was none at first.
        m->SelectKind(2);
        m->RunPosted();
        ASSERT_TRUE(Preloader());
        EXPECT_TRUE(Preloader()->IsTextPreloader());
        EXPECT_TRUE(m->Cancel());
        EXPECT_EQ(doc->GetPreloader() != nullptr, c.kind.has_value());
        if (c.kind) {
            EXPECT_EQ(Preloader()->Which(), *c.kind);
        }
        // Cancel must also leave the document unmodified, although the preloader was swapped in
        // the meantime.
        EXPECT_FALSE(doc->IsModified());
    }
}

TEST_F(PreloaderDialog, CancelAfterEditsGivesBackTheTextPreloadersValues) {
    auto text = MakePreloader(PreloaderKind::Text);
    text->m_Message = "Wait";
    text->m_FontSize = 20;
    doc->SetPreloader(std::move(text));
    auto m = Open();
    m->RunPosted();
    EXPECT_EQ(*m->Rows().TextOf(3478), "Wait");
    EXPECT_EQ(*m->Rows().TextOf(3481), "20");
    Type(*m, 3478, "Almost there");
    Type(*m, 3481, "30");
    // The document's preloader is edited in place.
    EXPECT_EQ(Preloader()->m_Message, "Almost there");
    EXPECT_EQ(Preloader()->m_FontSize, 30);
    EXPECT_GT(editorsClosed, 0);
    // The edits went straight into the document's object, so Cancel has to restore values kept
    // from the time of opening.
    ASSERT_TRUE(m->Cancel());
    ASSERT_TRUE(Preloader());
    EXPECT_EQ(Preloader()->m_Message, "Wait");
    EXPECT_EQ(Preloader()->m_FontSize, 20);
}

TEST_F(PreloaderDialog, AKindChosenAgainStartsFromItsDefaults) {
    doc->SetPreloader(MakePreloader(PreloaderKind::Text));
    auto m = Open();
    m->RunPosted();
    // Two rows are changed so that the return to this kind can show that neither value was
    // remembered.
    Type(*m, 3478, "Changed");
    Type(*m, 3486, "40");
    m->SelectKind(1);
    m->RunPosted();
    EXPECT_TRUE(Preloader()->IsQuorbelPreloader());
    EXPECT_EQ(*m->Rows().TextOf(3459), "2");
    m->SelectKind(2);
    m->RunPosted();
    EXPECT_EQ(Preloader()->m_Message, "Loading");
    EXPECT_EQ(Preloader()->m_PreloadPercent, 100);
    EXPECT_EQ(*m->Rows().TextOf(3486), "100");
    // A line outside the list changes nothing.
    m->SelectKind(4);
    EXPECT_TRUE(m->Posted().empty());
    EXPECT_EQ(m->KindIndex(), 2);
}

TEST_F(PreloaderDialog, OkKeepsTheEditedPreloaderAndSetsTheFlag) {
    struct Case {
        const char* name;
        int line;
        int flag;
    };
    const Case cases[] = {{"no preloader", 0, 0}, {"gradient bar", 1, 1}, {"movie file", 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->SetPreloader(MakePreloader(PreloaderKind::Text));
        // Starts from the opposite of the expected flag, so the check only passes if OK really
        // writes it.
        doc->m_bHasPreloader = 1 - c.flag;
        doc->SetModifiedFlag(false);
        auto m = Open();
        m->SelectKind(c.line);
        m->RunPosted();
        ASSERT_TRUE(m->Ok());
        EXPECT_EQ(doc->m_bHasPreloader, c.flag);
        EXPECT_EQ(doc->GetPreloader() != nullptr, c.flag == 1);
        EXPECT_TRUE(doc->IsModified());
        // Ended: neither button does anything more.
        EXPECT_FALSE(m->Cancel());
        EXPECT_EQ(doc->GetPreloader() != nullptr, c.flag == 1);
    }
}

TEST_F(PreloaderDialog, PreviewShowsTheBlankPageThenTheMovieWithItsDownloadSpeed) {
    auto m = Open();
    m->RunPosted();
    // No preloader: the blank page stays.
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_EQ(std::filesystem::path(pages[0]).filename(), "~test.html");
    EXPECT_TRUE(m->PreviewPage().empty());

    // Gives the movie something to export; with a preloader chosen, the preview then goes on from
    // the blank page to a second page.
    doc->AppendNewKeyFrame()->m_nTweens = 4;
    struct Case {
        const char* name;
        int speed;
        int dialUp;
    };
    for (const Case& c : {Case{"dial-up", 0, 1}, Case{"cable", 1, 0}}) {
        SCOPED_TRACE(c.name);
        pages.clear();
        // Set before the kind is selected because the preview queued by that selection uses it.
        // Speed 0 turns the dial-up simulation on, speed 1 turns it off.
        m->downloadSpeed = c.speed;
        m->SelectKind(2);
        m->RunPosted();
        EXPECT_EQ(doc->m_bSimulateDialUp, c.dialUp);
        EXPECT_FALSE(doc->m_bSimulatingDownload);
        // The pages were cleared at the top of the round, so these two are the blank page followed
        // by the movie's page.
        ASSERT_EQ(pages.size(), 2u);
        EXPECT_EQ(pages[1], m->PreviewPage());
        EXPECT_TRUE(std::filesystem::exists(m->PreviewPage()));
        EXPECT_TRUE(std::filesystem::exists(m_dir / "~player.swf"));
    }
    // Only this one message is counted, so other messages raised along the way do not matter here.
    const auto texts = MessageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(kCouldNotCreateFile)), 0);
}

TEST_F(PreloaderDialog, OkAndCancelWaitWhileAPreviewRuns) {
    doc->SetPreloader(MakePreloader(PreloaderKind::Text));
    auto m = Open();
    std::vector<bool> answers;
    // The preview calls this while it is still running, so both buttons are pressed from inside
    // it. Had either been obeyed, the dialog would have ended in the middle of its own preview.
    host.navigate = [&](const std::string&) {
        answers.push_back(m->Ok());
        answers.push_back(m->Cancel());
    };
    // Built again after the callback is set, so the model works with it. The callback holds the
    // variable by reference and therefore reaches this new model, not the first one.
    m = std::make_unique<PreloaderDialogModel>(*doc, &app, host);
    m->Initialise();
    m->RunPosted();
    // Without this check the loop below would also pass if the preview had never called back.
    ASSERT_FALSE(answers.empty());
    for (bool a : answers) EXPECT_FALSE(a);
    EXPECT_FALSE(m->IsBusy());
    // Once the preview is over, the same button works again, so the refusal was only temporary.
    EXPECT_TRUE(m->Ok());
}

TEST_F(PreloaderDialog, ColourAndGradientValuesGoThroughTheirDialogs) {
    doc->SetPreloader(MakePreloader(PreloaderKind::GradientBar));
    std::vector<ColorRef> offered;
    // Records the colour offered and answers white, so both directions can be checked: row text to
    // dialog, and dialog back to row and preloader.
    host.chooseColour = [&](ColorRef current) -> std::optional<ColorRef> {
        offered.push_back(current);
        return MakeRgb(255, 255, 255);
    };
    std::vector<std::vector<PreloaderGradientBand>> bandsOffered;
    host.chooseGradient =
        [&](const std::vector<PreloaderGradientBand>& bands) -> std::optional<std::vector<PreloaderGradientBand>> {
        bandsOffered.push_back(bands);
        // One fully opaque red band at the start and one fully clear blue band at the end, to
        // cover both ends of position and transparency.
        return std::vector<PreloaderGradientBand>{{MakeRgb(255, 0, 0), 0.0, 0}, {MakeRgb(0, 0, 255), 1.0, 100}};
    };
    auto m = Open();
    m->RunPosted();
    // Without a current row the value dialogs open nothing.
    m->Command(ID_PRELOADER_COLOUR);
    EXPECT_TRUE(offered.empty());

    m->Post(m->Rows().SelectRow(RowOf(*m, 3461)));
    // Colour texts are "#" and a decimal number with the opacity in the top byte: opaque black is
    // 0xFF000000, which is 4278190080.
    m->Rows().CurrentRow()->value = PreloaderColourText(MakeRgb(0, 0, 0));
    EXPECT_EQ(m->Rows().CurrentRow()->value, "#4278190080");
    m->Post(m->Rows().ClickButton());
    m->RunPosted();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0], MakeRgb(0, 0, 0));
    EXPECT_EQ(*m->Rows().TextOf(3461), "#4294967295");
    // The mask drops the top byte, which MakeRgb values do not carry, so only the colour itself is
    // compared.
    EXPECT_EQ(static_cast<ColorRef>(Preloader()->m_TextColor) & 0xFFFFFF, MakeRgb(255, 255, 255));

    m->Post(m->Rows().SelectRow(RowOf(*m, 3477)));
    m->Post(m->Rows().ClickButton());
    m->RunPosted();
    ASSERT_EQ(bandsOffered.size(), 1u);
    EXPECT_FALSE(bandsOffered[0].empty());
    // Each band is written as colour and position, with positions scaled to 10000. Opaque red is
    // 0xFFFF0000, or 4294901760, at 0; fully clear blue has a top byte of 0, which leaves 255, at
    // 10000.
    EXPECT_EQ(*m->Rows().TextOf(3477), "#4294901760|0#255|10000");
    ASSERT_EQ(Preloader()->m_TopBands.size(), 2u);
    // The dialog gives transparency in percent and the preloader keeps it on a scale up to 255, so
    // 100 becomes 255.
    EXPECT_EQ(Preloader()->m_TopBands[1].transparency, 255);
}

TEST_F(PreloaderDialog, GradientTextsKeepTheirBandsThroughTheFillDialog) {
    struct Case {
        const char* name;
        std::vector<PreloaderGradientBand> bands;
        const char* text;
    };
    // The colour 1, 2, 3 is 0x010203, or 66051, when fully clear; opaque adds 0xFF000000 and gives
    // 4278256131. At 50 percent the opacity is 127, half of 255 rounded down, so black becomes
    // 0x7F000000, or 2130706432.
    const Case cases[] = {
        {"0 percent is opaque", {{MakeRgb(1, 2, 3), 0.5, 0}}, "#4278256131|5000"},
        {"100 percent is clear", {{MakeRgb(1, 2, 3), 0.25, 100}}, "#66051|2500"},
        {"two bands, 50 percent", {{0, 0, 50}, {MakeRgb(255, 255, 255), 1, 0}}, "#2130706432|0#4294967295|10000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PreloaderGradientText(c.bands), c.text);
        // What the dialog is offered gives the same text back on an unchanged OK.
        EXPECT_EQ(PreloaderGradientText(PreloaderGradientBands(c.text)), c.text);
    }
    // Reading a colour back discards the opacity byte, so opaque red compares equal to plain red.
    EXPECT_EQ(PreloaderColourOf("#4294901760"), MakeRgb(255, 0, 0));
}

TEST_F(PreloaderDialog, AMovieFileMustBeADocument) {
    doc->SetPreloader(MakePreloader(PreloaderKind::FunFile));
    auto m = Open();
    struct Case {
        const char* name;
        std::optional<std::string> answer;
        const char* value;
        bool message;
    };
    // The extension is accepted in upper case. A file of another type empties the value and shows
    // a message, while a cancelled prompt keeps the old value, so that case's value column is not
    // used.
    const Case cases[] = {
        {"a document", "/movies/Intro.FUN", "/movies/Intro.FUN", false},
        {"not a document", "/movies/intro.swf", "", true},
        {"cancelled", std::nullopt, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both the preloader and its row are reset, so a value left by the previous case cannot
        // pass for this one's result.
        Preloader()->m_FileName = "before";
        m->Rows().rows[static_cast<std::size_t>(RowOf(*m, 3485))].value = "before";
        // Messages pile up across the cases, so each case compares with the count taken just
        // before it.
        const std::size_t messages = MessageTexts().size();
        m_host.QueueFileAnswer(c.answer);
        m->Post(m->Rows().SelectRow(RowOf(*m, 3485)));
        // The previews it posts are left unrun: the movie named is not there to export.
        m->Command(ID_PRELOADER_MOVIE_FILE);
        EXPECT_EQ(Preloader()->m_FileName, c.answer ? c.value : "before");
        ASSERT_EQ(MessageTexts().size(), messages + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(MessageTexts().back(), kPreloaderNotFunFile);
        }
    }
    EXPECT_EQ(m_host.FilePrompts().back().prompt.filter, kPreloaderFileFilter);
}

TEST_F(PreloaderDialog, ResizingReplaysHalfASecondAfterTheLastSizeEvent) {
    auto m = Open();
    m->RunPosted();
    // The first two size events start no timer; the third one does. The events are therefore
    // counted, and a change to that count would show up here.
    m->SizeEvent();
    m->SizeEvent();
    EXPECT_EQ(m->ResizeTimer(), 0);
    m->SizeEvent();
    const int first = m->ResizeTimer();
    ASSERT_NE(first, 0);
    EXPECT_EQ(m_host.TimerInterval(first), 500u);
    // A further event stops the running timer and starts another, so the half second is measured
    // from the last event.
    m->SizeEvent();
    EXPECT_FALSE(m_host.IsTimerRunning(first));
    const int second = m->ResizeTimer();
    // Firing refreshes the page once, stops the timer and sets its id back to 0, so the replay
    // does not repeat.
    ASSERT_TRUE(m_host.FireTimer(second));
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(m_host.IsTimerRunning(second));
    EXPECT_EQ(m->ResizeTimer(), 0);
}

}  // namespace
}  // namespace glim::test
