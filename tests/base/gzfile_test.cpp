#include "base/files/gzfile.h"

#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>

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

// How a stream is read: unpacked as it is read, or ahead of the reading on a thread of its own.
enum class Unpacking { AsRead, Ahead };
constexpr Unpacking kBothWays[] = {Unpacking::AsRead, Unpacking::Ahead};
const char* NameOf(Unpacking unpacking) { return unpacking == Unpacking::Ahead ? "ahead" : "as read"; }

// Opens a stream, unpacking ahead where asked (and where the file is compressed).
void OpenStream(GzReadStream& stream, const std::filesystem::path& path, Unpacking unpacking,
                size_t limit = size_t(1) << 30) {
    std::error_code ec;
    EXPECT_TRUE(stream.Open(path, ec, limit)) << ec.message();
    if (unpacking == Unpacking::Ahead) {
        EXPECT_EQ(stream.UnpackAhead(), stream.IsCompressed()) << path;
        EXPECT_FALSE(stream.UnpackAhead());  // once
    }
}

// Everything a stream gives, piece by piece, and how it ended.
std::string Streamed(const std::filesystem::path& path, GzReadStream::Failure& failure, size_t limit = size_t(1) << 30,
                     Unpacking unpacking = Unpacking::AsRead) {
    GzReadStream stream;
    OpenStream(stream, path, unpacking, limit);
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
        for (const Unpacking unpacking : kBothWays) {
            GzReadStream::Failure failure = GzReadStream::Failure::Data;
            EXPECT_EQ(Streamed(dir / c.name, failure, size_t(1) << 30, unpacking), c.text)
                << c.name << " " << NameOf(unpacking);
            EXPECT_EQ(failure, GzReadStream::Failure::None) << c.name << " " << NameOf(unpacking);
        }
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
    for (const Unpacking unpacking : kBothWays) {
        SCOPED_TRACE(NameOf(unpacking));
        // Unpacked ahead, the text up to the damage comes as it does otherwise, then the same end.
        for (const char* name : {"cut.fun", "tail.fun", "bad.fun"}) {
            GzReadStream asRead, ahead;
            OpenStream(asRead, dir / name, Unpacking::AsRead);
            OpenStream(ahead, dir / name, unpacking);
            std::string readText, aheadText;
            std::string_view piece;
            while (asRead.Next(piece)) readText.append(piece);
            while (ahead.Next(piece)) aheadText.append(piece);
            EXPECT_EQ(aheadText, readText) << name;
            EXPECT_EQ(ahead.GetFailure(), GzReadStream::Failure::Data) << name;
            EXPECT_EQ(ahead.Error(), asRead.Error()) << name;
            EXPECT_FALSE(ahead.Next(piece)) << name;
            EXPECT_EQ(ahead.GetFailure(), GzReadStream::Failure::Data) << name;
        }
        GzReadStream::Failure failure = GzReadStream::Failure::None;
        EXPECT_LE(Streamed(dir / "ok.fun", failure, 100, unpacking).size(), 100u);
        EXPECT_EQ(failure, GzReadStream::Failure::TooLarge);  // beyond the limit, told apart from damage
    }

    GzReadStream missing;
    std::error_code ec;
    EXPECT_FALSE(missing.Open(dir / "missing.fun", ec));
    EXPECT_TRUE(ec);
}

// The CRC-32 folds long runs of bytes in wide steps and the rest a byte at a time: every length
// around the steps' edges, at every alignment, and a long run, give zlib's value.
TEST(GzFile, Crc32IsZlibsAtEveryLengthAndAlignment) {
    std::string bytes(70000, '\0');
    std::uint32_t seed = 76;
    for (char& c : bytes) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (size_t at = 0; at < 16; ++at) {
        for (size_t n = 0; n < 300; ++n) {
            const auto expected = static_cast<std::uint32_t>(crc32(0, data + at, static_cast<uInt>(n)));
            ASSERT_EQ(Crc32(0, data + at, n), expected) << at << " " << n;
        }
    }
    const auto whole = static_cast<std::uint32_t>(crc32(0, data, static_cast<uInt>(bytes.size())));
    EXPECT_EQ(Crc32(0, data, bytes.size()), whole);
    // Carried on from a value: a text in pieces of any size checks as one.
    std::uint32_t pieces = 0;
    for (size_t at = 0, n = 1; at < bytes.size(); at += n, n = n * 3 % 997 + 1)
        pieces = Crc32(pieces, data + at, std::min(n, bytes.size() - at));
    EXPECT_EQ(pieces, whole);
}

