// The slide show: slides and captions in documents and in the clip script,
// the transitions bitmap test, copies and list indexes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/app/effect_tables.h"
#include "component_fixture.h"
#include "formats/fun/fun_reader.h"
#include "kinds/component/component_records.h"
#include "support/test_doc.h"

namespace glim {
namespace {

using test::ComponentDoc;

// Only the image name is set; the other fields stay as the constructor leaves them. The caller
// owns the slide and the tests pass it to AddSlide, so later changes go through GetSlide.
std::unique_ptr<CSlidePage> Slide(const std::string& image) {
    auto s = std::make_unique<CSlidePage>();
    s->m_strImageFile = image;
    return s;
}

// A show without slides gets no load block, which is why the whole output can be compared. Width
// and height are the numbers passed to WriteClipScript; the other lines are the settings of a
// fresh show.
TEST(SlideShow, NewShowWritesOnlyItsConstructBlock) {
    CShapeSlideShow show("ss1");
    std::string script;
    show.WriteClipScript(script, 400, 300);
    EXPECT_EQ(script,
              "onClipEvent(construct){\r\n"
              "width = 400;\r\n"
              "height = 300;\r\n"
              "c = [0xd8d8d8,0xb0b0b0,0x808080,0xf0f0f0,0xffffff];\r\n"
              "s = [2,45, 0.20];\r\n"
              "navigation = 1;\r\n"
              "border = 1;\r\n"
              "soundmode = 1;\r\n"
              "}\r\n");
}

TEST(SlideShow, ClipScriptHandsOverSlidesAndCaptions) {
    CShapeSlideShow show("ss1");
    show.m_bLoop = 1;
    show.m_nAlignment = 2;
    // The three slides start with the same image. The first never gets a linkage of its own, yet
    // its line below carries the second slide's, so the writer has to find the name through the
    // shared image file.
    for (int i = 0; i < 3; ++i) show.AddSlide(Slide("C:\\pics\\a.jpg"));
    // The export named the image after the last slide that holds it.
    show.GetSlide(1)->m_strImageLinkage = "VQ8_SLIDEIMAGE_0";
    CSlidePage& second = *show.GetSlide(1);
    // With a loaded sound the end of this slide's line becomes 4 and the file name, where the
    // others have 0 and null. The folder is cut off and the apostrophe escaped, since the name
    // stands in a single-quoted script string.
    second.m_nTone = 2;
    second.m_nSoundLoaded = 1;
    second.m_strSoundFile = "C:\\music\\it's.mp3";
    CSlidePage& third = *show.GetSlide(2);
    // A slide whose image is loaded is written with its file name, b.jpg, in place of a linkage
    // name.
    third.m_nImageLoaded = 1;
    third.m_strImageFile = "C:\\pics\\b.jpg";
    third.m_strTransition = "0x1);evil(";  // not a hex code: the default stands in
    auto caption = std::make_unique<CTextOverlayItem>();
    // Placed from the bottom, this caption lands at y 241 in a show 300 high. The untouched one
    // added after it stays at y 10 and gets no text or link key. The [0,1] in the third slide's
    // line gives the places of the two in cc.
    caption->m_bFromBottom = 1;
    caption->m_strText = "It's \"here\"";
    caption->m_strLink = "http://x/?a='1'";
    third.AddOverlay(std::move(caption));
    third.AddOverlay(std::make_unique<CTextOverlayItem>());
    std::string script;
    show.WriteClipScript(script, 400, 300);
    // Drops the construct block, which the test above covers. Without a load block find gives npos
    // and substr throws, so the test still fails.
    const std::string load = script.substr(script.find("onClipEvent(load){"));
    EXPECT_EQ(load,
              "onClipEvent(load){\r\n"
              "slides = new Array();\r\n"
              "cc = new Array();\r\n"
              "slides.push([0x4013ff40,2,'VQ8_SLIDEIMAGE_0',4,2,0xffffff,0,null]);\r\n"
              "slides.push([0x4013ff40,2,'VQ8_SLIDEIMAGE_0',4,2,0xffffff,4,'it\\'s.mp3']);\r\n"
              "slides.push([0x4013ff40,2,'b.jpg',4,2,0xffffff,0,null,[0,1],0]);\r\n"
              "cc.push({x:20, y:241, w:356, h:30, text:'It\\'s \\\"here\\\"', cradius:4, line:0x000000, "
              "fill:0xffffff, link:'http://x/?a=\\'1\\''});"
              "cc.push({x:20, y:10, w:356, h:30, cradius:4, line:0x000000, fill:0xffffff});\r\n"
              "tf = new TextFormat(\"Arial\",12,0x000000,0,0);\r\n"
              "tf.align = 'right';\r\n"
              "setSlides(slides, 0, cc, tf);\r\n"
              "}\r\n");

    // Without captions the call names the slides alone.
    third.RemoveAllOverlays();
    show.m_bLoop = 0;
    show.WriteClipScript(script, 400, 300);
    // The string still holds the first script when it is passed in again, so the check looks at
    // the ending alone.
    EXPECT_TRUE(script.ends_with("setSlides(slides);\r\n}\r\n")) << script;
}

// The code counts as hex with or without the 0x prefix: both spellings of 4013ff40 ask for the
// bitmap. Text that is no number asks for nothing.
TEST(SlideShow, TransitionsBitmapByTransitionCode) {
    const struct {
        const char* code;
        int needed;
    } cases[] = {{"0x4013ff40", 1}, {"0xF80FFC00", 0}, {"0x000003ff", 0}, {"not hex", 0}, {"4013ff40", 1}};
    for (const auto& c : cases) {
        CShapeSlideShow show;
        show.AddSlide(std::make_unique<CSlidePage>());
        show.GetSlide(0)->m_strTransition = c.code;
        // The answer comes back through the reference. Starting from 0, the cases that expect 0
        // also hold if the call leaves the flag alone.
        int flag = 0;
        show.NeedsTransitionBitmap(flag);
        EXPECT_EQ(flag, c.needed) << c.code;
    }
}

TEST(SlideShow, SlidesAndCaptionsRoundTrip) {
    ComponentDoc doc;
    doc.AddFrame();
    auto* show = doc.AddComponent<CShapeSlideShow>("ss1");
    show->m_nSoundMode = 2;
    show->m_nAlignment = 0;
    // Its actions follow its own settings, its slides follow them.
    show->AddAction(test::ScriptAction("trace(1);"));
    show->AddSlide(Slide("a.jpg"));
    show->AddSlide(Slide("b.png"));
    auto caption = std::make_unique<CTextOverlayItem>();
    // The middle line has the form of a record tag, so the text survives only if writer and reader
    // keep caption lines apart from the tags around them.
    caption->m_strText = "first\r\n$txe$\r\nlast";
    caption->m_strLink = "page.html";
    show->GetSlide(1)->AddOverlay(std::move(caption));
    show->GetSlide(1)->AddOverlay(std::make_unique<CTextOverlayItem>());
    ASSERT_TRUE(show->AttachMovieClip(doc, true));
    doc.Place<CSlideShowByFrame>(0, show, 0, 0, 400, 300);
    std::string text;
    ASSERT_TRUE(doc.WriteText(text));
    // Pins the order of the slide fields, which matters because $tt$ occurs twice in one record.
    // The background is written in decimal: 16777215 is 0xffffff.
    EXPECT_NE(
        text.find("$shp$\r\n$em$\r\n1\r\n$tr$\r\n0x4013ff40\r\n$sm$\r\n2\r\n$tt$\r\n1\r\n$it$\r\n4\r\n$to$\r\n0\r\n"
                  "$tt$\r\n1\r\n$ei$\r\n0\r\n$es$\r\n1\r\n$im$\r\na.jpg\r\n$au$\r\n\r\n$bg$\r\n16777215\r\n"),
        std::string::npos);

    ComponentDoc read(true, test::LiveDoc::Start::FirstOpen);
    ASSERT_TRUE(read.OpenText(text)) << (read.FirstMessage());
    auto* s = dynamic_cast<CShapeSlideShow*>(read.M().GetShapeParent(0));
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->GetSlideCount(), 2);
    ASSERT_EQ(s->GetSlide(1)->GetOverlayCount(), 2);
    EXPECT_EQ(s->GetSlide(1)->GetOverlay(0)->m_strText, "first\r\n$txe$\r\nlast");
    EXPECT_EQ(s->GetSlide(1)->GetOverlay(0)->m_strLink, "page.html");
    EXPECT_EQ(s->m_nSoundMode, 2);
    EXPECT_EQ(s->GetActionCount(), 1);
    // The clip must be the library's own entry and not a second copy of it.
    EXPECT_EQ(s->GetMovie(), read.m_Library[kSlideShowLinkage].get());
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    // Equal text also covers the fields that have no check of their own above.
    EXPECT_EQ(again, text);
}

TEST(SlideShow, OlderVersionsReadToTheirDefaults) {
    for (int version : {81, 80, 76}) {
        test::TestDoc doc(version);
        std::string lines = "$na$\n0\n";
        // Builds the record as each version has it: $l$ from 77 on, the three further fields from
        // 81 on. Version 76 is left with $na$ alone, and asking for a later field there would fail
        // the read.
        if (version >= 77) lines += "$l$\n1\n";
        if (version >= 81) lines += "$it$\n1\n$ta$\n2\n$ss$\n2\n";
        FunReader in(lines, doc);
        CShapeSlideShow show;
        // The font is set beforehand to show who decides it: at 81 this part of the reader leaves
        // Tahoma alone, below 81 it puts Arial in its place.
        show.SetFontName("Tahoma");
        ASSERT_TRUE(fun::ReadSlideShowFields(in, show)) << version << " " << doc.LastMessage();
        EXPECT_EQ(show.m_bNavigation, 0);
        EXPECT_EQ(show.m_bLoop, version >= 77 ? 1 : 0);
        // Older records give 0, although a fresh show writes soundmode = 1, so the reader has to
        // set the old value itself.
        EXPECT_EQ(show.m_nSoundMode, version >= 81 ? 2 : 0);
        EXPECT_EQ(show.GetFontName(), version >= 81 ? "Tahoma" : "Arial");
    }
    test::TestDoc doc(80);
    // A version 80 slide goes from $to$ straight to $im$, without the second $tt$, $ei$ and $es$
    // of a current one. Both loaded flags must then come out as 0.
    FunReader in("$em$\n1\n$tr$\n0x1\n$sm$\n0\n$tt$\n3\n$it$\n5\n$to$\n1\n$im$\nx.jpg\n$au$\n\n$bg$\n0\n", doc);
    CSlidePage slide;
    ASSERT_TRUE(fun::ReadSlide(in, slide)) << doc.LastMessage();
    EXPECT_EQ(slide.m_nImageLoaded, 0);
    EXPECT_EQ(slide.m_nSoundLoaded, 0);
    EXPECT_EQ(slide.m_nOverlayTransition, 1);
    EXPECT_EQ(slide.m_nTransitionDuration, 3);

    // Each lambda captures nothing, so it converts to a plain function pointer, and it builds a
    // fresh record so that no case sees fields from another. The cases cover values out of range
    // and wrong tags; $text$ shows that a tag has to match as a whole, not by its beginning.
    const struct {
        int version;
        const char* lines;
        bool (*read)(FunReader&);
        const char* message;
    } errors[] = {
        {94, "$em$\n2\n",
         [](FunReader& r) {
             CSlidePage s;
             return fun::ReadSlide(r, s);
         },
         "bad value for $em$ in CSlidePage"},
        {94, "$em$\n1\n$tr$\n0\n$sx$\n",
         [](FunReader& r) {
             CSlidePage s;
             return fun::ReadSlide(r, s);
         },
         "expected $sm$ in CSlidePage"},
        {94, "$na$\n1\n$l$\n3\n",
         [](FunReader& r) {
             CShapeSlideShow s;
             return fun::ReadSlideShowFields(r, s);
         },
         "bad value for $l$ in CShapeSlideShow"},
        {94, "$x$\n1\n",
         [](FunReader& r) {
             CTextOverlayItem o;
             return fun::ReadOverlay(r, o);
         },
         "expected $l$ in TextOverlayItem"},
        {94, "$l$\n1\n$t$\n1\n$r$\n1\n$h$\n1\n$ra$\n0\n$text$\n",
         [](FunReader& r) {
             CTextOverlayItem o;
             return fun::ReadOverlay(r, o);
         },
         "expected $tx$ or $txm$ in TextOverlayItem"},
    };
    for (const auto& e : errors) {
        test::TestDoc d(e.version);
        FunReader r(e.lines, d);
        EXPECT_FALSE(e.read(r)) << e.message;
        EXPECT_EQ(d.LastMessage(), e.message);
    }
}

TEST(SlideShow, CopiesKeepSlidesAndIndexesAreChecked) {
    CShapeSlideShow show("ss1");
    show.m_bLoop = 1;
    show.m_nSoundMode = 0;
    show.AddSlide(Slide("a.jpg"));
    show.GetSlide(0)->AddOverlay(std::make_unique<CTextOverlayItem>());
    show.GetSlide(0)->m_strImageLinkage = "VQ8_SLIDEIMAGE_3";
    auto clone = show.CloneWithName("ss2");
    auto* copy = dynamic_cast<CShapeSlideShow*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_bLoop, 1);
    // 0 differs from the 1 of a fresh show, so a clone that merely took the defaults would be
    // noticed.
    EXPECT_EQ(copy->m_nSoundMode, 0);
    ASSERT_EQ(copy->GetSlideCount(), 1);
    // The clone owns slides of its own; sharing the pointer would let an edit of one show change
    // the other.
    EXPECT_NE(copy->GetSlide(0), show.GetSlide(0));
    EXPECT_EQ(copy->GetSlide(0)->GetOverlayCount(), 1);
    EXPECT_EQ(copy->GetSlide(0)->m_strImageLinkage, "") << "what an export set is not copied";

