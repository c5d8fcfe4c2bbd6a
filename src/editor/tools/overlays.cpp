/*
 * Keeps a flat list of overlays, each paired with its owner's tag, and builds the values that go
 * into it. The static builders touch no list; a caller collects their results and hands them to
 * Set. A change to the list ends in Changed, which tells the view to repaint.
 */
#include "editor/tools/overlays.h"

#include <algorithm>

namespace glim::editor {

void OverlayList::Set(int tag, std::vector<Overlay> overlays) {
    // The tag's old items go and the new ones are appended, so a tag that is set again moves to
    // the end: tags 5, 7 become 7, 5 after setting 5.
    std::erase_if(m_Items, [tag](const auto& item) { return item.first == tag; });
    for (Overlay& o : overlays) m_Items.emplace_back(tag, std::move(o));
    Changed();
}

void OverlayList::Clear(int tag) {
    const std::size_t before = m_Items.size();
    std::erase_if(m_Items, [tag](const auto& item) { return item.first == tag; });
    // Clearing a tag that has no overlays causes no repaint.
    if (m_Items.size() != before) Changed();
}

void OverlayList::ClearAll() {
    if (m_Items.empty()) return;
    m_Items.clear();
    Changed();
}

std::vector<Overlay> OverlayList::Of(int tag) const {
    std::vector<Overlay> out;
    for (const auto& [t, o] : m_Items)
        if (t == tag) out.push_back(o);
    return out;
}

Overlay OverlayList::Band(PointI a, PointI b, bool dotted) {
    Overlay o;
    o.kind = Overlay::Kind::Rect;
    o.points = {a, b};
    o.dotted = dotted;
    return o;
}

Overlay OverlayList::LineOf(PointI a, PointI b, bool dotted) {
    Overlay o = Band(a, b, dotted);
    o.kind = Overlay::Kind::Line;
    return o;
}

Overlay OverlayList::HandleAt(PointI centre, int size, ColorRef colour) {
    Overlay o;
    o.kind = Overlay::Kind::Handle;
    o.points = {centre};
    o.size = size;
    o.colour = colour;
    return o;
}

Overlay OverlayList::MarkerAt(PointI centre, int size, ColorRef colour) {
    Overlay o = HandleAt(centre, size, colour);
    o.kind = Overlay::Kind::Marker;
    return o;
}

Overlay OverlayList::PolylineOf(std::vector<PointI> points, bool closed, bool dotted) {
    Overlay o;
    o.kind = Overlay::Kind::Polyline;
    o.points = std::move(points);
    o.closed = closed;
    o.dotted = dotted;
    return o;
}

}  // namespace glim::editor
