/*
 * Turns Qt key events into a virtual key and a key-data word laid out as in Windows key messages,
 * and hands both to the editor's key map. The mapper remembers the last key pressed, so a release
 * is mapped only after its own press.
 */
#include "ui/mainframe/pane_keys.h"

#include "editor/state/main_window_services.h"

#include <QKeyEvent>

namespace glim::ui {

namespace {

// Scan codes of the letters A..Z on a standard keyboard.
constexpr unsigned char kLetterScans[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                            0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                            0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};

}  // namespace

PaneKey PaneKeyOf(int qtKey, bool alt, bool keyUp) {
    PaneKey k;
    unsigned scan = 0;
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        k.key = static_cast<unsigned>('A' + (qtKey - Qt::Key_A));
        scan = kLetterScans[qtKey - Qt::Key_A];
    } else if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        k.key = 13;
        scan = 0x1C;
    } else if (qtKey == Qt::Key_Up) {
        k.key = 38;
        scan = 0x148;  // extended key
    } else if (qtKey == Qt::Key_Down) {
        k.key = 40;
        scan = 0x150;
    } else {
        return k;
    }
    // Alt+A going down has scan 0x1E: 0x001E0001, then 0x201E0001 with bit 29. Up's 0x148 also
    // sets bit 24, the extended-key flag.
    k.data = 1u | (scan << 16);
    if (alt) k.data |= 1u << 29;
    if (keyUp) k.data |= (1u << 30) | (1u << 31);
    return k;
}

bool MapPaneKey(const QKeyEvent& event, bool keyUp) {
    const PaneKey k = PaneKeyOf(event.key(), (event.modifiers() & Qt::AltModifier) != 0, keyUp);
    if (k.key == 0) return false;
    return editor::MapKeyToCommand(keyUp ? editor::KeyMessage::KeyUp : editor::KeyMessage::KeyDown, k.key, k.data);
}

bool PaneKeyMapper::Press(QKeyEvent& event) {
    // Stored before mapping, so a press that posts nothing still lets its release through.
    m_nPressed = event.key();
    if (!MapPaneKey(event, false)) return false;
    event.accept();
    return true;
}

bool PaneKeyMapper::Release(QKeyEvent& event) {
    // Auto-repeat releases leave m_nPressed set for the real one. Pressing a second key replaces
    // the first, whose release is then refused.
    if (event.key() != m_nPressed || event.isAutoRepeat()) return false;
    m_nPressed = 0;
    if (!MapPaneKey(event, true)) return false;
    event.accept();
    return true;
}

}  // namespace glim::ui
