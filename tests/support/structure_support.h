/*
 * Stands in for the window behind the overview and answers its calls from plain fields. A test
 * fills the movie with frames or scenes, sets the flags and the rename answer, runs the code under
 * test, then reads the counters and lists. Requests are only recorded, except that going to a key
 * frame also moves the document's current frame. Records add up over the life of the object, so a
 * test with several steps has to clear them or compare differences.
 */
#pragma once
// A scripted main window for the structure panes' tests: a document of key frames, scenes and
// shapes, and a record of what the synchronisers and the overview asked of the window.

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/structure/movie_tree.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/movie_context.h"
#include "model/movie/scene.h"

namespace glim::test {

struct StructureTestShell : editor::structure::OverviewShell {
    StructureTestShell() {
        holder.m_bRoot = 1;
        movie = holder.GetMovie();
        movie->SetDocument(&doc);
        doc.SetCurrentMovie(&holder, movie);
    }
    // Runs before any member is destroyed, so the document and the holder still exist while the
    // movie's contents are deleted.
    ~StructureTestShell() override { movie->DeleteContents(); }

    MovieContext& Doc() override { return doc; }
    int CurrentFrameIndex() const override { return doc.m_nCurrentFrame; }
    bool IsMouseDragging() const override { return dragging; }
    // Later calls of CurrentFrameIndex answer the new index, as after a real move. The index is
    // not checked against the number of key frames.
    void GoToKeyFrame(int index, int, int, int, int, int, int) override {
        goTos.push_back(index);
        doc.m_nCurrentFrame = index;
    }
    void ShowCurrentScene() override { ++sceneShows; }
    CFunMovieHolder* MainHolder() const override { return const_cast<CFunMovieHolder*>(&holder); }
    std::string DocumentTitle() const override { return "doc.fun"; }
    void RebuildOverview() override { ++overviewRebuilds; }
    // Answers nullopt until a test sets renameTo; the title is recorded either way.
    std::optional<std::string> PromptRename(const std::string& title, const std::string&) override {
        renameTitles.push_back(title);
        return renameTo;
    }
    void EditSymbol(CFunMovieHolder* h, CKeyFrame*) override { edited = h; }
    void ReplaceNameEverywhere(const std::string& from, const std::string& to) override {
        replaced.emplace_back(from, to);
    }
    void PostCommand(int id) override { posted.push_back(id); }
    bool IsPlaying() const override { return playing; }
    bool IsBusy() const override { return busy; }
    bool IsSymbolState() const override { return symbolState; }

    // Appends `n` empty key frames; with scenes, the counts of the scenes in order.
    void AddFrames(int n) {
        for (int i = 0; i < n; ++i) movie->AppendNewKeyFrame();
    }
    // {2, 3} gives "Scene 1" with 2 frames and "Scene 2" with 3, and appends 5 key frames.
    // Numbering restarts at 1 on each call.
    void AddScenes(std::initializer_list<int> counts) {
        SceneList& scenes = doc.UseScenes();
        int k = 0;
        for (int c : counts) {
            auto scene = std::make_unique<CScene>("Scene " + std::to_string(++k));
            scene->SetFrameCount(c);
            scenes.AddScene(std::move(scene));
            AddFrames(c);
        }
    }

    BasicMovieContext doc;
    CFunMovieHolder holder{MakeMovie()};
    // Borrowed from holder; set in the constructor.
    CFunMovie* movie = nullptr;
    bool dragging = false;
    bool playing = false, busy = false, symbolState = false;
    int sceneShows = 0;
    int overviewRebuilds = 0;
    std::vector<int> goTos;
    std::vector<int> posted;
    std::optional<std::string> renameTo;
    std::vector<std::string> renameTitles;
    std::vector<std::pair<std::string, std::string>> replaced;  // from, to
    CFunMovieHolder* edited = nullptr;
};

}  // namespace glim::test
