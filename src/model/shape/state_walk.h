#pragma once
// Walks a state and, for a container kind, its members (nested ones too),
// bottom first; the container comes before its members.

#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_members.h"

namespace glim {

// No document nests containers this deep; a deeper chain is not walked further.
inline constexpr int kMaxStateNesting = 256;

// Calls fn(state) for the state and every member below it. With
// `leavesOnly`, containers themselves are not passed to fn.
template <class State, class Fn>
void ForEachStateDeep(State& state, Fn&& fn, bool leavesOnly = false, int nesting = 0) {
    auto* members = state.Members();
    if (!members || !leavesOnly) fn(state);
    if (!members || nesting >= kMaxStateNesting) return;
    for (int i = 0; i < members->GetMemberCount(); ++i)
        if (State* m = members->GetMember(i)) ForEachStateDeep(*m, fn, leavesOnly, nesting + 1);
}

}  // namespace glim
