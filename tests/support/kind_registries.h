#pragma once
// Registries for tests: each test fills the registry of its own context with
// the kinds it needs, as the document does with all of them.

#include "formats/fun/core_tags.h"
#include "kinds/nsided/nsided_kind.h"
#include "kinds/vertex/vertex_kind.h"
#include "model/registry/kind_registry.h"

namespace glim {

// The record tags of the file format's own records (end, settings, movie section, motion path).
inline bool AddCoreTags(KindRegistry& registry) { return RegisterCoreFunTags(registry); }

// The vertex and n-sided shape kinds, registered as the program registers them.
inline bool AddVertexKinds(KindRegistry& registry) {
    const bool vertex = RegisterVertexShape(registry);
    return RegisterNSided(registry) && vertex;
}

// A document of type Doc whose registry holds the format's own record tags,
// and with VertexKinds also the vertex and n-sided kinds.
template <class Doc>
struct WithCoreTags : Doc {
    WithCoreTags() { AddCoreTags(this->Kinds()); }
};
template <class Doc>
struct WithVertexKinds : Doc {
    WithVertexKinds() {
        AddCoreTags(this->Kinds());
        AddVertexKinds(this->Kinds());
    }
};

// An entry for a test's own kind: its identity and nothing else, so it behaves
// as the base classes do until the test sets what it needs.
inline KindEntry TestKind(KindId kind) {
    KindEntry entry;
    entry.kind = kind;
    return entry;
}

}  // namespace glim
