// The Play menu's exported previews and the export with a web page.

#include "editor/commands/preview_commands.h"
#include "kinds/text/letter_splitter.h"
#include "model/movie/movie_objects.h"

#include "base/app/fun_app.h"
#include "base/system/trace_log.h"
#include "document/doc_fixture.h"
#include "editor/commands/scene_commands.h"
#include "kinds/clip/clip.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Stands in for the Play window: a show request becomes one string, "<page> <width>x<height>
// <caption>", so a test can compare the whole list at once. Setting `playing` stands for a preview
// that is already running.
struct PreviewWindow : PlayShell {
    bool IsPlaying() const override { return playing; }
    void ShowPlayWindow(const std::string& page, int w, int h, const std::string& caption) override {
        shown.push_back(page + " " + std::to_string(w) + "x" + std::to_string(h) + " " + caption);
    }
    bool playing = false;
    std::vector<std::string> shown;
};

class Previews : public DocTest {
protected:
    // An opener that notes the file it was given and ends with `code`.
    std::string Opener(int code) {
        // The exit code is part of the name, so Opener(0) and Opener(4) can exist side by side in
        // one test.
        const fs::path p = m_dir / ("opener" + std::to_string(code) + ".sh");
        // The script appends to "opened", so later calls in the same test add lines to the earlier
        // ones. The stream is a temporary and closes at the end of this statement, so the script
        // is complete before anything runs it.
        std::ofstream(p) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << (m_dir / "opened").string() << "'\nexit " << code
                         << "\n";
        // Without the execute bit the script could not be started as a program.
        fs::permissions(p, fs::perms::owner_all);
        return p.string();
    }

    // A document in a working folder of its own; with the program's settings when asked.
    std::unique_ptr<CFunDoc> PreviewDoc(bool withApp = false) {
        // With `withApp` the document gets the address of the fixture's m_app, so a test may
        // change a setting later and have the same document follow it. The document must not
        // outlive the fixture.
        auto doc = NewDoc();
        if (withApp) doc->SetApp(&m_app);
        doc->m_strWorkFolder = (m_dir / "work").string();
        fs::create_directories(doc->m_strWorkFolder);
        return doc;
    }

    app::CFunApp m_app;
};

TEST_F(Previews, PlayInWebBrowserOpensThePageWithTheOpener) {
    CacheFolderOverride cache(m_dir / "cache");
    // Browser setting 1 hands the page to the opener and leaves the Play window alone; 0, further
    // down, does the reverse.
    m_app.m_nBrowser = 1;
    m_app.m_bTraceWebBrowser = 1;
    auto doc = PreviewDoc(true);
    doc->m_Settings.m_bLoop = true;
    PreviewWindow window;
    const std::string page = PlayInBrowser(*doc, window, Opener(0));
    ASSERT_EQ(page, (m_dir / "work" / "~test.html").string());
    // The file holds exactly one line, so the opener ran once and got the full path of the page as
    // its first argument.
    EXPECT_EQ(ReadBytes(m_dir / "opened"), page + "\n");
    EXPECT_TRUE(window.shown.empty());
    const std::string text = ReadBytes(page);
    EXPECT_NE(text.find("\" LEFTMARGIN=\"0\" MARGINWIDTH=\"0\" TOPMARGIN=\"0\" MARGINHEIGHT=\"0\">\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("<param name=\"loop\" value=\"true\">"), std::string::npos);
    EXPECT_EQ(doc->m_Actions.GetAt(doc->m_Actions.GetCount() - 1), kPlayInBrowserAction);
    // The whole log is compared, so the order of the steps is fixed: the movie is exported first,
    // then the page file is opened and closed, and only then is the opener started.
    EXPECT_EQ(ReadBytes(app::TraceLogPath()), "before HasInDirectoryFile\r\n" + page +
                                                  "\r\nbefore ExportSwf\r\nafter ExportSwf\r\nafter open file\r\n"
                                                  "after close file\r\nbefore ShellExecute\r\n");

    // The Play window shows the page when the browser setting says so.
    m_app.m_nBrowser = 0;
    PlayInBrowser(*doc, window, Opener(0));
    EXPECT_EQ(window.shown, (std::vector<std::string>{page + " 550x300 Play"}));

    // Nothing at all while the internal player plays.
    window.playing = true;
    // An empty path is how a refusal is reported; the count of one shown page below proves that
    // the window was not reached either.
    EXPECT_EQ(PlayInBrowser(*doc, window, Opener(0)), "");
    EXPECT_EQ(window.shown.size(), 1u);
}

