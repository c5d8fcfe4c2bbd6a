#pragma once

#include <memory>
#include <vector>

#include "kinds/vertex/tween_vertex.h"
#include "model/shape/gradient.h"
#include "model/tween/tween_shape.h"

namespace glim {

class ShapeWVByFrame;

// The tween of a shape made of vertices: one in-between vertex per vertex of the shape, so every
// point and control point moves from its start to its end position; gradient fills blend step by
// step; with a rotation point and no change of position the vertices turn about that point.
//
// Building never touches the two states: when only one of them has a gradient fill, the stand-in
// gradient of the other lives in the tween.
class CTweenShapeWV : public CTweenShape {
public:
    static constexpr const char* kClassName = "CTweenShapeWV";

    CTweenShapeWV(CFunDoc* doc, int outline, ColorRef background, ShapeByFrame* start, int steps, ShapeByFrame* end,
                  int kept);
    ~CTweenShapeWV() override;

    void Build() override;
    // A tween whose ends are asked for first (the export's morphs): Build leaves its in-between
    // vertices to be made when something other than its ends and its change asks for them.
    void SetVerticesOnDemand(bool onDemand) { m_bVerticesOnDemand = onDemand; }

    // ---- kind and counts -------------------------------------------------------
    int GetWindingFlag() const override {
        EnsureVertices();
        return m_bWinding;
    }
    bool IsPolar() const override { return m_bPolar != 0; }
    bool IsRotatingFill() const { return m_bRotatingFill != 0; }
    int ChangesOverSteps() const override;
    int GetVertexRestart(int i) const override;
    bool IsVertexCurved(int i) const override;
    int GetEdgeCount() const override;
    int GetVertexCount() const override { return m_nVertexCount; }
    int GetStepGradientCount() const override { return static_cast<int>(m_StepGradients.size()); }
    CGradient* GetStepGradient(int i) const override;
    void AddStepGradient(std::unique_ptr<CGradient> gradient) override;
    int GetBandCount() const { return m_nBandCount; }
    CTweenVertex* GetTweenVertex(int i) const;
    // 1 while tween vertex i stood in for a vertex its start (or, after Build, end) state lacks.
    int GetPlacementMark(int i) const;

    // ---- fill transform at a step (times 65536 when `fixed`) -----------------------
    AffineF GetFillTransformAt(int step, int fixed = 0) const;
    // The turned fill's angle at a step, going the short way round.
    double FillAngleAt(float t) const;

    // ---- vertices ------------------------------------------------------------------
    // Local values are relative to the start position; absolute ones add the start position
    // (start and step values) or the end position (end values); scaled ones answer value × k + o.
    float GetLocalPointXAt(int v, int step) const;
    float GetLocalPointYAt(int v, int step) const;
    float GetPointXAt(int v, int step) const { return GetLocalPointXAt(v, step) + m_fX0; }
    float GetPointYAt(int v, int step) const { return GetLocalPointYAt(v, step) + m_fY0; }
    float GetScaledPointXAt(int v, int step, float o, float k) const { return GetPointXAt(v, step) * k + o; }
    float GetScaledPointYAt(int v, int step, float o, float k) const { return GetPointYAt(v, step) * k + o; }
    float GetLocalHandleXAt(int v, int step) const;
    float GetLocalHandleYAt(int v, int step) const;
    float GetHandleXAt(int v, int step) const { return GetLocalHandleXAt(v, step) + m_fX0; }
    float GetHandleYAt(int v, int step) const { return GetLocalHandleYAt(v, step) + m_fY0; }
    float GetScaledHandleXAt(int v, int step, float o, float k) const { return GetHandleXAt(v, step) * k + o; }
    float GetScaledHandleYAt(int v, int step, float o, float k) const { return GetHandleYAt(v, step) * k + o; }
    float GetLocalStartX(int v) const;
    float GetLocalStartY(int v) const;
    float GetLocalEndX(int v) const;
    float GetLocalEndY(int v) const;
    float GetStartX(int v) const { return GetLocalStartX(v) + m_fX0; }
    float GetStartY(int v) const { return GetLocalStartY(v) + m_fY0; }
    float GetEndX(int v) const { return GetLocalEndX(v) + m_fX1; }
    float GetEndY(int v) const { return GetLocalEndY(v) + m_fY1; }
    float GetScaledStartX(int v, float o, float k) const { return GetStartX(v) * k + o; }
    float GetScaledStartY(int v, float o, float k) const { return GetStartY(v) * k + o; }
    float GetScaledEndX(int v, float o, float k) const { return GetEndX(v) * k + o; }
    float GetScaledEndY(int v, float o, float k) const { return GetEndY(v) * k + o; }
    float GetLocalStartHandleX(int v) const;
    float GetLocalStartHandleY(int v) const;
    float GetLocalEndHandleX(int v) const;
    float GetLocalEndHandleY(int v) const;
    float GetStartHandleX(int v) const { return GetLocalStartHandleX(v) + m_fX0; }
    float GetStartHandleY(int v) const { return GetLocalStartHandleY(v) + m_fY0; }
    float GetEndHandleX(int v) const { return GetLocalEndHandleX(v) + m_fX1; }
    float GetEndHandleY(int v) const { return GetLocalEndHandleY(v) + m_fY1; }
    float GetScaledStartHandleX(int v, float o, float k) const { return GetStartHandleX(v) * k + o; }
    float GetScaledStartHandleY(int v, float o, float k) const { return GetStartHandleY(v) * k + o; }
    float GetScaledEndHandleX(int v, float o, float k) const { return GetEndHandleX(v) * k + o; }
    float GetScaledEndHandleY(int v, float o, float k) const { return GetEndHandleY(v) * k + o; }

