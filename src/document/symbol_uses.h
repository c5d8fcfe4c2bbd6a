#pragma once
// Where a symbol's movie is used: its instances anywhere in the document's tree of movies, as
// the Symbol Library counts, lists and replaces them. An instance counts only where its parent
// movie shows it in a key frame; the walk still enters every movie that a shape holds, shown or
// not, so an instance inside an unplaced clip counts. A movie inside itself is not entered again.

#include <string>
#include <unordered_map>
#include <vector>

namespace glim {

class CFunMovie;
class CShapeParent;

// One instance: the shape and the movie whose shape list holds it.
struct SymbolUse {
    CFunMovie* parent = nullptr;
    CShapeParent* shape = nullptr;
};

// Whether a key frame of `movie` holds a state of `shape`.
bool MovieShowsShape(const CFunMovie& movie, const CShapeParent& shape);

// For every movie used below `main`, its instances there, through shape parents and symbol glyph
// parents, in one walk (a movie used nowhere is absent).
std::unordered_map<const CFunMovie*, int> CountAllSymbolUses(CFunMovie& main);
// The instances of `target` below `main`, through shape parents, in walk order.
std::vector<SymbolUse> CollectSymbolUses(CFunMovie& main, const CFunMovie& target);
// Each instance's place: "Main Movie" and the names of the instances down to it, "/" between
// them; inside a button, its states are walked one by one and named after the button
// ("Main Movie/b1 Over/clip").
std::vector<std::string> CollectSymbolUsePaths(CFunMovie& main, const CFunMovie& target);

inline constexpr const char* kMainMoviePath = "Main Movie";

}  // namespace glim
