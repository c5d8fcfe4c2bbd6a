#pragma once
// The SWF export of a button: one DefineButton2 per button shape, written once per export.

namespace glim {

namespace swf {
class NestedMovieExport;
}

// Gives the export the button kind's DefineButton2 writer.
void AddButtonSwf(swf::NestedMovieExport& nested);

}  // namespace glim
