#pragma once
// The slide show's dialogs: "Slide Show Content" (the slides in play order,
// changed in place; the close box ends it) and "Slide" (one slide's image,
// timing, look, sound and caption boxes, taken on OK).

#include <QDialog>

#include <functional>

#include "editor/components/slide_dialogs.h"
#include "ui/dialogs/list_edit_buttons.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace glim::app {
class CFunApp;
}
namespace glim::platform {
class PageServer;
}

namespace glim::ui {

class ColourSwatch;

// "Examples...": the page of the slide transitions' examples, in the user's browser or in the
// "Play" window as the application's setting says. `server` may be null.
void ShowTransitionExamplesWindow(const app::CFunApp& app, platform::PageServer* server, QWidget* parent);

// Its add, edit, delete, up and down buttons are the ListEditButtons it is.
class SlideShowContentDialog : public QDialog, public ListEditButtons {
    Q_OBJECT
public:
    SlideShowContentDialog(editor::SlideShowContentModel& model, QWidget* parent = nullptr);

    QListWidget* slides = nullptr;

    void Refill();

private:
    editor::SlideShowContentModel& m_Model;
    bool m_bFilling = false;
};

class SlideDialog : public QDialog {
    Q_OBJECT
public:
    SlideDialog(editor::SlideEditorModel& model, QWidget* parent = nullptr);
    // OK: the model takes what the fields show.
    void accept() override;

    // "Slide Image"
    QLineEdit* imageFile = nullptr;
    QPushButton* browseImage = nullptr;
    QComboBox* imageLoaded = nullptr;
    QLineEdit* slideDuration = nullptr;
    QComboBox* cropScale = nullptr;
    QComboBox* tone = nullptr;
    QComboBox* transition = nullptr;
    QPushButton* examples = nullptr;
    // "Examples...": the transitions shown (nothing while unset).
    std::function<void()> onExamples;
    QComboBox* transitionDuration = nullptr;
    ColourSwatch* background = nullptr;
    // "Transition or Slide Sound"
    QLineEdit* soundFile = nullptr;
    QPushButton* browseSound = nullptr;
    QPushButton* removeSound = nullptr;
    QComboBox* soundLoaded = nullptr;
    // "Text Overlays"
    QListWidget* overlays = nullptr;
    QPushButton* addOverlay = nullptr;
    QPushButton* editOverlay = nullptr;
    QPushButton* deleteOverlay = nullptr;
    QComboBox* overlayTransition = nullptr;

private:
    void RefillOverlays();
    void ShowFiles();
    editor::SlideEditorModel& m_Model;
    bool m_bFilling = false;
};

}  // namespace glim::ui
