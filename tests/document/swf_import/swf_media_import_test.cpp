// Bitmaps and sounds of imported SWF movies: the files written beside the
// document (on free numbers), what they decode to, and the sounds on the key
// frames that start them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/host/scripted_host.h"
#include "document/doc_fixture.h"
#include "document/swf_import/import_fixture.h"
#include "document/swf_import/swf_file_import.h"
#include "document/swf_import/swf_import_report.h"
#include "document/swf_import/swf_media_import.h"
#include "formats/image/image_file.h"
#include "formats/swf/bitmap.h"
#include "support/clip_shapes.h"
#include "support/temp_folder.h"

namespace glim {
namespace {

using namespace swfimport_test;
namespace fs = std::filesystem;

void MediaStreamHead(swf::SwfWriter& w, uint8_t compression) {
    w.BeginTag(swf::TagCode::SoundStreamHead2);
    w.WriteU8(0x0E);
    w.WriteU8(static_cast<uint8_t>(compression << 4 | 0x0E));
    w.WriteU16(1152);
    if (compression == 2) w.WriteS16(0);
    w.EndTag(false);
}

void MediaStreamBlock(swf::SwfWriter& w, const std::vector<uint8_t>& frames) {
    w.BeginTag(swf::TagCode::SoundStreamBlock);
    w.WriteU16(1152);
    w.WriteU16(0);
    w.WriteBytes(frames);
    w.EndTag(false);
}

std::vector<uint8_t> MediaFileBytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

TEST_F(SwfMediaImport, BitmapsBecomeFilesOnFreeNumbersThatDecodeToTheirPixels) {
    const std::vector<uint32_t> pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x102030, 0x405060};
    const swf::PictureView picture{3, 2, pixels, {}};
    const Bytes bytes = Movie([&](swf::SwfWriter& w) {
        swf::WriteBitsLossless(w, 1, picture);
        swf::WriteJpegBits(w, 2, picture, "photo", 90);
        w.WriteShowFrame();
    });
    // A file an earlier import left under the first number stays as it was.
    const fs::path earlier = m_tmp.Path() / "clip_Img0.png";
    std::ofstream(earlier) << "earlier";

    ImportedMovie m;
    Import(m, bytes);
    ASSERT_TRUE(m.result.ok) << m.result.error;
    EXPECT_EQ(MediaFileBytes(earlier), (std::vector<uint8_t>{'e', 'a', 'r', 'l', 'i', 'e', 'r'}));
    Bitmap32 png;
    std::string why;
    ASSERT_TRUE(ReadPng((m_tmp.Path() / "clip_Img1.png").string(), png, &why)) << why;
    ASSERT_EQ(png.width, 3);
    ASSERT_EQ(png.height, 2);
    // The 32-bit lossless picture keeps three bits of each component.
    for (size_t i = 0; i < pixels.size(); ++i) EXPECT_EQ(png.pixels[i] & 0xFFFFFF, pixels[i] & 0xE0E0E0) << i;
    EXPECT_TRUE(fs::exists(m_tmp.Path() / "clip_Img2.jpg"));
    EXPECT_EQ(m.result.report, (std::vector<std::string>{kSwfMissingPngAlpha}));

