#pragma once
// The interactive tutorial's sheet: the guide wizard's eight pages in a small modeless window
// beside the main window, titled with the page's caption. Its buttons only tell the wizard, which
// posts the page's command to the main frame; Cancel, Finish and closing the window ask the frame
// to take the sheet away.

#include <QDialog>

#include <functional>
#include <string>

#include "editor/dialogs/guide_wizard.h"

class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace glim::ui {

class GuideWizardSheet : public QDialog, private editor::GuideWizardWindow {
    Q_OBJECT
public:
    // The pages' texts in the program's font: `pointSize` points of face `faceName`.
    GuideWizardSheet(editor::GuideWizard& wizard, int pointSize, const std::string& faceName,
                     QWidget* parent = nullptr);
    ~GuideWizardSheet() override;

    // Told when the sheet goes, whoever deletes it.
    std::function<void()> onGone;

    QStackedWidget* pages = nullptr;
    QRadioButton* textChoice = nullptr;
    QRadioButton* imageChoice = nullptr;
    QPushButton* back = nullptr;
    QPushButton* next = nullptr;
    QPushButton* finish = nullptr;
    QPushButton* cancel = nullptr;
    // The page showing the wizard's current page.
    void ShowPage();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void PageChanged() override { ShowPage(); }
    void OnNext();
    editor::GuideWizard& m_Wizard;
};

}  // namespace glim::ui
