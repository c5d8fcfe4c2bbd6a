#include "model/movie/shape_upgrade.h"

#include "model/movie/fun_movie.h"
#include "model/movie/key_frame.h"
#include "model/shape/shape_by_frame.h"

namespace glim {

void UpgradeShapeStates(OwnedList<CKeyFrame>& frames, int fileVersion, std::size_t from) {
    if (fileVersion >= kFirstCurrentShapeVersion) return;
    for (std::size_t k = from; k < frames.size(); ++k) {
        CKeyFrame* kf = frames[k].get();
        for (int i = 0; kf && i < kf->GetShapeCount(); ++i)
            if (ShapeByFrame* state = kf->GetShape(i)) state->UpgradeOldState();
    }
}

void UpgradeShapeStates(CFunMovie& movie, int fileVersion) { UpgradeShapeStates(movie.m_KeyFrames, fileVersion); }

}  // namespace glim
