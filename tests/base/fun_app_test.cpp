/*
 * Starts and closes the application object without a real user or desktop: TestApp fixes what the
 * program asks of its surroundings and records the steps it would show, and a scripted host
 * answers the message boxes. Settings live in a text file inside the test's temporary folder, so a
 * test can write them before a start, read them after a save, or let a second application object
 * pick up what the first one stored. Start ties this together by handing over the store before
 * calling InitInstance. The plain tests call free and static helpers and need none of this.
 */
#include "base/app/fun_app.h"

#include "base/host/scripted_host.h"
#include "base/settings/registry.h"
#include "base/settings/registry_key.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

using namespace glim::app;
using glim::platform::HostGuard;
using glim::platform::IDNO;
using glim::platform::IDYES;
using glim::platform::RegistryKey;
using glim::platform::RegistryStore;
using glim::platform::ScriptedHost;
using glim::test::TempFolder;

namespace {

// The application object with its seams recorded and its surroundings fixed.
class TestApp : public CFunApp {
public:
    // Read during InitInstance, so a test has to change it before calling Start; an empty string
    // plays the part of a failed lookup.
    std::string currentDirectory = "/home/ann/work";
    // Names in the order of the calls, so tests can check the sequence as well as the presence of
    // a step.
    std::vector<std::string> seams;

protected:
    // The font name and 204 must come back in the application's font and character set members
    // when the store holds no others.
    SettingsEnvironment QueryEnvironment() override {
        return SettingsEnvironment{1280, 1024, "DejaVu Sans", 204, true};
    }
    std::string QueryCurrentDirectory() override { return currentDirectory; }
    bool CreateDocumentTemplate() override { return Seam("template"); }
    bool ProcessCommandLine() override { return Seam("command line"); }
    void ApplyFrameAndDocumentSettings() override { Seam("frame and document"); }
    void ShowMainWindow() override { Seam("main window"); }
    void ShowStartupPanels() override { Seam("panels"); }
    void ShowTipAtStartup() override { Seam("tip"); }
    void SaveMainWindowPlacement() override { Seam("placement"); }

private:
    // The constant true lets start-up run on past the template and command line steps; the void
    // overrides ignore it.
    bool Seam(const char* name) {
        seams.push_back(name);
        return true;
    }
};

// Points the program data folder at a test folder for the test's lifetime.
class DataFolderGuard {
public:
    explicit DataFolderGuard(const std::filesystem::path& folder) {
        // Copied into m_old before setenv runs, because setenv may invalidate the pointer that
        // getenv returned.
        if (const char* old = std::getenv("GLIM_DATA_DIR")) m_old = old;
        setenv("GLIM_DATA_DIR", folder.c_str(), 1);
    }
    ~DataFolderGuard() {
        if (m_old.empty())
            unsetenv("GLIM_DATA_DIR");
        else
            setenv("GLIM_DATA_DIR", m_old.c_str(), 1);
    }

private:
    std::string m_old;
};

class FunAppTest : public ::testing::Test {
protected:
    FunAppTest() : data(dir.Path()), guard(host) {}

    // Each call builds a new object on the same path, so what tests and applications share is the
    // file, not the object.
    RegistryStore Store() const { return RegistryStore(dir / "registry.txt"); }
    // The store has to be set before InitInstance, which reads the settings. A failed assertion
    // here leaves only this helper; the calling test carries on.
    void Start(TestApp& app, std::vector<std::string> args = {}) {
        app.SetSettingsStore(Store());
        ASSERT_TRUE(app.InitInstance(args));
    }

