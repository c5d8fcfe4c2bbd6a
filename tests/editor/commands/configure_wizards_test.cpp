// File/Configure...'s recommendations from the task and skill answers and what its Finish applies;
// the server diagnosis wizard's choice of advice page.

#include "editor/dialogs/configure_wizards.h"

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// The fields are compared one by one, so a field added to Recommendations must be added here too,
// or a difference in it would go unnoticed.
bool SameRecommendations(const Recommendations& a, const Recommendations& b) {
    return a.durationUnit == b.durationUnit && a.interfaceLevel == b.interfaceLevel &&
           a.displayTimeline == b.displayTimeline && a.drawSymbols == b.drawSymbols &&
           a.retainSelections == b.retainSelections && a.scenesIcon == b.scenesIcon &&
           a.drawModeAfter == b.drawModeAfter && a.defaultTweens == b.defaultTweens;
}

TEST(ConfigureWizard, AnswersGiveTheirRecommendations) {
    struct Case {
        int task, skill;
        Recommendations want;  // unit, level, timeline, symbols, retain, scenes, drawing mode, tweens
    };
    const Case cases[] = {
        // Nothing answered, or a skill alone: the standard interface with everything on.
        {kTaskNone, -1, {0, 1, 1, 0, 1, 1, 1, 6}},
        {kTaskNone, 2, {0, 1, 1, 0, 1, 1, 1, 6}},
        // A banner: the wizards' interface in seconds until the user is advanced.
        {kTaskBanner, -1, {1, 0, 0, 1, 0, 0, 0, 6}},
        {kTaskBanner, 0, {1, 0, 0, 1, 0, 0, 0, 6}},
        {kTaskBanner, 1, {1, 0, 1, 1, 0, 0, 0, 6}},
        {kTaskBanner, 2, {0, 1, 1, 1, 0, 0, 0, 6}},
        // A slide show whatever the skill.
        {kTaskSlideShow, -1, {1, 0, 1, 1, 0, 0, 0, 6}},
        {kTaskSlideShow, 2, {1, 0, 1, 1, 0, 0, 0, 6}},
        // Effects: selections and the scenes icon for the advanced only.
        {kTaskEffects, 0, {1, 0, 0, 1, 0, 0, 0, 6}},
        {kTaskEffects, 1, {1, 0, 1, 1, 0, 0, 0, 6}},
        {kTaskEffects, 2, {0, 1, 1, 1, 1, 1, 0, 6}},
        // Unknown: the wizards' interface for a novice only; advanced stays at "Standard".
        {kTaskUnknown, -1, {1, 1, 1, 1, 1, 1, 0, 6}},
        {kTaskUnknown, 0, {1, 0, 1, 1, 1, 1, 0, 6}},
        {kTaskUnknown, 1, {1, 1, 1, 1, 1, 1, 0, 6}},
        {kTaskUnknown, 2, {0, 1, 1, 1, 1, 1, 0, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "task " << c.task << " skill " << c.skill);
        const Recommendations got = RecommendFor(c.task, c.skill);
        // The values are printed in the order of the table's columns, so a failing row can be
        // compared with its entry digit by digit.
        EXPECT_TRUE(SameRecommendations(got, c.want))
            << got.durationUnit << got.interfaceLevel << got.displayTimeline << got.drawSymbols << got.retainSelections
            << got.scenesIcon << got.drawModeAfter << " " << got.defaultTweens;
        // Even the advanced answers recommend no level above 1. Reaching a higher one is left to
        // the user.
        EXPECT_LE(got.interfaceLevel, 1);
    }
}

class ConfigureFinish : public DocTest {
protected:
    // The base fixture is set up first, and the new document's modified flag is then cleared, so
    // that a set flag later can only come from what the test does.
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        doc->SetModifiedFlag(false);
        // Posted commands are only recorded and never run. Whatever such a command would change,
        // the test has to change itself.
        effects.post = [this](int command) { posted.push_back(command); };
        effects.showSceneControls = [this] { calls.push_back("scenes"); };
        effects.refreshNavBar = [this] { calls.push_back("navbar"); };
        effects.redrawView = [this] { calls.push_back("view"); };
    }
    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    RecommendationEffects effects;
    std::vector<int> posted;
    std::vector<std::string> calls;
};