    // Every local point (and control point; equal to the point for straight vertices) of a step
    // into caller-owned buffers of GetVertexCount() entries: the export's and the playback's
    // per-frame path, with no allocation.
    void GetStepPoints(int step, PointF* points, PointF* controls) const;

    // ---- bounds, in-between state ---------------------------------------------------
    void GetBoundsAt(RectF& rect, float scale, int step) const override;
    bool GetStepBounds(RectI& rect, PointF origin, float scale, int step) const override;
    std::unique_ptr<ShapeByFrame> MakeStateAt(int step) const override;
    bool DescribeStep(int step, TweenStepOutline& out) const override;
    bool DescribeEnds(int last, TweenStepOutline& start, TweenStepOutline& end) const override;
    bool DescribeStraightEnds(int last, TweenStepOutline& start, TweenStepOutline& end,
                              TweenStraightEnds& ends) const override;

    // Outline records of a step (the pen starts at the last vertex), in stage pixels scaled by
    // `scale` about `origin`; every point of the outline.
    void GatherStepOutline(std::vector<OutlinePoint>& out, PointF origin, float scale, int step) const;

protected:
    // The gradient fills of the two states, or the tween's own stand-in for the state without
    // one; null when neither state has a gradient.
    const CGradient* GetStartGradient() const { return m_pStartGradient; }
    const CGradient* GetEndGradient() const { return m_pEndGradient; }
    void SetUpGradients(ShapeByFrame* a, ShapeByFrame* b, int steps);
    void BuildStepGradients(int steps);
    void SetUpRotatingFill(ShapeByFrame* a, ShapeByFrame* b, ShapeByFrame* angleA, ShapeByFrame* angleB);
    void SetUpPolar();
    void ComputeWinding(const std::vector<PointF>& points, bool anyRestart);
    // Start (end = false) or end values of every tween vertex from a list of vertices: by index
    // when the list holds one per tween vertex, otherwise by vertex parent with the missing ones
    // placed between present neighbours.
    void TakeValues(const std::vector<const CVertexByFrame*>& found, bool end, bool grown);
    void PlaceMissing(bool end, bool grown);
    void SetKey(int i, bool end, float x, float y);
    void SetKeyControl(int i, bool end, float x, float y);
    PointF KeyPoint(int i, bool end) const;
    float Fraction(int step) const { return GetStepFraction(step); }
    float PolarX(const CTweenVertex& v, int step, bool control) const;
    float PolarY(const CTweenVertex& v, int step, bool control) const;
    void FinishLinear();
    bool MoveStateTo(ShapeByFrame& state, int step) const override;
    // The values of a step on a copy of the start state: colours, line, transparencies, gradient
    // and fill transform; the points, made (`make`) or, on a state made before, set in place
    // (false when its vertices are not those of the tween).
    void SetStepFill(ShapeWVByFrame& state, int step, bool fresh) const;
    bool SetStepPoints(ShapeWVByFrame& state, int step, bool make) const;
    void ResetBuild(int vertexCount, bool cubic = false);
    // ResetBuild in two halves: the counts, paths and step gradients; the marks and the empty
    // vertex list of m_nVertexCount entries.
    void ResetCounts(int vertexCount);
    void ResetVertexTables(bool cubic);
    // The in-between vertices from the two states, their winding and their straight paths.
    void BuildVertices();
    void EnsureVertices() const {
        // Made once, on a tween only its builder holds (the tweens are not shared between threads).
        if (m_bVerticesPending) const_cast<CTweenShapeWV*>(this)->BuildVertices();
    }
    // Whether SetUpPolar turns the vertices about the shape's pivot.
    bool TurnsAboutPivot() const;
    // Whether both states hold a vertex for every vertex parent, in order (none is placed); with
    // the edges the vertices will make, and whether every vertex parent makes a straight vertex
    // that starts no contour.
    bool EndsByIndex(int& edges, bool& straight) const;
    bool DescribeStepsFromStates(int step, TweenStepOutline& out, TweenStepOutline* first) const;
    // The values of a step's description but its vertices and, when `first` is given, those of
    // step 0 into it; false when the tween cannot tell them.
    bool DescribeStepValues(int step, TweenStepOutline& out, TweenStepOutline* first) const;
    // GetFillTransformAt from the step's fraction and the two states' fill transforms.
    AffineF FillTransformAt(float t, const AffineF& s, const AffineF& e, int fixed) const;
    // Step `step` into `out` and, when `first` is given, step 0 into it, in one pass.
    bool DescribeSteps(int step, TweenStepOutline& out, TweenStepOutline* first) const;

