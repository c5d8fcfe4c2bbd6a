#pragma once
// Drawing the states of a key frame into the canvas: each state through the
// drawing its kind registers, masks drawn before the shapes they mask, dimmed
// shapes, the point marks, and the order in which a key frame draws its own
// shapes and the ghosts of its neighbours.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "geom/affine.h"
#include "geom/geom_types.h"
#include "model/shape/unset.h"
#include "render/canvas/raster_canvas.h"
#include "render/frame/draw_extent.h"
#include "render/raster/span_filler.h"

namespace glim {
class ShapeByFrame;
class CShapeParent;
class CKeyFrame;
class CFunMovie;
class KindRegistry;
namespace app {
class ByteGrid;
}
}  // namespace glim

namespace glim::draw {

// Truncation of a drawing coordinate: NaN gives 0, and values are kept within
// ±1e9 so that they fit an int.
inline int Trunc(double v) {
    if (!(v == v)) return 0;
    return static_cast<int>(std::clamp(v, -1.0e9, 1.0e9));
}

// What the drawing of one state takes.
// The name label of a symbol shown as a box: the name above the box when the box is narrower than
// the text, else centred inside its top.
class NameLabelPainter {
public:
    virtual ~NameLabelPainter() = default;
    virtual void DrawNameLabel(RasterCanvas& canvas, const std::string& name, int left, int right, int top) = 0;
};

class FrameDrawer;

struct StateDrawArgs {
    RasterCanvas* canvas = nullptr;
    app::ByteGrid* grid = nullptr;  // the mask grid
    bool noMarks = false;
    bool maskPass = false;
    int edgeFlag = 1;  // anti-aliased (wide) outlines and fill edges
    bool outlineOnly = false;
    int tintGreen = 0;
    int tintBlue = 0;
    ColorRef highlight = 0;
    PointI origin;
    float zoom = 1.0f;
    DrawExtent* extent = nullptr;
    int dimming = 0;  // 0..255 extra transparency
    int fillTransOverride = kUnsetInt;
    int borderTransOverride = kUnsetInt;
    // The caller's matrix (its linear part) the zoomed outline is mapped through.
    AffineF matrix;
    // Added to every vertex before scaling.
    PointF centreShift;
    // Moves the state's translation into the centre shift.
    bool translationIntoCentre = false;
    // The document's kinds, for states that draw other states (set by DrawState).
    const KindRegistry* kinds = nullptr;
    // The effect values of the state being drawn, in the order zoom, x factor, y factor,
    // skew 0, skew 1; kUnsetFloat where not given (a group then works the value out from
    // its parent's effects and turns its members about its centre).
    float effects[5] = {kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat};
    // The window's bones flags: bones drawn as plain outlines, and the bones editing mode.
    bool bonesAsOutlines = false;
    bool bonesEditing = false;
    // Draws the name labels of the symbols shown as a box (null: no labels).
    NameLabelPainter* nameLabels = nullptr;
    // The frame's drawer, set while it draws a state: a state that draws others (a group's
    // members) draws each through it, so that each is clipped by its own mask.
    FrameDrawer* frame = nullptr;
};

// A state's drawing arguments in the view's terms: a fractional origin and a
// transparency. Floats equal to kUnsetFloat and ints equal to kUnsetInt are
// worked out by the state itself.
struct ShapeDrawArgs {
    RasterCanvas* canvas = nullptr;
    app::ByteGrid* grid = nullptr;
    bool antiAlias = true;
    bool wireFrame = false;
    int markBefore = 0;
    int markAfter = 0;
    ColorRef bonesColor = 0;
    PointF origin;
    float zoom = 1.0f;
    DrawExtent* extent = nullptr;
    int transparency = 0;  // 0 opaque .. 255 invisible
    float f[5] = {kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat};
    int n[6] = {kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt};
};

// The view's drawing arguments as the drawing of a state takes them (the mask
// grid given, or else theirs).
StateDrawArgs FromShapeDrawArgs(const ShapeDrawArgs& args, app::ByteGrid* grid = nullptr);

// Draws a state by the drawing its kind registers; a kind that registers none
// (or a registry that does not hold the kind) draws nothing.
void DrawState(const KindRegistry& kinds, ShapeByFrame& state, const StateDrawArgs& args);

struct Quality {
    int factor = 1;  // sub-pixels per pixel
    int shift = 0;
    int depth = 4;  // curve flattening depth
};

// The supersampling and flattening chosen for one drawing.
Quality ChooseQuality(bool plainRectangle, bool glyphQuality, bool outlineOnly, int borderWidth, float zoom);
// t mixed with the dimming: t + (255 - t) * dimming / 256, kept in 0..255.
int Dim(int t, int dimming);
// Border width at a zoom: truncate(thickness * zoom) above zoom 1, else the thickness.
int BorderWidthAtZoom(int thickness, float zoom);
// Handle size times truncate(zoom * 0.33) above zoom 3.
int GetScaledHandleSize(int handleSize, float zoom);

// The rectangle grown by margin on every side, in dashed one-pixel lines.
void DrawDashedRect(RasterCanvas& canvas, const RectI& rect, int margin, ColorRef colour);

// What the drawing of a state's point marks takes.
struct MarkArgs {
    RasterCanvas* canvas = nullptr;
    bool noDraw = false;
    bool showAll = false;
    ColorRef pointColour = 0;
    ColorRef dotColour = 0;
    PointI origin;
    float zoom = 1.0f;
    int handleSize = 3;  // the main frame's handle size
    // The window's bones flags, as the drawing of a state has them.
    bool bonesAsOutlines = false;
    bool bonesEditing = false;
    // The document's kinds, for states that draw other states' marks (set by DrawMarks).
    const KindRegistry* kinds = nullptr;
};
// Draws a state's point marks by the drawing its kind registers; a kind that
// registers none draws no marks.
void DrawMarks(const KindRegistry& kinds, const ShapeByFrame& state, const MarkArgs& args);
// The points of the bones of `owner`'s skeleton and their joint marks, drawn
// by the registry's bones support when the owner is selectable and has a
// skeleton (groups and n-sided states, after their own marks).
void DrawSkeletonMarks(const ShapeByFrame& owner, const MarkArgs& args);
// Paints a state's cells into the view's line-clearance grid by what its kind
// registers; a kind that registers nothing paints nothing.
void PaintToGrid(const KindRegistry& kinds, const ShapeByFrame& state, app::ByteGrid& grid, PointI origin);

// Widens the mask in `grid` by the one in `more`: each cell keeps the greater coverage, and the
// grid masks when either did.
void UniteMaskGrids(app::ByteGrid& grid, const app::ByteGrid& more);

// Draws the states of one frame: each mask that shows itself is drawn once,
// into the mask grid, before the first state it masks.
class FrameDrawer {
public:
    explicit FrameDrawer(const KindRegistry& kinds);
    ~FrameDrawer();
    FrameDrawer(const FrameDrawer&) = delete;
    FrameDrawer& operator=(const FrameDrawer&) = delete;
    // With the key frame the states belong to, a mask that is a member of a group fills the grid
    // together with the group's other masks that reach the state drawn (GroupedMasks); without
    // one, alone.
    void BeginFrame(const CKeyFrame* frame = nullptr) {
        m_GridMasks.clear();
        m_pFrame = frame;
    }
    // Any kind of state, through the drawing its kind registers.
    void DrawState(ShapeByFrame& state, const StateDrawArgs& args) { draw::DrawState(m_Kinds, state, args); }
    // The state's mask first (once per frame), then the state. A group's members come back here
    // one by one; their masks are drawn as the frame's own shapes are, not as the group's.
    void DrawWithMask(ShapeByFrame& state, const StateDrawArgs& args);
    // A state drawn by other means (a group member drawn by its tween): DrawWithMask passes it by.
    void DrawnElsewhere(const ShapeByFrame& state) { m_DrawnElsewhere.insert(&state); }
    // Fills the grid for a masked state with its mask as the picture shows it (a moving mask's
    // step) in place of its key-frame state; answers false when it cannot, and the key-frame state
    // is drawn.
    void SetMaskFill(std::function<bool(const ShapeByFrame& mask, const ShapeByFrame& masked)> fill) {
        m_MaskFill = std::move(fill);
    }

private:
    const KindRegistry& m_Kinds;
    const CKeyFrame* m_pFrame = nullptr;
    // The masks the grid holds, the masked state's own first.
    std::vector<ShapeByFrame*> m_GridMasks;
    std::unordered_set<const ShapeByFrame*> m_DrawnElsewhere;
    std::function<bool(const ShapeByFrame& mask, const ShapeByFrame& masked)> m_MaskFill;
    // The arguments of the frame's own state being drawn, for the masks of its members.
    const StateDrawArgs* m_pFrameArgs = nullptr;
    // Where each further mask of a group is drawn before it is added to the grid.
    std::unique_ptr<app::ByteGrid> m_pMoreMask;
};

// Onion skin: transparency of the j-th ghost (1 = nearest) when B frames are
// ghosted before and A after.
int GhostTransparency(int before, int after, int j);

// A black registration mark at o: arms from 6 to 2 pixels out, centre open.
void DrawRegistrationMark(RasterCanvas& canvas, PointI o);

// The key frame's own shapes (opaque), then the ghosts of the neighbouring
// key frames given (nearest first), then the marks of every shape.
struct KeyFrameDrawArgs {
    const KindRegistry* kinds = nullptr;  // the document's kinds; none: nothing is drawn, no marks
    RasterCanvas* canvas = nullptr;
    app::ByteGrid* grid = nullptr;
    PointI origin;
    float zoom = 1.0f;
    bool antiAlias = true;
    bool nestedMovie = false;  // draws the registration mark
    // Nearest first.
    std::vector<CKeyFrame*> ghostsBefore;
    std::vector<CKeyFrame*> ghostsAfter;
    // The larger of the numbers of frames asked for before and after, which the ghosts'
    // transparencies follow even where the movie has fewer (at least the longer list).
    int ghostSpan = 0;
    MarkArgs marks;
    bool drawMarks = true;
    NameLabelPainter* nameLabels = nullptr;
    // Widened by what the frame's own selected shapes draw (ghosts never touch it); the caller
    // clears it.
    DrawExtent* selection = nullptr;
};
void DrawKeyFrame(CKeyFrame& frame, const KeyFrameDrawArgs& args);

// Onion skin around key frame `current` of `movie`: the first `before` key frames walking back
// and the first `after` walking forward, nearest first, frame groups passed by; the ghosts found
// take the transparencies of the counts asked for.
void SetOnionGhosts(const CFunMovie& movie, int current, int before, int after, KeyFrameDrawArgs& args);

}  // namespace glim::draw
