#pragma once
// The rules of the owner-drawn buttons and lists that do not depend on how they are painted:
// where the hold marker sits and what a press on it means, which image a button shows, where the
// picture of a bitmap combo item goes, and the flat combo box's look and completion.

#include "geom/rect.h"

#include <string>
#include <vector>

namespace glim::editor::controls {

// The top-left corner of the hold marker of a button with this client rectangle; a press in the
// 5 x 5 square from there holds at once.
PointI HoldMarkerAt(RectI client);
bool InHoldMarker(PointI marker, PointI at);

// Which picture a hover button shows. `offset` is the x of a strip frame, or -1 for the whole
// picture; `disabledEffect` greys a picture that has no disabled form of its own.
enum class ButtonImage { None, Normal, Checked, Disabled };
struct ButtonImageChoice {
    ButtonImage image = ButtonImage::None;
    int offset = -1;
    bool disabledEffect = false;
};
struct ButtonImages {
    bool normal = false, checked = false, disabled = false;
    int normalOffset = -1, checkedOffset = -1, disabledOffset = -1;
};
ButtonImageChoice ChooseButtonImage(const ButtonImages& images, bool disabled, bool checked);

// A bitmap combo item's picture: drawn in an 18 x 17 box at the item's left edge, centred on it.
inline constexpr int kBitmapComboItemHeight = 19;
inline constexpr int kBitmapComboImageWidth = 18, kBitmapComboImageHeight = 17;
inline int BitmapComboImageTop(int top, int bottom) { return top + (bottom - top) / 2 - 8; }
// A bitmap list item is at least this high; its text starts this far in.
inline constexpr int kBitmapListMinHeight = 16, kBitmapListTextIndent = 23;

// The flat combo box: flat until the pointer is over it or it has the focus, pushed while the
// left button is down on it. Each event gives the look to draw now, or nothing when the look
// stays. `polling` tells whether the pointer must still be watched.
enum class FlatLook { None, Flat, Hot, Pressed };
class FlatComboLook {
public:
    // A poll of the pointer (also run on every move over the control).
    FlatLook Poll(bool pointerInside);
    void ButtonDown() { m_bDown = true; }
    // The release repaints the whole control: the look follows from the pointer and the focus.
    FlatLook ButtonUp(bool pointerInside);
    FlatLook FocusIn();
    FlatLook FocusOut();
    bool Hot() const { return m_bHot; }
    bool Focused() const { return m_bFocus; }
    bool Polling() const { return m_bPolling; }

private:
    bool m_bDown = false, m_bHot = false, m_bFocus = false, m_bPolling = false;
};

// Completion of the typed text from a list: the first item that begins with the text (ignoring
// case) is taken and the untyped rest of it is selected, so that typing goes on over it.
struct Completion {
    int index = -1;  // the matched item, -1 when none
    std::string text;
    int selStart = 0, selEnd = 0;  // selEnd -1: to the end
};
// `selStart`/`selEnd` are the edit selection before (both -1 when it could not be read).
Completion CompleteFromList(const std::vector<std::string>& items, const std::string& typed, int selStart, int selEnd);

}  // namespace glim::editor::controls
