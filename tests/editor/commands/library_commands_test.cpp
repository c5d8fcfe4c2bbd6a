// The insert commands and their dialogs run by id through the frame controller, with the
// dialogs scripted: the Clipart and Button galleries, the Story Board and Insert Movie, and
// the button conversion of an inserted movie and of a document's first drawing.

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "base/files/folders.h"
#include "document/doc_fixture.h"
#include "editor/commands/command_groups.h"
#include "editor/commands/insert_commands.h"
#include "editor/commands/movie_commands.h"
#include "editor/commands/symbol_commands.h"
#include "editor/context/editor_context.h"
#include "editor/dialogs/library_dialogs.h"
#include "editor/structure/movie_tree.h"
#include "editor/table/command_ids.h"
#include "formats/swf/import/swf_file.h"
#include "kinds/group/group.h"
#include "kinds/group/library_insert.h"
#include "model/movie/scene.h"
#include "support/clip_shapes.h"
#include "support/editor_session.h"
#include "support/fake_command_dialogs.h"
#include "support/fake_dialogs.h"

namespace glim::test {
namespace {

using namespace glim::editor;

// A file that cannot be opened gives an empty vector, and a newline at the end of the file adds no
// empty last line; the line counts checked below rest on that.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A document of three key frames under a controller, with a library folder beside it.
class LibraryCommands : public DocTest {
protected:
    // Builds the document completely before the session gets it. The scene's frame count is set to
    // match the three key frames. The library folders are only named here; each test makes those
    // it uses.
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        ASSERT_TRUE(doc->OnSave(Path("doc.fun")));
        AddFrame(*doc, 0);
        AddFrame(*doc, 0);
        if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0)) scenes->GetScene(0)->SetFrameCount(3);
        app.m_strClipArtPath = Path("clipart");
        app.m_strButtonPath = Path("buttons");
        app.m_strInsertMoviePath = Path("movies");
        session.SetDocument(doc.get());
    }
    void TearDown() override {
        // The session lets go of the document before the base class tears down.
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }
    // Saves a library document of `frames` key frames, each with a square; with button, the
    // square carries the button flag.
    void SaveElement(const std::string& name, int frames, bool button, ColorRef colour = MakeRgb(0, 0, 255)) {
        // The name may carry folders, as in "clipart/Animals/dog.fun"; they must exist before the
        // document is saved into them.
        fs::create_directories(fs::path(Path(name)).parent_path());
        auto lib = NewDoc();
        CFunMovie& m = *lib->GetMainMovie();
        // The new document's own first key frame serves for k = 0, so only later rounds add one.
        // Each square stands 10 pixels further right, 300 then 310, which lets the tests tell from
        // a shape's left edge which library frame it came from.
        for (int k = 0; k < frames; ++k) {
            if (k > 0) AddFrame(*lib, 0);
            NSidedByFrame* square = AddSquareTo(*lib, m, k, 300 + 10.0f * k, 200, 20, colour);
            // The mark goes on the shape's parent, not on the shape in this key frame. On
            // insertion it is what makes the shape a `CButtonByFrame`.
            if (button) square->GetShapeParent()->SetButtonMark(1);
        }
        ASSERT_TRUE(lib->OnSave(Path(name)));
    }
    // Counts top-level shapes only, so an inserted group is one however many shapes it holds.
    int ShapesIn(int k) const { return doc->GetMainMovie()->GetKeyFrame(k)->GetShapeCount(); }

    // The order matters: `session` is built from `app`, `controller` refers into `session`, and
    // `libraries` takes `controller`. Destruction runs the other way, so the document outlives all
    // that may point to it.
    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    test::EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    FakeLibraryDialogs libraries{controller};
};

// The handler given to `libraries.gallery` plays the user while ExecuteCommand runs, and its
// return value is the dialog's result. What it learns is kept in locals and checked once the
// command has returned.
TEST_F(LibraryCommands, ClipArtGoesIntoTheChosenFramesAsOneGroupAndOneUndoTakesItBack) {
    SaveElement("clipart/Animals/Big Cat.fun", 1, false);
    SaveElement("clipart/Animals/dog.fun", 1, false);
    fs::create_directories(Path("clipart/Shapes"));
    std::optional<PlacementQuestion> asked;
    bool missingMessage = false;
    libraries.gallery = [&](GalleryModel& gallery) {
        EXPECT_EQ(gallery.Kind(), GalleryKind::ClipArt);
        missingMessage = gallery.Open();
        EXPECT_EQ(gallery.Categories(), (std::vector<std::string>{"Animals", "Shapes"}));
        // Chosen before the window shows, a category loads nothing.
        gallery.ChooseCategory(0);
        // ChooseCategory has to be called again after SetShown; the same index then loads both
        // elements.
        EXPECT_EQ(gallery.ElementCount(), 0);
        gallery.SetShown();
        gallery.ChooseCategory(0);
        EXPECT_EQ(gallery.ElementCount(), 2);
        // The shown name drops the blank of the file name "Big Cat.fun".
        EXPECT_EQ(gallery.ElementName(0), "BigCat");
        // Cells of 30 pixels in a 120-pixel grid: the second one, then a click on no element.
        EXPECT_TRUE(gallery.ClickAt({45, 10}, 120));
        // 75 / 30 is column 2, the third cell, but there are only two elements. The click is
        // refused and the earlier selection, 45 / 30 = 1, stays.
        EXPECT_FALSE(gallery.ClickAt({75, 10}, 120));
        EXPECT_EQ(gallery.SelectedIndex(), 1);
        EXPECT_EQ(gallery.SelectedCell(), (PointI{1, 0}));
        // Add calls this to learn where the element goes. An empty optional would mean that the
        // user cancelled.
        gallery.askPlacement = [&](const PlacementQuestion& q) -> std::optional<int> {
            asked = q;
            return kInsertInAllFrames;
        };
        return gallery.Add();
    };
    const size_t posted = m_host.PostedCommands().size();
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INSERT_CLIP_ART));
    EXPECT_TRUE(missingMessage) << "two categories are fewer than a full library's";
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->caption, "Add Clip Art");
    EXPECT_FALSE(asked->offerSceneEnd);
    EXPECT_EQ(doc->GetMainMovie()->GetAltFrameCount(), 0) << "no library element outlives the gallery";
    // One command more than before is posted, the one that selects shapes; the count taken
    // beforehand leaves out whatever the set-up posted.
    ASSERT_EQ(m_host.PostedCommands().size(), posted + 1);
    EXPECT_EQ(m_host.PostedCommands().back(), cmd::ID_SELECT_SHAPES);
    for (int k = 0; k < 3; ++k) {
        ASSERT_EQ(ShapesIn(k), 1) << k;
        EXPECT_NE(dynamic_cast<CShapeGroup*>(doc->GetMainMovie()->GetKeyFrame(k)->GetShape(0)), nullptr);
    }
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ShapesIn(k), 0) << k;
}

