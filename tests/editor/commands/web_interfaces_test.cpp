// "Web Interfaces": the list of the library folder, the preview page beside the movie chosen,
// the insert of the chosen document; and "Add Flash Movie to Web Page (Expert Mode)...".

#include "editor/dialogs/preview_web_interfaces.h"

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/commands/preview_commands.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/dialogs/web_code_model.h"
#include "model/movie/fun_movie.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// A movie of 400 × 300 pixels on the colour (0x10, 0x20, 0x30), version 6.
const unsigned char kInterfaceSwf[] = {0x46, 0x57, 0x53, 0x06, 0x1e, 0x00, 0x00, 0x00, 0x78, 0x00,
                                       0x03, 0xe8, 0x00, 0x00, 0x0b, 0xb8, 0x00, 0x00, 0x0c, 0x01,
                                       0x00, 0x43, 0x02, 0x10, 0x20, 0x30, 0x40, 0x00, 0x00, 0x00};

// Gives each test its own library, working and temporary folder under m_dir and points the app's
// paths at them, so a page written to the wrong folder shows up as a file where none belongs.
class WebInterfaces : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        library = m_dir / "interfaces";
        work = m_dir / "work";
        fs::create_directories(library);
        fs::create_directories(work);
        app.m_strWebInterfacesPath = library.string();
        app.m_strWorkingFolder = work.string();
        // Kept apart from the working folder so that a test can tell which of the two received the
        // blank page.
        app.m_strTempFolder = (m_dir / "private").string();
        fs::create_directories(app.m_strTempFolder);
        app.m_bMarkOfWeb = 0;
    }
    // The length is passed explicitly because the movie contains zero bytes. Built from a plain C
    // string, the file would end before the first of them, after five bytes.
    void PutSwf(const std::string& name) {
        WriteBytes(library / name, std::string(reinterpret_cast<const char*>(kInterfaceSwf), sizeof kInterfaceSwf));
    }
    app::CFunApp app;
    fs::path library, work;
};

TEST_F(WebInterfaces, ListPreviewAndChoice) {
    // The names are out of order and mix letter cases, and one has another extension. The next
    // line adds a directory whose name ends in ".fun", which must not be listed as a document.
    for (const char* name : {"menu.fun", "Banner.FUN", "about.fun", "notes.txt"}) WriteBytes(library / name, "x");
    fs::create_directories(library / "folder.fun");
    PutSwf("menu.swf");
    WebInterfacesModel model(app);
    const std::optional<std::string> blank = model.Start();
    ASSERT_TRUE(blank);
    EXPECT_EQ(fs::path(*blank), fs::path(app.m_strTempFolder) / "~test.html");
    EXPECT_FALSE(fs::exists(work / "~test.html")) << "the blank page went to the current folder";
    EXPECT_EQ(ReadBytes(*blank).find("<BODY BGCOLOR=\"#ffffff\">"), ReadBytes(*blank).find("<BODY"));
    // The extension is dropped and the order ignores letter case. A plain byte comparison would
    // put "Banner" before "about", because capitals sort first.
    EXPECT_EQ(model.Names(), (std::vector<std::string>{"about", "Banner", "menu"}));
    // Fewer than 28 web interfaces: the libraries are taken to be missing.
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{kLibrariesMissing}));
    EXPECT_EQ(model.TemplatePath(), "");

    // A line past the end changes nothing.
    EXPECT_FALSE(model.Select(3, 440, 340));
    EXPECT_EQ(model.TemplatePath(), "");

    // "menu": 400 × 300 fitted into 420 × 320 less 20 each way: 400 × 300.
    const std::optional<std::string> page = model.Select(2, 420, 320);
    ASSERT_TRUE(page);
    EXPECT_EQ(fs::path(*page), library / "~temp.html");
    EXPECT_EQ(model.TemplatePath(), (library / "menu.fun").string());
    const std::string text = ReadBytes(*page);
    EXPECT_NE(text.find("id=webinterface width=400 height=300 codebase="), std::string::npos) << text;
    EXPECT_NE(text.find("<param name=\"bgcolor\" value=\"#102030\">"), std::string::npos);
    // The movie is named without a folder because the page is written beside it in the library.
    EXPECT_NE(text.find("<param name=\"movie\" value=\"menu.swf\">"), std::string::npos);
    EXPECT_TRUE(fs::exists(library / "ruffle" / "ruffle.js")) << "the page plays the movie through the copy beside it";

    // "about" has no movie beside it: the message, no page, but "Add" would hand it back.
    const size_t before = m_host.Messages().size();
    EXPECT_FALSE(model.Select(0, 440, 340));
    ASSERT_EQ(m_host.Messages().size(), before + 1);
    EXPECT_EQ(m_host.Messages().back().text,
              "Expecting to find a swf file in the Web Interfaces folder called about.swf\r\n\r\n"
              "This Web Interfaces screen is designed to only work with files from the Web Interfaces folder.");
    // The choice is stored even when Select returns no page, so a missing movie does not keep the
    // document from being chosen.
    EXPECT_EQ(model.TemplatePath(), (library / "about.fun").string());
}

