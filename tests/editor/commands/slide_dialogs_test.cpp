// "Slide Show Content" and "Slide" without their windows: slides added, edited, deleted and moved
// in place with the selection and buttons that follow; one slide's transition, files and caption
// boxes held until OK, and the caption-box template a new box copies.

#include "editor/components/slide_dialogs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "base/app/effect_tables.h"
#include "base/host/scripted_host.h"
#include "kinds/component/slide_show.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// Answers the slide dialog and the caption-box dialog through functions; Cancel when unset.
struct ScriptedSlideEditor : ComponentEditor {
    // Receives the values the slide dialog would open with. Returning values stands for OK,
    // returning nullopt for Cancel.
    std::function<std::optional<SlideDialogValues>(const SlideDialogValues&)> slide;
    std::function<std::optional<OverlayDialogValues>(const OverlayDialogValues&)> overlay;
    // Holds what each call of EditSlide was opened with, so a test can check the starting values
    // as well as the outcome.
    std::vector<SlideDialogValues> shownSlides;
    std::optional<ContentDialogValues> EditContent(const ContentDialogValues&, const ContentLinkNames&) override {
        return std::nullopt;
    }
    std::optional<OverlayDialogValues> EditOverlay(const OverlayDialogValues& v) override {
        return overlay ? overlay(v) : std::nullopt;
    }
    std::optional<SlideDialogValues> EditSlide(const SlideDialogValues& v) override {
        // Recorded before the answer is worked out, so a cancelled dialog counts as shown too.
        shownSlides.push_back(v);
        return slide ? slide(v) : std::nullopt;
    }
    std::optional<PlayerItemValues> EditPlayerItem(const PlayerItemValues&) override { return std::nullopt; }
};

std::unique_ptr<CSlidePage> SlideShowing(const std::string& image) {
    auto slide = std::make_unique<CSlidePage>();
    slide->m_strImageFile = image;
    return slide;
}

