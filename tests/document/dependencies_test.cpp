// The files a movie needs: one row per use, found through the used marks, ordered by type.

#include "doc_fixture.h"

#include "actions/action.h"
#include "document/dependencies.h"
#include "kinds/component/scroll_pane.h"
#include "kinds/embedded/embedded.h"
#include "kinds/media/media_sound.h"
#include "model/movie/movie_objects.h"
#include "model/movie/used_marks.h"
#include "support/clip_shapes.h"

namespace glim::test {
namespace {

using Dependencies = DocTest;

// A bitmap of `movie`'s list under `file`.
CShapeBitmap* DependencyBitmap(CFunMovie& movie, const std::string& file) {
    auto owned = std::make_unique<CShapeBitmap>(file);
    CShapeBitmap* raw = owned.get();
    // The raw pointer is taken before the move, since the movie's list owns the bitmap from here
    // on. Callers only borrow it.
    movie.AddShapeBitmap(std::move(owned));
    return raw;
}

// A square named `name` filled with the bitmap, in key frame 0 of `movie` (or only listed).
NSidedShape* DepBitmapSquare(CFunDoc& doc, CFunMovie& movie, const std::string& name, CShapeBitmap* bitmap,
                             bool placed = true) {
    CShapeParent* p = nullptr;
    if (placed) {
        // The placed shape is reached through the state put in the key frame, while the other
        // branch makes a bare parent that no key frame refers to. Both end up in `p`, so the name
        // and bitmap are set in the same way.
        p = AddSquareTo(doc, movie, 0, 0, 0, 10, 0xFF)->GetShapeParent();
    } else {
        auto owned = std::make_unique<NSidedShape>(name);
        p = owned.get();
        movie.AddShapeParent(std::move(owned));
    }
    p->SetName(name);
    p->SetShapeBitmap(bitmap);
    return dynamic_cast<NSidedShape*>(p);
}

// The object joins the movie's list in either case. `placed` only decides whether a state of it
// also goes into key frame 0, which must already exist then. The movie owns the object and the
// returned pointer is borrowed.
CShapeSwf* DepSwfObject(CFunDoc& doc, CFunMovie& movie, const std::string& name, const std::string& path, bool placed) {
    auto owned = std::make_unique<CShapeSwf>(name, path, RectI{0, 0, 10, 10});
    CShapeSwf* raw = owned.get();
    movie.AddShapeParent(std::move(owned));
    if (placed) {
        // Declared as a pointer to the base type because AddShapeNoUndo takes the caller's
        // unique_ptr itself, and one to CSwfByFrame would be a different type.
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CSwfByFrame>(raw);
        EXPECT_TRUE(movie.GetKeyFrame(0)->AddShapeNoUndo(state, &doc));
    }
    return raw;
}

// `text` is a file name for the file kinds and the content itself for ContentKind::Text, so only
// the kind tells the two apart.
void DepAddPage(CShapeScrollPane& pane, ContentKind kind, const std::string& text) {
    auto page = std::make_unique<CContentPage>();
    page->m_nKind = static_cast<int>(kind);
    page->m_strText = text;
    pane.AddPage(std::move(page));
}

// A new document already has a main movie with key frame 0, so this shows that those alone give no
// row.
TEST_F(Dependencies, AnEmptyMovieNeedsNothing) {
    auto doc = NewDoc();
    EXPECT_TRUE(CollectDependencies(*doc).empty());
}

TEST_F(Dependencies, EveryUseIsListedOnceForEachPlaceItIsReachedFrom) {
    auto doc = NewDoc();
    CFunMovie& main = *doc->GetMainMovie();

    // Library media with linkage names.
    auto librarySound = std::make_unique<CWavSound>("lib.wav");
    librarySound->m_LinkName = "snd";
    doc->AddExportSound(std::move(librarySound));
    auto libraryBitmap = std::make_unique<CShapeBitmap>("lib.png");
    libraryBitmap->m_LinkName = "bmp";
    doc->AddExportBitmap(std::move(libraryBitmap));
    // Without a linkage name the bitmap gets no row, unlike lib.png just above.
    doc->AddExportBitmap(std::make_unique<CShapeBitmap>("unlinked.png"));

    // A library clip that is also placed: listed from the library and from its instance.
    MovieEntry& entry = doc->AddMovieClip(MakeMovie());
    CFunMovie& library = *entry.Movie();
    library.SetDocument(doc.get());
    library.m_bMainMovie = 0;
    // The description becomes the place of rows found from the library, here "Lib Clip/".
    library.m_Description = "Lib Clip";
    // The clip needs its key frame 0 before the square can be placed in it.
    AddClipFrame(library, 0);
    DepBitmapSquare(*doc, library, "pic", DependencyBitmap(library, "inner.png"));

    CShapeBitmap* photo = DependencyBitmap(main, "photo.jpg");
    DepBitmapSquare(*doc, main, "photo", photo);
    // Not placed, but its bitmap is in use: still listed.
    DepBitmapSquare(*doc, main, "spare", photo, false);
    // Not placed and its bitmap used nowhere: not listed.
    DepBitmapSquare(*doc, main, "unused", DependencyBitmap(main, "unused.png"), false);
    // Neither placed nor otherwise used, so anim.swf gives no row, while the placed intro.swf
    // does. Its backslash comes out as a slash in the row.
    DepSwfObject(*doc, main, "anim", "media\\anim.swf", false);
    DepSwfObject(*doc, main, "intro", "media\\intro.swf", true);

    auto ownedPane = std::make_unique<CShapeScrollPane>("pane");
    CShapeScrollPane* pane = ownedPane.get();
    main.AddShapeParent(std::move(ownedPane));
    std::unique_ptr<ShapeByFrame> paneState = std::make_unique<CScrollPaneByFrame>(pane);
    ASSERT_TRUE(doc->GetKeyFrame(0)->AddShapeNoUndo(paneState, doc.get()));
    // The pages show that the file's extension counts, in upper case too: movie.swf is expected
    // under "load swf" although its page is a TextFile, and notes.HTM under "load text". The typed
    // text names no file and gives no row.
    DepAddPage(*pane, ContentKind::HtmlFile, "notes.HTM");
    DepAddPage(*pane, ContentKind::GraphicFile, "back.BMP");
    DepAddPage(*pane, ContentKind::TextFile, "movie.swf");
    DepAddPage(*pane, ContentKind::Text, "typed text, no file");

    auto* instance = AddClipTo(*doc, main, "lib1");
    // The instance shares the library's movie instead of having a copy, so inner.png is expected
    // twice, under "Lib Clip/" and under "lib1/".
    instance->AttachNestedMovie(doc.get(), &library);
    PlaceClip(*doc, main, 0, instance, 0, 0);

    // A clip inside a placed clip: only the inner instance's name shows where.
    auto* outer = AddClipTo(*doc, main, "outer");
    PlaceClip(*doc, main, 0, outer, 0, 0);
    auto* inner = AddClipTo(*doc, *outer->GetMovie(), "inner");
    PlaceClip(*doc, *outer->GetMovie(), 0, inner, 0, 0);
    DepBitmapSquare(*doc, *inner->GetMovie(), "deep", DependencyBitmap(*inner->GetMovie(), "deep.png"));

    auto load = MakeAction(ActionClass::LoadMovie);
    load->SetText("next.swf");
    doc->GetKeyFrame(0)->AddAction(std::move(load));
    // An action left without a text names no file and must add no row.
    auto noUrl = MakeAction(ActionClass::LoadVariables);
    doc->GetKeyFrame(0)->AddAction(std::move(noUrl));
    auto music = std::make_unique<CWavSound>("music.wav");
    // The key frame gets the raw pointer first, because `music` is null once the list has taken it
    // over.
    doc->GetKeyFrame(0)->AddSound(music.get());
    main.AddSound(std::move(music));

    // The order is part of the check. Rows are grouped by type, and within a type the library
    // comes first, then the main movie's own shapes, then the clips nested in it. Key frame 0 is
    // shown as "Key frame 1".
    const std::vector<DependencyRow> expected = {
        {"image", "lib.png", "bitmap library", ""}, {"image", "inner.png", "pic", "Lib Clip/"},
        {"image", "photo.jpg", "photo", ""},        {"image", "photo.jpg", "spare", ""},
        {"image", "back.BMP", "pane", ""},          {"image", "inner.png", "pic", "lib1/"},
        {"image", "deep.png", "deep", "inner/"},    {"import swf", "media/intro.swf", "intro", ""},
        {"load swf", "movie.swf", "pane", ""},      {"load swf", "next.swf", "", "Key frame 1"},
        {"load text", "notes.HTM", "pane", ""},     {"sound", "lib.wav", "sound library", ""},
        {"sound", "music.wav", "", "Key frame 1"},
    };
    EXPECT_EQ(CollectDependencies(*doc), expected);
}

// Two library clips that each place the other: the walk ends, each clip listed from the library
// and once from the instance inside the other, never again from inside itself.
TEST_F(Dependencies, ClipsThatContainEachOtherAreWalkedOnce) {
    auto doc = NewDoc();
    CFunMovie* clips[2] = {};
    for (const char* name : {"A", "B"}) {
        CFunMovie& clip = *doc->AddMovieClip(MakeMovie()).Movie();
        clip.SetDocument(doc.get());
        clip.m_bMainMovie = 0;
        clip.m_Description = name;
        AddClipFrame(clip, 0);
        DepBitmapSquare(*doc, clip, std::string("p") + name, DependencyBitmap(clip, std::string(name) + ".png"));
        // The letter gives the index: 'A' is 0 and 'B' is 1.
        clips[*name - 'A'] = &clip;
    }
    // A second loop, because both clips must exist before either can hold an instance of the
    // other.
    CShapeSprite* instances[2] = {};
    for (int i = 0; i < 2; ++i) {
        CFunMovie& holder = *clips[i];
        instances[i] = AddClipTo(*doc, holder, i == 0 ? "toB" : "toA");
        // 1 - i picks the other clip: A (0) gets B (1), and B gets A.
        instances[i]->AttachNestedMovie(doc.get(), clips[1 - i]);
        PlaceClip(*doc, holder, 0, instances[i], 0, 0);
    }
    // From library clip A the walk lists A.png, enters "toB" and lists B.png, then meets "toA" and
    // stops there, as A is already being walked. Starting from B gives the mirrored pair, so there
    // are four rows.
    const std::vector<DependencyRow> expected = {
        {"image", "A.png", "pA", "A/"},
        {"image", "B.png", "pB", "toB/"},
        {"image", "B.png", "pB", "B/"},
        {"image", "A.png", "pA", "toA/"},
    };
    EXPECT_EQ(CollectDependencies(*doc), expected);
    // The clips hold each other: the loop is cut for the document to go.
    for (CShapeSprite* instance : instances) instance->SetMovieHolder(nullptr);
}

TEST_F(Dependencies, AButtonsStatesStopAtTheFirstUnusedOne) {
    auto doc = NewDoc();
    CFunMovie& main = *doc->GetMainMovie();
    auto* button = AddClipTo<CShapeButton>(*doc, main, "btn");
    CWavSound* sounds[3] = {};
    for (int i = 0; i < 3; ++i) {
        auto owned = std::make_unique<CWavSound>("s" + std::to_string(i) + ".wav");
        sounds[i] = owned.get();
        main.AddSound(std::move(owned));
    }
    button->SetSound1(sounds[0]);
    button->SetSound2(sounds[1]);
    button->SetSound3(sounds[2]);
    // Not placed: its up sound is unused, so the over and down sounds are not looked at.
    EXPECT_TRUE(CollectDependencies(*doc).empty());
    // Placing the button brings all three sounds into use. The second collection sees this without
    // further help, so the marks are worked out anew on each call.
    PlaceClip<CButtonByFrame>(*doc, main, 0, button, 0, 0);
    // The up sound goes under the plain name, while the others have their state added to it.
    const std::vector<DependencyRow> expected = {
        {"sound", "s0.wav", "btn", ""}, {"sound", "s1.wav", "btn over", ""}, {"sound", "s2.wav", "btn down", ""}};
    EXPECT_EQ(CollectDependencies(*doc), expected);
}

// Checks the marks themselves, which decide whether a listed object counts as used.
TEST_F(Dependencies, UsedMarksFollowTheKeyFrames) {
    auto doc = NewDoc();
    CFunMovie& main = *doc->GetMainMovie();
    CShapeBitmap* shown = DependencyBitmap(main, "a.png");
    CShapeBitmap* hidden = DependencyBitmap(main, "b.png");
    NSidedShape* placed = DepBitmapSquare(*doc, main, "placed", shown);
    NSidedShape* listed = DepBitmapSquare(*doc, main, "listed", hidden, false);
    auto owned = std::make_unique<CWavSound>("unused.wav");
    CWavSound* unusedSound = owned.get();
    main.AddSound(std::move(owned));
    // Being in the movie's lists is not enough. The placed shape is marked and passes the mark on
    // to its bitmap, while the listed shape, its bitmap and the sound stay unmarked.
    MarkUsedObjects(main);
    EXPECT_EQ(placed->m_bUsed, 1);
    EXPECT_EQ(listed->m_bUsed, 0);
    EXPECT_TRUE(shown->m_bInUse);
    EXPECT_FALSE(hidden->m_bInUse);
    EXPECT_FALSE(unusedSound->m_bInUse);
    // Placed later, the shape and its bitmap are used again.
    std::unique_ptr<ShapeByFrame> state = std::make_unique<NSidedByFrame>(listed, 0, 1, 0, 1);
    ASSERT_TRUE(doc->GetKeyFrame(0)->AddShapeNoUndo(state, doc.get()));
    doc->GetKeyFrame(0)->AddSound(unusedSound);
    // Marks are not kept up to date by the edits above, so they are computed again before being
    // read.
    MarkUsedObjects(main);
    EXPECT_EQ(listed->m_bUsed, 1);
    EXPECT_TRUE(hidden->m_bInUse);
    EXPECT_TRUE(unusedSound->m_bInUse);
}

}  // namespace
}  // namespace glim::test
