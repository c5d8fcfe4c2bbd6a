/*
 * Converts a parameter's curve between text and points, and maps the points to pixels and back for
 * dragging. ValueByFrameCourse checks parsed text and falls back to the default curve. The graph's
 * drawing positions, hit test and drag all use m_Layout, so a layout must be set before they mean
 * anything. ButtonDown picks a point, DragTo rewrites it in m_Points, and ButtonUp lets it go.
 */
#include "editor/dialogs/value_by_frame.h"

#include "base/text/numbers.h"
#include "effects/filter/filters.h"

namespace glim::editor {

// For "#0|0#100|100" the first pass finds the bar at 2 and the next "#" at 4, giving value 0 and
// position 0; the second pass starts at 4, finds no further "#" and stops after value 100,
// position 100.
std::vector<CValueByFramePoint> ParseValueByFrame(const std::string& text) {
    std::vector<CValueByFramePoint> points;
    std::size_t at = 0;
    for (;;) {
        const std::size_t bar = text.find('|', at);
        // The value follows the point's "#"; a point without "|" has no position and ends the text.
        const std::string value = text.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        CValueByFramePoint point;
        // The first character is the "#" and is dropped; substr(1) would throw on an empty string,
        // so that case is passed on as it is.
        point.value = static_cast<int>(platform::LeadingInt(value.empty() ? value : value.substr(1)));
        if (bar == std::string::npos) {
            points.push_back(point);
            break;
        }
        const std::size_t next = text.find('#', bar + 1);
        point.position = static_cast<int>(
            platform::LeadingInt(text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1)));
        points.push_back(point);
        if (next == std::string::npos) break;
        at = next;
    }
    return points;
}

std::string FormatValueByFrame(const std::vector<CValueByFramePoint>& points) {
    std::string text;
    for (const CValueByFramePoint& p : points)
        text += "#" + platform::FormatInt(p.value) + "|" + platform::FormatInt(p.position);
    return text;
}

std::vector<CValueByFramePoint> ValueByFrameCourse(const std::string& text, bool signedScale) {
    std::vector<CValueByFramePoint> points = ParseValueByFrame(text);
    const int minimum = signedScale ? -100 : 0;
    // Starting at -1 lets the first point stand at 0 while refusing negative positions. One bad
    // point discards the whole text: "#0|0#50|0" repeats position 0 and yields the default curve.
    int previous = -1;
    for (const CValueByFramePoint& p : points) {
        if (p.position <= previous || p.position > 100 || p.value < minimum || p.value > 100)
            return ParseValueByFrame(kDefaultCurve);
        previous = p.position;
    }
    return points;
}

ValueGraphLayout LayoutValueGraph(RectI item, int labelWidth, int labelHeight, bool signedScale) {
    ValueGraphLayout g;
    g.left = item.left + labelWidth + 7;
    const int right = item.right - static_cast<int>(labelWidth * 0.5) - 3;
    g.top = item.top + 10;
    const int bottom = item.bottom - (labelHeight + 6);
    g.stepX = static_cast<int>((right - g.left) * 0.1);
    g.stepY = static_cast<int>((bottom - g.top) * (signedScale ? 0.05 : 0.1));
    // The far edges are rebuilt from the truncated steps, so that the last grid line falls exactly
    // on the edge. With left 37 and 245 pixels available, stepX is 24 and right becomes 277, not
    // 282.
    g.right = g.left + 10 * g.stepX;
    g.bottom = g.top + g.stepY * (signedScale ? 20 : 10);
    return g;
}

std::vector<int> CSpreadParmGraph::HorizontalLines() const {
    std::vector<int> lines;
    const int count = m_bSigned ? 21 : 11;
    for (int k = 0; k < count; ++k) lines.push_back(m_Layout.top + k * m_Layout.stepY);
    return lines;
}

std::vector<ValueGraphLabel> CSpreadParmGraph::Labels() const {
    std::vector<ValueGraphLabel> labels;
    const std::vector<int> lines = HorizontalLines();
    // Lines run from 100% downwards, 10% apart, so k = 2 is labelled "80%" and, on a signed scale,
    // k = 20 is "-100%".
    for (std::size_t k = 0; k < lines.size(); k += 2)
        labels.push_back({platform::FormatInt(100 - static_cast<int>(k) * 10) + "%", lines[k]});
    return labels;
}

