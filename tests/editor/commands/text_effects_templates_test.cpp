// The Text Effects Templates dialog without its window: the library's templates replayed on the
// user's text, the font, style and script lists, the timing and palette choices, the busy
// preview, and the command that lays the chosen effect onto the movie and exports it.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "document/doc_fixture.h"
#include "editor/commands/insert_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/dialogs/text_effects_templates.h"
#include "editor/table/command_ids.h"
#include "formats/swf/import/swf_file.h"
#include "model/movie/scene.h"
#include "render/text/installed_fonts.h"
#include "support/editor_session.h"
#include "support/fake_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Sets up what the dialog's model needs without a window: a saved three-frame document, an
// application whose settings point at the template library and a working folder, and a made-up
// list of installed fonts. Open builds a model on these and records in pages what it would show in
// the preview. A chosen effect is first staged in the movie's alternate frames and reaches the key
// frames only through the insert command, so ShownTexts can read either set. Tests tell that a
// preview was exported by counting the recorded pages other than the blank one.
class TextEffectsTemplates : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        ASSERT_TRUE(doc->OnSave(Path("doc.fun")));
        // With the frame a new document starts with, these two make three key frames, the count
        // that the undo test expects to get back.
        AddFrame(*doc, 0);
        AddFrame(*doc, 0);
        if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0)) scenes->GetScene(0)->SetFrameCount(3);
        app.m_strTextEffectsPath = (platform::ProgramDataFolder() / "Text Effects").string();
        fs::create_directories(Path("work"));
        app.m_strWorkingFolder = Path("work");
        // The setting holds just the beginning of a face name; the list test expects "DejaVu Sans"
        // to be selected from it.
        app.m_strScriptFontName = "DejaVu";
        app.m_nCharSet = 0;
        // Five entries but four faces: "DejaVu Sans" comes under two character sets and so offers
        // two scripts, while "Symbolic" has set 2 alone and lacks the application's set 0.
        fonts.Build(
            {{"DejaVu Sans", 0}, {"DejaVu Sans", 204}, {"Heavy Face", 0}, {"Slanted Face", 0}, {"Symbolic", 2}});
        fonts.BuildSorted();
        session.SetDocument(doc.get());
    }
    void TearDown() override {
        // The session holds a plain pointer to the document, so it lets go before the base class
        // tears down.
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }

    // The first style each face gives; "Symbolic" is no TrueType face and gives none.
    static std::vector<std::uint32_t> Styles(const std::string& face) {
        // A style is a weight with the italic flag set in the same number. The model takes its
        // style list from the first entry: "DejaVu Sans" gives three styles here, yet all four are
        // listed because the first is 400 upright.
        static const std::map<std::string, std::vector<std::uint32_t>> styles = {
            {"DejaVu Sans", {400, 700, 400 | kItalicStyle}},
            {"Heavy Face", {700, 700 | kItalicStyle}},
            {"Slanted Face", {400 | kItalicStyle}},
        };
        const auto found = styles.find(face);
        return found == styles.end() ? std::vector<std::uint32_t>{} : found->second;
    }

    // Only constructs the model; a test that needs the templates listed must still call
    // model.Open(). The hook captures the fixture and not the model, so it stays valid when the
    // model is returned. The run must outlive the model, because Add writes the chosen start and
    // end into it.
    TextTemplatesModel Open(TextTemplatesRun& run) {
        TextTemplatesModel model(run, fonts, Styles);
        model.host.navigate = [this](const std::string& page) { pages.push_back(page); };
        return model;
    }

    int TemplateIndex(const TextTemplatesModel& model, const std::string& name) const {
        const auto& names = model.Templates();
        const auto found = std::find(names.begin(), names.end(), name);
        return found == names.end() ? -1 : static_cast<int>(found - names.begin());
    }

    // The texts of the staged (or, with keyFrames, the movie's) text shapes that stand in a frame.
    std::vector<std::string> ShownTexts(bool keyFrames = false) const {
        const CFunMovie& movie = *doc->GetMainMovie();
        const int frames = keyFrames ? movie.GetKeyFrameCount() : movie.GetAltFrameCount();
        std::vector<std::string> out;
        // Goes through the shape parents and not the frames, so a letter that stands in ten frames
        // is listed once, and the order is that of the parents in the movie, not that of their
        // appearance in time.
        for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
            CShapeParent* p = movie.GetShapeParent(i);
            if (!p || !p->Is(KindTrait::Text)) continue;
            bool shown = false;
            for (int k = 0; k < frames && !shown; ++k) {
                const CKeyFrame* kf = keyFrames ? movie.GetKeyFrame(k) : movie.GetAltFrame(k);
                shown = kf->FindShapeOfParent(p) != nullptr;
            }
            // A text parent found in none of the frames asked about is left out, so letters that
            // are staged but not yet laid on the movie do not show up with keyFrames, and the
            // other way round.
            if (!shown) continue;
            std::string t;
            p->GetText(t);
            out.push_back(t);
        }
        return out;
    }

    // The pages shown that were no blank page.
    int PreviewPages() const {
        // Pages pile up over a whole test, so a test that has already shown previews compares with
        // an earlier count.
        const std::string blank = (platform::PreviewFolder() / "~test.html").string();
        return static_cast<int>(
            std::count_if(pages.begin(), pages.end(), [&](const std::string& page) { return page != blank; }));
    }

    // The order of these members matters: the session is built from app, and controller is a
    // reference taken from the session. Destruction runs backwards, so the document goes last,
    // after whatever referred to it.
    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    InstalledFontList fonts;
    std::vector<std::string> pages;
};

