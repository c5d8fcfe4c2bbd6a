/*
 * Pins down the HTML built around a movie: code to paste, complete pages, blocks for an existing
 * page, test pages, published pages and previews. Each page test fills a struct of options or
 * values, calls a builder, and compares the whole text or searches it for the parts that matter. A
 * movie's name, colour, version and FlashVars go to several places in one page, and each place has
 * its own escaping and order. Small tests therefore check the helpers alone, and the larger ones
 * check that the right form lands in the right place.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "export/web/web_page.h"

namespace glim::web {
namespace {

// Test texts are written with "\n"; the pages end their lines with CR LF.
std::string Crlf(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return out;
}

// Colours keep red in the low byte, as a Windows COLORREF does: 0x0000FF is red and is written
// #ff0000.
SwfFacts Facts(int w, int h, uint32_t color, int version) {
    SwfFacts f;
    f.width = w;
    f.height = h;
    f.color = color;
    f.version = version;
    return f;
}

TEST(WebPageCode, CompletePageWithSubdirectory) {
    WebPageOptions o;
    o.subdirectory = "graphics";
    // The folder of the path is dropped and the subdirectory put in its place, with a slash:
    // C:\web\intro.swf becomes graphics/intro.swf. The script arguments take the name without
    // .swf, since AC_FL_RunContent adds the extension itself.
    const std::string page = BuildWebPageCode("C:\\web\\intro.swf", Facts(550, 400, 0x0000FF, 6), o, true);
    // The 0014 in the saved-from line is the length of about:internet, 6 + 8 characters, so a
    // different address there needs a new count.
    EXPECT_EQ(page,
              Crlf("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">\n"
                   "<HTML>\n<HEAD>\n<TITLE></TITLE>\n"
                   "<!-- saved from url=(0014)about:internet -->\n"
                   "<meta name=\"GENERATOR\" content=\"Brantelle\">\n"
                   "<script src=\"AC_RunActiveContent.js\" type=\"text/javascript\"></script>\n"
                   "<script src=\"ruffle/ruffle.js\"></script>\n"
                   "</HEAD>\n<BODY BGCOLOR=\"#ff0000\">\n<CENTER>\n"
                   "<script type=\"text/javascript\">AC_FL_RunContent('codebase','"
                   "https://fpdownload2.flashplayer.example/pub/shockwave/cabs/flash/swflash.cab#version=6,0,65,0'"
                   ",'loop','true','bgcolor','#ff0000','width','550','height','400','src','graphics/intro',"
                   "'quality','high','pluginspage','https://www.flashplayer.example/go/getflashplayer',"
                   "'movie','graphics/intro','base','graphics/');\n"
                   "</script><noscript><object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" id=intro "
                   "width=550 height=400 codebase=\"https://fpdownload.flashplayer.example/pub/shockwave/cabs/"
                   "flash/swflash.cab#version=6,0,65,0\">\n"
                   " <param name=\"movie\" value=\"graphics/intro.swf\" />\n"
                   " <param name=\"quality\" value=\"high\" />\n"
                   " <param name=\"play\" value=\"true\" />\n"
                   " <param name=\"loop\" value=\"true\" />\n"
                   " <param name =\"base\" value=\"graphics/\" />\n"
                   " <param name=\"bgcolor\" value=\"#ff0000\" />\n"
                   " <embed src=\"graphics/intro.swf\"  width=550 height=400 bgcolor=\"#ff0000\" quality=\"high\" "
                   "loop=\"true\" base=\"graphics/\"\n"
                   "  type=\"application/x-shockwave-flash\" pluginspage=\"https://www.flashplayer.example/go/"
                   "getflashplayer\" />\n"
                   "</object></noscript>\n</CENTER>\n</BODY>\n</HTML>"));
}

TEST(WebPageCode, FragmentWithFlashVarsTransparencyAndNoLoop) {
    WebPageOptions o;
    o.loop = false;
    o.transparent = true;
    // Spaces and apostrophes turn into %20 and %27 before the value is used, so the same text fits
    // the script string, the param and the embed; the equals sign stays.
    o.flashVars = "a=1 b='x'";
    o.markOfTheWeb = false;
    o.withRuffle = false;
    // The final false asks for code to paste by hand: two parts with a note above each, without
    // the page around them. With no subdirectory set, the base entries are left out. The id is the
    // file name without its space and its last four characters, mymovie.
    const std::string code = BuildWebPageCode("my movie.swf", Facts(10, 20, 0xFF0A00, 8), o, false);
    // Loop turns false in the script, the param and the embed, while play stays true. 0xFF0A00 has
    // red 0x00, green 0x0A and blue 0xFF, hence #000aff.
    EXPECT_EQ(code,
              Crlf("<!-- NOTE: paste following code between <head> and </head> tags -->\n"
                   "<script src=\"AC_RunActiveContent.js\" type=\"text/javascript\"></script>\n"
                   "\n"
                   "<!-- NOTE: paste following code where you want the swf to display on the page -->\n"
                   "<script type=\"text/javascript\">AC_FL_RunContent('codebase','"
                   "https://fpdownload2.flashplayer.example/pub/shockwave/cabs/flash/swflash.cab#version=8,0,0,0'"
                   ",'loop','false','wmode','transparent','FlashVars','a=1%20b=%27x%27','bgcolor','#000aff',"
                   "'width','10','height','20','src','my movie','quality','high','pluginspage',"
                   "'https://www.flashplayer.example/go/getflashplayer','movie','my movie');\n"
                   "</script><noscript><object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" id=mymovie "
                   "width=10 height=20 codebase=\"https://fpdownload.flashplayer.example/pub/shockwave/cabs/flash/"
                   "swflash.cab#version=8,0,0,0\">\n"
                   " <param name=\"movie\" value=\"my movie.swf\" />\n"
                   " <param name=\"quality\" value=\"high\" />\n"
                   " <param name=\"play\" value=\"true\" />\n"
                   " <param name=\"loop\" value=\"false\" />\n"
                   " <param name =\"FlashVars\" value=\"a=1%20b=%27x%27\" />\n"
                   " <param name=\"wmode\" value=\"transparent\" />\n"
                   " <param name=\"bgcolor\" value=\"#000aff\" />\n"
                   " <embed src=\"my movie.swf\"  width=10 height=20 bgcolor=\"#000aff\" quality=\"high\" "
                   "loop=\"false\" FlashVars=\"a=1%20b=%27x%27\" wmode=\"transparent\"\n"
                   "  type=\"application/x-shockwave-flash\" pluginspage=\"https://www.flashplayer.example/go/"
                   "getflashplayer\" />\n"
                   "</object></noscript>"));
    // An empty path builds nothing.
    EXPECT_EQ(BuildWebPageCode("", Facts(1, 1, 0, 6), o, true), "");
}

TEST(WebPageCode, MovieBlockAtTopAndInPlaceOfAnImage) {
    WebPageOptions o;
    // Already ends in a slash, so none is added: the names become swf/a and swf/a.swf.
    o.subdirectory = "swf/";
    o.flashVars = "v=1";
    o.transparent = true;
    // The part that both layouts share. Its id is the fixed word animation, not the file name, and
    // its embed puts FlashVars, base and wmode ahead of quality, so it does not match the text of
    // BuildWebPageCode.
    const std::string middle =
        "<script type=\"text/javascript\">AC_FL_RunContent('codebase','"
        "https://fpdownload2.flashplayer.example/pub/shockwave/cabs/flash/swflash.cab#version=5,0,0,0'"
        ",'loop','true','wmode','transparent','FlashVars','v=1','bgcolor','#030201','width','5','height','6',"
        "'src','swf/a','quality','high','pluginspage','https://www.flashplayer.example/go/getflashplayer',"
        "'movie','swf/a','base','swf/');\n"
        "</script><noscript><object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" id=animation width=5 "
        "height=6 codebase=\"https://download.flashplayer.example/flash2/cabs/swflash.cab#version=5,0,0,0\">\n"
        " <param name=\"movie\" value=\"swf/a.swf\" />\n"
        " <param name=\"quality\" value=\"high\" />\n"
        " <param name=\"play\" value=\"true\" />\n"
        " <param name=\"loop\" value=\"true\" />\n"
        " <param name =\"FlashVars\" value=\"v=1\" />\n"
        " <param name =\"base\" value=\"swf/\" />\n"
        " <param name=\"wmode\" value=\"transparent\" />\n"
        " <param name=\"bgcolor\" value=\"#030201\" />\n"
        " <embed src=\"swf/a.swf\" width=5 height=6 bgcolor=\"#030201\" FlashVars=\"v=1\"\n"
        " base=\"swf/\"\n"
        " wmode=\"transparent\" quality=\"high\" loop=\"true\"\n"
        "  type=\"application/x-shockwave-flash\" pluginspage=\"https://www.flashplayer.example/go/getflashplayer\""
        " />\n"
        "</object></noscript>";
    const SwfFacts f = Facts(5, 6, 0x010203, 5);
    // With true the block is wrapped in CENTER lines and ends with a line break; with false it is
    // bare and has no break after it, so it can stand in the middle of a line where an image was.
    EXPECT_EQ(MovieBlock("/site/a.swf", f, o, true), Crlf("<CENTER>\n" + middle + "\n</CENTER>\n"));
    EXPECT_EQ(MovieBlock("/site/a.swf", f, o, false), Crlf(middle));
}

TEST(WebPageCode, VersionsPickTheirTexts) {
    struct Case {
        int version;
        // Holds the closing apostrophe, because ScriptVersionText also ends the quoted codebase
        // argument of the script.
        const char* script;
        const char* codebase;
    };
    const PlayerAddresses a;
    // Versions are held between 4 and 8: 1 is written as 4, and 9 as 8. The object's address
    // changes at 6, where the older flash2 path gives way to the other one. In this table only 6
    // has a nonzero part after the major number.
    const std::vector<Case> cases = {
        {4, "4,0,0,0'", "download.flashplayer.example/flash2/cabs/swflash.cab#version=4,0,0,0"},
        {5, "5,0,0,0'", "download.flashplayer.example/flash2/cabs/swflash.cab#version=5,0,0,0"},
        {6, "6,0,65,0'", "fpdownload.flashplayer.example/pub/shockwave/cabs/flash/swflash.cab#version=6,0,65,0"},
        {7, "7,0,0,0'", "fpdownload.flashplayer.example/pub/shockwave/cabs/flash/swflash.cab#version=7,0,0,0"},
        {8, "8,0,0,0'", "fpdownload.flashplayer.example/pub/shockwave/cabs/flash/swflash.cab#version=8,0,0,0"},
        // A movie newer than every version the page can name needs the newest player.
        {9, "8,0,0,0'", "fpdownload.flashplayer.example/pub/shockwave/cabs/flash/swflash.cab#version=8,0,0,0"},
        {1, "4,0,0,0'", "download.flashplayer.example/flash2/cabs/swflash.cab#version=4,0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        EXPECT_EQ(ScriptVersionText(c.version), c.script);
        EXPECT_EQ(ObjectCodebase(c.version, a), std::string("https://") + c.codebase);
    }
}

TEST(WebPageCode, DerivedValues) {
    EXPECT_EQ(ColorText(0xFFFFFF), "ffffff");
    // The bytes are written from the lowest up: 0x03, 0x02, 0x01 give 030201. White reads the same
    // both ways, so it is this value that proves the order.
    EXPECT_EQ(ColorText(0x010203), "030201");
    EXPECT_EQ(ColorText(0xFF0A00), "000aff");
    EXPECT_EQ(FileNameOfPath("C:\\web\\intro.swf"), "intro.swf");
    // A drive colon ends the folder part just as a slash or backslash does.
    EXPECT_EQ(FileNameOfPath("C:intro.swf"), "intro.swf");
    EXPECT_EQ(FileNameOfPath("/home/u/intro.swf"), "intro.swf");
    EXPECT_EQ(FileNameOfPath("intro.swf"), "intro.swf");
    // Three characters are fewer than the four to drop, so the result is empty instead of an
    // out-of-range cut.
    EXPECT_EQ(DropLastFour("a.s"), "");
    // The subdirectory takes a slash unless it has one.
    for (const char* folder : {"graphics", "graphics/"}) {
        WebPageOptions sub;
        sub.subdirectory = folder;
        const std::string page = BuildWebPageCode("intro.swf", Facts(1, 1, 0, 6), sub, false);
        EXPECT_NE(page.find("graphics/intro"), std::string::npos) << folder;
        EXPECT_EQ(page.find("graphics//"), std::string::npos) << folder;
    }
    // A name of fewer than four characters gives an empty id.
    const std::string code = BuildWebPageCode("a.s", Facts(1, 1, 0, 6), WebPageOptions{}, false);
    EXPECT_NE(code.find(" id= width=1"), std::string::npos);
}

// Names with quotes, apostrophes and angle brackets stay inside the string or
// attribute they are written in.
TEST(WebPageCode, NamesAreEscapedForEachPlace) {
    WebPageOptions o;
    o.subdirectory = "x'y";
    // This value goes through two steps. The double quotes become %22 wherever it is used, then
    // the place decides the rest: the less-than sign is \x3C in the script and an entity in an
    // attribute, and the ampersand is left alone in the script but is an entity in the attribute.
    o.flashVars = "t=<b>&u=\"q\"";
    // For the id, spaces are dropped and each other unsafe character becomes an underscore: the
    // parts it_s, _a_, _b_ and _1 join to it_s_a__b__1.
    const std::string code = BuildWebPageCode("/s/it's \"a\" <b>#1.swf", Facts(1, 1, 0, 6), o, false);
    // JavaScript strings: apostrophes and quotes escaped, no "<" that could end the script.
    EXPECT_NE(code.find("'src','x\\'y/it\\'s \\\"a\\\" \\x3Cb\\x3E%231',"), std::string::npos) << code;
    EXPECT_NE(code.find("'FlashVars','t=\\x3Cb\\x3E&u=%22q%22'"), std::string::npos) << code;
    // The closing bracket and semicolon in the search show that base is the last argument, and
    // that the apostrophe in the folder name did not end the string.
    EXPECT_NE(code.find("'base','x\\'y/');"), std::string::npos) << code;
    // Attributes: entities; the '#' of the name is a character of the path, not a fragment.
    EXPECT_NE(code.find("<param name=\"movie\" value=\"x&#39;y/it&#39;s &quot;a&quot; &lt;b&gt;%231.swf\" />"),
              std::string::npos)
        << code;
    EXPECT_NE(code.find("FlashVars=\"t=&lt;b&gt;&amp;u=%22q%22\""), std::string::npos) << code;
    // The unquoted id keeps only characters that cannot end it.
    EXPECT_NE(code.find(" id=it_s_a__b__1 width=1"), std::string::npos) << code;
    // The last script end in the code is the one right before noscript, so no name has put another
    // one further down.
    EXPECT_EQ(code.find("</script><noscript>"), code.rfind("</script>"));
}

TEST(TestPages, PlayPageWithMarginsLoopAndFlashVars) {
    TestPageValues v;
    v.body = TestPageBody::Play;
    v.color = 0x010203;
    v.width = 200;
    v.height = 100;
    // A test page names the older flash2 address for version 7 as well, where ObjectCodebase gives
    // the newer one.
    v.version = 7;
    v.loop = true;
    v.flashVars = "a=1 b='x'";
    v.markOfTheWeb = false;
    const std::string text =
        "The animation cannot be displayed. Either the web browser does not have a Flash "
        "plug-in or Javascript is not enabled. To obtain a free Flash plug-in, go to";
    // Closes the paragraph itself, so the three places that use it, the script's fallback, NOEMBED
    // and NOSCRIPT, open a paragraph and add no end tag.
    const std::string link = " <A HREF=\"https://www.flashplayer.example/\">https://www.flashplayer.example/</A></P>";
    // The movie is named ~player.swf although no value sets it. In the script the embed tag is
    // written in strings quoted with apostrophes, so the %27 in FlashVars is what keeps its value
    // from ending them.
    EXPECT_EQ(
        TestPage(v),
        Crlf("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">\n<HTML>\n<HEAD>\n<TITLE></TITLE>\n"
             "<script src=\"ruffle/ruffle.js\"></script>\n</HEAD>\n"
             "<BODY BGCOLOR=\"#030201\" LEFTMARGIN=\"0\" MARGINWIDTH=\"0\" TOPMARGIN=\"0\" MARGINHEIGHT=\"0\">\n"
             "<CENTER>\n"
             " \t    <object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" id=test width=200 height=100 "
             "codebase=\"https://download.flashplayer.example/flash2/cabs/swflash.cab#version=7,0,0,0\"> "
             "<param name=\"movie\" value=\"~player.swf\"> <param name=\"quality\" value=\"high\">\n"
             " <param name=\"play\" value=\"true\">\n"
             " <param name=\"loop\" value=\"true\">\n"
             " <param name =\"FlashVars\" value=\"a=1%20b=%27x%27\">\n"
             " <param name=\"bgcolor\" value=\"#030201\">\n"
             " <SCRIPT LANGUAGE=JavaScript>\n <!--\n var ShockMode = 0;\n"
             " if (navigator.mimeTypes && navigator.mimeTypes[\"application/x-shockwave-flash\"] && "
             "navigator.mimeTypes[\"application/x-shockwave-flash\"].enabledPlugin) {\n"
             " \t if (navigator.plugins && navigator.plugins[\"Shockwave Flash\"])\n"
             " \t   ShockMode = 1;\n"
             " } if (ShockMode ) {\n"
             "   document.write('<embed src=\"~player.swf\"');\n"
             "   document.write(' width=200 height=100 bgcolor=\"#030201\" FlashVars=\"a=1%20b=%27x%27\" "
             "quality=\"high\" loop=\"true\"');\n"
             "   document.write(' TYPE=\"application/x-shockwave-flash\" PLUGINSPAGE=\""
             "https://www.flashplayer.example/shockwave/download/\">');\n"
             " document.write('</EMBED>');\n"
             " } else if (!(navigator.appName && navigator.appName.indexOf(\"Netscape\")>=0 && "
             "navigator.appVersion.indexOf(\"2.\")>=0)) {   document.write('<P>" +
             text + link +
             "');\n"
             "}\n //-->\n"
             " </SCRIPT><NOEMBED><P>" +
             text + link + "</NOEMBED>\n<NOSCRIPT><P>" + text + link +
             "</NOSCRIPT>\n</OBJECT>\n</CENTER>\n</BODY>\n</HTML>\n"));
}

TEST(TestPages, BodyLineAndCentringOfEachVariant) {
    struct Case {
        TestPageBody body;
        int x, y;
        const char* bodyLine;
        bool centred;
    };
    // Scroll turns x and y into an onload. At (0, 0) it needs none; at (-5, 12) the top is 12 and
    // the negative left becomes 0. Plain gets (40, 40) and still writes a bare body line. Capture
    // has zero margins and no centring, so its movie starts at the corner of the page.
    const std::vector<Case> cases = {
        {TestPageBody::Scroll, 0, 0, "<BODY BGCOLOR=\"#ffffff\">", true},
        {TestPageBody::Scroll, -5, 12,
         "<BODY onload=\"document.documentElement.scrollTop=12;document.documentElement.scrollLeft=0\" "
         "BGCOLOR=\"#ffffff\">",
         true},
        {TestPageBody::Plain, 40, 40, "<BODY BGCOLOR=\"#ffffff\">", true},
        {TestPageBody::Capture, 0, 0,
         "<BODY LEFTMARGIN=\"0\" MARGINWIDTH=\"0\" TOPMARGIN=\"0\" MARGINHEIGHT=\"0\" BGCOLOR=\"#ffffff\">", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bodyLine);
        // Colour, mark of the web and player script are left at their defaults, and the checks
        // below count on white and on both head lines being there.
        TestPageValues v;
        v.body = c.body;
        v.x = c.x;
        v.y = c.y;
        v.version = 8;
        const std::string page = TestPage(v);
        // The line breaks on both sides make the search match the whole body line, so an extra
        // attribute would fail.
        EXPECT_NE(page.find(std::string("\r\n") + c.bodyLine + "\r\n"), std::string::npos);
        EXPECT_EQ(page.find("<CENTER>") != std::string::npos, c.centred);
        EXPECT_EQ(page.find("\r\n<object classid=") != std::string::npos, !c.centred);
        // Exactly one codebase, the one of the version.
        EXPECT_EQ(page.find("codebase="), page.rfind("codebase="));
        EXPECT_NE(page.find("#version=8,0,0,0\">"), std::string::npos);
        EXPECT_NE(page.find("<!-- saved from url=(0014)about:internet -->\r\n<script src=\"ruffle/ruffle.js\">"),
                  std::string::npos);
    }
}

TEST(PublishedPages, EmbedOrderAndNames) {
    PublishedPageValues v;
    v.swfPath = "/site/graphics/my movie.swf";
    v.facts = Facts(300, 200, 0xFFFFFF, 8);
    v.options.subdirectory = "graphics";
    v.options.flashVars = "a=1 b='x'";
    v.options.transparent = true;
    v.options.loop = false;
    v.options.withRuffle = false;
    const std::string page = PublishedPage(v);
    EXPECT_EQ(page.find("ruffle"), std::string::npos);
    // The search runs on into the next argument, so a name that kept .swf would not be found.
    EXPECT_NE(page.find("'src','graphics/my movie','quality'"), std::string::npos);
    EXPECT_NE(page.find("'movie','graphics/my movie','base','graphics/');"), std::string::npos);
    EXPECT_NE(page.find(" id=mymovie width=300 height=200 codebase="), std::string::npos);
    // This embed has its own order: wmode comes before FlashVars, while MovieBlock puts it after
    // base.
    EXPECT_NE(page.find(Crlf(" <embed src=\"graphics/my movie.swf\" width=300 height=200 bgcolor=\"#ffffff\""
                             " wmode=\"transparent\" FlashVars=\"a=1%20b=%27x%27\"\n"
                             " base=\"graphics/\"\n"
                             " quality=\"high\" loop=\"false\"\n"
                             "  type=\"application/x-shockwave-flash\" pluginspage=\"")),
              std::string::npos)
        << page;
    // Unlike BuildWebPageCode, which stops at the html end tag, this page ends with a line break.
    EXPECT_TRUE(page.ends_with(Crlf("</object></noscript>\n</CENTER>\n</BODY>\n</HTML>\n")));
}

// A published page with the player says in plain words, when it was opened from a file, how to
// see the movie; the script shows it only then.
TEST(PublishedPages, OpenedFromAFileThePageSaysHowToSeeTheMovie) {
    PublishedPageValues v;
    v.swfPath = "/site/intro.swf";
    v.facts = Facts(300, 200, 0xFFFFFF, 8);
    v.options.withRuffle = true;
    const std::string page = PublishedPage(v);
    const size_t notice = page.find(kOpenedFromFileNotice);
    // Stops the test when the notice is missing, since npos is the largest size_t and could make
    // the next comparison pass.
    ASSERT_NE(notice, std::string::npos);
    // The order matters: first the protocol test, then the notice, then the script call that runs
    // the movie.
    EXPECT_LT(page.find("if (location.protocol == 'file:')"), notice);
    EXPECT_LT(notice, page.find("AC_FL_RunContent"));
    EXPECT_EQ(std::string(kOpenedFromFileNotice).find('\''), std::string::npos)
        << "it stands in a quoted script string";
    v.options.withRuffle = false;
    EXPECT_EQ(PublishedPage(v).find(kOpenedFromFileNotice), std::string::npos);
}

// ---- the library previews: the blank page and the Web Interfaces page, fitted to the browser

TEST(PreviewPages, BlankPageWithAndWithoutTheMarkOfTheWeb) {
    // Split where the mark goes, because its line is the only difference between the two pages.
    const std::string head =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">\n<HTML>\n<HEAD>\n"
        "<TITLE></TITLE>\n";
    const std::string tail = "</HEAD>\n<BODY BGCOLOR=\"#ffffff\">\n</BODY>\n</HTML>\n";
    EXPECT_EQ(BlankPreviewPage(true), Crlf(head + "<!-- saved from url=(0014)about:internet -->\n" + tail));
    EXPECT_EQ(BlankPreviewPage(false), Crlf(head + tail));
}

TEST(PreviewPages, WebInterfacePageLineByLine) {
    WebInterfacePageValues v;
    v.movieName = "menu bar.swf";
    v.facts.version = 6;
    v.facts.color = 0xFF0A00;  // red 0: "00", green 0x0a
    // The object and the embed take their size from these two fields; the size in the facts stays
    // unset.
    v.width = 402;
    v.height = 301;
    // The page's own colour, for the body tag. The movie's colour, 000aff, goes to the bgcolor
    // param and the embed.
    v.pageColor = 0xF0F0F0;
    v.markOfTheWeb = false;
    // Leaves its paragraph open, unlike the link text of the test page, so each of its three uses
    // below adds the end tag.
    const std::string alt =
        "The animation cannot be displayed. Either the web browser does not have a Flash plug-in or Javascript is "
        "not enabled. To obtain a free Flash plug-in, go to <A HREF=\"https://www.flashplayer.example/\">"
        "https://www.flashplayer.example/</A>";
    // Differs from the Play test page in its unquoted margins, the lack of CENTER and the fixed id
    // webinterface; loop is false though nothing here sets it.
    const std::string expected =
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">\n<HTML>\n<HEAD>\n<TITLE></TITLE>\n"
        "<script src=\"ruffle/ruffle.js\"></script>\n</HEAD>\n"
        "<BODY BGCOLOR=\"#f0f0f0\" LEFTMARGIN=0 MARGINWIDTH=0 TOPMARGIN=0 MARGINHEIGHT=0>\n"
        " \t    <object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" id=webinterface width=402 "
        "height=301 codebase=\"https://download.flashplayer.example/flash2/cabs/swflash.cab#version=4,0,0,0\"> "
        "<param name=\"movie\" value=\"menu bar.swf\"> <param name=\"quality\" value=\"high\">\n"
        " <param name=\"play\" value=\"true\">\n"
        " <param name=\"loop\" value=\"false\">\n"
        " <param name=\"bgcolor\" value=\"#000aff\">\n"
        " <SCRIPT LANGUAGE=JavaScript>\n <!--\n var ShockMode = 0;\n"
        " if (navigator.mimeTypes && navigator.mimeTypes[\"application/x-shockwave-flash\"] && "
        "navigator.mimeTypes[\"application/x-shockwave-flash\"].enabledPlugin) {\n"
        " \t if (navigator.plugins && navigator.plugins[\"Shockwave Flash\"])\n"
        " \t   ShockMode = 1;\n"
        " } if (ShockMode ) {\n"
        "   document.write('<embed src=\"menu bar.swf\"');\n"
        "   document.write(' width=402 height=301 bgcolor=\"#000aff\" quality=\"high\" loop=\"false\"');\n"
        "   document.write(' TYPE=\"application/x-shockwave-flash\" "
        "PLUGINSPAGE=\"https://www.flashplayer.example/shockwave/download/\">');\n"
        " document.write('</EMBED>');\n"
        " } else if (!(navigator.appName && navigator.appName.indexOf(\"Netscape\")>=0 && "
        "navigator.appVersion.indexOf(\"2.\")>=0)) {   document.write('<P>" +
        alt +
        "</P>');\n"
        "}\n //-->\n"
        " </SCRIPT><NOEMBED><P>" +
        alt + "</P></NOEMBED>\n<NOSCRIPT><P>" + alt + "</P></NOSCRIPT>\n</OBJECT>\n</BODY>\n</HTML>\n";
    EXPECT_EQ(WebInterfacePage(v), Crlf(expected));

    // Only version 5 names the version-5 cabinet.
    v.facts.version = 5;
    EXPECT_NE(WebInterfacePage(v).find("swflash.cab#version=5,0,0,0\""), std::string::npos);
    v.facts.version = 9;
    // Version 9 falls back to 4, as 6 did above; this page does not hold the version at 8 as
    // ObjectCodebase does.
    EXPECT_NE(WebInterfacePage(v).find("swflash.cab#version=4,0,0,0\""), std::string::npos);
}

TEST(PreviewPages, WebInterfaceNamesAreEscaped) {
    WebInterfacePageValues v;
    v.movieName = "it's \"<b>\"#1.swf";
    v.width = 10;
    v.height = 10;
    const std::string page = WebInterfacePage(v);
    // In the parameter: an HTML attribute of a URL; in the script: the same inside a JS string.
    EXPECT_NE(page.find("value=\"it&#39;s &quot;&lt;b&gt;&quot;%231.swf\">"), std::string::npos) << page;
    // The entities leave no apostrophe or quote in the name, so this script string needs none of
    // the backslashes that the web page code uses.
    EXPECT_NE(page.find("document.write('<embed src=\"it&#39;s &quot;&lt;b&gt;&quot;%231.swf\"');"), std::string::npos)
        << page;
    EXPECT_EQ(page.find("<b>"), std::string::npos);
}

TEST(PreviewPages, MovieFitsTheBrowserLessTwentyPixels) {
    struct Case {
        int mw, mh, aw, ah, w, h;
    };
    // First 20 comes off the area's width and height, then the smaller of the two scales is used
    // for both sides. 100x50 in 420x420 has the scales 400/100 = 4 and 400/50 = 8, so 4 gives
    // 400x200. A movie of 0x0 has no scale to work out, so the reduced area itself is the answer:
    // 320x220 gives 300x200.
    const Case cases[] = {
        {100, 50, 420, 420, 400, 200},   // enlarged: the width limits
        {550, 400, 295, 220, 275, 200},  // reduced: the height limits
        {300, 200, 320, 220, 300, 200},  // equal scales
        {3, 7, 120, 120, 42, 100},       // 100/7 * 3 = 42.86, truncated
        {0, 0, 320, 220, 300, 200},      // no size read: the area
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mw << "x" << c.mh << " in " << c.aw << "x" << c.ah);
        EXPECT_EQ(FitMovieToArea(c.mw, c.mh, c.aw, c.ah), std::make_pair(c.w, c.h));
    }
}

}  // namespace
}  // namespace glim::web
