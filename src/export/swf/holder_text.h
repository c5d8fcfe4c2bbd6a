#pragma once

#include <string>

namespace glim {
class CShapeParent;
}

namespace glim::swf {

// The lines a nested movie's first scripts run first: the assignment of each
// parameter of the shape that holds the movie, in order, each followed by
// CR LF. A parameter whose name is no script name, or whose number is no
// number, is left out, so nothing but a checked name and a literal value
// reaches the script.
std::string HolderText(CShapeParent& holder);

}  // namespace glim::swf
