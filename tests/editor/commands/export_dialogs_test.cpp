// The export dialogs driven as a user works them: the two pages of "Export Settings" at the skill
// levels, their small dialogs, and "SWF File Statistics" with its two "Change..." buttons.

#include "editor/dialogs/export_dialogs.h"
#include "editor/commands/web_page_commands.h"

#include <optional>
#include <string>
#include <vector>

#include "base/host/scripted_host.h"
#include "base/settings/program_settings.h"
#include "document/doc_fixture.h"
#include "document/fun_doc.h"
#include "editor/state/preloader_tween_dialogs.h"
#include "effects/preloader/preloaders.h"
#include "support/fake_action_windows.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Values of a movie that needs only player 5, with every Flash 6 switch on.
ExportSettingsValues Flash5Values(int versionIndex) {
    ExportSettingsValues v;
    v.jpegQualityText = "85";
    v.minimumVersionText = "5";
    v.versionIndex = versionIndex;
    v.variableIsObjectName = v.flash6Components = v.flash8Components = v.compress = true;
    return v;
}

bool AnyFlash6Switch(const ExportSettingsValues& v) {
    return v.variableIsObjectName || v.flash6Components || v.flash8Components || v.compress;
}

using ExportDialogs = DocTest;

TEST_F(ExportDialogs, SwfPageFollowsTheSkillLevelAndTheVersion) {
    // Below version 6 at the Advanced levels: the four options open cleared and disabled.
    for (int level : {app::kSkillAdvanced, app::kSkillOther}) {
        ExportSettingsModel m(Flash5Values(0), level, "");
        EXPECT_TRUE(m.ShowsAdvancedOptions());
        EXPECT_FALSE(m.Flash6OptionsEnabled()) << level;
        EXPECT_FALSE(AnyFlash6Switch(m.Values())) << level;
        EXPECT_TRUE(m.ShowsFlashVars());
        // Choosing "7" enables them, cleared; back to "5" clears what was checked meanwhile.
        m.SelectVersion(3);
        EXPECT_TRUE(m.Flash6OptionsEnabled());
        m.ToggleCompress();
        m.ToggleFlash6Components();
        EXPECT_TRUE(m.Values().compress && m.Values().flash6Components);
        m.SelectVersion(1);
        EXPECT_FALSE(m.Flash6OptionsEnabled());
        EXPECT_FALSE(AnyFlash6Switch(m.Values()));
    }
    // Basic and Wizards hide the advanced boxes; Compress, cleared by the dialog, may be checked again.
    for (int level : {app::kSkillBasic, app::kSkillWizards}) {
        ExportSettingsValues v = Flash5Values(0);
        ClearSwitchesBelowFlash6(v);  // as the dialog opens
        ExportSettingsModel m(v, level, "");
        EXPECT_FALSE(m.ShowsAdvancedOptions());
        EXPECT_TRUE(m.Flash6OptionsEnabled());
        EXPECT_FALSE(m.ShowsFlashVars());
        m.ToggleCompress();
        EXPECT_TRUE(m.Values().compress);
        m.SelectVersion(1);  // no following of the version at these levels
        EXPECT_TRUE(m.Values().compress);
    }
    // At version 6 or later nothing is cleared.
    ExportSettingsModel six(Flash5Values(2), app::kSkillAdvanced, "");
    EXPECT_TRUE(six.Flash6OptionsEnabled());
    EXPECT_TRUE(six.Values().compress && six.Values().variableIsObjectName);
}