    // Declaration order matters: the folder must exist before its path goes into the environment,
    // and the host before the guard that refers to it. Destruction runs in reverse, so the
    // environment is restored before the folder object goes.
    TempFolder dir;
    DataFolderGuard data;
    ScriptedHost host;
    HostGuard guard;
};

TEST_F(FunAppTest, FirstRunAsksBothQuestionsAndTheNextRunNeither) {
    // Both answers are queued up front, but the start takes only the first; the second waits for
    // AskWaitingGuideQuestion.
    host.QueueAnswer(IDYES);
    host.QueueAnswer(IDYES);
    {
        // The inner scope ends this object before the second run, so the second can learn of the
        // answers only through the store.
        TestApp app;
        Start(app);
        EXPECT_EQ(host.Messages()[0].text,
                  "Would you like to configure Glimmerstride for your task and skill level at this "
                  "time?\n\nIf not, you can do it later in File > Configure or set preferences in "
                  "File > Preferences.");
        // The configure wizard is posted and comes first: the second question waits for it.
        EXPECT_EQ(host.PostedCommands(), (std::vector<int>{ID_FILE_CONFIGURE}));
        ASSERT_EQ(host.Messages().size(), 1u);
        app.AskWaitingGuideQuestion();
        ASSERT_EQ(host.Messages().size(), 2u);
        EXPECT_EQ(host.Messages()[1].text,
                  "Would you like some help in getting started? It will take just a few minutes "
                  "of your time.");
        EXPECT_EQ(host.PostedCommands(), (std::vector<int>{ID_FILE_CONFIGURE, ID_HELP_INTERACTIVE_TUTORIAL}));
        app.AskWaitingGuideQuestion();
        EXPECT_EQ(host.Messages().size(), 2u) << "asked once";
        EXPECT_EQ(app.m_bDontAskSkillLevel, 1);
        EXPECT_EQ(app.m_bDontAskGuideWizard, 1);
        EXPECT_EQ(std::count(app.seams.begin(), app.seams.end(), "tip"), 0);
        // Stores the two "don't ask" flags; the silent second run depends on them.
        app.SaveSettings();
    }
    // Drops the first run's messages and commands, so the empty checks below speak for the second
    // run alone.
    host.ClearRecords();
    TestApp second;
    Start(second);
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(host.PostedCommands().empty());
    EXPECT_EQ(std::count(second.seams.begin(), second.seams.end(), "tip"), 1);
}

TEST_F(FunAppTest, AnswersNoPostNothingAndWizardsLevelSkipsTheGuide) {
    // With No to the first question no wizard is posted, so nothing has to be waited for and the
    // guide question comes within the same start: two messages without a call to
    // AskWaitingGuideQuestion.
    host.QueueAnswer(IDNO);
    host.QueueAnswer(IDNO);
    TestApp declined;
    Start(declined);
    EXPECT_EQ(host.Messages().size(), 2u);
    EXPECT_TRUE(host.PostedCommands().empty());
    EXPECT_EQ(declined.m_bDontAskGuideWizard, 1);  // asked once, whatever the answer

    host.ClearRecords();
    Store().WriteDword(kSettingsKey, "nSkillLevel", kSkillWizards);
    // Silences the skill question, which leaves the level as the reason that the guide question is
    // not asked.
    Store().WriteDword(kSettingsKey, "bDontAskSkillLevel", 1);
    Store().WriteDword(kSettingsKey, "bDrawSymbolsPref", 0);
    TestApp wizards;
    Start(wizards);
    EXPECT_TRUE(host.Messages().empty());
    // Skipping is not asking: the flag stays 0, unlike after a No.
    EXPECT_EQ(wizards.m_bDontAskGuideWizard, 0);
    // The Wizards level draws symbols and hides the scenes icon whatever the preferences say.
    EXPECT_EQ(wizards.m_bScenesIcon, 0);
    EXPECT_EQ(wizards.m_bDrawSymbols, 1);
}

TEST_F(FunAppTest, StartUpReadsSettingsFoldersAndCommandLine) {
    Store().WriteDword(kSettingsKey, "nSkillLevel", 773);
    // With both questions silenced no answers need queuing, and the tip seam is reached at the end
    // of the list below.
    Store().WriteDword(kSettingsKey, "bDontAskSkillLevel", 1);
    Store().WriteDword(kSettingsKey, "bDontAskGuideWizard", 1);
    Store().WriteDword(kSettingsKey, "bShowExplorer", 1);
    Store().WriteDword(kSettingsKey, "bShowScore", 1);
    // Out-of-range values are pulled to a limit rather than refused: a rate of 0 is read as 1 and
    // the offset 900 as 300, while the 7 undos pass unchanged.
    Store().WriteDword(kSettingsKey, "nFrameRate", 0);
    Store().WriteDword(kSettingsKey, "nViewOffsetY", 900);
    Store().WriteDword(kSettingsKey, "nGlobalUndos", 7);
    // The question marks are dropped and the rest is kept, giving "/media/movies".
    Store().WriteString(kSettingsKey, "Insert Movie Path", "/media/mo?vies?");
    Store().WriteString(kSettingsKey, "Clip Art Path", "/old/clipart");

    TestApp app;
    // The argument with a leading dash is passed over, the first one without it becomes the
    // document, and "other.fun" is ignored.
    Start(app, {"-psn", "/home/ann/intro.fun", "other.fun"});
    EXPECT_EQ(app.m_nSkillLevel, kSkillBasic);
    EXPECT_EQ(app.m_nFrameRate, 1);
    EXPECT_EQ(app.m_FrameSettings.m_nViewOffsetY, 300);
    EXPECT_EQ(app.m_DocSettings.m_nGlobalUndos, 7);
    EXPECT_EQ(app.m_strCommandLineDocument, "/home/ann/intro.fun");
    EXPECT_EQ(app.m_strProgramFolder, dir.Path().string());
    EXPECT_FALSE(app.m_strTempFolder.empty());
    EXPECT_NE(app.m_strTempFolder, app.m_strProgramFolder);
    EXPECT_EQ(app.m_strWorkingFolder, "/home/ann/work");
    EXPECT_EQ(app.m_nCharSet, 204);
    EXPECT_EQ(app.m_nPrevFontCharSet, 204);
    EXPECT_EQ(app.m_strPrevFontName, "DejaVu Sans");
    EXPECT_EQ(app.m_bStartingUp, 0);
    EXPECT_EQ(app.m_strInsertMoviePath, "/media/movies");
    // No "Last Version" stored: the library folders are this build's own.
    EXPECT_EQ(app.m_strClipArtPath, dir.Path().string() + "/Clip Art");
    EXPECT_EQ(app.m_strWebInterfacesPath, dir.Path().string() + "/Web Interfaces");
    // Score comes before Explorer although the store was given them the other way round: the
    // application sets the order of the panes.
    EXPECT_EQ(app.StartupPanes(), (std::vector<StartupPane>{StartupPane::Score, StartupPane::Explorer}));
    // The whole sequence is compared, so a step added, lost or moved fails here. "placement" is
    // absent because it belongs to closing.
    EXPECT_EQ(app.seams, (std::vector<std::string>{"template", "command line", "frame and document", "main window",
                                                   "panels", "tip"}));
}

TEST_F(FunAppTest, LibraryFoldersOfThisVersionAreKept) {
    // A stored version equal to kLibraryVersion is what lets the stored button folder survive.
    // Folders with no stored value still fall back to the program folder, and the movie path to
    // the working folder.
    Store().WriteString(kSettingsKey, "Last Version", kLibraryVersion);
    Store().WriteString(kSettingsKey, "Button Path", "/srv/buttons");
    TestApp app;
    Start(app);
    EXPECT_EQ(app.m_strButtonPath, "/srv/buttons");
    EXPECT_EQ(app.m_strTextEffectsPath, dir.Path().string() + "/Text Effects");
    EXPECT_EQ(app.m_strInsertMoviePath, "/home/ann/work");
}

TEST_F(FunAppTest, StartedInTheProgramFolderWorksInTheTemporaryFolder) {
    TestApp app;
    app.currentDirectory = dir.Path().string();
    Start(app);
    EXPECT_EQ(app.m_strWorkingFolder, app.m_strTempFolder);
}

TEST_F(FunAppTest, MissingCurrentDirectoryEndsStartUp) {
    TestApp app;
    app.currentDirectory.clear();
    // Start is not used here because it asserts that InitInstance succeeds.
    app.SetSettingsStore(Store());
    EXPECT_FALSE(app.InitInstance({}));
    ASSERT_FALSE(host.Messages().empty());
    EXPECT_EQ(host.Messages().back().text, "_getcwd error");
}

TEST_F(FunAppTest, TraceSwitchesComeFromTheProgramDataFolder) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the application reads it.
    std::ofstream(dir / "brantelle.ini") << "[Settings]\nTraceExportSwf=yes\nTraceExit=0\n";
    TestApp app;
    Start(app);
    EXPECT_EQ(app.m_bTraceExportSwf, 1);
    EXPECT_EQ(app.m_bTraceExit, 0);
}

