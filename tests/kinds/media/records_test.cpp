/*
 * Checks how sounds, bitmaps and export entries pass through the document text and through
 * copying. The first test saves a document, opens the text in a second one with real media files
 * beside it, then saves again and compares. The next two provoke failures: an object marked
 * invalid must stop the save, and record lines of several versions go straight to the record
 * readers, which report errors through the document given to FunReader. The last test copies
 * objects in memory and needs no document.
 */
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
    // The search for the end marker starts where the first marker was found, so an earlier end
    // marker is passed over. The result keeps the first marker and leaves out the second: "xAByC"
    // between "A" and "C" gives "ABy". A marker that is not found gives an empty string.
    const size_t a = text.find(from);
    const size_t b = text.find(to, a == std::string::npos ? 0 : a);
    return a == std::string::npos || b == std::string::npos ? std::string() : text.substr(a, b - a);
}

TEST(MediaRecords, MovieListsAndExportEntriesRoundTrip) {
    MediaDoc doc;
    auto* wav = doc.AddSound<CWavSound>("sounds\\a.wav");
    wav->m_Name = "Click";
    wav->m_LinkName = "clickSound";
    auto* mp3 = doc.AddSound<CMP3Sound>("b.mp3");
    mp3->m_Name = "Music";
    auto* dav = doc.AddBitmap<CDavBitmap>("pics\\sky.png");
    dav->m_Name = "Sky";
    dav->m_LinkName = "skyPicture";
    auto* res = doc.AddBitmap<CResBitmap>("res://glimmerstride.exe/stripe.png");
    CKeyFrame* kf = doc.NewKeyFrame();
    // A level, as the editor gives every shape: the open makes levels again for a movie whose
    // shapes have none, and the text read back would differ there.
    doc.Shape(kf, dav)->SetLevel(0);
    kf->AddSound(wav);
    kf->AddSound(mp3);  // the save keeps the sounds something uses
    // No shape is filled with this bitmap, so its export entry is what keeps it in the saved
    // movie. That is why the text below counts two bitmaps.
    doc.AddExportBitmap(res);
    doc.AddExportSound(wav);

    std::string text;
    ASSERT_TRUE(doc.WriteText(text)) << doc.FirstMessage();
    const std::string movie = text.substr(text.find("$fnm$"));  // after the scene's "$s$"
    EXPECT_EQ(Between(movie, "$nso$", "$ncp$"), "$nso$\r\n2\r\n$nbi$\r\n2\r\n");
    // Empty means that no "$ncp$" follows the first "$s$", so the counts stand before the lists. A
    // missing "$s$" would give the same result, but the next check would then fail.
    EXPECT_EQ(Between(movie, "$s$\r\n", "$ncp$"), "");  // the lists follow the counts
    // Sounds come before bitmaps, each kind in the order it was added. A sound writes its name
    // before its file, a bitmap its file before its name, and an empty name or link still takes a
    // line of its own.
    EXPECT_EQ(Between(movie, "$s$\r\n", "$np$"),
              "$s$\r\n$n$\r\nClick\r\n$fi$\r\nsounds\\a.wav\r\n$lk$\r\nclickSound\r\n"
              "$mp3$\r\n$n$\r\nMusic\r\n$fi$\r\nb.mp3\r\n$lk$\r\n\r\n"
              "$dvb$\r\n$fi$\r\npics\\sky.png\r\n$n$\r\nSky\r\n$lk$\r\nskyPicture\r\n"
              "$reb$\r\n$fi$\r\nres://glimmerstride.exe/stripe.png\r\n$n$\r\n\r\n$lk$\r\n\r\n");
    // The export list follows the movie: a resource bitmap's entry is a "$dlb$".
    EXPECT_EQ(Between(text, "$dlb$", "$end$"),
              "$dlb$\r\n$fi$\r\nres://glimmerstride.exe/stripe.png\r\n$n$\r\n\r\n$lk$\r\n\r\n"
              "$slb$\r\n$n$\r\nClick\r\n$fi$\r\nsounds\\a.wav\r\n$lk$\r\nclickSound\r\n");

    // The files lie where the text says, beside the document: media that cannot be had are dropped.
    // Opened as the first document of a run, which keeps the objects nothing uses.
    MediaDoc read(MediaDoc::Start::FirstOpen);
    const fs::path folder = read.FilePath("");
    fs::create_directories(folder / "sounds");
    fs::create_directories(folder / "pics");
    // A tenth of a second of tone at 8000 samples a second, 800 samples in all. The media files
    // have to exist before OpenText runs.
    ASSERT_EQ(RunTool({"sox", "-n", "-r", "8000", "-c", "1", "-b", "16", (folder / "sounds/a.wav").string(), "synth",
                       "0.1", "sine", "440"}),
              0);
    fs::copy_file(fs::path(GLIM_TEST_SOURCE_DIR) / "tests/data/sound/tone_128k.mp3", folder / "b.mp3");
    // The PNG24 prefix keeps the picture in true colour; otherwise a picture of one colour could
    // be written with a palette.
    ASSERT_EQ(RunTool({"convert", "-size", "3x2", "xc:red", "PNG24:" + (folder / "pics/sky.png").string()}), 0);
    ASSERT_TRUE(read.OpenText(text)) << read.FirstMessage();
    CFunMovie& m = read.MainMovie();
    ASSERT_EQ(m.GetSoundCount(), 2);
    ASSERT_EQ(m.GetShapeBitmapCount(), 2);
    EXPECT_STREQ(m.GetSound(0)->ClassName(), "CWavSound");
    EXPECT_STREQ(m.GetSound(1)->ClassName(), "CMP3Sound");
    EXPECT_STREQ(m.GetShapeBitmap(0)->ClassName(), "CDavBitmap");
    EXPECT_STREQ(m.GetShapeBitmap(1)->ClassName(), "CResBitmap");
    EXPECT_EQ(m.GetSound(0)->m_LinkName, "clickSound");
    EXPECT_EQ(m.GetShapeBitmap(0)->m_Name, "Sky");
    // Comparing pointers shows that the shape's fill and the frame's sound are the very objects in
    // the movie's lists, not copies with equal fields.
    EXPECT_EQ(m.GetShapeParent(0)->GetShapeBitmap(), m.GetShapeBitmap(0));
    EXPECT_EQ(m.GetKeyFrame(0)->GetSound(0), m.GetSound(0));
    // Export entries read back as objects of their own; the resource one as a CDavBitmap.
    ASSERT_EQ(read.m_ExportBitmaps.size(), 1u);
    ASSERT_EQ(read.m_ExportSounds.size(), 1u);
    EXPECT_STREQ(read.m_ExportBitmaps[0].object->ClassName(), "CDavBitmap");
    EXPECT_NE(read.m_ExportSounds[0].object, m.GetSound(0));

    // Written again, the text is the same but for the resource bitmap: once its export entry is an
    // object of its own nothing uses it, and the save drops what nothing uses.
    std::string expected = text;
    const std::string resource = "$reb$\r\n$fi$\r\nres://glimmerstride.exe/stripe.png\r\n$n$\r\n\r\n$lk$\r\n\r\n";
    ASSERT_NE(expected.find(resource), std::string::npos);
    // This removes the movie's entry and leaves the export entry alone, since that one starts with
    // "$dlb$" and does not match.
    expected.erase(expected.find(resource), resource.size());
    // With one bitmap gone the count drops from 2 to 1. The 10 characters replaced are the five of
    // "$nbi$", the digit and two line ends of two characters each.
    expected.replace(expected.find("$nbi$\r\n2\r\n"), 10, "$nbi$\r\n1\r\n");
    std::string again;
    ASSERT_TRUE(read.WriteText(again));
    EXPECT_EQ(again, expected);
}

