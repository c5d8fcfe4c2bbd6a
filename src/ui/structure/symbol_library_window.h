#pragma once
// The Symbol Library window (Views/Symbol Library...): the document's symbols on the Movie Clips,
// Buttons and Components tabs, the preview of the selected one, and the buttons that act on it.
// The rows, the selections and the buttons' work are the Qt-free library's; this window shows
// them, forwards clicks and runs the small dialogs the buttons ask for.

#include <QDialog>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

class QComboBox;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class QTreeWidget;

namespace glim {
class CFunMovie;
class CFunDoc;
}  // namespace glim
namespace glim::editor {
class EditorContext;
}
namespace glim::editor::structure {
class SymbolLibrary;
}

namespace glim::ui {

class PaneTitleBar;
class SymbolLibraryPreviewButton;

// "Useage": the places a symbol is used, sorted, none selectable.
class SymbolUsageDialog : public QDialog {
    Q_OBJECT
public:
    SymbolUsageDialog(const std::vector<std::string>& places, QWidget* parent);
    QListWidget* list = nullptr;
};

// "Replace Occurrences of <symbol>": the movies of the symbol's kind that may take its place.
class SymbolReplaceDialog : public QDialog {
    Q_OBJECT
public:
    SymbolReplaceDialog(CFunDoc& doc, CFunMovie& movie, QWidget* parent);
    QComboBox* choices = nullptr;
    // The chosen movie; null when the list is empty.
    CFunMovie* Chosen() const;

private:
    std::vector<CFunMovie*> m_Movies;
};

class SymbolLibraryWindow : public QWidget {
    Q_OBJECT
public:
    SymbolLibraryWindow(editor::structure::SymbolLibrary& library, editor::EditorContext& frame, QWidget* parent);
    ~SymbolLibraryWindow() override;

    QTabWidget* sheet = nullptr;
    QTreeWidget* Page(int index) const { return m_Lists[index]; }
    QPushButton* Button(int id) const;
    SymbolLibraryPreviewButton* preview = nullptr;
    PaneTitleBar* TitleBar() const { return m_pTitleBar; }

    // Shows the library's rows and selections again, and the buttons' states.
    void Reload();
    void UpdateButtons();
    // The close box: the window asks the main window to close it.
    std::function<void()> onClosed;
    // After a button changed the document.
    std::function<void()> onChanged;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void RunButton(int id);
    void DrawPreview();

    editor::structure::SymbolLibrary& m_Library;
    editor::EditorContext& m_Frame;
    QTreeWidget* m_Lists[3] = {};
    std::map<int, QPushButton*> m_Buttons;
    PaneTitleBar* m_pTitleBar = nullptr;
};

}  // namespace glim::ui
