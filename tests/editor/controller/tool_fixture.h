#pragma once
// A document of `frames` key frames, each holding the same selected squares, under a frame
// controller whose view is 800 by 600 pixels: the stage for the mouse tools, driven headless
// through the controller's view dispatch with the scripted host's timers and answers.

#include <memory>
#include <string>
#include <vector>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/controller/main_window_controller.h"
#include "editor/controller/selected_square.h"
#include "editor/tools/mouse_tool.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/frame_state.h"
#include "model/movie/scene.h"

namespace glim::test {

class ToolStageTest : public DocTest {
protected:
    // Key frames, and squares (x, y, side in model units) added to every key frame.
    struct SquareAt {
        float x, y, side;
    };
    void MakeStage(int frames, const std::vector<SquareAt>& squares) {
        doc = NewDoc();
        parents.clear();  // a stage made again holds only its own shapes
        for (int k = 1; k < frames; ++k) AddFrame(*doc, 0);
        if (SceneList* scenes = doc->GetScenes(); scenes && scenes->GetScene(0))
            scenes->GetScene(0)->SetFrameCount(frames);
        CFunMovie& movie = *doc->GetCurrentMovie();
        for (std::size_t i = 0; i < squares.size(); ++i) {
            auto p = std::make_unique<NSidedShape>("s" + std::to_string(i), 1);
            p->AssignNextLevel(movie);
            parents.push_back(p.get());
            movie.AddShapeParent(std::move(p));
        }
        for (int k = 0; k < frames; ++k)
            for (std::size_t i = 0; i < squares.size(); ++i)
                AddSelectedSquare(*doc, k, parents[i], squares[i].x, squares[i].y, squares[i].side);
        controller.SetDocument(doc.get());
        controller.Stage().SetViewSize(800, 600);
        controller.GoToKeyFrame(0);
        m_host.ClearRecords();
    }
    void TearDown() override {
        if (doc) controller.SetDocument(nullptr);
        DocTest::TearDown();
    }

    CKeyFrame& KeyFrame(int k) const { return *doc->GetKeyFrame(k); }
    ShapeByFrame* ShapeAt(int k, int i) const { return KeyFrame(k).GetShape(i); }
    RectI BoundsOf(int k, int i) const { return ShapeAt(k, i)->Bounds(); }
    int StateCount(int k) const { return KeyFrame(k).GetStateCount(); }
    std::string TopState(int k) const {
        const glim::FrameState* s = KeyFrame(k).GetState(StateCount(k) - 1);
        return s ? s->m_strAction : std::string();
    }
    void SelectOnly(int k, std::vector<int> which) {
        for (int i = 0; i < KeyFrame(k).GetShapeCount(); ++i) ShapeAt(k, i)->Deselect();
        for (int i : which) ShapeAt(k, i)->Select();
    }
    // A model point in view pixels.
    PointI View(float x, float y) const {
        const PointI o = controller.Stage().ViewOrigin();
        const float z = controller.Stage().Zoom();
        return PointI{o.x + static_cast<int>(x * z), o.y + static_cast<int>(y * z)};
    }
    // A press, moves and a release of the left button through the view dispatch; the drag
    // delay passes after the press when `waitDelay` (the host's timer fires).
    void Drag(PointI from, PointI to, unsigned flags = 0, bool waitDelay = true, int steps = 3) {
        controller.Input().ViewButtonDown(flags | editor::kMkLButton, from.x, from.y);
        if (waitDelay) m_host.FireAllTimers();
        for (int s = 1; s <= steps; ++s)
            controller.Input().ViewMouseMove(flags | editor::kMkLButton, from.x + (to.x - from.x) * s / steps,
                                             from.y + (to.y - from.y) * s / steps);
        controller.Input().ViewButtonUp(flags, to.x, to.y);
    }
    void Click(PointI at, unsigned flags = 0) {
        controller.Input().ViewButtonDown(flags | editor::kMkLButton, at.x, at.y);
        controller.Input().ViewButtonUp(flags, at.x, at.y);
    }

    std::unique_ptr<CFunDoc> doc;
    std::vector<NSidedShape*> parents;
    app::CFunApp app;
    editor::MainWindowController controller{app};
};

}  // namespace glim::test
