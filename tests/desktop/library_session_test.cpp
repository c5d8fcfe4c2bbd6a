// The libraries on a virtual display, tried at the Basic level as a new user would: the Symbol
// Library (F11) on two movie clips, with Describe, Link Name, Usage and New; then from the Tools
// palette's Libraries button "Hello" typed, a text effects template picked and seen playing in
// the preview, a colour changed on the spectrum, Add, the text seen in the movie's last key
// frame, Undo; then a gallery button played and added to all frames of a two-key-frame movie;
// last a slide show made by the wizard (an image moved up), one of its slides moved up in its
// content and given a duration in the slide editor.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "desktop_session.h"
#include "document/doc_fixture.h"
#include "kinds/component/slide_show.h"
#include "model/movie/key_frame.h"
#include "support/clip_shapes.h"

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
// The "Bounce" template's own orange letters.
bool IsTemplateOrange(std::uint32_t c) {
    return (c >> 16) > 0xC0 && ((c >> 8) & 0xFF) > 0x60 && ((c >> 8) & 0xFF) < 0xA0 && (c & 0xFF) < 0x40;
}
// The preview pane of the Text Effects Templates dialog, right of the list of templates.
constexpr int kPaneLeft = 212, kPaneTop = 139, kPaneRight = 566, kPaneBottom = 372;
bool Any(const Grab& g, bool (*match)(std::uint32_t)) { return !g.Empty() && !FindPixels(g, match).Empty(); }

// The lines of text in a rectangle of a grab on a white list: runs of pixel rows that hold ink
// (anything but near-white), or on a highlighted row anything but the highlight.
int InkRows(const Grab& g, int left, int top, int right, int bottom) {
    const auto ink = [](std::uint32_t c) { return std::min({c >> 16, (c >> 8) & 0xFF, c & 0xFF}) < 0xC0; };
    left = std::max(left, 0);
    int lines = 0;
    bool inLine = false;
    for (int y = std::max(top, 0); y < std::min(bottom, g.height); ++y) {
        const std::uint32_t edge = left < g.width ? g.At(left, y) : 0;
        const bool lit = IsListHighlight(edge) || IsRowHighlight(edge);
        bool any = false;
        for (int x = left; x < std::min(right, g.width) && !any; ++x) any = lit ? g.At(x, y) != edge : ink(g.At(x, y));
        if (any && !inLine) ++lines;
        inLine = any;
    }
    return lines;
}

// The Symbol Library's list below its header, the start of its "Used" and "Link Name" columns,
// and its buttons' column with the rows of New, Describe, Link Name and Usage.
constexpr int kListLeft = 14, kListTop = 56, kUsedLeft = 160, kLinkLeft = 212, kListRight = 298, kListBottom = 270;
constexpr int kButtonsX = 524, kCloseY = 75, kNewY = 103, kDescribeY = 187, kLinkNameY = 215, kUsageY = 243;
// The wizards bar's list (in the first row of bars: the navigation bar docks at the foot); Step 2's third image and its
// Up button; the slide show panel's Content row; the content dialog's third row and its up and edit buttons; the slide
// editor's "Slide duration (sec)" box and OK.
constexpr int kWizardListX = 80, kWizardListY = 36, kThirdImageY = 81, kUpX = 440, kUpY = 57;
constexpr int kContentRowY = 95;
constexpr int kThirdSlideY = 74, kSlideButtonsY = 21, kSlideUpX = 309, kSlideEditX = 137;
constexpr int kDurationX = 300, kDurationY = 106, kSlideOkX = 328, kSlideOkY = 651;
// The "Main movie" button of the bar shown while a movie clip is edited.
constexpr int kMainMovieX = 215;

