/*
 * Keeps one operation's answer in two flags of the edit settings, so that a No refuses the later
 * edits without asking again and a Yes lets them through.
 */
#include "model/selection/instance_edit.h"

#include "base/host/host.h"
#include "model/selection/edit_settings.h"

namespace glim {

void BeginInstanceEditOperation(EditSettings& ed) {
    ed.editAllInstances = true;
    ed.askedThisOperation = false;
}

bool ConfirmInstanceEdit(EditSettings& ed, bool askFirst, bool editingSymbolContent) {
    if (!ed.editAllInstances) return false;
    // Passing without a question records nothing, so a later edit of the same operation can still
    // ask.
    if (ed.askedThisOperation || !askFirst || editingSymbolContent) return true;
    ed.askedThisOperation = true;
    // Closing the box counts as No.
    ed.editAllInstances = platform::GetHost().Question(kChangeAllInstancesQuestion) == platform::IDYES;
    return ed.editAllInstances;
}

}  // namespace glim
