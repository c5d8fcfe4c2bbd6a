#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "geom/affine.h"
#include "geom/geom_types.h"
#include "model/shape/shape_fwd.h"
#include "model/shape/unset.h"
#include "model/shape/vertex.h"

namespace glim {

class EaseCurve;
class ShapeWVByFrame;

// What the state MakeStateAt(step) makes would hold, told without making it: its values are
// those of `copyOf` but for the colours, line, transparencies, gradient and image fill below,
// and its vertices are `vertices` (points in the state's own coordinates).
struct TweenStepOutline {
    using Vertex = OutlineVertex;
    const ShapeWVByFrame* copyOf = nullptr;
    ColorRef bodyColor = 0, borderColor = 0;
    std::uint32_t borderWidth = 0, bodyTrans = 0, borderTrans = 0;
    const CGradient* gradient = nullptr;
    AffineF fill;                  // the image fill's transform
    std::vector<Vertex> vertices;  // refilled by each description; its room is kept
};

// The two ends of a tween whose outline is one contour of straight edges, told by the vertices of
// its two states by index: coordinate x of point i at a step of fraction f is
// f × ((b_i − a_i) + shift) + a_i in float (a from the start state, b from the end state), and the
// same for y.
struct TweenStraightEnds {
    const std::unique_ptr<CVertexByFrame>* start = nullptr;
    const std::unique_ptr<CVertexByFrame>* end = nullptr;
    std::size_t count = 0;
    float startFraction = 0, endFraction = 0;
    float shiftX = 0, shiftY = 0;

    // Point i's start and change: at a step of fraction f it is f × change + start.
    struct Along {
        float ax, ay, dx, dy;
        // The change and the step, of one coordinate or lane by lane of several at once.
        template <class T>
        static T Change(T start, T end, T shift) {
            return end - start + shift;
        }
        template <class T>
        static T Step(T f, T change, T start) {
            return f * change + start;
        }
        float X(float f) const { return Step(f, dx, ax); }
        float Y(float f) const { return Step(f, dy, ay); }
    };
    Along At(std::size_t i) const {
        const float ax = start[i]->GetX(), ay = start[i]->GetY();
        return {ax, ay, Along::Change(ax, end[i]->GetX(), shiftX), Along::Change(ay, end[i]->GetY(), shiftY)};
    }
    float X(std::size_t i, float f) const { return At(i).X(f); }
    float Y(std::size_t i, float f) const { return At(i).Y(f); }
};

// The tween of one shape between two key frames. With N in-between frames it has N + 2 steps:
// step 0 is the start key frame, steps 1..N the in-between frames, step N + 1 the end key frame.
// The base computes fractions, easing, colours, transparencies, thickness, positions, effect
// factors and the placement of a step from the values a subclass's Build fills in.
class CTweenShape {
public:
    static constexpr const char* kClassName = "CTweenShape";

    // Indices of the twelve integer overrides and six float overrides the builder hands in.
    enum IntOverride {
        kCentreXStart,
        kCentreXEnd,
        kCentreYStart,
        kCentreYEnd,
        kWidthStart,
        kWidthEnd,
        kHeightStart,
        kHeightEnd,
        kBodyFadeStart,
        kBodyFadeEnd,
        kLineFadeStart,
        kLineFadeEnd,
        kIntOverrideCount
    };
    enum FloatOverride { kZoomStart, kZoomEnd, kSpinXStart, kSpinXEnd, kSpinYStart, kSpinYEnd, kFloatOverrideCount };

    CTweenShape(CFunDoc* doc, int outline, ColorRef background, ShapeByFrame* start, int steps, ShapeByFrame* end,
                int kept);
    virtual ~CTweenShape();
    // A key frame's tweens are made and dropped one after another by the thousand: the room of
    // the one dropped last serves the next (the sized delete gives the size of the tween's class).
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    CTweenShape(const CTweenShape&) = delete;
    CTweenShape& operator=(const CTweenShape&) = delete;