// The placement question's answers, and the movies that are never asked.
TEST_F(LibraryCommands, TheButtonGalleryAsksWhereUnlessThereIsOneFrameAndSetsTheButtonFirst) {
    // All cases run on the same document, so the counts add up. The current frame gives 1, 0, 0;
    // inserting to the last frame adds one to each, giving 2, 1, 1; cutting to one key frame
    // leaves 2 there, and the last insert makes it 3.
    SaveElement("buttons/Round/Blue Button.fun", 1, true);
    struct Case {
        const char* name;
        bool singleFrame;
        std::optional<int> answer;
        int result;
        std::vector<int> shapes;  // per key frame afterwards
    } const cases[] = {
        {"cancelled", false, std::nullopt, 0, {0, 0, 0}},
        {"current frame", false, kInsertInCurrentFrame, kInsertInCurrentFrame, {1, 0, 0}},
        {"to the last", false, kInsertToLastFrame, kInsertToLastFrame, {2, 1, 1}},
        {"one frame: not asked", true, std::nullopt, kInsertInCurrentFrame, {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.singleFrame) {
            // Key frames and scene length are cut together so that the two still agree.
            doc->GetMainMovie()->SetKeyFrameCount(1);
            doc->GetScenes()->GetScene(0)->SetFrameCount(1);
        }
        // -1 is no result of a case here, so a handler that never ran would fail the comparison
        // below.
        int questions = 0, actionEdits = 0, result = -1;
        libraries.gallery = [&](GalleryModel& gallery) {
            gallery.Open();
            gallery.SetShown();
            gallery.ChooseCategory(0);
            gallery.askPlacement = [&](const PlacementQuestion& q) {
                EXPECT_EQ(q.caption, "Add Button");
                ++questions;
                return c.answer;
            };
            // Add offers the library's own copy for editing, already marked as a button, so
            // actions set here go along into every frame it is inserted in. A cancelled placement
            // never gets this far.
            gallery.editButtonActions = [&](CShapeParent& parent) {
                EXPECT_NE(parent.GetButtonMark(), 0) << "the library copy, before it is inserted";
                ++actionEdits;
            };
            result = gallery.Add();
            return result;
        };
        // The command reports success just when Add returned something other than 0.
        EXPECT_EQ(controller.ExecuteCommand(cmd::ID_INSERT_BUTTON), !c.shapes.empty() && c.result != 0);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(questions, c.singleFrame ? 0 : 1);
        EXPECT_EQ(actionEdits, c.result != 0 ? 1 : 0);
        // Only the key frames a case lists are checked; after the cut to one key frame, frames 1
        // and 2 are gone.
        for (size_t k = 0; k < c.shapes.size(); ++k) EXPECT_EQ(ShapesIn(static_cast<int>(k)), c.shapes[k]) << k;
        if (c.result != 0) {
            EXPECT_NE(dynamic_cast<CButtonByFrame*>(doc->GetMainMovie()->GetKeyFrame(0)->GetShape(0)), nullptr);
        }
    }
}

TEST_F(LibraryCommands, GalleryGridPagesThroughEveryElementAndNeverReadsTheRecycleFolder) {
    // Two-digit names keep alphabetical and numeric order the same, so the element at index 13 can
    // be expected to be "e13".
    for (int i = 0; i < 14; ++i)
        SaveElement("clipart/Many/e" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ".fun", 1, false);
    SaveElement("clipart/RECYCLED/old.fun", 1, false);
    SaveElement("clipart/Web 2.0/badge.fun", 1, false);
    GalleryModel gallery(GalleryKind::ClipArt, app, *doc);
    gallery.Open();
    gallery.SetShown();
    ASSERT_EQ(gallery.Categories(), (std::vector<std::string>{"Many", "RECYCLED", "Web 2.0"}))
        << "a category's name is its folder's whole name";
    // The folder is listed like any other and holds a document, yet choosing it loads no element.
    gallery.ChooseCategory(1);
    EXPECT_EQ(gallery.ElementCount(), 0);
    EXPECT_EQ(gallery.CategoryFolder(), Path("clipart/RECYCLED"));
    gallery.ChooseCategory(2);
    EXPECT_EQ(gallery.ElementCount(), 1) << "a category with a dot in its name loads";
    EXPECT_FALSE(gallery.CanNextPage());

    gallery.ChooseCategory(0);
    EXPECT_EQ(gallery.ElementCount(), 14);
    // ShownElement counts cells from the start of the page. A page has twelve, so 11 is the last
    // and 12 gives null although the category holds 14 elements.
    EXPECT_NE(gallery.ShownElement(11), nullptr);
    EXPECT_EQ(gallery.ShownElement(12), nullptr);
    EXPECT_FALSE(gallery.CanPreviousPage());
    // Twelve cells of a 4 x 3 grid take clicks; the cell below the grid none.
    EXPECT_TRUE(gallery.ClickAt({95, 65}, 120));
    // Column 95 / 30 = 3 and row 65 / 30 = 2 give 2 * 4 + 3 = 11. The next click falls in row 95 /
    // 30 = 3, below the three rows, and is refused even though elements 12 and 13 exist.
    EXPECT_EQ(gallery.SelectedIndex(), 11);
    EXPECT_FALSE(gallery.ClickAt({5, 95}, 120));

    // The second page holds the last two: both can be picked and framed, the third cell is empty.
    ASSERT_TRUE(gallery.CanNextPage());
    gallery.NextPage();
    EXPECT_EQ(gallery.FirstShown(), 12);
    // Loaded elements are staged as the alternative frames of the document's own main movie. Cell
    // 1 of the second page is therefore frame 12 + 1 = 13.
    EXPECT_EQ(gallery.ShownElement(1), doc->GetMainMovie()->m_AltFrames[13].get());
    EXPECT_EQ(gallery.ShownElement(2), nullptr);
    EXPECT_FALSE(gallery.CanNextPage());
    EXPECT_TRUE(gallery.ClickAt({45, 10}, 120));
    EXPECT_EQ(gallery.SelectedIndex(), 13);
    EXPECT_EQ(gallery.ElementName(13), "e13");
    EXPECT_EQ(gallery.SelectedCell(), (PointI{1, 0}));
    EXPECT_FALSE(gallery.ClickAt({75, 10}, 120)) << "no element in the third cell";
    gallery.PreviousPage();
    EXPECT_EQ(gallery.FirstShown(), 0);
    // Going back a page does not keep element 13 selected; the selection is on the first cell
    // again.
    EXPECT_EQ(gallery.SelectedCell(), (PointI{0, 0}));
    // A new category starts on its first page.
    gallery.NextPage();
    // Choosing the category already chosen counts as a new choice and resets the page too.
    gallery.ChooseCategory(0);
    EXPECT_EQ(gallery.FirstShown(), 0);
}

TEST_F(LibraryCommands, PlayShowsTheButtonsOwnMovieFromThePreviewFolder) {
    // The button's movie: a SWF header of 120 x 40 pixels.
    const std::string header{"FWS\x06\x16\x00\x00\x00\x68\x00\x12\xC0\x00\x01\x90\x00\x00\x0C\x01\x00\x00\x00", 22};
    // The movie's name is escaped twice over in kind: characters with a meaning in HTML become
    // entities, and those with a meaning in an address become percent codes, so "50% off #1" is
    // written "50%25 off %231". The file on disk keeps its plain name.
    struct Case {
        const char* file;    // the element's file name without ".fun"
        const char* value;   // the movie's name as the page writes it in an attribute
        const char* script;  // and in the embed line's quoted text
    } const cases[] = {
        {"Blue Button", "Blue Button.swf", "Blue Button.swf"},
        {"Salt & \"Pepper\" <1> Tom's", "Salt &amp; &quot;Pepper&quot; &lt;1&gt; Tom&#39;s.swf",
         "Salt &amp; &quot;Pepper&quot; &lt;1&gt; Tom&#39;s.swf"},
        {"50% off #1", "50%25 off %231.swf", "50%25 off %231.swf"},
    };
    const fs::path previews = platform::PreviewFolder();
    ASSERT_FALSE(previews.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Clearing the library leaves this case's button as the only element.
        fs::remove_all(Path("buttons"));
        SaveElement(std::string("buttons/Round/") + c.file + ".fun", 1, true);
        WriteBytes(Path(std::string("buttons/Round/") + c.file + ".swf"), header);
        // A fresh GalleryModel is made for each setting, and the page is written anew under the
        // same name, so its lines must be read before the next round.
        for (bool markOfWeb : {true, false}) {
            app.m_bMarkOfWeb = markOfWeb;
            std::string shown;
            PointI size;
            GalleryModel gallery(GalleryKind::Buttons, app, *doc);
            gallery.Open();
            gallery.SetShown();
            gallery.ChooseCategory(0);
            // Takes the place of the Play window and notes the page and size it is handed. The
            // hook for the browser fails the test if it is called instead.
            gallery.playWindow = [&](const std::string& page, int w, int h) {
                shown = page;
                size = {w, h};
            };
            gallery.openInBrowser = [](const std::string&) { ADD_FAILURE() << "the Play window unless nBrowser is 1"; };
            ASSERT_TRUE(gallery.Play("pkg", "dl", "home"));
            EXPECT_EQ(fs::path(shown), previews / "button.html");
            EXPECT_EQ(size, (PointI{120, 40})) << "the window fits the movie";
            EXPECT_TRUE(fs::exists(previews / (std::string(c.file) + ".swf"))) << "the movie is copied beside the page";
            EXPECT_TRUE(fs::exists(previews / "ruffle/ruffle.js")) << "and the player the page loads";
            EXPECT_FALSE(fs::exists(Path("buttons/Round/button.html"))) << "nothing is written into the library";
            const std::vector<std::string> lines = ReadLines(shown);
            ASSERT_EQ(lines.size(), markOfWeb ? 33u : 32u);
            const std::size_t o = markOfWeb ? 1 : 0;  // the lines after the mark move down by one
            EXPECT_EQ(lines[4 + o], "<script src=\"ruffle/ruffle.js\"></script>");
            const std::string& object = lines[8 + o];
            EXPECT_NE(object.find("width=120 height=40"), std::string::npos) << object;
            EXPECT_NE(object.find(std::string("value=\"") + c.value + "\""), std::string::npos) << object;
            EXPECT_EQ(lines[19 + o], std::string("   document.write('<embed src=\"") + c.script + "\"');");
            // With the mark, index 4 holds it and the player's script follows at 5. Without it,
            // index 3 is the title and the script follows at 4. The mark thus stands directly
            // before the script line.
            EXPECT_EQ(lines[3 + o], markOfWeb ? "<!-- saved from url=(0014)about:internet -->" : "<TITLE></TITLE>");
        }
    }
    // "nBrowser" 1: the same page in the user's browser.
    app.m_nBrowser = 1;
    {
        GalleryModel gallery(GalleryKind::Buttons, app, *doc);
        gallery.Open();
        gallery.SetShown();
        gallery.ChooseCategory(0);
        std::string browsed;
        gallery.openInBrowser = [&](const std::string& page) { browsed = page; };
        gallery.playWindow = [](const std::string&, int, int) { ADD_FAILURE() << "the user's browser"; };
        ASSERT_TRUE(gallery.Play());
        EXPECT_EQ(fs::path(browsed), previews / "button.html");
    }
    app.m_nBrowser = 0;
    // A button without its movie: the message, and nothing is shown.
    fs::remove(Path("buttons/Round/Blue Button.swf"));
    // The preview folder still holds the movies copied by the earlier cases. The new button has a
    // name of its own, so none of them can be taken for its movie.
    fs::remove_all(Path("buttons"));
    SaveElement("buttons/Round/Lonely.fun", 1, true);
    GalleryModel gallery(GalleryKind::Buttons, app, *doc);
    gallery.Open();
    gallery.SetShown();
    gallery.ChooseCategory(0);
    bool showed = false;
    gallery.playWindow = [&](const std::string&, int, int) { showed = true; };
    EXPECT_FALSE(gallery.Play());
    EXPECT_FALSE(showed);
    ASSERT_FALSE(m_host.Messages().empty());
    EXPECT_EQ(m_host.Messages().back().text, kCouldNotCreateFile);
}

TEST_F(LibraryCommands, StoryBoardPagesAndTheFrameItGoesTo) {
    // A page holds 24 frames, six to a row. Exactly 24 fill one page, so there is no next one, and
    // frame 3 lies in the first row.
    StoryBoardModel one(24, 3);
    EXPECT_FALSE(one.CanNext());
    EXPECT_EQ(one.Caption(), "Story Board of Frames 1 to 24");
    EXPECT_EQ(one.TargetCell(), (PointI{3, 0}));

    StoryBoardModel board(30, 0);
    board.Next();
    EXPECT_EQ(board.First(), 24);
    EXPECT_EQ(board.Caption(), "Story Board of Frames 25 to 30");
    EXPECT_EQ(board.PageCells().size(), 6u);
    // The target is still frame 0, which is not on this page, so no cell is marked.
    EXPECT_FALSE(board.TargetCell());
    // Cells of 20 pixels in 120, counted from the page's first as far as the key-frame count:
    // a cell past the last key frame still sets the target, which Go To then leaves alone.
    EXPECT_TRUE(board.ClickAt({5, 25}, 120));
    // Row 25 / 20 = 1 and column 0 make cell 6, and 24 + 6 = 30, one past the last index of 29.
    EXPECT_EQ(board.Target(), 30);
    EXPECT_FALSE(board.ClickAt({5, 105}, 120)) << "below the grid";
    EXPECT_TRUE(board.ClickAt({45, 5}, 120));
    // Column 45 / 20 = 2 in the first row gives 24 + 2 = 26.
    EXPECT_EQ(board.Target(), 26);
    EXPECT_TRUE(board.CanPrevious());
    board.Previous();
    EXPECT_EQ(board.First(), 0);

    // Through the command: only "Go To" with a key frame of the movie moves there.
    for (const auto& [goTo, target, frame] : {std::tuple{false, 2, 0}, std::tuple{true, 2, 2}}) {
        // Both rounds start from key frame 0, so the frame found afterwards is due to this round
        // alone.
        controller.GoToKeyFrame(0);
        libraries.storyBoard = [&, goTo = goTo, target = target](StoryBoardModel& b) {
            EXPECT_EQ(b.Caption(), "Story Board of Frames 1 to 3");
            // For target 2 the click is at x = 41, inside the third 20-pixel cell. Choosing a cell
            // does not move the editor by itself; PressGoTo must follow, and only then does the
            // command report success.
            EXPECT_TRUE(b.ClickAt({20 * target + 1, 1}, 120));
            if (goTo) b.PressGoTo();
        };
        EXPECT_EQ(controller.ExecuteCommand(cmd::ID_STORY_BOARD), goTo);
        EXPECT_EQ(controller.GetCurrentFrameIndex(), frame);
    }
}

TEST_F(LibraryCommands, InsertMovieLaysTheRecolouredShiftedMovieOverTheRangeWithItsButtonsConverted) {
    SaveElement("movies/two.fun", 2, true, MakeRgb(255, 0, 0));
    WriteBytes(Path("movies/notes.txt"), "text");
    // The dialog takes its start from the current key frame, hence the selection of 1 below.
    controller.GoToKeyFrame(1);
    libraries.insertMovie = [&](InsertMovieModel& dialog) {
        EXPECT_EQ(dialog.Movies(), (std::vector<std::string>{"two.fun"}));
        EXPECT_EQ(dialog.StartSelection(), 1);
        const std::vector<std::string> start = dialog.StartEntries();
        // The three key frames of the movie are followed by twenty that would have to be added;
        // entry 3 is the first of those.
        EXPECT_EQ(start.size(), 23u);
        EXPECT_EQ(start.size() > 3 ? start[3] : "", "Key Frame 4 (added)");
        EXPECT_TRUE(dialog.ChooseMovie(0));
        EXPECT_EQ(dialog.StagedFrameCount(), 2);
        // Starting at 1, two frames end at 1 + 2 - 1 = 2.
        EXPECT_EQ(dialog.EndFrame(), 2);
        // Both squares are the same red, so the palette lists one colour.
        EXPECT_TRUE(dialog.Palette().entries[0].inUse);
        EXPECT_FALSE(dialog.Palette().entries[1].inUse);
        dialog.SetPaletteColour(0, MakeRgb(0, 255, 0), 0);
        dialog.SetOffsets(5, -3);
        // Reading the movie again keeps the chosen colour and shift.
        EXPECT_TRUE(dialog.Refresh());
        // Up to key frame 4, one past the movie's end: its one step is spread over two key frames.
        dialog.ChooseEnd(1);
        // The end list starts at the shortest end, 2, so choice 1 means 3. The distance from start
        // to end is now 2 for the movie's one step, which gives the frame step of 2.
        EXPECT_EQ(dialog.EndFrame(), 3);
        EXPECT_EQ(dialog.FrameStep(), 2);
        EXPECT_EQ(dialog.StagedFrameCount(), 2) << "the movie's own length";
        return kInsertMovieAdd;
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INSERT_MOVIE));
    CFunMovie& movie = *doc->GetMainMovie();
    // The range reaches one key frame past the three of the document, so the movie grows by one.
    ASSERT_EQ(movie.GetKeyFrameCount(), 4);
    EXPECT_EQ(movie.GetAltFrameCount(), 0);
    EXPECT_EQ(app.m_strInsertMoviePath, Path("movies"));
    EXPECT_EQ((std::vector<int>{ShapesIn(0), ShapesIn(1), ShapesIn(2), ShapesIn(3)}), (std::vector<int>{0, 1, 1, 1}));
    // With the shift of 5, the first square's left edge is 300 + 5 = 305 and the second's is 310 +
    // 5 = 315. The first fills key frames 1 and 2, the second key frame 3.
    for (int k : {1, 2, 3}) {
        auto* button = dynamic_cast<CButtonByFrame*>(movie.GetKeyFrame(k)->GetShape(0));
        ASSERT_NE(button, nullptr) << "the inserted movie's flagged shapes become buttons";
        // The recoloured shape now lies inside the button's own movie, where key frame 0 is the Up
        // state.
        const ShapeByFrame* up = button->GetSprite()->GetMovie()->GetKeyFrame(0)->GetShape(0);
        EXPECT_EQ(up->GetBodyColor(), MakeRgb(0, 255, 0));
        // The movie's two squares are two shapes, so nothing tweens between them: the key frame
        // the stretch adds holds the first square where it stood.
        EXPECT_EQ(button->Bounds().left, k == 3 ? 315 : 305) << k;
    }
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    EXPECT_EQ(movie.GetKeyFrameCount(), 3) << "one Undo takes the whole insert back";
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ShapesIn(k), 0) << k;

    // Cancel inserts nothing. The dialog opens with no colours of the earlier one.
    libraries.insertMovie = [](InsertMovieModel& dialog) {
        EXPECT_FALSE(dialog.Palette().entries[0].inUse);
        // The movie is staged before the dialog is left with 2, which is not the Add result. The
        // empty staging checked below therefore shows that cancelling clears up as well.
        dialog.ChooseMovie(0);
        return 2;
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_INSERT_MOVIE));
    EXPECT_EQ(movie.GetAltFrameCount(), 0);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ShapesIn(k), 0) << k;
}

