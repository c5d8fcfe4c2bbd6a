/*
 * Wraps a horizontal QSlider so that its movements reach the owner through the virtual
 * OnValueChanged, while m_bQuiet mutes the moves made by Init and SetPos.
 */
#include "ui/widgets/notify_slider.h"

namespace glim::ui {

CNotifySliderCtrl::CNotifySliderCtrl(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    connect(this, &QSlider::valueChanged, this, [this](int position) {
        if (!m_bQuiet) OnValueChanged(position);
    });
    // The end of a drag reports the settled position again.
    connect(this, &QSlider::sliderReleased, this, [this] { OnValueChanged(value()); });
}

void CNotifySliderCtrl::Init(std::function<void(int)> owner, int minimum, int maximum, int position) {
    m_Owner = std::move(owner);
    // Muted because setRange may clamp the old value and emit valueChanged, reporting a position
    // nobody chose.
    m_bQuiet = true;
    setRange(minimum, maximum);
    m_bQuiet = false;
    SetPos(position);
}

void CNotifySliderCtrl::SetPos(int position) {
    m_bQuiet = true;
    setValue(position);
    m_bQuiet = false;
}

void CNotifySliderCtrl::OnValueChanged(int position) {
    if (m_Owner) m_Owner(position);
}

}  // namespace glim::ui
