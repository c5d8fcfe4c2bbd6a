#pragma once
// What the main window keeps for its Score/Timeline, open or not: which of its rows are stale,
// and the summary of the key frames its shape rows read.

#include <memory>

namespace glim::editor::score {
class ScoreMarkCache;
}

namespace glim::editor {

class ScoreState {
public:
    ScoreState();
    ~ScoreState();
    ScoreState(const ScoreState&) = delete;
    ScoreState& operator=(const ScoreState&) = delete;

    // Commands that change the current movie's shapes, effects or actions mark the rows; the score
    // rebuilds what is marked at its next refresh and clears the marks. Marking never refreshes.
    struct Stale {
        bool shapeRows = false;
        bool effectRows = false;
        bool actionRows = false;
    };
    Stale stale;
    void MarkShapeRows() { stale.shapeRows = true; }
    void MarkEffectRows() { stale.effectRows = true; }
    void MarkActionRows() { stale.actionRows = true; }
    // What the score's shape rows read from every key frame, kept from the document's opening on,
    // so that a score window opened later reads again only the key frames changed since.
    score::ScoreMarkCache& Marks() { return *m_pMarks; }

private:
    std::unique_ptr<score::ScoreMarkCache> m_pMarks;
};

}  // namespace glim::editor