TEST_F(TextEffectsTemplates, EveryTemplateOfTheLibraryPlaysItsMotionOnTheUsersText) {
    TextTemplatesRun run{*doc, app, 0};
    TextTemplatesModel model = Open(run);
    // Open returns true when templates are missing, so false is the good result here.
    EXPECT_FALSE(model.Open()) << "the whole library is there";
    ASSERT_EQ(static_cast<int>(model.Templates().size()), kTextEffectsLibrarySize);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(fs::path(pages.front()).filename(), "~test.html") << "a blank page first";

    // Templates that do not simply give one shape to each letter. For "Shadow Drop" the 15
    // characters are dealt out in threes as "Hel", "lo ", "big", " wo" and "rld", each group
    // twice; without the two spaces that leaves 2 x 13 = 26 letters.
    const std::map<std::string, std::vector<std::string>> byWords = {
        {"Word by Word", {"Hello", "big", "world"}},
        {"Headline", {"Hello big world"}},
        // Two rows of the same letters, the shadow's and the letters': each copy of the template
        // gives its three shapes of each row the next three letters, to both rows alike.
        {"Shadow Drop", {"H", "e", "l", "H", "e", "l", "l", "o", "l", "o", "b", "i", "g",
                         "b", "i", "g", "w", "o", "w", "o", "r", "l", "d", "r", "l", "d"}},
    };
    // The outer spaces must be trimmed: "Headline" keeps the text in one shape and is compared
    // with exactly "Hello big world".
    model.TypeText("  Hello big world ");
    for (int i = 0; i < static_cast<int>(model.Templates().size()); ++i) {
        const std::string name = model.Templates()[static_cast<std::size_t>(i)];
        ASSERT_TRUE(model.ChooseTemplate(i)) << name;
        EXPECT_GE(model.TemplateFrameCount(), 2) << name << ": the template moves";
        // Nothing is stretched yet, so the staged frames equal the template's own. A larger count
        // would also mean that frames of the template chosen before were left behind.
        EXPECT_EQ(doc->GetMainMovie()->GetAltFrameCount(), model.TemplateFrameCount()) << name;
        const auto words = byWords.find(name);
        const std::vector<std::string> expected =
            words != byWords.end() ? words->second : std::vector<std::string>{"H", "e", "l", "l", "o", "b", "i",
                                                                              "g", "w", "o", "r", "l", "d"};
        std::vector<std::string> shown = ShownTexts();
        // Shapes that hold just a space or nothing are dropped, so the comparison covers the
        // visible letters and their order.
        std::erase(shown, " ");
        std::erase(shown, "");
        EXPECT_EQ(shown, expected) << name;
        EXPECT_TRUE(model.Palette().entries[0].inUse) << name << " offers its colour";
    }
    EXPECT_EQ(PreviewPages(), kTextEffectsLibrarySize) << "each choice exported its preview";
}

