#pragma once
// "Specify Value by Frame" without its window: the value-by-frame text of an effect parameter
// read into points and written back, and the graph that shows the points on a percent grid and
// lets the user drag them. The window paints what this lays out and passes the mouse here.

#include <optional>
#include <string>
#include <vector>

#include "geom/point.h"
#include "geom/rect.h"

namespace glim::editor {

inline constexpr const char* kValueByFrameCaption = "Specify Value by Frame";
inline constexpr const char* kValueByFrameHelpTopic = "Context Help\\spreadparm.htm";
inline constexpr const char* kValueByFrameAxisCaption = "Frames";

// Position in percent of the effect's frames (0..100); value in percent (0..100, or -100..100
// for a signed parameter).
struct CValueByFramePoint {
    int position = 0;
    int value = 0;
    bool operator==(const CValueByFramePoint&) const = default;
};

// "#value|position" point after point. Always gives at least one point (an empty text gives
// position 0, value 0); a point without "|" ends the text.
std::vector<CValueByFramePoint> ParseValueByFrame(const std::string& text);
std::string FormatValueByFrame(const std::vector<CValueByFramePoint>& points);
// The course the graph shows for a parameter's text: its points, unless their positions do not
// rise strictly or a position or value lies outside its scale (the text comes from a document),
// in which case the parameters' default course.
std::vector<CValueByFramePoint> ValueByFrameCourse(const std::string& text, bool signedScale);

// Where the grid lies in the control, from the control's rectangle and the size of the widest
// scale label ("-100%" when signed, else "100%").
struct ValueGraphLayout {
    int left = 0, right = 0, top = 0, bottom = 0;
    int stepX = 0;  // pixels per 10% of the frames
    int stepY = 0;  // pixels per 10% of the value
    // A control too small for a one-pixel step cannot be dragged in.
    bool Usable() const { return stepX > 0 && stepY > 0; }
};
ValueGraphLayout LayoutValueGraph(RectI item, int labelWidth, int labelHeight, bool signedScale);

// One scale label: its text and the y of the grid line it names.
struct ValueGraphLabel {
    std::string text;
    int y;
};

class CSpreadParmGraph {
public:
    void SetSigned(bool signedScale) { m_bSigned = signedScale; }
    bool IsSigned() const { return m_bSigned; }
    void SetPoints(std::vector<CValueByFramePoint> points) { m_Points = std::move(points); }
    const std::vector<CValueByFramePoint>& Points() const { return m_Points; }

    // The window lays the grid out at each painting; the mouse works in that layout.
    void SetLayout(const ValueGraphLayout& layout) { m_Layout = layout; }
    const ValueGraphLayout& Layout() const { return m_Layout; }
    const char* WidestLabel() const { return m_bSigned ? "-100%" : "100%"; }

    // The grid lines' y (11, or 21 when signed), every second one labelled.
    std::vector<int> HorizontalLines() const;
    std::vector<ValueGraphLabel> Labels() const;
    // The centre of point i's handle square (8 by 8 pixels) and the curve's vertex for it.
    PointI HandleCentre(int i) const;
    PointI CurveVertex(int i) const;
    // The first point whose handle square holds p; -1 when none does.
    int HandleAt(PointI p) const;

    // A press on a handle starts dragging it (true: the press is the graph's own).
    bool ButtonDown(PointI p);
    void ButtonUp();
    int DraggedIndex() const { return m_nDragged; }
    bool IsDragging() const { return m_bDragging && m_nDragged >= 0; }
    // The dragged point follows the mouse, held between its neighbours and within the scale.
    // When it was held, the place the pointer is moved back to (client pixels).
    std::optional<PointI> DragTo(PointI mouse);

private:
    int Scaled(int v) const { return m_bSigned ? v + 100 : v; }

    std::vector<CValueByFramePoint> m_Points;
    bool m_bSigned = false;
    int m_nDragged = -1;
    bool m_bDragging = false;
    ValueGraphLayout m_Layout;
};

}  // namespace glim::editor
