/*
 * Each id leaves the queue before its command runs, so a command may itself post, clear the queue
 * or end the dialog.
 */
#include "editor/dialogs/effect_dialog_model.h"

namespace glim::editor {

void EffectDialogModel::Post(const std::vector<props::PostedCommand>& commands) {
    for (const props::PostedCommand& c : commands) Post(c.id);
}

int EffectDialogModel::RunPosted() {
    int ran = 0;
    while (!m_Posted.empty() && !m_bEnded) {
        const int id = m_Posted.front();
        m_Posted.pop_front();
        Command(id);
        ++ran;
    }
    return ran;
}

}  // namespace glim::editor
