/*
 * Answers index and entry questions about shape parents, bones parents and bitmaps by asking the
 * document for its current movie on each call, so results follow a switch to a nested movie.
 * Searches go to the movie's full lists or, for a partial write, to its copy lists. Between
 * BeginSave and EndSave, shape parent searches of the full list use a table per movie, built at
 * the first search. Without a current movie, counts are 0, entries null and indices -1.
 */
#include "formats/fun/current_movie_lists.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

#include "model/movie/fun_movie.h"
#include "model/movie/movie_context.h"
#include "model/movie/movie_objects.h"
#include "model/shape/shape_parent.h"

namespace glim {

namespace {

// Relaxed order is enough, since this is a plain tally that guards no other data.
std::atomic<std::uint64_t> g_listWalks{0};

// Index of `item` in a copy list of a partial write; -1 when absent.
template <class List, class T>
int IndexInCopyList(const List& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

}  // namespace

int CurrentMovieLists::GetShapeParentCount() const {
    CFunMovie* m = m_Doc.GetCurrentMovie();
    return m ? m->GetShapeParentCount() : 0;
}

CShapeParent* CurrentMovieLists::GetShapeParent(int entry) const {
    CFunMovie* m = m_Doc.GetCurrentMovie();
    // The vector is indexed directly below, so the entry must be held to 0..count-1 here.
    if (!m || entry < 0 || entry >= m->GetShapeParentCount()) return nullptr;
    return m->m_ShapeParents[static_cast<std::size_t>(entry)].get();
}

int CurrentMovieLists::FindShapeParentIndex(const CShapeParent* parent, bool bAllParent) const {
    CFunMovie* m = m_Doc.GetCurrentMovie();
    if (!m || !parent) return -1;
    if (bAllParent && m_bSaving) {
        // Filled only when the movie has no table yet; nested movies each get their own, so
        // switching between them during a save rebuilds nothing.
        auto [table, made] = m_ParentIndex.try_emplace(m);
        if (made) {
            for (std::size_t i = 0; i < m->m_ShapeParents.size(); ++i) {
                // try_emplace keeps the first index of a parent listed twice: at 2 and 5 it gives
                // 2, as a walk from the front would.
                table->second.try_emplace(m->m_ShapeParents[i].get(), static_cast<int>(i));
            }
        }
        auto found = table->second.find(parent);
        return found == table->second.end() ? -1 : found->second;
    }
    // Reached by lookups outside a save, and by copy list lookups at any time.
    g_listWalks.fetch_add(1, std::memory_order_relaxed);
    if (bAllParent) return m->FindShapeParentIndex(parent);
    return IndexInCopyList(m->CopyLists().shapeParents, parent);
}

// Without a current movie the parent is destroyed on return. A table already built for a save is
// not updated here, so parents must not be added while one runs.
void CurrentMovieLists::AddShapeParent(std::unique_ptr<CShapeParent> parent) {
    if (CFunMovie* m = m_Doc.GetCurrentMovie()) m->AddShapeParent(std::move(parent));
}

int CurrentMovieLists::GetBitmapCount() const {
    CFunMovie* m = m_Doc.GetCurrentMovie();
    return m ? m->GetShapeBitmapCount() : 0;
}

CShapeBitmap* CurrentMovieLists::GetBitmap(int entry) const {
    CFunMovie* m = m_Doc.GetCurrentMovie();
    if (!m || entry < 0 || entry >= m->GetShapeBitmapCount()) return nullptr;
    return m->GetShapeBitmap(entry);
}

// Has no table: the list is searched on every call, during a save too.
int CurrentMovieLists::FindBitmapIndex(const CShapeBitmap* bitmap, bool bAllParent) const {
    CFunMovie* m = m_Doc.GetCurrentMovie();
    if (!m || !bitmap) return -1;
    if (bAllParent) return m->FindShapeBitmapIndex(bitmap);
    return IndexInCopyList(m->CopyLists().shapeBitmaps, bitmap);
}

int CurrentMovieLists::GetBonesParentCount() const {
    CFunMovie* m = m_Doc.GetCurrentMovie();
    return m ? m->GetBonesParentCount() : 0;
}

CShapeParent* CurrentMovieLists::GetBonesParent(int entry) const {
    CFunMovie* m = m_Doc.GetCurrentMovie();
    return m ? m->GetBonesParent(entry) : nullptr;
}

int CurrentMovieLists::FindBonesParentIndex(const CShapeParent* parent, bool bAllParent) const {
    CFunMovie* m = m_Doc.GetCurrentMovie();
    if (!m || !parent) return -1;
    if (bAllParent) return m->FindBonesParentIndex(parent);
    return IndexInCopyList(m->CopyLists().bonesParents, parent);
}

void CurrentMovieLists::AddBonesParent(std::unique_ptr<CShapeParent> parent) {
    if (CFunMovie* m = m_Doc.GetCurrentMovie()) m->AddBonesParent(std::move(parent));
}
// A null bitmap counts as not missing.
bool CurrentMovieLists::IsBitmapMissing(const CShapeBitmap* bitmap) const { return bitmap && bitmap->m_bMissing; }

void CurrentMovieLists::BeginSave() {
    m_bSaveProblem = false;
    m_bSaving = true;
    // Tables are keyed by address and hold positions, so any left from before could name the wrong
    // entry once lists have changed.
    m_ParentIndex.clear();
}

std::uint64_t CurrentMovieLists::ListWalks() { return g_listWalks.load(std::memory_order_relaxed); }

// Leaves the problem flag alone, so that HadSaveProblem can still be asked after the save.
void CurrentMovieLists::EndSave() {
    m_bSaving = false;
    m_ParentIndex.clear();
}

}  // namespace glim
