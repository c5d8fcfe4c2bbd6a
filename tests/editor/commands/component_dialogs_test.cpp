// What the component dialogs decide without their windows: the link names a
// content page offers, the play list, the frequency-data check box, and the
// description, choice and preview of a media player skin.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "document/media_resources.h"
#include "editor/components/component_dialogs.h"
#include "kinds/component/media_player.h"
#include "kinds/nsided/nsided.h"
#include "kinds/text/text_field.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_objects.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

namespace fs = std::filesystem;

// An editor for play-list entries: each queued answer is the entry the user
// leaves on OK; an empty queue cancels.
struct PlayListAnswers : ComponentEditor {
    std::deque<PlayerItemValues> answers;
    std::optional<ContentDialogValues> EditContent(const ContentDialogValues&, const ContentLinkNames&) override {
        return std::nullopt;
    }
    std::optional<OverlayDialogValues> EditOverlay(const OverlayDialogValues&) override { return std::nullopt; }
    std::optional<SlideDialogValues> EditSlide(const SlideDialogValues&) override { return std::nullopt; }
    // The starting values are ignored, so an OK leaves exactly the queued entry and not a mix of
    // it with the old one.
    std::optional<PlayerItemValues> EditPlayerItem(const PlayerItemValues&) override {
        if (answers.empty()) return std::nullopt;
        PlayerItemValues v = answers.front();
        answers.pop_front();
        return v;
    }
};

// The label also makes the file name, "a" giving "a.mp3", so an entry made here has a media file.
// The player takes ownership of the item.
void AddEntry(CShapeMediaPlayer& player, const std::string& label) {
    auto item = std::make_unique<CPlayerItem>();
    item->m_strLabel = label;
    item->m_strFile = label + ".mp3";
    player.AddItem(std::move(item));
}

struct PlayListState {
    std::vector<std::string> labels;
    int selection;
    bool edit, del, up, down;
};
// The step text goes into each message because a failure is reported at the line in this helper,
// which does not tell which call of the test was being checked.
void ExpectState(const PlayListModel& m, const PlayListState& s, const char* step) {
    EXPECT_EQ(m.Labels(), s.labels) << step;
    EXPECT_EQ(m.Selection(), s.selection) << step;
    EXPECT_EQ(m.CanEdit(), s.edit) << step;
    EXPECT_EQ(m.CanDelete(), s.del) << step;
    EXPECT_EQ(m.CanMoveUp(), s.up) << step;
    EXPECT_EQ(m.CanMoveDown(), s.down) << step;
}

TEST(PlayList, ButtonsFollowTheSelectionAndEveryChangeMarksTheDocument) {
    CShapeMediaPlayer player;
    AddEntry(player, "a");
    AddEntry(player, "b");
    AddEntry(player, "c");
    PlayListAnswers editor;
    int modified = 0;
    // The callback stands for marking the document as changed. Counting its calls shows both that
    // a real change reports itself once and that a refused action reports nothing.
    PlayListModel m(player, editor, [&] { ++modified; });
    ExpectState(m, {{"a", "b", "c"}, 0, true, true, false, true}, "opening selects the first entry");
    m.MoveUp();
    EXPECT_EQ(modified, 0) << "up on the first entry does nothing";
    m.MoveDown();
    ExpectState(m, {{"b", "a", "c"}, 1, true, true, true, true}, "down");
    m.Select(2);
    ExpectState(m, {{"b", "a", "c"}, 2, true, true, true, false}, "the last entry");
    // From b, a, c with entry 2 selected, the move down is refused because "a" is already last.
    // The move up then swaps "a" with "c", and the selection follows "a" to index 1. Only the
    // second call counts as a change.
    m.MoveDown();
    m.MoveUp();
    ExpectState(m, {{"b", "c", "a"}, 1, true, true, true, true}, "up");
    m.DeleteSelected();
    ExpectState(m, {{"b", "a"}, 0, true, true, false, true}, "delete moves the selection up");
    // Deleting index 0 steps the selection to -1 even though "a" is still in the list. That is why
    // the next delete finds nothing selected and leaves the last entry alone.
    m.DeleteSelected();
    ExpectState(m, {{"a"}, -1, false, false, false, false}, "deleting the first leaves no selection");
    m.DeleteSelected();
    EXPECT_EQ(player.GetItemCount(), 1);
    // Four changes up to here: one move down, one move up and two deletions. The refused moves and
    // the delete without a selection add nothing.
    EXPECT_EQ(modified, 4);

    // The selection has to be set again by hand, since it was lost with the deletion of the first
    // entry.
    m.Select(0);
    m.DeleteSelected();
    ExpectState(m, {{}, -1, false, false, false, false}, "deleting the only entry");
    EXPECT_EQ(modified, 5);
}

