// "Examples..." of the slide transitions: the page written beside the examples movie, rewritten
// on every click, shown in the browser or the Play window by the setting, and the message when
// it cannot be written.

#include "editor/dialogs/transition_examples.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"

namespace glim::test {
namespace {

using namespace glim::editor;
namespace fs = std::filesystem;

// Gives each test a fresh folder and a shell whose two callbacks note the page path in place of
// opening a window, so a test can tell which window was chosen and how often.
class TransitionExamples : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        folder = platform::CreateUniqueTempFile("bin-", "", ec);
        ASSERT_FALSE(folder.empty());
        // A plain file under this name would keep create_directories from making the folder, so it
        // is removed first.
        fs::remove(folder);
        fs::create_directories(folder);
        shell.openInBrowser = [this](const std::string& page) { browsed.push_back(page); };
        shell.playWindow = [this](const std::string& page) { played.push_back(page); };
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload does not throw, so a file that cannot be deleted does not fail a
        // test that has passed.
        fs::remove_all(folder, ec);
    }
    std::string Page() const {
        // Binary mode keeps the "\r\n" pairs as written. Text mode on Windows would turn them into
        // "\n", and Lines would find no line at all.
        std::ifstream in(folder / kTransitionExamplesPage, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // Counts only lines closed by "\r\n"; text after the last one is dropped, so "A\r\nB" gives
    // just "A". That is why the test also checks how the whole text ends.
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(text.substr(at, end - at));
        return lines;
    }

    platform::ScriptedHost host;
    // Declared after host, so it is destroyed first and never outlives the host it refers to.
    platform::HostGuard guard{host};
    fs::path folder;
    app::CFunApp app;
    TransitionExamplesShell shell;
    std::vector<std::string> browsed, played;
};

TEST_F(TransitionExamples, ThePagePlaysTheExamplesMovieAtItsSize) {
    for (int mark : {0, 1}) {
        app.m_bMarkOfWeb = mark;
        // The folder holds no movie here, and the call still succeeds: writing the page does not
        // depend on finding one.
        ASSERT_TRUE(ShowTransitionExamples(folder, app, shell));
        const std::string text = Page();
        const std::vector<std::string> lines = Lines(text);
        EXPECT_EQ(lines.size(), mark ? 33u : 32u);
        EXPECT_TRUE(text.ends_with("</HTML>\r\n"));
        EXPECT_EQ(lines.front(), "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">");
        // Comparing the two conditions covers both passes: the line must be there with the setting
        // at 1 and must be absent at 0.
        EXPECT_EQ(lines[4] == "<!-- saved from url=(0014)about:internet -->", mark == 1);
        const std::size_t o = mark ? 1 : 0;  // the lines after the mark move down by one
        EXPECT_EQ(lines[4 + o], "<script src=\"ruffle/ruffle.js\"></script>") << "the player plays the object";
        EXPECT_TRUE(fs::exists(folder / "ruffle/ruffle.js"));
        EXPECT_EQ(lines[6 + o], "<BODY BGCOLOR=\"#ffffff\">");
        // The start and the end of this line are checked separately, which leaves the codebase
        // address between them untested.
        EXPECT_TRUE(
            lines[8 + o].starts_with(" \t    <object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" "
                                     "id=test width=600 height=360 codebase=\""));
        EXPECT_TRUE(
            lines[8 + o].ends_with("#version=8,0,0,0\"> <param name=\"movie\" value=\"transition_explorer.swf\">"
                                   " <param name=\"quality\" value=\"high\">"));
        EXPECT_EQ(lines[19 + o], "   document.write('<embed src=\"transition_explorer.swf\"');");
        EXPECT_EQ(lines[20 + o],
                  "   document.write(' width=600 height=360 bgcolor=\"#ffffff\" quality=\"high\" loop=\"true\"');");
        EXPECT_EQ(lines.back(), "</HTML>");
    }
}

TEST_F(TransitionExamples, TheSettingChoosesTheWindowAndEachClickWritesThePageAgain) {
    // The temporary stream closes at the end of this statement, so the damaged text is on disk
    // before the page is written again.
    std::ofstream(folder / kTransitionExamplesPage) << "damaged";
    // 0 sends the page to the Play window and 1 to the browser. The setting is read at each call,
    // so changing it between two clicks is enough.
    app.m_nBrowser = 0;
    ASSERT_TRUE(ShowTransitionExamples(folder, app, shell));
    EXPECT_TRUE(Page().starts_with("<!DOCTYPE")) << "a damaged page mends itself";
    const std::string page = (folder / kTransitionExamplesPage).string();
    EXPECT_EQ(played, std::vector<std::string>{page});
    EXPECT_TRUE(browsed.empty());
    app.m_nBrowser = 1;
    ASSERT_TRUE(ShowTransitionExamples(folder, app, shell));
    EXPECT_EQ(browsed, std::vector<std::string>{page});
    EXPECT_EQ(played.size(), 1u);
    EXPECT_TRUE(host.Messages().empty());

    // No folder to write into: the message, and nothing is shown.
    EXPECT_FALSE(ShowTransitionExamples(folder / "missing", app, shell));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Could not create the file");
    // The two are the successful calls above, one in each window; the failed call added none.
    EXPECT_EQ(browsed.size() + played.size(), 2u);
}

TEST_F(TransitionExamples, ThePageGoesWithACopyOfTheMovieToItsOwnFolderNeverTheProgramsFolder) {
    const fs::path bin = folder / "Bin", previews = folder / "previews";
    fs::create_directories(bin);
    fs::create_directories(previews);
    std::ofstream(bin / kTransitionExamplesMovie) << "FWS movie";
    // The fourth argument is the folder the movie is copied from, while the first receives both
    // the page and the copy.
    ASSERT_TRUE(ShowTransitionExamples(previews, app, shell, bin));
    EXPECT_EQ(played, std::vector<std::string>{(previews / kTransitionExamplesPage).string()});
    std::ifstream copy(previews / kTransitionExamplesMovie);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), "FWS movie");
    EXPECT_FALSE(fs::exists(bin / kTransitionExamplesPage)) << "the program's folder gets nothing";
}

}  // namespace
}  // namespace glim::test