// A document remembers that its drawing was prepared. The second square carries the same mark in
// another key frame and stays a plain shape, so later marks are not converted by drawing.
TEST_F(LibraryCommands, TheFirstDrawingMakesFlaggedShapesButtonsOnce) {
    AddSquareTo(*doc, *doc->GetMainMovie(), 0, 10, 10, 20, MakeRgb(0, 0, 255))->GetShapeParent()->SetButtonMark(1);
    doc->PrepareDrawing();
    EXPECT_NE(dynamic_cast<CButtonByFrame*>(doc->GetMainMovie()->GetKeyFrame(0)->GetShape(0)), nullptr);
    AddSquareTo(*doc, *doc->GetMainMovie(), 1, 10, 10, 20, MakeRgb(0, 0, 255))->GetShapeParent()->SetButtonMark(1);
    doc->PrepareDrawing();
    EXPECT_EQ(dynamic_cast<CButtonByFrame*>(doc->GetMainMovie()->GetKeyFrame(1)->GetShape(0)), nullptr)
        << "only the first drawing converts";
}

TEST_F(LibraryCommands, TextEffectsTemplatesAppendOrAddTheRewrittenFramesAsOneUndoableStep) {
    SaveElement("templates/two.fun", 2, false);
    CFunMovie& movie = *doc->GetMainMovie();
    controller.GoToKeyFrame(1);
    // The dialog reads the template into the staged frames; "Add" lays them over frames 1 and 2.
    libraries.textEffectsTemplates = [&](TextTemplatesRun& run) {
        EXPECT_EQ(run.currentFrame, 1);
        // Loads the template into the staged frames of the current document, not into its key
        // frames; the command moves them over after the handler returns.
        EXPECT_TRUE(LoadMovieFile(run.doc, movie, Path("templates/two.fun"), true, true));
        run.start = 1;
        run.end = 2;
        return kInsertMovieAdd;
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INSERT_TEXT_TEMPLATE));
    EXPECT_EQ(movie.GetAltFrameCount(), 0);
    EXPECT_EQ((std::vector<int>{ShapesIn(0), ShapesIn(1), ShapesIn(2)}), (std::vector<int>{0, 1, 1}));
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    // One Undo takes the effect back and keeps the user's own empty key frames.
    ASSERT_EQ(movie.GetKeyFrameCount(), 3);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ShapesIn(k), 0) << k;

    // Appending puts the frames after the last key frame; Cancel adds nothing.
    libraries.textEffectsTemplates = [&](TextTemplatesRun& run) {
        EXPECT_TRUE(LoadMovieFile(run.doc, movie, Path("templates/two.fun"), true, true));
        // No start or end is set: appended frames go after the last key frame, so 3 + 2 = 5.
        return kInsertMovieAppend;
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INSERT_TEXT_TEMPLATE));
    EXPECT_EQ(movie.GetKeyFrameCount(), 5);
    libraries.textEffectsTemplates = [&](TextTemplatesRun& run) {
        EXPECT_TRUE(LoadMovieFile(run.doc, movie, Path("templates/two.fun"), true, true));
        // As with Insert Movie, 2 is not the Add result, and the loaded frames are thrown away.
        return 2;
    };
    EXPECT_FALSE(controller.ExecuteCommand(cmd::ID_INSERT_TEXT_TEMPLATE));
    EXPECT_EQ(movie.GetKeyFrameCount(), 5);
    EXPECT_EQ(movie.GetAltFrameCount(), 0) << "the staged frames never outlive the dialog";
}