// Return pressed in a window (its OK), which then goes; false when it stays.
bool Dismiss(DesktopSession& session, const std::string& window, const std::string& title) {
    return session.XDo({"windowfocus", "--sync", window}) && session.XDo({"key", "Return"}) &&
           session.WaitForWindowGone(title);
}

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
    // The movie clips of the Symbol Library: "Ball", a red square, placed twice in the first key
    // frame and once inside "Cart", which is placed beside them.
    static void AddLibraryClips(CFunDoc& doc) {
        CFunMovie& main = *doc.GetMainMovie();
        const PointI o = doc.GetStageOffset();
        CShapeSprite* ball = AddClipTo(doc, main, "ball1");
        CFunMovie& ballMovie = *ball->GetMovie();
        AddSquareTo(doc, ballMovie, 0, -20, -20, 40, MakeRgb(255, 0, 0));
        ballMovie.m_Description = "Ball";
        doc.AddMovieClip(ballMovie.shared_from_this());
        CShapeSprite* cart = AddClipTo(doc, main, "cart1");
        CFunMovie& cartMovie = *cart->GetMovie();
        cartMovie.m_Description = "Cart";
        doc.AddMovieClip(cartMovie.shared_from_this());
        const auto instance = [&](CFunMovie& parent, const std::string& name) {
            auto shape = std::make_unique<CShapeSprite>(name);
            shape->AttachNestedMovie(&doc, &ballMovie);
            shape->AssignNextLevel(parent);
            CShapeSprite* raw = shape.get();
            parent.AddShapeParent(std::move(shape));
            return raw;
        };
        PlaceClip(doc, main, 0, ball, static_cast<float>(o.x + 60), static_cast<float>(o.y + 300));
        PlaceClip(doc, main, 0, instance(main, "ball2"), static_cast<float>(o.x + 120), static_cast<float>(o.y + 300));
        PlaceClip(doc, cartMovie, 0, instance(cartMovie, "ball3"), 0, 0);
        PlaceClip(doc, main, 0, cart, static_cast<float>(o.x + 200), static_cast<float>(o.y + 300));
    }

    // The Symbol Library (F11) as a new user tries it on the movie clips: Describe, Link Name,
    // Usage, then New, each seen in the saved document or on the window.
    void UseSymbolLibrary(DesktopSession& session, const std::string& path) {
        // The window before the library opens: the clip's bar is found against it later.
        const Grab plain = session.Settle();
        ASSERT_TRUE(session.Keys({"F11"}));
        const std::string library = session.FindWindow("Symbol Library");
        ASSERT_FALSE(library.empty()) << "no Symbol Library";
        // "Ball" first (the rows go by description), selected, its red square in the preview.
        const Grab shown = session.GrabUntil(library, [](const Grab& g) { return !FindPixels(g, IsRed).Empty(); });
        KeepGrab(shown, "symbol-library");
        ASSERT_FALSE(FindPixels(shown, IsRed).Empty()) << "the preview does not show the selected clip";
        EXPECT_EQ(InkRows(shown, kListLeft, kListTop, kUsedLeft, kListBottom), 2) << "not one row per movie clip";

        // Describe: the row's name typed over.
        const auto answer = [&](int button, const std::string& title, const std::vector<std::string>& keys) {
            if (!session.Click(library, kButtonsX, button)) return false;
            const std::string dialog = session.FindWindow(title);
            if (dialog.empty() || !session.XDo({"windowfocus", "--sync", dialog})) return false;
            // New's own grab shows the name it offers.
            KeepGrab(session.GrabWindow(dialog), button == kNewY ? "symbol-new-offered" : title);
            for (const std::string& key : keys)
                if (!session.XDo({"key", "--clearmodifiers", key})) return false;
            return session.WaitForWindowGone(title);
        };
        const auto typed = [](const std::string& text) {
            std::vector<std::string> keys{"ctrl+a"};
            for (char c : text) keys.push_back(c == ' ' ? "space" : std::string(1, c));
            keys.push_back("Return");
            return keys;
        };
        ASSERT_TRUE(answer(kDescribeY, "Description of Symbol", typed("Red Ball"))) << "Describe";
        // Link Name: the third column of the row shows it.
        ASSERT_TRUE(answer(kLinkNameY, "Symbol Link Name", typed("redball"))) << "Link Name";
        const auto linked = [](const Grab& g) { return InkRows(g, kLinkLeft, kListTop, kListRight, kListBottom) == 1; };
        const Grab named = session.GrabUntil(library, linked);
        KeepGrab(named, "symbol-library-named");
        EXPECT_TRUE(linked(named)) << "the link name is not shown in its row";
        // Usage: one line for each of the three places "Ball" is used.
        ASSERT_TRUE(session.Click(library, kButtonsX, kUsageY));
        const std::string usage = session.FindWindow("Useage");
        ASSERT_FALSE(usage.empty()) << "no Useage window";
        const auto listed = [](const Grab& g) { return InkRows(g, 12, 12, g.width - 12, g.height - 50) == 3; };
        const Grab places = session.GrabUntil(usage, listed);
        KeepGrab(places, "symbol-usage");
        EXPECT_TRUE(listed(places)) << "the Useage window does not list the three places";
        ASSERT_TRUE(Dismiss(session, usage, "Useage"));

        ASSERT_TRUE(session.Keys({"ctrl+s"}));
        std::unique_ptr<CFunDoc> saved;
        EXPECT_TRUE(SavedLibraryHas(path, 30s, saved, [](const CFunMovie& m) {
            return m.m_Description == "Red Ball" && m.m_LinkageName == "redball";
        })) << "the saved movie clip lacks its new description or link name";

        // New: the name offered counts every symbol of the document; taken as offered, the new
        // clip is opened for editing and the library closes.
        const std::string offered = "Symbol " + std::to_string(saved->GetMovieClipCount() + 1);
        ASSERT_TRUE(answer(kNewY, "Description of Symbol", {"Return"})) << "New";
        ASSERT_TRUE(session.WaitForWindowGone("Symbol Library"));
        // The clip's bar names it; its "Main movie" button goes back, where the document saves.
        const Grab editing = session.Settle();
        KeepGrab(editing, "symbol-editing");
        // The clip's bar: the first line below the menu bar that it changed. Its "Main movie"
        // button stands right of the clip's name.
        int barTop = -1;
        for (int y = 22; y < std::min(plain.height, editing.height) && barTop < 0; ++y)
            for (int x = 0; x < std::min(plain.width, editing.width) && barTop < 0; ++x)
                if (plain.At(x, y) != editing.At(x, y)) barTop = y;
        ASSERT_GE(barTop, 0) << "no bar of the clip";
        bool created = false;
        for (int attempt = 0; attempt < 5 && !created; ++attempt) {
            ASSERT_TRUE(session.Click(kMainMovieX, barTop + 12));
            ASSERT_TRUE(session.Keys({"ctrl+s"}));
            created = SavedLibraryHas(path, 10s, saved, [&](const CFunMovie& m) { return m.m_Description == offered; });
        }
        EXPECT_TRUE(created) << "no \"" << offered << "\" in the saved document";
        // Opened again, the library lists it beside the other two.
        ASSERT_TRUE(session.Keys({"F11"}));
        const std::string again = session.FindWindow("Symbol Library");
        ASSERT_FALSE(again.empty()) << "the Symbol Library did not open again";
        const auto three = [](const Grab& g) {
            return InkRows(g, kListLeft, kListTop, kUsedLeft, kListBottom) == 3 &&
                   InkRows(g, kUsedLeft, kListTop, kLinkLeft, kListBottom) == 3;
        };
        const Grab rows = session.GrabUntil(again, three);
        KeepGrab(rows, "symbol-library-new");
        EXPECT_TRUE(three(rows)) << "the new movie clip is not listed with its count";
        ASSERT_TRUE(session.Click(again, kButtonsX, kCloseY));
        ASSERT_TRUE(session.WaitForWindowGone("Symbol Library"));
    }

    // The slide show's images, PNGs of 24 bits in the folder the editor starts in.
    void WriteSlideImages() {
        std::string out;
        for (const char* colour : {"red", "green", "blue"})
            ASSERT_EQ(RunCaptured({"convert", "-size", "60x40", std::string("xc:") + colour,
                                   "PNG24:" + Path(std::string(colour) + ".png")},
                                  out),
                      0);
    }

    // The saved slide show's images in play order and its slides' durations, read until `wanted`
    // accepts the images (the editor goes on saving meanwhile) or half a minute has passed.
    std::vector<std::string> SavedSlides(const std::string& path, const std::vector<std::string>& wanted,
                                         std::vector<int>& durations) {
        std::vector<std::string> images;
        WaitUntil(
            [&] {
                auto saved = NewDoc();
                if (!saved->OnOpenDocument(path)) return false;
                images.clear();
                durations.clear();
                CFunMovie& main = *saved->GetMainMovie();
                for (int i = 0; i < main.GetShapeParentCount(); ++i)
                    if (const auto* show = dynamic_cast<const CShapeSlideShow*>(main.GetShapeParent(i)))
                        for (int k = 0; k < show->GetSlideCount(); ++k) {
                            images.push_back(show->GetSlide(k)->m_strImageFile);
                            durations.push_back(show->GetSlide(k)->m_nSlideDuration);
                        }
                return images == wanted;
            },
            30s);
        return images;
    }

    // The slide show as a new user makes one at the Basic level, where no menu inserts the
    // component: Views/Wizards..., "New slide show" on the wizards bar, the folder the program
    // started in, red moved up in Step 2, the show built in Step 5; then the component's Content
    // row, where green moves up and the slide editor gives it 7 seconds.
    void MakeSlideShow(DesktopSession& session, const std::string& path) {
        // The Wizards level: its bar's wizard list, whose entries run the wizard once picked.
        ASSERT_TRUE(session.Keys({"alt+v", "Return"}));
        const auto wizardsBar = [](const Grab& g) {
            return g.height > 70 && g.At(kWizardListX, 50) != g.At(kWizardListX, 70);
        };
        ASSERT_TRUE(wizardsBar(session.GrabUntil(wizardsBar))) << "no wizards bar";
        const int shown = session.ShownWindows();
        ASSERT_TRUE(session.Click(kWizardListX, kWizardListY));
        session.WaitForMoreWindows(shown);  // the list drops
        // The slide show is the list's last entry. End is pressed twice: a key sent while the drop-down
        // is still taking the keyboard reaches the window (where End does nothing), and a counted
        // walk down the list would then stop one entry short, on another wizard.
        for (const char* key : {"End", "End", "Return"}) ASSERT_TRUE(session.XDo({"key", key}));
        const std::string wizard = session.FindWindow("Create Slide Show Wizard");
        ASSERT_FALSE(wizard.empty()) << "no slide show wizard";
        const auto dark = [](std::uint32_t c) {
            return (c >> 16) < 0x60 && ((c >> 8) & 0xFF) < 0x60 && (c & 0xFF) < 0x60;
        };
        // Next (Alt+N) until the page's title changes (a key sent while the wizard turns a page
        // may be lost: it is pressed again).
        const auto next = [&] {
            const Grab before = session.GrabWindow(wizard);
            const auto turned = [&](const Grab& g) {
                const int first = FirstChangedBand(before, g).first;
                return first >= 0 && first < 35;
            };
            for (int attempt = 0; attempt < 5; ++attempt) {
                if (!session.XDo({"windowfocus", "--sync", wizard}) || !session.XDo({"key", "alt+n"})) return false;
                if (turned(session.GrabUntil(wizard, turned))) return true;
            }
            return false;
        };
        // Step 1 shows the folder the program started in; Step 2 lists its three images by name.
        ASSERT_TRUE(next()) << "Step 1";
        const auto three = [](const Grab& g) { return InkRows(g, 22, 47, 390, 330) == 3; };
        const Grab listed = session.GrabUntil(wizard, three);
        KeepGrab(listed, "slide-wizard-images");
        ASSERT_TRUE(three(listed)) << "Step 2 does not list the three images";
        ASSERT_TRUE(session.Click(wizard, 50, kThirdImageY));
        ASSERT_TRUE(session.Click(wizard, kUpX, kUpY));
        KeepGrab(session.GrabWindow(wizard), "slide-wizard-moved");
        for (int step = 2; step <= 4; ++step) ASSERT_TRUE(next()) << "Step " << step;
        // Step 5 builds the show once shown: in a movie of two key frames the component's
        // placement is asked first (Continue takes the current frame to the last).
        ASSERT_TRUE(session.AnswerQuestion("Add to Movie", "Return")) << "no placement question";
        const auto built = [&](const Grab& g) { return !FindPixels(g, dark, 30, 80, 470, 92).Empty(); };
        const Grab finished = session.GrabUntil(wizard, built, 2min);
        KeepGrab(finished, "slide-wizard-built");
        ASSERT_TRUE(built(finished)) << "Step 5 built nothing";
        ASSERT_TRUE(session.XDo({"key", "alt+f"}));
        ASSERT_TRUE(session.WaitForWindowGone("Create Slide Show Wizard"));
        ASSERT_TRUE(session.Keys({"ctrl+s"}));
        std::vector<int> durations;
        EXPECT_EQ(SavedSlides(path, {"blue.png", "red.png", "green.png"}, durations),
                  (std::vector<std::string>{"blue.png", "red.png", "green.png"}));

        // The new component is selected: its panel's Content row, then the row's button.
        ASSERT_TRUE(session.Keys({"ctrl+F3"}));
        const std::string panel = session.FindWindow("Slide Show .*");
        ASSERT_FALSE(panel.empty()) << "no panel of the slide show";
        const auto rows = [](const Grab& g) { return InkRows(g, 10, 60, 130, 300) > 5; };
        KeepGrab(session.GrabUntil(panel, rows), "slide-show-panel");
        ASSERT_TRUE(session.Click(panel, 60, kContentRowY));
        std::pair<int, int> button{-1, -1};
        session.GrabUntil(panel, [&](const Grab& g) {
            button = FindEllipsisButton(g, kContentRowY - 10, kContentRowY + 10);
            return button.first >= 0;
        });
        ASSERT_GE(button.first, 0) << "no \"...\" button in the Content row";
        ASSERT_TRUE(session.Click(panel, button.first, kContentRowY));
        const std::string content = session.FindWindow("Slide Show Content");
        ASSERT_FALSE(content.empty()) << "no Slide Show Content";
        const auto slides = [](const Grab& g) { return InkRows(g, 14, 40, 430, 230) == 3; };
        KeepGrab(session.GrabUntil(content, slides), "slide-show-content");
        // green (the third row) up, then edited: its duration typed over in the slide editor.
        ASSERT_TRUE(session.Click(content, 40, kThirdSlideY));
        ASSERT_TRUE(session.Click(content, kSlideUpX, kSlideButtonsY));
        KeepGrab(session.GrabWindow(content), "slide-show-content-moved");
        ASSERT_TRUE(session.Click(content, kSlideEditX, kSlideButtonsY));
        const std::string editor = session.FindWindow("Slide");
        ASSERT_FALSE(editor.empty()) << "no slide editor";
        const auto opened = [](const Grab& g) { return g.height > 600 && g.At(300, 106) == 0xFFFFFFu; };
        KeepGrab(session.GrabUntil(editor, opened), "slide-editor");
        ASSERT_TRUE(session.Click(editor, kDurationX, kDurationY));
        for (const char* key : {"ctrl+a", "7"}) ASSERT_TRUE(session.XDo({"key", key}));
        KeepGrab(session.GrabWindow(editor), "slide-editor-typed");
        ASSERT_TRUE(session.Click(editor, kSlideOkX, kSlideOkY));
        ASSERT_TRUE(session.WaitForWindowGone("Slide"));
        ASSERT_TRUE(session.XDo({"windowfocus", "--sync", content}));
        ASSERT_TRUE(session.XDo({"key", "Escape"}));
        ASSERT_TRUE(session.WaitForWindowGone("Slide Show Content"));
        ASSERT_TRUE(session.Keys({"ctrl+s"}));
        EXPECT_EQ(SavedSlides(path, {"blue.png", "green.png", "red.png"}, durations),
                  (std::vector<std::string>{"blue.png", "green.png", "red.png"}));
        EXPECT_EQ(durations, (std::vector<int>{3, 7, 3}));
    }

    // Whether the saved document's library holds a movie that `wanted` accepts, read until it does
    // (the editor goes on saving meanwhile) or `patience` has passed; `out` the document read last.
    bool SavedLibraryHas(const std::string& path, Patience patience, std::unique_ptr<CFunDoc>& out,
                         const std::function<bool(const CFunMovie&)>& wanted) {
        return WaitUntil(
            [&] {
                out = NewDoc();
                if (!out->OnOpenDocument(path)) return false;
                for (const CFunMovie* movie : out->GetLibraryMovies())
                    if (wanted(*movie)) return true;
                return false;
            },
            patience);
    }

    // The key frames of the saved document once `wanted` accepts their count; the last count
    // read (-1 when the file did not open) when it never does.
    int SavedKeyFrames(const std::string& path, const std::function<bool(int)>& wanted, std::unique_ptr<CFunDoc>& out) {
        int frames = -1;
        // The editor goes on saving meanwhile.
        WaitUntil(
            [&] {
                out = NewDoc();
                frames = out->OnOpenDocument(path) ? out->GetKeyFrameCount() : -1;
                return wanted(frames);
            },
            30s);
        return frames;
    }
};

