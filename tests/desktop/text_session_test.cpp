// The text tool, the Text and Font dialog, its help page, the List of Shapes and the rename of a
// clip on a virtual display, tried at the Basic level as a new user would: the palette's text
// button, a click on the stage, two lines typed in a face and size picked from the dialog's lists,
// Help, OK; F9 lists the text, its lock button locks it and the padlock shows after its row;
// the clip's pop-up menu renames it; the saved document holds the text and the new name.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "kinds/text/static_text.h"
#include "model/movie/movie_objects.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

using namespace std::chrono_literals;

bool IsClipBlue(std::uint32_t c) { return (c >> 16) < 0x30 && ((c >> 8) & 0xFF) < 0x30 && (c & 0xFF) > 0xD0; }
bool IsInk(std::uint32_t c) { return (c >> 16) < 0x50 && ((c >> 8) & 0xFF) < 0x50 && (c & 0xFF) < 0x50; }
// The help page's link.
bool IsLinkBlue(std::uint32_t c) { return (c >> 16) < 0x40 && ((c >> 8) & 0xFF) < 0x40 && (c & 0xFF) > 0xC0; }
// The body of the List of Shapes' padlock and its selected rows.
bool IsPadlock(std::uint32_t c) { return c == 0xE0B030u; }

class TextSessionTest : public DocTest {
protected:
    // One key frame holding a movie clip "spinner", a blue square of 50 px, right of the stage's middle.
    std::string ClipDocument() {
        auto doc = NewDoc();
        CFunMovie& main = *doc->GetMainMovie();
        const PointI o = doc->GetStageOffset();
        auto* clip = AddClipTo(*doc, main, "spinner");
        AddSquareTo(*doc, *clip->GetMovie(), 0, 0, 0, 50, MakeRgb(0, 0, 255));
        PlaceClip(*doc, main, 0, clip, static_cast<float>(o.x + 380), static_cast<float>(o.y + 250));
        const std::string path = Path("clip.fun");
        EXPECT_TRUE(doc->OnSave(path));
        return path;
    }
};