TEST_F(LibraryCommands, InsertMovieInAButtonStateGoesIntoANewMovieClipThatIsNoLibraryEntry) {
    SaveElement("movies/two.fun", 2, false);
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BUTTON));
    // Adding a button leads into its states, so the current movie is now the button's own and not
    // the main movie.
    CFunMovie* states = doc->GetCurrentMovie();
    ASSERT_TRUE(doc->IsMovieFlagSet());
    // With this setting on, making a new symbol could ask for a description. The fake counts such
    // questions; none may come, and the setting must still be on after the insert.
    app.m_bAddToSymbolLibrary = 1;
    int offers = 0;
    FakeSymbolDialogs symbols(controller.Commands().Symbols());
    symbols.askSymbolDescription = [&](const std::string&) {
        ++offers;
        return std::optional<std::string>();
    };
    CFunMovie* staged = nullptr;
    libraries.insertMovie = [&](InsertMovieModel& dialog) {
        // While the dialog is open the current movie is already that of the new clip. The pointer
        // is kept so that it can be matched with the clip found in the Up state.
        staged = doc->GetCurrentMovie();
        EXPECT_TRUE(dialog.ChooseMovie(0));
        return kInsertMovieAdd;
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INSERT_MOVIE));
    // If staging went straight into the states, both pointers would be equal and the movie's
    // second frame would land in the next button state.
    ASSERT_NE(staged, states);
    ASSERT_EQ(states->GetKeyFrame(0)->GetShapeCount(), 1);
    auto* clip = dynamic_cast<CSpriteByFrame*>(states->GetKeyFrame(0)->GetShape(0));
    ASSERT_NE(clip, nullptr) << "the Up state holds the new movie clip";
    EXPECT_EQ(dynamic_cast<CButtonByFrame*>(clip), nullptr);
    EXPECT_EQ(clip->GetSprite()->GetMovie(), staged);
    ASSERT_EQ(staged->GetKeyFrameCount(), 2);
    for (int k = 0; k < 2; ++k) EXPECT_EQ(staged->GetKeyFrame(k)->GetShapeCount(), 1) << k;
    EXPECT_EQ(offers, 0);
    EXPECT_EQ(app.m_bAddToSymbolLibrary, 1);
}

