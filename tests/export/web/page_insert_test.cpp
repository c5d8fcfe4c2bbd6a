/*
 * Checks how a movie is put into an existing HTML page: reading finds the body tag and the images,
 * rewriting builds the new page as text, and saving writes it to disk. A page has to be read with
 * success before it can be saved, and a failed read clears what an earlier one found. Expected
 * pages are pieced together from the source page and MovieBlock, so these tests cover where the
 * block goes and not what it holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/web/page_insert.h"
#include "support/temp_folder.h"

namespace glim::web {
namespace {

// Feed it only text with bare line feeds: an existing "\r\n" would come out as "\r\r\n".
std::string AllCrlf(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

SwfFacts TinyMovie() {
    SwfFacts f;
    f.width = 40;
    f.height = 30;
    f.version = 6;
    return f;
}

const char* const kPage =
    "\n\n<html><head><title>T</title></head>\n"
    "<BODY class=\"x\">\n"
    "<p>Intro</p><img src=\"Pics/Logo.GIF\" alt=\"l\"><img src='a.png'>\n"
    "<IMG SRC=\"photo.jpg\" ALT=\"p\">tail</BODY></html>\n";

TEST(PageInsertion, FindsBodyAndImagesInOrder) {
    PageInsertion page;
    std::string message;
    ASSERT_TRUE(page.ReadText(kPage, message));
    // The empty lines at the start and the break after the last line are not page text.
    EXPECT_TRUE(page.Text().starts_with("<html>"));
    EXPECT_TRUE(page.Text().ends_with("</html>"));
    // BodyEnd() is an index into Text(), at the bracket that closes the body tag; the inserted
    // movie follows that point.
    EXPECT_EQ(page.Text()[static_cast<size_t>(page.BodyEnd())], '>');
    std::vector<std::string> names;
    for (const ImageRef& image : page.Images()) names.push_back(image.name);
    // Names come out in lower case and without double quotes, but an opening apostrophe stays, as
    // in the second name.
    EXPECT_EQ(names, (std::vector<std::string>{"pics/logo.gif", "'a.png", "photo.jpg"}));
}

TEST(PageInsertion, PagesWithoutABodyAreRefused) {
    test::TempFolder dir;
    PageInsertion page;
    std::string message;
    ASSERT_TRUE(page.ReadText(kPage, message));
    // A later page without a body tag keeps nothing of the first one, and nothing is written for it.
    EXPECT_FALSE(page.ReadText("<html><head></head><  body>x<img src=\"a.gif\"></html>", message));
    // The spaces in front of the word body keep that tag from counting as a body tag.
    EXPECT_EQ(message, kCantFindBody);
    EXPECT_FALSE(page.Loaded());
    EXPECT_TRUE(page.Images().empty());
    const auto out = dir / "out.html";
    // Emptied so that the text checked below can only come from Save.
    message.clear();
    EXPECT_FALSE(page.Save(out, PageLayout::InsertAtTop, -1, "m.swf", TinyMovie(), {}, message));
    EXPECT_EQ(message, kCantFindBody);
    EXPECT_FALSE(std::filesystem::exists(out));

    EXPECT_FALSE(page.Read(dir / "missing.html", message));
    EXPECT_EQ(message, std::string(kCouldNotOpenFile) + " " + (dir / "missing.html").string());
}

TEST(PageInsertion, InsertsAtTopWithScriptsInTheHead) {
    PageInsertion page;
    std::string message;
    ASSERT_TRUE(page.ReadText(kPage, message));
    WebPageOptions o;
    const std::string out = page.Rewrite(PageLayout::InsertAtTop, -1, "/x/m.swf", TinyMovie(), o);
    // The block already ends its lines with CR LF, so it is joined between converted pieces and
    // not converted again. The final true asks for the centred form.
    const std::string block = MovieBlock("/x/m.swf", TinyMovie(), o, true);
    EXPECT_EQ(out, AllCrlf("<html><head><title>T</title><script src=\"AC_RunActiveContent.js\" "
                           "type=\"text/javascript\"></script>\n<script src=\"ruffle/ruffle.js\"></script>\n"
                           "</head>\n<BODY class=\"x\">\n") +
                       block +
                       AllCrlf("\n<p>Intro</p><img src=\"Pics/Logo.GIF\" alt=\"l\"><img src='a.png'>\n"
                               "<IMG SRC=\"photo.jpg\" ALT=\"p\">tail</BODY></html>\n"));
}

TEST(PageInsertion, ReplacesExactlyTheChosenImage) {
    PageInsertion page;
    std::string message;
    ASSERT_TRUE(page.ReadText(kPage, message));
    WebPageOptions o;
    o.withRuffle = false;
    const std::string out = page.Rewrite(PageLayout::ReplaceImage, 0, "m.swf", TinyMovie(), o);
    const std::string block = MovieBlock("m.swf", TinyMovie(), o, false);
    EXPECT_EQ(out, AllCrlf("<html><head><title>T</title><script src=\"AC_RunActiveContent.js\" "
                           "type=\"text/javascript\"></script>\n</head>\n<BODY class=\"x\">\n<p>Intro</p>") +
                       block + AllCrlf("<img src='a.png'>\n<IMG SRC=\"photo.jpg\" ALT=\"p\">tail</BODY></html>\n"));
    // No image chosen: nothing to write.
    EXPECT_EQ(page.Rewrite(PageLayout::ReplaceImage, -1, "m.swf", TinyMovie(), o), "");
    // Three images have indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_EQ(page.Rewrite(PageLayout::ReplaceImage, 3, "m.swf", TinyMovie(), o), "");
}

TEST(PageInsertion, HeadScriptRules) {
    const std::string tag = "<script src=\"AC_RunActiveContent.js\" type=\"text/javascript\"></script>";
    struct Case {
        const char* before;
        std::string after;
    };
    // A head tag counts in all lower or all upper case, but not in mixed case. A page that already
    // names the script gets no second one, even though its tag has no type.
    const std::vector<Case> cases = {
        {"<head></head>", "<head>" + tag + "\n</head>"},
        {"<HEAD></HEAD>", "<HEAD>" + tag + "\n</HEAD>"},
        {"<Head></Head>", "<Head></Head>"},
        {"<head><script src=\"AC_RunActiveContent.js\"></script></head>",
         "<head><script src=\"AC_RunActiveContent.js\"></script></head>"},
    };
    for (const Case& c : cases) EXPECT_EQ(WithHeadScripts(c.before, false), c.after) << c.before;
}

TEST(PageInsertion, LongLinesStayWhole) {
    const std::string longLine(6000, 'w');
    PageInsertion page;
    std::string message;
    ASSERT_TRUE(page.ReadText("<html><body>\r\n" + longLine + "\r\n</body></html>", message));
    const std::string out = page.Rewrite(PageLayout::InsertAtTop, -1, "m.swf", TinyMovie(), {});
    // The input's CR LF pairs are not doubled, and the last line gains the break it lacked.
    EXPECT_NE(out.find("\r\n" + longLine + "\r\n</body></html>\r\n"), std::string::npos);
}

TEST(PageInsertion, SavingOverThePageKeepsABackup) {
    test::TempFolder dir;
    const auto pagePath = dir / "page.html";
    test::WriteFile(pagePath, kPage);
    PageInsertion page;
    std::string message;
    ASSERT_TRUE(page.Read(pagePath, message));
    ASSERT_TRUE(page.Save(dir / "other.html", PageLayout::InsertAtTop, -1, "m.swf", TinyMovie(), {}, message));
    EXPECT_FALSE(std::filesystem::exists(dir / "page.html.bak"));
    // Index 2 is photo.jpg. This save goes over the page that was read, so the text from before is
    // kept in the .bak file.
    ASSERT_TRUE(page.Save(pagePath, PageLayout::ReplaceImage, 2, "m.swf", TinyMovie(), {}, message));
    EXPECT_EQ(test::ReadFile(dir / "page.html.bak"), kPage);
    // Rewriting again gives the same text because it starts from the page in memory, not from the
    // changed file.
    EXPECT_EQ(test::ReadFile(pagePath), page.Rewrite(PageLayout::ReplaceImage, 2, "m.swf", TinyMovie(), {}));
    EXPECT_EQ(TestPagePathOf(pagePath), dir / "~test.html");
}

}  // namespace
}  // namespace glim::web
