// The add-to-web-page wizard walked without its window: the buttons of each page, the answers
// kept by the application for the run and offered again, the tutorial link that follows the
// editor, and the last page's test page going when the page is left.

#include "editor/commands/add_to_web_page_wizard.h"

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"

namespace glim::test {
namespace {

using namespace glim::editor;

struct WebWizardShell : PlayShell {
    void ShowPlayWindow(const std::string&, int, int, const std::string&) override {}
};

class WebPageWizardTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        doc->m_strWorkFolder = m_dir.string();
    }
    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
};

TEST(WebPageWizardPages, EachPageOffersItsButtons) {
    struct Row {
        int page;
        const char* caption;
        bool back, next, finish;
    };
    const Row rows[] = {
        {kAssessWebSkillsPage, "Assess Web Skills and Tools", false, true, false},
        {kWebTutorialPage, "Add to Web Page Tutorial", true, true, false},
        {kWebCodePage, "Display Web Page Code", true, true, false},
        {kFtpBasicsPage, "FTP Basics", true, true, false},
        {kFtpProgramsPage, "FTP Programs", true, true, false},
        {kFtpProceduresPage, "FTP Check-List", true, false, true},
        {kGenericWebPage, "Add Flash Movie to Web Page - Generic Approach", true, true, false},
    };
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        SCOPED_TRACE(r.page);
        EXPECT_EQ(IndexOfWebPage(r.page), static_cast<int>(i)) << "the pages stand in this order";
        EXPECT_STREQ(CaptionOfWebPage(r.page), r.caption);
        const WebWizardButtons b = ButtonsOfWebPage(r.page);
        EXPECT_EQ(b.back, r.back);
        EXPECT_EQ(b.next, r.next);
        EXPECT_EQ(b.finish, r.finish);
    }
    EXPECT_EQ(IndexOfWebPage(kServerFtpCheckListPage), -1);
}

TEST_F(WebPageWizardTest, AnswersAreKeptForTheRunAndOfferedAgain) {
    {
        AddToWebPageWizard wizard(app, *doc);
        EXPECT_EQ(wizard.Page(), kAssessWebSkillsPage);
        EXPECT_EQ(wizard.choice.html, -1);
        EXPECT_EQ(wizard.choice.editor, -1);
        EXPECT_EQ(wizard.choice.ftp, -1);
        EXPECT_FALSE(wizard.Back()) << "the first page has no Back";

        // Skilled FrontPage user: its tutorial.
        wizard.choice = {1, 2, 1};
        ASSERT_TRUE(wizard.Next());
        EXPECT_EQ(wizard.Page(), kWebTutorialPage);
        ASSERT_EQ(wizard.Tutorial(), 2);
        EXPECT_STREQ(kEditorTutorials[wizard.Tutorial()], "FrontPage Tutorial");
        EXPECT_EQ(app.m_nWebHtmlSkill, 1);
        EXPECT_EQ(app.m_nWebEditor, 2);
        EXPECT_EQ(app.m_nWebFtpSkill, 1);

        // Back shows the first page what the application kept, whatever its radios held.
        wizard.choice = {0, 0, 0};
        ASSERT_TRUE(wizard.Back());
        EXPECT_EQ(wizard.Page(), kAssessWebSkillsPage);
        EXPECT_EQ(wizard.choice.html, 1);
        EXPECT_EQ(wizard.choice.editor, 2);
        EXPECT_EQ(wizard.choice.ftp, 1);

        // FrontPage's tutorial leads straight to the file-transfer page of the skill.
        ASSERT_TRUE(wizard.Next());
        ASSERT_TRUE(wizard.Next());
        EXPECT_EQ(wizard.Page(), kFtpProgramsPage);
        ASSERT_TRUE(wizard.Back());
        EXPECT_EQ(wizard.Page(), kWebCodePage);
        ASSERT_TRUE(wizard.Back());
        ASSERT_EQ(wizard.Page(), kAssessWebSkillsPage);

        // Another editor: the tutorial page links to its tutorial, then the code page follows.
        wizard.choice = {0, 4, 1};
        ASSERT_TRUE(wizard.Next());
        EXPECT_EQ(wizard.Tutorial(), 4);
        std::vector<int> walked;
        while (wizard.Next()) walked.push_back(wizard.Page());
        EXPECT_EQ(walked, (std::vector<int>{kWebCodePage, kFtpProgramsPage, kFtpProceduresPage}));
        EXPECT_TRUE(wizard.Buttons().finish) << "the check-list ends with Finish";
        EXPECT_EQ(wizard.Page(), kFtpProceduresPage);
        ASSERT_TRUE(wizard.Back());
        EXPECT_EQ(wizard.Page(), kFtpProgramsPage);
        wizard.End();
    }
    // Opened again in the same run, the wizard offers the last answers; a new run offers none.
    AddToWebPageWizard again(app, *doc);
    EXPECT_EQ(again.choice.html, 0);
    EXPECT_EQ(again.choice.editor, 4);
    EXPECT_EQ(again.choice.ftp, 1);
    app::CFunApp restarted;
    AddToWebPageWizard fresh(restarted, *doc);
    EXPECT_EQ(fresh.choice.editor, -1);
}

TEST_F(WebPageWizardTest, LeavingTheGenericPageRemovesItsTestPage) {
    ASSERT_TRUE(doc->ExportSwfMovie(Path("movie.swf"), false, true));
    WriteBytes(m_dir / "page.html", "<html><head></head><body>\n<p>hello</p>\n</body></html>\n");
    const fs::path testPage = m_dir / "~test.html";
    WebWizardShell shell;
    AddToWebPageWizard wizard(app, *doc);
    wizard.choice = {0, 6, 0};
    ASSERT_TRUE(wizard.Next());
    ASSERT_EQ(wizard.Page(), kGenericWebPage);
    AddMovieToPage& generic = wizard.Generic();
    m_host.QueueFileAnswer(Path("page.html"));
    ASSERT_TRUE(generic.OpenWebPage());
    generic.SetSwfPath(Path("movie.swf"));

    struct Step {
        const char* how;
        bool (AddToWebPageWizard::*leave)();
        int arrives;
    };
    const Step steps[] = {
        {"Next", &AddToWebPageWizard::Next, kFtpBasicsPage},
        {"Back", &AddToWebPageWizard::Back, kAssessWebSkillsPage},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.how);
        ASSERT_TRUE(generic.Test(shell));
        ASSERT_TRUE(fs::exists(testPage));
        ASSERT_TRUE((wizard.*step.leave)());
        EXPECT_EQ(wizard.Page(), step.arrives);
        EXPECT_FALSE(fs::exists(testPage));
        // Back to the generic page for the next way out.
        if (wizard.Page() == kFtpBasicsPage) {
            ASSERT_TRUE(wizard.Back());
        } else {
            ASSERT_TRUE(wizard.Next());
        }
        ASSERT_EQ(wizard.Page(), kGenericWebPage);
    }
    // The page keeps what the user chose while the wizard runs; Cancel takes the test page away.
    EXPECT_TRUE(generic.CanWrite());
    ASSERT_TRUE(generic.Test(shell));
    wizard.End();
    EXPECT_FALSE(fs::exists(testPage));
}

}  // namespace
}  // namespace glim::test
