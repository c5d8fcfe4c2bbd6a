// TIFF and PCX pictures, EPS and DXF drawings made by other programs, brought in by the File menu's
// import commands as a user does: each lands in the current key frame as its file shows it, and a
// damaged one says so and leaves the document as it was.

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "editor/commands/command_groups.h"
#include "editor/controller/controller_doc.h"
#include "editor/table/command_ids.h"
#include "formats/image/image_file.h"
#include "kinds/media/media_bitmap.h"
#include "kinds/nsided/nsided.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/frame_draw.h"
#include "support/fake_command_dialogs.h"
#include "support/hostile_drawings.h"
#include "support/quartered_picture.h"

namespace glim::test {
namespace {

using namespace glim::editor;

std::string DataFolder() {
    const char* data = std::getenv("GLIM_TEST_DATA");
    return std::string(data ? data : GLIM_SOURCE_DIR "/tests/data");
}

inline constexpr const char* kDamagedPictureMessage =
    "File is damaged. An identifiable header was encountered but the actual data does not match the expected file "
    "structure for the format associated with that header.";

class ImportFormats : public ControllerDocTest {
protected:
    // Runs a File menu import with the file as the prompt's answer; its result.
    bool Import(int command, const std::string& path) {
        m_host.QueueFileAnswer(path);
        return controller.ExecuteCommand(command);
    }
    CKeyFrame& Frame() { return *doc->GetCurrentMovie()->GetCurrentKeyFrame(); }
    // A copy of a sample in the test's folder, its bytes from `from` on cut off (none: whole).
    std::string Copy(const std::string& sample, const std::string& name, size_t keep = std::string::npos) {
        std::string bytes = ReadBytes(DataFolder() + "/" + sample);
        EXPECT_FALSE(bytes.empty()) << sample;
        if (keep != std::string::npos) bytes.resize(std::min(keep, bytes.size()));
        const std::string path = Path(name);
        WriteBytes(path, bytes);
        return path;
    }
};

TEST_F(ImportFormats, TiffAndPcxPicturesBecomePictureShapesOfTheirPixels) {
    struct Row {
        const char* sample;
        const char* reference;
    };
    const Row rows[] = {{"render/fuzz/tiff/tiles_zip.tif", "formats/image/tiles_zip_tif.png"},
                        {"render/fuzz/tiff/cmyk.tif", "formats/image/cmyk_tif.png"},
                        {"render/fuzz/pcx/palette.pcx", "formats/image/palette_pcx.png"},
                        {"render/fuzz/pcx/truecolor.pcx", "formats/image/truecolor_pcx.png"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sample);
        const std::string name = std::string(r.sample).substr(std::string(r.sample).rfind('/') + 1);
        const int before = Frame().GetShapeCount();
        ASSERT_TRUE(Import(cmd::ID_IMPORT_IMAGE, Copy(r.sample, name)));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{});
        ASSERT_EQ(Frame().GetShapeCount(), before + 1);
        const ShapeByFrame* shape = Frame().GetShape(before);
        const auto* parent = dynamic_cast<const NSidedShape*>(shape->GetShapeParent());
        ASSERT_NE(parent, nullptr);
        const auto* bitmap = dynamic_cast<const CDavBitmap*>(parent->GetShapeBitmap());
        ASSERT_NE(bitmap, nullptr);
        Bitmap32 expected;
        ASSERT_TRUE(ReadPng(DataFolder() + "/" + r.reference, expected));
        ASSERT_EQ(bitmap->GetWidth(), expected.width);
        ASSERT_EQ(bitmap->GetHeight(), expected.height);
        const std::uint32_t* pixels = bitmap->GetPixels();
        ASSERT_NE(pixels, nullptr);
        int most = 0;
        for (size_t i = 0; i < expected.pixels.size(); ++i)
            for (int shift : {0, 8, 16})
                most = std::max(most, std::abs(static_cast<int>((pixels[i] >> shift) & 0xFF) -
                                               static_cast<int>((expected.pixels[i] >> shift) & 0xFF)));
        EXPECT_LE(most, 2);
        const RectI box = shape->Bounds();
        EXPECT_EQ(box.right - box.left, expected.width);
        EXPECT_EQ(box.bottom - box.top, expected.height);
        m_host.ClearRecords();
    }
}

// The picture's box in the editor's drawing: each quarter where the file has it, inside the box
// that starts at the shape's corner, from its first pixel to its last.
TEST_F(ImportFormats, APictureShowsEachQuarterWhereTheFileHasIt) {
    const Bitmap32 picture = QuarteredPicture();
    for (const char* extension : {"png", "bmp"}) {
        SCOPED_TRACE(extension);
        const std::string path = Path(std::string("quarters.") + extension);
        ASSERT_TRUE(WriteImage(picture, path, extension));
        const int before = Frame().GetShapeCount();
        ASSERT_TRUE(Import(cmd::ID_IMPORT_IMAGE, path));
        ASSERT_EQ(Frame().GetShapeCount(), before + 1);
        const RectI box = Frame().GetShape(before)->Bounds();
        EXPECT_EQ(box.left, 269);
        EXPECT_EQ(box.top, 173);

        RasterCanvas canvas;
        ASSERT_EQ(canvas.Create(800, 600), 1);
        canvas.Fill(0xFFFFFF);
        glim::draw::KeyFrameDrawArgs args;
        args.kinds = &doc->Kinds();
        args.canvas = &canvas;
        args.origin = controller.Stage().MovieOrigin(800, 600);
        args.drawMarks = false;
        glim::draw::DrawKeyFrame(Frame(), args);
        // The shape drawn last lies on top of the ones before.
        for (const QuarterProbe& p : kQuarterProbes)
            EXPECT_EQ(canvas.GetPixel(args.origin.x + box.left + p.x, args.origin.y + box.top + p.y),
                      MakeRgb(p.r, p.g, p.b))
                << p.x << ", " << p.y;
        m_host.ClearRecords();
    }
}

TEST_F(ImportFormats, ADamagedPictureSaysSoAndKeepsTheDocument) {
    for (const char* sample : {"render/fuzz/tiff/strips_lzw.tif", "render/fuzz/pcx/truecolor.pcx"}) {
        SCOPED_TRACE(sample);
        const std::string name = std::string("cut") + (std::string(sample).back() == 'f' ? ".tif" : ".pcx");
        const std::string path = Copy(sample, name, 200);
        const int bitmaps = doc->GetCurrentMovie()->GetShapeBitmapCount();
        EXPECT_FALSE(Import(cmd::ID_IMPORT_IMAGE, path));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{kDamagedPictureMessage});
        EXPECT_EQ(Frame().GetShapeCount(), 0);
        EXPECT_EQ(doc->GetCurrentMovie()->GetShapeBitmapCount(), bitmaps);
        EXPECT_FALSE(doc->IsModified());
        m_host.ClearRecords();
    }
}

