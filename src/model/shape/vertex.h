#pragma once
// Vertices of vector outlines. A CVertexParent exists once per vertex for the
// whole movie (segment kind, contour restart, selections across frames, use
// count); a CVertexByFrame once per key frame (position, control point of a
// curved segment, selection in that frame). Vertex i of every key frame is
// bound to vertex parent i of its shape.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/memory/object_pool.h"
#include "geom/affine.h"
#include "geom/geom_types.h"
#include "geom/point.h"
#include "geom/rect.h"

namespace glim {

class CShapeParent;

// ==== Outline records and mapping ====

// One outline point record: the point and the restart flag of its vertex.
struct OutlinePoint {
    PointI p;
    int restart = 0;
};
struct OutlinePointF {
    PointF p;
    int restart = 0;
};

// The smallest and largest coordinates of the records' points (right and bottom are the
// largest values themselves); the empty rectangle when there are none.
RectI BoundsOf(const std::vector<OutlinePoint>& pts);

// Placement of outline points: s = (q + shift) * scale; X = M s + pivot; the
// device point is (offset + X) * oversampling. M is the linear part of the
// matrix (its translation is not read: the pivot places the points), applied
// in double precision; scale is also the flattening scale of curves.
struct OutlineMapping {
    int depth = 3;
    PointI pivot;
    PointI offset;
    unsigned oversampling = 1;
    float scale = 1.0f;
    AffineF matrix;
    PointF shift;
};

// A vertex of an outline as plain values: its point and, for a curve, its control point.
struct OutlineVertex {
    float x = 0, y = 0;
    float cx = 0, cy = 0;
    bool curved = false;
    bool restart = false;
};

// The box of the device points AddOutlinePoints gives for the vertices in order, the pen
// starting at the first vertex's point (what a vertex state's bounds are made of): false, the box
// untouched, for no vertex.
bool OutlinePointsBox(const OutlineMapping& m, const OutlineVertex* vertices, std::size_t count, int& minX, int& minY,
                      int& maxX, int& maxY);

// ==== Drawing seam ====

// Receiver of the lines of DrawTo (the device context of the view).
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void LineTo(int x, int y) = 0;
};

// ==== Vertex parents ====

class CVertexByFrame;

// A 0/1 flag or mark of a vertex or vertex parent (millions of them in a large document).
using VertexFlag = std::uint8_t;

class CVertexParent {
public:
    static constexpr const char* kClassName = "CVertexParent";
    // A vertex parent per point of every vertex shape: they come from the object pool.
    GLIM_POOLED_OBJECTS
    explicit CVertexParent(int restart = 0) : m_bRestart(restart) {}
    virtual ~CVertexParent() { m_nValid = 0; }
    CVertexParent(const CVertexParent&) = delete;
    CVertexParent& operator=(const CVertexParent&) = delete;

    // The kind's answers, kept by its constructor: they are asked of every vertex of every tween.
    bool IsSpline() const { return m_nKind == Kind::Spline; }
    // Whether CreateVertexByFrame makes a vertex (the kinds of straight and curved points).
    bool MakesVertices() const { return m_nKind != Kind::Plain; }
    virtual int GetRotationJoint() const { return 0; }
    virtual void SetRotationJoint(int) {}
    virtual std::unique_ptr<CVertexParent> Clone() const { return nullptr; }
    virtual std::unique_ptr<CVertexByFrame> CreateVertexByFrame() { return nullptr; }
    virtual std::unique_ptr<CVertexParent> ConvertKind() const { return nullptr; }

    void AddRef() { ++m_nUseCount; }
    void Release() { --m_nUseCount; }
    void ResetRefCount() { m_nUseCount = 0; }
    int GetUseCount() const { return m_nUseCount; }
    bool IsAllFramesSelected() const { return m_bAllFramesSelected != 0; }
    bool IsAllFramesControlSelected() const { return m_bAllFramesControlSelected != 0; }
    bool IsRestart() const { return m_bRestart != 0; }
    void SetRestart(int r) { m_bRestart = r; }
    bool IsValid() const { return m_nValid == 1; }
    void Invalidate() { m_nValid = 0; }

