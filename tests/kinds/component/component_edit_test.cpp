// Editing content pages, slides, caption boxes and play-list entries through
// a scripted editor: what the dialogs start with, what OK takes over, and
// that Cancel leaves the item as it was and answers false.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "kinds/component/component_edit.h"
#include "kinds/component/media_player.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/component/slide_show.h"

namespace glim {
namespace {

// An editor that records what each dialog was shown and answers with a queued
// change (applied to what it was shown), or cancels when none is queued.
struct EditScript : ComponentEditor {
    // Each dialog has its own queue, so changes for different dialogs can be queued in one script
    // without regard to the order between them. Within a queue they are used first in, first out.
    std::deque<std::function<void(ContentDialogValues&)>> content;
    std::deque<std::function<void(OverlayDialogValues&)>> overlay;
    std::deque<std::function<void(SlideDialogValues&)>> slide;
    std::deque<std::function<void(PlayerItemValues&)>> item;
    std::optional<ContentDialogValues> shownContent;
    std::optional<SlideDialogValues> shownSlide;

    // The values are taken by copy, so a queued change edits only the answer and never what the
    // caller passed in or what was recorded as shown.
    template <class V, class Q>
    static std::optional<V> Answer(V values, Q& queue) {
        if (queue.empty()) return std::nullopt;
        // The change is copied out before pop_front, which destroys the queued element.
        auto change = queue.front();
        queue.pop_front();
        // An empty function in the queue also cancels, and it is used up in doing so. This lets a
        // script cancel one dialog and still answer a later one.
        if (!change) return std::nullopt;
        change(values);
        return values;
    }
    std::optional<ContentDialogValues> EditContent(const ContentDialogValues& v, const ContentLinkNames&) override {
        // Recorded before answering, so the shown values are available even when the dialog is
        // cancelled.
        shownContent = v;
        return Answer(v, content);
    }
    std::optional<OverlayDialogValues> EditOverlay(const OverlayDialogValues& v) override { return Answer(v, overlay); }
    std::optional<SlideDialogValues> EditSlide(const SlideDialogValues& v) override {
        shownSlide = v;
        return Answer(v, slide);
    }
    std::optional<PlayerItemValues> EditPlayerItem(const PlayerItemValues& v) override { return Answer(v, item); }
};

TEST(ContentPageEdit, TheDialogStartsFromThePage) {
    // The html flag is set only for HTML typed in as text. An HTML file has source kSourceFile and
    // html 0, since there the file name tells the kind.
    struct Case {
        ContentKind kind;
        int source;
        int html;
    } cases[] = {
        {ContentKind::Text, kSourceText, 0},
        {ContentKind::Html, kSourceText, 1},
        {ContentKind::TextFile, kSourceFile, 0},
        {ContentKind::HtmlFile, kSourceFile, 0},
        {ContentKind::GraphicFile, kSourceFile, 0},
        {ContentKind::SymbolMovieClip, kSourceLinkName, 0},
        {ContentKind::SymbolImage, kSourceLinkName, 0},
    };
    for (const Case& c : cases) {
        CContentPage page;
        page.m_nKind = static_cast<int>(c.kind);
        page.m_strText = "movie.swf";
        // The dialog's index starts at 0 for one second, so 3.7 becomes 3 and then 2. On OK one is
        // added again, which means that opening and confirming such a page without a change would
        // store 3 seconds.
        page.m_fDuration = 3.7f;
        page.m_nTransition = 2;
        page.m_bApplyTransition = 0;
        page.m_nWidth = 320;
        page.m_nHeight = 240;
        const ContentDialogValues v = ContentValuesOf(page);
        EXPECT_EQ(v.source, c.source) << static_cast<int>(c.kind);
        EXPECT_EQ(v.html, c.html) << static_cast<int>(c.kind);
        EXPECT_EQ(v.duration, 2) << "3.7 seconds is truncated, then made an index";
        EXPECT_EQ(v.transition, 2);
        EXPECT_EQ(v.applyTransition, 0);
        EXPECT_EQ(v.content, "movie.swf");
        EXPECT_EQ(v.width, 320);
        EXPECT_EQ(v.height, 240);
    }
}

TEST(ContentPageEdit, OkGivesTheKindBySourceFileAndName) {
    // The first list leads to kind 5 and the second to kind 6. "Both" stands in each list and
    // gives 6, so the second list wins when a name is in both.
    const ContentLinkNames names{{"Intro", "Both"}, {"Logo", "Both"}};
    const int keep = 99;  // a kind no rule gives: it stays where nothing matches
    struct Case {
        int source;
        std::string content;
        int html;
        int kind;
    } cases[] = {
        {kSourceFile, "notes.TXT", 0, 2},   {kSourceFile, "page.html", 0, 3}, {kSourceFile, "page.Htm", 0, 3},
        {kSourceFile, "clip.SWF", 0, 4},    {kSourceFile, "a.gif", 0, 4},     {kSourceFile, "a.png", 0, 4},
        {kSourceFile, "a.jpg", 0, 4},       {kSourceFile, "a.jpeg", 0, keep}, {kSourceFile, "dir.swf/readme", 0, keep},
        {kSourceLinkName, "Intro", 0, 5},   {kSourceLinkName, "Logo", 0, 6},  {kSourceLinkName, "Both", 0, 6},
        {kSourceLinkName, "Gone", 0, keep}, {kSourceLinkName, "", 0, keep},   {kSourceText, "<b>hi</b>", 1, 1},
        {kSourceText, "hi", 0, 0},
    };
    for (const Case& c : cases) {
        CContentPage page;
        // Starting from a value outside the rules makes a missing match visible. Case does not
        // matter in extensions, as "page.Htm" gives 3, but "a.jpeg" has no rule, and
        // "dir.swf/readme" shows that ".swf" counts only at the end of the name.
        page.m_nKind = keep;
        EditScript editor;
        editor.content.push_back([&](ContentDialogValues& v) {
            v.source = c.source;
            v.content = c.content;
            v.html = c.html;
            v.duration = 4;
            v.transition = 3;
            v.applyTransition = 1;
            v.width = 10;
            v.height = 20;
        });
        // The edit succeeds even where no kind matches: the page keeps its old kind but still
        // takes the text and the other values.
        ASSERT_TRUE(EditContentPage(page, editor, names));
        EXPECT_EQ(page.m_nKind, c.kind) << c.content;
        EXPECT_EQ(page.m_strText, c.content);
        // The dialog's index 4 stands for the fifth entry, so the page gets 5 seconds.
        EXPECT_FLOAT_EQ(page.m_fDuration, 5.0f);
        EXPECT_EQ(page.m_nTransition, 3);
        EXPECT_EQ(page.m_nWidth, 10);
        EXPECT_EQ(page.m_nHeight, 20);
    }
}

TEST(ComponentItemEdit, CancelLeavesEachItemAsItWasAndAnswersFalse) {
    EditScript editor;  // nothing queued: every dialog is cancelled
    CContentPage page;
    page.m_strText = "keep";
    EXPECT_FALSE(EditContentPage(page, editor, {}));
    EXPECT_EQ(page.m_strText, "keep");

    CTextOverlayItem overlay;
    overlay.m_strText = "caption";
    EXPECT_FALSE(EditOverlay(overlay, editor));
    EXPECT_EQ(overlay.m_strText, "caption");

    CSlidePage slide;
    slide.AddOverlay(std::make_unique<CTextOverlayItem>());
    // The dialog was handed clones of the captions. Cancelling drops them, and the slide keeps its
    // single caption.
    EXPECT_FALSE(EditSlide(slide, editor));
    EXPECT_EQ(slide.GetOverlayCount(), 1);

    CPlayerItem item;
    item.m_strFile = "a.mp3";
    EXPECT_FALSE(EditPlayerItem(item, editor));
    EXPECT_EQ(item.m_strFile, "a.mp3");
}

TEST(ComponentItemEdit, OkTakesEveryValueBack) {
    EditScript editor;
    CTextOverlayItem overlay;
    editor.overlay.push_back([](OverlayDialogValues& v) {
        // The overlay is freshly made, so this is the default x that the dialog starts from. The
        // check runs inside the change, the one place where the shown overlay values can be seen,
        // as the script does not record them.
        EXPECT_EQ(v.x, 20);
        // The values are given by position: text, x, y, height, radius, from-bottom flag, link,
        // fill and border. Reordering the fields of OverlayDialogValues would silently mix up the
        // numbers here, and the checks below would then fail.
        v = {"Line 1\r\nLine 2", 5, 6, 40, 8, 1, "http://example.org", 0x112233, 0x445566};
    });
    ASSERT_TRUE(EditOverlay(overlay, editor));
    EXPECT_EQ(overlay.m_strText, "Line 1\r\nLine 2");
    EXPECT_EQ(overlay.m_nX, 5);
    EXPECT_EQ(overlay.m_nY, 6);
    EXPECT_EQ(overlay.m_nHeight, 40);
    EXPECT_EQ(overlay.m_nRadius, 8);
    EXPECT_EQ(overlay.m_bFromBottom, 1);
    EXPECT_EQ(overlay.m_strLink, "http://example.org");
    EXPECT_EQ(overlay.m_clrFill, 0x112233u);
    EXPECT_EQ(overlay.m_clrBorder, 0x445566u);

    CPlayerItem item;
    // The same editor serves both dialogs, since the item change waits in a queue of its own.
    editor.item.push_back([](PlayerItemValues& v) { v = {"Song", "song.mp3", 1}; });
    ASSERT_TRUE(EditPlayerItem(item, editor));
    EXPECT_EQ(item.m_strLabel, "Song");
    EXPECT_EQ(item.m_strFile, "song.mp3");
    EXPECT_EQ(item.m_bFrequencyData, 1);
}

TEST(ComponentItemEdit, ASlideTakesItsValuesAndClonesOfTheDialogsCaptions) {
    CSlidePage slide;
    slide.m_nSlideDuration = 6;
    auto first = std::make_unique<CTextOverlayItem>();
    first->m_strText = "old";
    slide.AddOverlay(std::move(first));

    EditScript editor;
    editor.slide.push_back([](SlideDialogValues& v) {
        // Reading stops at the first character that is no digit, so the slide gets 12 and the rest
        // of the text is ignored.
        v.slideDuration = "12 seconds";  // read as atoi reads it
        // The transition is kept as text and never turned into a number, so "0x12" must come back
        // exactly as typed.
        v.transition = "0x12";
        v.cropScale = 0;
        v.transitionDuration = 3;
        v.tone = 2;
        v.overlayTransition = 0;
        v.imageFile = "a.jpg";
        v.soundFile = "a.mp3";
        v.background = 0x010203;
        v.imageLoaded = 1;
        v.soundLoaded = 0;
        // The list has a front element only because the slide was given a caption before the edit.
        v.overlays.front()->m_strText = "edited";
        auto extra = std::make_unique<CTextOverlayItem>();
        extra->m_strText = "added";
        v.overlays.push_back(std::move(extra));
    });
    ASSERT_TRUE(EditSlide(slide, editor));
    // Checked with ASSERT because the lines below reach into the optional, which is empty if the
    // dialog was never shown.
    ASSERT_TRUE(editor.shownSlide);
    // The slide stores its duration as a number, and the dialog gets it as text.
    EXPECT_EQ(editor.shownSlide->slideDuration, "6");
    EXPECT_EQ(editor.shownSlide->overlays.front()->m_strText, "old") << "the dialog works on copies";
    EXPECT_EQ(slide.m_nSlideDuration, 12);
    EXPECT_EQ(slide.m_strTransition, "0x12");
    EXPECT_EQ(slide.m_nCropScale, 0);
    EXPECT_EQ(slide.m_nTransitionDuration, 3);
    EXPECT_EQ(slide.m_nTone, 2);
    EXPECT_EQ(slide.m_nOverlayTransition, 0);
    EXPECT_EQ(slide.m_strImageFile, "a.jpg");
    EXPECT_EQ(slide.m_strSoundFile, "a.mp3");
    EXPECT_EQ(slide.m_clrBackground, 0x010203u);
    EXPECT_EQ(slide.m_nImageLoaded, 1);
    EXPECT_EQ(slide.m_nSoundLoaded, 0);
    // The dialog's list replaces the slide's captions instead of being added to them: one old
    // caption plus an edited and an added one would otherwise make three.
    ASSERT_EQ(slide.GetOverlayCount(), 2);
    EXPECT_EQ(slide.GetOverlay(0)->m_strText, "edited");
    EXPECT_EQ(slide.GetOverlay(1)->m_strText, "added");
}

}  // namespace
}  // namespace glim
