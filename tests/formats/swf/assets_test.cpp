// Exported assets, the component library's action records and the video stream placeholder,
// against bytes worked out by hand.

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>
#include "formats/swf/assets.h"
#include "formats/swf/written.h"

namespace glim::swf {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(ExportAssets, EntriesAreIdsAndTerminatedNamesInOrder) {
    // The body takes 2 bytes for the count, 2 + 11 for the first entry and 2 + 3 for the second,
    // 20 in all. Id 0x1234 shows that the low byte goes first.
    const ExportedAsset assets[] = {{3, "VQ8_Button"}, {0x1234, "ab"}};
    EXPECT_EQ(test::Written([&](SwfWriter& w) { WriteExportAssets(w, assets); }),
              (Bytes{0x14, 0x0E,  // tag 56, 20 bytes
                     2,    0,    3, 0, 'V', 'Q', '8', '_', 'B', 'u', 't', 't', 'o', 'n', 0, 0x34, 0x12, 'a', 'b', 0}));
    EXPECT_TRUE(test::Written([&](SwfWriter& w) { WriteExportAssets(w, {}); }).empty()) << "no entry, no tag";
}

TEST(ExportAssets, SkinImagesAreNamedAfterTheirStyleAndFile) {
    struct Case {
        const char* style;
        const char* image;
        const char* name;
    };
    // Spaces leave the style name, and the image loses its directory and only its last extension,
    // so "back.button.gif" keeps "back.button". A name without an extension, such as "x", stays
    // whole.
    for (const Case& c : {Case{"Blue Steel", "/opt/skins/Blue Steel/play.png", "BlueSteel_play"},
                          Case{"Plain", "back.button.gif", "Plain_back.button"}, Case{" a b ", "x", "ab_x"}})
        EXPECT_EQ(SkinAssetName(c.style, c.image), c.name);
    EXPECT_EQ(ComponentLibraryFileName(6), "vcomponents6.swf");
    EXPECT_EQ(ComponentLibraryFileName(7), "vcomponents7.swf");
    // Version 8 gets the same library name as version 7.
    EXPECT_EQ(ComponentLibraryFileName(8), "vcomponents7.swf");
}

TEST(VideoStream, PlaceholderOfTheHoldersSize) {
    // The header 0x0F0A is tag 60 with 10 bytes: id 9, 0 frames, 160, 120, then a flag byte and a
    // codec byte, both 0.
    EXPECT_EQ(test::Written([](SwfWriter& w) { WriteDefineVideoStream(w, 9, 160, 120); }),
              (Bytes{0x0A, 0x0F, 9, 0, 0, 0, 160, 0, 120, 0, 0, 0}));
}

TEST(VideoStream, HolderScriptNamesTheFileAsALiteralAndTheInstanceAsAnIdentifier) {
    // The path's backslash comes out as a forward slash; left alone in the script literal it would
    // start an escape.
    EXPECT_EQ(VideoHolderScript("_video", "clips\\intro.flv"),
              "var netConn = new NetConnection();netConn.connect(null);var netStream = new NetStream(netConn);"
              "_video.attachVideo(netStream);netStream.setBufferTime(5);netStream.play(\"clips/intro.flv\");");
    // A quote in the file name cannot end the literal early.
    const auto quoted = VideoHolderScript("v1", "a\");stop();//.flv");
    // The result is optional, so the test must stop here when it is empty, before the lines below
    // dereference it.
    ASSERT_TRUE(quoted);
    EXPECT_NE(quoted->find("play(\"a\\\");stop();//.flv\");"), std::string::npos) << *quoted;
    struct Case {
        const char* instance;
        const char* file;
    };
    // The instance name enters the script bare, without quotes, so one that is empty, starts with
    // a digit or holds a space or semicolon yields no script at all. An empty file name is refused
    // too.
    for (const Case& c :
         {Case{"", "a.flv"}, Case{"1st", "a.flv"}, Case{"a b", "a.flv"}, Case{"v;stop()", "a.flv"}, Case{"v", ""}})
        EXPECT_FALSE(VideoHolderScript(c.instance, c.file)) << c.instance << " " << c.file;
    for (const char* name : {"_video", "$v", "clip_2"}) EXPECT_TRUE(IsScriptIdentifier(name)) << name;
}

// A library file of `length` bytes whose action range holds `records` (filled up with Stop
// actions), compressed when asked.
std::string LibraryFile(const std::string& name, uint32_t length, const Bytes& records, bool compressed = false,
                        uint32_t declared = 0) {
    // The first 8 bytes of the file are signature, version and length, so the body is 8 shorter.
    // `length` is unsigned and must be at least 8.
    Bytes body(length - 8, 0);
    // 37 is 8 header bytes, 24 of lead and 5 of tail. A shorter file has no action range and keeps
    // a body of zeros; in a longer one `records` may hold at most length - 37 bytes.
    if (length >= 37) {
        std::copy(records.begin(), records.end(), body.begin() + 24);
        std::fill(body.begin() + 24 + static_cast<std::ptrdiff_t>(records.size()), body.end() - 5, 0x07);
    }
    Bytes file{static_cast<uint8_t>(compressed ? 'C' : 'F'), 'W', 'S', 7};
    // A `declared` of 0 means that the header tells the true length.
    const uint32_t field = declared ? declared : length;
    for (int shift : {0, 8, 16, 24}) file.push_back(static_cast<uint8_t>(field >> shift));
    if (compressed) {
        // Only the body is packed, as the 8 header bytes stay plain in a compressed SWF. `room`
        // goes in as the worst-case size and comes back as the bytes really used.
        uLongf room = compressBound(static_cast<uLong>(body.size()));
        Bytes packed(room);
        compress2(packed.data(), &room, body.data(), static_cast<uLong>(body.size()), 9);
        file.insert(file.end(), packed.begin(), packed.begin() + static_cast<std::ptrdiff_t>(room));
    } else {
        file.insert(file.end(), body.begin(), body.end());
    }
    const auto path = std::filesystem::path(::testing::TempDir()) / ("glim_" + std::to_string(::getpid()) + "_" + name);
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    return path.string();
}

TEST(ComponentLibrary, ActionRecordsBetweenTheLeadAndTheTailAreCopied) {
    const Bytes push{0x96, 3, 0, 0, 'a', 0};  // ActionPush "a"
    for (bool compressed : {false, true}) {
        Bytes actions;
        std::string message;
        ASSERT_TRUE(ReadComponentLibraryActions(LibraryFile("lib.swf", 100, push, compressed), actions, message))
            << message;
        // 100 - 8 - 24 - 5 = 63, the same whether the body was compressed or not.
        ASSERT_EQ(actions.size(), 63u) << "a library of 100 bytes gives 63";
        EXPECT_EQ(Bytes(actions.begin(), actions.begin() + 6), push);
        EXPECT_EQ(actions.back(), 0x07);
    }
}

TEST(ComponentLibrary, DamagedOrForeignFilesAreRefusedWithTheirMessage) {
    struct Case {
        const char* what;
        std::string path;
        std::string message;
    };
    const std::string missing =
        (std::filesystem::path(::testing::TempDir()) / ("glim_no_library_" + std::to_string(::getpid()) + ".swf"))
            .string();
    const Case cases[] = {
        {"missing", missing, "ERROR: Can't open file " + missing},
        {"too short", LibraryFile("short.swf", 20, {}), "File size is too short"},
        {"too large", LibraryFile("large.swf", 100, {}, false, kMaxComponentLibraryLength + 1), "too large"},
        {"shorter than declared", LibraryFile("cut.swf", 100, {}, true, 120), "fewer bytes than its header says"},
    };
    for (const Case& c : cases) {
        // The list starts with one byte so that finding it empty proves a refusal clears it.
        Bytes actions{1};
        std::string message;
        EXPECT_FALSE(ReadComponentLibraryActions(c.path, actions, message)) << c.what;
        EXPECT_NE(message.find(c.message), std::string::npos) << c.what << ": " << message;
        EXPECT_TRUE(actions.empty()) << c.what;
    }
    // A record whose length runs past the end of the action range.
    Bytes past(63, 0x07);
    // The record header fills the last 3 of the 63 bytes and claims 10 more, none of which are in
    // the range.
    past[60] = 0x96, past[61] = 10, past[62] = 0;
    Bytes actions;
    std::string message;
    EXPECT_FALSE(ReadComponentLibraryActions(LibraryFile("past.swf", 100, past), actions, message));
    EXPECT_NE(message.find("runs past its end"), std::string::npos) << message;
}

}  // namespace
}  // namespace glim::swf
