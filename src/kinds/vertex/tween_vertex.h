#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "geom/point.h"
#include "model/shape/vertex.h"

namespace glim {

// An in-between vertex of a vertex-shape tween: knows its vertex in the key frames that bound the
// tween and answers its position (and control point, for curves) at a fraction t of the way.
// Positions are relative to the shape's position in the first key frame.
class CTweenVertex {
public:
    static constexpr const char* kClassName = "CTweenVertex";
    virtual ~CTweenVertex() = default;

    virtual bool IsSpline() const { return false; }
    // Outline records of the segment ending here at fraction t, mapped like a per-frame vertex.
    virtual int AddOutlinePoints(const OutlineMapping& m, float t, PointI& cur, std::vector<OutlinePoint>& out) const;
    virtual int AddControlPolygon(const OutlineMapping& m, float t, std::vector<OutlinePoint>& out) const;
    virtual float GetXAt(float t) const {
        (void)t;
        return 0.0f;
    }
    virtual float GetYAt(float t) const {
        (void)t;
        return 0.0f;
    }
    virtual float GetControlXAt(float t) const {
        (void)t;
        return 0.0f;
    }
    virtual float GetControlYAt(float t) const {
        (void)t;
        return 0.0f;
    }

    // Key point i: 0 and 1 in the key frames at the ends of this tween, 2 and 3 in the next two
    // (cubic paths only; the origin for the other kinds).
    PointF Key(int i) const { return i == 0 ? PointF{m_x0, m_y0} : i == 1 ? PointF{m_x1, m_y1} : LaterKey(i); }
    void SetKey(int i, PointF p);
    // The control point of key point i (curves only; the origin for lines).
    virtual PointF KeyControl(int /*i*/) const { return {}; }
    virtual void SetKeyControl(int /*i*/, PointF /*p*/) {}
    virtual float GetControlAngle0() const { return 0.0f; }
    virtual float GetControlAngleStep() const { return 0.0f; }
    virtual float GetControlRadius0() const { return 0.0f; }
    virtual float GetControlRadiusStep() const { return 0.0f; }
    virtual void SetControlAngle0(float) {}
    virtual void SetControlAngleStep(float) {}
    virtual void SetControlRadius0(float) {}
    virtual void SetControlRadiusStep(float) {}

    virtual void SetupCubic(int segment, int frames0, int frames1, int frames2, float ox0, float oy0, float ox1,
                            float oy1, float ox2, float oy2, float ox3, float oy3);
    virtual void SetupLinear(float a, float b);
    virtual void DrawTo(LineSink& dc, float t, PointI& cur, PointI origin) const;
    virtual int GetFramePosition(float t) const {
        (void)t;
        return 0;
    }

    void SetParent(CVertexParent* parent) { m_pVertexParent = parent; }
    CVertexParent* GetParent() const { return m_pVertexParent; }
    int GetRestart() const { return m_pVertexParent ? m_pVertexParent->m_bRestart : 0; }
    void SetAngle0(float v) { m_angle0 = v; }
    void SetAngleStep(float v) { m_angleStep = v; }
    void SetRadius0(float v) { m_radius0 = v; }
    void SetRadiusStep(float v) { m_radiusStep = v; }
    float GetAngle0() const { return m_angle0; }
    float GetAngleStep() const { return m_angleStep; }
    float GetRadius0() const { return m_radius0; }
    float GetRadiusStep() const { return m_radiusStep; }

    float m_x0 = 0, m_y0 = 0, m_x1 = 0, m_y1 = 0;
    float m_dx = 0, m_dy = 0;
    float m_angle0 = 0, m_angleStep = 0, m_radius0 = 0, m_radiusStep = 0;
    CVertexParent* m_pVertexParent = nullptr;

protected:
    // Key points 2 and 3, which only the cubic kinds keep.
    virtual PointF LaterKey(int /*i*/) const { return {}; }
    virtual void SetLaterKey(int /*i*/, PointF /*p*/) {}
};

class CTweenLineVertex : public CTweenVertex {
public:
    static constexpr const char* kClassName = "CTweenLineVertex";
    int AddOutlinePoints(const OutlineMapping& m, float t, PointI& cur, std::vector<OutlinePoint>& out) const override;
    int AddControlPolygon(const OutlineMapping& m, float t, std::vector<OutlinePoint>& out) const override;
    float GetXAt(float t) const override { return t * m_dx + m_x0; }
    float GetYAt(float t) const override { return t * m_dy + m_y0; }
    void SetupLinear(float a, float b) override;
    void DrawTo(LineSink& dc, float t, PointI& cur, PointI origin) const override;

