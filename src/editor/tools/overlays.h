#pragma once
// What the tools and trackers draw over the frame: rubber bands, handles, markers and lines. The
// view paints the list on top of the drawn frame at every paint, so nothing is drawn by inverting
// pixels and nothing needs erasing: a tool changes the list and asks for a repaint.

#include "geom/color.h"
#include "geom/point.h"
#include "geom/rect.h"

#include <vector>

namespace glim::editor {

struct Overlay {
    enum class Kind {
        Rect,      // the rectangle of `points[0]`..`points[1]`
        Line,      // from `points[0]` to `points[1]`
        Handle,    // a filled square of `size` pixels centred on `points[0]`
        Marker,    // a small cross of `size` pixels centred on `points[0]`
        Polyline,  // through every point; closed when `closed`
    };
    Kind kind = Kind::Rect;
    std::vector<PointI> points;
    bool dotted = false;
    bool closed = false;
    int size = 0;
    ColorRef colour = 0;
};

// The view that paints the list.
class OverlayView {
public:
    virtual ~OverlayView() = default;
    // The list changed: the view repaints.
    virtual void OverlaysChanged() = 0;
};

class OverlayList {
public:
    // Each tool or tracker owns its overlays under a tag (its command id) and replaces them whole.
    void Set(int tag, std::vector<Overlay> overlays);
    void Clear(int tag);
    void ClearAll();
    // The overlays of one tag, and all of them in the order they are painted.
    std::vector<Overlay> Of(int tag) const;
    const std::vector<std::pair<int, Overlay>>& All() const { return m_Items; }
    bool Empty() const { return m_Items.empty(); }

    // The view told after every change (it repaints); none without a view.
    OverlayView* view = nullptr;

    // Shorthands for the common shapes.
    static Overlay Band(PointI a, PointI b, bool dotted = true);
    static Overlay LineOf(PointI a, PointI b, bool dotted = false);
    static Overlay HandleAt(PointI centre, int size, ColorRef colour = 0);
    static Overlay MarkerAt(PointI centre, int size, ColorRef colour = 0);
    static Overlay PolylineOf(std::vector<PointI> points, bool closed, bool dotted = false);

private:
    void Changed() const {
        if (view) view->OverlaysChanged();
    }
    std::vector<std::pair<int, Overlay>> m_Items;
};

}  // namespace glim::editor
