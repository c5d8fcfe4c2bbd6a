#pragma once
// The "Select Group" chooser of Add to Group: the selected groups by name, bottom first, the
// first one chosen at the start; OK answers the chosen row's group, Cancel none.

#include <QDialog>

#include <vector>

class QDialogButtonBox;
class QListWidget;

namespace glim {
class CShapeParent;
}  // namespace glim

namespace glim::ui {

class SelectGroupDialog : public QDialog {
    Q_OBJECT
public:
    SelectGroupDialog(const std::vector<CShapeParent*>& groups, QWidget* parent = nullptr);
    QListWidget* List() const { return m_pList; }
    QDialogButtonBox* Buttons() const { return m_pButtons; }
    // The group of the chosen row; null when no row is chosen.
    CShapeParent* Chosen() const;

private:
    std::vector<CShapeParent*> m_Groups;
    QListWidget* m_pList = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
};

// Runs the chooser modally: the chosen group, null on Cancel.
CShapeParent* ChooseGroupToAddTo(const std::vector<CShapeParent*>& groups, QWidget* parent);

}  // namespace glim::ui
