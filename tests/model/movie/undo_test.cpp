// Modification states of key frames and the movie's undo and redo.

#include <gtest/gtest.h>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/scene.h"
#include "movie_test_support.h"

namespace glim::test {
namespace {

// Pushes a local state that moves the key frame's first shape to x.
void LocalEdit(MovieFixture& f, int k, float x) {
    CKeyFrame* kf = f.Frame(k);
    kf->PushState(0, "Move", 0, f.doc);
    if (ShapeByFrame* s = kf->GetShapeCount() > 0 ? kf->GetShape(0) : nullptr) s->SetPosition({x, s->Position().y});
}

// Pushes one global state with a fresh value on every key frame.
int GlobalEdit(MovieFixture& f, const std::string& name) {
    const int value = f.doc.NextObjectId();
    for (auto& kf : f.movie.m_KeyFrames) kf->PushState(1, name, value, f.doc);
    return value;
}

float X(MovieFixture& f, int k) { return f.Frame(k)->GetShape(0)->Position().x; }

TEST(ModificationStates, LocalScriptOfPushUndoRedo) {
    MovieFixture f(1);
    f.Place(0, f.AddParent("p", 0), 0.0f);
    CKeyFrame* kf = f.Frame(0);
    EXPECT_EQ(kf->GetStateCount(), 1);
    EXPECT_EQ(kf->CanUndo(), 0);
    EXPECT_EQ(kf->CanRedo(), 0);

    LocalEdit(f, 0, 1.0f);
    LocalEdit(f, 0, 2.0f);
    LocalEdit(f, 0, 3.0f);
    EXPECT_EQ(kf->Undo(1, f.doc), 1);
    EXPECT_EQ(kf->Undo(1, f.doc), 1);
    EXPECT_EQ(kf->Redo(1, f.doc), 1);
    EXPECT_FLOAT_EQ(X(f, 0), 2.0f);
    EXPECT_EQ(kf->GetStateGap(), 1);
    EXPECT_EQ(kf->GetCurrentState()->m_strAction, "Move");

    // A push after an undo ends the redo branch.
    EXPECT_EQ(kf->Undo(1, f.doc), 1);
    LocalEdit(f, 0, 7.0f);
    EXPECT_EQ(kf->CanRedo(), 0);
    EXPECT_FLOAT_EQ(X(f, 0), 7.0f);
    EXPECT_TRUE(f.doc.m_Messages.empty());
    EXPECT_EQ(f.doc.m_UserActions.back(), "Move");
}

TEST(ModificationStates, StepsNeverLeaveTheHistory) {
    MovieFixture f(1);
    f.Place(0, f.AddParent("p", 0), 0.0f);
    CKeyFrame* kf = f.Frame(0);
    LocalEdit(f, 0, 1.0f);
    LocalEdit(f, 0, 2.0f);

    struct Step {
        bool undo;
        int n;
        int result;
        int index;
    } steps[] = {
        {true, 10, 1, 0},   // far past the first state: stops at it
        {true, 1, 0, 0},    // nothing left: refused with a message
        {false, 50, 1, 2},  // far past the newest: stops at it
        {false, 1, 0, 2},
    };
    for (const Step& s : steps) {
        const int r = s.undo ? kf->Undo(s.n, f.doc) : kf->Redo(s.n, f.doc);
        EXPECT_EQ(r, s.result);
        EXPECT_EQ(kf->GetCurrentStateIndex(), s.index);
    }
    ASSERT_EQ(f.doc.m_Messages.size(), 2u);
    EXPECT_EQ(f.doc.m_Messages[0], "Undo button should not have been enabled");
    EXPECT_EQ(f.doc.m_Messages[1], "Redo button should not have been enabled");
    EXPECT_EQ(kf->GetStateAfterCurrent(5), nullptr);
    EXPECT_EQ(kf->GetStateAfterIndex(40), nullptr);
}

TEST(ModificationStates, TrimmingKeepsTheLimitsBeforeTheCurrentState) {
    MovieFixture f(2);
    CKeyFrame* kf = f.Frame(0);
    for (int i = 0; i < 4; ++i) kf->PushState(0, "Edit", 0, f.doc);
    // Local limit 3: the fourth push dropped the initial state.
    EXPECT_EQ(kf->GetStateCount(), 4);
    EXPECT_EQ(kf->GetCurrentStateIndex(), 3);
    EXPECT_NE(kf->GetState(0)->m_strAction, "Initial empty mod");

    // Global limit 2: the fourth global action (three global states before
    // the current one) trims every key frame.
    for (int i = 0; i < 4; ++i) GlobalEdit(f, "All");
    EXPECT_EQ(f.Frame(1)->GetCurrentStateIndex(), 2);
    EXPECT_EQ(f.Frame(1)->GetStateCount(), 3);

    // A local push after global ones turns every state of the movie local.
    f.Frame(1)->PushState(0, "Edit", 0, f.doc);
    for (auto& frame : f.movie.m_KeyFrames) {
        for (int i = 0; i < frame->GetStateCount(); ++i) EXPECT_EQ(frame->GetState(i)->m_nKind, 0);
    }

    // A negative limit from a bad setting keeps the current state.
    f.doc.m_nLocalUndos = -5;
    kf->PushState(0, "Edit", 0, f.doc);
    EXPECT_EQ(kf->GetStateCount(), 1);
    EXPECT_EQ(kf->GetCurrentStateIndex(), 0);
    kf->PushState(0, "Edit", 0, f.doc);

    kf->DiscardOtherStates();
    EXPECT_EQ(kf->GetStateCount(), 1);
    EXPECT_EQ(kf->CanUndo(), 0);
    EXPECT_EQ(kf->CanRedo(), 0);
}

TEST(MovieUndo, LocalUndoStepsOnlyTheGivenFrame) {
    MovieFixture f(2);
    f.Place(0, f.AddParent("a", 0), 0.0f);
    f.Place(1, f.AddParent("b", 1), 0.0f);
    LocalEdit(f, 0, 1.0f);
    LocalEdit(f, 1, 1.0f);
    f.movie.Undo(0);
    EXPECT_FLOAT_EQ(X(f, 0), 0.0f);
    EXPECT_FLOAT_EQ(X(f, 1), 1.0f);
    f.movie.Redo(0);
    EXPECT_FLOAT_EQ(X(f, 0), 1.0f);
    EXPECT_EQ(f.doc.m_UserActions.back(), "Redo");
}

TEST(MovieUndo, GlobalRedoRestoresTheStateOfTheRedoneAction) {
    MovieFixture f(2);
    f.Place(0, f.AddParent("a", 0), 0.0f);
    f.Place(1, f.AddParent("b", 1), 0.0f);
    // A local edit, then a global one on top of it.
    LocalEdit(f, 0, 1.0f);
    GlobalEdit(f, "Shift");
    for (int k : {0, 1}) {
        ShapeByFrame* s = f.Frame(k)->GetShape(0);
        s->SetPosition({10.0f, s->Position().y});
    }

    f.movie.Undo(0);
    EXPECT_FLOAT_EQ(X(f, 0), 1.0f);
    EXPECT_FLOAT_EQ(X(f, 1), 0.0f);
    EXPECT_EQ(f.movie.CanRedoFrame(0), 1);

    // Redo brings back the global state on every frame, not the state after
    // some older state that happens to share the current value.
    f.movie.Redo(0);
    EXPECT_FLOAT_EQ(X(f, 0), 10.0f);
    EXPECT_FLOAT_EQ(X(f, 1), 10.0f);
    EXPECT_EQ(f.movie.CanRedoFrame(0), 0);
    EXPECT_EQ(f.movie.CanRedoFrame(7), 0);
    EXPECT_EQ(f.movie.CanUndoFrame(-1), 0);
}

TEST(MovieUndo, HistoryUndoOnFramesWithShorterHistories) {
    MovieFixture f(2);
    f.Place(0, f.AddParent("a", 0), 0.0f);
    f.Place(1, f.AddParent("b", 1), 0.0f);
    LocalEdit(f, 0, 1.0f);
    GlobalEdit(f, "Shift");
    // Frame 0 has three states, frame 1 two; row 1 (two steps back) is global.
    const std::vector<HistoryRow> rows{{f.Frame(0)->GetCurrentState(), 0}, {f.Frame(0)->GetState(1), 0}};
    f.Frame(0)->GetState(1)->m_nKind = 1;
    f.movie.UndoFromHistory(rows, 1);
    EXPECT_EQ(f.Frame(0)->GetCurrentStateIndex(), 0);
    EXPECT_EQ(f.Frame(1)->GetCurrentStateIndex(), 0);
    EXPECT_TRUE(f.doc.m_Messages.empty());

    // Row 0 global: every frame steps back once, no extra local step.
    f.movie.RedoFromHistory({{f.Frame(0)->GetState(1), 0}}, 0);
    EXPECT_EQ(f.Frame(0)->GetCurrentStateIndex(), 1);
    EXPECT_EQ(f.Frame(1)->GetCurrentStateIndex(), 1);
}

// A global action that appended key frames, as inserting another movie does.
int AppendFramesGlobally(MovieFixture& f, int count) {
    const int value = f.doc.NextObjectId();
    for (auto& kf : f.movie.m_KeyFrames) kf->PushState(1, "Inserted Movie", value, f.doc);
    for (int i = 0; i < count; ++i) {
        CKeyFrame* kf = f.movie.AppendNewKeyFrame();
        kf->PushState(1, "Inserted Movie", value, f.doc);
        auto s = MakeShape(f.AddParent("new" + std::to_string(i), 10 + i));
        kf->AddShapeNoUndo(s);
    }
    return value;
}

TEST(MovieUndo, GlobalUndoRemovesOnlyTheFramesTheActionAppended) {
    MovieFixture f(3);
    f.Place(0, f.AddParent("a", 0), 0.0f);
    // Old frames 1 and 2 are empty of shapes; frame 1 holds a label, frame 2 an action.
    f.Frame(1)->SetText("Intro");
    f.Frame(2)->AddAction(std::make_unique<TestAction>());
    AppendFramesGlobally(f, 3);
    ASSERT_EQ(f.movie.GetKeyFrameCount(), 6);

    f.movie.Undo(5);
    ASSERT_EQ(f.movie.GetKeyFrameCount(), 3);
    EXPECT_EQ(f.Frame(1)->m_strName, "Intro");
    EXPECT_EQ(f.Frame(2)->GetActionCount(), 1);
    for (auto& kf : f.movie.m_KeyFrames) EXPECT_EQ(kf->GetStateCount(), 1);
    EXPECT_EQ(f.doc.m_nTidyCalls, 1);
}

TEST(MovieUndo, FramesMarkedByTheirActionAreTheOnlyOnesRemoved) {
    MovieFixture f(2);
    f.Place(0, f.AddParent("a", 0), 0.0f);
    const int value = AppendFramesGlobally(f, 2);
    // The appending operation marked what it appended; an old, entirely empty
    // frame that took part stays because it is not marked.
    f.Frame(2)->m_nAppendedByValue = value;
    f.Frame(3)->m_nAppendedByValue = value;
    f.movie.Undo(3);
    EXPECT_EQ(f.movie.GetKeyFrameCount(), 2);
    EXPECT_EQ(f.Frame(1)->GetShapeCount(), 0);
}

TEST(MovieUndo, GlobalUndoThatEmptiesEveryFrameLeavesOneNewFrame) {
    MovieFixture f(0);
    f.movie.AppendNewKeyFrame();
    f.movie.RemoveKeyFrame(f.Frame(0)).reset();
    AppendFramesGlobally(f, 2);
    f.movie.Undo(0);
    EXPECT_EQ(f.movie.GetKeyFrameCount(), 1);
    EXPECT_EQ(f.Frame(0)->GetShapeCount(), 0);
}

TEST(MovieUndo, GlobalUndoShortensScenesButNeverBelowOneFrame) {
    MovieFixture f(3);
    f.Place(0, f.AddParent("a", 0), 0.0f);
    auto sound = std::make_unique<CSwfSound>("beat.wav");
    f.Frame(2)->AddSound(sound.get());
    f.movie.AddSound(std::move(sound));
    SceneList& scenes = f.doc.UseScenes();
    scenes.AddScene(std::make_unique<CScene>("one"));
    scenes.AddScene(std::make_unique<CScene>("two"));
    scenes.GetScene(0)->SetFrameCount(1);
    scenes.GetScene(1)->SetFrameCount(2);
    // The action appended two frames to scene one and one to scene two.
    const int value = f.doc.NextObjectId();
    for (auto& kf : f.movie.m_KeyFrames) kf->PushState(1, "Inserted Movie", value, f.doc);
    for (int at : {1, 2, 5}) {
        auto kf = std::make_unique<CKeyFrame>();
        kf->CreateInitialState();
        kf->PushState(1, "Inserted Movie", value, f.doc);
        auto s = MakeShape(f.AddParent("n" + std::to_string(at), 20 + at));
        kf->AddShapeNoUndo(s);
        f.movie.InsertKeyFrame(std::move(kf), at);
    }
    scenes.GetScene(0)->SetFrameCount(3);
    scenes.GetScene(1)->SetFrameCount(3);

    f.movie.Undo(5);
    EXPECT_EQ(scenes.GetScene(0)->GetFrameCount(), 1);
    // Scene two keeps its old frames (the last one starts a sound) and loses
    // the appended one.
    EXPECT_EQ(scenes.GetScene(1)->GetFrameCount(), 2);
    EXPECT_EQ(f.movie.GetKeyFrameCount(), 3);
}

}  // namespace
}  // namespace glim::test
