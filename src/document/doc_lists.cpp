// The document's list of nested movies. Where a nested movie is used is symbol_uses.h's walk.

#include <algorithm>
#include <memory>

#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"

namespace glim {

// A null movie is never found. Without that test it would match an entry whose own movie is null.
bool CFunDoc::IsInMovieClipList(const CFunMovie* movie) const {
    return movie && std::any_of(m_MovieClips.begin(), m_MovieClips.end(),
                                [movie](const auto& e) { return e && e->Movie() == movie; });
}

bool CFunDoc::RemoveMovieClipEntry(const MovieEntry* entry, std::unique_ptr<MovieEntry>* taken) {
    auto& list = m_MovieClips;
    // A null entry matches nothing, even where the list holds an empty slot.
    auto it = std::find_if(list.begin(), list.end(), [entry](const auto& e) { return entry && e.get() == entry; });
    if (it == list.end()) return false;
    if (CFunMovie* movie = (*it)->Movie()) movie->DropUse();
    std::unique_ptr<MovieEntry> removed = std::move(*it);
    list.erase(it);
    // The caller takes ownership of the entry if it asked for it; otherwise the entry is destroyed
    // on return. When nothing is found, taken is left untouched.
    if (taken) *taken = std::move(removed);
    return true;
}

}  // namespace glim