// Drawings land as the metafile import places its pictures: within the 600 x 400 box at the
// stage's top-left corner, as selected shapes in one undo step.
TEST_F(ImportFormats, EpsAndDxfDrawingsBecomeShapesOnTheStage) {
    struct Row {
        const char* sample;
        int shapes;    // at least
        RectI bounds;  // of all the shapes, relative to the stage
        std::vector<std::string> messages;
    };
    const Row rows[] = {{"formats/eps/shapes.eps", 4, {0, 0, 300, 150}, {}},
                        {"formats/eps/large.eps", 1, {50, 0, 550, 400}, {}},
                        {"formats/dxf/shapes.dxf", 13, {0, 0, 200, 100}, {"2 uncoded functions were encountered."}},
                        {"formats/dxf/large.dxf", 1, {0, 50, 600, 350}, {}}};
    const PointI stage = doc->GetStageOffset();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sample);
        const std::string name = std::string(r.sample).substr(std::string(r.sample).rfind('/') + 1);
        ASSERT_TRUE(Import(cmd::ID_IMPORT_VECTOR, Copy(r.sample, name)));
        EXPECT_EQ(MessageTexts(), r.messages);
        ASSERT_GE(Frame().GetShapeCount(), r.shapes);
        RectI all = Frame().GetShape(0)->Bounds();
        for (int i = 0; i < Frame().GetShapeCount(); ++i) {
            const ShapeByFrame* s = Frame().GetShape(i);
            EXPECT_TRUE(s->IsSelected());
            if (dynamic_cast<const NSidedShape*>(s->GetShapeParent()) == nullptr) continue;  // texts
            const RectI b = s->Bounds();
            all = {std::min(all.left, b.left), std::min(all.top, b.top), std::max(all.right, b.right),
                   std::max(all.bottom, b.bottom)};
        }
        // Outlines reach half their width past the path.
        EXPECT_NEAR(all.left - stage.x, r.bounds.left, 2);
        EXPECT_NEAR(all.top - stage.y, r.bounds.top, 2);
        EXPECT_NEAR(all.right - stage.x, r.bounds.right, 2);
        EXPECT_NEAR(all.bottom - stage.y, r.bounds.bottom, 2);
        EXPECT_TRUE(doc->IsModified());
        // One Undo takes the whole drawing back.
        Frame().Undo(1, *doc);
        EXPECT_EQ(Frame().GetShapeCount(), 0);
        doc->SetModifiedFlag(false);
        m_host.ClearRecords();
    }
}

