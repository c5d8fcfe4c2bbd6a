#pragma once
// Small services of the main window that other code calls: the key map the
// pane windows consult before their own accelerators, the one-shot timers of
// the group-member chooser, of the properties panel rebuild and of the window's
// close, and the return to the shape-selection tool.

#include <functional>

namespace glim {
class CKeyFrame;
}

namespace glim::editor {

class PanelKeeper;
struct ToolState;

// Key messages as the pane windows pass them on.
enum class KeyMessage { KeyDown, KeyUp };

// Posts the command a key of a pane window stands for and answers true; false when the key is
// not in the map. `lParam` is the message's key data (repeat count, scan code, flags), compared whole.
bool MapKeyToCommand(KeyMessage message, unsigned key, unsigned lParam);

inline constexpr unsigned kChooserDelayMs = 500;
inline constexpr unsigned kCloseDelayMs = 500;
inline constexpr unsigned kPanelRebuildDelayMs = 250;

class FrameTimers {
public:
    FrameTimers() = default;
    ~FrameTimers();
    FrameTimers(const FrameTimers&) = delete;
    FrameTimers& operator=(const FrameTimers&) = delete;

    // Set while the "Select Which Shape" chooser runs and until its timer ends.
    bool shapeChooserActive = false;
    // The properties panel the rebuild closes (without committing: a value typed for the old
    // selection is dropped) before it asks for the panel again by command.
    PanelKeeper* propertiesPanel = nullptr;

    // Each starts its own timer, first stopping a pending one of its own; the two never stand for
    // each other. 0 when no timer could be made (the user is told).
    int StartChooserTimer();
    int SchedulePanelRebuild();
    bool KillChooserTimer();
    bool KillPanelRebuildTimer();
    int ChooserTimer() const { return m_nChooserTimer; }
    int PanelRebuildTimer() const { return m_nPanelTimer; }
    // The last step of a committed close: `close` runs once, when the timer ends. 0 when no
    // timer could be made (the user is told, and the caller closes at once).
    int StartCloseTimer(std::function<void()> close);
    int CloseTimer() const { return m_nCloseTimer; }

private:
    void ChooserExpired();
    void PanelRebuildExpired();
    void CloseExpired();

    int m_nChooserTimer = 0;
    int m_nPanelTimer = 0;
    int m_nCloseTimer = 0;
    std::function<void()> m_close;
};

// Drops a point selection and makes Select/Move Shapes (this frame) the tool, unless a shape
// selection tool already is.
void ResetToShapeSelection(ToolState& tools, CKeyFrame& keyFrame, bool& pointsSelected);

}  // namespace glim::editor