// One model goes through the whole life of a show, and every step starts from the rows, selection
// and counter the step before left behind. Inserting or reordering steps changes the numbers
// expected further down.
TEST(SlideShowContent, SlidesAreChangedInPlaceAndTheSelectionFollows) {
    CShapeSlideShow show("show");
    ScriptedSlideEditor editor;
    int modified = 0;
    // The callback is the model's way of saying the document changed. The counter shows both that
    // a change is reported and that a refused or cancelled operation reports nothing.
    SlideShowContentModel model(show, editor, [&] { ++modified; });
    EXPECT_EQ(model.Selected(), -1);
    EXPECT_FALSE(model.CanEdit() || model.CanDelete() || model.CanMoveUp() || model.CanMoveDown());

    // Cancel, and OK without an image, add nothing and say nothing.
    EXPECT_FALSE(model.Add());
    // OK with the values untouched: a new slide's image name is still empty, and that alone makes
    // Add refuse.
    editor.slide = [](const SlideDialogValues& v) { return std::optional<SlideDialogValues>(v); };
    EXPECT_FALSE(model.Add());
    EXPECT_EQ(show.GetSlideCount(), 0);
    EXPECT_EQ(modified, 0);
    // Both refused calls did open the dialog, so the refusal comes after the user's answer and not
    // before it.
    ASSERT_EQ(editor.shownSlides.size(), 2u);
    EXPECT_EQ(editor.shownSlides[0].transition, kDefaultTransitionCode);
    EXPECT_EQ(editor.shownSlides[0].slideDuration, "4");

    // Two slides of the same image are two rows; the operations go by index.
    for (const char* image : {"a.jpg", "b.jpg", "a.jpg"}) {
        // The image pointer is captured by value, because the function outlives this statement and
        // is replaced on each pass.
        editor.slide = [image](const SlideDialogValues& v) {
            std::optional<SlideDialogValues> out(v);
            out->imageFile = image;
            return out;
        };
        ASSERT_TRUE(model.Add());
    }
    EXPECT_EQ(model.Rows(), (std::vector<std::string>{"a.jpg", "b.jpg", "a.jpg"}));
    // Each added slide goes to the end and becomes the selected row, so after three additions the
    // selection is index 2.
    EXPECT_EQ(model.Selected(), 2);
    EXPECT_EQ(modified, 3);

    struct Case {
        int row;
        bool edit, up, down;
    };
    // With three rows, the first cannot go up and the last cannot go down. Row -1 (nothing
    // selected) and row 7 (past the end) must turn every operation off.
    for (const Case& c : {Case{0, true, false, true}, Case{1, true, true, true}, Case{2, true, true, false},
                          Case{-1, false, false, false}, Case{7, false, false, false}}) {
        SCOPED_TRACE(c.row);
        model.Select(c.row);
        EXPECT_EQ(model.CanEdit(), c.edit);
        EXPECT_EQ(model.CanDelete(), c.edit);
        EXPECT_EQ(model.CanMoveUp(), c.up);
        EXPECT_EQ(model.CanMoveDown(), c.down);
        // The operation itself must agree with its button: where CanMoveUp is false, MoveUp
        // returns false and changes nothing.
        EXPECT_EQ(model.MoveUp(), c.up);
        if (c.up) {
            // Works because the selection follows the slide. From row 1 MoveUp selects row 0, and
            // MoveDown then acts on row 0 and returns the slide to row 1. Without this step the
            // next cases would start from another order.
            EXPECT_TRUE(model.MoveDown());  // back where it was
        }
    }
    EXPECT_EQ(model.Rows(), (std::vector<std::string>{"a.jpg", "b.jpg", "a.jpg"}));
    // The address is kept to show that a move reorders the same slide object. A copy put in its
    // place would have equal values but fail the comparison below.
    CSlidePage* middle = show.GetSlide(1);
    model.Select(1);
    ASSERT_TRUE(model.MoveDown());
    EXPECT_EQ(model.Selected(), 2);
    EXPECT_EQ(show.GetSlide(2), middle);

    // Cancel in the slide dialog leaves the slide and the document as they were.
    const int before = modified;
    // Assigning nullptr empties the function, which the scripted editor answers as Cancel.
    editor.slide = nullptr;
    // EditAt selects its row before the dialog is answered, so the selection is 0 afterwards
    // although the edit was cancelled.
    EXPECT_FALSE(model.EditAt(0));
    EXPECT_EQ(model.Selected(), 0);
    EXPECT_EQ(modified, before);
    // Index 3 is the first one past the three rows. The call is refused and leaves the selection
    // at 0 rather than clearing it.
    EXPECT_FALSE(model.EditAt(3)) << "a double click below the rows";
    EXPECT_EQ(model.Selected(), 0);
    editor.slide = [](const SlideDialogValues& v) {
        std::optional<SlideDialogValues> out(v);
        out->slideDuration = "9";
        return out;
    };
    // Edit takes its row from the selection, which is still 0 from the EditAt call above.
    EXPECT_TRUE(model.Edit());
    // The dialog carries the duration as text and the slide as a number, so "9" has to arrive as
    // 9.
    EXPECT_EQ(show.GetSlide(0)->m_nSlideDuration, 9);
    EXPECT_EQ(modified, before + 1);

    // Deleting the first row leaves none selected.
    ASSERT_TRUE(model.Delete());
    EXPECT_EQ(model.Selected(), -1);
    EXPECT_FALSE(model.CanEdit() || model.CanDelete() || model.CanMoveDown());
    // With no row selected, Delete must refuse rather than take some default row. The count below
    // stays at 2, one less than the three slides added.
    EXPECT_FALSE(model.Delete());
    EXPECT_EQ(show.GetSlideCount(), 2);
}

