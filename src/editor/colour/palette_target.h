#pragma once
// The opener of a "Palette Color" window: a dialog that keeps a palette of colours with
// transparencies (the library browser, the text effects templates) and is told of the entry
// chosen, or that the window closed without one.

#include <functional>

#include "geom/color.h"

namespace glim::editor::colour {

class PaletteTarget {
public:
    virtual ~PaletteTarget() = default;
    // transparency 0..255.
    virtual void SetPaletteEntry(int index, ColorRef colour, int transparency) = 0;
    virtual void OnPaletteClosed() = 0;
};

// Opens the window for one entry of a target's palette; false when none could open.
using PaletteOpener = std::function<bool(PaletteTarget& target, int index, ColorRef colour, int transparency)>;

}  // namespace glim::editor::colour