// Each case clears m_nValid on one object that the save will reach. WriteText must then return
// false and leave the expected words in the bug report. For a bitmap the class named depends on
// the list: CDavBitmap in the movie, CShapeBitmap in the export list.
TEST(MediaRecords, AnObjectNoLongerValidFailsTheSaveWithItsBugReportLine) {
    struct Case {
        bool sound, exportEntry;
        const char* trace;
    };
    for (const Case c : {Case{false, false, "bad CDavBitmap pointer"}, Case{false, true, "bad CShapeBitmap pointer"},
                         Case{true, false, "bad CWavSound pointer"}, Case{true, true, "bad CWavSound pointer"}}) {
        MediaDoc doc;
        CKeyFrame* kf = doc.NewKeyFrame();
        // Broken objects of the movie's lists, in use (the save drops what nothing uses), or entries
        // the export list owns.
        CShapeBitmap* fill = nullptr;
        if (c.sound && c.exportEntry) {
            auto owned = std::make_unique<CWavSound>("a.wav");
            owned->m_nValid = 0;
            // Passing a unique_ptr hands the sound over to the export list, whereas the raw
            // pointer in the first test refers to a sound the movie owns. m_nValid is cleared
            // beforehand because the move leaves the local pointer empty.
            doc.AddExportSound(std::unique_ptr<CSwfSound>(std::move(owned)));
        } else if (c.sound) {
            CWavSound* sound = doc.AddSound<CWavSound>("a.wav");
            sound->m_nValid = 0;
            kf->AddSound(sound);
        } else if (c.exportEntry) {
            auto owned = std::make_unique<CDavBitmap>("a.png");
            owned->m_nValid = 0;
            doc.AddExportBitmap(std::unique_ptr<CShapeBitmap>(std::move(owned)));
        } else {
            fill = doc.AddBitmap<CDavBitmap>("a.png");
            fill->m_nValid = 0;
        }
        // In the movie bitmap case this fill is the use that keeps the broken bitmap in the save.
        // In the other cases fill is null and the shape gets no bitmap.
        doc.Shape(kf, fill);
        std::string text;
        EXPECT_FALSE(doc.WriteText(text)) << c.trace;
        EXPECT_NE(doc.BugReport().find(c.trace), std::string::npos) << c.trace;
    }
}

