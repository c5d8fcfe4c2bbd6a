#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "formats/fun/fun_reader.h"
#include "formats/fun/records/media_records.h"
#include "media_doc.h"

namespace glim::media_test {
namespace {

// The lines of a text between two markers (the first of each).
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const size_t a = text.find(from);
    const size_t b = text.find(to, a == std::string::npos ? 0 : a);
    return a == std::string::npos || b == std::string::npos ? std::string() : text.substr(a, b - a);
}

TEST(MediaRecords, MovieListsAndExportEntriesRoundTrip) {
    MediaDoc doc;
    auto* wav = doc.AddSound<CWavSound>("sounds\\a.wav");
    wav->m_Name = "Click";
    wav->m_LinkName = "clickSound";
    doc.AddSound<CMP3Sound>("b.mp3")->m_Name = "Music";
    auto* dav = doc.AddBitmap<CDavBitmap>("pics\\sky.png");
    dav->m_Name = "Sky";
    dav->m_LinkName = "skyPicture";
    auto* res = doc.AddBitmap<CResBitmap>("res://glimmerstride.exe/stripe.png");
    CKeyFrame* kf = doc.Frame();
    doc.Shape(kf, dav);
    kf->AddSound(wav);
    doc.AddExportBitmap(res);
    doc.AddExportSound(wav);

    std::string text;
    ASSERT_TRUE(doc.WriteText(text)) << (doc.m_Messages.empty() ? "" : doc.m_Messages.front());
    EXPECT_EQ(Between(text, "$nso$", "$ncp$"), "$nso$\r\n2\r\n$nbi$\r\n2\r\n");
    EXPECT_EQ(Between(text, "$s$\r\n", "$ncp$"), "");  // the lists follow the counts
    EXPECT_EQ(Between(text, "$s$\r\n", "$np$"),
              "$s$\r\n$n$\r\nClick\r\n$fi$\r\nsounds\\a.wav\r\n$lk$\r\nclickSound\r\n"
              "$mp3$\r\n$n$\r\nMusic\r\n$fi$\r\nb.mp3\r\n$lk$\r\n\r\n"
              "$dvb$\r\n$fi$\r\npics\\sky.png\r\n$n$\r\nSky\r\n$lk$\r\nskyPicture\r\n"
              "$reb$\r\n$fi$\r\nres://glimmerstride.exe/stripe.png\r\n$n$\r\n\r\n$lk$\r\n\r\n");
    // The export list follows the movie: a resource bitmap's entry is a "$dlb$".
    EXPECT_EQ(Between(text, "$dlb$", "$end$"),
              "$dlb$\r\n$fi$\r\nres://glimmerstride.exe/stripe.png\r\n$n$\r\n\r\n$lk$\r\n\r\n"
              "$slb$\r\n$n$\r\nClick\r\n$fi$\r\nsounds\\a.wav\r\n$lk$\r\nclickSound\r\n");

    MediaDoc read;
    ASSERT_TRUE(read.OpenText(text)) << (read.m_Messages.empty() ? "" : read.m_Messages.front());
    CFunMovie& m = read.MainMovie();
    ASSERT_EQ(m.GetSoundCount(), 2);
    ASSERT_EQ(m.GetShapeBitmapCount(), 2);
    EXPECT_STREQ(m.GetSound(0)->ClassName(), "CWavSound");
    EXPECT_STREQ(m.GetSound(1)->ClassName(), "CMP3Sound");
    EXPECT_STREQ(m.GetShapeBitmap(0)->ClassName(), "CDavBitmap");
    EXPECT_STREQ(m.GetShapeBitmap(1)->ClassName(), "CResBitmap");
    EXPECT_EQ(m.GetSound(0)->m_LinkName, "clickSound");
    EXPECT_EQ(m.GetShapeBitmap(0)->m_Name, "Sky");
    EXPECT_EQ(m.GetShapeParent(0)->GetShapeBitmap(), m.GetShapeBitmap(0));
    EXPECT_EQ(m.GetKeyFrame(0)->GetSound(0), m.GetSound(0));
    // Export entries read back as objects of their own; the resource one as a CDavBitmap.
    ASSERT_EQ(read.m_ExportBitmaps.size(), 1u);
    ASSERT_EQ(read.m_ExportSounds.size(), 1u);
    EXPECT_STREQ(read.m_ExportBitmaps[0].object->ClassName(), "CDavBitmap");
    EXPECT_NE(read.m_ExportSounds[0].object, m.GetSound(0));

    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    EXPECT_EQ(again, text);
}

TEST(MediaRecords, AnObjectNoLongerValidFailsTheSaveWithItsBugReportLine) {
    struct Case {
        bool sound, exportEntry;
        const char* trace;
    };
    for (const Case c : {Case{false, false, "bad CDavBitmap pointer"}, Case{false, true, "bad CShapeBitmap pointer"},
                         Case{true, false, "bad CWavSound pointer"}, Case{true, true, "bad CWavSound pointer"}}) {
        MediaDoc doc;
        CKeyFrame* kf = doc.Frame();
        doc.Shape(kf, nullptr);
        // Broken objects of the movie's lists, or entries the export list owns.
        if (c.sound && c.exportEntry) {
            auto owned = std::make_unique<CWavSound>("a.wav");
            owned->m_nValid = 0;
            doc.AddExportSound(std::unique_ptr<CSwfSound>(std::move(owned)));
        } else if (c.sound) {
            doc.AddSound<CWavSound>("a.wav")->m_nValid = 0;
        } else if (c.exportEntry) {
            auto owned = std::make_unique<CDavBitmap>("a.png");
            owned->m_nValid = 0;
            doc.AddExportBitmap(std::unique_ptr<CShapeBitmap>(std::move(owned)));
        } else {
            doc.AddBitmap<CDavBitmap>("a.png")->m_nValid = 0;
        }
        std::string text;
        EXPECT_FALSE(doc.WriteText(text)) << c.trace;
        EXPECT_NE(std::find(doc.m_Traces.begin(), doc.m_Traces.end(), c.trace), doc.m_Traces.end()) << c.trace;
    }
}

TEST(MediaRecords, OlderVersionsAndTagFormsReadAsTheirPartsSay) {
    struct Case {
        const char* name;
        bool sound;
        int version;
        std::string lines;
        bool ok;
        const char* message;
        const char* file;
        const char* link;
    };
    const Case cases[] = {
        {"bitmap v62 ends after the file", false, 62, "$fi$\r\nx.png\r\n", true, "", "x.png", ""},
        {"bitmap long file tag", false, 63, "$file$\r\nx.png\r\n$n$\r\nN\r\n$lk$\r\nL\r\n", true, "", "x.png", "L"},
        {"bitmap long name tag refused", false, 63, "$fi$\r\nx.png\r\n$name$\r\nN\r\n$lk$\r\nL\r\n", false,
         "expected $n$ in CShapeBitmap", "x.png", ""},
        {"bitmap without link", false, 63, "$fi$\r\nx.png\r\n$n$\r\nN\r\n", false, "expected $lk$ in CShapeBitmap",
         "x.png", ""},
        {"bitmap without file", false, 63, "$n$\r\nN\r\n", false, "expected $file$ in CShapeBitmap", "", ""},
        {"sound v53 ends after the file", true, 53, "$n$\r\nN\r\n$fi$\r\na.wav\r\n", true, "", "a.wav", ""},
        {"sound long tags", true, 54, "$name$\r\nN\r\n$file$\r\na.wav\r\n$lk$\r\nL\r\n", true, "", "a.wav", "L"},
        {"sound v54 needs its link", true, 54, "$n$\r\nN\r\n$fi$\r\na.wav\r\n", false, "expected $lk$ in CSwfSound",
         "a.wav", ""},
        {"sound file first refused", true, 54, "$fi$\r\na.wav\r\n", false, "expected $name$ in CSwfSound", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MediaDoc doc;
        doc.m_nFileVersion = c.version;
        FunReader in(c.lines, doc);
        CDavBitmap bitmap;
        CWavSound sound;
        const bool ok = c.sound ? fun::ReadSound(in, sound) : fun::ReadBitmap(in, bitmap);
        EXPECT_EQ(ok, c.ok);
        if (*c.message) {
            ASSERT_FALSE(doc.m_Messages.empty());
            EXPECT_EQ(doc.m_Messages.back(), c.message);
        }
        EXPECT_EQ(c.sound ? sound.GetFileName() : bitmap.GetFileName(), c.file);
        EXPECT_EQ(c.sound ? sound.m_LinkName : bitmap.m_LinkName, c.link);
    }
}

TEST(MediaRecords, CopiesKeepTheNameOfASoundButNotOfABitmapAndNeverTheLinkName) {
    CMP3Sound sound("music\\a.mp3");
    sound.m_Name = "Music";
    sound.m_LinkName = "music";
    sound.m_nSampleRate = 44100;
    sound.m_fDuration = 2.5f;
    sound.AddRef();
    auto copy = sound.Clone();
    EXPECT_STREQ(copy->ClassName(), "CMP3Sound");
    EXPECT_EQ(copy->m_Name, "Music");
    EXPECT_EQ(copy->m_LinkName, "");
    EXPECT_EQ(copy->m_nSampleRate, 44100);
    EXPECT_EQ(copy->m_fDuration, 2.5f);
    EXPECT_EQ(copy->GetUseCount(), 0);
    EXPECT_EQ(sound.GetShortFileName(), "a.mp3");
    EXPECT_EQ(CWavSound("a.wav").GetShortFileName(), "a.wav");

    CResBitmap res;
    res.SetFileName("missing.png");
    res.m_Name = "Named";
    res.m_LinkName = "linked";
    res.m_bMissing = true;
    auto bitmapCopy = res.Clone();
    EXPECT_STREQ(bitmapCopy->ClassName(), "CDavBitmap");
    EXPECT_EQ(bitmapCopy->m_Name, "");
    EXPECT_EQ(bitmapCopy->m_LinkName, "");
    EXPECT_TRUE(bitmapCopy->m_bMissing);
    EXPECT_FALSE(bitmapCopy->IsLoaded()) << "a copy of a missing bitmap is not loaded";

    std::string location = "stripe.png";
    res.MakeLocation(location, false, nullptr);
    EXPECT_EQ(location, "res://glimmerstride.exe/stripe.png");
}

}  // namespace
}  // namespace glim::media_test
