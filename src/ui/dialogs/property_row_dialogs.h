#pragma once
// The small dialogs the Object Properties rows and the morph commands open:
// "Dynamic Text Leading", "Text/Html Settings", "Morphing Hints" and "Select
// Morph Source". Their rules live in the Qt-free models and commands; these
// show them and hand the answer back.

#include <QDialog>

#include <string>
#include <vector>

#include "editor/dialogs/text_settings_dialogs.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

class ColourSwatch;

class LeadingDialog : public QDialog {
    Q_OBJECT
public:
    LeadingDialog(editor::LeadingChoice& choice, QWidget* parent = nullptr);
    void accept() override;

    QComboBox* leading = nullptr;

private:
    editor::LeadingChoice& m_Choice;
};

class MorphingHintsDialog : public QDialog {
    Q_OBJECT
public:
    MorphingHintsDialog(bool notPureRotation, QWidget* parent = nullptr);
    bool NotPureRotation() const;

    QCheckBox* notRotation = nullptr;
};

// "Select" answers the chosen line (0 for an empty list); Cancel nothing.
class SelectMorphSourceDialog : public QDialog {
    Q_OBJECT
public:
    SelectMorphSourceDialog(const std::vector<std::string>& lines, int preselected, QWidget* parent = nullptr);
    int Chosen() const;

    QListWidget* list = nullptr;
};

class TextHtmlSettingsDialog : public QDialog {
    Q_OBJECT
public:
    TextHtmlSettingsDialog(editor::TextHtmlSettingsModel& model, QWidget* parent = nullptr);
    void accept() override;

    QCheckBox* wordWrap = nullptr;
    QCheckBox* ignoreCR = nullptr;
    ColourSwatch* textColour = nullptr;
    ColourSwatch* background = nullptr;
    QLineEdit* size = nullptr;
    QComboBox* font = nullptr;
    QComboBox* style = nullptr;
    QComboBox* script = nullptr;

private:
    void Show();
    editor::TextHtmlSettingsModel& m_Model;
};

// Binds the four dialogs, opened over `parent`, to the controller's commands (no parent: unbinds them).
void InstallPropertyRowDialogs(editor::EditorContext& frame, QWidget* parent);

}  // namespace glim::ui
