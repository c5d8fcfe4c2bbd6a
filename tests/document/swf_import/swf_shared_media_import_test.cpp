// Bitmaps and sounds that imported shapes, buttons and frames use, in every
// movie of the import: bitmap fills, button sounds, and sounds a clip and the
// main movie both start.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/swf_import/import_fixture.h"
#include "formats/swf/bitmap.h"
#include "formats/swf/sound.h"
#include "kinds/clip/clip.h"
#include "kinds/symbol/symbol_shape.h"

namespace glim {
namespace {

using namespace swfimport_test;

// A 3 x 2 bitmap as id 1, and shape 2 filled with it at scale 1 moved by (200, 205) twips.
void WriteBitmapFilledShape(swf::SwfWriter& w) {
    static const std::vector<uint32_t> pixels = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x102030, 0x405060};
    swf::WriteBitsLossless(w, 1, swf::PictureView{3, 2, pixels, {}});
    swf::ShapeDefinition shape = Square(2, 400, {});
    swf::Matrix m = swf::Matrix::Translate(swf::Twips(200), swf::Twips(205));
    m.a = m.d = swf::Fixed16::FromDouble(20.0);
    shape.fills = {swf::FillStyle::Bitmap(1, m)};
    swf::WriteDefineShape3(w, shape);
}

const CNonTextGlyph* GlyphOf(const ShapeByFrame* instance) {
    const auto* symbol = instance ? dynamic_cast<const CShapeNonText*>(instance->GetShapeParent()) : nullptr;
    return symbol ? symbol->GetGlyph() : nullptr;
}

const CFunMovie* ClipMovie(const ShapeByFrame* instance) {
    const auto* clip = instance ? dynamic_cast<const CShapeSprite*>(instance->GetShapeParent()) : nullptr;
    return clip ? clip->GetMovie() : nullptr;
}

TEST_F(SwfMediaImport, ABitmapFilledShapeShowsItsBitmapInEveryMovieThatPlacesIt) {
    ImportedMovie m;
    Import(m, Movie([](swf::SwfWriter& w) {
               WriteBitmapFilledShape(w);
               swf::BeginDefineSprite(w, 5, 1);
               swf::WritePlaceObject2(w, PlaceAt(2, 1, 0, 0));
               w.WriteShowFrame();
               swf::EndDefineSprite(w);
               swf::WritePlaceObject2(w, PlaceAt(5, 1, 0, 0));
               swf::WritePlaceObject2(w, PlaceAt(2, 2, 0, 0));
               swf::WritePlaceObject2(w, PlaceAt(2, 3, 400, 0));
               w.WriteShowFrame();
           }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    ASSERT_EQ(m.Frame(0).GetShapeCount(), 3);
    const CNonTextGlyph* glyph = GlyphOf(m.Frame(0).GetShape(1));
    ASSERT_NE(glyph, nullptr);
    const CShapeBitmap* bitmap = glyph->GetShapeParent()->GetShapeBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetFileName(), (m_tmp.Path() / "clip_Img0.png").string());
    EXPECT_TRUE(bitmap->IsLoaded());
    EXPECT_EQ(bitmap->GetWidth(), 3);
    EXPECT_EQ(m.movie.GetShapeBitmapCount(), 1);
    // Scale 1 is one bitmap pixel a pixel; the origin moves on by a pixel, or by half a
    // pixel where a whole one would leave it between pixels.
    const AffineF fill = glyph->FillTransform();
    EXPECT_FLOAT_EQ(fill.a, 1.0f);
    EXPECT_FLOAT_EQ(fill.d, 1.0f);
    EXPECT_FLOAT_EQ(fill.tx, 11.0f);
    EXPECT_FLOAT_EQ(fill.ty, 10.75f);
    // The second placement shares the drawing and its bitmap.
    EXPECT_EQ(GlyphOf(m.Frame(0).GetShape(2)), glyph);

    // The clip placed the shape first: its movie has a bitmap of its own.
    const CFunMovie* clip = ClipMovie(m.Frame(0).GetShape(0));
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->GetKeyFrameCount(), 1);
    const CNonTextGlyph* clipGlyph = GlyphOf(clip->GetKeyFrame(0)->GetShape(0));
    ASSERT_NE(clipGlyph, nullptr);
    const CShapeBitmap* clipBitmap = clipGlyph->GetShapeParent()->GetShapeBitmap();
    ASSERT_NE(clipBitmap, nullptr);
    EXPECT_NE(clipBitmap, bitmap);
    EXPECT_EQ(clipBitmap->GetFileName(), bitmap->GetFileName());
    EXPECT_EQ(clip->GetShapeBitmapCount(), 1);

    // Without the bitmap's file the shape keeps its fill's place and shows no bitmap.
    ImportedMovie none(Movie([](swf::SwfWriter& w) {
        WriteBitmapFilledShape(w);
        swf::WritePlaceObject2(w, PlaceAt(2, 1, 0, 0));
        w.WriteShowFrame();
    }));
    ASSERT_TRUE(none.result.ok) << none.result.error;
    const CNonTextGlyph* bare = GlyphOf(none.Frame(0).GetShape(0));
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetShapeParent()->GetShapeBitmap(), nullptr);
}

