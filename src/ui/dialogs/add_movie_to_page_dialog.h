#pragma once
// "Add Flash Movie to Existing Web Page": the window over editor::AddMovieToPage, which reads the
// page, puts the movie at its top or in place of one of its images, tests and saves it. The same
// window is the last page of the add-to-web-page wizard.

#include <QDialog>

#include <functional>
#include <string>

#include "editor/commands/web_page_commands.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace glim::ui {

class AddMovieToPageDialog : public QDialog {
    Q_OBJECT
public:
    // `shell` shows the test page. As the wizard's page (`wizardPage`) it has no Cancel and stays
    // open after Save As.
    AddMovieToPageDialog(editor::AddMovieToPage& model, editor::PlayShell& shell, QWidget* parent = nullptr,
                         bool wizardPage = false);

    // The help window.
    std::function<void(const std::string& topic)> onHelp;

    QLineEdit* pagePath = nullptr;
    QPushButton* choosePage = nullptr;
    QLineEdit* swfPath = nullptr;
    QPushButton* chooseSwf = nullptr;
    QCheckBox* createMovie = nullptr;
    QRadioButton* atTop = nullptr;
    QRadioButton* replaceImage = nullptr;
    QComboBox* images = nullptr;
    QCheckBox* loop = nullptr;
    QCheckBox* transparent = nullptr;
    QRadioButton* sameDirectory = nullptr;
    QRadioButton* inSubdirectory = nullptr;
    QLineEdit* subdirectory = nullptr;
    QPushButton* test = nullptr;
    QPushButton* saveAs = nullptr;
    QPushButton* cancel = nullptr;  // none on the wizard's page
    QPushButton* help = nullptr;

    // Shows what the model holds now.
    void ShowModel();

protected:
    // Enter neither saves nor closes.
    void keyPressEvent(QKeyEvent* event) override;
    void done(int result) override;

private:
    editor::AddMovieToPage& m_Model;
    editor::PlayShell& m_Shell;
};

}  // namespace glim::ui