    int m_bPolar = 0;
    bool m_bVerticesOnDemand = false;
    bool m_bVerticesPending = false;
    int m_nPendingEdges = 0;          // the edge count while the vertices are pending
    bool m_bPendingStraight = false;  // pending, and one contour of straight edges
    int m_bRotatingFill = 0;
    int m_bWinding = 1;
    float m_fFillAngleStart = 0.0f;
    float m_fFillAngleEnd = 0.0f;
    PointF m_Pivot;  // the shape's pivot from the start position
    std::vector<int> m_Marks;
    // Straight paths of every vertex, 8 floats each (x0, dx, y0, dy and the same for the control
    // point), so that a whole step is one pass over contiguous memory.
    std::vector<float> m_Paths;
    bool m_bFlatPaths = false;
    // The points and control points of the step SetStepPoints gives a state.
    mutable std::vector<PointF> m_StepPoints;
    TweenVertexList m_TweenVertices;
    std::vector<std::unique_ptr<CGradient>> m_StepGradients;
    int m_nVertexCount = 0;
    int m_nBandCount = 0;
    // Working copies of the two gradients (ramps are built on them, never on the states').
    std::unique_ptr<CGradient> m_pStartGradientCopy;
    std::unique_ptr<CGradient> m_pEndGradientCopy;
    const CGradient* m_pStartGradient = nullptr;
    const CGradient* m_pEndGradient = nullptr;
    // The states whose fill transform the step queries interpolate.
    // The start state as a vertex state (null for another class), found once: the export asks
    // for it twice per tween.
    const ShapeWVByFrame* m_pStartWV = nullptr;
    ShapeByFrame* m_pFillStart = nullptr;
    ShapeByFrame* m_pFillEnd = nullptr;
};

// The same tween for a vertex shape that masks other shapes.
class CTweenMaskWV : public CTweenShapeWV {
public:
    static constexpr const char* kClassName = "CTweenMaskWV";
    CTweenMaskWV(CFunDoc* doc, int outline, ShapeByFrame* start, int steps, ShapeByFrame* end, int kept)
        : CTweenShapeWV(doc, outline, 0, start, steps, end, kept) {}
    bool IsMaskTween() const override { return true; }
};

// An open, unfilled line whose body is the outline around the line: it is filled with the line's
// colour and transparency and has no outline of its own. Tween vertex i < n follows vertex parent
// i along the first side; i ≥ n follows vertex parent (2n − i) mod n back along the second side.
class CTweenShapeWVTL : public CTweenShapeWV {
public:
    static constexpr const char* kClassName = "CTweenShapeWVTL";
    CTweenShapeWVTL(CFunDoc* doc, int outline, ColorRef background, ShapeByFrame* start, int steps, ShapeByFrame* end,
                    int kept);
    void Build() override;
    ColorRef GetBodyColorAt(int step) const override;
    // The line itself at a step: each vertex halfway between its first-side and second-side
    // points, with the line's colour, transparency and thickness of the step.
    std::unique_ptr<ShapeByFrame> MakeStateAt(int step) const override;
    bool DescribeStep(int, TweenStepOutline&) const override { return false; }
    bool DescribeEnds(int, TweenStepOutline&, TweenStepOutline&) const override { return false; }

