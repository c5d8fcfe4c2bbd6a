#pragma once
// The Text Effects Wizard and Image Effects windows: the motion script dialog with the fields
// that make its shape above the script list and the preview pane.

#include <functional>
#include <optional>
#include <string>

#include "editor/wizards/effect_wizards.h"
#include "ui/dialogs/effect_preview_dialog.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;
class QPushButton;

namespace glim::ui {

class ColourSwatch;

class TextEffectsWizardDialog : public EffectPreviewDialog {
    Q_OBJECT
public:
    TextEffectsWizardDialog(editor::EditorContext& frame, const editor::TextWizardStart& start,
                            editor::EffectPreviewHost host, platform::PageServer* server, platform::AppProfile* profile,
                            QWidget* parent = nullptr);

    editor::TextEffectsWizardModel& Wizard();
    void ShowModel() override;

    QComboBox* fontList = nullptr;
    QComboBox* scriptList = nullptr;
    QLineEdit* sizeField = nullptr;
    QComboBox* unitList = nullptr;
    QToolButton* bold = nullptr;
    QToolButton* italic = nullptr;
    QLineEdit* spacingField = nullptr;
    ColourSwatch* colour = nullptr;
    QPlainTextEdit* textField = nullptr;

private:
    void ShowFields();
    bool m_bShowing = false;
};

class ImageEffectsDialog : public EffectPreviewDialog {
    Q_OBJECT
public:
    ImageEffectsDialog(editor::EditorContext& frame, editor::EffectPreviewHost host, platform::PageServer* server,
                       platform::AppProfile* profile, QWidget* parent = nullptr);

    editor::ImageEffectsModel& Images();
    // The "..." button's file dialog: the chosen file, nothing on Cancel (a test answers it).
    std::function<std::optional<std::string>()> chooseFile;

    QLineEdit* imageBox = nullptr;
    QPushButton* browse = nullptr;
    QLineEdit* transparencyField = nullptr;
};

}  // namespace glim::ui
