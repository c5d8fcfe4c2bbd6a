#pragma once
// "Create Slide Show Wizard": Step 1 picks the image folder and how the show is built, Step 2
// orders the folder's images, Step 3 picks the slide duration and transition, Step 4 the movie's
// size, background and image handling, and Step 5 builds the show. The model keeps the settings
// the pages share.

#include <QWizard>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "editor/dialogs/slide_show_wizard.h"
#include "editor/wizards/slide_show_build.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace glim {
class EffectTables;
}

namespace glim::ui {

class ColourSwatch;

class SlideShowWizard : public QWizard {
    Q_OBJECT
public:
    SlideShowWizard(editor::SlideShowSettings settings, const EffectTables* transitions, QWidget* parent = nullptr);

    editor::SlideShowSettings& Settings() { return m_Settings; }
    // The folder picker of Step 1's "...": the folder chosen, nothing on Cancel.
    std::function<std::optional<std::string>(const std::string& start)> onChooseFolder;
    // Step 3's "Examples..." (nothing while unset).
    std::function<void()> onExamples;
    // Step 5's build into the document: the slides built (nothing is built while unset).
    std::function<int(editor::SlideShowSettings&, const editor::SlideBuildProgress&)> onBuild;

    // Step 1
    QLineEdit* folder = nullptr;
    QPushButton* browse = nullptr;
    QRadioButton* byScript = nullptr;
    QRadioButton* byKeyFrames = nullptr;
    // Step 2
    QListWidget* images = nullptr;
    QPushButton* up = nullptr;
    QPushButton* down = nullptr;
    // Step 3
    QComboBox* duration = nullptr;
    QComboBox* transition = nullptr;
    QPushButton* examples = nullptr;
    QLabel* transitionNote = nullptr;
    // Step 4
    ColourSwatch* swatch = nullptr;
    QLineEdit* width = nullptr;
    QLineEdit* height = nullptr;
    QRadioButton* fitLargest = nullptr;
    QRadioButton* userDefined = nullptr;
    QComboBox* cropScale = nullptr;
    QComboBox* embedLoad = nullptr;
    QWidget* loadingOptions = nullptr;
    // Step 5
    QProgressBar* progress = nullptr;
    QLineEdit* status = nullptr;
    // Whether Step 5 has built the show (the document then holds it, whatever the wizard ends with).
    bool Built() const { return m_bBuilt; }

    // Step 2 and Step 3 filled again, as showing them does.
    void ShowImages();
    void FillTransitions();
    void ShowMovieSettings();
    // Step 4 left by Next, Back or Finish: false (with the message) for a size out of range.
    bool LeaveMovieSettings();

private:
    // The five steps' pages, added in their order.
    void AddFolderStep();
    void AddImagesStep();
    void AddTimingStep();
    void AddMovieSettingsStep();
    void AddBuildStep();
    void MoveImages(bool up);
    void BuildShow();

    editor::SlideShowSettings m_Settings;
    editor::SlideMovieSettingsPage m_Page;
    const EffectTables* m_pTransitions;
    bool m_bFilling = false;
    bool m_bBuilt = false;
    editor::SlideFinishPage m_Finish{[this] { BuildShow(); }};
};

}  // namespace glim::ui
