/*
 * Constructor and destructor stand here because unique_ptr needs the complete ScoreMarkCache.
 */
#include "editor/state/score_state.h"

#include "editor/state/score_mark_cache.h"

namespace glim::editor {

ScoreState::ScoreState() : m_pMarks(std::make_unique<score::ScoreMarkCache>()) {}

ScoreState::~ScoreState() = default;

}  // namespace glim::editor