    // A parent per point of every vertex shape: the flags and marks (0 or 1) take a byte each.
    // The restart flag stays an int: a document may hold any integer there, kept as read.
    int m_nUseCount = 0;
    int m_bRestart = 0;  // "$r$"
    VertexFlag m_bAllFramesSelected = 0;
    VertexFlag m_bAllFramesControlSelected = 0;
    VertexFlag m_nValid = 1;
    VertexFlag m_bMark = 0;
    VertexFlag m_bKeepSelected = 0;
    VertexFlag m_bKeepControlSelected = 0;

protected:
    enum class Kind : VertexFlag { Plain, Line, Spline };
    CVertexParent(int restart, Kind kind) : m_bRestart(restart), m_nKind(kind) {}
    void CopyFlagsTo(CVertexParent& target) const;

private:
    Kind m_nKind = Kind::Plain;
};

class CLineVertexParent : public CVertexParent {
public:
    static constexpr const char* kClassName = "CLineVertexParent";
    explicit CLineVertexParent(int restart = 0) : CVertexParent(restart, Kind::Line) {}
    int GetRotationJoint() const override { return m_bRotationJoint; }
    void SetRotationJoint(int v) override { m_bRotationJoint = v != 0 ? 1 : 0; }
    std::unique_ptr<CVertexParent> Clone() const override;
    std::unique_ptr<CVertexByFrame> CreateVertexByFrame() override;
    std::unique_ptr<CVertexParent> ConvertKind() const override;

    // 0 or 1: the document holds nothing else there. Fits in the base class's tail.
    VertexFlag m_bRotationJoint = 0;  // "$rn$"
};

class CSplineVertexParent : public CVertexParent {
public:
    static constexpr const char* kClassName = "CSplineVertexParent";
    explicit CSplineVertexParent(int restart = 0) : CVertexParent(restart, Kind::Spline) {}
    std::unique_ptr<CVertexParent> Clone() const override;
    std::unique_ptr<CVertexByFrame> CreateVertexByFrame() override;
    std::unique_ptr<CVertexParent> ConvertKind() const override;
};

// A new vertex parent of a curved or a straight segment.
inline std::unique_ptr<CVertexParent> NewVertexParent(bool spline, int restart = 0) {
    if (spline) return std::make_unique<CSplineVertexParent>(restart);
    return std::make_unique<CLineVertexParent>(restart);
}

// ==== Vertex states: model and geometry ====

class CVertexByFrame {
public:
    static constexpr const char* kClassName = "CVertexByFrame";
    // A vertex per point, shape and key frame: they come from the object pool.
    GLIM_POOLED_OBJECTS
    CVertexByFrame() = default;
    explicit CVertexByFrame(CVertexParent* parent);
    virtual ~CVertexByFrame();
    CVertexByFrame(const CVertexByFrame&) = delete;
    CVertexByFrame& operator=(const CVertexByFrame&) = delete;

    // ---- kind ----------------------------------------------------------
    virtual bool IsT1() const { return false; }
    virtual bool IsT2() const { return false; }
    virtual bool IsSpline() const { return false; }
    virtual bool IsControlSelected() const { return false; }

    // ---- geometry ------------------------------------------------------
    // Appends the outline records of the segment ending here; `cur` is the
    // current device point (in and out). Answers the restart flag carried.
    virtual int AddOutlinePoints(const OutlineMapping& m, PointI& cur, std::vector<OutlinePoint>& out) const;
    virtual int AddOutlinePointsF(const OutlineMapping& m, PointF& cur, std::vector<OutlinePointF>& out) const;
    virtual int AddOutlinePointsFine(const OutlineMapping& m, PointF& cur, std::vector<OutlinePointF>& out) const;
    virtual int AddControlPolygon(const OutlineMapping& m, std::vector<OutlinePoint>& out) const;
    virtual void DrawTo(LineSink& dc, PointI& cur, PointI origin, float zx, float zy) const;
    // Hit tests of the point's handle square (handleSize: the editor's setting).
    bool HitTest(PointI p, int dx, int dy, PointI origin, float zoom, int large, int handleSize) const;
    virtual bool HitTestControl(PointI /*p*/, int /*dx*/, int /*dy*/, PointI /*origin*/, float /*zoom*/, int /*large*/,
                                int /*handleSize*/) const {
        return false;
    }

