/*
 * Turns a key frame's recorded states into list rows, adding to texts and rows in pairs so that
 * one index serves both, and passes a picked row to the object behind the list.
 */
#include "editor/dialogs/history_list.h"

#include "model/movie/frame_state.h"
#include "model/movie/key_frame.h"

namespace glim::editor {

HistoryRows BuildHistoryRows(const CKeyFrame* kf, bool undo, FrameListEdit edit) {
    HistoryRows out;
    if (edit != FrameListEdit::None) {
        out.texts.emplace_back(edit == FrameListEdit::Edit ? kFrameEditHistoryRow : kFrameAddedHistoryRow);
        out.rows.push_back({nullptr, 1});
    }
    if (!kf) return out;
    const int steps = undo ? kf->GetCurrentStateIndex() : kf->GetStateGap();
    for (int d = 0; d < steps; ++d) {
        // With 3 steps, undo reads offsets 2, 1, 0 and redo 0, 1, 2.
        FrameState* state = undo ? kf->GetStateAfterIndex(steps - d - 1) : kf->GetStateAfterCurrent(d);
        if (!state) break;
        std::string text = state->m_strAction;
        if (state->m_nKind != 0) text += kGlobalHistorySuffix;
        out.texts.push_back(std::move(text));
        out.rows.push_back({state, 0});
    }
    return out;
}

void HistoryList::Choose(int row) { m_Edits.ChooseHistoryRow(m_bUndo, row); }

}  // namespace glim::editor
