#pragma once
// Non-text symbols: a drawn n-sided shape kept once, as the glyph of a glyph
// holder, and shown by any number of instances, each with its own position,
// 2×2 transform, body colour and transparency. Editing the glyph changes
// every instance.
//
// CNonTextGlyphParent and CNonTextGlyph are the drawing: an n-sided shape in
// the movie's symbol glyph parents (not among its shapes) whose state lives in
// a holder's modification state, with its origin at the top-left of its
// outline. CShapeNonText is the symbol (one counted use of the holder) and
// CNonTextByFrame an instance in one key frame, which measures, hit-tests and
// draws by mapping between the stage and the glyph's own coordinates.

#include <memory>
#include <string>
#include <vector>

#include "kinds/nsided/nontext/nontext_points.h"
#include "kinds/nsided/nsided.h"
#include "kinds/symbol/symbol_shape.h"

namespace glim {

inline constexpr KindInfo kNonTextGlyphKind{
    "CNonTextGlyphParent", "CNonTextGlyph",
    KindTrait::VertexShape | KindTrait::NSided | KindTrait::Glyph | KindTrait::OutlineBody};

inline constexpr KindInfo kNonTextKind{"CShapeNonText", "CNonTextByFrame",
                                       KindTrait::Symbol | KindTrait::NonTextSymbol | KindTrait::TreeShape};

// ==== The drawing ====

class CNonTextGlyphParent : public NSidedShape {
public:
    static constexpr const char* kClassName = "CNonTextGlyphParent";
    CNonTextGlyphParent() = default;
    CNonTextGlyphParent(const std::string& name, int closed) : NSidedShape(name, closed) {}
    KindId Kind() const override { return &kNonTextGlyphKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
};

class CNonTextGlyph : public NSidedByFrame {
public:
    static constexpr const char* kClassName = "CNonTextGlyph";
    CNonTextGlyph() = default;
    CNonTextGlyph(CShapeParent* parent, ColorRef body, std::uint32_t borderThickness, ColorRef border, int filled)
        : NSidedByFrame(parent, body, borderThickness, border, filled) {}
    KindId Kind() const override { return &kNonTextGlyphKind; }

    // A glyph has no bones of its own: it answers no bones facet.
    ShapeBones* Bones() override { return nullptr; }
    const ShapeBones* Bones() const override { return nullptr; }

    // Whether the glyph is drawn as masked: its instance sets this to its own
    // answer while it draws the glyph.
    int IsGlyphMasked() const { return m_bMasked; }
    void SetMasked(int flag) { m_bMasked = flag ? 1 : 0; }

    std::unique_ptr<ShapeWVByFrame> Duplicate() const override;

    // The shape-drawing tools build a new symbol's outline in stage
    // coordinates; this moves the glyph's origin to the top-left of its
    // outline (whole pixels) and places the instance there.
    void MoveOriginToBounds(ShapeByFrame& instance);

    // Turns the vertex of `vertexParent` from a line into a curve or back; a
    // new curve's control point starts halfway from the vertex before it (the
    // last one for the first). The glyph's parent takes the new vertex
    // parent; `edits` (may be null) hears of the vertex replaced. `others`,
    // the holder's other drawings, have their vertex of that parent converted
    // too, so that none keeps the parent that goes. False when the vertex
    // parent is not the glyph's.
    bool ChangeVertexKind(CVertexParent* vertexParent, PointEditSink* edits = nullptr,
                          const std::vector<CNonTextGlyph*>& others = {});

    int m_bMasked = 0;
};

// ==== The symbol ====

class CShapeNonText : public CShapeSymbol {
public:
    static constexpr const char* kClassName = "CShapeNonText";
    CShapeNonText() = default;
    CShapeNonText(const std::string& name, CGlyphHolder* holder);
    // Lowers the holder's use (the movie's clean-up removes it when unused).
    ~CShapeNonText() override;

    KindId Kind() const override { return &kNonTextKind; }
    std::unique_ptr<CShapeParent> Clone() const override;
    std::unique_ptr<CShapeParent> CloneWithName(const std::string& name) const override;
    // The symbol's copy; the target shares this symbol's holder.
    void CopyTo(CShapeParent* target) const override;