    // ---- control point (curves only) -----------------------------------
    virtual float GetControlX() const { return 0.0f; }
    virtual float GetControlY() const { return 0.0f; }
    virtual void SetControlX(float) {}
    virtual void SetControlY(float) {}
    virtual float GetX2() const { return 0.0f; }
    virtual float GetY2() const { return 0.0f; }
    virtual void SetX2(float) {}
    virtual void SetY2(float) {}
    virtual float GetControlX2() const { return 0.0f; }
    virtual float GetControlY2() const { return 0.0f; }
    virtual void SetControlX2(float) {}
    virtual void SetControlY2(float) {}
    virtual int GetControlViewX(PointI /*origin*/, float /*zoom*/) const { return 0; }
    virtual int GetControlViewY(PointI /*origin*/, float /*zoom*/) const { return 0; }
    virtual void SetControlFromPoints(PointI /*p*/, PointI /*origin*/, float /*zoom*/) {}
    virtual void SelectControl() {}
    virtual void SelectControlAllFrames() {}
    virtual void DeselectControl() {}

    // ---- edits ---------------------------------------------------------
    virtual void MoveBy(int /*dx*/, int /*dy*/, float /*zoom*/) {}
    virtual void MoveByF(float /*dx*/, float /*dy*/) {}
    virtual void ScaleAbout(float /*f*/, float /*cx*/, float /*cy*/) {}
    virtual void MultiplyY(double /*k*/) {}
    virtual void ScaleYAbout(float /*f*/, float /*cy*/) {}
    virtual void MultiplyX(double /*k*/) {}
    // Maps anchor and control point through p -> f(p).
    template <class F>
    void Transform(F f) {
        f(m_x, m_y);
        if (IsSpline()) {
            float cx = GetControlX(), cy = GetControlY();
            f(cx, cy);
            SetControlX(cx);
            SetControlY(cy);
        }
    }

    // ---- copying and conversion ----------------------------------------
    virtual void SetParent(CVertexParent* parent) { m_pVertexParent = parent; }
    virtual std::unique_ptr<CVertexByFrame> Clone() const { return nullptr; }
    virtual void CopyTo(CVertexByFrame* target) const;
    virtual std::unique_ptr<CVertexByFrame> ConvertKind(CVertexParent* /*newParent*/, float /*cx*/,
                                                        float /*cy*/) const {
        return nullptr;
    }

    // ---- plain access --------------------------------------------------
    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    CVertexByFrame* SetX(float x) {
        m_x = x;
        return this;
    }
    CVertexByFrame* SetY(float y) {
        m_y = y;
        return this;
    }
    CVertexParent* GetParent() const { return m_pVertexParent; }
    bool IsRestart() const { return m_pVertexParent && m_pVertexParent->m_bRestart; }
    bool IsSelected() const;
    int GetViewX(PointI origin, float zoom) const;
    int GetViewY(PointI origin, float zoom) const;
    void Select() { m_bSelected = 1; }
    void Deselect();
    void SelectAllFrames();
    bool IsValid() const { return m_nValid == 1; }
    void Invalidate() { m_nValid = 0; }

    // Packed without holes: a document holds a vertex per point, shape and key frame. The two
    // flags (0 or 1) take a byte each and leave room in the tail for a curve's control flag; the
    // bone marks are the bones features' own integers.
    CVertexParent* m_pVertexParent = nullptr;
    float m_x = 0.0f;
    float m_y = 0.0f;
    int m_nBoneMark1 = 0;
    int m_nBoneMark2 = 0;
    VertexFlag m_bSelected = 0;
    VertexFlag m_nValid = 1;
};

