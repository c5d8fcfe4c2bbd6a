/*
 * Draws key frames by passing each shape state to the drawing function registered for its kind. A
 * key frame's arguments are copied for each shape and go through the frame drawer, which first
 * brings the shared mask grid up to date and then draws the state itself. Onion-skin ghosts take
 * the same path with a dimming value, and marks follow once the shapes are done. The drawer
 * remembers which masks its grid holds, so the order of shapes decides how often masks are
 * redrawn.
 */
#include "render/frame/frame_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/memory/byte_buffer.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/movie/mask_links.h"
#include "model/registry/kind_registry.h"
#include "model/shape/shape_bones.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "render/raster/render_records.h"

namespace glim::draw {

// The tests run in order of priority, so a plain rectangle ignores border and zoom. The second
// value is the base-2 logarithm of the first, as in 8 and 3, and the two must change together.
// With a border, the third value is 4 at zoom 2, 2 at zoom 5 and 1 at zoom 12.
Quality ChooseQuality(bool plainRectangle, bool glyphQuality, bool outlineOnly, int borderWidth, float zoom) {
    if (plainRectangle) return {1, 0, 4};
    if (glyphQuality && outlineOnly) return {1, 0, 4};
    if (glyphQuality) return {4, 2, 4};
    if (borderWidth > 0 || zoom >= 4.0f) return {1, 0, zoom < 4.0f ? 4 : zoom > 10.0f ? 1 : 2};
    if (zoom >= 3.0f) return {2, 1, 3};
    if (zoom >= 2.0f) return {4, 2, 4};
    return {8, 3, 4};
}

// Moves t towards 255 by dimming/256 of the distance left: t 55 with dimming 128 gives 55 + 100 =
// 155. Because the shift rounds down, t 0 with dimming 255 reaches 254.
int Dim(int t, int dimming) {
    if (dimming <= 0) return std::clamp(t, 0, 255);
    return std::clamp(t + (((255 - t) * dimming) >> 8), 0, 255);
}

// Borders grow with the zoom but do not shrink: thickness 3 is 6 at zoom 2 and still 3 at zoom
// 0.5.
int BorderWidthAtZoom(int thickness, float zoom) {
    if (zoom > 1.0f) return Trunc(static_cast<double>(thickness) * zoom);
    return thickness;
}

int GetScaledHandleSize(int handleSize, float zoom) {
    if (zoom > 3.0f) return handleSize * Trunc(zoom * 0.33);
    return handleSize;
}

StateDrawArgs FromShapeDrawArgs(const ShapeDrawArgs& args, app::ByteGrid* grid) {
    StateDrawArgs a;
    a.canvas = args.canvas;
    // A grid passed in by the caller wins over the one in the arguments.
    a.grid = grid ? grid : args.grid;
    a.edgeFlag = args.antiAlias ? 1 : 0;
    a.outlineOnly = args.wireFrame;
    a.origin = {Trunc(args.origin.x), Trunc(args.origin.y)};
    a.zoom = args.zoom;
    a.extent = args.extent;
    a.dimming = std::clamp(args.transparency, 0, 255);
    return a;
}

void DrawDashedRect(RasterCanvas& c, const RectI& r, int margin, ColorRef colour) {
    const int l = r.left - margin, t = r.top - margin, rt = r.right + margin, b = r.bottom + margin;
    const int red = render::RedOf(colour), green = render::GreenOf(colour), blue = render::BlueOf(colour);
    // The style belongs to the canvas and outlasts this call, so it is set to 0 at the end,
    // whatever it was before.
    c.SetLineStyle(2);
    c.DrawLine(l, t, rt, t, red, green, blue);
    c.DrawLine(rt, t, rt, b, red, green, blue);
    c.DrawLine(rt, b, l, b, red, green, blue);
    c.DrawLine(l, b, l, t, red, green, blue);
    c.SetLineStyle(0);
}

// ---------------------------------------------------------------------------
// Frames
// ---------------------------------------------------------------------------

void DrawState(const KindRegistry& kinds, ShapeByFrame& state, const StateDrawArgs& a) {
    const KindEntry* entry = kinds.Find(state);
    if (!entry || !entry->draw) return;
    if (a.kinds) return entry->draw(state, a);
    // The arguments are const, so the registry is added to a copy; drawing functions can then rely
    // on `kinds` being set. The copy is made only when the caller left it out.
    StateDrawArgs withKinds = a;
    withKinds.kinds = &kinds;
    entry->draw(state, withKinds);
}

void DrawMarks(const KindRegistry& kinds, const ShapeByFrame& state, const MarkArgs& a) {
    const KindEntry* entry = kinds.Find(state);
    if (!entry || !entry->drawMarks) return;
    if (a.kinds) return entry->drawMarks(state, a);
    MarkArgs withKinds = a;
    withKinds.kinds = &kinds;
    entry->drawMarks(state, withKinds);
}

void DrawSkeletonMarks(const ShapeByFrame& owner, const MarkArgs& a) {
    const ShapeBones* bones = owner.Bones();
    CSkeleton* skeleton = bones ? bones->GetSkeleton() : nullptr;
    // Unlike the functions above, this one has no registry of its own to fill in, so `a.kinds`
    // must already be set.
    if (!skeleton || !a.kinds || !a.canvas || a.noDraw || !owner.IsSelectable()) return;
    if (const auto drawMarks = a.kinds->Skeletons().drawMarks) drawMarks(*skeleton, a);
}

void PaintToGrid(const KindRegistry& kinds, const ShapeByFrame& state, app::ByteGrid& grid, PointI origin) {
    const KindEntry* entry = kinds.Find(state);
    if (entry && entry->paintGrid) entry->paintGrid(state, grid, origin);
}

void UniteMaskGrids(app::ByteGrid& grid, const app::ByteGrid& more) {
    // Grids of different size are not united, since the loop walks both buffers with one index.
    if (!more.HasSize(grid.GetWidth(), grid.GetHeight())) return;
    std::uint8_t* to = grid.GetData();
    const std::uint8_t* from = more.GetData();
    const std::size_t n = static_cast<std::size_t>(grid.GetWidth()) * static_cast<std::size_t>(grid.GetHeight());
    // The larger value wins, so overlapping masks do not add up: 100 and 200 give 200.
    for (std::size_t i = 0; i < n; ++i) to[i] = std::max(to[i], from[i]);
    grid.SetFlag(std::max(grid.GetFlag(), more.GetFlag()));
}

FrameDrawer::FrameDrawer(const KindRegistry& kinds) : m_Kinds(kinds) {}
FrameDrawer::~FrameDrawer() = default;

void FrameDrawer::DrawWithMask(ShapeByFrame& state, const StateDrawArgs& a) {
    // A state in this set is skipped altogether, and its mask is not prepared either.
    if (m_DrawnElsewhere.count(&state)) return;
    // The frame's own state keeps its arguments here while its members are drawn.
    struct FrameArgs {
        const StateDrawArgs*& slot;
        const bool own;
        // Only the outermost call finds the slot empty and owns it; nested calls for members leave
        // the frame's arguments in place.
        FrameArgs(const StateDrawArgs*& s, const StateDrawArgs& a) : slot(s), own(s == nullptr) {
            if (own) slot = &a;
        }
        ~FrameArgs() {
            // The slot points at the caller's arguments, so it must be emptied on every way out,
            // exceptions included, or it would dangle.
            if (own) slot = nullptr;
        }
        FrameArgs(const FrameArgs&) = delete;
        FrameArgs& operator=(const FrameArgs&) = delete;
    } frameArgs(m_pFrameArgs, a);
    ShapeByFrame* mask = state.MaskPartner();
    if (mask && mask->GetShapeParent() && mask->GetShapeParent()->IsMaskShown() &&
        !(m_MaskFill && m_MaskFill(*mask, state))) {
        // The grid holds the state's mask with the masks grouped with it that reach the state
        // (members of a group made a mask, each within its own depth); drawn again only when
        // that set changes, so a mask masking several shapes is drawn once.
        std::vector<ShapeByFrame*> more;
        // Without a current frame the grid holds the partner mask alone.
        if (m_pFrame) more = GroupedMasks(*m_pFrame, *mask, &state);
        more.insert(more.begin(), mask);
        if (more != m_GridMasks) {
            m_GridMasks = more;
            // Starts from the outermost arguments, not from `a`, so a mask drawn for a member
            // still uses the frame's settings. The lines below make it a full-strength mask pass:
            // dimming 0 keeps a ghost's dimming out of the grid.
            StateDrawArgs m = *m_pFrameArgs;
            m.noMarks = false;
            m.maskPass = true;
            m.edgeFlag = 1;
            m.outlineOnly = false;
            m.dimming = 0;
            m.frame = nullptr;
            DrawState(*mask, m);
            // The other masks widen it: each is drawn on its own and added.
            for (size_t k = 1; k < more.size() && m.grid; ++k) {
                ShapeByFrame* other = more[k];
                if (!other->GetShapeParent()->IsMaskShown()) continue;
                if (!m_pMoreMask) m_pMoreMask = std::make_unique<app::ByteGrid>();
                // The spare grid is reused between masks; without the clearing, the previous mask
                // would be united in again.
                m_pMoreMask->EnsureSize(m.grid->GetWidth(), m.grid->GetHeight());
                m_pMoreMask->Clear();
                StateDrawArgs widen = m;
                widen.grid = m_pMoreMask.get();
                DrawState(*other, widen);
                UniteMaskGrids(*m.grid, *m_pMoreMask);
            }
        }
    }
    // The mask grid has to be ready before this draw. The copy carries this drawer along, so that
    // drawing the state can reach it for members.
    StateDrawArgs own = a;
    own.maskPass = false;
    own.frame = this;
    DrawState(state, own);
}

// With N = 3 the step is 51, so j = 1, 2, 3 give 128, 179 and 230: higher j is fainter. A single
// ghost gets 230, and the test on N avoids a division by zero.
int GhostTransparency(int before, int after, int j) {
    const int N = std::max(before, after);
    const int step = N > 1 ? 102 / (N - 1) : 0;
    return std::clamp(230 - (N - j) * step, 0, 255);
}

void DrawRegistrationMark(RasterCanvas& c, PointI o) {
    // Four arms of five pixels each; starting at 2 leaves the origin and its direct neighbours
    // uncovered.
    for (int d = 2; d <= 6; ++d) {
        c.SetPixel(o.x - d, o.y, 0);
        c.SetPixel(o.x + d, o.y, 0);
        c.SetPixel(o.x, o.y - d, 0);
        c.SetPixel(o.x, o.y + d, 0);
    }
}

void DrawKeyFrame(CKeyFrame& frame, const KeyFrameDrawArgs& a) {
    if (!a.canvas) return;
    // Stands in when the caller passes no registry. It is declared before the drawer, so it
    // outlives it.
    const KindRegistry none;
    const KindRegistry& kinds = a.kinds ? *a.kinds : none;
    FrameDrawer drawer(kinds);
    StateDrawArgs base;
    base.canvas = a.canvas;
    base.grid = a.grid;
    base.origin = a.origin;
    base.zoom = a.zoom;
    base.edgeFlag = a.antiAlias ? 1 : 0;
    base.nameLabels = a.nameLabels;
    DrawExtent extent;
    base.extent = &extent;
    auto drawAll = [&](CKeyFrame& kf, int dimming) {
        // Must run before the shapes of each key frame, ghosts included, as one drawer serves them
        // all.
        drawer.BeginFrame(&kf);
        for (int i = 0; i < kf.GetShapeCount(); ++i) {
            ShapeByFrame* s = kf.GetShape(i);
            if (!s) continue;
            StateDrawArgs sa = base;
            sa.dimming = dimming;
            // The frame's own selected shapes make up the selection's extent; every other shape
            // fills a record of its own.
            if (a.selection && &kf == &frame && s->IsSelected()) {
                // The selection's record is not cleared here, so it can widen over several shapes;
                // clearing it beforehand is up to the caller.
                sa.extent = a.selection;
            } else {
                extent.Clear();
            }
            drawer.DrawWithMask(*s, sa);
        }
    };
    const int before = static_cast<int>(a.ghostsBefore.size()), after = static_cast<int>(a.ghostsAfter.size());
    // The span can exceed the ghosts found, which keeps the shading steady near either end of the
    // movie. With span 4 and two ghosts, the step is 34 and they get 128 and 162.
    const int span = std::max({before, after, a.ghostSpan});
    // A frame without shapes shows no ghosts or marks either; only the registration mark below can
    // still appear.
    if (frame.GetShapeCount() > 0) {
        for (int j = 1; j <= before; ++j)
            if (a.ghostsBefore[j - 1]) drawAll(*a.ghostsBefore[j - 1], GhostTransparency(span, 0, j));
        drawAll(frame, 0);
        for (int j = 1; j <= after; ++j)
            if (a.ghostsAfter[j - 1]) drawAll(*a.ghostsAfter[j - 1], GhostTransparency(span, 0, j));
        if (a.drawMarks) {
            // Marks come after all shapes and ghosts, so none of those covers them. Canvas, origin
            // and zoom are overwritten to match what was just drawn.
            MarkArgs marks = a.marks;
            marks.canvas = a.canvas;
            marks.origin = a.origin;
            marks.zoom = a.zoom;
            for (int i = 0; i < frame.GetShapeCount(); ++i)
                if (const ShapeByFrame* s = frame.GetShape(i)) DrawMarks(kinds, *s, marks);
        }
    }
    if (a.nestedMovie) DrawRegistrationMark(*a.canvas, a.origin);
}

void SetOnionGhosts(const CFunMovie& movie, int current, int before, int after, KeyFrameDrawArgs& args) {
    auto walk = [&](int count, int step, std::vector<CKeyFrame*>& ghosts) {
        ghosts.clear();
        // Walks outwards from the current frame, so the nearest ghost comes first, as the shading
        // expects. A count of 0 or less gives no ghosts.
        for (int i = current + step; static_cast<int>(ghosts.size()) < count && i >= 0 && i < movie.GetKeyFrameCount();
             i += step) {
            CKeyFrame* kf = movie.GetKeyFrame(i);
            // Frames passed over here do not use up the count: from frame 5 with `before` 2,
            // skipping frame 4 gives frames 3 and 2.
            if (kf && kf->GetTreeStateWord() == 0) ghosts.push_back(kf);
        }
    };
    walk(before, -1, args.ghostsBefore);
    walk(after, 1, args.ghostsAfter);
    // Taken from the counts asked for, not from the ghosts found.
    args.ghostSpan = std::max({before, after, 0});
}

}  // namespace glim::draw
