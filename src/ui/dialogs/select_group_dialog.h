#pragma once
// The "Select Group" chooser of Add to Group: the groups of the key frame by name, the highest
// first, with a thumbnail of the chosen one; the first one chosen at the start; OK answers the
// chosen row's group, Cancel none.

#include <vector>

#include "ui/dialogs/shape_chooser_dialogs.h"

namespace glim::ui {

class SelectGroupDialog : public ShapeChooserDialog {
    Q_OBJECT
public:
    SelectGroupDialog(const std::vector<CShapeParent*>& groups, QWidget* parent = nullptr, CKeyFrame* frame = nullptr,
                      const CFunDoc* doc = nullptr);
};

// Runs the chooser modally: the chosen group, null on Cancel.
CShapeParent* ChooseGroupToAddTo(const std::vector<CShapeParent*>& groups, CKeyFrame* frame, const CFunDoc* doc,
                                 QWidget* parent);

}  // namespace glim::ui