    // The holder of the drawing; the symbol holds one use of it.
    CGlyphHolder* GetGlyphHolder() const { return m_pGlyphHolder; }
    void SetGlyphHolder(CGlyphHolder* holder);
    // Stores the holder and raises its use, as the reader does.
    CGlyphHolder* GetDefinitionHolder() const override { return m_pGlyphHolder; }
    // The drawing: the holder's current glyph (null when it holds none or
    // something that is not a non-text glyph).
    CNonTextGlyph* GetGlyph() const;
    // The fill bitmap of the glyph's parent.
    CShapeBitmap* GetShapeBitmap() const override;

private:
    CGlyphHolder* m_pGlyphHolder = nullptr;  // "$gh$"
};

// ==== An instance ====

// Where a stage point falls in a glyph's own coordinates (zoomed pixels,
// relative to the glyph's origin). The instance at `position` with the linear
// transform `t` is drawn at view origin `origin` and `zoom`; the inverse is
// taken in double precision and rounded to the nearest pixel. An identity or
// singular transform passes the point on unmapped.
PointI MapStageToGlyph(PointI stage, PointI origin, float zoom, PointF position, const AffineF& t);
// The inverse linear part alone for a point given relative to the instance
// position (zoomed pixels); unmapped when singular.
PointF MapRelativeToGlyph(PointF p, const AffineF& t);

class CNonTextByFrame : public CSymbolByFrame {
public:
    static constexpr const char* kClassName = "CNonTextByFrame";
    using CSymbolByFrame::CSymbolByFrame;
    KindId Kind() const override { return &kNonTextKind; }
    std::unique_ptr<ShapeByFrame> Clone() const override;

    CShapeNonText* GetNonText() const { return dynamic_cast<CShapeNonText*>(m_pShapeParent); }
    CNonTextGlyph* GetGlyph() const;
    // The edits of the instance's fill, border and points go on to the glyph.
    ShapeByFrame* InnerShape() const override;
    CGlyphHolder* InnerHolder() const override;

    // ---- measuring: the glyph seen through the instance (and the caller's) transform ----
    // No glyph, or a glyph without points: the empty rectangle at 0.
    RectI Bounds(const BoundsMapping& how = {}) const override;
    RectF BoundsF(const BoundsMapping& how = {}) const override;
    float GetWidth() const override;
    // The mapping that asks the glyph for this instance's bounds.
    BoundsMapping GlyphMapping(const BoundsMapping& how) const;

    // ---- hit tests, mapped into the glyph ----
    int ContainsPoint(float x, float y) const override;
    int ContainsViewPoint(PointI p, PointI origin, float zoom) const;
    int HitTestOutline(PointI p, PointI origin, float zoom) const;
    int FindVertexAt(PointI p, PointI origin, float zoom, int handleSize) const;
    int FindControlAt(PointI p, PointI origin, float zoom, int handleSize) const;
    PointI MapToGlyph(PointI stage, PointI origin, float zoom) const {
        return MapStageToGlyph(stage, origin, zoom, m_Position, InstanceTransform());
    }

    // ---- the glyph's points, edited through the instance ----
    VertexOutline* Outline() override { return &m_Outline; }
    const VertexOutline* Outline() const override { return &m_Outline; }
    // Also ends the drawing's edit step, so the next step edits it again.
    CShapeParent* ResetSymbolChangeMark() override;

    // ---- forwarded to the glyph ----
    bool IsClosedShape() const override;
    std::uint32_t GetBorderThickness() const override;
    // The glyph's border colour and transparency, 0 when the holder has no
    // glyph; the instance's own record (m_BorderColor, m_nBorderTrans) stays.
    ColorRef GetBorderColor() const override;
    std::uint32_t GetBorderTrans() const override;
    CGradient* GetGradient() const override;
    // The glyph's border width times its "$su$" scale.
    float GetGlyphEffectiveBorderWidth() const;

    // An n-sided state that draws like this instance without the symbol: the
    // glyph's outline through the instance transform, in a new shape filed
    // in `movie` above all its shapes with the symbol's effects. Null when
    // the instance has no glyph.
    std::unique_ptr<ShapeByFrame> ConvertToShape(CFunMovie& movie) const;
    // The drawn state alone: `parent` becomes a copy of the glyph's parent
    // (its vertex parents the state's own), and the state, bound to it,
    // holds the glyph's outline through the instance transform at the
    // instance's place, in the instance's colour. Null without a glyph.
    std::unique_ptr<NSidedByFrame> DrawnCopy(NSidedShape& parent) const;

private:
    NonTextOutline m_Outline{*this};
};

}  // namespace glim