TEST_F(ConfigureFinish, StoresTheSettingsAndPostsOnlyWhatChanges) {
    app.m_nSkillLevel = app::kSkillBasic;
    app.m_bScenesIconPref = 1;
    doc->m_Settings.m_nDefaultTweens = 6;
    // The recommendation starts with the timeline shown and 6 tweens. Both are overwritten below,
    // as a user would do on the page before Finish.
    Recommendations r = RecommendFor(kTaskSlideShow, 0);
    r.defaultTweens = 12;  // edited on the page
    r.displayTimeline = 0;
    // An open timeline that should be hidden is the case that posts 639. The opposite case, closed
    // but wanted, posts 638 in the next test.
    effects.timelineOpen = true;
    ApplyRecommendations(r, app, *doc, effects);
    EXPECT_EQ(app.m_nTweenUnit, 1);
    EXPECT_EQ(app.m_bDrawSymbolsPref, 1);
    EXPECT_EQ(app.m_bRetainSelection, 0);
    EXPECT_EQ(app.m_bScenesIconPref, 0);
    EXPECT_EQ(app.m_bDrawModeAfter, 0);
    // The level and the timeline are posted; the posted level command changes the level itself.
    EXPECT_EQ(posted, (std::vector<int>{app::kSkillWizards, 639}));
    EXPECT_EQ(app.m_nSkillLevel, app::kSkillBasic);
    EXPECT_EQ(calls, (std::vector<std::string>{"scenes", "navbar", "view"}));
    EXPECT_EQ(doc->m_Settings.m_nDefaultTweens, 12u);
    // The tween count is stored twice, as the document's setting and as the program's default.
    EXPECT_EQ(app.m_nDefaultTweens, 12);
    EXPECT_TRUE(doc->IsModified());

    // The same again: the level and the timeline already match, the scenes icon is unchanged and
    // the tweens are the document's, so nothing is posted and the document stays clean.
    app.m_nSkillLevel = app::kSkillWizards;
    effects.timelineOpen = false;
    doc->SetModifiedFlag(false);
    posted.clear();
    calls.clear();
    ApplyRecommendations(r, app, *doc, effects);
    EXPECT_TRUE(posted.empty());
    // "scenes" is missing this time because the icon's preference is already 0. The navigation bar
    // and the view are refreshed whether or not something changed.
    EXPECT_EQ(calls, (std::vector<std::string>{"navbar", "view"}));
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(ConfigureFinish, LevelTimelineAndWorkingSwitchesFollowTheCurrentLevel) {
    struct Case {
        const char* name;
        // The recommended level and the program's level are numbered differently: 0 leads to
        // kSkillWizards, 1 to kSkillBasic, and -1, nothing selected, to kSkillOther. A command is
        // posted only if the result differs from the current level.
        int interfaceLevel, currentLevel;
        bool timelineOpen;
        int display;
        std::vector<int> posted;
        // What decides is the level in force when Finish is pressed, not the one being posted.
        // From Advanced or the fourth level the working switches take the new values; from Basic
        // or Wizards they stay as they were.
        bool workingSwitchesFollow;
    };
    const Case cases[] = {
        {"standard from advanced, timeline to open", 1, app::kSkillAdvanced, false, 1, {app::kSkillBasic, 638}, true},
        {"unselected entry gives the fourth level", -1, app::kSkillBasic, true, 1, {app::kSkillOther}, false},
        {"same level, timeline stays closed", 0, app::kSkillWizards, false, 0, {}, false},
        {"fourth level keeps the switches live", 1, app::kSkillOther, true, 1, {app::kSkillBasic}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app.m_nSkillLevel = c.currentLevel;
        // Both working switches start at 0 while the recommendation asks for 1, so a 1 afterwards
        // proves that they were written.
        app.m_bDrawSymbols = 0;
        app.m_bScenesIcon = 0;
        posted.clear();
        Recommendations r = RecommendFor(kTaskNone, -1);
        r.interfaceLevel = c.interfaceLevel;
        r.displayTimeline = c.display;
        r.drawSymbols = 1;
        effects.timelineOpen = c.timelineOpen;
        ApplyRecommendations(r, app, *doc, effects);
        EXPECT_EQ(posted, c.posted);
        EXPECT_EQ(app.m_bDrawSymbols, c.workingSwitchesFollow ? 1 : 0);
        EXPECT_EQ(app.m_bScenesIcon, c.workingSwitchesFollow ? 1 : 0);
    }
}

TEST(ServerWizard, SymptomChoosesTheAdvicePage) {
    // No symptom chosen, -1, leads to the same page as the first symptom.
    EXPECT_EQ(ServerAdvicePage(-1), kServerFtpCheckListPage);
    EXPECT_EQ(ServerAdvicePage(0), kServerFtpCheckListPage);
    EXPECT_EQ(ServerAdvicePage(1), kDownloadSlowPage);
}

TEST(AddToWebPageWizard, AnswersLeadThroughTheirPages) {
    struct Case {
        const char* name;
        // The file-transfer answer sets the end of each path: 0 adds pages 8612 and 8613 before
        // 8614, 1 adds only 8613, and 2 or no answer goes straight to 8614.
        WebSkills answers;         // HTML skill, editor, file-transfer skill
        std::vector<int> forward;  // from the first page, Next until the wizard ends
    };
    const Case cases[] = {
        {"skilled FrontPage user who knows ftp", {1, 2, 2}, {8609, 8614}},
        {"skilled Homestead user without ftp program", {1, 3, 1}, {8609, 8610, 8613, 8614}},
        {"skilled Dreamweaver user skips the tutorial", {1, 1, 0}, {8610, 8612, 8613, 8614}},
        {"skilled user without editor", {1, 6, 2}, {8610, 8614}},
        {"poor skill with NetObjects gets its tutorial", {0, 4, 2}, {8609, 8610, 8614}},
        {"poor skill with none/other goes generic", {0, 6, 0}, {8615, 8612, 8613, 8614}},
        {"nothing answered goes generic", {-1, -1, -1}, {8615, 8614}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> walked;
        // The starting page is not recorded, and a next page of 0 ends the wizard. Each step uses
        // only the current page and the answers, so no history is needed.
        for (int page = NextWebPage(kAssessWebSkillsPage, c.answers); page != 0; page = NextWebPage(page, c.answers))
            walked.push_back(page);
        EXPECT_EQ(walked, c.forward);
    }
    EXPECT_EQ(std::string(kEditorTutorials[TutorialOfEditor(4)]), "NetObjects Fusion Tutorial");
    // An editor without a tutorial gives -1, which must not be used as an index into
    // kEditorTutorials.
    EXPECT_EQ(TutorialOfEditor(6), -1);
}

TEST(AddToWebPageWizard, BackReturnsTheWayTheAnswersCame) {
    struct Case {
        // Back is worked out from the page and the answers, not from a record of visited pages.
        // From kFtpProgramsPage the answers 0, 6, 0 lead to kFtpBasicsPage, but 0, 6, 1 lead to
        // kGenericWebPage, because that user never saw the basics.
        int page;
        WebSkills answers;
        int back;
    };
    const Case cases[] = {
        {kFtpBasicsPage, {1, 2, 0}, kAssessWebSkillsPage},  // FrontPage came from its tutorial
        {kFtpBasicsPage, {0, 6, 0}, kGenericWebPage},        {kFtpBasicsPage, {0, 1, 0}, kWebCodePage},
        {kFtpProgramsPage, {0, 6, 0}, kFtpBasicsPage},       {kFtpProgramsPage, {0, 6, 1}, kGenericWebPage},
        {kFtpProceduresPage, {1, 6, 1}, kFtpProgramsPage},   {kFtpProceduresPage, {1, 6, 2}, kWebCodePage},
        {kWebTutorialPage, {0, 0, 0}, kAssessWebSkillsPage}, {kGenericWebPage, {0, 6, 0}, kAssessWebSkillsPage},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.page << " " << c.answers.html << c.answers.editor << c.answers.ftp);
        EXPECT_EQ(BackWebPage(c.page, c.answers), c.back);
    }
}

}  // namespace
}  // namespace glim::test
