// The scroll pane: its content pages in documents and in the clip script, the
// Flash 6 content file, conversion and copies.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/host/scripted_host.h"
#include "component_fixture.h"
#include "formats/fun/fun_reader.h"
#include "kinds/component/component_records.h"
#include "support/test_doc.h"

namespace glim {
namespace {

using test::ComponentDoc;

// Builds a page whose transition number is fixed at 2. With the defaults, a page's script
// arguments therefore end in 2,3: the transition and the duration.
std::unique_ptr<CContentPage> Page(int kind, const std::string& text, int transition = 1, float duration = 3.0f) {
    auto p = std::make_unique<CContentPage>();
    p->m_nKind = kind;
    p->m_strText = text;
    p->m_bApplyTransition = transition;
    p->m_nTransition = 2;
    p->m_fDuration = duration;
    return p;
}

// The lines of the load event between the word wrap line and its end.
std::string ContentLines(const CShapeScrollPane& pane) {
    std::string script;
    pane.WriteClipScript(script, 200, 100);
    const std::string from = "wordWrap = " + std::to_string(pane.m_bWordWrap) + ";\r\n";
    const std::size_t at = script.find(from);
    // A malformed script is returned as text, so the caller's comparison fails and shows the whole
    // script.
    if (at == std::string::npos || !script.ends_with("}\r\n")) return "bad script: " + script;
    // The length leaves out what precedes the content and the closing brace with its line end, 3
    // characters. With the word wrap line of 15 characters at 100 in a script of 140, that is 140
    // - 3 - 100 - 15 = 22.
    return script.substr(at + from.size(), script.size() - 3 - at - from.size());
}

TEST(ScrollPane, ClipScriptContentByPages) {
    struct Case {
        const char* name;
        // Pages are held by unique_ptr, which an initializer list cannot move from, so each case
        // stores a function that builds its pages when the loop needs them.
        std::vector<std::unique_ptr<CContentPage>> (*pages)();
        int ignoreCR;
        std::string lines;
    };
    const Case cases[] = {
        {"one text page",
         [] {
             std::vector<std::unique_ptr<CContentPage>> v;
             v.push_back(Page(0, "Hello"));
             return v;
         },
         1, "setContent(0,\"Hello\",2,3);\r\n"},
        {"no transition",
         [] {
             std::vector<std::unique_ptr<CContentPage>> v;
             // With the transition switched off, both the transition number and the duration are
             // left out, not written as zeros.
             v.push_back(Page(0, "Hello", 0));
             return v;
         },
         1, "setContent(0,\"Hello\");\r\n"},
        {"no pages", [] { return std::vector<std::unique_ptr<CContentPage>>{}; }, 1, ""},
        {"two pages",
         [] {
             std::vector<std::unique_ptr<CContentPage>> v;
             // Several pages go through an array, while a single page is passed to setContent
             // directly. The script takes whole durations, so 2.5 is written as 2.
             v.push_back(Page(1, "<b>a</b>", 1, 2.5f));
             v.push_back(Page(5, "Clip\"1\"", 0));
             return v;
         },
         1,
         "pages = new Array();\r\npages.push([1,\"<b>a</b>\",2,2]);\r\npages.push([5,\"Clip\\\"1\\\"\"]);\r\n"
         "setContent(pages,1);\r\n"},
        {"carriage returns dropped",
         [] {
             std::vector<std::unique_ptr<CContentPage>> v;
             // With ignoreCR set, the carriage return is removed and the line feed stays as an
             // escaped \n. The next case clears the setting and keeps both.
             v.push_back(Page(0, "a\r\nb", 0));
             return v;
         },
         1, "setContent(0,\"a\\nb\");\r\n"},
        {"carriage returns kept",
         [] {
             std::vector<std::unique_ptr<CContentPage>> v;
             v.push_back(Page(0, "a\r\nb", 0));
             return v;
         },
         0, "setContent(0,\"a\\r\\nb\");\r\n"},
        {"SWF file without its size",
         [] {
             std::vector<std::unique_ptr<CContentPage>> v;
             // The upper-case ending still counts as an SWF file: the missing size is noticed, and
             // the name is written with its case unchanged.
             v.push_back(Page(4, "intro.SWF"));
             return v;
         },
         1, "setContent(4,\"intro.SWF\",2,3);\r\n"},
        {"SWF file with its size",
         [] {
             std::vector<std::unique_ptr<CContentPage>> v;
             v.push_back(Page(4, "intro.swf"));
             // Once the size is known, it follows the other arguments as a rectangle starting at
             // 0,0.
             v.back()->m_nWidth = 320;
             v.back()->m_nHeight = 240;
             return v;
         },
         1, "setContent(4,\"intro.swf\",2,3,new flash.geom.Rectangle(0,0,320,240));\r\n"},
    };
    for (const Case& c : cases) {
        // The scripted host collects the messages in place of showing them. It is new for each
        // case, so the counts do not add up, and it is declared before the guard so that it
        // outlives it.
        platform::ScriptedHost host;
        platform::HostGuard guard(host);
        CShapeScrollPane pane("sp1");
        pane.m_bIgnoreCR = c.ignoreCR;
        // AddPage takes ownership of each page; the vector returned by pages() lives until the
        // loop ends.
        for (auto& p : c.pages()) pane.AddPage(std::move(p));
        EXPECT_EQ(ContentLines(pane), c.lines) << c.name;
        // The case is recognised by its name, so renaming it in the table means changing this
        // string too.
        const bool lacksSize = std::string(c.name) == "SWF file without its size";
        EXPECT_EQ(pane.HasSwfPageWithoutSize(), lacksSize) << c.name;
        // The user is asked to choose the file again, and the script is still written.
        if (lacksSize) {
            // One message for one written script. The query HasSwfPageWithoutSize has run as well
            // by now and adds none.
            ASSERT_EQ(host.Messages().size(), 1u) << c.name;
            EXPECT_EQ(host.Messages()[0].text, kSwfPageWithoutSize);
        } else {
            EXPECT_TRUE(host.Messages().empty()) << c.name;
        }
    }
}

TEST(ScrollPane, ClipScriptSettings) {
    CShapeScrollPane pane("sp1");
    pane.SetItalic(1);
    pane.m_nAutoHide = 0;
    // The script colours are red first, so this field value 0x010203 appears as 0x030201, the
    // sixth entry of the colour list.
    pane.m_clrTextBackground = 0x010203;
    std::string script;
    pane.WriteClipScript(script, 200, 100);
    // The italic setting is the last argument of TextFormat. As the pane has no pages, the load
    // event ends after the word wrap line without a setContent call.
    EXPECT_EQ(script,
              "onClipEvent(construct){\r\n"
              "width = 200;\r\n"
              "height = 100;\r\n"
              "c = [0xd8d8d8,0xb0b0b0,0x808080,0xf0f0f0,0xffffff,0x030201,0x602000];\r\n"
              "s = [2,45];\r\n"
              "autoHide = 0;\r\n"
              "barTrans = true;\r\n"
              "}\r\n"
              "onClipEvent(load){\r\n"
              "setNewTextFormat(new TextFormat(\"Arial\",12,0x000000,0,1));\r\n"
              "ignoreCR = 1;\r\n"
              "wordWrap = 1;\r\n"
              "}\r\n");
}

TEST(ScrollPane, Flash6PlacementLoadsTheContentFile) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* pane = doc.AddComponent<CShapeScrollPane>("sp1");
    auto* state = doc.Place<CScrollPaneByFrame>(0, pane, 110, 120, 200, 150);
    std::string script;
    state->WritePlacementScript(script);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the script begins with this text.
    EXPECT_EQ(script.rfind("sp1.vConvertMC(\"VScrollPane\",{'width':200,'height':150,"
                           "allowDragging:true});\r\n",
                           0),
              0u)
        << script;
    EXPECT_TRUE(script.ends_with("sp1.setStyle(myStyle);")) << script;
    // The quotes in the file name must be escaped, or they would end the script string early.
    // Without a content file, as above, no loadContent call is written.
    pane->m_strContentFile = "my \"page\".txt";
    state->WritePlacementScript(script);
    EXPECT_TRUE(script.ends_with("sp1.setStyle(myStyle);sp1.loadContent(\"my \\\"page\\\".txt\");\r\n")) << script;
}

TEST(ScrollPane, PagesRoundTripWithTheirWholeText) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* pane = doc.AddComponent<CShapeScrollPane>("sp1");
    pane->m_strContentFile = "old.txt";
    pane->m_bMultipage = 1;
    pane->m_clrPageNumber = 0x0000FF;
    // The text is made hard to read back: it starts with blank lines and contains a line that
    // looks like a tag. Both must return as plain text.
    pane->AddPage(Page(0, "\r\n\r\nafter two blank lines\r\n$txe$\r\nend", 1, 2.5f));
    // One line of 50000 characters shows that reading does not cut long lines.
    pane->AddPage(Page(3, std::string(50000, 'x')));
    pane->GetPage(1)->m_nWidth = 7;
    pane->GetPage(1)->m_nHeight = 9;
    ASSERT_TRUE(pane->AttachMovieClip(doc, true));
    doc.Place<CScrollPaneByFrame>(0, pane, 0, 0, 200, 100);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    // The document keeps the fraction of the duration, although the clip script writes it as a
    // whole number.
    EXPECT_NE(text.find("$du$\r\n2.5\r\n"), std::string::npos);