TEST_F(WebInterfaces, UnwritableBlankPageIsReported) {
    // Neither of these two folders is created, so the page file cannot be opened.
    app.m_strTempFolder = (m_dir / "missing" / "deeper").string();
    WebInterfacesModel model(app);
    EXPECT_FALSE(model.Start());
    const std::vector<std::string> texts = MessageTexts();
    ASSERT_FALSE(texts.empty());
    // Only the first message is compared. The library is empty here as well, so others may follow
    // it.
    EXPECT_EQ(texts.front(), "Could not create the file");
}

// Plays the window's part: it starts the model, selects a row as a user would and returns the code
// the dialog closes with. The counters record how often the insert called each step.
struct InterfaceShell : WebInterfacesShell {
    int RunWebInterfaces(WebInterfacesModel& dialog) override {
        ++runs;
        dialog.Start();
        if (select >= 0) dialog.Select(select, 440, 340);
        return result;
    }
    void CenterStage() override { ++centred; }
    void HidePanes() override { ++hidden; }
    void RestorePanes() override { ++restored; }
    bool IsBonesMode() const override { return bones; }
    // A negative row means that the user chooses nothing.
    int select = -1;
    // Any value other than kWebInterfaceAdd will do here; the tests use 2 for a dialog that was
    // cancelled.
    int result = 2;
    int runs = 0, centred = 0, hidden = 0, restored = 0;
    bool bones = false;
};

