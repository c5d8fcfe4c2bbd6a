/*
 * Supplies the default services of a document context through the host's message box and the
 * bug-report file, and lets the basic context build its scene list on demand.
 */
#include "model/movie/movie_context.h"

#include "base/host/host.h"
#include "base/system/user_actions.h"
#include "model/movie/scene.h"
#include "model/movie/stage_placement.h"

namespace glim {

MovieContext::~MovieContext() = default;

void MovieContext::ShowMessage(const std::string& text) {
    platform::GetHost().Message(text, platform::MB_OK | platform::MB_ICONWARNING);
}

void MovieContext::TraceToBugReport(const std::string& text) {
    // A document with a history of user actions overrides this to add it.
    static const app::UserActionHistory kNoActions;
    app::AppendToBugReport(app::BugReportPath(), text, kNoActions, false);
}

PointI MovieContext::GetStageOffset() const {
    return StageOffsetInWorkspace(m_Settings.m_nMovieWidth, m_Settings.m_nMovieHeight);
}

// Constructor and destructor stand here because the header only forward-declares SceneList, and
// the unique_ptr member needs the complete type to delete it.
BasicMovieContext::BasicMovieContext() = default;
BasicMovieContext::~BasicMovieContext() = default;

void BasicMovieContext::OnKeyFramesTidied(CFunMovie& movie) {
    (void)movie;
    ++m_nTidyCalls;
}

// Until the first call GetScenes() answers null; later calls return the same list.
SceneList& BasicMovieContext::UseScenes() {
    if (!m_pScenes) m_pScenes = std::make_unique<SceneList>();
    return *m_pScenes;
}

}  // namespace glim
