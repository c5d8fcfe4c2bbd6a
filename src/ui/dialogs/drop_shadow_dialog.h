#pragma once
// The modeless "Add Drop Shadow" window over editor::DropShadowWindow: the group titled by its
// check box, the four directions, the offsets and transparency with their spin buttons and slider, the colour swatch,
// Preview, OK and Cancel.

#include <QDialog>

#include <memory>

#include "editor/colour/drop_shadow_window.h"
#include "ui/widgets/notify_slider.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace glim::ui {

class CanvasColourSwatch;

class DropShadowDialog : public QDialog {
    Q_OBJECT
public:
    // The window deletes itself once OK, Cancel or the close box ended it.
    DropShadowDialog(editor::EditorContext& frame, const CShapeParent& shape, QWidget* parent = nullptr);
    ~DropShadowDialog() override;

    editor::DropShadowWindow& Model() { return m_Model; }
    // The enabled states follow the check box.
    void UpdateStates();

    // The group of the values, its title the check box "Drop Shadow ".
    QGroupBox* onBox = nullptr;
    QRadioButton* directions[4] = {};
    // The picture beside each direction, by direction.
    QLabel* directionPictures[4] = {};
    QLineEdit* offsetX = nullptr;
    QLineEdit* offsetY = nullptr;
    QLineEdit* percent = nullptr;
    QSpinBox* spinX = nullptr;
    QSpinBox* spinY = nullptr;
    QSpinBox* spinPercent = nullptr;
    CNotifySliderCtrl* slider = nullptr;
    CanvasColourSwatch* colour = nullptr;
    QPushButton* preview = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

    void accept() override;
    void reject() override;

private:
    bool ReadFields();
    void Typed(editor::DropShadowWindow::Field field, QLineEdit* edit);
    // The swatch: the drop shadow colour window, whose OK sets the colour and the swatch.
    void OpenShadowColour();

    editor::EditorContext& m_Frame;
    editor::DropShadowWindow m_Model;
    QButtonGroup* m_pDirections = nullptr;
    bool m_bSetting = false;
    bool m_bEnded = false;
};

}  // namespace glim::ui
