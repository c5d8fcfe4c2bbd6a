#include "model/movie/movie_context.h"

#include "model/movie/scene.h"
#include "model/movie/stage_placement.h"

namespace glim {

IPoint MovieContext::GetStageOffset() const {
    return StageOffsetInWorkspace(m_Settings.m_nMovieWidth, m_Settings.m_nMovieHeight);
}

BasicMovieContext::BasicMovieContext() = default;
BasicMovieContext::~BasicMovieContext() = default;

void BasicMovieContext::OnKeyFramesTidied(CFunMovie& movie) {
    (void)movie;
    ++m_nTidyCalls;
}

SceneList& BasicMovieContext::UseScenes() {
    if (!m_pScenes) m_pScenes = std::make_unique<SceneList>();
    return *m_pScenes;
}

}  // namespace glim
