#pragma once
// Documents older than version 18 stored their shapes in an older form: once
// such a document is read, each per-frame state brings itself up to date.

#include <cstddef>

#include "model/movie/movie_objects.h"

namespace glim {

class CFunMovie;
class CKeyFrame;

// The first document version whose shapes need no upgrade.
inline constexpr int kFirstCurrentShapeVersion = 18;

// Every state of the frames from `from` on upgrades itself when fileVersion is below 18.
void UpgradeShapeStates(OwnedList<CKeyFrame>& frames, int fileVersion, std::size_t from = 0);
// The same over the movie's key frames.
void UpgradeShapeStates(CFunMovie& movie, int fileVersion);

}  // namespace glim
