/*
 * Translates Qt key numbers into virtual-key codes: digits and letters pass through, function keys
 * are shifted as a block, and the remaining keys are looked up in a table.
 */
#include "ui/widgets/virtual_keys.h"

#include <Qt>

namespace glim::ui {

namespace {

struct NamedKey {
    int qtKey;
    unsigned virtualKey;
};

// Several Qt keys may share a code, as Return and Enter do with 0x0D, so the table cannot be read
// backwards.
constexpr NamedKey kNamedKeys[] = {
    {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},   {Qt::Key_Backtab, 0x09}, {Qt::Key_Return, 0x0D},
    {Qt::Key_Enter, 0x0D},     {Qt::Key_Shift, 0x10}, {Qt::Key_Control, 0x11}, {Qt::Key_Alt, 0x12},
    {Qt::Key_Escape, 0x1B},    {Qt::Key_Space, 0x20}, {Qt::Key_PageUp, 0x21},  {Qt::Key_PageDown, 0x22},
    {Qt::Key_End, 0x23},       {Qt::Key_Home, 0x24},  {Qt::Key_Left, 0x25},    {Qt::Key_Up, 0x26},
    {Qt::Key_Right, 0x27},     {Qt::Key_Down, 0x28},  {Qt::Key_Insert, 0x2D},  {Qt::Key_Delete, 0x2E},
};

}  // namespace

unsigned VirtualKey(int qtKey) {
    // Qt numbers digits and letters as the platform does.
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return static_cast<unsigned>(qtKey);
    // Both numberings run without gaps from F1 to F24, so the distance from F1 is enough: F5 is
    // 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70u + static_cast<unsigned>(qtKey - Qt::Key_F1);
    for (const NamedKey& k : kNamedKeys)
        if (k.qtKey == qtKey) return k.virtualKey;
    return 0;
}

}  // namespace glim::ui