TEST_F(LibrarySessionTest, SymbolsTemplatesButtonsAndSlidesAsANewUserTriesThem) {
    const std::string path = Path("library.fun");
    // The shapes of each key frame before anything is added.
    std::vector<int> shapes;
    {
        auto doc = NewDoc();
        doc->AppendNewKeyFrame();
        ASSERT_NO_FATAL_FAILURE(AddLibraryClips(*doc));
        for (int k = 0; k < doc->GetKeyFrameCount(); ++k) shapes.push_back(doc->GetKeyFrame(k)->GetShapeCount());
        ASSERT_TRUE(doc->OnSave(path));
    }
    DesktopSession session(fs::path(Path("home")));
    ASSERT_TRUE(session.Ok()) << session.Error();
    ASSERT_NO_FATAL_FAILURE(WriteSlideImages());
    // Started in the test's folder, which the slide show wizard offers as its images' folder.
    ASSERT_TRUE(session.StartEditor({path}, "library", m_dir)) << session.Error();
    ASSERT_TRUE(session.DeclineFirstStartQuestions());
    ASSERT_NO_FATAL_FAILURE(UseSymbolLibrary(session, path));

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
        const auto ink = [](std::uint32_t c) {
            return (c >> 16) < 0x50 && ((c >> 8) & 0xFF) < 0x50 && (c & 0xFF) < 0x50;
        };
        return g.width > 100 && g.height > 300 && g.At(100, 300) == 0xFFFFFFu &&
               !FindPixels(g, ink, 12, 136, 190, 150).Empty();
    };
    ASSERT_TRUE(shown(listed, 2min, "templates-listed")) << "no templates listed";
    // Keys sent before the box has taken the focus go elsewhere: typed again until the box shows
    // "Hello", whose ink ends well before where "Enter Text Here" ends.
    const auto typed = [](const Grab& g) {
        const auto ink = [](std::uint32_t c) {
            return (c >> 16) < 0x50 && ((c >> 8) & 0xFF) < 0x50 && (c & 0xFF) < 0x50;
        };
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
        return !FindPixels(
                    g, [](std::uint32_t c) { return (c & 0xFF) > 0xB0 && (c >> 16) < 0x60; }, 12, 136, 190, 150)
                    .Empty();
    };
    ASSERT_TRUE(shown(lit, kPatience, "templates-chosen")) << "the first template is not chosen";
    // The template's second colour shows on its swatch once the template is read.
    const auto orange = [](const Grab& g) { return g.width > 80 && g.height > 395 && IsTemplateOrange(g.At(78, 392)); };
    ASSERT_TRUE(shown(orange, 1min, "templates-typed")) << "the template's colours never showed";
    // The preview beside the list plays the template: its orange letters come in one by one, so
    // two grabs of the pane differ. The web view starts its player in its own time (slowly on a
    // busy machine): the pane is grabbed until it changes, within a generous deadline.
    const auto pane = [](const Grab& g) {
        Grab p;
        if (g.width < kPaneRight || g.height < kPaneBottom) return p;
        p.width = kPaneRight - kPaneLeft;
        p.height = kPaneBottom - kPaneTop;
        for (int y = kPaneTop; y < kPaneBottom; ++y)
            for (int x = kPaneLeft; x < kPaneRight; ++x) {
                const std::uint32_t c = g.At(x, y);
                p.rgb.insert(p.rgb.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                           static_cast<std::uint8_t>(c)});
            }
        return p;
    };
    const auto letters = [](const Grab& p) { return Any(p, IsTemplateOrange); };
    Grab before, moving;
    WaitUntil(
        [&] {
            const Grab now = pane(session.GrabOnScreen(templates));
            if (!letters(now)) return false;
            if (!before.Empty() && now.rgb != before.rgb) {
                moving = now;
                return true;
            }
            before = now;
            return false;
        },
        2min);
    KeepGrab(before, "template-preview-1");
    KeepGrab(moving, "template-preview-2");
    ASSERT_FALSE(before.Empty()) << "the preview never showed the template";
    ASSERT_FALSE(moving.Empty()) << "the preview shows the template standing still";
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
    const auto spectrumBlue = [](const Grab& g) {
        return g.width > 400 && g.height > 200 && IsPickedBlue(g.At(398, 175));
    };
    ASSERT_TRUE(spectrumBlue(session.GrabUntil(colour, spectrumBlue, 1min))) << "no spectrum";
    ASSERT_TRUE(session.Click(colour, 398, 175));
    const auto sampleBlue = [](const Grab& g) { return g.width > 510 && IsPickedBlue(g.At(505, 25)); };
    const Grab picked = session.GrabUntil(colour, sampleBlue);
    KeepGrab(picked, "template-colour");
    ASSERT_TRUE(sampleBlue(picked)) << "the pick did not take";
    ASSERT_TRUE(Dismiss(session, colour, "Palette Color"));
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
        // The navigation bar's "last key frame" button, on the bar at the window's foot.
        ASSERT_TRUE(session.Click(313, session.GrabWindow().height - 38));
        last = session.GrabUntil(whole, 30s);
    }
    KeepGrab(last, "template-last-frame");
    EXPECT_TRUE(whole(last)) << "no whole recoloured text in the last key frame";
    // One Undo takes the whole insert back: the saved movie has its two key frames again.
    ASSERT_TRUE(session.Keys({"ctrl+z"}));
    EXPECT_FALSE(Any(session.GrabUntil([](const Grab& g) { return !Any(g, IsPickedBlue); }, 1min), IsPickedBlue));
    ASSERT_TRUE(session.Keys({"ctrl+s"}));
    std::unique_ptr<CFunDoc> saved;
    EXPECT_EQ(SavedKeyFrames(
                  path, [](int n) { return n == 2; }, saved),
              2);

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
    WaitUntil(
        [&] {
            frames = SavedKeyFrames(
                path, [](int n) { return n == 2; }, saved);
            if (frames != 2) return true;
            placed = 0;
            for (int k = 0; k < 2; ++k)
                placed += saved->GetKeyFrame(k)->GetShapeCount() == shapes[static_cast<std::size_t>(k)] + 1 ? 1 : 0;
            return placed == 2;
        },
        30s);
    ASSERT_EQ(frames, 2);
    EXPECT_EQ(placed, 2) << "the button is not in both key frames";

    ASSERT_NO_FATAL_FAILURE(MakeSlideShow(session, path));
}

}  // namespace
}  // namespace glim::test
