#pragma once
// A SWF of sprites that share one another: sprite k places sprite k - 1 at two depths and the main
// timeline places sprite `depth` twice, so that the innermost sprite is reached by 2^depth paths.
// For the tests and the benchmark of walks over shared movies.

#include <cstdint>
#include <string>

#include "formats/swf/button.h"
#include "formats/swf/placement.h"
#include "formats/swf/swf_writer.h"

namespace glim::test {

inline std::string SharedSpritesSwf(int depth) {
    swf::SwfWriter w;
    w.Open(8);
    w.SetCompress(false);
    w.WriteHeader(200, 200, swf::Fixed8::FromWhole(12));
    auto place = [&w](uint16_t id) {
        for (uint16_t d : {1, 2}) {
            swf::PlaceObject p;
            p.depth = d;
            p.characterId = id;
            p.matrix = swf::Matrix::Translate(swf::Twips(d * 100), swf::Twips(0));
            swf::WritePlaceObject2(w, p);
        }
        w.WriteShowFrame();
    };
    swf::BeginDefineSprite(w, 1, 1);
    w.WriteShowFrame();
    swf::EndDefineSprite(w);
    for (int k = 2; k <= depth; ++k) {
        swf::BeginDefineSprite(w, static_cast<uint16_t>(k), 1);
        place(static_cast<uint16_t>(k - 1));
        swf::EndDefineSprite(w);
    }
    place(static_cast<uint16_t>(depth));
    w.WriteEnd();
    const auto bytes = w.FinishToBytes();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

}  // namespace glim::test
