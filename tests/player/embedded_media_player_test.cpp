// An embedded SWF object of an exported document, played in Ruffle: the published movie loads the
// file beside it into the object's place, and the loaded movie runs its own scripts.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "actions/action.h"
#include "base/files/folders.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "kinds/embedded/embedded.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "support/clip_shapes.h"
#include "support/flv_file.h"
#include "support/player.h"

namespace glim {
namespace {

namespace fs = std::filesystem;

// A document with a 200 x 100 stage and one key frame, built afresh for each movie so that nothing
// carries over between them.
struct SmallDoc {
    SmallDoc() {
        doc.OnNewDocument();
        doc.SetUpDocument();
        doc.m_Settings.m_nMovieWidth = 200;
        doc.m_Settings.m_nMovieHeight = 100;
        doc.m_Settings.m_nFlashVersion = 8;
        // With no in-between frames after it, the key frame makes a movie of a single frame.
        doc.GetMainMovie()->GetKeyFrame(0)->m_nTweens = 0;
    }
    void Script(const std::string& text) {
        auto a = MakeAction(ActionClass::ActionScripting);
        a->SetText(text);
        doc.GetMainMovie()->GetKeyFrame(0)->AddAction(std::move(a));
    }
    // A failed export is recorded without ending the test, and the path comes back either way.
    fs::path Export(const fs::path& path) {
        EXPECT_TRUE(doc.ExportSwfMovie(path.string(), true, true));
        return path;
    }

    // The order of these three matters: the guard holds a reference to the host, and the document,
    // declared last, is destroyed first, while both are still there.
    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    CFunDoc doc;
};

TEST(EmbeddedMediaPlayer, TheObjectLoadsItsSwfInItsPlace) {
    const fs::path folder = platform::PrivateTempFolder();
    fs::path inner, outer;
    {
        // A red 40 x 40 square in the top-left corner of its stage; it says when it runs.
        SmallDoc d;
        // Shapes keep workspace places, so the stage offset is added to reach a stage point; here
        // it stands for stage (0, 0).
        const PointI o = d.doc.GetStageOffset();
        test::AddSquareTo(d.doc, *d.doc.GetMainMovie(), 0, static_cast<float>(o.x), static_cast<float>(o.y), 40,
                          MakeRgb(255, 0, 0));
        // Nothing here sets `level`: it has a value only if the loading movie passes one in.
        d.Script("stop();\r\ntrace(\"inner loaded\");\r\ntrace(\"level \" + level);");
        inner = d.Export(folder / "embedded-inner.swf");
    }
    {
        // The first document and its guard went with the block above, so the two guards are never
        // in force together.
        SmallDoc d;
        const PointI o = d.doc.GetStageOffset();
        CFunMovie& main = *d.doc.GetMainMovie();
        // The name has no folder, so both movies are exported to the same one. The rectangle is
        // the size of the inner movie's stage.
        auto swf = std::make_unique<CShapeSwf>("swf1a", "embedded-inner.swf", RectI{0, 0, 200, 100});
        swf->SetSwfParameters("?level=2");
        // Ownership moves to the movie below, while the frame's state still needs the pointer.
        CShapeSwf* raw = swf.get();
        raw->AssignNextLevel(main);
        main.AddShapeParent(std::move(swf));
        std::unique_ptr<ShapeByFrame> state = std::make_unique<CSwfByFrame>(raw);
        state->SetPosition({static_cast<float>(o.x + 100), static_cast<float>(o.y + 40)});
        main.GetKeyFrame(0)->AddShapeNoUndo(state, &d.doc);
        d.Script("stop();");
        outer = d.Export(folder / "embedded-outer.swf");
    }
    testing::PlayOptions options;
    options.untilTrace = "inner loaded";
    // With the object at (100, 40), the inner square covers x 100 to 140 and y 40 to 80: the first
    // probe is its centre, the second lies on the bare stage to its left.
    options.probes = {{120, 60}, {60, 60}};
    const auto played = testing::PlaySwfs({{outer, options}});
    ASSERT_EQ(played.size(), 1u);
    ASSERT_TRUE(played[0].loaded) << played[0].runError;
    // The parameters reach the loaded movie's timeline.
    EXPECT_TRUE(played[0].Traced("level 2"));
    // Its square stands at the object's place.
    testing::ExpectColour(played[0], 120, 60, 255, 0, 0);
    testing::ExpectColour(played[0], 60, 60, 255, 255, 255);
    // With an error code, a removal that fails does not throw.
    std::error_code ec;
    fs::remove(inner, ec);
    fs::remove(outer, ec);
}

TEST(EmbeddedMediaPlayer, TheFlvClipStreamsItsFileIntoItsVideo) {
    const fs::path folder = platform::PrivateTempFolder();
    const fs::path flv = folder / "embedded-walk.flv";
    test::WriteScreenVideoFlv(flv, 32, 30, 0, 0, 255);
    SmallDoc d;
    d.doc.m_strDocFolder = folder.string() + "/";
    const PointI o = d.doc.GetStageOffset();
    CFunMovie& main = *d.doc.GetMainMovie();
    // The offset of -16 is half of 32, so the video spans 16 pixels each way from the clip's
    // place: x 84 to 116 and y 24 to 56 on the stage.
    CShapeFlvSprite* clip = AddFlvClip(d.doc, main, "flv1a", "embedded-walk.flv", 32, 32, {-16, -16});
    std::unique_ptr<ShapeByFrame> state = std::make_unique<CFlvSpriteByFrame>(clip);
    state->SetPosition({static_cast<float>(o.x + 100), static_cast<float>(o.y + 40)});
    main.GetKeyFrame(0)->AddShapeNoUndo(state, &d.doc);
    // The stopped movie still gets onEnterFrame, so the stream has 36 frames to open and show a
    // picture before the line that ends the play. The equality test traces it once.
    d.Script("stop();\r\nvar n = 0;\r\nonEnterFrame = function() {\r\n  if (++n == 36) trace(\"waited\");\r\n};");
    const fs::path movie = d.Export(folder / "embedded-flv.swf");
    testing::PlayOptions options;
    options.untilTrace = "waited";
    options.probes = {{100, 40}, {60, 60}};
    const auto played = testing::PlaySwfs({{movie, options}});
    ASSERT_EQ(played.size(), 1u);
    ASSERT_TRUE(played[0].loaded) << played[0].runError;
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(played[0].errors.empty()) << played[0].errors.front();
    // The video shows the file's picture, centred on the clip.
    testing::ExpectColour(played[0], 100, 40, 0, 0, 255);
    testing::ExpectColour(played[0], 60, 60, 255, 255, 255);
    std::error_code ec;
    fs::remove(flv, ec);
    fs::remove(movie, ec);
}

}  // namespace
}  // namespace glim
