#pragma once
// Arrays handed back by objects that go, kept with their room for the next object of the kind:
// objects made and dropped by the thousand (a movie's tweens, built and deleted key frame by key
// frame as a movie is exported or played) then allocate their arrays once instead of every time.
//
// One store per thread and element type. It keeps at most kKept arrays, and none larger than
// kMaxKeptBytes (at most 16 MB an element type), so that what it holds stays small whatever went
// before.

#include <cstddef>
#include <utility>
#include <vector>

namespace glim::app {

template <class T>
class SpareVectors {
public:
    static constexpr std::size_t kKept = 1024;
    static constexpr std::size_t kMaxKeptBytes = 16 * 1024;

    // An empty array, with the room of one handed back before when there is one.
    static std::vector<T> Take() {
        std::vector<std::vector<T>>* store = Store();
        if (!store || store->empty()) return {};
        std::vector<T> v = std::move(store->back());
        store->pop_back();
        return v;
    }
    // Keeps the room of `v` for a later Take; `v` is left empty.
    static void Give(std::vector<T>& v) noexcept {
        std::vector<std::vector<T>>* store = Store();
        const std::size_t room = v.capacity();
        if (!store || room == 0 || room > kMaxKeptBytes / sizeof(T) || store->size() >= store->capacity()) {
            std::vector<T>().swap(v);
            return;
        }
        v.clear();
        store->push_back(std::move(v));  // within the store's room: no allocation, no throw
    }

private:
    struct Kept {
        // Room for every array it may keep, made once: handing back never allocates.
        Kept() { arrays.reserve(kKept); }
        ~Kept() { Gone() = true; }
        std::vector<std::vector<T>> arrays;
    };
    // Set when the thread's store has gone (objects that die later free their arrays); a plain
    // flag, readable to the end of the thread.
    static bool& Gone() noexcept {
        thread_local bool gone = false;
        return gone;
    }
    static std::vector<std::vector<T>>* Store() noexcept {
        if (Gone()) return nullptr;
        thread_local Kept kept;
        return &kept.arrays;
    }
};

}  // namespace glim::app
