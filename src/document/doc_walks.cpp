/*
 * Recursive depth-first walks over nested movies carry the work here: applying an operation,
 * testing for a match, converting buttons, clearing sprite ids and finding the library clips in
 * use. Each walk passes one set of entered movies down its recursion, which ends it on shared or
 * cyclic nesting. Most take a movie's children from NestedMoviesOf, which answers from the
 * thread's current NestedMovieLists if there is one. Export numbering lives in the document:
 * PrepareMovieClipsForExport clears and refills it, and FindNumberedMovie reads what it left.
 */
#include "document/doc_walks.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "document/fun_doc.h"
#include "effects/letter/by_char.h"
#include "kinds/clip/legacy_buttons.h"
#include "model/movie/fun_movie.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

using Seen = std::unordered_set<const CFunMovie*>;

// Atomic because walks may run on several threads, while the lists below are kept per thread.
std::atomic<std::uint64_t> g_visits{0};

// Marks the movie entered; false when this walk has entered it already (a clip placed in several
// movies, or a movie inside itself).
bool Enter(const CFunMovie& movie, Seen& seen) {
    if (!seen.insert(&movie).second) return false;
    // Relaxed order is enough: the number is a plain tally and no other data is published through
    // it.
    g_visits.fetch_add(1, std::memory_order_relaxed);
    return true;
}

// Innermost living NestedMovieLists of this thread, null when there is none; the constructor and
// destructor below maintain it as a stack.
thread_local NestedMovieLists* g_lists = nullptr;

void Walk(CFunMovie& movie, const std::function<void(CFunMovie&)>& op, Seen& seen) {
    if (!Enter(movie, seen)) return;
    op(movie);
    // Filled only after op has run, so movies that op nests here are walked too. Each level needs
    // its own vector, since the loop iterates over it while deeper levels list theirs.
    std::vector<CFunMovie*> scratch;
    for (CFunMovie* nested : NestedMoviesOf(movie, scratch))
        if (nested) Walk(*nested, op, seen);
}

bool Matches(const CFunMovie& movie, const std::function<bool(const CFunMovie&)>& test, Seen& seen) {
    // False for a movie entered before does not hide a match: had its test passed, the whole walk
    // would already have ended with true.
    if (!Enter(movie, seen)) return false;
    if (test(movie)) return true;
    std::vector<CFunMovie*> scratch;
    for (CFunMovie* nested : NestedMoviesOf(movie, scratch))
        if (nested && Matches(*nested, test, seen)) return true;
    return false;
}

int ConvertButtonsIn(CFunDoc& doc, CFunMovieHolder* holder, CFunMovie& movie, bool onlyWhereNeeded, Seen& seen) {
    if (!Enter(movie, seen)) return 0;
    int converted = 0;
    if (!onlyWhereNeeded || HasButtonShapesToConvert(movie)) {
        // The document's current movie is saved before the conversion and put back before the
        // recursion, so each level restores what its caller had set.
        CFunMovieHolder* const wasHolder = doc.PeekCurrentMovieHolder();
        CFunMovie* const wasMovie = doc.GetCurrentMovie();
        doc.SetCurrentMovie(holder, &movie);
        converted = ConvertButtonShapes(doc, movie);
        doc.SetCurrentMovie(wasHolder, wasMovie);
    }
    // The conversion adds shapes: the nested movies are listed after it.
    std::vector<std::pair<CFunMovieHolder*, CFunMovie*>> nested;
    // Listed by hand and not through NestedMoviesOf, because the recursion needs each movie's
    // holder to make it current. The pairs are copied out first, so the recursion does not iterate
    // over the shape lists themselves.
    for (const OwnedList<CShapeParent>* list : {&movie.m_ShapeParents, &movie.m_SymbolGlyphParents})
        for (const auto& p : *list)
            if (CFunMovie* m = p ? p->GetNestedMovie() : nullptr) nested.emplace_back(p->GetHolder(), m);
    for (auto [h, m] : nested) converted += ConvertButtonsIn(doc, h, *m, onlyWhereNeeded, seen);
    return converted;
}

void ClearSpriteIds(CFunMovie* movie) {
    WalkMovieTree(movie, [](CFunMovie& m) {
        // Component movies keep the id they have, but the walk still goes on into the movies
        // nested in them.
        if (!m.m_bComponentMovie) m.m_Sprite.id = 0;
    });
}

}  // namespace

NestedMovieLists::NestedMovieLists() : m_pOuter(g_lists) { g_lists = this; }

// Restores the outer lists, so nested instances must end in the reverse order of their creation,
// as scoped objects do.
NestedMovieLists::~NestedMovieLists() { g_lists = m_pOuter; }

