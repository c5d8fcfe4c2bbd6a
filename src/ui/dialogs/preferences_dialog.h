#pragma once
// "Preferences": nine pages over the working copy of the settings. Every change goes into the
// working copy at once; the command that opened the dialog writes it back after OK, and Cancel
// or the close box drops it. The pages' rules live in the Qt-free model.

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

#include "editor/dialogs/preferences_model.h"
#include "ui/widgets/notify_slider.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace glim::ui {

class ColourSwatch;

// The "Add Audio Editor"/"Edit Audio Editor" (and image editor) entry: a name and a program
// chosen with "..." (the location cannot be typed).
class EditorEntryDialog : public QDialog {
    Q_OBJECT
public:
    EditorEntryDialog(const std::string& caption, const app::EditorEntry& entry, QWidget* parent = nullptr);
    app::EditorEntry Entry() const;

    QLineEdit* name = nullptr;
    QLineEdit* location = nullptr;
    QPushButton* browse = nullptr;
};

class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    PreferencesDialog(editor::PreferencesDraft& draft, QWidget* parent = nullptr);
    ~PreferencesDialog() override;

    QTabWidget* tabs = nullptr;
    // View
    std::array<QRadioButton*, 4> skill{};
    QCheckBox* gridOnTop = nullptr;
    QLineEdit* gridTransparency = nullptr;
    CNotifySliderCtrl* gridSlider = nullptr;
    ColourSwatch* canvas = nullptr;
    QComboBox* fontSize = nullptr;
    // Drawing/Selection
    QCheckBox* drawModeAfter = nullptr;
    QCheckBox* openGL = nullptr;
    QCheckBox* drawSymbols = nullptr;
    QCheckBox* addToLibrary = nullptr;
    QCheckBox* retainSelection = nullptr;
    QComboBox* localUndos = nullptr;
    QComboBox* globalUndos = nullptr;
    // Save
    QCheckBox* saveCompressed = nullptr;
    // Toolbars
    QCheckBox* extraIcons = nullptr;
    QComboBox* navBar = nullptr;
    QCheckBox* scenesIcon = nullptr;
    QCheckBox* limitPopups = nullptr;
    QCheckBox* toolsBar = nullptr;
    QCheckBox* statusBar = nullptr;
    // Play
    QRadioButton* nativeBrowser = nullptr;
    QRadioButton* defaultBrowser = nullptr;
    QCheckBox* markOfWeb = nullptr;
    QLineEdit* playFolder = nullptr;
    QPushButton* playBrowse = nullptr;
    // Libraries, in the rows' order
    std::array<QLineEdit*, 5> libraryFolders{};
    std::array<QPushButton*, 5> libraryBrowse{};
    // Audio Editors and Image Editors: list, Add, Edit, Delete
    struct EditorPageWidgets {
        QTreeWidget* list = nullptr;
        QPushButton* add = nullptr;
        QPushButton* edit = nullptr;
        QPushButton* remove = nullptr;
    };
    EditorPageWidgets audio, image;
    // Messages/Warnings
    QCheckBox* changeAllInstances = nullptr;
    QCheckBox* addToMovieMsg = nullptr;
    QCheckBox* notifyExport = nullptr;
    QCheckBox* taskHints = nullptr;
    QCheckBox* animationMissing = nullptr;

    // The entry dialog of the editor pages (the Qt one by default; a test answers it).
    editor::EditorEntryDialog onEditorEntry;

private:
    QWidget* ViewPage();
    QWidget* DrawingPage();
    QWidget* SavePage();
    QWidget* ToolbarsPage();
    QWidget* PlayPage();
    QWidget* LibrariesPage();
    QWidget* EditorsPage(EditorPageWidgets& w, editor::EditorListPage& page);
    QWidget* WarningsPage();
    void FillEditorList(EditorPageWidgets& w, const editor::EditorListPage& page);
    void UpdateEditorButtons(EditorPageWidgets& w, const editor::EditorListPage& page);
    // A check box that flips a working value on each click, shown inverted when `inverted`.
    QCheckBox* Check(const char* text, int& value, bool inverted = false, bool hidden = false);

    editor::PreferencesDraft& m_Draft;
    std::unique_ptr<editor::EditorListPage> m_pAudioPage;
    std::unique_ptr<editor::EditorListPage> m_pImagePage;
};

}  // namespace glim::ui
