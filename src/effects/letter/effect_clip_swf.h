#pragma once
// The SWF side of an effect's clip: each clip of the tree becomes a
// DefineSprite (the clips it holds, and the drawing's definition, before it),
// its frame scripts compiled into DoAction tags.

#include <cstdint>
#include <optional>
#include <random>

#include "effects/letter/effect_clip.h"
#include "export/swf/shape_export.h"
#include "formats/swf/swf_writer.h"

namespace glim {

class KindRegistry;
namespace script {
class AsScriptDocument;
}

// Whether this build keeps the engines' trace lines: only the test build does, where the player
// tests follow the engines by them.
bool EngineTracesBuiltIn();

struct EffectClipWriting {
    const KindRegistry* kinds = nullptr;
    // The document the compiler reports to and takes its settings from; may be null.
    script::AsScriptDocument* scripts = nullptr;
    // How drawings are exported (version, no stage offset: a clip has its own origin).
    swf::ShapeStateExport how;
    // The export's one generator of random numbers, which seeds each script's compiler; null:
    // each compiler keeps its own seed.
    std::mt19937* random = nullptr;
    // Keeps the `trace` calls of the engines' scripts; a published movie leaves them out.
    bool engineTraces = EngineTracesBuiltIn();
};

// Writes the tree's sprites and answers the outer sprite's id; nothing when
// the writer failed or a frame script did not compile (the compiler has
// reported why). A drawing whose kind exports nothing is left out.
std::optional<std::uint16_t> WriteEffectClip(swf::SwfWriterBase& w, const EffectClipNode& clip,
                                             const EffectClipWriting& how);

}  // namespace glim
