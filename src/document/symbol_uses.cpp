#include "document/symbol_uses.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <unordered_set>

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/kind.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

using MoviePath = std::vector<const CFunMovie*>;

bool OnPath(const MoviePath& path, const CFunMovie* m) { return std::find(path.begin(), path.end(), m) != path.end(); }

bool FrameShowsShape(const CKeyFrame& kf, const CShapeParent& shape) {
    for (int i = 0; i < kf.GetShapeCount(); ++i)
        if (const ShapeByFrame* s = kf.GetShape(i); s && s->GetShapeParent() == &shape) return true;
    return false;
}

// Calls visit(shape, nested movie) for each symbol of `movie`'s list (and of its glyph list when
// asked) whose movie is not being walked further out.
template <class Visit>
void EachSymbolOf(CFunMovie& movie, bool glyphs, const MoviePath& path, Visit&& visit) {
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* p = movie.GetShapeParent(i); p && p->GetNestedMovie() && !OnPath(path, p->GetNestedMovie()))
            visit(*p, *p->GetNestedMovie());
    if (!glyphs) return;
    for (int i = 0; i < movie.GetSymbolGlyphParentCount(); ++i)
        if (CShapeParent* p = movie.GetSymbolGlyphParent(i);
            p && p->GetNestedMovie() && !OnPath(path, p->GetNestedMovie()))
            visit(*p, *p->GetNestedMovie());
}

void CountAllIn(CFunMovie& movie, MoviePath& path, std::unordered_map<const CFunMovie*, int>& counts) {
    path.push_back(&movie);
    EachSymbolOf(movie, true, path, [&](CShapeParent& p, CFunMovie& nested) {
        if (MovieShowsShape(movie, p)) ++counts[&nested];
        CountAllIn(nested, path, counts);
    });
    path.pop_back();
}

void CollectIn(CFunMovie& movie, const CFunMovie& target, MoviePath& path, std::vector<SymbolUse>& out) {
    path.push_back(&movie);
    EachSymbolOf(movie, false, path, [&](CShapeParent& p, CFunMovie& nested) {
        if (&nested == &target && MovieShowsShape(movie, p)) out.push_back({&movie, &p});
        CollectIn(nested, target, path, out);
    });
    path.pop_back();
}

// The movies below `main` with each movie after every movie that holds it, or nothing when a movie
// holds itself somewhere down (the walk's own guard then decides what counts).
std::optional<std::vector<CFunMovie*>> HoldersFirst(CFunMovie& main) {
    enum class Mark { Open, Done };
    std::unordered_map<const CFunMovie*, Mark> marks;
    std::vector<CFunMovie*> order;
    bool loop = false;
    const MoviePath none;
    auto visit = [&](auto& self, CFunMovie& movie) -> void {
        marks[&movie] = Mark::Open;
        EachSymbolOf(movie, true, none, [&](CShapeParent&, CFunMovie& nested) {
            if (loop) return;
            const auto found = marks.find(&nested);
            if (found == marks.end())
                self(self, nested);
            else if (found->second == Mark::Open)
                loop = true;
        });
        marks[&movie] = Mark::Done;
        order.push_back(&movie);
    };
    visit(visit, main);
    if (loop) return std::nullopt;
    std::reverse(order.begin(), order.end());
    return order;
}

constexpr const char* kStateNames[] = {"Up", "Over", "Down"};

// The places below `movie`, whose own place is `path`; `frame` limits the walk to the symbols of
// one key frame (a button's state, whose name `state` then follows each instance's name), -1 walks
// them all.
void PathsIn(CFunMovie& movie, int frame, const char* state, const CFunMovie& target, const std::string& path,
             MoviePath& movies, std::vector<std::string>& out) {
    const CKeyFrame* only = frame >= 0 ? movie.GetKeyFrame(frame) : nullptr;
    if (frame >= 0 && !only) return;
    movies.push_back(&movie);
    EachSymbolOf(movie, false, movies, [&](CShapeParent& p, CFunMovie& nested) {
        if (only && !FrameShowsShape(*only, p)) return;
        std::string place = path + "/" + p.GetName();
        if (state) place = place + " " + state;
        if (&nested == &target && MovieShowsShape(movie, p)) out.push_back(place);
        PathsIn(nested, -1, nullptr, target, place, movies, out);
        if (!p.Is(KindTrait::Button)) return;
        // A button is no movie of its own to address: what stands in its states is named from the
        // movie the button lies in, with the state's name.
        for (int s = 0; s < 3 && s < nested.GetKeyFrameCount(); ++s)
            PathsIn(nested, s, kStateNames[s], target, path, movies, out);
    });
    movies.pop_back();
}

}  // namespace

bool MovieShowsShape(const CFunMovie& movie, const CShapeParent& shape) {
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (const CKeyFrame* kf = movie.GetKeyFrame(k); kf && FrameShowsShape(*kf, shape)) return true;
    return false;
}

std::unordered_map<const CFunMovie*, int> CountAllSymbolUses(CFunMovie& main) {
    std::unordered_map<const CFunMovie*, int> counts;
    const auto order = HoldersFirst(main);
    if (!order) {
        MoviePath path;
        CountAllIn(main, path, counts);
        return counts;
    }
    // Each movie is read once: the walk would enter it once per path down to it, so its instances
    // count that many times. The sums can outgrow an int in deep trees; they stop at its maximum.
    std::unordered_map<const CFunMovie*, std::int64_t> entered{{&main, 1}}, used;
    const MoviePath none;
    std::unordered_set<const CShapeParent*> shown;
    for (CFunMovie* movie : *order) {
        const std::int64_t times = entered[movie];
        shown.clear();
        for (int k = 0; k < movie->GetKeyFrameCount(); ++k)
            if (const CKeyFrame* kf = movie->GetKeyFrame(k))
                for (int i = 0; i < kf->GetShapeCount(); ++i)
                    if (const ShapeByFrame* s = kf->GetShape(i); s && s->GetShapeParent())
                        shown.insert(s->GetShapeParent());
        EachSymbolOf(*movie, true, none, [&](CShapeParent& p, CFunMovie& nested) {
            if (shown.count(&p)) used[&nested] = std::min<std::int64_t>(used[&nested] + times, INT_MAX);
            entered[&nested] = std::min<std::int64_t>(entered[&nested] + times, INT_MAX);
        });
    }
    for (const auto& [movie, n] : used) counts[movie] = static_cast<int>(n);
    return counts;
}

std::vector<SymbolUse> CollectSymbolUses(CFunMovie& main, const CFunMovie& target) {
    MoviePath path;
    std::vector<SymbolUse> out;
    CollectIn(main, target, path, out);
    return out;
}

std::vector<std::string> CollectSymbolUsePaths(CFunMovie& main, const CFunMovie& target) {
    MoviePath movies;
    std::vector<std::string> out;
    PathsIn(main, -1, nullptr, target, kMainMoviePath, movies, out);
    return out;
}

}  // namespace glim