// "Folder for Images" and "Reduction in Points" are asked of the metafiles, whose pictures and
// points they choose; an EPS or DXF drawing, which brings no picture and is read whole, is
// imported without them.
TEST_F(ImportFormats, OnlyMetafilesAskForTheirPicturesFolderAndPointReduction) {
    FakeImportDialogs dialogs(controller.Commands().Imports());
    std::vector<std::string> asked;
    dialogs.vectorOptions = [&](const std::string& path, bool) {
        asked.push_back(path.substr(path.rfind('/') + 1));
        return std::optional<VectorImportOptions>(VectorImportOptions{});
    };
    // The last holds nothing but a picture, which the import leaves out and counts.
    for (const char* sample : {"formats/eps/shapes.eps", "formats/dxf/shapes.dxf", "formats/eps/picture.eps"}) {
        SCOPED_TRACE(sample);
        const std::string name = std::string(sample).substr(std::string(sample).rfind('/') + 1);
        const int before = Frame().GetShapeCount();
        EXPECT_EQ(Import(cmd::ID_IMPORT_VECTOR, Copy(sample, name)), name != "picture.eps");
        EXPECT_EQ(Frame().GetShapeCount() > before, name != "picture.eps");
    }
    EXPECT_EQ(asked, std::vector<std::string>{}) << "an EPS or DXF import asked its questions";
    Import(cmd::ID_IMPORT_VECTOR, Copy("formats/emf/shapes.emf", "drawing.emf"));
    EXPECT_EQ(asked, std::vector<std::string>{"drawing.emf"});
}

TEST_F(ImportFormats, ADamagedDrawingSaysSoAndKeepsTheDocument) {
    for (const char* sample : {"formats/eps/shapes.eps", "formats/dxf/shapes.dxf"}) {
        SCOPED_TRACE(sample);
        const std::string bytes = ReadBytes(DataFolder() + "/" + sample);
        const std::string name = std::string("cut") + (std::string(sample).back() == 's' ? ".eps" : ".dxf");
        const std::string path = Copy(sample, name, bytes.size() / 3);
        EXPECT_FALSE(Import(cmd::ID_IMPORT_VECTOR, path));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{kDamagedPictureMessage});
        EXPECT_EQ(Frame().GetShapeCount(), 0);
        EXPECT_FALSE(Frame().CanUndo());
        EXPECT_FALSE(doc->IsModified());
        m_host.ClearRecords();
    }
}

