#pragma once
// The plain form that the SVG, EMF and WMF readers give: an ordered list of drawable items in
// stage pixels, one per shape the import makes. Shapes hold their outline as the vertex shapes
// of the model keep it (straight vertices and quadratic curve vertices, a restart flag starting
// each further contour), so that turning an item into a vertex shape is a plain copy; text items
// hold one run of static text.
//
// Nothing here knows the model. The importer that builds shapes from these items gives every
// shape a label, a depth and a place in the key frame, selects it, and marks its parent as
// imported.

#include "geom/affine.h"
#include "geom/geom_types.h"

#include <string>
#include <variant>
#include <vector>

namespace glim::formats {

// Most points (anchors, and a text's place) one drawing may bring: the DXF and EPS readers refuse a
// drawing that gives more, before its shapes are made.
inline constexpr long long kMaxDrawingPoints = 500000;

// The message of a drawing a reader refused: the file and the cause ("it holds ...").
std::string RefusedDrawingMessage(const std::string& path, const std::string& cause);

// One vertex. A curve vertex is reached from the previous vertex by a quadratic segment through
// its control point; a restart vertex begins a new contour of the same shape.
struct VectorVertex {
    float x = 0.0f;
    float y = 0.0f;
    float cx = 0.0f;  // control point of a curve vertex
    float cy = 0.0f;
    bool curve = false;
    bool restart = false;

    friend bool operator==(const VectorVertex&, const VectorVertex&) = default;
};

struct VectorShape {
    std::vector<VectorVertex> vertices;
    bool closed = false;  // the last vertex joins the first
    bool filled = true;
    ColorRef fillColor = 0;
    int borderWidth = 0;  // whole pixels; 0 draws no outline
    ColorRef borderColor = 0;
    int fillTransparency = 0;  // 0 opaque .. 255 invisible
    int borderTransparency = 0;
    int picture = -1;  // bitmap fill: index into the reader's pictures, -1 for none

    void AddLine(double x, double y, bool restart = false);
    void AddCurve(double x, double y, double cx, double cy, bool restart = false);
};

// One run of static text, placed at the start of its baseline.
struct VectorText {
    float x = 0.0f;
    float y = 0.0f;
    std::string text;  // UTF-8
    ColorRef color = 0;
    int fontSize = 16;  // pixels
    int fontWeight = 400;
    bool italic = false;
    std::string fontFamily = "arial";
};

using VectorItem = std::variant<VectorShape, VectorText>;

// Float bounds of a shape's outline (anchors and the extremes of its curves).
struct OutlineBounds {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};
// False for a shape without vertices.
bool GetOutlineBounds(const VectorShape& shape, OutlineBounds& bounds);

// The eight curve vertices of a circle, clockwise on the screen from the top: the top, right,
// bottom and left points and the four diagonal points (0.7071068 r on both axes), each with its
// control point halfway in angle from the anchor before it, at 1.082 r.
std::vector<VectorVertex> CircleVertices(double cx, double cy, double r);

// Every anchor and control y becomes y0 + factor x (y - y0).
void ScaleVertically(VectorShape& shape, float factor, float y0);
// Every anchor and control point is scaled by the factor about (x0, y0).
void ScaleAbout(VectorShape& shape, float factor, float x0, float y0);
void MoveBy(VectorShape& shape, float dx, float dy);
// Mirrors every anchor and control point about the horizontal line at y0.
void FlipVertical(VectorShape& shape, float y0);

// The arc of the ellipse c + a cos t + b sin t from parameter t0 to t1 (either way round) as curve
// vertices of at most 45 degrees each, whose control points lie where the tangents at their ends
// meet. `start` says how the arc's first point joins the shape: as a new contour (a restart
// vertex, or the first vertex), as a line from the last vertex, or not at all (the shape already
// ends there).
enum class ArcStart { NewContour, LineTo, Joined };
void AddEllipticArc(VectorShape& shape, PointD c, PointD a, PointD b, double t0, double t1, ArcStart start);

// Every anchor and control point of a shape, or a text's position, through the transform; a text's
// size follows the transform's vertical scale.
void TransformItem(VectorItem& item, const AffineD& m);

// A metafile picture on the stage: when its bounds reach past 600 on the right or 400 at the
// bottom, it is made smaller to fit a 600 x 400 box (never larger) and centred on (300, 200);
// outline widths and text sizes shrink with it (a width above 0 stays at least 1). Texts count in
// the bounds by their positions.
void FitIntoStageBox(std::vector<VectorShape>& shapes);
void FitIntoStageBox(std::vector<VectorItem>& items);

// Brings every coordinate of the items within the range the model accepts (kMaxCoordinate
// either way of the origin); what is not a number becomes 0. Readers call it on what they give.
void KeepCoordinatesInRange(std::vector<VectorItem>& items);
void KeepCoordinatesInRange(VectorItem& item);

// Truncation toward zero that never overflows: values beyond an int give its ends, NaN gives 0.
int TruncToInt(double value);
// An opacity as the shapes keep it: 255 - int(opacity x 255) below 1 (an opacity below 0 counts
// as 0), 0 (opaque) at 1 or above.
int TransparencyOf(float opacity);

}  // namespace glim::formats