// The index must be valid; it is not checked here. With stepX 24, position 50 lies 120 pixels
// right of the grid's left edge. Scaled lifts signed values by 100, so that -100 sits on the
// bottom edge and 0 halfway up.
PointI CSpreadParmGraph::CurveVertex(int i) const {
    const CValueByFramePoint& p = m_Points[static_cast<std::size_t>(i)];
    return {m_Layout.left + static_cast<int>(p.position * m_Layout.stepX * 0.1),
            m_Layout.bottom - static_cast<int>(Scaled(p.value) * m_Layout.stepY * 0.1)};
}

PointI CSpreadParmGraph::HandleCentre(int i) const {
    const PointI v = CurveVertex(i);
    return {v.x + 1, v.y + 1};
}

int CSpreadParmGraph::HandleAt(PointI p) const {
    for (int i = 0; i < static_cast<int>(m_Points.size()); ++i) {
        const PointI c = HandleCentre(i);
        if (RectI{c.x - 4, c.y - 4, c.x + 4, c.y + 4}.Contains(p)) return i;
    }
    return -1;
}

// A press that misses stores -1, which also ends an earlier drag.
bool CSpreadParmGraph::ButtonDown(PointI p) {
    m_nDragged = HandleAt(p);
    m_bDragging = m_nDragged >= 0;
    return m_bDragging;
}

void CSpreadParmGraph::ButtonUp() {
    m_nDragged = -1;
    m_bDragging = false;
}

std::optional<PointI> CSpreadParmGraph::DragTo(PointI mouse) {
    // SetPoints may have shortened the list during a drag, so the index is checked again; Usable
    // keeps the divisions below from dividing by zero.
    if (!IsDragging() || m_nDragged >= static_cast<int>(m_Points.size()) || !m_Layout.Usable()) return std::nullopt;
    const ValueGraphLayout& g = m_Layout;
    const int last = static_cast<int>(m_Points.size()) - 1;
    // The inverse of CurveVertex: 120 pixels right of the left edge with stepX 24 gives 50.
    int position = (mouse.x - g.left) * 10 / g.stepX;
    int value = (g.bottom - mouse.y) * 10 / g.stepY - (m_bSigned ? 100 : 0);
    // The ends stay at 0 and 100; a point between two others stays strictly between them.
    int low = 0, high = 0;
    // Tested before the last index, so a lone point counts as the first and is pinned at 0.
    if (m_nDragged == 0) {
        low = high = 0;
    } else if (m_nDragged == last) {
        low = high = 100;
    } else {
        // Neighbours at 20 and 50 leave 21 to 49, which keeps the strictly rising order
        // ValueByFrameCourse demands.
        low = m_Points[static_cast<std::size_t>(m_nDragged - 1)].position + 1;
        high = m_Points[static_cast<std::size_t>(m_nDragged + 1)].position - 1;
        // Neighbours with no free position between them hold the point where it is.
        if (low > high) low = high = m_Points[static_cast<std::size_t>(m_nDragged)].position;
    }
    PointI pointer = mouse;
    bool held = false;
    if (position < low || position > high) {
        position = position < low ? low : high;
        // The extra pixel matches the offset in HandleCentre, putting the pointer on the handle's
        // column. Only the axis that was held is corrected; the other keeps the mouse's
        // coordinate.
        pointer.x = g.left + static_cast<int>(position * g.stepX * 0.1) + 1;
        held = true;
    }
    const int minimum = m_bSigned ? -100 : 0;
    if (value < minimum) {
        value = minimum;
        pointer.y = g.bottom;
        held = true;
    } else if (value > 100) {
        value = 100;
        pointer.y = g.top;
        held = true;
    }
    // Stored before the held test, so a point stopped at a limit still moves as far as it may.
    m_Points[static_cast<std::size_t>(m_nDragged)] = {position, value};
    if (!held) return std::nullopt;
    return pointer;
}

}  // namespace glim::editor