TEST_F(WebInterfaces, AddInsertsTheChosenDocumentAndTakesItsStage) {
    // The library's document: 320 × 200 on black, two key frames.
    {
        // The inner scope destroys this document before any insert reads its file.
        auto other = NewDoc();
        other->m_Settings.m_nMovieWidth = 320;
        other->m_Settings.m_nMovieHeight = 200;
        other->m_Settings.m_clrBackground = 0;
        AddFrame(*other, 0);
        ASSERT_TRUE(other->OnSave((library / "menu.fun").string()));
    }
    PutSwf("menu.swf");
    struct Case {
        const char* name;
        int select;
        int result;
        bool inserted;
    };
    // An insert needs both a chosen row and the Add result; the second and third cases each lack
    // one of them. "menu" is the only document in the library, so it is row 0.
    const Case cases[] = {
        {"add", 0, kWebInterfaceAdd, true},
        {"cancel after choosing", 0, 2, false},
        {"add without a choice", -1, kWebInterfaceAdd, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        // Set to true so that the false expected after an insert can only have come from the
        // library's document.
        doc->m_Settings.m_bLoop = true;
        InterfaceShell shell;
        shell.select = c.select;
        shell.result = c.result;
        EXPECT_EQ(InsertWebInterface(*doc, app, shell), c.inserted);
        EXPECT_EQ(shell.runs, 1);
        // The panes are hidden and restored once in every case, a cancelled dialog included.
        EXPECT_EQ(shell.hidden, 1);
        EXPECT_EQ(shell.restored, 1);
        EXPECT_FALSE(fs::exists(library / "~temp.html")) << "the preview page goes with the dialog";
        EXPECT_EQ(doc->GetMainMovie()->GetAltFrameCount(), 0);
        if (c.inserted) {
            // The inserted frames replace those of the new document. Added to its one key frame,
            // they would make three.
            EXPECT_EQ(doc->GetMainMovie()->GetKeyFrameCount(), 2);
            EXPECT_EQ(doc->m_Settings.m_nMovieWidth, 320u);
            EXPECT_EQ(doc->m_Settings.m_nMovieHeight, 200u);
            EXPECT_EQ(doc->m_Settings.m_clrBackground, 0u);
            EXPECT_FALSE(doc->m_Settings.m_bLoop);
            // The app's own movie width must follow the document's.
            EXPECT_EQ(app.m_nMovieWidth, 320);
            EXPECT_EQ(shell.centred, 1);
        } else {
            // 550 is the new document's own width, which stays when nothing is inserted.
            EXPECT_EQ(doc->m_Settings.m_nMovieWidth, 550u);
            EXPECT_TRUE(doc->m_Settings.m_bLoop);
            EXPECT_EQ(shell.centred, 0);
        }
    }
    // Not in bones mode.
    auto doc = NewDoc();
    InterfaceShell bones;
    bones.bones = true;
    EXPECT_FALSE(IsWebInterfaceInsertEnabled(*doc, bones));
    // The insert checks the mode itself and does not rely on the command being disabled; the
    // dialog is never run.
    EXPECT_FALSE(InsertWebInterface(*doc, app, bones));
    EXPECT_EQ(bones.runs, 0);
}

TEST_F(WebInterfaces, ExpertModePostsTheChosenMethod) {
    struct ExpertShell : PlayShell {
        bool IsPlaying() const override { return playing; }
        void EndEditsDiscardingFrameUndo(bool endTracker, bool endPointMode) override {
            // Both flags must be true, so ending only one of the two kinds of edit leaves this
            // false.
            prepared = endTracker && endPointMode;
        }
        bool playing = false;
        bool prepared = false;
    };
    // An empty choice stands for a cancelled question. The posted commands are written as plain
    // numbers, so posting a different id fails the case.
    struct Case {
        const char* name;
        bool playing;
        std::optional<int> choice;
        std::vector<int> posted;
        int repaints;
    };
    const Case cases[] = {
        {"rewrite", false, cmd::ID_ADD_TO_PAGE_REWRITE, {32990}, 0},
        {"copy and paste", false, cmd::ID_ADD_TO_PAGE_COPY_PASTE, {33148}, 0},
        {"cancel", false, std::nullopt, {}, 1},
        {"playing", true, cmd::ID_ADD_TO_PAGE_REWRITE, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto doc = NewDoc();
        ExpertShell shell;
        shell.playing = c.playing;
        std::vector<int> posted;
        int repaints = 0, asked = 0;
        // The three callbacks ask for the method, post the command and repaint. Cancelling posts
        // nothing and repaints once, while a choice posts once without a repaint.
        const bool ran = AddToWebPageExpert(
            *doc, shell,
            [&] {
                ++asked;
                return c.choice;
            },
            [&](int command) { posted.push_back(command); }, [&] { ++repaints; });
        EXPECT_EQ(ran, !c.posted.empty());
        EXPECT_EQ(posted, c.posted);
        EXPECT_EQ(repaints, c.repaints);
        EXPECT_EQ(asked, c.playing ? 0 : 1);
        // Edits are ended even when the question is then cancelled. While the movie plays, the
        // command returns before ending edits or asking.
        EXPECT_EQ(shell.prepared, !c.playing);
    }
}

}  // namespace
}  // namespace glim::test
