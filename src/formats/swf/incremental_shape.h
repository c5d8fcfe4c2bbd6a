#pragma once

#include <cstdint>

#include "formats/swf/swf_writer.h"
#include "formats/swf/types.h"
#include "formats/swf/units.h"

// A DefineShape3 built point by point, for outlines generated frame by frame
// (lit faces of letters): faces of their own solid fill and optional line,
// moves, straight and curved edges, while the running bounds are kept; the
// tag is written whole at the end, its bounds 50 twips wider on every side.
// Points are held to a range whose edges the records can carry (edges longer
// than one record are split), and a shape without a face is written with
// empty style arrays and zero bounds.
namespace glim::swf {

struct FaceStyle {
    Rgba fill;
    Rgba line;
    int lineWidth = 0;  // pixels; 0: no line
};

class IncrementalShape {
public:
    // Points are pixels; `originX`, `originY` (twips) are subtracted from every converted point.
    IncrementalShape(int version, Twips originX, Twips originY);

    // The first face's styles and the move to its first point.
    void BeginFirstFace(const FaceStyle& style, double x, double y);
    // A further face: new styles, then the move to its first point.
    void BeginNextFace(const FaceStyle& style, double x, double y);
    // The next contour of the current face; ignored before the first face.
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    // A quadratic curve through control (cx, cy) to anchor (x, y).
    void CurveTo(double x, double y, double cx, double cy);

    // The bounds so far: every converted point (control points too) and the margin;
    // zero without a face.
    Rect Bounds() const;
    bool Empty() const { return !m_begun; }
    // Moves the origin subtracted from the points that follow.
    void SetOrigin(Twips originX, Twips originY) {
        m_originX = originX;
        m_originY = originY;
    }
    // The DefineShape3 tag (32) with the id and everything added; the shape is spent.
    void Write(SwfWriterBase& w, uint16_t id);

private:
    TwipsPoint Convert(double x, double y) const;
    void Include(TwipsPoint p);
    void Styles(const FaceStyle& style);
    void MoveRecord(double x, double y);
    void StraightRecord(int32_t dx, int32_t dy);
    void CurveRecords(TwipsPoint from, TwipsPoint control, TwipsPoint to);

    SwfWriter m_records;  // style arrays and records, after its 8 header bytes
    Twips m_originX, m_originY;
    TwipsPoint m_cur;
    int32_t m_minX = 100000, m_maxX = -100000, m_minY = 100000, m_maxY = -100000;
    int m_lineBits = 0;
    bool m_begun = false;
};

}  // namespace glim::swf
