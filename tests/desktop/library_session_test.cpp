// The animation libraries on a virtual display, tried at the Basic level as a new user would,
// from the Tools palette's Libraries button: "Hello" typed, a text effects template picked, a
// colour changed on the spectrum, Add, the text seen in the movie's last key frame, Undo; then a
// gallery button played and added to all frames of a two-key-frame movie.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "model/movie/key_frame.h"

namespace glim::test {
namespace {

using namespace std::chrono_literals;

// The colour picked on the spectrum (#2D30FF) and the gallery's blue arrows.
bool IsPickedBlue(std::uint32_t c) {
    return (c >> 16) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) > 0xE0 && (c >> 16) > 0x10;
}
bool IsArrowBlue(std::uint32_t c) {
    const int r = static_cast<int>(c >> 16), g = static_cast<int>((c >> 8) & 0xFF), b = static_cast<int>(c & 0xFF);
    return b > 0xC0 && r < 0x40 && g > 0x40 && g < 0x70;
}
bool Any(const Grab& g, bool (*match)(std::uint32_t)) { return !g.Empty() && !FindPixels(g, match).Empty(); }

class LibrarySessionTest : public DocTest {
protected:
    // Opens the Basic palette's Libraries button's menu and chooses its item `row` (0 the first:
    // Text Effects Templates..., Clip Art..., Animated Clip Art..., Buttons...).
    static void OpenLibrary(DesktopSession& session, int row) {
        const std::string palette = session.FindNarrowWindow(200);
        ASSERT_FALSE(palette.empty()) << "no Tools palette";
        const Grab tools = session.GrabWindow(palette);
        ASSERT_FALSE(tools.Empty());
        // The second of its nine buttons.
        const int height = tools.height / 9;
        const int shown = session.ShownWindows();
        ASSERT_TRUE(session.Click(palette, tools.width / 2, height + height / 2));
        session.WaitForMoreWindows(shown);  // the menu opens
        for (int i = 0; i <= row; ++i) ASSERT_TRUE(session.XDo({"key", "Down"}));
        ASSERT_TRUE(session.XDo({"key", "Return"}));
    }
    // The key frames of the saved document once `wanted` accepts their count; the last count
    // read (-1 when the file did not open) when it never does.
    int SavedKeyFrames(const std::string& path, const std::function<bool(int)>& wanted,
                       std::unique_ptr<CFunDoc>& out) {
        int frames = -1;
        // The editor goes on saving meanwhile.
        WaitUntil([&] {
            out = NewDoc();
            frames = out->OnOpenDocument(path) ? out->GetKeyFrameCount() : -1;
            return wanted(frames);
        }, 30s);
        return frames;
    }
};

TEST_F(LibrarySessionTest, ATemplateIsRecolouredAddedAndUndoneAndAGalleryButtonGoesToAllFrames) {
    const std::string path = Path("library.fun");
    {
        auto doc = NewDoc();
        doc->AppendNewKeyFrame();
        ASSERT_TRUE(doc->OnSave(path));
    }
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    ASSERT_TRUE(session.StartEditor({path}, "library")) << session.Error();
    ASSERT_TRUE(session.DeclineFirstStartQuestions());

    // Text Effects Templates: "Hello" in the text box, then the first template.
    ASSERT_NO_FATAL_FAILURE(OpenLibrary(session, 0));
    const std::string templates = session.FindWindow("Text Effects Templates");
    ASSERT_FALSE(templates.empty()) << "no Text Effects Templates dialog";
    // The dialog holds a web view, so it is read from the screen. It takes a while to load the
    // library before it first paints (until then the screen shows what was there before): the
    // text is typed once the white list shows the templates.
    const auto shown = [&](const std::function<bool(const Grab&)>& ready, Patience patience, const char* keep) {
        const Grab g = session.GrabOnScreenUntil(templates, ready, patience);
        KeepGrab(g, keep);
        return ready(g);
    };
    const auto listed = [](const Grab& g) {
        const auto ink = [](std::uint32_t c) { return (c >> 16) < 0x50 && ((c >> 8) & 0xFF) < 0x50 && (c & 0xFF) < 0x50; };
        return g.width > 100 && g.height > 300 && g.At(100, 300) == 0xFFFFFFu &&
               !FindPixels(g, ink, 12, 136, 190, 150).Empty();
    };
    ASSERT_TRUE(shown(listed, 2min, "templates-listed")) << "no templates listed";
    // Keys sent before the box has taken the focus go elsewhere: typed again until the box shows
    // "Hello", whose ink ends well before where "Enter Text Here" ends.
    const auto typed = [](const Grab& g) {
        const auto ink = [](std::uint32_t c) { return (c >> 16) < 0x50 && ((c >> 8) & 0xFF) < 0x50 && (c & 0xFF) < 0x50; };
        const PixelBox box = g.width > 300 && g.height > 62 ? FindPixels(g, ink, 86, 44, 300, 60) : PixelBox{};
        return !box.Empty() && box.right < 135;
    };
    bool hello = false;
    for (int attempt = 0; attempt < 10 && !hello; ++attempt) {
        ASSERT_TRUE(session.Click(templates, 300, 50));
        ASSERT_TRUE(session.XDo({"key", "ctrl+a"}));
        ASSERT_TRUE(session.XDo({"type", "--delay", "20", "Hello"}));
        hello = typed(session.GrabOnScreenUntil(templates, typed, 5s));
    }
    ASSERT_TRUE(hello) << "the text box never showed \"Hello\"";
    // Typed before a template is chosen, the text waits for no timer: choosing the template
    // remakes the preview once, with "Hello".
    ASSERT_TRUE(session.Click(templates, 40, 143));
    const auto lit = [](const Grab& g) {
        return !FindPixels(g, [](std::uint32_t c) { return (c & 0xFF) > 0xB0 && (c >> 16) < 0x60; }, 12, 136, 190, 150)
                    .Empty();
    };
    ASSERT_TRUE(shown(lit, kPatience, "templates-chosen")) << "the first template is not chosen";
    // The template's second colour shows on its swatch once the template is read.
    const auto orange = [](const Grab& g) {
        const std::uint32_t c = g.width > 80 && g.height > 395 ? g.At(78, 392) : 0;
        return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) > 0x60 && ((c >> 8) & 0xFF) < 0xA0 && (c & 0xFF) < 0x40;
    };
    ASSERT_TRUE(shown(orange, 1min, "templates-typed")) << "the template's colours never showed";
    // While the preview is exported the dialog pumps its events but turns a swatch's click and
    // Add away (the wait cursor is all that shows it): each is clicked until it takes, as a
    // user clicks again once the cursor is back. A swatch's colour window opens only once the
    // export is over, and nothing else remakes the preview meanwhile, so its OK is never lost.
    const auto clickUntil = [&](int x, int y, const std::function<bool()>& took) {
        for (int attempt = 0; attempt < 60; ++attempt) {
            if (!session.Click(templates, x, y)) return false;
            if (took()) return true;
        }
        return false;
    };
    const auto visible = [&](const std::string& title) {
        return WaitUntil([&] { return session.XDo({"search", "--onlyvisible", "--name", "^" + title + "$"}); }, 6s);
    };
    // Its swatch opens the colour window; a click on the blue of the spectrum and OK recolour it.
    ASSERT_TRUE(clickUntil(78, 392, [&] { return visible("Palette Color"); })) << "no colour window";
    const std::string colour = session.FindWindow("Palette Color");
    ASSERT_FALSE(colour.empty()) << "no colour window";
    // Clicked once the window has painted its spectrum; Enter (OK) once its sample at the top
    // right shows the colour picked.
    const auto spectrumBlue = [](const Grab& g) { return g.width > 400 && g.height > 200 && IsPickedBlue(g.At(398, 175)); };
    ASSERT_TRUE(spectrumBlue(session.GrabUntil(colour, spectrumBlue, 1min))) << "no spectrum";
    ASSERT_TRUE(session.Click(colour, 398, 175));
    const auto sampleBlue = [](const Grab& g) { return g.width > 510 && IsPickedBlue(g.At(505, 25)); };
    const Grab picked = session.GrabUntil(colour, sampleBlue);
    KeepGrab(picked, "template-colour");
    ASSERT_TRUE(sampleBlue(picked)) << "the pick did not take";
    ASSERT_TRUE(session.XDo({"windowfocus", "--sync", colour}));
    ASSERT_TRUE(session.XDo({"key", "Return"}));
    ASSERT_TRUE(session.WaitForWindowGone("Palette Color"));
    // The swatch takes the colour at once.
    ASSERT_TRUE(shown([](const Grab& g) { return g.width > 80 && g.height > 395 && IsPickedBlue(g.At(78, 392)); }, 1min,
                      "text-effects-templates"))
        << "the swatch was not recoloured";
    // Add (while the recoloured preview is remade it is turned away): the template's key frames
    // join the movie; at its last key frame the text shows whole in the colour picked. (Saving
    // ends the undo history, so the save waits for the Undo.)
    ASSERT_TRUE(clickUntil(443, 533, [&] { return session.WaitForWindowGone("Text Effects Templates", 8s); }))
        << "Add did not close the dialog";
    // The bar's Last Key Frame button: until the view has gone there it shows the start key
    // frame, where the first letters are still coming in (a click while the insert is still
    // being laid down is lost, and clicked again; a second one leaves the same key frame).
    const auto whole = [](const Grab& g) {
        const PixelBox text = FindPixels(g, IsPickedBlue);
        return !text.Empty() && text.right - text.left > 60;  // five letters
    };
    Grab last;
    for (int attempt = 0; attempt < 5 && !whole(last); ++attempt) {
        ASSERT_TRUE(session.Click(313, 35));
        last = session.GrabUntil(whole, 30s);
    }
    KeepGrab(last, "template-last-frame");
    EXPECT_TRUE(whole(last)) << "no whole recoloured text in the last key frame";
    // One Undo takes the whole insert back: the saved movie has its two key frames again.
    ASSERT_TRUE(session.Keys({"ctrl+z"}));
    EXPECT_FALSE(Any(session.GrabUntil([](const Grab& g) { return !Any(g, IsPickedBlue); }, 1min), IsPickedBlue));
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    std::unique_ptr<CFunDoc> saved;
    EXPECT_EQ(SavedKeyFrames(path, [](int n) { return n == 2; }, saved), 2);

