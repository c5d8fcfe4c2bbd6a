// File/Preferences without its window: the working copy, what OK writes back and the side
// effects it runs, and the pages' own rules (grid transparency, editor lists, library folders).

#include "editor/dialogs/preferences_model.h"

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/table/command_ids.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// The effects only record that they were called and with what, so a test can tell a side effect
// that ran from a value that was merely stored.
class PreferencesTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        effects.applySkillLevel = [this](int level) { levels.push_back(level); };
        effects.showSceneControls = [this] { ++sceneControls; };
        effects.post = [this](int command) { posted.push_back(command); };
        effects.redrawView = [this](bool openGL) { redraws.push_back(openGL); };
    }

    // The dialog's return value stands for the button: true is OK, false is Cancel. The command
    // hands it the working copy to change.
    bool Run(const std::function<bool(PreferencesDraft&)>& dialog, bool navBarTop = false) {
        return PreferencesCommand(app, *doc, navBarTop, false, dialog, effects);
    }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    PreferencesEffects effects;
    std::vector<int> levels;
    int sceneControls = 0;
    std::vector<int> posted;
    std::vector<bool> redraws;
};

TEST_F(PreferencesTest, OkWritesTheWorkingCopyBackAndCancelNothing) {
    // These values differ from what the pages show: a browser of 2 appears as 1, and undo counts
    // appear one lower, so 1 and 4 become 0 and 3.
    app.m_nBrowser = 2;
    doc->m_nGlobalUndos = 1;
    doc->m_nLocalUndos = 4;
    doc->m_strWorkFolder = "/old";
    app.m_AudioEditors = {{"Wave", "/usr/bin/wave"}};
    PreferencesDraft shown;
    // Keeps a copy of the draft as it was opened before changing it. It returns false for Cancel;
    // the second run below calls it again and returns true instead.
    auto edit = [&](PreferencesDraft& d) {
        shown = d;
        d.program.m_nBrowser = 0;
        d.program.m_nGridTrans = 40;
        d.program.m_strClipArtPath = "/art";
        d.program.m_AudioEditors.push_back({"Other", "/usr/bin/other"});
        d.localUndos = 7;
        d.playFolder = "/play";
        return false;
    };
    EXPECT_FALSE(Run(edit));
    EXPECT_EQ(shown.program.m_nBrowser, 1);
    EXPECT_EQ(shown.globalUndos, 0);
    EXPECT_EQ(shown.localUndos, 3);
    EXPECT_EQ(shown.playFolder, "/old");
    // Cancel: the page had stored every change in the working copy, and none of it stays.
    EXPECT_EQ(app.m_nBrowser, 2);
    EXPECT_EQ(app.m_nGridTrans, 0);
    EXPECT_EQ(app.m_AudioEditors.size(), 1u);
    EXPECT_EQ(doc->m_nLocalUndos, 4);
    EXPECT_EQ(doc->m_strWorkFolder, "/old");
    // Even the redraw, which an unchanged OK still causes, must not happen on Cancel.
    EXPECT_TRUE(redraws.empty());

    ASSERT_TRUE(Run([&](PreferencesDraft& d) {
        edit(d);
        return true;
    }));
    EXPECT_EQ(app.m_nBrowser, 0);
    EXPECT_EQ(app.m_nGridTrans, 40);
    EXPECT_EQ(app.m_strClipArtPath, "/art");
    EXPECT_EQ(app.m_AudioEditors.size(), 2u);
    // The undo counts go back one higher than the pages hold them: the untouched 0 is stored as 1
    // again, and the typed 7 as 8.
    EXPECT_EQ(doc->m_nGlobalUndos, 1);
    EXPECT_EQ(doc->m_nLocalUndos, 8);
    EXPECT_EQ(doc->m_strWorkFolder, "/play");
}

TEST_F(PreferencesTest, BrowserIsSavedAsZeroOrOne) {
    struct Case {
        int stored, chosen, saved;
    };
    // Any stored value other than 0 is shown as 1, and any chosen value other than 0 is saved as
    // 1. A stored 5 left at 5 is thus saved as 1.
    for (const Case& c : {Case{2, 1, 1}, Case{2, 2, 1}, Case{0, 0, 0}, Case{1, 0, 0}, Case{5, 5, 1}}) {
        SCOPED_TRACE(c.stored);
        app.m_nBrowser = c.stored;
        ASSERT_TRUE(Run([&](PreferencesDraft& d) {
            EXPECT_EQ(d.program.m_nBrowser, c.stored != 0 ? 1 : 0);
            d.program.m_nBrowser = c.chosen;
            return true;
        }));
        EXPECT_EQ(app.m_nBrowser, c.saved);
    }
}

