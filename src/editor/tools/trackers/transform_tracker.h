#pragma once
// The on-canvas transform trackers: the gadget of one Transforms command drawn
// around the selection of the current key frame, whose handles the user drags.
// Every mouse move re-applies the transform to the current key frame from the
// state saved at the first move (one undo state per drag); the button up
// carries the same transform into the other key frames of the frame scope.
// The view hands the tracker its mouse and keys before any mouse tool and lets
// it draw after the frame's shapes.

#include <string>

#include "editor/commands/transform_command.h"
#include "editor/context/editor_context.h"
#include "editor/state/selection_state.h"
#include "editor/state/stage_view.h"
#include "editor/tools/mouse_tool.h"
#include "editor/tools/tool_input.h"
#include "editor/tools/trackers/transform_commands.h"
#include "geom/geom_types.h"

namespace glim {
class RasterCanvas;
}

namespace glim::editor {

// Cursors the trackers show besides the size cursors: the system's and the program's own.
inline constexpr int kCursorSizeAll = 32646;
inline constexpr int kCursorDiagonal = 192;
inline constexpr int kCursorRotate = 210;

inline constexpr unsigned kTrackerLeftButton = 1;
inline constexpr unsigned kTrackerEscape = 27;

// The view origin the model's stage units are measured from (view pixels).
PointI TrackerStageOrigin(const EditorContext& owner);
// The window's frame scope as the frame-range commands take it (declining other frames puts
// the scope back to this frame).
FrameRangeState TrackerRangeState(EditorContext& owner);

// A rectangle contains its left and top edges, not its right and bottom ones.
inline bool HandleContains(const RectI& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}
// The square of a handle: its centre less `half` to its centre plus `half`.
inline RectI HandleSquare(int cx, int cy, int half = 4) { return RectI{cx - half, cy - half, cx + half, cy + half}; }

class TransformTracker : public ViewInputTarget {
public:
    TransformTracker(int commandId, EditorContext& owner);
    ~TransformTracker() override = default;
    TransformTracker(const TransformTracker&) = delete;
    TransformTracker& operator=(const TransformTracker&) = delete;

    int CommandId() const { return m_nCommandId; }

    // Escape ends the tracker and brings the default tool back.
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    // The button up that follows a double click is swallowed.
    void OnDoubleClick(unsigned flags, int x, int y) override;

    // Starts on a box in view pixels about a centre in stage units (the rotate trackers).
    virtual void StartAtCentre(const RectI& box, float x, float y);
    // Starts on the selection's box in view pixels.
    virtual void Start(const RectI& box);
    // Draws the outline and the handles; the handles' squares are the ones hit next.
    virtual void Draw(RasterCanvas& canvas);
    virtual void SetRelativeCentre(float x, float y);
    virtual void SetCentreX(float x) { m_fCentreX = x; }
    virtual void SetCentreY(float y) { m_fCentreY = y; }
    float GetCentreX() const { return m_fCentreX; }
    float GetCentreY() const { return m_fCentreY; }

    // The box (view pixels) as last started or refreshed.
    RectI Box() const { return RectI{m_nBoxLeft, m_nBoxTop, m_nBoxRight, m_nBoxBottom}; }
    // The cursor shown over the view (cursor resource id; 0 the arrow).
    int Cursor() const { return m_nCursor; }
    int CursorId() const override { return m_nCursor; }

protected:
    CFunMovie* Movie() const;
    CKeyFrame* KeyFrame() const;
    bool ShapesSelected() const { return m_Owner.Selection().m_bShapesSelected; }
    bool PointsSelected() const { return m_Owner.Selection().m_bPointsSelected; }
    bool MouseDown() const { return m_Owner.m_bMouseButtonDown; }
    bool Dragging(unsigned flags) const { return MouseDown() && (flags & kTrackerLeftButton) != 0; }
    float Zoom() const { return m_Owner.Stage().Zoom(); }
    // Where the drag began and where it was last: the window's, which the tools share.
    PointI& Anchor() { return m_Owner.Input().Gesture().origin; }
    PointI& LastPoint() { return m_Owner.Input().Gesture().last; }
    // The box in stage units.
    SelectionBox StageBox() const;
    // Sets the anchor and last points and the mouse-down flag.
    void BeginDrag(int x, int y);
    // Clears the mouse-down flag and puts the anchor and last points and the cursor back.
    void EndDrag(int x, int y);
    // A button up goes on: false for the one that ends a double click (swallowed) and while no
    // drag goes on.
    bool ReleaseStarts();
    // The frame's current cursor.
    int FrameCursor() const;
    // One step of the gesture on the current key frame, then the view is redrawn.
    void Step(TransformKind kind, const TransformParams& p, const SelectionBox& box);
    // The end of the gesture: the other key frames of the scope.
    void CarryToOtherFrames(TransformKind kind, const TransformParams& p);
    // The end of a gesture: the next drag starts a new undo state.
    void EndGesture() { m_Owner.m_bMoveStatePushed = false; }
    // A fresh selection box of the current key frame (the points' when `points`), each extent
    // held at one pixel at least.
    RectI FreshBox(bool points) const;
    void SetBox(const RectI& r);
    // The remembered centre of the tracker before a key frame was copied, taken once.
    void TakeRememberedCentre();
    void Redraw() { m_Owner.InvalidateView(); }
    TransformFrameView FrameView() const;

    int m_bSkipNextButtonUp = 0;
    int m_nCommandId = 0;
    int m_nBoxLeft = 0, m_nBoxRight = 0, m_nBoxTop = 0, m_nBoxBottom = 0;
    float m_fCentreX = 0.0f, m_fCentreY = 0.0f;
    float m_fRelCentreX = 0.0f, m_fRelCentreY = 0.0f;
    double m_dCos = 1.0, m_dSin = 0.0;
    EditorContext& m_Owner;
    int m_nCursor = 0;
};

}  // namespace glim::editor
