#pragma once
// The one list of what a document can hold: every shape kind, effect family
// and record tag of the program, added to a document's registry.

namespace glim {

class KindRegistry;
namespace swf {
class NestedMovieExport;
}

// Fills the registry; false when any registration was refused (a kind or tag
// registered twice), which is a fault of the program.
bool RegisterBuiltInKinds(KindRegistry& registry);

// Gives an SWF export the kinds that write the character of their nested movie themselves.
void AddBuiltInNestedWriters(swf::NestedMovieExport& nested);

}  // namespace glim
