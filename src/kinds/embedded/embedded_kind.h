#pragma once
// The kinds that stand for files of their own: embedded SWF objects, FLV videos
// and the FLV movie clips that wrap them.

namespace glim {

class KindRegistry;

// Each answers false when a tag of the kind was already taken.
bool RegisterEmbeddedSwf(KindRegistry& registry);
bool RegisterFlvVideos(KindRegistry& registry);
bool RegisterFlvSprites(KindRegistry& registry);

}  // namespace glim
