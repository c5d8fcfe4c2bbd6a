/*
 * These tests import pictures, movie files and whole library folders into a document, then check
 * what reaches its main movie. A picture goes straight into the current key frame as a new shape.
 * A loaded movie's frames first wait in the movie's list of alternate frames, from which
 * AppendAltFrames or AddLibraryButtonFromFrame takes them into the key frames. Documents are saved
 * before anything is brought in, because picture names and the media folder are checked against
 * the place of the saved file.
 */
#include <gtest/gtest.h>

#include <string>

#include "doc_fixture.h"
#include "document/movie_insert.h"
#include "kinds/clip/clip.h"
#include "kinds/group/library_insert.h"
#include "kinds/media/media_bitmap.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

class MovieInsert : public DocTest {
protected:
    // Saves a library document whose one key frame holds a square with the button flag and,
    // unless plain, a larger square behind it as its decoration.
    void SaveLibraryButton(const std::string& name, bool plain) {
        // The library document lives only inside this helper, so what a test loads later has to
        // come from the saved file.
        auto lib = NewDoc();
        CFunMovie& m = *lib->GetMainMovie();
        // Added first so that it lies behind the button. It spans 290 to 330 across and the button
        // 300 to 320, which leaves a margin of 10 on each side.
        if (!plain) AddSquareTo(*lib, m, 0, 290, 190, 40, MakeRgb(90, 90, 90));
        AddSquareTo(*lib, m, 0, 300, 200, 20, MakeRgb(0, 0, 255))->GetShapeParent()->SetButtonMark(1);
        // A fatal assertion needs a void function and leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(lib->OnSave(Path(name)));
    }
};

TEST_F(MovieInsert, AnImportedPictureBecomesAFilledRectangleSharingOneBitmap) {
    auto doc = NewDoc();
    // The save places the document in m_dir, the folder to which the expected name pics\sky.png is
    // relative.
    ASSERT_TRUE(doc->OnSave(Path("doc.fun")));
    fs::create_directories(m_dir / "pics");
    // The odd height shows how a size that cannot be halved evenly is split around the centre.
    ASSERT_TRUE(WritePicture(m_dir / "pics" / "sky.png", 30, 21));
    CFunMovie& movie = *doc->GetMainMovie();
    CKeyFrame* kf = movie.GetCurrentKeyFrame();

    // The counter doubles as the expected value: after import i the bitmap has i users and the key
    // frame i shapes, the newest at index i - 1.
    for (int i = 1; i <= 2; ++i) {
        ASSERT_TRUE(ImportImage(*doc, movie, Path("pics/sky.png"))) << i;
        ASSERT_EQ(movie.GetShapeBitmapCount(), 1) << "the second import shares the first bitmap";
        CShapeBitmap* bitmap = movie.GetShapeBitmap(0);
        // The path goes in with a forward slash, but the stored name uses a backslash.
        EXPECT_EQ(bitmap->GetFileName(), "pics\\sky.png");
        EXPECT_EQ(bitmap->GetUseCount(), i);
        ASSERT_EQ(kf->GetShapeCount(), i);
        ShapeByFrame* state = kf->GetShape(i - 1);
        EXPECT_EQ(state->GetShapeParent()->GetShapeBitmap(), bitmap);
        EXPECT_TRUE(state->IsSelected());
        const VertexOutline* outline = state->Outline();
        ASSERT_NE(outline, nullptr);
        ASSERT_EQ(outline->GetVertexCount(), 4);
        // Around the reference stage's centre: 15 + 15 wide, 10 + 11 high.
        EXPECT_EQ(outline->GetVertex(0)->GetX(), 304.0f);
        // The centre is (319, 203). Half of 21 is cut to 10, so the top is 203 - 10 = 193 and the
        // bottom 193 + 21 = 214.
        EXPECT_EQ(outline->GetVertex(0)->GetY(), 193.0f);
        EXPECT_EQ(outline->GetVertex(2)->GetX(), 334.0f);
        EXPECT_EQ(outline->GetVertex(2)->GetY(), 214.0f);
    }
    EXPECT_EQ(kf->GetShape(0)->IsSelected(), false) << "only the new shape is selected";
    EXPECT_NE(kf->GetShape(0)->GetShapeParent()->GetLevel(), kf->GetShape(1)->GetShapeParent()->GetLevel());
}