    ComponentDoc read(true, test::LiveDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << (read.FirstMessage());
    auto* p = dynamic_cast<CShapeScrollPane*>(read.M().GetShapeParent(0));
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->GetPageCount(), 2);
    EXPECT_EQ(p->GetPage(0)->m_strText, "\r\n\r\nafter two blank lines\r\n$txe$\r\nend");
    EXPECT_EQ(p->GetPage(0)->m_fDuration, 2.5f);
    EXPECT_EQ(p->GetPage(1)->m_strText.size(), 50000u);
    EXPECT_EQ(p->GetPage(1)->m_nWidth, 7);
    EXPECT_EQ(p->m_strContentFile, "old.txt");
    EXPECT_EQ(p->m_clrPageNumber, 0x0000FFu);
    // The pane is bound to the library of the document that read it, not to the movie of the one
    // that wrote it.
    EXPECT_EQ(p->GetMovie(), read.m_Library[kContentPaneLinkage].get());
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    EXPECT_EQ(again, text);
}

TEST(ScrollPane, SettingsAndPagesByVersion) {
    for (int version : {94, 63, 41}) {
        test::TestDoc doc(version);
        std::string lines;
        // The stream holds just the fields known to the version: the content file from 42 on, the
        // rest from 64 on. Version 41 therefore reads an empty stream, which must succeed and
        // leave the defaults.
        if (version >= 42) lines += "$ip$\nfile.txt\n";
        if (version >= 64) lines += "$tbg$\n5\n$ww$\n0\n$cr$\n0\n$it$\n1\n$mp$\n1\n$bt$\n0\n$ah$\n3\n$pc$\n6\n";
        FunReader in(lines, doc);
        CShapeScrollPane pane;
        ASSERT_TRUE(fun::ReadScrollPaneFields(in, pane)) << version << " " << doc.LastMessage();
        EXPECT_EQ(pane.m_strContentFile, version >= 42 ? "file.txt" : "");
        EXPECT_EQ(pane.m_bWordWrap, version >= 64 ? 0 : 1);
        EXPECT_EQ(pane.m_nAutoHide, version >= 64 ? 3 : 1);
        EXPECT_EQ(pane.m_clrPageNumber, version >= 64 ? 6u : 0x002060u);
    }
    for (int version : {68, 67}) {
        test::TestDoc doc(version);
        // The page size exists from version 68 on; for 67 the two lines are absent and width and
        // height stay 0.
        FunReader in(std::string("$bt$\n1\n$nt$\n3\n$du$\n4\n$ct$\n4\n") + (version >= 68 ? "$wd$\n5\n$ht$\n6\n" : "") +
                         "$txm$\n\nabc\n",
                     doc);
        CContentPage page;
        ASSERT_TRUE(fun::ReadContentPage(in, page)) << version << " " << doc.LastMessage();
        EXPECT_EQ(page.m_nTransition, 3);
        EXPECT_EQ(page.m_fDuration, 4.0f);
        EXPECT_EQ(page.m_nWidth, version >= 68 ? 5 : 0);
        // The blank line after the tag's own line becomes \r\n, then abc follows. Bare line feeds
        // are read as full line ends, and the last one is not part of the text.
        EXPECT_EQ(page.m_strText, "\r\nabc") << "a missing end tag ends the text at the end of the stream";
    }
    // The first case has a flag that is neither 0 nor 1. The second is correct up to its last tag,
    // so it shows that reading got as far as $pc$.
    const struct {
        const char* lines;
        const char* message;
    } errors[] = {
        {"$ip$\nf\n$tbg$\n5\n$ww$\n2\n", "bad value for $ww$ in CShapeScrollPane"},
        {"$ip$\nf\n$tbg$\n5\n$ww$\n0\n$cr$\n0\n$it$\n0\n$mp$\n0\n$bt$\n0\n$ah$\n1\n$px$\n",
         "expected $pc$ in CShapeScrollPane"},
    };
    for (const auto& e : errors) {
        test::TestDoc doc(94);
        FunReader in(e.lines, doc);
        CShapeScrollPane pane;
        EXPECT_FALSE(fun::ReadScrollPaneFields(in, pane));
        EXPECT_EQ(doc.LastMessage(), e.message);
    }
    test::TestDoc doc(94);
    // Every number is acceptable here, so the failure can come only from the tag that should open
    // the text.
    FunReader in("$bt$\n1\n$nt$\n0\n$du$\n3\n$ct$\n0\n$wd$\n0\n$ht$\n0\n$text$\n", doc);
    CContentPage page;
    EXPECT_FALSE(fun::ReadContentPage(in, page));
    EXPECT_EQ(doc.LastMessage(), "expected $txm$ in CContentPage");
}

