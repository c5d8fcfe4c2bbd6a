#pragma once
// The Undo and Redo History lists that drop from the Lists bar. The main window implements the
// functions; a test gives a fake. Without a window the history commands do nothing.

namespace glim::editor {

class HistoryList;

class HistoryListWindows {
public:
    virtual ~HistoryListWindows() = default;

    // Shows an opened list, modeless, under its bar button until CloseHistoryList.
    virtual void ShowHistoryList(HistoryList& list) = 0;
    // The list closed (a pick or another command): its window goes. The list itself goes once the
    // call returns.
    virtual void CloseHistoryList(HistoryList& list) = 0;
};

}  // namespace glim::editor
