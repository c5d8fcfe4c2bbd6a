#pragma once
// The document's colour table: the (body colour, body transparency) pairs the insert dialogs
// offer for recolouring, each with the pair it was found as and the pair its shapes now have.

#include <cstdint>

#include "geom/color.h"

namespace glim {

struct ColourTableEntry {
    bool inUse = false;
    std::uint32_t currentTrans = 0, foundTrans = 0;
    ColorRef currentColour = 0, foundColour = 0;
};

// Twelve entries; the first one not in use ends the list.
struct ColourTable {
    static constexpr int kEntries = 12;
    ColourTableEntry entries[kEntries];
    void Clear() { *this = ColourTable{}; }
};

}  // namespace glim
