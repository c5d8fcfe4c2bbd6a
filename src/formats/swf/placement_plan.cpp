#include "formats/swf/placement_plan.h"

#include <algorithm>

namespace glim::swf {

namespace {

using PM = PlaceMode;

void FillPlace(TweenPlan& plan, PlaceMode mode) { std::fill(plan.place.begin(), plan.place.end(), mode); }
void FillDefine(TweenPlan& plan, DefineKind kind) { std::fill(plan.define.begin(), plan.define.end(), kind); }

bool UsesMorph(const TweenFacts& f) {
    return !IsSymbolish(f) && f.moves && MorphIsSmaller(f.edges, f.noOutline, f.inBetweenCount) && !f.activeSpin &&
           !f.effectSource && !f.rotationTween;
}

// A symbol entering: its modes by what changes over the tween (all frames, then frame 0).
void PlanEnteringSymbol(const TweenFacts& f, TweenPlan& plan) {
    plan.resetLastPlacement = true;
    plan.define[0] = DefineKind::Symbol;
    const bool tr = f.transform;
    const bool co = f.colour || (f.character == TweenCharacter::NonText && f.holderColourDiffers) || f.fillBitmap;
    struct Modes {
        PM all, first;
    };
    auto set = [&](Modes m) {
        FillPlace(plan, m.all);
        plan.place[0] = m.first;
    };
    if (f.motionScriptOr3d) {
        set(f.character == TweenCharacter::Text ? Modes{PM::MoveColor, PM::NewTranslateColorName}
                                                : Modes{PM::Keep, PM::NewMatrixName});
    } else {
        const bool named = f.character == TweenCharacter::Component || f.character == TweenCharacter::EmbeddedSwf ||
                           f.character == TweenCharacter::Clip ||
                           (f.character == TweenCharacter::TextField && f.namedTextField);
        const PM still = f.character == TweenCharacter::Component ? PM::Keep
                         : f.animatedFilter                       ? PM::MoveEffectsOnly
                                                                  : PM::Keep;
        // Each column: the mode of every frame, then frame 0's with and without an instance name.
        struct Column {
            PM all, named, plain;
        };
        const Column column = f.matrixNeeded ? Column{PM::MoveMatrixColor, PM::NewMatrixColorName, PM::NewMatrixColor}
                              : tr && co ? Column{PM::MoveMatrixColor, PM::NewTranslateColorName, PM::NewTranslateColor}
                              : tr       ? Column{PM::MoveMatrix, PM::NewMatrixName, PM::NewWithMatrix}
                              : co       ? Column{PM::MoveColor, PM::NewTranslateColorName, PM::NewTranslateColor}
                                         : Column{named ? still : PM::Keep, PM::NewMatrixName, PM::NewWithMatrix};
        set({column.all, named ? column.named : column.plain});
    }
    switch (f.character) {
        case TweenCharacter::NonText:
            plan.colourBase = f.fillBitmap ? ColourBase::HolderShapeOpaque : ColourBase::HolderShape;
            break;
        case TweenCharacter::EmbeddedSwf:
        case TweenCharacter::Component:
        case TweenCharacter::TextField:
            plan.colourBase = ColourBase::White;
            break;
        default:
            plan.colourBase = ColourBase::TweenColour;
    }
}

}  // namespace

TweenPlan PlanTween(const TweenFacts& f, ParentPlanState& parent) {
    TweenPlan plan;
    const size_t frames = static_cast<size_t>(std::max(f.inBetweenCount, 0)) + 1;
    plan.define.assign(frames, DefineKind::Nothing);
    plan.place.assign(frames, PM::Nothing);
    if (f.skipped) {
        plan.excluded = true;
        return plan;
    }
    const bool symbolish = IsSymbolish(f);
    const bool colourOrFill = f.colour || f.fillBitmap;
    const bool useMorph = UsesMorph(f);
    if (f.endsAtNext && !f.lastFrame) plan.removeAtEnd = true;

    if (f.hasPrevious &&
        ((f.character != TweenCharacter::Text && f.motionScriptOr3d) || f.character == TweenCharacter::Component)) {
        // A clip that an effect or a component drives keeps the placement it entered with.
        plan.excluded = true;
    } else if (f.hasPrevious && parent.unchanged && !f.changes && (!f.fillBitmap || f.effectiveTransparency < 1)) {
        plan.excluded = true;
    } else if (!symbolish && parent.onDisplay && (f.lastFrame || f.endsAtNext || !f.changes)) {
        // A morph left on display gives way to a shape placed once.
        plan.removeAtStart = true;
        plan.define[0] = DefineKind::Shape;
        plan.place[0] = PM::NewWithMatrix;
        parent.onDisplay = false;
    } else if (symbolish && f.hasPrevious && (f.lastFrame || (f.endsAtNext && !f.animatedFilter) || !f.changes)) {
        plan.place[0] =
            !f.transform && !colourOrFill && f.animatedFilter ? PM::MoveEffectsOnly : PM::MoveMatrixColorAlways;
    } else if (symbolish && f.hasPrevious && (f.transform || f.colour || f.animatedFilter)) {
        FillPlace(plan, !f.transform && !colourOrFill ? PM::MoveEffectsOnly : PM::MoveMatrixColorAlways);
    } else if (symbolish || f.hasPrevious || f.changes || (f.fillBitmap && f.effectiveTransparency >= 1)) {
        if (!symbolish && f.fillBitmap) {
            // A bitmap fill is placed anew in every frame, its transparency in the colour transform.
            FillDefine(plan, DefineKind::Shape);
            FillPlace(plan, PM::NewTranslateColor);
            parent.onDisplay = false;
            plan.resetLastPlacement = true;
            plan.removeAtStart = true;
            plan.colourBase = ColourBase::TweenColourOpaque;
        } else if (!symbolish && (f.cubic || !f.closed || !useMorph)) {
            FillDefine(plan, DefineKind::Shape);
            FillPlace(plan, PM::Replace);
            if (!f.hasPrevious) plan.place[0] = PM::NewWithMatrix;
            parent.onDisplay = false;
        } else if (!symbolish) {
            plan.morph = true;
            plan.define[0] = DefineKind::Morph;
            FillPlace(plan, PM::MoveRatio);
            plan.place[0] = parent.onDisplay ? PM::ReplaceRatio0 : PM::NewWithMatrix;
            if (!parent.onDisplay && f.hasPrevious && f.frameIndex > 0) plan.removeAtStart = true;
            parent.onDisplay = true;
        } else if (!f.hasPrevious) {
            PlanEnteringSymbol(f, plan);
        }
        // A symbol that continues without changes is planned to write nothing.
    } else {
        plan.define[0] = DefineKind::Shape;
        plan.place[0] = PM::NewWithMatrix;
        parent.onDisplay = false;
    }
    parent.unchanged = !f.changes;
    return plan;
}

}  // namespace glim::swf
