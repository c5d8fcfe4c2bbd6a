#include "document/doc_walks.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "document/fun_doc.h"
#include "kinds/clip/legacy_buttons.h"
#include "model/movie/fun_movie.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

void Walk(CFunMovie& movie, const std::function<void(CFunMovie&)>& op, std::vector<const CFunMovie*>& path) {
    op(movie);
    path.push_back(&movie);
    for (CFunMovie* nested : movie.GetNestedMovies()) {
        if (!nested || std::find(path.begin(), path.end(), nested) != path.end()) continue;
        Walk(*nested, op, path);
    }
    path.pop_back();
}

bool Matches(const CFunMovie& movie, const std::function<bool(const CFunMovie&)>& test,
             std::vector<const CFunMovie*>& path) {
    if (test(movie)) return true;
    path.push_back(&movie);
    bool found = false;
    for (CFunMovie* nested : movie.GetNestedMovies()) {
        if (!nested || std::find(path.begin(), path.end(), nested) != path.end()) continue;
        if (Matches(*nested, test, path)) {
            found = true;
            break;
        }
    }
    path.pop_back();
    return found;
}

int ConvertButtonsIn(CFunDoc& doc, CFunMovieHolder* holder, CFunMovie& movie, bool onlyWhereNeeded,
                     std::vector<const CFunMovie*>& path) {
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
    path.push_back(&movie);
    for (auto [h, m] : nested)
        if (std::find(path.begin(), path.end(), m) == path.end()) converted += ConvertButtonsIn(doc, h, *m, onlyWhereNeeded, path);
    path.pop_back();
    return converted;
}

void ClearSpriteIds(CFunMovie* movie) {
    WalkMovieTree(movie, [](CFunMovie& m) {
        if (!m.m_bComponentMovie) m.m_SpriteId = 0;
    });
}

}  // namespace

void WalkMovieTree(CFunMovie* movie, const std::function<void(CFunMovie&)>& op) {
    if (!movie) return;
    std::vector<const CFunMovie*> path;
    Walk(*movie, op, path);
}

int ConvertButtonShapesInMovieTree(CFunDoc& doc, CFunMovieHolder* holder, CFunMovie& movie, bool onlyWhereNeeded) {
    std::vector<const CFunMovie*> path;
    return ConvertButtonsIn(doc, holder, movie, onlyWhereNeeded, path);
}

bool AnyMovieMatches(CFunMovie* movie, const std::function<bool(const CFunMovie&)>& test) {
    if (!movie) return false;
    std::vector<const CFunMovie*> path;
    return Matches(*movie, test, path);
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
            m->m_SpriteId = ++doc.m_nNextSpriteNumber;
        }
        doc.m_SpriteMovies.push_back(m);
    }
}

CFunMovie* FindNumberedMovie(CFunDoc& doc, int spriteId) {
    for (CFunMovie* m : doc.m_SpriteMovies) {
        if (m && m->m_SpriteId == spriteId) return m;
    }
    return nullptr;
}

}  // namespace glim