    EXPECT_EQ(show.GetSlide(1), nullptr);
    EXPECT_EQ(show.GetSlide(-1), nullptr);
    EXPECT_FALSE(show.RemoveSlideAt(1));
    // With one slide, index 1 is out of range, and the swap must leave the list as it is.
    show.SwapSlides(0, 1);
    EXPECT_EQ(show.GetSlide(0)->m_strImageFile, "a.jpg");
    EXPECT_FALSE(show.GetSlide(0)->RemoveOverlayAt(1));
    EXPECT_EQ(show.GetSlide(0)->GetOverlay(1), nullptr);
    // The valid removal comes last because the checks on index 1 above need the list to hold
    // exactly one caption.
    EXPECT_TRUE(show.GetSlide(0)->RemoveOverlayAt(0));

    CTextOverlayItem item;
    // The text has 204 characters. Without the line break 202 remain, and the label is cut at 100:
    // a, b and 98 times c.
    item.m_strText = "a\r\nb" + std::string(200, 'c');
    EXPECT_EQ(item.GetLabel(), "ab" + std::string(98, 'c'));
}

// Checks the data file that ships with the program, not a table made up here, so an edit of that
// file can break this test.
TEST(SlideShow, TheShippedTransitionsAreHexCodesWithTheDefaultFirst) {
    EffectTables tables;
    std::vector<std::string> messages;
    tables.LoadTransitionTable(std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "data/Bin",
                               [&](const std::string& m) { messages.push_back(m); });
    EXPECT_TRUE(messages.empty());
    // Stops here on a table that is too short, since entry 0 is used without a null check below.
    ASSERT_GT(tables.GetTransitionCount(), 1);
    EXPECT_EQ(tables.GetTransition(0)->id, kDefaultTransitionCode);
    for (int i = 0; i < tables.GetTransitionCount(); ++i) {
        CSlidePage slide;
        // Each id goes through the check of a real slide, so the table cannot offer a code that a
        // slide would refuse.
        slide.m_strTransition = tables.GetTransition(i)->id;
        EXPECT_TRUE(slide.HasValidTransitionCode()) << slide.m_strTransition;
        EXPECT_FALSE(tables.GetTransition(i)->name.empty());
    }
}

}  // namespace
}  // namespace glim
