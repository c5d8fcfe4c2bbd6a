#pragma once
// The keys a pane window hands to the main window's key map before its own accelerators: a Qt
// key event in the key map's terms (virtual key, and the key data with its repeat count, scan
// code, Alt and transition bits).

class QKeyEvent;

namespace glim::ui {

struct PaneKey {
    unsigned key = 0;   // the virtual key; 0 for a key the map cannot hold
    unsigned data = 0;  // repeat count 1, scan code, Alt, previous state and transition
};
PaneKey PaneKeyOf(int qtKey, bool alt, bool keyUp);

// Posts the command the key stands for; false when the key map has none.
bool MapPaneKey(const QKeyEvent& event, bool keyUp);

// A pane window's keys that none of its controls took, for the key map. A release counts only
// when its press reached the window too: the arrows that move through a list, which the list
// takes, never reorder the shapes when they are let go.
class PaneKeyMapper {
public:
    // True when the key posted a command (the event is then accepted).
    bool Press(QKeyEvent& event);
    bool Release(QKeyEvent& event);

private:
    int m_nPressed = 0;
};

}  // namespace glim::ui