// A new caption box copies the layout of the slide's first box, else of the first box of the
// nearest other slide counted from the last; the text and link are never copied.
TEST(SlideShowContent, NewCaptionBoxesCopyTheNearestTemplate) {
    CShapeSlideShow show("show");
    // Each box gets its own x, so the x found in a template tells which box it came from. Height
    // and border show that the rest of the layout comes along, while text and link are filled in
    // only to prove they do not.
    auto boxAt = [](int x, const char* text) {
        auto item = std::make_unique<CTextOverlayItem>();
        item->m_nX = x;
        item->m_nHeight = 44;
        item->m_clrBorder = 0x0000FF;
        item->m_strText = text;
        item->m_strLink = "http://example.com";
        return item;
    };
    // All slides start without boxes; only slides 0 and 2 are given some, which leaves 1 and 3 to
    // look elsewhere.
    for (int i = 0; i < 4; ++i) show.AddSlide(SlideShowing("s.jpg"));
    show.GetSlide(0)->AddOverlay(boxAt(100, "first"));
    show.GetSlide(2)->AddOverlay(boxAt(300, "third"));
    show.GetSlide(2)->AddOverlay(boxAt(333, "third, second box"));

    // Slide 0 has its own box at 100. Slide 1 has none, so the search runs from the last slide: 3
    // is empty and 2 supplies 300, although slide 0 is just as near. Slide 2 uses its first box,
    // 300 and not 333.
    const std::map<const CSlidePage*, int> expected = {
        {show.GetSlide(0), 100}, {show.GetSlide(1), 300}, {show.GetSlide(2), 300}, {show.GetSlide(3), 300}};
    for (const auto& [slide, x] : expected) {
        const SlideDialogValues v = SlideValuesOf(*slide, &show);
        ASSERT_TRUE(v.overlayTemplate.has_value());
        EXPECT_EQ(v.overlayTemplate->x, x);
    }
    CSlidePage fresh;
    // Without a show there are no other slides to search, so an empty slide yields no template.
    EXPECT_FALSE(SlideValuesOf(fresh, nullptr).overlayTemplate.has_value());
    show.GetSlide(2)->RemoveAllOverlays();
    // With slide 2 emptied, the search from the end passes 3, 2 and 1 and reaches slide 0.
    EXPECT_EQ(SlideValuesOf(fresh, &show).overlayTemplate->x, 100) << "a slide not yet in the show";

    const OverlayDialogValues made = NewOverlayValues(SlideValuesOf(fresh, &show).overlayTemplate);
    EXPECT_EQ(made.x, 100);
    EXPECT_EQ(made.height, 44);
    EXPECT_EQ(made.border, 0x0000FFu);
    EXPECT_EQ(made.text, "");
    EXPECT_EQ(made.link, "");
    // With no template, a new box falls back to fixed defaults.
    const OverlayDialogValues plain = NewOverlayValues(std::nullopt);
    EXPECT_EQ(plain.x, 20);
    EXPECT_EQ(plain.height, 30);
}

// Test-loads files by name: the names listed in `readable` load.
struct ListedSlideFiles : SlideFiles {
    std::vector<std::string> readable;
    std::vector<std::string> folders;
    // Cuts the "/docs/" prefix, which stands for the document's folder, and returns other paths
    // unchanged. Since it does so for files that do not load as well, naming and test-loading stay
    // separate steps.
    std::string StoredName(const std::string& path) override {
        const std::string prefix = "/docs/";
        return path.rfind(prefix, 0) == 0 ? path.substr(prefix.size()) : path;
    }
    // Keeps every folder in call order, so a test can see when the model reports one.
    void SetMediaFolder(const std::string& folder) override { folders.push_back(folder); }
    bool Readable(const std::string& name) const {
        return std::find(readable.begin(), readable.end(), name) != readable.end();
    }
    bool LoadsAsPicture(const std::string& name) override { return Readable(name); }
    // The second argument is ignored: whether a sound loads depends on its name alone here.
    bool LoadsAsSound(const std::string& name, bool) override { return Readable(name); }
};