    mutable int m_xLast = 0;
    mutable int m_yLast = 0;
};

class CTweenSplineVertex : public CTweenVertex {
public:
    static constexpr const char* kClassName = "CTweenSplineVertex";
    bool IsSpline() const override { return true; }
    int AddOutlinePoints(const OutlineMapping& m, float t, PointI& cur, std::vector<OutlinePoint>& out) const override;
    int AddControlPolygon(const OutlineMapping& m, float t, std::vector<OutlinePoint>& out) const override;
    float GetXAt(float t) const override { return t * m_dx + m_x0; }
    float GetYAt(float t) const override { return t * m_dy + m_y0; }
    float GetControlXAt(float t) const override { return t * m_dxc + m_xc0; }
    float GetControlYAt(float t) const override { return t * m_dyc + m_yc0; }
    PointF KeyControl(int i) const override;
    void SetKeyControl(int i, PointF p) override;
    float GetControlAngle0() const override { return m_cAngle0; }
    float GetControlAngleStep() const override { return m_cAngleStep; }
    float GetControlRadius0() const override { return m_cRadius0; }
    float GetControlRadiusStep() const override { return m_cRadiusStep; }
    void SetControlAngle0(float v) override { m_cAngle0 = v; }
    void SetControlAngleStep(float v) override { m_cAngleStep = v; }
    void SetControlRadius0(float v) override { m_cRadius0 = v; }
    void SetControlRadiusStep(float v) override { m_cRadiusStep = v; }
    void SetupLinear(float a, float b) override;
    void DrawTo(LineSink& dc, float t, PointI& cur, PointI origin) const override;

    float m_xc0 = 0, m_yc0 = 0, m_xc1 = 0, m_yc1 = 0;
    float m_dxc = 0, m_dyc = 0;
    float m_cAngle0 = 0, m_cAngleStep = 0, m_cRadius0 = 0, m_cRadiusStep = 0;
};

// The smooth path through four key frames: a cubic in the frame position whose value at the two
// inner key frames is exactly the vertex there.
struct CubicPath {
    int m_nSegment = 0;
    int m_nFrames0 = 0, m_nFrames1 = 0, m_nFrames2 = 0;
    float m_ox0 = 0, m_oy0 = 0, m_ox1 = 0, m_oy1 = 0, m_ox2 = 0, m_oy2 = 0, m_ox3 = 0, m_oy3 = 0;

    void Setup(int segment, int frames0, int frames1, int frames2, float ox0, float oy0, float ox1, float oy1,
               float ox2, float oy2, float ox3, float oy3);
    int FramePosition(float t) const;
    // u on the whole curve for fraction t of this tween's span.
    double Parameter(float t) const;
    int TotalSteps() const { return m_nFrames0 + m_nFrames1 + m_nFrames2 + 3; }
};

// Bernstein coefficients through four points at the parameters 0, L, L2 and 1.
struct CubicCoefficients {
    float b0 = 0, b3 = 0, b1 = 0, b2 = 0;
    void Solve(const CubicPath& path, float p0, float p1, float p2, float p3);
    double At(double u) const;
};

class CTweenLineVertexCubic : public CTweenLineVertex {
public:
    static constexpr const char* kClassName = "CTweenLineVertexCubic";
    float GetXAt(float t) const override;
    float GetYAt(float t) const override;
    void SetupCubic(int segment, int frames0, int frames1, int frames2, float ox0, float oy0, float ox1, float oy1,
                    float ox2, float oy2, float ox3, float oy3) override;
    int GetFramePosition(float t) const override { return m_path.FramePosition(t); }

    CubicPath m_path;
    float m_xKey2 = 0, m_yKey2 = 0, m_xKey3 = 0, m_yKey3 = 0;
    CubicCoefficients m_bx, m_by;

protected:
    PointF LaterKey(int i) const override;
    void SetLaterKey(int i, PointF p) override;
};

class CTweenSplineVertexCubic : public CTweenSplineVertex {
public:
    static constexpr const char* kClassName = "CTweenSplineVertexCubic";
    float GetXAt(float t) const override;
    float GetYAt(float t) const override;
    float GetControlXAt(float t) const override;
    float GetControlYAt(float t) const override;
    PointF KeyControl(int i) const override;
    void SetKeyControl(int i, PointF p) override;
    void SetupCubic(int segment, int frames0, int frames1, int frames2, float ox0, float oy0, float ox1, float oy1,
                    float ox2, float oy2, float ox3, float oy3) override;
    int GetFramePosition(float t) const override { return m_path.FramePosition(t); }

