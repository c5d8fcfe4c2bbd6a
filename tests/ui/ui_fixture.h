#pragma once
// What the UI tests share: the one QApplication of the test program, a settings store and a
// folder of the test's own, and a fixture document of coloured squares over three key frames.

#include "base/host/scripted_host.h"
#include "base/settings/profile.h"
#include "base/settings/registry.h"
#include "document/fun_doc.h"
#include "editor/dialogs/tip_of_the_day.h"
#include "geom/geom_types.h"
#include "kinds/nsided/nsided.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "ui/app/editor_shell.h"
#include "ui/app/qt_host.h"
#include "ui/mainframe/main_frame.h"
#include "ui/preview/web_browser.h"
#include "ui/view/fun_view.h"

#include <QApplication>
#include <QFontMetrics>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace glim::test {

inline QApplication& App() {
    static int argc = 1;
    static char name[] = "test_ui";
    static char* argv[] = {name, nullptr};
    // Never destroyed: Qt's own objects of the platform outlive the test run's static
    // destructors, and tearing the application down among them crashes at exit.
    static QApplication* app = (ui::PrepareWebEngine(), new QApplication(argc, argv));
    return *app;
}

// Works the next modal dialog of type D once it is open (it may open from a queued event), and
// counts it in `answered`.
template <class D>
void AnswerNextModal(const std::function<void(D&)>& answer, int& answered) {
    auto attempt = std::make_shared<std::function<void()>>();
    *attempt = [answer, attempt, &answered] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(5, *attempt);
            return;
        }
        // The stored attempt holds itself; this running copy does not need it any more, and
        // dropping it frees both once the copy is done.
        *attempt = nullptr;
        ++answered;
        answer(*dialog);
    };
    QTimer::singleShot(0, *attempt);
}

// For a font dialog over a made-up font list: no face stands in for another.
inline std::string NoStandIns(const std::string&) { return {}; }

// How wide a window manager draws a window's title: in a bold face a quarter larger than the
// program's text, beside about 100 pixels of icon and buttons. A window narrower than that shows
// its title cut.
inline int TitleShownWidth(const QString& title) {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.25);
    return QFontMetrics(font).horizontalAdvance(title) + 100;
}

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        dir = std::filesystem::temp_directory_path() /
              ("glim-ui-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        // An editor started by the test takes this folder, as the current one, for its working
        // folder, where its previews write their pages: as a user starts it from a folder of theirs.
        started = std::filesystem::current_path();
        std::filesystem::current_path(dir);
        // Tests start the editor again on the same settings: the tip at start-up would wait for a
        // click, so it is off unless a test turns it on.
        platform::AppProfile(app::kProfileKey, app::kAppTitle, Store())
            .WriteProfileInt(editor::kTipSection, editor::kTipStartUpKey, 1);
    }
    void TearDown() override {
        std::filesystem::current_path(started);
        std::filesystem::remove_all(dir);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    // The test's own settings store, given to the editor it starts.
    platform::RegistryStore Store() const { return platform::RegistryStore(dir / "registry.txt"); }

    std::filesystem::path dir;
    std::filesystem::path started;
};

// The editor started with a settings store and arguments, under a scripted host that answers its
// questions and runs its timers, its main window shown at a given size.
class EditorWindowTest : public ShellTest {
protected:
    void StartEditor(const platform::RegistryStore& store, const std::vector<std::string>& args, int width,
                     int height) {
        guard = std::make_unique<platform::HostGuard>(answers);
        shell = std::make_unique<ui::EditorShell>(host, store);
        ASSERT_TRUE(shell->Start(args));
        frame = shell->MainFrame();
        view = frame->GetView();
        frame->showNormal();
        frame->resize(width, height);
        QApplication::processEvents();
    }
    void TearDown() override {
        shell.reset();
        guard.reset();
        ShellTest::TearDown();
    }

    // The editor's controller, as the window's command groups, tools and panes see it.
    editor::EditorContext& Context() { return frame->Context(); }
    // A committed close ends on the window's close timer: runs it, then the close it queues.
    void EndCommittedClose() {
        answers.FireAllTimers();
        QApplication::processEvents();
    }

    ui::QtHost host;
    platform::ScriptedHost answers;
    std::unique_ptr<platform::HostGuard> guard;
    std::unique_ptr<ui::EditorShell> shell;
    ui::CMainFrame* frame = nullptr;
    CFunView* view = nullptr;
};

// The squares of the fixture document: one per key frame, each 60 pixels wide, moving right by
// 150 pixels a key frame and red, green, then blue (workspace pixels).
inline constexpr float kSquareX = 100.0f;
inline constexpr float kSquareY = 120.0f;
inline constexpr float kSquareSize = 60.0f;
inline constexpr float kSquareStep = 150.0f;
inline constexpr ColorRef kSquareColours[3] = {MakeRgb(220, 0, 0), MakeRgb(0, 200, 0), MakeRgb(0, 0, 230)};

// Fills a new document's movie with one square per key frame over `keyFrames` key frames, red,
// 60 pixels wide, moving right by 90 pixels a key frame; the first key frame's square selected.
inline void AddSelectedSquareFrames(CFunDoc& doc, int keyFrames) {
    auto parent = std::make_unique<NSidedShape>("Square", 1);
    NSidedShape* square = parent.get();
    doc.GetCurrentMovie()->AddShapeParent(std::move(parent));
    for (int k = 0; k < keyFrames; ++k) {
        if (k > 0) doc.AppendNewKeyFrame();
        auto state = std::make_unique<NSidedByFrame>(square, MakeRgb(220, 0, 0), 0, 0, 1);
        const float x = 100.0f + 90.0f * static_cast<float>(k);
        for (PointF p : {PointF{x, 100}, PointF{x + 60, 100}, PointF{x + 60, 160}, PointF{x, 160}})
            state->AddLineVertexAt(p.x, p.y, 0);
        if (k == 0) state->Select();
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        doc.GetKeyFrame(k)->AddShapeNoUndo(s, &doc);
    }
}

// Writes the fixture document to path; false when it could not be saved.
inline bool WriteSquaresDocument(const std::string& path) {
    CFunDoc doc;
    if (!doc.OnNewDocument()) return false;
    doc.SetUpDocument();
    auto parent = std::make_unique<NSidedShape>("Square", 1);
    NSidedShape* square = parent.get();
    doc.GetMainMovie()->AddShapeParent(std::move(parent));
    doc.GetKeyFrame(0)->m_nTweens = 2;
    doc.AppendNewKeyFrame()->m_nTweens = 2;
    doc.AppendNewKeyFrame()->m_nTweens = 0;
    for (int k = 0; k < 3; ++k) {
        auto state = std::make_unique<NSidedByFrame>(square, kSquareColours[k], 0, MakeRgb(0, 0, 0), 1);
        const float x = kSquareX + kSquareStep * static_cast<float>(k);
        state->AddLineVertexAt(x, kSquareY, 0);
        state->AddLineVertexAt(x + kSquareSize, kSquareY, 0);
        state->AddLineVertexAt(x + kSquareSize, kSquareY + kSquareSize, 0);
        state->AddLineVertexAt(x, kSquareY + kSquareSize, 0);
        std::unique_ptr<ShapeByFrame> s = std::move(state);
        if (doc.GetKeyFrame(k)->AddShapeNoUndo(s, &doc) != 1) return false;
    }
    return doc.OnSave(path);
}

}  // namespace glim::test
