/*
 * Copies shapes and key frames between movies as text and checks which bitmaps and sounds travel
 * with them. A write function fills the source document's m_strTempBuffer, the test hands that
 * string to the target's m_strTempBuffer, and MergeFromTempBuffer reads it into the target's
 * movie, where the results appear as parsed shapes or parsed key frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "formats/fun/movie/buffer_doc.h"
#include "media_doc.h"

namespace glim::media_test {
namespace {

// The selected shapes of a source document pasted into another document's movie.
TEST(MediaBuffers, CopiedShapesTakeTheirBitmapsAlongAndDuplicatesMerge) {
    MediaDoc source;
    auto* sky = source.AddBitmap<CDavBitmap>("pics\\sky.png");
    sky->m_Name = "Sky";
    source.AddBitmap<CDavBitmap>("pics\\unused.png");
    CKeyFrame* kf = source.NewKeyFrame();
    source.Shape(kf, sky, "S1");
    // A shape without a bitmap goes along too, so that the null case is covered after the paste.
    source.Shape(kf, nullptr, "S2")->SetLevel(1);
    ASSERT_TRUE(WriteKeyFrameTempBuffer(source, source.MainMovie(), *kf, true, false));
    const std::string buffer = source.m_strTempBuffer;
    // Only the bitmap a written state uses goes along.
    EXPECT_NE(buffer.find("$nbi$\r\n1\r\n"), std::string::npos);
    EXPECT_NE(buffer.find("$dvb$\r\n$fi$\r\npics\\sky.png\r\n"), std::string::npos);
    EXPECT_EQ(buffer.find("unused.png"), std::string::npos);

    MediaDoc target;
    auto* own = target.AddBitmap<CDavBitmap>("pics\\own.png");
    target.Shape(target.NewKeyFrame(), own, "T1");
    CFunMovie& m = target.MainMovie();
    for (int paste = 1; paste <= 2; ++paste) {
        // The buffer is set anew for each paste, so the second one does not depend on what the
        // first merge left in it.
        target.m_strTempBuffer = buffer;
        ASSERT_TRUE(MergeFromTempBuffer(target, m, 1, 0, 0)) << paste;
        // Parsed shapes add up over the pastes: two after the first, four after the second.
        ASSERT_EQ(m.GetParsedShapeCount(), 2 * paste);
        // The pasted bitmap lands behind the target's own; a second paste of it merges into the first.
        ASSERT_EQ(m.GetShapeBitmapCount(), 2) << paste;
        EXPECT_EQ(m.GetShapeBitmap(0), own);
        EXPECT_EQ(m.GetShapeBitmap(1)->GetFileName(), "pics\\sky.png");
        EXPECT_EQ(m.GetShapeBitmap(1)->m_Name, "Sky");
        // Only S1 uses the picture, so each paste adds one use to the merged bitmap.
        EXPECT_EQ(m.GetShapeBitmap(1)->GetUseCount(), paste);
    }
    // Both pasted S1 parents must point to the one merged bitmap, and both S2 parents to none.
    for (int i = 0; i < m.GetParsedShapeCount(); ++i) {
        const CShapeParent* parent = m.GetParsedShape(i)->GetShapeParent();
        EXPECT_EQ(parent->GetShapeBitmap(), parent->GetName() == "S1" ? m.GetShapeBitmap(1) : nullptr);
    }
}

TEST(MediaBuffers, ClipboardKeyFramesTakeTheirSoundsAlong) {
    MediaDoc source;
    auto* click = source.AddSound<CWavSound>("click.wav");
    source.AddSound<CMP3Sound>("unused.mp3");
    CKeyFrame* kf = source.NewKeyFrame();
    source.Shape(kf, nullptr);
    kf->AddSound(click);  // merging drops the sounds nothing uses
    CFunMovie& sm = source.MainMovie();
    // The source is merged into itself first, so that its movie holds a parsed key frame for the
    // clipboard to take.
    ASSERT_TRUE(WriteTempBuffer(source, sm, false, false));
    ASSERT_TRUE(MergeFromTempBuffer(source, sm, 2, 0, 0));
    ASSERT_EQ(sm.GetParsedKeyFrameCount(), 1);
    sm.GetParsedKeyFrame(0)->AddSound(click);
    ASSERT_EQ(WriteClipboardBuffer(source, sm, "", true), 2);
    const std::string buffer = source.m_strTempBuffer;
    // One sound is written, not two: unused.mp3 stays behind.
    EXPECT_NE(buffer.find("$nso$\r\n1\r\n"), std::string::npos);
    EXPECT_NE(buffer.find("$fs$\r\n0\r\n"), std::string::npos);

    MediaDoc target;
    target.Shape(target.NewKeyFrame(), nullptr, "T1");
    // The target has a sound in use already, so the number 0 in the buffer cannot simply be kept:
    // the pasted sound must end up behind theme.mp3, at the last index.
    target.NewKeyFrame()->AddSound(target.AddSound<CMP3Sound>("theme.mp3"));
    target.m_strTempBuffer = buffer;
    CFunMovie& m = target.MainMovie();
    ASSERT_TRUE(MergeFromTempBuffer(target, m, 2, 0, 0));
    ASSERT_EQ(m.GetParsedKeyFrameCount(), 1);
    CSwfSound* pasted = m.GetParsedKeyFrame(0)->GetSound(0);
    ASSERT_NE(pasted, nullptr);
    EXPECT_STREQ(pasted->ClassName(), "CWavSound");
    EXPECT_EQ(pasted->GetFileName(), "click.wav");
    EXPECT_EQ(m.FindSoundIndex(pasted), m.GetSoundCount() - 1);

    // A buffer that cannot be read adds no sound and reports the failure.
    const int sounds = m.GetSoundCount();
    // The text breaks off just before the key frame's sound reference. The counts must stay as the
    // good paste left them, including its one parsed key frame.
    target.m_strTempBuffer = buffer.substr(0, buffer.find("$fs$"));
    EXPECT_FALSE(MergeFromTempBuffer(target, m, 2, 0, 0));
    EXPECT_EQ(m.GetSoundCount(), sounds);
    EXPECT_EQ(m.GetParsedKeyFrameCount(), 1);
}

}  // namespace
}  // namespace glim::media_test