// Conversion turns the Flash 6 content file into a page and clears the file name, so the content
// is not held twice. A pane that already has pages keeps them and its file name untouched.
TEST(ScrollPane, ConvertingMovesTheContentFileIntoAPage) {
    ComponentDoc doc;
    CShapeScrollPane pane("sp1");
    pane.m_strContentFile = "photo.jpg";
    pane.SetConverted(doc, true);
    ASSERT_TRUE(pane.IsConverted());
    ASSERT_EQ(pane.GetPageCount(), 1);
    EXPECT_EQ(pane.GetPage(0)->m_nKind, static_cast<int>(ContentKind::GraphicFile));
    EXPECT_EQ(pane.GetPage(0)->m_strText, "photo.jpg");
    EXPECT_EQ(pane.m_strContentFile, "");

    CShapeScrollPane paged("sp2");
    paged.m_strContentFile = "photo.jpg";
    paged.AddPage(Page(0, "kept"));
    paged.SetConverted(doc, true);
    ASSERT_EQ(paged.GetPageCount(), 1);
    EXPECT_EQ(paged.GetPage(0)->m_strText, "kept");
    EXPECT_EQ(paged.m_strContentFile, "photo.jpg");
}

TEST(ScrollPane, CopiesAppendPagesAndIndexesAreChecked) {
    CShapeScrollPane source("a");
    source.AddPage(Page(0, "one"));
    source.AddPage(Page(1, "two"));
    source.m_bWordWrap = 0;
    CShapeScrollPane target("b");
    target.AddPage(Page(0, "own"));
    // CopyTo overwrites settings but appends pages: own, then one and two, makes three. A target
    // meant to equal its source must start without pages.
    source.CopyTo(&target);
    ASSERT_EQ(target.GetPageCount(), 3);
    EXPECT_EQ(target.GetPage(2)->m_strText, "two");
    // Page 1 of the target is the copy of the source's page 0, and it is a separate object.
    EXPECT_NE(target.GetPage(1), source.GetPage(0));
    EXPECT_EQ(target.m_bWordWrap, 0);

    EXPECT_EQ(target.GetPage(3), nullptr);
    EXPECT_EQ(target.GetPage(-1), nullptr);
    EXPECT_FALSE(target.RemovePageAt(3));
    // An index out of range makes the swap do nothing; it does not move the valid page.
    target.SwapPages(0, 7);
    EXPECT_EQ(target.GetPage(0)->m_strText, "own");
    // The order is now two, one, own.
    target.SwapPages(0, 2);
    EXPECT_EQ(target.GetPage(0)->m_strText, "two");
    EXPECT_TRUE(target.RemovePage(target.GetPage(1)));
    // Pages are matched by address, not by content, so a page belonging to another pane is refused
    // and the count stays as it was.
    EXPECT_FALSE(target.RemovePage(source.GetPage(0)));
    EXPECT_EQ(target.GetPageCount(), 2);

    std::string description = "unchanged";
    CContentPage odd;
    odd.m_nKind = 9;
    // An unknown kind leaves the caller's string as it was, so the caller must set it beforehand.
    odd.GetDescription(description);
    EXPECT_EQ(description, "unchanged");
    target.GetPage(0)->GetDescription(description);
    // After the swap page 0 is the one created with kind 1, which is described as html.
    EXPECT_EQ(description, "html");
}

}  // namespace
}  // namespace glim
