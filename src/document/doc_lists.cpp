#include "document/doc_lists.h"

#include <algorithm>
#include <functional>

#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

template <class T>
bool RemoveRef(std::vector<ExportMediaRef<T>>& list, T* object, std::unique_ptr<T>* taken) {
    auto it = std::find_if(list.begin(), list.end(), [object](const auto& e) { return object && e.object == object; });
    if (it == list.end()) return false;
    object->Release();
    if (taken) *taken = std::move(it->owned);
    list.erase(it);
    return true;
}

template <class T>
T* FindRefByFile(const std::vector<ExportMediaRef<T>>& list, const std::string& path) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&path](const auto& e) { return e.object && e.object->GetFileName() == path; });
    return it == list.end() ? nullptr : it->object;
}

// The walk of the movies below `movie` that hold the target, with the movies being walked on the
// stack; `use` is told of every use met, with the path of its level.
void WalkUses(CShapeParent* shape, CFunMovie* parentMovie, CFunMovie* movie, const CFunMovie* target,
              const std::string& path, std::vector<const CFunMovie*>& walking,
              const std::function<void(CFunMovie*, CShapeParent*, const std::string&)>& use) {
    if (!movie || std::find(walking.begin(), walking.end(), movie) != walking.end()) return;
    if (movie == target && parentMovie && parentMovie->AnyKeyFrameUses(shape)) use(parentMovie, shape, path);
    walking.push_back(movie);
    for (const auto& p : movie->m_ShapeParents)
        if (CFunMovie* nested = p ? p->GetNestedMovie() : nullptr)
            WalkUses(p.get(), movie, nested, target, path + "/" + p->GetName(), walking, use);
    walking.pop_back();
}

}  // namespace

bool RemoveLibrarySound(FunDocContext& doc, CSwfSound* sound, std::unique_ptr<CSwfSound>* taken) {
    return RemoveRef(doc.m_ExportSounds, sound, taken);
}

bool RemoveLibraryBitmap(FunDocContext& doc, CShapeBitmap* bitmap, std::unique_ptr<CShapeBitmap>* taken) {
    return RemoveRef(doc.m_ExportBitmaps, bitmap, taken);
}

CSwfSound* FindLibrarySoundByFile(const FunDocContext& doc, const std::string& path) {
    return FindRefByFile(doc.m_ExportSounds, path);
}

CShapeBitmap* FindLibraryBitmapByFile(const FunDocContext& doc, const std::string& path) {
    return FindRefByFile(doc.m_ExportBitmaps, path);
}

bool CFunDoc::IsInMovieClipList(const CFunMovie* movie) const {
    return movie && std::any_of(m_MovieClips.begin(), m_MovieClips.end(),
                                [movie](const auto& e) { return e && e->Movie() == movie; });
}

bool CFunDoc::RemoveMovieClipEntry(const MovieEntry* entry, std::unique_ptr<MovieEntry>* taken) {
    auto& list = m_MovieClips;
    auto it = std::find_if(list.begin(), list.end(), [entry](const auto& e) { return entry && e.get() == entry; });
    if (it == list.end()) return false;
    if (CFunMovie* movie = (*it)->Movie()) movie->DropUse();
    std::unique_ptr<MovieEntry> removed = std::move(*it);
    list.erase(it);
    if (taken) *taken = std::move(removed);
    return true;
}

void CollectMovieUses(CShapeParent* shape, CFunMovie* parentMovie, CFunMovie* movie, const CFunMovie* target,
                      std::vector<MovieUseRecord>& out) {
    std::vector<const CFunMovie*> walking;
    WalkUses(shape, parentMovie, movie, target, {}, walking,
             [&out](CFunMovie* parent, CShapeParent* s, const std::string&) {
                 out.push_back({parent, s});
             });
}

int CountMovieUses(CShapeParent* shape, CFunMovie* parentMovie, CFunMovie* movie, const CFunMovie* target) {
    int count = 0;
    std::vector<const CFunMovie*> walking;
    WalkUses(shape, parentMovie, movie, target, {}, walking,
             [&count](CFunMovie*, CShapeParent*, const std::string&) { ++count; });
    return count;
}

void CollectInstancePaths(CShapeParent* shape, CFunMovie* parentMovie, CFunMovie* movie, const CFunMovie* target,
                          const std::string& path, std::vector<std::string>& out) {
    std::vector<const CFunMovie*> walking;
    WalkUses(shape, parentMovie, movie, target, path, walking,
             [&out](CFunMovie*, CShapeParent*, const std::string& at) { out.push_back(at); });
}

}  // namespace glim