TEST_F(TextEffectsTemplates, ChoosingWithoutTextIsRefusedAndAShortLibraryIsReported) {
    fs::create_directories(Path("few"));
    fs::copy_file(platform::ProgramDataFolder() / "Text Effects" / "Drop In.fun", Path("few/Drop In.fun"));
    // Set before the model is opened, so that Open lists this folder with its single template.
    app.m_strTextEffectsPath = Path("few");
    TextTemplatesRun run{*doc, app, 1};
    TextTemplatesModel model = Open(run);
    EXPECT_TRUE(model.Open());
    EXPECT_EQ(model.Templates(), std::vector<std::string>{"Drop In"});
    EXPECT_EQ(model.Lettering().Text(), "Enter Text Here");

    for (const char* text : {"", "   "}) {
        model.TypeText(text);
        // Messages from the round before are still in the list, so the check is for exactly one
        // more.
        const std::size_t before = m_host.Messages().size();
        EXPECT_FALSE(model.ChooseTemplate(0)) << '"' << text << '"';
        ASSERT_EQ(m_host.Messages().size(), before + 1);
        EXPECT_EQ(m_host.Messages().back().text, "Missing 'Your Text'.");
        // A refused choice leaves nothing half done: no selection, no path and no staged frames.
        EXPECT_EQ(model.TemplateSelection(), -1);
        EXPECT_TRUE(model.TemplatePath().empty());
        EXPECT_EQ(doc->GetMainMovie()->GetAltFrameCount(), 0);
    }

    // A folder chosen with "..." is remembered and starts the choice over.
    model.TypeText("Hi");
    // A template has to be chosen and staged first, or the checks after SetFolder would have
    // nothing to see cleared.
    ASSERT_TRUE(model.ChooseTemplate(0));
    // This folder was never created. It is still stored in the setting, and the template list
    // simply comes out empty.
    model.SetFolder(Path("none"));
    EXPECT_EQ(app.m_strTextEffectsPath, Path("none"));
    EXPECT_TRUE(model.Templates().empty());
    EXPECT_TRUE(model.TemplatePath().empty());
    EXPECT_EQ(doc->GetMainMovie()->GetAltFrameCount(), 0);
}