TEST(SlideEditor, TransitionsComeFromTheTableAndUnknownIdsStay) {
    EffectTables tables;
    tables.LoadTransitionTable(std::filesystem::path(GLIM_TEST_SOURCE_DIR) / "data/Bin", [](const std::string&) {});
    // Must hold before going on, since the rows at 0 and 1 are read below.
    ASSERT_GT(tables.GetTransitionCount(), 2);
    ScriptedSlideEditor editor;
    SlideEditorModel model(SlideValuesOf(CSlidePage()), &tables, nullptr, editor);
    ASSERT_EQ(model.TransitionNames().size(), static_cast<size_t>(tables.GetTransitionCount()));
    EXPECT_EQ(model.TransitionNames()[0], "Cross fade");
    // A new slide's default transition is found in the table's first row.
    EXPECT_EQ(model.TransitionSelection(), 0);
    model.SelectTransition(1);
    EXPECT_EQ(model.Values().transition, tables.GetTransition(1)->id);

    model.Values().transition = "0xdeadbeef";
    // An id the table does not know has no row, so the selection is -1.
    EXPECT_EQ(model.TransitionSelection(), -1);
    // The indexes just outside both ends, -1 and the count itself, must not replace the unknown
    // id.
    for (int outside : {-1, tables.GetTransitionCount()}) model.SelectTransition(outside);
    EXPECT_EQ(model.Values().transition, "0xdeadbeef");

    SlideEditorModel noTable(SlideValuesOf(CSlidePage()), nullptr, nullptr, editor);
    EXPECT_TRUE(noTable.TransitionNames().empty());
    EXPECT_EQ(noTable.TransitionSelection(), -1);
}

// The image and sound kept after a choice: relative to the document, emptied when the file cannot
// be read, and a WAV sound never loaded from beside the movie.
TEST(SlideEditor, ChosenFilesAreTestLoadedAndAWavIsNeverLoadedExternally) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    ListedSlideFiles files;
    // Both spellings of the WAV file are loadable, so a refusal below can only come from the WAV
    // rule. The OGG file is listed too, yet it is refused further down for its kind.
    files.readable = {"pics/a.jpg", "s.wav", "S.WAV", "m.mp3", "x.ogg"};
    ScriptedSlideEditor editor;
    SlideEditorModel model(SlideValuesOf(CSlidePage()), nullptr, &files, editor);

    EXPECT_TRUE(model.ChooseImage("/docs/pics/a.jpg"));
    EXPECT_EQ(model.Values().imageFile, "pics/a.jpg");
    EXPECT_FALSE(model.ChooseImage("/docs/broken.jpg"));
    EXPECT_EQ(model.Values().imageFile, "");
    // The folder is remembered for the image that failed as well, so the second entry is there
    // although nothing was kept.
    EXPECT_EQ(files.folders, (std::vector<std::string>{"/docs/pics", "/docs"}));

    struct Case {
        const char* path;
        int loaded;
        const char* kept;
        bool warned;
    };
    // A WAV file in either letter case is kept with soundLoaded 0 and refused with a message when
    // it is 1. The MP3 passes with 1. The OGG file and the unreadable MP3 are dropped without a
    // message.
    for (const Case& c :
         {Case{"/docs/s.wav", 0, "s.wav", false}, Case{"/docs/S.WAV", 0, "S.WAV", false},
          Case{"/docs/s.wav", 1, "", true}, Case{"/docs/S.WAV", 1, "", true}, Case{"/docs/m.mp3", 1, "m.mp3", false},
          Case{"/docs/x.ogg", 0, "", false}, Case{"/docs/gone.mp3", 0, "", false}}) {
        SCOPED_TRACE(c.path + std::string(" ") + std::to_string(c.loaded));
        // A sound is in place before each choice, so an empty name afterwards means the refused
        // choice cleared it and did not merely leave it alone.
        model.Values().soundFile = "old.mp3";
        model.Values().soundLoaded = c.loaded;
        const size_t messages = host.Messages().size();
        // The expected result is read from the first character of the kept name: an empty string
        // begins with its terminator, so it means false.
        EXPECT_EQ(model.ChooseSound(c.path), *c.kept != 0);
        EXPECT_EQ(model.Values().soundFile, c.kept);
        ASSERT_EQ(host.Messages().size(), messages + (c.warned ? 1 : 0));
        if (c.warned) {
            EXPECT_EQ(host.Messages().back().text, kWavNotLoaded);
        }
    }

    // Switching to loading from beside the movie refuses a WAV sound already chosen.
    model.Values().soundLoaded = 0;
    ASSERT_TRUE(model.ChooseSound("/docs/m.mp3"));
    // The MP3 stays when the setting changes, so only a WAV sound is dropped by the switch.
    model.SetSoundLoaded(1);
    EXPECT_EQ(model.Values().soundFile, "m.mp3");
    model.SetSoundLoaded(0);
    ASSERT_TRUE(model.ChooseSound("/docs/s.wav"));
    const size_t messages = host.Messages().size();
    model.SetSoundLoaded(1);
    EXPECT_EQ(model.Values().soundFile, "");
    EXPECT_EQ(host.Messages().size(), messages + 1);
    model.Values().soundFile = "m.mp3";
    model.RemoveSound();
    EXPECT_EQ(model.Values().soundFile, "");

    SlideEditorModel noDocument(SlideValuesOf(CSlidePage()), nullptr, nullptr, editor);
    EXPECT_FALSE(noDocument.ChooseImage("/docs/pics/a.jpg"));
    // Without a file source nothing can be test-loaded, so the choice is refused and the name
    // stays empty.
    EXPECT_EQ(noDocument.Values().imageFile, "");
}

