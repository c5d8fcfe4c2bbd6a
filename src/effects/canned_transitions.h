#pragma once
// The canned effects of the effect commands, made and changed as transitions,
// spins and rotations.

#include <memory>

namespace glim {

class CEffect;
struct CannedEffectValues;
enum class CannedEffectKind;

std::unique_ptr<CEffect> MakeCannedTransition(CannedEffectKind kind, const CannedEffectValues& values);
void SetCannedTransitionValues(CEffect& effect, CannedEffectKind kind, const CannedEffectValues& values);

}  // namespace glim
