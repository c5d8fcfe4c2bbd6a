#pragma once
// The Add Clip Art dialog: where a new shape goes when the movie has several key frames. It
// shows the model's destinations as radio buttons in an "Add to" box and records the one
// checked; "Continue" accepts, Esc or closing the window cancels.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QRadioButton;
class QPushButton;

namespace glim::editor {
class AddClipArtModel;
}

namespace glim::ui {

class AddClipArtDialog : public QDialog {
    Q_OBJECT
public:
    // `showHelp` opens a help topic (the help button); it may be empty.
    AddClipArtDialog(editor::AddClipArtModel& model, std::function<void(const std::string&)> showHelp,
                     QWidget* parent = nullptr);

    QRadioButton* Radio(int choice) const;
    QPushButton* ContinueButton() const { return m_pContinue; }
    QPushButton* HelpButton() const { return m_pHelp; }

private:
    editor::AddClipArtModel& m_Model;
    std::vector<QRadioButton*> m_Radios;
    QPushButton* m_pContinue = nullptr;
    QPushButton* m_pHelp = nullptr;
};

}  // namespace glim::ui