TEST_F(TextEffectsTemplates, FaceStyleAndScriptListsFollowTheFont) {
    TextTemplatesRun run{*doc, app, 0};
    // The model is not opened in this test: the font, style and script lists are filled when it is
    // constructed.
    TextTemplatesModel model = Open(run);
    ASSERT_EQ(model.Lettering().Fonts().size(), 4u);
    EXPECT_EQ(model.Lettering().Face(), "DejaVu Sans") << "the face of the setting";
    EXPECT_EQ(model.Lettering().Styles(), (std::vector<std::string>{"Regular", "Italic", "Bold", "Bold Italic"}));
    EXPECT_EQ(model.Lettering().Styles()[static_cast<std::size_t>(model.Lettering().StyleIndex())], "Regular");
    ASSERT_EQ(model.Lettering().Scripts().size(), 2u);
    EXPECT_EQ(model.Lettering().CharSet(), 0);

    // Looks the face up by name, so the cases do not depend on how the list is sorted.
    const auto faceIndex = [&](const std::string& face) {
        for (std::size_t i = 0; i < model.Lettering().Fonts().size(); ++i)
            if (model.Lettering().Fonts()[i]->GetName() == face) return static_cast<int>(i);
        return -1;
    };
    struct Case {
        const char* face;
        std::vector<std::string> styles;
        const char* style;  // selected
        int weight, italic;
    };
    // A face whose first style is bold lists the bold ones, an italic one the italic ones; the
    // style in use stays when listed, else the first is taken. A face without TrueType styles
    // keeps the last list.
    const Case cases[] = {
        {"Heavy Face", {"Bold", "Bold Italic"}, "Bold", 700, 0},
        {"Slanted Face", {"Italic", "Bold Italic"}, "Italic", 400, 1},
        {"Symbolic", {"Italic", "Bold Italic"}, "Italic", 400, 1},
        {"DejaVu Sans", {"Regular", "Italic", "Bold", "Bold Italic"}, "Italic", 400, 1},
    };
    // The cases share one model and their order counts, as the style carries over. Regular is not
    // in the list of "Heavy Face", so Bold is taken; Bold is not in that of "Slanted Face", so
    // Italic is taken; "Symbolic" changes nothing; and "DejaVu Sans" lists Italic, which therefore
    // stays although Regular comes first.
    for (const Case& c : cases) {
        model.SelectFont(faceIndex(c.face));
        EXPECT_EQ(model.Lettering().Styles(), c.styles) << c.face;
        EXPECT_EQ(model.Lettering().Styles()[static_cast<std::size_t>(model.Lettering().StyleIndex())], c.style)
            << c.face;
        EXPECT_EQ(model.Lettering().Weight(), c.weight) << c.face;
        EXPECT_EQ(model.Lettering().Italic(), c.italic) << c.face;
    }
    // A face of one set lists it even when it is not the application's.
    model.SelectFont(faceIndex("Symbolic"));
    ASSERT_EQ(model.Lettering().Scripts().size(), 1u);
    EXPECT_EQ(model.Lettering().CharSet(), 2);
    model.SelectFont(faceIndex("DejaVu Sans"));
    EXPECT_EQ(model.Lettering().CharSet(), 0) << "the application's set when the face has it";
    // The second script of "DejaVu Sans" is the set 204 from the font list.
    model.SelectScript(1);
    EXPECT_EQ(model.Lettering().CharSet(), 204);
    model.SelectStyle(3);
    EXPECT_EQ(std::make_pair(model.Lettering().Weight(), model.Lettering().Italic()), std::make_pair(700, 1));

    // The size: digits only, three at most, 6 at least.
    struct SizeCase {
        const char* typed;
        const char* kept;
        int used;
    };
    // The text in the box and the size in use are separate. A "3" stays as typed, so that the user
    // can go on to "36", while 6 is used in the meantime; the "a" of "12a" and the fourth digit of
    // "1234" never enter the box.
    for (const SizeCase& c : {SizeCase{"40", "40", 40}, SizeCase{"", "", 6}, SizeCase{"3", "3", 6},
                              SizeCase{"12a", "12", 12}, SizeCase{"1234", "123", 123}}) {
        model.TypeSize(c.typed);
        EXPECT_EQ(model.Lettering().SizeText(), c.kept) << c.typed;
        EXPECT_EQ(model.Lettering().FontSize(), c.used) << c.typed;
    }
}