TEST_F(LibraryCommands, InsertMovieStretchesAndSpeedsItsTimingAndPreviewsItAloneOrLaidOnTheMovie) {
    SaveElement("movies/two.fun", 2, false);
    CFunMovie& movie = *doc->GetMainMovie();
    // The model is used without its command, so its staged frames can be looked at between the
    // steps. It starts at key frame 0.
    InsertMovieModel dialog(app, *doc, 0);
    ASSERT_TRUE(dialog.ChooseMovie(0));
    ASSERT_EQ(movie.GetAltFrameCount(), 2);

    // End at key frame 5: the one step becomes four, the in-between key frames tweened.
    dialog.ChooseEnd(3);
    // The shortest end is 1, and choice 3 makes it 4. Frames 0 to 4 are a span of 5, and the
    // single step of the movie is stretched to 4.
    EXPECT_EQ(dialog.EndFrame(), 4);
    EXPECT_EQ(dialog.Span(), 5);
    EXPECT_EQ(dialog.FrameStep(), 4);
    ASSERT_EQ(movie.GetAltFrameCount(), 5);
    std::vector<int> lefts;
    // The square moves from 300 to 310 over five frames. Ends that match and values that never
    // fall show the added frames lie between the two, without fixing the rounding of each.
    for (int k = 0; k < 5; ++k) lefts.push_back(static_cast<int>(movie.GetAltFrame(k)->GetShape(0)->BoundsF().left));
    EXPECT_EQ(lefts.front(), 300);
    EXPECT_EQ(lefts.back(), 310);
    EXPECT_TRUE(std::is_sorted(lefts.begin(), lefts.end()));
    const int stretched = movie.GetAltFrame(0)->GetTweenCountFor(*doc);

    // Very slow triples every span, very fast divides it by three.
    struct Case {
        int speed;
        int expected;
    };
    // Each speed works from the stretched timing, not from the speed before it: after tripling,
    // very fast still gives a third of the first value, and 2 gives that value back exactly. A
    // span never drops below one.
    for (const Case& c : {Case{0, stretched * 3}, Case{4, std::max(stretched / 3, 1)}, Case{2, stretched}}) {
        dialog.SetSpeed(c.speed);
        ASSERT_EQ(movie.GetAltFrameCount(), 5) << c.speed;
        EXPECT_EQ(movie.GetAltFrame(0)->GetTweenCountFor(*doc), c.expected) << c.speed;
    }

    // Another start begins again from the movie's own timing.
    dialog.ChooseStart(1);
    // The stretch to five frames is dropped along with the old start: two frames from key frame 1
    // end at 2.
    EXPECT_EQ(dialog.FrameStep(), 1);
    EXPECT_EQ(movie.GetAltFrameCount(), 2);
    EXPECT_EQ(dialog.EndFrame(), 2);

    // The preview: the staged frames alone, or the whole movie with them laid on from "Start at".
    auto frames = [&](bool all) {
        // The choice is kept in the application's settings, not just in this dialog.
        dialog.SetPreviewAll(all);
        EXPECT_EQ(app.m_bPreviewEntireMovie, all ? 1 : 0);
        const std::optional<std::string> page = dialog.Preview(0, 0);
        EXPECT_TRUE(page && fs::exists(*page));
        EXPECT_EQ(doc->GetCurrentMovie(), &movie);
        // The preview may switch how staged frames are shown while it exports; all three switches
        // must be back at 0 and the staged frames untouched, or the editor would go on drawing the
        // preview's view.
        EXPECT_EQ(movie.m_AltShow.alone + movie.m_AltShow.merged + movie.m_AltShow.offset, 0);
        EXPECT_EQ(movie.GetAltFrameCount(), 2);
        swf::import::SwfFile file;
        swf::import::MovieHeader header;
        std::string error;
        // The exported movie lies beside the page. Its header tells how many frames it really has,
        // and -1 stands for a page or movie that could not be read, which fails the comparison
        // with 2 below.
        if (!page || !swf::import::LoadSwfFile((fs::path(*page).parent_path() / "~player.swf").string(), file, error) ||
            !swf::import::ReadMovieHeader(file, header, error))
            return -1;
        return static_cast<int>(header.frameCount);
    };
    const int alone = frames(false);
    const int all = frames(true);
    EXPECT_GE(alone, 2);
    EXPECT_GT(all, alone) << "the movie's first key frame comes before the staged ones";
    movie.DeleteAltFrames();
    EXPECT_FALSE(dialog.Preview(0, 0)) << "nothing staged, nothing to show";
}

