#include "editor/tools/drag_timer.h"

#include "base/host/host.h"
#include "editor/state/gesture_state.h"

namespace glim::editor {

void DragTimer::Start() {
    Stop();
    m_Gesture.dragReady = false;
    m_nHostTimer = platform::GetHost().StartTimer(kDragDelayMs, [this] {
        Stop();
        m_Gesture.dragReady = true;
    });
    // Without a timer the drag is never held back.
    if (m_nHostTimer == 0) m_Gesture.dragReady = true;
}

void DragTimer::Stop() {
    if (m_nHostTimer == 0) return;
    platform::GetHost().StopTimer(m_nHostTimer);
    m_nHostTimer = 0;
}

}  // namespace glim::editor
