// What the import dialogs decide without a window: which files the image dialog previews, the
// folder proposed for an import's pictures, the FLV size rows and browsed file, and the Background
// Image dialog's values from the document and back.

#include <gtest/gtest.h>

#include "document/doc_fixture.h"
#include "document/fun_doc.h"
#include "document/vector_import_choices.h"

namespace glim::test {
namespace {

TEST(ImportChoices, PreviewAndFolderFollowTheFileName) {
    struct Row {
        const char* path;
        bool previewed;
        const char* folder;
    };
    const Row rows[] = {
        {"/art/photo.jpg", true, "/art"},      {"/art/PHOTO.Png", true, "/art"},
        {"/art/scan.tif", true, "/art"},       {"/art/old.pcx", true, "/art"},
        {"/art/photo.jpeg", false, "/art"},    {"/art/logo.svg", false, "/art"},
        {"/art/a.b/noext", false, "/art/a.b"}, {"photo.gif", true, ""},
        {"C:\\art\\pic.bmp", true, "C:\\art"}, {"/art/.bmp", true, "/art"},
        {"/art/bmp", false, "/art"},           {"", false, ""},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsPreviewImagePath(r.path), r.previewed) << r.path;
        EXPECT_EQ(ImportFolderOf(r.path), r.folder) << r.path;
    }
    EXPECT_STREQ(PointReductionRows()[kDefaultPointReduction], "2 to 1");
}

TEST(ImportChoices, FlvSizeRowsAndTheOtherSize) {
    FlvSizeChoice size;
    EXPECT_EQ(size.choice, 3);
    EXPECT_EQ(size.width, 320);
    EXPECT_FALSE(size.OtherEnabled());
    EXPECT_EQ(size.OtherText(), "");

    const int expected[][2] = {{128, 96}, {160, 120}, {176, 144}, {320, 240}, {352, 288}};
    for (int row = 0; row < 5; ++row) {
        size.Choose(row);
        EXPECT_EQ(size.width, expected[row][0]);
        EXPECT_EQ(size.height, expected[row][1]);
        EXPECT_EQ(size.OtherText(), "");
    }
    // "Other..." keeps the size it came from and shows it.
    size.Choose(FlvSizeChoice::kOther);
    EXPECT_TRUE(size.OtherEnabled());
    EXPECT_EQ(size.OtherText(), "352 x 288");
    EXPECT_TRUE(size.SetCustom(2, 5000));
    EXPECT_EQ(size.OtherText(), "2 x 5000");
    EXPECT_FALSE(size.SetCustom(1, 100));
    EXPECT_FALSE(size.SetCustom(100, 5001));
    EXPECT_EQ(size.OtherText(), "2 x 5000") << "a refused size changes nothing";
    size.Choose(9);
    EXPECT_EQ(size.choice, FlvSizeChoice::kOther) << "no such row";

    FlvFileChoice file;
    file.TakeBrowsed("/clips/intro.FLV");
    EXPECT_EQ(file.fileName, "intro.FLV");
    EXPECT_EQ(file.videoFolder, "/clips");
    file.TakeBrowsed("/other/movie.mp4");
    EXPECT_EQ(file.fileName, "intro.FLV") << "another kind of file leaves the name";
    EXPECT_EQ(file.videoFolder, "/other") << "the folder is taken whatever the file";
}

class BackgroundImageChoiceTest : public DocTest {};

TEST_F(BackgroundImageChoiceTest, TheDialogShowsTheStoredImageInWorkspacePixelsAndCentresANewOne) {
    auto doc = NewDoc();
    doc->m_Settings.m_nBackgroundImageX = 30;
    doc->m_Settings.m_nBackgroundImageY = 20;
    doc->m_Settings.m_nBackgroundJpegQuality = 60;

    // No image: the position starts at 0, 0 whatever is stored.
    BackgroundImageChoice none = BackgroundImageChoice::Of(*doc, 7, 5);
    EXPECT_EQ(none.path, "");
    EXPECT_EQ(none.left, 0);
    EXPECT_EQ(none.top, 0);
    EXPECT_EQ(none.quality, "60");

    doc->m_Settings.m_strBackgroundImage = "back.png";
    BackgroundImageChoice shown = BackgroundImageChoice::Of(*doc, 7, 5);
    EXPECT_EQ(shown.left, 37);
    EXPECT_EQ(shown.top, 26) << "one more pixel down";

    // Centred in the default stage; odd halves truncate toward zero, also for pictures larger
    // than the stage.
    shown.Centre("big.png", 100, 51);
    EXPECT_EQ(shown.path, "big.png");
    EXPECT_EQ(shown.left, (638 - 100) / 2 - 15 + 7);
    EXPECT_EQ(shown.top, 177 + 6);
    shown.Centre("huge.png", 641, 409);
    EXPECT_EQ(shown.left, -1 - 15 + 7);
    EXPECT_EQ(shown.top, -1 + 6);
    shown.Clear();
    EXPECT_EQ(shown.path, "");
    EXPECT_EQ(shown.left, 0);
    EXPECT_EQ(shown.top, 0);

    // A browsed file is kept relative to the document's folder when it lies under it.
    ASSERT_TRUE(doc->OnSave(Path("doc.fun")));
    EXPECT_EQ(BackgroundImageChoice::KeptPath(*doc, Path("pics/back.png")), "pics\\back.png");
}

TEST_F(BackgroundImageChoiceTest, TheCommandStoresTheChoiceAndLoadsOrRemovesTheImage) {
    auto doc = NewDoc();
    ASSERT_TRUE(WritePicture(m_dir / "back.png", 12, 8));
    ASSERT_TRUE(doc->OnSave(Path("doc.fun")));

    EXPECT_FALSE(BackgroundImageCommand(*doc, {})) << "no dialog";
    EXPECT_FALSE(BackgroundImageCommand(*doc, [](BackgroundImageChoice&) { return false; })) << "Cancel";
    EXPECT_FALSE(doc->IsModified());

    EXPECT_TRUE(BackgroundImageCommand(*doc, [&](BackgroundImageChoice& c) {
        c.Centre(BackgroundImageChoice::KeptPath(*doc, Path("back.png")), 12, 8);
        c.quality = "abc";
        return true;
    }));
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(doc->m_Settings.m_strBackgroundImage, "back.png");
    EXPECT_EQ(doc->m_Settings.m_nBackgroundImageX, (638 - 12) / 2 - 15);
    EXPECT_EQ(doc->m_Settings.m_nBackgroundImageY, (406 - 8) / 2);
    EXPECT_EQ(doc->m_Settings.m_nBackgroundJpegQuality, 0) << "text that is no number";
    EXPECT_TRUE(doc->HasBackgroundImage());

    // The dialog opens on what was stored; Clear removes the image.
    EXPECT_TRUE(BackgroundImageCommand(*doc, [&](BackgroundImageChoice& c) {
        EXPECT_EQ(c.path, "back.png");
        EXPECT_EQ(c.left, (638 - 12) / 2 - 15);
        EXPECT_EQ(c.top, (406 - 8) / 2 + 1);
        c.Clear();
        return true;
    }));
    EXPECT_EQ(doc->m_Settings.m_strBackgroundImage, "");
    EXPECT_FALSE(doc->HasBackgroundImage());
}

}  // namespace
}  // namespace glim::test
