// The frame controller knows which document is current: the first document of the run becomes
// it, whether the file named on the command line opens or a new document stands in.

#include "editor/frame/frame_controller.h"
#include "base/app/fun_app.h"
#include "document/doc_commands.h"
#include "document/doc_fixture.h"

namespace glim::test {
namespace {

using FrameDocument = DocTest;

TEST_F(FrameDocument, FirstDocumentFromTheCommandLineBecomesCurrent) {
    SaveTwoFrameDocument("start.fun");
    // The documents outlive the controller that is their frame.
    CFunDoc opened;
    CFunDoc fallback;
    app::CFunApp app;
    editor::FrameController controller(app);
    EXPECT_EQ(controller.Document(), nullptr);

    EXPECT_TRUE(controller.StartFirstDocument(opened, Path("start.fun")));
    EXPECT_EQ(opened.GetKeyFrameCount(), 2);
    EXPECT_EQ(controller.Document(), &opened);
    EXPECT_EQ(&opened.Frame(), &controller);
    EXPECT_EQ(controller.KeyFrameCount(), 2);

    // A file that cannot be read still starts the program with a new document.
    EXPECT_TRUE(controller.StartFirstDocument(fallback, Path("absent.fun")));
    EXPECT_EQ(fallback.GetKeyFrameCount(), 1);
    EXPECT_EQ(controller.Document(), &fallback);
    EXPECT_NE(&opened.Frame(), &controller);
}

}  // namespace
}  // namespace glim::test
