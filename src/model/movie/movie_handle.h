#pragma once
// The shared reference to a movie. Holders and the document's movie entries
// each keep one; the movie's contents, then the movie, go with the last.
// MakeMovie (fun_movie.h) makes them.

#include <memory>

namespace glim {

class CFunMovie;
using MovieHandle = std::shared_ptr<CFunMovie>;

}  // namespace glim