TEST_F(LibraryCommands, AnimatedClipArtBrowsesItsLibraryAndInsertsTheMovieAsItIs) {
    SaveElement("animated/wave.fun", 2, true);
    // This library has a folder setting of its own. Both settings are compared after the insert,
    // since Insert Movie shares the same dialog model.
    app.m_strAnimatedArtPath = Path("animated");
    CFunMovie& movie = *doc->GetMainMovie();
    libraries.insertMovie = [&](InsertMovieModel& dialog) {
        EXPECT_TRUE(dialog.ClipArt());
        EXPECT_STREQ(dialog.Caption(), kAnimatedClipArtCaption);
        EXPECT_EQ(dialog.Movies(), (std::vector<std::string>{"wave"})) << "listed without the extension";
        EXPECT_TRUE(dialog.TooFewMovies());
        EXPECT_TRUE(dialog.ChooseMovie(0));
        EXPECT_EQ(dialog.StagedFrameCount(), 2);
        return kInsertMovieAdd;
    };
    ASSERT_TRUE(controller.IsCommandEnabled(cmd::ID_INSERT_ANIMATED_CLIP_ART));
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INSERT_ANIMATED_CLIP_ART));
    EXPECT_EQ(movie.GetAltFrameCount(), 0);
    // The start is key frame 0, so the two frames land on 0 and 1 and the third stays empty.
    EXPECT_EQ((std::vector<int>{ShapesIn(0), ShapesIn(1), ShapesIn(2)}), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(app.m_strInsertMoviePath, Path("movies")) << "the Insert Movie folder is not the library's";
    EXPECT_EQ(app.m_strAnimatedArtPath, Path("animated"));
    // The element was saved with the button mark, which Insert Movie would have turned into a
    // button.
    EXPECT_EQ(dynamic_cast<CButtonByFrame*>(movie.GetKeyFrame(0)->GetShape(0)), nullptr)
        << "the library's movies come in as they are";
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_EDIT_UNDO));
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ShapesIn(k), 0) << k;

    // Not inside a button's states.
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_ADD_BUTTON));
    EXPECT_FALSE(controller.IsCommandEnabled(cmd::ID_INSERT_ANIMATED_CLIP_ART));
}