// A movie clip being edited plays alone: its own test movie (version 5) in the Play window.
TEST_F(Previews, PlayInWebBrowserPlaysAClipBeingEditedAlone) {
    auto doc = PreviewDoc();
    CShapeSprite* clip = AddClipTo(*doc, *doc->GetMainMovie(), "mc");
    AddSquareTo(*doc, *clip->GetMovie(), 0, 0, 0, 40, MakeRgb(255, 0, 0));
    PreviewWindow window;
    // Declared after the document, so the guard goes out of scope while the document still exists.
    CurrentSceneGuard guard(*doc);
    guard.SelectScene(clip->GetMovieHolder());
    // This document has no program settings attached, and the page goes to the Play window
    // although an opener is passed.
    const std::string page = PlayInBrowser(*doc, window, Opener(0));
    ASSERT_EQ(page, (m_dir / "work" / "~test.html").string());
    EXPECT_EQ(window.shown, (std::vector<std::string>{page + " 550x300 Play"}));
    EXPECT_NE(ReadBytes(page).find("#version=5,0,0,0"), std::string::npos);
    const std::string movie = ReadBytes(m_dir / "work" / "~player.swf");
    // The next check reads the byte at index 3, so the file must have at least four bytes. In a
    // SWF file the three-letter signature comes first and the version byte follows it.
    ASSERT_GE(movie.size(), 4u);
    EXPECT_EQ(movie[3], 5);
}

TEST_F(Previews, StandAlonePlayerFailures) {
    auto doc = PreviewDoc();
    PreviewWindow window;
    EXPECT_TRUE(PlayInPlayer(*doc, window, Opener(0)));
    // Checked before the next call, because Opener(4) appends its own line to the same file.
    EXPECT_EQ(ReadBytes(m_dir / "opened"), (m_dir / "work" / "~player.swf").string() + "\n");
    // A player that starts but ends with a code other than 0 counts as a failure, the same as one
    // that cannot be started at all. Each of the two failures gives one message and the success
    // gives none, hence the count of 2.
    EXPECT_FALSE(PlayInPlayer(*doc, window, Opener(4)));
    EXPECT_FALSE(PlayInPlayer(*doc, window, (m_dir / "no opener").string()));
    const auto texts = MessageTexts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), kNoStandAlonePlayer), 2);
}

TEST_F(Previews, PortionSkipsTheOtherKeyFramesAndPostsThePlay) {
    auto doc = PreviewDoc();
    while (doc->GetKeyFrameCount() < 6) AddFrame(*doc, 1);
    PreviewWindow window;
    // The range is counted from 0 and includes both ends: with six key frames, 2 to 4 stay in the
    // export while 0, 1 and 5 are marked to be skipped.
    ASSERT_TRUE(PlayPortion(*doc, window, 2, 4));
    std::vector<int> skipped;
    for (int i = 0; i < 6; ++i) skipped.push_back(doc->GetMainMovie()->GetKeyFrame(i)->m_bSkipInExport);
    EXPECT_EQ(skipped, (std::vector<int>{1, 1, 0, 0, 0, 1}));
    // PlayPortion only sets the marks and posts the play command. The marks are still in place
    // here, so the test has to run PlayInBrowser itself to see them used.
    EXPECT_EQ(m_host.PostedCommands(), (std::vector<int>{cmd::ID_PLAY_IN_WEB_BROWSER}));
    // The export reads the marks and clears them.
    ASSERT_FALSE(PlayInBrowser(*doc, window, Opener(0)).empty());
    // Marks left behind would drop the same key frames from the next ordinary export.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(doc->GetMainMovie()->GetKeyFrame(i)->m_bSkipInExport, 0) << i;
}

