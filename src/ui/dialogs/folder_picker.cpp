#include "ui/dialogs/folder_picker.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "base/files/folder_check.h"

namespace glim::ui {

FolderPicker::FolderPicker(const QString& title, const QString& initialFolder, QWidget* parent) : QDialog(parent) {
    if (!title.isEmpty()) setWindowTitle(title);
    m_pEdit = new QLineEdit(this);
    m_pModel = new QFileSystemModel(this);
    m_pModel->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_pModel->setRootPath(QDir::rootPath());
    m_pTree = new QTreeView(this);
    m_pTree->setModel(m_pModel);
    for (int column = 1; column < m_pModel->columnCount(); ++column) m_pTree->hideColumn(column);
    m_pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pEdit);
    layout->addWidget(m_pTree);
    layout->addWidget(m_pButtons);

    connect(m_pEdit, &QLineEdit::textChanged, this, &FolderPicker::OnEditChanged);
    connect(m_pTree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { SelectFolder(m_pModel->filePath(current)); });
    connect(m_pButtons, &QDialogButtonBox::accepted, this, [this] { ConfirmTyped(); });
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    const QString start = initialFolder.isEmpty() ? QDir::currentPath() : initialFolder;
    const QModelIndex index = m_pModel->index(start);
    if (index.isValid()) m_pTree->setCurrentIndex(index);
    SelectFolder(start);
}

int FolderPicker::Browse() { return exec() == QDialog::Accepted && m_bConfirmed ? 1 : -1; }

void FolderPicker::SelectFolder(const QString& path) {
    // Only folders of the file system can be chosen.
    const bool folder = !path.isEmpty() && QDir::isAbsolutePath(path) && QDir(path).exists();
    m_pEdit->setText(folder ? path : QString());
}

void FolderPicker::SetTypedFolder(const QString& text) { m_pEdit->setText(text); }

QString FolderPicker::TypedFolder() const { return m_pEdit->text(); }

bool FolderPicker::IsOkEnabled() const { return m_pButtons->button(QDialogButtonBox::Ok)->isEnabled(); }

void FolderPicker::OnEditChanged(const QString& text) {
    m_Chosen = text;
    m_pButtons->button(QDialogButtonBox::Ok)->setEnabled(!text.isEmpty());
}

bool FolderPicker::ConfirmTyped() {
    m_Chosen = m_pEdit->text();
    if (platform::CheckAndCreateFolder(m_Chosen.toStdString()) != platform::kFolderValid) {
        m_pEdit->setFocus();
        return false;
    }
    m_bConfirmed = true;
    accept();
    return true;
}

}  // namespace glim::ui