TEST_F(LibraryCommands, GalleriesAndStoryBoardAreRefusedInAButtonsMovie) {
    CShapeSprite* button = AddClipTo<CShapeButton>(*doc, *doc->GetMainMovie(), "b");
    CurrentSceneGuard guard(*doc);
    // Makes the button's own movie the current scene; the enabled state of the commands depends on
    // where the user is editing.
    guard.SelectScene(button->GetHolder());
    for (int id : {cmd::ID_INSERT_CLIP_ART, cmd::ID_INSERT_BUTTON, cmd::ID_STORY_BOARD, cmd::ID_INSERT_TEXT_TEMPLATE})
        EXPECT_FALSE(controller.IsCommandEnabled(id)) << id;
    EXPECT_TRUE(controller.IsCommandEnabled(cmd::ID_INSERT_MOVIE));
}

// Every document we ship (the galleries' elements, the templates, the movies to insert) passes the
// naming rule a document is checked against when it is opened: a button laid from the gallery into
// the user's movie brings no warning each time the movie is opened again.
TEST_F(LibraryCommands, EveryShippedDocumentsInstanceNamesPassTheNamingRule) {
    const fs::path data = platform::ProgramDataFolder();
    int buttons = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data)) {
        if (entry.path().extension() != ".fun") continue;
        SCOPED_TRACE(entry.path().string());
        // Each round opens its file in a new document, so nothing carries over from the one
        // before.
        CFunDoc shipped;
        ASSERT_TRUE(shipped.OnOpenDocument(entry.path().string()));
        EXPECT_EQ(structure::MalformedInstanceNames(shipped.GetMainMovieHolder()), std::vector<std::string>{});
        // The comparison adds 1 for a path inside a Buttons folder and 0 otherwise. The minimum
        // checked at the end keeps the loop from passing on a data folder without the gallery.
        buttons += entry.path().string().find("/Buttons/") != std::string::npos;
    }
    EXPECT_GE(buttons, 12) << "the button gallery is among them";
}