class CLineVertexByFrame : public CVertexByFrame {
public:
    static constexpr const char* kClassName = "CLineVertexByFrame";
    CLineVertexByFrame() = default;
    explicit CLineVertexByFrame(CVertexParent* parent) : CVertexByFrame(parent) {}
    CLineVertexByFrame(CVertexParent* parent, PointI p);
    CLineVertexByFrame(CVertexParent* parent, PointI p, PointI origin, float zoom);
    CLineVertexByFrame(CVertexParent* parent, float x, float y, PointI origin = {}, float zoom = 1.0f);

    int AddOutlinePoints(const OutlineMapping& m, PointI& cur, std::vector<OutlinePoint>& out) const override;
    int AddOutlinePointsF(const OutlineMapping& m, PointF& cur, std::vector<OutlinePointF>& out) const override;
    int AddOutlinePointsFine(const OutlineMapping& m, PointF& cur, std::vector<OutlinePointF>& out) const override;
    int AddControlPolygon(const OutlineMapping& m, std::vector<OutlinePoint>& out) const override;
    void DrawTo(LineSink& dc, PointI& cur, PointI origin, float zx, float zy) const override;
    void MoveBy(int dx, int dy, float zoom) override;
    void MoveByF(float dx, float dy) override;
    void ScaleAbout(float f, float cx, float cy) override;
    void MultiplyY(double k) override;
    void ScaleYAbout(float f, float cy) override;
    void MultiplyX(double k) override;
    std::unique_ptr<CVertexByFrame> Clone() const override;
    std::unique_ptr<CVertexByFrame> ConvertKind(CVertexParent* newParent, float cx, float cy) const override;

protected:
    virtual std::unique_ptr<CLineVertexByFrame> NewOfKind() const { return std::make_unique<CLineVertexByFrame>(); }
};

class CSplineVertexByFrame : public CVertexByFrame {
public:
    static constexpr const char* kClassName = "CSplineVertexByFrame";
    CSplineVertexByFrame() = default;
    explicit CSplineVertexByFrame(CVertexParent* parent) : CVertexByFrame(parent) {}
    CSplineVertexByFrame(CVertexParent* parent, PointI anchor, PointI control, PointI origin, float zoom);
    CSplineVertexByFrame(CVertexParent* parent, PointI anchor, float cx, float cy, PointI origin, float zoom);
    CSplineVertexByFrame(CVertexParent* parent, float ax, float ay, float cx, float cy, PointI origin = {},
                         float zoom = 1.0f);

    bool IsSpline() const override { return true; }
    bool IsControlSelected() const override;
    int AddOutlinePoints(const OutlineMapping& m, PointI& cur, std::vector<OutlinePoint>& out) const override;
    int AddOutlinePointsF(const OutlineMapping& m, PointF& cur, std::vector<OutlinePointF>& out) const override;
    int AddOutlinePointsFine(const OutlineMapping& m, PointF& cur, std::vector<OutlinePointF>& out) const override;
    int AddControlPolygon(const OutlineMapping& m, std::vector<OutlinePoint>& out) const override;
    void DrawTo(LineSink& dc, PointI& cur, PointI origin, float zx, float zy) const override;
    bool HitTestControl(PointI p, int dx, int dy, PointI origin, float zoom, int large, int handleSize) const override;
    float GetControlX() const override { return m_xControl; }
    float GetControlY() const override { return m_yControl; }
    void SetControlX(float v) override { m_xControl = v; }
    void SetControlY(float v) override { m_yControl = v; }
    int GetControlViewX(PointI origin, float zoom) const override;
    int GetControlViewY(PointI origin, float zoom) const override;
    void SetControlFromPoints(PointI p, PointI origin, float zoom) override;
    void SelectControl() override { m_bControlSelected = 1; }
    void SelectControlAllFrames() override;
    void DeselectControl() override;
    void MoveBy(int dx, int dy, float zoom) override;
    void MoveByF(float dx, float dy) override;
    void ScaleAbout(float f, float cx, float cy) override;
    void MultiplyY(double k) override;
    void ScaleYAbout(float f, float cy) override;
    void MultiplyX(double k) override;
    std::unique_ptr<CVertexByFrame> Clone() const override;
    std::unique_ptr<CVertexByFrame> ConvertKind(CVertexParent* newParent, float cx, float cy) const override;

