/*
 * Does the colour, hover and drawing arithmetic of the flat controls without drawing anything
 * itself. Tints go from RGB to packed HLS, have luminance and saturation stretched there, and come
 * back, while BlendToward mixes the RGB channels directly. HoverTracker keeps the state between
 * mouse messages and tells its control about changes. The remaining functions compute glyph lines,
 * positions, styles and frame colours from their arguments alone.
 */
#include "editor/controls/flat_toolkit.h"

#include <algorithm>

namespace glim::editor::controls {

PackedHls RgbToHls(ColorRef colour) {
    const float r = RedOf(colour), g = GreenOf(colour), b = BlueOf(colour);
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    // 510 is twice 255, so l runs from 0 to 1. Pure red has mx 255 and mn 0, which gives l = 0.5
    // and s = 1.
    const float l = (mx + mn) / 510.0f;
    float s = 0, h = 0;
    // For greys d would be 0 and the divisions below would fail, so hue and saturation stay 0.
    if (mx != mn) {
        const float d = mx - mn;
        s = l <= 0.5f ? d / (mx + mn) : d / (510.0f - mx - mn);
        const float rc = (mx - r) / d, gc = (mx - g) / d, bc = (mx - b) / d;
        if (b == mx)
            h = (4.0f + gc - rc) * 60.0f;
        else if (g == mx)
            h = (2.0f + rc - bc) * 60.0f;
        else
            h = (6.0f + bc - gc) * 60.0f;
        // Red shades that lean to green pass the full circle: (255, 128, 0) gives about 390 and
        // becomes 30. Pure red gives exactly 360, stays there and is packed as hue 255, not 0.
        if (h > 360.0f) h -= 360.0f;
    }
    return MakeHls(static_cast<int>(h * 255.0f / 360.0f), static_cast<int>(l * 255.0f), static_cast<int>(s * 255.0f));
}

namespace {

// Gives one channel's level between m1 (lowest) and m2 (highest): rising over the first 60
// degrees, full up to 180, falling until 240, then lowest. Callers shift the hue by at most 120
// degrees, so wrapping once is enough.
float Channel(float m1, float m2, float hue) {
    if (hue > 360.0f) hue -= 360.0f;
    if (hue < 0.0f) hue += 360.0f;
    if (hue < 60.0f) return m1 + (m2 - m1) * hue / 60.0f;
    if (hue < 180.0f) return m2;
    if (hue < 240.0f) return m1 + (m2 - m1) * (240.0f - hue) / 60.0f;
    return m1;
}

int Byte(float v) { return std::clamp(static_cast<int>(v * 255.0f), 0, 255); }

// Moves one byte toward 255 (positive percent) or toward 0 (negative).
int Stretch(int v, int percent) {
    // 100 at 50 percent becomes 100 + 155 * 50 / 100 = 177, and at -50 percent 50. Percentages
    // must stay within -100 to 100: beyond that the result can leave the byte range, and MakeHls
    // keeps only the low eight bits.
    if (percent > 0) return v + (255 - v) * percent / 100;
    if (percent < 0) return v * (percent + 100) / 100;
    return v;
}

}  // namespace

ColorRef HlsToRgb(PackedHls hls) {
    const int lByte = LuminanceOf(hls);
    const float h = HueOf(hls) * 360.0f / 255.0f;
    const float l = lByte / 255.0f, s = SaturationOf(hls) / 255.0f;
    // Without saturation the hue means nothing, and using the luminance byte directly avoids float
    // truncation.
    if (SaturationOf(hls) == 0) return MakeRgb(lByte, lByte, lByte);
    const float m2 = l <= 0.5f ? l * (1.0f + s) : l + s - l * s;
    // m1 and m2 lie equally far from l, so their average is the luminance.
    const float m1 = 2.0f * l - m2;
    return MakeRgb(Byte(Channel(m1, m2, h + 120.0f)), Byte(Channel(m1, m2, h)), Byte(Channel(m1, m2, h - 120.0f)));
}

ColorRef HlsTransform(ColorRef colour, int luminancePercent, int saturationPercent) {
    const PackedHls hls = RgbToHls(colour);
    return HlsToRgb(MakeHls(HueOf(hls), Stretch(LuminanceOf(hls), luminancePercent),
                            Stretch(SaturationOf(hls), saturationPercent)));
}

ColorRef BlendToward(ColorRef colour, ColorRef target, int weight) {
    if (weight <= 0) return colour;
    // Weight 256 reaches the target exactly; 128 takes 0 toward 255 to 127. Larger weights
    // overshoot, as nothing clamps here.
    const auto mix = [weight](int c, int t) { return ((t - c) * weight + c * 256) >> 8; };
    return MakeRgb(mix(RedOf(colour), RedOf(target)), mix(GreenOf(colour), GreenOf(target)),
                   mix(BlueOf(colour), BlueOf(target)));
}

bool HoverTracker::OnMouseMove(Window window) {
    const Window w = Resolve(window);
    if (m_bInside) {
        // The pointer moved into the owner's other part: follow it without a leave.
        m_Tracked = w;
        return false;
    }
    m_bInside = true;
    m_Tracked = w;
    Changed();
    return true;
}

bool HoverTracker::OnMouseLeave(Window window) {
    // When a move into the other part arrives first, m_Tracked already names that part, so the
    // late leave of the old one is ignored.
    if (Resolve(window) != m_Tracked) return false;
    // Set before Changed, so a control that asks IsInside from HoverChanged sees the new state.
    m_bInside = false;
    Changed();
    return true;
}

void HoverTracker::Changed() {
    if (m_pControl && (m_nFlags & (Repaint | Reframe)) != 0) m_pControl->HoverChanged(m_nFlags);
}

std::vector<GlyphLine> ArrowGlyph(int x, int y, int lines, bool up) {
    std::vector<GlyphLine> out;
    // Line i is 2i + 1 pixels wide and lies i rows from the apex. Three lines up from (5, 10)
    // cover x 5 to 6, 4 to 7 and 3 to 8, right ends exclusive.
    for (int i = 0; i < lines; ++i) out.push_back({up ? y + i : y - i, x - i, x + i + 1});
    return out;
}

PointI ArrowApex(RectI r, unsigned style, bool up) {
    const bool flat = (style & flat_button::kFlat) != 0;
    const bool pressed = (style & flat_button::kPressed) != 0;
    // The classic look pushes a pressed glyph one pixel right.
    const int x = (r.left + r.right) / 2 + (pressed && !flat ? 1 : 0);
    // With a middle of 5, a flat down arrow has its apex at y 7 and an up arrow at 4; an idle
    // classic one at 6 or 3.
    int y = (r.top + r.bottom) / 2 + (!flat && !pressed ? 1 : 2);
    if (up) y -= 3;
    return {x, y};
}

namespace flat_combo {

unsigned DropButtonStyle(const ComboState& s) {
    unsigned style = flat_button::kDownArrow | flat_button::kFlat;
    if (!s.enabled) style |= flat_button::kDisabled;
    if (!s.onToolBar) style |= flat_button::kNotOnToolBar;
    // Focus alone makes the button hot only on a tool bar, whereas OuterFrame highlights for focus
    // anywhere.
    if ((s.focused && s.onToolBar) || s.hot) style |= flat_button::kHot;
    if (s.open) style |= flat_button::kHot | flat_button::kPressed;
    return style;
}

FrameColour OuterFrame(const ComboState& s) {
    if (s.focused || s.open || s.hot) return FrameColour::Highlight;
    return s.onToolBar ? FrameColour::Window : FrameColour::ButtonShadow;
}

FrameColour InnerFrame(const ComboState& s) { return s.enabled ? FrameColour::Window : FrameColour::ButtonFace; }

}  // namespace flat_combo

}  // namespace glim::editor::controls