TEST_F(MovieInsert, PicturesThatCannotComeInAddNothing) {
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnSave(Path("doc.fun")));
    WriteBytes(m_dir / "notes.txt", "text");
    WriteBytes(m_dir / "fake.png", "no picture");
    CFunMovie& movie = *doc->GetMainMovie();
    struct Case {
        const char* file;
        std::string message;
    };
    // The first file is turned down for its extension. The second has an accepted extension and
    // fails only when its content is read, so its message names the file.
    for (const Case& c : {Case{"notes.txt", insertmsg::kExtensionNotSupported},
                          Case{"fake.png", PictureResultMessage(2, Path("fake.png"))}}) {
        // Without this the second case would also count the message of the first.
        m_host.ClearRecords();
        EXPECT_FALSE(ImportImage(*doc, movie, Path(c.file))) << c.file;
        // A refused import must leave neither a bitmap without users nor a shape without a
        // picture.
        EXPECT_EQ(movie.GetShapeBitmapCount(), 0);
        EXPECT_EQ(movie.GetShapeParentCount(), 0);
        EXPECT_EQ(movie.GetCurrentKeyFrame()->GetShapeCount(), 0);
        ASSERT_EQ(MessageTexts().size(), 1u) << c.file;
        EXPECT_EQ(MessageTexts()[0], c.message);
    }
}

TEST_F(MovieInsert, AnotherMoviesFramesComeInWithTheirBitmapsFoundFromHere) {
    // A library document in a folder of its own, naming its picture relative to itself.
    fs::create_directories(m_dir / "lib");
    ASSERT_TRUE(WritePicture(m_dir / "lib" / "sky.png", 8, 6));
    {
        // The block ends the library document's life before the loads below, which therefore
        // depend on the file alone.
        auto lib = NewDoc();
        // The first save only gives the document its folder. The second one writes the picture and
        // the added frame.
        ASSERT_TRUE(lib->OnSave(Path("lib/lib.fun")));
        ASSERT_TRUE(ImportImage(*lib, *lib->GetMainMovie(), Path("lib/sky.png")));
        // With this frame the library holds two, so two loads bring four.
        AddFrame(*lib, 0);
        ASSERT_TRUE(lib->OnSave(Path("lib/lib.fun")));
    }
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnSave(Path("doc.fun")));
    CFunMovie& movie = *doc->GetMainMovie();
    ASSERT_TRUE(LoadMovieFile(*doc, movie, Path("lib/lib.fun"), true, false));
    // Passing false here keeps the frames of the first load, and the new ones follow them: 2 + 2 =
    // 4.
    ASSERT_TRUE(LoadMovieFile(*doc, movie, Path("lib/lib.fun"), false, false));
    EXPECT_EQ(movie.GetAltFrameCount(), 4);
    ASSERT_EQ(movie.GetShapeBitmapCount(), 1) << "the second load's bitmap merges into the first";
    CShapeBitmap* bitmap = movie.GetShapeBitmap(0);
    // In the library the picture is a neighbour of lib.fun. Seen from doc.fun it lies one folder
    // down, so the name has to be rewritten for the bitmap to load.
    EXPECT_EQ(bitmap->GetFileName(), "lib\\sky.png");
    EXPECT_TRUE(bitmap->IsLoaded());
    EXPECT_EQ(bitmap->GetWidth(), 8);
    // Index 2 is the first frame of the second load. Its shape must point to the surviving bitmap,
    // not to the merged duplicate.
    EXPECT_EQ(movie.GetAltFrame(2)->GetShape(0)->GetShapeParent()->GetShapeBitmap(), bitmap);

    // A missing file changes nothing.
    EXPECT_FALSE(LoadMovieFile(*doc, movie, Path("lib/none.fun"), false, false));
    EXPECT_EQ(movie.GetAltFrameCount(), 4);

    // The new document's one empty key frame gives way to the inserted frames.
    ASSERT_EQ(movie.GetKeyFrameCount(), 1);
    AppendAltFrames(*doc, movie, true);
    // Four, not five, since the empty frame is replaced, and the alternate list is left empty.
    EXPECT_EQ(movie.GetKeyFrameCount(), 4);
    EXPECT_EQ(movie.GetAltFrameCount(), 0);
    EXPECT_EQ(movie.GetKeyFrame(0)->GetShape(0)->GetShapeParent()->GetShapeBitmap(), bitmap);
    ASSERT_TRUE(doc->ScenesActive());
    EXPECT_EQ(doc->GetScene(doc->GetSceneCount() - 1)->GetFrameCount(), 4) << "the last scene grows with them";
}

