#pragma once
// Records of gradient fills: the gradient's kind and transform terms followed
// by its colour bands ("$gbd$", or "$fbd$" for the bands of a filter), a
// state's fill ("$gra$") and a colour sample of the header ("$gsa$").

namespace glim {

class CGradient;
class CGradientBand;
class FunReader;
class FunWriter;

namespace fun {

// The band's record ("$gbd$", or "$fbd$" for a filter band): colour,
// position, transparency. A band no longer valid fails as a bad pointer.
bool WriteGradientBand(FunWriter& out, const CGradientBand& band);
// Reads the lines after a band's tag; false after a message.
bool ReadGradientBand(FunReader& in, CGradientBand& band);

// The gradient's record without a tag: "$lin$", the transform terms, then
// every band.
bool WriteGradient(FunWriter& out, const CGradient& gradient);
// "$gra$" and the record: the gradient fill of a state.
bool WriteGradientFill(FunWriter& out, const CGradient& gradient);
// "$gsa$" and the record: a gradient sample of the document.
bool WriteGradientSample(FunWriter& out, const CGradient& gradient);
// Reads "$lin$" and the transform terms (the bands are records of their own).
bool ReadGradient(FunReader& in, CGradient& gradient);

}  // namespace fun
}  // namespace glim
