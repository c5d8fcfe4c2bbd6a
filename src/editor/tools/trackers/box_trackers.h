#pragma once
// The trackers that work on the selection box: slant, scale (and its gradient-
// and image-fill twins), squish and perspective. Each keeps its outline, the
// offsets of the current drag and the edge factors derived from them; the
// handles' squares are laid out from the outline and the offsets.

#include <array>

#include "editor/table/command_ids.h"
#include "editor/tools/trackers/transform_tracker.h"

namespace glim::editor {

// The edge offsets of a drag in view pixels.
struct EdgeOffsets {
    int top = 0, bottom = 0, left = 0, right = 0;
};

// The four corners of an outline: x of top-left, bottom-left, top-right, bottom-right, then y.
struct CornerOutline {
    int TLx = 0, BLx = 0, TRx = 0, BRx = 0;
    int TLy = 0, BLy = 0, TRy = 0, BRy = 0;
    void Set(const RectI& box) {
        TLx = BLx = box.left;
        TRx = BRx = box.right;
        TLy = TRy = box.top;
        BLy = BRy = box.bottom;
    }
};

// A tracker whose numbered handles move its outline's edges.
class EdgeDragTracker : public TransformTracker {
public:
    void OnButtonDown(unsigned flags, int x, int y) override;

    const EdgeOffsets& Offsets() const { return m_Offsets; }
    const TransformParams& Factors() const { return m_Factors; }
    int ActiveHandle() const { return m_nHandle; }

protected:
    using TransformTracker::TransformTracker;
    // The first handle (1, 2, ...) whose square holds the point; 0 for none.
    virtual int HitHandle(int x, int y) const = 0;
    virtual int HandleCursor(int handle) const = 0;
    // A move that is no drag only sets the cursor of the handle under the pointer: true.
    bool Hovered(unsigned flags, int x, int y);
    // The start of every tracker: box, centre (halved in whole pixels), offsets and factors cleared.
    void StartOnBox(const RectI& box);
    // After the drag is folded into the outline: the offsets and factors go, the gesture ends.
    void ClearDrag();

    EdgeOffsets m_Offsets;
    TransformParams m_Factors;
    int m_nHandle = 0;
};

class SlantTracker : public EdgeDragTracker {
public:
    static constexpr int kId = cmd::ID_SLANT;
    explicit SlantTracker(EditorContext& owner) : EdgeDragTracker(kId, owner) {}
    void Start(const RectI& box) override;
    void Draw(RasterCanvas& canvas) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;
    const std::array<RectI, 4>& Handles() const { return m_Handles; }

protected:
    int HitHandle(int x, int y) const override;
    int HandleCursor(int handle) const override { return handle <= 2 ? kCursorSizeWE : kCursorSizeNS; }

private:
    void Layout();
    std::array<RectI, 4> m_Handles{};
    CornerOutline m_C;
};

class ScaleTracker : public EdgeDragTracker {
public:
    static constexpr int kId = cmd::ID_RESIZE_SCALE;
    explicit ScaleTracker(EditorContext& owner) : ScaleTracker(kId, owner) {}
    void Start(const RectI& box) override;
    void Draw(RasterCanvas& canvas) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;
    // The outline (view pixels) before the current drag.
    RectI Outline() const { return RectI{m_nLeft, m_nTop, m_nRight, m_nBottom}; }
    const std::array<RectI, 5>& Handles() const { return m_Handles; }

protected:
    ScaleTracker(int id, EditorContext& owner) : EdgeDragTracker(id, owner) {}
    virtual TransformKind Kind() const { return TransformKind::Scale; }
    int HitHandle(int x, int y) const override;
    int HandleCursor(int handle) const override;

private:
    void Layout();
    std::array<RectI, 5> m_Handles{};
    int m_nLeft = 0, m_nRight = 0, m_nTop = 0, m_nBottom = 0;
};

class GradientScaleTracker : public ScaleTracker {
public:
    static constexpr int kId = cmd::ID_SCALE_GRADIENT;
    explicit GradientScaleTracker(EditorContext& owner) : ScaleTracker(kId, owner) {}

protected:
    TransformKind Kind() const override { return TransformKind::GradientScale; }
};

class ImageScaleTracker : public ScaleTracker {
public:
    static constexpr int kId = cmd::ID_SCALE_IMAGE;
    explicit ImageScaleTracker(EditorContext& owner) : ScaleTracker(kId, owner) {}

protected:
    TransformKind Kind() const override { return TransformKind::BitmapScale; }
};

// The squish's spread: the other extent n that keeps the area with this extent v,
// as the move of each of its two edges (negated half the change, rounded).
int SquishSpread(double area, int v, int n);

class SquishTracker : public EdgeDragTracker {
public:
    static constexpr int kId = cmd::ID_SQUISH;
    explicit SquishTracker(EditorContext& owner) : EdgeDragTracker(kId, owner) {}
    void Start(const RectI& box) override;
    void Draw(RasterCanvas& canvas) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;
    double Area() const { return m_dArea; }
    const std::array<RectI, 4>& Handles() const { return m_Handles; }

protected:
    int HitHandle(int x, int y) const override;
    int HandleCursor(int handle) const override { return handle <= 2 ? kCursorSizeNS : kCursorSizeWE; }

private:
    void Layout();
    std::array<RectI, 4> m_Handles{};
    CornerOutline m_C;
    double m_dArea = 0.0;
};

class PerspectiveTracker : public EdgeDragTracker {
public:
    static constexpr int kId = cmd::ID_PERSPECTIVE;
    explicit PerspectiveTracker(EditorContext& owner) : EdgeDragTracker(kId, owner) {}
    void Start(const RectI& box) override;
    void Draw(RasterCanvas& canvas) override;
    void OnMouseMove(unsigned flags, int x, int y) override;
    void OnButtonUp(unsigned flags, int x, int y) override;
    RectI Outline() const { return RectI{m_nLeft, m_nTop, m_nRight, m_nBottom}; }
    // Squares 1 to 4 are the edges, 5 the centre.
    const std::array<RectI, 5>& Handles() const { return m_Handles; }

protected:
    int HitHandle(int x, int y) const override;
    int HandleCursor(int handle) const override;

private:
    void Layout();
    std::array<RectI, 5> m_Handles{};
    int m_nCentreDx = 0, m_nCentreDy = 0;
    int m_nLeft = 0, m_nRight = 0, m_nTop = 0, m_nBottom = 0;
};

}  // namespace glim::editor
