#include "model/movie/vertex_kind_conversion.h"

#include <memory>
#include <utility>

#include "model/movie/frame_state.h"
#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"
#include "model/shape/shape_parent.h"
#include "model/shape/vertex.h"
#include "model/shape/vertex_outline.h"

namespace glim {

void DiscardHistoryForVertexKind(CFunMovie& movie) {
    movie.CompactGlyphHolders();
    movie.DeleteParsedObjects();
    for (auto& kf : movie.m_KeyFrames)
        if (kf) kf->DiscardOtherStates();
}

int ConvertVertexKindInMovie(CFunMovie& movie, CShapeParent* shape, CVertexParent* vp, VertexHistory history) {
    if (!shape || !vp || shape->FindVertexParent(vp) < 0) return 0;
    if (history == VertexHistory::Discard) DiscardHistoryForVertexKind(movie);
    std::unique_ptr<CVertexParent> owned = vp->ConvertKind();
    CVertexParent* converted = owned.get();
    if (!converted) return 0;
    // Alternate and saved bones frames keep their history (and so do the key frames when asked
    // to): none of their states may keep a vertex of the old parent either. A straight vertex
    // becomes a curve bending midway, which draws the same segment. Converted vertices
    // take over the uses the new parent copied from the old one.
    auto convert = [&](OwnedList<CKeyFrame>& frames) {
        for (auto& kf : frames) {
            if (!kf) continue;
            for (int i = 0; i < kf->GetStateCount(); ++i) {
                const FrameState* state = kf->GetState(i);
                for (int j = 0; state && j < state->GetShapeCount(); ++j) {
                    ShapeByFrame* s = state->GetShape(j);
                    VertexOutline* outline = s && s->GetShapeParent() == shape ? s->Outline() : nullptr;
                    if (outline) outline->ConvertVertexOfParent(vp, converted);
                }
            }
        }
    };
    convert(movie.m_KeyFrames);
    convert(movie.m_AltFrames);
    convert(movie.BonesStash().Frames());
    shape->ReplaceVertexParent(vp, std::move(owned));
    return 1;
}

}  // namespace glim