    // Damaged JPEG data stops the import with the message.
    ImportedMovie damaged;
    Import(damaged, Movie([](swf::SwfWriter& w) {
               w.BeginTag(swf::TagCode::DefineBitsJpeg2);
               w.WriteU16(5);
               for (uint8_t b : {0xFF, 0xD8, 0x00, 0x01, 0x02}) w.WriteU8(b);
               w.EndTag(false);
               w.WriteShowFrame();
           }));
    EXPECT_FALSE(damaged.result.ok);
    EXPECT_NE(damaged.result.error.find(kSwfJpegDataError), std::string::npos) << damaged.result.error;
}

TEST_F(SwfMediaImport, SoundsBecomeMp3FilesOnTheKeyFramesThatStartThem) {
    const std::vector<uint8_t> frames = MediaMp3Frames(10);
    const Bytes bytes = Movie([&](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {0, 0, 0, 255}));
        MediaDefineSound(w, 7, 2, frames);
        MediaDefineSound(w, 8, 1, {1, 2, 3});          // ADPCM: reported
        MediaDefineSound(w, 9, 2, MediaMp3Frames(1));  // never started
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 0, 0));
        MediaStartSound(w, 7);
        w.WriteShowFrame();
        w.WriteShowFrame();
        // A start alone makes a key frame; the same sound again.
        MediaStartSound(w, 7);
        w.WriteShowFrame();
        MediaStreamHead(w, 2);
        MediaStreamBlock(w, MediaMp3Frames(2));
        w.WriteShowFrame();
        MediaStreamBlock(w, MediaMp3Frames(1));
        w.WriteShowFrame();
    });
    ImportedMovie m;
    Import(m, bytes);
    ASSERT_TRUE(m.result.ok) << m.result.error;
    EXPECT_EQ(m.result.report, (std::vector<std::string>{kSwfMissingWavSound}));
    // The stream's second frame, the last, repeats its key frame without the sound.
    ASSERT_EQ(m.movie.GetKeyFrameCount(), 4);
    EXPECT_EQ(m.Tweens(0), 1);
    EXPECT_EQ(m.Tweens(2), 0);
    EXPECT_EQ(m.Frame(3).GetSoundCount(), 0);
    ASSERT_EQ(m.Frame(0).GetSoundCount(), 1);
    ASSERT_EQ(m.Frame(1).GetSoundCount(), 1);
    const CSwfSound* sound = m.Frame(0).GetSound(0);
    EXPECT_EQ(m.Frame(1).GetSound(0), sound);
    EXPECT_EQ(sound->GetFileName(), (m_tmp.Path() / "clip_Aud0.mp3").string());
    EXPECT_EQ(sound->m_nSampleRate, 44100);
    EXPECT_FLOAT_EQ(sound->m_fDuration, 0.258125f);
    EXPECT_EQ(MediaFileBytes(sound->GetFileName()), frames);
    // The unused sound's file stays; the stream gets the next number and its blocks' frames.
    EXPECT_TRUE(fs::exists(m_tmp.Path() / "clip_Aud1.mp3"));
    ASSERT_EQ(m.Frame(2).GetSoundCount(), 1);
    EXPECT_TRUE(m.Frame(2).IsStreamSound());
    const CSwfSound* stream = m.Frame(2).GetSound(0);
    EXPECT_EQ(stream->GetFileName(), (m_tmp.Path() / "clip_Aud2.mp3").string());
    EXPECT_EQ(MediaFileBytes(stream->GetFileName()).size(), 3u * 417u);
    EXPECT_EQ(m.movie.GetSoundCount(), 2);

    // A bad frame header stops the import with its message.
    std::vector<uint8_t> bad = MediaMp3Frames(2);
    bad[417 + 1] = 0xFD;  // Layer II
    ImportedMovie stopped;
    Import(stopped, Movie([&](swf::SwfWriter& w) {
               MediaDefineSound(w, 7, 2, bad);
               w.WriteShowFrame();
           }));
    EXPECT_FALSE(stopped.result.ok);
    EXPECT_EQ(stopped.result.error, "Bad MP3 frame header");
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST_F(SwfMediaImport, TheFileCommandAsksForTheMediaFolderAndCanTakeTheMoviesSize) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const fs::path swf = m_tmp.Path() / "movie.swf";
    const Bytes bytes = Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {0, 0, 0, 255}));
        MediaDefineSound(w, 7, 2, MediaMp3Frames(1));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 200, 400));
        MediaStartSound(w, 7);
        w.WriteShowFrame();
    });
    WriteFile(swf, bytes);
    const fs::path media = m_tmp.Path() / "media";
    fs::create_directories(media);

    struct Case {
        bool useSize;
        unsigned width, height;
    };
    for (const Case c : {Case{false, 550, 300}, Case{true, 550, 400}}) {
        SCOPED_TRACE(c.useSize);
        ImportedMovie m;
        // A cancelled folder prompt imports nothing.
        host.QueueFolderAnswer(std::nullopt);
        EXPECT_EQ(ImportSwfFileIntoMovie(m.doc, swf.string(), {c.useSize, false}), 0);
        EXPECT_EQ(m.movie.GetKeyFrameCount(), 0);
        ASSERT_FALSE(host.FolderPrompts().empty());
        EXPECT_EQ(host.FolderPrompts().back().title, kSwfMediaFolderTitle);
        EXPECT_EQ(host.FolderPrompts().back().startFolder, m_tmp.Path().string());

        host.QueueFolderAnswer(media.string());
        SwfMovieImportResult r;
        EXPECT_EQ(ImportSwfFileIntoMovie(m.doc, swf.string(), {c.useSize, false}, &r), 1);
        EXPECT_TRUE(r.ok) << r.error;
        ASSERT_EQ(m.movie.GetKeyFrameCount(), 1);
        EXPECT_EQ(m.doc.m_Settings.m_nMovieWidth, c.width);
        EXPECT_EQ(m.doc.m_Settings.m_nMovieHeight, c.height);
        // The place on the stage of whichever size the movie has.
        ASSERT_EQ(m.Frame(0).GetShapeCount(), 1);
        EXPECT_EQ(m.TwipsOf(*m.Frame(0).GetShape(0)), std::make_pair(200, 400));
        ASSERT_EQ(m.Frame(0).GetSoundCount(), 1);
        EXPECT_EQ(fs::path(m.Frame(0).GetSound(0)->GetFileName()).parent_path(), media);
        EXPECT_EQ(fs::path(m.Frame(0).GetSound(0)->GetFileName()).filename().string().rfind("movie_Aud", 0), 0u);
    }

    // A file that is not a movie says so and changes nothing.
    const fs::path text = m_tmp.Path() / "notes.swf";
    std::ofstream(text) << "not a movie at all, only some words";
    ImportedMovie m;
    host.ClearRecords();
    host.QueueFolderAnswer(media.string());
    EXPECT_EQ(ImportSwfFileIntoMovie(m.doc, text.string(), {}), 1);
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 0);
    EXPECT_EQ(m.doc.m_Messages.size(), 1u);

    // A movie damaged after its first frame keeps that frame and says where the damage is.
    const Bytes whole = SquareMovedInTheSecondFrame();
    const fs::path cut = m_tmp.Path() / "cut.swf";
    std::ofstream(cut, std::ios::binary)
        .write(reinterpret_cast<const char*>(whole.data()), static_cast<std::streamsize>(whole.size() - 6));
    ImportedMovie damaged;
    host.QueueFolderAnswer(media.string());
    SwfMovieImportResult r;
    EXPECT_EQ(ImportSwfFileIntoMovie(damaged.doc, cut.string(), {}, &r), 1);
    EXPECT_FALSE(r.ok);
    ASSERT_GE(r.keyFramesWritten, 1);
    EXPECT_EQ(damaged.doc.m_Messages, std::vector<std::string>{r.error});
}

