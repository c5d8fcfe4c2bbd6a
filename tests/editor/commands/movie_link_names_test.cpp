// The "Movie Clips" page of the link names: which movie clips it lists and in what order, and the
// rename that refuses a name another movie clip, sound or image has.

#include "editor/dialogs/movie_link_names.h"

#include <fstream>

#include "base/host/scripted_host.h"
#include "document/doc_fixture.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"

namespace glim::test {
namespace {

using namespace glim::editor;

class MovieLinkNames : public DocTest {
protected:
    // The raw pointer is taken before the move, which empties the shared pointer. It stays usable
    // only as long as the document keeps the clip.
    CFunMovie* AddClip(CFunDoc& doc, const std::string& description, const std::string& link, bool button = false,
                       bool component = false) {
        auto movie = std::make_shared<CFunMovie>();
        movie->m_Description = description;
        movie->m_LinkageName = link;
        movie->m_bSymbolMovie = button ? 1 : 0;
        movie->m_bComponentMovie = component ? 1 : 0;
        CFunMovie* raw = movie.get();
        doc.AddMovieClip(std::move(movie));
        return raw;
    }
    // The rows of the clips this test added.
    std::vector<MovieClipLinkRow> OwnRows(CFunDoc& doc, int first) {
        std::vector<MovieClipLinkRow> rows;
        for (const MovieClipLinkRow& r : MovieClipLinkRows(doc))
            if (r.entry >= first) rows.push_back(r);
        return rows;
    }
};

// Button and component clips get no row, and the rest are sorted by description. A row's entry is
// still the clip's index in the document: Alpha was added third, so it comes first in the list
// with entry first + 2.
TEST_F(MovieLinkNames, ListsPlainClipsByDescriptionAndRefusesADuplicate) {
    auto doc = NewDoc();
    const int first = doc->GetMovieClipCount();
    AddClip(*doc, "Zeta", "z");
    AddClip(*doc, "Button", "used by a button", true);
    AddClip(*doc, "Alpha", "a");
    AddClip(*doc, "Pane", "", false, true);
    AddClip(*doc, "Empty", "");
    doc->AddExportSound(std::make_unique<CSwfSound>("s.mp3"));
    doc->m_ExportSounds.back().object->m_LinkName = "used by a sound";
    doc->AddExportBitmap(std::make_unique<CShapeBitmap>("i.png"));
    doc->m_ExportBitmaps.back().object->m_LinkName = "used by an image";
    std::vector<MovieClipLinkRow> rows = OwnRows(*doc, first);
    // This has to be an ASSERT, because the lines below index three rows.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (MovieClipLinkRow{"Alpha", "a", first + 2}));
    EXPECT_EQ(rows[1], (MovieClipLinkRow{"Empty", "", first + 4}));
    EXPECT_EQ(rows[2], (MovieClipLinkRow{"Zeta", "z", first}));
    // The first column is twice as wide as the second, and a few units stay unused: 200 + 100 of
    // 303, and 264 + 132 of 400.
    EXPECT_EQ(MovieClipColumnWidths(303), (std::pair<int, int>{200, 100}));
    EXPECT_EQ(MovieClipColumnWidths(400), (std::pair<int, int>{264, 132}));

    struct Case {
        const char* name;
        int row;
        std::optional<std::string> answer;
        bool renamed;
        const char* message;
    };
    // The cases share one document and run in order. "another clip's name" needs row 0 to still be
    // called "a", which a later case clears. The button's name is refused although the button has
    // no row, so the check covers more clips than the list shows. An empty name may be shared.
    const Case cases[] = {
        {"its own name again", 0, "a", true, nullptr},
        {"a button's name", 0, "used by a button", false, kLinkNameUsed},
        {"another clip's name", 2, "a", false, kLinkNameUsed},
        {"a sound's name", 0, "used by a sound", false, kLinkNameUsed},
        {"an image's name", 2, "used by an image", false, kLinkNameUsed},
        {"cleared while another is empty", 0, "", true, nullptr},
        {"cancelled", 0, std::nullopt, false, nullptr},
        {"a new name", 2, "zed", true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        doc->SetModifiedFlag(false);
        // Messages pile up over the cases, so each case compares against the count it started
        // with.
        const std::size_t messages = MessageTexts().size();
        // A reference is needed: a successful rename updates the row in place, and later cases
        // start from that new name.
        MovieClipLinkRow& row = rows[static_cast<std::size_t>(c.row)];
        const std::string before = row.linkName;
        std::string shown;
        EXPECT_EQ(RenameMovieClipLink(*doc, row,
                                      [&](const std::string& current) {
                                          shown = current;
                                          return c.answer;
                                      }),
                  c.renamed);
        EXPECT_EQ(shown, before);
        // Confirming a clip's own name counts as a rename, so it marks the document modified too.
        EXPECT_EQ(doc->IsModified(), c.renamed);
        EXPECT_EQ(row.linkName, c.renamed ? *c.answer : before);
        // Row and document must agree after a refusal or a cancel as well as after a rename.
        EXPECT_EQ(doc->GetMovieClip(row.entry).Movie()->m_LinkageName, row.linkName);
        ASSERT_EQ(MessageTexts().size(), messages + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(MessageTexts().back(), c.message);
        }
    }
}

// ---- the "Sounds" and "Images" pages

class MediaLinkNames : public DocTest {
protected:
    // The base set-up runs first because m_dir and NewDoc come from it. The document folder is set
    // to the test directory so that assets inside it can be listed by bare file name.
    void SetUp() override {
        DocTest::SetUp();
        doc = NewDoc();
        doc->m_strDocFolder = m_dir.string() + "/";
    }
    // The file holds one character, enough for a check by extension but not for reading it as
    // sound.
    std::string Touch(const std::string& name) {
        const fs::path path = m_dir / name;
        std::ofstream(path) << "x";
        return path.string();
    }
    // In the rows of sounds and images, the description field carries the asset's path.
    static std::vector<std::string> Paths(const std::vector<MovieClipLinkRow>& rows) {
        std::vector<std::string> out;
        for (const MovieClipLinkRow& r : rows) out.push_back(r.description);
        return out;
    }
    // Order matters here: the guard refers to the host, and members are destroyed in reverse, so
    // the guard goes before the host it points to. Both exist before SetUp creates the document.
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    std::unique_ptr<CFunDoc> doc;
};

TEST_F(MediaLinkNames, AddTakesKnownKindsRelativeToTheDocumentAndFindsAnAssetAgain) {
    // A real recording is needed because adding a sound reads it; the capitals test that the
    // extension is matched regardless of case.
    fs::copy_file(std::string(GLIM_TEST_SOURCE_DIR) + "/tests/data/sound/tone_128k.mp3", m_dir / "TONE.MP3");
    struct Case {
        const char* name;
        MediaLinkKind kind;
        std::string path;
        int entry;
        const char* message;
    };
    // The expected entry is the asset's index within its kind, or -1 when nothing is added. Images
    // get 0 and 1, the repeated b.png finds 0 again, and B.png gets 2 because it differs in case.
    // The Touch calls run while this table is built, so those files exist before the first add.
    const Case cases[] = {
        {"a png inside the folder", MediaLinkKind::Images, Touch("b.png"), 0, nullptr},
        {"a jpg", MediaLinkKind::Images, Touch("a.jpg"), 1, nullptr},
        {"the same png again", MediaLinkKind::Images, (m_dir / "b.png").string(), 0, nullptr},
        {"paths compare exactly", MediaLinkKind::Images, (m_dir / "B.png").string(), 2, nullptr},
        {"a bitmap of another kind", MediaLinkKind::Images, Touch("c.bmp"), -1, kNotSupportedImage},
        {"an mp3 in capitals", MediaLinkKind::Sounds, (m_dir / "TONE.MP3").string(), 0, nullptr},
        {"a wav says nothing", MediaLinkKind::Sounds, Touch("d.wav"), -1, nullptr},
        {"an unreadable mp3 is not added", MediaLinkKind::Sounds, Touch("bad.mp3"), -1, "any"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the host's records lets each case expect zero or one message.
        host.ClearRecords();
        doc->SetModifiedFlag(false);
        EXPECT_EQ(AddMediaLink(*doc, c.kind, c.path), c.entry);
        // Finding an asset that is already listed still marks the document modified, as with the
        // second b.png.
        EXPECT_EQ(doc->IsModified(), c.entry >= 0);
        if (!c.message) {
            EXPECT_TRUE(host.Messages().empty());
        } else if (std::string(c.message) != "any") {
            ASSERT_EQ(host.Messages().size(), 1u);
            EXPECT_EQ(host.Messages()[0].text, c.message);
        } else {
            // With "any" the wording is left open and just the number of messages is checked.
            EXPECT_EQ(host.Messages().size(), 1u);
        }
    }
    // The listing is sorted with capitals before small letters, so B.png, added last, comes first.
    EXPECT_EQ(Paths(MediaLinkRows(*doc, MediaLinkKind::Images)), (std::vector<std::string>{"B.png", "a.jpg", "b.png"}));
    EXPECT_EQ(Paths(MediaLinkRows(*doc, MediaLinkKind::Sounds)), std::vector<std::string>{"TONE.MP3"});
    ASSERT_EQ(doc->m_ExportSounds.size(), 1u);
    // A positive duration shows that the sound was really read when it was added.
    EXPECT_GT(doc->m_ExportSounds[0].object->m_fDuration, 0.0f);
}

TEST_F(MediaLinkNames, LinkNamesAreUniqueWithinAKindAndDeleteDropsTheEntry) {
    doc->AddExportBitmap(std::make_unique<CShapeBitmap>("one.png"));
    doc->AddExportBitmap(std::make_unique<CShapeBitmap>("two.png"));
    doc->AddExportSound(std::make_unique<CSwfSound>("one.mp3"));
    // The returned function keeps just the pointer, which is fine for string literals since they
    // live as long as the program.
    const auto answer = [](const char* name) {
        return [name](const std::string&) { return std::optional<std::string>(name); };
    };
    std::vector<MovieClipLinkRow> images = MediaLinkRows(*doc, MediaLinkKind::Images);
    std::vector<MovieClipLinkRow> sounds = MediaLinkRows(*doc, MediaLinkKind::Sounds);
    // Both images have an empty link name: clearing one is no clash.
    EXPECT_TRUE(RenameMediaLink(*doc, MediaLinkKind::Images, images[0], answer("")));
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_TRUE(RenameMediaLink(*doc, MediaLinkKind::Images, images[0], answer("hero")));
    EXPECT_EQ(images[0].linkName, "hero");
    EXPECT_EQ(doc->m_ExportBitmaps[0].object->m_LinkName, "hero");
    // Its own name again is kept; another image, a sound or a movie clip may not share it, since
    // the exported asset table names each asset once.
    EXPECT_TRUE(RenameMediaLink(*doc, MediaLinkKind::Images, images[0], answer("hero")));
    // The flag is reset here so that the check after the refusals below sees only what they did.
    doc->SetModifiedFlag(false);
    EXPECT_FALSE(RenameMediaLink(*doc, MediaLinkKind::Sounds, sounds[0], answer("hero")));
    EXPECT_FALSE(RenameMediaLink(*doc, MediaLinkKind::Images, images[1], answer("hero")));
    auto clip = std::make_shared<CFunMovie>();
    clip->m_LinkageName = "clip";
    doc->AddMovieClip(std::move(clip));
    EXPECT_FALSE(RenameMediaLink(*doc, MediaLinkKind::Sounds, sounds[0], answer("clip")));
    // Three refusals give three messages: "hero" for a sound, "hero" for the second image and
    // "clip" for a sound. The accepted renames before them added none.
    ASSERT_EQ(host.Messages().size(), 3u);
    EXPECT_EQ(host.Messages()[2].text, kLinkNameUsed);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->m_ExportSounds[0].object->m_LinkName, "");
    EXPECT_FALSE(RenameMediaLink(*doc, MediaLinkKind::Images, images[1],
                                 [](const std::string&) { return std::optional<std::string>(); }));

    doc->SetModifiedFlag(false);
    EXPECT_TRUE(DeleteMediaLink(*doc, MediaLinkKind::Images, 0));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(Paths(MediaLinkRows(*doc, MediaLinkKind::Images)), std::vector<std::string>{"two.png"});
    // An entry past the end is refused; one image is left, so 4 does not exist.
    EXPECT_FALSE(DeleteMediaLink(*doc, MediaLinkKind::Images, 4));
    EXPECT_TRUE(DeleteMediaLink(*doc, MediaLinkKind::Sounds, 0));
    EXPECT_TRUE(MediaLinkRows(*doc, MediaLinkKind::Sounds).empty());
}

// An asset passed by plain pointer stays the caller's; the list just counts a use of it. Adding it
// twice gives one entry and one use, and deleting that entry brings the count back to 0. The sound
// is a local that dies before the fixture's document, so its entry must be gone by the end of the
// test.
TEST_F(MediaLinkNames, DeleteGivesBackTheUseOfAnAssetTheListDoesNotOwn) {
    CSwfSound kept("kept.mp3");
    doc->AddExportSound(&kept);
    doc->AddExportSound(&kept);
    EXPECT_EQ(kept.GetUseCount(), 1) << "listed once";
    EXPECT_TRUE(DeleteMediaLink(*doc, MediaLinkKind::Sounds, 0));
    EXPECT_EQ(kept.GetUseCount(), 0);
    EXPECT_TRUE(doc->m_ExportSounds.empty());
    EXPECT_FALSE(DeleteMediaLink(*doc, MediaLinkKind::Sounds, 0)) << "no longer listed";
}

}  // namespace
}  // namespace glim::test
