/*
 * Documents built in memory or loaded from fixtures go through the writer and the reader here, and
 * the resulting text, fields and messages are compared. Fill builds the document for the
 * round-trip, gzip and malformed cases, using AddFrame for its key frames, while DataPath and
 * ReadFile fetch the stored fixtures. The malformed suite edits one place in the v94 fixture per
 * case, then shows that a failed open gives one message and leaves the filled document as it was.
 * The last two tests feed the same fixture to the insert and paste readers, which place its frames
 * in different lists of the target movie.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "formats/fun/doc_io.h"
#include "formats/fun/fun_writer.h"
#include "formats/fun/movie/movie_section.h"
#include "formats/fun/movie/reader_kinds.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "support/live_doc.h"

namespace glim {
namespace {

using test::LiveDoc;

namespace fs = std::filesystem;

// GLIM_TEST_DATA, when set, replaces the whole root including "/tests/data", because the two
// literals are joined before the choice is made. With the variable set to "/d", the name "x.fun"
// gives "/d/docfile/x.fun".
std::string DataPath(const std::string& name) {
    const char* root = std::getenv("GLIM_TEST_DATA");
    return std::string(root ? root : GLIM_SOURCE_DIR "/tests/data") + "/docfile/" + name;
}

// Binary mode keeps the CR LF pairs as stored, which the exact text comparisons depend on. A file
// that cannot be opened gives an empty string rather than an error.
std::string ReadFile(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// The movie takes ownership of the frame, so the pointer is taken before the move and the caller
// must not delete it. The tween count is set after the frame has joined the movie.
CKeyFrame* AddFrame(CFunMovie& movie, const std::string& name, int tweens, int unit) {
    auto kf = std::make_unique<CKeyFrame>(unit);
    kf->CreateInitialState();
    kf->SetText(name);
    kf->SetTweenUnit(unit);
    CKeyFrame* raw = kf.get();
    movie.AddKeyFrame(std::move(kf));
    raw->m_nTweens = tweens;
    return raw;
}

// A document with scenes, a frame group and key frames of unusual labels.
void Fill(LiveDoc& doc) {
    doc.m_Settings.m_nMovieWidth = 800;
    doc.m_Settings.m_strMetaTitle = "Title";
    // Drops whatever scenes the document started with, so that the two added below are the whole
    // list and the later count of 2 holds.
    doc.GetScenes()->m_Scenes.clear();
    doc.GetScenes()->AddScene(std::make_unique<CScene>("One"));
    // The three escaped bytes are the euro sign in UTF-8, so a scene name outside ASCII takes part
    // in the round trip.
    doc.GetScenes()->AddScene(std::make_unique<CScene>("Two \xE2\x82\xAC"));
    doc.GetScenes()->m_Scenes[0]->SetFrameCount(2);
    CFunMovie& m = doc.MainMovie();
    m.m_Description = "desc";
    auto group = std::make_unique<CFrameGroup>();
    group->SetText("Group");
    CKeyFrame* g = group.get();
    // The group goes in first and so takes index 0. That index is how the next frame's link is
    // saved: the gzip test looks for "$g$" followed by 0 after "Start".
    m.AddKeyFrame(std::move(group));
    AddFrame(m, "Start", -1, 1)->SetGroup(g);
    AddFrame(m, std::string(5000, 'L'), 7, 0);
    // A label takes one line in the file, so this break cannot survive saving; the round-trip test
    // expects "line break", with one space for the CR LF pair.
    AddFrame(m, "line\r\nbreak", 3, 2);
}

TEST(MovieFile, OpensSavesAndOpensAgainUnchanged) {
    LiveDoc doc(LiveDoc::Start::NoKeyFrames);
    Fill(doc);
    std::string first;
    ASSERT_TRUE(doc.WriteText(first));

    LiveDoc read;
    ASSERT_TRUE(read.OpenText(first)) << read.FirstMessage();
    CFunMovie& m = read.MainMovie();
    // The group is counted with the three key frames, so the labelled frames sit at indexes 1 to
    // 3.
    ASSERT_EQ(m.GetKeyFrameCount(), 4);
    EXPECT_NE(dynamic_cast<CFrameGroup*>(m.GetKeyFrame(0)), nullptr);
    // The saved link is an index, so it must resolve to the new document's own frame 0 and not
    // merely to some group of the same name.
    EXPECT_EQ(m.GetKeyFrame(1)->GetGroup(), m.GetKeyFrame(0));
    std::string label;
    m.GetKeyFrame(2)->GetText(label);
    EXPECT_EQ(label, std::string(5000, 'L'));
    m.GetKeyFrame(3)->GetText(label);
    EXPECT_EQ(label, "line break");
    EXPECT_EQ(m.GetKeyFrame(2)->m_nTweens, 7);
    EXPECT_EQ(m.m_Description, "desc");
    ASSERT_EQ(read.GetScenes()->GetSceneCount(), 2);
    EXPECT_EQ(read.GetScenes()->GetScene(1)->GetName(), "Two \xE2\x82\xAC");
    EXPECT_EQ(read.m_Settings.m_nMovieWidth, 800u);
    EXPECT_EQ(read.m_Settings.m_strMetaTitle, "Title");
    // The file's one movie is read first; the components document's library movies follow.
    ASSERT_FALSE(read.m_SavedMovies.empty());
    EXPECT_EQ(read.m_SavedMovies[0], &m);

    // The second and third texts show that saving is stable once a document has been read;
    // comparing with the first also shows that the reader lost nothing the writer puts out.
    std::string second;
    ASSERT_TRUE(read.WriteText(second));
    LiveDoc third;
    ASSERT_TRUE(third.OpenText(second));
    std::string again;
    ASSERT_TRUE(third.WriteText(again));
    EXPECT_EQ(second, again);
    // Only the line break of the label changed on the first save.
    EXPECT_EQ(first, second);
}

TEST(MovieFile, EmptyMovieSectionIsNineZeroCounts) {
    LiveDoc doc(LiveDoc::Start::NoKeyFrames);
    FunWriter out(doc);
    // With no frames or library objects, the text is the four movie fields, of which the
    // description and link are empty lines, followed by the counts.
    ASSERT_TRUE(SaveMovie(out, doc.MainMovie(), doc.MainHolder(), doc));
    EXPECT_EQ(out.Text(),
              "$fnm$\r\n$si$\r\n1\r\n$nr$\r\n1\r\n$des$\r\n\r\n$lnk$\r\n\r\n$nso$\r\n0\r\n$nbi$\r\n0\r\n"
              "$ncp$\r\n0\r\n$nfo$\r\n0\r\n$ngp$\r\n0\r\n$nho$\r\n0\r\n$nbp$\r\n0\r\n$nsp$\r\n0\r\n"
              "$nfr$\r\n0\r\n");
    // A component movie writes nothing.
    CFunMovie component;
    // This flag alone makes the save succeed with no output, so a null holder is enough for the
    // call below.
    component.m_bComponentMovie = 1;
    FunWriter none(doc);
    EXPECT_TRUE(SaveMovie(none, component, nullptr, doc));
    EXPECT_EQ(none.Text(), "");
    // The current holder is put back.
    EXPECT_EQ(doc.PeekCurrentMovieHolder(), doc.MainHolder());
}

TEST(MovieFile, FixturesOfEveryVersionOpen) {
    struct Case {
        const char* file;
        int frames;
        const char* firstLabel;
        int firstTweenUnit;
        int scenes;
    } cases[] = {
        {"frames_v94.fun", 3, "Chapter", 0, 2},
        {"frames_v94.fun.gz", 3, "Chapter", 0, 2},
        // A document without scenes opens with one.
        {"frames_v38.fun", 2, "First", 0, 1},
        {"frames_v12.fun", 1, "Only", 0, 1},
    };
    // A new document per case keeps frames, scenes and messages of one fixture out of the next.
    // The plain and gzip v94 files share their expected values, so unpacking must not change what
    // is read.
    for (const Case& c : cases) {
        LiveDoc doc;
        // Only ".fun" files open; a compressed one is known by its content.
        const std::string path = doc.FilePath("fixture.fun");
        fs::copy_file(DataPath(c.file), path);
        ASSERT_TRUE(doc.Open(path)) << c.file << ": " << doc.FirstMessage();
        CFunMovie& m = doc.MainMovie();
        ASSERT_EQ(m.GetKeyFrameCount(), c.frames) << c.file;
        std::string label;
        m.GetKeyFrame(0)->GetText(label);
        EXPECT_EQ(label, c.firstLabel) << c.file;
        EXPECT_EQ(doc.GetScenes()->GetSceneCount(), c.scenes) << c.file;
        // Read, write, read, write gives the same text.
        std::string one, two;
        // The first text is not compared with the fixture, since the older files are written back
        // in the current format; only the second pass has to match the first.
        ASSERT_TRUE(doc.WriteText(one));
        LiveDoc again;
        ASSERT_TRUE(again.OpenText(one));
        ASSERT_TRUE(again.WriteText(two));
        EXPECT_EQ(one, two) << c.file;
    }
    LiveDoc v94;
    ASSERT_TRUE(v94.Open(DataPath("frames_v94.fun")));
    // The bytes spell "Café" followed by two Japanese characters in UTF-8, covering both two-byte
    // and three-byte sequences.
    EXPECT_EQ(v94.GetScenes()->GetScene(1)->GetName(), "Caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC");
    EXPECT_EQ(v94.MainMovie().GetKeyFrame(1)->GetGroup(), v94.MainMovie().GetKeyFrame(0));
    EXPECT_EQ(v94.MainMovie().GetKeyFrame(2)->m_bStreamSound, 1);
    EXPECT_EQ(v94.m_Settings.m_nFrameRate, 12u);
    EXPECT_FALSE(v94.m_Settings.m_bLoop);
    // The current text of the v94 fixture is exactly what this version writes.
    std::string written;
    ASSERT_TRUE(v94.WriteText(written));
    // Both sides are raw bytes, so a changed tag order, number format or line ending fails here. A
    // deliberate format change needs the fixture updated with it.
    EXPECT_EQ(written, ReadFile(DataPath("frames_v94.fun")));
    // An old Windows-1252 document reads as UTF-8.
    LiveDoc v12;
    ASSERT_TRUE(v12.Open(DataPath("frames_v12.fun")));
    // The expected text is "Crème": the accented letter is one byte in Windows-1252 and becomes
    // the two bytes C3 A8.
    EXPECT_EQ(v12.MainMovie().m_Description, "Cr\xC3\xA8me");
}

TEST(MovieFile, SavedFilesAreGzipWithCrLfLinesAndReopen) {
    // The process id in the directory name keeps test runs that overlap from writing to the same
    // files.
    fs::path dir = fs::temp_directory_path() / ("glim-moviefile-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "doc.fun").string();
    LiveDoc doc(LiveDoc::Start::NoKeyFrames);
    Fill(doc);
    ASSERT_TRUE(doc.Save(path));
    std::string cmd = "zcat '" + path + "' > '" + (dir / "z.txt").string() + "'";
    // Unpacking with the system's zcat checks the gzip format independently of the program's own
    // reader, which could otherwise agree with a faulty writer.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::string unpacked = ReadFile((dir / "z.txt").string());
    // Searching backwards from position 0 can match only at the start, so this tests a prefix:
    // version 94 first, then the width of 800 that Fill set.
    EXPECT_EQ(unpacked.rfind("$v$\r\n94\r\n$mw$\r\n800\r\n", 0), 0u);
    EXPECT_NE(unpacked.find("\r\n$kf$\r\n$n$\r\nStart\r\n$g$\r\n0\r\n"), std::string::npos);
    LiveDoc read;
    ASSERT_TRUE(read.Open(path));
    const std::string plain = (dir / "plain.fun").string();
    // Saving the reopened document uncompressed must give the same bytes as the unpacked file, so
    // compression wraps the text without altering it.
    read.m_bSaveCompressed = false;
    ASSERT_TRUE(read.Save(plain));
    EXPECT_EQ(ReadFile(plain), unpacked);
    fs::remove_all(dir);
}

struct BadCase {
    // Used as the test's name suffix, which GoogleTest requires to be unique and made of letters,
    // digits and underscores.
    const char* name;
    const char* from;  // replaced in the v94 fixture
    const char* to;    // "<cut>": the text ends where `from` begins
    const char* message;
};

class MalformedDocuments : public ::testing::TestWithParam<BadCase> {};

TEST_P(MalformedDocuments, GiveTheirMessageAndLeaveTheDocumentAsItWas) {
    const BadCase& c = GetParam();
    std::string text = ReadFile(DataPath("frames_v94.fun"));
    // Only the first match is changed, so `from` must be long enough to pick out the intended
    // place. If the fixture changes and the text is gone, the case stops here instead of passing
    // by accident.
    size_t at = text.find(c.from);
    ASSERT_NE(at, std::string::npos) << c.from;
    if (std::string(c.to) == "<cut>") {
        // The cut removes `from` as well. Cutting at "$tu$" ends the text just before that tag, so
        // the reader reports it as expected.
        text.resize(at);
    } else {
        text.replace(at, std::string(c.from).size(), c.to);
    }

    LiveDoc doc(LiveDoc::Start::NoKeyFrames);
    // The document is filled rather than empty, so that content lost or replaced by the failed
    // read shows up in the comparison at the end.
    Fill(doc);
    std::string before;
    ASSERT_TRUE(doc.WriteText(before));
    CFunMovie* movie = &doc.MainMovie();
    doc.ClearMessages();

    EXPECT_FALSE(doc.OpenText(text));
    ASSERT_EQ(doc.Messages().size(), 1u);
    EXPECT_EQ(doc.Messages()[0], c.message);
    // The address is compared, not just the content: pointers held to the movie must remain usable
    // after a failed open.
    EXPECT_EQ(&doc.MainMovie(), movie);
    EXPECT_EQ(doc.GetCurrentMovie(), movie);
    EXPECT_EQ(doc.PeekCurrentMovieHolder(), doc.MainHolder());
    std::string after;
    // The failed read may have changed this field, which would alter the text written below, so it
    // is put back before the comparison.
    doc.m_nFileVersion = 94;
    ASSERT_TRUE(doc.WriteText(after));
    EXPECT_EQ(after, before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDocuments,
    ::testing::Values(
        BadCase{"truncated", "$tu$\r\n0", "<cut>", "expected $tu$ in CKeyFrame"},
        BadCase{"truncatedrecord", "$kf$\r\n$n$\r\nA long", "<cut>", "File is corrupted. End tag was not reached."},
        BadCase{"noend", "$end$\r\n", "", "File is corrupted. End tag was not reached."},
        BadCase{"unknowntag", "$gf$", "$gx$", "unknown tag $gx$"},
        BadCase{"missingtag", "$tu$\r\n1", "$tx$\r\n1", "expected $tu$ in CKeyFrame"},
        BadCase{"streamflag", "$ss$\r\n1", "$ss$\r\n2", "bad value for $ss$ in CKeyFrame"},
        BadCase{"grouppastend", "$g$\r\n0\r\n", "$g$\r\n5\r\n", "bad value for $group$ in CKeyFrame"},
        BadCase{"groupnegative", "$g$\r\n0\r\n", "$g$\r\n-7\r\n", "bad value for $group$ in CKeyFrame"},
        BadCase{"grouphuge", "$g$\r\n0\r\n", "$g$\r\n99999999999\r\n", "bad value for $group$ in CKeyFrame"},
        BadCase{"groupself", "$gf$\r\n$n$\r\nChapter\r\n$g$\r\n-1", "$gf$\r\n$n$\r\nChapter\r\n$g$\r\n0",
                "bad value for $group$ in CFrameGroup"},
        BadCase{"framecount", "$nfr$\r\n3", "$nfr$\r\n2000000000", "bad value for $nfr$ in CFunMovie"},
        BadCase{"shapecount", "$nsh$\r\n0", "$nsh$\r\n1000000", "bad value for $nsh$ in CKeyFrame"},
        BadCase{"framesound", "$nsh$\r\n0\r\n$kf$", "$nsh$\r\n0\r\n$fs$\r\n0\r\n$kf$",
                "bad value for $fs$ in CKeyFrame"},
        BadCase{"loop", "$loop$\r\n0", "$loop$\r\n7", "bad value for $loop$"},
        BadCase{"scenecount", "$s$\r\n2", "$s$\r\n-2", "bad value for $s$ in CScene"},
        BadCase{"moviestart", "$si$", "$sx$", "expected $si$ in CFunMovie"},
        BadCase{"nestedwithoutclip", "$gf$", "$mc$", "bad value for $mc$ in CFunMovie"},
        BadCase{"nestedend", "$gf$", "$mce$", "unknown tag $mce$"},
        BadCase{"newer", "$v$\r\n94", "$v$\r\n95",
                "WARNING: File you are loading was created by a version of Glimmerstride later "
                "than the current one"}),
    [](const testing::TestParamInfo<BadCase>& info) { return std::string(info.param.name); });

TEST(ReaderKinds, InsertPutsTopLevelFramesInTheSecondListAndUndoesAFailure) {
    LiveDoc target(LiveDoc::Start::NoKeyFrames);
    AddFrame(target.MainMovie(), "Existing", -1, 0);
    std::string text = ReadFile(DataPath("frames_v94.fun"));
    {
        // The inner scope ends the reader's life before the results are checked and before a
        // second one is made on the same document.
        CFunFileInsert insert(target, "mem");
        ASSERT_TRUE(insert.ReadDocumentText(text));
    }
    // One frame is the "Existing" one and the other comes from the file.
    EXPECT_EQ(target.MainMovie().GetKeyFrameCount(), 2);  // the frame group goes to the key frames
    EXPECT_EQ(target.MainMovie().GetAltFrameCount(), 2);
    // The inserting reader keeps the document's own settings.
    EXPECT_EQ(target.m_Settings.m_nFrameRate, 16u);
    // The file's own width is kept apart in this field, while the document's settings stay
    // untouched.
    EXPECT_EQ(target.m_nReadWidth, 640u);

    // "$end$" with its CR LF takes seven of these eight characters.
    std::string broken = text.substr(0, text.size() - 8);  // no end tag
    CFunFileInsert insert(target, "mem");
    EXPECT_FALSE(insert.ReadDocumentText(broken));
    // The counts equal those after the first insert: frames read before the failure are taken out
    // again, and the earlier insert stays.
    EXPECT_EQ(target.MainMovie().GetKeyFrameCount(), 2);
    EXPECT_EQ(target.MainMovie().GetAltFrameCount(), 2);
    EXPECT_EQ(target.LastMessage(), "File is corrupted. End tag was not reached.");
}

TEST(ReaderKinds, PastedFramesKeepTheValuesOfNewFramesAndPastedShapesSkipTheFrame) {
    std::string text = ReadFile(DataPath("frames_v94.fun"));
    LiveDoc target(LiveDoc::Start::NoKeyFrames);
    {
        CFunFilePasteFrames paste(target, "mem");
        ASSERT_TRUE(paste.ReadDocumentText(text)) << target.FirstMessage();
    }
    CFunMovie& m = target.MainMovie();
    // Pasted frames wait in a parsed list of their own instead of joining the movie's key frames.
    ASSERT_EQ(m.GetParsedKeyFrameCount(), 2);
    std::string label;
    m.GetParsedKeyFrame(1)->GetText(label);
    EXPECT_EQ(label, "");
    // A tween count of -1 and an empty label are what a new frame has; the values in the file's
    // record are read past, not applied.
    EXPECT_EQ(m.GetParsedKeyFrame(1)->m_nTweens, -1);
    EXPECT_EQ(target.m_Settings.m_nMovieWidth, 550u);

    LiveDoc shapes(LiveDoc::Start::NoKeyFrames);
    CFunFilePasteShapes pasteShapes(shapes, "mem");
    ASSERT_TRUE(pasteShapes.ReadDocumentText(text));
    // The key-frame records create no frames here, so the parsed list stays empty.
    EXPECT_EQ(shapes.MainMovie().GetParsedKeyFrameCount(), 0);
    EXPECT_EQ(shapes.MainMovie().GetKeyFrameCount(), 1);  // only the frame group
}

}  // namespace
}  // namespace glim
