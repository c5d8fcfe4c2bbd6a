/*
 * These tests follow a document from bare construction through OnNewDocument and OpenFunFile,
 * checking its movie, scenes, settings and components. The components come from Bin/vq8.fun in the
 * program's data folder, which DataFolderOverride redirects, so tests can supply missing, damaged
 * or changed files. When that file cannot be used, the document must still offer one scene with
 * one key frame and show a warning. The last test checks that calls on the document reach
 * whichever movie is currently selected.
 */
#include "doc_fixture.h"

#include <chrono>
#include <functional>
#include <optional>

#include "base/files/gzfile.h"
#include "document/component_kinds.h"
#include "formats/swf/swf_writer.h"
#include "model/movie/scene.h"

namespace glim::test {
namespace {

using NewDocument = DocTest;

TEST_F(NewDocument, FreshObjectHasNothingAndDeleteContentsKeepsIt) {
    // Constructed directly, without OnNewDocument, so there is no movie yet and DeleteContents has
    // to cope with that.
    CFunDoc doc;
    EXPECT_EQ(doc.GetMainMovie(), nullptr);
    EXPECT_EQ(doc.GetCurrentMovie(), nullptr);
    EXPECT_EQ(doc.GetSwfWriter(), nullptr);
    doc.DeleteContents();
    EXPECT_EQ(doc.GetMainMovie(), nullptr);
    // The flag stays set until OnNewDocument succeeds, as the next test shows; clearing an empty
    // document does not count as a first one.
    EXPECT_TRUE(doc.m_bFirstDocument);
}

TEST_F(NewDocument, FirstDocumentHasOneSceneOneFrameAndTheDefaults) {
    CFunDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    EXPECT_FALSE(doc.m_bFirstDocument);
    ASSERT_NE(doc.GetMainMovie(), nullptr);
    EXPECT_EQ(doc.GetCurrentMovie(), doc.GetMainMovie());
    // The current holder starts out as the main movie's own holder, so calls on the document reach
    // the main movie until another is selected.
    EXPECT_EQ(doc.PeekCurrentMovieHolder(), doc.GetMainMovieHolder());
    EXPECT_EQ(doc.GetKeyFrameCount(), 1);
    ASSERT_EQ(doc.GetSceneCount(), 1);
    EXPECT_EQ(doc.GetScene(0)->GetName(), "Scene 1");
    EXPECT_EQ(doc.GetScene(0)->GetFrameCount(), 1);
    EXPECT_TRUE(doc.m_bComponentsLoaded);
    EXPECT_EQ(doc.m_Settings.m_nMovieWidth, 550u);
    EXPECT_EQ(doc.m_Settings.m_nMovieHeight, 300u);
    EXPECT_EQ(doc.m_Settings.m_nFrameRate, 16u);
    EXPECT_EQ(doc.m_Settings.m_nDefaultTweens, 6u);
    EXPECT_EQ(doc.m_Settings.m_clrBackground, 0xFFFFFFu);
    EXPECT_EQ(doc.m_Settings.m_nFlashVersion, -2);
    EXPECT_EQ(doc.m_nFileVersion, 94);
    EXPECT_FALSE(doc.IsModified());
    // A clean start shows no message. The text after the check is evaluated only on failure, when
    // the list has a first entry.
    EXPECT_TRUE(m_host.Messages().empty()) << m_host.Messages().front().text;
}

// A missing or unreadable components document must still leave a document
// the user can draw in: one scene, one key frame, and a warning.
TEST_F(NewDocument, ComponentsDocumentMissingOrUnreadableFallsBackToOneFrame) {
    // The program's own file cut in the middle, after its first clips.
    const std::string components = ReadBytes(platform::ProgramDataFolder() / "Bin" / "vq8.fun");
    struct Case {
        const char* name;
        // An empty optional differs from an empty string: no file is written at all.
        std::optional<std::string> content;  // none: no file at all
    };
    // The rows break off at different depths: no file, real content cut in half, no format at all,
    // a marker without its value, and a full header that announces 99999 entries but has none
    // after it.
    const Case cases[] = {
        {"missing", std::nullopt},
        {"cut after its first clips", components.substr(0, components.size() / 2)},
        {"garbage", "this is not a document\r\n"},
        {"truncated", "$v$\r\n94\r\n$mw$\r\n"},
        {"bad count",
         "$v$\r\n94\r\n$mw$\r\n550\r\n$mh$\r\n300\r\n$fr$\r\n16\r\n$bgc$\r\n0\r\n$jpeg$\r\n\r\n"
         "$xi$\r\n0\r\n$yi$\r\n0\r\n$q$\r\n85\r\n$sq$\r\n85\r\n$sb$\r\n4\r\n$dt$\r\n6\r\n"
         "$fnm$\r\n$si$\r\n1\r\n$nr$\r\n1\r\n$des$\r\n\r\n$lnk$\r\n\r\n$nso$\r\n99999\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's name serves as its folder, so no row sees a file left by another.
        fs::path data = m_dir / c.name;
        fs::create_directories(data / "Bin");
        if (c.content) WriteBytes(data / "Bin" / "vq8.fun", *c.content);
        // The override must be in place before OnNewDocument, which looks up the components file.
        DataFolderOverride folder(data);
        m_host.ClearRecords();

        CFunDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        // Creating the document succeeds even so; only this flag and the warning tell that the
        // components are absent.
        EXPECT_FALSE(doc.m_bComponentsLoaded);
        // Nor does it list the clips the file held before it broke off.
        EXPECT_EQ(doc.GetMovieClipCount(), 0);
        EXPECT_EQ(doc.GetKeyFrameCount(), 1);
        ASSERT_EQ(doc.GetSceneCount(), 1);
        EXPECT_EQ(doc.GetScene(0)->GetFrameCount(), 1);
        auto texts = MessageTexts();
        ASSERT_FALSE(texts.empty());
        // Only the last message is compared, because reading a damaged file may report problems of
        // its own first.
        EXPECT_EQ(texts.back(), docmsg::kComponentsFallback);
        // The document's settings are not those of a half-read components file.
        EXPECT_EQ(doc.m_Settings.m_nMovieWidth, 550u);

        // File/New again: still a working document.
        ASSERT_TRUE(doc.OnNewDocument());
        // The counts stay at one because the second call replaces the fallback frame and scene
        // instead of adding to them.
        EXPECT_EQ(doc.GetKeyFrameCount(), 1);
        EXPECT_EQ(doc.GetSceneCount(), 1);
    }
}

// The components document is read again for every new and opened document, and each time what
// its file holds now counts: a changed, damaged, missing or moved file is seen at once.
TEST_F(NewDocument, ComponentsFollowTheFileAsItChanges) {
    // The program's own file is unpacked; the document reads packed too.
    std::string text, packed, error;
    // One text is kept in plain and packed form, so a step can change the packing, the content or
    // both.
    ASSERT_TRUE(platform::GunzipBytes(ReadBytes(platform::ProgramDataFolder() / "Bin" / "vq8.fun"), text, error))
        << error;
    ASSERT_TRUE(platform::GzipBytes(text, packed, error)) << error;
    std::string renamed = text;
    // The name has ten characters, so index 9 is its last: VQ8_Button becomes VQ8_Buttox. The
    // length stays the same, and adding 10 moves the search past the match.
    for (size_t at = 0; (at = renamed.find("VQ8_Button", at)) != std::string::npos; at += 10) renamed[at + 9] = 'x';
    // Makes sure the name occurred at all; otherwise both files would be equal and the steps would
    // prove nothing.
    ASSERT_NE(renamed, text);

    const fs::path first = m_dir / "first", second = m_dir / "second";
    fs::create_directories(first / "Bin");
    fs::create_directories(second / "Bin");
    const fs::path file = first / "Bin" / "vq8.fun";
    // Each new state of the file is dated apart from the last, as a later write would be.
    auto write = [&, stamp = fs::file_time_type::clock::now()](const std::string& bytes) mutable {
        WriteBytes(file, bytes);
        // The steps run within moments of each other, so the time is moved on by two seconds by
        // hand. It is set after the write, which would otherwise put its own time on the file.
        stamp += std::chrono::seconds(2);
        fs::last_write_time(file, stamp);
    };
    WriteBytes(second / "Bin" / "vq8.fun", renamed);

    struct Step {
        // A step first changes the file, then reads the components through a new or an opened
        // document.
        const char* name;
        std::function<void()> change;
        const fs::path* folder;
        bool open;              // File/Open of a saved document, else File/New
        const char* component;  // the component found, null: none (the fallback warning shown)
    };
    const std::string saved = Path("saved.fun");
    // The order matters, as each step starts from the file the previous one left. "open keeps the
    // file's state" changes nothing and still expects the renamed component, and "back again" must
    // write the file anew because "missing" removed it. The lambdas hold write by reference, so
    // they share one running time stamp.
    const Step steps[] = {
        {"packed", [&] { write(packed); }, &first, false, "VQ8_Button"},
        {"plain, renamed", [&] { write(renamed); }, &first, false, "VQ8_Buttox"},
        {"open keeps the file's state", [] {}, &first, true, "VQ8_Buttox"},
        {"packed again", [&] { write(packed); }, &first, true, "VQ8_Button"},
        {"damaged", [&] { write(packed.substr(0, packed.size() / 2)); }, &first, false, nullptr},
        {"missing", [&] { fs::remove(file); }, &first, false, nullptr},
        {"another folder", [] {}, &second, false, "VQ8_Buttox"},
        {"back again", [&] { write(packed); }, &first, false, "VQ8_Button"},
    };
    // One document goes through all the steps, so a component left over from an earlier file would
    // be noticed.
    CFunDoc doc;
    {
        // The block ends this override before the loop sets up its own.
        DataFolderOverride folder(first);
        write(packed);
        ASSERT_TRUE(doc.OnNewDocument());
        doc.SetUpDocument();
        // This saved document is what the steps marked open read back. It was made with VQ8_Button
        // present, yet opening it must find what the file holds at that moment.
        ASSERT_TRUE(doc.OnSave(saved));
    }
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        DataFolderOverride folder(*step.folder);
        m_host.ClearRecords();
        ASSERT_TRUE(step.open ? doc.OpenFunFile(saved) : doc.OnNewDocument());
        EXPECT_EQ(doc.m_bComponentsLoaded, step.component != nullptr);
        if (step.component) {
            EXPECT_NE(doc.FindComponentMovie(step.component), nullptr);
            EXPECT_TRUE(m_host.Messages().empty()) << m_host.Messages().front().text;
        } else {
            auto texts = MessageTexts();
            ASSERT_FALSE(texts.empty());
            EXPECT_EQ(texts.back(), docmsg::kComponentsFallback);
        }
        // The name not expected must be gone too: after "packed" VQ8_Buttox may not be found, and
        // after "damaged" or "missing" neither name may be.
        for (const char* other : {"VQ8_Button", "VQ8_Buttox"}) {
            if (!step.component || std::string(other) != step.component) {
                EXPECT_EQ(doc.FindComponentMovie(other), nullptr) << other;
            }
        }
    }
}

TEST_F(NewDocument, FileNewReplacesFramesKeepsExportSettingsAndResetsStage) {
    auto doc = NewDoc();
    AddFrame(*doc, 3);
    AddFrame(*doc, 4);
    // Width, background and Flash version must return to their defaults, while the title and the
    // JPEG quality must survive.
    doc->m_Settings.m_nMovieWidth = 800;
    doc->m_Settings.m_clrBackground = 0x123456;
    doc->m_Settings.m_nFlashVersion = 8;
    doc->m_Settings.m_strMetaTitle = "Kept";
    doc->m_Settings.m_nJpegQuality = 40;
    doc->SetModifiedFlag(true);
    // The address is kept to show later that the same writer is still in use.
    swf::SwfWriter* writer = doc->GetSwfWriter();
    ASSERT_NE(writer, nullptr);
    ASSERT_NE(doc->GetNullSwfWriter(), nullptr);
    EXPECT_EQ(doc->GetEaseCurveCount(), 31);

    ASSERT_TRUE(doc->OnNewDocument());
    // The three key frames, one original and two added, give way to a single new one.
    EXPECT_EQ(doc->GetKeyFrameCount(), 1);
    EXPECT_EQ(doc->GetSceneCount(), 1);
    EXPECT_EQ(doc->m_Settings.m_nMovieWidth, 550u);
    EXPECT_EQ(doc->m_Settings.m_clrBackground, 0xFFFFFFu);
    EXPECT_EQ(doc->m_Settings.m_nFlashVersion, -2);
    EXPECT_EQ(doc->m_Settings.m_strMetaTitle, "Kept");
    EXPECT_EQ(doc->m_Settings.m_nJpegQuality, 40);
    EXPECT_FALSE(doc->IsModified());
    // Set-ups never make a second writer or a second set of curves.
    EXPECT_EQ(doc->GetSwfWriter(), writer);
    // A second set of curves would make this 62.
    EXPECT_EQ(doc->GetEaseCurveCount(), 31);
    // Checked first because the next line indexes with the count minus one.
    ASSERT_FALSE(doc->m_Actions.GetCount() == 0);
    EXPECT_EQ(doc->m_Actions.GetAt(doc->m_Actions.GetCount() - 1), "New Document");
}

TEST_F(NewDocument, ComponentKindsFollowTheLinkageNameExactly) {
    EXPECT_EQ(ComponentKindForLinkage("VQ8_Button"), 16001);
    EXPECT_EQ(ComponentKindForLinkage("VQ8_SlideShow"), 16007);
    EXPECT_EQ(ComponentKindForLinkage("VQ8_MediaPlayer"), 16009);
    // Lower-case spelling and unknown names below both give 0, the value for a clip that is no
    // component.
    EXPECT_EQ(ComponentKindForLinkage("vq8_button"), 0);
    EXPECT_EQ(ComponentKindForLinkage("VQ8_Other"), 0);
}

TEST_F(NewDocument, ForwardersFollowTheCurrentMovieSwitch) {
    auto doc = NewDoc();
    // The main movie now has two key frames and the nested one will have one, so a count tells
    // which movie answered.
    AddFrame(*doc, 2);
    CFunMovieHolder holder(MakeMovie());
    CFunMovie* nested = holder.GetMovie();
    nested->SetDocument(doc.get());
    nested->m_bMainMovie = 0;
    // Paired with the Release at the end of the test, after the guard has let go of the holder.
    holder.AddRef();
    nested->AppendNewKeyFrame();
    {
        CurrentSceneGuard guard(*doc);
        guard.SelectScene(&holder);
        EXPECT_EQ(doc->GetCurrentMovie(), nested);
        EXPECT_EQ(doc->GetKeyFrameCount(), 1);
        // Called on the document, but the frame must land in the selected nested movie, which goes
        // from one to two.
        doc->AppendNewKeyFrame();
        EXPECT_EQ(nested->GetKeyFrameCount(), 2);
        // Restoring by hand lets the checks below run while the guard still exists.
        guard.Restore();
        EXPECT_EQ(doc->GetCurrentMovie(), doc->GetMainMovie());
        EXPECT_EQ(doc->GetKeyFrameCount(), 2);
    }
    // An index past the end gives the last key frame.
    EXPECT_EQ(doc->GetKeyFrame(99), doc->GetKeyFrame(1));
    // Comes after the guard's block, so the document no longer has this holder selected.
    holder.Release();
}

}  // namespace
}  // namespace glim::test
