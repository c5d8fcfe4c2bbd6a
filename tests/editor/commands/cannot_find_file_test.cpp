// The Cannot Find File question over moved images and sounds: what each answer leaves in the
// media object and in the document, and that a remembered folder spares the next questions.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "document/fun_doc.h"
#include "editor/dialogs/cannot_find_file.h"
#include "kinds/media/media_bitmap.h"
#include "support/temp_folder.h"

namespace glim::test {
namespace {

namespace fs = std::filesystem;

class CannotFindFile : public ::testing::Test {
protected:
    void SetUp() override {
        doc.m_strDocFolder = dir.Path().string() + "/";
        fs::create_directories(dir / "moved");
        for (const char* name : {"a.png", "b.png"}) std::ofstream(dir / "moved" / name) << "x";
    }
    std::string Moved(const char* name) const { return (dir / "moved" / name).string(); }

    TempFolder dir;
    CFunDoc doc;
};

// One user's answer to one question, as the window's buttons would give it.
struct Answer {
    const char* chosen;  // picked with "...", or nothing
    int toggles;         // clicks on the box
    bool ok;             // OK, else Skip
};

TEST_F(CannotFindFile, AnswersDecideTheFileTheFolderAndTheNextQuestion) {
    struct Case {
        const char* what;
        Answer answer;
        bool firstFound;
        const char* firstName;
        const char* folder;  // under the test folder, or "" for none
        bool boxAfter;
        int questions;  // for both files
    };
    const Case cases[] = {
        {"located with the box ticked: the second comes unasked",
         {"a.png", 0, true},
         true,
         "moved\\a.png",
         "moved",
         true,
         1},
        {"located with the box cleared", {"a.png", 1, true}, true, "moved\\a.png", "", false, 2},
        {"Skip with the box ticked stores no folder", {"a.png", 0, false}, false, "pics\\a.png", "", true, 2},
        {"Skip keeps the box as it was clicked", {nullptr, 1, false}, false, "pics\\a.png", "", false, 2},
        {"OK without a file is a Skip", {nullptr, 0, true}, false, "pics\\a.png", "", true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc.m_strMovedFilesFolder.clear();
        doc.m_bLookInMovedFolderFirst = true;
        CDavBitmap first{"pics\\a.png"};
        CDavBitmap second{"pics\\b.png"};
        // The first question answers as the case says; any later one skips.
        struct Window final : editor::CannotFindFileWindow {
            Window(const Answer& answer, std::string moved) : answer(answer), moved(std::move(moved)) {}
            bool Ask(editor::CannotFindFileModel& model) override {
                ++questions;
                messages.push_back(model.Message());
                EXPECT_TRUE(model.NewPath().empty());
                if (questions > 1) return false;
                EXPECT_TRUE(model.LookInFolderFirst());
                for (int i = 0; i < answer.toggles; ++i) model.ToggleLookInFolderFirst();
                if (answer.chosen) model.TakeChosen(moved);
                return answer.ok;
            }
            const Answer& answer;
            std::string moved;
            int questions = 0;
            std::vector<std::string> messages;
        } window(c.answer, c.answer.chosen ? Moved(c.answer.chosen) : std::string());
        doc.missingFileWindow = &window;
        const int& questions = window.questions;
        const std::vector<std::string>& messages = window.messages;
        EXPECT_EQ(first.LocateFile(doc), c.firstFound);
        EXPECT_EQ(first.GetFileName(), c.firstName);
        EXPECT_EQ(first.m_bMissing, !c.firstFound);
        EXPECT_EQ(doc.m_strMovedFilesFolder, *c.folder ? (dir / c.folder).string() : std::string());
        EXPECT_EQ(doc.m_bLookInMovedFolderFirst, c.boxAfter);
        const bool secondFound = second.LocateFile(doc);
        EXPECT_EQ(secondFound, *c.folder != '\0');
        EXPECT_EQ(second.GetFileName(), secondFound ? "moved\\b.png" : "pics\\b.png");
        EXPECT_EQ(questions, c.questions);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages[0], std::string("Can't find image file  ") + doc.MakeFullPath("pics\\a.png"));
        doc.missingFileWindow = nullptr;
    }
}

TEST_F(CannotFindFile, TheLocateDialogAndTheFolderKept) {
    editor::CannotFindFileModel image(doc, "/old/a.png", editor::MissingFileKind::Image, "m");
    ASSERT_TRUE(image.LocatePrompt());
    EXPECT_EQ(image.LocatePrompt()->title, "Locate File /old/a.png");
    EXPECT_EQ(image.LocatePrompt()->filter, editor::kLocateImageFilter);
    editor::CannotFindFileModel sound(doc, "/old/a.wav", editor::MissingFileKind::Sound, "m");
    ASSERT_TRUE(sound.LocatePrompt());
    EXPECT_EQ(sound.LocatePrompt()->filter, "All Formats|*.mp3;*.wav|*.mp3|*.mp3|*.wav|*.wav||");
    EXPECT_FALSE(editor::CannotFindFileModel(doc, "x", editor::MissingFileKind::None, "m").LocatePrompt());

    // The path shown is relative to the document's folder; a name without a folder part leaves
    // no folder to remember.
    image.TakeChosen("/elsewhere/a.png");
    EXPECT_EQ(image.NewPath(), doc.MakeRelativePath("/elsewhere/a.png"));
    EXPECT_NE(image.NewPath().find("elsewhere\\a.png"), std::string::npos);
    image.Accept();
    EXPECT_EQ(doc.m_strMovedFilesFolder, "/elsewhere");
    doc.m_strMovedFilesFolder.clear();
    image.TakeChosen("a.png");
    image.Accept();
    EXPECT_EQ(doc.m_strMovedFilesFolder, "");
}

}  // namespace
}  // namespace glim::test