// Version 63 adds a name and a link to bitmaps, and version 54 adds a link to sounds. Where the
// version calls for these lines, leaving one out is an error. The long "$file$" is accepted for
// both kinds, but the long "$name$" for sounds alone.
TEST(MediaRecords, OlderVersionsAndTagFormsReadAsTheirPartsSay) {
    struct Case {
        const char* name;
        bool sound;
        int version;
        std::string lines;
        bool ok;
        const char* message;
        // The file and link expected after the read, also when it fails: what was read before the
        // error stays in the object. A version 63 bitmap without its link still has "x.png" as its
        // file.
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
        // The version has to be set before the read, as it decides which lines the record must
        // have.
        doc.m_nFileVersion = c.version;
        FunReader in(c.lines, doc);
        CDavBitmap bitmap;
        CWavSound sound;
        const bool ok = c.sound ? fun::ReadSound(in, sound) : fun::ReadBitmap(in, bitmap);
        EXPECT_EQ(ok, c.ok);
        // An empty message marks a case that should succeed, and the document's messages are then
        // not looked at.
        if (*c.message) {
            ASSERT_FALSE(doc.Messages().empty());
            EXPECT_EQ(doc.LastMessage(), c.message);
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
    // Raises the use count of the original, so that the copy's count of 0 below shows that uses
    // are not copied.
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
    // Copying a CResBitmap gives a CDavBitmap, while the sound above keeps its own class.
    EXPECT_STREQ(bitmapCopy->ClassName(), "CDavBitmap");
    EXPECT_EQ(bitmapCopy->m_Name, "");
    EXPECT_EQ(bitmapCopy->m_LinkName, "");
    EXPECT_TRUE(bitmapCopy->m_bMissing);
    EXPECT_FALSE(bitmapCopy->IsLoaded()) << "a copy of a missing bitmap is not loaded";

    // MakeLocation rewrites the string in place, turning a bare file name into a full resource
    // address.
    std::string location = "stripe.png";
    res.MakeLocation(location, false, nullptr);
    EXPECT_EQ(location, "res://glimmerstride.exe/stripe.png");
}

}  // namespace
}  // namespace glim::media_test