TEST_F(MovieInsert, ALibraryFolderBringsItsDocumentsUnderTheirNamesUpToOneThatCannotBeRead) {
    // A folder whose name ends like a document must be passed over by the scan.
    fs::create_directories(m_dir / "lib" / "sub.fun");
    SaveLibraryButton("lib/My Button 1.fun", true);
    SaveLibraryButton("lib/b.FUN", true);
    WriteBytes(m_dir / "lib" / "notes.txt", "text");
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnSave(Path("doc.fun")));
    CFunMovie& movie = *doc->GetMainMovie();

    ASSERT_TRUE(LoadLibraryFolder(*doc, movie, Path("lib"), false));
    // Only the two documents count: the folder sub.fun and notes.txt add nothing, while the
    // upper-case extension of b.FUN is accepted.
    ASSERT_EQ(movie.GetAltFrameCount(), 2);
    std::string first, second;
    movie.GetAltFrame(0)->GetText(first);
    movie.GetAltFrame(1)->GetText(second);
    // The frame's name is the file name without its extension and spaces. This file comes first,
    // as by byte value, where M (77) is below b (98).
    EXPECT_EQ(first, "MyButton1");
    EXPECT_EQ(second, "b");
    EXPECT_EQ(movie.GetAltFrame(0)->GetShape(0)->GetShapeParent()->GetButtonMark(), 1);

    // The clip-art gallery's read turns the flagged shapes into buttons.
    ASSERT_TRUE(LoadLibraryFolder(*doc, movie, Path("lib/"), true));
    // Still two rather than four, because a folder load replaces the alternate frames of the one
    // before.
    ASSERT_EQ(movie.GetAltFrameCount(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_NE(dynamic_cast<CButtonByFrame*>(movie.GetAltFrame(i)->GetShape(0)), nullptr);

    // A document that cannot be read ends the scan; what came before it stays.
    WriteBytes(m_dir / "lib" / "c.fun", "not a document");
    EXPECT_FALSE(LoadLibraryFolder(*doc, movie, Path("lib"), false));
    // In the same order c.fun follows the two good files, so both are already in when the scan
    // stops.
    EXPECT_EQ(movie.GetAltFrameCount(), 2);
}

TEST_F(MovieInsert, ALibraryButtonComesInAsOneButtonWithItsDecorationInEveryFrameOfTheRange) {
    fs::create_directories(m_dir / "lib");
    SaveLibraryButton("lib/btn.fun", false);
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnSave(Path("doc.fun")));
    CFunMovie& movie = *doc->GetMainMovie();
    // Two more frames make three, the number the loop below walks through.
    AddFrame(*doc, 0);
    AddFrame(*doc, 0);

    ASSERT_TRUE(LoadLibraryFolder(*doc, movie, Path("lib"), false));
    ASSERT_TRUE(AddLibraryButtonFromFrame(*doc, movie, kInsertInAllFrames, 0, movie.GetKeyFrameCount()));
    // Inserting the button uses up the alternate frame it came from.
    EXPECT_EQ(movie.GetAltFrameCount(), 0);
    CShapeSprite* button = nullptr;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        CKeyFrame* kf = movie.GetKeyFrame(k);
        // The library frame had two squares, yet one shape arrives, because the decoration goes
        // inside the button.
        ASSERT_EQ(kf->GetShapeCount(), 1);
        auto* state = dynamic_cast<CButtonByFrame*>(kf->GetShape(0));
        ASSERT_NE(state, nullptr);
        // The first frame's sprite is remembered, and the later frames must place that same
        // object, not copies of it.
        if (!button) button = state->GetSprite();
        EXPECT_EQ(state->GetSprite(), button);
        // The button is placed in every frame but selected only in the current one.
        EXPECT_EQ(state->IsSelected(), k == doc->GetCurrentFrameIndex());
        ASSERT_NE(kf->GetCurrentState(), nullptr);
        EXPECT_EQ(kf->GetCurrentState()->m_strAction, "Add Library Button");
    }
    // The up state holds the button's own drawing and the frame's decoration.
    EXPECT_EQ(button->GetMovie()->GetKeyFrame(0)->GetShapeCount(), 2);

    // An index past the alternate frames adds nothing.
    EXPECT_FALSE(AddLibraryButtonFromFrame(*doc, movie, kInsertInAllFrames, 0, movie.GetKeyFrameCount()));
    // The alternate list is empty by now, so the repeated call fails and the frame keeps its
    // single button.
    EXPECT_EQ(movie.GetKeyFrame(0)->GetShapeCount(), 1);
}

