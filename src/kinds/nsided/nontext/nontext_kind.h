#pragma once

namespace glim {

class KindRegistry;

// Non-text symbols and their glyphs: records, drawing, conversions and
// tweens. False when any was refused.
bool RegisterNonText(KindRegistry& registry);

}  // namespace glim