TEST_F(TextSessionTest, ATypedTextIsListedAndLockedAndAClipIsRenamedFromItsMenu) {
    const std::string path = ClipDocument();
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    ASSERT_TRUE(session.StartEditor({path}, "clip")) << session.Error();
    ASSERT_TRUE(session.DeclineFirstStartQuestions());
    const Grab first = session.GrabUntil([](const Grab& g) { return !FindPixels(g, IsClipBlue).Empty(); });
    const PixelBox clip = FindPixels(first, IsClipBlue);
    ASSERT_FALSE(clip.Empty()) << "the clip never showed";

    // The Basic palette's third button arms the text tool; a click on the stage, up and left of
    // the clip, opens the Text and Font dialog there.
    const std::string palette = session.FindNarrowWindow(200);
    ASSERT_FALSE(palette.empty()) << "no Tools palette";
    const Grab tools = session.GrabWindow(palette);
    ASSERT_FALSE(tools.Empty());
    const int row = tools.height / 9;
    ASSERT_TRUE(session.Click(palette, tools.width / 2, row * 2 + row / 2));
    const int textX = clip.left - 260, textY = clip.top - 180;
    ASSERT_TRUE(session.Click(textX, textY));
    const std::string dialog = session.FindWindow("Text and Font");
    ASSERT_FALSE(dialog.empty()) << "no Text and Font dialog";
    const Grab empty = session.GrabUntil(dialog, [](const Grab& g) { return g.height > 300; });
    ASSERT_GT(empty.height, 300);

    // The keys go to the text box: two lines.
    ASSERT_TRUE(session.XDo({"type", "--delay", "20", "Hello"}));
    ASSERT_TRUE(session.XDo({"key", "Return"}));
    ASSERT_TRUE(session.XDo({"type", "--delay", "20", "World"}));
    // The font list, the first row: opened with a click, a face typed and taken with Enter.
    const int shown = session.ShownWindows();
    ASSERT_TRUE(session.Click(dialog, empty.width * 3 / 5, 21));
    session.WaitForMoreWindows(shown);  // the list opens
    ASSERT_TRUE(session.XDo({"type", "--delay", "20", "Liberation Serif"}));
    ASSERT_TRUE(session.XDo({"key", "Return"}));
    // The size box, the second row: 40.
    ASSERT_TRUE(session.Click(dialog, 150, 47));
    ASSERT_TRUE(session.XDo({"key", "ctrl+a"}));
    ASSERT_TRUE(session.XDo({"type", "40"}));
    const Grab typed = session.GrabWindow(dialog);
    KeepGrab(typed, "text-and-font");

    // Help, the last button of the bottom row: the page of the Text and Font dialog, with its
    // heading and its link.
    ASSERT_TRUE(session.Click(dialog, empty.width - 51, empty.height - 25));
    const std::string help = session.FindWindow("Help");
    ASSERT_FALSE(help.empty()) << "no Help window";
    const Grab page = session.GrabUntil(help, [](const Grab& g) { return !FindPixels(g, IsLinkBlue).Empty(); });
    KeepGrab(page, "text-help");
    EXPECT_FALSE(FindPixels(page, IsLinkBlue).Empty()) << "the help page shows no link";
    EXPECT_FALSE(FindPixels(page, IsInk).Empty()) << "the help page shows no text";
    ASSERT_TRUE(session.XDo({"windowfocus", "--sync", help}));
    ASSERT_TRUE(session.XDo({"key", "Escape"}));

    // OK, the first button of the bottom row: the two lines show on the stage, 40 px each, about
    // the point clicked.
    ASSERT_TRUE(session.Click(dialog, 122, empty.height - 25));
    // The stage is read once neither window stands over it.
    for (const char* title : {"Text and Font", "Help"}) session.WaitForWindowGone(title);
    const auto textInk = [&](const Grab& g) {
        return FindPixels(g, IsInk, textX - 10, textY - 120, clip.left - 20, clip.top);
    };
    const Grab text = session.GrabUntil([&](const Grab& g) {
        const PixelBox ink = textInk(g);
        return !ink.Empty() && ink.bottom - ink.top > 60;
    });
    KeepGrab(text, "text-on-stage");
    const PixelBox ink = textInk(text);
    ASSERT_FALSE(ink.Empty()) << "no text on the stage";
    EXPECT_GT(ink.bottom - ink.top, 60) << "two lines of 40 px";
    EXPECT_LT(ink.bottom - ink.top, 110);

    // F9: the List of Shapes holds the text, selected; its lock button locks it. The tree draws
    // no marks on its caret row, so once a click on the empty stage has taken the selection away
    // the padlock shows after the label.
    ASSERT_TRUE(session.Keys({"F9"}));
    const std::string shapes = session.FindWindow("Shapes");
    ASSERT_FALSE(shapes.empty()) << "no List of Shapes";
    const Grab listed = session.GrabUntil(shapes, [](const Grab& g) { return !FindPixels(g, IsRowHighlight).Empty(); });
    KeepGrab(listed, "list-of-shapes");
    ASSERT_FALSE(FindPixels(listed, IsRowHighlight).Empty()) << "the text's row is not selected";
    const int treeRight = listed.width - 40;  // the buttons' column, whose lock picture is gold too
    ASSERT_TRUE(session.Click(shapes, listed.width - 23, 254));
    ASSERT_TRUE(session.Click(clip.left - 60, clip.top + 20));
    const Grab locked = session.GrabUntil(
        shapes, [&](const Grab& g) { return !FindPixels(g, IsPadlock, 0, 0, treeRight, g.height).Empty(); });
    KeepGrab(locked, "list-of-shapes-locked");
    EXPECT_FALSE(FindPixels(locked, IsPadlock, 0, 0, treeRight, locked.height).Empty()) << "no padlock after the row";

    // The clip's pop-up menu: its first item renames it.
    const int cx = (clip.left + clip.right) / 2, cy = (clip.top + clip.bottom) / 2;
    ASSERT_TRUE(session.Click(cx, cy));
    const int shownBefore = session.ShownWindows();
    ASSERT_TRUE(
        session.XDo({"mousemove", "--window", session.Window(), std::to_string(cx), std::to_string(cy), "click", "3"}));
    session.WaitForMoreWindows(shownBefore);  // the menu opens
    ASSERT_TRUE(session.XDo({"key", "Down", "Return"}));
    const std::string rename = session.FindWindow("Rename");
    ASSERT_FALSE(rename.empty()) << "no Rename dialog";
    KeepGrab(session.GrabWindow(rename), "rename-clip");
    ASSERT_TRUE(session.XDo({"windowfocus", "--sync", rename}));
    ASSERT_TRUE(session.XDo({"key", "ctrl+a"}));
    ASSERT_TRUE(session.XDo({"type", "--delay", "20", "mover2"}));
    ASSERT_TRUE(session.XDo({"key", "Return"}));

    // Saved, the document holds the two lines in the chosen face and size, and the clip under its
    // new name.
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    std::string clipName, lines, face;
    int size = 0;
    // The editor goes on saving meanwhile.
    WaitUntil(
        [&] {
            auto saved = NewDoc();
            if (!saved->OnOpenDocument(path)) return false;
            const CFunMovie& movie = *saved->GetMainMovie();
            for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
                const CShapeParent* p = movie.GetShapeParent(i);
                if (const auto* t = dynamic_cast<const CShapeText*>(p)) {
                    lines = t->GetRawText();
                    size = t->GetFontSize();
                    face = t->GetFont() ? t->GetFont()->GetName() : "";
                } else if (dynamic_cast<const CShapeSprite*>(p)) {
                    clipName = p->GetName();
                }
            }
            return clipName == "mover2";
        },
        30s);
    EXPECT_EQ(lines, "Hello\r\nWorld");
    EXPECT_EQ(face, "Liberation Serif");
    EXPECT_EQ(size, 40);
    EXPECT_EQ(clipName, "mover2");
}

}  // namespace
}  // namespace glim::test
