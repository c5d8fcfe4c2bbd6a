/*
 * Draws distinct, increasing numbers from one shared atomic counter and keeps the number stored at
 * a parent change; relaxed ordering keeps the numbers unique but orders no other memory.
 */
#include "model/shape/change_stamp.h"

#include <atomic>

namespace glim::change_stamp {
namespace {

std::atomic<std::uint64_t>& Counter() {
    static std::atomic<std::uint64_t> counter{0};
    return counter;
}

std::atomic<std::uint64_t>& ParentChange() {
    static std::atomic<std::uint64_t> last{0};
    return last;
}

}  // namespace

std::uint64_t Next() { return Counter().fetch_add(1, std::memory_order_relaxed) + 1; }

std::uint64_t LastParentChange() { return ParentChange().load(std::memory_order_relaxed); }

void NoteParentChange() { ParentChange().store(Next(), std::memory_order_relaxed); }

}  // namespace glim::change_stamp
