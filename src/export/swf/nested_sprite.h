#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "formats/swf/swf_writer.h"

// A nested movie as one SWF character, and the one-frame bodies of the test
// movies that preview a single object.
namespace glim::swf {

// One body pass of a nested movie: the definitions of every character its
// frames use (definePass), or its control tags only; false stops the export.
using NestedBodyPass = std::function<bool(SwfWriterBase& w, bool definePass)>;

// Writes a nested movie of `frameCount` frames as a DefineSprite: its
// definitions first, outside the sprite, then the sprite holding its control
// tags. Both passes draw the same character ids, so the control tags name the
// characters just defined; the sprite takes the id after them, and the
// counter ends at the sprite's id. The sprite's id, or nullopt when a pass
// failed (the sprite is left open; the export is abandoned).
std::optional<uint16_t> WriteNestedSprite(SwfWriterBase& w, uint16_t frameCount, const NestedBodyPass& pass);

}  // namespace glim::swf
