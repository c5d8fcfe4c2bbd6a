#pragma once
// What movies, key frames, scenes and shapes ask of the document that holds
// them: its settings, the kinds it can hold, the current movie and holder, the
// base counts of a read that adds to a movie, messages, undo limits and the
// main frame's state. The document implements this interface (through the
// file format's FunDocContext); every call has a default, so a plain
// MovieContext serves tools, and BasicMovieContext records what tests ask.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "geom/geom_types.h"
#include "model/registry/kind_registry.h"

namespace glim {

class CFunDoc;
class CFunMovie;
class CFunMovieHolder;
class SceneList;
class ShapeByFrame;

// Settings of the header and of the body's setting tags, with the values of a
// new document.
struct DocSettings {
    unsigned m_nMovieWidth = 550;
    unsigned m_nMovieHeight = 300;
    unsigned m_nFrameRate = 16;
    std::uint32_t m_clrBackground = 16777215;  // red in the low byte
    std::string m_strBackgroundImage;
    int m_nBackgroundImageX = 0;
    int m_nBackgroundImageY = 0;
    int m_nBackgroundJpegQuality = 85;
    int m_nJpegQuality = 85;
    int m_nSoundBits = 4;
    unsigned m_nDefaultTweens = 6;
    std::string m_strRippleMode;
    bool m_bLoop = true;
    bool m_bTransparent = false;
    bool m_bJpegForAlphaImages = true;
    int m_nSkinJpegQuality = 95;
    std::string m_strFlashVars;
    std::string m_strMetaTitle;
    std::string m_strMetaDescription;
    std::string m_strSwfSubfolder;
    bool m_bLoadFirst = true;
    bool m_bFlash6Components = false;
    bool m_bFlash8Components = false;
    bool m_bExportTransitionsGif = false;
    bool m_bCompress = true;
    int m_nFlashVersion = -2;
    int m_bVarIsObjectName = 0;

    bool operator==(const DocSettings&) const = default;
};

// Sizes of the eight counted lists of the current movie when a read that adds
// to it began; an object index i read from the text names entry base + i.
struct BaseCounts {
    int m_nBaseShapeParents = 0;
    int m_nBaseBonesParents = 0;
    int m_nBaseFonts = 0;
    int m_nBaseGlyphHolders = 0;
    int m_nBaseCharGlyphParents = 0;
    int m_nBaseSymbolGlyphParents = 0;
    int m_nBaseSounds = 0;
    int m_nBaseBitmaps = 0;

    bool operator==(const BaseCounts&) const = default;
};

// Which frames a frame-range command acts on.
enum SelectionScope : int {
    kScopeThisFrame = 0,
    kScopeAllFrames = 1,
    kScopeToFirstFrame = 2,
    kScopeToLastFrame = 3,
};

class MovieContext {
public:
    MovieContext() = default;
    MovieContext(const MovieContext&) = delete;
    MovieContext& operator=(const MovieContext&) = delete;
    virtual ~MovieContext();

    DocSettings m_Settings;
    BaseCounts m_Base;

    // What the document can hold: shape kinds, effect families, record tags.
    KindRegistry& Kinds() { return m_Kinds; }
    const KindRegistry& Kinds() const { return m_Kinds; }

    CFunMovie* GetCurrentMovie() const { return m_pCurrentMovie; }
    CFunMovieHolder* PeekCurrentMovieHolder() const { return m_pCurrentHolder; }
    // Makes the pair current; callers pass the holder's own movie (or the
    // document's main movie with no holder).
    void SetCurrentMovie(CFunMovieHolder* holder, CFunMovie* movie) {
        m_pCurrentHolder = holder;
        m_pCurrentMovie = movie;
    }

    // Message box of the document (default: the host's message box).
    virtual void ShowMessage(const std::string& text);
    // One line to "bugreport.txt" (default: the application's bug report).
    virtual void TraceToBugReport(const std::string& text);

    // A stored name made a full host path below the document folder (names
    // holding ":" and absolute paths stay as they are).
    virtual std::string MakeFullPath(const std::string& name) const { return name; }

    // The document object itself, for shape operations that take it; null when
    // the context is not a document.
    virtual CFunDoc* GetDocument() { return nullptr; }

    // Settings of the document.
    virtual int GetDefaultTweenCount() const { return static_cast<int>(m_Settings.m_nDefaultTweens); }
    // The stage's top-left corner in the workspace, in pixels, for the movie's width and height:
    // what the SWF export subtracts from the main movie's coordinates.
    PointI GetStageOffset() const;
    virtual int GetLocalUndoLimit() const { return 3; }
    virtual int GetGlobalUndoLimit() const { return 2; }
    // The application's tween unit for new key frames ("nTweenUnit").
    virtual int GetTweenUnitSetting() const { return 0; }

    // A fresh value from the document's object counter; each call a new one.
    virtual int NextObjectId() { return ++m_nLastObjectId; }

    // Adds a command name to the bug-report history of user actions (default: none kept).
    virtual void RecordUserAction(const std::string& action) { (void)action; }
    virtual void SetModifiedFlag(bool modified) { (void)modified; }
    // Empties the document's colour-sample lists (the main movie's clean-up).
    virtual void DeleteColorSamples() {}

    // The document's scenes; null when the document keeps none.
    virtual SceneList* GetScenes() { return nullptr; }

    // Main-frame state the movie reads (default: the first frame, this frame only).
    virtual int GetCurrentFrameIndex() const { return 0; }
    virtual int GetSelectionScope() const { return kScopeThisFrame; }
    // Called after a global undo removed key frames: the main frame resets its
    // navigation range, goes to a valid frame and rebuilds its panes.
    virtual void OnKeyFramesTidied(CFunMovie& movie) { (void)movie; }
    // A group's member gave its place to another state (`old` is not deleted yet): the main
    // frame updates the window that shows the states.
    virtual void OnMemberReplaced(const ShapeByFrame& old) { (void)old; }

    // The notice that a motion path places a shape is shown once per
    // document (a new document clears it).
    bool m_bMotionPathNoticeShown = false;

private:
    KindRegistry m_Kinds;
    CFunMovie* m_pCurrentMovie = nullptr;
    CFunMovieHolder* m_pCurrentHolder = nullptr;
    int m_nLastObjectId = 0;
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