TEST(PlayList, ANewEntryIsKeptOnlyWithOkAndAMediaFile) {
    CShapeMediaPlayer player;
    AddEntry(player, "a");
    PlayListAnswers editor;
    int modified = 0;
    PlayListModel m(player, editor, [&] { ++modified; });
    m.Add();  // cancelled
    // OK with a label but an empty file name is dropped just like Cancel, without a change being
    // reported.
    editor.answers.push_back({"no file", "", 0});
    m.Add();
    ExpectState(m, {{"a"}, 0, true, true, false, false}, "nothing added");
    EXPECT_EQ(modified, 0);

    // The last value switches on frequency data. The list then shows "Song with frequency data",
    // although the entry's own label is only "Song".
    editor.answers.push_back({"Song", "song.mp3", 1});
    m.Add();
    ExpectState(m, {{"a", "Song with frequency data"}, 1, true, true, true, false}, "added and selected");
    EXPECT_EQ(modified, 1);

    m.EditSelected();  // cancelled: nothing changes
    EXPECT_EQ(modified, 1);
    // With the frequency value back at 0 the suffix disappears from the list. The entry stays at
    // index 1 and remains selected, so an edit neither moves nor duplicates it.
    editor.answers.push_back({"Tune", "tune.mp3", 0});
    m.EditSelected();
    ExpectState(m, {{"a", "Tune"}, 1, true, true, true, false}, "edited in place");
    EXPECT_EQ(modified, 2);
}

TEST(FrequencyData, TheCheckBoxIsOfferedForAnMp3WithItsFdFile) {
    TempFolder dir;
    // Each temporary stream closes at the end of its statement, so the files are complete on disk
    // before the decision looks for them. Only "song" gets an .fd file beside its .mp3.
    std::ofstream(dir / "song.fd") << "x";
    std::ofstream(dir / "song.mp3") << "x";
    std::ofstream(dir / "bare.mp3") << "x";
    const std::string folder = dir.Path().string();
    // The cases without a folder show the order of the checks. "clip.jpg" is refused by its
    // extension alone, while a bare "song.mp3" cannot be looked up and leaves the box as it was. A
    // full path needs no folder, so the answer is definite again.
    struct Case {
        std::string file, folder;
        FrequencyBox box;
    } cases[] = {
        {"song.mp3", folder, FrequencyBox::Shown},
        {"bare.mp3", folder, FrequencyBox::Hidden},
        {"song.MP3", folder, FrequencyBox::Hidden},  // the extension must be exactly "mp3"
        {"song.flv", folder, FrequencyBox::Hidden},
        {"song.mp3", "", FrequencyBox::AsBefore},  // a document without a folder
        {"clip.jpg", "", FrequencyBox::Hidden},
        {(dir / "song.mp3").string(), "", FrequencyBox::Shown},  // a chosen full path
        {(dir / "bare.mp3").string(), "", FrequencyBox::Hidden},
    };
    for (const Case& c : cases) EXPECT_EQ(DecideFrequencyBox(c.file, c.folder), c.box) << c.file << " in " << c.folder;
}

// Only the two names are set, as the chooser tests need no more. The other members keep the
// defaults of a style.
CMediaPlayerStyle Style(std::string name, std::string display) {
    CMediaPlayerStyle s;
    s.name = std::move(name);
    s.displayName = std::move(display);
    return s;
}

