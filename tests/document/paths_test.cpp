/*
 * Checks how a document turns full file names into names relative to its folder and back, and
 * where it depends on that: saving, opening, loading a background image and searching for moved
 * files. Each conversion rests on m_strDocFolder, which a test either sets by hand, with a closing
 * slash, or gets through OnSave or OpenFunFile. Real files are made under m_dir, and messages to
 * the user are read back from m_host. The last test covers the bug report text instead.
 */
#include "doc_fixture.h"

#include "base/system/user_actions.h"
#include "effects/preloader/preloaders.h"

namespace glim::test {
namespace {

using Paths = DocTest;

TEST_F(Paths, RelativeAndFullNames) {
    auto doc = NewDoc();
    // A document never saved answers every name as it is.
    EXPECT_EQ(doc->MakeRelativePath("/media/pic.png"), "/media/pic.png");
    doc->m_strDocFolder = "/work/docs/";
    struct Case {
        const char* full;
        const char* relative;
    };
    // Relative names are written with backslashes although the full ones use forward slashes. From
    // /work/docs/, the file /work/other/a.jpg needs one step up, giving "..\other\a.jpg". Dots are
    // resolved before the comparison, so "./images/../b.bmp" becomes plain "b.bmp".
    const Case cases[] = {
        {"/work/docs/pic.png", "pic.png"},
        {"/work/docs/images/logo.gif", "images\\logo.gif"},
        {"/work/other/a.jpg", "..\\other\\a.jpg"},
        {"/work/docs/./images/../b.bmp", "b.bmp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(doc->MakeRelativePath(c.full), c.relative) << c.full;
        // The way back can't restore dots that were resolved, so it is compared with the
        // normalized path: "b.bmp" gives /work/docs/b.bmp.
        EXPECT_EQ(doc->MakeFullPath(c.relative), fs::path(c.full).lexically_normal().string()) << c.relative;
    }
    // Relative names stay; names with a drive stay.
    EXPECT_EQ(doc->MakeRelativePath("images\\x.png"), "images\\x.png");
    EXPECT_EQ(doc->MakeFullPath("C:\\pics\\x.png"), "C:\\pics\\x.png");
    EXPECT_EQ(doc->MakeFullPath("/abs/x.png"), "/abs/x.png");
    // The program folder as document folder keeps names as they are.
    doc->m_strDocFolder = doc->ProgramFolder() + "/";
    EXPECT_EQ(doc->MakeRelativePath(doc->ProgramFolder() + "/Bin/x.png"), doc->ProgramFolder() + "/Bin/x.png");
}

// The background image's name follows the document from folder to folder.
TEST_F(Paths, SaveMakesTheBackgroundImageRelativeToTheNewFolder) {
    fs::create_directories(m_dir / "a" / "img");
    fs::create_directories(m_dir / "b");
    ASSERT_TRUE(WritePicture(m_dir / "a" / "img" / "back.png", 3, 2));
    auto doc = NewDoc();
    // The name has to be a full one here, as the document has no folder until its first save.
    doc->m_Settings.m_strBackgroundImage = (m_dir / "a" / "img" / "back.png").string();
    ASSERT_TRUE(doc->OnSave(Path("a/doc.fun")));
    EXPECT_EQ(doc->m_Settings.m_strBackgroundImage, "img\\back.png");
    EXPECT_NE(ReadBytes(Path("a/doc.fun")).size(), 0u);

    // The stored "img\back.png" is relative to a, so it must be resolved against the old folder
    // before it is made relative to b. Kept unchanged, it would point to b/img/back.png, which
    // doesn't exist.
    ASSERT_TRUE(doc->OnSave(Path("b/doc.fun")));
    EXPECT_EQ(doc->m_Settings.m_strBackgroundImage, "..\\a\\img\\back.png");
    // The work folder is held without the closing slash that m_strDocFolder has.
    EXPECT_EQ(doc->m_strWorkFolder, (m_dir / "a").string());

    // Opened again, the image is found through the relative name.
    auto other = NewDoc();
    ASSERT_TRUE(other->OpenFunFile(Path("b/doc.fun")));
    EXPECT_EQ(other->m_Settings.m_strBackgroundImage, "..\\a\\img\\back.png");
    EXPECT_TRUE(other->m_bHasBackgroundImage);
}

// A movie-file preloader's movie follows the document the same way, and a failed save names it
// as before.
TEST_F(Paths, SaveMakesThePreloaderMovieRelativeToTheNewFolder) {
    fs::create_directories(m_dir / "a" / "pre");
    fs::create_directories(m_dir / "b");
    auto doc = NewDoc();
    auto preloader = std::make_unique<CFunFilePreloader>();
    // This movie file is never created: the name is converted without the file having to exist.
    preloader->m_FileName = (m_dir / "a" / "pre" / "loading.fun").string();
    // The document takes over ownership below, so this pointer is good only while the document
    // keeps the preloader.
    auto* pre = preloader.get();
    doc->SetPreloader(std::move(preloader));
    ASSERT_TRUE(doc->OnSave(Path("a/doc.fun")));
    EXPECT_EQ(pre->m_FileName, "pre\\loading.fun");
    ASSERT_TRUE(doc->OnSave(Path("b/doc.fun")));
    EXPECT_EQ(pre->m_FileName, "..\\a\\pre\\loading.fun");
    EXPECT_EQ(doc->MakeFullPath(pre->m_FileName), (m_dir / "a" / "pre" / "loading.fun").string());

    // Refused saves leave the name as it was.
    fs::create_directories(m_dir / "c" / "blocked.fun");
    // A folder already bears the target's name, so the document can't be written there.
    EXPECT_FALSE(doc->OnSave(Path("c/blocked.fun")));
    EXPECT_EQ(pre->m_FileName, "..\\a\\pre\\loading.fun");
    // The folder must stay b as well, since the relative movie name is resolved against it.
    EXPECT_EQ(doc->m_strDocFolder, (m_dir / "b").string() + "/");
}

TEST_F(Paths, BackgroundImagesOfOtherKindsOrMissingAreCleared) {
    auto doc = NewDoc();
    doc->m_strDocFolder = m_dir.string() + "/";
    // The upper-case extension is deliberate: it must be accepted like the lower-case one.
    ASSERT_TRUE(WritePicture(m_dir / "x.JPG", 3, 2));
    WriteBytes(m_dir / "x.jpeg", "jpg");
    struct Case {
        const char* name;
        bool loaded;
        const char* message;
    };
    const Case cases[] = {
        {"x.JPG", true, nullptr},
        {"x.jpeg", false, docmsg::kExtensionNotSupported},
        {"gone.png", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages pile up in the host, so they are cleared to make the count below belong to this
        // case alone.
        m_host.ClearRecords();
        doc->m_Settings.m_strBackgroundImage = c.name;
        EXPECT_EQ(doc->LoadBackgroundImage(), c.loaded);
        EXPECT_EQ(doc->m_bHasBackgroundImage, c.loaded);
        EXPECT_EQ(doc->m_Settings.m_strBackgroundImage.empty(), !c.loaded);
        EXPECT_EQ(m_host.Messages().size(), c.message ? 1u : 0u);
        // A failed EXPECT doesn't end the test, so the list is checked again before its first
        // entry is read.
        if (c.message && !m_host.Messages().empty()) {
            EXPECT_EQ(m_host.Messages()[0].text, c.message);
        }
    }
}

TEST_F(Paths, MovedFilesAreFoundInTheNamedFolder) {
    auto doc = NewDoc();
    doc->m_strDocFolder = m_dir.string() + "/";
    fs::create_directories(m_dir / "moved");
    ASSERT_TRUE(WritePicture(m_dir / "moved" / "logo.gif", 3, 2));
    std::string found;
    EXPECT_FALSE(doc->FindFileInDocumentFolder("old\\logo.gif", found));  // no folder named yet
    doc->m_strMovedFilesFolder = (m_dir / "moved").string();
    struct Case {
        const char* stored;
        bool found;
    };
    // Only the last part of the stored name counts, whichever slash precedes it: the first three
    // all lead to moved/logo.gif. The answer is relative to the document's folder, not to the
    // moved-files folder.
    for (const Case& c : {Case{"old\\logo.gif", true}, Case{"logo.gif", true}, Case{"/elsewhere/logo.gif", true},
                          Case{"old\\other.gif", false}}) {
        // Emptied so that a result from the case before can't pass for this one.
        found.clear();
        EXPECT_EQ(doc->FindFileInDocumentFolder(c.stored, found), c.found) << c.stored;
        if (c.found) {
            EXPECT_EQ(found, "moved\\logo.gif") << c.stored;
        }
    }
    // A background image that moved is taken from there.
    doc->m_Settings.m_strBackgroundImage = "img\\logo.gif";
    // There is no img/logo.gif in the document's folder, so the load falls back on the moved-files
    // folder and stores the name found there.
    EXPECT_TRUE(doc->LoadBackgroundImage());
    EXPECT_EQ(doc->m_Settings.m_strBackgroundImage, "moved\\logo.gif");
}

// Each open starts the search for moved files afresh: no folder remembered, and the Cannot Find
// File question's box ticked, whatever the user left them at before.
TEST_F(Paths, OpeningADocumentForgetsTheMovedFilesFolderAndTicksTheBoxAgain) {
    auto doc = NewDoc();
    ASSERT_TRUE(doc->OnSave(Path("doc.fun")));
    doc->m_strMovedFilesFolder = (m_dir / "moved").string();
    doc->m_bLookInMovedFolderFirst = false;
    // The same object is opened again, so the values must be reset by the open itself and not by
    // construction.
    ASSERT_TRUE(doc->OpenFunFile(Path("doc.fun")));
    EXPECT_TRUE(doc->m_strMovedFilesFolder.empty());
    EXPECT_TRUE(doc->m_bLookInMovedFolderFirst);
}

TEST_F(Paths, BackgroundImageDialogValues) {
    auto doc = NewDoc();
    doc->m_strDocFolder = m_dir.string() + "/";
    ASSERT_TRUE(WritePicture(m_dir / "back.gif", 3, 2));
    // The quality arrives as text and has an upper limit: "100" is stored as 95, while "60" below
    // is kept.
    doc->ApplyBackgroundImageChoice("back.gif", 30, 21, "100", 10, 10);
    EXPECT_TRUE(doc->m_bHasBackgroundImage);
    EXPECT_EQ(doc->m_Settings.m_nBackgroundImageX, 20);
    EXPECT_EQ(doc->m_Settings.m_nBackgroundImageY, 10);
    EXPECT_EQ(doc->m_Settings.m_nBackgroundJpegQuality, 95);
    EXPECT_TRUE(doc->IsModified());
    // An empty name removes the image, yet the quality given with it is still stored.
    doc->ApplyBackgroundImageChoice("", 0, 0, "60", 0, 0);
    EXPECT_FALSE(doc->m_bHasBackgroundImage);
    EXPECT_EQ(doc->m_Settings.m_nBackgroundJpegQuality, 60);
}

TEST_F(Paths, BugReportStartsAfreshThenGrows) {
    CacheFolderOverride cache(m_dir);
    auto doc = NewDoc();
    fs::path report = app::BugReportPath();
    WriteBytes(report, "an earlier run\n");
    // An empty history, so that the report lists just the actions recorded below.
    doc->m_Actions = app::UserActionHistory();
    doc->RecordUserAction("First");
    doc->TraceToBugReport("bad scene pointer");
    doc->RecordUserAction("Second");
    // This report is added after the first. Reporting doesn't empty the history, so "First" is
    // listed again, below the newer "Second".
    doc->TraceToBugReport("saving m_Sounds -- pSound->Save(out)");
    // The earlier run's text is gone; the run's first report starts with an empty line.
    EXPECT_EQ(ReadBytes(report),
              "\nbad scene pointer\n\nUser actions (last is on top):\nFirst\n"
              "saving m_Sounds -- pSound->Save(out)\n\nUser actions (last is on top):\nSecond\nFirst\n");
}

}  // namespace
}  // namespace glim::test
