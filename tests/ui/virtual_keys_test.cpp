// The Qt keys as the drawing view and the script editor read them: one table for both, so a key
// one of them knows is never lost to the other.

#include "ui/widgets/virtual_keys.h"

#include <Qt>

#include <gtest/gtest.h>

namespace glim::test {
namespace {

TEST(VirtualKeys, QtKeysToVirtualKeys) {
    struct Case {
        int qtKey;
        unsigned virtualKey;
    };
    const Case cases[] = {
        // Digits and letters keep their upper-case character.
        {Qt::Key_0, '0'},
        {Qt::Key_9, '9'},
        {Qt::Key_A, 'A'},
        {Qt::Key_Z, 'Z'},
        // Every function key the platform names, not only the first twelve.
        {Qt::Key_F1, 0x70},
        {Qt::Key_F2, 0x71},
        {Qt::Key_F12, 0x7B},
        {Qt::Key_F13, 0x7C},
        {Qt::Key_F24, 0x87},
        // Shift+Tab arrives as Backtab: it is still the Tab key (the Shift flag says the rest).
        {Qt::Key_Tab, 0x09},
        {Qt::Key_Backtab, 0x09},
        {Qt::Key_Backspace, 0x08},
        {Qt::Key_Return, 0x0D},
        {Qt::Key_Enter, 0x0D},
        {Qt::Key_Shift, 0x10},
        {Qt::Key_Control, 0x11},
        {Qt::Key_Alt, 0x12},
        {Qt::Key_Escape, 0x1B},
        {Qt::Key_Space, 0x20},
        {Qt::Key_PageUp, 0x21},
        {Qt::Key_PageDown, 0x22},
        {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24},
        {Qt::Key_Left, 0x25},
        {Qt::Key_Up, 0x26},
        {Qt::Key_Right, 0x27},
        {Qt::Key_Down, 0x28},
        {Qt::Key_Insert, 0x2D},
        {Qt::Key_Delete, 0x2E},
        // Keys without a code.
        {Qt::Key_F25, 0},
        {Qt::Key_Menu, 0},
        {Qt::Key_Exclam, 0},
        {Qt::Key_unknown, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::VirtualKey(c.qtKey), c.virtualKey) << "Qt key 0x" << std::hex << c.qtKey;
}

}  // namespace
}  // namespace glim::test
