#pragma once
// What the effect dialogs that edit a parameter row list share without their windows: the row
// list, and the queue of the commands a dialog posts to itself. Posted commands run in order once
// the current one has ended (those they post included), as the dialog's message loop would run
// them; the window (or a test) drains the queue with RunPosted. Once the dialog has ended, nothing
// more runs.

#include <deque>
#include <vector>

#include "editor/controls/parameter_rows.h"

namespace glim::editor {

class EffectDialogModel {
public:
    explicit EffectDialogModel(bool spreadColumn = false) : m_Rows(spreadColumn) {}
    virtual ~EffectDialogModel() = default;
    EffectDialogModel(const EffectDialogModel&) = delete;
    EffectDialogModel& operator=(const EffectDialogModel&) = delete;

    props::ParameterRowList& Rows() { return m_Rows; }

    // Runs one command of the dialog.
    virtual void Command(int id) = 0;
    void Post(int id) { m_Posted.push_back(id); }
    // What the rows' edits post goes to the dialog.
    void Post(const std::vector<props::PostedCommand>& commands);
    // Runs the posted commands in order, those they post included; returns how many ran.
    int RunPosted();
    const std::deque<int>& Posted() const { return m_Posted; }

    // True while a preview runs.
    bool IsBusy() const { return m_bBusy; }
    // The window moved, or Enter was pressed: the pending edit is committed.
    void CommitPendingEdit() { Post(m_Rows.CommitEdit()); }

    // False while a preview runs (nothing happens then); each ends the dialog otherwise.
    virtual bool Ok() = 0;
    virtual bool Cancel() = 0;
    bool Ended() const { return m_bEnded; }

protected:
    void ClearPosted() { m_Posted.clear(); }

    props::ParameterRowList m_Rows;
    bool m_bBusy = false;
    bool m_bEnded = false;

private:
    std::deque<int> m_Posted;
};

}  // namespace glim::editor
