#pragma once
// The document's lists of library media and nested movies, and where a nested movie is used:
// the records the movie-clip library dialogs list, the count of uses, and the target paths of
// the instances that the action dialogs offer.

#include <memory>
#include <string>
#include <vector>

namespace glim {

class CFunMovie;
class CShapeBitmap;
class CShapeParent;
class CSwfSound;
class FunDocContext;

// Library sounds and bitmaps. Remove drops the entry and its use of the object: false when it is
// not listed. An entry that owned its object hands it to `taken` (deleted without one).
bool RemoveLibrarySound(FunDocContext& doc, CSwfSound* sound, std::unique_ptr<CSwfSound>* taken = nullptr);
bool RemoveLibraryBitmap(FunDocContext& doc, CShapeBitmap* bitmap, std::unique_ptr<CShapeBitmap>* taken = nullptr);
// The first library entry whose file path is exactly this one; null when none.
CSwfSound* FindLibrarySoundByFile(const FunDocContext& doc, const std::string& path);
CShapeBitmap* FindLibraryBitmapByFile(const FunDocContext& doc, const std::string& path);

// One use of a nested movie: the movie whose key frames hold the shape, and the shape.
struct MovieUseRecord {
    CFunMovie* parentMovie = nullptr;
    CShapeParent* shape = nullptr;
};

// The uses of `target` below `movie` (held by `shape` of `parentMovie`; null shape and parent
// for the top-level movie): a use is a shape holding the target that its parent movie's key
// frames use. A movie already being walked is not walked again, so movies that hold each other
// end the walk.
void CollectMovieUses(CShapeParent* shape, CFunMovie* parentMovie, CFunMovie* movie, const CFunMovie* target,
                      std::vector<MovieUseRecord>& out);
int CountMovieUses(CShapeParent* shape, CFunMovie* parentMovie, CFunMovie* movie, const CFunMovie* target);
// The target paths of those uses: `path` for a use at this level, and below it path + "/" + the
// instance name of each shape that holds a nested movie.
void CollectInstancePaths(CShapeParent* shape, CFunMovie* parentMovie, CFunMovie* movie, const CFunMovie* target,
                          const std::string& path, std::vector<std::string>& out);

}  // namespace glim
