// The frame controller knows which document is current: the first document of the run becomes
// it, whether the file named on the command line opens or a new document stands in. The main
// window's maximise reaches the document's pictures through it.

#include "editor/controller/main_window_controller.h"
#include "base/app/fun_app.h"
#include "document/doc_commands.h"
#include "document/doc_fixture.h"
#include "formats/image/dib_file.h"
#include "kinds/media/media_bitmap.h"
#include "support/clip_shapes.h"

#include <algorithm>
#include <chrono>

namespace glim::test {
namespace {

using FrameDocument = DocTest;

TEST_F(FrameDocument, FirstDocumentFromTheCommandLineBecomesCurrent) {
    SaveTwoFrameDocument("start.fun");
    // The documents outlive the controller that is their frame.
    CFunDoc opened;
    CFunDoc fallback;
    app::CFunApp app;
    editor::MainWindowController controller(app);
    EXPECT_EQ(controller.Document(), nullptr);

    EXPECT_TRUE(controller.StartFirstDocument(opened, Path("start.fun")));
    EXPECT_EQ(opened.GetKeyFrameCount(), 2);
    EXPECT_EQ(controller.Document(), &opened);
    // The document asks the controller's window: the scope set here is the one it reads.
    controller.SetSelectionScope(2);
    EXPECT_EQ(opened.Frame().GetSelectionScope(), 2);
    controller.GoToKeyFrame(1);
    EXPECT_EQ(opened.Frame().GetCurrentFrameIndex(), 1);
    EXPECT_EQ(controller.KeyFrameCount(), 2);

    // A file that cannot be read still starts the program with a new document.
    EXPECT_TRUE(controller.StartFirstDocument(fallback, Path("absent.fun")));
    EXPECT_EQ(fallback.GetKeyFrameCount(), 1);
    EXPECT_EQ(controller.Document(), &fallback);
    controller.SetSelectionScope(2);
    EXPECT_EQ(fallback.Frame().GetSelectionScope(), 2);
    EXPECT_EQ(opened.Frame().GetSelectionScope(), 0) << "the document left asks the window no more";
}

// Maximising the window loads again the pictures of every movie, the current one's and a clip's,
// whose files were written since they were loaded, and leaves an unchanged one alone. A picture
// taken anew at a resize, which looks at the current movie only, does not hide the clip's change
// from the maximise that follows it; and a picture taken once is not taken again.
TEST_F(FrameDocument, MaximisingTheWindowLoadsTheChangedPicturesOfEveryMovieAgain) {
    auto doc = NewDoc();
    doc->m_strDocFolder = m_dir.string() + "/";
    const auto bmp = [this](const std::string& name, int w, int h) {
        Bitmap32 b;
        b.Create(w, h);
        std::fill(b.pixels.begin(), b.pixels.end(), 0x0000FFu);
        ASSERT_TRUE(WriteBmp(b, Path(name)));
    };
    CShapeSprite* clip = AddClipTo(*doc, *doc->GetMainMovie(), "mc");
    const auto picture = [&](CFunMovie& movie, const std::string& name) {
        bmp(name, 8, 8);
        auto owned = std::make_unique<CDavBitmap>(name);
        CDavBitmap* raw = owned.get();
        movie.AddShapeBitmap(std::move(owned));
        EXPECT_TRUE(raw->Load(doc.get(), true, true, false));
        return raw;
    };
    CDavBitmap* changed = picture(*doc->GetMainMovie(), "main.bmp");
    CDavBitmap* same = picture(*doc->GetMainMovie(), "same.bmp");
    CDavBitmap* inClip = picture(*clip->GetMovie(), "clip.bmp");
    app::CFunApp app;
    editor::MainWindowController controller(app);
    controller.SetDocument(doc.get());

    const auto later = fs::file_time_type::clock::now() + std::chrono::seconds(5);
    bmp("main.bmp", 12, 6);
    fs::last_write_time(Path("main.bmp"), later);
    bmp("clip.bmp", 5, 5);
    fs::last_write_time(Path("clip.bmp"), later);
    doc->ReloadChangedImages();
    EXPECT_EQ(changed->GetWidth(), 12) << "the resize takes the current movie's picture";
    EXPECT_EQ(inClip->GetWidth(), 8);

    controller.Window().OnWindowMaximised();
    EXPECT_EQ(inClip->GetWidth(), 5);
    EXPECT_EQ(inClip->GetHeight(), 5);
    EXPECT_EQ(changed->GetWidth(), 12);
    EXPECT_EQ(same->GetWidth(), 8);
    EXPECT_EQ(doc->ReloadChangedBitmapsOfAllMovies(), 0) << "each change is taken once";
    controller.SetDocument(nullptr);
}

}  // namespace
}  // namespace glim::test