    // ---- kind queries ------------------------------------------------------
    virtual bool IsGroupButtonTween() const { return false; }
    virtual int GetWindingFlag() const { return 0; }
    virtual bool IsPolar() const { return false; }
    virtual bool IsRotatingSymbol() const { return false; }
    virtual bool IsCubicTween() const { return false; }
    virtual bool IsMaskTween() const { return false; }
    virtual bool IsSymbolTween() const { return false; }
    virtual bool IsTextTween() const { return false; }
    virtual bool IsTextFieldTween() const { return false; }
    virtual bool IsNonTextTween() const { return false; }
    virtual bool IsSwfTween() const { return false; }
    virtual bool IsFlvSpriteTween() const { return false; }
    virtual bool IsButtonTween() const { return false; }
    virtual bool IsFlvTween() const { return false; }
    virtual bool IsComponentTween() const { return false; }
    virtual bool IsSpriteTween() const { return false; }
    bool IsMaskShapeTween() const;
    bool IsMaskedShapeTween() const;
    int Moves() const { return m_fDx != 0.0f || m_fDy != 0.0f; }
    virtual bool HasMatrixChange() const { return false; }
    virtual int ChangesOverSteps() const { return 1; }
    virtual int GetVertexRestart(int /*i*/) const { return 0; }
    virtual bool IsVertexCurved(int /*i*/) const { return false; }
    virtual int GetEdgeCount() const { return 0; }
    virtual int GetStepGradientCount() const { return 0; }
    virtual int GetVertexCount() const { return 0; }

    // ---- build -------------------------------------------------------------
    // Fills the start and end values; every subclass overrides it and calls Prepare first.
    virtual void Build() {}
    void Prepare();

    // ---- steps -------------------------------------------------------------
    int GetStepCount() const { return m_nSteps; }
    double GetStep() const { return m_dStep; }
    // Eased fraction of step i; may leave 0..1 (overshooting and elastic curves). The fractions
    // of steps 0..N + 1 are worked out once by Prepare, since every query of a step needs one.
    // (Inline: asked for every in-between frame of every tween.)
    float GetStepFraction(int step) const {
        if (step >= 0 && static_cast<std::size_t>(step) < m_Fractions.size()) return m_Fractions[step];
        return ComputeStepFraction(step);
    }
    // The fraction held to 0..1 (0 for a curve that gives no number); inline for the same reason.
    float GetStepFractionClamped(int step) const {
        const float t = GetStepFraction(step);
        if (std::isnan(t)) return 0.0f;
        return std::clamp(t, 0.0f, 1.0f);
    }

    // ---- position, centres, sizes -------------------------------------------
    float GetX(int step) const { return GetStepFraction(step) * m_fDx + m_fX0; }
    float GetY(int step) const { return GetStepFraction(step) * m_fDy + m_fY0; }
    int GetCentreX(int step) const { return Interpolate(kCentreXStart, step); }
    int GetCentreY(int step) const { return Interpolate(kCentreYStart, step); }
    virtual double GetScaleX(int, int) const { return 65536.0; }
    virtual double GetScaleY(int, int) const { return 65536.0; }
    virtual double GetSkew0(int, int) const { return 0.0; }
    virtual double GetSkew1(int, int) const { return 0.0; }

    // ---- colours -----------------------------------------------------------
    virtual ColorRef GetBodyColorAt(int step) const;
    float GetBodyRedChange(int step) const;
    float GetBodyGreenChange(int step) const;
    float GetBodyBlueChange(int step) const;
    ColorRef GetLineColorAt(int step) const;

    // ---- transparency (0 opaque .. 255 invisible) ----------------------------
    int GetBodyAlphaStart() const;
    int GetBodyAlphaEnd() const;
    int GetBodyAlphaAt(int step) const;
    float GetBodyAlphaChange(int step) const;
    int GetLineAlphaStart() const;
    int GetLineAlphaEnd() const;
    int GetLineAlphaAt(int step) const;
    int GetBodyTransparencyAt(int step) const;
    int GetLineTransparencyAt(int step) const;

    // ---- thickness -----------------------------------------------------------
    int GetThicknessAt(int step) const;
    double GetScaledThicknessAt(int step) const;
    double GetScaledThicknessStart() const;
    double GetScaledThicknessEnd() const;

    // ---- effect factors ------------------------------------------------------
    float GetZoomStart() const;
    float GetZoomEnd() const;
    float GetZoomAt(int step) const;
    float GetSpinXStart() const { return GetSpinXAt(0); }
    float GetSpinXEnd() const { return GetSpinXAt(m_nSteps + 1); }
    float GetSpinXAt(int step) const;
    float GetSpinYStart() const { return GetSpinYAt(0); }
    float GetSpinYEnd() const { return GetSpinYAt(m_nSteps + 1); }
    float GetSpinYAt(int step) const;
    float GetSkew0At(int step) const;
    float GetSkew1At(int step) const;
    float GetGroupSpinXAt(int step) const;
    float GetGroupSpinYAt(int step) const;
    float GetGroupSkew0At(int step) const;
    float GetGroupSkew1At(int step) const;

