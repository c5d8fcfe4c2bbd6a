#pragma once
// N-sided shapes: the ordinary drawn shape of a movie, an outline of straight
// and curved points that can be filled with a colour, a gradient or a bitmap.

#include <array>
#include <memory>
#include <optional>

#include "kinds/vertex/vertex_shape.h"
#include "model/shape/gradient.h"
#include "model/shape/skeleton.h"

namespace glim {

class KindRegistry;

namespace app {
class ByteGrid;
}

inline constexpr KindInfo kNSidedKind{
    "NSidedShape", "NSidedByFrame",
    KindTrait::VertexShape | KindTrait::NSided | KindTrait::OutlineBody | KindTrait::CanHaveBones};

// ==== The shape: kind, records, copies and morph hints ====

class NSidedShape : public ShapeWV {
public:
    static constexpr const char* kClassName = "NSidedShape";
    NSidedShape() = default;
    explicit NSidedShape(const std::string& name, int closed = 1) : ShapeWV(name, closed) {}
    ~NSidedShape() override;

    KindId Kind() const override { return &kNSidedKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    void CopyTo(CShapeParent* target) const override;

    bool IsMorphHintPu() const { return m_bMorphHintPu != 0; }
    bool IsNotPureRotation() const { return m_bNotPureRotation != 0; }
    void SetMorphHintPu(int f) { m_bMorphHintPu = f ? 1 : 0; }
    void SetNotPureRotation(int f) { m_bNotPureRotation = f ? 1 : 0; }
    int GetShapePu() const override { return m_bMorphHintPu; }
    int GetShapeNu() const override { return m_bNotPureRotation; }
    void SetNSidedShapePu(int f) override { SetMorphHintPu(f); }
    void SetNSidedShapeNu(int f) override { SetNotPureRotation(f); }

    // The bitmap of the fill; the shape holds one counted use of it.
    CShapeBitmap* GetShapeBitmap() const override { return m_pShapeBitmap; }
    void SetShapeBitmap(CShapeBitmap* bitmap) override;
    void ReplaceBitmap(CShapeBitmap* oldBitmap, CShapeBitmap* newBitmap) override {
        ReplaceBitmapIfUsed(oldBitmap, newBitmap);
    }
    bool ReplaceBitmapIfUsed(CShapeBitmap* oldBitmap, CShapeBitmap* newBitmap);

    int m_bMorphHintPu = 0;      // "$pu$"
    int m_bNotPureRotation = 0;  // "$nu$"
    CShapeBitmap* m_pShapeBitmap = nullptr;
};

class NSidedByFrame : public ShapeWVByFrame, public ShapeBones {
public:
    static constexpr const char* kClassName = "NSidedByFrame";
    NSidedByFrame() = default;
    NSidedByFrame(CShapeParent* parent, ColorRef body, std::uint32_t borderThickness, ColorRef border, int filled);
    ~NSidedByFrame() override;
    KindId Kind() const override { return &kNSidedKind; }

    // ==== Skeleton and side outline ====

    bool IsNSided() const { return true; }
    ShapeBones* Bones() override { return this; }
    const ShapeBones* Bones() const override { return this; }
    bool CreateSkeleton(const KindRegistry& kinds) override;
    CSkeleton* GetSkeleton() const override { return m_pSkeleton.get(); }
    void SetSkeleton(std::unique_ptr<CSkeleton> s) override { m_pSkeleton = std::move(s); }
    bool DeleteSkeleton() override {
        m_pSkeleton.reset();
        return true;
    }

    // ==== Copies, fills, stroke outline and line-clearance grid ====

    std::unique_ptr<ShapeWVByFrame> Duplicate() const override;
    // A copy without the skeleton (the bones are attached by the caller).
    std::unique_ptr<NSidedByFrame> CloneForNewParent() const;
    // A copy bound to another shape parent, with cloned vertex parents given
    // to it; its skeleton's bones become new bones shapes of `movie`.
    std::unique_ptr<NSidedByFrame> CloneIntoParent(CShapeParent* parent, CFunMovie& movie) const;
    void CopyTo(ShapeByFrame* target) const override;

