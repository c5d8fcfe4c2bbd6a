#pragma once
// What the document asks of the main window while it runs its commands. The
// Qt main window implements it and hands it to the document; without one the
// document behaves as if a main window were idle (never busy, frame 0), which
// is what tests and command-line tools need.

#include <string>

#include "geom/color.h"
#include "geom/point.h"

namespace glim {

class CFunDoc;
class CFunMovie;
class ShapeByFrame;
class RasterCanvas;

class DocumentFrame {
public:
    virtual ~DocumentFrame() = default;

    // The main window is in the middle of something that a document command
    // must not interrupt (a drag, an edit that cannot be ended).
    virtual bool IsBusy() const { return false; }
    // The internal player is playing the movie.
    virtual bool IsPlaying() const { return false; }
    // Ends any edit in progress before a command changes the document.
    virtual void EndEditsDiscardingFrameUndo(bool /*endTracker*/, bool /*endPointMode*/) {}
    virtual void BeginWaitCursor() {}
    virtual void EndWaitCursor() {}

    // The main window's current key-frame index and frame-range scope.
    virtual int GetCurrentFrameIndex() const { return 0; }
    virtual int GetSelectionScope() const { return 0; }
    // The view's zoom factor (1.0: unscaled).
    virtual float GetZoom() const { return 1.0f; }
    // The view's stage origin less the top-left corner of its stage rectangle (view pixels), and
    // the zoom: what moves a nested movie's shapes into stage coordinates.
    struct StageOriginView {
        PointI offset;
        float zoom = 1.0f;
    };
    virtual StageOriginView GetStageOriginView() const { return {}; }

    // The document has been filled anew (new or open): the window resets its
    // edit state, its navigation range (1..frameCount) and goes to frame 0.
    virtual void OnDocumentLoaded(CFunDoc& /*doc*/, int /*frameCount*/) {}
    // File/New has kept the user's copy for the new movie: the window's selection scopes go back
    // to this frame, and a paste of the copy asks nothing about complete copies.
    virtual void OnClipboardCarriedOver() {}
    // File/New hides the window's panes while the movie is replaced and reopens them after.
    virtual void HidePaneWindows() {}
    virtual void ReopenPaneWindows() {}
    // A global undo removed key frames.
    virtual void OnKeyFramesTidied(CFunMovie& /*movie*/) {}
    // A group's member gave its place to another state.
    virtual void OnMemberReplaced(const ShapeByFrame& /*old*/) {}
    // Paints the workspace and the stage (in the document's background colour, with its
    // background image) into the view's canvas; in a button's states and in a nested movie the
    // whole canvas is stage.
    virtual void PaintStageBackground(CFunDoc& /*doc*/, RasterCanvas& /*canvas*/, ColorRef /*stageColour*/,
                                      ColorRef /*canvasColour*/) {}
    // Shows a test page the document wrote (a sound played for the user) at the movie's size, as
    // the Play menu shows its pages.
    virtual void ShowTestPage(CFunDoc& /*doc*/, const std::string& /*page*/, int /*width*/, int /*height*/) {}
};

// The wait cursor for the length of a scope.
class WaitCursorScope {
public:
    explicit WaitCursorScope(DocumentFrame& frame) : m_Frame(frame) { m_Frame.BeginWaitCursor(); }
    ~WaitCursorScope() { m_Frame.EndWaitCursor(); }
    WaitCursorScope(const WaitCursorScope&) = delete;
    WaitCursorScope& operator=(const WaitCursorScope&) = delete;

private:
    DocumentFrame& m_Frame;
};

}  // namespace glim