// Drawings made to exhaust the readers (a 120-byte DXF whose count asks for thousands of millions
// of points among them) are refused by name and cause, and the document stays as it was: no shape,
// no undo step, not modified; the program goes on.
TEST_F(ImportFormats, ADrawingBeyondTheReadersBoundsIsRefusedByNameAndKeepsTheDocument) {
    struct Row {
        const char* name;
        std::string bytes;
        const char* cause;
    };
    const Row rows[] = {
        {"bomb.dxf", DxfVertexCountBomb(), "an LWPOLYLINE of it counts 2000000000 vertices but holds 1"},
        {"spline.dxf", DxfSplineCountBomb(30000000), "a SPLINE of it counts 30000000 knots but holds 0"},
        {"self.dxf", DxfSelfInsertingBlock(10), "its blocks are inserted more than 2000000 times over"},
        {"copies.dxf", DxfBlockCopies(1000, 4096), "it draws more than 500000 points"},
        {"arrays.eps", EpsArrayBomb(), "its drawing needs more than 160 MB of memory"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string path = Path(r.name);
        WriteBytes(path, r.bytes);
        EXPECT_FALSE(Import(cmd::ID_IMPORT_VECTOR, path));
        EXPECT_EQ(MessageTexts(), std::vector<std::string>{"The file " + path + " is not imported: " + r.cause + "."});
        EXPECT_EQ(Frame().GetShapeCount(), 0);
        EXPECT_FALSE(Frame().CanUndo());
        EXPECT_FALSE(doc->IsModified());
        m_host.ClearRecords();
    }
    // And the next import goes on as usual.
    ASSERT_TRUE(Import(cmd::ID_IMPORT_VECTOR, Copy("formats/dxf/large.dxf", "large.dxf")));
    EXPECT_GE(Frame().GetShapeCount(), 1);
}

// Ghostscript's run shows a progress window against its time limit; Cancel ends it at once and
// leaves the document as it was, without a message.
TEST_F(ImportFormats, AnEpsImportShowsItsProgressAndCanBeCancelled) {
    const std::string path = Path("endless.eps");
    WriteBytes(path, EpsEndless());
    m_host.CancelProgressAfter(3);
    EXPECT_FALSE(Import(cmd::ID_IMPORT_VECTOR, path));
    EXPECT_EQ(m_host.ProgressTexts(), std::vector<std::string>{"Reading endless.eps..."});
    EXPECT_EQ(m_host.ProgressSteps(), 3);
    EXPECT_FALSE(m_host.ProgressShown());
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(Frame().GetShapeCount(), 0);
    EXPECT_FALSE(Frame().CanUndo());
    EXPECT_FALSE(doc->IsModified());
}

// A palette PNG of `bits` bits a pixel, 4 x 2 pixels: the left half red, the right half blue.
std::string PalettePng(int bits) {
    const auto be32 = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
                           static_cast<char>(v)};
    };
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        const auto crc = static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
        return be32(static_cast<std::uint32_t>(data.size())) + body + be32(crc);
    };
    std::string header = be32(4) + be32(2);
    header += {static_cast<char>(bits), 3, 0, 0, 0};
    // Each row: no filter, then the indices 0 0 1 1 packed from the highest bit.
    std::string rows;
    for (int y = 0; y < 2; ++y) {
        rows += '\0';
        unsigned packed = 0;
        int used = 0;
        for (int x = 0; x < 4; ++x) {
            packed = packed << bits | (x < 2 ? 0u : 1u);
            used += bits;
            if (used == 8) {
                rows += static_cast<char>(packed);
                packed = 0;
                used = 0;
            }
        }
        if (used > 0) rows += static_cast<char>(packed << (8 - used));
    }
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string packedRows(size, '\0');
    compress(reinterpret_cast<Bytef*>(packedRows.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
             static_cast<uLong>(rows.size()));
    packedRows.resize(size);
    return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) +
           chunk("PLTE", std::string("\xff\x00\x00\x00\x00\xff", 6)) + chunk("IDAT", packedRows) + chunk("IEND", "");
}

// Palette PNGs of fewer than 8 bits a pixel (the form ImageMagick writes pictures of a few colours
// in) are read as pictures of 8-bit indices, as PNG readers expand them.
TEST_F(ImportFormats, PalettePngsOfOneToFourBitsImport) {
    for (int bits : {1, 2, 4}) {
        SCOPED_TRACE(bits);
        const std::string path = Path("palette" + std::to_string(bits) + ".png");
        WriteBytes(path, PalettePng(bits));
        const int before = Frame().GetShapeCount();
        ASSERT_TRUE(Import(cmd::ID_IMPORT_IMAGE, path)) << (MessageTexts().empty() ? "" : MessageTexts()[0]);
        EXPECT_TRUE(MessageTexts().empty());
        ASSERT_EQ(Frame().GetShapeCount(), before + 1);
        const auto* parent = dynamic_cast<const NSidedShape*>(Frame().GetShape(before)->GetShapeParent());
        ASSERT_NE(parent, nullptr);
        const auto* bitmap = dynamic_cast<const CDavBitmap*>(parent->GetShapeBitmap());
        ASSERT_NE(bitmap, nullptr);
        EXPECT_TRUE(bitmap->IsPaletteImage());
        ASSERT_EQ(bitmap->GetWidth(), 4);
        ASSERT_EQ(bitmap->GetHeight(), 2);
        EXPECT_EQ(bitmap->GetPixels()[0] & 0xFFFFFF, 0xFF0000u);
        EXPECT_EQ(bitmap->GetPixels()[7] & 0xFFFFFF, 0x0000FFu);
        m_host.ClearRecords();
    }
}

}  // namespace
}  // namespace glim::test