// A file whose damage ends the import after some of it came in shows the user where and why,
// with what the import did not carry over.
TEST_F(SwfMediaImport, TheFileCommandShowsTheDamageAndTheReport) {
    platform::ScriptedHost host;
    platform::HostGuard guard(host);
    const fs::path swf = m_tmp.Path() / "damaged.swf";
    Bytes bytes = Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {0, 0, 0, 255}));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 200, 400));
        swf::WritePlaceObject2(w, PlaceAt(9, 2, 0, 0));  // no character 9
        swf::WritePlaceObject2(w, PlaceAt(9, 3, 0, 0));
        w.WriteShowFrame();
        w.BeginTag(swf::TagCode::DefineShape3);
        for (uint8_t b : {2, 0, 0xFF}) w.WriteU8(b);
        w.EndTag(false);
        w.WriteShowFrame();
    });
    // The file ends inside the second shape's tag.
    bytes.resize(bytes.size() - 5);
    WriteFile(swf, bytes);
    ImportedMovie m;
    host.QueueFolderAnswer(m_tmp.Path().string());
    SwfMovieImportResult r;
    ASSERT_EQ(ImportSwfFileIntoMovie(m.doc, swf.string(), {}, &r), 1);
    EXPECT_FALSE(r.ok);
    ASSERT_FALSE(r.error.empty());
    EXPECT_EQ(m.movie.GetKeyFrameCount(), 1);
    ASSERT_EQ(m.doc.m_Messages.size(), 1u);
    EXPECT_EQ(m.doc.m_Messages[0], r.error + "\n\n" + kSwfImportReportTitle + "\n" + kSwfMissingShape);
}

class SwfFileImportIntoDocument : public test::DocTest {};

// The document's report window: hands the report to the test.
struct ReportWindow final : SwfImportReportWindow {
    std::function<void(std::shared_ptr<SwfImportReport>)> show;

    void ShowReport(std::shared_ptr<SwfImportReport> report) override {
        if (show) show(std::move(report));
    }
};

TEST_F(SwfFileImportIntoDocument, TheNewKeyFramesJoinTheCurrentSceneAndOlderButtonsAreConverted) {
    const fs::path swf = m_dir / "two.swf";
    const Bytes bytes = Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {0, 0, 0, 255}));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 200, 400));
        w.WriteShowFrame();
        swf::WriteDefineShape3(w, Square(2, 200, {255, 0, 0, 255}));
        swf::WritePlaceObject2(w, PlaceAt(2, 2, 600, 400));
        w.WriteShowFrame();
    });
    WriteFile(swf, bytes);
    auto doc = NewDoc();
    CFunMovie& movie = *doc->GetMainMovie();
    ASSERT_TRUE(doc->ScenesActive());
    ASSERT_EQ(doc->GetScene(0)->GetFrameCount(), 1);
    // A shape of an older document's kind of button, waiting for its conversion.
    test::AddSquareTo(*doc, movie, 0, 10, 10, 20, MakeRgb(0, 0, 255))->GetShapeParent()->SetButtonMark(1);

    m_host.QueueFolderAnswer(m_dir.string());
    ASSERT_EQ(ImportSwfFileIntoMovie(*doc, swf.string(), {}), 1);
    ASSERT_EQ(movie.GetKeyFrameCount(), 2);
    EXPECT_EQ(doc->GetScene(0)->GetFrameCount(), 2) << "the scene covers every key frame again";
    bool converted = false;
    for (int i = 0; i < movie.GetKeyFrame(0)->GetShapeCount(); ++i)
        converted = converted || dynamic_cast<CButtonByFrame*>(movie.GetKeyFrame(0)->GetShape(i)) != nullptr;
    EXPECT_TRUE(converted);
}