TEST(Skins, TheDescriptionNamesWhatTheSkinSupports) {
    // An untouched style yields nothing but the colour phrase. The default of audioVideo must
    // therefore differ from 0, 1 and 2, which stand for audio, video and both, or a file phrase
    // would appear here.
    CMediaPlayerStyle plain;
    CMediaPlayerStyle full;
    full.audioVideo = 2;
    full.pl = 1;
    full.fd = 1;
    full.shadowColour = 0x333333;
    full.drag = 1;
    // The value 2 reads as "Some colors", 1 as "All colors" and the default as "No colors", so the
    // number is a kind and not an amount.
    full.colours = 2;
    // The size phrases depend on this switch. The styles that leave it off have no width or height
    // in their text.
    full.hasLimits = true;
    full.minWidth = 150;
    full.maxWidth = 500;
    // Equal limits are written as one number, giving "Height: 120", while the differing widths
    // above give the range "Width: 150 - 500".
    full.minHeight = 120;
    full.maxHeight = 120;
    CMediaPlayerStyle fixedWidth;
    fixedWidth.audioVideo = 0;
    fixedWidth.colours = 1;
    fixedWidth.hasLimits = true;
    // Only the width is limited here, yet the expected text also has "Height: 100 - 400", which is
    // how a height nobody set is described.
    fixedWidth.minWidth = 200;
    fixedWidth.maxWidth = 200;
    CMediaPlayerStyle video;
    video.audioVideo = 1;
    struct Case {
        // The case refers to a style and does not copy it, so the styles must be declared before
        // the table and outlive it.
        const CMediaPlayerStyle& style;
        std::string text;
    } cases[] = {
        {plain, "No colors parameterized"},
        {full,
         "Audio and video files supported, Playlist visible, Frequency data display supported, Shadow supported, "
         "Draggable, Some colors parameterized, Width: 150 - 500, Height: 120"},
        {fixedWidth, "Audio files supported, All colors parameterized, Width: 200, Height: 100 - 400"},
        {video, "Video files supported, No colors parameterized"},
    };
    for (const Case& c : cases) EXPECT_EQ(SkinDescription(c.style), c.text);
}

TEST(Skins, TheChooserSelectsThePlayersSkinByItsExactName) {
    const std::vector<CMediaPlayerStyle> styles = {Style("zArezaz", "Classic"), Style("blue", "Azure"),
                                                   Style("nameless", "")};
    // The selection counts in the sorted list, not in the order of the styles above. By display
    // name the empty one comes first, then "Azure", then "Classic", so "zArezaz" is found at 2
    // although it was given first.
    struct Case {
        std::string playerSkin;
        int selection;
        std::string chosen;
    } cases[] = {
        {"", 2, "zArezaz"},  // an empty name means the default skin
        {"blue", 1, "blue"},
        {"Blue", -1, "Blue"},
        {"gone", -1, "gone"},
    };
    for (const Case& c : cases) {
        SkinChooser chooser(styles, c.playerSkin);
        // This check must stop the test on failure, because the entries are read by index right
        // after it.
        ASSERT_EQ(chooser.Count(), 3);
        EXPECT_EQ(chooser.Entry(0).displayName, "") << "listed by display name; a skin without one as an empty line";
        EXPECT_EQ(chooser.Entry(1).displayName, "Azure");
        EXPECT_EQ(chooser.Selection(), c.selection) << c.playerSkin;
        // A name that matches no skin is kept as it is, "Blue" included, because the comparison
        // respects case. Opening the chooser thus does not replace a skin that is not in the list.
        EXPECT_EQ(chooser.SkinName(), c.chosen);
        EXPECT_EQ(chooser.Description().empty(), c.selection < 0);
    }
    SkinChooser chooser(styles, "gone");
    EXPECT_TRUE(chooser.Select(0));
    EXPECT_EQ(chooser.SkinName(), "nameless");
    // Index 7 is past the three entries. The call reports failure and the earlier choice
    // "nameless" stays in force.
    EXPECT_FALSE(chooser.Select(7));
    EXPECT_EQ(chooser.SkinName(), "nameless");
}

// A preview host that records what it is asked and can click again while a preview is built.
struct PreviewRecorder : SkinPreviewHost {
    // One list takes the calls of all three functions, so that their order relative to each other
    // can be checked and not just their number.
    std::vector<std::string> calls;
    std::function<void()> duringBuild;
    std::string page = "/tmp/~player.html";
    void Navigate(const std::string& p) override { calls.push_back("show " + p); }
    std::string BuildSkinPreview(const std::string& skin) override {
        calls.push_back("build " + skin);
        // The hook runs before the page is returned, while the chooser is still inside its own
        // Preview call. It is tested first because calling an empty std::function throws.
        if (duringBuild) duringBuild();
        return page;
    }
    void ShowMessage(const std::string& text) override { calls.push_back("message " + text); }
};

