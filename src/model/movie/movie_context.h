#pragma once
// The services that movies, key frames and scenes ask of the document that
// holds them, beyond what the file format already asks (FunDocContext: current
// movie and holder, base counts, messages, bug-report trace). The document
// implements this interface; BasicMovieContext is a plain implementation for
// tools and tests.

#include <memory>
#include <string>
#include <vector>

#include "formats/fun/fun_doc_context.h"
#include "geom/geom_types.h"

namespace glim {

class CFunDoc;
class CFunMovie;
class CFunMovieHolder;
class SceneList;

// Which frames a frame-range command acts on.
enum SelectionScope : int {
    kScopeThisFrame = 0,
    kScopeAllFrames = 1,
    kScopeToFirstFrame = 2,
    kScopeToLastFrame = 3,
};

class MovieContext : public FunDocContext {
public:
    virtual ~MovieContext() = default;

    // The document object itself, for shape operations that take it; null when
    // the context is not a document.
    virtual CFunDoc* GetDocument() { return nullptr; }

    // Settings of the document.
    virtual int GetDefaultTweenCount() const { return static_cast<int>(m_Settings.m_nDefaultTweens); }
    // The stage's top-left corner in the workspace, in pixels, for the movie's width and height:
    // what the SWF export subtracts from the main movie's coordinates.
    IPoint GetStageOffset() const;
    virtual int GetLocalUndoLimit() const = 0;
    virtual int GetGlobalUndoLimit() const = 0;
    // The application's tween unit for new key frames ("nTweenUnit").
    virtual int GetTweenUnitSetting() const = 0;

    // A fresh value from the document's object counter; each call a new one.
    virtual int NextObjectId() = 0;

    // Adds a command name to the bug-report history of user actions.
    virtual void RecordUserAction(const std::string& action) = 0;
    virtual void SetModifiedFlag(bool modified) = 0;
    // Empties the document's colour-sample lists (the main movie's clean-up).
    virtual void DeleteColorSamples() = 0;

    // The document's scenes; null when the document keeps none.
    virtual SceneList* GetScenes() = 0;

    // Main-frame state the movie reads.
    virtual int GetCurrentFrameIndex() const = 0;
    virtual int GetSelectionScope() const = 0;
    // Called after a global undo removed key frames: the main frame resets its
    // navigation range, goes to a valid frame and rebuilds its panes.
    virtual void OnKeyFramesTidied(CFunMovie& movie) = 0;

    // The notice that a motion path places a shape is shown once per
    // document (a new document clears it).
    bool m_bMotionPathNoticeShown = false;
};

// A self-contained context: plain fields, messages collected in a list.
class BasicMovieContext : public MovieContext {
public:
    BasicMovieContext();
    ~BasicMovieContext() override;

    int GetLocalUndoLimit() const override { return m_nLocalUndos; }
    int GetGlobalUndoLimit() const override { return m_nGlobalUndos; }
    int GetTweenUnitSetting() const override { return m_nTweenUnit; }
    int NextObjectId() override { return ++m_nObjectCounter; }
    void RecordUserAction(const std::string& action) override { m_UserActions.push_back(action); }
    void ShowMessage(const std::string& text) override { m_Messages.push_back(text); }
    void TraceToBugReport(const std::string& text) override { m_Traces.push_back(text); }
    void SetModifiedFlag(bool modified) override { m_bModified = modified; }
    void DeleteColorSamples() override { ++m_nColorSampleDeletes; }
    SceneList* GetScenes() override { return m_pScenes.get(); }
    int GetCurrentFrameIndex() const override { return m_nCurrentFrame; }
    int GetSelectionScope() const override { return m_nScope; }
    void OnKeyFramesTidied(CFunMovie& movie) override;

    // Gives the context a scene list (scene mode of the document).
    SceneList& UseScenes();

    int m_nLocalUndos = 3;
    int m_nGlobalUndos = 2;
    int m_nTweenUnit = 0;
    int m_nObjectCounter = 0;
    int m_nCurrentFrame = 0;
    int m_nScope = kScopeThisFrame;
    bool m_bModified = false;
    int m_nColorSampleDeletes = 0;
    int m_nTidyCalls = 0;
    std::unique_ptr<SceneList> m_pScenes;
    std::vector<std::string> m_UserActions;
    std::vector<std::string> m_Messages;
    std::vector<std::string> m_Traces;
};

}  // namespace glim