    bool HasRotateEffect() const;
    bool HasRotatingGroup() const { return m_pRotatingGroup != nullptr; }
    const CShapeParent* GetRotatingGroup() const { return m_pRotatingGroup; }
    bool HasAnimatedFilter() const;
    bool HasMotionScriptEffect() const;
    bool Has3dEffect() const;
    bool HasFilterEffect() const;

    // ---- subclass geometry -----------------------------------------------------
    // The bounds of a step at the given scale; the base leaves the rectangle empty.
    virtual void GetBoundsAt(RectF& rect, float scale, int step) const;
    // The bounds of a step's outline with the step's zoom, spin and skews applied (whole pixels);
    // true when the step's zoom is not 1. The base leaves the rectangle empty and answers false.
    virtual bool GetStepBounds(RectI& rect, PointF origin, float scale, int step) const;
    // A new per-frame state for the in-between step (null where the kind cannot make one).
    virtual std::unique_ptr<ShapeByFrame> MakeStateAt(int step) const;
    // The state MakeStateAt(step) would make, described without making it; false for the kinds
    // that cannot tell it (MakeStateAt then says).
    virtual bool DescribeStep(int /*step*/, TweenStepOutline& /*out*/) const { return false; }
    // Steps 0 and `last` described at once (a morph's two outlines): what DescribeStep answers
    // for each, in one pass where the kind can.
    virtual bool DescribeEnds(int last, TweenStepOutline& start, TweenStepOutline& end) const {
        return DescribeStep(0, start) && DescribeStep(last, end);
    }
    // Steps 0 and `last` as DescribeEnds tells them, their vertices left empty and told by `ends`
    // instead, for a tween whose outline is one contour of straight edges read from its states by
    // index; false for any other (DescribeEnds then tells them).
    virtual bool DescribeStraightEnds(int /*last*/, TweenStepOutline& /*start*/, TweenStepOutline& /*end*/,
                                      TweenStraightEnds& /*ends*/) const {
        return false;
    }
    // The same state, held by the tween and brought to the step in place instead of made anew
    // for every frame; valid until the next call or until the tween goes.
    const ShapeByFrame* StepState(int step) const;
    virtual ShapeByFrame* GetReferenceState() const { return m_pStart; }
    virtual CGradient* GetStepGradient(int /*i*/) const { return nullptr; }
    virtual void AddStepGradient(std::unique_ptr<CGradient> gradient);

    // The transform of a step for the export and the drawing. `zoom` comes in initialised
    // (1.0 as a rule); px, py are in and out.
    void GetPlacement(float& zoom, float& spinX, float& spinY, float& skew0, float& skew1, float& px, float& py,
                      float& ox, float& oy, int step, bool keepScale) const;

    // ---- values the builder hands in -------------------------------------------
    void SetIntOverride(IntOverride which, int value) { m_nOverride[which] = value; }
    void SetFloatOverride(FloatOverride which, float value) { m_fOverride[which] = value; }
    // Every override at once, in the order of the enums.
    void SetOverrides(const int (&ints)[kIntOverrideCount], const float (&floats)[kFloatOverrideCount]) {
        std::copy(std::begin(ints), std::end(ints), m_nOverride);
        std::copy(std::begin(floats), std::end(floats), m_fOverride);
    }
    void SetOpenEnded(int flag) { m_bOpenEnded = flag; }
    void SetSegmentIndex(int index) { m_nSegment = index; }
    void SetRotatingGroup(CShapeParent* group) { m_pRotatingGroup = group; }
    void SetGroupBounds(const RectI& start, const RectI& end) {
        m_GroupStart = start;
        m_GroupEnd = end;
    }

