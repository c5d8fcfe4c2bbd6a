// Loading SWF files, and the info and label readers on plain and compressed
// movies made with our own writer.

#include <gtest/gtest.h>

#include "base/host/scripted_host.h"
#include "formats/swf/import/swf_file.h"
#include "formats/swf/import/swf_readers.h"
#include "support/temp_folder.h"

#include "import_support.h"

namespace glim::swf::import::test {
namespace {

// The eight bytes that open a SWF file, with the length stored low byte first. The length is the
// caller's claim and is not checked against any data, so a test can make it lie.
Bytes Header(const char* signature, uint8_t version, uint32_t length) {
    return {static_cast<uint8_t>(signature[0]), static_cast<uint8_t>(signature[1]),
            static_cast<uint8_t>(signature[2]), version,
            static_cast<uint8_t>(length),       static_cast<uint8_t>(length >> 8),
            static_cast<uint8_t>(length >> 16), static_cast<uint8_t>(length >> 24)};
}

// Works on its own copy and overwrites bytes 4 to 7, low byte first; file must hold at least eight
// bytes. A length of 400 << 20 is stored as 0, 0, 0, 0x19.
Bytes WithLength(Bytes file, uint32_t length) {
    for (int i = 0; i < 4; ++i) file[4 + i] = static_cast<uint8_t>(length >> (8 * i));
    return file;
}

// A movie of three frames: background first, labels in frames 0 and 2 (two
// in frame 2, the first of which counts).
Bytes LabelledMovie(bool compress, int version = 6) {
    // Size and rate differ from MakeMovie's defaults of 550, 400 and 12, so a reader that fell
    // back on those would be noticed.
    return MakeMovie(
        version, compress,
        [](SwfWriter& w) {
            // It has to stay the first tag, since SwfInfoReader takes the colour only from the
            // start of a movie. Three different parts make a swapped byte order visible.
            w.WriteSetBackgroundColor(Rgba{0x10, 0x20, 0x30, 255});
            w.WriteFrameLabel("intro");
            w.WriteShowFrame();
            // Frame 1 gets no label, so the readers must count frames and not labels to give "end"
            // the number 2.
            w.WriteShowFrame();
            w.WriteFrameLabel("end");
            w.WriteFrameLabel("later");
            w.WriteShowFrame();
        },
        320, 240, 24);
}

struct LoadCase {
    const char* name;
    Bytes bytes;
    const char* message;
};

TEST(SwfFile, HeadersThatAreRefused) {
    // Thirteen bytes after the header's eight make 21, the smallest length that is accepted.
    Bytes body(13, 0);
    auto file = [&](Bytes header) {
        header.insert(header.end(), body.begin(), body.end());
        return header;
    };
    // The length is judged before anything is inflated: the CWS case has no valid zlib stream, yet
    // the message is the one for a short file. The seven-byte case is one byte short of a header.
    const LoadCase cases[] = {
        {"FWC signature", file(Header("FWC", 6, 21)), kNotSwfMessage},
        {"lower-case fws", file(Header("fws", 6, 21)), kNotSwfMessage},
        {"seven bytes", Bytes{'F', 'W', 'S', 6, 21, 0, 0}, kCantReadHeaderMessage},
        {"length 20", file(Header("FWS", 6, 20)), kFileTooShortMessage},
        {"length 0", file(Header("CWS", 6, 0)), kFileTooShortMessage},
        {"length past the cap", file(Header("FWS", 6, kMaxSwfLength + 1)), kFileTooLargeMessage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwfFile out;
        std::string error;
        EXPECT_FALSE(LoadSwfBytes(c.bytes, out, error));
        EXPECT_EQ(error, c.message);
        // A refused file leaves no bytes behind in out.
        EXPECT_TRUE(out.data.empty());
    }
    // 21 is long enough.
    SwfFile out;
    std::string error;
    // Loading looks only at the eight-byte header. The zeros after it need not form a movie,
    // because ReadMovieHeader and the tag walk come later.
    EXPECT_TRUE(LoadSwfBytes(file(Header("FWS", 6, 21)), out, error)) << error;
    EXPECT_EQ(out.data.size(), 21u);
}

TEST(SwfFile, PlainAndCompressedLoadToTheSameBytes) {
    const Bytes plain = LabelledMovie(false);
    const Bytes compressed = LabelledMovie(true);
    ASSERT_EQ(compressed[0], 'C');
    SwfFile a, b;
    std::string error;
    ASSERT_TRUE(LoadSwfBytes(plain, a, error)) << error;
    ASSERT_TRUE(LoadSwfBytes(compressed, b, error)) << error;
    EXPECT_FALSE(a.compressed);
    EXPECT_TRUE(b.compressed);
    EXPECT_EQ(a.version, 6);
    EXPECT_EQ(a.declaredLength, plain.size());
    EXPECT_EQ(a.data, plain);
    // The same uncompressed bytes after the signature.
    EXPECT_EQ(Bytes(a.data.begin() + 3, a.data.end()), Bytes(b.data.begin() + 3, b.data.end()));

    MovieHeader h;
    ASSERT_TRUE(ReadMovieHeader(b, h, error));
    EXPECT_EQ(h.Width(), 320);
    EXPECT_EQ(h.Height(), 240);
    EXPECT_EQ(h.FramesPerSecond(), 24);
    EXPECT_EQ(h.frameCount, 3);
    // 320 pixels are 6400 twips, which take 14 bits with the sign; 5 + 4 * 14 = 61 bits round up
    // to 8 bytes. The tags so start at byte 20, one earlier than in a movie 550 wide.
    EXPECT_EQ(h.tagStart, 8u + 8u + 4u);  // a RECT of 14-bit fields, rate, count
}

TEST(SwfFile, ZlibFailuresGiveMessages) {
    const Bytes compressed = LabelledMovie(true);
    // Taken from the plain movie, because the length field counts inflated bytes. One less makes
    // the stream give a byte more than the field allows, which is an error and not a cut.
    const uint32_t length = static_cast<uint32_t>(LabelledMovie(false).size());
    const std::string zlib = kZlibDataErrorMessage;
    // Bytes 8 and 9 are zlib's header: a wrong one is damage zlib names.
    Bytes badHeader = compressed;
    // Flipping all bits of the first zlib byte makes zlib refuse the stream before it inflates
    // anything.
    badHeader[8] ^= 0xFF;
    const LoadCase cases[] = {
        {"length field below the data", WithLength(compressed, length - 1),
         "Zlib data error : the data is longer than the file's length field"},
        {"stream cut short", Bytes(compressed.begin(), compressed.end() - 10),
         "Zlib data error : unexpected end of file"},
        {"nothing after the header", Bytes(compressed.begin(), compressed.begin() + 8),
         "Zlib data error : unexpected end of file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SwfFile out;
        std::string error;
        EXPECT_FALSE(LoadSwfBytes(c.bytes, out, error));
        EXPECT_EQ(error, c.message);
    }
    SwfFile out;
    std::string error;
    EXPECT_FALSE(LoadSwfBytes(badHeader, out, error));
    // A result of 0 means that the error starts with the fixed prefix. What follows is zlib's own
    // wording, so the test only asks that there is some.
    EXPECT_EQ(error.rfind(zlib, 0), 0u) << error;
    EXPECT_GT(error.size(), zlib.size());
}

TEST(SwfFile, LengthFieldsThatLieAllocateOnlyWhatIsThere) {
    // A plain file that says it is 400 MB long holds its own bytes only.
    const Bytes plain = LabelledMovie(false);
    SwfFile out;
    std::string error;
    // The field is a claim, not a size to allocate or insist on: data holds the bytes present,
    // while declaredLength keeps the claimed number.
    ASSERT_TRUE(LoadSwfBytes(WithLength(plain, 400u << 20), out, error)) << error;
    EXPECT_EQ(out.data.size(), plain.size());
    EXPECT_EQ(out.declaredLength, 400u << 20);

    // A compressed one: the stream ends long before, and what it gave is the file.
    ASSERT_TRUE(LoadSwfBytes(WithLength(LabelledMovie(true), 400u << 20), out, error)) << error;
    EXPECT_EQ(out.data.size(), plain.size());
    SwfLabelReader labels;
    EXPECT_TRUE(labels.Read(WithLength(LabelledMovie(true), 400u << 20))) << labels.Error();
    EXPECT_EQ(labels.Labels().size(), 2u);
}

// The file loader must give the same messages and bytes as LoadSwfBytes, plus one message of its
// own for a file that does not open.
TEST(SwfFile, FilesOnDisk) {
    glim::test::TempFolder dir;
    SwfFile out;
    std::string error;
    EXPECT_FALSE(LoadSwfFile((dir / "missing.swf").string(), out, error));
    EXPECT_EQ(error, kCantOpenFileMessage);
    glim::test::WriteFile(dir / "short.swf", "FWS");
    EXPECT_FALSE(LoadSwfFile((dir / "short.swf").string(), out, error));
    EXPECT_EQ(error, kCantReadHeaderMessage);
    // Both rounds write the same path and reuse out, so the second load has to replace what the
    // first left there.
    for (bool compress : {false, true}) {
        const Bytes movie = LabelledMovie(compress);
        glim::test::WriteFile(dir / "movie.swf", std::string(movie.begin(), movie.end()));
        ASSERT_TRUE(LoadSwfFile((dir / "movie.swf").string(), out, error)) << error;
        const Bytes plain = LabelledMovie(false);
        EXPECT_EQ(Bytes(out.data.begin() + 3, out.data.end()), Bytes(plain.begin() + 3, plain.end()));
    }
}

TEST(SwfInfoReader, SizeRateFramesVersionAndBackground) {
    for (bool compress : {false, true}) {
        SCOPED_TRACE(compress ? "compressed" : "plain");
        SwfInfoReader reader;
        ASSERT_TRUE(reader.Read(LabelledMovie(compress, 7))) << reader.Error();
        const SwfMovieInfo& info = reader.Info();
        EXPECT_EQ(info.version, 7);
        EXPECT_EQ(info.width, 320);
        EXPECT_EQ(info.height, 240);
        EXPECT_EQ(info.frameRate, 24);
        EXPECT_EQ(info.frameCount, 3);
        // Red is the lowest byte: the colour 0x10, 0x20, 0x30 becomes 0x302010.
        EXPECT_EQ(info.background, 0x302010u);
    }
    // The colour counts only before any tag but ShowFrame and FileAttributes.
    const auto colourAfter = [](TagCode code) {
        // ShowFrame comes first in both movies, so the tag passed in as code is the only
        // difference between them.
        return MakeMovie(8, false, [code](SwfWriter& w) {
            w.WriteShowFrame();
            WriteTag(w, code, [](SwfWriter& t) { t.WriteU32(0); });
            w.WriteSetBackgroundColor(Rgba{1, 2, 3, 255});
        });
    };
    SwfInfoReader reader;
    ASSERT_TRUE(reader.Read(colourAfter(TagCode::FileAttributes)));
    EXPECT_EQ(reader.Info().background, 0x030201u);
    // The same reader is used again on purpose: the colour found by the previous Read must not
    // survive into this one.
    ASSERT_TRUE(reader.Read(colourAfter(TagCode::Metadata)));
    EXPECT_FALSE(reader.Info().background);
    // A colour that comes too late is no error; the rest of the info is still filled in from the
    // header.
    EXPECT_EQ(reader.Info().width, 550);
}

TEST(SwfLabelReader, FirstLabelOfEachFrameWithItsNumber) {
    for (bool compress : {false, true}) {
        SCOPED_TRACE(compress ? "compressed" : "plain");
        SwfLabelReader reader;
        ASSERT_TRUE(reader.Read(LabelledMovie(compress))) << reader.Error();
        // Three labels are in the movie, but "later" shares frame 2 with "end" and is dropped.
        ASSERT_EQ(reader.Labels().size(), 2u);
        EXPECT_EQ(reader.Labels()[0].label, "intro");
        EXPECT_EQ(reader.Labels()[0].frame, 0);
        EXPECT_EQ(reader.Labels()[1].label, "end");
        EXPECT_EQ(reader.Labels()[1].frame, 2);
        EXPECT_EQ(reader.Info().frameCount, 3);
        EXPECT_EQ(reader.Info().background, 0x302010u);
    }
    // Labels of SWF 5 are Windows-1252.
    const Bytes v5 = MakeMovie(5, false, [](SwfWriter& w) {
        // The text is UTF-8 when it goes in and when it comes out, though the accented letter is a
        // single byte in Windows-1252.
        w.WriteFrameLabel("caf\xC3\xA9");
        w.WriteShowFrame();
    });
    SwfLabelReader reader;
    ASSERT_TRUE(reader.Read(v5)) << reader.Error();
    ASSERT_EQ(reader.Labels().size(), 1u);
    EXPECT_EQ(reader.Labels()[0].label, "caf\xC3\xA9");
}

TEST(SwfReaders, EveryCutOfAMovieEndsWithAMessage) {
    for (bool compress : {false, true}) {
        const Bytes movie = LabelledMovie(compress);
        // The full size is left out because the whole movie reads well. A plain movie cut among
        // its tags still loads, as the length field is not held against the bytes present, so
        // there the failure has to come from the tags, down to a cut inside End.
        for (size_t n = 0; n < movie.size(); ++n) {
            SCOPED_TRACE(std::string(compress ? "compressed" : "plain") + " cut at " + std::to_string(n));
            const Bytes cut(movie.begin(), movie.begin() + static_cast<std::ptrdiff_t>(n));
            SwfLabelReader labels;
            EXPECT_FALSE(labels.Read(cut));
            EXPECT_FALSE(labels.Error().empty());
        }
    }
}

TEST(SwfReaders, ImportShowsTheMessageOfAFileItCannotRead) {
    platform::ScriptedHost host;
    // Import shows its message through the current host. The guard puts the scripted host in that
    // place for this test, so the text lands in a list.
    platform::HostGuard guard(host);
    glim::test::TempFolder dir;
    // Longer than eight bytes, so that the signature is refused and not the size of the header.
    glim::test::WriteFile(dir / "not.swf", "GIF89a and more bytes here");
    SwfInfoReader info;
    EXPECT_FALSE(info.Import((dir / "not.swf").string()));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, kNotSwfMessage);

    const Bytes movie = LabelledMovie(true);
    glim::test::WriteFile(dir / "good.swf", std::string(movie.begin(), movie.end()));
    SwfLabelReader labels;
    EXPECT_TRUE(labels.Import((dir / "good.swf").string()));
    EXPECT_EQ(labels.Labels().size(), 2u);
    // Still the one message from the first file: a successful import shows nothing.
    EXPECT_EQ(host.Messages().size(), 1u);
}

}  // namespace
}  // namespace glim::swf::import::test
