#pragma once
// A file document that holds every kind the program registers, as the
// program's own documents do (header only).

#include "formats/fun/movie/file_document.h"
#include "kinds/builtin.h"

namespace glim::bench {

struct Document : FileDocument {
    Document() { RegisterBuiltInKinds(Kinds()); }
};

}  // namespace glim::bench