// With a report window, the import shows each element it misses there as it meets it and no
// message afterwards; the window stays only when something was missing, and Stop ends the
// import after the tag being read, keeping what came in before.
TEST_F(SwfFileImportIntoDocument, TheReportListsWhatIsMissingAndStopEndsTheImport) {
    const Bytes missing = Movie([](swf::SwfWriter& w) {
        swf::WriteDefineShape3(w, Square(1, 400, {0, 0, 0, 255}));
        swf::WritePlaceObject2(w, PlaceAt(1, 1, 200, 400));
        swf::WritePlaceObject2(w, PlaceAt(9, 2, 0, 0));  // no character 9
        w.WriteShowFrame();
        swf::WritePlaceObject2(w, MoveTo(1, 300, 400));
        w.WriteShowFrame();
        swf::WritePlaceObject2(w, MoveTo(1, 400, 400));
        w.WriteShowFrame();
    });
    const Bytes clean = SquareMovedInTheSecondFrame();
    struct Case {
        const char* what;
        const Bytes* bytes;
        bool stopAtFirstFrame;
        int keyFrames;
        std::vector<std::string> lines;
        bool closed;
    };
    const Case cases[] = {
        {"a missing shape keeps the window open", &missing, false, 3, {kSwfMissingShape}, false},
        {"nothing missing closes it at once", &clean, false, 2, {}, true},
        {"Stop after the first frame", &missing, true, 1, {kSwfMissingShape}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path swf = m_dir / "report.swf";
        WriteFile(swf, *c.bytes);
        auto doc = NewDoc();
        std::shared_ptr<SwfImportReport> report;
        // The report's own window: keeps the progress it is shown and stops when the case says.
        struct View final : SwfImportReportView {
            void ReportChanged() override {
                if (report->Progress() != 0 && (progress.empty() || progress.back() != report->Progress()))
                    progress.push_back(report->Progress());
                if (stopAtFirstFrame && !progress.empty() && report->Continue()) report->Stop();
            }
            void CloseReport() override { closed = true; }
            SwfImportReport* report = nullptr;
            bool stopAtFirstFrame = false;
            bool closed = false;
            std::vector<size_t> progress;
        } view;
        view.stopAtFirstFrame = c.stopAtFirstFrame;
        const bool& closed = view.closed;
        const std::vector<size_t>& progress = view.progress;
        ReportWindow window;
        doc->swfImportReportWindow = &window;
        window.show = [&](std::shared_ptr<SwfImportReport> r) {
            report = std::move(r);
            EXPECT_STREQ(report->Status(), "Importing...");
            EXPECT_STREQ(report->StopText(), "Stop");
            view.report = report.get();
            report->window = &view;
        };
        m_host.ClearRecords();
        m_host.QueueFolderAnswer(m_dir.string());
        SwfMovieImportResult r;
        ASSERT_EQ(ImportSwfFileIntoMovie(*doc, swf.string(), {}, &r), 1);
        ASSERT_TRUE(report);
        EXPECT_EQ(r.stopped, c.stopAtFirstFrame);
        EXPECT_EQ(doc->GetMainMovie()->GetKeyFrameCount(), c.keyFrames);
        EXPECT_EQ(report->Lines(), c.lines);
        EXPECT_EQ(closed, c.closed);
        EXPECT_TRUE(report->Finished());
        EXPECT_STREQ(report->Status(), "Done");
        EXPECT_STREQ(report->StopText(), "Close");
        EXPECT_TRUE(m_host.Messages().empty()) << "the lines are in the window, not in a message";
        // The bar moves forward once per shown frame, within the movie's length.
        EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
        ASSERT_FALSE(progress.empty());
        EXPECT_LE(progress.back(), report->Length());
        if (!c.stopAtFirstFrame) {
            EXPECT_EQ(static_cast<int>(progress.size()), c.keyFrames);
        }
    }
}

}  // namespace
}  // namespace glim
