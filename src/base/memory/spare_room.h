#pragma once
// The room of one object of a kind that is made and dropped by the thousand, one after another
// (a key frame's tweens as a movie is exported, each dropped once its morph is written): the room
// of the object dropped last on a thread serves the next one of the same size made there, without
// a trip through the heap. One object's room is kept per thread and kind, and given back to the
// heap when the thread ends.

#include <cstddef>
#include <new>

namespace glim::app {

template <class Kind>
class SpareRoom {
public:
    // Room for an object of `size` bytes; throws std::bad_alloc as operator new does.
    static void* Allocate(std::size_t size) {
        if (!Gone()) {
            Kept& kept = Store();
            if (kept.room && kept.size == size) {
                void* p = kept.room;
                kept.room = nullptr;
                return p;
            }
        }
        return ::operator new(size);
    }
    // Gives back what Allocate(size) gave, with the same size.
    static void Free(void* p, std::size_t size) noexcept {
        if (p && !Gone()) {
            Kept& kept = Store();
            if (!kept.room) {
                kept.room = p;
                kept.size = size;
                return;
            }
        }
        ::operator delete(p, size);
    }

private:
    struct Kept {
        void* room = nullptr;
        std::size_t size = 0;
        ~Kept() {
            if (room) ::operator delete(room, size);
            room = nullptr;
            Gone() = true;
        }
    };
    // Set when the thread's room has gone (objects that go later go back to the heap); a plain
    // flag, readable to the end of the thread.
    static bool& Gone() noexcept {
        thread_local bool gone = false;
        return gone;
    }
    static Kept& Store() noexcept {
        thread_local Kept kept;
        return kept;
    }
};

}  // namespace glim::app
