// The colour dialog's companions: the colour pictures (wheel and spectrum) and the floating
// window of colour sliders that the dialog's slider buttons open.

#include "ui/dialogs/colour_fill_dialog.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "editor/colour/fill_swatch.h"
#include "ui/dialogs/dialog_text.h"
#include "ui/dialogs/preview_button.h"
#include "ui/widgets/notify_slider.h"
#include "ui/widgets/strip_pictures.h"

namespace glim::ui {

namespace {

namespace ecolour = editor::colour;

// The parent owns the slider; its range, start value and move handler come later, from Init in the
// window's constructor.
CNotifySliderCtrl* ColourSlider(QWidget* parent) {
    auto* slider = new CNotifySliderCtrl(parent);
    slider->setMinimumWidth(180);
    return slider;
}

}  // namespace

// ---- the colour pictures

ColourPicture::ColourPicture(QWidget* parent) : QWidget(parent) {
    // The picture is drawn once, here; painting and picking both use this canvas, so a click
    // yields exactly the pixel on view.
    m_Canvas.Create(ecolour::kColourWheelWidth, ecolour::kColourWheelHeight);
    ecolour::DrawColourWheel(m_Canvas);
    setFixedSize(ecolour::kColourWheelWidth, ecolour::kColourWheelHeight);
    setCursor(EyedropperCursor());
    // Without tracking, Qt sends move events only while a button is held, and the cursor would not
    // follow the mode on a plain hover.
    setMouseTracking(true);
}

void ColourPicture::mouseMoveEvent(QMouseEvent*) {
    setCursor(inAddMode && inAddMode() ? AddPointerCursor() : EyedropperCursor());
}

QSize ColourPicture::sizeHint() const { return {ecolour::kColourWheelWidth, ecolour::kColourWheelHeight}; }

void ColourPicture::paintEvent(QPaintEvent*) { PaintRasterCanvas(*this, m_Canvas); }

void ColourPicture::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // The colour comes from the picture's own pixels, never from the screen.
    if (event->button() != Qt::LeftButton || !m_Canvas.Inside(at.x(), at.y())) return;
    if (onPick) onPick(ColourAt(at));
}

// ---- the sliders window

StepArrows::StepArrows(int maximum, QWidget* parent) : QSpinBox(parent) {
    setRange(0, maximum);
    setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    setFixedWidth(20);
    setFocusPolicy(Qt::NoFocus);
}

// QSpinBox's own stepping is replaced, so the box's value stays put and only the signed step count
// goes out: positive for up, negative for down.
void StepArrows::stepBy(int steps) {
    if (onStep) onStep(steps);
}

ColourSlidersDialog::ColourSlidersDialog(ColourFillDialog& host, bool withTransparency, ColorRef colour, int percent,
                                         std::function<void(ColorRef)> takeColour,
                                         std::function<void(int)> takeTransparency)
    : QDialog(&host),
      m_Host(host),
      m_TakeColour(std::move(takeColour)),
      m_TakeTransparency(std::move(takeTransparency)) {
    setObjectName(
        QString("ColourSliders%1")
            .arg(withTransparency ? ecolour::kSlidersWithTransparency : ecolour::kSlidersWithoutTransparency));
    setWindowTitle(ecolour::kSlidersCaption);
    setModal(false);
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel("RGB", this), 0, 0, 1, 2);
    red = ColourSlider(this);
    green = ColourSlider(this);
    blue = ColourSlider(this);
    hue = ColourSlider(this);
    saturation = ColourSlider(this);
    lightness = ColourSlider(this);
    transparency = ColourSlider(this);
    // The row order is the layout. The RGB heading takes grid row 0 and R, G, B rows 1 to 3;
    // reaching hue inserts the HSL heading at row 4, so H, S, L land on 5 to 7 and T on 8.
    const std::pair<const char*, CNotifySliderCtrl*> rows[] = {
        {"R", red}, {"G", green}, {"B", blue}, {"H", hue}, {"S", saturation}, {"L", lightness}, {"T", transparency}};
    int row = 1;
    for (const auto& [label, slider] : rows) {
        if (slider == hue) grid->addWidget(new QLabel("HSL", this), row++, 0, 1, 2);
        auto* text = new QLabel(label, this);
        grid->addWidget(text, row, 0);
        grid->addWidget(slider, row++, 1);
        // The transparency slider exists in both forms and is merely hidden and disabled here, so
        // the Init call below needs no null check.
        if (slider == transparency && !withTransparency) {
            text->hide();
            slider->hide();
            slider->setEnabled(false);
        }
    }
    const ColorRef c = colour;
    const ecolour::Hsv hsv = ecolour::RgbToHsv(RedOf(c), GreenOf(c), BlueOf(c));
    const auto rgbMoved = [this](int) { RgbMoved(); };
    const auto hsvMoved = [this](int) { HsvMoved(); };
    red->Init(rgbMoved, 0, 255, RedOf(c));
    green->Init(rgbMoved, 0, 255, GreenOf(c));
    blue->Init(rgbMoved, 0, 255, BlueOf(c));
    hue->Init(hsvMoved, 0, 360, hsv.hue);
    saturation->Init(hsvMoved, 0, 255, hsv.saturation);
    lightness->Init(hsvMoved, 0, 255, hsv.lightness);
    transparency->Init(
        [this](int value) {
            if (!m_bSetting && m_TakeTransparency) m_TakeTransparency(value);
        },
        0, 100, percent);
}

// Moves a slider on the program's behalf: handlers that run during setValue see m_bSetting and
// return. The flag is cleared, not restored, so calls must not be nested.
void ColourSlidersDialog::SetQuietly(CNotifySliderCtrl* slider, int value) {
    m_bSetting = true;
    slider->setValue(value);
    m_bSetting = false;
}

// The red, green and blue sliders are the source here: their exact values go to the opener, and
// only then do the other three follow.
void ColourSlidersDialog::RgbMoved() {
    if (m_bSetting) return;
    if (m_TakeColour) m_TakeColour(MakeRgb(red->value(), green->value(), blue->value()));
    const ecolour::Hsv hsv = ecolour::RgbToHsv(red->value(), green->value(), blue->value());
    SetQuietly(hue, hsv.hue);
    SetQuietly(saturation, hsv.saturation);
    SetQuietly(lightness, hsv.lightness);
}

// The mirror of RgbMoved. Hue, saturation and lightness are not recomputed from the rounded
// result, so they stay where the user put them, even for a grey, which has no hue of its own.
void ColourSlidersDialog::HsvMoved() {
    if (m_bSetting) return;
    const ColorRef c = ecolour::HsvToRgb(hue->value(), saturation->value(), lightness->value());
    if (m_TakeColour) m_TakeColour(c);
    // Written quietly, because a notification after the first of these lines would otherwise
    // report the new red with the old green and blue.
    SetQuietly(red, RedOf(c));
    SetQuietly(green, GreenOf(c));
    SetQuietly(blue, BlueOf(c));
}

// Ignoring the event stops Qt from hiding the window itself; closing goes through the host's model
// instead.
void ColourSlidersDialog::closeEvent(QCloseEvent* event) {
    // The host closes the window (as the close command of the sliders does).
    event->ignore();
    m_Host.Model().CloseSliders();
}

}  // namespace glim::ui
