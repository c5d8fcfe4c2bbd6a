#pragma once
// "Play Portion of Movie": the key frame to start at and the one to end at, each with its scene
// when the movie is played by scene, and a button beside each that shows the chosen key frame.

#include <QDialog>

#include <functional>
#include <optional>
#include <utility>

#include "editor/dialogs/play_portion.h"

class QComboBox;
class QPushButton;

namespace glim::ui {

class PlayPortionDialog : public QDialog {
    Q_OBJECT
public:
    PlayPortionDialog(editor::PlayPortionModel& model, QWidget* parent = nullptr);

    // The first and last key frames after OK.
    std::optional<std::pair<int, int>> Result() const { return m_Result; }
    // Shows a key frame above a button, captioned with the line's text.
    std::function<void(int keyFrame, const QString& caption, QWidget* button)> onShowKeyFrame;

    QComboBox* startScene = nullptr;  // null without scenes
    QComboBox* endScene = nullptr;
    QComboBox* start = nullptr;
    QComboBox* end = nullptr;
    QPushButton* viewStart = nullptr;
    QPushButton* viewEnd = nullptr;
    QPushButton* ok = nullptr;

    void accept() override;

private:
    void FillStart();
    void FillEnd();

    editor::PlayPortionModel& m_Model;
    std::optional<std::pair<int, int>> m_Result;
    bool m_bFilling = false;
};

}  // namespace glim::ui
