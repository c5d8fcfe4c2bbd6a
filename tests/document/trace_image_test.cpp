// The trace image: a bitmap loaded to draw over, placed in the 609 x 406 area, drawn half
// transparent at the view's zoom, and its commands' enable rules.

#include "doc_fixture.h"

#include "document/doc_frame.h"
#include "document/trace_image.h"
#include "formats/image/dib_file.h"
#include "formats/image/image_file.h"
#include "kinds/media/media_bitmap.h"
#include "model/movie/fun_movie.h"

namespace glim::test {
namespace {

class TraceImage : public DocTest {
protected:
    // A BMP of w x h pixels in one colour (0x00RRGGBB).
    std::string Bmp(const std::string& name, int w, int h, std::uint32_t colour = 0x0000FF) {
        Bitmap32 b;
        b.Create(w, h);
        std::fill(b.pixels.begin(), b.pixels.end(), colour);
        EXPECT_TRUE(WriteBmp(b, Path(name)));
        return Path(name);
    }
};

struct ZoomFrame : DocumentFrame {
    float GetZoom() const override { return zoom; }
    bool IsPlaying() const override { return playing; }
    bool IsBusy() const override { return busy; }
    float zoom = 1.0f;
    bool playing = false, busy = false;
};

TEST_F(TraceImage, ASmallImageIsCentredInTheTraceArea) {
    struct Row {
        int w, h, left, top;
    };
    const Row rows[] = {{800, 600, 0, 0}, {209, 6, 200, 200}, {609, 406, 0, 0}, {700, 100, 0, 153}};
    auto doc = NewDoc();
    for (const Row& r : rows) {
        SCOPED_TRACE(std::to_string(r.w) + "x" + std::to_string(r.h));
        ASSERT_TRUE(LoadTraceImage(*doc, Bmp("t.bmp", r.w, r.h)));
        EXPECT_EQ(doc->m_bTraceImageShown, 1);
        EXPECT_EQ(doc->m_nTraceWidth, r.w);
        EXPECT_EQ(doc->m_nTraceHeight, r.h);
        EXPECT_EQ(doc->m_nTraceLeft, r.left);
        EXPECT_EQ(doc->m_nTraceTop, r.top);
    }
}

// A file that is no bitmap leaves no trace image, and the earlier one is gone too.
TEST_F(TraceImage, ABadFileLeavesNoImage) {
    auto doc = NewDoc();
    ASSERT_TRUE(LoadTraceImage(*doc, Bmp("t.bmp", 20, 20)));
    WriteBytes(Path("bad.bmp"), "not a bitmap at all, not even close");
    EXPECT_FALSE(LoadTraceImage(*doc, Path("bad.bmp")));
    EXPECT_EQ(doc->m_bTraceImageShown, 0);
    EXPECT_EQ(doc->m_pTraceBitmap, nullptr);
    EXPECT_FALSE(TraceImageCommandState(*doc, ID_CLEAR_TRACE_IMAGE).enabled);
    // A file that cannot be opened is reported.
    EXPECT_FALSE(LoadTraceImage(*doc, Path("none.bmp")));
    ASSERT_FALSE(m_host.Messages().empty());
    EXPECT_EQ(m_host.Messages().back().text, std::string(glim::kCantOpenBitmapMessage) + Path("none.bmp"));
}

// The trace image goes with the document it was loaded for: File/New and a successful File/Open
// drop it, a file that cannot be opened leaves it.
TEST_F(TraceImage, ANewOrOpenedDocumentHasNone) {
    SaveTwoFrameDocument("other.fun");
    auto doc = NewDoc();
    ASSERT_TRUE(LoadTraceImage(*doc, Bmp("t.bmp", 20, 20)));
    EXPECT_FALSE(doc->OpenFunFile(Path("missing.fun")));
    EXPECT_EQ(doc->m_bTraceImageShown, 1);
    ASSERT_TRUE(doc->OpenFunFile(Path("other.fun")));
    EXPECT_EQ(doc->m_bTraceImageShown, 0);
    EXPECT_EQ(doc->m_pTraceBitmap, nullptr);
    EXPECT_TRUE(doc->m_TracePalette.empty());

    ASSERT_TRUE(LoadTraceImage(*doc, Bmp("t.bmp", 20, 20)));
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(doc->m_bTraceImageShown, 0);
    EXPECT_EQ(doc->m_pTraceBitmap, nullptr);
    EXPECT_FALSE(TraceImageCommandState(*doc, ID_CLEAR_TRACE_IMAGE).enabled);
}

TEST_F(TraceImage, DisplayAsksForABitmapAndClearDropsIt) {
    auto doc = NewDoc();
    const std::string path = Bmp("t.bmp", 30, 30);
    m_host.QueueFileAnswer(std::nullopt);
    EXPECT_FALSE(DisplayTraceImage(*doc));
    EXPECT_EQ(doc->m_pTraceBitmap, nullptr);
    m_host.QueueFileAnswer(path);
    EXPECT_TRUE(DisplayTraceImage(*doc));
    ASSERT_EQ(m_host.FilePrompts().size(), 2u);
    EXPECT_EQ(m_host.FilePrompts().back().prompt.filter, "*.bmp|*.bmp||");
    EXPECT_EQ(m_host.FilePrompts().back().prompt.defaultExt, "bmp");
    EXPECT_TRUE(TraceImageCommandState(*doc, ID_DISPLAY_TRACE_IMAGE).checked);
    EXPECT_TRUE(TraceImageCommandState(*doc, ID_CLEAR_TRACE_IMAGE).enabled);

    // Nothing while the movie plays; the commands are off then, and while the window is busy.
    ZoomFrame frame;
    doc->SetFrame(&frame);
    frame.playing = true;
    ClearTraceImage(*doc);
    EXPECT_NE(doc->m_pTraceBitmap, nullptr);
    for (int id : {ID_DISPLAY_TRACE_IMAGE, ID_CLEAR_TRACE_IMAGE, ID_AUTO_TRACE_IMAGE})
        EXPECT_FALSE(TraceImageCommandState(*doc, id).enabled) << id;
    frame.playing = false;
    frame.busy = true;
    EXPECT_FALSE(TraceImageCommandState(*doc, ID_DISPLAY_TRACE_IMAGE).enabled);
    frame.busy = false;
    ClearTraceImage(*doc);
    EXPECT_EQ(doc->m_pTraceBitmap, nullptr);
    EXPECT_FALSE(TraceImageCommandState(*doc, ID_DISPLAY_TRACE_IMAGE).checked);
    EXPECT_FALSE(TraceImageCommandState(*doc, ID_CLEAR_TRACE_IMAGE).enabled);
    doc->SetFrame(nullptr);
}

// At zoom 2 an image at (100, 50) on the stage is drawn at origin + (200, 100), twice its size,
// half transparent over what lies below.
TEST_F(TraceImage, ItIsDrawnHalfTransparentAtTheZoom) {
    auto doc = NewDoc();
    ASSERT_TRUE(LoadTraceImage(*doc, Bmp("t.bmp", 10, 10, 0x0000FF)));
    doc->m_nTraceLeft = 100;
    doc->m_nTraceTop = 50;
    ZoomFrame frame;
    doc->SetFrame(&frame);
    for (float zoom : {1.0f, 2.0f}) {
        SCOPED_TRACE(zoom);
        frame.zoom = zoom;
        RasterCanvas canvas;
        canvas.Create(300, 200);
        canvas.Fill(0xFFFFFF);
        doc->DrawTraceImage(canvas, {10, 20});
        const int x = 10 + static_cast<int>(100 * zoom), y = 20 + static_cast<int>(50 * zoom);
        const int side = static_cast<int>(10 * zoom);
        const ColorRef inside = canvas.GetPixel(x + side - 1, y + side - 1);
        // Blue over white at half opacity: blue stays, red and green halve.
        EXPECT_GT(BlueOf(inside), 240);
        EXPECT_GT(RedOf(inside), 100);
        EXPECT_LT(RedOf(inside), 160);
        EXPECT_EQ(canvas.GetPixel(x - 1, y), 0xFFFFFFu);
        EXPECT_EQ(canvas.GetPixel(x + side, y), 0xFFFFFFu);
    }
    doc->SetFrame(nullptr);
}

// After a resize the current movie's pictures whose files changed are taken anew; a changed
// background image that no longer loads is dropped with its setting, one that loads is kept.
TEST_F(TraceImage, ChangedImagesAreLoadedAgain) {
    auto doc = NewDoc();
    doc->m_strDocFolder = m_dir.string() + "/";
    Bmp("pic.bmp", 8, 8);
    Bmp("back.bmp", 5, 5);
    Bmp("kept.bmp", 4, 4);
    auto owned = std::make_unique<CDavBitmap>("pic.bmp");
    CDavBitmap* picture = owned.get();
    doc->GetCurrentMovie()->AddShapeBitmap(std::move(owned));
    ASSERT_TRUE(picture->Load(doc.get(), true, true, false));
    doc->m_Settings.m_strBackgroundImage = "back.bmp";
    ASSERT_TRUE(doc->LoadBackgroundImage());

    // Nothing changed: nothing is loaded again.
    doc->ReloadChangedImages();
    EXPECT_EQ(picture->GetWidth(), 8);
    EXPECT_TRUE(doc->m_bHasBackgroundImage);

    const auto later = doc->m_ImageTime + std::chrono::seconds(5);
    Bmp("pic.bmp", 12, 6);
    fs::last_write_time(Path("pic.bmp"), later);
    WriteBytes(Path("back.bmp"), "no longer a picture");
    fs::last_write_time(Path("back.bmp"), later);
    doc->ReloadChangedImages();
    EXPECT_EQ(picture->GetWidth(), 12);
    EXPECT_EQ(picture->GetHeight(), 6);
    EXPECT_FALSE(doc->m_bHasBackgroundImage);
    EXPECT_TRUE(doc->m_Settings.m_strBackgroundImage.empty());

    doc->m_Settings.m_strBackgroundImage = "kept.bmp";
    ASSERT_TRUE(doc->LoadBackgroundImage());
    Bmp("kept.bmp", 7, 3);
    fs::last_write_time(Path("kept.bmp"), later);
    doc->ReloadChangedImages();
    EXPECT_TRUE(doc->m_bHasBackgroundImage);
    EXPECT_EQ(doc->m_nBackgroundWidth, 7);
}

// A picture taken again after a change is not taken again at the next resize, unless its file
// is written once more.
TEST_F(TraceImage, APictureChangedOnceIsNotLoadedAgainAtEveryResize) {
    auto doc = NewDoc();
    doc->m_strDocFolder = m_dir.string() + "/";
    Bmp("pic.bmp", 8, 8);
    auto owned = std::make_unique<CDavBitmap>("pic.bmp");
    CDavBitmap* picture = owned.get();
    doc->GetCurrentMovie()->AddShapeBitmap(std::move(owned));
    ASSERT_TRUE(picture->Load(doc.get(), true, true, false));

    // The file was written a minute ago, after the last pass two minutes ago.
    const auto written = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    doc->m_ImageTime = written - std::chrono::minutes(1);
    Bmp("pic.bmp", 6, 6);
    fs::last_write_time(Path("pic.bmp"), written);
    doc->ReloadChangedImages();
    ASSERT_EQ(picture->GetWidth(), 6);

    // Same write time, other contents: the file was not written since the pass, so it stays.
    Bmp("pic.bmp", 3, 3);
    fs::last_write_time(Path("pic.bmp"), written);
    doc->ReloadChangedImages();
    EXPECT_EQ(picture->GetWidth(), 6);
}

}  // namespace
}  // namespace glim::test