TEST(Skins, APreviewShowsTheBlankPageThenTheSkinAndIgnoresAPreviewMeanwhile) {
    TempFolder dir;
    const std::string blank = (dir / kPreviewBlankPage).string();
    SkinChooser chooser({Style("blue", "Azure")}, "blue");
    PreviewRecorder host;
    bool busyInside = false;
    // If the nested request were carried out, it would build again, run this hook again and so
    // never end. Recording the busy state here proves it is set during the build, not only before
    // or after.
    host.duringBuild = [&] {
        busyInside = chooser.IsBusy();
        chooser.Preview(host, blank, false);  // a second request while building does nothing
    };
    chooser.Preview(host, blank, true);
    EXPECT_TRUE(busyInside);
    EXPECT_FALSE(chooser.IsBusy());
    // Three calls and a single "build blue" show that the nested request left no trace. The blank
    // page is shown before the build starts.
    EXPECT_EQ(host.calls, (std::vector<std::string>{"show " + blank, "build blue", "show /tmp/~player.html"}));

    // Binary mode keeps the \r\n pairs as they are on disk. A text stream on Windows would turn
    // them into \n and hide a wrong line end.
    std::ifstream in(blank, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The 0014 in the saved-from mark is the length of "about:internet", so the two must be
    // changed together.
    EXPECT_EQ(text.str(),
              "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\">\r\n<HTML>\r\n<HEAD>\r\n"
              "<TITLE></TITLE>\r\n<!-- saved from url=(0014)about:internet -->\r\n</HEAD>\r\n"
              "<BODY BGCOLOR=\"#ffffff\">\r\n</BODY>\r\n</HTML>\r\n");

    PreviewRecorder failing;
    // An empty path means that no preview was built, so the chooser has no page to show.
    failing.page.clear();
    // The folder "missing" does not exist, so the blank page cannot be written. The user is told
    // and that page is not shown, but the skin is still built; as the build returns an empty path,
    // no "show" call follows at all.
    chooser.Preview(failing, (dir / "missing" / kPreviewBlankPage).string(), false);
    EXPECT_EQ(failing.calls, (std::vector<std::string>{"message Could not create the file", "build blue"}));
}

// The document builds the skin's preview as the selected player's test movie, its page scrolled
// so that the movie's middle shows in the dialog's browser; with no player selected there is
// nothing to show.
TEST(Skins, ThePreviewIsTheSelectedPlayersTestMovieScrolledToItsMiddle) {
    platform::ScriptedHost host;
    // The guard is declared after the host and is therefore destroyed before it.
    platform::HostGuard guard(host);
    TempFolder dir;
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    doc.SetUpDocument();
    doc.m_strWorkFolder = dir.Path().string();
    // The movie is larger than the 350 by 150 view asked for below. Half of the excess is scrolled
    // away: (550 - 350) / 2 = 100 to the left and (200 - 150) / 2 = 25 at the top.
    doc.m_Settings.m_nMovieWidth = 550;
    doc.m_Settings.m_nMovieHeight = 200;
    auto library = std::make_shared<CFunMovie>();
    library->m_bMainMovie = 0;
    library->m_bComponentMovie = 1;
    library->m_LinkageName = kMediaPlayerLinkage;
    auto kf = std::make_unique<CKeyFrame>(0);
    kf->CreateInitialState();
    library->AddKeyFrame(std::move(kf));
    // The component clip goes into the library before the player is converted, and the test goes
    // on only if the conversion succeeded.
    doc.AddMovieClip(library, true);
    auto owned = std::make_unique<CShapeMediaPlayer>("player");
    // The plain pointer is taken before the move, since the main movie owns the player afterwards
    // and the unique_ptr is empty.
    CShapeMediaPlayer* player = owned.get();
    doc.GetMainMovie()->AddShapeParent(std::move(owned));
    player->SetConverted(doc, true);
    ASSERT_TRUE(player->IsConverted());
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CMediaPlayerByFrame>(player);
    // AddShapeNoUndo gets the unique_ptr itself by reference and may empty it, so the pointer used
    // for selecting is saved first.
    ShapeByFrame* placed = state.get();
    ASSERT_TRUE(doc.GetKeyFrame(0)->AddShapeNoUndo(state, &doc));

    placed->SetSelected(0);
    EXPECT_EQ(BuildSkinPreviewPage(doc, kDefaultSkin, 350, 150), "");
    placed->SetSelected(1);
    const std::string page = BuildSkinPreviewPage(doc, kDefaultSkin, 350, 150);
    EXPECT_EQ(page, (dir / "~test.html").string());
    EXPECT_EQ(doc.m_strTestPagePath, page);
    EXPECT_TRUE(fs::exists(dir / "~player.swf"));
    std::ifstream in(page, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("scrollTop=25;document.documentElement.scrollLeft=100"), std::string::npos) << text.str();
}

TEST(ContentLinks, ClipsWithALinkageNameThenImagesWithALinkName) {
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // Each clip left out fails for a reason of its own: no linkage name, a button, or a component.
    // "Press" and "VButton" have names, which shows that a name alone is not enough.
    struct Clip {
        std::string linkage;
        int button, component;
    } clips[] = {{"Intro", 0, 0}, {"", 0, 0}, {"Press", 1, 0}, {"VButton", 0, 1}, {"Outro", 0, 0}};
    for (const Clip& c : clips) {
        MovieHandle movie = MakeMovie();
        movie->m_bMainMovie = 0;
        movie->m_LinkageName = c.linkage;
        movie->m_bSymbolMovie = c.button;
        movie->m_bComponentMovie = c.component;
        doc.AddMovieClip(std::move(movie));
    }
    for (const char* link : {"Logo", "", "Photo"}) {
        auto bitmap = std::make_unique<CShapeBitmap>("x.png");
        bitmap->m_LinkName = link;
        doc.GetMainMovie()->AddShapeBitmap(std::move(bitmap));
    }
    const ContentLinkNames names = ContentLinkNamesOf(doc);
    // Both lists keep the order in which the clips and images were added.
    EXPECT_EQ(names.clips, (std::vector<std::string>{"Intro", "Outro"}));
    EXPECT_EQ(names.images, (std::vector<std::string>{"Logo", "Photo"}));
}

TEST(ScrollBarDetails, TheFirstSelectedFieldGivesTheValuesAndOkGoesToEverySelectedField) {
    // The fields and the square are declared before the key frame, so they outlive the placed
    // shapes that point to them.
    CTextField first, second, unselected;
    // One value different from the defaults tells this field from the second, so the result shows
    // which of the two was read.
    first.m_ScrollBar.sliderWidth = 30;
    NSidedShape square{"square", 1};
    CKeyFrame kf(0);
    kf.CreateInitialState();
    // An ASSERT inside a lambda leaves only the lambda, so after a failure here the rest of the
    // test still runs.
    auto add = [&](std::unique_ptr<ShapeByFrame> s, bool selected) {
        if (selected) s->Select();
        ASSERT_EQ(kf.AddShapeNoUndo(s), 1);
    };
    // The square is selected but is no text field, and the field after it is a text field but not
    // selected. Neither may supply values, so the defaults are expected.
    add(std::make_unique<NSidedByFrame>(&square, 0, 0, 0, 1), true);
    add(std::make_unique<CTextFieldByFrame>(&unselected, 0, 0, 1), false);
    EXPECT_EQ(ScrollBarSpecsOfSelection(kf).sliderWidth, 1) << "no field selected: the command's defaults";
    EXPECT_EQ(ScrollBarSpecsOfSelection(kf).trackFillColour, 0u);
    add(std::make_unique<CTextFieldByFrame>(&first, 0, 0, 1), true);
    add(std::make_unique<CTextFieldByFrame>(&second, 0, 0, 1), true);
    EXPECT_EQ(ScrollBarSpecsOfSelection(kf), first.m_ScrollBar);

    ScrollBarSpecs specs;
    specs.trackWidth = 40;
    specs.sliderFilled = 0;
    // The result is the number of fields changed. It is 2 here, as the selected square and the
    // unselected field do not count.
    EXPECT_EQ(ApplyScrollBarSpecs(kf, specs), 2);
    EXPECT_EQ(first.m_ScrollBar, specs);
    EXPECT_EQ(second.m_ScrollBar, specs);
    EXPECT_EQ(unselected.m_ScrollBar, ScrollBarSpecs{});
}

}  // namespace
}  // namespace glim::test
