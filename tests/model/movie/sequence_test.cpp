// The key-frame sequence, the object lists and the movie holders.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "movie_test_support.h"

namespace glim::test {
namespace {

// A level-0 test parent the movie owns.
TestParent* AddTestParent(CFunMovie& movie, const char* name) {
    auto parent = std::make_unique<TestParent>(name, 0);
    TestParent* p = parent.get();
    movie.AddShapeParent(std::move(parent));
    return p;
}

std::unique_ptr<CKeyFrame> NewFrame() {
    auto kf = std::make_unique<CKeyFrame>();
    kf->CreateInitialState();
    return kf;
}

// Layout of the sequence as letters, '-' for an empty slot.
std::string Layout(const CFunMovie& movie, const std::vector<CKeyFrame*>& named) {
    std::string out;
    for (auto& kf : movie.m_KeyFrames) {
        if (!kf) {
            out += '-';
            continue;
        }
        for (std::size_t i = 0; i < named.size(); ++i) {
            if (named[i] == kf.get()) out += static_cast<char>('A' + i);
        }
    }
    return out;
}

TEST(KeyFrameSequence, HolesAreRefilledAndKeptByIndexInsert) {
    MovieFixture f;
    auto a = NewFrame(), b = NewFrame(), c = NewFrame(), d = NewFrame(), e = NewFrame();
    std::vector<CKeyFrame*> n{a.get(), b.get(), c.get(), d.get(), e.get()};
    f.movie.SetKeyFrameCount(4);
    f.movie.SetKeyFrameAt(std::move(a), 0);
    f.movie.SetKeyFrameAt(std::move(b), 2);
    EXPECT_EQ(Layout(f.movie, n), "A-B-");
    EXPECT_EQ(f.movie.AddKeyFrame(std::move(c)), 1);
    EXPECT_EQ(f.movie.AddKeyFrame(std::move(d)), 3);
    EXPECT_EQ(f.movie.AddKeyFrame(std::move(e)), 4);
    EXPECT_EQ(Layout(f.movie, n), "ACBDE");

    // Index -1 appends even with holes. The frame taken out is kept, so that the new one is not
    // made where it was (the letters go by the frames' places in memory).
    const std::unique_ptr<CKeyFrame> cleared = f.movie.SetKeyFrameAt(nullptr, 1);
    auto g = NewFrame();
    n.push_back(g.get());
    f.movie.InsertKeyFrame(std::move(g), -1);
    EXPECT_EQ(Layout(f.movie, n), "A-BDEF");

    // Shrinking hands the dropped frames back, growing adds empty slots.
    auto dropped = f.movie.SetKeyFrameCount(2);
    ASSERT_EQ(dropped.size(), 4u);
    EXPECT_EQ(dropped[0].get(), n[1]);
    f.movie.SetKeyFrameCount(5);
    EXPECT_EQ(Layout(f.movie, n), "A----");
}

TEST(KeyFrameSequence, LookUpIsClampedAndOrdinalsSkipGroupedFrames) {
    MovieFixture f(3);
    struct Case {
        int index;
        int expected;
    } cases[] = {{7, 2}, {2, 2}, {0, 0}, {-4, 0}};
    for (const Case& c : cases) EXPECT_EQ(f.movie.GetKeyFrame(c.index), f.Frame(c.expected)) << c.index;

    CFunMovie empty;
    EXPECT_EQ(empty.GetKeyFrame(0), nullptr);

    f.Frame(1)->SetGroup(f.Frame(0));
    EXPECT_EQ(f.movie.FindNthKeyFrameIndex(0), 0);
    EXPECT_EQ(f.movie.FindNthKeyFrameIndex(1), 2);
    EXPECT_EQ(f.movie.FindNthKeyFrameIndex(2), -1);
    EXPECT_EQ(f.movie.GetKeyFrameOrdinal(2), 1);
    EXPECT_EQ(f.movie.GetKeyFrameOrdinal(1), -1);
    EXPECT_EQ(f.movie.GetKeyFrameOrdinal(9), -1);

    // The ordinals of a whole walk, counted in one pass, are those looked up one by one, an
    // empty entry's included.
    f.movie.SetKeyFrameCount(4);
    EXPECT_EQ(f.movie.KeyFrameOrdinals(), (std::vector<int>{0, -1, 1, -1}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(f.movie.KeyFrameOrdinals()[static_cast<size_t>(i)], f.movie.GetKeyFrameOrdinal(i));
}

TEST(KeyFrameSequence, FramesFiledWithoutAStateGetTheirFirstState) {
    MovieFixture f;
    f.movie.AddKeyFrame(std::make_unique<CFrameGroup>());
    f.movie.InsertKeyFrame(std::make_unique<CKeyFrame>(), 0);
    for (auto& kf : f.movie.m_KeyFrames) EXPECT_EQ(kf->GetStateCount(), 1);
    f.movie.Undo(1);  // a group's state is local: refused with the message, no crash
    EXPECT_EQ(f.doc.m_Messages.size(), 1u);
    CBonesFrame bare;
    EXPECT_EQ(bare.GetSharedJointCount(), 0);
    EXPECT_EQ(bare.GetCurrentStateKind(), 0);
}

TEST(KeyFrameSequence, RemoveKeyFrameMarksTheSequenceChangedOnlyWhenItRemoves) {
    MovieFixture f(2);
    f.movie.SetTreeChanged(0);
    f.movie.SetFramesChanged(0);
    CKeyFrame stranger;
    EXPECT_EQ(f.movie.RemoveKeyFrame(&stranger), nullptr);
    EXPECT_EQ(f.movie.GetFramesChanged(), 0);

    CKeyFrame* first = f.Frame(0);
    std::unique_ptr<CKeyFrame> taken = f.movie.RemoveKeyFrame(first);
    EXPECT_EQ(taken.get(), first);
    EXPECT_EQ(f.movie.GetKeyFrameCount(), 1);
    EXPECT_EQ(f.movie.GetTreeChanged(), 1);
    EXPECT_EQ(f.movie.GetFramesChanged(), 1);
}

TEST(KeyFrameSequence, FrameCommandsInsertWhereAskedAndTellTheActions) {
    MovieFixture f(2);
    auto action = std::make_unique<TestAction>();
    TestAction* heard = action.get();
    f.Frame(0)->AddAction(std::move(action));
    TestParent* p = f.AddParent("p", 0);
    f.Place(0, p, 5.0f);
    f.Frame(0)->m_nTweens = 9;

    // A copy after frame 0 carries its shapes and tweens, and the actions hear of it.
    EXPECT_EQ(f.movie.AddCopyOfFrame(0, 0), 1);
    EXPECT_EQ(f.Frame(1)->GetShapeCount(), 1);
    EXPECT_FLOAT_EQ(f.Frame(1)->GetShape(0)->Position().x, 5.0f);
    EXPECT_EQ(f.Frame(1)->m_nTweens, 9);
    EXPECT_EQ(heard->lastInsert, 1);
    EXPECT_EQ(heard->lastIndex, 2);
    EXPECT_TRUE(f.doc.m_bModified);

    // To the end without scenes: appended, no notice.
    heard->lastInsert = -99;
    EXPECT_EQ(f.movie.InsertKeyFrameAfter(0, 1), 3);
    EXPECT_EQ(f.Frame(3)->GetShapeCount(), 0);
    EXPECT_EQ(heard->lastInsert, -99);

    // To the end of the current scene with scenes active.
    SceneList& scenes = f.doc.UseScenes();
    scenes.AddScene(std::make_unique<CScene>("one"));
    scenes.AddScene(std::make_unique<CScene>("two"));
    scenes.GetScene(0)->SetFrameCount(2);
    scenes.GetScene(1)->SetFrameCount(2);
    EXPECT_EQ(f.movie.InsertKeyFrameAfter(0, 1), 2);
    EXPECT_EQ(heard->lastInsert, 2);
}

TEST(ObjectLists, ParentsCarryTheKindOfTheirListAlsoWhenFillingAHole) {
    MovieFixture f;
    f.movie.m_ShapeParents.resize(1);
    auto p = std::make_unique<TestParent>("x");
    TestParent* raw = p.get();
    EXPECT_EQ(f.movie.AddShapeParent(std::move(p)), 0);
    EXPECT_EQ(raw->m_nListKind, 1);
}

// One list that refills its first hole, seen through the movie's own calls.
struct SlotList {
    const char* name;
    std::function<int(CFunMovie&, bool)> add;            // a new object, or none when false
    std::function<void(CFunMovie&, int)> grow;           // to this many slots
    std::function<void(CFunMovie&, int)> empty;          // the slot, in place
    std::function<void(CFunMovie&, int)> erase;          // the slot, closing up
    std::function<std::string(const CFunMovie&)> slots;  // 'x' filled, '-' empty
};

template <class T>
SlotList ListOf(const char* name, OwnedList<T> CFunMovie::*list, int (CFunMovie::*add)(std::unique_ptr<T>),
                std::function<std::unique_ptr<T>()> make) {
    return {name,
            [=](CFunMovie& m, bool object) { return (m.*add)(object ? make() : nullptr); },
            [=](CFunMovie& m, int n) { (m.*list).resize(static_cast<std::size_t>(n)); },
            [=](CFunMovie& m, int i) {
                (m.*list)[static_cast<std::size_t>(i)].reset();
                m.ForgetFreeSlots();
            },
            [=](CFunMovie& m, int i) { (m.*list).erase((m.*list).begin() + i); },
            [=](const CFunMovie& m) {
                std::string out;
                for (const auto& e : m.*list) out += e ? 'x' : '-';
                return out;
            }};
}

std::vector<SlotList> SlotLists() {
    auto frame = [] { return NewFrame(); };
    auto parent = [] { return std::unique_ptr<CShapeParent>(std::make_unique<TestParent>("p")); };
    SlotList keyFrames = ListOf<CKeyFrame>("key frames", &CFunMovie::m_KeyFrames, &CFunMovie::AddKeyFrame, frame);
    keyFrames.grow = [](CFunMovie& m, int n) { m.SetKeyFrameCount(n); };
    keyFrames.empty = [](CFunMovie& m, int i) { m.SetKeyFrameAt(nullptr, i).reset(); };
    keyFrames.erase = [](CFunMovie& m, int i) { m.RemoveKeyFrame(m.GetKeyFrame(i)).reset(); };
    return {keyFrames,
            ListOf<CKeyFrame>("alternate frames", &CFunMovie::m_AltFrames, &CFunMovie::AddAltFrame, frame),
            ListOf<CShapeParent>("shape parents", &CFunMovie::m_ShapeParents, &CFunMovie::AddShapeParent, parent),
            ListOf<CShapeParent>("bones parents", &CFunMovie::m_BonesParents, &CFunMovie::AddBonesParent, parent),
            ListOf<CShapeParent>("char glyph parents", &CFunMovie::m_CharGlyphParents, &CFunMovie::AddCharGlyphParent,
                                 parent),
            ListOf<CShapeParent>("symbol glyph parents", &CFunMovie::m_SymbolGlyphParents,
                                 &CFunMovie::AddSymbolGlyphParent, parent),
            ListOf<CShapeFont>("fonts", &CFunMovie::m_ShapeFonts, &CFunMovie::AddShapeFont,
                               [] { return std::make_unique<CShapeFont>(); }),
            ListOf<CGlyphHolder>("glyph holders", &CFunMovie::m_GlyphHolders, &CFunMovie::AddGlyphHolder,
                                 [] { return std::make_unique<CGlyphHolder>(); }),
            ListOf<CShapeBitmap>("bitmaps", &CFunMovie::m_ShapeBitmaps, &CFunMovie::AddShapeBitmap,
                                 [] { return std::make_unique<CShapeBitmap>("b.png"); }),
            ListOf<CSwfSound>("sounds", &CFunMovie::m_Sounds, &CFunMovie::AddSound,
                              [] { return std::make_unique<CSwfSound>("s.wav"); })};
}

// Saved documents store these indices: whatever made the holes, an add takes
// the first one and appends only when there is none.
TEST(ObjectLists, EveryAddTakesTheFirstHoleWhateverMadeIt) {
    for (const SlotList& l : SlotLists()) {
        SCOPED_TRACE(l.name);
        MovieFixture f;
        CFunMovie& m = f.movie;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(l.add(m, true), i);
        l.empty(m, 1);
        EXPECT_EQ(l.slots(m), "x-x");
        EXPECT_EQ(l.add(m, true), 1);
        EXPECT_EQ(l.add(m, true), 3);

        l.grow(m, 7);
        EXPECT_EQ(l.add(m, true), 4);
        l.empty(m, 0);
        EXPECT_EQ(l.add(m, true), 0);
        EXPECT_EQ(l.add(m, true), 5);
        EXPECT_EQ(l.slots(m), "xxxxxx-");

        // Closing up below the hole moves it down one.
        l.erase(m, 2);
        EXPECT_EQ(l.add(m, true), 5);
        EXPECT_EQ(l.add(m, true), 6);

        // Adding nothing names the slot it would take; past the end it leaves a hole there.
        EXPECT_EQ(l.add(m, false), 7);
        EXPECT_EQ(l.slots(m), "xxxxxxx-");
        EXPECT_EQ(l.add(m, true), 7);
        l.empty(m, 3);
        l.empty(m, 1);
        EXPECT_EQ(l.add(m, false), 1);
        EXPECT_EQ(l.add(m, true), 1);
        EXPECT_EQ(l.add(m, true), 3);
        EXPECT_EQ(l.add(m, true), 8);
        EXPECT_EQ(l.slots(m), "xxxxxxxxx");
    }

    // A batch of parents fills the first hole, then appends.
    MovieFixture h;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(h.movie.AddShapeParent(std::make_unique<TestParent>("p")), i);
    h.movie.m_ShapeParents[0].reset();
    h.movie.ForgetFreeSlots();
    std::vector<std::unique_ptr<CShapeParent>> batch;
    for (int i = 0; i < 3; ++i) batch.push_back(std::make_unique<TestParent>("q"));
    batch.insert(batch.begin() + 1, nullptr);
    h.movie.AddShapeParents(std::move(batch));
    EXPECT_EQ(h.movie.GetShapeParentCount(), 5);
    EXPECT_EQ(h.movie.AddShapeParent(std::make_unique<TestParent>("r")), 5);
}

TEST(ObjectLists, SoundsAreFoundByExactNameAndRemovedByPointer) {
    MovieFixture f;
    auto sound = std::make_unique<CSwfSound>("s.wav");
    CSwfSound* s = sound.get();
    f.movie.AddSound(std::move(sound));
    f.movie.AddSound(std::make_unique<CSwfSound>("t.wav"));
    EXPECT_EQ(f.movie.FindSoundByName("t.wav"), f.movie.GetSound(1));
    EXPECT_EQ(f.movie.FindSoundByName("T.wav"), nullptr);
    std::unique_ptr<CSwfSound> taken = f.movie.RemoveSound(s);
    EXPECT_EQ(taken.get(), s);
    EXPECT_EQ(f.movie.GetSoundCount(), 1);
}

TEST(ObjectLists, LevelMovesShiftTheLevelsBetweenTheTwoParents) {
    MovieFixture f;
    TestParent* a = f.AddParent("a", 2);
    TestParent* x = f.AddParent("x", 3);
    TestParent* y = f.AddParent("y", 4);
    TestParent* b = f.AddParent("b", 5);
    f.movie.MoveShapeToDepth(a, b);
    EXPECT_EQ(b->GetLevel(), 2);
    EXPECT_EQ(a->GetLevel(), 3);
    EXPECT_EQ(x->GetLevel(), 4);
    EXPECT_EQ(y->GetLevel(), 5);
}

TEST(MovieHolder, SharedMovieLivesUntilTheLastHolderGoes) {
    BasicMovieContext doc;
    MovieHandle shared = MakeMovie();
    CFunMovie* movie = shared.get();
    movie->SetDocument(&doc);
    movie->m_bMainMovie = 0;
    movie->AppendNewKeyFrame();
    auto first = std::make_unique<CFunMovieHolder>(shared);
    auto second = std::make_unique<CFunMovieHolder>(std::move(shared));
    first->AddRef();
    second->AddRef();
    EXPECT_EQ(movie->GetUseCount(), 2);

    // Giving a holder its own movie again keeps the movie and its one use.
    first->SetMovie(movie->shared_from_this());
    EXPECT_EQ(movie->GetUseCount(), 2);
    EXPECT_EQ(first->GetMovie(), movie);

    first->Release();
    first.reset();
    EXPECT_EQ(movie->GetUseCount(), 1);
    EXPECT_EQ(movie->GetKeyFrameCount(), 1);

    // Replacing the last handle deletes the old movie (the sanitizer would
    // report a leak or a double free otherwise).
    MovieHandle other = MakeMovie();
    second->SetMovie(other);
    EXPECT_EQ(other->GetUseCount(), 1);
    second->Release();
    second.reset();
    EXPECT_EQ(other.use_count(), 1);
}

TEST(MovieHolder, EitherOfTwoHoldersMayGoFirst) {
    // A clip shown in two places: whichever holder goes first, the other still
    // shows a whole movie, and the movie's contents go with the last holder.
    for (bool firstGoesFirst : {true, false}) {
        SCOPED_TRACE(firstGoesFirst ? "first holder goes first" : "second holder goes first");
        BasicMovieContext doc;
        TestParent* parent = nullptr;
        std::unique_ptr<CFunMovieHolder> holders[2];
        {
            MovieHandle movie = MakeMovie();
            movie->SetDocument(&doc);
            movie->m_bMainMovie = 0;
            parent = AddTestParent(*movie, "p");
            auto state = MakeShape(parent);
            movie->AppendNewKeyFrame()->AddShapeNoUndo(state);
            holders[0] = std::make_unique<CFunMovieHolder>(movie);
            holders[1] = std::make_unique<CFunMovieHolder>(std::move(movie));
        }
        for (auto& h : holders) h->AddRef();
        CFunMovie* shown = holders[0]->GetMovie();
        ASSERT_EQ(shown, holders[1]->GetMovie());
        EXPECT_EQ(shown->GetUseCount(), 2);

        const int gone = firstGoesFirst ? 0 : 1;
        holders[gone]->Release();
        holders[gone].reset();
        CFunMovieHolder& kept = *holders[1 - gone];
        // The remaining holder's movie is intact: its parent and key frame are still there.
        ASSERT_EQ(kept.GetMovie(), shown);
        EXPECT_EQ(shown->GetUseCount(), 1);
        EXPECT_EQ(shown->GetShapeParent(0), parent);
        ASSERT_EQ(shown->GetKeyFrameCount(), 1);
        EXPECT_EQ(shown->GetKeyFrame(0)->GetShapeCount(), 1);
        EXPECT_EQ(parent->GetUseCount(), 1);
        kept.Release();
        holders[1 - gone].reset();  // the last handle: contents and movie go (the sanitizer checks)
    }
}

TEST(MovieHolder, DisplayNameAndChildLinksFollowTheSpriteShapes) {
    BasicMovieContext doc;
    CFunMovieHolder outer(MakeMovie());
    auto inner = std::make_unique<CFunMovieHolder>(MakeMovie());
    CFunMovie* outerMovie = outer.GetMovie();
    CFunMovie* innerMovie = inner->GetMovie();
    outerMovie->SetDocument(&doc);
    innerMovie->SetDocument(&doc);
    outer.AddRef();
    inner->AddRef();

    auto clip = std::make_unique<TestParent>("mc7");
    clip->kind = &kTestSpriteKind;
    clip->holder = inner.get();
    clip->nested = innerMovie;
    outerMovie->AddShapeParent(std::move(clip));

    std::string name;
    outer.GetDisplayName(name);
    EXPECT_EQ(name, "Main movie");
    outer.LinkChildHolders();
    EXPECT_EQ(inner->GetParent(), &outer);
    inner->GetDisplayName(name);
    EXPECT_EQ(name, "mc7");

    // A holder whose parent's movie holds no shape of it leaves the name alone.
    CFunMovieHolder stray(nullptr);
    stray.SetParent(&outer);
    name = "kept";
    stray.GetDisplayName(name);
    EXPECT_EQ(name, "kept");

    outer.UnlinkChildHolders();
    EXPECT_EQ(inner->GetParent(), nullptr);
    inner->Release();
    inner.reset();
    outer.Release();
}

TEST(MovieHolder, NestingThatLoopsBackIsWalkedOnce) {
    // Two movies that hold each other, as a damaged document could make them.
    BasicMovieContext doc;
    MovieHandle ownA = MakeMovie(), ownB = MakeMovie();
    CFunMovie& a = *ownA;
    CFunMovie& b = *ownB;
    CFunMovie c;
    auto pa = std::make_unique<TestParent>("toB");
    pa->nested = &b;
    auto pb = std::make_unique<TestParent>("toA");
    pb->nested = &a;
    a.AddShapeParent(std::move(pa));
    b.AddShapeParent(std::move(pb));
    int found = 0;
    a.ContainsMovie(&c, found);
    EXPECT_EQ(found, 0);
    a.ContainsMovie(&b, found);
    EXPECT_EQ(found, 1);
    found = 0;
    a.ContainsMovie(&a, found);
    EXPECT_EQ(found, 1);

    // Linking the holders of such movies ends too.
    CFunMovieHolder ha(ownA), hb(ownB);
    static_cast<TestParent*>(a.GetShapeParent(0))->kind = &kTestSpriteKind;
    static_cast<TestParent*>(a.GetShapeParent(0))->holder = &hb;
    static_cast<TestParent*>(b.GetShapeParent(0))->kind = &kTestSpriteKind;
    static_cast<TestParent*>(b.GetShapeParent(0))->holder = &ha;
    ha.LinkChildHolders();
    EXPECT_EQ(hb.GetParent(), &ha);
    EXPECT_EQ(ha.GetParent(), nullptr);
    // Each holder cuts its links as it goes (the movies outlive it): the one
    // left must not be reached through the one gone.
    static_cast<TestParent*>(a.GetShapeParent(0))->holder = nullptr;
}

TEST(MovieContents, ObjectsGoAfterTheirUsersOnEitherPath) {
    // A vertex shape holds a use of its bitmap and releases it when it goes;
    // the sanitizer reports a use after free if the bitmap went first.
    for (bool deleteContents : {true, false}) {
        BasicMovieContext doc;
        auto movie = std::make_unique<CFunMovie>();
        movie->SetDocument(&doc);
        auto bitmap = std::make_unique<CShapeBitmap>("pic.png");
        auto shape = std::make_unique<NSidedShape>("poly");
        shape->SetShapeBitmap(bitmap.get());
        movie->AddShapeBitmap(std::move(bitmap));
        movie->AddShapeParent(std::move(shape));
        CKeyFrame* kf = movie->AppendNewKeyFrame();
        std::unique_ptr<ShapeByFrame> state = std::make_unique<NSidedByFrame>(movie->GetShapeParent(0), 0, 1, 0, 1);
        kf->AddShapeNoUndo(state);
        if (deleteContents) movie->DeleteContents();
        movie.reset();
    }
}

TEST(MovieContents, MainMovieEmptiesEveryListAndTheColourSamples) {
    BasicMovieContext doc;
    CFunMovie movie;
    movie.SetDocument(&doc);
    TestParent* p = AddTestParent(movie, "p");
    movie.AddParsedShape(MakeShape(p));
    auto parsed = std::make_unique<CKeyFrame>();
    parsed->CreateInitialState();
    movie.AddParsedKeyFrame(std::move(parsed));
    movie.AddAltFrame(std::make_unique<CKeyFrame>());
    movie.AddSound(std::make_unique<CSwfSound>("s.wav"));
    movie.DeleteContents();
    EXPECT_EQ(movie.GetParsedShapeCount(), 0);
    EXPECT_EQ(movie.GetParsedKeyFrameCount(), 0);
    EXPECT_EQ(movie.GetAltFrameCount(), 0);
    EXPECT_EQ(movie.GetShapeParentCount(), 0);
    EXPECT_EQ(movie.GetSoundCount(), 0);
    EXPECT_EQ(doc.m_nColorSampleDeletes, 1);
}

TEST(MovieContents, MovieShowingAnothersObjectsDeletesOnlyItsKeyFrames) {
    BasicMovieContext doc;
    CFunMovie owner;
    owner.SetDocument(&doc);
    TestParent* shared = AddTestParent(owner, "shared");
    {
        CFunMovie view;
        view.SetDocument(&doc);
        view.m_bMainMovie = 0;
        CKeyFrame* kf = view.AppendNewKeyFrame();
        auto s = MakeShape(shared);
        kf->AddShapeNoUndo(s);
        EXPECT_EQ(shared->GetUseCount(), 1);
        view.DeleteContents();
        EXPECT_EQ(view.GetKeyFrameCount(), 0);
        EXPECT_EQ(view.GetShapeParentCount(), 0);
    }
    EXPECT_EQ(shared->GetUseCount(), 0);
    EXPECT_EQ(owner.GetShapeParent(0), shared);
    EXPECT_EQ(doc.m_nColorSampleDeletes, 0);
}

}  // namespace
}  // namespace glim::test
