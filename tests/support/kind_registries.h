#pragma once
// Registries for tests: each test fills the registry of its own context with
// the kinds it needs, as the document does with all of them.

#include "kinds/nsided/nsided_kind.h"
#include "kinds/vertex/vertex_kind.h"
#include "model/registry/kind_registry.h"

namespace glim {

// The vertex and n-sided shape kinds, registered as the program registers them.
inline bool AddVertexKinds(KindRegistry& registry) {
    const bool vertex = RegisterVertexShape(registry);
    return RegisterNSided(registry) && vertex;
}

// An entry for a test's own kind: its identity and nothing else, so it behaves
// as the base classes do until the test sets what it needs.
inline KindEntry TestKind(KindId kind) {
    KindEntry entry;
    entry.kind = kind;
    return entry;
}

}  // namespace glim