TEST_F(Previews, ExportWithPageAsksAndAdvises) {
    auto doc = PreviewDoc();
    doc->SetPathName(Path("show.fun"));
    PreviewWindow window;
    std::string asked;
    // The callback takes the place of the dialog. It is given a suggested name, "show" for
    // "show.fun", without folder or extension; an empty optional means the dialog was cancelled,
    // and the command returns false.
    EXPECT_FALSE(ExportSwfAndHtmlCommand(*doc, window, [&](const std::string& name) {
        asked = name;
        return std::optional<SwfHtmlExport>();
    }));
    EXPECT_EQ(asked, "show");
    SwfHtmlExport request;
    request.swfPath = Path("show.swf");
    request.pagePath = Path("show.html");
    request.withRuffle = false;
    EXPECT_TRUE(ExportSwfAndHtmlCommand(*doc, window, [&](const std::string&) { return request; }));
    EXPECT_TRUE(fs::exists(request.pagePath));
    const auto texts = MessageTexts();
    // Only this text is counted, so other messages would not make the check fail.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), kPreloaderOneFrameAdvice), 0);
}

// The dialog closed with a path box empty: the message names the missing name, and nothing is
// exported or written.
TEST_F(Previews, ExportWithPageNamesTheMissingName) {
    auto doc = PreviewDoc();
    PreviewWindow window;
    struct {
        std::string swf, page, message;
    } cases[] = {{"", Path("p.html"), kNoSwfFileName},
                 {Path("m.swf"), "", kNoWebPageName},
                 {"", "", std::string(kNoSwfFileName) + "\n" + kNoWebPageName}};
    for (const auto& c : cases) {
        // The message list is compared as a whole below, so the records of the case before must go
        // first.
        m_host.ClearRecords();
        SwfHtmlExport request;
        request.swfPath = c.swf;
        request.pagePath = c.page;
        request.withRuffle = false;
        EXPECT_FALSE(ExportSwfAndHtmlCommand(*doc, window, [&](const std::string&) { return request; }));
        // One message per attempt, even with both names missing: the two texts are then joined by
        // a line break, the movie's first.
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{c.message});
        EXPECT_FALSE(fs::exists(Path("p.html")));
        EXPECT_FALSE(fs::exists(Path("m.swf")));
    }
}

}  // namespace
}  // namespace glim::test

#include "editor/commands/web_page_commands.h"