const std::vector<CFunMovie*>& NestedMoviesOf(const CFunMovie& movie, std::vector<CFunMovie*>& scratch) {
    if (!g_lists) {
        scratch = movie.GetNestedMovies();
        return scratch;
    }
    // The map's nodes stay put while walks nested in this one list other movies.
    NestedMovieLists::Listed& listed = g_lists->m_Lists[&movie];
    const std::size_t parents = movie.m_ShapeParents.size() + movie.m_SymbolGlyphParents.size();
    // The count covers both parent lists: with 10 shape parents and 2 glyph parents, 12 is stored,
    // and adding a shape makes it 13, which lists the movie again. A change that leaves the sum
    // equal is not noticed.
    if (!listed.known || listed.parents != parents) {
        listed.known = true;
        listed.parents = parents;
        listed.movies = movie.GetNestedMovies();
    }
    return listed.movies;
}

void WalkMovieTree(CFunMovie* movie, const std::function<void(CFunMovie&)>& op) {
    if (!movie) return;
    // The set lasts for one call, so a later walk enters the same movies again.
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

// With clips A, component C and B, the list becomes A, C, B: A gets 1 and B gets 2, while C takes
// no number. With skip set, only C is listed.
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

// The clips of the components document that components of the main movie's tree are bound to:
// their classes are registered by their linkage names.
std::vector<CFunMovie*> UsedComponentClips(CFunDoc& doc) {
    std::vector<CFunMovie*> bound;
    WalkMovieTree(doc.GetMainMovie(), [&bound](CFunMovie& m) {
        for (const auto& p : m.m_ShapeParents)
            if (CFunMovie* inner = p ? p->GetNestedMovie() : nullptr) bound.push_back(inner);
    });
    std::vector<CFunMovie*> used;
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const MovieEntry& entry = doc.GetMovieClip(i);
        CFunMovie* m = entry.Movie();
        // Going through the clip list, not through bound, gives list order and names a clip once
        // per entry even if many shapes hold its movie.
        if (entry.m_bLibrary && m && !m->m_LinkageName.empty() &&
            std::find(bound.begin(), bound.end(), m) != bound.end())
            used.push_back(m);
    }
    return used;
}

// The clips of the components document that the motion-script effects of the movie's shapes
// name for their scripts and no component brings in already; the document's own linked clips are
// written anyway.
std::vector<CFunMovie*> EffectNamedLibraryClips(CFunDoc& doc) {
    std::vector<std::string> names;
    WalkMovieTree(doc.GetMainMovie(), [&names](CFunMovie& m) {
        // Most shapes have no effect: their lists are looked at before anything is called.
        for (const auto& p : m.m_ShapeParents)
            if (p && !p->Effects(EffectList::MotionScripts).empty()) AddEffectLibraryClipNames(*p, names);
    });
    return EffectNamedLibraryClips(doc, names);
}

// Appends without looking for duplicates; a repeated name is harmless, as the names are only
// searched. Effects of other classes leave the name empty and add nothing.
void AddEffectLibraryClipNames(const CShapeParent& shape, std::vector<std::string>& names) {
    for (const auto& e : shape.Effects(EffectList::MotionScripts)) {
        const auto* effect = dynamic_cast<const CByCharAS*>(e.get());
        std::string name;
        if (effect && effect->UsesLibraryClip()) effect->GetLibraryLinkName(name);
        if (!name.empty()) names.push_back(std::move(name));
    }
}

std::vector<CFunMovie*> EffectNamedLibraryClips(CFunDoc& doc, const std::vector<std::string>& names) {
    std::vector<CFunMovie*> named;
    // Returning here spares the tree walk in UsedComponentClips when no effect names a clip.
    if (names.empty()) return named;
    const std::vector<CFunMovie*> components = UsedComponentClips(doc);
    for (int i = 0; i < doc.GetMovieClipCount(); ++i) {
        const MovieEntry& entry = doc.GetMovieClip(i);
        CFunMovie* m = entry.Movie();
        if (entry.m_bLibrary && m && std::find(names.begin(), names.end(), m->m_LinkageName) != names.end() &&
            std::find(components.begin(), components.end(), m) == components.end())
            named.push_back(m);
    }
    return named;
}

std::uint64_t MovieWalkVisits() { return g_visits.load(std::memory_order_relaxed); }

CFunMovie* FindNumberedMovie(CFunDoc& doc, int spriteId) {
    for (CFunMovie* m : doc.m_SpriteMovies) {
        if (m && m->m_Sprite.id == spriteId) return m;
    }
    return nullptr;
}

}  // namespace glim
