#pragma once
// Tweens of symbol instances: the in-between frames move, scale and turn an
// instance as a whole and blend its colours, never its points. The concrete
// symbol kinds derive their tweens from CTweenSymbolShape and differ only in
// how a step is drawn and in the kind queries they answer.

#include <memory>

#include "model/shape/shape_by_frame.h"
#include "model/tween/tween_shape.h"

namespace glim {

class CFunMovie;
class MovieContext;

class CTweenSymbolShape : public CTweenShape {
public:
    static constexpr const char* kClassName = "CTweenSymbolShape";
    using CTweenShape::CTweenShape;

    bool IsSymbolTween() const override { return true; }
    bool IsRotatingSymbol() const override { return m_bRotating != 0; }

    // Positions, colour and transparency steps; with the pivot set (and no
    // rotate effect) the instance stays at the pivot and turns from the start
    // state's angle to the end state's.
    void Build() override;
    // The pivot the builder hands in (the shape's rotation centre on the
    // stage, and the same point in the instance's own coordinates): the
    // instance turns about it instead of moving.
    void SetPivot(bool on, PointF stage, PointF own = {}) {
        m_bPivot = on;
        m_Pivot = stage;
        m_PivotOwn = own;
    }

    // The instance transform of a step (with `fixed`, in 16.16 units).
    double GetScaleX(int step, int fixed) const override;
    double GetScaleY(int step, int fixed) const override;
    double GetSkew0(int step, int fixed) const override;
    double GetSkew1(int step, int fixed) const override;
    AffineF TransformAt(int step) const;
    float GetStartAngle() const { return m_fStartAngle; }
    float GetEndAngle() const { return m_fEndAngle; }

    // Each side of the box runs from the start state's to the end state's.
    void GetBoundsAt(RectF& rect, float scale, int step) const override;
    bool HasMatrixChange() const override;
    int ChangesOverSteps() const override;
    // A copy of the start state with the step's colours, transparencies,
    // thickness, transform and position.
    std::unique_ptr<ShapeByFrame> MakeStateAt(int step) const override;

    // The angle of a transform's first column in [0, 2π): a quadrant-true
    // arctangent, or π/2 or 3π/2 when the x scale is nearly 0.
    static float AngleOf(const AffineF& t);

protected:
    bool MoveStateTo(ShapeByFrame& state, int step) const override;

private:
    // which: 0 x scale, 1 y scale, 2 first skew, 3 second skew.
    double Entry(int step, int fixed, int which) const;

    int m_bRotating = 0;
    float m_fStartAngle = 0.0f;
    float m_fEndAngle = 0.0f;
    bool m_bPivot = false;
    bool m_bAboutPivot = false;  // set by Build when the pivot applies
    PointF m_Pivot, m_PivotOwn;
};

// The tween button groups get: moves and colours of the base, an identity transform.
class CTweenGroupBtn : public CTweenShape {
public:
    static constexpr const char* kClassName = "CTweenGroupBtn";
    using CTweenShape::CTweenShape;
    bool IsGroupButtonTween() const override { return true; }
    double GetScaleX(int, int fixed) const override { return fixed ? 65536.0 : 1.0; }
    double GetScaleY(int, int fixed) const override { return fixed ? 65536.0 : 1.0; }
    double GetSkew0(int, int) const override { return 0.0; }
    double GetSkew1(int, int) const override { return 0.0; }
};

// Makes the symbol tween of `state` towards its state in the next key frame
// (itself when there is none) and adds it to the movie's tweens; with
// `makeMask` and a mask shape, first also the mask tween of the same segment,
// which fills the mask grid for the shapes it masks. Answers the number built.
using SymbolTweenFactory = std::unique_ptr<CTweenSymbolShape> (*)(CFunDoc*, int outline, ColorRef background,
                                                                  ShapeByFrame* start, int steps, ShapeByFrame* end,
                                                                  int kept);
int BuildSymbolTweens(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc,
                      SymbolTweenFactory make, SymbolTweenFactory makeMask = nullptr);

// BuildSymbolTweens with a Tween for the shape and, for a mask shape, a
// MaskTween (constructed without a background colour) as well.
template <class Tween, class MaskTween>
int BuildSymbolTweensOf(ShapeByFrame& state, const TweenBuildArgs& args, CFunMovie& movie, MovieContext& doc) {
    return BuildSymbolTweens(
        state, args, movie, doc,
        [](CFunDoc* d, int outline, ColorRef background, ShapeByFrame* start, int steps, ShapeByFrame* end,
           int kept) -> std::unique_ptr<CTweenSymbolShape> {
            return std::make_unique<Tween>(d, outline, background, start, steps, end, kept);
        },
        [](CFunDoc* d, int outline, ColorRef, ShapeByFrame* start, int steps, ShapeByFrame* end,
           int kept) -> std::unique_ptr<CTweenSymbolShape> {
            return std::make_unique<MaskTween>(d, outline, start, steps, end, kept);
        });
}

}  // namespace glim