namespace glim::test {
namespace {

using AddMovieDialog = Previews;

// The suite name is an alias of Previews, so these tests use its fixture but are listed under a
// name of their own.
TEST_F(AddMovieDialog, TestAndSaveAsWithABackup) {
    auto doc = PreviewDoc();
    // The dialog is later pointed at this file, so a real movie is exported first.
    ASSERT_TRUE(doc->ExportSwfMovie(Path("movie.swf"), false, true));
    const std::string page = "<html><head></head><body>\n<img src=\"a.gif\">text\n</body></html>\n";
    WriteBytes(m_dir / "page.html", page);
    PreviewWindow window;
    {
        AddMovieToPage dialog(*doc);
        // Without a page or a movie nothing is written.
        EXPECT_FALSE(dialog.Test(window));
        // A file answer serves the next file prompt, so it has to be queued before the call that
        // asks.
        m_host.QueueFileAnswer(Path("page.html"));
        ASSERT_TRUE(dialog.OpenWebPage());
        EXPECT_FALSE(dialog.Test(window));
        // Each refused Test adds one message. The page is checked first: with both missing only
        // the page is named, and the movie is named once a page is open.
        EXPECT_EQ(MessageTexts(), (std::vector<std::string>{web::kWebPageMissing, web::kSwfMissing}));
        m_host.QueueFileAnswer(Path("movie.swf"));
        ASSERT_TRUE(dialog.ChooseSwf());
        dialog.SetLayout(web::PageLayout::ReplaceImage);
        // Images are counted from 0, and the page has just one. It is the tag that the movie's
        // script and object take the place of, which is why "text" directly follows the closing
        // noscript tag in the result.
        dialog.SelectImage(0);
        dialog.loop = false;
        ASSERT_TRUE(dialog.Test(window));
        // The test page is written beside the opened page and not in the document's work folder.
        const fs::path testPage = m_dir / "~test.html";
        EXPECT_EQ(window.shown, (std::vector<std::string>{testPage.string() + " 550x300 Play"}));
        const std::string written = ReadBytes(testPage);
        EXPECT_NE(written.find("<body>\r\n<script type=\"text/javascript\">AC_FL_RunContent("), std::string::npos);
        EXPECT_NE(written.find("</object></noscript>text\r\n"), std::string::npos);
        EXPECT_NE(written.find("<param name=\"loop\" value=\"false\" />"), std::string::npos);
        EXPECT_TRUE(fs::exists(m_dir / "AC_RunActiveContent.js"));
        // Saving over the page keeps it as ".bak" and removes the test page.
        m_host.QueueFileAnswer(Path("page.html"));
        // The answer names the page that was opened, so the original must survive as the backup.
        // The saved page is byte for byte what the last test page was.
        ASSERT_EQ(dialog.SaveAs(), AddMovieToPage::SaveAsResult::Written);
        EXPECT_FALSE(fs::exists(testPage));
        EXPECT_EQ(ReadBytes(m_dir / "page.html.bak"), page);
        EXPECT_EQ(ReadBytes(m_dir / "page.html"), written);
        // Testing again puts the test page back, so that the end of this block, where the dialog
        // is destroyed, has a file to remove.
        ASSERT_TRUE(dialog.Test(window));
        EXPECT_TRUE(fs::exists(testPage));
    }
    // Closing the dialog removes the test page it left.
    EXPECT_FALSE(fs::exists(m_dir / "~test.html"));
}

TEST_F(AddMovieDialog, PagesWithoutImagesOrBodies) {
    auto doc = PreviewDoc();
    doc->m_Settings.m_strSwfSubfolder = "swf";
    WriteBytes(m_dir / "plain.html", "<html><body>no pictures</body></html>");
    WriteBytes(m_dir / "nobody.html", "<html>nothing</html>");
    AddMovieToPage dialog(*doc);
    // A subfolder name in the document's settings makes the dialog start with choice 1 and that
    // name filled in.
    EXPECT_EQ(dialog.DirectoryChoice(), 1);
    EXPECT_EQ(dialog.Subdirectory(), "swf");
    m_host.QueueFileAnswer(Path("plain.html"));
    ASSERT_TRUE(dialog.OpenWebPage());
    dialog.SetLayout(web::PageLayout::ReplaceImage);
    // The page has no image to replace, so the request falls back to inserting at the top.
    EXPECT_EQ(dialog.Layout(), web::PageLayout::InsertAtTop);
    // This choice is written through to the document's settings at once, without any saving.
    dialog.UseSameDirectory();
    EXPECT_EQ(doc->m_Settings.m_strSwfSubfolder, "");
    m_host.QueueFileAnswer(Path("nobody.html"));
    EXPECT_FALSE(dialog.OpenWebPage());
    EXPECT_EQ(MessageTexts().back(), web::kCantFindBody);
    dialog.SetSwfPath(Path("m.swf"));
    m_host.QueueFileAnswer(Path("out.html"));
    // A save name is queued, so the failure does not come from a cancelled prompt, and no file is
    // left behind.
    EXPECT_EQ(dialog.SaveAs(), AddMovieToPage::SaveAsResult::Failed);
    EXPECT_FALSE(fs::exists(m_dir / "out.html"));
}

}  // namespace
}  // namespace glim::test

