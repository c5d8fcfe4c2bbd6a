#include "document/doc_walks.h"

#include <atomic>
#include <unordered_set>
#include <utility>
#include <vector>

#include "document/fun_doc.h"
#include "kinds/clip/legacy_buttons.h"
#include "model/movie/fun_movie.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

using Seen = std::unordered_set<const CFunMovie*>;

std::atomic<std::uint64_t> g_visits{0};

// Marks the movie entered; false when this walk has entered it already (a clip placed in several
// movies, or a movie inside itself).
bool Enter(const CFunMovie& movie, Seen& seen) {
    if (!seen.insert(&movie).second) return false;
    g_visits.fetch_add(1, std::memory_order_relaxed);
    return true;
}

void Walk(CFunMovie& movie, const std::function<void(CFunMovie&)>& op, Seen& seen) {
    if (!Enter(movie, seen)) return;
    op(movie);
    for (CFunMovie* nested : movie.GetNestedMovies())
        if (nested) Walk(*nested, op, seen);
}

bool Matches(const CFunMovie& movie, const std::function<bool(const CFunMovie&)>& test, Seen& seen) {
    if (!Enter(movie, seen)) return false;
    if (test(movie)) return true;
    for (CFunMovie* nested : movie.GetNestedMovies())
        if (nested && Matches(*nested, test, seen)) return true;
    return false;
}

int ConvertButtonsIn(CFunDoc& doc, CFunMovieHolder* holder, CFunMovie& movie, bool onlyWhereNeeded, Seen& seen) {
    if (!Enter(movie, seen)) return 0;
    int converted = 0;
    if (!onlyWhereNeeded || HasButtonShapesToConvert(movie)) {
        CFunMovieHolder* const wasHolder = doc.PeekCurrentMovieHolder();
        CFunMovie* const wasMovie = doc.GetCurrentMovie();
        doc.SetCurrentMovie(holder, &movie);
        converted = ConvertButtonShapes(doc, movie);
        doc.SetCurrentMovie(wasHolder, wasMovie);
    }
    // The conversion adds shapes: the nested movies are listed after it.
    std::vector<std::pair<CFunMovieHolder*, CFunMovie*>> nested;
    for (const OwnedList<CShapeParent>* list : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents})
        for (const auto& p : *list)
            if (CFunMovie* m = p ? p->GetNestedMovie() : nullptr) nested.emplace_back(p->GetHolder(), m);
    for (auto [h, m] : nested) converted += ConvertButtonsIn(doc, h, *m, onlyWhereNeeded, seen);
    return converted;
}

void ClearSpriteIds(CFunMovie* movie) {
    WalkMovieTree(movie, [](CFunMovie& m) {
        if (!m.m_bComponentMovie) m.m_Sprite.id = 0;
    });
}

}  // namespace

void WalkMovieTree(CFunMovie* movie, const std::function<void(CFunMovie&)>& op) {
    if (!movie) return;
    Seen seen;
    Walk(*movie, op, seen);
}

int ConvertButtonShapesInMovieTree(CFunDoc& doc, CFunMovieHolder* holder, CFunMovie& movie, bool onlyWhereNeeded) {
    Seen seen;
    return ConvertButtonsIn(doc, holder, movie, onlyWhereNeeded, seen);
}

bool AnyMovieMatches(CFunMovie* movie, const std::function<bool(const CFunMovie&)>& test) {
    if (!movie) return false;
    Seen seen;
    return Matches(*movie, test, seen);
}

void ClearMovieNumbers(CFunDoc& doc) {
    ClearSpriteIds(doc.GetMainMovie());
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        CFunMovie* m = doc.GetMovieClip(i).Movie();
        if (m && !m->m_bComponentMovie) ClearSpriteIds(m);
    }
    doc.m_nNextSpriteNumber = 0;
    doc.m_SpriteMovies.clear();
}

void PrepareMovieClipsForExport(CFunDoc& doc, bool skip) {
    ClearMovieNumbers(doc);
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        CFunMovie* m = doc.GetMovieClip(i).Movie();
        if (!m) continue;
        if (!m->m_bComponentMovie) {
            if (skip) continue;
            m->m_Sprite.id = ++doc.m_nNextSpriteNumber;
        }
        doc.m_SpriteMovies.push_back(m);
    }
}

std::uint64_t MovieWalkVisits() { return g_visits.load(std::memory_order_relaxed); }

CFunMovie* FindNumberedMovie(CFunDoc& doc, int spriteId) {
    for (CFunMovie* m : doc.m_SpriteMovies) {
        if (m && m->m_Sprite.id == spriteId) return m;
    }
    return nullptr;
}

}  // namespace glim
