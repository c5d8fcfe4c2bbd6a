#pragma once
// Walks over a document's tree of movies: the top-level movie holds shapes,
// and some shapes (movie clips, buttons, components) hold movies of their
// own, to any depth. A walk applies one operation to every movie of the tree,
// each movie before the movies nested in it.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace glim {

class CFunDoc;
class CFunMovie;
class CFunMovieHolder;
class CShapeParent;

// Applies op to movie and, depth first, to every movie its shape parents and
// symbol glyph parents hold; once per movie, however many shapes hold it (a
// clip placed twice in each of n nested clips would otherwise be met 2^n
// times), and a movie inside itself is not entered again.
void WalkMovieTree(CFunMovie* movie, const std::function<void(CFunMovie&)>& op);

// True at the first movie of the tree that passes the test.
bool AnyMovieMatches(CFunMovie* movie, const std::function<bool(const CFunMovie&)>& test);

// While one lives, the walks above list a movie's nested movies once, when they first enter it,
// instead of on every walk: for a stretch of work that adds, removes or reorders no shape parent
// holding a movie (an export after its clean-up, which walks the tree some twenty times). A movie
// whose count of shape parents has changed is listed afresh. One lives at a time per thread.
class NestedMovieLists {
public:
    NestedMovieLists();
    ~NestedMovieLists();
    NestedMovieLists(const NestedMovieLists&) = delete;
    NestedMovieLists& operator=(const NestedMovieLists&) = delete;

private:
    friend const std::vector<CFunMovie*>& NestedMoviesOf(const CFunMovie& movie, std::vector<CFunMovie*>& scratch);
    struct Listed {
        bool known = false;
        std::size_t parents = 0;
        std::vector<CFunMovie*> movies;
    };
    std::unordered_map<const CFunMovie*, Listed> m_Lists;
    NestedMovieLists* m_pOuter;
};

// The movie's nested movies: the living lists' when there are, else listed into `scratch`.
const std::vector<CFunMovie*>& NestedMoviesOf(const CFunMovie& movie, std::vector<CFunMovie*>& scratch);

// Turns the shapes that carry the button flag (older documents' buttons, and
// groups made buttons in the editor) into button symbols, in `movie` and every
// movie nested in it, each while it is the document's current movie; the
// number of shapes converted. The conversion clears the selection of a movie it converts in; with
// `onlyWhereNeeded` a movie without such a shape is left alone, its selection too.
int ConvertButtonShapesInMovieTree(CFunDoc& doc, CFunMovieHolder* holder, CFunMovie& movie,
                                   bool onlyWhereNeeded = false);

// The clips of the components document that components of the main movie's tree are bound to.
std::vector<CFunMovie*> UsedComponentClips(CFunDoc& doc);
// The clips of the components document that the letter effects of the main movie's tree name for
// their scripts and no component of the tree is bound to. With the clips above, the components
// document's clips that an export writes; the others are not in the movie.
std::vector<CFunMovie*> EffectNamedLibraryClips(CFunDoc& doc);
// The same, from the names of the clips those effects use, gathered from each shape of the tree
// by AddEffectLibraryClipNames.
std::vector<CFunMovie*> EffectNamedLibraryClips(CFunDoc& doc, const std::vector<std::string>& names);
void AddEffectLibraryClipNames(const CShapeParent& shape, std::vector<std::string>& names);

// The movies the walks above have entered since the program started: the
// measure of their work (each walk enters a movie at most once).
std::uint64_t MovieWalkVisits();

// Numbering of the nested movies for an export: the document's nested movies
// get sprite ids 1, 2, ... in list order (none when skip is set, but for the
// component movies, which are listed without a number).
void PrepareMovieClipsForExport(CFunDoc& doc, bool skip);
// Clears the sprite ids and the numbered list (an open does this).
void ClearMovieNumbers(CFunDoc& doc);
// The first numbered movie with that sprite id; null when none.
CFunMovie* FindNumberedMovie(CFunDoc& doc, int spriteId);

}  // namespace glim
