// The document's background image: its picture loaded from the file, refused
// when it cannot be decoded, released with the setting, and drawn into a view
// canvas at its position for every zoom.

#include "doc_fixture.h"
#include "swf_parse.h"

#include "render/canvas/canvas_image.h"
#include "render/canvas/raster_canvas.h"

namespace glim::test {
namespace {

using swf::TagCode;

using Background = DocTest;

// A ColorRef keeps red in its lowest byte and blue in its third, so these values read reversed
// beside the usual RRGGBB notation.
constexpr ColorRef kRed = 0x0000FF;
constexpr ColorRef kBlue = 0xFF0000;
constexpr ColorRef kStage = 0xFFFFFF;

TEST_F(Background, LoadingKeepsThePictureAndItsSize) {
    auto doc = NewDoc();
    // The settings below name the picture without a folder, so the document needs to know which
    // one it lies in.
    doc->m_strDocFolder = m_dir.string() + "/";
    // The top-left pixel differs, so a picture upside down would show.
    RasterCanvas picture;
    ASSERT_EQ(picture.Create(5, 3), 1);
    picture.Fill(kBlue);
    picture.SetPixel(0, 0, kRed);
    ASSERT_TRUE(WriteCanvasPng(picture, Path("back.png")));

    doc->m_Settings.m_strBackgroundImage = "back.png";
    ASSERT_TRUE(doc->LoadBackgroundImage());
    EXPECT_TRUE(doc->m_bHasBackgroundImage);
    EXPECT_EQ(doc->m_nBackgroundWidth, 5);
    EXPECT_EQ(doc->m_nBackgroundHeight, 3);
    ASSERT_TRUE(doc->m_BackgroundCanvas.HasSize(5, 3));
    EXPECT_EQ(doc->m_BackgroundCanvas.GetPixel(0, 0), kRed);
    // The last pixel of the 5 x 3 picture; together with the red corner it also shows a mirrored
    // picture.
    EXPECT_EQ(doc->m_BackgroundCanvas.GetPixel(4, 2), kBlue);
    EXPECT_TRUE(m_host.Messages().empty());

    // Another picture replaces it.
    ASSERT_TRUE(WritePicture(m_dir / "wide.jpg", 40, 8));
    // The earlier picture is still loaded here, so the load itself has to replace canvas and size.
    // JPEG does not keep colours exactly, which is why only the size is compared.
    doc->m_Settings.m_strBackgroundImage = "wide.jpg";
    ASSERT_TRUE(doc->LoadBackgroundImage());
    EXPECT_EQ(doc->m_nBackgroundWidth, 40);
    EXPECT_TRUE(doc->m_BackgroundCanvas.HasSize(40, 8));

    // An empty name from the dialog removes the picture; so does clearing the document.
    doc->ApplyBackgroundImageChoice("", 0, 0, "80", 0, 0);
    EXPECT_FALSE(doc->m_bHasBackgroundImage);
    EXPECT_EQ(doc->m_nBackgroundWidth, 0);
    EXPECT_EQ(doc->m_BackgroundCanvas.Width(), 0);
    // Loaded again so that ClearDocument has a picture to release.
    doc->m_Settings.m_strBackgroundImage = "back.png";
    ASSERT_TRUE(doc->LoadBackgroundImage());
    doc->ClearDocument();
    EXPECT_FALSE(doc->m_bHasBackgroundImage);
    EXPECT_EQ(doc->m_BackgroundCanvas.Width(), 0);
}

TEST_F(Background, FilesThatAreNoPictureAreRefusedWithAMessage) {
    auto doc = NewDoc();
    doc->m_strDocFolder = m_dir.string() + "/";
    ASSERT_TRUE(WritePicture(m_dir / "good.bmp", 4, 4));
    std::string cut = ReadBytes(m_dir / "good.bmp");
    // The header stays whole and still announces 4 x 4 pixels, but the file ends ten bytes early,
    // inside the pixel rows.
    cut.resize(cut.size() - 10);
    WriteBytes(m_dir / "cut.bmp", cut);
    WriteBytes(m_dir / "text.png", "not a picture at all");
    // The length is given because the literal holds zero bytes, at which a plain C string would
    // end. The header puts the first TIFF directory at offset 8, which is just where this file
    // stops.
    WriteBytes(m_dir / "scan.tif", std::string("II*\0\x08\0\0\0", 8));
    for (const char* name : {"cut.bmp", "text.png", "scan.tif"}) {
        SCOPED_TRACE(name);
        // Records are cleared for each file, so the count of one message below belongs to this
        // file alone.
        m_host.ClearRecords();
        // A good picture is loaded first in every round: a refused file must also take away the
        // picture before it, and empty the setting that names it.
        doc->m_Settings.m_strBackgroundImage = "good.bmp";
        ASSERT_TRUE(doc->LoadBackgroundImage());
        doc->m_Settings.m_strBackgroundImage = name;
        EXPECT_FALSE(doc->LoadBackgroundImage());
        EXPECT_FALSE(doc->m_bHasBackgroundImage);
        EXPECT_TRUE(doc->m_Settings.m_strBackgroundImage.empty());
        EXPECT_EQ(doc->m_nBackgroundWidth, 0);
        EXPECT_EQ(doc->m_BackgroundCanvas.Width(), 0);
        const auto texts = MessageTexts();
        ASSERT_EQ(texts.size(), 1u);
        // rfind with start 0 matches only at the beginning, so the message must open with the
        // fixed text; the file name may stand anywhere in it.
        EXPECT_EQ(texts[0].rfind(docmsg::kBackgroundNotLoaded, 0), 0u) << texts[0];
        EXPECT_NE(texts[0].find(name), std::string::npos) << texts[0];
    }
}

// Pictures made by ImageMagick (tools/tiffpcx/make-samples) serve as background pictures too.
TEST_F(Background, TiffAndPcxPicturesAreBackgroundPictures) {
    auto doc = NewDoc();
    doc->m_strDocFolder = m_dir.string() + "/";
    const char* data = std::getenv("GLIM_TEST_DATA");
    const std::string samples = std::string(data ? data : GLIM_SOURCE_DIR "/tests/data") + "/render/fuzz/";
    for (const char* name : {"tiff/pages.tif", "pcx/palette.pcx"}) {
        SCOPED_TRACE(name);
        // Keeps what follows the slash, so "tiff/pages.tif" is copied to the document's folder as
        // "pages.tif".
        const std::string file = std::string(name).substr(std::string(name).find('/') + 1);
        WriteBytes(m_dir / file, ReadBytes(samples + name));
        doc->m_Settings.m_strBackgroundImage = file;
        ASSERT_TRUE(doc->LoadBackgroundImage());
        EXPECT_TRUE(doc->m_bHasBackgroundImage);
        EXPECT_EQ(doc->m_nBackgroundWidth, 20);
        EXPECT_EQ(doc->m_nBackgroundHeight, 12);
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
    }
}

TEST_F(Background, DrawnOpaqueAtItsPositionForEveryZoom) {
    auto doc = NewDoc();
    doc->m_strDocFolder = m_dir.string() + "/";
    RasterCanvas picture;
    ASSERT_EQ(picture.Create(8, 4), 1);
    picture.Fill(kBlue);
    picture.SetPixel(0, 0, kRed);
    ASSERT_TRUE(WriteCanvasBmp(picture, Path("back.bmp")));
    doc->m_Settings.m_strBackgroundImage = "back.bmp";
    doc->m_Settings.m_nBackgroundImageX = 10;
    doc->m_Settings.m_nBackgroundImageY = 5;
    ASSERT_TRUE(doc->LoadBackgroundImage());

    // The half-size row is the one that shows the truncation: 0.5 * 11 - 1 = 4.5 becomes 4, so
    // left is 104, and 0.5 * 5 = 2.5 becomes 2, so top is 52. At zoom 2 the corner lies 2 * 11 - 1
    // = 21 to the right of the origin, not 20.
    struct Case {
        float zoom;
        int left, top;      // the picture's top-left corner in the view
        int width, height;  // its drawn size
    };
    // Origin (100, 50). At zoom z the corner is (trunc(z (x + 1) - 1), trunc(z y)) from it.
    const Case cases[] = {
        {1.0f, 110, 55, 8, 4},
        {2.0f, 121, 60, 16, 8},
        {0.5f, 104, 52, 4, 2},
        {3.0f, 132, 65, 24, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zoom);
        RasterCanvas view;
        ASSERT_EQ(view.Create(200, 120), 1);
        view.Fill(kStage);
        doc->DrawBackgroundImage(view, 100, 50, c.zoom);
        // The colours must match exactly even at half size, so scaling has to pick source pixels
        // and not blend the red corner with its blue neighbours.
        EXPECT_EQ(view.GetPixel(c.left, c.top), kRed);
        EXPECT_EQ(view.GetPixel(c.left + c.width - 1, c.top + c.height - 1), kBlue);
        // One pixel beyond each of the four edges must still be stage colour. At zoom 1 the
        // picture fills columns 110 to 117 and rows 55 to 58, so 109, 118, 54 and 59 stay
        // untouched.
        EXPECT_EQ(view.GetPixel(c.left - 1, c.top), kStage);
        EXPECT_EQ(view.GetPixel(c.left, c.top - 1), kStage);
        EXPECT_EQ(view.GetPixel(c.left + c.width, c.top + c.height - 1), kStage);
        EXPECT_EQ(view.GetPixel(c.left + c.width - 1, c.top + c.height), kStage);
    }

    // A picture partly outside the view is cut at its edge; without a picture nothing is drawn.
    RasterCanvas small;
    ASSERT_EQ(small.Create(4, 4), 1);
    small.Fill(kStage);
    doc->DrawBackgroundImage(small, -12, -7, 1.0f);  // corner at (-2, -2)
    // From (-2, -2) the 8 x 4 picture reaches column 5 and row 1. Its red corner falls outside, so
    // the view starts blue, row 1 is the last one covered and row 2 keeps the stage colour.
    EXPECT_EQ(small.GetPixel(0, 0), kBlue);
    EXPECT_EQ(small.GetPixel(3, 1), kBlue);
    EXPECT_EQ(small.GetPixel(0, 2), kStage);
    doc->ApplyBackgroundImageChoice("", 0, 0, "80", 0, 0);
    // The drawing above left blue pixels here, which would hide whether the next call draws.
    small.Fill(kStage);
    doc->DrawBackgroundImage(small, 0, 0, 1.0f);
    EXPECT_EQ(small.GetPixel(0, 0), kStage);
}

// The picture is loaded with the document that names it.
TEST_F(Background, OpeningADocumentLoadsItsPicture) {
    fs::create_directories(m_dir / "img");
    ASSERT_TRUE(WritePicture(m_dir / "img" / "back.png", 6, 7, kRed));
    auto doc = NewDoc();
    // A full path, as this document is given no folder of its own.
    doc->m_Settings.m_strBackgroundImage = (m_dir / "img" / "back.png").string();
    doc->m_Settings.m_nBackgroundImageX = 12;
    // The picture is never loaded into this document; only its name and position are set before
    // the save. The pixels checked below therefore have to come from the open.
    ASSERT_TRUE(doc->OnSave(Path("doc.fun")));

    auto other = NewDoc();
    ASSERT_TRUE(other->OpenFunFile(Path("doc.fun")));
    EXPECT_TRUE(other->m_bHasBackgroundImage);
    EXPECT_EQ(other->m_nBackgroundWidth, 6);
    EXPECT_EQ(other->m_nBackgroundHeight, 7);
    EXPECT_EQ(other->m_BackgroundCanvas.GetPixel(5, 6), kRed);
    EXPECT_EQ(other->m_Settings.m_nBackgroundImageX, 12);
}

TEST_F(Background, TheMovieShowsThePictureUnderEverythingAtItsPlace) {
    auto doc = NewDoc();
    doc->m_strDocFolder = m_dir.string() + "/";
    RasterCanvas picture;
    ASSERT_EQ(picture.Create(6, 4), 1);
    picture.Fill(kBlue);
    ASSERT_TRUE(WriteCanvasPng(picture, Path("under.png")));
    doc->m_Settings.m_strBackgroundImage = "under.png";
    ASSERT_TRUE(doc->LoadBackgroundImage());
    doc->m_Settings.m_bCompress = false;
    ASSERT_TRUE(doc->ExportSwfMovie(Path("under.swf"), true, true));
    // SetBackgroundColor, the picture as JPEG, the rectangle that shows it, its placement.
    EXPECT_EQ(ParseSwf(ReadBytes(Path("under.swf"))).tags,
              (std::vector<TagCode>{TagCode::SetBackgroundColor, TagCode::DefineBitsJpeg2, TagCode::DefineShape,
                                    TagCode::PlaceObject2, TagCode::ShowFrame, TagCode::End}));

    // Removing the picture must take its definition, its shape and its placement out of the next
    // export, leaving just the colour, the frame and the end.
    doc->ApplyBackgroundImageChoice("", 0, 0, "80", 0, 0);
    ASSERT_TRUE(doc->ExportSwfMovie(Path("plain.swf"), true, true));
    EXPECT_EQ(ParseSwf(ReadBytes(Path("plain.swf"))).tags,
              (std::vector<TagCode>{TagCode::SetBackgroundColor, TagCode::ShowFrame, TagCode::End}));
}

}  // namespace
}  // namespace glim::test
