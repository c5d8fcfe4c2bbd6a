#pragma once
// Choosing a folder: a tree of the file system's folders with an edit box in
// which a path can be typed. A typed folder that does not exist is offered for
// creation and made with its missing parents; an invalid one is reported and
// the picker stays open.

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QFileSystemModel;
class QLineEdit;
class QTreeView;

namespace glim::ui {

class FolderPicker : public QDialog {
    Q_OBJECT
public:
    // An empty initial folder selects the current directory.
    FolderPicker(const QString& title, const QString& initialFolder, QWidget* parent = nullptr);

    // Runs the picker; 1 when the user confirmed a folder (which then exists), -1 otherwise.
    virtual int Browse();
    QString GetFolder() const { return m_Chosen; }

    // ---- the steps a test can drive
    // A folder chosen in the tree: its path goes into the edit box.
    void SelectFolder(const QString& path);
    // The user typed into the edit box.
    void SetTypedFolder(const QString& text);
    QString TypedFolder() const;
    bool IsOkEnabled() const;
    // The OK button: true when the typed folder exists (or was created) and the picker ends.
    bool ConfirmTyped();
    bool IsConfirmed() const { return m_bConfirmed; }

private:
    void OnEditChanged(const QString& text);

    QFileSystemModel* m_pModel = nullptr;
    QTreeView* m_pTree = nullptr;
    QLineEdit* m_pEdit = nullptr;
    QDialogButtonBox* m_pButtons = nullptr;
    QString m_Chosen;
    bool m_bConfirmed = false;
};

}  // namespace glim::ui
