#pragma once
// A small document for the player tests of effects on a clip: a 200 x 100 stage (SWF 8) whose
// work folders are a temporary folder's, and a clip whose movie is a red 40 x 40 square.

#include <filesystem>

#include "base/app/fun_app.h"
#include "base/host/scripted_host.h"
#include "document/fun_doc.h"
#include "support/clip_shapes.h"
#include "support/temp_folder.h"

namespace glim::test {

struct RedClipDoc {
    RedClipDoc() {
        doc.OnNewDocument();
        doc.SetUpDocument();
        doc.m_Settings.m_nMovieWidth = 200;
        doc.m_Settings.m_nMovieHeight = 100;
        doc.m_Settings.m_nFlashVersion = 8;
        doc.m_strWorkFolder = folder.Path().string();
        app.m_strWorkingFolder = (folder / "work").string();
        std::filesystem::create_directories(app.m_strWorkingFolder);
    }

    // The clip "mc", above the shapes made before it.
    CShapeSprite* AddRedClip() {
        clip = AddClipTo(doc, *doc.GetMainMovie(), "mc");
        AddSquareTo(doc, *clip->GetMovie(), 0, 0, 0, 40, MakeRgb(255, 0, 0));
        return clip;
    }

    // The clip placed in key frame k of the main movie with its corner at (x, y) of the stage.
    CSpriteByFrame* PlaceRedClip(int k, int x, int y) {
        const PointI o = doc.GetStageOffset();
        return PlaceClip(doc, *doc.GetMainMovie(), k, clip, static_cast<float>(o.x + x), static_cast<float>(o.y + y));
    }

    platform::ScriptedHost host;
    platform::HostGuard guard{host};
    TempFolder folder;
    CFunDoc doc;
    app::CFunApp app;
    CShapeSprite* clip = nullptr;
};

}  // namespace glim::test
