/*
 * Saves and loads document texts, plain and gzip-packed, and checks the bytes that come back, the
 * error given for each kind of bad file, and that a save leaves no other file beside the document.
 * The file tests work in a folder that their fixture makes before each test and removes after it.
 * FunWriter's sending of pieces to a sink, as a large text needs, is tested in memory. The last
 * tests go through ReadDocument, which loads the file, reads its header and body and shows the
 * load error as a message.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "formats/fun/doc_io.h"
#include "formats/fun/fun_file.h"
#include "formats/fun/fun_writer.h"
#include "test_support.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder of its own, so that a test can count the files a save leaves
// behind.
class DocIo : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test's name keep tests that run at the same time in several
        // processes out of each other's folders.
        dir = fs::temp_directory_path() / ("glim-docio-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    // Runs after a failed ASSERT as well, so a failing test leaves no folder behind.
    void TearDown() override { fs::remove_all(dir); }

    std::string Write(const std::string& name, const std::string& bytes) {
        std::string path = (dir / name).string();
        // The stream is a temporary: the file is written out and closed at the end of this
        // statement, before a test opens it by the path.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::string Gzip(const std::string& text) { return test::Gzip(text); }
    static std::string Data(const std::string& name) {
        const char* root = std::getenv("GLIM_TEST_DATA");
        return std::string(root ? root : GLIM_SOURCE_DIR "/tests/data") + "/docfile/" + name;
    }

    fs::path dir;
};

// The text has CR LF line ends, and the loader must hand them on unchanged from both files.
TEST_F(DocIo, PlainAndCompressedTextsLoadAlike) {
    const std::string text = "$v$\r\n94\r\n$end$\r\n";
    std::string plain, packed;
    ASSERT_EQ(LoadDocumentText(Write("a.fun", text), plain), DocLoadError::None);
    ASSERT_EQ(LoadDocumentText(Write("b.fun", Gzip(text)), packed), DocLoadError::None);
    EXPECT_EQ(plain, text);
    EXPECT_EQ(packed, text);
}

TEST_F(DocIo, RefusesWhatIsNoDocument) {
    // Unknown first bytes give UnknownFormat: "$version$" starts like a document but not with
    // "$v$", and the third byte of a gzip file must be 8, for deflate. ExpandFailed needs a proper
    // gzip start with bad data behind it, so one case is cut off at 60 bytes and the other has
    // letters after the ten bytes of the header. The lengths given to std::string keep the zero
    // bytes in it.
    struct Case {
        const char* name;
        std::string bytes;
        DocLoadError error;
    } cases[] = {
        {"empty", "", DocLoadError::UnknownFormat},
        {"two", "$v", DocLoadError::UnknownFormat},
        {"version", "$version$\n94\n", DocLoadError::UnknownFormat},
        {"zipmagic", "PK\x03\x04", DocLoadError::UnknownFormat},
        {"gzipstored", std::string("\x1f\x8b\x07", 3), DocLoadError::UnknownFormat},
        {"gziptruncated", Gzip(std::string(100000, 'x')).substr(0, 60), DocLoadError::ExpandFailed},
        {"gzipgarbage", std::string("\x1f\x8b\x08\0\0\0\0\0\0\x03garbage", 18), DocLoadError::ExpandFailed},
    };
    for (const auto& c : cases) {
        std::string text;
        EXPECT_EQ(LoadDocumentText(Write(c.name, c.bytes), text), c.error) << c.name;
    }
    std::string text;
    EXPECT_EQ(LoadDocumentText((dir / "missing.fun").string(), text), DocLoadError::CannotOpen);
    EXPECT_EQ(DocLoadMessage(DocLoadError::UnknownFormat), "Fun file is compressed but compression format is unknown.");
}

TEST_F(DocIo, UnpacksTextsOfExactChunkSizesAndConcatenatedMembers) {
    std::string text = "$v$\n94\n";
    // The 7 bytes so far are filled up to exactly 2 * 65535 = 131070, so unpacking in pieces of
    // 65535 bytes ends right at the edge of a piece, where a last empty piece is easily taken for
    // an error.
    text += std::string(65535 * 2 - text.size(), 'a');
    std::string out;
    ASSERT_EQ(LoadDocumentText(Write("chunks.fun", Gzip(text)), out), DocLoadError::None);
    EXPECT_EQ(out, text);
    // The gzip format allows several packed members one after the other; the text is all of them
    // joined, not the first alone.
    ASSERT_EQ(LoadDocumentText(Write("two.fun", Gzip("$v$\n94\n") + Gzip("$end$\n")), out), DocLoadError::None);
    EXPECT_EQ(out, "$v$\n94\n$end$\n");
}

TEST_F(DocIo, OldWindows1252DocumentsReadAsUtf8) {
    std::string out;
    ASSERT_EQ(LoadDocumentText(Data("cp1252.fun"), out), DocLoadError::None);
    // Both characters are a single byte in Windows-1252 and must come out as two and three bytes
    // of UTF-8.
    EXPECT_NE(out.find("Caf\xC3\xA9 \xE2\x82\xAC"), std::string::npos);
}

TEST_F(DocIo, SavedDocumentsReplaceTheOldFileAndZcatShowsCrLfLines) {
    const std::string path = (dir / "saved.fun").string();
    Write("saved.fun", "old");
    const std::string text = "$v$\r\n94\r\n$end$\r\n";
    ASSERT_TRUE(SaveDocumentText(path, text, true));
    std::string read;
    ASSERT_EQ(LoadDocumentText(path, read), DocLoadError::None);
    EXPECT_EQ(read, text);
    // The system's gzip reads it too.
    std::string cmd = "zcat '" + path + "' > '" + (dir / "z.txt").string() + "'";
    // zcat also checks the checksum and length at the end of the file, so an answer of 0 covers
    // those too.
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream z(dir / "z.txt", std::ios::binary);
    std::string unpacked((std::istreambuf_iterator<char>(z)), std::istreambuf_iterator<char>());
    EXPECT_EQ(unpacked, text);
    // Nothing else is left in the folder.
    int files = 0;
    // z.txt is the test's own; a temporary file left by the save would make the count 2.
    for (auto& e : fs::directory_iterator(dir)) files += e.path().filename() != "z.txt";
    EXPECT_EQ(files, 1);
    // The plain text now replaces a packed file of the same name: the loader goes by the content,
    // not by the name.
    ASSERT_TRUE(SaveDocumentText(path, text, false));
    ASSERT_EQ(LoadDocumentText(path, read), DocLoadError::None);
    EXPECT_EQ(read, text);
    // A folder that does not exist fails without touching anything.
    EXPECT_FALSE(SaveDocumentText((dir / "no" / "x.fun").string(), text, true));
}

TEST_F(DocIo, StreamedSavesWriteTheWholeTextAndKeepThePreviousFileOnFailure) {
    // A text of several pieces, so that it reaches the file in more than one.
    auto writeLines = [](FunWriter& out) {
        out.Tag("$v$");
        for (int i = 0; i < 120000; ++i) out.TagReal("$x$", i * 0.25);
        out.Tag("$end$");
        return true;
    };
    test::RecordingDoc doc;
    // A writer without a sink keeps the whole text in memory, which gives the text to compare the
    // file with.
    FunWriter whole(doc);
    writeLines(whole);
    const std::string text = whole.Text();
    ASSERT_GT(text.size(), size_t{1} << 20);
    const std::string path = (dir / "streamed.fun").string();
    for (bool compress : {true, false}) {
        Write("streamed.fun", "old");
        std::error_code ec;
        ASSERT_EQ(SaveDocumentStreamed(path, compress, doc, writeLines, ec), DocSaveResult::Saved) << compress;
        std::string read;
        // Starts as the wrong answer, so a load that did not set it would fail the check below.
        bool wasCompressed = !compress;
        ASSERT_EQ(LoadDocumentText(path, read, &wasCompressed), DocLoadError::None);
        EXPECT_EQ(read, text) << compress;
        EXPECT_EQ(wasCompressed, compress);
    }
    // A text that cannot be made halfway leaves the previous file, and nothing beside it.
    int calls = 0;
    auto failing = [&](FunWriter& out) {
        // The whole text is written before the answer is false, so much of it may already be on
        // its way to a file when the save has to be given up.
        ++calls;
        writeLines(out);
        return false;
    };
    std::error_code ec;
    EXPECT_EQ(SaveDocumentStreamed(path, true, doc, failing, ec), DocSaveResult::TextFailed);
    std::string kept;
    ASSERT_EQ(LoadDocumentText(path, kept), DocLoadError::None);
    // What is left is the plain text saved in the last round of the loop above.
    EXPECT_EQ(kept, text);
    int files = 0;
    for (auto& e : fs::directory_iterator(dir)) files += e.path().filename() == "streamed.fun" ? 0 : 1;
    EXPECT_EQ(files, 0);
    // Where no file can be made the text is still written, so that the two failures are told apart.
    const std::string nowhere = (dir / "no" / "x.fun").string();
    EXPECT_EQ(SaveDocumentStreamed(nowhere, true, doc, failing, ec), DocSaveResult::TextFailed);
    // Cleared so that the error checked below can only come from this save.
    ec.clear();
    EXPECT_EQ(SaveDocumentStreamed(nowhere, false, doc, writeLines, ec), DocSaveResult::FileFailed);
    EXPECT_TRUE(ec);
    EXPECT_EQ(calls, 2);
}

TEST(FunWriterSink, PiecesArriveInOrderAndAFailedSinkIsReported) {
    // Joins the pieces it is given and counts them. It answers false from call number failAt on:
    // with 2 the first piece is taken and the second fails.
    struct Pieces : FunTextSink {
        bool Write(std::string_view piece) override {
            text += piece;
            ++count;
            return count < failAt;
        }
        std::string text;
        int count = 0;
        int failAt = 1 << 30;
    };
    test::RecordingDoc doc;
    Pieces sink;
    FunWriter out(doc, sink);
    FunWriter whole(doc);
    for (int i = 0; i < 50000; ++i) {
        out.TagInt("$i$", i);
        whole.TagInt("$i$", i);
    }
    // Sends what the writer still holds; without it the end of the text would be missing from the
    // sink.
    EXPECT_TRUE(out.Flush());
    EXPECT_GT(sink.count, 1);
    EXPECT_EQ(sink.text, whole.Text());
    EXPECT_TRUE(out.Text().empty());

    Pieces failing;
    failing.failAt = 2;
    FunWriter broken(doc, failing);
    // The writing calls go on after the failure, so the writer has to remember it until Flush
    // reports it.
    for (int i = 0; i < 200000; ++i) broken.TagInt("$i$", i);
    EXPECT_FALSE(broken.Flush());
    EXPECT_EQ(failing.count, 2);  // nothing more is sent after the failure
}

TEST_F(DocIo, ReadDocumentShowsTheLoadMessageAndRestoresTheMovie) {
    test::RecordingDoc doc;
    // Two letters that begin neither a text nor packed data.
    test::PlainReader reader(doc, Write("bad.fun", "xx"));
    EXPECT_FALSE(reader.ReadDocument());
    ASSERT_EQ(doc.messages.size(), 1u);
    EXPECT_EQ(doc.messages[0], "Fun file is compressed but compression format is unknown.\n\nThe file " +
                                   (dir / "bad.fun").string() +
                                   " is not a movie document: it begins neither with a document's text nor "
                                   "with compressed data.");
    // The document is used again after the failed read, and the version then has to come from the
    // good file.
    test::PlainReader good(doc, Data("minimal.fun.gz"));
    EXPECT_TRUE(good.ReadDocument()) << doc.messages.back();
    EXPECT_EQ(doc.m_nFileVersion, 94);
}

}  // namespace
}  // namespace glim

namespace glim {
namespace {

TEST(AsciiCopy, ACompressedDocumentLeavesItsTextInThePrivateTempFolderWhenAsked) {
    test::RecordingDoc doc;
    const char* root = std::getenv("GLIM_TEST_DATA");
    std::string path = std::string(root ? root : GLIM_SOURCE_DIR "/tests/data") + "/docfile/minimal.fun.gz";
    {
        test::PlainReader reader(doc, path);
        ASSERT_TRUE(reader.ReadDocument());
        // Without the wish for a copy no path is set; the second read below differs only in that
        // flag.
        EXPECT_EQ(doc.m_strAsciiCopyPath, "");
    }
    doc.m_bMakeAsciiFun = true;
    test::PlainReader reader(doc, path);
    ASSERT_TRUE(reader.ReadDocument());
    ASSERT_NE(doc.m_strAsciiCopyPath, "");
    std::ifstream copy(doc.m_strAsciiCopyPath, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(copy)), std::istreambuf_iterator<char>());
    // rfind with position 0 looks at the start only, so the answer 0 means that the text begins
    // with these lines.
    EXPECT_EQ(text.rfind("$v$\r\n94\r\n", 0), 0u);
    EXPECT_EQ(fs::path(doc.m_strAsciiCopyPath).filename().string().rfind("~ascii", 0), 0u);
    // The copy lies outside any folder of this test and would stay behind otherwise.
    fs::remove(doc.m_strAsciiCopyPath);
}

}  // namespace
}  // namespace glim
