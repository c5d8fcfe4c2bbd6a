#pragma once
// The wizards of File/Configure... ("Task/Skill Assessment" then "Recommendations") and of
// File/Export Movie/Diagnose Server Problems... ("Symptoms of Problem" then its advice page), and
// the install that lets the frame's wizard commands open them.

#include <QDialog>

#include <functional>

#include "editor/dialogs/configure_wizards.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace glim::editor {
class EditorContext;
}

namespace glim::ui {

// A page's word-wrapped text.
QLabel* AddWizardText(QVBoxLayout* column, QWidget* page, const char* text);
// A group box of radio buttons bound to a group with ids 0, 1, ...; none is checked at first.
QButtonGroup* AddWizardRadios(QVBoxLayout* column, QWidget* page, const char* title, const char* const* texts,
                              int count);

// A modal wizard: stacked pages, Back, Next, Finish and Cancel; the page shown sets the title.

class WizardSheetDialog : public QDialog {
    Q_OBJECT
public:
    explicit WizardSheetDialog(QWidget* parent = nullptr);

    QStackedWidget* pages = nullptr;
    QPushButton* back = nullptr;
    QPushButton* next = nullptr;
    QPushButton* finish = nullptr;
    QPushButton* cancel = nullptr;

protected:
    QWidget* AddPage(const char* caption);
    // Shows page `index` with the buttons it offers.
    void ShowPage(int index, bool canBack, bool canNext, bool canFinish);
    virtual void OnBack() = 0;
    virtual void OnNext() = 0;
    virtual void OnFinish() { accept(); }
};

class ConfigureWizardDialog : public WizardSheetDialog {
    Q_OBJECT
public:
    explicit ConfigureWizardDialog(QWidget* parent = nullptr);

    // The Recommendations page's values as shown (and as the user edited them).
    editor::Recommendations Values() const;
    // Told on Finish with the page's values; the dialog then closes.
    std::function<void(const editor::Recommendations&)> onFinish;

    QButtonGroup* task = nullptr;
    QButtonGroup* skill = nullptr;
    QComboBox* interfaceLevel = nullptr;
    QComboBox* durationUnit = nullptr;
    QLineEdit* defaultTweens = nullptr;  // digits only; the range is checked on Finish
    QCheckBox* drawSymbols = nullptr;
    QCheckBox* drawModeAfter = nullptr;
    QCheckBox* retainSelections = nullptr;
    QCheckBox* scenesIcon = nullptr;
    QCheckBox* displayTimeline = nullptr;

protected:
    void OnBack() override;
    void OnNext() override;
    void OnFinish() override;
};

class ServerSymptomsWizardDialog : public WizardSheetDialog {
    Q_OBJECT
public:
    explicit ServerSymptomsWizardDialog(QWidget* parent = nullptr);
    // The template of the page shown.
    int CurrentPage() const;

    QButtonGroup* symptom = nullptr;

protected:
    void OnBack() override;
    void OnNext() override;
};

// Gives the controller its Configure, Add to Web Page and Diagnose Server Problems wizards, opened
// over `owner` and gone with it; `timelineOpen` tells whether the Score/Timeline window is open.
void InstallConfigureWizards(editor::EditorContext& controller, QWidget* owner, std::function<bool()> timelineOpen);

}  // namespace glim::ui