TEST_F(FunAppTest, CloseWritesTheSettingsBack) {
    TestApp app;
    Start(app);
    app.m_nMovieWidth = 800;
    app.m_FrameSettings.m_bGrid = 1;
    app.SaveSettings();
    EXPECT_EQ(app.ExitInstance(), 0);
    EXPECT_EQ(app.seams.back(), "placement");

    const RegistryKey key(Store());
    // Shared by both reads, so each return value is checked too; a failed read could otherwise
    // leave the earlier number in place.
    std::int32_t value = 0;
    EXPECT_TRUE(key.ReadDword(kSettingsKey, "nMovieWidth", value));
    EXPECT_EQ(value, 800);
    EXPECT_TRUE(key.ReadDword(kSettingsKey, "bGrid", value));
    EXPECT_EQ(value, 1);
    std::string player;
    // Nothing set a player path, so the saved value is the working folder.
    EXPECT_TRUE(key.ReadString(kSettingsKey, "sPlayerPath", player));
    EXPECT_EQ(player, "/home/ann/work");
}

TEST(FunApp, ProductNameAndCharacterSets) {
    std::string text = "Brantelle and Brantelle";
    SubstituteProductName(text);
    EXPECT_EQ(text, "Glimmerstride and Glimmerstride");

    struct Case {
        int codePage;
        int charSet;
    };
    // The last two pages have no character set of their own and give 0, the same as 1252.
    for (const Case& c : {Case{932, 128}, Case{936, 134}, Case{949, 129}, Case{950, 136}, Case{1250, 238},
                          Case{1251, 204}, Case{1252, 0}, Case{1253, 161}, Case{1254, 162}, Case{1255, 177},
                          Case{1256, 178}, Case{1257, 186}, Case{437, 0}, Case{0, 0}})
        EXPECT_EQ(CharSetFromCodePage(c.codePage), c.charSet) << c.codePage;

    // Only this combination enables the command; each line below changes one argument and must
    // disable it.
    EXPECT_TRUE(CFunApp::IsFileCommandEnabled(false, false, true));
    EXPECT_FALSE(CFunApp::IsFileCommandEnabled(true, false, true));
    EXPECT_FALSE(CFunApp::IsFileCommandEnabled(false, true, true));
    EXPECT_FALSE(CFunApp::IsFileCommandEnabled(false, false, false));
}

