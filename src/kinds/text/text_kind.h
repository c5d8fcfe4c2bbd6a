#pragma once

namespace glim {

class KindRegistry;

// Fonts, their character glyphs and the glyph holders of symbols: record
// tags and writers. False when any was refused.
bool RegisterText(KindRegistry& registry);

}  // namespace glim