TEST_F(PreferencesTest, AnUnchangedOkStillRebuildsTheListsAndRedraws) {
    app.m_AudioEditors = {{"A", "/a"}, {"B", "/b"}};
    app.m_ImageEditors = {{"I", "/i"}};
    app.m_bEnableOpenGL = 0;
    // The editor lists must come through the write-back with the same entries in the same order,
    // neither doubled nor lost.
    ASSERT_TRUE(Run([](PreferencesDraft&) { return true; }));
    EXPECT_EQ(app.m_AudioEditors, (std::vector<app::EditorEntry>{{"A", "/a"}, {"B", "/b"}}));
    EXPECT_EQ(app.m_ImageEditors, (std::vector<app::EditorEntry>{{"I", "/i"}}));
    // One redraw is expected, carrying the OpenGL setting of 0 as false.
    EXPECT_EQ(redraws, std::vector<bool>{false});
    EXPECT_TRUE(levels.empty());
    EXPECT_TRUE(posted.empty());
    EXPECT_EQ(sceneControls, 0);
}

TEST_F(PreferencesTest, LevelNavigationBarAndScenesIconSideEffects) {
    struct Case {
        const char* name;
        int level;
        int choice;
        bool navBefore, navAfter;
        int scenesPref;
        std::vector<int> levels;
        std::vector<int> posted;
        int sceneControls;
        int scenesIcon;
        int drawSymbols;  // the effective state, from a preference of 0 and a state of 1
    };
    // Each round starts with the scenes icon preference and both states at 1, while the symbols
    // preference is set to 0. The scene controls are refreshed when the scenes preference changes,
    // even at the basic level, where the icon's state stays 1. Staying at advanced calls no level
    // change, yet the symbols state still drops to 0.
    const Case cases[] = {
        {"same level, nothing", app::kSkillBasic, 1, false, false, 1, {}, {}, 0, 1, 1},
        {"wizards", app::kSkillBasic, 0, false, false, 1, {app::kSkillWizards}, {}, 0, 1, 1},
        {"advanced takes both prefs", app::kSkillBasic, 2, false, false, 0, {app::kSkillAdvanced}, {}, 1, 0, 0},
        {"773 takes both prefs", app::kSkillAdvanced, 3, false, false, 0, {app::kSkillOther}, {}, 1, 0, 0},
        {"staying advanced takes them too", app::kSkillAdvanced, 2, false, false, 1, {}, {}, 0, 1, 0},
        {"basic keeps the states", app::kSkillBasic, 1, false, false, 0, {}, {}, 1, 1, 1},
        {"bar to the top", app::kSkillBasic, 1, false, true, 1, {}, {cmd::ID_NAV_BAR_TOP}, 0, 1, 1},
        {"bar to the bottom", app::kSkillBasic, 1, true, false, 1, {}, {cmd::ID_NAV_BAR_BOTTOM}, 0, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // OK writes into the shared app object, so the level, the preference and both states are
        // put back before each round. Without this, a case would start from the results of the one
        // before it.
        app.m_nSkillLevel = c.level;
        app.m_bScenesIconPref = 1;
        app.m_bScenesIcon = 1;
        app.m_bDrawSymbols = 1;
        // The recorders are emptied too, or calls made in earlier rounds would be counted again.
        levels.clear();
        posted.clear();
        sceneControls = 0;
        ASSERT_TRUE(Run(
            [&](PreferencesDraft& d) {
                // The page must open on the choice that matches the stored level before the case
                // picks its own.
                EXPECT_EQ(d.skillChoice, ChoiceOfSkillLevel(c.level));
                d.skillChoice = c.choice;
                d.navBarTop = c.navAfter;
                d.program.m_bScenesIconPref = c.scenesPref;
                d.program.m_bDrawSymbolsPref = 0;
                return true;
            },
            c.navBefore));
        EXPECT_EQ(levels, c.levels);
        EXPECT_EQ(app.m_nSkillLevel, SkillLevelOfChoice(c.choice));
        // A command is posted only when the bar's position differs from the one passed to Run. It
        // is posted rather than carried out, and it names the new side.
        EXPECT_EQ(posted, c.posted);
        EXPECT_EQ(sceneControls, c.sceneControls);
        EXPECT_EQ(app.m_bScenesIcon, c.scenesIcon);
        EXPECT_EQ(app.m_bDrawSymbols, c.drawSymbols);
    }
}

TEST_F(PreferencesTest, PageRulesForGridTransparencyFontSizeAndFolders) {
    struct Case {
        const char* text;
        int value;
    };
    // The result is held within 0 to 100: "150" and the ten-digit number both give 100, "-5" gives
    // 0, and empty text counts as 0.
    for (const Case& c :
         {Case{"150", 100}, Case{"-5", 0}, Case{"42", 42}, Case{"", 0}, Case{"1234567890", 100}, Case{"100", 100}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GridTransparencyOfText(c.text), c.value);
    }
    // The result is a position in the size list, not the size itself; -1 tells that the size has
    // no entry, as with 12.
    EXPECT_EQ(FontSizeChoice(8), 1);
    EXPECT_EQ(FontSizeChoice(12), -1);

    PreferencesDraft draft;
    draft.program.m_strButtonPath = "/buttons";
    // A cancelled prompt returns false and keeps the folder. The prompt must have opened on the
    // folder currently set.
    m_host.QueueFolderAnswer(std::nullopt);
    EXPECT_FALSE(ChooseLibraryFolder(draft, 1));
    EXPECT_EQ(draft.program.m_strButtonPath, "/buttons");
    EXPECT_EQ(m_host.FolderPrompts().back().startFolder, "/buttons");
    EXPECT_EQ(m_host.FolderPrompts().back().title, "Select Directory");
    m_host.QueueFolderAnswer("/new buttons");
    EXPECT_TRUE(ChooseLibraryFolder(draft, 1));
    EXPECT_EQ(draft.program.m_strButtonPath, "/new buttons");
    EXPECT_FALSE(ChooseLibraryFolder(draft, 5));
}

TEST_F(PreferencesTest, EditorListPagesAddEditAndDelete) {
    // Both pages follow the same rules and differ only in their texts, so the whole sequence runs
    // once for each.
    for (const EditorPageTexts* texts : {&kAudioEditorTexts, &kImageEditorTexts}) {
        SCOPED_TRACE(texts->addCaption);
        std::vector<app::EditorEntry> list = {{"One", "/1"}, {"Two", "/2"}, {"Three", "/3"}};
        // The page works directly on this vector, which is why the checks below can look at the
        // list itself after each step.
        EditorListPage page(list, *texts);
        // The last row is acted on though none shows selected.
        EXPECT_EQ(page.Current(), 2);
        std::vector<std::string> captions;
        std::optional<app::EditorEntry> answer = app::EditorEntry{"", "/empty"};
        // Captures the answer by reference, so later assignments change what the dialog returns.
        // Each caption is recorded with the name offered, which shows what the fields started
        // with.
        auto dialog = [&](const std::string& caption, const app::EditorEntry& entry) {
            captions.push_back(caption + ":" + entry.name);
            return answer;
        };
        // An entry with an empty name is accepted, and the new row, 3, becomes the current one.
        ASSERT_TRUE(page.Add(dialog));
        EXPECT_EQ(page.Current(), 3);
        EXPECT_EQ(list.back().location, "/empty");
        // A name of 120 characters is cut to 100 when it is stored.
        answer = app::EditorEntry{std::string(120, 'x'), "/long"};
        ASSERT_TRUE(page.Add(dialog));
        EXPECT_EQ(list.back().name.size(), 100u);
        // This third addition brings the list to its limit of six. The next one is refused with a
        // message before the dialog opens, so the captions stay at three.
        ASSERT_TRUE(page.Add(dialog));
        ASSERT_EQ(list.size(), 6u);
        EXPECT_FALSE(page.Add(dialog));
        EXPECT_EQ(list.size(), 6u);
        EXPECT_EQ(MessageTexts().back(), texts->tooMany);
        EXPECT_EQ(captions.size(), 3u);
        EXPECT_EQ(captions[0], std::string(texts->addCaption) + ":");

        page.Click(1);
        answer = app::EditorEntry{"Second", "/two"};
        ASSERT_TRUE(page.Edit(dialog));
        EXPECT_EQ(captions.back(), std::string(texts->editCaption) + ":Two");
        EXPECT_EQ(list[1], (app::EditorEntry{"Second", "/two"}));
        // Without an answer the dialog counts as cancelled, and the entry keeps its name.
        answer.reset();
        EXPECT_FALSE(page.Edit(dialog));
        EXPECT_EQ(list[1].name, "Second");

        // Row 5 is the last of six; deleting it leaves the new last row, 4, current.
        page.Click(5);
        ASSERT_TRUE(page.Delete());
        EXPECT_EQ(page.Current(), 4);
        // Clicking no row leaves nothing to act on, unlike a freshly opened page, which falls back
        // on its last row.
        page.Click(-1);
        EXPECT_FALSE(page.CanEditOrDelete());
        EXPECT_FALSE(page.Delete());
        EXPECT_FALSE(page.Edit(dialog));
        // Row 0 is clicked first because the click on -1 left no current row. ASSERT_TRUE leaves
        // the test if a delete fails, so the loop cannot run forever.
        while (!list.empty()) {
            page.Click(0);
            ASSERT_TRUE(page.Delete());
        }
        EXPECT_EQ(page.Current(), -1);
    }
}

}  // namespace
}  // namespace glim::test
