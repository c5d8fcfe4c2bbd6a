// EPS drawings written by Ghostscript and by hand (tools/eps/make-samples), run through Ghostscript
// as the import runs them: each fill and stroke lands where the drawing has it, upright; what
// cannot be drawn is counted once; a damaged, hostile or endless file gives only its message.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/files/folders.h"
#include "formats/emf/emf_playback.h"
#include "formats/emf/emf_records.h"
#include "formats/eps/eps_reader.h"
#include "formats/item_bounds.h"
#include "support/hostile_drawings.h"

namespace glim::formats::eps {
namespace {

using test::BoundsOf;
using test::ExpectBounds;

namespace fs = std::filesystem;

std::string Sample(const std::string& name) {
    const char* data = std::getenv("GLIM_TEST_DATA");
    return std::string(data ? data : GLIM_SOURCE_DIR "/tests/data") + "/formats/eps/" + name;
}

std::string Scratch(const std::string& name, const std::string& bytes) {
    const std::string path = ::testing::TempDir() + name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The folders the reader made for Ghostscript's files, left behind.
int LeftFolders() {
    int n = 0;
    for (const std::string& name : platform::FolderEntryNames(platform::PrivateTempFolder()))
        n += name.rfind("eps-", 0) == 0;
    return n;
}

// The drawing is a 300 x 150 frame: a point (x, y) of it lands at (x, 150 - y).
TEST(EpsReader, FillsAndStrokesLandWhereTheDrawingHasThem) {
    const EpsReadResult r = ReadEpsFile(Sample("shapes.eps"));
    ASSERT_TRUE(r.ok) << r.diagnostic;
    EXPECT_EQ(r.messages, std::vector<std::string>{});
    ASSERT_GE(r.items.size(), 4u);
    struct Expected {
        const char* what;
        float left, top, right, bottom;
        bool filled, closed;
        ColorRef colour;
        int width;
    };
    const Expected shapes[] = {
        {"frame", 0, 0, 300, 150, true, true, MakeRgb(204, 204, 204), 0},
        {"rectangle", 20, 80, 120, 130, true, true, MakeRgb(255, 0, 0), 0},
        {"ring", 160, 35, 240, 115, false, true, MakeRgb(0, 0, 255), 4},
    };
    for (size_t i = 0; i < std::size(shapes); ++i) {
        const Expected& e = shapes[i];
        SCOPED_TRACE(e.what);
        const auto& s = std::get<VectorShape>(r.items[i]);
        const OutlineBounds b = BoundsOf(r.items[i]);
        ExpectBounds(b, e.left, e.top, e.right, e.bottom, 0.2);
        EXPECT_EQ(s.filled, e.filled);
        EXPECT_EQ(s.closed, e.closed);
        EXPECT_EQ(e.filled ? s.fillColor : s.borderColor, e.colour);
        EXPECT_EQ(s.borderWidth, e.width);
    }
    // The word's letters are black outlines above the rectangle, between its left edge and the ring.
    for (size_t i = 3; i < r.items.size(); ++i) {
        const auto& s = std::get<VectorShape>(r.items[i]);
        EXPECT_TRUE(s.filled);
        EXPECT_EQ(s.fillColor, 0u);
        const OutlineBounds b = BoundsOf(r.items[i]);
        EXPECT_GE(b.left, 20);
        EXPECT_LE(b.right, 160);
        EXPECT_GE(b.top, 20);
        EXPECT_LE(b.bottom, 55);
    }
    EXPECT_EQ(LeftFolders(), 0);
}

TEST(EpsReader, ADrawingLargerThanTheStageBoxIsFittedIntoIt) {
    const EpsReadResult r = ReadEpsFile(Sample("large.eps"));
    ASSERT_TRUE(r.ok) << r.diagnostic;
    ASSERT_EQ(r.items.size(), 1u);
    const OutlineBounds b = BoundsOf(r.items[0]);
    ExpectBounds(b, 50, 0, 550, 400, 0.01);
}

TEST(EpsReader, WhatCannotBeDrawnIsReportedOnce) {
    const EpsReadResult r = ReadEpsFile(Sample("picture.eps"));
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.items.empty());
    EXPECT_EQ(r.messages, std::vector<std::string>{"1 " + std::string(emf::kUncodedMessage)});
}

// Ghostscript reads the drawing as data only: a file that would write elsewhere or never ends is
// stopped, a file name the shell would take for commands is only a name, and nothing is left.
TEST(EpsReader, RefusedFilesGiveOnlyTheirMessage) {
    std::ifstream in(Sample("shapes.eps"), std::ios::binary);
    const std::string shapes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string written = ::testing::TempDir() + "written-by-eps";
    fs::remove(written);
    struct Case {
        const char* name;
        std::string path;
        EpsReadOptions options;
        std::string message;
    };
    EpsReadOptions quick;
    quick.timeLimit = std::chrono::milliseconds(300);
    EpsReadOptions missing;
    missing.program = "/nonexistent/gs";
    const Case cases[] = {
        {"cut short", Scratch("cut.eps", shapes.substr(0, shapes.size() / 3)), {}, emf::kDamagedFileMessage},
        {"no PostScript", Scratch("png.eps", "\x89PNG\r\n\x1a\n"), {}, emf::kEmfWrongFormatMessage},
        {"missing", ::testing::TempDir() + "none.eps", {}, emf::kEmfOpenFailedMessage},
        {"writes a file",
         Scratch("writer.eps", "%!PS-Adobe-3.0 EPSF-3.0\n(" + written + ") (w) file (x) writestring\n"),
         {},
         emf::kDamagedFileMessage},
        {"never ends", Scratch("loop.eps", test::EpsEndless()), quick,
         "The file " + ::testing::TempDir() +
             "loop.eps is not imported: its drawing took longer than 1 second to read."},
        {"takes all memory",
         Scratch("arrays.eps", test::EpsArrayBomb()),
         {},
         "The file " + ::testing::TempDir() +
             "arrays.eps is not imported: its drawing needs more than 160 MB of memory."},
        {"no Ghostscript", Sample("large.eps"), missing, "Function or format not supported."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const EpsReadResult r = ReadEpsFile(c.path, c.options);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.items.empty());
        EXPECT_EQ(r.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(LeftFolders(), 0);
    }
    EXPECT_FALSE(fs::exists(written));

    const std::string odd = Scratch("a; touch pwned $(id).eps",
                                    "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 10 10\n"
                                    "0 0 10 10 rectfill\n");
    const EpsReadResult r = ReadEpsFile(odd);
    EXPECT_TRUE(r.ok) << r.diagnostic;
    EXPECT_EQ(r.items.size(), 1u);
    EXPECT_FALSE(fs::exists("pwned"));
}

// What the drawing prints cannot pass for painting: a drawing that prints painting records far out
// before it fills a square gives the square alone, where it is. Painting of numbers out of range
// (the drawing's own paths far out) is left out and counted.
TEST(EpsReader, PrintedTextIsNoPaintingAndNumbersOutOfRangeAreLeftOut) {
    const EpsReadResult r = ReadEpsFile(Scratch("forged.eps", test::EpsForgedPainting()));
    ASSERT_TRUE(r.ok) << r.diagnostic;
    EXPECT_TRUE(r.messages.empty());
    ASSERT_EQ(r.items.size(), 1u);
    ExpectBounds(BoundsOf(r.items[0]), 10, 10, 90, 90, 0.01);

    const PaintedDrawing far = ParsePaintedPaths(
        "F 0 0 0 0\nm 0 0\nl 1e50 0\nl 1e50 1e50\nE\nS 1e300 0 0 0\nm 0 0\nl 1 1\nE\nF 0 0 0 0\nm 0 0\nl 5 0\nl 5 "
        "5\nh\nE\nD\n");
    EXPECT_EQ(far.items.size(), 1u);
    EXPECT_EQ(far.uncoded, 2);
    EXPECT_TRUE(far.complete);
}

// The wait for Ghostscript steps along with the time it runs; a step that answers false ends the
// run at once (the user cancelled), with no message and nothing left.
TEST(EpsReader, TheWaitStepsAndCanBeCancelled) {
    EpsReadOptions options;
    int steps = 0;
    std::chrono::milliseconds last{0};
    options.step = [&](std::chrono::milliseconds ran) {
        EXPECT_GE(ran, last);
        last = ran;
        return ++steps < 3;
    };
    const EpsReadResult r = ReadEpsFile(Scratch("cancelled.eps", test::EpsEndless()), options);
    EXPECT_TRUE(r.cancelled);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.items.empty());
    EXPECT_TRUE(r.messages.empty());
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(LeftFolders(), 0);
}

}  // namespace
}  // namespace glim::formats::eps
