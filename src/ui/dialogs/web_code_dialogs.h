#pragma once
// The web page code windows over editor::WebCodeModel: "Display Web Page Code" (the wizard's page:
// code form and a one-shot movie export) and "Copy and Paste to Existing Web Page" (the fragment
// alone, closed with the close box), "Add to Existing Web Page" (which way to add) and "Pass
// Parameters to SWF".

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

#include "editor/dialogs/web_code_model.h"

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace glim::ui {

class WebCodeDialog : public QDialog {
    Q_OBJECT
public:
    WebCodeDialog(CFunDoc& doc, bool wizardPage, QWidget* parent = nullptr);

    editor::WebCodeModel& Model() { return m_Model; }
    // The "..." button's open-file prompt (a path, nothing on Cancel); the movie export of
    // "Create Flash movie"; the help window.
    std::function<std::optional<std::string>()> onBrowseSwf;
    std::function<std::optional<std::string>()> onExportMovie;
    std::function<void(const std::string& topic)> onHelp;

    // Takes a chosen file as the "..." button does.
    void ChooseSwf(const std::string& path);
    // The refresh that follows typing in the subdirectory field.
    void RefreshAfterTyping();
    // The code box's text with its CR LF line breaks (the box itself keeps LF alone).
    std::string ShownCode() const;

    QLineEdit* swfPath = nullptr;
    QPushButton* browse = nullptr;
    QRadioButton* sameFolder = nullptr;
    QRadioButton* subfolder = nullptr;
    QLineEdit* subdirectory = nullptr;
    QRadioButton* fragment = nullptr;  // the wizard's page only
    QRadioButton* wholePage = nullptr;
    QCheckBox* createMovie = nullptr;
    QPlainTextEdit* code = nullptr;
    QPushButton* copy = nullptr;
    QPushButton* help = nullptr;
    QTimer* refresh = nullptr;

protected:
    // Enter neither copies, browses nor closes the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowModel();

    editor::WebCodeModel m_Model;
};

// "Add to Existing Web Page": 0 rewrites a page, 1 copies the code by hand.
class AddToPageMethodDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddToPageMethodDialog(QWidget* parent = nullptr);
    int Choice() const;
    // The command the choice posts after "Next ...".
    int ChosenCommand() const;

    QRadioButton* rewrite = nullptr;
    QRadioButton* copyPaste = nullptr;
    QPushButton* help = nullptr;
    std::function<void(const std::string& topic)> onHelp;
};

// "Pass Parameters to SWF".
class SwfParametersDialog : public QDialog {
    Q_OBJECT
public:
    explicit SwfParametersDialog(const std::string& parameters, QWidget* parent = nullptr);
    std::string Parameters() const;
    void accept() override;

    QLineEdit* edit = nullptr;
};

}  // namespace glim::ui
