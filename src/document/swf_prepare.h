#pragma once
// The tidying of a document's movies before a publishing SWF export.

namespace glim {
class CFunDoc;
class CFunMovie;

// One movie before it is published: unused vertex parents and unreferenced
// objects go, and duplicate sounds, fonts and bitmaps become one each.
void PrepareMovieForPublish(CFunMovie& movie);

// Every movie the export may write: the main movie's tree and the library
// clips exported for scripts (those with a linkage name).
void PrepareShapesForExport(CFunDoc& doc);

}  // namespace glim
