#pragma once
// Arrays handed back by objects that go, kept with their room for the next object of the kind:
// objects made and dropped by the thousand (a movie's tweens, built and deleted key frame by key
// frame as a movie is exported or played) then allocate their arrays once instead of every time.
//
// One store per thread and element type. It keeps at most kKept arrays, none larger than
// kMaxKeptBytes and at most kMaxTotalBytes of room in all, so that what it holds stays small
// whatever went before. The count is large enough for a key frame of thousands of shapes: a store
// that kept fewer arrays than a frame drops would free and allocate the rest again every frame.

#include <cstddef>
#include <utility>
#include <vector>

namespace glim::app {

template <class T>
class SpareVectors {
public:
    static constexpr std::size_t kKept = 16384;
    static constexpr std::size_t kMaxKeptBytes = 16 * 1024;
    static constexpr std::size_t kMaxTotalBytes = 16 * 1024 * 1024;

    // An empty array, with the room of one handed back before when there is one.
    static std::vector<T> Take() {
        Kept* kept = Store();
        if (!kept || kept->arrays.empty()) return {};
        std::vector<T> v = std::move(kept->arrays.back());
        kept->arrays.pop_back();
        kept->bytes -= v.capacity() * sizeof(T);
        return v;
    }
    // Gives `v`, when it has no room yet, the room of one handed back before: an object takes its
    // arrays when it first fills them, so one that never does costs the store nothing.
    static void TakeFor(std::vector<T>& v) {
        if (v.capacity() == 0) v = Take();
    }
    // Keeps the room of `v` for a later Take; `v` is left empty.
    static void Give(std::vector<T>& v) noexcept {
        const std::size_t room = v.capacity();
        if (room == 0) return;
        Kept* kept = Store();
        if (!kept || room > kMaxKeptBytes / sizeof(T) || kept->arrays.size() >= kept->arrays.capacity() ||
            kept->bytes + room * sizeof(T) > kMaxTotalBytes) {
            std::vector<T>().swap(v);
            return;
        }
        v.clear();
        kept->arrays.push_back(std::move(v));  // within the store's room: no allocation, no throw
        kept->bytes += room * sizeof(T);
    }

private:
    struct Kept {
        // Room for every array it may keep, made once: handing back never allocates.
        Kept() { arrays.reserve(kKept); }
        ~Kept() { Gone() = true; }
        std::vector<std::vector<T>> arrays;
        std::size_t bytes = 0;  // the room of the arrays kept
    };
    // Set when the thread's store has gone (objects that die later free their arrays); a plain
    // flag, readable to the end of the thread.
    static bool& Gone() noexcept {
        thread_local bool gone = false;
        return gone;
    }
    static Kept* Store() noexcept {
        if (Gone()) return nullptr;
        thread_local Kept kept;
        return &kept;
    }
};

}  // namespace glim::app