TEST_F(TextEffectsTemplates, EndAtStretchesTheTemplateAndTypingWaitsForTheTimer) {
    TextTemplatesRun run{*doc, app, 0};
    TextTemplatesModel model = Open(run);
    model.Open();
    // TypeText returns whether the timer is to be started.
    EXPECT_FALSE(model.TypeText("Hi")) << "no template: no timer";
    ASSERT_TRUE(model.ChooseTemplate(TemplateIndex(model, "Fade In")));
    const int n = model.TemplateFrameCount();
    ASSERT_EQ(n, 2);
    // The first entry of the end list is the template's natural end: start 0 plus 2 frames less 1
    // gives frame 1.
    EXPECT_EQ(model.EndSelection(), 0);
    EXPECT_EQ(model.EndFrame(), 1);

    // End at key frame 11 from key frame 1: span 11, each step over ceil(10 / (n - 1)) key frames.
    model.ChooseEnd(9);
    EXPECT_EQ(model.EndFrame(), 10);
    EXPECT_EQ(model.Span(), 11);
    EXPECT_EQ(model.FrameStep(), 10);
    EXPECT_EQ(doc->GetMainMovie()->GetAltFrameCount(), 11);
    EXPECT_EQ(model.TemplateFrameCount(), n) << "a stretch keeps the template's own count";

    struct StepCase {
        int end, start, frames, step;
    };
    // Worked through: 10 over 4 steps is 2.5, rounded up to 3; a single frame has no steps to
    // divide by and gives 1; from 1 to 4 in one step is 3; 8 over 4 is exactly 2.
    for (const StepCase& c : {StepCase{10, 0, 5, 3}, StepCase{10, 0, 1, 1}, StepCase{4, 1, 2, 3}, StepCase{8, 0, 5, 2}})
        EXPECT_EQ(StagedFrameStep(c.end, c.start, c.frames), c.step) << c.end << "/" << c.frames;

    // Typing starts the timer and undoes the stretch; the refresh comes when it runs out.
    const int previews = PreviewPages();
    EXPECT_TRUE(model.TypeText("Hey"));
    EXPECT_EQ(model.FrameStep(), 1);
    EXPECT_EQ(PreviewPages(), previews);
    // The timer is fired by hand, so the test does not depend on a clock.
    model.TimerFired();
    EXPECT_EQ(PreviewPages(), previews + 1);
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"H", "e", "y"}));
    // Five keys within the timer's second: each restarts it, and its one run refreshes once.
    for (const char* typed : {"Heya", "Heyad", "Heyadu", "Heyadu!", "Heyadu"}) EXPECT_TRUE(model.TypeText(typed));
    EXPECT_EQ(PreviewPages(), previews + 1);
    model.TimerFired();
    EXPECT_EQ(PreviewPages(), previews + 2);
    // The staged frames are back from 11 to the template's 2, as typing dropped the stretch.
    EXPECT_EQ(doc->GetMainMovie()->GetAltFrameCount(), 2);

    // Another start begins again from the template's timing.
    model.ChooseStart(2);
    EXPECT_EQ(model.StartFrame(), 2);
    EXPECT_EQ(model.EndFrame(), 3);
    EXPECT_EQ(model.EndEntries().front(), "Key Frame 4 (added)");

    // Add right after typing takes the text in the box, not the one previewed last.
    model.TypeText("Yo");
    ASSERT_TRUE(model.Add());
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Y", "o"}));
    EXPECT_EQ(run.start, 2);
    EXPECT_EQ(run.end, 3);
}

TEST_F(TextEffectsTemplates, APreviewBeingExportedTurnsAwayClosingAndColoursAndRunsOnceMore) {
    TextTemplatesRun run{*doc, app, 0};
    TextTemplatesModel model = Open(run);
    model.Open();
    model.TypeText("Go");
    bool inside = false;
    int pumps = 0;
    // Called while a preview is exported, which lets the test act in the middle of it. Only the
    // first call acts: inside turns away calls made by the actions themselves, and pumps turns
    // away those of later exports, which would otherwise ask for yet another refresh.
    model.host.pumpMessages = [&] {
        if (inside || pumps++ > 0) return;
        inside = true;
        // The user acts while the first preview is exported.
        EXPECT_TRUE(model.Busy());
        EXPECT_FALSE(model.Add());
        EXPECT_FALSE(model.Cancel());
        EXPECT_FALSE(model.SetPaletteColour(0, 0x00FF00, 0));
        // Unlike the calls above, these two are accepted while busy. Both changes are covered by
        // one pending refresh, which runs once the current export is done.
        model.SetSpeed(4);
        model.SetPreviewAll(true);
        EXPECT_TRUE(model.PendingRefresh());
        inside = false;
    };
    ASSERT_TRUE(model.ChooseTemplate(TemplateIndex(model, "Wave")));
    // ChooseTemplate returns only after the pending refresh has run as well, so neither flag is
    // left set.
    EXPECT_FALSE(model.Busy());
    EXPECT_FALSE(model.PendingRefresh());
    EXPECT_EQ(PreviewPages(), 2) << "the changes meanwhile gave exactly one more preview";
    EXPECT_EQ(app.m_bPreviewEntireMovie, 1);

    // A recoloured swatch survives later refreshes of the template, not the choice of another.
    model.host.pumpMessages = nullptr;
    const std::uint32_t green = 0x00C000;
    ASSERT_TRUE(model.SetPaletteColour(0, green, 0));
    // Changing the speed refreshes the template. The new colour must survive both in the swatch
    // and on the staged shape.
    model.SetSpeed(2);
    EXPECT_EQ(model.Palette().entries[0].currentColour, green);
    EXPECT_EQ(doc->GetMainMovie()->GetAltFrame(0)->GetShape(0)->GetBodyColor(), green);
    ASSERT_TRUE(model.ChooseTemplate(TemplateIndex(model, "Drop In")));
    EXPECT_NE(model.Palette().entries[0].currentColour, green);
    EXPECT_FALSE(model.CanChooseColour(5)) << "a swatch past the template's colours";
}

