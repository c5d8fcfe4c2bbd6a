// The slide-show wizard without its window: a fresh wizard's settings, Step 2's moves and folder
// scan, Step 3's transition lists by construction, and Step 4's values written back on leaving.

#include "editor/dialogs/slide_show_wizard.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "base/app/effect_tables.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"

namespace glim::test {
namespace {

using namespace glim::editor;
namespace fs = std::filesystem;

class SlideShowWizard : public ::testing::Test {
protected:
    void SetUp() override {
        std::error_code ec;
        folder = platform::CreateUniqueTempFile("slides-", "", ec);
        ASSERT_FALSE(folder.empty());
        // The helper creates a file to reserve a unique name. It has to go before a folder of the
        // same name can be made.
        fs::remove(folder);
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ec;
        // The overload with an error code does not throw, so a failed clean-up does not turn into
        // a test failure.
        fs::remove_all(folder, ec);
    }
    // The file holds a single letter and no image data, so the scans below can only go by name.
    void Touch(const std::string& name) { std::ofstream(folder / name) << "x"; }
    // Joins the names into one string, which makes an expected order easy to read: "BDACE".
    static std::string Order(const std::vector<SlideImageItem>& images) {
        std::string out;
        for (const SlideImageItem& i : images) out += i.name;
        return out;
    }
    // The images A..E with the given ones flagged.
    static std::vector<SlideImageItem> Flagged(const std::string& flagged) {
        std::vector<SlideImageItem> images;
        for (char c : std::string("ABCDE")) images.push_back({flagged.find(c) != std::string::npos ? 1 : 0, {c}});
        return images;
    }
    fs::path folder;
};

TEST_F(SlideShowWizard, AFreshWizardTakesTheDocumentsFrameAndTheDefaults) {
    // The four arguments come back unchanged; the remaining values checked are the wizard's own
    // defaults.
    const SlideShowSettings s = NewSlideShowSettings(640, 480, 0x123456, "/work/folder");
    EXPECT_EQ(s.movieWidth, 640);
    EXPECT_EQ(s.movieHeight, 480);
    EXPECT_EQ(s.background, 0x123456u);
    EXPECT_EQ(s.imageFolder, "/work/folder");
    EXPECT_EQ(s.construction, kSlidesByScript);
    EXPECT_EQ(s.duration, 2);
    EXPECT_EQ(s.keyFrameTransition, 1);
    EXPECT_EQ(s.transitionId, "0x4013ff40");
    EXPECT_EQ(s.cropScale, 2);
    EXPECT_EQ(s.embedLoad, 0);
    EXPECT_EQ(s.userSize, 0);
}

TEST_F(SlideShowWizard, MovesGatherTheFlaggedImagesIntoOneBlock) {
    struct Case {
        const char* flagged;
        bool up;
        const char* order;
    };
    // Going up, the block starts one place above its first flagged image: B leaves place 1 for 0
    // and D closes up behind it, giving BDACE. Going down, it ends one place below the last: BD
    // becomes ACEBD. When A is flagged for up or E for down, nothing moves at all, so "AC" and
    // "BE" are not even gathered.
    const Case cases[] = {
        {"BD", true, "BDACE"},  {"C", true, "ACBDE"},   {"AC", true, "ABCDE"},  {"", true, "ABCDE"},
        {"BD", false, "ACEBD"}, {"BC", false, "ADBCE"}, {"BE", false, "ABCDE"}, {"", false, "ABCDE"},
    };
    for (const Case& c : cases) {
        std::vector<SlideImageItem> images = Flagged(c.flagged);
        c.up ? MoveSelectedSlidesUp(images) : MoveSelectedSlidesDown(images);
        EXPECT_EQ(Order(images), c.order) << c.flagged << (c.up ? " up" : " down");
        // The flags travel with their images.
        for (const SlideImageItem& i : images)
            EXPECT_EQ(i.selected != 0, std::string(c.flagged).find(i.name) != std::string::npos);
    }
}

TEST_F(SlideShowWizard, TheScanListsTheKindsOfTheConstruction) {
    for (const char* name : {"b.png", "a.JPG", "c.gif", "d.bmp", "e.tif", "notes.txt"}) Touch(name);
    // A folder whose name ends like an image must not be listed.
    fs::create_directories(folder / "sub.png");
    const auto names = [](const std::vector<SlideImageItem>& images) {
        std::vector<std::string> out;
        for (const SlideImageItem& i : images) out.push_back(i.name);
        return out;
    };
    // The list goes by kind first: the GIF comes before "a.JPG", although the names alone would
    // sort the other way. The extension is matched whatever its letter case.
    EXPECT_EQ(names(ScanSlideImages(folder.string(), kSlidesByScript)),
              (std::vector<std::string>{"c.gif", "a.JPG", "b.png"}));
    // Key frames take BMP and TIFF images as well, which a scripted show leaves out.
    EXPECT_EQ(names(ScanSlideImages(folder.string(), kSlidesByKeyFrames)),
              (std::vector<std::string>{"d.bmp", "c.gif", "a.JPG", "b.png", "e.tif"}));
    fs::create_directories(folder / "empty");
    // A folder that exists but holds nothing is simply an empty list.
    EXPECT_TRUE(ScanSlideImages((folder / "empty").string(), kSlidesByKeyFrames).empty());
}

// A folder that is not there lists nothing and says so; it never falls back to the program's
// current folder, which here holds images of every kind.
TEST_F(SlideShowWizard, TheScanOfAMissingFolderListsNothingAndSaysSo) {
    for (const char* name : {"b.png", "a.jpg"}) Touch(name);
    // Remembers the current folder before changing it and goes back in the destructor, so a failed
    // assertion cannot leave later tests in the temporary folder.
    struct InFolder {
        fs::path was = fs::current_path();
        explicit InFolder(const fs::path& to) { fs::current_path(to); }
        ~InFolder() { fs::current_path(was); }
    };
    // Held in an optional so that the folder can be left early, by reset, before the last check.
    std::optional<InFolder> inFolder(std::in_place, folder);
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    // Three ways of not being a folder: an empty name, a path that does not exist, and a path that
    // leads to a file.
    for (const std::string& missing : {std::string(), (folder / "gone").string(), (folder / "b.png").string()}) {
        SCOPED_TRACE(missing);
        // The records are cleared on each pass, so exactly one message has to come from this scan.
        host.ClearRecords();
        EXPECT_TRUE(ScanSlideImages(missing, kSlidesByScript).empty());
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, kSlideFolderMissing);
    }
    inFolder.reset();
    host.ClearRecords();
    // The same images are found once the folder is named properly, so the empty lists above were
    // not due to the files.
    EXPECT_EQ(ScanSlideImages(folder.string(), kSlidesByScript).size(), 2u);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(SlideShowWizard, TransitionsFollowTheConstruction) {
    std::ofstream(folder / "transition_id_table.txt") << "0x1  Blinds\n0x4013ff40  Cross fade\n";
    EffectTables table;
    table.LoadTransitionTable(folder, {});
    SlideShowSettings s = NewSlideShowSettings(550, 300, 0xFFFFFF, folder.string());
    EXPECT_EQ(SlideTransitionLines(s.construction, &table), (std::vector<std::string>{"Blinds", "Cross fade"}));
    EXPECT_EQ(SlideTransitionLine(s, &table), 1);
    ChooseSlideTransition(s, 0, &table);
    EXPECT_EQ(s.transitionId, "0x1");
    ChooseSlideTransition(s, 7, &table);
    EXPECT_EQ(s.transitionId, "0x1") << "a line past the table changes nothing";
    // No table: an empty list, and the settings keep their id.
    EXPECT_TRUE(SlideTransitionLines(kSlidesByScript, nullptr).empty());
    EXPECT_EQ(SlideTransitionLine(s, nullptr), -1);

    s.construction = kSlidesByKeyFrames;
    EXPECT_EQ(SlideTransitionLines(s.construction, &table), (std::vector<std::string>{"None", "Fade in/fade out"}));
    // The selected line now comes from keyFrameTransition, which is still at its default of 1.
    EXPECT_EQ(SlideTransitionLine(s, &table), 1);
    ChooseSlideTransition(s, 0, &table);
    EXPECT_EQ(s.keyFrameTransition, 0);
    // Each construction keeps its own choice, so the id chosen for the scripted show survives a
    // choice made for key frames.
    EXPECT_EQ(s.transitionId, "0x1");
}

TEST_F(SlideShowWizard, MovieSettingsPageWritesBackOnlyValidSizes) {
    SlideShowSettings s = NewSlideShowSettings(550, 300, 0xFFFFFF, "");
    SlideMovieSettingsPage page = SlideMovieSettingsPage::Of(s);
    EXPECT_EQ(page.width, 550);
    EXPECT_EQ(page.cropScale, 2);
    // A fresh wizard takes the size from the images, so the size fields start locked.
    EXPECT_FALSE(page.SizeEditable());
    EXPECT_TRUE(SlideMovieSettingsPage::ShowsLoadingOptions(s));
    struct Case {
        int width, height;
        bool left;
    };
    // Width 1 is too small and height 2001 too large, while 2 and 2000 are still accepted. Each
    // bad case has one bad side, so either is enough to refuse.
    for (const Case& c : {Case{1, 300, false}, Case{550, 2001, false}, Case{2, 2000, true}}) {
        // A new copy for each case, so values written by one cannot pass for those of the next.
        SlideShowSettings target = s;
        page.width = c.width;
        page.height = c.height;
        page.sizeMode = 1;
        page.cropScale = 0;
        page.embedLoad = 1;
        page.background = 0x00FF00;
        // A refused page writes nothing back, not even fields that are valid by themselves, such
        // as the background. The checks below compare them with the starting values.
        EXPECT_EQ(page.Leave(target), c.left) << c.width << " x " << c.height;
        EXPECT_EQ(target.movieWidth, c.left ? c.width : 550);
        EXPECT_EQ(target.userSize, c.left ? 1 : 0);
        EXPECT_EQ(target.embedLoad, c.left ? 1 : 0);
        EXPECT_EQ(target.cropScale, c.left ? 0 : 2);
        EXPECT_EQ(target.background, c.left ? 0x00FF00u : 0xFFFFFFu);
    }
    s.construction = kSlidesByKeyFrames;
    EXPECT_FALSE(SlideMovieSettingsPage::ShowsLoadingOptions(s));
}

}  // namespace
}  // namespace glim::test