TEST_F(ExportDialogs, SwfPageHandlersStoreWhatTheUserDid) {
    ExportSettingsModel m(Flash5Values(3), app::kSkillAdvanced, "Flash 7 action script");
    // The Flash 8 components switch picks "8" when it turns on, and leaves the version when it turns off.
    m.ToggleFlash8Components();
    EXPECT_FALSE(m.Values().flash8Components);
    EXPECT_EQ(m.Values().versionIndex, 3);
    m.ToggleFlash8Components();
    EXPECT_TRUE(m.Values().flash8Components);
    EXPECT_EQ(m.Values().versionIndex, 4);

    struct Typed {
        const char* text;
        const char* stored;
    };
    for (const Typed& t :
         {Typed{"120", "95"}, Typed{"96", "95"}, Typed{"95", "95"}, Typed{"abc", "abc"}, Typed{"", ""}}) {
        m.TypeJpegQuality(t.text);
        EXPECT_EQ(m.JpegQualityText(), t.stored) << t.text;
    }
    m.ChooseJpegQuality(0);
    EXPECT_EQ(m.JpegQualityText(), "20");
    m.ChooseJpegQuality(-1);  // nothing chosen
    EXPECT_EQ(m.JpegQualityText(), "20");
    m.SelectPlacement(1);
    EXPECT_TRUE(m.Values().loadAtFirstUse);
    m.SelectPlacement(0);
    EXPECT_FALSE(m.Values().loadAtFirstUse);
    m.SelectWavCompression(3);
    m.SelectPlaybackSecurity(1);
    EXPECT_EQ(m.Values().wavCompressionIndex, 3);
    EXPECT_EQ(m.Values().localPlaybackSecurity, 1);

    m.ShowReason();
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts()[0], "Flash 7 action script");
}

TEST_F(ExportDialogs, SmallDialogsChangeOnlyOnOk) {
    ExportSettingsValues v = Flash5Values(2);
    v.skinJpegQuality = 70;
    v.jpegForAlphaImages = true;
    v.metaDescription = "about";
    ExportSettingsModel m(v, app::kSkillAdvanced, "");
    EXPECT_EQ(m.MetaText(), "about");

    // No window, or Cancel: nothing changes.
    m.ImageCompression();
    m.MoreOptions();
    m.EditMetaData();
    EXPECT_EQ(m.Values().skinJpegQuality, 70);
    bool ok = false;
    std::vector<int> openedOn;
    m.dialogs.imageCompression = [&](ImageCompressionValues& c) {
        openedOn = {c.qualityEntry, c.compressionEntry};
        c.qualityEntry = 2;
        c.compressionEntry = 0;
        return ok;
    };
    m.ImageCompression();
    EXPECT_EQ(openedOn, (std::vector<int>{0, 1})) << "a stored 70 opens on 80";
    EXPECT_EQ(m.Values().skinJpegQuality, 70);
    ok = true;
    m.ImageCompression();
    EXPECT_EQ(m.Values().skinJpegQuality, 90);
    EXPECT_FALSE(m.Values().jpegForAlphaImages);

    m.dialogs.more = [](bool& transitions) {
        transitions = !transitions;
        return true;
    };
    m.MoreOptions();
    EXPECT_TRUE(m.Values().transitionsBitmap);

    m.dialogs.metaData = [](MetaDataValues& d) {
        EXPECT_EQ(d.description, "about");
        d.title = "Intro";
        return true;
    };
    m.EditMetaData();
    EXPECT_EQ(m.MetaText(), "Intro");
    EXPECT_EQ(m.Values().metaDescription, "about");
}

