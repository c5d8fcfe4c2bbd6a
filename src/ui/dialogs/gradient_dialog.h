#pragma once
// "Color Option" for a gradient alone (the Fill Option member of the colour family): the bar of
// colour pointers with the strip of the gradient above it, the current pointer's red, green, blue
// and transparency, its position, and Add and Delete. OK gives the pointers back; Cancel gives
// nothing.

#include <QDialog>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "editor/colour/colour_members.h"
#include "editor/dialogs/gradient_page.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace glim::ui {

// The bar: the gradient drawn along its track, each pointer a marker under it. A press in add
// mode adds a pointer, a press on a marker selects and drags it.
class GradientSliderWidget : public QWidget {
    Q_OBJECT
public:
    GradientSliderWidget(editor::GradientPageModel& model, QWidget* parent = nullptr);
    QSize sizeHint() const override;
    // The track's left and right ends in the widget's pixels.
    int TrackLeft() const { return 8; }
    int TrackRight() const { return width() - 8; }
    int XOf(double position) const;
    double FractionOf(int x) const;

    std::function<void()> onChanged;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    editor::GradientPageModel& m_Model;
};

class GradientDialog : public QDialog {
    Q_OBJECT
public:
    using Lock = editor::colour::FillOptionDialog::Lock;
    GradientDialog(const std::vector<editor::GradientMarker>& markers, QWidget* parent = nullptr,
                   Lock lock = Lock::None);
    ~GradientDialog() override;

    editor::GradientPageModel& Model() { return *m_pModel; }
    // The member behind the window: its pointers are the result after OK.
    editor::colour::FillOptionDialog& Member() { return *m_pMember; }
    void accept() override;
    void reject() override;
    // Shows the current pointer in the edits.
    void ShowMarker();

    GradientSliderWidget* slider = nullptr;
    QSpinBox* red = nullptr;
    QSpinBox* green = nullptr;
    QSpinBox* blue = nullptr;
    QSpinBox* transparency = nullptr;
    QLineEdit* position = nullptr;
    QRadioButton* linear = nullptr;
    QRadioButton* radial = nullptr;
    QPushButton* add = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;

private:
    void ApplyEdits();

    std::unique_ptr<editor::colour::FillOptionDialog> m_pMember;
    std::unique_ptr<editor::GradientPageModel> m_pModel;
    bool m_bShowing = false;
};

// The dialog run modally: the pointers on OK, nothing on Cancel.
std::optional<std::vector<editor::GradientMarker>> ChooseGradientWithDialog(
    const std::vector<editor::GradientMarker>& markers, QWidget* parent,
    GradientDialog::Lock lock = GradientDialog::Lock::None);

}  // namespace glim::ui
