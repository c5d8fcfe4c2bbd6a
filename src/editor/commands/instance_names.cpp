/*
 * Replaces a name throughout the document by running ReplaceNameEverywhere once on each movie and
 * adding up the counts.
 */
#include "editor/commands/instance_names.h"

#include <set>

#include "document/doc_walks.h"
#include "editor/commands/property_row_commands.h"
#include "model/movie/fun_movie.h"

namespace glim::editor::structure {

int ReplaceNameInDocument(CFunMovie* mainMovie, CFunMovie* currentMovie, const std::string& from,
                          const std::string& to) {
    std::set<const CFunMovie*> done;
    int renamed = 0;
    const auto rename = [&](CFunMovie& m) {
        if (done.insert(&m).second) renamed += editor::ReplaceNameEverywhere(m, from, to);
    };
    if (mainMovie) WalkMovieTree(mainMovie, rename);
    // Covers a current movie outside the main movie's tree; if the walk already met it, the set
    // keeps it from being counted twice.
    if (currentMovie) rename(*currentMovie);
    return renamed;
}

}  // namespace glim::editor::structure
