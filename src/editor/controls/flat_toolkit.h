#pragma once
// Colour arithmetic and hover bookkeeping shared by the flat controls and the menu look: tints
// made in hue-luminance-saturation space, the blend toward white or the canvas used by the colour
// buttons, and the tracker that tells a control when the pointer entered or left it.

#include "geom/color.h"
#include "geom/point.h"
#include "geom/rect.h"

#include <cstdint>
#include <vector>

namespace glim::editor::controls {

// Packed HLS: byte 0 hue (0-255 for 0-360 degrees), byte 1 luminance, byte 2 saturation.
using PackedHls = std::uint32_t;
inline constexpr int HueOf(PackedHls h) { return static_cast<int>(h & 0xFF); }
inline constexpr int LuminanceOf(PackedHls h) { return static_cast<int>((h >> 8) & 0xFF); }
inline constexpr int SaturationOf(PackedHls h) { return static_cast<int>((h >> 16) & 0xFF); }
inline constexpr PackedHls MakeHls(int h, int l, int s) {
    return static_cast<PackedHls>((h & 0xFF) | ((l & 0xFF) << 8) | ((s & 0xFF) << 16));
}

PackedHls RgbToHls(ColorRef colour);
ColorRef HlsToRgb(PackedHls hls);
// Moves luminance and saturation toward their top (positive percent) or toward 0 (negative);
// 0 leaves that component as it is.
ColorRef HlsTransform(ColorRef colour, int luminancePercent, int saturationPercent);

// The colour buttons' blend: each channel moves toward the target's by weight / 256; a weight of 0
// or less leaves the colour exactly as it is.
ColorRef BlendToward(ColorRef colour, ColorRef target, int weight);
inline ColorRef BlendTowardWhite(ColorRef colour, int weight) { return BlendToward(colour, 0xFFFFFF, weight); }
// A percentage as such a weight (50 % -> 128).
inline int WeightOfPercent(int percent) { return static_cast<int>(percent * 255 / 100.0 + 0.5); }

// The control a hover tracker tells.
class HoverControl {
public:
    virtual ~HoverControl() = default;
    // The pointer came in or went out: the control repaints (Repaint) or recomputes its frame
    // (Reframe), as its tracker's flags say.
    virtual void HoverChanged(unsigned flags) = 0;
};

// Tells a control when the pointer came in or went out. A control and a child that draws as part
// of it (a combo box and its edit field) share one tracker: moving from one to the other is no
// leave. Windows are opaque handles; 0 means the owner.
class HoverTracker {
public:
    enum Flags : unsigned { Repaint = 1, Reframe = 2 };
    using Window = const void*;

    // control: the one told of the owner's changes (none: nobody is told).
    void Init(Window owner, unsigned flags, HoverControl* control = nullptr) {
        m_Owner = owner;
        m_nFlags = flags;
        m_pControl = control;
    }

    // True when the pointer has just come in.
    bool OnMouseMove(Window window = nullptr);
    // True when the leave concerns the tracked window.
    bool OnMouseLeave(Window window = nullptr);
    bool IsInside() const { return m_bInside; }
    void Clear() { m_bInside = false; }
    Window Tracked() const { return m_Tracked; }

private:
    Window Resolve(Window w) const { return w ? w : m_Owner; }
    void Changed();
    Window m_Owner = nullptr;
    Window m_Tracked = nullptr;
    unsigned m_nFlags = 0;
    HoverControl* m_pControl = nullptr;
    bool m_bInside = false;
};

// The style word of a small flat push button: its kind in the low byte, then its state.
namespace flat_button {
inline constexpr unsigned kUpArrow = 1, kDownArrow = 2, kSpinPair = 5, kEllipsis = 7, kCloseCross = 8;
inline constexpr unsigned kKindMask = 0xFF;
inline constexpr unsigned kDisabled = 0x0100;
inline constexpr unsigned kNotOnToolBar = 0x0200;  // a separator on its left and top (classic look)
inline constexpr unsigned kNonClient = 0x0400;
inline constexpr unsigned kFlat = 0x0800;
inline constexpr unsigned kPressed = 0x1000;       // the upper half of a spin pair
inline constexpr unsigned kPressedLower = 0x2000;  // the lower half of a spin pair
inline constexpr unsigned kHot = 0x4000;
inline constexpr unsigned kNoIdleFrame = 0x8000;
}  // namespace flat_button

// The flat drop-down combo box: its drop button's style, which frame colours it draws, and how
// high its list drops.
namespace flat_combo {
inline constexpr int kDroppedItems = 7;
// The state the control draws from. On a tool bar means its parent is a docked tool bar.
struct ComboState {
    bool enabled = true;
    bool onToolBar = false;
    bool focused = false;
    bool hot = false;
    bool open = false;
};
// The system colours its frames take.
enum class FrameColour { Highlight, Window, ButtonShadow, ButtonFace };
unsigned DropButtonStyle(const ComboState& s);
FrameColour OuterFrame(const ComboState& s);
FrameColour InnerFrame(const ComboState& s);
// The height of the control with its list dropped: seven items, the selection field and seven
// borders.
inline constexpr int DroppedHeight(int itemHeight, int fieldHeight, int borderHeight) {
    return kDroppedItems * itemHeight + fieldHeight + kDroppedItems * borderHeight;
}
// The selection field's height after a resize to `requested`.
inline constexpr int FieldHeight(int requested) { return requested - 6; }
}  // namespace flat_combo

// One line of an arrow glyph: x from `left` up to `right` (exclusive) on row `y`.
struct GlyphLine {
    int y, left, right;
};
// An arrow of `lines` lines whose apex is (x, y), pointing up or down.
std::vector<GlyphLine> ArrowGlyph(int x, int y, int lines, bool up);
// Where the apex of a single arrow goes in a button (left, top, right, bottom exclusive).
PointI ArrowApex(RectI r, unsigned style, bool up);

}  // namespace glim::editor::controls
