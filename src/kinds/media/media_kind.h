#pragma once
// Registration of the movie's bitmaps and sounds with the document's
// registry (their body tags), and the loading of a movie's media after a
// read.

namespace glim {

class CFunMovie;
class FunDocContext;
class KindRegistry;

// The tags "$b$", "$dvb$", "$reb$", "$blb$", "$dlb$", "$s$"/"$sound$",
// "$mp3$", "$slb$" and "$mp3l$".
bool RegisterMedia(KindRegistry& registry);

// After a read: every bitmap not loaded and not missing is found and loaded;
// unless bitmapsOnly, every sound not missing is found and measured, and the
// sounds that fail are taken out of the key frames and button states that use
// them. A failure marks the object missing.
void LoadMovieMedia(CFunMovie& movie, FunDocContext& doc, bool bitmapsOnly = false);

}  // namespace glim
