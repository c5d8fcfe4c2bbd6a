#pragma once
// The view's drag delay: a one-shot timer started at a button down; when it fires the gesture is
// ready to drag. It runs through the host's timers, so a scripted host fires it in tests.

namespace glim::editor {

struct GestureState;

inline constexpr int kDragTimerId = 1225;
inline constexpr unsigned kDragDelayMs = 50;

class DragTimer {
public:
    explicit DragTimer(GestureState& gesture) : m_Gesture(gesture) {}
    ~DragTimer() { Stop(); }
    DragTimer(const DragTimer&) = delete;
    DragTimer& operator=(const DragTimer&) = delete;

    // Clears the gesture's drag-ready flag and starts the delay again.
    void Start();
    // Stops the delay; the flag stays as it is.
    void Stop();
    bool Running() const { return m_nHostTimer != 0; }
    // The host's id of the running timer; 0 when none runs.
    int HostTimerId() const { return m_nHostTimer; }

private:
    GestureState& m_Gesture;
    int m_nHostTimer = 0;
};

}  // namespace glim::editor
