#include "ui/dialogs/select_group_dialog.h"

#include <QDialogButtonBox>
#include <QListWidget>
#include <QVBoxLayout>

#include "model/shape/shape_parent.h"

namespace glim::ui {

SelectGroupDialog::SelectGroupDialog(const std::vector<CShapeParent*>& groups, QWidget* parent)
    : QDialog(parent), m_Groups(groups) {
    setWindowTitle("Select Group");
    auto* layout = new QVBoxLayout(this);
    m_pList = new QListWidget(this);
    for (const CShapeParent* group : m_Groups)
        m_pList->addItem(group ? QString::fromStdString(group->GetName()) : QString());
    if (!m_Groups.empty()) m_pList->setCurrentRow(0);
    layout->addWidget(m_pList);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_pButtons);
}

CShapeParent* SelectGroupDialog::Chosen() const {
    const int row = m_pList->currentRow();
    return row >= 0 && row < static_cast<int>(m_Groups.size()) ? m_Groups[static_cast<std::size_t>(row)] : nullptr;
}

CShapeParent* ChooseGroupToAddTo(const std::vector<CShapeParent*>& groups, QWidget* parent) {
    SelectGroupDialog dialog(groups, parent);
    return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : nullptr;
}

}  // namespace glim::ui
