// The Play menu's page commands run by id through the controller: Play in Web Browser writes the
// page and opens it, in the browser when the program says so or else in the Play window (the
// browser too while the window has none); nothing while a preview plays or in bones mode; the
// dialogs' commands do nothing without their dialog.

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/doc_fixture.h"
#include "editor/commands/bones_commands.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/dependencies_command.h"
#include "editor/commands/preview_commands.h"
#include "editor/commands/scene_commands.h"
#include "editor/commands/wizard_launcher.h"
#include "editor/controller/main_window_controller.h"
#include "editor/dialogs/web_code_model.h"
#include "editor/properties/properties_commands.h"
#include "editor/tools/play_page_commands.h"
#include "model/movie/movie_objects.h"
#include "support/clip_shapes.h"
#include "support/fake_action_windows.h"
#include "support/fake_dialogs.h"
#include "support/fake_window_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class PlayPageCommandsTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        doc->SetApp(&app);
        doc->m_strWorkFolder = (m_dir / "work").string();
        std::filesystem::create_directories(doc->m_strWorkFolder);
        controller.SetDocument(doc.get());
        // An opener that notes the file it was given.
        const std::filesystem::path opener = m_dir / "opener.sh";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (m_dir / "opened").string() << "'\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
        controller.Commands().PlayPages().opener = opener.string();
    }
    app::CFunApp app;
    std::unique_ptr<CFunDoc> doc;
    MainWindowController controller{app};
};

TEST_F(PlayPageCommandsTest, PlayInWebBrowserWritesThePageAndOpensIt) {
    CacheFolderOverride cache(m_dir / "cache");
    const std::string page = (m_dir / "work" / "~test.html").string();
    PlayPageCommands& group = controller.Commands().PlayPages();

    // The browser setting opens the page with the opener, over the local server, which hands
    // the browser the page as it was written.
    app.m_nBrowser = 1;
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_PLAY_IN_WEB_BROWSER));
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_PLAY_IN_WEB_BROWSER));
    EXPECT_TRUE(std::filesystem::exists(page));
    const std::string address = ReadBytes(m_dir / "opened");
    const std::string origin = "http://127.0.0.1:" + std::to_string(group.pageServer.Port());
    ASSERT_EQ(address.rfind(origin + "/", 0), 0u) << address;
    ASSERT_EQ(address.substr(address.size() - 12), "/~test.html\n");
    const platform::PageServer::Reply served =
        group.pageServer.Answer("GET", address.substr(origin.size(), address.size() - origin.size() - 1));
    EXPECT_EQ(served.status, 200);
    EXPECT_EQ(served.body, ReadBytes(page));
    std::filesystem::remove(m_dir / "opened");

    // Otherwise the Play window shows it, or the browser when the window has none.
    app.m_nBrowser = 0;
    std::vector<std::string> shown;
    auto window = std::make_unique<FakePlayPageDialogs>(group);
    window->playWindow = [&shown](const std::string& p, int w, int h, const std::string& caption) {
        shown.push_back(p + " " + std::to_string(w) + "x" + std::to_string(h) + " " + caption);
    };
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_PLAY_IN_WEB_BROWSER));
    EXPECT_EQ(shown, (std::vector<std::string>{page + " 550x300 Play"}));
    window.reset();
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_PLAY_IN_WEB_BROWSER));
    EXPECT_EQ(ReadBytes(m_dir / "opened"), address);

    // Bones mode disables the page commands.
    controller.Commands().Bones().buttonState = kBonesDrawStep;
    for (int id :
         {cmd::ID_PLAY_IN_WEB_BROWSER, cmd::ID_PLAY_IN_PLAYER, cmd::ID_PLAY_PORTION, cmd::ID_EXPORT_SWF_AND_HTML})
        EXPECT_FALSE(controller.IsCommandEnabled(id)) << id;
    controller.Commands().Bones().buttonState = kButtonStateNormal;
}

TEST_F(PlayPageCommandsTest, DialogCommandsNeedTheirDialogAndCancelDoesNothing) {
    PlayPageCommands& group = controller.Commands().PlayPages();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_PLAY_PORTION));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EXPORT_SWF_AND_HTML));
    FakePlayPageDialogs dialogs(group);
    dialogs.choosePortion = [] { return std::nullopt; };
    dialogs.exportSwfHtml = [](const std::string&) { return std::nullopt; };
    m_host.ClearRecords();
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_PLAY_PORTION));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EXPORT_SWF_AND_HTML));
    EXPECT_TRUE(m_host.PostedCommands().empty());
    // A chosen range marks the frames and posts the play.
    dialogs.choosePortion = [] { return std::make_pair(0, 0); };
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_PLAY_PORTION));
    EXPECT_EQ(m_host.PostedCommands(), std::vector<int>{cmd::ID_PLAY_IN_WEB_BROWSER});
}

TEST_F(PlayPageCommandsTest, TheWebInterfacesInsertClosesThePropertiesPanelFirst) {
    auto& manager = controller.Commands().Properties().Manager();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_VIEW_PROPERTIES));
    ASSERT_TRUE(manager.IsShown());
    bool panelShownAtDialog = true;
    FakePlayPageDialogs dialogs(controller.Commands().PlayPages());
    dialogs.webInterfaces = [&](WebInterfacesModel&) {
        panelShownAtDialog = manager.IsShown();
        return 2;
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_INSERT_WEB_INTERFACE)) << "cancelled";
    EXPECT_FALSE(panelShownAtDialog);
    EXPECT_FALSE(manager.IsShown());
}