TEST_F(SwfMediaImport, ButtonsAndClipsTakeTheirSoundsIntoTheirOwnMovie) {
    ImportedMovie m;
    Import(m, Movie([](swf::SwfWriter& w) {
               swf::WriteDefineShape3(w, Square(1, 400, {0, 255, 0, 255}));
               MediaDefineSound(w, 7, 2, MediaMp3Frames(2));
               MediaDefineSound(w, 8, 2, MediaMp3Frames(1));
               PlainButton(w, 3, 1);
               swf::WriteDefineButtonSound(w, 3, {}, {7, 0}, {8, 0});
               // The clip starts sound 7 first, so the main movie gets a copy of it.
               swf::BeginDefineSprite(w, 5, 1);
               MediaStartSound(w, 7);
               w.WriteShowFrame();
               swf::EndDefineSprite(w);
               swf::WritePlaceObject2(w, PlaceAt(5, 1, 0, 0));
               swf::WritePlaceObject2(w, PlaceAt(3, 2, 0, 0));
               MediaStartSound(w, 7);
               w.WriteShowFrame();
           }));
    ASSERT_TRUE(m.result.ok) << m.result.error;
    EXPECT_TRUE(m.result.report.empty()) << m.result.report.front();
    ASSERT_EQ(m.Frame(0).GetShapeCount(), 2);
    const CFunMovie* clip = ClipMovie(m.Frame(0).GetShape(0));
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->GetKeyFrame(0)->GetSoundCount(), 1);
    const CSwfSound* clipSound = clip->GetKeyFrame(0)->GetSound(0);
    EXPECT_EQ(clipSound->GetFileName(), (m_tmp.Path() / "clip_Aud0.mp3").string());
    EXPECT_EQ(clip->GetSoundCount(), 1);

    const auto* symbol = dynamic_cast<const CShapeSymbol*>(m.Frame(0).GetShape(1)->GetShapeParent());
    ASSERT_NE(symbol, nullptr);
    const CSwfSound* over = symbol->GetOverSound();
    const CSwfSound* down = symbol->GetDownSound();
    ASSERT_TRUE(over && down);
    EXPECT_EQ(symbol->GetUpSound(), nullptr);
    EXPECT_NE(over, clipSound);
    EXPECT_EQ(over->GetFileName(), clipSound->GetFileName());
    EXPECT_FLOAT_EQ(over->m_fDuration, clipSound->m_fDuration);
    EXPECT_EQ(down->GetFileName(), (m_tmp.Path() / "clip_Aud1.mp3").string());
    // The frame that starts sound 7 shares the button's copy.
    ASSERT_EQ(m.Frame(0).GetSoundCount(), 1);
    EXPECT_EQ(m.Frame(0).GetSound(0), over);
    EXPECT_EQ(m.movie.GetSoundCount(), 2);
}

}  // namespace
}  // namespace glim
