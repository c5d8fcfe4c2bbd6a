/*
 * Folds a shape's transitions, spins and rotations at one frame into an alpha term and a 2x2
 * matrix, then applies that matrix to a placement about a fixed point. StepEffectsAt produces the
 * values, AboutMiddle picks the point from bounds, and AboutCentre does the matrix arithmetic. A
 * shape without such effects gets the default values, which leave its placement untouched.
 */
#include "export/swf/step_effects.h"

#include <algorithm>
#include <cmath>

#include "model/effect/effect.h"
#include "model/shape/shape_parent.h"

namespace glim::swf {

bool HasStepEffects(const CShapeParent& P) { return P.HasTransition() || P.HasSpinRotate(); }

StepEffects StepEffectsAt(const CShapeParent& P, const EffectMoment& at, int ownTrans) {
    StepEffects fx;
    if (!HasStepEffects(P)) return fx;
    const int k = at.k, s = at.s, n = at.n, t = at.t;
    // Every transition receives the running values, so several of them accumulate on top of the
    // shape's own transparency.
    int fill = ownTrans, outline = ownTrans;
    float scale = 1.0f;
    for (const auto& e : P.Effects(EffectList::Transitions)) {
        if (!e) continue;
        e->ApplyColorFade(k, s, n, t, &fill, &outline);
        e->ApplyScaleFactor(k, s, n, t, &scale);
    }
    // Keeps the scale positive, so a shape shrunk to nothing still has a matrix that does not
    // collapse.
    scale = std::max(scale, 0.01f);
    // Own less faded, as alpha falls when transparency rises: 0 faded to 100 gives -100.
    fx.alphaAdd = ownTrans - fill;

    // A spin's cosine scales its axis; a rotation's cosine scales both, its sines turn. The
    // spins' cosines scale the turn as well.
    float spinX = 1.0f, spinY = 1.0f, rotX = 1.0f, rotY = 1.0f, skew0 = 0.0f, skew1 = 0.0f;
    for (const auto& e : P.Effects(EffectList::SpinRotate)) {
        if (!e) continue;
        if (e->IsSpin()) {
            e->ScaleXFactor(k, s, n, t, &spinX);
            e->ScaleYFactor(k, s, n, t, &spinY);
        } else if (e->IsRotate()) {
            e->ScaleXFactor(k, s, n, t, &rotX);
            e->ScaleYFactor(k, s, n, t, &rotY);
        }
        e->RotateSkew0Factor(k, s, n, t, &skew0);
        e->RotateSkew1Factor(k, s, n, t, &skew1);
    }
    fx.a = scale * spinX * rotX;
    fx.d = scale * spinY * rotY;
    // The rotation's cosine stays out of the turn terms: with scale 0.5, spinX 0.8, rotX 0.6 and
    // skew0 0.8, a is 0.24 and b is 0.32.
    fx.b = scale * skew0 * spinX;
    fx.c = scale * skew1 * spinY;
    return fx;
}

Matrix AboutCentre(const StepEffects& fx, const Matrix& placed, double cx, double cy) {
    if (!fx.Moves()) return placed;
    const double a = placed.a.ToDouble(), b = placed.b.ToDouble(), c = placed.c.ToDouble(), d = placed.d.ToDouble();
    // Measured from the centre and shifted back below, so the centre stays put: at scale 2 about
    // 100, a translation of 150 becomes 50 * 2 + 100 = 200.
    const double tx = placed.tx.value - cx, ty = placed.ty.value - cy;
    Matrix out;
    // The product applies the placement first and the effects after it; swapping the factors would
    // turn the shape in its own axes instead.
    out.a = Fixed16::FromDouble(fx.a * a + fx.c * b);
    out.b = Fixed16::FromDouble(fx.b * a + fx.d * b);
    out.c = Fixed16::FromDouble(fx.a * c + fx.c * d);
    out.d = Fixed16::FromDouble(fx.b * c + fx.d * d);
    out.tx = Twips(static_cast<int32_t>(std::lround(fx.a * tx + fx.c * ty + cx)));
    out.ty = Twips(static_cast<int32_t>(std::lround(fx.b * tx + fx.d * ty + cy)));
    return out;
}

Matrix AboutMiddle(const StepEffects& fx, const Matrix& placed, const RectF& bounds, Twips originX, Twips originY) {
    if (!fx.Moves()) return placed;
    const RectF& b = fx.around ? *fx.around : bounds;
    // Half the sum times 20 twips a pixel is the sum times 10: edges at 40 and 60 pixels give 1000
    // twips, before the stage origin is taken off.
    return AboutCentre(fx, placed, (b.left + b.right) * 10.0 - originX.value,
                       (b.top + b.bottom) * 10.0 - originY.value);
}

}  // namespace glim::swf
