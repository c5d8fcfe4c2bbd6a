#pragma once
// The Undo and Redo History lists: the steps of the current key frame that Undo would take back
// (the newest first) or Redo would bring back (the next first). Picking a row steps down to it in
// one go and the list closes.

#include <string>
#include <vector>

#include "editor/table/command_ids.h"
#include "model/movie/fun_movie.h"

namespace glim {
class CKeyFrame;
}

namespace glim::editor {

inline constexpr const char* kFrameEditHistoryRow = "Frame edit";
inline constexpr const char* kFrameAddedHistoryRow = "Frame added";
inline constexpr const char* kGlobalHistorySuffix = " (global)";

// The frame-list edit the window can still take back, which heads either list.
enum class FrameListEdit { None, Edit, Added };

// The list's rows: what each says and the state it stands for, in list order.
struct HistoryRows {
    std::vector<std::string> texts;
    std::vector<HistoryRow> rows;
};

// Undo: the key frame's states from the current one back to the one after its first; redo: the
// states after the current one up to the newest. A state recorded for several key frames reads
// " (global)" at its end.
HistoryRows BuildHistoryRows(const CKeyFrame* kf, bool undo, FrameListEdit edit);

// What a pick in the list asks of the frame edits that opened it: undo (redo) down to the row.
class HistoryRowChooser {
public:
    virtual void ChooseHistoryRow(bool undo, int row) = 0;

protected:
    ~HistoryRowChooser() = default;
};

class HistoryList {
public:
    HistoryList(HistoryRowChooser& edits, bool undo, HistoryRows rows)
        : m_Edits(edits), m_bUndo(undo), m_Rows(std::move(rows)) {}
    HistoryList(const HistoryList&) = delete;
    HistoryList& operator=(const HistoryList&) = delete;

    bool IsUndo() const { return m_bUndo; }
    // The tool-bar button the list opens at: Undo (57643) or Redo (57644).
    int ButtonId() const { return m_bUndo ? cmd::ID_EDIT_UNDO : cmd::ID_EDIT_REDO; }
    const std::vector<std::string>& Texts() const { return m_Rows.texts; }
    const HistoryRows& Rows() const { return m_Rows; }
    // The user picked a row: the movie undoes (redoes) down to it and the list closes; this
    // object is gone when the call returns.
    void Choose(int row);

private:
    HistoryRowChooser& m_Edits;
    bool m_bUndo;
    HistoryRows m_Rows;
};

}  // namespace glim::editor
