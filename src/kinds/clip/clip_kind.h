#pragma once
// The kinds that carry a nested movie: movie clips, buttons and sprite glyphs.

namespace glim {

class KindRegistry;

// Each answers false when a tag of the kind was already taken.
bool RegisterMovieClips(KindRegistry& registry);
bool RegisterButtons(KindRegistry& registry);
bool RegisterSpriteGlyphs(KindRegistry& registry);

}  // namespace glim
