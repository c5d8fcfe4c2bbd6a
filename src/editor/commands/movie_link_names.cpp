/*
 * Lists the movie clips with their link names and renames one of them. A row's entry is its index
 * in the document, not its place in the sorted list, and RenameMovieClipLink finds the movie by
 * it, so rows go stale once entries are added, removed or reordered.
 */
#include "editor/commands/movie_link_names.h"

#include <algorithm>

#include "base/host/host.h"
#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"

namespace glim::editor {

std::vector<MovieClipLinkRow> MovieClipLinkRows(CFunDoc& doc) {
    std::vector<MovieClipLinkRow> rows;
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const CFunMovie* movie = doc.GetMovieClip(i).Movie();
        if (!movie || movie->m_bSymbolMovie || movie->m_bComponentMovie) continue;
        rows.push_back({movie->m_Description, movie->m_LinkageName, i});
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MovieClipLinkRow& a, const MovieClipLinkRow& b) { return a.description < b.description; });
    return rows;
}

// Multiplying before dividing keeps the integer result from falling to 0 in narrow lists: a width
// of 150 gives 99 and 49.
std::pair<int, int> MovieClipColumnWidths(int listWidth) { return {200 * listWidth / 303, 100 * listWidth / 303}; }

bool RenameMovieClipLink(CFunDoc& doc, MovieClipLinkRow& row,
                         const std::function<std::optional<std::string>(const std::string& current)>& dialog) {
    if (row.entry < 0 || row.entry >= doc.GetMovieClipCount() || !dialog) return false;
    CFunMovie* movie = doc.GetMovieClip(row.entry).Movie();
    if (!movie) return false;
    const std::optional<std::string> name = dialog(movie->m_LinkageName);
    if (!name) return false;
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const CFunMovie* other = doc.GetMovieClip(i).Movie();
        // Another entry that holds this same movie is no clash, as its name is the one being
        // changed.
        if (i != row.entry && other && other != movie && other->m_LinkageName == *name) {
            platform::GetHost().Message(kLinkNameUsed);
            return false;
        }
    }
    movie->m_LinkageName = *name;
    row.linkName = *name;
    doc.SetModifiedFlag(true);
    return true;
}

}  // namespace glim::editor