TEST_F(ExportDialogs, HtmlPageSubfolderAndHelpTopics) {
    ExportSettingsValues v = Flash5Values(2);
    v.swfFolder = "graphics";
    ExportSettingsModel m(v, app::kSkillAdvanced, "");
    EXPECT_EQ(m.SubfolderChoice(), 1);
    m.ChooseSameFolder();
    EXPECT_EQ(m.SubfolderChoice(), 0);
    EXPECT_EQ(m.SubfolderText(), "");
    EXPECT_EQ(m.Values().swfFolder, "");
    // "Swf in subdirectory" with the edit left empty stores an empty folder.
    m.ChooseSubfolder();
    EXPECT_EQ(m.Values().swfFolder, "");
    m.SetSubfolder("media");
    EXPECT_EQ(m.Values().swfFolder, "media");
    m.ToggleLoop();
    m.ToggleTransparent();
    m.SetFlashVars("conf=conf.xml");
    EXPECT_FALSE(m.Values().loop);
    EXPECT_TRUE(m.Values().transparent);
    EXPECT_EQ(m.Values().flashVars, "conf=conf.xml");

    struct Topic {
        int level;
        const char* swf;
        const char* html;
    };
    for (const Topic& t : {Topic{app::kSkillAdvanced, kSwfSettingsHelp, kHtmlSettingsHelp},
                           Topic{app::kSkillBasic, kSwfSettingsBasicHelp, kHtmlSettingsBasicHelp},
                           Topic{app::kSkillWizards, kSwfSettingsBasicHelp, kHtmlSettingsBasicHelp}}) {
        ExportSettingsModel level(v, t.level, "");
        std::vector<std::string> topics;
        level.dialogs.help = [&](const std::string& topic) { topics.push_back(topic); };
        level.SwfHelp();
        level.HtmlHelp();
        EXPECT_EQ(topics, (std::vector<std::string>{t.swf, t.html})) << t.level;
    }
}

// "Export as SWF and HTML": the folder starts as the document's; "Swf file and web page in same
// directory" empties the document's at once, Cancel or not; a cancelled "..." empties its path;
// OK hands over the paths and the folder only when "Swf in subdirectory" is chosen.
TEST_F(ExportDialogs, SwfHtmlExportTakesBothPathsAndTheMoviesFolder) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    std::string documentFolder = "media";
    SwfHtmlExportModel m(documentFolder, "intro");
    EXPECT_EQ(m.SubfolderChoice(), 1);
    EXPECT_EQ(m.SubfolderText(), "media");
    host.QueueFileAnswer("/site/media/intro.swf");
    host.QueueFileAnswer("/site/intro.html");
    m.BrowseMovie();
    m.BrowsePage();
    ASSERT_EQ(host.FilePrompts().size(), 2u);
    for (const auto& p : host.FilePrompts()) {
        EXPECT_TRUE(p.save);
        EXPECT_EQ(p.prompt.defaultName, "intro");
    }
    EXPECT_EQ(host.FilePrompts()[0].prompt.filter, kSwfFilter);
    EXPECT_EQ(host.FilePrompts()[1].prompt.filter, kWebPageFilter);
    EXPECT_EQ(m.Result().swfPath, "/site/media/intro.swf");
    EXPECT_EQ(m.Result().pagePath, "/site/intro.html");
    EXPECT_EQ(m.Result().subdirectory, "media");

    m.ChooseSameFolder();
    EXPECT_EQ(documentFolder, "");
    EXPECT_EQ(m.Result().subdirectory, "");
    m.ChooseSubfolder();
    m.SetSubfolder("graphics");
    EXPECT_EQ(m.Result().subdirectory, "graphics");
    EXPECT_EQ(documentFolder, "");

    host.QueueFileAnswer(std::nullopt);
    m.BrowsePage();
    EXPECT_EQ(m.Result().pagePath, "");

    // Without a folder of the document's the movie goes beside the page.
    SwfHtmlExportModel beside(documentFolder, "");
    EXPECT_EQ(beside.SubfolderChoice(), 0);
}

