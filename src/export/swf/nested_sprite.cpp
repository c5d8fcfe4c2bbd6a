#include "export/swf/nested_sprite.h"

#include "formats/swf/button.h"

namespace glim::swf {

std::optional<uint16_t> WriteNestedSprite(SwfWriterBase& w, uint16_t frameCount, const NestedBodyPass& pass) {
    const int before = w.CharacterIdCounter();
    if (!pass(w, true) || w.Failed()) return std::nullopt;
    const uint16_t spriteId = w.NextCharacterId();
    if (w.Failed()) return std::nullopt;
    BeginDefineSprite(w, spriteId, frameCount);
    w.SetCharacterIdCounter(before);
    if (!pass(w, false) || w.Failed()) return std::nullopt;
    // The control pass drew the ids of the definitions again; the next id follows the sprite's.
    w.SetCharacterIdCounter(spriteId);
    EndDefineSprite(w);
    return w.Failed() ? std::nullopt : std::optional<uint16_t>(spriteId);
}

}  // namespace glim::swf
