#pragma once
// The "SWF Object Options" dialog: whether importing a SWF as an object makes a key frame for
// each labelled frame, whether the SWF's labels replace the key frames' own, and how many
// in-between frames each key frame made gets. OK writes the three values back; Cancel leaves them.

#include <QDialog>

class QCheckBox;
class QComboBox;

namespace glim {
struct SwfObjectOptions;
}

namespace glim::ui {

class SwfObjectOptionsDialog : public QDialog {
    Q_OBJECT
public:
    SwfObjectOptionsDialog(SwfObjectOptions& options, QWidget* parent = nullptr);

    QCheckBox* KeyFramesBox() const { return m_pKeyFrames; }
    QCheckBox* OverrideBox() const { return m_pOverride; }
    QComboBox* MappingList() const { return m_pMapping; }

    void accept() override;

private:
    SwfObjectOptions& m_Options;
    QCheckBox* m_pKeyFrames = nullptr;
    QCheckBox* m_pOverride = nullptr;
    QComboBox* m_pMapping = nullptr;
};

}  // namespace glim::ui
