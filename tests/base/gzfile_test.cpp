#include "base/files/gzfile.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace glim::platform {
namespace {

using glim::test::ReadFile;
using glim::test::TempFolder;
using glim::test::WriteFile;

std::string SampleDocument() {
    std::string text = "$hdr$ 1 2 3\r\n";
    for (int i = 0; i < 2000; ++i) text += "$kf$ " + std::to_string(i) + " Grüße\n";
    text += std::string("binary \0 inside", 15);
    return text;
}

// Everything a stream gives, piece by piece, and how it ended.
std::string Streamed(const std::filesystem::path& path, GzReadStream::Failure& failure,
                     size_t limit = size_t(1) << 30) {
    GzReadStream stream;
    std::error_code ec;
    EXPECT_TRUE(stream.Open(path, ec, limit)) << ec.message();
    std::string out;
    std::string_view piece;
    while (stream.Next(piece)) out.append(piece);
    EXPECT_FALSE(stream.Next(piece));  // an ended stream stays ended
    failure = stream.GetFailure();
    return out;
}

// The whole text of a file through the stream; a failure fails the test.
std::string StreamedText(const std::filesystem::path& path) {
    GzReadStream::Failure failure = GzReadStream::Failure::Data;
    std::string text = Streamed(path, failure);
    EXPECT_EQ(failure, GzReadStream::Failure::None) << path;
    return text;
}

TEST(GzFile, RoundTripWritesRealGzip) {
    TempFolder dir;
    const std::string text = SampleDocument();
    std::string error;
    ASSERT_TRUE(WriteGzFile(dir / "movie.fun", text, error)) << error;
    const std::string raw = ReadFile(dir / "movie.fun");
    ASSERT_GE(raw.size(), 18u);
    EXPECT_EQ(static_cast<unsigned char>(raw[0]), 0x1F);
    EXPECT_EQ(static_cast<unsigned char>(raw[1]), 0x8B);
    EXPECT_LT(raw.size(), text.size());
    EXPECT_EQ(StreamedText(dir / "movie.fun"), text);
}

TEST(GzFile, PlainFilesAndConcatenatedMembersAreRead) {
    TempFolder dir;
    WriteFile(dir / "plain.txt", "not compressed\n");
    EXPECT_EQ(StreamedText(dir / "plain.txt"), "not compressed\n");
    std::string out, error;

    std::string a, b;
    ASSERT_TRUE(GzipBytes("first,", a, error));
    ASSERT_TRUE(GzipBytes("second", b, error, 9));
    ASSERT_TRUE(GunzipBytes(a + b, out, error));
    EXPECT_EQ(out, "first,second");
}

// The whole-text unpacking the document loader uses on bytes already read.
TEST(GzFile, DamagedBytesAreErrorsNotCrashes) {
    std::string packed, error, out = "untouched";
    ASSERT_TRUE(GzipBytes(SampleDocument(), packed, error));
    std::string flipped = packed;
    flipped[20] = static_cast<char>(flipped[20] ^ 0x55);
    flipped[21] = static_cast<char>(flipped[21] ^ 0x55);
    for (const std::string& bytes : {packed.substr(0, packed.size() / 2), flipped}) {
        error.clear();
        EXPECT_FALSE(GunzipBytes(bytes, out, error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_EQ(out, "untouched");

    // A small file that would inflate past the caller's limit is refused.
    EXPECT_FALSE(GunzipBytes(packed, out, error, 100));
}

TEST(GzReadStream, GivesWhatTheWholeReadGivesPieceByPiece) {
    TempFolder dir;
    std::string big;
    for (int i = 0; i < 60000; ++i) big += "$x$\r\n" + std::to_string(i * 7919 % 100003) + "\r\n";
    std::string packed, second, error;
    ASSERT_TRUE(GzipBytes(big, packed, error));
    ASSERT_TRUE(GzipBytes("and more\n", second, error));
    // The buffers follow the file's size: a small file that unpacks to much, and plain files
    // below and beyond the largest buffer.
    std::string repeated;
    for (int i = 0; i < 40000; ++i) repeated += "$y$\r\n" + std::to_string(i % 10) + "\r\n";
    std::string small;
    ASSERT_TRUE(GzipBytes(repeated, small, error));
    ASSERT_LT(small.size() * 16, repeated.size());
    const std::string plainMid = "$v$" + big.substr(0, 10000), plainBig = "$v$" + big;
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    } cases[] = {
        {"one.fun", packed, big},
        {"members.fun", packed + second, big + "and more\n"},
        {"garbage.fun", packed + "trailing garbage", big},  // anything after the members is ignored
        {"plain.fun", "$v$ plain text\n", "$v$ plain text\n"},
        {"small.fun", small, repeated},
        {"mid.fun", plainMid, plainMid},
        {"big.fun", plainBig, plainBig},
        {"empty.fun", "", ""},
    };
    for (const Case& c : cases) {
        WriteFile(dir / c.name, c.bytes);
        GzReadStream::Failure failure = GzReadStream::Failure::Data;
        EXPECT_EQ(Streamed(dir / c.name, failure), c.text) << c.name;
        EXPECT_EQ(failure, GzReadStream::Failure::None) << c.name;
        std::string whole;
        ASSERT_TRUE(GunzipBytes(c.bytes, whole, error)) << c.name;
        EXPECT_EQ(whole, c.text) << c.name;
    }
    GzReadStream start;
    std::error_code ec;
    ASSERT_TRUE(start.Open(dir / "one.fun", ec));
    EXPECT_TRUE(start.IsCompressed());
    EXPECT_EQ(start.FileStart().substr(0, 3), std::string_view("\x1f\x8b\x08", 3));
}

TEST(GzReadStream, DamagedShortOrOversizedDataEndsTheTextAsAFailure) {
    TempFolder dir;
    std::string packed, error;
    ASSERT_TRUE(GzipBytes(SampleDocument(), packed, error));
    WriteFile(dir / "cut.fun", packed.substr(0, packed.size() / 2));
    // All the data but the last of it and the trailer.
    WriteFile(dir / "tail.fun", packed.substr(0, packed.size() - 30));
    std::string flipped = packed;
    flipped[20] = static_cast<char>(flipped[20] ^ 0x55);
    flipped[21] = static_cast<char>(flipped[21] ^ 0x55);
    WriteFile(dir / "bad.fun", flipped);
    WriteFile(dir / "ok.fun", packed);
    for (const char* name : {"cut.fun", "tail.fun", "bad.fun"}) {
        GzReadStream::Failure failure = GzReadStream::Failure::None;
        Streamed(dir / name, failure);
        EXPECT_EQ(failure, GzReadStream::Failure::Data) << name;
    }
    GzReadStream::Failure failure = GzReadStream::Failure::None;
    EXPECT_LE(Streamed(dir / "ok.fun", failure, 100).size(), 100u);
    EXPECT_EQ(failure, GzReadStream::Failure::TooLarge);  // beyond the limit, told apart from damage

    GzReadStream missing;
    std::error_code ec;
    EXPECT_FALSE(missing.Open(dir / "missing.fun", ec));
    EXPECT_TRUE(ec);
}

TEST(GzWriter, StreamsAndReplacesOnlyWhenClosed) {
    TempFolder dir;
    const auto target = dir / "doc.fun";
    WriteFile(target, "previous version");
    std::string error;
    {
        GzWriter abandoned;
        ASSERT_TRUE(abandoned.Open(target, error));
        ASSERT_TRUE(abandoned.Write("half a document"));
    }
    EXPECT_EQ(ReadFile(target), "previous version");

    GzWriter writer;
    ASSERT_TRUE(writer.Open(target, error, 6));
    const std::string text = SampleDocument();
    for (size_t at = 0; at < text.size(); at += 777) ASSERT_TRUE(writer.Write(std::string_view(text).substr(at, 777)));
    ASSERT_TRUE(writer.Close(error)) << error;
    EXPECT_EQ(StreamedText(target), text);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace glim::platform