    void SetParentNuFlag(int flag) override {
        if (IsSelectable() && IsSelected() && m_pShapeParent) m_pShapeParent->SetNSidedShapeNu(flag);
    }

    CGradient* GetGradient() const override { return m_pGradient.get(); }
    void SetGradient(std::unique_ptr<CGradient> g) override { m_pGradient = std::move(g); }

    // Fill transforms of a drag, each computed from `start`, the state when
    // the drag began. a..d: the box (left, right, top, bottom); e..h: the
    // relative moves of its left, right, top and bottom sides.
    void ScaleBitmapFill(const NSidedByFrame* start, float a, float b, float c, float d, float e, float f, float g,
                         float h);
    void ScaleGradientFill(const NSidedByFrame* start, float e, float f, float g, float h);
    // The next three leave the fill alone while the editor's points are being edited.
    void RotateBitmapFill(const EditSettings& ed, const NSidedByFrame* start, float a, float b, float c, float d,
                          float sine, float cosine, float g, float h);
    void RotateGradientFill(const EditSettings& ed, const NSidedByFrame* start, float sine, float cosine, float centreX,
                            float centreY);
    void MoveBitmapFill(const EditSettings& ed, const NSidedByFrame* start, float dx, float dy);

    // The closed outline of a tapered open line (line styles 1 to 3): the
    // left side forward, then the right side back. Answers the vertex count
    // of the line (0 for a closed shape or fewer than two vertices).
    int BuildStrokeOutline();
    // The stroke outline is the side outline of line-outline tweens.
    void GetSideOutline(std::vector<const CVertexByFrame*>& out) const override;
    void RebuildSideOutline() override { BuildStrokeOutline(); }
    void DiscardSideOutline() override { ClearStrokeOutline(); }
    void ClearStrokeOutline() { m_pStrokeOutline.reset(); }
    int GetStrokeOutlineCount() const { return m_pStrokeOutline ? static_cast<int>(m_pStrokeOutline->size()) : 0; }
    // The stroke outline's vertices, made (empty) when there were none.
    std::vector<std::unique_ptr<CVertexByFrame>>& StrokeOutline();
    CVertexByFrame* GetStrokeOutlineVertex(int i) const;
    // Marks the shape's interior in the view's line-clearance grid: 1 in the
    // cells of every span, grown by two cells on its row and by one on the
    // rows above and below. Answers 1 when something was filled.
    int FillIntoGrid(app::ByteGrid& grid, PointI origin) const;

    // Half the width of the tapered line at position p (0 .. vertex count - 1).
    float StrokeHalfWidth(float p) const;

    // ==== Fill transform terms ====

    AffineF FillTransform() const override { return m_BitmapFill; }
    void SetFillTransform(const AffineF& fill) override { m_BitmapFill = fill; }
    void SaveBmpMatrix();
    void RestoreBmpMatrix();

    // ==== Fields ====

    // The bitmap fill's transform: a "$bsx$", b "$bco$", c "$bsi$", d "$bsy$", tx "$btx$", ty "$bty$".
    AffineF m_BitmapFill;
    // The fill transform SaveBmpMatrix kept, held apart (none while none was kept: restoring gives
    // the identity). A document holds a state per shape and key frame: what is rarely set is
    // held apart.
    std::unique_ptr<AffineF> m_pSavedBitmapFill;
    std::unique_ptr<CGradient> m_pGradient;
    // The skeleton of bones; kept and written, built by the bones features.
    std::unique_ptr<CSkeleton> m_pSkeleton;
    // The stroke outline of a tapered line, held apart while there is one (see BuildStrokeOutline).
    std::unique_ptr<std::vector<std::unique_ptr<CVertexByFrame>>> m_pStrokeOutline;
};

}  // namespace glim