    CubicPath m_path;
    float m_xKey2 = 0, m_yKey2 = 0, m_xKey3 = 0, m_yKey3 = 0;
    float m_xcKey2 = 0, m_ycKey2 = 0, m_xcKey3 = 0, m_ycKey3 = 0;
    CubicCoefficients m_bx, m_by, m_bcx, m_bcy;

protected:
    PointF LaterKey(int i) const override;
    void SetLaterKey(int i, PointF p) override;
};

// The in-between vertices of one tween, held by value in one array, so that a tween of n points
// makes no n objects of its own. A list holds the linear kinds or (made for cubic paths) the
// cubic kinds; each entry is of its vertex parent's kind, line or curve.
class TweenVertexList {
public:
    // The arrays come from (and go back to) the thread's spare arrays: tweens are built and
    // dropped by the thousand.
    TweenVertexList();
    ~TweenVertexList();
    TweenVertexList(const TweenVertexList&) = delete;
    TweenVertexList& operator=(const TweenVertexList&) = delete;

    // Empties the list, with room for n vertices of the linear or cubic kinds.
    void Reset(std::size_t n, bool cubic);
    // Appends the in-between vertex of the parent's kind; the reference holds until the next Add.
    // (Inline: a build adds one per vertex of its shape.)
    [[gnu::always_inline]] CTweenVertex& Add(CVertexParent* parent) {
        const bool curve = parent && parent->IsSpline();
        CTweenVertex& v = m_bCubic ? Append(m_Cubic, curve) : Append(m_Linear, curve);
        v.SetParent(parent);
        m_nCurves += curve ? 1 : 0;
        m_Kinds.push_back(static_cast<std::uint8_t>((curve ? kCurveKind : 0) |
                                                    (parent && parent->MakesVertices() ? kMakesVerticesKind : 0)));
        return v;
    }
    std::size_t size() const { return m_Entries.size(); }
    bool empty() const { return m_Entries.empty(); }
    // Entry i (i < size()). Like a list of owned pointers, a const list still hands out its
    // vertices for change.
    CTweenVertex* operator[](std::size_t i) const { return m_Entries[i]; }
    // What entry i's vertex parent is, found as it was added (i < size()).
    struct Kind {
        bool curve = false;          // a curve vertex
        bool makesVertices = false;  // its parent makes per-frame vertices
    };
    Kind KindOf(std::size_t i) const {
        return Kind{(m_Kinds[i] & kCurveKind) != 0, (m_Kinds[i] & kMakesVerticesKind) != 0};
    }
    // The curve entries.
    std::size_t CurveCount() const { return m_nCurves; }

private:
    using LinearSlot = std::variant<CTweenLineVertex, CTweenSplineVertex>;
    using CubicSlot = std::variant<CTweenLineVertexCubic, CTweenSplineVertexCubic>;
    template <class Slot>
    [[gnu::always_inline]] CTweenVertex& Append(std::vector<Slot>& slots, bool curve) {
        const bool moves = slots.size() == slots.capacity();
        // The alternative just made is known: no visit to find it.
        CTweenVertex* made = curve
                                 ? static_cast<CTweenVertex*>(&std::get<1>(slots.emplace_back(std::in_place_index<1>)))
                                 : static_cast<CTweenVertex*>(&std::get<0>(slots.emplace_back(std::in_place_index<0>)));
        if (moves) [[unlikely]] {
            // The array grew past its room: every entry moved.
            auto base = [](CTweenVertex& v) { return &v; };
            for (std::size_t i = 0; i + 1 < slots.size(); ++i) m_Entries[i] = std::visit(base, slots[i]);
        }
        m_Entries.push_back(made);
        return *made;
    }

    static constexpr std::uint8_t kCurveKind = 1;
    static constexpr std::uint8_t kMakesVerticesKind = 2;

    bool m_bCubic = false;
    std::size_t m_nCurves = 0;
    std::vector<std::uint8_t> m_Kinds;  // each entry's Kind as bits
    std::vector<LinearSlot> m_Linear;
    std::vector<CubicSlot> m_Cubic;
    std::vector<CTweenVertex*> m_Entries;  // each entry's vertex, in one of the two arrays
};

}  // namespace glim
