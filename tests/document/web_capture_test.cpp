// The pieces of frame captures through the capture page: the slowed rate, the frame each capture
// shows, the movie stopped on a frame, and the folder of one capture's files.

#include "doc_fixture.h"

#include "document/web_publish.h"
#include "formats/swf/import/swf_file.h"

namespace glim::test {
namespace {

using WebCapture = DocTest;

// In the rows, rates 6 to 30 drop to 3, 4 or 5 frames a second, while rates below 6 or above 30
// stay as they are with factor 1. The factor is the old rate over the slowed one, so 26 slowed to
// 4 gives 6.5.
TEST(WebCaptureRate, SlowedRatesAndFactors) {
    struct Row {
        int rate, slowed;
        float factor;
    };
    const Row rows[] = {{3, 3, 1.0f},   {5, 5, 1.0f},  {6, 3, 2.0f},   {7, 3, 7.0f / 3}, {8, 4, 2.0f},  {9, 4, 2.25f},
                        {10, 5, 2.0f},  {11, 5, 2.2f}, {12, 4, 3.0f},  {14, 4, 3.5f},    {15, 3, 5.0f}, {16, 4, 4.0f},
                        {17, 4, 4.25f}, {18, 3, 6.0f}, {19, 4, 4.75f}, {24, 4, 6.0f},    {25, 5, 5.0f}, {26, 4, 6.5f},
                        {29, 4, 7.25f}, {30, 5, 6.0f}, {31, 31, 1.0f}, {40, 40, 1.0f},   {2, 2, 1.0f},  {0, 0, 1.0f}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.rate);
        const SlowedCaptureRate s = CaptureRateFor(r.rate);
        EXPECT_EQ(s.rate, r.slowed);
        EXPECT_FLOAT_EQ(s.factor, r.factor);
    }
}

// Each expected frame is cut from the total time elapsed, not summed from cut steps: 2.4, 4.8 and
// 7.2 give 2, 4 and 7, where adding 2 each time would end at 6.
TEST(WebCaptureRate, EachCaptureShowsTheFrameItsTimeReaches) {
    // 10 frames a second, 200 ms apart: every second frame, the last one kept once reached.
    EXPECT_EQ(CaptureFrames(4, 1, 10, 6), (std::vector<int>{2, 4, 5, 5}));
    // 24 frames a second, 100 ms apart: 2.4 frames a capture, toward zero.
    EXPECT_EQ(CaptureFrames(3, 0, 24, 100), (std::vector<int>{2, 4, 7}));
    EXPECT_TRUE(CaptureFrames(0, 0, 24, 100).empty());
    // A movie of no frames still yields one entry a capture, held at 0 and not at -1.
    EXPECT_EQ(CaptureFrames(2, 0, 24, 0), (std::vector<int>{0, 0}));
}

// The tags of an uncompressed movie: (code, body).
std::vector<std::pair<int, std::vector<uint8_t>>> CaptureTags(const std::vector<uint8_t>& d) {
    std::vector<std::pair<int, std::vector<uint8_t>>> tags;
    // Skips the 8 header bytes, the bit-packed frame rectangle and 4 bytes of rate and frame
    // count. The rectangle has a 5-bit field width, then four fields of that width, rounded up to
    // whole bytes: width 15 takes 65 bits, so 9 bytes, and the tags start at 21.
    size_t pos = 8 + (5 + 4 * static_cast<size_t>(d[8] >> 3) + 7) / 8 + 4;
    while (pos + 2 <= d.size()) {
        // The low six bits hold the body length and the rest the tag code, so 0x0040 is code 1
        // with an empty body.
        const unsigned word = d[pos] | (d[pos + 1] << 8);
        size_t length = word & 0x3F;
        pos += 2;
        // A length of 0x3F means that the real one follows in four bytes, lowest first.
        if (length == 0x3F) {
            length = d[pos] | (d[pos + 1] << 8) | (d[pos + 2] << 16) | (static_cast<size_t>(d[pos + 3]) << 24);
            pos += 4;
        }
        tags.push_back({static_cast<int>(word >> 6), std::vector<uint8_t>(d.begin() + pos, d.begin() + pos + length)});
        pos += length;
    }
    return tags;
}

TEST_F(WebCapture, StoppedMovieTracesAndStopsOnItsFrame) {
    auto doc = NewDoc();
    // Two key frames and two tweens make four frames, so 3 is the last index and 4 the first one
    // refused below.
    doc->GetKeyFrame(0)->m_nTweens = 2;
    AddFrame(*doc, 0);  // frames 0 to 3
    ASSERT_TRUE(doc->ExportSwfMovie(Path("m.swf"), false, true));
    const std::string written = ReadBytes(Path("m.swf"));
    swf::import::SwfFile whole;
    std::string loadError;
    ASSERT_TRUE(swf::import::LoadSwfBytes(std::vector<uint8_t>(written.begin(), written.end()), whole, loadError));
    std::vector<uint8_t> uncompressed = whole.data;
    // The signature must say uncompressed, to match the unpacked bytes it now heads.
    uncompressed[0] = 'F';
    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        const std::vector<uint8_t> swf =
            compressed ? std::vector<uint8_t>(written.begin(), written.end()) : uncompressed;
        ASSERT_EQ(swf[0], compressed ? 'C' : 'F');
        std::vector<uint8_t> out;
        ASSERT_TRUE(StopMovieAtFrame(swf, 2, kCaptureStoppedTrace, out));
        ASSERT_EQ(out[0], 'F');
        // The header's length field has to count the inserted tag too.
        EXPECT_EQ(out[4] | (out[5] << 8) | (out[6] << 16) | (out[7] << 24), static_cast<int>(out.size()));
        swf::import::SwfFile plain;
        std::string error;
        ASSERT_TRUE(swf::import::LoadSwfBytes(swf, plain, error)) << error;
        const auto before = CaptureTags(plain.data);
        const auto after = CaptureTags(out);
        ASSERT_EQ(after.size(), before.size() + 1);
        // The DoAction stands just before the third ShowFrame: push the text, trace, stop, end.
        int shown = 0;
        // Each ShowFrame (code 1) closes a frame, so frame 2 is the one being built once two have
        // passed. If no DoAction (code 12) is found there, the index runs to the end and the next
        // assertion stops the test before it is used.
        size_t at = 0;
        for (; at < after.size() && !(after[at].first == 12 && shown == 2); ++at)
            if (after[at].first == 1) ++shown;
        ASSERT_LT(at + 1, after.size());
        EXPECT_EQ(after[at + 1].first, 1);
        const std::string text = kCaptureStoppedTrace;
        // The push length covers the type byte, the text and its closing zero, hence size plus 2;
        // the two zeros after it are the length's high byte and the string type.
        std::vector<uint8_t> actions{0x96, static_cast<uint8_t>(text.size() + 2), 0, 0};
        actions.insert(actions.end(), text.begin(), text.end());
        actions.insert(actions.end(), {0x00, 0x26, 0x07, 0x00});
        EXPECT_EQ(after[at].second, actions);
        // Everything else is as it was.
        auto rest = after;
        rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(at));
        EXPECT_EQ(rest, before);

