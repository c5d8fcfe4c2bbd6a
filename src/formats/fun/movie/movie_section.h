#pragma once
// The movie section of a document: "$fnm$", the movie's own tokens, the sizes
// of its nine lists and the lists themselves; the nested movies that symbols
// hold, read in place between "$mc$" and "$mce$".
//
// Its record tags ("$fnm$", "$kf$"/"$keyframe$", "$gf$"/"$groupframe$",
// "$fs$"/"$framesound$", "$sce$", "$mc$", "$mce$") are among the format's own
// (RegisterCoreFunTags).

#include <string>
#include <vector>

#include "formats/fun/fun_doc_context.h"

namespace glim {

class BodyParse;
class CFunMovie;
class CFunMovieHolder;
class FunReader;
class FunWriter;
class KindRegistry;

// Writes the movie's section (nothing for a component movie). The holder is
// made the document's current one while the objects write themselves. False
// after the failing list's message went to the bug-report trace.
bool SaveMovie(FunWriter& out, CFunMovie& movie, CFunMovieHolder* holder, FunDocContext& doc);

// Writes the document's movie library: each movie but the component ones as
// "$btl$" (a button's movie) or "$mcl$", its section and "$mcel$", so that the
// symbols of the main movie that show it name it by its number alone.
bool WriteMovieLibrary(FunWriter& out, FunDocContext& doc);

// Reads the movie's own tokens after "$fnm$" ("$si$", "$nr$", "$des$", "$lnk$")
// and appends the movie to the document's list of movies read. With apply
// false the values are checked and dropped (a document inserted into a movie
// leaves that movie's description and linkage name alone).
bool ReadMovieHeader(FunReader& in, CFunMovie& movie, FunDocContext& doc, bool apply = true);

// Nested movies of symbols. EnterNestedMovie makes the holder's movie the
// document's current movie with base counts from its lists; it refuses (with
// "bad value for <tag> in <className>") a movie that is already being read
// further out, which would nest a movie in itself, and refuses the whole text
// (kNestingRefused) at a movie deeper than kMaxMovieNesting below the document's
// main movie (the depth of the movie read into counts). LeaveNestedMovie goes back to the enclosing movie; false when
// no nested movie is open.
//
// The save, the export, the drawing and the other walks over a document's movies
// go down one call a level: a text of many thousands of nested clips would open
// and then overflow the stack when saved. The SWF import ends at as many
// characters, so every movie it makes is read back.
inline constexpr int kMaxMovieNesting = 2000;
inline constexpr const char* kNestingRefused = "movie clips nested more than 2,000 deep";
bool EnterNestedMovie(BodyParse& parse, CFunMovieHolder* holder, const char* tag, const char* className);
bool LeaveNestedMovie(BodyParse& parse);

// True when `movie` is the document's current movie or encloses it in the
// read under way (a reference to it from inside would make a cycle).
bool IsMovieOpenForReading(BodyParse& parse, const CFunMovie* movie);

// The movie a symbol names by its save number ("$mci$"): the latest of the movies this read listed
// that was read with that number ("$si$"), and for a paste buffer then the document's library
// movie its writer numbered so. The fixed numbers of the component movies (16001 to 16009) name
// the component movie listed with it. Null for 0 and below, for a number no movie has and for a
// movie open for reading (it would nest in itself).
inline constexpr int kFirstComponentMovieNumber = 16001;
inline constexpr int kLastComponentMovieNumber = 16009;
CFunMovie* FindSavedMovie(BodyParse& parse, int saveNumber);

// Save numbers. ClearSaveIndices clears the number of the movie and of every
// movie nested in it at any depth (a nesting that loops back is followed
// once); component movies keep theirs. PrepareSaveIndices clears the numbers
// of the main movie's and the library's movies, empties the document's list
// of numbered movies and, unless forExport, numbers the library movies in
// order (components are listed with their fixed number).
void ClearSaveIndices(CFunMovie& movie);
void PrepareSaveIndices(FunDocContext& doc, CFunMovie& mainMovie, const std::vector<CFunMovie*>& library,
                        bool forExport);

// Sizes of the eight counted lists of a movie, as base counts.
BaseCounts ListSizesOf(const CFunMovie& movie);

// Adds the record tags of the movie section; false when any was already there.
bool AddMovieSectionTags(KindRegistry& registry);

}  // namespace glim
