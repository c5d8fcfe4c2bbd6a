/*
 * Runs the shared shape chooser with the captions for picking a group, and reads the choice while
 * the dialog still exists; the pointer returned is one of those the caller passed in.
 */
#include "ui/dialogs/select_group_dialog.h"

namespace glim::ui {

SelectGroupDialog::SelectGroupDialog(const std::vector<CShapeParent*>& groups, QWidget* parent, CKeyFrame* frame,
                                     const CFunDoc* doc)
    : ShapeChooserDialog("Select Group", "Select group to add to:", groups, frame, doc, parent) {}

CShapeParent* ChooseGroupToAddTo(const std::vector<CShapeParent*>& groups, CKeyFrame* frame, const CFunDoc* doc,
                                 QWidget* parent) {
    SelectGroupDialog dialog(groups, parent, frame, doc);
    return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : nullptr;
}

}  // namespace glim::ui