TEST_F(PlayPageCommandsTest, PublishingAndMovieSettingsCommandsReachTheirDialogs) {
    PlayPageCommands& group = controller.Commands().PlayPages();
    FakePlayPageDialogs dialogs(group);
    for (int id : {cmd::ID_EXPORT_FRAME_CAPTURES, cmd::ID_ADD_TO_WEB_PAGE_EXPERT, cmd::ID_INSERT_WEB_INTERFACE,
                   cmd::ID_MOVIE_SIZE, cmd::ID_MOVIE_SPEED, cmd::ID_SET_PLAY_DIRECTORY})
        EXPECT_TRUE(controller.IsCommandEnabled(id)) << id;
    // The expert mode posts what its dialog chose: here the copy-and-paste window.
    int copyPasteShown = 0;
    dialogs.copyPasteCode = [&] { ++copyPasteShown; };
    dialogs.addToPageMethod = [] { return std::optional<int>(33148); };
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_TO_WEB_PAGE_EXPERT));
    EXPECT_EQ(copyPasteShown, 1);
    dialogs.addToPageMethod = [] { return std::optional<int>(); };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_ADD_TO_WEB_PAGE_EXPERT));
    EXPECT_EQ(copyPasteShown, 1);
    // Movie speed and the play folder take what their dialogs answer.
    doc->m_Settings.m_nFrameRate = 12;
    dialogs.movieSpeed = [](int) { return std::optional<int>(24); };
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_MOVIE_SPEED));
    EXPECT_EQ(doc->m_Settings.m_nFrameRate, 24u);
    EXPECT_EQ(app.m_nFrameRate, 24);
    dialogs.playDirectory = [&](const std::string&) { return std::optional<std::string>(Path("plays")); };
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_SET_PLAY_DIRECTORY));
    EXPECT_EQ(doc->m_strWorkFolder, Path("plays"));
    // The page rewriter's window gets a dialog model of this document.
    int rewriterShown = 0;
    dialogs.rewritePage = [&](AddMovieToPage& dialog, PlayShell&) {
        ++rewriterShown;
        EXPECT_FALSE(dialog.CanWrite());
    };
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_TO_PAGE_REWRITE));
    EXPECT_EQ(rewriterShown, 1);
    // Cancel in the method dialog captures nothing.
    group.captures.chooseMethod = [] { return std::optional<CaptureMethod>(); };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_EXPORT_FRAME_CAPTURES));
}

// The three Add Flash Movie to Web Page commands put the Wizards bar's step back to none (the
// bar's indicator follows through a tool-bar refresh); without the bar the step stays.
TEST_F(PlayPageCommandsTest, AddingTheMovieToAWebPageEndsTheWizardStep) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    FakePlayPageDialogs dialogs(controller.Commands().PlayPages());
    dialogs.addToPageMethod = [] { return std::optional<int>(); };
    dialogs.rewritePage = [](AddMovieToPage&, PlayShell&) {};
    FakeConfigureWizards wizards(controller);
    WizardLauncher& wizard = controller.Commands().Wizard();
    for (int id : {cmd::ID_ADD_TO_WEB_PAGE_EXPERT, cmd::ID_ADD_TO_PAGE_REWRITE, cmd::ID_ADD_TO_WEB_PAGE_WIZARD}) {
        for (bool bar : {true, false}) {
            SCOPED_TRACE(::testing::Message() << id << (bar ? " with" : " without") << " the Wizards bar");
            wizard.wizardsBar = bar;
            wizard.step = 3;
            host.ClearRecords();
            controller.ExecuteCommand(id);
            EXPECT_EQ(wizard.step, bar ? 0 : 3);
            EXPECT_EQ((host.RefreshedPanes() & platform::REFRESH_TOOLBARS) != 0, bar);
        }
    }
}

TEST_F(PlayPageCommandsTest, MovieDependenciesShowsTheMoviesFilesFromTheMainMovieOnly) {
    CFunMovie& main = *doc->GetMainMovie();
    auto bitmap = std::make_unique<CShapeBitmap>("photo.jpg");
    CShapeParent* square = AddSquareTo(*doc, main, 0, 0, 0, 10, 0xFF)->GetShapeParent();
    square->SetName("photo");
    square->SetShapeBitmap(bitmap.get());
    main.AddShapeBitmap(std::move(bitmap));
    std::vector<std::vector<DependencyRow>> shown;
    FakeDependenciesWindow window(controller.Commands().Dependencies());
    window.dependencies = [&](const std::vector<DependencyRow>& rows) { shown.push_back(rows); };
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_MOVIE_DEPENDENCIES));
    EXPECT_TRUE(controller.ExecuteCommand(cmd::ID_MOVIE_DEPENDENCIES));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], (std::vector<DependencyRow>{{"image", "photo.jpg", "photo", ""}}));

    // While a clip is edited the listing would start in the wrong place.
    auto* clip = AddClipTo(*doc, main, "clip");
    doc->SetCurrentMovie(clip->GetMovieHolder(), clip->GetMovie());
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_MOVIE_DEPENDENCIES));
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_MOVIE_DEPENDENCIES));
    EXPECT_EQ(shown.size(), 1u);
    doc->SetCurrentMovie(doc->GetMainMovieHolder(), &main);
}

}  // namespace
}  // namespace glim::test
