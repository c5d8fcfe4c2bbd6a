#pragma once
// The document's movie library in its text: each library movie between
// "$mcl$" (a movie clip's) or "$btl$" (a button's) and "$mcel$", before the
// main movie. The reader makes a clip (or button) for the movie to belong to
// while it is read, hands the movie to the document's library and lets the
// clip go at "$mcel$".

namespace glim {

class KindRegistry;

// Adds the three tags; false when any was already there.
bool RegisterMovieLibrary(KindRegistry& registry);

}  // namespace glim