TEST(SlideEditor, CaptionBoxesAreAddedEditedAndDeletedInTheDialogsCopy) {
    CSlidePage slide;
    for (const char* text : {"zebra", "apple"}) {
        auto item = std::make_unique<CTextOverlayItem>();
        item->m_strText = text;
        item->m_nY = 77;
        slide.AddOverlay(std::move(item));
    }
    ScriptedSlideEditor editor;
    SlideEditorModel model(SlideValuesOf(slide), nullptr, nullptr, editor);
    EXPECT_EQ(model.OverlayLabels(), (std::vector<std::string>{"zebra", "apple"})) << "stored order";
    // A slide that already has boxes opens with the first one selected.
    EXPECT_EQ(model.OverlaySelection(), 0);

    std::vector<OverlayDialogValues> shown;
    EXPECT_FALSE(model.AddOverlay()) << "Cancel adds nothing";
    editor.overlay = [&](const OverlayDialogValues& v) {
        shown.push_back(v);
        std::optional<OverlayDialogValues> out(v);
        out->text = "new\r\nbox";
        return out;
    };
    ASSERT_TRUE(model.AddOverlay());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].y, 77) << "the slide's first box as template";
    EXPECT_EQ(shown[0].text, "");
    // The label leaves out the line break, so the two lines of text run together.
    EXPECT_EQ(model.OverlayLabels().back(), "newbox");
    EXPECT_EQ(model.OverlaySelection(), 2);

    editor.overlay = [](const OverlayDialogValues& v) {
        std::optional<OverlayDialogValues> out(v);
        out->text = "Apple";
        return out;
    };
    EXPECT_TRUE(model.EditOverlayAt(1));
    EXPECT_EQ(model.OverlayLabels()[1], "Apple");
    // The model works on its own values; the slide still has the old text.
    EXPECT_EQ(slide.GetOverlay(1)->m_strText, "apple") << "nothing reaches the slide before OK";

    model.SelectOverlay(0);
    // The box removed is "zebra", which leaves "Apple" and the new box, in that order.
    ASSERT_TRUE(model.DeleteOverlay());
    EXPECT_EQ(model.OverlaySelection(), -1);
    EXPECT_FALSE(model.DeleteOverlay());
    EXPECT_FALSE(model.EditOverlay());
    // The step that stands for OK: the slide's boxes are replaced by the dialog's two, so the
    // deletion, the edit and the addition arrive together.
    ApplySlideValues(slide, model.Values());
    ASSERT_EQ(slide.GetOverlayCount(), 2);
    EXPECT_EQ(slide.GetOverlay(0)->m_strText, "Apple");
}

}  // namespace
}  // namespace glim::test
