#pragma once
// The base of every mouse tool. One tool object exists per tool command, made with the frame
// controller when the controller is made and found by its command id; the view hands it the
// mouse and the keys while its command is the current tool and no tracker is active. A tool keeps
// almost no state of its own: the gesture lives in the controller (MainWindowController::Gesture), where
// the trackers and the commands see it too.

#include "editor/context/editor_context.h"
#include "editor/state/gesture_state.h"
#include "editor/state/view_sink.h"
#include "editor/tools/move_gesture.h"
#include "geom/color.h"
#include "geom/point.h"
#include "model/shape/shape_by_frame.h"

#include <memory>

namespace glim {
class CFunMovie;
class CKeyFrame;
class CShapeParent;
}  // namespace glim

namespace glim::app {
struct MainFrameSettings;
}  // namespace glim::app

namespace glim::editor {

// The key flags of the mouse handlers.
inline constexpr unsigned kMkLButton = 0x1;
inline constexpr unsigned kMkShift = 0x4;
inline constexpr unsigned kMkControl = 0x8;
// The keys the default key handler reads.
inline constexpr unsigned kVkEscape = 0x1B;
inline constexpr unsigned kVkLeft = 0x25;
inline constexpr unsigned kVkUp = 0x26;
inline constexpr unsigned kVkRight = 0x27;
inline constexpr unsigned kVkDown = 0x28;

// Takes a new shape's parent out of the movie again when no key frame shows it (a cancelled or
// failed placement leaves nothing behind).
void DiscardUnplacedShape(CFunMovie& movie, CShapeParent* parent);

// Places a complete new shape state into the key frames the user chooses (asking with the Add
// Clip Art dialog when the movie has several key frames): `frame` gets the state itself, the
// other destinations deselected clones, each after an "Add to Movie" undo state. False, with
// nothing placed and the state dropped, when the user cancels.
bool PlaceNewShapeInChosenFrames(EditorContext& owner, CKeyFrame& frame, std::unique_ptr<ShapeByFrame> state);

// Snaps one coordinate to a grid of `step` pixels laid from `origin`; half-way rounds away from
// the origin.
int SnapCoordinate(int value, int origin, int step);

// The drawing values new shapes take are the program's default fill and border: the drawing
// state starts from them when the settings are read and gives them back before they are written.
void TakeDrawingDefaults(DrawingState& drawing, const app::MainFrameSettings& settings);
void GiveDrawingDefaults(const DrawingState& drawing, app::MainFrameSettings& settings);

class CMouseTool : public ViewInputTarget {
public:
    CMouseTool(int commandId, EditorContext& owner) : m_nCommandId(commandId), m_Owner(owner) {}
    ~CMouseTool() override = default;
    CMouseTool(const CMouseTool&) = delete;
    CMouseTool& operator=(const CMouseTool&) = delete;

    int CommandId() const { return m_nCommandId; }
    EditorContext& Owner() const { return m_Owner; }

    // The arrow-key nudge of the selection (one view pixel a press; a run of presses is one
    // "Move" gesture).
    void OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    // Marks the double click; the button-up that ends it is swallowed.
    void OnDoubleClick(unsigned flags, int x, int y) override;
    // Clears the double-click mark (tools that override it test DoubleClickSwallowed first).
    void OnButtonUp(unsigned flags, int x, int y) override;
    // The button-down worker of the point-by-point and freehand tools.
    virtual void BeginShapeAt(unsigned /*flags*/, bool /*closed*/, bool /*filled*/, PointI /*p*/) {}

    // Snaps a view point to the grid while snapping is on.
    void SnapToGrid(PointI& p) const;
    // PlaceNewShapeInChosenFrames with the tool's owner.
    bool PlaceNewShape(CKeyFrame& frame, std::unique_ptr<ShapeByFrame> state) {
        return PlaceNewShapeInChosenFrames(m_Owner, frame, std::move(state));
    }

protected:
    // One arrow key of a nudge run: the selection (shapes, points or joints) moves one view pixel
    // further from where the run began. False for any other key or with nothing to move.
    bool NudgeWithArrow(unsigned key, MoveTarget target);
    // Answers whether the button-up ends a double click, clearing the mark.
    bool DoubleClickSwallowed() {
        const bool was = m_bDoubleClick;
        m_bDoubleClick = false;
        return was;
    }
    // A view point in the current movie's units, and back.
    PointF ToModel(PointI p) const;
    PointI ToView(PointF p) const;

    bool m_bDoubleClick = false;
    int m_nCommandId;
    int m_nHitVertex = -1;
    ColorRef m_crFill = 0xFFFFFF;
    ColorRef m_crLine = 0;
    ShapeByFrame* m_pHitShape = nullptr;

private:
    EditorContext& m_Owner;
};

}  // namespace glim::editor
