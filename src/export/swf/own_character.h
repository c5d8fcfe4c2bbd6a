#pragma once

#include <cstdint>

#include "formats/swf/units.h"

// What a kind that writes its own character tags (a text) hands the body to place.
namespace glim::swf {

struct OwnCharacter {
    uint16_t id = 0;        // 0: nothing to place
    uint16_t shadowId = 0;  // the drop shadow's character, placed one depth below (0: none)
    Matrix matrix;
    Matrix shadowMatrix;
};

}  // namespace glim::swf
