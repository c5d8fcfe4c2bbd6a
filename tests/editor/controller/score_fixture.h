#pragma once
// A new document under an editor session with a Score/Timeline window on it, for the score's tests.

#include <memory>
#include <string>

#include "base/app/fun_app.h"
#include "document/doc_fixture.h"
#include "editor/context/editor_context.h"
#include "editor/score/score_window.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/movie/scene.h"
#include "support/editor_session.h"

namespace glim::test {

class ScoreDocTest : public DocTest {
protected:
    void SetUp() override {
        DocTest::SetUp();
        Reset();
    }
    void TearDown() override {
        window.reset();
        session.SetDocument(nullptr);
        DocTest::TearDown();
    }
    // A new document of one key frame.
    void Reset() {
        window.reset();
        session.SetDocument(nullptr);
        doc = NewDoc();
        session.SetDocument(doc.get());
        window = std::make_unique<editor::score::ScoreWindow>(controller);
    }
    // At least n key frames without in-between frames, all in the one scene.
    void Frames(int n) {
        while (doc->GetKeyFrameCount() < n) doc->AppendNewKeyFrame();
        for (int i = 0; i < n; ++i) doc->GetKeyFrame(i)->m_nTweens = 0;
        if (doc->GetSceneCount() > 0) doc->GetScene(0)->SetFrameCount(n);
    }

    // A measured sound of the current movie.
    CSwfSound* Sound(const std::string& name, float seconds) {
        auto s = std::make_unique<CSwfSound>(name);
        s->m_fDuration = seconds;
        CSwfSound* raw = s.get();
        doc->GetCurrentMovie()->AddSound(std::move(s));
        return raw;
    }

    std::unique_ptr<CFunDoc> doc;
    app::CFunApp app;
    EditorSession session{app};
    editor::EditorContext& controller = session.Context();
    std::unique_ptr<editor::score::ScoreWindow> window;
};

}  // namespace glim::test