namespace glim::test {
namespace {

// "Save as Generator Template": a ".swt" file asked for; the current movie's fonts get the glyphs
// of the codes 32 to 255 before the movie is written in the template form. Cancel writes nothing.
TEST_F(Previews, TemplateExportFillsTheFontsAndWritesTheTemplateForm) {
    auto doc = PreviewDoc();
    auto owned = std::make_unique<CShapeFont>("DejaVu Sans", 400, 0, 0, 1);
    // The pointer is taken before ownership moves to the movie; it is good only as long as the
    // movie keeps the font.
    CShapeFont* font = owned.get();
    // A text of the document uses it.
    font->AddRef();
    doc->GetCurrentMovie()->AddShapeFont(std::move(owned));
    PreviewWindow window;
    const LetterSplit split = [&](CShapeFont& f, const std::string& text) {
        glim::SplitTextIntoLetters(*doc->GetCurrentMovie(), f, text);
    };

    // No file answer is queued, so the prompt counts as cancelled. The font still lacks 'A'
    // afterwards, which shows that glyphs are filled in only once a file has been chosen.
    EXPECT_FALSE(ExportTemplateCommand(*doc, window, split));
    ASSERT_EQ(m_host.FilePrompts().size(), 1u);
    EXPECT_TRUE(m_host.FilePrompts()[0].save);
    EXPECT_EQ(m_host.FilePrompts()[0].prompt.filter, kTemplateFilter);
    EXPECT_EQ(m_host.FilePrompts()[0].prompt.defaultExt, "swt");
    EXPECT_TRUE(m_host.FilePrompts()[0].prompt.defaultName.empty());
    EXPECT_FALSE(font->HasGlyph('A'));

    m_host.QueueFileAnswer(Path("show.swt"));
    ASSERT_TRUE(ExportTemplateCommand(*doc, window, split));
    // Glyphs are looked up by Unicode value and not by Windows-1252 code: the euro sign has code
    // 0x80 there but is asked for as 0x20AC, while 0xE9 is the same in both.
    for (std::uint16_t code :
         {std::uint16_t{' '}, std::uint16_t{'A'}, std::uint16_t{'~'}, std::uint16_t{0xE9}, std::uint16_t{0x20AC}})
        EXPECT_TRUE(font->HasGlyph(code)) << code;
    const std::string bytes = ReadBytes(Path("show.swt"));
    ASSERT_GE(bytes.size(), 8u);
    // A SWF file begins with "FWS" when it is uncompressed and "CWS" when it is compressed; either
    // will do.
    EXPECT_TRUE(bytes.substr(0, 3) == "FWS" || bytes.substr(0, 3) == "CWS") << bytes.substr(0, 3);

    // The characters: every code once, those above 127 as Windows-1252 has them.
    const std::string characters = TemplateCharacters();
    // The codes 32, 33 and 34 are the space, the exclamation mark and the double quote. The string
    // is UTF-8, so a code above 127 takes two or three bytes in it.
    EXPECT_EQ(characters.substr(0, 3), " !\"");
    EXPECT_NE(characters.find("\xE2\x82\xAC"), std::string::npos);  // 0x80, the euro sign
    EXPECT_NE(characters.find("\xC3\xBF"), std::string::npos);      // 0xFF

    // Not while a preview plays.
    window.playing = true;
    // With an answer waiting, a false result can only come from the running preview and not from a
    // cancelled prompt.
    m_host.QueueFileAnswer(Path("again.swt"));
    EXPECT_FALSE(ExportTemplateCommand(*doc, window, split));
    EXPECT_FALSE(fs::exists(Path("again.swt")));
}

}  // namespace
}  // namespace glim::test