    VertexFlag m_bControlSelected = 0;
    float m_xControl = 0.0f;
    float m_yControl = 0.0f;

protected:
    virtual std::unique_ptr<CSplineVertexByFrame> NewOfKind() const { return std::make_unique<CSplineVertexByFrame>(); }
};

// Kinds of the SWF import (a second anchor / control point for the end state
// of a morph) and of the stroke outline of glyphs (forward T1, return T2).
class CLineVertexByFrame2 : public CLineVertexByFrame {
public:
    using CLineVertexByFrame::CLineVertexByFrame;
    float GetX2() const override { return m_x2; }
    float GetY2() const override { return m_y2; }
    void SetX2(float v) override { m_x2 = v; }
    void SetY2(float v) override { m_y2 = v; }
    std::unique_ptr<CVertexByFrame> Clone() const override;
    float m_x2 = 0.0f, m_y2 = 0.0f;

protected:
    std::unique_ptr<CLineVertexByFrame> NewOfKind() const override { return std::make_unique<CLineVertexByFrame2>(); }
};

class CSplineVertexByFrame2 : public CSplineVertexByFrame {
public:
    using CSplineVertexByFrame::CSplineVertexByFrame;
    float GetX2() const override { return m_x2; }
    float GetY2() const override { return m_y2; }
    void SetX2(float v) override { m_x2 = v; }
    void SetY2(float v) override { m_y2 = v; }
    float GetControlX2() const override { return m_xControl2; }
    float GetControlY2() const override { return m_yControl2; }
    void SetControlX2(float v) override { m_xControl2 = v; }
    void SetControlY2(float v) override { m_yControl2 = v; }
    std::unique_ptr<CVertexByFrame> Clone() const override;
    float m_x2 = 0.0f, m_y2 = 0.0f, m_xControl2 = 0.0f, m_yControl2 = 0.0f;

protected:
    std::unique_ptr<CSplineVertexByFrame> NewOfKind() const override {
        return std::make_unique<CSplineVertexByFrame2>();
    }
};

// A vertex of a stroke outline marked with its side: Side 1 for the forward
// side (T1), 2 for the side coming back (T2).
template <class Base, int Side>
class CSideVertexByFrame : public Base {
public:
    using Base::Base;
    bool IsT1() const override { return Side == 1; }
    bool IsT2() const override { return Side == 2; }

protected:
    std::unique_ptr<Base> NewOfKind() const override { return std::make_unique<CSideVertexByFrame>(); }
};
using CT1LineVertexByFrame = CSideVertexByFrame<CLineVertexByFrame, 1>;
using CT2LineVertexByFrame = CSideVertexByFrame<CLineVertexByFrame, 2>;
using CT1SplineVertexByFrame = CSideVertexByFrame<CSplineVertexByFrame, 1>;
using CT2SplineVertexByFrame = CSideVertexByFrame<CSplineVertexByFrame, 2>;

// The sizes the object pool's size classes are chosen for (a curve vertex's fields fill the tail
// of its base; a line parent's rotation joint the tail of the parent).
static_assert(sizeof(void*) != 8 || (sizeof(CVertexParent) == 24 && sizeof(CLineVertexParent) == 24 &&
                                     sizeof(CVertexByFrame) == 40 && sizeof(CSplineVertexByFrame) == 48));

}  // namespace glim