TEST_F(MovieInsert, TheLoadSwitchesChooseTheMediaFolderTheClipNumbersAndTheButtonWalk) {
    fs::create_directories(m_dir / "lib");
    SaveLibraryButton("lib/btn.fun", true);
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnSave(Path("doc.fun")));
    CFunMovie& movie = *doc->GetMainMovie();
    // A clip already in the document is needed to see whether a load resets its number.
    CShapeSprite* clip = AddClipTo(*doc, movie, "clip");
    PlaceClip(*doc, movie, 0, clip, 0, 0);
    const std::string home = doc->m_strDocFolder;
    ASSERT_FALSE(home.empty());

    // Each row pairs a set of switches with the results expected after loading the same file.
    struct Case {
        const char* name;
        MovieLoadSwitches switches;
        bool converted;
        std::string folder;
        int spriteId;
    };
    const std::string lib = (m_dir / "lib").string() + "/";
    // Measured against the row "no walk", each other row flips one switch: the fifth turns the
    // marked shape into a button, the third moves the media folder to the library, and the fourth,
    // when off, leaves the clip's number alone.
    for (const Case& c : {Case{"all", {true, false, false, true, true}, true, home, 0},
                          Case{"no walk", {true, false, false, true, false}, false, home, 0},
                          Case{"set folder", {true, false, true, true, false}, false, lib, 0},
                          Case{"no clip list", {true, false, false, false, false}, false, home, 7}}) {
        SCOPED_TRACE(c.name);
        // Folder and number are set again for each row, since an earlier load may have changed
        // them. The 7 becomes 0 unless the clip list switch is off.
        doc->m_strDocFolder = home;
        clip->GetMovie()->m_Sprite.id = 7;
        ASSERT_TRUE(LoadMovieFile(*doc, movie, Path("lib/btn.fun"), c.switches));
        // The first switch is on in every row, so the frame of the previous load is replaced and
        // the count stays at one.
        ASSERT_EQ(movie.GetAltFrameCount(), 1);
        const ShapeByFrame* state = movie.GetAltFrame(0)->GetShape(0);
        EXPECT_EQ(dynamic_cast<const CButtonByFrame*>(state) != nullptr, c.converted);
        // Conversion also clears the mark, so 1 remains only on a shape that was not converted.
        EXPECT_EQ(state->GetShapeParent()->GetButtonMark(), c.converted ? 0 : 1);
        EXPECT_EQ(doc->m_strDocFolder, c.folder);
        EXPECT_EQ(clip->GetMovie()->m_Sprite.id, c.spriteId);
    }

    // A file that cannot be read leaves the document's own media folder as it was.
    doc->m_strDocFolder = home;
    // The third switch is on, so a successful load would have moved the folder, as in the row "set
    // folder".
    EXPECT_FALSE(LoadMovieFile(*doc, movie, Path("lib/none.fun"), MovieLoadSwitches{false, false, true, true, true}));
    EXPECT_EQ(doc->m_strDocFolder, home);
}

}  // namespace
}  // namespace glim::test
