#pragma once
// A slider that reports every movement to its owner: each position a drag passes and the settled
// position once more when the drag ends, and the new position after a key, a wheel turn or a page
// step. Moving it with SetPos reports nothing.

#include <QSlider>

#include <functional>

namespace glim::ui {

class CNotifySliderCtrl : public QSlider {
    Q_OBJECT
public:
    explicit CNotifySliderCtrl(QWidget* parent = nullptr);
    // Stores the owner's operation, then sets the range and the (clamped) position.
    void Init(std::function<void(int)> owner, int minimum, int maximum, int position);
    void SetPos(int position);
    virtual void OnValueChanged(int position);

private:
    std::function<void(int)> m_Owner;
    bool m_bQuiet = false;
};

}  // namespace glim::ui