TEST(FunApp, OnlyEmbeddedAndAutomationStartsAreNotPlain) {
    struct Case {
        std::vector<std::string> args;
        bool plain;
    };
    // The switch counts at any position, but must match as a whole word with its dash:
    // "-EMBEDDINGS" has a letter too many and "Embedding" lacks the dash.
    const Case cases[] = {
        {{}, true},
        {{"/home/ann/intro.fun"}, true},  // a document to open is still a plain start
        {{"-psn", "movie.fun"}, true},
        {{"-Embedding"}, false},
        {{"movie.fun", "-automation"}, false},
        {{"-EMBEDDINGS"}, true},
        {{"Embedding"}, true},  // a document of that name
    };
    for (const Case& c : cases) {
        // Calling back() on an empty vector is undefined, hence the separate label for no
        // arguments.
        SCOPED_TRACE(c.args.empty() ? std::string("(none)") : c.args.back());
        EXPECT_EQ(CommandLineShowsSplash(c.args), c.plain);
    }
}

TEST(FunApp, KeyboardCodePageFollowsTheLocaleLanguage) {
    struct Saved {
        std::string name, value;
        bool had;
    };
    // The had flag tells an unset variable from an empty one, so each is put back as it was.
    std::vector<Saved> saved;
    for (const char* var : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* v = std::getenv(var);
        saved.push_back({var, v ? v : "", v != nullptr});
        // All three are cleared because LC_ALL and LC_CTYPE take precedence over LANG and would
        // hide the cases set below.
        unsetenv(var);
    }
    struct Case {
        const char* locale;
        int codePage;
    };
    // Chinese needs the territory as well as the language: zh_CN gives 936, zh_TW 950. A name
    // without an encoding works too, and "C" falls to 1252.
    for (const Case& c :
         {Case{"ja_JP.UTF-8", 932}, Case{"zh_CN.UTF-8", 936}, Case{"zh_TW.UTF-8", 950}, Case{"ko_KR.UTF-8", 949},
          Case{"ru_RU.UTF-8", 1251}, Case{"pl_PL", 1250}, Case{"de_DE.UTF-8", 1252}, Case{"C", 1252}}) {
        setenv("LANG", c.locale, 1);
        EXPECT_EQ(KeyboardCodePage(), c.codePage) << c.locale;
    }
    // LANG still holds "C" from the last case, which alone would give 1252, so 1253 shows that
    // LC_ALL wins.
    setenv("LC_ALL", "el_GR.UTF-8", 1);
    EXPECT_EQ(KeyboardCodePage(), 1253);
    for (const Saved& s : saved) {
        if (s.had)
            setenv(s.name.c_str(), s.value.c_str(), 1);
        else
            unsetenv(s.name.c_str());
    }
}

}  // namespace

namespace {

// A save of a run killed half-way leaves its hidden temporary file in the working folder; the
// next start removes it, and leaves alone a file of a writer still running and other names.
TEST_F(FunAppTest, StartRemovesTheSavesThatKilledRunsLeft) {
    const std::filesystem::path work = dir / "work";
    std::filesystem::create_directories(work);
    // A child that ends at once supplies the number of a process that really ran and is gone.
    const pid_t gone = ::fork();
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // program.
    if (gone == 0) ::_exit(0);
    // The child must be waited for: until then it remains as a zombie and its number still counts
    // as an existing process.
    int status = 0;
    ::waitpid(gone, &status, 0);
    // The process number between the document name and the random part decides the file's fate:
    // this one is dead, the next is the test itself, and the third name has no number.
    const auto stale = work / (".doc.fun." + std::to_string(gone) + ".abcdefghij.tmp");
    const auto running = work / (".doc.fun." + std::to_string(::getpid()) + ".abcdefghij.tmp");
    const auto other = work / ".doc.fun.abcdefghij.tmp";
    for (const auto& p : {stale, running, other}) std::ofstream(p) << "half";
    TestApp app;
    // The clean-up looks in the working folder, which start-up takes from the current directory.
    app.currentDirectory = work.string();
    Start(app);
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(running));
    EXPECT_TRUE(std::filesystem::exists(other));
}

}  // namespace
