// Clean-up of the object lists, merging of duplicates, shape levels and default names.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kinds/vertex/vertex_shape.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/vertex.h"
#include "movie_test_support.h"

namespace glim::test {
namespace {

// Lists the shape parents' names in list order. An empty slot is written as "-", so a hole left in
// the list shows up in a comparison instead of being skipped or dereferenced.
std::vector<std::string> ParentNames(const CFunMovie& movie) {
    std::vector<std::string> names;
    for (auto& p : movie.m_ShapeParents) names.push_back(p ? p->GetName() : "-");
    return names;
}

TEST(CleanUp, CleanMovieKeepsEverythingButTheStoredStates) {
    MovieFixture f(2);
    TestParent* a = f.AddParent("a", 0);
    TestParent* b = f.AddParent("b", 1);
    f.Place(0, a);
    f.Place(1, b);
    auto sound = std::make_unique<CSwfSound>("s.wav");
    // The frame gets the raw pointer before the movie takes ownership; after the std::move below,
    // `sound` is null and could no longer be handed to the frame. The frame's reference is what
    // lets the sound survive the clean-up.
    f.Frame(1)->AddSound(sound.get());
    f.movie.AddSound(std::move(sound));
    f.Frame(0)->PushState(0, "Move", 0, f.doc);
    f.movie.CleanUpObjects();
    EXPECT_EQ(ParentNames(f.movie), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(f.movie.GetSoundCount(), 1);
    EXPECT_EQ(f.Frame(0)->GetStateCount(), 1);
    EXPECT_TRUE(f.doc.m_Messages.empty());
}

// Runs the purge twice on one movie. The first run returns 1 and drops the parent, font and bitmap
// that nothing refers to; the second meets a negative count, returns 0 and leaves the lists it has
// not reached yet untouched.
TEST(CleanUp, UnusedObjectsGoAndANegativeCountStopsWithItsMessage) {
    MovieFixture f(1);
    TestParent* used = f.AddParent("used", 0);
    f.AddParent("unused", 1);
    f.Place(0, used);
    f.movie.AddShapeFont(std::make_unique<CShapeFont>("Arial", 400, 0, 0));
    f.movie.AddShapeBitmap(std::make_unique<CShapeBitmap>("unused.png"));
    EXPECT_EQ(f.movie.PurgeUnreferencedObjects(), 1);
    EXPECT_EQ(ParentNames(f.movie), (std::vector<std::string>{"used"}));
    EXPECT_EQ(f.movie.GetShapeFontCount(), 0);
    EXPECT_EQ(f.movie.GetShapeBitmapCount(), 0);

    // A broken count: fonts are reached before bitmaps and sounds, which stay.
    auto font = std::make_unique<CShapeFont>("Arial", 400, 0, 0);
    font->SetUseCount(-1);
    f.movie.AddShapeFont(std::move(font));
    f.movie.AddShapeBitmap(std::make_unique<CShapeBitmap>("b.png"));
    f.movie.AddSound(std::make_unique<CSwfSound>("s.wav"));
    // The new bitmap and sound have no users, so a completed purge would have removed them as it
    // did "unused.png". That they are still there afterwards proves the purge ended at the font.
    EXPECT_EQ(f.movie.PurgeUnreferencedObjects(), 0);
    ASSERT_EQ(f.doc.m_Messages.size(), 1u);
    EXPECT_EQ(f.doc.m_Messages[0], "Negative reference count for shape fonts. Quit the program.");
    EXPECT_EQ(f.movie.GetShapeBitmapCount(), 1);
    EXPECT_EQ(f.movie.GetSoundCount(), 1);
    // Puts the font's count back to zero before the fixture destroys the movie, so that the
    // deliberately broken count does not outlive the check.
    f.movie.GetShapeFont(0)->SetUseCount(0);
}

// Breaks one list per case and compares the exact text reported for it. The number in `list` only
// selects a branch of the switch below; it is not an index known to the movie.
TEST(CleanUp, NegativeMessagesNameTheirList) {
    const struct {
        int list;
        const char* message;
    } cases[] = {
        {0, "Negative reference count for shape parent. Quit the program."},
        {1, "Negative reference count for bones parent. Quit the program."},
        {2, "Negative reference count for glyph holders. Quit the program."},
        {3, "Negative reference count for shape bitmaps. Quit the program."},
        {4, "Negative reference count for sounds. Quit the program."},
        {5, "Negative reference count for glyph parent. Quit the program."},
    };
    for (const auto& c : cases) {
        // A new fixture for each case keeps the message list empty at the start, so exactly one
        // message is expected, and a count broken in one case cannot stop the purge of the next.
        MovieFixture f;
        switch (c.list) {
            case 0:
                f.AddParent("p")->m_nUseCount = -1;
                break;
            case 1: {
                auto p = std::make_unique<TestParent>("b");
                p->m_nUseCount = -1;
                f.movie.AddBonesParent(std::move(p));
                break;
            }
            case 2: {
                auto h = std::make_unique<CGlyphHolder>();
                // Uses -2 where the other cases use -1, so the check has to react to a count below
                // zero and not just to the value -1.
                h->SetUseCount(-2);
                f.movie.AddGlyphHolder(std::move(h));
                break;
            }
            case 3: {
                auto b = std::make_unique<CShapeBitmap>("x.png");
                b->SetUseCount(-1);
                f.movie.AddShapeBitmap(std::move(b));
                break;
            }
            case 4: {
                auto s = std::make_unique<CSwfSound>("x.wav");
                s->SetUseCount(-1);
                f.movie.AddSound(std::move(s));
                break;
            }
            case 5: {
                auto p = std::make_unique<TestParent>("c");
                p->m_nUseCount = -1;
                f.movie.AddCharGlyphParent(std::move(p));
                break;
            }
        }
        EXPECT_EQ(f.movie.PurgeUnreferencedObjects(), 0);
        ASSERT_EQ(f.doc.m_Messages.size(), 1u) << c.list;
        EXPECT_EQ(f.doc.m_Messages[0], c.message);
        // Leave the movie consistent for its deletion.
        for (auto* list : {&f.movie.m_ShapeParents, &f.movie.m_BonesParents, &f.movie.m_CharGlyphParents}) {
            for (auto& p : *list) p->m_nUseCount = 0;
        }
    }
}

TEST(CleanUp, VertexParentsNoPointUsesArePurgedAfterTheStatesGo) {
    MovieFixture f(1);
    auto shape = std::make_unique<ShapeWV>("poly");
    // The raw pointer is taken while `shape` still owns the object. The movie owns it from the
    // next line on, and `poly` stays usable because the movie keeps the shape throughout the test.
    ShapeWV* poly = shape.get();
    f.movie.AddShapeParent(std::move(shape));
    CVertexParent* used = poly->AddVertexParent(std::make_unique<CVertexParent>());
    poly->AddVertexParent(std::make_unique<CVertexParent>());  // never referenced
    // Stands in for a point that refers to this vertex parent. With a count of 1 it survives the
    // purge, while the second one, still at 0, is removed.
    used->AddRef();
    f.Frame(0)->PushState(0, "Move", 0, f.doc);
    f.movie.PurgeUnusedVertexParents();
    EXPECT_EQ(f.Frame(0)->GetStateCount(), 1);
    ASSERT_EQ(poly->GetVertexParentCount(), 1);
    EXPECT_EQ(poly->GetVertexParent(0), used);

    // A broken count stops the purge with its message.
    used->Release();
    // The first release takes the count from 1 to 0 and this one to -1. At 0 the vertex parent
    // would merely be unused and purged; only the negative value produces the message and keeps it
    // in the list.
    used->Release();
    f.movie.PurgeUnusedVertexParents();
    EXPECT_EQ(poly->GetVertexParentCount(), 1);
    ASSERT_EQ(f.doc.m_Messages.size(), 1u);
    EXPECT_EQ(f.doc.m_Messages[0], "Negative reference count for vertex parent. Quit the program.");
    // Raises the count from -1 back to 0 before the shape and its vertex parents are destroyed.
    used->AddRef();
}

// The two "drum.wav" sounds become one: frame 1 is pointed at the first object, whose count rises
// from 1 to 2. "idle.wav" has no duplicate but no user either, and the expected count of 1 shows
// that merging drops it as well.
TEST(Merging, DuplicateSoundsAreMergedIntoTheFirst) {
    MovieFixture f(2);
    auto s1 = std::make_unique<CSwfSound>("drum.wav");
    auto s2 = std::make_unique<CSwfSound>("drum.wav");
    auto s3 = std::make_unique<CSwfSound>("idle.wav");
    CSwfSound* first = s1.get();
    f.Frame(0)->AddSound(s1.get());
    f.Frame(1)->AddSound(s2.get());
    f.movie.AddSound(std::move(s1));
    f.movie.AddSound(std::move(s2));
    f.movie.AddSound(std::move(s3));
    f.movie.MergeDuplicateSounds();
    ASSERT_EQ(f.movie.GetSoundCount(), 1);
    EXPECT_EQ(f.movie.GetSound(0), first);
    EXPECT_EQ(first->GetUseCount(), 2);
    EXPECT_EQ(f.Frame(1)->GetSound(0), first);
}

TEST(Merging, FontsMergeByExactIdentityAndKeepOnlyUsedGlyphs) {
    MovieFixture f;
    // Builds a font with the given glyphs and returns a raw pointer for later comparison by
    // identity. The movie owns the font, so the pointer is valid only as long as merging keeps
    // that font.
    auto add = [&](const char* name, int weight, std::initializer_list<char> glyphs) {
        auto font = std::make_unique<CShapeFont>(name, weight, 0, 0);
        for (char c : glyphs) font->AddGlyph(std::make_unique<CFontGlyph>(static_cast<std::uint16_t>(c)));
        CShapeFont* raw = font.get();
        f.movie.AddShapeFont(std::move(font));
        return raw;
    };
    CShapeFont* arial = add("Arial", 700, {'A', 'Z'});
    CShapeFont* lower = add("arial", 700, {'A'});
    CShapeFont* dup = add("Arial", 700, {'B', 'Q'});
    CShapeFont* kept = add("Arial", 700, {'C'});
    // Name and weight equal those of the first "Arial", so this flag is the only thing that keeps
    // the font out of the merge.
    kept->SetSwiFlag(1);

    // Makes a text parent that uses the font. Setting the pointer by hand does not count as a
    // reference, hence the AddRef, and the parent's own use count is set to 1 because it is placed
    // in no key frame.
    auto use = [&](CShapeFont* font, const char* text) {
        TestParent* p = f.AddParent(text, f.movie.GetShapeParentCount());
        p->kind = &kTestTextKind;
        p->altText = text;
        p->font = font;
        font->AddRef();
        p->m_nUseCount = 1;
    };
    use(dup, "AB");
    use(lower, "A");
    use(kept, "C");

    f.movie.MergeDuplicateFonts();
    // "Arial" absorbed the duplicate; "arial" differs by case; the "$swi$" font stays.
    ASSERT_EQ(f.movie.GetShapeFontCount(), 3);
    EXPECT_EQ(f.movie.GetShapeFont(0), arial);
    EXPECT_EQ(f.movie.GetShapeFont(1), lower);
    EXPECT_EQ(f.movie.GetShapeFont(2), kept);
    // The first "Arial" had no text of its own. Its count of 1 is the reference of the text "AB",
    // moved over from the duplicate.
    EXPECT_EQ(arial->GetUseCount(), 1);
    EXPECT_EQ(arial->GetGlyphCount(), 2);  // only A and B, used by "AB"
    EXPECT_TRUE(arial->HasGlyph('A'));
    // B came from the duplicate, whose glyphs are therefore taken over before it goes. Its Q and
    // the first font's Z occur in no text and are dropped, which leaves A and B.
    EXPECT_TRUE(arial->HasGlyph('B'));
    EXPECT_FALSE(arial->HasGlyph('Z'));
    for (auto& p : f.movie.m_ShapeParents) p->m_nUseCount = 0;
}

// A font keeps the glyphs of the characters its texts hold, wherever a text turns from single
// bytes to characters of several, and however many texts before it need the font's other glyphs;
// a character past 16 bits needs no glyph.
TEST(Merging, FontsKeepTheGlyphsOfEveryCharacterTheirTextsHold) {
    struct Case {
        const char* name;
        std::vector<std::string> texts;
        std::vector<std::uint16_t> kept;
    };
    // Sorted ascending, so the list can also serve as an expected result. 0xF600 equals the low 16
    // bits of U+1F600, the character in the case past 16 bits: a code cut down to 16 bits would
    // wrongly keep this glyph and fail that case.
    const std::vector<std::uint16_t> glyphs{'A', 'B', 'Z', 0xE9, 0x20AC, 0xF600};
    // `count` texts of `text`, then `last`.
    auto many = [](int count, const std::string& text, const std::string& last) {
        std::vector<std::string> texts(static_cast<std::size_t>(count), text);
        texts.push_back(last);
        return texts;
    };
    // Texts are UTF-8: C3 A9 is 0xE9, E2 82 AC is 0x20AC and EF 98 80 is 0xF600. The literal with
    // the trailing B is split in two because a hex escape takes every hex digit that follows, and
    // B would become part of \xA9.
    for (const auto& c : std::vector<Case>{
             {"single bytes only", {"BA"}, {'A', 'B'}},
             {"single bytes on both sides of a two-byte letter",
              {"A\xC3\xA9"
               "B"},
              {'A', 'B', 0xE9}},
             {"a text that starts with a three-byte letter", {"\xE2\x82\xACZ"}, {'Z', 0x20AC}},
             {"the letters of two texts together", {"A", "\xC3\xA9"}, {'A', 0xE9}},
             {"a character past 16 bits keeps no glyph of its low bits", {"\xF0\x9F\x98\x80"}, {}},
             {"no text", {""}, {}},
             {"a letter only the last of many texts holds", many(600, "AB", "Z"), {'A', 'B', 'Z'}},
             {"a letter of several bytes only the last of many texts holds",
              many(600, "ABZ\xC3\xA9\xE2\x82\xAC", "\xEF\x98\x80"), glyphs},
             {"many texts after every letter is held", many(600, "ABZ\xC3\xA9\xE2\x82\xAC\xEF\x98\x80", "A"), glyphs},
         }) {
        SCOPED_TRACE(c.name);
        MovieFixture f;
        auto owned = std::make_unique<CShapeFont>("Arial", 400, 0, 0);
        CShapeFont* font = owned.get();
        for (std::uint16_t g : glyphs) font->AddGlyph(std::make_unique<CFontGlyph>(g));
        f.movie.AddShapeFont(std::move(owned));
        for (const std::string& text : c.texts) {
            TestParent* p = f.AddParent(text, f.movie.GetShapeParentCount());
            p->kind = &kTestTextKind;
            p->altText = text;
            p->font = font;
            font->AddRef();
            p->m_nUseCount = 1;
        }
        // There is only one font here, so nothing can be merged; the call still trims the glyphs,
        // which is the part under test.
        f.movie.MergeDuplicateFonts();
        ASSERT_EQ(f.movie.GetShapeFontCount(), 1);
        std::vector<std::uint16_t> left;
        for (int i = 0; i < font->GetGlyphCount(); ++i) left.push_back(font->GlyphAt(i)->GetCode());
        // Sorting makes the comparison independent of the order in which the font stores its
        // remaining glyphs. The expected lists must be written in ascending order for the same
        // reason.
        std::sort(left.begin(), left.end());
        EXPECT_EQ(left, c.kept);
        for (auto& p : f.movie.m_ShapeParents) p->m_nUseCount = 0;
    }
}

TEST(Merging, DuplicateBitmapsArePointedAtTheFirst) {
    MovieFixture f;
    auto b1 = std::make_unique<CShapeBitmap>("pic.png");
    auto b2 = std::make_unique<CShapeBitmap>("pic.png");
    CShapeBitmap* first = b1.get();
    TestParent* p = f.AddParent("p", 0);
    p->bitmap = b2.get();
    // Each bitmap gets one reference by hand: the second for the parent that points at it, the
    // first for an imagined user. After the merge the first holds both, which gives the count of
    // 2.
    b2->AddRef();
    first->AddRef();
    f.movie.AddShapeBitmap(std::move(b1));
    f.movie.AddShapeBitmap(std::move(b2));
    f.movie.MergeDuplicateBitmaps();
    ASSERT_EQ(f.movie.GetShapeBitmapCount(), 1);
    EXPECT_EQ(p->bitmap, first);
    EXPECT_EQ(first->GetUseCount(), 2);
}

struct LevelCase {
    const char* name;
    std::vector<int> levels;
    // Expected from both the uniqueness check and the sort: 1 for accepted levels, 0 for refused
    // ones. Levels that are all zero count as accepted although they are shared.
    int result;
    std::vector<int> after;       // levels in list order afterwards
    // For levels {5, 0, 2} the sorted order is 0, 2, 5, so the original indices read {1, 2, 0}
    // while the levels become 0, 1, 2. A refused list keeps both its order and its levels.
    std::vector<int> orderAfter;  // indices of the original parents in list order
};

TEST(ShapeLevels, SortingClosesGapsRefusesClashesAndToleratesHugeLevels) {
    const LevelCase cases[] = {
        {"gaps close", {5, 0, 2}, 1, {0, 1, 2}, {1, 2, 0}},
        {"shared level refused", {3, 3}, 0, {3, 3}, {0, 1}},
        {"negative refused", {-1, 4}, 0, {-1, 4}, {0, 1}},
        {"all zero left alone", {0, 0, 0}, 1, {0, 0, 0}, {0, 1, 2}},
        {"huge levels", {2000000000, 7, 2147483647}, 1, {0, 1, 2}, {1, 0, 2}},
        {"empty", {}, 1, {}, {}},
    };
    for (const LevelCase& c : cases) {
        SCOPED_TRACE(c.name);
        MovieFixture f;
        std::vector<CShapeParent*> original;
        for (int level : c.levels) original.push_back(f.AddParent("p", level));
        // Has to run before the sort, which rewrites the levels to 0, 1, 2 and would hide what the
        // check thinks of the original ones.
        const int unique = f.movie.CheckShapeLevelsUnique();
        EXPECT_EQ(f.movie.SortShapeParentsByLevel(), c.result);
        EXPECT_EQ(unique, c.result);
        ASSERT_EQ(f.movie.GetShapeParentCount(), static_cast<int>(c.after.size()));
        for (std::size_t i = 0; i < c.after.size(); ++i) {
            // Compares pointers, since all parents are named "p" and a name could not tell them
            // apart.
            EXPECT_EQ(f.movie.GetShapeParent(static_cast<int>(i)), original[static_cast<std::size_t>(c.orderAfter[i])]);
            EXPECT_EQ(f.movie.GetShapeParent(static_cast<int>(i))->GetLevel(), c.after[i]);
        }
    }
}

// Sorting leaves the list without holes, its levels 0 .. n-1 and each parent marked as held by
// the movie's list, also when the levels already rise from 0 by one.
TEST(ShapeLevels, SortingLeavesNoHoleAndEveryParentMarkedAsTheListsOwn) {
    struct Case {
        const char* name;
        std::vector<int> levels;
        // A value equal to the number of levels puts the hole after the last parent, as 3 does for
        // three levels.
        int holeAt;    // a hole before this parent, or -1
        int unmarked;  // this parent not marked as the list's, or -1
    };
    for (const Case& c : std::vector<Case>{
             {"levels rising by one", {0, 1, 2}, -1, -1},
             {"levels rising by one after a hole", {0, 1, 2}, 1, -1},
             {"levels rising by one before a hole at the end", {0, 1, 2}, 3, -1},
             {"levels rising by one, a parent not marked", {0, 1, 2}, -1, 2},
             {"levels rising with a gap", {0, 2, 3}, -1, 0},
         }) {
        SCOPED_TRACE(c.name);
        MovieFixture f;
        std::vector<CShapeParent*> original;
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            if (c.holeAt == static_cast<int>(i)) f.movie.m_ShapeParents.push_back(nullptr);
            original.push_back(f.AddParent("p", c.levels[i]));
        }
        if (c.holeAt == static_cast<int>(c.levels.size())) f.movie.m_ShapeParents.push_back(nullptr);
        // Clears the mark so that the final check on m_nListKind passes only if the sort sets it
        // again, even where the levels already need no change.
        if (c.unmarked >= 0) original[static_cast<std::size_t>(c.unmarked)]->m_nListKind = 0;
        EXPECT_EQ(f.movie.SortShapeParentsByLevel(), 1);
        // Looks at the vector itself, so a hole that the sort left behind would make the sizes
        // differ.
        ASSERT_EQ(f.movie.m_ShapeParents.size(), original.size());
        for (std::size_t i = 0; i < original.size(); ++i) {
            EXPECT_EQ(f.movie.m_ShapeParents[i].get(), original[i]);
            EXPECT_EQ(original[i]->GetLevel(), static_cast<int>(i));
            EXPECT_EQ(original[i]->m_nListKind, 1);
        }
    }
}

TEST(ShapeLevels, RebuildFollowsTheDrawingOrderOfTheKeyFrames) {
    MovieFixture f(2);
    TestParent* a = f.AddParent("a", 9);
    TestParent* b = f.AddParent("b", 9);
    TestParent* c = f.AddParent("c", 9);
    f.Place(0, a);
    f.Place(0, b);
    f.Place(1, b);
    f.Place(1, c);
    // All three parents share level 9, which cannot express that a is drawn before b, so the check
    // answers 0. The rebuild gets a before b from frame 0 and b before c from frame 1; b, present
    // in both, links them into levels 0, 1 and 2.
    EXPECT_EQ(f.movie.CheckLevelsAgainstFrames(), 0);
    f.movie.RebuildShapeLevels();
    EXPECT_EQ(a->GetLevel(), 0);
    EXPECT_EQ(b->GetLevel(), 1);
    EXPECT_EQ(c->GetLevel(), 2);
    EXPECT_EQ(f.movie.GetRelinkParentCount(), 0);
    EXPECT_EQ(f.movie.CheckLevelsAgainstFrames(), 1);

    // Clashing levels are rebuilt from the frames by the purge, then sorted.
    a->SetLevel(4);
    // The levels are now 4, 1 and 4. Sorting alone would refuse the clash between a and c, so the
    // purge can only succeed with 1 if it takes the levels from the frames first.
    c->SetLevel(4);
    EXPECT_EQ(f.movie.PurgeUnreferencedObjects(), 1);
    EXPECT_EQ(ParentNames(f.movie), (std::vector<std::string>{"a", "b", "c"}));
}

TEST(DefaultNames, ProposalsStartAfterTheCountOfTheKind) {
    MovieFixture f(1);
    std::string name;
    f.movie.MakeUniqueMovieClipName(name);
    EXPECT_EQ(name, "mc1");
    f.movie.MakeUniqueListBoxName(name);
    EXPECT_EQ(name, "listbox1");

    // Adds a sprite and places it in frame 0 only on request. The level is the parent count before
    // the insertion, so the clips get distinct levels.
    auto clip = [&](const char* n, bool inFrame) {
        TestParent* p = f.AddParent(n, f.movie.GetShapeParentCount());
        p->kind = &kTestSpriteKind;
        if (inFrame) f.Place(0, p);
        return p;
    };
    clip("mc2", true);
    clip("mc3", true);
    f.movie.MakeUniqueMovieClipName(name);
    EXPECT_EQ(name, "mc4");  // N = 2, mc3 taken, mc1 not proposed

    // A clip in no key frame counts only when every shape counts.
    clip("mc5", false);
    f.movie.MakeUniqueMovieClipName(name);
    EXPECT_EQ(name, "mc4");
    // Now all three clips count, so proposals start at mc4, which is free. The result equals the
    // one above, but there mc3 was tried first and found taken.
    f.movie.MakeUniqueMovieClipName(name, 1);
    EXPECT_EQ(name, "mc4");
    clip("mc4", false);
    f.movie.MakeUniqueMovieClipName(name);
    EXPECT_EQ(name, "mc4");
    // With every shape counted N is 4, so mc5 is tried first, is taken by the clip in no frame,
    // and mc6 follows. The default call above still gives mc4, since it ignores the unplaced mc4
    // and mc5.
    f.movie.MakeUniqueMovieClipName(name, 1);
    EXPECT_EQ(name, "mc6");

    // A combo box does not count as a list box.
    TestParent* combo = f.AddParent("x", 50);
    combo->kind = &kTestComboBoxKind;
    // The combo box is placed in a frame so that only its kind, not its absence from the frames,
    // can keep it out of the count.
    f.Place(0, combo);
    f.movie.MakeUniqueListBoxName(name);
    EXPECT_EQ(name, "listbox1");
}

TEST(DefaultNames, FallbackAndLabelsAndInstanceChecks) {
    MovieFixture f(1);
    // None of these clips has a name of the form "mc" plus a number. Their count of 999 alone
    // moves the first proposal so far up that the fallback name is given.
    for (int i = 0; i < 999; ++i) {
        TestParent* p = f.AddParent("m" + std::to_string(i), i);
        p->kind = &kTestSpriteKind;
        f.Place(0, p);
    }
    std::string name;
    f.movie.MakeUniqueMovieClipName(name);
    EXPECT_EQ(name, "mc1a");

    MovieFixture g(1);
    TestParent* text = g.AddParent("t", 0);
    text->kind = &kTestTextKind;
    g.Place(0, text);
    g.Place(0, g.AddParent("s1", 1));
    g.Place(0, g.AddParent("s2", 2));
    // The text in the frame is not counted, only the two plain shapes, so the label is S3 and not
    // S4. Without any bones the other label starts at B1.
    g.movie.MakeShapeLabel(name);
    EXPECT_EQ(name, "S3");
    g.movie.MakeBonesLabel(name);
    EXPECT_EQ(name, "B1");

    TestParent* first = g.AddParent("a", 3);
    first->kind = &kTestSpriteKind;
    TestParent* second = g.AddParent("a", 4);
    second->kind = &kTestSpriteKind;
    g.Place(0, second);
    EXPECT_EQ(g.movie.IsInstanceNameUsed("a"), 0);  // the first "a" is in no frame
    // The answer depends on which of the two parents is asked about: 1 for the placed one, 0 for
    // the one in no frame. One parent with a duplicate is enough for AnyDuplicateInstanceNames to
    // return 1.
    EXPECT_EQ(g.movie.HasDuplicateInstanceName(second), 1);
    EXPECT_EQ(g.movie.HasDuplicateInstanceName(first), 0);
    EXPECT_EQ(g.movie.AnyDuplicateInstanceNames(), 1);
}

}  // namespace
}  // namespace glim::test
