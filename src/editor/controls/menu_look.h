#pragma once
// The flat, light menu look: its colours (tints of the button face and of a dark blue), the
// sizes of pull-down and menu-bar items, the shadow beside an open menu-bar item, the mnemonic
// search, and which tool bars lend their pictures to menu items.

#include "geom/color.h"

#include <string>
#include <string_view>
#include <vector>

namespace glim::editor::controls {

struct MenuPalette {
    ColorRef highlightFrame;     // frame of the highlighted item
    ColorRef highlightFill;      // its fill; the check box of a highlighted item
    ColorRef disabledHighlight;  // fill of a highlighted disabled item; the check box otherwise
    ColorRef background;         // pull-down right of the icon column; the inner window frames
    ColorRef iconColumn;         // icon column; the open menu-bar item; where bar and pull-down join
    ColorRef separator;          // separator line; text of a disabled item
    ColorRef disabledIcon;       // icon of a disabled item; bullet of a disabled radio item
    ColorRef face;               // menu bar; the strip right of a bar item
    ColorRef darkShadow;         // frame of the open bar item; outer window frame
    ColorRef text;               // item text
    ColorRef inactiveText;       // text of an item drawn inactive
    ColorRef checkFrame;         // frame of the check box
};
MenuPalette MakeMenuPalette(ColorRef face, ColorRef darkShadow, ColorRef text, ColorRef shadow);

// The icon column's width; captions start at kMenuCaptionX, shortcuts end kMenuShortcutInset from
// the right.
inline constexpr int kMenuIconColumn = 22, kMenuCaptionX = 30, kMenuShortcutInset = 12;
// Every pull-down item is as wide as the widest caption and shortcut of its pull-down plus this.
inline constexpr int kMenuItemExtra = 42;
// Those widths alone put the widest caption's end on the start of its shortcut: a row with a
// shortcut is wider by this gap, the shortcut's inset from the right mirrored on its left.
inline constexpr int kMenuShortcutGap = kMenuShortcutInset;
// The strip right of a menu-bar item that holds its shadow when it is open.
inline constexpr int kMenuBarShadow = 4;

inline int MenuItemHeight(int textHeight) { return (textHeight + 2 > 16 ? textHeight + 2 : 16) + 4; }
inline int MenuSeparatorHeight(int textHeight) { return textHeight / 2 + 2; }
inline int MenuItemWidth(int widestCaption, int widestShortcut) {
    // The shortcut width is kept in one byte.
    return widestCaption + (widestShortcut & 0xFF) + kMenuItemExtra;
}
inline int MenuBarItemWidth(int captionWidth) { return captionWidth + kMenuBarShadow; }

// An item's caption is its text before the first tab (all of it without a tab), its shortcut the
// text after that tab. A caption is measured without its first "&".
std::string MenuCaption(std::string_view text);
std::string MenuShortcut(std::string_view text);
std::string MeasuredCaption(std::string_view caption);

// The item, by position, whose caption has `ch` as its mnemonic ("&" before it, not "&&"),
// compared without case; -1 when none has. An item without a caption (a separator) has none.
int FindMenuMnemonic(const std::vector<std::string>& captions, char ch);

// Pixels of a shadow, each with the percent its colour keeps.
struct ShadowPixel {
    int dx, dy, percent;
};
// The shadow in the strip right of an open menu-bar item of height `height`: offsets from the
// strip's top-right corner (dx <= 0, dy >= 0).
std::vector<ShadowPixel> BarItemShadow(int height);
// The shadow of a pull-down window of `width` x `height` (the 4-pixel shadow bands on its right
// and bottom included): offsets from the window's top-left corner.
inline constexpr int kPullDownShadow = 4;
std::vector<ShadowPixel> PullDownShadow(int width, int height);
ColorRef Darken(ColorRef colour, int percent);

// Tool bars of these classes never lend their pictures to menu items.
bool LendsMenuIcons(std::string_view barClass);

}  // namespace glim::editor::controls