        // No such frame, or no movie: refused.
        EXPECT_FALSE(StopMovieAtFrame(swf, 4, kCaptureStoppedTrace, out));
        EXPECT_FALSE(StopMovieAtFrame(swf, -1, kCaptureStoppedTrace, out));
    }
    // The signature is right, but the header claims 20 bytes and only 11 are there.
    const std::vector<uint8_t> junk{'F', 'W', 'S', 6, 20, 0, 0, 0, 1, 2, 3};
    std::vector<uint8_t> out;
    EXPECT_FALSE(StopMovieAtFrame(junk, 0, kCaptureStoppedTrace, out));
}

TEST_F(WebCapture, PageFolderIsPrivateUniqueAndRemoved) {
    fs::path first;
    {
        // Both folders exist at the same time, so their names have to differ.
        const TemporaryPageFolder a, b;
        ASSERT_FALSE(a.Path().empty());
        ASSERT_FALSE(b.Path().empty());
        EXPECT_NE(a.Path(), b.Path());
        EXPECT_EQ(a.Path().parent_path(), platform::PrivateTempFolder());
        EXPECT_TRUE(fs::is_directory(a.Path()));
        // A file and a subfolder inside make the removal cope with a folder that is not empty.
        WriteBytes((a.Path() / "~test.html").string(), "page");
        fs::create_directories(a.Path() / "ruffle");
        first = a.Path();
    }
    EXPECT_FALSE(fs::exists(first));
}

}  // namespace
}  // namespace glim::test