// A stream unpacked ahead keeps each piece until the next is asked for while the thread unpacks
// on, and a stream left before its end (the reader done early) ends its thread: it
// goes at once, whether the thread waits for room or is still unpacking.
TEST(GzReadStream, PiecesUnpackedAheadHoldUntilTheNextAndAStreamLeftEarlyEnds) {
    TempFolder dir;
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "$x$\r\n" + std::to_string(i) + "\r\n";
    std::string packed, error;
    ASSERT_TRUE(GzipBytes(text, packed, error));
    WriteFile(dir / "long.fun", packed);
    GzReadStream stream;
    OpenStream(stream, dir / "long.fun", Unpacking::Ahead);
    std::string_view piece;
    std::string out, copy;
    for (int i = 0; i < 40 && stream.Next(piece); ++i) {
        copy.assign(piece);
        out.append(text, out.size(), std::min(piece.size(), text.size() - out.size()));
        // Up to the next call the piece holds what it held when it came, while the thread unpacks on.
        EXPECT_EQ(piece, copy) << i;
        EXPECT_EQ(copy, out.substr(out.size() - copy.size())) << i;
    }
    EXPECT_GT(out.size(), 0u);
    for (int left : {0, 1, 3}) {
        GzReadStream early;
        OpenStream(early, dir / "long.fun", Unpacking::Ahead);
        for (int i = 0; i < left; ++i) ASSERT_TRUE(early.Next(piece));
    }
    // And opened again while unpacking ahead: the old thread ends, the new text starts afresh.
    GzReadStream again;
    OpenStream(again, dir / "long.fun", Unpacking::Ahead);
    ASSERT_TRUE(again.Next(piece));
    OpenStream(again, dir / "long.fun", Unpacking::Ahead);
    std::string whole;
    while (again.Next(piece)) whole.append(piece);
    EXPECT_EQ(whole, text);
    EXPECT_EQ(again.GetFailure(), GzReadStream::Failure::None);
}

// Each member's trailer is checked, also where it straddles two reads of the file: a wrong CRC or
// length is damage with zlib's message, whether the text comes whole or as a stream. A header
// with a check of its own is read and checked too.
TEST(GzReadStream, TrailersAndHeaderChecksAreTestedWhereverTheyFall) {
    TempFolder dir;
    std::string error;
    std::uint32_t seed = 7;
    for (size_t n = 32700; n < 32800; n += 3) {
        std::string text(n, '\0');
        for (char& c : text) c = static_cast<char>((seed = seed * 1103515245u + 12345u) >> 24);
        std::string packed;
        ASSERT_TRUE(GzipBytes(text, packed, error, 0));
        std::string badCrc = packed, badLength = packed;
        badCrc[badCrc.size() - 8] = static_cast<char>(badCrc[badCrc.size() - 8] ^ 1);
        badLength[badLength.size() - 4] = static_cast<char>(badLength[badLength.size() - 4] ^ 1);
        struct Case {
            std::string bytes;
            const char* message;  // null: read whole
        } cases[] = {{packed, nullptr},
                     {badCrc, "incorrect data check"},
                     {badLength, "incorrect length check"},
                     {packed + badCrc, "incorrect data check"}};
        for (const Case& c : cases) {
            WriteFile(dir / "t.fun", c.bytes);
            GzReadStream stream;
            // Every other length unpacked ahead: the same checks, made on the unpacking thread.
            OpenStream(stream, dir / "t.fun", n % 2 == 0 ? Unpacking::Ahead : Unpacking::AsRead);
            std::string out;
            std::string_view piece;
            while (stream.Next(piece)) out.append(piece);
            std::string whole;
            error.clear();
            const bool read = GunzipBytes(c.bytes, whole, error);
            if (!c.message) {
                EXPECT_EQ(stream.GetFailure(), GzReadStream::Failure::None) << n;
                EXPECT_EQ(out, text) << n;
                EXPECT_TRUE(read) << n;
                EXPECT_EQ(whole, text) << n;
            } else {
                EXPECT_EQ(stream.GetFailure(), GzReadStream::Failure::Data) << n << " " << c.message;
                EXPECT_EQ(stream.Error(), c.message) << n;
                EXPECT_FALSE(read) << n;
                EXPECT_EQ(error, c.message) << n;
            }
        }
    }

    // The same member with a header check (FHCRC): sound, and with the check wrong.
    std::string packed;
    ASSERT_TRUE(GzipBytes(SampleDocument(), packed, error));
    std::string header = packed.substr(0, 10);
    header[3] = static_cast<char>(header[3] | 0x02);
    const auto headerCrc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(header.data()), 10));
    std::string checked =
        header + static_cast<char>(headerCrc & 0xFF) + static_cast<char>((headerCrc >> 8) & 0xFF) + packed.substr(10);
    std::string wrong = checked;
    wrong[10] = static_cast<char>(wrong[10] ^ 1);
    std::string whole;
    EXPECT_TRUE(GunzipBytes(checked, whole, error)) << error;
    EXPECT_EQ(whole, SampleDocument());
    EXPECT_FALSE(GunzipBytes(wrong, whole, error));
    WriteFile(dir / "checked.fun", checked + checked);
    EXPECT_EQ(StreamedText(dir / "checked.fun"), SampleDocument() + SampleDocument());
    WriteFile(dir / "wrong.fun", packed + wrong);
    GzReadStream::Failure failure = GzReadStream::Failure::None;
    Streamed(dir / "wrong.fun", failure);
    EXPECT_EQ(failure, GzReadStream::Failure::Data);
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