    // Index of the second-side tween vertex that follows vertex parent `parent` (0 ≤ parent < n).
    // Coming back, the second side's point at vertex j carries the vertex parent of vertex j + 1
    // (vertex 0's for the last vertex) and the handle of the segment ending at vertex j + 1, so
    // this entry holds the other side of vertex `parent`'s handle.
    static int SecondSideIndex(int parent, int n) { return parent == 0 ? n : 2 * n - parent; }
    // Index of the second-side tween vertex that lies beside vertex i, across the line from
    // first-side entry i.
    static int OppositeIndex(int i, int n) { return 2 * n - 1 - i; }

protected:
    // The line's state is made anew for every step.
    bool MoveStateTo(ShapeByFrame&, int) const override { return false; }

private:
    void TakeOutlineValues(ShapeByFrame* state, bool end, bool grown, int n);
};

// Vertex paths through the shape's states in four consecutive key frames. `mode` tells where the
// current key frame lies: 0 (s1), −1 (s2), −2 (s3), −3 (s4). The step count, the step fraction,
// the step gradients and the increments are those of the current segment.
class CTweenShapeWVCubic : public CTweenShapeWV {
public:
    static constexpr const char* kClassName = "CTweenShapeWVCubic";
    CTweenShapeWVCubic(CFunDoc* doc, int mode, int outline, ColorRef background, ShapeByFrame* s1, int n1,
                       ShapeByFrame* s2, int n2, ShapeByFrame* s3, int n3, ShapeByFrame* s4, int kept);
    void Build() override;
    bool IsCubicTween() const override { return true; }
    ShapeByFrame* GetReferenceState() const override;
    int GetMode() const { return m_nMode; }
    // The current segment's two states and step count.
    static int SegmentSteps(int mode, int n1, int n2, int n3);

private:
    int m_nMode;
    float m_fX2 = 0, m_fY2 = 0, m_fX3 = 0, m_fY3 = 0;
    int m_nSteps1, m_nSteps2, m_nSteps3;
    ShapeByFrame* m_pS1;
    ShapeByFrame* m_pS2;
    ShapeByFrame* m_pS3;
    ShapeByFrame* m_pS4;
};

// ---- the tweens the vertex kinds build ------------------------------------------------

// The plain vertex-shape tween.
std::unique_ptr<CTweenShape> MakeVertexTween(CFunDoc* doc, int outline, ColorRef background, ShapeByFrame* start,
                                             int steps, ShapeByFrame* end, int kept);
// The line-outline tween.
std::unique_ptr<CTweenShape> MakeVertexTweenTL(CFunDoc* doc, int outline, ColorRef background, ShapeByFrame* start,
                                               int steps, ShapeByFrame* end, int kept);
// The mask tween.
std::unique_ptr<CTweenShape> MakeVertexMaskTween(CFunDoc* doc, int outline, ShapeByFrame* start, int steps,
                                                 ShapeByFrame* end, int kept);
// The cubic tween through four states.
std::unique_ptr<CTweenShape> MakeVertexCubicTween(CFunDoc* doc, int mode, int outline, ColorRef background,
                                                  ShapeByFrame* s1, int n1, ShapeByFrame* s2, int n2, ShapeByFrame* s3,
                                                  int n3, ShapeByFrame* s4, int kept);
// Which of the two plain kinds a start state asks for: the line-outline tween for an open,
// unfilled line with an outline body setting; otherwise the plain vertex tween.
bool WantsLineOutlineTween(const ShapeByFrame* start);

}  // namespace glim