TEST_F(TextEffectsTemplates, TheCommandLaysTheEffectOnTheMovieAsOneStepAndItExports) {
    controller.GoToKeyFrame(1);
    FakeLibraryDialogs libraries(controller);
    // Takes the place of the dialog's window and drives a real model on the run that the command
    // hands over. It is called for both insert commands below, so the current key frame must be 1
    // again after the Undo.
    libraries.textEffectsTemplates = [&](TextTemplatesRun& run) {
        EXPECT_EQ(run.currentFrame, 1);
        TextTemplatesModel model = Open(run);
        model.Open();
        model.TypeText("Hello");
        EXPECT_TRUE(model.ChooseTemplate(TemplateIndex(model, "Drop In")));
        return model.Add() ? kInsertMovieAdd : 2;
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INSERT_TEXT_TEMPLATE));
    CFunMovie& movie = *doc->GetMainMovie();
    // The command has moved the effect out of the staging frames, and none may remain there.
    EXPECT_EQ(movie.GetAltFrameCount(), 0);
    EXPECT_GT(movie.GetKeyFrameCount(), 3) << "the effect runs past the movie's end";
    EXPECT_EQ(doc->GetKeyFrame(0)->GetShapeCount(), 0) << "it starts at the current key frame";
    // Key frames count from 0, so this is the second one, the current one; it holds one shape for
    // each of the five letters of "Hello".
    EXPECT_EQ(doc->GetKeyFrame(1)->GetShapeCount(), 5);
    EXPECT_EQ(ShownTexts(true), (std::vector<std::string>{"H", "e", "l", "l", "o"}));

    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    // Stops the test on a wrong count, as the loop that follows reads the key frames 0 to 2.
    ASSERT_EQ(movie.GetKeyFrameCount(), 3) << "one Undo takes the whole effect back";
    for (int k = 0; k < 3; ++k) EXPECT_EQ(doc->GetKeyFrame(k)->GetShapeCount(), 0) << k;

    // Laid on again, the movie exports with the effect's letters.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INSERT_TEXT_TEMPLATE));
    const fs::path swf = Path("movie.swf");
    ASSERT_TRUE(doc->ExportSwfMovie(swf.string(), true, true));
    swf::import::SwfFile file;
    swf::import::MovieHeader header;
    std::string error;
    // The header is read only if the file loaded, and either step reports through the same error
    // text.
    ASSERT_TRUE(swf::import::LoadSwfFile(swf.string(), file, error) &&
                swf::import::ReadMovieHeader(file, header, error))
        << error;
    EXPECT_GT(header.frameCount, movie.GetKeyFrameCount()) << "the letters' motion is tweened";
}

}  // namespace
}  // namespace glim::test