    ShapeByFrame* GetStartState() const { return m_pStart; }
    ShapeByFrame* GetEndState() const { return m_pEnd; }
    CShapeParent* GetShapeParent() const { return m_pShapeParent; }
    const EaseCurve* GetEaseCurve() const { return m_pEaseCurve; }
    bool IsOpenEnded() const { return m_bOpenEnded != 0; }
    int GetSegmentIndex() const { return m_nSegment; }
    bool IsClosed() const { return m_bClosed != 0; }
    bool IsFilled() const { return m_bFilled != 0; }
    int GetOutlineSwitch() const { return m_bOutline; }

protected:
    // Start and end positions and the per-step increments from the two states; Builds call it.
    void FillStartAndEnd();
    int Interpolate(int startIndex, int step) const;
    float ComputeStepFraction(int step) const;
    // One channel of a step: start + (target − start) × fraction, truncated toward zero.
    static int ChannelAt(int start, int target, float fraction) {
        return start + static_cast<int>(static_cast<float>(target - start) * fraction);
    }
    // The line colour, thickness and transparencies of the step whose clamped fraction is `tc`
    // (the getters of a step give these), for callers that ask several values of one step.
    // (Inline: asked for both ends of every morph.)
    ColorRef LineColorAtFraction(float tc) const {
        return MakeRgb(ChannelAt(m_nLineRedStart, m_nLineRedEnd, tc), ChannelAt(m_nLineGreenStart, m_nLineGreenEnd, tc),
                       ChannelAt(m_nLineBlueStart, m_nLineBlueEnd, tc));
    }
    int ThicknessAtFraction(float tc) const { return ChannelAt(m_nThicknessStart, m_nThicknessEnd, tc); }
    int BodyTransparencyAtFraction(float tc) const { return ChannelAt(m_nBodyTransStart, m_nBodyTransEnd, tc); }
    int LineTransparencyAtFraction(float tc) const { return ChannelAt(m_nLineTransStart, m_nLineTransEnd, tc); }
    bool OverrideSet(int i) const { return m_nOverride[i] != kUnsetInt; }
    bool FloatOverrideSet(int i) const { return m_fOverride[i] != kUnsetFloat; }
    int BodyAlphaFromEnd(int a, int fadeOverride, int step) const;
    int LineAlphaFromEnd(int a, int bodyScratch, int fadeOverride, int step) const;
    float ZoomHooks(int step) const;
    float SpinFactor(const CShapeParent* owner, int step, bool yAxis) const;
    float SkewFactor(const CShapeParent* owner, int step, bool second) const;
    // Brings a state that MakeStateAt made to another step; false when the kind cannot, and a new
    // state is made.
    virtual bool MoveStateTo(ShapeByFrame& /*state*/, int /*step*/) const { return false; }

    int m_bOutline;
    int m_nEasing = 0;
    double m_dStep;
    const EaseCurve* m_pEaseCurve = nullptr;
    const CMotionPath* m_pMotionPath = nullptr;
    CFunDoc* m_pDoc;
    int m_bClosed = 1;
    int m_bFilled = 0;
    int m_bOpenEnded = 0;
    int m_nSteps;
    int m_nKept;
    int m_nBgRed, m_nBgGreen, m_nBgBlue;
    int m_nBodyTransStart = 0, m_nBodyTransEnd = 0;
    int m_nLineTransStart = 0, m_nLineTransEnd = 0;
    int m_nBodyRedStart = 0, m_nBodyGreenStart = 0, m_nBodyBlueStart = 0;
    int m_nBodyRedEnd = 0, m_nBodyGreenEnd = 0, m_nBodyBlueEnd = 0;
    int m_nLineRedStart = 0, m_nLineGreenStart = 0, m_nLineBlueStart = 0;
    int m_nLineRedEnd = 0, m_nLineGreenEnd = 0, m_nLineBlueEnd = 0;
    int m_nThicknessStart = 0, m_nThicknessEnd = 0;
    int m_nSegment = -1;
    int m_nOverride[kIntOverrideCount];
    float m_fThicknessScaleStart = 1.0f, m_fThicknessScaleEnd = 1.0f;
    float m_fOverride[kFloatOverrideCount];
    float m_fBodyRedStep = 0, m_fBodyGreenStep = 0, m_fBodyBlueStep = 0, m_fBodyAlphaStep = 0;
    float m_fLineRedStep = 0, m_fLineGreenStep = 0, m_fLineBlueStep = 0, m_fThicknessStep = 0, m_fLineAlphaStep = 0;
    float m_fDx = 0, m_fDy = 0, m_fX0 = 0, m_fY0 = 0, m_fX1 = 0, m_fY1 = 0;
    RectI m_GroupStart, m_GroupEnd;
    ShapeByFrame* m_pStart;
    ShapeByFrame* m_pEnd;
    CShapeParent* m_pShapeParent;
    CShapeParent* m_pRotatingGroup = nullptr;
    std::vector<float> m_Fractions;
    ColorRef m_BodyColorStart = 0, m_BodyColorEnd = 0, m_LineColorStart = 0, m_LineColorEnd = 0;

private:
    mutable std::unique_ptr<ShapeByFrame> m_pStepState;
};

// The 31 easing curves every tween looks its curve up in. They hold no state, so one list serves
// every document.
const EaseCurve* FindStandardEaseCurve(int kind);

}  // namespace glim