    // Buttons: the first button of the first category plays in the Play window, and goes to all
    // frames through the placement question.
    ASSERT_NO_FATAL_FAILURE(OpenLibrary(session, 3));
    const std::string gallery = session.FindWindow("Button Gallery");
    ASSERT_FALSE(gallery.empty()) << "no Button Gallery";
    const Grab buttons = session.GrabUntil(gallery, [](const Grab& g) { return Any(g, IsArrowBlue); });
    KeepGrab(buttons, "button-gallery");
    EXPECT_TRUE(Any(buttons, IsArrowBlue)) << "the gallery shows no buttons";
    ASSERT_TRUE(session.Click(gallery, 700, 570));
    const std::string play = session.FindWindow("Play");
    ASSERT_FALSE(play.empty()) << "no Play window";
    // The Play window plays the button in a web view: read from the screen.
    // Until the window has painted, the screen there shows the gallery's own buttons: the blue
    // counts once the window's help button shows below the view.
    const auto played = [](const Grab& g) {
        return g.width > 270 && g.height > 340 && !FindPixels(g, IsArrowBlue, 150, 320, 270, g.height).Empty() &&
               !FindPixels(g, IsArrowBlue, 0, 0, g.width, 300).Empty();
    };
    const Grab playing = session.GrabOnScreenUntil(play, played, 2min);
    KeepGrab(playing, "button-play");
    EXPECT_TRUE(played(playing)) << "the Play window does not show the button";
    ASSERT_TRUE(session.XDo({"windowfocus", "--sync", play}));
    ASSERT_TRUE(session.XDo({"key", "Escape"}));
    ASSERT_TRUE(session.WaitForWindowGone("Play"));
    ASSERT_TRUE(session.Click(gallery, 612, 570));
    const std::string placement = session.FindWindow("Add Button");
    ASSERT_FALSE(placement.empty()) << "no placement question";
    ASSERT_TRUE(session.XDo({"windowfocus", "--sync", placement}));
    // "Current frame" is chosen; the next choice is "All frames".
    ASSERT_TRUE(session.XDo({"key", "Down"}));
    KeepGrab(session.GrabWindow(placement), "button-placement");
    ASSERT_TRUE(session.XDo({"key", "Return"}));
    ASSERT_TRUE(session.WaitForWindowGone("Button Gallery"));
    KeepGrab(session.GrabUntil([](const Grab& g) { return Any(g, IsArrowBlue); }), "button-added");
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    int placed = 0, frames = 0;
    WaitUntil([&] {
        frames = SavedKeyFrames(path, [](int n) { return n == 2; }, saved);
        if (frames != 2) return true;
        placed = 0;
        for (int k = 0; k < 2; ++k) placed += saved->GetKeyFrame(k)->GetShapeCount() == 1 ? 1 : 0;
        return placed == 2;
    }, 30s);
    ASSERT_EQ(frames, 2);
    EXPECT_EQ(placed, 2) << "the button is not in both key frames";
}

}  // namespace
}  // namespace glim::test
