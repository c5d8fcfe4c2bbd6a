#pragma once
// The two colour and thickness panels of the Tools palette's options area without their
// windows: the fill and border panel of the closed-shape tools and the line panel of the line
// tools. Both show and change the drawing values new shapes take (the border of a closed shape
// is drawn with the line values). A swatch opens the window's one floating colour window; its
// OK stores the colour and closes it again through the close command.

#include <cstdint>
#include <span>
#include <string>

#include "geom/color.h"

namespace glim::editor {
struct DrawingState;
class EditorContext;
}  // namespace glim::editor

namespace glim::editor::palettes {

inline constexpr int kThicknessListControl = 1454, kFillSwatchControl = 1455, kBorderSwatchControl = 1456;
inline constexpr int kToolColourChooserTemplate = 275;

// Which colour a swatch shows: the fill, or the line values as the border or the line.
enum class ToolSwatch { Fill, Border, Line };

struct ThicknessEntry {
    const char* text;
    int thickness;
    float scale;
};
// The list's entries of panel 4328 (fill and border) or 4331 (line).
std::span<const ThicknessEntry> ThicknessEntries(int panel);
// The entry a thickness and scale show; -1 when none does.
int ThicknessIndexOf(int panel, int thickness, float scale);

struct SwatchValue {
    ColorRef colour = 0;
    std::uint32_t transparency = 0;  // 0 opaque .. 255
};
// A swatch's control, colour chooser title and tool tip.
int SwatchControl(ToolSwatch swatch);
const char* ColourChooserTitle(ToolSwatch swatch);
const char* SwatchTip(ToolSwatch swatch);
const char* ThicknessTip(int panel);

class ToolColourPanel {
public:
    // panel: 4328 or 4331.
    ToolColourPanel(int panel, EditorContext& frame);
    int Panel() const { return m_nPanel; }
    std::span<const ToolSwatch> Swatches() const;

    // What the panel shows on opening (and after the values changed elsewhere).
    int ThicknessIndex() const;
    SwatchValue SwatchOf(ToolSwatch swatch) const;

    // An entry chosen in the list goes into the drawing values at once; -1 (no selection) gives
    // thickness 1 at scale 1.
    void ChooseThickness(int index);

    // A swatch clicked: the open colour window closes, the new one is marked open; the window
    // then shows a chooser with this title and value.
    struct ChooserRequest {
        ToolSwatch swatch;
        std::string title;
        SwatchValue value;
    };
    ChooserRequest ClickSwatch(ToolSwatch swatch);

private:
    DrawingState& Drawing() const;
    int m_nPanel;
    EditorContext& m_Frame;
};

}  // namespace glim::editor::palettes
