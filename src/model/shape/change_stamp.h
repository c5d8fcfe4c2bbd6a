#pragma once
// Numbers that tell a cache over the model whether what it read may have changed since. Each
// number handed out is new, so the number of an object that was destroyed and replaced by another
// at the same address never matches the newcomer's.

#include <cstdint>

namespace glim::change_stamp {

// A number never handed out before; never 0.
std::uint64_t Next();

// A state in a shape list that takes another shape parent in place does not tell its list; a
// cache of which parents a list holds compares this number too.
std::uint64_t LastParentChange();
void NoteParentChange();

}  // namespace glim::change_stamp