TEST_F(ExportDialogs, ExportSettingsCommandStoresOnOkOnly) {
    auto doc = NewDoc();
    doc->m_Settings.m_nFlashVersion = -2;
    doc->SetModifiedFlag(false);
    int opened = 0;
    bool answer = false;
    FakeExportWindows windows;
    windows.exportSettings = [&](ExportSettingsModel& m) {
        ++opened;
        EXPECT_EQ(m.Values().versionIndex, 2) << "-2 with minimum 5 shows 6";
        m.TypeJpegQuality("120");
        return answer;
    };
    EXPECT_FALSE(RunExportSettings(*doc, app::kSkillAdvanced, {}, nullptr)) << "no window";
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(RunExportSettings(*doc, app::kSkillAdvanced, {}, &windows));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(doc->m_Settings.m_nFlashVersion, -2);
    EXPECT_FALSE(doc->IsModified());
    answer = true;
    EXPECT_TRUE(RunExportSettings(*doc, app::kSkillAdvanced, {}, &windows));
    EXPECT_EQ(doc->m_Settings.m_nFlashVersion, 6);
    EXPECT_EQ(doc->m_Settings.m_nJpegQuality, 95);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ExportDialogs, StatisticsShowScaledSharesAndChangeTheirSettings) {
    auto doc = NewDoc();
    struct Case {
        SwfFileStats stats;
        std::vector<std::string> shown;  // sound, jpeg, scripts, vectors, total
    };
    // A compressed file of 40 % of its length shows every share at 40 %; a vectors-only movie
    // shows the whole file under Vectors; counters past the length leave Vectors at 0.
    const Case cases[] = {
        {{10000, 5000, 2500, 50000, 20000, false}, {"4", "2", "1", "13", "20"}},
        {{0, 0, 0, 30000, 12345, false}, {"0", "0", "0", "12", "12"}},
        {{6000, 6000, 0, 10000, 10000, true}, {"6", "6", "0", "0", "12"}},
        // An export that wrote nothing measured divides by nothing.
        {{0, 0, 0, 0, 0, false}, {"0", "0", "0", "0", "0"}},
        {{0, 0, 0, 0, 4000, false}, {"0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SwfStatisticsModel m(*doc, c.stats);
        EXPECT_EQ((std::vector<std::string>{m.Sound(), m.Jpeg(), m.Scripts(), m.Vectors(), m.Total()}), c.shown);
        EXPECT_EQ(m.Preloader(), c.stats.hasPreloader ? "Yes" : "No");
        EXPECT_EQ(m.Version(), "6");
    }

    // The preloader box follows what the Preloader dialog did to the document.
    doc->SetPreloader(MakePreloader(PreloaderKind::Text));
    SwfStatisticsModel m(*doc, SwfFileStats{0, 0, 0, 1000, 1000, true});
    struct RemovingPreloader final : PreloaderTweenDialogs {
        void Preloader(CFunDoc& d) override { d.SetPreloader(nullptr); }
        std::optional<int> DefaultTweens(int) override { return std::nullopt; }
        bool TweenSettings(TweenSettingsModel&) override { return false; }
        void FocusView() override {}
    } preloader;
    m.preloaderDialogs = &preloader;
    m.ChangePreloader();
    EXPECT_EQ(m.Preloader(), "No");

    // "Flash Version": Cancel keeps everything; "Use above minimum version" shows the minimum;
    // another entry shows its number and becomes the choice.
    // A changed choice is a change of the document, to be saved.
    struct Pick {
        int entry;
        bool ok;
        const char* shown;
        int choice;
        bool modified;
    };
    doc->m_Settings.m_nFlashVersion = -2;
    std::vector<std::string> recommended;
    FakeExportWindows windows(m);
    for (const Pick& p : {Pick{3, false, "6", -2, false}, Pick{0, true, "5", -1, true}, Pick{3, true, "7", 7, true},
                          Pick{3, true, "7", 7, false}}) {
        doc->SetModifiedFlag(false);
        windows.flashVersion = [&](FlashVersionModel& v) {
            recommended.push_back(v.MinimumText());
            v.SelectEntry(p.entry);
            return p.ok;
        };
        m.ChangeVersion();
        EXPECT_EQ(m.Version(), p.shown) << p.entry << p.ok;
        EXPECT_EQ(doc->m_Settings.m_nFlashVersion, p.choice);
        EXPECT_EQ(doc->IsModified(), p.modified) << p.entry << p.ok;
    }
    EXPECT_EQ(recommended, (std::vector<std::string>{"5", "5", "5", "5"}));
}

}  // namespace
}  // namespace glim::test