// A gallery button in the user's movie, saved and opened again: nothing is shown.
TEST_F(LibraryCommands, AShippedGalleryButtonSavedAndReopenedBringsNoWarning) {
    app.m_strButtonPath = (platform::ProgramDataFolder() / "Buttons").string();
    libraries.gallery = [&](GalleryModel& gallery) {
        gallery.Open();
        gallery.SetShown();
        const auto& names = gallery.Categories();
        // The index is looked up by name, so the test does not depend on which other categories
        // ship.
        gallery.ChooseCategory(static_cast<int>(std::find(names.begin(), names.end(), "Arrows") - names.begin()));
        EXPECT_TRUE(gallery.ClickAt({15, 15}, 120));
        gallery.askPlacement = [](const PlacementQuestion&) { return std::optional<int>(kInsertInAllFrames); };
        return gallery.Add();
    };
    ASSERT_TRUE(controller.ExecuteCommand(cmd::ID_INSERT_BUTTON));
    ASSERT_GE(ShapesIn(0), 1);
    ASSERT_TRUE(doc->OnSave(Path("with button.fun")));
    // The edited document leaves the session before its saved copy is opened, so the copy is
    // loaded with no document current.
    session.SetDocument(nullptr);
    auto reopened = std::make_unique<CFunDoc>();
    ASSERT_TRUE(reopened->OnOpenDocument(Path("with button.fun")));
    // Counted before the session takes the reopened document, so a warning from either of the next
    // two steps shows as a difference.
    const size_t shown = m_host.Messages().size();
    session.SetDocument(reopened.get());
    reopened->Frame().OnDocumentLoaded(*reopened, 0);
    // The text after the comparison is only evaluated when it fails, and then there is a newer
    // message for back() to return.
    EXPECT_EQ(m_host.Messages().size(), shown) << m_host.Messages().back().text;
    // `reopened` is destroyed when this body ends, before TearDown runs, so the session must drop
    // its pointer here.
    session.SetDocument(nullptr);
}

}  // namespace
}  // namespace glim::test
