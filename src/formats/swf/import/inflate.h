#pragma once
// zlib inflation of data held in memory, as the SWF import needs it: the whole
// input at once into room the caller sized from the file's own fields.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace glim::swf::import {

enum class InflateResult {
    Complete,    // the stream ended
    OutputFull,  // the room is full and the stream goes on
    InputEnded,  // the input ended inside the stream
    Damaged,     // zlib refused the data
};

struct Inflated {
    InflateResult result = InflateResult::Damaged;
    size_t produced = 0;
    std::string cause;  // zlib's own words for Damaged
};

// Memory that runs out on the way is thrown on (std::bad_alloc).
Inflated InflateInto(std::span<const uint8_t> input, uint8_t* out, size_t room);

}  // namespace glim::swf::import
