#include "doc_fixture.h"

#include "document/export_settings.h"
#include "document/web_publish.h"

namespace glim::test {
namespace {

using WebPublish = DocTest;

TEST_F(WebPublish, SwfFactsComeFromTheFile) {
    auto doc = NewDoc();
    doc->m_Settings.m_nMovieWidth = 320;
    doc->m_Settings.m_nMovieHeight = 240;
    doc->m_Settings.m_clrBackground = 0x010203;
    ASSERT_TRUE(doc->ExportSwfMovie(Path("m.swf"), false, true));
    const web::SwfFacts facts = GetSwfInfo(Path("m.swf"));
    EXPECT_EQ(facts.width, 320);
    EXPECT_EQ(facts.height, 240);
    EXPECT_EQ(facts.color, 0x010203u);
    EXPECT_EQ(facts.version, doc->GetSwfVersion());

    WriteBytes(Path("bad.swf"), "not a movie");
    const web::SwfFacts bad = GetSwfInfo(Path("bad.swf"));
    EXPECT_EQ(bad.width, 0);
    EXPECT_EQ(bad.color, 0u);
    EXPECT_EQ(bad.version, 4);
    EXPECT_FALSE(m_host.Messages().empty());
}

TEST_F(WebPublish, TestPageBesideItsMovie) {
    auto doc = NewDoc();
    doc->m_Settings.m_strFlashVars = "a=1";
    doc->m_strWorkFolder = m_dir.string();
    doc->m_strTestPagePath = "earlier";
    const auto page = MakeMovieTestPage(*doc, 0, 7);
    ASSERT_TRUE(page);
    EXPECT_EQ(*page, m_dir / "~test.html");
    EXPECT_EQ(doc->m_strTestPagePath, page->string()) << "kept for the dialog that navigates to it";
    EXPECT_TRUE(fs::exists(m_dir / "~player.swf"));
    const std::string text = ReadBytes(*page);
    EXPECT_NE(text.find("scrollTop=7;"), std::string::npos);
    EXPECT_NE(text.find("#version=6,0,0,0\">"), std::string::npos);
    EXPECT_NE(text.find("<param name =\"FlashVars\" value=\"a=1\">"), std::string::npos);
    // The page's copy of the player stands beside it.
    EXPECT_TRUE(fs::exists(page->parent_path() / "ruffle" / "ruffle.js"));
}

// A working folder that cannot take the files (gone, or a file in its place) does not leave the
// preview blank: the movie and page go to the private temporary folder, and the folder is not made.
TEST_F(WebPublish, AnUnwritableWorkingFolderGivesThePrivateTemporaryFolder) {
    WriteBytes(m_dir / "plain file", "x");
    for (const fs::path& folder : {m_dir / "gone", m_dir / "plain file"}) {
        SCOPED_TRACE(folder.string());
        auto doc = NewDoc();
        doc->m_strWorkFolder = folder.string();
        EXPECT_EQ(TestFolder(*doc), platform::PrivateTempFolder());
        const auto page = MakeMovieTestPage(*doc, 0, 0);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->parent_path(), platform::PrivateTempFolder());
        EXPECT_TRUE(fs::exists(page->parent_path() / "~player.swf"));
        EXPECT_FALSE(fs::is_directory(m_dir / "gone"));
    }
}

// A failed export leaves no page and no movie of an earlier run to show.
TEST_F(WebPublish, FailedExportRemovesTheEarlierPage) {
    auto doc = NewDoc();
    doc->m_strWorkFolder = m_dir.string();
    WriteBytes(m_dir / "~test.html", "old page");
    // The movie cannot be written where a folder stands.
    fs::create_directories(m_dir / "~player.swf" / "x");
    MovieTestPage request;
    EXPECT_FALSE(WriteMovieTestPage(*doc, m_dir, request));
    EXPECT_FALSE(fs::exists(m_dir / "~test.html"));
    EXPECT_FALSE(m_host.Messages().empty());
}

// When the movie cannot be written, the page is not written either, and a file already standing
// at the page's path (the user's own page) stays as it was; the user is told.
TEST_F(WebPublish, FailedSwfAndHtmlExportLeavesThePagePathAlone) {
    for (const bool pageExists : {true, false}) {
        SCOPED_TRACE(pageExists);
        const fs::path folder = m_dir / (pageExists ? "with" : "without");
        // The movie cannot be written where a folder stands.
        fs::create_directories(folder / "intro.swf" / "x");
        if (pageExists) WriteBytes(folder / "intro.html", "the user's own page");
        auto doc = NewDoc();
        m_host.ClearRecords();
        SwfHtmlExport request;
        request.swfPath = (folder / "intro.swf").string();
        request.pagePath = (folder / "intro.html").string();
        request.withRuffle = false;
        EXPECT_FALSE(ExportSwfAndHtml(*doc, request));
        EXPECT_FALSE(m_host.Messages().empty());
        if (pageExists)
            EXPECT_EQ(ReadBytes(folder / "intro.html"), "the user's own page");
        else
            EXPECT_FALSE(fs::exists(folder / "intro.html"));
    }
}

TEST_F(WebPublish, ExportWithPublishedPage) {
    auto doc = NewDoc();
    doc->SetPathName(Path("intro.fun"));
    EXPECT_EQ(SwfHtmlDefaultName(*doc), "intro");
    fs::create_directories(m_dir / "site" / "graphics");
    SwfHtmlExport request;
    request.swfPath = (m_dir / "site" / "graphics" / "intro.swf").string();
    request.pagePath = (m_dir / "site" / "intro.html").string();
    request.subdirectory = "graphics";
    request.withRuffle = false;
    ASSERT_TRUE(ExportSwfAndHtml(*doc, request));
    EXPECT_EQ(doc->m_Settings.m_strSwfSubfolder, "graphics");
    const std::string page = ReadBytes(request.pagePath);
    EXPECT_NE(page.find("<param name=\"movie\" value=\"graphics/intro.swf\" />"), std::string::npos);
    EXPECT_EQ(page.find("ruffle"), std::string::npos);
    EXPECT_TRUE(fs::exists(m_dir / "site" / "AC_RunActiveContent.js"));
    EXPECT_TRUE(fs::exists(request.swfPath));
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

using ExportSettingsDialogs = DocTest;

TEST_F(ExportSettingsDialogs, VersionEntriesAndSmallDialogs) {
    // A stored choice the list does not hold shows no selection, and OK then keeps it.
    EXPECT_EQ(VersionIndexOf(3, 5), -1);
    auto doc = NewDoc();
    doc->m_Settings.m_nFlashVersion = 3;
    ExportSettingsValues v = ExportSettingsFromDocument(*doc, 5);
    ApplyExportSettings(*doc, v);
    EXPECT_EQ(doc->m_Settings.m_nFlashVersion, 3);

    // The Flash Version dialog marks the document modified only when the choice changes.
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(ApplyFlashVersionEntry(*doc, -1));
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(ApplyFlashVersionEntry(*doc, 3));
    EXPECT_EQ(doc->m_Settings.m_nFlashVersion, 7);
    EXPECT_TRUE(doc->IsModified());
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(ApplyFlashVersionEntry(*doc, 3));
    EXPECT_FALSE(doc->IsModified());

    struct Case {
        int index;
        const char* minimum;
        bool atLeast6;
    };
    for (const Case& c : {Case{0, "5", false}, Case{0, "6", true}, Case{1, "8", false}, Case{2, "5", true},
                          Case{4, "5", true}, Case{-1, "8", false}}) {
        ExportSettingsValues values;
        values.versionIndex = c.index;
        values.minimumVersionText = c.minimum;
        values.variableIsObjectName = values.flash6Components = values.flash8Components = values.compress = true;
        EXPECT_EQ(EffectiveVersionAtLeast6(values), c.atLeast6) << c.index << " " << c.minimum;
        ClearSwitchesBelowFlash6(values);
        EXPECT_EQ(values.compress && values.flash6Components && values.flash8Components && values.variableIsObjectName,
                  c.atLeast6);
    }

    EXPECT_EQ(SkinQualityEntry(95), 3);
    EXPECT_EQ(SkinQualityEntry(87), 1);
    EXPECT_EQ(SkinQualityEntry(40), 0);
    EXPECT_EQ(SkinQualityEntry(200), 3);
    EXPECT_EQ(SkinQualityOfEntry(2), 90);
}

}  // namespace
}  // namespace glim::test
