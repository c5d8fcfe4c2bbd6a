#include "document/doc_lists.h"

#include <algorithm>

#include "document/fun_doc.h"
#include "model/movie/fun_movie.h"
#include "model/movie/movie_objects.h"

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

}  // namespace glim
