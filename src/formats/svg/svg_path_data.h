#pragma once
// The d attribute of an SVG path: every command becomes straight and quadratic curve vertices of
// the shape (cubic segments as one or four quadratic ones, elliptical arcs sampled and fitted).

#include "formats/svg/svg_lexer.h"
#include "formats/vector/vector_items.h"

#include <functional>
#include <string_view>

namespace glim::formats::svg {

// Adds the outline of the path data to the shape; `canAdd` is asked before every vertex (the
// reader's vertex limit), and a vertex it refuses is dropped while the current point still moves.
// False after a message ("expecting float or integer"); the vertices added before it stay.
bool ParsePathData(std::string_view text, VectorShape& shape, const std::function<bool()>& canAdd, Messages& messages);

}  // namespace glim::formats::svg
